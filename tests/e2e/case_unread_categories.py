#!/usr/bin/python3
"""A test-built backup whose sms.db is cut short and whose Call History is
random bytes, beside two readable contacts, scanned through the iTunes flow:
the end-of-scan box names Messages and Call History as not read, their rows
keep their counts and say so, each shows why in place of an empty list, and
the contacts are listed and recovered in full.
Shots: unread_categories-result.png, -messages.png, -call-history.png,
-contacts.png."""
import os
import subprocess
import sys

from case_scan_result import files_below, label_containing
from flows import CATEGORY_IDS, chosen_categories, to_data_types
from harness import TimedOut, check, has_state, is_showing, opener_stub, run_case, wait_until
from home import SCANNED, restored, scanned

HEADINGS = ("System Data", "Third-party App Data")
DAMAGED = "This category could not be read: a database it needs is damaged (truncated or malformed)"
NO_DATABASE = "This category could not be read: a file it needs is not a database (scrambled, or an encrypted backup)"


def navigation(app, window):
    """{name: description} of each category row, and the list."""
    categories = app.find(window, "list", "Categories")
    rows = {}
    for index in range(categories.childCount):
        row = categories.getChildAtIndex(index)
        if row.name not in HEADINGS:
            rows[row.name] = row.description
    return categories, rows


def row_named(categories, name):
    return next(categories.getChildAtIndex(index) for index in range(categories.childCount)
                if categories.getChildAtIndex(index).name == name)


def failure_line(app, window):
    """The text of the line that tells why the category shown was not read,
    or None while none shows."""
    try:
        return app.find(window, "label", contains="This category could not be read", timeout=0.5).name
    except TimedOut:
        return None


def body(session):
    root = os.path.join(session.work, "backups")
    builder = os.path.join(os.path.dirname(session.bin_dir), "tests", "e2e", "e2e-failedbackup")
    subprocess.run([builder, os.path.join(root, "Damaged-iPhone")], check=True)
    desktop = os.path.join(session.env["HOME"], "Desktop")
    os.makedirs(desktop)
    stub, _ = opener_stub(session.work)
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data"),
                                     "PATH": stub + os.pathsep + os.environ.get("PATH", "")})
    window = app.window()
    start = to_data_types(app, window)
    for name in ("Contacts", "Messages", "Call History"):
        card = app.find(window, "list item", name)
        if not has_state(card, "checked"):
            session.do_action(card, "Toggle")
            wait_until(lambda: has_state(card, "checked"), 10, name + " chosen")
    ids = chosen_categories(window)
    check(all(CATEGORY_IDS[name] in ids for name in ("Contacts", "Messages", "Call History")),
          "the chosen categories are %r" % ids)
    app.press(start)

    box, text = label_containing(app, SCANNED, 120)
    check(text.name.startswith(scanned(2)), "the box says %r" % text.name)
    check("Some data could not be read: Messages, Call History." in text.name, "the box says %r" % text.name)
    categories, rows = navigation(app, window)
    check(rows.get("Contacts") == "2", "Contacts is described as %r" % rows.get("Contacts"))
    for name in ("Messages", "Messages Attachment", "Call History"):
        check(rows.get(name) == "(0) could not be read", "%s is described as %r" % (name, rows.get(name)))
    for name, description in rows.items():
        if name not in ("Contacts", "Messages", "Messages Attachment", "Call History"):
            check("could not be read" not in description, "%s is described as %r" % (name, description))
    session.shot("result")
    app.press(app.find(box, "push button", "OK"))

    # Each shows why, in place of an empty list.
    for name, why, step in (("Messages", DAMAGED, "messages"), ("Call History", NO_DATABASE, "call-history")):
        session.do_action(row_named(categories, name), "Press")
        wait_until(lambda: failure_line(app, window) == why, 10,
                   "%s to say why (it says %r)" % (name, failure_line(app, window)))
        session.shot(step)

    # The contacts were read in full and are recovered.
    contacts = row_named(categories, "Contacts")
    session.do_action(contacts, "Press")
    people = app.find(window, "list", "Contacts", timeout=20)
    wait_until(lambda: people.queryTable().nRows == 2, 20, "the two contacts listed")
    check(failure_line(app, window) is None, "the contacts say %r" % failure_line(app, window))
    # Space ticks the row the list shows, once the list has the keyboard.
    session.click(contacts)
    app.keys("space")
    wait_until(lambda: has_state(contacts, "checked"), 10, "Contacts ticked")
    session.shot("contacts")
    recover = app.find(window, "push button", "Recover")
    check(has_state(recover, "enabled"), "Recover is off")
    app.press(recover)
    result, said = label_containing(app, "restored", 60)
    check(said.name == restored(2), "the result reads %r" % said.name)
    app.press(app.find(result, "push button", "OK"))
    folders = [name for name in os.listdir(desktop) if os.path.isdir(os.path.join(desktop, name))]
    check(len(folders) == 1, "the Desktop holds %r" % os.listdir(desktop))
    check(files_below(os.path.join(desktop, folders[0])), "nothing was written for the contacts")
    wait_until(lambda: not any(is_showing(frame) and frame.name != window.name for frame in app.frames()), 10,
               "the result to close")


if __name__ == "__main__":
    sys.exit(run_case("unread_categories", body))
