#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

// Why a decryption of a backup failed, as the decryption library tells it,
// and how people are told. Only the backup's own check of the password (its
// keybag) makes a wrong password; a copy that cannot be written names the
// folder and why.
class DecryptionFailure
{
    Q_DECLARE_TR_FUNCTIONS(DecryptionFailure)

public:
    enum Kind
    {
        None, // no failure, or none told
        Unavailable, // the decryption library is not there
        WrongPassword,
        NotEncrypted,
        BadKeybag,
        BadManifest,
        ReadFailed, // path: the backup's file
        NoSpace, // path: the folder of the copy, whose disk is full
        WriteFailed, // path: the folder of the copy, which cannot hold its files
        NotPrivate, // path: the folder of the copy, on a volume that keeps no modes
        OutputNotEmpty, // path: the folder of the copy
        Stopped
    };

    DecryptionFailure(Kind kind = None, const QString &path = QString(), int systemError = 0);
    // From the library's VolsarkError and what it names.
    static DecryptionFailure fromLibrary(int error, const QString &path, int systemError);

    Kind kind() const { return m_kind; }
    QString path() const { return m_path; }
    int systemError() const { return m_systemError; }

    // One sentence naming what failed; empty where nothing is to be told
    // (none, or stopped by the person).
    QString text() const;
    // The box after a decryption that failed: that it failed and why, or
    // otherwise where no reason is known. Plain text.
    QString boxText(const QString &otherwise) const;

private:
    Kind m_kind;
    QString m_path;
    int m_systemError;
};

Q_DECLARE_METATYPE(DecryptionFailure)
