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
// list view and table view the kit's interface for its kind.
class KitAccessible : public QAccessibleWidget
{
public:
    KitAccessible(QWidget *widget, QAccessible::Role role);

    // Widgets of className, and of classes derived from it that register none
    // of their own, get this role. Register before the first widget of the
    // class is shown; the kit's own classes are registered by initWidgetKit().
    static void registerClass(const char *className, QAccessible::Role role);
    // Installs the factory; initWidgetKit() does it once.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    bool hasClick() const;
};
