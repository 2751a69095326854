/*
 * Holds one fixed row per data category and answers questions about a category by its id: the
 * engine value it is read with, its shown and folder names, its icons, and its group and kind of
 * store. Each lookup goes through find, a linear search of the static table. An id not in the
 * table gives 0, an empty string, null or false. A category with attachments names its attachment
 * row, and that link is what isAttachment and scanBit go by. Names are kept untranslated and
 * passed through tr only when asked for.
 */
#include "categorytable.h"

#include "devicedata.h"

#include <idbexecutor.h>

#include <QList>
#include <QtGlobal>

#include <algorithm>

using namespace DeviceData;

namespace
{
    const QString kIconFolder = QStringLiteral(":/Images/native/");
}

// The table is initialized once, even if several threads call this together, and never changed
// afterwards, so the row pointers that find returns stay valid for the whole run.
const QVector<CategoryTable::Row> &CategoryTable::rows()
{
    // The names are shown in the windows and name the export's folders;
    // they are translated where they are shown.
    static const QVector<Row> table = {
        {Contacts, DBAPP_ADDRESSBOOK, QT_TRANSLATE_NOOP("CategoryTable", "Contacts"), nullptr, 0, SystemData, Table,
         Records, false, "Contacts.png", nullptr},
        {Messages, DBAPP_SMS, QT_TRANSLATE_NOOP("CategoryTable", "Messages"), nullptr, MessagesAttachment, SystemData,
         Pane, Records, false, "Messages.png", nullptr},
        {MessagesAttachment, DBAPP_SMS, QT_TRANSLATE_NOOP("CategoryTable", "Messages Attachment"), nullptr, 0,
         SystemData, Grid, Records, false, "Messages.png", nullptr},
        {Voicemails, DBAPP_VOICEMAIL, QT_TRANSLATE_NOOP("CategoryTable", "Voicemails"), nullptr, 0, SystemData, Table,
         Records, false, "VoiceMail.png", nullptr},
        {VoiceMemos, DBAPP_VOICEMEMO, QT_TRANSLATE_NOOP("CategoryTable", "Voice Memos"), nullptr, 0, SystemData, Table,
         Records, false, "VoiceMemos.png", nullptr},
        //: Category of pictures, as the lists show it and as its exported folder is named.
        {Photos, DBAPP_PHOTOS, QT_TRANSLATE_NOOP("CategoryTable", "Photos"), nullptr, 0, SystemData, Grid, Records,
         true, "Photo.png", nullptr},
        {AlbumVideos, DBAPP_VIDEO, QT_TRANSLATE_NOOP("CategoryTable", "Video in album"),
         QT_TRANSLATE_NOOP("CategoryTable", "Videos"), 0, SystemData, Grid, Records, true, "Video.png", nullptr},
        {FaceTime, DBAPP_FACETIME, QT_TRANSLATE_NOOP("CategoryTable", "FaceTime"), nullptr, 0, SystemData, Table,
         Records, false, "FaceTime.png", nullptr},
        {SafariBookmarks, DBAPP_BOOKMARKS, QT_TRANSLATE_NOOP("CategoryTable", "Safari Bookmarks"), nullptr, 0,
         SystemData, Table, Records, false, "Safari.png", "Safari_Min.png"},
        {SafariHistory, DBAPP_SAFARI_HISTORY, QT_TRANSLATE_NOOP("CategoryTable", "Safari History"), nullptr, 0,
         SystemData, Table, Records, false, "Safari.png", "Safari_Min.png"},
        {Notes, DBAPP_NOTES, QT_TRANSLATE_NOOP("CategoryTable", "Notes"), nullptr, NotesAttachment, SystemData, Table,
         Records, false, "Notes.png", "Notes_Min.png"},
        {NotesAttachment, DBAPP_NOTES, QT_TRANSLATE_NOOP("CategoryTable", "Notes Attachment"), nullptr, 0, SystemData,
         Grid, Records, false, "Notes.png", nullptr},
        {CallHistory, DBAPP_CALL_HISTORY, QT_TRANSLATE_NOOP("CategoryTable", "Call History"), nullptr, 0, SystemData,
         Table, Records, false, "CallHistory.png", nullptr},
        {Calendars, DBAPP_CALENDAR, QT_TRANSLATE_NOOP("CategoryTable", "Calendars"), nullptr, CalendarsAttachment,
         SystemData, Table, Records, false, "Calendar.png", nullptr},
        {CalendarsAttachment, DBAPP_CALENDAR, QT_TRANSLATE_NOOP("CategoryTable", "Calendars Attachment"), nullptr, 0,
         SystemData, Grid, Records, false, "Calendar.png", nullptr},
        {Reminders, DBAPP_REMINDERS, QT_TRANSLATE_NOOP("CategoryTable", "Reminders"), nullptr, RemindersAttachment,
         SystemData, Table, Records, false, "Reminder.png", nullptr},
        {RemindersAttachment, DBAPP_REMINDERS, QT_TRANSLATE_NOOP("CategoryTable", "Reminders Attachment"), nullptr, 0,
         SystemData, Grid, Records, false, "Reminder.png", nullptr},
        {AppPhotos, DBAPP_3RD_IMAGE, QT_TRANSLATE_NOOP("CategoryTable", "App Photos"), nullptr, 0, AppData, Grid,
         Records, false, "AppImage.png", nullptr},
        {AppVideos, DBAPP_3RD_VIDEO, QT_TRANSLATE_NOOP("CategoryTable", "App Videos"), nullptr, 0, AppData, Grid,
         Records, false, "AppVideo.png", nullptr},
        {AppAudios, DBAPP_3RD_AUDIO, QT_TRANSLATE_NOOP("CategoryTable", "App Audios"), nullptr, 0, AppData, Table,
         Records, false, "AppAudio.png", nullptr},
        {AppDocuments, DBAPP_3RD_DOCUMENT, QT_TRANSLATE_NOOP("CategoryTable", "App Documents"), nullptr, 0, AppData,
         Table, Records, false, "AppDoc.png", nullptr},
        {WhatsApp, DBAPP_WHATSAPP, QT_TRANSLATE_NOOP("CategoryTable", "WhatsApp"), nullptr, WhatsAppAttachment, AppData,
         Pane, Chats, false, "AppWhatsApp.png", nullptr},
        {WhatsAppAttachment, DBAPP_WHATSAPP, QT_TRANSLATE_NOOP("CategoryTable", "WhatsApp Attachment"), nullptr, 0,
         AppData, Pane, ChatFiles, false, "AppWhatsApp.png", nullptr},
        {Line, DBAPP_LINE, QT_TRANSLATE_NOOP("CategoryTable", "LINE"), nullptr, LineAttachment, AppData, Pane, Chats,
         false, "AppLine.png", nullptr},
        {LineAttachment, DBAPP_LINE, QT_TRANSLATE_NOOP("CategoryTable", "LINE Attachment"), nullptr, 0, AppData, Pane,
         ChatFiles, false, "AppLine.png", nullptr},
    };
    return table;
}

// Each id appears once in the table, so the first match is the only one.
const CategoryTable::Row *CategoryTable::find(int id)
{
    for (const Row &row : rows()) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// An attachment is any category that some row names as its attachment, for example
// MessagesAttachment through the Messages row.
bool CategoryTable::isAttachment(int id)
{
    // Rows without attachments hold 0 in that place, so id 0 would otherwise match them all.
    if (id == 0)
        return false;
    for (const Row &row : rows()) {
        if (row.attachmentId == id)
            return true;
    }
    return false;
}

int CategoryTable::engineBit(int id)
{
    const Row *row = find(id);
    return row ? row->engineBit : 0;
}

// An attachment row carries its parent's engine value (both Messages rows have DBAPP_SMS), so only
// the parent yields a bit: scanBit(Messages) equals engineBit(Messages), while
// scanBit(MessagesAttachment) is 0.
int CategoryTable::scanBit(int id)
{
    return isAttachment(id) ? 0 : engineBit(id);
}

QString CategoryTable::displayName(int id)
{
    const Row *row = find(id);
    return row ? tr(row->name) : QString();
}

// A row without its own folder text uses its shown name; AlbumVideos is shown as "Video in album"
// but its folder is "Videos".
QString CategoryTable::folderName(int id)
{
    const Row *row = find(id);
    return row ? tr(row->folder ? row->folder : row->name) : QString();
}

// Returns the untranslated text, which the caller translates, for example through translated();
// any group other than AppData is System Data.
const char *CategoryTable::groupName(Group group)
{
    return group == AppData ? QT_TRANSLATE_NOOP("CategoryTable", "Third-party App Data") : QT_TRANSLATE_NOOP("CategoryTable", "System Data");
}

// Expects the untranslated English text, as groupName returns it; text with no translation comes
// back unchanged.
QString CategoryTable::translated(const QString &name)
{
    return tr(name.toUtf8().constData());
}

// Returns a Qt resource path: Contacts gives ":/Images/native/Contacts.png".
QString CategoryTable::iconPath(int id)
{
    const Row *row = find(id);
    return row ? kIconFolder + QLatin1String(row->icon) : QString();
}

// Falls back to the main icon: SafariBookmarks gives ":/Images/native/Safari_Min.png", while
// Contacts gives its Contacts.png.
QString CategoryTable::listIconPath(int id)
{
    const Row *row = find(id);
    return row ? kIconFolder + QLatin1String(row->listIcon ? row->listIcon : row->icon) : QString();
}

// True for the WhatsApp and LINE attachment rows, whose store is ChatFiles; isChats answers for
// the two chat rows themselves.
bool CategoryTable::isChatFiles(int id)
{
    const Row *row = find(id);
    return row && row->store == ChatFiles;
}

bool CategoryTable::isChats(int id)
{
    const Row *row = find(id);
    return row && row->store == Chats;
}

bool CategoryTable::isFromPhone(int id)
{
    const Row *row = find(id);
    return row && row->fromPhone;
}

// False for an empty list; in the table as shown, only Photos and AlbumVideos are marked as coming
// from the phone.
bool CategoryTable::anyFromPhone(const QList<int> &ids)
{
    return std::any_of(ids.cbegin(), ids.cend(), isFromPhone);
}
