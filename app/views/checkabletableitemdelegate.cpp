/*
 * Paints the rows of the checkable tables: striped, hover and clicked row fills, a check picture
 * in column 0, and in the other columns the rich display text. That text is laid out in a
 * QTextDocument, cut with dots when it does not fit, and painted beside an absent-file or
 * several-files mark. The hovered and clicked indexes are set from outside, and only their row
 * numbers are compared, so the whole row lights up. editorEvent reports a left release in column 0
 * as checkBoxClicked and leaves the change of state to the receiver.
 */
#include "checkabletableitemdelegate.h"

#include "absentfilemark.h"
#include "itemroles.h"
#include "severalfilesmark.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

CheckableTableItemDelegate::CheckableTableItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Index 0 is the unchecked picture and index 2 the checked one, matching the check-state
    // numbers that paint reads.
    m_checkImages = {QPixmap(QStringLiteral(":/Images/check_no.png")),
                     QPixmap(QStringLiteral(":/Images/check_partial.png")),
                     QPixmap(QStringLiteral(":/Images/check.png"))};
}

void CheckableTableItemDelegate::setHoveredIndex(const QModelIndex &index)
{
    m_hovered = index;
}

void CheckableTableItemDelegate::setClickedIndex(const QModelIndex &index)
{
    m_clicked = index;
}

QModelIndex CheckableTableItemDelegate::hoveredIndex() const
{
    return m_hovered;
}

QModelIndex CheckableTableItemDelegate::clickedIndex() const
{
    return m_clicked;
}

void CheckableTableItemDelegate::layoutCellText(QTextDocument &document, const QString &html, const QFont &font,
                                                int width, const QColor &colour)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption textOption = document.defaultTextOption();
    textOption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textOption.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(textOption);
    // The colour wraps the whole HTML, so text without a colour of its own takes the cell's
    // colour, while inner markup can still set its own.
    document.setHtml(QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), html));

    // Cut only a text that does not fit: one that does stays whole, also
    // where its end comes within the dots' width of the edge.
    if (document.idealWidth() <= width)
        return;
    const QFontMetrics metrics(font);
    // The probe sits one dots' width left of the edge, at half a line's height, and the character
    // hit there is where the cut falls. Example: width 200 with dots 12 px wide probes at x 188.
    const QPointF probe(width - metrics.horizontalAdvance(QStringLiteral("...")), metrics.height() / 2);
    const int cut = document.documentLayout()->hitTest(probe, Qt::ExactHit);
    // A miss leaves the text whole, and the painter's clip then trims it.
    if (cut < 0)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(cut);
    // The selection runs from the cut to the end, so insertText replaces the tail with dots drawn
    // in the cell colour.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(QStringLiteral("..."), format);
}

void CheckableTableItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QFont font = painter->font();
    font.setPixelSize(FontPixelSize);
    painter->save();
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    opt.state &= ~QStyle::State_HasFocus;
    // The row colours below mark the clicked and hovered rows; the style's
    // own selection fill would hide them and the text.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    // The check picture stands for the record's box; no native one beside it.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;

    // Even rows get a fill. Hover is tested before click, so a row that is both hovered and
    // clicked shows the hover fill.
    if (index.row() % 2 == 0)
        painter->fillRect(opt.rect, QColor(QStringLiteral("#F2F2F2")));
    if (m_hovered.isValid() && index.row() == m_hovered.row())
        painter->fillRect(opt.rect, QColor(QStringLiteral("#ECF3FF")));
    else if (m_clicked.isValid() && index.row() == m_clicked.row())
        painter->fillRect(opt.rect, QColor(QStringLiteral("#DFE9FD")));

    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (index.column() == 0) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        // A row counts as checked only when it is checkable and its state is 2 (Qt::Checked); a
        // partial state shows as unchecked.
        const bool checked = index.data(CheckableRole).toBool() && index.data(CheckStateRole).toInt() == 2;
        const QRect box(opt.rect.x() + (opt.rect.width() - CheckSize) / 2,
                        opt.rect.y() + (opt.rect.height() - CheckSize) / 2, CheckSize, CheckSize);
        painter->drawPixmap(box, m_checkImages.at(checked ? 2 : 0));
        // Column 0 ends here, undoing the save made at the top.
        painter->restore();
        return;
    }

    const QColor colour = opt.palette.color(QPalette::Text);
    // The current text colour is copied to every palette group, so the cell looks the same in an
    // inactive or disabled window.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        opt.palette.setBrush(group, QPalette::Text, colour);
    // The text starts 15 px in from the cell's text rectangle.
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(15, 0, 0, 0);
    const bool absent = index.data(AbsentRole).toBool();
    if (absent || index.data(SeveralRole).toBool()) {
        // The mark leaves the text its whole width where the cell holds both.
        QTextDocument whole;
        // The text is laid out with no width limit to measure its full width for the mark. The
        // mark returns the width it used, and that is taken off the right of the text rectangle.
        layoutCellText(whole, opt.text, font, QWIDGETSIZE_MAX, colour);
        const int textWidth = qCeil(whole.idealWidth());
        textRect.setRight(textRect.right()
                          - (absent ? AbsentFileMark::paintInCell(painter, textRect, textWidth)
                                    : SeveralFilesMark::paintInCell(painter, textRect, textWidth)));
    }
    QTextDocument document;
    layoutCellText(document, opt.text, font, textRect.width(), colour);
    painter->save();
    // The text is centred vertically: a 30 px rectangle and an 18 px document start 6 px down.
    painter->translate(textRect.left(), textRect.top() + (textRect.height() - document.size().height()) * 0.5);
    // The clip is set in translated coordinates, so the text never spills past its rectangle into
    // the mark or the next cell.
    painter->setClipRect(QRectF(0, 0, textRect.width(), textRect.height()));
    document.drawContents(painter);
    painter->restore();

    // Clearing the text lets the style's pass draw the item without a second copy of the text.
    opt.text.clear();
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->restore();
}

bool CheckableTableItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease && index.column() == 0) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release inside the cell counts; the base handling runs either way, and its
        // result is returned.
        if (mouse->button() == Qt::LeftButton && option.rect.contains(mouse->pos()))
            emit checkBoxClicked(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
