#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A pipe in place of a file, as from a disk that never answers: whoever
// opens it waits, and once waitForReader has seen them in it, waits in its
// read, until release. release also lets go of a reader that came later, and
// the destructor releases: nothing stays waiting after the test.
class HeldPipe
{
public:
    explicit HeldPipe(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    }
    ~HeldPipe() { release(); }
    HeldPipe(const HeldPipe &) = delete;
    HeldPipe &operator=(const HeldPipe &) = delete;

    bool isMade() const { return m_made; }

    // True once a reader has the pipe open (or waits in its open): the pipe
    // then holds it in its first read, which nothing is written for.
    bool waitForReader(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (m_writer < 0) {
            // A writer's open that waits for nobody fails until a reader is there.
            m_writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_writer >= 0)
                break;
            if (errno != ENXIO || deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    // The reader reads the end of the file; the path goes, so that no later
    // open waits.
    void release()
    {
        if (!m_made)
            return;
        m_made = false;
        if (m_writer >= 0)
            ::close(m_writer);
        m_writer = -1;
        // A reader still waiting in its open sees a writer come and go.
        const int both = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ::unlink(m_path.constData());
        if (both >= 0)
            ::close(both);
    }

private:
    QByteArray m_path;
    bool m_made = false;
    int m_writer = -1;
};
