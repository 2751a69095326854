/*
 * Drives RecoverNatManager through whole runs and checks what lands on disk, what its counters and
 * signals report, and what its export log names as not written. Each test puts records in
 * DeviceParser that point at files under a fresh temporary folder, or at a loopback server that
 * never answers, then starts a run and waits for sigRecoverOver through runUntilOver. A free-space
 * query set on taskWorker lets a test fill the disk or move the root while copies run. The manager
 * is one shared instance, and its static settings (folder, source name, iCloud flow, over delay)
 * carry over between tests, so init and scope guards put them back.
 */
#include "copyproxy.h"
#include "exporttestfiles.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "loopbackhttpserver.h"
#include "recovernatmanager.h"
#include "settingsentry.h"
#include "taskworker.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <utility>

using namespace DeviceData;

namespace
{
    // Builds a MediaInfo inside a QVariant, as DeviceParser holds records. check goes into
    // reserved: 2 marks the record as chosen and 0 leaves it out (skipped.jpg below). origin goes
    // into mediaKind and second into preview; a record with origin 2 and an empty path is copied
    // from preview (second.jpg).
    QVariant media(const QString &name, const QString &path, quint16 check = 2, quint16 origin = 0,
                   const QString &second = QString())
    {
        MediaInfo record;
        record.name = name;
        record.path = path;
        record.preview = second;
        record.mediaKind = origin;
        record.reserved = check;
        return QVariant::fromValue(record);
    }

    // Same as media for a DocumentInfo, chosen by default through reserved = 2.
    QVariant document(const QString &name, const QString &path, quint16 check = 2)
    {
        DocumentInfo record;
        record.name = name;
        record.path = path;
        record.reserved = check;
        return QVariant::fromValue(record);
    }

    // Returns a copy of a media or document record with its time set. A value that does not
    // convert to MediaInfo is read as a DocumentInfo, so any other kind comes back as a default
    // document carrying only the time.
    QVariant dated(QVariant value, qint64 time)
    {
        if (value.canConvert<MediaInfo>()) {
            MediaInfo record = value.value<MediaInfo>();
            record.time = time;
            return QVariant::fromValue(record);
        }
        DocumentInfo record = value.value<DocumentInfo>();
        record.time = time;
        return QVariant::fromValue(record);
    }

    // Reads the modification time in whole seconds straight from stat, so the check sees what the
    // copy set on disk. Returns -1 when stat fails, for example on a missing file, which matches
    // no expected time.
    qint64 modifiedSeconds(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_mtim.tv_sec) : -1;
    }

    using Progress = QList<qulonglong>;
}

// At global scope, as Q_INIT_RESOURCE requires.
static void initTranslations()
{
    // Registers the compiled resource that holds the .qm files, so that :/translations/de-de.qm
    // can be loaded in the language tests.
    Q_INIT_RESOURCE(quenrow_translations);
}

// Every test shares one manager instance. A test may end only after its run has ended
// (sigRecoverOver heard, or isRecovering false), or the next test's run would overlap it.
class RecoverNatManagerTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in init, which deletes the previous folder, so each test starts with an empty
    // backup area and an empty out folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Taken from RecoverNatManager::instance() and not owned here.
    RecoverNatManager *m_manager = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Writes content under the test folder and returns the path writeTestFile gives back, which
    // the records then point at.
    QString makeFile(const QString &name, const QByteArray &content) { return writeTestFile(path(name), content); }

    // What runUntilOver heard. Each Progress holds (processed, total, succeeded): the run with one
    // failure out of 8 ends at {8, 8, 7}, and successCount is 7.
    struct Run
    {
        QList<Progress> progress;
        // One entry per signal, in the order they arrived, so a test can check that the final
        // progress comes just before over. A reset that carries true is stored as "reset true".
        QStringList order; // "progress", "reset", "over"
        // Tests expect exactly one end per run.
        int overs = 0;
    };

    // Starts through start(), waits for sigRecoverOver and a little more.
    Run runUntilOver(const std::function<void()> &start, int timeoutMs = 15000)
    {
        Run run;
        // The connections are kept so they can be cut before returning. The lambdas capture run by
        // reference, so none may fire after this function returns.
        QList<QMetaObject::Connection> links;
        links << connect(m_manager, &RecoverNatManager::sigRecoverProgress, this,
                         [&run](qulonglong p, qulonglong t, qulonglong s) {
                             run.progress.append(Progress{p, t, s});
                             run.order.append("progress");
                         });
        links << connect(m_manager, &RecoverNatManager::sigResetFileProgress, this, [&run](bool value) {
            run.order.append(value ? "reset true" : "reset");
        });
        links << connect(m_manager, &RecoverNatManager::sigRecoverOver, this, [&run] {
            ++run.overs;
            run.order.append("over");
        });
        // Called only after the connects, so even a signal sent from inside startRecover is
        // recorded.
        start();
        QElapsedTimer clock;
        clock.start();
        // qWait spins the event loop, which delivers the queued signals. After timeoutMs it gives
        // up, and the caller then sees overs == 0.
        while (run.overs == 0 && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        // The extra 60 ms gives a second sigRecoverOver, or a late progress report, time to
        // arrive, so a count of 1 means the run really ended once.
        QTest::qWait(60);
        for (const auto &link : links)
            disconnect(link);
        return run;
    }

    // Each run makes one root under out. The path comes back only when exactly one directory is
    // there and is empty otherwise, so a test that expects a single run's folder fails on none or
    // several.
    QString onlyRoot() const
    {
        const QStringList roots = QDir(path("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return roots.size() == 1 ? path("out/" + roots.first()) : QString();
    }

private slots:
    void initTestCase()
    {
        initTranslations();
        registerMetaTypes();
        CopyProxy::setExecutorFactory([]() -> IDBExecutor * { return nullptr; });
        // A 20 ms pause before sigRecoverOver. aRunReadsAsEndedOnlyOnceItsFolderIsClosed raises it
        // to 300 ms and restores 20.
        RecoverNatManager::setOverDelay(20);
        m_manager = RecoverNatManager::instance();
        QVERIFY(m_manager);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir().mkpath(path("out"));
        // Drops the records of the previous test, so each test sees only the records it sets.
        DeviceParser::instance()->clearAll();
        // A folder set here is used in place of the stored setting.
        // checkedFilesLandInTheirCategoryFolders clears it to exercise the setting.
        RecoverNatManager::setRecoverFolder(path("out"));
        RecoverNatManager::setSourceNameProvider([] { return QStringLiteral("iPhone 12"); });
        RecoverNatManager::setICloudFlow(false);
        // Clears any free-space query a previous test left set.
        taskWorker::setFreeSpaceQuery(nullptr);
    }

    // Three ways to have nothing to copy: no categories, an id that matches no category, and real
    // categories left empty by clearAll.
    void emptyRunEndsOnceWithoutAFolder_data()
    {
        QTest::addColumn<QVector<int>>("ids");
        QTest::newRow("no ids") << QVector<int>{};
        QTest::newRow("unknown id") << QVector<int>{7};
        QTest::newRow("empty category") << QVector<int>{Photos, AppDocuments, WhatsAppAttachment};
    }

    void emptyRunEndsOnceWithoutAFolder()
    {
        QFETCH(QVector<int>, ids);
        const Run run = runUntilOver([&] { m_manager->startRecover(ids); });
        QCOMPARE(run.overs, 1);
        // An empty run still reports progress at all zeros at its start and its end, and sends a
        // reset. It makes no root and leaves errorType at 0.
        QCOMPARE(run.progress.first(), (Progress{0, 0, 0}));
        QCOMPARE(run.progress.last(), (Progress{0, 0, 0}));
        QCOMPARE(run.order.mid(run.order.size() - 2), (QStringList{"progress", "over"}));
        QVERIFY(run.order.contains("reset"));
        QCOMPARE(entriesUnder(path("out")), QStringList());
        QCOMPARE(m_manager->errorType(), 0);
    }

    void checkedFilesLandInTheirCategoryFolders()
    {
        // The stored setting names the folder here.
        RecoverNatManager::setRecoverFolder(QString());
        // Written in user scope and cleared again at the end of this test.
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, path("out"), SettingsEntry::UserScope);
        const QString a = makeFile("backup/aa/1", "photo one");
        const QString b = makeFile("backup/aa/2", "photo two");
        const QString c = makeFile("backup/aa/3", "from the second path");
        const QString d = makeFile("backup/aa/4", "a document");
        const QString e = makeFile("backup/aa/5", QByteArray());
        DeviceParser *store = DeviceParser::instance();
        // IMG.JPG and img.jpg differ only by case, so the second becomes img(1).jpg. skipped.jpg
        // is unchecked and the plain string is not a record; neither is counted. The colon in
        // no:colon.jpg and the name ".." are both replaced with "_". missing.jpg points at no file
        // and is the only failure.
        store->setRecords(DeviceGroup, Photos,
                          {media("IMG.JPG", a), media("img.jpg", b), media("skipped.jpg", a, 0),
                           media("second.jpg", QString(), 2, 2, c), media("no:colon.jpg", a), media("..", b),
                           media("missing.jpg", path("backup/aa/none")), QVariant(QStringLiteral("not a record"))});
        // The slashes in a/../../b.txt are replaced, so the file stays inside App Documents.
        // empty.txt shows that a zero-byte source still counts as written.
        store->setRecords(DeviceGroup, AppDocuments, {document("a/../../b.txt", d), document("empty.txt", e)});

        // 7 matches no category and adds no work.
        const Run run = runUntilOver([&] { m_manager->startRecover({Photos, 7, AppDocuments}); });
        QCOMPARE(run.overs, 1);
        const QString root = onlyRoot();
        QVERIFY(!root.isEmpty());
        QVERIFY(QFileInfo(root).fileName().startsWith("iPhone 12_"));
        QCOMPARE(m_manager->recoverPath(), root);
        QCOMPARE(entriesUnder(root),
                 (QStringList{"App Documents", "App Documents/a_.._.._b.txt", "App Documents/empty.txt", "Photos",
                              "Photos/IMG.JPG", "Photos/_", "Photos/img(1).jpg", "Photos/no_colon.jpg",
                              "Photos/second.jpg", "export-log.txt"}));
        // The one file not written, and why.
        QCOMPARE(readAll(root + "/export-log.txt"), QByteArray("not in the backup: Photos/missing.jpg\n"));
        QCOMPARE(m_manager->logFilePath(), root + "/export-log.txt");
        QCOMPARE(m_manager->failures().size(), 1);
        QCOMPARE(m_manager->failures().first().error, RecoverError::SourceMissing);
        QCOMPARE(readAll(root + "/Photos/IMG.JPG"), QByteArray("photo one"));
        QCOMPARE(readAll(root + "/Photos/img(1).jpg"), QByteArray("photo two"));
        QCOMPARE(readAll(root + "/Photos/second.jpg"), QByteArray("from the second path"));
        QCOMPARE(readAll(root + "/App Documents/a_.._.._b.txt"), QByteArray("a document"));

        // 6 chosen photos plus 2 documents give 8; the unchecked record and the plain string are
        // left out. One of the 8 fails, so 7 succeed.
        QCOMPARE(m_manager->totalCount(), 8);
        QCOMPARE(m_manager->processedCount(), 8);
        QCOMPARE(m_manager->successCount(), 7);
        QCOMPARE(m_manager->errorType(), 0);
        QVERIFY(!m_manager->wasStopped());
        QCOMPARE(run.progress.first(), (Progress{0, 8, 0}));
        QCOMPARE(run.progress.last(), (Progress{8, 8, 7}));
        QCOMPARE(run.order.last(), QStringLiteral("over"));
        QCOMPARE(run.order.at(run.order.size() - 2), QStringLiteral("progress"));
        // The processed count never goes backwards from one report to the next.
        for (int i = 1; i < run.progress.size(); ++i)
            QVERIFY(run.progress.at(i).at(0) >= run.progress.at(i - 1).at(0));
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, QVariant(), SettingsEntry::UserScope);
    }

    void quickRunsEachEndOnceWithTheirFinalCounts()
    {
        // Copies that end before the run's own end is seen must still be
        // counted before sigRecoverOver.
        QList<QVariant> list;
        for (int i = 0; i < 12; ++i)
            list.append(media(QStringLiteral("%1.png").arg(i), makeFile(QStringLiteral("backup/%1").arg(i), "tiny")));
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, list);
        // Fifteen runs back to back on the same instance. Each must end once, with all 12 files
        // counted in its last report.
        for (int round = 0; round < 15; ++round) {
            const Run run = runUntilOver([&] { m_manager->startRecover({AppPhotos}); });
            QCOMPARE(run.overs, 1);
            QCOMPARE(run.progress.last(), (Progress{12, 12, 12}));
            QCOMPARE(m_manager->successCount(), 12);
        }
    }

    // A writer counts every record; the window hears of it at most about 20
    // times a second, and last of all the exact counters.
    void progressIsCoalescedAtTheSource()
    {
        // With this many records, reporting every single one would flood the window. The number
        // and date only need to differ from record to record.
        constexpr int Calls = 30000;
        QList<QVariant> calls;
        for (int i = 0; i < Calls; ++i) {
            CHFTInfo call;
            call.value = QStringLiteral("+4131%1").arg(i);
            call.date = 1600000000 + i;
            call.reserved = 2;
            calls.append(QVariant::fromValue(call));
        }
        DeviceParser::instance()->setRecords(DeviceGroup, CallHistory, calls);
        QElapsedTimer clock;
        QList<qint64> times;
        // Records when each report arrives. clock starts just before the run, so the times count
        // from its start.
        auto timing = connect(m_manager, &RecoverNatManager::sigRecoverProgress, this,
                              [&] { times.append(clock.elapsed()); });
        clock.start();
        const Run run = runUntilOver([&] { m_manager->startRecover({CallHistory}); });
        disconnect(timing);
        QCOMPARE(run.overs, 1);
        QCOMPARE(run.progress.first(), (Progress{0, Calls, 0}));
        QCOMPARE(run.progress.last(), (Progress{Calls, Calls, Calls}));
        QCOMPARE(run.order.mid(run.order.size() - 2), (QStringList{"progress", "over"}));
        // The first report and the last one aside, one per interval at most
        // (a coarse timer may fire a little early).
        for (int i = 2; i < times.size() - 1; ++i)
            QVERIFY2(times.at(i) - times.at(i - 1) >= 45,
                     qPrintable(QStringLiteral("reports %1 ms apart").arg(times.at(i) - times.at(i - 1))));
        // Upper bound on the report count. With at least 45 ms between reports over times.last()
        // ms, there are at most times.last()/45 of them, plus the first, the last and one spare.
        // For example, 900 ms allows 3 + 20 = 23.
        QVERIFY2(run.progress.size() <= 3 + times.last() / 45, qPrintable(QString::number(run.progress.size())));
    }

    // A category chosen twice is written once: its files never go over
    // those there, so a second job would only add copies beside them.
    void sameCategoryTwiceWritesOnce()
    {
        const QString a = makeFile("backup/1", "one");
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, {media("a.png", a)});
        // AppPhotos given twice still makes one job: total 1, one file, and no a(1).png beside it.
        const Run run = runUntilOver([&] { m_manager->startRecover({AppPhotos, AppPhotos}); });
        QCOMPARE(run.overs, 1);
        QCOMPARE(entriesUnder(onlyRoot()), (QStringList{"App Photos", "App Photos/a.png"}));
        QCOMPARE(m_manager->totalCount(), 1);
        QCOMPARE(m_manager->successCount(), 1);
    }

    // A category's folder is made as its first file goes in: none for a
    // category whose files the backup lacks, none for the kinds of a chat's
    // attachments that hold no file.
    void foldersComeWithTheirFirstFile()
    {
        const QString a = makeFile("backup/1", "photo");
        DeviceParser *store = DeviceParser::instance();
        // Records for one kind of chat attachment. ImageKind's file lands in WhatsApp
        // Attachment/Photos.
        store->setSessionRecords(WhatsAppAttachment, ImageKind, {media("chat.jpg", a)});
        // unchecked.pdf is left out. gone.pdf has no path, so it is logged under WhatsApp
        // Attachment/Documents, and no Documents folder is made.
        store->setSessionRecords(WhatsAppAttachment, 12, {document("unchecked.pdf", a, 0), document("gone.pdf", QString())});
        // Messages attachments with empty paths are logged as not in the backup, and no Messages
        // Attachment folder appears.
        store->setRecords(DeviceGroup, MessagesAttachment, {media("IMG_0177.JPG", QString()), media("IMG_0178.JPG", QString())});
        store->setRecords(DeviceGroup, AppPhotos, {media("lost.jpg", path("backup/none"))});
        const Run run = runUntilOver([&] { m_manager->startRecover({WhatsAppAttachment, MessagesAttachment, AppPhotos}); });
        QCOMPARE(run.overs, 1);
        QCOMPARE(entriesUnder(onlyRoot()),
                 (QStringList{"WhatsApp Attachment", "WhatsApp Attachment/Photos", "WhatsApp Attachment/Photos/chat.jpg",
                              "export-log.txt"}));
        QCOMPARE(readAll(onlyRoot() + "/export-log.txt"),
                 QByteArray("not in the backup: WhatsApp Attachment/Documents/gone.pdf\n"
                            "not in the backup: Messages Attachment/IMG_0177.JPG\n"
                            "not in the backup: Messages Attachment/IMG_0178.JPG\n"
                            "not in the backup: App Photos/lost.jpg\n"));
        // Five chosen records: chat.jpg, gone.pdf, the two Messages attachments and lost.jpg. Only
        // chat.jpg is written.
        QCOMPARE(m_manager->totalCount(), 5);
        QCOMPARE(m_manager->processedCount(), 5);
        QCOMPARE(m_manager->successCount(), 1);
    }

    void rootNamesAreSafeAndNeverShared()
    {
        const QString a = makeFile("backup/1", "one");
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, {media("a.png", a)});
        // The colon and the slash in this name are each replaced with "_", so the root begins
        // "iPad_ 9_10_".
        RecoverNatManager::setSourceNameProvider([] { return QStringLiteral("iPad: 9/10"); });
        runUntilOver([&] { m_manager->startRecover({AppPhotos}); });
        const QString first = m_manager->recoverPath();
        runUntilOver([&] { m_manager->startRecover({AppPhotos}); });
        const QString second = m_manager->recoverPath();
        QVERIFY(QFileInfo(first).fileName().startsWith("iPad_ 9_10_"));
        QVERIFY(first != second);
        // Within one second the stamp repeats, and the second root moves on.
        if (second.left(first.size()) == first)
            QCOMPARE(second, first + "_1");
        QCOMPARE(readAll(first + "/App Photos/a.png"), QByteArray("one"));
        QCOMPARE(readAll(second + "/App Photos/a.png"), QByteArray("one"));

        // With the iCloud flow on, the root is named after the stored account in place of the
        // source name, and its colon is replaced too.
        SettingsEntry::instance()->setValue(SettingsKey::ICloudAccount, "me:you@example.com", SettingsEntry::UserScope);
        RecoverNatManager::setICloudFlow(true);
        runUntilOver([&] { m_manager->startRecover({AppPhotos}); });
        QVERIFY(QFileInfo(m_manager->recoverPath()).fileName().startsWith("me_you@example.com_"));
        RecoverNatManager::setICloudFlow(false);
    }

    void exportFileNamesItsTarget_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // A name without a suffix takes the source's suffix, and a trailing dot is not doubled.
        // The suffix check is case-sensitive, so a.jpg still gets .JPG added. An empty name keeps
        // the source's name, and slashes and colons become "_".
        QTest::newRow("suffix added") << "IMG_1.JPG" << "photo" << "photo.JPG";
        QTest::newRow("no second dot") << "IMG_1.JPG" << "photo." << "photo.JPG";
        QTest::newRow("case-sensitive suffix") << "IMG_1.JPG" << "a.jpg" << "a.jpg.JPG";
        QTest::newRow("own name") << "IMG_1.JPG" << "" << "IMG_1.JPG";
        QTest::newRow("unsafe name") << "clip.mov" << "a/b:c" << "a_b_c.mov";
    }

    void exportFileNamesItsTarget()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString local = makeFile("cache/" + source, "content");
        // exportFile copies one local file as a run of one: the root then holds just that file,
        // with no category folder.
        const Run run = runUntilOver([&] { m_manager->exportFile(local, name); });
        QCOMPARE(run.overs, 1);
        QCOMPARE(run.progress.first(), (Progress{0, 1, 0}));
        QCOMPARE(run.progress.last(), (Progress{1, 1, 1}));
        QCOMPARE(entriesUnder(onlyRoot()), QStringList{expected});
    }

    // Once the disk is full every file is written whole or named, once:
    // those that met the full disk, and those the stop left unwritten.
    void notEnoughSpaceStopsTheRun()
    {
        QList<QVariant> list;
        // 30 files of 16 bytes each, listed under both Photos and App Photos: 60 copies in all.
        for (int i = 0; i < 30; ++i)
            list.append(media(QStringLiteral("%1.jpg").arg(i), makeFile(QStringLiteral("backup/%1").arg(i), "0123456789abcdef")));
        DeviceParser::instance()->setRecords(DeviceGroup, Photos, list);
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, list);
        // Photos find the disk full; App Photos wait until the manager has
        // heard of it.
        taskWorker::setFreeSpaceQuery([this](const QString &folder) {
            // Any folder ending in /Photos, but not /App Photos, reports 4 bytes free, fewer than
            // one 16-byte file needs.
            if (folder.endsWith("/Photos") && !folder.endsWith("/App Photos"))
                return qint64(4);
            QElapsedTimer clock;
            clock.start();
            // Other folders block the copying thread for up to 5 s, until the manager reports
            // errorType 3, so App Photos copies go on only once the full disk is known. They then
            // report 1 TiB free.
            while (m_manager->errorType() != 3 && clock.elapsed() < 5000)
                QThread::msleep(1);
            return qint64(1) << 40;
        });
        const Run run = runUntilOver([&] { m_manager->startRecover({Photos, AppPhotos}); });
        taskWorker::setFreeSpaceQuery(nullptr);
        QCOMPARE(run.overs, 1);
        // 3 is the value the full disk leaves, and the run does not count as stopped by the
        // person.
        QCOMPARE(m_manager->errorType(), 3);
        QVERIFY(!m_manager->wasStopped());
        QCOMPARE(m_manager->totalCount(), 60);
        QCOMPARE(m_manager->processedCount(), 60);

        const QString root = onlyRoot();
        // Only .jpg entries count as written files; the folders and the log are left out.
        QStringList written = entriesUnder(root).filter(".jpg");
        QCOMPARE(m_manager->successCount(), written.size());
        QMap<QString, QString> named; // file -> why
        // Each log line reads "reason: destination". Splitting at the last ": " keeps whole any
        // reason that itself contains ": ". The check fails if a file is named twice.
        for (const QByteArray &line : readAll(root + "/export-log.txt").split('\n')) {
            if (line.isEmpty())
                continue;
            const int colon = line.lastIndexOf(": ");
            QVERIFY2(!named.contains(line.mid(colon + 2)), line.constData());
            named.insert(line.mid(colon + 2), line.left(colon));
        }
        // Each of the 60 files is either written or named, never both and never neither.
        QCOMPARE(named.size() + written.size(), 60);
        for (int i = 0; i < 30; ++i) {
            const QString photo = QStringLiteral("Photos/%1.jpg").arg(i);
            const QString app = QStringLiteral("App Photos/%1.jpg").arg(i);
            QVERIFY2(named.value(photo) == "could not be written: the disk is full"
                         || named.value(photo) == "not written: the run stopped, the disk is full",
                     qPrintable(photo + " " + named.value(photo)));
            // Each App Photos file is either written or named as left unwritten by the stop.
            QVERIFY2(written.contains(app) != named.contains(app), qPrintable(app));
            if (named.contains(app))
                QCOMPARE(named.value(app), QStringLiteral("not written: the run stopped, the disk is full"));
        }
        // Each named file matches exactly one failure.
        QCOMPARE(m_manager->failures().size(), named.size());
        // Ended early by the disk: the folder says it lacks some of what was chosen.
        QVERIFY(QFileInfo::exists(root + "/RECOVER NOT FINISHED.txt"));
    }

    // A root that goes away is never made again: the run stops, and what
    // it had not written is among the failures.
    void aFolderThatIsGoneStopsTheRun()
    {
        QList<QVariant> list;
        for (int i = 0; i < 20; ++i)
            list.append(media(QStringLiteral("%1.jpg").arg(i), makeFile(QStringLiteral("backup/%1").arg(i), "photo")));
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, list);
        // Gone at once (moved away, as an unmounted volume takes it) before
        // the first file is opened, whatever the copies' order.
        std::mutex mutex;
        // The query runs from several copies, so the mutex together with exchange lets only the
        // first call move the root away.
        bool removed = false;
        taskWorker::setFreeSpaceQuery([this, &mutex, &removed](const QString &) {
            std::lock_guard<std::mutex> locker(mutex);
            if (!std::exchange(removed, true))
                QDir().rename(onlyRoot(), path("gone"));
            return qint64(1) << 40;
        });
        const Run run = runUntilOver([&] { m_manager->startRecover({AppPhotos}); });
        taskWorker::setFreeSpaceQuery(nullptr);
        QCOMPARE(run.overs, 1);
        // 4 is the value this run ends with once its root is gone; unusableFolderEndsWithFour
        // expects it too.
        QCOMPARE(m_manager->errorType(), 4);
        QVERIFY(!QFileInfo::exists(m_manager->recoverPath()));
        QCOMPARE(m_manager->successCount(), 0);
        QCOMPARE(m_manager->processedCount(), 20);
        QSet<QString> files;
        // Each failure is either the missing disk or the stop that the missing disk caused, and
        // all 20 destinations are distinct.
        for (const RecoverFailure &failure : m_manager->failures()) {
            QVERIFY2(failure.error == RecoverError::DiskNotFound
                         || (failure.error == RecoverError::RunStopped && failure.cause == RecoverError::DiskNotFound),
                     qPrintable(RecoverNatManager::failureLine(failure, m_manager->recoverPath())));
            files.insert(failure.destination);
        }
        QCOMPARE(files.size(), 20);
        // No log is written, since the root it would go in is gone.
        QVERIFY(m_manager->logFilePath().isEmpty());
        // Where it went, the run left nothing of its own: the folder held
        // only its notice and hidden files, and went with them.
        QVERIFY2(!QFileInfo::exists(path("gone")), qPrintable(entriesUnder(path("gone")).join(", ")));
    }

    // A folder renamed or moved away while a run went: the run's end finds
    // it there and takes its hidden files (what it was writing, its log's
    // room, its marker) out of it; what it wrote stays, with its notice.
    void aMovedFolderKeepsNothingHiddenOfTheRun()
    {
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, {media("a.png", makeFile("backup/1", "photo"))});
        // This document's path is a URL on a server that never answers, so its copy stays open
        // until the stop.
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, {document("b.pdf", server.url("/b"))});
        const Run run = runUntilOver([&] {
            m_manager->startRecover({AppPhotos, AppDocuments});
            // The download's temporary is open before its request goes.
            QVERIFY(server.waitForRequests(1, 10000));
            // Waits for the photo to be written, then moves the root while the download is still
            // open.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(onlyRoot() + "/App Photos/a.png"), 10000);
            QVERIFY(QDir().rename(onlyRoot(), path("moved")));
            m_manager->stop();
        });
        QCOMPARE(run.overs, 1);
        // The run's end makes nothing again under out.
        QCOMPARE(entriesUnder(path("out")), QStringList());
        QCOMPARE(entriesUnder(path("moved")),
                 (QStringList{"App Photos", "App Photos/a.png", "RECOVER NOT FINISHED.txt"}));
    }

    // Every file a run copies carries its record's date as its modification
    // time; one without a date keeps its backup file's.
    void copiesCarryTheirRecordsDate()
    {
        const QString photo = makeFile("backup/1", "photo");
        const QString document = makeFile("backup/2", "pdf");
        // Sets both times of the backup document to 1234567890 s, so that keeping them can be told
        // apart from the copy time.
        const struct timespec old[2] = {{1234567890, 0}, {1234567890, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(document).constData(), old, 0), 0);
        DeviceParser *store = DeviceParser::instance();
        store->setRecords(DeviceGroup, Photos, {dated(media("a.jpg", photo), 600000000)});
        // The "::" reaches the helper, since the local QString named document hides it. A time of
        // 0 means the record has no date.
        store->setRecords(DeviceGroup, AppDocuments, {dated(::document("b.pdf", document), 0)});
        const Run run = runUntilOver([&] { m_manager->startRecover({Photos, AppDocuments}); });
        QCOMPARE(run.overs, 1);
        const QString root = onlyRoot();
        // The record time 600000000 is written with the fixed offset 978307200 added, so the
        // copy's modification time is their sum.
        QCOMPARE(modifiedSeconds(root + "/Photos/a.jpg"), qint64(600000000 + 978307200));
        QCOMPARE(modifiedSeconds(root + "/App Documents/b.pdf"), qint64(1234567890));
    }

    // The list of the files not written reads in the person's language, as
    // the box that names it does.
    void theListReadsInThePersonsLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        QCoreApplication::installTranslator(&german);
        DeviceParser::instance()->setRecords(DeviceGroup, Photos, {media("missing.jpg", path("backup/none"))});
        const Run run = runUntilOver([&] { m_manager->startRecover({Photos}); });
        // Removed before any check, so a failed check leaves no German translator installed for
        // later tests.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(run.overs, 1);
        const QByteArray log = readAll(m_manager->logFilePath());
        // Only the reason and the file name are pinned; the folder part in between is not checked.
        QVERIFY2(log.startsWith("nicht im Backup: ") && log.endsWith("/missing.jpg\n"), log.constData());
    }

    // While a Recover runs its folder says so first, in the person's
    // language, beside a hidden marker; its end takes both away.
    void theFolderSaysARunHasNotEnded()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        QCoreApplication::installTranslator(&german);
        // The guard removes the translator even when a check returns early.
        auto restore = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, {document("a.pdf", server.url("/a"))});
        QString notice;
        const Run run = runUntilOver([&] {
            m_manager->startRecover({AppDocuments});
            QVERIFY(server.waitForRequests(1, 10000));
            // The notice's file name is translated as well.
            notice = onlyRoot() + QStringLiteral("/WIEDERHERSTELLUNG NICHT ABGESCHLOSSEN.txt");
            QVERIFY2(readAll(notice).startsWith("Diese Wiederherstellung wurde nicht abgeschlossen"),
                     qPrintable(entriesUnder(path("out")).join(", ")));
            QVERIFY(QFileInfo::exists(onlyRoot() + "/.quenrow-run"));
            m_manager->stop();
        });
        QCOMPARE(run.overs, 1);
        QVERIFY(!notice.isEmpty());
        // A stop before anything was written removes the notice, the marker and the root itself.
        QVERIFY(!QFileInfo::exists(notice));
        QCOMPARE(entriesUnder(path("out")), QStringList());
    }

    // The quit waits while a Recover runs: the run must not read as ended
    // before its folder is closed (its log written, its notice and marker
    // gone) and its end told, or the process would end in between.
    void aRunReadsAsEndedOnlyOnceItsFolderIsClosed_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stopped") << true;
        QTest::newRow("ended with a file not written") << false;
    }

    void aRunReadsAsEndedOnlyOnceItsFolderIsClosed()
    {
        QFETCH(bool, stop);
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        // Stopped: one download that never answers. Ended: one file that copies and one whose
        // source is missing, so a log is written.
        const QList<QVariant> records = stop ? QList<QVariant>{document("a.pdf", server.url("/a"))}
                                             : QList<QVariant>{document("a.pdf", makeFile("backup/a", "pdf")),
                                                               document("gone.pdf", path("backup/none"))};
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, records);
        // A pause before the end is told that the reading below must not fall in.
        RecoverNatManager::setOverDelay(300);
        auto restore = qScopeGuard([] { RecoverNatManager::setOverDelay(20); });
        int overs = 0;
        const auto link = connect(m_manager, &RecoverNatManager::sigRecoverOver, this, [&overs] { ++overs; });
        auto unlink = qScopeGuard([link] { disconnect(link); });
        m_manager->startRecover({AppDocuments});
        // The run reads as going as soon as startRecover returns.
        QVERIFY(m_manager->isRecovering());
        if (stop) {
            QVERIFY(server.waitForRequests(1, 10000));
            m_manager->stop();
        }
        QElapsedTimer clock;
        clock.start();
        // Polls in 1 ms steps so the moment isRecovering turns false is caught within the 300 ms
        // pause.
        while (m_manager->isRecovering() && clock.elapsed() < 15000)
            QTest::qWait(1);
        QVERIFY(!m_manager->isRecovering());
        // By the time isRecovering reads false, the end has been told exactly once.
        QCOMPARE(overs, 1);
        if (stop) {
            QCOMPARE(entriesUnder(path("out")), QStringList());
        } else {
            const QString root = onlyRoot();
            QCOMPARE(entriesUnder(root), (QStringList{"App Documents", "App Documents/a.pdf", "export-log.txt"}));
            QCOMPARE(readAll(root + "/export-log.txt"), QByteArray("not in the backup: App Documents/gone.pdf\n"));
        }
    }

    // A stop after a file was written leaves a folder without some of what
    // was chosen: its notice stays beside the file, the hidden marker goes.
    void aStoppedRunKeepsItsNoticeBesideWhatItWrote()
    {
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        DeviceParser::instance()->setRecords(DeviceGroup, AppPhotos, {media("a.png", makeFile("backup/1", "photo"))});
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, {document("b.pdf", server.url("/b"))});
        const Run run = runUntilOver([&] {
            m_manager->startRecover({AppPhotos, AppDocuments});
            QVERIFY(server.waitForRequests(1, 10000));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(onlyRoot() + "/App Photos/a.png"), 10000);
            m_manager->stop();
        });
        QCOMPARE(run.overs, 1);
        QVERIFY(m_manager->wasStopped());
        const QString root = onlyRoot();
        QCOMPARE(entriesUnder(root), (QStringList{"App Photos", "App Photos/a.png", "RECOVER NOT FINISHED.txt"}));
        // Without a translator installed, the notice is in English.
        QVERIFY(readAll(root + "/RECOVER NOT FINISHED.txt").startsWith("This Recover did not finish"));
    }

    void unusableFolderEndsWithFour()
    {
        const QString file = makeFile("plain", "keep me");
        // A plain file given as the recover folder, so the root cannot be made under it.
        RecoverNatManager::setRecoverFolder(file);
        DeviceParser::instance()->setRecords(DeviceGroup, Photos, {media("a.jpg", makeFile("backup/1", "x"))});
        const Run run = runUntilOver([&] { m_manager->startRecover({Photos}); });
        QCOMPARE(run.overs, 1);
        QCOMPARE(m_manager->errorType(), 4);
        QCOMPARE(m_manager->successCount(), 0);
        // The file given as the folder is left as it was.
        QCOMPARE(readAll(file), QByteArray("keep me"));
        QVERIFY(QFileInfo(file).isFile());
        // The reason, and no file named as if a folder had gone.
        QVERIFY(!m_manager->madeRoot());
        // Making the root under a regular file fails with ENOTDIR, and that is kept as the reason.
        QCOMPARE(m_manager->rootError(), ENOTDIR);
        // No file is logged as if a folder had gone.
        QCOMPARE(m_manager->failures().size(), 0);
    }

    void stopDuringTheCopiesEndsOnce()
    {
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        server.setDefaultReply(testsupport::LoopbackHttpServer::Reply::neverAnswer());
        QList<QVariant> list;
        for (int i = 0; i < 20; ++i)
            list.append(document(QStringLiteral("%1.pdf").arg(i), server.url(QStringLiteral("/%1").arg(i))));
        DeviceParser::instance()->setRecords(DeviceGroup, AppDocuments, list);
        const Run run = runUntilOver([&] {
            m_manager->startRecover({AppDocuments});
            QVERIFY(server.waitForRequests(1, 10000));
            m_manager->stop();
        });
        QCOMPARE(run.overs, 1);
        QVERIFY(m_manager->wasStopped());
        QCOMPARE(m_manager->successCount(), 0);
        // Fewer than 20 were processed, since the stop cut the downloads short.
        QVERIFY(m_manager->processedCount() < 20);
        // Nothing was written: no folder stays, not even the run's own.
        QCOMPARE(entriesUnder(path("out")), QStringList());
        // The copier is idle once the end has been told.
        QVERIFY(!CopyProxy::instance()->isRunning());
    }
};

QTEST_GUILESS_MAIN(RecoverNatManagerTest)
#include "recovernatmanager_test.moc"
