/*
 * Maps each DeviceData::CalenderReminderInfo record to the title and date cells of a calendar or
 * reminder table built on CategoryTableModel. isCalendar, decided by the type id given at
 * construction, picks which pair of record fields stands for the date: start and startText, or
 * else end and endText. cellText, recordTime, headerText and setRecordData all follow that one
 * choice, so the shown text, the sort time and the header agree. recordData answers the colour,
 * time, record and several-files roles the base leaves to it, and setRecordData writes an edit
 * back by replacing the variant with a changed copy.
 */
#include "calendarstablemodel.h"

#include "devicedata.h"
#include "formatutils.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "severalfilesmark.h"
#include "viewstyle.h"

#include <QColor>

#include <algorithm>

using DeviceData::CalenderReminderInfo;

CalendarsTableModel::CalendarsTableModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
}

const CalenderReminderInfo &CalendarsTableModel::recordOf(const QVariant &record)
{
    // Both static helpers read records through here, so they work on any variant from the list
    // without needing a model instance.
    return DeviceData::recordIn<CalenderReminderInfo>(record);
}

bool CalendarsTableModel::isCalendar() const
{
    return typeId() == DeviceData::Calendars;
}

int CalendarsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CalendarsTableModel::cellText(const QVariant &record, int column) const
{
    const CalenderReminderInfo &entry = recordOf(record);
    switch (column) {
    case TitleColumn:
        return entry.title;
    case DateColumn: {
        // Only the field for this model's type is read; for example, a reminder with an empty
        // endText shows "/" even when its startText is set.
        const QString &text = isCalendar() ? entry.startText : entry.endText;
        return text.isEmpty() ? QStringLiteral("/") : text;
    }
    default:
        return QString();
    }
}

qint64 CalendarsTableModel::recordTime(const QVariant &record) const
{
    const CalenderReminderInfo &entry = recordOf(record);
    // TimeRole and the date sort use the same field as the date column's text, so the order
    // matches what the column shows.
    return isCalendar() ? entry.start : entry.end;
}

int CalendarsTableModel::dateColumn() const
{
    return DateColumn;
}

QString CalendarsTableModel::headerText(int section) const
{
    switch (section) {
    case TitleColumn:
        return tr("Title");
    case DateColumn:
        return isCalendar() ? tr("Starts") : tr("Reminder Date");
    default:
        return QString();
    }
}

QVariant CalendarsTableModel::recordData(const QVariant &record, int column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        // The colour depends only on the deleted flag, so every column of a row gets the same one.
        return ViewStyle::rowTextColour(recordOf(record).deleted);
    case TimeRole:
        return column == DateColumn ? QVariant(recordTime(record)) : QVariant();
    case RecordRole:
        return record;
    case SeveralRole:
        // The mark belongs to the title column alone; the other columns return an empty variant,
        // so no mark is painted there.
        return column == TitleColumn ? QVariant(hasOneOfSeveral(record)) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return column == TitleColumn && hasOneOfSeveral(record) ? QVariant(SeveralFilesMark::description())
                                                                : QVariant();
    default:
        return QVariant();
    }
}

bool CalendarsTableModel::hasOneOfSeveral(const QVariant &record)
{
    const QList<DeviceData::MediaInfo> &attachments = recordOf(record).attachments;
    // This is true as soon as one attachment is flagged; an empty attachment list gives false.
    return std::any_of(attachments.cbegin(), attachments.cend(),
                       [](const DeviceData::MediaInfo &media) { return media.oneOfSeveral; });
}

bool CalendarsTableModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    // A variant holding another type is left untouched and the edit is refused.
    if (record.userType() != qMetaTypeId<CalenderReminderInfo>())
        return false;
    // The edit works on a copy, so the caller's variant changes only after one of the accepted
    // role and column pairs has matched.
    CalenderReminderInfo entry = record.value<CalenderReminderInfo>();
    if (role == TimeRole && column == DateColumn) {
        // Signed, as the role is: a time before the epoch stays in the past.
        const qint64 time = value.toLongLong();
        // The text is rebuilt from the new time, so the date column never shows a text for a
        // different time than TimeRole returns.
        const QString text = formatTimestamp(time, false, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (isCalendar()) {
            entry.start = time;
            entry.startText = text;
        } else {
            entry.end = time;
            entry.endText = text;
        }
    } else if (role == Qt::DisplayRole && column == TitleColumn) {
        entry.title = value.toString();
    } else if (role == Qt::DisplayRole && column == DateColumn) {
        (isCalendar() ? entry.startText : entry.endText) = value.toString();
    } else {
        return false;
    }
    // A refused edit returns before this line, so the list's record then stays as it was.
    record = QVariant::fromValue(entry);
    return true;
}
