#!/usr/bin/python3
"""Messages through the window: a copy of the sample backup, whose sms.db
gets a message written as markup, is scanned from the iTunes page; the
Messages category shows one row per conversation with the names and
previews the store holds; choosing a row shows its messages, read as a
screen reader reads them: one item each, who wrote it and when (a member of
a group by the member's handle), the markup read literally, a photo as a
picture in the backup; the tool bar's search narrows rows and messages and
clearing it brings them back; Copy puts the text as sent on the clipboard.
Then the WhatsApp attachments: four pages, the photo on the first."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import time

from flows import ITUNES_CARD, frames_holding, plain_backup, set_text, sms_path
from harness import SLOWDOWN, check, has_state, run_case, wait_until

MARKUP = "<i>hi</i> & co"


def add_message(backup):
    """The newest message of the one-to-one conversation of the sample."""
    database = sqlite3.connect(sms_path(backup))
    with database:
        database.execute("INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me)"
                         " VALUES (50, 'e2e-markup', ?, 1, 'iMessage', 700000300000000000, 0)", (MARKUP,))
    database.close()


def stored_conversations(session, backup):
    """Each conversation's name and the text of its last message as
    quenrow-store-dump stores them, in the store's order."""
    out = os.path.join(session.work, "dump")
    os.makedirs(out, exist_ok=True)
    result = subprocess.run([os.path.join(session.bin_dir, "quenrow-store-dump"), "--backup", backup,
                             "--categories", "2", "--out", out], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=60 * SLOWDOWN, check=True)
    rows = []
    for line in result.stdout.decode("utf-8").splitlines():
        entry = json.loads(line)
        if entry.get("list") == "records" and entry.get("type") == 2:
            record = entry["record"]
            text = (record.get("lastMessage") or {}).get("text", "")
            # The store keeps "&", "<" and ">" of a text as entities.
            rows.append((record["displayName"],
                         text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")))
    return rows


def clipboard(session):
    result = subprocess.run([os.path.join(session.bin_dir, "e2e-clipboard")],
                            env=session.program_env({"QT_QPA_PLATFORM": "xcb"}),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=20 * SLOWDOWN)
    return result.stdout.decode("utf-8")


def labels(app, root):
    """The names of the messages the list shows."""
    return [node.name for node in app.find_all(root, "list item")]


def read(app, messages):
    """The list's items in its order, as (name, description)."""
    return [(node.name, node.description) for node in app.find_all(messages, "list item")]


def stamp(apple_nanoseconds):
    """A message's time as the program tells it (the same time zone)."""
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(978307200 + apple_nanoseconds // 1000000000))


def rows_of(app, conversations):
    return [(node.name, node.description) for node in app.find_all(conversations, "list item")]


def exact_shot(session, name):
    """The whole screen as <shots>/<name>.png."""
    path = session.shot(name)
    target = os.path.join(session.shots_dir, name + ".png")
    shutil.copyfile(path, target)
    return target


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    backup = plain_backup(session, root, "Message phone", 690000000)
    add_message(backup)
    stored = stored_conversations(session, backup)
    check(len(stored) == 2, "the store holds %r" % stored)

    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data")})
    window = app.window()
    app.press(app.find(window, "push button", ITUNES_CARD))
    table = app.find(window, "table", "iTunes backups")
    wait_until(lambda: table.queryTable().nRows == 1, 20, "the backup listed")
    app.press(app.find(window, "push button", "Next"))
    app.press(app.find(window, "push button", "Start Scan"))
    recover = app.find(window, "push button", "Recover", timeout=20)
    wait_until(lambda: has_state(recover, "enabled"), 120, "the scan to end")
    # The scan's end is told in a box of its own.
    summary = frames_holding(app, "push button", "OK")
    app.press(app.find(summary, "push button", "OK"))
    wait_until(lambda: not any(node.name == "OK" for node in app.find_all(summary, "push button")), 10,
               "the scan's summary to close")

    categories = app.find(window, "list", "Categories")
    session.click(app.find(categories, "list item", "Messages"))
    conversations = app.find(window, "list", "Conversations", timeout=20)
    messages = app.find(window, "list", "Messages")

    # One row per conversation, named and previewed as the store holds them.
    def listed():
        rows = rows_of(app, conversations)
        return rows if len(rows) == len(stored) else None

    rows = wait_until(listed, 10, "a row per conversation")
    check(sorted(name for name, _ in rows) == sorted(name for name, _ in stored),
          "the rows are %r, the store holds %r" % (rows, stored))
    for name, text in stored:
        description = dict(rows)[name]
        if text.lower().endswith(".jpg"):
            check(description.endswith(" [Photos]"), "%r is previewed as %r" % (name, description))
        else:
            check(description.endswith(" " + text), "%r is previewed as %r, not %r" % (name, description, text))

    # The one-to-one conversation: who wrote each message and when, in the
    # order of the screen, the markup as text.
    session.click(app.find(conversations, "list item", "+15555550101"))
    wait_until(lambda: MARKUP in labels(app, messages), 10, "the markup as a message's text")
    check(read(app, messages) == [
        ("Are we still on for lunch?", "From +15555550101, " + stamp(700000000000000000)),
        ("Yes, 12:30 at the usual place", "Sent by you, " + stamp(700000060000000000)),
        ("Forget what I said", "Sent by you, " + stamp(700000120000000000) + "; deleted"),
        (MARKUP, "From +15555550101, " + stamp(700000300000000000))],
        "the conversation reads %r" % read(app, messages))
    app.find(window, "heading", "To: +15555550101")
    exact_shot(session, "messages")

    # Copy on the markup's message: the text as it was sent.
    app.press(app.find(app.find(messages, "list item", MARKUP), "push button", "Copy"))
    wait_until(lambda: clipboard(session) == MARKUP, 10, "the text as sent on the clipboard (%r)" % clipboard(session))

    # The group: a member's message told by the member's handle, its photo
    # as a picture the backup holds.
    group = [name for name, _ in rows_of(app, conversations) if name != "+15555550101"][0]
    session.click(app.find(conversations, "list item", group))
    wait_until(lambda: any(name.startswith("Photos from the trip") for name in labels(app, messages)), 10,
               "the group's message")
    pictures = [(name, description) for name, description in read(app, messages) if name.startswith("Picture: ")]
    check([description for _, description in pictures]
          == ["From anna@example.com, " + stamp(700000180000000000) + "; in the backup"],
          "the group reads %r" % read(app, messages))
    exact_shot(session, "messages-group")
    session.click(app.find(conversations, "list item", "+15555550101"))
    wait_until(lambda: MARKUP in labels(app, messages), 10, "the one-to-one conversation again")

    # The search narrows rows and bubbles.
    field = app.find(window, "text", "Search")
    set_text(field, "lunch")
    app.press(app.find(window, "push button", "Search"))
    wait_until(lambda: len(rows_of(app, conversations)) == 1, 20, "one conversation left")
    wait_until(lambda: labels(app, messages) and "Are we still on for lunch?" in labels(app, messages)
               and MARKUP not in labels(app, messages), 10, "only the bubble that holds the word")
    exact_shot(session, "messages-search")

    # Clearing it brings them back.
    app.press(app.find(window, "push button", "Clear"))
    wait_until(lambda: len(rows_of(app, conversations)) == len(stored), 20, "every conversation again")
    session.click(app.find(conversations, "list item", "+15555550101"))
    wait_until(lambda: MARKUP in labels(app, messages), 10, "every bubble again")
    session.shot("cleared")

    # The WhatsApp attachments, further down the categories: four pages, the
    # sample's one photo on the first.
    # The list's end, by the mouse wheel; a row's "showing" state is the one
    # read before the list scrolled, so its place tells whether it shows.
    x, y, width, height = categories.queryComponent().getExtents(0)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "--repeat", "12", "--delay", "30", "5"], env=session.env, check=True,
                   timeout=20 * SLOWDOWN)

    def attachment_row():
        for node in app.find_all(categories, "list item", showing=False):
            if node.name == "WhatsApp Attachment":
                _, top, _, tall = node.queryComponent().getExtents(0)
                return node if top >= y and top + tall <= y + height else None
        return None

    session.click(wait_until(attachment_row, 20, "the WhatsApp Attachment row"))
    # The pages' buttons are tabs; the chosen page's is the selected one.
    for name in ("Photos", "Videos", "Audios", "Documents"):
        button = app.find(window, "page tab", name, timeout=20)
        check(has_state(button, "selected") == (name == "Photos"), "%s is %sselected" % (name, "" if
              has_state(button, "selected") else "not "))
    photos = app.find(window, "list", "Photos")
    wait_until(lambda: app.find_all(photos, "list item"), 10, "the photo's tile")
    exact_shot(session, "attachments")


if __name__ == "__main__":
    sys.exit(run_case("messages", body))
