/*
 * Holds sleep and screen inhibitors while any kind of long work runs. setRunning, from any thread,
 * keeps one bit per work under a mutex and queues update to the object's thread only when the set
 * turns empty or non-empty; update then asks both buses or gives back what is held. Each asking is
 * a numbered round: replies come back through watchers, and one from an earlier round is handed
 * back at once. noteAnswer counts a round's replies so that the log speaks once when none gave an
 * inhibitor.
 */
#include "systemawake.h"

#include "vlog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace
{
    const char *const kWho = "Quenrow(iOS)";
    const char *const kWhy = "Recovering data from a device";

    QDBusMessage screenSaverCall(const QString &method)
    {
        return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                              QStringLiteral("/org/freedesktop/ScreenSaver"),
                                              QStringLiteral("org.freedesktop.ScreenSaver"), method);
    }

    // The session bus only where the desktop named one: asking for it
    // otherwise may start a bus of its own.
    bool sessionBusNamed()
    {
        return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    }
}

SystemAwake *SystemAwake::instance()
{
    // Never destroyed: workers may still end their work while the process ends.
    static SystemAwake *awake = new SystemAwake;
    return awake;
}

// It moves to the application's thread so that the queued update and the bus replies run there;
// made before an application exists, it stays on the thread that made it.
SystemAwake::SystemAwake()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
}

void SystemAwake::setRunning(Work work, bool running)
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        const int before = m_running;
        m_running = running ? (m_running | work) : (m_running & ~work);
        // Only a change between none and some needs the buses: with DeviceBackup (0x1) running,
        // starting Scan makes 0x5 and stopping it makes 0x1 again, and neither queues a call.
        if ((before == 0) == (m_running == 0))
            return;
    }
    QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
}

void SystemAwake::update()
{
    bool wanted;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        wanted = m_running != 0;
    }
    // update reads the state as it is when it runs, so a start and a stop queued back to back both
    // find 0 and ask nothing.
    if (wanted && !m_asked)
        ask();
    else if (!wanted && m_asked)
        giveBack();
}

void SystemAwake::ask()
{
    m_asked = true;
    const int round = ++m_round;
    m_pending = 0;
    m_anyHeld = false;

    QDBusConnection system = QDBusConnection::systemBus();
    if (system.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep:idle") << QString::fromLatin1(kWho) << QString::fromLatin1(kWhy)
             << QStringLiteral("block");
        auto *watcher = new QDBusPendingCallWatcher(system.asyncCall(call), this);
        ++m_pending;
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, round](QDBusPendingCallWatcher *done) { onSleepReply(done, round); });
    }
    if (sessionBusNamed()) {
        QDBusConnection session = QDBusConnection::sessionBus();
        if (session.isConnected()) {
            QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
            call << QString::fromLatin1(kWho) << QString::fromLatin1(kWhy);
            auto *watcher = new QDBusPendingCallWatcher(session.asyncCall(call), this);
            ++m_pending;
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this, round](QDBusPendingCallWatcher *done) { onScreenReply(done, round); });
        }
    }
    // With neither bus there is no reply to wait for, so one answer that held nothing is counted
    // here, and the log says so.
    if (m_pending == 0) {
        ++m_pending;
        noteAnswer(false);
    }
}

void SystemAwake::giveBack()
{
    m_asked = false;
    // Answers still to come belong to the round just ended.
    ++m_round;
    // This is read before anything is closed, so changed is emitted only when something was in
    // fact held.
    const bool held = holdsSleep() || holdsScreen();
    if (m_sleepFd >= 0) {
        ::close(m_sleepFd);
        m_sleepFd = -1;
    }
    if (m_screenCookie != 0) {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << m_screenCookie;
        QDBusConnection::sessionBus().send(call);
        m_screenCookie = 0;
    }
    if (held)
        emit changed();
}

void SystemAwake::onSleepReply(QDBusPendingCallWatcher *watcher, int round)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    int fd = -1;
    // The inhibitor lasts while the descriptor is open: our copy is kept
    // out of reach of the programs the work starts.
    if (!reply.isError() && reply.value().isValid())
        fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    // A reply that arrives after giveBack or a newer ask is released at once, so no inhibitor
    // outlives the round it was asked for.
    if (round != m_round) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_sleepFd = fd;
    if (fd >= 0)
        emit changed();
    noteAnswer(fd >= 0);
}

void SystemAwake::onScreenReply(QDBusPendingCallWatcher *watcher, int round)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    // A cookie of 0 stands for none, so a failed call holds nothing.
    const uint cookie = reply.isError() ? 0 : reply.value();
    if (round != m_round) {
        if (cookie != 0) {
            QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
            call << cookie;
            QDBusConnection::sessionBus().send(call);
        }
        return;
    }
    m_screenCookie = cookie;
    if (cookie != 0)
        emit changed();
    noteAnswer(cookie != 0);
}

void SystemAwake::noteAnswer(bool held)
{
    m_anyHeld = m_anyHeld || held;
    // Logs when the round's last reply is in and nothing was held, once per run. With both buses
    // asked, a failed sleep reply leaves one pending and returns; a failed screen reply then
    // brings the count to 0 and logs.
    if (--m_pending > 0 || m_anyHeld || m_toldUnavailable)
        return;
    m_toldUnavailable = true;
    vlogInfo(QStringLiteral("Neither the login manager nor the screen saver answered: the computer may sleep "
                            "during long work"));
}
