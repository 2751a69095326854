/*
 * Accessible interfaces for the items and headers of an item view, tied by KitViewPart to the view
 * as their parent and window. KitViewItem reads its name, description, state and geometry from its
 * model index on every call, and reports invalid once the view, its model or the index is gone.
 * KitViewHeader does the same from the model's header data and the table's QHeaderView. An item's
 * two actions are queued back to the view and carried out by helpers that act as a mouse click, a
 * click on the check box, or a selection toggle would. announceCheckState compares against the
 * state last seen, first taken at construction, so it emits only when the checked flag moved.
 */
#include "kititemviewparts.h"

#include "kitaccessible.h"
#include "kitcheckboxaccessible.h"
#include "kititemviewaccessible.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWindow>

namespace
{
    // Returns the state as an int, or -1 when the model gives no CheckStateRole data, so callers
    // can tell "no state" from Qt::Unchecked (0).
    int checkStateAt(const QModelIndex &index)
    {
        const QVariant value = index.data(Qt::CheckStateRole);
        return value.isValid() ? value.toInt() : -1;
    }

    // An item with a box: one the user may check and that has a state to
    // show (Qt's items may be checked by default and show no box).
    bool hasBox(const QModelIndex &index)
    {
        return (index.flags() & Qt::ItemIsUserCheckable) && checkStateAt(index) >= 0;
    }

    // A click on the item: the view makes it current, as the mouse's press
    // does, and emits clicked().
    void click(QAbstractItemView *view, const QModelIndex &index)
    {
        // Focus moves only as a press would move it: a view whose policy lacks ClickFocus keeps
        // focus where it is.
        if (view->focusPolicy() & Qt::ClickFocus)
            view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(index);
        // Invoking the clicked signal by name with a direct connection emits it at once, so
        // connected slots run before this returns.
        QMetaObject::invokeMethod(view, "clicked", Qt::DirectConnection, Q_ARG(QModelIndex, index));
    }

    // A click on the item's check box.
    void clickBox(QAbstractItemView *view, const QModelIndex &index)
    {
        QAbstractItemDelegate *delegate = view->itemDelegate(index);
        const QMetaObject *kind = delegate ? delegate->metaObject() : nullptr;
        // A delegate that declares checkBoxClicked(QModelIndex) handles the box itself: the signal
        // is emitted on it and the model is not touched here.
        if (kind && kind->indexOfSignal("checkBoxClicked(QModelIndex)") >= 0) {
            QMetaObject::invokeMethod(delegate, "checkBoxClicked", Qt::DirectConnection, Q_ARG(QModelIndex, index));
            return;
        }
        // Matching exact class names means a subclass of Qt's delegates falls through to a plain
        // click instead.
        if (kind && (qstrcmp(kind->className(), "QStyledItemDelegate") == 0
                     || qstrcmp(kind->className(), "QItemDelegate") == 0)) {
            // What Qt's delegates do with a click on the box.
            const int state = checkStateAt(index);
            // Tristate items cycle 0, 1, 2, 0, so PartiallyChecked (1) becomes Checked (2). Other
            // items go from Checked to Unchecked, and from anything else, partial included, to
            // Checked.
            const int next = index.flags() & Qt::ItemIsUserTristate ? (state + 1) % 3
                                                                     : (state == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            view->model()->setData(index, next, Qt::CheckStateRole);
            return;
        }
        // The whole item is its box.
        click(view, index);
    }

    // What Qt's cells do on Toggle: select the item (its row or column as
    // the view selects), or unselect it where another stays.
    void toggleSelection(QAbstractItemView *view, const QModelIndex &index)
    {
        QItemSelectionModel *selection = view->selectionModel();
        KitItemViewAccessible *table = KitViewPart::faceOf(view);
        // Without the kit's table interface there are no row or column selectors to call, so
        // nothing is toggled.
        if (!selection || !table || view->selectionMode() == QAbstractItemView::NoSelection)
            return;
        const bool selected = selection->isSelected(index);
        switch (view->selectionBehavior()) {
        case QAbstractItemView::SelectRows:
            // The whole row flips by this item's own state, so a selected cell unselects its row.
            selected ? table->unselectRow(index.row()) : table->selectRow(index.row());
            return;
        case QAbstractItemView::SelectColumns: {
            // Columns are selected by the column as shown, mapped through the table interface, not
            // by the model column.
            const int column = table->shownColumnOf(index);
            selected ? table->unselectColumn(column) : table->selectColumn(column);
            return;
        }
        case QAbstractItemView::SelectItems:
            break;
        }
        const QAbstractItemView::SelectionMode mode = view->selectionMode();
        if (!selected) {
            if (mode == QAbstractItemView::SingleSelection)
                view->clearSelection();
            selection->select(index, QItemSelectionModel::Select);
            return;
        }
        // As with the mouse, the last item of a single or contiguous
        // selection stays selected.
        if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection)
            && selection->selectedIndexes().size() <= 1)
            return;
        selection->select(index, QItemSelectionModel::Deselect);
    }
}

// The view is held through a QPointer, so every part notices when the view is destroyed.
KitViewPart::KitViewPart(QAbstractItemView *view)
    : m_view(view)
{
}

QWindow *KitViewPart::window() const
{
    // Null when the view is gone or its top-level widget has no native window yet.
    return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *KitViewPart::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

KitItemViewAccessible *KitViewPart::faceOf(QAbstractItemView *view)
{
    // Null for a view whose interface is not a KitItemViewAccessible.
    return dynamic_cast<KitItemViewAccessible *>(QAccessible::queryAccessibleInterface(view));
}

QRect KitViewPart::onScreen(const QWidget *widget)
{
    // The widget's whole area in global coordinates, which state() tests for visibility.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

KitViewItem::KitViewItem(QAbstractItemView *view, const QModelIndex &index)
    : KitViewPart(view)
    , m_index(index)
    , m_checkState(checkStateAt(index))
{
}

void KitViewItem::announceCheckState()
{
    if (!isValid())
        return;
    const int now = checkStateAt(m_index);
    const QAccessible::State changed = KitCheckBoxAccessible::checkStateChange(m_checkState, now);
    // The stored state is updated even when nothing is announced, so a change in the mixed state
    // alone is absorbed silently.
    m_checkState = now;
    if (!changed.checked)
        return;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool KitViewItem::isValid() const
{
    return m_view && m_view->model() && m_index.isValid();
}

QAccessible::Role KitViewItem::role() const
{
    // Only a QTableView's items are cells; items of any other view report as list items.
    return qobject_cast<QTableView *>(m_view) ? QAccessible::Cell : QAccessible::ListItem;
}

QString KitViewItem::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    if (t == QAccessible::Name) {
        const QString name = m_index.data(Qt::AccessibleTextRole).toString();
        // An empty AccessibleTextRole, whether unset or set to empty, falls back to the displayed
        // text.
        return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
    }
    if (t == QAccessible::Description)
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    return QString();
}

QRect KitViewItem::rect() const
{
    if (!isValid())
        return QRect();
    const QRect visual = m_view->visualRect(m_index);
    // A null rect stays null and is not turned into a zero-sized rect at the viewport's origin.
    if (visual.isNull())
        return visual;
    // visualRect is in viewport coordinates, so it is moved by the viewport's global origin, not
    // the view's.
    return visual.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State KitViewItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // A null rect never intersects, so an item without a visual rect counts as invisible, as does
    // one scrolled out of the view.
    state.invisible = !onScreen(m_view).intersects(rect());
    const QItemSelectionModel *selection = m_view->selectionModel();
    state.selected = selection && selection->isSelected(m_index);
    // Being current is not enough: the item is focused only while the view holds keyboard focus.
    state.focused = selection && selection->currentIndex() == m_index && KitAccessible::hasKeyboardFocus(m_view);
    const Qt::ItemFlags flags = m_index.flags();
    if (flags & Qt::ItemIsSelectable) {
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    state.disabled = !(flags & Qt::ItemIsEnabled);
    state.editable = bool(flags & Qt::ItemIsEditable);
    // checkable needs both the user-checkable flag and a state, while checked and mixed come from
    // the state alone.
    state.checkable = hasBox(m_index);
    const QAccessible::State checks = KitCheckBoxAccessible::checkStates(checkStateAt(m_index));
    state.checked = checks.checked;
    state.checkStateMixed = checks.checkStateMixed;
    return state;
}

void *KitViewItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool KitViewItem::isSelected() const
{
    return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
}

int KitViewItem::columnIndex() const
{
    const KitItemViewAccessible *table = faceOf(m_view);
    // Returns -1 when the item is gone or when the view's interface is not the kit's.
    return table && isValid() ? table->shownColumnOf(m_index) : -1;
}

QList<QAccessibleInterface *> KitViewItem::columnHeaderCells() const
{
    const KitItemViewAccessible *table = faceOf(m_view);
    // The header is looked up by model column, while columnIndex reports the column as shown.
    QAccessibleInterface *header = table && isValid() ? table->headerCell(Qt::Horizontal, m_index.column()) : nullptr;
    return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *>();
}

QList<QAccessibleInterface *> KitViewItem::rowHeaderCells() const
{
    const KitItemViewAccessible *table = faceOf(m_view);
    QAccessibleInterface *header = table && isValid() ? table->headerCell(Qt::Vertical, m_index.row()) : nullptr;
    return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *>();
}

QStringList KitViewItem::actionNames() const
{
    if (!isValid() || !(m_index.flags() & Qt::ItemIsEnabled))
        return {};
    // Both actions are offered for every enabled item; what Toggle does is decided only when it
    // runs.
    return {toggleAction(), pressAction()};
}

void KitViewItem::doAction(const QString &actionName)
{
    if (!actionNames().contains(actionName))
        return;
    // Any name other than Press is Toggle, since only these two pass the check above.
    const bool press = actionName == pressAction();
    QPointer<QAbstractItemView> view = m_view;
    // A persistent index follows row moves and turns invalid if the row is removed, which the
    // queued call checks.
    const QPersistentModelIndex index = m_index;
    // Queued: a modal exec() the click starts must not run inside the
    // assistive tool's call.
    QMetaObject::invokeMethod(
        m_view,
        [view, index, press] {
            // These are checked again when the call runs, because the view, the row or the enabled
            // flag may have changed since the request.
            if (!view || !index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
                return;
            if (press)
                click(view, index);
            else if (hasBox(index))
                clickBox(view, index);
            else
                toggleSelection(view, index);
        },
        Qt::QueuedConnection);
}

KitViewHeader::KitViewHeader(QAbstractItemView *view, Qt::Orientation orientation, int section)
    : KitViewPart(view)
    , m_orientation(orientation)
    , m_section(section)
{
}

bool KitViewHeader::isValid() const
{
    // Only a QTableView yields a header view here, so a header of any other view is invalid.
    return m_view && m_view->model() && headerView();
}

QAccessible::Role KitViewHeader::role() const
{
    return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QString KitViewHeader::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    const QAbstractItemModel *model = m_view->model();
    if (t == QAccessible::Name) {
        const QString name = model->headerData(m_section, m_orientation, Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? model->headerData(m_section, m_orientation).toString() : name;
    }
    if (t == QAccessible::Description)
        return model->headerData(m_section, m_orientation, Qt::AccessibleDescriptionRole).toString();
    return QString();
}

QRect KitViewHeader::rect() const
{
    const QHeaderView *header = isValid() ? headerView() : nullptr;
    if (!header || !header->isVisible())
        return QRect();
    // The position is within the header's viewport after scrolling, so the rect follows the
    // header's scroll.
    const int at = header->sectionViewportPosition(m_section);
    const int size = header->sectionSize(m_section);
    const QRect local = m_orientation == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                        : QRect(0, at, header->width(), size);
    return local.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State KitViewHeader::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // This is tested against the view's whole widget area, which contains its header views.
    state.invisible = !onScreen(m_view).intersects(rect());
    return state;
}

QHeaderView *KitViewHeader::headerView() const
{
    auto *table = qobject_cast<QTableView *>(m_view);
    if (!table)
        return nullptr;
    return m_orientation == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
}
