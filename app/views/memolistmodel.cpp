/*
 * Adds the note-specific parts to the shared record list model. Each record is read as NotesInfo;
 * its title is the accessible text and its creation time is the record's time.
 */
#include "memolistmodel.h"

#include "devicedata.h"
#include "recordaccess.h"

using DeviceData::NotesInfo;

MemoListModel::MemoListModel(int group, int typeId, QObject *parent)
    : RecordListModel(group, typeId, parent)
{
}

const NotesInfo &MemoListModel::noteOf(const QVariant &record)
{
    return DeviceData::recordIn<NotesInfo>(record);
}

QString MemoListModel::accessibleText(const QVariant &record) const
{
    return noteOf(record).title;
}

qint64 MemoListModel::recordTime(const QVariant &record) const
{
    return noteOf(record).created;
}
