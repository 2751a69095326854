// A long-running tool's own name: it blocks SIGINT and SIGTERM and starts
// the tool's program, which lies hidden beside it. The system takes a while
// to load a program with many libraries before any code of its own runs; a
// signal in that time would end it where it stands. Blocked here, a signal
// stays pending through the exec (the mask and the pending signals survive
// it) until the program has caught it and unblocks it, so that it stops as
// at any later moment. This file loads in a fraction of that time: plain C,
// linked statically, built without the sanitizers' flags.
//
// QUENROW_TOOL_NAME is the tool's name, QUENROW_TOOL_PROGRAM the file name
// of its program (cmake/QuenrowLaunchedTools.cmake).
#define _GNU_SOURCE
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifndef QUENROW_TOOL_NAME
#error "QUENROW_TOOL_NAME is needed"
#endif
#ifndef QUENROW_TOOL_PROGRAM
#error "QUENROW_TOOL_PROGRAM is needed"
#endif

// The program beside this file, found by this file's own path (never on
// PATH, whatever argv[0] says), into path; false with errno set when that
// path cannot be had.
static int programPath(char *path, size_t size)
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
    if (length < 0)
        return 0;
    if ((size_t)length >= sizeof self) {
        errno = ENAMETOOLONG;
        return 0;
    }
    const char *slash = memrchr(self, '/', (size_t)length);
    const size_t folder = slash ? (size_t)(slash - self) + 1 : 0;
    if (folder + sizeof QUENROW_TOOL_PROGRAM > size) {
        errno = ENAMETOOLONG;
        return 0;
    }
    memcpy(path, self, folder);
    memcpy(path + folder, QUENROW_TOOL_PROGRAM, sizeof QUENROW_TOOL_PROGRAM);
    return 1;
}

int main(int argc, char **argv)
{
    (void)argc;
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &stops, &before);

    // For tests: held here, the signals blocked, until a SIGCONT. The value
    // is this file's own: the program does not see it.
    const char *pause = getenv("QUENROW_TEST_PAUSE_AT");
    if (pause && strcmp(pause, "exec") == 0) {
        unsetenv("QUENROW_TEST_PAUSE_AT");
        kill(getpid(), SIGSTOP);
    }

    char path[PATH_MAX] = QUENROW_TOOL_PROGRAM;
    if (programPath(path, sizeof path))
        execv(path, argv);
    const int error = errno;
    // Nothing began: a signal that came ends it as the system ends it.
    sigprocmask(SIG_SETMASK, &before, NULL);
    fprintf(stderr, "%s: cannot start %s: %s\n", QUENROW_TOOL_NAME, path, strerror(error));
    return 1;
}
