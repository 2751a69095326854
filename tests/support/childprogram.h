#pragma once

// A program the test starts and signals at a point of its choosing: where
// the program stopped itself (SIGSTOP, a pause a tool makes for tests), or
// where it waits to write because the test has not read its output (its
// standard output is a pipe the test keeps small). Standard error is kept
// whole for the end.

#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport
{
    struct ProgramEnd
    {
        int exitCode = -1; // -1 unless it exited
        int signal = 0;    // the signal that ended it, if one did
        std::string out, err;
    };

    class ChildProgram
    {
    public:
        // environment: "NAME=value" entries added to the test's own.
        ChildProgram(const std::string &program, const std::vector<std::string> &arguments,
                     const std::vector<std::string> &environment = {});
        ~ChildProgram();
        ChildProgram(const ChildProgram &) = delete;
        ChildProgram &operator=(const ChildProgram &) = delete;

        bool started() const { return m_pid > 0; }
        pid_t pid() const { return m_pid; }
        // Until the program stopped itself; false when it ended instead.
        bool waitUntilPaused();
        // Until it waits inside a write to its output, the pipe being full;
        // false when it ended first or the time ran out.
        bool waitUntilBlockedWriting(int timeoutMs = 60000);
        void signal(int number);
        // Lets a paused program go on.
        void resume();
        // Reads its output to the end and waits for it.
        ProgramEnd finish();

    private:
        pid_t m_pid = -1;
        int m_out = -1;
        std::string m_errPath;
        bool m_ended = false;
        int m_status = 0;
    };
}
