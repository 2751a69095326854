#include "exportleftovers.h"
#include "exporttestfiles.h"
#include "exporttestsupport.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class ExportLeftoversTest : public QObject
{
    Q_OBJECT

private slots:
    // A run folder whose run is over (its marker there, nobody holding it)
    // loses its hidden leftovers at any depth, a device copy's landing
    // folder with what is in it, and its marker; what it wrote whole, its
    // notice and what is not the program's stay. A live run's folder, a
    // folder without a marker and what lies behind a link are not touched.
    void onlyTheLeftoversOfRunsThatAreOver()
    {
        QTemporaryDir dir;
        const QString part = ExportLeftovers::partPrefix();
        const QString over = dir.filePath("over");
        const QString live = dir.filePath("live");
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(over) && QDir().mkpath(live));
        const int crashed = ExportLeftovers::claimRun(over);
        QVERIFY(crashed >= 0);
        ::close(crashed); // as a kill lets it go
        const int running = ExportLeftovers::claimRun(live);
        QVERIFY(running >= 0);
        for (const QString &run : {over, live}) {
            makeFile(run + "/App Photos", "shot.jpg", "whole");
            makeFile(run + "/App Photos", part + "x1", "cut short");
            makeFile(run + "/WhatsApp/resource/Attachment/" + part + "dev1", "IMG_1.JPG", "from the phone");
            makeFile(run, ExportLeftovers::logRoomName(), QByteArray(64, '\0'));
            makeFile(run, "RECOVER NOT FINISHED.txt", "notice");
            makeFile(run, ".persons-own", "hidden, not ours");
        }
        makeFile(elsewhere, part + "behind-a-link", "not the run's");
        QVERIFY(QFile::link(elsewhere, over + "/linked"));
        QVERIFY(QFile::link(over, dir.filePath("link-to-a-run")));
        makeFile(dir.filePath("no-marker"), part + "y", "not a run of ours");

        const QStringList liveBefore = entriesUnder(live);
        QVERIFY(ExportLeftovers::removeIn(dir.path()) >= 5);
        QCOMPARE(entriesUnder(over), (QStringList {".persons-own", "App Photos", "App Photos/shot.jpg",
                                              "RECOVER NOT FINISHED.txt", "WhatsApp", "WhatsApp/resource",
                                              "WhatsApp/resource/Attachment", "linked"}));
        QCOMPARE(entriesUnder(live), liveBefore);
        QCOMPARE(entriesUnder(elsewhere), QStringList {part + "behind-a-link"});
        QCOMPARE(entriesUnder(dir.filePath("no-marker")), QStringList {part + "y"});

        // Its end lets it go: the next look takes what it left.
        ExportLeftovers::releaseRun(running, live);
        QVERIFY(!QFileInfo::exists(live + '/' + ExportLeftovers::runMarkerName()));
        makeFile(live, ExportLeftovers::runMarkerName(), "");
        ExportLeftovers::removeIn(dir.path());
        QVERIFY(!QFileInfo::exists(live + "/App Photos/" + part + "x1"));
    }
};

QTEST_GUILESS_MAIN(ExportLeftoversTest)
#include "exportleftovers_test.moc"
