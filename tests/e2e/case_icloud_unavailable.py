#!/usr/bin/python3
"""iCloud with the program's own iCloud library: the page says plainly that
iCloud is not available here as soon as it shows, online or not, and asks
for nothing: no Apple ID, no password, no Sign in; Back leaves it."""
import sys

from flows import ICLOUD_CARD, ReachableServer
from harness import check, is_showing, run_case


def body(session):
    server = ReachableServer()
    try:
        app = session.start_quenrow(env={"QUENROW_REACHABILITY_URL": server.url})
        window = app.window()
        app.press(app.find(window, "push button", ICLOUD_CARD))
        app.find(window, "label", "iCloud is not available on this platform.", timeout=20)
        session.shot("not-available")
        for role in ("text", "password text"):
            shown = [node.name for node in app.find_all(window, role) if is_showing(node)]
            check(not shown, "the page asks for %s" % shown)
        buttons = [node.name for node in app.find_all(window, "push button") if is_showing(node)]
        check("Sign in" not in buttons and "Download" not in buttons, "the page shows %s" % buttons)
        app.press(app.find(window, "push button", "Back"))
        app.find(window, "push button", ICLOUD_CARD, timeout=20)
    finally:
        server.stop()


if __name__ == "__main__":
    sys.exit(run_case("icloud_unavailable", body))
