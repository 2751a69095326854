#!/usr/bin/python3
"""Menu: About opens the about dialog, which shows the version "8.1.0";
its close button closes it. Its rounded corners are drawn without black,
also where no compositing manager shows transparency. The extents it tells
assistive tools are the X server's place of its window, in screen
coordinates, with its close button inside them. Without a window manager
the X server puts a window where Qt asked and Qt's place is right
whatever the program does, so this cannot catch a place Qt lost under a
window manager that moves frames unannounced: case_dialog_places does."""
import subprocess
import sys

from harness import Failure, check, is_showing, role_of, run_case, wait_until
from home import menu_keys


def is_dialog(frame):
    # A dialog that closes between the listing and this question is gone.
    return role_of(frame) == "dialog"


def showing_dialogs(app):
    return [frame for frame in app.frames() if is_dialog(frame) and is_showing(frame)]


def on_screen(session, app, name):
    """(x, y, width, height) of the program's X window of that name, as the
    X server places it."""
    for window in app.visible_x_windows():
        name_of = subprocess.run(["xdotool", "getwindowname", window], env=session.env, stdout=subprocess.PIPE,
                                 text=True, check=True, timeout=20).stdout
        if name_of.strip() == name:
            return session.x_geometry(window)
    raise Failure("no X window %r" % name)


def body(session):
    app = session.start_quenrow()
    window = app.window()
    app.press(app.find(window, "push button", "Menu"))
    app.wait_for_popup()
    session.shot("menu")
    session.keys(*menu_keys("About"))
    dialog = wait_until(lambda: (showing_dialogs(app) or [None])[0], 10, "the about dialog")
    app.find(dialog, "label", contains="8.1.0")
    shot = session.shot("about")
    x, y, width, height = dialog.queryComponent().getExtents(0)
    shown = on_screen(session, app, "About Quenrow (iOS)")
    check((x, y, width, height) == shown, "the dialog tells %r, it is at %r" % ((x, y, width, height), shown))
    close = app.find(dialog, "push button", "Close")
    cx, cy, cwidth, cheight = close.queryComponent().getExtents(0)
    check(cwidth > 0 and x <= cx and y <= cy and cx + cwidth <= x + width and cy + cheight <= y + height,
          "its Close button %r lies outside it %r" % ((cx, cy, cwidth, cheight), shown))
    for corner in ((x + 1, y + 1), (x + width - 2, y + height - 2)):
        colour = session.pixel(shot, *corner)
        check(sum(colour) > 3 * 128, "the dialog's corner at %s is %s" % (corner, colour))
    app.press(app.find(dialog, "push button", "Close"))
    wait_until(lambda: not showing_dialogs(app), 10, "the about dialog to close")
    check(app.running(), "quenrow ended with the dialog")
    app.find(window, "push button", "Menu")
    session.shot("closed")


if __name__ == "__main__":
    sys.exit(run_case("menu-about", body))
