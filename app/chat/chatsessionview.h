#pragma once

#include "chatpaneview.h"

#include <QScopedPointer>
#include <QStringList>
#include <QUrl>

class ChatInfoModel;
class ChatSessionDelegate;
class ChatSessionModel;
class ChatSessionProxyModel;
class ChatSessionViewPrivate;
class CustomTabBar;

// What the LINE and WhatsApp views share (ChatPaneView): a tab bar over the
// session list (or a page of the subclass's own), one tab per session kind.
// A search or filter change hands a copy of the sessions to the search pool;
// the result (each session's visible flag, last message and time, and the
// counts per kind) is taken back by session id. A tab change restarts a
// running one.
class ChatSessionView : public ChatPaneView
{
    Q_OBJECT

public:
    ~ChatSessionView() override;

    // Replaces the list, all of it shown; no recount.
    void setMessageList(const QList<QVariant> &records) override;
    void setCheckEnabled(bool enabled) override;
    void clear() override;

    // The session kind of the current tab, which the scan-result page reads.
    Q_INVOKABLE int selectedCount() const;
    // "Show All", "Existing" and "Deleted" of the tab's sessions, as the
    // tab's counts show them.
    Q_INVOKABLE QList<int> typeCounts() const override;

    CustomTabBar *tabBar() const;
    ChatSessionModel *sessionModel() const;
    ChatSessionProxyModel *sessionProxy() const;
    ChatSessionDelegate *sessionDelegate() const;
    ChatInfoModel *messageModel() const;

    // The tabs: individual and group chats, then the app's own.
    enum TabIndex
    {
        IndividualTab = 0,
        GroupTab = 1,
        AppTab = 2
    };

    struct Tab
    {
        QString colouredIcon;
        QString greyIcon;
        // Untranslated.
        const char *text;
        // The kind of the sessions the tab shows.
        int kind;
    };

protected:
    struct Parts
    {
        ChatSessionModel *sessions = nullptr;
        ChatSessionProxyModel *proxy = nullptr;
        ChatInfoModel *messages = nullptr;
        // The pane's context property and image provider.
        QString contextName;
        QString providerName;
        QUrl source;
        // A page shown in place of the list on some tab, or null.
        QWidget *otherPage = nullptr;
    };

    ChatSessionView(int typeId, QWidget *parent);
    // Builds the view: the individual and group tabs, then third; tab 0 is
    // chosen.
    void setupUi(const Parts &parts, const Tab &third);

    // The text of message row of a session, for "copy-message".
    virtual QString messageText(int sessionId, int row) const = 0;
    // What a tab change does beside choosing the kind; the default shows the
    // list and the pane's title.
    virtual void tabChosen(int tab);

    SearchTask searchTask(bool filterChange) override;
    void keywordChanged(const QString &keyword) override;
    void takeList(const QList<QVariant> &records) override;
    bool rowsChoosable() const override;
    void retranslate() override;

    void showListPage(bool list);
    int currentTab() const;
    int kindOfTab(int tab) const;
    // The session the pane shows, -1 none.
    int shownSessionId() const;

private:
    void onTab(int tab);
    void postChatRequest(const QString &type, const QVariant &value);

    QScopedPointer<ChatSessionViewPrivate> d;
};

// One app's view over its own session model, proxy and pane model: it makes
// them, and its accessors give them typed.
template <class Sessions, class Proxy, class Messages>
class ChatAppView : public ChatSessionView
{
public:
    Sessions *sessionModel() const { return static_cast<Sessions *>(ChatSessionView::sessionModel()); }
    Proxy *sessionProxy() const { return static_cast<Proxy *>(ChatSessionView::sessionProxy()); }
    Messages *messageModel() const { return static_cast<Messages *>(ChatSessionView::messageModel()); }

protected:
    ChatAppView(int typeId, QWidget *parent)
        : ChatSessionView(typeId, parent)
    {
    }

    // The parts with new models, the pane's context property contextName,
    // its document source and the pane model's image provider.
    Parts newParts(const QString &contextName, const QString &source)
    {
        Parts parts;
        parts.sessions = new Sessions(this);
        parts.proxy = new Proxy(this);
        parts.messages = new Messages(this);
        parts.contextName = contextName;
        parts.providerName = QLatin1String(Messages::ProviderName);
        parts.source = QUrl(source);
        return parts;
    }
};
