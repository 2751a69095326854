/*
 * Builds the seeded records for the ten table and voice categories, and writes the files they
 * point at under sourceFolder as it goes. Each category's records are wrapped in QVariants with
 * seedList, next to a count of the records the writers should export and the relative names of
 * files the backup will lack. The records carry texts with quotes, markup, vCard lines, script
 * text, formula-like leading characters, line separators and non-ASCII letters. seedCategories has
 * to be called once sourceFolder can be written, because makeFile creates its folders and files
 * right away.
 */
#pragma once

// A small seeded store for the ten table and voice categories: checked and
// unchecked records, hostile texts, attachments present and missing. Files
// the records point at are made under sourceFolder.

#include "devicedata.h"
#include "exporttestsupport.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// One category of the seed: the DeviceData category constant, its display name, its records as
// QVariants, and what the export is expected to do with them.
struct SeedCategory
{
    int id;
    QString name;
    // Every element holds one record of the struct type that fits the category, such as
    // ContactInfo for Contacts.
    QVariantList records;
    int checked; // records the writers export
    QStringList lacking = {}; // files of them the backup lacks, as they would be named under the folder
};

// Only name and path are filled in; every other MediaInfo field keeps its default.
inline DeviceData::MediaInfo seedMedia(const QString &name, const QString &path)
{
    DeviceData::MediaInfo media;
    media.name = name;
    media.path = path;
    return media;
}

// Keeps the order of records, so a category's first record stays first for the writers.
template <typename T>
QVariantList seedList(const QList<T> &records)
{
    QVariantList list;
    for (const T &record : records)
        list << QVariant::fromValue(record);
    return list;
}

// Appends the categories in a fixed order and returns them; some records are built by copying
// another and changing a few fields.
inline QList<SeedCategory> seedCategories(const QString &sourceFolder)
{
    using namespace DeviceData;
    QList<SeedCategory> categories;

    ContactInfo ann;
    ann.firstName = "Ann";
    ann.lastName = "Lee";
    ann.sortName = "Ann Lee";
    ann.organization = "Acme; \"Inc\"";
    ann.note = "x\nEND:VCARD\nBEGIN:VCARD\nFN:Fake";
    ann.birthday = "1990-04-01";
    ann.photoPath = makeFile(sourceFolder + "/photos/1", "photo.jpg", "\xff\xd8 ann \xff\xd9");
    // Three phones, two of them with the same Home label, so the writers must keep labels that
    // repeat.
    ann.phones = {{"_$!<Mobile>!$_", "+1(555)010-0199"}, {"_$!<Home>!$_", "555 0100"}, {"_$!<Home>!$_", "555 0101"}};
    ann.emails = {{"_$!<Home>!$_", "ann@example.com"}};
    ann.addresses = {{"_$!<Home>!$_", "1 Main St<br>Springfield"}};
    ann.urls = {{"_$!<Homepage>!$_", "javascript:alert(1)"}};
    // reserved2 is 2 on Ann, Bob and Carol but left unset on Skipped, and the Contacts count of 3
    // is exactly those three.
    ann.reserved2 = 2;
    ContactInfo skipped;
    skipped.firstName = "Skipped";
    skipped.phones = {{"_$!<Pager>!$_", "1"}};
    ContactInfo bob;
    bob.firstName = "=Bob";
    bob.sortName = "Bob";
    // Same file name as Ann's photo: each contact keeps its own picture.
    bob.photoPath = makeFile(sourceFolder + "/photos/2", "photo.jpg", "\xff\xd8 bob \xff\xd9");
    bob.dates = {{"_$!<Anniversary>!$_", "2010-06-01"}};
    bob.reserved2 = 2;
    ContactInfo carol;
    carol.firstName = "Carol";
    // makeFile is never called for this path, so the photo it names does not exist.
    carol.photoPath = sourceFolder + "/photos/missing.jpg";
    carol.reserved2 = 2;
    categories << SeedCategory {Contacts, "Contacts", seedList<ContactInfo>({ann, skipped, bob, carol}), 3};

    CHFTInfo out;
    out.displayName = "Ann \"Boss\" Lee";
    out.value = "+15550100";
    out.dateText = "2024-01-02 03:04:05";
    out.durationText = "00:01:05";
    out.originated = 1;
    out.reserved = 2;
    // Copy of out with reserved set to 0; it goes into the list first, so the one record not
    // counted comes before the two that are.
    CHFTInfo unchecked = out;
    unchecked.displayName = "not exported";
    unchecked.reserved = 0;
    CHFTInfo in;
    // Starts with '-' and is built like a spreadsheet formula, as "=Bob" starts with '='.
    in.displayName = "-HYPERLINK(\"http://x\")";
    in.value = "";
    in.dateText = "2024-01-03 10:00:00";
    in.durationText = "00:00:00";
    in.reserved = 2;
    categories << SeedCategory {CallHistory, "Call History", seedList<CHFTInfo>({unchecked, out, in}), 2};
    // Copy of out, so number, date and duration are the same; only the name (non-ASCII) and
    // originated differ.
    CHFTInfo face = out;
    face.displayName = QString::fromUtf8("李雷");
    face.originated = 0;
    categories << SeedCategory {FaceTime, "FaceTime", seedList<CHFTInfo>({face}), 1};

    NotesInfo note;
    note.title = "Shopping </script>";
    // Has a newline and a U+2028 line separator inside the body.
    note.body = "milk\nbread \u2028 eggs";
    note.createdText = "2024-02-03 04:05:06";
    // The first attachment's name contains ':' and its file exists; gone.pdf is never created,
    // which is where the Notes lacking entry comes from.
    note.attachments = {seedMedia("list:1.jpg", makeFile(sourceFolder + "/notes", "n1.jpg", "note picture")),
                        seedMedia("gone.pdf", sourceFolder + "/notes/gone.pdf")};
    note.reserved = 2;
    NotesInfo plain;
    plain.title = "Plain";
    plain.reserved = 2;
    categories << SeedCategory {Notes, "Notes", seedList<NotesInfo>({note, plain}), 2, {"resource/Attachment/gone.pdf"}};

    CalenderReminderInfo event;
    event.title = "Trip";
    event.startText = "2024-03-01 09:00";
    event.endText = "2024-03-02 18:00";
    event.notes = "bring \"passport\"";
    // Both attachments are named a.jpg but sit in different folders with different contents.
    event.attachments = {seedMedia("a.jpg", makeFile(sourceFolder + "/cal/1", "a.jpg", "first")),
                         seedMedia("a.jpg", makeFile(sourceFolder + "/cal/2", "a.jpg", "second"))};
    // Two of one name that nothing told apart: the event keeps both.
    for (MediaInfo &media : event.attachments)
        media.oneOfSeveral = true;
    event.reserved = 2;
    CalenderReminderInfo bare;
    bare.title = "Bare";
    bare.reserved = 2;
    categories << SeedCategory {Calendars, "Calendars", seedList<CalenderReminderInfo>({event, bare}), 2};

    CalenderReminderInfo high;
    high.title = "Call mum";
    high.startText = "2024-04-01";
    high.endText = "2024-04-02";
    high.location = "Home";
    high.listName = "Family";
    high.url = "https://example.com/r?a=1&b=2";
    high.priority = 5;
    high.completed = 1;
    high.reserved = 2;
    // Copy of high with priority, completed and url reset, so the two reminders differ only in
    // those fields and the title.
    CalenderReminderInfo none = high;
    none.title = "@later";
    none.priority = 0;
    none.completed = 0;
    none.url = "";
    categories << SeedCategory {Reminders, "Reminders", seedList<CalenderReminderInfo>({high, none}), 2};

    SafariInfo bookmark;
    bookmark.title = "Example";
    bookmark.url = "https://example.com/";
    bookmark.text3 = "Favorites";
    // An empty time text, which the script copy below also gets.
    bookmark.timeText = "";
    bookmark.reserved = 2;
    SafariInfo script = bookmark;
    script.title = "<img src=x onerror=alert(1)>";
    script.url = "javascript:alert(document.cookie)";
    categories << SeedCategory {SafariBookmarks, "Safari Bookmarks", seedList<SafariInfo>({bookmark, script}), 2};

    SafariInfo visit;
    visit.title = "\"]};alert(1)//";
    // The URL has a raw space in it.
    visit.url = "http://example.org/a b";
    visit.timeText = "2024-05-06 07:08:09";
    visit.reserved = 2;
    categories << SeedCategory {SafariHistory, "Safari History", seedList<SafariInfo>({visit}), 1};

    VMMInfo memo;
    memo.title = "Idea: song";
    // The file name contains a space.
    memo.path = makeFile(sourceFolder + "/memos", "20240101 120000.m4a", "memo audio");
    memo.dateText = "2024-01-01 12:00:00";
    memo.durationText = "00:00:42";
    memo.sizeText = "10B";
    memo.reserved = 2;
    categories << SeedCategory {VoiceMemos, "Voice Memos", seedList<VMMInfo>({memo}), 1};

    VMMInfo mail;
    mail.title = "Dentist";
    mail.sender = "+15550123";
    mail.path = makeFile(sourceFolder + "/voicemail", "7.amr", "voicemail audio");
    mail.dateText = "2024-01-05 08:00:00";
    mail.durationText = "00:00:12";
    mail.sizeText = "15B";
    mail.reserved = 2;
    // Copy of mail whose path points at 8.amr, which is never created, hence the Voicemails
    // lacking entry.
    VMMInfo lost = mail;
    lost.title = "Lost";
    lost.path = sourceFolder + "/voicemail/8.amr";
    categories << SeedCategory {Voicemails, "Voicemails", seedList<VMMInfo>({mail, lost}), 2,
                                {"resource/Attachment/8.amr"}};

    return categories;
}
