#!/usr/bin/python3
"""Device encryption offer: Call History on a phone of iOS 13 or later whose
backups are plain offers to turn the backup encryption on with the password
"Q"; Yes sets it on the phone, whose backup then comes encrypted, as a
phone's does; the program decrypts it and the scan reads the decrypted copy.
A second scan of the same phone, its backups now encrypted, goes the same
way to its own decrypted copy."""
import os
import plistlib
import sys

from devicecase import (Phones, category_title, close_scan_summary, device_root, find_dialog_with, log_lines, phone,
                        scan_chosen, window_showing)
from harness import check, run_case, wait_until

UDID = "00008101-000F1B2C3D4E5F65"
OFFER = "According to Apple's privacy policy"
PROMPT = "Your iTunes backup is encrypted. Please enter its password."
FAILED = "An error occurred and the device could not be analyzed. Please try again!"
UNDECRYPTED = "Sorry, the backup could not be decrypted."


def is_encrypted(backup):
    with open(os.path.join(backup, "Manifest.plist"), "rb") as file:
        return plistlib.load(file).get("IsEncrypted") is True


def handed(env):
    """The folders handed to the scans so far, as app.txt tells them."""
    return [line.split("[scanBackupsDb]=>", 1)[1].strip() for line in log_lines(env, "[scanBackupsDb]=>")]


def until_handed(app, env, count):
    """Waits for the count-th hand-over, answering the password dialog with
    "Q" if it asks; a failure box fails the case. The folder handed over."""
    def next_step():
        if len(handed(env)) >= count:
            return "handed"
        for text in (PROMPT, FAILED, UNDECRYPTED):
            if window_showing(app, text):
                return text
        return None

    def failure():
        return next((text for text in (FAILED, UNDECRYPTED) if window_showing(app, text)), None)

    step = wait_until(next_step, 120, "the hand-off of scan %d" % count)
    check(step not in (FAILED, UNDECRYPTED), "scan %d ended in %r" % (count, step))
    if step == PROMPT:
        dialog = find_dialog_with(app, PROMPT)
        app.find(dialog, "text", "Enter password").queryEditableText().setTextContents("Q")
        app.press(app.find(dialog, "push button", "Decrypt"))
        wait_until(lambda: len(handed(env)) >= count or failure(), 120, "the hand-off of scan %d" % count)
        failed = failure()
        check(not failed, "scan %d ended in %r" % (count, failed))
    return handed(env)[count - 1]


def body(session):
    root = device_root(session, "phone")
    phones = Phones(session, [phone(UDID, "Eve", version="16.1", root=root, BackupFileDelayMs=20)])
    env = phones.program_env("run")
    app, window = scan_chosen(session, env, ["Contacts", "Call History"])
    offer = find_dialog_with(app, OFFER)
    session.shot("offer")
    app.press(app.find(offer, "push button", "Yes"))
    first = until_handed(app, env, 1)
    check(phones.backup_password(UDID) == "Q", "the phone's backup password is %r" % phones.backup_password(UDID))
    check(first.endswith("/BackupDecrypt_" + UDID), "the first scan read %s" % first)
    # The phone's backup as it came, encrypted; the copy the scan read, plain.
    check(is_encrypted(os.path.join(os.path.dirname(first), UDID)), "the phone's backup came plain")
    check(not is_encrypted(first), "the decrypted copy is encrypted")
    close_scan_summary(app)
    session.shot("first-scan")

    # Back to the phone, and a second scan of it.
    app.press(app.find(window, "push button", "Back"))
    question = find_dialog_with(app, "Are you sure you want to return?")
    app.press(app.find(question, "push button", "Return"))
    category_title(app, window)
    app.press(app.find(window, "push button", "Start Scan"))
    second = until_handed(app, env, 2)
    check(second.endswith("/BackupDecrypt_" + UDID) and second != first, "the second scan read %s" % second)
    check(is_encrypted(os.path.join(os.path.dirname(second), UDID)), "the second backup came plain")
    close_scan_summary(app)
    session.shot("second-scan")
    check(phones.backup_password(UDID) == "Q", "the phone's backup password changed")


if __name__ == "__main__":
    sys.exit(run_case("device_encryption_offer", body))
