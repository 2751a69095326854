#!/usr/bin/python3
"""The title bar's menu by assistive actions alone, as a screen reader user
meets it: below the Menu button, the open menu is a popup menu with the menu
items About, Settings, Check for Updates, Languages and Help, the Languages
submenu below its entry with the ten languages; closed, none of it shows.
Deutsch chosen by Press turns the window and the menu German, English by
Press turns them back, and About's Press opens the about dialog. The
language in use is the one checked entry of Languages, in English and in
German."""
import sys

from case_languages import translations
from harness import check, has_state, is_showing, run_case, wait_until
from home import HEADING, HEADING_GERMAN, HELP, LANGUAGES, MENU

GERMAN = translations("de-de")


def german(text):
    return GERMAN.get(("QObject", text)) or text


def shown_entries(app, menu):
    return [node.name for node in app.find_all(menu, "menu item") if node.parent == menu]


def checked_entries(app, menu):
    """The shown entries that read checked."""
    entries = [node for node in app.find_all(menu, "menu item") if node.parent == menu]
    return [node.name for node in entries if has_state(node, "checked")]


def open_menu(session, app, window, button_name):
    """Presses the Menu button; its popup menu once it shows."""
    button = app.find(window, "push button", button_name)
    app.press(button)
    return app.find(button, "popup menu", timeout=10)


def open_submenu(app, menu, entry_name):
    entry = app.find(menu, "menu item", entry_name)
    app.press(entry)
    return app.find(entry, "popup menu", timeout=10)


def body(session):
    app = session.start_quenrow()
    window = app.window()
    button = app.find(window, "push button", "Menu")
    # Closed, the menu is there but shows nothing.
    closed = app.find(button, "popup menu", showing=False)
    check(not is_showing(closed), "the closed menu shows")
    check(not app.find_all(window, "menu item"), "menu items show while the menu is closed")

    menu = open_menu(session, app, window, "Menu")
    check(menu.name == "Menu", "the menu is named %r" % menu.name)
    check(shown_entries(app, menu) == MENU, "the menu holds %r" % shown_entries(app, menu))
    session.shot("menu")
    languages = open_submenu(app, menu, "Languages")
    check(shown_entries(app, languages) == LANGUAGES, "Languages holds %r" % shown_entries(app, languages))
    check(checked_entries(app, languages) == ["English"], "checked: %r" % checked_entries(app, languages))
    session.shot("languages")
    app.press(app.find(languages, "menu item", "Deutsch"))
    app.find(window, "label", HEADING_GERMAN)
    wait_until(lambda: not is_showing(menu), 10, "the menu to close")
    session.shot("german")

    menu = open_menu(session, app, window, german("Menu"))
    entries = [german(entry) for entry in MENU]
    check(entries != MENU and shown_entries(app, menu) == entries, "the German menu holds %r" % shown_entries(app, menu))
    check(menu.name == german("Menu"), "the German menu is named %r" % menu.name)
    helps = open_submenu(app, menu, german("Help"))
    check(shown_entries(app, helps) == [german(entry) for entry in HELP],
          "the German Help holds %r" % shown_entries(app, helps))
    languages = open_submenu(app, menu, german("Languages"))
    check(checked_entries(app, languages) == ["Deutsch"], "checked in German: %r" % checked_entries(app, languages))
    session.shot("german-languages")
    app.press(app.find(languages, "menu item", "English"))
    app.find(window, "label", HEADING)
    menu = open_menu(session, app, window, "Menu")
    languages = open_submenu(app, menu, "Languages")
    check(checked_entries(app, languages) == ["English"], "checked again: %r" % checked_entries(app, languages))
    session.keys("Escape", "Escape")
    wait_until(lambda: not is_showing(menu), 10, "the menu to close")

    menu = open_menu(session, app, window, "Menu")
    app.press(app.find(menu, "menu item", "About"))
    dialog = app.window("About Quenrow (iOS)", timeout=10)
    app.find(dialog, "label", contains="8.1.0")
    check(not is_showing(menu), "the menu shows beside the about dialog")
    session.shot("about")
    app.press(app.find(dialog, "push button", "Close"))
    wait_until(lambda: not is_showing(dialog), 10, "the about dialog to close")
    check(app.running(), "quenrow ended with the dialog")


if __name__ == "__main__":
    sys.exit(run_case("menu_actions", body))
