#!/usr/bin/python3
"""The device flow through the window, from Start Scan to the hand-off of the
backup to the scan, against quenrow-devicebackup backing the same simulated
phone (the sample backup) up, best of 3 each; and the longest stall of
quenrow's GUI thread over those runs (its heartbeat). bench/flow-device.sh
runs it."""
import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))

from devicecase import (Phones, category_title, device_root, find_dialog_with, log_lines, log_time,  # noqa: E402
                        open_device_module, phone)
from harness import OFFLINE_ENDPOINTS, Session, wait_until  # noqa: E402

RUNS = 3
UDID = "00008101-000F1B2C3D4E5F65"
# What the window backs up by default, less Photos and Video in album.
CATEGORIES = "1,2,4,512,4096,2048,8,128,8192,16384,32768,65536,131072,262144"


def reference_run(session, phones, run):
    """Seconds from its start until it reports the finished backup (its
    own exit afterwards is not counted)."""
    target = os.path.join(session.work, run)
    env = dict(session.env, **phones.program_env(run))
    started = time.monotonic()
    program = subprocess.Popen([os.path.join(session.bin_dir, "quenrow-devicebackup"), "--target", target, "--udid",
                                UDID, "--version", "16.1", "--categories", CATEGORIES], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    seconds = None
    for line in program.stdout:
        if '"taskProgress":[0,0,' in line.replace(" ", ""):
            seconds = time.monotonic() - started
        elif '"taskProgress":[0,-1' in line.replace(" ", ""):
            raise SystemExit("the reference backup failed: " + line)
    program.wait(60)
    if seconds is None:
        raise SystemExit("the reference backup reported no end")
    return seconds


def window_run(session, phones, run):
    beat = os.path.join(session.work, run + "-heartbeat")
    env = phones.program_env(run, {"QUENROW_HEARTBEAT_LOG": beat})
    app = session.start_quenrow(env=env)
    window = app.window()
    open_device_module(app, window)
    category_title(app, window)
    start = app.find(window, "push button", "Start Scan")
    # From here on the log is watched, not the window: assistive calls
    # would run on the GUI thread being measured. The times are the log's
    # own, from the press as the window took it to the hand-off, so that
    # the assistive bus's delivery of the press is not counted.
    app.press(start)
    handed = wait_until(lambda: log_lines(env, "[scanBackupsDb]=>"), 120, "the hand-off", interval=0.01)
    pressed = log_lines(env, "Start Scan: categories")
    seconds = log_time(handed[0]) - log_time(pressed[0])
    app.press(app.find(window, "push button", "Close"))
    # The scan-result page asks before it lets a running scan go.
    box = find_dialog_with(app, "are you sure you want to exit", timeout=20)
    app.press(app.find(box, "push button", "Exit"))
    app.wait(30)
    with open(beat) as file:
        stall = int(file.read())
    return seconds, stall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=RUNS, help="runs of each side")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    for variable, value in OFFLINE_ENDPOINTS.items():
        os.environ.setdefault(variable, value)

    ours, reference, stalls = [], [], []
    with Session("bench-flow-device", os.path.join(build, "bin")) as session:
        root = device_root(session, "phone")
        phones = Phones(session, [phone(UDID, "Bench", root=root)])
        for run in range(options.runs):
            reference.append(reference_run(session, phones, "reference-%d" % run))
            seconds, stall = window_run(session, phones, "window-%d" % run)
            ours.append(seconds)
            stalls.append(stall)

    ratio = min(ours) / min(reference)
    stall = max(stalls)
    print("device flow: Start Scan to hand-off %.0f ms, quenrow-devicebackup %.0f ms (best of %d), ratio %.2f "
          "(target <= 1.2) %s" % (min(ours) * 1000, min(reference) * 1000, options.runs, ratio,
                                  "ok" if ratio <= 1.2 else "SLOW"))
    print("device flow GUI thread: longest stall %d ms of %s (target < 100) %s"
          % (stall, stalls, "ok" if stall < 100 else "SLOW"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
