#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Pictures in the formats phones and apps store, made by Debian's real
// encoders from an image the test draws: heif-enc (HEIC, AVIF), cwebp and
// img2webp (WebP, animated WebP), ImageMagick (TIFF) and ImageMagick with
// libtiff's tiffset (DNG: a linear 16-bit TIFF with the DNG tags). Each
// writes `path` and returns it, or returns an empty text and says why in
// lastError() (a missing encoder among the reasons).
namespace EncodedPictures {

// A JPEG of image with `exifPayload` ("Exif\0\0" and a TIFF block) as its
// APP1 segment, which heif-enc carries into the HEIF file's EXIF item.
QString jpegWithExif(const QImage &image, const QString &path, const QByteArray &exifPayload);
QString heic(const QImage &image, const QString &path, const QByteArray &exifPayload = QByteArray());
// heif-enc from a JPEG file as it stands (its EXIF orientation among it).
QString heicFromJpeg(const QString &jpeg, const QString &path);
QString avif(const QImage &image, const QString &path);
QString webp(const QImage &image, const QString &path);
QString animatedWebp(const QList<QImage> &frames, const QString &path);
QString tiff(const QImage &image, const QString &path);
QString dng(const QImage &image, const QString &path);

// The file cut to its first `bytes` bytes (negative: that many off its end).
bool truncate(const QString &path, qint64 bytes);

QString lastError();

} // namespace EncodedPictures
