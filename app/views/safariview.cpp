/*
 * Table view for one Safari type, pairing a SafariModel with a SafariSortModel.
 */
#include "safariview.h"

#include "checkabletableview.h"
#include "devicedata.h"
#include "safarimodel.h"
#include "safarisortmodel.h"

SafariView::SafariView(int group, int typeId, QWidget *parent)
    : TableDataView(group, new SafariModel(group, typeId), new SafariSortModel(group, typeId), parent)
{
    const bool history = typeId == DeviceData::SafariHistory;
    // The third column is widest for history.
    setColumnWidths({50, 240, history ? 460 : 240});
    // Tool tips wrap in the table's own font.
    static_cast<SafariModel *>(tableModel())->setToolTipFont(tableView()->font());
}
