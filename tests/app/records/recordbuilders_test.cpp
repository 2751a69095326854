// Media kinds, thumbnails, engine text and the display orders the end of a
// category sorts with.

#include "recordbuilders.h"
#include "recordorder.h"
#include "smsmessagelist.h"

#include <dbrecords.h>
#include <formatutils.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>

using namespace DeviceData;

namespace {

// Builds a MediaInfo wrapped in a QVariant, the form the order functions compare.
QVariant media(const QString &name, const QString &suffix, qint64 time, bool deleted = false)
{
    MediaInfo m;
    m.name = name;
    m.suffix = suffix;
    m.time = time;
    m.deleted = deleted;
    return QVariant::fromValue(m);
}

QVariant contact(const QString &sortName, qint64 time, bool deleted = false)
{
    ContactInfo c;
    c.sortName = sortName;
    c.time = time;
    c.deleted = deleted;
    return QVariant::fromValue(c);
}

// Reads one string member out of each QVariant record, so an order can be checked against a plain
// list of names.
template <typename T>
QStringList namesOf(const QList<QVariant> &list, QString T::*field)
{
    QStringList out;
    for (const QVariant &v : list)
        out << v.value<T>().*field;
    return out;
}

} // namespace

class RecordBuildersTest : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data supplies rows for the slot of the same name, which Qt Test then
    // runs once per row.
    void mediaKinds_data();
    void mediaKinds();
    void copyThumbnail();
    void wideText();
    void escapedUtf8_data();
    void escapedUtf8();
    void escapedMessageText_data();
    void escapedMessageText();
    void plainMessageTextIsWhatWasTyped_data();
    void plainMessageTextIsWhatWasTyped();
    void dayTextsAcrossOffsetChanges();
    void durations();
    void mediaOrder();
    void contactOrder();
    void contactNames_data();
    void contactNames();
    void contactReadings();
    void flaggedThenLargerKey();
    void eventsByStartRemindersByDue();
};

void RecordBuildersTest::mediaKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Suffixes match whatever their case.
    QTest::newRow("upper-case jpg") << "Photo.JPG" << int(ImageKind);
    QTest::newRow("m4a") << "Song.M4A" << int(AudioKind);
    // Only the text after the last dot decides the kind, as this row and the pptx row below show.
    QTest::newRow("tar.gz") << "report.tar.gz" << int(ArchiveKind);
    QTest::newRow("no extension") << "README" << int(OtherKind);
    QTest::newRow("xlsm") << "sheet.xlsm" << int(SpreadsheetKind);
    // A name with no dot is still looked up as a whole: this name matches a spreadsheet kind,
    // while README matches none.
    QTest::newRow("letters without a dot") << "axlt" << int(SpreadsheetKind);
    QTest::newRow("heic") << "IMG_1.HEIC" << int(ImageKind);
    QTest::newRow("mov") << "clip.MOV" << int(VideoKind);
    QTest::newRow("pdf") << "menu.pdf" << int(PdfKind);
    QTest::newRow("text") << "notes.txt" << int(TextKind);
    QTest::newRow("word") << "letter.docx" << int(WordKind);
    QTest::newRow("slides") << "deck.key.pptx" << int(PresentationKind);
}

void RecordBuildersTest::mediaKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(RecordBuilders::mediaKindOf(name), kind);
}

void RecordBuildersTest::copyThumbnail()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("a/b");
    // With no source file the target path is still returned and the folder created, but nothing is
    // written. The path takes the media name up to its first dot plus .jpg, so /x/IMG_7.tar.mov
    // gives IMG_7.jpg.
    QCOMPARE(RecordBuilders::copyThumbnail(QString(), folder, "/x/IMG_7.tar.mov"), folder + "/IMG_7.jpg");
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QFile::exists(folder + "/IMG_7.jpg"));

    QFile source(dir.filePath("still.jpg"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("still");
    source.close();
    // With a real source, the file at the returned path holds the source's bytes.
    const QString target = RecordBuilders::copyThumbnail(source.fileName(), folder, "clip.mp4");
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("still"));
}

void RecordBuildersTest::wideText()
{
    QCOMPARE(RecordBuilders::fromWide(L"Zoë 😀 中"), QStringLiteral("Zoë 😀 中"));
    // A code above U+10FFFF becomes U+FFFD rather than being dropped.
    QCOMPARE(RecordBuilders::fromWide(std::wstring(1, wchar_t(0x110000))), QString(QChar(QChar::ReplacementCharacter)));
    // An empty wide string gives a null QString, not only an empty one.
    QVERIFY(RecordBuilders::fromWide(L"").isNull());
    QCOMPARE(RecordBuilders::withoutWhitespace(" +1 555\t0100\n"), QStringLiteral("+15550100"));
    // The SMS service name is matched case-sensitively.
    QVERIFY(RecordBuilders::isSmsService(L"SMS") && !RecordBuilders::isSmsService(L"sms"));
    QCOMPARE(RecordBuilders::dayTextOf(1700000000), QStringLiteral("2023-11-14"));
}

// The message list takes texts as UTF-8 made straight from the engine's
// text: they must read back as the UTF-16 way gives them, or be refused.
void RecordBuildersTest::escapedUtf8_data()
{
    QTest::addColumn<QVector<uint>>("codes");
    QTest::addColumn<bool>("written");
    // Turns a QString into its code points, so a row can be written as text and still reach the
    // test as 32-bit units.
    const auto codes = [](const QString &text) {
        QVector<uint> all;
        for (uint code : text.toUcs4())
            all << code;
        return all;
    };
    QTest::newRow("empty") << QVector<uint>() << true;
    // Lengths of seven, eight and nine sit on either side of an eight-character block.
    QTest::newRow("seven") << codes("abcdefg") << true;
    QTest::newRow("eight") << codes("abcdefgh") << true;
    QTest::newRow("nine") << codes("abcdefghi") << true;
    QTest::newRow("angles in a block") << codes("ab<cdefg>hijklmn<") << true;
    QTest::newRow("angle first and eighth") << codes("<bcdefg>ijklmnop") << true;
    QTest::newRow("other punctuation") << codes("=?:;&\"'&lt;") << true;
    QTest::newRow("ampersand eighth") << codes("abcdefg&ijklmnop") << true;
    QTest::newRow("only ampersands") << codes("&&&&&&&&&&") << true;
    QTest::newRow("typed entities") << codes("&lt;b&gt; &amp; a & b <b>") << true;
    QTest::newRow("edges of ASCII") << QVector<uint>({'a', 0x7f, 0x80, 'b', 'c', 'd', 'e', 'f', 'g', 'h'}) << true;
    QTest::newRow("two and three bytes after a block") << codes("abcdefghé中xyz") << true;
    QTest::newRow("four bytes") << codes("message 😀 and 👍🏽 end") << true;
    QTest::newRow("beyond Unicode") << QVector<uint>({'a', 'b', 'c', 'd', 0x110000, 'e', 'f', 'g', 'h'}) << true;
    // 0xffffffff becomes -1 where wchar_t is a signed 32-bit type, and is expected to read back as
    // U+FFFD.
    QTest::newRow("negative wchar_t") << QVector<uint>({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xffffffff, 'i'}) << true;
    QTest::newRow("noncharacters") << QVector<uint>({0xfffe, 0xffff, 0x10ffff}) << true;
    QTest::newRow("nul inside") << QVector<uint>({'a', 0, 'b'}) << true;
    QTest::newRow("byte order mark later") << QVector<uint>({'a', 0xfeff}) << true;
    // A byte order mark at the start is refused, while the same mark later on is kept.
    QTest::newRow("byte order mark first") << QVector<uint>({0xfeff, 'a'}) << false;
    // A lone surrogate unit is refused here.
    QTest::newRow("surrogate code") << QVector<uint>({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xd800}) << false;
    QTest::newRow("units either side of 0x8000")
        << QVector<uint>({0x7fff, 0x8000, 0x8001, 0xffff, 0xd7ff, 0xe000, 0x3e, 0x3c, 0x803e, 0x8026, 0xfffe}) << true;
    QTest::newRow("beyond the plane in a block")
        << QVector<uint>({'a', 'b', 'c', 0x1f600, 'e', 'f', 'g', 'h', 'i', '&'}) << true;
}

// The buffer starts non-empty, so a result appended to old contents rather than replacing them
// would fail the comparison.
void RecordBuildersTest::escapedUtf8()
{
    QFETCH(QVector<uint>, codes);
    QFETCH(bool, written);
    std::wstring text;
    for (uint code : codes)
        text.push_back(wchar_t(code));
    QByteArray utf8 = "left over";
    QCOMPARE(RecordBuilders::escapedUtf8(text, utf8), written);
    // On refusal only the return value is checked; the buffer's contents are left unchecked.
    if (!written)
        return;
    QString expected = RecordBuilders::fromWide(text);
    RecordBuilders::escapeMessageText(expected);
    QCOMPARE(QString::fromUtf8(utf8.constData(), utf8.size()), expected);
    SmsMessageList list;
    // The same bytes must also survive the message list's own UTF-8 reading, not only QString's.
    list.appendUtf8(SMSInfo(), utf8.constData(), utf8.size());
    QCOMPARE(list.at(0).text, expected);
}

void RecordBuildersTest::escapedMessageText_data()
{
    // Reuses the rows above; the written column is simply not fetched here.
    escapedUtf8_data();
}

// Eight characters at a time or one by one, the text reads as it was given:
// one unit a character of the first plane, a pair beyond it, U+FFFD beyond
// Unicode; "&", "<" and ">" written as entities.
void RecordBuildersTest::escapedMessageText()
{
    QFETCH(QVector<uint>, codes);
    std::wstring text;
    QString expected;
    for (uint code : codes) {
        text.push_back(wchar_t(code));
        // Codes below 0x10000 stay one unit, a lone 0xd800 included, and codes up to 0x10FFFF
        // become a surrogate pair. Anything larger, the uint 0xffffffff included, becomes U+FFFD.
        if (code < 0x10000) {
            expected.append(QChar(ushort(code)));
        } else if (code <= 0x10ffff) {
            expected.append(QChar(QChar::highSurrogate(code)));
            expected.append(QChar(QChar::lowSurrogate(code)));
        } else {
            expected.append(QChar(QChar::ReplacementCharacter));
        }
    }
    QCOMPARE(RecordBuilders::fromWide(text), expected);
    // '&' is replaced first. Otherwise the '&' of an inserted "&lt;" would be escaped again,
    // giving "&amp;lt;".
    expected.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    QCOMPARE(RecordBuilders::escapedMessageText(text), expected);
    // The result is null exactly when no codes were given.
    QCOMPARE(RecordBuilders::escapedMessageText(text).isNull(), codes.isEmpty());
}

void RecordBuildersTest::plainMessageTextIsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing to escape") << "fish and chips";
    QTest::newRow("markup") << "<b>x</b> & co";
    // Typed "&lt;b&gt;" is stored as "&amp;lt;b&amp;gt;", and reading it back must undo only that
    // one layer.
    QTest::newRow("a typed entity") << "&lt;b&gt; &amp;amp;";
    QTest::newRow("other entities") << "&quot; &#60;";
    QTest::newRow("empty") << "";
}

// What the store keeps of a message text reads back as it was typed, the
// entities someone typed too.
void RecordBuildersTest::plainMessageTextIsWhatWasTyped()
{
    QFETCH(QString, typed);
    QString stored = typed;
    RecordBuilders::escapeMessageText(stored);
    QCOMPARE(DeviceData::plainMessageText(stored), typed);
}

// Days are answered from the last one asked: around every change of a zone's
// offset, at midnight too, each time still reads as the C library's local
// time.
void RecordBuildersTest::dayTextsAcrossOffsetChanges()
{
    // The zone in force before the test is kept so that it can be put back at the end.
    const QByteArray zoneBefore = qgetenv("TZ");
    const QList<QPair<QByteArray, QList<qint64>>> zones = {
        {"America/Sao_Paulo", {1541300400, 1550368800}}, // into and out of summer time at midnight
        {"Europe/Berlin", {1679792400, 1698541200}},
        {"Australia/Lord_Howe", {1680361200, 1696087800}}, // half an hour
    };
    QStringList wrong;
    for (const auto &zone : zones) {
        qputenv("TZ", zone.first);
        // tzset() makes the C library read the TZ just set; without it, localtime_r could keep
        // using the old zone.
        tzset();
        // A thread of its own: none of the days it keeps is from another zone.
        QThread *worker = QThread::create([&] {
            for (qint64 change : zone.second) {
                QList<qint64> times;
                // The step of 433 seconds does not divide an hour, so the 799 samples over the
                // four days around a change fall at ever-shifting minutes, some near midnight.
                for (qint64 t = change - 2 * 86400; t <= change + 2 * 86400; t += 433)
                    times << t;
                // The second pass runs the same times in reverse. The functions answer from the
                // last day asked, so they must hold up going backwards as well as forwards.
                for (int pass = 0; pass < 2; ++pass) {
                    for (qint64 t : times) {
                        const time_t seconds = time_t(t);
                        struct tm local = {};
                        localtime_r(&seconds, &local);
                        char day[16];
                        char time[32];
                        strftime(day, sizeof day, "%Y-%m-%d", &local);
                        strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
                        if (RecordBuilders::dayTextOf(t) != QLatin1String(day)
                            || RecordBuilders::dateTimeTextOf(t) != QLatin1String(time))
                            wrong << QStringLiteral("%1 %2").arg(QString::fromLatin1(zone.first)).arg(t);
                    }
                    std::reverse(times.begin(), times.end());
                }
            }
        });
        worker->start();
        worker->wait();
        delete worker;
    }
    qputenv("TZ", zoneBefore);
    tzset();
    QCOMPARE(wrong, QStringList());
}

void RecordBuildersTest::durations()
{
    QCOMPARE(RecordBuilders::durationTextOf(0), QStringLiteral("00:00:00"));
    // Negative durations come out as zero.
    QCOMPARE(RecordBuilders::durationTextOf(-5), QStringLiteral("00:00:00"));
    QCOMPARE(RecordBuilders::durationTextOf(59), QStringLiteral("00:00:59"));
    // 90061 is 25 × 3600 + 60 + 1, so the hours go past 24 rather than wrapping.
    QCOMPARE(RecordBuilders::durationTextOf(90061), QStringLiteral("25:01:01")); // past a day still counts hours
}

void RecordBuildersTest::mediaOrder()
{
    QList<QVariant> list = {media("heic new", "heic", 300), media("jpg old", "jpg", 100), media("heif old", "HEIF", 50),
                            media("jpg new", "JPG", 200), media("jpg deleted", "jpg", 10, true)};
    std::stable_sort(list.begin(), list.end(), RecordOrder::mediaBefore);
    // The deleted record comes first. After that the suffix decides, whatever its case: jpg, then
    // heif, then heic. Only within a suffix does the newer time come first, so the old heif still
    // comes before the new heic.
    QCOMPARE(namesOf(list, &MediaInfo::name),
             QStringList({"jpg deleted", "jpg new", "jpg old", "heif old", "heic new"}));
}

void RecordBuildersTest::contactOrder()
{
    QList<QVariant> list = {contact("item 10", 1), contact("Item 9", 2), contact("gone old", 5, true),
                            contact("alpha", 3), contact("gone new", 9, true)};
    const QCollator collator = RecordOrder::nameCollator();
    std::stable_sort(list.begin(), list.end(),
                     [&collator](const QVariant &a, const QVariant &b) { return RecordOrder::contactBefore(collator, a, b); });
    // Deleted contacts come first, the newer (time 9) before the older (5). The rest go by the
    // collator, which puts "Item 9" before "item 10", so it compares digits as numbers and case
    // does not decide here.
    QCOMPARE(namesOf(list, &ContactInfo::sortName), QStringList({"gone new", "gone old", "alpha", "Item 9", "item 10"}));
}

void RecordBuildersTest::contactNames_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("key");
    // The key is surname, first name and middle name, joined with tabs.
    QTest::newRow("first and last") << "Josh" << "" << "Hickman" << "" << "Josh Hickman" << "Hickman\tJosh";
    QTest::newRow("all three") << "Thom" << "J." << "De'Fer" << "" << "Thom J. De'Fer" << "De'Fer\tThom\tJ.";
    // With a surname present the company appears in neither the shown name nor the key, and empty
    // trailing key parts are dropped.
    QTest::newRow("last only") << "" << "" << "Lee" << "Acme" << "Lee" << "Lee";
    // An empty first name keeps its slot in the key, so the middle name stays third.
    QTest::newRow("last and middle") << "" << "Q" << "Lee" << "" << "Q Lee" << "Lee\t\tQ";
    // Without a surname the company follows the first name in the key but is not shown.
    QTest::newRow("first and company") << "Amy" << "" << "" << "Acme" << "Amy" << "Amy\tAcme";
    // Runs of spaces collapse to one and the ends are trimmed, in the company as in the names.
    QTest::newRow("company only") << "" << "" << "" << " Acme  Corp " << "Acme Corp" << "Acme Corp";
    QTest::newRow("spaces kept single") << " Mary  Ann " << "" << "Smith" << "" << "Mary Ann Smith"
                                        << "Smith\tMary Ann";
    // Chinese, Japanese and Korean names are shown surname first with no space; Cyrillic and Latin
    // names are shown first name first, with a space.
    QTest::newRow("chinese") << "\u5c0f\u660e" << "" << "\u738b" << "" << "\u738b\u5c0f\u660e" << "\u738b\t\u5c0f\u660e";
    QTest::newRow("japanese kana") << "\u3055\u304f\u3089" << "" << "\u7530\u4e2d" << ""
                                   << "\u7530\u4e2d\u3055\u304f\u3089" << "\u7530\u4e2d\t\u3055\u304f\u3089";
    QTest::newRow("korean") << "\ubbfc\uc900" << "" << "\uae40" << "" << "\uae40\ubbfc\uc900" << "\uae40\t\ubbfc\uc900";
    QTest::newRow("accented latin") << "Ren\u00e9e" << "" << "Fa\u00fcre" << "" << "Ren\u00e9e Fa\u00fcre"
                                    << "Fa\u00fcre\tRen\u00e9e";
    QTest::newRow("cyrillic") << "\u0418\u0432\u0430\u043d" << "" << "\u041f\u0435\u0442\u0440\u043e\u0432" << ""
                              << "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432"
                              << "\u041f\u0435\u0442\u0440\u043e\u0432\t\u0418\u0432\u0430\u043d";
    QTest::newRow("none") << "" << "" << "" << "" << "" << "";
}

// The display name as the phone writes it; the sort key holds the parts the
// list compares, surname first whatever the script.
void RecordBuildersTest::contactNames()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, company);
    QFETCH(QString, shown);
    QFETCH(QString, key);
    ContactInfo c;
    c.firstName = first;
    c.middleName = middle;
    c.lastName = last;
    c.organization = company;
    RecordBuilders::setContactNames(c);
    QCOMPARE(c.sortName, shown);
    QCOMPARE(c.sortKey, key);
}

// Readings stand for their names in the sort key, never in the name shown.
void RecordBuildersTest::contactReadings()
{
    STAddressBook record;
    record.first = L"\u82b1\u5b50";
    record.last = L"\u4f0a\u85e4";
    record.firstPhonetic = L"\u306f\u306a\u3053";
    record.lastPhonetic = L"\u3044\u3068\u3046";
    const ContactInfo c = RecordBuilders::convertDeviceContact(record);
    QCOMPARE(c.sortName, QStringLiteral("\u4f0a\u85e4\u82b1\u5b50"));
    QCOMPARE(c.lastPhonetic, QStringLiteral("\u3044\u3068\u3046"));
    // The readings take the names' places in the key, surname reading first, while the shown name
    // stays in its written script.
    QCOMPARE(c.sortKey, QStringLiteral("\u3044\u3068\u3046\t\u306f\u306a\u3053"));
    // A card with no name at all takes the database's composite name.
    STAddressBook nameless;
    nameless.compositeNameFallback = L"Front Desk";
    QCOMPARE(RecordBuilders::convertDeviceContact(nameless).sortKey, QStringLiteral("Front Desk"));
}

void RecordBuildersTest::flaggedThenLargerKey()
{
    DocumentInfo small, large, gone;
    small.size = 1;
    large.size = 1000;
    gone.deleted = true;
    // A larger size comes first.
    QVERIFY(RecordOrder::documentBefore(QVariant::fromValue(large), QVariant::fromValue(small)));
    // A deleted document comes before any other, whatever its size.
    QVERIFY(RecordOrder::documentBefore(QVariant::fromValue(gone), QVariant::fromValue(large)));
    // A record is never before itself, as a strict ordering for std::sort needs.
    QVERIFY(!RecordOrder::documentBefore(QVariant::fromValue(small), QVariant::fromValue(small)));
    // A value of another type reads as a default record.
    QVERIFY(RecordOrder::documentBefore(QVariant::fromValue(small), QVariant(QStringLiteral("x"))));
}

void RecordBuildersTest::eventsByStartRemindersByDue()
{
    // One item starts first and ends last, the other the other way round:
    // only the key tells which comes first.
    CalenderReminderInfo early, late;
    early.start = 100;
    early.end = 900;
    late.start = 200;
    late.end = 300;
    const QVariant a = QVariant::fromValue(early), b = QVariant::fromValue(late);
    // Events: the later start first.
    QVERIFY(RecordOrder::eventBefore(b, a));
    QVERIFY(!RecordOrder::eventBefore(a, b));
    // Reminders: the later due date (their end) first.
    QVERIFY(RecordOrder::reminderBefore(a, b));
    QVERIFY(!RecordOrder::reminderBefore(b, a));
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(RecordBuildersTest)
#include "recordbuilders_test.moc"
