/*
 * Paints a button entirely by hand in one of several modes: flat colours, images chosen by hover,
 * press and enabled state, a colour body with an icon left of the text, or gradients. Setters
 * store colours, pictures and geometry in the private part and request a repaint. paintEvent()
 * runs the current mode's painter and then draws the text on top in every mode. Colours and
 * gradients are four-entry lists read by a state index: 0 normal, 1 hovered, 2 pressed, 3
 * disabled. A checked button maps to 1 for colours and to 2 for gradients.
 */
#include "xpushbutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace
{
    // One to four colours replace the first entries; five or more become the
    // list's first four.
    void mergeColors(QList<QColor> &stored, const QList<QColor> &colors)
    {
        // Example: stored {w,g,d,l} with colours {r,b} becomes {r,b,d,l}, while six colours give
        // their own first four. A list that starts with four entries therefore never has fewer,
        // which the state-indexed reads rely on.
        if (colors.size() > 4) {
            stored = colors.mid(0, 4);
            return;
        }
        for (int i = 0; i < colors.size(); ++i) {
            if (i < stored.size())
                stored[i] = colors.at(i);
            else
                stored.append(colors.at(i));
        }
    }

    void loadInto(std::unique_ptr<QPixmap> &image, const QString &path)
    {
        // The pixmap is created on first load and reused after that. A path that fails to load
        // leaves a null pixmap, which usable() and drawImage() skip.
        if (!image)
            image = std::make_unique<QPixmap>();
        image->load(path);
    }

    bool usable(const std::unique_ptr<QPixmap> &image)
    {
        return image && !image->isNull();
    }
}

class XPushButtonPrivate
{
public:
    explicit XPushButtonPrivate(XPushButton *button)
        : q(button)
    {
    }

    // Modes 0 and 5: disabled 3; checked 1; down 2; hovered 1; else 0.
    int stateIndex() const
    {
        // The order sets priority: disabled overrides everything, and a checked button shows the
        // hover colour even while pressed.
        if (!q->isEnabled())
            return 3;
        if (q->isCheckable() && q->isChecked())
            return 1;
        if (q->isDown())
            return 2;
        if (hovered || highlighted)
            return 1;
        return 0;
    }

    // Mode 6: disabled 3; checked or down 2; hovered 1; else 0.
    int gradientIndex() const
    {
        if (!q->isEnabled())
            return 3;
        // Unlike stateIndex(), a checked button here shares the pressed gradient.
        if ((q->isCheckable() && q->isChecked()) || q->isDown())
            return 2;
        if (hovered || highlighted)
            return 1;
        return 0;
    }

    // The text's colour follows the same states as the body's.
    int textIndex() const { return stateIndex(); }

    QRectF bodyRect() const
    {
        // The one-pixel inset keeps a one-pixel stroke, which is centred on the outline, inside
        // the widget.
        return QRectF(q->rect()).adjusted(1, 1, -1, -1);
    }

    void paintColors(QPainter &painter) const
    {
        const int index = stateIndex();
        // A width of 0 would be Qt's one-pixel cosmetic pen: no border at all.
        if (borderWidth > 0)
            painter.setPen(QPen(borderColors.value(index), borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(backgroundColors.value(index));
        painter.drawRoundedRect(bodyRect(), radius, radius);
    }

    void fillBehindImage(QPainter &painter) const
    {
        // There is no fill for the normal or disabled state, so the image shows over whatever is
        // behind the button. Checked and hovered use colour 1 and pressed uses colour 2, filling
        // the whole rectangle without rounding.
        int index = -1;
        if (q->isCheckable() && q->isChecked())
            index = 1;
        else if (q->isDown())
            index = 2;
        else if (hovered || highlighted)
            index = 1;
        if (index >= 0)
            painter.fillRect(q->rect(), backgroundColors.value(index));
    }

    void drawImage(QPainter &painter, const std::unique_ptr<QPixmap> &image) const
    {
        if (!image || image->isNull())
            return;
        // Stretched, the image fills the widget without keeping its proportions; otherwise it is
        // drawn at its own size, centred horizontally.
        if (stretch) {
            painter.drawPixmap(q->rect(), *image);
            return;
        }
        const int x = (q->width() - image->width()) / 2;
        // In the bottom-band layout the image sits above the caption band: a height of 100 and a
        // band of 30 give y = 25, whatever the image's height.
        const int y = textPlacement == XPushButton::BottomBand ? (q->height() - bandHeight) / 2 - 10
                                                               : (q->height() - image->height()) / 2;
        painter.drawPixmap(x, y, *image);
    }

    void paintHoverImages(QPainter &painter) const
    {
        if (fillBehind)
            fillBehindImage(painter);
        // A hover image that failed to load falls back to the normal image.
        if ((hovered || highlighted) && usable(hoverImage))
            drawImage(painter, hoverImage);
        else
            drawImage(painter, normalImage);
    }

    void paintPressedImages(QPainter &painter) const
    {
        // While pressed, only the pressed image is drawn, with no fill behind it.
        if (q->isDown())
            drawImage(painter, pressedImage);
        else
            paintHoverImages(painter);
    }

    void paintGradients(QPainter &painter) const
    {
        const int index = gradientIndex();
        painter.setPen(Qt::NoPen);
        // Reading at(index) needs four gradients; paintEvent() switches to colour mode when there
        // are fewer.
        painter.setBrush(QBrush(gradients.at(index)));
        painter.drawRoundedRect(bodyRect(), radius, radius);
        // The inner fill covers all but a ring as wide as the border, so the gradient shows as an
        // outline: a width of 2.0 leaves a 2-pixel ring.
        if (innerFill) {
            const int inset = int(borderWidth);
            painter.setBrush(backgroundColors.value(index));
            painter.drawRoundedRect(bodyRect().adjusted(inset, inset, -inset, -inset), radius, radius);
        }
    }

    void paintText(QPainter &painter, int mode) const
    {
        const QString text = q->text();
        if (text.isEmpty())
            return;
        painter.setPen(textColors.value(textIndex()));
        painter.setFont(q->font());
        QRect area;
        if (mode == XPushButton::IconMode) {
            // Example: width 120, margin 12, icon 20 and spacing 9 give a text box starting at x
            // 41 and 67 wide, ending 12 pixels from the right edge, so the text is centred between
            // the icon and the right margin.
            const int iconWidth = icon.isNull() ? 0 : icon.width();
            area = QRect(iconMargin + iconWidth + iconSpacing, 0,
                         q->width() - 2 * iconMargin - iconSpacing - iconWidth, q->height());
        } else if (textPlacement == XPushButton::BottomBand) {
            area = QRect(0, q->height() - bandHeight, q->width(), bandHeight);
        } else {
            area = q->rect().adjusted(0, 0, -1, -1);
        }
        painter.drawText(area, Qt::AlignCenter, text);
    }

    XPushButton *q;
    int mode = XPushButton::ColorMode;
    std::unique_ptr<QPixmap> normalImage;
    std::unique_ptr<QPixmap> hoverImage;
    std::unique_ptr<QPixmap> pressedImage;
    std::unique_ptr<QPixmap> disabledImage;
    QPixmap icon;
    // Each colour list holds one colour per state index: normal, hovered, pressed, disabled. The
    // defaults are a white body with a grey border and black text that turns white when disabled.
    QList<QColor> backgroundColors {QColor(255, 255, 255), QColor(204, 204, 204), QColor(170, 170, 170),
                                    QColor(216, 216, 216)};
    QList<QColor> textColors {QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255)};
    QList<QColor> borderColors {QColor(198, 198, 198), QColor(198, 198, 198), QColor(198, 198, 198),
                                QColor(232, 232, 232)};
    bool stretch = false;
    bool hovered = false;
    // Compared against XPushButton::BottomBand; any other value centres the text over the whole
    // button.
    int textPlacement = Qt::AlignCenter;
    // Height of the caption band at the bottom in the bottom-band layout.
    int bandHeight = 30;
    double borderWidth = 1.0;
    double radius = 0.0;
    bool fillBehind = false;
    bool highlighted = false;
    int iconPosition = 1;
    int iconMargin = 12;
    int iconSpacing = 9;
    // Empty until setGradients() is called; with fewer than four entries paintEvent() falls back
    // to colour mode.
    QList<QGradient> gradients;
    bool innerFill = false;
};

XPushButton::XPushButton(QWidget *parent)
    : QAbstractButton(parent)
    , d(new XPushButtonPrivate(this))
{
    setMinimumSize(20, 20);
}

XPushButton::~XPushButton() = default;

void XPushButton::setPaintMode(int mode)
{
    d->mode = mode;
    update();
}

int XPushButton::paintMode() const
{
    return d->mode;
}

void XPushButton::setBackgroundColors(const QList<QColor> &colors)
{
    mergeColors(d->backgroundColors, colors);
    // Borders follow the new body colours, so setBorderColors() must be called after this to keep
    // its own colours.
    d->borderColors = d->backgroundColors;
    update();
}

void XPushButton::setBorderColors(const QList<QColor> &colors)
{
    mergeColors(d->borderColors, colors);
    update();
}

void XPushButton::setTextColors(const QList<QColor> &colors)
{
    mergeColors(d->textColors, colors);
    update();
}

void XPushButton::setAllBackgroundColor(const QColor &color)
{
    for (QColor &entry : d->backgroundColors)
        entry = color;
    update();
}

void XPushButton::setAllBorderColor(const QColor &color)
{
    for (QColor &entry : d->borderColors)
        entry = color;
    update();
}

void XPushButton::setAllTextColor(const QColor &color)
{
    for (QColor &entry : d->textColors)
        entry = color;
    update();
}

QList<QColor> XPushButton::backgroundColors() const
{
    return d->backgroundColors;
}

QList<QColor> XPushButton::borderColors() const
{
    return d->borderColors;
}

QList<QColor> XPushButton::textColors() const
{
    return d->textColors;
}

void XPushButton::setRadius(double radius)
{
    d->radius = radius;
    update();
}

void XPushButton::setBorderWidth(double width)
{
    d->borderWidth = width;
    update();
}

void XPushButton::setFontPixelSize(int pixelSize)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    setFont(f);
    update();
}

void XPushButton::setFontPointSize(int pointSize)
{
    QFont f = font();
    f.setPointSize(pointSize);
    setFont(f);
    update();
}

void XPushButton::setBold(bool bold)
{
    QFont f = font();
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    setFont(f);
    update();
}

void XPushButton::setTextAlignment(int alignment)
{
    d->textPlacement = alignment;
    update();
}

void XPushButton::setHighlighted(bool highlighted)
{
    d->highlighted = highlighted;
    update();
}

void XPushButton::setText(const QString &text)
{
    QAbstractButton::setText(text);
    // The minimum width grows to the text's width plus 20 pixels; a later, shorter text never
    // shrinks it back.
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    if (textWidth + 20 > width())
        setMinimumWidth(textWidth + 20);
    update();
}

void XPushButton::setImage(const QString &normal)
{
    loadInto(d->normalImage, normal);
    d->mode = ImageMode;
    update();
}

void XPushButton::setImages(const QString &normal, const QString &hover, bool fillBehind)
{
    loadInto(d->normalImage, normal);
    loadInto(d->hoverImage, hover);
    d->fillBehind = fillBehind;
    d->mode = HoverImageMode;
    update();
}

void XPushButton::setImages(const QString &normal, const QString &hover, const QString &pressed)
{
    // Loads the normal and hover images and clears the fill-behind flag; the mode that call sets
    // is replaced below.
    setImages(normal, hover, false);
    loadInto(d->pressedImage, pressed);
    d->mode = PressedImageMode;
    update();
}

void XPushButton::setImages(const QString &normal, const QString &hover, const QString &pressed,
                            const QString &disabled)
{
    setImages(normal, hover, false);
    loadInto(d->pressedImage, pressed);
    loadInto(d->disabledImage, disabled);
    d->mode = DisabledImageMode;
    update();
}

void XPushButton::setIcon(const QString &path, const QSize &size, int position, int margin)
{
    // Without a valid size the icon is 20 by 20. Scaling keeps the aspect ratio, so a 40x20
    // picture becomes 20x10.
    const QSize wanted = size.isValid() ? size : QSize(20, 20);
    QPixmap icon(path);
    if (!icon.isNull() && icon.size() != wanted)
        icon = icon.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    d->icon = icon;
    d->iconPosition = position;
    // A margin of 0 or less keeps the current margin, which starts at 12.
    if (margin > 0)
        d->iconMargin = margin;
    d->mode = IconMode;
    update();
}

void XPushButton::scaleImages(const QSize &size, bool stretch)
{
    // Each loaded image is scaled in place to fit the size with its aspect ratio kept; absent or
    // unloaded images are skipped.
    for (std::unique_ptr<QPixmap> *image : {&d->normalImage, &d->hoverImage, &d->pressedImage, &d->disabledImage}) {
        if (usable(*image))
            **image = (*image)->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    d->stretch = stretch;
    update();
}

void XPushButton::setGradients(const QList<QGradient> &gradients)
{
    // Fewer than four gradients are spread over the four state slots. One fills all four slots.
    // Two give normal, then the second for the other three. Three give normal, one shared by hover
    // and pressed, then disabled. An empty list changes nothing.
    switch (gradients.size()) {
    case 0:
        break;
    case 1:
        d->gradients << gradients.at(0) << gradients.at(0) << gradients.at(0) << gradients.at(0);
        break;
    case 2:
        d->gradients << gradients.at(0) << gradients.at(1) << gradients.at(1) << gradients.at(1);
        break;
    case 3:
        d->gradients << gradients.at(0) << gradients.at(1) << gradients.at(1) << gradients.at(2);
        break;
    default:
        d->gradients = gradients;
        break;
    }
    update();
}

void XPushButton::setGradientInnerFill(bool fill)
{
    d->innerFill = fill;
    update();
}

void XPushButton::setState(int state)
{
    switch (state) {
    // 0 clears both press and hover. 1 only sets hover, so a pressed look stays. 2 only presses.
    // Any other value just repaints.
    case 0:
        setDown(false);
        d->hovered = false;
        break;
    case 1:
        d->hovered = true;
        break;
    case 2:
        setDown(true);
        break;
    default:
        break;
    }
    update();
}

void XPushButton::enterEvent(QEvent *event)
{
    d->hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void XPushButton::leaveEvent(QEvent *event)
{
    d->hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void XPushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int mode = d->mode;
    // Gradients are read by state index: with fewer than four there is
    // nothing sound to paint, so the colours stand in.
    if (mode == GradientMode && d->gradients.size() < 4)
        mode = ColorMode;
    // Smooth scaling matters only in the modes that draw pixmaps.
    if (mode != ColorMode && mode != GradientMode)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

    switch (mode) {
    case ImageMode:
        d->fillBehindImage(painter);
        d->drawImage(painter, d->normalImage);
        break;
    case HoverImageMode:
        d->paintHoverImages(painter);
        break;
    case PressedImageMode:
        d->paintPressedImages(painter);
        break;
    case DisabledImageMode:
        // A disabled button shows only the disabled image; an enabled one follows the pressed and
        // hover rules.
        if (!isEnabled()) {
            d->drawImage(painter, d->disabledImage);
        } else {
            d->paintPressedImages(painter);
        }
        break;
    case IconMode:
        d->paintColors(painter);
        if (!d->icon.isNull())
            painter.drawPixmap(d->iconMargin, (height() - d->icon.height()) / 2, d->icon);
        break;
    case GradientMode:
        d->paintGradients(painter);
        break;
    case ColorMode:
    default:
        d->paintColors(painter);
        break;
    }
    // The text is drawn last in every mode, over images, colours or gradients, in the text colour
    // chosen by stateIndex().
    d->paintText(painter, mode);
}
