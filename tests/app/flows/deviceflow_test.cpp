#include "analyticstracker.h"
#include "backupbuilder.h"
#include "backupdataflowtemplate.h"
#include "backupencrypter.h"
#include "casebackupfolder.h"
#include "deviceparser.h"
#include "devicenotrecognizedfrm.h"
#include "devicesrecovermanagefrm.h"
#include "devicetrustunlockfrm.h"
#include "fakebackuphelper.h"
#include "flowfixtures.h"
#include "flowlinklabel.h"
#include "flowsinit.h"
#include "flowstyle.h"
#include "ganalytics.h"
#include "iosdevicesrecoverfrm.h"
#include "iosenteriphonepasscodedialog.h"
#include "loopbackhttpserver.h"
#include "messageboxscript.h"
#include "mobiledevicebackupmanager.h"
#include "modaldriver.h"
#include "modulemanager.h"
#include "recoverfromiosdevicefrm.h"
#include "scanbackupselecttypefrm.h"
#include "settingsentry.h"
#include "shots.h"
#include "typeselectionview.h"
#include "typeselectstartingpage.h"
#include "verifybackuppassword.h"
#include "vlog.h"
#include "widgetkit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using testsupport::LoopbackHttpServer;

namespace
{
    // The device id shared by the fake phone and the built backup; a hand-off folder ends with it
    // and the decrypted folder's name carries it.
    const QString kUdid = QStringLiteral("00008101-000A1B2C3D4E5F60");
    // Whole texts the module's boxes must show; the tests compare them exactly, so any change of
    // wording in the module must be made here too.
    const QString kFailed = QStringLiteral("An error was encountered and the analysis device failed. Please try again!");
    const QString kCannotRead =
        QStringLiteral("Cannot read your device. Please unlock it, tap \"Trust\" on it if it asks, then try again.");
    const QString kDisconnected = QStringLiteral("Your device is disconnected, please reconnect.");
    // The password the encrypted backup is built with in initTestCase; only this one, typed into
    // the password dialog, lets decryption succeed.
    const QString kBackupPassword = QStringLiteral("phone pass");

    // One analytics event as the endpoint got it.
    struct Event
    {
        // Filled from the query items en, ep.action, ep.label and ep.value; labels() keeps only
        // events whose category is RecoverfromiOSDevice.
        QString category;
        QString action;
        QString label;
        QString value;
    };

    // Example: a target of
    // /g/collect?v=2&en=RecoverfromiOSDevice&ep.action=DeviceConnection&ep.label=Trust_UnlockPage
    // gives category RecoverfromiOSDevice, action DeviceConnection, label Trust_UnlockPage and an
    // empty value.
    Event eventOf(const LoopbackHttpServer::Request &request)
    {
        // The request target holds only the path and query, so a scheme and host are put before it
        // to make a URL that QUrl can split; FullyDecoded turns escaped labels back into plain
        // text.
        const QUrlQuery query(QUrl::fromEncoded("http://x" + request.target).query());
        return {query.queryItemValue("en", QUrl::FullyDecoded), query.queryItemValue("ep.action", QUrl::FullyDecoded),
                query.queryItemValue("ep.label", QUrl::FullyDecoded),
                query.queryItemValue("ep.value", QUrl::FullyDecoded)};
    }

    // Types key by key and clicks Decrypt, as a person would. keyClicks adds to whatever is
    // already in the edit, so a second try must clear it first.
    void answerAsThePersonDoes(verifyBackupPassword *dialog, const QString &password)
    {
        QTest::keyClicks(dialog->passwordEdit(), password);
        QTest::mouseClick(dialog->decryptButton(), Qt::LeftButton);
    }
}

class DeviceFlowTest : public QObject
{
    Q_OBJECT

private:
    // Its URL goes into QUENROW_ANALYTICS_URL in initTestCase before anything else is initialised,
    // so every event the flow sends arrives here.
    LoopbackHttpServer m_analytics;
    // Index of the first request not yet looked at: newEvents reads from here on, and markEvents
    // moves it to the end.
    int m_seenRequests = 0;
    // Holds the plain and encrypted backups, built once for the whole run.
    QTemporaryDir m_work;
    QString m_helper;
    QString m_plainBackup;
    QString m_encryptedBackup;
    // The attached fake phone, or null; unplug clears it, so detaching happens at most once.
    IBaseDevice *m_phone = nullptr;
    // Recreated in init and dropped in cleanup before the phone is unplugged.
    QScopedPointer<RecoverFromiOSDeviceFrm> module;
    // Each recorded emission is one hand-off to the scan-result view; its first argument is the
    // folder.
    QScopedPointer<QSignalSpy> jumps;

    // The window's part: the services' signals reach the module queued.
    void wire()
    {
        // Queued as in the window, so the page reacts only once the event loop runs; that is why
        // plug and unplug settle after each change.
        RecoverFromiOSDeviceFrm *page = module.data();
        MobileDeviceConnect *devices = MobileDeviceConnect::instance();
        connect(devices, &MobileDeviceConnect::newDevice, page, [page](MobileDeviceObject *o) { page->setNewDevice(o); },
                Qt::QueuedConnection);
        connect(devices, &MobileDeviceConnect::deviceStatusChanged, page,
                [page](MobileDeviceObject *o) { page->setDeviceStatusChanged(o); }, Qt::QueuedConnection);
        connect(devices, &MobileDeviceConnect::deviceDisconnected, page,
                [page](MobileDeviceObject *o, bool current) { page->setDeviceDisconnected(o, current); },
                Qt::QueuedConnection);
        // The backup manager's progress and requests take the same queued path; the driver tests
        // call onTaskProgress and onTaskRequested directly instead.
        MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
        connect(backups, &MobileDeviceBackupManager::taskProgress, page,
                [page](int task, QVariant a, QVariant b, QVariant c) { page->setTaskProgress(task, a, b, c); },
                Qt::QueuedConnection);
        connect(backups, &MobileDeviceBackupManager::taskRequested, page,
                [page](int task, QVariant a, QVariant b) { page->setTaskRequested(task, a, b); },
                Qt::QueuedConnection);
    }

    // The wait sits between two settles: the device must be current before the page is asked about
    // it, and whatever it queued on becoming current must have reached the page before the test
    // goes on.
    void plug(const IOSDeviceInfo &info, bool trusted = true)
    {
        m_phone = fakequorlin::attach(info, trusted);
        flowfixtures::settle();
        QTRY_VERIFY(MobileDeviceConnect::instance()->currentDevice());
        flowfixtures::settle();
    }

    void unplug()
    {
        // Lets cleanup run after a test that already unplugged.
        if (!m_phone)
            return;
        fakequorlin::detach(m_phone);
        m_phone = nullptr;
        flowfixtures::settle();
    }

    // The stand-in backup program for the next backups; body runs with
    // $target and $udid.
    void useHelper(const QString &body)
    {
        // A failure here marks the test failed but returns only from this helper.
        m_helper = useFakeBackupHelper(body);
        QVERIFY(!m_helper.isEmpty());
    }

    // A helper that copies folder as the phone's backup after the lines.
    QString copyingHelper(const QString &folder, const QString &linesBefore = QString(), double sleepSeconds = 0)
    {
        // The script prints linesBefore, sleeps, copies the folder to $target/$udid, prints 1|100
        // and exits 0. Example: copyingHelper(m_plainBackup, "2|2\\r\\n", 30) prints 2|2 and then
        // holds for 30 s before any copy. Callers write \\r\\n so printf gets \r\n and emits CRLF.
        // The folder is single-quoted inside the script.
        return QStringLiteral("printf '%1'\nsleep %2\nmkdir -p \"$target\" && cp -r '%3' \"$target/$udid\"\n"
                              "printf '1|100\\r\\n'\nexit 0\n")
            .arg(linesBefore)
            .arg(sleepSeconds)
            .arg(folder);
    }

    // The presence of a .args file beside the helper is taken as the sign that it ran.
    bool helperRan() const { return QFile::exists(m_helper + ".args"); }
    QStringList helperArguments() const { return fakeBackupHelperArguments(m_helper); }

    // The category page with exactly these cards ticked.
    void choose(const QVector<int> &ids)
    {
        // Clicks only the rows whose tick differs from the wish, at the centre of each row's
        // rectangle, so the view's own click handling changes the state. Example: choose({1, 64})
        // ticks the cards with categories 1 and 64 and unticks every other card on both views.
        TypeSelectStartingPage *types = module->selectTypePage()->typePage();
        for (TypeSelectionView *view : {types->systemView(), types->appView()}) {
            QStandardItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                const auto info = model->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>();
                const bool wanted = ids.contains(info.category);
                if (wanted != (info.checkState == Qt::Checked))
                    QTest::mouseClick(view->listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                                      view->listView()->visualRect(model->index(row, 0)).center());
            }
        }
        // A wanted id that no card has, or a duplicate in ids, makes this count differ.
        QCOMPARE(types->selectedItems().size(), ids.size());
    }

    void openModule()
    {
        // Opens the module as the main window would, then lets queued work run.
        module->setInit();
        flowfixtures::settle();
    }

    void pressStartScan()
    {
        // A click on a hidden or disabled button does nothing, so both are checked first to make
        // such a press fail here.
        QVERIFY(module->startScanButton()->isVisible());
        QVERIFY(module->startScanButton()->isEnabled());
        QTest::mouseClick(module->startScanButton(), Qt::LeftButton);
    }

    // The analytics events since the last mark.
    QList<Event> newEvents()
    {
        // Does not move the mark; two calls in a row see the same events, which
        // helpForAPhoneThatIsNotSeen relies on.
        QList<Event> events;
        const auto requests = m_analytics.requests();
        for (int i = m_seenRequests; i < requests.size(); ++i)
            events << eventOf(requests.at(i));
        return events;
    }

    void markEvents() { m_seenRequests = m_analytics.requests().size(); }

    // Until every analytics event sent so far has reached the endpoint (its
    // client is idle once each was answered): what came before a mark then
    // never counts after it.
    static void waitForAnalytics()
    {
        // Gives the client up to 20 s to become idle.
        const GAnalytics *client = AnalyticsTracker::instance()->client();
        QTRY_VERIFY_WITH_TIMEOUT(!client->isBusy(), 20000);
    }

    // Example: label DeviceAbnormalPage with value Recover gives DeviceAbnormalPage=Recover, as
    // the deviceStateChoosesThePage rows expect.
    QStringList labels(const QList<Event> &events, const QString &action)
    {
        QStringList found;
        for (const Event &event : events) {
            if (event.category == QLatin1String("RecoverfromiOSDevice") && event.action == action)
                found << (event.value.isEmpty() ? event.label : event.label + '=' + event.value);
        }
        return found;
    }

    // A scan whose backup runs until it is stopped.
    void startLongBackup()
    {
        // The helper prints 2|2 and then sleeps 30 s before copying anything; the test that calls
        // this interrupts the backup in that time.
        plug(flowfixtures::phone(kUdid, "Ana"));
        useHelper(copyingHelper(m_plainBackup, QStringLiteral("2|2\\r\\n"), 30));
        openModule();
        module->show();
        choose({1});
        pressStartScan();
        // Returns only once the program has started, so the backup is surely running.
        QTRY_VERIFY(helperRan());
    }

    // Waits for the backup to end and the module to take it in.
    void waitForBackupEnd()
    {
        // After the manager stops, settling and a 50 ms wait let the module handle the end it was
        // sent queued.
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 20000);
        flowfixtures::settle();
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        // The default reply answers every request, which is what lets the analytics client become
        // idle in waitForAnalytics.
        QVERIFY(m_analytics.start());
        m_analytics.setDefaultReply(LoopbackHttpServer::Reply::ok("ok"));
        qputenv("QUENROW_ANALYTICS_URL", m_analytics.url("/g/collect?v=2").toUtf8());
        initWidgetKit();
        initFlows();
        useApplicationStyleSheet();
        vlogInit();
        QVERIFY(m_work.isValid());
        QVERIFY(flowfixtures::startService());
        flowfixtures::freeRemovedDevices(this);

        // Built once: a backup holding one file, and an encrypted copy of it under
        // kBackupPassword; the helpers copy one or the other into place.
        m_plainBackup = m_work.filePath("plain");
        testsupport::BackupBuilder builder(m_plainBackup.toStdString());
        builder.setUdid(kUdid.toStdString());
        builder.addFile("HomeDomain", "Library/SMS/sms.db", "the messages");
        builder.write();
        m_encryptedBackup = m_work.filePath("encrypted");
        testsupport::EncryptionOptions options;
        options.password = kBackupPassword.toStdString();
        testsupport::encryptBackup(m_plainBackup.toStdString(), m_encryptedBackup.toStdString(), options);
    }

    void init()
    {
        // Puts the fake phone back to its default: the calls succeed, the phone is not encrypted,
        // 5000000000 bytes are free (well above the 200 MB limit) and the query answers "0", which
        // thePasscodePrompt treats as no passcode.
        fakequorlin::resetCounts();
        fakequorlin::setCode(fakequorlin::CheckEncrypt, 0);
        fakequorlin::setCode(fakequorlin::SetPassword, 0);
        fakequorlin::setEncrypted(false);
        fakequorlin::setDiskSize(true, 5000000000);
        fakequorlin::setQueryValue(true, "0");
        // By default the backup copies the plain backup at once.
        useHelper(copyingHelper(m_plainBackup));
        module.reset(new RecoverFromiOSDeviceFrm);
        module->resize(1238, 700);
        wire();
        // Made after the new module exists, since it watches that object.
        jumps.reset(new QSignalSpy(module.data(), &ModuleBaseFrm::sigJumptoScanDataView));
        // deviceStateChoosesThePage expects IOSDeviceSelectiveBackup once the module is opened, so
        // opening changes this value.
        ModuleManager::instance()->setCurrent(ModuleManager::IOSDevice);
        // Events from before this test are not counted.
        markEvents();
    }

    void cleanup()
    {
        // Every ModalDriver handler a test set must have been used by now.
        QCOMPARE(ModalDriver::pending(), 0);
        ModalDriver::clear();
        MobileDeviceBackupManager::instance()->stopBackup();
        // A running backup would otherwise reach the next test's module.
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 20000);
        // A stopped backup program tells its crash once more, 500 ms later:
        // not into the next test's flow.
        if (helperRan())
            QTest::qWait(700);
        flowfixtures::settle();
        // The spy goes before the module it watches, and the module goes before the phone is
        // unplugged, so the removal reaches no page.
        jumps.reset();
        module.reset();
        unplug();
        // Releases anything the fake phone was told to hold.
        fakequorlin::hold(false);
    }

    void deviceStateChoosesThePage_data()
    {
        QTest::addColumn<QString>("device"); // none, normal, trusted, recovery, dfu
        QTest::addColumn<int>("state");     // the object's state, 0 as the listener left it
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        QTest::newRow("no device") << "none" << 0 << int(RecoverFromiOSDeviceFrm::NotConnectedPage)
                                   << "NotDeviceConnectedPage";
        QTest::newRow("not trusted") << "normal" << 0 << int(RecoverFromiOSDeviceFrm::TrustPage) << "Trust_UnlockPage";
        QTest::newRow("trusted") << "trusted" << 0 << int(RecoverFromiOSDeviceFrm::SelectTypePage)
                                 << "DeviceConnectedSuccPage";
        // A trusted phone whose object was given state 5 still gets the not-connected page: only
        // the state the listener left counts.
        QTest::newRow("normal, another state") << "trusted" << 5 << int(RecoverFromiOSDeviceFrm::NotConnectedPage)
                                               << "NotDeviceConnectedPage";
        QTest::newRow("Recovery") << "recovery" << 0 << int(RecoverFromiOSDeviceFrm::ExceptionPage)
                                  << "DeviceAbnormalPage=Recover";
        QTest::newRow("DFU") << "dfu" << 0 << int(RecoverFromiOSDeviceFrm::ExceptionPage) << "DeviceAbnormalPage=DFU";
        QTest::newRow("restorable, another state") << "dfu" << 4 << int(RecoverFromiOSDeviceFrm::NotConnectedPage)
                                                   << "NotDeviceConnectedPage";
    }

    void deviceStateChoosesThePage()
    {
        QFETCH(QString, device);
        QFETCH(int, state);
        QFETCH(int, page);
        QFETCH(QString, label);
        // Set only for recovery and DFU rows, so those can be detached at the end.
        IBaseDevice *restorable = nullptr;
        if (device == "normal" || device == "trusted") {
            plug(flowfixtures::phone(kUdid, "Ana"), device == "trusted");
        } else if (device != "none") {
            RestorableDeviceInfo info;
            info.ECID = 1311768467294899695ull;
            info.ProductType = L"iPhone13,2";
            info.DisplayName = L"iPhone 12";
            info.ConnectStatus = device == "dfu" ? DEVICE_CONNECT_DFU : DEVICE_CONNECT_RECOVERY;
            restorable = fakequorlin::attachRestorable(info);
            flowfixtures::settle();
            QTRY_VERIFY(MobileDeviceConnect::instance()->currentDevice());
        }
        // Overwrites the state of the current device object in place, before the module is opened.
        if (state) {
            MobileDeviceObject *current = MobileDeviceConnect::instance()->currentDevice();
            MobileDeviceInfo info = current->info();
            info.state = state;
            current->setInfo(info);
        }
        flowfixtures::settle();
        // The plug's own event, sent as the page followed the device.
        waitForAnalytics();
        // Marked after the plug's own event has arrived, so only the event from opening the module
        // is compared below.
        markEvents();
        openModule();
        QCOMPARE(module->currentPage(), page);
        QCOMPARE(ModuleManager::instance()->current(), ModuleManager::IOSDeviceSelectiveBackup);
        // The event comes back through the HTTP server later, so the comparison is retried until
        // it matches.
        QTRY_COMPARE(labels(newEvents(), "DeviceConnection"), QStringList {label});
        // The module is not shown here, so visibility is judged relative to it.
        QCOMPARE(module->startScanButton()->isVisibleTo(module.data()), page == RecoverFromiOSDeviceFrm::SelectTypePage);
        if (restorable) {
            // Gone while no page looks: no message.
            jumps.reset();
            // The module is dropped before the restorable device is detached.
            module.reset();
            fakequorlin::detachRestorable(restorable);
            flowfixtures::settle();
        }
    }

    void startScanFollowsThePageAndTheChoice()
    {
        module->show();
        openModule();
        // Hidden while there is no phone.
        QVERIFY(!module->startScanButton()->isVisible());
        plug(flowfixtures::phone(kUdid, "Ana"), false);
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::TrustPage));
        QVERIFY(!module->startScanButton()->isVisible());
        fakequorlin::trust(m_phone);
        flowfixtures::settle();
        QTRY_COMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::SelectTypePage));
        QVERIFY(module->startScanButton()->isVisible());
        QVERIFY(module->startScanButton()->isEnabled());
        // With nothing ticked the button stays visible but disabled; one card enables it again.
        choose({});
        QVERIFY(!module->startScanButton()->isEnabled());
        choose({1});
        QVERIFY(module->startScanButton()->isEnabled());
        saveShot(module.data(), "categories");
        // Answers the disconnect warning with button 1 and records what it shows.
        MessageBoxScript script({1});
        unplug();
        QTRY_COMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::NotConnectedPage));
        QVERIFY(!module->startScanButton()->isVisible());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, kDisconnected);
    }

    // Texts of the device are shown as typed, in markup and out of it.
    void deviceNamesAreText()
    {
        // The name holds markup, to show that it is never treated as markup.
        plug(flowfixtures::phone(kUdid, "Ana <b>Phone</b>", "16.1", "iPhone 12"), false);
        openModule();
        QCOMPARE(module->trustPage()->titleText(),
                 QStringLiteral("Please trust this computer on Ana <b>Phone</b>(iPhone 12) device."));
        // On the trust page the label is plain text; on the category page and in the driver's view
        // the name sits inside a font tag, escaped as &lt; and &gt;.
        QCOMPARE(module->trustPage()->findChild<QLabel *>("TrustTitle")->textFormat(), Qt::PlainText);
        QVERIFY(module->selectTypePage()->titleText().startsWith(
            QStringLiteral("<font color=\"#558AF8\";>Ana &lt;b&gt;Phone&lt;/b&gt;(iPhone 12)</font> is connected!")));
        QCOMPARE(module->driver()->view()->deviceText(),
                 QStringLiteral("Device: <font color=\"#558AF8\";>Ana &lt;b&gt;Phone&lt;/b&gt;(iPhone 12)</font>"));
        fakequorlin::trust(m_phone);
        flowfixtures::settle();
        QTRY_COMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::SelectTypePage));
        module->show();
        QVERIFY(QTest::qWaitForWindowExposed(module.data()));
        saveShot(module.data(), "markup-name");
    }

    void theChoiceIsLabelledInOrder()
    {
        plug(flowfixtures::phone(kUdid, "Ana", "12.5"));
        openModule();
        module->show();
        choose({1, 64});
        markEvents();
        pressStartScan();
        QTRY_COMPARE(labels(newEvents(), "SelelctAppType"), QStringList {"Contacts_FaceTime_"});
        // The categories reach the parser in the order they were ticked, as the expected label
        // also shows.
        QCOMPARE(DeviceParser::instance()->scanCategories(0), (QVector<int> {1, 64}));
        waitForBackupEnd();
    }

    void freeSpaceOnThePhone_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("ready");
        // 200 MB is 200 × 1024 × 1024 = 209715200 bytes; exactly that many is refused, and one
        // byte more passes, so free space must be strictly above the limit.
        QTest::newRow("200 MB") << qint64(209715200) << false;
        QTest::newRow("one byte more") << qint64(209715201) << true;
        // A size of -1, which cannot be read, counts as not enough.
        QTest::newRow("unreadable") << qint64(-1) << false;
    }

    void freeSpaceOnThePhone()
    {
        QFETCH(qint64, free);
        QFETCH(bool, ready);
        plug(flowfixtures::phone(kUdid, "Ana"));
        fakequorlin::setDiskSize(true, free);
        // Sets the categories directly and asks the driver alone, without a scan.
        DeviceParser::instance()->setScanCategories(0, {1});
        DevicesRecoverManageFrm *driver = module->driver();
        driver->resetProgress();
        // A box is expected only when the check fails; it is answered with button 1.
        MessageBoxScript script(ready ? QList<int>() : QList<int> {1});
        QCOMPARE(driver->checkDeviceReady(), ready);
        if (!ready)
            QCOMPARE(script.shown().at(0).text, QStringLiteral("Not enough space! Please make sure there is more than "
                                                              "200MB of free space on your device and try again."));
    }

    // Without a device: version 15.0.0 (the encryption question for calls)
    // and the placeholder device id for the backup.
    void withoutADevice()
    {
        // No phone is plugged here.
        DevicesRecoverManageFrm *driver = module->driver();
        DeviceParser::instance()->setScanCategories(0, {1, 1024});
        driver->resetProgress();
        {
            // Answer 2 is Cancel, so the check fails after one question asking to set the backup
            // password.
            MessageBoxScript script({2});
            QVERIFY(!driver->checkDeviceReady());
            QCOMPARE(script.shown().size(), 1);
            QVERIFY(script.shown().at(0).text.contains(QStringLiteral("set the backup password to")));
            QCOMPARE(script.shown().at(0).buttons, (QStringList {"Yes", "Cancel"}));
        }
        DeviceParser::instance()->setScanCategories(0, {1});
        driver->resetProgress();
        // With category 1 alone the question is not asked and the check passes.
        QVERIFY(driver->checkDeviceReady());
        driver->startBackup();
        QTRY_VERIFY(helperRan());
        // The second argument is one pipe-joined string; the target is the placeholder id and no
        // full-backup flag is passed.
        QVERIFY2(helperArguments().value(1).contains("|-target|XXXXXXXX-XXXXXXXXXXXXXXXX|"),
                 qPrintable(helperArguments().join(' ')));
        QVERIFY(!helperArguments().value(1).contains("|-a|full"));
        waitForBackupEnd();
    }

    void photosAndAlbumVideosAloneNeedNoBackup()
    {
        plug(flowfixtures::phone(kUdid, "Ana"));
        openModule();
        module->show();
        choose({16, 32});
        pressStartScan();
        // The hand-off comes within the click itself, to a VXBackup_ folder, and no program is
        // run.
        QCOMPARE(jumps->count(), 1);
        const QString folder = jumps->at(0).at(0).toString();
        QVERIFY2(QRegularExpression("/VXBackup_\\d+$").match(folder).hasMatch(), qPrintable(folder));
        QVERIFY(!helperRan());
        QVERIFY(!module->isStarted());
        QVERIFY(module->backButton()->isEnabled());
    }

    void thePasscodePrompt_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("passcode");
        QTest::addColumn<bool>("shown");
        // The prompt shows for 15.7.1 and 17.2 with a passcode; 15.7 is too early, and 16.1 has no
        // passcode.
        QTest::newRow("15.7.1 with a passcode") << "15.7.1" << "1" << true;
        QTest::newRow("17.2 with a passcode") << "17.2" << "1" << true;
        QTest::newRow("15.7 with a passcode") << "15.7" << "1" << false;
        QTest::newRow("16.1 without a passcode") << "16.1" << "0" << false;
    }

    void thePasscodePrompt()
    {
        QFETCH(QString, version);
        QFETCH(QString, passcode);
        QFETCH(bool, shown);
        plug(flowfixtures::phone(kUdid, "Ana", version));
        fakequorlin::setQueryValue(true, passcode.toStdString());
        // The prompt, twice, then the first file: the dialog shows once and
        // goes by itself.
        useHelper(copyingHelper(m_plainBackup, QStringLiteral("2|1\\r\\n2|1\\r\\n"), 0.5)
                      .replace("sleep 0.5", "sleep 0.5\nprintf '2|2\\r\\n'\nsleep 0.3"));
        openModule();
        module->show();
        choose({1});
        // Watches the dialog from before the start, so every close is counted.
        QSignalSpy ended(module->driver()->passcodeDialog(), &QDialog::finished);
        int prompts = 0;
        if (shown) {
            // Runs when the dialog is shown modally; it only counts and saves a picture, leaving
            // the dialog to close by itself.
            ModalDriver::onNext<IOSEnterIphonePasscodeDialog>([&prompts](IOSEnterIphonePasscodeDialog *dialog) {
                ++prompts;
                saveShot(dialog, "passcode");
            });
        }
        pressStartScan();
        waitForBackupEnd();
        QTRY_COMPARE(jumps->count(), 1);
        QCOMPARE(prompts, shown ? 1 : 0);
        // Shown once and closed by the phone's first file, or never shown.
        QCOMPARE(ended.count(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(ended.at(0).at(0).toInt(), 254);
        QVERIFY(!module->driver()->passcodeDialog()->isVisible());
    }

    void closingThePasscodePromptStopsTheBackup()
    {
        plug(flowfixtures::phone(kUdid, "Ana", "16.1"));
        fakequorlin::setQueryValue(true, "1");
        useHelper(copyingHelper(m_plainBackup, QStringLiteral("2|1\\r\\n"), 30));
        openModule();
        module->show();
        choose({1});
        ModalDriver::onNext<IOSEnterIphonePasscodeDialog>(
            [](IOSEnterIphonePasscodeDialog *dialog) { QTimer::singleShot(100, dialog, [dialog] { dialog->done(255); }); });
        MessageBoxScript script({1});
        pressStartScan();
        // Closing the prompt stops the program; one failure box follows, nothing is handed on, and
        // the scan can be started again.
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 15000);
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, kFailed);
        QCOMPARE(jumps->count(), 0);
        QVERIFY(!module->isStarted());
        QVERIFY(module->startScanButton()->isEnabled());
    }

    // Error code 0 stands for the program's own words, which are text; the
    // backup program's own codes are said in words, the device's by number.
    void aHelperErrorWithoutCodeShowsItsText()
    {
        // Each of the three boxes is answered with button 1.
        MessageBoxScript script({1, 1, 1});
        module->driver()->onTaskRequested(0, 0, QStringLiteral("Error: <b>device</b> said no\r\n"));
        module->driver()->onTaskRequested(0, -35, QStringLiteral("Error: backup failed, -35\r\n"));
        module->driver()->onTaskRequested(0, -4, QStringLiteral("Error: device lost, -4\r\n"));
        const auto shown = script.shown();
        QCOMPARE(shown.size(), 3);
        // The markup in the program's text is escaped, and its CRLF ending is dropped before the
        // closing bracket.
        QVERIFY2(shown.at(0).text.startsWith("Sorry, an error occurred(Error: &lt;b&gt;device&lt;/b&gt; said no)."),
                 qPrintable(shown.at(0).text));
        QVERIFY(shown.at(1).text.startsWith("Sorry, an error occurred(-35)."));
        QVERIFY(shown.at(1).text.contains("Check solutions"));
        QVERIFY2(shown.at(2).text.startsWith("Sorry, the backup of your device failed. Your device was disconnected "
                                             "during its backup."),
                 qPrintable(shown.at(2).text));
        QVERIFY(shown.at(2).text.contains("Check solutions"));
    }

    void progressAfterStopChangesNothing()
    {
        DevicesRecoverManageFrm *driver = module->driver();
        driver->resetProgress();
        // Task 0 with code 2 carries the backup percent, as the row text shows.
        driver->onTaskProgress(0, 2, 42.5, QVariant());
        QCOMPARE(driver->backupPercent(), 42.5);
        QCOMPARE(driver->view()->row(1)->text(), QStringLiteral("Back up iOS device data (42.5%)"));
        // After a stop the first row shows failed, and later progress from either task must change
        // neither the numbers nor the texts.
        driver->stop();
        QCOMPARE(driver->view()->row(0)->state(), int(StepFailed));
        driver->onTaskProgress(0, 2, 80.0, QVariant());
        driver->onTaskProgress(0, 0, m_plainBackup, QVariant());
        driver->onTaskProgress(1, 2, 5, 10);
        QCOMPARE(driver->backupPercent(), 42.5);
        // -1 means no decryption percent has been recorded.
        QCOMPARE(driver->decryptPercent(), -1.0);
        QCOMPARE(driver->stage(), 0);
        QCOMPARE(driver->view()->row(1)->text(), QStringLiteral("Back up iOS device data (42.5%)"));
        // A new scan starts clean.
        driver->resetProgress();
        QVERIFY(!driver->isStopped());
        QCOMPARE(driver->backupPercent(), -1.0);
        QCOMPARE(driver->view()->row(1)->text(), QStringLiteral("Back up iOS device data "));
        QCOMPARE(driver->view()->row(0)->state(), int(StepRunning));
    }

    void decryptionProgress_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        // Percents are given with one decimal: 1 of 3 shows 33.3%. 0 of 0 must show 0.0% rather
        // than a non-finite number, which the qIsFinite check guards.
        QTest::newRow("a third") << 1 << 3 << "Decrypt data (33.3%)";
        QTest::newRow("nothing to decrypt") << 0 << 0 << "Decrypt data (0.0%)";
        QTest::newRow("all") << 7 << 7 << "Decrypt data (100.0%)";
    }

    void decryptionProgress()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(QString, text);
        DevicesRecoverManageFrm *driver = module->driver();
        driver->resetProgress();
        // Code 1 from task 1 puts the decryption row into its running state before any count
        // comes.
        driver->onTaskProgress(1, 1, QVariant(), QVariant());
        QCOMPARE(driver->view()->row(2)->state(), int(StepRunning));
        driver->onTaskProgress(1, 2, done, total);
        QVERIFY(qIsFinite(driver->decryptPercent()));
        QCOMPARE(driver->view()->row(2)->text(), text);
    }

    // The backup's folders are made for the person alone when it starts,
    // whatever the umask. Where the data root keeps no modes
    // (flows_deviceflow_stick puts it on a stand-in for a FAT stick) the
    // person's data folder holds the backup, and the stick keeps nothing.
    void theBackupIsThePersonsAlone()
    {
        // Sets umask 022 for the whole case and removes the backup folders before and after it.
        const CaseBackupFolder folders;
        plug(flowfixtures::phone(kUdid, "Ana"));
        openModule();
        module->show();
        choose({1});
        pressStartScan();
        waitForBackupEnd();
        QTRY_COMPARE_WITH_TIMEOUT(jumps->count(), 1, 20000);
        // The handed folder lies inside the VXBackup_ folder, which must lie directly in the
        // holder.
        const QString backup = QFileInfo(jumps->at(0).at(0).toString()).path();
        QVERIFY2(QFileInfo(backup).fileName().startsWith("VXBackup_"), qPrintable(backup));
        QCOMPARE(QFileInfo(backup).path(), folders.holder);
        // Both folders are 0700 although umask 022 would give 0755.
        QCOMPARE(CaseBackupFolder::modeOf(folders.holder), 0700);
        QCOMPARE(CaseBackupFolder::modeOf(backup), 0700);
        if (folders.onStick)
            QVERIFY(!QFileInfo::exists(folders.dataRootFolder));
    }

    // A backup that ends soon is handed over finished; a longer one 1500 ms
    // after its first file, still running (the scan-result page takes its
    // end). Either way once.
    void oneHandOffPerScan_data()
    {
        QTest::addColumn<double>("seconds"); // the backup's length after its first file
        QTest::addColumn<bool>("running");   // the backup still runs at the hand-off
        // 0.2 s ends before the fallback, so the hand-off comes finished; 2.5 s outlasts it, so
        // the hand-off comes while the backup still runs.
        QTest::newRow("ends before the fallback") << 0.2 << false;
        QTest::newRow("ends after the fallback") << 2.5 << true;
    }

    void oneHandOffPerScan()
    {
        QFETCH(double, seconds);
        QFETCH(bool, running);
        QList<bool> runningAtHandOff;
        // Records, at each hand-off, whether the backup still runs; the lambda holds a local list
        // by reference, so it is disconnected before that list goes away.
        const QMetaObject::Connection seen = connect(module.data(), &ModuleBaseFrm::sigJumptoScanDataView, this,
                [&] { runningAtHandOff << MobileDeviceBackupManager::instance()->isRunning(); });
        plug(flowfixtures::phone(kUdid, "Ana"));
        useHelper(copyingHelper(m_plainBackup, QStringLiteral("2|2\\r\\n"), seconds));
        openModule();
        module->show();
        choose({1, 2});
        pressStartScan();
        QVERIFY(module->isStarted());
        QVERIFY(!module->backButton()->isEnabled());
        QVERIFY(!module->startScanButton()->isEnabled());
        QVERIFY(module->selectTypePage()->typePage()->isAnalyzingShown());
        saveShot(module.data(), "backing-up");
        waitForBackupEnd();
        QTRY_COMPARE(jumps->count(), 1);
        // Waiting past the fallback period plus 300 ms shows that the fallback timer does not hand
        // off a second time.
        QTest::qWait(RecoverFromiOSDeviceFrm::FallbackMs + 300);
        QCOMPARE(jumps->count(), 1);
        disconnect(seen);
        QCOMPARE(runningAtHandOff, QList<bool> {running});
        // The hand-off is the phone's folder inside the backup, which holds Manifest.db.
        QCOMPARE(jumps->at(0).at(0).toString(), MobileDeviceBackupManager::instance()->backupDataPath());
        QVERIFY(jumps->at(0).at(0).toString().endsWith("/" + kUdid));
        QVERIFY(QFile::exists(jumps->at(0).at(0).toString() + "/Manifest.db"));
        QVERIFY(!module->isStarted());
        QVERIFY(module->backButton()->isEnabled());
        QVERIFY(!module->selectTypePage()->typePage()->isAnalyzingShown());
        // No fallback is left waiting after the hand-off.
        QVERIFY(!module->fallbackTimer()->isActive());
    }

    // An encrypted phone: its password is verified (never removed), the
    // backup stays encrypted and its decrypted copy is what is scanned.
    void anEncryptedPhoneIsDecryptedAfterItsBackup()
    {
        plug(flowfixtures::phone(kUdid, "Ana", "16.1"));
        fakequorlin::setEncrypted(true);
        useHelper(copyingHelper(m_encryptedBackup, QStringLiteral("2|2\\r\\n")));
        openModule();
        module->show();
        choose({2, 1024});
        // The first try fails with code 3 and the dialog says so; the edit is cleared before the
        // right password is typed, since keyClicks adds to its text.
        ModalDriver::onNext<verifyBackupPassword>([](verifyBackupPassword *dialog) {
            fakequorlin::setCode(fakequorlin::SetPassword, 3);
            answerAsThePersonDoes(dialog, QStringLiteral("wrong"));
            QCOMPARE(dialog->statusText(), QStringLiteral("Wrong password"));
            fakequorlin::setCode(fakequorlin::SetPassword, 0);
            dialog->passwordEdit()->clear();
            answerAsThePersonDoes(dialog, kBackupPassword);
        });
        pressStartScan();
        waitForBackupEnd();
        QTRY_COMPARE_WITH_TIMEOUT(jumps->count(), 1, 20000);
        QTest::qWait(RecoverFromiOSDeviceFrm::FallbackMs + 300);
        QCOMPARE(jumps->count(), 1);
        const QString folder = jumps->at(0).at(0).toString();
        QVERIFY2(folder.endsWith("/BackupDecrypt_" + kUdid), qPrintable(folder));
        // The decrypted file sits under a folder named after the first two characters of its file
        // id, then the id itself.
        QFile sms(folder + "/" + QString::fromStdString(testsupport::fileIdOf("HomeDomain", "Library/SMS/sms.db"))
                                     .left(2) + "/" + QString::fromStdString(testsupport::fileIdOf("HomeDomain", "Library/SMS/sms.db")));
        QVERIFY(sms.open(QIODevice::ReadOnly));
        QCOMPARE(sms.readAll(), QByteArray("the messages"));
        // Verified twice (the wrong one, then the right one), never switched off.
        QCOMPARE(fakequorlin::calls(fakequorlin::SetPassword), 2);
        // Old and new password are the same, so the phone's password is verified and kept as it
        // was.
        QCOMPARE(fakequorlin::lastOldPassword(), kBackupPassword.toStdWString());
        QCOMPARE(fakequorlin::lastNewPassword(), kBackupPassword.toStdWString());
        // The decryption row ends done.
        QCOMPARE(module->driver()->view()->row(2)->state(), int(StepDone));
    }

    void aFailedDecryptionHandsNothingOver()
    {
        plug(flowfixtures::phone(kUdid, "Ana", "16.1"));
        fakequorlin::setEncrypted(true);
        useHelper(copyingHelper(m_encryptedBackup));
        openModule();
        module->show();
        choose({2});
        // The phone takes a password that is not the backup's.
        ModalDriver::onNext<verifyBackupPassword>(
            [](verifyBackupPassword *dialog) { answerAsThePersonDoes(dialog, QStringLiteral("not it")); });
        // The decryption failure box is answered with button 1.
        MessageBoxScript script({1});
        pressStartScan();
        waitForBackupEnd();
        QTRY_COMPARE_WITH_TIMEOUT(script.shown().size(), 1, 20000);
        // What failed: the backup's keybag refused the password.
        QCOMPARE(script.shown().at(0).text,
                 QStringLiteral("Sorry, the backup could not be decrypted. The password is wrong."));
        QCOMPARE(module->driver()->view()->row(2)->state(), int(StepFailed));
        QCOMPARE(jumps->count(), 0);
        QVERIFY(!module->isStarted());
        QVERIFY(module->startScanButton()->isEnabled());
        // Nothing reads the backup now: it goes, and nothing of the copy stays.
        const QString backup = MobileDeviceBackupManager::instance()->backupPath();
        QVERIFY2(QFileInfo(backup).fileName().startsWith("VXBackup_"), qPrintable(backup));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(backup), 10000);
        // The driver keeps no folder for later.
        QVERIFY(module->driver()->pendingBackupFolder().isEmpty());
    }

    void anUnansweredEncryptionQuestionStartsNothing()
    {
        plug(flowfixtures::phone(kUdid, "Ana"));
        openModule();
        module->show();
        choose({1});
        // A failing CheckEncrypt gives the cannot-read box before anything starts; no password
        // call is made, and the page stays ready for another press.
        fakequorlin::setCode(fakequorlin::CheckEncrypt, -5);
        {
            MessageBoxScript script({1});
            pressStartScan();
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().at(0).text, kCannotRead);
        }
        QVERIFY(!helperRan());
        QVERIFY(!module->isStarted());
        QVERIFY(module->backButton()->isEnabled());
        QVERIFY(module->startScanButton()->isEnabled());
        QVERIFY(!module->selectTypePage()->typePage()->isAnalyzingShown());
        QCOMPARE(fakequorlin::calls(fakequorlin::SetPassword), 0);
        // Once the phone answers, the same choice goes on.
        fakequorlin::setCode(fakequorlin::CheckEncrypt, 0);
        // With the code back at 0 the same choice runs to a hand-off.
        pressStartScan();
        waitForBackupEnd();
        QTRY_COMPARE(jumps->count(), 1);
    }

    void unpluggingDuringTheBackup()
    {
        startLongBackup();
        // The backup's folder exists while it runs and must be gone once the phone is unplugged.
        const QString folder = module->driver()->pendingBackupFolder();
        QVERIFY(QFileInfo(folder).isDir());
        MessageBoxScript script({1});
        unplug();
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, kDisconnected);
        // The disconnect is shown as a warning.
        QCOMPARE(script.shown().at(0).kind, int(XMessageBox::Warning));
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 10000);
        flowfixtures::settle();
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::NotConnectedPage));
        QVERIFY(!module->isStarted());
        QVERIFY(module->backButton()->isEnabled());
        QCOMPARE(jumps->count(), 0);
        // The backup's failure comes after the warning: no second message.
        QCOMPARE(script.shown().size(), 1);
    }

    // The backup program tells the loss before the phone's removal comes,
    // and stops after it: one box for one loss, in the program's words.
    void aLostPhoneIsToldOnce()
    {
        plug(flowfixtures::phone(kUdid, "Ana"));
        // The program reports the loss, then holds for 30 s and exits with 1, so the loss arrives
        // before the unplug.
        useHelper(QStringLiteral("printf 'Error: device lost, -4\\r\\n'\nsleep 30\nexit 1\n"));
        openModule();
        module->show();
        choose({1});
        MessageBoxScript script({1});
        pressStartScan();
        QTRY_COMPARE_WITH_TIMEOUT(script.shown().size(), 1, 10000);
        QVERIFY2(script.shown().at(0).text.contains(QStringLiteral("disconnected")),
                 qPrintable(script.shown().at(0).text));
        unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 15000);
        // The 700 ms also catches the late second crash report mentioned in cleanup; still one box
        // only.
        QTest::qWait(700);
        flowfixtures::settle();
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::NotConnectedPage));
        QVERIFY(!module->isStarted());
        QCOMPARE(jumps->count(), 0);
        QStringList texts;
        for (const auto &shown : script.shown())
            texts << shown.text;
        QVERIFY2(texts.size() == 1, qPrintable(texts.join(" | ")));
    }

    void quittingDuringTheBackup_data()
    {
        QTest::addColumn<int>("answer");
        // Button 1 is Exit and 2 is Cancel.
        QTest::newRow("Exit") << 1;
        QTest::newRow("Cancel") << 2;
    }

    void quittingDuringTheBackup()
    {
        QFETCH(int, answer);
        startLongBackup();
        QVERIFY(MobileDeviceBackupManager::instance()->isRunning());
        {
            MessageBoxScript script({answer});
            // quit returns true only when Exit is chosen.
            QCOMPARE(module->quit(), answer == 1);
            QCOMPARE(script.shown().at(0).text,
                     QStringLiteral("Backing up data, are you sure you want to exit the program?"));
            QCOMPARE(script.shown().at(0).buttons, (QStringList {"Exit", "Cancel"}));
        }
        if (answer == 1) {
            QVERIFY(module->driver()->isStopped());
            QTRY_VERIFY_WITH_TIMEOUT(!MobileDeviceBackupManager::instance()->isRunning(), 15000);
        } else {
            QTest::qWait(200);
            QVERIFY(MobileDeviceBackupManager::instance()->isRunning());
            QVERIFY(!module->driver()->isStopped());
        }
        // After Cancel the backup still runs, and stopping it below shows a failure box answered
        // with 1; after Exit no box is expected.
        MessageBoxScript after({answer == 1 ? QList<int>() : QList<int> {1}});
        MobileDeviceBackupManager::instance()->stopBackup();
        // Up to 15 s for the module to take in the stop.
        QTRY_VERIFY_WITH_TIMEOUT(!module->isStarted(), 15000);
        waitForBackupEnd();
        QCOMPARE(jumps->count(), 0);
    }

    void helpForAPhoneThatIsNotSeen()
    {
        openModule();
        module->show();
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::NotConnectedPage));
        saveShot(module.data(), "not-connected");
        // Found by object name; its accessible name is what assistive tools read.
        auto *link = module->findChild<FlowLinkLabel *>(QStringLiteral("NotRecognizedLink"));
        QVERIFY(link);
        QCOMPARE(link->accessibleName(), QStringLiteral("Device is connected but unrecognized?"));
        // The help dialog is closed with 255 once its picture is saved.
        ModalDriver::onNext<DeviceNotrecognizedFrm>([](DeviceNotrecognizedFrm *help) {
            saveShot(help, "not-recognized");
            help->done(255);
        });
        markEvents();
        // Press, as the keyboard and assistive tools give it.
        link->click();
        // A connection event of the test before may still arrive late on a
        // loaded machine: the press's own event is what counts, once.
        QTRY_VERIFY(labels(newEvents(), "DeviceConnection").contains("Click_ConnectedNotRecognized"));
        // newEvents keeps the mark in place, so this second read sees the same events and the
        // click event must appear exactly once.
        QCOMPARE(labels(newEvents(), "DeviceConnection").count("Click_ConnectedNotRecognized"), 1);
    }

    void theRepairToolIsASetting()
    {
        // Read while the page is built, so the variable is removed straight after and does not
        // reach other tests.
        qputenv("QUENROW_REPAIR_URL", "http://127.0.0.1:9/repair");
        // A separate page on the stack, apart from the module init made.
        RecoverFromiOSDeviceFrm page;
        qunsetenv("QUENROW_REPAIR_URL");
        const auto *note = page.findChild<FlowLinkLabel *>(QStringLiteral("ExceptionNote"));
        QVERIFY(note);
        QCOMPARE(note->linkAddress(), QStringLiteral("http://127.0.0.1:9/repair"));
        QCOMPARE(note->accessibleName(), QStringLiteral("iOS System Repair Tool"));
        QVERIFY2(note->text().contains("href=\"http://127.0.0.1:9/repair\""), qPrintable(note->text()));
    }

    void backLeavesTheModule()
    {
        plug(flowfixtures::phone(kUdid, "Ana"));
        openModule();
        module->show();
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::SelectTypePage));
        QSignalSpy back(module.data(), &ModuleBaseFrm::sigBackButtonClicked);
        // Back is reported once and the page returns to not-connected; opened again with the phone
        // still plugged, it shows the categories.
        QTest::mouseClick(module->backButton(), Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::NotConnectedPage));
        QVERIFY(!module->startScanButton()->isVisible());
        // Opened again, it shows the phone's page.
        openModule();
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::SelectTypePage));
        QVERIFY(module->startScanButton()->isVisible());
    }

    void nothingRunsNothingAsksAtQuit()
    {
        // The script holds no answers: with nothing running, quit must return true without asking.
        MessageBoxScript script({});
        QVERIFY(module->quit());
    }

    void aNewDeviceDuringTheBackupChangesNothing()
    {
        startLongBackup();
        // Null device signals during a backup leave the page, the started state and the disabled
        // Back button alone; stopping then gives the usual failure box.
        module->setNewDevice(nullptr);
        module->setDeviceStatusChanged(nullptr);
        QCOMPARE(module->currentPage(), int(RecoverFromiOSDeviceFrm::SelectTypePage));
        QVERIFY(module->isStarted());
        QVERIFY(!module->backButton()->isEnabled());
        MessageBoxScript script({1});
        MobileDeviceBackupManager::instance()->stopBackup();
        waitForBackupEnd();
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, kFailed);
    }
};

// QTEST_MAIN is used, as these tests show widgets, click buttons and save pictures of them.
QTEST_MAIN(DeviceFlowTest)
#include "deviceflow_test.moc"
