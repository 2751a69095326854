#pragma once

#include <QWidget>

// The base of the card-like buttons (the home page's cards, the choice
// cards): hovered while the mouse is over it, pressed between a left press
// and its release; a release inside the card clicks it. The look is the
// subclass's.
class ClickCard : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool pressed READ isPressed)

public:
    explicit ClickCard(QWidget *parent = nullptr);

    bool isHovered() const;
    bool isPressed() const;

    // What a left click does: emits clicked() when enabled. Assistive tools'
    // Press calls it.
    Q_INVOKABLE virtual void click();

signals:
    void clicked();
    void entered();
    void leaved();

protected:
    // Shows the current state; called as the mouse comes and goes.
    virtual void applyLook() = 0;

    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_hovered = false;
    bool m_pressed = false;
};
