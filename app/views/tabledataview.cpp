/*
 * Shows a category's records in a checkable table through a sort proxy, and keeps a TickCounts of
 * checked records so that the header box and checkState need no pass over the list. setDataList
 * counts the first slice at once and the rest on zero-interval timer turns through continueCount.
 * Each reader of the counts calls finishCount first, so the counts it reads are complete. Row
 * clicks and the header box change the model and move the counts by deltas, while search and
 * setFilterMode load every row and recount the shown ones.
 */
#include "tabledataview.h"

#include "categorysortmodel.h"
#include "categorytablemodel.h"
#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "recordaccess.h"
#include "tickcounts.h"

#include <QCheckBox>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

class TableDataViewPrivate
{
public:
    CheckableTableView *table = nullptr;
    CategoryTableModel *model = nullptr;
    CategorySortModel *proxy = nullptr;
    int group = 0;
    TickCounts ticks;

    // A new list's checked records are counted a slice per turn of the event
    // loop, so that setting a list costs its first page only; whatever needs
    // the counts first finishes the count at once.
    static constexpr int CountSlice = 50000;
    // Single-shot with zero interval, as set in the constructor: each start runs continueCount on
    // the next turn of the event loop.
    QTimer countTimer;
    // Records [countedRows, countEnd) are still to be counted; counting() is true while that range
    // is not empty.
    int countedRows = 0;
    int countEnd = 0;
    bool announce = false; // checkStateChanged is owed for the list
    // The setting itself; announce is the emission owed for one list, copied from this when its
    // count is deferred.
    bool announceLists = true;

    bool counting() const { return countedRows < countEnd; }

    // Adds at most rows records from countedRows to both totals, since a new list is unfiltered
    // and shows every record. Example: countEnd 120000, countedRows 50000 and rows 50000 give end
    // 100000.
    void countSlice(int rows)
    {
        const QList<QVariant> &records = model->records();
        const int end = std::min({countEnd, countedRows + rows, int(records.size())});
        const int checked = TickCounts::checkedIn(records, countedRows, end);
        ticks.all += checked;
        ticks.shown += checked;
        countedRows = end;
        // A list now shorter than countEnd would leave counting() true forever; cutting countEnd
        // to its size ends the count.
        if (end < countEnd && end == records.size())
            countEnd = end;
    }

    // Counts all that remains in one call; does nothing when no count is pending.
    void finishCount()
    {
        if (counting())
            countSlice(countEnd - countedRows);
    }
};

TableDataView::TableDataView(int group, CategoryTableModel *model, CategorySortModel *proxy, QWidget *parent)
    : AbstractDataView(model->typeId(), parent)
    , d(new TableDataViewPrivate)
{
    d->group = group;
    d->model = model;
    d->proxy = proxy;
    // From here the view owns the model and the proxy, so both are deleted with it.
    model->setParent(this);
    proxy->setParent(this);
    d->table = new CheckableTableView(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->table);

    proxy->setSourceModel(model);
    // The proxy does not refilter or re-sort on each source change; setFilterMode and search
    // refilter explicitly.
    proxy->setDynamicSortFilter(false);
    d->table->setModel(proxy);
    CheckableHeaderView *header = d->table->checkableHeader();
    // The check boxes stay off until setCheckEnabled(true).
    header->checkBox()->setEnabled(false);
    header->setSectionsClickable(false);

    d->countTimer.setSingleShot(true);
    d->countTimer.setInterval(0);
    connect(&d->countTimer, &QTimer::timeout, this, &TableDataView::continueCount);

    connect(header, &CheckableHeaderView::checkBoxClicked, this, &TableDataView::onHeaderBoxClicked);
    connect(d->table, &CheckableTableView::checkBoxClicked, this, &TableDataView::onRowBoxClicked);
    nameItemView(d->table);
}

TableDataView::~TableDataView() = default;

void TableDataView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->model->retranslate();
    AbstractDataView::changeEvent(event);
}

int TableDataView::group() const
{
    return d->group;
}

CheckableTableView *TableDataView::tableView() const
{
    return d->table;
}

CategoryTableModel *TableDataView::tableModel() const
{
    return d->model;
}

int TableDataView::checkedCount(bool visibleOnly) const
{
    d->finishCount();
    return visibleOnly ? d->ticks.shown : d->ticks.all;
}

void TableDataView::appendItem(const QVariant &record)
{
    d->model->appendItem(record);
}

void TableDataView::setDataList(const QList<QVariant> &records)
{
    d->model->setDataList(records);
    // Counts start at zero and grow slice by slice. Example: 120000 records are counted as 50000
    // now, then 50000 and 20000 on two later timer turns.
    d->ticks.reset(0);
    d->countedRows = 0;
    d->countEnd = d->model->recordCount();
    d->countSlice(TableDataViewPrivate::CountSlice);
    // A count still pending defers the header refresh and the signal to continueCount.
    if (d->counting()) {
        d->announce = d->announceLists;
        d->countTimer.start();
        return;
    }
    d->announce = false;
    // Stops a timer a previous list may have left running, since this list is already fully
    // counted.
    d->countTimer.stop();
    refreshHeaderBox();
    if (d->announceLists)
        emit checkStateChanged();
}

// When finishCount has already completed the count, only the owed header refresh and signal
// remain.
void TableDataView::continueCount()
{
    if (d->counting()) {
        d->countSlice(TableDataViewPrivate::CountSlice);
        if (d->counting()) {
            d->countTimer.start();
            return;
        }
    }
    if (d->announce) {
        d->announce = false;
        refreshHeaderBox();
        emit checkStateChanged();
    }
}

void TableDataView::setCheckEnabled(bool enabled)
{
    // setAllCheckable runs only when the first record reports not checkable; an empty model skips
    // it, and the header box is switched either way.
    if (d->model->recordCount() > 0 && !DeviceData::isCheckable(d->model->records().first()))
        d->model->setAllCheckable(enabled);
    CheckableHeaderView *header = d->table->checkableHeader();
    header->checkBox()->setEnabled(enabled);
    header->setSectionsClickable(enabled);
}

void TableDataView::setAllChecked(int checkState, bool visibleOnly, bool refreshHeader)
{
    d->finishCount();
    // Only the shown rows are set when every record is loaded; otherwise every record is set.
    if (visibleOnly && allRowsLoaded()) {
        // The count setRowsCheckState returns moves both totals; any state other than Checked
        // subtracts it.
        d->ticks.changed(checkState, d->model->setRowsCheckState(TickCounts::shownSourceRows(*d->proxy), checkState));
    } else {
        d->model->setAllRowsCheckState(checkState);
        // Rows still to be loaded count as shown: no filter hides any yet.
        const int records = d->model->recordCount();
        d->ticks.setEvery(checkState, records, allRowsLoaded() ? d->proxy->rowCount() : records);
    }
    // A header click passes false, since the box already shows the state it asked for.
    if (refreshHeader)
        refreshHeaderBox();
    d->table->viewport()->update();
}

int TableDataView::checkState(bool visibleOnly) const
{
    d->finishCount();
    // Out of the proxy's rows when filtered and loaded, else all records. Example: 30 shown rows
    // with 30 checked give Checked; with 12 checked, PartiallyChecked.
    return d->ticks.state(visibleOnly,
                          visibleOnly && allRowsLoaded() ? d->proxy->rowCount() : d->model->recordCount());
}

CSortFilterProxyModel *TableDataView::proxyModel() const
{
    return d->proxy;
}

void TableDataView::setFilterMode(int mode)
{
    d->proxy->setFilterMode(mode);
    // Filtering the loaded page first and the rest as it is inserted passes
    // over each row once.
    d->proxy->refilter();
    d->model->loadAll();
    // Recounts the shown rows without announcing row counts; search does announce them.
    recount(false);
    refreshHeaderBox();
    if (d->announceLists)
        emit checkStateChanged();
}

void TableDataView::search(const QString &keyword)
{
    d->model->setKeyword(keyword);
    d->proxy->setKeyword(keyword);
    d->model->loadAll();
    // Also announces how many shown rows are existing and how many deleted.
    recount(true);
    refreshHeaderBox();
    if (d->announceLists)
        emit checkStateChanged();
    d->table->viewport()->update();
}

void TableDataView::clear()
{
    // Stops a pending count, so no timer turn counts or announces against the cleared model.
    d->countTimer.stop();
    d->countedRows = d->countEnd = 0;
    d->announce = false;
    // Calls the base class directly, so no refilter or load runs on a model about to be cleared.
    AbstractDataView::setFilterMode(0);
    AbstractDataView::setFilterFlag(0);
    d->model->clear();
    d->proxy->invalidate();
    d->model->setKeyword(QString());
    d->proxy->setKeyword(QString());
}

void TableDataView::setAnnouncesListChanges(bool announce)
{
    d->announceLists = announce;
}

void TableDataView::setColumnWidths(const QList<int> &widths)
{
    for (int column = 0; column < widths.size(); ++column)
        d->table->setColumnWidth(column, widths.at(column));
}

bool TableDataView::allRowsLoaded() const
{
    return d->model->allLoaded();
}

void TableDataView::recount(bool withSignals)
{
    // Finished first: recount replaces shown, and slices counted after it would add to shown a
    // second time.
    d->finishCount();
    const TickCounts::Shown counts = d->ticks.recount(*d->proxy, d->model->records());
    if (withSignals)
        announceRowCounts(counts.existing, counts.deleted);
}

void TableDataView::refreshHeaderBox()
{
    d->finishCount();
    Qt::CheckState state = Qt::Unchecked;
    // Example: 10 checked of 40 shown give PartiallyChecked; none checked gives Unchecked whatever
    // the total.
    if (d->ticks.shown > 0) {
        const int total = allRowsLoaded() ? d->proxy->rowCount() : d->model->recordCount();
        state = d->ticks.shown >= total ? Qt::Checked : Qt::PartiallyChecked;
    }
    QCheckBox *box = d->table->checkableHeader()->checkBox();
    // Blocks the box's own signals, so a state set from the counts is not taken for a user's
    // change.
    const QSignalBlocker quiet(box);
    box->setCheckState(state);
}

void TableDataView::onHeaderBoxClicked()
{
    QCheckBox *box = d->table->checkableHeader()->checkBox();
    // A partial state read after the click becomes Checked, so the click checks every shown row.
    if (box->checkState() == Qt::PartiallyChecked) {
        const QSignalBlocker quiet(box);
        box->setCheckState(Qt::Checked);
    }
    setAllChecked(box->checkState(), true, false);
    emit checkStateChanged();
}

void TableDataView::onRowBoxClicked(const QModelIndex &proxyIndex)
{
    // Completed first, so the one-record delta below lands on full counts.
    d->finishCount();
    const QModelIndex source = d->proxy->mapToSource(proxyIndex);
    if (!source.isValid() || !d->model->isRowCheckable(source.row()))
        return;
    // 2 is Qt::Checked: a checked row is unchecked, a row in any other state is checked.
    const int state = d->model->rowCheckState(source.row()) == 2 ? Qt::Unchecked : Qt::Checked;
    // When the model refuses the change, the counts, the header and the signal are left as they
    // were.
    if (!d->model->setRowCheckState(source.row(), state))
        return;
    d->ticks.changed(state, 1);
    refreshHeaderBox();
    emit checkStateChanged();
}
