#pragma once

// The main window's members and the helpers its files share; for those
// files alone.

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class HomePageFrm;
class MainInterfaceTitleFrm;
class ModuleBaseFrm;
class QActionGroup;
class QListWidget;
class QMenu;
class QObject;
class QStackedLayout;
class QTableWidget;
class QTranslator;
class TaskbarProgress;
class UpgradeDialog;

namespace MainWindow
{
    using TextRecord = QPair<QString, QString>; // untranslated text, tool tip

    // The maker's pages are settings: the variable, else the setting, else
    // none (nothing is opened).
    QString webPage(const char *variable, const QString &key);
}

class MainInterfaceFrmPrivate
{
public:
    QMenu *menu = nullptr;
    QActionGroup *languages = nullptr; // the Languages entries, the one in use checked
    MainInterfaceTitleFrm *title = nullptr;
    HomePageFrm *home = nullptr;
    // By the registry's slot (1 device, 2 iTunes, 3 iCloud, 4 scan result):
    // each is built when first needed, so that the start builds the home
    // page alone.
    ModuleBaseFrm *modules[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    bool languageFontApplied = false;
    TaskbarProgress *taskbarProgress = nullptr;
    QStackedLayout *stack = nullptr;
    UpgradeDialog *upgradeDialog = nullptr;
    QTranslator *translator = nullptr;
    // Untranslated texts of what existed when the window was built. Deleted
    // objects leave, so a later object at the same address never inherits
    // a record; list items are kept by row, header items by column.
    QHash<const QObject *, MainWindow::TextRecord> textRecords;
    QHash<const QListWidget *, QStringList> listRecords;
    QHash<const QTableWidget *, QStringList> headerRecords;
    QVector<QPointer<ModuleBaseFrm>> history;
    QVector<QMetaObject::Connection> recordConnections;
    QByteArray titleSource; // the page title's untranslated text; empty: the product alone
    bool iTunesWarningShown = false;
    bool askingToQuit = false; // the current page's question, or the window's, is open
    QPointer<QWidget> questionOver; // the dialog the window's question shows over
    QTimer *keptClose = nullptr;    // while a close waits to be asked again
    bool quitting = false;     // agreed: the pages hear no more service events
};
