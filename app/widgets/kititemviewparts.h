#pragma once

#include <QAccessible>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemView;
class QHeaderView;
class KitItemViewAccessible;

// The children KitItemViewAccessible hands out: its items and its headers.

// What an item and a header of the view share: the view as their parent
// and window, no children, no object of their own.
class KitViewPart : public QAccessibleInterface
{
public:
    explicit KitViewPart(QAbstractItemView *view);

    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    // The view's interface when it is the kit's, else null.
    static KitItemViewAccessible *faceOf(QAbstractItemView *view);
    static QRect onScreen(const QWidget *widget);

protected:
    QPointer<QAbstractItemView> m_view;
};

// An item of the view: a list's row or a table's cell.
class KitViewItem : public KitViewPart, public QAccessibleTableCellInterface, public QAccessibleActionInterface
{
public:
    KitViewItem(QAbstractItemView *view, const QModelIndex &index);

    // Tells assistive tools when the item's check state moved since it was
    // last told.
    void announceCheckState();

    bool isValid() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int rowIndex() const override { return m_index.row(); }
    int columnIndex() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPersistentModelIndex m_index;
    int m_checkState;
};

// A table's column or row header.
class KitViewHeader : public KitViewPart
{
public:
    KitViewHeader(QAbstractItemView *view, Qt::Orientation orientation, int section);

    bool isValid() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

private:
    QHeaderView *headerView() const;

    Qt::Orientation m_orientation;
    int m_section;
};
