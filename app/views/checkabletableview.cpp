/*
 * Wires a QTableView to its checkable header and row delegate, and keeps the delegate's hovered
 * and clicked marks in step with the mouse, the keyboard and the selection model. Mouse moves and
 * leaving the view become hovered signals, which the constructor passes on to the delegate. Clicks
 * and selection changes set the clicked row. The header's box is hosted by the parent widget: it
 * is re-hosted on a parent change, placed again on move and show, and hidden with the table.
 * Column-0 clicks from the delegate and Space on the current row both leave the view as
 * checkBoxClicked.
 */
#include "checkabletableview.h"

#include "checkableheaderview.h"
#include "checkabletableitemdelegate.h"
#include "kititemviewaccessible.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

class CheckableTableViewPrivate
{
public:
    CheckableHeaderView *header = nullptr;
    CheckableTableItemDelegate *delegate = nullptr;
    // Persistent, so the last hovered cell follows rows the model moves and turns invalid when its
    // row is removed; mouseMoveEvent and leaveEvent then read it as nothing hovered.
    QPersistentModelIndex hovered;
};

CheckableTableView::CheckableTableView(QWidget *parent)
    : QTableView(parent)
    , d(new CheckableTableViewPrivate)
{
    d->header = new CheckableHeaderView(Qt::Horizontal, this);
    d->delegate = new CheckableTableItemDelegate(this);
    d->header->setFixedHeight(40);
    setHorizontalHeader(d->header);
    setItemDelegate(d->delegate);

    // Sorting is on, but the indicator stays hidden until a section other than column 0 is clicked
    // (see the sectionClicked connection below).
    setSortingEnabled(true);
    d->header->setSortIndicatorShown(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    d->header->setSectionsClickable(true);
    d->header->setHighlightSections(false);
    d->header->setSectionResizeMode(QHeaderView::Fixed);
    d->header->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(38);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setProperty("style", QStringLiteral("default"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->hide();

    // An invalid index means the pointer left the cells, so the viewport is repainted to clear the
    // old hover fill.
    connect(this, &CheckableTableView::hovered, this, [this](const QModelIndex &index) {
        d->delegate->setHoveredIndex(index);
        if (!index.isValid())
            viewport()->update();
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        d->delegate->setClickedIndex(index);
        viewport()->update();
    });
    // Clicking the check column hides the sort indicator; any other section shows it.
    connect(d->header, &QHeaderView::sectionClicked, this,
            [this](int logicalIndex) { d->header->setSortIndicatorShown(logicalIndex != 0); });
    connect(d->delegate, &CheckableTableItemDelegate::checkBoxClicked, this, &CheckableTableView::checkBoxClicked);
    // Called once here so the box has a host before any ParentChange arrives.
    hostCheckBox();
}

CheckableTableView::~CheckableTableView() = default;

CheckableHeaderView *CheckableTableView::checkableHeader() const
{
    return d->header;
}

CheckableTableItemDelegate *CheckableTableView::checkableDelegate() const
{
    return d->delegate;
}

void CheckableTableView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    if (!selectionModel)
        return;
    // The row selected by the keyboard or an assistive tool is marked as a
    // clicked one (the style's own selection fill never shows beside it)
    // and becomes the current one, the row Space ticks.
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &selected) {
        const QModelIndexList cells = selected.indexes();
        if (cells.isEmpty())
            return;
        // The current index is reset only when the row differs, so a selection on row 3 while the
        // current cell is (3, 2) keeps column 2.
        if (cells.first().row() != currentIndex().row())
            setCurrentIndex(cells.first());
        d->delegate->setClickedIndex(cells.first());
        viewport()->update();
    });
}

void CheckableTableView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // Signals only on a change: moving within one cell emits nothing, and leaving the cells emits
    // a single invalid index.
    if (index.isValid() && index != QModelIndex(d->hovered)) {
        d->hovered = index;
        emit hovered(index);
    } else if (!index.isValid() && d->hovered.isValid()) {
        d->hovered = QModelIndex();
        emit hovered(QModelIndex());
    }
    QTableView::mouseMoveEvent(event);
}

void CheckableTableView::leaveEvent(QEvent *event)
{
    if (d->hovered.isValid()) {
        d->hovered = QModelIndex();
        emit hovered(QModelIndex());
    }
    QTableView::leaveEvent(event);
}

void CheckableTableView::hostCheckBox()
{
    // Without a parent the header itself hosts its box.
    d->header->setCheckBoxHost(parentWidget() ? parentWidget() : static_cast<QWidget *>(d->header));
}

void CheckableTableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        hostCheckBox();
    QTableView::changeEvent(event);
}

void CheckableTableView::moveEvent(QMoveEvent *event)
{
    QTableView::moveEvent(event);
    // The box lives in another widget, so its position must be recomputed whenever the table
    // moves.
    d->header->placeCheckBox();
}

void CheckableTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // Shown before it is placed, so placeCheckBox works on a visible box.
    d->header->checkBox()->show();
    d->header->placeCheckBox();
}

void CheckableTableView::hideEvent(QHideEvent *event)
{
    QTableView::hideEvent(event);
    // Hidden with the table, not only with the widget it lives in.
    if (!isVisibleTo(parentWidget()))
        d->header->checkBox()->hide();
}

void CheckableTableView::keyPressEvent(QKeyEvent *event)
{
    // Space ticks the current row as a click on its box would.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        // The column-0 sibling matches the index the delegate emits for a click on the box,
        // whatever column is current.
        emit checkBoxClicked(currentIndex().siblingAtColumn(0));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CheckableTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Assistive tools are told before the base class handles the change.
    KitItemViewAccessible::tellCurrent(this, current);
    QAbstractItemView::currentChanged(current, previous);
}

void CheckableTableView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    KitItemViewAccessible::tellSelection(this, selected, deselected);
    QAbstractItemView::selectionChanged(selected, deselected);
}
