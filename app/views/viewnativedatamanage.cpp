// The scan-result page: its layout, its accessors and the helpers its other files share.

#include "viewnativedatamanage.h"

#include "viewnativedatamanage_p.h"

#include "abstractdataview.h"
#include "analysingdatafrm.h"
#include "analysisdatanullfrm.h"
#include "analyticstracker.h"
#include "categorytable.h"
#include "ctoolbar.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "fileutils.h"
#include "modulemanager.h"
#include "navigationitemview.h"
#include "scanitunesbackupmanage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

using namespace DeviceData;

namespace ScanPage
{
    // Every module other than the two device modules and the iCloud backup falls through to the
    // iTunes flow, so an unknown or new module counts as iTunes here.
    Flow currentFlow()
    {
        switch (ModuleManager::instance()->current()) {
        case ModuleManager::IOSDevice:
        case ModuleManager::IOSDeviceSelectiveBackup:
            return Flow::Device;
        case ModuleManager::ICloudBackup:
            return Flow::ICloud;
        default:
            return Flow::ITunes;
        }
    }

    // Only the selective-backup device module counts; the plain device module also maps to
    // Flow::Device in currentFlow but returns false here.
    bool isSelectiveDeviceFlow()
    {
        return ModuleManager::instance()->current() == ModuleManager::IOSDeviceSelectiveBackup;
    }

    // Each flow reports the same moment under its own event: the device flow sends the label under
    // a fixed process action, while the iCloud and iTunes flows send their action alone.
    void trackFlowEvent(const char *deviceLabel, const char *cloudAction, const char *itunesAction)
    {
        switch (currentFlow()) {
        case Flow::Device:
            trackEvent("RecoverfromiOSDevice", "RecoverDataProcess", deviceLabel);
            break;
        case Flow::ICloud:
            trackEvent("iCloudDownloadSituation", cloudAction);
            break;
        case Flow::ITunes:
            trackEvent("RecoverfromiTunesBackup", itunesAction);
            break;
        }
    }


    // Chat-file categories keep their records per session, so their count is the sum of every
    // session's list; for example, sessions of 3 and 5 records give 8. Every other category counts
    // its records in the device group.
    int storedCount(DeviceParser *store, int type)
    {
        if (!CategoryTable::isChatFiles(type))
            return store->records(DeviceGroup, type).size();
        int total = 0;
        const QMap<int, QList<QVariant>> lists = store->sessionMap(type);
        for (const QList<QVariant> &list : lists)
            total += list.size();
        return total;
    }
}

ViewNativeDataManage::ViewNativeDataManage(QWidget *parent)
    : ModuleBaseFrm(parent)
    , d(new ViewNativeDataManagePrivate)
{
    // The widgets must exist before the timer is wired, because applyFeed reads the navigation
    // list and the stack.
    buildUi();
    // The feed is drained every FeedIntervalMs (50 ms) on the GUI thread rather than on each
    // announcement of the store.
    d->feedTimer.setInterval(FeedIntervalMs);
    connect(&d->feedTimer, &QTimer::timeout, this, &ViewNativeDataManage::applyFeed);
}

ViewNativeDataManage::~ViewNativeDataManage()
{
    // Only the connections handed to keepConnection are undone here; those made inside buildUi go
    // with the widgets themselves.
    for (const QMetaObject::Connection &connection : qAsConst(d->connections))
        disconnect(connection);
}

void ViewNativeDataManage::buildUi()
{
    d->navigation = new NavigationItemView(this);
    d->toolBar = new CToolBar(this);
    d->noData = new AnalysisDataNullFrm(this);
    d->analysing = new AnalysingDataFrm(this);
    d->blank = new QWidget(this);
    buildFailureLine();

    // The stack starts with the analysing, no-data and blank pages; each category's view is added
    // later and is told apart by currentView's cast.
    d->stack = new QStackedLayout;
    d->stack->addWidget(d->noData);
    d->stack->addWidget(d->analysing);
    d->stack->addWidget(d->blank);
    // The page opens on the analysing page, so a scan's first moments never show the no-data page.
    d->stack->setCurrentWidget(d->analysing);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(d->toolBar);
    // The failure line sits between the toolbar and the stack and stays hidden until a category
    // shown could not be read.
    column->addWidget(d->failure);
    column->addLayout(d->stack);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(d->navigation);
    // A stretch of 1 gives the column all the width the navigation list leaves.
    row->addLayout(column, 1);

    auto *bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("backgroundStyle"));
    bottom->setFixedHeight(68);
    bottom->setStyleSheet(
        QStringLiteral("QFrame#backgroundStyle{background: #FFFFFF;border-top: 2px solid rgb(240,240,240);}"));
    //: Button that leaves the scan results for the previous page; about 12 characters fit.
    d->back = new QPushButton(QObject::tr("Back"), bottom);
    d->back->setObjectName(QStringLiteral("BackButton"));
    d->back->setFixedSize(154, 36);
    //: Button of the scan results that writes the ticked records to a folder (verb); about 12 characters fit.
    d->recover = new QPushButton(QObject::tr("Recover"), bottom);
    d->recover->setObjectName(QStringLiteral("RecoverButton"));
    d->recover->setFixedSize(154, 36);
    // Recover stays disabled until a scan's result enables it, because nothing can be ticked while
    // the scan runs.
    d->recover->setEnabled(false);
    auto *buttons = new QHBoxLayout(bottom);
    buttons->addSpacing(10);
    buttons->addWidget(d->back);
    buttons->addStretch();
    buttons->addStretch();
    buttons->addWidget(d->recover);
    buttons->addSpacing(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(bottom);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(background);
    setAutoFillBackground(true);

    connect(d->back, &QPushButton::clicked, this, &ViewNativeDataManage::goBack);
    connect(d->recover, &QPushButton::clicked, this, &ViewNativeDataManage::slotRecoverButton);
    connect(d->navigation, &NavigationItemView::currentTypeChanged, this, &ViewNativeDataManage::showCategory);
    connect(d->navigation, &NavigationItemView::checkStateChanged, this,
            &ViewNativeDataManage::setCategoryChecked);
    // A direct connection runs the stop question at once, inside the toolbar's signal.
    connect(d->toolBar, &CToolBar::scanningStopped, this, &ViewNativeDataManage::confirmStopScan,
            Qt::DirectConnection);
    connect(d->toolBar, &CToolBar::filterClicked, this, [this] {
        if (AbstractDataView *view = currentView())
            view->showFiltrationDialog();
    });
    connect(d->toolBar, &CToolBar::searched, this, [this](const QString &keyword) {
        AbstractDataView *view = currentView();
        // A repeated keyword is dropped, so the view does not search again for the text it already
        // shows.
        if (!view || keyword == d->keyword)
            return;
        d->keyword = keyword;
        view->search(keyword);
    });
    connect(d->toolBar, &CToolBar::currentIndexChanged, this, [this](int index) {
        if (AbstractDataView *view = currentView())
            view->setFilterMode(index);
    });
    connect(d->toolBar, &CToolBar::checkAllClicked, this, [this](int state) {
        AbstractDataView *view = currentView();
        if (!view)
            return;
        // After the view has ticked or unticked every row, the navigation list takes the view's
        // own resulting state, so the category's box there matches the rows.
        view->setAllChecked(state, true, false);
        d->navigation->setCategoryCheckState(d->current, view->checkState(false));
    });
    connect(d->toolBar, &CToolBar::typeIndexChanged, this, [this](int index) {
        AbstractDataView *view = currentView();
        // While the page is switching categories, the toolbar's type index changes as a side
        // effect, and those changes must not reach the new view as a filter.
        if (view && !d->switching)
            view->setFilterFlag(index);
    });
}

void ViewNativeDataManage::setScanner(ScaniTunesBackupManage *scanner)
{
    d->scanner = scanner;
}

ScaniTunesBackupManage *ViewNativeDataManage::scanner() const
{
    // With no scanner set, the program-wide instance is used, so setScanner is needed only to
    // drive a different one.
    return d->scanner ? d->scanner : ScaniTunesBackupManage::instance();
}

std::shared_ptr<ScanFeed> ViewNativeDataManage::feed() const
{
    return d->feed;
}

void ViewNativeDataManage::keepConnection(const QMetaObject::Connection &connection)
{
    d->connections.append(connection);
}

void ViewNativeDataManage::setFreeSpaceProvider(std::function<quint64(const QString &)> provider)
{
    d->freeSpace = std::move(provider);
}

quint64 ViewNativeDataManage::freeBytes(const QString &folder) const
{
    // Without a provider, the real disk's free bytes are read.
    return d->freeSpace ? d->freeSpace(folder) : diskFreeBytes(folder);
}

int ViewNativeDataManage::currentCategory() const
{
    return d->current;
}

AbstractDataView *ViewNativeDataManage::currentView() const
{
    // The cast gives null while the analysing, no-data or blank page is shown, so every caller
    // checks the result first.
    return qobject_cast<AbstractDataView *>(d->stack->currentWidget());
}

NavigationItemView *ViewNativeDataManage::navigation() const
{
    return d->navigation;
}

CToolBar *ViewNativeDataManage::toolBar() const
{
    return d->toolBar;
}

QPushButton *ViewNativeDataManage::recoverButton() const
{
    return d->recover;
}

QPushButton *ViewNativeDataManage::backButton() const
{
    return d->back;
}

RecoverProgressDialog *ViewNativeDataManage::progressDialog() const
{
    return d->progress;
}

QWidget *ViewNativeDataManage::shownPage() const
{
    return d->stack->currentWidget();
}

QWidget *ViewNativeDataManage::analysingPage() const
{
    return d->analysing;
}

QWidget *ViewNativeDataManage::noDataPage() const
{
    return d->noData;
}

void ViewNativeDataManage::buildFailureLine()
{
    d->failure = new QLabel(this);
    d->failure->setObjectName(QStringLiteral("CategoryFailure"));
    // The reason is the program's, but nothing in the line is markup.
    d->failure->setTextFormat(Qt::PlainText);
    d->failure->setWordWrap(true);
    d->failure->setStyleSheet(QStringLiteral("QLabel#CategoryFailure{color: #B25E00; font-size: 15px; padding: 12px "
                                             "20px; background: #FFF7E6; border-bottom: 1px solid #F5DEB3;}"));
    d->failure->hide();
}
