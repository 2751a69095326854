// The photo grid's thumbnails and scrolling, run by bench/media-view.sh:
//   quenrow-media-bench make DIR COUNT   writes COUNT 4032 x 3024 JPEGs and,
//                                        as iPhones take them, COUNT / 4 HEICs
//                                        (heif-enc from the JPEGs)
//   quenrow-media-bench loader DIR       the loader against direct decodes
//   quenrow-media-bench scroll DIR TILES a grid scrolled top to bottom, every
//                                        fourth tile a HEIC
// Each mode prints key=value lines for the script to put together.
#include "csortfilterproxymodel.h"
#include "devicedata.h"
#include "imageutils.h"
#include "medialistmodel.h"
#include "mediatableview.h"
#include "thumbnailloader.h"
#include "widgetkit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace
{
    const QSize PhotoSize(4032, 3024);
    constexpr int DistinctPhotos = 8;
    // Encoding one takes seconds: a few serve all the HEIC names.
    constexpr int DistinctHeics = 2;

    QStringList photos(const QString &folder, const QString &pattern = QStringLiteral("IMG_*.JPG"))
    {
        QStringList paths;
        // The QDir filters on file names only, and the sort keeps zero-padded IMG_ names in index
        // order.
        for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
            paths << QDir(folder).filePath(name);
        return paths;
    }

    // Each name its own file for the loader; the same bytes on disk.
    bool linkNames(const QString &folder, const QStringList &sources, int count, const QString &suffix)
    {
        for (int i = 0; i < count; ++i) {
            // The number is zero-padded to five digits, so i = 7 with suffix JPG gives
            // IMG_00007.JPG. Name order then matches index order up to 99999.
            const QString path = QDir(folder).filePath(QStringLiteral("IMG_%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(suffix));
            // Each name is hard-linked to source i % size, so with 8 sources IMG_00009.JPG shares
            // its bytes with source1.jpg. link() fails if the name already exists, so make() needs
            // a folder without earlier IMG_ files.
            if (::link(QFile::encodeName(sources.at(i % sources.size())).constData(), QFile::encodeName(path).constData())
                != 0)
                return false;
        }
        // Reached only when every link succeeds. A count of zero or less links nothing and still
        // returns true.
        return true;
    }

    // A camera-like picture: smooth light with fine grain, so it compresses
    // and decodes as photos do.
    QImage photo(int seed)
    {
        // Each pixel of RGB32 is one 32-bit QRgb, which is why a scan line can be written through
        // a QRgb pointer.
        QImage image(PhotoSize, QImage::Format_RGB32);
        // The state is seeded differently for each source, so the eight pictures differ in grain
        // as well as in tint.
        quint32 noise = 2463534242u + quint32(seed) * 7919u;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Three xorshift steps advance the 32-bit state once per pixel.
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                // The low five bits give grain in the range -16..15.
                const int grain = int(noise & 31) - 16;
                // Red ramps left to right: x = 2016 on the 4032 width gives 127 before grain. The
                // clamp keeps the sum within 0..255.
                const int r = std::clamp((x * 255) / image.width() + grain, 0, 255);
                // Green ramps top to bottom, and the seed adds 20 per source. Seed 7 lifts green
                // by 140, so the lower part of that picture saturates at 255.
                const int g = std::clamp((y * 255) / image.height() + grain + seed * 20, 0, 255);
                // Blue follows the diagonal scaled by the width and peaks at the bottom-right
                // corner. There (4031 + 3023) * 128 / 4032 = 223 before grain.
                const int b = std::clamp(((x + y) * 128) / image.width() + grain, 0, 255);
                line[x] = qRgb(r, g, b);
            }
        }
        return image;
    }

    // Returns 0 on success and 1 on any failed write, encode or link. The COUNT JPEG names and
    // COUNT / 4 HEIC names (integer division, so COUNT 3 gives none) are all links to a few
    // encoded sources.
    int make(const QString &folder, int count)
    {
        QDir().mkpath(folder);
        QStringList sources;
        // The source files are named source*.jpg, so the IMG_ patterns in photos() never pick them
        // up.
        for (int i = 0; i < DistinctPhotos; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("source%1.jpg").arg(i));
            QImageWriter writer(path, "jpeg");
            writer.setQuality(85);
            if (!writer.write(photo(i)))
                return 1;
            sources << path;
        }
        QStringList heics;
        for (int i = 0; i < DistinctHeics; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("source%1.heic").arg(i));
            // heif-enc reads the first DistinctHeics JPEG sources, so it can only run after the
            // JPEG loop.
            QProcess encoder;
            // The encoder's errors reach this program's stderr, and its stdout stays inside
            // QProcess. Only key=value lines reach stdout.
            encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            encoder.start(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("50"), sources.at(i),
                                                        QStringLiteral("-o"), path});
            // waitForFinished(-1) has no timeout and returns false if the start failed. The exists
            // check catches an encoder that exits 0 without writing the file.
            if (!encoder.waitForFinished(-1) || encoder.exitCode() != 0 || !QFile::exists(path)) {
                std::fprintf(stderr, "heif-enc could not make %s\n", qPrintable(path));
                return 1;
            }
            heics << path;
        }
        // With COUNT 100 this makes IMG_00000.JPG..IMG_00099.JPG and
        // IMG_00000.HEIC..IMG_00024.HEIC.
        if (!linkNames(folder, sources, count, QStringLiteral("JPG"))
            || !linkNames(folder, heics, count / 4, QStringLiteral("HEIC")))
            return 1;
        std::printf("made=%d\n", count);
        return 0;
    }

    // Times the same thumbnail decodes two ways: first called one after another on this thread,
    // then through the shared ThumbnailLoader while the event loop runs. It prints both times, the
    // loader's thread count and the failures of both runs together.
    int loader(QApplication &app, const QString &folder)
    {
        // Only the JPEG names are used; HEICs play no part in this mode.
        const QStringList paths = photos(folder);
        const ThumbnailLoader::Spec tile = ThumbnailLoader::mediaTile();
        // The names share a few files: read those once, so both runs find
        // them in memory.
        for (const QString &path : paths.mid(0, DistinctPhotos))
            loadScaledImage(path, tile.minimum, tile.maximum, QStringLiteral("JPG"), tile.quality);

        QElapsedTimer timer;
        timer.start();
        int directOk = 0;
        for (const QString &path : paths)
            directOk += loadScaledImage(path, tile.minimum, tile.maximum, QStringLiteral("JPG"), tile.quality).isNull() ? 0 : 1;
        const double direct = timer.nsecsElapsed() / 1e9;

        ThumbnailLoader *thumbnails = ThumbnailLoader::instance();
        // Every request is tied to asker, which stays alive until after the event loop below has
        // ended.
        QObject asker;
        int delivered = 0;
        int loadedOk = 0;
        timer.restart();
        for (const QString &path : paths) {
            // All requests are queued before exec(). The callback counts deliveries and quits the
            // loop when the count reaches the number of paths, which ends the loader timing.
            thumbnails->request(path, QStringLiteral("JPG"), tile, &asker, [&](const QImage &image) {
                ++delivered;
                loadedOk += image.isNull() ? 0 : 1;
                if (delivered == paths.size())
                    app.quit();
            });
        }
        app.exec();
        const double loaded = timer.nsecsElapsed() / 1e9;
        // failed counts each path twice, once per run. With 40 paths and 79 non-null results,
        // failed=1.
        std::printf("photos=%d\nloader=%.3f\ndirect=%.3f\nthreads=%d\nfailed=%d\n", int(paths.size()), loaded, direct,
                    thumbnails->threadCount(), int(paths.size()) * 2 - directOk - loadedOk);
        return 0;
    }

    // Reads the resident set size from the Linux /proc status file, whose VmRSS line is in kB. For
    // example, "VmRSS:   123456 kB" gives 123456. Returns 0 if the file or the line is missing.
    qint64 residentKib()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }

    // Fills a photo grid with TILES records, scrolls it by timer until the end, then waits for the
    // thumbnails to settle. Prints the tile counts, the longest event-loop gap and the growth in
    // resident memory.
    int scroll(QApplication &app, const QString &folder, int tiles)
    {
        const QStringList paths = photos(folder);
        const QStringList heics = photos(folder, QStringLiteral("IMG_*.HEIC"));
        // Both lists are needed, because the picks below take indexes modulo their sizes.
        if (paths.isEmpty() || heics.isEmpty())
            return 1;
        QList<QVariant> records;
        records.reserve(tiles);
        int heicTiles = 0;
        for (int i = 0; i < tiles; ++i) {
            // Every fourth tile (i = 3, 7, 11, ...) is a HEIC. Tile 7 takes heics[(7 / 4) % size],
            // which is heics[1] when there are two or more.
            const bool heic = i % 4 == 3;
            const QString path = heic ? heics.at((i / 4) % heics.size()) : paths.at(i % paths.size());
            heicTiles += heic ? 1 : 0;
            DeviceData::MediaInfo media;
            media.name = QFileInfo(path).fileName();
            media.suffix = heic ? QStringLiteral("HEIC") : QStringLiteral("JPG");
            media.path = path;
            // Each tile gets its own time, one apart, in tile order.
            media.time = 1600000000 + i;
            media.mediaKind = DeviceData::ImageKind;
            media.finished = true;
            records << QVariant::fromValue(media);
        }
        // Memory is measured after the records exist, so growth covers the view, its models and
        // the thumbnails.
        const qint64 before = residentKib();

        auto *view = new MediaTableView(0, DeviceData::Photos);
        view->resize(1000, 700);
        view->show();
        // The view is shown and laid out before the heartbeat starts, so that first pass is not
        // counted as a stall.
        app.processEvents();

        QElapsedTimer beat;
        qint64 longest = 0;
        QTimer heartbeat;
        heartbeat.setInterval(5);
        // The timer fires every 5 ms. The longest gap between two firings, in ms, is reported as
        // stall, which measures how long the event loop was kept busy.
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest = std::max(longest, beat.restart());
        });
        beat.start();
        heartbeat.start();

        // The list is set after the heartbeat starts, so its own cost counts toward stall.
        view->setDataList(records);
        QScrollBar *bar = view->listView()->verticalScrollBar();
        // Each tick scrolls half a viewport, so a 600-pixel viewport moves 300 pixels every 16 ms.
        const int step = view->listView()->viewport()->height() / 2;
        QTimer scroller;
        scroller.setInterval(16);
        int quiet = 0;
        QObject::connect(&scroller, &QTimer::timeout, [&] {
            // The end means the bar is at its maximum and the model reports nothing more to fetch.
            // Until then each tick only scrolls.
            const bool atEnd = bar->value() >= bar->maximum()
                               && !view->mediaModel()->canFetchMore(QModelIndex());
            if (!atEnd) {
                bar->setValue(bar->value() + step);
                return;
            }
            // At the end: until the last window's thumbnails are in.
            if (ThumbnailLoader::instance()->pendingCount() == 0 && ++quiet > 30)
                app.quit();
        });
        scroller.start();
        app.exec();
        heartbeat.stop();
        const qint64 after = residentKib();
        // shown is the proxy's row count after scrolling. growth is the KiB difference turned into
        // MiB.
        std::printf("tiles=%d\nheic=%d\nshown=%d\nstall=%lld\ngrowth=%.1f\n", tiles, heicTiles,
                    view->proxyModel()->rowCount(), longest, (after - before) / 1024.0);
        delete view;
        return 0;
    }
}

// The first argument picks the mode. A missing COUNT converts to 0, and an unknown mode prints
// usage and exits with 2.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The widget kit and meta types are set up before any mode builds views or records.
    initWidgetKit();
    DeviceData::registerMetaTypes();
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    const QString folder = arguments.value(2);
    if (mode == QLatin1String("make"))
        return make(folder, arguments.value(3).toInt());
    if (mode == QLatin1String("loader"))
        return loader(app, folder);
    if (mode == QLatin1String("scroll"))
        return scroll(app, folder, arguments.value(3).toInt());
    std::fprintf(stderr, "usage: quenrow-media-bench make|loader|scroll DIR [COUNT]\n");
    return 2;
}
