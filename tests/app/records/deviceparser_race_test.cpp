// Run under ThreadSanitizer: a scan worker writing and GUI-side readers
// reading the store at the same time.
#include "deviceparser.h"
#include "deviceparser_p.h"

#include <dbrecords.h>
#include <idbexecutor.h>

#include <QtTest>

#include <atomic>
#include <thread>

using namespace DeviceData;

class DeviceParserRaceTest : public QObject
{
    Q_OBJECT

private slots:
    void writerAndReadersRunClean();
};

void DeviceParserRaceTest::writerAndReadersRunClean()
{
    DeviceParser *parser = DeviceParser::instance();
    // 400 rounds. The store is reset at rounds 0, 150 and 300 and fully cleared at 0, 50, ...,
    // 350, so readers also meet state that was just emptied.
    constexpr int Rounds = 400;
    std::atomic<bool> done{false};

    std::thread writer([&] {
        for (int i = 0; i < Rounds; ++i) {
            if (i % 150 == 0) {
                // Marks slot 0 unfinished before resetting, as a new scan would.
                parser->setScanFinished(0, false);
                parser->resetRecords(0);
            }
            ContactInfo contact;
            contact.sortName = QString::number(i);
            contact.phones = {{"mobile", QString::number(i)}};
            parser->appendRecord(0, Contacts, QVariant::fromValue(contact));
            // A chat list changed other than by the intake, now and then.
            parser->appendSessionRecord(i % 20 == 0 ? WhatsApp : WhatsAppAttachment, i % 7,
                                        QVariant::fromValue(WaMessageInfo()));
            // Replies continue their chats' lists while readers hold copies
            // of them (chats no other append touches).
            STWhatsAppMessage reply;
            reply.pk = i;
            reply.chatSession = 10 + i % 3;
            reply.date = 1700000000000 + i;
            reply.peerJid = L"111@s.whatsapp.net";
            reply.text = L"reply";
            // The same reply goes in twice per batch, with the parser's current resetCount()
            // passed back in.
            parser->parseEngineRecords(DBAPP_WHATSAPP, parser->resetCount(), {{3, &reply}, {3, &reply}});
            // Read, change and write back the SMS list while the readers ask for the last message
            // of list 1.
            SmsMessageList messages = parser->smsMessages(QString::number(i % 5));
            messages.append(SMSInfo());
            parser->setSmsMessages(QString::number(i % 5), messages);
            parser->setCachedName(QString::number(i % 3), "j", "n", QString::number(i));
            parser->setRecord(0, Contacts, 0, QVariant::fromValue(contact));
            if (i % 50 == 0)
                parser->clearAll();
        }
        parser->setScanFinished(0, true);
        // Set last, after the scan is marked finished, so the readers and the GUI-side loop stop
        // only after every write.
        done = true;
    });

    auto reader = [&] {
        ContactInfo found;
        QString jid, number, push;
        QMap<int, QList<QVariant>> chats;
        QList<QVariant> chat;
        while (!done) {
            parser->records(0, Contacts);
            parser->recordMap(0);
            // Held until the next round, as a view holds what it shows.
            chats = parser->sessionMap(WhatsApp);
            chat = parser->sessionRecords(WhatsApp, 11);
            // Reading each copied value's text touches data the writer may share, so
            // ThreadSanitizer sees any race on it.
            for (const QVariant &reply : qAsConst(chat))
                reply.value<WaMessageInfo>().text.size();
            for (const QList<QVariant> &list : qAsConst(chats))
                list.size();
            parser->findContactByNumber(QStringLiteral("7"), found);
            parser->contactNameForNumber(QStringLiteral("8"));
            parser->lastSmsMessage(QStringLiteral("1"));
            parser->findCachedName(QStringLiteral("2"), jid, number, push);
            parser->isScanFinished(0);
            parser->scanCategories(0);
        }
    };
    std::thread readerA(reader);
    std::thread readerB(reader);
    // The GUI thread chooses categories meanwhile.
    while (!done)
        parser->setScanCategories(0, {Contacts, Messages});
    writer.join();
    readerA.join();
    readerB.join();
    // The writer's final call leaves slot 0 finished.
    QVERIFY(parser->isScanFinished(0));
}

QTEST_GUILESS_MAIN(DeviceParserRaceTest)
#include "deviceparser_race_test.moc"
