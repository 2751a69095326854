#include "mediacache.h"

#include "fileutils.h"
#include "settingsentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
    bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList lines(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                                              : QStringList();
    }

    // The deletion program as the program starts it, held until the gate
    // file exists: it records what it was handed, then runs the real one;
    // it ends without it once the test's folder is gone.
    QString heldDeletion(const QTemporaryDir &dir)
    {
        const QString path = dir.filePath("held-rubbish");
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.handed\"; done\n"
                     "while [ ! -e \"$0.gate\" ]; do [ -e \"$0\" ] || exit 0; sleep 0.05; done\n"
                     "exec \"" + QFile::encodeName(QCoreApplication::applicationDirPath()) + "/rubbish\" \"$@\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
}

class MediaCacheTest : public QObject
{
    Q_OBJECT

private:
    QByteArray m_savedRubbish;

    static void removeCaches()
    {
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        for (const QString &folder : MediaCache::setAsideFolders())
            QDir(folder).removeRecursively();
        if (QFileInfo(cache).isSymLink())
            QFile::remove(cache);
        else
            QDir(cache).removeRecursively();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
        m_savedRubbish = qgetenv("QUENROW_RUBBISH");
    }

    void cleanup()
    {
        removeCaches();
        m_savedRubbish.isNull() ? qunsetenv("QUENROW_RUBBISH") : qputenv("QUENROW_RUBBISH", m_savedRubbish);
    }

    // The deletion program removes by path: what a scan writes into the
    // cache after the hand-over (the names a scan gives, contact pictures
    // by their number) is not what was handed, however late it runs.
    void whatIsWrittenAfterTheHandOverStays()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString deletion = heldDeletion(dir);
        QVERIFY(!deletion.isEmpty());
        qputenv("QUENROW_RUBBISH", QFile::encodeName(deletion));
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        QVERIFY(writeFile(cache + "/3.png", "the last scan's"));
        QVERIFY(writeFile(cache + "/Attachments/4.jpg", "the last scan's"));

        MediaCache::handOver();
        QVERIFY(!QFileInfo::exists(cache));
        QTRY_COMPARE(lines(deletion + ".handed").size(), 1);
        const QString handed = lines(deletion + ".handed").first();
        QCOMPARE(MediaCache::setAsideFolders(), QStringList {handed});
        QCOMPARE(contents(handed + "/3.png"), QByteArray("the last scan's"));

        // The next scan makes the cache again before the deletion runs.
        QVERIFY(makePrivateFolder(cache));
        QVERIFY(writeFile(cache + "/3.png", "the new scan's"));
        QVERIFY(writeFile(cache + "/Attachments/4.jpg", "the new scan's"));
        QVERIFY(writeFile(dir.filePath("held-rubbish.gate"), ""));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(handed), 10000);
        QCOMPARE(contents(cache + "/3.png"), QByteArray("the new scan's"));
        QCOMPARE(contents(cache + "/Attachments/4.jpg"), QByteArray("the new scan's"));
    }

    // A Recover that filled the disk leaves no room for a new folder: the
    // cache is set aside all the same, since a rename needs none. The
    // cache's folder is a small volume, all of whose files are taken, in a
    // mount namespace of the test's own, where the test runs this case again.
    void aFullDiskStillSetsTheCacheAside()
    {
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        if (qEnvironmentVariableIsSet("QUENROW_TEST_FULL_CACHE_VOLUME")) {
            QVERIFY(QDir().mkdir(cache));
            QVERIFY(writeFile(cache + "/3.png", "the last scan's"));
            QVERIFY2(!QDir().mkdir(QFileInfo(cache).path() + "/probe"), "the volume is not full");
            const QString aside = MediaCache::setAside();
            QVERIFY(!aside.isEmpty());
            QVERIFY(!QFileInfo::exists(cache));
            QCOMPARE(contents(aside + "/3.png"), QByteArray("the last scan's"));
            return;
        }
        const QString volume = QFileInfo(cache).path();
        QVERIFY(QDir().mkpath(volume));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUENROW_TEST_FULL_CACHE_VOLUME"), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Three files: the volume's root, the cache and one picture.
        run.start(QStringLiteral("unshare"),
                  {"--user", "--map-root-user", "--mount", "sh", "-c",
                   "mount -t tmpfs -o size=1m,nr_inodes=3 quenrow-test \"$1\" || exit 99; shift; exec \"$@\"", "sh",
                   volume, QCoreApplication::applicationFilePath(), "mediacache_test",
                   "aFullDiskStillSetsTheCacheAside"});
        QVERIFY(run.waitForFinished(60000));
        if (run.exitStatus() == QProcess::NormalExit && run.exitCode() == 99)
            QSKIP("no small volume here: tmpfs cannot be mounted in a user namespace of the test's own");
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());
    }

    // Nothing that is not a cache folder of the person's own is moved or
    // handed: no cache, or a link in its place (the deletion program
    // would remove the link).
    void onlyTheCacheFolderItselfIsHanded_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("no cache") << false;
        QTest::newRow("a link") << true;
    }

    void onlyTheCacheFolderItselfIsHanded()
    {
        QFETCH(bool, linked);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString deletion = heldDeletion(dir);
        qputenv("QUENROW_RUBBISH", QFile::encodeName(deletion));
        QVERIFY(writeFile(dir.filePath("held-rubbish.gate"), ""));
        const QString cache = SettingsEntry::instance()->cacheMediaPath();
        removeCaches();
        QVERIFY(QDir().mkpath(QFileInfo(cache).path()));
        QTemporaryDir elsewhere;
        if (linked) {
            QVERIFY(writeFile(elsewhere.filePath("kept.png"), "kept"));
            QVERIFY(QFile::link(elsewhere.path(), cache));
        }

        QCOMPARE(MediaCache::setAside(), QString());
        MediaCache::handOver();
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(deletion + ".handed"));
        QVERIFY(MediaCache::setAsideFolders().isEmpty());
        QCOMPARE(QFileInfo(cache).isSymLink(), linked);
        if (linked)
            QCOMPARE(contents(elsewhere.filePath("kept.png")), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(MediaCacheTest)
#include "mediacache_test.moc"
