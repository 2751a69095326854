#pragma once

#include "devicedata.h"
#include "smsmessagelist.h"

#include "chatpanemodel.h"

#include <QString>

// The messages of one conversation for the QML pane of the message view
// ("VxRecover" 1.0 SmsModel, the context property "smsModelObj"): a time
// stamp row above each message, then the message as a text bubble, a
// picture, a video or a document card.
//
// Rows are made in data() from the store's own message list, which the model
// shares: nothing per message is copied. With a keyword the rows are those of
// the messages that hold it (found on the search pool; the pane stays empty
// meanwhile) unless the conversation's name holds it. Rows are announced in
// pages as the pane scrolls (canFetchMore/fetchMore), each fetch adding as
// many rows again as are shown. Rows the document inserts as hashes read a
// role's default where the hash lacks its name.
//
// Texts of the roles "message", "subject" and "attachmentSize" are markup for
// Text.StyledText made by ChatText: device text escaped, our own markup
// around it. "sourceMessage" and "plainText" are plain text; file URLs for
// QML come in "thumbnailUrl".
class NatSmsModel : public ChatPaneModel
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    enum MessageType
    {
        MSG_Unknown = 0,
        MSG_Timestamp = 1,
        MSG_Text = 2,
        MSG_Image = 3,
        MSG_Video = 4,
        MSG_Audio = 5,
        MSG_Document = 6,
        MSG_ContactCard = 7
    };
    Q_ENUM(MessageType)

    enum Role
    {
        MessageTypeRole = Qt::UserRole + 1,
        MessageRole,
        SubjectRole,
        SourceMessageRole,
        AlignmentRole,
        LocalPathRole,
        ThumbnailPathRole,
        IsGifRole,
        IsSmsRole = Qt::UserRole + 10,
        IsDeletedRole,
        IsExitsRole,
        IsLinksRole,
        IsForwardRole,
        TypeRole,
        SendStateRole,
        AttachmentSizeRole,
        // A row's text, plain (an attachment's file name).
        PlainTextRole,
        // thumbnailPath as a URL QML can load.
        ThumbnailUrlRole,
        // What assistive tools read of a message row (MessageReading);
        // empty on a time stamp row.
        AccessibleNameRole,
        AccessibleDescriptionRole
    };

    // Messages shown at first.
    static constexpr int PageMessages = 100;

    explicit NatSmsModel(QObject *parent = nullptr);
    ~NatSmsModel() override;

    QHash<int, QByteArray> roleNames() const override;

    // Shows the messages (stored order, oldest first) of the conversation
    // named name; with a keyword only those that hold it, highlighted.
    void showConversation(const DeviceData::SmsMessageList &messages, const QString &name, const QString &keyword);
    // The messages the rows stand for, shown or still to be fetched.
    int messageCount() const;

    // The pane's requests: "copy-message" puts value's text on the clipboard;
    // no type tells that the file must be exported to be viewed.
    Q_INVOKABLE void tryToUse(const QString &type = QString(), const QVariant &value = QVariant());
    Q_INVOKABLE void exportFile(const QString &localPath, const QString &fileName = QString());
    // Opens a link of a bubble when it is an http or https address.
    Q_INVOKABLE void openLink(const QString &link);
    Q_INVOKABLE bool isEnabled() const;
    void setEnabled(bool on);

signals:
    void sigExportFile(const QString &localPath, const QString &strFilename = QString());
    void enabledChanged(bool enabled);

protected:
    QVariant rowData(const Row &row, int role) const override;
    int fetchStep(int shown) const override;
    bool isMessageRow(const Row &row) const override;
    void recordsCleared() override;

private:
    QVariant timestampData(const DeviceData::SMSInfo &message, int role) const;
    QVariant messageData(const DeviceData::SMSInfo &message, int role) const;
    QVariant hashData(const Row &row, int role) const;
    QString readingOf(const Row &row, int role) const;
    // The name of the contact with that number, or the number.
    QString senderName(const QString &handle) const;

    DeviceData::SmsMessageList m_messages;
    QString m_keyword;
    bool m_enabled = false;
    // The senders' names found so far in the conversation shown.
    mutable QHash<QString, QString> m_senders;
};
