#include "boundprocess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

BoundProcess::BoundProcess(QObject *parent)
    : QProcess(parent)
    , m_parentId(::getpid())
{
}

void BoundProcess::setupChildProcess()
{
    // In the child, between fork and exec: only calls safe there. A handler
    // of this program's would take the signal before the helper runs.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(SIGTERM, &plain, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The program may have died before the call: the child is someone
    // else's by now and would never hear of it.
    if (::getppid() != m_parentId)
        ::_exit(127);
}
