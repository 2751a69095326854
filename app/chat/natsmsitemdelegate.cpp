/*
 * Paints one SMS conversation row: a round avatar, the name, the day of the previewed message at
 * the right, and the preview below, with the keyword marked by ChatText. Row data come from
 * NatSmsListModel's static helpers, applied to the record in DisplayRole. Avatars come from the
 * picture loader's cache and fall back to a default picture scaled once in the constructor. Names
 * and previews are drawn through a QTextDocument, so markup is rendered and cut to one line with
 * an ellipsis.
 */
#include "natsmsitemdelegate.h"

#include "chattext.h"
#include "natsmslistmodel.h"
#include "picturerequests.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>

namespace
{
    const QString kEllipsis = QStringLiteral("...");
}

NatSmsItemDelegate::NatSmsItemDelegate(QObject *parent)
    : ChatRowDelegate(parent)
{
    // A missing resource leaves m_defaultAvatar null, and paintContent then draws no avatar at
    // all.
    const QPixmap picture(QStringLiteral(":/Images/defult-user.png"));
    if (!picture.isNull())
        m_defaultAvatar = picture.scaled(AvatarSize, AvatarSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

NatSmsItemDelegate::~NatSmsItemDelegate() = default;

QString NatSmsItemDelegate::keyword() const
{
    return m_keyword;
}

void NatSmsItemDelegate::setKeyword(const QString &keyword)
{
    // Takes effect at the next paint; nothing here asks the view to repaint.
    m_keyword = keyword;
}

QPixmap NatSmsItemDelegate::avatarFor(const QString &path) const
{
    // Decoded by the loader, never while painting; the default picture
    // shows until the avatar arrives, and stays for one that cannot be read.
    QImage picture;
    // An empty path, an image not yet in the cache, or a null image all give the default picture.
    if (path.isEmpty() || !pictures()->find(path, &picture) || picture.isNull())
        return m_defaultAvatar;
    return QPixmap::fromImage(picture);
}

void NatSmsItemDelegate::drawText(QPainter *painter, const QRect &rect, const QString &plain, const QColor &colour,
                                  int pixelSize) const
{
    QFont font = painter->font();
    font.setPixelSize(pixelSize);
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    const QString wrap = QStringLiteral("<font color=\"%1\">%2</font>");
    document.setHtml(wrap.arg(colour.name(), ChatText::marked(plain, m_keyword)));
    // When the text is wider than the rectangle, the layout is hit-tested where the ellipsis must
    // begin: its width back from the right edge, half a line down. Everything from there on is
    // replaced by the ellipsis in the same colour. For example, a 200-pixel rectangle and a
    // 15-pixel ellipsis cut at x = 185. If the hit test finds no position, the text stays whole
    // and is clipped instead.
    if (document.idealWidth() > rect.width()) {
        const int ellipsis = QFontMetrics(font).horizontalAdvance(kEllipsis);
        const QPointF at(rect.width() - ellipsis, QFontMetrics(font).height() / 2.0);
        const int position = document.documentLayout()->hitTest(at, Qt::FuzzyHit);
        if (position >= 0) {
            QTextCursor cursor(&document);
            cursor.setPosition(position);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.insertHtml(wrap.arg(colour.name(), kEllipsis));
        }
    }
    painter->save();
    painter->translate(rect.topLeft());
    const QRect clip(0, 0, rect.width(), rect.height());
    painter->setClipRect(clip);
    // Vertically centred in its rectangle.
    painter->translate(0, (rect.height() - document.size().height()) / 2);
    document.drawContents(painter);
    painter->restore();
}

void NatSmsItemDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QVariant record = index.data(Qt::DisplayRole);
    const DeviceData::SMSSessionInfo &info = NatSmsListModel::session(record);
    const QColor itemColour = index.data(Qt::ForegroundRole).value<QColor>();
    const QRect rect = option.rect;
    const QFont font = painter->font();

    const QPixmap avatar = avatarFor(info.avatar);
    if (!avatar.isNull()) {
        // Logical size, so a high-DPI pixmap is placed and clipped at its device-independent size.
        const QSize size = avatar.size() / avatar.devicePixelRatio();
        const QRect place(rect.x() + 46, rect.y() + (rect.height() - size.height()) / 2, size.width(),
                          size.height());
        QPainterPath circle;
        circle.addEllipse(place);
        painter->save();
        painter->setClipPath(circle);
        painter->drawPixmap(place, avatar);
        painter->restore();
    } else if (!m_defaultAvatar.isNull()) {
        painter->drawPixmap(rect.x() + 46, rect.y() + (rect.height() - m_defaultAvatar.height()) / 2,
                            m_defaultAvatar);
    }

    // Deleted conversations take the item's ForegroundRole colour for name, date and preview;
    // others use fixed dark and light greys.
    const QColor nameColour = info.deleted ? itemColour : QColor(QStringLiteral("#333333"));
    drawText(painter, QRect(rect.x() + 90, rect.y() + 5, rect.width() - 166, 28),
             info.displayName.left(NatSmsListModel::ShownLength), nameColour, 16);

    const DeviceData::SMSInfo message = NatSmsListModel::previewedMessage(info);
    const QColor greyColour = info.deleted ? itemColour : QColor(QStringLiteral("#999999"));
    QFont dateFont = font;
    dateFont.setPixelSize(14);
    painter->setFont(dateFont);
    painter->setPen(greyColour);
    painter->drawText(QRect(rect.x() + rect.width() - 100, rect.y() + 3, 90, 24), Qt::AlignRight | Qt::AlignVCenter,
                      message.dayText);

    // The preview sits 8 pixels above the row's bottom. It is measured with the painter's font as
    // it was before the date font was set.
    const int previewTop = rect.height() - 8 - QFontMetrics(font).height();
    drawText(painter, QRect(rect.x() + 90, rect.y() + previewTop, rect.width() - 95, 28),
             NatSmsListModel::previewText(message), greyColour, 16);

    // A one-pixel separator along the row's bottom edge.
    painter->setPen(QColor(240, 240, 240));
    painter->drawLine(rect.x(), rect.bottom(), rect.right(), rect.bottom());
}
