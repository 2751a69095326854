#pragma once

#include "chatlistmodel.h"
#include "recordorder.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>

// The chat sessions of the LINE or WhatsApp view (ChatListModel), of the
// kinds the tabs show. WaChatModel and LineChatModel read their own record
// type. Beside the list's roles: 363 the model's keyword and the plain texts
// a row shows (NameRole ...).
//
// A reload (search or filter) is made in two halves: reloadTask() gives a job
// that works on a copy of the sessions off the GUI thread, and applyReload
// takes its result back into the list by session id.
class ChatSessionModel : public ChatListModel
{
    Q_OBJECT

public:
    enum Role
    {
        KeywordRole = 363,
        NameRole = 380,
        TimeTextRole,
        SummaryRole,
        // No picture of its own: the group picture, else the person.
        GroupRole,
        StarredRole,
        SessionIdRole,
        KindRole
    };

    struct Counts
    {
        int total = 0;
        int existing = 0;
        int deleted = 0;
    };

    // What a reload decided for one session.
    struct Found
    {
        bool visible = false;
        QVariant lastMessage;
        qint64 time = 0;
        bool timeChanged = false;
    };

    struct ReloadResult
    {
        QHash<int, Found> sessions;
        QMap<int, Counts> counts;
    };

    // Finds a session's newest message that the keyword finds (its last one
    // without a keyword); false when there is none. Any thread; looks at
    // cancelled as it goes.
    using Matcher = std::function<bool(const QVariant &session, const QString &keyword,
                                       const std::atomic<bool> &cancelled, Found &found)>;

    explicit ChatSessionModel(QObject *parent = nullptr);

    QString keyword() const;
    void setKeyword(const QString &keyword);
    // Per session kind, the matching sessions of the last reload.
    QMap<int, Counts> kindCounts() const;

    // The job of a reload with the keyword and filter mode over a copy of the
    // sessions; any thread. An empty result when cancelled.
    std::function<ReloadResult(const std::atomic<bool> &cancelled)> reloadTask(const QString &keyword,
                                                                               int filterMode) const;
    // The job's result: each session's visible flag, last message and time,
    // taken by id inside a reset; the counts kept for kindCounts.
    void applyReload(const ReloadResult &result);

    // Fields of the record type.
    virtual int sessionIdOf(const QVariant &session) const = 0;
    virtual int kindOf(const QVariant &session) const = 0;
    virtual bool isVisible(const QVariant &session) const = 0;
    // The session id.
    QString identityOf(const QVariant &session) const override;

protected:
    virtual bool isGroup(const QVariant &session) const = 0;
    virtual bool isStarred(const QVariant &session) const;
    virtual void apply(QVariant &session, const Found &found) const = 0;
    virtual Matcher matcher() const = 0;
    QVariant extraData(const QVariant &session, int role) const override;
    void cleared() override;

private:
    QString m_keyword;
    QMap<int, Counts> m_counts;
};

// The fields of both apps' session records (LineSessionInfo, WaSessionInfo)
// whose last message is a Message: those they name alike, and their key and
// picture path, named by Key and Picture. Each app's model adds the rest.
template <class Info, class Message, QString Info::*Key, QString Info::*Picture>
class ChatSessionRecords : public ChatSessionModel
{
public:
    // The session's last message; an empty one when it has none.
    static Message lastMessageOf(const Info &info)
    {
        Message scratch;
        return RecordOrder::peekRecord(info.lastMessage, scratch);
    }

    // The record's session; an empty one for a variant of another type.
    static const Info &session(const QVariant &record)
    {
        static const Info empty;
        if (record.userType() != qMetaTypeId<Info>())
            return empty;
        return *static_cast<const Info *>(record.constData());
    }

    int sessionIdOf(const QVariant &record) const override { return session(record).id; }
    QString keyOf(const QVariant &record) const override { return session(record).*Key; }
    int kindOf(const QVariant &record) const override { return session(record).chatKind; }
    bool isVisible(const QVariant &record) const override { return session(record).valid; }
    qint64 timeOf(const QVariant &record) const override { return session(record).time; }

protected:
    using ChatSessionModel::ChatSessionModel;

    QString nameOf(const QVariant &record) const override { return session(record).title; }
    QString pictureOf(const QVariant &record) const override { return session(record).*Picture; }
    void setPicture(QVariant &record, const QString &path) const override
    {
        Info info = session(record);
        info.*Picture = path;
        record = QVariant::fromValue(info);
    }
    // A group whose members the backup does not hold is a group still.
    bool isGroup(const QVariant &record) const override
    {
        return session(record).chatKind == 2 || !session(record).members.isEmpty();
    }
    void apply(QVariant &record, const Found &found) const override
    {
        Info info = session(record);
        info.valid = found.visible;
        info.lastMessage = found.lastMessage;
        if (found.timeChanged)
            info.time = found.time;
        record = QVariant::fromValue(info);
    }
};
