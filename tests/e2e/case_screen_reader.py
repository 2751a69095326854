#!/usr/bin/python3
"""What a screen reader meets after a scan of the sample, over the
accessibility bus: one object is focused at a time, where the keys are (the
row of the category list a click chose, not the iTunes page's table left
behind, nor the Menu button below its open menu); Recover with an export
folder that does not exist shows its notice, whose "Change the data export
path" is a link that Press follows to the export settings, as a click does,
whose path field is read-only to assistive tools; after a Recover has run, nothing that is hidden tells a change of name."""
import collections
import os
import sys
import time

from devicecase import close_scan_summary
from flows import label_containing, plain_backup, to_data_types
from harness import (SLOWDOWN, check, describe, has_state, is_showing, name_of, role_of, run_case, wait_until,
                     walk)

HEADINGS = ("System Data", "Third-party App Data")


def focused(app):
    """Every object of every window, shown or not, that reads focused."""
    found = []
    for frame in app.frames():
        for node in walk(frame, showing_only=False):
            if has_state(node, "focused"):
                found.append(node)
    return found


def focused_names(app):
    return [describe(node) for node in focused(app)]


def frame_with(app, role, name=None):
    """The shown top-level frame that holds an object of that role (and
    name), and the object."""
    def search():
        for frame in app.frames():
            if not is_showing(frame):
                continue
            for node in walk(frame):
                if role_of(node) == role and name in (None, name_of(node)):
                    return frame, node
        return None

    return wait_until(search, 20, "a window with the %s %r" % (role, name))


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    plain_backup(session, root, "Sample phone", 700000000)
    desktop = os.path.join(session.env["HOME"], "Desktop")
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data")})
    window = app.window()
    start = to_data_types(app, window)
    app.press(start)
    close_scan_summary(app)

    # A click on a category gives the list the keys: its row alone is focused.
    categories = app.find(window, "list", "Categories")
    messages = app.find(categories, "list item", "Messages")
    changes = session.state_changes(app)
    session.click(messages)
    wait_until(lambda: has_state(messages, "focused"), 10, "the Messages row focused")
    time.sleep(0.5 * SLOWDOWN)
    check(focused_names(app) == [describe(messages)], "focused: %r" % focused_names(app))
    # The focus is told where the keys are: the conversation list, whose
    # first row the page makes current, is not.
    told = {path for path, state, value in changes.heard() if state == "focused" and value == 1}
    check(messages.path in told, "the row's focus was not told")
    elsewhere = [session.object_at(app, path) for path in told - {messages.path, categories.path}]
    check(not elsewhere, "focus told elsewhere: %r" % elsewhere)

    # The open menu has the keys; the button below it and the list do not.
    button = app.find(window, "push button", "Menu")
    app.press(button)
    menu = app.find(button, "popup menu", timeout=10)
    app.wait_for_popup()
    session.keys("Down")
    wait_until(lambda: [node.name for node in focused(app)] == ["About"], 10,
               "the menu's entry alone focused (%r)" % focused_names(app))
    check(not has_state(button, "focused"), "the Menu button reads focused below its menu")
    session.keys("Escape")
    wait_until(lambda: not is_showing(menu), 10, "the menu to close")
    wait_until(lambda: len(focused(app)) <= 1, 10, "one focused object after the menu (%r)" % focused_names(app))

    # Recover with no Desktop: the notice's link leads to the settings.
    session.do_action(app.find(window, "check box", "Select all categories"), "Toggle")
    app.press(app.find(window, "push button", "Recover"))
    notice, link = frame_with(app, "link")
    check(link.name == "Change the data export path", "the link is named %r" % link.name)
    x, y, width, height = notice.queryComponent().getExtents(0)
    lx, ly, lwidth, lheight = link.queryComponent().getExtents(0)
    check(lwidth > 0 and lheight > 0 and x <= lx and y <= ly and lx + lwidth <= x + width
          and ly + lheight <= y + height, "the link %r lies outside its window %r"
          % ((lx, ly, lwidth, lheight), (x, y, width, height)))
    session.shot("notice")
    # Tab reaches the link, told as the focused object.
    main = app.x_window()
    box = [each for each in app.visible_x_windows() if each != main][-1]
    changes = session.state_changes(app)
    for _ in range(4):
        if has_state(link, "focused"):
            break
        session.keys("Tab", window=box)
        time.sleep(0.3 * SLOWDOWN)
    check(has_state(link, "focused"), "Tab never reached the link (%r)" % focused_names(app))
    check(focused_names(app) == [describe(link)], "focused: %r" % focused_names(app))
    check((link.path, "focused", 1) in changes.heard(), "the link's focus was not told")
    app.press(link)
    settings, field = frame_with(app, "text", "Change data export path")
    wait_until(lambda: not is_showing(notice) or notice == settings, 10, "the notice to close")
    # The path field is read-only, never editable, and a tool that sets its
    # contents is refused, not told it succeeded.
    check(has_state(field, "read_only") and not has_state(field, "editable"),
          "the path field reads editable or not read-only")
    shown = field.queryText().getText(0, -1)
    try:
        written = field.queryEditableText().setTextContents(desktop + "-elsewhere")
    except Exception:
        written = False
    check(not written, "setting the path field's contents reported success")
    check(field.queryText().getText(0, -1) == shown, "the path field's text changed")
    session.shot("settings")
    app.press(app.find(settings, "push button", "Close"))
    wait_until(lambda: not is_showing(field), 10, "the settings to close")

    # A Recover that runs; afterwards nothing hidden tells a new name.
    os.makedirs(desktop)
    app.press(app.find(window, "push button", "Recover"))
    result, _ = label_containing(app, "restored", 120)
    app.press(app.find(result, "push button", "OK"))
    wait_until(lambda: not is_showing(result), 10, "the result to close")
    names = session.property_changes(app)
    time.sleep(4 * SLOWDOWN)
    told = collections.Counter(path for path, kind, _ in names.heard() if kind == "accessible-name")
    hidden = []
    for path, count in told.items():
        seen = session.object_at(app, path)
        if seen and not seen[2]:
            hidden.append("%s %r (%d times)" % (seen[0], seen[1], count))
    check(not hidden, "hidden objects told new names: " + "; ".join(hidden))


if __name__ == "__main__":
    sys.exit(run_case("screen_reader", body))
