#!/usr/bin/python3
"""SIGTERM during a Recover (of iCloud photos, downloaded slowly): the
program stops the Recover and waits for its end before it ends, with
status 0 and the log line naming the signal. Every photo it leaves in the
export folder is whole, no result box opened the folder, and the run ended
long before the downloads would have."""
import os
import signal
import sys

from flows import ReachableServer
from harness import run_case
from signalcase import SlowPhotos, check_recover_stopped, ended_by, recovering, send

PHOTOS = 12


def body(session):
    server = ReachableServer()
    photos = SlowPhotos()
    try:
        app, _, desktop, record = recovering(session, server, photos, PHOTOS)
        session.shot("recovering")
        send(app, signal.SIGTERM)
        ended_by(app, signal.SIGTERM, os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt"))
        check_recover_stopped(desktop, photos, record, PHOTOS)
    finally:
        server.stop()
        photos.stop()


if __name__ == "__main__":
    sys.exit(run_case("signal_recover", body))
