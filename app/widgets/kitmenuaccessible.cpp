/*
 * Gives a QMenu an accessible pop-up menu whose children are KitMenuEntry interfaces, one per
 * visible action, made on demand by entry() and cached in m_entries with their registered ids.
 * child, childAt, focusChild and state all resolve an action to its interface through entry(), and
 * indexOfChild maps back through the entry's QAction. An entry's action is posted to the event
 * loop and replayed as a menu activation: the action becomes active and, unless it holds a
 * submenu, a Return key press is sent to the menu. parent() leads from a button's pop-up menu to
 * its button, and from a submenu to its entry in an outer menu.
 */
#include "kitmenuaccessible.h"

#include "kitaccessible.h"
#include "kitbuttonaccessible.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace
{
    // What a click on the entry does: a submenu's entry opens the submenu;
    // any other closes the menus, then triggers. Return is the keyboard's
    // click, the same activation as the mouse's.
    void activate(QMenu *menu, QAction *action)
    {
        // The call arrives queued, so the menu must still be shown and the action still enabled
        // and in the menu, or nothing happens.
        if (!menu->isVisible() || !action->isEnabled() || !menu->actions().contains(action))
            return;
        // For a submenu's entry, activation ends at making it active.
        menu->setActiveAction(action);
        if (action->menu())
            return;
        // The Return press is handled by the menu itself, so its own keyboard path does the
        // closing and the triggering.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &press);
    }

    class KitMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface
    {
    public:
        KitMenuEntry(QMenu *menu, QAction *action)
            : m_menu(menu)
            , m_action(action)
        {
        }

        // An entry stays valid while both the menu and the action live and the menu still holds
        // the action.
        bool isValid() const override { return m_menu && m_action && m_menu->actions().contains(m_action); }
        QObject *object() const override { return m_action; }
        QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
        QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
        // A submenu's entry has exactly one child, the submenu's interface; other entries have
        // none.
        int childCount() const override { return isValid() && m_action->menu() ? 1 : 0; }
        QAccessibleInterface *child(int index) const override
        {
            return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
        }
        int indexOfChild(const QAccessibleInterface *child) const override
        {
            return child && childCount() == 1 && child->object() == m_action->menu() ? 0 : -1;
        }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        QAccessible::Role role() const override
        {
            return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
        }

        QString text(QAccessible::Text t) const override
        {
            if (!isValid())
                return QString();
            switch (t) {
            case QAccessible::Name:
                // Mnemonic markers are stripped from the name, and the shortcut is given as native
                // text.
                return KitButtonAccessible::withoutMnemonic(m_action->text());
            case QAccessible::Accelerator:
                return m_action->shortcut().toString(QKeySequence::NativeText);
            default:
                return QString();
            }
        }
        void setText(QAccessible::Text, const QString &) override {}

        QRect rect() const override
        {
            if (!isValid() || !m_menu->isVisible())
                return QRect();
            // actionGeometry is in menu coordinates and is shifted by the menu's screen origin.
            return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
        }

        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid()) {
                state.invalid = true;
                return state;
            }
            state.invisible = !m_menu->isVisible();
            state.focusable = true;
            // The innermost open menu has the keyboard; the entries that
            // opened it stay active without it.
            state.focused = m_menu->activeAction() == m_action && QApplication::activePopupWidget() == m_menu;
            state.disabled = !m_action->isEnabled();
            state.checkable = m_action->isCheckable();
            state.checked = m_action->isChecked();
            // A submenu's entry has a pop-up, and it reads expanded while the submenu is shown.
            if (QMenu *submenu = m_action->menu()) {
                state.hasPopup = true;
                state.expanded = submenu->isVisible();
            }
            return state;
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
        }

        QStringList actionNames() const override
        {
            // Disabled entries and separators offer no actions, so doAction refuses every name for
            // them.
            if (!isValid() || !m_action->isEnabled() || m_action->isSeparator())
                return {};
            QStringList names {pressAction()};
            if (m_action->menu())
                names << showMenuAction();
            return names;
        }

        void doAction(const QString &actionName) override
        {
            if (!actionNames().contains(actionName))
                return;
            // Queued: the entry's work (a dialog, a new language) must not
            // run inside the assistive tool's call.
            QPointer<QMenu> menu = m_menu;
            QPointer<QAction> action = m_action;
            QMetaObject::invokeMethod(
                m_menu,
                [menu, action] {
                    if (menu && action)
                        activate(menu, action);
                },
                Qt::QueuedConnection);
        }

        QStringList keyBindingsForAction(const QString &actionName) const override
        {
            // The binding uses the default portable text, unlike the native text given for
            // Accelerator.
            if (actionName == pressAction() && isValid() && !m_action->shortcut().isEmpty())
                return {m_action->shortcut().toString()};
            return {};
        }

    private:
        QPointer<QMenu> m_menu;
        QPointer<QAction> m_action;
    };
}

KitMenuAccessible::KitMenuAccessible(QMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

KitMenuAccessible::~KitMenuAccessible()
{
    // Only entries whose action still lives are deleted here: the id of a gone action may already
    // be held by another interface.
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.action)
            QAccessible::deleteAccessibleInterface(entry.id);
    }
}

QMenu *KitMenuAccessible::menu() const
{
    return static_cast<QMenu *>(widget());
}

QList<QAction *> KitMenuAccessible::entries() const
{
    QList<QAction *> shown;
    // Hidden actions are left out, so a child's index counts shown entries only.
    const QList<QAction *> actions = menu()->actions();
    for (QAction *action : actions) {
        if (action->isVisible())
            shown << action;
    }
    return shown;
}

QAccessible::Role KitMenuAccessible::role() const
{
    return QAccessible::PopupMenu;
}

QString KitMenuAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        // A set accessible name wins over the title.
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? KitButtonAccessible::withoutMnemonic(menu()->title()) : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *KitMenuAccessible::parent() const
{
    // A button that owns this menu as its pop-up is checked first.
    if (QAbstractButton *owner = KitButtonAccessible::popupMenuOwner(menu()))
        return QAccessible::queryAccessibleInterface(owner);
    // A submenu is below its entry in the menu that holds it.
    QAction *own = menu()->menuAction();
    // Each other menu holding this menu's action is asked for its entry; dynamic_cast skips a
    // holder whose interface is not a KitMenuAccessible.
    const QList<QWidget *> holders = own->associatedWidgets();
    for (QWidget *holder : holders) {
        auto *outer = qobject_cast<QMenu *>(holder);
        if (!outer || outer == menu())
            continue;
        if (auto *outerFace = dynamic_cast<KitMenuAccessible *>(QAccessible::queryAccessibleInterface(outer))) {
            if (QAccessibleInterface *entry = outerFace->entry(own))
                return entry;
        }
    }
    return QAccessibleWidget::parent();
}

int KitMenuAccessible::childCount() const
{
    return entries().size();
}

QAccessibleInterface *KitMenuAccessible::entry(QAction *action) const
{
    if (!action || !action->isVisible() || !menu()->actions().contains(action))
        return nullptr;
    const auto found = m_entries.constFind(action);
    // The QPointer reads null once its action is destroyed, so a new action at a reused address
    // fails the match and gets a fresh entry instead of the stale id.
    if (found != m_entries.constEnd() && found->action == action) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found->id))
            return known;
    }
    auto *made = new KitMenuEntry(menu(), action);
    // insert replaces any stale record under the same pointer.
    m_entries.insert(action, {action, QAccessible::registerAccessibleInterface(made)});
    return made;
}

QAccessibleInterface *KitMenuAccessible::child(int index) const
{
    const QList<QAction *> shown = entries();
    return index >= 0 && index < shown.size() ? entry(shown.at(index)) : nullptr;
}

int KitMenuAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A child whose action is not among the shown entries gives -1.
    return entries().indexOf(qobject_cast<QAction *>(child->object()));
}

QAccessibleInterface *KitMenuAccessible::childAt(int x, int y) const
{
    // A point between entries has no action, and entry(nullptr) gives null.
    return entry(menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y))));
}

QAccessible::State KitMenuAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // One object is focused at a time: the active entry, else the menu.
    state.focused = KitAccessible::hasKeyboardFocus(menu()) && !entry(menu()->activeAction());
    return state;
}

QAccessibleInterface *KitMenuAccessible::focusChild() const
{
    if (QAccessibleInterface *active = entry(menu()->activeAction()))
        return active;
    return QAccessibleWidget::focusChild();
}
