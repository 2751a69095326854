#!/usr/bin/python3
"""Signals with nothing running: SIGTERM, SIGINT and SIGHUP each end the
program as the window's close with Exit does, with status 0, the log line
naming the signal and the media cache handed to the deletion program; so
does SIGTERM while a dialog is open (the About dialog), which the program
ends itself, and a second SIGTERM during the quit changes nothing."""
import os
import signal
import sys

from harness import check, role_of, is_showing, run_case, wait_until
from home import menu_keys
from signalcase import ended_by, quit_lines, send


def about_dialog(app):
    for frame in app.frames():
        if role_of(frame) == "dialog" and is_showing(frame):
            return frame
    return None


def body(session):
    log = os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt")
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        app = session.start_quenrow()
        app.window()
        send(app, number)
        ended_by(app, number, log)
        handed = wait_until(session.rubbish_arguments, 10, "the deletion program's folders")
        check(handed[0].startswith(session.media_cache()), "handed %s" % handed)
        os.remove(os.path.join(session.work, "rubbish-arguments"))

    app = session.start_quenrow()
    window = app.window()
    app.press(app.find(window, "push button", "Menu"))
    app.wait_for_popup()
    session.keys(*menu_keys("About"))
    wait_until(lambda: about_dialog(app), 10, "the about dialog")
    session.shot("about-open")
    send(app, signal.SIGTERM)
    send(app, signal.SIGTERM)
    ended_by(app, signal.SIGTERM, log)
    check(quit_lines(log).count("(SIGTERM)") == 2, "one quit for the two signals: %r" % quit_lines(log))
    wait_until(session.rubbish_arguments, 10, "the deletion program's folders")


if __name__ == "__main__":
    sys.exit(run_case("signal_idle", body))
