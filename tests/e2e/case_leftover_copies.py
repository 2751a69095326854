#!/usr/bin/python3
"""Leftover copies: what a killed run left goes to the deletion program at the
next start, wherever it lies: a decrypted copy and a device backup on volume
A, though volume B now has more room (the data root is on B), a copy on B, and
the media cache, moved aside at once. The hidden copy a killed decryption
wrote into goes too; one a decryption still writes stays. A copy another
program keeps elsewhere and what is not the program's in its backup folder
stay. In the export folder
a killed Recover's hidden files go, its whole files and its notice stay."""
import fcntl
import os
import sys

from harness import check, run_case, wait_until


def plant(folder, name="Manifest.db"):
    os.makedirs(folder)
    with open(os.path.join(folder, name), "wb") as file:
        file.write(b"the person's messages")


def body(session):
    volume_a = os.path.join(session.work, "volume-a")
    volume_b = os.path.join(session.work, "volume-b")
    on_a = os.path.join(volume_a, "Quenrow(iOS)_Backup")
    on_b = os.path.join(volume_b, "Quenrow(iOS)_Backup")
    copy_a = os.path.join(on_a, "BackupDecrypt_killed_1700000000")
    device_backup_a = os.path.join(on_a, "VXBackup_1700000000")
    copy_b = os.path.join(on_b, "BackupDecrypt_killed_1700000001")
    elsewhere = os.path.join(session.work, "BackupDecrypt_kept")
    # The hidden copy of a killed decryption, and one another decryption
    # still writes (its mark held locked).
    part_a = os.path.join(on_a, ".BackupDecrypt_killed_1700000002.volsark-part-a1b2c3")
    live_b = os.path.join(on_b, ".BackupDecrypt_writing_1700000003.volsark-part-d4e5f6")
    for folder in (copy_a, os.path.join(device_backup_a, "00008101-000A1B2C3D4E5F60"), copy_b, elsewhere,
                   os.path.join(on_a, "Photos"), part_a, live_b):
        plant(folder)
    for part in (part_a, live_b):
        with open(os.path.join(part, ".volsark-unfinished"), "w") as marker:
            marker.write("%d\n" % os.getpid())
    held = open(os.path.join(live_b, ".volsark-unfinished"))
    fcntl.flock(held, fcntl.LOCK_EX)
    cache = session.media_cache()
    plant(cache, "3.png")
    # A Recover killed in the export folder the settings name.
    exports = os.path.join(session.work, "exports")
    killed = os.path.join(exports, "iPhone 8_20260101120000")
    plant(os.path.join(killed, "App Photos"), "shot_000.jpg")
    for name in (".quenrow-run", ".quenrow-part-a1b2c3d4", ".export-log.txt.part", "RECOVER NOT FINISHED.txt"):
        with open(os.path.join(killed, name), "wb") as file:
            file.write(b"left by the kill")
    config = os.path.join(session.env["XDG_CONFIG_HOME"], "Brandle")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Quenrow(iOS).conf"), "a", encoding="utf-8") as file:
        file.write('[General]\nRecoverPath="%s"\n' % exports)

    session.start_quenrow(env={"QUENROW_VOLUMES": volume_a + ":" + volume_b, "QUENROW_DATA_ROOT": volume_b})
    handed = wait_until(session.rubbish_arguments, 20, "the deletion program's folders")
    check(not os.path.exists(cache), "the media cache was not moved aside")
    aside = [folder for folder in handed if os.path.dirname(folder) == os.path.dirname(cache)]
    check(len(aside) == 1 and os.path.basename(aside[0]).startswith("cache_media.left-")
          and os.path.exists(os.path.join(aside[0], "3.png")), "handed %s" % handed)
    check(sorted(handed) == sorted([copy_a, part_a, device_backup_a, copy_b] + aside), "handed %s" % handed)
    wait_until(lambda: not os.path.exists(os.path.join(killed, ".quenrow-run")), 20, "the killed Recover's marker gone")
    left = sorted(os.path.relpath(os.path.join(top, name), killed)
                  for top, folders, names in os.walk(killed) for name in folders + names)
    check(left == ["App Photos", "App Photos/shot_000.jpg", "RECOVER NOT FINISHED.txt"],
          "the killed Recover left %s" % left)


if __name__ == "__main__":
    sys.exit(run_case("leftover_copies", body))
