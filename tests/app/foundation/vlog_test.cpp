/*
 * Tests the vlog logger by reading back the file it writes at $QUENROW_LOG_DIR/app.txt. The slots
 * run in declared order and share one log: the first checks that entries made before vlogInit are
 * dropped, which is why the second may expect exactly two lines, and later slots read only the
 * last line or filter by text. The planted-link case is skipped unless its own variable is set, so
 * it runs in a separate process before any open. Each entry ends in a level tag, a source location
 * in vlog.h, and then the text unchanged.
 */
#include "vlog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <thread>
#include <vector>

#include <sys/stat.h>

class VlogTest : public QObject
{
    Q_OBJECT

private:
    // Uses lstat, so a link reports its own mode rather than its target's. Only the permission
    // bits are kept, and 0 means the path could not be read.
    static unsigned modeOf(const QString &path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0;
    }

    static QString logFile() { return qEnvironmentVariable("QUENROW_LOG_DIR") + "/app.txt"; }

    // A missing log gives an empty list, and empty lines are skipped, so a trailing newline adds
    // no entry.
    static QStringList logLines()
    {
        QFile file(logFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("QUENROW_LOG_DIR"));
        // The log is removed so that line counts start from nothing; the folder itself must come
        // from the environment.
        QFile::remove(logFile());
    }

    // Runs first: nothing is open yet.
    void entriesBeforeInitAreDropped()
    {
        vlogInfo("before the log is open");
        vlogError("before the log is open");
        // Either no file was made, or the file stays empty.
        QVERIFY(!QFile::exists(logFile()) || logLines().isEmpty());
    }

    // Run alone, as vlog_planted_log, before anything opened the log: a
    // link planted as the log in a log folder others may write to is not
    // followed, nor its target's mode changed; the entries go to a fresh
    // file of the person's beside it.
    void aPlantedLogIsLeftAsItIs()
    {
        if (qEnvironmentVariableIsEmpty("QUENROW_TEST_PLANTED_LOG"))
            QSKIP("runs as vlog_planted_log, in a process of its own");
        const QString folder = qEnvironmentVariable("QUENROW_LOG_DIR");
        const QString target = qEnvironmentVariable("QUENROW_TEST_HOME") + "/kept.txt";
        // The guard runs on every exit, including an early return from a failed check, so the
        // link, the target and any fresh file do not leak into later runs.
        const auto cleanup = qScopeGuard([&] {
            QFile::remove(logFile());
            QFile::remove(target);
            for (const QString &fresh : QDir(folder).entryList({"app-*.txt"}, QDir::Files))
                QFile::remove(folder + '/' + fresh);
        });
        {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write("kept\n");
        }
        // The mode 0640 differs from the 0600 the logger gives its own files, so a chmod made
        // through the link would show.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
        // The link sits where the log would be opened.
        QVERIFY(QFile::link(target, logFile()));

        vlogInit();
        vlogInfo(QStringLiteral("an entry of ours"));

        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
        QCOMPARE(modeOf(target), 0640u);
        QVERIFY(QFileInfo(logFile()).isSymLink());
        // Instead of following the link, the logger made exactly one new app-*.txt file beside it,
        // readable and writable by its owner only.
        const QStringList fresh = QDir(folder).entryList({"app-*.txt"}, QDir::Files);
        QCOMPARE(fresh.size(), 1);
        QFile log(folder + '/' + fresh.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("vlog.h:51 an entry of ours"));
        QCOMPARE(modeOf(log.fileName()), 0600u);
    }

    void writesLevelsWithTextIntact()
    {
        vlogInit();
        vlogInit(); // a second open must neither throw nor reopen the file
        // A percent sign, accented Latin, CJK and an emoji check that text is written as UTF-8
        // without change.
        vlogInfo(QStringLiteral("50% é 中 😀"));
        vlogError(QStringLiteral("x"));
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 2);
        // Only the ends of the lines are compared. [2] marks info and [4] marks error, and each
        // level reports its own line in vlog.h.
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("[2] vlog.h:51 50% é 中 😀")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("[4] vlog.h:69 x")), qPrintable(lines.at(1)));
    }

    void formatLikeTextIsWrittenAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        // Printf-style conversions, a lone or doubled percent and a 20000-character line must all
        // appear literally and whole.
        QTest::newRow("conversions") << "%s %d %n %ls %p";
        QTest::newRow("lone percent") << "100%";
        QTest::newRow("doubled percent") << "%%";
        QTest::newRow("long line") << QString(20000, QChar(0x4E2D));
    }

    void formatLikeTextIsWrittenAsGiven()
    {
        QFETCH(QString, text);
        vlogInit();
        vlogInfo(text);
        QVERIFY(logLines().last().endsWith("vlog.h:51 " + text));
    }

    void concurrentWritersNeverTearALine()
    {
        vlogInit();
        const QString padding(200, 'y');
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // Each thread gets its own copy of padding and writes 1000 lines of about 220
            // characters.
            threads.emplace_back([t, padding] {
                for (int n = 0; n < 1000; ++n)
                    vlogInfo(QStringLiteral("writer %1 line %2 %3").arg(t).arg(n).arg(padding));
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        // The pattern is anchored at the end, so a line cut short or merged with another fails the
        // match.
        const QRegularExpression whole(QStringLiteral("\\[2\\] vlog\\.h:51 writer (\\d) line (\\d+) y{200}$"));
        QSet<QString> seen;
        for (const QString &line : logLines()) {
            // Lines from earlier slots share the file and are skipped.
            if (!line.contains("writer "))
                continue;
            const QRegularExpressionMatch match = whole.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
            seen.insert(match.captured(1) + '/' + match.captured(2));
        }
        // Eight writers times 1000 lines give 8000 distinct writer/line pairs, so no line was lost
        // or torn.
        QCOMPARE(seen.size(), 8000);
    }
};

// Runs the slots with a console-only QCoreApplication.
QTEST_GUILESS_MAIN(VlogTest)
#include "vlog_test.moc"
