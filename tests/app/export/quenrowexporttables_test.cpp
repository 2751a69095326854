/*
 * Builds throwaway phone backups from SQL text and files, runs the store dump tool and the
 * quenrow-export tool on them as child processes, and checks the folders, CSV tables, vCards, page
 * data and logs the export writes. initTestCase builds one shared backup of contacts and Safari
 * visits, keeps the dump's contacts and visits in m_contacts and m_visits and the export's root
 * folder in m_root, and the early tests compare against those by index. Later tests build their
 * own backups under m_dir, run the export again and read the last JSON line of its standard output
 * as the run's summary. The anonymous helpers parse that output, the pages' links.js files and raw
 * vCard text.
 */
#include "backupbuilder.h"
#include "readback.h"
#include "notestore.h"
#include "systemschemas.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>

using namespace testsupport;

namespace {

// Two people with pictures, hostile texts and labelled values, one with a
// work address and titles around the name, one with a number of a custom
// label; the phone's own card of a company; an address book with its
// full-text index; three visits.
const std::string ContactsSql =
    std::string(schema::ContactsSchema) + schema::ContactsFullTextSchema
    + "INSERT INTO ABPerson (ROWID, First, Last, Organization, Note, Nickname, Prefix, Suffix, CreationDate) VALUES"
      " (3, 'Ann', 'Lee', 'Acme, \"Inc\"', 'x' || char(10) || 'END:VCARD' || char(10) || 'BEGIN:VCARD'"
      " || char(10) || 'FN:Fake', NULL, 'Dr.', 'Jr.', 700000000),"
      " (4, '=Bob', NULL, NULL, NULL, 'B;b\\', NULL, NULL, 700000001),"
      " (5, NULL, NULL, 'Apple Inc.', NULL, NULL, NULL, NULL, 700000002);"
      "INSERT INTO ABMultiValueLabel (ROWID, value) VALUES (1, '_$!<Mobile>!$_'), (2, '_$!<Home>!$_'),"
      " (3, '_$!<Work>!$_'), (4, '_$!<Main>!$_'), (5, 'TextNow');"
      "INSERT INTO ABMultiValue (UID, record_id, property, label, value) VALUES"
      " (30, 3, 3, 1, '+1 555 0100'), (31, 3, 3, 2, '=cmd'), (32, 3, 4, 2, '-HYPERLINK(\"x\")'),"
      " (33, 3, 22, 2, 'https://example.com/a,b'), (34, 4, 3, 1, '+15550101'), (35, 3, 5, 3, NULL),"
      " (36, 5, 3, 4, '1-800-MY-APPLE'), (37, 4, 3, 5, '555 0102');"
      "INSERT INTO ABMultiValueEntryKey (ROWID, value) VALUES (1, 'Street'), (2, 'City'), (3, 'State'), (4, 'ZIP'),"
      " (5, 'Country'), (6, 'CountryCode');"
      "INSERT INTO ABMultiValueEntry (parent_id, key, value) VALUES (35, 1, 'One Apple Park Way'), (35, 2, 'Cupertino'),"
      " (35, 3, 'CA'), (35, 4, '95014'), (35, 5, 'United States'), (35, 6, 'us');";
// One full-size picture for each of the three people of ContactsSql, keyed by record_id, so the
// export's Attachment folder should hold three files.
const std::string ImagesSql =
    std::string(schema::ContactImagesSchema)
    + "INSERT INTO ABFullSizeImage (record_id, crop_width, data) VALUES (3, 9, X'89504E470D0A1A0A0001'),"
      " (4, 9, X'FFD8FFE000104A464946'), (5, 9, X'89504E470D0A1A0A0002');";
// Three items with one visit each; titles and URLs carry quotes, commas, markup and a leading '='
// so the CSV's quoting and its formula guard are both exercised.
const std::string HistorySql =
    std::string(schema::SafariHistorySchema)
    + "INSERT INTO history_items (id, url, visit_count, daily_visit_counts, should_recompute_derived_visit_counts,"
      " visit_count_score) VALUES (1, 'https://example.com/', 1, X'', 0, 0), (2, 'javascript:alert(1)', 1, X'', 0, 0),"
      " (3, 'http://example.org/q?a=1,b=\"2\"', 1, X'', 0, 0);"
      "INSERT INTO history_visits (history_item, visit_time, title) VALUES (1, 700000000, 'Plain \"q\"'),"
      " (2, 700000100, '<img src=x onerror=alert(1)>'), (3, 700000200, '=1+2');";

// Times the phone keeps as it keeps them. An all-day event of 4 July 2023
// and a birthday of 1990 kept as the phone keeps all-day events (floating:
// midnight read as a wall clock), a floating standup, an all-day event kept
// in Tokyo's zone and a call fixed in Berlin's; a call and a visit before
// 2001 (seconds since 2001, below zero) and a voicemail of 1999 (Unix
// seconds of nine digits).
const std::string EventsSql =
    std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema
    + "INSERT INTO CalendarItem (ROWID, summary, start_date, start_tz, end_date, all_day, entity_type) VALUES"
      " (1, 'Independence Day', 710121600, '_float', 710207999, 1, 2),"
      " (2, 'Standup', 710155800, '_float', 710159400, 0, 2),"
      " (3, 'Birthday', -335404800, '_float', -335318401, 1, 2),"
      " (4, 'Day off in Tokyo', 710089200, 'Asia/Tokyo', 710175599, 1, 2),"
      " (5, 'Call Berlin', 710164800, 'Europe/Berlin', 710168400, 0, 2);";
// -26481600 seconds since 2001 plus the 978307200 seconds from 1970 to 2001 gives 951825600, the
// Unix time the call's row is compared with.
const std::string OldCallsSql =
    std::string(schema::CallHistorySchema)
    + "INSERT INTO ZCALLRECORD (Z_PK, ZANSWERED, ZDISCONNECTED_CAUSE, ZORIGINATED, ZDATE, ZDURATION, ZNAME,"
      " ZSERVICE_PROVIDER) VALUES (1, 1, 0, 1, -26481600, 60, 'Leap day', 'com.apple.Telephony');";
// -50082300 + 978307200 = 928224900, the Unix time the visit's Date cell must show in the run's
// zone.
const std::string OldVisitsSql =
    std::string(schema::SafariHistorySchema)
    + "INSERT INTO history_items (id, url, visit_count, daily_visit_counts, should_recompute_derived_visit_counts,"
      " visit_count_score) VALUES (1, 'https://example.com/1999', 1, X'', 0, 0);"
      "INSERT INTO history_visits (history_item, visit_time, title) VALUES (1, -50082300, 'Before 2001');";
// The date is already Unix seconds, so 946641600 is compared directly with the voicemail's time on
// its page.
const std::string OldVoicemailSql =
    std::string(schema::Voicemail)
    + "INSERT INTO voicemail (remote_uid, date, sender, duration) VALUES (17, 946641600, '+15550017', 5);";

// One object per non-blank line of a tool's standard output; a line that does not parse as a JSON
// object yields an empty object, so lookups on it give undefined values instead of failing.
QList<QJsonObject> jsonLines(const QByteArray &output)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : output.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// The whole file, or an empty array when it cannot be opened, so a missing file compares equal
// only to empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page's data file is the text "window.links_dict=" followed by JSON; the prefix is cut off and
// the rest parsed. A file without the prefix yields a null value whose toArray() and toObject()
// are empty. The Contacts page stores an array; the other pages read here store an object with a
// "links" array.
QJsonValue readLinks(const QString &path)
{
    const QByteArray prefix = "window.links_dict=";
    const QByteArray bytes = readAll(path);
    if (!bytes.startsWith(prefix))
        return QJsonValue();
    // If parsing fails the document is null, neither array nor object, and an empty object comes
    // back.
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(prefix.size()));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// Undoes vCard text escaping: a backslash and the character after it become that character, except
// that n or N becomes a newline. For example "B\;b\\" reads back as "B;b\".
QString unescapeVcard(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        // The bounds test sends a lone backslash at the very end to the else branch, which copies
        // it unchanged.
        if (value.at(i) == '\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += next == 'n' || next == 'N' ? QChar('\n') : next;
        } else {
            out += value.at(i);
        }
    }
    return out;
}

// The number of a stored contact that carries the label; empty without one.
QString phoneLabelled(const QJsonObject &contact, const QString &label)
{
    // Each phone is a two-element array of label then number; the first phone whose label matches
    // wins, so a second number under the same label is never returned.
    for (const QJsonValue &phone : contact.value("phones").toArray())
        if (phone.toArray().at(0).toString() == label)
            return phone.toArray().at(1).toString();
    return QString();
}

// The cards of a file: property name (without parameters) -> raw value.
QList<QMultiMap<QString, QString>> readCards(const QByteArray &bytes)
{
    // Splits on CRLF only and skips any line without a colon; everything after the first colon is
    // the value, so a value may itself contain colons.
    QList<QMultiMap<QString, QString>> cards;
    for (const QString &line : QString::fromUtf8(bytes).split("\r\n")) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // The property is the text before the colon up to its first ';', so parameters are dropped
        // while a group prefix such as "item1.TEL" is kept.
        const QString property = line.left(colon).section(';', 0, 0);
        const QString value = line.mid(colon + 1);
        // Each BEGIN opens a new card; lines before the first BEGIN are dropped, and END and
        // VERSION land in the card as ordinary properties. QMultiMap::value() later returns the
        // most recently inserted value of a repeated property.
        if (property == "BEGIN")
            cards.append(QMultiMap<QString, QString>());
        else if (!cards.isEmpty())
            cards.last().insert(property, value);
    }
    return cards;
}

} // namespace

// quenrow-export of a real-schema address book with pictures and a Safari
// history: the folders a user gets, read back by ordinary tools.
class QuenrowExportTablesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The dump and the export read the same backup with categories 1
    // and 256; the dump's record lines of type 1 become m_contacts and of type 256 m_visits, in
    // the order printed, and later tests pair the i-th row, card or link with the i-th of these.
    // Each child process is given 120 seconds.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        BackupBuilder backup(m_dir.filePath("backup").toStdString());
        backup.addDatabase(schema::HomeDomain, schema::ContactsPath, ContactsSql);
        backup.addDatabase(schema::HomeDomain, schema::ContactImagesPath, ImagesSql);
        backup.addDatabase(schema::SafariDomain, schema::SafariHistoryPath, HistorySql);
        backup.write();

        // The dump writes into its own folder so its files cannot mix with the export's under
        // "out".
        QDir().mkpath(m_dir.filePath("dump"));
        QProcess dump;
        dump.start(STORE_DUMP_PATH, {"--backup", m_dir.filePath("backup"), "--categories", "1,256", "--out",
                                     m_dir.filePath("dump")});
        QVERIFY(dump.waitForFinished(120000));
        QCOMPARE(dump.exitCode(), 0);
        // Lines whose "list" is not "records" are progress or summary lines and are skipped.
        for (const QJsonObject &line : jsonLines(dump.readAllStandardOutput())) {
            if (line.value("list").toString() != "records")
                continue;
            if (line.value("type").toInt() == 1)
                m_contacts << line.value("record").toObject();
            if (line.value("type").toInt() == 256)
                m_visits << line.value("record").toObject();
        }
        // Three people and three visits, as the SQL inserts; any other count would make the index
        // pairing in the tests meaningless.
        QCOMPARE(m_contacts.size(), 3);
        QCOMPARE(m_visits.size(), 3);

        QDir().mkpath(m_dir.filePath("out"));
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, {"--backup", m_dir.filePath("backup"), "--categories", "1,256", "--out",
                                        m_dir.filePath("out")});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QList<QJsonObject> lines = jsonLines(run.readAllStandardOutput());
        QVERIFY(!lines.isEmpty());
        // The last line is the run's summary: error 0 and the root folder the export created,
        // which every test of the shared backup reads from.
        QCOMPARE(lines.last().value("error").toInt(), 0);
        m_root = lines.last().value("root").toString();
        QVERIFY(QFileInfo(m_root).isDir());
    }

    // Both category folders must hold the files their pages open besides the table: icon, data
    // script, common script and placeholder picture; Contacts also has its vCard file and a
    // default user picture.
    void foldersHoldWhatAUserOpens()
    {
        const QString contacts = m_root + "/Contacts";
        for (const QString file : {"Contacts.csv", "Contacts.vcf", "Contacts.html", "favicon.ico", "json/links.js",
                                    "json/links-common.js", "assets/nobody.svg",
                                    "resource/ATIcon/defult-user.png"})
            QVERIFY2(QFileInfo(contacts + '/' + file).isFile(), qPrintable(file));
        // Three pictures, one per row of ImagesSql.
        QCOMPARE(QDir(contacts + "/resource/Attachment").entryList(QDir::Files).size(), 3);
        const QString history = m_root + "/Safari History";
        for (const QString file : {"Safari History.csv", "Safari History.html", "favicon.ico", "json/links.js",
                                    "json/links-common.js", "assets/nobody.svg"})
            QVERIFY2(QFileInfo(history + '/' + file).isFile(), qPrintable(file));
    }

    void contactsTableReadsBack()
    {
        // The rows as the CSV helper reads them back, header first, so the table must parse as
        // standard CSV despite the quotes, commas and newlines in the data.
        const QList<QStringList> rows = readCsvWithPython(m_root + "/Contacts/Contacts.csv");
        QCOMPARE(rows.size(), 1 + m_contacts.size());
        const QStringList header = rows.first();
        // The first seven columns are fixed; phone and email columns follow by label, so they are
        // found by name rather than position.
        QCOMPARE(header.mid(0, 7), (QStringList {"First name", "Middle name", "Last name", "Company", "Department",
                                                 "Job Title", "Nickname"}));
        QCOMPARE(header.last(), QString("Notes"));
        const int mobile = header.indexOf("Mobile Number");
        const int home = header.indexOf("Home Number");
        const int email = header.indexOf("Home Email");
        // indexOf gives -1 for a missing column; all three must exist, and none can be column 0,
        // which is First name.
        QVERIFY(mobile > 0 && home > 0 && email > 0);
        for (int i = 0; i < m_contacts.size(); ++i) {
            const QJsonObject store = m_contacts.at(i);
            const QStringList row = rows.at(i + 1);
            // Every row is as wide as the header, empty cells included, or the columns would
            // shift.
            QCOMPARE(row.size(), header.size());
            const QString first = store.value("firstName").toString();
            // A cell starting with '=' is written behind an apostrophe so a spreadsheet shows it
            // as text: "=Bob" becomes "'=Bob"; other first names match the store exactly.
            QCOMPARE(row.at(0), first.startsWith('=') ? "'" + first : first);
            QCOMPARE(row.at(2), store.value("lastName").toString());
            QCOMPARE(row.at(3), store.value("organization").toString());
            QCOMPARE(row.at(6), store.value("nickname").toString());
            QCOMPARE(row.last(), store.value("note").toString());
            // The Mobile column holds the number the store labels Mobile, or is empty where
            // phoneLabelled finds none, as for the company's card.
            QCOMPARE(row.at(mobile), phoneLabelled(store, "_$!<Mobile>!$_"));
        }
        // The labels as the person sees them, a custom one as it is.
        const int main = header.indexOf("Main Number");
        const int textNow = header.indexOf("TextNow");
        QVERIFY2(main > 0 && textNow > 0, qPrintable(header.join(", ")));
        QStringList mains, textNows;
        for (const QStringList &row : rows.mid(1)) {
            mains << row.at(main);
            textNows << row.at(textNow);
        }
        // The SQL stores "555 0102" but the TextNow cell reads "5550102", so the column holds the
        // number without its space; all rows are searched because which row holds each value is
        // not pinned here.
        QVERIFY(mains.contains("1-800-MY-APPLE") && textNows.contains("5550102"));
        // Ann's row is found by first name instead of by index.
        QStringList ann;
        for (const QStringList &row : rows)
            if (row.first() == "Ann")
                ann = row;
        // Her home number "=cmd" and email "-HYPERLINK(...)" both gain the apostrophe, so a
        // leading '-' is guarded as a leading '=' is.
        QCOMPARE(ann.value(home), QString("'=cmd"));
        QCOMPARE(ann.value(email), QString("'-HYPERLINK(\"x\")"));
        // The address on one line, parts apart.
        QCOMPARE(ann.value(header.indexOf("Work Address")),
                 QString("One Apple Park Way, Cupertino, CA 95014, United States"));
    }

    // An address-book library reads each card as the store holds the
    // contact: names, numbers, the address's parts, the photo.
    void cardsReadBackInAnAddressBook()
    {
        // The cards as readCardsWithVobject parses them, one JSON object per card in file order,
        // paired by index with m_contacts.
        const QJsonArray cards = readCardsWithVobject(m_root + "/Contacts/Contacts.vcf");
        QCOMPARE(cards.size(), m_contacts.size());
        // Each property key maps to a list of entries and each entry's "value" becomes a string
        // list, so a structured value like N or ADR compares part by part and a plain one as a
        // one-element list.
        const auto values = [](const QJsonObject &card, const char *key) {
            QList<QStringList> out;
            for (const QJsonValue &v : card.value(key).toArray())
                out << v.toObject().value("value").toVariant().toStringList();
            return out;
        };
        int addresses = 0;
        for (int i = 0; i < cards.size(); ++i) {
            const QJsonObject store = m_contacts.at(i);
            const QJsonObject card = cards.at(i).toObject();
            // FN is the store's sortName, for example "Ann Lee", "=Bob" and "Apple Inc.".
            QCOMPARE(values(card, "fn"), QList<QStringList> {{store.value("sortName").toString()}});
            // N holds exactly five parts in the order last, first, middle, prefix, suffix, with
            // absent parts as empty strings.
            QCOMPARE(values(card, "n"),
                     (QList<QStringList> {{store.value("lastName").toString(), store.value("firstName").toString(),
                                           store.value("middleName").toString(), store.value("prefix").toString(),
                                           store.value("suffix").toString()}}));
            QList<QStringList> numbers;
            // One TEL per stored phone, in the store's order; only the numbers are compared here,
            // not the labels.
            for (const QJsonValue &phone : store.value("phones").toArray())
                numbers << QStringList {phone.toArray().at(1).toString()};
            QCOMPARE(values(card, "tel"), numbers);
            QList<QStringList> parts;
            for (const QJsonValue &entry : store.value("postalAddresses").toArray()) {
                const QJsonObject a = entry.toObject();
                // The seven ADR parts start with an empty one, then sub-locality, street, city,
                // state, ZIP and country.
                parts << QStringList {"", a.value("subLocality").toString(), a.value("street").toString(),
                                      a.value("city").toString(), a.value("state").toString(),
                                      a.value("zip").toString(), a.value("country").toString()};
            }
            QCOMPARE(values(card, "adr"), parts);
            addresses += parts.size();
            // PHOTO is the base64 text of the picture file at the store's photoPath, so the card
            // embeds the bytes rather than linking them.
            QCOMPARE(values(card, "photo"),
                     QList<QStringList> {{QString::fromLatin1(readAll(store.value("photoPath").toString()).toBase64())}});
        }
        // Only Ann has an address, so exactly one ADR must have been checked across all cards.
        QCOMPARE(addresses, 1);
        QStringList names;
        for (const QJsonValue &card : cards)
            names << card.toObject().value("fn").toArray().at(0).toObject().value("value").toString();
        QVERIFY2(names.contains("Ann Lee"), qPrintable(names.join(", ")));
    }

    // Evolution's contact library imports each card as the phone shows it:
    // a mobile number where the phone labels one Mobile, the titles around
    // the name, a custom label by its text, the company's card by its name.
    void cardsReadBackInEvolution()
    {
        const QString path = m_root + "/Contacts/Contacts.vcf";
        const QJsonArray cards = readCardsWithEvolution(path);
        QCOMPARE(cards.size(), m_contacts.size());
        QStringList fullNames;
        int mobiles = 0;
        for (int i = 0; i < cards.size(); ++i) {
            const QJsonObject card = cards.at(i).toObject();
            const QJsonObject fields = card.value("fields").toObject();
            // Evolution's mobile-phone field equals the Mobile-labelled number, and is absent,
            // read as empty, where the store has none.
            QCOMPARE(fields.value("mobile-phone").toString(), phoneLabelled(m_contacts.at(i), "_$!<Mobile>!$_"));
            mobiles += fields.contains("mobile-phone") ? 1 : 0;
            fullNames << fields.value("full-name").toString();
            const QJsonObject store = m_contacts.at(i);
            QCOMPARE(card.value("name").toVariant().toStringList(),
                     (QStringList {store.value("lastName").toString(), store.value("firstName").toString(),
                                   store.value("middleName").toString(), store.value("prefix").toString(),
                                   store.value("suffix").toString()}));
        }
        // Two contacts carry a Mobile label, Ann and =Bob; the company's card has only its Main
        // number.
        QCOMPARE(mobiles, 2);
        QStringList storeNames;
        for (const QJsonObject &store : m_contacts)
            storeNames << store.value("sortName").toString();
        // The full names in card order equal the store's sortNames in store order, so the export
        // keeps the store's order.
        QCOMPARE(fullNames, storeNames);
        QVERIFY2(fullNames.contains("Apple Inc."), qPrintable(fullNames.join(", ")));
        const QJsonObject ann = cards.at(fullNames.indexOf("Ann Lee")).toObject();
        // Ann's titles "Dr." and "Jr." sit in the prefix and suffix places of her name.
        QCOMPARE(ann.value("name").toVariant().toStringList(), (QStringList {"Lee", "Ann", "", "Dr.", "Jr."}));
        QStringList custom;
        // =Bob's number under the custom label is carried by an X-ABLABEL attribute holding the
        // label's text, and it is his only such attribute.
        for (const QJsonValue &a : cards.at(fullNames.indexOf("=Bob")).toObject().value("attributes").toArray())
            if (a.toObject().value("name").toString() == "X-ABLABEL")
                custom << a.toObject().value("value").toString();
        QCOMPARE(custom, QStringList {"TextNow"});

        // Every N written with its five components.
        int names = 0;
        // Scans the raw file for N lines; the lookbehind counts only semicolons without a
        // backslash before them, so four separators mean five parts even when a part holds an
        // escaped ';'.
        for (const QString &line : QString::fromUtf8(readAll(path)).split("\r\n")) {
            if (!line.startsWith("N:"))
                continue;
            ++names;
            QCOMPARE(line.count(QRegularExpression("(?<!\\\\);")), 4);
        }
        // Exactly one N line per contact.
        QCOMPARE(names, m_contacts.size());
    }

    void oneCardPerContact()
    {
        // A plain-text reading of the cards that relies on no vCard library.
        const QList<QMultiMap<QString, QString>> cards = readCards(readAll(m_root + "/Contacts/Contacts.vcf"));
        // Ann's note holds newline-separated "END:VCARD" and "BEGIN:VCARD" lines; only if it is
        // escaped onto one NOTE line does readCards see no extra BEGIN, keeping the card count
        // equal to the contact count.
        QCOMPARE(cards.size(), m_contacts.size());
        for (int i = 0; i < cards.size(); ++i) {
            const QJsonObject store = m_contacts.at(i);
            const auto &card = cards.at(i);
            // Each text property, unescaped, equals the store: =Bob's nickname "B;b\" and Ann's
            // company with its comma and quotes among them.
            QCOMPARE(unescapeVcard(card.value("FN")), store.value("sortName").toString());
            QCOMPARE(unescapeVcard(card.value("NOTE")), store.value("note").toString());
            QCOMPARE(unescapeVcard(card.value("NICKNAME")), store.value("nickname").toString());
            QCOMPARE(unescapeVcard(card.value("ORG")), store.value("organization").toString());
            const QByteArray photo = QByteArray::fromBase64(card.value("PHOTO").toLatin1());
            // Without this check two unreadable pictures would compare equal as two empty arrays.
            QVERIFY(!photo.isEmpty());
            QCOMPARE(photo, readAll(store.value("photoPath").toString()));
            int numbers = 0;
            // A number may be written plain as TEL or grouped with a prefix ending in ".TEL", so
            // both forms are counted; the total equals the store's phone count.
            for (const QString &property : card.keys())
                numbers += property == "TEL" || property.endsWith(".TEL") ? 1 : 0;
            QCOMPARE(numbers, store.value("phones").toArray().size());
        }
    }

    void contactsDataMatchesStore()
    {
        // The Contacts page's data is a JSON array of contacts in store order.
        const QJsonArray contacts = readLinks(m_root + "/Contacts/json/links.js").toArray();
        QCOMPARE(contacts.size(), m_contacts.size());
        for (int i = 0; i < contacts.size(); ++i) {
            const QJsonObject contact = contacts.at(i).toObject();
            // Ids count from 1: the i-th contact has id i + 1.
            QCOMPARE(contact.value("id").toInt(), i + 1);
            QCOMPARE(contact.value("firstname").toObject().value("value").toString(),
                     m_contacts.at(i).value("firstName").toString());
            const QString avatar = contact.value("avatar").toString();
            QVERIFY(avatar.startsWith("resource/Attachment/"));
            // The avatar path is relative to the Contacts folder, and its file holds the same
            // bytes as the store's picture.
            QCOMPARE(readAll(m_root + "/Contacts/" + avatar), readAll(m_contacts.at(i).value("photoPath").toString()));
        }
    }

    void historyReadsBack()
    {
        const QList<QStringList> rows = readCsvWithPython(m_root + "/Safari History/Safari History.csv");
        QCOMPARE(rows.size(), 1 + m_visits.size());
        // One header row of Title, URL, Date, then one row per visit in store order.
        QCOMPARE(rows.first(), (QStringList {"Title", "URL", "Date"}));
        for (int i = 0; i < m_visits.size(); ++i) {
            const QJsonObject visit = m_visits.at(i);
            const QString title = visit.value("title").toString();
            // The same '=' guard as the contacts table: "=1+2" reads back as "'=1+2"; the Date
            // cell is the dump's timeText as it is.
            QCOMPARE(rows.at(i + 1), (QStringList {title.startsWith('=') ? "'" + title : title,
                                                   visit.value("url").toString(), visit.value("timeText").toString()}));
        }
        // The history page's data is an object whose "links" array lists the visits in the same
        // order, titles without the CSV's apostrophe.
        const QJsonArray links = readLinks(m_root + "/Safari History/json/links.js").toObject().value("links").toArray();
        QCOMPARE(links.size(), m_visits.size());
        for (int i = 0; i < links.size(); ++i) {
            QCOMPARE(links.at(i).toObject().value("title").toString(), m_visits.at(i).value("title").toString());
            QCOMPARE(links.at(i).toObject().value("link_url").toString(), m_visits.at(i).value("url").toString());
        }
    }

    // --check: only the named rows of the store are written.
    void checkedRowsOnly()
    {
        const QString out = m_dir.filePath("checked");
        QDir().mkpath(out);
        QProcess run;
        // "--check 256:2,0" names visit rows 2 and 0, counted from zero; "--check 1:all" keeps
        // every contact.
        run.start(QUENROW_EXPORT_PATH, {"--backup", m_dir.filePath("backup"), "--categories", "1,256", "--out", out,
                                        "--check", "256:2,0", "--check", "1:all"});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QString root = jsonLines(run.readAllStandardOutput()).last().value("root").toString();
        const QList<QStringList> rows = readCsvWithPython(root + "/Safari History/Safari History.csv");
        // The header plus the two named visits.
        QCOMPARE(rows.size(), 3);
        // Rows follow the store, not the order the rows were named in: i = 0 gives visit 0 and i =
        // 1 gives visit 2.
        for (int i : {0, 1})
            QCOMPARE(rows.at(i + 1).at(1), m_visits.at(i * 2).value("url").toString()); // store order
        // All three contacts are still written under "1:all".
        QCOMPARE(readCsvWithPython(root + "/Contacts/Contacts.csv").size(), 1 + m_contacts.size());
    }

    // Each zone reads the same days and hours of what floats; what happened
    // at a moment reads at that moment of the zone.
    void timesAsThePhoneKeepsThem_data()
    {
        // Each row runs the export with TZ set to that zone.
        QTest::addColumn<QString>("zone");
        QTest::newRow("UTC") << "UTC";
        QTest::newRow("New York") << "America/New_York";
        QTest::newRow("Tokyo") << "Asia/Tokyo";
    }

    void timesAsThePhoneKeepsThem()
    {
        QFETCH(QString, zone);
        // The data tag picks the folder, "New York" becoming "times-New-York", so each zone's run
        // has its own backup and output.
        const QString folder = m_dir.filePath("times-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        BackupBuilder backup((folder + "/backup").toStdString());
        backup.addDatabase(schema::HomeDomain, schema::CalendarPath, EventsSql);
        backup.addDatabase(schema::HomeDomain, schema::CallHistoryPath, OldCallsSql);
        backup.addDatabase(schema::SafariDomain, schema::SafariHistoryPath, OldVisitsSql);
        // The audio of remote_uid 17 is stored as "17.amr", so the voicemail is exported with its
        // file.
        backup.addDatabase(schema::HomeDomain, "Library/Voicemail/voicemail.db", OldVoicemailSql);
        backup.addFile(schema::HomeDomain, "Library/Voicemail/17.amr", "#!AMR 17");
        backup.write();
        QDir().mkpath(folder + "/out");
        QProcess run;
        // The child gets the test's environment with only TZ replaced; the test itself reads
        // clocks through QTimeZone below rather than TZ.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TZ", zone);
        run.setProcessEnvironment(environment);
        run.start(QUENROW_EXPORT_PATH, {"--backup", folder + "/backup", "--categories", "4,256,1024,2048", "--out",
                                        folder + "/out"});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QString root = jsonLines(run.readAllStandardOutput()).last().value("root").toString();

        // A moment, as the zone's clock shows it.
        const QTimeZone here(zone.toUtf8());
        // Fails the row if the system has no data for the zone's id.
        QVERIFY(here.isValid());
        // Formats Unix seconds as the zone's wall clock in the same form as the table's cells.
        const auto at = [&](qint64 unixSeconds) {
            return QDateTime::fromSecsSinceEpoch(unixSeconds, here).toString("yyyy-MM-dd hh:mm:ss");
        };
        QMap<QString, QStringList> events; // title -> start, end
        const QList<QStringList> rows = readCsvWithPython(root + "/Calendars/Calendars.csv");
        // The header plus the five events of EventsSql.
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.first().mid(0, 3), (QStringList {"Title", "Starts", "Ends"}));
        // Rows keyed by title, each holding its start and end cells.
        for (const QStringList &row : rows.mid(1))
            events.insert(row.at(0), row.mid(1, 2));
        // Floating and all-day events read the same date and clock in every zone, Tokyo's all-day
        // event included; any zone offset applied to them would move 00:00:00 off its day.
        QCOMPARE(events.value("Independence Day"), (QStringList {"2023-07-04 00:00:00", "2023-07-04 23:59:59"}));
        QCOMPARE(events.value("Standup"), (QStringList {"2023-07-04 09:30:00", "2023-07-04 10:30:00"}));
        QCOMPARE(events.value("Birthday"), (QStringList {"1990-05-17 00:00:00", "1990-05-17 23:59:59"}));
        QCOMPARE(events.value("Day off in Tokyo"), (QStringList {"2023-07-04 00:00:00", "2023-07-04 23:59:59"}));
        // The Berlin call is a fixed moment: 710164800 + 978307200 = 1688472000 and 710168400 +
        // 978307200 = 1688475600, each shown on the run zone's clock.
        QCOMPARE(events.value("Call Berlin"), (QStringList {at(1688472000), at(1688475600)}));
        // The page shows what the table does.
        for (const QJsonValue &link : readLinks(root + "/Calendars/json/links.js").toObject().value("links").toArray()) {
            const QJsonObject event = link.toObject();
            QCOMPARE((QStringList {event.value("start_time").toString(), event.value("end_time").toString()}),
                     events.value(event.value("title").toString()));
        }

        // Before 2001 a call and a visit keep their time of day; a voicemail
        // of 1999 its year.
        const QList<QStringList> calls = readCsvWithPython(root + "/Call History/Call History.csv");
        // The header plus the one call; its third cell is 951825600 as the zone's clock shows it.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(1).at(2), at(951825600));
        const QList<QStringList> visits = readCsvWithPython(root + "/Safari History/Safari History.csv");
        // The header plus the one visit of 1999, whose Date cell is 928224900 in the zone.
        QCOMPARE(visits.size(), 2);
        QCOMPARE(visits.at(1).at(2), at(928224900));
        const QJsonArray mails = readLinks(root + "/Voicemails/json/links.js").toObject().value("links").toArray();
        QCOMPARE(mails.size(), 1);
        // The voicemail's time on its page comes from the Unix date in OldVoicemailSql unchanged.
        QCOMPARE(mails.first().toObject().value("time").toString(), at(946641600));
    }

    // Files are written under the names the phone gives them, never the
    // backup's file ids: a voicemail's audio as its file on the phone, a
    // note's attachment as the note names it; two of one name both.
    void filesAreNamedAsThePhoneNamesThem()
    {
        const QString folder = m_dir.filePath("names");
        BackupBuilder backup((folder + "/backup").toStdString());
        backup.addDatabase(schema::HomeDomain, "Library/Voicemail/voicemail.db",
                           std::string(schema::Voicemail)
                               + "INSERT INTO voicemail (remote_uid, date, sender, duration) VALUES"
                                 " (101, 1650000000, '+15550101', 5);");
        backup.addFile(schema::HomeDomain, "Library/Voicemail/101.amr", "#!AMR 101");
        // Two notes, Garden and Balcony, each owning one media object named plants.jpeg; the media
        // identifiers M-1 and M-2 are the folders their files sit in.
        backup.addDatabase(notes::Domain, notes::StorePath,
                           notes::storeSchema(true)
                               + "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZTITLE1) VALUES (1, 'Garden'), (2, 'Balcony');"
                                 "INSERT INTO ZICNOTEDATA (ZNOTE) VALUES (1), (2);"
                                 "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZIDENTIFIER, ZFILENAME) VALUES"
                                 " (10, 'M-1', 'plants.jpeg'), (11, 'M-2', 'plants.jpeg');"
                                 "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZNOTE, ZMEDIA, ZFILESIZE) VALUES"
                                 " (20, 1, 10, 6), (21, 2, 11, 7);");
        // Same name, different bytes, so which file went to which note can be checked.
        backup.addFile(notes::Domain, "Accounts/LocalAccount/Media/M-1/plants.jpeg", "garden");
        backup.addFile(notes::Domain, "Accounts/LocalAccount/Media/M-2/plants.jpeg", "balcony");
        backup.write();
        QDir().mkpath(folder + "/out");
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, {"--backup", folder + "/backup", "--categories", "4,512", "--out",
                                        folder + "/out"});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QString root = jsonLines(run.readAllStandardOutput()).last().value("root").toString();

        const QJsonArray mails = readLinks(root + "/Voicemails/json/links.js").toObject().value("links").toArray();
        QCOMPARE(mails.size(), 1);
        // The voicemail's file keeps the phone's name 101.amr and its bytes.
        QCOMPARE(mails.first().toObject().value("local_path").toString(), QStringLiteral("resource/Attachment/101.amr"));
        QCOMPARE(readAll(root + "/Voicemails/resource/Attachment/101.amr"), QByteArray("#!AMR 101"));

        const QString notesFolder = root + "/Notes";
        QStringList pictures = QDir(notesFolder + "/resource/Attachment").entryList(QDir::Files);
        pictures.sort();
        // Both files of one name are written, the second with "(1)" before its extension.
        QCOMPARE(pictures, (QStringList {"plants(1).jpeg", "plants.jpeg"}));
        // Which note got the plain name is not fixed, so the contents are compared as a set.
        QCOMPARE(QSet<QByteArray>({readAll(notesFolder + "/resource/Attachment/plants.jpeg"),
                                   readAll(notesFolder + "/resource/Attachment/plants(1).jpeg")}),
                 QSet<QByteArray>({"garden", "balcony"}));
        // Each note names its picture as it was written, in Notes.csv and on
        // the page, and links it: the file so named holds that note's bytes.
        const QMap<QString, QByteArray> bytesOfNote{{"Garden", "garden"}, {"Balcony", "balcony"}};
        const QList<QStringList> rows = readCsvWithPython(notesFolder + "/Notes.csv");
        QCOMPARE(rows.size(), 3);
        QStringList named;
        for (const QStringList &row : rows.mid(1)) {
            named << row.last();
            // The last cell of each row names the very file that holds that note's bytes.
            QCOMPARE(readAll(notesFolder + "/resource/Attachment/" + row.last()), bytesOfNote.value(row.first()));
        }
        named.sort();
        QCOMPARE(named, (QStringList {"plants(1).jpeg", "plants.jpeg"}));
        for (const QJsonValue &link : readLinks(notesFolder + "/json/links.js").toObject().value("links").toArray()) {
            const QJsonObject note = link.toObject();
            // The page's "appendix" is the file name, and its single attachment entry carries that
            // name and a path under resource/Attachment.
            const QString name = note.value("appendix").toString();
            QCOMPARE(readAll(notesFolder + "/resource/Attachment/" + name),
                     bytesOfNote.value(note.value("title").toString()));
            const QJsonArray files = note.value("attachments").toArray();
            QCOMPARE(files.size(), 1);
            QCOMPARE(files.first().toObject().value("name").toString(), name);
            QCOMPARE(files.first().toObject().value("local_path").toString(), "resource/Attachment/" + name);
        }
        // The note attachments' own category as well, and no file anywhere
        // named by a backup file id.
        QStringList attachments = QDir(root + "/Notes Attachment").entryList(QDir::Files);
        attachments.sort();
        QCOMPARE(attachments, (QStringList {"plants(1).jpeg", "plants.jpeg"}));
        // Forty lowercase hex characters in a row; no path under the root may contain such a run.
        const QRegularExpression fileId(QStringLiteral("[0-9a-f]{40}"));
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QVERIFY2(!files.next().contains(fileId), qPrintable(files.filePath()));
    }

    // Notes, reminders and events whose attachments share names: a file
    // named in a record's Attachments cell holds that record's own bytes in
    // the page's folder and in the category's attachment folder alike,
    // whatever order the copies were made in. Where the backup holds
    // several files of a name and nothing tells which is the record's,
    // each is written once, every record that names it marks it, and the
    // run and export-log.txt say so; an event of two attachments is one
    // row naming both; one file two events share is written once.
    void sameNamedAttachmentsAreEachRecordsOwn()
    {
        const QString folder = m_dir.filePath("namesakes");
        BackupBuilder backup((folder + "/backup").toStdString());
        // Three notes, each with its own plants.jpeg, dated apart from the
        // order in which their files are copied out.
        backup.addDatabase(notes::Domain, notes::StorePath,
                           notes::storeSchema(true)
                               + "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZTITLE1, ZCREATIONDATE1) VALUES"
                                 " (1, 'Garden', 700000000), (2, 'Balcony', 720000000), (3, 'Kitchen', 710000000);"
                                 "INSERT INTO ZICNOTEDATA (ZNOTE) VALUES (1), (2), (3);"
                                 "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZIDENTIFIER, ZFILENAME) VALUES"
                                 " (10, 'M-1', 'plants.jpeg'), (11, 'M-2', 'plants.jpeg'), (12, 'M-3', 'plants.jpeg');"
                                 "INSERT INTO ZICCLOUDSYNCINGOBJECT (Z_PK, ZNOTE, ZMEDIA, ZFILESIZE) VALUES"
                                 " (20, 1, 10, 6), (21, 2, 11, 7), (22, 3, 12, 7);");
        // Each media folder's plants.jpeg holds "plants of" and its identifier, so the bytes show
        // which note owns the file.
        for (const char *id : {"M-1", "M-2", "M-3"})
            backup.addFile(notes::Domain, std::string("Accounts/LocalAccount/Media/") + id + "/plants.jpeg",
                           std::string("plants of ") + id);
        // Reminders: two list.txt found by their sums, two memo.txt that
        // nothing tells apart, two scan.pdf in folders named by their
        // identifiers.
        const std::string reminders = "AppDomainGroup-group.com.apple.reminders";
        backup.addDatabase(reminders, "Container_v1/Stores/Data-T.sqlite",
                           schema::reminderStore("ZNAME2", true)
                               + "INSERT INTO ZREMCDREMINDER (Z_PK, ZTITLE, ZCREATIONDATE, ZDISPLAYDATEDATE) VALUES"
                                 " (1, 'R01', 1, 6), (2, 'R02', 1, 5), (3, 'R03', 1, 4), (4, 'R04', 1, 3),"
                                 " (5, 'R05', 1, 2), (6, 'R06', 1, 1);"
                                 "INSERT INTO ZREMCDOBJECT (Z_PK, ZREMINDER, ZCKIDENTIFIER, ZSHA512SUM, ZFILENAME,"
                                 " ZFILESIZE) VALUES (40, 1, 'ID-1', 'aa11', 'list.txt', 9),"
                                 " (41, 2, 'ID-2', 'bb22', 'list.txt', 9), (42, 3, 'ID-3', NULL, 'memo.txt', 6),"
                                 " (43, 4, 'ID-4', NULL, 'memo.txt', 6), (44, 5, 'ID-5', NULL, 'scan.pdf', 11),"
                                 " (45, 6, 'ID-6', NULL, 'scan.pdf', 11);");
        backup.addFile(reminders, "Container_v1/Stores/Files/aa11.txt", "list of R01");
        backup.addFile(reminders, "Container_v1/Stores/Files/bb22.txt", "list of R02");
        backup.addFile(reminders, "Container_v1/Files/x/memo.txt", "memo x");
        backup.addFile(reminders, "Container_v1/Files/y/memo.txt", "memo y");
        // ID-6's scan is added before ID-5's, so the backup's order runs against the reminders'
        // order.
        backup.addFile(reminders, "Container_v1/Files/ID-6/scan.pdf", "scan of R06");
        backup.addFile(reminders, "Container_v1/Files/ID-5/scan.pdf", "scan of R05");
        // Events: one of two attachments, two whose notes.txt nothing tells
        // apart, two that share one file, and two tickets told apart by the
        // place the calendar recorded and by the attachment's identifier.
        backup.addDatabase(
            schema::HomeDomain, schema::CalendarPath,
            std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema
                + "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                  " (1, 'Trip', 700000000, 700003600, 2), (2, 'Standup 1', 700100000, 700103600, 2),"
                  " (3, 'Standup 2', 700200000, 700203600, 2), (4, 'Review', 700300000, 700303600, 2),"
                  " (5, 'Retro', 700400000, 700403600, 2), (6, 'Flight', 700500000, 700503600, 2),"
                  " (7, 'Train', 700600000, 700603600, 2);"
                  "INSERT INTO AttachmentFile (ROWID, filename, file_size, local_path) VALUES"
                  " (1, 'agenda.pdf', 1, NULL), (2, 'photo.jpg', 1, NULL), (3, 'notes.txt', 1, NULL),"
                  " (4, 'notes.txt', 1, NULL), (5, 'shared.pdf', 1, NULL), (6, 'ticket.pdf', 1,"
                  " 'file:///var/mobile/Containers/Data/Application/0A1B/Documents/Attachments/t1/ticket.pdf'),"
                  " (7, 'ticket.pdf', 1, NULL);"
                  "INSERT INTO Attachment (owner_id, file_id, UUID) VALUES (1, 2, 'U-2'), (1, 1, 'U-1'),"
                  " (2, 3, 'U-3'), (3, 4, 'U-4'), (4, 5, 'U-5'), (5, 5, 'U-5b'), (6, 6, 'U-6'), (7, 7, 'T-7');");
        const std::string attachments = schema::CalendarAttachmentsFolder;
        // Paths are relative to the calendar attachments folder: a/ and b/ hold the two notes.txt,
        // T-7/ and t1/ the two tickets, the rest sit at the top.
        for (const auto &[path, bytes] : std::initializer_list<std::pair<const char *, const char *>> {
                 {"agenda.pdf", "trip agenda"}, {"photo.jpg", "trip photo"}, {"b/notes.txt", "notes of standup 2"},
                 {"a/notes.txt", "notes of standup 1"}, {"shared.pdf", "the shared deck"},
                 {"T-7/ticket.pdf", "train ticket"}, {"t1/ticket.pdf", "flight ticket"}})
            backup.addFile(schema::CalendarAttachmentsDomain, attachments + path, bytes);
        backup.write();

        QDir().mkpath(folder + "/out");
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, {"--backup", folder + "/backup", "--categories", "512,2048,4096", "--out",
                                        folder + "/out"});
        QVERIFY(run.waitForFinished(120000));
        // Standard error carries the notices about files of one name that nothing tells apart.
        const QByteArray told = run.readAllStandardError();
        QCOMPARE(run.exitCode(), 0);
        const QJsonObject summary = jsonLines(run.readAllStandardOutput()).last();
        // Every counted item succeeded.
        QCOMPARE(summary.value("succeeded").toInt(), summary.value("total").toInt());
        const QString root = summary.value("root").toString();

        // The text an Attachments cell puts after a name that is one of several files of that name
        // in the backup.
        const QString several = QStringLiteral(" (one of several files of this name in the backup)");
        const QByteArray notes1 = "notes of standup 1", notes2 = "notes of standup 2";
        const QByteArray memoX = "memo x", memoY = "memo y";
        // One record's expectations: its category folder, its row's title, the bytes of each file
        // it names, and whether its names carry the several-files text.
        struct Expected
        {
            const char *category;
            const char *title;
            QList<QByteArray> bytes; // of each file it names, in any order
            bool oneOfSeveral;
        };
        // Sixteen records. R03 and R04, and both standups, expect both files of their name since
        // nothing ties either file to one record; Review and Retro share one deck; Trip names two
        // files.
        const QList<Expected> expected = {
            {"Notes", "Garden", {"plants of M-1"}, false},
            {"Notes", "Balcony", {"plants of M-2"}, false},
            {"Notes", "Kitchen", {"plants of M-3"}, false},
            {"Reminders", "R01", {"list of R01"}, false},
            {"Reminders", "R02", {"list of R02"}, false},
            {"Reminders", "R03", {memoX, memoY}, true},
            {"Reminders", "R04", {memoX, memoY}, true},
            {"Reminders", "R05", {"scan of R05"}, false},
            {"Reminders", "R06", {"scan of R06"}, false},
            {"Calendars", "Trip", {"trip agenda", "trip photo"}, false},
            {"Calendars", "Standup 1", {notes1, notes2}, true},
            {"Calendars", "Standup 2", {notes1, notes2}, true},
            {"Calendars", "Review", {"the shared deck"}, false},
            {"Calendars", "Retro", {"the shared deck"}, false},
            {"Calendars", "Flight", {"flight ticket"}, false},
            {"Calendars", "Train", {"train ticket"}, false},
        };
        // Per category, each row's title maps to the lines of its last cell, one file name per
        // line.
        QMap<QString, QMap<QString, QStringList>> cells; // category -> title -> Attachments cell lines
        for (const char *category : {"Notes", "Reminders", "Calendars"}) {
            const QList<QStringList> rows = readCsvWithPython(root + '/' + category + '/' + category + ".csv");
            QVERIFY2(!rows.isEmpty(), category);
            for (const QStringList &row : rows.mid(1)) {
                // A title seen twice in a category would mean two rows for one record.
                QVERIFY2(!cells[category].contains(row.first()), qPrintable(row.first()));
                cells[category].insert(row.first(), row.last().split('\n'));
            }
        }
        int records = 0;
        for (const Expected &record : expected) {
            const QString category = record.category;
            const QString where = category + '/' + record.title;
            QVERIFY2(cells[category].contains(record.title), qPrintable(where));
            QList<QByteArray> page, list;
            // name is a copy so chop can drop the several-files text before the file is opened.
            for (QString name : cells[category].value(record.title)) {
                QCOMPARE(name.endsWith(several), record.oneOfSeveral);
                name.chop(record.oneOfSeveral ? several.size() : 0);
                // The same name must give the same bytes in the page's resource folder and in the
                // category's Attachment folder.
                page << readAll(root + '/' + category + "/resource/Attachment/" + name);
                list << readAll(root + '/' + category + " Attachment/" + name);
            }
            // The names in a cell may come in any order, so both sides are sorted before
            // comparing.
            std::sort(page.begin(), page.end());
            std::sort(list.begin(), list.end());
            QList<QByteArray> own = record.bytes;
            std::sort(own.begin(), own.end());
            QVERIFY2(page == own, qPrintable(where));
            QVERIFY2(list == own, qPrintable(where));
            ++records;
        }
        // One row per record: the event of two attachments is one.
        QCOMPARE(cells["Calendars"].size() + cells["Reminders"].size() + cells["Notes"].size(), records);
        const QJsonArray events = readLinks(root + "/Calendars/json/links.js").toObject().value("links").toArray();
        // The calendar page lists all seven events.
        QCOMPARE(events.size(), 7);

        // Each file once in each folder: the shared deck and each notes.txt.
        const QMap<QString, int> fileCounts {{"Notes", 3}, {"Reminders", 6}, {"Calendars", 7}};
        for (auto it = fileCounts.cbegin(); it != fileCounts.cend(); ++it) {
            QCOMPARE(QDir(root + '/' + it.key() + " Attachment").entryList(QDir::Files).size(), it.value());
            QCOMPARE(QDir(root + '/' + it.key() + "/resource/Attachment").entryList(QDir::Files).size(), it.value());
        }
        // Each of the four files of a name nothing tells apart is told once,
        // on stderr and in export-log.txt.
        QList<QByteArray> notices;
        // Only lines starting with the notice text count; any other output on standard error is
        // ignored.
        for (const QByteArray &line : told.trimmed().split('\n'))
            if (line.startsWith("one of several files of this name in the backup, written: "))
                notices << line;
        // Two memo.txt and two notes.txt, each told once.
        QCOMPARE(notices.size(), 4);
        QList<QByteArray> logged = readAll(root + "/export-log.txt").trimmed().split('\n');
        std::sort(logged.begin(), logged.end());
        std::sort(notices.begin(), notices.end());
        // Sorted, export-log.txt holds exactly these notices and nothing else.
        QCOMPARE(logged, notices);
    }

    void badChecksWriteNothing_data()
    {
        QTest::addColumn<QStringList>("check");
        QTest::addColumn<QByteArray>("message");
        // The shared backup has visit rows 0 to 2 only, so the message names row 3.
        QTest::newRow("a row the store lacks") << QStringList{"--check", "256:1,3"} << QByteArray("has no row 3");
        QTest::newRow("not a number") << QStringList{"--check", "256:x"} << QByteArray("usage:");
        QTest::newRow("no rows") << QStringList{"--check", "256:"} << QByteArray("usage:");
        // List 131073 cannot be checked, so the command line itself is rejected.
        QTest::newRow("rows of a chat attachment list") << QStringList{"--check", "131073:0"}
                                                        << QByteArray("usage:");
    }

    void badChecksWriteNothing()
    {
        QFETCH(QStringList, check);
        QFETCH(QByteArray, message);
        QTemporaryDir out;
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, QStringList{"--backup", m_dir.filePath("backup"), "--categories", "1,256",
                                                   "--out", out.path()} + check);
        QVERIFY(run.waitForFinished(120000));
        // Exit code 2 marks a rejected command line; the output folder must stay empty.
        QCOMPARE(run.exitCode(), 2);
        QVERIFY2(run.readAllStandardError().contains(message), qPrintable(check.join(' ')));
        QVERIFY(QDir(out.path()).isEmpty());
    }

    // A voicemail whose audio the backup lacks, and an event's attachment it
    // lacks, also listed in Calendars Attachment: each is one file not
    // written, counted and named once; the pages link only what was
    // written, the Attachments cell holds the names, the one the backup
    // lacks said to be so.
    void filesTheBackupLacksAreNamedOnce()
    {
        BackupBuilder backup(m_dir.filePath("lacking").toStdString());
        // Only voicemail 101's audio is in the backup, a header line and 250 filler bytes; 102's
        // audio is absent.
        backup.addFile(schema::HomeDomain, "Library/Voicemail/101.amr", "#!AMR\n" + std::string(250, '\x7C'));
        backup.addDatabase(schema::HomeDomain, "Library/Voicemail/voicemail.db",
                           std::string(schema::Voicemail)
                               + "INSERT INTO voicemail (remote_uid, date, sender, duration, receiver) VALUES"
                                 " (101, 1650000000, '+33142685300', 5, '+33612345678'),"
                                 " (102, 1650090000, '+33145678900', 12, '+33612345678');");
        // Of the two attachments in this calendar only venue.jpg is added as a file, so the other
        // is lacking.
        backup.addDatabase(schema::HomeDomain, schema::CalendarPath, schema::CalendarOfTwoAttachments);
        backup.addFile(schema::CalendarAttachmentsDomain, std::string(schema::CalendarAttachmentsFolder) + "venue.jpg",
                       "photo");
        backup.write();
        QTemporaryDir out;
        QJsonObject summary;
        QList<QByteArray> told;
        exportWithFilesLacking(m_dir.filePath("lacking"), "4,2048", out.path(), summary, told);
        // A failed check inside the helper returns only from the helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        // Two voicemails and their two files; two events, the one file
        // their writer copies and the two of the attachment list.
        QCOMPARE(summary.value("total").toInt(), 9);
        QCOMPARE(summary.value("processed").toInt(), 9);
        // The two not written are voicemail 102's audio and the calendar's slides.key.
        QCOMPARE(summary.value("succeeded").toInt(), 7);
        QCOMPARE(told.size(), 2);
        // Sorted, the Calendars notice precedes the Voicemails one; only the voicemail file's
        // folder is fixed here, not its name.
        QCOMPARE(told.at(0), QByteArray("not in the backup: Calendars Attachment/slides.key"));
        QVERIFY2(told.at(1).startsWith("not in the backup: Voicemails/resource/Attachment/"), told.at(1).constData());
        const QString root = summary.value("root").toString();
        // The log holds exactly the two notices.
        QList<QByteArray> logged = readAll(root + "/export-log.txt").trimmed().split('\n');
        std::sort(logged.begin(), logged.end());
        QCOMPARE(logged, told);

        const QList<QStringList> rows = readCsvWithPython(root + "/Calendars/Calendars.csv");
        QCOMPARE(rows.size(), 3);
        QStringList cells;
        for (const QStringList &row : rows.mid(1))
            cells << row.last();
        cells.sort();
        // The lacking file keeps its place in the cell with " (not in the backup)" after its name.
        QCOMPARE(cells, (QStringList{"slides.key (not in the backup)", "venue.jpg"}));
        // What the pages link is there; what the backup lacks is linked nowhere.
        for (const QString &category : {QStringLiteral("Calendars"), QStringLiteral("Voicemails")}) {
            const QJsonArray links = readLinks(root + '/' + category + "/json/links.js").toObject().value("links").toArray();
            // Each page lists both of its records, and exactly one of them links a file, which
            // exists.
            QCOMPARE(links.size(), 2);
            int linked = 0;
            for (const QJsonValue &link : links) {
                const QString path = link.toObject().value("local_path").toString();
                // A record whose file is lacking has an empty local_path and links nothing.
                if (path.isEmpty())
                    continue;
                ++linked;
                QVERIFY2(QFileInfo(root + '/' + category + '/' + path).isFile(), qPrintable(path));
            }
            QCOMPARE(linked, 1);
        }
        // No folder waits empty: the attachment list's folder holds the file
        // that was there.
        QCOMPARE(QDir(root + "/Calendars Attachment").entryList(QDir::Files), QStringList{"venue.jpg"});
    }

    // Events whose attachments another app's documents only resemble (a
    // name in any case, a part of a longer name) and one the calendar
    // holds: the other apps' files are neither written nor counted, each
    // event's file is named as not in the backup, and the calendar's own is
    // written byte for byte.
    void anotherAppsFileIsNeverAnEventsAttachment()
    {
        BackupBuilder backup(m_dir.filePath("others").toStdString());
        backup.addDatabase(
            schema::HomeDomain, schema::CalendarPath,
            std::string(schema::CalendarItemSchema) + schema::CalendarNewAttachmentSchema
                + "INSERT INTO CalendarItem (ROWID, summary, start_date, end_date, entity_type) VALUES"
                  " (1, 'Trip', 700000000, 700003600, 2), (2, 'Bank', 700100000, 700103600, 2),"
                  " (3, 'Dinner', 700200000, 700203600, 2);"
                  "INSERT INTO AttachmentFile (ROWID, filename, file_size) VALUES (1, 'IMG_0177.JPG', 5),"
                  " (2, 'Report.pdf', 9), (3, 'venue.jpg', 9);"
                  "INSERT INTO Attachment (owner_id, file_id) VALUES (1, 1), (2, 2), (3, 3);");
        const std::string photo = "another app's picture";
        const std::string statement = "a bank's old statement";
        // The same name in two cases and a longer name containing "Report.pdf", all in other apps'
        // domains, none in the calendar attachments domain.
        backup.addFile("AppDomain-com.example.photos", "Documents/img_0177.jpg", photo);
        backup.addFile("AppDomain-com.example.photos", "Documents/IMG_0177.JPG", photo);
        backup.addFile("AppDomain-com.example.bank", "Documents/statements/Old_Report.pdf.bak", statement);
        // Only this file is in the calendar's own domain; its bytes, non-text ones first, must
        // come out unchanged.
        const std::string venue = std::string("\xFF\xD8\xFF\xE0", 4) + "the calendar's venue";
        backup.addFile(schema::CalendarAttachmentsDomain, std::string(schema::CalendarAttachmentsFolder) + "venue.jpg",
                       venue);
        backup.write();
        QTemporaryDir out;
        QJsonObject summary;
        QList<QByteArray> told;
        exportWithFilesLacking(m_dir.filePath("others"), "2048", out.path(), summary, told);
        if (QTest::currentTestFailed())
            return;
        // Three events, the one file their writer copies and the three of
        // the attachment list.
        QCOMPARE(summary.value("total").toInt(), 7);
        // Of seven, the two event files in other apps' domains are not written.
        QCOMPARE(summary.value("succeeded").toInt(), 5);
        const QList<QByteArray> lacking = {"not in the backup: Calendars Attachment/IMG_0177.JPG",
                                           "not in the backup: Calendars Attachment/Report.pdf"};
        // The notices name the event files by their calendar names, sorted by the helper.
        QCOMPARE(told, lacking);
        const QString root = summary.value("root").toString();
        QList<QByteArray> logged = readAll(root + "/export-log.txt").trimmed().split('\n');
        std::sort(logged.begin(), logged.end());
        QCOMPARE(logged, lacking);

        QCOMPARE(QDir(root + "/Calendars Attachment").entryList(QDir::Files), QStringList{"venue.jpg"});
        // The written file matches the calendar's bytes exactly.
        QCOMPARE(readAll(root + "/Calendars Attachment/venue.jpg"), QByteArray::fromStdString(venue));
        // No file anywhere under the root contains the other apps' bytes.
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QByteArray bytes = readAll(files.next());
            QVERIFY2(!bytes.contains(photo.c_str()) && !bytes.contains(statement.c_str()), qPrintable(files.filePath()));
        }
    }

    // People in the order their names are read, the same in the store, the
    // CSV table and the address book: last, first and middle name apart
    // ("Zoe Lee" before "Amy Leeds"), a card without a last name by its
    // first name or its company, Japanese names by the readings the address
    // book holds (Ito, Suzuki Ai, Suzuki Kazuko, Watanabe), one without
    // after them. The export writes in English, as this program does.
    void peopleInTheOrderTheirNamesRead()
    {
        const QString folder = m_dir.filePath("names");
        BackupBuilder backup((folder + "/backup").toStdString());
        // Eleven people: Western names that test last, first and middle ordering, cards without a
        // last name, and Japanese names with and without phonetic readings.
        backup.addDatabase(
            schema::HomeDomain, schema::ContactsPath,
            std::string(schema::ContactsSchema) + schema::ContactsFullTextSchema
                + "INSERT INTO ABPerson (ROWID, First, Last, FirstPhonetic, LastPhonetic, Organization) VALUES"
                  " (1, 'Amy', 'Leeds', NULL, NULL, NULL), (2, 'Zoe', 'Lee', NULL, NULL, NULL),"
                  " (3, 'Kim', 'Lee-Ann', NULL, NULL, NULL), (4, NULL, 'Lee', NULL, NULL, 'Acme'),"
                  " (5, 'Leo', NULL, NULL, NULL, NULL), (6, NULL, NULL, NULL, NULL, 'Leeward Inc.'),"
                  " (7, '\u5b9f', '\u7530\u4e2d', NULL, NULL, NULL),"
                  " (8, '\u5065', '\u6e21\u8fba', '\u30b1\u30f3', '\u30ef\u30bf\u30ca\u30d9', NULL),"
                  " (9, '\u548c\u5b50', '\u9234\u6728', '\u304b\u305a\u3053', '\u3059\u305a\u304d', NULL),"
                  " (10, '\u82b1\u5b50', '\u4f0a\u85e4', '\u306f\u306a\u3053', '\u3044\u3068\u3046', NULL),"
                  " (11, '\u611b', '\u9234\u6728', '\u3042\u3044', '\u3059\u305a\u304d', NULL);");
        backup.write();
        // The order sortName must follow, as the dump gives it and the cards repeat it.
        const QStringList shown = {"Lee", "Zoe Lee", "Kim Lee-Ann", "Amy Leeds", "Leeward Inc.", "Leo",
                                   "\u4f0a\u85e4\u82b1\u5b50", "\u9234\u6728\u611b", "\u9234\u6728\u548c\u5b50",
                                   "\u6e21\u8fba\u5065", "\u7530\u4e2d\u5b9f"};

        QDir().mkpath(folder + "/dump");
        QProcess dump;
        dump.start(STORE_DUMP_PATH, {"--backup", folder + "/backup", "--categories", "1", "--out", folder + "/dump"});
        QVERIFY(dump.waitForFinished(120000));
        QCOMPARE(dump.exitCode(), 0);
        // The dump's sortName and firstName for each contact, in the dump's order.
        QStringList stored, firstNames;
        for (const QJsonObject &line : jsonLines(dump.readAllStandardOutput())) {
            if (line.value("list").toString() == "records" && line.value("type").toInt() == 1) {
                stored << line.value("record").toObject().value("sortName").toString();
                firstNames << line.value("record").toObject().value("firstName").toString();
            }
        }
        QCOMPARE(stored, shown);

        QDir().mkpath(folder + "/out");
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, {"--backup", folder + "/backup", "--categories", "1", "--out", folder + "/out"});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QString root = jsonLines(run.readAllStandardOutput()).last().value("root").toString();

        const QList<QStringList> rows = readCsvWithPython(root + "/Contacts/Contacts.csv");
        QCOMPARE(rows.size(), 1 + shown.size());
        QStringList csvFirstNames;
        for (const QStringList &row : rows.mid(1))
            csvFirstNames << row.value(0);
        // The CSV's first column follows the dump's order of first names.
        QCOMPARE(csvFirstNames, firstNames);

        QStringList cardNames;
        for (const QJsonValue &card : readCardsWithVobject(root + "/Contacts/Contacts.vcf"))
            cardNames << card.toObject().value("fn").toArray().at(0).toObject().value("value").toString();
        // The cards' FN values follow the same order as the dump's sortNames.
        QCOMPARE(cardNames, shown);
    }

private:
    // quenrow-export of a backup's categories whose files are not all
    // there: it ends with 3; its summary, and what it told, sorted.
    void exportWithFilesLacking(const QString &backup, const QString &categories, const QString &out,
                                QJsonObject &summary, QList<QByteArray> &told)
    {
        // A failed QVERIFY or QCOMPARE here returns from this helper only, so callers check
        // currentTestFailed() afterwards.
        QProcess run;
        run.start(QUENROW_EXPORT_PATH, {"--backup", backup, "--categories", categories, "--out", out});
        QVERIFY(run.waitForFinished(120000));
        // Exit code 3 marks a run that finished with files it could not write.
        QCOMPARE(run.exitCode(), 3);
        const QList<QJsonObject> lines = jsonLines(run.readAllStandardOutput());
        QVERIFY(!lines.isEmpty());
        summary = lines.last();
        // Standard error split into lines and sorted, so callers compare it with sorted lists.
        told = run.readAllStandardError().trimmed().split('\n');
        std::sort(told.begin(), told.end());
    }

    // Holds every backup and output folder of the tests, removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // The export root of the shared backup, set by initTestCase.
    QString m_root;
    // The dump's contacts in the order printed, paired by index with rows, cards and links.
    QList<QJsonObject> m_contacts;
    QList<QJsonObject> m_visits;
};

// Provides main() running the tests without a GUI application object.
QTEST_GUILESS_MAIN(QuenrowExportTablesTest)
#include "quenrowexporttables_test.moc"
