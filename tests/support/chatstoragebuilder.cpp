/*
 * Collects INSERT statements for five ChatStorage tables in one vector per table and gives each
 * row a primary key from its position in that vector. sql renders them after the schema as a
 * single script, and addTo hands that script to a BackupBuilder. Each add method returns the new
 * row's Z_PK so a test can chain references: a session's pk goes into group members and messages,
 * and a media item's pk goes into a message. Static helpers put media files and the owner's
 * preferences beside the database. stripMessageTable and reduce rewrite a database file that has
 * already been written into narrower tables.
 */
#include "chatstoragebuilder.h"

#include "sqlliteral.h"

#include <plist/plist.h>

#include <cstdio>

namespace testsupport
{
    const std::string ChatStorageBuilder::Domain = "AppDomainGroup-group.net.whatsapp.WhatsApp.shared";
    const std::string ChatStorageBuilder::RelativePath = "ChatStorage.sqlite";
    const std::string ChatStorageBuilder::PreferencesPath =
        "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist";

    namespace
    {
        // The columns of ChatStorage that the engine reads, in WhatsApp's order;
        // ZWAPROFILEPUSHNAME is read by position.
        const char *const Schema = R"SQL(
CREATE TABLE ZWAPROFILEPUSHNAME ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZJID VARCHAR, ZPUSHNAME VARCHAR );
CREATE INDEX Z_WAProfilePushName_byJidIndex ON ZWAPROFILEPUSHNAME (ZJID COLLATE BINARY ASC);
CREATE TABLE ZWAGROUPMEMBER ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZISACTIVE INTEGER, ZISADMIN INTEGER, ZCHATSESSION INTEGER, ZCONTACTNAME VARCHAR, ZFIRSTNAME VARCHAR, ZMEMBERJID VARCHAR );
CREATE TABLE ZWACHATSESSION ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZARCHIVED INTEGER, ZHIDDEN INTEGER, ZMESSAGECOUNTER INTEGER, ZSESSIONTYPE INTEGER, ZUNREADCOUNT INTEGER, ZLASTMESSAGEDATE TIMESTAMP, ZCONTACTJID VARCHAR, ZLASTMESSAGETEXT VARCHAR, ZPARTNERNAME VARCHAR );
CREATE INDEX Z_WAChatSession_byContactJIDIndex ON ZWACHATSESSION (ZCONTACTJID COLLATE BINARY ASC);
CREATE TABLE ZWAMESSAGE ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZGROUPEVENTTYPE INTEGER, ZISFROMME INTEGER, ZMESSAGESTATUS INTEGER, ZMESSAGETYPE INTEGER, ZSORT INTEGER, ZSTARRED INTEGER, ZCHATSESSION INTEGER, ZGROUPMEMBER INTEGER, ZMEDIAITEM INTEGER, ZPARENTMESSAGE INTEGER, ZMESSAGEDATE TIMESTAMP, ZSENTDATE TIMESTAMP, ZFROMJID VARCHAR, ZMEDIASECTIONID VARCHAR, ZPUSHNAME VARCHAR, ZSTANZAID VARCHAR, ZTEXT VARCHAR, ZTOJID VARCHAR );
CREATE INDEX ZWAMESSAGE_ZCHATSESSION_INDEX ON ZWAMESSAGE (ZCHATSESSION);
CREATE INDEX ZWAMESSAGE_ZMEDIAITEM_INDEX ON ZWAMESSAGE (ZMEDIAITEM);
CREATE INDEX Z_WAMessage_byStanzaIDIndex ON ZWAMESSAGE (ZSTANZAID COLLATE BINARY ASC);
CREATE TABLE ZWAMEDIAITEM ( Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER, ZFILESIZE INTEGER, ZMOVIEDURATION INTEGER, ZMESSAGE INTEGER, ZLATITUDE FLOAT, ZLONGITUDE FLOAT, ZAUTHORNAME VARCHAR, ZMEDIALOCALPATH VARCHAR, ZMEDIAURL VARCHAR, ZTHUMBNAILLOCALPATH VARCHAR, ZTITLE VARCHAR, ZVCARDNAME VARCHAR, ZVCARDSTRING VARCHAR, ZXMPPTHUMBPATH VARCHAR, ZMEDIAKEY BLOB, ZMETADATA BLOB );
)SQL";

        // WhatsApp leaves a text column it has no value for NULL.
        std::string text(const std::string &value)
        {
            // An empty string cannot be stored as a text value, because it always becomes NULL.
            return value.empty() ? "NULL" : sqlText(value);
        }

        // A reference or count, NULL when zero.
        std::string ref(int64_t value)
        {
            // For example, ref(0) gives "NULL" and ref(5) gives "5", so a message with no session
            // or media item leaves that column NULL.
            return value == 0 ? "NULL" : std::to_string(value);
        }

        // Renders a double with 17 significant digits so it reads back as the same double; 0.1
        // becomes "0.10000000000000001".
        std::string real(double value)
        {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g", value);
            return buffer;
        }

        // Primary keys start at 1 and count up per table in insertion order: an empty table gives
        // 1, and one with two rows gives 3. Nothing here removes rows, so keys never repeat.
        int nextPk(const std::vector<std::string> &rows)
        {
            return int(rows.size()) + 1;
        }
    }

    // ZWAPROFILEPUSHNAME is written without a column list because the engine reads it by position,
    // so the values must follow the schema's column order.
    int ChatStorageBuilder::addPushName(const std::string &jid, const std::string &pushName)
    {
        const int pk = nextPk(m_pushNames);
        m_pushNames.push_back("INSERT INTO ZWAPROFILEPUSHNAME VALUES (" + std::to_string(pk) + ", 13, 1, " +
                              text(jid) + ", " + text(pushName) + ");\n");
        return pk;
    }

    // ZMESSAGECOUNTER, ZUNREADCOUNT, ZLASTMESSAGEDATE and ZLASTMESSAGETEXT are left out of the
    // column list and stay NULL.
    int ChatStorageBuilder::addSession(const std::string &contactJid, const std::string &partnerName,
                                       int sessionType, int hidden, int archived)
    {
        const int pk = nextPk(m_sessions);
        m_sessions.push_back("INSERT INTO ZWACHATSESSION (Z_PK, Z_ENT, Z_OPT, ZARCHIVED, ZHIDDEN, ZSESSIONTYPE, "
                             "ZCONTACTJID, ZPARTNERNAME) VALUES (" +
                             std::to_string(pk) + ", 3, 1, " + std::to_string(archived) + ", " +
                             std::to_string(hidden) + ", " + std::to_string(sessionType) + ", " + text(contactJid) +
                             ", " + text(partnerName) + ");\n");
        return pk;
    }

    // ZISACTIVE is always 1, while ZISADMIN, ZCONTACTNAME and ZFIRSTNAME stay NULL. A session of 0
    // leaves ZCHATSESSION NULL.
    int ChatStorageBuilder::addGroupMember(int session, const std::string &memberJid)
    {
        const int pk = nextPk(m_members);
        m_members.push_back("INSERT INTO ZWAGROUPMEMBER (Z_PK, Z_ENT, Z_OPT, ZISACTIVE, ZCHATSESSION, ZMEMBERJID) "
                            "VALUES (" +
                            std::to_string(pk) + ", 7, 1, 1, " + ref(session) + ", " + text(memberJid) + ");\n");
        return pk;
    }

    // fileSize and movieDuration are written as numbers even when zero, unlike references.
    // ZMESSAGE, ZMEDIAURL and ZMEDIAKEY are never set, so rows built here do not point back to
    // their message.
    int ChatStorageBuilder::addMediaItem(const MediaItem &item)
    {
        const int pk = nextPk(m_mediaItems);
        m_mediaItems.push_back(
            "INSERT INTO ZWAMEDIAITEM (Z_PK, Z_ENT, Z_OPT, ZFILESIZE, ZMOVIEDURATION, ZLATITUDE, ZLONGITUDE, "
            "ZAUTHORNAME, ZMEDIALOCALPATH, ZTITLE, ZVCARDNAME, ZVCARDSTRING, ZXMPPTHUMBPATH, ZMETADATA) VALUES (" +
            std::to_string(pk) + ", 9, 1, " + std::to_string(item.fileSize) + ", " +
            std::to_string(item.movieDuration) + ", " + real(item.latitude) + ", " + real(item.longitude) + ", " +
            text(item.authorName) + ", " + text(item.localPath) + ", " + text(item.title) + ", " +
            text(item.vcardName) + ", " + text(item.vcardString) + ", " + text(item.thumbPath) + ", " +
            sqlBlob(item.metadata) + ");\n");
        return pk;
    }

    // ZSORT is the message's own pk, so sort order is insertion order; the third message gets Z_PK
    // 3 and ZSORT 3. ZSENTDATE, ZPARENTMESSAGE and ZPUSHNAME stay NULL.
    int ChatStorageBuilder::addMessage(const Message &m)
    {
        const int pk = nextPk(m_messages);
        m_messages.push_back(
            "INSERT INTO ZWAMESSAGE (Z_PK, Z_ENT, Z_OPT, ZGROUPEVENTTYPE, ZISFROMME, ZMESSAGESTATUS, ZMESSAGETYPE, "
            "ZSORT, ZSTARRED, ZCHATSESSION, ZGROUPMEMBER, ZMEDIAITEM, ZMESSAGEDATE, ZFROMJID, ZMEDIASECTIONID, "
            "ZSTANZAID, ZTEXT, ZTOJID) VALUES (" +
            std::to_string(pk) + ", 11, 1, " + std::to_string(m.groupEventType) + ", " + std::to_string(m.isFromMe) +
            ", " + std::to_string(m.status) + ", " + std::to_string(m.type) + ", " + std::to_string(pk) + ", " +
            std::to_string(m.starred) + ", " + ref(m.session) + ", " + ref(m.groupMember) + ", " +
            ref(m.mediaItem) + ", " + real(m.date) + ", " + text(m.fromJid) + ", " + text(m.mediaSectionId) + ", " +
            text(m.stanzaId) + ", " + text(m.text) + ", " + text(m.toJid) + ");\n");
        return pk;
    }

    // The message is taken by copy, so the caller's struct keeps its mediaItem. The media row is
    // inserted first so its pk exists, and that pk replaces any mediaItem the caller had set.
    int ChatStorageBuilder::addMessage(Message message, const MediaItem &item)
    {
        message.mediaItem = addMediaItem(item);
        return addMessage(message);
    }

    std::string ChatStorageBuilder::quoteMetadata(const std::string &stanzaId)
    {
        // A field tag, then the id as WhatsApp writes it, then the quoted
        // sender's JID and a zero byte.
        std::string bytes = "*";
        // The length is stored in a single byte, ahead of the id's bytes.
        bytes += char(stanzaId.size());
        bytes += stanzaId;
        bytes += "\x1a\x1a" "19195550100@s.whatsapp.net";
        bytes += '\0';
        bytes += "\x01\x02";
        return bytes;
    }

    // The schema comes first, then every row inside one transaction, so the whole script commits
    // once rather than once per row. Tables are emitted as push names, sessions, members, media
    // items, messages.
    std::string ChatStorageBuilder::sql() const
    {
        std::string all = Schema;
        all += "BEGIN;\n";
        for (const auto *rows : {&m_pushNames, &m_sessions, &m_members, &m_mediaItems, &m_messages})
            for (const auto &row : *rows)
                all += row;
        all += "COMMIT;\n";
        return all;
    }

    std::string ChatStorageBuilder::addTo(BackupBuilder &backup) const
    {
        // The returned file id is whatever the backup assigns to this domain and path.
        return backup.addDatabase(Domain, RelativePath, sql());
    }

    std::string ChatStorageBuilder::addMediaFile(BackupBuilder &backup, const std::string &localPath,
                                                 const std::string &content)
    {
        // The "Message/" prefix matches how MediaItem.localPath is given, so a media row's path
        // and the stored file line up.
        return backup.addFile(Domain, "Message/" + localPath, content);
    }

    // Writes a preferences plist holding only the LastOwnJabberID key, set to ownJid.
    void ChatStorageBuilder::addOwner(BackupBuilder &backup, const std::string &ownJid)
    {
        plist_t root = plist_new_dict();
        plist_dict_set_item(root, "LastOwnJabberID", plist_new_string(ownJid.c_str()));
        backup.addFile(Domain, PreferencesPath, plistBytes(root, true));
    }

    void ChatStorageBuilder::stripMessageTable(const std::string &databasePath)
    {
        // CREATE TABLE AS copies the listed columns and all rows but no constraints or indexes.
        // Z_PK keeps its values but is no longer the rowid alias, and dropping the old table drops
        // its three indexes. The rename restores the name the engine looks for. ZMEDIAITEM is not
        // kept, so messages lose their link to media items.
        execSql(databasePath, "CREATE TABLE kept AS SELECT Z_PK, ZCHATSESSION, ZFROMJID, ZTOJID, ZTEXT, ZMESSAGEDATE,"
                              " ZMESSAGETYPE, ZISFROMME FROM ZWAMESSAGE;"
                              "DROP TABLE ZWAMESSAGE; ALTER TABLE kept RENAME TO ZWAMESSAGE;");
    }

    void ChatStorageBuilder::reduce(const std::string &databasePath)
    {
        // The message table is stripped in its own call before the second script drops the
        // push-name and group-member tables. ZWAMEDIAITEM is then rebuilt with only Z_PK, Z_ENT,
        // Z_OPT and ZMESSAGE, so for rows made by addMediaItem only the keys survive.
        stripMessageTable(databasePath);
        execSql(databasePath, "DROP TABLE ZWAPROFILEPUSHNAME; DROP TABLE ZWAGROUPMEMBER;"
                              "CREATE TABLE kept AS SELECT Z_PK, Z_ENT, Z_OPT, ZMESSAGE FROM ZWAMEDIAITEM;"
                              "DROP TABLE ZWAMEDIAITEM; ALTER TABLE kept RENAME TO ZWAMEDIAITEM;");
    }
}
