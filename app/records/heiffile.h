#pragma once

#include <QByteArray>

class QIODevice;

// The boxes of a HEIF file (HEIC, HEIF, AVIF) that hold its EXIF block: the
// item of type "Exif" named by the "meta" box, whose bytes lie where its
// "iloc" entry says (in "mdat" or in the meta box's own "idat"). The file
// comes from a backup and is untrusted: every size and offset is checked
// against the file, and nothing larger than a few megabytes is read.
class HeifFile
{
public:
    // Whether the first bytes of a file are a HEIF file type box.
    static bool isHeif(const QByteArray &head);
    // The bytes of the EXIF item (its 4-byte header offset first), or an
    // empty array when the file has none or its boxes do not add up.
    static QByteArray exifItem(QIODevice &device);

    static constexpr qint64 MaxMetaBytes = 4 * 1024 * 1024;
    static constexpr qint64 MaxExifBytes = 1024 * 1024;
};
