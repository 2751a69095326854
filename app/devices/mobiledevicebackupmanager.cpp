/*
 * Runs a device backup as a separate helper program and reads its progress, errors and end from
 * its merged output. Depending on the mode, this output is CRLF lines or a stream of XML plists. A
 * backup that failed or ended badly is renamed aside and passed to the rubbish program; a good one
 * is measured on the pool before its end is reported. The same object also decrypts backups
 * through a loaded library on pool threads. It keeps, per normalized target path, the failure of
 * the latest decryption for receivers of the end signal. All results go out through taskProgress
 * and taskRequested, whose first argument is 0 for the backup and 1 for decryption. The stop flag
 * is shared: stopBackup sets it, and it is handed to the decryption library.
 */
#include "mobiledevicebackupmanager.h"

#include "analyticstracker.h"
#include "boundprocess.h"
#include "fileutils.h"
#include "formatutils.h"
#include "mobiledeviceconnect.h"
#include "programfolders.h"
#include "scanvardex.h"
#include "settingsentry.h"
#include "systemawake.h"
#include "tlsthreadstate.h"
#include "vlog.h"
#include "volsark.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLibrary>
#include <QRegExp>
#include <QTimer>
#include <QtConcurrent>

#include <plist/plist.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
    // The library's progress callback has no user pointer, so the decrypting manager is found
    // through this pointer.
    std::atomic<MobileDeviceBackupManager *> g_decrypting{nullptr};

    // How long a stopped backup program may take over its own clean-up
    // before it is killed: a signal's quit must be over, helper and folder
    // gone, well within 10 s.
    const int kStopGraceMs = 3000;

    QString targetKey(const QString &cryptPath)
    {
        // Different spellings of one folder give one key; for example, "/a/b/../c" and "/a/c" both
        // become "/a/c". Relative paths are resolved against the current directory.
        return QDir::cleanPath(QFileInfo(cryptPath).absoluteFilePath());
    }
}

MobileDeviceBackupManager *MobileDeviceBackupManager::instance()
{
    // One manager per process; the decryption library is looked for in the program's library
    // folder.
    static MobileDeviceBackupManager manager(ProgramFolders::libraries());
    return &manager;
}

MobileDeviceBackupManager::MobileDeviceBackupManager(const QString &libraryFolder)
{
    createProcess();
    // The library stays loaded for the life of the process: QLibrary does
    // not unload on destruction.
    QLibrary library(libraryFolder + "/" + linuxModuleName("Volsark.dll"));
    auto init = reinterpret_cast<bool (*)(IVolsarkMgr **)>(library.resolve("InitVolsarkMgr"));
    // A missing symbol or a failed init leaves the library null, and every decryption then reports
    // Unavailable.
    if (!init || !init(&m_volsark)) {
        m_volsark = nullptr;
        vlogInfo("InitVolsarkMgr error.");
    }
}

MobileDeviceBackupManager::MobileDeviceBackupManager(IVolsarkMgr *library) : m_volsark(library)
{
    createProcess();
}

MobileDeviceBackupManager::~MobileDeviceBackupManager()
{
    // A backup still running at exit is ended; its partial folder is the
    // program's to remove on SIGTERM, and what is left of the backup goes.
    if (m_process->state() != QProcess::NotRunning) {
        // Disconnected first, so that onBackupFinished and onBackupError do not run on an object
        // that is being destroyed.
        m_process->disconnect(this);
        m_process->terminate();
        if (!m_process->waitForFinished(kStopGraceMs))
            m_process->kill();
        m_process->waitForFinished(1000);
        if (m_backupRunning)
            removeFailedBackup();
    }
    // Pending asynchronous decryptions are given the stop flag and then waited for, because their
    // jobs capture this object.
    m_stopRequested = true;
    m_asyncJobs.waitForFinished();
    MobileDeviceBackupManager *self = this;
    // Cleared only if it still points here, so that another manager's decryption keeps its
    // progress.
    g_decrypting.compare_exchange_strong(self, nullptr);
}

void MobileDeviceBackupManager::createProcess()
{
    // Ended with the program, however the program ends: a backup that went
    // on alone would leave the device's data behind.
    m_process = std::make_unique<BoundProcess>();
    m_process->setWorkingDirectory(ProgramFolders::helpers());
    // Merged, so that anything the helper writes to stderr goes through the same line or plist
    // parsing.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MobileDeviceBackupManager::onBackupFinished);
    connect(m_process.get(), &QProcess::errorOccurred, this, &MobileDeviceBackupManager::onBackupError);
    connect(m_process.get(), &QProcess::readyReadStandardOutput, this, &MobileDeviceBackupManager::onBackupOutput);
    m_versionProvider = [] {
        MobileDeviceConnect *service = MobileDeviceConnect::instance();
        // An empty version when there is no device service; startBackup then falls back to 13.0.
        return service ? service->currentProductVersion() : QString();
    };
    m_sizeMeasure = [](const QString &folder) { return directorySize(folder); };
}

QString MobileDeviceBackupManager::helperImageName() const
{
    return m_backupProgramMode == 1 ? QStringLiteral("Harrowmoss.exe") : QStringLiteral("Harrowcap.exe");
}

quint32 MobileDeviceBackupManager::categoriesToBackupMask(const QVector<int> &categories)
{
    quint32 mask = 0;
    for (int category : categories)
        mask |= static_cast<quint32>(ScanVardex::engineCode(category));
    return mask;
}

QString MobileDeviceBackupManager::removalPrefix()
{
    return QStringLiteral(".quenrow-removing-");
}

bool MobileDeviceBackupManager::startBackup(const QString &targetFolder, const QString &deviceId,
                                            const QVector<int> &categories)
{
    // Refused both while the flag is set and while a process still runs; the flag also stays set
    // while the size is measured after a good end.
    if (m_backupRunning || m_process->state() != QProcess::NotRunning) {
        // A second backup would write over the running one's paths.
        vlogError("startBackup refused: a backup is running");
        return false;
    }
    m_backupDataPath = QString("%1/%2").arg(targetFolder, deviceId);
    m_lastError.clear();
    m_backupSize = 0;
    m_outputBuffer.clear();
    m_target = QFileInfo(targetFolder).absoluteFilePath();
    m_deviceId = deviceId;
    m_createdTarget = false;
    // Reset before the checks, so an early refusal leaves no earlier backup's paths for
    // removeFailedBackup.
    m_dataPathExisted = true;

    // The argument is split at "|", and the identifier names a folder.
    const bool usable = !targetFolder.isEmpty() && !targetFolder.contains('|') && !deviceId.isEmpty()
                        && !deviceId.contains('|') && !deviceId.contains('/') && deviceId != "." && deviceId != "..";
    if (!usable) {
        vlogError(QString("backup refused: target %1, device %2").arg(targetFolder, deviceId));
        emit taskProgress(0, -1, m_backupDataPath);
        // True with a -1 progress: a refused target is reported through the signal, like any other
        // failed backup.
        return true;
    }

    // The device's data: a folder made for it is the person's alone,
    // whatever the umask (the program writes inside it the same way).
    if (!QFileInfo(targetFolder).isDir()) {
        if (!makePrivateFolder(targetFolder))
            vlogError(QString("backup folder %1 is not kept private").arg(targetFolder));
        // True only if this call made the folder; then the whole target goes if the backup fails.
        m_createdTarget = QFileInfo(targetFolder).isDir();
    }
    // Recorded before the helper runs, so a device folder from an earlier backup survives a failed
    // one.
    m_dataPathExisted = QFileInfo::exists(m_backupDataPath);
    m_backupRunning = true;
    SystemAwake::instance()->setRunning(SystemAwake::DeviceBackup, true);

    QString version = m_versionProvider ? m_versionProvider() : QString();
    if (version.isEmpty())
        version = "13.0";
    // Ordered by compareVersion; for example, 17.2 gives full mode and 16.7 does not.
    const bool fullMode = compareVersion(version, "17.") >= 0;

    QString argument;
    if (m_backupProgramMode == 1) {
        argument = fullMode ? QString("-path|%1|-target|%2|-a|full|-backuptype|%3")
                            : QString("-path|%1|-target|%2|-backuptype|%3");
        // For example, a target /t, device X, full mode and mask 5 give
        // "-path|/t|-target|X|-a|full|-backuptype|5".
        argument = argument.arg(m_target, deviceId).arg(categoriesToBackupMask(categories));
    } else {
        argument = QString("-path|%1|-target|%2").arg(m_target, deviceId);
    }
    QString program = qEnvironmentVariable("QUENROW_BACKUP_HELPER");
    if (program.isEmpty())
        program = ProgramFolders::helpers() + '/' + linuxModuleName(helperImageName());

    vlogInfo(QString("%1 \"%2\"").arg(program, argument));
    emit taskProgress(0, 1);
    // Increased before each start, so that a kill timer left from an earlier stop leaves this
    // backup alone.
    ++m_backupGeneration;
    // The whole argument is passed as one program argument, which the helper splits at each "|".
    m_process->start(program, QStringList {argument}, QIODevice::ReadWrite);
    return true;
}

void MobileDeviceBackupManager::stopBackup()
{
    // Set even when no backup runs, and since decryption receives the same flag, a running
    // decryption is also asked to stop.
    m_stopRequested = true;
    if (!m_backupRunning || m_process->state() == QProcess::NotRunning)
        return;
    // Only our child: SIGTERM lets it remove its partial folder.
    m_process->terminate();
    const int generation = m_backupGeneration;
    QTimer::singleShot(kStopGraceMs, this, [this, generation] {
        // Killed only if it is still the same backup and it did not end within the grace time.
        if (generation == m_backupGeneration && m_process->state() != QProcess::NotRunning)
            m_process->kill();
    });
}

bool MobileDeviceBackupManager::isRunning() const
{
    return m_backupRunning || m_decryptRunning;
}

bool MobileDeviceBackupManager::usesNewHelper() const
{
    return m_backupProgramMode == 1;
}

void MobileDeviceBackupManager::setVersionProvider(std::function<QString()> provider)
{
    m_versionProvider = std::move(provider);
}

qint64 MobileDeviceBackupManager::backupSize() const
{
    return m_backupSize;
}

QString MobileDeviceBackupManager::backupDataPath() const
{
    return m_backupDataPath;
}

void MobileDeviceBackupManager::setBackupDataPath(const QString &path)
{
    m_backupDataPath = path;
}

QString MobileDeviceBackupManager::backupPath() const
{
    return m_backupPath;
}

void MobileDeviceBackupManager::setBackupPath(const QString &path)
{
    m_backupPath = path;
}

void MobileDeviceBackupManager::onBackupOutput()
{
    m_outputBuffer += m_process->readAllStandardOutput();
    if (m_backupProgramMode != 1) {
        // Modes other than 1 write plists, parsed in the separate handler below.
        handlePlistOutput();
        return;
    }
    for (;;) {
        const int end = m_outputBuffer.indexOf("\r\n");
        if (end < 0)
            return;
        // Cut as bytes, decoded per line: a character split across two reads stays whole.
        const QByteArray line = m_outputBuffer.left(end + 2);
        // For example, "1|42.5\r\n2|x" handles the first line and keeps "2|x" until its line end
        // arrives or the program ends.
        m_outputBuffer.remove(0, end + 2);
        handleBackupLine(QString::fromUtf8(line));
    }
}

void MobileDeviceBackupManager::handleBackupLine(const QString &line)
{
    if (line.startsWith("Error:", Qt::CaseInsensitive)) {
        QRegExp number("^(-?[0-9])|(-?\\d+)");
        // The code follows the last comma: the reason is the device's words and may hold commas.
        const int comma = line.lastIndexOf(',');
        // The search starts at the last comma, or at the last character when there is none. For
        // example, "Error: no space, 28" gives 28, and a line without digits gives 0.
        const int from = comma >= 0 ? comma : line.size() - 1;
        int code = 0;
        if (number.indexIn(line, from) >= 0)
            code = number.cap(0).toInt();
        vlogError(line);
        trackEvent("iOSBackupProcess", "BackupErrorSituation", line);
        // Setting the error makes the program's end count as a failure, whatever its exit code.
        m_lastError = line;
        emit taskRequested(0, code, line);
    } else if (line.startsWith("1|")) {
        const QStringList parts = line.split('|');
        // The second field is the percentage, read as a number; text that is not a number gives 0.
        emit taskProgress(0, 2, parts.value(1).trimmed().toDouble());
    } else if (line.startsWith("2|")) {
        vlogInfo(line);
        emit taskRequested(2, line.split('|').value(1));
    }
}

void MobileDeviceBackupManager::handlePlistOutput()
{
    for (;;) {
        static const QByteArray close("</plist>");
        const int end = m_outputBuffer.indexOf(close);
        if (end < 0)
            return;
        QByteArray piece = m_outputBuffer.left(end + close.size());
        m_outputBuffer.remove(0, end + close.size());
        const int start = piece.indexOf("<?xml");
        // Anything in front of the XML declaration is dropped before parsing.
        if (start > 0)
            piece.remove(0, start);
        plist_t root = nullptr;
        plist_from_xml(piece.constData(), static_cast<uint32_t>(piece.size()), &root);
        // A piece that does not parse is skipped, and the rest of the buffer is still handled.
        if (!root)
            continue;
        if (plist_get_node_type(root) == PLIST_DICT) {
            if (plist_dict_get_item(root, "AMSDeviceIdentifierKey"))
                emit taskRequested(2, 2);
            plist_t error = plist_dict_get_item(root, "errorCode");
            if (error && plist_get_node_type(error) == PLIST_UINT) {
                uint64_t code = 0;
                plist_get_uint_val(error, &code);
                // Kept as the number, so the end counts as a failure just like an error line.
                m_lastError = QString::number(code);
                emit taskRequested(0, static_cast<int>(code));
            }
            plist_t percent = plist_dict_get_item(root, "AMSBackupPercentageKey");
            if (percent && plist_get_node_type(percent) == PLIST_UINT) {
                uint64_t value = 0;
                plist_get_uint_val(percent, &value);
                emit taskProgress(0, 2, static_cast<qulonglong>(value));
                if (value == 100)
                    emit taskRequested(2, 0);
            }
        }
        plist_free(root);
    }
}

void MobileDeviceBackupManager::removeFailedBackup()
{
    if (m_target.isEmpty())
        return;
    QStringList paths;
    // A target made for this backup goes whole. Otherwise, for target /t and device X, /t/X goes
    // only if it did not exist before, and /t/.X.partial always goes.
    if (m_createdTarget) {
        paths << m_target;
    } else {
        if (!m_dataPathExisted)
            paths << m_target + '/' + m_deviceId;
        paths << m_target + "/." + m_deviceId + ".partial";
    }
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            runRubbishCleaner(SettingsEntry::instance()->rubbishProgram(), setAside(path));
    }
}

QString MobileDeviceBackupManager::setAside(const QString &path)
{
    // A rename in the same folder: at once, whatever the backup's size,
    // where the deletion of a large one takes a while and the program may
    // end first.
    const QFileInfo info(path);
    for (int n = 1; n < 100; ++n) {
        const QString number = n == 1 ? QString() : QString::number(n) + '-';
        // For example, /t/X becomes /t/.quenrow-removing-X, then /t/.quenrow-removing-2-X if that
        // name is taken, up to 99.
        const QString aside = info.path() + '/' + removalPrefix() + number + info.fileName();
        // A name that is only a dangling symlink also counts as taken.
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        const int why = errno;
        vlogError(QString("backup folder %1 not set aside: %2").arg(path, QString::fromLocal8Bit(::strerror(why))));
        break;
    }
    // When no rename worked, the path itself is handed back, so it is removed where it is.
    return path;
}

void MobileDeviceBackupManager::onBackupFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Output still unread at exit is parsed before the status is chosen, so a final error line
    // counts.
    m_outputBuffer += m_process->readAllStandardOutput();
    if (m_backupProgramMode == 1) {
        onBackupOutput();
        // The last line may come without its line end.
        if (!m_outputBuffer.isEmpty()) {
            const QString rest = QString::fromUtf8(m_outputBuffer);
            m_outputBuffer.clear();
            handleBackupLine(rest);
        }
    } else {
        handlePlistOutput();
    }

    int status = 0;
    if (!m_lastError.isEmpty()) {
        status = -1;
    } else if (!QFileInfo(m_backupDataPath).isDir()) {
        status = -1;
        vlogError(QString("backup process %1 Error").arg(helperImageName()));
    } else if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        // A killed program leaves no trustworthy backup whatever its code.
        status = -1;
    }
    if (status != 0) {
        removeFailedBackup();
        endBackup(status);
        return;
    }
    // The size is told with the end, after every line the program wrote.
    auto *watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_backupSize = watcher->result();
        trackEvent("RecoverfromiOSDevice", "RecoverDataProcess", "iOSBackupSize",
                   formatFileSize(static_cast<quint64>(m_backupSize), 1));
        endBackup(0);
    });
    // The folder and the measure are captured by value, so later changes to the members do not
    // affect this run.
    watcher->setFuture(QtConcurrent::run([measure = m_sizeMeasure, folder = m_backupDataPath] {
        return measure(folder);
    }));
}

void MobileDeviceBackupManager::endBackup(int status)
{
    m_backupRunning = false;
    SystemAwake::instance()->setRunning(SystemAwake::DeviceBackup, false);
    vlogError(QString("backup process ExitStatus:%1").arg(status));
    // Status 0 means success and -1 means failure; the device folder goes with both.
    emit taskProgress(0, status, m_backupDataPath);
}

void MobileDeviceBackupManager::onBackupError(QProcess::ProcessError error)
{
    vlogError(QString("run %1 Error:%2").arg(helperImageName()).arg(static_cast<int>(error)));
    m_backupRunning = false;
    // The backup is over at once, but the stop signal with status 3 waits half a second.
    SystemAwake::instance()->setRunning(SystemAwake::DeviceBackup, false);
    // A program that never started reports no end of its own.
    if (error == QProcess::FailedToStart)
        removeFailedBackup();
    QTimer::singleShot(500, this, [this] { emit taskProgress(0, 3); });
}

void MobileDeviceBackupManager::volsarkProgress(int done, int total)
{
    if (MobileDeviceBackupManager *manager = g_decrypting.load())
        emit manager->taskProgress(1, 2, done, total);
}

bool MobileDeviceBackupManager::runDecryption(const QString &backupPath, const QString &cryptPath,
                                              const QString &password)
{
    if (!m_volsark) {
        setDecryptionFailure(cryptPath, DecryptionFailure(DecryptionFailure::Unavailable));
        return false;
    }
    g_decrypting = this;
    // The target's earlier failure is cleared first, so a retry does not show an old reason.
    setDecryptionFailure(cryptPath, DecryptionFailure());
    SystemAwake::instance()->setRunning(SystemAwake::Decryption, true);
    VolsarkFailure failure;
    const bool ok = m_volsark->DecryptBackupExplained(
        backupPath.toStdWString(), cryptPath.toStdWString(), password.toStdWString(),
        &MobileDeviceBackupManager::volsarkProgress, &m_stopRequested, &failure);
    SystemAwake::instance()->setRunning(SystemAwake::Decryption, false);
    // The decryption ran OpenSSL on this pool thread.
    releaseThreadTlsState();
    if (!ok) {
        const DecryptionFailure why = DecryptionFailure::fromLibrary(
            failure.error, QString::fromStdWString(failure.path), failure.systemError);
        vlogError(QString("decryption into %1 failed: error %2, %3, errno %4")
                      .arg(cryptPath)
                      .arg(int(failure.error))
                      .arg(why.path())
                      .arg(failure.systemError));
        // Told before the end signal, so that its receivers find it.
        setDecryptionFailure(cryptPath, why);
    }
    return ok;
}

bool MobileDeviceBackupManager::decryptBackup(const QString &backupPath, const QString &cryptPath,
                                              const QString &password)
{
    vlogInfo(QString("Execute the decryption backup function [backupPath:%1 cryptPath:%2]").arg(backupPath, cryptPath));
    if (!m_volsark) {
        setDecryptionFailure(cryptPath, DecryptionFailure(DecryptionFailure::Unavailable));
        return false;
    }
    // Recorded before the run, so the folder is remembered even if the program ends during
    // decryption.
    addDecryptionTarget(cryptPath);
    emit taskProgress(1, 1);
    // Cleared so that an earlier stop does not end this run; decryptBackupAsync does the same.
    m_stopRequested = false;
    m_decryptRunning = true;

    QEventLoop loop;
    QFutureWatcher<bool> watcher;
    bool ok = false;
    connect(&watcher, &QFutureWatcher<bool>::finished, &loop, [&] {
        ok = watcher.result();
        loop.quit();
    });
    // The caller's thread waits in this loop while the pool runs the library, so signals and
    // events are still delivered.
    watcher.setFuture(QtConcurrent::run([=] { return runDecryption(backupPath, cryptPath, password); }));
    loop.exec();

    m_decryptRunning = false;
    emit taskProgress(1, 0, cryptPath, ok);
    return ok;
}

void MobileDeviceBackupManager::decryptBackupAsync(const QString &backupPath, const QString &cryptPath,
                                                   const QString &password)
{
    vlogInfo(QString("Execute the aync decryption backup function [backupPath:%1 cryptPath:%2]")
                 .arg(backupPath, cryptPath));
    addDecryptionTarget(cryptPath);
    m_stopRequested = false;
    m_decryptRunning = true;
    // Added to the jobs the destructor waits for; the progress signals come from the pool thread.
    m_asyncJobs.addFuture(QtConcurrent::run([=] {
        emit taskProgress(1, 1);
        const bool ok = runDecryption(backupPath, cryptPath, password);
        m_decryptRunning = false;
        emit taskProgress(1, 0, cryptPath, ok);
    }));
}

void MobileDeviceBackupManager::addDecryptionTarget(const QString &cryptPath)
{
    // A later start looks in its backup folder for what a crash left.
    SettingsEntry::instance()->rememberBackupFolder(cryptPath);
    QMutexLocker lock(&m_targetsMutex);
    // Added as a normalized key; the same folder decrypted twice appears twice in the list.
    m_decryptionTargets << targetKey(cryptPath);
}

void MobileDeviceBackupManager::setDecryptionFailure(const QString &cryptPath, const DecryptionFailure &failure)
{
    QMutexLocker lock(&m_targetsMutex);
    m_decryptionFailures.insert(targetKey(cryptPath), failure);
}

DecryptionFailure MobileDeviceBackupManager::decryptionFailure(const QString &cryptPath) const
{
    QMutexLocker lock(&m_targetsMutex);
    // An unknown target gives a default failure, the same one runDecryption sets at its start.
    return m_decryptionFailures.value(targetKey(cryptPath));
}

QStringList MobileDeviceBackupManager::decryptionTargets() const
{
    QMutexLocker lock(&m_targetsMutex);
    return m_decryptionTargets;
}

bool MobileDeviceBackupManager::checkIOSBackupEncrypt(const QString &backupPath)
{
    vlogInfo("Execute the CheckIOSBackupEncrypt function");
    if (!m_volsark)
        return false;
    // Without the library this returns false, which here means it could not be checked.
    return m_volsark->CheckIOSBackupEncrypt(backupPath.toStdWString());
}
