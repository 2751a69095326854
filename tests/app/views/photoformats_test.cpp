// The formats phones and apps keep their pictures in (HEIC, HEIF, AVIF,
// DNG, WebP, animated WebP, TIFF), made by the real encoders, shown in the
// photo grid as the picture; cut-short ones keep the placeholder.
#include "csortfilterproxymodel.h"
#include "encodedpictures.h"
#include "mediatableview.h"
#include "medialistmodel.h"
#include "picturefiles.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

using namespace ViewFixtures;

namespace
{
    // Compares each of the red, green and blue channels separately and ignores alpha, so encoder
    // loss passes if no channel strays past the tolerance; with the default 60, a red of (200, 40,
    // 30) still counts as near pure red.
    bool near(const QColor &c, const QColor &expected, int tolerance = 60)
    {
        return qAbs(c.red() - expected.red()) <= tolerance && qAbs(c.green() - expected.green()) <= tolerance
               && qAbs(c.blue() - expected.blue()) <= tolerance;
    }

    // The picture every file is made from: red above, blue below.
    QImage drawn()
    {
        return PictureFiles::twoTone(QSize(320, 240), Qt::red, Qt::blue);
    }

    // Reads the decoration pixmap that the source model holds for the row, so proxy sorting does
    // not matter. The point is given as fractions of the thumbnail's size, so (0.5, 0.2) lands in
    // the red upper half whatever size the thumbnail is. A row without a pixmap yields an invalid
    // colour.
    QColor thumbnailAt(MediaTableView &view, int row, double fx, double fy)
    {
        const QImage image = view.mediaModel()->index(row).data(Qt::DecorationRole).value<QPixmap>().toImage();
        if (image.isNull())
            return QColor();
        return image.pixelColor(int(image.width() * fx), int(image.height() * fy));
    }

    // Maps the source row through the proxy to the list's index. It then shifts the rectangle from
    // viewport coordinates into the view's own coordinates, so it can index straight into
    // view.grab().
    QRect tileRect(MediaTableView &view, int sourceRow)
    {
        const QRect rect =
            view.listView()->visualRect(view.proxyModel()->mapFromSource(view.mediaModel()->index(sourceRow)));
        return QRect(view.listView()->viewport()->mapTo(&view, rect.topLeft()), rect.size());
    }
}

class PhotoFormatsTest : public QObject
{
    Q_OBJECT

private:
    // Holds every file the test writes. Files are named by their final names, so each one here
    // must be unique.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Clearing the loader's cache before any view exists means each thumbnail checked below has to
    // come from the files this test writes.
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
        ThumbnailLoader::instance()->setDecoder(nullptr);
        ThumbnailLoader::instance()->clearCache();
    }

    void tilesShowThePicturesOfEveryFormat()
    {
        struct File
        {
            QString name;
            QString path;
        };
        QList<File> good;
        // An empty path means the encoder failed, and its last error goes into the message. Append
        // order matters because each file's position here becomes its row in the model.
        auto made = [&](const QString &name, const QString &made) {
            QVERIFY2(!made.isEmpty(), qPrintable(name + QStringLiteral(": ") + EncodedPictures::lastError()));
            good.append({name, made});
        };
        made(QStringLiteral("IMG_0001.HEIC"), EncodedPictures::heic(drawn(), path(QStringLiteral("IMG_0001.HEIC"))));
        // A HEIF under its other name, told by its content.
        made(QStringLiteral("IMG_0002.HEIF"), EncodedPictures::heic(drawn(), path(QStringLiteral("IMG_0002.HEIF"))));
        made(QStringLiteral("IMG_0003.AVIF"), EncodedPictures::avif(drawn(), path(QStringLiteral("IMG_0003.AVIF"))));
        made(QStringLiteral("IMG_0004.DNG"), EncodedPictures::dng(drawn(), path(QStringLiteral("IMG_0004.DNG"))));
        made(QStringLiteral("sticker.webp"), EncodedPictures::webp(drawn(), path(QStringLiteral("sticker.webp"))));
        // The second frame is all green, so the red and blue checks below pass only if the tile
        // shows the first frame.
        made(QStringLiteral("animated.webp"),
             EncodedPictures::animatedWebp({drawn(), PictureFiles::twoTone(QSize(320, 240), Qt::green, Qt::green)},
                                           path(QStringLiteral("animated.webp"))));
        made(QStringLiteral("scan.TIFF"), EncodedPictures::tiff(drawn(), path(QStringLiteral("scan.TIFF"))));
        // Taken with the phone turned: the encoder keeps the turn, the tile
        // shows the picture upright.
        made(QStringLiteral("IMG_0007.HEIC"),
             EncodedPictures::heicFromJpeg(PictureFiles::writeTurnedJpeg(path(QStringLiteral("turned.jpg")),
                                                                         QSize(320, 240), Qt::red, Qt::blue),
                                           path(QStringLiteral("IMG_0007.HEIC"))));

        // Cut short: half of each file.
        QList<File> damaged;
        // Each damaged file is written whole by the real encoder and then cut.
        for (const QString &name : {QStringLiteral("IMG_0005.HEIC"), QStringLiteral("IMG_0006.AVIF"),
                                    QStringLiteral("cut.webp"), QStringLiteral("cut.tiff")}) {
            const QString file = path(name);
            // Takes the text after the last dot and lowercases it, so "cut.tiff" gives "tiff".
            // That value falls to the last branch, as any suffix not listed would.
            const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
            const QString made = suffix == QLatin1String("heic")   ? EncodedPictures::heic(drawn(), file)
                                 : suffix == QLatin1String("avif") ? EncodedPictures::avif(drawn(), file)
                                 : suffix == QLatin1String("webp") ? EncodedPictures::webp(drawn(), file)
                                                                   : EncodedPictures::tiff(drawn(), file);
            QVERIFY2(!made.isEmpty(), qPrintable(EncodedPictures::lastError()));
            // Keeps the first half of the file, using integer division, so a 1001-byte file keeps
            // 500 bytes.
            QVERIFY(EncodedPictures::truncate(made, QFileInfo(made).size() / 2));
            damaged.append({name, made});
        }

        QList<QVariant> records;
        // The good files come first and the damaged ones after. The loops below rely on this: rows
        // below good.size() are good, and row r from there on is damaged.at(r - good.size()).
        for (const File &file : good + damaged)
            records << media(file.name, DeviceData::ImageKind, file.path);
        MediaTableView view(0, DeviceData::Photos);
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList(records);
        // Decoding runs asynchronously. This waits up to 30 s for the loader to drain, then
        // processes events so finished results can reach the model.
        QTRY_COMPARE_WITH_TIMEOUT(ThumbnailLoader::instance()->pendingCount(), 0, 30000);
        QCoreApplication::processEvents();

        for (int row = 0; row < good.size(); ++row) {
            const QString name = good.at(row).name;
            // Retried because a finished thumbnail may still be on its way to the model.
            QTRY_VERIFY2(view.mediaModel()->hasThumbnail(row), qPrintable(name));
            const QColor top = thumbnailAt(view, row, 0.5, 0.2);
            const QColor bottom = thumbnailAt(view, row, 0.5, 0.8);
            QVERIFY2(near(top, Qt::red), qPrintable(name + QStringLiteral(" top: ") + top.name()));
            QVERIFY2(near(bottom, Qt::blue), qPrintable(name + QStringLiteral(" bottom: ") + bottom.name()));
        }
        // A half file must leave the row without a thumbnail.
        for (int row = good.size(); row < records.size(); ++row)
            QVERIFY2(!view.mediaModel()->hasThumbnail(row), qPrintable(damaged.at(row - good.size()).name));

        // Gives the view a moment to repaint with the new thumbnails before it is grabbed.
        QTest::qWait(50);
        const QImage shot = view.grab().toImage();
        saveShot(&view, QStringLiteral("formats"));
        for (int row = 0; row < good.size(); ++row) {
            const QRect tile = tileRect(view, row);
            // Averages a 6 by 6 patch in the tile's upper part, so one stray pixel at an edge
            // cannot decide the check.
            const QColor top = meanColour(shot, QRect(tile.x() + 68, tile.y() + 25, 6, 6));
            QVERIFY2(near(top, Qt::red), qPrintable(good.at(row).name + QStringLiteral(": ") + top.name()));
        }
        // The damaged tiles must match this fixed colour within 20, a tighter tolerance than the
        // 60 used for pictures.
        const QColor pale("#DCE6FD");
        for (int row = good.size(); row < records.size(); ++row) {
            const QRect tile = tileRect(view, row);
            const QColor middle = meanColour(shot, QRect(tile.x() + 70, tile.y() + 50, 6, 6));
            QVERIFY2(near(middle, pale, 20), qPrintable(damaged.at(row - good.size()).name + middle.name()));
        }
    }
};

// Builds the application object and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(PhotoFormatsTest)
#include "photoformats_test.moc"
