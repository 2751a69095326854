// Renders SVGs into PNG or ICO files of given sizes, all in one process (a
// process per image cost more than the drawing):
//   quenrow-render-image SOURCE.svg OUTPUT WIDTH HEIGHT [SOURCE.svg OUTPUT WIDTH HEIGHT]...
// The format follows OUTPUT's suffix. A source that does not parse or draws
// nothing at all fails the build rather than shipping a blank image.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

namespace
{
    int fail(const QString &message)
    {
        QTextStream(stderr) << "quenrow-render-image: " << message << '\n';
        return 1;
    }

    bool drawsSomething(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 0)
                    return true;
            }
        }
        return false;
    }

    // Draws SOURCE into OUTPUT; the error, or an empty string.
    QString render(const QString &source, const QString &output, const QString &widthText,
                   const QString &heightText)
    {
        bool widthOk = false;
        bool heightOk = false;
        const int width = widthText.toInt(&widthOk);
        const int height = heightText.toInt(&heightOk);
        if (!widthOk || !heightOk || width <= 0 || height <= 0 || width > 4096 || height > 4096)
            return QStringLiteral("bad size %1 x %2 for %3").arg(widthText, heightText, output);

        QSvgRenderer renderer(source);
        if (!renderer.isValid())
            return QStringLiteral("%1 is not a readable SVG").arg(source);

        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, width, height));
        }
        if (!drawsSomething(image))
            return QStringLiteral("%1 draws nothing").arg(source);

        const QString format = QFileInfo(output).suffix().toLower();
        if (!QDir().mkpath(QFileInfo(output).absolutePath()))
            return QStringLiteral("cannot make the folder of %1").arg(output);
        // Written whole or not at all: a stopped build leaves no half image.
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write %1").arg(output);
        QImageWriter writer(&file, format.toLatin1());
        if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
            return QStringLiteral("cannot write %1: %2").arg(output, writer.errorString());
        if (!file.commit())
            return QStringLiteral("cannot write %1").arg(output);
        return QString();
    }
}

int main(int argc, char *argv[])
{
    // Headless: no display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() % 4 != 0)
        return fail(QStringLiteral("usage: quenrow-render-image SOURCE.svg OUTPUT WIDTH HEIGHT "
                                   "[SOURCE.svg OUTPUT WIDTH HEIGHT]..."));
    for (int i = 0; i < args.size(); i += 4) {
        const QString error = render(args.at(i), args.at(i + 1), args.at(i + 2), args.at(i + 3));
        if (!error.isEmpty())
            return fail(error);
    }
    return 0;
}
