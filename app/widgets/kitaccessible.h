#pragma once

#include <QAccessibleWidget>

// What assistive tools see of a custom-painted QWidget: the role its class was
// registered with, accessibleName() as its name (a button's text without its
// mnemonic when it has none), and its states: focusable and disabled as for
// any widget, checkable/checked and pressed from the properties "checkable",
// "checked" and "pressed" when the class has them (a check box reads its three
// states as KitCheckBoxAccessible does; a page tab reads "checked" as
// selected). A class with Q_INVOKABLE void click() offers Press (and Toggle
// when checkable, but for a page tab); the click is queued, so a modal exec()
// that it starts never runs inside the assistive tool's call.
//
// The kit's factory (install()) also gives every check box, push button, menu,
// label, list view and table view the kit's interface for its kind, and a
// line edit that is read-only KitReadOnlyFieldAccessible.
//
// Every one of them reads "focused" only for what has the keyboard: the focus
// widget of the active window while no pop-up (a menu) is open over it, and
// within a view or a label the item or link that the keyboard is on.
class KitAccessible : public QAccessibleWidget
{
public:
    KitAccessible(QWidget *widget, QAccessible::Role role);

    // Widgets of className, and of classes derived from it that register none
    // of their own, get this role. Register before the first widget of the
    // class is shown; the kit's own classes are registered by initWidgetKit().
    static void registerClass(const char *className, QAccessible::Role role);
    // Installs the factory, and an update handler that drops a focus event
    // from a widget the keys do not reach (Qt's list views tell every new
    // current row as focused); initWidgetKit() does it once.
    static void install();

    // Whether the keyboard's keys go to the widget: it is the focus widget of
    // the active window, and no pop-up is open over it (Qt keeps the focus
    // widget below an open menu, which has the keys).
    static bool hasKeyboardFocus(const QWidget *widget);
    // Tells assistive tools, each time the widget takes the focus, which of
    // its children (an item, a link) is focused: Qt tells the widget alone.
    static void tellFocusChild(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    bool hasClick() const;
};
