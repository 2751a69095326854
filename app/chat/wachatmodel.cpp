/*
 * Supplies the WhatsApp session list's row texts and its search. Each record is read through
 * session(); its time text and summary come from its last message, and the summary is reduced to
 * plain text. matcher() returns a function that is run per session: it loads the session's
 * messages from the device parser and reports the message and date the row should show through
 * found.
 */
#include "wachatmodel.h"

#include "chatsummarytexts.h"
#include "chattext.h"
#include "deviceparser.h"
#include "recordorder.h"

using DeviceData::WaMessageInfo;
using DeviceData::WaSessionInfo;

namespace
{
    // Session kind of the starred-messages list; sessions of this kind report isStarred.
    constexpr int StarredType = 101;
    // Cancellation is checked once per 4096 messages examined: after the 4096th, the 8192nd and so
    // on.
    constexpr int CancelCheckEvery = 4096;
}

WaChatModel::WaChatModel(QObject *parent)
    : WaSessionRecords(parent)
{
}

bool WaChatModel::isStarred(const QVariant &record) const
{
    return session(record).chatKind == StarredType;
}

QString WaChatModel::timeTextOf(const QVariant &record) const
{
    return lastMessageOf(session(record)).dayText;
}

QString WaChatModel::summaryOf(const QVariant &record) const
{
    const WaSessionInfo &info = session(record);
    if (!info.lastMessage.isValid())
        return QString();
    return ChatText::plain(waMessageSummary(lastMessageOf(info)));
}

ChatSessionModel::Matcher WaChatModel::matcher() const
{
    return [](const QVariant &record, const QString &keyword, const std::atomic<bool> &cancelled, Found &found) {
        const WaSessionInfo &info = session(record);
        const QList<QVariant> messages = DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, info.id);
        WaMessageInfo scratch;
        if (keyword.isEmpty()) {
            // With no keyword the row's time is always reset, even for a session without messages.
            found.timeChanged = true;
            if (messages.isEmpty())
                return true;
            // A quoted copy stored after its reply is older than it.
            int last = messages.size() - 1;
            // If the last two of five stored records are quotes, last settles at 2; index 0 is
            // taken even when it is a quote.
            while (last > 0 && RecordOrder::peekRecord(messages.at(last), scratch).isQuote != 0)
                --last;
            found.lastMessage = messages.at(last);
            found.time = RecordOrder::peekRecord(messages.at(last), scratch).date;
            return true;
        }
        // The search runs from the newest message back, so the first match is the latest one.
        for (int i = messages.size() - 1; i >= 0; --i) {
            if ((messages.size() - i) % CancelCheckEvery == 0 && cancelled)
                return false;
            const WaMessageInfo &message = RecordOrder::peekRecord(messages.at(i), scratch);
            if (waMessageMatches(keyword, message, info)) {
                found.lastMessage = messages.at(i);
                found.time = message.date;
                found.timeChanged = true;
                return true;
            }
        }
        return false;
    };
}
