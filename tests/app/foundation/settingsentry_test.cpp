/*
 * Tests the settings entry: values kept by scope (in memory, in the user's store, the language as
 * an id or a name), endpoints chosen from the environment, a setting or a built-in value, and the
 * folders for logs, caches, resources and backups. Each case starts from an emptied user store,
 * and the organization and application names set in initTestCase decide where that store lives.
 * Volumes, the data root and the modeless stick come from environment variables; standInVolumes
 * and scope guards set them for one case and put them back afterwards. The clean-up cases run once
 * in process and once through the deletion program.
 */
#include "settingsentry.h"

#include "fileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

using Scope = SettingsEntry::Scope;

// A scope is a SettingsEntry::Scope and nothing else: a number, or the
// default value given where the scope belongs, does not compile.
template <typename ScopeArg, typename Third, typename = void>
struct ValueCompiles : std::false_type
{
};
// Chosen when the call is well formed on a const entry with a QString key and the two given
// argument types; otherwise the primary template, false, applies.
template <typename ScopeArg, typename Third>
struct ValueCompiles<ScopeArg, Third,
                     std::void_t<decltype(std::declval<const SettingsEntry &>().value(
                         QString(), std::declval<ScopeArg>(), std::declval<Third>()))>> : std::true_type
{
};
// Key, then scope, then default compiles.
static_assert(ValueCompiles<Scope, QVariant>::value);
// A plain int does not convert to a scope.
static_assert(!ValueCompiles<int, QVariant>::value);
// Swapping scope and default does not compile, in either order of types.
static_assert(!ValueCompiles<QVariant, Scope>::value);
static_assert(!ValueCompiles<QVariant, int>::value);

class SettingsEntryTest : public QObject
{
    Q_OBJECT

private:
    // Holds every folder made by makeFolder; removed with the test object.
    QTemporaryDir m_dir;

    // Makes the folder with its parents and puts a small data.bin in it, so a later check for that
    // file shows whether the folder's contents survived. Returns the full path.
    QString makeFolder(const QString &relative)
    {
        const QString path = m_dir.path() + '/' + relative;
        QDir().mkpath(path);
        QFile file(path + "/data.bin");
        file.open(QIODevice::WriteOnly);
        file.write("data");
        return path;
    }

    // The volumes the program sees are these folders for the rest of the
    // case (QUENROW_VOLUMES); the entry's own come back after it.
    static auto standInVolumes(const QStringList &folders)
    {
        // Saved so the guard can put the value back when the case ends.
        const QByteArray saved = qgetenv("QUENROW_VOLUMES");
        // Folders are joined with ':', like PATH.
        qputenv("QUENROW_VOLUMES", QFile::encodeName(folders.join(':')));
        // The caller must keep the returned guard in a variable; a guard that is dropped restores
        // the variable at once.
        return qScopeGuard([saved] { qputenv("QUENROW_VOLUMES", saved); });
    }

    // Each clean-up runs once in process and once through the deletion program.
    static void addDeletionRows()
    {
        // Each row tells the clean-up to delete in process or through the deletion program.
        QTest::addColumn<bool>("viaCleaner");
        QTest::newRow("in process") << false;
        QTest::newRow("deletion program") << true;
    }

private slots:
    void initTestCase()
    {
        // QSettings with no arguments uses these names, so every case shares one store of the
        // test's own.
        QCoreApplication::setOrganizationName("QuenrowTest");
        QCoreApplication::setApplicationName("SettingsEntryTest");
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // Empties the store before each case, so no value from an earlier case or row is read
        // back.
        QSettings().clear();
    }

    void scopes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("setScope");
        QTest::addColumn<int>("getScope");
        QTest::addColumn<QVariant>("expected");
        const QVariant nothing;
        // Scope numbers follow the row names: 0 memory, 1 user, 2 language id, 3 language name, 7
        // none of them; -1 means nothing is stored.
        QTest::newRow("memory value") << "m" << QVariant(42) << 0 << 0 << QVariant(42);
        // A value set in memory is not in the user store, so the default comes back.
        QTest::newRow("memory is not the user store") << "m2" << QVariant(42) << 0 << 1 << QVariant("default");
        QTest::newRow("user value") << "RecoverPath" << QVariant("/x") << 1 << 1 << QVariant("/x");
        QTest::newRow("user absent") << "RecoverPath" << nothing << -1 << 1 << QVariant("default");
        QTest::newRow("language id read back") << "Language" << QVariant(12) << 2 << 2 << QVariant(12);
        // Stored by id 9, read back by name as "french".
        QTest::newRow("language id stored as its name") << "Language" << QVariant(9) << 2 << 3 << QVariant("french");
        // Id 99 is unknown and is stored as english.
        QTest::newRow("unknown language id stores english") << "Language" << QVariant(99) << 2 << 3 << QVariant("english");
        // A name no language has, written straight to the user store, reads as id 5, the same id
        // the nothing-stored row expects for english.
        QTest::newRow("unknown stored name reads english") << "Language" << QVariant("klingon") << 1 << 2 << QVariant(5);
        QTest::newRow("nothing stored reads english") << "Language" << nothing << -1 << 2 << QVariant(5);
        // With nothing stored, reading by name gives an empty string, not the default.
        QTest::newRow("nothing stored reads empty name") << "Language" << nothing << -1 << 3 << QVariant(QString());
        // Setting through the name scope writes nothing.
        QTest::newRow("name scope stores nothing") << "Language" << QVariant("german") << 3 << 3 << QVariant(QString());
        // An unknown scope neither stores the value nor lets a read find one.
        QTest::newRow("unknown scope stores nothing") << "k" << QVariant(1) << 7 << 1 << QVariant("default");
        QTest::newRow("unknown scope reads the default") << "k" << QVariant(1) << 1 << 7 << QVariant("default");
    }

    void scopes()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, setScope);
        QFETCH(int, getScope);
        QFETCH(QVariant, expected);
        // A fresh entry per row; init has already emptied the store.
        SettingsEntry entry;
        // Rows name scopes by number, as they are stored; 7 is none of them.
        if (setScope >= 0)
            entry.setValue(key, stored, Scope(setScope));
        const QVariant read = entry.value(key, Scope(getScope), QVariant("default"));
        // Compared as strings, so 42 and "42" count as equal.
        QCOMPARE(read.toString(), expected.toString());
        // The user store is shared: a second object reads the same.
        if (getScope != 0)
            QCOMPARE(SettingsEntry().value(key, Scope(getScope), QVariant("default")).toString(), expected.toString());
    }

    void contains()
    {
        SettingsEntry entry;
        entry.setValue("inMemory", 1, Scope::Memory);
        entry.setValue("inStore", 1, Scope::User);
        QVERIFY(entry.contains("inMemory", Scope::Memory));
        // Memory and the user store are kept apart.
        QVERIFY(!entry.contains("inMemory", Scope::User));
        QVERIFY(entry.contains("inStore", Scope::User));
        QVERIFY(!entry.contains("inStore", Scope::Memory));
        // The language-id scope does not answer for a key stored plainly in the user store.
        QVERIFY(!entry.contains("inStore", Scope::LanguageId));
    }

    void theSettingsAreThePersonsAlone_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("leftOpen"); // an earlier version's folder and file, open to all
        QTest::addColumn<int>("scope");
        // With umask 000 the folder and file would otherwise be made open to everyone.
        QTest::newRow("umask 000") << 0000 << false << int(Scope::User);
        QTest::newRow("umask 022") << 0022 << false << int(Scope::User);
        QTest::newRow("umask 000, the language") << 0000 << false << int(Scope::LanguageId);
        // A folder and file left at 0777 and 0666 must be narrowed, keeping what they hold.
        QTest::newRow("umask 022, left open") << 0022 << true << int(Scope::User);
    }

    // The settings name the Apple ID, the export folder and the folders the
    // start's clean-up acts on: the file is 0600 and its folder 0700,
    // whatever the umask.
    void theSettingsAreThePersonsAlone()
    {
        QFETCH(int, mask);
        QFETCH(bool, leftOpen);
        QFETCH(int, scope);
        // The file QSettings uses for the names set in initTestCase.
        const QString file = QSettings().fileName();
        const QString folder = QFileInfo(file).absolutePath();
        // The test's own configuration folder (CTest gives it one).
        QVERIFY2(folder.endsWith("/QuenrowTest"), qPrintable(folder));
        // The check above ensures that only the test's own folder is removed.
        QVERIFY(QDir(folder).removeRecursively());
        // umask returns the previous mask, which the guard puts back when the case ends, failed or
        // not.
        const mode_t saved = ::umask(mode_t(mask));
        const auto restore = qScopeGuard([saved] { ::umask(saved); });
        if (leftOpen) {
            QVERIFY(QDir().mkpath(folder));
            QFile open(file);
            QVERIFY(open.open(QIODevice::WriteOnly));
            // An earlier value that must still read back after the modes are narrowed.
            open.write("[General]\nRecoverPath=/earlier\n");
            open.close();
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
        }

        // Writing the language goes to the same file, so it must get the same modes.
        if (scope == int(Scope::LanguageId))
            SettingsEntry::instance()->setValue(SettingsKey::Language, 8, Scope::LanguageId);
        else
            SettingsEntry::instance()->setValue(SettingsKey::ICloudAccount, "me@example.com", Scope::User);
        // Forces the file to disk before its mode is read.
        QSettings().sync();

        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // Only the permission bits, masked with 07777, are compared.
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        if (leftOpen)
            QCOMPARE(SettingsEntry::instance()->value(SettingsKey::RecoverPath, Scope::User).toString(),
                     QStringLiteral("/earlier"));
        // Id 8 stored by id reads back by name as "german".
        if (scope == int(Scope::LanguageId))
            QCOMPARE(SettingsEntry::instance()->value(SettingsKey::Language, Scope::LanguageName).toString(),
                     QStringLiteral("german"));
        else
            QCOMPARE(SettingsEntry::instance()->value(SettingsKey::ICloudAccount, Scope::User).toString(),
                     QStringLiteral("me@example.com"));
    }

    void endpointPrefersEnvironmentThenSetting()
    {
        SettingsEntry entry;
        qunsetenv("QUENROW_TEST_ENDPOINT");
        // With neither the variable nor the setting, the built-in value is used.
        QCOMPARE(entry.endpoint("QUENROW_TEST_ENDPOINT", "TestEndpoint", "built-in"), QString("built-in"));
        entry.setValue("TestEndpoint", "from settings", Scope::User);
        QCOMPARE(entry.endpoint("QUENROW_TEST_ENDPOINT", "TestEndpoint", "built-in"), QString("from settings"));
        qputenv("QUENROW_TEST_ENDPOINT", "from environment");
        // The environment wins over the setting.
        QCOMPARE(entry.endpoint("QUENROW_TEST_ENDPOINT", "TestEndpoint", "built-in"), QString("from environment"));
    }

    void rubbishProgramIsAnEndpoint()
    {
        SettingsEntry entry;
        const QByteArray saved = qgetenv("QUENROW_RUBBISH");
        qunsetenv("QUENROW_RUBBISH");
        // With no variable or setting, the program is "rubbish" beside this program.
        QCOMPARE(entry.rubbishProgram(), QCoreApplication::applicationDirPath() + "/rubbish");
        entry.setValue("RubbishProgram", "/opt/cleaner", Scope::User);
        QCOMPARE(entry.rubbishProgram(), QString("/opt/cleaner"));
        qputenv("QUENROW_RUBBISH", "/usr/local/bin/cleaner");
        QCOMPARE(entry.rubbishProgram(), QString("/usr/local/bin/cleaner"));
        // A null saved value means the variable was unset, so it is unset again.
        saved.isNull() ? qunsetenv("QUENROW_RUBBISH") : qputenv("QUENROW_RUBBISH", saved);
    }

    void cleanupListKeepsAbsolutePaths()
    {
        SettingsEntry entry;
        // An empty path is not added.
        entry.addCleanupPath("");
        QVERIFY(entry.cleanupPaths().isEmpty());
        entry.addCleanupPath("relative/folder");
        // A relative path is stored made absolute against the current folder.
        QCOMPARE(entry.cleanupPaths(), QStringList {QDir::currentPath() + "/relative/folder"});
    }

    void cleanLastRemovesOnlyTheLastFolder_data()
    {
        addDeletionRows();
    }

    void cleanLastRemovesOnlyTheLastFolder()
    {
        QFETCH(bool, viaCleaner);
        SettingsEntry entry;
        // On an empty list the call does nothing.
        entry.cleanBackupFolders(false, viaCleaner); // empty list: nothing to do
        // The row's flag goes into the names, so the two rows make different folders.
        const QString first = makeFolder(QString("first-%1").arg(viaCleaner));
        const QString last = makeFolder(QString("last-%1/inner").arg(viaCleaner));
        entry.addCleanupPath(first);
        entry.addCleanupPath(last);
        // Only the last path added is removed, with its contents, and it is dropped from the list.
        entry.cleanBackupFolders(false, viaCleaner);
        // The deletion program runs apart from this process, so the check retries for up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(last), 10000);
        QVERIFY(QFileInfo::exists(first + "/data.bin"));
        QCOMPARE(entry.cleanupPaths(), QStringList {first});
    }

    void cleanRefusesTheHomeFolder()
    {
        SettingsEntry entry;
        // A file in the home folder shows whether the home folder was emptied.
        QFile marker(QDir::homePath() + "/keep.txt");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        entry.addCleanupPath(QDir::homePath());
        entry.cleanBackupFolders(false, false);
        QVERIFY(marker.exists());
    }

    // The volumes are folders of the test's own (QUENROW_VOLUMES): a path on
    // none of them has no volume whose root could hold a backup folder, so
    // nothing of the machine's own is ever a candidate.
    void backupFoldersOnOneVolumeAreOneCandidate()
    {
        const QString volume = m_dir.path() + "/volume";
        auto restore = standInVolumes({volume});
        SettingsEntry entry;
        const QString backup = volume + "/Quenrow(iOS)_Backup";
        // Two device folders under the same volume's backup folder give that folder once.
        entry.addCleanupPath(makeFolder("volume/Quenrow(iOS)_Backup/device-a"));
        entry.addCleanupPath(makeFolder("volume/Quenrow(iOS)_Backup/device-b/decrypted"));
        // A folder on the volume but outside its backup folder gives nothing.
        entry.addCleanupPath(makeFolder("volume/kept"));
        // A folder on no volume gives nothing.
        entry.addCleanupPath(makeFolder("elsewhere"));
        QCOMPARE(entry.backupFolderCandidates(), QStringList {backup});
    }

    // Only a folder of this user's is taken, never one through a link.
    void backupFolderCandidatesAreTheUsersOwn()
    {
        QTemporaryDir dir;
        const QString linking = dir.filePath("linking"), theirs = dir.filePath("theirs");
        auto restore = standInVolumes({linking, theirs});
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")) && QDir().mkpath(linking) && QDir().mkpath(theirs));
        // The backup folder's name on this volume is a symbolic link to another folder, so it must
        // be refused.
        QVERIFY(QFile::link(dir.filePath("elsewhere"), linking + "/Quenrow(iOS)_Backup"));
        SettingsEntry entry;
        entry.addCleanupPath(linking + "/device");
        entry.addCleanupPath(linking + "/Quenrow(iOS)_Backup/VXBackup_1");
        // Only root can hand a folder to another owner, so this part runs only as root.
        if (::geteuid() == 0) {
            QVERIFY(QDir().mkpath(theirs + "/Quenrow(iOS)_Backup"));
            // Owner and group are set to ids other than this user's.
            QVERIFY(::chown(QFile::encodeName(theirs + "/Quenrow(iOS)_Backup").constData(), 65534, 65534) == 0);
            entry.addCleanupPath(theirs + "/device");
        }
        // Neither volume gives a candidate.
        QCOMPARE(entry.backupFolderCandidates(), QStringList());
    }

    void cleanAllRemovesTheBackupFolders_data()
    {
        addDeletionRows();
    }

    void cleanAllRemovesTheBackupFolders()
    {
        QFETCH(bool, viaCleaner);
        const QString volume = QString("all-%1").arg(viaCleaner);
        auto restore = standInVolumes({m_dir.path() + '/' + volume});
        SettingsEntry entry;
        const QString backup = m_dir.path() + '/' + volume + "/Quenrow(iOS)_Backup";
        const QString kept = makeFolder(volume + "/kept");
        // A sibling beside the volume folder, not inside it, must survive.
        const QString elsewhere = makeFolder(volume + "-elsewhere");
        entry.addCleanupPath(kept);
        entry.addCleanupPath(elsewhere);
        // Not in the clean-up list; found only through the volume's root.
        makeFolder(volume + "/Quenrow(iOS)_Backup/device");
        // With true every candidate backup folder is removed, while listed folders outside one are
        // left.
        entry.cleanBackupFolders(true, viaCleaner);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(backup), 10000);
        QVERIFY(QFileInfo::exists(kept + "/data.bin"));
        QVERIFY(QFileInfo::exists(elsewhere + "/data.bin"));
    }

    // The backup folders a later start looks in: those remembered, each
    // volume's, the data root's and the person's own.
    void knownBackupFolders()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("volume-a"), b = dir.filePath("volume-b");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        // "not-mounted" is never made, so it gives no folder.
        auto restore = standInVolumes({a, b, dir.filePath("not-mounted")});
        SettingsEntry entry;
        // Paths inside a backup folder are cut back to that folder; both paths under "stick" give
        // one entry.
        entry.rememberBackupFolder(dir.filePath("stick/Quenrow(iOS)_Backup/BackupDecrypt_x_1"));
        entry.rememberBackupFolder(dir.filePath("stick/Quenrow(iOS)_Backup/VXBackup_2/UDID"));
        // A path inside no backup folder is not remembered.
        entry.rememberBackupFolder(dir.filePath("not-a-backup-folder"));
        // A fresh entry reads the list, so remembered folders are kept in the store. Order:
        // remembered, each volume's in the given order, the data root's, the person's own.
        QCOMPARE(SettingsEntry().knownBackupFolders(),
                 (QStringList {dir.filePath("stick/Quenrow(iOS)_Backup"), a + "/Quenrow(iOS)_Backup",
                               b + "/Quenrow(iOS)_Backup", entry.backupRootPath(), entry.fallbackBackupRootPath()}));
    }

    void folders()
    {
        SettingsEntry entry;
        // The log folder comes from the log variable.
        QCOMPARE(entry.logPath(), qEnvironmentVariable("QUENROW_LOG_DIR"));
        QVERIFY(QFileInfo(entry.logPath()).isDir());
        // The person's own cache, never beside the program (an installed
        // program's folder is the system's).
        QVERIFY(entry.cacheMediaPath().startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + '/'));
        QVERIFY(entry.cacheMediaPath().endsWith("/cache_media"));
        QVERIFY(QFileInfo(entry.resourcesPath()).isDir());
        QVERIFY(entry.resourcesPath().endsWith("/resources"));
        QVERIFY(entry.desktopPath().startsWith(QDir::homePath()));
        const QString backup = entry.backupRootPath();
        // A set data root decides the backup root.
        QCOMPARE(backup, qEnvironmentVariable("QUENROW_DATA_ROOT") + "/Quenrow(iOS)_Backup");
        // instance() gives the same object on every call.
        QVERIFY(SettingsEntry::instance() == SettingsEntry::instance());
    }

    // The program's data lies in one tree, Qt's for the program's names;
    // the libraries without Qt (logs, thumb.ini) take the same.
    void personFoldersAreQtsForTheProgramsNames_data()
    {
        QTest::addColumn<bool>("xdgSet");
        QTest::newRow("XDG folders set") << true;
        QTest::newRow("home only") << false;
    }

    void personFoldersAreQtsForTheProgramsNames()
    {
        QFETCH(bool, xdgSet);
        const QByteArray data = qgetenv("XDG_DATA_HOME"), cache = qgetenv("XDG_CACHE_HOME");
        // Restores the variables and the test's names, so later cases use their own store again.
        auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", data);
            qputenv("XDG_CACHE_HOME", cache);
            QCoreApplication::setOrganizationName("QuenrowTest");
            QCoreApplication::setApplicationName("SettingsEntryTest");
        });
        // The home-only row: Qt then falls back to ~/.local/share and ~/.cache.
        if (!xdgSet) {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("XDG_CACHE_HOME");
        }
        const QString dataBase = xdgSet ? QString::fromLocal8Bit(data) : QDir::homePath() + "/.local/share";
        const QString cacheBase = xdgSet ? QString::fromLocal8Bit(cache) : QDir::homePath() + "/.cache";
        QCoreApplication::setOrganizationName("Brandle");
        QCoreApplication::setApplicationName("Quenrow(iOS)");
        SettingsEntry entry;
        QCOMPARE(entry.dataPath(), dataBase + "/Brandle/Quenrow(iOS)");
        // The same as Qt's own location for these names.
        QCOMPARE(entry.dataPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(entry.resourcesPath(), entry.dataPath() + "/resources");
        QCOMPARE(entry.fallbackBackupRootPath(), entry.dataPath() + "/Quenrow(iOS)_Backup");
        QCOMPARE(entry.cacheMediaPath(), cacheBase + "/Brandle/Quenrow(iOS)/cache_media");
        QCOMPARE(entry.cacheMediaPath(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/cache_media");
    }

    // Asking where the backups go makes no folder, at a volume's root least
    // of all; the free space of its volume is read all the same. The
    // volumes are folders of the test's own.
    void askingForTheBackupRootMakesNothing_data()
    {
        QTest::addColumn<QString>("dataRoot"); // below the test's folder; "" for none
        QTest::addColumn<QString>("expected"); // below it; "" for the person's folder
        QTest::newRow("data root") << "root" << "root/Quenrow(iOS)_Backup";
        QTest::newRow("data root not made yet") << "new/deeper" << "new/deeper/Quenrow(iOS)_Backup";
        // No data root: "gone" does not exist and is passed over, so volume-b is used.
        QTest::newRow("no data root: a volume") << "" << "volume-b/Quenrow(iOS)_Backup";
        // A data root below a file can never be made, so the person's folder is used.
        QTest::newRow("data root below a file") << "a-file/below" << "";
    }

    void askingForTheBackupRootMakesNothing()
    {
        QFETCH(QString, dataRoot);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("root") && QDir(dir.path()).mkpath("volume-a")
                && QDir(dir.path()).mkpath("volume-b"));
        QFile file(dir.filePath("a-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray savedRoot = qgetenv("QUENROW_DATA_ROOT");
        auto restoreRoot = qScopeGuard([&] { qputenv("QUENROW_DATA_ROOT", savedRoot); });
        // A volume that is not there is passed over. (Two real ones would
        // race the free bytes other tests take meanwhile.)
        auto restoreVolumes = standInVolumes({dir.filePath("gone"), dir.filePath("volume-b")});
        // An empty value stands for no data root.
        qputenv("QUENROW_DATA_ROOT", dataRoot.isEmpty() ? QByteArray() : QFile::encodeName(dir.filePath(dataRoot)));
        SettingsEntry entry;
        const QString fallback = entry.fallbackBackupRootPath();
        // Removed so that its absence can be checked after the call.
        QDir(fallback).removeRecursively();
        const QString want = expected.isEmpty() ? fallback : dir.filePath(expected);

        const QString backup = entry.backupRootPath();
        QCOMPARE(backup, want);
        // Nothing exists at the returned path after asking.
        QVERIFY(!QFileInfo::exists(backup));
        // The free space is read although the folder is missing.
        QVERIFY(diskFreeBytes(backup) > 0);
        const QStringList made = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Only what the test made is in its folder: no "new", no "gone", no backup folder.
        QCOMPARE(made, (QStringList {"a-file", "root", "volume-a", "volume-b"}));
        for (const char *volume : {"volume-a", "volume-b"})
            QVERIFY(QDir(dir.filePath(volume)).isEmpty());

        // What writes there can make it.
        QVERIFY(QDir().mkpath(backup));
        // Removes the fallback this case may have made.
        QDir(fallback).removeRecursively();
    }

    void backupRootFallsBackToAUserFolder()
    {
        const QByteArray saved = qgetenv("QUENROW_DATA_ROOT");
        QFile blocker(m_dir.path() + "/a-file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A path below a regular file can never become a folder.
        qputenv("QUENROW_DATA_ROOT", (blocker.fileName() + "/below").toLocal8Bit());
        SettingsEntry entry;
        const QString backup = entry.backupRootPath();
        // Restored right after the call, while the entry is still used below.
        qputenv("QUENROW_DATA_ROOT", saved);
        QCOMPARE(backup, entry.fallbackBackupRootPath());
        // The fallback lies in the data home.
        QVERIFY(backup.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));

        // Backups kept there are found by the full clean-up too.
        QVERIFY(QDir().mkpath(backup + "/device"));
        entry.addCleanupPath(backup + "/device");
        // The fallback folder is a clean-up candidate like a volume's.
        QCOMPARE(entry.backupFolderCandidates(), QStringList {backup});
    }

    // A backup folder at the data root that is a link, or another user's
    // even where it lets everyone write, is not where the person's data
    // goes: the person's own folder holds it.
    void aLinkedOrAnotherUsersBackupFolderIsPassedOver_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a link") << "link";
        // Only root can hand a folder to another owner, so this row exists only as root.
        if (::geteuid() == 0)
            QTest::newRow("another user's, open to all") << "theirs";
    }

    void aLinkedOrAnotherUsersBackupFolderIsPassedOver()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString folder = dir.filePath("root/Quenrow(iOS)_Backup");
        QVERIFY(QDir().mkpath(dir.filePath("root")) && QDir().mkpath(dir.filePath("elsewhere")));
        if (what == "link") {
            // The backup folder's name at the data root is a symbolic link to another folder.
            QVERIFY(QFile::link(dir.filePath("elsewhere"), folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
            // Handed to another owner while left open to everyone.
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        }
        const QByteArray saved = qgetenv("QUENROW_DATA_ROOT");
        auto restore = qScopeGuard([&] { qputenv("QUENROW_DATA_ROOT", saved); });
        qputenv("QUENROW_DATA_ROOT", QFile::encodeName(dir.filePath("root")));
        SettingsEntry entry;
        // In both rows the person's own folder is used.
        QCOMPARE(entry.backupRootPath(), entry.fallbackBackupRootPath());
    }

    // Made before anything is written there, for the person alone whatever
    // the umask. A data root on a volume that keeps no modes (the entry's
    // QUENROW_MODELESS_VOLUMES stands for a FAT stick) cannot keep it so:
    // the person's data folder holds it then, and the stick keeps nothing
    // of the program's but what was there before.
    void makingTheBackupRoot_data()
    {
        QTest::addColumn<bool>("onStick");
        QTest::addColumn<bool>("alreadyThere");
        QTest::newRow("data root") << false << false;
        QTest::newRow("data root, folder of an older run") << false << true;
        QTest::newRow("on a stick") << true << false;
        QTest::newRow("on a stick, folder of an older run") << true << true;
    }

    void makingTheBackupRoot()
    {
        QFETCH(bool, onStick);
        QFETCH(bool, alreadyThere);
        // The variable names the modeless stick; the run must set it.
        const QString stick = qEnvironmentVariable("QUENROW_MODELESS_VOLUMES");
        QVERIFY(!stick.isEmpty());
        QTemporaryDir disk;
        const QString root = onStick ? stick + "/root" : disk.filePath("root");
        // Clears anything an earlier row left, which matters on the stick, since it outlives the
        // temporary folders.
        QDir(root).removeRecursively();
        const QByteArray saved = qgetenv("QUENROW_DATA_ROOT");
        // Under umask 022 a new folder would get 0755; the made folder must still be 0700.
        const mode_t savedMask = ::umask(022);
        auto restore = qScopeGuard([&] {
            qputenv("QUENROW_DATA_ROOT", saved);
            ::umask(savedMask);
        });
        qputenv("QUENROW_DATA_ROOT", QFile::encodeName(root));
        SettingsEntry entry;
        // The fallback is removed so that making it here can be seen.
        QDir(entry.fallbackBackupRootPath()).removeRecursively();
        const QString dataRootFolder = root + "/Quenrow(iOS)_Backup";
        // A folder with content, as an older run would leave it.
        if (alreadyThere)
            QVERIFY(QDir().mkpath(dataRootFolder + "/older"));

        const QString made = entry.makeBackupRoot();
        // On the stick the person's own folder is used.
        QCOMPARE(made, onStick ? entry.fallbackBackupRootPath() : dataRootFolder);
        QVERIFY(QFileInfo(made).isDir());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(made).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        // On the stick no backup folder is made; one that was already there stays.
        QCOMPARE(QFileInfo::exists(dataRootFolder), !onStick || alreadyThere);
        // What an older run left is kept.
        QCOMPARE(QFileInfo::exists(dataRootFolder + "/older"), alreadyThere);
        // Removes the folders this row made, the stick's included.
        QDir(root).removeRecursively();
        QDir(entry.fallbackBackupRootPath()).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(SettingsEntryTest)
#include "settingsentry_test.moc"
