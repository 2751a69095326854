/*
 * Builds the Notes view on the shared record list view: a fixed-width notes list painted by
 * MemoItemDelegate, and a detail pane with a centred heading over a scrolled list of card rows.
 * showRecord always empties the pane first. For a valid row it then marks the row current in the
 * row delegate and fills the heading and the card rows from the note. clearDetailPane resets the
 * heading and the model, refits the detail list and repaints the notes list. MemoViewPrivate holds
 * the pane's widgets, which exist only once buildDetailPane has run in the constructor.
 */
#include "memoview.h"

#include "categorytable.h"
#include "devicedata.h"
#include "memoinfodelegate.h"
#include "memoitemdelegate.h"
#include "memolistmodel.h"
#include "memosortproxymodel.h"
#include "viewstyle.h"
#include "viewtext.h"
#include "xlabel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
    // The width the card rows are laid out to and the width the detail list is fitted at.
    constexpr int CardWidth = 510;
}

class MemoViewPrivate
{
public:
    XLabel *heading = nullptr;
    QListView *detailList = nullptr;
    QStandardItemModel *detailModel = nullptr;
    MemoInfoDelegate *infoDelegate = nullptr;

    // Called after each change to detailModel, so the list's size follows its rows.
    void fitDetailList() { ViewStyle::fitListToRows(detailList, CardWidth); }
};

// The first argument is ignored and group 0 is passed instead, for the model as well as the base
// view.
MemoView::MemoView(int, int typeId, QWidget *parent)
    : RecordListView(0, typeId, new MemoListModel(0, typeId), new MemoSortProxyModel, parent)
    , d(new MemoViewPrivate)
{
    setRowDelegate(new MemoItemDelegate(listProxy()));
    listView()->setFixedWidth(400);
    // The pane must be built before nameAccessibleTexts runs, because that uses d->detailList,
    // which buildDetailPane creates.
    setDetailPane(buildDetailPane());
    nameAccessibleTexts();
}

MemoView::~MemoView() = default;

XLabel *MemoView::headingLabel() const
{
    return d->heading;
}

QListView *MemoView::detailList() const
{
    return d->detailList;
}

QStandardItemModel *MemoView::detailModel() const
{
    return d->detailModel;
}

QWidget *MemoView::buildDetailPane()
{
    auto *pane = new QWidget(this);
    ViewStyle::fillWindow(pane, QColor(251, 251, 251));

    d->heading = new XLabel(pane);
    d->heading->setTextFormat(Qt::RichText);
    d->heading->setAlignment(Qt::AlignVCenter);

    d->detailModel = new QStandardItemModel(this);
    d->infoDelegate = new MemoInfoDelegate(this);
    QScrollArea *scroll = nullptr;
    d->detailList = ViewStyle::detailList(d->detailModel, d->infoDelegate, QStringLiteral("transparent"), pane, &scroll);
    d->fitDetailList();
    // Attachment pictures can arrive after a tile is painted. Each arrival repaints the detail
    // list's viewport, so the tile is drawn again with its picture.
    connect(d->infoDelegate, &DetailCardDelegate::pictureArrived, d->detailList->viewport(),
            qOverload<>(&QWidget::update));

    auto *headingRow = new QHBoxLayout;
    headingRow->addStretch();
    headingRow->addWidget(d->heading, 0, Qt::AlignVCenter);
    headingRow->addStretch();

    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(10, 25, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(headingRow);
    layout->addSpacing(10);
    layout->addWidget(scroll);
    return pane;
}

void MemoView::nameAccessibleTexts()
{
    listView()->setAccessibleName(CategoryTable::displayName(typeId()));
    d->detailList->setAccessibleName(tr("Details"));
}

void MemoView::clearDetailPane()
{
    d->heading->clear();
    d->detailModel->clear();
    d->fitDetailList();
    listView()->viewport()->update();
}

void MemoView::showRecord(const QModelIndex &proxyIndex)
{
    clearDetailPane();
    // An invalid index leaves the pane empty and the row delegate's current row unchanged.
    if (!proxyIndex.isValid())
        return;
    rowDelegate()->setCurrentRow(proxyIndex.row());
    const DeviceData::NotesInfo &note = MemoListModel::noteOf(proxyIndex.data(Qt::DisplayRole));
    const bool deleted = note.deleted;
    const QString keyword = listProxy()->keyword();

    // The colour is set before the locked check, so a deleted locked note's message takes the
    // deleted colour too.
    d->heading->setStyleSheet(QStringLiteral("font-size: 18px;color:%1;")
                                  .arg(ViewStyle::detailValueColour(deleted).name()));
    // A locked note stops after the heading: no title, content or attachment rows are added, and
    // the list stays as clearDetailPane fitted it.
    if (note.locked) {
        d->heading->setText(tr("This note is locked!"));
        return;
    }
    d->heading->setText(ViewText::marked(note.createdText, keyword));

    const QFont font = listView()->font();
    const QString title = ViewText::labelText(tr("Title"));
    const QString content = ViewText::labelText(tr("Content"));
    d->detailModel->appendRow(DetailCardDelegate::textRow(title, ViewText::marked(note.title, keyword), note.title,
                                                          deleted, font, CardWidth));
    d->detailModel->appendRow(DetailCardDelegate::textRow(content, ViewText::markedLines(note.body, keyword), note.body,
                                                          deleted, font, CardWidth));
    // Every attachment row shares one label, one row per attachment in the note's order, after the
    // title and content rows.
    const QString attachments = ViewText::labelText(tr("Attachments"));
    for (const DeviceData::MediaInfo &attachment : note.attachments)
        d->detailModel->appendRow(DetailCardDelegate::attachmentRow(attachments, attachment, deleted, CardWidth));
    // The list is fitted again once all rows are in, so its height matches the card.
    d->fitDetailList();
}
