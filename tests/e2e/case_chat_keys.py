#!/usr/bin/python3
"""The Messages pane without a mouse, followed as a screen reader follows
it: Tab from the conversations onto the pane gives the focus to its current
message; Down, Up, End and Home move it, each move told once, by one focus
event for the message, which is then the one object of the window that is
focused; after End the newest message shows and the items stand in the order
of the screen. The view sits in a window of its own (e2e-chathost --long),
Cara's conversation of 500 messages chosen."""
import sys

from harness import check, describe, has_state, is_showing, run_case, wait_until, walk


def shown(app, root, name):
    return any(node.name == name and is_showing(node) for node in app.find_all(root, "list item"))


def focused_message(app, messages, events):
    """The list item the last focus event went to, or None."""
    path = events.focused_path()
    for node in app.find_all(messages, "list item"):
        if node.path == path:
            return node
    return None


def focus_moves_to(app, messages, events, name):
    def arrived():
        node = focused_message(app, messages, events)
        return node if node is not None and node.name == name else None

    def where():
        node = focused_message(app, messages, events)
        return describe(node) if node is not None else "no message (%s)" % events.focused_path()

    return wait_until(arrived, 10, "the focus on %r; it is on %s" % (name, where()))


def move(app, messages, events, key, name):
    """Presses key and waits for the focus on the message named name: told
    once, nothing else gaining the focus (a screen reader says each focus
    event it hears)."""
    events.clear()
    app.keys(key, name="Chat host")
    node = focus_moves_to(app, messages, events, name)
    gained = [(path, what) for path, what, value in events.heard() if value]
    check({path for path, _ in gained} == {node.path} and [what for _, what in gained].count("focus") == 1,
          "%s told the focus as %r, not once on %s" % (key, gained, describe(node)))
    return node


def body(session):
    app = session.start_quenrow(args=["--long"], program="e2e-chathost", window="Chat host",
                                env={"QT_QUICK_BACKEND": "software"})
    window = app.window("Chat host")
    messages = app.find(window, "list", "Messages")
    pane = app.find(window, "panel", "Conversation")
    conversations = app.find(window, "list", "Conversations")
    table = conversations.queryTable()
    rows = [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
    check("Cara" in rows, "the rows are %r" % rows)
    table.addRowSelection(rows.index("Cara"))
    wait_until(lambda: shown(app, messages, "Cara message 1"), 10, "Cara's first message")
    check(not shown(app, messages, "Cara message 500"), "the newest message shows before End")

    events = session.focus_events(app)
    # The keyboard is on the conversations; Tab takes it onto the pane.
    session.click(app.find(conversations, "list item", "Cara"))
    app.keys("Tab", name="Chat host")
    first = focus_moves_to(app, messages, events, "Cara message 1")
    focused = [node for node in walk(pane) if has_state(node, "focused")]
    check([describe(node) for node in focused] == [describe(first)],
          "focused in the pane: %r" % [describe(node) for node in focused])

    second = move(app, messages, events, "Down", "Cara message 2")
    check(has_state(second, "focused") and has_state(second, "selected"), "Cara message 2 is neither focused nor selected")
    check(not has_state(first, "focused"), "Cara message 1 keeps the focus")
    # One object of the window reads focused: the conversation row the
    # keys left is not among them.
    focused = [describe(node) for node in walk(window, showing_only=False) if has_state(node, "focused")]
    check(focused == [describe(second)], "focused in the window: %r" % focused)
    move(app, messages, events, "Up", "Cara message 1")

    move(app, messages, events, "End", "Cara message 500")
    wait_until(lambda: shown(app, messages, "Cara message 500"), 10, "the newest message after End")
    check(not shown(app, messages, "Cara message 1"), "the oldest message still shows after End")
    items = app.find_all(messages, "list item")
    numbers = [int(node.name.split()[-1]) for node in items]
    tops = [node.queryComponent().getExtents(0)[1] for node in items]
    check(numbers == sorted(numbers) and tops == sorted(tops),
          "the items are not in the order of the screen: %r at %r" % (numbers, tops))
    session.shot("end")

    move(app, messages, events, "Home", "Cara message 1")
    wait_until(lambda: shown(app, messages, "Cara message 1"), 10, "the oldest message after Home")
    session.shot("home")


if __name__ == "__main__":
    sys.exit(run_case("chat-keys", body))
