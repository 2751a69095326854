/*
 * Simulates one or more phones behind a Unix socket that speaks the usbmuxd plist protocol, so a
 * host can list, watch, pair with and connect to them. start binds the socket and runs acceptLoop,
 * which gives each accepted socket a thread in serveMuxer; a Connect request turns that socket
 * into a stream to lockdown or to one of the services the constructor registers (file service,
 * installation proxy, notification proxy, backup), served until the stream ends. All threads share
 * the devices: attached, paired and servedBytes are atomics, observers and the backup password
 * have mutexes of their own, and m_mutex guards the connection list, listener flags, stream
 * targets and worker threads. plug, unplug and trust push events to listening sockets, and an
 * unplug also shuts that device's streams. stop ends accepting before it closes streams and joins
 * workers, and the destructor calls it.
 */
#include "simulateddevice.h"

#include "backupencrypter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <plist/plist.h>
#include <usbmuxd-proto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport
{
    // One accepted muxer socket, shared by its serving thread and by the threads that push events
    // or notifications into it; the last shared owner's release runs the destructor, which closes
    // the descriptor.
    struct SimulatedDevice::Connection
    {
        explicit Connection(int descriptor)
            : fd(descriptor)
        {
        }
        ~Connection() { ::close(fd); }
        int fd;
        // Keeps whole messages from different threads from interleaving on fd: muxer replies,
        // listener events, notification relays and ProxyDeath all take it around their writes.
        std::mutex writeMutex;
        // Set when the socket sends Listen, under SimulatedDevice::m_mutex, which sendToListeners
        // also holds while it reads it.
        bool listener = false;
        std::map<uint64_t, int> files; // file-service handle -> descriptor
        // Set under m_mutex on Connect; it stays null for sockets that only list, listen or query
        // pair records.
        Device *device = nullptr;      // the device a stream leads to
    };

    // Runtime state of one simulated phone, built from its SimulatedDeviceState; m_devices holds
    // it by unique_ptr, so Connection::device and observer lookups keep a stable address when the
    // vector grows.
    struct SimulatedDevice::Device
    {
        SimulatedDeviceState state;
        // The muxer DeviceID: the device's 1-based position in m_devices, which Connect turns back
        // into an index.
        uint32_t id = 0;
        // Whether the device counts as plugged in; plug and unplug exchange it, so each event goes
        // out once per real change.
        std::atomic<bool> attached {true};
        // Gates ReadPairRecord and StartSession; trust sets it, DeletePairRecord clears it.
        std::atomic<bool> paired {true};
        // File bytes served by every file-service stream of this device together; the drop and
        // read-error knobs compare against this running total.
        std::atomic<int64_t> servedBytes {0};
        std::mutex observerMutex; // guards observers
        // Keyed by stream address; serveNotificationProxy erases its entry when its loop ends, so
        // a relay never writes to a stream that has gone.
        std::map<Connection *, std::set<std::string>> observers; // notification-proxy streams and what they observe
        mutable std::mutex passwordMutex; // guards state.backupPassword and passwordChanged
        bool passwordChanged = false;     // the backup service set, changed or removed it
    };

    namespace
    {
        // A Connect to this port goes to serveLockdown instead of a registered service, unless the
        // device refuses at the lockdown stage.
        constexpr uint16_t LockdownPort = 62078;
        // Registered services take consecutive ports from here, in m_services' iteration order.
        constexpr uint16_t FirstServicePort = 49152;
        // Cap on a muxer payload and on a framed property list; a larger announced length ends the
        // connection before anything is allocated.
        constexpr uint32_t MaxMuxPayload = 1 << 20;
        // Cap on a whole file-service packet, header included.
        constexpr uint64_t MaxAfcPacket = 1 << 20;
        // Cap on one file read; a host asking for more gets at most this many bytes.
        constexpr uint32_t MaxAfcRead = 1 << 20;

        // File-service operations and status codes.
        enum AfcOperation : uint64_t
        {
            AfcStatus = 1,
            AfcData = 2,
            AfcReadDir = 3,
            AfcGetFileInfo = 0x0A,
            AfcGetDevInfo = 0x0B,
            AfcFileOpen = 0x0D,
            AfcFileOpenResult = 0x0E,
            AfcRead = 0x0F,
            AfcFileClose = 0x14
        };
        enum AfcCode : uint64_t
        {
            AfcSuccess = 0,
            AfcReadError = 4,
            AfcUnknownPacket = 6,
            AfcInvalidArgument = 7,
            AfcNotFound = 8,
            AfcIsDirectory = 9,
            AfcPermissionDenied = 10
        };
        // The only open mode that AfcFileOpen accepts; any other mode is answered with
        // AfcPermissionDenied.
        constexpr uint64_t AfcReadOnly = 1;
        // Only the eight characters are compared and sent; the array's terminating NUL never goes
        // on the wire.
        constexpr char AfcMagic[] = "CFA6LPAA";

        // Wire header with little-endian fields; serveAfc converts entireLength, packetNum and
        // operation on input and never reads thisLength.
        struct AfcHeader
        {
            char magic[8];
            uint64_t entireLength;
            uint64_t thisLength;
            uint64_t packetNum;
            uint64_t operation;
        };
        static_assert(sizeof(AfcHeader) == 40, "the file-service header is 40 bytes");

        // Loops over recv until length bytes arrive, since a stream may hand them out in pieces;
        // false on end of stream or error, with a partial read left in the buffer. A length of 0
        // returns true without reading.
        bool readExact(int fd, void *buffer, size_t length)
        {
            auto *bytes = static_cast<char *>(buffer);
            while (length > 0) {
                const ssize_t got = ::recv(fd, bytes, length, 0);
                if (got <= 0)
                    return false;
                bytes += got;
                length -= size_t(got);
            }
            return true;
        }

        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE, so
        // a vanished host only ends the serving loop.
        bool writeAll(int fd, const void *buffer, size_t length)
        {
            const auto *bytes = static_cast<const char *>(buffer);
            while (length > 0) {
                const ssize_t sent = ::send(fd, bytes, length, MSG_NOSIGNAL);
                if (sent <= 0)
                    return false;
                bytes += sent;
                length -= size_t(sent);
            }
            return true;
        }

        // Owns one node and frees it on scope exit; copying is deleted so a node never has two
        // owners.
        struct Plist
        {
            explicit Plist(plist_t node = nullptr)
                : node(node)
            {
            }
            ~Plist()
            {
                if (node)
                    plist_free(node);
            }
            Plist(const Plist &) = delete;
            Plist &operator=(const Plist &) = delete;
            plist_t node;
        };

        // Takes the length the library reports instead of searching for a NUL; a failed conversion
        // gives an empty string.
        std::string xmlOf(plist_t node)
        {
            char *xml = nullptr;
            uint32_t length = 0;
            plist_to_xml(node, &xml, &length);
            std::string text(xml ? xml : "", xml ? length : 0);
            free(xml);
            return text;
        }

        // Lockdown and its services frame each property list with its big-endian length.
        bool readFrame(int fd, Plist &request)
        {
            // The frame is a 4-byte big-endian length and then that many bytes; e.g. 00 00 01 2C
            // announces a 300-byte property list.
            uint32_t length = 0;
            if (!readExact(fd, &length, sizeof length))
                return false;
            length = ntohl(length);
            // Checked before the allocation below, so a bogus length ends the stream instead of
            // reserving memory.
            if (length > MaxMuxPayload)
                return false;
            std::string payload(length, '\0');
            if (!readExact(fd, payload.data(), payload.size()))
                return false;
            // The serve loops reuse one Plist across frames, so the previous request's node is
            // freed here.
            if (request.node)
                plist_free(request.node);
            request.node = nullptr;
            // A payload that does not parse leaves node null and still returns true: the caller
            // sees an empty request and answers it instead of dropping the stream.
            plist_from_memory(payload.data(), length, &request.node);
            return true;
        }

        // Writes the length and the XML as two sends; a failure of either reports false, which
        // ends the caller's loop.
        bool writeFrame(int fd, plist_t node)
        {
            const std::string xml = xmlOf(node);
            const uint32_t size = htonl(uint32_t(xml.size()));
            return writeAll(fd, &size, sizeof size) && writeAll(fd, xml.data(), xml.size());
        }

        // A string node's text, "" for anything else.
        std::string stringOf(plist_t node)
        {
            if (!node || plist_get_node_type(node) != PLIST_STRING)
                return {};
            char *value = nullptr;
            plist_get_string_val(node, &value);
            std::string text(value ? value : "");
            free(value);
            return text;
        }

        // Accepts a null dict, so a lookup on a missing or unparsed request gives "".
        std::string stringItem(plist_t dict, const char *key)
        {
            return stringOf(dict ? plist_dict_get_item(dict, key) : nullptr);
        }

        // 0 for a null dict, a missing key or a non-integer value; Connect treats DeviceID 0 as no
        // device.
        uint64_t uintItem(plist_t dict, const char *key)
        {
            plist_t item = dict ? plist_dict_get_item(dict, key) : nullptr;
            uint64_t value = 0;
            if (item && plist_get_node_type(item) == PLIST_UINT)
                plist_get_uint_val(item, &value);
            return value;
        }

        void setString(plist_t dict, const char *key, const std::string &value)
        {
            plist_dict_set_item(dict, key, plist_new_string(value.c_str()));
        }

        // A payload shorter than offset + 8 reads as 0, which as a file handle matches nothing,
        // since handles start at 1.
        uint64_t readLe64(const std::string &bytes, size_t offset)
        {
            uint64_t value = 0;
            if (bytes.size() >= offset + 8)
                std::memcpy(&value, bytes.data() + offset, 8);
            return le64toh(value);
        }

        std::string le64(uint64_t value)
        {
            value = htole64(value);
            return std::string(reinterpret_cast<const char *>(&value), 8);
        }

        // A device path as a local path inside root, or "" when it would leave it.
        std::string confined(const std::string &root, const std::string &devicePath)
        {
            // c_str() cuts at the first NUL, so the NUL that ends a file-service path, and
            // anything after it, are dropped.
            const std::string relative = devicePath.c_str(); // up to the first NUL
            std::string local = root;
            size_t start = 0;
            // Splits on '/', drops empty and "." parts and refuses any ".." part; e.g. root R with
            // "/Backup//./x" gives R/Backup/x, while "a/../b" gives "". The <= lets the part after
            // the last slash, or a path without slashes, be taken.
            while (start <= relative.size()) {
                size_t end = relative.find('/', start);
                if (end == std::string::npos)
                    end = relative.size();
                const std::string part = relative.substr(start, end - start);
                if (part == "..")
                    return {};
                if (!part.empty() && part != ".")
                    local += "/" + part;
                start = end + 1;
            }
            // A link inside the tree must not lead out of it either.
            std::error_code ec;
            // weakly_canonical resolves links in the part of the path that exists, so a link
            // pointing outside shows up as a path outside the base.
            const fs::path real = fs::weakly_canonical(local, ec);
            const fs::path base = fs::weakly_canonical(root, ec);
            const std::string realText = real.string(), baseText = base.string();
            // A prefix match plus a separator check: base /r accepts /r and /r/x but refuses
            // /r2/x, which shares the prefix.
            if (ec || realText.compare(0, baseText.size(), baseText) != 0 ||
                (realText.size() > baseText.size() && realText[baseText.size()] != '/'))
                return {};
            return local;
        }

        // Big-endian 4-byte lengths used by the backup upload blocks.
        std::string be32(uint32_t value)
        {
            value = htonl(value);
            return std::string(reinterpret_cast<const char *>(&value), 4);
        }

        // A DeviceLink message: an array whose first item names it.
        plist_t message(const char *name, std::initializer_list<plist_t> items)
        {
            // Appends the given nodes to the new array, which takes them over; the caller owns the
            // returned array.
            plist_t array = plist_new_array();
            plist_array_append_item(array, plist_new_string(name));
            for (plist_t item : items)
                plist_array_append_item(array, item);
            return array;
        }

        // "" for a non-array or an array whose first item is not a string.
        std::string messageName(plist_t array)
        {
            return stringOf(array && plist_get_node_type(array) == PLIST_ARRAY ? plist_array_get_item(array, 0) : nullptr);
        }

        // The host's answer to a message: false when the stream ended or the
        // answer is no status response.
        bool readStatus(int fd, int64_t &code, Plist &answer)
        {
            // The status code is the array's second item; a missing or non-integer code leaves
            // value at 0 and so reads as success.
            if (!readFrame(fd, answer) || messageName(answer.node) != "DLMessageStatusResponse")
                return false;
            plist_t item = plist_array_get_item(answer.node, 1);
            uint64_t value = 0;
            if (item && plist_get_node_type(item) == PLIST_UINT)
                plist_get_uint_val(item, &value);
            code = int64_t(value);
            return true;
        }

        // Content of Status.plist, sent with "uploading" at the start of runBackup and "finished"
        // at its end; only SnapshotState varies, everything else is fixed.
        std::string statusPlist(const std::string &state)
        {
            plist_t status = plist_new_dict();
            setString(status, "SnapshotState", state);
            setString(status, "BackupState", "new");
            setString(status, "Version", "3.3");
            setString(status, "UUID", "5A1B2C3D-0000-4000-8000-5141AB000004");
            plist_dict_set_item(status, "IsFullBackup", plist_new_bool(1));
            plist_dict_set_item(status, "Date", plist_new_date(0, 0));
            const std::string xml = xmlOf(status);
            plist_free(status);
            return xml;
        }

        // Whether the backup folder's Manifest.plist says it is encrypted.
        bool isEncryptedBackup(const fs::path &folder)
        {
            // A missing or unreadable Manifest.plist gives no bytes and no node, so such a folder
            // counts as not encrypted.
            std::ifstream file(folder / "Manifest.plist", std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            Plist manifest;
            if (!bytes.empty())
                plist_from_memory(bytes.data(), uint32_t(bytes.size()), &manifest.node);
            plist_t flag = manifest.node ? plist_dict_get_item(manifest.node, "IsEncrypted") : nullptr;
            uint8_t encrypted = 0;
            if (flag && plist_get_node_type(flag) == PLIST_BOOLEAN)
                plist_get_bool_val(flag, &encrypted);
            return encrypted != 0;
        }

        // A backup encrypted for one backup, in a folder of its own that goes
        // with it.
        class ScratchCopy
        {
        public:
            // Holds the scratch folder of one encryption; moving and copying are not allowed, so
            // only this object removes it.
            ScratchCopy() = default;
            ScratchCopy(const ScratchCopy &) = delete;
            ScratchCopy &operator=(const ScratchCopy &) = delete;
            // m_folder is set right after the folder is made, so the folder goes away even when
            // the copy or the encryption throws.
            ~ScratchCopy()
            {
                std::error_code ec;
                if (!m_folder.empty())
                    fs::remove_all(m_folder, ec);
            }

            // The encrypted copy of the plain backup folder; throws on failure.
            fs::path encrypt(const fs::path &plain, const std::string &password)
            {
                // mkdtemp replaces the XXXXXX in place and creates the folder, so concurrent
                // backups get distinct folders.
                std::string pattern = (fs::temp_directory_path() / "simdevice-backup-XXXXXX").string();
                if (!mkdtemp(pattern.data()))
                    throw std::runtime_error("no scratch folder");
                m_folder = pattern;
                // The encrypter writes the files' records into the plain
                // Manifest.db: into a copy, never the phone's own.
                fs::copy(plain, m_folder / "plain", fs::copy_options::recursive);
                EncryptionOptions options;
                options.password = password;
                // The output goes next to the copy inside the same scratch folder, so both are
                // removed together.
                encryptBackup((m_folder / "plain").string(), (m_folder / "encrypted").string(), options);
                return m_folder / "encrypted";
            }

        private:
            fs::path m_folder;
        };
    }

    // Deterministic bytes: byte i is (131*i + 7*seed + i/65536) mod 256; e.g. size 32, seed 5
    // starts with 35 then 166.
    std::string patternBytes(size_t size, int seed)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + size_t(seed) * 7 + i / 65536) & 0xff);
        return bytes;
    }

    // Delegates to the list constructor, so a single-device simulator is device 1 of a one-device
    // list.
    SimulatedDevice::SimulatedDevice(SimulatedDeviceState state)
        : SimulatedDevice(std::vector<SimulatedDeviceState> {std::move(state)})
    {
    }

    SimulatedDevice::SimulatedDevice(std::vector<SimulatedDeviceState> devices)
    {
        for (SimulatedDeviceState &state : devices) {
            auto device = std::make_unique<Device>();
            device->state = std::move(state);
            // emplace keeps any value the state already carries, so these only fill gaps; at
            // GetValue time the typed values of the "" domain win over them again.
            auto &values = device->state.lockdownValues;
            values.emplace("ProductVersion", "14.4");
            values.emplace("UniqueDeviceID", device->state.udid);
            values.emplace("DeviceName", "Simulated iPhone");
            values.emplace("ProductType", "iPhone12,1");
            values.emplace("DeviceClass", "iPhone");
            // Assigned before the push, so the first device gets id 1, the second 2.
            device->id = uint32_t(m_devices.size() + 1);
            // The runtime flags start from the state's plugged and paired, then change through
            // plug, unplug, trust and DeletePairRecord.
            device->attached = device->state.plugged;
            device->paired = device->state.paired;
            m_devices.push_back(std::move(device));
        }
        // Each handler takes over a socket after Connect and runs until its stream ends.
        m_services["com.apple.afc"] = [](SimulatedDevice &device, Connection &connection) { device.serveAfc(connection); };
        m_services["com.apple.mobile.installation_proxy"] = [](SimulatedDevice &device, Connection &connection) {
            device.serveInstallationProxy(connection);
        };
        m_services["com.apple.mobile.notification_proxy"] = [](SimulatedDevice &device, Connection &connection) {
            device.serveNotificationProxy(connection);
        };
        m_services["com.apple.mobilebackup2"] = [](SimulatedDevice &device, Connection &connection) {
            device.serveBackup(connection);
        };
        // With the four services registered here they take ports 49152 to 49155; StartService
        // hands out these ports and Connect maps them back.
        uint16_t port = FirstServicePort;
        for (const auto &service : m_services)
            m_servicePorts[port++] = service.first;
    }

    // stop does nothing when already stopped or never started, so an explicit stop before
    // destruction is fine.
    SimulatedDevice::~SimulatedDevice()
    {
        stop();
    }

    // E.g. tag "afc" in process 4321 on the third call gives $TMPDIR/qsim-afc-4321-2, or /tmp/...
    // when TMPDIR is unset or empty; the atomic counter keeps names apart across threads.
    std::string SimulatedDevice::uniqueSocketPath(const std::string &tag)
    {
        static std::atomic<int> counter {0};
        const std::string name = "qsim-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const char *tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name;
    }

    bool SimulatedDevice::start(const std::string &socketPath)
    {
        sockaddr_un address {};
        // sun_path must hold the path and its NUL, so a path of exactly sizeof sun_path bytes is
        // refused too.
        if (socketPath.size() >= sizeof address.sun_path) {
            std::fprintf(stderr, "simdevice: socket path too long: %s\n", socketPath.c_str());
            return false;
        }
        address.sun_family = AF_UNIX;
        // Copies the terminating NUL as well, which the size check above leaves room for.
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        ::unlink(socketPath.c_str());
        // The old socket file was removed first, since bind fails on an existing path.
        m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Any of the three steps failing closes the descriptor and leaves m_listenFd at -1, so a
        // later stop has nothing to shut.
        if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::listen(m_listenFd, 64) != 0) {
            std::fprintf(stderr, "simdevice: cannot listen on %s: %s\n", socketPath.c_str(), std::strerror(errno));
            if (m_listenFd >= 0)
                ::close(m_listenFd);
            m_listenFd = -1;
            return false;
        }
        m_socketPath = socketPath;
        // Set before the thread starts, because acceptLoop's loop tests it and would otherwise end
        // at once.
        m_running = true;
        m_acceptThread = std::thread(&SimulatedDevice::acceptLoop, this);
        return true;
    }

    void SimulatedDevice::stop()
    {
        // exchange makes only the first call do the work; later calls and the destructor return
        // here.
        if (!m_running.exchange(false))
            return;
        ::shutdown(m_listenFd, SHUT_RDWR);
        // Joined before closeStreams runs, so no connection accepted afterwards can miss the
        // shutdown.
        if (m_acceptThread.joinable())
            m_acceptThread.join();
        ::close(m_listenFd);
        m_listenFd = -1;
        // Shuts every live socket so the worker threads' blocked reads fail and their serve loops
        // end.
        closeStreams();
        // Swapped out under m_mutex and joined outside it: workers may still need m_mutex (Listen,
        // Connect, events) and would deadlock against a join done under the lock.
        std::vector<Worker> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            threads.swap(m_threads);
        }
        for (Worker &worker : threads)
            worker.thread.join();
        ::unlink(m_socketPath.c_str());
    }

    // Each accepted socket gets a shared Connection, a weak entry in m_connections and a worker
    // thread; the loop ends on any accept error but EINTR, including the one the shutdown in stop
    // causes.
    void SimulatedDevice::acceptLoop()
    {
        while (m_running) {
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            auto connection = std::make_shared<Connection>(fd);
            std::lock_guard<std::mutex> lock(m_mutex);
            // Drops entries whose connections ended, so the list holds live sockets only and does
            // not grow with every connection.
            m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                               [](const std::weak_ptr<Connection> &c) { return c.expired(); }),
                                m_connections.end());
            m_connections.push_back(connection);
            // Threads of ended connections go now: a long session must not keep one per connection.
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                // done is set after serveMuxer returns, so joining here does not block on a live
                // session.
                if (*it->done) {
                    it->thread.join();
                    it = m_threads.erase(it);
                } else {
                    ++it;
                }
            }
            // Shared between the thread and its Worker entry, which only reads it.
            auto done = std::make_shared<std::atomic<bool>>(false);
            // The lambda holds the only strong reference to the connection; when the thread's
            // function is destroyed the Connection goes and its descriptor is closed.
            m_threads.push_back({std::thread([this, connection, done] {
                                     serveMuxer(connection);
                                     *done = true;
                                 }),
                                 done});
        }
    }

    // Uses shutdown, not close: the descriptor stays valid for the thread that owns it, whose
    // reads now fail.
    void SimulatedDevice::closeStreams()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &weak : m_connections)
            if (auto connection = weak.lock())
                ::shutdown(connection->fd, SHUT_RDWR);
    }

    // Linear search; with duplicate UDIDs the first device in the list wins.
    SimulatedDevice::Device *SimulatedDevice::find(const std::string &udid) const
    {
        for (const auto &device : m_devices)
            if (device->state.udid == udid)
                return device.get();
        return nullptr;
    }

    // For the single-device constructor: answers for the first device only, false when there are
    // none.
    bool SimulatedDevice::attached() const
    {
        return !m_devices.empty() && m_devices.front()->attached;
    }

    int64_t SimulatedDevice::servedBytes() const
    {
        return m_devices.empty() ? 0 : m_devices.front()->servedBytes.load();
    }

    // Sends to every listener; a detach also ends the device's streams.
    void SimulatedDevice::sendToListeners(const Device &device, plist_t message)
    {
        // Serialized once, outside the lock, and the same XML goes to every listener.
        const std::string xml = xmlOf(message);
        const bool detach = stringItem(message, "MessageType") == "Detached";
        // Holding m_mutex orders these events after a concurrent Listen's initial Attached records
        // and reads Connection::device consistently with Connect.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &weak : m_connections) {
            auto connection = weak.lock();
            if (!connection)
                continue;
            if (connection->listener) {
                // The length counts the header too; tag 0 marks the message as unsolicited rather
                // than an answer.
                usbmuxd_header header {uint32_t(sizeof(usbmuxd_header) + xml.size()), 1, MESSAGE_PLIST, 0};
                std::lock_guard<std::mutex> write(connection->writeMutex);
                // The result is not checked: a listener that fails the write just misses the
                // event.
                writeAll(connection->fd, &header, sizeof header) && writeAll(connection->fd, xml.data(), xml.size());
            } else if (detach && connection->device == &device) {
                ::shutdown(connection->fd, SHUT_RDWR);
            }
        }
    }

    // Sends {MessageType, DeviceID}; used for "Detached" and "Paired".
    void SimulatedDevice::sendToListeners(const Device &device, const char *messageType)
    {
        Plist message(plist_new_dict());
        setString(message.node, "MessageType", messageType);
        plist_dict_set_item(message.node, "DeviceID", plist_new_uint(device.id));
        sendToListeners(device, message.node);
    }

    void SimulatedDevice::unplug(Device &device)
    {
        // Already detached: no second Detached event and no second shutdown of streams.
        if (!device.attached.exchange(false))
            return;
        sendToListeners(device, "Detached");
    }

    void SimulatedDevice::unplug()
    {
        if (!m_devices.empty())
            unplug(*m_devices.front());
    }

    // True for a known device even when it was already unplugged.
    bool SimulatedDevice::unplug(const std::string &udid)
    {
        Device *device = find(udid);
        if (device)
            unplug(*device);
        return device;
    }

    bool SimulatedDevice::plug(const std::string &udid)
    {
        Device *device = find(udid);
        if (!device)
            return false;
        // Already attached: true without a new event.
        if (device->attached.exchange(true))
            return true;
        // A device refusing at the device stage stays invisible, as listed() hides it from lists
        // and Connect.
        if (device->state.refuse != RefuseStage::Device) {
            Plist message(deviceRecord(*device, true));
            sendToListeners(*device, message.node);
        }
        return true;
    }

    bool SimulatedDevice::trust(const std::string &udid)
    {
        Device *device = find(udid);
        if (!device)
            return false;
        // The Paired event goes out only when the flag actually changes.
        if (!device->paired.exchange(true))
            sendToListeners(*device, "Paired");
        return true;
    }

    // The first device's password, or "" without devices.
    std::string SimulatedDevice::backupPassword() const
    {
        return m_devices.empty() ? std::string() : backupPassword(m_devices.front()->state.udid);
    }

    std::string SimulatedDevice::backupPassword(const std::string &udid) const
    {
        const Device *device = find(udid);
        if (!device)
            return {};
        // Taken because ChangePassword in serveBackup may change the password on another thread.
        std::lock_guard<std::mutex> locker(device->passwordMutex);
        return device->state.backupPassword;
    }

    // With withMessageType the record is an Attached event; without it, an entry of a ListDevices
    // answer.
    plist_t SimulatedDevice::deviceRecord(const Device &device, bool withMessageType) const
    {
        plist_t properties = plist_new_dict();
        setString(properties, "ConnectionType", device.state.network ? "Network" : "USB");
        plist_dict_set_item(properties, "DeviceID", plist_new_uint(device.id));
        if (device.state.network) {
            // A sockaddr_in for 127.0.0.1, as the muxer passes it on.
            const unsigned char address[16] = {0x10, 0x02, 0, 0, 127, 0, 0, 1};
            // The 16 bytes are passed as plain data inside Properties.
            plist_dict_set_item(properties, "NetworkAddress",
                                plist_new_data(reinterpret_cast<const char *>(address), sizeof address));
        } else {
            // USB devices report fixed location and product values instead of an address.
            plist_dict_set_item(properties, "LocationID", plist_new_uint(0x14100000));
            plist_dict_set_item(properties, "ProductID", plist_new_uint(0x12a8));
        }
        setString(properties, "SerialNumber", device.state.udid);
        plist_t record = plist_new_dict();
        if (withMessageType)
            setString(record, "MessageType", "Attached");
        plist_dict_set_item(record, "DeviceID", plist_new_uint(device.id));
        // Properties passes to the record, which the caller owns.
        plist_dict_set_item(record, "Properties", properties);
        return record;
    }

    // 0 for an unregistered service, which StartService answers with InvalidService.
    uint16_t SimulatedDevice::portOf(const std::string &service) const
    {
        for (const auto &entry : m_servicePorts)
            if (entry.second == service)
                return entry.first;
        return 0;
    }

    // Answers muxer requests until the socket ends, or until Connect hands the socket to a device
    // port, after which it never serves muxer requests again.
    void SimulatedDevice::serveMuxer(std::shared_ptr<Connection> connection)
    {
        // Echoes the request's tag so the host can pair each answer with its request.
        auto reply = [&](uint32_t tag, plist_t node) {
            const std::string xml = xmlOf(node);
            usbmuxd_header header {uint32_t(sizeof(usbmuxd_header) + xml.size()), 1, MESSAGE_PLIST, tag};
            std::lock_guard<std::mutex> write(connection->writeMutex);
            return writeAll(connection->fd, &header, sizeof header) && writeAll(connection->fd, xml.data(), xml.size());
        };
        auto result = [&](uint32_t tag, int number) {
            Plist answer(plist_new_dict());
            setString(answer.node, "MessageType", "Result");
            plist_dict_set_item(answer.node, "Number", plist_new_uint(uint64_t(number)));
            return reply(tag, answer.node);
        };
        // A device is visible only when attached and not refusing at the device stage;
        // ListDevices, Listen and Connect all use this one rule.
        auto listed = [](const Device &device) { return device.attached && device.state.refuse != RefuseStage::Device; };

        usbmuxd_header header {};
        // Stops when stop clears m_running or a header read fails, i.e. the host closed or
        // closeStreams shut the socket.
        while (m_running && readExact(connection->fd, &header, sizeof header)) {
            // header.length includes the header: a length shorter than it, or a payload above
            // MaxMuxPayload, ends the connection.
            if (header.length < sizeof header || header.length - sizeof header > MaxMuxPayload)
                return;
            std::string payload(header.length - sizeof header, '\0');
            if (!readExact(connection->fd, payload.data(), payload.size()))
                return;
            Plist request;
            // Other message kinds leave the request empty, so they fall through to
            // RESULT_BADCOMMAND.
            if (header.message == MESSAGE_PLIST)
                plist_from_memory(payload.data(), uint32_t(payload.size()), &request.node);
            const std::string type = stringItem(request.node, "MessageType");

            if (type == "ListDevices") {
                Plist answer(plist_new_dict());
                plist_t list = plist_new_array();
                for (const auto &device : m_devices)
                    if (listed(*device))
                        plist_array_append_item(list, deviceRecord(*device, false));
                plist_dict_set_item(answer.node, "DeviceList", list);
                reply(header.tag, answer.node);
            } else if (type == "Listen") {
                {
                    // Under the lock: a plug or trust now goes out after these.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // Set before the reply and the Attached records, so events sent from now on
                    // reach this socket too.
                    connection->listener = true;
                }
                // The OK result goes first, then one Attached record per visible device, each with
                // tag 0.
                result(header.tag, RESULT_OK);
                for (const auto &device : m_devices) {
                    if (listed(*device)) {
                        Plist attached(deviceRecord(*device, true));
                        reply(0, attached.node);
                    }
                }
            } else if (type == "ReadBUID") {
                Plist answer(plist_new_dict());
                setString(answer.node, "BUID", "5A1B2C3D-0000-4000-8000-5141AB000001");
                reply(header.tag, answer.node);
            } else if (type == "ReadPairRecord") {
                // Looked up by UDID, given as PairRecordID.
                const Device *device = find(stringItem(request.node, "PairRecordID"));
                // An unknown or unpaired device has no record: RESULT_BADDEV.
                if (!device || !device->paired) {
                    result(header.tag, RESULT_BADDEV);
                    continue;
                }
                Plist record(plist_new_dict());
                // The host id comes from the device's state; StartSession compares what the host
                // sends against AcceptedHostId, or this id when that is empty.
                setString(record.node, "HostID", device->state.hostId);
                setString(record.node, "SystemBUID", "5A1B2C3D-0000-4000-8000-5141AB000001");
                for (const char *name : {"HostCertificate", "RootCertificate", "DeviceCertificate"}) {
                    // Each certificate is a PEM frame around its own name; only the record's shape
                    // is served.
                    const std::string pem = std::string("-----BEGIN CERTIFICATE-----\n") + name + "\n-----END CERTIFICATE-----\n";
                    plist_dict_set_item(record.node, name, plist_new_data(pem.data(), pem.size()));
                }
                // The backup service is started only with the bag the device gave at pairing.
                const std::string bag = patternBytes(32, 5);
                // Derived with patternBytes, so every record carries the same bag bytes.
                plist_dict_set_item(record.node, "EscrowBag", plist_new_data(bag.data(), bag.size()));
                const std::string xml = xmlOf(record.node);
                Plist answer(plist_new_dict());
                // The record travels as its XML text inside a data item, not as a nested
                // dictionary.
                plist_dict_set_item(answer.node, "PairRecordData", plist_new_data(xml.data(), xml.size()));
                reply(header.tag, answer.node);
            } else if (type == "SavePairRecord") {
                // The result goes out before trust, so the host gets its answer before any Paired
                // event reaches listeners.
                const bool known = find(stringItem(request.node, "PairRecordID"));
                result(header.tag, known ? RESULT_OK : RESULT_BADDEV);
                if (known)
                    trust(stringItem(request.node, "PairRecordID"));
            } else if (type == "DeletePairRecord") {
                // Clears the flag without an event; later ReadPairRecord and StartSession fail
                // until trust.
                Device *device = find(stringItem(request.node, "PairRecordID"));
                if (device)
                    device->paired = false;
                result(header.tag, device ? RESULT_OK : RESULT_BADDEV);
            } else if (type == "Connect") {
                // The host sends the port in network byte order: on a little-endian host 62078
                // arrives as 32498 and ntohs restores it.
                const uint16_t port = ntohs(uint16_t(uintItem(request.node, "PortNumber")));
                const uint64_t id = uintItem(request.node, "DeviceID");
                // DeviceID is the 1-based index; 0 or a number beyond the list is no device.
                Device *device = id >= 1 && id <= m_devices.size() ? m_devices[id - 1].get() : nullptr;
                if (!device || !listed(*device)) {
                    result(header.tag, RESULT_BADDEV);
                    continue;
                }
                {
                    // Under the lock: an unplug reads it to end the device's streams.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    connection->device = device;
                }
                const auto service = m_servicePorts.find(port);
                // The lockdown port is served unless the device refuses at the lockdown stage;
                // then only a registered service could still match.
                const bool lockdown = port == LockdownPort && device->state.refuse != RefuseStage::Lockdown;
                // The file service's port is refused for a device refusing at the file-service
                // stage; other services stay reachable.
                const bool known = service != m_servicePorts.end() &&
                                   !(service->second == "com.apple.afc" && device->state.refuse == RefuseStage::Afc);
                if (!lockdown && !known) {
                    result(header.tag, RESULT_CONNREFUSED);
                    continue;
                }
                // A failed OK write ends the connection before any stream is served.
                if (!result(header.tag, RESULT_OK))
                    return;
                // From here on the socket is a stream to the device's port.
                if (lockdown)
                    serveLockdown(*connection);
                else
                    m_services[service->second](*this, *connection);
                // The socket is never read for muxer commands again; returning ends the thread and
                // releases the connection.
                return;
            } else {
                result(header.tag, RESULT_BADCOMMAND);
            }
        }
    }

    void SimulatedDevice::serveLockdown(Connection &connection)
    {
        Device &phone = *connection.device;
        // Per stream: a session started on one connection counts nowhere else.
        bool session = false;
        // The host id that StartSession accepts; a different AcceptedHostId makes the pair
        // record's own id fail.
        const std::string accepted = phone.state.acceptedHostId.empty() ? phone.state.hostId : phone.state.acceptedHostId;
        // One Plist reused for every frame; readFrame frees the previous request.
        for (Plist request; m_running && readFrame(connection.fd, request);) {
            const std::string name = stringItem(request.node, "Request");
            Plist answer(plist_new_dict());
            setString(answer.node, "Request", name);
            std::string error;

            if (name == "QueryType") {
                setString(answer.node, "Type", "com.apple.mobile.lockdown");
            } else if (name == "GetValue" && !stringItem(request.node, "Domain").empty()) {
                const std::string key = stringItem(request.node, "Key");
                const std::string domainName = stringItem(request.node, "Domain");
                const auto domain = phone.state.domains.find(domainName);
                Plist values;
                // Domains are kept as XML and parsed on every request, so each answer works on a
                // fresh copy.
                if (domain != phone.state.domains.end())
                    plist_from_xml(domain->second.data(), uint32_t(domain->second.size()), &values.node);
                // Whether backups are encrypted follows the backup password, once one is known.
                if (domainName == "com.apple.mobile.backup") {
                    std::lock_guard<std::mutex> locker(phone.passwordMutex);
                    // WillEncrypt is added once a password exists or was changed, so after
                    // ChangePassword removes it the answer is false instead of the stored domain
                    // value.
                    if (!phone.state.backupPassword.empty() || phone.passwordChanged) {
                        if (!values.node)
                            values.node = plist_new_dict();
                        plist_dict_set_item(values.node, "WillEncrypt",
                                            plist_new_bool(phone.state.backupPassword.empty() ? 0 : 1));
                    }
                }
                // An empty key asks for the whole domain dictionary.
                plist_t value = values.node && !key.empty() ? plist_dict_get_item(values.node, key.c_str()) : values.node;
                // The session check comes first, so a request without a session gets
                // NoRunningSession even for a missing value.
                if (!session)
                    error = "NoRunningSession";
                else if (!value)
                    error = "MissingValue";
                else
                    plist_dict_set_item(answer.node, "Value", plist_copy(value));
                // The key is echoed even when an error is returned.
                if (!key.empty())
                    setString(answer.node, "Key", key);
            } else if (name == "GetValue") {
                const std::string key = stringItem(request.node, "Key");
                Plist typed;
                const auto global = phone.state.domains.find("");
                if (global != phone.state.domains.end())
                    plist_from_xml(global->second.data(), uint32_t(global->second.size()), &typed.node);
                if (!key.empty()) {
                    setString(answer.node, "Key", key);
                    // Typed values from the Lockdown dictionary win over the string defaults; e.g.
                    // an integer there is returned as an integer.
                    plist_t typedValue = typed.node ? plist_dict_get_item(typed.node, key.c_str()) : nullptr;
                    const auto value = phone.state.lockdownValues.find(key);
                    if (typedValue)
                        plist_dict_set_item(answer.node, "Value", plist_copy(typedValue));
                    else if (value == phone.state.lockdownValues.end())
                        error = "MissingValue";
                    else
                        setString(answer.node, "Value", value->second);
                } else {
                    // All values: the typed dictionary, with string defaults added only for keys
                    // it does not have.
                    plist_t all = typed.node ? plist_copy(typed.node) : plist_new_dict();
                    for (const auto &value : phone.state.lockdownValues)
                        if (!plist_dict_get_item(all, value.first.c_str()))
                            setString(all, value.first.c_str(), value.second);
                    plist_dict_set_item(answer.node, "Value", all);
                }
            } else if (name == "StartSession") {
                // Both checks fail the same way: an unpaired device or the wrong host id gives
                // InvalidHostID.
                if (!phone.paired || stringItem(request.node, "HostID") != accepted) {
                    error = "InvalidHostID";
                } else {
                    session = true;
                    setString(answer.node, "SessionID", "5A1B2C3D-0000-4000-8000-5141AB000003");
                    // No SSL is offered, so the host keeps talking plain frames on this stream.
                    plist_dict_set_item(answer.node, "EnableSessionSSL", plist_new_bool(0));
                }
            } else if (name == "StopSession") {
                session = false;
            } else if (name == "StartService") {
                const std::string service = stringItem(request.node, "Service");
                setString(answer.node, "Service", service);
                const uint16_t port = portOf(service);
                // Only these two services need a session; the file service and the notification
                // proxy start without one.
                const bool needsSession =
                    service == "com.apple.mobile.installation_proxy" || service == "com.apple.mobilebackup2";
                if (needsSession && !session) {
                    error = "NoRunningSession";
                } else if (service == "com.apple.mobilebackup2" && !plist_dict_get_item(request.node, "EscrowBag")) {
                    error = "EscrowLocked";
                } else if (phone.state.refuse == RefuseStage::Service || port == 0) {
                    error = "InvalidService";
                } else {
                    plist_dict_set_item(answer.node, "Port", plist_new_uint(port));
                    plist_dict_set_item(answer.node, "EnableServiceSSL", plist_new_bool(0));
                }
            } else if (name != "Goodbye" && name != "ValidatePair") {
                error = "InvalidRequest";
            }
            if (error.empty()) {
                // A success carries Result; a failure carries only Error.
                setString(answer.node, "Result", "Success");
            } else {
                // As devices answer since iOS 5: the error alone.
                setString(answer.node, "Error", error);
            }
            if (!writeFrame(connection.fd, answer.node))
                return;
            // The answer to Goodbye is written before the stream ends.
            if (name == "Goodbye")
                return;
        }
    }

    // Answers Browse with one batch listing every bundle id, then a Complete status; other
    // commands get UnknownCommand and the stream goes on.
    void SimulatedDevice::serveInstallationProxy(Connection &connection)
    {
        Device &phone = *connection.device;
        auto send = [&](plist_t node) { return writeFrame(connection.fd, node); };
        for (Plist request; m_running && readFrame(connection.fd, request);) {
            if (stringItem(request.node, "Command") != "Browse") {
                Plist answer(plist_new_dict());
                setString(answer.node, "Error", "UnknownCommand");
                if (!send(answer.node))
                    return;
                continue;
            }
            Plist listing(plist_new_dict());
            setString(listing.node, "Status", "BrowsingApplications");
            plist_t list = plist_new_array();
            for (const std::string &app : phone.state.apps) {
                plist_t entry = plist_new_dict();
                setString(entry, "CFBundleIdentifier", app);
                plist_array_append_item(list, entry);
            }
            plist_dict_set_item(listing.node, "CurrentList", list);
            // The whole list is one batch, so CurrentAmount equals Total.
            plist_dict_set_item(listing.node, "CurrentAmount", plist_new_uint(phone.state.apps.size()));
            plist_dict_set_item(listing.node, "Total", plist_new_uint(phone.state.apps.size()));
            Plist complete(plist_new_dict());
            setString(complete.node, "Status", "Complete");
            if (!send(listing.node) || !send(complete.node))
                return;
        }
    }

    // Serves read-only file requests confined to the device's root; handles open on the stream are
    // closed when the loop ends.
    void SimulatedDevice::serveAfc(Connection &connection)
    {
        Device &phone = *connection.device;
        // A device without a file system serves none, never the host's.
        if (phone.state.root.empty())
            return;
        // Shared with reply, so every answer echoes the packet number of the request being
        // handled.
        AfcHeader header {};
        auto reply = [&](uint64_t operation, const std::string &payload) {
            // The test delay applies before every reply, status replies included.
            if (phone.state.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(phone.state.delayMs));
            // The whole payload follows a header that counts only itself.
            AfcHeader answer {};
            std::memcpy(answer.magic, AfcMagic, sizeof answer.magic);
            // E.g. an 8-byte payload gives entireLength 48 and thisLength 40.
            answer.entireLength = htole64(sizeof answer + payload.size());
            answer.thisLength = htole64(sizeof answer);
            answer.packetNum = htole64(header.packetNum);
            answer.operation = htole64(operation);
            return writeAll(connection.fd, &answer, sizeof answer) && writeAll(connection.fd, payload.data(), payload.size());
        };
        auto status = [&](uint64_t code) { return reply(AfcStatus, le64(code)); };
        // Handles count from 1 per stream, so a handle from another stream is invalid here.
        uint64_t nextHandle = 1;

        while (m_running && readExact(connection.fd, &header, sizeof header)) {
            header.entireLength = le64toh(header.entireLength);
            header.packetNum = le64toh(header.packetNum);
            header.operation = le64toh(header.operation);
            // Bad magic, or a length below the header or above MaxAfcPacket, ends the stream
            // without an answer.
            if (std::memcmp(header.magic, AfcMagic, sizeof header.magic) != 0 || header.entireLength < sizeof header ||
                header.entireLength > MaxAfcPacket)
                break;
            std::string payload(header.entireLength - sizeof header, '\0');
            if (!readExact(connection.fd, payload.data(), payload.size()))
                break;
            bool sent = true;
            switch (header.operation) {
            // The payload is the device path; a missing path, one outside root, or a non-directory
            // gives AfcNotFound.
            case AfcReadDir: {
                const std::string local = confined(phone.state.root, payload);
                std::error_code ec;
                if (local.empty() || !fs::is_directory(local, ec)) {
                    sent = status(AfcNotFound);
                    break;
                }
                // Names are NUL-separated with "." and ".." first; an unreadable directory lists
                // only these two.
                std::string names = std::string(".") + '\0' + ".." + '\0';
                for (const auto &entry : fs::directory_iterator(local, ec))
                    names += entry.path().filename().string() + '\0';
                sent = reply(AfcData, names);
                break;
            }
            case AfcGetFileInfo: {
                const std::string local = confined(phone.state.root, payload);
                // lstat reports a link as S_IFLNK instead of following it.
                struct stat info {};
                if (local.empty() || ::lstat(local.c_str(), &info) != 0) {
                    sent = status(AfcNotFound);
                    break;
                }
                const char *kind = S_ISDIR(info.st_mode) ? "S_IFDIR" : S_ISLNK(info.st_mode) ? "S_IFLNK" : "S_IFREG";
                // Seconds scaled to nanoseconds, e.g. 12 s becomes 12000000000; the birth time
                // repeats it.
                const std::string mtime = std::to_string(int64_t(info.st_mtime) * 1000000000LL);
                std::string text;
                // Key and value strings, each ended by a NUL.
                for (const std::string &item :
                     {std::string("st_size"), std::to_string(info.st_size), std::string("st_blocks"),
                      std::to_string(info.st_blocks), std::string("st_nlink"), std::to_string(info.st_nlink),
                      std::string("st_ifmt"), std::string(kind), std::string("st_mtime"), mtime,
                      std::string("st_birthtime"), mtime})
                    text += item + '\0';
                sent = reply(AfcData, text);
                break;
            }
            case AfcGetDevInfo: {
                std::string text;
                // Fixed device information, the same for every device.
                for (const char *item : {"Model", "iPhone12,1", "FSTotalBytes", "64000000000", "FSFreeBytes",
                                         "32000000000", "FSBlockSize", "4096"})
                    text += std::string(item) + '\0';
                sent = reply(AfcData, text);
                break;
            }
            case AfcFileOpen: {
                // The payload starts with an 8-byte mode; only AfcReadOnly is accepted.
                if (readLe64(payload, 0) != AfcReadOnly) {
                    sent = status(AfcPermissionDenied);
                    break;
                }
                // The path follows the mode; a payload of 8 bytes or fewer has no path and ends as
                // AfcNotFound.
                const std::string local = payload.size() > 8 ? confined(phone.state.root, payload.substr(8)) : "";
                std::error_code ec;
                if (!local.empty() && fs::is_directory(local, ec)) {
                    sent = status(AfcIsDirectory);
                    break;
                }
                const int fd = local.empty() ? -1 : ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) {
                    sent = status(AfcNotFound);
                    break;
                }
                // The descriptor stays open until AfcFileClose or the end of the stream.
                connection.files[nextHandle] = fd;
                sent = reply(AfcFileOpenResult, le64(nextHandle++));
                break;
            }
            case AfcRead: {
                // The handle is the payload's first 8 bytes, the wanted length the next 8.
                const auto file = connection.files.find(readLe64(payload, 0));
                if (file == connection.files.end()) {
                    sent = status(AfcInvalidArgument);
                    break;
                }
                uint64_t wanted = std::min<uint64_t>(readLe64(payload, 8), MaxAfcRead);
                const int64_t served = phone.servedBytes;
                // With the read-error knob, reads are trimmed to end at the limit and then fail;
                // e.g. limit 100, served 60, wanted 64: 40 bytes now, AfcReadError on the next
                // read.
                if (phone.state.readErrorAfterBytes >= 0) {
                    if (served >= phone.state.readErrorAfterBytes) {
                        sent = status(AfcReadError);
                        break;
                    }
                    wanted = std::min<uint64_t>(wanted, uint64_t(phone.state.readErrorAfterBytes - served));
                }
                // The drop knob trims reads the same way and never below 0 bytes.
                if (phone.state.dropAfterBytes >= 0)
                    wanted = std::min<uint64_t>(wanted, uint64_t(std::max<int64_t>(0, phone.state.dropAfterBytes - served)));
                std::string bytes(wanted, '\0');
                // A wanted length of 0 reads nothing; a failed read is sent as empty data.
                const ssize_t got = wanted ? ::read(file->second, bytes.data(), wanted) : 0;
                bytes.resize(got > 0 ? size_t(got) : 0);
                // Counted before the reply, so concurrent streams of the same device see the new
                // total.
                phone.servedBytes += int64_t(bytes.size());
                sent = reply(AfcData, bytes);
                // E.g. drop at 100 with 60 served and 64 wanted: 40 bytes go out, the total
                // reaches 100, and the unplug's Detached event then shuts this stream.
                if (phone.state.dropAfterBytes >= 0 && phone.servedBytes >= phone.state.dropAfterBytes)
                    unplug(phone);
                break;
            }
            case AfcFileClose: {
                const auto file = connection.files.find(readLe64(payload, 0));
                if (file == connection.files.end()) {
                    sent = status(AfcInvalidArgument);
                    break;
                }
                ::close(file->second);
                connection.files.erase(file);
                sent = status(AfcSuccess);
                break;
            }
            default:
                // A read-only device: writes, removals and renames are refused too.
                sent = status(header.operation == 0 || header.operation > 0x40 ? AfcUnknownPacket : AfcPermissionDenied);
                break;
            }
            if (!sent)
                break;
        }
        // Handles left open by a host that ended the stream are closed here.
        for (const auto &file : connection.files)
            ::close(file.second);
        connection.files.clear();
    }
    // Records the names each stream observes until the host sends Shutdown or the stream ends;
    // relayNotification delivers to these records.
    void SimulatedDevice::serveNotificationProxy(Connection &connection)
    {
        Device &phone = *connection.device;
        for (Plist request; m_running && readFrame(connection.fd, request);) {
            const std::string command = stringItem(request.node, "Command");
            if (command == "ObserveNotification") {
                std::lock_guard<std::mutex> lock(phone.observerMutex);
                // Names go into a set, so observing a name twice keeps one entry.
                phone.observers[&connection].insert(stringItem(request.node, "Name"));
            } else if (command == "Shutdown") {
                Plist death(plist_new_dict());
                setString(death.node, "Command", "ProxyDeath");
                // Taken because a relay may write to the same socket from another thread.
                std::lock_guard<std::mutex> write(connection.writeMutex);
                writeFrame(connection.fd, death.node);
                break;
            }
        }
        std::lock_guard<std::mutex> lock(phone.observerMutex);
        // Under the lock, so a relay in progress finishes before the entry and then the stream go
        // away.
        phone.observers.erase(&connection);
    }

    // observerMutex stays held during the writes, so no observer entry is erased while its socket
    // is being written.
    void SimulatedDevice::relayNotification(Device &phone, const std::string &name)
    {
        Plist relay(plist_new_dict());
        setString(relay.node, "Command", "RelayNotification");
        setString(relay.node, "Name", name);
        std::lock_guard<std::mutex> lock(phone.observerMutex);
        for (const auto &observer : phone.observers) {
            if (observer.second.count(name)) {
                std::lock_guard<std::mutex> write(observer.first->writeMutex);
                writeFrame(observer.first->fd, relay.node);
            }
        }
    }

    // Runs the DeviceLink handshake (version exchange, the host's exchange, device ready), then
    // answers Hello, Backup and ChangePassword process messages until a disconnect or the end of
    // the stream.
    void SimulatedDevice::serveBackup(Connection &connection)
    {
        Device &phone = *connection.device;
        const int fd = connection.fd;
        Plist exchange(message("DLMessageVersionExchange", {plist_new_uint(300), plist_new_uint(0)}));
        if (!writeFrame(fd, exchange.node))
            return;
        Plist answer;
        // Only a version exchange in reply continues the session; anything else ends it.
        if (!readFrame(fd, answer) || messageName(answer.node) != "DLMessageVersionExchange")
            return;
        Plist ready(message("DLMessageDeviceReady", {}));
        if (!writeFrame(fd, ready.node))
            return;
        for (Plist request; m_running && readFrame(fd, request);) {
            const std::string name = messageName(request.node);
            if (name == "DLMessageDisconnect")
                return;
            // Messages other than process messages are ignored, not answered.
            if (name != "DLMessageProcessMessage")
                continue;
            plist_t body = plist_array_get_item(request.node, 1);
            const std::string what = stringItem(body, "MessageName");
            // Any other MessageName inside a process message gets no reply.
            if (what == "Hello") {
                plist_t response = plist_new_dict();
                setString(response, "MessageName", "Response");
                plist_dict_set_item(response, "ErrorCode", plist_new_uint(0));
                plist_dict_set_item(response, "ProtocolVersion", plist_new_real(2.1));
                Plist reply(message("DLMessageProcessMessage", {response}));
                if (!writeFrame(fd, reply.node))
                    return;
            } else if (what == "Backup") {
                // The loop goes on after a backup, so the host may ask for another on the same
                // stream.
                runBackup(connection, phone);
            } else if (what == "ChangePassword") {
                // Encryption goes on without an old password, off without a
                // new one; an old one must match.
                plist_t options = plist_dict_get_item(body, "Options");
                // Options that are not a dictionary count as absent, so neither password is given.
                if (options && plist_get_node_type(options) != PLIST_DICT)
                    options = nullptr;
                const std::string oldPassword = stringItem(options, "OldPassword");
                const std::string newPassword = stringItem(options, "NewPassword");
                // Presence decides, not content: an empty OldPassword still counts as given.
                const bool hasOld = options && plist_dict_get_item(options, "OldPassword") != nullptr;
                std::string refusal;
                {
                    std::lock_guard<std::mutex> locker(phone.passwordMutex);
                    std::string &current = phone.state.backupPassword;
                    // E.g. current "" and no OldPassword: set to the new one; current "x" and no
                    // OldPassword: refused; OldPassword given but current "": refused; OldPassword
                    // "x" matching "x": replaced, and an empty NewPassword removes it.
                    if (hasOld ? current.empty() || oldPassword != current : !current.empty()) {
                        refusal = "Wrong password";
                    } else {
                        current = newPassword;
                        // From now on GetValue on the backup domain reports WillEncrypt from the
                        // current password.
                        phone.passwordChanged = true;
                    }
                }
                // The delay comes after the lock is released, so password queries are not held up
                // by it.
                if (phone.state.passwordAnswerDelayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(phone.state.passwordAnswerDelayMs));
                plist_t response = plist_new_dict();
                // 0 on success, 207 on a refused change, with the reason in ErrorDescription.
                plist_dict_set_item(response, "ErrorCode", plist_new_uint(refusal.empty() ? 0 : 207));
                if (!refusal.empty())
                    setString(response, "ErrorDescription", refusal);
                Plist reply(message("DLMessageProcessMessage", {response}));
                if (!writeFrame(fd, reply.node))
                    return;
            }
        }
    }

    // Sends <root>/Backup as the device's backup, as a device does: the
    // folders, Status.plist "uploading", the files, the manifests, Status.plist
    // "finished", then the final error code. Every message waits for the
    // host's status response.
    void SimulatedDevice::runBackup(Connection &connection, Device &phone)
    {
        // Sends the backup as: free-space query, optional passcode prompt, folders, Status.plist
        // "uploading", files, manifests, Status.plist "finished", result; a failed write or status
        // answer ends it without a result.
        const int fd = connection.fd;
        const SimulatedDeviceState &state = phone.state;
        const std::string &udid = state.udid;
        // The plain folder; it may be replaced by an encrypted scratch copy below.
        fs::path folder = fs::path(state.root) / "Backup";
        // A phone with a backup password encrypts its backups with it: a
        // plain backup folder goes out as its encrypted copy.
        ScratchCopy encrypted;
        // Read under the password mutex, since ChangePassword may run on another thread.
        const std::string password = backupPassword(udid);
        // A folder whose manifest already says encrypted goes out as it is.
        if (!password.empty() && !isEncryptedBackup(folder)) {
            try {
                folder = encrypted.encrypt(folder, password);
            } catch (const std::exception &error) {
                std::fprintf(stderr, "simdevice: the backup could not be encrypted: %s\n", error.what());
                // An encryption failure ends the backup with error code 1 before any files are
                // sent.
                Plist failed(message("DLMessageProcessMessage", {plist_new_dict()}));
                plist_dict_set_item(plist_array_get_item(failed.node, 1), "ErrorCode", plist_new_uint(1));
                writeFrame(fd, failed.node);
                return;
            }
        }

        std::vector<std::pair<std::string, std::string>> files; // device path, local path
        std::set<std::string> folders;
        uint64_t total = 0;
        std::error_code ec;
        // Walks the whole folder; entries that fail are skipped, not fatal.
        for (const auto &entry : fs::recursive_directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec))
                continue;
            // Every regular file counts toward total, top-level ones included, so progress uses
            // the full folder size.
            total += entry.file_size(ec);
            const std::string relative = entry.path().lexically_relative(folder).string();
            if (relative.find('/') == std::string::npos)
                continue; // the manifests go last; Info.plist and Status.plist are the host's and the device's own
            // Device paths are the UDID followed by the path relative to the folder.
            files.emplace_back(udid + "/" + relative, entry.path().string());
            // The top-level folder of each file, made before any upload.
            folders.insert(udid + "/" + relative.substr(0, relative.find('/')));
        }
        // Sorted by device path, so files go out in a stable order.
        std::sort(files.begin(), files.end());
        // Appended after the sort, so the manifests always follow every other file.
        for (const char *manifest : {"Manifest.plist", "Manifest.db"})
            if (fs::is_regular_file(folder / manifest, ec))
                files.emplace_back(udid + "/" + manifest, (folder / manifest).string());

        uint64_t sent = 0;
        // E.g. total 200 and sent 50 give 25.0; an empty folder gives 100.
        auto progress = [&] { return plist_new_real(total ? std::min(100.0, 100.0 * double(sent) / double(total)) : 100.0); };
        // Writes the closing result; a failed write is ignored since the backup ends either way.
        auto finish = [&](uint64_t code, const std::string &description) {
            plist_t result = plist_new_dict();
            plist_dict_set_item(result, "ErrorCode", plist_new_uint(code));
            if (!description.empty())
                setString(result, "ErrorDescription", description);
            Plist last(message("DLMessageProcessMessage", {result}));
            writeFrame(fd, last.node);
        };
        // True only when a status response arrives with code 0.
        auto answered = [&] {
            int64_t code = -1;
            Plist status;
            return readStatus(fd, code, status) && code == 0;
        };
        // Raw bytes straight on the stream, outside any frame.
        auto block = [&](const std::string &bytes) { return writeAll(fd, bytes.data(), bytes.size()); };
        // One file in one message: name, path, data blocks, the end block, the end of the list.
        auto upload = [&](const std::string &devicePath, std::istream &content) {
            Plist upload(message("DLMessageUploadFiles", {plist_new_dict(), progress()}));
            if (!writeFrame(fd, upload.node))
                return false;
            // The device path goes out twice, each time as a big-endian length then the bytes.
            if (!block(be32(uint32_t(devicePath.size())) + devicePath) ||
                !block(be32(uint32_t(devicePath.size())) + devicePath))
                return false;
            std::vector<char> chunk(64 * 1024);
            while (content) {
                content.read(chunk.data(), std::streamsize(chunk.size()));
                const size_t got = size_t(content.gcount());
                if (got == 0)
                    break;
                // Each data block is a length counting the code byte, the code 0x0C, then the
                // data; e.g. 10 bytes go out as 00 00 00 0B 0C and the data.
                if (!block(be32(uint32_t(got + 1)) + '\x0c' + std::string(chunk.data(), got)))
                    return false;
                // Counts file bytes only, so progress follows data, not names or headers.
                sent += got;
            }
            // An end block (length 1, code 0) closes the file, a zero length closes the list, then
            // the host must answer with status 0.
            return block(be32(1) + '\0' + be32(0)) && answered();
        };
        auto uploadText = [&](const std::string &devicePath, const std::string &text) {
            std::istringstream content(text);
            return upload(devicePath, content);
        };

        Plist space(message("DLMessageGetFreeDiskSpace", {progress()}));
        int64_t code = -1;
        Plist status;
        if (!writeFrame(fd, space.node) || !readStatus(fd, code, status))
            return;
        uint64_t freeBytes = 0;
        // The host's free space is the status response's fourth item; missing or non-integer reads
        // as 0.
        plist_t freeNode = plist_array_get_item(status.node, 3);
        if (freeNode && plist_get_node_type(freeNode) == PLIST_UINT)
            plist_get_uint_val(freeNode, &freeBytes);
        // A nonzero status, or less free space than the folder's total, ends the backup with code
        // 105 before anything is sent.
        if (code != 0 || freeBytes < total) {
            finish(105, "Insufficient free disk space on drive to upload files");
            return;
        }

        if (state.passcodePromptMs >= 0) {
            // The host observes the prompt before it asks for the backup; give its request time to land.
            for (int waited = 0; waited < 3000; waited += 10) {
                {
                    std::lock_guard<std::mutex> lock(phone.observerMutex);
                    if (!phone.observers.empty())
                        break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // The presented and dismissed notifications bracket a pause of passcodePromptMs.
            relayNotification(phone, "com.apple.LocalAuthentication.ui.presented");
            std::this_thread::sleep_for(std::chrono::milliseconds(state.passcodePromptMs));
            relayNotification(phone, "com.apple.LocalAuthentication.ui.dismissed");
        }

        // The UDID folder first, then the top-level folders in sorted order, each waiting for the
        // host's answer.
        std::vector<std::string> made = {udid};
        made.insert(made.end(), folders.begin(), folders.end());
        for (const std::string &path : made) {
            Plist create(message("DLMessageCreateDirectory", {plist_new_string(path.c_str()), progress()}));
            if (!writeFrame(fd, create.node) || !answered())
                return;
        }
        if (!uploadText(udid + "/Status.plist", statusPlist("uploading")))
            return;

        // Ends the backup as a knob says, once this many files went out.
        auto knobsEnd = [&](int count) {
            // Checked in this order: when both knobs trigger at the same count, the drop wins and
            // no result is sent.
            if (state.backupDropAfterFiles >= 0 && count >= state.backupDropAfterFiles) {
                // The Detached event shuts this stream, so the host sees the connection end
                // mid-backup.
                unplug(phone);
                return true;
            }
            if (state.backupErrorAfterFiles >= 0 && count >= state.backupErrorAfterFiles) {
                finish(uint64_t(state.backupErrorCode),
                       state.backupErrorCode == 105 ? "Insufficient free disk space on drive to upload files"
                                                    : "The backup failed on the device");
                return true;
            }
            return false;
        };
        int count = 0;
        for (const auto &file : files) {
            // Checked before each file, so a knob at 0 ends the backup before the first file.
            if (knobsEnd(count))
                return;
            // Reads and discards whatever the host sends, unanswered, until stop or the host
            // closes.
            if (state.backupHoldAfterFiles >= 0 && count >= state.backupHoldAfterFiles) {
                // Whatever the host sends meanwhile is not answered.
                char byte = 0;
                while (m_running && ::recv(fd, &byte, 1, 0) > 0) {
                }
                return;
            }
            if (state.backupFileDelayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(state.backupFileDelayMs));
            std::ifstream content(file.second, std::ios::binary);
            // A file that cannot be opened goes out empty, since the stream reads nothing from it.
            if (!m_running || !upload(file.first, content))
                return;
            ++count;
        }
        // The extra path goes out as a file of its own, after all the backup's files.
        if (!state.backupExtraPath.empty() && !uploadText(state.backupExtraPath, "not part of the backup\n"))
            return;
        // Checked again after the files, so a knob equal to the file count triggers after every
        // file was sent.
        if (knobsEnd(count))
            return;
        // Forces progress to 100 for the final status, whatever the byte count came to.
        sent = total;
        if (!uploadText(udid + "/Status.plist", statusPlist("finished")))
            return;
        // Code 0 with no description: the host sees the backup as complete.
        finish(0, {});
    }
}
