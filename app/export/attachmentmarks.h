#pragma once

#include <QCoreApplication>
#include <QString>

// What the tables and pages of an export say beside a record's file that
// is not its own alone, in the words the window marks it with: one the
// backup does not hold, or one of several files of its name that nothing
// the phone recorded tells apart (each of which the record names).
class AttachmentMarks
{
    Q_DECLARE_TR_FUNCTIONS(AttachmentMarks)

public:
    // "not in the backup"; after a scan that met a damaged Manifest.db,
    // that it could not be looked up.
    static QString notInBackup();
    static QString oneOfSeveral();
    // A file's name with its mark, as a cell of a table lists it.
    static QString marked(const QString &name, const QString &mark);
};
