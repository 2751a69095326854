/*
 * Filters and orders the rows of a DocsTableModel. Both methods reach the source through
 * qobject_cast, so they only do their own work on that model type. The filter checks the deleted
 * state against the filter mode before it looks at the keyword. The order puts the deleted state
 * ahead of whatever CategorySortModel compares.
 */
#include "docsproxymodel.h"

#include "docstablemodel.h"
#include "itemroles.h"

DocsProxyModel::DocsProxyModel(int group, int typeId, QObject *parent)
    : CategorySortModel(group, typeId, parent)
{
}

bool DocsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *docs = qobject_cast<const DocsTableModel *>(sourceModel());
    // Child rows, rows beyond the records, and any model that is not a DocsTableModel are all
    // hidden.
    if (!docs || sourceParent.isValid() || sourceRow >= docs->recordCount())
        return false;
    const bool deleted = docs->isRowDeleted(sourceRow);
    // Mode 1 hides deleted rows and mode 2 hides existing ones.
    if ((filterMode() == 1 && deleted) || (filterMode() == 2 && !deleted))
        return false;
    const QString pattern = keyword();
    if (pattern.isEmpty())
        return true;
    const QVariant &record = docs->records().at(sourceRow);
    // The Size text is searched only where the model shows a size for the row.
    return docs->cellText(record, DocsTableModel::NameColumn).contains(pattern, Qt::CaseInsensitive)
           || (!docs->showsNoSize(sourceRow, DocsTableModel::SizeColumn)
               && docs->cellText(record, DocsTableModel::SizeColumn).contains(pattern, Qt::CaseInsensitive));
}

bool DocsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *docs = qobject_cast<const DocsTableModel *>(sourceModel());
    if (!docs)
        return CategorySortModel::lessThan(left, right);
    const bool leftDeleted = docs->isRowDeleted(left.row());
    const bool rightDeleted = docs->isRowDeleted(right.row());
    if (leftDeleted != rightDeleted)
        return sortOrder() == Qt::AscendingOrder ? leftDeleted : rightDeleted;
    // Two deleted rows by their size, whichever column is sorted.
    if (leftDeleted)
        return docs->rowSize(left.row()) > docs->rowSize(right.row());
    return CategorySortModel::lessThan(left, right);
}
