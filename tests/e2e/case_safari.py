#!/usr/bin/python3
"""Safari Bookmarks and History through the window, compared by whole rows:
a copy of the sample gets bookmarks and visits that share their title and
differ in folder, URL or time; after the scan each table shows, row for
row, the title, folder and URL (bookmarks) or the title, URL and date
(history) the store holds for the same backup (quenrow-store-dump), the
added ones among them as written."""
import hashlib
import json
import os
import sqlite3
import subprocess
import sys

from case_records import rows
from flows import chosen_categories, frames_holding, plain_backup, shown_time, to_data_types
from harness import SLOWDOWN, check, has_state, run_case, wait_until

BOOKMARKS = 128
HISTORY = 256
# (id, parent, type, title, url): a folder below the sample's BookmarksBar
# (1) and two bookmarks of one title in two folders.
MORE_BOOKMARKS = [(10, 1, 1, "Reading", None), (11, 10, 0, "Docs", "https://docs.example.org/a"),
                  (12, 1, 0, "Docs", "https://docs.example.net/b")]
# (item id, url) and (item id, seconds since 2001, title): one title on two
# addresses, and twice on the same one.
MORE_ITEMS = [(20, "https://docs.example.org/a"), (21, "https://docs.example.net/b")]
MORE_VISITS = [(20, 700100000, "Docs"), (20, 700200000, "Docs"), (21, 700100000, "Docs")]


def database(backup, domain, path):
    file_id = hashlib.sha1(("%s-%s" % (domain, path)).encode()).hexdigest()
    return os.path.join(backup, file_id[:2], file_id)


def add_safari(backup):
    with sqlite3.connect(database(backup, "HomeDomain", "Library/Safari/Bookmarks.db")) as bookmarks:
        for index, (row, parent, kind, title, url) in enumerate(MORE_BOOKMARKS, start=5):
            bookmarks.execute("INSERT INTO bookmarks (id, parent, type, title, url, order_index)"
                              " VALUES (?, ?, ?, ?, ?, ?)", (row, parent, kind, title, url, index))
    with sqlite3.connect(database(backup, "AppDomain-com.apple.mobilesafari", "Library/Safari/History.db")) as history:
        for row, url in MORE_ITEMS:
            history.execute("INSERT INTO history_items (id, url, visit_count, daily_visit_counts,"
                            " should_recompute_derived_visit_counts, visit_count_score) VALUES (?, ?, 1, X'', 0, 100)",
                            (row, url))
        for row, time, title in MORE_VISITS:
            history.execute("INSERT INTO history_visits (history_item, visit_time, title) VALUES (?, ?, ?)",
                            (row, time, title))


def stored_rows(session, backup):
    """{category: [row, ...]} as the tables should show them: the store's
    records, deleted ones first."""
    result = subprocess.run([os.path.join(session.bin_dir, "quenrow-store-dump"), "--backup", backup,
                             "--categories", "%d,%d" % (BOOKMARKS, HISTORY), "--out",
                             os.path.join(session.work, "dump")], check=True, stdout=subprocess.PIPE, text=True,
                            timeout=60 * SLOWDOWN)
    found = {BOOKMARKS: [], HISTORY: []}
    for line in result.stdout.splitlines():
        entry = json.loads(line)
        if entry.get("list") != "records" or entry["type"] not in found:
            continue
        page = entry["record"]
        shown = (page["title"], page["text3"], page["url"]) if entry["type"] == BOOKMARKS else \
            (page["title"], page["url"], page["timeText"])
        found[entry["type"]].append((not page["deleted"], shown))
    return {category: [shown for _, shown in sorted(pages, key=lambda pair: pair[0])]
            for category, pages in found.items()}


def table_rows(table):
    columns = [rows(table, column) for column in (1, 2, 3)]
    return list(zip(*columns))


def open_category(session, app, window, name):
    """Shows a category as an assistive tool chooses its row, scrolled away
    or not."""
    categories = app.find(window, "list", "Categories")
    row = next(categories.getChildAtIndex(index) for index in range(categories.childCount)
               if categories.getChildAtIndex(index).name == name)
    session.do_action(row, "Press")


def choose(session, app, window, name):
    card = app.find(window, "list item", name)
    if not has_state(card, "checked"):
        session.do_action(card, "Toggle")
        wait_until(lambda: has_state(card, "checked"), 10, name + " chosen")


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup = plain_backup(session, root, "Safari phone", 700300000)
    add_safari(backup)
    stored = stored_rows(session, backup)
    check(("Docs", "https://docs.example.org/a", shown_time(700200000)) in stored[HISTORY],
          "the store's history: %r" % stored[HISTORY])

    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data")})
    window = app.window()
    start = to_data_types(app, window)
    for name in ("Safari Bookmarks", "Safari History"):
        choose(session, app, window, name)
    ids = chosen_categories(window)
    check(BOOKMARKS in ids and HISTORY in ids, "the chosen categories are %r" % ids)
    app.press(start)
    recover = app.find(window, "push button", "Recover", timeout=20)
    wait_until(lambda: has_state(recover, "enabled"), 120, "the scan to end")
    summary = frames_holding(app, "push button", "OK")
    app.press(app.find(summary, "push button", "OK"))

    for name, category, shot in (("Safari Bookmarks", BOOKMARKS, "bookmarks"), ("Safari History", HISTORY, "history")):
        open_category(session, app, window, name)
        table = app.find(window, "table", name, timeout=20)
        expected = stored[category]
        try:
            wait_until(lambda: table_rows(table) == expected, 15, "the %s rows of the store" % name)
        except Exception:
            print("%s shows %r\nthe store holds %r" % (name, table_rows(table), expected), file=sys.stderr)
            raise
        session.shot(shot)

    # The added rows as written: one title, told apart by the rest of the row.
    bookmarks = stored[BOOKMARKS]
    docs = sorted(row for row in bookmarks if row[0] == "Docs")
    check(docs == [("Docs", "BookmarksBar", "https://docs.example.net/b"),
                   ("Docs", "Reading", "https://docs.example.org/a")], "the two Docs bookmarks are %r" % docs)
    history = sorted(row for row in stored[HISTORY] if row[0] == "Docs")
    check(history == sorted([("Docs", "https://docs.example.org/a", shown_time(700100000)),
                             ("Docs", "https://docs.example.org/a", shown_time(700200000)),
                             ("Docs", "https://docs.example.net/b", shown_time(700100000))]),
          "the Docs visits are %r" % history)


if __name__ == "__main__":
    sys.exit(run_case("safari", body))
