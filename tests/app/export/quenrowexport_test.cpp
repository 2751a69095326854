#include "backupbuilder.h"
#include "chatstoragebuilder.h"
#include "childprogram.h"
#include "exporttestfiles.h"
#include "foldersnapshot.h"
#include "iosschemas.h"
#include "photolibrary.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace
{
    struct Outcome
    {
        int exitCode = -1;
        QJsonObject line;
        QByteArray errors;
    };

    Outcome finish(QProcess &process)
    {
        Outcome outcome;
        if (!process.waitForFinished(120000))
            return outcome;
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.trimmed().isEmpty())
                outcome.line = QJsonDocument::fromJson(line).object();
        }
        outcome.errors = process.readAllStandardError();
        return outcome;
    }

    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The lines that tell of a file not written.
    QList<QByteArray> notWritten(const QByteArray &text)
    {
        QList<QByteArray> lines;
        for (const QByteArray &line : text.split('\n')) {
            if (line.startsWith("not in the backup: ") || line.startsWith("could not be ")
                || line.startsWith("not written: "))
                lines.append(line);
        }
        return lines;
    }

    qint64 modifiedSeconds(const QString &path)
    {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_mtim.tv_sec) : -1;
    }

    QJsonObject summaryOf(const std::string &out)
    {
        QJsonObject line;
        for (const QByteArray &text : QByteArray::fromStdString(out).split('\n')) {
            if (!text.trimmed().isEmpty())
                line = QJsonDocument::fromJson(text).object();
        }
        return line;
    }

    // A process id that is no process's: one that has ended.
    qint64 endedProcessId()
    {
        QProcess ended;
        ended.start("true", QStringList());
        if (!ended.waitForStarted())
            return -1;
        const qint64 pid = ended.processId();
        ended.waitForFinished();
        return pid;
    }

    QByteArray digestOf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    }

    // What the program may leave hidden in a run folder a kill ended: the
    // files it was writing, the room for its log, its marker.
    bool isLeftoverName(const QString &name)
    {
        return name.startsWith(".quenrow-part-") || name == ".export-log.txt.part" || name == ".quenrow-run";
    }

    // The hidden entries below folder, at any depth; what lies inside a
    // hidden folder of the program's goes with it and is not listed.
    QStringList hiddenBelow(const QString &folder)
    {
        QStringList hidden;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QStringList parts = QDir(folder).relativeFilePath(it.next()).split('/');
            bool inside = false;
            for (int i = 0; i + 1 < parts.size(); ++i)
                inside = inside || parts.at(i).startsWith(".quenrow-part-");
            if (!inside && parts.last().startsWith('.'))
                hidden << parts.join('/');
        }
        hidden.sort();
        return hidden;
    }

    const QMap<int, QString> s_folders = {{0x2, "Videos"},        {0x2000, "Photos"},     {0x4000, "App Photos"},
                                          {0x8000, "App Videos"}, {0x10000, "App Audios"}, {0x20000, "App Documents"}};

    // The name a record's file may carry: its safe form, or that with "(n)".
    bool nameFits(const QString &recordName, const QString &fileName)
    {
        QString safe = recordName;
        for (QChar &c : safe) {
            if (QStringLiteral("\\/:*?\"<>|").contains(c))
                c = '_';
        }
        if (safe.isEmpty() || safe == "." || safe == "..")
            safe = "_";
        if (fileName.toUtf8().size() > 255)
            return false;
        if (safe.toUtf8().size() > 255) {
            // Cut: a prefix of the stem, the suffix kept.
            const int dot = safe.lastIndexOf('.');
            const QString suffix = dot > 0 ? safe.mid(dot) : QString();
            const QString stem = fileName.left(fileName.size() - suffix.size()).remove(QRegularExpression("\\(\\d+\\)$"));
            return fileName.endsWith(suffix) && safe.startsWith(stem) && !stem.isEmpty();
        }
        if (fileName == safe)
            return true;
        const int dot = safe.lastIndexOf('.');
        const QString stem = dot > 0 ? safe.left(dot) : safe;
        const QString suffix = dot > 0 ? safe.mid(dot) : QString();
        return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(stem) + "\\(\\d+\\)"
                                                                      + QRegularExpression::escape(suffix)))
            .match(fileName)
            .hasMatch();
    }
}

class QuenrowExportTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_backup;
    QString m_largeBackup;                  // app photos of some MiB, made on first use
    QMap<QString, QByteArray> m_largeDigests; // their names and digests
    std::string m_songId;

    // Large app photos, 24 of some MiB each, made on first use.
    void makeLargeBackup()
    {
        if (!m_largeBackup.isEmpty())
            return;
        m_largeBackup = path("large-backup");
        BackupBuilder backup(m_largeBackup.toStdString());
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("shot_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            std::string bytes = name.toStdString() + ' ';
            bytes.resize(4 * 1024 * 1024 + i, char('a' + i));
            m_largeDigests.insert(name,
                                  QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1).toHex());
            backup.addFile("AppDomain-com.example.camera", "Media/DCIM/" + name.toStdString(), bytes);
        }
        backup.write();
    }

    // quenrow-export of the large photos into out, held where pauseAt says
    // (QUENROW_TEST_PAUSE_AT).
    std::unique_ptr<ChildProgram> startHeld(const QString &out, const QString &pauseAt)
    {
        makeLargeBackup();
        QDir().mkpath(out);
        return std::make_unique<ChildProgram>(
            QUENROW_EXPORT_PATH,
            std::vector<std::string>{"--backup", m_largeBackup.toStdString(), "--categories", "8192", "--out",
                                     out.toStdString()},
            std::vector<std::string>{"QUENROW_TEST_PAUSE_AT=" + pauseAt.toStdString()});
    }

    // The whole photos under root, each checked against its source; false
    // for anything else but the notice.
    int wholePhotosIn(const QString &root)
    {
        int photos = 0;
        QDirIterator files(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = QDir(root).relativeFilePath(files.next());
            if (file == "RECOVER NOT FINISHED.txt")
                continue;
            if (!file.startsWith("App Photos/") || !m_largeDigests.contains(files.fileName())
                || digestOf(files.filePath()) != m_largeDigests.value(files.fileName()))
                return -1;
            ++photos;
        }
        return photos;
    }

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QProcess *start(const QStringList &args)
    {
        auto *process = new QProcess(this);
        process->start(QUENROW_EXPORT_PATH, args);
        return process;
    }

    Outcome run(const QStringList &args)
    {
        std::unique_ptr<QProcess> process(start(args));
        return finish(*process);
    }

    QStringList exportArgs(const QString &out) const
    {
        // Photos, videos and the four kinds of app files: engine bits 0x3E002.
        return {"--backup", m_backup, "--categories", "16,32,8192,16384,32768,65536", "--out", out};
    }

    // The file records the engine reports, by category bit: (name, source).
    QMap<int, QList<QPair<QString, QString>>> engineRecords()
    {
        QMap<int, QList<QPair<QString, QString>>> records;
        QProcess scan;
        QDir().mkpath(path("scan"));
        scan.start(VARDEX_SCAN_PATH, {"--backup", m_backup, "--mask", "0x3E002", "--out", path("scan")});
        if (!scan.waitForFinished(60000))
            return records;
        for (const QByteArray &line : scan.readAllStandardOutput().split('\n')) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.value("status").toInt() != 4)
                continue;
            const QJsonObject record = event.value("record").toObject();
            records[event.value("kind").toInt()].append(
                qMakePair(record.value("name").toString(), record.value("filePath").toString()));
        }
        return records;
    }

    // Where a small file system of the test's own (tmpfs in a user and mount
    // namespace) is mounted for name; empty where none can be mounted here.
    QString smallVolume(const QString &name)
    {
        const QString mount = path(name);
        QDir().mkpath(mount);
        QProcess probe;
        probe.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                                "mount -t tmpfs -o size=64k quenrow-test \"$1\"", "sh", mount});
        const bool mounts =
            probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
        return mounts ? mount : QString();
    }

    // quenrow-export with args and its --out on such a volume of size at
    // mount; what it leaves there is copied to mount + "-kept" before the
    // volume goes.
    Outcome exportOnSmallVolume(const QString &mount, const QString &size, const QStringList &args)
    {
        const QString kept = mount + "-kept";
        QDir().mkpath(kept);
        QProcess run;
        run.start("unshare", QStringList{"--user", "--map-root-user", "--mount", "sh", "-c",
                                         "mount -t tmpfs -o size=" + size + " quenrow-test \"$1\" || exit 99; "
                                         "out=\"$1\"; kept=\"$2\"; shift 2; \"$@\" --out \"$out\"; status=$?; "
                                         "cp -a \"$out\"/. \"$kept\"/ || exit 98; exit $status",
                                         "sh", mount, kept, QUENROW_EXPORT_PATH}
                                 + args);
        return finish(run);
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_backup = path("backup");
        BackupBuilder backup(m_backup.toStdString());
        addPhotoLibrary(backup, PhotoSchema::Newer,
                        {{"DCIM/100APPLE", "IMG_0001.JPG", 600000000, 0, std::string("camera photo"), std::nullopt},
                         {"DCIM/100APPLE", "IMG_0004.MOV", 640000000, 1, std::string("camera video"), std::nullopt},
                         {"DCIM/100APPLE", "IMG_0005.MOV", 630000000, 1, std::nullopt, std::nullopt}});
        const std::string a = "AppDomain-com.example.a";
        const std::string b = "AppDomain-com.example.b";
        backup.addFile(a, "Documents/Pic.JPG", "upper-case picture");
        backup.addFile(b, "Documents/pic.jpg", "lower-case picture");
        backup.addFile(b, "Documents/same.pdf", "first same");
        backup.addFile(a, "Documents/same.pdf", "second same");
        backup.addFile(a, "Documents/empty.pdf", "");
        backup.addFile(a, "Documents/big.mp4", std::string(3 * 1024 * 1024 + 11, 'v'));
        m_songId = backup.addFile(a, "Documents/song.m4a", "a song");
        backup.addManifestRow(fileIdOf(a, "Documents/gone.m4a"), a, "Documents/gone.m4a");
        const std::string folderId = backup.addFile(a, "Documents/folder.pdf", "replaced by a folder");
        backup.addFile(a, "Documents/..", "dots");
        backup.addFile(a, "Documents/a/../../b.jpg", "climbing");
        backup.addFile(a, "Documents/" + std::string(296, 'n') + ".txt", "long name");
        backup.write();
        const QString folderPath = QString::fromStdString(backup.pathOf(folderId));
        QVERIFY(QFile::remove(folderPath));
        QVERIFY(QDir().mkpath(folderPath));
        // A file whose record has no date of its own keeps its backup file's.
        const struct timespec old[2] = {{1234567890, 0}, {1234567890, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, backup.pathOf(m_songId).c_str(), old, 0), 0);
    }

    void everyPresentFileIsCopiedOnce()
    {
        const auto before = folderSnapshot(m_backup);
        const auto records = engineRecords();
        QVERIFY(!records.isEmpty());
        QDir().mkpath(path("out"));
        const Outcome outcome = run(exportArgs(path("out")));
        // Files the backup lacks were not written.
        QCOMPARE(outcome.exitCode, 3);
        QCOMPARE(outcome.line.value("error").toInt(), 0);
        QCOMPARE(outcome.line.value("stopped").toBool(), false);
        QVERIFY(outcome.line.value("seconds").toDouble() >= 0);

        const QString root = outcome.line.value("root").toString();
        QCOMPARE(QFileInfo(root).path(), path("out"));
        QVERIFY(QFileInfo(root).fileName().startsWith("iPhone 8_"));
        QCOMPARE(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);

        int total = 0;
        int present = 0;
        QStringList expectedFolders;
        for (auto it = records.cbegin(); it != records.cend(); ++it) {
            const QString folder = root + '/' + s_folders.value(it.key());
            expectedFolders.append(s_folders.value(it.key()));
            QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QStringList lower;
            for (const QString &file : files)
                lower.append(file.toLower());
            QCOMPARE(QSet<QString>(lower.begin(), lower.end()).size(), files.size());
            int presentHere = 0;
            for (const auto &record : it.value()) {
                ++total;
                if (!QFileInfo(record.second).isFile())
                    continue;
                ++present;
                ++presentHere;
                const QByteArray digest = digestOf(record.second);
                bool found = false;
                for (int i = 0; i < files.size() && !found; ++i) {
                    if (nameFits(record.first, files.at(i)) && digestOf(folder + '/' + files.at(i)) == digest) {
                        files.removeAt(i);
                        found = true;
                    }
                }
                QVERIFY2(found, qPrintable(record.first + " in " + folder));
            }
            QVERIFY2(files.isEmpty(), qPrintable(files.join(", ")));
            QVERIFY(presentHere < it.value().size() || it.key() != 0x2); // the lost clip
        }
        expectedFolders.append("export-log.txt");
        expectedFolders.sort();
        QStringList folders = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        folders.sort();
        QCOMPARE(folders, expectedFolders);
        QCOMPARE(outcome.line.value("total").toInt(), total);
        QCOMPARE(outcome.line.value("processed").toInt(), total);
        QCOMPARE(outcome.line.value("succeeded").toInt(), present);
        QVERIFY(present < total);
        // One line per file not written, on stderr and in the run's log.
        const QList<QByteArray> told = notWritten(outcome.errors);
        QCOMPARE(told.size(), total - present);
        QVERIFY2(told.contains("not in the backup: App Audios/gone.m4a"), outcome.errors.constData());
        // A file that could not be read says why.
        QVERIFY2(told.contains("could not be copied: " + qt_error_string(EISDIR).toUtf8() + ": App Documents/folder.pdf"),
                 outcome.errors.constData());
        QCOMPARE(notWritten(bytesOf(root + "/export-log.txt")), told);
        QCOMPARE(folderSnapshot(m_backup), before);
        // Dated as their records are: a photo by the library's date, a file
        // without one by its backup file's.
        QCOMPARE(modifiedSeconds(root + "/Photos/IMG_0001.JPG"), qint64(600000000 + 978307200));
        QCOMPARE(modifiedSeconds(root + "/App Audios/song.m4a"), qint64(1234567890));
    }

    // App photos that Manifest.db names: all, some or none of them held.
    void filesTheBackupLacks_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("all written") << 3;
        QTest::newRow("some written") << 1;
        QTest::newRow("none written") << 0;
    }

    void filesTheBackupLacks()
    {
        QFETCH(int, held);
        const QString folder = path(QStringLiteral("lacking-%1").arg(held));
        BackupBuilder backup(folder.toStdString());
        const std::string app = "AppDomain-com.example.photos";
        QStringList names {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"};
        for (int i = 0; i < names.size(); ++i) {
            const std::string relative = "Media/DCIM/" + names.at(i).toStdString();
            if (i < held)
                backup.addFile(app, relative, "photo " + std::to_string(i));
            else
                backup.addManifestRow(fileIdOf(app, relative), app, relative);
        }
        backup.write();
        const QString out = path(QStringLiteral("lacking-out-%1").arg(held));
        QDir().mkpath(out);
        const Outcome outcome = run({"--backup", folder, "--categories", "8192", "--out", out});
        QCOMPARE(outcome.exitCode, held == 3 ? 0 : 3);
        QCOMPARE(outcome.line.value("error").toInt(), 0);
        QCOMPARE(outcome.line.value("total").toInt(), 3);
        QCOMPARE(outcome.line.value("succeeded").toInt(), held);

        QList<QByteArray> expected;
        for (int i = held; i < names.size(); ++i)
            expected << "not in the backup: App Photos/" + names.at(i).toUtf8();
        QList<QByteArray> told = notWritten(outcome.errors);
        std::sort(told.begin(), told.end());
        QCOMPARE(told, expected);
        const QString root = outcome.line.value("root").toString();
        const QString log = root + "/export-log.txt";
        QCOMPARE(QFileInfo::exists(log), held < 3);
        if (held < 3) {
            QList<QByteArray> logged = notWritten(bytesOf(log));
            std::sort(logged.begin(), logged.end());
            QCOMPARE(logged, expected);
        }
        QCOMPARE(QDir(root + "/App Photos").entryList(QDir::Files).size(), held);
    }

    // A disk that fills up: 40 photos of a page each on a volume of 32
    // pages, a small file system of the test's own (tmpfs in a user and
    // mount namespace; the files are copied out before it goes). The run
    // stops, says why, and leaves each photo written whole or named, once,
    // on stderr and in export-log.txt, which the disk, full to its last
    // page, still takes.
    void aFullDiskLeavesEachFileWrittenOrNamed()
    {
        const QString mount = smallVolume("small-volume");
        if (mount.isEmpty())
            QSKIP("no small volume here: tmpfs cannot be mounted in a user namespace of the test's own");

        const QString folder = path("photos-backup");
        BackupBuilder backup(folder.toStdString());
        const std::string app = "AppDomain-com.example.camera";
        QMap<QString, QByteArray> photos;
        for (int i = 0; i < 40; ++i) {
            const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
            QByteArray bytes = QStringLiteral("photo %1 ").arg(i).toUtf8();
            bytes += QByteArray(4096 - bytes.size(), char('a' + i % 26));
            photos.insert(name, bytes);
            backup.addFile(app, "Media/DCIM/" + name.toStdString(), bytes.toStdString());
        }
        backup.write();

        const Outcome outcome = exportOnSmallVolume(mount, "128k", {"--backup", folder, "--categories", "8192"});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.line.value("error").toInt(), 3);
        // The disk ended the run early: stopped.
        QCOMPARE(outcome.line.value("stopped").toBool(), true);
        QCOMPARE(outcome.line.value("total").toInt(), 40);
        QCOMPARE(outcome.line.value("processed").toInt(), 40);
        QVERIFY2(outcome.errors.endsWith("quenrow-export: the run stopped: the disk is full\n"),
                 outcome.errors.constData());

        const QString root = mount + "-kept/" + QFileInfo(outcome.line.value("root").toString()).fileName();
        QMap<QString, QByteArray> named; // photo -> why
        const QList<QByteArray> logged = notWritten(bytesOf(root + "/export-log.txt"));
        QCOMPARE(logged, notWritten(outcome.errors));
        for (const QByteArray &line : logged) {
            const int colon = line.lastIndexOf(": App Photos/");
            QVERIFY2(colon > 0, line.constData());
            const QString photo = QString::fromUtf8(line.mid(colon + int(strlen(": App Photos/"))));
            QVERIFY2(!named.contains(photo), line.constData());
            named.insert(photo, line.left(colon));
        }
        const QStringList written = QDir(root + "/App Photos").entryList(QDir::Files);
        QCOMPARE(outcome.line.value("succeeded").toInt(), written.size());
        QVERIFY(!written.isEmpty() && !named.isEmpty());
        for (auto it = photos.cbegin(); it != photos.cend(); ++it) {
            QVERIFY2(written.contains(it.key()) != named.contains(it.key()), qPrintable(it.key()));
            if (written.contains(it.key()))
                QCOMPARE(bytesOf(root + "/App Photos/" + it.key()), it.value());
            else
                QVERIFY2(named.value(it.key()) == "could not be written: the disk is full"
                             || named.value(it.key()) == "not written: the run stopped, the disk is full",
                         named.value(it.key()).constData());
        }
        // Nothing hidden is left; the notice says some of what was chosen is missing.
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"App Photos", "export-log.txt", "RECOVER NOT FINISHED.txt"}));
    }

    // The disk fills up under WhatsApp's one-to-one chat, whose text is
    // larger than the volume: the group chat and the starred messages are
    // never written. Each of their photos is named once, the two starred
    // ones too, on stderr and in export-log.txt: those the backup holds as
    // not written because the run stopped, the one it lacks as such.
    void aFullDiskNamesTheFilesOfChatsNeverReached()
    {
        const QString mount = smallVolume("chats-volume");
        if (mount.isEmpty())
            QSKIP("no small volume here: tmpfs cannot be mounted in a user namespace of the test's own");
        const QString folder = path("chats-backup");
        BackupBuilder backup(folder.toStdString());
        ChatStorageBuilder chats;
        const std::string ann = "4915100001@s.whatsapp.net";
        const int single = chats.addSession(ann, "Ann");
        const int group = chats.addSession("120363@g.us", "Trip", 1);
        chats.addGroupMember(group, ann);
        ChatStorageBuilder::Message text;
        text.session = single;
        text.fromJid = ann;
        text.text = std::string(400 * 1024, 'w');
        text.date = 700000000;
        chats.addMessage(text);
        const struct
        {
            const char *name;
            bool starred;
            bool held;
        } photos[] = {{"first.jpg", true, true}, {"second.jpg", false, true}, {"lost.jpg", true, false}};
        const QByteArray stopped = "not written: the run stopped, the disk is full: WhatsApp/resource/Attachment/";
        // Each named as the phone names it.
        QList<QByteArray> expected{"not in the backup: WhatsApp/resource/Attachment/lost.jpg"};
        for (const auto &photo : photos) {
            ChatStorageBuilder::Message message = text;
            message.session = group;
            message.type = 1;
            message.text.clear();
            message.starred = photo.starred ? 1 : 0;
            message.date += 100;
            ChatStorageBuilder::MediaItem item;
            item.localPath = std::string("Media/120363@g.us/a/b/") + photo.name;
            item.fileSize = 5;
            if (photo.held) {
                ChatStorageBuilder::addMediaFile(backup, item.localPath, photo.name);
                expected << stopped + photo.name;
            }
            chats.addMessage(message, item);
        }
        chats.addTo(backup);
        backup.write();

        const Outcome outcome = exportOnSmallVolume(
            mount, "192k", {"--backup", folder, "--categories", "131072", "--check", "131072:all"});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.line.value("error").toInt(), 3);
        QVERIFY2(outcome.errors.endsWith("quenrow-export: the run stopped: the disk is full\n"),
                 outcome.errors.constData());
        std::sort(expected.begin(), expected.end());
        QList<QByteArray> told = notWritten(outcome.errors);
        std::sort(told.begin(), told.end());
        QCOMPARE(told, expected);
        const QString root = mount + "-kept/" + QFileInfo(outcome.line.value("root").toString()).fileName();
        QList<QByteArray> logged = notWritten(bytesOf(root + "/export-log.txt"));
        std::sort(logged.begin(), logged.end());
        QCOMPARE(logged, expected);
        // The one-to-one chat and its text were written, each photo is
        // counted once among what was not.
        QCOMPARE(outcome.line.value("succeeded").toInt(), 2);
        QCOMPARE(outcome.line.value("processed").toInt(), 2 + expected.size());
        QVERIFY(!QFileInfo::exists(root + "/WhatsApp/resource/Attachment"));
    }

    // The disk holds the export folder and the room for its list, but not
    // one folder more: WhatsApp's folder cannot be made. The run stops
    // there, says why, and names the chat's photo.
    void aCategoryFolderTheDiskRefusesStopsTheRun()
    {
        const QString mount = smallVolume("inodes-volume");
        if (mount.isEmpty())
            QSKIP("no small volume here: tmpfs cannot be mounted in a user namespace of the test's own");
        const QString folder = path("folder-backup");
        BackupBuilder backup(folder.toStdString());
        ChatStorageBuilder chats;
        const std::string ann = "4915100002@s.whatsapp.net";
        ChatStorageBuilder::Message message;
        message.session = chats.addSession(ann, "Ann");
        message.fromJid = ann;
        message.type = 1;
        message.date = 700000000;
        ChatStorageBuilder::MediaItem item;
        item.localPath = "Media/4915100002@s.whatsapp.net/a/b/kept.jpg";
        item.fileSize = 5;
        ChatStorageBuilder::addMediaFile(backup, item.localPath, "kept.jpg");
        chats.addMessage(message, item);
        chats.addTo(backup);
        backup.write();

        // The volume's own folder, the run's folder, its marker, its notice
        // and the list's room.
        const Outcome outcome =
            exportOnSmallVolume(mount, "1m,nr_inodes=5", {"--backup", folder, "--categories", "131072"});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.line.value("error").toInt(), 3);
        QVERIFY2(outcome.errors.endsWith("quenrow-export: the run stopped: the disk is full\n"),
                 outcome.errors.constData());
        const QByteArray stopped = "not written: the run stopped, the disk is full: ";
        // The page's copy and the attachment folder's, each once.
        QList<QByteArray> told = notWritten(outcome.errors);
        std::sort(told.begin(), told.end());
        QCOMPARE(told, (QList<QByteArray>{stopped + "WhatsApp Attachment/Photos/kept.jpg",
                                          stopped + "WhatsApp/resource/Attachment/kept.jpg"}));
        const QString root = mount + "-kept/" + QFileInfo(outcome.line.value("root").toString()).fileName();
        QList<QByteArray> logged = notWritten(bytesOf(root + "/export-log.txt"));
        std::sort(logged.begin(), logged.end());
        QCOMPARE(logged, told);
        QCOMPARE(outcome.line.value("succeeded").toInt(), 0);
    }

    void relativeFoldersAreTheCurrentFolders()
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.start(QUENROW_EXPORT_PATH, {"--backup", "backup", "--categories", "65536", "--out", "relative"});
        const Outcome outcome = finish(process);
        QCOMPARE(outcome.exitCode, 3); // gone.m4a
        QVERIFY(outcome.line.value("root").toString().startsWith(path("relative") + '/'));
        QVERIFY(outcome.line.value("succeeded").toInt() >= 3);
    }

    void concurrentRunsGetTheirOwnRoots()
    {
        QDir().mkpath(path("both"));
        std::unique_ptr<QProcess> first(start(exportArgs(path("both"))));
        std::unique_ptr<QProcess> second(start(exportArgs(path("both"))));
        const Outcome one = finish(*first);
        const Outcome two = finish(*second);
        QCOMPARE(one.exitCode, 3);
        QCOMPARE(two.exitCode, 3);
        const QString rootOne = one.line.value("root").toString();
        const QString rootTwo = two.line.value("root").toString();
        QVERIFY(rootOne != rootTwo);
        QCOMPARE(QDir(path("both")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
        QCOMPARE(one.line.value("succeeded").toInt(), two.line.value("succeeded").toInt());
        auto a = folderSnapshot(rootOne);
        auto b = folderSnapshot(rootTwo);
        QCOMPARE(a.size(), b.size());
    }

    // An export folder that cannot be made: said with the system's reason
    // before anything is scanned, and nothing is made for it.
    void anOutThatCannotBeMadeFailsWithFour_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::newRow("a file") << "file" << ENOTDIR;
        QTest::newRow("below a file") << "below a file" << ENOTDIR;
        QTest::newRow("below a read-only folder") << "read-only" << EACCES;
    }

    void anOutThatCannotBeMadeFailsWithFour()
    {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        const QString parent = path("unmade-" + kind);
        QDir().mkpath(parent);
        QString out = parent + "/plain";
        QFile file(parent + "/plain");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("untouched");
        file.close();
        if (kind == "below a file") {
            out += "/sub";
        } else if (kind == "read-only") {
            if (::geteuid() == 0)
                QSKIP("the superuser writes into a read-only folder");
            QVERIFY(QDir().mkpath(parent + "/locked"));
            QVERIFY(QFile::setPermissions(parent + "/locked", QFile::ReadOwner | QFile::ExeOwner));
            out = parent + "/locked/new/out";
        }
        auto unlock = qScopeGuard([parent] {
            QFile::setPermissions(parent + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const auto before = folderSnapshot(parent);
        const Outcome outcome = run(exportArgs(out));
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.line.value("error").toInt(), 4);
        QCOMPARE(outcome.line.value("stopped").toBool(), true);
        QCOMPARE(outcome.line.value("root").toString(), QString());
        QCOMPARE(outcome.errors, "quenrow-export: the export folder cannot be made: " + out.toUtf8() + ": "
                                     + qt_error_string(reason).toUtf8() + '\n');
        QCOMPARE(folderSnapshot(parent), before);
        QCOMPARE(digestOf(parent + "/plain"), QCryptographicHash::hash("untouched", QCryptographicHash::Sha1).toHex());
    }

    void terminatedRunSaysSo()
    {
        QDir().mkpath(path("stopped"));
        std::unique_ptr<QProcess> process(start(exportArgs(path("stopped"))));
        QVERIFY(process->waitForStarted());
        // Once the program catches SIGTERM (bit 15 of SigCgt), send it.
        const QString status = QStringLiteral("/proc/%1/status").arg(process->processId());
        bool caught = false;
        for (int i = 0; i < 5000 && !caught; ++i) {
            QFile file(status);
            if (file.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : file.readAll().split('\n')) {
                    if (line.startsWith("SigCgt:"))
                        caught = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
                }
            }
            if (!caught)
                QThread::msleep(1);
        }
        QVERIFY(caught);
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        const Outcome outcome = finish(*process);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.line.value("stopped").toBool(), true);
        // Stopped during its scan (the signal came at once) the run makes no
        // folder; stopped later, whatever it wrote is whole, its notice
        // beside it. No folder is left empty either way, and nothing of its
        // own, hidden or not.
        const QString root = outcome.line.value("root").toString();
        QVERIFY(root.isEmpty() || QFileInfo(root).isDir());
        QSet<QByteArray> sources;
        for (const QByteArray &digest : folderSnapshot(m_backup))
            sources.insert(digest);
        const auto written = folderSnapshot(path("stopped"));
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            QVERIFY2(!QFileInfo(it.key()).fileName().startsWith('.'), qPrintable(it.key()));
            if (it.value() == "<dir>")
                QVERIFY2(!QDir(path("stopped") + '/' + it.key()).isEmpty(), qPrintable(it.key()));
            else if (QFileInfo(it.key()).fileName() != "RECOVER NOT FINISHED.txt")
                QVERIFY2(sources.contains(it.value()), qPrintable(it.key()));
        }
    }

    // Killed (SIGKILL) in the middle of copying large app photos, held at
    // several points: no file under a name a person opens is cut short or
    // other than its source, the run's folder says in words that it did
    // not finish, and all else it left is hidden, of the program's own
    // names. The next Recover into the same export folder takes those.
    void aKillLeavesOnlyWholeFiles_data()
    {
        QTest::addColumn<int>("wholeBefore");
        QTest::newRow("at its first copy") << 0;
        QTest::newRow("after a few photos") << 3;
        QTest::newRow("well into the photos") << 12;
    }
    void aKillLeavesOnlyWholeFiles()
    {
        QFETCH(int, wholeBefore);
        const QString out = path(QStringLiteral("killed-%1").arg(wholeBefore));
        const auto program = startHeld(out, QString::number(wholeBefore));
        QVERIFY(program->started());
        if (!program->waitUntilPaused())
            QFAIL(program->finish().err.c_str());
        const QStringList roots = QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(roots.size(), 1);
        const QString root = out + '/' + roots.first();
        const QStringList held = hiddenBelow(root);
        program->signal(SIGKILL);
        const ProgramEnd end = program->finish();
        QCOMPARE(end.signal, SIGKILL);

        // Whole files or nothing; the notice; hidden leftovers only.
        const int photos = wholePhotosIn(root);
        QVERIFY(photos >= wholeBefore);
        QVERIFY(photos < m_largeDigests.size());
        QVERIFY2(bytesOf(root + "/RECOVER NOT FINISHED.txt").startsWith("This Recover did not finish"),
                 bytesOf(root + "/RECOVER NOT FINISHED.txt").constData());
        const QStringList left = hiddenBelow(root);
        for (const QString &entry : left)
            QVERIFY2(isLeftoverName(QFileInfo(entry).fileName()), qPrintable(entry));
        QVERIFY(left.contains(".quenrow-run"));
        // Held while a copy had written part of its file.
        if (wholeBefore == 0)
            QVERIFY2(!held.filter(".quenrow-part-").isEmpty(), qPrintable(held.join(", ")));

        // The next Recover into the same folder: the killed run's hidden
        // files go, its photos and its notice stay; the new run ends whole,
        // without a notice.
        const Outcome next = run({"--backup", m_backup, "--categories", "16384", "--out", out});
        QCOMPARE(next.exitCode, 0);
        QCOMPARE(hiddenBelow(root), QStringList());
        QVERIFY(QFileInfo::exists(root + "/RECOVER NOT FINISHED.txt"));
        QCOMPARE(QDir(root + "/App Photos").entryList(QDir::Files).size(), photos);
        const QString nextRoot = next.line.value("root").toString();
        QVERIFY(QFileInfo(nextRoot).isDir() && nextRoot != root);
        QCOMPARE(QDir(nextRoot).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"App Videos"});
    }

    // SIGINT or SIGTERM, held at a known point: before its first file the
    // run leaves no folder and names none; part-way it keeps what it wrote,
    // whole, beside its notice; once every file is written (the flush
    // still to come) the work is whole, and nothing says it stopped. The
    // summary, the stop line and the exit agree each time.
    void aSignalEndsTheRunAsItStands_data()
    {
        QTest::addColumn<QString>("pauseAt");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("before its first file") << "0" << SIGINT << true;
        QTest::newRow("part-way") << "3" << SIGTERM << true;
        QTest::newRow("once every file is written") << "end" << SIGTERM << false;
    }

    void aSignalEndsTheRunAsItStands()
    {
        QFETCH(QString, pauseAt);
        QFETCH(int, signal);
        QFETCH(bool, stopped);
        const QString out = path("signalled-" + pauseAt);
        const auto program = startHeld(out, pauseAt);
        QVERIFY(program->started());
        if (!program->waitUntilPaused())
            QFAIL(program->finish().err.c_str());
        program->signal(signal);
        program->resume();
        const ProgramEnd end = program->finish();
        QCOMPARE(end.signal, 0);
        const QJsonObject line = summaryOf(end.out);
        QCOMPARE(line.value("stopped").toBool(), stopped);
        QCOMPARE(line.value("error").toInt(), 0);
        QCOMPARE(end.exitCode, stopped ? 1 : 0);
        QCOMPARE(QString::fromStdString(end.err), stopped ? QStringLiteral("quenrow-export: stopped\n") : QString());
        QCOMPARE(line.value("total").toInt(), m_largeDigests.size());
        // The root is a folder that is there, or none.
        const QString root = line.value("root").toString();
        const QStringList roots = QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (pauseAt == "0") {
            QCOMPARE(root, QString());
            QCOMPARE(entriesUnder(out), QStringList());
            return;
        }
        QCOMPARE(roots, QStringList{QFileInfo(root).fileName()});
        QCOMPARE(hiddenBelow(root), QStringList());
        const int photos = wholePhotosIn(root);
        QCOMPARE(line.value("succeeded").toInt(), photos);
        QCOMPARE(QFileInfo::exists(root + "/RECOVER NOT FINISHED.txt"), stopped);
        if (stopped)
            QVERIFY(photos >= 3 && photos < m_largeDigests.size());
        else
            QCOMPARE(photos, m_largeDigests.size());
    }

    // What a killed run left in the temporary folder goes at the next run:
    // only our own folders of this name, whose process is gone and that
    // nobody holds; never through a link. The run leaves none of its own.
    void aKilledRunsTemporaryFolderGoesAtTheNextRun()
    {
        const QString temporary = path("tmp");
        const QString precious = path("precious");
        QVERIFY(QDir().mkpath(temporary));
        const qint64 gone = endedProcessId();
        QVERIFY(gone > 0);
        const QString stale = QStringLiteral("quenrow-export-%1-AbC123").arg(gone);
        writeTestFile(temporary + '/' + stale + "/scan/deep/copy.db", "left by a kill");
        writeTestFile(precious + "/keep.txt", "not ours to take");
        const QString link = QStringLiteral("quenrow-export-%1-Link12").arg(gone);
        QVERIFY(QFile::link(precious, temporary + '/' + link));
        const QString live = QStringLiteral("quenrow-export-%1-Live12").arg(QCoreApplication::applicationPid());
        writeTestFile(temporary + '/' + live + "/in-use", "a run that lives");
        // Named for a process gone, yet held: a process this one cannot see.
        const QString held = QStringLiteral("quenrow-export-%1-Held12").arg(gone);
        writeTestFile(temporary + '/' + held + "/in-use", "held");
        const int lock = ::open(QFile::encodeName(temporary + '/' + held).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(lock >= 0);
        auto unlock = qScopeGuard([lock] { ::close(lock); });
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        const QString older = QStringLiteral("quenrow-export-x1Y2z3");
        writeTestFile(temporary + '/' + older + "/unknown", "whose?");

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary);
        process.setProcessEnvironment(environment);
        QDir().mkpath(path("tmp-out"));
        process.start(QUENROW_EXPORT_PATH, {"--backup", m_backup, "--categories", "16384", "--out", path("tmp-out")});
        const Outcome outcome = finish(process);
        QCOMPARE(outcome.exitCode, 0);
        QStringList left = QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QStringList kept{held, link, live, older};
        kept.sort();
        QCOMPARE(left, kept);
        QCOMPARE(bytesOf(precious + "/keep.txt"), QByteArray("not ours to take"));
        QCOMPARE(bytesOf(temporary + '/' + held + "/in-use"), QByteArray("held"));
    }

    // What cannot be read is told; the rest is still exported.
    void aCategoryThatCannotBeReadIsToldAndTheRestExported()
    {
        BackupBuilder backup(path("damaged").toStdString());
        backup.addFile("HomeDomain", "Library/SMS/sms.db", std::string(8192, '\x5A'));
        backup.addFile("AppDomain-com.example.a", "Documents/kept.pdf", "kept");
        backup.write();
        QDir().mkpath(path("damaged-out"));
        const Outcome outcome = run({"--backup", path("damaged"), "--categories", "2,65536", "--out", path("damaged-out")});
        QCOMPARE(outcome.exitCode, 3);
        QCOMPARE(outcome.errors, QByteArray("quenrow-export: category 2 could not be read: a file it needs is not a "
                                            "database (scrambled or encrypted)\n"));
        QCOMPARE(outcome.line.value("error").toInt(), 0);
        QCOMPARE(outcome.line.value("succeeded").toInt(), 1);
        const QString root = outcome.line.value("root").toString();
        QCOMPARE(digestOf(root + "/App Documents/kept.pdf"), digestOf(QString::fromStdString(backup.pathOf(
                                                                 fileIdOf("AppDomain-com.example.a", "Documents/kept.pdf")))));
    }

    // A plain backup whose Manifest.db is damaged: named, with exit 3, and a
    // chat's picture the backup holds at its very path is written, never
    // called "not in the backup"; one the damaged list alone could find is
    // told as not looked up.
    void aDamagedManifestIsNamedAndNoFileItHoldsIsCalledMissing()
    {
        BackupBuilder backup(path("manifest").toStdString());
        const std::string held = "Library/SMS/Attachments/aa/01/IMG_0177.JPG";
        backup.addDatabase("HomeDomain", "Library/SMS/sms.db",
                           std::string(SmsSchema) +
                               "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                               "INSERT INTO chat (ROWID, guid, style, chat_identifier, service_name) VALUES"
                               " (1, 'iMessage;-;+15550001', 45, '+15550001', 'iMessage');"
                               "INSERT INTO chat_handle_join VALUES (1, 1);"
                               "INSERT INTO message (ROWID, guid, text, handle_id, service, date) VALUES"
                               " (1, 'm1', 'look', 1, 'iMessage', 700000000000000000);"
                               "INSERT INTO chat_message_join (chat_id, message_id) VALUES (1, 1);"
                               "INSERT INTO attachment (ROWID, guid, created_date, filename, hide_attachment) VALUES"
                               " (1, 'a1', 1, '~/" + held + "', 0),"
                               " (2, 'a2', 2, '~/Library/SMS/Attachments/bb/02/gone.jpg', 0);"
                               "INSERT INTO message_attachment_join VALUES (1, 1), (1, 2);");
        const std::string heldId = backup.addFile("MediaDomain", held, "the chat's own picture");
        backup.write();
        const QString manifest = path("manifest") + "/Manifest.db";
        QFile damaged(manifest);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.write(QByteArray(int(damaged.size()), 'Z'));
        damaged.close();
        QDir().mkpath(path("manifest-out"));

        const Outcome outcome = run({"--backup", path("manifest"), "--categories", "2", "--out", path("manifest-out")});
        QCOMPARE(outcome.exitCode, 3);
        QVERIFY2(outcome.errors.startsWith("quenrow-export: category 2 could not be read in full: the backup's "
                                           "Manifest.db is damaged: files it lists could not be looked up\n"),
                 outcome.errors.constData());
        QVERIFY2(!outcome.errors.contains("not in the backup"), outcome.errors.constData());
        QVERIFY2(!outcome.errors.contains("IMG_0177"), outcome.errors.constData());
        const QList<QByteArray> told = notWritten(outcome.errors);
        QVERIFY2(!told.isEmpty(), outcome.errors.constData());
        for (const QByteArray &line : told) {
            QVERIFY2(line.startsWith("could not be looked up: the backup's Manifest.db is damaged: ")
                         && line.endsWith("gone.jpg"),
                     line.constData());
        }
        const QString root = outcome.line.value("root").toString();
        const QByteArray heldDigest = digestOf(QString::fromStdString(backup.pathOf(heldId)));
        bool written = false;
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            written = digestOf(it.next()) == heldDigest || written;
        QVERIFY(written);
        QCOMPARE(bytesOf(root + "/export-log.txt"), told.join('\n') + '\n');
        // The chat's page says the same of the file.
        const QByteArray page = bytesOf(root + "/Messages/json/message.js");
        QVERIFY2(page.contains("This attachment could not be looked up"), page.constData());
        QVERIFY2(!page.contains("not in the backup"), page.constData());
    }

    // A folder that is no readable backup: told, and nothing is made.
    void anUnreadableBackupExportsNothing()
    {
        QDir().mkpath(path("nothing-out"));
        const Outcome outcome = run({"--backup", path("no-such-backup"), "--categories", "65536", "--out",
                                     path("nothing-out")});
        QCOMPARE(outcome.exitCode, 4);
        QCOMPARE(outcome.errors, QByteArray("quenrow-export: category 65536 could not be read: the backup folder does "
                                            "not exist or cannot be read\n"));
        QVERIFY(outcome.line.isEmpty());
        QVERIFY(QDir(path("nothing-out")).isEmpty());
    }

    void badArgumentsShowUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no out") << QStringList{"--backup", "x", "--categories", "2"};
        QTest::newRow("bad categories") << QStringList{"--backup", "x", "--categories", "zz", "--out", "y"};
        QTest::newRow("attachment category") << QStringList{"--backup", "x", "--categories", "2,3", "--out", "y"};
        QTest::newRow("old mask") << QStringList{"--backup", "x", "--mask", "4", "--out", "y"};
        QTest::newRow("unknown option") << QStringList{"--backup", "x", "--categories", "2", "--out", "y", "--fast", "1"};
    }

    void badArgumentsShowUsage()
    {
        QFETCH(QStringList, args);
        const Outcome outcome = run(args);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY(outcome.errors.startsWith("usage: quenrow-export"));
    }
};

QTEST_GUILESS_MAIN(QuenrowExportTest)
#include "quenrowexport_test.moc"
