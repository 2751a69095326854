/*
 * Supplies the cells of the FaceTime and call history tables from the CHFTInfo each record holds.
 * The base model asks cellText for texts, recordTime and dateColumn for date order, and recordData
 * for colours and the time role. setRecordData edits a copy of the call and stores it back. The
 * translated call-type strings are read from members, so updateTexts must run again after a
 * language change.
 */
#include "facetimecallhistormodel.h"

#include "devicedata.h"
#include "formatutils.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

using DeviceData::CHFTInfo;

namespace
{
    // The call a variant holds, read in place; an empty call for another type.
    const CHFTInfo &callOf(const QVariant &record)
    {
        return DeviceData::recordIn<CHFTInfo>(record);
    }
}

FaceTimeCallHistorModel::FaceTimeCallHistorModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
    // The call-type strings must exist before the first cellText.
    updateTexts();
}

void FaceTimeCallHistorModel::updateTexts()
{
    // Kept: search and sort read the call type of every row.
    m_incoming = tr("Incoming Call");
    m_outgoing = tr("Outgoing Call");
}

int FaceTimeCallHistorModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FaceTimeCallHistorModel::cellText(const QVariant &record, int column) const
{
    const CHFTInfo &call = callOf(record);
    switch (column) {
    case NameColumn:
        return call.displayName;
    case NumberColumn:
        return call.value;
    case DateColumn:
        return call.dateText;
    case CallTypeColumn:
        // A call counts as outgoing when originated is any nonzero value.
        return call.originated != 0 ? m_outgoing : m_incoming;
    case DurationColumn:
        return call.durationText;
    default:
        return QString();
    }
}

qint64 FaceTimeCallHistorModel::recordTime(const QVariant &record) const
{
    return callOf(record).date;
}

int FaceTimeCallHistorModel::dateColumn() const
{
    return DateColumn;
}

QString FaceTimeCallHistorModel::headerText(int section) const
{
    switch (section) {
    case NameColumn:
        return tr("Name");
    case NumberColumn:
        return tr("Phone Number");
    case DateColumn:
        return tr("Date");
    case CallTypeColumn:
        return tr("Call Type");
    case DurationColumn:
        return tr("Duration");
    default:
        return QString();
    }
}

QVariant FaceTimeCallHistorModel::recordData(const QVariant &record, int column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole: {
        const CHFTInfo &call = callOf(record);
        // A call is coloured only if it was not originated and its disconnect cause is 2 or 6.
        const bool missed = (call.disconnectedCause == 2 || call.disconnectedCause == 6) && call.originated == 0;
        return ViewStyle::rowTextColour(missed);
    }
    case TimeRole:
        // Only the Date column gives the raw timestamp.
        return column == DateColumn ? QVariant(callOf(record).date) : QVariant();
    case ColorRole:
        // This colour is returned for every record and column.
        return QColor(255, 0, 0);
    default:
        return QVariant();
    }
}

bool FaceTimeCallHistorModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    if (record.userType() != qMetaTypeId<CHFTInfo>())
        return false;
    // A new timestamp is checked before the role test below, so the Date column also takes
    // TimeRole.
    if (role == TimeRole && column == DateColumn) {
        CHFTInfo call = record.value<CHFTInfo>();
        call.date = qint64(value.toULongLong());
        // The text is formatted again from the new timestamp, so the shown date matches what date
        // order reads.
        call.dateText = formatTimestamp(call.date, false, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        record = QVariant::fromValue(call);
        return true;
    }
    // Column 0 and roles other than display are rejected, and the record is left as it was.
    if (role != Qt::DisplayRole || column < NameColumn || column > DurationColumn)
        return false;
    CHFTInfo call = record.value<CHFTInfo>();
    switch (column) {
    case NameColumn:
        call.displayName = value.toString();
        break;
    case NumberColumn:
        call.value = value.toString();
        break;
    case DateColumn:
        call.dateText = value.toString();
        break;
    case CallTypeColumn:
        // The value's integer is stored as the originated flag, and it is truncated to 16 bits.
        call.originated = quint16(value.toInt());
        break;
    default:
        call.durationText = value.toString();
        break;
    }
    record = QVariant::fromValue(call);
    return true;
}
