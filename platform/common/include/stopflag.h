#pragma once

// SIGINT and SIGTERM of a command-line tool without an event loop: they
// raise a flag that its work polls, so that the tool ends at a point of its
// own choosing (whole lines written, what it made removed) instead of where
// the signal found it. Calls the signal interrupts go on.

#include <atomic>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

// QUENROW_CATCH_FROM_START(fn) runs fn (void()) in a program before its
// libraries start, whose own start-up takes milliseconds in which a signal
// would end the program where it stands: fn catches SIGINT and SIGTERM from
// there on, and may only do what the start of a process allows. Both are
// then unblocked: a long-running tool's launcher
// (cmake/QuenrowLaunchedTools.cmake) holds them blocked from the moment the
// tool was started, and one that came while the system loaded the program
// is taken here. QUENROW_BLOCK_FROM_START() keeps both blocked instead, for
// a program that waits for them itself (sigwait) and whose threads inherit
// the mask. In a program's own source only, never in a library's; a
// launched tool has one of the two. Either gives the process its tool's
// name (the launcher's program file bears a hidden one). For tests that
// signal a program at its start, with QUENROW_TEST_PAUSE_AT=start it then
// stops itself (SIGSTOP) until a SIGCONT.
namespace StopFlag::detail
{
    inline sigset_t stopSignals()
    {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        return stops;
    }

    inline void pauseAtStart(char **environment)
    {
        static const char kAsked[] = "QUENROW_TEST_PAUSE_AT=start";
        for (char **entry = environment; entry && *entry; ++entry) {
            if (std::strcmp(*entry, kAsked) == 0) {
                ::kill(::getpid(), SIGSTOP);
                return;
            }
        }
    }

    inline void atStart(bool keepBlocked, char **arguments, char **environment)
    {
        const sigset_t stops = stopSignals();
        ::pthread_sigmask(keepBlocked ? SIG_BLOCK : SIG_UNBLOCK, &stops, nullptr);
        // The name it was started by, as ps and killall know a program.
        if (arguments && arguments[0] && *arguments[0]) {
            const char *slash = std::strrchr(arguments[0], '/');
            ::prctl(PR_SET_NAME, slash ? slash + 1 : arguments[0]);
        }
        pauseAtStart(environment);
    }
}

#if defined(__ELF__)
#define QUENROW_AT_START(keepBlocked, fn)                                                                              \
    namespace                                                                                                          \
    {                                                                                                                  \
        void quenrowAtStart(int, char **arguments, char **environment)                                                 \
        {                                                                                                              \
            fn();                                                                                                      \
            StopFlag::detail::atStart(keepBlocked, arguments, environment);                                            \
        }                                                                                                              \
        [[gnu::section(".preinit_array"), gnu::used]] void (*const quenrowAtStartEntry)(int, char **, char **) =       \
            quenrowAtStart;                                                                                            \
    }                                                                                                                  \
    static_assert(true, "")
#define QUENROW_CATCH_FROM_START(fn) QUENROW_AT_START(false, fn)
#define QUENROW_BLOCK_FROM_START() QUENROW_AT_START(true, [] {})
#else
#define QUENROW_CATCH_FROM_START(fn) static_assert(true, "")
#define QUENROW_BLOCK_FROM_START() static_assert(true, "")
#endif

namespace StopFlag
{
    namespace detail
    {
        inline std::atomic<bool> raised {false};
        inline std::atomic<void (*)()> onRaise {nullptr};

        inline void onSignal(int)
        {
            raised.store(true);
            if (void (*action)() = onRaise.load())
                action();
        }

        inline std::atomic<const char *> exitLine {nullptr};

        inline void exitAtOnce(int)
        {
            if (const char *line = exitLine.load()) {
                [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
            }
            ::_exit(1);
        }

        inline bool install(void (*handler)(int))
        {
            struct sigaction action = {};
            action.sa_handler = handler;
            action.sa_flags = SA_RESTART;
            sigemptyset(&action.sa_mask);
            return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
        }
    }

    // The flag, for code that takes a stop flag of its own.
    inline std::atomic<bool> &flag()
    {
        return detail::raised;
    }

    inline bool raised()
    {
        return detail::raised.load();
    }

    // Catches both signals from now on; action, when given, also runs in the
    // signal handler, so it may only do what a handler may (set a flag).
    // False when they could not be caught: they then end the tool as before.
    inline bool catchSignals(void (*action)() = nullptr)
    {
        static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the flag");
        detail::onRaise.store(action);
        return detail::install(detail::onSignal);
    }

    // Until catchSignals(), a signal ends the tool at once with line (its
    // own line end included) on standard error and exit code 1: for a stage
    // that has made nothing yet and waits where nothing polls the flag
    // (reading standard input).
    inline bool exitOnSignal(const char *line)
    {
        detail::exitLine.store(line);
        const bool installed = detail::install(detail::exitAtOnce);
        // One that came before, while catchSignals() held it, ends it as well.
        if (installed && raised())
            detail::exitAtOnce(0);
        return installed;
    }
}
