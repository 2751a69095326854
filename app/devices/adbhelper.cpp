/*
 * Runs the adb program for device queries and file moves. program() picks the executable at each
 * call, and withSerial aims a command at one device. execute and run wait for the exit code while
 * the program's output goes to this process's own channels; output captures standard output as
 * text instead. Arguments that a device shell reads are wrapped by shellQuoted first. Every wait
 * is bounded by the waitMs given at construction.
 */
#include "adbhelper.h"

#include "programfolders.h"
#include "settingsentry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtConcurrent>

namespace
{
    // Packages whose presence the bridge is asked about.
    const char *const QueriedPackages[] = {"com.quenrow.assistant", "com.fwhatsapp", "com.whatsapp.gqw4b"};
}

adbHelper::adbHelper(QObject *parent, int waitMs)
    : QObject(parent)
    , m_waitMs(waitMs)
{
}

QString adbHelper::program() const
{
    // The bundled helper wins over one found on PATH. The settings entry's endpoint gets the last
    // word, with that path as its fallback. An empty result means there is no adb, and callers
    // treat that as a failure.
    QString fallback = ProgramFolders::helpers() + QStringLiteral("/Helper/adb");
    if (!QFileInfo(fallback).isExecutable())
        fallback = QStandardPaths::findExecutable(QStringLiteral("adb"));
    return SettingsEntry::instance()->endpoint("QUENROW_ADB", QStringLiteral("AdbProgram"), fallback);
}

QString adbHelper::shellQuoted(const QString &text)
{
    QString quoted = text;
    // Each single quote closes the quoted span, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QStringList adbHelper::splitLines(const QString &text)
{
    // adb ends its lines in "\n" here, "\r\n" elsewhere.
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    // KeepEmptyParts means that output ending in a newline yields a last empty line, and empty
    // text yields one empty line.
    return text.split(lineEnd, Qt::KeepEmptyParts);
}

QStringList adbHelper::withSerial(const QString &serial, const QStringList &arguments) const
{
    // Without -s, adb picks the device itself.
    if (serial.isEmpty())
        return arguments;
    return QStringList{QStringLiteral("-s"), serial} + arguments;
}

namespace
{
    // Returns the exit code. It returns -2 when there is no program or it does not start within
    // waitMs, and -1 when it crashes or times out; a timed-out program is killed and given one
    // more second to end.
    int executeProgram(const QString &adb, const QStringList &arguments, int waitMs)
    {
    if (adb.isEmpty())
        return -2;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // The program's output is forwarded rather than piped, so nothing needs to be read back.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(adb, arguments);
    if (!process.waitForStarted(waitMs))
        return -2;
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
}

int adbHelper::execute(const QStringList &arguments) const
{
    return executeProgram(program(), arguments, m_waitMs);
}

void adbHelper::run(const QStringList &arguments, bool detached) const
{
    if (detached) {
        const QString adb = program();
        if (!adb.isEmpty())
            QProcess::startDetached(adb, arguments);
    } else {
        execute(arguments);
    }
}

QString adbHelper::output(const QStringList &arguments) const
{
    const QString adb = program();
    if (adb.isEmpty())
        return QString();
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(adb, arguments);
    // There is no separate wait for the start. A program that fails to start makes this wait fail
    // too, which gives an empty string, the same as a timeout.
    if (!process.waitForFinished(m_waitMs)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void adbHelper::startServer(bool detached)
{
    run({QStringLiteral("start-server")}, detached);
}

void adbHelper::killServer(bool detached)
{
    run({QStringLiteral("kill-server")}, detached);
}

QString adbHelper::deviceState(const QString &serial) const
{
    const QStringList lines = splitLines(output({QStringLiteral("devices")}));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1String("List of devices attached")))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A line holds the serial, a tab, then the state. The first line whose serial begins with
        // the given one answers, so an empty serial takes the first device listed.
        if (fields.first().startsWith(serial))
            return fields.last();
    }
    return QString();
}

QString adbHelper::androidVersion(const QString &serial) const
{
    const QString text = output(withSerial(serial, {QStringLiteral("shell"), QStringLiteral("getprop"),
                                                    QStringLiteral("ro.build.version.release")}));
    // Empty output still splits into one empty line, which gives just "Android-".
    return QStringLiteral("Android-") + splitLines(text).first();
}

void adbHelper::openApplicationSettings(const QString &serial, bool detached)
{
    run(withSerial(serial, {QStringLiteral("shell"), QStringLiteral("am"), QStringLiteral("start"), QStringLiteral("-a"),
                            QStringLiteral("android.settings.MANAGE_APPLICATIONS_SETTINGS")}),
        detached);
}

int adbHelper::listPath(const QString &serial, const QString &path)
{
    return execute(withSerial(serial, {QStringLiteral("shell"), QStringLiteral("ls"), shellQuoted(path)}));
}

int adbHelper::makeFolder(const QString &path)
{
    return execute({QStringLiteral("shell"), QStringLiteral("mkdir"), shellQuoted(path)});
}

int adbHelper::copyToDevice(const QString &serial, const QString &localPath, const QString &devicePath)
{
    // push takes its paths as they are: adb itself, not a shell, reads them.
    return execute(withSerial(serial, {QStringLiteral("push"), localPath, devicePath}));
}

QStringList adbHelper::packageQuery(const QString &serial) const
{
    QStringList answers;
    // There is one answer per package, in the list's order; a run that fails or times out leaves
    // an empty answer.
    for (const char *package : QueriedPackages)
        answers << output(withSerial(serial, {QStringLiteral("shell"), QStringLiteral("dumpsys"), QStringLiteral("package"),
                                              QString::fromLatin1(package)}));
    return answers;
}

QStringList adbHelper::deviceList() const
{
    return splitLines(output({QStringLiteral("devices")}));
}

int adbHelper::moveOnDevice(const QString &serial, const QString &from, const QString &to)
{
    return execute(withSerial(serial, {QStringLiteral("shell"), QStringLiteral("mv"), QStringLiteral("-f"),
                                       shellQuoted(from), shellQuoted(to)}));
}

void adbHelper::restartServer()
{
    execute({QStringLiteral("kill-server")});
    // Listing devices after the kill starts the server again.
    execute({QStringLiteral("devices")});
}

void adbHelper::restartServerInBackground()
{
    // The job holds copies: the helper may be gone before it ends.
    const QString adb = program();
    const int waitMs = m_waitMs;
    QtConcurrent::run(QThreadPool::globalInstance(), [adb, waitMs] {
        executeProgram(adb, {QStringLiteral("kill-server")}, waitMs);
        executeProgram(adb, {QStringLiteral("devices")}, waitMs);
    });
}

QString adbHelper::androidVersionThroughWorker(const QString &serial) const
{
    QFutureWatcher<QString> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
    // The query runs on a pool thread while a local event loop keeps this thread handling events.
    // Capturing this is sound here because the call does not return before the job ends.
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, serial] { return androidVersion(serial); }));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}
