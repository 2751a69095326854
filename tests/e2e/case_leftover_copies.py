#!/usr/bin/python3
"""Leftover copies: a decrypted copy that a killed run left in the program's
backup folder goes to the deletion program at the next start; the device
backup beside it and a copy another program keeps elsewhere do not."""
import os
import shutil
import sys

from harness import Skipped, check, run_case, wait_until


def body(session):
    data_root = session.env.get("QUENROW_DATA_ROOT")
    if not data_root:
        raise Skipped("no data root of the case's own (QUENROW_DATA_ROOT)")
    root = os.path.join(data_root, "Quenrow(iOS)_Backup")
    # The recorder deletes nothing: what an earlier run of the case made stays.
    shutil.rmtree(root, ignore_errors=True)
    copy = os.path.join(root, "BackupDecrypt_killed_1700000000")
    device_backup = os.path.join(root, "VXBackup_1700000000", "00008101-000A1B2C3D4E5F60")
    elsewhere = os.path.join(session.work, "BackupDecrypt_kept")
    for folder in (copy, device_backup, elsewhere):
        os.makedirs(folder)
        with open(os.path.join(folder, "Manifest.db"), "wb") as file:
            file.write(b"the person's messages")

    session.start_quenrow()
    handed = wait_until(session.rubbish_arguments, 20, "the deletion program's folders")
    check(handed == [copy], "handed %s" % handed)


if __name__ == "__main__":
    sys.exit(run_case("leftover_copies", body))
