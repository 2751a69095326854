#include "decryptionfailure.h"

#include "volsark.h"

DecryptionFailure::DecryptionFailure(Kind kind, const QString &path, int systemError)
    : m_kind(kind)
    , m_path(path)
    , m_systemError(systemError)
{
}

DecryptionFailure DecryptionFailure::fromLibrary(int error, const QString &path, int systemError)
{
    Kind kind = None;
    switch (error) {
    case VOLSARK_OK: kind = None; break;
    case VOLSARK_WRONG_PASSWORD: kind = WrongPassword; break;
    case VOLSARK_NOT_ENCRYPTED: kind = NotEncrypted; break;
    case VOLSARK_BAD_KEYBAG: kind = BadKeybag; break;
    case VOLSARK_BAD_MANIFEST: kind = BadManifest; break;
    case VOLSARK_READ_FAILED: kind = ReadFailed; break;
    case VOLSARK_NO_SPACE: kind = NoSpace; break;
    case VOLSARK_WRITE_FAILED: kind = WriteFailed; break;
    case VOLSARK_NOT_PRIVATE: kind = NotPrivate; break;
    case VOLSARK_OUTPUT_NOT_EMPTY: kind = OutputNotEmpty; break;
    case VOLSARK_STOPPED: kind = Stopped; break;
    default: kind = WriteFailed; break;
    }
    return DecryptionFailure(kind, path, systemError);
}

QString DecryptionFailure::text() const
{
    const QString &path = m_path;
    switch (m_kind) {
    case None:
    case Stopped:
        return QString();
    case Unavailable:
        return tr("The decryption library could not be loaded.");
    case WrongPassword:
        return tr("The password is wrong.");
    case NotEncrypted:
        return tr("The backup is not encrypted.");
    case BadKeybag:
        return tr("The backup's keybag, which checks the password, is damaged.");
    case BadManifest:
        return tr("The backup's Manifest.db cannot be decrypted: it is damaged.");
    case ReadFailed:
        //: %1 is the path of a file of the backup.
        return tr("The backup's file %1 cannot be read.").arg(path);
    case NoSpace:
        //: %1 is the folder the decrypted copy of the backup goes to.
        return tr("The disk is full: the decrypted copy cannot be written into %1.").arg(path);
    case WriteFailed:
        //: %1 is the folder the decrypted copy of the backup goes to.
        return tr("The decrypted copy cannot be written: the folder %1 cannot hold its files.").arg(path);
    case NotPrivate:
        //: %1 is the folder the decrypted copy of the backup goes to; a FAT stick, for one, keeps no permissions.
        return tr("The decrypted copy cannot be written into %1: its volume cannot keep it for you alone.").arg(path);
    case OutputNotEmpty:
        //: %1 is the folder the decrypted copy of the backup goes to.
        return tr("The decrypted copy cannot be written into %1: the folder is not empty.").arg(path);
    }
    return QString();
}

QString DecryptionFailure::boxText(const QString &otherwise) const
{
    const QString why = text();
    if (why.isEmpty())
        return otherwise;
    //: %1 says what failed, in a sentence of its own.
    return tr("Sorry, the backup could not be decrypted. %1").arg(why);
}
