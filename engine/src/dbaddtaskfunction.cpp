/*
 * Builds the scan tasks for a backup's categories: each Add…Task takes the backup folder and
 * appends to the list one CDBTask, holding its statements (a sub-type, the database path, the SQL
 * text and a StatementReads naming the tables and columns it reads) and the processor that turns
 * their rows into records. Some builders first step or prepare a statement on the database to
 * choose between versions of a statement, and append no task at all when that database stays
 * locked past BuildWaitMs. Others look the database up in Manifest.db, and a file-list error there
 * gives a task that carries only that error. BackupTaskBuilder and DeviceTaskBuilder map one
 * category bit to its builder; TaskStatements lists every task statement with its reads, tied to
 * no backup.
 */
#include "dbaddtaskfunction.h"

#include "dbconnector.h"
#include "dbmediamanager.h"
#include "enginelog.h"
#include "engineutil.h"

#include "dbscan3rdaudio.h"
#include "dbscan3rddocument.h"
#include "dbscan3rdimage.h"
#include "dbscan3rdvideo.h"
#include "dbscanaddressbook.h"
#include "dbscanafcphotos.h"
#include "dbscanafcvedio.h"
#include "dbscanbookmarks.h"
#include "dbscancalender.h"
#include "dbscancallhistory.h"
#include "dbscanfacetime.h"
#include "dbscanline.h"
#include "dbscannotes.h"
#include "dbscanphotos.h"
#include "dbscanreminder.h"
#include "dbscansafarihistory.h"
#include "dbscansms.h"
#include "dbscanvideo.h"
#include "dbscanvoicemaill.h"
#include "dbscanvoicememo.h"
#include "dbscanwhatsapp.h"
#include "dbtaskmanifest.h"
#include "manifestsalvage.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace
{
    // Fixed databases, by backup file id ("/<first two digits>/<id>").
    const wchar_t *const SmsDb = L"/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28";
    // Each path is appended as is to the backup folder, so backupPath must not end in a slash for
    // the path to match the file id's place.
    const wchar_t *const ContactsDb = L"/31/31bb7ba8914766d4ba40d6dfb6113c8b614be442";
    const wchar_t *const ContactImagesDb = L"/cd/cd6702cea29fe89cf280a76794405adb17f9a0ee";
    const wchar_t *const BookmarksDb = L"/d1/d1f062e2da26192a6625d968274bfda8d07821e4";
    const wchar_t *const SafariHistoryDb = L"/1a/1a0e7afc19d307da602ccdcece51af33afe92c53";
    // A second history database, read with the same statement as the first: it becomes sub-type 1
    // of the Safari history task, the first sub-type 0.
    const wchar_t *const SafariHistoryDb2 = L"/e7/e74113c185fd8297e140cfcf9c99436c5cc06b57";
    const wchar_t *const CallHistoryDb = L"/5a/5a4935c78a5255723f707230a451d79c540d2741";
    const wchar_t *const VoicemailDb = L"/99/992df473bbb9e132f4b3b6e4d33f72171e97bc7a";
    const wchar_t *const VoiceMemoDb = L"/b3/b39e461eaa52a8cc6117e343be5f7abc6bd9fca4";
    const wchar_t *const NotesDb = L"/4f/4f98687d8ab0d6d1a371110e6b7300f6e465bef2";
    // Read by the calendar task and also by the reminders task, whose older reminders live in the
    // same CalendarItem table.
    const wchar_t *const CalendarDb = L"/20/2041457d5fe04d39d0ab481178355df6781e6858";
    // Shared by the photos and the video tasks, which differ only in the asset kind they select.
    const wchar_t *const PhotosDb = L"/12/12b144c0bd44f2b3dffd9186d3f9c05b917cee25";
    const wchar_t *const LineGroupDb = L"/b1/b114ff9aff5c07711fa4049e57af4fdadb27cc92";
    const wchar_t *const LineChatDb = L"/17/17d16daa8bcac5625d2c72ba3e644336b72a0fe4";
    const wchar_t *const WhatsAppDb = L"/7c/7c7fba66680ef796b916b067077cc246adacf01d";
    // Holds the Files table that maps each backup file id to its domain and relative path; several
    // builders read it to find databases and app files.
    const wchar_t *const ManifestDb = L"/Manifest.db";

    // Statement texts. A contact label or entry key is joined by its rowid:
    // row numbers would shift every later label after one deleted row.
    const wchar_t *const ManifestAll =
        L"SELECT * FROM Files";
    // Stepped once by AddSmsTask: a row means the recently-deleted join table exists and holds
    // something, which selects the A statements.
    const wchar_t *const SmsProbe =
        L"SELECT * FROM chat_recoverable_message_join";
    // groupID is the ROWID of the unfiltered chat whose room_name matches the message's
    // cache_roomnames, NULL for a one-to-one message; is_deleted is 1 when the message appears in
    // the recoverable join. Messages without text are left out here unless withAttributedBody
    // widens the filter.
    const wchar_t *const SmsTextA =
        L"SELECT c.ROWID AS groupID, (m.cache_roomnames IS NOT NULL) AS is_group, h.id, h.uncanonicalized_id, m.subject, m.text, m.service, m.date, h.country, m.is_from_me, m.is_forward, m.error, (de.message_id IS NOT NULL) AS 'is_deleted' FROM message AS m LEFT JOIN handle AS h ON m.handle_id = h.ROWID LEFT JOIN chat AS c ON m.cache_roomnames = c.room_name AND c.is_filtered = 0 LEFT JOIN chat_recoverable_message_join AS de ON de.message_id = m.ROWID WHERE text is not null;";
    // The inner subquery keeps only join rows whose attachment matched and is not hidden, so a
    // message yields one row per visible attachment, dated by the attachment's created_date rather
    // than the message date.
    const wchar_t *const SmsAttachmentA =
        L"SELECT c.ROWID AS groupID, (m.cache_roomnames IS NOT NULL) AS is_group, h.id, h.uncanonicalized_id, m.subject, m.text, m.service, att.created_date, h.country, att.filename,  m.is_from_me, m.is_forward, m.error, (de.message_id IS NOT NULL) AS 'is_deleted' FROM message AS m LEFT JOIN handle AS h ON m.handle_id = h.ROWID LEFT JOIN (SELECT * FROM (SELECT * FROM message_attachment_join AS maj LEFT JOIN attachment AS a ON (maj.attachment_id = a.ROWID AND a.hide_attachment = 0)) WHERE ROWID is not null) AS att ON m.ROWID = att.message_id LEFT JOIN chat AS c ON m.cache_roomnames = c.room_name AND c.is_filtered = 0 LEFT JOIN chat_recoverable_message_join AS de ON de.message_id = m.ROWID WHERE att.filename is not null;";
    // The same columns as SmsTextA with is_deleted fixed at 0, for databases where the recoverable
    // join table is absent or empty.
    const wchar_t *const SmsTextB =
        L"SELECT c.ROWID AS groupID, (m.cache_roomnames IS NOT NULL) AS is_group, h.id, h.uncanonicalized_id, m.subject, m.text, m.service, m.date, h.country, m.is_from_me, m.is_forward, m.error, (0) AS 'is_deleted' FROM message AS m LEFT JOIN handle AS h ON m.handle_id = h.ROWID LEFT JOIN chat AS c ON m.cache_roomnames = c.room_name AND c.is_filtered = 0 WHERE text is not null;;";
    // The same columns as SmsAttachmentA with is_deleted fixed at 0 and no join to the recoverable
    // table.
    const wchar_t *const SmsAttachmentB =
        L"SELECT c.ROWID AS groupID, (m.cache_roomnames IS NOT NULL) AS is_group, h.id, h.uncanonicalized_id, m.subject, m.text, m.service, att.created_date, h.country, att.filename,  m.is_from_me, m.is_forward, m.error, (0) AS 'is_deleted' FROM message AS m LEFT JOIN handle AS h ON m.handle_id = h.ROWID LEFT JOIN (SELECT * FROM (SELECT * FROM message_attachment_join AS maj LEFT JOIN attachment AS a ON (maj.attachment_id = a.ROWID AND a.hide_attachment = 0)) WHERE ROWID is not null) AS att ON m.ROWID = att.message_id LEFT JOIN chat AS c ON m.cache_roomnames = c.room_name AND c.is_filtered = 0  WHERE att.filename is not null;";
    // Newer iOS keeps many texts only in this archive; older tables lack it.
    const wchar_t *const SmsBodyColumn =
        L"SELECT attributedBody FROM message";
    // The name the attachment was sent under; older tables lack it.
    const wchar_t *const SmsTransferNameColumn =
        L"SELECT transfer_name FROM attachment";
    // Members of every chat some message names by room; a chat counts when it is unfiltered or has
    // successful_query = 1, which takes in more chats than the message statements, whose join
    // requires is_filtered = 0.
    const wchar_t *const SmsMembers =
        L"SELECT ch.chat_id,h.id,h.uncanonicalized_id,h.country,h.service FROM chat_handle_join AS ch LEFT JOIN handle AS h ON ch.handle_id = h.ROWID WHERE chat_id IN (SELECT c.ROWID FROM message AS m LEFT JOIN chat AS c ON m.cache_roomnames=c.room_name WHERE m.cache_roomnames IS NOT NULL AND (c.is_filtered = 0 OR c.successful_query = 1));";
    // The column order (First, Last, Middle, …) differs from the field order of STAddressBook, so
    // the processor must read by position as listed here.
    const wchar_t *const ContactPersons =
        L"SELECT p.ROWID,p.First,p.Last,p.Middle,p.FirstPhonetic,p.MiddlePhonetic,p.LastPhonetic,p.Organization,p.Department,p.Note,p.Birthday,p.JobTitle,p.Nickname,p.Prefix,p.Suffix,p.CreationDate,\t\tp.ModificationDate,p.CompositeNameFallback,p.AlternateBirthday FROM ABPerson AS p;";
    // A multi-value whose label has no row in ABMultiValueLabel still comes back, with a NULL
    // label, because of the LEFT JOIN.
    const wchar_t *const ContactMultiValues =
        L"SELECT mv.UID,mv.record_id,mv.property,t_l.value,mv.value FROM ABMultiValue AS mv LEFT JOIN (SELECT ROWID AS RowNum,value FROM ABMultiValueLabel) AS t_l ON mv.label = t_l.RowNum;";
    // An entry whose key has no row in ABMultiValueEntryKey still comes back with a NULL key.
    const wchar_t *const ContactEntries =
        L"SELECT ve.parent_id,vek.value AS value2,ve.value AS value3 FROM ABMultiValueEntry AS ve LEFT JOIN (SELECT ROWID AS RowNum,value FROM ABMultiValueEntryKey) AS vek ON ve.key=vek.RowNum;";
    // The picture's bytes come with their length in bytes so the processor can write the blob out
    // whole.
    const wchar_t *const ContactImages =
        L"SELECT im.record_id,im.crop_width,im.data,LENGTH(im.data) FROM ABFullSizeImage AS im;";
    // The index holds every person, the living too: only a row whose id is no
    // person's is a deleted contact. Without that id, the processor tells
    // the living by their names and numbers.
    const wchar_t *const ContactFullTextDeleted =
        L"SELECT DISTINCT c0First, c1Last, c2Middle, c6Organization, c8Department, c9Note, c16Phone, c17Email, c18Address, c20URL, c10Birthday, c23Date, c21RelatedNames, c19SocialProfile, c22IM FROM ABPersonFullTextSearch_content WHERE docid NOT IN (SELECT ROWID FROM ABPerson);";
    // Every index row, the living contacts too; used when the deleted-only statement does not
    // prepare, and the processor then tells the living apart by content.
    const wchar_t *const ContactFullText =
        L"SELECT DISTINCT c0First, c1Last, c2Middle, c6Organization, c8Department, c9Note, c16Phone, c17Email, c18Address, c20URL, c10Birthday, c23Date, c21RelatedNames, c19SocialProfile, c22IM FROM ABPersonFullTextSearch_content;";
    // Only rows of type 0 are read; the parent's title comes from a self-join, and a bookmark
    // without a matching parent gets a NULL folder.
    const wchar_t *const Bookmarks =
        L"SELECT b.title,b.url,p.title FROM bookmarks AS b LEFT JOIN (SELECT id,title FROM bookmarks) AS p ON b.parent = p.id WHERE type = 0;";
    // Every visit of every item: matching the visit's score to the item's
    // dropped most visits. An item without visits still shows its address.
    const wchar_t *const SafariHistory =
        L"SELECT v.title,v.visit_time,i.url FROM history_items AS i LEFT JOIN history_visits AS v ON v.history_item=i.id;";
    // The address is the handle's normalized value, else the call's name; only calls of the
    // telephony provider or of a provider ending in .com.facebook.Messenger are read.
    const wchar_t *const CallHistory =
        L"SELECT case WHEN h.ZNORMALIZEDVALUE IS NOT NULL THEN h.ZNORMALIZEDVALUE ELSE c.ZNAME END,h.ZVALUE,c.ZDURATION,c.ZDATE,c.ZISO_COUNTRY_CODE,c.ZDISCONNECTED_CAUSE,c.ZORIGINATED,c.ZANSWERED FROM ZCALLRECORD AS c LEFT JOIN ZHANDLE AS h ON c.Z_PK = h.Z_PK WHERE c.ZSERVICE_PROVIDER = 'com.apple.Telephony' OR c.ZSERVICE_PROVIDER like '%.com.facebook.Messenger';";
    // The same columns as CallHistory, but the address is the handle's normalized value only, with
    // no fallback to a name; only FaceTime calls are read.
    const wchar_t *const FaceTime =
        L"SELECT h.ZNORMALIZEDVALUE,h.ZVALUE,c.ZDURATION,c.ZDATE,c.ZISO_COUNTRY_CODE,c.ZDISCONNECTED_CAUSE,c.ZORIGINATED,c.ZANSWERED \t\tFROM ZCALLRECORD AS c LEFT JOIN ZHANDLE AS h ON c.Z_PK = h.Z_PK WHERE c.ZSERVICE_PROVIDER = 'com.apple.FaceTime';";
    // Column order: remote_uid, date, sender, duration, receiver.
    const wchar_t *const Voicemail =
        L"SELECT v.remote_uid,v.date,v.sender,v.duration,v.receiver FROM voicemail AS v;";
    // Matches both the recordings database and its write-ahead log; '%%' in a LIKE pattern matches
    // as '%' does.
    const wchar_t *const VoiceMemoFiles =
        L"SELECT fileID, relativePath FROM Files WHERE relativePath LIKE '%%/CloudRecordings.db' OR relativePath LIKE '%%/CloudRecordings.db-wal'";
    // Run only on the scratch copy: leaving WAL mode makes SQLite fold the log into the database
    // file.
    const wchar_t *const LeaveWal =
        L"PRAGMA journal_mode=DELETE;";
    // A row here selects VoiceMemoA, whose label column is ZCUSTOMLABELFORSORTING.
    const wchar_t *const VoiceMemoProbe =
        L"SELECT ZCUSTOMLABELFORSORTING FROM ZCLOUDRECORDING";
    // del is 1 when ACHANGE holds a change row for the recording whose hex ZCOLUMNS equals the one
    // compared here.
    const wchar_t *const VoiceMemoA =
        L"SELECT z.ZCUSTOMLABELFORSORTING,z.ZDATE,z.ZDURATION,z.ZPATH,d.pk IS NOT NULL AS del FROM ZCLOUDRECORDING AS z LEFT JOIN (SELECT a.ZENTITYPK AS pk,HEX(a.ZCOLUMNS) AS k FROM ACHANGE AS a WHERE HEX(a.ZCOLUMNS) = '0080') AS d ON z.Z_PK=d.pk;";
    // Differs from VoiceMemoA only in reading ZCUSTOMLABEL for the label.
    const wchar_t *const VoiceMemoB =
        L"SELECT z.ZCUSTOMLABEL,z.ZDATE,z.ZDURATION,z.ZPATH,d.pk IS NOT NULL AS del FROM ZCLOUDRECORDING AS z LEFT JOIN (SELECT a.ZENTITYPK AS pk,HEX(a.ZCOLUMNS) AS k FROM ACHANGE AS a WHERE HEX(a.ZCOLUMNS) = '0080') AS d ON z.Z_PK=d.pk;";
    // A row of this column selects NotesA; any failure, an empty table or a missing file gives
    // NotesB.
    const wchar_t *const NotesProbe =
        L"SELECT ZCREATIONDATE3 FROM ZICCLOUDSYNCINGOBJECT";
    // Reads creation dates from ZCREATIONDATE1 and ZCREATIONDATE3; GROUP BY z.Z_PK keeps one row
    // per note, and dataSize is the length of the note's data blob.
    const wchar_t *const NotesA =
        L"SELECT z.Z_PK,z.ZTITLE1,z.ZSNIPPET,z.ZCREATIONDATE1,z.ZCREATIONDATE3, z.ZTHUMBNAILATTACHMENTIDENTIFIER,z.ZISPASSWORDPROTECTED,z.ZPASSWORDHINT, d.ZCRYPTOTAG,d.ZDATA, f.ZFOLDERTYPE ,(z.ZMARKEDFORDELETION = 1) AS isdelete,LENGTH(d.ZDATA) AS dataSize FROM ZICNOTEDATA AS d LEFT JOIN ZICCLOUDSYNCINGOBJECT AS z ON d.ZNOTE = z.Z_PK LEFT JOIN (SELECT Z_PK, ZFOLDERTYPE FROM ZICCLOUDSYNCINGOBJECT WHERE ZFOLDERTYPE IS NOT NULL) AS f ON F.Z_PK = z.ZFOLDER WHERE z.ZTITLE1 IS NOT NULL GROUP BY z.Z_PK;";
    // Same as NotesA but with ZCREATIONDATE and ZCREATIONDATE1 as the two creation-date columns.
    const wchar_t *const NotesB =
        L"SELECT z.Z_PK,z.ZTITLE1,z.ZSNIPPET,z.ZCREATIONDATE,z.ZCREATIONDATE1, z.ZTHUMBNAILATTACHMENTIDENTIFIER,z.ZISPASSWORDPROTECTED,z.ZPASSWORDHINT, d.ZCRYPTOTAG,d.ZDATA, f.ZFOLDERTYPE ,(z.ZMARKEDFORDELETION = 1) AS isdelete,LENGTH(d.ZDATA) AS dataSize FROM ZICNOTEDATA AS d LEFT JOIN ZICCLOUDSYNCINGOBJECT AS z ON d.ZNOTE = z.Z_PK LEFT JOIN (SELECT Z_PK, ZFOLDERTYPE FROM ZICCLOUDSYNCINGOBJECT WHERE ZFOLDERTYPE IS NOT NULL) AS f ON F.Z_PK = z.ZFOLDER WHERE z.ZTITLE1 IS NOT NULL GROUP BY z.Z_PK;";
    // Rows with a positive ZFILESIZE, joined through ZMEDIA to the object that holds the
    // identifier and file name; a row whose media has no file name keeps NULLs there.
    const wchar_t *const NotesAttachments =
        L"SELECT z1.ZNOTE,z1.ZFILESIZE,z2.ZIDENTIFIER,z2.ZFILENAME FROM ZICCLOUDSYNCINGOBJECT AS z1 LEFT JOIN (SELECT z1.Z_PK AS at,\t\tz1.ZIDENTIFIER,z1.ZFILENAME FROM ZICCLOUDSYNCINGOBJECT AS z1 WHERE z1.ZFILENAME IS NOT NULL) AS z2 ON z1.ZMEDIA = z2.at WHERE z1.ZFILESIZE > 0;";
    // Whether an event takes whole days and the zone it was kept in follow
    // the attachment's columns; an all-day or floating event is a wall clock.
    // Newer calendars also record where they keep an attachment's file.
    // Then the attachment's own identifier and the event's row: an event
    // with several attachments gives one row each, one after the other.
    const wchar_t *const CalendarOld =
        L"SELECT c.summary,c.start_date,c.end_date,c.description,at.filename,at.file_size, c.all_day, c.start_tz, at.UUID AS attachment_uuid, c.ROWID AS event_id FROM CalendarItem AS c LEFT JOIN Attachment AS at ON c.ROWID = at.owner_id WHERE c.entity_type = 2 ORDER BY c.ROWID, at.ROWID;";
    // File name, size and local path come from AttachmentFile through the attachment's file_id; it
    // has twelve columns against CalendarOld's ten.
    const wchar_t *const CalendarNew =
        L"SELECT c.summary,c.start_date,c.end_date,c.description,at.filename,at.file_size, c.all_day, c.start_tz, a.file_id, at.local_path, a.UUID AS attachment_uuid, c.ROWID AS event_id FROM CalendarItem AS c LEFT JOIN Attachment AS a ON c.ROWID = a.owner_id LEFT JOIN AttachmentFile AS at ON a.file_id = at.ROWID WHERE c.entity_type = 2 ORDER BY c.ROWID, a.ROWID;";
    // Where a store lies tells where the reminders keep its attachments.
    const wchar_t *const ReminderStores =
        L"SELECT fileID, domain, relativePath FROM Files WHERE relativePath LIKE '%Container_v1/Stores/Data-%.sqlite' AND flags = 1;";
    // Reminders kept as calendar items of entity_type 3, all read as not deleted.
    const wchar_t *const RemindersOld =
        L"SELECT c.summary,c.description,c.due_date, c.creation_date, (0) AS 'is_deleted' FROM CalendarItem AS c WHERE c.entity_type = 3;";
    // Photo rows (ZKIND = 0) of the older asset table, newest first; PhotosNew reads the same
    // columns from ZASSET, and a database has one of the two tables.
    const wchar_t *const PhotosOld =
        L"select ZGENERICASSET.[Z_PK] as id, ZDIRECTORY as path, ZFILENAME as name, ZSORTTOKEN + 0978307200 as date, ZSAVEDASSETTYPE as type, ZKINDSUBTYPE, ZGENERICASSET.ZKIND, ZTRASHEDDATE + 0, ZFAVORITE, ZDURATION from ZGENERICASSET where name is not null and ZKIND = 0 order by date desc;";
    const wchar_t *const PhotosNew =
        L"select ZASSET.[Z_PK] as id, ZDIRECTORY as path, ZFILENAME as name, ZSORTTOKEN + 0978307200 as date, ZSAVEDASSETTYPE as type, ZKINDSUBTYPE, ZASSET.ZKIND, ZTRASHEDDATE + 0, ZFAVORITE, ZDURATION from ZASSET where name is not null and ZKIND = 0 order by date desc;";
    // Video rows (ZKIND = 1) of the older asset table; VideosNew reads ZASSET.
    const wchar_t *const VideosOld =
        L"select ZGENERICASSET.[Z_PK] as id, ZDIRECTORY as path, ZFILENAME as name, ZSORTTOKEN + 0978307200 as date, ZSAVEDASSETTYPE as type, ZKINDSUBTYPE, ZGENERICASSET.ZKIND, ZTRASHEDDATE + 0, ZFAVORITE, ZDURATION from ZGENERICASSET where name is not null and ZKIND = 1 order by date desc;";
    const wchar_t *const VideosNew =
        L"select ZASSET.[Z_PK] as id, ZDIRECTORY as path, ZFILENAME as name, ZSORTTOKEN + 0978307200 as date, ZSAVEDASSETTYPE as type, ZKINDSUBTYPE, ZASSET.ZKIND, ZTRASHEDDATE + 0, ZFAVORITE, ZDURATION from ZASSET where name is not null and ZKIND = 1 order by date desc;";
    // Image files of apps (flags = 1): camera-roll JPG, JPEG and PNG files and thumbnails under
    // Media/PhotoData are excluded, so they are not given a second time by the photos task.
    // SQLite's LIKE ignores ASCII case by default, so '%.JPG' also matches '.jpg'.
    const wchar_t *const AppImages =
        L"SELECT f.fileID,f.relativePath FROM Files AS f WHERE f.flags = 1 AND NOT (f.relativePath LIKE 'Media/PhotoData/%.JP%G' OR f.relativePath LIKE 'Media/PhotoData/%.PNG' OR f.relativePath LIKE 'Media/PhotoData/Thumbnails/%') AND (f.relativePath LIKE '%.JPG' OR f.relativePath LIKE '%.JPEG' OR f.relativePath LIKE '%.PNG' OR f.relativePath LIKE '%.GIF' OR f.relativePath LIKE '%.ICO' OR f.relativePath LIKE '%.BMP' OR f.relativePath LIKE '%.TIFF' OR f.relativePath LIKE '%.SVG' OR f.relativePath LIKE '%.thumb' OR f.relativePath LIKE '%.WEBP' OR f.relativePath LIKE '%.ICO' OR f.relativePath LIKE '%.gif' OR f.relativePath LIKE '%.psd' OR f.relativePath LIKE '%.Exif' OR f.relativePath LIKE '%.bmp');";
    // Video files of apps; MOV files under Media/PhotoData are excluded as belonging to the camera
    // roll.
    const wchar_t *const AppVideos =
        L"SELECT f.fileID,f.relativePath FROM Files AS f WHERE f.flags = 1 AND NOT (f.relativePath LIKE 'Media/PhotoData/%.MOV') AND (f.relativePath LIKE '%.MOV' OR f.relativePath LIKE '%.MP4' OR f.relativePath LIKE '%.AVI' OR f.relativePath LIKE '%.FLV' OR f.relativePath LIKE '%.M4V' OR f.relativePath LIKE '%.MKV' OR f.relativePath LIKE '%.RMVB' OR f.relativePath LIKE '%.WMV' OR f.relativePath LIKE '%.WebM' OR f.relativePath LIKE '%.MPG' OR f.relativePath LIKE '%.MPEG' OR f.relativePath LIKE '%.RM');";
    // Audio files of apps, by extension; no folder is excluded.
    const wchar_t *const AppAudio =
        L"SELECT f.fileID,f.relativePath FROM Files AS f WHERE f.flags = 1 AND (f.relativePath LIKE '%.WAV' OR f.relativePath LIKE '%.MP3' OR f.relativePath LIKE '%.WMA' OR f.relativePath LIKE '%.OGG' OR f.relativePath LIKE '%.APE' OR f.relativePath LIKE '%.MID' OR f.relativePath LIKE '%.AAC' OR f.relativePath LIKE '%.AMR' OR f.relativePath LIKE '%.M4R' OR f.relativePath LIKE '%.M4A' OR f.relativePath LIKE '%.M4B' OR f.relativePath LIKE '%.FLAC' OR f.relativePath LIKE '%.AIFF' OR f.relativePath LIKE '%.OPUS' OR f.relativePath LIKE '%.Caf' OR f.relativePath LIKE '%.WV' OR f.relativePath LIKE '%.aac' OR f.relativePath LIKE '%.aifc')";
    // Documents and archives of apps, by extension.
    const wchar_t *const AppDocuments =
        L"SELECT f.fileID,f.relativePath FROM Files AS f WHERE f.flags = 1 AND (f.relativePath LIKE '%.TXT' OR f.relativePath LIKE '%.EPUB' OR f.relativePath LIKE '%.PDF' OR f.relativePath LIKE '%.mobi' OR f.relativePath LIKE '%.doc' OR f.relativePath LIKE '%.docx' OR f.relativePath LIKE '%.xls' OR f.relativePath LIKE '%.xlsx' OR f.relativePath LIKE '%.ppt' OR f.relativePath LIKE '%.pptx' OR f.relativePath LIKE '%.csv' OR f.relativePath LIKE '%.vcf' OR f.relativePath LIKE '%.xml' OR f.relativePath LIKE '%.rar' OR f.relativePath LIKE '%.zip' OR f.relativePath LIKE '%.html' OR f.relativePath LIKE '%.apk' OR f.relativePath LIKE '%.EPUB' OR f.relativePath LIKE '%.CAJ' OR f.relativePath LIKE '%.CHM')";
    // Only the first matching row is used (firstOnly); without one, the fixed LineGroupDb path is
    // read.
    const wchar_t *const LineGroupDbFile =
        L"SELECT fileID FROM Files WHERE relativePath LIKE '%%UnifiedGroup.sqlite'";
    const wchar_t *const LineChatDbFile =
        L"SELECT fileID FROM Files WHERE relativePath LIKE '%%Line.sqlite'";
    // One row per group; ZPICTURESTATUS is what the processor has for the group picture.
    const wchar_t *const LineGroups =
        L"SELECT ZID, ZNAME, ZPICTURESTATUS FROM ZUNIFIEDGROUP";
    // Members through the join table; a member whose group or user row is missing comes back with
    // a NULL id.
    const wchar_t *const LineGroupMembers =
        L"SELECT G.ZID, U.ZMID FROM Z_1MEMBERCHATUSERS AS M LEFT JOIN ZUNIFIEDGROUP AS G ON G.Z_PK = M.Z_1GROUPS LEFT JOIN ZUNIFIEDGROUPUSER AS U ON M.Z_2MEMBERCHATUSERS = U.Z_PK;";
    // One row per user with the picture URL and creation time.
    const wchar_t *const LineUsers =
        L"SELECT U.ZMID, U.ZNAME, U.ZSTATUSMESSAGE, U.ZPICTUREURL, U.ZCREATEDTIME FROM ZUSER AS U";
    // Each chat's key, partner or group mid and type.
    const wchar_t *const LineChats =
        L"SELECT Z_PK, ZMID, ZTYPE FROM ZCHAT";
    // Each message with its sender's mid and its chat's mid; a message with no sender row has a
    // NULL sender mid.
    const wchar_t *const LineMessages =
        L"SELECT M.ZCONTENTTYPE, M.ZCHAT, M.ZSENDSTATUS, M.ZTIMESTAMP, M.ZID, M.ZTEXT, M.ZLATITUDE, M.ZLONGITUDE, U.ZMID, M.ZCONTENTMETADATA, C.ZMID AS ZCHATMID FROM ZMESSAGE AS M LEFT JOIN ZUSER AS U ON M.ZSENDER = U.Z_PK LEFT JOIN ZCHAT AS C ON M.ZCHAT = C.Z_PK";
    // Read by position, so the table's column order matters.
    const wchar_t *const WhatsAppPushNames =
        L"select * from ZWAPROFILEPUSHNAME";
    // The group's JID comes from a correlated subquery on the member's chat session.
    const wchar_t *const WhatsAppGroupMembers =
        L"select (select ZCONTACTJID from ZWACHATSESSION where Z_PK = ZWAGROUPMEMBER.ZCHATSESSION)as GNAME,ZMEMBERJID from ZWAGROUPMEMBER";
    // Only sessions of type 0 or 1 that are not hidden.
    const wchar_t *const WhatsAppSessions =
        L"select Z_PK AS SESSIONID, ZSESSIONTYPE AS ISGROUP, ZHIDDEN,ZARCHIVED,ZPARTNERNAME,ZCONTACTJID from ZWACHATSESSION WHERE ZSESSIONTYPE < 2 AND ZHIDDEN = 0";
    // Each message with the group member's JID, that member's push name, the session's partner
    // name, and the push name of a profile whose JID equals the message text (strref).
    const wchar_t *const WhatsAppMessages =
        L"SELECT M.Z_PK, M.ZMESSAGETYPE, M.ZGROUPEVENTTYPE, M.ZISFROMME, M.ZMESSAGESTATUS, M.ZSTARRED, M.ZCHATSESSION, M.ZGROUPMEMBER, M.ZMEDIAITEM, M.ZMESSAGEDATE, M.ZFROMJID, M.ZMEDIASECTIONID, M.ZTEXT, M.ZTOJID, G.ZMEMBERJID AS groupmember, C.ZPUSHNAME AS displayname, S.ZPARTNERNAME AS sessionname, S1.ZPUSHNAME AS strref FROM ZWAMESSAGE AS M LEFT JOIN ZWAGROUPMEMBER AS G ON M.ZGROUPMEMBER = G.Z_PK LEFT JOIN ZWAPROFILEPUSHNAME AS C ON groupmember = C.ZJID LEFT JOIN ZWAPROFILEPUSHNAME AS S1 ON S1.ZJID = M.ZTEXT LEFT JOIN ZWACHATSESSION AS S ON S.Z_PK = M.ZCHATSESSION ";

    // What each statement reads, table by table (needed columns, columns
    // read as empty where a database lacks them, and the columns it only
    // filters on with the value that hides nothing). A statement is read as
    // written wherever it prepares; only a database that refuses it is read
    // through these, for what it holds.
    const StatementReads ManifestAllReads = {{"Files", "fileID domain relativePath flags", ""}};
    // Shared by every statement manifestQuery builds on the file list.
    const StatementReads FileListReads = {{"Files", "fileID relativePath flags", ""}};
    // domain is read as empty where the file list lacks it, so stores are still found by their
    // path.
    const StatementReads ReminderStoresReads = {{"Files", "fileID relativePath flags", "domain"}};
    // A message needs its text, its date, its handle and its direction;
    // chats, the recently-deleted marks and the rest may be missing.
    const StatementReads SmsTextReadsA = {
        {"message", "text date handle_id is_from_me", "ROWID cache_roomnames subject service is_forward error"},
        {"handle", "ROWID id", "uncanonicalized_id country"},
        {"chat", "", "ROWID room_name", "is_filtered=0"},
        {"chat_recoverable_message_join", "", "message_id"},
    };
    // Lacks message.ROWID and the recoverable join table, which only the A statement reads.
    const StatementReads SmsTextReadsB = {
        {"message", "text date handle_id is_from_me", "cache_roomnames subject service is_forward error"},
        {"handle", "ROWID id", "uncanonicalized_id country"},
        {"chat", "", "ROWID room_name", "is_filtered=0"},
    };
    // Here the message text is optional: an attachment row needs the message's ROWID to reach its
    // attachments instead.
    const StatementReads SmsAttachmentReadsA = {
        {"message", "ROWID handle_id is_from_me", "cache_roomnames subject text service is_forward error"},
        {"handle", "ROWID id", "uncanonicalized_id country"},
        {"message_attachment_join", "message_id attachment_id", ""},
        {"attachment", "ROWID filename", "created_date", "hide_attachment=0"},
        {"chat", "", "ROWID room_name", "is_filtered=0"},
        {"chat_recoverable_message_join", "", "message_id"},
    };
    // As SmsAttachmentReadsA without the recoverable join table.
    const StatementReads SmsAttachmentReadsB = {
        {"message", "ROWID handle_id is_from_me", "cache_roomnames subject text service is_forward error"},
        {"handle", "ROWID id", "uncanonicalized_id country"},
        {"message_attachment_join", "message_id attachment_id", ""},
        {"attachment", "ROWID filename", "created_date", "hide_attachment=0"},
        {"chat", "", "ROWID room_name", "is_filtered=0"},
    };
    // Every handle column is optional, so a member row survives a handle that lacks them.
    const StatementReads SmsMembersReads = {
        {"chat_handle_join", "chat_id handle_id", ""},
        {"handle", "", "ROWID id uncanonicalized_id country service"},
        {"message", "cache_roomnames", ""},
        {"chat", "ROWID room_name", "successful_query", "is_filtered=0"},
    };
    // Only ROWID is needed; every name field may be read as empty.
    const StatementReads ContactPersonsReads = {
        {"ABPerson", "ROWID",
         "First Last Middle FirstPhonetic MiddlePhonetic LastPhonetic Organization Department Note Birthday JobTitle "
         "Nickname Prefix Suffix CreationDate ModificationDate CompositeNameFallback AlternateBirthday"},
    };
    // The label table may be absent or partial: labels are then read as empty.
    const StatementReads ContactMultiValuesReads = {
        {"ABMultiValue", "UID record_id property value", "label"},
        {"ABMultiValueLabel", "", "ROWID value"},
    };
    // Keys may be missing: entries are then read without them.
    const StatementReads ContactEntriesReads = {
        {"ABMultiValueEntry", "parent_id value", "key"},
        {"ABMultiValueEntryKey", "", "ROWID value"},
    };
    // crop_width may be missing; record_id and the picture data are needed.
    const StatementReads ContactImagesReads = {{"ABFullSizeImage", "record_id data", "crop_width"}};
    // Shared by both full-text statements, which read the same columns.
    const char *const FullTextColumns = "c0First c1Last c2Middle c6Organization c8Department c9Note c16Phone "
                                        "c17Email c18Address c20URL c10Birthday c23Date c21RelatedNames "
                                        "c19SocialProfile c22IM";
    // docid and ABPerson.ROWID are needed: without them no row can be told deleted.
    const StatementReads ContactFullTextDeletedReads = {
        {"ABPersonFullTextSearch_content", "docid", FullTextColumns},
        {"ABPerson", "ROWID", ""},
    };
    // The index columns are all optional: the plain statement filters on nothing.
    const StatementReads ContactFullTextReads = {{"ABPersonFullTextSearch_content", "", FullTextColumns}};
    // url and type are needed; the folder's title and the parent link may be missing.
    const StatementReads BookmarksReads = {{"bookmarks", "url type", "title parent id"}};
    // Only the item's url is needed: an item still shows its address without any visit.
    const StatementReads SafariHistoryReads = {
        {"history_items", "url", "id"},
        {"history_visits", "", "title visit_time history_item"},
    };
    // ZSERVICE_PROVIDER is needed because it decides which calls are telephone calls.
    const StatementReads CallHistoryReads = {
        {"ZCALLRECORD", "ZSERVICE_PROVIDER",
         "Z_PK ZNAME ZDURATION ZDATE ZISO_COUNTRY_CODE ZDISCONNECTED_CAUSE ZORIGINATED ZANSWERED"},
        {"ZHANDLE", "", "Z_PK ZNORMALIZEDVALUE ZVALUE"},
    };
    // As CallHistoryReads without ZNAME, which the FaceTime statement does not read.
    const StatementReads FaceTimeReads = {
        {"ZCALLRECORD", "ZSERVICE_PROVIDER",
         "Z_PK ZDURATION ZDATE ZISO_COUNTRY_CODE ZDISCONNECTED_CAUSE ZORIGINATED ZANSWERED"},
        {"ZHANDLE", "", "Z_PK ZNORMALIZEDVALUE ZVALUE"},
    };
    // remote_uid is needed; the other columns may be read as empty.
    const StatementReads VoicemailReads = {{"voicemail", "remote_uid", "date sender duration receiver"}};
    // ZPATH is needed to find the recording's file; the deleted marks come from ACHANGE and may be
    // missing.
    const StatementReads VoiceMemoReadsA = {
        {"ZCLOUDRECORDING", "ZPATH", "Z_PK ZCUSTOMLABELFORSORTING ZDATE ZDURATION"},
        {"ACHANGE", "", "ZENTITYPK ZCOLUMNS"},
    };
    // As VoiceMemoReadsA with ZCUSTOMLABEL as the label column.
    const StatementReads VoiceMemoReadsB = {
        {"ZCLOUDRECORDING", "ZPATH", "Z_PK ZCUSTOMLABEL ZDATE ZDURATION"},
        {"ACHANGE", "", "ZENTITYPK ZCOLUMNS"},
    };
    // The note's link and data are needed, as are its key and title, which the statement filters
    // on.
    const StatementReads NotesReadsA = {
        {"ZICNOTEDATA", "ZNOTE ZDATA", "ZCRYPTOTAG"},
        {"ZICCLOUDSYNCINGOBJECT", "Z_PK ZTITLE1",
         "ZSNIPPET ZCREATIONDATE1 ZCREATIONDATE3 ZTHUMBNAILATTACHMENTIDENTIFIER ZISPASSWORDPROTECTED ZPASSWORDHINT "
         "ZFOLDERTYPE ZFOLDER ZMARKEDFORDELETION"},
    };
    // As NotesReadsA with the B statement's creation-date columns.
    const StatementReads NotesReadsB = {
        {"ZICNOTEDATA", "ZNOTE ZDATA", "ZCRYPTOTAG"},
        {"ZICCLOUDSYNCINGOBJECT", "Z_PK ZTITLE1",
         "ZSNIPPET ZCREATIONDATE ZCREATIONDATE1 ZTHUMBNAILATTACHMENTIDENTIFIER ZISPASSWORDPROTECTED ZPASSWORDHINT "
         "ZFOLDERTYPE ZFOLDER ZMARKEDFORDELETION"},
    };
    // ZNOTE and ZFILESIZE are needed; the media link and its name may be missing.
    const StatementReads NotesAttachmentsReads = {
        {"ZICCLOUDSYNCINGOBJECT", "ZNOTE ZFILESIZE", "Z_PK ZIDENTIFIER ZFILENAME ZMEDIA"},
    };
    // entity_type is needed to tell events from reminders.
    const StatementReads CalendarOldReads = {
        {"CalendarItem", "entity_type", "ROWID summary start_date end_date description all_day start_tz"},
        {"Attachment", "", "ROWID filename file_size owner_id UUID"},
    };
    // The attachment and its file row are both optional, so events without attachments still come.
    const StatementReads CalendarNewReads = {
        {"CalendarItem", "entity_type", "ROWID summary start_date end_date description all_day start_tz"},
        {"Attachment", "", "ROWID owner_id file_id UUID"},
        {"AttachmentFile", "", "ROWID filename file_size local_path"},
    };
    // Reminders also need entity_type, which selects them among the calendar items.
    const StatementReads RemindersOldReads = {
        {"CalendarItem", "entity_type", "summary description due_date creation_date"},
    };
    // Columns the asset statements may read as empty.
    const char *const AssetColumns = "Z_PK ZSORTTOKEN ZSAVEDASSETTYPE ZKINDSUBTYPE ZTRASHEDDATE ZFAVORITE ZDURATION";
    // The folder, file name and kind are needed in both asset tables.
    const StatementReads OldAssetReads = {{"ZGENERICASSET", "ZDIRECTORY ZFILENAME ZKIND", AssetColumns}};
    // The same reads on the newer asset table.
    const StatementReads NewAssetReads = {{"ZASSET", "ZDIRECTORY ZFILENAME ZKIND", AssetColumns}};
    // ZID is needed; the name and the picture status may be missing.
    const StatementReads LineGroupsReads = {{"ZUNIFIEDGROUP", "ZID", "ZNAME ZPICTURESTATUS"}};
    // Every column of the member join is needed: no member can be placed without them.
    const StatementReads LineGroupMembersReads = {
        {"Z_1MEMBERCHATUSERS", "Z_1GROUPS Z_2MEMBERCHATUSERS", ""},
        {"ZUNIFIEDGROUP", "Z_PK ZID", ""},
        {"ZUNIFIEDGROUPUSER", "Z_PK ZMID", ""},
    };
    // ZMID is needed; the other user fields may be missing.
    const StatementReads LineUsersReads = {{"ZUSER", "ZMID", "ZNAME ZSTATUSMESSAGE ZPICTUREURL ZCREATEDTIME"}};
    // Every chat column is needed.
    const StatementReads LineChatsReads = {{"ZCHAT", "Z_PK ZMID ZTYPE", ""}};
    // The sender tells who wrote a message: without it every message would read as the owner's.
    const StatementReads LineMessagesReads = {
        {"ZMESSAGE", "ZCONTENTTYPE ZCHAT ZTIMESTAMP ZTEXT ZSENDER",
         "ZSENDSTATUS ZID ZLATITUDE ZLONGITUDE ZCONTENTMETADATA"},
        {"ZUSER", "Z_PK ZMID", ""},
        {"ZCHAT", "", "Z_PK ZMID"},
    };
    // The push names are read by position: both columns are needed.
    const StatementReads WhatsAppPushNamesReads = {{"ZWAPROFILEPUSHNAME", "ZJID ZPUSHNAME", ""}};
    // Both tables are needed in full to give each member its group's JID.
    const StatementReads WhatsAppGroupMembersReads = {
        {"ZWAGROUPMEMBER", "ZCHATSESSION ZMEMBERJID", ""},
        {"ZWACHATSESSION", "Z_PK ZCONTACTJID", ""},
    };
    // ZHIDDEN = 0 is the filter that hides nothing when the column is missing.
    const StatementReads WhatsAppSessionsReads = {
        {"ZWACHATSESSION", "Z_PK ZSESSIONTYPE ZCONTACTJID", "ZARCHIVED ZPARTNERNAME", "ZHIDDEN=0"},
    };

    // A locked database is waited for this long while tasks are built; past
    // that the category is reported as failed rather than built on a guess.
    constexpr int BuildWaitMs = 5000;

    // Returns a reference to the new task so a builder can still set its error, lookupError or
    // scratch; the task sits behind a unique_ptr, so the reference stays valid as the list grows.
    CDBTask &appendTask(DBTaskList &tasks, int32_t category, std::vector<DBQuery> queries,
                        std::unique_ptr<IDBProcessor> processor)
    {
        // Every task here is an SQLite task.
        tasks.push_back(std::make_unique<CDBTask>(category, DBTYPE_SQLITE, std::move(queries), std::move(processor)));
        return *tasks.back();
    }

    // Converts statement texts and paths to the UTF-8 that the SQLite API takes.
    std::string utf8(const std::wstring &text)
    {
        return WideToUtf8(text);
    }

    // The two SQLite results that mean another connection holds the database.
    bool isLocked(int result)
    {
        return result == SQLITE_BUSY || result == SQLITE_LOCKED;
    }

    // What the statement gives on the database: SQLITE_ROW or SQLITE_DONE
    // when it is stepped once, SQLITE_OK when it only prepares, an error
    // otherwise; SQLITE_CANTOPEN for a missing file. Nothing when the
    // database stays locked.
    std::optional<int> tryStatement(const std::wstring &dbPath, const wchar_t *statementText, bool step)
    {
        // Each call opens and closes its own connection, so a builder that makes three probes
        // opens the database three times.
        sqlite3 *db = nullptr;
        // Any open failure, not only a missing file, is given as SQLITE_CANTOPEN.
        if (OpenBackupDatabase(dbPath, &db) != SQLITE_OK)
            return SQLITE_CANTOPEN;
        // Busy results are retried for up to BuildWaitMs before they are given back.
        BusyWait wait {nullptr, BuildWaitMs};
        WaitWhileBusy(db, &wait);
        sqlite3_stmt *statement = nullptr;
        int result = sqlite3_prepare_v2(db, utf8(statementText).c_str(), -1, &statement, nullptr);
        if (result == SQLITE_OK && step)
            result = sqlite3_step(statement);
        // Finalizing a statement that failed to prepare (null) is harmless in SQLite.
        sqlite3_finalize(statement);
        sqlite3_close_v2(db);
        // A busy or locked result from preparing or stepping gives no answer, and the builder then
        // appends no task.
        if (isLocked(result))
            return std::nullopt;
        return result;
    }

    // Variant A when one step of the probe gives a row; B otherwise (also for
    // a missing file, table or column, or an empty table). Nothing when the
    // database stays locked.
    std::optional<bool> probe(const std::wstring &dbPath, const wchar_t *statementText)
    {
        // SQLITE_DONE (an empty result) and every error give false; only a lock gives nothing.
        const std::optional<int> result = tryStatement(dbPath, statementText, true);
        return result ? std::optional<bool>(*result == SQLITE_ROW) : std::nullopt;
    }

    // Whether the statement prepares on the database: its tables and
    // columns exist. False for a missing file; nothing when it stays locked.
    std::optional<bool> prepares(const std::wstring &dbPath, const wchar_t *statementText)
    {
        // Only SQLITE_OK counts: a missing table or column makes preparing fail.
        const std::optional<int> result = tryStatement(dbPath, statementText, false);
        return result ? std::optional<bool>(*result == SQLITE_OK) : std::nullopt;
    }

    // Only the first occurrence is replaced; text without the pattern is left unchanged.
    void replaceOnce(std::wstring &text, const std::wstring &pattern, const std::wstring &replacement)
    {
        const size_t at = text.find(pattern);
        if (at != std::wstring::npos)
            text.replace(at, pattern.size(), replacement);
    }

    // A message statement with the archived text as its last column; the
    // text messages then include those whose text is only there.
    std::wstring withAttributedBody(std::wstring statement)
    {
        // Adds the column before the first " FROM message AS m"; the replaced text still ends in
        // that pattern, so later insertions land after this one.
        replaceOnce(statement, L" FROM message AS m", L", m.attributedBody FROM message AS m");
        // Only the text statements contain this filter: on the attachment statements just the
        // column is added.
        replaceOnce(statement, L"WHERE text is not null", L"WHERE (m.text IS NOT NULL OR m.attributedBody IS NOT NULL)");
        return statement;
    }

    // Adds columns a builder adds to a statement to what it reads of a table.
    StatementReads withOptional(StatementReads reads, const std::string &table, const std::string &columns)
    {
        // Each TableRead of that table gets the columns as optional; a table not among the reads
        // is left unchanged.
        for (TableRead &read : reads) {
            if (read.table == table)
                read.optional += " " + columns;
        }
        return reads;
    }

    using ManifestRows = std::vector<std::pair<std::wstring, std::wstring>>;

    // The rows of a statement on an open file list, as (first column,
    // second column) texts; the SQLite result that ended it, or the one
    // that refused it (with prepared false).
    int readManifestRows(sqlite3 *db, const wchar_t *statementText, bool firstOnly, ManifestRows &rows,
                         bool &prepared)
    {
        // Cleared first so a failed read leaves no rows from an earlier call.
        rows.clear();
        BusyWait wait {nullptr, BuildWaitMs};
        WaitWhileBusy(db, &wait);
        sqlite3_stmt *statement = nullptr;
        int result = sqlite3_prepare_v2(db, utf8(statementText).c_str(), -1, &statement, nullptr);
        // Tells a statement the database refuses (as on a missing table) from one that fails while
        // being stepped.
        prepared = result == SQLITE_OK;
        if (prepared) {
            // With firstOnly the loop stops after the first row whether or not it was kept, so the
            // result returned is then SQLITE_ROW.
            while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
                auto text = [&](int column) {
                    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                    return value ? Utf8ToWide(value) : std::wstring();
                };
                // A row without a file id names nothing; the rows after it still count.
                if (sqlite3_column_type(statement, 0) != SQLITE_NULL)
                    rows.emplace_back(text(0), sqlite3_column_count(statement) > 1 ? text(1) : std::wstring());
                if (firstOnly)
                    break;
            }
        }
        // Runs whether or not preparing succeeded.
        sqlite3_finalize(statement);
        return result;
    }

    // Rows of a statement on Manifest.db, as (first column, second column)
    // texts. 0 also for a missing file list (no rows); else the
    // DBExecutorError of a file list that stays locked, or is damaged
    // (DBERROR_MANIFEST_DAMAGED). A damaged list is read for what SQLite
    // reaches of it: its rows are given, and lookupError is set when it
    // lost some, among which those asked for may be.
    int manifestRows(const std::wstring &backupPath, const wchar_t *statementText, bool firstOnly, ManifestRows &rows,
                     int &lookupError)
    {
        // Cleared so a caller never sees rows left from an earlier call.
        rows.clear();
        const std::wstring path = backupPath + ManifestDb;
        // No file list is no error: callers then keep their default database paths.
        if (!PathExists(path))
            return 0;
        sqlite3 *db = nullptr;
        int result = OpenBackupDatabase(path, &db);
        if (result != SQLITE_OK)
            return ManifestErrorOf(DBERROR_UNREADABLE);
        bool prepared = false;
        result = readManifestRows(db, statementText, firstOnly, rows, prepared);
        sqlite3_close_v2(db);
        // A lock is reported as such; no copy is tried for it.
        if (isLocked(result)) {
            VARDEX_LOGW(L"Manifest.db stays locked: %ls", backupPath.c_str());
            return DBERROR_LOCKED;
        }
        if (const int error = ManifestErrorOf(CategoryErrorOf(result))) {
            // Only a damaged file list is read again, from a copy that CManifestSalvage provides;
            // any other error, a missing copy or a copy that fails to open gives back the first
            // error.
            const CManifestSalvage::Copy copy = CManifestSalvage::Instance().CopyOf(path);
            if (error != DBERROR_MANIFEST_DAMAGED || copy.path.empty() ||
                OpenBackupDatabase(copy.path, &db) != SQLITE_OK)
                return error;
            result = readManifestRows(db, statementText, firstOnly, rows, prepared);
            sqlite3_close_v2(db);
            // A copy that fails too gives back the first error, not the copy's.
            if (CategoryErrorOf(result))
                return error;
            // lookupError is only ever set here, never cleared, so a caller starts it at 0 and one
            // damaged read across several calls keeps it set.
            if (!copy.complete)
                lookupError = DBERROR_MANIFEST_DAMAGED;
        }
        // A statement the file list refuses means it lacks the Files table or its columns.
        return prepared ? 0 : DBERROR_NO_TABLES;
    }

    // A task that stands for a category that could not be built.
    void appendFailedTask(DBTaskList &tasks, int32_t category, int error)
    {
        // A task with no statements and no processor, carrying only the error for the category.
        appendTask(tasks, category, {}, nullptr).error = error;
    }

    bool endsWith(const std::wstring &text, const std::wstring &suffix)
    {
        // Compares the tail of text with suffix; a suffix longer than the text never matches.
        return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    }

    // The recordings database to read. Its newer copy and write-ahead log,
    // when the file list names them, are copied into scratch so that the log
    // is applied to our copy: nothing is ever created in the backup. Returns
    // the file list's DBExecutorError, 0 when it could be read (lookupError
    // set when only in part).
    int prepareVoiceMemoDatabase(const std::wstring &backupPath, const ScratchFolder &scratch, std::wstring &database,
                                 int &lookupError)
    {
        // Set first so every early return leaves the fixed path to read.
        database = backupPath + VoiceMemoDb;
        ManifestRows rows;
        // A file-list error is returned with the default path in place; the caller turns it into a
        // failed task.
        if (const int error = manifestRows(backupPath, VoiceMemoFiles, false, rows, lookupError))
            return error;
        // Without a scratch folder nothing can be copied, so the backup's database is read in
        // place.
        if (scratch.Path().empty())
            return 0;
        const std::wstring copy = scratch.Path() + L"/CloudRecordings.db";

        int copied = 0;
        for (const auto &[fileID, relativePath] : rows) {
            // Keeps only rows whose path names the recordings file.
            if (relativePath.find(L"CloudRecordings.db") == std::wstring::npos)
                continue;
            // A file id the backup has no file for is skipped.
            const std::wstring source = DBMediaManager::FileIdPath(backupPath, fileID);
            if (source.empty())
                continue;
            if (endsWith(relativePath, L"-wal")) {
                if (DBMediaManager::CopyLocalFile(source, copy + L"-wal"))
                    ++copied;
            } else {
                // Set to the backup's file before copying, so a failed copy still reads that file,
                // without its log.
                database = source;
                if (DBMediaManager::CopyLocalFile(source, copy)) {
                    database = copy;
                    ++copied;
                }
            }
        }
        // Only after two successful copies is the log folded in; with one, the copy is read as it
        // is.
        if (copied == 2) {
            // Our own copy: open it writable so that leaving WAL mode folds the log in.
            sqlite3 *db = nullptr;
            // The copy in scratch is opened writable: nothing is written to the backup, and
            // journal_mode=DELETE checkpoints the log into the copy and leaves WAL mode.
            if (sqlite3_open_v2(utf8(copy).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
                sqlite3_exec(db, utf8(LeaveWal).c_str(), nullptr, nullptr, nullptr);
            // Closing is also needed when opening failed, since SQLite may still have given a
            // handle.
            sqlite3_close_v2(db);
        }
        // Copy failures are no error: the database found (copy or original) is read.
        return 0;
    }

    // The database the file list names for a statement, else defaultDb.
    // Returns the file list's DBExecutorError, 0 when it could be read
    // (lookupError set when only in part).
    int manifestDatabase(const std::wstring &backupPath, const wchar_t *statementText, const wchar_t *defaultDb,
                         std::wstring &database, int &lookupError)
    {
        // The default is kept when the file list has no file list, no match, or a match without a
        // file.
        database = backupPath + defaultDb;
        ManifestRows rows;
        // Only the first match is read: a backup with several matching files uses the first one
        // SQLite gives.
        if (const int error = manifestRows(backupPath, statementText, true, rows, lookupError))
            return error;
        if (!rows.empty()) {
            // An empty path means the backup holds no file for that id, so the default stays.
            const std::wstring path = DBMediaManager::FileIdPath(backupPath, rows.front().first);
            if (!path.empty())
                database = path;
        }
        return 0;
    }

    // Both statements are sub-type 0: only the one whose asset table exists prepares, and the
    // other is left to fail.
    std::vector<DBQuery> cameraRollQueries(const std::wstring &db, bool videos)
    {
        return {{0, db, videos ? VideosOld : PhotosOld, OldAssetReads},
                {0, db, videos ? VideosNew : PhotosNew, NewAssetReads}};
    }

    // A single statement of sub-type 0 on the backup's file list.
    std::vector<DBQuery> manifestQuery(const std::wstring &backupPath, const wchar_t *statementText)
    {
        return {{0, backupPath + ManifestDb, statementText, FileListReads}};
    }

    // The messages statements as the builder gives them for a database's
    // variant: with the recently-deleted marks, the archived text and the
    // attachment's sent name where it has them, and each message's room.
    std::vector<DBQuery> smsQueries(const std::wstring &db, bool withDeleted, bool withBody, bool withTransferName)
    {
        // withDeleted chooses the A or B statements and their reads together, so statement and
        // reads always match.
        std::wstring text = withDeleted ? SmsTextA : SmsTextB;
        std::wstring attachments = withDeleted ? SmsAttachmentA : SmsAttachmentB;
        StatementReads textReads = withDeleted ? SmsTextReadsA : SmsTextReadsB;
        StatementReads attachmentReads = withDeleted ? SmsAttachmentReadsA : SmsAttachmentReadsB;
        if (withBody) {
            text = withAttributedBody(std::move(text));
            attachments = withAttributedBody(std::move(attachments));
            textReads = withOptional(std::move(textReads), "message", "attributedBody");
            attachmentReads = withOptional(std::move(attachmentReads), "message", "attributedBody");
        }
        // The room a group message belongs to, also where no chat names it.
        replaceOnce(text, L" FROM message AS m", L", m.cache_roomnames FROM message AS m");
        // Added after the archived text when there is one: a text statement then ends "…,
        // m.attributedBody, m.cache_roomnames FROM message AS m", and an attachment statement with
        // both options ends "…, m.attributedBody, m.cache_roomnames, att.transfer_name".
        replaceOnce(attachments, L" FROM message AS m", L", m.cache_roomnames FROM message AS m");
        if (withTransferName) {
            replaceOnce(attachments, L" FROM message AS m", L", att.transfer_name FROM message AS m");
            // transfer_name is read as empty wherever the attachment table lacks it.
            attachmentReads = withOptional(std::move(attachmentReads), "attachment", "transfer_name");
        }
        // Sub-types 0, 1 and 2: text messages, attachments and chat members, the same numbers the
        // SMS records use.
        return {{0, db, std::move(text), std::move(textReads)},
                {1, db, std::move(attachments), std::move(attachmentReads)},
                {2, db, SmsMembers, SmsMembersReads}};
    }
}

// The file list is read as a whole with no probe; a missing or damaged file list is left to the
// task's run to report.
void AddManifestTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_MANIFEST, {{0, backupPath + ManifestDb, ManifestAll, ManifestAllReads}},
               std::make_unique<CDBTaskManifest>());
    VARDEX_LOG("Add scan task:manifest");
}

// Three checks decide the SMS statements: the recently-deleted marks, the archived text column and
// the attachment's sent name.
void AddSmsTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    const std::wstring db = backupPath + SmsDb;
    // Nothing (a lock) ends the builder without any task, as do the next two checks.
    const std::optional<bool> withDeleted = probe(db, SmsProbe);
    if (!withDeleted)
        return;
    const std::optional<bool> withBody = prepares(db, SmsBodyColumn);
    if (!withBody)
        return;
    const std::optional<bool> withTransferName = prepares(db, SmsTransferNameColumn);
    if (!withTransferName)
        return;
    appendTask(tasks, DBAPP_SMS, smsQueries(db, *withDeleted, *withBody, *withTransferName),
               std::make_unique<CDBScanSMS>());
    VARDEX_LOG("Add scan task:SMS");
}

// Whether the deleted-only index statement prepares decides both the statement and how the
// processor tells the living contacts from the deleted.
void AddAddressBookTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    const std::wstring db = backupPath + ContactsDb;
    // False for a missing file, a missing index table or a missing ABPerson table; nothing for a
    // lock.
    const std::optional<bool> byRowId = prepares(db, ContactFullTextDeleted);
    if (!byRowId)
        return;
    // The pictures come from their own database as sub-type 3; the other sub-types read the
    // contacts database.
    appendTask(tasks, DBAPP_ADDRESSBOOK,
               {{0, db, ContactPersons, ContactPersonsReads},
                {1, db, ContactMultiValues, ContactMultiValuesReads},
                {2, db, ContactEntries, ContactEntriesReads},
                {3, backupPath + ContactImagesDb, ContactImages, ContactImagesReads},
                {4, db, *byRowId ? ContactFullTextDeleted : ContactFullText,
                 *byRowId ? ContactFullTextDeletedReads : ContactFullTextReads}},
               std::make_unique<CDBScanAddressBook>(*byRowId ? CDBScanAddressBook::LiveByRowId
                                                             : CDBScanAddressBook::LiveByContent));
    VARDEX_LOG("Add scan task:AddressBook");
}

// A single statement on the bookmarks database, with no probe.
void AddBookmarksTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_BOOKMARKS, {{0, backupPath + BookmarksDb, Bookmarks, BookmarksReads}}, std::make_unique<CDBScanBookmarks>());
    VARDEX_LOG("Add scan task:BookMarks");
}

// The two history databases give sub-types 0 and 1, read with the same statement and reads.
void AddSafariHistoryTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_SAFARI_HISTORY,
               {{0, backupPath + SafariHistoryDb, SafariHistory, SafariHistoryReads},
                {1, backupPath + SafariHistoryDb2, SafariHistory, SafariHistoryReads}},
               std::make_unique<CDBScanSafariHistory>());
    VARDEX_LOG("Add scan task:fariHistory");
}

// Telephone and Messenger calls only; FaceTime calls form their own task on the same database.
void AddCallHistoryTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_CALL_HISTORY, {{0, backupPath + CallHistoryDb, CallHistory, CallHistoryReads}},
               std::make_unique<CDBScanCallHistory>());
    VARDEX_LOG("Add scan task:CallHistory");
}

// Reads the call history database again, selecting only FaceTime calls.
void AddFaceTimeTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_FACETIME, {{0, backupPath + CallHistoryDb, FaceTime, FaceTimeReads}}, std::make_unique<CDBScanFaceTime>());
    VARDEX_LOG("Add scan task:FaceTime");
}

// A single statement on the voicemail database.
void AddVoicemailTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_VOICEMAIL, {{0, backupPath + VoicemailDb, Voicemail, VoicemailReads}},
               std::make_unique<CDBScanVoiceMaill>());
    VARDEX_LOG("Add scan task:VoiceMail");
}

// The scratch folder is made first so the copies exist before probing; moved into the task, it
// lasts as long as the task does, and is destroyed on return when no task is appended.
void AddVoiceMemoTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    auto scratch = std::make_unique<ScratchFolder>();
    std::wstring db;
    int lookupError = 0;
    // A file-list error becomes a failed task instead of a scan of a database that may be the
    // wrong one.
    if (const int error = prepareVoiceMemoDatabase(backupPath, *scratch, db, lookupError))
        return appendFailedTask(tasks, DBAPP_VOICEMEMO, error);
    // Probes the database chosen above, which may be the scratch copy with the log folded in.
    const std::optional<bool> sortingLabel = probe(db, VoiceMemoProbe);
    if (!sortingLabel)
        return;
    // The sub-type (0 for A, 1 for B) tells the processor which label column its rows carry.
    CDBTask &task = appendTask(tasks, DBAPP_VOICEMEMO,
                               {{*sortingLabel ? 0 : 1, db, *sortingLabel ? VoiceMemoA : VoiceMemoB,
                                 *sortingLabel ? VoiceMemoReadsA : VoiceMemoReadsB}},
                               std::make_unique<CDBScanVoicememo>());
    task.scratch = std::move(scratch);
    task.lookupError = lookupError;
    VARDEX_LOG("Add scan task:VoiceMemo");
}

// The probe picks which two creation-date columns are read.
void AddNotesTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    const std::wstring db = backupPath + NotesDb;
    const std::optional<bool> newer = probe(db, NotesProbe);
    if (!newer)
        return;
    // The attachments are sub-type 1 on the same database, read in either case.
    appendTask(tasks, DBAPP_NOTES, {{0, db, *newer ? NotesA : NotesB, *newer ? NotesReadsA : NotesReadsB},
                {1, db, NotesAttachments, NotesAttachmentsReads}},
               std::make_unique<CDBScanNotes>());
    VARDEX_LOG("Add scan task:Notes");
}

// No probe: both statements are given, and which one prepares decides which is read.
void AddCalendarTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    const std::wstring db = backupPath + CalendarDb;
    // One of the two fails to prepare on any given database.
    appendTask(tasks, DBAPP_CALENDAR, {{0, db, CalendarOld, CalendarOldReads}, {0, db, CalendarNew, CalendarNewReads}},
               std::make_unique<CDBScanCalender>());
    VARDEX_LOG("Add scan task:Calendar");
}

// Sub-type 0 lists the reminder stores from the file list; sub-type 1 reads the older reminders
// kept in the calendar database.
void AddRemindersTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_REMINDERS,
               {{0, backupPath + ManifestDb, ReminderStores, ReminderStoresReads},
                {1, backupPath + CalendarDb, RemindersOld, RemindersOldReads}},
               std::make_unique<CDBScanReminder>());
    VARDEX_LOG("Add scan task:Reminders");
}

// The camera roll's photos from the photos database, in both table layouts.
void AddPhotosTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_PHOTOS, cameraRollQueries(backupPath + PhotosDb, false), std::make_unique<CDBScanPhotos>());
    VARDEX_LOG("Add scan task:Photos");
}

// Videos from the same photos database as AddPhotosTask.
void AddVideoTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_VIDEO, cameraRollQueries(backupPath + PhotosDb, true), std::make_unique<CDBScanVideo>());
    VARDEX_LOG("Add scan task:Video");
}

// For a device the folder given must hold a Photos.sqlite copied from it; a processor of its own
// handles the rows.
void AddDevicePhotosTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_PHOTOS, cameraRollQueries(backupPath + L"/Photos.sqlite", false),
               std::make_unique<CDBScanAFCPhotos>());
    DebugTraceA("Add scan task: AFCPhotos\n");
}

// As AddDevicePhotosTask, for videos.
void AddDeviceVideoTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_VIDEO, cameraRollQueries(backupPath + L"/Photos.sqlite", true),
               std::make_unique<CDBScanAFCVedio>());
    DebugTraceA("Add scan task:AFCVideo\n");
}

// App images come from the file list itself; no database of the app is read.
void Add3rdImageTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_3RD_IMAGE, manifestQuery(backupPath, AppImages), std::make_unique<CDBScan3rdImage>());
    VARDEX_LOG("Add scan task:3rdImage");
}

// App videos from the file list, with camera-roll videos excluded by the statement.
void Add3rdVideoTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_3RD_VIDEO, manifestQuery(backupPath, AppVideos), std::make_unique<CDBScan3rdVideo>());
    VARDEX_LOG("Add scan task:3rdVideo");
}

// App audio from the file list.
void Add3rdAudioTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_3RD_AUDIO, manifestQuery(backupPath, AppAudio), std::make_unique<CDBScan3rdAudio>());
    VARDEX_LOG("Add scan task:3rdAudio");
}

// App documents from the file list.
void Add3rdDocumentTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    appendTask(tasks, DBAPP_3RD_DOCUMENT, manifestQuery(backupPath, AppDocuments),
               std::make_unique<CDBScan3rdDocument>());
    DebugTraceA("Add scan task:3rdDocument\n");
}

// Both LINE databases are found through the file list; one lookupError collects damage from either
// lookup.
void AddLineTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    std::wstring groupDb, chatDb;
    int lookupError = 0;
    int error = manifestDatabase(backupPath, LineGroupDbFile, LineGroupDb, groupDb, lookupError);
    // The chat database is looked up only when the group lookup succeeded.
    if (!error)
        error = manifestDatabase(backupPath, LineChatDbFile, LineChatDb, chatDb, lookupError);
    // An error from either lookup becomes one failed task for the category.
    if (error)
        return appendFailedTask(tasks, DBAPP_LINE, error);
    // Sub-types 0 and 1 read the group database, 2 to 4 the chat database.
    CDBTask &task = appendTask(tasks, DBAPP_LINE,
                               {{0, groupDb, LineGroups, LineGroupsReads},
                                {1, groupDb, LineGroupMembers, LineGroupMembersReads},
                                {2, chatDb, LineUsers, LineUsersReads},
                                {3, chatDb, LineChats, LineChatsReads},
                                {4, chatDb, LineMessages, LineMessagesReads}},
                               std::make_unique<CDBScanLINE>());
    // A damaged file list read in part still gives the task, marked so its results can be told
    // incomplete.
    task.lookupError = lookupError;
    VARDEX_LOG("Add scan task: Line");
}

// All four statements read one fixed database.
void AddWhatsAppTask(const std::wstring &backupPath, DBTaskList &tasks)
{
    const std::wstring db = backupPath + WhatsAppDb;
    // The message reads come from the processor class, which owns what its rows must hold.
    appendTask(tasks, DBAPP_WHATSAPP,
               {{0, db, WhatsAppPushNames, WhatsAppPushNamesReads},
                {1, db, WhatsAppGroupMembers, WhatsAppGroupMembersReads},
                {2, db, WhatsAppSessions, WhatsAppSessionsReads},
                {3, db, WhatsAppMessages, CDBScanWhatsApp::MessageReads()}},
               std::make_unique<CDBScanWhatsApp>());
    VARDEX_LOG("Add scan task: WhatsApp");
}

// Matches one bit only: a mask of several bits, or any unknown value, gives nullptr.
DBTaskBuilder BackupTaskBuilder(int32_t categoryBit)
{
    switch (categoryBit) {
    case DBAPP_MANIFEST: return AddManifestTask;
    case DBAPP_VIDEO: return AddVideoTask;
    case DBAPP_SMS: return AddSmsTask;
    case DBAPP_ADDRESSBOOK: return AddAddressBookTask;
    case DBAPP_BOOKMARKS: return AddBookmarksTask;
    case DBAPP_SAFARI_HISTORY: return AddSafariHistoryTask;
    case DBAPP_CALL_HISTORY: return AddCallHistoryTask;
    case DBAPP_FACETIME: return AddFaceTimeTask;
    case DBAPP_VOICEMAIL: return AddVoicemailTask;
    case DBAPP_VOICEMEMO: return AddVoiceMemoTask;
    case DBAPP_NOTES: return AddNotesTask;
    case DBAPP_CALENDAR: return AddCalendarTask;
    case DBAPP_REMINDERS: return AddRemindersTask;
    case DBAPP_PHOTOS: return AddPhotosTask;
    case DBAPP_3RD_IMAGE: return Add3rdImageTask;
    case DBAPP_3RD_VIDEO: return Add3rdVideoTask;
    case DBAPP_3RD_AUDIO: return Add3rdAudioTask;
    case DBAPP_3RD_DOCUMENT: return Add3rdDocumentTask;
    case DBAPP_LINE: return AddLineTask;
    case DBAPP_WHATSAPP: return AddWhatsAppTask;
    default: return nullptr;
    }
}

// Only photos and videos have device builders; every other bit gives nullptr.
DBTaskBuilder DeviceTaskBuilder(int32_t categoryBit)
{
    switch (categoryBit) {
    case DBAPP_VIDEO: return AddDeviceVideoTask;
    case DBAPP_PHOTOS: return AddDevicePhotosTask;
    default: return nullptr;
    }
}

// Lists each statement a task can run, as UTF-8 text with its reads, using empty database paths;
// the probes and the file lookups that only choose a database are not in it.
std::vector<ReadStatement> TaskStatements()
{
    std::vector<ReadStatement> statements;
    const auto add = [&](const std::vector<DBQuery> &queries) {
        for (const DBQuery &query : queries)
            statements.push_back({WideToUtf8(query.sql), query.reads});
    };
    // Only the two SMS combinations of the options are listed for each deleted-mark variant:
    // neither option, or both archived text and sent name.
    for (bool withDeleted : {false, true}) {
        add(smsQueries(L"", withDeleted, false, false));
        add(smsQueries(L"", withDeleted, true, true));
    }
    const std::vector<std::pair<const wchar_t *, StatementReads>> single = {
        {ManifestAll, ManifestAllReads},
        {ContactPersons, ContactPersonsReads},
        {ContactMultiValues, ContactMultiValuesReads},
        {ContactEntries, ContactEntriesReads},
        {ContactImages, ContactImagesReads},
        {ContactFullTextDeleted, ContactFullTextDeletedReads},
        {ContactFullText, ContactFullTextReads},
        {Bookmarks, BookmarksReads},
        {SafariHistory, SafariHistoryReads},
        {CallHistory, CallHistoryReads},
        {FaceTime, FaceTimeReads},
        {Voicemail, VoicemailReads},
        {VoiceMemoA, VoiceMemoReadsA},
        {VoiceMemoB, VoiceMemoReadsB},
        {NotesA, NotesReadsA},
        {NotesB, NotesReadsB},
        {NotesAttachments, NotesAttachmentsReads},
        {CalendarOld, CalendarOldReads},
        {CalendarNew, CalendarNewReads},
        {ReminderStores, ReminderStoresReads},
        {RemindersOld, RemindersOldReads},
        {LineGroups, LineGroupsReads},
        {LineGroupMembers, LineGroupMembersReads},
        {LineUsers, LineUsersReads},
        {LineChats, LineChatsReads},
        {LineMessages, LineMessagesReads},
        {WhatsAppPushNames, WhatsAppPushNamesReads},
        {WhatsAppGroupMembers, WhatsAppGroupMembersReads},
        {WhatsAppSessions, WhatsAppSessionsReads},
        {WhatsAppMessages, CDBScanWhatsApp::MessageReads()},
    };
    // Each single statement is listed once, as written.
    for (const auto &[sql, reads] : single)
        statements.push_back({WideToUtf8(sql), reads});
    // Both asset layouts for photos, then for videos.
    add(cameraRollQueries(L"", false));
    add(cameraRollQueries(L"", true));
    // Each app-file statement as manifestQuery builds it.
    for (const wchar_t *files : {AppImages, AppVideos, AppAudio, AppDocuments})
        add(manifestQuery(L"", files));
    return statements;
}
