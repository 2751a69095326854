/*
 * Adds the session roles and the two-half reload on top of ChatListModel. extraData maps each
 * session role to a record accessor or to the stored keyword. kindCounts returns what the last
 * applyReload stored, and cleared drops it. reloadTask copies, on the calling thread, each session
 * with its id, kind and deleted flag, plus the subclass's matcher, so the returned job reads no
 * model state. applyReload then writes each Found back by id and resets the list in one step.
 */
#include "chatsessionmodel.h"

#include "recordaccess.h"

ChatSessionModel::ChatSessionModel(QObject *parent)
    : ChatListModel(parent)
{
}

// Sessions are never starred here; only a subclass override can mark one.
bool ChatSessionModel::isStarred(const QVariant &) const
{
    return false;
}

QString ChatSessionModel::identityOf(const QVariant &session) const
{
    // The identity is the decimal session id, so check states follow sessions by id.
    return QString::number(sessionIdOf(session));
}

QVariant ChatSessionModel::extraData(const QVariant &session, int role) const
{
    switch (role) {
    case KeywordRole:
        return m_keyword;
    case NameRole:
        return nameOf(session);
    case TimeTextRole:
        return timeTextOf(session);
    case SummaryRole:
        return summaryOf(session);
    case GroupRole:
        return isGroup(session);
    case StarredRole:
        return isStarred(session);
    case SessionIdRole:
        return sessionIdOf(session);
    case KindRole:
        return kindOf(session);
    default:
        return QVariant();
    }
}

void ChatSessionModel::cleared()
{
    m_counts.clear();
}

QString ChatSessionModel::keyword() const
{
    return m_keyword;
}

void ChatSessionModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
}

QMap<int, ChatSessionModel::Counts> ChatSessionModel::kindCounts() const
{
    return m_counts;
}

std::function<ChatSessionModel::ReloadResult(const std::atomic<bool> &)>
ChatSessionModel::reloadTask(const QString &keyword, int filterMode) const
{
    struct Item
    {
        QVariant session;
        int id;
        int kind;
        bool deleted;
    };
    QVector<Item> items;
    items.reserve(recordCount());
    for (const QVariant &session : records())
        items.append({session, sessionIdOf(session), kindOf(session), DeviceData::isDeleted(session)});
    // The matcher is taken here, on the calling thread, and copied into the job with the keyword
    // and mode.
    const Matcher match = matcher();
    return [items, keyword, filterMode, match](const std::atomic<bool> &cancelled) {
        ReloadResult result;
        for (const Item &item : items) {
            // Cancellation is checked before each session as well as inside the matcher. A
            // cancelled job returns an empty result and drops any partial counts.
            if (cancelled)
                return ReloadResult();
            Found found;
            const bool matched = match(item.session, keyword, cancelled, found);
            if (matched) {
                // Counts are kept per kind only for matched sessions; operator[] creates a zeroed
                // Counts the first time a kind matches.
                Counts &counts = result.counts[item.kind];
                ++(item.deleted ? counts.deleted : counts.existing);
                counts.total = counts.existing + counts.deleted;
            }
            // Mode 1 shows existing sessions and mode 2 deleted ones, while any other value shows
            // every match. The counts above ignore the mode, so a deleted match under mode 1 is
            // counted as deleted but hidden.
            switch (filterMode) {
            case 1: found.visible = matched && !item.deleted; break;
            case 2: found.visible = matched && item.deleted; break;
            default: found.visible = matched; break;
            }
            // Every session gets an entry, matched or not, so applyReload also hides non-matching
            // ones; for a repeated id, the later session's Found wins.
            result.sessions.insert(item.id, found);
        }
        return result;
    };
}

void ChatSessionModel::applyReload(const ReloadResult &result)
{
    QList<QVariant> sessions = records();
    for (QVariant &session : sessions) {
        // A session whose id the result lacks keeps its record unchanged, as with the empty result
        // of a cancelled job.
        const auto found = result.sessions.constFind(sessionIdOf(session));
        if (found != result.sessions.constEnd())
            apply(session, found.value());
    }
    m_counts = result.counts;
    // The whole list is replaced in one reset after the counts are stored.
    resetRecords(sessions);
}
