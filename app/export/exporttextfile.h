#pragma once

#include "recovererror.h"

#include <QFile>
#include <QScopedPointer>
#include <QString>
#include <QTextStream>

#include "wholefile.h"

// The text file behind the CSV and vCard writers: UTF-8 without byte-order
// mark, written whole or not at all (WholeFile: it takes its name, or the
// next free one, only once closed without a failed write), and the
// export's error codes for what goes wrong.
class ExportTextFile
{
public:
    ~ExportTextFile();

    // False, with the code (3 nearly full volume, else 4), when the file
    // cannot be created.
    bool open(const QString &path, RecoverError::ErrorType &error);
    // Flushes, closes and names the file; the code of a failed write, else
    // NoError. A file whose writing failed never takes its name.
    RecoverError::ErrorType close();
    bool isOpen() const { return !m_file.isNull(); }
    // The file's name once closed whole (a name taken moves on to "(1)").
    QString path() const { return m_path; }
    QTextStream &stream() { return m_stream; }
    // NoError while every write went through; else 3 when the file is
    // there (the disk filled up), 4 when it went away.
    RecoverError::ErrorType writeError() const;

    static RecoverError::ErrorType openFailureCode(const QString &path);

private:
    QScopedPointer<WholeFile> m_file;
    QTextStream m_stream;
    QString m_path;
};
