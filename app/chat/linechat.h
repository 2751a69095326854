#pragma once

#include "chatsessionview.h"
#include "linechatinfomodel.h"
#include "linechatmodel.h"
#include "linechatproxymodel.h"

class LineKeepTableHeaderView;

using LineChatBase = ChatAppView<LineChatModel, LineChatProxyModel, LineChatInfoModel>;

// The LINE category (0x40000): one-to-one chats, group chats and LINE Keep in
// three tabs. A chat's messages show in the QML pane
// ("qrc:/qml/line/LineChat.qml", pictures through "LineProvider") under its
// "To: " line; on the Keep tab the left column is the Keep selector and the
// pane shows the kept items of the chosen kind from every Keep session,
// without a title.
class LineChat : public LineChatBase
{
    Q_OBJECT

public:
    static constexpr int KeepTab = AppTab;
    static constexpr int KeepKind = 100;

    explicit LineChat(int typeId, QWidget *parent = nullptr);

    // The session kind of the current tab: 0, 2 or 100.
    int currentSessionKind() const;
    LineKeepTableHeaderView *keepHeader() const;

protected:
    void fillPane(const QVariant &session) override;
    QString messageText(int sessionId, int row) const override;
    void tabChosen(int tab) override;
    void showFirst() override;
    // The chat's "To: " line; null for the Keep sessions.
    QString paneTitle(const QVariant &session) const override;

private:
    void onKeepType(int type);
    void loadKeep();

    LineKeepTableHeaderView *m_keep = nullptr;
};
