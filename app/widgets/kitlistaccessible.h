#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>

class QListView;

// What assistive tools see of a list view whose rows may be partly checked.
// Qt's own list reads such a row as neither checked nor mixed; here a row's
// Qt::CheckStateRole reads as checked, mixed or neither, and a row that moves
// between the three is announced. The rest reads as Qt's list: items named by
// Qt::AccessibleTextRole (else the display text) and described by
// Qt::AccessibleDescriptionRole, selected and focused as the view shows them,
// Toggle selecting or unselecting a row, and the table interface over the
// view's one column.
class KitListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit KitListAccessible(QListView *view);
    ~KitListAccessible() override;

    // Gives the view this interface. Call it right after creating the view,
    // before it gets a model or a name: both may make Qt build its own.
    static void enable(QListView *view);
    // Whether the kit's factory answers for this object.
    static bool isEnabled(const QObject *object);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    QListView *view() const;
    QModelIndex indexOfRow(int row) const;
    // Drops the rows handed out whose record went.
    void dropGoneRows() const;

    // Keyed by the record, so that a row handed out keeps reading its own
    // record when rows come and go above it.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_rows;
};
