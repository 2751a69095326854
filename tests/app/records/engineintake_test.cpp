// The engine record intake and the end of each category, driven as the scan
// worker drives them: every callback on a worker thread, receivers queued.

#include "deviceparser.h"
#include "deviceparser_p.h"
#include "intakedriver.h"
#include "jpegbuilder.h"
#include "recordbuilders.h"

#include <dbrecords.h>
#include <idbexecutor.h>
#include <settingsentry.h>
#include <vlog.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

using namespace DeviceData;
using namespace intakedriver;

namespace {

STSMS sms(const std::wstring &id, const std::wstring &text, int64_t date, int chat = 0, bool group = false)
{
    STSMS r;
    r.id = id;
    // The canonical id and the uncanonicalized id start out equal; a case overrides
    // uncanonicalizedId when it needs the two to differ. chat defaults to 0 and group to false,
    // which gives a one-to-one message.
    r.uncanonicalizedId = id;
    r.text = text;
    r.date = date;
    r.groupId = chat;
    r.isGroup = group;
    r.service = L"iMessage";
    return r;
}

// Builds one row of the chat-member subtype, which records id as a member of chat.
STSMSmember member(int chat, const std::wstring &id)
{
    STSMSmember m;
    m.chatId = chat;
    m.id = id;
    m.service = L"SMS";
    return m;
}

// Builds a person row with only its row id and first name set, so the other name fields and the
// company stay empty unless a case fills them.
STAddressBook person(int rowId, const std::wstring &first)
{
    STAddressBook p;
    p.rowId = rowId;
    p.first = first;
    return p;
}

// Builds a multi-value property of a person: recordId names the person's row, uid is the
// property's own id (value rows find it through parentId), and kind selects what the value is.
// Each property built here carries the same label, which is why that label appears in the expected
// addresses and dates.
STAddressBookProperty multiValue(int recordId, int uid, int kind, const std::wstring &value)
{
    STAddressBookProperty p;
    p.recordId = recordId;
    p.uid = uid;
    p.property = kind;
    p.label = L"_$!<Mobile>!$_";
    p.value = value;
    return p;
}

QStringList phonesOf(const ContactInfo &c)
{
    // Keeps only the value half of each labelled phone, dropping the labels, so cases can compare
    // plain numbers.
    QStringList out;
    for (const auto &p : c.phones)
        out << p.second;
    return out;
}

// Signals as a queued receiver in this thread sees them.
struct Received
{
    // Category types from dataFinished, in the order the queued signals reach this thread.
    QList<int> finished;
    // Each dataReceived as its category type paired with the announced record, in arrival order.
    QList<QPair<int, QVariant>> data;
};

} // namespace

// Each case feeds records through record() and categoryEnd() inside onWorker, so the parser sees
// them on another thread. It then reads back the stored records and the signals that were queued
// to m_received.
class EngineIntakeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void nullRecordsLogTheirLine_data();
    void nullRecordsLogTheirLine();
    void statusesOtherThanRecordsAndEnds();
    void recordsAfterTheScanEndedAreDropped();
    void oneToOneConversations();
    void messagesOfOneSecondStandByTheirFullDates_data();
    void messagesOfOneSecondStandByTheirFullDates();
    void conversationsStartOverAfterTheResultsAreDiscarded();
    void aConversationSetFromOutsideIsContinued();
    void groupConversationsGetUniqueKeys();
    void groupWithoutRoomOrMembersIsKeyedByItsChat();
    void memberIdsAreMatchedWhole();
    void membersJoinEachSendersListOnce();
    void contactsMatchOnTheWholeRowId();
    void contactsAreAnnouncedOnlyWhenChosen();
    void deletedContactSplitsItsTexts();
    void contactValueFormatting();
    void contactNamesShowAsThePhoneWritesThem();
    void aCardWithoutAPersonsNameTakesItsCompany();
    void contactsInTheOrderOfTheirLanguage_data();
    void contactsInTheOrderOfTheirLanguage();
    void callsTakeTheContactName();
    void noteAttachmentsMatchTheWholeNoteId();
    void messageAttachments_data();
    void messageAttachments();
    void mediaListsAndTheirOrders();
    void documentsMissingOnDiskAreNoDeletedRecords();
    void appFilesWithoutABackupFileAreCountedOnce();
    void calendarsRemindersAndTheirAttachments();
    void anEventOfSeveralAttachmentsIsOneEvent();
    void voiceSafariAndTheirOrders();
    void endWithoutRecordsOrWithAnUnknownBit();

private:
    // Filled only by the two lambdas connected in initTestCase, and replaced with an empty value
    // before each case.
    Received m_received;
    // One directory for the whole run. Files written by one case stay there for the cases that
    // follow.
    QTemporaryDir m_files;
    // Writes bytes to name inside m_files and returns the path. The path is returned even if the
    // file could not be opened, so a failed write only shows up later as a missing or empty file.
    QString file(const QString &name, const QByteArray &bytes);
};

void EngineIntakeTest::initTestCase()
{
    vlogInit();
    QVERIFY(m_files.isValid());
    // Video stills come from the stand-in converter.
    qputenv("QUENROW_FFMPEG", STANDIN_CONVERTER);
    // The parser emits from the worker thread and this object lives in the test thread, so both
    // connections are queued. Cases must let events run, as QTRY_ does, before they read
    // m_received.
    connect(parser(), &DeviceParser::dataFinished, this, [this](GroupType, int type) { m_received.finished << type; });
    connect(parser(), &DeviceParser::dataReceived, this,
            [this](GroupType, int type, const QVariant &data, int) { m_received.data.append({type, data}); });
}

void EngineIntakeTest::init()
{
    // Signals queued by the case before are not this case's.
    QCoreApplication::processEvents();
    // Each case starts with no stored records, a scan that has not ended, and only Contacts and
    // Messages chosen. contactsAreAnnouncedOnlyWhenChosen is the one case that sets another choice
    // of categories.
    parser()->reset();
    parser()->setScanFinished(0, false);
    parser()->setScanCategories(0, {Contacts, Messages});
    m_received = Received();
}

QString EngineIntakeTest::file(const QString &name, const QByteArray &bytes)
{
    const QString path = m_files.filePath(name);
    QFile f(path);
    // A failed open writes nothing, and the path is still handed back.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Each row pairs a category bit and a subtype value with the exact log text the intake is expected
// to write when the record pointer is null. The four file categories share a message that names
// the two bits they are handled under.
void EngineIntakeTest::nullRecordsLogTheirLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("member") << int(DBAPP_SMS) << 2 << "reinterpret_cast<pSTSMSmember>(data) nullptr";
    QTest::newRow("message") << int(DBAPP_SMS) << 1 << "reinterpret_cast<pSTSMS>(data) nullptr";
    QTest::newRow("person") << int(DBAPP_ADDRESSBOOK) << 0 << "reinterpret_cast<pSTAddressBook>(data) nullptr";
    QTest::newRow("property") << int(DBAPP_ADDRESSBOOK) << 1 << "reinterpret_cast<pSTAddressBookProperty>(data) nullptr";
    QTest::newRow("property value") << int(DBAPP_ADDRESSBOOK) << 2
                                    << "reinterpret_cast<pSTAddressBookPropertyValue>(data) nullptr";
    QTest::newRow("image") << int(DBAPP_ADDRESSBOOK) << 3 << "reinterpret_cast<pSTAddressBookImage>(data) nullptr";
    QTest::newRow("deleted person") << int(DBAPP_ADDRESSBOOK) << 4
                                    << "reinterpret_cast<pSTDeletedAddressBook>(data) nullptr";
    QTest::newRow("bookmark") << int(DBAPP_BOOKMARKS) << 0 << "reinterpret_cast<pSTBookMarks>(data) nullptr";
    QTest::newRow("history") << int(DBAPP_SAFARI_HISTORY) << 0 << "reinterpret_cast<pSTSafariHistory>(data) nullptr";
    QTest::newRow("call") << int(DBAPP_CALL_HISTORY) << 0 << "reinterpret_cast<pSTCallHistory>(data) nullptr";
    QTest::newRow("facetime") << int(DBAPP_FACETIME) << 0 << "reinterpret_cast<pSTFaceTime>(data) nullptr";
    QTest::newRow("voicemail") << int(DBAPP_VOICEMAIL) << 0 << "reinterpret_cast<pSTVoiceMail>(data) nullptr";
    QTest::newRow("voice memo") << int(DBAPP_VOICEMEMO) << 0 << "reinterpret_cast<pSTVoicememo>(data) nullptr";
    QTest::newRow("note") << int(DBAPP_NOTES) << 0 << "reinterpret_cast<pSTNotes>(data) nullptr";
    QTest::newRow("note attachment") << int(DBAPP_NOTES) << 1 << "reinterpret_cast<pSTNotesAttachment>(data) nullptr";
    QTest::newRow("event") << int(DBAPP_CALENDAR) << 0 << "reinterpret_cast<pSTCalender>(data) nullptr";
    QTest::newRow("reminder attachment") << int(DBAPP_REMINDERS) << 2
                                         << "reinterpret_cast<pSTReminderAttachment>(data) nullptr";
    QTest::newRow("reminder") << int(DBAPP_REMINDERS) << 0 << "reinterpret_cast<pSTReminder>(data) nullptr";
    QTest::newRow("photo") << int(DBAPP_PHOTOS) << 0 << "[DBAPP_PHOTOS|DBAPP_3RD_IMAGE]reinterpret_cast<pSTFiles>(data) nullptr";
    QTest::newRow("app image") << int(DBAPP_3RD_IMAGE) << 0
                               << "[DBAPP_PHOTOS|DBAPP_3RD_IMAGE]reinterpret_cast<pSTFiles>(data) nullptr";
    QTest::newRow("video") << int(DBAPP_VIDEO) << 0 << "[DBAPP_3RD_VIDEO|DBAPP_VIDEO]reinterpret_cast<pSTFiles>(data) nullptr";
    QTest::newRow("app video") << int(DBAPP_3RD_VIDEO) << 0
                               << "[DBAPP_3RD_VIDEO|DBAPP_VIDEO]reinterpret_cast<pSTFiles>(data) nullptr";
    QTest::newRow("audio") << int(DBAPP_3RD_AUDIO) << 0
                           << "[DBAPP_3RD_AUDIO|DBAPP_3RD_DOCUMENT]reinterpret_cast<pSTFiles>(data) nullptr";
    QTest::newRow("document") << int(DBAPP_3RD_DOCUMENT) << 0
                              << "[DBAPP_3RD_AUDIO|DBAPP_3RD_DOCUMENT]reinterpret_cast<pSTFiles>(data) nullptr";
}

// The case checks both that a null record writes exactly one log line and that it leaves every
// record list of scan 0 empty.
void EngineIntakeTest::nullRecordsLogTheirLine()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, message);
    // The count is taken before the call, so the comparison after it is against the lines this
    // call adds.
    const int before = logLines().size();
    onWorker([&] { record(kind, value, nullptr); });
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), before + 1);
    // The suffix holds the log level, the logging source location and the message. A change to how
    // vlog formats lines breaks every row of this table.
    QVERIFY2(lines.last().endsWith("[4] vlog.h:69 " + message), qPrintable(lines.last()));
    // Checks every category of scan 0, not only the one the row names, so a null record stored
    // under a different category would also fail the case.
    for (const QList<QVariant> &list : parser()->recordMap(0))
        QVERIFY(list.isEmpty());
}

// Progress statuses, including the scan-end kind, as well as status 1 and an error status, must
// neither finish nor announce anything. Only the one bookmark record is announced.
void EngineIntakeTest::statusesOtherThanRecordsAndEnds()
{
    const STBookMarks bookmark;
    onWorker([&] {
        record(DBAPP_BOOKMARKS, 0, &bookmark);
        // DBPROGRESS_SCAN_END arrives here as a progress kind. The case expects it to be treated
        // differently from setScanFinished, because the bookmark is still accepted afterwards.
        for (int kind : {DBPROGRESS_SCAN_BEGIN, DBPROGRESS_SCAN_END, DBPROGRESS_CATEGORY_BEGIN})
            parser()->onEngineCallback(0, DBSTATUS_PROGRESS, kind, DBAPP_BOOKMARKS, nullptr);
        parser()->onEngineCallback(0, 1, 0, 0, nullptr);
        const STCategoryError error;
        // Status 2 carries the error code in the third argument. The test expects that code, 17,
        // to appear in the last log line.
        parser()->onEngineCallback(0, 2, 17, DBAPP_BOOKMARKS, &error);
    });
    QVERIFY(logLines().last().endsWith("[4] vlog.h:69 Scan Backup Error:17"));
    QCOMPARE(parser()->records(0, SafariBookmarks).size(), 1);
    // The bookmark stays unfinished because no categoryEnd followed, and none of the statuses
    // above ends its category.
    QVERIFY(!recordsOf<SafariInfo>(SafariBookmarks).first().finished);
    // The one announcement is the bookmark from record(). m_received.finished must stay empty
    // because nothing here ends a category.
    QTRY_COMPARE(m_received.data.size(), 1);
    QVERIFY(m_received.finished.isEmpty());
}

void EngineIntakeTest::recordsAfterTheScanEndedAreDropped()
{
    const STBookMarks bookmark;
    onWorker([&] {
        // The scan is marked ended from the worker thread itself, before the record arrives, so
        // there is no window in which the record could still be taken.
        parser()->setScanFinished(0, true);
        record(DBAPP_BOOKMARKS, 0, &bookmark);
    });
    QVERIFY(parser()->records(0, SafariBookmarks).isEmpty());
    const QStringList lines = logLines();
    // The dropped record is reported at level 2, a different level from the null-record lines.
    QVERIFY2(lines.last().endsWith("[2] vlog.h:51 Parse End Receives the packet repeatedly"), qPrintable(lines.last()));
}

// Five messages yield three conversations. The two spellings of +15550001 share one handle, a
// message with an empty id falls back to its uncanonicalized id, and a deleted message keeps its
// own conversation.
void EngineIntakeTest::oneToOneConversations()
{
    STSMS first = sms(L"+1 555 0001", L"<b>hi</b>", 1700000000);
    STSMS second = sms(L"+15550001", L"later", 1700000500);
    STSMS older = sms(L"+15550001", L"earlier", 1600000000);
    // An empty id falls back to uncanonicalizedId. The space in "555 0002" is removed, which gives
    // the key 5550002.
    STSMS other = sms(L"", L"no id", 1650000000);
    other.uncanonicalizedId = L"555 0002";
    STSMS gone = sms(L"+15550003", L"deleted", 1500000000);
    gone.isDeleted = true;
    onWorker([&] {
        for (const STSMS *m : {&first, &second, &older, &other, &gone})
            record(DBAPP_SMS, 0, m);
        // Conversations are created during intake rather than at the end of the category, so the
        // count is already three before categoryEnd.
        QCOMPARE(parser()->records(0, Messages).size(), 3); // one per handle
        categoryEnd(DBAPP_SMS);
    });
    const QList<SMSSessionInfo> sessions = recordsOf<SMSSessionInfo>(Messages);
    QStringList keys;
    for (const SMSSessionInfo &s : sessions) {
        keys << s.key;
        QVERIFY(s.finished);
        QCOMPARE(s.avatar, QStringLiteral(":/Images/default_Persion.png"));
    }
    // Deleted first, then the newest.
    QCOMPARE(keys, QStringList({"+15550003", "+15550001", "5550002"}));
    const SMSInfo last = sessions.at(1).lastMessage.value<SMSInfo>();
    QCOMPARE(last.text, QStringLiteral("later"));
    QCOMPARE(sessions.at(1).time, qint64(1700000500));
    // A one-to-one message lists its participant followed by a trailing comma.
    QCOMPARE(last.participants, QStringLiteral("+15550001,"));
    // dayText is the calendar day of 1700000000, read as Unix seconds, which is 2023-11-14.
    QCOMPARE(last.dayText, QStringLiteral("2023-11-14"));
    QCOMPARE(last.mediaKind, quint16(NoAttachmentKind));

    // The messages of one conversation are returned oldest first. "earlier", at 1600000000, comes
    // before the two newer messages even though it arrived third.
    const SmsMessageList messages = parser()->smsMessages("+15550001");
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.at(0).text, QStringLiteral("earlier"));
    // The markup in a message's text is escaped, so the view shows the text literally rather than
    // rendering it.
    QCOMPARE(messages.at(1).text, QStringLiteral("&lt;b&gt;hi&lt;/b&gt;"));
    QCOMPARE(messages.at(1).address, QStringLiteral("+15550001"));
    // The handle of a conversation keyed by the fallback id is that same canonical text.
    QCOMPARE(parser()->smsMessages("5550002").first().handle, QStringLiteral("5550002"));
    QTRY_COMPARE(m_received.finished, QList<int>({Messages}));
    QCOMPARE(m_received.data.size(), 3);
    // The deleted conversation is announced last because it arrived last. Announcements follow
    // arrival order, not the sorted list order.
    QCOMPARE(m_received.data.at(2).second.value<SMSSessionInfo>().key, QStringLiteral("+15550003"));
}

void EngineIntakeTest::messagesOfOneSecondStandByTheirFullDates_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QStringList>("order");
    // The row read first is the later by a third of a second.
    QTest::newRow("nanoseconds since 2001") << qint64(600925938611860992) << qint64(600925938271860992)
                                            << QStringList({"earlier", "later"});
    QTest::newRow("milliseconds") << qint64(1700000000900) << qint64(1700000000100)
                                  << QStringList({"earlier", "later"});
    QTest::newRow("microseconds") << qint64(1700000000900000) << qint64(1700000000100000)
                                  << QStringList({"earlier", "later"});
    // Dates alike to the nanosecond, or in whole seconds only: the rows' order.
    QTest::newRow("equal dates") << qint64(600925938611860992) << qint64(600925938611860992)
                                 << QStringList({"later", "earlier"});
    QTest::newRow("whole seconds") << qint64(1700000000) << qint64(1700000000) << QStringList({"later", "earlier"});
    // These two dates are one nanosecond apart but fall on either side of a whole second. The case
    // checks that the comparison is not made on seconds alone.
    QTest::newRow("seconds apart") << qint64(600925939000000000) << qint64(600925938999999999)
                                   << QStringList({"earlier", "later"});
}

// A phone answered within the second it was asked: the answer stands after
// the question, whatever rows the database gave them.
void EngineIntakeTest::messagesOfOneSecondStandByTheirFullDates()
{
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QStringList, order);
    // The first row read carries the date passed as first. In the rows where dates differ that
    // date is the later one, and this message is sent by the owner.
    STSMS later = sms(L"+15550001", L"later", first);
    later.isFromMe = 1;
    const STSMS earlier = sms(L"+15550001", L"earlier", second);
    onWorker([&] {
        record(DBAPP_SMS, 0, &later);
        record(DBAPP_SMS, 0, &earlier);
        categoryEnd(DBAPP_SMS);
    });
    const SmsMessageList messages = parser()->smsMessages("+15550001");
    QStringList texts;
    for (int i = 0; i < messages.size(); ++i)
        texts << messages.at(i).text;
    // Where the full dates tie, the rows keep their arrival order, so "later" stays ahead of
    // "earlier".
    QCOMPARE(texts, order);
    const SMSSessionInfo session = recordsOf<SMSSessionInfo>(Messages).first();
    // The conversation's last message has to agree with the last entry of the sorted list, not
    // with the row that arrived last.
    QCOMPARE(session.lastMessage.value<SMSInfo>().text, order.last());
}

// The intake finds a conversation by its handle quickly; results dropped
// between two scans must not leave it a conversation that is gone.
void EngineIntakeTest::conversationsStartOverAfterTheResultsAreDiscarded()
{
    const STSMS before = sms(L"+15550001", L"first scan", 1700000000);
    // The space in the id makes the second scan reach the handle only through canonicalization, so
    // a lookup that survived clearAll would show up as a second message in the same list.
    const STSMS after = sms(L"+1 555 0001", L"second scan", 1700000100);
    onWorker([&] {
        record(DBAPP_SMS, 0, &before);
        categoryEnd(DBAPP_SMS);
    });
    // Runs on the test thread between two worker runs. After it, neither stored records nor the
    // handle lookup may carry any part of the first scan.
    parser()->clearAll();
    onWorker([&] {
        record(DBAPP_SMS, 0, &after);
        categoryEnd(DBAPP_SMS);
    });
    const SmsMessageList messages = parser()->smsMessages("+15550001");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, QStringLiteral("second scan"));
    // The participants come from the second scan's own message, with no trace of the first scan.
    QCOMPARE(messages.first().participants, QStringLiteral("+15550001,"));
    QCOMPARE(recordsOf<SMSSessionInfo>(Messages).size(), 1);
}

// The intake keeps what a conversation's next message shares with its
// newest; a list set in between is continued from its own newest message.
void EngineIntakeTest::aConversationSetFromOutsideIsContinued()
{
    const STSMS first = sms(L"+15550001", L"first", 1700000000);
    const STSMS next = sms(L"+15550001", L"next", 1700000200);
    SMSInfo set;
    set.handle = QStringLiteral("+15550001");
    set.address = QStringLiteral("+15550001");
    // These participants differ from anything the first record could produce, so finding them on
    // "next" proves the intake continued from the list that was set rather than from its own
    // memory of "first".
    set.participants = QStringLiteral("+15550001,+15550002,");
    set.text = QStringLiteral("set");
    set.time = 1700000100;
    onWorker([&] { record(DBAPP_SMS, 0, &first); });
    // Replaces the stored list between two intake runs, before "next" arrives.
    parser()->setSmsMessages("+15550001", {set});
    onWorker([&] {
        record(DBAPP_SMS, 0, &next);
        categoryEnd(DBAPP_SMS);
    });
    const SmsMessageList messages = parser()->smsMessages("+15550001");
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last().text, QStringLiteral("next"));
    // The continued message takes its participants from the newest entry of the list that was set.
    QCOMPARE(messages.last().participants, set.participants);
}

void EngineIntakeTest::groupConversationsGetUniqueKeys()
{
    // Chat 1 to one: only member A, who also has a one-to-one chat. Chats 7
    // and 9: the same two members; 9 and 11 share a room's name (two chats
    // of one room, as two services keep it). Chat 12's messages name no room.
    const auto inRoom = [](STSMS r, const wchar_t *room) {
        r.roomName = room;
        return r;
    };
    const STSMS direct = sms(L"A", L"direct", 1000000100);
    // Chat 1 is a group with A as its only member. It must stay apart from the one-to-one
    // conversation with A and is keyed by its room name.
    const STSMS solo = inRoom(sms(L"A", L"in the group of one", 1000000200, 1, true), L"chat100");
    const STSMS g7a = inRoom(sms(L"B", L"seven", 1000000300, 7, true), L"chat700");
    const STSMS g7b = [&] {
        STSMS r = inRoom(sms(L"", L"seven from me", 1000000400, 7, true), L"chat700");
        r.isFromMe = 1;
        return r;
    }();
    const STSMS g9 = inRoom(sms(L"B", L"nine", 1000000500, 9, true), L"chat900");
    const STSMS g11 = inRoom(sms(L"D", L"eleven", 1000000050, 11, true), L"chat900");
    // This group message names no room, and chat 12 gets no member rows, so its key falls back to
    // the sender E.
    const STSMS g12 = sms(L"E", L"twelve", 1000000060, 12, true);
    onWorker([&] {
        for (const STSMS *m : {&direct, &solo, &g7a, &g7b, &g9, &g11, &g12})
            record(DBAPP_SMS, 0, m);
        // Member B appears twice for chat 9 and must count once, which gives "B,C". Chat 42 has a
        // member but no message, and the six expected sessions leave no room for it.
        for (const STSMSmember &m : {member(1, L"A"), member(7, L"B"), member(7, L"C"), member(9, L"B"),
                                     member(9, L"C"), member(9, L"B"), member(42, L"Z")})
            record(DBAPP_SMS, SMS_MEMBER_SUBTYPE, &m);
        categoryEnd(DBAPP_SMS);
    });
    const QList<SMSSessionInfo> sessions = recordsOf<SMSSessionInfo>(Messages);
    // The six sessions are A, chat100, chat700, two for room chat900, and E. Chat 42 produces
    // none.
    QCOMPARE(sessions.size(), 6);
    QSet<QString> keys;
    for (const SMSSessionInfo &s : sessions) {
        keys << s.key;
        // No key may contain the marker that wraps contact labels and chat addresses.
        QVERIFY2(!s.key.contains(QLatin1String("_$!<")), qPrintable(s.key));
        const SmsMessageList messages = parser()->smsMessages(s.key);
        QVERIFY(!messages.isEmpty());
        QCOMPARE(s.lastMessage.value<SMSInfo>().text, messages.last().text);
        QCOMPARE(s.time, messages.last().time);
        // Within every conversation the times must never decrease, and every message must belong
        // to the first message's chat.
        for (int i = 1; i < messages.size(); ++i)
            QVERIFY(messages.at(i - 1).time <= messages.at(i).time);
        for (const SMSInfo &m : messages)
            QCOMPARE(m.chatId, messages.first().chatId);
    }
    // Chats 9 and 11 both name room chat900. The chat with the lower id keeps the plain name and
    // the other gets "#2".
    QCOMPARE(keys, QSet<QString>({"A", "chat100", "chat700", "chat900", "chat900#2", "E"}));
    QCOMPARE(parser()->smsMessages("A").size(), 1);
    QCOMPARE(parser()->smsMessages("A").first().text, QStringLiteral("direct"));
    QCOMPARE(parser()->smsMessages("chat100").first().text, QStringLiteral("in the group of one"));
    const SmsMessageList seven = parser()->smsMessages("chat700");
    QCOMPARE(seven.size(), 2);
    // The owner's message has an empty id, so it has no sender of its own. Its handle is the
    // member list of chat 7.
    QCOMPARE(seven.at(1).handle, QStringLiteral("B,C")); // the owner's message lists the members too
    QVERIFY(seven.at(1).isSms);
    // The chats of one room stay apart, in the order of their ids.
    const SmsMessageList nine = parser()->smsMessages("chat900");
    QCOMPARE(nine.size(), 1);
    QCOMPARE(nine.first().text, QStringLiteral("nine"));
    QCOMPARE(nine.first().participants, QStringLiteral("B,C"));
    // Chat 11's message is older than chat 9's, yet it takes "#2". The suffix follows chat id
    // order, not time.
    QCOMPARE(parser()->smsMessages("chat900#2").first().text, QStringLiteral("eleven"));
    QCOMPARE(parser()->smsMessages("E").first().text, QStringLiteral("twelve"));
    // Conversations newest first.
    QCOMPARE(sessions.first().key, QStringLiteral("chat900"));
    QCOMPARE(sessions.first().avatar, QStringLiteral(":/Images/default_Group.png"));
    QCOMPARE(sessions.first().displayName, QStringLiteral("B,C"));
    QTRY_COMPARE(m_received.finished, QList<int>({Messages}));
}

// A group chat whose messages name no room and whose members are not known
// (the owner's messages alone) is keyed by its chat, "chat<N>", never by
// the contact-label marker; a room of that very name then takes a number.
void EngineIntakeTest::groupWithoutRoomOrMembersIsKeyedByItsChat()
{
    // Chat 5 has only the owner's message and no member rows. The key "chat5" comes from the chat
    // number, which a room name can also produce.
    const STSMS mine = [] {
        STSMS r = sms(L"", L"from me alone", 1000000100, 5, true);
        r.isFromMe = 1;
        return r;
    }();
    const STSMS named = [] {
        STSMS r = sms(L"F", L"in a room named so", 1000000200, 6, true);
        // Chat 6 is named by its room. That name matches chat 5's key, so the room is the one that
        // takes a number.
        r.roomName = L"chat5";
        return r;
    }();
    onWorker([&] {
        record(DBAPP_SMS, 0, &mine);
        record(DBAPP_SMS, 0, &named);
        categoryEnd(DBAPP_SMS);
    });
    QSet<QString> keys;
    for (const SMSSessionInfo &s : recordsOf<SMSSessionInfo>(Messages))
        keys << s.key;
    // The chat-number key keeps the plain form and the room gets "#2", the same suffixing used for
    // two chats of one room.
    QCOMPARE(keys, QSet<QString>({"chat5", "chat5#2"}));
    QCOMPARE(parser()->smsMessages("chat5").first().text, QStringLiteral("from me alone"));
    QCOMPARE(parser()->smsMessages("chat5#2").first().text, QStringLiteral("in a room named so"));
}

void EngineIntakeTest::memberIdsAreMatchedWhole()
{
    // The sender's number contains "40404" as a substring. The member check has to compare whole
    // ids, or the short member would be taken for the sender.
    const STSMS message = sms(L"+14040455512", L"hello", 1000000000, 3, true);
    onWorker([&] {
        record(DBAPP_SMS, 0, &message);
        // "40404" is listed twice and must join once. The member equal to the sender must not be
        // added a second time.
        for (const STSMSmember &m : {member(3, L"40404"), member(3, L"+14040455512"), member(3, L"40404")})
            record(DBAPP_SMS, SMS_MEMBER_SUBTYPE, &m);
        categoryEnd(DBAPP_SMS);
    });
    // The key lists the sender first and then the other members, each once: "+14040455512,40404".
    QCOMPARE(recordsOf<SMSSessionInfo>(Messages).first().key, QStringLiteral("+14040455512,40404"));
}

// Senders alternate within a chat: every message gets its own sender's list,
// and messages of the same sender share one text.
void EngineIntakeTest::membersJoinEachSendersListOnce()
{
    // Four messages in chat 5 come from B, A, B and the owner. Each list starts with its own
    // sender, and the owner's message uses the members' row order.
    const STSMS fromB = sms(L"B", L"one", 1000000100, 5, true);
    const STSMS fromA = sms(L"A", L"two", 1000000200, 5, true);
    const STSMS againB = sms(L"B", L"three", 1000000300, 5, true);
    const STSMS mine = [] {
        STSMS r = sms(L"", L"four", 1000000400, 5, true);
        r.isFromMe = 1;
        return r;
    }();
    onWorker([&] {
        for (const STSMS *m : {&fromB, &fromA, &againB, &mine})
            record(DBAPP_SMS, 0, m);
        for (const STSMSmember &m : {member(5, L"A"), member(5, L"B"), member(5, L"C")})
            record(DBAPP_SMS, SMS_MEMBER_SUBTYPE, &m);
        categoryEnd(DBAPP_SMS);
    });
    // The conversation is keyed by its first message's list. The chat has no room name, so the
    // member lists make the key.
    const SmsMessageList messages = parser()->smsMessages("B,A,C");
    QCOMPARE(messages.size(), 4);
    QStringList handles;
    for (const SMSInfo &m : messages) {
        handles << m.handle;
        QCOMPARE(m.participants, m.handle);
        // The address of a group message is its chat id, 5, wrapped in the same marker that
        // contact labels use.
        QCOMPARE(m.address, QStringLiteral("_$!<5>!$_"));
    }
    // Each sender comes first in its own list, "B,A,C" or "A,B,C", followed by the remaining
    // members in row order. The owner's message has no sender and so takes the member order,
    // "A,B,C".
    QCOMPARE(handles, QStringList({"B,A,C", "A,B,C", "B,A,C", "A,B,C"}));
    // isSharedWith confirms that messages with the same sender hold one shared string, not two
    // equal copies.
    QVERIFY(messages.at(0).handle.isSharedWith(messages.at(2).handle));
    QVERIFY(messages.at(1).handle.isSharedWith(messages.at(3).handle));
}

void EngineIntakeTest::contactsMatchOnTheWholeRowId()
{
    const STAddressBook low = person(3, L"Three");
    // Row id 65539 and row id 3 agree in their low 16 bits. The phones and the image must still
    // reach the right person, which proves that matching compares whole row ids.
    const STAddressBook high = person(65539, L"Big");
    const STAddressBook phoneOnly = person(7, L"");
    // Row 8 has no name and no property. It is still announced, but it is absent from the final
    // list of four.
    const STAddressBook nothing = person(8, L"");
    const STAddressBookProperty lowPhone = multiValue(3, 30, 3, L"+1 555 0003");
    const STAddressBookProperty highPhone = multiValue(65539, 31, 3, L"+15550009");
    const STAddressBookProperty onlyPhone = multiValue(7, 32, 3, L"555 0007");
    STAddressBookImage image;
    image.recordId = 3;
    image.imageFile = L"/out/3.png";
    // An image row whose file is empty leaves the person without a photo path.
    STAddressBookImage emptyImage;
    emptyImage.recordId = 65539;
    STDeletedAddressBook gone;
    gone.first = L"Gone";
    onWorker([&] {
        for (const STAddressBook *p : {&low, &high, &phoneOnly, &nothing})
            record(DBAPP_ADDRESSBOOK, 0, p);
        // Subtype 4 is a deleted person. It carries its own texts and has no row id to match
        // properties against.
        record(DBAPP_ADDRESSBOOK, 4, &gone);
        for (const STAddressBookProperty *p : {&lowPhone, &highPhone, &onlyPhone})
            record(DBAPP_ADDRESSBOOK, 1, p);
        record(DBAPP_ADDRESSBOOK, 3, &image);
        record(DBAPP_ADDRESSBOOK, 3, &emptyImage);
        categoryEnd(DBAPP_ADDRESSBOOK);
    });
    const QList<ContactInfo> contacts = recordsOf<ContactInfo>(Contacts);
    QStringList names;
    for (const ContactInfo &c : contacts) {
        names << c.sortName;
        QVERIFY(c.finished);
    }
    // The deleted card comes first. A card named only by its phone shows that number,
    // canonicalized to 5550007, and sorts before the named cards.
    QCOMPARE(names, QStringList({"Gone", "5550007", "Big", "Three"}));
    QCOMPARE(phonesOf(contacts.at(2)), QStringList({"+15550009"}));
    QCOMPARE(contacts.at(2).photoPath, QString());
    // The displayed rowId is a quint16, so 65539 appears as 3 even though matching used the full
    // value.
    QCOMPARE(contacts.at(2).rowId, quint16(3));
    QCOMPARE(phonesOf(contacts.at(3)), QStringList({"+15550003"}));
    QCOMPARE(contacts.at(3).photoPath, QStringLiteral("/out/3.png"));
    QVERIFY(contacts.at(0).deleted);
    QTRY_COMPARE(m_received.finished, QList<int>({Contacts}));
    // Five announcements, one for each person row including the deleted one and the card with
    // nothing, against four cards kept at the end of the category.
    QCOMPARE(m_received.data.size(), 5);
    // After the end of the category, the storage used to match property rows and texts to their
    // people is empty.
    QVERIFY(parser()->storage()->recordPartsA.isEmpty() && parser()->storage()->intTexts.isEmpty());
}

void EngineIntakeTest::contactsAreAnnouncedOnlyWhenChosen()
{
    // Contacts is left out of the chosen categories here. Contact records are still stored, but no
    // data or finished signal may name them.
    parser()->setScanCategories(0, {Messages, FaceTime});
    const STAddressBook p = person(1, L"Ann");
    const STDeletedAddressBook gone;
    const STBookMarks bookmark;
    onWorker([&] {
        record(DBAPP_ADDRESSBOOK, 0, &p);
        record(DBAPP_ADDRESSBOOK, 4, &gone);
        categoryEnd(DBAPP_ADDRESSBOOK);
        record(DBAPP_BOOKMARKS, 0, &bookmark); // a later signal shows the queue is drained
        categoryEnd(DBAPP_BOOKMARKS);
    });
    // The bookmark signals are queued after any contact signals would have been, so once their
    // finished arrives, a contact signal would already have been seen.
    QTRY_COMPARE(m_received.finished, QList<int>({SafariBookmarks}));
    QCOMPARE(m_received.data.size(), 1);
    QCOMPARE(parser()->records(0, Contacts).size(), 1); // the nameless deleted one is gone
}

void EngineIntakeTest::deletedContactSplitsItsTexts()
{
    STDeletedAddressBook gone;
    gone.last = L"Doe";
    gone.first = L"Jane";
    // Phone and email arrive as single texts. Whitespace separates the values, and leading,
    // trailing or repeated spaces yield no empty entries.
    gone.phone = L"1 2";
    gone.email = L" a@example.com  b@example.com ";
    gone.birthday = L"0";
    onWorker([&] { record(DBAPP_ADDRESSBOOK, 4, &gone); });
    const ContactInfo c = recordsOf<ContactInfo>(Contacts).first();
    QCOMPARE(c.sortName, QStringLiteral("Jane Doe"));
    // sortKey puts the last name before the first, separated by a tab. sortName shows them first
    // then last.
    QCOMPARE(c.sortKey, QStringLiteral("Doe\tJane"));
    QCOMPARE(c.phones, LabelledValues({{QString(), "1"}, {QString(), "2"}}));
    QCOMPARE(c.emails.size(), 2);
    // A deleted card has no row id, so rowId stays 0.
    QCOMPARE(c.rowId, quint16(0));
    QVERIFY(c.deleted);
    // A deleted card carries no date of its own, so its time is the moment of intake, which the
    // test allows to be up to a minute away.
    QVERIFY(qAbs(c.time - QDateTime::currentSecsSinceEpoch()) < 60);
}

void EngineIntakeTest::contactValueFormatting()
{
    const STAddressBook p = person(5, L"Val");
    // Kinds in this order: 5 is a postal address, 46 a social profile, 4 an empty value that must
    // add nothing, 12 a date, and 99 a kind that no asserted field shows.
    const QList<STAddressBookProperty> parts = {multiValue(5, 50, 5, L""), multiValue(5, 51, 46, L""),
                                                multiValue(5, 52, 4, L""), multiValue(5, 53, 12, L"600000000"),
                                                multiValue(5, 54, 99, L"ignored")};
    QList<STAddressBookPropertyValue> values;
    // Value rows reach their property through parentId equal to its uid. Rows 50 form the address,
    // and rows 51 form the profile, whose url is not shown.
    for (const auto &kv : QList<QPair<int, QPair<std::wstring, std::wstring>>>{
             {50, {L"Street", L"Main St 1"}}, {50, {L"city", L"Bern"}}, {50, {L"CountryCode", L"ch"}},
             {51, {L"service", L"Twitter"}}, {51, {L"username", L"val"}}, {51, {L"url", L"x"}}}) {
        STAddressBookPropertyValue v;
        v.parentId = kv.first;
        v.key = kv.second.first;
        v.value = kv.second.second;
        values << v;
    }
    onWorker([&] {
        record(DBAPP_ADDRESSBOOK, 0, &p);
        for (const auto &part : parts)
            record(DBAPP_ADDRESSBOOK, 1, &part);
        for (const auto &v : values)
            record(DBAPP_ADDRESSBOOK, 2, &v);
        categoryEnd(DBAPP_ADDRESSBOOK);
    });
    const ContactInfo c = recordsOf<ContactInfo>(Contacts).first();
    // The line the views show puts the city before the street and joins them with "<br>". The
    // country code is kept apart from that line.
    QCOMPARE(c.addresses, LabelledValues({{"_$!<Mobile>!$_", "Bern<br>Main St 1"}}));
    QCOMPARE(c.countryCode, QStringLiteral("ch"));
    // The parts stay apart beside the lines the views show.
    QCOMPARE(c.postalAddresses.size(), 1);
    const PostalAddress &address = c.postalAddresses.first();
    QCOMPARE(address.street, QStringLiteral("Main St 1"));
    QCOMPARE(address.city, QStringLiteral("Bern"));
    QCOMPARE(address.countryCode, QStringLiteral("ch"));
    QVERIFY(address.zip.isEmpty() && address.state.isEmpty() && address.country.isEmpty()
            && address.subLocality.isEmpty());
    // A profile is labelled by its service and valued by its username. The url row adds nothing.
    QCOMPARE(c.socialProfiles, LabelledValues({{"Twitter", "val"}}));
    QVERIFY(c.emails.isEmpty()); // an empty value adds nothing
    // 600000000 counted in seconds from 2001 lands on 2020-01-06, so kind 12 values use that
    // epoch.
    QCOMPARE(c.dates, LabelledValues({{"_$!<Mobile>!$_", "2020-01-06"}}));
}

// A Latin name reads "First Middle Last"; the list keeps its surname order.
void EngineIntakeTest::contactNamesShowAsThePhoneWritesThem()
{
    STAddressBook josh = person(1, L"Josh");
    josh.last = L"Hickman";
    STAddressBook thom = person(2, L"Thom");
    thom.last = L"De'Fer";
    thom.middle = L"J.";
    STAddressBook chinese = person(3, L"\u5c0f\u660e");
    chinese.last = L"\u738b";
    STAddressBook company;
    company.rowId = 4;
    // This card has no name fields, only a composite fallback, and is expected to be shown by that
    // fallback.
    company.compositeNameFallback = L"Apple Inc.";
    onWorker([&] {
        for (const STAddressBook *p : {&josh, &thom, &chinese, &company})
            record(DBAPP_ADDRESSBOOK, 0, p);
        categoryEnd(DBAPP_ADDRESSBOOK);
    });
    QStringList names;
    for (const ContactInfo &c : recordsOf<ContactInfo>(Contacts))
        names << c.sortName;
    // Thom's last name starts with D and Josh's with H, so Thom comes first. The Chinese name runs
    // last name then first with no space between them.
    QCOMPARE(names, QStringList({"Apple Inc.", "Thom J. De'Fer", "Josh Hickman", "\u738b\u5c0f\u660e"}));
}

// As address books show it: the company names a card that has no person's
// name, before its number; the people keep their order.
void EngineIntakeTest::aCardWithoutAPersonsNameTakesItsCompany()
{
    STAddressBook apple;
    apple.rowId = 1;
    // The double space in the company is collapsed to one in the shown name "Apple Inc.".
    apple.organization = L"Apple  Inc.";
    STAddressBook zed = person(2, L"Zed");
    // Zed has a name of their own, so the company is ignored for both display and order.
    zed.organization = L"Acme";
    STAddressBook ann = person(3, L"Ann");
    ann.last = L"Brown";
    ann.prefix = L"Dr.";
    ann.suffix = L"Jr.";
    STAddressBook numberOnly = person(4, L"");
    STAddressBook blankCompany;
    blankCompany.rowId = 5;
    // A company of only a space counts as no company, so the card falls through to its phone
    // number.
    blankCompany.organization = L" ";
    STDeletedAddressBook gone;
    gone.organization = L"Gone Ltd";
    gone.phone = L"555";
    const STAddressBookProperty applePhone = multiValue(1, 10, 3, L"1-800-MY-APPLE");
    const STAddressBookProperty numberPhone = multiValue(4, 11, 3, L"555 0100");
    const STAddressBookProperty blankPhone = multiValue(5, 12, 3, L"555 0101");
    onWorker([&] {
        for (const STAddressBook *p : {&apple, &zed, &ann, &numberOnly, &blankCompany})
            record(DBAPP_ADDRESSBOOK, 0, p);
        record(DBAPP_ADDRESSBOOK, 4, &gone);
        for (const STAddressBookProperty *p : {&applePhone, &numberPhone, &blankPhone})
            record(DBAPP_ADDRESSBOOK, 1, p);
        categoryEnd(DBAPP_ADDRESSBOOK);
    });
    QStringList names;
    for (const ContactInfo &c : recordsOf<ContactInfo>(Contacts))
        names << c.sortName;
    // The deleted card comes first, then the two named by number, then the named cards in name
    // order. The company card "Apple Inc." comes before "Ann Brown".
    QCOMPARE(names, QStringList({"Gone Ltd", "5550100", "5550101", "Apple Inc.", "Ann Brown", "Zed"}));
    const ContactInfo doctor = recordsOf<ContactInfo>(Contacts).at(4);
    // The prefix and suffix are kept in their own fields and stay out of sortName.
    QCOMPARE(doctor.prefix, QStringLiteral("Dr."));
    QCOMPARE(doctor.suffix, QStringLiteral("Jr."));
}

// People in the order their language reads them: last, first and middle
// name compared one after the other (never run together), each by its
// reading where the address book holds one, in the collation of the
// language chosen in the menu. A card is {first, last, first reading, last
// reading, company}.
void EngineIntakeTest::contactsInTheOrderOfTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<QStringList>>("cards");
    QTest::addColumn<QStringList>("shown");
    // Every card starts alike. The cards are {first, last}, or a company in the fifth place, or a
    // card with no last name at all.
    const QList<QStringList> alike = {{"Amy", "Leeds"}, {"Zoe", "Lee"},  {"Kim", "Lee-Ann"},
                                      {"", "Lee"},      {"Leo", ""},     {"", "", "", "", "Leeward Inc."},
                                      {"Bea", "lee"}};
    // Last names are compared before first names, and as whole fields. "Lee" with no first name
    // comes first, lower- and upper-case "lee" sort together, Leo with no last name is ordered by
    // his first name, and "Leeward Inc." is ordered by its company.
    const QStringList alikeShown = {"Lee", "Bea lee", "Zoe Lee", "Kim Lee-Ann", "Amy Leeds", "Leeward Inc.", "Leo"};
    QTest::newRow("names that begin alike") << "english" << alike << alikeShown;
    // With no language set, the order is the English one.
    QTest::newRow("names that begin alike, no language chosen") << "" << alike << alikeShown;
    // Ä and Ö sort with A and O. "de Vries" sorts before "Dekker" because its space comes before a
    // letter.
    QTest::newRow("accents and case, german")
        << "german"
        << QList<QStringList>{{"Ali", "\u00d6zt\u00fcrk"}, {"Eva", "Ott"}, {"Max", "Oberhuber"}, {"Kai", "Zander"},
                              {"Jan", "de Vries"}, {"Lou", "Dekker"}, {"Uwe", "\u00c4rger"}}
        << QStringList{"Uwe \u00c4rger", "Jan de Vries", "Lou Dekker", "Max Oberhuber", "Eva Ott",
                       "Ali \u00d6zt\u00fcrk", "Kai Zander"};
    // All four share a last name, so the first names decide. Case and accents do not split É from
    // E; "Élodie" precedes "Eric" because l comes before r.
    QTest::newRow("accents and case, french")
        << "french"
        << QList<QStringList>{{"Zo\u00e9", "Martin"}, {"\u00c9lodie", "Martin"}, {"Eric", "Martin"},
                              {"agn\u00e8s", "Martin"}}
        << QStringList{"agn\u00e8s Martin", "\u00c9lodie Martin", "Eric Martin", "Zo\u00e9 Martin"};
    // Ito Hanako, Watanabe Ken (read in katakana), Suzuki Kazuko and Suzuki
    // Ai: in the characters' own order Watanabe would come second and Ai
    // last.
    const QList<QStringList> read = {
        {"\u82b1\u5b50", "\u4f0a\u85e4", "\u306f\u306a\u3053", "\u3044\u3068\u3046"},
        {"\u5065", "\u6e21\u8fba", "\u30b1\u30f3", "\u30ef\u30bf\u30ca\u30d9"},
        {"\u548c\u5b50", "\u9234\u6728", "\u304b\u305a\u3053", "\u3059\u305a\u304d"},
        {"\u611b", "\u9234\u6728", "\u3042\u3044", "\u3059\u305a\u304d"}};
    const QStringList readShown = {"\u4f0a\u85e4\u82b1\u5b50", "\u9234\u6728\u611b", "\u9234\u6728\u548c\u5b50",
                                   "\u6e21\u8fba\u5065"};
    QTest::newRow("japanese with readings") << "japanese" << read << readShown;
    // Readings decide the order even when the menu language is English.
    QTest::newRow("japanese with readings, english menu") << "english" << read << readShown;
    // Without readings: the read ones first, then Takahashi before Tanaka
    // as Japanese orders its characters (English orders them by code).
    const QList<QStringList> unread = {{"\u5b9f", "\u7530\u4e2d"}, {"\u8aa0", "\u9ad8\u6a4b"}, read.first()};
    QTest::newRow("kanji without readings, japanese")
        << "japanese" << unread
        << QStringList{"\u4f0a\u85e4\u82b1\u5b50", "\u9ad8\u6a4b\u8aa0", "\u7530\u4e2d\u5b9f"};
    // Under English, kanji without readings fall back to code order, which swaps the two unread
    // names compared with the Japanese row.
    QTest::newRow("kanji without readings, english")
        << "english" << unread
        << QStringList{"\u4f0a\u85e4\u82b1\u5b50", "\u7530\u4e2d\u5b9f", "\u9ad8\u6a4b\u8aa0"};
    // Wang Xiaoming, Li Lei, Zhang Wei: by their pinyin in Chinese.
    QTest::newRow("hanzi, chinese")
        << "chinesesimplified"
        << QList<QStringList>{{"\u5c0f\u660e", "\u738b"}, {"\u96f7", "\u674e"}, {"\u4f1f", "\u5f20"}}
        << QStringList{"\u674e\u96f7", "\u738b\u5c0f\u660e", "\u5f20\u4f1f"};
    // Under Russian, Cyrillic names come before Latin ones.
    QTest::newRow("cyrillic first, russian")
        << "russian" << QList<QStringList>{{"Zoe", "Lee"}, {"\u042e\u043b\u0438\u044f", "\u0411\u0435\u043b\u043e\u0432\u0430"}}
        << QStringList{"\u042e\u043b\u0438\u044f \u0411\u0435\u043b\u043e\u0432\u0430", "Zoe Lee"};
}

void EngineIntakeTest::contactsInTheOrderOfTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<QStringList>, cards);
    QFETCH(QStringList, shown);
    // The chosen language is stored in QSettings, which outlasts this case. The guard removes it
    // whatever the outcome of the case.
    const auto restore = qScopeGuard([] { QSettings().remove(SettingsKey::Language); });
    if (language.isEmpty())
        QSettings().remove(SettingsKey::Language);
    else
        QSettings().setValue(SettingsKey::Language, language);
    QList<STAddressBook> people;
    for (const QStringList &card : cards) {
        // Each card is given a row id from 1 up in list order. card.value returns an empty string
        // for any field a short card leaves out.
        STAddressBook p = person(people.size() + 1, card.value(0).toStdWString());
        p.last = card.value(1).toStdWString();
        p.firstPhonetic = card.value(2).toStdWString();
        p.lastPhonetic = card.value(3).toStdWString();
        p.organization = card.value(4).toStdWString();
        people << p;
    }
    onWorker([&] {
        for (const STAddressBook &p : people)
            record(DBAPP_ADDRESSBOOK, 0, &p);
        categoryEnd(DBAPP_ADDRESSBOOK);
    });
    QStringList names;
    for (const ContactInfo &c : recordsOf<ContactInfo>(Contacts))
        names << c.sortName;
    QCOMPARE(names, shown);
}

void EngineIntakeTest::callsTakeTheContactName()
{
    const STAddressBook p = person(1, L"Ann");
    const STAddressBookProperty phone = multiValue(1, 10, 3, L"+15550100");
    STCallHistory byValue;
    // The address does not match any contact, so the contact name has to come from the value. The
    // value has spaces that must be removed to equal Ann's "+15550100".
    byValue.address = L"unknown";
    byValue.value = L"+1 555 0100";
    // 3725.9 s is 1 h, 2 min and 5 s. The fraction is dropped, giving 01:02:05.
    byValue.duration = 3725.9;
    // A call date in seconds since 2001. Adding appleEpoch gives 1678307200, which shows as
    // 2023-03-08 20:26:40.
    byValue.date = 700000000;
    STCallHistory nobody;
    nobody.value = L"+15559999";
    // An empty FaceTime record arriving before CallHistory ends must not be stored, as the last
    // check of this case shows.
    const STFaceTime empty;
    onWorker([&] {
        record(DBAPP_ADDRESSBOOK, 0, &p);
        record(DBAPP_ADDRESSBOOK, 1, &phone);
        // Contacts are ended before the calls arrive, so the phone-to-name lookup is complete when
        // the calls are taken.
        categoryEnd(DBAPP_ADDRESSBOOK);
        record(DBAPP_CALL_HISTORY, 0, &nobody);
        record(DBAPP_CALL_HISTORY, 0, &byValue);
        record(DBAPP_FACETIME, 0, &empty);
        categoryEnd(DBAPP_CALL_HISTORY);
    });
    const QList<CHFTInfo> calls = recordsOf<CHFTInfo>(CallHistory);
    QCOMPARE(calls.size(), 2);
    // Newest first: byValue at 700000000 is ahead of nobody, whose date is 0.
    QCOMPARE(calls.at(0).displayName, QStringLiteral("Ann")); // newest first
    QCOMPARE(calls.at(0).durationText, QStringLiteral("01:02:05"));
    QCOMPARE(calls.at(0).dateText, QStringLiteral("2023-03-08 20:26:40"));
    QCOMPARE(calls.at(1).displayName, QStringLiteral("+15559999"));
    QCOMPARE(calls.at(1).durationText, QStringLiteral("00:00:00"));
    // A date of 0 shows as empty text rather than the epoch.
    QCOMPARE(calls.at(1).dateText, QString());
    QVERIFY(parser()->records(0, FaceTime).isEmpty());
}

void EngineIntakeTest::noteAttachmentsMatchTheWholeNoteId()
{
    STNotes low;
    low.pk = 3;
    low.title = L"low";
    low.creationDate = 100;
    STNotes high = low;
    high.pk = 65539;
    high.title = L"high";
    high.creationDate = 200;
    STNotes trashed = low;
    trashed.pk = 4;
    // A note in the special folder is listed as deleted, and deleted notes sort first.
    trashed.inSpecialFolder = 1;
    STNotesAttachment attachment;
    attachment.noteId = 65539;
    attachment.file = file("sketch.png", "png").toStdWString();
    STNotesAttachment orphan;
    orphan.noteId = 77;
    orphan.file = L"/nowhere/scan.pdf";
    // This attachment has neither a note id nor a file. It yields no media entry, which leaves
    // two.
    STNotesAttachment empty;
    onWorker([&] {
        for (const STNotes *n : {&low, &high, &trashed})
            record(DBAPP_NOTES, 0, n);
        for (const STNotesAttachment *a : {&attachment, &orphan, &empty})
            record(DBAPP_NOTES, 1, a);
        categoryEnd(DBAPP_NOTES);
    });
    const QList<NotesInfo> notes = recordsOf<NotesInfo>(Notes);
    QCOMPARE(notes.size(), 3);
    QVERIFY(notes.at(0).deleted);
    QCOMPARE(notes.at(1).title, QStringLiteral("high"));
    // Note 65539 shows as noteId 3 because noteId is a quint16. The attachment still reached it by
    // the whole id.
    QCOMPARE(notes.at(1).noteId, quint16(3));
    QCOMPARE(notes.at(1).attachments.size(), 1);
    QCOMPARE(notes.at(1).attachments.first().path, QString::fromStdWString(attachment.file));
    // The note with pk 3 must not receive the attachment meant for 65539, even though their low 16
    // bits agree.
    QVERIFY(notes.at(2).attachments.isEmpty());
    const QList<MediaInfo> media = recordsOf<MediaInfo>(NotesAttachment);
    QCOMPARE(media.size(), 2);
    // The orphan's file does not exist, so it is listed as a deleted attachment and sorts ahead of
    // the existing one.
    QCOMPARE(media.at(0).name, QStringLiteral("scan.pdf")); // missing: deleted, first
    QVERIFY(media.at(0).deleted && media.at(0).isAttachment);
    QCOMPARE(media.at(0).preview, QStringLiteral(":/Images/media/pdf.png"));
    // An image attachment is its own preview. The pdf uses a fixed icon.
    QCOMPARE(media.at(1).preview, media.at(1).path);
    QCOMPARE(media.at(1).mediaKind, quint16(ImageKind));
}

void EngineIntakeTest::messageAttachments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("preview"); // "self", "cache" or the icon

    // A real PNG gives the HEIC row bytes that can be decoded. The other rows need only some bytes
    // in the file.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The preview column holds "self" for the file's own path, "cache" for a file the intake
    // writes to the cache folder, or the path of a fixed icon.
    QTest::newRow("png named heic") << "x.HEIC" << png << int(ImageKind) << "cache";
    QTest::newRow("jpeg") << "IMG_1.JPG" << QByteArray("jpeg") << int(ImageKind) << "self";
    QTest::newRow("video") << "clip.MOV" << QByteArray("0") << int(VideoKind) << "cache";
    QTest::newRow("pdf") << "menu.pdf" << QByteArray("%PDF") << int(PdfKind) << ":/Images/media/pdf.png";
    QTest::newRow("audio") << "Audio Message.caf" << QByteArray("caf") << int(AudioKind) << ":/Images/media/mp3.png";
    QTest::newRow("unknown") << "data.bin" << QByteArray("?") << int(OtherKind) << ":/Images/media/other.png";
}

void EngineIntakeTest::messageAttachments()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, preview);
    const QString path = file(name, bytes);
    const QString cache = RecordBuilders::cacheMediaFolder();
    // The cache outlives a run: what a case checks for is made by the case.
    QFile::remove(cache + "/" + QFileInfo(path).baseName() + ".jpg");
    QFile::remove(cache + "/" + QFileInfo(path).baseName());
    STSMS m = sms(L"+15550001", L"caption", 1000000000);
    m.attachmentFile = path.toStdWString();
    onWorker([&] {
        // Subtype 1 is a message with an attachment. The test expects the file name, not
        // "caption", to become the message text.
        record(DBAPP_SMS, 1, &m);
        categoryEnd(DBAPP_SMS);
    });
    const SMSInfo message = parser()->smsMessages("+15550001").first();
    QCOMPARE(message.text, name);
    QCOMPARE(int(message.mediaKind), kind);
    QVERIFY(message.attachmentExists);
    const QList<MediaInfo> media = recordsOf<MediaInfo>(MessagesAttachment);
    QCOMPARE(media.size(), 1);
    QCOMPARE(media.first().path, path);
    QCOMPARE(media.first().name, name);
    QVERIFY(media.first().finished && !media.first().deleted);
    // The media entry and the message must point at the same preview.
    QCOMPARE(media.first().preview, message.attachmentPreview);
    if (preview == "self") {
        QCOMPARE(message.attachmentPreview, path);
    } else if (preview == "cache") {
        const QString base = QFileInfo(path).baseName();
        if (kind == VideoKind) {
            QCOMPARE(message.attachmentPreview, cache + "/" + base + ".jpg");
            // The whole still, however long the converter takes on a loaded
            // machine; never one read as it is written.
            const auto still = [&message] {
                QFile file(message.attachmentPreview);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            };
            // The converter may write the still some time after intake. The read is retried for up
            // to 30 s until the whole expected content is there, so a still caught half written
            // never passes.
            QTRY_COMPARE_WITH_TIMEOUT(still(), ("picture of " + path + "\n").toUtf8(), 30000);
        } else {
            QCOMPARE(message.attachmentPreview, cache + "/" + base);
            QImage converted(message.attachmentPreview, "PNG");
            // A decodable image under another suffix is converted into the cache. The test expects
            // 200 by 200 from a 40 by 20 source, so the size is that of the preview, not of the
            // source.
            QCOMPARE(converted.size(), QSize(200, 200));
        }
    } else {
        QCOMPARE(message.attachmentPreview, preview);
    }
}

void EngineIntakeTest::mediaListsAndTheirOrders()
{
    JpegBuilder exif;
    // An EXIF date inside the first picture's bytes has to outrank both the row's date and the
    // file time.
    exif.add(JpegBuilder::Ifd0, 0x0132, 2, 20, exif.ascii("2021:06:01 10:20:30"));
    const QString withExif = file("IMG_1.HEIC", exif.jpeg());
    const QString plain = file("IMG_2.JPG", "not a jpeg");
    {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The second photo is not a decodable JPEG and its row has no date, so its time can only
        // come from this modification time, 1500000000.
        QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(1500000000), QFileDevice::FileModificationTime));
    }
    STFiles heicA;
    heicA.filePath = withExif.toStdWString();
    STFiles heicB;
    heicB.name = L"b.heic";
    heicB.date = 1200000000;
    STFiles heicC;
    heicC.name = L"c.HEIF";
    heicC.date = 1100000000;
    STFiles jpegOld;
    jpegOld.filePath = plain.toStdWString();
    jpegOld.name = L"old.jpg";
    STFiles jpegNew;
    jpegNew.name = L"new.jpg";
    jpegNew.date = 1600000000;
    STFiles videoA;
    videoA.filePath = file("IMG_9.MOV", "0").toStdWString();
    // Removing the cached still makes the QTRY_VERIFY below wait for a still made by this run.
    QFile::remove(RecordBuilders::cacheMediaFolder() + "/IMG_9.jpg");
    STFiles videoB;
    videoB.name = L"second.mp4";
    videoB.filePath = L"/nowhere/second.mp4";
    videoB.extraPath = videoA.filePath; // an existing preview is kept
    onWorker([&] {
        for (const STFiles *f : {&heicA, &jpegOld, &heicB, &jpegNew, &heicC})
            record(DBAPP_PHOTOS, 0, f);
        record(DBAPP_3RD_VIDEO, 0, &videoA);
        record(DBAPP_3RD_VIDEO, 0, &videoB);
        // Photos and AppVideos end in that order, and the finished signals must arrive in the same
        // order.
        categoryEnd(DBAPP_PHOTOS);
        categoryEnd(DBAPP_3RD_VIDEO);
    });
    const QList<MediaInfo> photos = recordsOf<MediaInfo>(Photos);
    QStringList names;
    for (const MediaInfo &m : photos)
        names << m.name;
    // Others newest first, then HEIF pictures oldest first. A HEIF file
    // without a name is named ".jpg" and sorts as one.
    QCOMPARE(names, QStringList({"IMG_1.jpg", "new.jpg", "old.jpg", "c.HEIF", "b.heic"}));
    QCOMPARE(photos.at(0).time, QDateTime(QDate(2021, 6, 1), QTime(10, 20, 30)).toSecsSinceEpoch());
    QCOMPARE(photos.at(0).suffix, QStringLiteral("jpg"));
    QCOMPARE(photos.at(2).time, qint64(1500000000));
    QCOMPARE(photos.at(0).mediaKind, quint16(ImageKind));

    const QList<MediaInfo> videos = recordsOf<MediaInfo>(AppVideos);
    QCOMPARE(videos.size(), 2);
    // Videos keep arrival order. The suffix of a name taken from the path is lower-cased.
    QCOMPARE(videos.at(0).name, QStringLiteral("IMG_9.mov")); // arrival order
    QCOMPARE(videos.at(0).preview, RecordBuilders::cacheMediaFolder() + "/IMG_9.jpg");
    QTRY_VERIFY(QFile::exists(videos.at(0).preview));
    // videoB's own file is missing, so the preview it already had is kept.
    QCOMPARE(videos.at(1).preview, QString::fromStdWString(videoA.filePath));
    QVERIFY(videos.at(1).finished && videos.at(1).mediaKind == VideoKind);
    QTRY_COMPARE(m_received.finished, QList<int>({Photos, AppVideos}));
}

void EngineIntakeTest::documentsMissingOnDiskAreNoDeletedRecords()
{
    STFiles small;
    small.name = L"small.txt";
    small.filePath = file("small.txt", "12").toStdWString();
    STFiles large;
    large.name = L"large.pdf";
    large.filePath = file("large.pdf", QByteArray(3000, 'x')).toStdWString();
    large.date = 1600000000;
    STFiles missing;
    missing.name = L"gone.docx";
    missing.filePath = L"/nowhere/gone.docx";
    onWorker([&] {
        for (const STFiles *f : {&small, &missing, &large})
            record(DBAPP_3RD_DOCUMENT, 0, f);
    });
    // Documents are announced during intake, before categoryEnd, one per record.
    QTRY_COMPARE(m_received.data.size(), 3);
    // The announced record is the one stored.
    QCOMPARE(m_received.data.at(1).second.value<DocumentInfo>().name, QStringLiteral("gone.docx"));
    onWorker([] { categoryEnd(DBAPP_3RD_DOCUMENT); });
    // The category end is run on the worker before the final list is read.
    const QList<DocumentInfo> documents = recordsOf<DocumentInfo>(AppDocuments);
    QCOMPARE(documents.size(), 3);
    // Larger first; a file the backup lacks is no deleted record, of no size.
    QCOMPARE(documents.at(0).name, QStringLiteral("large.pdf"));
    QCOMPARE(documents.at(0).sizeText, QStringLiteral("2.9KB"));
    QCOMPARE(documents.at(0).dateText, QStringLiteral("2020-09-13 12:26:40"));
    QCOMPARE(documents.at(0).suffix, QStringLiteral("pdf"));
    QCOMPARE(documents.at(1).size, qint64(2));
    QVERIFY(documents.at(1).finished);
    QCOMPARE(documents.at(2).name, QStringLiteral("gone.docx"));
    // A file absent from the backup gets size 0 and sorts last. It stays a normal record, not a
    // deleted one.
    QCOMPARE(documents.at(2).size, qint64(0));
    for (const DocumentInfo &document : documents)
        QVERIFY2(!document.deleted, qPrintable(document.name));
}

namespace {
// A namespace-scope list, because keepWarning is installed as a plain function pointer and cannot
// capture a case's state.
QStringList s_warnings;
// Keeps only warnings and drops other message types.
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        s_warnings << text;
}
} // namespace

// Manifest rows whose file id is not 40 hex digits reach the intake without a
// path: no file is opened for them, and each category logs them once.
void EngineIntakeTest::appFilesWithoutABackupFileAreCountedOnce()
{
    STFiles picture;
    picture.name = L"beach.jpg";
    STFiles video;
    video.name = L"clip.mov";
    STFiles document;
    document.name = L"todo.txt";
    STFiles dated;
    dated.name = L"dated.pdf";
    dated.date = 1600000000;
    STFiles present;
    present.name = L"kept.txt";
    present.filePath = file("kept.txt", "kept").toStdWString();
    const int before = logLines().size();
    s_warnings.clear();
    // The previous handler is saved so it can be put back once the worker is done. Warnings from
    // the worker thread are collected too, since the handler is process-wide.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    onWorker([&] {
        // A category-begin per bit starts the count that categoryEnd reports for that category.
        for (int bit : {DBAPP_3RD_IMAGE, DBAPP_3RD_VIDEO, DBAPP_3RD_DOCUMENT})
            parser()->onEngineCallback(0, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_BEGIN, bit, nullptr);
        record(DBAPP_3RD_IMAGE, 0, &picture);
        // The same picture is recorded three times. The category logs one line for all three, and
        // every record is still kept.
        record(DBAPP_3RD_IMAGE, 0, &picture);
        record(DBAPP_3RD_IMAGE, 0, &picture);
        record(DBAPP_3RD_VIDEO, 0, &video);
        // present has a path and is not counted, so the documents' line reports 2: document and
        // dated.
        for (const STFiles *f : {&document, &present, &dated})
            record(DBAPP_3RD_DOCUMENT, 0, f);
        categoryEnd(DBAPP_3RD_IMAGE);
        categoryEnd(DBAPP_3RD_VIDEO);
        categoryEnd(DBAPP_3RD_DOCUMENT);
    });
    qInstallMessageHandler(previous);
    QCOMPARE(s_warnings, QStringList());

    const QStringList lines = logLines().mid(before);
    const QStringList counted = lines.filter("file id that is not 40 hex digits");
    // One line per category that had files without a path: 3 pictures, 1 video and 2 documents, in
    // the order the categories ended.
    QCOMPARE(counted.size(), 3);
    QVERIFY2(counted.at(0).endsWith("Manifest: 3 files of category 16384 have a file id that is not 40 hex digits; "
                                    "they were listed without their file"),
             qPrintable(counted.at(0)));
    QVERIFY(counted.at(1).contains("Manifest: 1 files of category 32768 "));
    QVERIFY(counted.at(2).contains("Manifest: 2 files of category 131072 "));

    // Still listed, without a file: nothing to copy, nothing pretended.
    const QList<MediaInfo> pictures = recordsOf<MediaInfo>(AppPhotos);
    QCOMPARE(pictures.size(), 3);
    QVERIFY(pictures.at(0).path.isEmpty());
    // A picture without a file has no file to date it, so its time stays 0.
    QCOMPARE(pictures.at(0).time, qint64(0));
    const QList<MediaInfo> videos = recordsOf<MediaInfo>(AppVideos);
    QCOMPARE(videos.size(), 1);
    QVERIFY(videos.at(0).preview.isEmpty());
    const QList<DocumentInfo> documents = recordsOf<DocumentInfo>(AppDocuments);
    QCOMPARE(documents.size(), 3);
    for (const DocumentInfo &info : documents)
        QVERIFY(!info.deleted);

    // A new category starts its count afresh.
    onWorker([&] {
        // The documents' count starts again with this begin. Only present, which has a path,
        // follows, so no fourth line may appear.
        parser()->onEngineCallback(0, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_BEGIN, DBAPP_3RD_DOCUMENT, nullptr);
        record(DBAPP_3RD_DOCUMENT, 0, &present);
        categoryEnd(DBAPP_3RD_DOCUMENT);
    });
    QCOMPARE(logLines().mid(before).filter("file id that is not 40 hex digits").size(), 3);
}

void EngineIntakeTest::calendarsRemindersAndTheirAttachments()
{
    STCalender event;
    event.summary = L"Dentist";
    // Fractional start and end dates are truncated, so the event's start shows as 700000000.
    event.startDate = 700000000.9;
    event.endDate = 700003600.2;
    event.attachmentName = L"plan.pdf";
    event.attachmentPath = file("0123abcd", "%PDF").toStdWString(); // a copy named by file id
    STCalender plain;
    plain.summary = L"Later";
    plain.startDate = 800000000;
    // This attachment has a name but no path. It is still listed as an attachment of the event.
    plain.attachmentName = L"slides.key"; // one the backup lacks
    STReminder first;
    first.id = L"store-1";
    first.title = L"Buy milk";
    first.dueDate = 700000000;
    first.creationDate = 690000000;
    // 65536 + 5 shows as priority 5 because the field is a quint16 and keeps only the low 16 bits.
    first.priority = 65536 + 5;
    STReminder gone = first;
    gone.id = L"store-2";
    gone.isDeleted = true;
    gone.dueDate = 100;
    STReminderAttachment attachment;
    attachment.reminderId = L"store-1";
    attachment.fileName = L"list.jpg";
    attachment.filePath = file("list.jpg", "jpeg").toStdWString();
    STReminderAttachment nobody = attachment;
    // No reminder has id store-9, yet this attachment still counts toward the two entries of the
    // attachment list.
    nobody.reminderId = L"store-9";
    nobody.filePath = file("list-9.jpg", "jpeg 9").toStdWString();
    onWorker([&] {
        record(DBAPP_CALENDAR, 0, &event);
        record(DBAPP_CALENDAR, 0, &plain);
        categoryEnd(DBAPP_CALENDAR);
        record(DBAPP_REMINDERS, 0, &first);
        record(DBAPP_REMINDERS, 0, &gone);
        record(DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &attachment);
        record(DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &nobody);
        categoryEnd(DBAPP_REMINDERS);
    });
    const QList<CalenderReminderInfo> events = recordsOf<CalenderReminderInfo>(Calendars);
    QCOMPARE(events.size(), 2);
    // Events sort by start, largest first: 800000000 before 700000000.
    QCOMPARE(events.at(0).title, QStringLiteral("Later")); // larger start first
    QCOMPARE(events.at(1).start, qint64(700000000));
    QCOMPARE(events.at(1).startText, QStringLiteral("2023-03-08 20:26:40"));
    QCOMPARE(events.at(1).attachments.size(), 1);
    // Each file is dated by its event, not by when the backup wrote it.
    const qint64 appleEpoch = 978307200;
    // An event's attachment is dated by the event start plus appleEpoch, converting seconds since
    // 2001 to Unix seconds.
    QCOMPARE(events.at(1).attachments.first().time, 700000000 + appleEpoch);
    QCOMPARE(events.at(0).attachments.first().time, 800000000 + appleEpoch);
    const QList<MediaInfo> eventFiles = recordsOf<MediaInfo>(CalendarsAttachment);
    QCOMPARE(eventFiles.size(), 2);
    // The order of the attachment list is not asserted, so the case picks plan.pdf by its name.
    const MediaInfo plan = eventFiles.at(eventFiles.at(0).name == "plan.pdf" ? 0 : 1);
    QCOMPARE(plan.suffix, QStringLiteral("pdf"));
    QCOMPARE(plan.mediaKind, quint16(PdfKind));
    QCOMPARE(plan.time, 700000000 + appleEpoch);
    QVERIFY(plan.isAttachment && !plan.deleted);

    const QList<CalenderReminderInfo> reminders = recordsOf<CalenderReminderInfo>(Reminders);
    QCOMPARE(reminders.size(), 2);
    // The deleted reminder comes first.
    QCOMPARE(reminders.at(0).id, QStringLiteral("store-2"));
    QCOMPARE(reminders.at(1).attachments.size(), 1);
    QCOMPARE(reminders.at(1).attachments.first().name, QStringLiteral("list.jpg"));
    // A reminder's attachment is dated by the reminder's creation date, not its due date.
    QCOMPARE(reminders.at(1).attachments.first().time, 690000000 + appleEpoch);
    QCOMPARE(reminders.at(1).priority, quint16(5));
    QVERIFY(reminders.at(1).finished);
    QCOMPARE(parser()->records(0, RemindersAttachment).size(), 2);
    QTRY_COMPARE(m_received.finished, QList<int>({Calendars, Reminders}));
}

// The rows of an event with two attachments make one event holding both,
// counted and announced once; a file two events share is one entry of the
// attachment list; files of one name that nothing tells apart are each
// kept, marked, by every record that names them, and listed once each.
void EngineIntakeTest::anEventOfSeveralAttachmentsIsOneEvent()
{
    const std::wstring agenda = file("agenda-file", "%PDF agenda").toStdWString();
    const std::wstring photo = file("photo-file", "jpeg").toStdWString();
    const std::wstring notesA = file("notes-a", "notes of standup 1").toStdWString();
    const std::wstring notesB = file("notes-b", "notes of standup 2").toStdWString();
    // Rows that share an eventId belong to one event. Each row gets a start of 700000000 plus the
    // id, so the events differ in start.
    const auto row = [](int64_t id, const wchar_t *summary, const wchar_t *name, const std::wstring &path) {
        STCalender event;
        event.eventId = id;
        event.summary = summary;
        event.startDate = 700000000 + double(id);
        event.attachmentName = name;
        event.attachmentPath = path;
        return event;
    };
    const STCalender trip1 = row(1, L"Trip", L"agenda.pdf", agenda);
    const STCalender trip2 = row(1, L"Trip", L"photo.jpg", photo);
    const STCalender review = row(2, L"Review", L"agenda.pdf", agenda);
    // An empty attachmentPath with two candidates describes a file of one name that more than one
    // backup file could be. Both candidates are kept and marked.
    STCalender standup1 = row(3, L"Standup 1", L"notes.txt", std::wstring());
    standup1.attachmentCandidates = {notesA, notesB};
    STCalender standup2 = standup1;
    standup2.eventId = 4;
    standup2.summary = L"Standup 2";
    STReminder memo;
    memo.id = L"store-1";
    memo.title = L"Memo";
    STReminderAttachment memoFile;
    memoFile.reminderId = L"store-1";
    memoFile.fileName = L"memo.txt";
    memoFile.candidates = {notesA, notesB};
    onWorker([&] {
        for (const STCalender *event : std::initializer_list<const STCalender *> {&trip1, &trip2, &review, &standup1, &standup2})
            record(DBAPP_CALENDAR, 0, event);
        categoryEnd(DBAPP_CALENDAR);
        record(DBAPP_REMINDERS, 0, &memo);
        record(DBAPP_REMINDERS, REMINDER_ATTACHMENT_SUBTYPE, &memoFile);
        categoryEnd(DBAPP_REMINDERS);
    });
    QMap<QString, CalenderReminderInfo> events;
    for (const CalenderReminderInfo &event : recordsOf<CalenderReminderInfo>(Calendars))
        events.insert(event.title, event);
    QCOMPARE(events.keys(), (QStringList {"Review", "Standup 1", "Standup 2", "Trip"}));
    QTRY_COMPARE(m_received.finished, QList<int>({Calendars, Reminders}));
    int announced = 0;
    for (const auto &data : m_received.data)
        announced += data.first == Calendars ? 1 : 0;
    // Five calendar rows give four announcements. The two Trip rows are merged into one event
    // before it is announced.
    QCOMPARE(announced, 4);

    const auto namesAndPaths = [](const QList<MediaInfo> &files) {
        QStringList out;
        for (const MediaInfo &media : files)
            out << media.name + '=' + media.path + (media.oneOfSeveral ? "*" : "");
        return out;
    };
    const QString a = QString::fromStdWString(agenda), p = QString::fromStdWString(photo);
    const QString na = QString::fromStdWString(notesA), nb = QString::fromStdWString(notesB);
    QCOMPARE(namesAndPaths(events.value("Trip").attachments), (QStringList {"agenda.pdf=" + a, "photo.jpg=" + p}));
    QCOMPARE(namesAndPaths(events.value("Review").attachments), QStringList {"agenda.pdf=" + a});
    const QStringList both {"notes.txt=" + na + '*', "notes.txt=" + nb + '*'};
    QCOMPARE(namesAndPaths(events.value("Standup 1").attachments), both);
    QCOMPARE(namesAndPaths(events.value("Standup 2").attachments), both);

    QStringList listed = namesAndPaths(recordsOf<MediaInfo>(CalendarsAttachment));
    // The list order is not asserted, so it is sorted before comparing. agenda.pdf appears once
    // although two events name it, while each notes candidate appears once even though two events
    // and a reminder share them.
    listed.sort();
    QCOMPARE(listed, (QStringList {"agenda.pdf=" + a, both.at(0), both.at(1), "photo.jpg=" + p}));

    const QList<CalenderReminderInfo> reminders = recordsOf<CalenderReminderInfo>(Reminders);
    QCOMPARE(reminders.size(), 1);
    QCOMPARE(namesAndPaths(reminders.first().attachments),
             (QStringList {"memo.txt=" + na + '*', "memo.txt=" + nb + '*'}));
    // The reminder's two candidate files make two entries in the reminders' attachment list.
    QCOMPARE(recordsOf<MediaInfo>(RemindersAttachment).size(), 2);
}

void EngineIntakeTest::voiceSafariAndTheirOrders()
{
    STVoiceMail mail;
    mail.sender = L"+15550100";
    mail.audioFile = file("mail.amr", QByteArray(2048, 'a')).toStdWString();
    // 65 s shows as 00:01:05. The 2048 bytes of the file show as 2KB.
    mail.duration = 65;
    mail.date = 700000000;
    STVoicememo memo;
    memo.label = L"Idea";
    memo.file = L"/nowhere/memo.m4a";
    // 1.9 s is truncated to 00:00:01. The memo's file is missing, so its size is 0 and shows as
    // 0KB.
    memo.duration = 1.9;
    STVoicememo deletedMemo = memo;
    deletedMemo.label = L"Old idea";
    deletedMemo.deleted = true;
    STBookMarks b10, b9;
    b10.title = L"Site 10";
    b9.title = L"site 9";
    b9.url = L"https://example.com/9";
    b9.folder = L"Favorites";
    STSafariHistory older, newer;
    older.title = L"B older";
    older.visitTime = 600000000;
    newer.title = L"A newer";
    newer.visitTime = 700000000;
    onWorker([&] {
        record(DBAPP_VOICEMAIL, 0, &mail);
        record(DBAPP_VOICEMEMO, 0, &memo);
        record(DBAPP_VOICEMEMO, 0, &deletedMemo);
        record(DBAPP_BOOKMARKS, 0, &b10);
        record(DBAPP_BOOKMARKS, 0, &b9);
        record(DBAPP_SAFARI_HISTORY, 0, &older);
        record(DBAPP_SAFARI_HISTORY, 0, &newer);
        for (int bit : {DBAPP_VOICEMAIL, DBAPP_VOICEMEMO, DBAPP_BOOKMARKS, DBAPP_SAFARI_HISTORY})
            categoryEnd(bit);
    });
    const VMMInfo voicemail = recordsOf<VMMInfo>(Voicemails).first();
    QCOMPARE(voicemail.title, QStringLiteral("+15550100"));
    QCOMPARE(voicemail.sender, voicemail.title);
    QCOMPARE(voicemail.size, qint64(2048));
    QCOMPARE(voicemail.sizeText, QStringLiteral("2KB"));
    QCOMPARE(voicemail.durationText, QStringLiteral("00:01:05"));
    QVERIFY(!voicemail.deleted && voicemail.finished);
    const QList<VMMInfo> memos = recordsOf<VMMInfo>(VoiceMemos);
    // The deleted memo comes first.
    QCOMPARE(memos.at(0).title, QStringLiteral("Old idea"));
    QCOMPARE(memos.at(1).size, qint64(0));
    QCOMPARE(memos.at(1).sizeText, QStringLiteral("0KB"));
    QCOMPARE(memos.at(1).durationText, QStringLiteral("00:00:01"));
    QCOMPARE(memos.at(1).sender, QString());

    const QList<SafariInfo> bookmarks = recordsOf<SafariInfo>(SafariBookmarks);
    // "site 9" precedes "Site 10" because digits compare by numeric value and case is ignored. A
    // bookmark has no time, so its time text is empty.
    QCOMPARE(bookmarks.at(0).title, QStringLiteral("site 9")); // collated: numbers by value, case ignored
    QCOMPARE(bookmarks.at(0).text3, QStringLiteral("Favorites"));
    QCOMPARE(bookmarks.at(0).timeText, QString());
    const QList<SafariInfo> history = recordsOf<SafariInfo>(SafariHistory);
    // History sorts newest first, by visit time.
    QCOMPARE(history.at(0).title, QStringLiteral("A newer"));
    QCOMPARE(history.at(0).timeText, QStringLiteral("2023-03-08 20:26:40"));
    // The four categories end in the order categoryEnd was called, and the finished signals must
    // arrive in that same order.
    QTRY_COMPARE(m_received.finished, QList<int>({Voicemails, VoiceMemos, SafariBookmarks, SafariHistory}));
}

void EngineIntakeTest::endWithoutRecordsOrWithAnUnknownBit()
{
    // Ending a category that received no records must not emit finished for it, since the only
    // finished expected below is -1.
    onWorker([] { categoryEnd(DBAPP_BOOKMARKS); });
    const STBookMarks bookmark;
    onWorker([&] {
        record(DBAPP_BOOKMARKS, 0, &bookmark);
        // A bookmark is pending, but the end names the manifest bit. That end reports -1 and
        // leaves bookmarks unfinished.
        categoryEnd(DBAPP_MANIFEST);
    });
    QTRY_COMPARE(m_received.finished, QList<int>({-1}));
}

// A QCoreApplication without a GUI is enough here, because the image checks use QImage alone and
// never show anything.
QTEST_GUILESS_MAIN(EngineIntakeTest)
#include "engineintake_test.moc"
