/*
 * Specialises the media grid for one group's photos or videos. It builds the list model, the proxy
 * and the tile delegate and hands them to the base grid. The records the grid reads, and the ticks
 * it writes back, go through DeviceParser's session records for the grid's group and type id.
 * Counts come straight from the list model, and the filtration dialog and the current-record
 * display do nothing here.
 */
#include "mediav1tableview.h"

#include "devicedata.h"
#include "deviceparser.h"
#include "medialistmodel.h"
#include "mediav1itemdelegate.h"
#include "mediav1listmodel.h"
#include "mediav1proxymodel.h"
#include "recordaccess.h"

#include <QListView>

MediaV1TableView::MediaV1TableView(int group, int kind, QWidget *parent)
    : MediaV1TableView(group, kind, new MediaV1ProxyModel(group, kind), parent)
{
}

// The delegate gets the same proxy as the base grid. List-change announcements are off, so
// setDataList, search and setFilterMode emit no checkStateChanged here. The list's accessible name
// is Videos only for VideoKind and Photos for any other kind.
MediaV1TableView::MediaV1TableView(int group, int kind, MediaV1ProxyModel *proxy, QWidget *parent)
    : MediaTableView(group, kind, new MediaV1ListModel, proxy, new MediaV1ItemDelegate(kind, proxy), parent)
{
    setAnnouncesListChanges(false);
    nameItemView(listView(), [kind] { return kind == DeviceData::VideoKind ? tr("Videos") : tr("Photos"); });
}

int MediaV1TableView::recordCount() const
{
    return mediaModel()->recordCount();
}

void MediaV1TableView::countExistingDeleted(int &existing, int &deleted) const
{
    // This adds to the caller's counts and never resets them, so both must start at zero to give
    // totals.
    for (const QVariant &record : mediaModel()->records()) {
        if (DeviceData::isDeleted(record))
            ++deleted;
        else
            ++existing;
    }
}

// Left empty, so this grid offers no time-span filtration.
void MediaV1TableView::showFiltrationDialog()
{
}

void MediaV1TableView::showCurrent()
{
}

QList<QVariant> MediaV1TableView::storedRecords() const
{
    return DeviceParser::instance()->sessionRecords(group(), typeId());
}

void MediaV1TableView::storeRecord(int row, const QVariant &record)
{
    DeviceParser::instance()->setSessionRecord(group(), typeId(), row, record);
}

void MediaV1TableView::storeRecords(const QList<QVariant> &records)
{
    DeviceParser::instance()->setSessionRecords(group(), typeId(), records);
}

// Every model record counts as shown once all are ticked, so the model's record count is returned.
int MediaV1TableView::shownAfterCheckingAll() const
{
    return mediaModel()->recordCount();
}
