#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QAction;
class QMenu;

// What assistive tools see of a menu: a pop-up menu named by its title whose
// children are its shown entries (menu items named by their texts without
// mnemonic; a submenu's entry holds the submenu). An entry's Press does what
// a click on it does, queued: a submenu's entry opens it, any other entry
// closes the menus and then triggers, as the keyboard's Return does. A
// submenu is found below its entry, a button's pop-up menu below its button
// (KitButtonAccessible::setPopupMenu); both show while open. The innermost
// open menu has the keys: its active entry is the focused object, else the
// menu itself.
class KitMenuAccessible : public QAccessibleWidget
{
public:
    explicit KitMenuAccessible(QMenu *menu);
    ~KitMenuAccessible() override;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The interface of an entry of the menu, or null for one it does not show.
    QAccessibleInterface *entry(QAction *action) const;

private:
    QMenu *menu() const;
    // The shown entries, in order. Hidden ones are left out; Qt tells the
    // menu's current entry by its place among all, the same place while
    // hidden entries come after the shown ones.
    QList<QAction *> entries() const;

    struct Entry
    {
        QPointer<QAction> action;
        QAccessible::Id id;
    };
    // An entry's interface goes with its action (Qt's cache deletes it), and
    // its id may then be handed to another: an id is used while its action
    // lives.
    mutable QHash<QAction *, Entry> m_entries;
};
