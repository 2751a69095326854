#pragma once

// The store's members, for the intake code of this library that fills them.
// Everything here is guarded by `lock`: take it exclusive (std::unique_lock)
// to write, shared (std::shared_lock) to read, and never call a public
// DeviceParser operation while holding it. Code outside the library uses
// DeviceParser's own operations, which take the lock themselves.

#include "deviceparser.h"
#include "recordorder.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <shared_mutex>

// One multi-value entry of a contact.
struct ContactValuePart
{
    int uid = 0;
    int property = 0;
    QString label;
    QString value;
};

// A LINE group, keyed by its id.
struct LineGroupEntry
{
    int chatId = -1;
    QString id;
    QString name;
    QString pictureFile;
    QString members;
};

// A LINE user, keyed by its mid.
struct LineUserEntry
{
    int chatId = -1;
    QString mid;
    QString name;
    QString statusMessage;
    QString pictureFile;
    qint64 createdTime = 0;
};

// A WhatsApp push name, keyed by its JID.
struct WaPushName
{
    QString jid;
    QString number;
    QString pushName;
};

using RecordLists = QMap<int, QList<QVariant>>;

// What one record takes from the disk: read before the store's lock is
// taken (the gather steps of the intakes, which read no member of the
// store), so that a file whose read stalls holds the intake's own thread
// and never the store, a stop or a reader. Storing under the lock reads
// these instead of the files.
struct RecordFiles
{
    // A record built whole from the engine's record and its file: an app
    // file, a voicemail or a voice memo.
    QVariant record;
    // A note's attachment built from its file: set when withMedia.
    DeviceData::MediaInfo media;
    bool withMedia = false;
    // An event's or a reminder's attachments: one file, or each of the
    // same-named files nothing told apart.
    QList<DeviceData::MediaInfo> attachments;
    // A message's attachment: what of the message its file decides.
    DeviceData::SMSInfo message;
    // A chat message's file: whether it is there and its last change; a
    // WhatsApp message's quote's file, and the attachment record the
    // message gives the list attachmentKind (none below 0).
    bool exists = false;
    qint64 modified = 0;
    bool quotedExists = false;
    int attachmentKind = -1;
    QVariant attachment;
};

// A one-to-one conversation as the message intake continues it: its list in
// smsMessages, the key the map holds, and the texts its newest message
// shares with the next one. Kept here so that a message does not read the
// newest one, which is long out of the cache when the next message comes.
struct SmsConversation
{
    DeviceData::SmsMessageList *messages = nullptr;
    QString key;
    QString participants; // of the newest message
    QString address;      // of the newest message
};

class DeviceParserPrivate
{
public:
    static constexpr int FirstStarredSessionId = 300000000;
    // Chat scan types in the order the store resets and clears them.
    static const QVector<int> &chatScanTypes();

    explicit DeviceParserPrivate(DeviceParser *parser) : q(parser) {}

    // The callers below hold the lock.
    bool findContactByNumber(const QString &number, DeviceData::ContactInfo *out) const;
    // Stores a record of the device group in category `type`, at the front
    // when atFront (a deleted record), and announces it with dataReceived
    // (the record, the list's new size), still under the lock.
    void storeRecord(int type, const QVariant &value, bool atFront, bool announce = true);
    int appendRecord(int group, int type, const QVariant &value);          // returns the list's size
    int appendSessionRecord(int scanType, int key, const QVariant &value); // returns the scan type's total
    // The conversation of a key in smsMessages, null when there is none.
    // Valid until the next change of `conversations`.
    SmsConversation *conversation(const QString &key);
    SmsConversation &addConversation(const QString &key);
    int takeSessionId() { return nextSessionId++; }
    // Whether the group's scan has ended; the device group's flag is read
    // without the lock, any other's under it.
    bool isFinished(int group) const
    {
        return group == DeviceData::DeviceGroup ? deviceScanFinished.load() : scanFinished.value(group, false);
    }
    // What a LINE or WhatsApp record takes from the disk (deviceparserchats.cpp);
    // false when it needs nothing.
    static bool gatherLineFiles(int queryIndex, const void *record, RecordFiles &files);
    static bool gatherWhatsAppFiles(int queryIndex, const void *record, RecordFiles &files);

    QMap<int, bool> scanFinished; // groups other than the device's (deviceScanFinished)
    QMap<int, QVector<int>> scanCategories;
    QMap<int, QMap<int, DeviceData::CategoryError>> scanErrors; // group -> engine category -> why
    // Whether the device group's scanErrors name a damaged Manifest.db:
    // read without the lock (DeviceParser::manifestDamaged), set by
    // noteScanErrors wherever scanErrors changes.
    std::atomic<bool> manifestDamaged {false};
    void noteScanErrors();
    QMap<int, RecordLists> store;
    QMap<QString, DeviceData::SmsMessageList> smsMessages;
    // smsMessages' lists by key: the message intake looks one up per message,
    // where the ordered map compares a dozen texts. Emptied with smsMessages,
    // whose nodes stay in place while it is not copied, and whenever a list
    // changes other than by the intake's appending.
    QHash<QString, SmsConversation> conversations;
    QMap<int, DeviceData::SmsMessageList> smsMessagesById;
    // The room name of each group chat of smsMessagesById: its key.
    QHash<int, QString> smsChatRooms;
    // Group messages of rooms the database gives no chat for, by room name.
    QMap<QString, DeviceData::SmsMessageList> smsMessagesByRoom;
    QMap<int, QString> intTexts;
    QMap<int, QList<ContactValuePart>> recordPartsA;
    QMap<int, QList<QPair<QString, QString>>> stringPairs;
    QMap<int, QList<ContactValuePart>> recordPartsB;
    QMap<QString, LineGroupEntry> memberInfo;
    QMap<QString, LineUserEntry> handleNames;
    QMap<int, QList<DeviceData::LineInfo>> lineMessages;
    // Looked up for every WhatsApp message: hashed, not ordered.
    QHash<QString, WaPushName> cachedNames;
    QMap<QString, QString> pendingNames;
    // The partner's name of each one-to-one WhatsApp chat, by session id:
    // the sender of its received messages that no push name names.
    QHash<int, QString> waPartners;
    QMap<int, RecordLists> sessionStore;
    // WhatsApp chats whose lists only the intake appended to, replies in
    // date order, by the last reply's date: their order needs no check when
    // the category ends. Emptied whenever a list changes otherwise.
    QHash<int, RecordOrder::MessageTime> waOrderedChats;
    // A WhatsApp chat's list as the intake continues it, and its newest
    // entry (null when of another type), whose texts the next reply shares:
    // found without walking the maps or reading the list. Pointers into
    // sessionStore's nodes, so kept only while the intake finds those maps
    // its own (no reader holds a copy) and emptied with waOrderedChats.
    struct WaChatTail
    {
        QList<QVariant> *messages = nullptr;
        const DeviceData::WaMessageInfo *newest = nullptr;
    };
    QHash<int, WaChatTail> waChatTails;
    // Whenever a WhatsApp chat's list changes other than by the intake's appending.
    void forgetWaChats()
    {
        waOrderedChats.clear();
        waChatTails.clear();
    }
    int nextSessionId = FirstStarredSessionId;
    QMap<int, int> filesWithoutId; // engine category -> its app files without a backup file
    // The files an attachment list of the scan holds already (list id ->
    // path and name): one file that several records share is listed once.
    // Kept for the store's state it was made in (resets).
    struct ListedAttachments
    {
        quint64 resets = 0;
        QHash<int, QSet<QString>> keys;
    };
    ListedAttachments listedAttachments;
    QSet<QString> &attachmentKeys(int list)
    {
        if (listedAttachments.resets != resets.load()) {
            listedAttachments.keys.clear();
            listedAttachments.resets = resets.load();
        }
        return listedAttachments.keys[list];
    }
    mutable std::shared_mutex lock;
    // Whether the device group's scan has ended: set without the lock, so
    // that a stop never waits for a writer; the intake reads it again under
    // the lock before it stores a record.
    std::atomic<bool> deviceScanFinished {false};
    // How many times the store was emptied, for an intake that stores
    // records after the engine gave them or after their files were read.
    // Written under the lock.
    std::atomic<quint64> resets {0};
    DeviceParser *const q;
};
