#include "messagereading.h"

#include "absentfilemark.h"

bool MessageReading::hasFile(Kind kind)
{
    switch (kind) {
    case Kind::Picture:
    case Kind::Video:
    case Kind::Gif:
    case Kind::Audio:
    case Kind::Voice:
    case Kind::Document:
    case Kind::ContactCard:
    case Kind::Attachment: return true;
    default: return false;
    }
}

QString MessageReading::kindName() const
{
    switch (kind) {
    //: A kind of chat message, read to assistive tools before its name.
    case Kind::Picture: return tr("Picture");
    case Kind::Video: return tr("Video");
    case Kind::Gif: return tr("GIF");
    case Kind::Audio: return tr("Audio");
    case Kind::Voice: return tr("Voice message");
    case Kind::Document: return tr("Document");
    case Kind::ContactCard: return tr("Contact card");
    case Kind::Attachment: return tr("Attachment");
    case Kind::Location: return tr("Location");
    case Kind::Sticker: return tr("Sticker");
    default: return QString();
    }
}

QString MessageReading::name() const
{
    QString body = text;
    const QString kindText = kindName();
    if (!kindText.isEmpty()) {
        //: A chat message read to assistive tools: its kind (Picture, Document...), then its name.
        body = text.isEmpty() ? kindText : tr("%1: %2").arg(kindText, text);
        if (!detail.isEmpty())
            //: An attachment of a chat read to assistive tools, then its caption or size.
            body = tr("%1, %2").arg(body, detail);
    }
    // Never empty: a nameless item is left out of the list, yet the keys stop on it.
    if (body.isEmpty())
        //: A chat message without any text, read to assistive tools.
        body = tr("Empty message");
    if (!quote)
        return body;
    if (quoteAuthor.isEmpty())
        //: A quoted copy of a chat message, read to assistive tools.
        return tr("Quote: %1").arg(body);
    //: A quoted copy of someone's chat message, read to assistive tools: %1 wrote it.
    return tr("Quote of %1: %2").arg(quoteAuthor, body);
}

QString MessageReading::whoAndWhen() const
{
    if (kind == Kind::Event)
        return time;
    if (sent)
        //: Who wrote a chat message, read to assistive tools: the owner of the phone, then the time.
        return time.isEmpty() ? tr("Sent by you") : tr("Sent by you, %1").arg(time);
    if (sender.isEmpty())
        return time.isEmpty() ? tr("Received") : tr("Received, %1").arg(time);
    //: Who wrote a chat message, read to assistive tools: a name or number, then the time.
    return time.isEmpty() ? tr("From %1").arg(sender) : tr("From %1, %2").arg(sender, time);
}

QString MessageReading::description() const
{
    QString told = whoAndWhen();
    const auto add = [&told](const QString &fact) {
        //: Two facts about a chat message, read to assistive tools one after the other.
        told = told.isEmpty() ? fact : tr("%1; %2").arg(told, fact);
    };
    if (hasFile(kind))
        //: Whether the file of a chat attachment is in the backup, read to assistive tools.
        add(inBackup ? tr("in the backup") : AbsentFileMark::description());
    if (deleted)
        //: A chat message recovered from deleted data, read to assistive tools.
        add(tr("deleted"));
    if (!state.isEmpty())
        add(state);
    return told;
}
