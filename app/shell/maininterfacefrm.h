#pragma once

#include "modulemanager.h"
#include "xframelesswindow.h"

#include <QScopedPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

class HomePageFrm;
class MainInterfaceFrmPrivate;
class MainInterfaceTitleFrm;
class ModuleBaseFrm;
class QMenu;
class TaskbarProgress;
class UpgradeDialog;

// The program's only top-level window: the title bar above a stack of five
// pages (home, device, iTunes and iCloud modules, scan result). It moves
// the user between the pages, hands device and backup events to the
// current one, answers the application events (key 0 of appEventReceivers),
// holds the menu and the languages, and runs the quit.
//
// The pages of the four modules come from ModuleRegistry, each built when
// first opened (page() builds it too); the window is built hidden and shown
// by onReady().
class MainInterfaceFrm : public XFramelessWindow
{
    Q_OBJECT

public:
    // The application events the window answers.
    enum Event
    {
        AboutEvent = 1010,
        UpdateCheckEvent = 1012,
        UpdateResultEvent = 1013,
        ExportSettingsEvent = 1014,
        RestoreEvent = 1017,
        ITunesRunningEvent = 1018,
        CopyMessageEvent = 1019,
        TaskbarProgressVisibleEvent = 1254,
        TaskbarProgressValueEvent = 1255
    };
    // The numbers the menu's actions carry.
    enum MenuId
    {
        MenuAbout = 0,
        MenuSettings = 3,
        MenuCheckForUpdates = 4,
        MenuFirstLanguage = 5,
        MenuLastStoredLanguage = 15,
        MenuCalibriRemix = 16,
        MenuGuide = 17,
        MenuFaq = 18,
        MenuOpenLogFolder = 19
    };

    explicit MainInterfaceFrm(QWidget *parent = nullptr);
    ~MainInterfaceFrm() override;

    // Raises and activates the window, out of its minimised state.
    void activateWindow();

    // Ends the program without asking (a signal: nobody is there to
    // answer) as the window's close with Exit does: open dialogs end, the
    // current page's work and every running backup, decryption, Recover
    // and scan stop, and the quit sequence waits for them. The reason goes
    // into the log line. During a quit it changes nothing.
    void quitUnasked(const QString &reason);
    // The window manager's close while a modal dialog blocks the window
    // (which Qt drops): while a backup, a decryption or a Recover runs the
    // window asks over the dialog whether to exit; otherwise, and after
    // Exit, as a close.
    void closeUnderModal();

    void setTaskbarProgress(int value);
    void setTaskbarProgressVisible(bool visible);
    TaskbarProgress *taskbarProgress() const;

    // Loads the language's translation, checks its entry in the Languages
    // menu and, when its font family differs from the application's, gives
    // the application and every widget of the window that family.
    void switchLanguage(const int &id);

    // The "--from-context-menu" start: the backup folder among the
    // arguments is added to the iTunes backups when its Manifest.plist is a
    // binary property list.
    static bool openBackupFromCommandLine(const QStringList &arguments);

    // What tests and the pages' wiring look at.
    MainInterfaceTitleFrm *titleFrm() const;
    HomePageFrm *homePage() const;
    ModuleBaseFrm *page(int index) const;
    ModuleBaseFrm *currentPage() const;
    int historySize() const;
    QMenu *menu() const;
    UpgradeDialog *upgradeDialog() const;

public slots:
    void onReady();
    void slotButtonMenu();
    void slotMenuActionTriggered();
    void slotButtonCloseClicked();
    void goBack();

protected:
    void customEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupLayout();
    void buildMenu();
    void initWindow();
    void recordTranslatableTexts(QWidget *root);
    ModuleBaseFrm *modulePage(int slot);
    void adoptUntranslated(const std::function<QWidget *()> &build);
    void applyLanguageFont(QWidget *root, const QString &family);
    // Checks the Languages entry of the language in use.
    void checkLanguageEntry(int id);
    void connectSignals();
    void retranslate();
    void setTitleSource(const char *source);
    void updateTitle();
    void openModule(ModuleBaseFrm *module, ModuleManager::ModuleType type, const char *action, const char *title);
    void showScanDataView(const QString &id);
    void handleCopyMessage(const QVariant &data);
    void showAbout();
    void checkForUpdates();
    void onUpdateCheckResult(const QVariantMap &result);
    void showExportSettings();
    // A close that nobody answered because the work ended first: asked
    // again, as any close, once no dialog shows and no work runs.
    void keepClose();
    void askKeptClose();
    void warnITunesRunning();
    void openWelcomePageOnce();
    // The quit once agreed (or not asked): nothing new starts, the pages
    // hear no more service events, the modal dialogs end.
    void endProgram(const QString &reason);

    QScopedPointer<MainInterfaceFrmPrivate> d;
};
