/*
 * Starts a program with standard output into a small pipe, standard error into a temporary file,
 * and standard input from /dev/null. The test can wait until the program stops itself or blocks on
 * a full pipe, signal it, and then call finish to drain the output, reap the process, and collect
 * the exit code or signal and the saved standard error. m_ended and m_status record that the
 * process was reaped, so no later wait or kill targets a pid that may have been reused. The
 * destructor kills and reaps a process still running. If setup fails, m_pid stays -1, started() is
 * false, and finish returns a default ProgramEnd.
 */
#include "childprogram.h"

#include "backupbuilder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport
{
    ChildProgram::ChildProgram(const std::string &program, const std::vector<std::string> &arguments,
                               const std::vector<std::string> &environment)
    {
        int pipe[2];
        // O_CLOEXEC keeps the parent's read end out of the executed program. dup2 onto stdout
        // gives the child a copy without that flag.
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        // One page: the program waits to write as soon as a page is unread.
        ::fcntl(pipe[0], F_SETPIPE_SZ, 4096);
        const char *tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkstemp rewrites the XXXXXX in m_errPath in place, so
        // the destructor unlinks the file actually created.
        m_errPath = std::string(tmp && *tmp ? tmp : "/tmp") + "/child-stderr-XXXXXX";
        const int err = ::mkstemp(m_errPath.data());
        if (err < 0) {
            ::close(pipe[0]);
            ::close(pipe[1]);
            return;
        }
        std::vector<std::string> words {program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // argv and envp point into the buffers of words and entries, which stay alive until execve
        // in the child.
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // Built before the fork: the child only calls what is safe there.
        std::vector<std::string> entries = environment;
        // The added entries come before the inherited ones, so a name set in both appears twice.
        for (char **entry = environ; *entry; ++entry)
            entries.emplace_back(*entry);
        std::vector<char *> envp;
        for (std::string &entry : entries)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(pipe[1], STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            // With /dev/null as standard input, reads in the program see end of file instead of
            // sharing the test's input.
            const int in = ::open("/dev/null", O_RDONLY);
            ::dup2(in, STDIN_FILENO);
            ::execve(program.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(pipe[1]);
        ::close(err);
        m_out = pipe[0];
    }

    ChildProgram::~ChildProgram()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            ::close(m_out);
        if (!m_errPath.empty())
            ::unlink(m_errPath.c_str());
    }

    bool ChildProgram::waitUntilPaused()
    {
        int status = 0;
        // WUNTRACED makes waitpid return when the child stops as well as when it ends.
        if (m_pid <= 0 || ::waitpid(m_pid, &status, WUNTRACED) != m_pid)
            return false;
        if (WIFSTOPPED(status))
            return true;
        // The process is already reaped here, so its status is kept for finish instead of waiting
        // a second time.
        m_ended = true;
        m_status = status;
        return false;
    }

    namespace
    {
        // Whether a thread of the process waits in a write to a pipe, as the
        // kernel tells where each thread sleeps.
        bool waitsInPipeWrite(pid_t pid)
        {
            std::error_code error;
            const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
            // The error_code overloads end the loop quietly if the process's /proc entries
            // disappear because it exited.
            for (std::filesystem::directory_iterator it(tasks, error), end; !error && it != end; it.increment(error)) {
                if (readFile((it->path() / "wchan").string()).find("pipe_write") != std::string::npos)
                    return true;
            }
            return false;
        }
    }

    bool ChildProgram::waitUntilBlockedWriting(int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int unread = 0;
            // Unread bytes alone do not prove the program is blocked; one of its threads must also
            // be sleeping in the pipe write.
            if (::ioctl(m_out, FIONREAD, &unread) == 0 && unread > 0 && waitsInPipeWrite(m_pid))
                return true;
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_ended = true;
                m_status = status;
                return false;
            }
            // Polls about every 5 ms, so the default of 60000 ms allows roughly 12000 checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void ChildProgram::signal(int number)
    {
        if (m_pid > 0 && !m_ended)
            ::kill(m_pid, number);
    }

    void ChildProgram::resume()
    {
        signal(SIGCONT);
    }

    ProgramEnd ChildProgram::finish()
    {
        ProgramEnd end;
        if (m_pid <= 0)
            return end;
        // All output is read before waiting, because a child blocked on a full pipe would never
        // exit and waitpid would hang.
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            end.out.append(buffer, size_t(got));
        }
        if (!m_ended) {
            while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
            }
            m_ended = true;
        }
        // Only one of these applies: exitCode stays -1 when a signal ended the program, and signal
        // stays 0 when it exited.
        if (WIFEXITED(m_status))
            end.exitCode = WEXITSTATUS(m_status);
        if (WIFSIGNALED(m_status))
            end.signal = WTERMSIG(m_status);
        end.err = readFile(m_errPath);
        return end;
    }
}
