/*
 * Supplies the LINE session list's time text, summary and search matcher on top of
 * LineSessionRecords. The time and summary come from the last message stored on each session
 * record. The matcher runs with a cancel flag: it fetches one session's messages from DeviceParser
 * and reports the newest match through Found.
 */
#include "linechatmodel.h"

#include "chatsummarytexts.h"
#include "deviceparser.h"

using DeviceData::LineInfo;
using DeviceData::LineSessionInfo;

namespace
{
    constexpr int CancelCheckEvery = 4096;
}

LineChatModel::LineChatModel(QObject *parent)
    : LineSessionRecords(parent)
{
}

QString LineChatModel::timeTextOf(const QVariant &record) const
{
    return lastMessageOf(session(record)).dateText;
}

QString LineChatModel::summaryOf(const QVariant &record) const
{
    const LineSessionInfo &info = session(record);
    if (!info.lastMessage.isValid())
        return QString();
    return lineMessageSummary(lastMessageOf(info));
}

ChatSessionModel::Matcher LineChatModel::matcher() const
{
    // With no keyword, the session keeps its newest message; found.timeChanged is set even for an
    // empty list, which leaves lastMessage and time untouched. With a keyword, the walk goes from
    // newest to oldest and stops at the first hit. False means no match or cancelled.
    return [](const QVariant &record, const QString &keyword, const std::atomic<bool> &cancelled, Found &found) {
        const LineSessionInfo &info = session(record);
        const QList<LineInfo> messages = DeviceParser::instance()->lineSessions(info.id);
        if (keyword.isEmpty()) {
            found.timeChanged = true;
            if (messages.isEmpty())
                return true;
            found.lastMessage = QVariant::fromValue(messages.last());
            found.time = messages.last().time;
            return true;
        }
        for (int i = messages.size() - 1; i >= 0; --i) {
            // (messages.size() - i) counts the messages looked at. With 10000 messages the flag is
            // read at i = 5904 and i = 1808.
            if ((messages.size() - i) % CancelCheckEvery == 0 && cancelled)
                return false;
            if (lineMessageMatches(keyword, info, messages.at(i), true)) {
                found.lastMessage = QVariant::fromValue(messages.at(i));
                found.time = messages.at(i).time;
                found.timeChanged = true;
                return true;
            }
        }
        return false;
    };
}
