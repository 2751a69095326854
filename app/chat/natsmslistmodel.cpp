/*
 * Adapts DeviceData::SMSSessionInfo records held in QVariants to ChatListModel's per-row queries:
 * key, time, name, day text, preview and avatar path. Every query goes through session(), which
 * returns an empty record for a variant of another type. The time text and summary both come from
 * previewedMessage, which prefers the session's extra message over its last one.
 */
#include "natsmslistmodel.h"

#include "chattext.h"

using DeviceData::SMSInfo;
using DeviceData::SMSSessionInfo;

NatSmsListModel::NatSmsListModel(QObject *parent)
    : ChatListModel(parent)
{
}

const SMSSessionInfo &NatSmsListModel::session(const QVariant &record)
{
    // A shared static empty record lets callers take a reference even when the variant holds
    // another type.
    static const SMSSessionInfo empty;
    if (record.userType() != qMetaTypeId<SMSSessionInfo>())
        return empty;
    return *static_cast<const SMSSessionInfo *>(record.constData());
}

SMSInfo NatSmsListModel::previewedMessage(const SMSSessionInfo &session)
{
    // Only an extra that is both valid and non-null overrides lastMessage.
    if (session.extra.isValid() && !session.extra.isNull())
        return session.extra.value<SMSInfo>();
    return session.lastMessage.value<SMSInfo>();
}

QString NatSmsListModel::previewText(const SMSInfo &message)
{
    switch (message.mediaKind) {
    case DeviceData::VideoKind: return QObject::tr("[Videos]");
    case DeviceData::AudioKind: return QObject::tr("[Audios]");
    case DeviceData::ImageKind: return QObject::tr("[Photos]");
    // Only plain text is cut to ShownLength. Video, audio and image show a fixed bracketed label,
    // and any kind not listed counts as an attachment.
    case DeviceData::NoAttachmentKind: return ChatText::plain(message.text).left(ShownLength);
    default: return QObject::tr("[Attachment]");
    }
}

QString NatSmsListModel::identityOf(const QVariant &record) const
{
    return session(record).key;
}

QString NatSmsListModel::keyOf(const QVariant &record) const
{
    return session(record).key;
}

qint64 NatSmsListModel::timeOf(const QVariant &record) const
{
    return session(record).time;
}

QString NatSmsListModel::nameOf(const QVariant &record) const
{
    return session(record).displayName.left(ShownLength);
}

QString NatSmsListModel::timeTextOf(const QVariant &record) const
{
    return previewedMessage(session(record)).dayText;
}

QString NatSmsListModel::summaryOf(const QVariant &record) const
{
    return previewText(previewedMessage(session(record)));
}

QString NatSmsListModel::pictureOf(const QVariant &record) const
{
    return session(record).avatar;
}

void NatSmsListModel::setPicture(QVariant &record, const QString &path) const
{
    // Works on a copy and replaces the whole variant, since session() only gives a const
    // reference.
    SMSSessionInfo info = session(record);
    info.avatar = path;
    record = QVariant::fromValue(info);
}
