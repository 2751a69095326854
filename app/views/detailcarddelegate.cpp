/*
 * Builds and paints the rows of a detail card. textRow and attachmentRow fill a QStandardItem with
 * a four-element display list plus a size hint and accessible texts. paint later reads that list
 * back: element 0 is drawn as the label, and element 3 chooses between a wrapped HTML value and an
 * attachment tile. Tile pictures come from a PictureRequests cache, and its arrived signal is
 * forwarded as pictureArrived, so the list can repaint once a picture is ready. tilePicturePath is
 * left to subclasses, which decide which file each tile is decoded from.
 */
#include "detailcarddelegate.h"

#include "absentfilemark.h"
#include "severalfilesmark.h"
#include "devicedata.h"
#include "recordbuilders.h"
#include "picturerequests.h"

#include "viewstyle.h"
#include "viewtext.h"

#include <QPainter>
#include <QPolygon>
#include <QStandardItem>
#include <QTextDocument>

#include <algorithm>

namespace
{
    // The size of the attachment tile, in pixels.
    constexpr int TileWidth = 200;
    constexpr int TileHeight = 140;
    // The width at which a value is measured for a text row's height, whatever the row's real
    // width is.
    constexpr int MeasureWidth = 280;
    // The height of the dark name strip at the foot of a tile.
    constexpr int StripHeight = 30;

    // An attachment whose file the backup lacks is kept by its name alone.
    bool isAbsent(const DeviceData::MediaInfo &attachment) { return attachment.path.isEmpty(); }
}

// The cache is given a 96 x 96 and a tile-sized 200 x 140 bound plus a third setting of 30, and is
// parented to this delegate.
DetailCardDelegate::DetailCardDelegate(int valueMargin, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_valueMargin(valueMargin)
    , m_pictures(new PictureRequests({QSize(96, 96), QSize(TileWidth, TileHeight), 30}, this))
    , m_play(QStringLiteral(":/Images/play.png"))
    , m_video(QStringLiteral(":/Images/media/video.png"))
    , m_photo(QStringLiteral(":/Images/media/photo.png"))
    , m_deleted(QStringLiteral(":/Images/del_red_max.png"))
{
    // The cache's arrival signal is relayed outward as pictureArrived.
    connect(m_pictures, &PictureRequests::arrived, this, &DetailCardDelegate::pictureArrived);
}

DetailCardDelegate::~DetailCardDelegate() = default;

QStandardItem *DetailCardDelegate::textRow(const QString &label, const QString &valueHtml, const QString &plain,
                                           bool deleted, const QFont &font, int rowWidth)
{
    // An empty value is stored and measured as "/", so the row never lays out an empty document.
    const QString value = valueHtml.isEmpty() ? QStringLiteral("/") : valueHtml;
    QFont sized(font);
    sized.setPixelSize(FontPixelSize);
    QTextDocument document;
    // This document only measures the value's height; painting lays the value out again.
    ViewText::layOutValue(document, value, Qt::black, sized, MeasureWidth, Qt::AlignLeft | Qt::AlignTop);
    auto *item = new QStandardItem;
    item->setEditable(false);
    // Element 2 is the string "1" or "0" and element 3 is invalid, which is how paint tells a text
    // row from an attachment row.
    item->setData(QVariantList{label, value, deleted ? QStringLiteral("1") : QStringLiteral("0"), QVariant()},
                  Qt::DisplayRole);
    // Assistive tools read the label directly followed by the plain text, or by "/" when the plain
    // text is empty.
    item->setData(QStringLiteral("%1%2").arg(label, plain.isEmpty() ? QStringLiteral("/") : plain),
                  Qt::AccessibleTextRole);
    // The height is the measured document plus 12, at least 32. For example, a 40 px document
    // gives 52, and a 10 px one gives 32.
    item->setSizeHint(QSize(rowWidth, std::max(32, int(document.size().height() + 12))));
    return item;
}

QStandardItem *DetailCardDelegate::attachmentRow(const QString &label, const DeviceData::MediaInfo &attachment,
                                                 bool deleted, int rowWidth)
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    // An absent file stores "/" as element 1, and the attachment itself goes in element 3 for
    // paint to pick up.
    item->setData(QVariantList{label, attachment.path.isEmpty() ? QStringLiteral("/") : attachment.path,
                               deleted ? QStringLiteral("1") : QStringLiteral("0"), QVariant::fromValue(attachment)},
                  Qt::DisplayRole);
    // The tile shows the name, and whether the backup holds the file.
    item->setData(label + attachment.name, Qt::AccessibleTextRole);
    // A file that is absent takes precedence, so such a row never also carries the several-files
    // description.
    if (isAbsent(attachment))
        item->setData(AbsentFileMark::description(), Qt::AccessibleDescriptionRole);
    else if (attachment.oneOfSeveral)
        item->setData(SeveralFilesMark::description(), Qt::AccessibleDescriptionRole);
    item->setSizeHint(QSize(rowWidth, AttachmentHeight));
    return item;
}

void DetailCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QVariantList items = index.data(Qt::DisplayRole).toList();
    // A row with no size hint falls back to 510 x 40; only the height is used, for the value's
    // rectangle.
    const QSize hint = index.data(Qt::SizeHintRole).isValid() ? index.data(Qt::SizeHintRole).toSize() : QSize(510, 40);
    // A missing or non-numeric element 2 converts to 0, which means the row is not deleted.
    const bool deleted = items.value(2).toInt() != 0;
    const QVariant attachment = items.value(3);
    const QRect row = opt.rect;

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(FontPixelSize);
    painter->setFont(font);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    ViewStyle::drawDetailLabel(painter, opt, QRect(row.x(), row.y(), LabelWidth, row.height()),
                               items.value(0).toString(), ViewStyle::detailLabelColour(deleted));

    // An attachment is recognised by the variant's type alone, so any other value in element 3
    // paints as text.
    if (attachment.userType() == qMetaTypeId<DeviceData::MediaInfo>()) {
        paintTile(painter, row, attachment.value<DeviceData::MediaInfo>());
    } else {
        // The value starts at x + 145, is m_valueMargin narrower than the rest of the row, and is
        // as tall as the size hint.
        ViewStyle::drawDetailValue(painter,
                                   QRect(row.x() + ValueLeft, row.y(), row.width() - ValueLeft - m_valueMargin,
                                         hint.height()),
                                   items.value(1).toString(), ViewStyle::detailValueColour(deleted), font);
    }

    // The painter state saved above is not restored in this method, so finishDetailRow has to end
    // the save.
    ViewStyle::finishDetailRow(painter, opt);
}

void DetailCardDelegate::paintPicture(QPainter *painter, const QRect &tile,
                                      const DeviceData::MediaInfo &attachment) const
{
    QImage image;
    // When the picture is not cached yet, image stays null and the kind's placeholder is drawn in
    // its place.
    m_pictures->find(tilePicturePath(attachment), &image);
    // A video with a picture gets the play mark centred over it; an image with a picture is
    // stretched to fill the tile.
    if (attachment.mediaKind == DeviceData::VideoKind) {
        if (!image.isNull()) {
            painter->drawImage(tile, image);
            ViewStyle::drawCentred(painter, tile, m_play);
        } else {
            ViewStyle::drawCentred(painter, tile, m_video);
        }
    } else if (attachment.mediaKind == DeviceData::ImageKind) {
        if (!image.isNull())
            painter->drawImage(tile, image);
        else
            ViewStyle::drawCentred(painter, tile, m_photo);
    } else if (!image.isNull()) {
        // Any other kind is drawn at its natural size, centred, and with no picture nothing is
        // drawn.
        const QSize size = image.size();
        painter->drawImage(tile.x() + (tile.width() - size.width()) / 2, tile.y() + (tile.height() - size.height()) / 2,
                           image);
    }
}

void DetailCardDelegate::paintTile(QPainter *painter, const QRect &row, const DeviceData::MediaInfo &attachment) const
{
    // The tile sits at the value column's left edge, at the top of the row, and covers its full
    // 200 x 140.
    const QRect tile(row.x() + ValueLeft, row.y(), TileWidth, TileHeight);
    painter->fillRect(tile, QColor(0, 0, 0, 20));
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);

    // Without a path, no picture is looked up at all.
    if (isAbsent(attachment)) {
        // Nothing stands in for the file: its kind, faded, and the mark.
        const QPixmap placeholder = attachment.mediaKind == DeviceData::VideoKind   ? m_video
                                    : attachment.mediaKind == DeviceData::ImageKind ? m_photo
                                    : QPixmap(RecordBuilders::mediaIconOf(attachment.mediaKind));
        // The mark covers the tile above the strip, 200 x 110.
        AbsentFileMark::paintOnTile(painter, QRect(tile.x(), tile.y(), tile.width(), tile.height() - StripHeight),
                                    placeholder);
    } else {
        paintPicture(painter, tile, attachment);
        // Which of them is the record's nobody can tell: the tile says so.
        if (attachment.oneOfSeveral)
            SeveralFilesMark::paintOverTile(painter, QRect(tile.x(), tile.y(), tile.width(), tile.height() - StripHeight));
    }

    // The strip covers the tile's last 30 px, at y + 110. After the 4 px inset on each side, the
    // name gets a 192 x 22 box.
    QRect strip(tile.x(), tile.y() + tile.height() - StripHeight, tile.width(), StripHeight);
    painter->fillRect(strip, QColor(0, 0, 0, 100));
    strip.adjust(4, 4, -4, -4);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(font);
    // Names that fit are drawn whole; longer ones lose their middle to an ellipsis at the strip's
    // width.
    const QString name = metrics.horizontalAdvance(attachment.name) <= strip.width()
                             ? attachment.name
                             : metrics.elidedText(attachment.name, Qt::ElideMiddle, strip.width());
    painter->drawText(strip, Qt::AlignCenter, name);

    // The attachment's own deleted flag decides the corner, independent of the row's deleted
    // element.
    if (attachment.deleted) {
        const int right = tile.right();
        const int bottom = tile.bottom();
        painter->save();
        painter->setPen(QColor(180, 180, 180, 200));
        painter->setBrush(QColor(210, 210, 210, 120));
        // The triangle has 40 px legs and sits in the tile's bottom-right corner.
        painter->drawPolygon(QPolygon({QPoint(right - 40, bottom), QPoint(right, bottom - 40), QPoint(right, bottom)}),
                             Qt::OddEvenFill);
        // The 16 x 16 icon goes at x + 179, y + 122, inside that triangle.
        painter->drawPixmap(QRect(tile.x() + tile.width() - 21, tile.y() + tile.height() - 18, 16, 16), m_deleted);
        painter->restore();
    }
}
