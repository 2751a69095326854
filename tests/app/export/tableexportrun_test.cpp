/*
 * Runs RecoverNatManager over all seeded categories at once and checks the result on disk and
 * through its signals. initTestCase sets the manager's static hooks before any run: a CopyProxy
 * executor factory, an over delay of 20, the output folder, a fixed source name and no iCloud
 * flow. seededRun loads each category's records into DeviceParser and starts the run, then waits
 * for sigRecoverOver. It compares every category folder with the writer tests' golden fixtures and
 * checks the last progress signal.
 */
#include "copyproxy.h"
#include "deviceparser.h"
#include "exportpages.h"
#include "exportseeds.h"
#include "recovernatmanager.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceData;

// A whole export run of the seeded table and voice categories through the
// manager: the same folders as the writers' fixtures, under the run's root,
// with every file copied and the counters at the total.
class TableExportRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerMetaTypes();
        QVERIFY(m_dir.isValid());
        // Every executor requested through CopyProxy is null in this test.
        CopyProxy::setExecutorFactory([]() -> IDBExecutor * { return nullptr; });
        RecoverNatManager::setOverDelay(20);
        RecoverNatManager::setRecoverFolder(m_dir.filePath("out"));
        RecoverNatManager::setSourceNameProvider([] { return QStringLiteral("iPhone 12"); });
        RecoverNatManager::setICloudFlow(false);
        // The out folder must exist before the run; seededRun expects exactly one root folder to
        // appear inside it.
        QDir().mkpath(m_dir.filePath("out"));
    }

    void seededRun()
    {
        // Reset here because this class has no init slot, and the duplicate names checked below
        // expect numbering to start afresh.
        ExportPages::resetAttachmentNames();
        const QList<SeedCategory> categories = seedCategories(m_dir.filePath("source"));
        QVector<int> ids;
        int checked = 0;
        for (const SeedCategory &category : categories) {
            // Records are stored under DeviceGroup by category id, and the same ids are then
            // passed to startRecover.
            DeviceParser::instance()->setRecords(DeviceGroup, category.id, category.records);
            ids << category.id;
            // checked sums the checked records of every category; the last progress signal's third
            // value must reach at least this.
            checked += category.checked;
        }
        RecoverNatManager *manager = RecoverNatManager::instance();
        QList<QList<qulonglong>> progress;
        bool over = false;
        connect(manager, &RecoverNatManager::sigRecoverProgress, this,
                [&](qulonglong p, qulonglong t, qulonglong s) { progress.append({p, t, s}); });
        connect(manager, &RecoverNatManager::sigRecoverOver, this, [&] { over = true; });
        manager->startRecover(ids);
        QElapsedTimer clock;
        clock.start();
        // Waits at most 30 seconds while spinning the event loop so queued signals arrive; a run
        // that never ends fails at QVERIFY(over).
        while (!over && clock.elapsed() < 30000)
            QTest::qWait(10);
        QVERIFY(over);
        QCOMPARE(manager->errorType(), 0);

        const QStringList roots = QDir(m_dir.filePath("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(roots.size(), 1);
        const QString root = m_dir.filePath("out/" + roots.first());
        for (const SeedCategory &category : categories) {
            const QString folder = root + '/' + category.name;
            const QString fixture = goldenPath("folders/" + category.name);
            // Iterates the fixture, not the output, so output files absent from the fixture are
            // allowed.
            QDirIterator it(fixture, QDir::Files, QDirIterator::Subdirectories);
            int compared = 0;
            while (it.hasNext()) {
                const QString relative = QDir(fixture).relativeFilePath(it.next());
                QCOMPARE(readBytes(folder + '/' + relative), readBytes(fixture + '/' + relative));
                ++compared;
            }
            // Requiring at least two files guards against a fixture folder that is empty or
            // missing.
            QVERIFY(compared >= 2);
            QVERIFY(QFile::exists(folder + '/' + category.name + ".html"));
        }
        // Both contacts named their photo "photo.jpg": each keeps its own
        // ("=Bob" goes before "Lee, Ann").
        QCOMPARE(readBytes(root + "/Contacts/resource/Attachment/photo.jpg"), QByteArray("\xff\xd8 bob \xff\xd9"));
        QCOMPARE(readBytes(root + "/Contacts/resource/Attachment/photo(1).jpg"), QByteArray("\xff\xd8 ann \xff\xd9"));
        QCOMPARE(readBytes(root + "/Calendars/resource/Attachment/a.jpg"), QByteArray("first"));
        QCOMPARE(readBytes(root + "/Calendars/resource/Attachment/a(1).jpg"), QByteArray("second"));
        QCOMPARE(readBytes(root + "/Voice Memos/resource/Attachment/Idea_ song.m4a"), QByteArray("memo audio"));
        QCOMPARE(readBytes(root + "/Contacts/resource/ATIcon/defult-user.png").left(4), QByteArray("\x89PNG"));
        QVERIFY(QFile::exists(root + "/Safari History/assets/nobody.svg"));

        QVERIFY(!progress.isEmpty());
        const QList<qulonglong> last = progress.last();
        // At the end the first two values, processed and total, must be equal.
        QCOMPARE(last.at(0), last.at(1));
        QVERIFY(last.at(2) >= qulonglong(checked));
        QCOMPARE(manager->processedCount(), manager->totalCount());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TableExportRunTest)
#include "tableexportrun_test.moc"
