#!/usr/bin/python3
"""The installed program. `cmake --install` into a fresh prefix gives
bin/quenrow, the programs it starts and the libraries it loads, each with a
run path relative to itself under which every library resolves, none from
the build. Started with a fresh HOME and no variable naming the build, from
that prefix as it was installed (writable, as one in the person's home is)
and again made read-only, it shows the home page, lists the sample backup,
scans it, recovers Contacts (with the pages' styles from the prefix) and
quits through the installed clean-up program, which removes the media cache
from the person's cache folder. The log lies in the person's data folder,
and nothing under the prefix changed. Where this machine cannot make the
prefix read-only to the caller (root without namespaces), the case reports
itself skipped after the writable run."""
import hashlib
import os
import re
import stat
import subprocess
import sys

import run_headless
from harness import SLOWDOWN, Skipped, check, run_case, wait_until

# What the program starts or loads by name at run time, beside what ldd sees.
SHIPPED = ["bin/quenrow", "bin/nimbrel", "libexec/quenrow/Harrowmoss", "libexec/quenrow/idevicebackup2",
           "libexec/quenrow/rubbish", "lib/quenrow/libQuorlin.so", "lib/quenrow/libMobileDevice.so",
           "lib/quenrow/libCoreFoundation.so", "lib/quenrow/libVolsark.so", "share/quenrow/assets/viewer.css",
           "share/applications/quenrow.desktop", "share/icons/hicolor/scalable/apps/quenrow.svg"]
WALK = ["home", "itunes", "select-sample", "scan", "tick", "recover", "recovered"]


def read_only_namespace(prefix):
    """A command prefix that binds the prefix read-only over itself in a
    user and mount namespace of its own (as root, permissions alone would
    not stop a write), then execs the rest as the caller's own user and
    group again: the buses check that a client is who its socket says."""
    read_only = 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1"'
    as_caller = 'exec unshare --user --map-user=%d --map-group=%d "$@"' % (os.getuid(), os.getgid())
    return ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
            read_only + " && shift && " + as_caller, "sh", prefix]


def install(build, prefix):
    run = subprocess.run(["cmake", "--install", build, "--prefix", prefix], stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True, timeout=300 * SLOWDOWN)
    check(run.returncode == 0, "cmake --install ended with %d:\n%s" % (run.returncode, run.stdout[-4000:]))


def elf_files(prefix):
    found = []
    for folder, _, names in os.walk(prefix):
        for name in names:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                with open(path, "rb") as file:
                    if file.read(4) == b"\x7fELF":
                        found.append(path)
    return sorted(found)


def check_libraries(prefix, build):
    """Every run path is relative to its binary; every library resolves,
    ours from the prefix."""
    ours = set(os.listdir(os.path.join(prefix, "lib", "quenrow")))
    for path in elf_files(prefix):
        name = os.path.relpath(path, prefix)
        dynamic = subprocess.run(["readelf", "-d", path], stdout=subprocess.PIPE, text=True, check=True).stdout
        for kind, value in re.findall(r"\((RUNPATH|RPATH)\)\s+Library r\w*path: \[(.*)\]", dynamic):
            for entry in value.split(":"):
                check(entry == "$ORIGIN" or entry.startswith("$ORIGIN/"),
                      "%s has the %s entry %r, not one relative to itself" % (name, kind, entry))
        listed = subprocess.run(["ldd", path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
        check("not found" not in listed, "%s: a library is not found:\n%s" % (name, listed))
        for library, resolved in re.findall(r"^\s*(\S+) => (/\S+)", listed, re.MULTILINE):
            real = os.path.realpath(resolved)
            installed = real.startswith(os.path.realpath(prefix) + os.sep)
            check(installed or not real.startswith(build + os.sep),
                  "%s takes %s from the build: %s" % (name, library, real))
            check(installed or library not in ours, "%s takes %s from %s, not from the prefix" % (name, library, real))


def snapshot(prefix):
    """Every entry under the prefix: its kind, mode, size, time and content."""
    entries = {}
    for folder, folders, names in os.walk(prefix):
        for name in folders + names:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            content = None
            if stat.S_ISLNK(info.st_mode):
                content = os.readlink(path)
            elif stat.S_ISREG(info.st_mode):
                with open(path, "rb") as file:
                    content = hashlib.sha256(file.read()).hexdigest()
            entries[os.path.relpath(path, prefix)] = (info.st_mode, info.st_size, info.st_mtime_ns, content)
    return entries


def write_refused(program_prefix, prefix):
    """Why a write below the prefix is refused to a program started with
    program_prefix as the caller (its error), else None; and it checks that
    the program runs as the caller."""
    probe = os.path.join(prefix, ".probe")
    run = subprocess.run(program_prefix + ["sh", "-c", 'id -u; id -g; touch "$1"', "sh", probe],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=30 * SLOWDOWN,
                         env=dict(os.environ, LC_ALL="C"))
    if os.path.lexists(probe):
        os.remove(probe)
        return None
    ids = run.stdout.split()
    if run.returncode == 0 or ids != [str(os.getuid()), str(os.getgid())]:
        return None
    return run.stderr.strip().rsplit(": ", 1)[-1]


def make_read_only(session, prefix):
    """The program will start with the prefix read-only: mounted so in a
    namespace of its own where that works, else by its permissions where
    they stop the caller (not root). How, or Skipped."""
    namespace = read_only_namespace(prefix)
    why = write_refused(namespace, prefix)
    if why == "Read-only file system":
        session.program_prefix = namespace
        return "a read-only mount"
    for folder, _, names in os.walk(prefix):
        for path in [folder] + [os.path.join(folder, name) for name in names]:
            if not os.path.islink(path):
                os.chmod(path, os.lstat(path).st_mode & ~0o222)
    why = write_refused([], prefix)
    if why == "Permission denied":
        return "permissions without write"
    writable_again(prefix)
    raise Skipped("the prefix cannot be made read-only here: no read-only mount in a user namespace (unshare), "
                  "and its permissions do not stop uid %d" % os.getuid())


def writable_again(prefix):
    for folder, _, names in os.walk(prefix):
        os.chmod(folder, os.lstat(folder).st_mode | 0o200)


def body(session):
    build = os.path.realpath(os.path.dirname(session.bin_dir))
    prefix = os.path.join(session.work, "prefix")
    install(build, prefix)
    for name in SHIPPED:
        check(os.path.isfile(os.path.join(prefix, name)), "the install holds no " + name)
    check_libraries(prefix, build)
    # Nothing of the build (this session's own folders aside): the program
    # finds what ships with it from where it lies.
    of_build = [name for name, value in session.env.items() if build in value and session.work not in value]
    for variable in of_build + ["QUENROW_LOG_DIR", "QUENROW_RUBBISH"]:
        session.env.pop(variable, None)
    session.bin_dir = os.path.join(prefix, "bin")

    # Where it could write beside itself (a prefix in the person's home), it
    # still writes nothing there.
    before = snapshot(prefix)
    walk_installed(session, build, prefix, "writable")
    unchanged(before, snapshot(prefix), "from a writable prefix")

    how = make_read_only(session, prefix)
    print("the prefix is read-only by " + how)
    before = snapshot(prefix)
    try:
        walk_installed(session, build, prefix, "readonly")
        after = snapshot(prefix)
    finally:
        writable_again(prefix)
    unchanged(before, after, "from a read-only prefix")


def unchanged(before, after, how):
    changed = sorted(name for name in set(before) | set(after) if before.get(name) != after.get(name))
    check(not changed, "the program run %s changed its installed files: %r" % (how, changed))


def walk_installed(session, build, prefix, run):
    """The walk from home to the recovered folder, in a home of this run's own."""
    work = os.path.join(session.work, run)
    home = os.path.join(work, "home")
    session.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    backups = os.path.join(work, "backups")
    os.makedirs(backups)
    os.symlink(os.path.join(build, "samples", "backup"), os.path.join(backups, "sample"))
    opener = run_headless.prepare_recovery(session, work, opener_in=work)
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": backups,
                                     "QUENROW_DATA_ROOT": os.path.join(work, "data"),
                                     "PATH": opener + os.pathsep + session.env.get("PATH", "")})
    window = app.window()
    steps = dict(run_headless.STEPS)
    for name in WALK:
        skipped = steps[name](session, app, window)
        check(skipped is None, "the step %r was skipped: %s" % (name, skipped))
        session.shot(run + "-" + name)
        if name == "scan":
            cache = session.media_cache()
            check(os.path.isdir(cache), "no media cache at " + cache)
    recovered = [folder for folder, _, names in os.walk(run_headless.Places.recovered) if "viewer.css" in names]
    check(recovered, "the recovered pages have no styles from " + os.path.join(prefix, "share", "quenrow"))

    app.press(app.find(window, "push button", "Close"))
    run_headless.confirm_exit(app)
    status = app.wait(30)
    check(status == 0, "quenrow ended with %s" % status)
    wait_until(lambda: not os.path.exists(cache), 30, "the installed clean-up program to remove " + cache)
    log = os.path.join(session.env["XDG_DATA_HOME"], "Brandle", "Quenrow(iOS)", "log", "app.txt")
    check(os.path.isfile(log), "no log at " + log)
    with open(log, encoding="utf-8", errors="replace") as file:
        check("[scanBackupsDb]=>" in file.read(), "the log tells no scan")


if __name__ == "__main__":
    # The installed clean-up program runs at quit: what it removes is the point.
    sys.exit(run_case("installed", body, record_rubbish=False))
