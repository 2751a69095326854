/*
 * Builds the documents table view from its model and proxy. The second constructor lets subclasses
 * pass models of their own.
 */
#include "docstableview.h"

#include "absentfilemark.h"
#include "checkabletableview.h"
#include "devicedata.h"
#include "docsproxymodel.h"
#include "docstablemodel.h"

DocsTableView::DocsTableView(int group, int typeId, QWidget *parent)
    : DocsTableView(group, new DocsTableModel(group, typeId), new DocsProxyModel(group, typeId), parent)
{
}

DocsTableView::DocsTableView(int group, DocsTableModel *model, DocsProxyModel *proxy, QWidget *parent)
    : TableDataView(group, model, proxy, parent)
{
    // Three widths are given, for the check box, Name and Format columns.
    setColumnWidths({50, 600, 160});
    model->setToolTipFont(tableView()->font());
    AbsentFileMark::announceChanges(tableView(), proxyModel());
}
