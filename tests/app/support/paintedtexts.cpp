/*
 * Collects the strings that a widget, or a painting function, hands to QPainter, without drawing
 * any pixels. TextRecordingDevice reports the widget's size with fixed 96-dpi metrics, and its
 * TextRecordingEngine records each text item's string and where its baseline starts on the device;
 * every other drawing call is ignored. paintedTexts renders a widget into such a device with its
 * graphics effects switched off while it does so, and returns the strings in the order they were
 * drawn. paintedLines runs a paint function on the device and groups the recorded runs into lines
 * by their rounded baseline, ordering each line from left to right.
 */
#include "paintedtexts.h"

#include <QGraphicsEffect>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace
{
    // Draws nothing and keeps each text item's string. It claims every
    // feature, so QPainter hands it the text as text, never as shapes.
    class TextRecordingEngine : public QPaintEngine
    {
    public:
        TextRecordingEngine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }

        QStringList texts;
        // Each text item's place on the device: its baseline's start.
        QVector<QPointF> places;

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Only the transform is tracked: text positions arrive in the painter's logical
        // coordinates and are mapped with it.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        Type type() const override { return QPaintEngine::User; }

        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            texts << item.text();
            // Positions are mapped to the device; with a translate(10, 20), a run at (5, 0) is
            // recorded at (15, 20). texts and places grow together, so entry i of one matches
            // entry i of the other.
            places << m_transform.map(at);
        }

        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawRects(const QRect *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawLines(const QLine *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawEllipse(const QRect &) override {}
        void drawPoints(const QPointF *, int) override {}
        void drawPoints(const QPoint *, int) override {}

    private:
        QTransform m_transform;
    };

    // A device of the widget's size at the screen's usual density.
    class TextRecordingDevice : public QPaintDevice
    {
    public:
        explicit TextRecordingDevice(const QSize &size)
            : m_size(size)
        {
        }

        // paintEngine is a const override, which is why m_engine is mutable.
        QPaintEngine *paintEngine() const override { return &m_engine; }
        QStringList texts() const { return m_engine.texts; }
        QVector<QPointF> places() const { return m_engine.places; }

    protected:
        int metric(PaintDeviceMetric metric) const override
        {
            switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmWidthMM:
                // Millimetres at 96 dpi: 25.4/96 = 254/960, so 960 px gives 254 mm; integer
                // division truncates.
                return m_size.width() * 254 / 960;
            case PdmHeightMM:
                return m_size.height() * 254 / 960;
            case PdmNumColors:
                return 0;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                // At a pixel ratio of 1, the scaled ratio equals the scale factor itself.
                return int(devicePixelRatioFScale());
            }
            // Any metric not listed above reads as 0.
            return 0;
        }

    private:
        QSize m_size;
        mutable TextRecordingEngine m_engine;
    };
}

QStringList paintedTexts(QWidget *widget)
{
    // A null widget gives an empty list, and nothing is rendered.
    if (!widget)
        return {};
    // A widget with a graphics effect (a dialog's shadow) is drawn into a
    // picture first: without the effect it draws its text as text.
    QList<QGraphicsEffect *> effects;
    // findChildren searches recursively; the widget itself is prepended so that its own effect is
    // switched off too.
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *each : qAsConst(widgets)) {
        QGraphicsEffect *effect = each->graphicsEffect();
        // Only effects that are enabled are switched off and remembered, so an effect that was
        // already off stays off afterwards.
        if (effect && effect->isEnabled()) {
            effect->setEnabled(false);
            effects << effect;
        }
    }
    // A zero width or height becomes 1, so the device is never empty.
    TextRecordingDevice device(widget->size().expandedTo(QSize(1, 1)));
    widget->render(&device);
    // Effects are switched back on only after render has returned.
    for (QGraphicsEffect *effect : qAsConst(effects))
        effect->setEnabled(true);
    return device.texts();
}

QStringList paintedLines(const QSize &size, const std::function<void(QPainter *)> &paint,
                         const std::function<bool(const QString &run)> &keep)
{
    // As in paintedTexts, the size is at least 1×1.
    TextRecordingDevice device(size.expandedTo(QSize(1, 1)));
    {
        // The painter lives in an inner scope, so painting ends before the records are read and
        // before the device is destroyed.
        QPainter painter(&device);
        paint(&painter);
    }
    // By baseline, then from the left.
    QMap<long, QMap<double, QString>> lines;
    const QStringList texts = device.texts();
    const QVector<QPointF> places = device.places();
    for (int i = 0; i < texts.size(); ++i) {
        // An empty keep accepts every run.
        if (!keep || keep(texts.at(i)))
            lines[std::lround(places.at(i).y())][places.at(i).x()] += texts.at(i);
    }
    QStringList joined;
    // QMap iterates in ascending key order, so lines come from top to bottom and runs from left to
    // right.
    for (const auto &line : qAsConst(lines)) {
        QString text;
        for (const QString &run : line)
            text += run;
        joined << text;
    }
    return joined;
}
