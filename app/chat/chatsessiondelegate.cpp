/*
 * Paints a session row to the right of the check box: a round contact picture or a person or group
 * fallback, the name, the time with an optional asterisk, the summary and a bottom rule. The
 * fallback pictures are loaded and scaled once in the constructor. The contact picture is looked
 * up in the shared PictureRequests on every paint, keyed by the contact text role. Name and
 * summary go through drawText, which lays out ChatText::marked text in a QTextDocument so the
 * keyword is highlighted, then centres it vertically in its rectangle.
 */
#include "chatsessiondelegate.h"

#include "chatsessionmodel.h"
#include "chattext.h"
#include "checkabletableitemdelegate.h"
#include "itemroles.h"
#include "picturerequests.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace
{
    // A resource that cannot be loaded gives a null pixmap, which is returned unscaled;
    // paintContent tests isNull before drawing, so nothing is drawn for it.
    QPixmap fitted(const QString &path, int side)
    {
        const QPixmap picture(path);
        // KeepAspectRatio fits the longer side to side; for example, 72 x 48 becomes 36 x 24.
        return picture.isNull() ? picture : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

ChatSessionDelegate::ChatSessionDelegate(QObject *parent)
    : ChatRowDelegate(parent)
    , m_person(fitted(QStringLiteral(":/Images/wa/messgae/persion.png"), PictureSide))
    , m_group(fitted(QStringLiteral(":/Images/wa/messgae/group.png"), PictureSide))
    , m_asterisk(QStringLiteral(":/Images/wa/messgae/asterisk.png"))
{
}

ChatSessionDelegate::~ChatSessionDelegate() = default;

void ChatSessionDelegate::drawText(QPainter *painter, const QRect &rect, const QString &plain, const QString &keyword,
                                   const QColor &colour, int pixelSize) const
{
    QFont font = painter->font();
    font.setPixelSize(pixelSize);
    QTextDocument document;
    // The layout width is the rect's width, so text wraps there; whatever runs past the rect's
    // height is clipped below.
    CheckableTableItemDelegate::layoutCellText(document, ChatText::marked(plain, keyword), font, rect.width(),
                                               colour);
    painter->save();
    painter->translate(rect.topLeft());
    painter->setClipRect(QRect(0, 0, rect.width(), rect.height()));
    // Centres the laid-out text in the rect. A document 20 high in a 28-high rect starts 4 pixels
    // down; a taller document gets a negative offset and is clipped at both edges.
    painter->translate(0, (rect.height() - document.size().height()) / 2);
    document.drawContents(painter);
    painter->restore();
}

void ChatSessionDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const bool deleted = index.data(DeletedRole).toBool();
    const QColor itemColour = index.data(Qt::ForegroundRole).value<QColor>();
    const QString keyword = index.data(ChatSessionModel::KeywordRole).toString();
    const QFont font = painter->font();

    QImage picture;
    // A null result, such as before the row's picture is back, falls through to the person or
    // group picture below.
    pictures()->find(index.data(ContactTextRole).toString(), &picture);
    // The picture sits 46 pixels in, right of the box at x + 15. In a 55-high row, (55 - 36) / 2
    // puts it at y + 9.
    const QRect place(rect.x() + 46, rect.y() + (rect.height() - PictureSide) / 2, PictureSide, PictureSide);
    if (!picture.isNull()) {
        painter->save();
        QPainterPath circle;
        circle.addEllipse(QRectF(place));
        // Clipping to the ellipse is what makes the picture round.
        painter->setClipPath(circle);
        painter->drawImage(place, picture);
        painter->restore();
    } else {
        const QPixmap &fallback = index.data(ChatSessionModel::GroupRole).toBool() ? m_group : m_person;
        if (!fallback.isNull())
            painter->drawPixmap(QRect(place.topLeft(), fallback.size() / fallback.devicePixelRatio()), fallback);
    }

    // Deleted rows paint name, time and summary in the model's foreground colour instead of the
    // fixed greys.
    const QColor nameColour = deleted ? itemColour : QColor(QStringLiteral("#333333"));
    drawText(painter, QRect(rect.x() + 90, rect.y() + 5, rect.width() - 166, 28),
             index.data(ChatSessionModel::NameRole).toString(), keyword, nameColour, 16);

    const QColor greyColour = deleted ? itemColour : QColor(QStringLiteral("#999999"));
    QFont timeFont = font;
    timeFont.setPixelSize(14);
    painter->setFont(timeFont);
    painter->setPen(greyColour);
    if (index.data(ChatSessionModel::StarredRole).toBool() && !m_asterisk.isNull())
        painter->drawPixmap(rect.x() + rect.width() - 20, rect.y() + (rect.height() - m_asterisk.height()) / 2 + 2,
                            m_asterisk);
    painter->drawText(QRect(rect.x() + rect.width() - 100, rect.y() + 3, 90, 24), Qt::AlignRight | Qt::AlignVCenter,
                      index.data(ChatSessionModel::TimeTextRole).toString());

    // summaryTop is measured from the row's top with the 16-pixel font saved before the time font
    // was set. A font 19 pixels high in a 55-pixel row gives 55 - 8 - 19 = 28.
    const int summaryTop = rect.height() - 8 - QFontMetrics(font).height();
    drawText(painter, QRect(rect.x() + 90, rect.y() + summaryTop, rect.width() - 95, 28),
             index.data(ChatSessionModel::SummaryRole).toString(), keyword, greyColour, 16);

    painter->setPen(QColor(240, 240, 240));
    // A 240-grey line along the row's bottom pixel separates it from the next row.
    painter->drawLine(rect.x(), rect.bottom(), rect.x() + rect.width(), rect.bottom());
}
