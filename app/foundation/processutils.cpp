/*
 * Implements the process, power, memory and window helpers on Linux. Process queries read /proc:
 * ownProcesses lists the ids whose /proc folder belongs to this user, readParent and processRuns
 * parse the stat line, and imageName reads the exe link or comm. Opening a process and ending
 * helpers by name go through pidfds that are checked after opening, so an id given to another
 * process meanwhile is not acted on. keepSystemAwake holds a login manager inhibitor in a static
 * descriptor, virtualAllocOrThrow maps pages behind a header page that virtualRelease reads back,
 * and windowOfProcess asks the X server over XCB.
 */
#include "processutils.h"

#include "fileutils.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace
{
    // One process as read from /proc. parent stays -1 when its stat file could not be read or
    // parsed, so such an entry is filed under -1 in the children map and is never taken for a
    // child of this program.
    struct ProcessEntry
    {
        qint64 pid = 0;
        qint64 parent = -1;
    };

    QString procPath(qint64 pid, const char *leaf)
    {
        return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(leaf));
    }

    // A process counts as the user's when the owner of its /proc folder equals this process's real
    // user id. A process that is gone fails the stat and counts as not ours, as do ids of 0 or
    // below.
    bool isOwnProcess(qint64 pid)
    {
        struct stat info {};
        return pid > 0 && ::stat(QStringLiteral("/proc/%1").arg(pid).toLocal8Bit().constData(), &info) == 0
            && info.st_uid == ::getuid();
    }

    qint64 readParent(qint64 pid)
    {
        QFile stat(procPath(pid, "stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        // "pid (comm) state ppid ...": the name may hold blanks and ')'.
        const QByteArray line = stat.readAll();
        // Worked through: for "42 (a b) S 1 ..." the last ')' ends the name, and mid(close + 2)
        // gives "S 1 ...". Field 0 is then the state and field 1 the parent, here 1. A missing ')'
        // or too few fields gives -1.
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        return close < 0 || fields.size() < 2 ? -1 : fields.at(1).toLongLong();
    }

    QList<ProcessEntry> ownProcesses()
    {
        QList<ProcessEntry> processes;
        // Names that are not numbers, such as "self", fail toLongLong and are skipped. A process
        // can end between the listing and the read, and its parent then comes back as -1.
        const QStringList names = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            bool number = false;
            const qint64 pid = name.toLongLong(&number);
            if (!number || !isOwnProcess(pid))
                continue;
            processes.append({pid, readParent(pid)});
        }
        return processes;
    }

    QString imageName(qint64 pid)
    {
        // The executable's name when the link can be read, else comm, which the kernel cuts to 15
        // characters.
        const QString exe = QFileInfo(procPath(pid, "exe")).symLinkTarget();
        if (!exe.isEmpty())
            return QFileInfo(exe).fileName();
        QFile comm(procPath(pid, "comm"));
        return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
    }

    // The helper of that name among the program's own (ProgramFolders),
    // never a program of the system found on PATH.
    QString resolveHelper(const QString &name)
    {
        const QString linuxName = linuxModuleName(QDir::fromNativeSeparators(name));
        // An absolute name, or one climbing with "..", could leave the helpers folder, so both
        // give no program.
        if (linuxName.isEmpty() || QDir::isAbsolutePath(linuxName) || linuxName.split('/').contains(".."))
            return {};
        const QFileInfo shipped(ProgramFolders::helpers() + '/' + linuxName);
        // A path that is not a file, or not executable, also gives empty, and the caller then ends
        // nothing.
        return shipped.isFile() && shipped.isExecutable() ? shipped.filePath() : QString();
    }

    // Whether pid is a process this one started, directly or through its
    // children (a process whose parent ended belongs to another then).
    bool isDescendant(qint64 pid, qint64 self)
    {
        // Walks up through the parents. The cap of 256 steps ends the walk on a loop of ids, and
        // pid > 1 stops it at init or at the -1 from an unreadable stat.
        for (int depth = 0; pid > 1 && depth < 256; ++depth) {
            pid = readParent(pid);
            if (pid == self)
                return true;
        }
        return false;
    }

    bool runsFile(qint64 pid, const struct stat &program)
    {
        struct stat running {};
        // Same device and inode as the helper: the match is by the file itself, so a renamed
        // process still matches and a copy under the helper's name elsewhere does not.
        return ::stat(procPath(pid, "exe").toLocal8Bit().constData(), &running) == 0
            && running.st_dev == program.st_dev && running.st_ino == program.st_ino;
    }

    int pageSize()
    {
        // Read once; the initialisation of a function-local static is thread-safe in C++11.
        static const int size = int(::sysconf(_SC_PAGESIZE));
        return size;
    }

    qintptr openOwnProcess(qint64 pid)
    {
        // pid_t holds an int, so larger ids cannot name a process. 0 is the failure value
        // throughout.
        if (pid <= 0 || pid > INT_MAX)
            return 0;
        int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        if (fd < 0)
            return 0;
        // The descriptor holds whoever has the id now; while that process
        // still exists, the owner read from /proc is its owner.
        if (!isOwnProcess(pid) || ::syscall(SYS_pidfd_send_signal, fd, 0, nullptr, 0) != 0) {
            ::close(fd);
            return 0;
        }
        // 0 stands for "none": never hand out the descriptors 0 to 2.
        if (fd <= STDERR_FILENO) {
            // F_DUPFD_CLOEXEC takes the lowest free descriptor at or above 3 and keeps
            // close-on-exec. If it fails, moved is -1 and 0 is returned.
            const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            ::close(fd);
            fd = moved;
        }
        return fd < 0 ? 0 : qintptr(fd);
    }

    // XCB replies are allocated with malloc and freed by the caller; this ties each one to
    // std::free.
    template <typename Reply>
    using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

    // XCB_ATOM_NONE when the server knows no such name: then no window has it.
    xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name)
    {
        // only_if_exists is 1, so asking never creates an atom on the server.
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The window manager's clients (their frames are the root's children),
    // then the root's children themselves, for a display without one.
    std::vector<xcb_window_t> topLevelWindows(xcb_connection_t *connection, xcb_window_t root)
    {
        std::vector<xcb_window_t> windows;
        const xcb_atom_t clientList = existingAtom(connection, "_NET_CLIENT_LIST");
        if (clientList != XCB_ATOM_NONE) {
            // long_length counts 32-bit units, so up to 65536 window ids come in one reply.
            const XcbReply<xcb_get_property_reply_t> clients(
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, root, clientList, XCB_ATOM_WINDOW, 0, 1 << 16),
                                       nullptr),
                &std::free);
            if (clients && clients->format == 32) {
                const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(clients.get()));
                // For this format the value length counts bytes, so dividing by 4 gives the number
                // of window ids.
                windows.assign(ids, ids + xcb_get_property_value_length(clients.get()) / 4);
            }
        }
        // The root's children are added even when the client list was read, so a window may appear
        // twice; a duplicate costs only one more question.
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
        }
        return windows;
    }
}

void enableDebugPrivilege()
{
}

void keepSystemAwake()
{
    // Stays -1 until a descriptor is held. A failed call leaves it at -1 so that a later call
    // tries again; after a successful call every later call returns at once.
    static int held = -1;
    if (held >= 0)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // The arguments of Inhibit: what to hold off, who asks, why, and "block" mode, which holds
    // sleep off instead of only delaying it.
    call << QStringLiteral("sleep:idle") << QStringLiteral("Quenrow(iOS)")
         << QStringLiteral("Recovering data from a device") << QStringLiteral("block");
    // Waits at most 5000 ms for the login manager.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    const QDBusUnixFileDescriptor descriptor = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    // The inhibitor lasts as long as the descriptor is open: keep a copy
    // until the process ends, out of reach of the programs it starts.
    if (descriptor.isValid())
        held = ::fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 3);
}

void killProcessByName(const QString &imageName)
{
    const QString program = resolveHelper(imageName);
    struct stat programInfo {};
    // The helper's stat gives the device and inode that each candidate's executable is compared
    // with. With no helper, nothing is ended.
    if (program.isEmpty() || ::stat(program.toLocal8Bit().constData(), &programInfo) != 0)
        return;

    const qint64 self = ::getpid();
    const QList<ProcessEntry> processes = ownProcesses();
    // Parent id to child ids, built once from a single snapshot, so the tree walks below do not
    // read /proc again.
    QHash<qint64, QList<qint64>> children;
    for (const ProcessEntry &entry : processes)
        children[entry.parent].append(entry.pid);

    // Only what this program started: its descendants. The whole tree of
    // each match is collected first: once a parent dies its children move
    // to another parent and could no longer be found.
    QList<qint64> doomed;
    QSet<qint64> seen;
    QList<qint64> descendants = children.value(self);
    // Breadth-first over a list that grows while it is read: an index loop, since appending would
    // invalidate the iterators of a range-for.
    for (int i = 0; i < descendants.size(); ++i)
        descendants.append(children.value(descendants.at(i)));
    for (qint64 candidate : descendants) {
        // A candidate already inside an earlier match's tree is skipped, so no id is collected
        // twice.
        if (seen.contains(candidate) || !runsFile(candidate, programInfo))
            continue;
        QList<qint64> pending {candidate};
        while (!pending.isEmpty()) {
            const qint64 pid = pending.takeFirst();
            if (seen.contains(pid))
                continue;
            seen.insert(pid);
            doomed.append(pid);
            pending.append(children.value(pid));
        }
    }
    // By descriptor, each seen to be ours after it was taken, all before
    // any is signalled (a child whose parent ended is another's): an id
    // freed and given to another process meanwhile is not signalled.
    std::vector<int> pinned;
    for (qint64 pid : doomed) {
        const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        // An id that is already gone (fd < 0) or no longer below this program is left alone.
        if (fd >= 0 && isDescendant(pid, self))
            pinned.push_back(fd);
        else if (fd >= 0)
            ::close(fd);
    }
    // SIGKILL sent through a descriptor reaches only the process it was opened for; each
    // descriptor is closed right after.
    for (int fd : pinned) {
        ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
        ::close(fd);
    }
}

void terminateCurrentProcess(int exitCode)
{
    // The log writes through on every entry; only stdio may still hold text.
    std::fflush(nullptr);
    ::_exit(exitCode);
}

void trimProcessWorkingSet(const QString &imageNamePrefix)
{
    const QString prefix = linuxModuleName(imageNamePrefix);
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Compares against this program's own file name only, so a prefix that names another program
    // does nothing.
    if (!prefix.isEmpty() && self.startsWith(prefix))
        ::malloc_trim(0);
}

bool is64BitWindows()
{
    // True for any architecture whose name holds "64", such as x86_64 or arm64.
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}

void moveToCenter(QWidget *widget, int width, int height)
{
    if (widget)
        widget->move(width / 2 - widget->width() / 2, height / 2 - widget->height() / 2);
}

void delayMs(int milliseconds, bool busyWait)
{
    // A wait of zero or less returns at once.
    if (milliseconds <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    if (busyWait) {
        // Spins on the clock without yielding: one core stays busy and no events are handled.
        while (clock.elapsed() < milliseconds) {
        }
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A nested loop quit early by someone else goes on waiting.
    while (clock.elapsed() < milliseconds) {
        // Restarted each round with the time still left. If the loop is quit after 30 of 100 ms,
        // the next round waits 70 ms.
        timer.start(int(milliseconds - clock.elapsed()));
        loop.exec(QEventLoop::AllEvents);
    }
}

void *virtualAllocOrThrow(std::size_t size)
{
    // One page in front keeps the size, so release needs only the pointer.
    const std::size_t page = std::size_t(pageSize());
    // This check keeps the round-up and the header page from wrapping past SIZE_MAX.
    if (size == 0 || size > SIZE_MAX - 2 * page)
        throw std::bad_alloc();
    // Rounded up to whole pages, plus the header page. With 4096-byte pages a size of 5000 gives
    // 8192 + 4096 = 12288 bytes, and the caller gets the address 4096 bytes past the start.
    const std::size_t total = (size + page - 1) / page * page + page;
    // Anonymous mappings come zeroed.
    void *block = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    *static_cast<std::size_t *>(block) = total;
    return static_cast<char *>(block) + page;
}

bool virtualRelease(void *pointer)
{
    if (!pointer)
        return false;
    // The pointer must come from virtualAllocOrThrow, since the length is read from the page in
    // front of it.
    char *block = static_cast<char *>(pointer) - pageSize();
    return ::munmap(block, *reinterpret_cast<std::size_t *>(block)) == 0;
}

qint64 processIdByNamePrefix(const QString &prefix)
{
    const QString linuxPrefix = linuxModuleName(prefix);
    for (const ProcessEntry &entry : ownProcesses()) {
        // The first match in the order of the /proc listing wins; 0 when none matches.
        if (imageName(entry.pid).startsWith(linuxPrefix))
            return entry.pid;
    }
    return 0;
}

qintptr openProcessAsDebugger(qint64 pid)
{
    return openOwnProcess(pid);
}

qintptr openProcessByNamePrefix(const QString &prefix)
{
    // An id of 0 from a failed search makes openOwnProcess return 0.
    return openOwnProcess(processIdByNamePrefix(prefix));
}

qintptr openProcessByNamePrefixAsDebugger(const QString &prefix)
{
    return openProcessByNamePrefix(prefix);
}

qint64 processWorkingSetMegabytes(qint64 pid)
{
    QFile status(procPath(pid, "status"));
    // Another user's process, or an unreadable status file, gives -1. A file without a VmRSS line
    // gives 0.
    if (!isOwnProcess(pid) || !status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    // Shifting kB right by 10 gives whole MiB, rounded down: 20500 kB gives 20.
    return match.hasMatch() ? match.captured(1).toLongLong() >> 10 : 0;
}

QString processImagePath(qint64 pid)
{
    // Empty for another user's process or when the link cannot be read.
    return isOwnProcess(pid) ? QFileInfo(procPath(pid, "exe")).symLinkTarget() : QString();
}

QString processOwnerName(qint64 pid)
{
    struct stat info {};
    // Unlike the other queries, this one answers for any user's process: the owner of its /proc
    // folder is looked up in the password database.
    if (pid <= 0 || ::stat(QStringLiteral("/proc/%1").arg(pid).toLocal8Bit().constData(), &info) != 0)
        return {};
    passwd entry {};
    passwd *found = nullptr;
    // 16 KiB for the entry's strings. Any getpwuid_r error, a buffer that is too small included,
    // gives empty.
    QByteArray buffer(16384, '\0');
    if (::getpwuid_r(info.st_uid, &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

qint64 parentProcessId(qint64 pid)
{
    return isOwnProcess(pid) ? readParent(pid) : -1;
}

bool isProcessRunning(const QString &name)
{
    const QString linuxName = linuxModuleName(name);
    for (const ProcessEntry &entry : ownProcesses()) {
        // An exact match, unlike the prefix search of processIdByNamePrefix.
        if (imageName(entry.pid) == linuxName)
            return true;
    }
    return false;
}

bool killProcessById(qint64 pid)
{
    // Never this process itself. The signal goes by id, not by descriptor.
    return pid != ::getpid() && isOwnProcess(pid) && ::kill(pid_t(pid), SIGKILL) == 0;
}

bool processRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    // The state letter sits two bytes after the last ')'. A line too short to hold it counts as
    // not running.
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    // Z is a zombie and X or x a dead process. Any other state, sleeping or stopped included,
    // counts as running.
    return state != 'Z' && state != 'X' && state != 'x';
}

bool runHidden(const QString &commandLine)
{
    // splitCommand honours quotes as a shell would, yet the program is started directly, so no
    // shell expands anything.
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    // Detached: the process outlives this one and is never waited for.
    return QProcess::startDetached(program, arguments);
}

bool tcpOwnersOfLocalPort(quint16 port, QList<qint64> &pids)
{
    QSet<QByteArray> inodes;
    // Reads both the IPv4 and the IPv6 table; a table that cannot be read is skipped.
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file {QString::fromLatin1(table)};
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // heading
        while (!file.atEnd()) {
            // "sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode"
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 10)
                continue;
            const QByteArray local = fields.at(1);
            bool ok = false;
            // The port is the hex after the last ':' of the local address, so "...:1F90" is port
            // 8080. An inode of 0 is skipped, because no process holds that socket.
            if (local.mid(local.lastIndexOf(':') + 1).toUInt(&ok, 16) == port && ok && fields.at(9) != "0")
                inodes.insert("socket:[" + fields.at(9) + "]");
        }
    }
    // With no socket on the port, this returns true and leaves pids untouched.
    if (inodes.isEmpty())
        return true;
    for (const ProcessEntry &entry : ownProcesses()) {
        const QString fdFolder = procPath(entry.pid, "fd");
        for (const QString &fd : QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[128] = {};
            const QByteArray link = (fdFolder + '/' + fd).toLocal8Bit();
            const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
            // One descriptor on the port is enough. The process is added once, and its other
            // descriptors are not read.
            if (length > 0 && inodes.contains(QByteArray(target, int(length)))) {
                if (!pids.contains(entry.pid))
                    pids.append(entry.pid);
                break;
            }
        }
    }
    // True on every path; a failure to read shows only as fewer ids.
    return true;
}

QStringList serialPortNames()
{
    QStringList ports;
    const QString classFolder = QStringLiteral("/sys/class/tty");
    for (const QString &name : QDir(classFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // Only lines with a device behind them; virtual consoles have none.
        if (QFileInfo::exists(classFolder + '/' + name + "/device/driver"))
            ports << "/dev/" + name;
    }
    return ports;
}

quint64 totalVirtualMemory()
{
    rlimit limit {};
    // A set RLIMIT_AS limit takes the place of the address-space size.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return quint64(limit.rlim_cur);
    // The user half of the address space of a 64-bit (47-bit) or 32-bit process.
    return sizeof(void *) == 8 ? (quint64(1) << 47) : (quint64(3) << 30);
}

quint64 availableVirtualMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression size(QStringLiteral("^VmSize:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(QString::fromLatin1(status.readAll()));
    // VmSize is given in kB, and shifting left by 10 gives bytes. Without the line, used is 0 and
    // the whole total is reported.
    const quint64 used = match.hasMatch() ? match.captured(1).toULongLong() << 10 : 0;
    const quint64 total = totalVirtualMemory();
    // Clamped at 0 when the process already uses more than the total.
    return used < total ? total - used : 0;
}

quintptr windowOfProcess(qint64 pid)
{
    // Only an X display named in the environment; a Wayland-only or headless
    // session has none to ask.
    if (pid <= 0 || pid > qint64(UINT32_MAX) || qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    int screenNumber = 0;
    // xcb_connect reads DISPLAY and sets the screen number it names. The connection is closed on
    // every return.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                 &xcb_disconnect);
    // A failed connection still returns an object, so the error is checked instead of a null
    // pointer.
    if (xcb_connection_has_error(connection.get()))
        return 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // Steps to the display's screen. A number past the last screen leaves rem at 0, and the
    // function returns 0.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_atom_t wmPid = existingAtom(connection.get(), "_NET_WM_PID");
    if (!screens.rem || wmPid == XCB_ATOM_NONE)
        return 0;

    const std::vector<xcb_window_t> windows = topLevelWindows(connection.get(), screens.data->root);
    // Every question first, then the answers: one round trip, not one per window.
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t window : windows)
        cookies.push_back(xcb_get_property(connection.get(), 0, window, wmPid, XCB_ATOM_CARDINAL, 0, 1));
    quintptr found = 0;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        // The loop goes on after a match so that every reply is collected and freed. The first
        // matching window is the one kept.
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection.get(), cookies[i], nullptr), &std::free);
        if (!found && reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4
            && *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == quint32(pid))
            found = windows[i];
    }
    return found;
}

bool isValidHandle(qintptr handle)
{
    // Both 0 and -1 stand for "none", as the header's rule for ids says.
    return handle != 0 && handle != -1;
}
