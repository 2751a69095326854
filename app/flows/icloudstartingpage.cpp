/*
 * Builds the page where the person picks which kinds of iCloud data to recover: six category cards
 * in a TypeSelectionView, all starting checked, under a three-state Select ALL box. A card's check
 * change moves a running count of checked cards, which sets the box's state; a click on the box
 * writes its state into every card. Both paths emit sigSelectState with whether anything stays
 * selected, and selectedCategories reads the checked cards' categories back from the model.
 */
#include "icloudstartingpage.h"

#include "categorytable.h"
#include "devicedata.h"
#include "typeselectionview.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
    // What the iCloud library can pull, in the order the page shows it.
    const int kCards[] = {DeviceData::Photos, DeviceData::AlbumVideos, DeviceData::Contacts,
                          DeviceData::Notes,  DeviceData::Calendars,   DeviceData::Reminders};

    // Marked for the "QObject" translation context without being translated here, so the
    // QObject::tr calls in retranslate look it up in the current language.
    const char *const kSelectAll = QT_TRANSLATE_NOOP("QObject", "Select ALL");
}

class iCloudStartingPagePrivate
{
public:
    QLabel *title = nullptr;
    QCheckBox *selectAll = nullptr;
    TypeSelectionView *view = nullptr;
    // Running count of checked cards: moved by one per change in onCardChanged, set outright by
    // onSelectAllClicked, and clamped to 0..rows.
    int checkedCount = 0;
};

iCloudStartingPage::iCloudStartingPage(QWidget *parent)
    : VxkWidget(parent)
    , d(new iCloudStartingPagePrivate)
{
    setObjectName(QStringLiteral("iCloudStartingPage"));
    d->title = new QLabel(this);
    d->title->setStyleSheet(QStringLiteral("font-weight:bold;font-size:24px;color: #333333;"));
    d->title->setAlignment(Qt::AlignCenter);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("iCloudTypePanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#iCloudTypePanel{background: #FFFFFF;border-radius: 10px;}"));
    d->selectAll = new QCheckBox(panel);
    d->selectAll->setStyleSheet(QStringLiteral("font-size:16px;color:#333333;"));
    d->selectAll->setTristate(true);
    d->selectAll->setCheckState(Qt::Checked);

    d->view = new TypeSelectionView(panel);
    d->view->setDisplayMode(3);
    d->view->setItemSize(QSize(145, 115));
    d->view->setFixedHeight(360);
    // The names are translated when they are painted.
    for (int id : kCards)
        d->view->addItem(id, QString::fromLatin1(CategoryTable::find(id)->name), CategoryTable::iconPath(id),
                         QSize(54, 54), Qt::Checked);
    // Every card is added Checked, so the count starts at the row count.
    d->checkedCount = d->view->model()->rowCount();

    auto *separator = new QFrame(panel);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background: #DEDEDE;"));
    auto *boxRow = new QHBoxLayout;
    boxRow->addWidget(d->selectAll);
    boxRow->addStretch();
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(30, 20, 30, 10);
    column->setSpacing(0);
    column->addLayout(boxRow);
    column->addSpacing(10);
    column->addWidget(separator);
    column->addSpacing(18);
    column->addWidget(d->view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(80, 30, 80, 0);
    layout->setSpacing(0);
    layout->addWidget(d->title, 0, Qt::AlignCenter);
    layout->addSpacing(30);
    layout->addWidget(panel);
    layout->addStretch();

    connect(d->view, &TypeSelectionView::checkStateChanged, this,
            [this](int, int state) { onCardChanged(state); });
    connect(d->selectAll, &QCheckBox::clicked, this, &iCloudStartingPage::onSelectAllClicked);
    retranslate();
}

iCloudStartingPage::~iCloudStartingPage() = default;

QVector<int> iCloudStartingPage::selectedCategories() const
{
    QVector<int> ids;
    const QStandardItemModel *model = d->view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto info = model->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>();
        // Only fully checked cards count, and their ids come back in model row order.
        if (info.checkState == Qt::Checked)
            ids << info.category;
    }
    return ids;
}

bool iCloudStartingPage::hasSelection() const
{
    // Read from the box, which onCardChanged and onSelectAllClicked keep in step with the cards,
    // not from the model.
    return d->selectAll->checkState() != Qt::Unchecked;
}

QCheckBox *iCloudStartingPage::selectAllBox() const
{
    return d->selectAll;
}

TypeSelectionView *iCloudStartingPage::view() const
{
    return d->view;
}

void iCloudStartingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    VxkWidget::changeEvent(event);
}

void iCloudStartingPage::retranslate()
{
    d->title->setText(QObject::tr("Please select the data type you need to recover."));
    d->selectAll->setText(QObject::tr(kSelectAll));
    d->selectAll->setAccessibleName(QObject::tr(kSelectAll));
    //: Spoken for the list of the categories that can be downloaded from iCloud.
    d->view->listView()->setAccessibleName(QObject::tr("Data types"));
}

void iCloudStartingPage::onCardChanged(int state)
{
    const int rows = d->view->model()->rowCount();
    // Any state but Checked counts as one fewer. Worked: with six cards all checked, unchecking
    // one gives 5, between 1 and 6, so the box shows partial; unchecking the other five reaches 0
    // and the box unchecks. The clamps keep the count within 0..rows.
    d->checkedCount += state == Qt::Checked ? 1 : -1;
    if (d->checkedCount >= rows) {
        d->checkedCount = rows;
        // With the third state off, the next click on the checked box unchecks it instead of
        // cycling; Qt turns the third state back on whenever PartiallyChecked is set.
        d->selectAll->setTristate(false);
        d->selectAll->setCheckState(Qt::Checked);
    } else if (d->checkedCount >= 1) {
        d->selectAll->setCheckState(Qt::PartiallyChecked);
    } else {
        d->checkedCount = 0;
        d->selectAll->setTristate(false);
        d->selectAll->setCheckState(Qt::Unchecked);
    }
    emit sigSelectState(d->selectAll->checkState() != Qt::Unchecked);
}

void iCloudStartingPage::onSelectAllClicked()
{
    // Read after Qt has already moved the box to its next state for this click.
    const Qt::CheckState state = d->selectAll->checkState();
    QStandardItemModel *model = d->view->model();
    if (state == Qt::Checked)
        d->checkedCount = model->rowCount();
    else if (state == Qt::Unchecked)
        d->checkedCount = 0;
    // A click on an unchecked box checks it; on a checked or partial one
    // Qt's cycle of three gives the next state.
    d->selectAll->setTristate(state != Qt::Unchecked);
    // Any state but Checked clears every card.
    const int target = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < model->rowCount(); ++row) {
        auto info = model->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>();
        // Cards already at the target are not written again.
        if (info.checkState == target)
            continue;
        info.checkState = target;
        // The info is a copy, so the changed value is written back through the role it was read
        // from.
        model->item(row)->setData(QVariant::fromValue(info), Qt::DisplayRole);
    }
    emit sigSelectState(state != Qt::Unchecked);
}
