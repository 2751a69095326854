#include "mediacache.h"

#include "fileutils.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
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
    const QByteArray cache = QFile::encodeName(SettingsEntry::instance()->cacheMediaPath());
    struct stat info {};
    if (::lstat(cache.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return QString();
    // A fresh empty folder of a name of its own, which the rename replaces.
    QByteArray aside = QFile::encodeName(cacheFolder() + '/' + kSetAsidePrefix) + "XXXXXX";
    if (!::mkdtemp(aside.data())) {
        vlogError(QStringLiteral("the media cache cannot be set aside: %1").arg(qt_error_string(errno)));
        return QString();
    }
    if (std::rename(cache.constData(), aside.constData()) != 0) {
        vlogError(QStringLiteral("the media cache cannot be set aside: %1").arg(qt_error_string(errno)));
        ::rmdir(aside.constData());
        return QString();
    }
    return QFile::decodeName(aside);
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
