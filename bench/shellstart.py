#!/usr/bin/python3
"""The main window's start against an empty QMainWindow started the same way
(time until the window is listed, showing, on the accessibility bus), and the
longest stall of quenrow's GUI thread over its start and a language switch
(its heartbeat). bench/shell-start.sh runs it.

Both programs run with the same environment, platform plugin and display,
in alternating order, and are measured alike: until their window shows.
quenrow builds its home page before the window shows; that its heading is
there is checked after the time is taken, since finding it walks the
accessibility tree over the bus, a cost of this client that the empty window
would not pay (the time until the heading is found is printed beside)."""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))

from harness import OFFLINE_ENDPOINTS, App, Process, Session, is_showing, wait_until  # noqa: E402
from home import HEADING, HEADING_GERMAN, menu_keys  # noqa: E402

RUNS = 9
SWITCH_RUNS = 3
# Fine enough beside an empty window's start of a tenth of a second.
POLL = 0.005


def listed(session, argv, env, window_name, label):
    """Seconds from the start of argv until its window shows, then until the
    label is found in it (None without a label), and the process."""
    started = time.monotonic()
    process = Process(argv, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.processes.append(process)
    frame = None

    def shown():
        nonlocal frame
        for app in session.applications():
            try:
                if app.get_process_id() != process.pid:
                    continue
                for index in range(app.childCount):
                    child = app.getChildAtIndex(index)
                    if child is not None and child.name == window_name and is_showing(child):
                        frame = child
                        return True
            except Exception:
                continue
        return False

    wait_until(shown, 60, window_name, interval=POLL)
    seconds = time.monotonic() - started
    if not label:
        return seconds, None, process
    App(session, process).find(frame, "label", label, timeout=30)
    return seconds, time.monotonic() - started, process


def start_unwatched(session, argv, env):
    process = Process(argv, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.processes.append(process)

    def mapped():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                env=session.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return result.stdout.split()

    wait_until(mapped, 60, "a window of " + os.path.basename(argv[0]), interval=0.1)
    return process


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=RUNS, help="starts of each window")
    parser.add_argument("--switch-runs", type=int, default=SWITCH_RUNS,
                        help="starts with two language switches, for the stalls")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    for variable, value in OFFLINE_ENDPOINTS.items():
        os.environ.setdefault(variable, value)

    ours, headings, reference, stalls, reference_stalls = [], [], [], [], []
    with Session("bench", os.path.join(build, "bin")) as session:
        beat = os.path.join(session.work, "heartbeat")
        env = session.program_env({"QUENROW_HEARTBEAT_LOG": beat})
        empty = os.path.join(build, "tests", "e2e", "e2e-emptywindow")
        quenrow = os.path.join(build, "bin", "quenrow")
        # Start times: until the window is listed, showing; the order
        # alternates so that neither side always runs after the other.
        def run_empty():
            seconds, _, process = listed(session, [empty, "--quit-after-ms", "500"], env, "Empty window", None)
            reference.append(seconds)
            process.wait(30)

        def run_quenrow():
            seconds, heading, process = listed(session, [quenrow], env, "Quenrow (iOS)", HEADING)
            ours.append(seconds)
            headings.append(heading)
            process.stop()

        for run in range(options.runs):
            for start in ((run_empty, run_quenrow) if run % 2 == 0 else (run_quenrow, run_empty)):
                start()
        # Stalls: the window is waited for on the X server, so that no
        # accessibility client asks the GUI thread anything while it starts;
        # then two language switches through the menu.
        for _ in range(options.switch_runs):
            process = start_unwatched(session, [empty, "--quit-after-ms", "1500"], env)
            process.wait(30)
            reference_stalls.append(int(open(beat).read()))
            process = start_unwatched(session, [quenrow], env)
            time.sleep(1.0)
            app = App(session, process)
            window = app.window()
            # The menu button is named in the language shown.
            for menu, language, heading in (("Menu", "Deutsch", HEADING_GERMAN), ("Menü", "English", HEADING)):
                app.press(app.find(window, "push button", menu))
                app.wait_for_popup()
                session.keys(*menu_keys("Languages", language))
                app.find(window, "label", heading, timeout=30)
            app.press(app.find(window, "push button", "Close"))
            process.wait(30)
            stalls.append(int(open(beat).read()))

    ratio = statistics.median(ours) / statistics.median(reference)
    stall = max(stalls)

    def spread(values):
        return "%.0f-%.0f" % (min(values) * 1000, max(values) * 1000)

    print("shell start: quenrow %.0f ms (%s), empty QMainWindow %.0f ms (%s) (medians of %d), ratio %.2f "
          "(target <= 2) %s" % (statistics.median(ours) * 1000, spread(ours), statistics.median(reference) * 1000,
                                spread(reference), options.runs, ratio, "ok" if ratio <= 2 else "SLOW"))
    print("shell start: quenrow's heading found after %.0f ms (%s), %.2fx the empty window's start"
          % (statistics.median(headings) * 1000, spread(headings),
             statistics.median(headings) / statistics.median(reference)))
    print("shell GUI thread: longest stall over start and two language switches %d ms of %s (empty QMainWindow %s; "
          "target <= 50) %s" % (stall, stalls, reference_stalls, "ok" if stall <= 50 else "SLOW"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
