#!/usr/bin/python3
"""Window close: WM_DELETE_WINDOW (what a window manager's Close, Alt+F4
and the session's end send) during the scan of an encrypted backup's
decrypted copy asks as the title bar's Close does, then ends the program
with status 0, no crash report, and neither the decrypted copy nor the
media cache left on disk."""
import glob
import os
import sys

from flows import PASSWORD, encrypted_backup, set_text, to_password, wait_for_log
from harness import check, name_of, role_of, run_case, wait_until, walk

NAME = "Locked phone"
QUESTIONS = ("Scanning data, are you sure you want to exit the program?",
             "The scanning process is complete, are you sure you want to exit? "
             "If you exit, the scan results will not be saved.")


def any_frame_holding(app, role, names):
    for frame in app.frames():
        for node in walk(frame):
            if role_of(node) == role and name_of(node) in names:
                return frame
    return None


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    # Pictures enough for the scan to be running when the window is closed.
    encrypted_backup(session, root, NAME, 700000000, padding_files=4000, padding_size=32 * 1024)
    data = os.path.join(session.work, "data")
    logs = session.env["QUENROW_LOG_DIR"]
    heartbeat = os.path.join(session.work, "heartbeat")
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root, "QUENROW_DATA_ROOT": data,
                                     "QUENROW_HEARTBEAT_LOG": heartbeat})
    window = app.window()
    dialog, field = to_password(app, window)
    set_text(field, PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))
    app.press(app.find(window, "push button", "Start Scan", timeout=60))

    line = wait_for_log(session, "[scanBackupsDb]=>")
    copy = line.split("[scanBackupsDb]=>", 1)[1].strip()
    check(os.path.basename(copy).startswith("BackupDecrypt_"), "the scan reads %r" % copy)
    cache = session.media_cache()
    wait_until(lambda: os.path.isdir(cache), 20, "the media cache")

    app.ask_to_close()
    # On a loaded machine the scan may end before the close arrives; the
    # question then is the finished scan's, and the way out is the same.
    question = wait_until(lambda: any_frame_holding(app, "label", QUESTIONS), 15, "the quit question")
    session.shot("question")
    check(app.running(), "the program waits for the answer")
    app.press(app.find(question, "push button", "Exit"))
    status = app.wait(60)
    check(status == 0, "quenrow ended with %s" % status)
    # For the reader only (timing goals live in bench/): the window's
    # longest stall over the whole run, the quit included.
    if os.path.exists(heartbeat):
        with open(heartbeat) as file:
            print("longest stall of the window: %s ms" % file.read().strip())

    # The deletion program runs on after the program's end.
    backups = os.path.join(data, "Quenrow(iOS)_Backup")
    wait_until(lambda: not glob.glob(os.path.join(backups, "BackupDecrypt_*")), 30, "the decrypted copy removed")
    wait_until(lambda: not os.path.exists(cache), 30, "the media cache removed")
    reports = glob.glob(os.path.join(logs, "crash-*"))
    check(not reports, "crash reports: %r" % reports)


if __name__ == "__main__":
    # The real deletion program: what is left on disk is the point here.
    sys.exit(run_case("window_close", body, record_rubbish=False))
