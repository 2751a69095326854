#pragma once

#include "chatpanemodel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>


// The rows of one conversation of the LINE or WhatsApp pane, for QML: a time
// stamp row above each message, then the message's row. Each row is a
// QVariantHash keyed by role name; a key that a row lacks reads as its
// role's default. LineChatInfoModel and WaChatInfoModel give the role tables
// and make the rows of their records.
//
// A conversation shown from the store keeps the store's implicitly shared
// record list; each row's hash is made in data() when asked. With a keyword,
// or where records have no message row, the index of the rows (ChatPaneModel)
// is made on the search pool for a large conversation and at once for a small
// one.
//
// Rows are announced in pages: 21 at first (the first 21 appended hashes one
// by one), 20 more on each fetchMore, the rest at once with loadAll. Nothing
// here turns the event loop.
//
// Texts reach QML as markup made by ChatText from plain text: "message"
// (links and line breaks on text rows), "mediaName", "attachmentSize" and
// "mediaCaption" escaped and keyword highlighted; system and call texts are
// translated first. The roles from PlainTextRole on are plain text and URLs
// for exports and pictures, and what assistive tools read of a message.
class ChatInfoModel : public ChatPaneModel
{
    Q_OBJECT

public:
    enum MessageType
    {
        MSG_Unknown = 0,
        MSG_Timestamp = 1,
        MSG_Text = 2,
        MSG_Image = 3,
        MSG_Video = 4,
        MSG_Audio = 5,
        MSG_Voice = 6,
        MSG_Document = 7,
        MSG_ContactCard = 8,
        MSG_Location = 9,
        MSG_Unsent = 10,
        MSG_Emojis = 11,
        MSG_SystemMessages = 12,
        MSG_VoiceCall = 13
    };
    Q_ENUM(MessageType)

    // The roles of both apps' rows; each adds its own from IsPresentRole on.
    enum Role
    {
        MessageTypeRole = Qt::UserRole + 1,
        MessageRole,
        AlignmentRole,
        LocalPathRole,
        ThumbnailPathRole,
        MediaNameRole,
        AttachmentSizeRole,
        IsDeletedRole = Qt::UserRole + 9,
        // Named by each app: whether the file is there.
        IsPresentRole,
        IsQuoteRole,
        SendStateRole,
        SenderRole,
        MediaDurationRole,
        MediaCaptionRole,
        IsMediaCaptionRole,
        FirstAppRole
    };

    enum ExtraRole
    {
        // The row's text, plain.
        PlainTextRole = 300,
        // The row's picture through the pane's image provider.
        ImageSourceRole,
        // The media name as it stands, for the export.
        PlainMediaNameRole,
        // A long text's first LongText characters, as "message" marks them.
        ShortMessageRole,
        // What assistive tools read of a message row (MessageReading);
        // empty on a time stamp row.
        AccessibleNameRole,
        AccessibleDescriptionRole,
        // The message carries a file the pane cannot show (its row's
        // "fileMissing"): the row says why instead of showing the file.
        FileMissingRole
    };

    static constexpr int FirstRows = 21;
    static constexpr int PageRows = 20;
    static constexpr int LongText = 1500;
    // Conversations up to this many records are indexed at once.
    static constexpr int InlineRecords = 2000;
    // Alignment of the time stamp rows: centred (0x84).
    static constexpr int TimestampAlignment = Qt::AlignHCenter | Qt::AlignVCenter;

    ~ChatInfoModel() override;

    QHash<int, QByteArray> roleNames() const override;

    // The keyword data() highlights.
    QString keyword() const;
    void setKeyword(const QString &keyword);

    // Replaces every row by the hashes.
    Q_INVOKABLE void append(const QList<QVariantHash> &hashs);
    Q_INVOKABLE void append(const QVariantHash &hash);
    // "copy-message" with the row's "sourceRowId" copies its text; no type
    // asks the user to export the file to view it. The view acts on them.
    Q_INVOKABLE void tryToUse(const QString &type, const QVariant &value);
    Q_INVOKABLE void tryToUse(const QString &type);
    Q_INVOKABLE void tryToUse();
    Q_INVOKABLE void exportFile(const QString &localPath, const QString &strFilename);
    Q_INVOKABLE void exportFile(const QString &localPath);
    Q_INVOKABLE bool isEnabled() const;
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void setVisibleTitle(bool on);
    Q_INVOKABLE bool pathExists(const QString &path) const;
    // Opens http and https addresses only.
    Q_INVOKABLE void openUrl(const QString &url);
    // UTF-16 code units.
    Q_INVOKABLE int getStringLenth(const QString &str) const;
    // end characters from start; a character made of two code units at
    // either edge is kept whole.
    Q_INVOKABLE QString sliceStringQString(const QString &str, int start, int end) const;

signals:
    void sigExportFile(const QString &localPath, const QString &strFilename);
    void sigExportFile(const QString &localPath);
    void sigTryToUse(const QString &type, const QVariant &value);
    void sigTryToUse(const QString &type);
    void sigTryToUse();
    void exportGrpCnt();
    void titleVisibleChanged(bool visible);
    void scanOver();
    void visibleTitle(bool on);

protected:
    // The image provider the pane's pictures come through.
    ChatInfoModel(const char *providerName, QObject *parent);

    // The roles from MessageTypeRole to IsMediaCaptionRole, IsPresentRole
    // named present.
    static QHash<int, QByteArray> sharedRoles(const char *present);
    // The subclass's role table: id to name.
    virtual const QHash<int, QByteArray> &roleTable() const = 0;
    // A message's text before markup.
    virtual QString messageText(const QString &text, int messageType) const = 0;
    // The time stamp row (message false) or message row of a record.
    virtual QVariantHash recordRow(int record, bool message) const = 0;
    // The time a record's time stamp row shows.
    virtual QString recordTime(int record) const = 0;
    // What the pane shows under the owner's message of that send state.
    virtual QString sendStateText(int sendState) const;

    // Replaces every row by those of recordCount records. With everyRecord
    // each record has both rows and no index is made; else task makes it.
    void showRecords(int recordCount, bool everyRecord, const IndexTask &task);

    QVariant rowData(const Row &row, int role) const override;
    int fetchStep(int shown) const override;
    bool isMessageRow(const Row &row) const override;
    void recordsCleared() override;

private:
    const QVariantHash &rowHash(const Row &row) const;
    QVariant roleValue(const QVariantHash &hash, const QByteArray &name) const;
    static QVariant roleDefault(const QByteArray &name);
    QString plainTextOf(const QVariantHash &hash) const;
    QString readingOf(const Row &row, int role) const;

    // "image://<name>/".
    const QString m_imageUrlPrefix;
    bool m_enabled = false;
    QString m_keyword;
    // The record row last asked for (record << 1 | message) and its hash:
    // QML asks for every role of a row in a burst.
    mutable qint64 m_cachedEntry = -1;
    mutable QVariantHash m_cachedHash;
};
