/*
 * Draws a picture rotated about the widget's centre, turning it by Step degrees on each timer tick
 * while started and hiding the widget when stopped. The loaded picture is kept apart from the one
 * drawn, which is rescaled from it on resize when scale-to-fit is on.
 */
#include "xbusyindicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

class XBusyIndicatorPrivate
{
public:
    QPixmap source; // as loaded, so repeated resizes never scale a scaled copy
    QPixmap image;
    QTimer *timer = nullptr;
    int angle = 0;
    // Milliseconds between turns; -1 passed to start() becomes DefaultInterval.
    int interval = XBusyIndicator::DefaultInterval;
    bool scaleToFit = false;
};

XBusyIndicator::XBusyIndicator(QWidget *parent)
    : QWidget(parent)
    , d(new XBusyIndicatorPrivate)
{
    d->timer = new QTimer(this);
    connect(d->timer, &QTimer::timeout, this, &XBusyIndicator::advance);
    // The program's texts are translated in one context, "QObject".
    setAccessibleName(QObject::tr("Loading"));
    hide();
}

XBusyIndicator::~XBusyIndicator() = default;

void XBusyIndicator::setImage(const QString &path, bool scaleToFit)
{
    d->source = QPixmap(path);
    // Starts unscaled; fitImage() replaces it only when scale-to-fit applies and the widget is
    // wider and taller than 1 px.
    d->image = d->source;
    d->scaleToFit = scaleToFit;
    fitImage();
    update();
}

QPixmap XBusyIndicator::image() const
{
    return d->image;
}

void XBusyIndicator::start(int interval)
{
    d->interval = interval == -1 ? DefaultInterval : interval;
    // Calling start() while running restarts the timer with the new interval.
    d->timer->start(d->interval);
    if (isHidden()) {
        show();
        raise();
    }
}

void XBusyIndicator::stop()
{
    // Hides even when the timer was not running.
    hide();
    if (d->timer->isActive())
        d->timer->stop();
}

bool XBusyIndicator::isRunning() const
{
    return d->timer->isActive();
}

int XBusyIndicator::angle() const
{
    return d->angle;
}

void XBusyIndicator::advance()
{
    d->angle += Step;
    // With Step 20 the angle runs 20, 40, … 360, then 380 exceeds 360 and resets to 20.
    if (d->angle > 360)
        d->angle = Step;
    update();
}

void XBusyIndicator::fitImage()
{
    if (d->scaleToFit && !d->source.isNull() && width() > 1 && height() > 1)
        d->image = d->source.scaled(width() - 1, height() - 1, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void XBusyIndicator::paintEvent(QPaintEvent *)
{
    if (d->image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Translating, rotating and translating back makes the rotation pivot on the widget's centre,
    // where the picture is drawn centred.
    painter.translate(width() / 2, height() / 2);
    painter.rotate(d->angle);
    painter.translate(-(width() / 2), -(height() / 2));
    painter.drawPixmap((width() - d->image.width()) / 2, (height() - d->image.height()) / 2, d->image);
}

void XBusyIndicator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(QObject::tr("Loading"));
    QWidget::changeEvent(event);
}

void XBusyIndicator::resizeEvent(QResizeEvent *event)
{
    fitImage();
    QWidget::resizeEvent(event);
}

void layOutBusyPage(QWidget *page, XBusyIndicator *indicator, QWidget *note)
{
    const auto centred = [](QWidget *widget) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(widget);
        row->addStretch();
        return row;
    };
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addLayout(centred(indicator));
    layout->addSpacing(40);
    layout->addLayout(centred(note));
    layout->addStretch();
}
