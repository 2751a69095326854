#!/usr/bin/python3
"""SIGTERM in the middle of a decryption (an encrypted iTunes backup whose
Manifest.db arrives slowly, as from a slow disk, so that the decrypted copy
is begun and not finished): the program stops the decryption and waits for
its end, which takes the copy back, and ends with status 0 and the log line
naming the signal; once it has ended no decrypted copy is left."""
import glob
import os
import signal
import sys
import threading
import time

from flows import PASSWORD, encrypted_backup, set_text, to_password
from harness import check, run_case, wait_until
from signalcase import ended_by, send

NAME = "Slow phone"


class SlowManifest:
    """The backup's Manifest.db as a pipe: half of it is written once the
    decryption opens it, the rest only when let go."""

    def __init__(self, backup):
        path = os.path.join(backup, "Manifest.db")
        with open(path, "rb") as file:
            self.data = file.read()
        os.remove(path)
        os.mkfifo(path, 0o600)
        self.path = path
        self.half_written = threading.Event()
        self.let_go = threading.Event()
        self.thread = threading.Thread(target=self.write, daemon=True)
        self.thread.start()

    def write(self):
        with open(self.path, "wb") as pipe:  # waits for the reader
            half = len(self.data) // 2
            pipe.write(self.data[:half])
            pipe.flush()
            self.half_written.set()
            self.let_go.wait(120)
            try:
                pipe.write(self.data[half:])
            except BrokenPipeError:
                pass

    def release(self):
        self.let_go.set()
        # A pipe nobody opened yet holds its writer: open it to let it go.
        if not self.half_written.is_set():
            try:
                fd = os.open(self.path, os.O_RDONLY | os.O_NONBLOCK)
                os.close(fd)
            except OSError:
                pass


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup, _ = encrypted_backup(session, root, NAME, 700000000, padding_files=1500)
    manifest = SlowManifest(backup)
    data = os.path.join(session.work, "data")
    copies = os.path.join(data, "Quenrow(iOS)_Backup", "BackupDecrypt_*")
    try:
        app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root, "QUENROW_DATA_ROOT": data})
        window = app.window()
        dialog, field = to_password(app, window)
        set_text(field, PASSWORD)
        app.press(app.find(dialog, "push button", "Decrypt"))
        check(manifest.half_written.wait(60), "the decryption never read Manifest.db")
        wait_until(lambda: glob.glob(copies), 20, "the decrypted copy begun")
        session.shot("decrypting")
        send(app, signal.SIGTERM)
        # The rest of Manifest.db comes only once the program was told to end.
        time.sleep(0.5)
        manifest.release()
        ended_by(app, signal.SIGTERM, os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt"))
        check(not glob.glob(copies), "a decrypted copy is left: %r" % glob.glob(copies))
    finally:
        manifest.release()


if __name__ == "__main__":
    sys.exit(run_case("signal_decryption", body))
