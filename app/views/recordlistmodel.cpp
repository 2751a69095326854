/*
 * Answers data() for the record list by reading the record at the row straight from the paged list
 * and sending each role to a record accessor, a style colour or the subclass hook recordData,
 * whose base body returns an empty QVariant.
 */
#include "recordlistmodel.h"

#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

RecordListModel::RecordListModel(int group, int typeId, QObject *parent)
    : PagedRecordModel(group, typeId, parent)
{
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    // Rows are checked against recordCount, not the shown rowCount, so a row past the loaded page
    // but inside the list still gets its data.
    if (!index.isValid() || index.row() >= recordCount())
        return QVariant();
    const QVariant &record = records().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return record;
    case Qt::AccessibleTextRole:
        return accessibleText(record);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return ViewStyle::rowTextColour(DeviceData::isDeleted(record));
    case DeletedRole:
        return DeviceData::isDeleted(record);
    case CheckableRole:
        return DeviceData::isCheckable(record);
    case CheckStateRole:
    // The custom CheckStateRole and Qt::CheckStateRole give the same value, read from the record.
    case Qt::CheckStateRole:
        return DeviceData::checkState(record);
    case TimeRole:
        return recordTime(record);
    default:
        return recordData(record, role);
    }
}

// A subclass that adds no roles of its own gets an empty variant for every other role.
QVariant RecordListModel::recordData(const QVariant &, int) const
{
    return QVariant();
}
