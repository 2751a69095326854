#include "scanfailures.h"

#include "categorytable.h"

#include <idbexecutor.h>
#include <lackedparts.h>

#include <algorithm>
#include <limits>

namespace {

// A count for %n: the pages of a file, told as they are up to a size no file has.
int pagesCount(quint64 pages)
{
    return int(std::min<quint64>(pages, quint64(std::numeric_limits<int>::max())));
}

} // namespace

QString ScanFailures::reason(int error, const QString &table, const QStringList &lacking, quint64 unreadablePages)
{
    std::vector<std::string> names;
    for (const QString &name : lacking)
        names.push_back(name.toStdString());
    switch (LackedPartsOf(error, table.toStdString(), names)) {
    case LackedParts::TablesAndColumns:
        //: Completes "This category could not be read (in full): %1"; %1 lists database tables and columns (as TABLE.COLUMN).
        return tr("a database it needs lacks tables and columns it reads: %1").arg(lacking.join(QStringLiteral(", ")));
    case LackedParts::Tables:
        //: Completes "This category could not be read (in full): %1"; %1 lists database tables.
        return tr("a database it needs lacks tables it reads: %1").arg(lacking.join(QStringLiteral(", ")));
    case LackedParts::Columns:
        //: Completes "This category could not be read (in full): %1"; %1 lists database columns (as TABLE.COLUMN).
        return tr("a database it needs lacks columns it reads: %1").arg(lacking.join(QStringLiteral(", ")));
    case LackedParts::Unnamed:
        break;
    }
    switch (error) {
    case DBERROR_LOCKED:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("a database it needs stayed locked by another program");
    case DBERROR_UNREADABLE:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("a database it needs cannot be opened or read");
    case DBERROR_NOT_A_DATABASE:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("a file it needs is not a database (scrambled, or an encrypted backup)");
    case DBERROR_MALFORMED:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("a database it needs is damaged (truncated or malformed)");
    case DBERROR_NO_TABLES:
        if (!table.isEmpty())
            //: Completes "This category could not be read (in full): %1"; %1 here is the name of a database table.
            return tr("a database it needs lacks its table %1").arg(table);
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("a database it needs lacks its tables");
    case DBERROR_NO_COLUMNS:
        if (!table.isEmpty())
            //: Completes "This category could not be read (in full): %1"; %1 here is the name of a database table.
            return tr("a database it needs lacks columns of its table %1").arg(table);
        //: Completes "This category could not be read (in full): %1".
        return tr("a database it needs lacks columns of its tables");
    case DBERROR_NO_BACKUP:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("the backup folder does not exist or cannot be read");
    case DBERROR_NO_MANIFEST:
        //: Completes "This category could not be read: %1" and "Nothing could be scanned: %1.".
        return tr("the backup's Manifest.db is missing or cannot be read");
    case DBERROR_MANIFEST_DAMAGED:
        if (unreadablePages > 0)
            //: Completes "This category could not be read (in full): %1". Manifest.db is the backup's list of its files; %n counts pages of that file.
            return tr("the backup's Manifest.db is damaged: %n pages of the file list could not be read", nullptr,
                      pagesCount(unreadablePages));
        //: Completes "This category could not be read (in full): %1". Manifest.db is the backup's list of its files.
        return tr("the backup's Manifest.db is damaged: files it lists could not be looked up");
    default:
        //: Why a category could not be read, when the reason has no words of its own; %1 is a number.
        return tr("error %1").arg(error);
    }
}

bool ScanFailures::isBackupError(int error)
{
    return error == DBERROR_NO_BACKUP || error == DBERROR_NO_MANIFEST;
}

QMap<int, DeviceData::CategoryError> ScanFailures::ofCategories(
    const QMap<int, DeviceData::CategoryError> &engineErrors, const QList<int> &ids)
{
    QMap<int, DeviceData::CategoryError> failed;
    for (int id : ids) {
        const auto error = engineErrors.constFind(CategoryTable::engineBit(id));
        if (error == engineErrors.cend())
            continue;
        failed.insert(id, error.value());
        if (const CategoryTable::Row *row = CategoryTable::find(id)) {
            if (row->attachmentId)
                failed.insert(row->attachmentId, error.value());
        }
    }
    return failed;
}

QString ScanFailures::categoryLine(const DeviceData::CategoryError &error)
{
    const QString why = reason(error.code, error.table, error.lacking, error.unreadablePages);
    if (error.inPart)
        //: Shown above a category's records when the scan read only part of it; %1 is the reason.
        return tr("This category could not be read in full: %1").arg(why);
    //: Shown in place of a category's records when the scan could not read it; %1 is the reason.
    return tr("This category could not be read: %1").arg(why);
}

QString ScanFailures::withFailedNames(const QString &boxText, const QStringList &names,
                                     const QMap<int, DeviceData::CategoryError> &failures)
{
    if (names.isEmpty())
        return boxText;
    //: Second line of the box at the end of a scan; %1 lists the categories, as the category list names them.
    QString sentence = tr("Some data could not be read: %1.").arg(names.join(QStringLiteral(", ")));
    bool manifestDamaged = false;
    quint64 unreadablePages = 0;
    for (const DeviceData::CategoryError &error : failures) {
        if (error.code != DBERROR_MANIFEST_DAMAGED)
            continue;
        manifestDamaged = true;
        unreadablePages = std::max(unreadablePages, error.unreadablePages);
    }
    if (manifestDamaged && unreadablePages > 0)
        //: Follows "Some data could not be read: ..." in the box at the end of a scan; Manifest.db is the backup's list of its files; %n counts pages of that file.
        sentence += QLatin1Char(' ') +
                    tr("The backup's Manifest.db is damaged: %n pages of the file list could not be read.", nullptr,
                       pagesCount(unreadablePages));
    else if (manifestDamaged)
        //: Follows "Some data could not be read: ..." in the box at the end of a scan; Manifest.db is the backup's list of its files.
        sentence += QLatin1Char(' ') + tr("The backup's Manifest.db is damaged: files it lists could not be looked up.");
    const QString line = QStringLiteral("<p><font style='color: #333333;'>%1</font></p>").arg(sentence.toHtmlEscaped());
    const QString end = QStringLiteral("</p>");
    const int first = boxText.indexOf(end);
    if (first < 0)
        return boxText + line;
    QString text = boxText;
    return text.insert(first + end.size(), line);
}

QString ScanFailures::backupMessage(int error)
{
    //: Box at the end of a scan that read nothing; %1 is the reason.
    return tr("Nothing could be scanned: %1.").arg(reason(error));
}
