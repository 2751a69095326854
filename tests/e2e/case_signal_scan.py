#!/usr/bin/python3
"""A scan held in the read of an app picture whose backup file never
answers (a pipe nobody writes, as from a stalled disk): Stop is answered at
once and the window goes on answering; SIGTERM then ends the program with
status 0, the log line naming the signal and what the quit could not wait
for (its wait shortened here from a person's 30 s), the media cache set
aside and handed to the deletion program."""
import hashlib
import os
import signal
import sqlite3
import sys

from devicecase import choose_only
from flows import ITUNES_CARD, log_text, plain_backup
from harness import check, has_state, run_case, wait_until
from icloudcase import answer
from signalcase import HeldFile, ended_by, send

STOP_QUESTION = "Are you sure you want to stop?"
DOMAIN = "AppDomain-com.example.camera"
PICTURE = "Documents/held.JPG"


def add_app_picture(backup):
    """An app picture listed in Manifest.db, its file empty for now."""
    file_id = hashlib.sha1(("%s-%s" % (DOMAIN, PICTURE)).encode()).hexdigest()
    os.makedirs(os.path.join(backup, file_id[:2]), exist_ok=True)
    open(os.path.join(backup, file_id[:2], file_id), "wb").close()
    database = sqlite3.connect(os.path.join(backup, "Manifest.db"))
    with database:
        database.execute("INSERT OR REPLACE INTO Files VALUES (?, ?, ?, 1, NULL)", (file_id, DOMAIN, PICTURE))
    database.close()
    return os.path.join(file_id[:2], file_id)


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup = plain_backup(session, root, "Slow phone", 700000000)
    # Nothing is written into it until the case ends: the read never returns.
    picture = HeldFile(backup, add_app_picture(backup))
    log = os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt")
    try:
        app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                         "QUENROW_DATA_ROOT": os.path.join(session.work, "data"),
                                         "QUENROW_TEST_QUIT_LIMIT_MS": "3000"})
        window = app.window()
        app.press(app.find(window, "push button", ITUNES_CARD))
        backups = app.find(window, "table", "iTunes backups")
        wait_until(lambda: backups.queryTable().nRows == 1, 20, "the backup listed")
        app.press(app.find(window, "push button", "Next"))
        choose_only(session, app, window, ["App Photos"])
        app.press(app.find(window, "push button", "Start Scan"))
        check(picture.opened.wait(60), "the scan never read the held picture")

        app.press(app.find(window, "push button", "Stop", timeout=20))
        # Answered, the question closes, and the window answers while the
        # scan still waits in the read.
        answer(app, STOP_QUESTION, "OK")
        back = app.find(window, "push button", "Back")
        check(has_state(back, "enabled"), "Back is not enabled after the stop")
        check(not picture.let_go.is_set(), "the picture was let go before the window answered")
        session.shot("stopped")

        send(app, signal.SIGTERM)
        ended_by(app, signal.SIGTERM, log)
        check("quitting without the end of the scan worker" in log_text(session),
              "the log does not say the scan was not waited for")
        handed = wait_until(session.rubbish_arguments, 10, "the deletion program's folders")
        check(handed[0].startswith(session.media_cache() + ".left-"), "handed %s" % handed)
        check(not os.path.exists(session.media_cache()), "the media cache is still in place")
    finally:
        picture.release()


if __name__ == "__main__":
    sys.exit(run_case("signal_scan", body))
