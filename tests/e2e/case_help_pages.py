#!/usr/bin/python3
"""The menu's Help: Guide opens QUENROW_GUIDE_URL and FAQ opens
QUENROW_FAQ_URL with the desktop's opener, each once, and the window stays."""
import sys

from harness import check, opened, opener_stub, run_case, wait_until
from home import menu_keys

GUIDE = "http://127.0.0.1:9/guide/quenrow-ios.html"
FAQ = "http://127.0.0.1:9/faq/?product=quenrow-ios"


def body(session):
    stub, record = opener_stub(session.work)
    app = session.start_quenrow(env={"QUENROW_GUIDE_URL": GUIDE, "QUENROW_FAQ_URL": FAQ,
                                     "PATH": stub + ":" + session.env.get("PATH", "")})
    window = app.window()
    expected = []
    for entry, page in (("Guide", GUIDE), ("FAQ", FAQ)):
        app.press(app.find(window, "push button", "Menu"))
        app.wait_for_popup()
        # Up to the entry, the Help submenu open beside the menu.
        session.keys(*menu_keys("Help", help_entry=entry, choose=False))
        session.shot("help-" + entry.lower())
        session.keys("Return")
        expected.append(page)
        wait_until(lambda: len(opened(record)) == len(expected), 10, "the %s page handed to the opener" % entry)
        check(opened(record) == expected, "after %s the opener got %r" % (entry, opened(record)))
        wait_until(lambda: len(app.visible_x_windows()) == 1, 10, "the menu to close")
    check(app.running(), "quenrow ended")
    app.find(window, "push button", "Menu")
    session.shot("after")


if __name__ == "__main__":
    sys.exit(run_case("help_pages", body))
