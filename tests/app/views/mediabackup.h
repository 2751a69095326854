/*
 * Builds the backup in one BackupBuilder: write names the device, then each add step queues its
 * files and databases into the same builder, and only the final write puts them into the folder.
 * The camera roll goes through the photo library helper with the newer schema, while documents,
 * Safari and messages are added as plain files or as SQL run against a schema.
 */
#pragma once

// The backup of the photo-grid tests, built in code: a camera roll of 300
// photos with a corrupt and a truncated one and, newest of all, one the
// backup does not hold (so the grid shows them first), and a video without
// a still; app documents; Safari bookmarks and history with a title that
// looks like markup; messages with a photo the backup holds and a photo and
// a document it lacks.

#include "backupbuilder.h"
#include "iosschemas.h"
#include "photolibrary.h"
#include "samplemedia.h"
#include "systemschemas.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace MediaBackup
{
    constexpr int Photos = 300; // and two damaged ones and a missing one after them

    // Pads to four digits, so name(7, "JPG") gives "IMG_0007.JPG" and name(301, "JPG") gives
    // "IMG_0301.JPG"; the 32-byte buffer is enough for any int with a three-letter suffix.
    inline std::string name(int number, const char *suffix)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "IMG_%04d.%s", number, suffix);
        return buffer;
    }

    inline void addCameraRoll(testsupport::BackupBuilder &backup)
    {
        std::vector<testsupport::CameraRollAsset> assets;
        for (int i = 1; i <= Photos; ++i) {
            // Steps the hue by 37 degrees and wraps it into 0..359, so neighbouring photos differ
            // in colour; for example, i = 10 gives 370 % 360 = 10. The photo and its thumbnail
            // share the hue, so they match.
            const int hue = (i * 37) % 360;
            // The dates are one hour apart and rise with the number, so IMG_0300 is newer than
            // IMG_0001 and each extra asset after it is newer still.
            assets.push_back({"DCIM/100APPLE", name(i, "JPG"), 690000000.0 + i * 3600, 0,
                              samplemedia::picture(400, 300, hue, "JPG"), samplemedia::picture(160, 120, hue, "JPG")});
        }
        // Damaged files keep no thumbnail of their own.
        std::string corrupt = samplemedia::picture(400, 300, 10, "JPG");
        // Only the middle third is overwritten, so the start and end of the picture stay intact
        // around garbage bytes; for a 3000-byte picture, bytes 1000 to 1999 change.
        for (size_t i = corrupt.size() / 3; i < corrupt.size() * 2 / 3; ++i)
            corrupt[i] = char(i * 37);
        const std::string whole = samplemedia::picture(400, 300, 200, "JPG");
        assets.push_back({"DCIM/100APPLE", name(Photos + 1, "JPG"), 690000000.0 + (Photos + 1) * 3600, 0, corrupt,
                          std::nullopt});
        // Keeps only the first half of an otherwise valid picture.
        assets.push_back({"DCIM/100APPLE", name(Photos + 2, "JPG"), 690000000.0 + (Photos + 2) * 3600, 0,
                          whole.substr(0, whole.size() / 2), std::nullopt});
        assets.push_back({"DCIM/100APPLE", name(Photos + 3, "MOV"), 690000000.0 + (Photos + 3) * 3600, 1,
                          std::string("not a movie"), std::nullopt});
        // The newest photo is in the library but not in the backup.
        assets.push_back({"DCIM/100APPLE", name(Photos + 4, "JPG"), 690000000.0 + (Photos + 4) * 3600, 0,
                          std::nullopt, std::nullopt});
        // Gives all 304 assets to the library in one call, in the order they were pushed.
        testsupport::addPhotoLibrary(backup, testsupport::PhotoSchema::Newer, assets);
    }

    inline void addAppDocuments(testsupport::BackupBuilder &backup)
    {
        backup.addFile("AppDomain-com.example.reader", "Documents/Books/handbook.pdf", "%PDF-1.4\n%handbook\n");
        backup.addFile("AppDomain-com.example.reader", "Documents/Books/atlas.pdf", std::string(5000, 'a'));
        backup.addFile("AppDomain-com.example.notes", "Documents/todo.txt", "buy milk\n");
        backup.addFile("AppDomain-com.example.office", "Documents/Budget 2024.xlsx", std::string(12000, 'b'));
    }

    inline void addMessages(testsupport::BackupBuilder &backup)
    {
        // The join pairs message i with attachment i. Only the file of attachment 1 is added
        // below, so the rows for the HEIC photo and the PDF point at nothing in the backup.
        backup.addDatabase(
            "HomeDomain", "Library/SMS/sms.db",
            std::string(testsupport::SmsSchema) +
                "INSERT INTO handle (ROWID, id, service) VALUES (1, '+15550001', 'iMessage');"
                "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                " (1, 'm1', '\xEF\xBF\xBC', 1, 'iMessage', 700000000000000000, 1),"
                " (2, 'm2', '\xEF\xBF\xBC', 1, 'iMessage', 700000100000000000, 0),"
                " (3, 'm3', '\xEF\xBF\xBC', 1, 'iMessage', 700000200000000000, 0);"
                "INSERT INTO attachment (ROWID, guid, created_date, filename, transfer_name) VALUES"
                " (1, 'a1', 700000000, '~/Library/SMS/Attachments/0a/10/IMG_0500.JPG', 'IMG_0500.JPG'),"
                " (2, 'a2', 700000100, '~/Library/SMS/Attachments/0b/11/IMG_0066.HEIC', 'IMG_0066.HEIC'),"
                " (3, 'a3', 700000200, '~/Library/SMS/Attachments/0c/12/menu.pdf', 'menu.pdf');"
                "INSERT INTO message_attachment_join VALUES (1, 1), (2, 2), (3, 3);");
        // The path is attachment 1's filename without its "~/" prefix, placed under MediaDomain.
        backup.addFile("MediaDomain", "Library/SMS/Attachments/0a/10/IMG_0500.JPG",
                       samplemedia::picture(400, 300, 120, "JPG"));
    }

    inline void addSafari(testsupport::BackupBuilder &backup)
    {
        // Rows 2 to 4 have parent 1, and order_index 0 to 2 sets their order under it. Row 3's URL
        // is the same as history item 2's.
        backup.addDatabase(testsupport::schema::HomeDomain, testsupport::schema::BookmarksPath,
                           std::string(testsupport::schema::BookmarksSchema) +
                               "INSERT INTO bookmarks (id, parent, type, title, url, order_index) VALUES"
                               " (1, 0, 1, 'BookmarksBar', NULL, 0),"
                               " (2, 1, 0, 'Example', 'https://example.com/', 0),"
                               " (3, 1, 0, '<b>Bold</b> & <img src=x>', 'https://markup.example.org/?a=1&b=2', 1),"
                               " (4, 1, 0, 'Weather', 'https://weather.example.net/', 2);");
        // Each visit links to its item through history_item. The doubled quote in 'Today''s news'
        // is SQL's escape for one apostrophe.
        backup.addDatabase(testsupport::schema::SafariDomain, testsupport::schema::SafariHistoryPath,
                           std::string(testsupport::schema::SafariHistorySchema) +
                               "INSERT INTO history_items (id, url, visit_count, daily_visit_counts,"
                               " should_recompute_derived_visit_counts, visit_count_score) VALUES"
                               " (1, 'https://example.com/', 2, X'', 0, 200),"
                               " (2, 'https://markup.example.org/?a=1&b=2', 1, X'', 0, 100),"
                               " (3, 'https://news.example.org/today', 1, X'', 0, 100);"
                               "INSERT INTO history_visits (history_item, visit_time, title) VALUES"
                               " (1, 700000500.5, 'Example Domain'),"
                               " (2, 700003600, '<b>Bold</b> & <img src=x>'),"
                               " (3, 700007200, 'Today''s news');");
    }
}

namespace MediaBackup
{
    // Throws on failure.
    inline void write(const std::string &folder)
    {
        testsupport::BackupBuilder backup(folder);
        backup.setDeviceName("Photo iPhone");
        addCameraRoll(backup);
        addAppDocuments(backup);
        addSafari(backup);
        addMessages(backup);
        // Nothing reaches the folder before this call, so a throw from an earlier add step leaves
        // the folder without this backup.
        backup.write();
    }
}
