#pragma once

#include <QMap>
#include <QPixmap>
#include <QScopedPointer>
#include <QStyledItemDelegate>

class QCheckBox;

// Paints the category list: a group header as grey text; a category as its
// check box, icon and "Name(count)", grey without records, on a light fill
// when current or hovered; a category that could not be read gets a
// warning mark after its count. A name too long for one line is wrapped (a
// taller row), on up to three lines, beyond which it is elided; the model's
// tool tip and accessible text hold it whole. A left-button release inside a
// row's box emits checkBoxClicked.
class NavigationItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int BoxSize = 24;
    static constexpr int RowHeight = 40;
    static constexpr int HeadingHeight = 24;
    // A heading's text: from its left, and short of its right.
    static constexpr int HeadingLeft = 10;
    static constexpr int HeadingRight = 20;
    // Where a row's text begins, and its size.
    static constexpr int TextLeft = 75;
    static constexpr int FontPixelSize = 16;
    // Above and below the lines of a wrapped name.
    static constexpr int LinesMargin = 6;

    explicit NavigationItemDelegate(QObject *parent = nullptr);
    ~NavigationItemDelegate() override;

    // Icons by the row a category got when it was added.
    QMap<int, QPixmap> activeIcons;
    QMap<int, QPixmap> inactiveIcons;

    int currentRow() const;
    void setCurrentRow(int row);
    // Where a row's box is drawn and takes clicks.
    static QRect checkBoxRect(const QRect &rowRect);
    static constexpr int MaxLines = 3;
    // "Name(count)" within width: a long name ends in "…", the count stays.
    static QString rowText(const QFontMetrics &metrics, const QString &name, int count, int width);
    // "Name(count)" (a count below 0: the name alone) in lines of width in
    // font: wrapped at a word (anywhere in a word longer than a line), the
    // count kept with the name's end; past MaxLines the last line is
    // rowText's (or the name's end elided).
    static QStringList rowLines(const QFont &font, const QString &name, int count, int width);
    // The height of a category row (or a heading) of that many lines in font.
    static int rowHeight(const QFont &font, int lines, bool heading = false);
    // The lines of the row at index (a category or a heading) in a row of
    // rowWidth pixels.
    QStringList linesOf(const QModelIndex &index, const QFont &font, int rowWidth) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void checkBoxClicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    int m_currentRow = -1;
    // Only handed to the style as the box's widget.
    QScopedPointer<QCheckBox> m_checkBox;
    QPixmap m_warning;
};
