// The scan-result page's lifecycle: what it asks before it returns, stops
// or lets the program end, what a confirmed return clears, the device
// flow's backup stages and the end of a scan.

#include "analyticsrecorder.h"
#include "ctoolbar.h"
#include "heldbackup.h"
#include "markingtranslator.h"
#include "mediacache.h"
#include "messageboxscript.h"
#include "modaldriver.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceobject.h"
#include "scanfeed.h"
#include "scanresultfixture.h"
#include "settingsentry.h"
#include "shots.h"
#include "thumbnailsessionmanager.h"
#include "widgetkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace DeviceData;

namespace
{
    // The return question differs by state: one text while scanning, one after a finished scan,
    // and one for the ICloudBackup flow once done.
    const QString kScanningReturn = QStringLiteral("Scanning data, are you sure you want to return?");
    const QString kDoneReturn =
        QStringLiteral("Are you sure you want to return? If you do, you need to scan data again.");
    const QString kCloudReturn = QStringLiteral(
        "Are you sure you want to return? You will need to re-download the data after returning.");

    // Writes body under a shell line and makes the file runnable by its owner only. It returns the
    // path, or an empty string when the file cannot be opened for writing.
    QString writeScript(const QString &path, const QString &body)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Gives an empty list when the file does not exist yet, for example before the deletion
    // program has run; empty lines are dropped.
    QStringList readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
}

class ScanResultPageTest : public QObject
{
    Q_OBJECT

private:
    // Started in initTestCase; its waitFor calls check that the page sent the named analytics
    // event.
    AnalyticsRecorder m_analytics;
    // Holds the scripts, the record file and the clip paths given to the thumbnail jobs; it is
    // removed with the test object.
    QTemporaryDir m_tools;
    // Path of the file to which the deletion program appends each path it is given.
    QString m_rubbishRecord;

    // A scan held inside its first category with three calls stored; the
    // device flow's holds in its photo part.
    void startHeldScan(ScanResultFixture &f, int module)
    {
        // The device flow holds at 0 in its photo part, before anything is stored. No calls are
        // scripted there.
        if (module == ModuleManager::IOSDeviceSelectiveBackup) {
            f.script.holdAt(DBAPP_PHOTOS, 0);
            f.startScan({Photos, CallHistory}, ModuleManager::IOSDeviceSelectiveBackup, QStringLiteral("UDID-1"));
            QVERIFY(f.script.waitHeld());
            return;
        }
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(5));
        // Holding after 3 of 5 calls leaves 3 stored. A scan stopped here ends with "3 data has
        // been scanned completely".
        f.script.holdAt(DBAPP_CALL_HISTORY, 3);
        f.startScan({CallHistory}, ModuleManager::ModuleType(module));
        QVERIFY(f.script.waitHeld());
        QTRY_COMPARE(f.countOf(CallHistory), 3);
    }

    // A scan of five calls run to its end; then the flow is module.
    void finishScan(ScanResultFixture &f, int module)
    {
        MessageBoxScript boxes({1});
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(5));
        f.startScan({CallHistory});
        QVERIFY(f.waitForResult());
        // The scan itself runs in the fixture's default flow. The module is set only afterwards,
        // so the questions that follow are worded for it.
        ModuleManager::instance()->setCurrent(ModuleManager::ModuleType(module));
    }

    void startHeldOrFinished(ScanResultFixture &f, int module, bool scanning)
    {
        // Lets data rows choose between a held, running scan and a finished one for the same test
        // body.
        if (scanning)
            startHeldScan(f, module);
        else
            finishScan(f, module);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_analytics.start());
        initWidgetKit();
        registerMetaTypes();
        QVERIFY(m_tools.isValid());
        // The deletion program writes down what it was handed; the
        // converter takes its time, so thumbnail jobs stay queued.
        m_rubbishRecord = m_tools.filePath("rubbish.txt");
        // The deletion program reads this variable to know where to write.
        qputenv("QUENROW_RUBBISH_RECORD", m_rubbishRecord.toUtf8());
        qputenv("QUENROW_RUBBISH",
                writeScript(m_tools.filePath("rubbish"), "for f in \"$@\"; do echo \"$f\" >> \"$QUENROW_RUBBISH_RECORD\"; done")
                    .toUtf8());
        // A converter that sleeps 20 s keeps its jobs running, so jobs beyond the thread limit
        // stay queued long enough to check.
        qputenv("QUENROW_FFMPEG", writeScript(m_tools.filePath("converter"), "sleep 20").toUtf8());
    }

    // Runs after every test: removes the record, the media cache and every set-aside folder. The
    // count of set-aside folders in returnAsksFirst then starts from zero.
    void cleanup()
    {
        QFile::remove(m_rubbishRecord);
        QDir(SettingsEntry::instance()->cacheMediaPath()).removeRecursively();
        for (const QString &folder : MediaCache::setAsideFolders())
            QDir(folder).removeRecursively();
    }

    void returnAsksFirst_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        const int device = ModuleManager::IOSDevice;
        const int selective = ModuleManager::IOSDeviceSelectiveBackup;
        const int itunes = ModuleManager::ITunesBackup;
        const int cloud = ModuleManager::ICloudBackup;
        // The answer is the button index: 1 is Return and 2 is Cancel.
        QTest::newRow("device, scanning, Cancel") << device << true << 2 << kScanningReturn;
        QTest::newRow("device, scanning, Return") << device << true << 1 << kScanningReturn;
        QTest::newRow("device backup, scanning, Return") << selective << true << 1 << kScanningReturn;
        QTest::newRow("device backup, done, Cancel") << selective << false << 2 << kDoneReturn;
        QTest::newRow("iTunes, scanning, Return") << itunes << true << 1 << kScanningReturn;
        QTest::newRow("iTunes, done, Cancel") << itunes << false << 2 << kDoneReturn;
        QTest::newRow("iTunes, done, Return") << itunes << false << 1 << kDoneReturn;
        QTest::newRow("iCloud, done, Cancel") << cloud << false << 2 << kCloudReturn;
        QTest::newRow("iCloud, done, Return") << cloud << false << 1 << kCloudReturn;
        // Closing the question is no return either.
        QTest::newRow("iTunes, done, closed") << itunes << false << 0 << kDoneReturn;
    }

    void returnAsksFirst()
    {
        QFETCH(int, module);
        QFETCH(bool, scanning);
        QFETCH(int, answer);
        QFETCH(QString, text);
        ScanResultFixture f;
        f.show();
        startHeldOrFinished(f, module, scanning);
        // The counts before the question, for comparing when the return is not confirmed.
        const int stored = DeviceParser::instance()->records(DeviceGroup, CallHistory).size();
        const int rows = f.navigation()->count();
        // Thumbnail jobs beyond what the converter runs at once stay queued.
        ThumbnailSessionManager *thumbnails = ThumbnailSessionManager::instance();
        // Three times the thread limit: at most maxThreadCount jobs run, so the rest wait in the
        // queue. Whether a queued job is left afterwards shows whether the return cleared the
        // queue.
        for (int i = 0; i < 3 * thumbnails->maxThreadCount(); ++i)
            thumbnails->addTask(m_tools.filePath(QStringLiteral("clip%1.mov").arg(i)),
                                m_tools.filePath(QStringLiteral("clip%1.jpg").arg(i)));

        // What the scan took out into the media cache.
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        QVERIFY(QDir().mkpath(cache));
        // A file in the media cache, to follow where the cache goes after a return.
        QFile picture(cache + "/3.png");
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write("a contact's picture") > 0);
        picture.close();

        QSignalSpy back(f.page.get(), &ModuleBaseFrm::sigBackButtonClicked);
        {
            MessageBoxScript boxes({answer});
            QTest::mouseClick(f.page->backButton(), Qt::LeftButton);
            QCOMPARE(boxes.shown().size(), 1);
            const XMessageBox::Shown box = boxes.shown().first();
            QCOMPARE(box.kind, int(XMessageBox::Question));
            QCOMPARE(box.text, text);
            QCOMPARE(box.buttons, (QStringList{"Return", "Cancel"}));
            QCOMPARE(box.defaultId, 1);
            // A stopped scan ends without a result of its own.
            QTest::qWait(ViewNativeDataManage::ResultDelayMs + 100);
        }
        // Cancel or a closed box: the page, the store, the scan and the thumbnail queue stay as
        // they were.
        if (answer != 1) {
            QCOMPARE(back.count(), 0);
            QCOMPARE(f.navigation()->count(), rows);
            QCOMPARE(DeviceParser::instance()->records(DeviceGroup, CallHistory).size(), stored);
            QCOMPARE(f.page->toolBar()->isScanning(), scanning);
            if (scanning)
                QVERIFY(f.script.running());
            ThumbnailJob job;
            // A job still queued shows that the queue was not cleared. clearTasks then empties it
            // so it cannot reach the next test.
            QVERIFY(thumbnails->takeNextJob(job));
            thumbnails->clearTasks();
            QVERIFY(QFileInfo::exists(cache + "/3.png"));
            return;
        }
        // A confirmed return: the back signal fires once, the list and the store are empty, no job
        // is queued, and the progress page is shown again.
        QCOMPARE(back.count(), 1);
        QCOMPARE(f.navigation()->count(), 0);
        QVERIFY(DeviceParser::instance()->records(DeviceGroup, CallHistory).isEmpty());
        ThumbnailJob job;
        QVERIFY(!thumbnails->takeNextJob(job));
        QCOMPARE(f.page->shownPage(), f.page->analysingPage());
        QVERIFY(!f.page->toolBar()->isScanning());
        // The cache goes aside and only that is handed over: the next scan
        // makes the cache again, which the deletion program, removing by
        // path, would empty under it.
        QVERIFY(!QFileInfo::exists(cache));
        // The deletion program runs separately, so the test waits until it has written something.
        QTRY_VERIFY(!readLines(m_rubbishRecord).isEmpty());
        const QStringList handed = readLines(m_rubbishRecord);
        QVERIFY2(!handed.contains(cache), qPrintable(handed.join(", ")));
        const QStringList aside = MediaCache::setAsideFolders();
        QCOMPARE(aside.size(), 1);
        QVERIFY2(handed.contains(aside.first()), qPrintable(handed.join(", ")));
        QVERIFY(QFileInfo::exists(aside.first() + "/3.png"));
        if (scanning)
            QTRY_VERIFY(!f.script.running());

        // The next scan starts from an empty list.
        MessageBoxScript boxes({1});
        // Lets a held engine finish so it is free for the next scan.
        f.script.release();
        f.script.setCalls(DBAPP_FACETIME, scriptedCalls(2));
        f.startScan({FaceTime});
        QVERIFY(f.waitForResult());
        QCOMPARE(f.navigation()->count(), 2); // "System Data", FaceTime
        QCOMPARE(f.countOf(FaceTime), 2);
    }

    void stopAsksFirst_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("event");
        // Cancel returns early, before any analytics check, so it needs no event.
        QTest::newRow("iTunes, Cancel") << int(ModuleManager::ITunesBackup) << 2 << QString();
        QTest::newRow("iTunes, OK") << int(ModuleManager::ITunesBackup) << 1
                                    << "RecoverfromiTunesBackup/Click_Stop/";
        QTest::newRow("device, OK") << int(ModuleManager::IOSDevice) << 1
                                    << "RecoverfromiOSDevice/RecoverDataProcess/Click_Stop";
    }

    void stopAsksFirst()
    {
        QFETCH(int, module);
        QFETCH(int, answer);
        QFETCH(QString, event);
        ScanResultFixture f;
        f.show();
        startHeldScan(f, module);
        saveShot(f.page.get(), QStringLiteral("scanning"));
        {
            // The first answer is for the stop question and the second for the result box. After
            // Cancel, the released scan's result is answered with 1.
            MessageBoxScript boxes(answer == 1 ? QList<int>{1, 1} : QList<int>{2, 1});
            emit f.page->toolBar()->scanningStopped();
            const XMessageBox::Shown box = boxes.shown().first();
            QCOMPARE(box.text, QStringLiteral("Are you sure you want to stop? If you do, some of the data scanning "
                                              "will fail."));
            QCOMPARE(box.buttons, (QStringList{"OK", "Cancel"}));
            if (answer != 1) {
                // A short wait in which a wrongly taken stop would show as the scan no longer
                // running.
                QTest::qWait(100);
                QVERIFY(f.page->toolBar()->isScanning());
                QVERIFY(f.script.running());
                f.script.release();
                QVERIFY(f.waitForResult());
                return;
            }
            // What was scanned before the stop is the result.
            QVERIFY(f.waitForResult());
            QCOMPARE(boxes.shown().size(), 2);
            QVERIFY(boxes.shown().at(1).text.contains(QStringLiteral("3 data has been scanned completely")));
        }
        QVERIFY(!f.script.running());
        // Each flow sends its own stop event once the stop is confirmed.
        QVERIFY(m_analytics.waitFor(event));
    }

    void theCloudStopAsksInItsOwnWords()
    {
        ScanResultFixture f;
        // No scan is started: only the wording of the ICloudBackup stop question and its buttons
        // are checked, and the answer 2 cancels it.
        ModuleManager::instance()->setCurrent(ModuleManager::ICloudBackup);
        MessageBoxScript boxes({2});
        emit f.page->toolBar()->scanningStopped();
        QCOMPARE(boxes.shown().first().text,
                 QStringLiteral("Downloading data from iCloud backup, are you sure you want to stop now? Data cannot "
                                "be completely downloaded after stopping."));
        QCOMPARE(boxes.shown().first().buttons, (QStringList{"Stop", "Cancel"}));
    }

    void quitAsksFirst_data()
    {
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<int>("answer");
        QTest::newRow("scanning, Exit") << true << 1;
        QTest::newRow("scanning, Cancel") << true << 2;
        QTest::newRow("done, Exit") << false << 1;
        QTest::newRow("done, Cancel") << false << 2;
    }

    void quitAsksFirst()
    {
        QFETCH(bool, scanning);
        QFETCH(int, answer);
        ScanResultFixture f;
        startHeldOrFinished(f, ModuleManager::ITunesBackup, scanning);
        {
            MessageBoxScript boxes({answer});
            // quit returns true only for Exit (answer 1).
            QCOMPARE(f.page->quit(), answer == 1);
            QCOMPARE(boxes.shown().first().text,
                     scanning ? QStringLiteral("Scanning data, are you sure you want to exit the program?")
                              : QStringLiteral("The scanning process is complete, are you sure you want to exit? If "
                                               "you exit, the scan results will not be saved."));
            QCOMPARE(boxes.shown().first().buttons, (QStringList{"Exit", "Cancel"}));
        }
        if (scanning && answer == 1) {
            // Asked to stop, not waited for: the quit joins the worker from
            // the event loop.
            QTRY_VERIFY(!f.script.running());
            QTRY_VERIFY(!f.page->feed()->workerRunning());
        } else if (scanning) {
            // After Cancel, the held scan keeps running.
            QVERIFY(f.script.running());
        }
        if (scanning && answer == 1) {
            // The program is ending: the scan's result is not shown.
            MessageBoxScript none({});
            f.script.release();
            QTest::qWait(3 * ViewNativeDataManage::ResultDelayMs);
            QVERIFY(!f.page->recoverButton()->isEnabled());
        } else if (scanning) {
            // After Cancel the program goes on, so the result box appears and is answered.
            MessageBoxScript result({1});
            f.script.release();
            QVERIFY(f.waitForResult());
            QTest::qWait(ViewNativeDataManage::ResultDelayMs + 100);
        }
    }

    // The device flow scans the device's photos first, the rest once its
    // backup is made (not encrypted: at once).
    void theBackupPartFollowsThePhotoPart()
    {
        // The backup is held until finish() is called, and its progress is forwarded to the page.
        HeldBackup backup;
        QVERIFY(backup.start());
        ScanResultFixture f;
        backup.forwardTo(f.page.get());
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(3));
        f.startScan({Photos, CallHistory, FaceTime}, ModuleManager::IOSDeviceSelectiveBackup,
                    QStringLiteral("UDID-1"));
        QTRY_VERIFY(f.script.passes().contains(DBAPP_PHOTOS));
        QTRY_VERIFY(!f.page->feed()->workerRunning());
        // Waits out the result delay, so a result wrongly taken from the photo part's end would
        // have shown by now.
        QTest::qWait(ViewNativeDataManage::ResultDelayMs);
        // The photo part's end is no result yet: the backup still runs.
        QVERIFY(f.page->toolBar()->isScanning());
        QCOMPARE(f.script.passes(), QList<int>{DBAPP_PHOTOS});

        MessageBoxScript boxes({1});
        backup.finish();
        QVERIFY(f.waitForResult());
        // Once the backup is finished, the address book pass runs ahead of the picked categories,
        // even though it was not picked.
        QCOMPARE(f.script.passes(),
                 (QList<int>{DBAPP_PHOTOS, DBAPP_ADDRESSBOOK, DBAPP_CALL_HISTORY, DBAPP_FACETIME}));
        // The photo pass read the fixture's folder; every later pass reads the folder the backup
        // made.
        QCOMPARE(f.script.folders().first(), f.backup.path());
        const QString made = backup.dataPath();
        QCOMPARE(f.script.folders().mid(1), (QStringList{made, made, made}));
        QCOMPARE(MobileDeviceBackupManager::instance()->backupDataPath(), made);
        QVERIFY(boxes.shown().first().text.contains(QStringLiteral("3 data has been scanned completely")));
    }

    void aStopBeforeTheBackupEndsTheScan()
    {
        HeldBackup backup;
        QVERIFY(backup.start());
        ScanResultFixture f;
        backup.forwardTo(f.page.get());
        startHeldScan(f, ModuleManager::IOSDeviceSelectiveBackup);
        MessageBoxScript boxes({1});
        emit f.page->toolBar()->scanningStopped();
        QCOMPARE(boxes.shown().first().text,
                 QStringLiteral("Are you sure you want to stop? If you do, some of the data scanning will fail."));
        // The stopped backup's end ends the scan; its folder is not scanned.
        QVERIFY(f.waitForResult());
        // The stopped backup yields no records beyond the photo part, so the no-data page shows.
        QCOMPARE(f.page->shownPage(), f.page->noDataPage());
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 20000);
        QTest::qWait(ViewNativeDataManage::ResultDelayMs);
        QCOMPARE(f.script.passes(), QList<int>{DBAPP_PHOTOS});
    }

    void aFailedBackupEndsTheScan_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("ends");
        // -1 and 3 end the scan; 1 and 2 are reports from a backup still running.
        QTest::newRow("failed") << -1 << true;
        QTest::newRow("stopped") << 3 << true;
        QTest::newRow("started") << 1 << false;
        QTest::newRow("progress") << 2 << false;
    }

    void aFailedBackupEndsTheScan()
    {
        QFETCH(int, result);
        QFETCH(bool, ends);
        HeldBackup backup;
        QVERIFY(backup.start());
        ScanResultFixture f;
        f.startScan({Photos, CallHistory}, ModuleManager::IOSDeviceSelectiveBackup, QStringLiteral("UDID-1"));
        QTRY_VERIFY(!f.page->feed()->workerRunning());
        // Reports the result from the data row as the page's task progress, as the backup manager
        // would.
        f.page->setTaskProgress(0, result, QVariant(), QVariant());
        if (ends) {
            QVERIFY(f.waitForResult());
            QCOMPARE(f.page->shownPage(), f.page->noDataPage());
            // A crash reports twice: the second end is no second result.
            MessageBoxScript none({});
            // A second failure report after the scan has ended must bring no second result.
            f.page->setTaskProgress(0, -1, QVariant(), QVariant());
            QTest::qWait(ViewNativeDataManage::ResultDelayMs + 100);
            QVERIFY(none.shown().isEmpty());
        } else {
            QTest::qWait(ViewNativeDataManage::ResultDelayMs + 100);
            QVERIFY(f.page->toolBar()->isScanning());
        }
        // Outside the device flow's backup nothing is taken from it.
        ModuleManager::instance()->setCurrent(ModuleManager::ITunesBackup);
        // In the ITunesBackup flow, reports that carry a folder start no passes of their own.
        f.page->setTaskProgress(0, 0, f.backup.path(), QVariant());
        f.page->setTaskProgress(1, 0, f.backup.path(), QVariant());
        QTest::qWait(100);
        QCOMPARE(f.script.passes(), QList<int>{DBAPP_PHOTOS});
    }

    // Handed over after its end, the backup's folder is scanned at once, after
    // the phone's part; a late report of that end changes nothing.
    void aBackupThatEndedBeforeTheHandOff()
    {
        QTemporaryDir made;
        ScanResultFixture f;
        MessageBoxScript boxes({1});
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(2));
        f.script.holdAt(DBAPP_PHOTOS, 0);
        ModuleManager::instance()->setCurrent(ModuleManager::IOSDeviceSelectiveBackup);
        // The categories are set directly and the scan is started without a backup running, so the
        // folder handed over below is one whose backup has already ended.
        DeviceParser::instance()->setScanCategories(DeviceGroup, {Photos, CallHistory});
        QVERIFY(!MobileDeviceBackupManager::instance()->isRunning());
        f.page->startScan(made.path(), QStringLiteral("UDID-1"));
        QVERIFY(f.script.waitHeld());
        // The folder is handed over while the photo part is still held. Its passes wait until the
        // photo part has ended.
        f.page->setTaskProgress(0, 0, made.path(), QVariant());
        QTest::qWait(100);
        QCOMPARE(f.script.passes(), QList<int>{DBAPP_PHOTOS});
        f.script.release();
        QVERIFY(f.waitForResult());
        QTest::qWait(ViewNativeDataManage::ResultDelayMs);
        QCOMPARE(f.script.passes(), (QList<int>{DBAPP_PHOTOS, DBAPP_ADDRESSBOOK, DBAPP_CALL_HISTORY}));
        // Two passes after the photo part, address book and calls, both on the handed folder.
        QCOMPARE(f.script.folders().mid(1), (QStringList{made.path(), made.path()}));
        // One success box only: the late hand-off started no second result.
        QCOMPARE(boxes.shown().size(), 1);
    }

    void withoutRecordsTheNoDataPageShows_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("event");
        QTest::newRow("iTunes") << int(ModuleManager::ITunesBackup) << "RecoverfromiTunesBackup/NoDataFoundPage001/";
        QTest::newRow("device") << int(ModuleManager::IOSDevice)
                                << "RecoverfromiOSDevice/RecoverDataProcess/NoDataFoundPage";
        // Without a sign-in the account value is not 0: the failure box too.
        QTest::newRow("iCloud") << int(ModuleManager::ICloudBackup) << "iCloudDownloadSituation/NoiCloudData/";
    }

    void withoutRecordsTheNoDataPageShows()
    {
        QFETCH(int, module);
        QFETCH(QString, event);
        ScanResultFixture f;
        f.show();
        const bool cloud = module == ModuleManager::ICloudBackup;
        // The ICloudBackup row relies on an account value other than 0, which makes the page also
        // show the failure box.
        QVERIFY(!cloud || iCloudHelp::instance()->accountInfo() != 0);
        // Only the ICloudBackup flow shows a box here, so only it is given an answer.
        MessageBoxScript boxes(cloud ? QList<int>{1} : QList<int>{});
        f.startScan({CallHistory, FaceTime}, ModuleManager::ModuleType(module));
        QVERIFY(f.waitForResult());
        QCOMPARE(f.page->shownPage(), f.page->noDataPage());
        QVERIFY(!f.page->recoverButton()->isEnabled());
        QVERIFY(!f.page->toolBar()->isEnabled());
        if (cloud) {
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.shown().first().text,
                     QStringLiteral("Failed to download data! Please try again or sign in with another Apple ID."));
            QVERIFY(m_analytics.waitFor("iCloudDownloadSituation/FailToDownloadiCloudData/"));
        } else {
            QVERIFY(boxes.shown().isEmpty());
        }
        QVERIFY(m_analytics.waitFor(event));
        QVERIFY(m_analytics.waitFor("ScanRate/ScanNoData/"));
        saveShot(f.page.get(), QStringLiteral("no-data-%1").arg(module));
    }

    void recordsGiveTheSuccessBox()
    {
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(4));
        f.script.setCalls(DBAPP_FACETIME, scriptedCalls(3, 2000));
        MessageBoxScript boxes({1});
        f.startScan({CallHistory, FaceTime});
        QVERIFY(m_analytics.waitFor("RecoverfromiTunesBackup/StartScanData001/"));
        QVERIFY(f.waitForResult());
        QCOMPARE(boxes.shown().size(), 1);
        const XMessageBox::Shown box = boxes.shown().first();
        QCOMPARE(box.kind, int(XMessageBox::Success));
        // 7 is the 4 calls plus the 3 FaceTime calls.
        QVERIFY(box.text.contains(QStringLiteral("7 data has been scanned completely, please recover your data as soon "
                                                 "as possible.")));
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(f.page->recoverButton()->isEnabled());
        // The first category with records is picked after the result, and the toolbar takes that
        // category's bar type 2.
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
        QCOMPARE(f.page->toolBar()->barType(), 2);
        QVERIFY(m_analytics.waitFor("RecoverfromiTunesBackup/FinishScanData001/"));
        QVERIFY(m_analytics.waitFor("ScanRate/ScanComplete/"));
        saveShot(f.page.get(), QStringLiteral("result"));

        // A second end of the same scan (a backup stage's, say) shows nothing.
        MessageBoxScript none({});
        // Calls the end handler again by hand, as a second stage's end would.
        f.page->slotScanDbStop();
        QTest::qWait(2 * ViewNativeDataManage::ResultDelayMs);
        QVERIFY(none.shown().isEmpty());
    }

    // A category the engine could not read, or not in full, is told as such,
    // never as an empty or a whole one; what was read stays recoverable.
    void aCategoryThatCouldNotBeReadSaysWhy_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("read"); // calls stored before the failure
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("inPart");
        // Passed on with the error; a non-zero value puts the number of lost pages in the text.
        QTest::addColumn<quint64>("pages"); // of a damaged Manifest.db, that could not be read
        QTest::addColumn<QString>("line");
        // Only the Manifest.db rows add a cause to the box; the others leave it empty.
        QTest::addColumn<QString>("boxCause"); // after the box's names of the categories
        const QString notRead = QStringLiteral("This category could not be read: ");
        const QString notInFull = QStringLiteral("This category could not be read in full: ");
        QTest::newRow("1 locked") << int(DBERROR_LOCKED) << 0 << QString() << false << quint64(0)
                                  << notRead + "a database it needs stayed locked by another program" << QString();
        QTest::newRow("2 unreadable") << int(DBERROR_UNREADABLE) << 0 << QString() << false << quint64(0)
                                      << notRead + "a database it needs cannot be opened or read" << QString();
        QTest::newRow("3 no database")
            << int(DBERROR_NOT_A_DATABASE) << 0 << QString() << false << quint64(0)
            << notRead + "a file it needs is not a database (scrambled, or an encrypted backup)" << QString();
        QTest::newRow("4 damaged after two calls")
            << int(DBERROR_MALFORMED) << 2 << QString() << false << quint64(0)
            << notRead + "a database it needs is damaged (truncated or malformed)" << QString();
        QTest::newRow("5 no tables") << int(DBERROR_NO_TABLES) << 0 << QString() << false << quint64(0)
                                     << notRead + "a database it needs lacks its tables" << QString();
        // With the rest read, the error names its table and the category counts as read in part.
        QTest::newRow("5 a table, the rest read") << int(DBERROR_NO_TABLES) << 2 << "ZHANDLE" << true << quint64(0)
                                                  << notInFull + "a database it needs lacks its table ZHANDLE"
                                                  << QString();
        QTest::newRow("8 columns, the rest read")
            << int(DBERROR_NO_COLUMNS) << 2 << "ZCALLRECORD" << true << quint64(0)
            << notInFull + "a database it needs lacks columns of its table ZCALLRECORD" << QString();
        QTest::newRow("8 columns, nothing read")
            << int(DBERROR_NO_COLUMNS) << 0 << "ZCALLRECORD" << false << quint64(0)
            << notRead + "a database it needs lacks columns of its table ZCALLRECORD" << QString();
        // Its files looked up in a damaged Manifest.db: the box names it too.
        QTest::newRow("9 Manifest.db damaged, the rest read")
            << int(DBERROR_MANIFEST_DAMAGED) << 2 << QString() << true << quint64(0)
            << notInFull + "the backup's Manifest.db is damaged: files it lists could not be looked up"
            << " The backup's Manifest.db is damaged: files it lists could not be looked up.";
        // The salvage counted the pages it could not read: the numbers are told.
        QTest::newRow("9 Manifest.db damaged, its lost pages counted")
            << int(DBERROR_MANIFEST_DAMAGED) << 2 << QString() << true << quint64(3)
            << notInFull + "the backup's Manifest.db is damaged: 3 pages of the file list could not be read"
            << " The backup's Manifest.db is damaged: 3 pages of the file list could not be read.";
        QTest::newRow("9 Manifest.db damaged, nothing of it read, its lost pages counted")
            << int(DBERROR_MANIFEST_DAMAGED) << 0 << QString() << false << quint64(12)
            << notRead + "the backup's Manifest.db is damaged: 12 pages of the file list could not be read"
            << " The backup's Manifest.db is damaged: 12 pages of the file list could not be read.";
    }

    void aCategoryThatCouldNotBeReadSaysWhy()
    {
        QFETCH(int, error);
        QFETCH(int, read);
        QFETCH(QString, table);
        QFETCH(bool, inPart);
        QFETCH(quint64, pages);
        QFETCH(QString, line);
        QFETCH(QString, boxCause);
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(read));
        // Sets the error the script reports for the calls: the code, the table it names, whether
        // the rest was read, and lost pages.
        f.script.setError(DBAPP_CALL_HISTORY, error, table.toStdWString(), inPart, pages);
        f.script.setCalls(DBAPP_FACETIME, scriptedCalls(3, 2000));
        MessageBoxScript boxes({1});
        f.startScan({CallHistory, FaceTime});
        QVERIFY(f.waitForResult());

        QCOMPARE(boxes.shown().size(), 1);
        const XMessageBox::Shown box = boxes.shown().first();
        QCOMPARE(box.kind, int(XMessageBox::Warning));
        // The total is the 3 FaceTime calls plus the calls read before the failure.
        QVERIFY2(box.text.contains(QStringLiteral("%1 data has been scanned completely").arg(3 + read)),
                 qPrintable(box.text));
        // The box text is HTML, so the cause is compared HTML-escaped inside the expected
        // paragraph.
        QVERIFY2(box.text.contains(QStringLiteral("</p><p><font style='color: #333333;'>Some data could not be read: "
                                                  "Call History.%1</font></p>")
                                       .arg(QString(boxCause).toHtmlEscaped())),
                 qPrintable(box.text));

        // The row keeps what was read and says that the rest could not be.
        QVERIFY(f.rowOf(CallHistory).failed);
        QCOMPARE(f.countOf(CallHistory), read);
        const auto description = [&](int id) {
            return f.page->navigation()->indexOfCategory(id).data(Qt::AccessibleDescriptionRole).toString();
        };
        // The row's description gives the count read, with a note that the rest could not be read;
        // 0 when nothing was read.
        QCOMPARE(description(CallHistory), QStringLiteral("(%1) could not be read").arg(read));
        QVERIFY(!f.rowOf(FaceTime).failed);
        QCOMPARE(description(FaceTime), QStringLiteral("3"));

        // Shown, the category tells why: in place of an empty list, or
        // above the calls read before the failure.
        f.pick(CallHistory);
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
        auto *failure = f.page->findChild<QLabel *>(QStringLiteral("CategoryFailure"));
        QVERIFY(failure);
        QVERIFY(failure->isVisible());
        QCOMPARE(failure->text(), line);
        // With nothing read, the failure label stands in place of a view; otherwise it sits above
        // a table of the calls read.
        if (read == 0) {
            QVERIFY(!f.page->currentView());
        } else {
            QVERIFY(f.table());
            QCOMPARE(f.table()->proxyModel()->rowCount(), read);
        }
        saveShot(f.page.get(), QStringLiteral("not-read-%1%2%3")
                                   .arg(error)
                                   .arg(inPart ? "-in-part" : "")
                                   .arg(pages ? QStringLiteral("-%1-pages").arg(pages) : QString()));

        // It follows a change of language, as the window asks the page.
        {
            // The marking translator marks every text it translates with a leading '['. resetUI
            // must rebuild the label from the stored failure. After the translator is removed, a
            // second resetUI must give back the exact line.
            MarkingTranslator marking;
            QCoreApplication::installTranslator(&marking);
            f.page->resetUI();
            QVERIFY2(failure->text().startsWith(QLatin1Char('[')), qPrintable(failure->text()));
            QCoreApplication::removeTranslator(&marking);
        }
        f.page->resetUI();
        QCOMPARE(failure->text(), line);

        // What was read is recoverable.
        QVERIFY(f.page->recoverButton()->isEnabled());
        f.pick(FaceTime);
        QVERIFY(!failure->isVisible());
        QCOMPARE(f.table()->proxyModel()->rowCount(), 3);
        f.tickCategory(FaceTime);
        f.tickCategory(CallHistory);
        // A category can be ticked only when it has records, so CallHistory is listed only when
        // some calls were read.
        QCOMPARE(f.page->navigation()->checkedCategories(),
                 read > 0 ? QList<int>({CallHistory, FaceTime}) : QList<int>({FaceTime}));
    }

    // Nothing was read and a category failed: no "No data found" page, the
    // category shows why, nothing to recover.
    void aFailureWithoutAnyRecordIsNoEmptyResult()
    {
        ScanResultFixture f;
        f.show();
        f.script.setError(DBAPP_CALL_HISTORY, DBERROR_MALFORMED);
        MessageBoxScript boxes({1});
        f.startScan({CallHistory, FaceTime});
        // No result page is awaited; the test polls for up to 10 s until the result box has been
        // shown.
        QVERIFY(QTest::qWaitFor([&] { return !boxes.shown().isEmpty(); }, 10000));
        QVERIFY(f.page->shownPage() != f.page->noDataPage());
        QVERIFY(boxes.shown().first().text.contains("0 data has been scanned completely"));
        QVERIFY(boxes.shown().first().text.contains("Some data could not be read: Call History."));
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
        QVERIFY(f.page->findChild<QLabel *>(QStringLiteral("CategoryFailure"))->isVisible());
        QVERIFY(!f.page->recoverButton()->isEnabled());
        // FaceTime, empty and read, stays inert.
        f.pick(FaceTime);
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
    }

    // A backup that could not be read at all: a box says so and the page
    // goes back, never a page of empty categories.
    void anUnreadableBackupEndsWithABoxThatSaysSo_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("6 no folder") << int(DBERROR_NO_BACKUP)
                                     << "Nothing could be scanned: the backup folder does not exist or cannot be read.";
        QTest::newRow("7 no Manifest.db")
            << int(DBERROR_NO_MANIFEST)
            << "Nothing could be scanned: the backup's Manifest.db is missing or cannot be read.";
    }

    void anUnreadableBackupEndsWithABoxThatSaysSo()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        ScanResultFixture f;
        f.show();
        // Makes the whole backup fail to open. The page answers with one warning and then emits
        // the back signal itself, which the spy waits for.
        f.script.setBackupError(error);
        QSignalSpy back(f.page.get(), &ModuleBaseFrm::sigBackButtonClicked);
        MessageBoxScript boxes({1});
        f.startScan({CallHistory, FaceTime});
        QVERIFY(back.wait(10000));
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Warning));
        QCOMPARE(boxes.shown().first().text, text);
        QCOMPARE(f.page->navigation()->model()->count(), 0);
        QVERIFY(!f.page->recoverButton()->isEnabled());
        // The failure is about the backup, so no per-category error is kept.
        QVERIFY(DeviceParser::instance()->scanErrors(DeviceGroup).isEmpty());
    }

    // The scan ends while the question before the program's end is open:
    // its result never opens over the question, and shows only if the
    // program goes on.
    void theResultWaitsForTheQuitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Exit") << 1;
        QTest::newRow("Cancel") << 2;
    }

    void theResultWaitsForTheQuitQuestion()
    {
        QFETCH(int, answer);
        ScanResultFixture f;
        f.show();
        startHeldScan(f, ModuleManager::ITunesBackup);
        bool overTheQuestion = false;
        // Runs when the quit question opens. It releases the held scan, lets three result delays
        // pass with the question still open, and notes whether another modal took its place before
        // clicking the answer.
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *question) {
            f.script.release();
            QTest::qWait(3 * ViewNativeDataManage::ResultDelayMs);
            overTheQuestion = QApplication::activeModalWidget() != question;
            ModalDriver::clickButton(question, answer == 1 ? QStringLiteral("Exit") : QStringLiteral("Cancel"));
        });
        QCOMPARE(f.page->quit(), answer == 1);
        QVERIFY(!overTheQuestion);
        // The handler above was used up by the quit question, so none is left waiting.
        QCOMPARE(ModalDriver::pending(), 0);
        // After Exit no box may appear. After Cancel the held result is shown once and answered.
        MessageBoxScript boxes(answer == 1 ? QList<int>() : QList<int>{1});
        if (answer == 1) {
            QTest::qWait(3 * ViewNativeDataManage::ResultDelayMs);
        } else {
            QVERIFY(f.waitForResult());
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Success));
        }
    }

    void aReturnDuringTheResultDelayLeavesNothingToShow()
    {
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(4));
        f.script.holdAt(DBAPP_CALL_HISTORY, 2);
        f.startScan({CallHistory});
        QVERIFY(f.script.waitHeld());
        QTRY_COMPARE(f.countOf(CallHistory), 2);
        f.pick(CallHistory);
        QPointer<AbstractDataView> view = f.page->currentView();
        QVERIFY(view);
        f.script.release();
        // The end was taken; its result is 200 ms away.
        QTRY_VERIFY(!f.page->toolBar()->isScanning());
        MessageBoxScript boxes({1});
        QTest::mouseClick(f.page->backButton(), Qt::LeftButton);
        QCOMPARE(boxes.shown().first().text, kDoneReturn);
        // Waits past the delay: the return that was confirmed in between must leave no result box
        // and no view.
        QTest::qWait(2 * ViewNativeDataManage::ResultDelayMs);
        QTRY_VERIFY(!view);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(f.page->shownPage(), f.page->analysingPage());
        QVERIFY(!f.page->recoverButton()->isEnabled());
    }

    void anUnpluggedDeviceIsReleasedAndNamed_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<bool>("photosTicked");
        QTest::addColumn<QString>("text");
        // The device name is HTML-escaped inside the coloured font tag, so its own markup shows as
        // text.
        const QString interrupted = QStringLiteral(
            "Your device (<font style='color:#558AF8;'>&lt;b&gt;Kim&amp;Co&lt;/b&gt;</font>) has been disconnected "
            "and scanning has been interrupted.The program will parse and display the successfully scanned data.");
        const QString willFail = QStringLiteral("The device (<font style='color:#558AF8;'>&lt;b&gt;Kim&amp;Co&lt;/b&gt;"
                                                "</font>) is disconnected, some data type recovery will fail!");
        QTest::newRow("device, scanning") << int(ModuleManager::IOSDevice) << true << false << interrupted;
        QTest::newRow("device, photos ticked") << int(ModuleManager::IOSDevice) << false << true << willFail;
        // No box here, nor in the ITunesBackup row: a finished device scan without photos ticked,
        // or a flow without a device, shows nothing on unplugging.
        QTest::newRow("device, no photos ticked") << int(ModuleManager::IOSDevice) << false << false << QString();
        QTest::newRow("iTunes, scanning") << int(ModuleManager::ITunesBackup) << true << false << QString();
    }

    void anUnpluggedDeviceIsReleasedAndNamed()
    {
        QFETCH(int, module);
        QFETCH(bool, scanning);
        QFETCH(bool, photosTicked);
        QFETCH(QString, text);
        ScanResultFixture f;
        f.show();
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(2));
        f.script.holdAt(DBAPP_CALL_HISTORY, 2);
        f.startScan({Photos, CallHistory}, ModuleManager::ModuleType(module));
        QVERIFY(f.script.waitHeld());
        MediaInfo photo;
        photo.name = QStringLiteral("IMG_0001.JPG");
        photo.mediaKind = ImageKind;
        DeviceParser::instance()->appendRecord(DeviceGroup, Photos, QVariant::fromValue(photo));
        if (!scanning) {
            MessageBoxScript boxes({1});
            f.script.release();
            QVERIFY(f.waitForResult());
            if (photosTicked)
                f.tickCategory(Photos);
        }
        // The QPointer becomes null once the page deletes the device object; that deletion is
        // checked for every row.
        QPointer<MobileDeviceObject> device = new MobileDeviceObject;
        MobileDeviceInfo info;
        info.deviceName = QStringLiteral("<b>Kim&Co</b>");
        device->setInfo(info);
        {
            MessageBoxScript boxes(text.isEmpty() ? QList<int>{} : QList<int>{1});
            // Reports the device as unplugged; the box, when there is one, is answered with its
            // first button.
            f.page->setDeviceDisconnected(device, true);
            if (!text.isEmpty()) {
                QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Warning));
                QCOMPARE(boxes.shown().first().text, text);
            }
        }
        QTRY_VERIFY(!device);
        if (scanning) {
            MessageBoxScript boxes({1});
            f.script.release();
            QVERIFY(f.waitForResult());
        }
    }

    void aBackupErrorPointsToItsHelp()
    {
        ScanResultFixture f;
        // The help link in the box comes from this environment variable, which is removed at the
        // end of the test.
        qputenv("QUENROW_HELP_URL", "http://127.0.0.1:9/help?code");
        ModuleManager::instance()->setCurrent(ModuleManager::IOSDevice);
        {
            MessageBoxScript boxes({1});
            // The box shows the error code in brackets, followed by a link to the help page.
            f.page->setTaskRequested(0, -402653052, QStringLiteral("Error: device locked, -402653052"));
            QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Information));
            QCOMPARE(boxes.shown().first().text,
                     QStringLiteral("Sorry, an error occurred(-402653052).<br><br><a style='color:#558AF8;'href "
                                    "=\"http://127.0.0.1:9/help?code\">Check solutions</a>"));
        }
        // Another flow's page, or another request, says nothing.
        MessageBoxScript none({});
        // Requests 2 and 5, and any request made in the ITunesBackup flow, bring no box; no
        // answers are scripted for them.
        f.page->setTaskRequested(2, 2, QVariant());
        ModuleManager::instance()->setCurrent(ModuleManager::ITunesBackup);
        f.page->setTaskRequested(0, 5, QVariant());
        qunsetenv("QUENROW_HELP_URL");
    }
};

QTEST_MAIN(ScanResultPageTest)
#include "scanresultpage_test.moc"
