// The device-connection library over the libimobiledevice layer, against a
// simulated device behind a muxer socket of its own.

#include "quorlin.h"
#include "simulateddevice.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using testsupport::SimulatedDevice;
using testsupport::SimulatedDeviceState;

namespace
{
    using InitFunction = bool (*)(IQuorlinManager **);
    using GetLoopFunction = void *(*)();
    using StopLoopFunction = void (*)(void *);

    // Gives an empty string for an unset variable, so the path concatenations below never meet a
    // null pointer.
    std::string env(const char *name)
    {
        const char *value = std::getenv(name);
        return value ? value : "";
    }

    IQuorlinManager *manager()
    {
        // Loaded once per process through the function-local static. When the library is missing,
        // module stays null and every call returns null.
        static void *module = dlopen((env("QUENROW_BIN_DIR") + "/libQuorlin.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // InitQuorlinMgr runs again on every call. The result is null when the symbol is absent or
        // the function returns false.
        auto init = module ? reinterpret_cast<InitFunction>(dlsym(module, "InitQuorlinMgr")) : nullptr;
        IQuorlinManager *out = nullptr;
        return init && init(&out) ? out : nullptr;
    }

    // The info is copied when the callback runs, so later changes to the device object do not
    // alter what a test inspects.
    struct Event
    {
        int event = 0;
        IBaseDevice *device = nullptr;
        IOSDeviceInfo info;
    };

    // Events as the listener's thread hands them over, and that thread's run loop.
    class Events
    {
    public:
        // Callback handed to StartListener, where ctx is the Events object. It runs on the
        // listener's thread, so everything it touches is guarded by m_mutex.
        static void record(int event, IBaseDevice *device, void *ctx)
        {
            auto *self = static_cast<Events *>(ctx);
            // Looked up once, and only in an already loaded CoreFoundation (RTLD_NOLOAD). If that
            // library is not loaded, getLoop is null and m_loop stays null, which the run-loop
            // test asserts against.
            static const auto getLoop = reinterpret_cast<GetLoopFunction>(
                dlsym(dlopen("libCoreFoundation.so", RTLD_NOW | RTLD_NOLOAD), "CFRunLoopGetCurrent"));
            std::lock_guard<std::mutex> lock(self->m_mutex);
            // Runs on the listener's thread, so this captures that thread's loop. It is
            // overwritten on every event.
            if (getLoop)
                self->m_loop = getLoop();
            // Assumes each event delivered here comes from a normal device, since the object is
            // read as a CIOSDevice.
            self->m_events.push_back({event, device, static_cast<CIOSDevice *>(device)->m_info});
            self->m_changed.notify_all();
        }

        // The next event, or one with event 0 after the time-out.
        Event next(std::chrono::seconds timeout = std::chrono::seconds(15))
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate form returns false only when the time-out passes with the queue still
            // empty. In that case the result is a default Event with event 0 and a null device.
            if (!m_changed.wait_for(lock, timeout, [this] { return !m_events.empty(); }))
                return {};
            Event event = m_events.front();
            m_events.pop_front();
            return event;
        }

        // True when nothing arrives within the period. An event already queued makes it false at
        // once, and nothing is taken from the queue.
        bool quiet(std::chrono::milliseconds period)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            return !m_changed.wait_for(lock, period, [this] { return !m_events.empty(); });
        }

        // Stays null until the first event has been recorded on the listener's thread.
        void *loop()
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_loop;
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        std::deque<Event> m_events;
        void *m_loop = nullptr;
    };

    // The serial comes from the UDID's first four characters: for example, "00008030-…" gives
    // "SERIAL-0000". The domain plists are what the domain queries in the tests read back.
    SimulatedDeviceState phone(const std::string &udid)
    {
        SimulatedDeviceState state;
        state.udid = udid;
        state.lockdownValues["DeviceName"] = "Test Phone";
        state.lockdownValues["ProductType"] = "iPhone12,1";
        state.lockdownValues["SerialNumber"] = "SERIAL-" + udid.substr(0, 4);
        state.domains["com.apple.mobile.backup"] = "<plist><dict><key>WillEncrypt</key><true/></dict></plist>";
        state.domains["com.apple.fmip"] = "<plist><dict><key>IsAssociated</key><false/></dict></plist>";
        state.domains["com.apple.disk_usage"] =
            "<plist><dict><key>TotalDataAvailable</key><integer>123456789012</integer></dict></plist>";
        state.apps = {"com.example.notes", "com.example.chat"};
        return state;
    }

    // One listener serves the whole program, as in the main program.
    class LayerTest : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            // The muxer address must be in the environment before the library is loaded and the
            // listener started, so that it connects to the simulated muxer and not a real one.
            s_socket = SimulatedDevice::uniqueSocketPath("layer");
            setenv("USBMUXD_SOCKET_ADDRESS", SimulatedDevice::muxAddress(s_socket).c_str(), 1);
            // s_events is never deleted, so it outlives the listener thread that may still call
            // record through it.
            s_events = new Events;
            s_manager = manager();
            // An ASSERT here returns only from SetUpTestSuite, and the listener is then not
            // started.
            ASSERT_NE(s_manager, nullptr);
            // StartListener blocks while its run loop runs, hence the thread of its own. Its
            // result is kept for the last test, which stops the loop.
            s_listener = new std::thread([] { s_listenerResult = s_manager->StartListener(&Events::record, s_events, false); });
        }

        static void TearDownTestSuite()
        {
            // The listener was stopped by the last test; leave it if it was not.
            if (s_listener && s_listener->joinable())
                s_listener->detach();
        }

        // A device on the shared socket; the one before must have gone.
        std::unique_ptr<SimulatedDevice> plug(SimulatedDeviceState state)
        {
            // A failed start is recorded but the device is still returned. The following expect
            // then waits out its time-out and reports the wrong event.
            auto device = std::make_unique<SimulatedDevice>(std::move(state));
            EXPECT_TRUE(device->start(s_socket));
            return device;
        }

        Event expect(int event, const std::string &udid)
        {
            // Waits up to 15 seconds. The wide UDID is narrowed char by char, which holds for the
            // ASCII UDIDs used here.
            const Event seen = s_events->next();
            EXPECT_EQ(seen.event, event);
            EXPECT_EQ(std::string(seen.info.UniqueDeviceID.begin(), seen.info.UniqueDeviceID.end()), udid);
            return seen;
        }

        // Shared by every test in the suite, so the tests depend on their order: the last one
        // stops the listener's run loop for good.
        static std::string s_socket;
        static Events *s_events;
        static IQuorlinManager *s_manager;
        static std::thread *s_listener;
        static bool s_listenerResult;
    };

    std::string LayerTest::s_socket;
    Events *LayerTest::s_events = nullptr;
    IQuorlinManager *LayerTest::s_manager = nullptr;
    std::thread *LayerTest::s_listener = nullptr;
    bool LayerTest::s_listenerResult = false;

    // Three distinct UDIDs so that each test's events can be told apart. kTrusted's first four
    // characters give "SERIAL-0000".
    const char *const kTrusted = "00008030-001A2B3C4D5E0001";
    const char *const kUntrusted = "00008030-001A2B3C4D5E0002";
    const char *const kStranger = "00008030-001A2B3C4D5E0003";
}

TEST_F(LayerTest, TrustedPhoneArrivesAnswersAndLeaves)
{
    auto device = plug(phone(kTrusted));
    // A paired phone yields DEVICE_CONNECTED and then DEVICE_TRUSTED, in that order.
    expect(DEVICE_CONNECTED, kTrusted);
    const Event trusted = expect(DEVICE_TRUSTED, kTrusted);
    EXPECT_TRUE(trusted.info.trusted);
    EXPECT_FALSE(trusted.info.isWifi);
    EXPECT_EQ(trusted.info.DeviceName, L"Test Phone");
    EXPECT_EQ(trusted.info.ProductType, L"iPhone12,1");
    EXPECT_EQ(trusted.info.ProductVersion, L"14.4");
    EXPECT_EQ(trusted.info.SerialNumber, L"SERIAL-0000");
    IBaseDevice *handle = trusted.device;

    bool encrypted = false;
    EXPECT_EQ(s_manager->CheckDeviceBackupIsEncrypt(handle, &encrypted), 0);
    EXPECT_TRUE(encrypted);
    bool findMy = true;
    EXPECT_EQ(s_manager->CheckFMI(handle, &findMy), 0);
    EXPECT_FALSE(findMy);
    int64_t bytes = 0;
    EXPECT_TRUE(s_manager->GetDeviceDiskSize(handle, "TotalDataAvailable", &bytes));
    EXPECT_EQ(bytes, 123456789012);
    // A key the disk-usage domain does not hold makes the call fail.
    EXPECT_FALSE(s_manager->GetDeviceDiskSize(handle, "NoSuchKey", &bytes));
    std::vector<std::string> apps;
    EXPECT_TRUE(s_manager->GetAppList(handle, &apps));
    std::sort(apps.begin(), apps.end());
    EXPECT_EQ(apps, (std::vector<std::string> {"com.example.chat", "com.example.notes"}));
    std::string name;
    // The flag starts at -1, so equality with 0 proves the call wrote it.
    int flag = -1;
    EXPECT_TRUE(s_manager->QueryDeviceInfo(handle, "DeviceName", &name, &flag));
    EXPECT_EQ(name, "Test Phone");
    EXPECT_EQ(flag, 0);
    std::string missing;
    // PasswordProtected is not among the phone's lockdown values, so the lookup fails.
    EXPECT_FALSE(s_manager->QueryDeviceInfo(handle, "PasswordProtected", &missing, nullptr));

    // Queries from several threads at once share the one connection.
    std::vector<std::thread> askers;
    std::atomic<int> answered {0};
    // Four threads query the same handle at once. Only those whose two answers are both correct
    // are counted, so any failure or wrong value lowers the total below 4.
    for (int i = 0; i < 4; ++i)
        askers.emplace_back([&] {
            int64_t free = 0;
            bool on = false;
            if (s_manager->GetDeviceDiskSize(handle, "TotalDataAvailable", &free) && free == 123456789012
                && s_manager->CheckDeviceBackupIsEncrypt(handle, &on) == 0 && on)
                ++answered;
        });
    for (std::thread &asker : askers)
        asker.join();
    EXPECT_EQ(answered, 4);

    // Unplugging takes the device off the muxer, which yields DEVICE_REMOVED. stop then ends the
    // simulated device.
    device->unplug();
    expect(DEVICE_REMOVED, kTrusted);
    device->stop();
}

TEST_F(LayerTest, UntrustedPhoneIsNeverPairedByConnectingAndTrustsLater)
{
    SimulatedDeviceState state = phone(kUntrusted);
    // Unpaired: the connect event must say untrusted, and the 300 ms of quiet shows that
    // connecting did not pair the phone and raise DEVICE_TRUSTED.
    state.paired = false;
    state.apps.clear();
    auto device = plug(state);
    const Event connected = expect(DEVICE_CONNECTED, kUntrusted);
    EXPECT_FALSE(connected.info.trusted);
    EXPECT_TRUE(s_events->quiet(std::chrono::milliseconds(300)));
    bool encrypted = false;
    // A domain query on an unpaired phone fails with a non-zero code.
    EXPECT_NE(s_manager->CheckDeviceBackupIsEncrypt(connected.device, &encrypted), 0);

    // trust stands for the user accepting the computer on the phone, which must then produce
    // DEVICE_TRUSTED.
    ASSERT_TRUE(device->trust(kUntrusted));
    const Event trusted = expect(DEVICE_TRUSTED, kUntrusted);
    EXPECT_TRUE(trusted.info.trusted);
    EXPECT_EQ(s_manager->CheckDeviceBackupIsEncrypt(trusted.device, &encrypted), 0);
    // Pre-filled with "stale" while the phone has no apps, so the empty result proves GetAppList
    // replaces the vector's contents.
    std::vector<std::string> apps {"stale"};
    EXPECT_TRUE(s_manager->GetAppList(trusted.device, &apps));
    EXPECT_TRUE(apps.empty());

    // The muxer going away reports the device removed.
    device->stop();
    expect(DEVICE_REMOVED, kUntrusted);
}

TEST_F(LayerTest, PhoneRefusingTheSessionIsNotTrusted)
{
    SimulatedDeviceState state = phone(kStranger);
    // A host ID other than the one the host's pair record carries, so the phone refuses the
    // session.
    state.acceptedHostId = "5A1B2C3D-0000-4000-8000-5141AB0000FF";
    auto device = plug(state);
    const Event connected = expect(DEVICE_CONNECTED, kStranger);
    // The host holds a record the phone no longer takes: not trusted.
    EXPECT_FALSE(connected.info.trusted);
    EXPECT_TRUE(s_events->quiet(std::chrono::milliseconds(300)));
    std::string value;
    int flag = 0;
    // Values outside a domain still answer; the session's code tells why it failed.
    EXPECT_TRUE(s_manager->QueryDeviceInfo(connected.device, "DeviceName", &value, &flag));
    EXPECT_EQ(flag, -21); // the lockdown error for an unknown host
    bool encrypted = false;
    // The domain query returns the same session error code as the flag above.
    EXPECT_EQ(s_manager->CheckDeviceBackupIsEncrypt(connected.device, &encrypted), -21);

    device->unplug();
    expect(DEVICE_REMOVED, kStranger);
    device->stop();
}

namespace
{
    // Reads every process's arguments and environment while it runs,
    // as any local user can, and notes where a secret shows.
    class ProcessWatch
    {
    public:
        // m_thread is declared last, so m_secrets, m_leaks, m_sightings and m_running are all
        // initialised before watch starts running.
        explicit ProcessWatch(std::vector<std::string> secrets)
            : m_secrets(std::move(secrets)), m_thread([this] { watch(); })
        {
        }
        // Stops and joins, so the watch thread never touches a destroyed object.
        ~ProcessWatch() { stop(); }

        void stop()
        {
            // Joining waits for the current scan to end. m_leaks and m_sightings are plain members
            // written by that thread, so read them only after stop.
            m_running = false;
            if (m_thread.joinable())
                m_thread.join();
        }
        std::vector<std::string> leaks() const { return m_leaks; }
        // Looks that found the password program running.
        int sightings() const { return m_sightings; }

    private:
        // A process may end while it is read (ESRCH): what was read is kept.
        static std::string read(const std::string &path)
        {
            std::string text;
            // A process that ended, or whose files cannot be opened, yields an empty string.
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return text;
            char buffer[4096];
            ssize_t got;
            // Stops at end of file (0) or on an error (-1), keeping whatever was read before.
            while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
                text.append(buffer, size_t(got));
            ::close(fd);
            return text;
        }

        void watch()
        {
            while (m_running) {
                std::error_code error;
                // The error_code form makes an unreadable /proc give an empty loop instead of
                // throwing.
                for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
                    const std::string name = entry.path().filename().string();
                    // Only all-digit names are process folders; "self", "sys" and the like are
                    // skipped.
                    if (name.find_first_not_of("0123456789") != std::string::npos)
                        continue;
                    // Arguments are NUL-separated, and find still matches a secret held whole
                    // within one argument.
                    const std::string arguments = read(entry.path().string() + "/cmdline");
                    const std::string environment = read(entry.path().string() + "/environ");
                    // Counts every scan that finds the password program running. A positive count
                    // proves the scans overlapped its runs.
                    if (arguments.find("idevicebackup2") != std::string::npos)
                        ++m_sightings;
                    for (const std::string &secret : m_secrets) {
                        if (arguments.find(secret) != std::string::npos)
                            m_leaks.push_back(name + " arguments: " + secret);
                        if (environment.find(secret) != std::string::npos)
                            m_leaks.push_back(name + " environment: " + secret);
                    }
                }
                // A 2 ms pause between scans, against the phone's 300 ms answer delay, gives many
                // looks at each run of the program.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }

        const std::vector<std::string> m_secrets;
        std::vector<std::string> m_leaks;
        int m_sightings = 0;
        std::atomic<bool> m_running {true};
        std::thread m_thread;
    };
}

// The password program asks the phone's backup service itself, the
// passwords handed over on its standard input.
TEST_F(LayerTest, BackupPasswordReachesThePhoneUnseen)
{
    SimulatedDeviceState state = phone(kTrusted);
    state.backupPassword = "first-Secret-1";
    // Long enough for every look at the processes to find the program.
    state.passwordAnswerDelayMs = 300;
    auto device = plug(state);
    expect(DEVICE_CONNECTED, kTrusted);
    IBaseDevice *handle = expect(DEVICE_TRUSTED, kTrusted).device;

    // Started before the first call, so every run of the password program falls within the
    // scanning.
    ProcessWatch watch({"first-Secret-1", "second-Secret-2", "wrong-Secret-3"});
    // Verify, change, a wrong old password, then off and on again.
    EXPECT_EQ(s_manager->SetDeviceBackupPasswd(handle, L"first-Secret-1", L"first-Secret-1"), 0);
    EXPECT_EQ(device->backupPassword(), "first-Secret-1");
    EXPECT_EQ(s_manager->SetDeviceBackupPasswd(handle, L"first-Secret-1", L"second-Secret-2"), 0);
    EXPECT_EQ(device->backupPassword(), "second-Secret-2");
    // A wrong old password gives a non-zero result and leaves the stored password unchanged.
    EXPECT_NE(s_manager->SetDeviceBackupPasswd(handle, L"wrong-Secret-3", L"first-Secret-1"), 0);
    EXPECT_EQ(device->backupPassword(), "second-Secret-2");
    // An empty new password turns the backup password off. The next call, with an empty old
    // password, sets one again.
    EXPECT_EQ(s_manager->SetDeviceBackupPasswd(handle, L"second-Secret-2", L""), 0);
    EXPECT_EQ(device->backupPassword(), "");
    EXPECT_EQ(s_manager->SetDeviceBackupPasswd(handle, L"", L"first-Secret-1"), 0);
    EXPECT_EQ(device->backupPassword(), "first-Secret-1");
    watch.stop();
    // Without sightings, an empty leak list would prove nothing.
    EXPECT_GT(watch.sightings(), 0);
    EXPECT_EQ(watch.leaks(), std::vector<std::string>());

    device->unplug();
    expect(DEVICE_REMOVED, kTrusted);
    device->stop();
}

TEST_F(LayerTest, StoppingTheRunLoopEndsTheListener)
{
    // Recorded by Events::record on the listener's thread. It is null if no event ever arrived or
    // CoreFoundation was not loaded.
    void *loop = s_events->loop();
    ASSERT_NE(loop, nullptr);
    const auto stop = reinterpret_cast<StopLoopFunction>(
        dlsym(dlopen("libCoreFoundation.so", RTLD_NOW | RTLD_NOLOAD), "CFRunLoopStop"));
    ASSERT_NE(stop, nullptr);
    // Stopping the listener's own loop makes StartListener return. The join then ends and the
    // stored result must be true.
    stop(loop);
    s_listener->join();
    EXPECT_TRUE(s_listenerResult);
}
