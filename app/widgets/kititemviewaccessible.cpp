/*
 * Gives assistive tools a list or table view whose children are the shown column headers, then,
 * row by row, the row header when it shows and each item in a shown column, numbered by shown
 * position and not by model column. Item and header interfaces are made only when asked for,
 * registered with QAccessible, and remembered by id in three hashes. The item hash is keyed by
 * persistent index, so an item keeps its id while rows move above it. Stale entries are dropped
 * when the item cache outgrows the grid, on removals and on reset, and the destructor deletes
 * every entry. The static tellCurrent and tellSelection find a view's interface through
 * KitViewPart::faceOf and send focus and selection events in this numbering.
 */
#include "kititemviewaccessible.h"

#include "kitaccessible.h"
#include "kititemviewparts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>

#include <algorithm>

// The role is Table for a QTableView or any subclass of it, and List for every other view.
KitItemViewAccessible::KitItemViewAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, qobject_cast<QTableView *>(view) ? QAccessible::Table : QAccessible::List)
{
    KitAccessible::tellFocusChild(view);
}

// The ids in the three hashes are this object's only record of the interfaces it registered, so
// each one is deleted here along with the view's interface.
KitItemViewAccessible::~KitItemViewAccessible()
{
    for (QAccessible::Id id : qAsConst(m_items))
        QAccessible::deleteAccessibleInterface(id);
    dropHeaders();
}

void KitItemViewAccessible::tellCurrent(QAbstractItemView *view, const QModelIndex &current)
{
    // Only the view the keyboard is in moves the focus: a current cell set
    // while it is elsewhere is told when the view takes the focus.
    if (!QAccessible::isActive() || !current.isValid() || !KitAccessible::hasKeyboardFocus(view))
        return;
    // A view without this interface, or a current index that is not a child (a hidden column,
    // another parent), sends no event.
    KitItemViewAccessible *face = KitViewPart::faceOf(view);
    const int child = face ? face->childIndexOf(current) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

// At most one event is sent per direction, naming the first index of the change that maps to a
// child. For example, if a selected range spans model columns 0 to 2 and column 0 is hidden, the
// event names column 1's item.
void KitItemViewAccessible::tellSelection(QAbstractItemView *view, const QItemSelection &selected,
                                          const QItemSelection &deselected)
{
    if (!QAccessible::isActive())
        return;
    KitItemViewAccessible *face = KitViewPart::faceOf(view);
    if (!face)
        return;
    // The members are references to the two arguments, which outlive the loop.
    const struct
    {
        const QItemSelection &items;
        QAccessible::Event event;
    } changes[] = {{selected, QAccessible::SelectionAdd}, {deselected, QAccessible::SelectionRemove}};
    for (const auto &change : changes) {
        // The first shown item of the range, as Qt's views tell.
        const QModelIndexList indexes = change.items.indexes();
        for (const QModelIndex &index : indexes) {
            const int child = face->childIndexOf(index);
            if (child < 0)
                continue;
            QAccessibleEvent event(view, change.event);
            event.setChild(child);
            QAccessible::updateAccessibility(&event);
            break;
        }
    }
}

QAbstractItemView *KitItemViewAccessible::view() const
{
    return static_cast<QAbstractItemView *>(widget());
}

// A hidden header reads as none, so childCount, child and childIndexOf leave out its slots.
QHeaderView *KitItemViewAccessible::columnHeader() const
{
    auto *table = qobject_cast<QTableView *>(view());
    QHeaderView *header = table ? table->horizontalHeader() : nullptr;
    return header && !header->isHidden() ? header : nullptr;
}

QHeaderView *KitItemViewAccessible::rowHeader() const
{
    auto *table = qobject_cast<QTableView *>(view());
    QHeaderView *header = table ? table->verticalHeader() : nullptr;
    return header && !header->isHidden() ? header : nullptr;
}

// A list view shows only its modelColumn, and only while the model has that column under the root;
// otherwise it has no columns and so no children. A table walks visual positions, maps each to a
// logical column through the header, and skips hidden ones. For example, with three columns,
// column 1 hidden and column 2 dragged to the front, the visual order 2, 0, 1 gives [2, 0].
QVector<int> KitItemViewAccessible::shownColumns() const
{
    QVector<int> columns;
    const QAbstractItemModel *model = view()->model();
    if (!model)
        return columns;
    if (auto *list = qobject_cast<QListView *>(view())) {
        if (list->modelColumn() < model->columnCount(view()->rootIndex()))
            columns << list->modelColumn();
        return columns;
    }
    const auto *table = qobject_cast<QTableView *>(view());
    if (!table)
        return columns;
    const QHeaderView *header = table->horizontalHeader();
    const int count = model->columnCount(view()->rootIndex());
    for (int visual = 0; visual < count; ++visual) {
        // logicalIndex can return -1, which is filtered out just below.
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (logical >= 0 && !table->isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

// The column is a shown position and the row is a model row under the root. With shown columns [2,
// 0], indexAt(1, 1) gives the model index (1, 0).
QModelIndex KitItemViewAccessible::indexAt(int row, int column) const
{
    const QAbstractItemModel *model = view()->model();
    const QVector<int> columns = shownColumns();
    if (!model || row < 0 || column < 0 || column >= columns.size())
        return QModelIndex();
    return model->index(row, columns.at(column), view()->rootIndex());
}

// A remembered id is reused only while QAccessible still resolves it; otherwise a new item is made
// and its id replaces the old entry.
QAccessibleInterface *KitItemViewAccessible::item(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    const QPersistentModelIndex record(index);
    const auto found = m_items.constFind(record);
    if (found != m_items.constEnd()) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found.value()))
            return known;
    }
    // Invalid records are swept out once the cache holds more entries than the grid has cells.
    // With 10 rows and 2 shown columns, this happens at the 21st entry. Only dead records go, so
    // the cache can stay above that size.
    if (m_items.size() > rowCount() * std::max(1, columnCount()))
        dropGone();
    auto *made = new KitViewItem(view(), index);
    m_items.insert(record, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Maps a model column to its shown position; a hidden column or an invalid index gives -1.
int KitItemViewAccessible::shownColumnOf(const QModelIndex &index) const
{
    return index.isValid() ? shownColumns().indexOf(index.column()) : -1;
}

// A horizontal section is a model column and must be shown. A vertical section is a row under the
// root and needs the row header to be visible.
QAccessibleInterface *KitItemViewAccessible::headerCell(Qt::Orientation orientation, int section) const
{
    if (orientation == Qt::Horizontal ? !columnHeader() || !shownColumns().contains(section)
                                      : !rowHeader() || section < 0 || section >= rowCount())
        return nullptr;
    return header(orientation, section);
}

// Headers are cached like items but keyed by plain section numbers (model column or row), which do
// not follow inserts or removals. This is why dropHeaders throws them all away on structural
// change.
QAccessibleInterface *KitItemViewAccessible::header(Qt::Orientation orientation, int section) const
{
    QHash<int, QAccessible::Id> &headers = orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders;
    const auto found = headers.constFind(section);
    if (found != headers.constEnd()) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found.value()))
            return known;
    }
    auto *made = new KitViewHeader(view(), orientation, section);
    headers.insert(section, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Only records whose persistent index died (their row or column was removed) are deleted. Live
// records keep their ids.
void KitItemViewAccessible::dropGone() const
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it.key().isValid()) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_items.erase(it);
    }
}

void KitItemViewAccessible::dropHeaders() const
{
    for (QAccessible::Id id : qAsConst(m_columnHeaders))
        QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : qAsConst(m_rowHeaders))
        QAccessible::deleteAccessibleInterface(id);
    m_columnHeaders.clear();
    m_rowHeaders.clear();
}

// The combo box's private container is skipped, and its own parent is reported as this view's
// parent.
QAccessibleInterface *KitItemViewAccessible::parent() const
{
    // A combo box's list sits in a private container.
    QObject *holder = view()->parent();
    if (holder && qstrcmp(holder->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
        return QAccessible::queryAccessibleInterface(holder->parent());
    return QAccessibleWidget::parent();
}

// Children: the column headers (a table's, while they show), then row by
// row each shown item, after its row header when that shows.
int KitItemViewAccessible::childCount() const
{
    // For example, a table with 3 shown columns, both headers showing and 4 rows has 3 + 4 × 4 =
    // 19 children.
    const int columns = columnCount();
    const int stride = columns + (rowHeader() ? 1 : 0);
    return (columnHeader() ? columns : 0) + rowCount() * stride;
}

// This is the inverse of childIndexOf. With 3 shown columns and both headers, index 3 gives row 0
// and slot 0, which is row header 0. Index 5 gives row 0 and slot 2, which after the header
// becomes shown column 1.
QAccessibleInterface *KitItemViewAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    const QVector<int> columns = shownColumns();
    const int headers = columnHeader() ? columns.size() : 0;
    if (index < headers)
        return header(Qt::Horizontal, columns.at(index));
    const bool rowHeaders = rowHeader() != nullptr;
    const int stride = columns.size() + (rowHeaders ? 1 : 0);
    // No shown columns and no row header means no cells at all. This guard also prevents a
    // division by zero.
    if (stride == 0)
        return nullptr;
    const int row = (index - headers) / stride;
    int column = (index - headers) % stride;
    if (row >= rowCount())
        return nullptr;
    if (rowHeaders) {
        if (column == 0)
            return header(Qt::Vertical, row);
        --column;
    }
    return item(view()->model()->index(row, columns.at(column), view()->rootIndex()));
}

// Only indexes of this view's model, directly under the root and in a shown column, have a place.
// With shown columns [2, 0] and both headers, model (1, 0) sits at 2 + 1 × 3 + 1 + 1 = 7, and
// child(7) gives it back.
int KitItemViewAccessible::childIndexOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != view()->model() || index.parent() != view()->rootIndex())
        return -1;
    const QVector<int> columns = shownColumns();
    const int column = columns.indexOf(index.column());
    if (column < 0)
        return -1;
    const bool rowHeaders = rowHeader() != nullptr;
    const int stride = columns.size() + (rowHeaders ? 1 : 0);
    return (columnHeader() ? columns.size() : 0) + index.row() * stride + column + (rowHeaders ? 1 : 0);
}

// The id is searched among items, then column headers, then row headers. An item whose record has
// died, or a header that no longer shows, gives -1.
int KitItemViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (it.value() == id)
            return it.key().isValid() ? childIndexOf(it.key()) : -1;
    }
    const QVector<int> columns = shownColumns();
    for (auto it = m_columnHeaders.constBegin(); it != m_columnHeaders.constEnd(); ++it) {
        if (it.value() == id)
            return columnHeader() ? columns.indexOf(it.key()) : -1;
    }
    for (auto it = m_rowHeaders.constBegin(); it != m_rowHeaders.constEnd(); ++it) {
        if (it.value() == id && rowHeader() && it.key() < rowCount())
            return (columnHeader() ? columns.size() : 0) + it.key() * (columns.size() + 1);
    }
    return -1;
}

// The point is in global coordinates. A point over the visible column header gives that section's
// header if the section is shown; row headers are not looked up here. Otherwise the item under the
// point is returned, but only if it is a child.
QAccessibleInterface *KitItemViewAccessible::childAt(int x, int y) const
{
    const QPoint point(x, y);
    if (QHeaderView *header = columnHeader()) {
        if (KitViewPart::onScreen(header).contains(point)) {
            const int section = header->logicalIndexAt(header->viewport()->mapFromGlobal(point));
            return section >= 0 && shownColumns().contains(section) ? this->header(Qt::Horizontal, section)
                                                                     : nullptr;
        }
    }
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(point));
    return childIndexOf(index) >= 0 ? item(index) : nullptr;
}

// Without the keyboard, or when the current index is not a child, the answer falls back to
// QAccessibleWidget's.
QAccessibleInterface *KitItemViewAccessible::focusChild() const
{
    // The item the keyboard is on, while the view has the keyboard.
    const QModelIndex current = view()->currentIndex();
    if (KitAccessible::hasKeyboardFocus(view()) && childIndexOf(current) >= 0)
        return item(current);
    return QAccessibleWidget::focusChild();
}

QAccessible::State KitItemViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // One object is focused at a time: the current item when it shows in
    // the view, else the view.
    state.focused = KitAccessible::hasKeyboardFocus(view()) && childIndexOf(view()->currentIndex()) < 0;
    return state;
}

// Exposes the table interface that this class implements.
void *KitItemViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *KitItemViewAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *KitItemViewAccessible::summary() const
{
    return nullptr;
}

// The column is a shown position, mapped through indexAt.
QAccessibleInterface *KitItemViewAccessible::cellAt(int row, int column) const
{
    return item(indexAt(row, column));
}

// Counting goes through selectedCells, so it makes and registers an interface for every selected
// cell that is a child.
int KitItemViewAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

// Selected indexes outside the children, such as hidden columns or other parents, are left out.
// The order is the selection model's.
QList<QAccessibleInterface *> KitItemViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return cells;
    const QModelIndexList indexes = selection->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (childIndexOf(index) >= 0)
            cells << item(index);
    }
    return cells;
}

// The column is a shown position, mapped to its model column for the header text. A row is already
// a model row, so rowDescription uses it directly.
QString KitItemViewAccessible::columnDescription(int column) const
{
    const QVector<int> columns = shownColumns();
    const QAbstractItemModel *model = view()->model();
    if (!model || column < 0 || column >= columns.size())
        return QString();
    return model->headerData(columns.at(column), Qt::Horizontal).toString();
}

QString KitItemViewAccessible::rowDescription(int row) const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->headerData(row, Qt::Vertical).toString() : QString();
}

int KitItemViewAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int KitItemViewAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

int KitItemViewAccessible::columnCount() const
{
    return shownColumns().size();
}

int KitItemViewAccessible::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

// Returns shown positions, in ascending order, whose columns read selected.
QList<int> KitItemViewAccessible::selectedColumns() const
{
    QList<int> columns;
    const QVector<int> shown = shownColumns();
    for (int column = 0; column < shown.size(); ++column) {
        if (isColumnSelected(column))
            columns << column;
    }
    return columns;
}

// Candidate rows come from the selected indexes, and each is tested once with isRowSelected, so a
// row with only some items selected is left out. Selected cells in rows 4, 1 and 4 give [1, 4]
// when both rows are whole.
QList<int> KitItemViewAccessible::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return rows;
    const QModelIndexList indexes = selection->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (childIndexOf(index) >= 0 && !rows.contains(index.row()) && isRowSelected(index.row()))
            rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A column in a model with no rows has no top index and reads unselected.
bool KitItemViewAccessible::isColumnSelected(int column) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex top = indexAt(0, column);
    return selection && top.isValid() && selection->isColumnSelected(top.column(), view()->rootIndex());
}

bool KitItemViewAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection || row < 0 || row >= rowCount())
        return false;
    // A row reads selected when every item of it that shows is.
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column) {
        if (!selection->isSelected(indexAt(row, column)))
            return false;
    }
    // With no shown column, a row never reads selected.
    return columns > 0;
}

bool KitItemViewAccessible::selectRow(int row)
{
    return selectLine(Qt::Horizontal, row);
}

bool KitItemViewAccessible::selectColumn(int column)
{
    return selectLine(Qt::Vertical, column);
}

bool KitItemViewAccessible::unselectRow(int row)
{
    return unselectLine(Qt::Horizontal, row);
}

bool KitItemViewAccessible::unselectColumn(int column)
{
    return unselectLine(Qt::Vertical, column);
}

// Refuses when the view selects whole lines of the other kind, for example a row asked of a view
// set to SelectColumns. The Rows or Columns flag makes the selection model select the whole model
// row or column, hidden columns included.
bool KitItemViewAccessible::selectLine(Qt::Orientation orientation, int at)
{
    const bool row = orientation == Qt::Horizontal;
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index = row ? indexAt(at, 0) : indexAt(0, at);
    const QAbstractItemView::SelectionBehavior behaviour = view()->selectionBehavior();
    const QAbstractItemView::SelectionBehavior whole = row ? QAbstractItemView::SelectRows
                                                           : QAbstractItemView::SelectColumns;
    if (!selection || !index.isValid() || (behaviour != whole && behaviour != QAbstractItemView::SelectItems))
        return false;
    const auto isSelected = [this, row](int line) { return row ? isRowSelected(line) : isColumnSelected(line); };
    // In MultiSelection and ExtendedSelection the line is simply added to the selection.
    switch (view()->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // One item of a line of several is all a single selection holds.
        if (behaviour != whole && (row ? columnCount() : rowCount()) > 1)
            return false;
        view()->clearSelection();
        break;
    // The old selection is kept only when a neighbouring line is already selected, so the
    // selection stays one block. At 0, the neighbour at -1 reads unselected through the range
    // checks.
    case QAbstractItemView::ContiguousSelection:
        if (!isSelected(at - 1) && !isSelected(at + 1))
            view()->clearSelection();
        break;
    default:
        break;
    }
    selection->select(index, QItemSelectionModel::Select
                                 | (row ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
    return true;
}

bool KitItemViewAccessible::unselectLine(Qt::Orientation orientation, int at)
{
    const bool row = orientation == Qt::Horizontal;
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index = row ? indexAt(at, 0) : indexAt(0, at);
    if (!selection || !index.isValid())
        return false;
    // As with the mouse, the last line of a single or contiguous selection
    // stays selected.
    const QAbstractItemView::SelectionMode mode = view()->selectionMode();
    // The count is of whole lines that read selected, so a lone fully selected row refuses to go.
    if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection)
        && (row ? selectedRowCount() : selectedColumnCount()) <= 1)
        return false;
    selection->select(index, QItemSelectionModel::Deselect
                                 | (row ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
    return true;
}

// The persistent records follow row and column moves by themselves; only the number-keyed headers
// and dead records need work here.
void KitItemViewAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    switch (event->modelChangeType()) {
    // A reset invalidates every persistent index, so all items and headers are deleted.
    case QAccessibleTableModelChangeEvent::ModelReset:
        for (QAccessible::Id id : qAsConst(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
        dropHeaders();
        break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
        break;
    // A new column shifts the section numbers that key the headers, while items keep their
    // records.
    case QAccessibleTableModelChangeEvent::ColumnsInserted:
        dropHeaders();
        break;
    case QAccessibleTableModelChangeEvent::RowsRemoved:
    case QAccessibleTableModelChangeEvent::ColumnsRemoved:
        dropGone();
        dropHeaders();
        break;
    case QAccessibleTableModelChangeEvent::DataChanged: {
        if (m_items.isEmpty())
            break;
        // Negative bounds mean the whole range. With 5 rows and both bounds at -1, rows 0 to 4 are
        // checked.
        const int first = event->firstRow() < 0 ? 0 : event->firstRow();
        const int last = event->lastRow() < 0 ? rowCount() - 1 : event->lastRow();
        // Copied: an announcement may reach code that asks for items.
        const QHash<QPersistentModelIndex, QAccessible::Id> items = m_items;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (!it.key().isValid() || it.key().row() < first || it.key().row() > last)
                continue;
            // The cast holds because item() is the only code that fills m_items, and it always
            // stores a KitViewItem.
            if (auto *known = static_cast<KitViewItem *>(QAccessible::accessibleInterface(it.value())))
                known->announceCheckState();
        }
        break;
    }
    }
}
