/*
 * Gives a QListView an accessible list whose rows are KitListItem interfaces, made on demand,
 * registered with Qt's accessibility cache and kept in m_rows under a persistent index, so a row
 * handed out follows its record as rows shift. child, childAt, cellAt, focusChild and
 * selectedCells all go through child(), which reuses a live registered id or makes and registers a
 * new item; indexOfChild maps back by scanning m_rows. The table selection calls work on the
 * view's selection model and follow its selection mode. modelChange drops interfaces on a reset or
 * a removal and, on a data change, asks each handed-out row in range to announce a moved check
 * state.
 */
#include "kitlistaccessible.h"

#include "kitcheckboxaccessible.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace
{
    // Dynamic property that enable sets and isEnabled reads; a view that never had it reads as
    // false.
    const char *const kEnabledProperty = "_kit_list_accessible";

    // Returns -1 when the model gives no check value, so a row with no check state is told apart
    // from Qt::Unchecked, which is 0.
    int checkStateAt(const QModelIndex &index)
    {
        const QVariant value = index.data(Qt::CheckStateRole);
        return value.isValid() ? value.toInt() : -1;
    }

    // One row of the list.
    class KitListItem : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface
    {
    public:
        // The check state read here is the baseline that announceCheckState compares against, so a
        // row announces only changes made after it was handed out.
        KitListItem(QListView *view, const QModelIndex &index)
            : m_view(view)
            , m_index(index)
            , m_checkState(checkStateAt(index))
        {
        }

        int row() const { return m_index.row(); }

        // Tells assistive tools when the row's check state moved since it
        // was last told.
        void announceCheckState()
        {
            // The new state is stored before the early return, so a second call with nothing
            // changed announces nothing, and an event is sent only when the computed change
            // carries the checked flag.
            if (!isValid())
                return;
            const int now = checkStateAt(m_index);
            const QAccessible::State changed = KitCheckBoxAccessible::checkStateChange(m_checkState, now);
            m_checkState = now;
            if (!changed.checked)
                return;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }

        // A row stays valid while its view lives, the view still has a model, and the persistent
        // index still points at a record; once any of these goes, every query below returns empty
        // or invalid.
        bool isValid() const override { return m_view && m_view->model() && m_index.isValid(); }
        // The row has no QObject of its own; it is reached through its list and its registered id.
        QObject *object() const override { return nullptr; }
        QWindow *window() const override
        {
            return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
        }
        QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
        QAccessibleInterface *child(int) const override { return nullptr; }
        QAccessibleInterface *childAt(int, int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface *) const override { return -1; }
        QAccessible::Role role() const override { return QAccessible::ListItem; }

        QString text(QAccessible::Text t) const override
        {
            if (!isValid())
                return QString();
            if (t == QAccessible::Name) {
                // An empty Qt::AccessibleTextRole falls back to the display text.
                const QString name = m_index.data(Qt::AccessibleTextRole).toString();
                return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
            }
            if (t == QAccessible::Description)
                return m_index.data(Qt::AccessibleDescriptionRole).toString();
            return QString();
        }
        void setText(QAccessible::Text, const QString &) override {}

        QRect rect() const override
        {
            if (!isValid())
                return QRect();
            // visualRect is in viewport coordinates. A null rect is returned unshifted, and a
            // laid-out rect moves by the viewport's screen origin: (0,40,200,20) with the viewport
            // at (300,100) on screen gives (300,140,200,20).
            const QRect visual = m_view->visualRect(m_index);
            if (visual.isNull())
                return visual;
            return visual.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
        }

        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid()) {
                state.invalid = true;
                return state;
            }
            // The row reads invisible when its screen rect misses the view's screen area, as for a
            // row scrolled out of sight or one with a null rect.
            const QRect shown(m_view->mapToGlobal(QPoint(0, 0)), m_view->size());
            state.invisible = !shown.intersects(rect());
            const QItemSelectionModel *selection = m_view->selectionModel();
            state.selected = selection && selection->isSelected(m_index);
            state.focused = selection && selection->currentIndex() == m_index;
            const Qt::ItemFlags flags = m_index.flags();
            // Only selectable items are selectable and focusable; the view's selection mode
            // decides between multi and extended selection.
            if (flags & Qt::ItemIsSelectable) {
                state.selectable = true;
                state.focusable = true;
                state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
                state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
            }
            state.checkable = bool(flags & Qt::ItemIsUserCheckable);
            // Checked and mixed are both derived from the same value checkStateAt returns, -1
            // included.
            const QAccessible::State checks = KitCheckBoxAccessible::checkStates(checkStateAt(m_index));
            state.checked = checks.checked;
            state.checkStateMixed = checks.checkStateMixed;
            return state;
        }

        void *interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TableCellInterface)
                return static_cast<QAccessibleTableCellInterface *>(this);
            if (type == QAccessible::ActionInterface)
                return static_cast<QAccessibleActionInterface *>(this);
            return nullptr;
        }

        bool isSelected() const override
        {
            return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
        }
        // A list row always spans one cell in column 0 with no headers, and its table is the list
        // itself.
        int columnExtent() const override { return 1; }
        QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
        int columnIndex() const override { return 0; }
        int rowExtent() const override { return 1; }
        QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
        int rowIndex() const override { return m_index.row(); }
        QAccessibleInterface *table() const override { return parent(); }

        QStringList actionNames() const override { return {toggleAction()}; }
        // Toggle goes through the list's own table interface, so the selection mode rules in
        // selectRow and unselectRow apply: under SingleSelection, toggling the only selected row
        // leaves it selected.
        void doAction(const QString &actionName) override
        {
            if (actionName != toggleAction() || !isValid())
                return;
            QAccessibleTableInterface *list = parent() ? parent()->tableInterface() : nullptr;
            if (!list)
                return;
            if (isSelected())
                list->unselectRow(m_index.row());
            else
                list->selectRow(m_index.row());
        }
        QStringList keyBindingsForAction(const QString &) const override { return {}; }

    private:
        // A QPointer, so a destroyed view turns the row invalid rather than leaving a dangling
        // pointer.
        QPointer<QListView> m_view;
        // The persistent index shifts with inserts and removals above the row, and becomes invalid
        // once its own record is removed.
        QPersistentModelIndex m_index;
        int m_checkState;
    };
}

KitListAccessible::KitListAccessible(QListView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

KitListAccessible::~KitListAccessible()
{
    // Each interface this list registered is deleted with it.
    for (QAccessible::Id id : qAsConst(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

void KitListAccessible::enable(QListView *view)
{
    view->setProperty(kEnabledProperty, true);
}

bool KitListAccessible::isEnabled(const QObject *object)
{
    return qobject_cast<const QListView *>(object) && object->property(kEnabledProperty).toBool();
}

QListView *KitListAccessible::view() const
{
    // The widget is the QListView passed to the constructor.
    return static_cast<QListView *>(widget());
}

QModelIndex KitListAccessible::indexOfRow(int row) const
{
    const QAbstractItemModel *model = view()->model();
    if (!model || row < 0)
        return QModelIndex();
    // Rows are read in the view's model column under its root index; for a negative row, or when
    // there is no model, the index is invalid.
    return model->index(row, view()->modelColumn(), view()->rootIndex());
}

int KitListAccessible::childCount() const
{
    return rowCount();
}

QAccessibleInterface *KitListAccessible::child(int index) const
{
    const QModelIndex modelIndex = indexOfRow(index);
    if (!modelIndex.isValid())
        return nullptr;
    const QPersistentModelIndex record(modelIndex);
    // A row already handed out is reused while its id still resolves in Qt's cache; otherwise a
    // new interface is made for it.
    const auto found = m_rows.constFind(record);
    if (found != m_rows.constEnd()) {
        if (QAccessibleInterface *item = QAccessible::accessibleInterface(found.value()))
            return item;
    }
    // Gone rows are swept only when the map holds more entries than the model has rows, which
    // means some entries are stale: 5 rows with 6 entries triggers a sweep before the new item is
    // added.
    if (m_rows.size() > rowCount())
        dropGoneRows();
    auto *item = new KitListItem(view(), modelIndex);
    m_rows.insert(record, QAccessible::registerAccessibleInterface(item));
    return item;
}

int KitListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A linear scan; the answer is the record's current row, so a row that moved down after an
    // insert above it reports its new place.
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key().isValid() ? it.key().row() : -1;
    }
    return -1;
}

QAccessibleInterface *KitListAccessible::childAt(int x, int y) const
{
    // The global point is mapped into the viewport, whose coordinates indexAt uses.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *KitListAccessible::focusChild() const
{
    // The row the keyboard is on, while the list has the focus.
    const QModelIndex current = view()->currentIndex();
    // Only a current index directly under the root index is a child here; otherwise the widget's
    // own answer is used.
    if (view()->hasFocus() && current.isValid() && current.parent() == view()->rootIndex())
        return child(current.row());
    return QAccessibleWidget::focusChild();
}

void *KitListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void KitListAccessible::dropGoneRows() const
{
    // erase returns the next iterator, so the loop advances only past the records that are kept.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.key().isValid()) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_rows.erase(it);
    }
}

QAccessibleInterface *KitListAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *KitListAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *KitListAccessible::cellAt(int row, int column) const
{
    // Only column 0 exists, so any other column gives null.
    return column == 0 ? child(row) : nullptr;
}

int KitListAccessible::selectedCellCount() const
{
    return selectedRows().size();
}

QList<QAccessibleInterface *> KitListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QList<int> rows = selectedRows();
    for (int row : rows) {
        if (QAccessibleInterface *cell = child(row))
            cells << cell;
    }
    return cells;
}

QString KitListAccessible::columnDescription(int column) const
{
    const QAbstractItemModel *model = view()->model();
    // Column 0 is described by the horizontal header of the model column the view shows.
    return model && column == 0 ? model->headerData(view()->modelColumn(), Qt::Horizontal).toString() : QString();
}

QString KitListAccessible::rowDescription(int row) const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->headerData(row, Qt::Vertical).toString() : QString();
}

int KitListAccessible::selectedColumnCount() const
{
    return 0;
}

int KitListAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

int KitListAccessible::columnCount() const
{
    // One column while a model is set, none without it.
    return view()->model() ? 1 : 0;
}

int KitListAccessible::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    // Rows are counted under the view's root index, matching indexOfRow.
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QList<int> KitListAccessible::selectedColumns() const
{
    return {};
}

QList<int> KitListAccessible::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return rows;
    const QModelIndexList indexes = selection->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        // Only indexes under the root and in the view's model column count, so selections in other
        // columns of the same model are left out; the rows are sorted in ascending order.
        if (index.parent() == view()->rootIndex() && index.column() == view()->modelColumn())
            rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool KitListAccessible::isColumnSelected(int) const
{
    return false;
}

bool KitListAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index = indexOfRow(row);
    return selection && index.isValid() && selection->isSelected(index);
}

bool KitListAccessible::selectRow(int row)
{
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index = indexOfRow(row);
    if (!selection || !index.isValid())
        return false;
    // NoSelection refuses. SingleSelection clears first. ContiguousSelection keeps the current
    // block only when the row touches it: with rows 2 and 3 selected, selecting 4 extends the
    // block, while selecting 7 clears it first. Multi and extended selection simply add the row.
    // For row 0, isRowSelected(-1) is false because the index is invalid.
    switch (view()->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        view()->clearSelection();
        break;
    case QAbstractItemView::ContiguousSelection:
        if (!isRowSelected(row - 1) && !isRowSelected(row + 1))
            view()->clearSelection();
        break;
    default:
        break;
    }
    selection->select(index, QItemSelectionModel::Select);
    return true;
}

bool KitListAccessible::selectColumn(int)
{
    return false;
}

bool KitListAccessible::unselectRow(int row)
{
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndex index = indexOfRow(row);
    if (!selection || !index.isValid())
        return false;
    // As with the mouse, the last row of a single or contiguous selection
    // stays selected.
    const QAbstractItemView::SelectionMode mode = view()->selectionMode();
    if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection)
        && selectedRowCount() <= 1)
        return false;
    selection->select(index, QItemSelectionModel::Deselect);
    return true;
}

bool KitListAccessible::unselectColumn(int)
{
    return false;
}

void KitListAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // With no rows handed out there is nothing to update or drop.
    if (m_rows.isEmpty())
        return;
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
        // After a reset every record is invalid, so every interface is deleted and the map is
        // emptied.
        for (QAccessible::Id id : qAsConst(m_rows))
            QAccessible::deleteAccessibleInterface(id);
        m_rows.clear();
        break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
    // Inserts need nothing: the persistent indexes shift by themselves.
    case QAccessibleTableModelChangeEvent::ColumnsInserted:
        break;
    case QAccessibleTableModelChangeEvent::RowsRemoved:
    case QAccessibleTableModelChangeEvent::ColumnsRemoved:
        // Removed records leave invalid keys, which dropGoneRows sweeps.
        dropGoneRows();
        break;
    case QAccessibleTableModelChangeEvent::DataChanged: {
        // A negative bound stands for the whole range: firstRow -1 and lastRow 3 cover rows 0 to
        // 3, and a negative lastRow runs to rowCount() - 1.
        const int first = event->firstRow() < 0 ? 0 : event->firstRow();
        const int last = event->lastRow() < 0 ? rowCount() - 1 : event->lastRow();
        // Copied: an announcement may reach code that asks for rows.
        const QHash<QPersistentModelIndex, QAccessible::Id> rows = m_rows;
        for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
            if (!it.key().isValid() || it.key().row() < first || it.key().row() > last)
                continue;
            // Each id in m_rows was registered by child() for a KitListItem, which is why the
            // static_cast holds.
            if (auto *item = static_cast<KitListItem *>(QAccessible::accessibleInterface(it.value())))
                item->announceCheckState();
        }
        break;
    }
    }
}
