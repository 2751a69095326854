/*
 * Serves voicemail and voice memo records as table columns, each row a QVariant holding a VMMInfo.
 * fieldOf maps a column to a VMMInfo text member; cellText uses it to read a cell and
 * setRecordData to overwrite one. isMemo (from the type id) picks which of the two column layouts,
 * header sets, date columns and size columns applies. The constructor registers the absent-file
 * mark on the name column, taken from each record's path.
 */
#include "voicemailmemomodel.h"

#include "devicedata.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

using DeviceData::VMMInfo;

namespace
{
    const VMMInfo &recordOf(const QVariant &record)
    {
        return DeviceData::recordIn<VMMInfo>(record);
    }

    // The field each column shows: voicemails name, number, date, duration;
    // voice memos name, date, duration, size.
    QString VMMInfo::*fieldOf(bool memo, int column)
    {
        static QString VMMInfo::*const mail[] = {&VMMInfo::title, &VMMInfo::sender, &VMMInfo::dateText,
                                                 &VMMInfo::durationText};
        static QString VMMInfo::*const memoFields[] = {&VMMInfo::title, &VMMInfo::dateText, &VMMInfo::durationText,
                                                       &VMMInfo::sizeText};
        // Column 0, the check box, and any column past 4 have no field; callers treat null as no
        // text or as a refused edit. Column 2 gives dateText for a memo and sender for a
        // voicemail.
        if (column < 1 || column > 4)
            return nullptr;
        return memo ? memoFields[column - 1] : mail[column - 1];
    }
}

VoiceMailMemoModel::VoiceMailMemoModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
    markAbsentFiles(1, [](const QVariant &record) { return recordOf(record).path; });
}

bool VoiceMailMemoModel::isMemo() const
{
    return typeId() == DeviceData::VoiceMemos;
}

int VoiceMailMemoModel::columnCount(const QModelIndex &parent) const
{
    // Only the root has columns: the rows have no children.
    return parent.isValid() ? 0 : ColumnCount;
}

QString VoiceMailMemoModel::cellText(const QVariant &record, int column) const
{
    QString VMMInfo::*field = fieldOf(isMemo(), column);
    return field ? recordOf(record).*field : QString();
}

qint64 VoiceMailMemoModel::recordTime(const QVariant &record) const
{
    return recordOf(record).date;
}

int VoiceMailMemoModel::dateColumn() const
{
    // These match where fieldOf puts dateText: column 2 for a memo, column 3 for a voicemail.
    return isMemo() ? 2 : 3;
}

qint64 VoiceMailMemoModel::recordSize(const QVariant &record) const
{
    return recordOf(record).size;
}

int VoiceMailMemoModel::sizeColumn() const
{
    // Voicemails have no size column, so -1 names none of the columns 0 to 4.
    return isMemo() ? 4 : -1;
}

QString VoiceMailMemoModel::headerText(int section) const
{
    if (isMemo()) {
        switch (section) {
        case 1:
            return tr("memoName");
        case 2:
            return tr("Date");
        case 3:
            return tr("Duration");
        case 4:
            return tr("Size");
        default:
            return QString();
        }
    }
    switch (section) {
    case 1:
        return tr("mailName");
    case 2:
        return tr("Number");
    case 3:
        return tr("Date");
    case 4:
        return tr("Duration");
    default:
        return QString();
    }
}

QVariant VoiceMailMemoModel::recordData(const QVariant &record, int column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        return ViewStyle::rowTextColour(recordOf(record).deleted);
    case TimeRole:
        // The date column sorts by the record's date.
        return column == dateColumn() ? QVariant(recordOf(record).date) : QVariant();
    default:
        return QVariant();
    }
}

bool VoiceMailMemoModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    QString VMMInfo::*field = fieldOf(isMemo(), column);
    if (role != Qt::DisplayRole || !field || record.userType() != qMetaTypeId<VMMInfo>())
        return false;
    // The record is rebuilt from a copy and stored back whole. Only the text member changes:
    // editing the date column sets dateText, not the date that recordTime and TimeRole give.
    VMMInfo changed = record.value<VMMInfo>();
    changed.*field = value.toString();
    record = QVariant::fromValue(changed);
    return true;
}
