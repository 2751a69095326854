/*
 * Adds to the session view a third Keep tab whose page replaces the session list with a Keep-type
 * selector. On that tab the pane has no title and shows the kept messages of the selected type,
 * gathered from every session the proxy currently lists. Choosing the tab or a type reloads them.
 * Other tabs keep the base behaviour, and a chosen session's messages are fetched from the device
 * parser by session id.
 */
#include "linechat.h"

#include "chatsummarytexts.h"
#include "deviceparser.h"
#include "linekeeptableheaderview.h"

using DeviceData::LineInfo;
using DeviceData::LineSessionInfo;

LineChat::LineChat(int typeId, QWidget *parent)
    : LineChatBase(typeId, parent)
{
    // The Keep header is made before setupUi so that it can be passed in as the stack's second
    // page.
    m_keep = new LineKeepTableHeaderView(this);
    Parts parts = newParts(QStringLiteral("LineModelObj"), QStringLiteral("qrc:/qml/line/LineChat.qml"));
    parts.otherPage = m_keep;
    connect(m_keep, &LineKeepTableHeaderView::sigClickedKeepType, this, &LineChat::onKeepType);
    setupUi(parts, {QStringLiteral(":/Images/native/tabBar/keep.png"),
                    QStringLiteral(":/Images/native/tabBar/keep_gray.png"), QT_TRANSLATE_NOOP("QObject", "LINE Keep"),
                    KeepKind});
}

int LineChat::currentSessionKind() const
{
    return sessionProxy()->kind();
}

LineKeepTableHeaderView *LineChat::keepHeader() const
{
    return m_keep;
}

void LineChat::tabChosen(int tab)
{
    if (tab != KeepTab) {
        LineChatBase::tabChosen(tab);
        return;
    }
    // Each time the tab is chosen, the title is hidden and cleared and the selector and proxy are
    // reset to type 0 before page 1 is shown.
    messageModel()->setVisibleTitle(false);
    messageModel()->setTitle(QString());
    m_keep->setCurrentRow(0);
    sessionProxy()->setKeepType(0);
    showListPage(false);
}

void LineChat::showFirst()
{
    // The Keep kind has no single first session to show, so the gathered Keep items are loaded
    // instead.
    if (sessionProxy()->kind() == KeepKind) {
        loadKeep();
        return;
    }
    LineChatBase::showFirst();
}

void LineChat::onKeepType(int type)
{
    sessionProxy()->setKeepType(type);
    loadKeep();
}

void LineChat::loadKeep()
{
    // The pane is cleared first, so a call while another kind is current leaves it empty.
    clearPane();
    if (sessionProxy()->kind() != KeepKind)
        return;
    QVector<LineChatInfoModel::Conversation> keep;
    const DeviceParser *store = DeviceParser::instance();
    // Only proxy rows are read, so only sessions passing the current filter contribute.
    for (int row = 0; row < sessionProxy()->rowCount(); ++row) {
        const LineSessionInfo &session = LineChatModel::session(sessionProxy()->index(row, 0).data(Qt::DisplayRole));
        keep.append({session, store->lineSessions(session.id)});
    }
    messageModel()->showKeep(keep, sessionProxy()->keepType(), keyword());
}

QString LineChat::paneTitle(const QVariant &record) const
{
    const LineSessionInfo &session = LineChatModel::session(record);
    // Keep sessions get an empty title.
    return session.chatKind == KeepKind ? QString() : lineRecipientsText(session);
}

void LineChat::fillPane(const QVariant &record)
{
    const LineSessionInfo &session = LineChatModel::session(record);
    const QList<LineInfo> messages = DeviceParser::instance()->lineSessions(session.id);
    // A session without messages leaves the pane as it is.
    if (!messages.isEmpty())
        messageModel()->showSession({session, messages}, keyword());
}

QString LineChat::messageText(int sessionId, int row) const
{
    const QList<LineInfo> messages = DeviceParser::instance()->lineSessions(sessionId);
    // A row out of range gives an empty text.
    return row >= 0 && row < messages.size() ? messages.at(row).text : QString();
}
