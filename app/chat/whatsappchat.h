#pragma once

#include "chatsessionview.h"
#include "wachatinfomodel.h"
#include "wachatmodel.h"
#include "wachatproxymodel.h"

using WhatsAppChatBase = ChatAppView<WaChatModel, WaChatProxyModel, WaChatInfoModel>;

// The WhatsApp category (0x20000): individual chats, group chats and starred
// messages in three tabs, the chosen chat's messages in the QML pane
// ("qrc:/qml/whatsApp/WhatsAppChat.qml"), its pictures through the image
// provider "waProvider". The pane's title is the chat's "To: " line, which
// names the backup's owner as "You" (setOwnerNumber); the starred tab has
// none.
class WhatsAppChat : public WhatsAppChatBase
{
    Q_OBJECT

public:
    static constexpr int StarredTab = AppTab;

    explicit WhatsAppChat(int typeId, QWidget *parent = nullptr);
    ~WhatsAppChat() override;

    // The session type of the current tab: 0, 2 or 101.
    int currentSessionType() const;

    // The number WhatsApp is registered with in the backup being shown, for
    // every WhatsApp view; the shell sets it when a scan ends.
    static void setOwnerNumber(const QString &number);
    static QString ownerNumber();

protected:
    void fillPane(const QVariant &session) override;
    QString messageText(int sessionId, int row) const override;
    void tabChosen(int tab) override;
    // The chat's "To: " line; null on the starred tab.
    QString paneTitle(const QVariant &session) const override;
};
