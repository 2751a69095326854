#pragma once

// A full disk for the export's files, and what a write leaves behind.

#include "exportleftovers.h"
#include "wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

// While it lives, the export's files of the given paths are written to
// /dev/full: every write fails as on a full disk.
class FullDiskAt
{
public:
    explicit FullDiskAt(const QStringList &paths)
    {
        const QSet<QString> full(paths.begin(), paths.end());
        WholeFile::setDeviceFor([full](const QString &path) {
            return full.contains(path) ? QStringLiteral("/dev/full") : QString();
        });
    }
    ~FullDiskAt() { WholeFile::setDeviceFor(nullptr); }
    Q_DISABLE_COPY(FullDiskAt)
};

// The export's hidden temporaries below folder, at any depth.
inline QStringList temporariesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().startsWith(ExportLeftovers::partPrefix()))
            found << it.filePath();
    }
    return found;
}
