/*
 * Builds the calendar or reminder table from a CalendarsTableModel and a CalendarsProxyModel, and
 * keeps a detail view in step through tableClicked. Each action that can change the shown rows (a
 * new list, a filter mode, a search) ends in showFirstRow, which makes proxy row 0 current and
 * announces it, so the details never stay on a row that was filtered away.
 */
#include "calendarstableview.h"

#include "calendarsproxymodel.h"
#include "calendarstablemodel.h"
#include "checkabletableview.h"
#include "devicedata.h"

CalendarsTableView::CalendarsTableView(int group, int typeId, QWidget *parent)
    : TableDataView(group, new CalendarsTableModel(group, typeId), new CalendarsProxyModel(group, typeId), parent)
{
    setColumnWidths({50, 190});
    CheckableTableView *table = tableView();
    // Rows are ticked, never selected: the clicked one shows its details.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    connect(table, &CheckableTableView::clicked, this, &CalendarsTableView::tableClicked);
}

void CalendarsTableView::setDataList(const QList<QVariant> &records)
{
    TableDataView::setDataList(records);
    showFirstRow();
}

void CalendarsTableView::setFilterMode(int mode)
{
    TableDataView::setFilterMode(mode);
    showFirstRow();
}

void CalendarsTableView::search(const QString &keyword)
{
    TableDataView::search(keyword);
    showFirstRow();
}

void CalendarsTableView::showCurrent()
{
    emit tableClicked(tableView()->currentIndex());
}

void CalendarsTableView::showFirstRow()
{
    // With no rows left, index(0, 0) is invalid, and that invalid index is what gets emitted.
    const QModelIndex first = proxyModel()->index(0, 0);
    tableView()->setCurrentIndex(first);
    emit tableClicked(first);
}
