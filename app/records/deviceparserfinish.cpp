// The end of a category: conversations and contacts completed, every list in
// its display order, every record finished, the assembly tables emptied.

#include "deviceparser.h"

#include "contactsortkeys.h"
#include "deviceparser_p.h"
#include "recordbuilders.h"
#include "recordorder.h"

#include <idbexecutor.h>
#include <settingsentry.h>

#include <QSet>

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

using namespace DeviceData;
using namespace RecordOrder;

namespace {

using WriteLock = std::unique_lock<std::shared_mutex>;
using Order = std::function<bool(const QVariant &, const QVariant &)>;

template <typename T>
void flagAll(QList<QVariant> &list)
{
    // Each record is copied out of its QVariant, flagged and written back; the list order does not
    // change.
    for (QVariant &entry : list) {
        T record = entry.value<T>();
        record.finished = true;
        entry = QVariant::fromValue(record);
    }
}

// Equal keys keep their arrival order, so a list reads the same every time.
void sortList(QList<QVariant> &list, const Order &before)
{
    std::stable_sort(list.begin(), list.end(), before);
}

template <typename T>
void sortAndFlag(QList<QVariant> &list, const Order &before)
{
    // The lists are sorted before they are flagged. The flag does not depend on the order, so the
    // two steps could swap without changing the result.
    sortList(list, before);
    flagAll<T>(list);
}

QString firstValue(const ContactInfo &c)
{
    // Gives the fallback sort name: the value of the first entry in the first non-empty labelled
    // list, in this fixed order, else the first non-empty text field. A contact with no phones but
    // an email and a nickname gets the email's value. It is empty when everything is empty, and
    // the caller then drops the contact.
    for (const LabelledValues *values : {&c.phones, &c.relatedNames, &c.socialProfiles, &c.instantMessaging,
                                         &c.emails, &c.dates, &c.addresses, &c.urls})
        if (!values->isEmpty())
            return values->first().second;
    for (const QString *text : {&c.birthday, &c.nickname, &c.jobTitle, &c.department, &c.organization, &c.note})
        if (!text->isEmpty())
            return *text;
    return QString();
}

// Chat attachments: pictures and videos are media records, the rest documents.
void finishChatAttachments(RecordLists &kinds)
{
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // The list keys are media kinds; only video and image lists hold MediaInfo records.
        if (it.key() == VideoKind || it.key() == ImageKind)
            sortAndFlag<MediaInfo>(it.value(), mediaBefore);
        else
            sortAndFlag<DocumentInfo>(it.value(), documentBefore);
    }
}

// Oldest first. A quoted copy keeps its place right after the reply that
// quotes it, whatever the quoted message's own date.
void sortWaMessages(QList<QVariant> &list)
{
    std::vector<std::pair<MessageTime, int>> keys;
    keys.reserve(size_t(list.size()));
    // replyTime carries the time of the latest non-quote forward. A quote gets its reply's key,
    // and a quote at the very start gets a default MessageTime.
    MessageTime replyTime;
    bool sorted = true;
    for (int i = 0; i < list.size(); ++i) {
        WaMessageInfo scratch;
        const WaMessageInfo &message = peekRecord(list.at(i), scratch);
        if (message.isQuote == 0)
            replyTime = waMessageTime(message);
        // sorted stays true while the keys never go down. In that case the list is returned as it
        // is, without a copy.
        sorted = sorted && (keys.empty() || !(replyTime < keys.back().first));
        keys.emplace_back(replyTime, i);
    }
    if (sorted)
        return;
    // The sort compares times only and is stable, so equal keys keep their index order and a quote
    // stays right after its reply. For example, a reply at 10 (index 0), its quote (index 1, key
    // 10) and a message at 5 (index 2) come out in the order 2, 0, 1.
    std::stable_sort(keys.begin(), keys.end(), [](const std::pair<MessageTime, int> &a,
                                                  const std::pair<MessageTime, int> &b) { return a.first < b.first; });
    QList<QVariant> ordered;
    ordered.reserve(list.size());
    for (const auto &key : keys)
        ordered.append(list.at(key.second));
    list = ordered;
}

// Messages oldest first, each session's time and last message from its
// newest, sessions newest first.
template <typename Session, typename Messages, typename Sort, typename Last>
void finishSessions(QList<QVariant> &sessions, Messages &messages, Sort sortMessages, Last lastOf,
                    bool (*sessionBefore)(const QVariant &, const QVariant &))
{
    // Messages are sorted first because lastOf reads the end of each list.
    for (auto it = messages.begin(); it != messages.end(); ++it)
        sortMessages(it.key(), it.value());
    for (QVariant &entry : sessions) {
        Session session = entry.value<Session>();
        session.finished = true;
        const auto found = messages.constFind(session.id);
        // A session with no messages, or an empty list, keeps its own time and last message.
        if (found != messages.constEnd() && !found->isEmpty())
            lastOf(*found, session);
        entry = QVariant::fromValue(session);
    }
    sortList(sessions, sessionBefore);
}

} // namespace

void DeviceParser::finishCategory(int engineCategory)
{
    // Contacts go in the order of the language chosen in the menu; read
    // before the lock, the settings being a file.
    const QLocale language =
        engineCategory == DBAPP_ADDRESSBOOK ? SettingsEntry::instance()->languageLocale() : QLocale::c();
    WriteLock lock(d->lock);
    // Nothing stored at all: nothing to finish or announce. Group messages
    // wait outside the store until their conversations are built here.
    if (d->store.isEmpty()
        && (engineCategory != DBAPP_SMS || (d->smsMessagesById.isEmpty() && d->smsMessagesByRoom.isEmpty())))
        return;
    // operator[] creates the DeviceGroup entry when it is missing.
    RecordLists &lists = d->store[DeviceGroup];
    int type = -1;
    bool announce = true;

    switch (engineCategory) {
    case DBAPP_SMS: {
        type = Messages;
        // Stores a group's messages as one conversation under key, or, when
        // another conversation has it already, under key#2, key#3, ...;
        // called with the lock held, returns with it released.
        const auto storeGroup = [&](SmsMessageList &messages, SMSSessionInfo &session, const QString &key) {
            // If "Family" is taken, the key becomes "Family#2", then "Family#3", and so on until
            // one is free.
            session.key = key;
            for (int n = 2; d->smsMessages.contains(session.key); ++n)
                session.key = key + QStringLiteral("#%1").arg(n);
            d->smsMessages.insert(session.key, messages);
            messages.clear();
            QList<QVariant> &sessions = d->store[DeviceGroup][Messages];
            const QVariant value = QVariant::fromValue(session);
            // The final sort is stable, so this placement only decides the order among sessions
            // that sort equal.
            if (session.deleted)
                sessions.prepend(value);
            else
                sessions.append(value);
            const int count = sessions.size();
            // The count is read under the lock. The lock is released before the emit so receivers
            // can take it.
            lock.unlock();
            emit dataReceived(DeviceGroup, Messages, value, count);
        };
        // The chat ids are copied once, and the lock is taken for each chat in turn, so other
        // threads can store records between chats.
        const QList<int> chats = d->smsMessagesById.keys();
        lock.unlock();
        for (int chatId : chats) {
            lock.lock();
            // Moved, not copied: sorting a shared list would copy every message.
            SmsMessageList messages = d->smsMessagesById.take(chatId);
            if (messages.isEmpty()) {
                lock.unlock();
                continue;
            }
            SMSSessionInfo session = RecordBuilders::buildSmsSession(*d, messages.first());
            // A trailing comma is dropped: "A,B," becomes "A,B".
            if (session.displayName.endsWith(QLatin1Char(',')))
                session.displayName.chop(1);
            // Keyed by its room's name (the members' list only where no room
            // came with its messages); a key another conversation has gets
            // a number.
            QString key = d->smsChatRooms.value(chatId);
            // The key comes from the room name, then the session's own key, then "chat" with the
            // id; chat 7 with neither gets "chat7".
            if (key.isEmpty())
                key = session.key;
            if (key.isEmpty())
                key = QStringLiteral("chat%1").arg(chatId);
            storeGroup(messages, session, key);
        }
        lock.lock();
        const QStringList rooms = d->smsMessagesByRoom.keys();
        lock.unlock();
        for (const QString &room : rooms) {
            lock.lock();
            SmsMessageList messages = d->smsMessagesByRoom.take(room);
            if (messages.isEmpty()) {
                lock.unlock();
                continue;
            }
            // Without its chat its members are not known: the room is named
            // after those who wrote in it, as a chat after its members.
            QStringList senders;
            QSet<QString> seen;
            messages.updateRecords([&](SMSInfo &message) {
                // Senders are listed in order of first appearance, skipping empty and repeated
                // handles: a, b, a gives "a,b". With no senders the room's name is used.
                if (!message.handle.isEmpty() && !seen.contains(message.handle)) {
                    seen.insert(message.handle);
                    senders.append(message.handle);
                }
            });
            const QString participants = senders.isEmpty() ? room : senders.join(QLatin1Char(','));
            // Every message gets the same participants before the session is built from the first
            // one.
            messages.updateRecords([&](SMSInfo &message) { message.participants = participants; });
            SMSSessionInfo session = RecordBuilders::buildSmsSession(*d, messages.first());
            session.displayName = participants;
            storeGroup(messages, session, room);
        }
        // The lock is now held until the end of the function.
        lock.lock();
        QList<QVariant> &sessions = d->store[DeviceGroup][Messages];
        for (QVariant &entry : sessions) {
            SMSSessionInfo session = entry.value<SMSSessionInfo>();
            auto it = d->smsMessages.find(session.key);
            if (it != d->smsMessages.end() && !it->isEmpty()) {
                // Messages mostly arrive in order already.
                it->sortByTime();
                // The session's time and last message come from the end of its sorted list.
                session.time = it->lastRecord().time;
                session.lastMessage = QVariant::fromValue(it->last());
            }
            session.finished = true;
            entry = QVariant::fromValue(session);
        }
        sortList(sessions, smsSessionBefore);
        sortAndFlag<MediaInfo>(d->store[DeviceGroup][MessagesAttachment], mediaBefore);
        d->smsMessagesById.clear();
        d->smsChatRooms.clear();
        d->smsMessagesByRoom.clear();
        // Sorted lists may end in another message than the intake's last.
        d->conversations.clear();
        break;
    }
    case DBAPP_ADDRESSBOOK: {
        type = Contacts;
        QList<QVariant> &contacts = lists[Contacts];
        QList<int> nameless;
        // Each contact gets its photo path from intTexts by recordId. Values from recordPartsA win
        // over recordPartsB, so a contact found in both gets only the first.
        for (int row = 0; row < contacts.size(); ++row) {
            ContactInfo contact = contacts.at(row).value<ContactInfo>();
            contact.finished = true;
            // A deleted contact has no row id: nothing of the tables is its own.
            if (!contact.deleted) {
                const int id = contact.recordId;
                contact.photoPath = d->intTexts.value(id);
                if (d->recordPartsA.contains(id))
                    applyContactValues(d->recordPartsA.value(id), contact);
                else if (d->recordPartsB.contains(id))
                    applyCloudContactValues(d->recordPartsB.value(id), contact);
            }
            if (contact.sortName.isEmpty())
                contact.sortName = firstValue(contact);
            // Nameless rows are not written back. They are removed from the back so the indices
            // still to be removed stay valid.
            if (contact.sortName.isEmpty())
                nameless.append(row);
            else
                contacts[row] = QVariant::fromValue(contact);
        }
        for (int i = nameless.size() - 1; i >= 0; --i)
            contacts.removeAt(nameless.at(i));
        // Contacts are ordered with a collator for the language read before the lock.
        ContactSortKeys::sort(contacts, nameCollator(language));
        // The assembly tables are cleared so the next scan starts empty.
        d->intTexts.clear();
        d->recordPartsA.clear();
        d->stringPairs.clear();
        d->recordPartsB.clear();
        // Contacts are finished either way, but the end is announced only when Contacts is one of
        // the DeviceGroup's scan categories.
        announce = d->scanCategories.value(DeviceGroup).contains(Contacts);
        break;
    }
    case DBAPP_BOOKMARKS: {
        type = SafariBookmarks;
        const QCollator collator = nameCollator();
        sortAndFlag<SafariInfo>(lists[SafariBookmarks], [&collator](const QVariant &a, const QVariant &b) {
            return bookmarkBefore(collator, a, b);
        });
        break;
    }
    case DBAPP_SAFARI_HISTORY:
        type = SafariHistory;
        sortAndFlag<SafariInfo>(lists[SafariHistory], historyBefore);
        break;
    case DBAPP_CALL_HISTORY:
        type = CallHistory;
        sortAndFlag<CHFTInfo>(lists[CallHistory], callBefore);
        break;
    case DBAPP_FACETIME:
        type = FaceTime;
        sortAndFlag<CHFTInfo>(lists[FaceTime], callBefore);
        break;
    case DBAPP_VOICEMAIL:
        type = Voicemails;
        sortAndFlag<VMMInfo>(lists[Voicemails], voiceBefore);
        break;
    case DBAPP_VOICEMEMO:
        type = VoiceMemos;
        sortAndFlag<VMMInfo>(lists[VoiceMemos], voiceBefore);
        break;
    case DBAPP_NOTES:
        type = Notes;
        sortAndFlag<NotesInfo>(lists[Notes], noteBefore);
        sortAndFlag<MediaInfo>(lists[NotesAttachment], mediaBefore);
        break;
    case DBAPP_CALENDAR:
        type = Calendars;
        sortAndFlag<CalenderReminderInfo>(lists[Calendars], eventBefore);
        sortAndFlag<MediaInfo>(lists[CalendarsAttachment], mediaBefore);
        break;
    case DBAPP_REMINDERS:
        type = Reminders;
        sortAndFlag<CalenderReminderInfo>(lists[Reminders], reminderBefore);
        sortAndFlag<MediaInfo>(lists[RemindersAttachment], mediaBefore);
        break;
    case DBAPP_PHOTOS:
        type = Photos;
        sortAndFlag<MediaInfo>(lists[Photos], mediaBefore);
        break;
    case DBAPP_3RD_IMAGE:
        type = AppPhotos;
        sortAndFlag<MediaInfo>(lists[AppPhotos], mediaBefore);
        break;
    case DBAPP_VIDEO:
        type = AlbumVideos;
        // Videos are only flagged and keep their arrival order.
        flagAll<MediaInfo>(lists[AlbumVideos]);
        break;
    case DBAPP_3RD_VIDEO:
        type = AppVideos;
        flagAll<MediaInfo>(lists[AppVideos]);
        break;
    case DBAPP_3RD_AUDIO:
        type = AppAudios;
        sortAndFlag<DocumentInfo>(lists[AppAudios], documentBefore);
        break;
    case DBAPP_3RD_DOCUMENT:
        type = AppDocuments;
        sortAndFlag<DocumentInfo>(lists[AppDocuments], documentBefore);
        break;
    case DBAPP_LINE:
        type = Line;
        finishSessions<LineSessionInfo>(
            lists[Line], d->lineMessages,
            [](int, QList<LineInfo> &list) {
                // Each session's messages are sorted only when they are out of order.
                if (!std::is_sorted(list.cbegin(), list.cend(), lineMessageBefore))
                    std::stable_sort(list.begin(), list.end(), lineMessageBefore);
            },
            [](const QList<LineInfo> &list, LineSessionInfo &session) {
                // The last message is the list's end, after the sort above.
                session.time = list.last().time;
                session.lastMessage = QVariant::fromValue(list.last());
            },
            lineSessionBefore);
        // Chat attachments are kept per media kind in sessionStore.
        finishChatAttachments(d->sessionStore[LineAttachment]);
        d->memberInfo.clear();
        break;
    case DBAPP_WHATSAPP:
        type = WhatsApp;
        finishSessions<WaSessionInfo>(
            lists[WhatsApp], d->sessionStore[WhatsApp],
            [this](int chat, QList<QVariant> &list) {
                // Chats listed in waOrderedChats keep their arrival order.
                if (!d->waOrderedChats.contains(chat))
                    sortWaMessages(list);
            },
            [](const QList<QVariant> &list, WaSessionInfo &session) {
                // A quoted copy is older than the reply it follows.
                int last = list.size() - 1;
                WaMessageInfo scratch;
                // Trailing quotes are skipped. The loop stops at index 0 even if that is a quote,
                // so [reply, quote] gives index 0.
                while (last > 0 && peekRecord(list.at(last), scratch).isQuote != 0)
                    --last;
                session.time = peekRecord(list.at(last), scratch).date;
                session.lastMessage = list.at(last);
            },
            waSessionBefore);
        finishChatAttachments(d->sessionStore[WhatsAppAttachment]);
        // The WhatsApp tables are cleared and the session id counter is reset, so the next scan
        // starts afresh.
        d->pendingNames.clear();
        d->waPartners.clear();
        d->forgetWaChats();
        d->nextSessionId = DeviceParserPrivate::FirstStarredSessionId;
        break;
    default:
        break;
    }

    // The lock is released before the emit, as in storeGroup.
    lock.unlock();
    if (announce)
        emit dataFinished(DeviceGroup, type);
}
