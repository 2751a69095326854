#!/usr/bin/python3
"""The window manager's close (WM_DELETE_WINDOW, as its close button,
Alt+F4 and the window list send it) while a modal progress is up, which Qt
alone drops: the program asks over the progress whether to exit. Cancel
lets the work go on; Exit stops it, waits for its end and ends the program
with status 0 and the log line of a close. Over a Recover: every photo
written is whole and no result opens the folder. Over a decryption: the
decrypted copy goes with the program."""
import os
import sys

from devicecase import gone
from flows import ReachableServer, encrypted_backup, label_containing
from harness import check, is_showing, run_case, wait_until
from signalcase import (HeldFile, SlowPhotos, check_recover_stopped, close_main_window, decrypted_copies, decrypting,
                        exported_photos, mapped_windows, quit_lines, recovering)

QUESTION = "Scanning data, are you sure you want to exit the program?"
PHOTOS = 12


def ask_and_answer(session, app, progress, shot, button):
    """Closes the window as the window manager does; the question shows,
    apart from the progress, and is answered."""
    shown = len(mapped_windows(app))
    close_main_window(session, app)
    question, _ = label_containing(app, QUESTION, 10)
    check(question.path != progress.path, "the question is not a window of its own")
    check(is_showing(progress), "the progress went away under the question")
    # The window manager has framed and mapped it.
    wait_until(lambda: len(app.visible_x_windows()) > shown, 10, "the question's window")
    def over():
        x, y, width, height = question.queryComponent().getExtents(0)
        px, py, pwidth, pheight = progress.queryComponent().getExtents(0)
        return px <= x + width // 2 < px + pwidth and py <= y + height // 2 < py + pheight

    # Placed once the window manager has moved its frame out of the corner.
    wait_until(over, 10, "the question over the progress (it is at %r, the progress at %r)"
               % (question.queryComponent().getExtents(0), progress.queryComponent().getExtents(0)))
    session.shot(shot)
    app.press(app.find(question, "push button", button))


def over_a_recover(session, log):
    server = ReachableServer()
    photos = SlowPhotos()
    try:
        app, _, desktop, record = recovering(session, server, photos, PHOTOS)
        progress, _ = label_containing(app, ".JPG [", 10)
        ask_and_answer(session, app, progress, "recover-question", "Cancel")
        wait_until(lambda: gone(app, QUESTION), 10, "the question to close")
        check(app.running(), "the program ended after Cancel")
        before = len(exported_photos(desktop))
        wait_until(lambda: len(exported_photos(desktop)) > before, 30, "the Recover to go on after Cancel")
        ask_and_answer(session, app, progress, "recover-question-again", "Exit")
        status = app.wait(30)
        check(status == 0, "quenrow ended with %s" % app.ended_how())
        check(quit_lines(log)[-1:] == ["(close)"], "the quit's log lines: %r" % quit_lines(log))
        check_recover_stopped(desktop, photos, record, PHOTOS)
    finally:
        server.stop()
        photos.stop()


def over_a_decryption(session, log):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup, _ = encrypted_backup(session, root, "Held phone", 700000000)
    # Copied last: the decryption waits there with its progress up.
    status_file = HeldFile(backup, "Status.plist")
    data = os.path.join(session.work, "data")
    try:
        app = decrypting(session, root, data)
        progress, _ = label_containing(app, "Decrypting the iTunes backup", 30)
        ask_and_answer(session, app, progress, "decryption-question", "Exit")
        status_file.release()
        status = app.wait(30)
        check(status == 0, "quenrow ended with %s" % app.ended_how())
        check(quit_lines(log)[-1:] == ["(close)"], "the quit's log lines: %r" % quit_lines(log))
        wait_until(lambda: not decrypted_copies(data), 30, "the decrypted copy removed")
    finally:
        status_file.release()


def body(session):
    log = os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt")
    over_a_recover(session, log)
    # The second under a window manager, which frames the windows and tells
    # the program nothing of their places.
    session.start_window_manager()
    over_a_decryption(session, log)


if __name__ == "__main__":
    # The real deletion program: the decrypted copy must really go.
    sys.exit(run_case("close_over_progress", body, record_rubbish=False))
