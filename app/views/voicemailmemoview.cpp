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
    // in every language, beside the name; the date column for a whole date
    // and time. A voicemail's name is its caller's number: its column holds
    // a long international number whole beside the mark, and so does the
    // number's own column.
    if (typeId == DeviceData::VoiceMemos)
        setColumnWidths({50, 400, 200, 170, 130});
    else
        setColumnWidths({50, 395, 190, 185, 130});
    AbsentFileMark::announceChanges(tableView(), proxyModel());
}
