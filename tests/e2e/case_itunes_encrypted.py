#!/usr/bin/python3
"""iTunes, an encrypted backup: a wrong password says "Wrong password" in
the password dialog; the right one shows the decryption's progress, then
the data-type page. Back to the list removes that copy, and Next decrypts
the backup again: never two copies of it. Start Scan hands the decrypted copy
(BackupDecrypt_<name>_<seconds> in the backup folder) to the scan, and its
sms.db is the plain source's. What the scan takes out into the media cache
(the contacts' pictures, the attachments) is the person's alone, though the
program runs under umask 022, and so is everything in its cache folder."""
import filecmp
import os
import re
import sys

from devicecase import close_scan_summary
from flows import PASSWORD, encrypted_backup, frames_holding, set_text, sms_path, to_password, wait_for_log
from harness import check, is_showing, name_of, role_of, run_case, walk, wait_until

NAME = "Locked phone"


def showing(app, role, name):
    for frame in app.frames():
        for node in walk(frame):
            if role_of(node) == role and name_of(node) == name:
                return node
    return None


def open_to_others(folder):
    """folder and what lies below it that lets anyone but its owner in."""
    found = [folder] if os.lstat(folder).st_mode & 0o077 else []
    for base, folders, files in os.walk(folder):
        found += [os.path.join(base, name) for name in folders + files
                  if os.lstat(os.path.join(base, name)).st_mode & 0o077]
    return found


def body(session):
    root = os.path.join(session.work, "backups")
    os.makedirs(root)
    # The program inherits it.
    os.umask(0o022)
    # Enough files for the decryption to take a moment.
    locked, plain = encrypted_backup(session, root, NAME, 700000000, padding_files=6000)
    data = os.path.join(session.work, "data")
    # The real deletion program: the copy left by Back must really go.
    app = session.start_quenrow(env={"QUENROW_ITUNES_BACKUP_ROOT": root, "QUENROW_DATA_ROOT": data,
                                     "QUENROW_RUBBISH": os.path.join(session.bin_dir, "rubbish")})
    window = app.window()
    dialog, field = to_password(app, window)
    set_text(field, "not the password")
    app.press(app.find(dialog, "push button", "Decrypt"))
    app.find(dialog, "label", "Wrong password", timeout=20)
    check(field.queryText().getText(0, -1) == "not the password", "the typed text is kept")
    session.shot("wrong-password")

    # The progress dialog is a window of its own in place of the password's;
    # it may show for less than a look at the accessibility tree takes.
    windows = set(app.visible_x_windows())
    set_text(field, PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))
    wait_until(lambda: set(app.visible_x_windows()) - windows, 30, "the progress dialog's window", interval=0.005)
    session.shot("progress")
    start = app.find(window, "push button", "Start Scan", timeout=60)
    check(not showing(app, "label", "Decrypting the iTunes backup..."), "the progress dialog is closed")
    session.shot("data-types")

    backup_root = os.path.join(data, "Quenrow(iOS)_Backup")

    def copies():
        return [name for name in os.listdir(backup_root) if name.startswith("BackupDecrypt_")]

    first = copies()
    check(len(first) == 1, "the copies are %s" % first)
    app.press(app.find(window, "push button", "Back"))
    wait_until(lambda: not copies(), 60, "the copy to go")
    app.press(app.find(window, "push button", "Next"))
    dialog = frames_holding(app, "text", "Enter password")
    set_text(app.find(dialog, "text", "Enter password"), PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))
    start = app.find(window, "push button", "Start Scan", timeout=60)
    check(len(copies()) == 1, "the copies are %s" % copies())
    app.press(start)

    line = wait_for_log(session, "[scanBackupsDb]=>")
    copy = line.split("[scanBackupsDb]=>", 1)[1].strip()
    check(re.fullmatch(re.escape(backup_root) + r"/BackupDecrypt_Locked-phone_\d+", copy),
          "the scan reads %r" % copy)
    check(filecmp.cmp(sms_path(copy), sms_path(plain), shallow=False), "the copy's sms.db is the plain one")
    session.shot("scan")
    close_scan_summary(app)
    # The Messages pane brings Qt Quick's own modules along.
    session.click(app.find(app.find(window, "list", "Categories"), "list item", "Messages"))
    app.find(window, "list", "Messages", timeout=20)
    session.shot("messages")
    cache = session.media_cache()
    check(os.path.exists(os.path.join(cache, "1.png")), "no contact picture in the media cache")
    # The program's whole cache folder, where Qt would keep those compiled.
    check(not open_to_others(os.path.dirname(cache)), "others may read %s" % open_to_others(os.path.dirname(cache)))


if __name__ == "__main__":
    sys.exit(run_case("itunes_encrypted", body))
