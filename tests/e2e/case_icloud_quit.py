#!/usr/bin/python3
"""Quitting while an iCloud download runs: Close asks first; Cancel lets
the download go on, Exit stops the pull and ends the program with 0 at
once, long before the pull would have ended, after handing the media cache
to the deletion program."""
import sys

from flows import ReachableServer, icloud_download, label_containing
from harness import check, run_case, wait_until
from icloudcase import DELAY_MS, RECORDS, answer, contacts_count, wait_for_more

QUESTION = "Scanning data, are you sure you want to exit the program?"


def body(session):
    server = ReachableServer()
    try:
        app, window = icloud_download(session, server, RECORDS, DELAY_MS)
        app.find(window, "push button", "Stop", timeout=20)
        wait_for_more(app, window, 0, "the first contacts")

        app.press(app.find(window, "push button", "Close"))
        label_containing(app, QUESTION, 10)
        session.shot("quit-question")
        before = contacts_count(app, window)
        answer(app, QUESTION, "Cancel")
        wait_for_more(app, window, before, "more contacts after Cancel")
        check(app.running(), "quenrow ended after Cancel")

        app.press(app.find(window, "push button", "Close"))
        answer_at = contacts_count(app, window)
        label_containing(app, QUESTION, 10)
        app.press(app.find(label_containing(app, QUESTION, 10)[0], "push button", "Exit"))
        # The rest of the pull would take minutes.
        left = (len(RECORDS) - answer_at) * DELAY_MS / 1000.0
        check(left > 30, "only %.0f s of the pull were left" % left)
        status = app.wait(15)
        check(status == 0, "quenrow ended with %s" % status)
        handed = wait_until(session.rubbish_arguments, 10, "the deletion program's folders")
        check(handed[0] == session.media_cache(), "handed %s" % handed)
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(run_case("icloud_quit", body))
