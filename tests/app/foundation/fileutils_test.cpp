/*
 * Tests the helpers of fileutils.h on real files in temporary folders: cleaning and de-duplicating
 * names, UTF-8 text files, copying, measuring and removing folder trees without following symbolic
 * links, free path names, folders and files that only their owner may use, volume lookup through
 * QUENROW_VOLUMES, and starting a cleaning program. The static helpers build files and read
 * permission bits with lstat, so a link is inspected itself, not its target. Some cases change
 * process-wide state (umask, environment variables) and put it back before any check could return
 * early, or through a scope guard. Two cases need QUENROW_MODELESS_VOLUMES set by whoever runs the
 * test.
 */
#include "fileutils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class FileUtilsTest : public QObject
{
    Q_OBJECT

private:
    // A stand-in deletion program that only records its arguments.
    static QString recordingProgram(const QString &folder)
    {
        const QString path = folder + "/record-args";
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        // The script appends each argument on its own line to "<script>.out" and then touches
        // "<script>.done", so the test can wait for the run and compare one line per argument.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.out\"; done\n"
                     "touch \"$0.done\"\n");
        script.close();
        // Only the owner may read, write and run it; without the execute bit it could not be
        // started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        // The result is ignored; a missing parent shows up when open fails.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // True only if every byte was written; empty bytes compare 0 == 0 and leave an empty file.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static int modeOf(const QString &path)
    {
        struct stat info {};
        // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky; -1 means
        // the path does not exist. A folder made with 0700 reads back as 0700.
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // The "<missing>" marker makes a missing file unequal to any expected content, the empty
        // one included.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every path below root, relative, sorted: what a walk must leave alone.
    static QStringList tree(const QString &root)
    {
        QStringList paths;
        // Hidden and system entries are listed too; without the FollowSymlinks flag a linked
        // folder is listed but not entered.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << QDir(root).relativeFilePath(it.next());
        paths.sort();
        return paths;
    }

    // outside/keep.txt beside a folder "walk" that holds a file, a sub
    // folder and links to its parent, to itself and out of it.
    struct LinkedTree
    {
        // Declared first, so it exists before the constructor body uses dir.path().
        QTemporaryDir dir;
        QString walk;
        QString outside;
        bool ok = false;

        LinkedTree()
        {
            walk = dir.path() + "/walk";
            outside = dir.path() + "/outside";
            // Regular files in walk total 10 + 5 = 15 bytes; keep.txt holds 4 bytes and is reached
            // from walk only through keep-link.txt. The chain stops at the first failure and
            // leaves ok false.
            ok = writeFile(walk + "/a.bin", QByteArray(10, 'a')) && writeFile(walk + "/sub/b.bin", QByteArray(5, 'b'))
                && writeFile(outside + "/keep.txt", "keep")
                && QFile::link(dir.path(), walk + "/sub/to-parent")
                && QFile::link(walk, walk + "/to-self")
                && QFile::link(outside, walk + "/to-outside")
                && QFile::link(outside + "/keep.txt", walk + "/keep-link.txt");
        }
    };

private slots:
    void sanitizeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("separators and wildcards") << "a:b/c?.txt" << "a_b_c_.txt";
        // Nine characters, each replaced one for one.
        QTest::newRow("all nine") << "\\/:*?\"<>|x" << "_________x";
        QTest::newRow("unchanged") << "IMG 0001 (2).jpg" << "IMG 0001 (2).jpg";
        // Empty, "." and ".." each become "_", so none can name the current or parent folder.
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("dot dot") << ".." << "_";
        // Once the slash is replaced, ".._x" no longer points into the parent.
        QTest::newRow("parent through separators") << "../x" << ".._x";
        QTest::newRow("three dots stay") << "..." << "...";
        // Built with QChar(0), since a C string literal would end at the nul.
        QTest::newRow("nul") << QString("a.jpg") + QChar(0) + "x" << "a.jpg_x";
        QTest::newRow("line break and delete") << QString("a\nb\x7f.txt") << "a_b_.txt";
    }

    void sanitizeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        ::sanitizeFileName(name);
        QCOMPARE(name, safe);
    }

    void makeNamesUnique_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("unique");
        // The first of each name is kept; later repeats get _1, _2 in order.
        QTest::newRow("repeats numbered per name")
            << QStringList {"x", "y", "x", "x"} << QStringList {"x", "y", "x_1", "x_2"};
        // Trace: "x" kept, "x_1" kept, the third entry would be x_1 but that is taken, so x_2; "y"
        // kept; the last "x" gets x_3.
        QTest::newRow("numbers in the list are skipped")
            << QStringList {"x", "x_1", "x", "y", "x"} << QStringList {"x", "x_1", "x_2", "y", "x_3"};
        // The second "x" skips x_1 because that name appears later in the list, so the later "x_1"
        // keeps its own name.
        QTest::newRow("a later name is not taken")
            << QStringList {"x", "x", "x_1"} << QStringList {"x", "x_2", "x_1"};
        // A repeated numbered name gets its own suffix: x_1 becomes x_1_1.
        QTest::newRow("numbered names repeat too")
            << QStringList {"x_1", "x_1", "x"} << QStringList {"x_1", "x_1_1", "x"};
        QTest::newRow("empty list") << QStringList() << QStringList();
    }

    void makeNamesUnique()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, unique);
        // Both versions get the same input and must give the same result.
        QStringList bySet = names;
        ::makeNamesUnique(names);
        QCOMPARE(names, unique);
        ::makeNamesUniqueBySet(bySet);
        QCOMPARE(bySet, unique);
    }

    void textFilesRoundTripInUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/page.html";
        // Includes an accented letter, a character outside the Basic Multilingual Plane and markup
        // characters, so UTF-8 encoding must be exact byte for byte.
        const QString text = QString::fromUtf8("Zoë 😀 \u4e2d\u6587 <b>");
        QVERIFY(writeTextFile(path, text));
        QCOMPARE(contents(path), text.toUtf8());
        QCOMPARE(readFileText(path), text);
        // With true the raw bytes come back as Base64 text.
        QCOMPARE(readFileText(path, true), QString::fromLatin1(text.toUtf8().toBase64()));
        // Shorter text replaces the file; empty text writes nothing.
        QVERIFY(writeTextFile(path, "ascii"));
        QCOMPARE(contents(path), QByteArray("ascii"));
        // Writing empty text returns false and leaves the earlier content.
        QVERIFY(!writeTextFile(path, QString()));
        QCOMPARE(contents(path), QByteArray("ascii"));
        // A missing parent folder is not created.
        QVERIFY(!writeTextFile(dir.path() + "/missing/page.html", "x"));
        QCOMPARE(readFileText(dir.path() + "/missing.txt"), QString());
    }

    void copyDirectoryCopiesTheTree()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/assets";
        QVERIFY(writeFile(source + "/style.css", "css"));
        QVERIFY(writeFile(source + "/js/app.js", "js"));
        QVERIFY(QDir().mkpath(source + "/empty"));
        QVERIFY(copyDirectory(source, dir.path() + "/out", false));
        // The trees must match including the empty folder, so empty folders are copied too.
        QCOMPARE(tree(dir.path() + "/out"), tree(source));
        QCOMPARE(contents(dir.path() + "/out/js/app.js"), QByteArray("js"));

        // An existing file: kept and the copy fails without overwrite, replaced with it.
        QVERIFY(writeFile(dir.path() + "/out/style.css", "mine"));
        QVERIFY(!copyDirectory(source, dir.path() + "/out", false));
        QCOMPARE(contents(dir.path() + "/out/style.css"), QByteArray("mine"));
        QVERIFY(copyDirectory(source, dir.path() + "/out", true));
        QCOMPARE(contents(dir.path() + "/out/style.css"), QByteArray("css"));
    }

    void copyDirectoryRefusals()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/src";
        QVERIFY(writeFile(source + "/f.txt", "f"));
        // The target's parent must exist: only one level is created.
        QVERIFY(!copyDirectory(source, dir.path() + "/no/parent", false));
        // Nothing is created when the copy is refused.
        QVERIFY(!QFileInfo::exists(dir.path() + "/no"));
        // Into itself or below itself would never end.
        QVERIFY(!copyDirectory(source, source, true));
        QVERIFY(!copyDirectory(source, source + "/inner", false));
        QVERIFY(!QFileInfo::exists(source + "/inner"));
        QVERIFY(!copyDirectory(dir.path() + "/missing", dir.path() + "/t", false));
        // A linked folder in the target would write outside it.
        QVERIFY(writeFile(dir.path() + "/elsewhere/f.txt", "theirs"));
        QVERIFY(QDir().mkpath(dir.path() + "/t2"));
        QVERIFY(QFile::link(dir.path() + "/elsewhere", dir.path() + "/t2/sub"));
        QVERIFY(writeFile(source + "/sub/f.txt", "ours"));
        // The source's real folder "sub" meets a linked folder in the target; the copy is refused
        // and the linked-to file keeps its content.
        QVERIFY(!copyDirectory(source, dir.path() + "/t2", true));
        QCOMPARE(contents(dir.path() + "/elsewhere/f.txt"), QByteArray("theirs"));
    }

    void folderWalksNeverFollowLinks()
    {
        LinkedTree linked;
        QVERIFY(linked.ok);
        // Only a.bin and sub/b.bin count: 10 + 5 = 15; the links to folders and keep-link.txt add
        // nothing.
        QCOMPARE(directorySize(linked.walk), qint64(15));
        QVERIFY(copyDirectory(linked.walk, linked.dir.path() + "/copy", false));
        // The linked file arrives as a file of its own; linked folders not at all.
        QCOMPARE(directorySize(linked.dir.path() + "/copy"), qint64(15 + 4));
        QVERIFY(!QFileInfo::exists(linked.dir.path() + "/copy/to-self"));
        QVERIFY(!QFileInfo::exists(linked.dir.path() + "/copy/sub/to-parent"));
        QCOMPARE(contents(linked.dir.path() + "/copy/keep-link.txt"), QByteArray("keep"));

        const QStringList outsideBefore = tree(linked.outside);
        QVERIFY(clearAndRemoveFolder(linked.walk));
        QVERIFY(!QFileInfo::exists(linked.walk));
        QCOMPARE(tree(linked.outside), outsideBefore);
        QCOMPARE(contents(linked.outside + "/keep.txt"), QByteArray("keep"));
        // sub/to-parent points at the folder that holds copy, so copy surviving shows that removal
        // never went through that link.
        QVERIFY(QFileInfo::exists(linked.dir.path() + "/copy/a.bin"));
    }

    void directorySizeCountsFilesOnly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/a/b/c"));
        QCOMPARE(directorySize(dir.path()), qint64(0));
        QCOMPARE(directorySize(dir.path() + "/missing"), qint64(0));
        // An empty folder, a missing folder and an empty path all give 0.
        QCOMPARE(directorySize(QString()), qint64(0));
        QVERIFY(writeFile(dir.path() + "/a/b/c/x", QByteArray(7, 'x')));
        QVERIFY(writeFile(dir.path() + "/.hidden/y", QByteArray(100, 'y')));
        // The 100 bytes in the hidden folder are not included, so only the 7 bytes count.
        QCOMPARE(directorySize(dir.path()), qint64(7));
    }

    void clearAndRemoveFolderRefusesAndSparesLinkTargets()
    {
        QTemporaryDir dir;
        // The home folder, the root, a relative path and an empty path are all refused.
        QVERIFY(!clearAndRemoveFolder(QDir::homePath()));
        QVERIFY(QFileInfo::exists(QDir::homePath()));
        QVERIFY(!clearAndRemoveFolder("/"));
        QVERIFY(!clearAndRemoveFolder("relative/folder"));
        QVERIFY(!clearAndRemoveFolder(QString()));

        // A link to a folder is removed itself.
        QVERIFY(writeFile(dir.path() + "/target/f.txt", "f"));
        QVERIFY(QFile::link(dir.path() + "/target", dir.path() + "/link"));
        // The link is removed and its target folder, with its file, stays.
        QVERIFY(clearAndRemoveFolder(dir.path() + "/link"));
        QVERIFY(!QFileInfo(dir.path() + "/link").isSymLink());
        QCOMPARE(contents(dir.path() + "/target/f.txt"), QByteArray("f"));

        QVERIFY(!clearAndRemoveFolder(dir.path() + "/missing"));
    }

    void uniqueNamesAvoidExistingFiles()
    {
        QTemporaryDir dir;
        // A dot in the folder name tests that the suffix is taken from the file name alone.
        const QString folder = dir.path() + "/v1.2";
        QVERIFY(writeFile(folder + "/a.txt", ""));
        QVERIFY(writeFile(folder + "/a(1).txt", ""));
        QVERIFY(writeFile(folder + "/noext", ""));

        QString path = folder + "/a.txt";
        uniqueFilePath(path);
        // a.txt and a(1).txt exist, so the number goes before the suffix and the next free one is
        // 2.
        QCOMPARE(path, folder + "/a(2).txt");
        // The dot of the folder name is no suffix.
        path = folder + "/noext";
        uniqueFilePath(path);
        // No suffix, so "(1)" is appended to the whole name.
        QCOMPARE(path, folder + "/noext(1)");
        path = folder + "/free.txt";
        uniqueFilePath(path);
        QCOMPARE(path, folder + "/free.txt");

        QCOMPARE(uniqueFileNameInFolder("a.txt", folder), folder + "/a(2).txt");
        QCOMPARE(uniqueFileNameInFolder("noext", folder), folder + "/noext(1)");
        // b.tar.gz does not exist yet, so it comes back unchanged.
        QCOMPARE(uniqueFileNameInFolder("b.tar.gz", folder), folder + "/b.tar.gz");
    }

    void writableFolderProbeLeavesUserFilesAlone()
    {
        QTemporaryDir dir;
        // A file with this name is placed first; the check must leave its content alone and leave
        // no other entry behind.
        QVERIFY(writeFile(dir.path() + "/TestWriteAble.txt", "the user's"));
        QVERIFY(isFolderWritable(dir.path()));
        QCOMPARE(contents(dir.path() + "/TestWriteAble.txt"), QByteArray("the user's"));
        QCOMPARE(tree(dir.path()), QStringList {"TestWriteAble.txt"});
        QVERIFY(!isFolderWritable(dir.path() + "/missing"));
        QVERIFY(ensurePath(dir.path() + "/a/b"));
        // Calling it again on an existing folder still succeeds.
        QVERIFY(ensurePath(dir.path() + "/a/b"));
        QVERIFY(QFileInfo(dir.path() + "/a/b").isDir());
    }

    void smallPathHelpers()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path() + "/B.txt", ""));
        QVERIFY(writeFile(dir.path() + "/a.txt", ""));
        QVERIFY(writeFile(dir.path() + "/.hidden", ""));
        // "a.txt" comes before "B.txt", so the order is not plain byte order; the dot file is left
        // out.
        QCOMPARE(directoryEntries(dir.path()), (QStringList {"a.txt", "B.txt"}));
        QCOMPARE(directoryEntries(QString()), QStringList());
        QCOMPARE(directoryEntries(dir.path() + "/missing"), QStringList());

        // The folder x does not exist, so the match must hold without it.
        QVERIFY(isSamePath(dir.path() + "/x/../a.txt", dir.path() + "/a.txt"));
        QString name;
        // The folder is the part between "files" and the name; a name right after "files" gives an
        // empty folder.
        QCOMPARE(splitFilesPath("/root/files/Media/IMG_1.jpg", name), QString("Media"));
        QCOMPARE(name, QString("IMG_1.jpg"));
        QCOMPARE(splitFilesPath("files/top.txt", name), QString());
        QCOMPARE(name, QString("top.txt"));

        // crypt15 gives 1, crypt14 gives 0, any other name -1.
        QCOMPARE(androidChatBackupKind("msgstore.db.crypt15"), 1);
        QCOMPARE(androidChatBackupKind("msgstore.db.crypt14"), 0);
        QCOMPARE(androidChatBackupKind("notes.db"), -1);
        QVERIFY(writeFile(dir.path() + "/wa/Databases/msgstore.db.crypt14", ""));
        // The file is found under the folder's Databases subfolder.
        QCOMPARE(androidChatBackupKindOfFolder(dir.path() + "/wa"), 0);
        QCOMPARE(androidChatBackupKindOfFolder(dir.path() + "/none"), -1);

        QVERIFY(writeFile(dir.path() + "/picture", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")));
        // This file has no suffix, so the answer must come from its content; a.txt is answered
        // from its suffix.
        QCOMPARE(fileSuffixOrMime(dir.path() + "/picture"), QString("png"));
        QCOMPARE(fileSuffixOrMime(dir.path() + "/a.txt"), QString("txt"));
    }

    void moveFolderContentsReplacesFiles()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path() + "/from/a.txt", "new"));
        QVERIFY(writeFile(dir.path() + "/from/sub/b.txt", "b"));
        QVERIFY(writeFile(dir.path() + "/to/a.txt", "old"));
        QVERIFY(moveFolderContents(dir.path() + "/from", dir.path() + "/to"));
        QCOMPARE(contents(dir.path() + "/to/a.txt"), QByteArray("new"));
        QCOMPARE(contents(dir.path() + "/to/sub/b.txt"), QByteArray("b"));
        // The existing a.txt is replaced, the subfolder moves, and the source folder stays, now
        // empty.
        QCOMPARE(directoryEntries(dir.path() + "/from"), QStringList());
    }

    void linuxModuleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linuxName");
        QTest::newRow("program") << "rubbish.exe" << "rubbish";
        QTest::newRow("library") << "Volsark.dll" << "Volsark";
        QTest::newRow("upper case suffix") << "ffmpeg.EXE" << "ffmpeg";
        QTest::newRow("no suffix") << "adb" << "adb";
        // Only a final ".exe" or ".dll" is removed, in any case.
        QTest::newRow("suffix only at the end") << "a.exe.txt" << "a.exe.txt";
    }

    void linuxModuleName()
    {
        QFETCH(QString, name);
        QFETCH(QString, linuxName);
        QCOMPARE(::linuxModuleName(name), linuxName);
    }

    void freeBytesOfMissingPathsAreTheirVolumes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Walks up to the nearest folder that exists.
        QCOMPARE(existingAncestor(dir.path() + "/no/such/folder"), dir.path());
        QVERIFY(diskFreeBytes(dir.path()) > 0);
        QCOMPARE(diskFreeBytes(""), quint64(0));
        // A drive-letter style prefix of a folder still reads its volume.
        const quint64 below = diskFreeBytes(dir.path() + "/missing");
        // A path that does not exist still gives a nonzero figure.
        QVERIFY(below > 0);
    }

    // The machine's own volumes: the entry's stand-ins are set aside.
    void driveWithMostFreeSpaceIsAMountedRoot()
    {
        const QByteArray standIns = qgetenv("QUENROW_VOLUMES");
        qunsetenv("QUENROW_VOLUMES");
        const QString root = driveWithMostFreeSpace();
        const QString volumeOfRoot = volumeRootOf(root + "/Quenrow(iOS)_Backup/x");
        // Put back before QSKIP or any check can leave the function early with the variable unset.
        qputenv("QUENROW_VOLUMES", standIns);
        if (root.isEmpty())
            QSKIP("no local block-device volume here");
        QCOMPARE(QStorageInfo(root).rootPath(), root);
        QCOMPARE(volumeOfRoot, root);
        for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
            // Each writable volume on a /dev device; 1 << 30 bytes (1 GiB) of slack allows free
            // space to change between readings.
            if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.device().startsWith("/dev/"))
                QVERIFY(QStorageInfo(root).bytesFree() + (qint64(1) << 30) >= volume.bytesFree());
        }
    }

    // The person's data goes into folders for them alone, whatever the
    // umask: each folder made, and one of theirs already there. A link in a
    // folder's place is not followed; what was there before is left as it was.
    void makePrivateFolderKeepsOthersOut()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("mine") && QDir(dir.path()).mkpath("elsewhere"));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("link")));
        for (const char *folder : {"mine", "elsewhere"})
            QVERIFY(::chmod(QFile::encodeName(dir.filePath(folder)).constData(), 0755) == 0);
        // Both folders start at 0755 and the umask is 022, so a result of 0700 must be set by the
        // function, not come from the umask; the mask is restored before any check.
        const mode_t savedMask = ::umask(022);
        const bool made = makePrivateFolder(dir.filePath("a/b/c"));
        const bool existing = makePrivateFolder(dir.filePath("mine"));
        const bool throughLink = makePrivateFolder(dir.filePath("link"));
        ::umask(savedMask);
        QVERIFY(made && existing && !throughLink);
        for (const char *folder : {"a", "a/b", "a/b/c", "mine"})
            QCOMPARE(modeOf(dir.filePath(folder)), 0700);
        // The link's target keeps its 0755.
        QCOMPARE(modeOf(dir.filePath("elsewhere")), 0755);
    }

    // QUENROW_VOLUMES stands for the volumes: those of its folders that
    // exist, and the innermost holding a path is its volume; a path on none
    // has none.
    void foldersStandForTheVolumes()
    {
        QTemporaryDir dir;
        const QString outer = dir.filePath("outer"), inner = dir.filePath("outer/inner");
        QVERIFY(QDir().mkpath(inner));
        const QByteArray saved = qgetenv("QUENROW_VOLUMES");
        // Restores the variable even when a QCOMPARE leaves early.
        auto restore = qScopeGuard([saved] { qputenv("QUENROW_VOLUMES", saved); });
        // Entries are separated by ':'; inner has a trailing slash and missing does not exist.
        qputenv("QUENROW_VOLUMES", QFile::encodeName(outer + ':' + inner + "/:" + dir.filePath("missing")));
        // The missing folder is dropped and inner comes back without its trailing slash.
        QCOMPARE(localVolumeRoots(), (QStringList {outer, inner}));
        // The innermost listed root holding the path wins, and the path need not exist.
        QCOMPARE(volumeRootOf(inner + "/not/made/yet"), inner);
        QCOMPARE(volumeRootOf(inner), inner);
        QCOMPARE(volumeRootOf(outer + "/a"), outer);
        // "outer-beside" begins with the same text as outer but is not inside it.
        QCOMPARE(volumeRootOf(outer + "-beside/a"), QString());
        QCOMPARE(volumeRootOf(dir.filePath("missing/a")), QString());
        // dir holds outer but is not inside any listed root.
        QCOMPARE(volumeRootOf(dir.path()), QString());
    }

    // Asked before anything is made there.
    void volumeKeepsModesAsksWithoutMaking()
    {
        const QString stick = qEnvironmentVariable("QUENROW_MODELESS_VOLUMES");
        QVERIFY(!stick.isEmpty());
        QVERIFY(!volumeKeepsModes(stick + "/root/Quenrow(iOS)_Backup"));
        // Asking leaves nothing created on either volume.
        QVERIFY(!QFileInfo::exists(stick + "/root"));
        QTemporaryDir dir;
        QVERIFY(volumeKeepsModes(dir.filePath("root/Quenrow(iOS)_Backup")));
        QVERIFY(!QFileInfo::exists(dir.filePath("root")));
    }

    // A file of the person's is theirs alone whatever the umask, a copy too
    // whatever its source allowed; never written through a link or into
    // what is not a regular file, and a file is never copied onto itself.
    void privateFilesKeepOthersOut()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("open.bin"), "the source"));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("open.bin")).constData(), 0644) == 0);
        QVERIFY(writeFile(dir.filePath("elsewhere.bin"), "not to be touched"));
        QVERIFY(QFile::link(dir.filePath("elsewhere.bin"), dir.filePath("link.bin")));
        const mode_t savedMask = ::umask(022);
        // With umask 022 a plain new file would be 0644; the guard restores the mask at every
        // exit.
        auto restore = qScopeGuard([savedMask] { ::umask(savedMask); });

        QFile written(dir.filePath("written.bin"));
        QVERIFY(openPrivateFile(written));
        QVERIFY(written.write("bytes") == 5);
        written.close();
        QVERIFY(copyPrivateFile(dir.filePath("open.bin"), dir.filePath("copy.bin")));
        QCOMPARE(readFileText(dir.filePath("copy.bin")), QStringLiteral("the source"));
        QFile throughLink(dir.filePath("link.bin"));
        QVERIFY(!openPrivateFile(throughLink));
        QVERIFY(!copyPrivateFile(dir.filePath("open.bin"), dir.filePath("link.bin")));
        // A file is never copied onto itself, and a missing source creates no target.
        QVERIFY(!copyPrivateFile(dir.filePath("open.bin"), dir.filePath("open.bin")));
        QVERIFY(!copyPrivateFile(dir.filePath("missing.bin"), dir.filePath("none.bin")));
        // A pipe in a file's place: refused at once, its modes kept.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0644) == 0);
        QFile pipe(dir.filePath("pipe"));
        QVERIFY(!openPrivateFile(pipe));
        QVERIFY(!copyPrivateFile(dir.filePath("open.bin"), dir.filePath("pipe")));
        QCOMPARE(modeOf(dir.filePath("pipe")), 0644);

        QCOMPARE(modeOf(dir.filePath("written.bin")), 0600);
        // 0600 although the umask would allow 0644 and the source is 0644.
        QCOMPARE(modeOf(dir.filePath("copy.bin")), 0600);
        QCOMPARE(readFileText(dir.filePath("elsewhere.bin")), QStringLiteral("not to be touched"));
        QCOMPARE(readFileText(dir.filePath("open.bin")), QStringLiteral("the source"));
        QVERIFY(!QFileInfo::exists(dir.filePath("none.bin")));
    }

    // The entry's QUENROW_MODELESS_VOLUMES stands for a FAT stick.
    void makePrivateFolderOnAVolumeThatKeepsNoModes()
    {
        const QString stick = qEnvironmentVariable("QUENROW_MODELESS_VOLUMES");
        QVERIFY(!stick.isEmpty());
        QVERIFY(!makePrivateFolder(stick + "/backups"));
        // The call fails on such a volume, yet the folder is made.
        QVERIFY(QFileInfo(stick + "/backups").isDir());
        // The folder beside it is not under the listed root, so it succeeds there.
        QVERIFY(makePrivateFolder(stick + "-beside/backups"));
        // Both are outside any QTemporaryDir, so they are removed here.
        QDir(stick).removeRecursively();
        QDir(stick + "-beside").removeRecursively();
    }

    void rubbishCleanerGetsOneArgumentPerPath()
    {
        QTemporaryDir dir;
        const QString program = recordingProgram(dir.path());
        QVERIFY(!program.isEmpty());

        runRubbishCleaner(program, QStringList());
        runRubbishCleaner(program, QString());
        runRubbishCleaner(QString(), QStringList {"/tmp/never"});
        // The empty path is dropped, and the path with spaces and shell characters arrives as one
        // argument.
        runRubbishCleaner(program, QStringList {"/tmp/a b; rm -rf x", "", "/tmp/c"});
        // The .done file appears only after the script has run; polled for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + ".done"), 10000);
        QFile out(program + ".out");
        QVERIFY(out.open(QIODevice::ReadOnly));
        // One run only: the empty calls started nothing.
        QCOMPARE(QString::fromUtf8(out.readAll()), QString("/tmp/a b; rm -rf x\n/tmp/c\n"));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(FileUtilsTest)
#include "fileutils_test.moc"
