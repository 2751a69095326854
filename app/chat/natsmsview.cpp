/*
 * Shows the Messages conversations as a list on the left and the chosen conversation in a QML pane
 * on the right, plugging four models into ChatPaneView. A search runs in two stages. searchTask
 * copies each conversation's key, name, deleted flag and last message. runSearchTask then walks
 * the stored messages and returns one result per key. The closure it returns writes visibility,
 * preview and time back into the list records and re-sorts the proxy. fillPane and paneTitle fetch
 * messages from DeviceParser by session key on every call.
 */
#include "natsmsview.h"

#include "deviceparser.h"
#include "natsmsitemdelegate.h"
#include "natsmslistmodel.h"
#include "natsmsmodel.h"
#include "natsmsproxymodel.h"
#include "recordaccess.h"
#include "smsmatch.h"

#include <QHBoxLayout>
#include <QHash>
#include <QListView>
#include <QQuickWidget>
#include <QUrl>

using DeviceData::SMSInfo;
using DeviceData::SmsMessageList;
using DeviceData::SMSSessionInfo;

namespace
{
    // The walk over one conversation looks at its cancel flag this often.
    constexpr int CancelCheckEvery = 4096;

    // What a search needs of one conversation, copied on the GUI thread.
    struct SearchItem
    {
        QString key;
        QString name;
        bool deleted = false;
        QVariant lastMessage;
    };

    // What it found for one conversation.
    struct SearchResult
    {
        bool visible = false;
        // The conversation previews and sorts by message from now on.
        bool moved = false;
        QVariant message;
        qint64 time = 0;
        bool clearPreview = false;
    };

    // Mode 1 keeps only matched conversations that are not deleted, mode 2 only matched deleted
    // ones, and any other mode every matched one; an unmatched conversation is never shown.
    bool shownForMode(bool matched, bool deleted, int mode)
    {
        switch (mode) {
        case 1: return matched && !deleted;
        case 2: return matched && deleted;
        default: return matched;
        }
    }

    // On the search pool. Empty when cancelled.
    QHash<QString, SearchResult> runSearchTask(const QVector<SearchItem> &items, const QString &keyword, int mode,
                                               const std::atomic<bool> &cancelled)
    {
        // Keyed by session key. Returning an empty hash on cancel means the apply step finds no
        // key and leaves every record's fields as they were.
        QHash<QString, SearchResult> results;
        results.reserve(items.size());
        const DeviceParser *store = DeviceParser::instance();
        for (const SearchItem &item : items) {
            if (cancelled)
                return {};
            SearchResult result;
            const SmsMessageList messages = store->smsMessages(item.key);
            bool matched = false;
            // An empty keyword matches every conversation, so a filter mode alone still decides
            // visibility.
            if (keyword.isEmpty()) {
                // Back to the conversation's own last message, whatever an
                // earlier search previewed.
                matched = true;
                result.moved = true;
                result.message = messages.isEmpty() ? item.lastMessage : QVariant::fromValue(messages.last());
                result.time = result.message.value<SMSInfo>().time;
                result.clearPreview = true;
            } else {
                // Walks from the end backwards, the same end messages.last() treats as latest, and
                // stops at the first hit. A conversation with no hit keeps moved false, so its
                // earlier preview and time stay.
                for (int i = messages.size() - 1; i >= 0; --i) {
                    // The distance from the end starts at 1, so with 10000 messages the flag is
                    // read at i = 5904 and i = 1808.
                    if ((messages.size() - i) % CancelCheckEvery == 0 && cancelled)
                        return {};
                    const SMSInfo &message = messages.at(i);
                    if (smsMatchesKeyword(message, item.name, keyword)) {
                        matched = true;
                        result.moved = true;
                        result.message = QVariant::fromValue(message);
                        result.time = message.time;
                        break;
                    }
                }
            }
            result.visible = shownForMode(matched, item.deleted, mode);
            results.insert(item.key, result);
        }
        return results;
    }
}

// All four models are parented to the view and are deleted with it.
NatSmsView::NatSmsView(int typeId, QWidget *parent)
    : ChatPaneView(typeId, parent)
    , m_list(new NatSmsListModel(this))
    , m_proxy(new NatSmsProxyModel(this))
    , m_delegate(new NatSmsItemDelegate(this))
    , m_messages(new NatSmsModel(this))
{
    // Closing the view hides it instead of deleting it, so the models and list survive a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setupList(m_list, m_proxy, m_delegate);
    setupPane(m_messages, QStringLiteral("smsModelObj"), QUrl(QStringLiteral("qrc:/qml/NatSMS/NatSmsView.qml")),
              QString());
    retranslate();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 2 and 3 split spare width 2:3 between list and pane; the separator, at 0, keeps its
    // own size.
    layout->addWidget(listView(), 2);
    layout->addWidget(separator(), 0);
    layout->addWidget(quickWidget(), 3);
    connect(m_messages, &NatSmsModel::sigExportFile, this, &NatSmsView::exported);
}

NatSmsView::~NatSmsView() = default;

void NatSmsView::takeList(const QList<QVariant> &records)
{
    m_list->setList(records, false);
}

void NatSmsView::setMessageList(const QList<QVariant> &records)
{
    m_list->setList(records, true);
    keepShownCurrent();
}

void NatSmsView::resetMessages()
{
    m_list->resetRecords(m_list->records());
    m_proxy->sort(0, Qt::AscendingOrder);
    keepShownCurrent();
}

void NatSmsView::setCheckEnabled(bool enabled)
{
    // Row checkability changes only while the message model is disabled; a repeat call while
    // enabled only sets the model flag.
    if (!m_messages->isEnabled())
        setRowsCheckable(enabled);
    m_messages->setEnabled(enabled);
    // Repaints the list so the delegate redraws rows with the new state at once.
    listView()->viewport()->update();
}

void NatSmsView::keywordChanged(const QString &keyword)
{
    m_delegate->setKeyword(keyword);
}

ChatPaneView::SearchTask NatSmsView::searchTask(bool filterChange)
{
    // Copies are taken here so the search work reads none of m_list.
    QVector<SearchItem> items;
    items.reserve(m_list->recordCount());
    for (const QVariant &record : m_list->records()) {
        const SMSSessionInfo &session = NatSmsListModel::session(record);
        items.append({session.key, session.displayName, session.deleted, session.lastMessage});
    }
    const QString keyword = this->keyword();
    const int mode = filterMode();
    // Without a keyword the list's own order comes back.
    const bool newestFirst = filterChange || !keyword.isEmpty();
    // The outer lambda does the search; only the inner closure it returns touches m_list and
    // m_proxy.
    return [this, items, keyword, mode, newestFirst](const std::atomic<bool> &cancelled) -> Apply {
        const QHash<QString, SearchResult> results = runSearchTask(items, keyword, mode, cancelled);
        return [this, results, newestFirst] {
            // Reads the records afresh, so conversations added since the copy have no result and
            // are skipped unchanged.
            QList<QVariant> records = m_list->records();
            for (QVariant &record : records) {
                SMSSessionInfo session = NatSmsListModel::session(record);
                const auto found = results.constFind(session.key);
                if (found == results.constEnd())
                    continue;
                // Only what the search decides: a tick given meanwhile stays.
                session.valid = found->visible;
                if (found->moved) {
                    session.lastMessage = found->message;
                    session.time = found->time;
                }
                // Only the empty-keyword pass sets clearPreview, dropping whatever session.extra
                // held.
                if (found->clearPreview)
                    session.extra = QVariant();
                record = QVariant::fromValue(session);
            }
            m_list->resetRecords(records);
            // For example an empty keyword with no filter change gives sort(-1), restoring the
            // list's own order.
            if (newestFirst)
                m_proxy->sort(0, Qt::AscendingOrder);
            else
                m_proxy->sort(-1);
        };
    };
}

void NatSmsView::buildMessageRows(const QModelIndex &proxyIndex)
{
    showSession(proxyIndex);
}

void NatSmsView::fillPane(const QVariant &record)
{
    const SMSSessionInfo &session = NatSmsListModel::session(record);
    // An empty conversation leaves the pane showing what it showed before.
    const SmsMessageList messages = DeviceParser::instance()->smsMessages(session.key);
    if (!messages.isEmpty())
        m_messages->showConversation(messages, session.displayName, keyword());
}

QString NatSmsView::paneTitle(const QVariant &record) const
{
    const DeviceParser *store = DeviceParser::instance();
    const SmsMessageList messages = store->smsMessages(NatSmsListModel::session(record).key);
    if (messages.isEmpty())
        return QString();
    // For participants "123,,456" with 123 saved as contact "Home", the title becomes "To:
    // Home(123), 456"; SkipEmptyParts drops the empty piece.
    QString title = QObject::tr("To: ");
    const QStringList handles = messages.last().participants.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &handle : handles) {
        DeviceData::ContactInfo contact;
        if (store->findContactByNumber(handle, contact))
            title += QStringLiteral("%1(%2), ").arg(contact.sortName, handle);
        else
            title += handle + QLatin1String(", ");
    }
    // Drops the separator after the last handle; with no handles the title stays "To: ".
    if (title.endsWith(QLatin1String(", ")))
        title.chop(2);
    return title;
}

// Accessors hand out the models the constructor made; the view keeps ownership.
NatSmsListModel *NatSmsView::listModel() const
{
    return m_list;
}

NatSmsItemDelegate *NatSmsView::itemDelegate() const
{
    return m_delegate;
}

NatSmsModel *NatSmsView::messageModel() const
{
    return m_messages;
}
