#pragma once

#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

// Private bus daemons for tests, each listening on a socket in the given
// folder (one in the temporary folder, whose path the tests keep short),
// and the desktop's stand-in services (the bus-standins program beside the
// test) on them. Everything started is ended with the object.
class PrivateBuses
{
public:
    explicit PrivateBuses(const QString &folder);
    ~PrivateBuses();

    // Starts a daemon named name; its address, empty on a failure.
    QString start(const QString &name);
    // Starts two daemons and points this process's session and system bus
    // at them (before either is first used); false on a failure.
    bool startDesktopBuses();
    // Starts the stand-ins, which append every call to log; false when
    // they did not say they are ready.
    bool startStandIns(const QString &log);
    // What the stand-ins have logged so far.
    QString standInCalls() const;

private:
    QString m_folder;
    QString m_standInLog;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
