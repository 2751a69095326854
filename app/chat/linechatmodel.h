#pragma once

#include "chatsessionmodel.h"
#include "devicedata.h"

using LineSessionRecords =
    ChatSessionRecords<DeviceData::LineSessionInfo, DeviceData::LineInfo, &DeviceData::LineSessionInfo::mid,
                       &DeviceData::LineSessionInfo::pictureFile>;

// The LINE view's sessions (DeviceData::LineSessionInfo): one-to-one chats
// (kind 0), groups (2) and LINE Keep (100). A reload finds each session's
// newest message that lineMessageMatches finds, the session's name included.
class LineChatModel : public LineSessionRecords
{
    Q_OBJECT

public:
    explicit LineChatModel(QObject *parent = nullptr);

protected:
    QString timeTextOf(const QVariant &session) const override;
    QString summaryOf(const QVariant &session) const override;
    Matcher matcher() const override;
};
