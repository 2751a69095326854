#include "recoversuccessdialog.h"

#include "analyticstracker.h"

#include <QDir>

#include <algorithm>

RecoverSuccessDialog::RecoverSuccessDialog(QWidget *parent)
    : RecoverNoticeDialog(QSize(120, 36), QMargins(5, 0, 0, 20), parent)
{
}

void RecoverSuccessDialog::setResult(int total, int processed, int succeeded, bool connectionHint)
{
    setResult(total, processed, succeeded, connectionHint, {}, QString());
}

QStringList RecoverSuccessDialog::reasonLines(const QVector<RecoverFailure> &failures)
{
    int missing = 0;
    int notLookedUp = 0;
    int diskFull = 0;
    int folderGone = 0;
    int stopped = 0;
    int several = 0;
    int other = 0;
    for (const RecoverFailure &failure : failures) {
        switch (failure.error) {
        case RecoverError::OneOfSeveral: ++several; break;
        case RecoverError::SourceMissing:
        case RecoverError::EmptySource: ++missing; break;
        case RecoverError::NotLookedUp: ++notLookedUp; break;
        case RecoverError::NotEnoughSpace: ++diskFull; break;
        case RecoverError::DiskNotFound: ++folderGone; break;
        case RecoverError::RunStopped: ++stopped; break;
        default: ++other; break;
        }
    }
    QStringList lines;
    if (missing > 0)
        lines << tr("%n files are not in the backup.", nullptr, missing);
    if (notLookedUp > 0)
        //: Manifest.db is the backup's list of its files.
        lines << tr("%n files could not be looked up: the backup's Manifest.db is damaged.", nullptr, notLookedUp);
    if (diskFull > 0)
        lines << tr("%n files could not be written: the disk is full.", nullptr, diskFull);
    if (folderGone > 0)
        lines << tr("%n files could not be written: the export folder is gone.", nullptr, folderGone);
    if (stopped > 0)
        //: Files of a Recover that were not written because the Recover stopped before them.
        lines << tr("%n files were not written: the Recover stopped.", nullptr, stopped);
    if (other > 0)
        lines << tr("%n files could not be copied.", nullptr, other);
    if (several > 0)
        //: Files a Recover wrote that are each one of several files of the name an event's or a
        //: reminder's attachment has in the backup: nothing tells which is the record's, so each was
        //: written and the record names each with a mark.
        lines << tr("%n files are one of several of their name in the backup: each was written, and marked "
                    "where its record names it.", nullptr, several);
    return lines;
}

QString RecoverSuccessDialog::stopLine(int stoppedBy)
{
    switch (stoppedBy) {
    case RecoverError::NotEnoughSpace:
        //: Said when a Recover ended before writing everything because the disk filled up.
        return tr("The Recover stopped: the disk is full.");
    case RecoverError::DiskNotFound:
        //: Said when a Recover ended before writing everything because its folder could not be written any more.
        return tr("The Recover stopped: the export folder is gone.");
    default:
        return QString();
    }
}

void RecoverSuccessDialog::setResult(int total, int, int succeeded, bool connectionHint,
                                     const QVector<RecoverFailure> &failures, const QString &logFile, int stoppedBy)
{
    // More written than counted must not read as a negative failure.
    const int failed = std::max(0, total - succeeded);
    const QStringList reasons = reasonLines(failures);
    // A file the run tells of though it was written is no failure.
    const bool noneFailed = std::none_of(failures.cbegin(), failures.cend(), [](const RecoverFailure &failure) {
        return RecoverError::isFailure(failure.error);
    });
    QString label;
    QString text;
    if (succeeded == total && noneFailed && stoppedBy == 0) {
        text = tr("%n data restored successfully!", nullptr, total);
        label = QStringLiteral("AllDataSucceed");
    } else if (succeeded == 0 && total > 0) {
        // Trying again cannot bring back what the backup lacks.
        text = reasons.isEmpty() ? tr("Recover failed! Please try again.")
                                 : tr("None of the %n data could be restored.", nullptr, total);
        label = QStringLiteral("AllFailed");
    } else {
        text = connectionHint ? tr("%1 data restored successful, but %2 data restored failed.\nplease keep your "
                                   "device connection stable and try again later.")
                                    .arg(succeeded)
                                    .arg(failed)
                              : tr("%1 data restored successful, but %2 data restored failed.")
                                    .arg(succeeded)
                                    .arg(failed);
        label = QStringLiteral("SomeFailed");
    }
    QStringList lines {text};
    const QString stop = stopLine(stoppedBy);
    if (!stop.isEmpty())
        lines << stop;
    lines += reasons;
    if (!logFile.isEmpty())
        lines << tr("The list of these files is in \"%1\".").arg(QDir::toNativeSeparators(logFile));
    setText(lines.join(QLatin1Char('\n')));
    // Room for the reasons, and for a long path that wraps.
    if (lines.size() > 1)
        setFixedSize(580, 220 + 26 * (lines.size() - 1 + (logFile.isEmpty() ? 0 : 1)));
    // Written all, but with files to look at: the warning's picture.
    const bool everyItemWritten = failed == 0 && failures.isEmpty() && stop.isEmpty();
    setPicture(everyItemWritten ? QStringLiteral(":/Images/icon_success.png")
                                : QStringLiteral(":/Images/icon_warning.png"));
    trackEvent(QStringLiteral("RecoverRate"), QStringLiteral("RecoverSuccess"), label);
}
