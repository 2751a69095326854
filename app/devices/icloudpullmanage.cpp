/*
 * Owns the iCloud library object and a thread that pulls the queued categories one at a time into
 * a CloudIntake. Sign-in, code and account calls run as pool jobs while the caller waits in a
 * local event loop. When the library did not bind, these calls return CirraneNotAvailable or do
 * nothing. The library reports records through a plain callback with no user pointer, so a
 * file-scope pointer to the intake carries them there. pullBackups, stopPull and quit change the
 * queue and flags under the mutex and wake the worker. The worker emits a stop signal at the end
 * of each request, also when it was stopped early.
 */
#include "icloudpullmanage.h"

#include "cirrane.h"
#include "vlog.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <dlfcn.h>

namespace
{
    // The library's callback has no user pointer: the one worker's intake.
    std::atomic<iCloudPullManage *> current{nullptr};
    // Set only when the library binds and cleared by the destructor of the same worker; the
    // callback drops records while it is null.
    CloudIntake *currentIntake = nullptr;

    // False when the chosen file will not load or has no InitCirrane. A true result can still
    // leave the pointer null, which the constructor also checks.
    bool bindLibrary(ICirrane **cirrane)
    {
        const QByteArray chosen = qgetenv("QUENROW_CIRRANE");
        if (chosen.isEmpty())
            return InitCirrane(cirrane);
        void *handle = ::dlopen(chosen.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        auto init = reinterpret_cast<bool (*)(ICirrane **)>(::dlsym(handle, "InitCirrane"));
        return init && init(cirrane);
    }
}

iCloudPullManage::iCloudPullManage(CloudIntake intake)
    : m_intake(std::move(intake))
{
    // The callback is registered only after the intake pointer is set, so no record arrives before
    // it has somewhere to go.
    if (bindLibrary(&m_cirrane) && m_cirrane) {
        m_bound = true;
        currentIntake = &m_intake;
        current = this;
        m_cirrane->SetRecordCallback(&iCloudPullManage::recordCallback);
    } else {
        m_cirrane = nullptr;
        vlogInfo(QStringLiteral("load Cirrane.dll failed"));
    }
    // The thread starts even without the library, so queued requests still end with
    // sigPullBackupsStop.
    start();
}

iCloudPullManage::~iCloudPullManage()
{
    // quit sets the interruption flag and wakes the worker, and wait makes sure run has returned
    // before the globals are cleared.
    quit();
    wait();
    if (current == this) {
        current = nullptr;
        currentIntake = nullptr;
    }
}

void iCloudPullManage::recordCallback(const void *kindAndMore, const void *record, int subKind, int extra)
{
    if (!kindAndMore || !currentIntake || !currentIntake->record)
        return;
    // The library's first argument points to an int that begins with the kind, and only that int
    // is read.
    currentIntake->record(*static_cast<const int *>(kindAndMore), record, subKind, extra);
}

int iCloudPullManage::cloudKindOf(int category)
{
    switch (category) {
    // For example, 16 becomes CloudPhotos; any flag not listed, such as 8, becomes 0 and the
    // worker skips it.
    case 16: return CloudPhotos;
    case 32: return CloudVideos;
    case 1: return CloudContacts;
    case 2048: return CloudCalendars;
    case 512: return CloudNotes;
    case 4096: return CloudReminders;
    default: return 0;
    }
}

int iCloudPullManage::blockingCall(const std::function<int()> &job)
{
    // Without the library there is nobody to ask.
    if (!m_bound)
        return CirraneNotAvailable;
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    // The job runs on the global pool while the loop here keeps the caller's events going.
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), job));
    // When the job is already over, the loop is not entered, since its quit may already have
    // happened.
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

int iCloudPullManage::login(const QString &appleId, const QString &password)
{
    // The password is never logged; the log shows only whether one was given.
    vlogInfo(QStringLiteral("[Login] arg1:%1 arg2:%2").arg(appleId, password.isEmpty() ? QString() : QStringLiteral("********")));
    // Copied into wide strings by value, because the job reads them on a pool thread after this
    // frame could otherwise change them.
    const std::wstring id = appleId.toStdWString(), secret = password.toStdWString();
    const int result = blockingCall([this, id, secret] {
        const int code = m_cirrane->Login(id, secret);
        if (code == CirraneOk)
            m_accountInfo = m_cirrane->GetAccountInfo();
        return code;
    });
    vlogInfo(QStringLiteral("Login=%1").arg(result));
    return result;
}

int iCloudPullManage::verifySecurityCode(const QString &code, bool flag)
{
    vlogInfo(QStringLiteral("[VerifySecurityCode] arg1:%1 arg2:%2").arg(code).arg(flag ? 1 : 0));
    const std::wstring text = code.toStdWString();
    const int result = blockingCall([this, text, flag] {
        const int answer = m_cirrane->VerifySecurityCode(text, flag);
        if (answer == CirraneOk)
            m_accountInfo = m_cirrane->GetAccountInfo();
        return answer;
    });
    vlogInfo(QStringLiteral("VerifySecurityCode=%1").arg(result));
    return result;
}

void iCloudPullManage::anycRequestSecurityCode(int viaSms)
{
    vlogInfo(QStringLiteral("[anycRequestSecurityCode] arg:%1").arg(viaSms));
    if (!m_bound)
        return;
    ICirrane *cirrane = m_cirrane;
    // Not waited for: the result is only logged, and the raw pointer stays valid because the
    // library object is never released here.
    QtConcurrent::run(QThreadPool::globalInstance(), [cirrane, viaSms] {
        const int result = viaSms ? cirrane->RequestSecurityCode_SMS() : cirrane->RequestSecurityCode();
        vlogInfo(QStringLiteral("RequestSecurityCode=%1").arg(result));
    });
}

int iCloudPullManage::requestSecurityCode()
{
    const int result = blockingCall([this] { return m_cirrane->RequestSecurityCode(); });
    vlogInfo(QStringLiteral("RequestSecurityCode=%1").arg(result));
    return result;
}

int iCloudPullManage::requestSecurityCodeSMS()
{
    const int result = blockingCall([this] { return m_cirrane->RequestSecurityCode_SMS(); });
    vlogInfo(QStringLiteral("RequestSecurityCode_SMS=%1").arg(result));
    return result;
}

void iCloudPullManage::clearLoginInfo()
{
    vlogInfo(QStringLiteral("ClearLoginInfo"));
    if (!m_bound)
        return;
    ICirrane *cirrane = m_cirrane;
    QtConcurrent::run(QThreadPool::globalInstance(), [cirrane] { cirrane->ClearLoginInfo(); });
}

int iCloudPullManage::getAccountInfo()
{
    const int result = blockingCall([this] { return m_cirrane->GetAccountInfo(); });
    vlogInfo(QStringLiteral("GetAccountInfo=%1").arg(result));
    return result;
}

QFuture<int> iCloudPullManage::askAccountInfo()
{
    // Unlike login, this leaves the cached account value unchanged.
    ICirrane *cirrane = m_bound ? m_cirrane : nullptr;
    return QtConcurrent::run(QThreadPool::globalInstance(), [cirrane] {
        const int result = cirrane ? cirrane->GetAccountInfo() : int(CirraneNotAvailable);
        vlogInfo(QStringLiteral("GetAccountInfo=%1").arg(result));
        return result;
    });
}

void iCloudPullManage::pullBackups(const QVector<int> &categories, const QString &folder)
{
    {
        QMutexLocker lock(&m_mutex);
        m_folder = folder;
        // Replaces the whole queue and clears any earlier stop. A category being pulled now still
        // finishes, and the new list starts after it.
        m_pending = categories;
        m_stopRequested = false;
        m_wake.wakeAll();
    }
    // Emitted on the caller's thread as soon as the request is queued, before the worker takes it.
    emit sigPullBackupsStart();
}

void iCloudPullManage::stopPull()
{
    // The flag first: the pull that StopPull ends must find it set, or the
    // worker would start the next category.
    m_stopRequested = true;
    // StopPull is called from the caller's thread while the worker may still be inside StartPull.
    if (m_bound)
        m_cirrane->StopPull();
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
}

void iCloudPullManage::quit()
{
    // The interruption flag is set first, so the worker woken by stopPull returns instead of
    // waiting again.
    requestInterruption();
    stopPull();
}

void iCloudPullManage::run()
{
    // The mutex is held except while a category is pulled and while a signal is emitted.
    QMutexLocker lock(&m_mutex);
    for (;;) {
        if (isInterruptionRequested())
            return;
        if (m_pending.isEmpty()) {
            m_wake.wait(&m_mutex);
            continue;
        }
        if (m_stopRequested) {
            // Stopped before this request's first category: it still ends.
            m_pending.clear();
            lock.unlock();
            // Unlocked around the emit, so a directly connected slot that calls pullBackups or
            // stopPull does not deadlock on the mutex.
            emit sigPullBackupsStop();
            lock.relock();
            continue;
        }
        // For example, with [16, 8] queued, 16 is pulled as photos. Next, 8 maps to 0 and nothing
        // is pulled, the queue is then empty, and the stop signal follows.
        const int kind = cloudKindOf(m_pending.takeFirst());
        if (kind != 0) {
            CirranePullParam param;
            param.kind = kind;
            param.folder = m_folder.toStdWString();

            // The pull runs without the lock: requests, stops and quits come
            // in meanwhile and take effect after this category.
            lock.unlock();
            // A stop that arrives between unlocking and this check skips the pull, but the finish
            // below still runs.
            if (m_bound && !m_stopRequested) {
                m_cirrane->SetPullParam(&param);
                m_cirrane->StartPull();
            }
            // The intake hears the category's end whether it was pulled, stopped or the library is
            // missing.
            if (m_intake.finish)
                m_intake.finish(kind);
            lock.relock();
        }
        // Also after a flag it cannot pull: a queue ending in one still ends.
        if (m_pending.isEmpty() || m_stopRequested) {
            m_pending.clear(); // a stop ends the request once
            lock.unlock();
            emit sigPullBackupsStop();
            lock.relock();
        }
    }
}
