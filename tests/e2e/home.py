"""What the home page shows, as the cases look for it."""

HEADING = "Recover Your Data from iOS Device Completely"
HEADING_GERMAN = "Stellen Sie Ihre Daten vom iOS-Gerät vollständig wieder her"

# (title, description) of each card, device first.
CARDS = [
    ("Recover Data from iOS Device",
     "Retrieve deleted data from your iOS device directly, including messages, contacts, pictures, etc."),
    ("Recover Data from iTunes Backup", "Scan and preview the data of an iTunes backup."),
    ("Recover Data from iCloud Backup", "Recover the data that was synced to iCloud."),
]
CARDS_GERMAN = [
    "Daten vom iOS-Gerät wiederherstellen",
    "Daten aus iTunes-Backup wiederherstellen",
    "Daten aus iCloud-Backup wiederherstellen",
]

# The boxes that end a scan and a Recover: what all their counts share,
# and their first line for a count.
SCANNED = "been scanned, please recover"


def scanned(count):
    return "%d %s been scanned" % (count, "item has" if count == 1 else "items have")


def restored(count):
    return "%d %s restored successfully!" % (count, "item" if count == 1 else "items")


# The main menu's entries from the top, and the languages in their submenu.
MENU = ["About", "Settings", "Check for Updates", "Languages", "Help"]
# The Help submenu's entries.
HELP = ["Guide", "FAQ", "Open Log Folder"]
LANGUAGES = ["English", "Italiano", "Русский", "Deutsch", "Français", "Español", "Português", "Japanese",
             "简中", "繁中"]


def menu_keys(entry, language=None, help_entry=None, choose=True):
    """The keys that choose a main-menu entry (or a language, or an entry of
    Help) in the open menu, as a person at the keyboard does (assistive tools
    find the menu below its button: case_menu_actions.py). Without choose,
    the keys stop on the entry."""
    keys = ["Down"] * (MENU.index(entry) + 1)
    if language is not None:
        keys += ["Right"] + ["Down"] * LANGUAGES.index(language)
    if help_entry is not None:
        keys += ["Right"] + ["Down"] * HELP.index(help_entry)
    return keys + (["Return"] if choose else [])
