#!/usr/bin/python3
"""A switch of language while the scan-result page shows a WhatsApp chat, by
assistive actions alone: at once, every name a screen reader reads there
follows (the category list, the chat-type tabs, the conversations, the open
chat's "To: " line), and none stays English; English by the menu brings them
back."""
import os
import sys

from case_languages import allowlist, english_left, translations
from devicecase import close_scan_summary
from flows import plain_backup, to_data_types
from harness import check, has_state, run_case

GERMAN = translations("de-de")
CHAT = "Mia(+15550107788)"


def german(text):
    """The German of an English text, in whichever context translates it."""
    found = GERMAN.get(("QObject", text)) or next(
        (translation for (_, source), translation in GERMAN.items() if source == text and translation), None)
    check(found and found != text, "%r has no German" % text)
    return found


def choose_language(app, window, menu_name, languages_name, language):
    button = app.find(window, "push button", menu_name)
    app.press(button)
    entry = app.find(app.find(button, "popup menu", timeout=10), "menu item", languages_name)
    app.press(entry)
    app.press(app.find(app.find(entry, "popup menu", timeout=10), "menu item", language))


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    plain_backup(session, root, "Sample phone", 700000000)
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root,
                                     "QUENROW_DATA_ROOT": os.path.join(session.work, "data")})
    window = app.window()
    app.press(to_data_types(app, window))
    close_scan_summary(app)
    categories = app.find(window, "list", "Categories")
    # Scrolled away or not: Press shows it, as a click does.
    app.press(app.find(categories, "list item", "WhatsApp", showing=False))
    app.find(window, "heading", "To: " + CHAT, timeout=20)
    individual = app.find(window, "page tab", "Individual message")
    check(has_state(individual, "selected"), "the first tab is not the chosen one")

    choose_language(app, window, "Menu", "Languages", "Deutsch")
    app.find(window, "list", german("Categories"), timeout=10)
    app.find(window, "heading", german("To: ") + CHAT)
    app.find(window, "page tab", german("Individual message"))
    app.find(window, "list", german("Conversations"))
    session.shot("german")
    left = english_left(app, GERMAN, allowlist())
    check(not left, "after the switch the page reads English: " + "; ".join(left))

    choose_language(app, window, german("Menu"), german("Languages"), "English")
    app.find(window, "list", "Categories", timeout=10)
    app.find(window, "heading", "To: " + CHAT)
    app.find(window, "page tab", "Individual message")
    session.shot("english")


if __name__ == "__main__":
    sys.exit(run_case("language_switch", body))
