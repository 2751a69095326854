/*
 * Decrypts an encrypted backup folder into a plain copy at the output path. run reads the keybag
 * from Manifest.plist, derives the password key with PBKDF2, and unwraps the class keys with AES
 * key wrap. It then uses a class key to unwrap the Manifest.db key and decrypts Manifest.db with
 * AES-256-CBC. It walks that database's Files rows and queues each file to FileWorkers threads,
 * which decrypt into a hidden part folder owned by OutputFolder. After the files, it copies
 * Info.plist and Status.plist, rewrites Manifest.plist with IsEncrypted false, and publishes the
 * part folder under the output's name. Every failure or stop before publish returns early, and the
 * OutputFolder destructor removes the partial copy.
 */
#include "backupdecrypter.h"

#include "decryptionpart.h"
#include "keybag.h"
#include "madefolders.h"
#include "plistguard.h"
#include "privatefolder.h"
#include "spdlogcore.h"
#include "sqliteuri.h"

#include <openssl/evp.h>
#include <plist/plist.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

// Both macros pass the caller's file and line to SpdLogA, so each log entry points at the
// statement that wrote it.
#define VLOG_INFO(...) SpdLogA(__FILE__, __LINE__, SPDLOG_LEVEL_INFO, __VA_ARGS__)
#define VLOG_ERROR(...) SpdLogA(__FILE__, __LINE__, SPDLOG_LEVEL_ERROR, __VA_ARGS__)

namespace volsark
{
    namespace
    {
        // This is 1 << 20 = 1,048,576 bytes. Each worker thread, and run for Manifest.db, holds
        // one input buffer of this size and one output buffer EVP_MAX_BLOCK_LENGTH larger, because
        // EVP_DecryptUpdate may emit up to one block more than it was fed.
        constexpr size_t kBufferSize = 1 << 20;
        // This is the AES-256 key length in bytes. The derived password key, the unwrapped
        // Manifest.db key and every file key must have exactly this length.
        constexpr int kKeyLength = 32;
        // Devices use 10,000,000 rounds at most; a keybag asking for far more
        // would keep the key derivation, which cannot be stopped, busy for hours.
        constexpr uint32_t kMaxRounds = 50000000;
        // sizeof includes the terminating NUL, so the comparison covers all 16 bytes of the SQLite
        // header string, the NUL included.
        const char kSqliteMagic[] = "SQLite format 3";

        // These deleters let unique_ptr free plist trees, cipher contexts, FILE handles and
        // database handles on every early return.
        struct PlistDeleter
        {
            void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
        };
        using PlistPtr = std::unique_ptr<void, PlistDeleter>;

        struct CipherDeleter
        {
            void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
        };
        using CipherPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

        struct FileCloser
        {
            // A close error here is ignored. Where a close error must count as a failed write, the
            // code calls fclose(out.release()) itself instead.
            void operator()(std::FILE *file) const { std::fclose(file); }
        };
        using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

        struct SqliteCloser
        {
            void operator()(sqlite3 *db) const { sqlite3_close(db); }
        };

        // The errno of a call that just failed; never 0, so that a failure
        // stays one.
        int lastError()
        {
            // For example, an ifstream open that fails without setting errno leaves 0, and this
            // reports EIO so that callers still see a non-zero failure.
            return errno ? errno : EIO;
        }

        // Returns an empty string for a null node or a node of any other type, so callers treat a
        // missing item and a wrongly typed one alike. It copies the libplist buffer into the
        // string and then frees that buffer.
        std::string dataOf(plist_t node)
        {
            if (!node || plist_get_node_type(node) != PLIST_DATA)
                return {};
            char *bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            std::string out(bytes ? bytes : "", bytes ? length : 0);
            free(bytes);
            return out;
        }

        // Only PLIST_UINT nodes count. A stored Size of -1 therefore comes back as -1, and run
        // then writes the file without a length limit.
        std::optional<int64_t> intOf(plist_t node)
        {
            if (!node || plist_get_node_type(node) != PLIST_UINT)
                return std::nullopt;
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return static_cast<int64_t>(value); // libplist keeps negative numbers in two's complement
        }

        // readable is false, with the errno of the failure in systemError,
        // when the file cannot be opened.
        PlistPtr readPlist(const std::string &path, bool &readable, int *systemError = nullptr)
        {
            // errno is cleared first so that lastError reflects only this open, falling back to
            // EIO when the stream leaves errno untouched.
            errno = 0;
            std::ifstream in(path, std::ios::binary);
            // readable tells apart a file that cannot be opened (run reports ReadFailed) from one
            // whose contents do not parse (nullptr with readable true, which run reports as
            // BadKeybag).
            readable = bool(in);
            if (!in) {
                if (systemError)
                    *systemError = lastError();
                return nullptr;
            }
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // plist_from_memory takes a 32-bit length, so larger files are refused. Only bytes
            // that PlistGuard::acceptable passes ever reach the parser.
            if (bytes.size() > UINT32_MAX || !PlistGuard::acceptable(bytes.data(), bytes.size()))
                return nullptr;
            plist_t root = nullptr;
            // root starts null, so a parse that produces nothing yields an empty pointer, which
            // callers then check.
            plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
            return PlistPtr(root);
        }

        // The id later becomes a path (its first two characters name a subfolder). Requiring
        // exactly 40 hex digits, in either case, keeps any '/', '.' or other character out of that
        // path.
        bool isFileId(const std::string &id)
        {
            return id.size() == 40 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
                       return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                   });
        }

        // Returns false when the file cannot be opened or holds fewer than the 16 bytes compared.
        bool startsWithSqliteMagic(const std::string &path)
        {
            char head[sizeof kSqliteMagic] = {};
            FilePtr file(std::fopen(path.c_str(), "rb"));
            return file && std::fread(head, 1, sizeof head, file.get()) == sizeof head &&
                   std::memcmp(head, kSqliteMagic, sizeof head) == 0;
        }

        // What a file's NSKeyedArchiver blob says about it.
        struct FileInfo
        {
            // This is filled only when the archived value is an unsigned integer node.
            std::optional<uint32_t> protectionClass;
            // Empty when the record has no usable Size. run then treats the file as unlimited.
            std::optional<int64_t> size;
            std::string encryptionKey; // 4-byte class + wrapped key
        };

        // UID nodes are indexes into the $objects array. An index past its end yields null instead
        // of reading outside the array, and a node that is not a UID is returned as it stands.
        plist_t resolve(plist_t objects, plist_t node)
        {
            if (node && plist_get_node_type(node) == PLIST_UID) {
                uint64_t index = 0;
                plist_get_uid_val(node, &index);
                if (index >= plist_array_get_size(objects))
                    return nullptr;
                return plist_array_get_item(objects, static_cast<uint32_t>(index));
            }
            return node;
        }

        // length comes from sqlite3_column_bytes, so zero or negative means no blob. The archive
        // must be a dict with an $objects array and a $top dict, and $top's root must resolve to
        // the file's own dict; otherwise the row is skipped as unreadable.
        std::optional<FileInfo> parseFileBlob(const void *blob, int length)
        {
            if (!blob || length <= 0 || !PlistGuard::acceptable(static_cast<const char *>(blob), size_t(length)))
                return std::nullopt;
            plist_t rootNode = nullptr;
            plist_from_memory(static_cast<const char *>(blob), static_cast<uint32_t>(length), &rootNode);
            PlistPtr archive(rootNode);
            if (!rootNode || plist_get_node_type(rootNode) != PLIST_DICT)
                return std::nullopt;
            plist_t objects = plist_dict_get_item(rootNode, "$objects");
            plist_t top = plist_dict_get_item(rootNode, "$top");
            if (!objects || plist_get_node_type(objects) != PLIST_ARRAY || !top ||
                plist_get_node_type(top) != PLIST_DICT)
                return std::nullopt;
            plist_t file = resolve(objects, plist_dict_get_item(top, "root"));
            if (!file || plist_get_node_type(file) != PLIST_DICT)
                return std::nullopt;
            FileInfo info;
            if (auto value = intOf(resolve(objects, plist_dict_get_item(file, "ProtectionClass"))))
                info.protectionClass = static_cast<uint32_t>(*value);
            info.size = intOf(resolve(objects, plist_dict_get_item(file, "Size")));
            // The key may be archived as a dict that holds its bytes under NS.data, or directly as
            // data. Both forms resolve to the same bytes, and any other form leaves encryptionKey
            // empty, which unwrapWithClass reports as "no key".
            plist_t key = resolve(objects, plist_dict_get_item(file, "EncryptionKey"));
            if (key && plist_get_node_type(key) == PLIST_DICT)
                key = resolve(objects, plist_dict_get_item(key, "NS.data"));
            info.encryptionKey = dataOf(key);
            return info;
        }

        // run maps these directly for Manifest.db; FileWorkers turns ReadFailed and WriteFailed
        // into a fatal error and BadData into a skipped file.
        enum class StreamResult
        {
            Ok,
            ReadFailed,
            WriteFailed,
            BadData,
            Stopped
        };

        // Where a write failed for want of room, the disk is full; anything
        // else is the folder's own refusal.
        DecryptError writeError(int systemError)
        {
            // For example, ENOSPC or EDQUOT gives NoSpace, while EACCES or EROFS gives
            // WriteFailed.
            return systemError == ENOSPC || systemError == EDQUOT ? DecryptError::NoSpace : DecryptError::WriteFailed;
        }

        // AES-256-CBC, zero IV, PKCS#7, through fixed buffers. At most limit
        // bytes are written when limit is not negative. A read or write that
        // fails leaves its errno in systemError.
        StreamResult decryptFile(const std::string &key, const std::string &inPath, const std::string &outPath,
                                 int64_t limit, const std::atomic<bool> *stop, const std::atomic<bool> *abort,
                                 std::vector<unsigned char> &inBuf, std::vector<unsigned char> &outBuf,
                                 int &systemError)
        {
            // Captures errno at once, before any later call can change it.
            const auto failed = [&](StreamResult result) {
                systemError = lastError();
                return result;
            };
            errno = 0;
            FilePtr in(std::fopen(inPath.c_str(), "rb"));
            if (!in)
                return failed(StreamResult::ReadFailed);
            // Plain text of the person's data: for them alone from the start.
            const int fd = PrivateFolder::openFile(outPath);
            // When fdopen fails, no FILE owns the descriptor, so it is closed by hand below.
            FilePtr out(fd >= 0 ? ::fdopen(fd, "wb") : nullptr);
            if (!out) {
                const StreamResult result = failed(StreamResult::WriteFailed);
                if (fd >= 0)
                    ::close(fd);
                return result;
            }
            CipherPtr ctx(EVP_CIPHER_CTX_new());
            const unsigned char iv[16] = {};
            // A key of the wrong length is treated as undecryptable data, not a fatal error. The
            // empty target file already exists at this point; the worker removes it, and for
            // Manifest.db the rollback does.
            if (!ctx || key.size() != kKeyLength ||
                EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                   reinterpret_cast<const unsigned char *>(key.data()), iv) != 1)
                return StreamResult::BadData;
            int64_t written = 0;
            // Clamps output to limit. For example, with a limit of 1000 and 1008 plaintext bytes,
            // the first 1000 are written and the last 8 are dropped. Once the limit is reached,
            // later chunks are accepted but not written.
            auto emit = [&](const unsigned char *data, int length) {
                int64_t count = length;
                if (limit >= 0)
                    count = std::min<int64_t>(count, limit - written);
                if (count <= 0)
                    return true;
                errno = 0;
                if (std::fwrite(data, 1, static_cast<size_t>(count), out.get()) != static_cast<size_t>(count))
                    return false;
                written += count;
                return true;
            };
            for (;;) {
                // The stop flag and the workers' abort flag are checked once per chunk, so a stop
                // or another worker's failure ends this file within one 1 MiB read.
                if ((stop && stop->load()) || (abort && abort->load()))
                    return StreamResult::Stopped;
                errno = 0;
                const size_t got = std::fread(inBuf.data(), 1, inBuf.size(), in.get());
                // A zero-byte read is either the end of the file or an error; ferror tells which.
                if (got == 0) {
                    if (std::ferror(in.get()))
                        return failed(StreamResult::ReadFailed);
                    break;
                }
                int produced = 0;
                // got is at most kBufferSize, so it fits the int that EVP_DecryptUpdate takes.
                if (EVP_DecryptUpdate(ctx.get(), outBuf.data(), &produced, inBuf.data(), static_cast<int>(got)) != 1)
                    return StreamResult::BadData;
                if (!emit(outBuf.data(), produced))
                    return failed(StreamResult::WriteFailed);
            }
            int produced = 0;
            // EVP_DecryptFinal_ex checks the PKCS#7 padding of the last block. Input whose length
            // is not a multiple of 16, or a key that does not match, fails here as BadData.
            if (EVP_DecryptFinal_ex(ctx.get(), outBuf.data(), &produced) != 1)
                return StreamResult::BadData;
            if (!emit(outBuf.data(), produced))
                return failed(StreamResult::WriteFailed);
            // A full disk may show only when the buffered rest goes out.
            errno = 0;
            // release hands the FILE to fclose so it is closed exactly once and its result is
            // checked, instead of being ignored by FileCloser.
            if (std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0)
                return failed(StreamResult::WriteFailed);
            return StreamResult::Ok;
        }

        // 0, or the errno of the write that failed.
        int writePrivateFile(const std::string &path, const std::string &bytes)
        {
            errno = 0;
            const int fd = PrivateFolder::openFile(path);
            if (fd < 0)
                return lastError();
            FilePtr out(::fdopen(fd, "wb"));
            if (!out) {
                const int error = lastError();
                ::close(fd);
                return error;
            }
            if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size())
                return lastError();
            errno = 0;
            if (std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0)
                return lastError();
            return 0;
        }

        // 0, or the errno of the read or write that failed (readFailed tells which).
        int copyFile(const std::string &from, const std::string &to, bool &readFailed)
        {
            std::error_code error;
            readFailed = false;
            if (!fs::exists(from, error))
                return 0; // nothing to copy is not a failure
            errno = 0;
            std::ifstream in(from, std::ios::binary);
            if (!in) {
                readFailed = true;
                return lastError();
            }
            // A copy would take the source's modes along.
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // bad() marks a read error part-way through; reaching the end of the file alone does
            // not set it.
            if (in.bad()) {
                readFailed = true;
                return lastError();
            }
            return writePrivateFile(to, bytes);
        }

        // Calls the callback with (1, total) first, (total, total) last, and
        // in between about once per per cent or 200 ms.
        class ProgressReporter
        {
        public:
            // Only a reference is kept, so the callback object must outlive the reporter. In run
            // it is the decrypter's own member.
            explicit ProgressReporter(const std::function<void(int, int)> &callback) : m_callback(callback) {}

            void start(int total)
            {
                m_total = total;
                send(1);
            }
            void step(int done)
            {
                // Values at or below the last one sent are dropped so progress never goes back,
                // and values reaching total are left for finish alone.
                if (done <= m_last || done >= m_total)
                    return;
                const auto now = std::chrono::steady_clock::now();
                // With total 1002 and the last report at 10 (0 per cent), done 11 gives 11 * 100 /
                // 1002 = 1 per cent and is sent at once. Otherwise a report waits for 200 ms since
                // the last one.
                if (percent(done) > percent(m_last) || now - m_lastTime >= std::chrono::milliseconds(200))
                    send(done);
            }
            void finish() { send(m_total); }

        private:
            // The int64 product avoids overflow once done exceeds INT_MAX / 100.
            int percent(int done) const { return static_cast<int>(int64_t(done) * 100 / m_total); }
            void send(int done)
            {
                m_last = done;
                m_lastTime = std::chrono::steady_clock::now();
                if (m_callback)
                    m_callback(done, m_total);
            }

            const std::function<void(int, int)> &m_callback;
            // Starts at 2, not 0, so percent never divides by zero before start.
            int m_total = 2;
            int m_last = 0;
            std::chrono::steady_clock::time_point m_lastTime;
        };

        // The output folder. The copy is written into a hidden part folder
        // beside it (DecryptionPart) and takes the output's name only when
        // whole; on a failure or a stop the part folder goes, with the
        // output's parents the run made, each only while it is empty. The
        // output was empty when the run looked, but the person or another
        // program may put their own files there (or beside it) meanwhile:
        // the copy then does not take its place.
        class OutputFolder
        {
        public:
            explicit OutputFolder(std::string path) : m_path(std::move(path)), m_made(m_path) {}
            // Any path out of run that does not reach a successful publish removes the partial
            // copy here.
            ~OutputFolder()
            {
                if (!m_kept)
                    rollback();
            }

            // Fails with NoSpace or WriteFailed when no folder can be made
            // there (its errno in systemError), and with NotPrivate when its
            // volume does not keep it for its owner alone (a FAT stick keeps
            // no modes).
            DecryptError create(int &systemError)
            {
                std::error_code error;
                // Making the path absolute and normal means the parent taken below is a real
                // folder even for a relative name like "out".
                fs::path path = fs::absolute(m_path, error).lexically_normal();
                if (error) {
                    systemError = error.value();
                    return DecryptError::WriteFailed;
                }
                // "out/" is out.
                if (!path.has_filename() && path.has_parent_path())
                    path = path.parent_path();
                // symlink_status does not follow links, so a symlink, file or device standing at
                // the output path fails with ENOTDIR instead of being written through.
                const fs::file_type type = fs::symlink_status(path, error).type();
                if (type != fs::file_type::not_found && type != fs::file_type::directory) {
                    systemError = ENOTDIR;
                    return DecryptError::WriteFailed;
                }
                // Set only after the checks above, so rollback has nothing to tidy after an early
                // refusal and does tidy after anything below may have made folders.
                m_writing = true;
                // Only parents that are missing are made, and made private;
                // one that stands keeps its modes.
                const std::string parent = path.parent_path().string();
                errno = 0;
                if (!fs::is_directory(parent, error) && !PrivateFolder::make(parent)) {
                    systemError = lastError();
                    return writeError(systemError);
                }
                errno = 0;
                if (!m_part.create(path.string())) {
                    systemError = lastError();
                    return writeError(systemError);
                }
                // Checked on the part folder itself, since a volume without modes reports the
                // folder as open to others even after it was made private.
                return PrivateFolder::isPrivate(m_part.path()) ? DecryptError::None : DecryptError::NotPrivate;
            }

            // Where the copy is written until it is whole.
            const std::string &workPath() const { return m_part.path(); }

            // A folder inside the copy, made when missing (errno set when
            // that fails).
            bool makeFolder(const std::string &folder)
            {
                // Returns true at once for an existing folder, so each two-digit subfolder is made
                // once even though many files share it.
                std::error_code error;
                if (fs::is_directory(folder, error))
                    return true;
                errno = 0;
                return PrivateFolder::make(folder);
            }

            // The whole copy takes the output's name: in place of an empty
            // folder, never of one that holds something by now.
            DecryptError publish(int &systemError)
            {
                errno = 0;
                // ENOTEMPTY, EEXIST and ENOTDIR mean something now stands at the output path,
                // which is reported as OutputNotEmpty instead of a write failure.
                if (!m_part.publish(m_path)) {
                    systemError = lastError();
                    if (systemError == ENOTEMPTY || systemError == EEXIST || systemError == ENOTDIR)
                        return DecryptError::OutputNotEmpty;
                    return writeError(systemError);
                }
                // From here on, the destructor leaves the published copy alone.
                m_kept = true;
                return DecryptError::None;
            }

        private:
            void rollback()
            {
                if (!m_writing)
                    return;
                // The error_code form of remove_all keeps a failed removal from throwing out of
                // the destructor.
                if (!m_part.path().empty()) {
                    std::error_code error;
                    fs::remove_all(m_part.path(), error);
                }
                // The part folder goes before its parents, so MadeFolders can find them empty and
                // remove them.
                m_part.release();
                m_made.removeEmpty();
            }

            std::string m_path;
            MadeFolders m_made;
            DecryptionPart::Claim m_part;
            bool m_writing = false;
            bool m_kept = false;
        };

        // A missing path is empty. Anything that exists but is not a directory counts as having
        // entries, so a plain file at the output path stops the run. A directory that cannot be
        // listed yields an end iterator and counts as empty.
        bool folderHasEntries(const std::string &path)
        {
            std::error_code error;
            if (!fs::exists(path, error))
                return false;
            if (!fs::is_directory(path, error))
                return true;
            return fs::directory_iterator(path, error) != fs::directory_iterator();
        }
    }

    namespace
    {
        struct FileJob
        {
            std::string fileId, key, source, target;
            // -1 means no limit: the whole plaintext is written.
            int64_t limit = -1;
        };

        // Decrypts queued files on a few threads, each with its own fixed
        // buffers. The first fatal error stops the others.
        class FileWorkers
        {
        public:
            explicit FileWorkers(const std::atomic<bool> *stop) : m_stop(stop)
            {
                // hardware_concurrency may return 0, which the clamp raises to 1, and never more
                // than 4 threads are started. The threads start in the body, after every member
                // has been built.
                const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
                for (unsigned i = 0; i < count; ++i)
                    m_threads.emplace_back([this] { work(); });
            }
            // Leaving early abandons what is queued.
            ~FileWorkers()
            {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_abort = true;
                    m_wake.notify_all();
                }
                finish([] {});
            }

            // Waits while the queue is full, calling tick now and then.
            void push(FileJob job, const std::function<void()> &tick)
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The queue holds at most 64 jobs, so memory stays bounded however many rows there
                // are. After an abort, the job is queued without waiting, but no worker takes it.
                while (m_queue.size() >= kQueueLength && !m_abort)
                    waitAWhile(lock, tick);
                m_queue.push_back(std::move(job));
                m_wake.notify_one();
            }
            // Lets the workers drain the queue and ends them.
            void finish(const std::function<void()> &tick)
            {
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_closed = true;
                    m_wake.notify_all();
                    // It waits until no job is in flight and either the queue is empty or an abort
                    // has made the rest irrelevant.
                    while (m_busy > 0 || (!m_queue.empty() && !m_abort))
                        waitAWhile(lock, tick);
                }
                for (auto &thread : m_threads)
                    if (thread.joinable())
                        thread.join();
                m_threads.clear();
            }
            bool failed() const { return m_abort.load(); }
            // The first fatal error, the file it concerns and its errno.
            std::tuple<DecryptError, std::string, int> failure()
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                return {m_error, m_detail, m_systemError};
            }

            std::atomic<int> completed{0};
            std::atomic<int> decrypted{0};
            std::atomic<int> skipped{0};

        private:
            static constexpr size_t kQueueLength = 64;

            void waitAWhile(std::unique_lock<std::mutex> &lock, const std::function<void()> &tick)
            {
                // The 50 ms timeout makes tick run even when no worker signals. The lock is
                // released during tick so that a slow progress callback never holds up the
                // workers.
                m_done.wait_for(lock, std::chrono::milliseconds(50));
                lock.unlock();
                tick();
                lock.lock();
            }

            void work()
            {
                // Each thread owns its buffers, so decryptFile needs no locking beyond the queue.
                std::vector<unsigned char> inBuf(kBufferSize), outBuf(kBufferSize + EVP_MAX_BLOCK_LENGTH);
                std::unique_lock<std::mutex> lock(m_mutex);
                for (;;) {
                    m_wake.wait(lock, [this] { return m_abort || m_closed || !m_queue.empty(); });
                    // An abort ends the worker even with jobs queued. With the queue closed and
                    // empty, the work is done.
                    if (m_abort || m_queue.empty())
                        return;
                    FileJob job = std::move(m_queue.front());
                    m_queue.pop_front();
                    // m_busy goes up under the same lock that popped the job, so finish never sees
                    // an empty queue and no busy worker while a job is still running.
                    ++m_busy;
                    lock.unlock();
                    int systemError = 0;
                    // Passing &m_abort lets one worker's fatal error stop the files the other
                    // workers are decrypting mid-stream.
                    const StreamResult outcome = decryptFile(job.key, job.source, job.target, job.limit,
                                                             m_stop, &m_abort, inBuf, outBuf, systemError);
                    if (outcome == StreamResult::Ok) {
                        ++decrypted;
                    } else if (outcome == StreamResult::BadData) {
                        std::error_code error;
                        fs::remove(job.target, error);
                        ++skipped;
                        VLOG_INFO("skipped a file: %s: content does not decrypt", job.fileId.c_str());
                    }
                    ++completed;
                    lock.lock();
                    --m_busy;
                    if (outcome == StreamResult::ReadFailed || outcome == StreamResult::WriteFailed) {
                        // Only the first fatal error is kept; errors raised while the others wind
                        // down do not overwrite it.
                        if (!m_abort) {
                            m_error = outcome == StreamResult::ReadFailed ? DecryptError::ReadFailed
                                                                          : writeError(systemError);
                            m_detail = outcome == StreamResult::ReadFailed ? job.source : job.target;
                            m_systemError = systemError;
                        }
                        m_abort = true;
                        m_wake.notify_all();
                    }
                    // Wakes the feeding thread in push or finish so it can recheck the queue or
                    // the busy count.
                    m_done.notify_all();
                }
            }

            const std::atomic<bool> *m_stop;
            // Atomic so that decryptFile and failed() can read it without the mutex, while writes
            // happen under it.
            std::atomic<bool> m_abort{false};
            std::mutex m_mutex;
            std::condition_variable m_wake; // for workers
            std::condition_variable m_done; // for the feeding thread
            std::deque<FileJob> m_queue;
            std::vector<std::thread> m_threads;
            int m_busy = 0;
            bool m_closed = false;
            DecryptError m_error = DecryptError::None;
            std::string m_detail;
            int m_systemError = 0;
        };
    }

    std::string DecryptResult::message() const
    {
        switch (error) {
        case DecryptError::None:
            return "decrypted";
        case DecryptError::NotEncrypted:
            return "not encrypted";
        case DecryptError::OutputNotEmpty:
            return "output folder is not empty";
        case DecryptError::BadKeybag:
            return "bad keybag";
        case DecryptError::WrongPassword:
            return "wrong password";
        case DecryptError::BadManifest:
            return "Manifest.db cannot be decrypted";
        case DecryptError::ReadFailed:
            // The system message is added only when an errno was recorded.
            return "cannot read " + detail + (systemError ? std::string(": ") + std::strerror(systemError) : "");
        case DecryptError::NoSpace:
            return "cannot write into " + detail + ": the disk is full";
        case DecryptError::WriteFailed:
            return "cannot write into " + detail + ": the folder cannot hold the files" +
                   (systemError ? std::string(" (") + std::strerror(systemError) + ")" : "");
        case DecryptError::NotPrivate:
            return "cannot keep " + detail + " for its owner alone (its volume keeps no modes)";
        case DecryptError::Stopped:
            return "stopped";
        }
        // Reached only for a value outside the listed enumerators.
        return "failed";
    }

    // True for errors about the output folder, as opposed to the backup, its keybag or the
    // password.
    bool DecryptResult::outputFailed() const
    {
        return error == DecryptError::NoSpace || error == DecryptError::WriteFailed ||
               error == DecryptError::NotPrivate || error == DecryptError::OutputNotEmpty;
    }

    bool aesUnwrap(const std::string &kek, const std::string &wrapped, std::string &key)
    {
        // An AES key wrap output is 8 bytes longer than the key it holds and a multiple of 8, so
        // anything under 24 bytes cannot hold a key. For example, 40 wrapped bytes unwrap to a
        // 32-byte key.
        if (wrapped.size() < 24 || wrapped.size() % 8 != 0 || kek.size() != kKeyLength)
            return false;
        CipherPtr ctx(EVP_CIPHER_CTX_new());
        if (!ctx)
            return false;
        // OpenSSL refuses the wrap ciphers in EVP unless this flag is set.
        EVP_CIPHER_CTX_set_flags(ctx.get(), EVP_CIPHER_CTX_FLAG_WRAP_ALLOW);
        if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_wrap(), nullptr,
                               reinterpret_cast<const unsigned char *>(kek.data()), nullptr) != 1)
            return false;
        // The output is sized to the input, which is 8 bytes more than the unwrap produces, and is
        // resized to the real length below.
        std::string out(wrapped.size(), '\0');
        int length = 0;
        if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &length,
                              reinterpret_cast<const unsigned char *>(wrapped.data()),
                              static_cast<int>(wrapped.size())) != 1)
            return false;
        int tail = 0;
        // A failed integrity check shows here as a return other than 1. run reports that as
        // WrongPassword for class keys and as a failed unwrap for file keys.
        if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + length, &tail) != 1)
            return false;
        out.resize(static_cast<size_t>(length + tail));
        // key is assigned only on success, so a failure leaves the caller's string as it was.
        key = out;
        return true;
    }

    namespace
    {
        std::string pbkdf2(const EVP_MD *digest, const std::string &password, const std::string &salt,
                           int iterations, int length)
        {
            std::string out(static_cast<size_t>(length), '\0');
            // Zero or negative rounds give an empty result, which run reports as BadKeybag; so
            // does a keybag whose ITER reads as 0.
            if (iterations < 1 ||
                PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                  reinterpret_cast<const unsigned char *>(salt.data()), static_cast<int>(salt.size()),
                                  iterations, digest, length, reinterpret_cast<unsigned char *>(out.data())) != 1)
                return {};
            return out;
        }
    }

    std::string pbkdf2Sha1(const std::string &password, const std::string &salt, int iterations, int length)
    {
        return pbkdf2(EVP_sha1(), password, salt, iterations, length);
    }

    std::string pbkdf2Sha256(const std::string &password, const std::string &salt, int iterations, int length)
    {
        return pbkdf2(EVP_sha256(), password, salt, iterations, length);
    }

    bool isBackupEncrypted(const std::string &backupPath)
    {
        bool readable = false;
        // readable is ignored here: an unreadable or unparsable plist simply falls through to the
        // Manifest.db check.
        PlistPtr manifest = readPlist(backupPath + "/Manifest.plist", readable);
        if (manifest && plist_get_node_type(manifest.get()) == PLIST_DICT) {
            plist_t flag = plist_dict_get_item(manifest.get(), "IsEncrypted");
            if (flag && plist_get_node_type(flag) == PLIST_BOOLEAN) {
                uint8_t value = 0;
                plist_get_bool_val(flag, &value);
                return value != 0;
            }
        }
        const std::string db = backupPath + "/Manifest.db";
        std::error_code error;
        const auto size = fs::file_size(db, error);
        // Without a boolean IsEncrypted, a non-empty Manifest.db that does not start with the
        // SQLite header counts as encrypted. A missing or empty one counts as not encrypted.
        return !error && size > 0 && !startsWithSqliteMagic(db);
    }

    BackupDecrypter::BackupDecrypter(std::string backupPath, std::string cryptPath, std::string password)
        : m_backupPath(std::move(backupPath)), m_cryptPath(std::move(cryptPath)), m_password(std::move(password))
    {
    }

    DecryptResult BackupDecrypter::run()
    {
        DecryptResult result;
        // Every failure goes through here, so each is logged once with the backup path and the
        // result's message.
        auto fail = [&](DecryptError error, const std::string &detail = {}, int systemError = 0) {
            result.error = error;
            result.detail = detail;
            result.systemError = systemError;
            // For write failures, the file that failed is logged while the result names only the
            // output folder.
            if (error == DecryptError::NoSpace || error == DecryptError::WriteFailed) {
                // People are told the folder; the log keeps the file.
                result.detail = m_cryptPath;
                VLOG_ERROR("writing %s failed: %s", detail.c_str(), std::strerror(systemError));
            }
            VLOG_ERROR("decryption of %s failed: %s", m_backupPath.c_str(), result.message().c_str());
            return result;
        };
        // A write that failed: for want of room, or the folder's own refusal.
        auto writeFailed = [&](const std::string &path, int systemError) {
            return fail(writeError(systemError), path, systemError);
        };
        VLOG_INFO("decrypting %s into %s", m_backupPath.c_str(), m_cryptPath.c_str());

        auto stopped = [&] { return m_stopFlag && m_stopFlag->load(); };
        if (stopped())
            return fail(DecryptError::Stopped);
        const std::string manifestPlistPath = m_backupPath + "/Manifest.plist";
        bool readable = false;
        int readError = 0;
        PlistPtr manifest = readPlist(manifestPlistPath, readable, &readError);
        // Unreadable means ReadFailed with the errno; readable but not a dict means BadKeybag.
        if (!readable)
            return fail(DecryptError::ReadFailed, manifestPlistPath, readError);
        if (!manifest || plist_get_node_type(manifest.get()) != PLIST_DICT)
            return fail(DecryptError::BadKeybag);
        plist_t keybagNode = plist_dict_get_item(manifest.get(), "BackupKeyBag");
        // A backup without a keybag, or one whose flag and Manifest.db both say it is plain, is
        // refused before anything is touched.
        if (!keybagNode || !isBackupEncrypted(m_backupPath))
            return fail(DecryptError::NotEncrypted);
        // What a killed run into the same output left goes first: its
        // unfinished copy beside the output, or in its place.
        for (const std::string &leftover : DecryptionPart::abandonedFor(m_cryptPath)) {
            if (DecryptionPart::removeAbandoned(leftover))
                VLOG_INFO("removed %s, left by a decryption that did not finish", leftover.c_str());
        }
        if (folderHasEntries(m_cryptPath))
            return fail(DecryptError::OutputNotEmpty, m_cryptPath);

        auto keybag = parseKeybag(dataOf(keybagNode));
        if (!keybag)
            return fail(DecryptError::BadKeybag);
        // operator[] yields an empty string for a missing attribute. ITER and DPIC are read
        // through bigEndian32.
        const std::string salt = keybag->attributes["SALT"];
        const uint32_t rounds = bigEndian32(keybag->attributes["ITER"]);
        const uint32_t dpRounds = bigEndian32(keybag->attributes["DPIC"]);
        // The cap also keeps both counts within int range before the casts below.
        if (rounds > kMaxRounds || dpRounds > kMaxRounds)
            return fail(DecryptError::BadKeybag);
        const int iterations = static_cast<int>(rounds);
        std::string passwordKey;
        // With DPSL present, the password first goes through PBKDF2-HMAC-SHA256 with DPSL and
        // DPIC. Its 32-byte result then goes through PBKDF2-HMAC-SHA1 with SALT and ITER. Without
        // DPSL, only the SHA-1 stage runs, on the password itself.
        if (keybag->attributes.count("DPSL")) {
            const int dpic = static_cast<int>(dpRounds);
            const std::string first = pbkdf2Sha256(m_password, keybag->attributes["DPSL"], dpic, kKeyLength);
            if (first.empty())
                return fail(DecryptError::BadKeybag);
            passwordKey = pbkdf2Sha1(first, salt, iterations, kKeyLength);
        } else {
            passwordKey = pbkdf2Sha1(m_password, salt, iterations, kKeyLength);
        }
        if (passwordKey.empty())
            return fail(DecryptError::BadKeybag);

        int unwrapped = 0;
        // Only classes whose wrap field has bit 2 set and which hold wrapped bytes are unwrapped,
        // in place into classKey.key. One failure among them means the derived key is wrong, so
        // the whole run stops as WrongPassword.
        for (auto &[protectionClass, classKey] : keybag->classes) {
            if (!(classKey.wrap & 2) || classKey.wrapped.empty())
                continue;
            if (!aesUnwrap(passwordKey, classKey.wrapped, classKey.key))
                return fail(DecryptError::WrongPassword);
            ++unwrapped;
        }
        // A keybag that gave no class key at all cannot decrypt anything.
        if (unwrapped == 0)
            return fail(DecryptError::BadKeybag);

        // The key of a class entry or of a file: 4-byte little-endian class,
        // then the wrapped key.
        auto unwrapWithClass = [&](const std::string &classAndKey, std::string &key, std::string &why) {
            if (classAndKey.size() < 4 + 24) {
                why = "no key";
                return false;
            }
            const auto *bytes = reinterpret_cast<const unsigned char *>(classAndKey.data());
            const uint32_t protectionClass = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24);
            auto found = keybag->classes.find(protectionClass);
            if (found == keybag->classes.end() || found->second.key.empty() || found->second.type == 1) {
                why = "class " + std::to_string(protectionClass) + " has no usable key";
                return false;
            }
            if (!aesUnwrap(found->second.key, classAndKey.substr(4), key) || key.size() != kKeyLength) {
                why = "key does not unwrap";
                return false;
            }
            return true;
        };

        std::string manifestKey;
        std::string why;
        // Without this key, Manifest.db and with it the file list cannot be read, so the run fails
        // as BadManifest.
        if (!unwrapWithClass(dataOf(plist_dict_get_item(manifest.get(), "ManifestKey")), manifestKey, why))
            return fail(DecryptError::BadManifest);

        // The key derivation cannot be stopped: a stop during it ends here,
        // before anything is made.
        if (stopped())
            return fail(DecryptError::Stopped);
        // The output is made only after every key has been checked, so a wrong password or a bad
        // keybag leaves nothing on disk.
        OutputFolder output(m_cryptPath);
        int systemError = 0;
        if (const DecryptError made = output.create(systemError); made != DecryptError::None)
            return fail(made, m_cryptPath, systemError);

        std::vector<unsigned char> inBuf(kBufferSize), outBuf(kBufferSize + EVP_MAX_BLOCK_LENGTH);
        const std::string work = output.workPath();
        const std::string plainDb = work + "/Manifest.db";
        // The limit is -1 and there is no abort flag: Manifest.db is written whole, and only the
        // caller's stop can end it early.
        switch (decryptFile(manifestKey, m_backupPath + "/Manifest.db", plainDb, -1, m_stopFlag, nullptr, inBuf, outBuf,
                            systemError)) {
        case StreamResult::Ok:
            break;
        case StreamResult::ReadFailed:
            return fail(DecryptError::ReadFailed, m_backupPath + "/Manifest.db", systemError);
        case StreamResult::WriteFailed:
            return writeFailed(plainDb, systemError);
        case StreamResult::BadData:
            return fail(DecryptError::BadManifest);
        case StreamResult::Stopped:
            return fail(DecryptError::Stopped);
        }
        // Output whose padding happened to check out still has to look like SQLite before it is
        // opened.
        if (!startsWithSqliteMagic(plainDb))
            return fail(DecryptError::BadManifest);

        sqlite3 *rawDb = nullptr;
        // uriEscaped keeps characters such as '?' or '#' in the path from breaking the URI.
        // immutable=1 together with read-only opening means SQLite never writes beside the
        // decrypted database.
        const std::string uri = "file:" + uriEscaped(plainDb) + "?immutable=1";
        const int opened = sqlite3_open_v2(uri.c_str(), &rawDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // The handle is owned even when the open fails, since SQLite may return a handle on error
        // that still has to be closed.
        std::unique_ptr<sqlite3, SqliteCloser> db(rawDb);
        if (opened != SQLITE_OK)
            return fail(DecryptError::BadManifest);
        // The 2 extra steps are the start report (1) and the final one. For 500 rows, total is
        // 502: start sends 1, per-file reports run up to 501, and finish sends 502.
        int total = 2;
        {
            sqlite3_stmt *count = nullptr;
            if (sqlite3_prepare_v2(db.get(), "SELECT count(*) FROM Files WHERE flags = 1", -1, &count, nullptr) !=
                    SQLITE_OK ||
                sqlite3_step(count) != SQLITE_ROW) {
                sqlite3_finalize(count);
                return fail(DecryptError::BadManifest);
            }
            total += sqlite3_column_int(count, 0);
            sqlite3_finalize(count);
        }

        ProgressReporter progress(m_progress);
        progress.start(total);

        sqlite3_stmt *rows = nullptr;
        if (sqlite3_prepare_v2(db.get(), "SELECT fileID, file FROM Files WHERE flags = 1", -1, &rows, nullptr) !=
            SQLITE_OK)
            return fail(DecryptError::BadManifest);
        // Finalizes the statement on every return below.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> rowsGuard(rows, sqlite3_finalize);

        // Creating many small files is slow on most file systems; a few
        // workers overlap it. Progress and the reading of Manifest.db stay
        // on this thread.
        FileWorkers workers(m_stopFlag);
        // workers is declared after output, so on every early return its destructor stops and
        // joins the threads before OutputFolder's rollback deletes the folder they write into.
        // completed counts both files skipped here and files the workers finish.
        std::atomic<int> &completed = workers.completed;
        // Skips found on this thread go straight into result.skipped; the workers' skips are added
        // after finish.
        auto skip = [&](const std::string &reason) {
            ++result.skipped;
            ++completed;
            VLOG_INFO("skipped a file: %s", reason.c_str());
        };
        int stepResult;
        while ((stepResult = sqlite3_step(rows)) == SQLITE_ROW) {
            // The step runs before the stop check, so progress keeps moving even on the row that
            // ends the loop.
            progress.step(1 + completed);
            // A stop or a worker's failure ends the loop; both are reported after the workers are
            // drained.
            if (stopped() || workers.failed())
                break;
            const auto *idText = sqlite3_column_text(rows, 0);
            const std::string fileId = idText ? reinterpret_cast<const char *>(idText) : "";
            if (!isFileId(fileId)) {
                skip("a file id that is not 40 hex digits");
                continue;
            }
            auto info = parseFileBlob(sqlite3_column_blob(rows, 1), sqlite3_column_bytes(rows, 1));
            if (!info) {
                skip(fileId + ": no readable file record");
                continue;
            }
            FileJob job;
            if (!unwrapWithClass(info->encryptionKey, job.key, why)) {
                skip(fileId + ": " + why);
                continue;
            }
            // For example, an id starting "3f" gives "3f/3f..." under both the backup and the
            // copy.
            const std::string relative = fileId.substr(0, 2) + "/" + fileId;
            job.source = m_backupPath + "/" + relative;
            std::error_code error;
            // A missing entry, or one that is not a regular file, is skipped instead of failing
            // the run.
            if (!fs::is_regular_file(job.source, error)) {
                skip(fileId + ": missing from the backup");
                continue;
            }
            job.target = work + "/" + relative;
            const std::string folder = work + "/" + fileId.substr(0, 2);
            // A folder that cannot be made is fatal; returning here aborts the workers through
            // their destructor.
            if (!output.makeFolder(folder))
                return writeFailed(folder, lastError());
            job.fileId = fileId;
            // A negative or missing Size means the whole plaintext is written.
            job.limit = info->size && *info->size >= 0 ? *info->size : -1;
            // push may block while the queue is full; the tick keeps progress reports flowing
            // meanwhile.
            workers.push(std::move(job), [&] { progress.step(1 + completed); });
        }
        workers.finish([&] { progress.step(1 + completed); });
        // A worker's fatal error takes precedence over a stop that came with it.
        if (workers.failed()) {
            const auto [error, detail, cause] = workers.failure();
            return fail(error, detail, cause);
        }
        if (stopped())
            return fail(DecryptError::Stopped);
        result.decrypted = workers.decrypted;
        result.skipped += workers.skipped;
        // After a break for a stop or a failure, both already handled above, anything but
        // SQLITE_DONE means the database failed mid-walk.
        if (stepResult != SQLITE_DONE)
            return fail(DecryptError::BadManifest);
        // Both are released before the plists and the publish, so nothing keeps the decrypted
        // Manifest.db open.
        rowsGuard.reset();
        db.reset();

        // An optional hook, called once after all files are done and before the plists are
        // written.
        if (m_beforePlists)
            m_beforePlists();

        // Each plist is copied only when present, and a failed read is told apart from a failed
        // write.
        for (const char *name : {"Info.plist", "Status.plist"}) {
            std::error_code error;
            if (!fs::exists(m_backupPath + "/" + name, error))
                continue;
            bool readFailed = false;
            if (const int cause = copyFile(m_backupPath + "/" + name, work + "/" + name, readFailed))
                return readFailed ? fail(DecryptError::ReadFailed, m_backupPath + "/" + name, cause)
                                  : writeFailed(work + "/" + name, cause);
        }
        // Only the in-memory tree changes: the copy's Manifest.plist says IsEncrypted false, so
        // isBackupEncrypted on the copy reads it as plain, while the backup's own file stays
        // untouched.
        plist_dict_set_item(manifest.get(), "IsEncrypted", plist_new_bool(0));
        char *bytes = nullptr;
        uint32_t length = 0;
        plist_to_bin(manifest.get(), &bytes, &length);
        std::string plainManifest(bytes ? bytes : "", bytes ? length : 0);
        free(bytes);
        {
            const std::string path = work + "/Manifest.plist";
            // libplist writes nothing only when it runs out of memory.
            if (plainManifest.empty())
                return writeFailed(path, ENOMEM);
            if (const int cause = writePrivateFile(path, plainManifest))
                return writeFailed(path, cause);
        }

        // A stop during the plists' copy is a stop too: nothing is kept.
        if (stopped())
            return fail(DecryptError::Stopped);
        // OutputNotEmpty carries no errno, since something standing at the path is not a system
        // failure.
        if (const DecryptError published = output.publish(systemError); published != DecryptError::None)
            return published == DecryptError::OutputNotEmpty ? fail(published, m_cryptPath)
                                                             : fail(published, m_cryptPath, systemError);
        // The final report is sent only once the copy holds the output's name.
        progress.finish();
        VLOG_INFO("decrypted %d files, skipped %d", result.decrypted, result.skipped);
        return result;
    }
}
