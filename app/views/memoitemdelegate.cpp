/*
 * Paints one note row on top of the shared row delegate. beginRow prepares the row and yields its
 * font; then the title, the creation date and a body preview are drawn, and endRow finishes the
 * row. Title and preview go through lineHtml, which cuts the text to TextLength characters before
 * the proxy's keyword is marked.
 */
#include "memoitemdelegate.h"

#include "devicedata.h"
#include "memolistmodel.h"
#include "recordlistproxymodel.h"
#include "viewstyle.h"
#include "viewtext.h"

#include <QPainter>

#include <algorithm>

MemoItemDelegate::MemoItemDelegate(RecordListProxyModel *proxy)
    : RecordRowDelegate(proxy, RowHeight)
{
}

QString MemoItemDelegate::lineHtml(const QString &text, const QString &keyword)
{
    // The cut comes before the marking, so only matches that lie wholly in the first TextLength
    // characters can be coloured.
    return ViewText::marked(text.left(TextLength), keyword);
}

void MemoItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QRect row = opt.rect;
    const QString keyword = proxy()->keyword();
    const QVariant record = index.data(Qt::DisplayRole);
    const DeviceData::NotesInfo &note = MemoListModel::noteOf(record);

    const QFont font = beginRow(painter, opt, index, record, QStyle::State_Selected);

    const QColor red = ViewStyle::deletedColour();
    auto drawLine = [&](const QRect &rect, int narrower, const QString &text, const QColor &colour) {
        drawHtml(painter, opt, rect, lineHtml(text, keyword), font, colour, narrower);
    };

    // The title box starts 46 px in, past the check box. It is 181 px narrower than the row, which
    // leaves room for the date on the right.
    drawLine(QRect(row.x() + 46, row.y() + 5, row.width() - 181, 28), 15, note.title,
             note.deleted ? red : QColor(QStringLiteral("#333333")));

    const QColor grey = note.deleted ? red : QColor(QStringLiteral("#999999"));
    QFont dateFont = font;
    dateFont.setPixelSize(14);
    painter->setFont(dateFont);
    painter->setPen(grey);
    // Wide enough for the whole date in any font.
    const int dateWidth = std::max(135, QFontMetrics(dateFont).horizontalAdvance(note.createdText));
    // The date is right-aligned 8 px from the row's edge. For a row at x 0 that is 400 px wide
    // with dateWidth 135, the box spans x 257 to 392.
    painter->drawText(QRect(row.x() + row.width() - 8 - dateWidth, row.y() + 3, dateWidth, 24),
                      Qt::AlignRight | Qt::AlignVCenter, note.createdText);
    painter->setFont(font);

    const int fontHeight = QFontMetrics(font).height();
    // The preview sits 6 px above the row's bottom and is one font height from it. It takes the
    // whole width after the check box column.
    drawLine(QRect(row.x() + 46, row.y() + row.height() - 6 - fontHeight, row.width() - 46, 28), 0, note.body, grey);

    endRow(painter, row);
}
