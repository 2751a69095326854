#include "heiffile.h"

#include <QIODevice>
#include <QVector>

namespace {

// Big-endian numbers of bytes[begin, end); a read past the end fails, and
// every read after a failure fails too.
class Cursor
{
public:
    Cursor(const QByteArray &bytes, qint64 begin, qint64 end)
        : m_bytes(bytes), m_position(begin), m_end(qMin(end, qint64(bytes.size())))
    {
    }

    bool ok() const { return m_ok; }
    qint64 position() const { return m_position; }

    // An unsigned number of 0 to 8 bytes (0 bytes read as 0).
    quint64 number(int size)
    {
        if (!m_ok || size < 0 || size > 8 || m_position > m_end - size) {
            m_ok = false;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | uchar(m_bytes.at(int(m_position + i)));
        m_position += size;
        return value;
    }

    QByteArray fourCc()
    {
        if (!m_ok || m_position > m_end - 4) {
            m_ok = false;
            return QByteArray();
        }
        const QByteArray code = m_bytes.mid(int(m_position), 4);
        m_position += 4;
        return code;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_position;
    qint64 m_end;
    bool m_ok = true;
};

struct Box
{
    QByteArray type;
    qint64 payload = 0; // where its contents start
    qint64 end = 0;     // one past its last byte
};

// The box whose header starts at `at` in `header` (which holds at least the
// header's bytes from `at` on), inside a parent that ends at `limit`.
bool boxAt(const QByteArray &header, qint64 headerStart, qint64 at, qint64 limit, Box &box)
{
    Cursor cursor(header, at - headerStart, header.size());
    quint64 size = cursor.number(4);
    box.type = cursor.fourCc();
    if (size == 1)
        size = cursor.number(8);
    else if (size == 0) // the rest of its parent
        size = quint64(limit - at);
    if (!cursor.ok())
        return false;
    const qint64 headerSize = cursor.position() + headerStart - at;
    if (size < quint64(headerSize) || size > quint64(limit - at))
        return false;
    box.payload = at + headerSize;
    box.end = at + qint64(size);
    return true;
}

// The boxes directly inside bytes[begin, end).
QVector<Box> children(const QByteArray &bytes, qint64 begin, qint64 end)
{
    QVector<Box> boxes;
    for (qint64 at = begin; at < end;) {
        Box box;
        if (!boxAt(bytes, 0, at, end, box))
            break;
        boxes.append(box);
        at = box.end;
    }
    return boxes;
}

const Box *find(const QVector<Box> &boxes, const char *type)
{
    for (const Box &box : boxes)
        if (box.type == type)
            return &box;
    return nullptr;
}

// The top-level "meta" box, read whole; empty when there is none.
QByteArray readMeta(QIODevice &device)
{
    constexpr int MaxTopLevelBoxes = 1024;
    const qint64 fileSize = device.size();
    qint64 at = 0;
    for (int i = 0; i < MaxTopLevelBoxes && at < fileSize; ++i) {
        if (!device.seek(at))
            return QByteArray();
        const QByteArray header = device.read(16);
        Box box;
        if (!boxAt(header, at, at, fileSize, box))
            return QByteArray();
        if (box.type == "meta") {
            if (box.end - at > HeifFile::MaxMetaBytes || !device.seek(at))
                return QByteArray();
            const QByteArray meta = device.read(box.end - at);
            return meta.size() == box.end - at ? meta : QByteArray();
        }
        at = box.end;
    }
    return QByteArray();
}

constexpr quint32 NoItem = 0;

// The id of the first item of type "Exif" listed by "iinf".
quint32 exifItemId(const QByteArray &meta, const Box &iinf)
{
    Cursor cursor(meta, iinf.payload, iinf.end);
    const quint64 version = cursor.number(1);
    cursor.number(3); // flags
    cursor.number(version == 0 ? 2 : 4); // entry count
    if (!cursor.ok())
        return NoItem;
    for (const Box &infe : children(meta, cursor.position(), iinf.end)) {
        if (infe.type != "infe")
            continue;
        Cursor entry(meta, infe.payload, infe.end);
        const quint64 entryVersion = entry.number(1);
        entry.number(3);
        if (entryVersion < 2) // no item type before version 2
            continue;
        const quint64 id = entry.number(entryVersion == 2 ? 2 : 4);
        entry.number(2); // protection index
        if (entry.fourCc() == "Exif" && entry.ok() && id != NoItem)
            return quint32(id);
    }
    return NoItem;
}

struct Extent
{
    quint64 offset = 0;
    quint64 length = 0;
};

struct Location
{
    quint64 constructionMethod = 0; // 0 offsets in the file, 1 in "idat"
    quint64 dataReference = 0;      // 0 this file
    quint64 baseOffset = 0;
    QVector<Extent> extents;
};

bool validSize(quint64 size)
{
    return size == 0 || size == 4 || size == 8;
}

// The "iloc" entry of item `id`.
bool locate(const QByteArray &meta, const Box &iloc, quint32 id, Location &location)
{
    Cursor cursor(meta, iloc.payload, iloc.end);
    const quint64 version = cursor.number(1);
    cursor.number(3);
    const quint64 sizes = cursor.number(1);
    const quint64 moreSizes = cursor.number(1);
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseOffsetSize = int(moreSizes >> 4);
    const bool indexed = version == 1 || version == 2;
    const int indexSize = indexed ? int(moreSizes & 15) : 0;
    if (!cursor.ok() || version > 2 || !validSize(quint64(offsetSize)) || !validSize(quint64(lengthSize))
        || !validSize(quint64(baseOffsetSize)) || !validSize(quint64(indexSize)))
        return false;
    const quint64 itemCount = cursor.number(version < 2 ? 2 : 4);
    for (quint64 item = 0; item < itemCount && cursor.ok(); ++item) {
        const quint64 itemId = cursor.number(version < 2 ? 2 : 4);
        Location found;
        if (indexed)
            found.constructionMethod = cursor.number(2) & 15;
        found.dataReference = cursor.number(2);
        found.baseOffset = cursor.number(baseOffsetSize);
        const quint64 extentCount = cursor.number(2);
        for (quint64 e = 0; e < extentCount && cursor.ok(); ++e) {
            cursor.number(indexSize);
            Extent extent;
            extent.offset = cursor.number(offsetSize);
            extent.length = cursor.number(lengthSize);
            if (itemId == id)
                found.extents.append(extent);
        }
        if (cursor.ok() && itemId == id) {
            location = found;
            return true;
        }
    }
    return false;
}

// The extents' bytes, in order, from `source` (the file, or the bytes of
// "idat" as a range of the meta box). A length of 0 means the rest.
template <typename Read>
QByteArray gather(const Location &location, quint64 sourceSize, Read read)
{
    QByteArray bytes;
    for (const Extent &extent : location.extents) {
        if (location.baseOffset > sourceSize || extent.offset > sourceSize - location.baseOffset)
            return QByteArray();
        const quint64 start = location.baseOffset + extent.offset;
        const quint64 length = extent.length == 0 ? sourceSize - start : extent.length;
        if (length > sourceSize - start || length > quint64(HeifFile::MaxExifBytes - bytes.size()))
            return QByteArray();
        const QByteArray part = read(qint64(start), qint64(length));
        if (part.size() != qint64(length))
            return QByteArray();
        bytes += part;
    }
    return bytes;
}

} // namespace

bool HeifFile::isHeif(const QByteArray &head)
{
    static const QVector<QByteArray> brands = {"mif1", "msf1", "miaf", "heic", "heix", "heim", "heis",
                                               "hevc", "hevx", "avif", "avis"};
    Box ftyp;
    if (!boxAt(head, 0, 0, head.size(), ftyp) || ftyp.type != "ftyp")
        return false;
    // The major brand, then the compatible ones after the minor version.
    for (qint64 at = ftyp.payload; at + 4 <= ftyp.end; at += at == ftyp.payload ? 8 : 4)
        if (brands.contains(head.mid(int(at), 4)))
            return true;
    return false;
}

QByteArray HeifFile::exifItem(QIODevice &device)
{
    const QByteArray meta = readMeta(device);
    if (meta.isEmpty())
        return QByteArray();
    Box box;
    if (!boxAt(meta, 0, 0, meta.size(), box))
        return QByteArray();
    // "meta" is a full box: a version and flags before its children.
    const QVector<Box> boxes = children(meta, box.payload + 4, box.end);
    const Box *iinf = find(boxes, "iinf");
    const Box *iloc = find(boxes, "iloc");
    if (!iinf || !iloc)
        return QByteArray();
    const quint32 id = exifItemId(meta, *iinf);
    Location location;
    if (id == NoItem || !locate(meta, *iloc, id, location) || location.dataReference != 0
        || location.extents.isEmpty())
        return QByteArray();
    if (location.constructionMethod == 0) {
        return gather(location, quint64(device.size()), [&device](qint64 start, qint64 length) {
            return device.seek(start) ? device.read(length) : QByteArray();
        });
    }
    const Box *idat = find(boxes, "idat");
    if (location.constructionMethod != 1 || !idat)
        return QByteArray();
    return gather(location, quint64(idat->end - idat->payload), [&meta, idat](qint64 start, qint64 length) {
        return meta.mid(int(idat->payload + start), int(length));
    });
}
