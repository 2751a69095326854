/*
 * Shared look and painting helpers for the data views: a check-box style sheet with picture
 * indicators, a background fill, list sizing, a list wrapped in a scroll area, and the text
 * colours of existing and deleted rows. The painting helpers are meant to be used in sequence
 * inside a delegate's paint: labels and values are drawn into their rectangles, then
 * finishDetailRow draws the item itself and calls painter->restore(), which needs a matching save
 * earlier.
 */
#include "viewstyle.h"

#include "viewtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QWidget>

namespace ViewStyle {

QString checkPictureSheet()
{
    return QStringLiteral("QCheckBox { spacing: 8px; }"
                          "QCheckBox::indicator { width: 20px; height: 20px; }"
                          "QCheckBox::indicator:unchecked { image: url(:/Images/check_no.png); }"
                          "QCheckBox::indicator:indeterminate { image: url(:/Images/check_partial.png); }"
                          "QCheckBox::indicator:checked { image: url(:/Images/check.png); }");
}

void fillWindow(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

void fitListToRows(QAbstractItemView *list, int width)
{
    // The list becomes exactly as tall as the SizeHintRole heights of its column-0 rows added
    // together, so it never scrolls itself. With no model its height is 0.
    int height = 0;
    if (const QAbstractItemModel *model = list->model()) {
        for (int row = 0; row < model->rowCount(); ++row)
            height += model->index(row, 0).data(Qt::SizeHintRole).toSize().height();
    }
    list->setFixedSize(width, height);
}

QListView *detailList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, const QString &style,
                      QWidget *parent, QScrollArea **scroll)
{
    // The list is created without a parent; setWidget gives it to the scroll area. scroll must
    // point to writable storage, as the area is returned through it.
    auto *list = new QListView;
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setProperty("style", style);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setModel(model);
    list->setItemDelegate(delegate);
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setStyleSheet(
        QStringLiteral("QScrollArea{background: transparent;border-radius: 0px;border: 0px solid #F0F0F0;}"));
    area->setWidget(list);
    *scroll = area;
    return list;
}

QColor deletedColour()
{
    // Deleted records take this one red in rows, labels and values alike.
    return QColor(QStringLiteral("#e73e28"));
}

QColor rowTextColour(bool deleted)
{
    return deleted ? deletedColour() : QColor(51, 51, 51);
}

QColor detailLabelColour(bool deleted)
{
    return deleted ? deletedColour() : QColor(102, 102, 102);
}

QColor detailValueColour(bool deleted)
{
    return deleted ? deletedColour() : QColor(QStringLiteral("#333333"));
}

void drawDetailLabel(QPainter *painter, const QStyleOptionViewItem &opt, const QRect &rect, const QString &label,
                     const QColor &colour)
{
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    QPalette palette = opt.palette;
    palette.setColor(QPalette::WindowText, colour);
    // Right-aligned and top-aligned, drawn as enabled whatever the item's state, using a copy of
    // the palette with only WindowText changed.
    style->drawItemText(painter, rect, Qt::AlignRight | Qt::AlignTop, palette, true, label, QPalette::WindowText);
}

void drawDetailValue(QPainter *painter, const QRect &rect, const QString &html, const QColor &colour,
                     const QFont &font)
{
    QTextDocument document;
    // Laid out to the rectangle's width and clipped to it, so long values do not spill into the
    // next row.
    ViewText::layOutValue(document, html, colour, font, rect.width(), Qt::AlignLeft | Qt::AlignVCenter);
    ViewText::drawClipped(painter, document, rect);
}

void finishDetailRow(QPainter *painter, QStyleOptionViewItem &opt)
{
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // The text and the check indicator are removed first, so drawControl paints only the item's
    // background, selection and focus over what is already drawn.
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->restore();
}

void drawCentred(QPainter *painter, const QRect &tile, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // Dividing by devicePixelRatio gives the logical size. For example, a 64×64 pixmap at ratio 2
    // centred in a 100×100 tile is drawn at offset 34, 34.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    painter->drawPixmap(tile.x() + (tile.width() - size.width()) / 2, tile.y() + (tile.height() - size.height()) / 2,
                        pixmap);
}

} // namespace ViewStyle
