#pragma once

#include "recovernatmanager.h"
#include "recovernoticedialog.h"

#include <QVector>

// Tells how an export went: everything written, nothing written, or how
// many records were written and how many failed, and why files were not
// written.
class RecoverSuccessDialog : public RecoverNoticeDialog
{
    Q_OBJECT

public:
    explicit RecoverSuccessDialog(QWidget *parent = nullptr);

    // processed is not shown. connectionHint adds the advice to keep the
    // device connected to a partial result.
    void setResult(int total, int processed, int succeeded, bool connectionHint);
    // The same, with the files that were not written and the log that lists
    // them: a line for each reason, and where the list is. stoppedBy is why
    // the run stopped (RecoverError: 3 the disk is full, 4 the export folder
    // is gone), 0 when it ran to its end.
    void setResult(int total, int processed, int succeeded, bool connectionHint,
                   const QVector<RecoverFailure> &failures, const QString &logFile, int stoppedBy = 0);

private:
    static QStringList reasonLines(const QVector<RecoverFailure> &failures);
    static QString stopLine(int stoppedBy);
};
