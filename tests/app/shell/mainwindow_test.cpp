/*
 * Drives the main window with every module page replaced by a fake that only counts, in g_calls
 * under its object name, what the window asked of it. The tests cover page switching and back,
 * event routing to the current page, the taskbar progress, the menu and its languages, the kit's
 * dialogs, the title bar and the quit sequence. The quit never ends the process: the tests swap
 * the process end and the step observer through QuitSequence hooks. The deletion program is
 * pointed at a script that only writes down the folders it was handed. Engines and a decryption
 * library that hold their worker threads let the tests check that the quit waits from the event
 * loop and keeps the window answering. Each test gets a fresh window in English from init(), and
 * cleanup() checks that every scripted dialog handler was used, then clears every hook.
 */
#include "aboutdialog.h"
#include "appevent.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "exportdeploydialog.h"
#include "pathdoesnotexistdialog.h"
#include "pathinvaliddialog.h"
#include "fileutils.h"
#include "heldpipe.h"
#include "homepagefrm.h"
#include "idbexecutor.h"
#include "maininterfacefrm.h"
#include "maininterfacetitlefrm.h"
#include "modalclosefilter.h"
#include "messageboxscript.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "mobiledeviceobject.h"
#include "oneclickwidget.h"
#include "modaldriver.h"
#include "moduleregistry.h"
#include "quitsequence.h"
#include "recovernatmanager.h"
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "shellinit.h"
#include "shots.h"
#include "taskbarprogress.h"
#include "upgradedialog.h"
#include "vlog.h"
#include "volsark.h"
#include "widgetkit.h"
#include "xmessagebox.h"

#include "loopbackhttpserver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QtTest>

#include <dbrecords.h>

#include <atomic>
#include <functional>
#include <thread>

namespace
{
    // What the window did to a page.
    struct Calls
    {
        // Counts of the window's calls to one fake page. init counts setInit, and reset counts
        // resetUI.
        int init = 0;
        int reset = 0;
        int newDevice = 0;
        int taskProgress = 0;
        int quit = 0;        // asked
        int quitUnasked = 0; // told
        QStringList scans; // "backup|device"
    };

    // Keyed by a page's object name: "device", "itunes", "icloud" or "data". operator[] makes a
    // zeroed entry on first use, so a page that was never touched reads 0 everywhere. init()
    // clears the map.
    QMap<QString, Calls> g_calls;
    // What every fake page answers when the window asks whether it may quit. init() resets it to
    // true; false stands for a page that refuses.
    bool g_quitAnswer = true;

    // When the label is missing, this returns "<no name>" in place of its text, so a QCOMPARE
    // fails with a readable value and never dereferences null.
    QString labelText(QWidget *root, const QString &objectName)
    {
        const auto *label = root->findChild<QLabel *>(objectName);
        return label ? label->text() : QStringLiteral("<no %1>").arg(objectName);
    }

    // A missing label counts as not showing.
    bool labelShowing(QWidget *root, const QString &objectName)
    {
        const auto *label = root->findChild<QLabel *>(objectName);
        return label && label->isVisible();
    }

    // Visible texts of the dialog that do not fit their place: a label wider
    // than itself (or taller, when it wraps), a button narrower than its text.
    QStringList clippedTexts(QWidget *dialog)
    {
        QStringList clipped;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // A wrapping label fits when the height it needs at its width is within its height.
            // Any other label fits when its size hint is no wider than itself: a hint 120 px wide
            // in a 100 px label is clipped.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits)
                clipped << label->text();
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // Eight pixels are allowed for the button's padding. Text 95 px wide in a 100 px
            // button gives 103 > 100, so it counts as clipped.
            if (button->isVisible() && !button->text().isEmpty()
                && button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
                clipped << button->text();
        }
        return clipped;
    }

    // What the program's log gained since it was size bytes long.
    QByteArray logSince(qint64 size)
    {
        QFile log(SettingsEntry::instance()->logPath() + QStringLiteral("/app.txt"));
        // When the log cannot be opened or positioned at size, the result is empty, and a
        // following contains() check fails.
        if (!log.open(QIODevice::ReadOnly) || !log.seek(size))
            return QByteArray();
        return log.readAll();
    }

    // The size before a test acts, passed to logSince afterwards. QFileInfo gives 0 for a log not
    // yet written, so everything logged counts as new.
    qint64 logSize()
    {
        return QFileInfo(SettingsEntry::instance()->logPath() + QStringLiteral("/app.txt")).size();
    }

    // An update answer with a CheckResult of 1, the only verdict tried in these tests that makes
    // the window show the update dialog, plus the details its labels show.
    QVariantMap newVersion()
    {
        return {{"CheckResult", 1},
                {"Version", "8.2"},
                {"Size", "92.4 MB"},
                {"Release Date", "2024-03-15"},
                {"What's New", "Faster scans"},
                {"Download URL", "https://downloads.example.org/quenrow.exe"}};
    }

    // Points the quit's deletion program at a recorder for its lifetime:
    // the media cache of the build folder is no test's to delete.
    class RubbishRecorder
    {
    public:
        // Writes a shell script that puts each of its arguments on its own line in a temporary
        // file and then renames that file to handed(). The list therefore appears whole or not at
        // all, and a test that sees the file exists can read all of it. The earlier
        // QUENROW_RUBBISH value is kept, and the destructor puts it back.
        RubbishRecorder()
            : m_saved(qgetenv("QUENROW_RUBBISH"))
        {
            const QString recorder = m_work.filePath(QStringLiteral("rubbish"));
            QFile script(recorder);
            if (script.open(QIODevice::WriteOnly))
                script.write(QStringLiteral("#!/bin/sh\nfor f in \"$@\"; do echo \"$f\"; done > '%1.part'\n"
                                            "mv '%1.part' '%1'\n")
                                 .arg(handed())
                                 .toUtf8());
            script.close();
            // Only the owner may run the script, which is enough for the quit to start it.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("QUENROW_RUBBISH", recorder.toLocal8Bit());
        }
        ~RubbishRecorder() { qputenv("QUENROW_RUBBISH", m_saved); }
        QString handed() const { return m_work.filePath(QStringLiteral("handed")); }

    private:
        // Holds the script and the list the script writes. Both go with the recorder.
        QTemporaryDir m_work;
        QByteArray m_saved;
    };

    // An engine in the middle of a long file: Stop is heard only once the
    // test lets the pass end.
    class SlowEngine final : public IDBExecutor
    {
    public:
        // Shared by every SlowEngine. started is released once for each pass that begins, and
        // Start blocks on letEnd until the test releases it. inPass is true for exactly that
        // blocked stretch and is read from the test's thread, hence atomic.
        static inline QSemaphore started {0};
        static inline QSemaphore letEnd {0};
        static inline std::atomic<bool> inPass {false};

        // Runs on the scan's worker thread and keeps it inside the pass. Stop does nothing, so a
        // stop request cannot shorten the wait; only letEnd can.
        void Start() override
        {
            inPass = true;
            started.release();
            letEnd.acquire();
            inPass = false;
        }
        void Stop() override {}
        void SetParam(const DBExecutorParam &) override {}
        void SetCallback(DBExecutorCallback, void *) override {}
        std::wstring GetWhatsAppOwner(std::wstring) override { return {}; }
        int ConnectDevice(std::wstring) override { return 0; }
        int DisconnectDevice() override { return 0; }
        int ExportFromDevice(std::wstring, std::wstring, intptr_t) override { return 1; }
    };

    // An engine that gives one app picture, whose file is the path given.
    class PictureEngine final : public IDBExecutor
    {
    public:
        // The path is stored as the file of the one picture record that Start reports.
        explicit PictureEngine(const QString &path) { m_picture.filePath = path.toStdWString(); }

        // Reports a single record of the app-image kind to the callback given by SetCallback, with
        // the user pointer handed back. SetCallback has to come before Start, since the callback
        // starts out null.
        void Start() override
        {
            const int status = DBSTATUS_RECORD;
            m_callback(&status, DBAPP_3RD_IMAGE, 0, &m_picture, m_user);
        }
        void Stop() override {}
        void SetParam(const DBExecutorParam &) override {}
        void SetCallback(DBExecutorCallback callback, void *user) override
        {
            m_callback = callback;
            m_user = user;
        }
        std::wstring GetWhatsAppOwner(std::wstring) override { return {}; }
        int ConnectDevice(std::wstring) override { return 0; }
        int DisconnectDevice() override { return 0; }
        int ExportFromDevice(std::wstring, std::wstring, intptr_t) override { return 1; }

    private:
        STFiles m_picture;
        DBExecutorCallback m_callback = nullptr;
        void *m_user = nullptr;
    };

    // A decryption that runs until it is stopped, then takes a while to
    // take its copy back (ends); one that never ends holds on until the
    // test lets it go.
    class HeldDecryption final : public IVolsarkMgr
    {
    public:
        explicit HeldDecryption(bool endsWhenStopped)
            : m_endsWhenStopped(endsWhenStopped)
        {
        }

        // Forwards to the explained variant with no failure record, so both entry points hold the
        // same way.
        bool DecryptBackup(std::wstring backup, std::wstring crypt, std::wstring password,
                           VolsarkProgressCallback progress, std::atomic<bool> *stopFlag) override
        {
            return DecryptBackupExplained(backup, crypt, password, progress, stopFlag, nullptr);
        }
        // Releases started, then polls every 5 ms. It stops polling once the test sets letGo, or
        // once the stop flag is set when m_endsWhenStopped is true. Another 100 ms then passes
        // before ended is set, and the decryption reports failure. With m_endsWhenStopped false,
        // only letGo ends it.
        bool DecryptBackupExplained(std::wstring, std::wstring, std::wstring, VolsarkProgressCallback,
                                    std::atomic<bool> *stopFlag, VolsarkFailure *) override
        {
            started.release();
            while (!letGo && !(m_endsWhenStopped && stopFlag->load()))
                QThread::msleep(5);
            QThread::msleep(100);
            ended = true;
            return false;
        }
        bool CheckIOSBackupEncrypt(std::wstring) override { return true; }

        // started is released once per decryption begun. letGo and ended cross threads: the test
        // sets letGo, and the quit's observer reads ended.
        QSemaphore started {0};
        std::atomic<bool> letGo {false};
        std::atomic<bool> ended {false};

    private:
        const bool m_endsWhenStopped;
    };

    // Starts a decryption that the library holds, into a folder of the test's.
    bool startHeldDecryption(MobileDeviceBackupManager &backups, HeldDecryption &library, const QTemporaryDir &folder)
    {
        // The backup path does not exist, which HeldDecryption never checks. The result is false
        // if the library has not begun within 10 s.
        backups.decryptBackupAsync(folder.filePath("backup"), folder.filePath("copy"), QStringLiteral("pw"));
        return library.started.tryAcquire(1, 10000);
    }

    // Runs the quit from the event loop until it ends the process (or 20 s
    // pass): the steps it told, the exit code, and how often a timer of the
    // loop fired meanwhile (tick, when set, hears each).
    struct WaitedQuit
    {
        // The steps in the order the observer heard them. ended stays -1 unless the process end is
        // called, and ticks counts heartbeat timeouts while the quit runs.
        QStringList steps;
        int ended = -1;
        int ticks = 0;
        std::function<void(const QString &step)> atStep;
        std::function<void(int ticks)> tick;

        // The hooks capture this object and the local loop by reference, so they are valid only
        // during run(); callers clear them in cleanup() or set them again.
        void run(const QString &reason)
        {
            QuitSequence::setObserver([this](const QString &step) {
                steps << step;
                if (atStep)
                    atStep(step);
            });
            QEventLoop loop;
            QuitSequence::setProcessEnd([this, &loop](int code) {
                ended = code;
                loop.quit();
            });
            QTimer heartbeat;
            QObject::connect(&heartbeat, &QTimer::timeout, [this] {
                ++ticks;
                if (tick)
                    tick(ticks);
            });
            // A timer every 5 ms. It only fires if the quit gives control back to this loop while
            // it waits, so ticks measures whether the window kept answering.
            heartbeat.start(5);
            // The zero timer starts the quit once exec() is running, so any wait inside the quit
            // has to come back to this loop to be heard.
            QTimer::singleShot(0, [this, reason] {
                QuitSequence::run(reason);
                // Back at once, the rest waiting for the work.
                QCOMPARE(steps.last(), QStringLiteral("scan"));
                QVERIFY(QuitSequence::isRunning());
            });
            // A 20 s cap: if the quit never reaches its end, exec() still returns, ended stays -1
            // and the test's check on it fails.
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
    };

    // Notes whether the widget was ever shown, and closes a dialog that was,
    // so that an unexpected exec() cannot hold the test.
    class ShowWatch : public QObject
    {
    public:
        bool shown = false;
        // Returns false, so the Show still reaches the dialog. The reject is queued, so it runs
        // once the dialog is up and its own loop has started.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                shown = true;
                if (auto *dialog = qobject_cast<QDialog *>(watched))
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
            return false;
        }
    };
}

// A page whose every hook only counts into g_calls under its object name, and whose quit answers
// with g_quitAnswer.
class FakeModule : public ModuleBaseFrm
{
    Q_OBJECT

public:
    explicit FakeModule(const QString &name)
    {
        setObjectName(name);
    }
    void setInit() override { ++g_calls[objectName()].init; }
    void resetUI() override { ++g_calls[objectName()].reset; }
    bool quit() override
    {
        ++g_calls[objectName()].quit;
        return g_quitAnswer;
    }
    void quitUnasked() override { ++g_calls[objectName()].quitUnasked; }
    void setNewDevice(MobileDeviceObject *) override { ++g_calls[objectName()].newDevice; }
    void setTaskProgress(int, QVariant, QVariant, QVariant) override { ++g_calls[objectName()].taskProgress; }
};

class FakeDataView : public FakeModule
{
    Q_OBJECT

public:
    FakeDataView()
        : FakeModule(QStringLiteral("data"))
    {
    }
    // Records the backup and device ids joined by '|'. An empty device id leaves a trailing
    // "backup|".
    Q_INVOKABLE void startScan(const QString &backupId, const QString &deviceId)
    {
        g_calls[objectName()].scans << backupId + '|' + deviceId;
    }
};

namespace
{
    // Takes the window's requests for About (1010), the update check (1012)
    // and the export settings (1014) before they show a dialog.
    class DialogRequests : public QObject
    {
    public:
        // The window must outlive this object, because the destructor removes the filter from it.
        explicit DialogRequests(QObject *window)
            : m_window(window)
        {
            window->installEventFilter(this);
        }
        ~DialogRequests() override { m_window->removeEventFilter(this); }

        bool eventFilter(QObject *, QEvent *event) override
        {
            // Swallows every event type from 1010 to 1014 inclusive, 1011 and 1013 among them, and
            // records it in arrival order. Returning true means no dialog is built. Every other
            // event passes on.
            if (event->type() < 1010 || event->type() > 1014)
                return false;
            seen.append(int(event->type()));
            return true;
        }

        QList<int> seen;

    private:
        QObject *m_window;
    };
}

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // Built fresh in init() and destroyed in cleanup(), so no page state or history carries over
    // between tests.
    QScopedPointer<MainInterfaceFrm> window;

    // Null for a page that is not a FakeModule. In these tests index 1 is the device page, 2
    // iTunes, 3 iCloud and 4 the data view.
    FakeModule *module(int index) { return qobject_cast<FakeModule *>(window->page(index)); }
    QString shownTitle() { return window->titleFrm()->titleText(); }

    // Only leaf actions are matched. A submenu's own action carries no data, and its toInt() would
    // give 0, the same as About's id. Returns null when no action has the id, and callers
    // dereference the result directly.
    QAction *menuAction(int id)
    {
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            for (QAction *action : menu->actions()) {
                if (!action->menu() && action->data().toInt() == id)
                    return action;
            }
        }
        return nullptr;
    }

    // The quit's steps and its end, heard in place of the process's end.
    static void hearQuit(QStringList &steps, int &ended)
    {
        QuitSequence::setObserver([&steps](const QString &step) { steps << step; });
        QuitSequence::setProcessEnd([&ended](int code) { ended = code; });
    }

    // The iTunes module current in a window that shows.
    bool showITunesModule()
    {
        // The card's signal opens the iTunes page first, then the window is shown and waited for
        // until it is on screen.
        emit window->homePage()->sigRecoverFromiTunesClicked();
        window->show();
        return QTest::qWaitForWindowExposed(window.data());
    }

    QLabel *heading()
    {
        for (QLabel *label : window->homePage()->findChildren<QLabel *>()) {
            if (label->objectName() == QLatin1String("HomeHeading"))
                return label;
        }
        return nullptr;
    }

private slots:
    // The factories are registered before init() builds any window, so every page the window makes
    // is a fake.
    void initTestCase()
    {
        initWidgetKit();
        initShell();
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
        vlogInit();
        ModuleRegistry *registry = ModuleRegistry::instance();
        registry->registerPage(ModuleRegistry::Device, [] { return new FakeModule(QStringLiteral("device")); });
        registry->registerPage(ModuleRegistry::ITunes, [] { return new FakeModule(QStringLiteral("itunes")); });
        registry->registerPage(ModuleRegistry::ICloud, [] { return new FakeModule(QStringLiteral("icloud")); });
        registry->registerPage(ModuleRegistry::DataView, [] { return new FakeDataView; });
    }

    void init()
    {
        g_calls.clear();
        g_quitAnswer = true;
        // Each test starts from a new window switched to id 5, which the menu lists as English.
        window.reset(new MainInterfaceFrm);
        window->switchLanguage(5);
    }

    void cleanup()
    {
        // Every handler queued with onNext must have met its dialog. A leftover means an expected
        // dialog never showed.
        QCOMPARE(ModalDriver::pending(), 0);
        ModalDriver::clear();
        QuitSequence::setObserver({});
        QuitSequence::setProcessEnd({});
        QuitSequence::setScans(nullptr);
        window.reset();
        // Removes the stored language, so a test that chose one through the menu leaves nothing
        // for the next.
        QSettings().remove(QStringLiteral("Language"));
    }

    void theWindowIsReceiverZeroWhileItLives()
    {
        // Receiver 0 is the window while it exists. Once destroyed, the key is gone entirely and
        // no dangling pointer is left.
        QCOMPARE(appEventReceivers().value(0), window.data());
        window.reset();
        QVERIFY(!appEventReceivers().contains(0));
    }

    void aCardOpensItsModuleAndBackReturnsHome_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("device") << 1 << int(ModuleManager::IOSDevice) << "Recover Data from iOS Device";
        QTest::newRow("iTunes") << 2 << int(ModuleManager::ITunesBackup) << "Recover Data from iTunes Backup";
        QTest::newRow("iCloud") << 3 << int(ModuleManager::ICloudBackup) << "Recover Data from iCloud Backup";
    }

    void aCardOpensItsModuleAndBackReturnsHome()
    {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(QString, title);
        HomePageFrm *home = window->homePage();
        // Indexed by the row's index minus one: 1 is the device card, 2 iTunes and 3 iCloud.
        const QList<void (HomePageFrm::*)()> clicks {&HomePageFrm::sigRecoverFromiOSDeviceClicked,
                                                      &HomePageFrm::sigRecoverFromiTunesClicked,
                                                      &HomePageFrm::sigRecoverFromiCloudClicked};
        emit(home->*clicks.at(index - 1))();
        FakeModule *opened = module(index);
        QCOMPARE(window->currentPage(), opened);
        QCOMPARE(int(ModuleManager::instance()->current()), type);
        QCOMPARE(shownTitle(), "Quenrow (iOS) > " + title);
        // Opening a module from home leaves exactly one entry to go back to.
        QCOMPARE(window->historySize(), 1);
        // The module's set-up runs after the switch, from the event loop.
        QCOMPARE(g_calls[opened->objectName()].init, 0);
        QTRY_COMPARE(g_calls[opened->objectName()].init, 1);

        emit opened->sigBackButtonClicked();
        QCOMPARE(window->currentPage(), window->homePage());
        QCOMPARE(ModuleManager::instance()->current(), ModuleManager::Home);
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS)"));
        QCOMPARE(window->historySize(), 0);
        QCOMPARE(g_calls[opened->objectName()].init, 1);
    }

    void backFromTheScanViewRestartsTheDeviceModule()
    {
        emit window->homePage()->sigRecoverFromiOSDeviceClicked();
        QTRY_COMPARE(g_calls["device"].init, 1);
        // The jump opens page 4 and hands it the backup path with no device id, hence the trailing
        // '|'.
        emit module(1)->sigJumptoScanDataView(QStringLiteral("/backups/VXBackup_1"));
        QCOMPARE(window->currentPage(), module(4));
        QCOMPARE(g_calls["data"].scans, QStringList {QStringLiteral("/backups/VXBackup_1|")});
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS) > Recover Data from iOS Device"));
        // Home, then the device page: two entries behind the data view.
        QCOMPARE(window->historySize(), 2);

        emit module(4)->sigBackButtonClicked();
        QCOMPARE(window->currentPage(), module(1));
        QCOMPARE(g_calls["device"].init, 2); // at once, not queued
        QCOMPARE(ModuleManager::instance()->current(), ModuleManager::IOSDevice);

        emit module(1)->sigBackButtonClicked();
        QCOMPARE(window->currentPage(), window->homePage());
        QCOMPARE(ModuleManager::instance()->current(), ModuleManager::Home);
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS)"));
    }

    void backWithNothingToGoBackToStays()
    {
        // With empty history, going back stays on the home page and does nothing else.
        window->goBack();
        QCOMPARE(window->currentPage(), window->homePage());
        emit window->homePage()->sigRecoverFromiTunesClicked();
        emit module(2)->sigBackButtonClicked();
        // Back from iTunes already emptied the history, so this second back must change nothing.
        emit module(2)->sigBackButtonClicked(); // a second back: nothing left
        QCOMPARE(window->currentPage(), window->homePage());
        QCOMPARE(window->historySize(), 0);
        emit window->homePage()->sigRecoverFromiTunesClicked();
        QCOMPARE(window->currentPage(), module(2));
        QTRY_COMPARE(g_calls["itunes"].init, 2); // again on every visit
    }

    void deviceAndTaskEventsReachTheCurrentPageOnly()
    {
        emit window->homePage()->sigRecoverFromiTunesClicked();
        // Not parented to anything. Whatever deletes it later is seen through the QPointer.
        auto *device = new MobileDeviceObject;
        emit MobileDeviceConnect::instance()->newDevice(device);
        emit MobileDeviceBackupManager::instance()->taskProgress(0, 1, QVariant(), QVariant());
        QCOMPARE(g_calls["itunes"].newDevice, 0); // queued
        QTRY_COMPARE(g_calls["itunes"].newDevice, 1);
        // Task progress from the backup manager also reaches the current page through the event
        // loop.
        QTRY_COMPARE(g_calls["itunes"].taskProgress, 1);
        // The device page was never opened, so it heard nothing.
        QCOMPARE(g_calls["device"].newDevice, 0);

        // At home, a removed device is released by the page's default.
        emit module(2)->sigBackButtonClicked();
        QPointer<MobileDeviceObject> removed = device;
        emit MobileDeviceConnect::instance()->deviceDisconnected(device, true);
        QTRY_VERIFY(!removed);
    }

    void restoreUnminimises()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        // Posted, so the window handles it from the event loop, and QTRY waits for that.
        postAppEvent(MainInterfaceFrm::RestoreEvent);
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        postAppEvent(MainInterfaceFrm::RestoreEvent); // not minimised: nothing
        QCoreApplication::processEvents();
        QVERIFY(!window->isMinimized());
    }

    void aRunningITunesIsToldOnceAtATime()
    {
        int boxes = 0;
        // Runs while the box's own exec() is running, so the events processed here are handled
        // with the box up.
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *box) {
            ++boxes;
            QCOMPARE(box->text(),
                     QStringLiteral("Don't open iTunes while the program is running, or the recovery will fail."));
            // The killer tells again while the box is up.
            postAppEvent(MainInterfaceFrm::ITunesRunningEvent);
            // Lets the second posted notice be handled while the first box is still open.
            QTest::qWait(50);
            const QWidgetList windows = QApplication::topLevelWidgets();
            // Exactly one visible box: the second notice while one is up shows nothing new.
            QCOMPARE(std::count_if(windows.begin(), windows.end(),
                                   [](QWidget *w) { return qobject_cast<XMessageBox *>(w) && w->isVisible(); }),
                     1);
            QVERIFY(ModalDriver::clickButton(box, QStringLiteral("OK")));
        });
        postAppEvent(MainInterfaceFrm::ITunesRunningEvent);
        QTRY_COMPARE(boxes, 1);
        QTRY_COMPARE(ModalDriver::pending(), 0);
        // Once closed, the next notice shows again.
        MessageBoxScript script({1});
        postAppEvent(MainInterfaceFrm::ITunesRunningEvent);
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().buttons, QStringList {QStringLiteral("OK")});
        QCOMPARE(script.shown().first().title, QString());
    }

    void copyMessage_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("box");
        // Rows carry a (request, payload) pair. Only "copy-message" puts its payload on the
        // clipboard, kept as plain text. Another request name leaves the clipboard alone, and an
        // invalid QVariant shows the box asking for an export first.
        QTest::newRow("copy-message") << QVariant::fromValue(qMakePair(QStringLiteral("copy-message"),
                                                                       QVariant(QStringLiteral("See you <b>at 5</b>"))))
                                      << "See you <b>at 5</b>" << false;
        QTest::newRow("another request") << QVariant::fromValue(qMakePair(QStringLiteral("open-message"),
                                                                          QVariant(QStringLiteral("x"))))
                                         << "untouched" << false;
        QTest::newRow("invalid: export first") << QVariant() << "untouched" << true;
    }

    void copyMessage()
    {
        QFETCH(QVariant, data);
        QFETCH(QString, clipboard);
        QFETCH(bool, box);
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        // An answer is scripted only for the row that expects a box.
        MessageBoxScript script(box ? QList<int> {1} : QList<int> {});
        // Sent, not posted, so the clipboard and the box can be checked right after.
        sendAppEvent(MainInterfaceFrm::CopyMessageEvent, data);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(script.shown().size(), box ? 1 : 0);
        if (box)
            QCOMPARE(script.shown().first().text, QStringLiteral("Please export the data locally for viewing."));
    }

    void taskbarProgress_data()
    {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<int>("value");
        // Fractions are truncated (42.9 is 42), and values are clamped to 0..100. 1e300 still ends
        // at 100 without going through an int overflow, and an int passes unchanged.
        QTest::newRow("42.9 is 42") << QVariant(42.9) << 42;
        QTest::newRow("150 is 100") << QVariant(150.0) << 100;
        QTest::newRow("-5 is 0") << QVariant(-5.0) << 0;
        QTest::newRow("huge is 100") << QVariant(1e300) << 100;
        QTest::newRow("an int") << QVariant(7) << 7;
    }

    void taskbarProgress()
    {
        QFETCH(QVariant, percent);
        QFETCH(int, value);
        TaskbarProgress *progress = window->taskbarProgress();
        QCOMPARE(progress->maximum(), 100);
        QVERIFY(!progress->isVisible());
        sendAppEvent(MainInterfaceFrm::TaskbarProgressValueEvent, percent);
        QCOMPARE(progress->value(), value);
        QVERIFY(progress->isVisible());
        sendAppEvent(MainInterfaceFrm::TaskbarProgressVisibleEvent, false);
        QVERIFY(!progress->isVisible());
        // A value that is not a number neither shows the progress nor changes the value it keeps.
        sendAppEvent(MainInterfaceFrm::TaskbarProgressValueEvent, QVariant(QStringLiteral("not a number")));
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->value(), value);
        // Showing it again brings back the last valid value, checked just above.
        sendAppEvent(MainInterfaceFrm::TaskbarProgressVisibleEvent, true);
        QVERIFY(progress->isVisible());
    }

    void aPageThatRefusesKeepsTheProgramRunning()
    {
        QStringList steps;
        QuitSequence::setObserver([&](const QString &step) { steps << step; });
        // Reaching the process end fails the test.
        QuitSequence::setProcessEnd([](int) { QFAIL("the process must not end"); });
        emit window->homePage()->sigRecoverFromiTunesClicked();
        // Set after opening iTunes, so that page is the one asked, and it refuses.
        g_quitAnswer = false;
        QPushButton *close = window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // No step ran, so the quit never started.
        QVERIFY(steps.isEmpty());
    }

    void theAcceptedQuitRunsItsStepsInOrder()
    {
        RubbishRecorder rubbish;
        const QString handed = rubbish.handed();
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        // A cache folder must exist for the quit to move it aside and hand it over.
        QVERIFY(makePrivateFolder(cache));

        QStringList steps;
        int ended = -1;
        QuitSequence::setObserver([&](const QString &step) { steps << step; });
        // "(ended)" goes into the same list, proving that the process end comes after every step.
        QuitSequence::setProcessEnd([&](int code) {
            ended = code;
            steps << QStringLiteral("(ended)");
        });
        QTest::mouseClick(window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose")), Qt::LeftButton);

        QCOMPARE(steps, QuitSequence::stepNames() << QStringLiteral("(ended)"));
        // Ten steps in this order. The scan step comes before clean-up, and "end" is the last step
        // reported before the process end.
        QCOMPARE(QuitSequence::stepNames(),
                 (QStringList {"analytics", "log", "iTunes killer", "backup", "recover", "scan", "iCloud",
                               "thumbnails", "clean-up", "end"}));
        QCOMPARE(ended, 0);
        QTRY_VERIFY(QFile::exists(handed));
        QFile list(handed);
        QVERIFY(list.open(QIODevice::ReadOnly));
        // One folder per line. SkipEmptyParts drops the empty piece after the last newline.
        const QStringList folders = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
        // The cache moved aside, and only what was moved handed over.
        QVERIFY(!folders.isEmpty());
        // The first folder handed over is the cache, renamed with a ".left-" suffix. Every other
        // entry must be a backup folder named after the product.
        QVERIFY2(folders.first().startsWith(cache + QStringLiteral(".left-")), qPrintable(folders.first()));
        QVERIFY(!QFileInfo::exists(cache));
        for (const QString &folder : folders.mid(1))
            QVERIFY2(folder.endsWith(QStringLiteral("/Quenrow(iOS)_Backup")), qPrintable(folder));
        QFile log(SettingsEntry::instance()->logPath() + QStringLiteral("/app.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The close button logs its quit with the reason "close".
        QVERIFY(log.readAll().contains("app quit (close)"));
    }

    // The window manager's close (Alt+F4, the window list, the session's
    // end) asks the page and quits as the title bar's button does; the
    // window itself never closes under a running program.
    void everyCloseTakesTheQuit_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("agreed");
        QTest::newRow("title bar, agreed") << true << true;
        QTest::newRow("title bar, refused") << true << false;
        QTest::newRow("window manager, agreed") << false << true;
        QTest::newRow("window manager, refused") << false << false;
    }

    void everyCloseTakesTheQuit()
    {
        QFETCH(bool, titleBar);
        QFETCH(bool, agreed);
        RubbishRecorder rubbish;
        QStringList steps;
        int ended = -1;
        hearQuit(steps, ended);
        QVERIFY(showITunesModule());
        g_quitAnswer = agreed;
        if (titleBar)
            QTest::mouseClick(window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose")),
                              Qt::LeftButton);
        else
            QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(steps, agreed ? QuitSequence::stepNames() : QStringList());
        QCOMPARE(ended, agreed ? 0 : -1);
        // Once the quit runs, the central widget is disabled; after a refusal it stays enabled.
        QCOMPARE(window->centralWidget()->isEnabled(), !agreed);
        // The list only appears once the script has run, which happens after the clean-up step.
        if (agreed)
            QTRY_VERIFY(QFile::exists(rubbish.handed()));
    }

    // A worker in the middle of a category is waited for from the event
    // loop: the window keeps answering, and nothing it writes into goes
    // before its thread has ended.
    void theQuitWaitsForABusyScanWorker()
    {
        RubbishRecorder rubbish;
        QTemporaryDir output;
        ScaniTunesBackupManage scans(
            [](int, int, int, int, const void *) {},
            [](IDBExecutor **out) {
                *out = new SlowEngine;
                return true;
            });
        QuitSequence::setScans(&scans);
        // A scan of one category into the test's folder. Its engine comes from the factory above.
        scans.scanBackupsDb({16}, output.filePath(QStringLiteral("backup")), QString(), false, output.path());
        // The engine is now blocked inside Start on the worker thread.
        QVERIFY(SlowEngine::started.tryAcquire(1, 10000));

        WaitedQuit quit;
        bool workerLeftBeforeCleanUp = false;
        quit.atStep = [&](const QString &step) {
            if (step == QLatin1String("clean-up"))
                workerLeftBeforeCleanUp = !SlowEngine::inPass && scans.waitScanQuit(0);
        };
        // Released only once the loop has shown it keeps running.
        quit.tick = [](int ticks) {
            // 20 ticks at 5 ms is about 100 ms of the loop running while the quit waits. Only then
            // is the engine let go.
            if (ticks == 20)
                SlowEngine::letEnd.release();
        };
        quit.run(QString());
        QuitSequence::setScans(nullptr);
        QCOMPARE(quit.ended, 0);
        // The heartbeat kept firing, so the quit's wait never blocked the event loop.
        QVERIFY(quit.ticks >= 20);
        QCOMPARE(quit.steps, QuitSequence::stepNames());
        QVERIFY(workerLeftBeforeCleanUp);
        QVERIFY(!QuitSequence::isRunning());
    }

    // A scan held in the read of a record's file (a pipe nobody writes, as
    // from a disk that never answers) cannot be waited for: the quit asks it
    // to stop, waits its while, hands the folders over and ends with 0, and
    // says what it did not wait for.
    void theQuitEndsWithoutAScanHeldInAFilesRead()
    {
        const qint64 logged = logSize();
        RubbishRecorder rubbish;
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("held.JPG"));
        // Makes a pipe at the picture's path that nothing writes. A scan that reads the file
        // blocks until the pipe is released.
        HeldPipe pipe(picture);
        QVERIFY(pipe.isMade());
        // The store's own intake reads the picture's date.
        ScaniTunesBackupManage scans(ScanVardex::Sink(), [picture](IDBExecutor **out) {
            *out = new PictureEngine(picture);
            return true;
        });
        scans.scanBackupsDb({DeviceData::AppPhotos}, folder.filePath(QStringLiteral("backup")), QString(), false,
                            folder.path());
        // The scan's worker has opened the pipe and is blocked in the read.
        QVERIFY(pipe.waitForReader(30000));

        // Should the quit wait for the read after all, the pipe is let go
        // after a while: the test then fails instead of waiting for ever.
        QSemaphore quitEnded;
        // If the quit has not ended after 20 s, the pipe is released so a quit waiting on the read
        // can go on. The test then fails on heldAtCleanUp instead of hanging.
        std::thread watchdog([&] {
            if (!quitEnded.tryAcquire(1, 20000))
                pipe.release();
        });
        QuitSequence::setScans(&scans);
        // A short limit, so the quit gives up on the held worker quickly. The default is restored
        // after the run.
        QuitSequence::setWorkLimit(300);
        WaitedQuit quit;
        bool heldAtCleanUp = false;
        quit.atStep = [&](const QString &step) {
            if (step == QLatin1String("clean-up"))
                heldAtCleanUp = !scans.waitScanQuit(0);
        };
        quit.run(QStringLiteral("SIGTERM"));
        quitEnded.release();
        watchdog.join();
        // Released in any case, then the worker is waited for up to 30 s, so no thread of the scan
        // is left running when scans goes out of scope.
        pipe.release();
        QuitSequence::setScans(nullptr);
        QuitSequence::setWorkLimit(30000);
        QVERIFY(scans.waitScanQuit(30000));

        QCOMPARE(quit.ended, 0);
        QCOMPARE(quit.steps, QuitSequence::stepNames());
        QVERIFY2(heldAtCleanUp, "the quit waited for the scan's read");
        QTRY_VERIFY(QFile::exists(rubbish.handed()));
        const QByteArray text = logSince(logged);
        QVERIFY(text.contains("app quit (SIGTERM)"));
        QVERIFY(text.contains("quitting without the end of the scan worker"));
        // The held read never produced a record, so the store stays empty.
        QVERIFY(DeviceParser::instance()->records(DeviceData::DeviceGroup, DeviceData::AppPhotos).isEmpty());
    }

    // A decryption the quit stopped ends (taking its copy back) before
    // anything is handed to the deletion program, waited for from the event
    // loop; one that never ends holds the quit only so long.
    void theQuitWaitsForAStoppedDecryption_data()
    {
        QTest::addColumn<bool>("endsWhenStopped");
        QTest::newRow("ends when stopped") << true;
        QTest::newRow("never ends") << false;
    }

    void theQuitWaitsForAStoppedDecryption()
    {
        QFETCH(bool, endsWhenStopped);
        const qint64 logged = logSize();
        RubbishRecorder rubbish;
        QTemporaryDir folder;
        HeldDecryption library(endsWhenStopped);
        // A manager of the test's own, built on the held library and handed to the quit. The
        // global manager is left out.
        MobileDeviceBackupManager backups(&library);
        QuitSequence::setBackups(&backups);
        // 20000 leaves plenty of room for the 100 ms a stopped decryption takes. 300 keeps a
        // never-ending one from holding the quit long.
        QuitSequence::setWorkLimit(endsWhenStopped ? 20000 : 300);
        QVERIFY(startHeldDecryption(backups, library, folder));

        WaitedQuit quit;
        bool endedBeforeCleanUp = false;
        quit.atStep = [&](const QString &step) {
            if (step == QLatin1String("clean-up"))
                endedBeforeCleanUp = library.ended;
        };
        quit.run(QStringLiteral("SIGTERM"));
        // Lets a decryption that never ends finish now, so its thread is gone before library goes
        // out of scope.
        library.letGo = true;
        QuitSequence::setBackups(nullptr);
        QuitSequence::setWorkLimit(30000);
        QCOMPARE(quit.ended, 0);
        QCOMPARE(quit.steps, QuitSequence::stepNames());
        // Ended by clean-up only when the stop is what ends it; the other row's library was still
        // polling.
        QCOMPARE(endedBeforeCleanUp, endsWhenStopped);
        QVERIFY2(quit.ticks >= 10, "the window did not answer while the quit waited");
        const QByteArray text = logSince(logged);
        QVERIFY(text.contains("app quit (SIGTERM)"));
        // The log names the unfinished decryption only when the quit went on without it.
        QCOMPARE(text.contains("quitting without the end of the backup or decryption"), !endsWhenStopped);
    }

    // A Recover the quit stopped closes its folder (the notice that it did
    // not finish, its marker, the folder it left empty) and tells its end
    // before the quit goes on: the process ends right after.
    void theQuitWaitsForAStoppedRecoverToCloseItsFolder()
    {
        RubbishRecorder rubbish;
        QTemporaryDir out;
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        // The server never answers, so the Recover stays inside its download until it is stopped.
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        DeviceData::DocumentInfo document;
        document.name = QStringLiteral("a.pdf");
        document.path = server.url(QStringLiteral("/a"));
        document.reserved = 2;
        DeviceParser::instance()->setRecords(DeviceData::DeviceGroup, DeviceData::AppDocuments,
                                             {QVariant::fromValue(document)});
        // The Recover writes into the test's folder. The guard clears the folder and the device
        // records however the test ends.
        RecoverNatManager::setRecoverFolder(out.path());
        auto restore = qScopeGuard([] {
            RecoverNatManager::setRecoverFolder(QString());
            DeviceParser::instance()->clearAll();
        });
        RecoverNatManager *recover = RecoverNatManager::instance();
        int overs = 0;
        // Counts the Recover's end. The guard drops the connection, since this test object
        // outlives the lambda's captures.
        const auto link = connect(recover, &RecoverNatManager::sigRecoverOver, this, [&overs] { ++overs; });
        auto unlink = qScopeGuard([link] { disconnect(link); });
        recover->startRecover({DeviceData::AppDocuments});
        QVERIFY(server.waitForRequests(1, 10000));
        // The running Recover has made exactly one run folder.
        QCOMPARE(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        WaitedQuit quit;
        int oversAtCleanUp = -1;
        QStringList leftAtCleanUp;
        quit.atStep = [&](const QString &step) {
            if (step != QLatin1String("clean-up"))
                return;
            // Taken at clean-up, after every earlier step of the quit.
            oversAtCleanUp = overs;
            QDirIterator it(out.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                leftAtCleanUp << it.next();
        };
        quit.run(QStringLiteral("SIGTERM"));
        QCOMPARE(quit.ended, 0);
        QCOMPARE(quit.steps, QuitSequence::stepNames());
        QCOMPARE(oversAtCleanUp, 1);
        // Nothing is left under the folder by clean-up, not even the run folder, because it was
        // left empty.
        QCOMPARE(leftAtCleanUp, QStringList());
        QVERIFY(!recover->isRecovering());
    }

    // A signal: nobody is asked. The page does what Exit to its question
    // does, an open dialog's loop ends, the pages hear no more of the
    // services, and a second signal during the quit is only logged.
    void aSignalQuitsWithoutAsking()
    {
        const qint64 logged = logSize();
        RubbishRecorder rubbish;
        QTemporaryDir folder;
        // A decryption holds the quit, so that a second signal comes while
        // it waits.
        HeldDecryption library(false);
        // Handed to the quit, so the quit waits in its scan step while the decryption holds.
        MobileDeviceBackupManager backups(&library);
        QuitSequence::setBackups(&backups);
        QVERIFY(startHeldDecryption(backups, library, folder));
        QStringList steps;
        int ended = -1;
        hearQuit(steps, ended);
        QVERIFY(showITunesModule());

        QDialog dialog(window.data());
        // Runs while the dialog's exec() is running, so the unasked quit starts from inside that
        // nested loop.
        ModalDriver::onNext<QDialog>([&](QDialog *) { window->quitUnasked(QStringLiteral("SIGTERM")); });
        // exec() returns 0 because the quit ended the dialog's loop, not because of a button.
        QCOMPARE(dialog.exec(), 0); // returns: its loop ended
        QVERIFY(!dialog.isVisible());
        // The quit has got as far as the scan step and is waiting there for the decryption.
        QCOMPARE(steps.last(), QStringLiteral("scan"));
        // A second signal while the first quit still waits.
        window->quitUnasked(QStringLiteral("SIGINT"));
        // Letting the decryption end lets the quit run on to its end.
        library.letGo = true;
        QTRY_COMPARE(ended, 0);
        QuitSequence::setBackups(nullptr);
        QCOMPARE(steps, QuitSequence::stepNames());
        QCOMPARE(ended, 0);
        // The page was told about the quit (quitUnasked) and never asked whether it may quit.
        QCOMPARE(g_calls["itunes"].quit, 0);
        QCOMPARE(g_calls["itunes"].quitUnasked, 1);
        QVERIFY(!window->centralWidget()->isEnabled());

        // After the quit, the backup manager's progress no longer reaches the page.
        emit MobileDeviceBackupManager::instance()->taskProgress(1, 0, QVariant(), QVariant());
        QTest::qWait(50);
        QCOMPARE(g_calls["itunes"].taskProgress, 0);
        const QByteArray text = logSince(logged);
        QVERIFY(text.contains("app quit (SIGTERM)"));
        QVERIFY(text.contains("SIGINT during the quit: the quit goes on"));
        // The second signal started no quit of its own.
        QVERIFY(!text.contains("app quit (SIGINT)"));
    }

    // The window manager's close while a dialog blocks the window (which Qt
    // drops): while a decryption runs the window asks over the dialog,
    // Exit stops it and ends the program, Cancel leaves all as it was;
    // with nothing running the page asks, as for any close.
    void aCloseUnderAModalDialog_data()
    {
        QTest::addColumn<bool>("working");
        QTest::addColumn<QString>("answer");
        QTest::newRow("decrypting, Exit") << true << "Exit";
        QTest::newRow("decrypting, Cancel") << true << "Cancel";
        QTest::newRow("nothing running") << false << QString();
    }

    void aCloseUnderAModalDialog()
    {
        QFETCH(bool, working);
        QFETCH(QString, answer);
        RubbishRecorder rubbish;
        QTemporaryDir folder;
        HeldDecryption library(true);
        // Starts as the global manager. It is switched to the held one before any step runs, and
        // the observer reads whichever it points to at clean-up.
        MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
        // The quit sees no manager unless the row starts a decryption.
        QuitSequence::setBackups(nullptr);
        QStringList steps;
        int ended = -1;
        bool stoppedBeforeCleanUp = false;
        QuitSequence::setObserver([&](const QString &step) {
            steps << step;
            if (step == QLatin1String("clean-up"))
                stoppedBeforeCleanUp = !backups->isRunning();
        });
        QuitSequence::setProcessEnd([&](int code) { ended = code; });
        QVERIFY(showITunesModule());

        // The progress: modal, shown without a loop of its own.
        QDialog progress(window.data());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        // The window reports itself blocked by the modal progress dialog.
        QVERIFY(ModalCloseFilter::isBlocked(window.data()));
        MobileDeviceBackupManager held(&library);
        if (working) {
            QuitSequence::setBackups(&held);
            QVERIFY(startHeldDecryption(held, library, folder));
        }
        backups = &held;

        QWidget *askedOver = nullptr;
        QString question;
        if (working) {
            // Answers the quit's question with the row's button and notes which widget the box was
            // shown over.
            ModalDriver::onNext<XMessageBox>([&](XMessageBox *box) {
                askedOver = box->parentWidget();
                question = box->text();
                QVERIFY(ModalDriver::clickButton(box, answer));
            });
        }
        g_quitAnswer = true;
        // Stands for the window manager's close that the blocked window gets.
        window->closeUnderModal();
        QTRY_VERIFY(ModalDriver::pending() == 0);
        if (working) {
            QCOMPARE(askedOver, &progress);
            QCOMPARE(question, QStringLiteral("Scanning data, are you sure you want to exit the program?"));
            // While a decryption runs, the window asks and the page is not asked.
            QCOMPARE(g_calls["itunes"].quit, 0);
        } else {
            QCOMPARE(g_calls["itunes"].quit, 1);
        }
        // The nothing-running row has an empty answer and so counts as quitting.
        const bool quits = answer != QLatin1String("Cancel");
        if (quits)
            QTRY_COMPARE(ended, 0);
        else
            QTest::qWait(200);
        QCOMPARE(steps, quits ? QuitSequence::stepNames() : QStringList());
        // The quit closes the progress dialog. A cancel leaves it up.
        QCOMPARE(progress.isVisible(), !quits);
        QCOMPARE(held.isRunning(), working && !quits);
        if (working && quits) {
            // The decryption had stopped before clean-up, and the page was told, not asked.
            QVERIFY(stoppedBeforeCleanUp);
            QCOMPARE(g_calls["itunes"].quitUnasked, 1);
        }
        library.letGo = true;
        QuitSequence::setBackups(nullptr);
    }

    // The close asked while a work runs, left unanswered because the work
    // ended first and its dialog went, taking the question with it (a
    // Recover's progress, then its result box): the close is kept, and
    // once no dialog shows the page asks, as for any close.
    void aCloseTheWorksEndOvertakesIsKept_data()
    {
        QTest::addColumn<bool>("resultBox");
        QTest::newRow("the dialog goes") << false;
        QTest::newRow("a result box follows") << true;
    }

    void aCloseTheWorksEndOvertakesIsKept()
    {
        QFETCH(bool, resultBox);
        RubbishRecorder rubbish;
        QTemporaryDir folder;
        HeldDecryption library(false);
        MobileDeviceBackupManager held(&library);
        QuitSequence::setBackups(&held);
        auto restore = qScopeGuard([&library] {
            library.letGo = true;
            QuitSequence::setBackups(nullptr);
        });
        int ended = -1;
        QStringList steps;
        hearQuit(steps, ended);
        QVERIFY(showITunesModule());

        QDialog progress(window.data());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        QVERIFY(startHeldDecryption(held, library, folder));

        // The work ends while the question shows: its dialog goes, and a
        // result box may take its place.
        QPointer<QDialog> result;
        int askedDuringResult = -1;
        // Runs while the question box is up. The decryption is let go and waited for, then its
        // progress dialog is hidden, and in one row a result box is queued after.
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *) {
            library.letGo = true;
            QTRY_VERIFY(!held.isRunning());
            progress.hide();
            if (!resultBox)
                return;
            // Queued on the window, so the result box opens once this handler has returned and the
            // question box has gone.
            QTimer::singleShot(0, window.data(), [&] {
                QDialog box(window.data());
                result = &box;
                box.setWindowModality(Qt::ApplicationModal);
                // Reads the page's quit count while the result box is up, then closes that box.
                QTimer::singleShot(300, &box, [&] {
                    askedDuringResult = g_calls["itunes"].quit;
                    box.accept();
                });
                box.exec();
            });
        });
        g_quitAnswer = false;
        window->closeUnderModal();
        QTRY_COMPARE(g_calls["itunes"].quit, 1);
        if (resultBox)
            QCOMPARE(askedDuringResult, 0);
        QVERIFY(!QApplication::activeModalWidget());
        // Refused: the program stays, and asks no more.
        QTest::qWait(300);
        QCOMPARE(g_calls["itunes"].quit, 1);
        QCOMPARE(ended, -1);
        QCOMPARE(steps, QStringList());

        // Agreed the next time: the program ends.
        g_quitAnswer = true;
        // The same close under no dialog now: the page agrees and the quit runs to its end.
        window->closeUnderModal();
        QTRY_COMPARE(ended, 0);
    }

    void contextMenuStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("manifest");
        QTest::addColumn<bool>("added");
        // A folder is added only with the flag, given before or after the folder, and with a
        // Manifest.plist that starts "bplist00". An XML Manifest, no Manifest and the flag alone
        // all add nothing.
        QTest::newRow("folder, then the flag") << QStringList {"quenrow", "%1", "--from-context-menu"} << "bplist00"
                                               << true;
        QTest::newRow("flag, then the folder") << QStringList {"quenrow", "--from-context-menu", "%1"} << "bplist00"
                                               << true;
        QTest::newRow("no flag") << QStringList {"quenrow", "%1"} << "bplist00" << false;
        QTest::newRow("an XML Manifest") << QStringList {"quenrow", "%1", "--from-context-menu"}
                                         << "<?xml version=\"1.0\"?><plist/>" << false;
        QTest::newRow("no Manifest") << QStringList {"quenrow", "%1", "--from-context-menu"} << "" << false;
        QTest::newRow("the flag alone") << QStringList {"quenrow", "--from-context-menu"} << "bplist00" << false;
    }

    void contextMenuStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, manifest);
        QFETCH(bool, added);
        QTemporaryDir backup;
        if (!manifest.isEmpty()) {
            QFile file(backup.filePath(QStringLiteral("Manifest.plist")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(manifest.toUtf8());
        }
        // The placeholder becomes the temporary backup folder.
        arguments.replaceInStrings(QStringLiteral("%1"), backup.path());
        // Counted before, so the check is about this call's addition alone.
        const int before = ScaniTunesBackupManage::instance()->backupFolders().count(backup.path());
        QCOMPARE(MainInterfaceFrm::openBackupFromCommandLine(arguments), added);
        QCOMPARE(ScaniTunesBackupManage::instance()->backupFolders().count(backup.path()), before + (added ? 1 : 0));
    }

    void theMenuCarriesItsIds()
    {
        QMenu *menu = window->menu();
        QStringList main;
        for (QAction *action : menu->actions())
            main << action->text() + (action->menu() ? QString() : ':' + action->data().toString());
        QCOMPARE(main, (QStringList {"About:0", "Settings:3", "Check for Updates:4", "Languages", "Help"}));

        const QList<QAction *> top = menu->actions();
        QStringList languages;
        // The Languages submenu is the fourth entry; entries not visible get " hidden".
        for (QAction *action : top.at(3)->menu()->actions())
            languages << QStringLiteral("%1:%2%3").arg(action->text()).arg(action->data().toInt())
                             .arg(action->isVisible() ? "" : " hidden");
        QCOMPARE(languages, (QStringList {"English:5", "Italiano:6", QString::fromUtf8("Русский:7"), "Deutsch:8",
                                          QString::fromUtf8("Français:9"), QString::fromUtf8("Español:10"),
                                          QString::fromUtf8("Português:11"), "Japanese:12",
                                          QString::fromUtf8("简中:13"), QString::fromUtf8("繁中:14"),
                                          "Yahei:15 hidden", "Calibri:16 hidden"}));
        QStringList help;
        for (QAction *action : top.at(4)->menu()->actions())
            help << action->text() + ':' + action->data().toString();
        QCOMPARE(help, (QStringList {"Guide:17", "FAQ:18", "Open Log Folder:19"}));
    }

    // Assistive tools find the open menu below the title bar's Menu button,
    // named in the window's language, and its entries do what a click does.
    void theMenuIsBelowItsButtonInTheWindowsLanguage()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        auto *button = window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonMenu"));
        QAccessibleInterface *owner = QAccessible::queryAccessibleInterface(button);
        // The open menu is the button's last accessible child.
        QAccessibleInterface *popup = owner->child(owner->childCount() - 1);
        QVERIFY(popup);
        QCOMPARE(popup->object(), window->menu());
        const auto names = [](QAccessibleInterface *menu) {
            QStringList shown;
            for (int i = 0; i < menu->childCount(); ++i)
                shown << menu->child(i)->text(QAccessible::Name);
            return shown;
        };
        const QStringList english {"About", "Settings", "Check for Updates", "Languages", "Help"};
        QCOMPARE(names(popup), english);
        QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("Menu"));
        // Ten names: the twelve language entries less the two hidden ones.
        QCOMPARE(names(popup->child(3)->child(0)).size(), 10);
        QCOMPARE(names(popup->child(4)->child(0)), (QStringList {"Guide", "FAQ", "Open Log Folder"}));

        window->switchLanguage(8);
        QStringList german;
        // The texts expected in German come from the same translation context the menu uses.
        for (const QString &text : english)
            german << QCoreApplication::translate("QObject", text.toUtf8().constData());
        QVERIFY(german != english);
        QTRY_COMPARE(names(popup), german);
        QCOMPARE(popup->text(QAccessible::Name), QCoreApplication::translate("QObject", "Menu"));
        window->switchLanguage(5);
        QTRY_COMPARE(names(popup), english);

        // About by its Press: the menu closes, then the dialog is asked for.
        DialogRequests posted(window.data());
        window->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(window->menu()));
        // The Menu button reads as expanded while its menu shows.
        QVERIFY(owner->state().expanded);
        popup->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(posted.seen, QList<int> {1010});
        QVERIFY(!window->menu()->isVisible());
    }

    void theMenuPostsItsDialogsAfterItCloses()
    {
        // About, Settings and Check for Updates are answered from the event
        // loop, once the menu is gone (taken away here before they show).
        DialogRequests posted(window.data());
        // About (0), Settings (3) and Check for Updates (4) arrive as 1010, 1014 and 1012, in the
        // order triggered.
        for (int id : {0, 3, 4})
            menuAction(id)->trigger();
        // Nothing is posted before control goes back to the event loop.
        QVERIFY(posted.seen.isEmpty());
        QTRY_COMPARE(posted.seen, (QList<int> {1010, 1014, 1012}));
    }

    void aLanguageIsStoredExceptTheHiddenCalibri_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("stored");
        // The hidden Yahei (15) is stored as "english". The hidden Calibri (16) stores nothing, so
        // the "italian" set before stays.
        QTest::newRow("Deutsch") << 8 << "german";
        QTest::newRow("Japanese") << 12 << "japanese";
        QTest::newRow("hidden Yahei: stored") << 15 << "english";
        QTest::newRow("hidden Calibri: for this run only") << 16 << "italian";
    }

    void aLanguageIsStoredExceptTheHiddenCalibri()
    {
        QFETCH(int, id);
        QFETCH(QString, stored);
        // Preset, so a language that stores nothing shows up as this value unchanged.
        QSettings().setValue(QStringLiteral("Language"), QStringLiteral("italian"));
        menuAction(id)->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("Language")).toString(), stored);
    }

    // What assistive tools read of the Languages menu: the shown entries
    // that read checked (checkable all).
    void theLanguageInUseIsTheCheckedEntry_data()
    {
        QTest::addColumn<QList<int>>("chosen"); // by the menu; a negative id: switched to at the start
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("English at the start") << QList<int> {-5} << QStringList {"English"};
        QTest::newRow("German at the start") << QList<int> {-8} << QStringList {"Deutsch"};
        QTest::newRow("an unknown stored id is English") << QList<int> {-99} << QStringList {"English"};
        QTest::newRow("Deutsch chosen") << QList<int> {8} << QStringList {"Deutsch"};
        QTest::newRow("Deutsch, then English") << QList<int> {8, 5} << QStringList {"English"};
        QTest::newRow("Deutsch chosen twice") << QList<int> {8, 8} << QStringList {"Deutsch"};
        // After Japanese, the hidden Calibri leaves no visible entry checked.
        QTest::newRow("the hidden Calibri shows none") << QList<int> {12, 16} << QStringList();
    }

    void theLanguageInUseIsTheCheckedEntry()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, checked);
        for (int id : chosen) {
            if (id < 0)
                window->switchLanguage(-id);
            else
                menuAction(id)->trigger();
        }
        QMenu *languages = window->menu()->actions().at(3)->menu();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(languages);
        QVERIFY(face);
        // Only the ten visible entries, every one of them checkable.
        QCOMPARE(face->childCount(), 10);
        QStringList read;
        for (int i = 0; i < face->childCount(); ++i) {
            const QAccessible::State state = face->child(i)->state();
            QVERIFY(state.checkable);
            if (state.checked)
                read << face->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(read, checked);
    }

    void germanReplacesTheTextsButNotTheTitle()
    {
        emit window->homePage()->sigRecoverFromiTunesClicked();
        emit module(2)->sigBackButtonClicked();
        // Made after the window: no record, so the retranslation leaves them.
        auto *later = new QLabel(QStringLiteral("About"), window->homePage());
        auto *laterButton = new QPushButton(QStringLiteral("Help"), window->homePage());
        later->setToolTip(QStringLiteral("Settings"));
        // resetUI calls counted before the switch. Only the rise is checked.
        const int resets = g_calls["itunes"].reset;

        window->switchLanguage(8);
        // Polled, because the retranslation may come from the event loop.
        QTRY_COMPARE(heading()->text(), QStringLiteral("Stellen Sie Ihre Daten vom iOS-Gerät vollständig wieder her"));
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS)"));
        QCOMPARE(window->menu()->actions().at(0)->text(), QStringLiteral("Über"));
        QCOMPARE(window->menu()->actions().at(3)->text(), QStringLiteral("Sprachen"));
        // A language's own name stays as it is in any language.
        QCOMPARE(window->menu()->actions().at(3)->menu()->actions().at(3)->text(), QStringLiteral("Deutsch"));
        QPushButton *close = window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose"));
        QCOMPARE(close->accessibleName(), QStringLiteral("Schließen"));
        // The kit's dialogs speak it too, the long-lived update dialog included.
        UpgradeDialog *update = window->upgradeDialog();
        QCOMPARE(update->windowTitle(), QStringLiteral("Nach Updates suchen"));
        QVERIFY(update->findChild<QPushButton *>(QStringLiteral("SecondaryButton")));
        QCOMPARE(update->findChild<QPushButton *>(QStringLiteral("SecondaryButton"))->text(),
                 QStringLiteral("Später erinnern"));
        // A CheckResult of -1 shows the failed-check headline in German.
        update->showCheckResult({{"CheckResult", -1}});
        QCOMPARE(labelText(update, "UpdateHeadline"),
                 QStringLiteral("Die Update-Informationen konnten nicht abgerufen werden. Bitte versuchen Sie es "
                                "später erneut."));
        // Screen readers hear the cards in the language shown.
        QCOMPARE(window->homePage()->card(0)->accessibleName(), QStringLiteral("Daten vom iOS-Gerät wiederherstellen"));
        // The card's accessible description is its shown description.
        QCOMPARE(window->homePage()->card(2)->accessibleDescription(), window->homePage()->card(2)->description());
        QCOMPARE(later->text(), QStringLiteral("About"));
        QCOMPARE(later->toolTip(), QStringLiteral("Settings"));
        QCOMPARE(laterButton->text(), QStringLiteral("Help"));
        QVERIFY(g_calls["itunes"].reset > resets);
        // The shot shows the window as a person sees it, without the test's own widgets.
        delete later;
        delete laterButton;
        // As onReady() dresses it.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        window->setStyleSheet(readFileText(QStringLiteral(":/CSS/AppStyle.css")));
        // A fixed size, so the saved shot has the same frame in each run.
        window->setFixedSize(1240, 740);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        saveShot(window.data(), QStringLiteral("german"));

        // A page title follows the language too.
        emit window->homePage()->sigRecoverFromiCloudClicked();
        // The page's title switches with the language, and so does the switch back.
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS) > Daten aus iCloud-Backup wiederherstellen"));
        window->switchLanguage(5);
        QTRY_COMPARE(heading()->text(), QStringLiteral("Recover Your Data from iOS Device Completely"));
        QCOMPARE(shownTitle(), QStringLiteral("Quenrow (iOS) > Recover Data from iCloud Backup"));
        QCOMPARE(close->accessibleName(), QStringLiteral("Close"));
        QCOMPARE(update->windowTitle(), QStringLiteral("Check for Updates"));
    }

    void theTitleLabelIsNeverSetFromItsRecord()
    {
        // The object name as it stands. The property marks the label as one the retranslation must
        // not set.
        auto *title = window->titleFrm()->findChild<QLabel *>(QStringLiteral("TitleLabe"));
        QVERIFY(title->property("@Bypassed").toBool());
        // Recorded as the product alone: in a module it keeps the page's title.
        emit window->homePage()->sigRecoverFromiOSDeviceClicked();
        window->switchLanguage(8);
        QTRY_COMPARE(heading()->text(), QStringLiteral("Stellen Sie Ihre Daten vom iOS-Gerät vollständig wieder her"));
        // After the switch, the title still shows the page, in German.
        QCOMPARE(title->text(), QStringLiteral("Quenrow (iOS) > Daten vom iOS-Gerät wiederherstellen"));
    }

    void japaneseChangesEveryFontFamilyKeepingSizes()
    {
        auto *label = new QLabel(QStringLiteral("Sized"), window->homePage());
        QFont big = label->font();
        big.setPointSize(20);
        big.setBold(true);
        label->setFont(big);
        window->switchLanguage(12);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft Yahei"));
        // The application font becomes Microsoft Yahei at 9 points.
        QCOMPARE(QApplication::font().pointSize(), 9);
        QCOMPARE(label->font().family(), QStringLiteral("Microsoft Yahei"));
        // The family changes and the size the label set stays; bold is dropped to Normal.
        QCOMPARE(label->font().pointSize(), 20);
        QCOMPARE(label->font().weight(), int(QFont::Normal));

        // The same family again leaves every font alone.
        QFont marked = label->font();
        marked.setFamily(QStringLiteral("Marker"));
        label->setFont(marked);
        // Id 13 uses the same family as 12, so nothing is touched, and the label keeps "Marker".
        window->switchLanguage(13);
        QCOMPARE(label->font().family(), QStringLiteral("Marker"));
        window->switchLanguage(99); // outside the table: English, Calibri
        QCOMPARE(QApplication::font().family(), QStringLiteral("Calibri"));
        QCOMPARE(QApplication::font().pointSize(), 11);
        // Back to English text as well as the Calibri font.
        QTRY_COMPARE(heading()->text(), QStringLiteral("Recover Your Data from iOS Device Completely"));
    }

    void aboutShowsTheKitsDialog()
    {
        bool seen = false;
        ModalDriver::onNext<AboutDialog>([&](AboutDialog *about) {
            seen = true;
            QCOMPARE(about->parentWidget(), window.data());
            QStringList texts;
            for (const QLabel *label : about->findChildren<QLabel *>())
                texts << label->text();
            // The texts are joined with '|' in the message, so a failure shows what the dialog did
            // say.
            QVERIFY2(texts.contains(QStringLiteral("Version:8.1.0")), qPrintable(texts.join('|')));
            QVERIFY(ModalDriver::clickButton(about, QStringLiteral("Close")));
        });
        sendAppEvent(MainInterfaceFrm::AboutEvent);
        QVERIFY(seen);
        // Destroyed once closed.
        QTRY_VERIFY(window->findChildren<AboutDialog *>().isEmpty());
    }

    void settingsOpensTheExportFolderDialog()
    {
        bool seen = false;
        ModalDriver::onNext<ExportDeployDialog>([&](ExportDeployDialog *settings) {
            seen = true;
            QCOMPARE(settings->parentWidget(), window.data());
            QVERIFY(ModalDriver::clickButton(settings, QStringLiteral("TitleCloseButton")));
        });
        sendAppEvent(MainInterfaceFrm::ExportSettingsEvent);
        QVERIFY(seen);
        // The settings dialog is likewise destroyed once closed.
        QTRY_VERIFY(window->findChildren<ExportDeployDialog *>().isEmpty());
    }

    void theCheckAtStartSpeaksOnlyOfANewVersion_data()
    {
        QTest::addColumn<int>("verdict");
        QTest::newRow("up to date") << 0;
        QTest::newRow("failed") << -1;
        QTest::newRow("unknown verdict") << 7;
    }

    void theCheckAtStartSpeaksOnlyOfANewVersion()
    {
        QFETCH(int, verdict);
        // Nothing to tell: not even a hidden dialog is built for it.
        sendAppEvent(MainInterfaceFrm::UpdateResultEvent, QVariantMap {{"CheckResult", verdict}});
        QCoreApplication::processEvents();
        // The verdict built no dialog.
        QVERIFY(!window->findChild<UpgradeDialog *>());
        // Built on first request, parented to the window and hidden.
        UpgradeDialog *dialog = window->upgradeDialog();
        QCOMPARE(dialog->parentWidget(), window.data());
        QVERIFY(!dialog->isVisible());
        ShowWatch watch;
        dialog->installEventFilter(&watch);
        // With the dialog already built, the same verdict still does not show it.
        sendAppEvent(MainInterfaceFrm::UpdateResultEvent, QVariantMap {{"CheckResult", verdict}});
        QCoreApplication::processEvents();
        QVERIFY(!watch.shown);
        dialog->removeEventFilter(&watch);

        // A new version is shown at once, modally, with what the server said.
        bool seen = false;
        // The same long-lived dialog, shown modally with the server's version, size and notes.
        ModalDriver::onNext<UpgradeDialog>([&](UpgradeDialog *shown) {
            seen = true;
            QCOMPARE(shown, dialog);
            QVERIFY(shown->isModal());
            QCOMPARE(labelText(shown, "UpdateHeadline"), QStringLiteral("A new version is available!"));
            QCOMPARE(labelText(shown, "UpdateDetails"),
                     QStringLiteral("Version: 8.2 | Size: 92.4 MB | Release Date: 03-15.2024"));
            QVERIFY(labelShowing(shown, "UpdateDetails"));
            QCOMPARE(shown->findChild<QTextBrowser *>()->toPlainText(), QStringLiteral("Faster scans"));
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("Remind Me Later")));
        });
        sendAppEvent(MainInterfaceFrm::UpdateResultEvent, newVersion());
        QVERIFY(seen);
        // "Remind Me Later" closes it, and the window keeps it for later.
        QVERIFY(!dialog->isVisible());
    }

    void theMenusCheckWaitsInTheOpenDialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("details");
        QTest::newRow("newer") << 200 << QByteArray(R"({"Version": "8.2", "Size": "92.4 MB",
                                                        "Release Date": "2024-03-15"})")
                               << "A new version is available!" << true;
        // A version equal to the running one reads as up to date. A server error shows the
        // failed-check text, and neither shows details.
        QTest::newRow("same") << 200 << QByteArray(R"({"Version": "8.1.0"})") << "Current version is up to date."
                              << false;
        QTest::newRow("server error") << 500 << QByteArray() << "Could not get the update information. Please try again later."
                                      << false;
    }

    void theMenusCheckWaitsInTheOpenDialog()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, headline);
        QFETCH(bool, details);
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        const QByteArray path = "/updateinfo/quenrow_ios_com_update_win.json";
        // A JSON body for a 200, and an empty reply with the status code otherwise.
        auto reply = status == 200 ? testsupport::LoopbackHttpServer::Reply::ok(body, "application/json")
                                   : testsupport::LoopbackHttpServer::Reply::withStatus(status);
        // Trickled: the dialog is seen waiting before the answer is whole.
        reply.chunkBytes = 4;
        reply.chunkIntervalMs = 40;
        server.setReply(path, reply);
        const QByteArray previous = qgetenv("QUENROW_UPDATE_URL");
        // Points the check at the loopback server. The earlier value is put back once the dialog
        // has closed.
        qputenv("QUENROW_UPDATE_URL", server.url(QString()).toUtf8());

        QString waiting;
        QString result;
        bool detailsShown = false;
        ModalDriver::onNext<UpgradeDialog>([&](UpgradeDialog *dialog) {
            waiting = labelText(dialog, "UpdateHeadline");
            // Waits, inside the dialog's exec(), for the headline to leave its waiting text.
            QTRY_VERIFY_WITH_TIMEOUT(labelText(dialog, "UpdateHeadline") != waiting, 10000);
            result = labelText(dialog, "UpdateHeadline");
            detailsShown = labelShowing(dialog, "UpdateDetails");
            // Ends the dialog's exec() with 0, which lets the pending count reach zero.
            dialog->done(0);
        });
        postAppEvent(MainInterfaceFrm::UpdateCheckEvent);
        QTRY_COMPARE_WITH_TIMEOUT(ModalDriver::pending(), 0, 15000);
        qputenv("QUENROW_UPDATE_URL", previous);
        QCOMPARE(waiting, QStringLiteral("Checking for updates..."));
        QCOMPARE(result, headline);
        QCOMPARE(detailsShown, details);
        // The check asked for exactly this file on the server.
        QCOMPARE(server.requests().first().target, path);
        server.stop();
    }

    void theKitsDialogsFitTheirTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("english") << 5;
        QTest::newRow("german") << 8;
        QTest::newRow("french") << 9;
        QTest::newRow("russian") << 7;
        QTest::newRow("japanese") << 12;
        QTest::newRow("chinese") << 13;
    }

    void theKitsDialogsFitTheirTexts()
    {
        QFETCH(int, language);
        window->switchLanguage(language);
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        // The new texts and the layouts they ask for, as the event loop
        // brings them before anything is painted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QList<QPair<QString, QWidget *>> dialogs;
        // The update dialog belongs to the window and is only hidden. The other four are built
        // here and deleted at the end.
        UpgradeDialog *update = window->upgradeDialog();
        update->showCheckResult(newVersion());
        dialogs.append({"update", update});
        auto *about = new AboutDialog(window.data());
        dialogs.append({"about", about});
        auto *settings = new ExportDeployDialog(window.data());
        dialogs.append({"settings", settings});
        auto *missing = new PathDoesNotExistDialog(QDir::homePath() + QStringLiteral("/Desktop"), window.data());
        dialogs.append({"path-missing", missing});
        auto *unwritable = new PathInvalidDialog(window.data());
        dialogs.append({"path-unwritable", unwritable});
        for (const auto &named : qAsConst(dialogs)) {
            QWidget *dialog = named.second;
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCoreApplication::sendPostedEvents();
            saveShot(dialog, QStringLiteral("%1-%2").arg(named.first, tag));
            QVERIFY2(clippedTexts(dialog).isEmpty(),
                     qPrintable(named.first + ": " + clippedTexts(dialog).join(" | ")));
            // The update dialog is checked a second time with the failed-check text.
            if (dialog == update) {
                update->showCheckResult({{"CheckResult", -1}});
                QCoreApplication::sendPostedEvents();
                saveShot(dialog, QStringLiteral("%1-failed-%2").arg(named.first, tag));
                QVERIFY2(clippedTexts(dialog).isEmpty(), qPrintable(clippedTexts(dialog).join(" | ")));
            }
            dialog->hide();
        }
        for (QWidget *dialog : {static_cast<QWidget *>(about), static_cast<QWidget *>(settings),
                                static_cast<QWidget *>(missing), static_cast<QWidget *>(unwritable)})
            delete dialog;
        // Clears the global style sheet, so later tests do not run styled.
        qApp->setStyleSheet(QString());
    }

    void titleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Text with the product's name anywhere in it shows the product alone. Any other text,
        // empty included, follows "Quenrow (iOS) > ", and markup is shown as its characters.
        QTest::newRow("a page") << "Recover Data from iOS Device" << "Quenrow (iOS) > Recover Data from iOS Device";
        QTest::newRow("the product") << "Quenrow (iOS)" << "Quenrow (iOS)";
        QTest::newRow("the product inside") << "About Quenrow (iOS)" << "Quenrow (iOS)";
        QTest::newRow("empty") << "" << "Quenrow (iOS) > ";
        QTest::newRow("markup stays text") << "<b>Ann</b>" << "Quenrow (iOS) > <b>Ann</b>";
    }

    void titleText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        MainInterfaceTitleFrm title;
        title.setTitleText(text);
        QCOMPARE(title.titleText(), shown);
        // Plain text format is what keeps "<b>" from being read as markup.
        QCOMPARE(title.findChild<QLabel *>(QStringLiteral("TitleLabe"))->textFormat(), Qt::PlainText);
    }

    void titleBarButtonsAreNamedAndSignal()
    {
        MainInterfaceTitleFrm title;
        QSignalSpy menu(&title, &MainInterfaceTitleFrm::signalButtonMenu);
        QSignalSpy minimise(&title, &MainInterfaceTitleFrm::signalButtonMinClicked);
        QSignalSpy close(&title, &MainInterfaceTitleFrm::signalButtonCloseClicked);
        const QList<QPair<QString, QString>> buttons {
            {"ButtonMenu", "Menu"}, {"ButtonMin", "Minimize"}, {"ButtonClose", "Close"}};
        for (const auto &button : buttons) {
            auto *widget = title.findChild<QPushButton *>(button.first);
            QVERIFY(widget);
            QCOMPARE(widget->accessibleName(), button.second);
            QVERIFY(widget->text().isEmpty());
            // One click on each button gives one signal from each, counted below.
            widget->click();
        }
        QCOMPARE(menu.size(), 1);
        QCOMPARE(minimise.size(), 1);
        QCOMPARE(close.size(), 1);
        // The title label itself has no accessible name.
        QVERIFY(title.findChild<QLabel *>(QStringLiteral("TitleLabe"))->accessibleName().isEmpty());
    }

    void draggingTheTitleWithTheRightButtonMovesTheWindow()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        window->move(100, 100);
        const QPoint start = window->pos();
        MainInterfaceTitleFrm *title = window->titleFrm();
        const QPoint at(title->width() / 2, title->height() / 2);
        QTest::mousePress(title, Qt::RightButton, {}, at);
        // A move event built by hand, so it carries the held right button. The window should
        // follow by the same (30, 20).
        QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 20), title->mapToGlobal(at + QPoint(30, 20)),
                         Qt::NoButton, Qt::RightButton, {});
        QCoreApplication::sendEvent(title, &move);
        QTest::mouseRelease(title, Qt::RightButton, {}, at + QPoint(30, 20));
        QCOMPARE(window->pos(), start + QPoint(30, 20));
    }
};

// A full application, since the tests show widgets, use the clipboard and read accessibility.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
