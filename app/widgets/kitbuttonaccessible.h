#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QMenu;

// What assistive tools see of a push button (a QPushButton, or a button of
// the kit's own painting derived from QAbstractButton): Qt's own reading (the name
// from accessibleName() or the text without its mnemonic; pressed, default,
// checkable and checked), except for what its actions do and the menu it
// opens. Press clicks as the mouse does (Qt's animated click); a checkable
// button's Toggle and Press run click() too, queued so that a modal exec()
// it starts never runs inside the assistive call: Qt's Toggle only flips the
// state, without clicked(). A button given its pop-up menu (setPopupMenu)
// reads as a menu button with the menu as its child, showing while open.
class KitButtonAccessible : public QAccessibleWidget
{
public:
    explicit KitButtonAccessible(QAbstractButton *button);

    // The menu the button's click opens itself (QPushButton::setMenu would
    // open it on the press, below the button). Either may go first.
    static void setPopupMenu(QAbstractButton *button, QMenu *menu);
    // The button whose pop-up menu this is, or null.
    static QAbstractButton *popupMenuOwner(const QMenu *menu);
    // "&Save" reads "Save", "R&&D" reads "R&D".
    static QString withoutMnemonic(const QString &text);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
    QMenu *popupMenu() const;
};
