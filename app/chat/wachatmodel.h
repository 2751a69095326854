#pragma once

#include "chatsessionmodel.h"
#include "devicedata.h"

// The WhatsApp view's sessions (DeviceData::WaSessionInfo): individual chats
// (type 0), group chats (2) and starred messages (101). A reload finds each
// session's newest message that waMessageMatches finds.
class WaChatModel : public ChatSessionRecords<DeviceData::WaSessionInfo>
{
    Q_OBJECT

public:
    explicit WaChatModel(QObject *parent = nullptr);

    QString keyOf(const QVariant &session) const override;

protected:
    QString pictureOf(const QVariant &session) const override;
    bool isStarred(const QVariant &session) const override;
    QString timeTextOf(const QVariant &session) const override;
    QString summaryOf(const QVariant &session) const override;
    void setPicture(QVariant &session, const QString &path) const override;
    Matcher matcher() const override;
};
