/*
 * Runs Qt Test cases over the text and number helpers declared in formatutils.h: file sizes,
 * timestamps in several units and epochs, durations, version order, keyword highlighting,
 * wrapping, URL extraction, masking, UTF-8 checks and decimal writing. Most cases are data-driven:
 * each *_data slot adds named rows of inputs and expected results, and the slot of the same name
 * fetches one row at a time and compares the helper's output. The date rows hold only while TZ is
 * UTC, which initTestCase checks before any case runs.
 */
#include "formatutils.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

#include <limits>

class FormatUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases. The expected dates below are UTC wall times, so a run under
    // another TZ stops here instead of failing in every date row.
    void initTestCase()
    {
        QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
    }

    void formatFileSize_data()
    {
        // Below 1024 a size prints in bytes, except zero, which prints as 0KB. From 1024 up it is
        // divided by 1024 per unit, up to TB, and keeps at most one decimal.
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0KB";
        QTest::newRow("one byte") << quint64(1) << "1B";
        QTest::newRow("below a kilobyte") << quint64(1023) << "1023B";
        QTest::newRow("one kilobyte") << quint64(1024) << "1KB";
        // 1025 / 1024 = 1.00098, which rounds to 1.0 and loses its ".0".
        QTest::newRow("rounds to a whole") << quint64(1025) << "1KB";
        QTest::newRow("half") << quint64(1536) << "1.5KB";
        QTest::newRow("ten keeps its zero") << quint64(10 * 1024) << "10KB";
        QTest::newRow("one megabyte") << quint64(1048576) << "1MB";
        QTest::newRow("megabyte and a half") << quint64(1572864) << "1.5MB";
        QTest::newRow("terabyte") << (quint64(1) << 40) << "1TB";
        // 2^50 / 2^40 = 1024: there is no unit past TB, so the count just grows.
        QTest::newRow("past the last unit") << (quint64(1) << 50) << "1024TB";
        // (2^64 − 1) / 2^40 is a hair under 2^24 = 16777216, and one decimal rounds it up to that.
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "16777216TB";
    }

    void formatFileSize()
    {
        QFETCH(quint64, size);
        QFETCH(QString, text);
        QCOMPARE(::formatFileSize(size, 1), text);
    }

    // One decimal is worked out in integers: it reads as the nearest tenth
    // that QString::number gives, ties and carries to the next whole too.
    void formatFileSizeAsNumberGivesIt()
    {
        // A reference model in doubles. 0.0009765625 is exactly 2^-10, so each step divides by
        // 1024 without binary rounding. index starts at -1 so that the first division lands on KB,
        // and it stops at 3 (TB).
        const auto expected = [](quint64 size) {
            double d = double(size);
            int index = -1;
            while (d >= 1024.0 && index < 3) {
                d *= 0.0009765625;
                ++index;
            }
            // For example, 1025 gives 1.0009765625, then "1.0", then "1KB".
            QString number = QString::number(d, 'f', 1);
            if (number.endsWith(QLatin1String(".0")))
                number.chop(2);
            return number + QStringList {"KB", "MB", "GB", "TB"}.at(index);
        };
        QVector<quint64> sizes;
        // Every byte count from 1024 to 69999, where small KB values and their tenths are densest.
        for (quint64 size = 1024; size < 70000; ++size)
            sizes << size;
        // Shifts 10, 20, 30 and 40 stand for one KB, MB, GB and TB.
        for (int shift = 10; shift <= 40; shift += 10) {
            const quint64 unit = quint64(1) << shift;
            // A tenth's tie lies where ten times the size leaves half a unit.
            for (quint64 k = 1; k < 3000; ++k) {
                // For example, with shift 20 and k = 3: (3145728 − 524288) / 10 = 262144. Ten
                // times that is 2621440, which is 2.5 × 1048576. Integer division can land just
                // beside the tie, so the neighbours on each side are added as well.
                const quint64 tie = (k * unit - unit / 2) / 10;
                sizes << tie - 1 << tie << tie + 1 << k * unit - 1 << k * unit << k * unit + 1;
            }
            // With unit 1024: 1048576 − 51 = 1048525 bytes, which is about 1023.95 KB, the point
            // where one decimal carries up to 1024.
            sizes << 1024 * unit - 1 << 1024 * unit - unit / 20 - 1 << 1024 * unit - unit / 20;
        }
        // A fixed seed with shift-and-xor steps gives the same pseudo-random sizes on every run,
        // so a failure can be reproduced.
        quint64 seed = 88172645463325252ull;
        for (int i = 0; i < 100000; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            // i % 40 makes the shift range from 14 to 53, spreading values from just under 2^50
            // down to a few thousand. Adding 1024 keeps each value at or above a kilobyte.
            sizes << (seed >> (14 + i % 40)) + 1024;
        }
        // The last byte below 2^50 and 2^50 itself, where the TB reading reaches 1024.
        sizes << (quint64(1) << 50) - 1 << (quint64(1) << 50);
        for (quint64 size : sizes) {
            // Some tie sizes fall below 1024. The model has no byte unit for them, and its index
            // would stay at -1.
            if (size < 1024)
                continue;
            const QString text = ::formatFileSize(size, 1);
            if (text != expected(size))
                QFAIL(qPrintable(QStringLiteral("%1: %2, not %3").arg(size).arg(text, expected(size))));
        }
    }

    void formatTimestamp_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("keepFormat");
        QTest::addColumn<QString>("text");
        const qint64 min = std::numeric_limits<qint64>::min();
        const qint64 max = std::numeric_limits<qint64>::max();
        // The unit is picked by the count of digits. 599529600 + 978307200 = 1577836800, so the
        // 9-digit row shows the same moment as the 10-digit row.
        QTest::newRow("9 digits, seconds since 2001") << qint64(599529600) << false << "2020-01-01 00:00:00";
        QTest::newRow("10 digits, Unix seconds") << qint64(1577836800) << false << "2020-01-01 00:00:00";
        QTest::newRow("13 digits, milliseconds") << qint64(1577836800000) << false << "2020-01-01 00:00:00";
        // 1577836801999999 µs truncates to second 1577836801. It is not rounded up to :02.
        QTest::newRow("16 digits, microseconds") << qint64(1577836801999999) << false << "2020-01-01 00:00:01";
        QTest::newRow("18 digits, nanoseconds since 2001") << qint64(599529600123456789) << false << "2020-01-01 00:00:00";
        // 12 and 15 digits match no unit, so the plain number is printed, as it is for zero.
        QTest::newRow("12 digits are not a unit") << qint64(123456789012) << false << "123456789012";
        QTest::newRow("15 digits are not a unit") << qint64(999999999999999) << false << "999999999999999";
        QTest::newRow("zero") << qint64(0) << false << "0";
        // Negative values count seconds back from 2001. Without keepFormat, only the date is
        // shown.
        QTest::newRow("just before 2001") << qint64(-1) << false << "2000-12-31";
        QTest::newRow("before 2001, kept format") << qint64(-1) << true << "2000-12-31 23:59:59";
        // Some dates in 1604 print month and day only unless keepFormat is set. The 1367 row below
        // keeps its year.
        QTest::newRow("yearless birthday") << qint64(-12517000000) << false << "05-09";
        QTest::newRow("yearless birthday, kept format") << qint64(-12517000000) << true << "1604-05-09 07:33:20";
        QTest::newRow("before 1604") << qint64(-20000000000) << false << "1367-03-17";
        // Values beyond what a date can hold, including both qint64 limits, fall back to the
        // decimal number.
        QTest::newRow("far negative beyond dates") << qint64(-8446744073709551616) << false << "-8446744073709551616";
        QTest::newRow("smallest") << min << false << QString::number(min);
        QTest::newRow("largest") << max << false << QString::number(max);
    }

    void formatTimestamp()
    {
        QFETCH(qint64, value);
        QFETCH(bool, keepFormat);
        QFETCH(QString, text);
        QCOMPARE(::formatTimestamp(value, keepFormat, "yyyy-MM-dd hh:mm:ss"), text);
    }

    void toUnixSeconds_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("seconds since 2001") << qint64(599529600) << qint64(1577836800);
        QTest::newRow("Unix seconds") << qint64(1577836800) << qint64(1577836800);
        QTest::newRow("milliseconds") << qint64(1577836800999) << qint64(1577836800);
        QTest::newRow("microseconds") << qint64(1577836800999999) << qint64(1577836800);
        QTest::newRow("nanoseconds since 2001") << qint64(599529600999999999) << qint64(1577836800);
        // −1 + 978307200 = 978307199, one second before 2001 in Unix time.
        QTest::newRow("before 2001") << qint64(-1) << qint64(978307199);
        QTest::newRow("before 1604") << qint64(-20000000000) << qint64(-20000000000 + 977659200);
        QTest::newRow("zero is no date") << qint64(0) << qint64(0);
        // Values that fit no unit are expected to come out as the value divided by 10^9, minus
        // 978307200. So 12345 gives 0 − 978307200, 999999999999999 gives 999999 − 978307200, and
        // the smallest row follows the same formula.
        QTest::newRow("short value") << qint64(12345) << qint64(-978307200);
        QTest::newRow("15 digits") << qint64(999999999999999) << qint64(999999 - 978307200);
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << qint64(std::numeric_limits<qint64>::min() / 1000000000 - 978307200);
    }

    void toUnixSeconds()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, seconds);
        QCOMPARE(::toUnixSeconds(value), seconds);
    }

    // A field known to hold seconds since 2001, whatever their count of digits.
    void appleTimestamp_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("keepFormat");
        QTest::addColumn<QString>("text");
        // Unlike formatTimestamp, zero here is a real date, and 8- and 9-digit values are also
        // read as seconds since 2001.
        QTest::newRow("zero") << qint64(0) << false << "2001-01-01 00:00:00";
        QTest::newRow("one") << qint64(1) << false << "2001-01-01 00:00:01";
        QTest::newRow("eight digits") << qint64(43329600) << false << "2002-05-17 12:00:00";
        QTest::newRow("largest eight digits") << qint64(99999999) << false << "2004-03-03 09:46:39";
        QTest::newRow("nine digits") << qint64(100000000) << false << "2004-03-03 09:46:40";
        QTest::newRow("ten digits") << qint64(1000000000) << false << "2032-09-09 01:46:40";
        QTest::newRow("before 2001") << qint64(-493171200) << false << "1985-05-17";
        QTest::newRow("before 2001, kept format") << qint64(-493171200) << true << "1985-05-17 00:00:00";
        QTest::newRow("without a year") << qint64(-12517000000) << false << "05-09";
        // A 13-digit value is still read as milliseconds since 1970.
        QTest::newRow("milliseconds since 1970") << qint64(1021593600000) << false << "2002-05-17 00:00:00";
        // 43329600000000000 ns / 10^9 = 43329600 s, the same moment as the eight-digit row.
        QTest::newRow("nanoseconds since 2001, 17 digits") << qint64(43329600000000000) << false
                                                           << "2002-05-17 12:00:00";
        QTest::newRow("nanoseconds since 2001, 18 digits") << qint64(599529600123456789) << false
                                                           << "2020-01-01 00:00:00";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false
                                 << QString::number(std::numeric_limits<qint64>::max());
    }

    void appleTimestamp()
    {
        QFETCH(qint64, value);
        QFETCH(bool, keepFormat);
        QFETCH(QString, text);
        QCOMPARE(::formatAppleTimestamp(value, keepFormat, "yyyy-MM-dd hh:mm:ss"), text);
    }

    void formatDuration_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Minutes never roll over into hours (3600 s gives 60:00) and are padded to at least two
        // digits.
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("under a minute") << 59 << "00:59";
        QTest::newRow("minutes and seconds") << 125 << "02:05";
        QTest::newRow("an hour") << 3600 << "60:00";
        QTest::newRow("three-digit minutes") << 6000 << "100:00";
    }

    void formatDuration()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(::formatDuration(seconds), text);
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Dot-separated parts are compared as numbers, and a missing, empty or non-numeric part
        // counts as 0. So "1..2" reads as 1.0.2 and beats 1.0.1.
        QTest::newRow("same") << "1253.11.4.1" << "1253.11.4.1" << 0;
        QTest::newRow("longer is newer") << "1253.11.4.1" << "1253.11.4" << 1;
        QTest::newRow("numeric, not text") << "1253.9" << "1253.11" << -1;
        QTest::newRow("empty against zero") << "" << "0" << 0;
        QTest::newRow("trailing zero") << "12.0" << "12" << 0;
        QTest::newRow("letters read as zero") << "1.a" << "1.0" << 0;
        QTest::newRow("empty part kept") << "1..2" << "1.0.1" << 1;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(::compareVersion(a, b), order);
        // Swapping the arguments must negate the result, so equal versions must give exactly 0.
        QCOMPARE(::compareVersion(b, a), -order);
    }

    void highlightKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const QString open = "<font color=\"#558AF8\">";
        // Matching ignores case, but each hit keeps the case it has in the text.
        QTest::newRow("keeps each hit's case") << "ab" << "xABx abx"
                                               << "x" + open + "AB</font>x " + open + "ab</font>x";
        QTest::newRow("empty keyword") << "" << "text" << "text";
        QTest::newRow("empty text") << "ab" << "" << "";
        QTest::newRow("no hit") << "zz" << "text" << "text";
        // The keyword is searched in the original text only, never inside the tags already
        // inserted.
        QTest::newRow("not found in its own tags") << "font" << "font" << open + "font</font>";
        // After a hit, the search resumes past its end, so "aaa" holds only one hit.
        QTest::newRow("hits do not overlap") << "aa" << "aaa" << open + "aa</font>a";
    }

    void highlightKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(::highlightKeyword(keyword, text, "#558AF8"), result);
    }

    void highlightKeywordTakesThePatternLiterally()
    {
        // The pattern's dot is matched literally, so "abc" stays plain.
        QCOMPARE(::highlightKeyword(QRegExp("a.c"), "abc a.c", "red"), QString("abc <font color=\"red\">a.c</font>"));
    }

    void escapeHtmlOnlyAngles()
    {
        QString text = "<b>&\"x\"</b>";
        // Only < and > are replaced, and the argument itself is changed too, as the next check
        // shows.
        QCOMPARE(escapeHtml(text), QString("&lt;b&gt;&\"x\"&lt;/b&gt;"));
        QCOMPARE(text, QString("&lt;b&gt;&\"x\"&lt;/b&gt;"));
    }

    void wrapTextToWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plainBreaks");
        QTest::newRow("latin, newlines") << QString("the quick brown fox jumps over the lazy dog") << true;
        QTest::newRow("latin, html breaks") << QString("the quick brown fox jumps over the lazy dog") << false;
        QTest::newRow("surrogate pairs") << QStringLiteral("a😀b😀c😀d😀e😀f😀g😀h😀") << true;
    }

    void wrapTextToWidth()
    {
        QFETCH(QString, text);
        QFETCH(bool, plainBreaks);
        const QFont font;
        const QString separator = plainBreaks ? "\n" : "<br/>";
        // A width of three Latin letters forces several breaks.
        const QString wrapped = ::wrapTextToWidth(text, font, QFontMetrics(font).horizontalAdvance("abc"), plainBreaks);
        QVERIFY(wrapped.contains(separator));
        // Removing the separators restores the text exactly, so wrapping only inserts them and
        // never drops characters.
        QCOMPARE(QString(wrapped).remove(separator), text);
        const QStringList lines = wrapped.split(separator);
        for (const QString &line : lines.mid(0, lines.size() - 1)) {
            QVERIFY(!line.isEmpty());
            // No line starts with a low surrogate or ends with a high one, so a surrogate pair is
            // never split across lines.
            QVERIFY2(!line.front().isLowSurrogate() && !line.back().isHighSurrogate(), qPrintable(line));
        }
        // Text that fits the width gets no separator.
        QCOMPARE(::wrapTextToWidth("ab", font, 10000, plainBreaks), QString("ab"));
    }

    void randomNumberStaysInRange()
    {
        // Zero, negative and 1 all give 0. Any larger n gives a value from 0 up to n − 1.
        QCOMPARE(randomNumber(0), 0);
        QCOMPARE(randomNumber(-5), 0);
        QCOMPARE(randomNumber(1), 0);
        const int value = randomNumber(10);
        QVERIFY(value >= 0 && value < 10);
    }

    void textPredicates()
    {
        QVERIFY(endsWithAny("photo.JPG", {".png", ".jpg"}, Qt::CaseInsensitive));
        // The case argument decides whether ".jpg" matches "JPG". An empty list matches nothing.
        QVERIFY(!endsWithAny("photo.JPG", {".png", ".jpg"}, Qt::CaseSensitive));
        QVERIFY(!endsWithAny("photo.jpg", {}, Qt::CaseInsensitive));
        QVERIFY(isHttpUrl("HTTPS://x"));
        QVERIFY(!isHttpUrl("ftp://x"));
        // A drive letter needs a slash or backslash after its colon to count as absolute.
        QVERIFY(isDriveAbsolutePath("D:/x"));
        QVERIFY(isDriveAbsolutePath("D:\\"));
        QVERIFY(!isDriveAbsolutePath("D:"));
        QVERIFY(!isDriveAbsolutePath("/home/x"));
        // %C3%A9 is decoded as UTF-8, and a trailing lone % is kept as it is.
        QCOMPARE(percentDecode("a%20b%C3%A9%"), QStringLiteral("a bé%"));
        QCOMPARE(translateText("NoContext", "Recover"), QString("Recover"));
        // Under UTC the local time equals the input, reformatted with slashes. Text that cannot be
        // parsed gives an empty string.
        QCOMPARE(utcTextToLocalText("2020-01-01T10:20:30.000Z"), QString("2020/01/01 10:20:30"));
        QCOMPARE(utcTextToLocalText("not a time"), QString());
    }

    void numberTexts()
    {
        // Padding reaches eight digits but never truncates, so 511 gives nine.
        QCOMPARE(toBinaryText8(5), QString("00000101"));
        QCOMPARE(toBinaryText8(511), QString("111111111"));
        QCOMPARE(toBinaryText16(5), QString("0000000000000101"));
        // Single bytes print as two lowercase digits, while hexDumpText and hexDigitChar use
        // uppercase.
        QCOMPARE(toHexByteText(10), QString("0a"));
        QCOMPARE(toHexByteText(255), QString("ff"));
        QCOMPARE(hexToBinaryText("1FF"), QString("11111111"));
        QCOMPARE(parseIntBase2("101"), 5);
        QCOMPARE(parseIntBase10("x"), 0);
        QCOMPARE(parseIntBase16("ff"), 255);
        QCOMPARE(hexDumpText(QByteArray("\x0a\x1b\xff", 3)), QString("0A 1B FF"));
        // Pairs are separated by spaces, and an odd last digit stands alone.
        QCOMPARE(spacedHexText("0a1bf"), QString("0a 1b f"));
        QCOMPARE(hexDigitChar(9), '9');
        QCOMPARE(hexDigitChar(15), 'F');
        QCOMPARE(prependChar("bc", 'a'), QString("abc"));
        QString sql = "it's";
        QCOMPARE(escapeSqlQuotes(sql), QString("it''s"));
    }

    void extractUrls()
    {
        const QString text = "see http://a.com/x and https://b.org, then http://a.com/x";
        // With true, every hit is kept in order of appearance. With false, duplicates are removed
        // and the order is not fixed, which is why the list is sorted before comparing. The comma
        // after b.org is not part of the URL.
        QCOMPARE(::extractUrls(text, true), QStringList({"http://a.com/x", "https://b.org", "http://a.com/x"}));
        QStringList distinct = ::extractUrls(text, false);
        distinct.sort();
        QCOMPARE(distinct, QStringList({"http://a.com/x", "https://b.org"}));
        QVERIFY(::extractUrls("no address here", true).isEmpty());
    }

    void maskedTailText()
    {
        const QString bullets(3, QChar(0x2022));
        // After three bullets, "abc12" gives two stars and its last two characters. Without the
        // closing quote and bracket, and without any bullets, the result is four stars.
        QCOMPARE(::maskedTailText("[\"" + bullets + "abc12\"]"), QString("**12"));
        QCOMPARE(::maskedTailText("[\"" + bullets + "ab"), QString("****"));
        QCOMPARE(::maskedTailText("nothing"), QString("****"));
    }

    void isCjkUtf8Char_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("cjk");
        QTest::newRow("ideograph") << QByteArray("中") << 3 << true;
        QTest::newRow("first of the range") << QByteArray("\xe4\xb8\x80") << 3 << true;
        QTest::newRow("past the range") << QByteArray("\xe9\xbe\xb6") << 3 << false;
        QTest::newRow("cut short") << QByteArray("中") << 2 << false;
        // 0x41 lacks the 10xxxxxx form of a continuation byte, so the sequence is rejected.
        QTest::newRow("bad continuation") << QByteArray("\xe4\x41\x80") << 3 << false;
        QTest::newRow("latin") << QByteArray("abc") << 3 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
    }

    void isCjkUtf8Char()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, size);
        QFETCH(bool, cjk);
        // An exact-size copy lets the sanitizers see a read past the end.
        QByteArray exact = bytes.left(size);
        // Size zero passes a null pointer, so the function must not read anything when given zero.
        QCOMPARE(::isCjkUtf8Char(size ? exact.data() : nullptr, size), cjk);
    }

    void decimalDigits_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<QString>("digits");
        // The rows sit on the boundaries between 1 and 2, 15 and 16, and 19 and 20 digits, up to
        // the largest quint64.
        QTest::newRow("zero") << quint64(0) << "0";
        QTest::newRow("nine") << quint64(9) << "9";
        QTest::newRow("ten") << quint64(10) << "10";
        QTest::newRow("odd count") << quint64(12345) << "12345";
        QTest::newRow("fifteen nines") << quint64(999999999999999) << "999999999999999";
        QTest::newRow("sixteen digits") << quint64(1000000000000000) << "1000000000000000";
        QTest::newRow("nineteen nines") << quint64(9999999999999999999ULL) << "9999999999999999999";
        QTest::newRow("twenty digits") << quint64(10000000000000000000ULL) << "10000000000000000000";
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "18446744073709551615";
    }

    void decimalDigits()
    {
        QFETCH(quint64, value);
        QFETCH(QString, digits);
        QCOMPARE(decimalDigitCount(value), digits.size());
        // The buffer is zero-filled so that fromLatin1 stops right after the digits.
        char buffer[24] = {};
        QCOMPARE(writeDecimalDigits(value, buffer, sizeof buffer), digits.size());
        QCOMPARE(QString::fromLatin1(buffer), digits);
        char small[2] = {'-', '-'};
        if (digits.size() > 2) {
            // A buffer too small for the digits gives 0 and leaves its first byte untouched. Only
            // values of more than two digits are checked, since two digits might fit the two bytes
            // exactly.
            QCOMPARE(writeDecimalDigits(value, small, 2), 0);
            QCOMPARE(small[0], '-');
        }
    }
};

// QTEST_MAIN builds a GUI application object, which QFont and QFontMetrics in the wrapping case
// need.
QTEST_MAIN(FormatUtilsTest)
#include "formatutils_test.moc"
