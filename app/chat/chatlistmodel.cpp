#include "chatlistmodel.h"

#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

ChatListModel::ChatListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ChatListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant ChatListModel::extraData(const QVariant &, int) const
{
    return QVariant();
}

QVariant ChatListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_records.size())
        return QVariant();
    const QVariant &record = m_records.at(index.row());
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
        return extraData(record, role);
    }
}

bool ChatListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_records.size())
        return false;
    QVariant &record = m_records[index.row()];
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
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ChatListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid() && index.row() < m_records.size() && DeviceData::isCheckable(m_records.at(index.row())))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool ChatListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_shown < m_records.size();
}

void ChatListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const int more = qMin(int(m_records.size()) - m_shown, PageSize);
    beginInsertRows(QModelIndex(), m_shown, m_shown + more - 1);
    m_shown += more;
    endInsertRows();
}

void ChatListModel::loadAll()
{
    if (m_shown >= m_records.size())
        return;
    beginInsertRows(QModelIndex(), m_shown, m_records.size() - 1);
    m_shown = m_records.size();
    endInsertRows();
}

void ChatListModel::setList(const QList<QVariant> &records, bool showAll)
{
    beginResetModel();
    m_records = records;
    m_shown = showAll ? m_records.size() : qMin(int(m_records.size()), PageSize);
    endResetModel();
}

void ChatListModel::append(const QVariant &record)
{
    // The rows shown stay the first ones: a record beyond them waits for its
    // page.
    if (m_shown < m_records.size()) {
        m_records.append(record);
        return;
    }
    beginInsertRows(QModelIndex(), m_shown, m_shown);
    m_records.append(record);
    ++m_shown;
    endInsertRows();
}

void ChatListModel::replace(int row, const QVariant &record)
{
    if (row >= 0 && row < m_records.size())
        m_records[row] = record;
}

void ChatListModel::changeRecords(const std::function<void(QVariant &)> &change)
{
    for (QVariant &record : m_records)
        change(record);
}

void ChatListModel::resetRecords(const QList<QVariant> &records)
{
    beginResetModel();
    m_records = records;
    m_shown = qMin(m_shown, int(m_records.size()));
    endResetModel();
}

void ChatListModel::clear()
{
    beginResetModel();
    m_records.clear();
    m_shown = 0;
    cleared();
    endResetModel();
}

int ChatListModel::count() const
{
    return m_records.size();
}

QVariant ChatListModel::record(int row) const
{
    return m_records.value(row);
}

const QList<QVariant> &ChatListModel::records() const
{
    return m_records;
}

int ChatListModel::rowOfKey(const QString &key) const
{
    for (int row = 0; row < m_records.size(); ++row) {
        if (keyOf(m_records.at(row)) == key)
            return row;
    }
    return -1;
}
