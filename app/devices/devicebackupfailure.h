#pragma once

#include <QCoreApplication>
#include <QString>

// Why a device backup failed, as the backup program's error line tells it
// ("Error: reason, code"), and how people are told: the program's own codes
// in words, the device's own codes by their number.
class DeviceBackupFailure
{
    Q_DECLARE_TR_FUNCTIONS(DeviceBackupFailure)

public:
    enum Kind
    {
        Unexplained, // no code: the line's own words are all there is
        DeviceNotFound,
        NotTrusted,
        ServiceNotStarted,
        DeviceLost, // the device went away during the backup
        NoSpace, // the disk of the computer is full
        WriteFailed,
        PathOutside, // the device named a file outside its backup
        DeviceError // a code of the device's own
    };

    // From the backup manager's taskRequested(0, code, line).
    static DeviceBackupFailure fromError(int code, const QString &line);
    // The device went away during its backup, as its unplugging tells it.
    static DeviceBackupFailure deviceLost();

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    // The line's reason, without "Error:" and the code.
    QString reason() const { return m_reason; }

    // One sentence naming what failed, plain text; empty for the device's
    // own codes and for a line without one.
    QString text() const;
    // The message box: what failed, or the code (the line's words without
    // one), with a link to the help page on backup errors. Rich text.
    QString boxText(const QString &helpPage) const;

private:
    DeviceBackupFailure(Kind kind, int code, const QString &reason, const QString &line);

    Kind m_kind;
    int m_code;
    QString m_reason;
    QString m_line;
};
