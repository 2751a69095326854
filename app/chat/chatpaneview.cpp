/*
 * Pairs a conversation list with a QML pane that shows the chosen conversation. The list is a
 * ChatListModel behind a CSortFilterProxyModel in a QListView, painted by ChatRowDelegate; the
 * pane is fed by a ChatPaneModel in a QQuickWidget. setupList and setupPane must run before the
 * other methods, which read those objects directly. Choosing a row, by a click, a current-row
 * change or an assistive tool's selection, reaches showSession: it clears the pane, keeps the
 * chosen identity and record, and has fillPane fill it. Searches and filter changes run a
 * SearchTask on the chat search pool and apply its result on the GUI thread only while their
 * SearchJob is still current, then recount and show the first row.
 */
#include "chatpaneview.h"

#include "chatinit.h"
#include "chatlistmodel.h"
#include "chatpanemodel.h"
#include "chatrowdelegate.h"
#include "chatsearchpool.h"
#include "csortfilterproxymodel.h"
#include "deviceparser.h"
#include "guithreadmailbox.h"
#include "imageprovider.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "threadpool.h"

#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>

#include <stdexcept>

struct ChatPaneView::SearchJob
{
    std::atomic<bool> cancelled{false};
    // Whether completion emits indexCountChanged for the three counts.
    bool announceCounts = false;
    // Passed to searchTask, and kept so that restartSearch can start the same kind of search.
    bool filterChange = false;
};

class ChatPaneViewPrivate
{
public:
    using SearchJob = ChatPaneView::SearchJob;

    QListView *list = nullptr;
    QWidget *separator = nullptr;
    ChatListModel *model = nullptr;
    CSortFilterProxyModel *proxy = nullptr;
    ChatRowDelegate *delegate = nullptr;
    ChatPaneModel *pane = nullptr;
    QQuickWidget *quick = nullptr;
    QString providerName;
    // Ticked records in the whole model; shownChecked counts them among the proxy's rows.
    int checked = 0;
    int shownChecked = 0;
    // The keyword of the last search; filter changes apply it too.
    QString keyword;
    // The conversation the pane shows, and its record.
    QString shownIdentity;
    QVariant shownRecord;
    // Set while the view itself moves the current row.
    bool choosing = false;
    // The pending search; null when none runs, which is what isSearching reports.
    std::shared_ptr<SearchJob> job;
};

ChatPaneView::ChatPaneView(int typeId, QWidget *parent)
    : AbstractDataView(typeId, parent)
    , d(new ChatPaneViewPrivate)
{
    initChat();
    selectQuickBackend();
}

ChatPaneView::~ChatPaneView()
{
    // Cancelled without a finish: whoever destroys the view waits for none.
    if (d->job)
        d->job->cancelled = true;
    if (d->quick) {
        // The scene goes before the models its bindings read. The engine is
        // the widget's own and goes with it: its component cache is not
        // cleared, which would race the loads its loader thread still runs.
        d->quick->setSource(QUrl());
        // Only a provider that setupPane added is removed, and it adds one only for a non-empty
        // name.
        if (QQmlEngine *engine = d->quick->engine(); engine && !d->providerName.isEmpty())
            engine->removeImageProvider(d->providerName);
        delete d->quick;
    }
}

void ChatPaneView::setupList(ChatListModel *model, CSortFilterProxyModel *proxy, ChatRowDelegate *delegate)
{
    d->model = model;
    d->proxy = proxy;
    d->delegate = delegate;
    d->proxy->setSourceModel(d->model);
    // The proxy re-sorts and re-filters as the source's records change.
    d->proxy->setDynamicSortFilter(true);
    d->list = new QListView(this);
    d->list->setModel(d->proxy);
    d->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->list->setDragEnabled(false);
    d->list->setMouseTracking(true);
    d->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->list->setProperty("style", QStringLiteral("white"));
    d->list->setItemDelegate(d->delegate);
    d->list->installEventFilter(this);

    connect(d->list, &QListView::clicked, this, &ChatPaneView::onRowChosen);
    // Keyboard moves make a row current; the choosing flag keeps the view's own moves from landing
    // here.
    connect(d->list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onRowChosen(current); });
    // An assistive tool selects a row without making it current.
    connect(d->list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (!selected.indexes().isEmpty())
                    onRowChosen(selected.indexes().first());
            });
    connect(d->delegate, &ChatRowDelegate::checkBoxClicked, this, &ChatPaneView::toggleRow);
    // A picture the delegate receives repaints the visible rows.
    connect(d->delegate, &ChatRowDelegate::pictureArrived, d->list->viewport(), qOverload<>(&QWidget::update));
}

void ChatPaneView::setupPane(ChatPaneModel *pane, const QString &contextName, const QUrl &source,
                             const QString &providerName)
{
    d->pane = pane;
    d->providerName = providerName;
    d->separator = new QWidget(this);
    d->separator->setFixedWidth(1);
    QPalette line = d->separator->palette();
    line.setBrush(QPalette::Window, QColor(242, 242, 242));
    d->separator->setPalette(line);
    d->separator->setAutoFillBackground(true);

    d->quick = new QQuickWidget(this);
    d->quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    d->quick->setClearColor(Qt::white);
    // Set before setSource, so the document's bindings find the model when it loads.
    d->quick->rootContext()->setContextProperty(contextName, d->pane);
    if (!providerName.isEmpty())
        d->quick->engine()->addImageProvider(providerName, new ImageProvider);
    d->quick->setSource(source);
}

void ChatPaneView::retranslate()
{
    d->list->setAccessibleName(QObject::tr("Conversations"));
    //: The pane showing the chosen conversation's messages, as assistive tools name it.
    d->quick->setAccessibleName(QObject::tr("Conversation"));
    // The pane's title is made in code when a conversation is shown.
    refreshTitle();
}

void ChatPaneView::refreshTitle()
{
    // Acts only while a conversation is shown and its record still has the shown identity; after
    // clearPane, nothing changes.
    if (!d->shownRecord.isValid() || d->shownIdentity.isEmpty()
        || d->model->identityOf(d->shownRecord) != d->shownIdentity)
        return;
    const QString title = paneTitle(d->shownRecord);
    // A null title from paneTitle leaves the current one in place.
    if (!title.isNull())
        d->pane->setTitle(title);
}

void ChatPaneView::appendItem(const QVariant &record)
{
    d->model->append(record);
    // A ticked record (state 2) raises both counts, as setDataList would count it.
    if (DeviceData::checkState(record) == 2) {
        ++d->checked;
        ++d->shownChecked;
    }
}

void ChatPaneView::setDataList(const QList<QVariant> &records)
{
    // Cancelled first, so an older search's result cannot apply to the new records.
    cancelSearch();
    d->checked = 0;
    for (const QVariant &record : records)
        d->checked += DeviceData::checkState(record) == 2 ? 1 : 0;
    d->shownChecked = d->checked;
    takeList(records);
    d->shownIdentity.clear();
    // Shows the first proxy row's conversation, or clears the pane when there is none.
    showFirst();
    emit checkStateChanged();
}

void ChatPaneView::updateItem(const QString &key, const QVariant &record)
{
    d->model->replaceRecord(d->model->rowOfKey(key), record);
    d->list->viewport()->update();
}

void ChatPaneView::setRowsCheckable(bool checkable)
{
    d->model->changeRecords([checkable](QVariant &record) {
        if (DeviceData::isCheckable(record) != checkable)
            DeviceData::setCheckable(record, checkable);
    });
    d->list->viewport()->update();
}

void ChatPaneView::writeCheckState(const QString &identity, int state)
{
    DeviceParser *store = DeviceParser::instance();
    const QList<QVariant> stored = store->records(DeviceData::DeviceGroup, typeId());
    // Only the first store record with that identity is changed, and the store is written only
    // when setCheckState reports a change.
    for (int row = 0; row < stored.size(); ++row) {
        if (d->model->identityOf(stored.at(row)) != identity)
            continue;
        QVariant record = stored.at(row);
        if (DeviceData::setCheckState(record, state))
            store->setRecord(DeviceData::DeviceGroup, typeId(), row, record);
        return;
    }
}

void ChatPaneView::toggleRow(const QModelIndex &proxyIndex)
{
    const QModelIndex source = d->proxy->mapToSource(proxyIndex);
    // A row that is not checkable does nothing, whether it was clicked or reached by Space.
    if (!source.isValid() || !source.data(CheckableRole).toBool())
        return;
    // Any non-zero state goes to 0, and 0 goes to 2; a state of 1 is therefore cleared.
    int state = 2;
    if (source.data(CheckStateRole).toInt() != 0) {
        --d->checked;
        --d->shownChecked;
        state = 0;
    } else {
        ++d->checked;
        ++d->shownChecked;
    }
    // Uses the model's CheckStateRole, which setData accepts, not Qt::CheckStateRole, which it
    // refuses.
    d->model->setData(source, state, CheckStateRole);
    emit checkStateChanged();
    // The store record matching the conversation's identity is updated after the list and the
    // signal.
    writeCheckState(d->model->identityOf(source.data(Qt::DisplayRole)), state);
}

void ChatPaneView::setAllChecked(int checkState, bool visibleOnly, bool)
{
    DeviceParser *store = DeviceParser::instance();
    // Only the proxy's rows change when visibleOnly is asked and the proxy has nothing more to
    // fetch. With rows still unfetched, every record changes, as below.
    if (visibleOnly && !d->proxy->canFetchMore(QModelIndex())) {
        QHash<QString, bool> changed;
        for (int row = 0; row < d->proxy->rowCount(); ++row) {
            const int source = d->proxy->mapToSource(d->proxy->index(row, 0)).row();
            QVariant record = d->model->record(source);
            if (DeviceData::checkState(record) == checkState)
                continue;
            DeviceData::setCheckState(record, checkState);
            d->model->replaceRecord(source, record);
            // Used as a set of identities, so the matching store rows can be found after the loop.
            changed.insert(d->model->identityOf(record), true);
            const int step = checkState == 2 ? 1 : -1;
            d->checked += step;
            d->shownChecked += step;
        }
        // The store's own rows of those conversations, whatever else they hold.
        const QList<QVariant> stored = store->records(DeviceData::DeviceGroup, typeId());
        for (int row = 0; row < stored.size() && !changed.isEmpty(); ++row) {
            // remove() returns 0 for an identity not changed or already handled, so only the first
            // store row of each identity changes. The loop stops once the set is empty.
            if (changed.remove(d->model->identityOf(stored.at(row))) == 0)
                continue;
            QVariant record = stored.at(row);
            DeviceData::setCheckState(record, checkState);
            store->setRecord(DeviceData::DeviceGroup, typeId(), row, record);
        }
    } else {
        d->model->changeRecords([checkState](QVariant &record) {
            if (DeviceData::checkState(record) != checkState)
                DeviceData::setCheckState(record, checkState);
        });
        QList<QVariant> stored = store->records(DeviceData::DeviceGroup, typeId());
        // setCheckStates gives how many records changed; the store is written back only when some
        // did.
        if (DeviceData::setCheckStates(stored, checkState) > 0)
            store->setRecords(DeviceData::DeviceGroup, typeId(), stored);
        // Counts are set outright: all records and all proxy rows when ticking, zero when
        // clearing.
        d->checked = checkState == 2 ? d->model->recordCount() : 0;
        d->shownChecked = checkState == 2 ? d->proxy->rowCount() : 0;
    }
    d->list->viewport()->update();
}

int ChatPaneView::checkState(bool visibleOnly) const
{
    // Gives 0 for none, 2 for all and 1 for some; for example, 3 of 10 ticked gives 1. With
    // visibleOnly and rows still unfetched, shownChecked is compared with the whole model's count.
    int checked = d->checked;
    int total = d->model->recordCount();
    if (visibleOnly) {
        checked = d->shownChecked;
        if (!d->proxy->canFetchMore(QModelIndex()))
            total = d->proxy->rowCount();
    }
    if (checked == 0 || total == 0)
        return 0;
    return checked == total ? 2 : 1;
}

CSortFilterProxyModel *ChatPaneView::proxyModel() const
{
    return d->proxy;
}

void ChatPaneView::setFilterMode(int mode)
{
    cancelSearch();
    emit started();
    AbstractDataView::setFilterMode(mode);
    // Every record is exposed first, so the proxy's filter and the search see the whole list.
    d->model->loadAll();
    startSearch(false, true);
}

void ChatPaneView::search(const QString &keyword)
{
    cancelSearch();
    emit started();
    d->keyword = keyword;
    // A hook for subclasses before the search starts; it is empty here.
    keywordChanged(keyword);
    d->model->loadAll();
    startSearch(true, false);
}

void ChatPaneView::keywordChanged(const QString &)
{
}

void ChatPaneView::startSearch(bool announceCounts, bool filterChange)
{
    auto job = std::make_shared<SearchJob>();
    job->announceCounts = announceCounts;
    job->filterChange = filterChange;
    d->job = job;
    const SearchTask task = searchTask(filterChange);

    // An empty list runs the task at once with a flag that never cancels, so completion happens
    // before this returns.
    if (d->model->recordCount() == 0) {
        const std::atomic<bool> never{false};
        completeSearch(job, task(never));
        return;
    }
    // The QPointer lets a result that arrives after the view is destroyed be dropped.
    QPointer<ChatPaneView> self(this);
    try {
        chatSearchPool().commit([job, self, task] {
            const Apply apply = task(job->cancelled);
            // A search cancelled while running posts no result.
            if (job->cancelled)
                return;
            runOnGuiThread([job, self, apply] {
                if (self)
                    self->completeSearch(job, apply);
            });
        });
    } catch (const std::runtime_error &) {
        // The pool has stopped: the program is ending.
        completeSearch(job, Apply());
    }
}

void ChatPaneView::completeSearch(const std::shared_ptr<SearchJob> &job, const Apply &apply)
{
    // A result from a job cancelled or replaced since is ignored.
    if (job != d->job)
        return;
    // Cleared before apply, so isSearching() is false for the apply and for the signals that
    // follow.
    d->job.reset();
    if (apply)
        apply();
    recount(job->announceCounts);
    // The shown conversation is forgotten, and showFirst then picks the first row of the new
    // order.
    d->shownIdentity.clear();
    showFirst();
    emit checkStateChanged();
    emit finish();
}

void ChatPaneView::cancelSearch()
{
    if (!d->job)
        return;
    d->job->cancelled = true;
    d->job.reset();
    // A listener that saw started also gets finish when the search is cancelled instead of
    // completed.
    emit finish();
}

void ChatPaneView::restartSearch()
{
    if (!d->job)
        return;
    // Read before cancelSearch drops the job; with no pending job, nothing restarts.
    const bool announce = d->job->announceCounts;
    const bool filterChange = d->job->filterChange;
    cancelSearch();
    emit started();
    startSearch(announce, filterChange);
}

bool ChatPaneView::isSearching() const
{
    return d->job != nullptr;
}

QList<int> ChatPaneView::typeCounts() const
{
    int all = 0;
    int deleted = 0;
    for (int row = 0; row < d->proxy->rowCount(); ++row) {
        ++all;
        deleted += d->proxy->index(row, 0).data(DeletedRole).toBool() ? 1 : 0;
    }
    // In order: all, not deleted and deleted proxy rows. 12 rows with 3 deleted give {12, 9, 3}.
    return {all, all - deleted, deleted};
}

void ChatPaneView::recount(bool withSignals)
{
    d->shownChecked = 0;
    // Recomputed from the proxy, since a filter or a search changes which rows are visible.
    for (int row = 0; row < d->proxy->rowCount(); ++row)
        d->shownChecked += d->proxy->index(row, 0).data(CheckStateRole).toInt() == 2 ? 1 : 0;
    if (withSignals) {
        const QList<int> counts = typeCounts();
        for (int which = 0; which < counts.size(); ++which)
            emit indexCountChanged(which, counts.at(which));
    }
}

void ChatPaneView::clear()
{
    cancelSearch();
    // Calls the base setter, not this class's, so no search starts.
    AbstractDataView::setFilterMode(0);
    d->proxy->setFilterMode(0);
    d->model->clear();
    d->pane->clear();
    d->pane->setTitle(QString());
    // A column of -1 returns the proxy to the source's order.
    d->proxy->sort(-1);
    d->keyword.clear();
    keywordChanged(QString());
    d->checked = 0;
    d->shownChecked = 0;
    d->shownIdentity.clear();
    d->shownRecord.clear();
    d->delegate->setCurrentRow(-1);
}

void ChatPaneView::showFirst()
{
    if (d->proxy->rowCount() > 0) {
        const QModelIndex first = d->proxy->index(0, 0);
        // choosing keeps the currentChanged signal from reaching onRowChosen, so showSession runs
        // only once, below.
        d->choosing = true;
        d->list->setCurrentIndex(first);
        d->choosing = false;
        showSession(first);
        return;
    }
    clearPane();
    d->pane->setTitle(QString());
}

void ChatPaneView::clearPane()
{
    d->pane->clear();
    d->delegate->setCurrentRow(-1);
    d->shownIdentity.clear();
    d->shownRecord.clear();
    d->list->viewport()->update();
}

void ChatPaneView::keepShownCurrent()
{
    // After a reset the row painted as current is the conversation the pane
    // still shows, wherever it went.
    int row = -1;
    // Finds the first proxy row with the shown identity; it stays -1 when the filter hides it, so
    // no row is painted as current.
    for (int i = 0; i < d->proxy->rowCount() && row < 0; ++i) {
        if (d->model->identityOf(d->proxy->index(i, 0).data()) == d->shownIdentity)
            row = i;
    }
    d->delegate->setCurrentRow(row);
    if (row >= 0) {
        d->choosing = true;
        d->list->setCurrentIndex(d->proxy->index(row, 0));
        d->choosing = false;
    }
    d->list->viewport()->update();
}

bool ChatPaneView::rowsChoosable() const
{
    // A hook a subclass may override to ignore row choices.
    return true;
}

void ChatPaneView::onRowChosen(const QModelIndex &proxyIndex)
{
    if (d->choosing || !proxyIndex.isValid() || !rowsChoosable())
        return;
    const QString identity = d->model->identityOf(proxyIndex.data(Qt::DisplayRole));
    // The row already shown is not refilled. The identity check still refills it when a reset put
    // another conversation at that row.
    if (proxyIndex.row() == d->delegate->currentRow() && identity == d->shownIdentity)
        return;
    showSession(proxyIndex);
}

void ChatPaneView::showSession(const QModelIndex &proxyIndex)
{
    // The pane is cleared before fillPane runs; for an invalid index it stays empty, with nothing
    // marked current.
    d->pane->clear();
    d->quick->update();
    d->list->viewport()->update();
    if (!proxyIndex.isValid()) {
        d->delegate->setCurrentRow(-1);
        d->shownIdentity.clear();
        d->shownRecord.clear();
        return;
    }
    d->delegate->setCurrentRow(proxyIndex.row());
    const QVariant record = proxyIndex.data(Qt::DisplayRole);
    d->shownIdentity = d->model->identityOf(record);
    // Kept so that refreshTitle can rebuild the title when the language changes.
    d->shownRecord = record;
    refreshTitle();
    fillPane(record);
}

QString ChatPaneView::keyword() const
{
    return d->keyword;
}

QString ChatPaneView::shownIdentity() const
{
    return d->shownIdentity;
}

bool ChatPaneView::eventFilter(QObject *watched, QEvent *event)
{
    // Space ticks the current row as a click on its box would.
    if (watched == d->list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only plain Space counts; with a modifier, the key reaches the list. The key is consumed
        // even when no row is current.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (d->list->currentIndex().isValid())
                toggleRow(d->list->currentIndex());
            return true;
        }
    }
    return AbstractDataView::eventFilter(watched, event);
}

void ChatPaneView::changeEvent(QEvent *event)
{
    // Texts set in code and the pane's texts follow the language.
    if (event->type() == QEvent::LanguageChange && d->list) {
        retranslate();
        // QQmlEngine::retranslate re-evaluates the document's translated bindings.
        if (d->quick->engine())
            d->quick->engine()->retranslate();
        d->list->viewport()->update();
    }
    AbstractDataView::changeEvent(event);
}

QListView *ChatPaneView::listView() const
{
    return d->list;
}

QWidget *ChatPaneView::separator() const
{
    return d->separator;
}

QQuickWidget *ChatPaneView::quickWidget() const
{
    return d->quick;
}

ChatListModel *ChatPaneView::chatList() const
{
    return d->model;
}

ChatRowDelegate *ChatPaneView::rowDelegate() const
{
    return d->delegate;
}

ChatPaneModel *ChatPaneView::paneModel() const
{
    return d->pane;
}

int ChatPaneView::checkedCount() const
{
    return d->checked;
}

int ChatPaneView::shownCheckedCount() const
{
    return d->shownChecked;
}
