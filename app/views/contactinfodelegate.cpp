/*
 * Paints one row of the contact detail list from a string list of label, value HTML and a "0"/"1"
 * deleted flag. The label is middle-elided into the left third and the value fills the rest, both
 * coloured by the deleted flag. rowHeight lays the value out at the value width of RowWidth, so
 * rows can be sized before they are painted.
 */
#include "contactinfodelegate.h"

#include "viewstyle.h"
#include "viewtext.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>

ContactInfoDelegate::ContactInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

int ContactInfoDelegate::valueWidth(int rowWidth)
{
    // The value gets the row minus its integer third, e.g. 100 -> 100 - 33 = 67.
    return rowWidth - rowWidth / 3;
}

int ContactInfoDelegate::rowHeight(const QString &valueHtml, const QFont &font)
{
    QFont sized(font);
    sized.setPixelSize(FontPixelSize);
    QTextDocument document;
    ViewText::layOutValue(document, valueHtml, Qt::black, sized, valueWidth(RowWidth), Qt::AlignLeft | Qt::AlignTop);
    // Adds 10 px of padding to the laid-out height and never returns less than 10.
    return std::max(10, int(document.size().height()) + 10);
}

void ContactInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStringList texts = index.data(Qt::DisplayRole).toStringList();
    const QString label = texts.value(0);
    const QString value = texts.value(1);
    const bool deleted = texts.value(2).toInt() != 0;
    const QRect row = opt.rect;

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(FontPixelSize);
    painter->setFont(font);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QColor pen = ViewStyle::detailLabelColour(deleted);
    painter->setPen(pen);

    const int third = row.width() / 3;
    // The label keeps a 15 px gap before the value column at the third.
    const QRect labelRect(row.x(), row.y(), third - 15, row.height());
    const QString shownLabel = painter->fontMetrics().elidedText(label, Qt::ElideMiddle, labelRect.width());
    ViewStyle::drawDetailLabel(painter, opt, labelRect, shownLabel, pen);

    const QSize hint = index.data(Qt::SizeHintRole).toSize();
    // The value is drawn at the height stored as the item's size hint, falling back to the option
    // rect's height.
    const int height = hint.isValid() ? hint.height() : row.height();
    ViewStyle::drawDetailValue(painter, QRect(row.x() + third, row.y(), row.width() - third, height), value,
                               ViewStyle::detailValueColour(deleted), font);

    ViewStyle::finishDetailRow(painter, opt);
}
