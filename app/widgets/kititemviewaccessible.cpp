#include "kititemviewaccessible.h"

#include "kitcheckboxaccessible.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <QWindow>

#include <algorithm>

namespace
{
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

    KitItemViewAccessible *faceOf(QAbstractItemView *view)
    {
        return dynamic_cast<KitItemViewAccessible *>(QAccessible::queryAccessibleInterface(view));
    }

    QRect onScreen(const QWidget *widget)
    {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }

    // A click on the item: the view makes it current, as the mouse's press
    // does, and emits clicked().
    void click(QAbstractItemView *view, const QModelIndex &index)
    {
        if (view->focusPolicy() & Qt::ClickFocus)
            view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(index);
        QMetaObject::invokeMethod(view, "clicked", Qt::DirectConnection, Q_ARG(QModelIndex, index));
    }

    // A click on the item's check box.
    void clickBox(QAbstractItemView *view, const QModelIndex &index)
    {
        QAbstractItemDelegate *delegate = view->itemDelegate(index);
        const QMetaObject *kind = delegate ? delegate->metaObject() : nullptr;
        if (kind && kind->indexOfSignal("checkBoxClicked(QModelIndex)") >= 0) {
            QMetaObject::invokeMethod(delegate, "checkBoxClicked", Qt::DirectConnection, Q_ARG(QModelIndex, index));
            return;
        }
        if (kind && (qstrcmp(kind->className(), "QStyledItemDelegate") == 0
                     || qstrcmp(kind->className(), "QItemDelegate") == 0)) {
            // What Qt's delegates do with a click on the box.
            const int state = checkStateAt(index);
            const int next = index.flags() & Qt::ItemIsUserTristate ? (state + 1) % 3
                                                                     : (state == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            view->model()->setData(index, next, Qt::CheckStateRole);
            return;
        }
        // The whole item is its box.
        click(view, index);
    }

    // What an item and a header of the view share: the view as their
    // parent and window, no children, no object of their own.
    class KitViewPart : public QAccessibleInterface
    {
    public:
        explicit KitViewPart(QAbstractItemView *view)
            : m_view(view)
        {
        }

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
        void setText(QAccessible::Text, const QString &) override {}

    protected:
        QPointer<QAbstractItemView> m_view;
    };

    // An item of the view: a list's row or a table's cell.
    class KitViewItem : public KitViewPart,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface
    {
    public:
        KitViewItem(QAbstractItemView *view, const QModelIndex &index)
            : KitViewPart(view)
            , m_index(index)
            , m_checkState(checkStateAt(index))
        {
        }

        // Tells assistive tools when the item's check state moved since it
        // was last told.
        void announceCheckState()
        {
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

        bool isValid() const override { return m_view && m_view->model() && m_index.isValid(); }
        QAccessible::Role role() const override
        {
            return qobject_cast<QTableView *>(m_view) ? QAccessible::Cell : QAccessible::ListItem;
        }

        QString text(QAccessible::Text t) const override
        {
            if (!isValid())
                return QString();
            if (t == QAccessible::Name) {
                const QString name = m_index.data(Qt::AccessibleTextRole).toString();
                return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
            }
            if (t == QAccessible::Description)
                return m_index.data(Qt::AccessibleDescriptionRole).toString();
            return QString();
        }

        QRect rect() const override
        {
            if (!isValid())
                return QRect();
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
            state.invisible = !onScreen(m_view).intersects(rect());
            const QItemSelectionModel *selection = m_view->selectionModel();
            state.selected = selection && selection->isSelected(m_index);
            state.focused = selection && selection->currentIndex() == m_index;
            const Qt::ItemFlags flags = m_index.flags();
            if (flags & Qt::ItemIsSelectable) {
                state.selectable = true;
                state.focusable = true;
                state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
                state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
            }
            state.disabled = !(flags & Qt::ItemIsEnabled);
            state.editable = bool(flags & Qt::ItemIsEditable);
            state.checkable = hasBox(m_index);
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
        int columnExtent() const override { return 1; }
        int rowExtent() const override { return 1; }
        int rowIndex() const override { return m_index.row(); }
        int columnIndex() const override
        {
            const KitItemViewAccessible *table = faceOf(m_view);
            return table && isValid() ? table->shownColumnOf(m_index) : -1;
        }
        QList<QAccessibleInterface *> columnHeaderCells() const override
        {
            const KitItemViewAccessible *table = faceOf(m_view);
            QAccessibleInterface *header = table && isValid() ? table->headerCell(Qt::Horizontal, m_index.column()) : nullptr;
            return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *>();
        }
        QList<QAccessibleInterface *> rowHeaderCells() const override
        {
            const KitItemViewAccessible *table = faceOf(m_view);
            QAccessibleInterface *header = table && isValid() ? table->headerCell(Qt::Vertical, m_index.row()) : nullptr;
            return header ? QList<QAccessibleInterface *> {header} : QList<QAccessibleInterface *>();
        }
        QAccessibleInterface *table() const override { return parent(); }

        QStringList actionNames() const override
        {
            if (!isValid() || !(m_index.flags() & Qt::ItemIsEnabled))
                return {};
            return {toggleAction(), pressAction()};
        }

        void doAction(const QString &actionName) override
        {
            if (!actionNames().contains(actionName))
                return;
            const bool press = actionName == pressAction();
            QPointer<QAbstractItemView> view = m_view;
            const QPersistentModelIndex index = m_index;
            // Queued: a modal exec() the click starts must not run inside
            // the assistive tool's call.
            QMetaObject::invokeMethod(
                m_view,
                [view, index, press] {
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
        QStringList keyBindingsForAction(const QString &) const override { return {}; }

    private:
        // What Qt's cells do on Toggle: select the item (its row or column
        // as the view selects), or unselect it where another stays.
        static void toggleSelection(QAbstractItemView *view, const QModelIndex &index)
        {
            QItemSelectionModel *selection = view->selectionModel();
            KitItemViewAccessible *table = faceOf(view);
            if (!selection || !table || view->selectionMode() == QAbstractItemView::NoSelection)
                return;
            const bool selected = selection->isSelected(index);
            switch (view->selectionBehavior()) {
            case QAbstractItemView::SelectRows:
                selected ? table->unselectRow(index.row()) : table->selectRow(index.row());
                return;
            case QAbstractItemView::SelectColumns: {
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

        QPersistentModelIndex m_index;
        int m_checkState;
    };

    // A table's column or row header.
    class KitViewHeader : public KitViewPart
    {
    public:
        KitViewHeader(QAbstractItemView *view, Qt::Orientation orientation, int section)
            : KitViewPart(view)
            , m_orientation(orientation)
            , m_section(section)
        {
        }

        bool isValid() const override { return m_view && m_view->model() && headerView(); }
        QAccessible::Role role() const override
        {
            return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
        }

        QString text(QAccessible::Text t) const override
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

        QRect rect() const override
        {
            const QHeaderView *header = isValid() ? headerView() : nullptr;
            if (!header || !header->isVisible())
                return QRect();
            const int at = header->sectionViewportPosition(m_section);
            const int size = header->sectionSize(m_section);
            const QRect local = m_orientation == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                                : QRect(0, at, header->width(), size);
            return local.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }

        QAccessible::State state() const override
        {
            QAccessible::State state;
            if (!isValid()) {
                state.invalid = true;
                return state;
            }
            state.invisible = !onScreen(m_view).intersects(rect());
            return state;
        }

    private:
        QHeaderView *headerView() const
        {
            auto *table = qobject_cast<QTableView *>(m_view);
            if (!table)
                return nullptr;
            return m_orientation == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
        }

        Qt::Orientation m_orientation;
        int m_section;
    };
}

KitItemViewAccessible::KitItemViewAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, qobject_cast<QTableView *>(view) ? QAccessible::Table : QAccessible::List)
{
}

KitItemViewAccessible::~KitItemViewAccessible()
{
    for (QAccessible::Id id : qAsConst(m_items))
        QAccessible::deleteAccessibleInterface(id);
    dropHeaders();
}

void KitItemViewAccessible::tellCurrent(QAbstractItemView *view, const QModelIndex &current)
{
    if (!QAccessible::isActive() || !current.isValid())
        return;
    KitItemViewAccessible *face = faceOf(view);
    const int child = face ? face->childIndexOf(current) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void KitItemViewAccessible::tellSelection(QAbstractItemView *view, const QItemSelection &selected,
                                          const QItemSelection &deselected)
{
    if (!QAccessible::isActive())
        return;
    KitItemViewAccessible *face = faceOf(view);
    if (!face)
        return;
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
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (logical >= 0 && !table->isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

QModelIndex KitItemViewAccessible::indexAt(int row, int column) const
{
    const QAbstractItemModel *model = view()->model();
    const QVector<int> columns = shownColumns();
    if (!model || row < 0 || column < 0 || column >= columns.size())
        return QModelIndex();
    return model->index(row, columns.at(column), view()->rootIndex());
}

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
    if (m_items.size() > rowCount() * std::max(1, columnCount()))
        dropGone();
    auto *made = new KitViewItem(view(), index);
    m_items.insert(record, QAccessible::registerAccessibleInterface(made));
    return made;
}

int KitItemViewAccessible::shownColumnOf(const QModelIndex &index) const
{
    return index.isValid() ? shownColumns().indexOf(index.column()) : -1;
}

QAccessibleInterface *KitItemViewAccessible::headerCell(Qt::Orientation orientation, int section) const
{
    if (orientation == Qt::Horizontal ? !columnHeader() || !shownColumns().contains(section)
                                      : !rowHeader() || section < 0 || section >= rowCount())
        return nullptr;
    return header(orientation, section);
}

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
    const int columns = columnCount();
    const int stride = columns + (rowHeader() ? 1 : 0);
    return (columnHeader() ? columns : 0) + rowCount() * stride;
}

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

QAccessibleInterface *KitItemViewAccessible::childAt(int x, int y) const
{
    const QPoint point(x, y);
    if (QHeaderView *header = columnHeader()) {
        if (onScreen(header).contains(point)) {
            const int section = header->logicalIndexAt(header->viewport()->mapFromGlobal(point));
            return section >= 0 && shownColumns().contains(section) ? this->header(Qt::Horizontal, section)
                                                                     : nullptr;
        }
    }
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(point));
    return childIndexOf(index) >= 0 ? item(index) : nullptr;
}

QAccessibleInterface *KitItemViewAccessible::focusChild() const
{
    // The item the keyboard is on, while the view has the focus.
    const QModelIndex current = view()->currentIndex();
    if (view()->hasFocus() && childIndexOf(current) >= 0)
        return item(current);
    return QAccessibleWidget::focusChild();
}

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

QAccessibleInterface *KitItemViewAccessible::cellAt(int row, int column) const
{
    return item(indexAt(row, column));
}

int KitItemViewAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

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
    switch (view()->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // One item of a line of several is all a single selection holds.
        if (behaviour != whole && (row ? columnCount() : rowCount()) > 1)
            return false;
        view()->clearSelection();
        break;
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
    if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection)
        && (row ? selectedRowCount() : selectedColumnCount()) <= 1)
        return false;
    selection->select(index, QItemSelectionModel::Deselect
                                 | (row ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
    return true;
}

void KitItemViewAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::ModelReset:
        for (QAccessible::Id id : qAsConst(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
        dropHeaders();
        break;
    case QAccessibleTableModelChangeEvent::RowsInserted:
        break;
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
        const int first = event->firstRow() < 0 ? 0 : event->firstRow();
        const int last = event->lastRow() < 0 ? rowCount() - 1 : event->lastRow();
        // Copied: an announcement may reach code that asks for items.
        const QHash<QPersistentModelIndex, QAccessible::Id> items = m_items;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (!it.key().isValid() || it.key().row() < first || it.key().row() > last)
                continue;
            if (auto *known = static_cast<KitViewItem *>(QAccessible::accessibleInterface(it.value())))
                known->announceCheckState();
        }
        break;
    }
    }
}
