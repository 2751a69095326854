/*
 * Writes contacts as vCard 3.0 cards into the ExportTextFile held by the private class. open must
 * succeed before vcardFromContact writes anything. Each content line passes through line(), which
 * drops empty values and folds the line with foldLine. Labelled values go through labelled() and
 * item(), which prefix "itemN." from one counter per card so that companions such as X-ABLabel
 * share their property's group. Failures reach the owner through sigError: from open, from close,
 * and after each card.
 */
#include "recoverasvcf.h"

#include "devicedata.h"
#include "exporttextfile.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

class RecoverAsVcfPrivate
{
public:
    explicit RecoverAsVcfPrivate(RecoverAsVcf *owner) : q(owner) {}

    // Nothing for an empty value: a property without one is not a vCard's.
    bool line(const QString &property, const QString &value)
    {
        // The false return lets item() skip its companions and keep its number, so an empty phone
        // leaves no group behind.
        if (value.isEmpty())
            return false;
        // Property and value are folded as one content line; CR LF is appended after folding, so
        // the terminator never counts toward the 75 octets.
        file.stream() << RecoverAsVcf::foldLine(property + QLatin1Char(':') + value) << QLatin1String("\r\n");
        return true;
    }

    // The lines of one group "itemN": the property, then its companions.
    // The item takes its number only when written.
    void item(int &number, const QString &property, const QString &value,
              std::initializer_list<std::pair<QString, QString>> companions)
    {
        // With number 3, the group is "item3.", which prefixes both the property and each
        // companion.
        const QString group = QStringLiteral("item%1.").arg(number);
        if (!line(group + property, value))
            return;
        // Companions go through line() too, so an empty one, such as a missing country code, is
        // left out while the item stays.
        for (const auto &companion : companions)
            line(group + companion.first, companion.second);
        // The number advances only after a written property, so groups run item1, item2 with no
        // gap where an empty value was skipped.
        ++number;
    }

    // A labelled value: the label's types where the standard set has them,
    // else its text in the group's X-ABLabel, the form address books import.
    void labelled(int &number, const QString &property, const QString &types, const QString &label,
                  const QString &value)
    {
        // Empty types leave the bare property; "CELL" gives "TEL;TYPE=CELL".
        const QString typed = types.isEmpty() ? property : property + QStringLiteral(";TYPE=") + types;
        // An empty label means a standard type already covers it, so no group is used and the
        // counter stays.
        if (label.isEmpty())
            line(typed, value);
        else
            item(number, typed, value, {{QStringLiteral("X-ABLabel"), RecoverAsVcf::escapeValue(label)}});
    }

    RecoverAsVcf *q;
    // The file every line goes to; vcardFromContact writes nothing unless it is open.
    ExportTextFile file;
};

RecoverAsVcf::RecoverAsVcf(QObject *parent) : QObject(parent), d(new RecoverAsVcfPrivate(this)) {}

RecoverAsVcf::~RecoverAsVcf()
{
    // The destructor closes the file itself, and any error close reports is still emitted from
    // here.
    close();
}

bool RecoverAsVcf::open(const QString &path)
{
    RecoverError::ErrorType error = RecoverError::NoError;
    if (d->file.open(path, error))
        return true;
    emit sigError(error);
    return false;
}

void RecoverAsVcf::close()
{
    const RecoverError::ErrorType error = d->file.close();
    if (error != RecoverError::NoError)
        emit sigError(error);
}

QString RecoverAsVcf::escapeValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "a;b" becomes "a\;b", so a value can never split into components of N or ADR.
        if (c == '\\' || c == ',' || c == ';') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            // A CR LF pair is consumed as one break, so "a\r\nb" gives "a\nb" with a literal
            // backslash-n, not two breaks.
            out += QLatin1String("\\n");
            if (i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += QLatin1String("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString RecoverAsVcf::parameterValue(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // Quotes are dropped because one could not stand inside the quoted form below.
        if (c.category() == QChar::Other_Control || c == '"')
            continue;
        out += c;
    }
    // For example, "AIM;x" is returned as "\"AIM;x\"".
    if (out.contains(';') || out.contains(':') || out.contains(','))
        return '"' + out + '"';
    return out;
}

QString RecoverAsVcf::typeWord(const QString &label)
{
    // The match is unanchored and dot matches line breaks, so "x_$!<Home>!$_" still yields "Home".
    static const QRegularExpression marked(QStringLiteral("_\\$!<(.+)>!\\$_"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = marked.match(label);
    return match.hasMatch() ? match.captured(1) : label;
}

QString RecoverAsVcf::foldLine(const QString &line)
{
    constexpr int limit = 75;
    QString out;
    out.reserve(line.size() + line.size() / 36);
    int octets = 0;
    for (int i = 0; i < line.size(); ++i) {
        const ushort c = line.at(i).unicode();
        // A surrogate pair counts as one 4-octet character and is copied whole, so no fold splits
        // it; a lone surrogate counts as 3.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < line.size() && line.at(i + 1).isLowSurrogate();
        const int width = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        // With 74 ASCII octets followed by "é" (2 octets), 74+2 exceeds 75, so the line breaks and
        // the continuation " é" starts at 3 octets: 1 for the leading space plus 2.
        if (octets + width > limit) {
            out += QLatin1String("\r\n ");
            octets = 1;
        }
        out += line.at(i);
        if (pair)
            out += line.at(++i);
        octets += width;
    }
    return out;
}

namespace {

// Parts are escaped before joining, so only the separators stay bare: {"Doe","Jo;hn"} gives
// "Doe;Jo\;hn".
QString joinEscaped(const QStringList &parts)
{
    QStringList escaped;
    escaped.reserve(parts.size());
    for (const QString &part : parts)
        escaped << RecoverAsVcf::escapeValue(part);
    return escaped.join(QLatin1Char(';'));
}

// The seven components of an address: post-office box, extended address,
// street, locality, region, postal code, country. Where the source kept
// only the joined lines, they stand in the street.
QStringList addressComponents(const DeviceData::ContactInfo &contact, int index)
{
    // Structured addresses are used only when both lists are the same size, so index i names the
    // same address in each.
    if (contact.postalAddresses.size() == contact.addresses.size()) {
        const DeviceData::PostalAddress &a = contact.postalAddresses.at(index);
        return {QString(), a.subLocality, a.street, a.city, a.state, a.zip, a.country};
    }
    // Without structure, the "<br>" line breaks become newlines, which escapeValue later writes as
    // "\n".
    const QString lines = contact.addresses.at(index).second.split(QStringLiteral("<br>")).join(QLatin1Char('\n'));
    return {QString(), QString(), lines, QString(), QString(), QString(), QString()};
}

struct StandardType
{
    const char *word;
    const char *types;
};

// The labels the standard set of vCard 3.0 has types for.
const StandardType phoneTypes[] = {
    {"Mobile", "CELL"}, {"iPhone", "CELL"},        {"Home", "HOME"},   {"Work", "WORK"},
    {"HomeFax", "HOME,FAX"}, {"WorkFax", "WORK,FAX"}, {"OtherFAX", "FAX"}, {"Pager", "PAGER"},
};
const StandardType placeTypes[] = {{"Home", "HOME"}, {"Work", "WORK"}};

// The types of a label's word; empty where the set has none.
template <int N>
QString standardTypes(const QString &word, const StandardType (&types)[N])
{
    for (const StandardType &type : types) {
        // Comparison ignores case, so "mobile" matches "Mobile"; the first match in the table
        // wins.
        if (word.compare(QLatin1String(type.word), Qt::CaseInsensitive) == 0)
            return QLatin1String(type.types);
    }
    return QString();
}

// The picture's type by its bytes ("JPEG", "PNG", ...); empty for bytes
// that are no picture.
QString photoType(const QByteArray &bytes)
{
    // The type is guessed from content; empty bytes give no "image/" type and so an empty result.
    static const QMimeDatabase mimeTypes;
    const QString name = mimeTypes.mimeTypeForData(bytes).name();
    if (!name.startsWith(QLatin1String("image/")))
        return QString();
    // "image/jpeg" becomes "JPEG".
    return name.mid(6).toUpper();
}

} // namespace

bool RecoverAsVcf::vcardFromContact(const DeviceData::ContactInfo &contact)
{
    // No open file means nothing is written, no sigError is emitted, and the result is false.
    if (!d->file.isOpen())
        return false;

    d->line(QStringLiteral("BEGIN"), QStringLiteral("VCARD"));
    d->line(QStringLiteral("VERSION"), QStringLiteral("3.0"));
    // A card needs its formatted name: the name parts stand in for a
    // display name the record lacks.
    QStringList nameParts = {contact.firstName, contact.middleName, contact.lastName};
    // Dropping empty parts avoids double spaces: "Ann", "", "Lee" gives "Ann Lee". If every part
    // is empty and there is no sortName, FN is left out.
    nameParts.removeAll(QString());
    d->line(QStringLiteral("FN"),
            escapeValue(contact.sortName.isEmpty() ? nameParts.join(QLatin1Char(' ')) : contact.sortName));
    // Five empty components still join to ";;;;", which is not empty, so N is always written.
    d->line(QStringLiteral("N"), joinEscaped({contact.lastName, contact.firstName, contact.middleName, contact.prefix,
                                              contact.suffix}));
    d->line(QStringLiteral("ORG"), escapeValue(contact.organization));
    d->line(QStringLiteral("NICKNAME"), escapeValue(contact.nickname));
    if (!contact.birthday.isEmpty())
        d->line(QStringLiteral("BDAY;VALUE=DATE"), escapeValue(contact.birthday));

    // One item counter for the card: a label without a standard type takes
    // a group, as do the kinds below that pair each value with a companion.
    int item = 1;
    // A Work email gives "INTERNET,WORK" with no label; a label "Gym" gives "INTERNET" plus a
    // grouped X-ABLabel "Gym".
    const auto labelled = [&](const QString &property, const auto &standardSet, const QString &defaultType,
                              const QPair<QString, QString> &entry) {
        const QString word = typeWord(entry.first);
        const QString standard = standardTypes(word, standardSet);
        QStringList types = {defaultType, standard};
        types.removeAll(QString());
        d->labelled(item, property, types.join(QLatin1Char(',')), standard.isEmpty() ? word : QString(),
                    escapeValue(entry.second));
    };
    for (const auto &entry : contact.phones)
        labelled(QStringLiteral("TEL"), phoneTypes, QString(), entry);
    for (const auto &entry : contact.emails)
        labelled(QStringLiteral("EMAIL"), placeTypes, QStringLiteral("INTERNET"), entry);
    for (const auto &entry : contact.urls)
        labelled(QStringLiteral("URL"), placeTypes, QString(), entry);

    const QString abLabel = QStringLiteral("X-ABLabel");
    for (int i = 0; i < contact.addresses.size(); ++i) {
        const QStringList components = addressComponents(contact, i);
        // All-empty components give an empty value, so item() drops the whole address together
        // with its companions.
        const bool empty = std::all_of(components.begin(), components.end(),
                                       [](const QString &part) { return part.isEmpty(); });
        // The address's own country code is preferred; otherwise the contact-wide code is used.
        const QString code = i < contact.postalAddresses.size() && !contact.postalAddresses.at(i).countryCode.isEmpty()
                                 ? contact.postalAddresses.at(i).countryCode
                                 : contact.countryCode;
        const QString word = typeWord(contact.addresses.at(i).first);
        const QString types = standardTypes(word, placeTypes);
        const QString value = empty ? QString() : joinEscaped(components);
        const QString countryCode = QStringLiteral("X-ABADR");
        // A label with no standard type carries both X-ABADR and X-ABLabel; a standard one carries
        // only X-ABADR.
        if (types.isEmpty())
            d->item(item, QStringLiteral("ADR"), value, {{countryCode, escapeValue(code)}, {abLabel, escapeValue(word)}});
        else
            d->item(item, QStringLiteral("ADR;TYPE=") + types, value, {{countryCode, escapeValue(code)}});
    }
    // The address book's own kinds: the label's word as type, its text as
    // the group's label.
    const auto typed = [](const QString &property, const QString &label) {
        const QString word = parameterValue(typeWord(label));
        return word.isEmpty() ? property : property + QStringLiteral(";TYPE=") + word;
    };
    // Dates and related names are always grouped, with the label's word both as TYPE (through
    // parameterValue, possibly quoted) and as X-ABLabel.
    for (const auto &entry : contact.dates)
        d->item(item, typed(QStringLiteral("X-ABDATE"), entry.first), escapeValue(entry.second),
                {{abLabel, escapeValue(typeWord(entry.first))}});
    for (const auto &entry : contact.relatedNames)
        d->item(item, typed(QStringLiteral("X-ABRELATEDNAMES"), entry.first), escapeValue(entry.second),
                {{abLabel, escapeValue(typeWord(entry.first))}});
    // Social profiles and messaging accounts are both written as IMPP, with the label's word as
    // the service.
    for (const DeviceData::LabelledValues *list : {&contact.socialProfiles, &contact.instantMessaging}) {
        for (const auto &entry : *list) {
            const QString service = parameterValue(typeWord(entry.first));
            const QString property = service.isEmpty() ? QStringLiteral("IMPP")
                                                       : QStringLiteral("IMPP;X-SERVICE-TYPE=") + service;
            d->item(item, property, escapeValue(entry.second), {{abLabel, escapeValue(typeWord(entry.first))}});
        }
    }
    d->line(QStringLiteral("NOTE"), escapeValue(contact.note));

    QByteArray photo;
    // A missing or unreadable photo leaves the bytes empty, so photoType returns empty and no
    // PHOTO line is written.
    if (!contact.photoPath.isEmpty()) {
        QFile file(contact.photoPath);
        if (file.open(QIODevice::ReadOnly))
            photo = file.readAll();
    }
    const QString type = photoType(photo);
    if (!type.isEmpty())
        d->line(QStringLiteral("PHOTO;ENCODING=b;TYPE=") + type, QString::fromLatin1(photo.toBase64()));
    d->line(QStringLiteral("END"), QStringLiteral("VCARD"));

    // The write error is checked once after END, so a failure anywhere in the card is reported
    // here.
    const RecoverError::ErrorType error = d->file.writeError();
    if (error == RecoverError::NoError)
        return true;
    emit sigError(error);
    return false;
}
