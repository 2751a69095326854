/*
 * File-system helpers used across the program. Volume lookups go through QStorageInfo, or through
 * a list of folders from the environment that takes the place of the mounts. Also here: a
 * no-replace rename with fallbacks, launching a detached deletion program, helpers that make file
 * names safe and pick unused ones, and recursive copy, size and removal that do not enter linked
 * folders. The rest are thin wrappers over PrivateFolder, QDesktopServices and the D-Bus file
 * manager interface. The functions do not depend on one another's state; existingAncestor lets
 * volume queries work on paths that do not exist yet.
 */
#include "fileutils.h"

#include "folderdeleter.h"
#include "personfolders.h"
#include "privatefolder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString linuxModuleName(const QString &name)
{
    // Compiled once, anchored at the end and case-insensitive: "Tool.EXE" becomes "Tool", and a
    // name without the suffix comes back unchanged.
    static const QRegularExpression suffix(QStringLiteral("\\.(exe|dll)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(name).remove(suffix);
}

QString existingAncestor(const QString &path)
{
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    // Climbs one parent at a time until something exists, and "/" ends the loop. Example:
    // /media/x/new/a, with only /media/x existing, gives /media/x.
    while (!QFileInfo::exists(current) && current != "/")
        current = QFileInfo(current).path();
    return current;
}

quint64 diskFreeBytes(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QStorageInfo volume(existingAncestor(path));
    // bytesFree can be negative when it cannot be read, so it is clamped to 0 before the unsigned
    // conversion.
    return volume.isValid() && volume.isReady() ? quint64(qMax<qint64>(volume.bytesFree(), 0)) : 0;
}

namespace
{
    QStringList volumeStandIns()
    {
        QStringList folders;
        // SkipEmptyParts keeps "a::b" or a trailing ":" from adding an empty folder, which
        // absolutePath would turn into the current folder.
        for (const QString &folder : qEnvironmentVariable("QUENROW_VOLUMES").split(':', Qt::SkipEmptyParts))
            folders << QDir::cleanPath(QDir(folder).absolutePath());
        return folders;
    }

    // Local disks and removable media are block devices; virtual and
    // read-only file systems are passed over.
    bool isLocalWritable(const QStorageInfo &volume)
    {
        // device() is the mount source. Only sources under /dev/ count, which drops tmpfs, proc
        // and network mounts.
        return volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.device().startsWith("/dev/");
    }
}

QStringList localVolumeRoots()
{
    QStringList roots;
    // Folders that stand for the volumes, for tests: nothing is looked for
    // at the root of a real volume then.
    if (!qEnvironmentVariableIsEmpty("QUENROW_VOLUMES")) {
        for (const QString &root : volumeStandIns()) {
            // Folders from the variable that are missing, not folders, or listed twice are
            // dropped; the order follows the variable.
            if (QFileInfo(root).isDir() && QStorageInfo(root).isValid() && !roots.contains(root))
                roots << root;
        }
        return roots;
    }
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The same root can appear for several mounts; contains keeps it once, at its first place.
        if (isLocalWritable(volume) && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    return roots;
}

QString driveWithMostFreeSpace()
{
    QMap<qint64, QString> byFreeBytes;
    // QMap sorts keys ascending, so last() has the most free bytes. insert with an equal key
    // replaces the earlier root, which is how a later volume with the same count wins.
    for (const QString &root : localVolumeRoots())
        byFreeBytes.insert(qMax<qint64>(QStorageInfo(root).bytesFree(), 0), root);
    return byFreeBytes.isEmpty() ? QString() : byFreeBytes.last();
}

QString volumeRootOf(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (!qEnvironmentVariableIsEmpty("QUENROW_VOLUMES")) {
        QString innermost;
        for (const QString &root : localVolumeRoots()) {
            // Root "/" holds every absolute path. Other roots need an exact match or a following
            // slash, so /mnt/a does not hold /mnt/ab. The longest root that holds the path is the
            // innermost one.
            const bool holds = absolute == root || absolute.startsWith(root == "/" ? root : root + '/');
            if (holds && root.size() > innermost.size())
                innermost = root;
        }
        return innermost;
    }
    // A path not yet created resolves to the volume of its nearest existing parent.
    const QStorageInfo volume(existingAncestor(absolute));
    return volume.isValid() ? volume.rootPath() : QString();
}

bool volumeKeepsModes(const QString &path)
{
    // PrivateFolder::onModelessStandIn is asked first; its yes answers false without looking at
    // the file system.
    if (path.isEmpty() || PrivateFolder::onModelessStandIn(QFile::encodeName(path).toStdString()))
        return false;
    // Windows' file systems; through FUSE ("fuseblk") they are NTFS or exFAT.
    static const QList<QByteArray> modeless {"vfat", "msdos", "fat", "exfat", "ntfs", "ntfs3", "fuseblk"};
    // The file system type is lowercased before the lookup, so "VFAT" matches as well.
    return !modeless.contains(QStorageInfo(existingAncestor(path)).fileSystemType().toLower());
}

int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // RENAME_NOREPLACE makes the rename fail with EEXIST when to exists, in one atomic step.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only errors meaning the call or flag is unsupported fall through to the fallbacks; EEXIST
    // and every other error return at once.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    // link also fails with EEXIST when to exists, so this fallback does not replace either.
    // Unlinking from afterwards leaves the file under the new name only.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    // File systems without hard links (EPERM, EMLINK and the unsupported codes) reach the last
    // fallback; other errors return.
    if (errno != EPERM && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK)
        return errno;
    struct stat info;
    // lstat also sees a dangling link at to, which counts as existing here.
    if (::lstat(to.constData(), &info) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

void runRubbishCleaner(const QString &program, const QString &path)
{
    runRubbishCleaner(program, QStringList {path});
}

void runRubbishCleaner(const QString &program, const QStringList &paths)
{
    startRubbishCleaner(program, paths);
}

qint64 startRubbishCleaner(const QString &program, const QStringList &paths)
{
    // Empty strings are dropped from the arguments. pid stays 0 and 0 is returned when nothing
    // starts.
    QStringList arguments = paths;
    arguments.removeAll(QString());
    qint64 pid = 0;
    if (arguments.isEmpty() || program.isEmpty() || !QProcess::startDetached(program, arguments, QString(), &pid))
        return 0;
    return pid;
}

namespace
{
    const QDir::Filters kVisibleEntries = QDir::AllEntries | QDir::NoDotAndDotDot;

    bool isInsideOrSame(const QString &path, const QString &folder)
    {
        // The test adds a trailing slash, so /a/bc is not inside /a/b. A folder already ending in
        // "/", such as "/", is used as it is.
        return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
    }
}

void sanitizeFileName(QString &name)
{
    static const QStringList unsafe {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"};
    for (const QString &character : unsafe)
        name.replace(character, QStringLiteral("_"));
    // A NUL would end the name where the file is opened: two names differing
    // after it would land on one file.
    for (QChar &c : name) {
        // Control characters below 0x20, NUL among them, and DEL become "_".
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    // Checked after the replacements, so a name made only of unsafe characters becomes underscores
    // rather than "_".
    if (name.isEmpty() || name == "." || name == "..")
        name = QStringLiteral("_");
}

void makeNamesUnique(QStringList &names)
{
    // taken starts with every name in the list, so a generated name is skipped even when it
    // appears later on. lastNumber lets a name resume its count. Example: a, a, a_1: the second a
    // tries a_1 (taken), then a_2, and a_1 keeps its name, giving a, a_2, a_1.
    QSet<QString> taken(names.cbegin(), names.cend());
    QHash<QString, int> lastNumber;
    QSet<QString> seen;
    for (QString &name : names) {
        if (!seen.contains(name)) {
            seen.insert(name);
            continue;
        }
        int &number = lastNumber[name];
        QString candidate;
        do
            candidate = QStringLiteral("%1_%2").arg(name).arg(++number);
        while (taken.contains(candidate));
        taken.insert(candidate);
        name = candidate;
    }
}

void makeNamesUniqueBySet(QStringList &names)
{
    makeNamesUnique(names);
}

bool copyDirectory(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir())
        return false;
    // Canonical paths resolve links. The target is resolved through its nearest existing ancestor
    // because it may not exist yet: for a target of source/new that ancestor is source itself,
    // which is refused.
    const QString sourceReal = sourceInfo.canonicalFilePath();
    const QString targetReal = QFileInfo(existingAncestor(target)).canonicalFilePath();
    // A target inside the source would be copied into itself without end.
    if (isInsideOrSame(targetReal, sourceReal))
        return false;
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink())
        return false; // writing through it would land outside the target
    // mkdir makes one level only; a target whose parent is missing fails here.
    if (!targetInfo.exists() && !QDir().mkdir(targetInfo.absoluteFilePath()))
        return false;
    // Checked again after mkdir: an existing target that is not a folder ends the copy here.
    if (!QFileInfo(target).isDir())
        return false;

    // Without QDir::Hidden in the filter, hidden entries are not copied.
    const QFileInfoList entries = QDir(source).entryInfoList(kVisibleEntries, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString to = target + '/' + entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink())
                continue; // a linked folder may lead back up the tree
            if (!copyDirectory(entry.filePath(), to, overwrite))
                return false;
            continue;
        }
        const QFileInfo existing(to);
        // isSymLink is asked as well, because a dangling link does not exist by QFileInfo's
        // account yet still takes the name.
        if (existing.exists() || existing.isSymLink()) {
            // A folder standing where a file would go ends the copy even with overwrite true.
            if (!overwrite || existing.isDir() || !QFile::remove(to))
                return false;
        }
        if (!QFile::copy(entry.filePath(), to))
            return false;
    }
    return true;
}

qint64 directorySize(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    qint64 total = 0;
    // The iterator does not follow links into folders; linked files are
    // skipped too, they are not below the folder.
    QDirIterator entries(folder, kVisibleEntries, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        // Only regular files reached without a link are counted.
        if (!info.isSymLink() && info.isFile())
            total += info.size();
    }
    return total;
}

QStringList directoryEntries(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(kVisibleEntries, QDir::Name | QDir::IgnoreCase);
}

bool isOwnFolder(const QFileInfo &info)
{
    // The owner is compared with the effective user id.
    return info.isDir() && !info.isSymLink() && info.ownerId() == uint(::geteuid());
}

QStringList ownFolders(const QString &folder, const QString &prefix)
{
    QStringList found;
    // Hidden is in the filter, so prefixes starting with a dot match too.
    const QFileInfoList entries =
        QDir(folder).entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (isOwnFolder(entry))
            found << QDir::cleanPath(entry.absoluteFilePath());
    }
    return found;
}

QString absolutePath(const QString &path)
{
    return QDir(path).absolutePath();
}

QString fromNativePath(const QString &path)
{
    return QDir::fromNativeSeparators(path);
}

bool isSamePath(const QString &a, const QString &b)
{
    // absolutePath removes "." and ".." but does not resolve links, so two paths to one folder
    // through a link compare unequal.
    return QDir(a).absolutePath() == QDir(b).absolutePath();
}

QString readFileText(const QString &path, bool asBase64)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Base64 output is ASCII only, so decoding it as Latin-1 is exact.
    return asBase64 ? QString::fromLatin1(bytes.toBase64()) : QString::fromUtf8(bytes);
}

bool writeTextFile(const QString &path, const QString &text)
{
    // Empty text returns false before the file is opened, so an existing file is not truncated.
    if (text.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    // The flush must succeed as well; the file is closed by QFile's destructor.
    return file.flush() && written;
}

bool openUrl(const QString &target, bool isLocalFile)
{
    const QUrl url = isLocalFile ? QUrl::fromLocalFile(target) : QUrl(target, QUrl::TolerantMode);
    return QDesktopServices::openUrl(url);
}

void showInExplorer(const QString &path)
{
    const QFileInfo file(path);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        // ShowItems takes a list of encoded file URIs and a startup id, passed here as an empty
        // string.
        call << QStringList {QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)}
             << QString();
        // A file manager answers at once; a hung one must not hold the window.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        // An error reply or a timeout falls back to opening the folder that holds the file.
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

void uniqueFilePath(QString &path)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    // Only a dot inside the file name starts a suffix, and not a leading one.
    const bool hasSuffix = dot > slash + 1;
    const QString base = hasSuffix ? path.left(dot) : path;
    const QString suffix = hasSuffix ? path.mid(dot) : QString();
    QString candidate = path;
    // An existing name or a dangling link counts as taken; numbers climb from 1 until a name is
    // free.
    for (int number = 1; QFile::exists(candidate) || QFileInfo(candidate).isSymLink(); ++number)
        candidate = QStringLiteral("%1(%2)%3").arg(base).arg(number).arg(suffix);
    path = candidate;
}

QString uniqueFileNameInFolder(const QString &fileName, const QString &folder)
{
    const QFileInfo name(fileName);
    const QString suffix = name.suffix();
    // completeBaseName keeps everything before the last dot: "x.tar.gz" gives base "x.tar" and
    // ending ".gz", so the second candidate is folder/x.tar(1).gz.
    const QString base = suffix.isEmpty() ? fileName : name.completeBaseName();
    const QString ending = suffix.isEmpty() ? QString() : '.' + suffix;
    QString candidate = folder + '/' + base + ending;
    for (int number = 1; QFile::exists(candidate) || QFileInfo(candidate).isSymLink(); ++number)
        candidate = QStringLiteral("%1/%2(%3)%4").arg(folder, base).arg(number).arg(ending);
    return candidate;
}

bool isFolderWritable(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // QTemporaryFile removes the probe again when it goes out of scope.
    QTemporaryFile probe(folder + "/.quenrow-write-probe-XXXXXX");
    return probe.open();
}

bool ensurePath(const QString &folder)
{
    // mkpath also makes missing parents.
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

bool makePrivateFolder(const QString &folder)
{
    const std::string path = QFile::encodeName(folder).toStdString();
    // Both must hold: the folder was made, and it then checks as private, which a volume that
    // keeps no modes does not pass.
    return PrivateFolder::make(path) && PrivateFolder::isPrivate(path);
}

bool openPrivateFile(QFile &file)
{
    const int fd = PrivateFolder::openFile(QFile::encodeName(file.fileName()).toStdString());
    if (fd < 0)
        return false;
    // With AutoCloseHandle, QFile closes the descriptor once it is open; when open fails, it is
    // closed here instead.
    if (file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

bool copyPrivateFile(const QString &source, const QString &target)
{
    return PrivateFolder::copyFile(QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString());
}

namespace
{
    bool clearEntries(const QString &folder)
    {
        bool cleared = true;
        const QFileInfoList entries = QDir(folder).entryInfoList(kVisibleEntries);
        for (const QFileInfo &entry : entries) {
            // A link goes, never what it points to.
            const bool ok = entry.isDir() && !entry.isSymLink()
                ? clearEntries(entry.filePath()) && QDir().rmdir(entry.filePath())
                : QFile::remove(entry.filePath());
            // The loop goes on after a failure, so as much as possible is removed.
            cleared = cleared && ok;
        }
        return cleared;
    }
}

bool clearAndRemoveFolder(const QString &folder)
{
    // A non-empty refusal text means FolderDeleter refuses this folder.
    if (!FolderDeleter::refusal(folder).isEmpty())
        return false;
    const QFileInfo info(folder);
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (!info.isDir())
        return false;
    // The result of clearing is not used: rmdir fails whenever anything is left, including hidden
    // entries that clearEntries passes over, and that failure becomes the result.
    clearEntries(info.absoluteFilePath());
    return QDir().rmdir(info.absoluteFilePath());
}

bool moveFolderContents(const QString &source, const QString &target)
{
    bool moved = true;
    for (const QString &name : directoryEntries(source)) {
        const QString from = source + '/' + name;
        const QString to = target + '/' + name;
        const QFileInfo existing(to);
        // A file or link of the same name goes first, since QFile::rename does not overwrite;
        // where nothing is there, the target's missing folders are made.
        if (existing.isSymLink() || existing.isFile())
            QFile::remove(to);
        else if (!existing.exists())
            QDir().mkpath(existing.absolutePath());
        // rename comes before && so every entry is still tried after one has failed.
        moved = QFile::rename(from, to) && moved;
    }
    return moved;
}

QString fileSuffixOrMime(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty())
        return suffix;
    // MatchContent decides by the file's bytes rather than its name.
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).preferredSuffix();
}

QString splitFilesPath(const QString &path, QString &fileName)
{
    const QString marker = QStringLiteral("files/");
    // Splits at the first "files/". Example: "a/files/b/c.jpg" gives "b" and fileName "c.jpg";
    // "files/c.jpg" gives an empty folder and "c.jpg".
    const int at = path.indexOf(marker);
    const QString rest = at < 0 ? path : path.mid(at + marker.size());
    const int slash = rest.lastIndexOf('/');
    fileName = rest.mid(slash + 1);
    return slash < 0 ? QString() : rest.left(slash);
}

QString googleDriveDataFolder()
{
    return QFile::decodeName(QByteArray::fromStdString(PersonFolders::data())) + "/Google_Drive_Android_Data";
}

int androidChatBackupKind(const QString &fileName)
{
    if (!fileName.startsWith(QLatin1String("msgstore.db.crypt")))
        return -1;
    return fileName.endsWith(QLatin1String("15")) ? 1 : 0;
}

int androidChatBackupKindOfFolder(const QString &folder)
{
    if (folder.isEmpty())
        return -1;
    int kind = -1;
    // The highest kind wins. -1 comes back when Databases is missing or holds no matching name.
    for (const QString &name : directoryEntries(folder + "/Databases"))
        kind = qMax(kind, androidChatBackupKind(name));
    return kind;
}

QChar systemDriveLetter()
{
    // QDir::rootPath() is "/" on Unix, so this gives '/'.
    return QDir::rootPath().at(0);
}
