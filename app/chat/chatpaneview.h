#pragma once

#include "abstractdataview.h"

#include <QScopedPointer>

#include <atomic>
#include <functional>
#include <memory>

class ChatListModel;
class ChatPaneModel;
class ChatPaneViewPrivate;
class ChatRowDelegate;
class QListView;
class QModelIndex;
class QQuickWidget;
class QUrl;

// What a chat view does, for the Messages, LINE and WhatsApp categories: on
// the left the list of conversations, on the right a QML pane of the chosen
// one's messages, and the scan-result page's operations.
//
// Check states follow the records: a tick is written into the record store's
// row naming the same conversation (ChatListModel::identityOf); ticking all
// writes the store's own list. A search or filter change never waits: it
// emits started, lets the subclass's task look through the messages on the
// search pool and returns; the task's result is applied on the GUI thread,
// then the view recounts, shows the first conversation and emits
// checkStateChanged and finish. A newer search or filter change, clear or a
// new list cancels the running one (which then emits its finish at once);
// destruction cancels it silently.
class ChatPaneView : public AbstractDataView
{
    Q_OBJECT

public:
    ~ChatPaneView() override;

    void appendItem(const QVariant &record) override;
    void setDataList(const QList<QVariant> &records) override;
    // A conversation's record changed (its key, the record).
    void updateItem(const QString &key, const QVariant &record) override;
    void setAllChecked(int checkState, bool visibleOnly, bool refreshHeader) override;
    int checkState(bool visibleOnly) const override;
    CSortFilterProxyModel *proxyModel() const override;
    void setFilterMode(int mode) override;
    void search(const QString &keyword) override;
    void clear() override;

    // "Show All", "Existing" and "Deleted" as the tool bar's counts show them.
    virtual QList<int> typeCounts() const;

    QListView *listView() const;
    QQuickWidget *quickWidget() const;
    // The checked conversations among all and among those the list shows.
    int checkedCount() const;
    int shownCheckedCount() const;
    bool isSearching() const;

signals:
    void exported(const QString &localPath, const QString &strFilename);

protected:
    // Applies a search's result on the GUI thread.
    using Apply = std::function<void()>;
    // Runs on the search pool over what it copied of the list.
    using SearchTask = std::function<Apply(const std::atomic<bool> &cancelled)>;

    ChatPaneView(int typeId, QWidget *parent);
    // Makes the list over the model.
    void setupList(ChatListModel *model, CSortFilterProxyModel *proxy, ChatRowDelegate *delegate);
    // Makes the separator and the quick widget showing source, whose context
    // property contextName is the pane's model; with a provider name, the
    // pane's pictures come through an ImageProvider of that name. The
    // subclass makes list and pane in its own focus order and lays them out.
    void setupPane(ChatPaneModel *pane, const QString &contextName, const QUrl &source,
                   const QString &providerName);
    QWidget *separator() const;

    // The search of the keyword() and filterMode(); filterChange when the
    // filter changed rather than the keyword.
    virtual SearchTask searchTask(bool filterChange) = 0;
    // Fills the pane with the conversation of the record (the pane is empty).
    virtual void fillPane(const QVariant &record) = 0;
    // The title of the pane showing the record's conversation: its "To: "
    // line, in the current language. Null leaves the title as it is.
    virtual QString paneTitle(const QVariant &record) const = 0;
    // The keyword changed: what paints or shows it follows.
    virtual void keywordChanged(const QString &keyword);
    // Puts a new list in (setDataList), before its first conversation is
    // shown.
    virtual void takeList(const QList<QVariant> &records) = 0;
    // Whether a chosen row is shown (not while another page hides the list).
    virtual bool rowsChoosable() const;
    // Shows the first conversation the list shows, or an empty pane.
    virtual void showFirst();
    // Texts set in code, again in the current language; the base sets its
    // own and the pane's title.
    virtual void retranslate();

    // Sets the pane's title of the conversation it shows again.
    void refreshTitle();
    // Cancels a running search and starts it again for what the list holds now.
    void restartSearch();
    void recount(bool withSignals);
    // Shows the conversation at the proxy index in the pane.
    void showSession(const QModelIndex &proxyIndex);
    void clearPane();
    // Sets every record's checkable flag, without signals.
    void setRowsCheckable(bool checkable);
    // Makes the row of the shown conversation current again after a reset.
    void keepShownCurrent();
    QString keyword() const;
    // What names the conversation the pane shows, empty for none.
    QString shownIdentity() const;

    ChatListModel *chatList() const;
    ChatRowDelegate *rowDelegate() const;
    ChatPaneModel *paneModel() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ChatPaneViewPrivate;
    struct SearchJob;

    void onRowChosen(const QModelIndex &proxyIndex);
    void toggleRow(const QModelIndex &proxyIndex);
    void writeCheckState(const QString &identity, int state);
    void startSearch(bool announceCounts, bool filterChange);
    void cancelSearch();
    void completeSearch(const std::shared_ptr<SearchJob> &job, const Apply &apply);

    QScopedPointer<ChatPaneViewPrivate> d;
};
