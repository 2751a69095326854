/*
 * Turns WhatsApp and LINE chat records into the one-line texts the lists, views and export show,
 * and decides whether a search keyword finds a message. waSystemMessageText tests the engine's
 * English event sentence against each kSentences row in table order and rebuilds the first fit
 * from its translated text, passing each capture through sentenceArgument. The summary and search
 * functions both use that path for text and call records, so a keyword is compared with the
 * translated sentence the user sees. Recipient lines read mention markup through markupMembers and
 * resolve names through the DeviceParser singleton.
 */
#include "chatsummarytexts.h"

#include "deviceparser.h"
#include "formatutils.h"

#include <QCoreApplication>
#include <QObject>
#include <QtMath>
#include <QRegularExpression>
#include <QVector>

namespace {

// An event sentence as the engine writes it (English, names inside) and the
// whole sentence to show, its captures as %1, %2, ... First match wins: the
// rows of the owner ("You") come before the rows of anybody.
struct Sentence
{
    const char *pattern;
    // Marked in the "QObject" context, the one QObject::tr looks it up in when waSystemMessageText
    // translates it; its %n follow the pattern's capture groups in order.
    const char *text;
};

// Order decides the result: "You created group X" also fits "(.+) created group (.*)", so each
// "You" row must stay above its general row, as "(.+) added You" must above "(.+) added (.+)".
// Patterns and texts are paired by index, so rows are added or removed whole. No row has more than
// three captures, the most waSystemMessageText fills.
const Sentence kSentences[] = {
    {"You created group (.*)",
     QT_TRANSLATE_NOOP("QObject", "You created group %1")},
    {"(.+) created group (.*)",
     QT_TRANSLATE_NOOP("QObject", "%1 created group %2")},
    {"You changed this group's icon",
     QT_TRANSLATE_NOOP("QObject", "You changed this group's icon")},
    {"(.+) changed this group's icon",
     QT_TRANSLATE_NOOP("QObject", "%1 changed this group's icon")},
    {"You change the subject (.*) to (.*)",
     QT_TRANSLATE_NOOP("QObject", "You changed the subject from %1 to %2")},
    {"(.+) change the subject (.*) to (.*)",
     QT_TRANSLATE_NOOP("QObject", "%1 changed the subject from %2 to %3")},
    {"You joined using this group's invite link",
     QT_TRANSLATE_NOOP("QObject", "You joined using this group's invite link")},
    {"(.+) joined using this group's invite link",
     QT_TRANSLATE_NOOP("QObject", "%1 joined using this group's invite link")},
    {"You changed the group description to (.*)",
     QT_TRANSLATE_NOOP("QObject", "You changed the group description to %1")},
    {"(.+) changed the group description to (.*)",
     QT_TRANSLATE_NOOP("QObject", "%1 changed the group description to %2")},
    {"You turned on disappearing messages\\. All new messages will disappear from this chat 24 hours "
     "after they're sent",
     QT_TRANSLATE_NOOP("QObject", "You turned on disappearing messages. All new messages will disappear "
                                  "from this chat 24 hours after they're sent")},
    {"(.+) turned on disappearing messages\\. All new messages will disappear from this chat 24 hours "
     "after they're sent",
     QT_TRANSLATE_NOOP("QObject", "%1 turned on disappearing messages. All new messages will disappear "
                                  "from this chat 24 hours after they're sent")},
    {"You turned off disappearing messages",
     QT_TRANSLATE_NOOP("QObject", "You turned off disappearing messages")},
    {"(.+) turned off disappearing messages",
     QT_TRANSLATE_NOOP("QObject", "%1 turned off disappearing messages")},
    {"You changed this group's settings to allow only admins to edit this groups's info",
     QT_TRANSLATE_NOOP("QObject", "You changed this group's settings to allow only admins to edit this group's info")},
    {"(.+) changed this group's settings to allow only admins to edit this groups's info",
     QT_TRANSLATE_NOOP("QObject", "%1 changed this group's settings to allow only admins to edit this group's info")},
    {"You changed this group's settings to allow all participants to edit this group's info",
     QT_TRANSLATE_NOOP("QObject", "You changed this group's settings to allow all participants to edit this"
                                  " group's info")},
    {"(.+) changed this group's settings to allow all participants to edit this group's info",
     QT_TRANSLATE_NOOP("QObject", "%1 changed this group's settings to allow all participants to edit this group's"
                                  " info")},
    {"You changed this group's settings to allow only admins to send messages to this group",
     QT_TRANSLATE_NOOP("QObject", "You changed this group's settings to allow only admins to send messages to this"
                                  " group")},
    {"(.+) changed this group's settings to allow only admins to send messages to this group",
     QT_TRANSLATE_NOOP("QObject", "%1 changed this group's settings to allow only admins to send messages to this"
                                  " group")},
    {"You changed this group's settings to allow all participants to send messages to this group",
     QT_TRANSLATE_NOOP("QObject", "You changed this group's settings to allow all participants to send messages to"
                                  " this group")},
    {"(.+) changed this group's settings to allow all participants to send messages to this group",
     QT_TRANSLATE_NOOP("QObject", "%1 changed this group's settings to allow all participants to send messages to"
                                  " this group")},
    {"You (?:was|were) added *",
     QT_TRANSLATE_NOOP("QObject", "You were added")},
    {"somebody was added *",
     QT_TRANSLATE_NOOP("QObject", "Somebody was added")},
    {"(.+) (?:was|were) added *",
     QT_TRANSLATE_NOOP("QObject", "%1 was added")},
    {"(.+) added You",
     QT_TRANSLATE_NOOP("QObject", "%1 added you")},
    {"You added (.+)",
     QT_TRANSLATE_NOOP("QObject", "You added %1")},
    {"(.+) added (.+)",
     QT_TRANSLATE_NOOP("QObject", "%1 added %2")},
    {"(.+) removed You",
     QT_TRANSLATE_NOOP("QObject", "%1 removed you")},
    {"You removed (.+)",
     QT_TRANSLATE_NOOP("QObject", "You removed %1")},
    {"(.+) removed (.+)",
     QT_TRANSLATE_NOOP("QObject", "%1 removed %2")},
    {"You left",
     QT_TRANSLATE_NOOP("QObject", "You left")},
    {"(.+) left",
     QT_TRANSLATE_NOOP("QObject", "%1 left")},
    {"(.+) has joined",
     QT_TRANSLATE_NOOP("QObject", "%1 has joined")},
    {"(.+) has been changed to (.+)",
     QT_TRANSLATE_NOOP("QObject", "%1 has been changed to %2")},
    {"You started a call",
     QT_TRANSLATE_NOOP("QObject", "You started a call")},
    {"(.+) started a call",
     QT_TRANSLATE_NOOP("QObject", "%1 started a call")},
    {"You started a video call",
     QT_TRANSLATE_NOOP("QObject", "You started a video call")},
    {"(.+) started a video call",
     QT_TRANSLATE_NOOP("QObject", "%1 started a video call")},
    {"You blocked this contact",
     QT_TRANSLATE_NOOP("QObject", "You blocked this contact")},
    {"You unblocked this contact",
     QT_TRANSLATE_NOOP("QObject", "You unblocked this contact")},
    {"You became an admin",
     QT_TRANSLATE_NOOP("QObject", "You're now an admin")},
    {"(.+) became an admin",
     QT_TRANSLATE_NOOP("QObject", "%1 is now an admin")},
    {"You became an non-admin",
     QT_TRANSLATE_NOOP("QObject", "You're no longer an admin")},
    {"(.+) became an non-admin",
     QT_TRANSLATE_NOOP("QObject", "%1 is no longer an admin")},
    {"You create a broadcast list whith (.+) recipients",
     QT_TRANSLATE_NOOP("QObject", "You created a broadcast list with %1 recipients")},
    {"(.+) create a broadcast list whith (.+) recipients",
     QT_TRANSLATE_NOOP("QObject", "%1 created a broadcast list with %2 recipients")},
    {"You created a broadcast list",
     QT_TRANSLATE_NOOP("QObject", "You created a broadcast list")},
    {"(.+) created a broadcast list",
     QT_TRANSLATE_NOOP("QObject", "%1 created a broadcast list")},
};

// The engine names an unknown member "somebody" and joins a list of added
// members with "," and a last " and ".
QString sentenceArgument(const QString &text)
{
    // Checked before the list split, so an unknown member is translated and never taken as a list.
    if (text == QLatin1String("somebody"))
        //: A member of a WhatsApp group whose name is unknown, inside an event sentence.
        return QObject::tr("somebody");
    // Splits at the last " and " only: for "Ann,Bob and Cem", last is 7, the head "Ann,Bob"
    // becomes "Ann, Bob" and the tail from index 12 is "Cem", giving "Ann, Bob and Cem" through
    // the translated "%1 and %2".
    const int last = text.lastIndexOf(QLatin1String(" and "));
    // Text without " and ", an empty capture included, or holding a quotation mark is returned
    // unchanged.
    if (last < 0 || text.contains(QLatin1Char('"')))
        return text;
    //: The last two of a list of WhatsApp group members ("Ann, Bob and Cem").
    return QObject::tr("%1 and %2").arg(text.left(last).split(QLatin1Char(',')).join(QLatin1String(", ")),
                                        text.mid(last + 5));
}

// Members are "%1(+%2), " entries; the last separator goes.
QString dropTrailingSeparator(QString text)
{
    // With no member written, "To: " has no trailing ", " and stays as it is.
    if (text.endsWith(QLatin1String(", ")))
        text.chop(2);
    return text;
}

} // namespace

// Each marker pair gives its inner text, an empty one when it holds nothing; text outside markers
// is ignored, and no markers give an empty list.
QStringList markupMembers(const QString &markup)
{
    static const QRegularExpression pattern(QStringLiteral("_\\$!<([^>]*)>!\\$_"));
    QStringList members;
    auto it = pattern.globalMatch(markup);
    while (it.hasNext())
        members.append(it.next().captured(1));
    return members;
}

QString waSystemMessageText(const QString &text)
{
    // Built once, index for index with kSentences, and anchored so a row must cover the whole
    // text: "Bob left the group" does not fit "(.+) left". DotMatchesEverythingOption lets a
    // capture span line breaks inside a name or description.
    static const QVector<QRegularExpression> patterns = [] {
        QVector<QRegularExpression> all;
        for (const Sentence &row : kSentences)
            all.append(QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(row.pattern)),
                                          QRegularExpression::DotMatchesEverythingOption));
        return all;
    }();
    for (int i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch match = patterns.at(i).match(text);
        if (!match.hasMatch())
            continue;
        // Translated on each call, so a language change shows on the next call without rebuilding
        // the patterns.
        const QString sentence = QObject::tr(kSentences[i].text);
        QStringList arguments;
        // Every capture group counts, an empty one too, so the argument count equals the row's
        // group count.
        for (int n = 1; n <= match.lastCapturedIndex(); ++n)
            arguments.append(sentenceArgument(match.captured(n)));
        // All at once: a name that holds "%2" stays a name.
        switch (arguments.size()) {
        case 0: return sentence;
        case 1: return sentence.arg(arguments.at(0));
        case 2: return sentence.arg(arguments.at(0), arguments.at(1));
        default: return sentence.arg(arguments.at(0), arguments.at(1), arguments.at(2));
        }
    }
    // A sentence no row fits, and any ordinary text, comes back unchanged.
    return text;
}

QString waMessageSummary(const DeviceData::WaMessageInfo &message)
{
    using DeviceData::WaKind;
    switch (message.kind()) {
    case WaKind::Text:
        // Only text flagged as system text goes through the sentence table; a user's message that
        // reads like an event stays as written.
        return message.isSystemText ? waSystemMessageText(message.text) : message.text;
    // An animation is summed up as a picture, though the pane shows it as a video.
    case WaKind::Picture:
    case WaKind::Animation:
        return QObject::tr("[Photos]");
    case WaKind::Video:
        return QObject::tr("[Videos]");
    case WaKind::Audio:
        return message.isVoiceNote() ? QObject::tr("[Voice]") : QObject::tr("[Audios]");
    case WaKind::ContactCard:
        return QObject::tr("[Contact Card]");
    case WaKind::Location:
        return QObject::tr("[Location]");
    case WaKind::Document:
        return QObject::tr("[Documents]");
    case WaKind::Call:
        // Call records carry an engine sentence such as "You started a call", so they take the
        // same translation as events.
        return waSystemMessageText(message.text);
    case WaKind::Expired:
        return QObject::tr("This file has expired!");
    case WaKind::Deleted:
        return QObject::tr("This message has been deleted!");
    case WaKind::Sticker:
        return QObject::tr("[Sticker]");
    case WaKind::Unsupported:
        // Leaves the switch so an unsupported kind, like any value not listed, ends at the generic
        // text below.
        break;
    }
    return QObject::tr("Unsupported data type!");
}

QString waRecipientsText(const DeviceData::WaSessionInfo &session, const QString &ownerNumber)
{
    const QString to = QObject::tr("To: ");
    QString result = to;
    QStringList members = markupMembers(session.members);
    const bool fromMarkup = !members.isEmpty();
    // With markup, the owner gets a "You(+number), " entry only when the raw members text does not
    // hold the number; a session without markup never gets it.
    if (!fromMarkup)
        members.append(session.contactJid);
    else if (!ownerNumber.isEmpty() && !session.members.contains(ownerNumber))
        result += QStringLiteral("%1(+%2), ").arg(QObject::tr("You"), ownerNumber);

    DeviceParser *store = DeviceParser::instance();
    bool named = false;
    for (const QString &member : qAsConst(members)) {
        // The domain is the part after the last "@"; an id with no "@" is taken as a bare number.
        const int at = member.lastIndexOf(QLatin1Char('@'));
        // Only a user id holds a phone number; other ids (such as "@lid",
        // or a group's own) are WhatsApp's and name nobody's phone.
        const bool phone = at < 0 || member.midRef(at + 1) == QLatin1String("s.whatsapp.net");
        QString jid, number, name;
        // The store fills number and name from its cache where it knows the member; either may
        // come back empty.
        store->findCachedName(member, jid, number, name);
        // A substring test on all written so far: a member whose number already appears, such as
        // the owner's in the "You" entry, is skipped yet still counts as named.
        if (!number.isEmpty() && result.contains(number)) {
            named = true;
            continue;
        }
        if (phone) {
            named = true;
            const QString plain = at < 0 ? member : member.left(at);
            result += QStringLiteral("%1(+%2), ").arg(name.isEmpty() ? plain : name, number.isEmpty() ? plain : number);
        } else {
            // A one-to-one chat's session names its partner where no push name does.
            if (name.isEmpty() && !fromMarkup && session.chatKind == 0)
                name = session.title;
            // named stays false only while every member is a nameless non-phone id, which is what
            // lets the title fallback below apply.
            named = named || !name.isEmpty();
            result += (name.isEmpty() ? QObject::tr("Unknown member") : name) + QStringLiteral(", ");
        }
    }
    // A group none of whose members the backup names is the group the phone
    // names: never "Unknown member", which reads as one unknown person.
    if (session.chatKind == 2 && !named && !session.title.isEmpty())
        return to + session.title;
    return dropTrailingSeparator(result);
}

QString lineMessageSummary(const DeviceData::LineInfo &message)
{
    // Several codes share one label, such as the three that read "[Photos]"; a code not listed
    // gives an empty summary.
    switch (quint16(message.contentType)) {
    case 0:
    case 107:
        // Text summaries keep their first 80 characters; the other listed types show a bracketed
        // label instead of content.
        return message.text.left(80);
    case 1:
    case 96:
    case 112:
        return QObject::tr("[Photos]");
    case 2:
        return QObject::tr("[Videos]");
    case 3:
        return QObject::tr("[Voice]");
    case 6:
        return QObject::tr("[Voice Call]");
    case 7:
        return QObject::tr("[Emojis]");
    case 13:
        return QObject::tr("[Contact Card]");
    case 14:
        return QObject::tr("[Documents]");
    case 18:
        return callEndedText(message.text);
    case 100:
        return QObject::tr("[Location]");
    default:
        return QString();
    }
}

QString lineRecipientsText(const DeviceData::LineSessionInfo &session)
{
    QString result = QObject::tr("To: ");
    QStringList members = markupMembers(session.members);
    if (members.isEmpty())
        members.append(session.mid);
    DeviceParser *store = DeviceParser::instance();
    for (const QString &member : qAsConst(members))
        result += QStringLiteral("%1, ").arg(store->displayName(member));
    return dropTrailingSeparator(result);
}

QString callEndedText(const QString &text)
{
    QString result = text;
    const QString group = QStringLiteral("Group call ended");
    const QString voice = QStringLiteral("Voice call ended");
    // The group phrase is tested first: a text holding both gets only the group phrase translated,
    // each occurrence of it.
    if (result.contains(group))
        result.replace(group, QObject::tr("Group call ended"));
    else if (result.contains(voice))
        result.replace(voice, QObject::tr("Voice call ended"));
    return result;
}

QString lineCallText(const DeviceData::LineInfo &message)
{
    // A non-zero extraNumber picks the video wording both for a group start and for an ended call.
    const bool video = message.extraNumber != 0;
    if (message.ownFlag != 0)
        return video ? QCoreApplication::translate("LineChat", "Group video started.")
                     : QCoreApplication::translate("LineChat", "Group voice started.");
    // A result without "NORMAL" is returned raw and untranslated.
    if (!message.extraText1.contains(QLatin1String("NORMAL")))
        return message.extraText1;
    // A latitude of 65400 rounds to 65 seconds, shown as in the header's "Video call 01:05".
    const QString kind = video ? QCoreApplication::translate("LineChat", "Video call")
                               : QCoreApplication::translate("LineChat", "Voice call");
    // The record keeps the call's length in milliseconds.
    return kind + QLatin1Char(' ') + formatDuration(qRound(message.latitude / 1000.0));
}

namespace {

bool holds(const QString &text, const QString &keyword)
{
    return text.contains(keyword, Qt::CaseInsensitive);
}

} // namespace

bool waMessageMatches(const QString &keyword, const DeviceData::WaMessageInfo &message,
                      const DeviceData::WaSessionInfo &)
{
    using DeviceData::WaKind;
    // An empty keyword finds every message before its kind is looked at.
    if (keyword.isEmpty())
        return true;
    switch (message.kind()) {
    case WaKind::Text: {
        // Compared as sent: the store keeps "<" and ">" as entities.
        const QString text = DeviceData::plainMessageText(message.text);
        // A system text is compared as translated, so a search in the user's language finds
        // events; other text is compared as sent.
        return holds(message.isSystemText ? waSystemMessageText(text) : text, keyword);
    }
    case WaKind::Picture:
    case WaKind::Sticker:
    case WaKind::Video:
    case WaKind::Animation:
    case WaKind::Location:
        return holds(message.mediaTitle, keyword);
    case WaKind::Audio:
        // A voice note by the duration it shows, an audio file by its name.
        if (message.isVoiceNote())
            return holds(formatDuration(message.movieDuration), keyword);
        return holds(message.fileName, keyword);
    case WaKind::ContactCard:
        return holds(message.fileName, keyword);
    case WaKind::Document:
        return holds(message.fileName, keyword) || holds(message.fileSizeText, keyword);
    case WaKind::Call:
        // Compared with the same translated sentence the summary shows.
        return holds(waSystemMessageText(DeviceData::plainMessageText(message.text)), keyword);
    case WaKind::Expired:
    case WaKind::Deleted:
    case WaKind::Unsupported:
        break;
    }
    return false;
}

QString waMessageSummaryRegExp(const QRegExp &, const DeviceData::WaMessageInfo &message)
{
    // The expression is ignored; the summary is the same as without one.
    return waMessageSummary(message);
}

QString lineMessageSummaryRegExp(const QRegExp &, const DeviceData::LineInfo &message)
{
    return lineMessageSummary(message);
}

bool waMessageMatchesRegExp(const QRegExp &pattern, const DeviceData::WaMessageInfo &message,
                            const DeviceData::WaSessionInfo &session)
{
    // The pattern serves as a plain keyword: its characters are matched literally, without regard
    // to case, not as an expression.
    return waMessageMatches(pattern.pattern(), message, session);
}

bool lineMessageMatches(const QString &keyword, const DeviceData::LineSessionInfo &session,
                        const DeviceData::LineInfo &message, bool matchSessionName)
{
    if (keyword.isEmpty())
        return true;
    // Tested before the type, so with matchSessionName a matching title finds messages of any
    // type, those the switch never finds included.
    if (matchSessionName && holds(session.title, keyword))
        return true;
    // The codes differ from lineMessageSummary's: 100 is searched by its text, while 1, 2, 7, 96
    // and 112 have a summary label but are never found by a keyword.
    switch (quint16(message.contentType)) {
    case 0:
    case 100:
    case 107:
        return holds(message.text, keyword);
    case 3:
        // Converted as in lineCallText, so the keyword meets the duration as formatDuration shows
        // it.
        return holds(formatDuration(qRound(message.latitude / 1000.0)), keyword);
    case 6:
        return holds(lineCallText(message), keyword);
    case 13:
        return holds(message.extraText3, keyword);
    case 14:
        return holds(message.contentText, keyword) || holds(message.sizeText, keyword);
    case 18:
        return holds(callEndedText(message.text), keyword);
    default:
        return false;
    }
}

bool lineMessageMatchesRegExp(const QRegExp &pattern, const DeviceData::LineSessionInfo &session,
                              const DeviceData::LineInfo &message, bool matchSessionName)
{
    return lineMessageMatches(pattern.pattern(), session, message, matchSessionName);
}
