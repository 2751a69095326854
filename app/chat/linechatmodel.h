#pragma once

#include "chatsessionmodel.h"
#include "devicedata.h"

// The LINE view's sessions (DeviceData::LineSessionInfo): one-to-one chats
// (kind 0), groups (2) and LINE Keep (100). A reload finds each session's
// newest message that lineMessageMatches finds, the session's name included.
class LineChatModel : public ChatSessionRecords<DeviceData::LineSessionInfo>
{
    Q_OBJECT

public:
    explicit LineChatModel(QObject *parent = nullptr);

    QString keyOf(const QVariant &session) const override;

protected:
    QString pictureOf(const QVariant &session) const override;
    QString timeTextOf(const QVariant &session) const override;
    QString summaryOf(const QVariant &session) const override;
    void setPicture(QVariant &session, const QString &path) const override;
    Matcher matcher() const override;
};
