/*
 * Builds the category choice page: each kCards entry is added in order to one of two
 * TypeSelectionView grids, chosen by its CategoryTable group, under tri-state group boxes and a
 * "Select ALL" box. Card clicks reach onItemChanged, which keeps a count of checked cards per
 * group and sets that group's box from it. Group box clicks reach applyGroup, which writes one
 * state into every card of that grid. Both paths end in updateSelectAll, which derives the top box
 * from the two group boxes and emits sigSelectState. The counts and box states are shared by these
 * paths, so changing one by hand must keep the other in step.
 */
#include "typeselectstartingpage.h"

#include "categorytable.h"
#include "devicedata.h"
#include "typeselectionview.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
    // The cards in the order the page shows them, with their first state.
    struct CategoryCard
    {
        // The category id, one of the DeviceData values, given to the grid as the card's id.
        int id;
        // A Qt::CheckState value, Checked or Unchecked here, passed to addItem as the card's first
        // state.
        int state;
    };

    // Array order is display order within each grid; which grid a card joins comes from
    // CategoryTable, not from its place here.
    const CategoryCard kCards[] = {
        {DeviceData::Photos, Qt::Checked},
        {DeviceData::AlbumVideos, Qt::Checked},
        {DeviceData::Contacts, Qt::Checked},
        {DeviceData::Messages, Qt::Checked},
        {DeviceData::Voicemails, Qt::Checked},
        {DeviceData::Notes, Qt::Checked},
        {DeviceData::Reminders, Qt::Checked},
        {DeviceData::Calendars, Qt::Checked},
        {DeviceData::VoiceMemos, Qt::Checked},
        {DeviceData::SafariBookmarks, Qt::Checked},
        // These three need an encrypted backup on newer iOS: chosen only on purpose.
        {DeviceData::SafariHistory, Qt::Unchecked},
        {DeviceData::CallHistory, Qt::Unchecked},
        {DeviceData::FaceTime, Qt::Unchecked},
        {DeviceData::AppPhotos, Qt::Checked},
        {DeviceData::AppVideos, Qt::Checked},
        {DeviceData::AppAudios, Qt::Checked},
        {DeviceData::AppDocuments, Qt::Checked},
        {DeviceData::WhatsApp, Qt::Checked},
        {DeviceData::Line, Qt::Checked},
    };

    // Only marked for translation; retranslate() looks it up with QObject::tr at run time, so the
    // context here must stay "QObject".
    const char *const kSelectAll = QT_TRANSLATE_NOOP("QObject", "Select ALL");

    // A one-pixel grey frame used as a horizontal rule under each group's header row.
    QFrame *line(QWidget *parent)
    {
        auto *frame = new QFrame(parent);
        frame->setFixedHeight(1);
        frame->setStyleSheet(QStringLiteral("background: #DEDEDE;"));
        return frame;
    }

    // Reads the card data a grid keeps in each item's DisplayRole; row must be in range, because
    // the item is dereferenced without a check.
    Vx::DataItemInfo infoOf(const QStandardItemModel *model, int row)
    {
        return model->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    }
}

// Holds the page's widgets and the two checked-card counters; the counters are kept by hand rather
// than recounted from the models, and the group boxes' states are derived from them.
class TypeSelectStartingPagePrivate
{
public:
    QCheckBox *selectAll = nullptr;
    QCheckBox *system = nullptr;
    QCheckBox *app = nullptr;
    TypeSelectionView *systemView = nullptr;
    TypeSelectionView *appView = nullptr;
    // Number of checked system cards, held between 0 and the system grid's row count by
    // onItemChanged.
    int systemCheckedCount = 0;
    int appCheckedCount = 0;
    QProgressBar *progress = nullptr;
    QLabel *analysingLabel = nullptr;
    QWidget *analysingRow = nullptr;
};

TypeSelectStartingPage::TypeSelectStartingPage(QWidget *parent)
    : QWidget(parent)
    , d(new TypeSelectStartingPagePrivate)
{
    setObjectName(QStringLiteral("TypeSelectStartingPage"));
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TypeSelectPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#TypeSelectPanel{background: #FFFFFF;border-radius: 10px;}"));

    d->selectAll = new QCheckBox(panel);
    d->system = new QCheckBox(panel);
    d->app = new QCheckBox(panel);
    for (QCheckBox *box : {static_cast<QCheckBox *>(d->selectAll), static_cast<QCheckBox *>(d->system),
                           static_cast<QCheckBox *>(d->app)}) {
        box->setTristate(true);
        box->setStyleSheet(QStringLiteral("font-size:16px;color:#333333;"));
        // The group names are the category table's texts, not the
        // window's: retranslate() sets them.
        box->setProperty("@Bypassed", true);
    }

    d->systemView = new TypeSelectionView(panel);
    d->appView = new TypeSelectionView(panel);
    for (TypeSelectionView *view : {d->systemView, d->appView}) {
        view->setDisplayMode(3);
        view->setItemSize(QSize(145, 115));
    }
    // 230 is two rows of the 115-pixel card height set above; the app grid has no fixed height.
    d->systemView->setFixedHeight(230);
    for (const CategoryCard &card : kCards) {
        // The names are translated when they are painted.
        const CategoryTable::Row *row = CategoryTable::find(card.id);
        TypeSelectionView *view = row->group == CategoryTable::SystemData ? d->systemView : d->appView;
        view->addItem(card.id, QString::fromLatin1(row->name), CategoryTable::iconPath(card.id), QSize(54, 54),
                      card.state);
    }
    // These starting states are set by hand to agree with kCards, not computed from it: app
    // Checked and system partial hold only while every unchecked card belongs to the system group.
    d->app->setCheckState(Qt::Checked);
    d->system->setCheckState(Qt::PartiallyChecked);
    d->selectAll->setCheckState(Qt::PartiallyChecked);
    // Starts the system count at the grid size less the three cards kCards leaves unchecked; a
    // grid of 13 cards would start at 10. Adding or changing an unchecked entry in kCards means
    // changing this 3 as well.
    d->systemCheckedCount = d->systemView->model()->rowCount() - 3;
    // Every app card starts checked, so the app count is the full row count.
    d->appCheckedCount = d->appView->model()->rowCount();

    d->progress = new QProgressBar(panel);
    d->progress->setFixedHeight(10);
    d->progress->setTextVisible(false);
    d->progress->setValue(10);
    d->progress->setStyleSheet(QStringLiteral(
        "QProgressBar{background: #EDEDED;border: none;border-radius: 5px;}"
        "QProgressBar::chunk{background: #558AF8;border-radius: 5px;}"));
    d->analysingLabel = new QLabel(QObject::tr("Analyzing your iOS device, it will take some time...."), panel);
    d->analysingLabel->setStyleSheet(QStringLiteral("font-weight:400;color:#666666;line-height: 18px;"));
    d->analysingRow = new QWidget(panel);
    auto *analysingLayout = new QVBoxLayout(d->analysingRow);
    analysingLayout->setContentsMargins(0, 0, 0, 0);
    analysingLayout->setSpacing(2);
    analysingLayout->addWidget(d->analysingLabel);
    analysingLayout->addWidget(d->progress);
    // The row starts hidden; showAnalyzing shows it and switches the bar to its busy form.
    d->analysingRow->hide();
    d->progress->setRange(0, 100);

    auto *systemRow = new QHBoxLayout;
    systemRow->addWidget(d->system);
    systemRow->addStretch();
    systemRow->addWidget(d->selectAll);
    auto *appRow = new QHBoxLayout;
    appRow->addWidget(d->app);
    appRow->addStretch();
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(30, 20, 30, 0);
    column->setSpacing(0);
    column->addLayout(systemRow);
    column->addSpacing(10);
    column->addWidget(line(panel));
    column->addSpacing(18);
    column->addWidget(d->systemView);
    column->addLayout(appRow);
    column->addSpacing(10);
    column->addWidget(line(panel));
    column->addSpacing(18);
    column->addWidget(d->appView);
    column->addStretch();
    // Placed after the stretch, so the analysing row sits at the bottom of the panel.
    column->addWidget(d->analysingRow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);

    // The card id is not needed here: only the new state moves the group's count.
    connect(d->systemView, &TypeSelectionView::checkStateChanged, this,
            [this](int, int state) { onItemChanged(true, state); });
    connect(d->appView, &TypeSelectionView::checkStateChanged, this,
            [this](int, int state) { onItemChanged(false, state); });
    // clicked fires only on user clicks, or on the emits in onSelectAllClicked, and after the box
    // has moved to its next state, so applyGroup reads the new state. setCheckState from code does
    // not emit clicked, so the updates made in onItemChanged never loop back here.
    connect(d->system, &QCheckBox::clicked, this, [this] {
        applyGroup(true);
        updateSelectAll();
    });
    connect(d->app, &QCheckBox::clicked, this, [this] {
        applyGroup(false);
        updateSelectAll();
    });
    connect(d->selectAll, &QCheckBox::clicked, this, &TypeSelectStartingPage::onSelectAllClicked);
    // Sets the box texts and accessible names, which the constructor leaves empty.
    retranslate();
}

TypeSelectStartingPage::~TypeSelectStartingPage() = default;

// Reads each card's stored state rather than the counters; only Qt::Checked is taken, so any other
// state is left out.
QVector<int> TypeSelectStartingPage::selectedItems() const
{
    QVector<int> ids;
    for (const TypeSelectionView *view : {d->systemView, d->appView}) {
        const QStandardItemModel *model = view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const Vx::DataItemInfo info = infoOf(model, row);
            if (info.checkState == Qt::Checked)
                ids << info.category;
        }
    }
    return ids;
}

bool TypeSelectStartingPage::isAnySelected() const
{
    // True when the top box is checked or partial; updateSelectAll keeps it in step with the group
    // boxes, so this agrees with the last sigSelectState.
    return d->selectAll->checkState() != Qt::Unchecked;
}

void TypeSelectStartingPage::showAnalyzing(bool show)
{
    d->analysingRow->setVisible(show);
    // Shown: a busy bar without a value.
    d->progress->setRange(0, show ? 0 : 100);
}

// isHidden reports the row's own shown state, which stays true even while the page itself is not
// on screen, unlike isVisible.
bool TypeSelectStartingPage::isAnalyzingShown() const
{
    return !d->analysingRow->isHidden();
}

void TypeSelectStartingPage::retranslate()
{
    // Texts are looked up anew on each call, so this runs from the constructor and again on every
    // LanguageChange.
    const QString selectAll = QObject::tr(kSelectAll);
    // The group names are translated in CategoryTable's own context, matching the untranslated
    // texts it holds.
    const QString system = CategoryTable::tr(CategoryTable::groupName(CategoryTable::SystemData));
    const QString app = CategoryTable::tr(CategoryTable::groupName(CategoryTable::AppData));
    d->selectAll->setText(selectAll);
    d->selectAll->setAccessibleName(selectAll);
    d->system->setText(system);
    d->system->setAccessibleName(system);
    d->app->setText(app);
    d->app->setAccessibleName(app);
    // Each list of cards by the group it lists.
    d->systemView->listView()->setAccessibleName(system);
    d->appView->listView()->setAccessibleName(app);
}

// Setting a box's state through these pointers from code does not emit clicked, so neither the
// counters nor the top box follow it.
QCheckBox *TypeSelectStartingPage::selectAllBox() const
{
    return d->selectAll;
}

QCheckBox *TypeSelectStartingPage::systemBox() const
{
    return d->system;
}

QCheckBox *TypeSelectStartingPage::appBox() const
{
    return d->app;
}

TypeSelectionView *TypeSelectStartingPage::systemView() const
{
    return d->systemView;
}

TypeSelectionView *TypeSelectStartingPage::appView() const
{
    return d->appView;
}

void TypeSelectStartingPage::changeEvent(QEvent *event)
{
    // Rebuilds the texts set in code before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Moves the group's count by one per card change and derives the box from it. With 4 cards and a
// count of 3, checking one gives 4, so the box becomes Checked; unchecking two from 4 gives 2,
// partial; falling to 0 gives Unchecked. The count is clamped to 0..rows, so a repeated signal
// cannot push it out of range.
void TypeSelectStartingPage::onItemChanged(bool system, int state)
{
    int &counter = system ? d->systemCheckedCount : d->appCheckedCount;
    QCheckBox *box = system ? d->system : d->app;
    const int rows = (system ? d->systemView : d->appView)->model()->rowCount();
    // Any state other than Checked counts as an uncheck.
    counter += state == Qt::Checked ? 1 : -1;
    if (counter >= rows) {
        counter = rows;
        box->setCheckState(Qt::Checked);
    } else if (counter >= 1) {
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        counter = 0;
        box->setCheckState(Qt::Unchecked);
    }
    updateSelectAll();
}

void TypeSelectStartingPage::applyGroup(bool system)
{
    // After a click a box is never partial: unchecked goes to checked, partial to checked and
    // checked to unchecked, so state here is Checked or Unchecked.
    const Qt::CheckState state = (system ? d->system : d->app)->checkState();
    TypeSelectionView *view = system ? d->systemView : d->appView;
    int &counter = system ? d->systemCheckedCount : d->appCheckedCount;
    QStandardItemModel *model = view->model();
    // The count is set outright to match what the loop below writes into every card.
    if (state == Qt::Checked)
        counter = model->rowCount();
    else if (state == Qt::Unchecked)
        counter = 0;
    const int target = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < model->rowCount(); ++row) {
        Vx::DataItemInfo info = infoOf(model, row);
        // Cards already in the target state are not rewritten.
        if (info.checkState == target)
            continue;
        info.checkState = target;
        // The changed info is stored back whole, as the same DisplayRole value the grid reads.
        model->item(row)->setData(QVariant::fromValue(info), Qt::DisplayRole);
    }
}

// The top box has already moved to its next state; copying it into both group boxes and emitting
// their clicked reruns the group lambdas, so both grids are rewritten and updateSelectAll runs
// twice, emitting sigSelectState each time.
void TypeSelectStartingPage::onSelectAllClicked()
{
    const Qt::CheckState state = d->selectAll->checkState();
    d->system->setCheckState(state);
    d->app->setCheckState(state);
    // false is clicked's checked argument, which the connected lambdas ignore.
    emit d->system->clicked(false);
    emit d->app->clicked(false);
}

// The top box is unchecked when both groups are, checked when both are, and partial otherwise;
// system partial with app checked gives partial.
void TypeSelectStartingPage::updateSelectAll()
{
    const Qt::CheckState system = d->system->checkState();
    const Qt::CheckState app = d->app->checkState();
    if (system == Qt::Unchecked && app == Qt::Unchecked)
        d->selectAll->setCheckState(Qt::Unchecked);
    else if (system == Qt::Checked && app == Qt::Checked)
        d->selectAll->setCheckState(Qt::Checked);
    else
        d->selectAll->setCheckState(Qt::PartiallyChecked);
    // A click moves an unchecked box to checked and any other to the next
    // state of the three: partial to checked, checked to unchecked.
    for (QCheckBox *box : {static_cast<QCheckBox *>(d->selectAll), static_cast<QCheckBox *>(d->system),
                           static_cast<QCheckBox *>(d->app)})
        box->setTristate(box->checkState() != Qt::Unchecked);
    // Emitted on every call, even when the state did not change.
    emit sigSelectState(d->selectAll->checkState() != Qt::Unchecked);
}
