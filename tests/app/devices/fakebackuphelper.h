#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// A stand-in for the backup program: a shell script that records its
// argument count and arguments in <script>.args, then runs body with $target
// (the folder) and $udid taken from the one argument.
inline QString writeFakeBackupHelper(const QString &path, const QString &body)
{
    const QString script = QString("#!/bin/bash\n"
                                   "printf '%s\\n' \"$#\" \"$@\" > '%1.args'\n"
                                   "IFS='|' read -r -a parts <<< \"$1\"\n"
                                   "target=\"${parts[1]}\"; udid=\"${parts[3]}\"\n"
                                   "%2\n")
                               .arg(path, body);
    QDir().mkpath(QFileInfo(path).path());
    // Whole or not at all, under a new file: a script still running from
    // this path keeps reading the one it was started from.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0 || !file.commit())
        return QString();
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    QFile::remove(path + ".args");
    return path;
}

// The stand-in for the backups a test starts next, at the one path its CTest
// entry names from the start (quenrow_test_backup_helper): a test must not
// add QUENROW_BACKUP_HELPER to the environment once its threads run. Empty
// when the entry names none.
inline QString useFakeBackupHelper(const QString &body)
{
    const QString path = qEnvironmentVariable("QUENROW_BACKUP_HELPER");
    return path.isEmpty() ? QString() : writeFakeBackupHelper(path, body);
}

// The count, then each argument the script was started with.
inline QStringList fakeBackupHelperArguments(const QString &path)
{
    QFile file(path + ".args");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    lines.removeLast();
    return lines;
}
