// The program's Recover writes the same WhatsApp pages as quenrow-export:
// the scanned backup's owner reaches the export through the pages' wiring.
#include "backupbuilder.h"
#include "chatstoragebuilder.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "recordaccess.h"
#include "recovernatmanager.h"
#include "storescan.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QDirIterator>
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
        QMap<QString, QByteArray> files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            files.insert(QDir(root).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
        return files;
    }

    void checkEverything()
    {
        DeviceParser *parser = DeviceParser::instance();
        const QMap<int, QList<QVariant>> lists = parser->recordMap(DeviceData::DeviceGroup);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            QList<QVariant> list = it.value();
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
}

class WhatsAppOwnerTest : public QObject
{
    Q_OBJECT

private slots:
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
        ChatStorageBuilder::Message hello = text;
        hello.session = group;
        hello.text = "hello group";
        hello.date = 700000200;
        chats.addMessage(hello);
        chats.addTo(backup);
        const QString owner = QStringLiteral("4917600009");
        ChatStorageBuilder::addOwner(backup, (owner + "@s.whatsapp.net").toStdString());
        backup.write();

        QTemporaryDir work;
        scanBackupIntoStore(backupPath, {DeviceData::WhatsApp}, work.path());
        checkEverything();
        const QString ours = dir.filePath("ours");
        QVERIFY(QDir().mkpath(ours));
        RecoverNatManager::setRecoverFolder(ours);
        RecoverNatManager::setOverDelay(0);
        RecoverNatManager *manager = RecoverNatManager::instance();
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
        QCOMPARE(written.keys(), reference.keys());
        for (auto it = reference.cbegin(); it != reference.cend(); ++it)
            QVERIFY2(written.value(it.key()) == it.value(),
                     qPrintable(it.key() + ":\n" + written.value(it.key()) + "\n" + it.value()));
        QVERIFY(written.value("json/single/common.js").contains("\"Account\": \"" + owner.toUtf8() + "\""));
    }
};

QTEST_MAIN(WhatsAppOwnerTest)
#include "whatsappowner_test.moc"
