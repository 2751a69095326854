#pragma once

#include "fdialog.h"

#include <QScopedPointer>

#include <functional>

class DecryptionFailure;
class QLineEdit;
class QPushButton;
class verifyBackupPasswordPrivate;

// Asks for an iOS backup password and does the work with it when the user
// presses "Decrypt": in iTunes-backup mode it decrypts the backup into the
// target folder, otherwise it verifies the device's backup password
// (keepEncryption) or switches the device's backup encryption off with it.
// A password the backup's keybag (or the device) refuses says "Wrong
// password"; any other failure says what failed (the disk, a folder that
// cannot hold the copy, a damaged backup). Either way the user may try
// again. exec()
// gives 254 when the work is done and 255 when the user closed the dialog;
// done() takes no other result.
class verifyBackupPassword : public FDialog
{
    Q_OBJECT

public:
    static constexpr int Accepted = 254;
    static constexpr int Closed = 255;

    verifyBackupPassword(bool iTunesBackup, bool keepEncryption, QWidget *parent = nullptr);
    ~verifyBackupPassword() override;

    void setBackupPaths(const QString &backupPath, const QString &cryptPath);

    // Where an iTunes backup's copy goes instead when the decryption finds,
    // after the password, that its volume cannot keep it for the person
    // alone (a kind of volume only a try tells): another target, decrypted
    // into at once with the same password, or why there is none (refusal,
    // said in the dialog); neither leaves the failure as it is.
    struct Fallback
    {
        QString cryptPath;
        QString refusal;
    };
    void setFallback(std::function<Fallback()> fallback);

    // 255 first ends the password program, so that a device check waiting
    // for it returns.
    void done(int r) override;

    QLineEdit *passwordEdit() const;
    QPushButton *decryptButton() const;
    QString statusText() const;
    bool isChecking() const;
    // What the dialog says of a failed try.
    static QString failureText(const DecryptionFailure &failure);

private:
    void verify();
    void onTextChanged(const QString &text);
    void setStatus(const QString &text, const char *style);

    QScopedPointer<verifyBackupPasswordPrivate> d;
};
