/*
 * Keeps hover and press state from mouse events for a card whose look a subclass draws. Entering
 * and leaving set the hover flag, call applyLook, then emit entered or leaved; press and release
 * only repaint. Both a mouse click and click() emit clicked only while the card is enabled.
 */
#include "clickcard.h"

#include <QMouseEvent>

ClickCard::ClickCard(QWidget *parent)
    : QWidget(parent)
{
}

bool ClickCard::isHovered() const
{
    return m_hovered;
}

bool ClickCard::isPressed() const
{
    return m_pressed;
}

void ClickCard::click()
{
    if (isEnabled())
        emit clicked();
}

void ClickCard::enterEvent(QEvent *event)
{
    m_hovered = true;
    applyLook();
    emit entered();
    QWidget::enterEvent(event);
}

void ClickCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    applyLook();
    emit leaved();
    QWidget::leaveEvent(event);
}

void ClickCard::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
    event->accept();
}

void ClickCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    update();
    // Dragging off the card before the release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        click();
    event->accept();
}
