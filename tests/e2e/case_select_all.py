#!/usr/bin/python3
"""The scan-result page's "Select ALL" by its Toggle alone, as a screen
reader user ticks it: after a scan of the sample with the default
categories, every category with records reads checked (and is announced so),
"Select ALL" reads checked, and Recover writes every record of them: the same
files as quenrow-export writes for the same categories with every record
checked. The shown category's own "Select All", by its Toggle, unticks its
records."""
import filecmp
import json
import os
import subprocess
import sys

from devicecase import close_scan_summary
from flows import (ATTACHMENTS, CATEGORY_IDS, chosen_categories, files_below, label_containing, plain_backup,
                   to_data_types)
from harness import check, has_state, opened, opener_stub, run_case, wait_until

HEADINGS = ("System Data", "Third-party App Data")


def category_rows(app, window):
    """{name: (row, count)} of the scan-result page's categories."""
    categories = app.find(window, "list", "Categories")
    rows = {}
    for index in range(categories.childCount):
        row = categories.getChildAtIndex(index)
        if row.name not in HEADINGS:
            rows[row.name] = (row, int(row.description))
    return rows


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup = plain_backup(session, root, "Sample phone", 700000000)
    desktop = os.path.join(session.env["HOME"], "Desktop")
    os.makedirs(desktop)
    stub, record = opener_stub(session.work)
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data"),
                                     "PATH": stub + os.pathsep + os.environ.get("PATH", "")})
    window = app.window()
    start = to_data_types(app, window)
    ids = chosen_categories(window)
    app.press(start)
    close_scan_summary(app)

    rows = category_rows(app, window)
    with_records = {name for name, (_, count) in rows.items() if count > 0}
    check(len(with_records) > 10, "only %r hold records" % sorted(with_records))
    check(not any(has_state(row, "checked") for row, _ in rows.values()), "a category is ticked before Select ALL")
    # The box above the categories, named apart from the records' own.
    select_all = app.find(window, "check box", "Select all categories")
    changes = session.state_changes(app)
    session.do_action(select_all, "Toggle")

    wait_until(lambda: all(has_state(rows[name][0], "checked") for name in with_records), 10,
               "every category with records ticked (%r are not)"
               % sorted(name for name in with_records if not has_state(rows[name][0], "checked")))
    check(has_state(select_all, "checked") and not has_state(select_all, "indeterminate"),
          "\"Select ALL\" does not read checked")
    for name, (row, count) in rows.items():
        check(has_state(row, "checked") == (count > 0), "%s (%d) reads checked: %s" % (name, count,
                                                                                     has_state(row, "checked")))
    # Each tick is told, as a click's is.
    told = {path for path, state, value in changes.heard() if state == "checked" and value == 1}
    untold = sorted(name for name in with_records if rows[name][0].path not in told)
    check(not untold, "no change was announced for %r" % untold)
    session.shot("all-ticked")

    app.press(app.find(window, "push button", "Recover"))
    result, said = label_containing(app, "restored", 120)
    restored = said.name
    session.shot("recovered")
    app.press(app.find(result, "push button", "OK"))
    folders = [name for name in os.listdir(desktop) if os.path.isdir(os.path.join(desktop, name))]
    check(len(folders) == 1, "the Desktop holds %r" % os.listdir(desktop))
    exported = os.path.join(desktop, folders[0])
    wait_until(lambda: opened(record), 10, "the folder handed to the opener")

    # Every record of every chosen category, as quenrow-export writes them.
    reference = os.path.join(session.work, "reference")
    os.makedirs(reference)
    run = subprocess.run([os.path.join(session.bin_dir, "quenrow-export"), "--backup", backup,
                          "--categories", ",".join(str(each) for each in ids), "--out", reference],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # 3: files the backup lacks were not written (the sample's voicemail
    # without its audio); the window tells the same counts and the same files.
    check(run.returncode in (0, 3), "quenrow-export ended with %d: %s" % (run.returncode, run.stderr))
    summary = json.loads(run.stdout.splitlines()[-1])
    succeeded, failed = summary["succeeded"], summary["total"] - summary["succeeded"]
    counts = restored.splitlines()[0]
    check(str(succeeded) in counts and (failed == 0 or str(failed) in counts),
          "the result reads %r, quenrow-export restored %d and not %d" % (restored, succeeded, failed))
    lacking = [line for line in run.stderr.splitlines() if line.startswith("not in the backup: ")]
    check(len(lacking) == failed, "quenrow-export named %r, %d failed" % (lacking, failed))
    check(failed == 0 or "export-log.txt" in restored, "the result names no list of the files not written: %r"
          % restored)
    (made,) = os.listdir(reference)
    ours, theirs = files_below(exported), files_below(os.path.join(reference, made))
    check(ours == theirs, "the window wrote %r, quenrow-export %r" % (sorted(ours ^ theirs), sorted(theirs)))
    differing = [name for name in sorted(ours)
                 if not filecmp.cmp(os.path.join(exported, name), os.path.join(reference, made, name), shallow=False)]
    check(not differing, "%r differ from quenrow-export's" % differing)
    check(all(CATEGORY_IDS.get(name) in ids or CATEGORY_IDS.get(name) in ATTACHMENTS.values() for name in rows),
          "the page lists categories that were not chosen")

    # The shown category's own "Select All", by its Toggle too: the photos
    # and their category are unticked.
    photos = app.find(window, "list", "Photos")
    session.do_action(app.find(window, "check box", "Select all records"), "Toggle")
    wait_until(lambda: not has_state(rows["Photos"][0], "checked"), 10, "Photos unticked")
    check(not any(has_state(tile, "checked") for tile in app.find_all(photos, "list item")), "a photo stays ticked")
    check(has_state(select_all, "indeterminate"), "\"Select ALL\" does not read partly checked")


if __name__ == "__main__":
    sys.exit(run_case("select_all", body))
