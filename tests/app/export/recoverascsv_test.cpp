/*
 * Tests the CSV writer for recovered data. It covers the formula guard that prefixes risky cells
 * with an apostrophe, field quoting with CRLF row ends, the display names of labels for each field
 * kind, contact headers and rows compared with golden files, and the file handling when a name is
 * taken, the disk fills or the path cannot be opened. Each writing test opens a RecoverAsCsv,
 * writes rows, and ends it by close() or by leaving a scope before reading the bytes back. Some
 * checks read the result with python3's csv module as an independent reader, so python3 must be on
 * PATH.
 */
#include "devicedata.h"
#include "exporttestsupport.h"
#include "fulldisk.h"
#include "readback.h"
#include "recoverascsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceData;

namespace {

// Builds a contact holding only a first name and reserved2. contactsTable writes rows only for
// contacts whose reserved2 is 2, so the default of 2 makes a selected contact and 0 makes one that
// is left out.
ContactInfo contact(const QString &first, quint16 check = 2)
{
    ContactInfo c;
    c.firstName = first;
    c.reserved2 = check;
    return c;
}

// writeContactsHeader takes a QVariantList, and the contactsTable data column carries one too, so
// contacts are wrapped one by one with QVariant::fromValue.
QVariantList variants(const QList<ContactInfo> &contacts)
{
    QVariantList list;
    for (const ContactInfo &c : contacts)
        list << QVariant::fromValue(c);
    return list;
}

} // namespace

// QtTest runs every test function on one instance of this object. m_dir is therefore one directory
// shared by all of them, which is why file names carry the data tag or a name no other test uses.
class RecoverAsCsvTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and fails it at once if the shared temporary directory could
    // not be created.
    void init() { QVERIFY(m_dir.isValid()); }

    // Cells that begin with =, @, a tab, CR or LF get a leading apostrophe. A leading + or - is
    // guarded only when the rest does not read as a number, phone or date: +15550100, -3.5, a lone
    // - and -1/2/3 pass unchanged, while the command and HYPERLINK cells are prefixed. Only the
    // first character counts, so a=1 stays as it is.
    void formulaGuard_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Ann" << "Ann";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("phone") << "+15550100" << "+15550100";
        QTest::newRow("phone with punctuation") << "+1(555)010-0199" << "+1(555)010-0199";
        QTest::newRow("phone with blanks") << "+44 20 7946 0958" << "+44 20 7946 0958";
        QTest::newRow("negative number") << "-3.5" << "-3.5";
        QTest::newRow("lone sign") << "-" << "-";
        QTest::newRow("date with slashes") << "-1/2/3" << "-1/2/3";
        QTest::newRow("equals") << "=1+1" << "'=1+1";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("plus command") << "+cmd|'/C calc'!A0" << "'+cmd|'/C calc'!A0";
        QTest::newRow("minus function") << "-HYPERLINK(\"http://x\")" << "'-HYPERLINK(\"http://x\")";
        QTest::newRow("tab") << "\tx" << "'\tx";
        QTest::newRow("carriage return") << "\r=1" << "'\r=1";
        QTest::newRow("line feed") << "\nx" << "'\nx";
        QTest::newRow("equals later") << "a=1" << "a=1";
    }
    void formulaGuard()
    {
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        QCOMPARE(guardSpreadsheetCell(cell), expected);
    }

    // Every field is wrapped in double quotes and inner quotes are doubled. Commas and line feeds
    // stay inside the quotes, each row ends in CRLF, and text is written as UTF-8. The guard runs
    // before quoting, so ="x" becomes an apostrophe, =, then the doubled quotes. An empty field
    // list writes no bytes at all, not even a line end.
    void rowQuoting_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringList {"a", "b"} << QByteArray("\"a\",\"b\"\r\n");
        QTest::newRow("empty field") << QStringList {"", "x"} << QByteArray("\"\",\"x\"\r\n");
        QTest::newRow("inner quote doubled") << QStringList {"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
        QTest::newRow("comma and line break kept inside") << QStringList {"a,b\nc"} << QByteArray("\"a,b\nc\"\r\n");
        QTest::newRow("guarded and quoted") << QStringList {"=\"x\""} << QByteArray("\"'=\"\"x\"\"\"\r\n");
        QTest::newRow("utf-8") << QStringList {QString::fromUtf8("東京 é")}
                               << QByteArray("\"\xe6\x9d\xb1\xe4\xba\xac \xc3\xa9\"\r\n");
        QTest::newRow("no fields") << QStringList {} << QByteArray();
    }
    void rowQuoting()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, bytes);
        // The data tag keeps each row's file apart in the shared directory.
        const QString path = m_dir.filePath(QStringLiteral("row-%1.csv").arg(QTest::currentDataTag()));
        {
            RecoverAsCsv csv;
            QVERIFY(csv.open(path));
            QVERIFY(csv.writeRow(fields));
            csv.close();
        }
        QCOMPARE(readBytes(path), bytes);
    }

    // A standard reader gets every cell back as written (guarded cells
    // with their quote mark).
    void standardReaderReadsCellsBack()
    {
        // The fields are chosen so that a reader could split them wrongly: a comma, LF, CRLF,
        // embedded quotes, a lone quote, a quote at the end, non-ASCII text, an empty cell and one
        // cell the guard changes.
        const QStringList fields {"plain", "", "say \"hi\"", "a,b", "two\nlines", "cr\r\nlf", "=1+1",
                                  QString::fromUtf8("東京"), "\"", "trailing \""};
        const QString path = m_dir.filePath("roundtrip.csv");
        {
            RecoverAsCsv csv;
            QVERIFY(csv.open(path));
            QVERIFY(csv.writeRow(fields));
            QVERIFY(csv.writeRow({"second"}));
        }
        QProcess python;
        // The script prints the parsed rows as JSON. It opens the file with newline='' so that CR
        // and LF inside quoted fields reach the csv reader as written.
        python.start("python3", {"-c", "import csv, json, sys\n"
                                       "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                                       "sys.stdout.write(json.dumps(rows))",
                                 path});
        // Waits at most 30 seconds for the child process; a timeout fails the test.
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        QCOMPARE(rows.size(), 2);
        QStringList expected = fields;
        // Index 6 holds =1+1, the only cell the guard alters. The reader must see it with its
        // apostrophe and every other cell exactly as given.
        expected[6] = "'=1+1";
        QCOMPARE(rows.at(0).toVariant().toStringList(), expected);
        QCOMPARE(rows.at(1).toVariant().toStringList(), QStringList {"second"});
    }

    // A file there keeps its bytes: the table takes the next free name.
    void neverWritesOverAFile()
    {
        // makeFile fills the target name with 200 bytes first. open() must still succeed, leave
        // those bytes untouched, write to old(1).csv instead, and leave no temporary file in the
        // directory.
        const QString path = makeFile(m_dir.path(), "old.csv", QByteArray(200, 'x'));
        RecoverAsCsv csv;
        QVERIFY(csv.open(path));
        csv.writeRow({"a"});
        csv.close();
        QCOMPARE(readBytes(path), QByteArray(200, 'x'));
        QCOMPARE(readBytes(m_dir.filePath("old(1).csv")), QByteArray("\"a\"\r\n"));
        QVERIFY(temporariesBelow(m_dir.path()).isEmpty());
    }

    // One short row leaves the failure for close(). 2000 rows of about 100 characters each are
    // expected to make writeRow itself fail partway through.
    void fullDiskLeavesNoTable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("fails at close") << 1;
        QTest::newRow("fails while writing") << 2000;
    }

    // A table cut short by a full disk never takes its name, and leaves
    // nothing behind.
    void fullDiskLeavesNoTable()
    {
        QFETCH(int, rows);
        // This test uses its own QTemporaryDir rather than m_dir, so the last check can demand a
        // directory that is empty, hidden entries included.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full-%1.csv").arg(rows));
        // FullDiskAt stays alive for the whole test. The test expects every attempt to store this
        // path to end in NotEnoughSpace.
        const FullDiskAt full({path});
        RecoverAsCsv csv;
        QSignalSpy errors(&csv, &RecoverAsCsv::sigError);
        QVERIFY(csv.open(path));
        int written = 0;
        for (int i = 0; i < rows; ++i)
            written += csv.writeRow({QString(100, QChar('x')), QString::number(i)}) ? 1 : 0;
        // Only the long run must see a writeRow fail; with a single row the failure may only show
        // at close().
        if (rows > 1)
            QVERIFY(written < rows);
        csv.close();
        // Earlier errors may differ, but the last emitted error must be NotEnoughSpace. Neither
        // the table nor any temporary may remain.
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).value<RecoverError::ErrorType>(), RecoverError::NotEnoughSpace);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void openFailureIsReported()
    {
        // The parent is a file: nothing can be created there although the
        // volume has space, so the failure must not stay silent.
        const QString blocker = makeFile(m_dir.path(), "blocker", "x");
        RecoverAsCsv csv;
        QSignalSpy errors(&csv, &RecoverAsCsv::sigError);
        // open() must return false and emit exactly one error, DiskNotFound, even though the
        // failure has nothing to do with free space.
        QVERIFY(!csv.open(blocker + "/Contacts.csv"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<RecoverError::ErrorType>(), RecoverError::DiskNotFound);
        // After a failed open, writeRow returns false rather than writing anywhere.
        QVERIFY(!csv.writeRow({"a"}));
    }

    // kind indexes the function table in labelNames: 0 phone, 1 email, 2 URL, 3 address, 4 date, 5
    // relation, 6 social profile, 7 instant message. A known marked word maps to its display name
    // and an unknown marked word to the bare word. A plain label passes through, apart from
    // case-folded known words. An empty label or an empty marker gives that kind's Other name, and
    // HomeFax must not be read as Home.
    void labelNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("mobile") << 0 << "_$!<Mobile>!$_" << "Mobile Number";
        QTest::newRow("home phone") << 0 << "_$!<Home>!$_" << "Home Number";
        QTest::newRow("home fax is not home") << 0 << "_$!<HomeFax>!$_" << "Home Fax Number";
        QTest::newRow("iphone any case") << 0 << "iphone" << "iPhone Number";
        QTest::newRow("marked iphone") << 0 << "_$!<iPhone>!$_" << "iPhone Number";
        QTest::newRow("unknown marked word") << 0 << "_$!<Car>!$_" << "Car";
        QTest::newRow("marked nothing") << 0 << "_$!<>!$_" << "Other Number";
        QTest::newRow("empty") << 0 << "" << "Other Number";
        QTest::newRow("plain label") << 0 << "Cabin" << "Cabin";
        QTest::newRow("home email") << 1 << "_$!<Home>!$_" << "Home Email";
        QTest::newRow("empty email") << 1 << "" << "Other Email";
        QTest::newRow("homepage") << 2 << "_$!<Homepage>!$_" << "Homepage";
        QTest::newRow("home url") << 2 << "_$!<Home>!$_" << "Home URL";
        QTest::newRow("work address") << 3 << "_$!<Work>!$_" << "Work Address";
        QTest::newRow("anniversary") << 4 << "_$!<Anniversary>!$_" << "Anniversary";
        QTest::newRow("colleague") << 5 << "_$!<Colleague>!$_" << "Co-worker";
        QTest::newRow("plain twitter") << 6 << "twitter" << "Twitter";
        QTest::newRow("weibo") << 6 << "_$!<SinaWeibo>!$_" << "Sina Weibo";
        QTest::newRow("empty social") << 6 << "" << "Other social profile";
        QTest::newRow("facebook messenger") << 7 << "_$!<Facebook>!$_" << "Facebook Messenger";
        QTest::newRow("empty im") << 7 << "" << "Other instant message";
    }
    void labelNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, name);
        // The order must match the kind numbers used in labelNames_data.
        QString (*const functions[])(const QString &) = {phoneLabelName,    emailLabelName,  urlLabelName,
                                                         addressLabelName,  dateLabelName,   relationLabelName,
                                                         socialLabelName,   imLabelName};
        QCOMPARE(functions[kind](label), name);
    }

    void contactsTable_data()
    {
        QTest::addColumn<QVariantList>("contacts");
        QTest::addColumn<QString>("golden");

        // With no selected contact the header still has eight columns, as the golden file records.
        QTest::newRow("no checked contact: eight columns")
            << variants({contact("Unchecked", 0)}) << "csv/contacts-none.csv";

        // The first contact covers a comma and quotes in the organization, an LF in the note, two
        // phones sharing a label, an unknown marked label, and <br> separators in a stored
        // address.
        ContactInfo ann = contact("Ann");
        ann.lastName = "Lee";
        ann.organization = "Acme, \"Inc\"";
        ann.note = "line one\nline two";
        ann.phones = {{"_$!<Home>!$_", "+1 555 0100"}, {"_$!<Home>!$_", "+1 555 0101"}, {"_$!<Car>!$_", "555"}};
        ann.emails = {{"_$!<Work>!$_", "ann@example.com"}};
        ann.addresses = {{"_$!<Home>!$_", "1 Main St<br>Springfield<br>USA"}};
        ContactInfo bob = contact("Bob");
        // The second selected contact adds a phone value that needs the formula guard, a plain
        // label and an empty label.
        bob.phones = {{"iphone", "=2+3"}, {"", "0"}};
        bob.relatedNames = {{"_$!<Mother>!$_", "Carol"}};
        // An unselected contact with a pager number. Its row is skipped, and per the row's title
        // its label must not add a header column either.
        ContactInfo hidden = contact("Hidden", 0);
        hidden.phones = {{"_$!<Pager>!$_", "9"}};
        QTest::newRow("labels, repeats, guard, unselected labels left out")
            << variants({ann, hidden, bob}) << "csv/contacts.csv";
    }
    void addressOnOneLine_data()
    {
        QTest::addColumn<QStringList>("parts"); // street, sub-locality, city, state, ZIP, country, code
        QTest::addColumn<QString>("stored");    // the lines without parts, when parts is empty
        QTest::addColumn<QString>("cell");
        // The expected cells show the ordering rules. With us, or with no country code, the state
        // and ZIP follow the city as "state ZIP". With DE the postal code comes before the town,
        // and with gb the code stands alone after the town. Empty parts drop out together with
        // their commas, and the country code itself never appears in the cell.
        QTest::newRow("United States") << QStringList {"One Apple Park Way", "", "Cupertino", "CA", "95014",
                                                       "United States", "us"}
                                       << "" << "One Apple Park Way, Cupertino, CA 95014, United States";
        QTest::newRow("no country code") << QStringList {"1 Main St", "", "Springfield", "IL", "62701", "", ""} << ""
                                         << "1 Main St, Springfield, IL 62701";
        QTest::newRow("postal code before the town")
            << QStringList {"Hauptstr. 1", "Mitte", "Berlin", "", "10115", "Germany", "DE"} << ""
            << "Hauptstr. 1, Mitte, 10115 Berlin, Germany";
        QTest::newRow("postal code on its own")
            << QStringList {"10 Downing St", "", "London", "", "SW1A 2AA", "United Kingdom", "gb"} << ""
            << "10 Downing St, London, SW1A 2AA, United Kingdom";
        QTest::newRow("missing parts") << QStringList {"Main St 1", "", "Bern", "", "", "", "ch"} << ""
                                       << "Main St 1, Bern";
        QTest::newRow("ZIP without state") << QStringList {"", "", "Reno", "", "89501", "", "us"} << ""
                                           << "Reno, 89501";
        // With no parts, the stored address lines split at <br> are joined with ", ".
        QTest::newRow("lines without parts") << QStringList() << "1 Main St<br>Springfield<br>USA"
                                             << "1 Main St, Springfield, USA";
    }
    // Python's csv reads the cell as the phone writes an address on one line.
    void addressOnOneLine()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        ContactInfo c = contact("Ann");
        // When parts are given, the stored lines hold a text that must not reach the cell, which
        // shows that postalAddresses take precedence.
        if (parts.isEmpty()) {
            c.addresses = {{"_$!<Work>!$_", stored}};
        } else {
            PostalAddress a;
            // The pointer order matches the part order in the column comment of
            // addressOnOneLine_data.
            QString *const fields[] = {&a.street, &a.subLocality, &a.city, &a.state, &a.zip, &a.country, &a.countryCode};
            for (int i = 0; i < 7; ++i)
                *fields[i] = parts.at(i);
            c.addresses = {{"_$!<Work>!$_", "joined lines are not used"}};
            c.postalAddresses = {a};
        }
        const QString path = m_dir.filePath(QStringLiteral("address-%1.csv").arg(QTest::currentDataTag()));
        {
            RecoverAsCsv csv;
            QVERIFY(csv.open(path));
            // The header is built from this single contact, so its Work address produces the Work
            // Address column.
            QVERIFY(csv.writeContactsHeader(variants({c})));
            QVERIFY(csv.writeContactRow(c));
        }
        const QList<QStringList> rows = readCsvWithPython(path);
        QCOMPARE(rows.size(), 2);
        // The column is looked up by header name. indexOf returns -1 when the name is missing, and
        // > 0 also rules out the first column.
        const int column = rows.at(0).indexOf("Work Address");
        QVERIFY(column > 0);
        QCOMPARE(rows.at(1).value(column), cell);
    }

    // The header is built from all contacts, selected or not, while rows are written only for
    // reserved2 == 2. The file must then match the golden file byte for byte.
    void contactsTable()
    {
        QFETCH(QVariantList, contacts);
        QFETCH(QString, golden);
        const QString path = m_dir.filePath(QStringLiteral("Contacts-%1.csv").arg(QTest::currentDataTag()));
        {
            RecoverAsCsv csv;
            QVERIFY(csv.open(path));
            QVERIFY(csv.writeContactsHeader(contacts));
            for (const QVariant &entry : contacts) {
                const auto c = entry.value<ContactInfo>();
                if (c.reserved2 == 2)
                    QVERIFY(csv.writeContactRow(c));
            }
            csv.close();
        }
        COMPARE_GOLDEN(path, golden);
    }

private:
    QTemporaryDir m_dir;
};

// Runs the tests without a GUI application object; none of these tests needs one.
QTEST_GUILESS_MAIN(RecoverAsCsvTest)
#include "recoverascsv_test.moc"
