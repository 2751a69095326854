/*
 * Assembles a HEIF-style byte stream from the items a test adds. Each item's bytes are split into
 * parts and written last part first, with a filler byte after each, into either the mdat payload
 * or the meta box's idat. The meta box records where every part lies. file() runs layout() and
 * meta() twice: first with a start of zero, to measure the meta box, then with the real file
 * offset of mdat's data. The public fields choose box versions, base offsets, a 64-bit mdat size
 * and whether meta comes before or after mdat.
 */
#include "heifbuilder.h"

namespace {

// Writes value big-endian into exactly size bytes, filling from the last byte backwards. Higher
// bytes that do not fit are dropped, so be(0x1234, 1) gives the single byte 0x34.
QByteArray be(quint64 value, int size)
{
    QByteArray out(size, '\0');
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        out[i] = char(value & 0xFF);
    return out;
}

QByteArray box(const char *type, const QByteArray &payload)
{
    // The 32-bit size counts the 8-byte header as well, so a 4-byte payload gives a size of 12.
    // type must point to at least four characters.
    return be(quint64(8 + payload.size()), 4) + QByteArray(type, 4) + payload;
}

QByteArray fullBox(const char *type, int version, const QByteArray &payload)
{
    // A full box puts a one-byte version and three zero flag bytes before the payload.
    return box(type, be(quint64(version), 1) + be(0, 3) + payload);
}

} // namespace

void HeifBuilder::addItem(quint32 id, const QByteArray &type, const QByteArray &data, Place place, int extents)
{
    // The part count is clamped to between 1 and the data size. An empty item still gets one part,
    // and a 3-byte item asked for 5 parts gets 3.
    m_items.append({id, type, data, place, qMax(1, qMin(extents, data.size()))});
}

QByteArray HeifBuilder::exifItem(quint32 tiffOffset, const QByteArray &bytes)
{
    return be(tiffOffset, 4) + bytes;
}

QList<QList<HeifBuilder::Extent>> HeifBuilder::layout(quint32 mdatStart, QByteArray *mdatData,
                                                      QByteArray *idatData) const
{
    QList<QList<Extent>> all;
    for (const Item &item : m_items) {
        QByteArray &target = item.place == InMdat ? *mdatData : *idatData;
        const quint32 start = item.place == InMdat ? mdatStart : 0;
        // Each part is a rounded-up share of the data. 10 bytes in 3 parts gives part = 4, so the
        // lengths come out as 4, 4 and 2.
        const int part = (item.data.size() + item.extents - 1) / item.extents;
        QList<Extent> extents;
        for (int i = 0; i < item.extents; ++i)
            extents.append({0, quint32(qMin(part, item.data.size() - i * part))});
        // Last part first, a filler byte between parts.
        for (int i = item.extents - 1; i >= 0; --i) {
            // The offset is taken before appending, so it is where this part's bytes begin. For
            // mdat it is a file offset; for idat it counts from idat's first data byte. With 10
            // bytes in 3 parts and a start of 100, part 2 lies at 100, part 1 at 103 and part 0 at
            // 108.
            extents[i].offset = start + quint32(target.size());
            target += item.data.mid(i * part, int(extents[i].length)) + QByteArray(1, '\xA5');
        }
        all.append(extents);
    }
    return all;
}

QByteArray HeifBuilder::meta(const QList<QList<Extent>> &extents, const QByteArray &idatData) const
{
    // Version 2 of iloc writes item ids and the item count in 4 bytes, lower versions in 2.
    const bool wideIds = ilocVersion == 2;
    QByteArray infos;
    for (const Item &item : m_items) {
        infos += fullBox("infe", infeVersion,
                         be(item.id, infeVersion == 3 ? 4 : 2) + be(0, 2) + item.type + QByteArray(1, '\0'));
    }
    const QByteArray iinf = fullBox("iinf", 0, be(quint64(m_items.size()), 2) + infos);

    // 0x44 sets both offset size and length size to 4 bytes. The second byte sets the base offset
    // size to 4 when baseOffsets is on, else 0, and leaves the index size at 0.
    QByteArray locations = be(0x44, 1) + be(baseOffsets ? 0x40 : 0x00, 1)
                           + be(quint64(m_items.size()), wideIds ? 4 : 2);
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items.at(i);
        // The last part was written first and so has the lowest offset. Taking it as the base
        // keeps every relative offset below from going negative.
        const quint32 base = baseOffsets ? extents.at(i).last().offset : 0;
        locations += be(item.id, wideIds ? 4 : 2);
        // Version 0 has no construction-method field, so idat items can be marked only from
        // version 1 on.
        if (ilocVersion > 0)
            locations += be(item.place == InIdat ? 1 : 0, 2);
        locations += be(0, 2); // this file
        if (baseOffsets)
            locations += be(base, 4);
        locations += be(quint64(extents.at(i).size()), 2);
        for (const Extent &extent : extents.at(i))
            locations += be(extent.offset - base, 4) + be(extent.length, 4);
    }
    const QByteArray iloc = fullBox("iloc", ilocVersion, locations);

    const QByteArray hdlr = fullBox("hdlr", 0, be(0, 4) + "pict" + be(0, 12) + QByteArray(1, '\0'));
    // With no items the primary item id falls back to 1. pitm uses 2 bytes here whatever id width
    // the other boxes use.
    const QByteArray pitm = fullBox("pitm", 0, be(m_items.isEmpty() ? 1 : m_items.first().id, 2));
    QByteArray children = hdlr + pitm + iinf + iloc;
    if (!idatData.isEmpty())
        children += box("idat", idatData);
    return fullBox("meta", 0, children);
}

QByteArray HeifBuilder::file() const
{
    const QByteArray ftyp = box("ftyp", QByteArray("heic") + be(0, 4) + "mif1heic");
    const int mdatHeader = largeMdat ? 16 : 8;
    // The meta box's size does not depend on the offsets it holds: a first
    // pass measures it.
    QByteArray mdatData, idatData;
    const int metaSize = meta(layout(0, &mdatData, &idatData), idatData).size();
    // mdat's data starts after ftyp, after the measured meta box when meta comes first, and after
    // mdat's own 8- or 16-byte header.
    const quint32 mdatStart = quint32(ftyp.size() + (metaAfterMdat ? 0 : metaSize) + mdatHeader);
    // layout() appends to both buffers, so without clearing them the second pass would lay its
    // bytes after the first pass's.
    mdatData.clear();
    idatData.clear();
    const QByteArray metaBox = meta(layout(mdatStart, &mdatData, &idatData), idatData);
    // A size field of 1 means a 64-bit size follows the type, and that size counts the 16-byte
    // header.
    const QByteArray mdat = largeMdat ? be(1, 4) + "mdat" + be(quint64(16 + mdatData.size()), 8) + mdatData
                                      : box("mdat", mdatData);
    return metaAfterMdat ? ftyp + mdat + metaBox : ftyp + metaBox + mdat;
}
