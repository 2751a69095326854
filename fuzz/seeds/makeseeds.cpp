// makeseeds OUT: writes the seed inputs of every fuzz target into
// OUT/<target>/, made by the builders the tests use. Nothing binary is kept
// in the tree; the seeds are made at build time.
#include "attributedbody.h"
#include "backupbuilder.h"
#include "backupencrypter.h"
#include "chatstoragebuilder.h"
#include "decryptfixture.h"
#include "heifbuilder.h"
#include "hostileplists.h"
#include "jpegbuilder.h"
#include "linebackup.h"
#include "notestore.h"

#include <plist/plist.h>
#include <sqlite3.h>

#include <QByteArray>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace testsupport;

namespace
{
    // The output root, set by main before any seed is written; seed resolves every path against
    // it.
    fs::path g_out;

    // Makes the target's folder on each call (create_directories does nothing when it already
    // exists) and writes one seed file; a failed write throws runtime_error, which main reports
    // and turns into exit code 1.
    void seed(const std::string &target, const std::string &name, const std::string &bytes)
    {
        fs::create_directories(g_out / target);
        if (!writeFile((g_out / target / name).string(), bytes))
            throw std::runtime_error("cannot write seed " + target + "/" + name);
    }

    // Inputs of the targets that take several texts: each as
    // FuzzedDataProvider::ConsumeRandomLengthString reads it, numbers at the
    // end, taken from the last byte backwards.
    class Texts
    {
    public:
        // Appends one string so that ConsumeRandomLengthString reads it back whole. A backslash is
        // doubled because the provider reads "\\\\" as one backslash, and the closing backslash
        // plus 'e' ends the string. Example: "a\\b" becomes the bytes a, \\, \\, b, \\, e.
        Texts &text(const std::string &value)
        {
            for (char c : value) {
                m_front += c;
                if (c == '\\')
                    m_front += '\\';
            }
            m_front += "\\e";
            return *this;
        }
        Texts &texts(std::initializer_list<std::string> values)
        {
            for (const std::string &value : values)
                text(value);
            return *this;
        }
        // Inserts each byte at the front of the back part, so the first byte listed ends up last
        // in the input. ConsumeIntegral reads from the last byte backwards, so bytes are read in
        // the order given, and later number calls are read after earlier ones.
        Texts &number(std::initializer_list<unsigned char> bytes)
        {
            for (unsigned char b : bytes)
                m_back.insert(m_back.begin(), char(b));
            return *this;
        }
        // Texts are consumed from the front and numbers from the back; joined in this order, the
        // two meet only when the provider runs out.
        std::string bytes() const { return m_front + m_back; }

    private:
        std::string m_front;
        std::string m_back;
    };

    // Callers hand each node over once. They pass plist_copy when the same node is written again,
    // and free a node themselves only where it is not written.
    std::string plistOf(plist_t node, bool binary)
    {
        return plistBytes(node, binary);
    }

    plist_t readPlist(const std::string &path)
    {
        const std::string bytes = readFile(path);
        plist_t root = nullptr;
        // plist_from_memory takes XML and binary lists alike; a root still null after it means
        // neither parsed.
        plist_from_memory(bytes.data(), uint32_t(bytes.size()), &root);
        if (!root)
            throw std::runtime_error("no property list in " + path);
        return root;
    }

    // Gives an empty string when the key is missing or not data. The length keeps embedded NULs,
    // and the buffer is released with free because libplist allocates it.
    std::string dataItem(plist_t dict, const char *key)
    {
        plist_t node = plist_dict_get_item(dict, key);
        char *bytes = nullptr;
        uint64_t length = 0;
        if (node)
            plist_get_data_val(node, &bytes, &length);
        std::string out(bytes ? bytes : "", bytes ? length : 0);
        free(bytes);
        return out;
    }

    // The "file" records of a Manifest.db, by file id.
    std::vector<std::pair<std::string, std::string>> fileRecords(const std::string &manifestDb)
    {
        std::vector<std::pair<std::string, std::string>> records;
        // Open and prepare results are not checked: a failed prepare leaves rows null, the loop
        // never runs, and the list comes back empty.
        sqlite3 *db = nullptr;
        sqlite3_open_v2(manifestDb.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT fileID, file FROM Files WHERE file IS NOT NULL", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            // A zero-length blob can come back as a null pointer, which is read as an empty record
            // rather than dereferenced.
            const auto *blob = static_cast<const char *>(sqlite3_column_blob(rows, 1));
            records.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(rows, 0)),
                                 std::string(blob ? blob : "", size_t(sqlite3_column_bytes(rows, 1))));
        }
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return records;
    }

    // Each plist is seeded twice: the binary bytes as written, and an XML rewrite of the same
    // content. A third copy has the UTF-8 byte order mark in front.
    void backupPlists(const fs::path &work)
    {
        BackupBuilder backup((work / "plain").string());
        backup.setDeviceName("Zoë's iPhone <&>");
        ChatStorageBuilder::addOwner(backup, "15550100@s.whatsapp.net");
        backup.write();
        for (const char *name : {"Manifest.plist", "Info.plist", "Status.plist"}) {
            const std::string binary = readFile(backup.folder() + "/" + name);
            seed("plist", std::string(name) + ".bin", binary);
            seed("plist", std::string(name) + ".xml", plistOf(readPlist(backup.folder() + "/" + name), false));
        }
        seed("plist", "Manifest.plist.bom.xml",
             "\xEF\xBB\xBF" + plistOf(readPlist(backup.folder() + "/Manifest.plist"), false));
        seed("plist", "whatsapp-preferences.bin",
             readFile(backup.pathOf(fileIdOf(ChatStorageBuilder::Domain, ChatStorageBuilder::PreferencesPath))));

        // Encrypts the plain backup once with withDpsl set and once without; each run's
        // BackupKeyBag data becomes a keybag seed.
        for (const bool dpsl : {true, false}) {
            EncryptionOptions options;
            options.withDpsl = dpsl;
            const std::string encrypted = (work / (dpsl ? "encrypted-dpsl" : "encrypted")).string();
            encryptBackup(backup.folder(), encrypted, options);
            plist_t manifest = readPlist(encrypted + "/Manifest.plist");
            seed("keybag", dpsl ? "keybag-dpsl" : "keybag", dataItem(manifest, "BackupKeyBag"));
            // Only the DPSL manifest is also kept as a whole binary seed; the other is freed here
            // because it is written nowhere.
            if (dpsl)
                seed("plist", "Manifest.plist.encrypted.bin", plistOf(manifest, true));
            else
                plist_free(manifest);
        }
    }

    // Records as the encrypter writes them for the target's backup: the file
    // as it is, of an asymmetric class, of a class without a key, claiming
    // another size.
    void decryptRecords(const fs::path &work)
    {
        const std::string plain = (work / "decrypt-plain").string();
        const std::string fileId = fuzzsupport::decrypt::writePlainBackup(plain);
        struct Variant
        {
            const char *name;
            void (*change)(EncryptionOptions &, const std::string &);
        };
        // Each variant changes only the options of the one file id the plain backup returns; every
        // other record is encrypted as the fixture's defaults say.
        const Variant variants[] = {
            {"record", [](EncryptionOptions &, const std::string &) {}},
            {"record-asymmetric-class", [](EncryptionOptions &o, const std::string &id) { o.classOf[id] = 2; }},
            {"record-unknown-class", [](EncryptionOptions &o, const std::string &id) { o.classOf[id] = 99; }},
            {"record-size-short", [](EncryptionOptions &o, const std::string &id) { o.claimedSize[id] = 10; }},
            {"record-size-huge", [](EncryptionOptions &o, const std::string &id) { o.claimedSize[id] = 1LL << 40; }},
        };
        for (const Variant &variant : variants) {
            EncryptionOptions options = fuzzsupport::decrypt::options();
            variant.change(options, fileId);
            encryptBackup(plain, (work / "decrypt-encrypted").string(), options);
            // Only the record of that file id becomes a seed; the others in the list are skipped.
            for (const auto &[id, record] : fileRecords(plain + "/Manifest.db")) {
                if (id != fileId)
                    continue;
                seed("decrypt", variant.name, record);
                plist_t root = nullptr;
                // The record is seeded raw and, when it parses as a binary plist, also as XML, so
                // both readers start from the same content.
                plist_from_bin(record.data(), uint32_t(record.size()), &root);
                if (root)
                    seed("decrypt", std::string(variant.name) + ".xml", plistOf(root, false));
            }
        }
    }

    void messageTexts()
    {
        // Covers a short text, an empty one, a 200-character one, a mutable variant, a text with
        // emoji, and a stated length that differs from the text's.
        seed("streamtyped", "short", attributedBody("Hello world"));
        seed("streamtyped", "empty", attributedBody(""));
        seed("streamtyped", "two-byte-length", attributedBody(std::string(200, 'c')));
        seed("streamtyped", "mutable", attributedBody("Edited text", {{}, true}));
        seed("streamtyped", "attachment", attributedBody("\xEF\xBF\xBC" "Look at this 😀"));
        seed("streamtyped", "stated-length-long", attributedBody("abc", {4u}));
    }

    void noteBodies()
    {
        // The same kind of body under gzip and under zlib, with no text, with 5000 characters, and
        // not compressed at all.
        seed("notes", "gzip", notes::gzip(notes::bodyMessage("Shopping: milk, eggs")));
        seed("notes", "zlib", notes::zlib(notes::bodyMessage("Grüße 😀 中文")));
        seed("notes", "gzip-no-text", notes::gzip(notes::bodyMessage(std::nullopt)));
        seed("notes", "gzip-long", notes::gzip(notes::bodyMessage(std::string(5000, 'n'))));
        seed("notes", "plain-message", notes::bodyMessage("not compressed"));
    }

    // A file list of small pages, whole and with a page of its table
    // zeroed as a bad sector leaves it.
    void fileLists(const fs::path &work)
    {
        // Small pages spread 60 rows and the index over many pages. Blob sizes cycle through i % 3
        // * 300: i = 1 gives 300, i = 2 gives 600, i = 3 gives 0. File ids are 40 hex digits, so i
        // = 1 is 39 zeros then '1'. The page size takes effect only because main has removed any
        // earlier file.
        const std::string path = (work / "Manifest.db").string();
        sqlite3 *db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db,
                         "PRAGMA page_size = 512;"
                         "CREATE TABLE Files (fileID TEXT PRIMARY KEY, domain TEXT, relativePath TEXT, flags INTEGER,"
                         " file BLOB);"
                         "CREATE INDEX FilesDomainIdx ON Files(domain);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)"
                         " INSERT INTO Files SELECT printf('%040x', i), 'CameraRollDomain', 'Media/DCIM/IMG_' || i,"
                         " 1, zeroblob(i % 3 * 300) FROM n;",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            // sqlite3_open returns a handle even when it fails, so the handle is closed on this
            // path too.
            sqlite3_close(db);
            throw std::runtime_error("cannot make the file list seed");
        }
        sqlite3_close(db);
        std::string bytes = readFile(path);
        seed("manifest", "whole", bytes);
        // Zeroes bytes 3072 to 3583, the seventh 512-byte page, leaving the rest of the file as
        // written.
        bytes.replace(512 * 6, 512, std::string(512, '\0'));
        seed("manifest", "zeroed-page", bytes);
    }

    void whatsAppQuotes()
    {
        // Four known ids, then a 40-character id outside them.
        for (const char *id : {"3A1001", "3A1002", "3A1003", "3A1004"})
            seed("whatsapp", std::string("quotes-") + id, ChatStorageBuilder::quoteMetadata(id));
        seed("whatsapp", "quotes-unknown", ChatStorageBuilder::quoteMetadata(std::string(40, 'Q')));
    }

    void lineMetadataSeeds()
    {
        // Each seed is one flat list of strings. The last one carries a file name with
        // parent-folder steps and a negative size.
        seed("line", "call", lineMetadata({"DURATION", "RESULT", "TYPE", "65000", "NORMAL", "V"}));
        seed("line", "group-call", lineMetadata({"GroupCallEnded", "VIDEO", "AUDIO"}));
        seed("line", "contact", lineMetadata({"mid", "displayName", "u1c0ffee", "Ann"}));
        seed("line", "file", lineMetadata({"FILE_NAME", "FILE_SIZE", "report.pdf", "1234"}));
        seed("line", "file-path", lineMetadata({"FILE_NAME", "FILE_SIZE", "/../../etc/passwd", "-1"}));
    }

    void photos()
    {
        // The same tags are written in both TIFF byte orders. Each ASCII count is the text's
        // length plus its terminating NUL: 19 + 1 = 20 for the dates, 5 + 1 = 6 for "Maker".
        for (const bool littleEndian : {true, false}) {
            JpegBuilder b(littleEndian);
            b.add(JpegBuilder::Ifd0, 271, 2, 6, b.ascii("Maker"));
            b.add(JpegBuilder::Ifd0, 274, 3, 1, b.shorts({6}));
            b.add(JpegBuilder::Ifd0, 306, 2, 20, b.ascii("2020:01:01 12:00:00"));
            b.add(JpegBuilder::ExifIfd, 33434, 5, 1, b.rationals({{1, 125}}));
            b.add(JpegBuilder::ExifIfd, 36867, 2, 20, b.ascii("2019:12:31 23:59:59"));
            b.add(JpegBuilder::ExifIfd, 37385, 3, 1, b.shorts({0x19}));
            b.add(JpegBuilder::ExifIfd, 40962, 4, 1, b.longs({4032}));
            b.add(JpegBuilder::ExifIfd, 42034, 5, 4, b.rationals({{4, 1}, {6, 1}, {18, 10}, {24, 10}}));
            b.add(JpegBuilder::GpsIfd, 1, 2, 2, b.ascii("S"));
            b.add(JpegBuilder::GpsIfd, 2, 5, 3, b.rationals({{33, 1}, {30, 1}, {0, 1}}));
            b.add(JpegBuilder::GpsIfd, 5, 1, 1, QByteArray(1, '\1'));
            b.add(JpegBuilder::GpsIfd, 6, 5, 1, b.rationals({{120, 2}}));
            const QByteArray jpeg = b.jpeg();
            seed("exif", littleEndian ? "camera-ii" : "camera-mm", jpeg.toStdString());
        }
        // An editor's layout, XMP before EXIF, with the taken date's offset;
        // and the same block as a HEIF file's EXIF item, in two extents.
        JpegBuilder b(true);
        // Only the taken date and its offset are set ("+09:00" is 6 + 1 = 7), so a reader has to
        // use the offset from this same block.
        b.add(JpegBuilder::ExifIfd, 36867, 2, 20, b.ascii("2023:08:14 23:30:00"));
        b.add(JpegBuilder::ExifIfd, 36881, 2, 7, b.ascii("+09:00"));
        // The explicit length keeps the NUL inside the literal, where the char* constructor would
        // stop.
        const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34);
        // The APP1 length counts its own two bytes, so it is xmp.size() + 2. The high byte is
        // fixed at zero, which holds only while that sum stays below 256.
        const QByteArray app1 = QByteArray("\xFF\xE1\x00", 3) + char(xmp.size() + 2) + xmp;
        seed("exif", "xmp-then-exif", JpegBuilder::jpeg(b.exifPayload(), app1).toStdString());
        HeifBuilder heif;
        // The image item is filler; the EXIF item carries the same payload as the JPEG above.
        heif.addItem(1, "hvc1", QByteArray(16, '\x26'));
        heif.addItem(2, "Exif", HeifBuilder::exifItem(6, b.exifPayload()), HeifBuilder::InMdat, 2);
        seed("exif", "heic", heif.file().toStdString());
    }

    std::string frame(const std::string &url)
    {
        // A URL in the relay's frame: base64 between the two markers.
        return "_$!<" + QByteArray::fromStdString(url).toBase64().toStdString() + ">!$_";
    }

    void relayReads()
    {
        const std::string event = "http://127.0.0.1:9/analytics?v=2&tid=G-1&cid=1.2&sid=3&en=Start&ep.kind=Lifecycle";
        // Every relay seed is built with Texts, so each piece arrives as one consumed string.
        seed("relay", "one-frame", Texts().text(frame(event)).bytes());
        seed("relay", "two-frames", Texts().text(frame(event) + frame("https://example.com/")).bytes());
        const std::string split = frame(event);
        // Cuts one frame at bytes 10 and 40 into three strings, so a reader has to join a frame
        // across reads.
        seed("relay", "split", Texts().texts({split.substr(0, 10), split.substr(10, 30), split.substr(40)}).bytes());
        seed("relay", "not-base64", Texts().text("_$!<%%%>!$_").bytes());
        // An opening marker with 600 characters and no close, then a whole frame that must still
        // be found.
        seed("relay", "unended", Texts().texts({"_$!<" + std::string(600, 'A'), frame(event)}).bytes());
    }

    void lockdownAnswers()
    {
        // One value of each node kind the answer reader meets: string, unsigned, bool, real, date,
        // data, and an array that holds a uid.
        plist_t values = plist_new_dict();
        plist_dict_set_item(values, "DeviceName", plist_new_string("Zoë's iPhone"));
        plist_dict_set_item(values, "ProductType", plist_new_string("iPhone14,2"));
        plist_dict_set_item(values, "ProductVersion", plist_new_string("17.1"));
        plist_dict_set_item(values, "UniqueDeviceID", plist_new_string("00008101-000A1B2C3D4E5F60"));
        plist_dict_set_item(values, "UniqueChipID", plist_new_uint(0x1A2B3C4D5E6F));
        plist_dict_set_item(values, "PasswordProtected", plist_new_bool(1));
        plist_dict_set_item(values, "BatteryCurrentCapacity", plist_new_real(0.87));
        plist_dict_set_item(values, "ActivationDate", plist_new_date(700000000, 5));
        plist_dict_set_item(values, "WiFiAddressData", plist_new_data("\x01\x02\x03\x04\x05\x06", 6));
        plist_t versions = plist_new_array();
        plist_array_append_item(versions, plist_new_string("17.0"));
        plist_array_append_item(versions, plist_new_uid(3));
        plist_dict_set_item(values, "SupportedVersions", versions);

        plist_t answer = plist_new_dict();
        plist_dict_set_item(answer, "Request", plist_new_string("GetValue"));
        // A copy goes into the answer so that values can still be freed at the end.
        plist_dict_set_item(answer, "Value", plist_copy(values));
        // The XML seed gets a copy and the binary seed the answer itself, so each node is handed
        // over once.
        seed("lockdown", "all-values.xml", plistOf(plist_copy(answer), false));
        seed("lockdown", "all-values.bin", plistOf(answer, true));

        plist_t one = plist_new_dict();
        plist_dict_set_item(one, "Key", plist_new_string("ProductVersion"));
        plist_dict_set_item(one, "Request", plist_new_string("GetValue"));
        plist_dict_set_item(one, "Value", plist_new_string("17.1"));
        seed("lockdown", "one-value.xml", plistOf(one, false));

        plist_t apps = plist_new_dict();
        // Apps are keyed by their bundle identifier, and each entry repeats it as
        // CFBundleIdentifier.
        for (const char *id : {"com.example.notes", "net.whatsapp.WhatsApp"}) {
            plist_t app = plist_new_dict();
            plist_dict_set_item(app, "CFBundleIdentifier", plist_new_string(id));
            plist_dict_set_item(apps, id, app);
        }
        seed("lockdown", "apps.bin", plistOf(apps, true));
        plist_free(values);
    }

    void countryTables()
    {
        plist_t countries = plist_new_array();
        const char *rows[][5] = {{"CN", "86", "China", "\xe4\xb8\xad\xe5\x9b\xbd", "\xe4\xb8\xad\xe5\x9b\xbd"},
                                 {"JP", "81", "Japan", "\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
                                 {"GB", "44", "United Kingdom", "United Kingdom", "\xe8\x8b\xb1\xe5\x9b\xbd"}};
        // Five strings per row, matched by position to the five keys below.
        for (const auto &row : rows) {
            plist_t country = plist_new_dict();
            const char *keys[] = {"CountryCode", "CountryNumberPre", "EN_Name", "LOCAL_Name", "ZN_Name"};
            for (int i = 0; i < 5; ++i)
                plist_dict_set_item(country, keys[i], plist_new_string(row[i]));
            plist_array_append_item(countries, country);
        }
        // The same table as XML, as XML behind a byte order mark, and as binary; the last call
        // takes the list itself.
        seed("countries", "table.xml", plistOf(plist_copy(countries), false));
        seed("countries", "table-bom.xml", "\xEF\xBB\xBF" + plistOf(plist_copy(countries), false));
        seed("countries", "table.bin", plistOf(countries, true));
    }

    // Close to what the readers refuse: shared references and nesting.
    void hostilePlists()
    {
        // The same three lists go to every target that reads a property list, in binary form and,
        // for nesting, in XML as well.
        for (const char *target : {"plist", "decrypt", "line", "lockdown", "countries"}) {
            seed(target, "shared-references", sharedArraysPlist(12));
            seed(target, "nested", nestedArraysPlist(60, true));
            seed(target, "nested.xml", nestedArraysPlist(60, false));
        }
    }

    void exportTexts()
    {
        // The cells cover quotes, a comma, CR LF, an empty text, a backslash that Texts doubles,
        // and leading "=", "+", "-", "@" and tab, the cases the CSV target checks for the
        // quote-mark prefix.
        const std::initializer_list<std::string> cells = {
            "Zoë", "=HYPERLINK(\"http://x\")", "a \"quoted\" word", "one, two", "line\r\nbreak",
            "+1 555 0100", "-12.5", "@SUM(A1)", "\ttab", "", "back\\slash"};
        seed("exportcsv", "cells", Texts().texts(cells).bytes());
        seed("exportcsv", "formula", Texts().texts({"-2+3", "+cmd|' /C calc'!A0"}).bytes());

        // Texts fill the contact target's strings in the order it reads them; the bytes given to
        // number are read from the end for its list counts.
        Texts contact;
        contact.texts({"Zoë Ångström", "Zoë", "M", "Ångström", "ACME; Inc.", "zo", "1990-01-01", "ch",
                       "a note\r\nover lines, with ; and \\"});
        // Two entries in each list: label, value.
        for (int list = 0; list < 8; ++list)
            contact.texts({"_$!<Home>!$_", "+41 44 000 00 00", "custom: \"label\"", "value;2"});
        contact.number({2, 2, 2, 2, 2, 2, 2, 2});
        seed("exportvcard", "contact", contact.bytes());
        // A second contact, mostly empty, with one labelled address written as joined lines that
        // the target splits at "<br>".
        seed("exportvcard", "address",
             Texts().texts({"A", "", "", "", "", "", "", "", ""}).texts({"_$!<Work>!$_", "Street 1<br>8000<br>Zürich"})
                 .number({0, 0, 0, 1}).bytes());

        // Texts for the page target: a header, an account and a title with both kinds of quotes,
        // then rows with a closing script tag, ampersands, line and paragraph separators, control
        // characters and a text that looks like a JSON escape. Number bytes go between the row
        // texts.
        Texts page;
        page.texts({"Bookmarks", "15550100", "Title 'quoted' \"double\""});
        page.texts({"</script><script>alert(1)</script>", "https://example.com/?a=1&b=\"2\""});
        page.number({0, 0, 0, 0, 0, 0, 0, 42});
        page.texts({"line\u2028separator \u2029", "\\u0000 \x01\x1f\x7f"});
        page.number({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
        seed("exporthtml", "rows", page.bytes());
    }
}

int main(int argc, char **argv)
{
    // Exits with 2 for a wrong argument count, before anything is removed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeseeds OUT\n");
        return 2;
    }
    try {
        g_out = argv[1];
        const fs::path work = g_out / ".work";
        // Removes the whole output first, so no seed from an earlier run survives and every work
        // file, the file list database included, starts fresh.
        fs::remove_all(g_out);
        fs::create_directories(work);
        backupPlists(work);
        decryptRecords(work);
        messageTexts();
        noteBodies();
        fileLists(work);
        whatsAppQuotes();
        lineMetadataSeeds();
        photos();
        relayReads();
        lockdownAnswers();
        exportTexts();
        countryTables();
        hostilePlists();
        // The work folder goes only after every step succeeds; after an exception it is left
        // behind with whatever was written.
        fs::remove_all(work);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "makeseeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
