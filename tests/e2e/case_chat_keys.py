#!/usr/bin/python3
"""The Messages pane without a mouse wheel: a click gives the message list
the keyboard, End shows the newest bubble of a conversation of 500
messages, Home the oldest again. The view sits in a window of its own
(e2e-chathost --long)."""
import sys

from harness import check, is_showing, run_case, wait_until


def shown(app, root, name):
    return any(node.name == name and is_showing(node) for node in app.find_all(root, "label"))


def body(session):
    app = session.start_quenrow(args=["--long"], program="e2e-chathost", window="Chat host",
                                env={"QT_QUICK_BACKEND": "software"})
    window = app.window("Chat host")
    messages = app.find(window, "list", "Messages")
    conversations = app.find(window, "list", "Conversations")
    table = conversations.queryTable()
    rows = [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
    check("Cara" in rows, "the rows are %r" % rows)
    table.addRowSelection(rows.index("Cara"))
    wait_until(lambda: shown(app, messages, "Cara message 1"), 10, "Cara's first message")
    check(not shown(app, messages, "Cara message 500"), "the newest message shows before End")

    session.click(messages)
    app.keys("End", name="Chat host")
    wait_until(lambda: shown(app, messages, "Cara message 500"), 10, "the newest message after End")
    check(not shown(app, messages, "Cara message 1"), "the oldest message still shows after End")
    session.shot("end")

    app.keys("Home", name="Chat host")
    wait_until(lambda: shown(app, messages, "Cara message 1"), 10, "the oldest message after Home")
    session.shot("home")


if __name__ == "__main__":
    sys.exit(run_case("chat-keys", body))
