#!/usr/bin/python3
"""Device lost: a phone pulled out during its backup is told so in words,
once, never as a bare code. Ana goes before the program hands her backup
over (the device page says she is disconnected); Cai after it, while the
scan-result page waits for his backup: nothing was scanned, so no "data
scanned so far", and the progress never reads a whole scan."""
import sys

from devicecase import (Phones, category_title, choose_only, device_root, find_dialog_with, gone, log_lines,
                        open_device_module, phone)
from harness import check, is_showing, name_of, role_of, run_case, wait_until, walk

EARLY = "00008101-000C1B2C3D4E5F65"
LATE = "00008101-000C1B2C3D4E5F66"
DISCONNECTED = "Your device is disconnected, please reconnect."
LOST = "Your device was disconnected during its backup."


def showing_labels(app):
    names = []
    for frame in app.frames():
        if is_showing(frame):
            names += [name_of(node) for node in walk(frame) if role_of(node) == "label"]
    return names


class Watch:
    """What the program showed at each look: no bare code of the backup
    program, no "scanned so far", no full progress."""

    def __init__(self, app):
        self.app = app
        self.seen = set()

    def look(self):
        labels = showing_labels(self.app)
        self.seen.update(labels)
        return labels

    def until(self, text, timeout=30):
        return wait_until(lambda: any(text in name for name in self.look()), timeout, "a label with %r" % text)

    def check_clean(self):
        bad = [name for name in self.seen if "(-4)" in name or "scanned so far" in name or
               "successfully scanned" in name or name == "100.0%"]
        check(not bad, "the program showed %s" % bad)


def press_ok(app, text):
    box = find_dialog_with(app, text)
    ok = [node for node in walk(box) if role_of(node) == "push button" and name_of(node) == "OK"]
    check(ok, "the box saying %r has no OK" % text)
    app.press(ok[0])
    wait_until(lambda: gone(app, text), 10, "the box saying %r to close" % text)


def body(session):
    phones = Phones(session, [
        phone(EARLY, "Ana", root=device_root(session, "ana"), BackupFileDelayMs=200, BackupDropAfterFiles=2),
        phone(LATE, "Cai", root=device_root(session, "cai"), BackupFileDelayMs=200, BackupDropAfterFiles=25,
              Plugged=False),
    ])
    env = phones.program_env("run")
    app = session.start_quenrow(env=env)
    window = app.window()
    watch = Watch(app)
    open_device_module(app, window)
    category_title(app, window)
    choose_only(session, app, window, ["Contacts", "Messages"])

    # Before the hand-off: the device page says it once, in the words of
    # whichever comes first, the phone's removal or the backup program's.
    app.press(app.find(window, "push button", "Start Scan"))
    wait_until(lambda: any(DISCONNECTED in name or LOST in name for name in watch.look()), 30,
               "a label saying the phone is lost")
    session.shot("early")
    told = [name for name in watch.look() if DISCONNECTED in name or LOST in name]
    check(len(told) == 1, "the loss is told %d times" % len(told))
    press_ok(app, DISCONNECTED if DISCONNECTED in told[0] else LOST)
    app.find(window, "label", "Please connect your iOS device to PC", timeout=20)
    check(not [name for name in watch.look() if DISCONNECTED in name or LOST in name], "the loss is told again")

    # After the hand-off: the scan-result page waits for the backup.
    phones.command("plug " + LATE)
    title = category_title(app, window)
    check(title.name.startswith("Cai(iPhone 12)"), "the title reads %r" % title.name)
    choose_only(session, app, window, ["Contacts", "Messages"])
    app.press(app.find(window, "push button", "Start Scan"))
    app.find(window, "push button", "Recover", timeout=30)
    watch.until(LOST, timeout=60)
    session.shot("late")
    texts = [name for name in watch.look() if LOST in name]
    check(len(texts) == 1, "the loss is told %d times" % len(texts))
    check(texts[0].startswith("Sorry, the backup of your device failed."), "the box reads %r" % texts[0])
    press_ok(app, LOST)
    watch.until("No data found!")
    session.shot("after")
    watch.look()
    watch.check_clean()
    # Nothing of a backup was scanned: no hand-off in the log.
    check(not log_lines(env, "[scanBackupsDb]=>"), "the log tells a hand-off")
    check(log_lines(env, "Error: device lost, -4"), "the backup program told no loss")


if __name__ == "__main__":
    sys.exit(run_case("device_lost", body))
