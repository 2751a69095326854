#include "voicemailmemoview.h"

#include "absentfilemark.h"
#include "checkabletableview.h"
#include "devicedata.h"
#include "voicemailmemomodel.h"
#include "voicemailmemosortmodel.h"

VoiceMailMemoView::VoiceMailMemoView(int group, int typeId, QWidget *parent)
    : TableDataView(group, new VoiceMailMemoModel(group, typeId), new VoiceMailMemoSortModel(group, typeId), parent)
{
    // The name keeps room for the mark of an audio the backup lacks, whole
    // in every language; the date column for a whole date and time.
    if (typeId == DeviceData::VoiceMemos)
        setColumnWidths({50, 380, 210, 180, 130});
    else
        setColumnWidths({50, 380, 180, 210, 130});
    AbsentFileMark::announceChanges(tableView(), proxyModel());
}
