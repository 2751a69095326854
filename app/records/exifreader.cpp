#include "exifreader.h"

#include "heiffile.h"

#include <QFile>
#include <QPair>
#include <QtEndian>
#include <QVector>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

enum Format : quint16
{
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    Undefined = 7,
    SignedLong = 9,
    SignedRational = 10
};

// Bytes per value; 0 for a format whose value is not read, -1 for an unknown one.
int unitSize(quint16 format)
{
    switch (format) {
    case Byte:
    case Ascii:
        return 1;
    case Short:
        return 2;
    case Long:
        return 4;
    case Rational:
    case SignedRational:
        return 8;
    case Undefined:
    case SignedLong:
        return 0;
    default:
        return -1;
    }
}

// A deep copy: the entry's bytes point into the caller's buffer.
QByteArray cutAtNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QByteArray(bytes.constData(), nul < 0 ? bytes.size() : nul);
}

// No field takes more than the first four numbers of an entry; reading more
// would only cost time on a crafted file.
constexpr quint64 MaxNumbersRead = 4;

constexpr int NoOffset = std::numeric_limits<int>::min();

// An EXIF offset from UTC ("+09:00", "-05:30") in seconds; NoOffset for a
// text in any other form, or beyond the 14 hours that zones lie within.
int offsetSeconds(const QString &text)
{
    if (text.size() != 6 || (text.at(0) != QLatin1Char('+') && text.at(0) != QLatin1Char('-'))
        || text.at(3) != QLatin1Char(':'))
        return NoOffset;
    int digits[4];
    const int positions[4] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        const ushort c = text.at(positions[i]).unicode();
        if (c < '0' || c > '9')
            return NoOffset;
        digits[i] = c - '0';
    }
    const int minutes = (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
    if (digits[2] > 5 || minutes > 14 * 60)
        return NoOffset;
    return (text.at(0) == QLatin1Char('-') ? -60 : 60) * minutes;
}

const QByteArray &exifSignature()
{
    static const QByteArray header("Exif\0\0", 6);
    return header;
}

// Whether bytes start a TIFF block, or "Exif\0\0" and one.
bool startsExif(const QByteArray &bytes)
{
    const QByteArray tiff = bytes.startsWith(exifSignature()) ? bytes.mid(exifSignature().size()) : bytes;
    return tiff.startsWith(QByteArray("II*\0", 4)) || tiff.startsWith(QByteArray("MM\0*", 4));
}

// A byte that may follow FF as a marker: not a fill byte, not a stuffed zero.
bool isMarkerCode(char code)
{
    return uchar(code) != 0xFF && uchar(code) != 0x00;
}

// Where the EXIF payload ("Exif\0\0" and the TIFF block) lies in a JPEG.
struct ExifSpan
{
    int result = ExifReader::NoExif;
    qint64 payload = 0;
    qint64 length = 0;
};

// The next marker at or after `pos`: bytes that belong to no segment are
// passed over as a decoder does, no more than `strayLeft` of them in all.
template <typename Read>
qint64 nextMarker(qint64 pos, qint64 *strayLeft, Read read)
{
    constexpr qint64 Chunk = 4096;
    while (*strayLeft > 0) {
        const QByteArray chunk = read(pos, Chunk);
        if (chunk.size() < 2)
            return -1;
        for (int i = 0; i + 1 < chunk.size(); ++i) {
            if (uchar(chunk.at(i)) == 0xFF && isMarkerCode(chunk.at(i + 1))) {
                *strayLeft -= i;
                return pos + i;
            }
        }
        // The last byte may be the FF of a marker that the next chunk ends.
        *strayLeft -= chunk.size() - 1;
        pos += chunk.size() - 1;
    }
    return -1;
}

// Walks the marker segments from the start of image to the image data (SOS)
// and finds the first APP1 segment that holds EXIF; other APP1 segments (XMP,
// which some editors write first) and the rest are stepped over by their
// lengths. `read(pos, size)` gives the bytes at pos, fewer at the end of the
// `size` bytes. With `wholeFile`, a segment that runs past the end is damage;
// else the EXIF segment is taken as far as the bytes go.
template <typename Read>
ExifSpan findExifSegment(qint64 size, bool wholeFile, Read read)
{
    qint64 pos = 2;
    qint64 strayLeft = ExifReader::MaxReadBytes;
    for (int segment = 0; segment < ExifReader::MaxSegments; ++segment) {
        QByteArray head = read(pos, 4);
        if (head.size() >= 2 && !(uchar(head.at(0)) == 0xFF && isMarkerCode(head.at(1)))) {
            pos = nextMarker(pos, &strayLeft, read);
            if (pos < 0)
                return {};
            head = read(pos, 4);
        }
        if (head.size() < 2)
            return {};
        const uchar code = uchar(head.at(1));
        if (code == 0xD9 || code == 0xDA) // end of image, start of the image data
            return {};
        if (code == 0x01 || code == 0xD8 || (code >= 0xD0 && code <= 0xD7)) { // no length follows
            pos += 2;
            continue;
        }
        if (head.size() < 4)
            return {};
        const qint64 length = qint64(uchar(head.at(2))) << 8 | uchar(head.at(3));
        if (length < 2)
            return {ExifReader::CorruptData};
        const qint64 payload = pos + 4;
        const bool pastEnd = pos + 2 + length > size;
        if (code == 0xE1 && read(payload, exifSignature().size()) == exifSignature()) {
            if (length < 16 || (wholeFile && pastEnd))
                return {ExifReader::CorruptData};
            return {ExifReader::Success, payload, qMin(length - 2, size - payload)};
        }
        if (pastEnd)
            return {wholeFile ? ExifReader::CorruptData : ExifReader::NoExif};
        pos += 2 + length;
    }
    return {};
}

} // namespace

// One IFD entry while it is parsed. `bytes` is not a copy: it lives only as
// long as the parsed buffer.
struct ExifReader::Entry
{
    quint16 tag = 0;
    quint16 format = 0;
    quint32 count = 0;
    bool valid = false;
    QByteArray bytes;
    QVector<quint16> shorts;
    QVector<quint32> longs;
    QVector<double> rationals;
};

// The APP1 payload: "Exif\0\0", then a TIFF block whose offsets count from
// byte 6. Reads outside the payload give 0.
class ExifReader::Block
{
public:
    Block(const uchar *data, qint64 length, bool littleEndian)
        : m_data(data), m_length(length), m_littleEndian(littleEndian)
    {
    }

    qint64 length() const { return m_length; }
    bool contains(qint64 pos, qint64 size) const { return pos >= 0 && size >= 0 && pos <= m_length - size; }

    quint16 u16(qint64 pos) const
    {
        if (!contains(pos, 2))
            return 0;
        return m_littleEndian ? quint16(m_data[pos] | m_data[pos + 1] << 8)
                              : quint16(m_data[pos] << 8 | m_data[pos + 1]);
    }

    quint32 u32(qint64 pos) const
    {
        if (!contains(pos, 4))
            return 0;
        const quint32 a = u16(pos), b = u16(pos + 2);
        return m_littleEndian ? (b << 16 | a) : (a << 16 | b);
    }

    double rational(qint64 pos, bool isSigned) const
    {
        const quint32 num = u32(pos), den = u32(pos + 4);
        if (isSigned)
            return qint32(den) == 0 ? 0.0 : double(qint32(num)) / double(qint32(den));
        return den == 0 ? 0.0 : double(num) / double(den);
    }

    QByteArray rawBytes(qint64 pos, qint64 size) const
    {
        return contains(pos, size) ? QByteArray::fromRawData(reinterpret_cast<const char *>(m_data + pos), int(size))
                                   : QByteArray();
    }

    // One 12-byte IFD entry. Its value lies in the entry when it fits in four
    // bytes, else at 6 + offset, and must end inside the block.
    ExifReader::Entry entry(qint64 pos) const
    {
        ExifReader::Entry e;
        e.tag = u16(pos);
        e.format = u16(pos + 2);
        e.count = u32(pos + 4);
        const quint64 count = e.count;
        const int unit = unitSize(e.format);
        if (unit <= 0) {
            e.valid = unit == 0;
            return e;
        }
        const quint64 size = count * quint64(unit);
        const qint64 valuePos = size > 4 ? 6 + qint64(u32(pos + 8)) : pos + 8;
        if (!contains(valuePos, qint64(size)))
            return e;
        e.valid = true;
        for (quint64 i = 0; i < qMin(count, MaxNumbersRead); ++i) {
            const qint64 at = valuePos + qint64(i) * unit;
            if (e.format == Short)
                e.shorts.append(u16(at));
            else if (e.format == Long)
                e.longs.append(u32(at));
            else if (e.format == Rational || e.format == SignedRational)
                e.rationals.append(rational(at, e.format == SignedRational));
        }
        if (unit == 1)
            e.bytes = rawBytes(valuePos, qint64(size));
        return e;
    }

private:
    const uchar *m_data;
    qint64 m_length;
    bool m_littleEndian;
};

namespace {

void takeText(const ExifReader::Entry &e, QByteArray *field)
{
    if (e.format == Ascii && !e.bytes.isEmpty())
        *field = cutAtNul(e.bytes);
}

void takeShort(const ExifReader::Entry &e, quint16 *field)
{
    if (e.format == Short && !e.shorts.isEmpty())
        *field = e.shorts.first();
}

void takeRational(const ExifReader::Entry &e, double *field, bool signedToo = false)
{
    const bool formatOk = e.format == Rational || (signedToo && e.format == SignedRational);
    if (formatOk && !e.rationals.isEmpty())
        *field = e.rationals.first();
}

void takePixels(const ExifReader::Entry &e, quint32 *field)
{
    if (e.format == Long && !e.longs.isEmpty())
        *field = e.longs.first();
    else if (e.format == Short && !e.shorts.isEmpty())
        *field = e.shorts.first();
}

// Position of a sub-IFD named by a pointer entry, or -1.
qint64 subIfdPosition(const ExifReader::Entry &e)
{
    if (e.format == Long && !e.longs.isEmpty())
        return 6 + qint64(e.longs.first());
    return -1;
}

bool isRationalFormat(const ExifReader::Entry &e)
{
    return e.format == Rational || e.format == SignedRational;
}

} // namespace

void ExifReader::clear()
{
    *this = ExifReader();
}

QString ExifReader::readExifDateTime(const QString &path)
{
    ExifReader reader;
    reader.readFile(path);
    return QString::fromUtf8(reader.dateTime);
}

QDateTime ExifReader::readTakenDateTime(const QString &path)
{
    ExifReader reader;
    reader.readFile(path);
    return reader.takenDateTime();
}

QDateTime ExifReader::takenDateTime() const
{
    // The taken date goes with its own offset, else with the file's
    // (OffsetTime): a camera writes both alike, and the file's zone is nearer
    // the truth than the computer's. A camera that kept no time writes
    // blanks or zeros in place of one.
    const QByteArray &takenOffset = offsetTimeOriginal.trimmed().isEmpty() ? offsetTime : offsetTimeOriginal;
    const QPair<const QByteArray *, const QByteArray *> dates[] = {{&dateTimeOriginal, &takenOffset},
                                                                    {&dateTime, &offsetTime}};
    for (const auto &date : dates) {
        const QDateTime taken = toDateTime(QString::fromUtf8(*date.first), QString::fromUtf8(*date.second));
        if (taken.isValid())
            return taken;
    }
    return {};
}

int ExifReader::readFile(const QString &path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return NotJpeg;
    const QByteArray head = file.read(MaxReadBytes);
    if (HeifFile::isHeif(head)) {
        const QByteArray item = HeifFile::exifItem(file);
        return item.isEmpty() ? NoExif : parseHeifExif(item);
    }
    if (file.atEnd())
        return parseJpegData(reinterpret_cast<const uchar *>(head.constData()), head.size(), true);
    if (head.size() < 4 || uchar(head.at(0)) != 0xFF || uchar(head.at(1)) != 0xD8)
        return NotJpeg;
    return readJpegFile(file, head);
}

// A large file is not read whole: its segments are read where they lie (from
// the bytes already read when they are there), and only the EXIF one, at most
// 64 KiB as its length field says, is kept.
int ExifReader::readJpegFile(QIODevice &file, const QByteArray &head)
{
    const qint64 size = file.size();
    auto read = [&file, &head, size](qint64 pos, qint64 length) {
        if (pos < 0 || pos >= size)
            return QByteArray();
        length = qMin(length, size - pos);
        if (pos + length <= head.size())
            return head.mid(int(pos), int(length));
        return file.seek(pos) ? file.read(length) : QByteArray();
    };
    const ExifSpan span = findExifSegment(size, false, read);
    if (span.result != Success)
        return span.result;
    const QByteArray segment = read(span.payload, span.length);
    return parseExifSegment(reinterpret_cast<const uchar *>(segment.constData()), segment.size());
}

QDateTime ExifReader::toDateTime(const QString &exifText)
{
    return QDateTime::fromString(exifText, QStringLiteral("yyyy:MM:dd hh:mm:ss"));
}

QDateTime ExifReader::toDateTime(const QString &exifText, const QString &offsetText)
{
    const int offset = offsetSeconds(offsetText.trimmed());
    if (offset == NoOffset)
        return toDateTime(exifText);
    // The date and the time are read apart: as one local time, a time that
    // the computer's zone skips would be moved or voided before the offset
    // is set.
    if (exifText.size() != 19 || exifText.at(10) != QLatin1Char(' '))
        return {};
    const QDate date = QDate::fromString(exifText.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(exifText.mid(11), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

int ExifReader::parseJpeg(const uchar *data, qint64 length)
{
    return parseJpegData(data, length, true);
}

// Without the whole file the end marker cannot be looked for, and an APP1
// block that runs past the bytes read is parsed as far as it goes.
int ExifReader::parseJpegData(const uchar *data, qint64 length, bool wholeFile)
{
    if (!data || length < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return NotJpeg;
    qint64 usable = length;
    if (wholeFile) {
        qint64 end = length - 1;
        while (end >= 3 && !(data[end - 1] == 0xFF && data[end] == 0xD9))
            --end;
        if (end < 3)
            return NotJpeg;
        usable = end + 1;
    }
    clear();
    const ExifSpan span = findExifSegment(usable, wholeFile, [data, usable](qint64 pos, qint64 size) {
        if (pos < 0 || pos >= usable)
            return QByteArray();
        return QByteArray::fromRawData(reinterpret_cast<const char *>(data + pos), int(qMin(size, usable - pos)));
    });
    if (span.result != Success)
        return span.result;
    return parseExifSegment(data + span.payload, span.length);
}

int ExifReader::parseHeifExif(const QByteArray &item)
{
    clear();
    // The block lies where the offset says; some writers leave the offset
    // out, or count it from the item's start.
    QByteArray segment;
    if (item.size() >= 4) {
        const quint32 skip = qFromBigEndian<quint32>(item.constData());
        if (skip <= quint32(item.size() - 4))
            segment = item.mid(int(4 + skip));
    }
    if (!startsExif(segment)) {
        if (startsExif(item))
            segment = item;
        else if (startsExif(item.mid(4)))
            segment = item.mid(4);
        else if (segment.isEmpty())
            return CorruptData;
    }
    if (!segment.startsWith(exifSignature()))
        segment.prepend(exifSignature());
    return parseExifSegment(reinterpret_cast<const uchar *>(segment.constData()), segment.size());
}

int ExifReader::parseExifSegment(const uchar *data, qint64 length)
{
    static const uchar exifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (!data || length < 6 || memcmp(data, exifHeader, 6) != 0)
        return NoExif;
    if (length < 14)
        return CorruptData;
    if (data[6] != data[7] || (data[6] != 'I' && data[6] != 'M'))
        return UnknownByteOrder;
    byteAlign = data[6] == 'I';
    const Block block(data, length, byteAlign);
    if (block.u16(8) != 42)
        return CorruptData;

    qint64 exifPos = -1, gpsPos = -1;
    int result = walkIfd(block, 6 + qint64(block.u32(10)), [&](const Entry &e) {
        takeEntry(e);
        if (e.tag == 34665)
            exifPos = subIfdPosition(e);
        else if (e.tag == 34853)
            gpsPos = subIfdPosition(e);
    });
    if (result != Success)
        return result;
    if (exifPos >= 0 && block.contains(exifPos, 4)) {
        result = walkIfd(block, exifPos, [this](const Entry &e) { takeEntry(e); });
        if (result != Success)
            return result;
    }
    if (gpsPos < 0 || !block.contains(gpsPos, 4))
        return Success;
    return walkIfd(block, gpsPos, [this](const Entry &e) { takeGpsEntry(e); });
}

template <typename Visit>
int ExifReader::walkIfd(const Block &block, qint64 pos, Visit visit)
{
    if (!block.contains(pos, 2))
        return CorruptData;
    const qint64 count = block.u16(pos);
    if (!block.contains(pos, 6 + 12 * count))
        return CorruptData;
    for (qint64 i = 0; i < count; ++i) {
        const Entry e = block.entry(pos + 2 + 12 * i);
        if (e.valid)
            visit(e);
    }
    return Success;
}

void ExifReader::takeEntry(const Entry &e)
{
    switch (e.tag) {
    case 270: takeText(e, &imageDescription); break;
    case 271: takeText(e, &make); break;
    case 272: takeText(e, &model); break;
    case 274: takeShort(e, &orientation); break;
    case 258: takeShort(e, &bitsPerSample); break;
    case 305: takeText(e, &software); break;
    case 306: takeText(e, &dateTime); break;
    case 36867: takeText(e, &dateTimeOriginal); break;
    case 36868: takeText(e, &dateTimeDigitized); break;
    case 37521: takeText(e, &subSecTimeOriginal); break;
    case 36880: takeText(e, &offsetTime); break;
    case 36881: takeText(e, &offsetTimeOriginal); break;
    case 36882: takeText(e, &offsetTimeDigitized); break;
    case 33432: takeText(e, &copyright); break;
    case 33434: takeRational(e, &exposureTime); break;
    case 33437: takeRational(e, &fNumber); break;
    case 34850: takeShort(e, &exposureProgram); break;
    case 34855: takeShort(e, &isoSpeedRatings); break;
    case 37377: takeRational(e, &shutterSpeedValue, true); break;
    case 37380: takeRational(e, &exposureBiasValue, true); break;
    case 37382: takeRational(e, &subjectDistance); break;
    case 37386: takeRational(e, &focalLength); break;
    case 41989: takeShort(e, &focalLengthIn35mm); break;
    case 37383: takeShort(e, &meteringMode); break;
    case 40962: takePixels(e, &imageWidth); break;
    case 40963: takePixels(e, &imageHeight); break;
    case 41486: takeRational(e, &focalPlaneXResolution); break;
    case 41487: takeRational(e, &focalPlaneYResolution); break;
    case 41488: takeShort(e, &focalPlaneResolutionUnit); break;
    case 42035: takeText(e, &lensMake); break;
    case 42036: takeText(e, &lensModel); break;
    case 37385: takeFlash(e); break;
    case 42034: takeLensInfo(e); break;
    default: break;
    }
}

void ExifReader::takeFlash(const Entry &e)
{
    if (e.format != Short || e.shorts.isEmpty())
        return;
    const quint16 flash = e.shorts.first();
    flashFired = flash & 0x1;
    flashReturn = (flash >> 1) & 0x3;
    flashMode = (flash >> 3) & 0x3;
}

void ExifReader::takeLensInfo(const Entry &e)
{
    if (e.format != Rational)
        return;
    double *targets[] = {&lensFocalLengthMin, &lensFocalLengthMax, &lensFStopMin, &lensFStopMax};
    for (int i = 0; i < qMin(4, e.rationals.size()); ++i)
        *targets[i] = e.rationals.at(i);
}

// The direction letter may come before or after its value.
void ExifReader::takeGpsEntry(const Entry &e)
{
    switch (e.tag) {
    case 1:
    case 3: {
        GpsComponents &parts = e.tag == 1 ? latitudeParts : longitudeParts;
        double &value = e.tag == 1 ? latitude : longitude;
        if (e.bytes.isEmpty())
            return;
        parts.direction = e.bytes.at(0) ? e.bytes.at(0) : '?';
        if (parts.direction == (e.tag == 1 ? 'S' : 'W'))
            value = -std::fabs(value);
        break;
    }
    case 2:
    case 4: {
        if (!isRationalFormat(e) || e.count != 3)
            return;
        GpsComponents &parts = e.tag == 2 ? latitudeParts : longitudeParts;
        double &value = e.tag == 2 ? latitude : longitude;
        parts.degrees = e.rationals.at(0);
        parts.minutes = e.rationals.at(1);
        parts.seconds = e.rationals.at(2);
        value = parts.degrees + parts.minutes / 60 + parts.seconds / 3600;
        if (parts.direction == (e.tag == 2 ? 'S' : 'W'))
            value = -value;
        break;
    }
    case 5:
        if (e.bytes.isEmpty())
            return;
        altitudeRef = quint8(e.bytes.at(0));
        if (altitudeRef == 1)
            altitude = -std::fabs(altitude);
        break;
    case 6:
        if (isRationalFormat(e) && !e.rationals.isEmpty())
            altitude = altitudeRef == 1 ? -e.rationals.first() : e.rationals.first();
        break;
    case 11:
        if (isRationalFormat(e) && !e.rationals.isEmpty())
            dop = e.rationals.first();
        break;
    default:
        break;
    }
}
