/*
 * Exercises the backup-password dialog against a fake device service and a real encrypted backup
 * built once in a temporary folder. initTestCase() attaches a fake phone and writes a one-file
 * backup encrypted with kPassword. Before each test, init() resets the fake service's call counts
 * and sets its SetPassword answer to 0. Most tests call exec() and let ModalDriver::onNext hand
 * the shown dialog to a lambda that types and clicks. cleanup() then requires that ModalDriver
 * reports nothing pending.
 */
#include "backupbuilder.h"
#include "backupencrypter.h"
#include "flowfixtures.h"
#include "flowsinit.h"
#include "flowstyle.h"
#include "modaldriver.h"
#include "processprobe.h"
#include "shots.h"
#include "verifybackuppassword.h"
#include "vlog.h"
#include "widgetkit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace
{
    // makeDialog() turns each mode into the dialog's two constructor flags: ITunesBackup gives
    // (true, false), KeepEncryption gives (false, true) and RemoveEncryption gives (false, false).
    enum Mode
    {
        ITunesBackup,
        KeepEncryption,
        RemoveEncryption
    };

    // Typed with the spaces a person may put around it.
    const QString kPassword = QStringLiteral(" open sesame ");

    verifyBackupPassword *makeDialog(Mode mode)
    {
        return new verifyBackupPassword(mode == ITunesBackup, mode == KeepEncryption);
    }

    void typeAndDecrypt(verifyBackupPassword *dialog, const QString &password)
    {
        // Clearing first means a retry replaces the earlier text instead of appending to it. The
        // button must already be enabled, since a disabled button ignores the click.
        dialog->passwordEdit()->clear();
        QTest::keyClicks(dialog->passwordEdit(), password);
        QVERIFY(dialog->decryptButton()->isEnabled());
        QTest::mouseClick(dialog->decryptButton(), Qt::LeftButton);
    }
}

class VerifyBackupPasswordTest : public QObject
{
    Q_OBJECT

private:
    // Holds the plain and encrypted backups and every decrypted target. The folder and its
    // contents are removed when the test object is destroyed.
    QTemporaryDir m_work;
    QString m_encrypted;
    // The fake phone attached in initTestCase() and detached in cleanupTestCase().
    IBaseDevice *m_phone = nullptr;

    // The dialog's folders in iTunes-backup mode: a new target each time.
    void setPaths(verifyBackupPassword *dialog, const QString &target)
    {
        // The encrypted backup built in initTestCase() is always the source.
        dialog->setBackupPaths(m_encrypted, m_work.filePath(target));
    }

private slots:
    void initTestCase()
    {
        initWidgetKit();
        initFlows();
        useApplicationStyleSheet();
        vlogInit();
        QVERIFY(m_work.isValid());
        // The fake service must be running before the phone is attached, and the current device
        // must be set before any dialog needs it.
        QVERIFY(flowfixtures::startService());
        flowfixtures::freeRemovedDevices(this);
        m_phone = fakequorlin::attach(flowfixtures::phone("UDID-PW", "Ana"), true);
        flowfixtures::settle();
        QTRY_VERIFY(MobileDeviceConnect::instance()->currentDevice());

        const QString plain = m_work.filePath("plain");
        // A minimal backup with one file, which is then encrypted into m_encrypted with kPassword,
        // spaces included.
        testsupport::BackupBuilder builder(plain.toStdString());
        builder.addFile("HomeDomain", "Library/SMS/sms.db", "messages");
        builder.write();
        m_encrypted = m_work.filePath("encrypted");
        testsupport::EncryptionOptions options;
        options.password = kPassword.toStdString();
        testsupport::encryptBackup(plain.toStdString(), m_encrypted.toStdString(), options);
    }

    void cleanupTestCase()
    {
        fakequorlin::detach(m_phone);
        flowfixtures::settle();
    }

    void init()
    {
        fakequorlin::resetCounts();
        // 0 is the answer that lets SetPassword succeed in the tests below. Tests that need a
        // wrong password set 3 themselves.
        fakequorlin::setCode(fakequorlin::SetPassword, 0);
    }

    void cleanup()
    {
        // Fails the test if ModalDriver still reports a pending handler. It then clears
        // ModalDriver and releases any hold left behind.
        QCOMPARE(ModalDriver::pending(), 0);
        ModalDriver::clear();
        fakequorlin::hold(false);
    }

    void eachModeDoesItsWorkWithThePasswordAsTyped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("iTunes backup: decrypts") << int(ITunesBackup);
        QTest::newRow("device: verifies") << int(KeepEncryption);
        QTest::newRow("device: switches encryption off") << int(RemoveEncryption);
    }

    void eachModeDoesItsWorkWithThePasswordAsTyped()
    {
        QFETCH(int, mode);
        QScopedPointer<verifyBackupPassword> dialog(makeDialog(Mode(mode)));
        // Each row decrypts into its own folder named with the mode number, for example
        // "decrypted-0" for ITunesBackup.
        const QString target = QStringLiteral("decrypted-%1").arg(mode);
        setPaths(dialog.data(), target);
        ModalDriver::onNext<verifyBackupPassword>([](verifyBackupPassword *shown) {
            saveShot(shown, "empty");
            typeAndDecrypt(shown, kPassword);
        });
        // 254 is the accepted result. The lambda runs while exec() is showing the dialog.
        QCOMPARE(dialog->exec(), 254);

        switch (mode) {
        case ITunesBackup:
            // iTunes mode decrypts files on disk and never calls SetPassword. The device modes
            // call it once with the untrimmed password as the old one, and as the new one only
            // when keeping encryption.
            QVERIFY(QFile::exists(m_work.filePath(target + "/Manifest.db")));
            QCOMPARE(fakequorlin::calls(fakequorlin::SetPassword), 0);
            break;
        case KeepEncryption:
            QCOMPARE(fakequorlin::calls(fakequorlin::SetPassword), 1);
            QCOMPARE(fakequorlin::lastOldPassword(), kPassword.toStdWString());
            QCOMPARE(fakequorlin::lastNewPassword(), kPassword.toStdWString());
            QCOMPARE(MobileDeviceConnect::instance()->backupPassword(), kPassword);
            break;
        case RemoveEncryption:
            QCOMPARE(fakequorlin::calls(fakequorlin::SetPassword), 1);
            QCOMPARE(fakequorlin::lastOldPassword(), kPassword.toStdWString());
            QCOMPARE(fakequorlin::lastNewPassword(), std::wstring());
            break;
        }
    }

    void aWrongPasswordCanBeTriedAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("iTunes backup") << int(ITunesBackup);
        QTest::newRow("device") << int(KeepEncryption);
    }

    void aWrongPasswordCanBeTriedAgain()
    {
        QFETCH(int, mode);
        QScopedPointer<verifyBackupPassword> dialog(makeDialog(Mode(mode)));
        setPaths(dialog.data(), QStringLiteral("retried-%1").arg(mode));
        // Answer 3 makes the device check fail with "Wrong password". iTunes mode never calls
        // SetPassword, so it fails only because the trimmed text does not decrypt the backup.
        fakequorlin::setCode(fakequorlin::SetPassword, 3);
        ModalDriver::onNext<verifyBackupPassword>([mode](verifyBackupPassword *shown) {
            // Trimmed, it is not the backup's password.
            typeAndDecrypt(shown, kPassword.trimmed());
            QCOMPARE(shown->statusText(), QStringLiteral("Wrong password"));
            QCOMPARE(shown->passwordEdit()->text(), kPassword.trimmed());
            QVERIFY(shown->passwordEdit()->isEnabled());
            QVERIFY(shown->decryptButton()->isEnabled());
            QVERIFY(shown->isVisible());
            saveShot(shown, "wrong-password");
            // Device mode needs the fake service to accept the retry, while iTunes mode succeeds
            // on the right password alone.
            if (mode != ITunesBackup)
                fakequorlin::setCode(fakequorlin::SetPassword, 0);
            typeAndDecrypt(shown, kPassword);
        });
        QCOMPARE(dialog->exec(), 254);
    }

    void anEmptyFieldDisablesDecryptAndClearsTheMessage()
    {
        // (false, true) is KeepEncryption. The dialog is shown without exec(), so the test drives
        // it directly.
        verifyBackupPassword dialog(false, true);
        dialog.show();
        QVERIFY(!dialog.decryptButton()->isEnabled());
        QCOMPARE(dialog.passwordEdit()->placeholderText(), QStringLiteral("Enter password"));
        QCOMPARE(dialog.passwordEdit()->accessibleName(), QStringLiteral("Enter password"));
        fakequorlin::setCode(fakequorlin::SetPassword, 3);
        typeAndDecrypt(&dialog, QStringLiteral("nope"));
        QCOMPARE(dialog.statusText(), QStringLiteral("Wrong password"));
        // Select-all followed by Delete empties the field, which must disable Decrypt and clear
        // the earlier error.
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_Delete);
        QVERIFY(dialog.passwordEdit()->text().isEmpty());
        QVERIFY(!dialog.decryptButton()->isEnabled());
        QVERIFY(dialog.statusText().isEmpty());
        // A space is a password too.
        QTest::keyClick(dialog.passwordEdit(), Qt::Key_Space);
        QVERIFY(dialog.decryptButton()->isEnabled());
    }

    void onlyItsTwoResultsCloseIt_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << 254;
        QTest::newRow("closed") << 255;
    }

    void onlyItsTwoResultsCloseIt()
    {
        QFETCH(int, result);
        verifyBackupPassword dialog(false, true);
        dialog.show();
        // accept(), reject() and the results 0, 1 and 253 must all leave the dialog open. Only 254
        // or 255 hide it and become result().
        dialog.accept();
        dialog.reject();
        dialog.done(0);
        dialog.done(1);
        dialog.done(253);
        QVERIFY(dialog.isVisible());
        dialog.done(result);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    // The device-connection library checks a password through the password
    // program; closing the dialog ends it, so the waiting check returns. The
    // same program run by anything else, which this one did not start, runs on.
    void closingEndsThePasswordProgram()
    {
        // A script that only sleeps, so the password program stays busy until something ends it.
        const QString slowTool = m_work.filePath("slow-idevicebackup2");
        QFile script(slowTool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The environment given to both copies of the program names the sleeping script.
        environment.insert("QUENROW_IDEVICEBACKUP2", slowTool);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/idevicebackup2",
                      {"-u", "UDID-PW", "changepw", "a", "a"});
        QVERIFY(program.waitForStarted());
        // The program is still running after 300 ms, so the dialog must be what ends it.
        QVERIFY(!program.waitForFinished(300));
        // A second copy with the same arguments, started detached, so the dialog did not start it
        // and must leave it running.
        QProcess elsewhere;
        elsewhere.setProcessEnvironment(environment);
        elsewhere.setProgram(program.program());
        elsewhere.setArguments(program.arguments());
        // Holding no pipe of the test's: CTest waits for those to close.
        elsewhere.setStandardOutputFile(QProcess::nullDevice());
        elsewhere.setStandardErrorFile(QProcess::nullDevice());
        qint64 notOurs = 0;
        QVERIFY(elsewhere.startDetached(&notOurs));
        // Running the program itself, not the fork that starts it.
        QTRY_COMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(notOurs)).canonicalFilePath(),
                     QFileInfo(program.program()).canonicalFilePath());

        verifyBackupPassword dialog(false, true);
        // The dialog closes at once with result 255, and closing is what must end the program.
        ModalDriver::onNext<verifyBackupPassword>([](verifyBackupPassword *shown) { shown->done(255); });
        QCOMPARE(dialog.exec(), 255);
        QVERIFY(program.waitForFinished(5000));
        // CrashExit means the program was ended by a signal rather than exiting by itself.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QVERIFY(isProcessAlive(notOurs));
        // Kills the children of the detached copy. In /proc/<pid>/stat the text after the last ')'
        // is " S ppid ...", so after splitting on spaces item 2 is the parent pid. Splitting on
        // the last ')' keeps a command name that contains ')' from shifting the fields.
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat("/proc/" + entry + "/stat");
            if (stat.open(QIODevice::ReadOnly)
                && stat.readAll().split(')').last().split(' ').value(2).toLongLong() == notOurs)
                ::kill(pid_t(entry.toLongLong()), SIGKILL);
        }
        ::kill(pid_t(notOurs), SIGKILL);
    }

    // Closed while the device still checks: what the check then answers
    // changes nothing.
    void closedDuringTheCheckStaysClosed()
    {
        verifyBackupPassword dialog(false, true);
        // Holding makes the fake service keep the SetPassword call waiting, so the dialog is still
        // checking when it is closed.
        fakequorlin::hold(true);
        ModalDriver::onNext<verifyBackupPassword>([](verifyBackupPassword *shown) {
            // Armed before typing, so it fires from the event loop while the check waits. It
            // closes the dialog first and only then releases the answer, so the answer arrives
            // after the close.
            QTimer::singleShot(0, shown, [shown] {
                QTRY_COMPARE(fakequorlin::waitingCalls(), 1);
                QVERIFY(shown->isChecking());
                shown->done(255);
                fakequorlin::hold(false);
            });
            typeAndDecrypt(shown, kPassword);
        });
        // Still 255 and hidden: the late answer neither reopened the dialog nor changed its
        // result.
        QCOMPARE(dialog.exec(), 255);
        QCOMPARE(dialog.result(), 255);
        QVERIFY(!dialog.isVisible());
    }
};

// Generates main() for this test object. The moc include is needed because Q_OBJECT is declared in
// this .cpp file.
QTEST_MAIN(VerifyBackupPasswordTest)
#include "verifybackuppassword_test.moc"
