#include "categorysortmodel.h"

#include "categorytablemodel.h"
#include "recordorder.h"
#include "settingsentry.h"
#include "sourcechanges.h"

#include <QMetaObject>

#include <algorithm>

CategorySortModel::CategorySortModel(int group, int typeId, QObject *parent)
    : CSortFilterProxyModel(parent)
    , m_group(group)
    , m_typeId(typeId)
{
    // Text columns sort on what they show, without the highlight markup.
    setSortRole(Qt::AccessibleTextRole);
    setDynamicSortFilter(false);
}

int CategorySortModel::group() const
{
    return m_group;
}

int CategorySortModel::typeId() const
{
    return m_typeId;
}

void CategorySortModel::setSourceModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    dropSortKeys();
    m_table = qobject_cast<CategoryTableModel *>(model);
    CSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // Keys made before a change of the rows or their texts (an edit, a new
    // language) would order by what is no longer shown.
    m_sourceConnections = onSourceChanges(model, this, [this] { dropSortKeys(); });
}

void CategorySortModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
    refilter();
}

QString CategorySortModel::keyword() const
{
    return m_keyword;
}

bool CategorySortModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_table || sourceParent.isValid() || sourceRow >= m_table->recordCount())
        return false;
    if (!m_table->rowContains(sourceRow, m_keyword))
        return false;
    switch (filterMode()) {
    case 1:
        return !m_table->isRowDeleted(sourceRow);
    case 2:
        return m_table->isRowDeleted(sourceRow);
    default:
        return true;
    }
}

bool CategorySortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_table)
        return CSortFilterProxyModel::lessThan(left, right);
    const bool leftDeleted = m_table->isRowDeleted(left.row());
    const bool rightDeleted = m_table->isRowDeleted(right.row());
    if (leftDeleted != rightDeleted) {
        // Deleted rows first whichever way the column is sorted.
        return sortOrder() == Qt::AscendingOrder ? leftDeleted : rightDeleted;
    }
    const int column = left.column();
    if (leftDeleted || column == m_table->dateColumn())
        return m_table->rowTime(left.row()) > m_table->rowTime(right.row());
    if (column == m_table->sizeColumn())
        return m_table->rowSize(left.row()) > m_table->rowSize(right.row());
    return textLessThan(left.row(), right.row(), column);
}

bool CategorySortModel::textLessThan(int leftRow, int rightRow, int column) const
{
    if (!m_table)
        return false;
    const QList<QVariant> &records = m_table->records();
    const int last = std::max(leftRow, rightRow);
    if (std::min(leftRow, rightRow) < 0 || last >= records.size())
        return false;
    if (m_keyColumn != column || m_keys.size() <= size_t(last)) {
        m_keys.clear();
        // In the order of the language the person reads the window in.
        const QCollator collator = RecordOrder::nameCollator(SettingsEntry::instance()->languageLocale());
        // Every row the proxy sees: one sort asks for most of them.
        const int rows = std::max(m_table->rowCount(), last + 1);
        m_keys.reserve(size_t(rows));
        for (int row = 0; row < rows; ++row)
            m_keys.push_back(collator.sortKey(m_table->cellText(records.at(row), column)));
        m_keyColumn = column;
        if (!m_dropQueued) {
            // Kept for the sorts of this turn only: a million keys weigh a
            // hundred megabytes.
            m_dropQueued = true;
            QMetaObject::invokeMethod(
                const_cast<CategorySortModel *>(this), [this] { dropSortKeys(); }, Qt::QueuedConnection);
        }
    }
    return m_keys[size_t(leftRow)].compare(m_keys[size_t(rightRow)]) < 0;
}

void CategorySortModel::dropSortKeys() const
{
    m_keys.clear();
    m_keys.shrink_to_fit();
    m_keyColumn = -1;
    m_dropQueued = false;
}
