#include "exporttestfiles.h"
#include "exporttestsupport.h"
#include "fulldisk.h"
#include "wholefile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    // While it is written a file has a hidden name of the program's own;
    // its name comes only with commit.
    void takesItsNameOnlyWhenWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Notes.csv");
        WholeFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.file().write("half"), qint64(4));
        QVERIFY(!QFileInfo::exists(path));
        const QStringList writing = entriesUnder(dir.path());
        QCOMPARE(writing.size(), 1);
        QVERIFY(writing.first().startsWith(ExportLeftovers::partPrefix()));
        QCOMPARE(file.file().write(" and whole"), qint64(10));
        QVERIFY(file.commit());
        QCOMPARE(file.path(), path);
        QCOMPARE(readBytes(path), QByteArray("half and whole"));
        QCOMPARE(entriesUnder(dir.path()), QStringList {"Notes.csv"});
    }

    // A name taken moves on by the export's rule; asked not to, the commit
    // fails and what was there keeps its bytes.
    void neverWritesOverAFile_data()
    {
        QTest::addColumn<bool>("renumber");
        QTest::newRow("next free name") << true;
        QTest::newRow("fails") << false;
    }
    void neverWritesOverAFile()
    {
        QFETCH(bool, renumber);
        QTemporaryDir dir;
        makeFile(dir.path(), "shot.jpg", "theirs");
        makeFile(dir.path(), "shot(1).jpg", "theirs too");
        WholeFile file(dir.filePath("shot.jpg"));
        QVERIFY(file.open());
        file.file().write("ours");
        QCOMPARE(file.commit(renumber), renumber);
        QCOMPARE(readBytes(dir.filePath("shot.jpg")), QByteArray("theirs"));
        QCOMPARE(readBytes(dir.filePath("shot(1).jpg")), QByteArray("theirs too"));
        if (renumber) {
            QCOMPARE(file.path(), dir.filePath("shot(2).jpg"));
            QCOMPARE(readBytes(file.path()), QByteArray("ours"));
        } else {
            QCOMPARE(file.error(), EEXIST);
        }
        QCOMPARE(entriesUnder(dir.path()).size(), renumber ? 3 : 2);
    }

    // Below a run's root, a missing folder comes with the file's name: the
    // temporary lies in the nearest folder there. The root itself is never
    // made again.
    void foldersComeWithTheWholeFile()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("run");
        QVERIFY(QDir().mkpath(root));
        WholeFile file(root + "/WhatsApp/resource/Attachment/a.jpg", root);
        QVERIFY(file.open());
        file.file().write("photo");
        QStringList writing = entriesUnder(root);
        QCOMPARE(writing.size(), 1);
        QVERIFY(writing.first().startsWith(ExportLeftovers::partPrefix()));
        QVERIFY(file.commit());
        QCOMPARE(entriesUnder(root), (QStringList {"WhatsApp", "WhatsApp/resource", "WhatsApp/resource/Attachment",
                                              "WhatsApp/resource/Attachment/a.jpg"}));

        WholeFile gone(root + "/Photos/b.jpg", root);
        QVERIFY(gone.open());
        QVERIFY(QDir(root).removeRecursively());
        QVERIFY(!gone.commit());
        QCOMPARE(gone.error(), ENOENT);
        QVERIFY(!QFileInfo::exists(root));
    }

    // Dropped, or a write that failed: nothing is left, under any name.
    void aFailedFileLeavesNothing()
    {
        QTemporaryDir dir;
        {
            WholeFile dropped(dir.filePath("dropped.txt"));
            QVERIFY(dropped.open());
            dropped.file().write("never whole");
        }
        const FullDiskAt full({dir.filePath("full.txt")});
        WholeFile file(dir.filePath("full.txt"));
        QVERIFY(file.open());
        file.file().write(QByteArray(1 << 17, 'x'));
        QVERIFY(!file.commit());
        QCOMPARE(file.error(), ENOSPC);
        QCOMPARE(entriesUnder(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "wholefile_test.moc"
