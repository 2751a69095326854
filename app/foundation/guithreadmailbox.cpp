/*
 * Work from any thread is appended under a mutex to one process-wide list. An empty queued call to
 * the application object then has the GUI thread take the whole list and run it in order.
 */
#include "guithreadmailbox.h"

#include <QCoreApplication>

#include <mutex>
#include <utility>
#include <vector>

namespace
{
    struct Mailbox
    {
        std::mutex lock;
        std::vector<std::function<void()>> pending;
    };

    Mailbox &mailbox()
    {
        static Mailbox box;
        return box;
    }

    void drain()
    {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> guard(mailbox().lock);
            // Swapping the list out under the lock lets each item run unlocked, so an item that
            // queues more work lands in the next drain.
            work.swap(mailbox().pending);
        }
        for (std::function<void()> &each : work)
            each();
    }
}

void runOnGuiThread(std::function<void()> work)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    {
        std::lock_guard<std::mutex> guard(mailbox().lock);
        mailbox().pending.push_back(std::move(work));
    }
    QMetaObject::invokeMethod(application, [] { drain(); }, Qt::QueuedConnection);
}
