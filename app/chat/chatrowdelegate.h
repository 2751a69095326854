#pragma once

#include <QScopedPointer>
#include <QStyledItemDelegate>

class PictureRequests;
class QCheckBox;

// What a conversation row of the Messages, LINE and WhatsApp lists shares:
// 55 pixels high, a light fill when current or hovered, the check box at
// x + 15, then the subclass's picture and texts. Pictures are decoded off
// the GUI thread (pictures()); pictureArrived asks for a repaint.
//
// A left-button release inside the 20 x 20 box at x + 20 (the drawn box
// stands at x + 15) emits checkBoxClicked and is consumed.
class ChatRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 55;
    static constexpr int PictureSide = 36;
    static constexpr int BoxSize = 20;

    ~ChatRowDelegate() override;

    // The proxy row painted as current (shown in the pane), -1 none.
    int currentRow() const;
    void setCurrentRow(int row);
    // Where a row's clicks tick its box.
    static QRect checkBoxHitRect(const QRect &rowRect);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void checkBoxClicked(const QModelIndex &index);
    // A row's picture is back: the list repaints.
    void pictureArrived();

protected:
    explicit ChatRowDelegate(QObject *parent = nullptr);

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    // Paints right of the box: the picture, the texts and the bottom line;
    // the painter's font is 16 pixels.
    virtual void paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const = 0;
    PictureRequests *pictures() const;

private:
    int m_currentRow = -1;
    // Only handed to the style as the box's widget.
    QScopedPointer<QCheckBox> m_checkBox;
    PictureRequests *m_pictures = nullptr;
};
