/*
 * Builds a fixed-height white row of four TabButtons, one for each attachment type. A click
 * restyles the old and the new button through setButtonSelected, which also moves the current
 * index, and then emits clickedAttachmentType with the clicked index. The button texts come from a
 * table of untranslated strings and are translated again each time a LanguageChange event arrives.
 */
#include "attachmentheadview.h"

#include "tabbutton.h"

#include <QEvent>
#include <QHBoxLayout>

namespace VxLineAttachment {

namespace
{
    // Indexed like m_buttons. QT_TRANSLATE_NOOP only marks the strings for extraction, so
    // retranslate() must pass each one through tr() at run time.
    const char *const kTexts[AttachmentHeadView::ButtonCount] = {QT_TRANSLATE_NOOP("QObject", "Photos"),
                                                                 QT_TRANSLATE_NOOP("QObject", "Videos"),
                                                                 QT_TRANSLATE_NOOP("QObject", "Audios"),
                                                                 QT_TRANSLATE_NOOP("QObject", "Documents")};

    const QString kPlainSheet = QStringLiteral(
        "QPushButton#AttachmentHeadViewButton {font-size: 16px;border-radius: 5px;outline: none;"
        "background: #FFFFFF;color: #666666;border: 1px solid #CFCFCF;}");
    // The whole look, not a ":pressed" state: the selected button stays blue
    // once the mouse is released.
    const QString kSelectedSheet = QStringLiteral(
        "QPushButton#AttachmentHeadViewButton {font-size: 16px;border-radius: 5px;outline: none;"
        "background: #558AF8;color: #FFFFFF;border: 1px solid #558AF8;}");
}

AttachmentHeadView::AttachmentHeadView(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(62);
    // The palette's Window colour is painted only when autoFillBackground is on, so both steps are
    // needed for the white ground.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    setAutoFillBackground(true);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    for (int index = 0; index < ButtonCount; ++index) {
        auto *button = new TabButton(this);
        button->setObjectName(QStringLiteral("AttachmentHeadViewButton"));
        button->setFixedSize(128, 32);
        m_buttons[index] = button;
        layout->addSpacing(5);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { onButtonClicked(index); });
        // Gives each button the plain sheet. Each call also moves m_currentIndex, so it is the
        // selection of index 0 after the loop that leaves the current index at 0.
        setButtonSelected(index, false);
    }
    layout->addStretch();
    setButtonSelected(0, true);
    retranslate();
}

int AttachmentHeadView::currentIndex() const
{
    return m_currentIndex;
}

QPushButton *AttachmentHeadView::button(int index) const
{
    return index >= 0 && index < ButtonCount ? m_buttons[index] : nullptr;
}

void AttachmentHeadView::setButtonSelected(int index, bool selected)
{
    if (index < 0 || index >= ButtonCount)
        return;
    m_buttons[index]->setStyleSheet(selected ? kSelectedSheet : kPlainSheet);
    m_buttons[index]->setChecked(selected);
    m_currentIndex = index;
}

void AttachmentHeadView::retranslate()
{
    for (int index = 0; index < ButtonCount; ++index)
        m_buttons[index]->setText(QObject::tr(kTexts[index]));
}

void AttachmentHeadView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AttachmentHeadView::onButtonClicked(int index)
{
    // Deselecting must come before selecting: each call sets m_currentIndex to its own index, so
    // this order leaves it on the clicked button. Clicking the button that is already selected
    // restyles it plain, then selected, and still emits.
    setButtonSelected(m_currentIndex, false);
    setButtonSelected(index, true);
    emit clickedAttachmentType(index);
}

} // namespace VxLineAttachment
