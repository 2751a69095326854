// Writes the backup of the unread-categories case: two contacts that read
// well, an sms.db cut short after its first page (a damaged database) and
// a Call History of random bytes (no database at all).
//   e2e-failedbackup FOLDER
#include "backupbuilder.h"
#include "iosschemas.h"
#include "systemschemas.h"

#include <cstdio>
#include <exception>
#include <random>
#include <string>

using testsupport::BackupBuilder;
namespace schema = testsupport::schema;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e-failedbackup FOLDER\n");
        return 2;
    }
    try {
        BackupBuilder backup(argv[1]);
        backup.setDeviceName("Damaged iPhone");
        backup.addDatabase(schema::HomeDomain, schema::ContactsPath,
                           std::string(schema::ContactsSchema) + schema::ContactsFullTextSchema +
                               "INSERT INTO ABPerson (ROWID, First, Last) VALUES (1, 'Anna', 'Muster'),"
                               " (2, 'Ben', 'Beispiel');"
                               "INSERT INTO ABMultiValueLabel (ROWID, value) VALUES (1, '_$!<Mobile>!$_');"
                               "INSERT INTO ABMultiValue (UID, record_id, property, label, value) VALUES"
                               " (1, 1, 3, 1, '+41 79 000 00 01'), (2, 2, 3, 1, '+41 79 000 00 02');");
        const std::string sms = backup.pathOf(backup.addDatabase(
            schema::HomeDomain, "Library/SMS/sms.db",
            std::string(testsupport::SmsSchema) +
                "INSERT INTO handle (ROWID, id, country, service) VALUES (1, '+41790000001', 'ch', 'iMessage');"
                "INSERT INTO message (ROWID, guid, text, handle_id, service, date, is_from_me) VALUES"
                " (1, 'm1', 'Lunch?', 1, 'iMessage', 700000000000000000, 0);"));
        // The header says there are more pages than the file holds.
        testsupport::writeFile(sms, testsupport::readFile(sms).substr(0, 100) + std::string(4000, '\x5A'));
        std::mt19937 random(56);
        std::string noise(8192, '\0');
        for (char &byte : noise)
            byte = char(random() & 0xFF);
        backup.addFile(schema::HomeDomain, schema::CallHistoryPath, noise);
        backup.write();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "e2e-failedbackup: %s\n", error.what());
        return 1;
    }
    return 0;
}
