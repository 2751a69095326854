/*
 * Gives record rows their shared painting and box hit testing: a subclass's paint calls beginRow,
 * draws its text (drawHtml helps), then endRow, whose restore pairs with beginRow's save. The box
 * geometry is static so the view and subclasses can compute it from a row rectangle alone. The
 * current row is whatever the view sets; a left release in the hit area emits checkBoxClicked and
 * the view decides the rest.
 */
#include "recordrowdelegate.h"

#include "checkabletableitemdelegate.h"
#include "recordaccess.h"
#include "recordlistproxymodel.h"
#include "viewtext.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

RecordRowDelegate::RecordRowDelegate(RecordListProxyModel *proxy, int rowHeight)
    : QStyledItemDelegate(proxy)
    , m_proxy(proxy)
    , m_rowHeight(rowHeight)
    , m_checked(QStringLiteral(":/Images/check.png"))
    , m_unchecked(QStringLiteral(":/Images/check_no.png"))
{
}

QSize RecordRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The base hint keeps its width; every row gets the same fixed height whatever its content.
    size.setHeight(m_rowHeight);
    return size;
}

RecordListProxyModel *RecordRowDelegate::proxy() const
{
    return m_proxy;
}

int RecordRowDelegate::currentRow() const
{
    return m_currentRow;
}

void RecordRowDelegate::setCurrentRow(int row)
{
    m_currentRow = row;
}

QRect RecordRowDelegate::checkRect(const QRect &row)
{
    // Example: a row at y 100, 60 high: the box sits at y 100 + (60 - 20) / 2 = 120, x + 15, 20
    // pixels square.
    return QRect(row.x() + CheckLeft, row.y() + (row.height() - CheckSize) / 2, CheckSize, CheckSize);
}

QRect RecordRowDelegate::checkHitRect(const QRect &row)
{
    // Same row: the hit area starts at y 118 and x + 15, so it overhangs the drawn box by 2 pixels
    // above and below and 4 to the right, none to the left.
    return QRect(row.x() + CheckLeft, row.y() + (row.height() - CheckHitSize) / 2, CheckHitSize, CheckHitSize);
}

void RecordRowDelegate::drawCheckBox(QPainter *painter, const QRect &row, int state, bool enabled) const
{
    painter->save();
    // The fade sits inside save/restore so it does not leak into the rest of the row.
    if (!enabled)
        painter->setOpacity(0.5);
    // Only Qt::Checked draws the tick; a partly checked state 1 draws the empty picture.
    painter->drawPixmap(checkRect(row), state == Qt::Checked ? m_checked : m_unchecked);
    painter->restore();
}

QFont RecordRowDelegate::beginRow(QPainter *painter, const QStyleOptionViewItem &opt, const QModelIndex &index,
                                  const QVariant &record, QStyle::StateFlag highlight) const
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(16);
    painter->setFont(font);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    // index.row() is a proxy row, compared with the proxy row the view set; the current row's
    // colour wins over the highlight.
    if (index.row() == currentRow())
        painter->fillRect(opt.rect, QColor(QStringLiteral("#F1F6FF")));
    else if (opt.state & highlight)
        painter->fillRect(opt.rect, QColor(QStringLiteral("#F2F2F2")));

    drawCheckBox(painter, opt.rect, DeviceData::checkState(record), DeviceData::isCheckable(record));
    // The returned font lets the subclass draw its text at the same 16-pixel size.
    return font;
}

void RecordRowDelegate::endRow(QPainter *painter, const QRect &row)
{
    painter->setPen(QColor(240, 240, 240));
    painter->drawLine(row.x(), row.bottom(), row.x() + row.width(), row.bottom());
    painter->restore();
}

void RecordRowDelegate::drawHtml(QPainter *painter, const QStyleOptionViewItem &opt, const QRect &rect,
                                 const QString &html, const QFont &font, const QColor &colour, int narrower)
{
    const QWidget *widget = opt.widget;
    // The view's own style when the option names a widget, else the application's.
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem textOption(opt);
    textOption.rect = rect;
    // The style's item text area inside rect, with the right edge pulled in by narrower pixels.
    const QRect textRect =
        style->subElementRect(QStyle::SE_ItemViewItemText, &textOption, widget).adjusted(0, 0, -narrower, 0);
    QTextDocument document;
    CheckableTableItemDelegate::layoutCellText(document, html, font, textRect.width(), colour);
    ViewText::drawClipped(painter, document, textRect);
}

bool RecordRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Presses, double clicks and other buttons fall to the base; this release is consumed so
        // no editing starts.
        if (mouse->button() == Qt::LeftButton && checkHitRect(option.rect).contains(mouse->pos())) {
            emit checkBoxClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
