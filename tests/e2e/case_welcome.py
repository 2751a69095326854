#!/usr/bin/python3
"""The first start opens the welcome page (QUENROW_WELCOME_URL) with the
desktop's opener, once: a second start of the same user opens nothing."""
import sys
import time

from harness import SLOWDOWN, check, opened, opener_stub, run_case, wait_until

WELCOME = "http://127.0.0.1:9/welcome?from=first-start"


def start(session, stub):
    app = session.start_quenrow(env={"QUENROW_WELCOME_URL": WELCOME,
                                     "PATH": stub + ":" + session.env.get("PATH", "")})
    window = app.window()
    app.find(window, "push button", "Close")
    return app, window


def close(app, window):
    app.press(app.find(window, "push button", "Close"))
    status = app.wait(10)
    check(status == 0, "quenrow ended with %s" % status)


def body(session):
    stub, record = opener_stub(session.work)
    app, window = start(session, stub)
    wait_until(lambda: opened(record), 10, "the welcome page handed to the opener")
    check(opened(record) == [WELCOME], "the opener got %r" % opened(record))
    session.shot("first-start")
    close(app, window)

    app, window = start(session, stub)
    # The page would be handed over before the window shows; give a late
    # opener time to write all the same.
    time.sleep(2 * SLOWDOWN)
    check(opened(record) == [WELCOME], "the second start opened %r" % opened(record)[1:])
    session.shot("second-start")
    close(app, window)


if __name__ == "__main__":
    sys.exit(run_case("welcome", body))
