"""What the iCloud download cases share: a slow scripted pull of contacts
and the counts the scan-result page shows."""
from flows import label_containing
from harness import name_of, role_of, wait_until, walk

# Contacts the scripted library hands out one every DELAY_MS: the pull takes
# far longer than a case waits for it.
CONTACTS = 200
DELAY_MS = 250
RECORDS = [{"kind": 4, "subKind": 0, "record": {"contactId": number, "firstName": "Person %d" % number}}
           for number in range(1, CONTACTS + 1)]


def contacts_count(app, window):
    """The count of the Contacts row of the categories."""
    categories = app.find(window, "list", "Categories", timeout=20)
    return int(app.find(categories, "list item", "Contacts").description or 0)


def wait_for_more(app, window, than, what):
    return wait_until(lambda: (lambda count: count if count > than else None)(contacts_count(app, window)), 20, what)


def showing_text(app, text):
    """Whether a window shows a label holding the text."""
    for frame in app.frames():
        for node in walk(frame):
            # A label gone while it was read (the box closing) has no name.
            if role_of(node) == "label" and text in name_of(node):
                return True
    return False


def answer(app, text, button):
    """Answers the box that says text (a part of it) with the button."""
    box, _ = label_containing(app, text, 10)
    app.press(app.find(box, "push button", button))
    wait_until(lambda: not showing_text(app, text), 10, "the box to close")
