#include "attachmentmarks.h"

#include "deviceparser.h"

QString AttachmentMarks::notInBackup()
{
    if (DeviceParser::instance()->manifestDamaged())
        //: Beside an attachment's name in an exported table and page: the file was not found because the
        //: backup's list of files, Manifest.db, is damaged; the backup may hold it all the same.
        return tr("not looked up: the backup's Manifest.db is damaged");
    //: Beside an attachment's name in an exported table and page: the backup does not hold the file.
    return tr("not in the backup");
}

QString AttachmentMarks::oneOfSeveral()
{
    //: Beside an attachment's name in an exported table and page: the backup holds several files of the
    //: name the record (an event, a reminder) gives its attachment, nothing tells which is the record's,
    //: and the record lists each of them.
    return tr("one of several files of this name in the backup");
}

QString AttachmentMarks::marked(const QString &name, const QString &mark)
{
    //: An attachment's file name (%1) in a cell of an exported table, with what the backup tells of it (%2).
    return tr("%1 (%2)").arg(name, mark);
}
