#pragma once

#include <QCoreApplication>
#include <QString>

// What assistive tools read of one message of a chat pane, in the person's
// language. Its name is what a person reads in the bubble: the text, or an
// attachment's kind and name; a quote names whose message it quotes. Its
// description tells who wrote it (the sender, or the owner's side) and when,
// then what the pane shows beside the text: whether an attachment's file is
// in the backup, that the message is deleted, a send state.
class MessageReading
{
    Q_DECLARE_TR_FUNCTIONS(MessageReading)

public:
    enum class Kind
    {
        Text,
        // An event of the chat (a member added, a group renamed): no sender.
        Event,
        Call,
        // A text the program puts in place of the message (an expired file).
        Notice,
        Location,
        Sticker,
        // Kinds with a file, which the backup holds or lacks.
        Picture,
        Video,
        Gif,
        Audio,
        Voice,
        Document,
        ContactCard,
        Attachment
    };

    Kind kind = Kind::Text;
    // The text; an attachment's file name; a voice message's length.
    QString text;
    // Shown with an attachment: its caption or its size.
    QString detail;
    bool sent = false;
    // Who wrote a received message: a name or a number.
    QString sender;
    QString time;
    // A quoted copy of a message, of whose (its author as the pane names it,
    // empty when unknown).
    bool quote = false;
    QString quoteAuthor;
    // For the kinds with a file.
    bool inBackup = false;
    bool deleted = false;
    // A send state the pane shows under the message ("Unsent").
    QString state;

    static bool hasFile(Kind kind);

    QString name() const;
    QString description() const;

private:
    QString kindName() const;
    QString whoAndWhen() const;
};
