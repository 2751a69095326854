/*
 * Shows calendar or reminder records as a table beside a detail card. The embedded
 * CalendarsTableView does the table work: the view's overrides forward to it, and its signals are
 * passed on unchanged. Clicking a row rebuilds the card as rows of a QStandardItemModel drawn by
 * the info delegate: labelled fields with the search keyword marked, then one row per attachment.
 * The shown row is kept as a persistent index, so a language change can fill the card again; clear
 * and each new click empty it first.
 */
#include "calendarsremindersview.h"

#include "calendarsproxymodel.h"
#include "calendarsremindersinfodelegate.h"
#include "calendarstablemodel.h"
#include "calendarstableview.h"
#include "devicedata.h"
#include "itemroles.h"
#include "viewstyle.h"
#include "viewtext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QPersistentModelIndex>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

using DeviceData::CalenderReminderInfo;

namespace
{
    // The width the card's rows are laid out for, passed to both the row builders and
    // fitListToRows.
    constexpr int CardWidth = 470;

    // Any non-zero completed value reads as completed.
    QString statusText(const CalenderReminderInfo &entry)
    {
        //: State of a reminder in its detail row and the exported reminders.
        return entry.completed != 0 ? QObject::tr("Completed") : QObject::tr("Unfinished");
    }

    QString priorityText(const CalenderReminderInfo &entry)
    {
        // Only the values 1, 5 and 9 have names; any other priority, 0 included, reads as None.
        switch (entry.priority) {
        case 1:
            //: Priority of a reminder (High, Middle, Low, None).
            return QObject::tr("High");
        case 5:
            return QObject::tr("Middle");
        case 9:
            return QObject::tr("Low");
        default:
            return QObject::tr("None");
        }
    }
}

class calendarsRemindersViewPrivate
{
public:
    CalendarsTableView *table = nullptr;
    QListView *detailList = nullptr;
    QStandardItemModel *detailModel = nullptr;
    calendarsRemindersInfoDelegate *infoDelegate = nullptr;
    // The row the card shows, filled again in a new language.
    QPersistentModelIndex shown;
    int group = 0;

    // Each field becomes one card row: the label, the text split into lines with the keyword
    // marked, the raw text and the deleted flag, sized to the list's font and CardWidth.
    void addText(const QString &label, const QString &raw, const QString &keyword, bool deleted)
    {
        detailModel->appendRow(DetailCardDelegate::textRow(ViewText::labelText(label),
                                                           ViewText::markedLines(raw, keyword), raw, deleted,
                                                           detailList->font(), CardWidth));
    }
};

calendarsRemindersView::calendarsRemindersView(int group, int typeId, QWidget *parent)
    : AbstractDataView(typeId, parent)
    , d(new calendarsRemindersViewPrivate)
{
    d->group = group;
    d->table = new CalendarsTableView(group, typeId);
    d->table->setParent(this);
    // The table is an AbstractDataView too and so would delete itself when closed; turning that
    // off leaves its lifetime to this widget, its parent.
    d->table->setAttribute(Qt::WA_DeleteOnClose, false);
    d->table->setFixedWidth(450);

    auto *separator = new QWidget(this);
    separator->setFixedWidth(1);
    ViewStyle::fillWindow(separator, QColor(242, 242, 242));

    auto *pane = new QWidget(this);
    ViewStyle::fillWindow(pane, QColor(251, 251, 251));
    d->detailModel = new QStandardItemModel(this);
    d->infoDelegate = new calendarsRemindersInfoDelegate(this);
    QScrollArea *scroll = nullptr;
    d->detailList = ViewStyle::detailList(d->detailModel, d->infoDelegate, QStringLiteral("lightgray"), pane, &scroll);
    ViewStyle::fitListToRows(d->detailList, CardWidth);
    // Attachment pictures can arrive after the card is painted, so the viewport repaints when the
    // delegate reports one.
    connect(d->infoDelegate, &DetailCardDelegate::pictureArrived, d->detailList->viewport(),
            qOverload<>(&QWidget::update));
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(10, 25, 10, 10);
    paneLayout->setSpacing(20);
    paneLayout->addWidget(scroll);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->table, 1);
    layout->addWidget(separator, 0);
    layout->addWidget(pane, 2);

    // The page listens to this view, not the table, so the table's signals are emitted again as
    // this view's own.
    connect(d->table, &AbstractDataView::started, this, &AbstractDataView::started);
    connect(d->table, &AbstractDataView::finish, this, &AbstractDataView::finish);
    connect(d->table, &AbstractDataView::indexCountChanged, this, &AbstractDataView::indexCountChanged);
    connect(d->table, &AbstractDataView::checkStateChanged, this, &AbstractDataView::checkStateChanged);
    connect(d->table, &CalendarsTableView::tableClicked, this, &calendarsRemindersView::showRecord);
    d->detailList->setAccessibleName(tr("Details"));
}

calendarsRemindersView::~calendarsRemindersView() = default;

CalendarsTableView *calendarsRemindersView::tableView() const
{
    return d->table;
}

QListView *calendarsRemindersView::detailList() const
{
    return d->detailList;
}

QStandardItemModel *calendarsRemindersView::detailModel() const
{
    return d->detailModel;
}

void calendarsRemindersView::appendItem(const QVariant &record)
{
    d->table->appendItem(record);
}

void calendarsRemindersView::setDataList(const QList<QVariant> &records)
{
    d->table->setDataList(records);
}

void calendarsRemindersView::setCheckEnabled(bool enabled)
{
    d->table->setCheckEnabled(enabled);
}

void calendarsRemindersView::setAllChecked(int checkState, bool visibleOnly, bool refreshHeader)
{
    d->table->setAllChecked(checkState, visibleOnly, refreshHeader);
}

int calendarsRemindersView::checkState(bool visibleOnly) const
{
    return d->table->checkState(visibleOnly);
}

CSortFilterProxyModel *calendarsRemindersView::proxyModel() const
{
    return d->table->proxyModel();
}

void calendarsRemindersView::setFilterMode(int mode)
{
    // Also stored in the base, so filterMode() reports it.
    AbstractDataView::setFilterMode(mode);
    d->table->setFilterMode(mode);
}

void calendarsRemindersView::search(const QString &keyword)
{
    d->table->search(keyword);
}

void calendarsRemindersView::clear()
{
    // The qualified calls only reset the stored values; the table's own clear resets the table.
    AbstractDataView::setFilterMode(0);
    AbstractDataView::setFilterFlag(0);
    d->table->clear();
    // The card showed a record of the cleared table, so it is emptied and the persistent index is
    // dropped.
    clearCard();
}

void calendarsRemindersView::showCurrent()
{
    d->table->showCurrent();
}

void calendarsRemindersView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->detailList->setAccessibleName(tr("Details"));
        // The card's labels and values are words of the language it was
        // filled in.
        if (d->shown.isValid())
            showRecord(d->shown);
    }
    AbstractDataView::changeEvent(event);
}

void calendarsRemindersView::clearCard()
{
    d->shown = QPersistentModelIndex();
    d->detailModel->clear();
    ViewStyle::fitListToRows(d->detailList, CardWidth);
}

void calendarsRemindersView::showRecord(const QModelIndex &proxyIndex)
{
    // Copied before clearCard resets shown, because on a language change proxyIndex refers to
    // shown itself.
    const QPersistentModelIndex record(proxyIndex);
    clearCard();
    d->shown = record;
    // An invalid index leaves the card empty.
    if (!record.isValid())
        return;
    // The table's proxy is cast to CalendarsProxyModel to read the current search keyword, which
    // every field then marks.
    const QString keyword = static_cast<CalendarsProxyModel *>(d->table->proxyModel())->keyword();
    // The full record is read through RecordRole and unpacked by CalendarsTableModel::recordOf.
    const CalenderReminderInfo &entry = CalendarsTableModel::recordOf(proxyIndex.data(RecordRole));
    const bool deleted = entry.deleted;
    d->addText(tr("Title"), entry.title, keyword, deleted);
    // Calendars show times and notes; any other typeId is handled as reminders, where startText
    // and endText hold the creation and reminder dates.
    if (typeId() == DeviceData::Calendars) {
        d->addText(tr("Starts"), entry.startText, keyword, deleted);
        d->addText(tr("Ends"), entry.endText, keyword, deleted);
        d->addText(tr("Notes"), entry.notes, keyword, deleted);
    } else {
        d->addText(tr("Creation Date"), entry.startText, keyword, deleted);
        d->addText(tr("Reminder Date"), entry.endText, keyword, deleted);
        d->addText(tr("List"), entry.listName, keyword, deleted);
        d->addText(tr("Status"), statusText(entry), keyword, deleted);
        d->addText(tr("Priority"), priorityText(entry), keyword, deleted);
        d->addText(tr("URL"), entry.url, keyword, deleted);
        d->addText(tr("Notes"), entry.notes, keyword, deleted);
        d->addText(tr("Location"), entry.location, keyword, deleted);
    }
    const QString label = ViewText::labelText(tr("Attachments"));
    for (const DeviceData::MediaInfo &attachment : entry.attachments)
        d->detailModel->appendRow(DetailCardDelegate::attachmentRow(label, attachment, deleted, CardWidth));
    // Resized after all rows are in, so the list's height fits the new card.
    ViewStyle::fitListToRows(d->detailList, CardWidth);
}
