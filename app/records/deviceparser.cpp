/*
 * DeviceParser is the store of scanned records that scan workers fill and views read; instance()
 * hands out one function-local static. One shared_mutex in the private part guards the store:
 * readers take it shared and return copies, and writers take it exclusively. The device group's
 * finished flag and the manifest-damaged flag are the exceptions, read or written without it.
 * Records sit in a map of group then category, a map of scan type then session key, SMS and LINE
 * message lists, and name caches. The SMS conversation cache points into the SMS lists, so
 * whatever replaces or clears those lists drops it too.
 */
#include "deviceparser.h"

#include "deviceparser_p.h"

#include <idbexecutor.h>

#include <algorithm>
#include <mutex>

using namespace DeviceData;

namespace {

using ReadLock = std::shared_lock<std::shared_mutex>;
using WriteLock = std::unique_lock<std::shared_mutex>;

// Yields an empty list when either key is missing, without inserting anything into the map.
QList<QVariant> listAt(const QMap<int, RecordLists> &outer, int key, int innerKey)
{
    auto it = outer.constFind(key);
    return it == outer.constEnd() ? QList<QVariant>() : it->value(innerKey);
}

// Replaces one existing row only; a missing outer key, a missing inner key or a row outside
// 0..size-1 is silently ignored, and nothing is created.
void replaceRow(QMap<int, RecordLists> &outer, int key, int innerKey, int row, const QVariant &value)
{
    auto it = outer.find(key);
    if (it == outer.end())
        return;
    auto list = it->find(innerKey);
    if (list != it->end() && row >= 0 && row < list->size())
        (*list)[row] = value;
}

} // namespace

// The four chat categories whose per-session lists resetRecords empties.
const QVector<int> &DeviceParserPrivate::chatScanTypes()
{
    static const QVector<int> types = {Line, LineAttachment, WhatsApp, WhatsAppAttachment};
    return types;
}

// Recomputes the flag from the device group's errors: it is true when any category reported
// DBERROR_MANIFEST_DAMAGED. It runs after every change to scanErrors made here, so the flag
// follows them.
void DeviceParserPrivate::noteScanErrors()
{
    const QMap<int, CategoryError> errors = scanErrors.value(DeviceGroup);
    manifestDamaged = std::any_of(errors.cbegin(), errors.cend(), [](const CategoryError &error) {
        return error.code == DBERROR_MANIFEST_DAMAGED;
    });
}

// Expects the caller to hold the lock. Returns the first contact, in store order, that has a phone
// value exactly equal to number. Labels are ignored, and no normalisation is done, so "+1 555"
// does not match "+1555". An empty number never matches.
bool DeviceParserPrivate::findContactByNumber(const QString &number, ContactInfo *out) const
{
    const auto group = store.constFind(DeviceGroup);
    if (number.isEmpty() || group == store.constEnd())
        return false;
    const auto contacts = group->constFind(Contacts);
    if (contacts == group->constEnd())
        return false;
    // The message intake asks once per message: read contacts in place.
    for (const QVariant &entry : *contacts) {
        ContactInfo converted;
        const ContactInfo *contact = &converted;
        // When the variant already holds a ContactInfo, its data is read in place instead of being
        // converted into a copy.
        if (entry.userType() == qMetaTypeId<ContactInfo>())
            contact = static_cast<const ContactInfo *>(entry.constData());
        else
            converted = entry.value<ContactInfo>();
        for (const auto &phone : contact->phones) {
            if (phone.second == number) {
                *out = *contact;
                return true;
            }
        }
    }
    return false;
}

void DeviceParserPrivate::storeRecord(int type, const QVariant &value, bool atFront, bool announce)
{
    // Creates the device group and category lists on first use; records of other groups never go
    // through here.
    QList<QVariant> &list = store[DeviceGroup][type];
    if (atFront)
        list.prepend(value);
    else
        list.append(value);
    // The record itself: one stored at the front is not the list's last.
    if (announce)
        emit q->dataReceived(DeviceGroup, type, value, list.size());
}

// Returns the list's size after the append, so the first record of a category yields 1.
int DeviceParserPrivate::appendRecord(int group, int type, const QVariant &value)
{
    QList<QVariant> &list = store[group][type];
    list.append(value);
    return list.size();
}

// Returns the cached conversation, or builds one from the message list of that key and caches it.
// Participants and address come from the list's last record; an empty list leaves them empty.
// Yields nullptr when no message list exists for the key.
SmsConversation *DeviceParserPrivate::conversation(const QString &key)
{
    const auto known = conversations.find(key);
    if (known != conversations.end())
        return &known.value();
    const auto it = smsMessages.find(key);
    if (it == smsMessages.end())
        return nullptr;
    SmsConversation found;
    found.messages = &it.value();
    found.key = it.key();
    if (!it->isEmpty()) {
        found.participants = it->lastRecord().participants;
        found.address = it->lastRecord().address;
    }
    return &conversations.insert(it.key(), found).value();
}

// Creates an empty message list when the key has none, then caches a fresh conversation for it,
// replacing any earlier one. Participants and address stay empty.
SmsConversation &DeviceParserPrivate::addConversation(const QString &key)
{
    auto it = smsMessages.find(key);
    if (it == smsMessages.end())
        it = smsMessages.insert(key, SmsMessageList());
    SmsConversation added;
    added.messages = &it.value();
    added.key = it.key();
    return conversations.insert(key, added).value();
}

// Returns the record count over all keys of that scan type, not just this key. Example: key 3
// holds 2 records and key 5 holds 4; appending to key 5 returns 7.
int DeviceParserPrivate::appendSessionRecord(int scanType, int key, const QVariant &value)
{
    RecordLists &lists = sessionStore[scanType];
    lists[key].append(value);
    // Only WhatsApp appends call forgetWaChats here, whereas setSessionRecords and
    // setSessionRecord call it for any scan type.
    if (scanType == WhatsApp)
        forgetWaChats();
    int total = 0;
    for (const QList<QVariant> &list : qAsConst(lists))
        total += list.size();
    return total;
}

DeviceParser *DeviceParser::instance()
{
    static DeviceParser parser;
    return &parser;
}

DeviceParser::DeviceParser()
    : d(new DeviceParserPrivate(this))
{
    // Registration happens when the first instance() call constructs the parser.
    registerMetaTypes();
}

DeviceParser::~DeviceParser()
{
    // The store goes at exit, possibly after a worker's last write: taking
    // the lock orders that write before the store is freed.
    std::unique_lock<std::shared_mutex> lock(d->lock);
}

QList<QVariant> DeviceParser::records(int group, int type) const
{
    ReadLock lock(d->lock);
    return listAt(d->store, group, type);
}

QMap<int, QList<QVariant>> DeviceParser::recordMap(int group) const
{
    ReadLock lock(d->lock);
    return d->store.value(group);
}

QList<QVariant> DeviceParser::sessionRecords(int scanType, int key) const
{
    ReadLock lock(d->lock);
    return listAt(d->sessionStore, scanType, key);
}

QMap<int, QList<QVariant>> DeviceParser::sessionMap(int scanType) const
{
    ReadLock lock(d->lock);
    return d->sessionStore.value(scanType);
}

SmsMessageList DeviceParser::smsMessages(const QString &key) const
{
    ReadLock lock(d->lock);
    return d->smsMessages.value(key);
}

// A missing key or an empty list yields a default SMSInfo.
SMSInfo DeviceParser::lastSmsMessage(const QString &key) const
{
    ReadLock lock(d->lock);
    const auto it = d->smsMessages.constFind(key);
    return it == d->smsMessages.constEnd() || it->isEmpty() ? SMSInfo() : it->last();
}

QList<LineInfo> DeviceParser::lineSessions(int sessionId) const
{
    ReadLock lock(d->lock);
    return d->lineMessages.value(sessionId);
}

LineInfo DeviceParser::lastLineMessage(int sessionId) const
{
    ReadLock lock(d->lock);
    const auto it = d->lineMessages.constFind(sessionId);
    return it == d->lineMessages.constEnd() || it->isEmpty() ? LineInfo() : it->last();
}

bool DeviceParser::findContactByNumber(const QString &number, ContactInfo &out) const
{
    ReadLock lock(d->lock);
    return d->findContactByNumber(number, &out);
}

// An empty number yields an empty string, a number with no matching contact yields the number
// itself, and a match yields the contact's sortName.
QString DeviceParser::contactNameForNumber(const QString &number) const
{
    ReadLock lock(d->lock);
    ContactInfo contact;
    if (number.isEmpty())
        return QString();
    return d->findContactByNumber(number, &contact) ? contact.sortName : number;
}

// An unknown handle, or one stored with an empty name, is shown as the handle itself.
QString DeviceParser::displayName(const QString &handle) const
{
    ReadLock lock(d->lock);
    const auto it = d->handleNames.constFind(handle);
    return it == d->handleNames.constEnd() || it->name.isEmpty() ? handle : it->name;
}

// On a miss it returns false and leaves jid, number and pushName untouched.
bool DeviceParser::findCachedName(const QString &key, QString &jid, QString &number, QString &pushName) const
{
    ReadLock lock(d->lock);
    const auto it = d->cachedNames.constFind(key);
    if (it == d->cachedNames.constEnd())
        return false;
    jid = it->jid;
    number = it->number;
    pushName = it->pushName;
    return true;
}

bool DeviceParser::isScanFinished(int group) const
{
    // Matching setScanFinished, the device group's flag is read without the lock; other groups are
    // read under it.
    if (group == DeviceGroup)
        return d->isFinished(group);
    ReadLock lock(d->lock);
    return d->isFinished(group);
}

QVector<int> DeviceParser::scanCategories(int group) const
{
    ReadLock lock(d->lock);
    return d->scanCategories.value(group);
}

QMap<int, DeviceData::CategoryError> DeviceParser::scanErrors(int group) const
{
    ReadLock lock(d->lock);
    return d->scanErrors.value(group);
}

bool DeviceParser::manifestDamaged() const
{
    // Read without the lock; it holds what noteScanErrors last computed.
    return d->manifestDamaged;
}

QList<QString> DeviceParser::smsMessageKeys() const
{
    ReadLock lock(d->lock);
    return d->smsMessages.keys();
}

QList<int> DeviceParser::lineSessionIds() const
{
    ReadLock lock(d->lock);
    return d->lineMessages.keys();
}

QList<int> DeviceParser::sessionScanTypes() const
{
    ReadLock lock(d->lock);
    return d->sessionStore.keys();
}

void DeviceParser::setScanCategories(int group, const QVector<int> &categories)
{
    WriteLock lock(d->lock);
    d->scanCategories[group] = categories;
}

void DeviceParser::setRecords(int group, int type, const QList<QVariant> &list)
{
    WriteLock lock(d->lock);
    d->store[group][type] = list;
}

// Rows that do not exist are ignored rather than appended, as replaceRow does.
void DeviceParser::setRecord(int group, int type, int row, const QVariant &value)
{
    WriteLock lock(d->lock);
    replaceRow(d->store, group, type, row, value);
}

void DeviceParser::setSessionRecords(int scanType, int key, const QList<QVariant> &list)
{
    WriteLock lock(d->lock);
    d->sessionStore[scanType][key] = list;
    d->forgetWaChats();
}

void DeviceParser::setSessionRecord(int scanType, int key, int row, const QVariant &value)
{
    WriteLock lock(d->lock);
    replaceRow(d->sessionStore, scanType, key, row, value);
    d->forgetWaChats();
}

// Emits dataReceived with the list size after the append, while the write lock is still held.
int DeviceParser::appendRecord(int group, int type, const QVariant &value)
{
    WriteLock lock(d->lock);
    const int size = d->appendRecord(group, type, value);
    emit dataReceived(DeviceData::GroupType(group), type, value, size);
    return size;
}

int DeviceParser::appendSessionRecord(int scanType, int key, const QVariant &value)
{
    WriteLock lock(d->lock);
    return d->appendSessionRecord(scanType, key, value);
}

void DeviceParser::setSmsMessages(const QString &key, const SmsMessageList &messages)
{
    WriteLock lock(d->lock);
    d->smsMessages[key] = messages;
    // Its newest message may have changed.
    d->conversations.remove(key);
}

void DeviceParser::setLineSessions(int sessionId, const QList<LineInfo> &messages)
{
    WriteLock lock(d->lock);
    d->lineMessages[sessionId] = messages;
}

void DeviceParser::setDisplayName(const QString &handle, const QString &name)
{
    WriteLock lock(d->lock);
    // Creates the entry for an unknown handle, so this both adds and renames.
    LineUserEntry &user = d->handleNames[handle];
    user.mid = handle;
    user.name = name;
}

void DeviceParser::setCachedName(const QString &key, const QString &jid, const QString &number,
                                 const QString &pushName)
{
    WriteLock lock(d->lock);
    // Replaces any earlier entry for the key as a whole.
    d->cachedNames[key] = WaPushName {jid, number, pushName};
}

int DeviceParser::takeSessionId()
{
    WriteLock lock(d->lock);
    return d->takeSessionId();
}

void DeviceParser::setScanFinished(int group, bool finished)
{
    // A stop comes from the window: it never waits for a writer, however
    // long that holds the lock.
    if (group == DeviceGroup) {
        d->deviceScanFinished = finished;
        return;
    }
    WriteLock lock(d->lock);
    d->scanFinished[group] = finished;
}

void DeviceParser::resetRecords(int group)
{
    WriteLock lock(d->lock);
    // Every reset, resetRecords and clearAll increments resets.
    ++d->resets;
    d->store[group] = RecordLists();
    d->scanErrors.remove(group);
    d->noteScanErrors();
    // The chat session lists are emptied whatever the group. They are replaced by empty maps
    // rather than removed, so sessionScanTypes still lists them afterwards.
    for (int scanType : DeviceParserPrivate::chatScanTypes())
        d->sessionStore[scanType] = RecordLists();
    d->forgetWaChats();
}

void DeviceParser::reset()
{
    WriteLock lock(d->lock);
    ++d->resets;
    d->scanFinished.clear();
    d->deviceScanFinished = false;
    d->scanCategories.clear();
    d->store.clear();
    d->smsMessages.clear();
    d->conversations.clear();
    d->smsMessagesById.clear();
    d->smsChatRooms.clear();
    d->smsMessagesByRoom.clear();
    d->intTexts.clear();
    d->recordPartsA.clear();
    d->stringPairs.clear();
    d->recordPartsB.clear();
    d->memberInfo.clear();
    d->handleNames.clear();
    d->lineMessages.clear();
    d->cachedNames.clear();
    d->pendingNames.clear();
    d->waPartners.clear();
    d->sessionStore.clear();
    // The starred-session counter restarts, so takeSessionId hands out ids from
    // FirstStarredSessionId again.
    d->nextSessionId = DeviceParserPrivate::FirstStarredSessionId;
    d->forgetWaChats();
}

void DeviceParser::clearAll()
{
    // The scan flags, chosen categories, contact assembly tables, pending
    // group members and the starred-session counter belong to the scan's
    // own life cycle and stay.
    WriteLock lock(d->lock);
    // Unlike reset, this empties scanErrors and recomputes the manifest flag.
    ++d->resets;
    d->sessionStore.clear();
    d->forgetWaChats();
    d->store.clear();
    d->scanErrors.clear();
    d->noteScanErrors();
    d->lineMessages.clear();
    d->handleNames.clear();
    d->smsMessages.clear();
    d->conversations.clear();
    d->smsMessagesById.clear();
    d->smsChatRooms.clear();
    d->smsMessagesByRoom.clear();
    d->cachedNames.clear();
}
