#!/usr/bin/python3
"""Partly checked boxes and rows as a screen reader hears them over the bus.
The iTunes flow's data-type page starts with Safari History, Call History and
FaceTime unticked: "Select ALL" and "System Data" read indeterminate, not
checked; a press makes "Select ALL" checked, another unchecked. After a scan
of Call History alone, its row on the scan-result page reads indeterminate
with two of its three calls ticked (the sample's two and one more), and checked with all three.
Each move is announced on the bus."""
import os
import sys

from devicecase import close_scan_summary
from flows import add_calls, plain_backup, to_data_types
from harness import check, has_state, run_case, wait_until


def reads(accessible):
    """What the bus tells of its check: "checked", "indeterminate", both or ""."""
    return " ".join(state for state in ("checked", "indeterminate") if has_state(accessible, state))


def wait_reads(accessible, expected, what):
    wait_until(lambda: reads(accessible) == expected, 10, "%s to read %r (it reads %r)" % (what, expected,
                                                                                        reads(accessible)))


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup = plain_backup(session, root, "Sample phone", 700000000)
    add_calls(backup, [("Zora", 700010800, 61)])
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data")})
    window = app.window()
    start = to_data_types(app, window)

    select_all = app.find(window, "check box", "Select ALL")
    system = app.find(window, "check box", "System Data")
    apps = app.find(window, "check box", "Third-party App Data")
    check(reads(select_all) == "indeterminate", "\"Select ALL\" reads %r" % reads(select_all))
    check(reads(system) == "indeterminate", "\"System Data\" reads %r" % reads(system))
    check(reads(apps) == "checked", "\"Third-party App Data\" reads %r" % reads(apps))
    session.shot("types-partly")
    changes = session.state_changes(app)
    app.press(select_all)
    wait_reads(select_all, "checked", "\"Select ALL\" after a press")
    # Partly checked to checked: isChecked() stays true, yet it is told.
    wait_until(lambda: (select_all.path, "checked", 1) in changes.heard(), 10,
               "\"Select ALL\" announced checked")
    check(reads(system) == "checked", "\"System Data\" reads %r" % reads(system))
    session.shot("types-all")
    app.press(select_all)
    wait_reads(select_all, "", "\"Select ALL\" after another press")
    check(reads(system) == "" and reads(apps) == "", "the groups read %r and %r" % (reads(system), reads(apps)))

    # Call History alone.
    card = app.find(window, "list item", "Call History")
    session.do_action(card, "Toggle")
    wait_until(lambda: has_state(card, "checked"), 10, "Call History chosen")
    wait_reads(select_all, "indeterminate", "\"Select ALL\" with one category")
    app.press(start)

    close_scan_summary(app)

    categories = app.find(window, "list", "Categories")
    row = app.find(categories, "list item", "Call History")
    select_rows = app.find(window, "check box", "Select all categories")
    check(reads(row) == "", "Call History reads %r before a tick" % reads(row))
    session.do_action(row, "Press")
    table = app.find(window, "table", "Call History", timeout=20)
    wait_until(lambda: table.queryTable().nRows == 3, 20, "the three calls listed")
    session.click(table.queryTable().getAccessibleAt(0, 2))
    changes.clear()
    app.keys("space", "Down", "space")
    wait_until(lambda: all(has_state(table.queryTable().getAccessibleAt(r, 0), "checked") for r in (0, 1)), 10,
               "two calls ticked")
    wait_reads(row, "indeterminate", "Call History with two of three calls ticked")
    # Unchecked to partly checked is told as a change of "checked", the one
    # state the bridge forwards.
    wait_until(lambda: (row.path, "checked", 0) in changes.heard(), 10, "Call History announced partly checked")
    check(reads(select_rows) == "indeterminate", "the list's \"Select ALL\" reads %r" % reads(select_rows))
    session.shot("call-history-partly")
    changes.clear()
    app.keys("Down", "space")
    wait_reads(row, "checked", "Call History with every call ticked")
    wait_until(lambda: (row.path, "checked", 1) in changes.heard(), 10,
               "Call History announced checked")
    check(reads(select_rows) == "checked", "the list's \"Select ALL\" reads %r" % reads(select_rows))
    session.shot("call-history-all")


if __name__ == "__main__":
    sys.exit(run_case("partly_checked", body))
