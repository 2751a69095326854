/*
 * A 48-pixel bar that shows one page of controls at a time in a stacked widget, the page chosen by
 * bar type 0 to 6. setBarType disconnects and drops the current page, builds the new one and calls
 * refresh, which sets translated texts and spoken names on whatever controls the page has. The
 * private part keeps guarded pointers to those controls, so the public setters that reach a
 * control do nothing when the page lacks it. The controls' signals are passed on as the bar's own.
 * While scanning, a one-second timer moves the progress bar forward by random steps that shrink
 * near the end.
 */
#include "ctoolbar.h"

#include "formatutils.h"
#include "searchbox.h"
#include "xcombobox.h"
#include "xprogressbar.h"
#include "xpushbutton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace
{
    // Each show item's count is kept as its item data, so refresh can rebuild the text, in a new
    // language too.
    constexpr int kCountRole = Qt::UserRole;
    constexpr int kTypeButtons = 5;

    // Marked for translation in the QObject context but translated only at use, by QObject::tr.
    // Index 0 shows all, 1 existing and 2 deleted records; the selector's index is what the bar
    // reports.
    const char *const kShowPatterns[] = {QT_TRANSLATE_NOOP("QObject", "Show All (%1)"),
                                         QT_TRANSLATE_NOOP("QObject", "Show Existing (%1)"),
                                         QT_TRANSLATE_NOOP("QObject", "Show Deleted (%1)")};

    // The largest step of one tick at value v of maximum m: the progress
    // slows down as it goes and creeps past 90 %.
    int stepBound(int v, int m)
    {
        // Worked example for m = 1000: v up to 200 gets 7200, up to 500 gets 2400, up to 800 gets
        // 1200, up to 900 gets 240, and anything above that gets 24.
        if (m * 0.2 >= v)
            return 7200;
        if (m * 0.5 >= v)
            return 2400;
        if (m * 0.8 >= v)
            return 1200;
        if (m * 0.9 >= v)
            return 240;
        return 24;
    }
}

class CToolBarPrivate
{
public:
    explicit CToolBarPrivate(CToolBar *bar)
        : q(bar)
    {
    }

    QWidget *newPage(int type);
    void dropPage();
    void refresh();

    XComboBox *makeShowSelector();
    XComboBox *makeTypeSelector();
    XPushButton *makeFilterButton();
    SearchBox *makeSearchBox();
    QCheckBox *makeCheckAll();
    QLayout *makeTypeButtons();

    CToolBar *q;
    QStackedWidget *titleBar = nullptr;
    // Guarded pointers null themselves when their control goes. dropPage also clears them at once,
    // since the old controls live on until the event loop deletes them.
    QPointer<XComboBox> showSelector;
    QPointer<XPushButton> filterButton;
    QPointer<SearchBox> searchBox;
    QPointer<XProgressBar> progressBar;
    QPointer<XPushButton> stopButton;
    QPointer<QCheckBox> checkAll;
    QPointer<XComboBox> typeSelector;
    XPushButton *typeButtons[kTypeButtons] = {};
    QButtonGroup *typeGroup = nullptr;
    // Holds whatever setBarType was given, including a type out of range.
    int barType = CToolBar::NoType;
    QTimer *progressTimer = nullptr;
    bool scanning = false;
};

XComboBox *CToolBarPrivate::makeShowSelector()
{
    auto *selector = new XComboBox(q);
    selector->setFixedHeight(32);
    selector->setMinimumWidth(200);
    for (int i = 0; i < 3; ++i)
        selector->addItem(QString(), 0);
    for (int i = 0; i < 3; ++i)
        selector->setItemText(i, QObject::tr(kShowPatterns[i]).arg(0));
    QObject::connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), q,
                     &CToolBar::currentIndexChanged);
    showSelector = selector;
    return selector;
}

XComboBox *CToolBarPrivate::makeTypeSelector()
{
    auto *selector = new XComboBox(q);
    selector->setFixedHeight(32);
    selector->setMinimumWidth(200);
    QObject::connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), q,
                     &CToolBar::typeIndexChanged);
    typeSelector = selector;
    return selector;
}

XPushButton *CToolBarPrivate::makeFilterButton()
{
    auto *button = new XPushButton(q);
    button->setFixedSize(28, 28);
    const QString image = QStringLiteral(":/Images/filter_max.png");
    button->setImages(image, image, false);
    button->scaleImages(button->size(), false);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &XPushButton::clicked, q, &CToolBar::filterClicked);
    filterButton = button;
    return button;
}

SearchBox *CToolBarPrivate::makeSearchBox()
{
    auto *box = new SearchBox(q);
    box->setFixedHeight(32);
    box->setMaximumWidth(200);
    QObject::connect(box, &SearchBox::textChanged, q, &CToolBar::searched);
    searchBox = box;
    return box;
}

QCheckBox *CToolBarPrivate::makeCheckAll()
{
    auto *box = new QCheckBox(q);
    // Tristate so that setCheckState can show a partial selection.
    box->setTristate(true);
    QObject::connect(box, &QCheckBox::clicked, q, [this, box] {
        // A click never leaves the box half checked: that state only comes
        // from setCheckState.
        if (box->checkState() == Qt::PartiallyChecked)
            box->setCheckState(Qt::Checked);
        // The emitted state is Checked or Unchecked: an unchecked box that is clicked goes through
        // PartiallyChecked to Checked.
        emit q->checkAllClicked(box->checkState());
    });
    checkAll = box;
    return box;
}

QLayout *CToolBarPrivate::makeTypeButtons()
{
    typeGroup = new QButtonGroup(q);
    typeGroup->setExclusive(true);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (int i = 0; i < kTypeButtons; ++i) {
        auto *button = new XPushButton(q);
        button->setMinimumSize(90, 26);
        button->setMaximumSize(90, 26);
        button->setCheckable(true);
        button->setRadius(13);
        button->setBackgroundColors({Qt::white, QColor(102, 102, 102), QColor(102, 102, 102), QColor(193, 193, 193)});
        button->setTextColors({Qt::black, Qt::white, Qt::white, Qt::white});
        button->setBorderColors(
            {QColor(102, 102, 102), QColor(102, 102, 102), QColor(102, 102, 102), QColor(193, 193, 193)});
        typeGroup->addButton(button, i);
        typeButtons[i] = button;
        row->addWidget(button);
    }
    // Checked before the connection is made, so the first button is current without a signal.
    typeButtons[0]->setChecked(true);
    QObject::connect(typeGroup, &QButtonGroup::idToggled, q, [this](int, bool on) {
        // idToggled also fires for the button turned off; only the one turned on reports, so a
        // switch emits currentIndexChanged once, with an id from 0 to 4.
        if (on)
            emit q->currentIndexChanged(typeGroup->checkedId());
    });
    return row;
}

QWidget *CToolBarPrivate::newPage(int type)
{
    // The layout sits on the page, so adding a control to it reparents the control from the bar to
    // the page; dropPage then finds the controls as the page's children.
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->setSpacing(15);
    // Type 0 is the scan page. The others combine the show selector, the type buttons or type
    // selector, the select-all box, the filter button and the search box.
    switch (type) {
    case 0: {
        auto *progress = new XProgressBar(q);
        progress->setRange(0, CToolBar::ProgressMaximum);
        progressBar = progress;
        auto *stop = new XPushButton(q);
        stop->setFixedSize(24, 24);
        stop->setImage(QStringLiteral(":/Images/Stop.png"));
        stop->scaleImages(stop->size(), false);
        stop->setCursor(Qt::PointingHandCursor);
        QObject::connect(stop, &XPushButton::clicked, q, &CToolBar::scanningStopped);
        stopButton = stop;
        layout->addWidget(progress);
        layout->addWidget(stop);
        break;
    }
    case 1:
        layout->addWidget(makeShowSelector());
        layout->addWidget(makeCheckAll());
        layout->addStretch();
        layout->addWidget(makeFilterButton());
        break;
    case 2:
    case 4:
        layout->addWidget(makeShowSelector());
        layout->addStretch();
        layout->addWidget(makeSearchBox());
        break;
    case 3:
        layout->addWidget(makeShowSelector());
        layout->addWidget(makeCheckAll());
        layout->addStretch();
        layout->addWidget(makeSearchBox());
        break;
    case 5:
        layout->addLayout(makeTypeButtons());
        layout->addWidget(makeCheckAll());
        layout->addStretch();
        layout->addWidget(makeSearchBox());
        break;
    case 6:
        layout->addWidget(makeShowSelector());
        layout->addWidget(makeTypeSelector());
        layout->addWidget(makeCheckAll());
        layout->addStretch();
        layout->addWidget(makeSearchBox());
        break;
    default:
        break;
    }
    return page;
}

void CToolBarPrivate::dropPage()
{
    QWidget *page = titleBar->currentWidget();
    if (!page)
        return;
    // The old controls may be the sender of the signal that changed the
    // page: they go later, with their page, and say nothing to the bar any
    // more.
    for (QObject *control : page->findChildren<QObject *>())
        QObject::disconnect(control, nullptr, q, nullptr);
    // The group is the bar's child, not the page's, so it has to be removed separately.
    if (typeGroup) {
        QObject::disconnect(typeGroup, nullptr, q, nullptr);
        typeGroup->deleteLater();
        typeGroup = nullptr;
    }
    // Plain pointers would dangle once the page is deleted.
    for (XPushButton *&button : typeButtons)
        button = nullptr;
    // Taken out of the stack at once but deleted later, so a control whose signal led here can
    // still finish.
    titleBar->removeWidget(page);
    page->setParent(nullptr);
    page->deleteLater();
    showSelector.clear();
    filterButton.clear();
    searchBox.clear();
    progressBar.clear();
    stopButton.clear();
    checkAll.clear();
    typeSelector.clear();
}

// Also names the controls, so that a new language reaches assistive tools.
void CToolBarPrivate::refresh()
{
    if (checkAll) {
        //: Check box above a list of records that ticks every record shown.
        checkAll->setText(QObject::tr("Select All"));
        //: Spoken name of the tool bar's box that ticks every record the view shows (the box above the
        //: category list ticks whole categories).
        checkAll->setAccessibleName(QObject::tr("Select all records"));
    }
    if (typeSelector)
        typeSelector->clear();
    if (searchBox)
        searchBox->retranslateUi();
    if (showSelector) {
        // Each text is rebuilt from its stored count: count 12 at index 2 gives "Show Deleted
        // (12)" in English.
        for (int i = 0; i < showSelector->count() && i < 3; ++i)
            showSelector->setItemText(i, QObject::tr(kShowPatterns[i]).arg(showSelector->itemData(i, kCountRole).toInt()));
    }
    if (stopButton) {
        stopButton->setAccessibleName(QObject::tr("Stop"));
        stopButton->setToolTip(QObject::tr("Stop"));
    }
    if (filterButton) {
        //: Spoken name and tool tip of the funnel button that opens the date filter.
        filterButton->setAccessibleName(QObject::tr("Filter"));
        filterButton->setToolTip(QObject::tr("Filter"));
    }
    if (showSelector)
        showSelector->setAccessibleName(QObject::tr("Show"));
    if (typeSelector)
        typeSelector->setAccessibleName(QObject::tr("Type"));
    for (int i = 0; i < kTypeButtons; ++i) {
        if (typeButtons[i])
            typeButtons[i]->setAccessibleName(QObject::tr("Type %1").arg(i + 1));
    }
}

CToolBar::CToolBar(QWidget *parent)
    : QWidget(parent)
    , d(new CToolBarPrivate(this))
{
    d->titleBar = new QStackedWidget(this);
    d->titleBar->setObjectName(QStringLiteral("titleBar"));
    d->titleBar->setStyleSheet(QStringLiteral("QStackedWidget#titleBar{background: #FFFFFF;border: 0px solid "
                                              "rgba(102,112,128,16);border-bottom: 1px solid rgb(240,240,240);}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->titleBar);
    setFixedHeight(48);
}

CToolBar::~CToolBar() = default;

void CToolBar::setBarType(int type)
{
    // Stored before the range check: a type outside 0 to 6 is still reported by barType, with no
    // page shown.
    d->barType = type;
    d->dropPage();
    if (type < 0 || type > 6)
        return;
    QWidget *page = d->newPage(type);
    d->titleBar->addWidget(page);
    d->titleBar->setCurrentWidget(page);
    // Run after the page is built, so its new controls get their texts and names.
    d->refresh();
}

int CToolBar::barType() const
{
    return d->barType;
}

int CToolBar::currentIndex() const
{
    // On page 5 the index is the checked type button's; elsewhere it is the show selector's, or -1
    // when there is none.
    if (d->barType == 5 && d->typeGroup)
        return d->typeGroup->checkedId();
    return d->showSelector ? d->showSelector->currentIndex() : -1;
}

void CToolBar::setCurrentIndex(int index)
{
    // A programmatic change still emits currentIndexChanged through the selector's connection when
    // the index differs.
    if (d->showSelector)
        d->showSelector->setCurrentIndex(index);
}

void CToolBar::setTypeCount(int index, int count)
{
    if (!d->showSelector)
        return;
    // Stores the count and refreshes all texts; only the show selector's first three items show a
    // count.
    d->showSelector->setItemData(index, count, kCountRole);
    d->refresh();
}

bool CToolBar::hasCheckAll() const
{
    return !d->checkAll.isNull();
}

void CToolBar::setCheckState(int state)
{
    // setCheckState emits no clicked signal, so checkAllClicked is not sent for a state set here.
    if (d->checkAll && d->checkAll->checkState() != state)
        d->checkAll->setCheckState(Qt::CheckState(state));
}

void CToolBar::setSearchEnabled(bool enabled)
{
    if (d->searchBox)
        d->searchBox->setInputEnabled(enabled);
}

bool CToolBar::isScanning() const
{
    return d->scanning;
}

void CToolBar::startScanning()
{
    d->scanning = true;
    if (d->progressBar) {
        d->progressBar->show();
        d->progressBar->setValue(0);
    }
    if (d->stopButton)
        d->stopButton->show();
    // The bar's own startTimer: it creates the timer on first use and restarts it at one second.
    startTimer(1000);
    d->refresh();
}

void CToolBar::stopScanning()
{
    d->scanning = false;
    // Stopped first so that no tick moves the bar after it has been filled.
    stopTimer();
    // A bar hidden for a scan that failed is not filled: a screen reader
    // may still hold its words.
    if (d->progressBar && !d->progressBar->isHidden())
        d->progressBar->setValue(d->progressBar->maximum());
    if (d->stopButton)
        d->stopButton->hide();
    d->refresh();
}

void CToolBar::hideScanWidgets()
{
    // Leaves the scanning flag and the stop button as they are.
    if (d->progressBar)
        d->progressBar->hide();
    if (d->searchBox)
        d->searchBox->clear();
    stopTimer();
}

void CToolBar::setProgressValue(int value)
{
    if (d->progressBar)
        d->progressBar->setValue(value);
}

void CToolBar::startTimer(int interval)
{
    if (!d->progressTimer) {
        // Parented to the bar, so it goes when the bar does.
        d->progressTimer = new QTimer(this);
        connect(d->progressTimer, &QTimer::timeout, this, &CToolBar::onProgressTick);
    }
    d->progressTimer->start(interval);
}

void CToolBar::stopTimer()
{
    if (d->progressTimer)
        d->progressTimer->stop();
}

void CToolBar::resetUI()
{
    d->refresh();
}

void CToolBar::onProgressTick()
{
    if (!d->progressBar)
        return;
    const int value = d->progressBar->value();
    const int maximum = d->progressBar->maximum();
    // The bound depends on how far the bar has got: at 0 it is stepBound(0, maximum), which is
    // 7200.
    int next = value + randomNumber(stepBound(value, maximum));
    if (next >= maximum) {
        // Never seen to finish by itself: it starts over.
        d->progressBar->reset();
        next = 0;
    }
    d->progressBar->setValue(next);
}
