// The chat panes' image provider: thumbnail sizes, the placeholder for
// anything it cannot or must not show, and the scan's folders as the only
// place it reads from.
#include "chatdatafolders.h"
#include "encodedpictures.h"
#include "imageprovider.h"
#include "picturefiles.h"
#include "widgetkit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    QImage placeholder()
    {
        // The provider's placeholder as an RGB32 image; initTestCase checks it loads, since every
        // placeholder comparison depends on it.
        QImage image(QString::fromLatin1(ImageProvider::PlaceholderPath));
        return image.convertToFormat(QImage::Format_RGB32);
    }

    bool samePicture(const QImage &a, const QImage &b)
    {
        // Converting both sides to RGB32 makes images equal whenever their pixels match, even if
        // they were loaded in different formats.
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }

    // Three upright bands: red, green, blue from left to right.
    QImage bands(const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int x = 0; x < size.width(); ++x) {
            // Integer thirds of the width: for 160 columns red is x < 53, green x < 106 and blue
            // the rest.
            const QRgb colour = x < size.width() / 3 ? qRgb(255, 0, 0)
                                : x < 2 * size.width() / 3 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
            for (int y = 0; y < size.height(); ++y)
                image.setPixel(x, y, colour);
        }
        return image;
    }

    bool near(QRgb pixel, QRgb expected)
    {
        // Each channel may be off by up to 39, leaving room for lossy encoders and for scaling.
        return qAbs(qRed(pixel) - qRed(expected)) < 40 && qAbs(qGreen(pixel) - qGreen(expected)) < 40
               && qAbs(qBlue(pixel) - qBlue(expected)) < 40;
    }
}

class ImageProviderTest : public QObject
{
    Q_OBJECT

private:
    // m_scan is the only root set in initTestCase and m_elsewhere lies outside it; all tests share
    // the one provider.
    QTemporaryDir m_scan;
    QTemporaryDir m_elsewhere;
    ImageProvider m_provider;

    QString inScan(const QString &name) const { return m_scan.filePath(name); }

    // The provider's answer within a few seconds, on a thread of its own: a
    // read that blocks (a pipe opened) fails instead of hanging the test.
    QImage requestAway(const QString &id, const QString &pipeToRelease = QString())
    {
        // The request runs on its own thread with a local size; the lambda captures this and id.
        std::future<QImage> future = std::async(std::launch::async, [this, id] {
            QSize size;
            return m_provider.requestImage(id, &size, QSize());
        });
        if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Opening the other end lets the blocked read go on.
            const int writer = ::open(QFile::encodeName(pipeToRelease).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            // The worker must finish before returning; the null image that follows tells the
            // caller the request blocked.
            future.wait();
            return QImage();
        }
        return future.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scan.isValid() && m_elsewhere.isValid());
        initWidgetKit();
        // Only the scan folder is a root, so anything under m_elsewhere is outside the provider's
        // reach until rootsFollowTheScan adds it.
        ChatDataFolders::setRoots({m_scan.path()});
        QVERIFY(!placeholder().isNull());
    }

    void loadsOffTheGuiThread()
    {
        // The provider asks QML to always load off the GUI thread and hands out QImage results.
        QVERIFY(m_provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
        QCOMPARE(m_provider.imageType(), QQmlImageProviderBase::Image);
    }

    void placeholderForAnEmptyId()
    {
        QSize size;
        // An empty id gives the 120 x 120 placeholder whatever size is requested, and
        // requestPixmap gives the same size.
        const QImage image = m_provider.requestImage(QString(), &size, QSize(500, 500));
        QVERIFY(samePicture(image, placeholder()));
        QCOMPARE(size, QSize(120, 120));
        QCOMPARE(m_provider.requestPixmap(QString(), &size, QSize()).size(), QSize(120, 120));
    }

    void escapedPathsReachTheFile()
    {
        // The name holds a space, a non-ASCII letter and a percent sign, each of which a URL
        // escapes.
        const QString path = inScan(QStringLiteral("a b ü%.png"));
        QVERIFY(bands(QSize(100, 100)).save(path));
        QSize size;
        // As QML hands it over: what the view's URL keeps escaped.
        const QUrl url(QStringLiteral("image://waprovider/") + ImageProvider::idOf(path));
        // Removing the scheme and authority leaves "/" followed by the id, so mid(1) drops that
        // slash.
        const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        QVERIFY2(id.contains(QStringLiteral("%20")) || id.contains(QLatin1Char(' ')), qPrintable(id));
        const QImage image = m_provider.requestImage(id, &size, QSize());
        QVERIFY(!samePicture(image, placeholder()));
        QCOMPARE(size, QSize(100, 100));
        // The path with its name given percent-escaped also reaches the same 100 x 100 file.
        QCOMPARE(m_provider.requestImage(inScan(QStringLiteral("a%20b%20%C3%BC%25.png")), &size, QSize()).size(),
                 QSize(100, 100));
    }

    void thumbnailSizes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        // The large picture becomes 120 x 120, the small one grows to 96 x 96 and one between them
        // keeps its size; the requested 1000 x 1000 does not change that.
        QTest::newRow("4000 x 3000: 120 x 120 of its middle") << QSize(4000, 3000) << QSize(120, 120);
        QTest::newRow("50 x 50 up to 96 x 96") << QSize(50, 50) << QSize(96, 96);
        QTest::newRow("100 x 110 as it is") << QSize(100, 110) << QSize(100, 110);
    }

    void thumbnailSizes()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        const QString path = inScan(QStringLiteral("bands-%1.png").arg(picture.width()));
        QVERIFY(bands(picture).save(path));
        QSize size;
        const QImage image = m_provider.requestImage(path, &size, QSize(1000, 1000));
        QCOMPARE(image.size(), thumbnail);
        QCOMPARE(size, thumbnail);
        // Only the 4000 x 3000 picture is cropped: at height 120 its width is 4000 * 120 / 3000 =
        // 160.
        if (picture.width() > 1000) {
            // 160 x 120 with 20 columns cut from each side: all three bands.
            QVERIFY(near(image.pixel(2, 60), qRgb(255, 0, 0)));
            QVERIFY(near(image.pixel(60, 60), qRgb(0, 255, 0)));
            QVERIFY(near(image.pixel(117, 60), qRgb(0, 0, 255)));
            // The red band ends at 53 of 160, at 33 once 20 are cut.
            QVERIFY(near(image.pixel(29, 60), qRgb(255, 0, 0)));
            QVERIFY(near(image.pixel(37, 60), qRgb(0, 255, 0)));
        }
    }

    // The pictures of phones and apps, made by their real encoders: red
    // above, blue below.
    void phoneAndAppFormatsShowTheirPicture_data()
    {
        QTest::addColumn<QString>("path");
        // Each format encodes a 200 x 160 picture, red on top and blue below.
        const QImage drawn = PictureFiles::twoTone(QSize(200, 160), Qt::red, Qt::blue);
        auto row = [](const char *name, const QString &made) {
            QVERIFY2(!made.isEmpty(), qPrintable(EncodedPictures::lastError()));
            QTest::newRow(name) << made;
        };
        row("HEIC", EncodedPictures::heic(drawn, inScan(QStringLiteral("IMG_0001.HEIC"))));
        row("AVIF", EncodedPictures::avif(drawn, inScan(QStringLiteral("IMG_0002.AVIF"))));
        row("WebP sticker", EncodedPictures::webp(drawn, inScan(QStringLiteral("sticker.webp"))));
        // The second frame is bands, which is green at the middle column; the red and blue checks
        // pass only if the first frame is shown.
        row("animated WebP", EncodedPictures::animatedWebp({drawn, bands(QSize(200, 160))},
                                                           inScan(QStringLiteral("animated.webp"))));
        row("TIFF", EncodedPictures::tiff(drawn, inScan(QStringLiteral("scan.tiff"))));
    }

    void phoneAndAppFormatsShowTheirPicture()
    {
        QFETCH(QString, path);
        // requestAway turns a decoder that hangs into a failure within five seconds instead of a
        // stuck run.
        const QImage image = requestAway(ImageProvider::idOf(path));
        QVERIFY(!samePicture(image, placeholder()));
        // Samples the middle column at a fifth and at four fifths of the height, well inside each
        // half.
        QVERIFY2(near(image.pixel(image.width() / 2, image.height() / 5), qRgb(255, 0, 0)),
                 qPrintable(QColor(image.pixel(image.width() / 2, image.height() / 5)).name()));
        QVERIFY2(near(image.pixel(image.width() / 2, image.height() * 4 / 5), qRgb(0, 0, 255)),
                 qPrintable(QColor(image.pixel(image.width() / 2, image.height() * 4 / 5)).name()));
    }

    void damagedFilesGetThePlaceholder_data()
    {
        QTest::addColumn<QString>("path");
        // A relative name, joined to the scan folder in the test; no such file is made.
        QTest::newRow("missing") << QStringLiteral("missing.png");
        QTest::newRow("no picture") << PictureFiles::writeNoPicture(inScan(QStringLiteral("noise.png")));
        QTest::newRow("corrupt JPEG") << PictureFiles::writeCorruptJpeg(inScan(QStringLiteral("corrupt.jpg")));
        QTest::newRow("JPEG cut short") << PictureFiles::writeTruncatedJpeg(inScan(QStringLiteral("short.jpg")));
        const QString png = inScan(QStringLiteral("short.png"));
        bands(QSize(300, 300)).save(png);
        // The 300 x 300 PNG is rewritten with only its first 200 bytes.
        PictureFiles::writeBytes(png, PictureFiles::readBytes(png).left(200));
        QTest::newRow("PNG cut short") << png;
        // A header claiming 20000 x 20000 still gets the placeholder.
        QTest::newRow("20000 x 20000 PNG header")
            << PictureFiles::writePngHeader(inScan(QStringLiteral("huge.png")), 20000, 20000);
        const QImage drawn = PictureFiles::twoTone(QSize(200, 160), Qt::red, Qt::blue);
        for (const QString &name : {QStringLiteral("cut.heic"), QStringLiteral("cut.webp")}) {
            const QString made = name.endsWith(QLatin1String("heic")) ? EncodedPictures::heic(drawn, inScan(name))
                                                                       : EncodedPictures::webp(drawn, inScan(name));
            // The HEIC and WebP files are cut to half their size after encoding.
            QVERIFY2(!made.isEmpty() && EncodedPictures::truncate(made, QFileInfo(made).size() / 2),
                     qPrintable(EncodedPictures::lastError()));
            QTest::newRow(qPrintable(name)) << made;
        }
    }

    void damagedFilesGetThePlaceholder()
    {
        QFETCH(QString, path);
        QSize size;
        // Relative rows are joined with the scan folder; absolute ones are used as they are.
        const QImage image = m_provider.requestImage(QDir::isAbsolutePath(path) ? path : inScan(path), &size, QSize());
        QVERIFY(samePicture(image, placeholder()));
        // Each damaged case gives the placeholder at its 120 x 120 size.
        QCOMPARE(size, QSize(120, 120));
    }

    // Outside the scan's folders nothing is opened: a pipe there would
    // block the read.
    void readsOnlyInsideTheScansFolders_data()
    {
        // Each row pairs the id to request with the pipe to open if the request blocks.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pipe");
        const QString outside = m_elsewhere.filePath(QStringLiteral("pipe"));
        QTest::newRow("a path elsewhere") << outside << outside;
        // Goes from the scan folder through "../" into the folder beside it; both temporary
        // folders share a parent, so this names the same pipe as the first row.
        const QString up = QDir(m_scan.path()).filePath(QStringLiteral("../") + QFileInfo(m_elsewhere.path()).fileName()
                                                         + QStringLiteral("/pipe"));
        QTest::newRow("up and out with ..") << up << outside;
        // A link inside the scan folder pointing at the pipe outside it.
        QTest::newRow("a link out of the folder") << inScan(QStringLiteral("link")) << outside;
    }

    void readsOnlyInsideTheScansFolders()
    {
        QFETCH(QString, id);
        QFETCH(QString, pipe);
        // The pipe and the link are made by the first row; later rows find them already there.
        if (!QFile::exists(pipe))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (!QFileInfo(inScan(QStringLiteral("link"))).isSymLink())
            QVERIFY(QFile::link(pipe, inScan(QStringLiteral("link"))));
        // A picture elsewhere is not read either.
        const QString picture = m_elsewhere.filePath(QStringLiteral("elsewhere.png"));
        QVERIFY(bands(QSize(100, 100)).save(picture));

        const QImage image = requestAway(id, pipe);
        // A null image means requestAway timed out, so the provider blocked opening the pipe.
        QVERIFY2(!image.isNull(), "the provider opened the pipe");
        QVERIFY(samePicture(image, placeholder()));
        QVERIFY(samePicture(requestAway(picture), placeholder()));
        // ChatDataFolders itself also rejects each of these ids.
        QVERIFY(!ChatDataFolders::contains(id));
    }

    void aPipeInsideIsNotReadEither()
    {
        const QString pipe = inScan(QStringLiteral("inner-pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Even inside a root, a FIFO must get the placeholder without being opened.
        const QImage image = requestAway(pipe, pipe);
        QVERIFY2(!image.isNull(), "the provider opened the pipe");
        QVERIFY(samePicture(image, placeholder()));
    }

    void rootsFollowTheScan()
    {
        const QString path = m_elsewhere.filePath(QStringLiteral("next-scan.png"));
        QVERIFY(bands(QSize(100, 100)).save(path));
        QSize size;
        // The picture outside the roots gets the placeholder until its folder becomes a root.
        QVERIFY(samePicture(m_provider.requestImage(path, &size, QSize()), placeholder()));
        ChatDataFolders::setRoots({m_scan.path(), m_elsewhere.path()});
        QVERIFY(!samePicture(m_provider.requestImage(path, &size, QSize()), placeholder()));
        // The roots go back to the scan folder alone, so the tests that follow keep the same
        // roots.
        ChatDataFolders::setRoots({m_scan.path()});
        // A folder whose name starts like a root's is not inside it.
        const QString sibling = m_scan.path() + QStringLiteral("-sibling");
        QVERIFY(QDir().mkpath(sibling));
        QVERIFY(bands(QSize(100, 100)).save(sibling + QStringLiteral("/x.png")));
        QVERIFY(!ChatDataFolders::contains(sibling + QStringLiteral("/x.png")));
        QVERIFY(QDir(sibling).removeRecursively());
    }
};

QTEST_MAIN(ImageProviderTest)
#include "imageprovider_test.moc"
