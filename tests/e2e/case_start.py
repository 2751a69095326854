#!/usr/bin/python3
"""Start: the window "Quenrow (iOS)" shows the heading and the three cards."""
import glob
import os
import sys

from harness import check, run_case
from home import CARDS, HEADING


def body(session):
    app = session.start_quenrow()
    window = app.window()
    check(window.getRoleName() == "frame", "the window is a %s" % window.getRoleName())
    app.find(window, "label", HEADING)
    app.find(window, "label", "Quenrow (iOS)")
    for title, description in CARDS:
        card = app.find(window, "push button", title)
        check(card.description == description, "%r describes itself as %r" % (title, card.description))
    for name in ("Menu", "Minimize", "Close"):
        app.find(window, "push button", name)
    session.shot("home")
    # Without a graphics device the chat panes draw in software: no window
    # needs OpenGL, and its driver (a software rasterizer) stays unloaded.
    if not glob.glob("/dev/dri/*") and not os.path.exists("/dev/nvidiactl"):
        with open("/proc/%d/maps" % app.pid) as maps:
            drivers = {line.split()[-1] for line in maps if "/dri/" in line}
        check(not drivers, "the window loaded an OpenGL driver: %s" % sorted(drivers))


if __name__ == "__main__":
    sys.exit(run_case("start", body))
