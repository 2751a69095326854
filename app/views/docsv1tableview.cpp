/*
 * Shows the documents of one or more session lists in a single table. The model remembers each
 * row's origin kind alongside the record. Every path that sets or appends records first records
 * origins in the model and then hands the records to the base, so the two stay row-aligned.
 */
#include "docsv1tableview.h"

#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "docsv1proxymodel.h"
#include "docsv1tablemodel.h"
#include "recordaccess.h"

#include <QCheckBox>

DocsV1TableView::DocsV1TableView(int ownerCategory, int kind, QWidget *parent)
    : DocsTableView(ownerCategory, new DocsV1TableModel(ownerCategory, kind), new DocsV1ProxyModel(ownerCategory, kind),
                    parent)
{
    // The cast holds because the constructor handed the base a DocsV1TableModel.
    m_model = static_cast<DocsV1TableModel *>(tableModel());
    setAnnouncesListChanges(false);
    nameItemView(tableView(), [kind] { return kind == 1 ? tr("Audios") : tr("Documents"); });
}

int DocsV1TableView::ownerCategory() const
{
    return group();
}

void DocsV1TableView::setSessionLists(const QMap<int, QList<QVariant>> &lists)
{
    QList<QVariant> records;
    // The lists are joined in the map's key order, the same order setOrigins receives them.
    for (const QList<QVariant> &list : lists)
        records += list;
    // Origins are set before the records, so the model holds them when the rows arrive.
    m_model->setOrigins(lists);
    DocsTableView::setDataList(records);
}

int DocsV1TableView::recordCount() const
{
    return m_model->recordCount();
}

void DocsV1TableView::countExistingDeleted(int &existing, int &deleted) const
{
    for (const QVariant &record : m_model->records()) {
        if (DeviceData::isDeleted(record))
            ++deleted;
        else
            ++existing;
    }
}

void DocsV1TableView::appendItem(const QVariant &record)
{
    appendItemByKind(typeId(), record);
}

void DocsV1TableView::appendItemByKind(int kind, const QVariant &record)
{
    // The origin goes in ahead of the record, which keeps both at the same row.
    m_model->appendOrigin(kind);
    DocsTableView::appendItem(record);
}

void DocsV1TableView::setDataList(const QList<QVariant> &records)
{
    // Every record of a plain list is given the view's own kind.
    m_model->setOrigins(typeId(), records.size());
    DocsTableView::setDataList(records);
}

void DocsV1TableView::setCheckEnabled(bool enabled)
{
    // Every record, whatever the first one says.
    m_model->setAllCheckable(enabled);
    CheckableHeaderView *header = tableView()->checkableHeader();
    header->checkBox()->setEnabled(enabled);
    header->setSectionsClickable(enabled);
}

void DocsV1TableView::clear()
{
    DocsTableView::clear();
    // The origins are emptied after the base clears its rows.
    m_model->clearOrigins();
}
