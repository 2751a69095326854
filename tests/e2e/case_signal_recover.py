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
from harness import check, opened, run_case
from signalcase import SlowPhotos, ended_by, exported_photos, recovering, send

PHOTOS = 12


def body(session):
    server = ReachableServer()
    photos = SlowPhotos()
    try:
        app, _, desktop, record = recovering(session, server, photos, PHOTOS)
        session.shot("recovering")
        send(app, signal.SIGTERM)
        ended_by(app, signal.SIGTERM, os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt"))
        written = exported_photos(desktop)
        check(len(written) < PHOTOS, "the Recover was not stopped: %d photos" % len(written))
        cut = {name: size for name, size in written.items() if size != photos.size}
        check(not cut, "photos cut short: %r" % cut)
        check(not opened(record), "the folder was opened: %r" % opened(record))
    finally:
        server.stop()
        photos.stop()


if __name__ == "__main__":
    sys.exit(run_case("signal_recover", body))
