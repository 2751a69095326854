"""What the flow cases share: backup folders made from the bundled sample,
a server that answers the connectivity check, and the program's log."""
import datetime
import hashlib
import http.server
import os
import plistlib
import shutil
import sqlite3
import subprocess
import threading

from harness import has_state, name_of, role_of, walk, wait_until

PASSWORD = "Horse battery 9"
ITUNES_CARD = "Recover Data from iTunes Backup"
ICLOUD_CARD = "Recover Data from iCloud Backup"

# The categories by the names of the data-type page's cards and of the
# scan-result page's rows (the attachment rows too).
CATEGORY_IDS = {
    "Contacts": 1, "Messages": 2, "Messages Attachment": 3, "Voicemails": 4, "Voice Memos": 8, "Photos": 16,
    "Video in album": 32, "FaceTime": 64, "Safari Bookmarks": 128, "Safari History": 256, "Notes": 512,
    "Notes Attachment": 513, "Call History": 1024, "Calendars": 2048, "Calendars Attachment": 2049,
    "Reminders": 4096, "Reminders Attachment": 4097, "App Photos": 8192, "App Videos": 16384,
    "App Audios": 32768, "App Documents": 65536, "WhatsApp": 131072, "WhatsApp Attachment": 131073,
    "LINE": 262144, "LINE Attachment": 262145,
}
# A category's attachment row, listed after it.
ATTACHMENTS = {2: 3, 512: 513, 2048: 2049, 4096: 4097, 131072: 131073, 262144: 262145}


def sample_backup(session):
    return os.path.join(os.path.dirname(session.bin_dir), "samples", "backup")


def sms_path(backup):
    file_id = hashlib.sha1(b"HomeDomain-Library/SMS/sms.db").hexdigest()
    return os.path.join(backup, file_id[:2], file_id)


def relabel(folder, name, seconds):
    """Gives the backup's Manifest.plist a device name and a backup time
    (seconds since 2001-01-01), keeping everything else."""
    path = os.path.join(folder, "Manifest.plist")
    with open(path, "rb") as file:
        manifest = plistlib.load(file)
    manifest.setdefault("Lockdown", {})["DeviceName"] = name
    manifest["Date"] = datetime.datetime(2001, 1, 1) + datetime.timedelta(seconds=seconds)
    with open(path, "wb") as file:
        plistlib.dump(manifest, file, fmt=plistlib.FMT_BINARY)


def add_files(folder, count, size):
    """Files the decryption has to go through, listed in Manifest.db."""
    database = sqlite3.connect(os.path.join(folder, "Manifest.db"))
    with database:
        for index in range(count):
            relative = "Media/DCIM/padding-%04d.bin" % index
            file_id = hashlib.sha1(("MediaDomain-" + relative).encode()).hexdigest()
            os.makedirs(os.path.join(folder, file_id[:2]), exist_ok=True)
            with open(os.path.join(folder, file_id[:2], file_id), "wb") as file:
                file.write(os.urandom(size))
            database.execute("INSERT OR REPLACE INTO Files VALUES (?, ?, ?, 1, NULL)",
                             (file_id, "MediaDomain", relative))
    database.close()


def plain_backup(session, root, name, seconds):
    """A copy of the sample in root, under the device name."""
    target = os.path.join(root, name.replace(" ", "-"))
    shutil.copytree(sample_backup(session), target)
    relabel(target, name, seconds)
    return target


def add_calls(backup, calls):
    """Adds answered incoming phone calls to the backup's call history:
    (name, seconds since 2001, duration) each."""
    file_id = hashlib.sha1(b"HomeDomain-Library/CallHistoryDB/CallHistory.storedata").hexdigest()
    database = sqlite3.connect(os.path.join(backup, file_id[:2], file_id))
    with database:
        for number, (name, date, duration) in enumerate(calls, start=10):
            database.execute("INSERT INTO ZCALLRECORD (Z_PK, ZANSWERED, ZORIGINATED, ZDATE, ZDURATION,"
                             " ZISO_COUNTRY_CODE, ZNAME, ZSERVICE_PROVIDER) VALUES (?, 1, 0, ?, ?, 'ch', ?,"
                             " 'com.apple.Telephony')", (number, date, duration, name))
    database.close()


def encrypted_backup(session, root, name, seconds, padding_files=0, padding_size=16 * 1024):
    """The sample encrypted with PASSWORD into root; its plain source (the
    sample, with the padding files) lies beside the root."""
    plain = os.path.join(session.work, "plain-" + name.replace(" ", "-"))
    shutil.copytree(sample_backup(session), plain)
    if padding_files:
        add_files(plain, padding_files, padding_size)
    target = os.path.join(root, name.replace(" ", "-"))
    subprocess.run([os.path.join(session.bin_dir, "backup-encrypt"), plain, target, PASSWORD],
                   check=True, stdout=subprocess.DEVNULL)
    relabel(target, name, seconds)
    return target, plain


def next_on_the_one_backup(app, window, timeout=20):
    """From the home page to the iTunes list, which lists one backup, and
    Next on it."""
    app.press(app.find(window, "push button", ITUNES_CARD))
    table = app.find(window, "table", "iTunes backups")
    wait_until(lambda: table.queryTable().nRows == 1, timeout, "the backup listed")
    app.press(app.find(window, "push button", "Next"))


def to_data_types(app, window, timeout=20):
    """From the home page through the iTunes list, which lists one plain
    backup, to its data-type page; the Start Scan button."""
    next_on_the_one_backup(app, window, timeout)
    return app.find(window, "push button", "Start Scan")


def to_password(app, window, timeout=20):
    """From the home page through the iTunes list, which lists one encrypted
    backup, to the password dialog: the dialog and its field."""
    next_on_the_one_backup(app, window, timeout)
    dialog = frames_holding(app, "text", "Enter password")
    return dialog, app.find(dialog, "text", "Enter password")


def chosen_categories(window, timeout=10):
    """The ids the data-type page has ticked, in its order. A walk that met
    none of the page's cards has not read the page (under load it once read
    as nothing ticked): it is made again, and a page that never shows them
    fails the case."""
    def read():
        cards = [node for node in walk(window) if role_of(node) == "list item" and name_of(node) in CATEGORY_IDS]
        if not cards:
            return None
        return ([CATEGORY_IDS[name_of(node)] for node in cards if has_state(node, "checked")],)

    return wait_until(read, timeout, "the data-type page's cards")[0]


def shown_time(seconds):
    """The backup time as the list shows it (the cases run in UTC)."""
    return (datetime.datetime(2001, 1, 1) + datetime.timedelta(seconds=seconds)).strftime("%Y-%m-%d %H:%M:%S")


def log_text(session):
    path = os.path.join(session.env["QUENROW_LOG_DIR"], "app.txt")
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def wait_for_log(session, text, timeout=20):
    """The first log line holding text."""
    def line():
        for each in log_text(session).splitlines():
            if text in each:
                return each
        return None

    return wait_until(line, timeout, "the log line %r" % text)


class ReachableServer:
    """Answers every GET with 200, as the cloud service's web root would."""

    def __init__(self):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = b"up"
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def frames_holding(app, role, name):
    """The top-level frame that shows a widget of that role and name."""
    def search():
        for frame in app.frames():
            for node in walk(frame):
                if role_of(node) == role and name_of(node) == name:
                    return frame
        return None

    return wait_until(search, 15, "a window with the %s %r" % (role, name))


def set_text(accessible, text):
    """Types into a field as an assistive tool does."""
    editable = accessible.queryEditableText()
    editable.setTextContents(text)


def files_below(root):
    """The files under root, by their paths from it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def label_containing(app, text, timeout):
    """The window showing a label with the text, and the label."""
    def search():
        for frame in app.frames():
            for node in walk(frame):
                if role_of(node) == "label" and text in name_of(node):
                    return frame, node
        return None

    return wait_until(search, timeout, "a label with %r" % text)


def icloud_download(session, server, records, delay_ms):
    """Signs in with the scripted iCloud library, which delivers the records
    ({"kind","subKind","record"} objects) one every delay_ms, and presses
    Download (server: a ReachableServer): the program and its window, once
    the pull has started."""
    import json
    program_env = {
        "QUENROW_REACHABILITY_URL": server.url,
        "QUENROW_DATA_ROOT": os.path.join(session.work, "data"),
        "QUENROW_CIRRANE": os.path.join(session.bin_dir, "libCirraneScripted.so"),
        "QUENROW_CIRRANE_SCRIPT": json.dumps({"login": [0], "accountInfo": 0, "recordDelayMs": delay_ms,
                                              "records": records}),
    }
    app = session.start_quenrow(env=program_env)
    window = app.window()
    app.press(app.find(window, "push button", ICLOUD_CARD))
    set_text(app.find(window, "text", "Apple ID"), "someone@example.com")
    set_text(app.find(window, "password text", "Password"), "Secret-Pw1")
    app.press(app.find(window, "push button", "Sign in"))
    app.press(app.find(window, "push button", "Download", timeout=20))
    wait_for_log(session, "[scanBackups]=>")
    return app, window
