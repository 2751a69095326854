/*
 * Puts a paged record model behind a filter proxy and a QListView, with a subclass's row delegate
 * painting the boxes and the current row, and keeps tick counts in step with the model. Row clicks
 * go through onRowClicked to showRecord; box clicks and Space go through onRowBoxClicked, which
 * toggles the record in source rows and moves the counts by one. setDataList, search and
 * setFilterMode refilter, load every page, recount and show proxy row 0. showFirstRow and clear
 * use the delegate, so setRowDelegate must come before them.
 */
#include "recordlistview.h"

#include "recordaccess.h"
#include "recordlistmodel.h"
#include "recordlistproxymodel.h"
#include "recordrowdelegate.h"
#include "tickcounts.h"
#include "viewstyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>

class RecordListViewPrivate
{
public:
    QListView *list = nullptr;
    RecordListModel *model = nullptr;
    RecordListProxyModel *proxy = nullptr;
    RecordRowDelegate *delegate = nullptr;
    int group = 0;
    TickCounts ticks;
    // Set by a box click; cleared by the next row click or by a zero-delay timer, whichever comes
    // first.
    bool skipClick = false; // the click that follows a box's click
};

RecordListView::RecordListView(int group, int typeId, RecordListModel *model, RecordListProxyModel *proxy,
                               QWidget *parent)
    : AbstractDataView(typeId, parent)
    , d(new RecordListViewPrivate)
{
    d->group = group;
    d->model = model;
    d->proxy = proxy;
    model->setParent(this);
    proxy->setParent(this);
    proxy->setSourceModel(model);
    // The proxy does not refilter by itself when the model changes; search, setFilterMode and
    // clear call refilter explicitly.
    proxy->setDynamicSortFilter(false);

    QListView *list = d->list = new QListView(this);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->setProperty("style", QStringLiteral("white"));
    list->setModel(proxy);
    // Rows are ticked, never selected: the delegate shows the current one.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The filter sees the list's key presses before the list does, so Space can be taken for
    // ticking.
    list->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list, 1);

    connect(list, &QListView::clicked, this, &RecordListView::onRowClicked);
}

void RecordListView::setDetailPane(QWidget *pane)
{
    auto *separator = new QWidget(this);
    separator->setFixedWidth(1);
    ViewStyle::fillWindow(separator, QColor(242, 242, 242));
    // The cast holds because the constructor made this widget's layout a QHBoxLayout; the pane's
    // stretch of 2 against the list's 1 makes it twice as wide.
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->addWidget(separator, 0);
    layout->addWidget(pane, 2);
}

void RecordListView::setRowDelegate(RecordRowDelegate *delegate)
{
    d->delegate = delegate;
    d->list->setItemDelegate(delegate);
    connect(delegate, &RecordRowDelegate::checkBoxClicked, this, &RecordListView::onRowBoxClicked);
}

RecordListView::~RecordListView() = default;

int RecordListView::group() const
{
    return d->group;
}

QListView *RecordListView::listView() const
{
    return d->list;
}

RecordListModel *RecordListView::listModel() const
{
    return d->model;
}

RecordRowDelegate *RecordListView::rowDelegate() const
{
    return d->delegate;
}

RecordListProxyModel *RecordListView::listProxy() const
{
    return d->proxy;
}

int RecordListView::checkedCount(bool visibleOnly) const
{
    return visibleOnly ? d->ticks.shown : d->ticks.all;
}

void RecordListView::appendItem(const QVariant &record)
{
    d->model->appendItem(record);
}

void RecordListView::setDataList(const QList<QVariant> &records)
{
    d->model->setDataList(records);
    // Counts are rebuilt from the whole new list before row 0 is shown; checkStateChanged then
    // lets listeners read them.
    d->ticks.reset(TickCounts::checkedIn(records, 0, records.size()));
    showFirstRow();
    emit checkStateChanged();
}

void RecordListView::setCheckEnabled(bool enabled)
{
    // Only the first record is tested: when it already reports checkable, setAllCheckable is not
    // called.
    if (d->model->recordCount() > 0 && !DeviceData::isCheckable(d->model->records().first()))
        d->model->setAllCheckable(enabled);
}

void RecordListView::setAllChecked(int checkState, bool visibleOnly, bool)
{
    // With every page loaded the proxy rows are exactly the shown rows, so only their source rows
    // change and the counts move by how many actually changed.
    if (visibleOnly && d->model->allLoaded()) {
        d->ticks.changed(checkState, d->model->setRowsCheckState(TickCounts::shownSourceRows(*d->proxy), checkState));
    } else {
        d->model->setAllRowsCheckState(checkState);
        // Rows still to be loaded count as shown: no filter hides any yet.
        const int records = d->model->recordCount();
        // Example: 500 records with 100 loaded and visibleOnly true take this branch, so all 500
        // are set and counted as both all and shown.
        d->ticks.setEvery(checkState, records, d->model->allLoaded() ? d->proxy->rowCount() : records);
    }
    d->list->viewport()->update();
}

int RecordListView::checkState(bool visibleOnly) const
{
    // The shown total is the proxy's row count only once everything is loaded, the same rule
    // setAllChecked uses.
    return d->ticks.state(visibleOnly,
                          visibleOnly && d->model->allLoaded() ? d->proxy->rowCount() : d->model->recordCount());
}

CSortFilterProxyModel *RecordListView::proxyModel() const
{
    return d->proxy;
}

void RecordListView::setFilterMode(int mode)
{
    d->proxy->setFilterMode(mode);
    // Filtering the loaded page first and the rest as it is inserted passes
    // over each row once.
    d->proxy->refilter();
    d->model->loadAll();
    // No row-count announcement here; only search passes true.
    recount(false);
    showFirstRow();
    emit checkStateChanged();
}

void RecordListView::search(const QString &keyword)
{
    d->proxy->setKeyword(keyword);
    d->proxy->refilter();
    d->model->loadAll();
    recount(true);
    showFirstRow();
    emit checkStateChanged();
    d->list->viewport()->update();
}

void RecordListView::clear()
{
    // The base class's setFilterMode, not this override, so no refilter or loadAll runs; the model
    // and proxy are emptied directly below.
    AbstractDataView::setFilterMode(0);
    AbstractDataView::setFilterFlag(0);
    d->model->clear();
    d->proxy->setKeyword(QString());
    d->proxy->refilter();
    // -1 leaves no row painted as current.
    d->delegate->setCurrentRow(-1);
    clearDetailPane();
}

void RecordListView::showCurrent()
{
    showRecord(d->list->currentIndex());
}

bool RecordListView::eventFilter(QObject *watched, QEvent *event)
{
    // Space ticks the current row as a click on its box would.
    if (watched == d->list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Space with a current row is taken; returning true keeps the list from
        // handling it.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && d->list->currentIndex().isValid()) {
            onRowBoxClicked(d->list->currentIndex());
            return true;
        }
    }
    return AbstractDataView::eventFilter(watched, event);
}

// The base names nothing; subclasses override it.
void RecordListView::nameAccessibleTexts()
{
}

void RecordListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        nameAccessibleTexts();
        // The pane's labels are words of the language it was filled in.
        const QModelIndex current = d->list->currentIndex();
        if (current.isValid())
            showRecord(current);
    }
    AbstractDataView::changeEvent(event);
}

void RecordListView::showFirstRow()
{
    if (d->proxy->rowCount() == 0) {
        // With no rows the delegate is told there is no current row and the viewport repaints so
        // no stale highlight stays.
        d->delegate->setCurrentRow(-1);
        clearDetailPane();
        d->list->viewport()->update();
        return;
    }
    const QModelIndex first = d->proxy->index(0, 0);
    d->list->setCurrentIndex(first);
    showRecord(first);
}

void RecordListView::recount(bool withSignals)
{
    // Counts are taken over the proxy's rows against the model's records; only the existing and
    // deleted totals are announced.
    const TickCounts::Shown counts = d->ticks.recount(*d->proxy, d->model->records());
    if (withSignals)
        announceRowCounts(counts.existing, counts.deleted);
}

void RecordListView::onRowClicked(const QModelIndex &proxyIndex)
{
    // The flag is cleared after every click, so at most one click is skipped per box click.
    if (!d->skipClick)
        showRecord(proxyIndex);
    d->skipClick = false;
}

void RecordListView::onRowBoxClicked(const QModelIndex &proxyIndex)
{
    // The list's clicked() that follows a click on the box, in the same
    // turn, does not show the row; a later click does (the box may be
    // ticked by Space or an assistive tool, with no click after).
    d->skipClick = true;
    // Clears the flag on the next event-loop turn when no row click arrives, as with Space or an
    // assistive tool.
    QTimer::singleShot(0, this, [this] { d->skipClick = false; });
    // The delegate gives a proxy index; records are indexed by source row.
    const QModelIndex source = d->proxy->mapToSource(proxyIndex);
    if (!source.isValid())
        return;
    const QVariant &record = d->model->records().at(source.row());
    if (!DeviceData::isCheckable(record))
        return;
    // Any state but unchecked (a partly checked record too) becomes unchecked.
    const int state = DeviceData::checkState(record) != 0 ? Qt::Unchecked : Qt::Checked;
    // When the model reports no change, counts and the signal are left alone.
    if (!d->model->setRowCheckState(source.row(), state))
        return;
    d->ticks.changed(state, 1);
    emit checkStateChanged();
}
