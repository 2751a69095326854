#!/usr/bin/python3
"""Device photos: with Photos alone ticked nothing is backed up; the photos
are read from the phone itself (its photo library and thumbnails) and the
scan-result page counts them. No backup is handed over."""
import os
import re
import shutil
import sqlite3
import sys

from devicecase import Phones, device_root, find_dialog_with, gone, log_lines, phone, sample_backup, scan_chosen
from harness import check, run_case, wait_until
from home import SCANNED

UDID = "00008101-000F1B2C3D4E5F67"


def put_camera_roll(backup, root):
    """The sample backup's camera roll as the phone's media folder holds it:
    "Media/PhotoData/…" and "Media/DCIM/…" at the root of its file service."""
    with sqlite3.connect("file:%s?mode=ro" % os.path.join(backup, "Manifest.db"), uri=True) as db:
        rows = db.execute("SELECT fileID, relativePath FROM Files WHERE domain = 'CameraRollDomain' "
                          "AND relativePath LIKE 'Media/%' AND flags = 1").fetchall()
    check(any(path.endswith("Photos.sqlite") for _, path in rows), "the sample has no photo library")
    for file_id, path in rows:
        target = os.path.join(root, path[len("Media/"):])
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(backup, file_id[:2], file_id), target)


def body(session):
    root = device_root(session, "phone")
    put_camera_roll(sample_backup(session), root)
    phones = Phones(session, [phone(UDID, "Fay", root=root)])
    env = phones.program_env("run")
    app, window = scan_chosen(session, env, ["Photos"])

    done = find_dialog_with(app, SCANNED, timeout=90)
    text = app.find(done, "label", contains=SCANNED).name
    total = re.search(r"(\d+) items? ha(?:s|ve) been scanned", text)
    check(total and int(total.group(1)) > 0, "the result reads %r" % text)
    app.press(app.find(done, "push button", "OK"))
    wait_until(lambda: gone(app, SCANNED), 10, "the result box to close")
    item = app.find(app.find(window, "list", "Categories"), "list item", "Photos")
    wait_until(lambda: (item.description or "0") != "0", 10, "Photos counted")
    session.shot("result")
    check(not log_lines(env, "[scanBackupsDb]=>"), "a backup was handed over")
    check(log_lines(env, "[scanDevice]=>" + UDID), "the log tells no read of the phone")


if __name__ == "__main__":
    sys.exit(run_case("device_photos", body))
