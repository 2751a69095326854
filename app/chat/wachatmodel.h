#pragma once

#include "chatsessionmodel.h"
#include "devicedata.h"

using WaSessionRecords =
    ChatSessionRecords<DeviceData::WaSessionInfo, DeviceData::WaMessageInfo, &DeviceData::WaSessionInfo::contactJid,
                       &DeviceData::WaSessionInfo::spare>;

// The WhatsApp view's sessions (DeviceData::WaSessionInfo): individual chats
// (type 0), group chats (2) and starred messages (101). A reload finds each
// session's newest message that waMessageMatches finds.
class WaChatModel : public WaSessionRecords
{
    Q_OBJECT

public:
    explicit WaChatModel(QObject *parent = nullptr);

protected:
    bool isStarred(const QVariant &session) const override;
    QString timeTextOf(const QVariant &session) const override;
    QString summaryOf(const QVariant &session) const override;
    Matcher matcher() const override;
};
