/*
 * Keeps one process-wide table that maps a category id to its tool bar page and to a function
 * building that category's view. The table is built on the first call of find, create or
 * registerView, from a fixed list plus one MediaTableView row per grid category of CategoryTable.
 * find and create read the table, and registerView edits it in place. A pointer from find
 * therefore points into that same table.
 */
#include "dataviewfactory.h"

#include "calendarsremindersview.h"
#include "categorytable.h"
#include "contactview.h"
#include "devicedata.h"
#include "docstableview.h"
#include "facetimecallhistorview.h"
#include "mediatableview.h"
#include "memoview.h"
#include "safariview.h"
#include "voicemailmemoview.h"

#include <QList>

using namespace DeviceData;

namespace
{
    template <typename View>
    AbstractDataView *tableView(int typeId)
    {
        // Every view built this way gets DeviceGroup as its group and no parent.
        return new View(DeviceGroup, typeId);
    }

    // Tool bar pages: 3 Messages, 1 photos and videos, 2 every other view.
    QList<DataViewFactory::Row> &rows()
    {
        // A function-local static is initialised once, on first use, so every row registered later
        // lands in this already-built table.
        static QList<DataViewFactory::Row> table = [] {
            QList<DataViewFactory::Row> views{
                {Voicemails, 2, tableView<VoiceMailMemoView>},
                {VoiceMemos, 2, tableView<VoiceMailMemoView>},
                {FaceTime, 2, tableView<FaceTimeCallHistorView>},
                {CallHistory, 2, tableView<FaceTimeCallHistorView>},
                {SafariBookmarks, 2, tableView<SafariView>},
                {SafariHistory, 2, tableView<SafariView>},
                {AppAudios, 2, tableView<DocsTableView>},
                {AppDocuments, 2, tableView<DocsTableView>},
                {Contacts, 2, tableView<ContactView>},
                {Calendars, 2, tableView<calendarsRemindersView>},
                {Reminders, 2, tableView<calendarsRemindersView>},
                {Notes, 2, [](int typeId) -> AbstractDataView * { return new MemoView(0, typeId); }},
            };
            // Every grid of tiles is a MediaTableView.
            for (const CategoryTable::Row &category : CategoryTable::rows()) {
                // Only grid-shaped categories get a row here, and of those only Photos and
                // AlbumVideos use page 1.
                if (category.shape == CategoryTable::Grid)
                    views.append({category.id, category.id == Photos || category.id == AlbumVideos ? 1 : 2,
                                  tableView<MediaTableView>});
            }
            return views;
        }();
        return table;
    }
}

const DataViewFactory::Row *DataViewFactory::find(int id)
{
    for (const Row &row : rows()) {
        // The scan stops at the first row with the id. The returned address is an element of the
        // table, so it holds only while no registerView call appends or removes rows.
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

AbstractDataView *DataViewFactory::create(int id)
{
    const Row *row = find(id);
    // This gives null both for an id with no row and for a row whose creator is empty.
    return row && row->create ? row->create(id) : nullptr;
}

void DataViewFactory::registerView(int id, int barType, Creator create, std::vector<std::function<bool()>> buildAhead)
{
    QList<Row> &table = rows();
    for (int i = 0; i < table.size(); ++i) {
        // Only the first row carrying the id is touched, because the loop returns right after it.
        if (table.at(i).id != id)
            continue;
        if (create)
            table[i] = {id, barType, std::move(create), std::move(buildAhead)};
        else
            table.removeAt(i);
        return;
    }
    // A null creator for an id that has no row does nothing at all.
    if (create)
        table.append({id, barType, std::move(create), std::move(buildAhead)});
}
