/*
 * Gives assistive tools an interface for a button: a role of menu button, check box or push
 * button, a name without its mnemonic ampersand, states read from the button, and Press and Toggle
 * actions. setPopupMenu links a separate QMenu by storing each object in a dynamic property of the
 * other. The linked menu then counts as one extra child after the widget's own children, and its
 * visibility reads as expanded.
 */
#include "kitbuttonaccessible.h"

#include "kitaccessible.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

namespace
{
    const char *const kPopupMenu = "_kit_popup_menu";
    const char *const kMenuOwner = "_kit_menu_owner";

    QObject *linked(const QObject *object, const char *name)
    {
        // A null object or a missing property gives nullptr.
        return object ? object->property(name).value<QObject *>() : nullptr;
    }
}

KitButtonAccessible::KitButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button)
{
    // Lists clicked(bool) as the signal that controls this button, for the controller relations
    // the base class reports.
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

void KitButtonAccessible::setPopupMenu(QAbstractButton *button, QMenu *menu)
{
    button->setProperty(kPopupMenu, QVariant::fromValue<QObject *>(menu));
    menu->setProperty(kMenuOwner, QVariant::fromValue<QObject *>(button));
    // Whichever goes first takes the link with it.
    QObject::connect(menu, &QObject::destroyed, button, [button] { button->setProperty(kPopupMenu, QVariant()); });
    QObject::connect(button, &QObject::destroyed, menu, [menu] { menu->setProperty(kMenuOwner, QVariant()); });
}

QAbstractButton *KitButtonAccessible::popupMenuOwner(const QMenu *menu)
{
    return qobject_cast<QAbstractButton *>(linked(menu, kMenuOwner));
}

QString KitButtonAccessible::withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // An ampersand is dropped and the character after it is kept: "Save && &Quit" gives "Save
        // & Quit". A trailing ampersand stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

QAbstractButton *KitButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QMenu *KitButtonAccessible::popupMenu() const
{
    return qobject_cast<QMenu *>(linked(object(), kPopupMenu));
}

QAccessible::Role KitButtonAccessible::role() const
{
    const auto *push = qobject_cast<const QPushButton *>(button());
    // A linked pop-up, or a push button's own menu, makes a menu button; this is checked before
    // checkable.
    if (popupMenu() || (push && push->menu()))
        return QAccessible::ButtonMenu;
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
}

QString KitButtonAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Name) {
        text = widget()->accessibleName();
        if (text.isEmpty())
            text = withoutMnemonic(button()->text());
    } else if (t == QAccessible::Accelerator) {
        const auto *push = qobject_cast<const QPushButton *>(button());
        // A default push button reports Enter as its key; any other button reports the key after
        // its ampersand. An empty result falls back to the base text.
        text = push && push->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                         : QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    }
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QAccessible::State KitButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Reads focused only when the keyboard actually reaches the button, not merely when it is the
    // focus widget below an open menu.
    state.focused = KitAccessible::hasKeyboardFocus(widget());
    const QAbstractButton *b = button();
    state.checkable = b->isCheckable();
    state.checked = b->isChecked();
    state.pressed = b->isDown();
    if (const auto *push = qobject_cast<const QPushButton *>(b)) {
        state.defaultButton = push->isDefault();
        state.hasPopup = push->menu() != nullptr;
    }
    if (const QMenu *menu = popupMenu()) {
        state.hasPopup = true;
        state.expanded = menu->isVisible();
    }
    return state;
}

int KitButtonAccessible::childCount() const
{
    // The linked menu is placed after the widget's own children, so its index equals the base
    // child count; child and indexOfChild use that same index.
    return QAccessibleWidget::childCount() + (popupMenu() ? 1 : 0);
}

QAccessibleInterface *KitButtonAccessible::child(int index) const
{
    QMenu *menu = popupMenu();
    if (menu && index == QAccessibleWidget::childCount())
        return QAccessible::queryAccessibleInterface(menu);
    return QAccessibleWidget::child(index);
}

int KitButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QMenu *menu = popupMenu();
    if (menu && child && child->object() == menu)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QStringList KitButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        // A disabled button offers only the base actions; for a checkable button, Toggle comes
        // before Press.
        if (button()->isCheckable())
            names << toggleAction();
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void KitButtonAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!widget()->isEnabled())
        return;
    // A checkable button is clicked through a queued call, so a modal dialog it opens does not run
    // inside the tool's call. A plain button gets animateClick for Press only, and Toggle on it
    // does nothing.
    if (button()->isCheckable())
        QMetaObject::invokeMethod(button(), "click", Qt::QueuedConnection);
    else if (actionName == pressAction())
        button()->animateClick();
}

QStringList KitButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {button()->shortcut().toString()};
    return {};
}
