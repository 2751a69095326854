#pragma once

#include "chatlistmodel.h"
#include "devicedata.h"

// The conversations of the message view (ChatListModel), one row per
// DeviceData::SMSSessionInfo record: its name, the date and preview of the
// previewed message, the avatar.
class NatSmsListModel : public ChatListModel
{
    Q_OBJECT

public:
    // Characters of a name or preview that a row shows.
    static constexpr int ShownLength = 80;

    explicit NatSmsListModel(QObject *parent = nullptr);

    // The conversation key.
    QString identityOf(const QVariant &record) const override;
    QString keyOf(const QVariant &record) const override;
    qint64 timeOf(const QVariant &record) const override;

    // The record's conversation; an empty one for a variant of another type.
    static const DeviceData::SMSSessionInfo &session(const QVariant &record);
    // The message a row previews: the preview message when set, else the
    // last message.
    static DeviceData::SMSInfo previewedMessage(const DeviceData::SMSSessionInfo &session);
    // The preview's text as shown: the kind of attachment in brackets, or the
    // first characters of a text.
    static QString previewText(const DeviceData::SMSInfo &message);

protected:
    QString nameOf(const QVariant &record) const override;
    QString timeTextOf(const QVariant &record) const override;
    QString summaryOf(const QVariant &record) const override;
    QString pictureOf(const QVariant &record) const override;
    void setPicture(QVariant &record, const QString &path) const override;
};
