/*
 * Reads contact fields out of the QVariant records for the generic record list: the name as
 * accessible text, the time, and the photo path under ContactTextRole. Every other role gives an
 * empty QVariant.
 */
#include "contactlistmodel.h"

#include "devicedata.h"
#include "itemroles.h"
#include "recordaccess.h"

using DeviceData::ContactInfo;

ContactListModel::ContactListModel(int group, int typeId, QObject *parent)
    : RecordListModel(group, typeId, parent)
{
}

const ContactInfo &ContactListModel::contactOf(const QVariant &record)
{
    return DeviceData::recordIn<ContactInfo>(record);
}

QString ContactListModel::accessibleText(const QVariant &record) const
{
    return contactOf(record).sortName;
}

qint64 ContactListModel::recordTime(const QVariant &record) const
{
    return contactOf(record).time;
}

QVariant ContactListModel::recordData(const QVariant &record, int role) const
{
    return role == ContactTextRole ? QVariant(contactOf(record).photoPath) : QVariant();
}
