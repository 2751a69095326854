#pragma once

#include <QByteArray>
#include <QList>

// Builds the boxes of a HEIF file byte by byte: "ftyp", a "meta" box (hdlr,
// pitm, iinf, iloc, idat) and "mdat", with each item's bytes where the test
// puts them. The pictures' own bytes are stand-ins: the layouts are the
// point, among them ones that the encoder at hand does not write.
class HeifBuilder
{
public:
    enum Place
    {
        InMdat, // construction method 0: offsets in the file
        InIdat  // construction method 1: offsets in the meta box's idat
    };

    // An item of `type` ("hvc1", "grid", "Exif", "mime"), its bytes cut
    // into `extents` parts that are laid out last part first, so that only
    // a reader that follows every extent in order gets them back.
    void addItem(quint32 id, const QByteArray &type, const QByteArray &data, Place place = InMdat, int extents = 1);

    int ilocVersion = 1;      // 0 (no construction method), 1, 2 (32-bit ids)
    int infeVersion = 2;      // 2 (16-bit ids) or 3 (32-bit ids)
    bool baseOffsets = false; // each item's extents count from a base offset
    bool metaAfterMdat = false;
    bool largeMdat = false;   // "mdat" with a 64-bit size

    QByteArray file() const;

    // An EXIF item: the 4-byte offset of the TIFF block, then what follows
    // it ("Exif\0\0" and the TIFF block, or the TIFF block alone).
    static QByteArray exifItem(quint32 tiffOffset, const QByteArray &bytes);

private:
    struct Item
    {
        quint32 id;
        QByteArray type;
        QByteArray data;
        Place place;
        int extents;
    };
    struct Extent
    {
        quint32 offset;
        quint32 length;
    };
    // The parts of every item and where they lie, for data laid out from
    // `mdatStart` (the file offset of mdat's first data byte).
    QList<QList<Extent>> layout(quint32 mdatStart, QByteArray *mdatData, QByteArray *idatData) const;
    QByteArray meta(const QList<QList<Extent>> &extents, const QByteArray &idatData) const;

    QList<Item> m_items;
};
