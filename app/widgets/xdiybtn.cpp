/*
 * Builds a check button as a rounded card holding a picture above a wrapped caption, set inside an
 * outer layout whose margins decide how large the card looks. The checked flag lives in the
 * private part. applyLook() reads that flag together with the hover state and rebuilds the card's
 * shadow and style; it runs at construction and on each change of the flag. click() only ever
 * checks, so unchecking is left to setChecked().
 */
#include "xdiybtn.h"

#include "ximagebox.h"
#include "xlabel.h"

#include <QAccessible>
#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

class XDiyBtnPrivate
{
public:
    bool checked = false;
    XImageBox *image = nullptr;
    XLabel *text = nullptr;
    QWidget *card = nullptr;
    QVBoxLayout *cardLayout = nullptr;
    QVBoxLayout *outerLayout = nullptr;
};

XDiyBtn::XDiyBtn(QWidget *parent)
    : ClickCard(parent)
    , d(new XDiyBtnPrivate)
{
    // The style sheets in applyLook() select on this object name, so only the card gets the
    // rounded background, not the picture or caption inside it.
    d->card = new QWidget(this);
    d->card->setObjectName(QStringLiteral("shadowWidget"));
    d->card->setMouseTracking(true);

    d->image = new XImageBox(d->card);
    d->image->setMinimumSize(40, 40);
    d->text = new XLabel(d->card);
    d->text->setAlignment(Qt::AlignCenter);
    d->text->setWordWrap(true);
    // Plain text: a caption is shown as typed and is never parsed as markup.
    d->text->setTextFormat(Qt::PlainText);
    d->text->setTextColor(QColor(51, 51, 51));

    d->cardLayout = new QVBoxLayout(d->card);
    d->cardLayout->setContentsMargins(5, 15, 5, 15);
    d->cardLayout->setSpacing(25);
    d->cardLayout->addWidget(d->image, 0, Qt::AlignHCenter);
    d->cardLayout->addWidget(d->text);
    d->cardLayout->addStretch();

    d->outerLayout = new QVBoxLayout(this);
    d->outerLayout->addWidget(d->card);

    applyLook();
}

XDiyBtn::~XDiyBtn() = default;

void XDiyBtn::setImage(const QString &path, const QSize &size)
{
    if (size.isValid())
        d->image->setFixedSize(size);
    d->image->setImage(path, false);
}

void XDiyBtn::setText(const QString &text)
{
    d->text->setText(text);
    setAccessibleName(text);
}

QString XDiyBtn::text() const
{
    return d->text->text();
}

void XDiyBtn::setFont(int pointSize, bool bold)
{
    d->text->setFont(pointSize, bold);
}

void XDiyBtn::setChecked(bool checked)
{
    // A repeat of the current value returns here, so it sends no signal, no restyle and no
    // accessibility event.
    if (d->checked == checked)
        return;
    emit checkChanged();
    d->checked = checked;
    applyLook();
    // Only the checked bit is set in the change set, which tells assistive tools that only that
    // state changed.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool XDiyBtn::isChecked() const
{
    return d->checked;
}

bool XDiyBtn::isCheckable() const
{
    return true;
}

void XDiyBtn::click()
{
    if (!isEnabled())
        return;
    // An already checked card stays checked, yet clicked() is still emitted on every enabled
    // click.
    if (!d->checked)
        setChecked(true);
    emit clicked();
}

void XDiyBtn::applyLook()
{
    // The card grows while hovered.
    const int margin = isHovered() ? 5 : 10;
    // Hovered gives a margin of 5 instead of 10 on each side, so within the same outer size the
    // card is 10 pixels wider and taller.
    d->outerLayout->setContentsMargins(margin, margin, margin, margin);
    const bool lit = isHovered() || d->checked;
    auto *shadow = new QGraphicsDropShadowEffect(d->card);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    shadow->setColor(lit ? QColor(111, 227, 165) : QColor(200, 200, 200));
    // setGraphicsEffect deletes the effect it replaces.
    d->card->setGraphicsEffect(shadow);
    d->card->setStyleSheet(
        lit ? QStringLiteral("QWidget#shadowWidget {background-color: rgb(229,245,242);border: 1px solid "
                             "rgb(229,245,242);border-radius: 16px;}")
            : QStringLiteral("QWidget#shadowWidget {background-color: rgb(255,255,255);border: 1px solid "
                             "rgb(255,255,255);border-radius: 16px;}"));
}
