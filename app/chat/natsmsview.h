#pragma once

#include "chatpaneview.h"

class NatSmsItemDelegate;
class NatSmsListModel;
class NatSmsModel;
class NatSmsProxyModel;

// The Messages category (id 2) (ChatPaneView): its conversations on the
// left, the chosen conversation's messages on the right in a QML pane
// ("qrc:/qml/NatSMS/"). A search looks through every message of every
// conversation; its result changes only each conversation's shown flag,
// preview and time.
class NatSmsView : public ChatPaneView
{
    Q_OBJECT

public:
    explicit NatSmsView(int typeId, QWidget *parent = nullptr);
    ~NatSmsView() override;

    // Replaces the list, all of it shown.
    void setMessageList(const QList<QVariant> &records) override;
    // Shows the list again, newest conversation first.
    void resetMessages() override;
    void setCheckEnabled(bool enabled) override;

    // Shows the conversation at the proxy index in the pane.
    void buildMessageRows(const QModelIndex &proxyIndex);

    NatSmsListModel *listModel() const;
    NatSmsItemDelegate *itemDelegate() const;
    NatSmsModel *messageModel() const;

protected:
    SearchTask searchTask(bool filterChange) override;
    void fillPane(const QVariant &record) override;
    void keywordChanged(const QString &keyword) override;
    void takeList(const QList<QVariant> &records) override;
    // The "To: " line of the conversation's last message; null without messages.
    QString paneTitle(const QVariant &record) const override;

private:
    NatSmsListModel *m_list = nullptr;
    NatSmsProxyModel *m_proxy = nullptr;
    NatSmsItemDelegate *m_delegate = nullptr;
    NatSmsModel *m_messages = nullptr;
};
