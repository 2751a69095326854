/*
 * Tests ExifReader against JPEG and HEIF files whose EXIF blocks are built byte by byte with
 * JpegBuilder and HeifBuilder, and against pictures encoded through EncodedPictures. Most tests
 * build a block, wrap it in a file and check the fields, result codes or dates the reader gives
 * back. Some feed bytes straight to parseJpeg; the rest write a temporary file and go through
 * readFile, readExifDateTime or readTakenDateTime. cameraPhoto is the shared fixture whose known
 * values the checks and the corruption cases start from. ZoneOverride switches the process's TZ so
 * that one file can be read in several local zones.
 */
#include "encodedpictures.h"
#include "exifreader.h"
#include "heifbuilder.h"
#include "jpegbuilder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// Hands parseJpeg the buffer from exactCopy together with the length of the original bytes, and
// returns its result code as an int so it can be compared with the ExifReader enum.
int parse(ExifReader &reader, const QByteArray &bytes)
{
    return reader.parseJpeg(exactCopy(bytes).get(), bytes.size());
}

// Builds a block in the given byte order whose every entry has a value that readsCameraPhoto
// checks, so each entry here pairs with one assertion there. The type code in each add matches the
// helper that encodes the value: 2 with ascii, 3 with shorts, 4 with longs, 5 with rationals and 1
// with a raw byte.
JpegBuilder cameraPhoto(bool littleEndian)
{
    JpegBuilder b(littleEndian);
    // ASCII counts include the terminating NUL: "Maker" is 5 characters plus NUL, so 6; "Model 7"
    // gives 8, and a date of 19 characters gives 20.
    b.add(JpegBuilder::Ifd0, 271, 2, 6, b.ascii("Maker"));
    b.add(JpegBuilder::Ifd0, 272, 2, 8, b.ascii("Model 7"));
    b.add(JpegBuilder::Ifd0, 274, 3, 1, b.shorts({6}));
    b.add(JpegBuilder::Ifd0, 306, 2, 20, b.ascii("2020:01:01 12:00:00"));
    // One rational 1/125, which readsCameraPhoto expects back as the double 1.0 / 125.
    b.add(JpegBuilder::ExifIfd, 33434, 5, 1, b.rationals({{1, 125}}));
    // A zero denominator, which the test expects to be read as 0.0 rather than a division result.
    b.add(JpegBuilder::ExifIfd, 33437, 5, 1, b.rationals({{18, 0}}));
    // 0x19 is binary 11001, which readsCameraPhoto expects to split into flashFired 1 (bit 0),
    // flashReturn 0 (bits 1 and 2) and flashMode 3 (bits 3 and 4).
    b.add(JpegBuilder::ExifIfd, 37385, 3, 1, b.shorts({0x19}));
    b.add(JpegBuilder::ExifIfd, 40962, 4, 1, b.longs({4032}));
    b.add(JpegBuilder::ExifIfd, 40963, 3, 1, b.shorts({3024}));
    // Four rationals, 4/1, 6/1, 18/10 and 24/10, expected back in that order as focal length min
    // and max, then f-stop min and max.
    b.add(JpegBuilder::ExifIfd, 42034, 5, 4, b.rationals({{4, 1}, {6, 1}, {18, 10}, {24, 10}}));
    b.add(JpegBuilder::ExifIfd, 36867, 2, 20, b.ascii("2019:12:31 23:59:59"));
    // Latitude's reference comes after its value, longitude's before.
    b.add(JpegBuilder::GpsIfd, 2, 5, 3, b.rationals({{33, 1}, {30, 1}, {0, 1}}));
    // The letters S and W turn the positive degrees into negative values: 33 + 30/60 + 0/3600 =
    // 33.5, read as -33.5; 70 + 15/60 + 36/3600 becomes negative longitude.
    b.add(JpegBuilder::GpsIfd, 1, 2, 2, b.ascii("S"));
    b.add(JpegBuilder::GpsIfd, 3, 2, 2, b.ascii("W"));
    b.add(JpegBuilder::GpsIfd, 4, 5, 3, b.rationals({{70, 1}, {15, 1}, {36, 1}}));
    // 120/2 gives an altitude of 60, which the reference byte below turns into -60.
    b.add(JpegBuilder::GpsIfd, 6, 5, 1, b.rationals({{120, 2}}));
    // A single byte of value 1, expected back as altitudeRef 1.
    b.add(JpegBuilder::GpsIfd, 5, 1, 1, QByteArray(1, '\1'));
    return b;
}

// A marker segment: FF, the marker, a length counting itself, the payload.
QByteArray segment(uchar marker, const QByteArray &payload)
{
    // The length field counts its own two bytes, so a 14-byte payload gives 16 and the bytes FF,
    // marker, 00, 10. Lengths above 0xFFFF would not fit the two bytes written.
    const int length = payload.size() + 2;
    return QByteArray(1, '\xFF') + char(marker) + char(length >> 8) + char(length & 0xFF) + payload;
}

// The EXIF block of a photo with the given dates and offsets (empty: left
// out): DateTime and OffsetTime as a changed photo keeps them,
// DateTimeOriginal and OffsetTimeOriginal as it was taken.
QByteArray exifWithDates(const QByteArray &taken, const QByteArray &takenOffset, const QByteArray &changed = {},
                         const QByteArray &changedOffset = {}, bool littleEndian = true)
{
    // Each date and offset is written only when non-empty, so a test can leave any of the four
    // out; the maker entry keeps IFD0 non-empty when no date goes there.
    JpegBuilder b(littleEndian);
    b.add(JpegBuilder::Ifd0, 271, 2, 6, b.ascii("Maker"));
    if (!changed.isEmpty())
        b.add(JpegBuilder::Ifd0, 306, 2, quint32(changed.size() + 1), b.ascii(changed));
    if (!taken.isEmpty())
        b.add(JpegBuilder::ExifIfd, 36867, 2, quint32(taken.size() + 1), b.ascii(taken));
    if (!changedOffset.isEmpty())
        b.add(JpegBuilder::ExifIfd, 36880, 2, quint32(changedOffset.size() + 1), b.ascii(changedOffset));
    if (!takenOffset.isEmpty())
        b.add(JpegBuilder::ExifIfd, 36881, 2, quint32(takenOffset.size() + 1), b.ascii(takenOffset));
    // This third offset carries a value unlike every expected offset, so reading it instead of the
    // taken or changed one would fail the checks.
    b.add(JpegBuilder::ExifIfd, 36882, 2, 7, b.ascii("+01:00")); // digitized: never the one read
    return b.exifPayload();
}

// The time zone of the process for as long as it lives, then the one before.
class ZoneOverride
{
public:
    // Remembers whether TZ was set and its value before overwriting it; tzset makes the C library
    // pick up the new zone for local-time conversions in this process.
    explicit ZoneOverride(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Restores the earlier value, or removes TZ if there was none, and calls tzset again so later
    // code sees the restored zone.
    ~ZoneOverride()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Copying is refused so that only one object restores the environment, once, when its scope
    // ends.
    ZoneOverride(const ZoneOverride &) = delete;
    ZoneOverride &operator=(const ZoneOverride &) = delete;

private:
    // Kept apart from m_old because an unset TZ and a TZ set to an empty value must be restored
    // differently.
    bool m_had;
    QByteArray m_old;
};

// -1 cannot come from a whole-hour or half-hour offset in the rows, so it can mark a row whose
// expected date is local time.
const int NoOffset = -1; // in the "offset" column: the local time is meant

} // namespace

// Each test with a _data function runs once per row added there; QFETCH reads that row's columns
// by name.
class ExifReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsCameraPhoto_data();
    void readsCameraPhoto();
    void resultCodes_data();
    void resultCodes();
    void corruptIfd0LeavesFieldsEmpty();
    void corruptExifIfdKeepsIfd0Fields();
    void readsDateFromFile_data();
    void readsDateFromFile();
    void missingFileGivesEmptyDate();
    void readsDateAndPlaceFromHeic_data();
    void readsDateAndPlaceFromHeic();
    void heicWithoutAWholeExifItemGivesNoDate_data();
    void heicWithoutAWholeExifItemGivesNoDate();
    void heicBoxSizesBeyondTheFileAreRefused_data();
    void heicBoxSizesBeyondTheFileAreRefused();
    void parsesExifDateText_data();
    void parsesExifDateText();
    void takenDateComesBeforeChangedDate_data();
    void takenDateComesBeforeChangedDate();
    void takenInstantOfEveryLayout_data();
    void takenInstantOfEveryLayout();
};

void ExifReaderTest::readsCameraPhoto_data()
{
    QTest::addColumn<bool>("littleEndian");
    QTest::newRow("II") << true;
    QTest::newRow("MM") << false;
}

// Runs for both byte orders: byteAlign reports true for the little-endian II block and false for
// MM, and every other field must read the same either way.
void ExifReaderTest::readsCameraPhoto()
{
    QFETCH(bool, littleEndian);
    ExifReader reader;
    QCOMPARE(parse(reader, cameraPhoto(littleEndian).jpeg()), int(ExifReader::Success));
    QCOMPARE(reader.byteAlign, littleEndian);
    QCOMPARE(reader.dateTime, QByteArray("2020:01:01 12:00:00"));
    QCOMPARE(reader.dateTimeOriginal, QByteArray("2019:12:31 23:59:59"));
    QCOMPARE(reader.make, QByteArray("Maker"));
    QCOMPARE(reader.model, QByteArray("Model 7"));
    QCOMPARE(reader.orientation, quint16(6));
    QCOMPARE(reader.exposureTime, 1.0 / 125);
    QCOMPARE(reader.fNumber, 0.0); // denominator 0
    QCOMPARE(int(reader.flashFired), 1);
    QCOMPARE(int(reader.flashReturn), 0);
    QCOMPARE(int(reader.flashMode), 3);
    QCOMPARE(reader.imageWidth, quint32(4032));
    QCOMPARE(reader.imageHeight, quint32(3024));
    QCOMPARE(reader.lensFocalLengthMin, 4.0);
    QCOMPARE(reader.lensFocalLengthMax, 6.0);
    QCOMPARE(reader.lensFStopMin, 1.8);
    QCOMPARE(reader.lensFStopMax, 2.4);
    // 33 degrees 30 minutes south: 33 + 30/60 = 33.5, made negative by the S reference written
    // after the value.
    QCOMPARE(reader.latitude, -33.5);
    QCOMPARE(reader.latitudeParts.direction, 'S');
    QCOMPARE(reader.longitude, -(70 + 15.0 / 60 + 36.0 / 3600));
    // 120/2 = 60 metres, negated because altitudeRef is 1.
    QCOMPARE(reader.altitude, -60.0);
    QCOMPARE(int(reader.altitudeRef), 1);
}

void ExifReaderTest::resultCodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    // The APP1 payload starting with the six-byte Exif header, so the TIFF byte order is at 6, the
    // 16-bit magic at 8 and the IFD0 offset at 10; the two lambdas patch those places and rewrap
    // the result in a JPEG.
    const QByteArray good = cameraPhoto(true).exifPayload();
    // Replaces the two byte-order letters, so IM and XX are neither II nor MM.
    auto withOrder = [&](const char *order) { return JpegBuilder::jpeg(QByteArray(good).replace(6, 2, order)); };
    // Copies the good payload, overwrites bytes.size() bytes from at, and wraps the result.
    auto patched = [&](int at, const QByteArray &bytes) { return JpegBuilder::jpeg(QByteArray(good).replace(at, bytes.size(), bytes)); };
    JpegBuilder le(true);

    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(ExifReader::NotJpeg);
    QTest::newRow("too short") << QByteArray("\xFF\xD8\xFF", 3) << int(ExifReader::NotJpeg);
    // chopped(2) drops the file's last two bytes, so the file no longer ends with an end marker
    // and the row expects NotJpeg.
    QTest::newRow("no end marker") << cameraPhoto(true).jpeg().chopped(2) << int(ExifReader::NotJpeg);
    QTest::newRow("no APP1") << QByteArray("\xFF\xD8\xFF\xDA\x00\x04\x11\x22\xFF\xD9", 10) << int(ExifReader::NoExif);
    // Image data holds no segments, whatever its bytes look like.
    QTest::newRow("EXIF past the image data's start")
        << QByteArray("\xFF\xD8\xFF\xDA\x00\x04\x11\x22", 8) + cameraPhoto(true).jpeg().mid(2)
        << int(ExifReader::NoExif);
    QTest::newRow("APP1 not Exif") << JpegBuilder::jpeg(QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34))
                                   << int(ExifReader::NoExif);
    QTest::newRow("byte order IM") << withOrder("IM") << int(ExifReader::UnknownByteOrder);
    QTest::newRow("byte order XX") << withOrder("XX") << int(ExifReader::UnknownByteOrder);
    // 43 in place of the TIFF magic number 42.
    QTest::newRow("magic not 42") << patched(8, le.u16(43)) << int(ExifReader::CorruptData);
    // An IFD0 offset near 2^31 that lies far beyond the payload.
    QTest::newRow("IFD0 past the block") << patched(10, le.u32(0x7FFFFFF0)) << int(ExifReader::CorruptData);
    // A 10-byte payload: the Exif header and byte order but too few bytes for a full TIFF header.
    QTest::newRow("segment below 16") << JpegBuilder::jpeg(QByteArray("Exif\0\0II*\0", 10)) << int(ExifReader::CorruptData);
    QByteArray overlong = cameraPhoto(true).jpeg();
    // Byte 4 is the high byte of the length of the segment right after SOI, so this makes that
    // segment claim about 0x7F00 bytes, far more than the file holds.
    overlong[4] = char(0x7F);
    QTest::newRow("segment past the file") << overlong << int(ExifReader::CorruptData);
    // 100 zero bytes after the end marker do not change the result.
    QTest::newRow("trailing bytes after EOI") << cameraPhoto(true).jpeg() + QByteArray(100, '\0') << int(ExifReader::Success);
}

void ExifReaderTest::resultCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    ExifReader reader;
    QCOMPARE(parse(reader, bytes), code);
}

void ExifReaderTest::corruptIfd0LeavesFieldsEmpty()
{
    QByteArray bytes = cameraPhoto(true).jpeg();
    // The IFD0 entry count is the first two bytes after the 8-byte TIFF header; written
    // little-endian as FF then 0F it reads 0x0FFF, 4095 entries of 12 bytes, about 48 KiB, well
    // past this small block.
    bytes[JpegBuilder::TiffOffsetInJpeg + 8] = char(0xFF); // IFD0 claims 0x..FF entries
    bytes[JpegBuilder::TiffOffsetInJpeg + 9] = char(0x0F);
    ExifReader reader;
    QCOMPARE(parse(reader, bytes), int(ExifReader::CorruptData));
    QVERIFY(reader.dateTime.isEmpty());
    QVERIFY(reader.make.isEmpty());
    // Fields stay at their defaults when IFD0 fails: empty texts, orientation 0 and the direction
    // placeholder '?'.
    QCOMPARE(reader.orientation, quint16(0));
    QCOMPARE(reader.latitudeParts.direction, '?');
}

void ExifReaderTest::corruptExifIfdKeepsIfd0Fields()
{
    JpegBuilder b(true);
    b.add(JpegBuilder::Ifd0, 306, 2, 20, b.ascii("2021:02:03 04:05:06"));
    // The Exif IFD pointer lands on the date text, read as 0x3032 entries.
    const quint32 dateOffset = 8 + 2 + 2 * 12 + 4;
    // 38 is the TIFF header (8), the entry count (2), two 12-byte entries and the 4-byte next-IFD
    // link, where the 20-byte date value is stored; its first bytes '2' and '0' then read as the
    // entry count the comment above gives. The test expects the IFD0 date to survive this failure.
    b.addRaw(JpegBuilder::Ifd0, 34665, 4, 1, dateOffset);
    ExifReader reader;
    QCOMPARE(parse(reader, b.jpeg()), int(ExifReader::CorruptData));
    QCOMPARE(reader.dateTime, QByteArray("2021:02:03 04:05:06"));
}

void ExifReaderTest::readsDateFromFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("date");
    const QByteArray photo = cameraPhoto(false).jpeg();
    JpegBuilder noNul(true);
    // A count of 19 with no NUL, so the reader must not depend on a terminator.
    noNul.add(JpegBuilder::Ifd0, 306, 2, 19, noNul.ascii("2020:01:01 12:00:00", false));
    JpegBuilder padded(true);
    // Three NULs after the date, counted in 22; the test compares sizes too, so the padding must
    // be stripped.
    padded.add(JpegBuilder::Ifd0, 306, 2, 22, QByteArray("2020:01:01 12:00:00\0\0\0", 22));

    QTest::newRow("with NUL") << photo << "2020:01:01 12:00:00";
    QTest::newRow("without NUL") << noNul.jpeg() << "2020:01:01 12:00:00";
    QTest::newRow("NUL padded") << padded.jpeg() << "2020:01:01 12:00:00";
    // 3 << 20 is 3 MiB, passed to the builder to give a large file around the same EXIF block.
    QTest::newRow("large photo") << JpegBuilder::jpeg(cameraPhoto(true).exifPayload(), {}, 3 << 20)
                                 << "2020:01:01 12:00:00";
    // A large APP0 pushes the APP1 block across, or past, the first 64 KiB
    // of the file: the segments are followed wherever they lead.
    auto app0 = [](int length) { return segment(0xE0, QByteArray(length - 2, '\0')); };
    const QByteArray payload = cameraPhoto(true).exifPayload();
    // app0(0xFF30) gives a 65330-byte segment; after the 2-byte SOI, the APP1 block starts at
    // 65332, just below 65536, and runs past it.
    QTest::newRow("block across the first 64 KiB") << JpegBuilder::jpeg(payload, app0(0xFF30))
                                                   << "2020:01:01 12:00:00";
    // Two 65522-byte segments put 131044 bytes before the APP1 block, which starts well past
    // 65536.
    QTest::newRow("block past the first 64 KiB") << JpegBuilder::jpeg(payload, app0(0xFFF0) + app0(0xFFF0))
                                                 << "2020:01:01 12:00:00";
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QString();
    QTest::newRow("no exif") << QByteArray("\xFF\xD8\xFF\xD9", 4) << QString();
}

void ExifReaderTest::readsDateFromFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, date);
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QString read = ExifReader::readExifDateTime(path);
    QCOMPARE(read, date);
    // Also compared by size, so a result carrying stray characters cannot pass.
    QCOMPARE(read.size(), date.size());
}

void ExifReaderTest::missingFileGivesEmptyDate()
{
    QVERIFY(ExifReader::readExifDateTime(QStringLiteral("/nonexistent/photo.jpg")).isEmpty());
}

void ExifReaderTest::readsDateAndPlaceFromHeic_data()
{
    // Reuses the II and MM rows, so the HEIC is built once for each byte order.
    readsCameraPhoto_data();
}

// The EXIF block of a HEIC sits in the container, where the camera's
// encoder (here heif-enc, from a JPEG that carries the block) puts it.
void ExifReaderTest::readsDateAndPlaceFromHeic()
{
    QFETCH(bool, littleEndian);
    QTemporaryDir dir;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = EncodedPictures::heic(image, dir.filePath("IMG_0001.HEIC"),
                                               cameraPhoto(littleEndian).exifPayload());
    QVERIFY2(!path.isEmpty(), qPrintable(EncodedPictures::lastError()));

    QCOMPARE(ExifReader::readExifDateTime(path), QStringLiteral("2020:01:01 12:00:00"));
    ExifReader reader;
    QCOMPARE(reader.readFile(path), int(ExifReader::Success));
    QCOMPARE(reader.byteAlign, littleEndian);
    QCOMPARE(reader.dateTimeOriginal, QByteArray("2019:12:31 23:59:59"));
    QCOMPARE(reader.model, QByteArray("Model 7"));
    QCOMPARE(reader.latitude, -33.5);
    QCOMPARE(reader.longitude, -(70 + 15.0 / 60 + 36.0 / 3600));
    QCOMPARE(reader.altitude, -60.0);
}

void ExifReaderTest::heicWithoutAWholeExifItemGivesNoDate_data()
{
    QTest::addColumn<bool>("withExif");
    // Zero keeps the whole file; a positive value cuts to that many bytes; -1 cuts at a place
    // found from the file itself.
    QTest::addColumn<qint64>("cutTo"); // 0: whole
    QTest::addColumn<int>("code");
    QTest::newRow("no EXIF item") << false << qint64(0) << int(ExifReader::NoExif);
    // 120 bytes is expected to end the file inside the container's boxes, before the EXIF item is
    // reachable.
    QTest::newRow("cut inside its boxes") << true << qint64(120) << int(ExifReader::NoExif);
    QTest::newRow("cut before the item's end") << true << qint64(-1) << int(ExifReader::NoExif);
}

void ExifReaderTest::heicWithoutAWholeExifItemGivesNoDate()
{
    QFETCH(bool, withExif);
    QFETCH(qint64, cutTo);
    QFETCH(int, code);
    QTemporaryDir dir;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = EncodedPictures::heic(image, dir.filePath("IMG_0002.HEIC"),
                                               withExif ? cameraPhoto(true).exifPayload() : QByteArray());
    QVERIFY2(!path.isEmpty(), qPrintable(EncodedPictures::lastError()));
    if (cutTo < 0) {
        // Cut one byte short of the end of the EXIF item, wherever the
        // encoder put it: just before the end of its TIFF block.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // Only one signature should be found, so indexOf gives -1 for the other and qMax keeps the
        // found position.
        const int tiff = qMax(bytes.indexOf(QByteArray("II*\0", 4)), bytes.indexOf(QByteArray("MM\0*", 4)));
        QVERIFY(tiff > 0);
        // The TIFF block's first byte plus its size, minus one, ends the file one byte short of
        // the item, assuming the encoder stores the block unchanged.
        cutTo = tiff + cameraPhoto(true).tiff().size() - 1;
    }
    if (cutTo != 0)
        QVERIFY(EncodedPictures::truncate(path, cutTo));
    ExifReader reader;
    QCOMPARE(reader.readFile(path), code);
    QVERIFY(reader.dateTime.isEmpty());
    QVERIFY(ExifReader::readExifDateTime(path).isEmpty());
}

void ExifReaderTest::heicBoxSizesBeyondTheFileAreRefused_data()
{
    QTest::addColumn<QByteArray>("metaSize"); // the meta box's 32-bit size field
    // 0x7FFFFFF0 bytes, far beyond the small encoded file.
    QTest::newRow("larger than the file") << QByteArray("\x7F\xFF\xFF\xF0", 4);
    // In ISO base media boxes a size of 1 means a 64-bit size follows the type, so the reader must
    // check that one too.
    QTest::newRow("a 64-bit size follows") << QByteArray("\0\0\0\1", 4);
    // Four bytes cannot hold even the 8-byte size and type header.
    QTest::newRow("smaller than its header") << QByteArray("\0\0\0\4", 4);
}

// A file from a backup may be damaged anywhere: the reader never follows a
// size past the file, and finds no date there.
void ExifReaderTest::heicBoxSizesBeyondTheFileAreRefused()
{
    QFETCH(QByteArray, metaSize);
    QTemporaryDir dir;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = EncodedPictures::heic(image, dir.filePath("IMG_0003.HEIC"), cameraPhoto(true).exifPayload());
    QVERIFY2(!path.isEmpty(), qPrintable(EncodedPictures::lastError()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The four bytes before the box type "meta" are its 32-bit size, which the seek below
    // overwrites.
    const int meta = file.readAll().indexOf("meta");
    QVERIFY(meta >= 4);
    QVERIFY(file.seek(meta - 4) && file.write(metaSize) == 4);
    file.close();
    ExifReader reader;
    QCOMPARE(reader.readFile(path), int(ExifReader::NoExif));
    QVERIFY(reader.dateTime.isEmpty());
}

void ExifReaderTest::parsesExifDateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("standard") << "2020:01:01 12:00:00" << QDateTime(QDate(2020, 1, 1), QTime(12, 0, 0));
    // Only the colon form is accepted; dashes give an invalid date.
    QTest::newRow("dashes") << "2020-01-01 12:00:00" << QDateTime();
    QTest::newRow("blank camera date") << "    :  :     :  :  " << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

void ExifReaderTest::parsesExifDateText()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime parsed = ExifReader::toDateTime(text);
    QCOMPARE(parsed.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(parsed, expected);
}

void ExifReaderTest::takenDateComesBeforeChangedDate_data()
{
    QTest::addColumn<QByteArray>("taken");   // DateTimeOriginal, in the Exif IFD
    QTest::addColumn<QByteArray>("changed"); // DateTime, in IFD0
    QTest::addColumn<QDateTime>("expected");
    const QDateTime takenAt(QDate(2019, 7, 14), QTime(8, 30, 0));
    const QDateTime changedAt(QDate(2023, 1, 2), QTime(3, 4, 5));
    QTest::newRow("taken only") << QByteArray("2019:07:14 08:30:00") << QByteArray() << takenAt;
    QTest::newRow("taken and changed") << QByteArray("2019:07:14 08:30:00") << QByteArray("2023:01:02 03:04:05")
                                       << takenAt;
    QTest::newRow("changed only") << QByteArray() << QByteArray("2023:01:02 03:04:05") << changedAt;
    // A taken date of blanks is unusable, so the changed date is expected instead.
    QTest::newRow("taken left blank") << QByteArray("    :  :     :  :  ") << QByteArray("2023:01:02 03:04:05")
                                      << changedAt;
    QTest::newRow("neither") << QByteArray() << QByteArray() << QDateTime();
}

void ExifReaderTest::takenDateComesBeforeChangedDate()
{
    QFETCH(QByteArray, taken);
    QFETCH(QByteArray, changed);
    QFETCH(QDateTime, expected);
    JpegBuilder b(true);
    b.add(JpegBuilder::Ifd0, 271, 2, 6, b.ascii("Maker"));
    // The count 20 fits each row's 19-character date plus its NUL.
    if (!changed.isEmpty())
        b.add(JpegBuilder::Ifd0, 306, 2, 20, b.ascii(changed));
    if (!taken.isEmpty())
        b.add(JpegBuilder::ExifIfd, 36867, 2, 20, b.ascii(taken));
    QTemporaryDir dir;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    const QString path = EncodedPictures::jpegWithExif(image, dir.filePath("photo.jpg"), b.exifPayload());
    QVERIFY2(!path.isEmpty(), qPrintable(EncodedPictures::lastError()));
    QCOMPARE(ExifReader::readTakenDateTime(path), expected);
}

// Where the EXIF block lies in the file, and which date and offset it
// gives: read in three zones, a date with an offset is one instant, a date
// without one the local time of each zone.
void ExifReaderTest::takenInstantOfEveryLayout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("taken"); // the local date and time read; empty: none
    QTest::addColumn<int>("offset");    // seconds east of UTC, or NoOffset

    // 23:30 at +09:00 is 14:30 UTC, the same instant in every zone the test reads it in.
    const QByteArray tokyo = exifWithDates("2023:08:14 23:30:00", "+09:00");
    const QByteArray jfif = segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    const QByteArray xmp = segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                                             + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
    // Segments near their largest: the file is past the first 64 KiB long
    // before its EXIF block.
    const QByteArray extendedXmp = segment(0xE1, QByteArray("http://ns.adobe.com/xmp/extension/\0", 35)
                                                     + QByteArray(65000, 'x'));
    const QByteArray icc = segment(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14) + QByteArray(65000, '\x11'));
    const QString at2330 = QStringLiteral("2023:08:14 23:30:00");
    const int nine = 9 * 3600;

    QTest::newRow("EXIF first") << JpegBuilder::jpeg(tokyo) << at2330 << nine;
    QTest::newRow("JFIF, then EXIF") << JpegBuilder::jpeg(tokyo, jfif) << at2330 << nine;
    QTest::newRow("XMP, then EXIF") << JpegBuilder::jpeg(tokyo, jfif + xmp) << at2330 << nine;
    QTest::newRow("two APP1 and ICC segments, then EXIF")
        << JpegBuilder::jpeg(tokyo, jfif + xmp + extendedXmp + icc + icc) << at2330 << nine;
    // Two extra FF bytes before JFIF's marker; the reader must skip fill bytes to find the marker.
    QTest::newRow("fill bytes before the marker")
        << JpegBuilder::jpeg(tokyo, QByteArray("\xFF\xFF", 2) + jfif) << at2330 << nine;
    QTest::newRow("big-endian, west of UTC")
        << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", "-05:00", {}, {}, false)) << at2330
        << -5 * 3600;
    QTest::newRow("half-hour offset") << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", "+05:30")) << at2330
                                      << 5 * 3600 + 1800;
    QTest::newRow("no offset") << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", {})) << at2330 << NoOffset;
    // Each text breaks the ±HH:MM form in one way, sign, digits, separator, range or length, so
    // each one is ignored and the date is read as local time.
    for (const char *malformed : {"+9:00", "09:00", "+09-00", "+25:00", "+09:60", "   :  ", "+09:00:00"}) {
        QTest::addRow("malformed offset %s", malformed)
            << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", malformed)) << at2330 << NoOffset;
    }
    QTest::newRow("no taken date: changed date with its offset")
        << JpegBuilder::jpeg(exifWithDates({}, {}, "2024:02:29 06:15:00", "-05:00")) << "2024:02:29 06:15:00"
        << -5 * 3600;
    QTest::newRow("blank taken date: changed date with its offset")
        << JpegBuilder::jpeg(exifWithDates("    :  :     :  :  ", "+09:00", "2024:02:29 06:15:00", "-05:00"))
        << "2024:02:29 06:15:00" << -5 * 3600;
    // The taken date lacks its own offset, so the offset stored with the changed date is used, -5
    // hours.
    QTest::newRow("taken date without its own offset: the file's offset")
        << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", {}, "2024:02:29 06:15:00", "-05:00")) << at2330
        << -5 * 3600;
    QTest::newRow("taken date with its own offset: not the file's")
        << JpegBuilder::jpeg(exifWithDates("2023:08:14 23:30:00", "+09:00", "2024:02:29 06:15:00", "-05:00"))
        << at2330 << nine;
    // An offset alone gives no date, so the row expects an invalid result whatever the zone.
    QTest::newRow("offset without a date") << JpegBuilder::jpeg(exifWithDates({}, "+09:00")) << QString() << NoOffset;
    // A time that New York's clocks skip still is one with its offset.
    QTest::newRow("in New York's spring gap")
        << JpegBuilder::jpeg(exifWithDates("2023:03:12 02:30:00", "-04:00")) << "2023:03:12 02:30:00" << -4 * 3600;

    // HEIF: the EXIF item found wherever the container puts it.
    const QByteArray tiff = tokyo.mid(6);
    // Adds an image item, a grid stored in idat and a mime item around the Exif item with id 9,
    // first or last as asked, so the reader must look it up by type rather than by position.
    auto heif = [&](HeifBuilder &b, const QByteArray &item, HeifBuilder::Place place = HeifBuilder::InMdat,
                    int extents = 1, bool exifFirst = false) {
        if (exifFirst)
            b.addItem(9, "Exif", item, place, extents);
        b.addItem(1, "hvc1", QByteArray(40, '\x26'));
        b.addItem(2, "grid", QByteArray(8, '\0'), HeifBuilder::InIdat);
        b.addItem(3, "mime", QByteArray(30, '<'));
        if (!exifFirst)
            b.addItem(9, "Exif", item, place, extents);
        return b.file();
    };
    // Offset 6 skips the six-byte "Exif\0\0" header at the start of tokyo, leading to the TIFF
    // block.
    const QByteArray standard = HeifBuilder::exifItem(6, tokyo);
    {
        HeifBuilder b;
        QTest::newRow("HEIC: EXIF item last, in mdat") << heif(b, standard) << at2330 << nine;
    }
    {
        HeifBuilder b;
        // Each block below changes one builder setting from its defaults, so each row checks one
        // container variant.
        b.ilocVersion = 0;
        QTest::newRow("HEIC: EXIF item first, iloc version 0") << heif(b, standard, HeifBuilder::InMdat, 1, true)
                                                               << at2330 << nine;
    }
    {
        HeifBuilder b;
        QTest::newRow("HEIC: EXIF item in idat") << heif(b, standard, HeifBuilder::InIdat) << at2330 << nine;
    }
    {
        HeifBuilder b;
        QTest::newRow("HEIC: EXIF item in three extents") << heif(b, standard, HeifBuilder::InMdat, 3) << at2330
                                                          << nine;
    }
    {
        HeifBuilder b;
        // Combines base offsets with two extents in idat, so extent positions must be added to the
        // base before reading.
        b.baseOffsets = true;
        QTest::newRow("HEIC: extents from a base offset, in idat") << heif(b, standard, HeifBuilder::InIdat, 2)
                                                                   << at2330 << nine;
    }
    {
        HeifBuilder b;
        b.ilocVersion = 2;
        b.infeVersion = 3;
        QTest::newRow("HEIC: 32-bit item ids") << heif(b, standard) << at2330 << nine;
    }
    {
        HeifBuilder b;
        b.metaAfterMdat = true;
        b.largeMdat = true;
        QTest::newRow("HEIC: meta after a 64-bit mdat") << heif(b, standard) << at2330 << nine;
    }
    {
        HeifBuilder b;
        QTest::newRow("HEIC: TIFF block right after the offset")
            << heif(b, HeifBuilder::exifItem(0, tiff)) << at2330 << nine;
    }
    {
        HeifBuilder b;
        // The offset 0 points at the Exif header rather than the TIFF block, and the row still
        // expects the date, so the reader must get past that header.
        QTest::newRow("HEIC: offset 0 before \"Exif\"") << heif(b, HeifBuilder::exifItem(0, tokyo)) << at2330 << nine;
    }
    {
        HeifBuilder b;
        QTest::newRow("HEIC: bytes before the TIFF block")
            << heif(b, HeifBuilder::exifItem(4, QByteArray("\0\0\0\0", 4) + tiff)) << at2330 << nine;
    }
    {
        HeifBuilder b;
        // The item starts with the Exif header directly, with no offset field before it.
        QTest::newRow("HEIC: no offset field") << heif(b, tokyo) << at2330 << nine;
    }
    {
        HeifBuilder b;
        // The same block with the offset 10 in place of 6; the row expects the same result for
        // both.
        QTest::newRow("HEIC: offset counted from the item's start")
            << heif(b, HeifBuilder::exifItem(10, tokyo)) << at2330 << nine;
    }

    // A HEIC as heif-enc writes it.
    QTemporaryDir dir;
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString jpeg = EncodedPictures::jpegWithExif(image, dir.filePath("source.jpg"), tokyo);
    const QString encoded = jpeg.isEmpty() ? QString() : EncodedPictures::heicFromJpeg(jpeg, dir.filePath("IMG.HEIC"));
    QFile made(encoded);
    // QFAIL inside a _data function stops the whole test, since the row cannot be built without
    // the encoded file.
    if (encoded.isEmpty() || !made.open(QIODevice::ReadOnly))
        QFAIL(qPrintable(EncodedPictures::lastError()));
    QTest::newRow("HEIC by heif-enc") << made.readAll() << at2330 << nine;
}

void ExifReaderTest::takenInstantOfEveryLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, taken);
    QFETCH(int, offset);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("IMG_0001"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    // For an empty taken value both parses fail; the comparison after this checks that they
    // succeed exactly when a date is expected.
    const QDate date = QDate::fromString(taken.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(taken.mid(11), QStringLiteral("hh:mm:ss"));
    QCOMPARE(date.isValid() && time.isValid(), !taken.isEmpty());
    // When the row has an offset this is a fixed instant; for NoOffset it is not used.
    const QDateTime instant(date, time, Qt::OffsetFromUTC, offset == NoOffset ? 0 : offset);
    // UTC, a zone west of UTC with daylight saving and a zone east of UTC, so a date read as local
    // time gives three different instants while one with an offset gives one.
    for (const char *zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        const ZoneOverride inZone(zone);
        const QDateTime read = ExifReader::readTakenDateTime(path);
        if (taken.isEmpty()) {
            QVERIFY2(!read.isValid(), zone);
            continue;
        }
        QVERIFY2(read.isValid(), zone);
        // Built inside the loop, after ZoneOverride, so a local date is read in the zone now in
        // force: 23:30 gives 14:30 UTC in Tokyo but 23:30 UTC in UTC.
        const QDateTime expected = offset == NoOffset ? QDateTime(date, time) : instant;
        // Seconds since the epoch are compared, so only the instant counts, not whether it is held
        // as local time or with an offset.
        QVERIFY2(read.toSecsSinceEpoch() == expected.toSecsSinceEpoch(),
                 qPrintable(QStringLiteral("%1: %2, not %3").arg(zone, read.toString(Qt::ISODate),
                                                                  expected.toString(Qt::ISODate))));
    }
}

QTEST_GUILESS_MAIN(ExifReaderTest)
#include "exifreader_test.moc"
