/*
 * Runs dbus-daemon processes and the bus-standins program, all owned by m_processes and ended by
 * the destructor. start writes a per-name config file into the folder, launches a daemon with it
 * and reads the bus address from the daemon's first output line. startDesktopBuses starts two
 * daemons and points the environment at them, and startStandIns launches the helper and records
 * the log path that standInCalls later reads.
 */
#include "privatebus.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/un.h>

PrivateBuses::PrivateBuses(const QString &folder)
    : m_folder(folder)
{
}

PrivateBuses::~PrivateBuses()
{
    // Ends the processes in reverse start order, waiting for each, so no child outlives the
    // object.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        (*it)->kill();
        (*it)->waitForFinished();
    }
}

QString PrivateBuses::start(const QString &name)
{
    const QString socket = m_folder + '/' + name + ".sock";
    // sun_path must also hold the terminating zero, so the encoded path has to be strictly shorter
    // than the array.
    if (QFile::encodeName(socket).size() >= int(sizeof(sockaddr_un::sun_path))) {
        qWarning("PrivateBuses: the socket path %s is too long for a Unix socket", qPrintable(socket));
        return {};
    }
    const QString config = m_folder + '/' + name + ".conf";
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // A session-type bus on the socket with EXTERNAL authentication, whose default policy allows
    // sending to, owning and eavesdropping on any name.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(socket)
                   .toUtf8());
    file.close();
    auto daemon = std::make_unique<QProcess>();
    daemon->start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + config});
    // With --print-address the daemon prints its address as a line; up to 10 s are allowed for it.
    // On failure the process is not kept, and QProcess's destructor ends it.
    if (!daemon->waitForStarted() || !daemon->waitForReadyRead(10000))
        return {};
    const QString address = QString::fromUtf8(daemon->readLine()).trimmed();
    m_processes.push_back(std::move(daemon));
    return address;
}

bool PrivateBuses::startDesktopBuses()
{
    const QString session = start("session");
    // Both are started even if the first fails; any daemon that started stays in m_processes until
    // destruction.
    const QString system = start("system");
    if (session.isEmpty() || system.isEmpty())
        return false;
    // The environment is changed only when both addresses were obtained.
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", system.toUtf8());
    return true;
}

bool PrivateBuses::startStandIns(const QString &log)
{
    auto standIns = std::make_unique<QProcess>();
    standIns->start(QCoreApplication::applicationDirPath() + "/bus-standins", {log});
    const bool ready = standIns->waitForReadyRead(10000) && standIns->readLine() == QByteArray("ready\n");
    // Kept even when it never reported ready, so the destructor still ends it.
    m_processes.push_back(std::move(standIns));
    m_standInLog = log;
    return ready;
}

QString PrivateBuses::standInCalls() const
{
    QFile file(m_standInLog);
    // Empty when the log does not exist or cannot be opened.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
