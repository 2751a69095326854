/*
 * Writes the JSON data files behind the exported Messages, LINE and WhatsApp chat pages, each a
 * list begun by openList and ended by closeList on a WholeFile that is committed whole. Messages
 * chats go into one message.js, each chat's head followed by smsChatToJson. writeChatBlocks sorts
 * LINE and WhatsApp chats into up to three blocks, driven by a ChatApp table of function pointers,
 * and writeBlocks gives each block its own contacts.js, header file and page. Written chats and
 * messages are counted through ChatCount or countWrittenRecord, and checked chats that a stop or
 * error left unwritten go to the sink's recordsNotReached. forEachChatFile walks the same chats to
 * visit their files without writing any.
 */
#include "chatdatafiles.h"

#include "exporttextfile.h"

#include "chatcount.h"
#include "chatmessagejson.h"
#include "chatpages.h"
#include "chatsummarytexts.h"
#include "deviceparser.h"
#include "exportpages.h"
#include "exportsink.h"
#include "recordaccess.h"
#include "vlog.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QObject>

#include <cstring>

using namespace DeviceData;

namespace {

const QByteArray kListStart = "window.dict=[";
// The array opener ends in a newline so the first message item starts on its own line.
const QByteArray kMessagesStart = "\"messages\":[\n";
// The comma before the closing brace stays: the file is a script (window.dict=), where an object
// literal may end with a trailing comma.
const QByteArray kMessagesEnd = "\n],\n}";

// The head's compact text with its closing brace turned into the comma
// that the messages member follows.
QByteArray openHead(const QJsonObject &head)
{
    QByteArray text = QJsonDocument(head).toJson(QJsonDocument::Compact);
    // Compact text of an object always ends in '}', so its last byte is swapped; e.g. {"id":1}
    // becomes {"id":1, and the messages member follows inside the same object.
    text[text.size() - 1] = ',';
    return text;
}

// Written whole or not at all (WholeFile).
bool openList(WholeFile &file)
{
    if (!file.open()) {
        vlogError(QStringLiteral("chat export: cannot write %1: %2")
                      .arg(file.path(), QString::fromLocal8Bit(std::strerror(file.error()))));
        return false;
    }
    // Written before any chat, so an empty or fully stopped run still yields window.dict=[] once
    // closeList adds ']'.
    file.file().write(kListStart);
    return true;
}

// Ends the list; a write that failed anywhere in the file counts, so a full
// disk is not taken for a finished page: the file then takes no name.
RecoverError::ErrorType closeList(WholeFile &file)
{
    // The bracket is written even after a stop, so a list cut short between chats still ends
    // properly before the commit.
    file.file().write("]");
    if (file.commit())
        return RecoverError::NoError;
    vlogError(QStringLiteral("chat export: cannot write %1: %2")
                  .arg(file.path(), QString::fromLocal8Bit(std::strerror(file.error()))));
    // The temporary's folder still there: the disk filled up.
    const QString folder = WholeFile::temporaryFolder(file.path(), ExportSink::current()->folderRoot());
    // A missing temporary folder is taken as the disk itself having gone away.
    return QFileInfo(folder).isDir() ? RecoverError::NotEnoughSpace : RecoverError::DiskNotFound;
}

QString avatarFor(int block)
{
    // Block 1 is the group block in both apps, so only it gets the group icon; single, Keep and
    // starred chats get the person icon.
    return block == 1 ? QStringLiteral("resource/ATIcon/default_Group.png")
                      : QStringLiteral("resource/ATIcon/default_Persion.png");
}

// One page of a chat app: its folder under json/ and two source texts that QObject::tr translates
// when the page is written.
struct Block
{
    const char *subFolder;
    const char *pageName;    // translated; the page's title when there is no owner
    const char *titleSuffix; // translated, after the owner
};

// Blocks of one chat app, in the order they are written; the caller sorts
// its chats into them.
template <typename Session>
struct ChatApp
{
    int category;
    const char *chatTitle;      // the third header line after the owner, translated
    const char *ownerlessTitle; // the third header line without an owner, translated
    Block blocks[3];
    int (*blockOf)(quint16 kind); // of a chat that is written (ChatCount)
    // The number of a chat's messages by session id, used only for ChatCount::isWritten while
    // sorting.
    int (*messageCount)(int sessionId);
    QString (*recipients)(const Session &, const QString &owner);
    // summary, timer and deleted each read the session's lastMessage variant, converted to the
    // app's message type.
    QString (*summary)(const QVariant &last);
    qint64 (*timer)(const QVariant &last);
    bool (*deleted)(const QVariant &last);
    // Writes a chat's message items, given the export folder and a pointer to the session id.
    void (*messages)(const QString &, const int *, QIODevice &);
};

int lineBlockOf(quint16 kind)
{
    // LINE: kind 2 is group (block 1), 100 is Keep (block 2), anything else single; isWritten lets
    // only kinds 0, 2 and 100 through.
    return kind == 2 ? 1 : kind == 100 ? 2 : 0;
}

int waBlockOf(quint16 kind)
{
    // WhatsApp: kind 2 is group, 101 is starred, any other kind single; every WhatsApp chat is
    // written, so unknown kinds also land in the single block.
    return kind == 2 ? 1 : kind == 101 ? 2 : 0;
}

// LINE's recipients ignore the owner, and a chat's deleted flag comes from its last message's
// spare field.
const ChatApp<LineSessionInfo> kLine = {
    Line,
    QT_TRANSLATE_NOOP("QObject", "'s LINE Chat"),
    QT_TRANSLATE_NOOP("QObject", "LINE Chat"),
    {{"single", QT_TRANSLATE_NOOP("QObject", "Single Messages"), QT_TRANSLATE_NOOP("QObject", "'s Single Messages")},
     {"group", QT_TRANSLATE_NOOP("QObject", "Group Messages"), QT_TRANSLATE_NOOP("QObject", "'s Group Messages")},
     {"keep", QT_TRANSLATE_NOOP("QObject", "LINE Keep"), QT_TRANSLATE_NOOP("QObject", "'s LINE Keep")}},
    lineBlockOf,
    [](int id) { return int(DeviceParser::instance()->lineSessions(id).size()); },
    [](const LineSessionInfo &s, const QString &) { return lineRecipientsText(s); },
    [](const QVariant &last) { return lineMessageSummary(last.value<LineInfo>()); },
    [](const QVariant &last) { return last.value<LineInfo>().time; },
    [](const QVariant &last) { return last.value<LineInfo>().spare; },
    writeLineMessageList,
};

// WhatsApp's message count and message list both come from the store's session records for the
// chat id.
const ChatApp<WaSessionInfo> kWhatsApp = {
    WhatsApp,
    QT_TRANSLATE_NOOP("QObject", "'s WhatsApp Chat"),
    QT_TRANSLATE_NOOP("QObject", "WhatsApp Chat"),
    {{"single", QT_TRANSLATE_NOOP("QObject", "Single Messages"), QT_TRANSLATE_NOOP("QObject", "'s Single Messages")},
     {"group", QT_TRANSLATE_NOOP("QObject", "Group Messages"), QT_TRANSLATE_NOOP("QObject", "'s Group Messages")},
     {"star", QT_TRANSLATE_NOOP("QObject", "Starred Messages"),
      QT_TRANSLATE_NOOP("QObject", "'s Starred Messages")}},
    waBlockOf,
    [](int id) { return int(DeviceParser::instance()->sessionRecords(WhatsApp, id).size()); },
    waRecipientsText,
    [](const QVariant &last) { return plainMessageText(waMessageSummary(last.value<WaMessageInfo>())); },
    // Seconds in our record: written as stored.
    [](const QVariant &last) { return last.value<WaMessageInfo>().date; },
    [](const QVariant &) { return false; }, // our WhatsApp records carry no deleted flag
    writeWaMessageList,
};

// The checked chats that are not among those written, handed to the sink.
template <typename Session>
void handOverUnwritten(int category, const QString &folder, const QList<QVariant> &conversations,
                       const QSet<int> &written)
{
    QList<QVariant> rest;
    for (const QVariant &entry : conversations) {
        // Any checked chat absent from written is collected, whether a stop, an error or isWritten
        // kept it out.
        if (DeviceData::checkState(entry) == 2 && !written.contains(entry.value<Session>().id))
            rest.append(entry);
    }
    if (!rest.isEmpty())
        ExportSink::current()->recordsNotReached(category, folder, rest, 0);
}

// Writes each non-empty block as one contacts.js with its header and page, adding every finished
// chat's id to written. A stop ends the block in progress after its current chat but still closes
// it and writes its header and page. The first open or commit error is returned, leaving later
// blocks unwritten.
template <typename Session>
RecoverError::ErrorType writeBlocks(const ChatApp<Session> &app, const QString &folder, const QString &owner,
                                    const QList<Session> (&blocks)[3], const std::atomic<bool> &running,
                                    QSet<int> &written)
{
    for (int b = 0; b < 3; ++b) {
        // A stop skips every block not yet begun.
        if (blocks[b].isEmpty() || !running)
            continue;
        const Block &block = app.blocks[b];
        const QString blockFolder = QStringLiteral("%1/json/%2").arg(folder, QLatin1String(block.subFolder));
        WholeFile file(QStringLiteral("%1/contacts.js").arg(blockFolder), ExportSink::current()->folderRoot());
        if (!openList(file))
            return ExportTextFile::openFailureCode(file.path());
        QIODevice &out = file.file();
        // Ids restart at 1 in each block's file.
        int id = 0;
        for (const Session &session : qAsConst(blocks[b])) {
            if (id > 0)
                out.write(",");
            QJsonObject head;
            head.insert(QStringLiteral("avatar"), avatarFor(b));
            head.insert(QStringLiteral("grpMembers"), app.recipients(session, owner));
            head.insert(QStringLiteral("id"), ++id);
            head.insert(QStringLiteral("isDeleted"), app.deleted(session.lastMessage));
            head.insert(QStringLiteral("latest_msg"), app.summary(session.lastMessage));
            head.insert(QStringLiteral("name"), session.title);
            head.insert(QStringLiteral("timer"), app.timer(session.lastMessage));
            // The head is left open so the messages array and its closing text complete the same
            // object.
            out.write(openHead(head));
            out.write(kMessagesStart);
            app.messages(folder, &session.id, out);
            out.write(kMessagesEnd);
            // Counted and added to written only once the chat's element is whole, so
            // handOverUnwritten sees exactly the chats finished.
            ChatCount::chatWritten();
            written.insert(session.id);
            // Checked after the chat, so a chat once begun is always finished.
            if (!running)
                break;
        }
        // A commit error returns before the header and page are written.
        if (const RecoverError::ErrorType error = closeList(file))
            return error;

        // Without an owner the titles stand whole, never as "'s ...".
        const QString title = owner.isEmpty()
                                  ? QObject::tr(block.pageName)
                                  : QStringLiteral("%1%2").arg(isolatedName(owner), QObject::tr(block.titleSuffix));
        // The page name is passed untranslated here, besides the translated title.
        ExportPages::writeHeaderFile(blockFolder, title, QString::fromUtf8(block.pageName), app.category,
                                        QStringLiteral("common.js"), QStringLiteral("window.common="), owner,
                                        QObject::tr(owner.isEmpty() ? app.ownerlessTitle : app.chatTitle));
        ExportPages::writeHtmlPage(folder, QObject::tr(block.pageName), app.category,
                                      QLatin1String(block.subFolder));
    }
    return RecoverError::NoError;
}

// Sorts the checked chats that isWritten lets through into the three blocks, then writes them.
// With stopWhileSorting (LINE), a stop during sorting leaves the rest unsorted; WhatsApp sorts
// every checked chat whatever running says. The chats not written are handed over when sorting
// stopped early or fewer were written than sorted.
template <typename Session>
RecoverError::ErrorType writeChatBlocks(const ChatApp<Session> &app, const QString &folder, const QString &owner,
                     const QList<QVariant> &conversations, const std::atomic<bool> &running, bool stopWhileSorting)
{
    initChatPageResources();
    QList<Session> blocks[3];
    bool sorted = true;
    int toWrite = 0;
    for (const QVariant &entry : conversations) {
        if (DeviceData::checkState(entry) != 2)
            continue;
        const Session session = entry.value<Session>();
        if (stopWhileSorting && !running) {
            sorted = false;
            break;
        }
        // A chat that fails isWritten goes in no block and is not counted in toWrite.
        if (ChatCount::isWritten(app.category, session.chatKind, app.messageCount(session.id))) {
            blocks[app.blockOf(session.chatKind)].append(session);
            ++toWrite;
        }
    }

    // The chats written; those a stop or an error left go to the sink.
    QSet<int> written;
    const RecoverError::ErrorType error = writeBlocks(app, folder, owner, blocks, running, written);
    // Example: 10 sorted and a stop after 4 written gives 4 < 10, so the other checked chats are
    // handed over.
    if (!sorted || written.size() < toWrite)
        handOverUnwritten<Session>(app.category, folder, conversations, written);
    return error;
}

// Numbers items from 1 and joins them with commas; build fills the item and its info object.
template <typename Message, typename Build>
void writeMessageItems(const QString &folder, const QList<Message> &messages, QIODevice &file, Build build)
{
    int n = 0;
    for (const Message &message : messages) {
        if (++n > 1)
            file.write(",");
        QJsonObject item;
        QJsonObject info;
        item.insert(QStringLiteral("id"), n);
        build(folder, message, item, info);
        // info is inserted only after build returns, since insert stores the object's current
        // value.
        item.insert(QStringLiteral("info"), info);
        file.write(QJsonDocument(item).toJson(QJsonDocument::Compact));
    }
}

} // namespace

QString isolatedName(const QString &name)
{
    // 0x2068 is FSI and 0x2069 is PDI, wrapped around the whole name.
    return QChar(0x2068) + name + QChar(0x2069);
}

// Numbers the messages from 1 and buffers their text. Each message is counted once as it goes:
// with a reused copy, when its queued copy ends, as a missing attachment, or as written.
void smsChatToJson(const QString &folder, const SmsMessageList &messages, QIODevice &file)
{
    file.write(kMessagesStart);
    QByteArray chunk;
    int i = 0;
    for (const SMSInfo &message : messages) {
        if (i > 0)
            chunk.append(',');
        bool queued = false;
        QString reused;
        appendSmsMessageJson(chunk, folder, message, ++i, &queued, &reused);
        // An attachment is counted when its copy ends (also one another
        // message's copy writes); one not there, now.
        RecordFile attachment;
        // A reused path means another message's copy serves this one, so the count follows that
        // copy.
        if (!reused.isEmpty())
            countWithCopy(folder, message.attachmentPath, reused);
        else if (!queued && smsMessageFile(message, attachment))
            ChatCount::attachmentNotWritten(Messages, folder, attachment);
        else if (!queued)
            countWrittenRecord();
        // Flushed at 64 KiB (65536 bytes) to bound the buffer on long chats; the rest goes out
        // with kMessagesEnd below.
        if (chunk.size() >= 64 * 1024) {
            file.write(chunk);
            chunk.clear();
        }
    }
    chunk.append(kMessagesEnd);
    file.write(chunk);
}

// Every checked chat with messages gets a head, numbered among written chats, and its messages. A
// stop hands the checked chats from the current index on to the sink and still closes the list.
RecoverError::ErrorType writeSmsDataFile(const QString &folder, const QList<QVariant> &conversations,
                                         const std::atomic<bool> &running)
{
    const QString jsonFolder = QStringLiteral("%1/json").arg(folder);
    WholeFile list(QStringLiteral("%1/message.js").arg(jsonFolder), ExportSink::current()->folderRoot());
    if (!openList(list)) {
        // The run stops here: the files of the chats are named from the store.
        ExportSink::current()->recordsNotReached(Messages, folder, conversations, 0);
        return ExportTextFile::openFailureCode(list.path());
    }
    QIODevice &file = list.file();
    DeviceParser *store = DeviceParser::instance();
    int written = 0;
    for (int i = 0; i < conversations.size(); ++i) {
        const QVariant &entry = conversations.at(i);
        if (DeviceData::checkState(entry) != 2)
            continue;
        // i is passed as the point where the chats not reached begin.
        if (!running) {
            ExportSink::current()->recordsNotReached(Messages, folder, conversations, i);
            break;
        }
        const SMSSessionInfo chat = entry.value<SMSSessionInfo>();
        const SmsMessageList messages = store->smsMessages(chat.key);
        // Kind 0, which the Messages case ignores; skipping chats of no messages keeps
        // messages.last() below off an empty list.
        if (!ChatCount::isWritten(Messages, 0, messages.size()))
            continue;
        if (written > 0)
            file.write(",");
        const SMSInfo &last = messages.last();
        QJsonObject head;
        // The summary follows the last message's media kind: e.g. an image gives [Photos], plain
        // text its own text, any kind not listed [Attachment].
        switch (last.mediaKind) {
        case VideoKind:
            head.insert(QStringLiteral("latest_msg"), QObject::tr("[Videos]"));
            break;
        case AudioKind:
            head.insert(QStringLiteral("latest_msg"), QObject::tr("[Audios]"));
            break;
        case ImageKind:
            head.insert(QStringLiteral("latest_msg"), QObject::tr("[Photos]"));
            break;
        case NoAttachmentKind:
            head.insert(QStringLiteral("latest_msg"), plainMessageText(last.text));
            break;
        default:
            head.insert(QStringLiteral("latest_msg"), QObject::tr("[Attachment]"));
            break;
        }
        // Numbered only among written chats, so ids run 1, 2, 3 even with unchecked or empty chats
        // between.
        head.insert(QStringLiteral("id"), ++written);
        head.insert(QStringLiteral("timer"), chat.time);
        head.insert(QStringLiteral("isDeleted"), chat.deleted);
        chatMembersToJson(head, chat, last);
        file.write(openHead(head));
        smsChatToJson(folder, messages, file);
        ChatCount::chatWritten();
    }
    return closeList(list);
}

// Chooses chats and files as the writers do, refilling one RecordFile for each visit. Messages
// needs no isWritten check, since a chat without messages has no rows. WhatsApp and LINE skip the
// chats that isWritten leaves out.
void forEachChatFile(int category, const QList<QVariant> &chats, const std::function<void(const RecordFile &)> &visit)
{
    DeviceParser *store = DeviceParser::instance();
    RecordFile file;
    for (const QVariant &entry : chats) {
        if (DeviceData::checkState(entry) != 2)
            continue;
        if (category == Messages) {
            const SmsMessageList messages = store->smsMessages(entry.value<SMSSessionInfo>().key);
            for (int row = 0; row < messages.size(); ++row) {
                // Only a file's message is put together with its text, its name.
                if (messages.recordAt(row).mediaKind != NoAttachmentKind && smsMessageFile(messages.at(row), file))
                    visit(file);
            }
        } else if (category == WhatsApp) {
            const WaSessionInfo chat = entry.value<WaSessionInfo>();
            const QList<QVariant> messages = store->sessionRecords(WhatsApp, chat.id);
            if (!ChatCount::isWritten(category, chat.chatKind, messages.size()))
                continue;
            for (const QVariant &message : messages) {
                // Read in place: a chat may hold many thousands.
                if (message.userType() == qMetaTypeId<WaMessageInfo>()
                    && waMessageFile(*static_cast<const WaMessageInfo *>(message.constData()), file))
                    visit(file);
            }
        } else if (category == Line) {
            const LineSessionInfo chat = entry.value<LineSessionInfo>();
            const QList<LineInfo> messages = store->lineSessions(chat.id);
            if (!ChatCount::isWritten(category, chat.chatKind, messages.size()))
                continue;
            for (const LineInfo &message : messages) {
                if (lineMessageFile(message, file))
                    visit(file);
            }
        }
    }
}

// sessionId points at the chat's id, as ChatApp::messages passes it.
void writeLineMessageList(const QString &folder, const int *sessionId, QIODevice &file)
{
    writeMessageItems(folder, DeviceParser::instance()->lineSessions(*sessionId), file, chatMessageToJson);
}

void writeWaMessageList(const QString &folder, const int *sessionId, QIODevice &file)
{
    // The store's variants are converted up front so writeMessageItems gets a typed list.
    QList<WaMessageInfo> messages;
    const QList<QVariant> records = DeviceParser::instance()->sessionRecords(WhatsApp, *sessionId);
    messages.reserve(records.size());
    for (const QVariant &record : records)
        messages.append(record.value<WaMessageInfo>());
    writeMessageItems(folder, messages, file, waMessageToJson);
}

RecoverError::ErrorType writeLineDataFiles(const QString &folder, const QString &owner,
                                           const QList<QVariant> &conversations, const std::atomic<bool> &running)
{
    // LINE lets a stop end the sorting; WhatsApp below sorts all its checked chats first.
    return writeChatBlocks(kLine, folder, owner, conversations, running, true);
}

RecoverError::ErrorType writeWhatsAppDataFiles(const QString &folder, const QString &owner,
                                               const QList<QVariant> &conversations,
                                               const std::atomic<bool> &running)
{
    return writeChatBlocks(kWhatsApp, folder, owner, conversations, running, false);
}
