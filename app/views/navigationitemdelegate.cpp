/*
 * Paints and sizes the rows of a category navigation list and reports clicks on their check boxes.
 * Each row's DataItemInfo, read from the display role, decides its shape. A heading is grey text
 * only. A category row has a check box, an icon taken by row number from activeIcons or
 * inactiveIcons, its name with its count, and a warning mark when the category failed. linesOf
 * wraps the name into at most MaxLines lines for the text width; both sizeHint and paint use it,
 * so a row's height and its drawn lines agree while their widths match. The current row is set
 * from outside and only picks the highlight.
 */
#include "navigationitemdelegate.h"

#include "categorytable.h"
#include "devicedata.h"
#include "viewstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

NavigationItemDelegate::NavigationItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_checkBox(new QCheckBox)
    , m_warning(QStringLiteral(":/Images/native/warning.png"))
{
    // This one check box is never shown. It lends its style sheet's check pictures to every box
    // painted.
    m_checkBox->setStyleSheet(ViewStyle::checkPictureSheet());
}

NavigationItemDelegate::~NavigationItemDelegate() = default;

int NavigationItemDelegate::currentRow() const
{
    return m_currentRow;
}

void NavigationItemDelegate::setCurrentRow(int row)
{
    m_currentRow = row;
}

QRect NavigationItemDelegate::checkBoxRect(const QRect &rowRect)
{
    // The box sits 15 px from the row's left and is centred vertically. editorEvent hit-tests the
    // same rect, so the painted box and the clickable area match.
    return QRect(rowRect.x() + 15, rowRect.y() + (rowRect.height() - BoxSize) / 2, BoxSize, BoxSize);
}

QString NavigationItemDelegate::rowText(const QFontMetrics &metrics, const QString &name, int count, int width)
{
    // A long name gives way to "…", never the count: the row's tool tip and
    // accessible name hold the whole name.
    const QString number = QStringLiteral("(%1)").arg(count);
    // Example: at width 120 with count 7, if "(7)" is 18 px wide the name is elided to 102 px and
    // "(7)" is appended. qMax keeps the width at zero or more when the count alone is wider.
    return metrics.elidedText(name, Qt::ElideRight, qMax(0, width - metrics.horizontalAdvance(number))) + number;
}

QStringList NavigationItemDelegate::rowLines(const QFont &font, const QString &name, int count, int width)
{
    // A negative count marks a heading, and no number is added.
    const QString number = count >= 0 ? QStringLiteral("(%1)").arg(count) : QString();
    const QString text = name + number;
    // Where each line starts: at a word, anywhere in a word longer than a line.
    QVector<int> starts;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line is at least 1 px wide, so a zero or negative width still breaks the text into
        // lines. Only the start index of each line is kept, and the text is cut later.
        line.setLineWidth(std::max(1, width));
        starts << line.textStart();
    }
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < starts.size() && i < MaxLines; ++i) {
        // The last kept line runs to the end of the text, so whatever lies past MaxLines lines is
        // folded into it. Example: if MaxLines were 2 and the starts were 0, 10 and 20, the second
        // line would be the text from 10 to the end.
        const int end = i + 1 < starts.size() && i + 1 < MaxLines ? starts.at(i + 1) : int(text.size());
        lines << text.mid(starts.at(i), end - starts.at(i)).trimmed();
    }
    // The last line is shortened only when the text needs more than MaxLines lines.
    if (starts.size() > MaxLines) {
        // The rest on the last line, elided before the count.
        const QFontMetrics metrics(font);
        const QString rest = lines.last();
        // The count is stripped off the folded line and appended again by rowText, so the name is
        // elided while the count stays whole.
        lines.last() = count >= 0 ? rowText(metrics, rest.left(rest.size() - number.size()), count, width)
                                  : metrics.elidedText(rest, Qt::ElideRight, width);
    }
    return lines;
}

int NavigationItemDelegate::rowHeight(const QFont &font, int lines, bool heading)
{
    const int single = heading ? HeadingHeight : RowHeight;
    if (lines <= 1)
        return single;
    const QFontMetrics metrics(font);
    const int margin = heading ? 2 : LinesMargin;
    // The height of n lines is (n - 1) line spacings, plus one font height, plus a margin above
    // and below, and never less than the single-line height. Example: with spacing 20, height 18
    // and margin 6, three lines give 40 + 18 + 12 = 70.
    return std::max(single, (lines - 1) * metrics.lineSpacing() + metrics.height() + 2 * margin);
}

QStringList NavigationItemDelegate::linesOf(const QModelIndex &index, const QFont &font, int rowWidth) const
{
    const Vx::DataItemInfo info = index.data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    const QString name = CategoryTable::translated(info.name);
    // A heading wraps within the width between its left and right insets, and passes -1 so that no
    // count is added.
    if (info.isHeading)
        return rowLines(font, name, -1, rowWidth - HeadingLeft - HeadingRight);
    int room = rowWidth - TextLeft;
    // A failed row gives up the warning mark's logical width plus a 6 px gap, so its lines wrap
    // short of the mark that paint places after the text.
    if (info.failed)
        room -= m_warning.width() / int(m_warning.devicePixelRatio()) + 6;
    return rowLines(font, name, int(info.value), room);
}

void NavigationItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const Vx::DataItemInfo info = index.data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    const QRect rect = option.rect;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();

    // The state saved here is restored on both return paths, so the font, pen and hints set below
    // do not carry over to other rows.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(FontPixelSize);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const QFontMetrics metrics(font);
    const QStringList lines = linesOf(index, font, rect.width());
    // Each line in its own box, the block centred in the row.
    const int blockHeight = (int(lines.size()) - 1) * metrics.lineSpacing() + metrics.height();
    auto drawLines = [&](QRect lineRect, bool enabled) {
        for (const QString &line : lines) {
            style->drawItemText(painter, lineRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, enabled, line,
                                QPalette::NoRole);
            lineRect.translate(0, metrics.lineSpacing());
        }
        // Returns the box of the last line drawn, which is where the warning mark is centred.
        return lineRect.translated(0, -metrics.lineSpacing());
    };

    if (info.isHeading) {
        painter->setPen(QColor(QStringLiteral("#666666")));
        const int width = rect.width() - HeadingLeft - HeadingRight;
        // A single-line heading keeps a 24 px box centred in the row. flagA decides whether its
        // text is drawn as enabled.
        if (lines.size() > 1)
            drawLines(QRect(rect.x() + HeadingLeft, rect.y() + (rect.height() - blockHeight) / 2, width,
                            metrics.height()), info.flagA);
        else
            drawLines(QRect(rect.x() + HeadingLeft, rect.y() + (rect.height() - 24) / 2, width, 24), info.flagA);
        painter->restore();
        return;
    }

    // A category that could not be read is shown like one with records.
    const bool shown = info.flagA || info.failed;
    if (shown) {
        if (index.row() == m_currentRow)
            painter->fillRect(rect, QColor(QStringLiteral("#F1F6FF")));
        else if (option.state & QStyle::State_MouseOver)
            painter->fillRect(rect, QColor(QStringLiteral("#F2F2F2")));
    }

    QStyleOptionButton box;
    box.rect = checkBoxRect(rect);
    // A checkState of 2 draws as ticked and 0 as unticked; any other value draws as partly ticked.
    box.state = info.checkState == 2 ? QStyle::State_On
                : info.checkState == 0 ? QStyle::State_Off
                                       : QStyle::State_NoChange;
    // The box is drawn enabled only when both flags are set.
    if (info.flagA && info.flagB)
        box.state |= QStyle::State_Enabled;
    // The box's own style draws the check pictures.
    m_checkBox->style()->drawControl(QStyle::CE_CheckBox, &box, painter, m_checkBox.data());

    // Icons are looked up by row number. A row without one gets a null pixmap, and no icon is
    // drawn.
    const QPixmap icon = (info.flagA ? activeIcons : inactiveIcons).value(index.row());
    if (!icon.isNull()) {
        const QSize size = icon.size() / icon.devicePixelRatio();
        // The icon is centred in a 32 px column that starts 40 px in. Its logical size is used, so
        // a high-DPI pixmap is placed by the size it appears at.
        painter->drawPixmap(rect.x() + 40 + (32 - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                            icon);
    }

    painter->setPen(QColor(shown ? QStringLiteral("#333333") : QStringLiteral("#999999")));
    // A failed category keeps room for its warning mark after the count.
    const QSize markSize = m_warning.size() / m_warning.devicePixelRatio();
    const int width = rect.width() - (rect.x() + TextLeft);
    const int room = info.failed ? width - markSize.width() - 6 : width;
    // One line as it always stood; more lines centred as a block.
    const QRect lastLine =
        lines.size() > 1 ? drawLines(QRect(rect.x() + TextLeft, rect.y() + (rect.height() - blockHeight) / 2, width,
                                           metrics.height()),
                                     shown)
                         : drawLines(QRect(rect.x() + TextLeft, rect.y() + 4, width, 30), shown);
    if (info.failed && !lines.isEmpty()) {
        // The mark right after the count, where the eye reads it with the name.
        const int textWidth = std::min(metrics.horizontalAdvance(lines.last()), room);
        // With one line the mark is centred on the row; with more, on the last line's box.
        const int lastCentre = lines.size() > 1 ? lastLine.center().y() : rect.y() + rect.height() / 2;
        painter->drawPixmap(rect.x() + TextLeft + textWidth + 6, lastCentre - markSize.height() / 2, m_warning);
    }
    painter->restore();
}

QSize NavigationItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!index.isValid())
        return size;
    const Vx::DataItemInfo info = index.data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    // As tall as the lines of its name in the list's width.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The viewport's width is preferred, and the option's rect is used when no item view is known.
    const int rowWidth = view ? view->viewport()->width() : option.rect.width();
    QFont font = option.font;
    font.setPixelSize(FontPixelSize);
    // When the row is no wider than TextLeft there is no room to wrap, so one line is assumed.
    const int lines = rowWidth > TextLeft ? int(linesOf(index, font, rowWidth).size()) : 1;
    size.setHeight(rowHeight(font, lines, info.isHeading));
    return size;
}

bool NavigationItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release inside the check box is taken: the signal is emitted and the
        // event consumed, so the base delegate does not act on it. Every other event goes to the
        // base delegate.
        if (mouse->button() == Qt::LeftButton && checkBoxRect(option.rect).contains(mouse->pos())) {
            emit checkBoxClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
