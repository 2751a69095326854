#pragma once

#include <QString>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QColor;
class QFont;
class QPainter;
class QPixmap;
class QRect;
class QStyleOptionViewItem;
class QListView;
class QScrollArea;
class QWidget;

namespace ViewStyle {

// A style sheet that draws a QCheckBox's indicator with the views' own check
// pictures (20 x 20): unchecked, partly checked and checked.
QString checkPictureSheet();

// Fills the widget's background with colour (its window colour in every
// colour group).
void fillWindow(QWidget *widget, const QColor &colour);

// Gives the list the fixed size width x the sum of its rows' size hints, so
// the scroll area around it scrolls, not the list.
void fitListToRows(QAbstractItemView *list, int width);

// A list of a detail pane: not editable, no frame, scrolled per item, its
// look chosen by style ("lightgray", "transparent"); no size of its own
// until fitListToRows. It is the widget of a frameless scroll area (its
// parent's child) that scrolls it.
QListView *detailList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, const QString &style,
                      QWidget *parent, QScrollArea **scroll);

// What deleted data is drawn in, "#e73e28"; a row's text in that red for a
// deleted record (a missed call), else in RGB (51, 51, 51).
QColor deletedColour();
QColor rowTextColour(bool deleted);

// The rows of the detail lists: the label's colour (the deleted red for a
// deleted record, else RGB (102, 102, 102)) and the value's (the same red,
// else "#333333").
QColor detailLabelColour(bool deleted);
QColor detailValueColour(bool deleted);
// A label, the device's own maybe: plain text at rect's top right.
void drawDetailLabel(QPainter *painter, const QStyleOptionViewItem &opt, const QRect &rect, const QString &label,
                     const QColor &colour);
// A value (html from ViewText::marked) laid out, measured and clipped at
// rect's width, so no line is cut off.
void drawDetailValue(QPainter *painter, const QRect &rect, const QString &html, const QColor &colour,
                     const QFont &font);
// Ends a row: the item's own ground drawn without text or box, then the
// painter restored.
void finishDetailRow(QPainter *painter, QStyleOptionViewItem &opt);

// A picture at its own size in the middle of tile (nothing for a null one).
void drawCentred(QPainter *painter, const QRect &tile, const QPixmap &pixmap);

} // namespace ViewStyle
