#include "settingsentry.h"

#include "fileutils.h"
#include "folderdeleter.h"
#include "personfolders.h"
#include "programfolders.h"
#include "spdlogcore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    const QString kBackupFolderName = QStringLiteral("Quenrow(iOS)_Backup");

    QString backupFolderIn(const QString &root)
    {
        return QDir::cleanPath(root + '/' + kBackupFolderName);
    }

    // The backup folder a path lies in, if any.
    QString enclosingBackupFolder(const QString &path)
    {
        const QStringList parts = QDir::cleanPath(QDir(path).absolutePath()).split('/');
        const int at = parts.indexOf(kBackupFolderName, 1);
        return at > 0 ? parts.mid(0, at + 1).join('/') : QString();
    }

    // The backup folder a path lies in, else the one at the root of its volume.
    QString backupFolderOf(const QString &path)
    {
        const QString enclosing = enclosingBackupFolder(path);
        if (!enclosing.isEmpty())
            return enclosing;
        const QString volume = volumeRootOf(path);
        return volume.isEmpty() ? QString() : backupFolderIn(volume);
    }

    // Whether the folder is, or could be made, a folder of ours we can write
    // in: asked without making anything. Another user's, even one open to
    // all, is not ours to keep the person's data in.
    bool couldHoldFolder(const QString &folder)
    {
        if (QFileInfo(folder).exists() || QFileInfo(folder).isSymLink())
            return isOwnFolder(QFileInfo(folder)) && QFileInfo(folder).isWritable();
        const QFileInfo nearest(existingAncestor(folder));
        return nearest.isDir() && nearest.isWritable();
    }

    // The settings hold the Apple ID, the export folder and the folders the
    // start's clean-up acts on: their file is the person's alone (0600, its
    // folder 0700), whatever the umask, as the logs and the cache. Qt keeps
    // the mode of a settings file it writes anew, so the file is made so
    // before each write; an earlier version's, open to others, is closed.
    // Never through a link, and only a file of this user's.
    void keepSettingsPrivate()
    {
        const QString file = QSettings().fileName();
        makePrivateFolder(QFileInfo(file).absolutePath());
        const int fd = ::open(QFile::encodeName(file).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0)
            return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            ::fchmod(fd, 0600);
        ::close(fd);
    }

    QString personFolder(const std::string &path)
    {
        return QFile::decodeName(QByteArray::fromStdString(path));
    }

    void removeNow(const QString &path)
    {
        QString error;
        if (!FolderDeleter::remove(path, &error))
            SpdLogA(__FILE__, __LINE__, SPDLOG_LEVEL_ERROR, "%s", error.toUtf8().constData());
    }
}

SettingsEntry::SettingsEntry(QObject *parent)
    : QObject(parent)
{
    const QStringList names {"english", "italian", "russian", "german", "french", "spanish",
                             "portuguese", "japanese", "chinesesimplified", "chinesetraditional"};
    for (int i = 0; i < names.size(); ++i)
        m_languages.insert(DefaultLanguageId + i, names.at(i));
}

SettingsEntry *SettingsEntry::instance()
{
    static SettingsEntry entry;
    return &entry;
}

void SettingsEntry::setValue(const QString &key, const QVariant &value, Scope scope)
{
    switch (scope) {
    case Scope::Memory: {
        QMutexLocker lock(&m_mutex);
        m_options.insert(key, value);
        break;
    }
    case Scope::User:
        keepSettingsPrivate();
        QSettings().setValue(key, value);
        break;
    case Scope::LanguageId: {
        keepSettingsPrivate();
        QSettings settings;
        settings.setValue(key, languageName(value.toInt()));
        settings.sync();
        break;
    }
    default:
        break;
    }
}

QVariant SettingsEntry::value(const QString &key, Scope scope, const QVariant &defaultValue) const
{
    switch (scope) {
    case Scope::Memory: {
        QMutexLocker lock(&m_mutex);
        return m_options.value(key, defaultValue);
    }
    case Scope::User:
        return QSettings().value(key, defaultValue);
    case Scope::LanguageId:
        return languageId(QSettings().value(key).toString());
    case Scope::LanguageName:
        return QSettings().value(key).toString();
    default:
        return defaultValue;
    }
}

bool SettingsEntry::contains(const QString &key, Scope scope) const
{
    if (scope == Scope::Memory) {
        QMutexLocker lock(&m_mutex);
        return m_options.contains(key);
    }
    return scope == Scope::User && QSettings().contains(key);
}

QString SettingsEntry::languageName(int id) const
{
    return m_languages.value(id, m_languages.value(DefaultLanguageId));
}

int SettingsEntry::languageId(const QString &name) const
{
    return m_languages.key(name, DefaultLanguageId);
}

QLocale SettingsEntry::languageLocale() const
{
    static const QMap<QString, QLocale> locales{
        {QStringLiteral("english"), QLocale(QLocale::English)},
        {QStringLiteral("italian"), QLocale(QLocale::Italian)},
        {QStringLiteral("russian"), QLocale(QLocale::Russian)},
        {QStringLiteral("german"), QLocale(QLocale::German)},
        {QStringLiteral("french"), QLocale(QLocale::French)},
        {QStringLiteral("spanish"), QLocale(QLocale::Spanish)},
        {QStringLiteral("portuguese"), QLocale(QLocale::Portuguese)},
        {QStringLiteral("japanese"), QLocale(QLocale::Japanese)},
        {QStringLiteral("chinesesimplified"), QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)},
        {QStringLiteral("chinesetraditional"), QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)},
    };
    return locales.value(value(SettingsKey::Language, LanguageNameScope).toString(), QLocale(QLocale::English));
}

QString SettingsEntry::endpoint(const char *envName, const QString &key, const QString &fallback) const
{
    const QString fromEnv = qEnvironmentVariable(envName);
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString fromSettings = value(key, Scope::User).toString();
    return fromSettings.isEmpty() ? fallback : fromSettings;
}

QString SettingsEntry::rubbishProgram() const
{
    const QString shipped = ProgramFolders::helpers() + '/' + linuxModuleName("rubbish.exe");
    return endpoint("QUENROW_RUBBISH", SettingsKey::RubbishProgram, shipped);
}

void SettingsEntry::addCleanupPath(const QString &path)
{
    if (path.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_cleanupPaths << QDir(path).absolutePath();
}

QStringList SettingsEntry::cleanupPaths() const
{
    QMutexLocker lock(&m_mutex);
    return m_cleanupPaths;
}

QStringList SettingsEntry::backupFolderCandidates() const
{
    QStringList kept;
    for (const QString &path : cleanupPaths()) {
        const QString folder = backupFolderOf(path);
        if (!folder.isEmpty() && !kept.contains(folder) && isOwnFolder(QFileInfo(folder)))
            kept << folder;
    }
    return kept;
}

void SettingsEntry::cleanBackupFolders(bool allDrives, bool viaCleaner)
{
    if (!allDrives) {
        QString last;
        {
            QMutexLocker lock(&m_mutex);
            if (m_cleanupPaths.isEmpty())
                return;
            last = m_cleanupPaths.takeLast();
        }
        viaCleaner ? runRubbishCleaner(rubbishProgram(), last) : removeNow(last);
        return;
    }
    const QStringList kept = backupFolderCandidates();
    if (viaCleaner && !kept.isEmpty()) {
        runRubbishCleaner(rubbishProgram(), kept);
        return;
    }
    for (const QString &folder : kept)
        removeNow(folder);
}

QString SettingsEntry::logPath() const
{
    // Where the logging library writes, so that "app.txt" is found here.
    const QString folder = QString::fromUtf8(SpdLogFolder());
    // Made by the logging library, for the person alone; made so again
    // where it went since.
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        makePrivateFolder(folder);
    return folder;
}

QString SettingsEntry::backupRootPath() const
{
    QString root = endpoint("QUENROW_DATA_ROOT", SettingsKey::DataRoot, QString());
    // Looking through the mounted volumes takes a while: only where no root is set.
    if (root.isEmpty())
        root = driveWithMostFreeSpace();
    if (!root.isEmpty()) {
        const QString folder = backupFolderIn(root);
        if (couldHoldFolder(folder) && volumeKeepsModes(folder))
            return folder;
    }
    // A volume root is seldom writable for a user, and one that keeps no
    // modes cannot keep the backups for the person alone: a per-user folder
    // holds them then. It lies in a folder of the same name, so the full
    // clean-up finds it as well.
    return fallbackBackupRootPath();
}

QString SettingsEntry::fallbackBackupRootPath() const
{
    return backupFolderIn(dataPath());
}

QString SettingsEntry::makeBackupRoot() const
{
    const QString chosen = backupRootPath();
    const bool existed = QFileInfo::exists(chosen);
    rememberBackupFolder(chosen);
    if (makePrivateFolder(chosen))
        return chosen;
    const QString fallback = fallbackBackupRootPath();
    if (fallback != chosen) {
        if (!existed)
            QDir().rmdir(chosen);
        SpdLogA(__FILE__, __LINE__, SPDLOG_LEVEL_INFO, "%s cannot be kept private; the person's data folder holds it",
                chosen.toUtf8().constData());
        if (makePrivateFolder(fallback))
            return fallback;
    }
    // Nowhere better to go: the person's own folder all the same.
    SpdLogA(__FILE__, __LINE__, SPDLOG_LEVEL_ERROR, "%s cannot be kept private", fallback.toUtf8().constData());
    return fallback;
}

void SettingsEntry::rememberBackupFolder(const QString &path) const
{
    const QString folder = enclosingBackupFolder(path);
    if (folder.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    keepSettingsPrivate();
    QSettings settings;
    QStringList folders = settings.value(SettingsKey::BackupFolders).toStringList();
    if (folders.contains(folder))
        return;
    folders << folder;
    settings.setValue(SettingsKey::BackupFolders, folders);
}

QStringList SettingsEntry::knownBackupFolders() const
{
    QStringList folders = value(SettingsKey::BackupFolders, Scope::User).toStringList();
    for (const QString &volume : localVolumeRoots())
        folders << backupFolderIn(volume);
    folders << backupRootPath() << fallbackBackupRootPath();
    QStringList known;
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !known.contains(clean))
            known << clean;
    }
    return known;
}

QString SettingsEntry::dataPath() const
{
    return personFolder(PersonFolders::data());
}

QString SettingsEntry::cacheMediaPath() const
{
    // The person's cache, never the program's folder: an installed program's
    // folder is the system's, and the quit hands this folder to the clean-up.
    return personFolder(PersonFolders::cache()) + "/cache_media";
}

QString SettingsEntry::desktopPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString SettingsEntry::resourcesPath() const
{
    const QString folder = dataPath() + "/resources";
    QDir().mkpath(folder);
    return folder;
}
