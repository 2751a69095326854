#!/usr/bin/python3
"""The Messages view's QML pane over the accessibility bus, read as a screen
reader reads it: the message list "Messages" holds one item per message,
named by what it says, described by who wrote it and when, in the order of
the screen; a message written as markup is read literally; choosing another
conversation shows its messages; Copy on a message puts its text as sent on
the clipboard. The view sits in a window of its own (e2e-chathost) over a
small store."""
import os
import subprocess
import sys
import time

from harness import SLOWDOWN, check, describe, is_showing, run_case, wait_until, walk


def clipboard(session):
    result = subprocess.run([os.path.join(session.bin_dir, "e2e-clipboard")],
                            env=session.program_env({"QT_QPA_PLATFORM": "xcb"}),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=20 * SLOWDOWN)
    return result.stdout.decode("utf-8")


def stamp(seconds):
    """A message's time as the program tells it (the same time zone)."""
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(seconds))


def read(app, messages):
    """The list's items in its order, as (name, description)."""
    return [(node.name, node.description) for node in app.find_all(messages, "list item")]


def dump(root):
    return "\n".join(describe(node) for node in walk(root))


def body(session):
    app = session.start_quenrow(program="e2e-chathost", window="Chat host",
                                env={"QT_QUICK_BACKEND": "software"})
    window = app.window("Chat host")
    conversations = app.find(window, "list", "Conversations")
    messages = app.find(window, "list", "Messages")
    check(is_showing(messages), "the message list is not showing")
    check(messages.parent.name == "Conversation", "the list is in %s" % describe(messages.parent))

    # Ann's conversation is shown first: who wrote each message and when,
    # her markup read as text, nothing else to read in the list.
    ann = [("<i>hi</i> & co", "From +15550001, " + stamp(1600000000)),
           ("see https://example.com", "Sent by you, " + stamp(1600000060))]
    wait_until(lambda: read(app, messages) == ann, 10,
               "Ann's messages as items, read %r:\n%s" % (read(app, messages), dump(window)))
    check(not app.find_all(messages, "label"), "labels beside the items:\n" + dump(messages))
    items = app.find_all(messages, "list item")
    tops = [node.queryComponent().getExtents(0)[1] for node in items]
    check(tops == sorted(tops), "the items are not in the order of the screen: %r" % tops)
    app.find(window, "heading", "To: +15550001")
    session.shot("ann")

    # Copy, pressed as an assistive tool does on Ann's message, copies it as sent.
    app.press(app.find(items[0], "push button", "Copy"))
    wait_until(lambda: clipboard(session) == "<i>hi</i> & co", 10,
               "Ann's message on the clipboard (%r)" % clipboard(session))

    # Bob's row, chosen by the tool's selection, shows his message instead.
    table = conversations.queryTable()
    rows = [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
    check(rows == ["Ann", "Bob"], "the rows are %r" % rows)
    table.addRowSelection(rows.index("Bob"))
    wait_until(lambda: read(app, messages) == [("pizza at eight", "From +15550002, " + stamp(1600000120))], 10,
               "Bob's message, read %r" % read(app, messages))
    app.find(window, "heading", "To: +15550002")
    session.shot("bob")


if __name__ == "__main__":
    sys.exit(run_case("chat-pane", body))
