/*
 * Serves the conversation list from records held by PagedRows. data() answers each role from the
 * record, through DeviceData helpers and the subclass's readers. setData writes back only the
 * picture path, the checkable flag and the check state. setList, resetRecords and clear swap the
 * records inside a model reset, so views reread everything. changeRecords edits in place with no
 * signal, so its callers repaint themselves.
 */
#include "chatlistmodel.h"

#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

ChatListModel::ChatListModel(QObject *parent)
    : PagedRows(PageSize, parent)
{
}

QVariant ChatListModel::extraData(const QVariant &, int) const
{
    return QVariant();
}

QVariant ChatListModel::data(const QModelIndex &index, int role) const
{
    // A negative row, or one at or past recordCount(), gets an empty QVariant instead of reading
    // records().
    if (!index.isValid() || index.row() < 0 || index.row() >= recordCount())
        return QVariant();
    const QVariant &record = records().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return record;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return ViewStyle::rowTextColour(DeviceData::isDeleted(record));
    case DeletedRole:
        return DeviceData::isDeleted(record);
    case CheckableRole:
        return DeviceData::isCheckable(record);
    case CheckStateRole:
        return DeviceData::checkState(record);
    case Qt::CheckStateRole:
        // Check state 2 becomes Qt::Checked; every other value shows as Qt::Unchecked.
        return DeviceData::checkState(record) == 2 ? Qt::Checked : Qt::Unchecked;
    case TimeRole:
        return timeOf(record);
    case ContactTextRole:
        return pictureOf(record);
    case Qt::AccessibleTextRole:
        return nameOf(record);
    case Qt::AccessibleDescriptionRole:
        return timeTextOf(record) + QLatin1Char(' ') + summaryOf(record);
    default:
        // Any other role goes to extraData, which here gives an empty QVariant unless a subclass
        // answers it.
        return extraData(record, role);
    }
}

bool ChatListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= recordCount())
        return false;
    // A reference into recordList(), so each setter edits the stored record in place.
    QVariant &record = recordList()[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        setPicture(record, value.toString());
        break;
    case CheckableRole:
        DeviceData::setCheckable(record, value.toBool());
        break;
    case CheckStateRole:
        DeviceData::setCheckState(record, value.toInt());
        break;
    // Qt::CheckStateRole lands here and is refused, as are Qt::EditRole and every other unlisted
    // role.
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ChatListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid() && index.row() < recordCount() && DeviceData::isCheckable(records().at(index.row())))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

void ChatListModel::setList(const QList<QVariant> &records, bool showAll)
{
    beginResetModel();
    takeRecords(records, showAll);
    endResetModel();
}

void ChatListModel::append(const QVariant &record)
{
    // The rows shown stay the first ones: a record beyond them waits for its
    // page.
    if (allLoaded())
        appendShown(record);
    else
        appendWaiting(record);
}

void ChatListModel::changeRecords(const std::function<void(QVariant &)> &change)
{
    for (QVariant &record : recordList())
        change(record);
}

void ChatListModel::resetRecords(const QList<QVariant> &records)
{
    beginResetModel();
    replaceRecords(records);
    endResetModel();
}

void ChatListModel::clear()
{
    beginResetModel();
    dropRecords();
    // The subclass hook runs before endResetModel, so its state is already gone when views reread.
    cleared();
    endResetModel();
}

int ChatListModel::rowOfKey(const QString &key) const
{
    // A linear scan: the first record with that key wins, and -1 comes back when none has it.
    for (int row = 0; row < recordCount(); ++row) {
        if (keyOf(records().at(row)) == key)
            return row;
    }
    return -1;
}
