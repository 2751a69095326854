#include "afterfirstpaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{
    // After the first picture the window answers first what comes first (a
    // screen reader's questions about the new window, the pointer's first
    // moves): the work waits this long, not queued before them.
    constexpr int kSettleMs = 250;

    class FirstPaintWatch : public QObject
    {
    public:
        FirstPaintWatch(QWidget *window, std::function<void()> work, int fallbackMs)
            : QObject(window)
            , m_window(window)
            , m_work(std::move(work))
        {
            window->installEventFilter(this);
            watchHandle();
            QTimer::singleShot(fallbackMs, this, [this] { run(); });
            // Already on screen: nothing more to wait for.
            if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed())
                queueRun();
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_window) {
                if (event->type() == QEvent::Show)
                    watchHandle();
                else if (event->type() == QEvent::Paint)
                    queueRun();
            } else if (event->type() == QEvent::Expose) {
                // The widgets paint while the exposure is handled, after
                // this filter: the timed run comes after that picture.
                const auto *handle = qobject_cast<const QWindow *>(watched);
                if (handle && handle->isExposed())
                    queueRun();
            }
            return false;
        }

    private:
        void watchHandle()
        {
            QWindow *handle = m_window->windowHandle();
            if (handle && handle != m_handle) {
                if (m_handle)
                    m_handle->removeEventFilter(this);
                m_handle = handle;
                handle->installEventFilter(this);
            }
        }

        void queueRun()
        {
            if (m_queued)
                return;
            m_queued = true;
            QTimer::singleShot(kSettleMs, this, [this] { run(); });
        }

        void run()
        {
            if (m_done)
                return;
            m_done = true;
            m_window->removeEventFilter(this);
            if (m_handle)
                m_handle->removeEventFilter(this);
            const std::function<void()> work = std::move(m_work);
            deleteLater();
            work();
        }

        QWidget *m_window;
        QPointer<QWindow> m_handle;
        std::function<void()> m_work;
        bool m_queued = false;
        bool m_done = false;
    };
}

void runAfterFirstPaint(QWidget *window, std::function<void()> work, int fallbackMs)
{
    if (!window || !work)
        return;
    new FirstPaintWatch(window, std::move(work), fallbackMs);
}
