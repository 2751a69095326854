#pragma once

#include "categoryerror.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The categories a scan could not read, or not in full, as the scan-result
// page tells them: the engine's reasons (its DBExecutorError codes, with the
// table they name) in the user's language, and the page's categories each
// failed engine category concerns.
class ScanFailures
{
    Q_DECLARE_TR_FUNCTIONS(ScanFailures)

public:
    // Why a category could not be read, in a few words; table, when the
    // error names one, is the table a database lacks or lacks columns of,
    // lacking names every table and column ("T.C") it lacks, and
    // unreadablePages counts the pages of a damaged Manifest.db that could
    // not be read (0: not known).
    static QString reason(int error, const QString &table = QString(), const QStringList &lacking = QStringList(),
                          quint64 unreadablePages = 0);
    // The errors that concern the whole backup folder: nothing of it was read.
    static bool isBackupError(int error);
    // Of the chosen categories (DataCategory ids), those the engine could
    // not read, each with the first error it gave; a category's attachments
    // fail with it.
    static QMap<int, DeviceData::CategoryError> ofCategories(const QMap<int, DeviceData::CategoryError> &engineErrors,
                                                             const QList<int> &ids);

    // The line a category's view shows for it.
    static QString categoryLine(const DeviceData::CategoryError &error);
    // The end-of-scan box's text with a line naming the failed categories
    // after its first paragraph, and the backup's Manifest.db where its
    // damage is among the reasons; the text as it was without any.
    static QString withFailedNames(const QString &boxText, const QStringList &names,
                                   const QMap<int, DeviceData::CategoryError> &failures = {});
    // The box that ends a scan of a backup that could not be read at all.
    static QString backupMessage(int error);
};
