/*
 * Finds iTunes backup folders on this computer, describes each from its Manifest.plist, and hands
 * scans of a backup or a device to a ScanVardex worker whose start, stop and thread end it
 * re-emits. The constructor fills the known-folder list from the roots that exist. scanBackupsList
 * then reads those folders on the global thread pool, one record per readable backup.
 * m_foldersMutex guards the folder list, the pending listing futures and the current backup path,
 * which pool threads, the caller and the worker all reach. m_readMutex lets only one property-list
 * reader run at a time.
 */
#include "scanitunesbackupmanage.h"

#include "fileutils.h"
#include "settingsentry.h"
#include "systemawake.h"
#include "vlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent>

#include <decryptionpart.h>
#include <plist/plist.h>
#include <plistguard.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
    // Seconds from 1970 to 2001, where property-list dates count from.
    const qint64 kPlistEpoch = 978307200;
    // A Manifest.plist holds a few kilobytes to a few megabytes; a larger
    // file is not read into memory.
    const qint64 kMaxPlistBytes = 64 * 1024 * 1024;

    // Lets PlistPtr free a parsed root with plist_free on every return path.
    struct PlistDeleter
    {
        void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
    };
    using PlistPtr = std::unique_ptr<void, PlistDeleter>;

    // A binary property list, else an XML one (behind a byte-order mark,
    // which the XML parser refuses).
    PlistPtr loadPlist(const QString &path)
    {
        QFile file(path);
        // An unopenable file, or one over kMaxPlistBytes, is treated the same as an unparsable
        // one.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPlistBytes)
            return nullptr;
        // The file's own size: a buffer of the whole cap for every backup listed costs 64 MiB each.
        const QByteArray data = file.read(file.size());
        // Fewer than 4 bytes, or anything PlistGuard::acceptable refuses, never reaches libplist.
        if (data.size() < 4 || !PlistGuard::acceptable(data.constData(), size_t(data.size())))
            return nullptr;
        plist_t root = nullptr;
        // Binary first. Only when that leaves root null is XML tried, skipping a 3-byte UTF-8
        // byte-order mark: a file starting EF BB BF then "<?xml" is parsed from offset 3.
        plist_from_bin(data.constData(), uint32_t(data.size()), &root);
        if (!root) {
            const int skip = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
            plist_from_xml(data.constData() + skip, uint32_t(data.size() - skip), &root);
        }
        // A root of any other type, such as an array, is freed and reported as unreadable, so
        // callers can always look keys up in the root.
        if (root && plist_get_node_type(root) != PLIST_DICT) {
            plist_free(root);
            root = nullptr;
        }
        return PlistPtr(root);
    }

    // Returns false for a missing key or a non-string node, leaving *out untouched. The text stops
    // at the first NUL: "ab\0c" with length 4 gives "ab".
    bool stringValue(plist_t dict, const char *key, QString *out)
    {
        plist_t node = plist_dict_get_item(dict, key);
        if (!node || plist_get_node_type(node) != PLIST_STRING)
            return false;
        // Not plist_get_string_val: libplist aborts on a NUL inside the text.
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        if (!text)
            return false;
        *out = QString::fromUtf8(text, int(strnlen(text, size_t(length))));
        return true;
    }

    // Null when Lockdown is absent or not a dictionary, so callers test just the pointer.
    plist_t lockdownOf(plist_t root)
    {
        plist_t node = plist_dict_get_item(root, "Lockdown");
        return node && plist_get_node_type(node) == PLIST_DICT ? node : nullptr;
    }

    // Manifest.plist's own word decides: a plain backup whose Manifest.db
    // is damaged is no encrypted one. Only where it says nothing does
    // Manifest.db's header tell, compared as bytes (a header that begins
    // with NUL is not text).
    bool isEncryptedBackup(plist_t root, const QString &folder)
    {
        plist_t flag = plist_dict_get_item(root, "IsEncrypted");
        if (flag && plist_get_node_type(flag) == PLIST_BOOLEAN) {
            uint8_t value = 0;
            plist_get_bool_val(flag, &value);
            return value != 0;
        }
        QFile manifest(folder + "/Manifest.db");
        if (!manifest.open(QIODevice::ReadOnly))
            return false;
        const QByteArray header = manifest.read(64);
        // A missing or empty Manifest.db counts as plain. Otherwise only the absence of the SQLite
        // header in the first 64 bytes means encrypted.
        return !header.isEmpty() && !header.startsWith("SQLite format 3");
    }

    // "1" or "0", used only in the log lines below.
    QString existsFlag(const QString &path)
    {
        return QFile::exists(path) ? "1" : "0";
    }
}

ScaniTunesBackupManage *ScaniTunesBackupManage::instance()
{
    // Never destroyed: scans may still report while the process ends.
    static ScaniTunesBackupManage *living = new ScaniTunesBackupManage;
    return living;
}

ScaniTunesBackupManage::ScaniTunesBackupManage(ScanVardex::Sink sink, ScanVardex::ExecutorFactory factory)
{
    // sigBackupsListInfo is emitted on a pool thread, so queued connections to it need this type
    // registered.
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString, QString>");
    m_scanner = new ScanVardex(std::move(sink), std::move(factory), this);
    // Direct connections re-emit the worker's signals on the worker's own thread.
    connect(m_scanner, &ScanVardex::sigScanBackupsDbStart, this, &ScaniTunesBackupManage::sigScanBackupsDbStart,
            Qt::DirectConnection);
    connect(m_scanner, &ScanVardex::sigScanBackupsDbStop, this, &ScaniTunesBackupManage::sigScanBackupsDbStop,
            Qt::DirectConnection);
    connect(m_scanner, &QThread::finished, this, &ScaniTunesBackupManage::sigScanWorkerEnded, Qt::DirectConnection);
    // A replaced request starts again without an end of its own: a state,
    // not a count.
    connect(m_scanner, &ScanVardex::sigScanBackupsDbStart, this,
            [] { SystemAwake::instance()->setRunning(SystemAwake::Scan, true); }, Qt::DirectConnection);
    connect(m_scanner, &ScanVardex::sigScanBackupsDbStop, this,
            [] { SystemAwake::instance()->setRunning(SystemAwake::Scan, false); }, Qt::DirectConnection);
    // Roots that do not exist are skipped. No lock is taken here, because no listing job can exist
    // before construction ends.
    for (const QString &root : backupRoots()) {
        const QDir dir(root);
        if (!dir.exists())
            continue;
        for (const QString &entry : directoryEntries(root))
            m_backupFolders.append(QFileInfo(dir.filePath(entry)).absoluteFilePath());
    }
}

ScaniTunesBackupManage::~ScaniTunesBackupManage()
{
    // The worker, a child, ends after this object is gone: what it tells
    // while it stops (its thread's end among it) must not reach this object.
    m_scanner->disconnect(this);
    // Listing jobs use this object.
    QMutexLocker locker(&m_foldersMutex);
    // The futures are copied under the lock and awaited without it: listBackups takes
    // m_foldersMutex in appendBackupPath, so waiting while holding it could deadlock.
    const QList<QFuture<void>> listings = m_listings;
    locker.unlock();
    for (QFuture<void> listing : listings)
        listing.waitForFinished();
}

// The environment variable replaces the default root rather than adding to it. Each Wine user
// folder, in name order, adds two roots: with the default prefix, a user "u" adds
// ~/.wine/drive_c/users/u/AppData/Roaming/Apple Computer/MobileSync/Backup and
// ~/.wine/drive_c/users/u/Apple/MobileSync/Backup. Roots are returned whether or not they exist.
QStringList ScaniTunesBackupManage::backupRoots()
{
    QStringList roots;
    const QString root = qEnvironmentVariable("QUENROW_ITUNES_BACKUP_ROOT");
    if (!root.isEmpty())
        roots.append(root);
    else
        roots.append(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/MobileSync/Backup");
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + "/.wine";
    const QDir users(prefix + "/drive_c/users");
    for (const QString &user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = users.filePath(user) + "/";
        roots.append(base + "AppData/Roaming/Apple Computer/MobileSync/Backup");
        roots.append(base + "Apple/MobileSync/Backup");
    }
    return roots;
}

void ScaniTunesBackupManage::appendBackupPath(const QString &folder)
{
    QMutexLocker locker(&m_foldersMutex);
    // No duplicate check: listing the same folder twice adds it twice.
    m_backupFolders.append(folder);
}

QStringList ScaniTunesBackupManage::backupFolders() const
{
    QMutexLocker locker(&m_foldersMutex);
    return m_backupFolders;
}

void ScaniTunesBackupManage::scanBackupsList(const QString &folder)
{
    // Emitted on the caller's thread before the job starts, so the start always precedes the job's
    // records.
    emit sigScanBackupsListStart();
    const QFuture<void> listing =
        QtConcurrent::run(QThreadPool::globalInstance(), [this, folder] { listBackups(folder); });
    QMutexLocker locker(&m_foldersMutex);
    // Finished futures are pruned on each call, so the list holds at most the jobs still running
    // plus the new one, and the destructor waits only for those.
    m_listings.erase(std::remove_if(m_listings.begin(), m_listings.end(),
                                    [](const QFuture<void> &done) { return done.isFinished(); }),
                     m_listings.end());
    m_listings.append(listing);
}

void ScaniTunesBackupManage::listBackups(const QString &folder)
{
    QStringList folders;
    // An empty folder lists a snapshot of the known folders, so folders added meanwhile are not
    // picked up by this pass.
    if (folder.isEmpty()) {
        folders = backupFolders();
    } else {
        appendBackupPath(folder);
        folders.append(folder);
    }
    for (const QString &each : folders) {
        const QMap<QString, QString> info = readBackupInfo(each);
        // An unreadable folder gives an empty record and is skipped. The stop signal is emitted
        // whatever was found.
        if (!info.isEmpty())
            emit sigBackupsListInfo(info);
    }
    emit sigScanBackupsListStop();
}

QMap<QString, QString> ScaniTunesBackupManage::readBackupInfo(const QString &folder)
{
    QMutexLocker locker(&m_readMutex);
    // A decryption that did not finish is no backup, whatever it holds.
    if (DecryptionPart::isUnfinished(folder.toStdString())) {
        vlogInfo(QStringLiteral("[scanBackupfunc] %1 is a decryption that did not finish").arg(folder));
        return {};
    }
    const QString plistPath = folder + "/Manifest.plist";
    const PlistPtr root = loadPlist(plistPath);
    if (!root) {
        vlogInfo(QString("InitPlist error [scanBackupfunc][%1][%2]\n").arg(plistPath, existsFlag(plistPath)));
        return {};
    }
    QMap<QString, QString> info;
    plist_t date = plist_dict_get_item(root.get(), "Date");
    if (date && plist_get_node_type(date) == PLIST_DATE) {
        int32_t seconds = 0;
        int32_t micros = 0;
        plist_get_date_val(date, &seconds, &micros);
        // Property-list dates count from 2001: seconds 0 becomes 2001-01-01 00:00:00 UTC, shown in
        // local time. Microseconds are dropped.
        info.insert("Date", QDateTime::fromSecsSinceEpoch(qint64(seconds) + kPlistEpoch, Qt::LocalTime)
                                .toString("yyyy-MM-dd hh:mm:ss"));
    }
    // IsEncrypted, LocalPath and Size are always present. Date and the three Lockdown keys only
    // appear when the plist has them with the right type.
    info.insert("IsEncrypted", isEncryptedBackup(root.get(), folder) ? "1" : "0");
    if (plist_t lockdown = lockdownOf(root.get())) {
        QString text;
        if (stringValue(lockdown, "ProductVersion", &text))
            info.insert("ProductVersion", text);
        if (stringValue(lockdown, "ProductType", &text))
            info.insert("ProductType", productTypeToModelName(text));
        if (stringValue(lockdown, "DeviceName", &text))
            info.insert("DeviceName", text);
    }
    info.insert("LocalPath", folder);
    info.insert("Size", QString::number(directorySize(folder)));
    return info;
}

QString ScaniTunesBackupManage::readProductTypefunc(const QString &folder)
{
    QMutexLocker locker(&m_readMutex);
    const QString plistPath = folder + "/Manifest.plist";
    const PlistPtr root = loadPlist(plistPath);
    QString productType;
    if (!root) {
        vlogInfo(QString("InitPlist error [readProductTypefunc][%1][%2]\n").arg(plistPath, existsFlag(plistPath)));
    } else {
        plist_t lockdown = lockdownOf(root.get());
        if (!lockdown || !stringValue(lockdown, "ProductType", &productType))
            vlogInfo(QString("read ProductType error [readProductTypefunc][%1][%2]\n")
                         .arg(plistPath, existsFlag(plistPath)));
    }
    // On any failure productType stays empty, which the table returns unchanged, so the result is
    // an empty string.
    return productTypeToModelName(productType);
}

QString ScaniTunesBackupManage::productTypeToModelName(const QString &productType)
{
    // Built once, on the first call. A type not in the table comes back as it was given:
    // "iPhone99,1" stays "iPhone99,1", while "iPhone12,1" becomes "iPhone 11".
    static const QMap<QString, QString> models = [] {
        const QList<QPair<QStringList, QString>> rows = {
            {{"iPhone3,1", "iPhone3,2", "iPhone3,3"}, "iPhone 4"},
            {{"iPhone4,1"}, "iPhone 4S"},
            {{"iPhone5,1", "iPhone5,2"}, "iPhone 5"},
            {{"iPhone5,3", "iPhone5,4"}, "iPhone 5c"},
            {{"iPhone6,1", "iPhone6,2"}, "iPhone 5s"},
            {{"iPhone7,1"}, "iPhone 6 Plus"},
            {{"iPhone7,2"}, "iPhone 6"},
            {{"iPhone8,1"}, "iPhone 6s"},
            {{"iPhone8,2"}, "iPhone 6s Plus"},
            {{"iPhone8,4"}, "iPhone SE"},
            {{"iPhone9,1", "iPhone9,3"}, "iPhone 7"},
            {{"iPhone9,2", "iPhone9,4"}, "iPhone 7 Plus"},
            {{"iPhone10,1", "iPhone10,4"}, "iPhone 8"},
            {{"iPhone10,2", "iPhone10,5"}, "iPhone 8 Plus"},
            {{"iPhone10,3", "iPhone10,6"}, "iPhone X"},
            {{"iPhone11,2"}, "iPhone XS"},
            {{"iPhone11,4", "iPhone11,6"}, "iPhone XS Max"},
            {{"iPhone11,8"}, "iPhone XR"},
            {{"iPhone12,1"}, "iPhone 11"},
            {{"iPhone12,3"}, "iPhone 11 Pro"},
            {{"iPhone12,5"}, "iPhone 11 Pro Max"},
            {{"iPhone12,8"}, "iPhone SE 2"},
            {{"iPhone13,1"}, "iPhone 12 mini"},
            {{"iPhone13,2"}, "iPhone 12"},
            {{"iPhone13,3"}, "iPhone 12 Pro"},
            {{"iPhone13,4"}, "iPhone 12 Pro Max"},
            {{"iPhone14,4"}, "iPhone 13 mini"},
            {{"iPhone14,5"}, "iPhone 13"},
            {{"iPhone14,2"}, "iPhone 13 Pro"},
            {{"iPhone14,3"}, "iPhone 13 Pro Max"},
            {{"iPhone14,6"}, "iPhone SE 3"},
            {{"iPhone14,7"}, "iPhone 14"},
            {{"iPhone14,8"}, "iPhone 14 Plus"},
            {{"iPhone15,2"}, "iPhone 14 Pro"},
            {{"iPhone15,3"}, "iPhone 14 Pro Max"},
        };
        QMap<QString, QString> table;
        // Each type in a row maps to that row's name, so "iPhone3,1", "iPhone3,2" and "iPhone3,3"
        // all give "iPhone 4".
        for (const auto &row : rows)
            for (const QString &type : row.first)
                table.insert(type, row.second);
        return table;
    }();
    return models.value(productType, productType);
}

void ScaniTunesBackupManage::scanBackupsDb(const QList<int> &categories, const QString &backupPath,
                                           const QString &deviceUdid, bool fromDevice, const QString &outputDir)
{
    // What the scan takes out of the backup is the person's alone: the media
    // cache, and a folder made for the caller's output. One the caller
    // named that is there already keeps its modes; none is made for a
    // backup folder that cannot be read, of which nothing is taken out.
    const bool mediaCache = outputDir.isEmpty();
    const QString media = mediaCache ? SettingsEntry::instance()->cacheMediaPath() : outputDir;
    const bool readable = fromDevice || QDir(backupPath).isReadable();
    // The media cache is always made private. A caller's folder is made only when it is not a
    // directory yet and the source can be read; a device scan counts as readable. A failure is
    // only logged, and the scan still goes ahead.
    if ((mediaCache || (!QFileInfo(media).isDir() && readable)) && !makePrivateFolder(media))
        vlogError(QStringLiteral("[scanBackupsDb] %1 is not kept private").arg(media));
    // The hand-off line names only a backup folder the scan reads: a read
    // of the phone itself may come while its backup is still being made.
    if (fromDevice)
        vlogInfo(QStringLiteral("[scanDevice]=>%1").arg(deviceUdid));
    else
        vlogInfo(QStringLiteral("[scanBackupsDb]=>%1").arg(backupPath));
    {
        QMutexLocker locker(&m_foldersMutex);
        // Recorded under the lock because currentBackupPath may be read from other threads.
        m_currentBackupPath = backupPath;
    }
    // Returns at once. The worker's start and stop signals, relayed above, report the scan's
    // course.
    m_scanner->queueScan(categories, backupPath, deviceUdid, fromDevice, outputDir);
}

QString ScaniTunesBackupManage::currentBackupPath() const
{
    QMutexLocker locker(&m_foldersMutex);
    return m_currentBackupPath;
}

void ScaniTunesBackupManage::stopScanBackupsDb()
{
    m_scanner->stopScan();
}

void ScaniTunesBackupManage::quitScan()
{
    m_scanner->requestQuit();
}

bool ScaniTunesBackupManage::waitScanQuit(unsigned long msecs)
{
    // True if the worker's thread ended within msecs.
    return m_scanner->wait(msecs);
}

QString ScaniTunesBackupManage::getRegisterPhoneNum(const QString &backupPath)
{
    return m_scanner->getRegisterPhoneNum(backupPath);
}
