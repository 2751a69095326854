/*
 * Exercises ThumbnailLoader, which decodes pictures on worker threads, answers each request on the
 * GUI thread through a callback tied to a context object, and caches results, failures included,
 * by path, format and spec. Most tests hand the loader Gate's decoder through setDecoder. It
 * counts calls and can hold chosen paths on a semaphore, so a test can keep a decode under way
 * while it cancels, deletes a context or destroys the loader, then release it and check
 * pendingCount, lookup and the decode count. Each Gate is declared before its loader.
 */
#include "picturefiles.h"
#include "thumbnailloader.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace
{
    // A decode that waits at a gate for the files it holds, and counts the
    // files it was given.
    struct Gate
    {
        // Starts with no permits, so a held path waits until the test calls release.
        QSemaphore passes;
        // Filled before any request is made; the workers only read it.
        QStringList held;
        // Atomic because it is bumped on worker threads and read on the test's thread.
        QAtomicInt decodes;

        ThumbnailLoader::Decoder decoder()
        {
            return [this](const QString &path, const QString &, const ThumbnailLoader::Spec &spec) {
                // Counted before the wait, so a held decode already shows as started while it is
                // blocked.
                decodes.fetchAndAddOrdered(1);
                if (held.contains(path))
                    passes.acquire();
                // A .bad path decodes to a null image, which is the failure case.
                if (path.endsWith(QStringLiteral(".bad")))
                    return QImage();
                // A good decode yields an image the size of spec.maximum, filled with one colour.
                QImage image(spec.maximum, QImage::Format_RGB32);
                image.fill(Qt::darkGreen);
                return image;
            };
        }
    };

    const ThumbnailLoader::Spec tile = ThumbnailLoader::mediaTile();
}

class ThumbnailLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesOnItsOwnThreadsAndAnswersOnTheGuiThread()
    {
        QTemporaryDir dir;
        const QString path = PictureFiles::writeJpeg(dir.filePath("red.jpg"),
                                                     PictureFiles::twoTone(QSize(600, 400), Qt::red, Qt::red));
        ThumbnailLoader loader;
        // The pool starts with between one and four threads.
        QVERIFY(loader.threadCount() >= 1 && loader.threadCount() <= 4);
        QObject asker;
        QImage answer;
        QThread *answeredOn = nullptr;
        loader.request(path, "JPG", tile, &asker, [&](const QImage &image) {
            answer = image;
            answeredOn = QThread::currentThread();
        });
        // The request is pending as soon as it is made, before any answer.
        QCOMPARE(loader.pendingCount(), 1);
        QTRY_VERIFY(answeredOn);
        QCOMPARE(answeredOn, QThread::currentThread());
        // A 600 by 400 picture comes back as a 141 by 141 tile, with its centre still red.
        QCOMPARE(answer.size(), QSize(141, 141));
        QVERIFY(answer.pixelColor(70, 70).red() > 200);
        QCOMPARE(loader.pendingCount(), 0);
        QImage cached;
        // The answer is cached under the same path, format and spec.
        QVERIFY(loader.lookup(path, "JPG", tile, &cached));
        QCOMPARE(cached, answer);
        // Another size is another picture.
        QVERIFY(!loader.lookup(path, "JPG", ThumbnailLoader::Spec{QSize(36, 36), QSize(36, 36), -1}, &cached));
    }

    void oneDecodeServesEveryAsker()
    {
        Gate gate;
        ThumbnailLoader loader;
        loader.setDecoder(gate.decoder());
        QObject first;
        QObject second;
        int answers = 0;
        loader.request("/photos/a.jpg", "JPG", tile, &first, [&](const QImage &) { ++answers; });
        loader.request("/photos/a.jpg", "JPG", tile, &second, [&](const QImage &) { ++answers; });
        QTRY_COMPARE(answers, 2);
        // Two askers for one path get two answers from a single decode.
        QCOMPARE(gate.decodes.loadAcquire(), 1);
        // Asked again, it is known.
        QImage image;
        QVERIFY(loader.lookup("/photos/a.jpg", "JPG", tile, &image));
        QVERIFY(!image.isNull());
    }

    void failuresAreRemembered()
    {
        Gate gate;
        ThumbnailLoader loader;
        loader.setDecoder(gate.decoder());
        QObject asker;
        bool answered = false;
        // The answer starts out non-null, so a null result proves the callback wrote it.
        QImage answer(1, 1, QImage::Format_RGB32);
        loader.request("/photos/broken.bad", QString(), tile, &asker, [&](const QImage &image) {
            answered = true;
            answer = image;
        });
        QTRY_VERIFY(answered);
        QVERIFY(answer.isNull());
        QImage known(1, 1, QImage::Format_RGB32);
        // The failure is cached too: lookup succeeds and hands back a null image, with no second
        // decode.
        QVERIFY(loader.lookup("/photos/broken.bad", QString(), tile, &known));
        QVERIFY(known.isNull());
        QCOMPARE(gate.decodes.loadAcquire(), 1);
    }

    void cancelDropsWhatWaitsButNeverWaits()
    {
        Gate gate;
        gate.held << "/photos/stuck.jpg";
        ThumbnailLoader loader;
        // With one worker, the stuck decode occupies it, so 1, 2 and 3 queue behind it.
        loader.setThreadCount(1);
        loader.setDecoder(gate.decoder());
        QObject gone;
        QObject stays;
        QStringList answered;
        loader.request("/photos/stuck.jpg", "JPG", tile, &gone, [&](const QImage &) { answered << "stuck"; });
        QTRY_COMPARE(gate.decodes.loadAcquire(), 1);
        for (const QString name : {"1", "2", "3"})
            loader.request("/photos/" + name + ".jpg", "JPG", tile, &gone, [&answered, name](const QImage &) {
                answered << name;
            });
        loader.request("/photos/3.jpg", "JPG", tile, &stays, [&](const QImage &) { answered << "3 for stays"; });
        // The second request for 3 joins the queued one, so four are pending: stuck, 1, 2 and 3.
        QCOMPARE(loader.pendingCount(), 4);
        QElapsedTimer timer;
        timer.start();
        loader.cancel(&gone);
        QVERIFY(timer.elapsed() < 2000); // a wait would last until the gate opens
        // The stuck one is under way; 3 is still wanted.
        QCOMPARE(loader.pendingCount(), 2);
        gate.passes.release();
        QTRY_COMPARE(loader.pendingCount(), 0);
        QCOMPARE(answered, QStringList{"3 for stays"});
        // Two decodes ran, stuck and 3; requests 1 and 2 were dropped before they were decoded.
        QCOMPARE(gate.decodes.loadAcquire(), 2);
        // What ran to its end is kept for the next asker.
        QVERIFY(loader.lookup("/photos/stuck.jpg", "JPG", tile, nullptr));
    }

    void aContextThatGoesHearsNothing()
    {
        Gate gate;
        gate.held << "/photos/slow.jpg";
        ThumbnailLoader loader;
        loader.setDecoder(gate.decoder());
        bool answered = false;
        auto context = std::make_unique<QObject>();
        loader.request("/photos/slow.jpg", "JPG", tile, context.get(), [&](const QImage &) { answered = true; });
        QTRY_COMPARE(gate.decodes.loadAcquire(), 1);
        // The context is deleted while its decode is still held at the gate.
        context.reset();
        gate.passes.release();
        QTRY_COMPARE(loader.pendingCount(), 0);
        QVERIFY(!answered);
    }

    void theCacheStaysUnderItsBound()
    {
        Gate gate;
        ThumbnailLoader loader;
        // One thread: answers come in the order asked, whatever the load.
        loader.setThreadCount(1);
        loader.setDecoder(gate.decoder());
        // 141 × 141 pixels at 4 bytes each is 79,524 bytes per tile, so the limit is 795,240
        // bytes.
        const qint64 tileBytes = 141 * 141 * 4;
        loader.setCacheLimit(10 * tileBytes);
        QObject asker;
        int answers = 0;
        // Forty real tiles, then 200 failures, all answered in the order asked.
        for (int i = 0; i < 40; ++i)
            loader.request(QStringLiteral("/photos/%1.jpg").arg(i), "JPG", tile, &asker, [&](const QImage &) {
                ++answers;
                // The bound is checked at every answer, not only at the end.
                QVERIFY(loader.cacheBytes() <= loader.cacheLimit());
            });
        for (int i = 0; i < 200; ++i)
            loader.request(QStringLiteral("/photos/%1.bad").arg(i), "JPG", tile, &asker,
                           [&](const QImage &) { ++answers; });
        QTRY_COMPARE(answers, 240);
        QVERIFY(loader.cacheBytes() <= loader.cacheLimit());
        QVERIFY(loader.cachedCount() > 0);
        // The most recent answers are the ones kept.
        QVERIFY(loader.lookup("/photos/199.bad", "JPG", tile, nullptr));
        // The newest failure is still cached, while the first tile has been evicted.
        QVERIFY(!loader.lookup("/photos/0.jpg", "JPG", tile, nullptr));
        // A zero limit empties the cache at once.
        loader.setCacheLimit(0);
        QCOMPARE(loader.cachedCount(), 0);
        QCOMPARE(loader.cacheBytes(), 0);
    }

    void goingAwayNeverWaitsForAStuckDecode()
    {
        Gate gate;
        // Both paths are held, so the queued request blocks too if a worker picks it up.
        gate.held << "/photos/stuck.jpg" << "/photos/queued.jpg";
        auto loader = std::make_unique<ThumbnailLoader>();
        loader->setDecoder(gate.decoder());
        QObject asker;
        bool answered = false;
        loader->request("/photos/stuck.jpg", "JPG", tile, &asker, [&](const QImage &) { answered = true; });
        loader->request("/photos/queued.jpg", "JPG", tile, &asker, [&](const QImage &) { answered = true; });
        QTRY_VERIFY(gate.decodes.loadAcquire() >= 1);
        QElapsedTimer timer;
        timer.start();
        // Destroying the loader must return within a second, even with a decode blocked.
        loader.reset();
        QVERIFY(timer.elapsed() < 1000);
        // Releasing both permits lets any started decode finish; the 50 ms wait shows that no
        // callback arrives.
        gate.passes.release(2);
        QTest::qWait(50);
        QVERIFY(!answered);
    }
};

QTEST_MAIN(ThumbnailLoaderTest)
#include "thumbnailloader_test.moc"
