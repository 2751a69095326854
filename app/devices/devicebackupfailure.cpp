/*
 * Turns a failed device backup's error code and message line into a kind, and then into the words
 * shown. fromError strips the line down to its reason and picks the kind from the code. text gives
 * a sentence for each known kind. boxText builds the rich-text box from that sentence, or falls
 * back to the code or the raw line when there is none.
 */
#include "devicebackupfailure.h"

#include "backupsession.h"

DeviceBackupFailure::DeviceBackupFailure(Kind kind, int code, const QString &reason, const QString &line)
    : m_kind(kind)
    , m_code(code)
    , m_reason(reason)
    , m_line(line)
{
}

DeviceBackupFailure DeviceBackupFailure::fromError(int code, const QString &line)
{
    QString reason = line.trimmed();
    // Both "error: x" and "Error:x" lose their six-character prefix.
    if (reason.startsWith(QLatin1String("Error:"), Qt::CaseInsensitive))
        reason = reason.mid(6).trimmed();
    // The code follows the last comma; the reason before it may hold commas.
    const int comma = reason.lastIndexOf(QLatin1Char(','));
    bool numbered = false;
    // "Error: disk, not enough space, 28" becomes "disk, not enough space". With "a, b" the tail
    // is not a number, so the reason stays whole. toInt's value is discarded: only whether it
    // parsed matters.
    if (comma >= 0)
        reason.midRef(comma + 1).trimmed().toInt(&numbered);
    if (numbered)
        reason = reason.left(comma).trimmed();

    // Codes the switch does not list stay DeviceError; code 0 becomes Unexplained.
    Kind kind = DeviceError;
    switch (code) {
    case 0: kind = Unexplained; break;
    case ::DeviceNotFound: kind = DeviceNotFound; break;
    case ::NotTrusted: kind = NotTrusted; break;
    case ::ServiceNotStarted: kind = ServiceNotStarted; break;
    case ::DeviceLost: kind = DeviceLost; break;
    case ::WriteFailed:
        // The program's own words for a full disk.
        kind = reason.contains(QLatin1String("not enough space"), Qt::CaseInsensitive) ? NoSpace : WriteFailed;
        break;
    case ::PathOutside: kind = PathOutside; break;
    default: break;
    }
    return DeviceBackupFailure(kind, code, reason, line.trimmed());
}

DeviceBackupFailure DeviceBackupFailure::deviceLost()
{
    // Carries no message line, and its reason is fixed.
    return DeviceBackupFailure(DeviceLost, ::DeviceLost, QStringLiteral("device lost"), QString());
}

QString DeviceBackupFailure::text() const
{
    switch (m_kind) {
    case Unexplained:
    case DeviceError:
        // These kinds have no sentence, so boxText falls back to its second form.
        return QString();
    case DeviceNotFound:
        return tr("Your device could not be found. Please connect it and try again.");
    case NotTrusted:
        return tr("Your device does not trust this computer. Please unlock it, tap \"Trust\" on it and try again.");
    case ServiceNotStarted:
        return tr("The backup service of your device did not start. Please restart your device and try again.");
    case DeviceLost:
        return tr("Your device was disconnected during its backup. Please reconnect it and try again.");
    case NoSpace:
        return tr("The disk of this computer is full: the backup cannot be written.");
    case WriteFailed:
        //: %1 is the backup program's own reason, in English.
        return tr("The backup cannot be written on this computer (%1).").arg(m_reason);
    case PathOutside:
        return tr("Your device sent a file that does not belong in its backup, so the backup was stopped.");
    }
    return QString();
}

QString DeviceBackupFailure::boxText(const QString &helpPage) const
{
    // The link, the sentence and the line are escaped because the box renders rich text.
    const QString link = helpPage.toHtmlEscaped();
    const QString why = text();
    if (!why.isEmpty())
        //: %1 says what failed, in a sentence of its own; %2 is the address of the help page.
        return tr("Sorry, the backup of your device failed. %1<br><br><a style='color:#558AF8;'href=\"%2\">Check "
                  "solutions</a>")
            .arg(why.toHtmlEscaped(), link);
    // The device's own code, or the line's words where it gave none.
    const QString told = m_kind == Unexplained ? m_line.toHtmlEscaped() : QString::number(m_code);
    return QObject::tr("Sorry, an error occurred(%1).<br><br><a style='color:#558AF8;'href =\"%2\">Check "
                       "solutions</a>")
        .arg(told, link);
}
