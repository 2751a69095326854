#!/usr/bin/python3
"""Dialogs tell assistive tools where they are on the screen also under a
window manager that frames windows: the stand-in (e2e-standinwm) puts each
window into a frame in the screen's corner, then moves the frame where the
program asked and tells the program nothing of it, as openbox may. Each
dialog's place is the X server's place of its window, and its buttons lie
inside it: About, over the window, moved, shown a second time and over
the moved window; the export-path dialog and the message box it
shows over it for a path that cannot be made; the update dialog."""
import os
import subprocess
import sys

from harness import Failure, check, is_showing, role_of, run_case, wait_until
from home import menu_keys

PATH_INVALID = "The path is invalid, please choose again."


def showing_dialogs(app):
    found = []
    for frame in app.frames():
        if role_of(frame) == "dialog" and is_showing(frame):
            found.append(frame)
    return found


def new_x_window(app, known, what):
    """The program's one viewable X window that is not among known: shown
    once the window manager has put its frame in place."""
    def shown():
        fresh = [window for window in app.visible_x_windows() if window not in known]
        return fresh[0] if len(fresh) == 1 else None

    return wait_until(shown, 15, "the X window of " + what)


def inside(inner, outer):
    x, y, width, height = inner
    ox, oy, owidth, oheight = outer
    return width > 0 and height > 0 and ox <= x and oy <= y and x + width <= ox + owidth and y + height <= oy + oheight


def check_place(session, app, accessible, window, what):
    """The place assistive tools are told is the X server's place of the
    window, and every button lies inside it; that place."""
    told = {}

    def agrees():
        told["extents"] = tuple(accessible.queryComponent().getExtents(0))
        told["shown"] = session.x_geometry(window)
        return told["extents"] == told["shown"]

    try:
        wait_until(agrees, 5, "the place of " + what)
    except Failure:
        raise Failure("%s tells assistive tools %r, the X server has it at %r" % (what, told["extents"],
                                                                                 told["shown"]))
    place = told["extents"]
    buttons = app.find_all(accessible, "push button")
    check(buttons, "%s shows no button" % what)
    for button in buttons:
        extents = tuple(button.queryComponent().getExtents(0))
        check(inside(extents, place), "%s's button %r is told at %r, outside it at %r" % (what, button.name, extents,
                                                                                        place))
    return place


def centre(place):
    x, y, width, height = place
    return x + width // 2, y + height // 2


def offset(place, of):
    return place[0] - of[0], place[1] - of[1]


def open_from_menu(session, app, window, entry):
    app.press(app.find(window, "push button", "Menu"))
    app.wait_for_popup()
    session.keys(*menu_keys(entry))


def close(app, dialog, button="Close"):
    path = dialog.path
    app.press(app.find(dialog, "push button", button))
    wait_until(lambda: path not in [shown.path for shown in showing_dialogs(app)], 10, "the dialog to close")


def open_about(session, app, window, known):
    open_from_menu(session, app, window, "About")
    about = wait_until(lambda: (showing_dialogs(app) or [None])[0], 10, "the about dialog")
    app.find(about, "label", contains="8.1.0")
    return about, new_x_window(app, known, "the about dialog")


def body(session):
    session.start_window_manager()
    # Where the export-path dialog saves by default; a file there makes Save
    # show its message box.
    with open(os.path.join(session.env["HOME"], "Desktop"), "w") as file:
        file.write("not a folder\n")
    app = session.start_quenrow()
    window = app.window()
    main = wait_until(lambda: (app.visible_x_windows() or [None])[0], 15, "the window's X window")
    known = {main}
    check_place(session, app, window, main, "the window")

    about, about_window = open_about(session, app, window, known)
    place = check_place(session, app, about, about_window, "the about dialog")
    # Where Qt puts a dialog over its window, give or take a frame it guesses.
    over = offset(place, session.x_geometry(main))
    session.shot("about")
    subprocess.run(["xdotool", "windowmove", about_window, "200", "150"], env=session.env, check=True, timeout=20)
    wait_until(lambda: session.x_geometry(about_window)[:2] == (200, 150), 10, "the about dialog to move")
    check_place(session, app, about, about_window, "the moved about dialog")
    close(app, about)

    about, about_window = open_about(session, app, window, known)
    check_place(session, app, about, about_window, "the about dialog shown again")
    close(app, about)

    subprocess.run(["xdotool", "windowmove", main, "60", "40"], env=session.env, check=True, timeout=20)
    wait_until(lambda: session.x_geometry(main)[:2] == (60, 40), 10, "the window to move")
    moved = check_place(session, app, window, main, "the moved window")
    about, about_window = open_about(session, app, window, known)
    place = check_place(session, app, about, about_window, "the about dialog over the moved window")
    check(offset(place, moved) == over, "the about dialog at %r is not where it was over the moved window at %r"
          % (place, moved))
    close(app, about)

    open_from_menu(session, app, window, "Settings")
    settings = wait_until(lambda: (showing_dialogs(app) or [None])[0], 10, "the export-path dialog")
    app.find(settings, "push button", "Save")
    settings_window = new_x_window(app, known, "the export-path dialog")
    check_place(session, app, settings, settings_window, "the export-path dialog")
    app.press(app.find(settings, "push button", "Save"))
    box = wait_until(lambda: ([dialog for dialog in showing_dialogs(app) if dialog.path != settings.path]
                              or [None])[0], 10, "the message box")
    app.find(box, "label", contains=PATH_INVALID)
    box_window = new_x_window(app, known | {settings_window}, "the message box")
    place = check_place(session, app, box, box_window, "the message box")
    # Over the dialog it was opened from, where that dialog is.
    under = session.x_geometry(settings_window)
    middle_x, middle_y = centre(place)
    check(inside((middle_x, middle_y, 1, 1), under),
          "the message box at %r is not over the export-path dialog at %r" % (place, under))
    session.shot("message-box")
    close(app, box, "OK")
    close(app, settings)

    open_from_menu(session, app, window, "Check for Updates")
    update = wait_until(lambda: (showing_dialogs(app) or [None])[0], 10, "the update dialog")
    check(update.name == "Check for Updates", "the update dialog is named %r" % update.name)
    check_place(session, app, update, new_x_window(app, known, "the update dialog"), "the update dialog")
    session.shot("update")
    close(app, update)
    check(app.running(), "quenrow ended with the dialogs")


if __name__ == "__main__":
    sys.exit(run_case("dialog-places", body))
