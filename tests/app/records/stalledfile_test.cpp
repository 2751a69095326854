// A record whose file the disk never answers (a pipe nobody writes) holds
// the thread that reads it and nothing else: the store's readers, its
// writers and a stop go on meanwhile. Once the file answers, the record is
// dropped where the scan stopped or another one began in between.

#include "deviceparser.h"
#include "heldpipe.h"
#include "intakedriver.h"
#include "scanintake.h"

#include <dbrecords.h>
#include <idbexecutor.h>
#include <vlog.h>

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace DeviceData;
using namespace intakedriver;

namespace {

enum Then
{
    Stop,   // the window stops the scan
    NewScan // the window empties the store for a scan of its own
};

} // namespace

Q_DECLARE_METATYPE(Then)

class StalledFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theStoreAnswersWhileARecordsFileStalls_data();
    void theStoreAnswersWhileARecordsFileStalls();
};

void StalledFileTest::initTestCase()
{
    vlogInit();
}

void StalledFileTest::theStoreAnswersWhileARecordsFileStalls_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("fileName");
    // Through the message intake's own thread (ScanIntake), as a scan gives
    // messages, or straight from the scan's thread.
    QTest::addColumn<bool>("batched");
    QTest::addColumn<Then>("then");

    QTest::newRow("an app picture's date, stopped") << int(DBAPP_3RD_IMAGE) << 0 << "held.JPG" << false << Stop;
    QTest::newRow("an app picture's date, another scan") << int(DBAPP_3RD_IMAGE) << 0 << "held.JPG" << false
                                                         << NewScan;
    QTest::newRow("an app document's date, stopped") << int(DBAPP_3RD_DOCUMENT) << 0 << "held.pdf" << false << Stop;
    QTest::newRow("a message's HEIC picture, another scan")
        << int(DBAPP_SMS) << SMS_ATTACHMENT_SUBTYPE << "IMG_1.HEIC" << true << NewScan;
    QTest::newRow("a WhatsApp contact card, another scan") << int(DBAPP_WHATSAPP) << 3 << "card.vcf" << true
                                                           << NewScan;
}

void StalledFileTest::theStoreAnswersWhileARecordsFileStalls()
{
    QFETCH(int, category);
    QFETCH(int, subType);
    QFETCH(QString, fileName);
    QFETCH(bool, batched);
    QFETCH(Then, then);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    HeldPipe pipe(path);
    QVERIFY(pipe.isMade());

    STFiles file;
    file.name = fileName.toStdWString();
    file.filePath = path.toStdWString();
    STSMS message;
    message.id = L"+15550001";
    message.uncanonicalizedId = message.id;
    message.service = L"iMessage";
    message.date = 700000000;
    message.attachmentFile = path.toStdWString();
    message.attachmentName = fileName.toStdWString();
    STWhatsAppMessage card;
    card.pk = 1;
    card.chatSession = 1;
    card.messageType = 4;
    card.mediaFile = path.toStdWString();
    const void *record = category == DBAPP_SMS ? static_cast<const void *>(&message)
                         : category == DBAPP_WHATSAPP ? static_cast<const void *>(&card)
                                                      : static_cast<const void *>(&file);

    parser()->reset();
    parser()->resetRecords(DeviceGroup);
    parser()->setScanFinished(DeviceGroup, false);
    // Each thread says it ended through an atomic as well: the thread
    // sanitizer does not see Qt's waits.
    std::atomic<int> ended{0};
    std::unique_ptr<QThread> scan(QThread::create([&] {
        if (batched) {
            ScanIntake intake(parser());
            intake.onEngineCallback(DeviceGroup, DBSTATUS_RECORD, category, subType, record);
            intake.drain();
        } else {
            intakedriver::record(category, subType, record);
        }
        ended.fetch_add(1, std::memory_order_release);
    }));
    scan->start();
    const bool reading = pipe.waitForReader(30000);

    // What the window does meanwhile, on a thread of its own: if the store
    // waited for the read, the test would wait with it.
    std::unique_ptr<QThread> window(QThread::create([then, &ended] {
        DeviceParser *store = parser();
        (void)store->recordMap(DeviceGroup);
        store->setScanCategories(DeviceGroup, store->scanCategories(DeviceGroup));
        if (then == Stop) {
            store->setScanFinished(DeviceGroup, true);
        } else {
            store->resetRecords(DeviceGroup);
            store->setScanFinished(DeviceGroup, false);
        }
        ended.fetch_add(1, std::memory_order_release);
    }));
    if (reading)
        window->start();
    const bool answered = reading && window->wait(15000);
    // The intake is still in the read: nothing of the record is stored yet.
    const bool held = reading && !scan->isFinished();

    pipe.release();
    QVERIFY(scan->wait(30000));
    window->wait();
    (void)ended.load(std::memory_order_acquire);
    QVERIFY2(reading, "the intake never opened the file");
    QVERIFY2(held, "the intake did not wait in the file's read");
    QVERIFY2(answered, "the store waited for a record's file");

    // Read once the file answered, the record belongs to no scan running now.
    QVERIFY(parser()->records(DeviceGroup, AppPhotos).isEmpty());
    QVERIFY(parser()->records(DeviceGroup, AppDocuments).isEmpty());
    QVERIFY(parser()->records(DeviceGroup, Messages).isEmpty());
    QVERIFY(parser()->records(DeviceGroup, MessagesAttachment).isEmpty());
    QVERIFY(parser()->smsMessageKeys().isEmpty());
    QVERIFY(parser()->sessionMap(WhatsAppAttachment).isEmpty());
    QVERIFY(parser()->sessionMap(WhatsApp).isEmpty());
}

QTEST_GUILESS_MAIN(StalledFileTest)
#include "stalledfile_test.moc"
