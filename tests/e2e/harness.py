"""Drives the real quenrow as a person would, over the accessibility bus.

A Session starts, each in a process group of its own: Xvfb on a free
display, a private XDG_RUNTIME_DIR with a session bus, the accessibility bus
(at-spi-bus-launcher) and its registry. Programs started by the session run
on that display with accessibility on. Everything is stopped by process
group when the session ends. session.work holds the session's files (in the
test's own folder under CTest); sockets go to session.runtime, the
XDG_RUNTIME_DIR, a folder in the temporary folder whose path stays short (a
Unix socket's path holds 107 bytes).

    with Session("start") as session:
        app = session.start_quenrow()
        window = app.window()
        app.find(window, "push button", "Close")
        session.shot("home")          # build/e2e-shots/start-home.png

Run with /usr/bin/python3: the Debian interpreter has the gi bindings.
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))

# Slower builds (the sanitizers) get more time for every wait.
SLOWDOWN = 3.0 if os.environ.get("ASAN_OPTIONS") or os.environ.get("TSAN_OPTIONS") else 1.0


OFFLINE_ENDPOINTS = {
    "QUENROW_ANALYTICS_URL": "http://127.0.0.1:9/analytics",
    "QUENROW_REACHABILITY_URL": "http://127.0.0.1:9/reachability",
    "QUENROW_UPDATE_URL": "http://127.0.0.1:9/update",
    "QUENROW_CONFIG_URL": "http://127.0.0.1:9/config",
    "QUENROW_ONLINE_CONFIG_URL": "http://127.0.0.1:9/onlineconfig",
    "QUENROW_HOMEPAGE_URL": "http://127.0.0.1:9/home",
    "QUENROW_WELCOME_URL": "",
    "QUENROW_GUIDE_URL": "",
    "QUENROW_FAQ_URL": "",
    "USBMUXD_SOCKET_ADDRESS": "UNIX:/nonexistent/usbmuxd",
}


class Failure(AssertionError):
    pass


class TimedOut(Failure):
    """A wait that ran out of time: what it waited for did not come."""


class Unanswered(Failure):
    """An accessibility call that kept failing (a timeout, no reply, an error
    of the bus): what the program shows is unknown then, and no look may read
    it as "nothing there"."""


class ProgramGone(Failure):
    """A look at an object of a program under test whose process has ended
    (a crash, an exit): nothing it showed can be read any more, and no look
    may read it as "nothing there"."""


class GoneObject(Exception):
    """What the accessibility library tells without an error for an object
    that is gone: a state set that says "defunct", a child count of -1."""


class Skipped(Exception):
    """What a case could not check on this machine: run_case reports the
    case skipped (SKIPPED_STATUS, CTest's SKIP_RETURN_CODE), not passed."""


SKIPPED_STATUS = 77

# What the accessibility bus answers for an object the program no longer has.
GONE_OBJECT_ERRORS = {"org.freedesktop.DBus.Error.UnknownObject", "org.freedesktop.DBus.Error.UnknownInterface",
                      "org.freedesktop.DBus.Error.UnknownMethod"}
# The same as libatspi words it, for an object or for the whole program.
GONE_OBJECT_TEXTS = ("No such object path",)
# What libatspi answers once a whole program has left the bus (its process
# ended, or is ending): an object of a program under test then fails the
# case, as an object of another program reads as gone.
GONE_PROGRAM_TEXTS = ("The application no longer exists", "was not provided by any .service files",
                      "Process is defunct")

# How often an accessibility call that fails is made before the case fails.
ASK_TRIES = 3
# How long a program that left the bus is given for its process to end (the
# leak check at the end of a sanitizer's run takes a while).
LEAVING_GRACE = 10.0


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(predicate, timeout, what, interval=0.05):
    """The first true value of predicate() within timeout seconds."""
    deadline = time.monotonic() + timeout * SLOWDOWN
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimedOut("timed out waiting for " + what)
        time.sleep(interval)


def is_program_gone_error(error):
    """Whether an accessibility call failed because its whole program left
    the bus."""
    return any(part in str(error) for part in GONE_PROGRAM_TEXTS)


def is_gone_error(error):
    """Whether an accessibility call failed because its object (or the
    program) is gone: an answer, unlike a call that timed out."""
    text = str(error)
    return (isinstance(error, GoneObject) or any(name in text for name in GONE_OBJECT_ERRORS)
            or any(part in text for part in GONE_OBJECT_TEXTS) or is_program_gone_error(error))


# The programs under test whose objects the looks read (App.accessible()
# adds each), until they are stopped.
_programs = []


def _check_program_of(accessible, error):
    """Fails the case (ProgramGone) where the gone object is one of a
    program under test whose process has ended; returns where it is another
    program's, or one its living program removed."""
    application = getattr(accessible, "app", None)
    bus_name = getattr(application, "bus_name", None) if application is not None else None
    if bus_name:
        owners = [program for program in _programs if program.bus_name == bus_name]
        leaving = is_program_gone_error(error)
    else:
        # libatspi forgets a program that left the bus: its objects name no
        # program then, and neither does the program's own.
        owners = [program for program in _programs if program.left_bus()]
        leaving = True
    for program in owners:
        program.check_alive(leaving, error)


def ask(what, call, gone=None, of=None):
    """call()'s answer, or gone for an object the program no longer has,
    where of is that object: one of a program under test whose process has
    ended fails the case instead (ProgramGone). A call that fails otherwise
    is made again; one that keeps failing fails the case, saying what was
    asked (what, or what() made only then) and why."""
    for attempt in range(ASK_TRIES):
        try:
            return call()
        except Exception as error:
            if is_gone_error(error):
                if of is not None:
                    _check_program_of(of, error)
                return gone
            if attempt + 1 == ASK_TRIES:
                asked = what() if callable(what) else what
                raise Unanswered("no answer to %s after %d tries: %s" % (asked, ASK_TRIES, error))
            time.sleep(0.2 * SLOWDOWN)


def role_of(accessible):
    """Its role name; None when it is gone."""
    return ask("the role of an object", accessible.getRoleName, of=accessible)


def name_of(accessible):
    """Its accessible name ("" when none, or when it is gone)."""
    return ask("the name of an object", lambda: accessible.name, "", of=accessible) or ""


def description_of(accessible):
    return ask("the description of an object", lambda: accessible.description, "", of=accessible) or ""


def child_count(accessible):
    """How many children it has (-1, told for a gone object, raised as
    GoneObject)."""
    count = accessible.childCount
    if count < 0:
        raise GoneObject("the object is gone: its child count is %d" % count)
    return count


def arguments(description):
    """The options every case and the headless run take."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--bin", default=os.path.join(SOURCE_DIR, "build", "bin"),
                        help="the application folder holding quenrow")
    parser.add_argument("--shots", default=os.path.join(SOURCE_DIR, "build", "e2e-shots"),
                        help="where screenshots go")
    parser.add_argument("--keep-home", action="store_true",
                        help="use the caller's HOME and XDG folders instead of fresh ones")
    return parser.parse_args()


class Process:
    """A child in a process group of its own."""

    def __init__(self, argv, env, stdout=None, stderr=None, pass_fds=()):
        self.argv = argv
        self.popen = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=stdout,
                                      stderr=stderr, pass_fds=pass_fds, start_new_session=True)
        self.pid = self.popen.pid

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout):
        try:
            return self.popen.wait(timeout * SLOWDOWN)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end within %.0f s" % (os.path.basename(self.argv[0]),
                                                               timeout * SLOWDOWN))

    def stop(self):
        """Ends the whole group: SIGTERM, then SIGKILL after a grace time."""
        for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 3.0)):
            try:
                os.killpg(self.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.popen.wait(grace)
                # The leader is gone; its group may still hold children.
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                break
            except subprocess.TimeoutExpired:
                continue
            break
        try:
            self.popen.wait(1)
        except subprocess.TimeoutExpired:
            pass


class Session:
    def __init__(self, case, bin_dir=None, shots_dir=None, fresh_home=True, screen="1600x1000x24",
                 record_rubbish=True):
        self.case = case
        self.bin_dir = os.path.abspath(bin_dir or os.path.join(SOURCE_DIR, "build", "bin"))
        self.shots_dir = os.path.abspath(shots_dir or os.path.join(SOURCE_DIR, "build", "e2e-shots"))
        self.fresh_home = fresh_home
        self.screen = screen
        self.record_rubbish = record_rubbish
        # Put before the program's path when it starts (a case that runs it
        # in a namespace of its own); the program then replaces it, by exec.
        self.program_prefix = []
        self.processes = []
        self.apps = []
        self.runs = 0
        self.work = None
        self.runtime = None
        self.env = None
        self.display = None
        self.a11y_address = None
        self._a11y_connection = None

    # -- start and stop --------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        # The session's files in the test's own folder when CTest gives one;
        # its sockets apart, in the temporary folder (a private one under
        # /tmp in CTest's runs), where their paths stay short.
        self.work = tempfile.mkdtemp(prefix="quenrow-e2e-", dir=os.environ.get("QUENROW_TEST_HOME"))
        self.runtime = tempfile.mkdtemp(prefix="quenrow-e2e-run-")
        runtime = self.runtime
        env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = runtime
        if self.fresh_home:
            home = os.path.join(self.work, "home")
            for sub in ("config", "data", "cache", "log"):
                os.makedirs(os.path.join(home, sub))
            env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"),
                       QUENROW_LOG_DIR=os.path.join(home, "log"))
            # Nor the machine's volumes: the program looks for its backup
            # folders at their roots, and removes what it left there.
            env.setdefault("QUENROW_VOLUMES", os.path.join(home, "volume"))
        self.env = env

        self.display = self._start_xvfb()
        env["DISPLAY"] = self.display
        # Xvfb puts the pointer in the middle of the screen, over the home
        # page's cards: out of the way, so that no card shows hovered.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=env, check=False, timeout=10 * SLOWDOWN,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        bus_address = "unix:path=" + os.path.join(runtime, "bus")
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus_address])
        wait_until(lambda: os.path.exists(os.path.join(runtime, "bus")), 10, "the session bus")
        env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=bus_address,
                          XDG_RUNTIME_DIR=runtime)

        # The launcher first; its address only once it owns the name, since
        # asking earlier would start (activate) a second launcher.
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        from gi.repository import Gio, GLib
        session_bus = Gio.DBusConnection.new_for_address_sync(
            bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def launcher_owns_name():
            reply = session_bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus", "NameHasOwner",
                                          GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                          Gio.DBusCallFlags.NONE, 2000, None)
            return reply.unpack()[0]

        wait_until(launcher_owns_name, 20, "the accessibility bus launcher")
        reply = session_bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                      None, None, Gio.DBusCallFlags.NO_AUTO_START, 5000, None)
        self.a11y_address = reply.unpack()[0]
        env["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        self._spawn(["/usr/libexec/at-spi2-registryd"])
        self._a11y_connection = Gio.DBusConnection.new_for_address_sync(
            self.a11y_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

        def registry_up():
            reply = self._a11y_connection.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", ("org.a11y.atspi.Registry",)), None,
                Gio.DBusCallFlags.NONE, 2000, None)
            return reply.unpack()[0]

        wait_until(registry_up, 20, "the accessibility registry")
        # Only now: pyatspi connects to the bus when it is imported.
        global pyatspi
        import pyatspi

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-dpi", "96",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20 * SLOWDOWN
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                os.close(read_end)
                raise Failure("Xvfb gave no display")
            chunk = os.read(read_end, 16)
            if not chunk:
                os.close(read_end)
                raise Failure("Xvfb ended without a display")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def start_window_manager(self, corner_ms=400):
        """A window manager on the display, before the program starts: the
        stand-in (tests/e2e/standinwm.cpp) frames each window that maps, in
        the screen's corner for corner_ms first, and tells the program
        nothing of the place it then puts the frame, as openbox may."""
        program = os.path.join(os.path.dirname(self.bin_dir), "tests", "e2e", "e2e-standinwm")
        read_end, write_end = os.pipe()
        self.processes.append(Process([program, str(int(corner_ms * SLOWDOWN))], self.env, stdout=write_end))
        os.close(write_end)
        try:
            said = b""
            deadline = time.monotonic() + 10 * SLOWDOWN
            while not said.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise Failure("the stand-in window manager did not start")
                said += chunk
        finally:
            os.close(read_end)
        check(said == b"ready\n", "the stand-in window manager said %r" % said)

    def _spawn(self, argv, pass_fds=(), quiet=True):
        output = subprocess.DEVNULL if quiet else None
        process = Process(argv, self.env, stdout=output, stderr=output, pass_fds=pass_fds)
        self.processes.append(process)
        return process

    def stop(self):
        for app in reversed(self.apps):
            app.stop()
        for process in reversed(self.processes):
            process.stop()
        self.processes = []
        for folder in (self.work, self.runtime):
            if folder:
                shutil.rmtree(folder, ignore_errors=True)
        self.work = self.runtime = None

    # -- programs ----------------------------------------------------------

    def program_env(self, extra=None):
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   NO_AT_BRIDGE="0")
        if "ASAN_OPTIONS" in env:
            # libxkbcommon-x11 hands strndup() a buffer that is not
            # NUL-terminated within its length, which is allowed; the strict
            # string checks report it as an overflow in every X11 program.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        if self.record_rubbish:
            # The deletion program at quit is a recorder: the media cache in
            # the build folder belongs to other tests (CTest names the real
            # program, so this always wins).
            env["QUENROW_RUBBISH"] = os.path.join(HERE, "record-arguments.sh")
            env["QUENROW_RUBBISH_RECORD"] = os.path.join(self.work, "rubbish-arguments")
        if extra:
            env.update(extra)
        return env

    def start_quenrow(self, args=(), env=None, wait_for_window=True, program="quenrow", window="Quenrow (iOS)"):
        """quenrow, or another program of the application folder that shows
        the named window."""
        program = os.path.join(self.bin_dir, program)
        log = open(os.path.join(self.work, "quenrow-%d.log" % (len(self.apps) + 1)), "wb")
        process = Process(self.program_prefix + [program] + list(args), self.program_env(env), stdout=log,
                          stderr=log)
        log.close()
        app = App(self, process, os.path.basename(program))
        self.apps.append(app)
        if wait_for_window:
            app.window(window)
        return app

    def run_quenrow(self, args=(), env=None, timeout=5):
        """Runs quenrow to its end (a second start): its exit status."""
        program = os.path.join(self.bin_dir, "quenrow")
        self.runs += 1
        run_env = self.program_env(env)
        if "ASAN_OPTIONS" in run_env:
            # Such a start returns from main while Qt's accessibility bridge
            # may still be opening its bus connection on a thread of its own,
            # and the leak check at that exit depends on that thread's timing:
            # it ended a loaded run once with status 1. AddressSanitizer and
            # UBSan still watch the run; the unit tests check our leaks.
            run_env["ASAN_OPTIONS"] += ":detect_leaks=0"
        log = open(os.path.join(self.work, "quenrow-run-%d.log" % self.runs), "wb")
        process = Process([program] + list(args), run_env, stdout=log, stderr=log)
        log.close()
        try:
            return process.wait(timeout)
        finally:
            process.stop()

    def report_failure(self):
        try:
            print("screen: " + self.shot("failure"), file=sys.stderr)
        except Exception as error:
            print("no screenshot: %s" % error, file=sys.stderr)
        logs = [("quenrow %d" % index, "quenrow-%d.log" % index) for index in range(1, len(self.apps) + 1)]
        logs += [("run %d of quenrow" % index, "quenrow-run-%d.log" % index) for index in range(1, self.runs + 1)]
        for title, name in logs:
            path = os.path.join(self.work, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as file:
                    text = file.read()[-6000:]
                print("--- output of %s ---\n%s" % (title, text), file=sys.stderr)

    def media_cache(self):
        """The program's media cache: in the person's cache folder, which a
        fresh HOME makes this session's own."""
        base = self.env.get("XDG_CACHE_HOME") or os.path.join(self.env["HOME"], ".cache")
        return os.path.join(base, "Brandle", "Quenrow(iOS)", "cache_media")

    def rubbish_arguments(self):
        """The folders quit handed to the deletion program, once it ran."""
        path = os.path.join(self.work, "rubbish-arguments")
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as file:
            return [line for line in file.read().split("\n") if line]

    def applications(self):
        desktop = pyatspi.Registry.getDesktop(0)
        found = []
        # Other programs come and go: one gone is passed over.
        count = ask("the count of programs on the bus", lambda: child_count(desktop), 0)
        for index in range(count):
            child = ask("program %d on the bus" % index, lambda: desktop.getChildAtIndex(index))
            if child is not None:
                found.append(child)
        return found

    # -- screen ------------------------------------------------------------

    def shot(self, step, folder=None, prefix=None):
        """The whole screen as <shots>/<case>-<step>.png; its path."""
        folder = folder or self.shots_dir
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "%s-%s.png" % (prefix or self.case, step))
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30 * SLOWDOWN)
        return path

    def x_geometry(self, window):
        """(x, y, width, height) of an X window as the X server places it on
        the screen."""
        result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], env=self.env,
                                stdout=subprocess.PIPE, text=True, check=True, timeout=20 * SLOWDOWN)
        values = dict(line.split("=", 1) for line in result.stdout.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def pixel(self, path, x, y):
        """The (red, green, blue) of a screenshot's pixel."""
        result = subprocess.run(["convert", path, "-format", "%%[fx:int(255*p{%d,%d}.r)],%%[fx:int(255*p{%d,%d}.g)],"
                                 "%%[fx:int(255*p{%d,%d}.b)]" % (x, y, x, y, x, y), "info:"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=True,
                                timeout=30 * SLOWDOWN)
        return tuple(int(part) for part in result.stdout.strip().split(","))

    def keys(self, *keys, window=None):
        """Key presses through the X server (xdotool), to the focused window
        or, when given, to that X window after focusing it."""
        command = ["xdotool"]
        if window:
            command += ["windowfocus", "--sync", str(window)]
        command += ["key", "--delay", "60"] + list(keys)
        subprocess.run(command, env=self.env, check=True, timeout=20 * SLOWDOWN)

    def click(self, accessible):
        """A left click in the middle of it, as a person clicks: the pointer
        moves there and rests before it presses (one that arrives and
        presses in the same instant may press before the window has seen
        it enter, and the click is lost)."""
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2)],
                       env=self.env, check=True, timeout=20 * SLOWDOWN)
        time.sleep(0.2 * SLOWDOWN)
        subprocess.run(["xdotool", "click", "1"], env=self.env, check=True, timeout=20 * SLOWDOWN)

    def do_action(self, accessible, name="Press"):
        """Sends the action without waiting for its answer: a modal exec()
        run by it would hold the answer until the dialog closes."""
        from gi.repository import GLib, Gio
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        lowered = [each.lower() for each in names]
        check(name.lower() in lowered, "%s offers no %s (only %s)" % (describe(accessible), name, names))
        bus_name = accessible.app.bus_name
        path = accessible.path
        self._a11y_connection.call(bus_name, path, "org.a11y.atspi.Action", "DoAction",
                                   GLib.Variant("(i)", (lowered.index(name.lower()),)), None,
                                   Gio.DBusCallFlags.NO_AUTO_START, -1, None, None, None)
        self._a11y_connection.flush_sync(None)

    def state_changes(self, app):
        """From now on, the state changes the program announces on the bus
        (see StateChanges)."""
        return StateChanges(self._a11y_connection, app.frames()[0].app.bus_name)

    def property_changes(self, app):
        """From now on, the property changes (names, descriptions) the
        program announces, each kept as (object path, property)."""
        return StateChanges(self._a11y_connection, app.frames()[0].app.bus_name, "PropertyChange",
                            "object:property-change")

    def object_at(self, app, path):
        """(role name, name, showing) of the program's object at that bus
        path, or None when it is gone."""
        from gi.repository import Gio, GLib
        bus_name = app.frames()[0].app.bus_name

        def call(interface, method, arguments=None):
            return self._a11y_connection.call_sync(bus_name, path, interface, method, arguments, None,
                                                   Gio.DBusCallFlags.NONE, 5000, None).unpack()

        try:
            name = call("org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))[0]
            role = call("org.a11y.atspi.Accessible", "GetRoleName")[0]
            states = call("org.a11y.atspi.Accessible", "GetState")[0]
        except GLib.Error as error:
            # Only an object the program no longer has is gone; a timeout or
            # a program that stopped answering is no answer.
            if Gio.DBusError.get_remote_error(error) in GONE_OBJECT_ERRORS:
                return None
            raise
        showing = bool(states[0] & (1 << pyatspi.STATE_SHOWING)) if states else False
        return role, name, showing

    def focus_events(self, app):
        """From now on, where the program tells a screen reader the focus is
        (see FocusEvents)."""
        return FocusEvents(self._a11y_connection, app.frames()[0].app.bus_name)


class StateChanges:
    """The program's "object:state-changed" events (or another kind of
    "object:" event): the registry is told that someone listens (the program
    sends only what is listened to), and each event is kept as (object path,
    its first detail, its first number)."""

    def __init__(self, connection, bus_name, signal="StateChanged", event="object:state-changed"):
        from gi.repository import Gio, GLib
        self._events = []
        self._context = GLib.MainContext.default()
        connection.signal_subscribe(bus_name, "org.a11y.atspi.Event.Object", signal, None, None,
                                    Gio.DBusSignalFlags.NONE, self._heard)
        connection.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                             "RegisterEvent", GLib.Variant("(s)", (event,)), None,
                             Gio.DBusCallFlags.NONE, 5000, None)
        # The program asks the registry what is listened to when it hears of
        # a new listener.
        time.sleep(1.0 * SLOWDOWN)
        self.heard()

    def _heard(self, connection, sender, path, interface, signal, parameters):
        kind, value = parameters.unpack()[:2]
        self._events.append((path, kind, value))

    def heard(self):
        """Every event so far, oldest first."""
        while self._context.iteration(False):
            pass
        return list(self._events)

    def clear(self):
        self.heard()
        self._events.clear()


class FocusEvents:
    """What a screen reader follows of the focus: the program's "focus:"
    events and its "object:state-changed:focused" ones, as a screen reader
    registers for them. Each is kept as (object path, what, value): what is
    "focus" or "focused", value 1 when the object gains the focus."""

    def __init__(self, connection, bus_name):
        from gi.repository import Gio, GLib
        self._events = []
        self._context = GLib.MainContext.default()
        connection.signal_subscribe(bus_name, "org.a11y.atspi.Event.Object", "StateChanged", None, None,
                                    Gio.DBusSignalFlags.NONE, self._state)
        connection.signal_subscribe(bus_name, "org.a11y.atspi.Event.Focus", "Focus", None, None,
                                    Gio.DBusSignalFlags.NONE, self._focus)
        for event in ("focus:", "object:state-changed"):
            connection.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                                 "RegisterEvent", GLib.Variant("(s)", (event,)), None, Gio.DBusCallFlags.NONE,
                                 5000, None)
        # The program asks the registry what is listened to when it hears of
        # a new listener.
        time.sleep(1.0 * SLOWDOWN)
        self.heard()

    def _state(self, connection, sender, path, interface, signal, parameters):
        kind, value = parameters.unpack()[:2]
        if kind == "focused":
            self._events.append((path, "focused", value))

    def _focus(self, connection, sender, path, interface, signal, parameters):
        self._events.append((path, "focus", 1))

    def heard(self):
        """Every event so far, oldest first."""
        while self._context.iteration(False):
            pass
        return list(self._events)

    def focused_path(self):
        """The object the last event gave the focus, or None."""
        gained = [path for path, _, value in self.heard() if value]
        return gained[-1] if gained else None

    def clear(self):
        self.heard()
        self._events.clear()


def describe(accessible):
    try:
        return "%s %r" % (accessible.getRoleName(), accessible.name)
    except Exception:
        return "a gone object"


def has_state(accessible, state_name):
    """Whether it is in that state; false when it is gone (defunct)."""
    state = getattr(pyatspi, "STATE_" + state_name.upper())

    def read():
        states = accessible.getState()
        # libatspi answers for a gone object with a set that says so.
        if states.contains(pyatspi.STATE_DEFUNCT):
            raise GoneObject("the object is gone: its states say defunct")
        return states.contains(state)

    return bool(ask(lambda: "the states of " + describe(accessible), read, False, of=accessible))


def is_showing(accessible):
    return has_state(accessible, "showing")


def walk(root, showing_only=True, depth=40):
    """root and its descendants; hidden stacked pages stay in Qt's tree, so
    by default only what is showing (and what lies below it). An object gone
    meanwhile is passed over; a call the program does not answer fails the
    case (Unanswered), so that the walk never ends early as if it had seen
    everything."""
    stack = [(root, 0)]
    while stack:
        node, level = stack.pop()
        if node is None:
            continue
        yield node
        if level >= depth:
            continue
        count = ask(lambda: "the child count of " + describe(node), lambda: child_count(node), 0, of=node)
        for index in reversed(range(count)):
            child = ask(lambda: "child %d of %s" % (index, describe(node)), lambda: node.getChildAtIndex(index),
                        of=node)
            if child is not None and (not showing_only or is_showing(child)):
                stack.append((child, level + 1))


class App:
    """A running quenrow and its accessible application."""

    def __init__(self, session, process, program="quenrow"):
        self.session = session
        self.process = process
        self.pid = process.pid
        self.program = program
        self.bus_name = None
        self._accessible = None

    def accessible(self, timeout=30):
        def listed():
            check(self.process.running(), "%s ended early (%s)" % (self.program, self.ended_how()))
            for app in self.session.applications():
                # Another program gone meanwhile is passed over.
                if ask("a program's process id", app.get_process_id) == self.pid:
                    return app
            return None

        if self._accessible is None:
            self._accessible = wait_until(listed, timeout, "%s on the accessibility bus" % self.program)
            application = getattr(self._accessible, "app", None)
            self.bus_name = getattr(application, "bus_name", None) if application is not None else None
            _programs.append(self)
        return self._accessible

    def left_bus(self):
        """Whether libatspi has forgotten the program (it left the bus)."""
        return self._accessible is not None and getattr(self._accessible, "app", None) is None

    def ended_how(self):
        status = self.process.popen.poll()
        if status is None:
            return "still running"
        if status < 0:
            try:
                return "killed by %s" % signal.Signals(-status).name
            except ValueError:
                return "killed by signal %d" % -status
        return "exit status %d" % status

    def check_alive(self, leaving, error):
        """Fails the case (ProgramGone, naming how it ended) once the
        process has ended; leaving (the program left the bus) gives the
        process a while to end first, and one that still runs then fails
        the case as well, since nothing it shows can be read."""
        if self.process.popen.poll() is None and leaving:
            try:
                self.process.popen.wait(LEAVING_GRACE * SLOWDOWN)
            except subprocess.TimeoutExpired:
                raise Unanswered("%s (process %d) left the accessibility bus but still runs: %s"
                                 % (self.program, self.pid, error))
        if self.process.popen.poll() is not None:
            raise ProgramGone("%s (process %d) is gone, %s, where a look asked for one of its objects: %s"
                              % (self.program, self.pid, self.ended_how(), error))

    def frames(self):
        app = self.accessible()
        found = []
        count = ask("the program's window count", lambda: child_count(app), 0, of=app)
        for index in range(count):
            child = ask("window %d of the program" % index, lambda: app.getChildAtIndex(index), of=app)
            if child is not None:
                found.append(child)
        return found

    def window(self, name="Quenrow (iOS)", timeout=30):
        """The top-level window of that name, once it shows."""
        def shown():
            for frame in self.frames():
                if name_of(frame) == name and is_showing(frame):
                    return frame
            return None

        return wait_until(shown, timeout, "the window %r" % name)

    def find(self, root, role, name=None, timeout=10, showing=True, contains=None):
        """The first descendant of root with that role and name (or a name
        containing the text), showing unless told otherwise."""
        def matches(node):
            if role_of(node) != role:
                return False
            if name is not None and name_of(node) != name:
                return False
            if contains is not None and contains not in name_of(node):
                return False
            return not showing or is_showing(node)

        def found():
            for node in walk(root, showing_only=showing):
                if matches(node):
                    return node
            return None

        return wait_until(found, timeout, "%s %r" % (role, name if name is not None else contains))

    def find_all(self, root, role, showing=True):
        return [node for node in walk(root, showing_only=showing) if role_of(node) == role]

    def press(self, accessible):
        self.session.do_action(accessible, "Press")

    def x_window(self, name="Quenrow (iOS)"):
        """The X window id of the top-level window of that name."""
        def search():
            result = subprocess.run(["xdotool", "search", "--pid", str(self.pid), "--name", "^%s$" % _regex(name)],
                                    env=self.session.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    text=True, timeout=10)
            ids = result.stdout.split()
            return ids[0] if ids else None

        return wait_until(search, 10, "the X window %r" % name)

    def keys(self, *keys, name="Quenrow (iOS)"):
        self.session.keys(*keys, window=self.x_window(name))

    def ask_to_close(self, name="Quenrow (iOS)"):
        """Sends the window WM_DELETE_WINDOW, as a window manager's Close,
        Alt+F4 or the session's end does."""
        send_wm_delete(self.session.display, int(self.x_window(name)))

    def visible_x_windows(self):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                env=self.session.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True, timeout=10)
        return result.stdout.split()

    def wait_for_popup(self, timeout=10):
        """Waits until a pop-up (a menu, a combo box's list) shows beside the
        window, by its X window: a pop-up has the keyboard grab once it is
        mapped, for the keys sent next."""
        wait_until(lambda: len(self.visible_x_windows()) > 1, timeout, "a pop-up menu")
        # It grabs the keyboard once it is mapped; give it a moment.
        time.sleep(0.2 * SLOWDOWN)

    def running(self):
        return self.process.running()

    def wait(self, timeout):
        status = self.process.wait(timeout)
        # An end the case waited for: its objects are gone, as it knows.
        if self in _programs:
            _programs.remove(self)
        return status

    def stop(self):
        if self in _programs:
            _programs.remove(self)
        self.process.stop()


def send_wm_delete(display_name, window):
    """A WM_PROTOCOLS client message holding WM_DELETE_WINDOW, sent to the
    window through Xlib (xdotool here has no such command)."""
    import ctypes

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    check(display, "no connection to the display %s" % display_name)
    try:
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        check(xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)), "WM_DELETE_WINDOW not sent")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def _regex(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)


def opener_stub(folder):
    """A folder to put first on PATH whose xdg-open records its arguments,
    one call a line, in the returned file."""
    stub = os.path.join(folder, "opener")
    os.makedirs(stub, exist_ok=True)
    record = os.path.join(folder, "opened")
    path = os.path.join(stub, "xdg-open")
    with open(path, "w") as file:
        file.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % record)
    os.chmod(path, 0o755)
    return stub, record


def opened(record):
    if not os.path.exists(record):
        return []
    with open(record) as file:
        return [line for line in file.read().split("\n") if line]


def run_case(name, body, record_rubbish=True):
    """Runs a case's body in a session and reports as CTest expects: on a
    failure the screen as <case>-failure.png and the programs' output.
    record_rubbish False lets the real deletion program run at quit."""
    options = arguments("end-to-end case " + name)
    # Nothing of a test reaches outside the machine, also when a case is
    # run by hand rather than by CTest (which sets these already).
    for variable, value in OFFLINE_ENDPOINTS.items():
        os.environ.setdefault(variable, value)
    started = time.monotonic()
    try:
        with Session(name, options.bin, options.shots, fresh_home=not options.keep_home,
                     record_rubbish=record_rubbish) as session:
            try:
                body(session)
            except Failure:
                session.report_failure()
                raise
    except Failure as failure:
        print("FAIL %s: %s" % (name, failure), file=sys.stderr)
        return 1
    except Skipped as skipped:
        print("SKIPPED %s: %s" % (name, skipped), file=sys.stderr)
        return SKIPPED_STATUS
    print("PASS %s (%.1f s)" % (name, time.monotonic() - started))
    return 0
