#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class RecordListProxyModel;

// The base of the row delegates of the record lists (contacts, notes): the
// rows' height, the row whose record the detail pane shows, what every row
// paints (ground, box, separator) and the row's check box at (x + 15,
// vertically centred) and its click area of 24 x 24 around the drawn 20 x 20
// box. A left-button release inside that area emits checkBoxClicked and is
// consumed; the view decides whether the record may change.
class RecordRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int CheckSize = 20;
    static constexpr int CheckHitSize = 24;
    static constexpr int CheckLeft = 15;

    // The proxy is the parent; the keyword the rows highlight is its.
    RecordRowDelegate(RecordListProxyModel *proxy, int rowHeight);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    RecordListProxyModel *proxy() const;
    // The proxy row of the record shown in the detail pane; -1 none.
    int currentRow() const;
    void setCurrentRow(int row);

    // The rectangle the check box of a row is drawn in, and the one a click
    // ticks it in.
    static QRect checkRect(const QRect &row);
    static QRect checkHitRect(const QRect &row);

signals:
    void checkBoxClicked(const QModelIndex &index);

protected:
    // The views' check pictures: ticked for state 2, else empty; faded while
    // the record may not be checked.
    void drawCheckBox(QPainter *painter, const QRect &row, int state, bool enabled) const;
    // Opens a row: saves the painter, sets a 16-pixel font and smooth
    // drawing, and paints the ground (the current row "#F1F6FF", else a row
    // in the state highlight "#F2F2F2") and the record's box. Returns the
    // font.
    QFont beginRow(QPainter *painter, const QStyleOptionViewItem &opt, const QModelIndex &index,
                   const QVariant &record, QStyle::StateFlag highlight) const;
    // Closes a row: the separator at its foot; restores the painter.
    static void endRow(QPainter *painter, const QRect &row);
    // HTML laid out in the item text area of rect, less narrower pixels on
    // its right.
    static void drawHtml(QPainter *painter, const QStyleOptionViewItem &opt, const QRect &rect, const QString &html,
                         const QFont &font, const QColor &colour, int narrower = 0);
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    RecordListProxyModel *m_proxy = nullptr;
    int m_currentRow = -1;
    int m_rowHeight = 0;
    QPixmap m_checked;
    QPixmap m_unchecked;
};
