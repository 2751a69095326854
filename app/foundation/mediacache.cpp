#include "mediacache.h"

#include "fileutils.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace
{
    const QString kSetAsidePrefix = QStringLiteral("cache_media.left-");

    // The person's cache folder, which holds the media cache.
    QString cacheFolder()
    {
        return QFileInfo(SettingsEntry::instance()->cacheMediaPath()).path();
    }
}

QString MediaCache::setAside()
{
    const QString cachePath = SettingsEntry::instance()->cacheMediaPath();
    if (!isOwnFolder(QFileInfo(cachePath)))
        return QString();
    const QByteArray cache = QFile::encodeName(cachePath);
    const QString prefix = cacheFolder() + '/' + kSetAsidePrefix;
    // A rename alone, to a name of its own: it needs no new folder, so a
    // full disk (where a Recover stopped) does not keep the cache.
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        const QByteArray aside = QFile::encodeName(prefix + suffix);
        if (::renameat2(AT_FDCWD, cache.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) == 0)
            return QFile::decodeName(aside);
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            break;
        // A file system without the no-replace rename: into a fresh empty
        // folder of a name of its own, which the rename replaces.
        QByteArray folder = QFile::encodeName(prefix) + "XXXXXX";
        if (!::mkdtemp(folder.data()))
            break;
        if (std::rename(cache.constData(), folder.constData()) == 0)
            return QFile::decodeName(folder);
        const int error = errno;
        ::rmdir(folder.constData());
        errno = error;
        break;
    }
    vlogError(QStringLiteral("the media cache cannot be set aside: %1").arg(qt_error_string(errno)));
    return QString();
}

QStringList MediaCache::setAsideFolders()
{
    return ownFolders(cacheFolder(), kSetAsidePrefix);
}

void MediaCache::handOver()
{
    const QString aside = setAside();
    if (!aside.isEmpty())
        runRubbishCleaner(SettingsEntry::instance()->rubbishProgram(), aside);
}
