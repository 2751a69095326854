// The scan-result page's category views: the one shown, its counts and ticks, the line of a failed category.

#include "viewnativedatamanage.h"

#include "viewnativedatamanage_p.h"

#include "abstractdataview.h"
#include "categorytable.h"
#include "ctoolbar.h"
#include "dataviewfactory.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "navigationitemview.h"
#include "recordaccess.h"
#include "scanfailures.h"
#include "vlog.h"
#include "xmessagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

using namespace DeviceData;
using namespace ScanPage;

// Gives the shown view the store's current list of its category again and records how many records
// that list holds. applyFeed uses this count to skip any fed record whose running total is at or
// below it. Chat-file categories store storedCount instead of the list's size. The switching flag
// is saved and then restored, not cleared, because applyScanResult calls this with switching
// already set and clears it itself afterwards.
void ViewNativeDataManage::reloadCurrent()
{
    AbstractDataView *view = currentView();
    if (!view)
        return;
    DeviceParser *store = DeviceParser::instance();
    const QList<QVariant> records = store->records(DeviceGroup, d->current);
    d->loadedCounts[d->current] =
        CategoryTable::isChatFiles(d->current) ? storedCount(store, d->current) : records.size();
    const bool wasSwitching = d->switching;
    d->switching = true;
    view->setDataList(records);
    // Ticking stays off until the tool bar has stopped scanning and the store marks the scan
    // finished.
    view->setCheckEnabled(!d->toolBar->isScanning() && store->isScanFinished(DeviceGroup));
    d->switching = wasSwitching;
}

// Asking again for the category already shown only refreshes the tool bar counts. Otherwise the
// old view stops loading and is emptied, and it is destroyed only if it deletes on close. A kept
// view of the new type is reused; if there is none, the factory makes one.
void ViewNativeDataManage::showCategory(int type)
{
    // The current >= 0 test means a request for -1 while nothing is shown still goes through the
    // full switch.
    if (type == d->current && d->current >= 0) {
        refreshTypeCounts(false);
        return;
    }
    if (AbstractDataView *old = currentView()) {
        old->stopLoading();
        old->clear();
        if (old->testAttribute(Qt::WA_DeleteOnClose))
            removeView(old);
    }
    // The tool bar's search box starts empty with the new page.
    d->keyword.clear();

    // A view the page keeps (the messages) is shown again, not made anew.
    const bool onlyFailure = showsOnlyFailure(type);
    // A category that failed and holds no records gets no view at all, not even a kept one.
    AbstractDataView *view = onlyFailure ? nullptr : keptView(type);
    if (!view && !onlyFailure)
        view = DataViewFactory::create(type);

    d->switching = true;
    if (!view) {
        // A category of which nothing was read shows the line that says why,
        // in place of an empty list.
        d->current = onlyFailure ? type : -1;
        d->feed->follow(-1);
        d->stack->setCurrentWidget(d->blank);
        refreshTypeCounts(true);
        showFailureLine();
        d->switching = false;
        return;
    }
    d->current = type;
    refreshTypeCounts(true);
    // Followed before the store is read: what arrives from now on is kept,
    // and what the list holds already is told by its running count.
    d->feed->follow(type);
    DeviceParser *store = DeviceParser::instance();
    const QList<QVariant> records = store->records(DeviceGroup, type);
    // This is worked out before setDataList, so it reflects the scan state at the moment the list
    // was read.
    const bool finished = !d->toolBar->isScanning() && store->isScanFinished(DeviceGroup);
    d->loadedCounts[type] = CategoryTable::isChatFiles(type) ? storedCount(store, type) : records.size();

    // Only a view new to the stack is adopted. A kept view already there keeps its connections and
    // is not connected twice.
    if (d->stack->indexOf(view) < 0)
        adoptView(view);
    d->stack->setCurrentWidget(view);
    view->setDataList(records);
    view->setCheckEnabled(finished);
    showFailureLine();
    d->switching = false;
}

// Writes the all, existing and deleted counts of the shown category into tool bar slots 0, 1 and
// 2. For example, 5 records with 2 deleted give 5, 3 and 2. It does nothing while the bar is
// scanning. With newPage set it also switches the bar to the row's bar type. An id with no factory
// row writes zeros.
void ViewNativeDataManage::refreshTypeCounts(bool newPage)
{
    if (d->toolBar->isScanning())
        return;
    const int type = d->current;
    const DataViewFactory::Row *row = type >= 0 ? DataViewFactory::find(type) : nullptr;
    if (newPage && row)
        d->toolBar->setBarType(row->barType);
    int existing = 0;
    int deleted = 0;
    DeviceParser *store = DeviceParser::instance();
    if (!row) {
        // An id without a view counts nothing.
    } else if (CategoryTable::isChatFiles(type)) {
        // Const: a loop over a list shared with the store would copy it whole.
        const QList<QVariant> images = store->sessionMap(type).value(ImageKind);
        for (const QVariant &record : images) {
            if (record.value<MediaInfo>().deleted)
                ++deleted;
            else
                ++existing;
        }
    } else if (CategoryTable::isChats(type)) {
        // The chat view counts the sessions of its tab's kind; asked once it
        // is shown (while the page switches, the previous category's is).
        QList<int> counts;
        // The slot is called by name. If the view lacks typeCounts, or returns anything other than
        // three entries, both counts stay 0. Entry 0 is not used; the total is rebuilt from
        // entries 1 and 2.
        if (currentView() && currentView()->typeId() == type
            && QMetaObject::invokeMethod(currentView(), "typeCounts", Qt::DirectConnection,
                                         Q_RETURN_ARG(QList<int>, counts))
            && counts.size() == 3) {
            existing = counts.at(1);
            deleted = counts.at(2);
        }
    } else {
        const QList<QVariant> records = store->records(DeviceGroup, type);
        for (const QVariant &record : records) {
            if (isDeleted(record))
                ++deleted;
            else
                ++existing;
        }
    }
    d->toolBar->setTypeCount(0, existing + deleted);
    d->toolBar->setTypeCount(1, existing);
    d->toolBar->setTypeCount(2, deleted);
}

// When the category is the one shown, the view ticks everything and the check-all box copies the
// state. Otherwise the store's lists are changed directly. A chat-file category is updated through
// its session map, one kind's list at a time.
void ViewNativeDataManage::setCategoryChecked(int type, int state)
{
    AbstractDataView *view = currentView();
    if (view && type == d->current) {
        view->setAllChecked(state, false, true);
        if (d->toolBar->hasCheckAll())
            d->toolBar->setCheckState(state);
        return;
    }
    // No view holds the category: the store's lists take the state, each
    // written once.
    DeviceParser *store = DeviceParser::instance();
    if (CategoryTable::isChatFiles(type)) {
        const QMap<int, QList<QVariant>> lists = store->sessionMap(type);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            QList<QVariant> list = it.value();
            // list is a local copy. It goes back to the store only when setCheckStates reports at
            // least one row changed, so unchanged lists are never rewritten.
            if (setCheckStates(list, state) > 0)
                store->setSessionRecords(type, it.key(), list);
        }
        return;
    }
    QList<QVariant> list = store->records(DeviceGroup, type);
    if (setCheckStates(list, state) > 0)
        store->setRecords(DeviceGroup, type, list);
}

// Returns the first view in the stack with this type that does not delete on close, or null. Views
// that delete on close are never reused.
AbstractDataView *ViewNativeDataManage::keptView(int type) const
{
    for (int i = 0; i < d->stack->count(); ++i) {
        auto *kept = qobject_cast<AbstractDataView *>(d->stack->widget(i));
        if (kept && kept->typeId() == type && !kept->testAttribute(Qt::WA_DeleteOnClose))
            return kept;
    }
    return nullptr;
}

void ViewNativeDataManage::adoptView(AbstractDataView *view)
{
    // Not every view declares exported, so the string-based connect runs only when the signal
    // exists. UniqueConnection stops a second adopt from doubling the export.
    if (view->metaObject()->indexOfSignal("exported(QString,QString)") >= 0)
        connect(view, SIGNAL(exported(QString,QString)), this, SLOT(exportSingleFile(QString,QString)),
                Qt::UniqueConnection);
    // Kept views stay in the stack while hidden, so both handlers ignore signals from any view
    // that is not the current one.
    connect(view, &AbstractDataView::checkStateChanged, this, [this, view] {
        if (view != currentView())
            return;
        d->navigation->setCategoryCheckState(d->current, view->checkState(false));
        if (d->toolBar->hasCheckAll())
            d->toolBar->setCheckState(view->checkState(true));
    });
    connect(view, &AbstractDataView::indexCountChanged, this, [this, view](int which, int count) {
        if (view == currentView())
            d->toolBar->setTypeCount(which, count);
    });
    d->stack->addWidget(view);
}

// Builds the views of the scanned categories ahead of time, one timer turn per step. It takes the
// first id that has build-ahead steps and no kept view, and runs the step at index step. A step
// that returns false is retried at the same index. For example, two steps both returning true go
// 0→1→2; at 2, which equals the size, the view is created. The chain stops once the run changes,
// the scan ends or the program quits.
void ViewNativeDataManage::buildViewAhead(int run, size_t step)
{
    if (run != d->run || !d->scanRunning || d->quitting)
        return;
    for (int id : qAsConst(d->scanIds)) {
        const DataViewFactory::Row *row = DataViewFactory::find(id);
        if (!row || row->buildAhead.empty() || keptView(id))
            continue;
        if (step < row->buildAhead.size()) {
            const size_t next = row->buildAhead[step]() ? step + 1 : step;
            QTimer::singleShot(BuildAheadDelayMs, this, [this, run, next] { buildViewAhead(run, next); });
            return;
        }
        AbstractDataView *view = DataViewFactory::create(id);
        if (!view)
            continue;
        if (view->testAttribute(Qt::WA_DeleteOnClose)) {
            // Not kept: it would be made anew when shown anyway.
            delete view;
            continue;
        }
        adoptView(view);
        // The next view after the window had its turns.
        QTimer::singleShot(BuildAheadDelayMs, this, [this, run] { buildViewAhead(run, 0); });
        return;
    }
}

// All of the view's connections to this page are removed first, so none of its signals reach the
// page while it waits for deletion. deleteLater destroys it once control returns to the event
// loop, not while a caller may still be inside it.
void ViewNativeDataManage::removeView(AbstractDataView *view)
{
    disconnect(view, nullptr, this, nullptr);
    d->stack->removeWidget(view);
    view->setParent(nullptr);
    view->deleteLater();
}

// Resets the page for a new scan. Failures are cleared before showFailureLine, so the failure line
// hides.
void ViewNativeDataManage::clearResults()
{
    clearViews();
    d->navigation->reset();
    d->loadedCounts.clear();
    d->keyword.clear();
    d->current = -1;
    d->failures.clear();
    d->scanIds.clear();
    showFailureLine();
    d->feed->clear();
}

void ViewNativeDataManage::clearViews()
{
    // The views are collected first because removeView changes the stack's indices during the
    // loop. Kept views are emptied but stay in the stack.
    QList<AbstractDataView *> views;
    for (int i = 0; i < d->stack->count(); ++i) {
        if (auto *view = qobject_cast<AbstractDataView *>(d->stack->widget(i)))
            views.append(view);
    }
    for (AbstractDataView *view : views) {
        view->stopLoading();
        view->clear();
        if (view->testAttribute(Qt::WA_DeleteOnClose))
            removeView(view);
    }
}

void ViewNativeDataManage::applyFailures(const QMap<int, DeviceData::CategoryError> *errors)
{
    DeviceParser *store = DeviceParser::instance();
    // When errors come from a feed batch they are matched against the scan's ids; when errors is
    // null, the store's errors are matched against the store's categories. Categories are only
    // ever marked failed here, never unmarked.
    d->failures = errors ? ScanFailures::ofCategories(*errors, d->scanIds)
                         : ScanFailures::ofCategories(store->scanErrors(DeviceGroup),
                                                      store->scanCategories(DeviceGroup).toList());
    for (auto it = d->failures.cbegin(); it != d->failures.cend(); ++it)
        d->navigation->setCategoryFailed(it.key());
    // The category shown ended without a record: its empty list goes.
    if (d->current >= 0 && showsOnlyFailure(d->current)) {
        if (AbstractDataView *view = currentView()) {
            view->stopLoading();
            view->clear();
            if (view->testAttribute(Qt::WA_DeleteOnClose))
                removeView(view);
            d->feed->follow(-1);
            d->stack->setCurrentWidget(d->blank);
        }
    }
    showFailureLine();
}

bool ViewNativeDataManage::showsOnlyFailure(int type) const
{
    // A failed category that still holds records keeps its list and shows the failure line above
    // it.
    return d->failures.contains(type) && storedCount(DeviceParser::instance(), type) == 0;
}

void ViewNativeDataManage::showFailureLine()
{
    const auto failure = d->failures.constFind(d->current);
    if (d->current < 0 || failure == d->failures.cend()) {
        d->failure->hide();
        d->failure->clear();
        return;
    }
    const QString line = ScanFailures::categoryLine(failure.value());
    d->failure->setText(line);
    d->failure->setAccessibleName(line);
    d->failure->show();
}

// Returns the display names of the navigation's failed categories, with attachment ids left out.
QStringList ViewNativeDataManage::failedNames() const
{
    // The attachments fail with their category, which names them.
    QStringList names;
    for (int id : d->navigation->failedCategories()) {
        if (!CategoryTable::isAttachment(id))
            names.append(d->navigation->categoryName(id));
    }
    return names;
}

// Runs only when the scan found nothing at all. The first failure with a backup error code decides
// the message. It returns false when there is none, so the caller shows its usual empty-result
// page.
bool ViewNativeDataManage::endUnreadBackup()
{
    const auto backupError = [](const DeviceData::CategoryError &error) { return ScanFailures::isBackupError(error.code); };
    const auto unread = std::find_if(d->failures.cbegin(), d->failures.cend(), backupError);
    if (unread == d->failures.cend())
        return false;
    // The run is captured before the modal box opens. A return or a new scan while the box is up
    // changes d->run, and then the page is not left.
    const int run = d->run;
    vlogInfo(QStringLiteral("All scans completed! count: 0; the backup could not be read (%1)").arg(unread->code));
    d->toolBar->hideScanWidgets();
    d->recover->setEnabled(false);
    d->toolBar->setEnabled(false);
    XMessageBox::warning(this, QString(), ScanFailures::backupMessage(unread->code), {QObject::tr("OK")});
    // Nothing here to browse: back where another backup can be chosen.
    if (run == d->run && !d->quitting)
        leavePage();
    return true;
}
