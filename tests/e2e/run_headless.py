#!/usr/bin/python3
"""`make run` without a display: quenrow starts on a virtual one under the
end-to-end harness, with the sample backup as the iTunes backups, and walks
the steps below as a person would: home, the device page and back, the
iTunes list, the sample's scan, a conversation of Messages, a contact,
Contacts ticked and recovered into <out>/recovered, the result. Each step
leaves <out>/quenrow-<step>.png, whose path it prints. A step that fails
ends the walk with status 1, naming the step and why; only a step whose page
is not built is skipped.

A later page adds its step to STEPS: a function of (session, app, window)
that acts as a person would and returns None when done, or the reason it
was skipped; it raises Failure when what it does goes wrong."""
import os
import shutil
import sys
import urllib.parse

from case_messages import labels, rows_of
from case_records import cell, click, details, rows
from flows import label_containing
from harness import (SOURCE_DIR, Failure, Session, check, has_state, name_of, opened, opener_stub, role_of, wait_until,
                     walk)
from home import CARDS, HEADING, restored

DEVICE_CARD = CARDS[0][0]
ITUNES_CARD = CARDS[1][0]
NOT_FOUND = "Sorry, your iTunes backup file was not found."
# The category the walk ticks and recovers.
TICKED = "Contacts"


class Places:
    """Where the walk recovers to, and the record of what the desktop's
    opener was handed."""
    recovered = None
    opened = None


def step_home(session, app, window):
    app.find(window, "label", HEADING)
    return None


def step_open_device(session, app, window):
    card = app.find(window, "push button", DEVICE_CARD)
    if not has_state(card, "enabled"):
        return "the device page is not built yet"
    app.press(card)
    # No phone here: the page that asks for one.
    app.find(window, "label", "Please connect your iOS device to PC")
    return None


def step_back_home(session, app, window):
    back = app.find_all(window, "push button")
    back = [button for button in back if button.name == "Back"]
    if not back:
        return "no device page to leave"
    app.press(back[0])
    app.find(window, "label", HEADING)
    return None


def step_open_itunes(session, app, window):
    card = app.find(window, "push button", ITUNES_CARD)
    if not has_state(card, "enabled"):
        return "the iTunes page is not built yet"
    app.press(card)
    app.find(window, "label", "Quenrow (iOS) > " + ITUNES_CARD)
    table = app.find(window, "table", "iTunes backups")

    def listed():
        return table.queryTable().nRows > 0 or any(label.name == NOT_FOUND for label in app.find_all(window, "label"))

    wait_until(listed, 20, "the backup list")
    return None


def step_select_sample(session, app, window):
    table = app.find(window, "table", "iTunes backups")
    check(table.queryTable().nRows > 0, "no backup is listed")
    # The newest backup is chosen; the sample is the only one make run lists.
    app.press(app.find(window, "push button", "Next"))
    app.find(window, "push button", "Start Scan")
    return None


def step_scan(session, app, window):
    app.press(app.find(window, "push button", "Start Scan"))
    recover = app.find(window, "push button", "Recover", timeout=20)
    # Recover is offered once the scan has ended; the box that tells the
    # total is answered, and the page is left as it shows the result.
    wait_until(lambda: has_state(recover, "enabled"), 120, "the scan of the sample to end")
    box = wait_until(lambda: frame_with_button(app, "OK"), 20, "the scan's result box")
    app.press(button_in(box, "OK"))
    wait_until(lambda: not frame_with_button(app, "OK"), 20, "the result box to close")
    return None


def button_in(frame, name):
    for node in walk(frame):
        if role_of(node) == "push button" and name_of(node) == name:
            return node
    return None


def frame_with_button(app, name):
    """The window showing a button of that name, if one does."""
    for frame in app.frames():
        if button_in(frame, name):
            return frame
    return None


def open_category(session, app, window, name):
    categories = app.find(window, "list", "Categories")
    session.click(app.find(categories, "list item", name))


def step_messages(session, app, window):
    open_category(session, app, window, "Messages")
    conversations = app.find(window, "list", "Conversations", timeout=20)
    listed = wait_until(lambda: rows_of(app, conversations), 20, "the conversations listed")
    name = listed[0][0]
    session.click(app.find(conversations, "list item", name))
    # The pane's heading names its people ("To: a, b").
    app.find(window, "heading", contains="To: ")
    messages = app.find(window, "list", "Messages")
    wait_until(lambda: labels(app, messages), 10, "the messages of %r" % name)
    return None


def step_contacts(session, app, window):
    open_category(session, app, window, "Contacts")
    people = app.find(window, "list", "Contacts", timeout=20)
    names = wait_until(lambda: [name for name in rows(people) if name], 20, "the contacts listed")
    # On the name, away from the row's box.
    click(session, cell(people, names[0]), dx=140)
    app.find(window, "label", names[0])
    wait_until(lambda: details(app, window), 10, "the details of %r" % names[0])
    return None


def step_tick(session, app, window):
    categories = app.find(window, "list", "Categories")
    row = app.find(categories, "list item", TICKED)
    check(int(row.description or 0) > 0, "%s holds no record" % TICKED)
    # The row made current, then Space ticks it as its box would.
    session.click(row)
    app.keys("space")
    wait_until(lambda: has_state(row, "checked"), 10, TICKED + " ticked")
    return None


def step_recover(session, app, window):
    count = int(app.find(app.find(window, "list", "Categories"), "list item", TICKED).description)
    app.press(app.find(window, "push button", "Recover"))
    _, said = label_containing(app, "restored", 120)
    check(said.name == restored(count),
          "the result reads %r for %d records" % (said.name, count))
    return None


def step_recovered(session, app, window):
    result, _ = label_containing(app, "restored", 10)
    app.press(button_in(result, "OK"))
    # The folder made below the recovery folder, shown on the desktop.
    urls = wait_until(lambda: opened(Places.opened), 10, "the recovered folder handed to the opener")
    url = urllib.parse.urlparse(urls[-1])
    folder = urllib.parse.unquote(url.path)
    check(url.scheme == "file" and os.path.dirname(folder) == Places.recovered,
          "the opener got %r, not a folder below %s" % (urls, Places.recovered))
    written = [name for _, _, names in os.walk(folder) for name in names]
    check(written, "nothing was written into " + folder)
    # Ended well: no notice that it did not, nothing hidden of the program's.
    leftovers = [name for name in written if name == "RECOVER NOT FINISHED.txt" or name.startswith(".quenrow-")
                 or name == ".export-log.txt.part"]
    check(not leftovers, "the Recover that ended left %s in %s" % (leftovers, folder))
    print("recovered into %s (%d files)" % (folder, len(written)))
    return None


def confirm_exit(app):
    """The scan page asks before the program ends with its results."""
    try:
        frame = wait_until(lambda: frame_with_button(app, "Exit"), 5, "the question before quitting")
    except Failure:
        return
    app.press(button_in(frame, "Exit"))


STEPS = [
    ("home", step_home),
    ("device", step_open_device),
    ("device-back", step_back_home),
    ("itunes", step_open_itunes),
    ("select-sample", step_select_sample),
    ("scan", step_scan),
    ("messages", step_messages),
    ("contacts", step_contacts),
    ("tick", step_tick),
    ("recover", step_recover),
    ("recovered", step_recovered),
]


def prepare_recovery(session, out, opener_in=None):
    """An empty <out>/recovered as the program's recovery folder (the
    setting a person chooses in Settings), and an opener that records the
    folder the result shows (in opener_in, else in the session's folder)."""
    Places.recovered = os.path.join(out, "recovered")
    shutil.rmtree(Places.recovered, ignore_errors=True)
    os.makedirs(Places.recovered)
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "Brandle")
    os.makedirs(config, exist_ok=True)
    quoted = Places.recovered.replace("\\", "\\\\").replace('"', '\\"')
    with open(os.path.join(config, "Quenrow(iOS).conf"), "w", encoding="utf-8") as file:
        file.write('[General]\nRecoverPath="%s"\n' % quoted)
    stub, Places.opened = opener_stub(opener_in or session.work)
    return stub


def link_sample(sample, out):
    """<out>/backups/sample, the sample as this computer's iTunes backups."""
    backups = os.path.join(out, "backups")
    os.makedirs(backups, exist_ok=True)
    link = os.path.join(backups, "sample")
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(os.path.abspath(sample), link)
    os.environ["QUENROW_ITUNES_BACKUP_ROOT"] = backups


def run_step(name, action):
    """Runs one step; a failure names the step, why, and the screen then."""
    try:
        return action()
    except Exception as error:
        reason = str(error) if isinstance(error, Failure) else "%s: %s" % (type(error).__name__, error)
        raise Failure("the step %r failed: %s" % (name, reason)) from error


def main():
    build = os.path.join(SOURCE_DIR, "build")
    import argparse
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(build, "bin"))
    parser.add_argument("--out", default=os.path.join(build, "run-output"))
    parser.add_argument("--sample", help="a backup folder to list, linked as <out>/backups/sample, as the only"
                        " iTunes backup")
    options = parser.parse_args()
    out = os.path.abspath(options.out)
    os.makedirs(os.path.join(out, "log"), exist_ok=True)
    # A failure's screen is this run's only.
    if os.path.exists(os.path.join(out, "quenrow-failure.png")):
        os.remove(os.path.join(out, "quenrow-failure.png"))
    if options.sample:
        link_sample(options.sample, out)
    if not os.environ.get("QUENROW_ITUNES_BACKUP_ROOT"):
        print("QUENROW_ITUNES_BACKUP_ROOT is not set: the iTunes list shows this computer's backups")
    try:
        # The program's own quit, deletion of its media cache included.
        with Session("quenrow", options.bin, out, record_rubbish=False) as session:
            try:
                stub = prepare_recovery(session, out)
                app = run_step("start", lambda: session.start_quenrow(env={
                    "QUENROW_LOG_DIR": os.path.join(out, "log"),
                    "PATH": stub + os.pathsep + os.environ.get("PATH", "")}))
                window = app.window()
                for name, step in STEPS:
                    skipped = run_step(name, lambda: step(session, app, window))
                    if skipped:
                        print("%s: skipped, %s" % (name, skipped))
                        continue
                    print("%s: %s" % (name, session.shot(name, folder=out, prefix="quenrow")))

                def close():
                    app.press(app.find(window, "push button", "Close"))
                    confirm_exit(app)
                    wait_until(lambda: not app.running(), 10, "quenrow to end")

                run_step("quit", close)
            except Failure:
                # The screen as <out>/quenrow-failure.png, and the program's output.
                session.report_failure()
                raise
    except Failure as failure:
        print("make run failed: %s" % failure, file=sys.stderr)
        return 1
    print("The program's log: " + os.path.join(out, "log", "app.txt"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
