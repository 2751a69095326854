/*
 * Builds an encrypted copy of a plain backup folder. A password key is derived from the options,
 * and a keybag holds one random key per protection class, each wrapped with that password key.
 * Every selected row of Manifest.db gets a random file key, wrapped by its class key inside an
 * archived record that is stored in the row, and the file's content is encrypted with that key.
 * Manifest.db is then encrypted itself, and Manifest.plist is rewritten with the keybag and the
 * wrapped manifest key. Every failure throws; a stop raised through options.stop ends the run
 * between files with EncryptionStopped.
 */
#include "backupencrypter.h"

#include "backupbuilder.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <plist/plist.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace testsupport
{
    namespace
    {
        // Every failure leaves by exception, so the unique_ptr guards below close files, cipher
        // contexts and the database on the way out.
        void check(bool ok, const std::string &what)
        {
            if (!ok)
                throw std::runtime_error(what);
        }

        // The same for a call that sets errno: its reason goes along.
        void checkIo(bool ok, const std::string &what)
        {
            // An errno of 0 is reported as EIO, so a message never ends in "Success"; callers zero
            // errno before the call so that a stale value is not reported.
            if (!ok)
                throw std::runtime_error(what + ": " + std::strerror(errno ? errno : EIO));
        }

        void checkStop(const EncryptionOptions &options)
        {
            // A null stop pointer means the run can never be stopped; the distinct exception type
            // lets callers tell a stop from a failure.
            if (options.stop && options.stop->load())
                throw EncryptionStopped();
        }

        // The system's random bytes, or a seeded sequence.
        class RandomBytes
        {
        public:
            // With a seed, every byte comes from a 64-bit Mersenne Twister, so equal seeds give
            // equal fixtures; without one the engine is seeded with 0 but never used.
            explicit RandomBytes(std::optional<uint64_t> seed)
                : m_seeded(seed.has_value())
                , m_engine(seed.value_or(0))
            {
            }

            std::string operator()(int count)
            {
                std::string out(static_cast<size_t>(count), '\0');
                if (m_seeded) {
                    // Each draw gives only its low byte, so count bytes cost count draws;
                    // reordering any randomBytes call below changes every seeded value after it.
                    for (char &c : out)
                        c = char(m_engine() & 0xFF);
                    return out;
                }
                // RAND_bytes returns 1 on success and anything else on failure.
                check(RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), count) == 1, "no random bytes");
                return out;
            }

        private:
            bool m_seeded;
            std::mt19937_64 m_engine;
        };

        // Big-endian, e.g. 4 gives the bytes 00 00 00 04.
        std::string be32(uint32_t value)
        {
            return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        }

        // Little-endian, e.g. class 3 gives 03 00 00 00.
        std::string le32(uint32_t value)
        {
            return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        }

        std::string tlv(const std::string &tag, const std::string &value)
        {
            // A four-character tag, a big-endian length, then the value: tlv("VERS", be32(4)) is
            // 12 bytes, "VERS" 00 00 00 04 00 00 00 04.
            return tag + be32(static_cast<uint32_t>(value.size())) + value;
        }

        // AES-256-CBC, zero IV, PKCS#7, streamed so that large fixtures fit.
        void encryptFile(const std::string &key, const std::string &from, const std::string &to)
        {
            // Zeroed so that checkIo reports fopen's own reason.
            errno = 0;
            std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(std::fopen(from.c_str(), "rb"), std::fclose);
            checkIo(bool(in), "cannot read " + from);
            std::error_code made;
            // Creates the two-character prefix folder on demand.
            fs::create_directories(fs::path(to).parent_path(), made);
            if (made)
                throw std::runtime_error("cannot write " + to + ": " + made.message());
            errno = 0;
            std::unique_ptr<std::FILE, int (*)(std::FILE *)> out(std::fopen(to.c_str(), "wb"), std::fclose);
            checkIo(bool(out), "cannot write " + to);
            std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)> ctx(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
            const unsigned char iv[16] = {};
            check(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                     reinterpret_cast<const unsigned char *>(key.data()), iv) == 1,
                  "cipher");
            // The output buffer is one block larger because EVP_EncryptUpdate may return up to the
            // input size plus 16 bytes.
            std::vector<unsigned char> plain(1 << 20), cipher((1 << 20) + 16);
            size_t got;
            int produced = 0;
            errno = 0;
            while ((got = std::fread(plain.data(), 1, plain.size(), in.get())) > 0) {
                check(EVP_EncryptUpdate(ctx.get(), cipher.data(), &produced, plain.data(), int(got)) == 1, "cipher");
                checkIo(std::fwrite(cipher.data(), 1, size_t(produced), out.get()) == size_t(produced),
                        "cannot write " + to);
            }
            // fread returns 0 on both end of file and error, so ferror tells which one ended the
            // loop.
            checkIo(!std::ferror(in.get()), "cannot read " + from);
            // Adds the PKCS#7 padding: an input that is a multiple of 16 bytes, an empty one
            // included, still gains a full 16-byte block.
            check(EVP_EncryptFinal_ex(ctx.get(), cipher.data(), &produced) == 1, "cipher");
            checkIo(std::fwrite(cipher.data(), 1, size_t(produced), out.get()) == size_t(produced), "cannot write " + to);
            // A full disk may show only when the rest goes out.
            errno = 0;
            // release() hands the FILE over so the deleter does not close it a second time; when
            // fflush fails, fclose is skipped and the deleter closes it.
            checkIo(std::fflush(out.get()) == 0 && std::fclose(out.release()) == 0, "cannot write " + to);
        }

        // The NSKeyedArchiver record a device stores for each file.
        std::string fileRecord(const std::string &relativePath, int64_t size, uint32_t protectionClass,
                               const std::string &classAndWrappedKey)
        {
            // The UIDs below index this array: 0 "$null", 1 the file, 2 its path, 3 the key data,
            // 4 MBFile, 5 NSMutableData, so the appends must keep this order.
            plist_t objects = plist_new_array();
            plist_array_append_item(objects, plist_new_string("$null"));
            plist_t file = plist_new_dict();
            plist_dict_set_item(file, "$class", plist_new_uid(4));
            plist_dict_set_item(file, "RelativePath", plist_new_uid(2));
            plist_dict_set_item(file, "Size", plist_new_uint(static_cast<uint64_t>(size)));
            plist_dict_set_item(file, "ProtectionClass", plist_new_uint(protectionClass));
            plist_dict_set_item(file, "EncryptionKey", plist_new_uid(3));
            // A regular file with mode 0644.
            plist_dict_set_item(file, "Mode", plist_new_uint(0100644));
            plist_array_append_item(objects, file);
            plist_array_append_item(objects, plist_new_string(relativePath.c_str()));
            plist_t data = plist_new_dict();
            plist_dict_set_item(data, "$class", plist_new_uid(5));
            plist_dict_set_item(data, "NS.data",
                                plist_new_data(classAndWrappedKey.data(), classAndWrappedKey.size()));
            plist_array_append_item(objects, data);
            // Appended as entries 4 and 5, matching the $class UIDs set above.
            for (const char *name : {"MBFile", "NSMutableData"}) {
                plist_t cls = plist_new_dict();
                plist_dict_set_item(cls, "$classname", plist_new_string(name));
                plist_t classes = plist_new_array();
                plist_array_append_item(classes, plist_new_string(name));
                plist_array_append_item(classes, plist_new_string("NSObject"));
                plist_dict_set_item(cls, "$classes", classes);
                plist_array_append_item(objects, cls);
            }
            plist_t top = plist_new_dict();
            plist_dict_set_item(top, "root", plist_new_uid(1));
            plist_t root = plist_new_dict();
            plist_dict_set_item(root, "$version", plist_new_uint(100000));
            plist_dict_set_item(root, "$archiver", plist_new_string("NSKeyedArchiver"));
            plist_dict_set_item(root, "$top", top);
            plist_dict_set_item(root, "$objects", objects);
            return plistBytes(root, true);
        }
    }

    // Two hex digits per byte, e.g. "0aff" gives 0x0a 0xff; a trailing odd digit is dropped.
    std::string hexBytes(const std::string &hex)
    {
        std::string out;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    }

    // AES-256 key wrap: the output is 8 bytes longer than the key, so a 32-byte key becomes 40
    // bytes, and the key length must be a multiple of 8.
    std::string aesWrap(const std::string &kek, const std::string &key)
    {
        std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX *)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        // OpenSSL refuses the wrap cipher through EVP unless this flag is set.
        EVP_CIPHER_CTX_set_flags(ctx.get(), EVP_CIPHER_CTX_FLAG_WRAP_ALLOW);
        check(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_wrap(), nullptr,
                                 reinterpret_cast<const unsigned char *>(kek.data()), nullptr) == 1,
              "wrap");
        std::string out(key.size() + 8, '\0');
        int length = 0;
        check(EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                                reinterpret_cast<const unsigned char *>(key.data()), int(key.size())) == 1,
              "wrap");
        out.resize(size_t(length));
        return out;
    }

    std::string pbkdf2(const std::string &digest, const std::string &password, const std::string &salt,
                       uint32_t iterations, int length)
    {
        // Any name other than "sha256" selects SHA-1.
        const EVP_MD *md = digest == "sha256" ? EVP_sha256() : EVP_sha1();
        std::string out(size_t(length), '\0');
        check(PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                                reinterpret_cast<const unsigned char *>(salt.data()), int(salt.size()),
                                int(iterations), md, length, reinterpret_cast<unsigned char *>(out.data())) == 1,
              "pbkdf2");
        return out;
    }

    void encryptBackup(const std::string &plainFolder, const std::string &encryptedFolder,
                       const EncryptionOptions &options)
    {
        // Checked before the output folder is made, so an early stop writes nothing.
        checkStop(options);
        {
            std::error_code made;
            fs::create_directories(encryptedFolder, made);
            if (made)
                throw std::runtime_error("cannot write into " + encryptedFolder + ": " + made.message());
        }
        RandomBytes randomBytes(options.seed);

        // The keybag: bag attributes, then one entry per protection class.
        // Class 2 is asymmetric, as on a device.
        const std::string salt = randomBytes(20), dpsl = randomBytes(20);
        // With DPSL the password goes first through PBKDF2-SHA256 over dpsl for dpic rounds and
        // then through PBKDF2-SHA1 over salt; without it, only the SHA-1 step runs.
        std::string passwordKey =
            options.withDpsl ? pbkdf2("sha256", options.password, dpsl, options.dpic, 32) : options.password;
        passwordKey = pbkdf2("sha1", passwordKey, salt, options.iterations, 32);
        std::string keybag = tlv("VERS", be32(4)) + tlv("TYPE", be32(1)) + tlv("UUID", randomBytes(16)) +
                             tlv("HMCK", randomBytes(40)) + tlv("WRAP", be32(0)) + tlv("SALT", salt) +
                             tlv("ITER", be32(options.iterations));
        if (options.withDpsl)
            keybag += tlv("DPWT", be32(1)) + tlv("DPIC", be32(options.dpic)) + tlv("DPSL", dpsl);
        std::map<uint32_t, std::string> classKeys;
        // Classes 1 to 11, each with its own random key wrapped by the password key.
        for (uint32_t protectionClass = 1; protectionClass <= 11; ++protectionClass) {
            classKeys[protectionClass] = randomBytes(32);
            keybag += tlv("UUID", randomBytes(16)) + tlv("CLAS", be32(protectionClass)) + tlv("WRAP", be32(3)) +
                      tlv("KTYP", be32(protectionClass == 2 ? 1 : 0)) +
                      tlv("WPKY", aesWrap(passwordKey, classKeys[protectionClass]));
        }
        // A class outside 1 to 11 is wrapped with a fresh random key held nowhere, so its record
        // is well formed but cannot be opened; the result is 4 bytes of class plus 40 wrapped
        // bytes.
        auto wrappedFor = [&](uint32_t protectionClass, const std::string &key) {
            auto found = classKeys.find(protectionClass);
            return le32(protectionClass) + aesWrap(found == classKeys.end() ? randomBytes(32) : found->second, key);
        };

        // Each file: a key of its own, its record in Manifest.db, its content
        // encrypted at the same place.
        const std::string plainDb = plainFolder + "/Manifest.db";
        sqlite3 *db = nullptr;
        // Opened without SQLITE_OPEN_CREATE, so a missing Manifest.db fails instead of being made.
        const int opened = sqlite3_open_v2(plainDb.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Guarded before the check, because a failed open can still return a handle that must be
        // closed.
        std::unique_ptr<sqlite3, int (*)(sqlite3 *)> dbGuard(db, sqlite3_close);
        check(opened == SQLITE_OK,
              "cannot read " + plainDb + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(opened)));
        struct Row
        {
            std::string fileId, relativePath;
        };
        std::vector<Row> rows;
        {
            sqlite3_stmt *select = nullptr;
            // Only rows with flags = 1 get a record and encrypted content; all other rows are left
            // unchanged.
            check(sqlite3_prepare_v2(db, "SELECT fileID, relativePath FROM Files WHERE flags = 1", -1, &select,
                                     nullptr) == SQLITE_OK,
                  "select");
            while (sqlite3_step(select) == SQLITE_ROW) {
                auto text = [&](int column) {
                    const auto *value = sqlite3_column_text(select, column);
                    // A NULL column becomes an empty string.
                    return std::string(value ? reinterpret_cast<const char *>(value) : "");
                };
                rows.push_back({text(0), text(1)});
            }
            sqlite3_finalize(select);
        }
        sqlite3_stmt *update = nullptr;
        const int prepared = sqlite3_prepare_v2(db, "UPDATE Files SET file = ? WHERE fileID = ?", -1, &update, nullptr);
        // Finalized before the database closes, also when a stop or a
        // failure leaves the loop: else the close fails and the open
        // transaction stays in the plain folder as a journal.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> updateGuard(update, sqlite3_finalize);
        check(prepared == SQLITE_OK, "update");
        // Every record update goes into one transaction.
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK, "begin");
        int done = 0;
        for (const Row &row : rows) {
            // Left without COMMIT: closing the database undoes the records.
            checkStop(options);
            const std::string plainPath = plainFolder + "/" + row.fileId.substr(0, 2) + "/" + row.fileId;
            std::error_code error;
            // A fileID of two characters or fewer, or a file that is not there, still gets a
            // record, with size 0 unless claimedSize gives one, but no encrypted content.
            const bool present = row.fileId.size() > 2 && fs::is_regular_file(plainPath, error);
            int64_t size = present ? int64_t(fs::file_size(plainPath)) : 0;
            if (auto claimed = options.claimedSize.find(row.fileId); claimed != options.claimedSize.end())
                size = claimed->second;
            auto cls = options.classOf.find(row.fileId);
            const uint32_t protectionClass = cls == options.classOf.end() ? options.fileClass : cls->second;
            // Drawn for every row, even when a given record makes it unused.
            const std::string fileKey = randomBytes(32);
            // A given record replaces the built one as it is, and then wrappedFor draws no random
            // bytes for that row.
            const auto given = options.record.find(row.fileId);
            const std::string record = given != options.record.end()
                                           ? given->second
                                           : fileRecord(row.relativePath, size, protectionClass,
                                                        wrappedFor(protectionClass, fileKey));
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because record goes out of scope on
            // the next pass.
            sqlite3_bind_blob(update, 1, record.data(), int(record.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(update, 2, row.fileId.c_str(), -1, SQLITE_TRANSIENT);
            check(sqlite3_step(update) == SQLITE_DONE, "update " + row.fileId);
            // Reset so the same statement serves the next row with new bindings.
            sqlite3_reset(update);
            if (present)
                encryptFile(fileKey, plainPath,
                            encryptedFolder + "/" + row.fileId.substr(0, 2) + "/" + row.fileId);
            // Counts from 1, after both the row's record and its content are written.
            if (options.progress)
                options.progress(++done);
        }
        // A stop during the last file still leaves the transaction uncommitted.
        checkStop(options);
        updateGuard.reset();
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "commit");
        // Closed before encrypting, so the bytes read back hold the committed records, which also
        // stay in the plain folder's Manifest.db.
        dbGuard.reset();

        const std::string manifestKey = randomBytes(32);
        encryptFile(manifestKey, plainDb, encryptedFolder + "/Manifest.db");

        plist_t manifest = nullptr;
        const std::string plainManifest = readFile(plainFolder + "/Manifest.plist");
        // On a parse failure manifest stays null, which the check below catches.
        plist_from_memory(plainManifest.data(), uint32_t(plainManifest.size()), &manifest);
        check(manifest != nullptr, plainFolder + "/Manifest.plist is no property list");
        // The manifest key is wrapped with the class 3 key.
        const std::string wrappedManifestKey = wrappedFor(3, manifestKey);
        plist_dict_set_item(manifest, "IsEncrypted", plist_new_bool(1));
        plist_dict_set_item(manifest, "BackupKeyBag", plist_new_data(keybag.data(), keybag.size()));
        plist_dict_set_item(manifest, "ManifestKey",
                            plist_new_data(wrappedManifestKey.data(), wrappedManifestKey.size()));
        errno = 0;
        checkIo(writeFile(encryptedFolder + "/Manifest.plist", plistBytes(manifest, true)),
                "cannot write " + encryptedFolder + "/Manifest.plist");
        // Copied unchanged, over any copy already in the output.
        for (const char *name : {"Info.plist", "Status.plist"})
            fs::copy_file(plainFolder + "/" + name, encryptedFolder + "/" + name,
                          fs::copy_options::overwrite_existing);
    }
}
