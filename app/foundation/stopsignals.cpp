#include "stopsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
    int s_pair[2] = {-1, -1};
    std::atomic<bool> s_caught {false};

    void onStopSignal(int)
    {
        s_caught.store(true);
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s_pair[1], &byte, 1);
        errno = saved;
    }
}

namespace StopSignals
{
    bool catchSignals()
    {
        if (s_pair[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pair) != 0)
            return false;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        // Calls the signal interrupts go on; the loop's own wait wakes anyway.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
    }

    void onSignal(QObject *context, std::function<void()> work)
    {
        if (s_pair[0] < 0)
            return;
        auto *notifier = new QSocketNotifier(s_pair[0], QSocketNotifier::Read, context);
        QObject::connect(notifier, &QSocketNotifier::activated, context, [work = std::move(work)] {
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(s_pair[0], &byte, 1);
            work();
        });
    }

    bool caught()
    {
        return s_caught.load();
    }
}
