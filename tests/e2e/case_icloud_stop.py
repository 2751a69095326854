#!/usr/bin/python3
"""Stop while an iCloud download runs: the tool bar's Stop asks first;
Cancel lets the download go on, Stop ends it short, and what came keeps
its count, which the end's message tells."""
import sys
import time

from flows import ReachableServer, icloud_download, label_containing
from harness import SLOWDOWN, check, has_state, run_case, wait_until
from icloudcase import CONTACTS, DELAY_MS, RECORDS, answer, contacts_count, wait_for_more

QUESTION = ("Downloading data from iCloud backup, are you sure you want to stop now? Data cannot be completely "
            "downloaded after stopping.")


def body(session):
    server = ReachableServer()
    try:
        app, window = icloud_download(session, server, RECORDS, DELAY_MS)
        stop = app.find(window, "push button", "Stop", timeout=20)
        wait_for_more(app, window, 0, "the first contacts")

        app.press(stop)
        label_containing(app, QUESTION, 10)
        session.shot("stop-question")
        before = contacts_count(app, window)
        answer(app, QUESTION, "Cancel")
        # Cancel: the download goes on.
        wait_for_more(app, window, before, "more contacts after Cancel")
        check(has_state(stop, "showing"), "Stop is gone after Cancel")

        app.press(stop)
        answer(app, QUESTION, "Stop")
        recover = app.find(window, "push button", "Recover")
        wait_until(lambda: has_state(recover, "enabled"), 20, "the download to end")
        ended = contacts_count(app, window)
        time.sleep(2 * DELAY_MS / 1000.0 * SLOWDOWN)
        check(contacts_count(app, window) == ended, "contacts still came after the stop")
        check(0 < ended < CONTACTS, "%d of %d contacts after the stop" % (ended, CONTACTS))
        # The end tells what came.
        _, said = label_containing(app, "have been downloaded", 10)
        check(said.name.startswith("%d pieces of data have been downloaded" % ended), "the end says %r" % said.name)
        session.shot("stopped")
        answer(app, "have been downloaded", "OK")
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(run_case("icloud_stop", body))
