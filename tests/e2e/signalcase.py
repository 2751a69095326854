"""What the signal cases share: a signal sent to the program alone (not its
process group, where a helper would hear it too), and the looks at what it
left: its log line, its helpers, its folders."""
import glob
import os
import signal
import time

from harness import SLOWDOWN, check, has_state, wait_until


def send(app, number):
    """The signal to the program's process alone, as `kill` sends it."""
    os.kill(app.pid, number)


def quit_lines(log):
    """The quit's log lines ("app quit (SIGTERM)"), in order."""
    if not os.path.exists(log):
        return []
    with open(log, encoding="utf-8", errors="replace") as file:
        return [line.split("app quit", 1)[1].strip() for line in file if "app quit" in line]


def ended_by(app, number, log, timeout=30):
    """Waits for the program's end: status 0, and the quit's log line
    naming the signal."""
    status = app.wait(timeout)
    check(status == 0, "quenrow ended with %s after %s" % (app.ended_how(), signal.Signals(number).name))
    lines = quit_lines(log)
    check(lines and lines[-1] == "(%s)" % signal.Signals(number).name, "the quit's log lines: %r" % lines)


def children(pid):
    """The ids of the processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def program_of(pid):
    try:
        return os.path.basename(os.readlink("/proc/%d/exe" % pid))
    except OSError:
        return None


def alive(pid):
    """Running, not a zombie waiting for its parent to read its end."""
    try:
        with open("/proc/%d/stat" % pid) as file:
            state = file.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state not in ("Z", "X")


def helper_of(app, program="Harrowmoss", timeout=30):
    """The pid of the program's running helper of that name."""
    def find():
        for pid in children(app.pid):
            if program_of(pid) == program:
                return pid
        return None

    return wait_until(find, timeout, "the running %s" % program)


def gone_within(pid, seconds, what):
    """The process ends within the seconds (counted from now)."""
    deadline = time.monotonic() + seconds * SLOWDOWN
    while alive(pid):
        check(time.monotonic() < deadline, "%s (%d) still runs after %d s" % (what, pid, seconds))
        time.sleep(0.1)


def none_within(pattern, seconds, what):
    """Nothing matches the glob within the seconds (counted from now)."""
    deadline = time.monotonic() + seconds * SLOWDOWN
    while glob.glob(pattern):
        check(time.monotonic() < deadline, "%s left after %d s: %r" % (what, seconds, glob.glob(pattern)))
        time.sleep(0.1)


class SlowPhotos:
    """Serves every path as a photo of `size` bytes, a chunk every
    `interval` seconds: the iCloud photos a Recover downloads, slowly
    enough that it is under way for a good while."""

    def __init__(self, size=64 * 1024, chunks=64, interval=0.1):
        import http.server
        import threading

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Length", str(size))
                self.send_header("Content-Type", "image/jpeg")
                self.end_headers()
                try:
                    for _ in range(chunks):
                        self.wfile.write(b"\xff" * (size // chunks))
                        self.wfile.flush()
                        time.sleep(interval)
                except OSError:
                    pass  # the program stopped the download

            def log_message(self, *args):
                pass

        self.size = size
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def records(self, count):
        """The scripted iCloud library's photo records, each to download."""
        return [{"kind": 1, "subKind": 0,
                 "record": {"fileName": "IMG_%04d.JPG" % number, "localPath": "%s%d.jpg" % (self.url, number),
                            "size": self.size, "date": 700000000 + number}}
                for number in range(1, count + 1)]

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def recovering(session, server, photos, count=12):
    """An iCloud pull of count photos, all ticked and Recover pressed into
    the test's Desktop, with the desktop's opener a recorder: the program,
    its window, the Desktop and the opener's record, once the progress
    shows a photo under way."""
    from flows import icloud_download, label_containing
    from harness import opener_stub

    desktop = os.path.join(session.env["HOME"], "Desktop")
    os.makedirs(desktop, exist_ok=True)
    stub, record = opener_stub(session.work)
    session.env["PATH"] = stub + os.pathsep + session.env.get("PATH", "")
    app, window = icloud_download(session, server, photos.records(count), 10)
    box, _ = label_containing(app, "have been downloaded", 60)
    app.press(app.find(box, "push button", "OK"))
    session.do_action(app.find(window, "check box", "Select all categories"), "Toggle")
    recover = app.find(window, "push button", "Recover")
    wait_until(lambda: has_state(recover, "enabled"), 10, "Recover on")
    app.press(recover)
    # The detail line names the photo under way: "... IMG_0001.JPG [40%]".
    label_containing(app, ".JPG [", 30)
    return app, window, desktop, record


def exported_photos(desktop):
    """The photos a Recover wrote below the Desktop: {name: size}."""
    found = {}
    for folder, _, names in os.walk(desktop):
        for name in names:
            if name.upper().endswith(".JPG"):
                found[name] = os.path.getsize(os.path.join(folder, name))
    return found


def mapped_windows(app):
    """The program's X windows that show, once a window manager has mapped
    every window the program shows (it maps each a moment later): the same
    list twice, half a second apart."""
    seen = []

    def steady():
        now = app.visible_x_windows()
        same = bool(now) and sorted(now) == sorted(seen)
        seen[:] = now
        return same

    return wait_until(steady, 10, "the program's windows mapped", interval=0.5) and seen


def close_main_window(session, app):
    """WM_DELETE_WINDOW to the main window, as a window manager's close
    sends it. Its dialogs carry the same title: it is the largest of the
    program's windows that show."""
    from harness import send_wm_delete

    def area(window):
        _, _, width, height = session.x_geometry(window)
        return width * height

    main = max(mapped_windows(app), key=area)
    send_wm_delete(session.display, int(main))


class HeldFile:
    """A file of a backup as a pipe, as from a disk that is slow to answer:
    its first `first` bytes go once the program opens it, the rest only
    when let go."""

    def __init__(self, backup, name, first=0):
        import threading

        self.path = os.path.join(backup, name)
        with open(self.path, "rb") as file:
            self.data = file.read()
        os.remove(self.path)
        os.mkfifo(self.path, 0o600)
        self.first = first
        self.opened = threading.Event()
        self.let_go = threading.Event()
        threading.Thread(target=self.write, daemon=True).start()

    def write(self):
        try:
            with open(self.path, "wb") as pipe:  # waits for the reader
                pipe.write(self.data[:self.first])
                pipe.flush()
                self.opened.set()
                self.let_go.wait(120)
                pipe.write(self.data[self.first:])
        except OSError:
            pass  # the reader went away

    def release(self):
        self.let_go.set()
        # A pipe nobody opened holds its writer: open it to let it go.
        if not self.opened.is_set():
            try:
                os.close(os.open(self.path, os.O_RDONLY | os.O_NONBLOCK))
            except OSError:
                pass


def decrypted_copies(data):
    """The decrypted copies below data: those whole, and the hidden folders
    a decryption writes one into until it is whole."""
    folder = os.path.join(data, "Quenrow(iOS)_Backup")
    return glob.glob(os.path.join(folder, "BackupDecrypt_*")) + \
        glob.glob(os.path.join(folder, ".BackupDecrypt_*.volsark-part-*"))


def decrypting(session, root, data):
    """quenrow on the iTunes backups in root (one, encrypted), its copies
    below data, with the backup's password given and Decrypt pressed."""
    from flows import PASSWORD, set_text, to_password

    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root, "QUENROW_DATA_ROOT": data})
    dialog, field = to_password(app, app.window())
    set_text(field, PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))
    return app


def check_recover_stopped(desktop, photos, record, count):
    """After a Recover of count photos that the program's end stopped:
    fewer photos, each whole, and no result opened the folder."""
    from harness import opened

    written = exported_photos(desktop)
    check(len(written) < count, "the Recover was not stopped: %d photos" % len(written))
    cut = {name: size for name, size in written.items() if size != photos.size}
    check(not cut, "photos cut short: %r" % cut)
    check(not opened(record), "the folder was opened: %r" % opened(record))
