// The main window's menu: its entries and what each one does.

#include "maininterfacefrm.h"

#include "maininterfacefrm_p.h"

#include "appevent.h"
#include "fileutils.h"
#include "kitbuttonaccessible.h"
#include "maininterfacetitlefrm.h"
#include "settingsentry.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>

using namespace MainWindow;

QString MainWindow::webPage(const char *variable, const QString &key)
{
    return SettingsEntry::instance()->endpoint(variable, key, QString());
}

// Needs d->title built first, since the end looks up its menu button. Until this runs d->languages
// is null and checkLanguageEntry does nothing.
void MainInterfaceFrm::buildMenu()
{
    d->menu = new QMenu(this);
    d->menu->setObjectName(QStringLiteral("MainMenu"));
    // Never shown: what assistive tools call the menu.
    d->menu->setTitle(QObject::tr("Menu"));
    // Every action carries its MenuId as data and goes to the one slot, which switches on that
    // number. The action is returned so the language entries can be made checkable.
    const auto addEntry = [this](QMenu *menu, const QString &text, int id) {
        QAction *action = menu->addAction(text);
        action->setData(id);
        connect(action, &QAction::triggered, this, &MainInterfaceFrm::slotMenuActionTriggered);
        return action;
    };
    addEntry(d->menu, QObject::tr("About"), MenuAbout);
    addEntry(d->menu, QObject::tr("Settings"), MenuSettings);
    addEntry(d->menu, QObject::tr("Check for Updates"), MenuCheckForUpdates);

    // Each language in its own words: never translated.
    auto *languages = new QMenu(QObject::tr("Languages"), this);
    languages->setObjectName(QStringLiteral("LanguagesMenu"));
    const QStringList names {QStringLiteral("English"), QStringLiteral("Italiano"),
                             QString::fromUtf8("\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"),
                             QStringLiteral("Deutsch"), QString::fromUtf8("Fran\xc3\xa7" "ais"),
                             QString::fromUtf8("Espa\xc3\xb1ol"), QString::fromUtf8("Portugu\xc3\xaas"),
                             QStringLiteral("Japanese"), QString::fromUtf8("\xe7\xae\x80\xe4\xb8\xad"),
                             QString::fromUtf8("\xe7\xb9\x81\xe4\xb8\xad"), QStringLiteral("Yahei"),
                             QStringLiteral("Calibri")};
    // The language in use is the checked entry, one of them at a time.
    d->languages = new QActionGroup(languages);
    // Ids count up from MenuFirstLanguage. With twelve names, i from 0 to 11 gives ids 5 to 16, so
    // the last name is MenuCalibriRemix (16) and the one before it is MenuLastStoredLanguage (15).
    for (int i = 0; i < names.size(); ++i) {
        QAction *entry = addEntry(languages, names.at(i), MenuFirstLanguage + i);
        entry->setCheckable(true);
        d->languages->addAction(entry);
    }
    // Indices are id minus 5, so 11 and 10 here. Both entries stay in the group, so
    // checkLanguageEntry can still check them, but the user cannot pick them from the menu.
    const QList<QAction *> languageActions = languages->actions();
    languageActions.at(MenuCalibriRemix - MenuFirstLanguage)->setVisible(false);
    languageActions.at(MenuLastStoredLanguage - MenuFirstLanguage)->setVisible(false);
    d->menu->addMenu(languages);

    auto *help = new QMenu(QObject::tr("Help"), this);
    help->setObjectName(QStringLiteral("HelpMenu"));
    addEntry(help, QObject::tr("Guide"), MenuGuide);
    addEntry(help, QObject::tr("FAQ"), MenuFaq);
    addEntry(help, QObject::tr("Open Log Folder"), MenuOpenLogFolder);
    d->menu->addMenu(help);

    // Assistive tools find the open menu below the button that opens it.
    if (auto *button = d->title->findChild<QAbstractButton *>(QStringLiteral("ButtonMenu")))
        KitButtonAccessible::setPopupMenu(button, d->menu);
}

// Opens the menu 20 px left of and 20 px below the pointer, which sits on the button after a
// click.
void MainInterfaceFrm::slotButtonMenu()
{
    QPoint at = QCursor::pos() + QPoint(-20, 20);
    // Opened from the keyboard or a screen reader, the pointer may be
    // anywhere: then the menu opens below its button.
    const auto *button = d->title->findChild<QWidget *>(QStringLiteral("ButtonMenu"));
    // When the pointer is off the button, the menu's right edge lines up with the button's and its
    // top with the button's bottom. For example, a 30 px button and a 200 px menu give an x of
    // -170 from the button's left.
    if (button && !button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        at = button->mapToGlobal(QPoint(button->width() - d->menu->sizeHint().width(), button->height()));
    d->menu->exec(at);
}

void MainInterfaceFrm::slotMenuActionTriggered()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return;
    const int id = action->data().toInt();
    switch (id) {
    // The dialogs' entries post an event instead of calling. The dialog then opens from the event
    // loop, through customEvent, after this slot and the menu's exec have returned.
    case MenuAbout:
        QCoreApplication::postEvent(this, new AppEvent(AboutEvent, QVariant()));
        break;
    case MenuSettings:
        QCoreApplication::postEvent(this, new AppEvent(ExportSettingsEvent, QVariant()));
        break;
    case MenuCheckForUpdates:
        QCoreApplication::postEvent(this, new AppEvent(UpdateCheckEvent, QVariant()));
        break;
    // Switches without storing the id, unlike the stored languages below.
    case MenuCalibriRemix:
        switchLanguage(id);
        break;
    case MenuGuide:
    case MenuFaq: {
        const QString page = id == MenuGuide ? webPage("QUENROW_GUIDE_URL", QStringLiteral("GuideUrl"))
                                             : webPage("QUENROW_FAQ_URL", QStringLiteral("FaqUrl"));
        // An empty page (no variable and no setting) opens nothing.
        if (!page.isEmpty())
            openUrl(page);
        break;
    }
    case MenuOpenLogFolder:
        openUrl(SettingsEntry::instance()->logPath(), true);
        break;
    default:
        // Ids 5 to 15 are saved as the language setting and then switched. Any other id falls
        // through and does nothing.
        if (id >= MenuFirstLanguage && id <= MenuLastStoredLanguage) {
            SettingsEntry::instance()->setValue(SettingsKey::Language, id, SettingsEntry::LanguageIdScope);
            switchLanguage(id);
        }
        break;
    }
}
