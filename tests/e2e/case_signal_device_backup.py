#!/usr/bin/python3
"""Signals during a device backup. SIGTERM, and a second one while the
program ends: the program stops the backup program, which removes what it
wrote, ends with status 0 and the log line naming the signal; within 10 s
of the signal no backup program runs and no device backup folder is left.
SIGKILL, which the program cannot take: the backup program still ends
with it and removes its unfinished folder."""
import glob
import os
import signal
import sys
import time

from devicecase import Phones, device_root, phone, scan_chosen
from harness import SLOWDOWN, check, run_case, wait_until
from signalcase import ended_by, gone_within, helper_of, none_within, quit_lines, send

UDID = "00008101-00121B2C3D4E5F71"
HELD = 3


def files_in(pattern):
    count = 0
    for folder in glob.glob(pattern):
        for _, _, names in os.walk(folder):
            count += len(names)
    return count


def backing_up(session, phones, run):
    """The program of a run of its own, backing the phone up with a few
    files written: the program, its environment, its backup root and the
    backup program's process id."""
    env = phones.program_env(run, {"QUENROW_RUBBISH": os.path.join(session.bin_dir, "rubbish")})
    app, _ = scan_chosen(session, env, ["Contacts", "Messages"])
    backups = os.path.join(env["QUENROW_DATA_ROOT"], "Quenrow(iOS)_Backup")
    helper = helper_of(app)
    partial = os.path.join(backups, "VXBackup_*", ".%s.partial" % UDID)
    # Its Status.plist and the files the phone sends before it holds.
    wait_until(lambda: files_in(partial) >= HELD + 1, 60, "the first files of the backup")
    return app, env, backups, helper


def body(session):
    root = device_root(session, "phone")
    # The backup held half-way, until its program goes.
    phones = Phones(session, [phone(UDID, "Fay", root=root, BackupHoldAfterFiles=HELD)])

    app, env, backups, helper = backing_up(session, phones, "term")
    session.shot("backing-up")
    log = os.path.join(env["QUENROW_LOG_DIR"], "app.txt")
    sent = time.monotonic()
    send(app, signal.SIGTERM)
    time.sleep(0.2)
    send(app, signal.SIGTERM)
    ended_by(app, signal.SIGTERM, log)
    check(quit_lines(log) == ["(SIGTERM)"], "the quit's log lines: %r" % quit_lines(log))
    left = 10 - (time.monotonic() - sent) / SLOWDOWN
    gone_within(helper, max(left, 0), "the backup program")
    none_within(os.path.join(backups, "VXBackup_*"), max(left, 0), "the device backup")

    app, env, backups, helper = backing_up(session, phones, "kill")
    os.kill(app.pid, signal.SIGKILL)
    app.wait(10)
    gone_within(helper, 10, "the backup program of the killed program")
    none_within(os.path.join(backups, "VXBackup_*", ".%s.partial" % UDID), 10, "the backup's unfinished folder")


if __name__ == "__main__":
    sys.exit(run_case("signal_device_backup", body))
