#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QVector>

class QAbstractItemView;
class QHeaderView;
class QItemSelection;

// What assistive tools see of a list view or a table view (the kit's factory
// gives every QListView and QTableView this interface). As Qt's: items named
// by Qt::AccessibleTextRole (else the display text) and described by
// Qt::AccessibleDescriptionRole, selected as the view shows them, a table's
// column headers before its cells, and the table interface. What differs:
// - one object is focused at a time: the current item while the view has the
//   keyboard (KitAccessible::hasKeyboardFocus), told as focused each time the
//   view takes the focus; the view itself only when it has no current item;
// - what a person never sees is not there: hidden columns, hidden headers;
// - a checkable item (Qt::ItemIsUserCheckable) reads its Qt::CheckStateRole
//   as checked, mixed or neither, and its moves between the three are
//   announced (Qt's bridge forwards only "checked", so each is told as one);
// - each enabled item's actions do what a click does, queued as the kit's
//   Press is. Press is a click on the item: the view makes it current and
//   emits clicked(). A checkable item's Toggle is a click on its box: the
//   signal checkBoxClicked(QModelIndex) of the item's delegate, which its
//   mouse click emits (Qt's own delegates: the next check state through the
//   model; a delegate without a box: Press). Toggle of any other item
//   selects or unselects it, as Qt's.
class KitItemViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit KitItemViewAccessible(QAbstractItemView *view);
    ~KitItemViewAccessible() override;

    // A table view tells its current cell and its selection with these, in
    // place of QTableView's own, whose numbering counts hidden columns and
    // headers.
    static void tellCurrent(QAbstractItemView *view, const QModelIndex &current);
    static void tellSelection(QAbstractItemView *view, const QItemSelection &selected,
                              const QItemSelection &deselected);

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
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

    // The place of the item among the interface's children, and the place
    // of its column among the shown ones; -1 for one not shown.
    int childIndexOf(const QModelIndex &index) const;
    int shownColumnOf(const QModelIndex &index) const;
    // The header of a column or row (model numbers) while it shows, or null.
    QAccessibleInterface *headerCell(Qt::Orientation orientation, int section) const;

private:
    QAbstractItemView *view() const;
    // A table's headers while they show, else null.
    QHeaderView *columnHeader() const;
    QHeaderView *rowHeader() const;
    // The model's columns shown, in the order shown.
    QVector<int> shownColumns() const;
    QModelIndex indexAt(int row, int column) const;
    QAccessibleInterface *item(const QModelIndex &index) const;
    QAccessibleInterface *header(Qt::Orientation orientation, int section) const;
    void dropGone() const;
    void dropHeaders() const;
    // Selects or unselects a whole row (Qt::Horizontal) or column, as Qt's
    // tables do.
    bool selectLine(Qt::Orientation orientation, int at);
    bool unselectLine(Qt::Orientation orientation, int at);

    // Keyed by the record, so that an item handed out keeps reading its own
    // record when rows come and go above it.
    mutable QHash<QPersistentModelIndex, QAccessible::Id> m_items;
    mutable QHash<int, QAccessible::Id> m_columnHeaders;
    mutable QHash<int, QAccessible::Id> m_rowHeaders;
};
