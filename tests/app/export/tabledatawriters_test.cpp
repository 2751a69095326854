/*
 * Checks the table exporters against categories seeded once into a temporary store. seededFolders
 * runs a full TableExportJob::run per category and compares it file by file with golden fixture
 * folders. It also matches the RecordingSink's counters and queued copies against what each seed
 * expects. The smaller cases call single TableDataWriters functions to pin down row numbering, the
 * header kept when nothing is checked, and what a cleared running flag leaves behind. Every case
 * writes beneath the shared m_dir, and init resets attachment names before each case.
 */
#include "exportpages.h"
#include "exportseeds.h"
#include "readback.h"
#include "recoverascsv.h"
#include "recoverasvcf.h"
#include "settingsentry.h"
#include "tabledatawriters.h"
#include "tableexportjob.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceData;

namespace {

// The data files of one exported folder, relative paths, sorted.
QStringList dataFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only .csv, .vcf and .js files count as data here; the HTML page, favicon and assets are
        // checked only for presence in seededFolders.
        if (path.endsWith(".csv") || path.endsWith(".vcf") || path.endsWith(".js"))
            files << QDir(folder).relativeFilePath(path);
    }
    // QDirIterator yields files in file-system order, so sorting is what makes two listings
    // comparable with QCOMPARE.
    files.sort();
    return files;
}

// Strips the JavaScript assignment prefix and parses the rest. With the prefix absent it returns
// an undefined value, and an unparsable remainder gives an empty object. Contacts pages hold a
// bare array and table pages an object with header and links.
QJsonValue readLinks(const QString &folder, const QString &prefix = "window.links_dict=")
{
    const QByteArray bytes = readBytes(folder + "/json/links.js");
    if (!bytes.startsWith(prefix.toUtf8()))
        return QJsonValue();
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(prefix.size()));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

} // namespace

class TableDataWritersTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before any _data function, so seededFolders_data can build its rows from
    // m_categories filled here.
    void initTestCase()
    {
        registerMetaTypes();
        QVERIFY(m_dir.isValid());
        m_categories = seedCategories(m_dir.filePath("source"));
    }
    // Reset before every case so that attachment names recorded by one case cannot change the
    // names a later case expects.
    void init() { ExportPages::resetAttachmentNames(); }

    void seededFolders_data()
    {
        // Each row carries only an index into m_categories, tagged with the category name.
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_categories.size(); ++i)
            QTest::newRow(qPrintable(m_categories.at(i).name)) << i;
    }
    // Each category exported from the seeded store equals its fixture
    // folder file by file; every file the data names holds the source's
    // bytes; the counters end at the records exported and files queued.
    void seededFolders()
    {
        QFETCH(int, index);
        const SeedCategory &category = m_categories.at(index);
        const QString folder = m_dir.filePath("export/" + category.name);
        // The sink is never passed to the run; the checks below read what it recorded while it
        // existed.
        RecordingSink sink;
        std::atomic<bool> running {true};
        QList<RecoverError::ErrorType> errors;
        // Errors are gathered in the callback rather than failing inside it, so one QVERIFY
        // reports them all after the run.
        TableExportJob::run(folder, category.name, category.id, category.records, running,
                            QStringLiteral(RESOURCES_FOLDER), [&](RecoverError::ErrorType e) { errors << e; });
        QVERIFY(errors.isEmpty());

        const QStringList files = dataFiles(folder);
        const QString fixture = "folders/" + category.name;
        // With QUENROW_UPDATE_FIXTURES set, only the file-list comparison is skipped, because the
        // fixture folder may not hold the new set of files yet.
        if (!qEnvironmentVariableIsSet("QUENROW_UPDATE_FIXTURES"))
            QCOMPARE(files, dataFiles(goldenPath(fixture)));
        for (const QString &file : files)
            COMPARE_GOLDEN(folder + '/' + file, fixture + '/' + file);
        QVERIFY(QFile::exists(folder + '/' + category.name + ".html"));
        QVERIFY(QFile::exists(folder + "/favicon.ico"));
        QVERIFY(QFile::exists(folder + "/assets/nobody.svg"));

        // Each file the backup lacks is one more file, processed and named,
        // never succeeded.
        QStringList lacking;
        for (const auto &file : qAsConst(sink.notWritten))
            lacking << QDir(folder).relativeFilePath(file.second);
        QCOMPARE(lacking, category.lacking);
        QCOMPARE(sink.succeeded, category.checked);
        // Worked example: with 3 checked records and 1 lacking file, succeeded is 3 and processed
        // is 4. total is the queued copies plus that 1 lacking file.
        QCOMPARE(sink.processed, category.checked + lacking.size());
        QCOMPARE(sink.total, sink.copies.size() + lacking.size());
        // The copies were only queued in the sink; runCopies carries them out so the destination
        // files exist for the byte checks below.
        sink.runCopies();

        // Every referenced file is there with its source's bytes.
        QHash<QString, QString> sourceOf;
        for (const auto &copy : sink.copies)
            sourceOf.insert(QDir(folder).relativeFilePath(copy.second), copy.first);
        const QJsonValue links = readLinks(folder);
        // Covers both shapes readLinks can return: the contacts array, or a table object whose
        // links member holds the rows.
        const QJsonArray rows = links.isArray() ? links.toArray() : links.toObject().value("links").toArray();
        QCOMPARE(rows.size(), category.checked);
        for (const QJsonValue &row : rows) {
            for (const QString key : {"local_path", "avatar"}) {
                const QString path = row.toObject().value(key).toString();
                // Empty paths are skipped, and icons under resource/ATIcon/ only need to exist.
                // Every other path is compared by content.
                if (path.isEmpty() || path.startsWith("resource/ATIcon/")) {
                    if (!path.isEmpty())
                        QVERIFY2(QFile::exists(folder + '/' + path), qPrintable(path));
                    continue;
                }
                const QByteArray bytes = readBytes(folder + '/' + path);
                // A referenced path with no queued copy must at least begin with the two bytes
                // below.
                if (sourceOf.contains(path))
                    QCOMPARE(bytes, readBytes(sourceOf.value(path)));
                else
                    QVERIFY(bytes.startsWith("\xff\xd8"));
            }
        }
        QSet<QString> destinations;
        for (const auto &copy : sink.copies) {
            // Lower-casing makes destinations that differ only in case count as one. The size
            // check then fails if two copies would land on the same file on a case-insensitive
            // file system.
            destinations.insert(copy.second.toLower());
            QCOMPARE(readBytes(copy.second), readBytes(copy.first));
        }
        QCOMPARE(destinations.size(), sink.copies.size());
    }

    void onlyCheckedRecordsCountFromZero()
    {
        SafariInfo a, b, c;
        a.title = "a";
        b.title = "b";
        // Only b has reserved set to 2; a and c keep their defaults and must be left out of the
        // links.
        b.reserved = 2;
        c.title = "c";
        QJsonObject table;
        RecoverAsCsv csv;
        std::atomic<bool> running {true};
        TableDataWriters::writeSafariHistoryTable(m_dir.path(), seedList<SafariInfo>({a, b, c}), table, csv, running);
        const QJsonArray links = table.value("links").toArray();
        QCOMPARE(links.size(), 1);
        // b is second in the list but the first row written, so its id is 0: ids count written
        // rows, not list positions.
        QCOMPARE(links.at(0).toObject().value("id").toInt(), 0);
        QCOMPARE(links.at(0).toObject().value("title").toString(), QString("b"));
    }

    void nothingCheckedKeepsHeader()
    {
        CalenderReminderInfo r;
        QJsonObject table;
        RecoverAsCsv csv;
        std::atomic<bool> running {true};
        TableDataWriters::writeRemindersTable(m_dir.path(), seedList<CalenderReminderInfo>({r}), table, csv, running);
        // A record left at its defaults writes no row, yet links is still an empty array rather
        // than absent.
        QCOMPARE(table.value("links"), QJsonValue(QJsonArray()));
        // The header is kept even with no rows, its six column names joined by |.
        QCOMPARE(table.value("header").toString(),
                 QString("Title|Creation Date|Reminder Date|Notes|Location|Attachments"));
    }

    void stopKeepsRowsSoFar()
    {
        RecordingSink sink;
        CHFTInfo call;
        call.reserved = 2;
        QJsonObject table;
        RecoverAsCsv csv;
        // running starts false, so the writer stops before the first record: two checked calls
        // give no rows, but the header is already in the table.
        std::atomic<bool> running {false};
        TableDataWriters::writeCallHistoryTable(m_dir.path(), seedList<CHFTInfo>({call, call}), table, csv, running);
        QCOMPARE(table.value("links").toArray().size(), 0);
        QVERIFY(table.contains("header"));
        // No record was reached, so nothing was counted as processed.
        QCOMPARE(sink.processed, 0);

        QJsonArray contacts;
        RecoverAsVcf vcf;
        ContactInfo contact;
        // For contacts it is reserved2, not reserved, that is set to 2; the Russian test relies on
        // the same field.
        contact.reserved2 = 2;
        TableDataWriters::writeContactsTable(m_dir.path(), seedList<ContactInfo>({contact}), contacts, csv, vcf,
                                             running);
        QVERIFY(contacts.isEmpty());
    }

    void emptyCategoryMakesNoFolder()
    {
        const QString folder = m_dir.filePath("empty/Notes");
        std::atomic<bool> running {true};
        TableExportJob::run(folder, "Notes", Notes, {}, running, QStringLiteral(RESOURCES_FOLDER), {});
        // An empty record list must leave nothing on disk, not even the category folder.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void noCheckedContactWritesNoLinks()
    {
        const QString folder = m_dir.filePath("nocontacts/Contacts");
        ContactInfo unchecked;
        std::atomic<bool> running {true};
        TableExportJob::run(folder, "Contacts", Contacts, seedList<ContactInfo>({unchecked}), running,
                            QStringLiteral(RESOURCES_FOLDER), {});
        // With no checked contact there is no json/links.js, but the common header, the default
        // avatar and an empty Contacts.vcf are still written.
        QVERIFY(!QFile::exists(folder + "/json/links.js"));
        QVERIFY(QFile::exists(folder + "/json/links-common.js"));
        QVERIFY(QFile::exists(folder + "/resource/ATIcon/defult-user.png"));
        QCOMPARE(readBytes(folder + "/Contacts.vcf"), QByteArray());
    }

    // The run writes its contacts in the order of the language it runs in,
    // whatever order the store's list is in (the store sorts at the scan's
    // end, perhaps in another language): a Russian reader's Cyrillic names
    // first, in the table, the cards and the page alike.
    void contactsGoInTheRunsLanguage()
    {
        // The language lives in QSettings, shared beyond this test; the guard removes it even when
        // a failed check returns from the slot early.
        const auto restore = qScopeGuard([] { QSettings().remove(SettingsKey::Language); });
        QSettings().setValue(SettingsKey::Language, QStringLiteral("russian"));
        const auto person = [](const QString &first, const QString &last, int state) {
            ContactInfo c;
            c.firstName = first;
            c.lastName = last;
            c.sortName = first + ' ' + last;
            c.reserved2 = quint16(state);
            return c;
        };
        const QString yulia = QStringLiteral("\u042e\u043b\u0438\u044f");
        const QString folder = m_dir.filePath("russian/Contacts");
        std::atomic<bool> running {true};
        // The list is unsorted and holds a second Amy Leeds with state 0, which must be dropped.
        // The expected order puts the Cyrillic contact first, then Zoe Lee, then the checked Amy
        // Leeds.
        TableExportJob::run(folder, "Contacts", Contacts,
                            seedList<ContactInfo>({person("Zoe", "Lee", 2), person("Amy", "Leeds", 0),
                                                   person("Amy", "Leeds", 2),
                                                   person(yulia, QStringLiteral("\u0411\u0435\u043b\u043e\u0432\u0430"), 2)}),
                            running, QStringLiteral(RESOURCES_FOLDER), {});
        const QStringList firstNames {yulia, "Zoe", "Amy"};
        QStringList rows;
        // mid(1) skips the CSV header row; each remaining row's first column is the first name.
        for (const QStringList &row : readCsvWithPython(folder + "/Contacts.csv").mid(1))
            rows << row.value(0);
        QCOMPARE(rows, firstNames);
        QStringList cards;
        for (const QJsonValue &card : readCardsWithVobject(folder + "/Contacts.vcf"))
            cards << card.toObject().value("n").toArray().at(0).toObject().value("value").toArray().at(1).toString();
        QCOMPARE(cards, firstNames);
        QStringList page;
        for (const QJsonValue &contact : readLinks(folder).toArray())
            page << contact.toObject().value("firstname").toObject().value("value").toString();
        QCOMPARE(page, firstNames);
    }

private:
    // One temporary tree for the whole class, so later cases can reuse files earlier ones wrote.
    // Sources go under source/ and each case exports to its own subfolder.
    QTemporaryDir m_dir;
    // Filled once in initTestCase; every data-driven case reads it by index.
    QList<SeedCategory> m_categories;
};

QTEST_GUILESS_MAIN(TableDataWritersTest)
#include "tabledatawriters_test.moc"
