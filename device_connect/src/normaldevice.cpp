/*
 * Tracks the phones reported by the mobile-device library and answers queries about them.
 * StartListener subscribes onNotification and then runs the CoreFoundation run loop on the calling
 * thread. Connect, trust and disconnect messages arrive on that thread and add, refresh or remove
 * a CIOSDevice in m_devices, and each change is reported through the stored callback. fill opens a
 * session and reads the lockdown values into an IOSDeviceInfo record. Queries from other threads
 * find a device by pointer under m_listMutex, copy its record and open their own session on its
 * handle, while m_mutex keeps list changes, fill and the callbacks in order.
 */
#include "normaldevice.h"

#include "cfhelper.h"
#include "corefoundation.h"
#include "devicemodels.h"
#include "itunesloader.h"
#include "itunesmobiledevice.h"
#include "personfolders.h"
#include "privatefolder.h"
#include "processrunner.h"
#include "programlayout.h"
#include "quorlinlog.h"
#include "quorlinutil.h"
#include "retrypause.h"
#include "startsession.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>

namespace
{
    // Subscription attempts: a pause follows each failed one except the last, so five failures
    // give four pauses.
    constexpr int kTries = 5;
    // Return codes of askValue and SetDeviceBackupPasswd, where 0 means success; a failed session
    // returns the session's own failure code instead.
    constexpr int kNotFound = -1;
    constexpr int kValueMissing = -2;
    constexpr int kNoProgram = -2;
    constexpr int kCannotStart = -3;

    const CiTunesMobileDevice &md()
    {
        return CiTunesMobileDevice::instance();
    }

    const CCoreFoundation &cf()
    {
        return CCoreFoundation::instance();
    }

    // What the listener and every query need of the two libraries.
    bool haveCoreFunctions()
    {
        // Every one of these must have resolved before subscribing. Functions used by a single
        // query (application lookup, the dictionary calls, CFShow) are checked where they are
        // used, so their absence fails only that query.
        return md().AMDeviceNotificationSubscribe && md().AMDeviceCopyDeviceIdentifier && md().AMDeviceGetInterfaceType
               && md().AMDeviceConnect && md().AMDeviceIsPaired && md().AMDeviceStartSession
               && md().AMDeviceStopSession && md().AMDeviceDisconnect && md().AMDeviceCopyValue && cf().CFRunLoopRun
               && cf().CFGetTypeID && cf().CFRelease && cf().CFStringCreateWithCString && cf().CFStringGetCString
               && cf().CFNumberGetValue;
    }

    // A lockdown value, domain and key given as text (null for none).
    CFTypeRef copyValue(AMDeviceRef handle, const char *domain, const char *key)
    {
        // A null domain or key is passed on as a null string, not as an empty one.
        const CFRef domainText(domain ? CFHelper::CreateString(domain) : nullptr);
        const CFRef keyText(key ? CFHelper::CreateString(key) : nullptr);
        return md().AMDeviceCopyValue(handle, static_cast<CFStringRef>(domainText.get()),
                                      static_cast<CFStringRef>(keyText.get()));
    }

    std::string copyText(AMDeviceRef handle, const char *key)
    {
        const CFRef value(copyValue(handle, nullptr, key));
        return CFHelper::ToString(value.get());
    }

    std::string deviceIdentifier(AMDeviceRef handle)
    {
        const CFRef udid(md().AMDeviceCopyDeviceIdentifier(handle));
        return CFHelper::ToString(udid.get());
    }

    // Only these characters go into a file name.
    bool isSafeUdid(const std::string &udid)
    {
        // Hex digits and '-' only, so no '/', '.' or other path character can reach dumpPath:
        // "ab-12" passes, while "../x" fails at its first '.', and an empty UDID fails too.
        return !udid.empty() && std::all_of(udid.begin(), udid.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
        });
    }

    // Strings are returned as they are, numbers as 64-bit decimal and booleans as "1" or "0". Any
    // other type gives "unknowtype_" followed by its numeric type id.
    std::string valueAsText(CFTypeRef value)
    {
        const CFTypeID type = CFHelper::TypeOf(value);
        switch (type) {
        case kQuenrowCFStringTypeID:
            return CFHelper::ToString(value);
        case kQuenrowCFNumberTypeID:
            return std::to_string(CFHelper::ToInt64(value));
        case kQuenrowCFBooleanTypeID:
            return CFHelper::ToBool(value) ? "1" : "0";
        default:
            return "unknowtype_" + std::to_string(type);
        }
    }

    std::string passwordProgram()
    {
        // Among the program's own helpers only: bin/ of an installed
        // program may hold the system's program of this name.
        const std::string program =
            ProgramLayout::folder(QuorlinUtil::GetModuleDir(), ProgramLayout::Kind::Helpers) + "/idevicebackup2";
        // Empty when the helper is missing, which SetDeviceBackupPasswd turns into kNoProgram.
        if (QuorlinUtil::IsRegularFile(program))
            return program;
        QLOG("ERR:[%s] file not exist!", program.c_str());
        return {};
    }

    // The device dump goes to the person's cache, for them alone: the
    // program's folder may be read-only, and is shared with every user.
    std::string dumpPath(const std::string &udid)
    {
        const std::string folder = PersonFolders::cache();
        // Made on every dump, before the path is used. For UDID "ab-12" the result is
        // <cache>/ab-12.plist.
        PrivateFolder::make(folder);
        return folder + "/" + udid + ".plist";
    }
}

NormalDevice &NormalDevice::instance()
{
    // Never destroyed: the listener's thread may still be in the run loop
    // while the process exits.
    static NormalDevice *listener = new NormalDevice;
    return *listener;
}

bool NormalDevice::StartListener(DeviceEventCallback callback, void *ctx, bool supportWifi)
{
    // The libraries are loaded first, because haveCoreFunctions reads the function pointers that
    // loading fills in.
    if (!CiTunesLoader::instance().Init())
        return false;
    if (!haveCoreFunctions()) {
        QLOG("ERR:NormalDevice::StartListener mobile-device functions missing");
        return false;
    }
    {
        // Stored under m_mutex, the same lock attach, update and detach hold while they call emit.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = callback;
        m_ctx = ctx;
    }
    QLOG("isSupportWifi:%d", supportWifi ? 1 : 0);

    bool subscribed = false;
    for (int attempt = 1; attempt <= kTries && !subscribed; ++attempt) {
        AMDeviceNotificationRef notification = nullptr;
        // `this` is the context handed back to onNotification with each message.
        const int result =
            md().AMDeviceNotificationSubscribe(&NormalDevice::onNotification, 0, supportWifi ? 0 : 1, this, &notification);
        if (result == 0) {
            QLOG("SUCCESS AMDeviceNotificationSubscribe! ");
            subscribed = true;
        } else {
            QLOG("ERR: AMDeviceNotificationSubscribe fail %d (retryCount:%d)", result, attempt);
            if (attempt < kTries)
                QuorlinRetryPause();
        }
    }
    if (!subscribed)
        return false;

    // Blocks this thread while the run loop runs, and every notification is delivered on it, so
    // StartListener returns true only once the loop has stopped.
    cf().CFRunLoopRun();
    QLOG("NormalDevice::StartListener Success!");
    return true;
}

void NormalDevice::onNotification(AMDeviceNotificationInfo *info, void *context)
{
    if (!info || !context)
        return;
    // context is the NormalDevice given when subscribing; a null info or context is dropped.
    static_cast<NormalDevice *>(context)->notify(info->device, info->message);
}

void NormalDevice::notify(AMDeviceRef handle, uint32_t message)
{
    try {
        // Read before the switch so that every message, including unknown ones, is logged with its
        // UDID.
        const std::string udid = deviceIdentifier(handle);
        switch (message) {
        case kAMDeviceMessageConnected:
            QLOG("[DeviceNotification][Connect]:%s ", udid.c_str());
            attach(handle);
            break;
        case kAMDeviceMessageDisconnected:
            QLOG("[DeviceNotification][DisConnect]:%s \n", udid.c_str());
            detach(handle);
            break;
        case kAMDeviceMessageTrusted:
            QLOG("[DeviceNotification][Trust]:%s \n", udid.c_str());
            update(handle);
            break;
        default:
            QLOG("[DeviceNotification]:Unknown_%d:%s ", int(message), udid.c_str());
            break;
        }
    } catch (const std::exception &e) {
        // Nothing may unwind into the mobile-device library.
        QLOG("ERR:DeviceNotification exception! %s", e.what());
    } catch (...) {
        QLOG("ERR:DeviceNotification exception!");
    }
}

void NormalDevice::emit(int event, CIOSDevice *device)
{
    // The callback runs on the listener thread with m_mutex held by the caller.
    if (m_callback)
        m_callback(event, device, m_ctx);
}

// Linear scan returning the first entry with this handle; callers hold m_listMutex.
CIOSDevice *NormalDevice::findByHandle(AMDeviceRef handle)
{
    for (CIOSDevice *device : m_devices) {
        if (device->m_info.DeviceHandle == handle)
            return device;
    }
    return nullptr;
}

void NormalDevice::attach(AMDeviceRef handle)
{
    // Held across fill so that a trust message for the same phone cannot run before its record is
    // listed.
    std::lock_guard<std::mutex> lock(m_mutex);
    IOSDeviceInfo record;
    record.DeviceHandle = handle;
    fill(record);
    // Owned by m_devices from here until detach unlists and deletes it.
    auto *device = new CIOSDevice(record);
    {
        std::lock_guard<std::mutex> list(m_listMutex);
        m_devices.push_back(device);
    }
    emit(DEVICE_CONNECTED, device);
    // A phone that is already trusted at connect gets both events, connected first.
    if (record.trusted)
        emit(DEVICE_TRUSTED, device);
}

void NormalDevice::update(AMDeviceRef handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    IOSDeviceInfo record;
    CIOSDevice *device = nullptr;
    {
        std::lock_guard<std::mutex> list(m_listMutex);
        // The record is copied out so that fill, which talks to the phone, runs without holding
        // m_listMutex and leaves queries unblocked.
        device = findByHandle(handle);
        if (device)
            record = device->m_info;
    }
    if (!device) {
        QLOG("WARN:OnUpdateDevice FAIL!");
        return;
    }
    // Refills the copy, which keeps fields such as a nonzero ProductCode from the earlier fill.
    fill(record);
    {
        // Only this thread adds or removes devices, so `device` is still listed.
        std::lock_guard<std::mutex> list(m_listMutex);
        device->m_info = record;
    }
    if (record.trusted)
        emit(DEVICE_TRUSTED, device);
}

void NormalDevice::detach(AMDeviceRef handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CIOSDevice *device = nullptr;
    {
        std::lock_guard<std::mutex> list(m_listMutex);
        device = findByHandle(handle);
        if (device)
            m_devices.erase(std::find(m_devices.begin(), m_devices.end(), device));
    }
    if (!device)
        return;
    // Unlisted first: a query racing the removal finds nothing instead of a
    // device about to be freed.
    emit(DEVICE_REMOVED, device);
    delete device;
}

void NormalDevice::fill(IOSDeviceInfo &record)
{
    const auto handle = static_cast<AMDeviceRef>(record.DeviceHandle);
    CStartSession session(handle);
    // A pair record alone is no trust: the phone may have revoked it or be
    // locked, and then nothing can be asked of it.
    const bool sessionStarted = session.Start();
    // Trust needs both: paired but with no session gives false.
    record.trusted = session.paired() && sessionStarted;
    record.isWifi = md().AMDeviceGetInterfaceType(handle) == kAMDeviceInterfaceNetwork;

    const std::string udid = copyText(handle, "UniqueDeviceID");
    const std::string name = copyText(handle, "DeviceName");
    const std::string version = copyText(handle, "ProductVersion");
    const std::string serial = copyText(handle, "SerialNumber");
    const std::string type = copyText(handle, "ProductType");
    const std::string build = copyText(handle, "BuildVersion");
    {
        const CFRef chip(copyValue(handle, nullptr, "UniqueChipID"));
        // Stored as the unsigned bit pattern of the signed value read.
        record.ECID = uint64_t(CFHelper::ToInt64(chip.get()));
    }

    // When the product type is not in the model table, DisplayName and ProductCode keep whatever
    // the record already held.
    if (const DeviceModelEntry *model = FindDeviceModelByProductType(type)) {
        record.DisplayName = QuorlinUtil::AnsiToWString(model->DisplayName);
        const uint32_t computed = DeviceModelProductCode(*model);
        // A code already in the record wins; a differing computed code is only logged.
        if (record.ProductCode == 0)
            record.ProductCode = computed;
        else if (record.ProductCode != computed)
            QLOG("ERR:ProductCode may calc fail,0x%x != 0x%x\n", record.ProductCode, computed);
    }

    // Only the name is converted as UTF-8 by its function's name, although both converters decode
    // UTF-8.
    record.DeviceName = QuorlinUtil::Utf8ToWString(name);
    record.UniqueDeviceID = QuorlinUtil::AnsiToWString(udid);
    record.ProductVersion = QuorlinUtil::AnsiToWString(version);
    record.SerialNumber = QuorlinUtil::AnsiToWString(serial);
    record.ProductType = QuorlinUtil::AnsiToWString(type);
    record.BuildVersion = QuorlinUtil::AnsiToWString(build);

    QLOG("DEVICE %s", record.trusted ? "Trust" : "Not Trust");
    QLOG("UniqueDeviceID = %s", udid.c_str());
    QLOG("DeviceName = %s", name.c_str());
    QLOG("ProductVersion = %s", version.c_str());
    QLOG("SerialNumber = %s", serial.c_str());
    QLOG("ProductType = %s", type.c_str());
    QLOG("DisplayName = %s", QuorlinUtil::WStringToAnsi(record.DisplayName).c_str());
    QLOG("BuildVersion = %s", build.c_str());
    QLOG("ECID = %" PRIu64, record.ECID);
}

// Matches by pointer identity and copies the record under the list lock, so callers never touch a
// CIOSDevice after the lock is released.
bool NormalDevice::lookup(IBaseDevice *device, IOSDeviceInfo *record)
{
    std::lock_guard<std::mutex> list(m_listMutex);
    for (CIOSDevice *tracked : m_devices) {
        if (tracked == device) {
            *record = tracked->m_info;
            return true;
        }
    }
    return false;
}

bool NormalDevice::QueryDeviceInfo(IBaseDevice *device, const std::string &key, std::string *out, int *outFlag)
{
    // Cleared first, so every false return leaves out empty.
    out->clear();
    QLOG("QueryDeviceInfo:%s...", key.c_str());
    try {
        IOSDeviceInfo record;
        if (!lookup(device, &record)) {
            QLOG("ERR:QueryDeviceInfo fail,not find device");
            return false;
        }
        const auto handle = static_cast<AMDeviceRef>(record.DeviceHandle);
        CStartSession session(handle);
        // The result is not checked: the query goes on without a session, and outFlag reports the
        // session's result either way.
        session.Start();
        if (outFlag)
            *outFlag = session.startSessionResult();

        if (key == "DEBUG") {
            const std::string udid = QuorlinUtil::WStringToAnsi(record.UniqueDeviceID);
            // Both null: the whole set of values is dumped as XML, and out receives the file path
            // instead of a value.
            const CFRef all(md().AMDeviceCopyValue(handle, nullptr, nullptr));
            const std::string xml = CFHelper::ToXml(all.get());
            // When the copy is null or the XML is empty, the code falls through and "DEBUG" is
            // asked for as an ordinary key.
            if (all && !xml.empty()) {
                if (!isSafeUdid(udid)) {
                    QLOG("ERR:QueryDeviceInfo DEBUG, unusable UniqueDeviceID %s", udid.c_str());
                    return false;
                }
                const std::string path = dumpPath(udid);
                if (!QuorlinUtil::WriteDataToFile(path, xml.data(), xml.size())) {
                    QLOG("ERR:QueryDeviceInfo DEBUG, cannot write %s", path.c_str());
                    return false;
                }
                *out = path;
                return true;
            }
        }

        // Asked with no domain; the result is reported through valueAsText, whatever its type.
        const CFRef value(copyValue(handle, nullptr, key.c_str()));
        if (!value) {
            QLOG("ERR:QueryDeviceInfo fail,AMDeviceCopyValue = null!");
            return false;
        }
        *out = valueAsText(value.get());
        return true;
    } catch (const std::exception &) {
        QLOG("ERR:QueryDeviceInfo exception!");
        out->clear();
        return false;
    }
}

// Shared path of the typed queries. It returns kNotFound, the session's failure code,
// kValueMissing when the value is absent or has a type other than type, or 0 after use has run on
// the value.
int NormalDevice::askValue(IBaseDevice *device, const char *domain, const char *key, CFTypeID type,
                           const char *missing, const std::function<void(CFTypeRef)> &use)
{
    IOSDeviceInfo record;
    if (!lookup(device, &record)) {
        QLOG("ERR:not find device");
        return kNotFound;
    }
    const auto handle = static_cast<AMDeviceRef>(record.DeviceHandle);
    CStartSession session(handle);
    if (!session.Start()) {
        QLOG("ERR:fail start session! (perhaps you not trust device)");
        return session.failureCode();
    }
    const CFRef value(copyValue(handle, domain, key));
    if (!value || CFHelper::TypeOf(value.get()) != type) {
        // missing goes through "%s", so it is never read as a format.
        QLOG("%s", missing);
        return kValueMissing;
    }
    // use sees the value only while it is held by value.
    use(value.get());
    return 0;
}

int NormalDevice::CheckDeviceBackupIsEncrypt(IBaseDevice *device, bool *out)
{
    return askValue(device, "com.apple.mobile.backup", "WillEncrypt", kQuenrowCFBooleanTypeID,
                    "ERR:QueryDeviceInfo fail,AMDeviceCopyValue = null!",
                    [out](CFTypeRef value) { *out = CFHelper::ToBool(value); });
}

int NormalDevice::CheckFMI(IBaseDevice *device, bool *out)
{
    return askValue(device, "com.apple.fmip", "IsAssociated", kQuenrowCFBooleanTypeID,
                    "ERR:AMDeviceCopyValue fail,AMDeviceCopyValue = null!", [out](CFTypeRef value) {
                        // CFShow is optional and only prints the value when it has resolved.
                        if (cf().CFShow)
                            cf().CFShow(value);
                        *out = CFHelper::ToBool(value);
                    });
}

bool NormalDevice::GetDeviceDiskSize(IBaseDevice *device, const char *key, int64_t *out)
{
    // key names a value inside the disk_usage domain; only a result of 0 gives true, and out is
    // untouched otherwise.
    return askValue(device, "com.apple.disk_usage", key, kQuenrowCFNumberTypeID,
                    "ERR:AMDeviceCopyValue fail,AMDeviceCopyValue = null!",
                    [out](CFTypeRef value) { *out = CFHelper::ToInt64(value); })
           == 0;
}

bool NormalDevice::GetAppList(IBaseDevice *device, std::vector<std::string> *out)
{
    IOSDeviceInfo record;
    if (!lookup(device, &record)) {
        QLOG("ERR:not find device");
        return false;
    }
    // These functions are optional in the loader, so their absence fails only this query.
    if (!md().AMDeviceLookupApplications || !cf().CFDictionaryCreateMutable || !cf().CFDictionarySetValue
        || !cf().CFDictionaryGetCount || !cf().CFDictionaryGetKeysAndValues) {
        QLOG("ERR:GetAppList functions missing");
        return false;
    }
    const auto handle = static_cast<AMDeviceRef>(record.DeviceHandle);
    CStartSession session(handle);
    // A failed session is only logged; the lookup is still tried.
    if (!session.Start())
        QLOG("ERR:fail start session! (perhaps you not trust device)");

    CFDictionaryRef apps = nullptr;
    int result = 0;
    {
        // The dictionary is made without callbacks and does not retain its
        // entries: they are released after it.
        const CFRef attributeKey(CFHelper::CreateString("ReturnAttributes"));
        const CFRef attributeValue(CFHelper::CreateString("CFBundleIdentifier"));
        const CFRef options(cf().CFDictionaryCreateMutable(cf().defaultAllocator(), 0, nullptr, nullptr));
        if (!options)
            return false;
        auto *mutableOptions = static_cast<CFMutableDictionaryRef>(const_cast<void *>(options.get()));
        cf().CFDictionarySetValue(mutableOptions, attributeKey.get(), attributeValue.get());
        // result is only logged, and success is judged by whether apps came back.
        result = md().AMDeviceLookupApplications(handle, static_cast<CFDictionaryRef>(options.get()), &apps);
    }
    QLOG("AMDeviceLookupApplications nRet %d", result);
    // Owns the returned dictionary from here, so it is released on every path below.
    const CFRef owned(apps);
    if (!apps)
        return false;
    const CFIndex count = cf().CFDictionaryGetCount(apps);
    if (count > 0) {
        // Sized from count so that CFDictionaryGetKeysAndValues fills both arrays completely.
        std::vector<const void *> keys(size_t(count), nullptr);
        std::vector<const void *> values(size_t(count), nullptr);
        cf().CFDictionaryGetKeysAndValues(apps, keys.data(), values.data());
        // Only the keys are taken, and each non-string key is skipped. out is appended to, not
        // cleared, and an empty dictionary still returns true.
        for (const void *key : keys) {
            if (CFHelper::TypeOf(key) == kQuenrowCFStringTypeID)
                out->push_back(CFHelper::ToString(key));
        }
    }
    return true;
}

int NormalDevice::SetDeviceBackupPasswd(IBaseDevice *device, const std::wstring &oldPassword,
                                        const std::wstring &newPassword)
{
    IOSDeviceInfo record;
    if (!lookup(device, &record)) {
        QLOG("ERR:not find device");
        return kNotFound;
    }
    const std::string program = passwordProgram();
    if (program.empty())
        return kNoProgram;

    const std::string udid = QuorlinUtil::WStringToAnsi(record.UniqueDeviceID);
    // The passwords go over standard input: any local user reads a
    // process's arguments while it runs.
    const std::vector<std::string> arguments {program, "-u", udid, "changepw", "--stdin"};
    // Two lines on standard input, old password first, then the new one.
    const std::string input =
        QuorlinUtil::WStringToAnsi(oldPassword) + '\n' + QuorlinUtil::WStringToAnsi(newPassword) + '\n';
    QLOG("=>\"%s\" -u %s changepw --stdin\n", program.c_str(), udid.c_str());

    CProcessRunner runner;
    if (!runner.RunWithInput(arguments, input)) {
        QLOG("ERR:Create Process idevicebackup2 fail!");
        return kCannotStart;
    }
    const int code = runner.ExitCode();
    // Only 100 counts as success here; every other exit code is returned as a failure, and 0 is
    // mapped to 1 below.
    if (code == 100) {
        QLOG("SUCCESS change pwd, %s => %s", "***", "***");
        return 0;
    }
    QLOG("change pwd fail,exitCode = %d,err = %s", code, runner.Output().c_str());
    // 0 would read as success to the caller.
    return code == 0 ? 1 : code;
}
