/*
 * Decodes pictures on a WorkQueue and keeps the results in a byte-bounded LRU cache. A request is
 * keyed by spec, format hint and path; its callback joins that key's waiters, and a job is queued
 * only when the key is not already in m_inFlight. The job decodes through the DecoderSeam and
 * returns a closure that calls deliver, which caches the image and then calls each waiter whose
 * context still lives. cancel removes a context's waiters and drops the jobs nobody waits for that
 * have not started.
 */
#include "thumbnailloader.h"

#include "imageutils.h"
#include "workqueue.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <mutex>

// Each job holds its own shared pointer to the seam, so the seam outlives the loader while a
// decode still runs.
struct ThumbnailLoader::DecoderSeam
{
    std::mutex mutex;
    Decoder decoder;

    // Copies the function under the lock and calls it outside it, so a slow decode never blocks
    // setDecoder; an empty function falls back to loadScaledImage.
    QImage decode(const QString &path, const QString &formatHint, const Spec &spec)
    {
        Decoder replaced;
        {
            std::lock_guard<std::mutex> lock(mutex);
            replaced = decoder;
        }
        return replaced ? replaced(path, formatHint, spec)
                        : loadScaledImage(path, spec.minimum, spec.maximum, formatHint, spec.quality);
    }
};

ThumbnailLoader::Spec ThumbnailLoader::mediaTile()
{
    return Spec{QSize(96, 96), QSize(141, 141), 30};
}

ThumbnailLoader *ThumbnailLoader::instance()
{
    // The QPointer turns null if the loader is deleted, so the next call makes a new one.
    static QPointer<ThumbnailLoader> loader;
    if (!loader)
        loader = new ThumbnailLoader(QCoreApplication::instance());
    return loader;
}

ThumbnailLoader::ThumbnailLoader(QObject *parent)
    : QObject(parent)
    , m_decoder(std::make_shared<DecoderSeam>())
    , m_work(new WorkQueue(std::min(QThread::idealThreadCount() / 2, 4), this))
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // First: answers still on their way are dropped before what they would
    // reach goes; no decode under way is waited for.
    delete m_work;
}

QString ThumbnailLoader::keyOf(const QString &path, const QString &formatHint, const Spec &spec)
{
    // Example: mediaTile with hint jpg and path /a.jpg gives 96x96-141x141-30|jpg|/a.jpg; the same
    // file at another spec is a separate entry.
    return QStringLiteral("%1x%2-%3x%4-%5|%6|%7")
        .arg(spec.minimum.width())
        .arg(spec.minimum.height())
        .arg(spec.maximum.width())
        .arg(spec.maximum.height())
        .arg(spec.quality)
        .arg(formatHint, path);
}

bool ThumbnailLoader::lookup(const QString &path, const QString &formatHint, const Spec &spec, QImage *image) const
{
    const auto found = m_index.constFind(keyOf(path, formatHint, spec));
    if (found == m_index.constEnd())
        return false;
    // Most recently used at the back.
    m_entries.splice(m_entries.end(), m_entries, found.value());
    if (image)
        *image = found.value()->image;
    return true;
}

void ThumbnailLoader::request(const QString &path, const QString &formatHint, const Spec &spec, QObject *context,
                              Callback done)
{
    if (!context || !done)
        return;
    const QString key = keyOf(path, formatHint, spec);
    // One destroyed connection per context, however many requests it makes; forgetContext removes
    // it.
    if (!m_contexts.contains(context)) {
        m_contexts.insert(context, connect(context, &QObject::destroyed, this,
                                           [this, context] { forgetContext(context); }));
    }
    m_waiting[key].append(Waiter{context, QPointer<QObject>(context), std::move(done)});
    // Already queued, under way or on its way back: that result will serve this waiter too.
    if (m_inFlight.contains(key))
        return;
    m_inFlight.insert(key);
    m_work->add(key, [this, seam = m_decoder, key, path, formatHint, spec]() -> WorkQueue::Answer {
        const QImage image = seam->decode(path, formatHint, spec);
        return [this, key, image] { deliver(key, image); };
    });
}

// A key already under way is not returned by drop and stays in m_inFlight; its result is still
// cached on delivery, but no removed callback runs.
void ThumbnailLoader::cancel(QObject *context)
{
    QStringList unwanted;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        QVector<Waiter> &waiters = it.value();
        waiters.erase(std::remove_if(waiters.begin(), waiters.end(),
                                     [context](const Waiter &waiter) { return waiter.context == context; }),
                      waiters.end());
        if (waiters.isEmpty()) {
            unwanted.append(it.key());
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // Those never started: nothing will come back for them.
    for (const QString &key : m_work->drop(unwanted))
        m_inFlight.remove(key);
}

void ThumbnailLoader::forgetContext(QObject *context)
{
    m_contexts.remove(context);
    cancel(context);
}

int ThumbnailLoader::pendingCount() const
{
    return m_inFlight.size();
}

int ThumbnailLoader::threadCount() const
{
    return m_work->threadCount();
}

void ThumbnailLoader::setThreadCount(int threads)
{
    m_work->setThreadCount(threads);
}

qint64 ThumbnailLoader::cacheLimit() const
{
    return m_cacheLimit;
}

void ThumbnailLoader::setCacheLimit(qint64 bytes)
{
    // A negative limit becomes 0, which empties the cache; eviction takes the least recently used
    // entries first.
    m_cacheLimit = std::max<qint64>(0, bytes);
    while (m_cacheBytes > m_cacheLimit && !m_entries.empty()) {
        m_cacheBytes -= m_entries.front().cost;
        m_index.remove(m_entries.front().key);
        m_entries.pop_front();
    }
}

qint64 ThumbnailLoader::cacheBytes() const
{
    return m_cacheBytes;
}

int ThumbnailLoader::cachedCount() const
{
    return m_index.size();
}

void ThumbnailLoader::clearCache()
{
    // Jobs in flight are untouched; their results are stored when they arrive.
    m_entries.clear();
    m_index.clear();
    m_cacheBytes = 0;
}

void ThumbnailLoader::setDecoder(Decoder decoder)
{
    // Locked because each job reads the decoder on a worker thread.
    std::lock_guard<std::mutex> lock(m_decoder->mutex);
    m_decoder->decoder = std::move(decoder);
}

void ThumbnailLoader::deliver(const QString &key, const QImage &image)
{
    // Cached even when every waiter has cancelled, so a later lookup finds it.
    m_inFlight.remove(key);
    store(key, image);
    // Taken first: a callback may ask again.
    const QVector<Waiter> waiters = m_waiting.take(key);
    for (const Waiter &waiter : waiters) {
        // A guard that has turned null means the context was deleted.
        if (waiter.guard)
            waiter.done(image);
    }
}

void ThumbnailLoader::store(const QString &key, const QImage &image)
{
    // A failure costs its bookkeeping only, so many damaged files stay known.
    const qint64 cost = qint64(image.sizeInBytes()) + key.size() * qint64(sizeof(QChar)) + 96;
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_cacheBytes -= found.value()->cost;
        m_entries.erase(found.value());
        m_index.erase(found);
    }
    // An entry larger than the whole limit is not cached; the key's old entry is already gone.
    if (cost > m_cacheLimit)
        return;
    m_entries.push_back(Entry{key, image, cost});
    m_index.insert(key, std::prev(m_entries.end()));
    m_cacheBytes += cost;
    // The new entry sits at the back and is no larger than the limit, so eviction stops before
    // reaching it.
    while (m_cacheBytes > m_cacheLimit) {
        m_cacheBytes -= m_entries.front().cost;
        m_index.remove(m_entries.front().key);
        m_entries.pop_front();
    }
}
