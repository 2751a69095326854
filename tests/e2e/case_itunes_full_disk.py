#!/usr/bin/python3
"""iTunes, an encrypted backup whose decrypted copy cannot be written: the
data root is a volume with room for folders but not for files (a tmpfs of
three inodes, mounted in a namespace of the program's own). The right
password is answered with what failed, the full disk and the folder of the
copy, never "Wrong password"; nothing of the copy stays on the volume, and
the password may be tried again. Where this machine makes no such mount
(no user namespaces), the case reports itself skipped."""
import os
import subprocess
import sys

from flows import PASSWORD, encrypted_backup, label_containing, set_text, to_password
from harness import SLOWDOWN, Skipped, check, is_showing, run_case, walk, wait_until

NAME = "Locked phone"


def full_volume_namespace(volume):
    """A command prefix that mounts a tmpfs of three inodes (its root and two
    folders) on volume in a user and mount namespace of its own, then execs
    the rest as the caller's own user and group again: the buses check that
    a client is who its socket says."""
    mount = 'mount -t tmpfs -o size=64m,nr_inodes=3,mode=0755 tmpfs "$1"'
    as_caller = 'exec unshare --user --map-user=%d --map-group=%d "$@"' % (os.getuid(), os.getgid())
    return ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", mount + " && shift && " + as_caller,
            "sh", volume]


def mounts(namespace, volume):
    run = subprocess.run(namespace + ["sh", "-c", 'mkdir "$1/a" && mkdir "$1/a/b" && ! touch "$1/a/b/f"', "sh",
                                      volume],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30 * SLOWDOWN)
    return run.returncode == 0 and not os.listdir(volume)


def below(root):
    """What lies below root: its folders and files, by their paths from it."""
    found = []
    for folder, folders, names in os.walk(root):
        for name in folders + names:
            path = os.path.join(folder, name)
            found.append(os.path.relpath(path, root) + ("/" if os.path.isdir(path) else ""))
    return sorted(found)


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    encrypted_backup(session, root, NAME, 700000000)
    data = os.path.join(session.work, "data")
    os.makedirs(data)
    namespace = full_volume_namespace(data)
    if not mounts(namespace, data):
        raise Skipped("no tmpfs can be mounted in a user namespace here (unshare)")
    session.program_prefix = namespace
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root, "QUENROW_DATA_ROOT": data})
    # The volume as the program sees it, in its own namespace.
    volume = "/proc/%d/root%s" % (app.pid, data)
    dialog, field = to_password(app, app.window())
    set_text(field, PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))
    _, said = label_containing(app, "The disk is full", 30)
    copies = os.path.join(data, "Quenrow(iOS)_Backup")
    check(said.name.startswith("The disk is full: the decrypted copy cannot be written into %s/BackupDecrypt_"
                               "Locked-phone_" % copies), "the dialog says %r" % said.name)
    check(not any(node.getRoleName() == "label" and node.name == "Wrong password" for node in walk(dialog)),
          "the dialog says nothing of a wrong password")
    session.shot("full-disk")
    # Nothing of the copy stays; the folder that was to hold it may.
    wait_until(lambda: below(volume) in ([], ["Quenrow(iOS)_Backup/"]), 10,
               "nothing of the copy left on the volume (%s)" % below(volume))
    # The person may try again, after making room elsewhere.
    check(field.queryText().getText(0, -1) == PASSWORD, "the typed password is kept")
    check(is_showing(app.find(dialog, "push button", "Decrypt")), "Decrypt is there for another try")


if __name__ == "__main__":
    sys.exit(run_case("itunes_full_disk", body))
