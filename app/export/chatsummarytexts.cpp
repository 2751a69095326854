/*
 * Turns WhatsApp and LINE message records into the short texts that chat lists and pages show, and
 * tests them against a search keyword. A WhatsApp system text is translated by finding the first
 * phrase in kPhrases that it contains and replacing it, together with an optional extra pair such
 * as " to ". The summaries, the recipient lines and the keyword matchers reuse
 * waSystemMessageText, callEndedText and lineCallText, so a search looks at the same words a page
 * shows. Member lists are read from markup that wraps each id in _$!<…>!$_ and are resolved to
 * names through DeviceParser.
 */
#include "chatsummarytexts.h"

#include "chatmessagejson.h"
#include "deviceparser.h"
#include "formatutils.h"

#include <QCoreApplication>
#include <QObject>
#include <QtMath>
#include <QRegularExpression>

namespace {

// Each entry describes one replacement: phrase is searched for in the stored text, key is the
// translation source used in its place, and extraFrom is replaced by the translated extraTo once
// the phrase has matched.
struct Phrase
{
    const char *phrase;
    const char *key; // null: the phrase is its own key
    // extraFrom and extraTo go together: in every entry both are set or both are null.
    const char *extraFrom;
    const char *extraTo;
};

// First match wins, so a phrase that contains a later one comes first.
const Phrase kPhrases[] = {
    {QT_TRANSLATE_NOOP("QObject", "You created group"), nullptr, nullptr, nullptr},
    {"created group", QT_TRANSLATE_NOOP("QObject", "careated group"), nullptr, nullptr},
    {"You changed this group's icon", QT_TRANSLATE_NOOP("QObject", "You change this group's icon"), nullptr, nullptr},
    {"changed this group's icon", QT_TRANSLATE_NOOP("QObject", "change this group's icon"), nullptr, nullptr},
    {"You change the subject", QT_TRANSLATE_NOOP("QObject", "You changed the subject from"), " to ",
     QT_TRANSLATE_NOOP("QObject", " to ")},
    {"change the subject", QT_TRANSLATE_NOOP("QObject", "changed the subject from"), " to ",
     QT_TRANSLATE_NOOP("QObject", " to ")},
    {QT_TRANSLATE_NOOP("QObject", "You joined using this group's invite link"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "joined using this group's invite link"), nullptr, nullptr, nullptr},
    {"You changed the group description to", QT_TRANSLATE_NOOP("QObject", "You changed the group description"),
     nullptr, nullptr},
    {"changed the group description to", QT_TRANSLATE_NOOP("QObject", "changed the group description"), nullptr,
     nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You turned on disappearing messages. All new messages will disappear from this "
                                  "chat 24 hours after they're sent"),
     nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "turned on disappearing messages. All new messages will disappear from this chat "
                                  "24 hours after they're sent"),
     nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "turned off disappearing messages"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "changed this group's settings to allow only admins to edit this groups's info"),
     nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "changed this group's settings to allow only admins to send messages to this group"),
     nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject",
                       "changed this group's settings to allow all participants to edit this group's info"),
     nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You were added"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You was added"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "was added"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "were added"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " added you"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " added You"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You added "), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " added "), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You removed "), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " removed "), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You left"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " left"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", " has joined"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "has been changed to"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You started a call"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "started a call"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You started a video call"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "started a video call"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You blocked this contact"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You unblocked this contact"), nullptr, nullptr, nullptr},
    {"You became an admin", QT_TRANSLATE_NOOP("QObject", "You\u2018re now an admin"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "became an admin"), nullptr, nullptr, nullptr},
    {"You became an non-admin", QT_TRANSLATE_NOOP("QObject", "You\u2018re no longer an admin"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "became an non-admin"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You created a broadcast list"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "created a broadcast list"), nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("QObject", "You create a broadcast list whith"), nullptr, " recipients",
     QT_TRANSLATE_NOOP("QObject", " recipients")},
    {"create a broadcast list whith", QT_TRANSLATE_NOOP("QObject", "created a broadcast list with"), " recipients",
     QT_TRANSLATE_NOOP("QObject", " recipients")},
    {QT_TRANSLATE_NOOP("QObject",
                       "changed this group's settings to allow all participants to send messages to this group"),
     nullptr, nullptr, nullptr},
};

// Members are "%1(+%2), " entries; the last separator goes.
QString dropTrailingSeparator(QString text)
{
    if (text.endsWith(QLatin1String(", ")))
        text.chop(2);
    return text;
}

} // namespace

// Collects the id found between each "_$!<" and ">!$_", in order. For example,
// "_$!<a@x>!$__$!<b@x>!$_" gives a@x and b@x, and text with no markup gives an empty list.
QStringList markupMembers(const QString &markup)
{
    // The pattern is static, so it is compiled once and shared by every call.
    static const QRegularExpression pattern(QStringLiteral("_\\$!<([^>]*)>!\\$_"));
    QStringList members;
    auto it = pattern.globalMatch(markup);
    while (it.hasNext())
        members.append(it.next().captured(1));
    return members;
}

QString waSystemMessageText(const QString &text)
{
    QString result = text;
    for (const Phrase &row : kPhrases) {
        const QString phrase = QString::fromUtf8(row.phrase);
        // Only the first phrase found is used, but every occurrence of that phrase in the text is
        // replaced.
        if (result.indexOf(phrase) < 0)
            continue;
        // tr is given the source string, so an entry with no key is translated under its own
        // phrase.
        result.replace(phrase, QObject::tr(row.key ? row.key : row.phrase));
        if (row.extraFrom)
            result.replace(QString::fromUtf8(row.extraFrom), QObject::tr(row.extraTo));
        break;
    }
    return result;
}

QString waMessageSummary(const DeviceData::WaMessageInfo &message)
{
    switch (message.messageType) {
    case 0:
    case 6:
    case 7:
        // A system text is translated; an ordinary text is returned exactly as stored, without the
        // plainMessageText step that waMessageToJson applies.
        return message.isSystemText ? waSystemMessageText(message.text) : message.text;
    case 1:
    case 11:
    case 38:
    case 42:
        return QObject::tr("[Photos]");
    case 2:
    case 13:
    case 39:
        return QObject::tr("[Videos]");
    case 3:
        // Our record keeps the audio title in the media caption; a voice note has none.
        return message.mediaTitle.isEmpty() ? QObject::tr("[Voice]") : QObject::tr("[Audios]");
    case 4:
        return QObject::tr("[Contact Card]");
    case 5:
        return QObject::tr("[Location]");
    case 8:
        return QObject::tr("[Documents]");
    case 10:
        return waSystemMessageText(message.text);
    case 12:
        return QObject::tr("This file has expired!");
    case 14:
        return QObject::tr("This message has been deleted!");
    case 15:
        return QObject::tr("[Sticker]");
    default:
        // Any messageType not listed here is summarized as unsupported.
        return QObject::tr("Unsupported data type!");
    }
}

QString waRecipientsText(const DeviceData::WaSessionInfo &session, const QString &ownerNumber)
{
    QString result = QObject::tr("To: ");
    QStringList members = markupMembers(session.members);
    const bool fromMarkup = !members.isEmpty();
    // With no markup, the session's single contact id becomes the only member.
    if (!fromMarkup)
        members.append(session.contactJid);
    else if (!ownerNumber.isEmpty() && !session.members.contains(ownerNumber))
        result += QStringLiteral("%1(+%2), ").arg(QObject::tr("You"), ownerNumber);

    DeviceParser *store = DeviceParser::instance();
    for (const QString &member : qAsConst(members)) {
        const int at = member.lastIndexOf(QLatin1Char('@'));
        // Only a user id holds a phone number; other ids (such as "@lid")
        // are WhatsApp's own and name nobody's phone.
        const bool phone = at < 0 || member.midRef(at + 1) == QLatin1String("s.whatsapp.net");
        QString jid, number, name;
        store->findCachedName(member, jid, number, name);
        // A member is skipped if its number already appears anywhere in the text built so far,
        // which is a substring test; this keeps the owner from being listed twice.
        if (!number.isEmpty() && result.contains(number))
            continue;
        if (phone) {
            const QString plain = at < 0 ? member : member.left(at);
            result += QStringLiteral("%1(+%2), ").arg(name.isEmpty() ? plain : name, number.isEmpty() ? plain : number);
        } else {
            result += (name.isEmpty() ? QObject::tr("Unknown member") : name) + QStringLiteral(", ");
        }
    }
    return dropTrailingSeparator(result);
}

QString lineMessageSummary(const DeviceData::LineInfo &message)
{
    // Casting to quint16 keeps the low 16 bits, the same kind that the & 0xFFFF masks elsewhere
    // produce.
    switch (quint16(message.contentType)) {
    case 0:
    case 107:
        // Text is cut to its first 80 characters; a kind not listed below gives an empty summary.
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
    // With no markup, the session's mid becomes the only member; each member is shown through
    // displayName.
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
    // "Group call ended" is checked first, so at most one of the two phrases is translated.
    if (result.contains(group))
        result.replace(group, QObject::tr("Group call ended"));
    else if (result.contains(voice))
        result.replace(voice, QObject::tr("Voice call ended"));
    return result;
}

QString lineCallText(const DeviceData::LineInfo &message)
{
    // This builds the same words that chatMessageToJson puts in a kind 6 row's caption and
    // duration, joined into one string.
    const bool video = message.extraNumber != 0;
    if (message.ownFlag != 0)
        return video ? QCoreApplication::translate("LineChat", "Group video started.")
                     : QCoreApplication::translate("LineChat", "Group voice started.");
    if (!message.extraText1.contains(QLatin1String("NORMAL")))
        return message.extraText1;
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
    // An empty keyword matches every message.
    if (keyword.isEmpty())
        return true;
    // Each kind is searched in the text its row shows; a kind not listed here never matches.
    switch (message.messageType) {
    case 0:
    case 6:
    case 7: {
        // Compared as sent: the store keeps "<" and ">" as entities.
        const QString text = plainMessageText(message.text);
        return holds(message.isSystemText ? waSystemMessageText(text) : text, keyword);
    }
    case 1:
    case 2:
    case 5:
    case 11:
    case 13:
    case 15:
    case 38:
    case 39:
    case 42:
        // Media kinds are searched only by their title, so an untitled photo or video never
        // matches.
        return holds(message.mediaTitle, keyword);
    case 3:
        // A voice note (no title) by the duration it shows, an audio file by
        // its name.
        if (message.mediaTitle.isEmpty())
            return holds(formatDuration(message.movieDuration), keyword);
        return holds(message.fileName, keyword);
    case 4:
        return holds(message.fileName, keyword);
    case 8:
        // A document matches on its name or on its size text, so a keyword like "KB" can find it.
        return holds(message.fileName, keyword) || holds(message.fileSizeText, keyword);
    case 10:
        return holds(waSystemMessageText(plainMessageText(message.text)), keyword);
    default:
        return false;
    }
}

bool waMessageMatchesRegExp(const QRegExp &pattern, const DeviceData::WaMessageInfo &message,
                            const DeviceData::WaSessionInfo &session)
{
    // The pattern's text is used as a plain, case-insensitive substring; its regular-expression
    // syntax is not applied.
    return waMessageMatches(pattern.pattern(), message, session);
}

bool lineMessageMatches(const QString &keyword, const DeviceData::LineSessionInfo &session,
                        const DeviceData::LineInfo &message, bool matchSessionName)
{
    if (keyword.isEmpty())
        return true;
    // When asked, a match on the session title accepts every message of that session.
    if (matchSessionName && holds(session.title, keyword))
        return true;
    switch (quint16(message.contentType)) {
    case 0:
    case 100:
    case 107:
        return holds(message.text, keyword);
    case 3:
        // A voice message is matched on its formatted length, rounded to whole seconds as in
        // durationText.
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
