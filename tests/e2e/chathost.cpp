// A window holding the Messages view over a small store, so that its QML
// pane is reached over the accessibility bus before the scan-result page
// exists: "Chat host", with Ann's conversation (a message written as markup,
// a link, a picture) and Bob's; with "--long", Cara's of 500 messages too.
#include "chatinit.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "natsmsview.h"
#include "widgetkit.h"

#include <QApplication>
#include <QDateTime>
#include <QVBoxLayout>

namespace
{
    // Builds one text for the conversation under key: participants is the key followed by a comma,
    // direction is 2 for a text sent from the phone and 1 for one received, and dayText is the
    // local calendar day of time in seconds, as yyyy-MM-dd.
    DeviceData::SMSInfo message(const QString &key, const QString &text, qint64 time, bool fromMe)
    {
        DeviceData::SMSInfo info;
        info.handle = key;
        info.participants = key + QLatin1Char(',');
        info.text = text;
        info.time = time;
        info.dayText = QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd"));
        info.direction = fromMe ? 2 : 1;
        info.isFromMe = fromMe;
        return info;
    }

    // Hands the messages to the parser under key first, then returns a session whose lastMessage
    // and time come from messages.last(), so messages must not be empty and must be in time order
    // for the session to show the newest text.
    QVariant conversation(const QString &key, const QString &name, const QList<DeviceData::SMSInfo> &messages)
    {
        DeviceParser::instance()->setSmsMessages(key, messages);
        DeviceData::SMSSessionInfo session;
        session.key = key;
        session.displayName = name;
        session.lastMessage = QVariant::fromValue(messages.last());
        session.time = messages.last().time;
        session.finished = true;
        session.valid = true;
        return QVariant::fromValue(session);
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    initWidgetKit();
    initChat();
    DeviceData::registerMetaTypes();

    // Stored as the intake stores texts: "<" and ">" as entities.
    const QList<QVariant> list{
        conversation(QStringLiteral("+15550001"), QStringLiteral("Ann"),
                     {message(QStringLiteral("+15550001"), QStringLiteral("&lt;i&gt;hi&lt;/i&gt; & co"), 1600000000,
                              false),
                      message(QStringLiteral("+15550001"), QStringLiteral("see https://example.com"), 1600000060,
                              true)}),
        conversation(QStringLiteral("+15550002"), QStringLiteral("Bob"),
                     {message(QStringLiteral("+15550002"), QStringLiteral("pizza at eight"), 1600000120, false)})};
    // A copy of the fixed list, so that the long case can put Cara's conversation in front of
    // Ann's and Bob's.
    QList<QVariant> records = list;
    if (app.arguments().contains(QStringLiteral("--long"))) {
        QList<DeviceData::SMSInfo> messages;
        // Five hundred texts a minute apart, starting before Ann's first; even numbers are sent
        // from the phone, odd ones received, so the pane alternates sides.
        for (int i = 1; i <= 500; ++i)
            messages.append(message(QStringLiteral("+15550003"), QStringLiteral("Cara message %1").arg(i),
                                    1500000000 + i * 60, i % 2 == 0));
        records.prepend(conversation(QStringLiteral("+15550003"), QStringLiteral("Cara"), messages));
    }
    // The records go into the parser's store first; the view is fed from that same store below,
    // after the window is shown.
    DeviceParser::instance()->setRecords(DeviceData::DeviceGroup, DeviceData::Messages, records);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Chat host"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new NatSmsView(DeviceData::Messages, &window);
    layout->addWidget(view);
    window.resize(1000, 640);
    window.show();
    // The list is read back from the parser rather than passed from records, so the view gets
    // exactly what the store holds.
    view->setDataList(DeviceParser::instance()->records(DeviceData::DeviceGroup, DeviceData::Messages));
    view->setCheckEnabled(true);
    return app.exec();
}
