#!/usr/bin/python3
"""SIGTERM in the middle of a decryption (an encrypted iTunes backup whose
Manifest.db arrives slowly, as from a slow disk, so that the decrypted copy
is begun and not finished): the program stops the decryption and waits for
its end, which takes the copy back, and ends with status 0 and the log line
naming the signal; once it has ended no decrypted copy is left."""
import os
import signal
import sys

from flows import encrypted_backup
from harness import check, run_case, wait_until
from signalcase import HeldFile, decrypted_copies, decrypting, ended_by, quit_lines, send


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup, _ = encrypted_backup(session, root, "Slow phone", 700000000, padding_files=1500)
    manifest = HeldFile(backup, "Manifest.db", first=os.path.getsize(os.path.join(backup, "Manifest.db")) // 2)
    data = os.path.join(session.work, "data")
    try:
        app = decrypting(session, root, data)
        check(manifest.opened.wait(60), "the decryption never read Manifest.db")
        wait_until(lambda: decrypted_copies(data), 20, "the decrypted copy begun")
        session.shot("decrypting")
        send(app, signal.SIGTERM)
        # The rest of Manifest.db comes only once the program's quit has
        # begun, which stops the decryption next.
        log = os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt")
        wait_until(lambda: quit_lines(log), 30, "the quit to begin")
        manifest.release()
        ended_by(app, signal.SIGTERM, log)
        check(not decrypted_copies(data), "a decrypted copy is left: %r" % decrypted_copies(data))
    finally:
        manifest.release()


if __name__ == "__main__":
    sys.exit(run_case("signal_decryption", body))
