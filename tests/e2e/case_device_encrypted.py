#!/usr/bin/python3
"""Device encrypted: a phone whose backups are encrypted asks for the backup
password; a wrong one says so, the right one goes on; the phone keeps its
encryption and the scan reads the decrypted copy of its backup. Photos,
read from the phone itself while its backup runs, hand nothing over: the
log names the decrypted copy alone, once."""
import hashlib
import os
import subprocess
import sys

from devicecase import (Phones, close_scan_summary, find_dialog_with, handed_over, log_lines, phone, sample_backup,
                        scan_chosen)
from harness import check, run_case, wait_until

UDID = "00008101-000D1B2C3D4E5F63"
PASSWORD = "sample pass"
PROMPT = "Your iTunes backup is encrypted. Please enter its password."


def backed_up_file(folder, domain, path):
    file_id = hashlib.sha1(("%s-%s" % (domain, path)).encode()).hexdigest()
    return os.path.join(folder, file_id[:2], file_id)


def body(session):
    root = os.path.join(session.work, "phone")
    os.makedirs(root)
    subprocess.run([os.path.join(session.bin_dir, "backup-encrypt"), sample_backup(session),
                    os.path.join(root, "Backup"), PASSWORD], check=True, stdout=subprocess.DEVNULL)
    # The password goes to the phone's backup service, never to a program's
    # arguments: Debian's tool would be a failure here.
    phones = Phones(session, [phone(UDID, "Dan", encrypted=True, root=root, BackupFileDelayMs=100,
                                    BackupPassword=PASSWORD)])
    env = phones.program_env("run", {"QUENROW_IDEVICEBACKUP2": "/bin/false"})
    app, _ = scan_chosen(session, env, ["Photos", "Contacts", "Messages"])

    dialog = find_dialog_with(app, PROMPT)
    field = app.find(dialog, "text", "Enter password")
    field.queryEditableText().setTextContents("not it")
    app.press(app.find(dialog, "push button", "Decrypt"))
    app.find(dialog, "label", "Wrong password", timeout=30)
    session.shot("wrong-password")
    field.queryEditableText().setTextContents(PASSWORD)
    app.press(app.find(dialog, "push button", "Decrypt"))

    folders = handed_over(env, timeout=120)
    session.shot("handed-over")
    check(len(folders) == 1, "handed over %s" % folders)
    check(folders[0].endswith("/BackupDecrypt_" + UDID), "the scan read %s" % folders[0])
    sms = ("HomeDomain", "Library/SMS/sms.db")
    with open(backed_up_file(folders[0], *sms), "rb") as mine, \
            open(backed_up_file(sample_backup(session), *sms), "rb") as theirs:
        check(mine.read() == theirs.read(), "the decrypted sms.db differs from the phone's")
    check(phones.backup_password(UDID) == PASSWORD, "the phone's backup password changed")
    close_scan_summary(app)
    check(handed_over(env) == folders, "the log tells the hand-offs %s" % handed_over(env))
    check(log_lines(env, "[scanDevice]=>" + UDID), "the log tells no read of the phone")


if __name__ == "__main__":
    sys.exit(run_case("device_encrypted", body))
