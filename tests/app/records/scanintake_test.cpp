// The scan's intake that stores message records on a worker thread: the
// store it fills is the one the direct intake fills, event for event, across
// batches, stops and resets.

#include "deviceparser.h"
#include "intakedriver.h"
#include "scanintake.h"
#include "storejson.h"

#include <dbrecords.h>

#include <QtTest>

#include <functional>

using namespace DeviceData;
using namespace intakedriver;

namespace {

using Give = std::function<void(int status, int kind, int value, const void *record)>;
using Scan = std::function<void(const Give &)>;

// Builds a message whose fields vary with n. Handles cycle over seven numbers, every third message
// is SMS, and multiples of 11 add markup and characters beyond ASCII. Multiples of 97 end with a
// lone surrogate, and multiples of 13 move the date back so dates run out of order. For example, n
// = 390 is SMS, dated 700000000 - 390, in group 3 and not from me.
STSMS message(int n)
{
    STSMS r;
    const std::wstring handle = L"+1555000" + std::to_wstring(n % 7);
    r.id = handle;
    r.uncanonicalizedId = handle;
    r.service = n % 3 ? L"iMessage" : L"SMS";
    r.text = L"message " + std::to_wstring(n);
    if (n % 11 == 0)
        r.text += L" <b>not markup</b> Grüße 中 😀";
    if (n % 97 == 0)
        r.text += wchar_t(0xd800); // kept as the engine gave it
    r.date = 700000000 + (n % 13 == 0 ? -n : n);
    r.isFromMe = n % 2;
    r.isDeleted = n % 50 == 0;
    if (n % 10 == 0) {
        r.isGroup = true;
        r.groupId = 3;
    }
    return r;
}

// Gives the messages from `from` up to but not including `to`, so consecutive calls neither repeat
// nor skip a number.
void giveMessages(const Give &give, int from, int to)
{
    for (int n = from; n < to; ++n) {
        const STSMS r = message(n);
        give(DBSTATUS_RECORD, DBAPP_SMS, 0, &r);
    }
}

// Two members of chat 3, the group every tenth message belongs to, then the end of the SMS
// category.
void giveEnd(const Give &give)
{
    for (const wchar_t *id : {L"+15550001", L"+15550002"}) {
        STSMSmember m;
        m.chatId = 3;
        m.id = id;
        m.service = L"iMessage";
        give(DBSTATUS_RECORD, DBAPP_SMS, SMS_MEMBER_SUBTYPE, &m);
    }
    give(DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_END, DBAPP_SMS, nullptr);
}

// WhatsApp's chats in the engine's order: names, members, chats, then
// messages, one in seven quoting one that quotes another, one in 31 starred.
void giveWhatsApp(const Give &give, int messages)
{
    for (int n = 1; n <= 6; ++n) {
        STWhatsAppPushName name;
        name.jid = L"1555000" + std::to_wstring(n) + L"@s.whatsapp.net";
        name.number = L"1555000" + std::to_wstring(n);
        name.pushName = L"Member " + std::to_wstring(n);
        give(DBSTATUS_RECORD, DBAPP_WHATSAPP, 0, &name);
        STWhatsAppGroupMember member;
        member.groupJid = L"120363000@g.us";
        member.memberJid = name.jid;
        give(DBSTATUS_RECORD, DBAPP_WHATSAPP, 1, &member);
    }
    for (int n = 1; n <= 3; ++n) {
        STWhatsAppSession session;
        session.sessionId = n;
        session.isGroup = n == 3;
        // Only the third session is a group; its jid matches the members' groupJid given above.
        session.contactJid = n == 3 ? L"120363000@g.us" : L"1555000" + std::to_wstring(n) + L"@s.whatsapp.net";
        session.partnerName = L"Chat " + std::to_wstring(n);
        give(DBSTATUS_RECORD, DBAPP_WHATSAPP, 2, &session);
    }
    for (int n = 1; n <= messages; ++n) {
        STWhatsAppMessage m;
        m.pk = n;
        // Messages cycle through sessions 2, 3 and 1, and only those in session 3 name a group
        // member.
        m.chatSession = n % 3 + 1;
        m.isFromMe = n % 2;
        m.starred = n % 31 == 0;
        m.date = 1600000000000 + qint64(n) * 1000;
        m.peerJid = L"1555000" + std::to_wstring(n % 6 + 1) + L"@s.whatsapp.net";
        m.groupMember = m.chatSession == 3 ? n % 6 + 1 : 0;
        m.sessionName = L"Chat " + std::to_wstring(m.chatSession);
        m.text = L"message " + std::to_wstring(n) + (n % 11 == 0 ? L" Grüße 中 😀" : L"");
        m.hasLocalPath = n % 5 == 0;
        if (n % 7 == 0) {
            m.hasQuote = 1;
            m.quoted.reset(new STWhatsAppMessage);
            m.quoted->pk = n - 1;
            m.quoted->text = L"quoted " + std::to_wstring(n - 1);
            m.quoted->hasLocalPath = true;
            m.quoted->hasQuote = 1;
            m.quoted->quoted.reset(new STWhatsAppMessage);
            m.quoted->quoted->pk = n - 2;
            m.quoted->quoted->text = L"quoted twice " + std::to_wstring(n - 2);
        }
        give(DBSTATUS_RECORD, DBAPP_WHATSAPP, 3, &m);
    }
    give(DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_END, DBAPP_WHATSAPP, nullptr);
}

// Serialises the whole store into lines, so two runs can be compared line by line.
QList<QByteArray> storeLines()
{
    QList<QByteArray> lines;
    StoreJson::writeStore(false, [&lines](const QByteArray &line) { lines << line; });
    return lines;
}

void emptyStore()
{
    parser()->reset();
}

} // namespace

// Lets the std::function type serve as a Qt Test data column.
Q_DECLARE_METATYPE(Scan)

class ScanIntakeTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so no row starts with what an earlier one stored.
    void init() { emptyStore(); }
    void sameStoreAsTheDirectIntake_data();
    void sameStoreAsTheDirectIntake();
};

void ScanIntakeTest::sameStoreAsTheDirectIntake_data()
{
    QTest::addColumn<Scan>("scan");
    QTest::newRow("messages over several batches, an error and a missing record between")
        << Scan([](const Give &give) {
               giveMessages(give, 1, 1500);
               // A missing record and an error status arrive between two batches, and both intakes
               // must treat them alike.
               give(DBSTATUS_RECORD, DBAPP_SMS, 0, nullptr);
               give(DBSTATUS_ERROR, 4, DBAPP_SMS, nullptr);
               giveMessages(give, 1500, 2600);
               giveEnd(give);
           });
    // Records given before the stop are kept, those after it dropped, however
    // far the worker got.
    QTest::newRow("stopped") << Scan([](const Give &give) {
        giveMessages(give, 1, 1234);
        // The stop lands partway through the messages, from the scan thread itself.
        parser()->setScanFinished(DeviceGroup, true);
        giveMessages(give, 1234, 1300);
        giveEnd(give);
    });
    // A batch holds one category's records; chats quote a chain of messages.
    QTest::newRow("WhatsApp between messages") << Scan([](const Give &give) {
        giveMessages(give, 1, 1200);
        giveWhatsApp(give, 2500);
        giveMessages(give, 1200, 1300);
        giveEnd(give);
    });
    // Records given before the store is emptied do not come back after it.
    QTest::newRow("emptied in between") << Scan([](const Give &give) {
        giveMessages(give, 1, 1500);
        // The store is emptied while records are still arriving.
        parser()->clearAll();
        giveMessages(give, 1500, 1600);
        giveEnd(give);
    });
}

void ScanIntakeTest::sameStoreAsTheDirectIntake()
{
    QFETCH(Scan, scan);
    // First run: every callback goes straight to the parser, giving the store to match.
    onWorker([&] {
        scan([](int status, int kind, int value, const void *record) {
            parser()->onEngineCallback(DeviceGroup, status, kind, value, record);
        });
    });
    const QList<QByteArray> direct = storeLines();
    // Makes sure the direct run stored something, so that two empty stores cannot pass as equal.
    QVERIFY(direct.size() > 10);

    emptyStore();
    onWorker([&] {
        // The intake is created on the worker and destroyed when the lambda returns, which is
        // before onWorker returns and the store is read.
        ScanIntake intake(parser());
        scan([&intake](int status, int kind, int value, const void *record) {
            intake.onEngineCallback(DeviceGroup, status, kind, value, record);
        });
    });
    const QList<QByteArray> throughWorker = storeLines();
    QCOMPARE(throughWorker.size(), direct.size());
    // Comparing line by line names the first differing line when the test fails.
    for (int i = 0; i < direct.size(); ++i)
        QCOMPARE(throughWorker.at(i), direct.at(i));
}

QTEST_GUILESS_MAIN(ScanIntakeTest)
#include "scanintake_test.moc"
