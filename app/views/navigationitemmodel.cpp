/*
 * Holds the category list's rows as QVariant records behind one function-static mutex that every
 * instance shares, so the view may read a row while another thread writes one. rowCount reports
 * only m_shown rows: setItems shows the first page, fetchMore adds a page at a time, and
 * appendItem shows each new row at once. data and flags decode a record into a Vx::DataItemInfo on
 * each call. setData and setItem write records back, and only setData emits dataChanged, after the
 * lock is released.
 */
#include "navigationitemmodel.h"

#include "categorytable.h"
#include "devicedata.h"
#include "itemroles.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace
{
    QMutex &itemsMutex()
    {
        // A function-local static is initialised once, on first use, and this one mutex serves
        // every model rather than one per instance.
        static QMutex mutex;
        return mutex;
    }

    Vx::DataItemInfo infoOf(const QVariant &value)
    {
        // A value that holds no Vx::DataItemInfo yields a default-constructed one, so a missing
        // row reads as an empty record.
        return value.value<Vx::DataItemInfo>();
    }
}

NavigationItemModel::NavigationItemModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

NavigationItemModel::~NavigationItemModel() = default;

int NavigationItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant NavigationItemModel::data(const QModelIndex &index, int role) const
{
    QMutexLocker lock(&itemsMutex());
    // The bound is the stored list, not m_shown, so a row that has not been fetched yet still
    // answers.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const QVariant &stored = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return stored;
    case CheckableRole:
        return infoOf(stored).flagB;
    case CheckStateRole:
        return infoOf(stored).checkState;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // The delegate translates the name the same way when it paints.
        return CategoryTable::translated(infoOf(stored).name);
    case Qt::AccessibleDescriptionRole: {
        const Vx::DataItemInfo info = infoOf(stored);
        if (info.isHeading)
            return QVariant();
        //: How assistive tools describe a category the scan could not read; %1 is the number of records read.
        return info.failed ? tr("(%1) could not be read").arg(info.value) : QString::number(info.value);
    }
    // Unlike the custom CheckStateRole above, Qt's role gives nothing for a header, so no box is
    // reported for it.
    case Qt::CheckStateRole: {
        const Vx::DataItemInfo info = infoOf(stored);
        return info.isHeading ? QVariant() : QVariant(info.checkState);
    }
    default:
        return QVariant();
    }
}

bool NavigationItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    {
        QMutexLocker lock(&itemsMutex());
        if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
            return false;
        QVariant &stored = m_items[index.row()];
        if (role == Qt::DisplayRole) {
            stored = value;
        } else if (role == CheckableRole || role == CheckStateRole) {
            Vx::DataItemInfo info = infoOf(stored);
            if (role == CheckableRole)
                info.flagB = value.toBool();
            else
                info.checkState = value.toInt();
            stored = QVariant::fromValue(info);
        } else {
            return false;
        }
    }
    // This is emitted after the locker's scope ends, because a view that reads data() from a slot
    // would otherwise lock the same non-recursive mutex again.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags NavigationItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // item() takes the lock itself, and an out-of-range row gives an empty QVariant and therefore
    // a default record.
    const Vx::DataItemInfo info = infoOf(item(index.row()));
    // Headers and categories without records are inert; one that could not
    // be read is shown to tell why.
    if (info.isHeading || !(info.flagA || info.failed))
        return Qt::ItemNeverHasChildren;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (info.flagB)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void NavigationItemModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    // For example, 250 records with 100 shown give 100 more (rows 100 to 199). The next call gives
    // 50, and after that canFetchMore is false.
    const int more = std::min<int>(m_items.size() - m_shown, PageSize);
    if (more <= 0)
        return;
    beginInsertRows(QModelIndex(), m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
}

bool NavigationItemModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shown < m_items.size();
}

void NavigationItemModel::appendItem(const QVariant &item)
{
    beginInsertRows(QModelIndex(), m_shown, m_shown);
    {
        // A count set from another thread may be writing a row meanwhile.
        QMutexLocker lock(&itemsMutex());
        m_items.append(item);
    }
    ++m_shown;
    endInsertRows();
}

void NavigationItemModel::clear()
{
    beginResetModel();
    {
        QMutexLocker lock(&itemsMutex());
        m_items.clear();
    }
    m_shown = 0;
    endResetModel();
}

void NavigationItemModel::setItems(const QList<QVariant> &items)
{
    beginResetModel();
    {
        QMutexLocker lock(&itemsMutex());
        // Passing back the list that items() returned skips the copy, but the reset still happens.
        if (!m_items.isSharedWith(items))
            m_items = items;
    }
    // For example, 250 records show 100 rows, and fewer than PageSize show them all.
    m_shown = std::min<int>(m_items.size(), PageSize);
    endResetModel();
}

QVariant NavigationItemModel::item(int row) const
{
    QMutexLocker lock(&itemsMutex());
    return m_items.value(row);
}

QList<QVariant> NavigationItemModel::items() const
{
    QMutexLocker lock(&itemsMutex());
    return m_items;
}

void NavigationItemModel::setItem(int row, const QVariant &item)
{
    QMutexLocker lock(&itemsMutex());
    if (row >= 0 && row < m_items.size())
        m_items[row] = item;
}

void NavigationItemModel::refresh()
{
    // The reset is empty: every view rereads all rows and sizes while m_shown stays as it is.
    beginResetModel();
    endResetModel();
}

int NavigationItemModel::count() const
{
    // This counts all stored records, including those not yet fetched into view.
    QMutexLocker lock(&itemsMutex());
    return m_items.size();
}
