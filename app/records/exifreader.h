#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

class QIODevice;

// Reads the EXIF block of a JPEG file, or of a HEIF file (HEIC, AVIF), where
// it is an item of the container rather than an APP1 segment. The file comes
// from a backup and is untrusted: every offset and count is checked against
// the bytes at hand. Texts are the bytes as stored, cut at the first NUL.
class ExifReader
{
public:
    enum Result
    {
        Success = 0,
        NotJpeg = 1982,
        NoExif = 1983,
        UnknownByteOrder = 1984,
        CorruptData = 1985
    };

    // A file up to this size is read whole; in a larger JPEG only its marker
    // segments before the image data are read, one at a time.
    static constexpr qint64 MaxReadBytes = 64 * 1024;
    // No more segments than this are walked before the image data.
    static constexpr int MaxSegments = 1024;

    // The DateTime text of the file, or an empty text.
    static QString readExifDateTime(const QString &path);
    // When the picture was taken: its DateTimeOriginal, else its DateTime
    // (when the file was last changed), each with its own offset from UTC
    // (OffsetTimeOriginal, OffsetTime) when the file gives one, else as the
    // computer's local time; invalid when the file has neither date in
    // EXIF's form.
    static QDateTime readTakenDateTime(const QString &path);
    // Fills the record from a JPEG or HEIF file; a result code (NotJpeg for
    // a file that is neither, or cannot be opened).
    int readFile(const QString &path);
    // An EXIF date text ("2020:01:01 12:00:00") as local time; invalid when
    // the text is not in that form.
    static QDateTime toDateTime(const QString &exifText);
    // The same date text at an EXIF offset from UTC ("+09:00", "-05:30"): an
    // instant that no time zone changes; local time when the offset is empty
    // or not in that form.
    static QDateTime toDateTime(const QString &exifText, const QString &offsetText);
    // readTakenDateTime's choice from the fields read.
    QDateTime takenDateTime() const;

    ExifReader() = default;
    void clear();
    int parseJpeg(const uchar *data, qint64 length);
    int parseExifSegment(const uchar *data, qint64 length);
    // A HEIF file's EXIF item: a 4-byte big-endian count of bytes to skip,
    // then the TIFF block (some writers keep "Exif\0\0" before it, leave
    // the count out, or count from the item's start).
    int parseHeifExif(const QByteArray &item);

    struct GpsComponents
    {
        double degrees = 0;
        double minutes = 0;
        double seconds = 0;
        char direction = '?';
    };

    bool byteAlign = false; // true for "II" (little-endian)
    QByteArray imageDescription;
    QByteArray make;
    QByteArray model;
    quint16 orientation = 0;
    quint16 bitsPerSample = 0;
    QByteArray software;
    QByteArray dateTime;
    QByteArray dateTimeOriginal;
    QByteArray dateTimeDigitized;
    QByteArray subSecTimeOriginal;
    QByteArray offsetTime;
    QByteArray offsetTimeOriginal;
    QByteArray offsetTimeDigitized;
    QByteArray copyright;
    double exposureTime = 0;
    double fNumber = 0;
    quint16 exposureProgram = 0;
    quint16 isoSpeedRatings = 0;
    double shutterSpeedValue = 0;
    double exposureBiasValue = 0;
    double subjectDistance = 0;
    double focalLength = 0;
    quint16 focalLengthIn35mm = 0;
    quint8 flashFired = 0;
    quint8 flashReturn = 0;
    quint8 flashMode = 0;
    quint16 meteringMode = 0;
    quint32 imageWidth = 0;
    quint32 imageHeight = 0;
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    quint8 altitudeRef = 0;
    double dop = 0;
    GpsComponents latitudeParts;
    GpsComponents longitudeParts;
    double lensFStopMin = 0;
    double lensFStopMax = 0;
    double lensFocalLengthMin = 0;
    double lensFocalLengthMax = 0;
    double focalPlaneXResolution = 0;
    double focalPlaneYResolution = 0;
    quint16 focalPlaneResolutionUnit = 0;
    QByteArray lensMake;
    QByteArray lensModel;

    // Parse-time views of the EXIF block, defined with the parser.
    class Block;
    struct Entry;

private:
    int parseJpegData(const uchar *data, qint64 length, bool wholeFile);
    int readJpegFile(QIODevice &file, const QByteArray &head);
    template <typename Visit>
    static int walkIfd(const Block &block, qint64 pos, Visit visit);
    void takeEntry(const Entry &e);
    void takeFlash(const Entry &e);
    void takeLensInfo(const Entry &e);
    void takeGpsEntry(const Entry &e);
};
