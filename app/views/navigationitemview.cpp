/*
 * Builds the category column: a frame holding a tristate "Select ALL" box above a QListView that
 * NavigationItemDelegate draws over a NavigationItemModel. setCategories fills the model with
 * header and category records. Counts and failures then rewrite a row's Vx::DataItemInfo through
 * changeRow, and enableChecking makes the rows with records checkable. The delegate's current row,
 * not the list's selection, decides which row is shown as current; makeCurrent and onRowClicked
 * keep the two in step and emit currentTypeChanged. Ticks from a row's box, from Space or from the
 * Select ALL box rewrite the records and emit checkStateChanged.
 */
#include "navigationitemview.h"

#include "categorytable.h"
#include "devicedata.h"
#include "navigationitemdelegate.h"
#include "navigationitemmodel.h"
#include "viewstyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QThread>
#include <QVBoxLayout>

namespace
{
    Vx::DataItemInfo infoAt(const NavigationItemModel *model, int row)
    {
        // A row outside the model reads as a default record, because item() returns an empty
        // QVariant.
        return model->item(row).value<Vx::DataItemInfo>();
    }
}

class NavigationItemViewPrivate
{
public:
    QCheckBox *selectAll = nullptr;
    QListView *list = nullptr;
    NavigationItemModel *model = nullptr;
    NavigationItemDelegate *delegate = nullptr;
};

NavigationItemView::NavigationItemView(QWidget *parent)
    : QWidget(parent)
    , d(new NavigationItemViewPrivate)
{
    setMinimumWidth(290);
    setObjectName(QStringLiteral("NavigationItemView"));
    setAttribute(Qt::WA_StyledBackground);

    auto *titleBar = new QFrame(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedHeight(48);
    titleBar->setStyleSheet(QStringLiteral(
        "QFrame#titleBar{background: #FFFFFF;border: 0px solid rgba(102,112,128,16);border-bottom: 1px solid "
        "#EAEAEA;border-right: 1px solid #EAEAEA;}"));
    d->selectAll = new QCheckBox(titleBar);
    d->selectAll->setTristate(true);
    // The box stays disabled until enableChecking finds a category with records, and reset
    // disables it again.
    d->selectAll->setEnabled(false);
    d->selectAll->setFixedSize(270, 32);
    d->selectAll->setText(tr("Select ALL"));
    //: Spoken name of the box above the category list that ticks every category (the tool bar's box
    //: ticks a category's records).
    d->selectAll->setAccessibleName(tr("Select all categories"));
    d->selectAll->setStyleSheet(ViewStyle::checkPictureSheet());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(15);
    row->addWidget(d->selectAll);
    row->addStretch();
    auto *titleColumn = new QVBoxLayout(titleBar);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(0);
    titleColumn->addStretch();
    titleColumn->addLayout(row);
    titleColumn->addStretch();

    d->model = new NavigationItemModel(this);
    d->delegate = new NavigationItemDelegate(this);
    d->list = new QListView(this);
    d->list->setAccessibleName(tr("Categories"));
    d->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->list->setDragEnabled(false);
    d->list->setMouseTracking(true);
    // A wrapped name makes its row taller for the list's width.
    d->list->setResizeMode(QListView::Adjust);
    d->list->setProperty("style", QStringLiteral("transparent"));
    d->list->setModel(d->model);
    d->list->setItemDelegate(d->delegate);
    // The filter catches Space before the list handles it; see eventFilter.
    d->list->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(d->list);

    // clicked and currentChanged share one slot, which returns early for a row that is already
    // current, so a click that also moves the current index emits only once.
    connect(d->list, &QListView::clicked, this, &NavigationItemView::onRowClicked);
    // A row reached with the keyboard is shown as a click shows it; a row an
    // assistive tool selects becomes the current one too, so that Space
    // ticks the row that is shown.
    connect(d->list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NavigationItemView::onRowClicked);
    connect(d->list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList rows = selected.indexes();
                // Only a single selected row is followed; a selection of several rows leaves the
                // current index where it is.
                if (rows.size() == 1 && rows.first() != d->list->currentIndex())
                    d->list->setCurrentIndex(rows.first());
            });
    connect(d->selectAll, &QCheckBox::clicked, this, &NavigationItemView::onSelectAllClicked);
    connect(d->delegate, &NavigationItemDelegate::checkBoxClicked, this, &NavigationItemView::onRowBoxClicked);
}

NavigationItemView::~NavigationItemView() = default;

void NavigationItemView::setCategories(const QList<int> &ids)
{
    // There is one flag per group, indexed by row->group, so each group's header is added only
    // once, just before its first category.
    bool headers[2] = {false, false};
    for (int id : ids) {
        const CategoryTable::Row *row = CategoryTable::find(id);
        // An attachment category comes with its owner.
        if (!row || CategoryTable::isAttachment(id))
            continue;
        if (!headers[row->group]) {
            headers[row->group] = true;
            // The names are translated when they are shown.
            Vx::DataItemInfo header;
            header.name = QString::fromLatin1(CategoryTable::groupName(row->group));
            header.isHeading = 1;
            d->model->appendItem(QVariant::fromValue(header));
        }
        // Each owner is followed at once by its attachment category, which the loop itself
        // skipped.
        addCategory(row->id, QString::fromLatin1(row->name), CategoryTable::listIconPath(row->id));
        if (row->attachmentId)
            addCategory(row->attachmentId, QString::fromLatin1(CategoryTable::find(row->attachmentId)->name),
                        CategoryTable::listIconPath(row->attachmentId));
    }
}

void NavigationItemView::addCategory(int id, const QString &name, const QString &icon)
{
    const QPixmap picture = QPixmap(icon)
                                .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The row is read before appending, so the icons are keyed by the row the category is about to
    // take. Headers count as rows too, so the first category after a header is keyed at 1.
    const int row = d->model->count();
    d->delegate->activeIcons.insert(row, picture);
    d->delegate->inactiveIcons.insert(row, picture);
    Vx::DataItemInfo info;
    info.name = name;
    info.category = id;
    d->model->appendItem(QVariant::fromValue(info));
}

void NavigationItemView::setCategoryCount(int id, int count)
{
    // Counts may come from the scan's thread; rows change on this one.
    if (QThread::currentThread() != thread()) {
        // This runs the call again on the view's thread, with id and count captured by value.
        QMetaObject::invokeMethod(this, [this, id, count] { setCategoryCount(id, count); }, Qt::QueuedConnection);
        return;
    }
    const QModelIndex index = indexOfCategory(id);
    if (!index.isValid())
        return;
    Vx::DataItemInfo info = infoAt(d->model, index.row());
    info.value = count;
    // Once flagA is true it stays true: counts of 5 and then 0 leave value at 0, but the row is
    // still counted as having records.
    if (!info.flagA)
        info.flagA = count >= 1;
    changeRow(index, info);
}

void NavigationItemView::setCategoryFailed(int id)
{
    const QModelIndex index = indexOfCategory(id);
    if (!index.isValid())
        return;
    Vx::DataItemInfo info = infoAt(d->model, index.row());
    info.failed = true;
    changeRow(index, info);
}

void NavigationItemView::changeRow(const QModelIndex &index, const Vx::DataItemInfo &info)
{
    // A longer count or the warning mark may move the name onto another line.
    QFont font = d->list->font();
    font.setPixelSize(NavigationItemDelegate::FontPixelSize);
    const int width = d->list->viewport()->width();
    // Lines are measured in the list's font at the delegate's FontPixelSize and at the viewport's
    // width.
    const int before = int(d->delegate->linesOf(index, font, width).size());
    // DisplayRole replaces the whole record, and setData emits dataChanged for the row.
    d->model->setData(index, QVariant::fromValue(info), Qt::DisplayRole);
    // Only a change in the number of lines changes the row's height; emitting in any other case
    // would lay the list out again for nothing.
    if (d->delegate->linesOf(index, font, width).size() != before)
        emit d->delegate->sizeHintChanged(index);
}

void NavigationItemView::enableChecking()
{
    const int rows = d->model->count();
    bool withRecords = false;
    for (int row = 0; row < rows; ++row) {
        Vx::DataItemInfo info = infoAt(d->model, row);
        if (info.isHeading || !info.flagA)
            continue;
        withRecords = true;
        info.flagB = true;
        // setItem emits no signal, so the loop writes quietly and the single viewport update below
        // repaints every row.
        d->model->setItem(row, QVariant::fromValue(info));
        if (d->delegate->currentRow() < 0)
            makeCurrent(row);
    }
    // Nothing was read: the first category that failed shows why.
    for (int row = 0; row < rows && d->delegate->currentRow() < 0; ++row) {
        // The loop condition stops at the first failed row once it has been made current.
        if (infoAt(d->model, row).failed)
            makeCurrent(row);
    }
    d->list->viewport()->update();
    if (withRecords)
        d->selectAll->setEnabled(true);
}

QList<int> NavigationItemView::checkedCategories() const
{
    QList<int> ids;
    const QList<QVariant> items = d->model->items();
    for (const QVariant &item : items) {
        const Vx::DataItemInfo info = item.value<Vx::DataItemInfo>();
        if (!info.isHeading && info.checkState != 0)
            ids.append(info.category);
    }
    return ids;
}

void NavigationItemView::setCategoryCheckState(int id, int state)
{
    const QModelIndex index = indexOfCategory(id);
    if (!index.isValid())
        return;
    Vx::DataItemInfo info = infoAt(d->model, index.row());
    if (info.isHeading)
        return;
    info.checkState = state;
    d->model->setData(index, QVariant::fromValue(info), Qt::DisplayRole);
    // This keeps the Select ALL box in step with the new tick.
    refreshSelectAll();
}

QList<int> NavigationItemView::failedCategories() const
{
    QList<int> ids;
    const QList<QVariant> items = d->model->items();
    for (const QVariant &item : items) {
        const Vx::DataItemInfo info = item.value<Vx::DataItemInfo>();
        if (!info.isHeading && info.failed)
            ids.append(info.category);
    }
    return ids;
}

QString NavigationItemView::categoryName(int id) const
{
    // Returns the translated name the model gives for assistive tools. An unknown id gives an
    // invalid index and so an empty string.
    return indexOfCategory(id).data(Qt::AccessibleTextRole).toString();
}

qint64 NavigationItemView::totalCount() const
{
    qint64 total = 0;
    const QList<QVariant> items = d->model->items();
    for (const QVariant &item : items) {
        const Vx::DataItemInfo info = item.value<Vx::DataItemInfo>();
        // Only rows that have had records are counted; a failed row without records adds nothing.
        if (info.flagA)
            total += info.value;
    }
    return total;
}

void NavigationItemView::reset()
{
    d->model->clear();
    d->selectAll->setEnabled(false);
    d->selectAll->setCheckState(Qt::Unchecked);
    // Setting -1 lets the next enableChecking pick a current row again.
    d->delegate->setCurrentRow(-1);
}

int NavigationItemView::currentRow() const
{
    return d->delegate->currentRow();
}

void NavigationItemView::setCurrentRow(int row)
{
    // Rows out of range and the row that is already current are ignored, so the signal does not
    // repeat.
    if (row >= 0 && row < d->model->count() && row != d->delegate->currentRow())
        makeCurrent(row);
}

void NavigationItemView::setSelectAllText(const QString &text)
{
    const QFontMetrics metrics(d->selectAll->font());
    // Text 231 pixels wide or wider is elided to 230 pixels, while the tool tip keeps it whole.
    d->selectAll->setText(metrics.horizontalAdvance(text) >= 231 ? metrics.elidedText(text, Qt::ElideRight, 230)
                                                                 : text);
    d->selectAll->setToolTip(text);
}

QModelIndex NavigationItemView::indexOfCategory(int id) const
{
    const QList<QVariant> items = d->model->items();
    for (int row = 0; row < items.size(); ++row) {
        const Vx::DataItemInfo info = items.at(row).value<Vx::DataItemInfo>();
        // Headers are skipped whatever their category field holds; the search is a linear scan
        // over a copy of the list.
        if (!info.isHeading && info.category == id)
            return d->model->index(row);
    }
    return QModelIndex();
}

QCheckBox *NavigationItemView::selectAllBox() const
{
    return d->selectAll;
}

QListView *NavigationItemView::listView() const
{
    return d->list;
}

NavigationItemModel *NavigationItemView::model() const
{
    return d->model;
}

NavigationItemDelegate *NavigationItemView::delegate() const
{
    return d->delegate;
}

void NavigationItemView::changeEvent(QEvent *event)
{
    // The list's name was set in code: the window's retranslation does not
    // know it.
    if (event->type() == QEvent::LanguageChange) {
        // doItemsLayout below asks the delegate for every row's size again, because translated
        // names may wrap differently.
        d->list->setAccessibleName(tr("Categories"));
        d->selectAll->setAccessibleName(tr("Select all categories"));
        // Names of another length take other lines.
        d->list->doItemsLayout();
    }
    QWidget::changeEvent(event);
}

bool NavigationItemView::eventFilter(QObject *watched, QEvent *event)
{
    // Space ticks the current row as a click on its box would.
    if (watched == d->list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (d->list->currentIndex().isValid())
                onRowBoxClicked(d->list->currentIndex());
            // Space is consumed even when there is no current row, so the list never receives it
            // for its own handling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NavigationItemView::makeCurrent(int row)
{
    d->delegate->setCurrentRow(row);
    // setCurrentIndex triggers currentChanged, but onRowClicked returns at once because the
    // delegate's row was set first, so the signal below is emitted only once.
    d->list->setCurrentIndex(d->model->index(row));
    emit currentTypeChanged(infoAt(d->model, row).category);
    d->list->viewport()->update();
}

void NavigationItemView::refreshSelectAll()
{
    int rows = 0;
    int checked = 0;
    int partly = 0;
    const QList<QVariant> items = d->model->items();
    for (const QVariant &item : items) {
        const Vx::DataItemInfo info = item.value<Vx::DataItemInfo>();
        if (info.isHeading || !info.flagA)
            continue;
        ++rows;
        // A checkState of 2 means checked and 1 means partly checked, as in Qt::CheckState.
        checked += info.checkState == 2 ? 1 : 0;
        partly += info.checkState == 1 ? 1 : 0;
    }
    Qt::CheckState state = Qt::Unchecked;
    // For example, with three rows that have records, all three checked gives Checked, and one
    // checked or one partly checked gives PartiallyChecked. None checked, or no row with records,
    // gives Unchecked.
    if (rows > 0 && checked == rows)
        state = Qt::Checked;
    else if (checked > 0 || partly > 0)
        state = Qt::PartiallyChecked;
    d->selectAll->setCheckState(state);
}

void NavigationItemView::onRowClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const Vx::DataItemInfo info = infoAt(d->model, index.row());
    // Headers, and rows that have neither records nor a failure, are inert, matching the model's
    // flags.
    if (info.isHeading || !(info.flagA || info.failed) || index.row() == d->delegate->currentRow())
        return;
    d->delegate->setCurrentRow(index.row());
    d->list->viewport()->update();
    emit currentTypeChanged(info.category);
}

void NavigationItemView::onRowBoxClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    Vx::DataItemInfo info = infoAt(d->model, index.row());
    if (info.isHeading || !info.flagB)
        return;
    // Any state other than checked (0, or 1 for partly checked) becomes checked, and checked
    // becomes unchecked.
    info.checkState = info.checkState == 2 ? 0 : 2;
    d->model->setData(index, QVariant::fromValue(info), Qt::DisplayRole);
    refreshSelectAll();
    emit checkStateChanged(info.category, info.checkState);
}

void NavigationItemView::onSelectAllClicked()
{
    // A tristate QCheckBox clicked from Unchecked lands on PartiallyChecked. This turns it into
    // Checked, so Select ALL applies either all or none.
    if (d->selectAll->checkState() == Qt::PartiallyChecked)
        d->selectAll->setCheckState(Qt::Checked);
    const int state = d->selectAll->checkState();
    const int rows = d->model->count();
    for (int row = 0; row < rows; ++row) {
        Vx::DataItemInfo info = infoAt(d->model, row);
        // Rows without records and rows already in this state are skipped, so checkStateChanged
        // fires only for rows that change. The box keeps the state set above.
        if (info.isHeading || !info.flagA || info.checkState == state)
            continue;
        info.checkState = state;
        d->model->setData(d->model->index(row), QVariant::fromValue(info), Qt::DisplayRole);
        emit checkStateChanged(info.category, state);
    }
}
