/*
 * Paints the tiles of a media grid. paint maps a proxy index to its MediaListModel source, reads
 * the record through Qt::DisplayRole and the thumbnail through Qt::DecorationRole, then draws in
 * layers: the picture or a placeholder, the name band, the deleted corner, the check mark and the
 * frame. Marks, placeholders and kind icons are loaded once in the constructor, and the protected
 * constructor lets a subclass supply its own play mark.
 */
#include "mediaitemdelegate.h"

#include "absentfilemark.h"
#include "devicedata.h"
#include "itemroles.h"
#include "medialistmodel.h"
#include "mediaproxymodel.h"
#include "recordaccess.h"
#include "recordbuilders.h"
#include "viewstyle.h"

#include <QPainter>
#include <QPolygon>

using DeviceData::MediaInfo;

namespace
{
    // Height of the name band at the tile's bottom; the absent mark is drawn only above it.
    constexpr int BandHeight = 30;

    // Loads an image and fits it into a side by side square, keeping its aspect ratio: a 48 x 24
    // image at side 24 becomes 24 x 12.
    QPixmap scaledImage(const QString &path, int side)
    {
        return QPixmap(path).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

MediaItemDelegate::MediaItemDelegate(int typeId, MediaProxyModel *proxy, QObject *parent)
    : MediaItemDelegate(typeId, proxy, QPixmap(QStringLiteral(":/Images/play.png")), parent)
{
}

MediaItemDelegate::MediaItemDelegate(int typeId, MediaProxyModel *proxy, const QPixmap &playMark, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_typeId(typeId)
    , m_proxy(proxy)
    , m_checkMark(scaledImage(QStringLiteral(":/Images/check_max.png"), 24))
    , m_deletedMark(scaledImage(QStringLiteral(":/Images/del_red_max.png"), 16))
    , m_playMark(playMark)
    , m_videoPlaceholder(QStringLiteral(":/Images/media/video.png"))
    , m_photoPlaceholder(QStringLiteral(":/Images/media/photo.png"))
{
    using namespace DeviceData;
    // Each kind without a thumbnail of its own gets its icon from RecordBuilders::mediaIconOf,
    // read once here rather than on every paint.
    for (int kind : {AudioKind, ArchiveKind, WordKind, SpreadsheetKind, PresentationKind, PdfKind, TextKind, OtherKind})
        m_kindIcons.insert(kind, QPixmap(RecordBuilders::mediaIconOf(kind)));
}

int MediaItemDelegate::typeId() const
{
    return m_typeId;
}

QSize MediaItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(TileSide, TileSide);
}

void MediaItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // A proxy index is turned into its source index, because AbsentRole and the thumbnail are
    // answered by the MediaListModel; an index of any other model is used as it is.
    const QModelIndex source = m_proxy && index.model() == m_proxy ? m_proxy->mapToSource(index) : index;
    // A row that maps to nothing (row -1) and anything in column 1 are left unpainted.
    if (source.row() < 0 || source.column() == 1)
        return;
    const QRect tile = option.rect;

    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    // The display value is the whole record; mediaOf reads its MediaInfo in place.
    const QVariant record = source.data(Qt::DisplayRole);
    const MediaInfo &media = MediaListModel::mediaOf(record);
    const QPixmap thumbnail = source.data(Qt::DecorationRole).value<QPixmap>();

    if (source.data(AbsentRole).toBool()) {
        // A document is known by its kind's icon, as when it is there.
        const QPixmap &placeholder = media.mediaKind == DeviceData::VideoKind   ? m_videoPlaceholder
                                     : media.mediaKind == DeviceData::ImageKind ? m_photoPlaceholder
                                     : m_kindIcons.contains(media.mediaKind)     ? m_kindIcons[media.mediaKind]
                                                                                 : m_photoPlaceholder;
        // The mark covers only the part of the tile above the band, so the name below stays
        // readable.
        AbsentFileMark::paintOnTile(painter, QRect(tile.x(), tile.y(), tile.width(), tile.height() - BandHeight),
                                    placeholder);
    } else if (media.mediaKind == DeviceData::VideoKind) {
        // A video with a still gets the play mark over it; one without a still shows only its
        // placeholder, with no play mark.
        if (!thumbnail.isNull()) {
            ViewStyle::drawCentred(painter, tile, thumbnail);
            ViewStyle::drawCentred(painter, tile, m_playMark);
        } else {
            ViewStyle::drawCentred(painter, tile, m_videoPlaceholder);
        }
    } else if (media.mediaKind == DeviceData::ImageKind && thumbnail.isNull()) {
        ViewStyle::drawCentred(painter, tile, m_photoPlaceholder);
    } else {
        // Photos that have a thumbnail and every other kind end here, drawing whatever thumbnail
        // the model holds.
        ViewStyle::drawCentred(painter, tile, thumbnail);
    }

    {
        // Each layer saves and restores the painter so its pen and brush do not reach the next
        // layer; the font and render hints set above stay for all layers.
        painter->save();
        // The band spans the full width over the bottom 30 pixels: a 141-high tile at y 0 gets a
        // band from y 111 to 141.
        QRect band(tile.x(), tile.y() + tile.height() - BandHeight, tile.width(), BandHeight);
        painter->fillRect(band, QColor(0, 0, 0, 100));
        // A 4-pixel inset on each side leaves 133 of the 141 pixels for the text.
        band.adjust(4, 4, -4, -4);
        painter->setPen(Qt::white);
        const QFontMetrics metrics(painter->font());
        // A name that fits is drawn whole; a longer one keeps its start and its end around an
        // ellipsis in the middle, so the suffix stays visible.
        const QString name = metrics.horizontalAdvance(media.name) <= band.width()
                                 ? media.name
                                 : metrics.elidedText(media.name, Qt::ElideMiddle, band.width());
        painter->drawText(band, Qt::AlignCenter, name);
        painter->restore();
    }

    if (media.deleted) {
        painter->save();
        painter->setPen(QColor(180, 180, 180, 200));
        painter->setBrush(QColor(210, 210, 210, 120));
        const int right = tile.x() + tile.width();
        const int bottom = tile.y() + tile.height();
        // A right triangle with 40-pixel legs in the bottom-right corner; the 16 x 16 red mark
        // sits inside it, 5 pixels from the right edge and 2 from the bottom.
        const QPolygon corner({QPoint(right - 41, bottom - 1), QPoint(right - 1, bottom - 41), QPoint(right - 1, bottom - 1)});
        painter->drawPolygon(corner, Qt::OddEvenFill);
        painter->drawPixmap(QRect(right - 21, bottom - 18, 16, 16), m_deletedMark);
        painter->restore();
    }

    // Only state 2 counts as checked; the mark sits 2 pixels in from the tile's top-right corner.
    if (DeviceData::checkState(record) == 2) {
        painter->save();
        painter->drawPixmap(tile.x() + tile.width() - 2 - m_checkMark.width(), tile.y() + 2, m_checkMark);
        painter->restore();
    }

    {
        painter->save();
        const bool hovered = option.state & QStyle::State_MouseOver;
        // The wider pen is shifted inward and the rectangle shortened so both widths stay inside
        // the tile: width 2 at x 0 draws from x 1 with a width of 139.
        const double width = hovered ? 2.0 : 1.0;
        QPen pen(hovered ? QColor(QStringLiteral("#558AF8")) : QColor(242, 242, 242, 255));
        pen.setWidthF(width);
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(int(tile.x() + width - 1), int(tile.y() + width - 1), int(tile.width() - width),
                          int(tile.height() - width));
        painter->restore();
    }
}
