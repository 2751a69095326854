/*
 * Paints one contact row between RecordRowDelegate's beginRow and endRow: a picture, then the
 * marked name. Thumbnails are asked for through PictureRequests; each arrival is forwarded as
 * pictureArrived so the owner can repaint. Until one is found, the scaled default pixmap is drawn.
 */
#include "contactitemdelegate.h"

#include "contactlistmodel.h"
#include "devicedata.h"
#include "picturerequests.h"
#include "recordlistproxymodel.h"
#include "viewtext.h"

#include <QPainter>
#include <QPainterPath>

ContactItemDelegate::ContactItemDelegate(RecordListProxyModel *proxy)
    : RecordRowDelegate(proxy, RowHeight)
    , m_pictures(new PictureRequests({QSize(PictureSide, PictureSide), QSize(PictureSide, PictureSide)}, this))
    , m_defaultPicture(QPixmap(QStringLiteral(":/Images/defult-user.png"))
                           .scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation))
{
    // Forwards each arrival signal as pictureArrived.
    connect(m_pictures, &PictureRequests::arrived, this, &ContactItemDelegate::pictureArrived);
}

QString ContactItemDelegate::nameHtml(const QString &fullName, const QString &keyword)
{
    // Truncates to NameLength before marking, so only matches in the first 80 characters are
    // coloured.
    return ViewText::marked(fullName.left(NameLength), keyword);
}

void ContactItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QRect row = opt.rect;
    const QVariant record = index.data(Qt::DisplayRole);
    const DeviceData::ContactInfo &contact = ContactListModel::contactOf(record);

    const QFont font = beginRow(painter, opt, index, record, QStyle::State_MouseOver);
    painter->setPen(QColor(QStringLiteral("#333333")));

    QImage picture;
    m_pictures->find(contact.photoPath, &picture);
    // find leaves picture null when no thumbnail is ready, which sends the row to the default
    // picture.
    if (!picture.isNull()) {
        // Placed 49 px in and centred vertically: a 50 px row and a 36 px side give a top offset
        // of 7.
        const QRect box(row.x() + 49, row.y() + (row.height() - PictureSide) / 2, PictureSide, PictureSide);
        painter->save();
        QPainterPath circle;
        circle.addEllipse(QRectF(box));
        painter->setClipPath(circle);
        painter->drawImage(box, picture);
        painter->restore();
    } else if (!m_defaultPicture.isNull()) {
        // Side in device-independent pixels: a 72 px pixmap with ratio 2 centres as 36.
        const int side = int(m_defaultPicture.height() / m_defaultPicture.devicePixelRatio());
        painter->drawPixmap(row.x() + 49, row.y() + (row.height() - side) / 2, m_defaultPicture);
    }

    // Centres one text line: a 50 px row with a 19 px font height gives top = 15. The rect runs
    // from x + 95 to the row's right edge inclusive.
    const int top = (row.height() - QFontMetrics(font).height()) / 2;
    drawHtml(painter, opt, QRect(row.x() + 95, row.y() + top, row.right() - (row.x() + 95) + 1, row.height() - top),
             nameHtml(contact.sortName, proxy()->keyword()), font, opt.palette.color(QPalette::Text));

    endRow(painter, row);
}
