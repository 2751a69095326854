/*
 * Builds the WhatsApp view: its QML pane and tabs, with a starred tab of session type 101, and the
 * pane's contents and title for the chosen session. Every view registers in one shared owner
 * record that holds the backup owner's number. Setting a new number refreshes the title of each
 * live view. The pane and messageText both reload the session's messages from the device parser by
 * session id.
 */
#include "whatsappchat.h"

#include "chatsummarytexts.h"
#include "chattext.h"
#include "deviceparser.h"
#include "recordorder.h"

#include <QPointer>

using DeviceData::WaMessageInfo;
using DeviceData::WaSessionInfo;

namespace
{
    constexpr int StarredType = 101;

    struct Owner
    {
        QString number;
        QList<QPointer<WhatsAppChat>> views;
    };

    // GUI thread only.
    Owner &owner()
    {
        static Owner shared;
        return shared;
    }
}

WhatsAppChat::WhatsAppChat(int typeId, QWidget *parent)
    : WhatsAppChatBase(typeId, parent)
{
    setupUi(newParts(QStringLiteral("WaModelObj"), QStringLiteral("qrc:/qml/whatsApp/WhatsAppChat.qml")),
            {QStringLiteral(":/Images/native/tabBar/star.png"), QStringLiteral(":/Images/native/tabBar/star_gray.png"),
             QT_TRANSLATE_NOOP("QObject", "Starred message"), StarredType});
    owner().views.append(this);
}

WhatsAppChat::~WhatsAppChat()
{
    owner().views.removeAll(this);
}

void WhatsAppChat::setOwnerNumber(const QString &number)
{
    // An unchanged number refreshes nothing.
    if (owner().number == number)
        return;
    owner().number = number;
    // Null entries are dropped first, so refreshTitle is only called on views that still exist.
    owner().views.removeAll(nullptr);
    for (const QPointer<WhatsAppChat> &view : qAsConst(owner().views))
        view->refreshTitle();
}

QString WhatsAppChat::ownerNumber()
{
    return owner().number;
}

int WhatsAppChat::currentSessionType() const
{
    return sessionProxy()->sessionType();
}

void WhatsAppChat::tabChosen(int tab)
{
    // No title bar on the starred tab.
    messageModel()->setVisibleTitle(kindOfTab(tab) != StarredType);
    showListPage(true);
}

void WhatsAppChat::fillPane(const QVariant &record)
{
    const WaSessionInfo &session = WaChatModel::session(record);
    const QList<QVariant> messages = DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, session.id);
    // A session with no messages leaves the pane as it was.
    if (!messages.isEmpty())
        messageModel()->showSession(session, messages, keyword());
}

QString WhatsAppChat::paneTitle(const QVariant &record) const
{
    const WaSessionInfo &session = WaChatModel::session(record);
    // Starred sessions get a null title; the others get the recipients line, which names the owner
    // from ownerNumber.
    return session.chatKind == StarredType ? QString() : waRecipientsText(session, ownerNumber());
}

QString WhatsAppChat::messageText(int sessionId, int row) const
{
    const QList<QVariant> messages = DeviceParser::instance()->sessionRecords(DeviceData::WhatsApp, sessionId);
    // A row outside the session gives an empty text.
    if (row < 0 || row >= messages.size())
        return QString();
    WaMessageInfo scratch;
    // As sent: the store keeps "<" and ">" as entities.
    return ChatText::plain(RecordOrder::peekRecord(messages.at(row), scratch).text);
}
