/*
 * Builds and drives a two-column chat view: a tab bar over a stacked page on the left, a
 * separator, and the message pane on the right. The left page is the session list, optionally
 * followed by one other page. setupUi must run once before any other method, since they all
 * dereference the models, proxy, tab bar and stack it stores in the private object. A tab change
 * sets the proxy's session kind from the tab table, lets the subclass react through tabChosen,
 * refilters, recounts, shows the first session and restarts a running search. A search builds a
 * reload task from the current keyword and filter mode; its result is applied back to the session
 * model and refiltered. The pane's export signal is forwarded, and its copy requests become an
 * application event carrying the message text.
 */
#include "chatsessionview.h"

#include "appevent.h"
#include "chatinfomodel.h"
#include "chatsessiondelegate.h"
#include "chatsessionmodel.h"
#include "chatsessionproxymodel.h"
#include "customtabbar.h"
#include "recordaccess.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QListView>
#include <QQuickWidget>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace
{
    // The main window's request: copy a text, or tell the user to export.
    constexpr int ChatRequestEvent = 1019;
}

// Holds the view's parts: the session model, proxy and pane model are taken from Parts as given,
// while the delegate is created in setupUi with the view as its parent.
class ChatSessionViewPrivate
{
public:
    CustomTabBar *tabBar = nullptr;
    QStackedLayout *stack = nullptr;
    ChatSessionModel *sessions = nullptr;
    ChatSessionProxyModel *proxy = nullptr;
    ChatSessionDelegate *delegate = nullptr;
    ChatInfoModel *messages = nullptr;
    // Indexed like the tab bar, so kindOfTab and retranslate read an entry by the tab's index.
    QList<ChatSessionView::Tab> tabs;
};

ChatSessionView::ChatSessionView(int typeId, QWidget *parent)
    : ChatPaneView(typeId, parent)
    , d(new ChatSessionViewPrivate)
{
    // Closing the view destroys it, and the private object goes with it through d.
    setAttribute(Qt::WA_DeleteOnClose);
}

ChatSessionView::~ChatSessionView() = default;

void ChatSessionView::setupUi(const Parts &parts, const Tab &third)
{
    d->sessions = parts.sessions;
    d->proxy = parts.proxy;
    d->delegate = new ChatSessionDelegate(this);
    d->messages = parts.messages;
    // The group tab has index 1 but kind 2, so kindOfTab(1) returns 2; the third tab's kind is
    // whatever the caller passes in third.
    d->tabs = {{QStringLiteral(":/Images/native/tabBar/persion.png"),
                QStringLiteral(":/Images/native/tabBar/persion_gray.png"),
                QT_TRANSLATE_NOOP("QObject", "Individual message"), 0},
               {QStringLiteral(":/Images/native/tabBar/group.png"),
                QStringLiteral(":/Images/native/tabBar/group_gray.png"), QT_TRANSLATE_NOOP("QObject", "Group message"),
                2},
               third};

    // The stack is made without a parent and becomes owned once the left layout holding it is
    // added to the view's layout below.
    d->stack = new QStackedLayout;
    d->tabBar = new CustomTabBar(this);
    setupPane(d->messages, parts.contextName, parts.source, parts.providerName);
    setupList(d->sessions, d->proxy, d->delegate);

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(d->tabBar);
    left->addLayout(d->stack);
    // Page 0 is always the list and page 1 the optional other page; showListPage and rowsChoosable
    // rely on this order.
    d->stack->addWidget(listView());
    if (parts.otherPage)
        d->stack->addWidget(parts.otherPage);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch factors give the left column and the pane a 2:3 share of the width, with the
    // separator kept at its own size.
    layout->addLayout(left, 2);
    layout->addWidget(separator(), 0);
    layout->addWidget(quickWidget(), 3);

    // Icons are passed grey first, then coloured; the text is translated here and again by
    // retranslate.
    for (const Tab &tab : qAsConst(d->tabs))
        d->tabBar->addTab(tab.greyIcon, tab.colouredIcon, QObject::tr(tab.text));
    // Run once here so the freshly added tab buttons get their tooltips and accessible names.
    retranslate();

    // Connections are made before tab 0 is chosen at the end, so a currentChanged emitted by that
    // choice reaches onTab.
    connect(d->tabBar, &CustomTabBar::currentChanged, this, &ChatSessionView::onTab);
    connect(d->messages, qOverload<const QString &, const QString &>(&ChatInfoModel::sigExportFile), this,
            &ChatSessionView::exported);
    connect(d->messages, qOverload<const QString &, const QVariant &>(&ChatInfoModel::sigTryToUse), this,
            &ChatSessionView::postChatRequest);
    d->tabBar->setCurrentIndex(0);
}

void ChatSessionView::retranslate()
{
    ChatPaneView::retranslate();
    // The tabs were made after the window recorded its texts.
    const QList<QAbstractButton *> buttons = d->tabBar->findChildren<QAbstractButton *>();
    // Buttons are paired with tabs by position, up to the shorter of the two lists, so an extra
    // child button is never indexed past the tab table.
    for (int i = 0; i < buttons.size() && i < d->tabs.size(); ++i) {
        const QString text = QObject::tr(d->tabs.at(i).text);
        buttons.at(i)->setToolTip(text);
        buttons.at(i)->setAccessibleName(text);
    }
}

// Same as setMessageList, but also recounts the tool bar for the current tab.
void ChatSessionView::takeList(const QList<QVariant> &records)
{
    d->sessions->setList(records, true);
    d->proxy->refilter();
    // The tool bar's counts are the tab's from the first list on.
    recount(true);
}

void ChatSessionView::setMessageList(const QList<QVariant> &records)
{
    d->sessions->setList(records, true);
    d->proxy->refilter();
}

void ChatSessionView::setCheckEnabled(bool enabled)
{
    // Row check boxes and the pane's enabled state follow the same flag.
    setRowsCheckable(enabled);
    d->messages->setEnabled(enabled);
}

void ChatSessionView::keywordChanged(const QString &keyword)
{
    // Both the list and the pane keep the keyword, so matches are highlighted in each.
    d->sessions->setKeyword(keyword);
    d->messages->setKeyword(keyword);
}

ChatPaneView::SearchTask ChatSessionView::searchTask(bool)
{
    // The reload task is built here on the calling thread; the returned task runs it under the
    // cancel flag and hands back an apply step. The apply step writes the result into the session
    // model and refilters. The filter-change flag is not used, and the apply step captures this.
    const auto task = d->sessions->reloadTask(keyword(), filterMode());
    return [this, task](const std::atomic<bool> &cancelled) -> Apply {
        const ChatSessionModel::ReloadResult result = task(cancelled);
        return [this, result] {
            d->sessions->applyReload(result);
            d->proxy->refilter();
        };
    };
}

QList<int> ChatSessionView::typeCounts() const
{
    int existing = 0;
    int deleted = 0;
    const int kind = d->proxy->kind();
    // With a keyword, the counts come from the model's per-kind table, and a kind missing there
    // gives zeros through value(). Without one, each record of the proxy's kind is counted by its
    // deleted flag. For example, deleted flags false, true, false give {3, 2, 1}.
    if (!d->sessions->keyword().isEmpty()) {
        const ChatSessionModel::Counts counts = d->sessions->kindCounts().value(kind);
        existing = counts.existing;
        deleted = counts.deleted;
    } else {
        for (const QVariant &record : d->sessions->records()) {
            if (d->sessions->kindOf(record) != kind)
                continue;
            // Increments whichever counter the record's deleted flag selects.
            ++(DeviceData::isDeleted(record) ? deleted : existing);
        }
    }
    return {existing + deleted, existing, deleted};
}

void ChatSessionView::clear()
{
    // The kind is reset before the base clear, then tab 0 is chosen again.
    d->proxy->setKind(0);
    ChatPaneView::clear();
    d->tabBar->setCurrentIndex(0);
}

int ChatSessionView::selectedCount() const
{
    // Returns the proxy's session kind, for example 2 while the group tab is current.
    return d->proxy->kind();
}

void ChatSessionView::onTab(int tab)
{
    // The kind is set first, so tabChosen, the refilter, the recount and showFirst all see the new
    // tab's kind; a tab outside the table gives kind 0.
    d->proxy->setKind(kindOfTab(tab));
    tabChosen(tab);
    d->proxy->refilter();
    recount(true);
    showFirst();
    // A running reload is made again for what the tab shows now.
    restartSearch();
}

void ChatSessionView::tabChosen(int)
{
    d->messages->setVisibleTitle(true);
    showListPage(true);
}

void ChatSessionView::showListPage(bool list)
{
    // Page 1 is shown only when it is asked for and exists; with only the list added, index 0 is
    // used either way.
    d->stack->setCurrentIndex(list || d->stack->count() < 2 ? 0 : 1);
}

bool ChatSessionView::rowsChoosable() const
{
    // Rows can be chosen only while the list page is on top.
    return d->stack->currentIndex() == 0;
}

int ChatSessionView::shownSessionId() const
{
    const QString shown = shownIdentity();
    // An empty identity means none (-1); a non-numeric one gives 0 through toInt.
    return shown.isEmpty() ? -1 : shown.toInt();
}

int ChatSessionView::kindOfTab(int tab) const
{
    // An out-of-range tab yields a value-initialized Tab, whose kind is 0.
    return d->tabs.value(tab).kind;
}

int ChatSessionView::currentTab() const
{
    return d->tabBar->currentIndex();
}

void ChatSessionView::postChatRequest(const QString &type, const QVariant &value)
{
    // An empty type posts the event with an empty value.
    if (type.isEmpty()) {
        postAppEvent(ChatRequestEvent, QVariant());
        return;
    }
    // The value is expected as "sessionId|row": "12|4" gives messageText(12, 4). Any other shape,
    // such as "|4", which leaves a single part, posts the type with an empty text.
    const QStringList parts = value.toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QString text;
    if (parts.size() == 2)
        text = messageText(parts.at(0).toInt(), parts.at(1).toInt());
    postAppEvent(ChatRequestEvent, QVariant::fromValue(qMakePair(type, QVariant(text))));
}

CustomTabBar *ChatSessionView::tabBar() const
{
    return d->tabBar;
}

ChatSessionModel *ChatSessionView::sessionModel() const
{
    return d->sessions;
}

ChatSessionProxyModel *ChatSessionView::sessionProxy() const
{
    return d->proxy;
}

ChatSessionDelegate *ChatSessionView::sessionDelegate() const
{
    return d->delegate;
}

ChatInfoModel *ChatSessionView::messageModel() const
{
    return d->messages;
}
