/*
 * Tests the process helpers against real processes of the test's own: copies of system programs
 * under unique names, shells that print a child's id, a headless X server whose windows claim
 * process ids, and this test program run again as a child. initTestCase starts the uniquely named
 * program and records the id of a process that has already ended, and the open-by-id and
 * open-by-name cases rely on both. The X server starts on first use in windowOfProcess and runs
 * until cleanupTestCase ends it along with the uniquely named program. main reads the arguments to
 * choose between the child mode and the test run.
 */
#include "processprobe.h"
#include "processutils.h"
#include "vlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace
{
    // Its destructor prints to stdout, so a static instance shows whether static destructors ran
    // when the child ended.
    struct LoudAtExit
    {
        // The text has no newline and would follow the buffered text directly if this ran; the
        // parent expects the output to be "buffered text" alone.
        ~LoudAtExit() { std::fputs("destructor ran", stdout); }
    };

    // The child mode: write, then end at once with the code.
    int terminateChild(int code)
    {
        // Constructed on the first call, so it is registered for destruction at a normal exit; the
        // parent's check shows that the end skipped it.
        static LoudAtExit loud;
        // Logging is set up before the write so the parent can find the entry in app.txt under the
        // log folder the environment names.
        vlogInit();
        vlogInfo("last entry before the end");
        std::fputs("buffered text", stdout); // no newline: still in stdio's buffer
        // Ends the process itself with the given code; the parent expects exit code 7 for the
        // argument 7.
        terminateCurrentProcess(code);
    }
}

// Qt Test runs each private slot as a case; a slot ending in _data supplies the rows for the slot
// of the same name without it.
class ProcessUtilsTest : public QObject
{
    Q_OBJECT

    // A program of a name nobody else runs, and one that has ended.
    QTemporaryDir m_programs;
    // Built from this test's process id, so the by-name cases match only the copy this test
    // started.
    QString m_uniqueName;
    // The running copy of sleep under the unique name; it lives 60 seconds unless cleanupTestCase
    // kills it first.
    QProcess m_unique;
    // Read from a shell that printed its own id and was waited for, so the process it names has
    // already ended.
    qint64 m_endedPid = 0;

    // An X server of the test's own, with windows claiming process ids.
    QProcess m_xServer;
    // The display name: ':' followed by the number the server reported.
    QString m_display;
    // Null until startXServer connects; once it is set, later calls return at once and reuse the
    // server.
    xcb_connection_t *m_x = nullptr;
    // Maps the names the windowOfProcess rows use to the windows made for them; rows with an empty
    // name expect 0.
    QHash<QString, quintptr> m_windows;

    // The id of the process a process descriptor stands for; 0 for none.
    static qint64 pidOfDescriptor(qintptr fd)
    {
        // Linux gives a "Pid:" line in the fdinfo of a descriptor that refers to a process, so
        // this recovers which process an opened descriptor stands for.
        QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
        // 0 or less is what the open functions return on failure, so no file is read for it.
        if (fd <= 0 || !info.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("Pid:"))
                return line.mid(4).trimmed().toLongLong();
        }
        return 0;
    }

    // Scans the numeric entries of /proc and returns the first whose owner differs from this
    // process's real user id, or 0 when every process belongs to this user.
    static qint64 otherUsersProcess()
    {
        for (const QString &name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            struct stat info {};
            // stat fails for a process that ended between listing and checking; such entries are
            // passed over.
            if (name.toLongLong() > 0 && ::stat(("/proc/" + name).toLocal8Bit().constData(), &info) == 0
                && info.st_uid != ::getuid())
                return name.toLongLong();
        }
        return 0;
    }

    xcb_atom_t atom(const char *name)
    {
        // xcb replies are allocated with malloc and belong to the caller, so std::free releases
        // them.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        // A failed request gives a null reply, reported as XCB_ATOM_NONE.
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Makes a 10 by 10 child of parent; a nonzero pid is stored as one 32-bit CARDINAL in
    // _NET_WM_PID. The requests stay queued until startXServer flushes them.
    xcb_window_t addWindow(xcb_window_t parent, quint32 pid)
    {
        const xcb_window_t window = xcb_generate_id(m_x);
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, window, parent, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (pid)
            xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                                &pid);
        return window;
    }

    // Starts the server once: a plain top-level window of 4001, a framed
    // client of 4002 listed as the window manager would list it, and a
    // window that claims no process.
    bool startXServer()
    {
        // Later rows reuse the server and windows made for the first one.
        if (m_x)
            return true;
        // Without the server on PATH, the caller skips the row.
        const QString server = QStandardPaths::findExecutable("Xvfb");
        if (server.isEmpty())
            return false;
        // With -displayfd 1 the server writes its display number to stdout once it is ready, so no
        // fixed number can clash with another server; TCP listening is off.
        m_xServer.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "64x64x24"});
        if (!m_xServer.waitForStarted() || !m_xServer.waitForReadyRead(30000))
            return false;
        // A server that writes "99", for example, gives the display ":99".
        m_display = ':' + QString::fromLatin1(m_xServer.readLine().trimmed());
        m_x = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_x))
            return false;
        // All windows are made on the first screen's root.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        // With pid 0 the window gets no _NET_WM_PID, so it claims no process and must never be the
        // answer.
        addWindow(root, 0);
        m_windows["plain"] = addWindow(root, 4001);
        // The frame claims no process; only its child does, and that child is not a direct child
        // of the root.
        const xcb_window_t frame = addWindow(root, 0);
        const xcb_window_t client = addWindow(frame, 4002);
        m_windows["client"] = client;
        // Only the framed client goes into _NET_CLIENT_LIST on the root, as a window manager lists
        // it, so finding 4002 depends on that list.
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, 1,
                            &client);
        // Sends the queued requests; a result of zero or less means the connection failed.
        return xcb_flush(m_x) > 0;
    }

private:
    // A shell that starts a child and prints its id, run from program.
    static bool startParentWithChild(QProcess &process, const QString &program, qint64 &child)
    {
        // The shell puts sleep in the background, prints its id from $!, then waits, so the shell
        // keeps running as long as its child does.
        process.start(program, {"-c", "sleep 60 & echo $!; wait"});
        if (!process.waitForStarted() || !process.waitForReadyRead(5000))
            return false;
        // The first line of output is the child's id; text that does not parse gives 0 and fails
        // the check below.
        child = process.readLine().trimmed().toLongLong();
        return child > 0 && isProcessAlive(child);
    }

private slots:
    void initTestCase()
    {
        // The test's own process id keeps the name apart between runs at the same time.
        m_uniqueName = QStringLiteral("quenrow-opentest-%1").arg(::getpid());
        const QString program = m_programs.path() + '/' + m_uniqueName;
        // Owner read and execute are all that running the copy needs.
        QVERIFY(QFile::copy("/bin/sleep", program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        m_unique.start(program, {"60"});
        QVERIFY(m_unique.waitForStarted());

        QProcess ended;
        // $$ prints the shell's own id; waitForFinished reaps it, so m_endedPid names a process
        // that has ended.
        ended.start("/bin/sh", {"-c", "echo $$"});
        QVERIFY(ended.waitForFinished());
        m_endedPid = ended.readAll().trimmed().toLongLong();
        QVERIFY(m_endedPid > 0);
    }

    void cleanupTestCase()
    {
        // Ends the sleep copy before its 60 seconds run out.
        m_unique.kill();
        m_unique.waitForFinished();
        if (m_x)
            xcb_disconnect(m_x);
        m_xServer.terminate();
        m_xServer.waitForFinished();
    }

    void openProcessIsLimitedToOwnProcesses_data()
    {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<bool>("opens");
        QTest::newRow("this program") << qint64(::getpid()) << true;
        // A process started by this test counts as one of its own.
        QTest::newRow("a child") << m_unique.processId() << true;
        QTest::newRow("a process that has ended") << m_endedPid << false;
        // 0 when no other user's process exists; the test slot skips that row.
        QTest::newRow("another user's") << otherUsersProcess() << false;
        QTest::newRow("id 0") << qint64(0) << false;
        QTest::newRow("id -1") << qint64(-1) << false;
        // 2 to the power 40, far above the largest process id Linux allows.
        QTest::newRow("beyond any id") << (qint64(1) << 40) << false;
    }

    void openProcessIsLimitedToOwnProcesses()
    {
        QFETCH(qint64, pid);
        QFETCH(bool, opens);
        // The tag check keeps the "id 0" row, which carries 0 on purpose, from being skipped.
        if (QByteArray(QTest::currentDataTag()) == "another user's" && pid == 0)
            QSKIP("every process here belongs to this user");
        // A result of 0 means the open was refused.
        const qintptr fd = openProcessAsDebugger(pid);
        QCOMPARE(fd != 0, opens);
        if (!opens)
            return;
        // A successful open must not hand back stdin, stdout or stderr.
        QVERIFY(fd > STDERR_FILENO);
        // The descriptor must refer to the requested process, as read back from fdinfo.
        QCOMPARE(pidOfDescriptor(fd), pid);
        // Close-on-exec must be set, so programs started later do not inherit the descriptor.
        QVERIFY(::fcntl(int(fd), F_GETFD) & FD_CLOEXEC);
        ::close(int(fd));
    }

    void openProcessByNamePrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("opens");
        QTest::newRow("whole name") << m_uniqueName << true;
        // Dropping the last character still matches, so matching is by prefix.
        QTest::newRow("prefix") << m_uniqueName.left(m_uniqueName.size() - 1) << true;
        // A trailing ".exe" is dropped before matching.
        QTest::newRow("with .exe") << m_uniqueName + ".exe" << true;
        QTest::newRow("nothing matches") << m_uniqueName + "-none" << false;
        // Matching is case-sensitive.
        QTest::newRow("different case") << m_uniqueName.toUpper() << false;
    }

    void openProcessByNamePrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, opens);
        // The plain and the debugger variant must agree on every row.
        for (qintptr fd : {::openProcessByNamePrefix(prefix), openProcessByNamePrefixAsDebugger(prefix)}) {
            // pidOfDescriptor gives 0 for a failed result of 0, so rows that match nothing expect
            // 0.
            QCOMPARE(pidOfDescriptor(fd), opens ? m_unique.processId() : qint64(0));
            if (fd)
                ::close(int(fd));
        }
    }

    void windowOfProcess_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("window");
        QTest::newRow("top-level window") << "test server" << qint64(4001) << "plain";
        QTest::newRow("client in a frame") << "test server" << qint64(4002) << "client";
        QTest::newRow("no window of the process") << "test server" << qint64(4003) << "";
        QTest::newRow("id 0") << "test server" << qint64(0) << "";
        QTest::newRow("no display") << "" << qint64(4001) << "";
        QTest::newRow("display nobody serves") << ":65000" << qint64(4001) << "";
    }

    void windowOfProcess()
    {
        QFETCH(QString, display);
        QFETCH(qint64, pid);
        QFETCH(QString, window);
        // DISPLAY is saved so each row's change is undone right after the call, before the
        // comparison can end the case.
        const QByteArray saved = qgetenv("DISPLAY");
        // The tag "test server" is replaced by the display started here; the row is skipped when
        // no server can be started.
        if (display == "test server") {
            if (!startXServer())
                QSKIP("no Xvfb to run an X server");
            display = m_display;
        }
        // An empty display removes DISPLAY, for the "no display" row.
        display.isEmpty() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", display.toLatin1());
        const quintptr found = ::windowOfProcess(pid);
        // A null saved value means DISPLAY was unset before, so it is unset again and not set to
        // empty.
        saved.isNull() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", saved);
        // Rows with no window name expect 0.
        QCOMPARE(found, window.isEmpty() ? quintptr(0) : m_windows.value(window));
    }

    void killProcessByNameEndsOnlyThatProgramsTree()
    {
        // A blank in the name is no problem: no command line is built.
        const QString name = QStringLiteral("quenrow killtest %1").arg(::getpid());
        // A copy of sh beside the test program and another in a temporary folder share one file
        // name, so only the folder tells them apart.
        const QString inAppFolder = QCoreApplication::applicationDirPath() + '/' + name;
        QTemporaryDir elsewhere;
        const QString copyElsewhere = elsewhere.path() + '/' + name;
        // A file left by an earlier run would make the copy fail.
        QFile::remove(inAppFolder);
        QVERIFY(QFile::copy("/bin/sh", inAppFolder));
        QVERIFY(QFile::copy("/bin/sh", copyElsewhere));
        for (const QString &path : {inAppFolder, copyElsewhere})
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess target, spared;
        qint64 targetChild = 0, sparedChild = 0;
        // Each shell keeps a sleep child, so ending the tree shows at the child.
        QVERIFY(startParentWithChild(target, inAppFolder, targetChild));
        QVERIFY(startParentWithChild(spared, copyElsewhere, sparedChild));

        // Neither a name nor the arguments match anything: the file does.
        killProcessByName(name + ".exe");
        // The shell beside the program is ended by a signal, which QProcess reports as CrashExit.
        QVERIFY(target.waitForFinished(5000));
        QCOMPARE(target.exitStatus(), QProcess::CrashExit);
        // Its sleep child must end too; the retry allows for the child ending after its parent.
        QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(targetChild), 5000);

        // The copy with the same name in another folder keeps running, and so does its child.
        QVERIFY(spared.state() == QProcess::Running);
        QVERIFY(isProcessAlive(sparedChild));

        // The program itself is never ended; unknown names do nothing.
        killProcessByName(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".exe");
        killProcessByName("no-such-program-here.exe");
        killProcessByName(QString());
        // None of the three calls above ended the spared shell.
        QVERIFY(spared.state() == QProcess::Running);

        // The spared shell and its child are ended directly, since killProcessByName left them
        // running.
        spared.kill();
        spared.waitForFinished();
        ::kill(pid_t(sparedChild), SIGKILL);
        // Removes the copy beside the program so a later run can copy it again.
        QFile::remove(inAppFolder);
    }

    // The person's own processes: the helper's file run by a process this
    // program did not start, and a program of the system on PATH that no
    // helper of the program's carries the name of, though started here.
    void killProcessByNameSparesWhatItDidNotStart()
    {
        const QString name = QStringLiteral("quenrow sparetest %1").arg(::getpid());
        const QString helper = QCoreApplication::applicationDirPath() + '/' + name;
        QFile::remove(helper);
        // A copy of sleep beside the test program stands for a helper of the program.
        QVERIFY(QFile::copy("/bin/sleep", helper));
        QVERIFY(QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The sleep on PATH has a name that no file beside the program carries, which the next
        // check confirms.
        const QString onPath = QStandardPaths::findExecutable("sleep");
        QVERIFY(!onPath.isEmpty());
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/sleep"));

        qint64 notStarted = 0;
        // Started detached, so this test is not its parent.
        QVERIFY(QProcess::startDetached(helper, {"60"}, QString(), &notStarted));
        QProcess started, system;
        // These two are children of this test.
        started.start(helper, {"60"});
        system.start(onPath, {"60"});
        QVERIFY(started.waitForStarted() && system.waitForStarted());
        // Running the helper itself, not the fork that starts it.
        QTRY_COMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(notStarted)).canonicalFilePath(),
                     QFileInfo(helper).canonicalFilePath());

        killProcessByName(name + ".exe");
        killProcessByName("sleep.exe");
        QVERIFY(started.waitForFinished(5000));
        // The helper started by this test is ended by a signal.
        QCOMPARE(started.exitStatus(), QProcess::CrashExit);
        // A process ended meanwhile would have been reaped by now.
        QVERIFY(!system.waitForFinished(500));
        // The detached copy of the same file is left running.
        QVERIFY(isProcessAlive(notStarted));

        ::kill(pid_t(notStarted), SIGKILL);
        // Both survivors are ended here, since the calls above left them.
        system.kill();
        system.waitForFinished();
        QFile::remove(helper);
    }

    void delayMsRunsTheEventLoop()
    {
        bool fired = false;
        // A 50 ms timer inside a 200 ms wait fires only if the wait runs the event loop.
        QTimer::singleShot(50, this, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        delayMs(200);
        QVERIFY(fired);
        QVERIFY(clock.elapsed() >= 200);
        // The 2000 ms bound catches a wait that hangs.
        QVERIFY(clock.elapsed() < 2000);

        // Someone quitting the inner loop early does not shorten the wait.
        QTimer::singleShot(20, this, [] {
            // interrupt makes the running event loop return early; the elapsed check shows delayMs
            // still waits the full 150 ms.
            if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
                dispatcher->interrupt();
        });
        clock.restart();
        delayMs(150);
        QVERIFY(clock.elapsed() >= 150);

        bool firedWhileBusy = false;
        // A zero-time timer is already due when the wait starts; with the second argument true it
        // has not run by the time the wait ends.
        QTimer::singleShot(0, this, [&firedWhileBusy] { firedWhileBusy = true; });
        clock.restart();
        delayMs(100, true);
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(!firedWhileBusy);
        // It does run once control is back in an event loop.
        QTRY_VERIFY(firedWhileBusy);

        clock.restart();
        // Negative and zero waits return at once.
        delayMs(-5);
        delayMs(0);
        QVERIFY(clock.elapsed() < 1000);
    }

    void terminateCurrentProcessEndsWithTheCode()
    {
        QProcess child;
        // Runs this test program again in its child mode, selected in main, with code 7.
        child.start(QCoreApplication::applicationFilePath(), {"--terminate-with", "7"});
        QVERIFY(child.waitForFinished(10000));
        // NormalExit with code 7: the child ended by exiting with the given code, not by a signal.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 7);
        // stdio was flushed, destructors did not run.
        QCOMPARE(child.readAllStandardOutput(), QByteArray("buffered text"));
        // The child inherits the log folder variable, so its app.txt is found in the same folder.
        QFile log(qEnvironmentVariable("QUENROW_LOG_DIR") + "/app.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("last entry before the end"));
    }

    void pagesAreZeroedAndReleased()
    {
        // Three pages of 4096 bytes plus 17, 12305 in all, so the loop below reads into a fourth
        // page.
        const std::size_t size = 3 * 4096 + 17;
        auto *bytes = static_cast<unsigned char *>(virtualAllocOrThrow(size));
        QVERIFY(bytes);
        // The start lies on a 4096-byte boundary.
        QCOMPARE(quintptr(bytes) % 4096, quintptr(0));
        for (std::size_t i = 0; i < size; ++i)
            QCOMPARE(bytes[i], (unsigned char)0);
        // Writing every byte shows the whole size is writable before it is released.
        std::memset(bytes, 0xab, size);
        QVERIFY(virtualRelease(bytes));
        // Releasing null reports failure.
        QVERIFY(!virtualRelease(nullptr));
        // A zero size and a size near SIZE_MAX both throw std::bad_alloc.
        QVERIFY_EXCEPTION_THROWN(virtualAllocOrThrow(0), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(virtualAllocOrThrow(SIZE_MAX - 100), std::bad_alloc);
    }

    void queriesAboutOwnProcesses()
    {
        const qint64 self = ::getpid();
        const QString selfName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(QFileInfo(processImagePath(self)).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QCOMPARE(parentProcessId(self), qint64(::getppid()));
        QCOMPARE(processOwnerName(self), QString::fromLocal8Bit(getpwuid(getuid())->pw_name));
        // The whole name with ".exe" is found while its first five characters are not, so
        // isProcessRunning compares whole names.
        QVERIFY(isProcessRunning(selfName + ".exe"));
        QVERIFY(!isProcessRunning(selfName.left(5)));
        // processIdByNamePrefix does match on a prefix, here the first eight characters.
        QVERIFY(processIdByNamePrefix(selfName.left(8)) > 0);
        QCOMPARE(processIdByNamePrefix("no-such-program-prefix"), qint64(0));
        QVERIFY(processWorkingSetMegabytes(self) >= 0);
        // Invalid ids give -1, both for the working set and for the parent.
        QCOMPARE(processWorkingSetMegabytes(-1), qint64(-1));
        QCOMPARE(parentProcessId(0), qint64(-1));
        // Asking to end the calling process returns false, and the test goes on running.
        QVERIFY(!killProcessById(self));
        QVERIFY(totalVirtualMemory() > availableVirtualMemory());
        QVERIFY(availableVirtualMemory() > 0);
        // Both calls only need to return: one names this program, the other nothing.
        trimProcessWorkingSet(selfName + ".exe");
        trimProcessWorkingSet("nothing-matches");
        // Every reported serial port must be a /dev/tty device; an empty list passes.
        for (const QString &port : serialPortNames())
            QVERIFY(port.startsWith("/dev/tty"));
        // The answer follows the pointer size of this build.
        QCOMPARE(is64BitWindows(), sizeof(void *) == 8);
        // 0 and -1 are invalid; 5 counts as valid.
        QVERIFY(!isValidHandle(0));
        QVERIFY(!isValidHandle(-1));
        QVERIFY(isValidHandle(5));
    }

    void tcpOwnersListEachProcessOnce()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // The list starts with an unrelated id to show that the call appends and keeps what was
        // there.
        QList<qint64> pids {42};
        QVERIFY(tcpOwnersOfLocalPort(server.serverPort(), pids));
        // A second call on the same list must not add this process again.
        QVERIFY(tcpOwnersOfLocalPort(server.serverPort(), pids));
        // After both calls {42} has become {42, this process's id}.
        QCOMPARE(pids, (QList<qint64> {42, qint64(::getpid())}));
    }

    void runHiddenUsesNoShell()
    {
        QTemporaryDir dir;
        // The name holds a space, a semicolon and $( ), which a shell would split or expand; the
        // quotes keep it one argument.
        const QString file = dir.path() + "/a b;$(echo c)";
        QVERIFY(runHidden(QStringLiteral("touch \"%1\"").arg(file)));
        // The file exists under its literal name, so nothing expanded $(echo c) or split at the
        // semicolon; the retry allows touch to finish after runHidden returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 5000);
        // An empty command returns false.
        QVERIFY(!runHidden(QString()));
    }
};

int main(int argc, char **argv)
{
    // Exactly "--terminate-with N" selects the child mode used by
    // terminateCurrentProcessEndsWithTheCode; any other arguments go to Qt Test.
    if (argc == 3 && std::strcmp(argv[1], "--terminate-with") == 0) {
        QCoreApplication app(argc, argv);
        return terminateChild(std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    // A main of its own, in place of QTEST_GUILESS_MAIN, lets the same binary also serve as the
    // child.
    ProcessUtilsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "processutils_test.moc"
