// The main window: its layout, the pages and the moves between them, the
// services' events handed to the current page, the start and the quit.

#include "maininterfacefrm.h"

#include "maininterfacefrm_p.h"

#include "afterfirstpaint.h"
#include "analyticstracker.h"
#include "appevent.h"
#include "checkonlinetoolsversion.h"
#include "fileutils.h"
#include "homepagefrm.h"
#include "itunessessionkiller.h"
#include "maininterfacetitlefrm.h"
#include "modalclosefilter.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "mobiledeviceobject.h"
#include "modulebasefrm.h"
#include "moduleregistry.h"
#include "ownpng.h"
#include "processutils.h"
#include "quitsequence.h"
#include "realtimekillitunessessionmanager.h"
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "shellconstants.h"
#include "taskbarprogress.h"
#include "vlog.h"
#include "xmessagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

using namespace MainWindow;

namespace
{
    // After a flow's page opens, the scan-result page is built this much later.
    constexpr int ScanPageAheadMs = 300;
}

MainInterfaceFrm::MainInterfaceFrm(QWidget *parent)
    : XFramelessWindow(parent)
    , d(new MainInterfaceFrmPrivate)
{
    setupLayout();
    buildMenu();
    d->taskbarProgress = new TaskbarProgress(this);
    d->taskbarProgress->setRange(0, 100);
    initWindow();
    recordTranslatableTexts(this);
    connectSignals();
}

MainInterfaceFrm::~MainInterfaceFrm()
{
    // QWidget's destructor deletes the children after this one's part is
    // gone: their destruction must not reach the records any more.
    for (const QMetaObject::Connection &connection : qAsConst(d->recordConnections))
        disconnect(connection);
    // Senders look key 0 up from any thread: never leave it pointing here.
    QMap<int, QObject *> &receivers = appEventReceivers();
    if (receivers.value(0) == this)
        receivers.remove(0);
    // Its language goes with it.
    QCoreApplication::removeTranslator(d->translator);
    delete d->translator;
}

void MainInterfaceFrm::setupLayout()
{
    ModuleRegistry *registry = ModuleRegistry::instance();
    d->stack = new QStackedLayout;
    d->title = new MainInterfaceTitleFrm;
    d->home = new HomePageFrm;

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainInterfaceCentral"));
    setCentralWidget(central);
    // The title bar moves the window (the window manager's move where there
    // is one); its labels are part of the caption, its buttons are not.
    setTitleBar(d->title);
    for (QLabel *label : d->title->findChildren<QLabel *>())
        addCaptionWidget(label);

    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(d->title);
    column->addLayout(d->stack);
    d->stack->addWidget(d->home);
    d->stack->setCurrentWidget(d->home);
    d->home->setCardEnabled(0, registry->isRegistered(ModuleRegistry::Device));
    d->home->setCardEnabled(1, registry->isRegistered(ModuleRegistry::ITunes));
    d->home->setCardEnabled(2, registry->isRegistered(ModuleRegistry::ICloud));
}

void MainInterfaceFrm::initWindow()
{
    setObjectName(QStringLiteral("MainInterfaceFrm"));
    setWindowTitle(ShellConstants::ProductTitle);
    setTitleSource(nullptr);
    appEventReceivers().insert(0, this);
    ModuleManager::instance()->setCurrent(ModuleManager::Home);
    d->translator = new QTranslator(qApp);
}

void MainInterfaceFrm::connectSignals()
{
    qRegisterMetaType<MobileDeviceObject *>("MobileDeviceObject*");

    connect(d->home, &HomePageFrm::sigRecoverFromiOSDeviceClicked, this, [this] {
        openModule(modulePage(ModuleRegistry::Device), ModuleManager::IOSDevice, "RecoverfromiOSDevice",
                   QT_TRANSLATE_NOOP("QObject", "Recover Data from iOS Device"));
    });
    connect(d->home, &HomePageFrm::sigRecoverFromiTunesClicked, this, [this] {
        openModule(modulePage(ModuleRegistry::ITunes), ModuleManager::ITunesBackup, "RecoverfromiTunesBackup",
                   QT_TRANSLATE_NOOP("QObject", "Recover Data from iTunes Backup"));
    });
    connect(d->home, &HomePageFrm::sigRecoverFromiCloudClicked, this, [this] {
        openModule(modulePage(ModuleRegistry::ICloud), ModuleManager::ICloudBackup, "RecoverfromiCloudBackup",
                   QT_TRANSLATE_NOOP("QObject", "Recover Data from iCloud Backup"));
    });

    // The services signal on their own threads: queued, so that the pages
    // are always called on this one.
    // Once the quit is agreed the pages hear no more: the ends of the work
    // it stops would start the next step of a flow, or tell a failure.
    const auto listening = [this]() -> ModuleBaseFrm * { return d->quitting ? nullptr : currentPage(); };
    MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    connect(devices, &MobileDeviceConnect::newDevice, this, [listening](MobileDeviceObject *device) {
        if (ModuleBaseFrm *page = listening())
            page->setNewDevice(device);
    }, Qt::QueuedConnection);
    connect(devices, &MobileDeviceConnect::deviceDisconnected, this,
            [listening](MobileDeviceObject *device, bool current) {
                if (ModuleBaseFrm *page = listening())
                    page->setDeviceDisconnected(device, current);
                else if (device)
                    device->deleteLater(); // it belongs to whoever receives it
            },
            Qt::QueuedConnection);
    connect(devices, &MobileDeviceConnect::deviceStatusChanged, this, [listening](MobileDeviceObject *device) {
        if (ModuleBaseFrm *page = listening())
            page->setDeviceStatusChanged(device);
    }, Qt::QueuedConnection);
    MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
    connect(backups, &MobileDeviceBackupManager::taskProgress, this,
            [listening](int task, const QVariant &a, const QVariant &b, const QVariant &c) {
                if (ModuleBaseFrm *page = listening())
                    page->setTaskProgress(task, a, b, c);
            },
            Qt::QueuedConnection);
    connect(backups, &MobileDeviceBackupManager::taskRequested, this,
            [listening](int task, const QVariant &a, const QVariant &b) {
                if (ModuleBaseFrm *page = listening())
                    page->setTaskRequested(task, a, b);
            },
            Qt::QueuedConnection);

    connect(d->title, &MainInterfaceTitleFrm::signalButtonMinClicked, this, &QWidget::showMinimized);
    connect(d->title, &MainInterfaceTitleFrm::signalButtonCloseClicked, this,
            &MainInterfaceFrm::slotButtonCloseClicked);
    connect(d->title, &MainInterfaceTitleFrm::signalButtonMenu, this, &MainInterfaceFrm::slotButtonMenu);
    new ModalCloseFilter(this, [this] { closeUnderModal(); });
}

ModuleBaseFrm *MainInterfaceFrm::modulePage(int slot)
{
    if (slot < ModuleRegistry::Device || slot > ModuleRegistry::DataView)
        return nullptr;
    if (ModuleBaseFrm *made = d->modules[slot])
        return made;
    ModuleRegistry *registry = ModuleRegistry::instance();
    ModuleBaseFrm *page = nullptr;
    adoptUntranslated([&] {
        page = registry->createPage(static_cast<ModuleRegistry::Slot>(slot));
        d->stack->addWidget(page);
        return page;
    });
    d->modules[slot] = page;
    connect(page, &ModuleBaseFrm::sigBackButtonClicked, this, &MainInterfaceFrm::goBack);
    if (slot != ModuleRegistry::DataView) {
        connect(page, &ModuleBaseFrm::sigJumptoScanDataView, this, [this, page](const QString &id) {
            d->history.append(page);
            showScanDataView(id);
        });
    }
    // The registered page's own service connections join the window's.
    registry->wirePage(static_cast<ModuleRegistry::Slot>(slot), page, this);
    return page;
}

void MainInterfaceFrm::activateWindow()
{
    raise();
    QWidget::activateWindow();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
}

void MainInterfaceFrm::setTaskbarProgress(int value)
{
    d->taskbarProgress->setValue(value);
    if (!d->taskbarProgress->isVisible())
        d->taskbarProgress->setVisible(true);
}

void MainInterfaceFrm::setTaskbarProgressVisible(bool visible)
{
    d->taskbarProgress->setVisible(visible);
}

TaskbarProgress *MainInterfaceFrm::taskbarProgress() const
{
    return d->taskbarProgress;
}

MainInterfaceTitleFrm *MainInterfaceFrm::titleFrm() const
{
    return d->title;
}

HomePageFrm *MainInterfaceFrm::homePage() const
{
    return d->home;
}

ModuleBaseFrm *MainInterfaceFrm::page(int index) const
{
    if (index == 0)
        return d->home;
    return const_cast<MainInterfaceFrm *>(this)->modulePage(index);
}

ModuleBaseFrm *MainInterfaceFrm::currentPage() const
{
    return qobject_cast<ModuleBaseFrm *>(d->stack->currentWidget());
}

int MainInterfaceFrm::historySize() const
{
    return d->history.size();
}

QMenu *MainInterfaceFrm::menu() const
{
    return d->menu;
}

void MainInterfaceFrm::setTitleSource(const char *source)
{
    d->titleSource = source;
    updateTitle();
}

void MainInterfaceFrm::updateTitle()
{
    d->title->setTitleText(d->titleSource.isEmpty() ? ShellConstants::ProductTitle
                                                    : QObject::tr(d->titleSource.constData()));
}

void MainInterfaceFrm::openModule(ModuleBaseFrm *module, ModuleManager::ModuleType type, const char *action,
                                  const char *title)
{
    trackEvent("Function", action);
    ModuleManager::instance()->setCurrent(type);
    d->history.append(d->home);
    d->stack->setCurrentWidget(module);
    setTitleSource(title);
    // After the switch, from the event loop.
    QMetaObject::invokeMethod(module, "setInit", Qt::QueuedConnection);
    // Every flow ends on the scan-result page: built and polished in a turn
    // of its own once the flow's page shows, not when the scan starts.
    QTimer::singleShot(ScanPageAheadMs, this, [this] { modulePage(ModuleRegistry::DataView)->ensurePolished(); });
}

void MainInterfaceFrm::goBack()
{
    // Nothing to go back to: stay where we are.
    ModuleBaseFrm *page = nullptr;
    while (!page && !d->history.isEmpty())
        page = d->history.takeLast();
    if (!page)
        return;
    if (page == d->modules[ModuleRegistry::Device]) {
        page->setInit();
    } else if (page == d->home) {
        ModuleManager::instance()->setCurrent(ModuleManager::Home);
        setTitleSource(nullptr);
    }
    d->stack->setCurrentWidget(page);
}

void MainInterfaceFrm::showScanDataView(const QString &id)
{
    const MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    const QString deviceId = devices ? devices->currentUniqueDeviceID() : QString();
    ModuleBaseFrm *dataView = modulePage(ModuleRegistry::DataView);
    QMetaObject::invokeMethod(dataView, "startScan", Qt::DirectConnection, Q_ARG(QString, id),
                              Q_ARG(QString, deviceId));
    d->stack->setCurrentWidget(dataView);
}

void MainInterfaceFrm::onReady()
{
    setWindowTitle(ShellConstants::ProductTitle);
    setStyleSheet(readFileText(QStringLiteral(":/CSS/AppStyle.css")));
    setFixedSize(1240, 740);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        moveToCenter(this, screen->geometry().width(), screen->geometry().height());
    switchLanguage(SettingsEntry::instance()->value(SettingsKey::Language, SettingsEntry::LanguageIdScope).toInt());

    QTimer::singleShot(5000, this, [] { iTunesSessionKiller()->resume(); });
    openBackupFromCommandLine(QCoreApplication::arguments());
    show();
    // The home page needs neither the welcome page (a settings write at the
    // first start), the device listener, the update check nor the image
    // plugins: they start once the window has painted, so that its first
    // picture waits for none.
    runAfterFirstPaint(this, [this] {
        openWelcomePageOnce();
        MobileDeviceConnect *devices = MobileDeviceConnect::instance();
        devices->startAppleMobileDeviceService();
        devices->startIOSListen();
        // Its verdict comes back as event 1013.
        checkOnLineToolsVersion::instance()->checkUpdate();
        // Last: the listener's own library is loaded by then, not waiting
        // for the loader beside the plugins' libraries.
        preloadImagePlugins();
    });
}

void MainInterfaceFrm::openWelcomePageOnce()
{
    SettingsEntry *settings = SettingsEntry::instance();
    if (settings->value(SettingsKey::FirstLaunch, SettingsEntry::UserScope, false).toBool())
        return;
    const QString page = webPage("QUENROW_WELCOME_URL", QStringLiteral("WelcomeUrl"));
    if (!page.isEmpty())
        openUrl(page);
    settings->setValue(SettingsKey::FirstLaunch, 1, SettingsEntry::UserScope);
}

bool MainInterfaceFrm::openBackupFromCommandLine(const QStringList &arguments)
{
    const QString flag = QStringLiteral("--from-context-menu");
    if (!arguments.contains(flag))
        return false;
    // The folder is the first argument after the program; when that is the
    // flag itself, the one after it.
    QString folder = arguments.value(1);
    if (folder == flag)
        folder = arguments.value(2);
    if (folder.isEmpty())
        return false;
    // A regular file only: a pipe or a device under that name would block.
    const QString manifest = folder + QStringLiteral("/Manifest.plist");
    if (!QFileInfo(manifest).isFile())
        return false;
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly) || !file.read(64).startsWith("bplist"))
        return false;
    ScaniTunesBackupManage::instance()->appendBackupPath(folder);
    return true;
}

void MainInterfaceFrm::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    XFramelessWindow::showEvent(event);
}

void MainInterfaceFrm::slotButtonCloseClicked()
{
    // A second close while the page asks, or while the quit waits for the
    // work to end, is the same request.
    if (d->askingToQuit || QuitSequence::isRunning())
        return;
    // Asked now: a close kept from before is this one.
    if (d->keptClose)
        d->keptClose->stop();
    ModuleBaseFrm *page = currentPage();
    d->askingToQuit = true;
    const bool agreed = page && page->quit();
    d->askingToQuit = false;
    // A signal may have ended the program meanwhile.
    if (!agreed || QuitSequence::isRunning())
        return;
    endProgram(QStringLiteral("close"));
}

void MainInterfaceFrm::closeUnderModal()
{
    if (d->askingToQuit || QuitSequence::isRunning())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !QuitSequence::isWorkRunning()) {
        // Nothing the dialog shows runs: the page asks, as for any close.
        slotButtonCloseClicked();
        return;
    }
    vlogInfo(QStringLiteral("the window's close while %1 shows").arg(modal->metaObject()->className()));
    // Over the dialog, modal to it: the person sees the question where
    // they look. The work's end may close that dialog first: the question
    // goes with it (eventFilter).
    d->askingToQuit = true;
    d->questionOver = modal;
    modal->installEventFilter(this);
    const int answer = XMessageBox::question(
        modal, QString(), QObject::tr("Scanning data, are you sure you want to exit the program?"),
        {QObject::tr("Exit"), QObject::tr("Cancel")}, 1, false);
    const QPointer<QWidget> over = d->questionOver;
    if (over)
        over->removeEventFilter(this);
    d->questionOver.clear();
    d->askingToQuit = false;
    if (QuitSequence::isRunning())
        return;
    if (answer != 1) {
        // Not answered: the work ended and its dialog took the question
        // along. The close still stands.
        if (answer == 0 && (!over || !over->isVisible()))
            keepClose();
        return;
    }
    if (ModuleBaseFrm *page = currentPage())
        page->quitUnasked();
    endProgram(QStringLiteral("close"));
}

bool MainInterfaceFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == d->questionOver) {
        // The question over a dialog that went: ended unanswered, so that
        // its loop does not outlast the dialog.
        const auto boxes = d->questionOver->findChildren<XMessageBox *>(QString(), Qt::FindDirectChildrenOnly);
        for (XMessageBox *box : boxes) {
            if (box->isVisible())
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        }
    }
    return XFramelessWindow::eventFilter(watched, event);
}

void MainInterfaceFrm::keepClose()
{
    vlogInfo(QStringLiteral("the work ended before the close was answered: it is asked again"));
    if (!d->keptClose) {
        d->keptClose = new QTimer(this);
        d->keptClose->setInterval(100);
        connect(d->keptClose, &QTimer::timeout, this, &MainInterfaceFrm::askKeptClose);
    }
    d->keptClose->start();
}

void MainInterfaceFrm::askKeptClose()
{
    if (QuitSequence::isRunning()) {
        d->keptClose->stop();
        return;
    }
    // After what the work's end shows (a Recover's result), and never
    // while a work runs.
    if (d->askingToQuit || QApplication::activeModalWidget() || QuitSequence::isWorkRunning())
        return;
    d->keptClose->stop();
    slotButtonCloseClicked();
}

void MainInterfaceFrm::quitUnasked(const QString &reason)
{
    if (QuitSequence::isRunning()) {
        vlogInfo(QStringLiteral("%1 during the quit: the quit goes on").arg(reason));
        return;
    }
    vlogInfo(QStringLiteral("%1: the program ends without asking").arg(reason));
    if (ModuleBaseFrm *page = currentPage())
        page->quitUnasked();
    endProgram(reason);
}

void MainInterfaceFrm::endProgram(const QString &reason)
{
    d->quitting = true;
    // Nothing new may start while the work stops.
    centralWidget()->setEnabled(false);
    // The dialogs' loops end (a question answers nothing, a progress stops
    // showing); the quit stops and waits for their work itself. Hidden, not
    // closed: a dialog's own close would ask, or tell its end.
    for (int depth = 0; depth < 64; ++depth) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->hide();
    }
    // The process ends without returning: the dock hears the hide first.
    d->taskbarProgress->setVisible(false);
    d->taskbarProgress->flush();
    QuitSequence::run(reason);
}

void MainInterfaceFrm::closeEvent(QCloseEvent *event)
{
    // The window manager's close (Alt+F4, the window list, the session's
    // end) takes the title bar's way out: the window itself never closes,
    // the accepted quit ends the process.
    event->ignore();
    slotButtonCloseClicked();
}
