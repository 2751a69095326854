/*
 * Tests how the export writes its pages: category bits mapped to page keys, a page's header script
 * checked against a stored golden file, the HTML page and favicon a category folder gets, and how
 * attachments are named and copied under resource/Attachment. All tests share one temporary
 * folder, m_dir, so files one test makes are still there for the next. init resets the attachment
 * names before each test. Where a test makes a RecordingSink, the sink collects each copy queued
 * while it lives as a pair of source and target path.
 */
#include "devicedata.h"
#include "exportpages.h"
#include "tablerow.h"
#include "exporttestsupport.h"
#include "wholefile.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class ExportPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row, so each starts after
    // resetAttachmentNames.
    void init()
    {
        // m_dir is made once with the test object; if it could not be made, each test fails here
        // at its start.
        QVERIFY(m_dir.isValid());
        ExportPages::resetAttachmentNames();
    }

    void categoryKeys_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("key");
        // A single known bit maps to a fixed key; a bit with no key, such as 16, gives an empty
        // key.
        QTest::newRow("contacts") << 1 << "contacts";
        QTest::newRow("voicemails") << 4 << "voiceMail";
        QTest::newRow("voice memos") << 8 << "voiceMemo";
        QTest::newRow("safari history") << 256 << "safariBrowserRecords";
        QTest::newRow("notes") << 512 << "memorandum";
        QTest::newRow("call history") << 1024 << "callRecords";
        QTest::newRow("reminders") << 4096 << "eventReminder";
        QTest::newRow("photos") << 16 << "";
        // 1 | 1024 is 1025, which is no single category, so no key is given even though both bits
        // have one alone.
        QTest::newRow("two bits together") << (1 | 1024) << "";
    }
    void categoryKeys()
    {
        QFETCH(int, category);
        QFETCH(QString, key);
        QCOMPARE(ExportPages::categoryKey(category), key);
    }

    void headerFile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("golden");
        // The title holds a quote, a backslash, a tab, a newline and CJK text, so the golden file
        // fixes how each one is written into the script.
        QTest::newRow("escapes and CJK") << QString::fromUtf8("a\"b\\c\td\ne 通话记录") << 16
                                         << "json/links-common-escapes.js";
        // A chat page's header holds the texts its script writes.
        QTest::newRow("LINE chats") << QStringLiteral("iPhone's Group Messages") << 0x40000
                                    << "json/common-line.js";
    }
    void headerFile()
    {
        QFETCH(QString, title);
        QFETCH(int, category);
        QFETCH(QString, golden);
        // Each row writes into a folder named by its data tag, such as "LINE chats/json", so the
        // two rows never overwrite each other's script.
        const QString folder = m_dir.filePath(QStringLiteral("%1/json").arg(QTest::currentDataTag()));
        // The same title is passed as both title arguments; the script is written as
        // links-common.js in that folder and then compared with the golden file.
        QVERIFY(ExportPages::writeHeaderFile(folder, title, title, category, "links-common.js",
                                             "window.links_common=", "", ""));
        COMPARE_GOLDEN(folder + "/links-common.js", golden);
    }

    void tablePageAndFavicon()
    {
        const QString folder = m_dir.filePath("Calls");
        QDir().mkpath(folder);
        QVERIFY(ExportPages::writeHtmlPage(folder, QString::fromUtf8("通话记录"), DeviceData::CallHistory, ""));
        // The page is named after the title with .html added.
        const QByteArray page = readBytes(folder + QString::fromUtf8("/通话记录.html"));
        QVERIFY(page.startsWith("<!DOCTYPE html>"));
        QVERIFY(page.contains("<meta charset=\"utf-8\">"));
        QVERIFY(page.contains("<script src=\"./json/links.js\"></script>"));
        QVERIFY(page.contains("<script src=\"./json/links-common.js\"></script>"));
        // An ICO file begins with the bytes 00 00 01 00.
        QVERIFY(readBytes(folder + "/favicon.ico").startsWith(QByteArray("\0\0\1\0", 4)));
    }

    void categoryWithoutPageStillGetsFavicon()
    {
        const QString folder = m_dir.filePath("Photos");
        QDir().mkpath(folder);
        QVERIFY(ExportPages::writeHtmlPage(folder, "Photos", DeviceData::Photos, ""));
        // Photos gets no HTML page: the only file in its folder is favicon.ico.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {"favicon.ico"});
    }

    // Same-named files must not share one place: each gets its own name,
    // by the copy queue's "(n)" rule, also against files already there.
    // One file asked for again (a starred copy of its message) is the same
    // file, queued once.
    void attachmentNamesAreUnique()
    {
        RecordingSink sink;
        const QString folder = m_dir.filePath("Notes");
        const QString a = makeFile(m_dir.filePath("src/a"), "IMG.jpg", "one");
        const QString b = makeFile(m_dir.filePath("src/b"), "img.JPG", "two");
        const QString c = makeFile(m_dir.filePath("src/c"), "IMG.jpg", "three");
        // IMG(1).jpg already lies in the target folder, so the "(n)" count has to step past it.
        makeFile(folder + "/resource/Attachment", "IMG(1).jpg", "was there");

        QJsonObject first, second, third, again;
        // Starting at true proves that the next call sets it to false.
        bool reused = true;
        // With no name given, the source's own name IMG.jpg is used; b and c are given "IMG.jpg",
        // so b becomes IMG(2).jpg past the file on disk and c becomes IMG(3).jpg.
        QVERIFY(ExportPages::addAttachment(folder, a, first, "", &reused));
        QVERIFY(!reused);
        QVERIFY(ExportPages::addAttachment(folder, b, second, "IMG.jpg"));
        QVERIFY(ExportPages::addAttachment(folder, c, third, "IMG.jpg"));
        // Asking for b again returns its earlier name IMG(2).jpg and queues nothing, so only three
        // copies are recorded.
        QVERIFY(ExportPages::addAttachment(folder, b, again, "IMG.jpg", &reused));
        QVERIFY(reused);
        QCOMPARE(first.value("local_path").toString(), QString("resource/Attachment/IMG.jpg"));
        QCOMPARE(second.value("local_path").toString(), QString("resource/Attachment/IMG(2).jpg"));
        QCOMPARE(third.value("local_path").toString(), QString("resource/Attachment/IMG(3).jpg"));
        QCOMPARE(again.value("local_path").toString(), QString("resource/Attachment/IMG(2).jpg"));
        QCOMPARE(sink.copies.size(), 3);
        QCOMPARE(sink.copies.at(1), qMakePair(b, folder + "/resource/Attachment/IMG(2).jpg"));
    }

    void attachmentNameIsMadeSafe()
    {
        RecordingSink sink;
        const QString source = makeFile(m_dir.filePath("src"), "x.bin", "x");
        QJsonObject row;
        // ":" and "/" become "_", so "a:b/../c.jpg" turns into the one file name a_b_.._c.jpg,
        // where ".." is no longer a path step.
        QVERIFY(ExportPages::addAttachment(m_dir.path(), source, row, "a:b/../c.jpg"));
        QCOMPARE(row.value("local_path").toString(), QString("resource/Attachment/a_b_.._c.jpg"));
        QCOMPARE(sink.copies.at(0).second, m_dir.path() + "/resource/Attachment/a_b_.._c.jpg");
    }

    // A page links to nothing that is not there, and no folder waits empty.
    void missingSourceLinksAndQueuesNothing()
    {
        RecordingSink sink;
        // The row starts with a stale local_path; a failed add must remove it.
        QJsonObject row{{"local_path", "/backup/ab/gone"}};
        QVERIFY(!ExportPages::addAttachment(m_dir.path(), m_dir.filePath("gone.m4a"), row, ""));
        QVERIFY(!row.contains("local_path"));
        TableRow tableRow;
        // An empty source fails too, even though a name is given.
        QVERIFY(!ExportPages::addAttachment(m_dir.path(), QString(), tableRow, "voicemail.amr"));
        QVERIFY(!tableRow.toJsonObject().contains("local_path"));
        QVERIFY(sink.copies.isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("resource")));
    }

    // A copy is a file of the export as any other (the umask decides its
    // modes), not the media cache's file for the person alone.
    void copyAttachmentCopiesAtOnce()
    {
        const QString source = makeFile(m_dir.filePath("src"), "face.jpg", "jpeg bytes");
        const QString other = makeFile(m_dir.filePath("src/other"), "face.jpg", "other bytes");
        // The source is readable by its owner alone; the check below shows the copy's modes follow
        // the umask of 022, not the source.
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner));
        const QString folder = m_dir.filePath("Contacts");
        QJsonObject first, again, second, missing;
        const mode_t savedMask = ::umask(022);
        auto restore = qScopeGuard([savedMask] { ::umask(savedMask); });
        QVERIFY(ExportPages::copyAttachment(folder, source, first, "avatar"));
        // The same source asked for twice gets the same link and no second file.
        QVERIFY(ExportPages::copyAttachment(folder, source, again, "avatar"));
        QVERIFY(ExportPages::copyAttachment(folder, other, second, "avatar"));
        QCOMPARE(QFile::permissions(folder + "/resource/Attachment/face.jpg") & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(first.value("avatar").toString(), QString("resource/Attachment/face.jpg"));
        QCOMPARE(again.value("avatar").toString(), QString("resource/Attachment/face.jpg"));
        QCOMPARE(second.value("avatar").toString(), QString("resource/Attachment/face(1).jpg"));
        QCOMPARE(readBytes(folder + "/resource/Attachment/face(1).jpg"), QByteArray("other bytes"));
        // Hidden files are counted too, so nothing besides the two copies is left in the folder.
        QCOMPARE(QDir(folder + "/resource/Attachment").entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(!ExportPages::copyThumbnail(folder, m_dir.filePath("none.jpg"), missing));
        // A missing thumbnail fails and sets thumbnailPath to an empty string rather than leaving
        // the key out.
        QCOMPARE(missing.value("thumbnailPath"), QJsonValue(QString()));
    }

    // A copy that failed is linked by no one: asked again for the same
    // file, it is copied anew and linked as written.
    void aFailedCopyIsNotLinkedAgain()
    {
        const QString source = makeFile(m_dir.filePath("src"), "face.jpg", "jpeg bytes");
        const QString folder = m_dir.filePath("Failed");
        const QString target = folder + "/resource/Attachment/face.jpg";
        QJsonObject first, again;
        // While the hook is set, only the attachment's target path is mapped to /dev/null, which
        // makes that one copy fail.
        WholeFile::setDeviceFor([target](const QString &file) { return file == target ? "/dev/null" : QString(); });
        const bool written = ExportPages::copyAttachment(folder, source, first, "avatar");
        // The hook is cleared before any check, since a failing QVERIFY returns at once and would
        // leave it set for later tests.
        WholeFile::setDeviceFor(nullptr);
        QVERIFY(!written);
        QCOMPARE(first.value("avatar").toString(), QString());
        // The failed name is not reused: the file is copied anew and its link reads back the
        // source bytes.
        QVERIFY(ExportPages::copyAttachment(folder, source, again, "avatar"));
        const QString link = again.value("avatar").toString();
        QCOMPARE(readBytes(folder + '/' + link), QByteArray("jpeg bytes"));
    }

private:
    // Made once for the object, so its contents carry over from one test to the next.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(ExportPagesTest)
#include "exportpages_test.moc"
