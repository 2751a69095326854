/*
 * Tracks the devices a runtime-bound Quorlin library reports through two listeners, one for normal
 * devices and one for Recovery/DFU devices, which run for the life of the process on threads of
 * their own. Both callbacks feed one shared list under one mutex and pick a current device;
 * newDevice, deviceStatusChanged and deviceDisconnected are emitted only for that device, and
 * always after the lock is released. Analytics for each listed event are queued to the
 * application's thread. Queries that block in the library run on the global pool while the
 * caller's events are still served, and a separate check probes the usbmuxd socket and launches a
 * helper when nothing answers.
 */
#include "mobiledeviceconnect.h"

#include "analyticstracker.h"
#include "fileutils.h"
#include "mobiledeviceobject.h"
#include "programfolders.h"
#include "quorlin.h"
#include "settingsentry.h"
#include "vlog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QLibrary>
#include <QLocalSocket>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QTcpSocket>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent>

#include <thread>

namespace
{
    // Shared by the service and the listener callbacks. Never freed: the
    // library's listeners may still call in while the process ends. Taken
    // before an object's own lock, never after it.
    struct DeviceState
    {
        std::mutex mutex;
        // Keyed by the unique device ID, which for a restorable device is its ECID as decimal
        // text.
        QMap<QString, MobileDeviceObject *> devices;
        // Set when a device is listed while none is current; on its removal it passes to the first
        // remaining device in key order, or to null.
        MobileDeviceObject *current = nullptr;
    };

    using Locker = std::unique_lock<std::mutex>;

    DeviceState &deviceState()
    {
        static DeviceState *state = new DeviceState;
        return *state;
    }

    // Connect wait for each socket probe in checkAppleMobileDeviceService, so one check waits at
    // most one second.
    const int kConnectWaitMs = 1000;

    // Which signal a listed event asks for: New when the device has just become current, Changed
    // when the current device was refreshed, None for any other device.
    enum class Notice
    {
        None,
        New,
        Changed
    };

    // Device analytics waiting for the application's thread, where the
    // analytics client lives; the listener threads have no event loop. The
    // texts pass under this lock rather than inside a queued call.
    struct PendingTracks
    {
        std::mutex mutex;
        QVector<QPair<QString, QString>> events; // model, version
        // True while a sendPendingTracks call is queued and has not yet taken the events, so a
        // burst of events queues only one call.
        bool posted = false;
    };

    PendingTracks &pendingTracks()
    {
        static PendingTracks *pending = new PendingTracks;
        return *pending;
    }

    // The events are taken and posted is cleared under the same lock, so an event appended after
    // the swap queues a fresh call instead of being lost. Each device gives two analytics events,
    // sent outside the lock.
    void sendPendingTracks()
    {
        PendingTracks &pending = pendingTracks();
        QVector<QPair<QString, QString>> events;
        {
            std::lock_guard<std::mutex> lock(pending.mutex);
            events.swap(pending.events);
            pending.posted = false;
        }
        for (const auto &event : events) {
            trackEvent("iOSDeviceInformation", "DeviceModel", event.first);
            trackEvent("iOSDeviceInformation", "iOSsysVersion", event.second);
        }
    }

    // Example: three events arrive before the queued call runs. The first appends, sets posted and
    // queues; the other two only append; the single call then sends all three pairs as six
    // trackEvent calls. Nothing is recorded without an application or while it is closing down.
    void trackDevice(const QString &model, const QString &version)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QCoreApplication::closingDown())
            return;
        PendingTracks &pending = pendingTracks();
        {
            std::lock_guard<std::mutex> lock(pending.mutex);
            pending.events.append({model, version});
            if (pending.posted)
                return;
            pending.posted = true;
        }
        QMetaObject::invokeMethod(app, &sendPendingTracks, Qt::QueuedConnection);
    }

    // Objects are made on a listener thread, which has no event loop: they
    // live on the application's thread so that receivers may deleteLater them.
    MobileDeviceObject *newDeviceObject()
    {
        // Without an application the object stays on the thread that made it.
        auto *object = new MobileDeviceObject;
        if (QCoreApplication *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }

    QString wide(const std::wstring &text)
    {
        return QString::fromStdWString(text);
    }

    // Adds or refreshes the device's object. Called with the state locked.
    Notice listDevice(DeviceState &state, const MobileDeviceInfo &fields, MobileDeviceObject **object)
    {
        const QString &key = fields.uniqueDeviceID;
        MobileDeviceObject *found = state.devices.value(key);
        // A new device becomes current only when none is; any other new device gets no signal at
        // all.
        if (!found) {
            found = newDeviceObject();
            found->setInfo(fields);
            state.devices.insert(key, found);
            vlogInfo(QString("-==> New device: %1, UUID: %2").arg(fields.displayName(), key));
            *object = found;
            if (state.current)
                return Notice::None;
            state.current = found;
            return Notice::New;
        }
        found->setInfo(fields);
        vlogInfo(QString("-==> Device changed: %1, UUID: %2").arg(fields.displayName(), key));
        *object = found;
        // A refresh is announced only for the current device.
        return found == state.current ? Notice::Changed : Notice::None;
    }

    void notify(Notice notice, MobileDeviceObject *object)
    {
        MobileDeviceConnect *service = MobileDeviceConnect::instance();
        if (!service)
            return;
        if (notice == Notice::New)
            emit service->newDevice(object);
        else if (notice == Notice::Changed)
            emit service->deviceStatusChanged(object);
    }

    // Drops key from the list. The current device's object goes with the
    // signal to its receiver; another one is freed here, since no one else
    // ever saw it.
    void removeDevice(Locker &locker, DeviceState &state, const QString &key)
    {
        // take returns null for a key that was never listed, so a repeated or unknown removal does
        // nothing.
        MobileDeviceObject *object = state.devices.take(key);
        if (!object)
            return;
        vlogInfo(QString("-==> Device removed: %1, UUID: %2").arg(object->displayName(), key));
        // The library frees the handle as soon as this callback returns.
        object->clearDevice();
        // A device that was never current was never handed out in a signal, so it can be freed
        // while the lock is held.
        if (object != state.current) {
            delete object;
            return;
        }
        // No newDevice is emitted for the device that becomes current here.
        state.current = state.devices.isEmpty() ? nullptr : state.devices.first();
        // The non-recursive mutex is released first: a receiver connected directly runs on this
        // thread and may call currentDevice or another locked accessor.
        locker.unlock();
        if (MobileDeviceConnect *service = MobileDeviceConnect::instance())
            emit service->deviceDisconnected(object, false);
    }

    // Events up to lastListed add or refresh, removed drops the device; the
    // analytics label is the version, or the type of a Recovery/DFU device.
    void handleEvent(Locker &locker, DeviceState &state, const MobileDeviceInfo &fields, int lastListed,
                     int removed, const QString &label)
    {
        // Negative states are ignored. Removal is tested before the range check, so any other
        // state above lastListed is dropped.
        if (fields.state < 0)
            return;
        if (fields.state == removed) {
            removeDevice(locker, state, fields.uniqueDeviceID);
            return;
        }
        if (fields.state > lastListed)
            return;
        MobileDeviceObject *object = nullptr;
        // The list is updated under the lock, and the signal and analytics follow after it is
        // released. Analytics are recorded for every listed or refreshed event, even one that gets
        // no signal.
        const Notice notice = listDevice(state, fields, &object);
        locker.unlock();
        notify(notice, object);
        trackDevice(fields.modelName, label);
    }
}

MobileDeviceConnect::MobileDeviceConnect() = default;

MobileDeviceConnect::~MobileDeviceConnect() = default;

MobileDeviceConnect *MobileDeviceConnect::instance()
{
    // Both are heap objects that are never freed, so calls that come in while static destruction
    // runs still find them. QPointer turns null once the service is deleted, and a later call then
    // makes a new one as long as the application lives.
    static std::mutex *mutex = new std::mutex;
    static QPointer<MobileDeviceConnect> *living = new QPointer<MobileDeviceConnect>;
    std::lock_guard<std::mutex> locker(*mutex);
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return nullptr;
    if (!*living)
        *living = new MobileDeviceConnect;
    return *living;
}

bool MobileDeviceConnect::startIOSListen()
{
    // Only a successful bind sets m_bound; after a failure the next call tries again.
    if (m_bound)
        return true;
    vlogInfo("MobileDeviceConnect::startIOSListen");
    // The library path comes from SettingsEntry::endpoint, with Quorlin under the program's
    // libraries folder as the default it is given.
    const QString path = SettingsEntry::instance()->endpoint(
        "QUENROW_QUORLIN", QStringLiteral("QuorlinLibrary"), ProgramFolders::libraries() + "/Quorlin");
    // The library stays loaded when this object goes.
    QLibrary library(path);
    using InitFunction = bool (*)(IQuorlinManager **);
    auto init = reinterpret_cast<InitFunction>(library.resolve("InitQuorlinMgr"));
    IQuorlinManager *manager = nullptr;
    if (!init || !init(&manager) || !manager) {
        vlogInfo("InitQuorlinMgr error.");
        return false;
    }
    m_manager = manager;
    m_bound = true;
    // Both listeners block for the life of the process: they get threads of
    // their own so that the global pool stays free for the blocking queries.
    std::thread([manager] { manager->StartListener(&MobileDeviceConnect::listenDeviceCallback, nullptr, false); })
        .detach();
    std::thread([manager] {
        manager->StartRestorableListener(&MobileDeviceConnect::listenRestorableDeviceCallback, nullptr);
    }).detach();
    return true;
}

void MobileDeviceConnect::listenDeviceCallback(int event, IBaseDevice *device, void *)
{
    // A null device or one of another class fails the cast and is ignored.
    auto *ios = dynamic_cast<CIOSDevice *>(device);
    if (!ios)
        return;
    const IOSDeviceInfo &info = ios->m_info;
    MobileDeviceInfo fields;
    // The library's handle; it is valid only until the removal callback returns.
    fields.device = device;
    fields.state = event;
    fields.deviceType = device->GetDeviceType();
    fields.deviceConnectStatus = device->GetConnectStatus();
    fields.uniqueDeviceID = wide(info.UniqueDeviceID);
    fields.serialNumber = wide(info.SerialNumber);
    fields.deviceName = wide(info.DeviceName);
    fields.modelName = wide(info.DisplayName);
    fields.productType = wide(info.ProductType);
    fields.productVersion = wide(info.ProductVersion);
    DeviceState &state = deviceState();
    // The lock is held from here into handleEvent, which releases it before emitting.
    Locker locker(state.mutex);
    vlogInfo(QString("listenDeviceCallback {state: %1, deviceName: %2, modelName: %3, serialNumber: %4, "
                     "uniqueDeviceID: %5, deviceConnectStatus: %6, DeviceType: %7, isWifiConnect: %8}")
                 .arg(event)
                 .arg(fields.deviceName, fields.modelName, fields.serialNumber, fields.uniqueDeviceID)
                 .arg(fields.deviceConnectStatus)
                 .arg(fields.deviceType)
                 .arg(info.isWifi ? 1 : 0));
    // Wi-Fi connections are logged but never listed or removed.
    if (info.isWifi)
        return;
    // States up to DEVICE_TRUSTED list or refresh the device; the product version is its analytics
    // label.
    handleEvent(locker, state, fields, DEVICE_TRUSTED, DEVICE_REMOVED, fields.productVersion);
}

void MobileDeviceConnect::listenRestorableDeviceCallback(int event, IBaseDevice *device, void *)
{
    auto *restorable = dynamic_cast<CIOSRestorableDevice *>(device);
    if (!restorable)
        return;
    const RestorableDeviceInfo &info = restorable->m_info;
    // The ECID serves as both unique ID and serial number, so the device is keyed apart from its
    // normal-mode entry.
    const QString ecid = QString::number(info.ECID);
    MobileDeviceInfo fields;
    fields.device = device;
    fields.state = event;
    fields.deviceType = device->GetDeviceType();
    fields.deviceConnectStatus = device->GetConnectStatus();
    fields.restorable = true;
    fields.uniqueDeviceID = ecid;
    fields.serialNumber = ecid;
    fields.modelName = wide(info.DisplayName);
    fields.productType = wide(info.ProductType);
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    vlogInfo(QString("listenRestorableDeviceCallback {state: %1, modelName: %2, uniqueDeviceID: %3, "
                     "deviceConnectStatus: %4, DeviceType: %5}")
                 .arg(event)
                 .arg(fields.modelName, ecid)
                 .arg(fields.deviceConnectStatus)
                 .arg(fields.deviceType));
    // A restorable device has no product version here, so its product type is the analytics label.
    handleEvent(locker, state, fields, RESTORABLE_DEVICE_ARRIVED, RESTORABLE_DEVICE_REMOVED, fields.productType);
}

MobileDeviceObject *MobileDeviceConnect::currentDevice() const
{
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    return state.current;
}

QString MobileDeviceConnect::currentProductVersion() const
{
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    // Empty when there is no current device.
    return state.current ? state.current->productVersion() : QString();
}

QString MobileDeviceConnect::currentUniqueDeviceID() const
{
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    return state.current ? state.current->uniqueDeviceID() : QString();
}

bool MobileDeviceConnect::isCurrentDeviceDFU() const
{
    return isCurrentRestorableIn(DEVICE_CONNECT_DFU);
}

bool MobileDeviceConnect::isCurrentDeviceRecovery() const
{
    return isCurrentRestorableIn(DEVICE_CONNECT_RECOVERY);
}

bool MobileDeviceConnect::isCurrentRestorableIn(int connectStatus)
{
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    if (!state.current)
        return false;
    const MobileDeviceInfo current = state.current->info();
    // Copies the info under the lock. True only for a restorable device in the given connect
    // status; a device of type 1 never counts.
    return current.deviceType != 1 && current.restorable && current.deviceConnectStatus == connectStatus;
}

QString MobileDeviceConnect::backupPassword() const
{
    std::lock_guard<std::mutex> locker(m_passwordMutex);
    return m_backupPassword;
}

IBaseDevice *MobileDeviceConnect::currentHandle()
{
    DeviceState &state = deviceState();
    Locker locker(state.mutex);
    if (!state.current)
        return nullptr;
    // A device of type 1 yields no handle, just like having no current device.
    const MobileDeviceInfo current = state.current->info();
    // Only the library uses the handle: the device may leave once the lock
    // is released, and the library refuses a handle it no longer tracks.
    return current.deviceType == 1 ? nullptr : current.device;
}

// Runs body on the global pool and spins a local event loop until it ends, so the caller's events
// keep being served meanwhile. The watcher is connected before the future is set so the finished
// signal cannot be missed, and the isFinished check skips the loop when the body is already done.
template <typename T> T MobileDeviceConnect::runBlocking(const std::function<T()> &body)
{
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    const QFuture<T> future = QtConcurrent::run(QThreadPool::globalInstance(), body);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

bool MobileDeviceConnect::checkDeviceBackupIsEncrypt()
{
    // Returns false when there is no device, the query fails or backups are off; backupEncryption
    // tells these cases apart.
    return runBlocking<bool>([this] {
        IBaseDevice *device = currentHandle();
        if (!device || !m_manager)
            return false;
        bool encrypted = false;
        const int code = m_manager->CheckDeviceBackupIsEncrypt(device, &encrypted);
        vlogInfo(QString("checkDeviceBackupIsEncrypt:%1 outValue(%2)").arg(code).arg(encrypted ? 1 : 0));
        return code == 0 && encrypted;
    });
}

MobileDeviceConnect::BackupEncryption MobileDeviceConnect::backupEncryption()
{
    return runBlocking<BackupEncryption>([this] {
        IBaseDevice *device = currentHandle();
        // Unknown covers both a missing device or library and a nonzero code from the library.
        if (!device || !m_manager)
            return BackupEncryption::Unknown;
        bool encrypted = false;
        const int code = m_manager->CheckDeviceBackupIsEncrypt(device, &encrypted);
        vlogInfo(QString("checkDeviceBackupIsEncrypt:%1 outValue(%2)").arg(code).arg(encrypted ? 1 : 0));
        if (code != 0)
            return BackupEncryption::Unknown;
        return encrypted ? BackupEncryption::On : BackupEncryption::Off;
    });
}

bool MobileDeviceConnect::setDeviceBackupPassword(const QString &password)
{
    return runBlocking<bool>([this, password] {
        IBaseDevice *device = currentHandle();
        if (!device || !m_manager)
            return false;
        // An empty old password with the new one sets it. On success the password is kept; on
        // failure the kept one is cleared.
        const int code = m_manager->SetDeviceBackupPasswd(device, std::wstring(), password.toStdWString());
        vlogInfo(QString("setDeviceBackupPassword:%1").arg(code));
        std::lock_guard<std::mutex> locker(m_passwordMutex);
        m_backupPassword = code == 0 ? password : QString();
        return code == 0;
    });
}

bool MobileDeviceConnect::verifyDeviceBackupPassword(const QString &password)
{
    return runBlocking<bool>([this, password] {
        IBaseDevice *device = currentHandle();
        if (!device || !m_manager)
            return false;
        const std::wstring wide = password.toStdWString();
        // The password is passed as both old and new; a zero code counts as verified, and only
        // then is the password kept.
        const int code = m_manager->SetDeviceBackupPasswd(device, wide, wide);
        if (code != 0) {
            vlogInfo("Failed to verify the backup password");
            return false;
        }
        vlogInfo("The backup password is verified successfully. Procedure");
        std::lock_guard<std::mutex> locker(m_passwordMutex);
        m_backupPassword = password;
        return true;
    });
}

bool MobileDeviceConnect::removeDeviceBackupPassword(const QString &password)
{
    return runBlocking<bool>([this, password] {
        IBaseDevice *device = currentHandle();
        if (!device || !m_manager)
            return false;
        // The old password with an empty new one removes it; the kept password is cleared only on
        // success.
        const int code = m_manager->SetDeviceBackupPasswd(device, password.toStdWString(), std::wstring());
        vlogInfo(QString("removeDeviceBackupPassword:%1").arg(code));
        if (code != 0)
            return false;
        std::lock_guard<std::mutex> locker(m_passwordMutex);
        m_backupPassword.clear();
        return true;
    });
}

qint64 MobileDeviceConnect::deviceFreeSpace()
{
    // UnknownFreeSpace is returned both without a device and when the query fails.
    return runBlocking<qint64>([this]() -> qint64 {
        IBaseDevice *device = currentHandle();
        if (!device || !m_manager)
            return UnknownFreeSpace;
        int64_t bytes = 0;
        const bool ok = m_manager->GetDeviceDiskSize(device, "TotalDataAvailable", &bytes);
        vlogInfo(QString("DeviceFreeAvailable:%1 outValue:%2").arg(ok ? 1 : 0).arg(bytes));
        return ok ? bytes : UnknownFreeSpace;
    });
}

bool MobileDeviceConnect::isPasswordProtect()
{
    // Unlike the queries above, this one runs on the caller's thread without serving its events.
    IBaseDevice *device = currentHandle();
    if (!device || !m_manager)
        return false;
    std::string text;
    const bool ok = m_manager->QueryDeviceInfo(device, "PasswordProtected", &text, nullptr);
    vlogInfo(QString("isPasswordProtect:%1 outValue:%2").arg(ok ? 1 : 0).arg(QString::fromStdString(text)));
    // The text is read as a number after trimming: "1" gives true, while "0" or text that is not
    // numeric gives false.
    return ok && QString::fromStdString(text).trimmed().toLongLong() != 0;
}

QFuture<void> MobileDeviceConnect::startAppleMobileDeviceService()
{
    // The check runs on the global pool; the caller may wait on the returned future.
    return QtConcurrent::run(QThreadPool::globalInstance(), [this] { checkAppleMobileDeviceService(); });
}

void MobileDeviceConnect::checkAppleMobileDeviceService()
{
    // The mobile-device service here is usbmuxd: its socket, as libusbmuxd
    // finds it.
    const QString address = qEnvironmentVariable("USBMUXD_SOCKET_ADDRESS");
    bool listening = false;
    // No variable or a "UNIX:" value means a local socket; mid(5) strips that prefix, so
    // "UNIX:/tmp/mux" gives "/tmp/mux".
    if (address.isEmpty() || address.startsWith("UNIX:")) {
        QLocalSocket socket;
        socket.connectToServer(address.isEmpty() ? QStringLiteral("/var/run/usbmuxd") : address.mid(5));
        listening = socket.waitForConnected(kConnectWaitMs);
    } else {
        const int colon = address.lastIndexOf(':');
        bool portOk = false;
        const int port = colon > 0 ? address.mid(colon + 1).toInt(&portOk) : 0;
        if (portOk && port > 0 && port < 65536) {
            QTcpSocket socket;
            socket.connectToHost(address.left(colon), quint16(port));
            listening = socket.waitForConnected(kConnectWaitMs);
        }
    }
    if (listening)
        return;

    vlogInfo("Error: Port numbers supported by Apple mobile devices are not open.");
    // Recorded in user scope before the helper is launched, whether or not the launch succeeds.
    SettingsEntry::instance()->setValue(SettingsKey::LocalAmds, "1", SettingsEntry::UserScope);
    // Among the program's own helpers only: an installed program's folder
    // is bin/, which may hold anything of the system's.
    const QString program = linuxModuleName(ProgramFolders::helpers() + "/AppleSupport/AppleMobileDeviceProcess.exe");
    const QString command = QString("\"%1\"").arg(program);
    // The launch is detached and only its outcome is logged; the socket is not probed again.
    if (QProcess::startDetached(program, {}))
        vlogInfo(QString("The successful running->%1").arg(command));
    else
        vlogInfo(QString("Run the loss->%1\texists:%2").arg(command).arg(QFile::exists(program) ? 1 : 0));
}
