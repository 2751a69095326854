// The program's Recover writes the same WhatsApp pages as quenrow-export:
// the scanned backup's owner reaches the export through the pages' wiring.
#include "backupbuilder.h"
#include "chatstoragebuilder.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "recordaccess.h"
#include "recovernatmanager.h"
#include "scanitunesbackupmanage.h"
#include "scannedowner.h"
#include "storescan.h"
#include "tlsthreadstate.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QDirIterator>
#include <QSemaphore>
#include <QTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace
{
    // Every file below root by its path under it, with its bytes.
    QMap<QString, QByteArray> filesBelow(const QString &root)
    {
        // Keys are paths relative to root, so two trees written under different folders compare by
        // their layout alone.
        QMap<QString, QByteArray> files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A file that cannot be opened is still listed, with "?" as its bytes, so it shows up
            // as a content mismatch instead of vanishing from the keys.
            files.insert(QDir(root).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
        return files;
    }

    // Sets every device-group record and every WhatsApp attachment kind to check state 2, so that
    // the Recover that follows has everything selected.
    void checkEverything()
    {
        DeviceParser *parser = DeviceParser::instance();
        const QMap<int, QList<QVariant>> lists = parser->recordMap(DeviceData::DeviceGroup);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            QList<QVariant> list = it.value();
            // A device-group list is written back only when setCheckStates reports changed
            // entries; the attachment lists below are written back whatever it returns.
            if (DeviceData::setCheckStates(list, 2) > 0)
                parser->setRecords(DeviceData::DeviceGroup, it.key(), list);
        }
        const QMap<int, QList<QVariant>> kinds = parser->sessionMap(DeviceData::WhatsAppAttachment);
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
            QList<QVariant> list = it.value();
            DeviceData::setCheckStates(list, 2);
            parser->setSessionRecords(DeviceData::WhatsAppAttachment, it.key(), list);
        }
    }

    // A backup with one WhatsApp chat, its owner registered as number.
    QString ownedBackup(const QString &path, const QString &number)
    {
        // Builds one single chat holding one message from Ann, adds the owner record, and writes
        // the backup to disk before returning its path for scanBackupIntoStore.
        BackupBuilder backup(path.toStdString());
        ChatStorageBuilder chats;
        const std::string ann = "4915100001@s.whatsapp.net";
        ChatStorageBuilder::Message text;
        text.session = chats.addSession(ann, "Ann");
        text.fromJid = ann;
        text.text = "hello";
        text.date = 700000000;
        chats.addMessage(text);
        chats.addTo(backup);
        ChatStorageBuilder::addOwner(backup, (number + "@s.whatsapp.net").toStdString());
        backup.write();
        return path;
    }

    // The owner as the program reads it, on the reading thread.
    QString readOwner(const QString &backup)
    {
        // The thread-local state is released on the same thread that did the read, right after it
        // and before the number is returned.
        const QString number = ScaniTunesBackupManage::instance()->getRegisterPhoneNum(backup);
        releaseThreadTlsState();
        return number;
    }

    // Returns an empty object when common.js cannot be opened, so a lookup such as
    // value("Account") yields an empty string and the comparison fails instead of crashing.
    QJsonObject commonOf(const QString &blockFolder)
    {
        QFile file(blockFolder + "/common.js");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = file.readAll();
        // Everything before the first '{' is dropped, so only the object literal that the script
        // wraps is parsed as JSON.
        return QJsonDocument::fromJson(text.mid(text.indexOf('{'))).object();
    }
}

class WhatsAppOwnerTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds a backup with a single chat and a two-member group, scans it and recovers it through
    // the program, exports the same backup with quenrow-export, then requires both WhatsApp trees
    // to match byte for byte.
    void recoverNamesTheOwnerAsQuenrowExportDoes()
    {
        initWidgetKit();
        // The pages wire their services once the event loop runs.
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString backupPath = dir.filePath("backup");
        BackupBuilder backup(backupPath.toStdString());
        ChatStorageBuilder chats;
        const std::string ann = "4915100001@s.whatsapp.net";
        chats.addPushName(ann, "Ann");
        const int single = chats.addSession(ann, "Ann");
        const int group = chats.addSession("120363@g.us", "Trip", 1);
        chats.addGroupMember(group, ann);
        chats.addGroupMember(group, "4915100002@s.whatsapp.net");
        ChatStorageBuilder::Message text;
        text.session = single;
        text.fromJid = ann;
        text.text = "hello";
        text.date = 700000000;
        chats.addMessage(text);
        // A copy of text, so the group message has the same sender and comes 200 seconds after the
        // single-chat one.
        ChatStorageBuilder::Message hello = text;
        hello.session = group;
        hello.text = "hello group";
        hello.date = 700000200;
        chats.addMessage(hello);
        chats.addTo(backup);
        const QString owner = QStringLiteral("4917600009");
        ChatStorageBuilder::addOwner(backup, (owner + "@s.whatsapp.net").toStdString());
        backup.write();

        // The scan keeps its store here, apart from dir, which holds the backup and both outputs.
        QTemporaryDir work;
        scanBackupIntoStore(backupPath, {DeviceData::WhatsApp}, work.path());
        checkEverything();
        const QString ours = dir.filePath("ours");
        QVERIFY(QDir().mkpath(ours));
        RecoverNatManager::setRecoverFolder(ours);
        RecoverNatManager::setOverDelay(0);
        RecoverNatManager *manager = RecoverNatManager::instance();
        // The spy is created before startRecover, so a sigRecoverOver emitted early is still
        // caught.
        QSignalSpy over(manager, &RecoverNatManager::sigRecoverOver);
        // The owner is read once the scan has ended, off the GUI thread.
        QTRY_COMPARE_WITH_TIMEOUT(WhatsAppChat::ownerNumber(), owner, 30000);
        manager->startRecover(withAttachments({DeviceData::WhatsApp}));
        QVERIFY(over.wait(60000));
        QCOMPARE(manager->errorType(), 0);
        const QString oursFolder = manager->recoverPath() + "/WhatsApp";

        const QString theirs = dir.filePath("theirs");
        QVERIFY(QDir().mkpath(theirs));
        QProcess process;
        // The tool is given the same backup and the WhatsApp category number; it prints a JSON
        // summary on stdout whose "root" names the folder it wrote.
        process.start(QUENROW_EXPORT_PATH, {"--backup", backupPath, "--categories",
                                            QString::number(DeviceData::WhatsApp), "--out", theirs});
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject summary =
            QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
        const QString theirsFolder = summary.value("root").toString() + "/WhatsApp";

        const QMap<QString, QByteArray> written = filesBelow(oursFolder);
        const QMap<QString, QByteArray> reference = filesBelow(theirsFolder);
        QVERIFY(!written.isEmpty());
        // The key lists are compared first, so an extra or missing file fails with both lists;
        // then each file's bytes, with both contents in the message.
        QCOMPARE(written.keys(), reference.keys());
        for (auto it = reference.cbegin(); it != reference.cend(); ++it)
            QVERIFY2(written.value(it.key()) == it.value(),
                     qPrintable(it.key() + ":\n" + written.value(it.key()) + "\n" + it.value()));
        // The owner is checked directly as well, as the literal JSON text "Account": "4917600009"
        // in the single chat's common.js.
        QVERIFY(written.value("json/single/common.js").contains("\"Account\": \"" + owner.toUtf8() + "\""));
    }

    // A Recover that starts before the scanned backup's owner is read waits
    // for it on the export's thread, the window going on meanwhile, and
    // writes that owner, never the one of the backup scanned before.
    void aRecoverBeforeTheOwnerIsReadWritesTheScannedBackupsOwner()
    {
        initWidgetKit();
        QCoreApplication::processEvents();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QTemporaryDir work;
        const QString before = QStringLiteral("4917600001");
        const QString scanned = QStringLiteral("4917600002");
        // The parser is cleared before each scan, so each scan starts from an empty parser.
        DeviceParser::instance()->clearAll();
        scanBackupIntoStore(ownedBackup(dir.filePath("before"), before), {DeviceData::WhatsApp}, work.path());
        QTRY_COMPARE_WITH_TIMEOUT(WhatsAppChat::ownerNumber(), before, 30000);

        // The next backup's owner is read only when the test lets it.
        QSemaphore reading;
        // The semaphore starts at zero, so this reader blocks in acquire until release below;
        // reading is captured by reference and has to outlive that wait.
        ScannedOwner::instance().setReader([&reading](const QString &backup) {
            reading.acquire();
            return readOwner(backup);
        });
        DeviceParser::instance()->clearAll();
        scanBackupIntoStore(ownedBackup(dir.filePath("scanned"), scanned), {DeviceData::WhatsApp}, work.path());
        checkEverything();
        const QString out = dir.filePath("out");
        QVERIFY(QDir().mkpath(out));
        RecoverNatManager::setRecoverFolder(out);
        RecoverNatManager::setOverDelay(0);
        RecoverNatManager *manager = RecoverNatManager::instance();
        QSignalSpy over(manager, &RecoverNatManager::sigRecoverOver);
        // The Recover starts while the second backup's owner is still held back by the reader.
        manager->startRecover(withAttachments({DeviceData::WhatsApp}));
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(20);
        // The wait must time out, since no owner has been read yet; it runs an event loop, so the
        // 20 ms timer can fire about 25 times in 500 ms, and at least 5 ticks are required.
        QVERIFY(!over.wait(500));
        QVERIFY2(ticks >= 5, "the window's events go on while the export waits");
        // Lets the blocked reader go on, which lets the export finish.
        reading.release();
        QVERIFY(over.wait(60000));
        QCOMPARE(manager->errorType(), 0);

        const QJsonObject common = commonOf(manager->recoverPath() + "/WhatsApp/json/single");
        QCOMPARE(common.value("Account").toString(), scanned);
        // The owner isolated in the title (FSI ... PDI): it reads in its own direction.
        QCOMPARE(common.value("Title").toString(), QChar(0x2068) + scanned + QChar(0x2069) + "'s Single Messages");
        // Polled, because the number the window shows may be updated after the Recover has ended.
        QTRY_COMPARE(WhatsAppChat::ownerNumber(), scanned);
        // Restores the blocking-free reader for the tests that run after this one.
        ScannedOwner::instance().setReader(readOwner);
    }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(WhatsAppOwnerTest)
#include "whatsappowner_test.moc"
