/*
 * Tests the vCard writer: escaping of values, TYPE parameters derived from labels, folding of
 * lines at 75 UTF-8 octets, and photos embedded with a type read from their bytes. It also
 * compares whole cards with golden files and checks that nothing is left behind when the disk
 * fills. Each writing test opens RecoverAsVcf, calls vcardFromContact once per contact, and
 * finishes the file by close() or by destruction before reading it. Several tests pass the file to
 * two external readers, readCardsWithEvolution and readCardsWithVobject, and check what they
 * parse: name parts, phone kinds, item groups with their X-ABLabel text, address components and
 * photos.
 */
#include "devicedata.h"
#include "exporttestsupport.h"
#include "fulldisk.h"
#include "readback.h"
#include "recoverasvcf.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <iterator>

using namespace DeviceData;

// Registers QList<ContactInfo> with the meta-type system so that cards_data can use it as a data
// column type.
Q_DECLARE_METATYPE(QList<DeviceData::ContactInfo>)

namespace {

// Evolution's reading of one property: the text of its group's X-ABLabel,
// its TYPE values.
QJsonObject attributeOf(const QJsonObject &card, const QString &name, const QString &value)
{
    // Returns the first attribute whose name and value both match, or an empty object. A missing
    // property therefore gives an empty group and an empty types list to the callers.
    for (const QJsonValue &a : card.value("attributes").toArray())
        if (a.toObject().value("name").toString() == name && a.toObject().value("value").toString() == value)
            return a.toObject();
    return QJsonObject();
}

// Finds the matching property's group, then joins, with '|', the value of every X-ABLABEL
// attribute in that group. An ungrouped or missing property gives an empty string; a TEL whose
// group also holds X-ABLABEL Cabin gives Cabin.
QString groupLabel(const QJsonObject &card, const QString &name, const QString &value)
{
    const QString group = attributeOf(card, name, value).value("group").toString();
    if (group.isEmpty())
        return QString();
    QStringList labels;
    for (const QJsonValue &a : card.value("attributes").toArray())
        if (a.toObject().value("group").toString() == group && a.toObject().value("name").toString() == "X-ABLABEL")
            labels << a.toObject().value("value").toString();
    return labels.join('|');
}

// The matching attribute's TYPE values, or an empty list when the property or its types are
// absent.
QStringList types(const QJsonObject &card, const QString &name, const QString &value)
{
    return attributeOf(card, name, value).value("types").toVariant().toStringList();
}

} // namespace

class RecoverAsVcfTest : public QObject
{
    Q_OBJECT

private slots:
    // A backslash, comma or semicolon gets a backslash before it. CRLF, a lone CR and a lone LF
    // each become one literal \n, so CRLF is not doubled. The injection row shows that no raw line
    // break survives, so a value cannot end its card and start another.
    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Ann" << "Ann";
        QTest::newRow("backslash") << "a\\b" << "a\\\\b";
        QTest::newRow("comma and semicolon") << "a,b;c" << "a\\,b\\;c";
        QTest::newRow("crlf") << "a\r\nb" << "a\\nb";
        QTest::newRow("cr") << "a\rb" << "a\\nb";
        QTest::newRow("lf") << "a\nb" << "a\\nb";
        QTest::newRow("card injection") << "x\nEND:VCARD\nBEGIN:VCARD\nFN:Fake"
                                        << "x\\nEND:VCARD\\nBEGIN:VCARD\\nFN:Fake";
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(RecoverAsVcf::escapeValue(text), escaped);
    }

    // typeWord removes the marker around a label. parameterValue drops double quotes and control
    // characters, and the rows show that a ';', ':' or ',' makes it wrap the whole word in quotes.
    // An empty label stays empty.
    void typeWords_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("marked") << "_$!<Home>!$_" << "Home";
        QTest::newRow("plain") << "Cabin" << "Cabin";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("quote and control dropped") << "a\"b\nc" << "abc";
        QTest::newRow("separator quoted") << "x;TYPE=y:z" << "\"x;TYPE=y:z\"";
        QTest::newRow("comma quoted") << "_$!<a,b>!$_" << "\"a,b\"";
    }
    void typeWords()
    {
        QFETCH(QString, label);
        QFETCH(QString, parameter);
        QCOMPARE(RecoverAsVcf::parameterValue(RecoverAsVcf::typeWord(label)), parameter);
    }

    void cards_data()
    {
        QTest::addColumn<QList<ContactInfo>>("contacts");
        QTest::addColumn<QString>("golden");

        // A card from a first name alone fixes the minimal layout in the golden file.
        ContactInfo first;
        first.firstName = "Ann";
        QTest::newRow("first name only") << QList<ContactInfo> {first} << "vcf/first-name-only.vcf";

        // The addresses, date, relation, social profile and instant-message entry each take a
        // numbered item group, so the golden file fixes how the numbering runs on across kinds.
        ContactInfo items;
        items.firstName = "Bob";
        items.addresses = {{"_$!<Home>!$_", "Main St"}, {"_$!<Work>!$_", "2 Side Rd<br>Town"}};
        items.dates = {{"_$!<Anniversary>!$_", "2001-02-03"}};
        items.relatedNames = {{"Coach", "Dan"}};
        items.socialProfiles = {{"_$!<Twitter>!$_", "bob"}};
        items.instantMessaging = {{"_$!<Skype>!$_", "bob.s"}};
        items.countryCode = "us";
        QTest::newRow("item numbering and addresses") << QList<ContactInfo> {items} << "vcf/items.vcf";

        // The sort name holds a comma, the names a semicolon and a trailing backslash, the note a
        // forged card end, and the phone label a quote and a TYPE parameter. The second card must
        // still begin cleanly after all of this.
        ContactInfo hostile;
        hostile.sortName = "Lee, Ann";
        hostile.firstName = "Ann;x";
        hostile.lastName = "Lee\\";
        hostile.note = "x\nEND:VCARD\nBEGIN:VCARD\nFN:Fake";
        hostile.phones = {{"_$!<Mo\"bile;TYPE=x>!$_", "+1 555\r\n0100"}};
        hostile.addresses = {{"_$!<Home>!$_", "a;b<br>c,d"}};
        ContactInfo second;
        second.sortName = "Second";
        second.organization = "Org";
        QTest::newRow("escaping and two cards") << QList<ContactInfo> {hostile, second} << "vcf/escaping.vcf";
    }
    void cards()
    {
        QFETCH(QList<ContactInfo>, contacts);
        QFETCH(QString, golden);
        QTemporaryDir dir;
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            for (const ContactInfo &c : contacts)
                QVERIFY(vcf.vcardFromContact(c));
            vcf.close();
        }
        COMPARE_GOLDEN(path, golden);
    }

    void photoIsEmbedded()
    {
        QTemporaryDir dir;
        // A 13-byte picture gives 20 base64 characters. After the 27-character PHOTO prefix the
        // line stays below 75 octets, so the search string needs no allowance for folding.
        const QByteArray picture("\xff\xd8\xff\xe0picture\xff\xd9", 13);
        ContactInfo c;
        c.photoPath = makeFile(dir.path(), "p.jpg", picture);
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            QVERIFY(vcf.vcardFromContact(c));
        }
        const QByteArray bytes = readBytes(path);
        // The photo must be the card's last property and must sit on one line directly before
        // END:VCARD.
        QVERIFY(bytes.contains("PHOTO;ENCODING=b;TYPE=JPEG:" + picture.toBase64() + "\r\nEND:VCARD\r\n"));
    }

    void fullDiskLeavesNoAddressBook_data()
    {
        // One card leaves the failure for close(). 300 cards, each with a 200-character note, are
        // expected to make vcardFromContact fail partway through.
        QTest::addColumn<int>("cards");
        QTest::newRow("fails at close") << 1;
        QTest::newRow("fails while writing") << 300;
    }

    // Cards cut short by a full disk never take their name, and leave
    // nothing behind.
    void fullDiskLeavesNoAddressBook()
    {
        QFETCH(int, cards);
        QTemporaryDir dir;
        const QString path = dir.filePath("Contacts.vcf");
        // FullDiskAt stays alive for the whole test. The test expects every attempt to store this
        // path to end in NotEnoughSpace.
        const FullDiskAt full({path});
        RecoverAsVcf vcf;
        QSignalSpy errors(&vcf, &RecoverAsVcf::sigError);
        QVERIFY(vcf.open(path));
        ContactInfo c;
        c.firstName = "Ann";
        c.note = QString(200, QChar('n'));
        int written = 0;
        for (int i = 0; i < cards; ++i)
            written += vcf.vcardFromContact(c) ? 1 : 0;
        // Only the long run must see a card fail; with one card the failure may only show at
        // close().
        if (cards > 1)
            QVERIFY(written < cards);
        vcf.close();
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).value<RecoverError::ErrorType>(), RecoverError::NotEnoughSpace);
        // The last error must name the lack of space, and the directory must be empty, hidden
        // entries included: no partial address book and no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void missingPhotoWritesNoPhoto()
    {
        QTemporaryDir dir;
        ContactInfo c;
        c.sortName = "Ann";
        // The photo path points to a file that was never created.
        c.photoPath = dir.filePath("gone.jpg");
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            QVERIFY(vcf.vcardFromContact(c));
        }
        // A missing photo is skipped without failing the card. The whole file is the minimal card:
        // FN taken from sortName, an N with five empty parts and no PHOTO line.
        QCOMPARE(readBytes(path), QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nN:;;;;\r\nEND:VCARD\r\n"));
    }

    // Lines break after at most 75 octets counted in UTF-8. Each continuation begins with CRLF and
    // a space, and the space counts, so later segments hold 74 octets: 75 a followed by 80 b gives
    // 75, then 74 b, then the last 6.
    void folding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("folded");
        const QString a75(75, 'a');
        QTest::newRow("75 octets stay whole") << a75 << a75;
        QTest::newRow("76th octet goes on") << a75 + "b" << a75 + "\r\n b";
        QTest::newRow("continuation holds 74") << a75 + QString(80, 'b')
                                               << a75 + "\r\n " + QString(74, 'b') + "\r\n " + QString(6, 'b');
        // Multi-octet characters are never cut.
        QTest::newRow("two-octet character at the edge")
            << QString(74, 'a') + QString::fromUtf8("\xc3\xa9") << QString(74, 'a') + "\r\n " + QString::fromUtf8("\xc3\xa9");
        QTest::newRow("three-octet characters")
            << QString(26, QChar(0x738b)) << QString(25, QChar(0x738b)) + "\r\n " + QChar(0x738b);
        QTest::newRow("surrogate pair at the edge")
            << QString(72, 'a') + QString::fromUtf8("\xf0\x9f\x98\x80")
            << QString(72, 'a') + "\r\n " + QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("empty") << "" << "";
    }
    void folding()
    {
        QFETCH(QString, line);
        QFETCH(QString, folded);
        QCOMPARE(RecoverAsVcf::foldLine(line), folded);
        // Checks every physical line's UTF-8 size directly, independently of how the expected
        // string was built.
        for (const QString &physical : folded.split("\r\n"))
            QVERIFY(physical.toUtf8().size() <= 75);
    }

    // Every file is named photo.jpg, so TYPE must come from the leading bytes rather than the
    // extension. Bytes that match no known picture, or an empty file, must give no PHOTO property
    // at all.
    void photoTypeByItsBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("property");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "PHOTO;ENCODING=b;TYPE=PNG";
        QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) << "PHOTO;ENCODING=b;TYPE=JPEG";
        QTest::newRow("gif") << QByteArray("GIF89a\x01\0\x01\0", 10) << "PHOTO;ENCODING=b;TYPE=GIF";
        QTest::newRow("no picture") << QByteArray("hello, world") << "";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void photoTypeByItsBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, property);
        QTemporaryDir dir;
        ContactInfo c;
        c.sortName = "Ann";
        c.photoPath = makeFile(dir.path(), "photo.jpg", bytes);
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            QVERIFY(vcf.vcardFromContact(c));
        }
        const QByteArray written = readBytes(path);
        if (property.isEmpty())
            QVERIFY2(!written.contains("PHOTO"), written.constData());
        else
            QVERIFY2(written.contains("\r\n" + property.toLatin1() + ':' + bytes.toBase64().left(40)), written.constData());
    }

    // Evolution imports each number under the kind the phone labels it: the
    // standard types as its own phone fields, any other label as the text
    // of the number's group.
    void phoneLabelsReadBackInAnAddressBook()
    {
        // field is the phone field the reader must fill. shownLabel is the X-ABLabel text expected
        // in the number's group, empty where a standard type says it all. An empty label lands in
        // other-phone with no label.
        struct Case
        {
            const char *label;
            const char *field;
            const char *shownLabel;
        };
        const Case cases[] = {
            {"_$!<Mobile>!$_", "mobile-phone", ""},    {"_$!<iPhone>!$_", "mobile-phone", ""},
            {"iPhone", "mobile-phone", ""},            {"_$!<Home>!$_", "home-phone", ""},
            {"_$!<Work>!$_", "business-phone", ""},    {"_$!<HomeFax>!$_", "home-fax", ""},
            {"_$!<WorkFax>!$_", "business-fax", ""},   {"_$!<OtherFAX>!$_", "other-fax", ""},
            {"_$!<Pager>!$_", "pager", ""},
            {"TextNow", "other-phone", "TextNow"},     {"_$!<Main>!$_", "other-phone", "Main"},
            {"_$!<School>!$_", "other-phone", "School"}, {"_$!<Other>!$_", "other-phone", "Other"},
            {"Bob's, work; line", "other-phone", "Bob's, work; line"}, {"", "other-phone", ""},
        };
        QTemporaryDir dir;
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            int n = 0;
            for (const Case &c : cases) {
                ContactInfo contact;
                // n makes each card's name and number unique, and the read-back loop rebuilds the
                // same number from the card's position.
                contact.firstName = QStringLiteral("Card %1").arg(n);
                // A second number takes the card's next group.
                contact.phones = {{c.label, QStringLiteral("555010%1").arg(n++)}, {"Cabin", "5559999"}};
                QVERIFY(vcf.vcardFromContact(contact));
            }
        }
        const QJsonArray cards = readCardsWithEvolution(path);
        // The reader returns one card per case, in writing order, which lets cases[n] be matched
        // to cards[n].
        QCOMPARE(cards.size(), int(std::size(cases)));
        for (int n = 0; n < cards.size(); ++n) {
            const Case &c = cases[n];
            const QString number = QStringLiteral("555010%1").arg(n);
            const QJsonObject card = cards.at(n).toObject();
            QVERIFY2(card.value("fields").toObject().value(c.field).toString() == number,
                     qPrintable(QStringLiteral("%1: %2").arg(c.label, QJsonDocument(card).toJson())));
            QCOMPARE(groupLabel(card, "TEL", number), QString::fromUtf8(c.shownLabel));
            // The plain Cabin label must end up in the second number's own group, apart from the
            // first number's label.
            QCOMPARE(groupLabel(card, "TEL", "5559999"), QString("Cabin"));
        }
        // The other reader sees the same numbers.
        const QJsonArray again = readCardsWithVobject(path);
        QCOMPARE(again.size(), cards.size());
        for (int n = 0; n < again.size(); ++n)
            QCOMPARE(again.at(n).toObject().value("tel").toArray().size(), 2);
    }

    // E-mail, web and postal addresses as address books file them; the name
    // with its five parts, a title before and after.
    void otherLabelsAndTheNameReadBack()
    {
        ContactInfo c;
        c.firstName = "Ann";
        c.middleName = "B.";
        c.lastName = "Lee";
        c.prefix = "Dr.";
        c.suffix = "Jr.";
        // Home and Work email become TYPE values. The third email label has no standard type, so
        // it keeps only INTERNET and carries its text as an X-ABLabel in its own group.
        c.emails = {{"_$!<Home>!$_", "ann@home.example"},
                    {"_$!<Work>!$_", "ann@work.example"},
                    {"_$!<iCloud>!$_", "ann@icloud.example"}};
        c.urls = {{"_$!<HomePage>!$_", "https://ann.example"}, {"_$!<Work>!$_", "https://work.example"}};
        PostalAddress home;
        home.street = "1 Main St";
        PostalAddress cabin;
        cabin.street = "Lake Rd";
        // The stored address labels give the kind: Home is filed as address-home, and Cabin has no
        // standard type, so it becomes a group label. The street comes from the postal parts.
        c.addresses = {{"_$!<Home>!$_", "1 Main St"}, {"Cabin", "Lake Rd"}};
        c.postalAddresses = {home, cabin};
        c.dates = {{"_$!<Anniversary>!$_", "2001-02-03"}};
        c.instantMessaging = {{"_$!<Skype>!$_", "ann.lee"}};
        QTemporaryDir dir;
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            QVERIFY(vcf.vcardFromContact(c));
        }
        // N lists family name, given name, middle name, prefix and suffix, in that order.
        QVERIFY(readBytes(path).contains("\r\nN:Lee;Ann;B.;Dr.;Jr.\r\n"));

        const QJsonObject card = readCardsWithEvolution(path).first().toObject();
        QCOMPARE(card.value("name").toVariant().toStringList(), (QStringList {"Lee", "Ann", "B.", "Dr.", "Jr."}));
        QCOMPARE(types(card, "EMAIL", "ann@home.example"), (QStringList {"INTERNET", "HOME"}));
        QCOMPARE(types(card, "EMAIL", "ann@work.example"), (QStringList {"INTERNET", "WORK"}));
        QCOMPARE(types(card, "EMAIL", "ann@icloud.example"), QStringList {"INTERNET"});
        QCOMPARE(groupLabel(card, "EMAIL", "ann@icloud.example"), QString("iCloud"));
        QCOMPARE(groupLabel(card, "URL", "https://ann.example"), QString("HomePage"));
        QCOMPARE(types(card, "URL", "https://work.example"), QStringList {"WORK"});
        QCOMPARE(card.value("address-home").toString(), QString("1 Main St"));
        QCOMPARE(groupLabel(card, "ADR", ";;Lake Rd;;;;"), QString("Cabin"));

        // Each group holds one labelled value, the items numbered on.
        const QJsonObject vobject = readCardsWithVobject(path).first().toObject();
        QStringList groups;
        for (const char *key : {"tel", "email", "url", "adr", "x-abdate", "impp"})
            for (const QJsonValue &line : vobject.value(key).toArray())
                if (!line.toObject().value("group").isNull())
                    groups << line.toObject().value("group").toString();
        QCOMPARE(groups, (QStringList {"item1", "item2", "item3", "item4", "item5", "item6"}));
        QStringList labels;
        for (const QJsonValue &line : vobject.value("x-ablabel").toArray())
            labels << line.toObject().value("group").toString() + '=' + line.toObject().value("value").toString();
        // Five of the six groups carry an X-ABLabel. item3 holds a value without one.
        QCOMPARE(labels, (QStringList {"item1=iCloud", "item2=HomePage", "item4=Cabin", "item5=Anniversary",
                                       "item6=Skype"}));
    }

    // What an address book reads from the file is what the record holds:
    // names, numbers, each part of an address in its own component, the
    // photo's bytes and type; no property is left without a value.
    void readsBackFieldForField()
    {
        QTemporaryDir dir;
        QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // 6000 more bytes make the photo's base64 run over many folded lines.
        for (int i = 0; i < 6000; ++i)
            png += char((i * 37 + 11) % 251);
        const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + QByteArray(300, 'j');

        ContactInfo apple;
        apple.sortName = "Apple Inc.";
        apple.organization = "Apple Inc.";
        apple.phones = {{"_$!<Main>!$_", "1-800-MY-APPLE"}};
        apple.urls = {{"_$!<HomePage>!$_", "http://www.apple.com"}};
        PostalAddress park;
        park.street = "One Apple Park Way";
        park.city = "Cupertino";
        park.state = "CA";
        park.zip = "95014";
        park.country = "United States";
        park.countryCode = "us";
        apple.addresses = {{"_$!<Work>!$_", "United States<br>CA<br>Cupertino<br>One Apple Park Way<br>95014"}};
        apple.postalAddresses = {park};
        apple.countryCode = "us";
        apple.photoPath = makeFile(dir.path(), "apple.png", png);

        ContactInfo josh;
        josh.firstName = "Josh";
        josh.lastName = "Hickman";
        josh.sortName = "Josh Hickman";
        josh.phones = {{"_$!<Mobile>!$_", "+15555550100"}, {"", "5550101"}};
        PostalAddress partial;
        partial.street = "Main St 1; Floor 2";
        partial.subLocality = "Old Town";
        partial.city = "Bern";
        partial.countryCode = "ch";
        josh.addresses = {{"_$!<Home>!$_", "Bern<br>Old Town<br>Main St 1; Floor 2"}};
        josh.postalAddresses = {partial};
        // Forty three-octet characters make 120 octets, so the note must fold between multi-octet
        // characters. The note also holds an LF and a comma that must come back unescaped.
        josh.note = QString(40, QChar(0x738b)) + " line\ntwo, three";
        josh.photoPath = makeFile(dir.path(), "josh.jpg", jpeg);

        // An address whose parts the source did not keep apart.
        ContactInfo cloud;
        cloud.firstName = QString(QChar(0x5c0f)) + QChar(0x660e);
        cloud.lastName = QChar(0x738b);
        cloud.sortName = cloud.lastName + cloud.firstName;
        cloud.addresses = {{"_$!<Home>!$_", "1 Main St<br>Springfield"}};

        const QList<ContactInfo> contacts = {apple, josh, cloud};
        const QString path = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(path));
            for (const ContactInfo &c : contacts)
                QVERIFY(vcf.vcardFromContact(c));
        }

        const QByteArray bytes = readBytes(path);
        // Asserts that at least one line was folded.
        QVERIFY(bytes.contains("\r\n "));
        for (const QByteArray &line : bytes.split('\n')) {
            // Splitting on LF keeps each line's CR, so a full 75-octet line measures 76.
            QVERIFY2(line.size() <= 76, line.left(80).constData()); // with its CR
            // No property may be written with an empty value, which is why no line may end at its
            // colon.
            QVERIFY2(!line.endsWith(":\r") && !line.endsWith(':'), line.constData());
        }

        const QJsonArray cards = readCardsWithVobject(path);
        QCOMPARE(cards.size(), contacts.size());
        // Collects one string per property line; a structured value has its components joined with
        // '|'.
        const auto values = [](const QJsonObject &card, const char *key) {
            QStringList out;
            for (const QJsonValue &v : card.value(key).toArray())
                out << v.toObject().value("value").toVariant().toStringList().join('|');
            return out;
        };
        // The first value of one parameter on the first line of the given property.
        const auto param = [](const QJsonObject &card, const char *key, const char *name) {
            return card.value(key).toArray().first().toObject().value("params").toObject().value(name).toArray()
                .first().toString();
        };
        for (int i = 0; i < contacts.size(); ++i) {
            const ContactInfo &c = contacts.at(i);
            const QJsonObject card = cards.at(i).toObject();
            QCOMPARE(values(card, "fn"), QStringList {c.sortName});
            // N must be family, given and middle name followed by an empty prefix and suffix,
            // since these contacts set none.
            const QString name = QStringList({c.lastName, c.firstName, c.middleName, "", ""}).join('|');
            QCOMPARE(values(card, "n"), QStringList(name));
            QStringList numbers;
            for (const auto &phone : c.phones)
                numbers << phone.second;
            QCOMPARE(values(card, "tel"), numbers);
            QCOMPARE(values(card, "note"), c.note.isEmpty() ? QStringList() : QStringList {c.note});
            // None of these contacts has a birthday or a nickname, so those properties must be
            // absent.
            QVERIFY(!card.contains("bday") && !card.contains("nickname"));
        }
        const QJsonObject first = cards.at(0).toObject();
        // ADR has seven components, and the street, city, state, ZIP and country fill the last
        // five. The stored lines, written in another order, are ignored once postal parts exist.
        QCOMPARE(values(first, "adr"),
                 QStringList {"||One Apple Park Way|Cupertino|CA|95014|United States"});
        QCOMPARE(param(first, "adr", "TYPE"), QString("WORK"));
        QCOMPARE(values(first, "x-ablabel"), (QStringList {"Main", "HomePage"}));
        // The country code is written as X-ABADR rather than inside ADR.
        QCOMPARE(values(first, "x-abadr"), QStringList {"us"});
        QCOMPARE(values(first, "photo"), QStringList {QString::fromLatin1(png.toBase64())});
        QCOMPARE(param(first, "photo", "TYPE"), QString("PNG"));
        QCOMPARE(values(first, "org"), QStringList {"Apple Inc."});

        const QJsonObject second = cards.at(1).toObject();
        // The sub-locality goes into the second component. The street's semicolon survives
        // escaping, so it stays one component.
        QCOMPARE(values(second, "adr"), QStringList {"|Old Town|Main St 1; Floor 2|Bern|||"});
        QCOMPARE(values(second, "x-abadr"), QStringList {"ch"});
        QCOMPARE(values(second, "photo"), QStringList {QString::fromLatin1(jpeg.toBase64())});
        QCOMPARE(param(second, "photo", "TYPE"), QString("JPEG"));
        // A number without a label has no TYPE.
        QCOMPARE(second.value("tel").toArray().at(1).toObject().value("params").toObject().size(), 0);

        const QJsonObject third = cards.at(2).toObject();
        // Without parts, the stored lines fill only the street component, with <br> turned into a
        // line break. No country code is set, so no X-ABADR appears.
        QCOMPARE(values(third, "adr"), QStringList {"||1 Main St\nSpringfield||||"});
        QVERIFY(!third.contains("photo") && !third.contains("x-abadr"));
    }
};

QTEST_GUILESS_MAIN(RecoverAsVcfTest)
#include "recoverasvcf_test.moc"
