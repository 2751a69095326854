/*
 * Turns raw values into display text: file sizes, durations, version order, highlighted or wrapped
 * text, number bases and URLs. Timestamps go through a digit-count dispatch: magnitude reads the
 * count of decimal digits, timestampText picks a unit and epoch from it, and appleTimestampText
 * first reads the value as seconds since 2001 and then falls back to that dispatch. Every date
 * ends in secondsText or millisecondsText, which format in the given zone or, without one, in the
 * computer's zone. decimalDigitCount, which every dispatch calls, counts digits from the bit
 * length.
 */
#include "formatutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QSet>
#include <QTime>
#include <QTimeZone>
#include <QtAlgorithms>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
    const qint64 kAppleEpochOffset = 978307200;     // 2001-01-01 in Unix seconds
    const qint64 kYear1604Offset = 977659200;       // the same day, shifted for dates before 1604
    const qint64 kYear1604Start = -12528201943;
    const qint64 kYear1605Start = -12496665942;
    // Beyond this many seconds a date would overflow QDateTime's milliseconds.
    const qint64 kMaxSeconds = std::numeric_limits<qint64>::max() / 1000;
    // Past this a value of a field that holds seconds since 2001 is no date
    // in seconds (the year 5170): it is read by its count of digits.
    const qint64 kAppleSecondsLimit = 100000000000;

    // floor(log10(value)) as the digit count of the value read unsigned, so
    // every negative value counts as 19 (or, far from zero, as 18).
    int magnitude(qint64 value)
    {
        return decimalDigitCount(quint64(value)) - 1;
    }

    // In the zone when one is given, else in the computer's.
    QString secondsText(qint64 seconds, const QString &format, qint64 original, const QTimeZone *zone = nullptr)
    {
        // kMaxSeconds is about 9.2e15, so seconds past it in either direction give the unshifted
        // original number instead of a date.
        if (seconds > kMaxSeconds || seconds < -kMaxSeconds)
            return QString::number(original);
        return (zone ? QDateTime::fromSecsSinceEpoch(seconds, *zone) : QDateTime::fromSecsSinceEpoch(seconds))
            .toString(format);
    }

    QString beforeAppleEpochText(qint64 value, bool keepFormat, const QString &format,
                                 const QTimeZone *zone = nullptr)
    {
        // There are three ranges: below kYear1604Start the other offset is used and a year is
        // shown; from there up to kYear1605Start the date shows no year unless keepFormat; above
        // that the usual 2001 offset is used.
        if (value < kYear1604Start)
            return secondsText(value + kYear1604Offset, keepFormat ? format : "yyyy-MM-dd", value, zone);
        const bool yearless = value < kYear1605Start;
        const QString shown = keepFormat ? format : (yearless ? "MM-dd" : "yyyy-MM-dd");
        return secondsText(value + kAppleEpochOffset, shown, value, zone);
    }

    // Only 13-digit millisecond values, or 16-digit values cut to milliseconds, reach this.
    QString millisecondsText(qint64 milliseconds, const QString &format, const QTimeZone *zone)
    {
        return (zone ? QDateTime::fromMSecsSinceEpoch(milliseconds, *zone)
                     : QDateTime::fromMSecsSinceEpoch(milliseconds))
            .toString(format);
    }

    QString timestampText(qint64 value, bool keepFormat, const QString &format, const QTimeZone *zone)
    {
        // Each case is the digit count minus one, so 1700000000 (ten digits) is case 9 and is read
        // as Unix seconds. Only negative values near zero reach case 19, as magnitude counts them.
        switch (magnitude(value)) {
        case 8: return secondsText(value + kAppleEpochOffset, format, value, zone);
        case 9: return secondsText(value, format, value, zone);
        case 12: return millisecondsText(value, format, zone);
        // Microseconds become milliseconds, truncated toward zero.
        case 15: return millisecondsText(qint64(double(value) / 1000.0), format, zone);
        case 17: return secondsText(value / 1000000000 + kAppleEpochOffset, format, value, zone);
        case 19: return beforeAppleEpochText(value, keepFormat, format, zone);
        default: return QString::number(value, 10);
        }
    }

    QString appleTimestampText(qint64 value, bool keepFormat, const QString &format, const QTimeZone *zone)
    {
        // Every negative value takes the before-2001 path here, including the far negatives that
        // timestampText would leave as a bare number.
        if (value < 0)
            return beforeAppleEpochText(value, keepFormat, format, zone);
        // For example, 700000000 (nine digits) and 5000000000 (ten digits) are both seconds since
        // 2001 here, while timestampText reads ten digits as Unix seconds.
        if (value < kAppleSecondsLimit)
            return secondsText(value + kAppleEpochOffset, format, value, zone);
        // Case 16 is seventeen digits, nanoseconds since 2001, cut to seconds.
        if (magnitude(value) == 16)
            return secondsText(value / 1000000000 + kAppleEpochOffset, format, value, zone);
        return timestampText(value, keepFormat, format, zone);
    }
}

QString formatFileSize(quint64 size, int precision)
{
    if (size == 0)
        return QStringLiteral("0KB");
    if (size < 1024)
        return QStringLiteral("%1B").arg(size);
    static const QStringList units {"KB", "MB", "GB", "TB"};
    // This path needs precision 1 and a size below 2^50, so that size * 10 stays below 2^64.
    if (precision == 1 && size < (quint64(1) << 50)) {
        // What the double way below gives, in integers: the division by a
        // power of 1024 is exact, and the tenth is the nearest, a half
        // rounded up. A message list asks this for every attachment.
        int index = 0;
        // The loop climbs while the next unit still holds at least 1024. For 1048576, size >> 10
        // is 1024, so index becomes 1 (MB), and size >> 20 is 1, so it stops there.
        while (index < units.size() - 1 && size >> (10 * (index + 1)) >= 1024)
            ++index;
        const int shift = 10 * (index + 1);
        const quint64 scaled = size * 10;
        // The bit just below the shift is the half. For 1590, scaled is 15900, 15900 >> 10 is 15
        // and (15900 >> 9) & 1 is 1, so tenths is 16 and the text is "1.6KB".
        quint64 tenths = scaled >> shift;
        if (((scaled >> (shift - 1)) & 1) != 0)
            ++tenths;
        char text[24];
        char *end = text + sizeof text;
        char *p = end;
        // A zero tenth is left off, so 2048 gives "2KB", as the trimming in the double path does.
        if (tenths % 10 != 0) {
            *--p = char('0' + tenths % 10);
            *--p = '.';
        }
        quint64 whole = tenths / 10;
        // Digits are written backwards from the buffer's end, so p ends at the first character of
        // the text.
        do {
            *--p = char('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        return QLatin1String(p, int(end - p)) + units.at(index);
    }
    double d = double(size);
    int index = -1;
    // The loop stops at TB, so 2^60 bytes gives 1048576TB.
    while (d >= 1024.0 && index < units.size() - 1) {
        // 0.0009765625 is exactly 1/1024.
        d *= 0.0009765625;
        ++index;
    }
    QString number = QString::number(d, 'f', precision);
    // Trailing zeros and a bare point are trimmed, so with precision 2 the text 2.50 becomes "2.5"
    // and 2.00 becomes "2".
    if (number.contains('.')) {
        while (number.endsWith('0'))
            number.chop(1);
        if (number.endsWith('.'))
            number.chop(1);
    }
    return number + units.at(index);
}

QString formatTimestamp(qint64 value, bool keepFormat, const QString &format)
{
    return timestampText(value, keepFormat, format, nullptr);
}

qint64 toUnixSeconds(qint64 value)
{
    if (value == 0)
        return 0;
    // These are the same digit-count cases as timestampText, but each returns Unix seconds instead
    // of text.
    switch (magnitude(value)) {
    case 8: return value + kAppleEpochOffset;
    case 9: return value;
    case 12: return qint64(double(value) / 1000.0);
    case 15: return qint64(double(value) / 1000.0 / 1000.0);
    case 17: return value / 1000000000 + kAppleEpochOffset;
    case 19: return value + (value < kYear1604Start ? kYear1604Offset : kAppleEpochOffset);
    default: return value / 1000000000 - kAppleEpochOffset;
    }
}

QString formatAppleTimestamp(qint64 value, bool keepFormat, const QString &format)
{
    return appleTimestampText(value, keepFormat, format, nullptr);
}

QString formatAppleTimestamp(qint64 value, bool keepFormat, const QString &format, const QTimeZone &zone)
{
    return appleTimestampText(value, keepFormat, format, &zone);
}

QString formatDuration(int seconds)
{
    const int minutes = seconds / 60;
    // The field width of 2 is only a minimum, so 6000 seconds gives "100:00".
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(seconds - 60 * minutes, 2, 10, QChar('0'));
}

int compareVersion(const QString &a, const QString &b)
{
    // Missing parts count as 0, and so does any part that is not a number. So "1.2" equals
    // "1.2.0", and "1.x" equals "1.0".
    QStringList left = a.split('.', Qt::KeepEmptyParts);
    QStringList right = b.split('.', Qt::KeepEmptyParts);
    while (left.size() < right.size())
        left << "0";
    while (right.size() < left.size())
        right << "0";
    for (int i = 0; i < left.size(); ++i) {
        const int l = left.at(i).toInt(nullptr, 10);
        const int r = right.at(i).toInt(nullptr, 10);
        if (l != r)
            return l > r ? 1 : -1;
    }
    return 0;
}

QString highlightKeyword(const QString &keyword, const QString &text, const QString &colour)
{
    if (keyword.isEmpty() || text.isEmpty())
        return text;
    const QString open = QStringLiteral("<font color=\"%1\">").arg(colour);
    QString out;
    int done = 0;
    // The search resumes after each match, so matches never overlap. Each matched span is copied
    // from text and keeps its own case.
    for (int hit = text.indexOf(keyword, 0, Qt::CaseInsensitive); hit >= 0;
         hit = text.indexOf(keyword, done, Qt::CaseInsensitive)) {
        out.append(text.midRef(done, hit - done)).append(open);
        out.append(text.midRef(hit, keyword.size())).append(QLatin1String("</font>"));
        done = hit + keyword.size();
    }
    return out.append(text.midRef(done));
}

QString highlightKeyword(const QRegExp &expression, const QString &text, const QString &colour)
{
    // The expression's pattern is searched as literal text, without case, like a keyword.
    return highlightKeyword(expression.pattern(), text, colour);
}

QString &escapeHtml(QString &text)
{
    return text.replace('<', "&lt;").replace('>', "&gt;");
}

QString wrapTextToWidth(const QString &text, const QFont &font, int maxWidth, bool plainBreaks)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    const QString separator = plainBreaks ? QStringLiteral("\n") : QStringLiteral("<br/>");
    QString result;
    QString line;
    for (int i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const int length = pair ? 2 : 1;
        line.append(text.midRef(i, length));
        i += length;
        // The line is measured after each character and is cut right after the character at which
        // its advance first reaches maxWidth, so that character stays on the line.
        if (metrics.horizontalAdvance(line) >= maxWidth) {
            result += line + separator;
            line.clear();
        }
    }
    return result + line;
}

QString translateText(const char *context, const char *sourceText)
{
    return QCoreApplication::translate(context, sourceText, nullptr, -1);
}

QString percentDecode(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8(), '%'));
}

int randomNumber(int n)
{
    if (n <= 0)
        return 0;
    const QTime now = QTime::currentTime();
    // The seed comes from the current second and millisecond (0 to 59999) and is set again on
    // every call. The result lies in [0, n).
    std::srand(unsigned(now.second() * 1000 + now.msec()));
    return std::rand() % n;
}

bool endsWithAny(const QString &text, const QStringList &suffixes, Qt::CaseSensitivity cs)
{
    return std::any_of(suffixes.cbegin(), suffixes.cend(),
                       [&](const QString &suffix) { return text.endsWith(suffix, cs); });
}

bool isHttpUrl(const QString &text)
{
    // Only the first four letters are checked, so "https" matches too.
    return text.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

bool isDriveAbsolutePath(const QString &text)
{
    // Only the second and third characters are checked; the first may be anything.
    return text.size() >= 3 && text.at(1) == ':' && (text.at(2) == '\\' || text.at(2) == '/');
}

QString utcTextToLocalText(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    // Text that does not match the format exactly gives an empty string. A parsed time is marked
    // as UTC before the conversion to local time.
    if (!time.isValid())
        return QString();
    time.setTimeSpec(Qt::UTC);
    return time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

QString toBinaryText8(int value)
{
    return QString::number(value, 2).rightJustified(8, '0');
}

QString toBinaryText16(int value)
{
    return QString::number(value, 2).rightJustified(16, '0');
}

QString toHexByteText(int value)
{
    // The digits are lowercase, and values above 255 keep all their digits, because rightJustified
    // only pads.
    return QString::number(value, 16).rightJustified(2, '0');
}

QString hexToBinaryText(const QString &hex)
{
    // Only the low eight bits are kept, so "1FF" gives "11111111", and unreadable hex parses as 0
    // and gives "00000000".
    return toBinaryText8(hex.toInt(nullptr, 16) & 0xFF);
}

int parseIntBase2(const QString &text)
{
    // Text that is not valid in the base gives 0, here and in the two functions below.
    return text.toInt(nullptr, 2);
}

int parseIntBase10(const QString &text)
{
    return text.toInt(nullptr, 10);
}

int parseIntBase16(const QString &text)
{
    return text.toInt(nullptr, 16);
}

QString hexDumpText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString spacedHexText(const QString &hexDigits)
{
    QStringList pairs;
    // With an odd count of digits the last one stands alone, so "ABC" gives "AB C".
    for (int i = 0; i < hexDigits.size(); i += 2)
        pairs << hexDigits.mid(i, 2);
    return pairs.join(' ');
}

QString &escapeSqlQuotes(QString &text)
{
    return text.replace('\'', "''");
}

QStringList extractUrls(const QString &text, bool allInOrder)
{
    QRegExp expression(QStringLiteral(
        R"(((http|https):\/\/[\w\-_]+(\.[\w\-_]+)+([\w\-\.,@?^=%&amp;:/~\+#]*[\w\-\@?^=%&amp;/~\+#])?))"),
        Qt::CaseSensitive);
    QStringList found;
    // Each search starts past the previous match and at least one character on, so the loop always
    // moves forward.
    for (int at = expression.indexIn(text, 0); at >= 0;
         at = expression.indexIn(text, at + qMax(1, expression.matchedLength())))
        found << expression.cap(1);
    if (allInOrder)
        return found;
    // Without allInOrder, duplicates are dropped through a set, and the result takes the set's
    // order, not the text's.
    const QSet<QString> distinct(found.cbegin(), found.cend());
    return QStringList(distinct.cbegin(), distinct.cend());
}

QString maskedTailText(const QString &text)
{
    const QString marker = QStringLiteral("[\"") + QString(3, QChar(0x2022));
    const int start = text.indexOf(marker);
    // The marker is five characters, and the closing quote is sought from two characters past its
    // end. The two characters before that quote follow "**". Without the marker or the quote the
    // result is "****".
    const int quote = start < 0 ? -1 : text.indexOf('"', start + 7);
    return quote < 0 ? QStringLiteral("****") : "**" + text.mid(quote - 2, 2);
}

bool isCjkUtf8Char(const char *data, int size)
{
    if (!data || size < 3)
        return false;
    const auto b0 = uchar(data[0]);
    const auto b1 = uchar(data[1]);
    const auto b2 = uchar(data[2]);
    // Only a lead byte 1110xxxx followed by two continuation bytes 10xxxxxx can qualify. For
    // example, E4 B8 80 gives 0x4000 | 0xE00 | 0, which is U+4E00.
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80)
        return false;
    const uint code = uint(b0 & 0x0F) << 12 | uint(b1 & 0x3F) << 6 | uint(b2 & 0x3F);
    return code >= 0x4E00 && code <= 0x9FB5;
}

int decimalDigitCount(quint64 value)
{
    // From the bit length, not by dividing: every message's date asks.
    static constexpr quint64 powers[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};
    if (value < 10)
        return 1;
    // floor(log10(2^bits)), which is the count or one more.
    const int guess = int((64 - qCountLeadingZeroBits(value)) * 1233) >> 12;
    return guess + (value < powers[guess] ? 0 : 1);
}

int writeDecimalDigits(quint64 value, char *buffer, int capacity)
{
    // The table holds "00" to "99" back to back (200 characters), so value % 100 times two indexes
    // a pair.
    static const QByteArray pairs = [] {
        QByteArray table;
        for (int i = 0; i < 100; ++i)
            table += QByteArray::number(i).rightJustified(2, '0');
        return table;
    }();
    const int count = decimalDigitCount(value);
    if (!buffer || capacity < count)
        return 0;
    // Writing runs backwards from buffer + count, two digits at a time, and no terminating zero is
    // written. For 12345 it writes "45", then "23", then '1'.
    char *out = buffer + count;
    for (; value >= 10; value /= 100) {
        const int at = int(value % 100) * 2;
        *--out = pairs.at(at + 1);
        *--out = pairs.at(at);
        if (value < 100)
            return count;
    }
    *--out = char('0' + value);
    return count;
}

char hexDigitChar(int value)
{
    // Only the low four bits count, so 26 gives 'A'.
    return "0123456789ABCDEF"[value & 0xF];
}

QString prependChar(const QString &text, char c)
{
    // The argument is copied first, so the caller's text is left as it is.
    return QString(text).prepend(QLatin1Char(c));
}
