/*
 * Shows a media grid as an icon-mode QListView over a MediaProxyModel over a MediaListModel, and
 * loads thumbnails only for a window of tiles starting at the first visible one. Scrolling,
 * resizing and appends start a short single-shot timer; when it fires, loadVisibleThumbnails maps
 * the visible proxy rows to record rows, drops the thumbnails of rows that left the window and
 * asks the shared ThumbnailLoader for the others. A generation counter, raised whenever the rows
 * change, lets late answers be dropped. Ticks go to the model, to TickCounts for the tallies and
 * to the DeviceParser store; tiles left without a picture go to AbsenceMarks.
 */
#include "mediatableview.h"

#include "absencemarks.h"
#include "absentfilemark.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "filtrationdialog.h"
#include "itemroles.h"
#include "mediaitemdelegate.h"
#include "medialistmodel.h"
#include "mediaproxymodel.h"
#include "recordaccess.h"
#include "thumbnailloader.h"
#include "tickcounts.h"

#include <QEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using DeviceData::MediaInfo;

namespace
{
    constexpr int ScrollPause = 200; // ms without scrolling before decoding
    constexpr int FillPause = 100;   // ms between looks at an unfilled grid
}

class MediaTableViewPrivate
{
public:
    QListView *listView = nullptr;
    MediaListModel *model = nullptr;
    MediaItemDelegate *delegate = nullptr;
    MediaProxyModel *proxy = nullptr;
    int group = 0;
    QTimer scrollTimer;
    QTimer fillTimer;
    TickCounts ticks;
    QVector<int> window;  // record rows whose thumbnails are wanted
    // The same rows as window, kept as a set so onThumbnail can check an arriving answer quickly.
    QSet<int> windowSet;
    quint64 generation = 0; // raised whenever the rows change under the requests
    // Set by stopLoading and cleared nowhere in this file, so a stopped view loads no thumbnail
    // again.
    bool stopped = false;
    // When false, a new list, a filter mode change or a search emits no checkStateChanged;
    // toggling a tile and applying a time span still do.
    bool announceLists = true;
    QPointer<FiltrationDialog> filtrationDialog;
    // The process's loader; gone only after the application object.
    QPointer<ThumbnailLoader> loader;
    AbsenceMarks *marks = nullptr;

    // The loader may already be gone at shutdown, so the QPointer is checked first.
    void cancelRequests(QObject *asker)
    {
        if (loader)
            loader->cancel(asker);
    }
};

MediaTableView::MediaTableView(int group, int typeId, QWidget *parent)
    : MediaTableView(group, typeId, new MediaListModel, new MediaProxyModel(group, typeId), nullptr, parent)
{
}

MediaTableView::MediaTableView(int group, int typeId, MediaListModel *model, MediaProxyModel *proxy,
                               MediaItemDelegate *delegate, QWidget *parent)
    : AbstractDataView(typeId, parent)
    , d(new MediaTableViewPrivate)
{
    d->group = group;
    d->model = model;
    d->proxy = proxy;
    // Without a delegate of its own, the grid gets a plain MediaItemDelegate on the same proxy.
    d->delegate = delegate ? delegate : new MediaItemDelegate(typeId, proxy);
    // The view takes ownership of the model, the proxy and the delegate, whether they were passed
    // in or made here.
    d->model->setParent(this);
    d->proxy->setParent(this);
    d->delegate->setParent(this);
    d->loader = ThumbnailLoader::instance();
    // The file the export copies.
    d->marks = new AbsenceMarks(
        [this](int row) {
            const MediaInfo &media = MediaListModel::mediaOf(d->model->record(row));
            // An image without a path is judged by its preview; every other record by its own
            // path.
            return media.mediaKind == DeviceData::ImageKind && media.path.isEmpty() ? media.preview : media.path;
        },
        this);
    // Rows whose file was found missing are marked in the model, which repaints those tiles with
    // the absent mark.
    connect(d->marks, &AbsenceMarks::found, this, [this](const QVector<int> &rows) {
        for (int row : rows)
            d->model->setData(d->model->index(row), true, AbsentRole);
    });
    // setUp wires the model, proxy and delegate into the list, so they must be set before it runs.
    setUp();
    nameItemView(d->listView);
}

MediaTableView::~MediaTableView()
{
    // Answers still on their way are dropped; no decode is waited for.
    d->cancelRequests(this);
}

void MediaTableView::setUp()
{
    d->listView = new QListView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->listView);

    d->proxy->setSourceModel(d->model);
    d->proxy->setDynamicSortFilter(false);

    QListView *list = d->listView;
    list->setViewMode(QListView::IconMode);
    // Tiles stay where the flow puts them; one size for all, so tens of
    // thousands are laid out in one pass.
    list->setMovement(QListView::Static);
    list->setUniformItemSizes(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->horizontalScrollBar()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tiles are ticked, never selected.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setDragEnabled(false);
    list->setSpacing(12);
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover);
    list->setProperty("style", QStringLiteral("white"));
    list->setModel(d->proxy);
    list->setItemDelegate(d->delegate);
    // Both the list and its viewport are filtered: key presses arrive at the list and resizes at
    // the viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);

    // Each timer is restarted by every event, so a burst of scrolls leads to a single load 200 ms
    // after the last one.
    d->scrollTimer.setSingleShot(true);
    d->fillTimer.setSingleShot(true);
    // The scroll timer loads without force, so an unchanged window sends no new requests.
    connect(&d->scrollTimer, &QTimer::timeout, this, [this] { loadVisibleThumbnails(false); });
    connect(&d->fillTimer, &QTimer::timeout, this, &MediaTableView::fillViewport);
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { d->scrollTimer.start(ScrollPause); });
    // With selection off, a click on a tile toggles its check.
    connect(list, &QListView::clicked, this, &MediaTableView::toggle);
    AbsentFileMark::announceChanges(list, d->proxy);
}

int MediaTableView::group() const
{
    return d->group;
}

QListView *MediaTableView::listView() const
{
    return d->listView;
}

MediaListModel *MediaTableView::mediaModel() const
{
    return d->model;
}

MediaProxyModel *MediaTableView::mediaProxy() const
{
    return d->proxy;
}

MediaItemDelegate *MediaTableView::itemDelegate() const
{
    return d->delegate;
}

FiltrationDialog *MediaTableView::filtrationDialog() const
{
    return d->filtrationDialog;
}

QVector<int> MediaTableView::windowRows() const
{
    return d->window;
}

bool MediaTableView::eventFilter(QObject *watched, QEvent *event)
{
    // A grid that grows shows tiles the last window did not cover.
    if (watched == d->listView->viewport() && event->type() == QEvent::Resize)
        d->scrollTimer.start(ScrollPause);
    // Space ticks the current tile as a click does.
    if (watched == d->listView && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Space toggles; the event is consumed so the list does not act on it as well.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && d->listView->currentIndex().isValid()) {
            toggle(d->listView->currentIndex());
            return true;
        }
    }
    return AbstractDataView::eventFilter(watched, event);
}

void MediaTableView::appendItem(const QVariant &record)
{
    // Comparing rowCount before and after tells whether the model showed the record at once or
    // kept it waiting.
    const int shown = d->model->rowCount();
    d->model->appendItem(record);
    if (d->model->rowCount() > shown) {
        // A timer that is already running is left alone, so a steady stream of appends cannot
        // postpone loading indefinitely.
        if (!d->scrollTimer.isActive())
            d->scrollTimer.start(ScrollPause);
    } else if (!d->fillTimer.isActive()) {
        // The grid hears nothing of a record it does not show yet: look
        // whether it has room for it.
        d->fillTimer.start(FillPause);
    }
}

void MediaTableView::setDataList(const QList<QVariant> &records)
{
    // A new list makes old row numbers meaningless: the generation is raised and the requests, the
    // window and the absence marks are dropped before the model takes the records.
    ++d->generation;
    d->cancelRequests(this);
    d->window.clear();
    d->windowSet.clear();
    d->marks->reset();
    d->model->setDataList(records);
    // The tallies are rebuilt from the check states of every record, whether shown or not.
    d->ticks.reset(TickCounts::checkedIn(d->model->records(), 0, d->model->recordCount()));
    // Forced, because the window may hold the same row numbers as before while they now stand for
    // other records.
    loadVisibleThumbnails(true);
    if (d->announceLists)
        emit checkStateChanged();
}

void MediaTableView::setCheckEnabled(bool enabled)
{
    // A local copy of the records is walked, so replacing records in the model does not disturb
    // the loop.
    const QList<QVariant> records = d->model->records();
    for (int row = 0; row < records.size(); ++row) {
        // Records already in the wanted state are skipped, so only changed rows are replaced.
        if (DeviceData::isCheckable(records.at(row)) == enabled)
            continue;
        QVariant record = records.at(row);
        if (DeviceData::setCheckable(record, enabled))
            d->model->replaceRecord(row, record);
    }
}

void MediaTableView::setAllChecked(int checkState, bool visibleOnly, bool)
{
    // visibleOnly counts only once every row is loaded; while pages remain, every record is set,
    // matching shownAfterCheckingAll.
    const bool onlyShown = visibleOnly && !d->proxy->canFetchMore(QModelIndex());
    QVector<int> rows;
    if (onlyShown) {
        rows = TickCounts::shownSourceRows(*d->proxy);
    } else {
        rows.reserve(d->model->recordCount());
        for (int row = 0; row < d->model->recordCount(); ++row)
            rows.append(row);
    }
    int changed = 0;
    for (int row : qAsConst(rows)) {
        QVariant record = d->model->record(row);
        // Only records whose state actually changes are counted, so TickCounts gets the true
        // difference.
        if (DeviceData::checkState(record) != checkState && DeviceData::setCheckState(record, checkState)) {
            d->model->replaceRecord(row, record);
            ++changed;
        }
    }
    // The store gets the same rows and state; writeStoreStates skips the store's records that
    // already hold the state.
    writeStoreStates(rows, checkState);
    // A change to the shown rows adjusts the tallies by the count; a change to all records sets
    // them outright.
    if (onlyShown)
        d->ticks.changed(checkState, changed);
    else
        d->ticks.setEvery(checkState, d->model->recordCount(), shownAfterCheckingAll());
    d->listView->viewport()->update();
}

int MediaTableView::shownAfterCheckingAll() const
{
    // Rows still to be loaded count as shown: no filter hides any yet.
    return d->proxy->canFetchMore(QModelIndex()) ? d->model->recordCount() : d->proxy->rowCount();
}

int MediaTableView::checkState(bool visibleOnly) const
{
    const bool allShown = !d->proxy->canFetchMore(QModelIndex());
    // The count is taken against the shown rows only when asked and once all are loaded; otherwise
    // against all records.
    return d->ticks.state(visibleOnly, visibleOnly && allShown ? d->proxy->rowCount() : d->model->recordCount());
}

CSortFilterProxyModel *MediaTableView::proxyModel() const
{
    return d->proxy;
}

void MediaTableView::setFilterMode(int mode)
{
    // Every page is loaded first, so the filter judges all records and not only those shown so
    // far.
    fetchAll();
    d->proxy->setFilterMode(mode);
    d->proxy->refilter();
    // The tallies are recounted without announcing row counts; search and time spans do announce
    // them.
    recountChecked(false);
    restartLoading();
    if (d->announceLists)
        emit checkStateChanged();
}

void MediaTableView::showFiltrationDialog()
{
    // The dialog is made once and kept; the QPointer turns null should it be destroyed, and a new
    // one is then made.
    if (!d->filtrationDialog) {
        d->filtrationDialog = new FiltrationDialog(this);
        connect(d->filtrationDialog, &FiltrationDialog::sigFliter, this, &MediaTableView::applyFiltration);
    }
    d->filtrationDialog->restoreChoice();
    d->filtrationDialog->show();
}

void MediaTableView::search(const QString &keyword)
{
    fetchAll();
    // The keyword goes to both the model and the proxy; only the proxy filters by it, and only in
    // grids that filter by keyword.
    d->model->setKeyword(keyword);
    d->proxy->setKeyword(keyword);
    d->proxy->refilter();
    recountChecked(true);
    restartLoading();
    if (d->announceLists)
        emit checkStateChanged();
    d->listView->viewport()->update();
}

void MediaTableView::stopLoading()
{
    // Stopping drops every pending request and the window, and the flag keeps later timer firings
    // from loading again.
    d->stopped = true;
    ++d->generation;
    d->scrollTimer.stop();
    d->cancelRequests(this);
    d->window.clear();
    d->windowSet.clear();
}

void MediaTableView::clear()
{
    // The base's setters are called here, so clearing does no fetch, refilter or signal.
    AbstractDataView::setFilterMode(0);
    AbstractDataView::setFilterFlag(0);
    ++d->generation;
    d->cancelRequests(this);
    d->scrollTimer.stop();
    d->fillTimer.stop();
    d->window.clear();
    d->windowSet.clear();
    d->marks->reset();
    d->model->clear();
    d->proxy->invalidate();
    d->model->setKeyword(QString());
    d->proxy->setKeyword(QString());
}

void MediaTableView::showCurrent()
{
    if (d->filtrationDialog)
        d->filtrationDialog->retranslateUi();
}

void MediaTableView::loadVisibleThumbnails(bool force)
{
    // A stopped view or an empty proxy loads nothing.
    if (d->stopped || d->proxy->rowCount() == 0)
        return;
    // No tile at the top left means there is nothing to load.
    const int first = firstVisibleRow();
    if (first < 0)
        return;
    // The window starts at the first visible tile and covers WindowTiles tiles or reaches the last
    // visible one, whichever is further, never past the proxy's rows: first 20 and last visible 35
    // give rows 20 up to the larger of 20 + WindowTiles and 36.
    const int end = std::min(d->proxy->rowCount(), std::max(first + WindowTiles, lastVisibleRow(first) + 1));
    QVector<int> window;
    window.reserve(end - first);
    // Proxy rows become record rows, because thumbnails and the model's tables are keyed by record
    // row.
    for (int row = first; row < end; ++row)
        window.append(d->proxy->mapToSource(d->proxy->index(row, 0)).row());
    // An unforced call with the same rows in the same order does nothing.
    if (!force && window == d->window)
        return;
    const QSet<int> windowSet(window.cbegin(), window.cend());
    // Rows leaving the window lose their thumbnails silently, so the model holds pictures only for
    // the window.
    for (int row : qAsConst(d->window)) {
        if (!windowSet.contains(row))
            d->model->setData(d->model->index(row), QPixmap(), ThumbnailSilentRole);
    }
    d->window = window;
    d->windowSet = windowSet;
    // Asked again from scratch: the loader decodes each file once however
    // often it is asked, and drops what this view no longer wants.
    d->cancelRequests(this);
    for (int row : qAsConst(window)) {
        // Rows that still hold a thumbnail are not asked for again.
        if (!d->model->hasThumbnail(row))
            requestThumbnail(row);
    }
}

void MediaTableView::applyTimeSpan(int choice, int fromDays, int toDays, const QDateTime &reference)
{
    qint64 minDays = 0;
    qint64 maxDays = 0;
    // Choices 1 to 5 keep records from 0 days up to 7, 30, 90, 181 or 365 days back; the custom
    // choice takes the dialog's bounds; any other choice leaves 0 to 0 days, and rangeIndex 0
    // turns the span off entirely.
    switch (choice) {
    case 1:
        maxDays = 7;
        break;
    case 2:
        maxDays = 30;
        break;
    case 3:
        maxDays = 90;
        break;
    case 4:
        maxDays = 181;
        break;
    case 5:
        maxDays = 365;
        break;
    case FiltrationDialog::CustomRange:
        minDays = fromDays;
        maxDays = toDays;
        break;
    default:
        break;
    }
    // The span is stored first and every page is then loaded, so refilter judges all records.
    d->proxy->setTimeSpan(choice, reference, minDays, maxDays);
    fetchAll();
    d->proxy->refilter();
    restartLoading();
    recountChecked(true);
    // Unlike a search or a mode change, this signal is sent whatever announceLists says.
    emit checkStateChanged();
}

QList<QVariant> MediaTableView::storedRecords() const
{
    return DeviceParser::instance()->records(d->group, typeId());
}

void MediaTableView::storeRecord(int row, const QVariant &record)
{
    // Store rows are addressed by the same record row the model uses.
    DeviceParser::instance()->setRecord(d->group, typeId(), row, record);
}

void MediaTableView::storeRecords(const QList<QVariant> &records)
{
    DeviceParser::instance()->setRecords(d->group, typeId(), records);
}

void MediaTableView::setAnnouncesListChanges(bool announce)
{
    d->announceLists = announce;
}

void MediaTableView::toggle(const QModelIndex &proxyIndex)
{
    // A proxy index is mapped to its record row; an invalid or foreign index, or a record that
    // cannot be checked, is ignored.
    const QModelIndex source = proxyIndex.model() == d->proxy ? d->proxy->mapToSource(proxyIndex) : proxyIndex;
    if (!source.isValid() || source.model() != d->model || !source.data(CheckableRole).toBool())
        return;
    // Any non-zero state becomes 0 and 0 becomes 2, so a partial state 1 turns unchecked.
    const int state = source.data(CheckStateRole).toInt() != 0 ? 0 : 2;
    if (!d->model->setData(source, state, CheckStateRole))
        return;
    // The tallies, the store and listeners are updated only after the model has accepted the
    // change.
    d->ticks.changed(state, 1);
    writeStoreStates({source.row()}, state);
    emit checkStateChanged();
}

int MediaTableView::writeStoreStates(const QVector<int> &rows, int state)
{
    // The store's own records get the state: fields the grid's copies may
    // lack stay as the store has them, and records it does not hold stay.
    QList<QVariant> stored = storedRecords();
    if (rows.size() == 1) {
        const int row = rows.first();
        // A single row is read with value, so a row the store lacks gives an invalid variant and
        // nothing is written.
        QVariant record = stored.value(row);
        stored.clear();
        if (!record.isValid() || DeviceData::checkState(record) == state || !DeviceData::setCheckState(record, state))
            return 0;
        storeRecord(row, record);
        return 1;
    }
    // For several rows the whole list is changed and written back in one call, and only when some
    // record changed; rows out of range are skipped.
    int changed = 0;
    for (int row : rows) {
        if (row >= 0 && row < stored.size() && DeviceData::checkState(stored.at(row)) != state
            && DeviceData::setCheckState(stored[row], state))
            ++changed;
    }
    if (changed > 0)
        storeRecords(stored);
    return changed;
}

void MediaTableView::recountChecked(bool emitCounts)
{
    // TickCounts recounts the checked rows among the shown ones; the counts of existing and
    // deleted rows are announced only when asked for.
    const TickCounts::Shown counts = d->ticks.recount(*d->proxy, d->model->records());
    if (emitCounts)
        announceRowCounts(counts.existing, counts.deleted);
}

void MediaTableView::fetchAll()
{
    // Shows every remaining page of the model in one step.
    d->model->loadAll();
}

void MediaTableView::restartLoading()
{
    // Answers asked for the old rows are no longer wanted.
    ++d->generation;
    d->cancelRequests(this);
    loadVisibleThumbnails(true);
}

void MediaTableView::fillViewport()
{
    // Pages are fetched while the last tile still starts inside the viewport, so the grid fills
    // the screen and no more; with no rows yet, a page is fetched and the check repeats.
    const int height = d->listView->viewport()->height();
    while (d->model->canFetchMore(QModelIndex())) {
        const int rows = d->proxy->rowCount();
        if (rows > 0 && d->listView->visualRect(d->proxy->index(rows - 1, 0)).top() >= height)
            break;
        d->model->fetchMore(QModelIndex());
    }
    // The timer then loads thumbnails for the tiles that have just arrived.
    if (!d->scrollTimer.isActive())
        d->scrollTimer.start(ScrollPause);
}

int MediaTableView::firstVisibleRow() const
{
    // The tile at the left edge, at most one tile and its spacing down.
    const int spacing = d->listView->spacing();
    // The scan walks down one pixel column just inside the spacing, so a grid scrolled part of the
    // way through a tile still finds that tile: with spacing 12 it tries y from 13 to 153.
    for (int y = spacing + 1; y <= MediaItemDelegate::TileSide + spacing; ++y) {
        const QModelIndex index = d->listView->indexAt(QPoint(spacing + 1, y));
        if (index.isValid())
            return index.row();
    }
    return -1;
}

int MediaTableView::lastVisibleRow(int first) const
{
    const int height = d->listView->viewport()->height();
    const int rows = d->proxy->rowCount();
    int last = first;
    // Rows are walked in proxy order until one starts at or below the viewport's bottom; the last
    // row above it is returned, or first itself.
    for (int row = first; row < rows; ++row) {
        if (d->listView->visualRect(d->proxy->index(row, 0)).top() >= height)
            break;
        last = row;
    }
    return last;
}

void MediaTableView::requestThumbnail(int sourceRow)
{
    const QVariant record = d->model->record(sourceRow);
    const MediaInfo &media = MediaListModel::mediaOf(record);
    // A video's picture is its still, made elsewhere; the video itself is
    // never decoded here.
    if (media.mediaKind == DeviceData::VideoKind && media.preview.isEmpty()) {
        markAbsence(sourceRow);
        return;
    }
    const QString path = MediaListModel::picturePath(record);
    if (path.isEmpty()) {
        // With no path to decode, the row goes to the absence check like any tile left without a
        // picture.
        markAbsence(sourceRow);
        return;
    }
    ThumbnailLoader *loader = d->loader;
    // Without a loader, as at shutdown, the row is simply left without a picture.
    if (!loader)
        return;
    const ThumbnailLoader::Spec spec = ThumbnailLoader::mediaTile();
    QImage image;
    // A result the loader already holds is used at once; a null image there is treated as a
    // missing picture.
    if (loader->lookup(path, media.suffix, spec, &image)) {
        if (!image.isNull())
            d->model->setData(d->model->index(sourceRow), QPixmap::fromImage(image), ThumbnailRole);
        else
            markAbsence(sourceRow);
        return;
    }
    // The generation at request time travels with the request, so onThumbnail can recognise an
    // answer meant for an older list or filter.
    const quint64 generation = d->generation;
    loader->request(path, media.suffix, spec, this, [this, generation, sourceRow, path](const QImage &image) {
        onThumbnail(generation, sourceRow, path, image);
    });
}

void MediaTableView::onThumbnail(quint64 generation, int sourceRow, const QString &path, const QImage &image)
{
    // An answer is dropped when the rows changed since the request, loading was stopped, the row
    // left the window, the list shrank, or the row now holds a record with another picture path.
    if (generation != d->generation || d->stopped || !d->windowSet.contains(sourceRow)
        || sourceRow >= d->model->recordCount() || MediaListModel::picturePath(d->model->record(sourceRow)) != path)
        return;
    if (image.isNull())
        markAbsence(sourceRow);
    else
        d->model->setData(d->model->index(sourceRow), QPixmap::fromImage(image), ThumbnailRole);
}

// Only for a tile without a picture, so only a few files are looked for.
void MediaTableView::markAbsence(int sourceRow)
{
    d->marks->lookFor(sourceRow);
}

void MediaTableView::applyFiltration()
{
    if (!d->filtrationDialog)
        return;
    FiltrationDialog *dialog = d->filtrationDialog;
    // The reference is the moment of applying, so the span's days are counted back from then.
    applyTimeSpan(dialog->choice(), dialog->fromDays(), dialog->toDays(), QDateTime::currentDateTime());
    dialog->close();
}
