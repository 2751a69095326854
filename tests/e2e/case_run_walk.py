#!/usr/bin/python3
"""The walk of `make run` without a display (run_headless.py), as make runs
it: on the sample it goes through every step to the recovered folder, a
shot per step and none skipped, and ends with 0. With an empty folder as
the sample no backup is listed: the walk ends with 1 and names the step
that failed and why, and leaves the screen of the failure."""
import os
import subprocess
import sys
import time

from harness import HERE, SLOWDOWN, arguments

STEPS = ["home", "device", "device-back", "itunes", "select-sample", "scan", "messages", "contacts", "tick",
         "recover", "recovered"]


def walk(options, out, sample):
    env = dict(os.environ)
    env.pop("QUENROW_ITUNES_BACKUP_ROOT", None)
    return subprocess.run(["/usr/bin/python3", "-B", os.path.join(HERE, "run_headless.py"), "--bin", options.bin,
                           "--out", out, "--sample", sample], env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=400 * SLOWDOWN)


def fail(why, run):
    print("FAIL run_walk: %s\n--- stdout ---\n%s\n--- stderr ---\n%s" % (why, run.stdout, run.stderr[-8000:]),
          file=sys.stderr)
    return 1


def main():
    options = arguments("end-to-end case run_walk")
    started = time.monotonic()
    out = os.path.join(options.shots, "run_walk")
    sample = os.path.join(os.path.dirname(os.path.abspath(options.bin)), "samples", "backup")
    run = walk(options, out, sample)
    if run.returncode != 0:
        return fail("the walk ended with %d" % run.returncode, run)
    printed = dict(line.split(": ", 1) for line in run.stdout.splitlines() if ": " in line)
    for step in STEPS:
        shot = os.path.join(out, "quenrow-%s.png" % step)
        if printed.get(step) != shot or not os.path.isfile(shot):
            return fail("the step %r printed %r, not its shot %s" % (step, printed.get(step), shot), run)
    if "skipped" in run.stdout:
        return fail("a step was skipped", run)

    empty = os.path.join(out, "empty-sample")
    os.makedirs(empty, exist_ok=True)
    broken = os.path.join(out, "broken")
    run = walk(options, broken, empty)
    if run.returncode != 1:
        return fail("with no backup the walk ended with %d" % run.returncode, run)
    said = "make run failed: the step 'select-sample' failed: no backup is listed"
    if said not in run.stderr:
        return fail("with no backup the walk did not say %r" % said, run)
    if not os.path.isfile(os.path.join(broken, "quenrow-failure.png")):
        return fail("no shot of the failure", run)
    print("PASS run_walk (%.1f s)" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
