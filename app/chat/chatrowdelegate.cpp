/*
 * Paints the part of a conversation row that every chat list shares and turns clicks on its check
 * box into a signal. The constructor makes a check box that is never shown, only so the style can
 * draw boxes with its style sheet. It also makes a PictureRequests for 36-pixel pictures and
 * forwards that object's arrived signal as pictureArrived. paint fills the background, draws the
 * box from the row's check and checkable roles, then hands the rest to the subclass's
 * paintContent, all inside one save and restore. editorEvent tests a release against
 * checkBoxHitRect before the base delegate sees it.
 */
#include "chatrowdelegate.h"

#include "itemroles.h"
#include "picturerequests.h"
#include "viewstyle.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

ChatRowDelegate::ChatRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_checkBox(new QCheckBox)
    , m_pictures(new PictureRequests({QSize(PictureSide, PictureSide), QSize(PictureSide, PictureSide)}, this))
{
    m_checkBox->setStyleSheet(ViewStyle::checkPictureSheet());
    connect(m_pictures, &PictureRequests::arrived, this, &ChatRowDelegate::pictureArrived);
}

ChatRowDelegate::~ChatRowDelegate() = default;

int ChatRowDelegate::currentRow() const
{
    return m_currentRow;
}

void ChatRowDelegate::setCurrentRow(int row)
{
    m_currentRow = row;
}

PictureRequests *ChatRowDelegate::pictures() const
{
    return m_pictures;
}

QRect ChatRowDelegate::checkBoxHitRect(const QRect &rowRect)
{
    // The box is painted at x + 15; clicks count from x + 20.
    return QRect(rowRect.x() + 20, rowRect.y() + (rowRect.height() - BoxSize) / 2, BoxSize, BoxSize);
}

void ChatRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const QRect rect = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter->font();
    font.setPixelSize(16);
    painter->setFont(font);

    // The current row comes before hover, so the row shown in the pane keeps its blue fill while
    // under the mouse.
    if (index.row() == m_currentRow)
        painter->fillRect(rect, QColor(QStringLiteral("#F1F6FF")));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(rect, QColor(QStringLiteral("#F2F2F2")));

    QStyleOptionButton box;
    box.rect = QRect(rect.x() + 15, rect.y() + (rect.height() - BoxSize) / 2, BoxSize, BoxSize);
    // Only a check state of 2 (Qt::Checked) draws a tick; a partial state of 1 is drawn unticked.
    box.state = index.data(CheckStateRole).toInt() == 2 ? QStyle::State_On : QStyle::State_Off;
    // A row that is not checkable gets a box drawn without the enabled state.
    if (index.data(CheckableRole).toBool())
        box.state |= QStyle::State_Enabled;
    // The hidden box is passed as the widget so the style sheet set in the constructor decides the
    // box's pictures.
    m_checkBox->style()->drawControl(QStyle::CE_CheckBox, &box, painter, m_checkBox.data());

    paintContent(painter, option, index);
    painter->restore();
}

QSize ChatRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The height is always RowHeight, whatever the base computes from the text; only the width
    // comes from the base.
    size.setHeight(RowHeight);
    return size;
}

bool ChatRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left-button release inside the hit rect is taken. Returning true keeps the base
        // delegate from also handling it, and every other event falls through.
        if (mouse->button() == Qt::LeftButton && checkBoxHitRect(option.rect).contains(mouse->pos())) {
            emit checkBoxClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
