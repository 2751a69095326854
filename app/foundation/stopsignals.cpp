/*
 * Moves stop signals into the Qt event loop. catchSignals makes one socket pair and installs
 * onStopSignal, which sets an atomic flag and writes the signal's number as one byte.
 * onSignalNumber watches the read end and hands each byte to the work in context's thread, so the
 * pair must exist first.
 */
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

    // Only async-signal-safe steps happen here: an atomic store and one write. errno is put back,
    // so the interrupted code sees its own value.
    void onStopSignal(int signalNumber)
    {
        s_caught.store(true);
        const int saved = errno;
        // The byte tells the loop which signal came.
        const char byte = static_cast<char>(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(s_pair[1], &byte, 1);
        errno = saved;
    }
}

namespace StopSignals
{
    bool catchSignals()
    {
        return catchSignals({SIGINT, SIGTERM});
    }

    bool catchSignals(std::initializer_list<int> signalNumbers)
    {
        // The pair is made only once; a later call reuses it and only installs handlers.
        if (s_pair[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pair) != 0)
            return false;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        // Calls the signal interrupts go on; the loop's own wait wakes anyway.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        bool caught = true;
        for (int signalNumber : signalNumbers)
            caught = sigaction(signalNumber, &action, nullptr) == 0 && caught;
        return caught;
    }

    void onSignal(QObject *context, std::function<void()> work)
    {
        onSignalNumber(context, [work = std::move(work)](int) { work(); });
    }

    void onSignalNumber(QObject *context, std::function<void(int signalNumber)> work)
    {
        if (s_pair[0] < 0)
            return;
        auto *notifier = new QSocketNotifier(s_pair[0], QSocketNotifier::Read, context);
        QObject::connect(notifier, &QSocketNotifier::activated, context, [work = std::move(work)] {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = ::read(s_pair[0], &byte, 1);
            work(static_cast<unsigned char>(byte));
        });
    }

    bool caught()
    {
        return s_caught.load();
    }
}
