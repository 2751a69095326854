// A contact from a device written as a vCard 3.0 card, as the export writes
// the address book, and read back: the card has exactly the lines the writer
// means (no text ends it or adds a property, no property is written without
// a value, no line is longer than 75 octets before it is unfolded), every
// value reads back as its text, line breaks as "\n", and a label without a
// standard type reads back as its group's X-ABLabel.
#include "devicedata.h"
#include "fuzzsupport.h"
#include "recoverasvcf.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

using DeviceData::ContactInfo;
using DeviceData::LabelledValues;

namespace
{
    QString g_path;
    QString g_wrote;

    [[noreturn]] void fail(const QString &what)
    {
        std::fprintf(stderr, "vCard round trip: %s\ncard:\n%s\n", qPrintable(what), qPrintable(g_wrote));
        std::abort();
    }

    QString text(FuzzedDataProvider &input)
    {
        return QString::fromStdString(input.ConsumeRandomLengthString(64));
    }

    LabelledValues entries(FuzzedDataProvider &input)
    {
        LabelledValues list;
        const int count = input.ConsumeIntegralInRange(0, 2);
        for (int i = 0; i < count; ++i) {
            const QString label = text(input);
            list.append({label, text(input)});
        }
        return list;
    }

    // A text as vCard keeps it: every line break is one "\n".
    QString normalised(QString value)
    {
        return value.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    }

    // Splits a value at its unescaped ';' and undoes the escapes; nothing
    // for an escape the writer never makes.
    std::optional<QStringList> components(const QString &value)
    {
        QStringList parts(QString {});
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == ';') {
                parts.append(QString());
            } else if (c == '\\') {
                if (++i >= value.size())
                    return std::nullopt;
                const QChar e = value.at(i);
                if (e == 'n' || e == 'N')
                    parts.last() += '\n';
                else if (e == '\\' || e == ',' || e == ';')
                    parts.last() += e;
                else
                    return std::nullopt;
            } else {
                parts.last() += c;
            }
        }
        return parts;
    }

    struct Line
    {
        QString name; // with its group: "item1.ADR"
        QString parameters;
        QString value;
    };

    Line split(const QString &line)
    {
        bool quoted = false;
        for (int i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (c == '"')
                quoted = !quoted;
            if (c == ':' && !quoted) {
                const QString head = line.left(i);
                const int semicolon = head.indexOf(';');
                return {head.left(semicolon), semicolon < 0 ? QString() : head.mid(semicolon + 1), line.mid(i + 1)};
            }
        }
        fail("a line without a value: " + line);
    }

    class Card
    {
    public:
        explicit Card(const QStringList &lines) : m_lines(lines) {}

        // The next line must be this property; its value's components.
        QStringList next(const QString &name)
        {
            if (m_at >= m_lines.size())
                fail("the card ends before " + name);
            const Line line = split(m_lines.at(m_at++));
            if (line.name != name)
                fail("expected " + name + ", found " + line.name);
            for (const QChar c : line.parameters) {
                if (c.category() == QChar::Other_Control)
                    fail("a control character in the parameters of " + name);
            }
            const auto parts = components(line.value);
            if (!parts)
                fail("an escape the writer never makes in " + name);
            return *parts;
        }

        void expect(const QString &name, const QStringList &texts)
        {
            QStringList wanted;
            for (const QString &t : texts)
                wanted << normalised(t);
            const QStringList read = next(name);
            if (read != wanted)
                fail(name + " reads back as [" + read.join('|') + "], not [" + wanted.join('|') + "]");
        }

        void expect(const QString &name, const QString &value) { expect(name, QStringList {value}); }

        // A property whose every component is empty is not written at all.
        bool expectIfAny(const QString &name, const QStringList &texts)
        {
            if (std::all_of(texts.begin(), texts.end(), [](const QString &t) { return t.isEmpty(); }))
                return false;
            expect(name, texts);
            return true;
        }

        bool expectIfAny(const QString &name, const QString &value) { return expectIfAny(name, QStringList {value}); }

        void end()
        {
            if (m_at != m_lines.size())
                fail("lines after the end: " + m_lines.mid(m_at).join(" / "));
        }

    private:
        QStringList m_lines;
        int m_at = 0;
    };
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::initQt(argc, argv);
    g_path = QString::fromStdString(fuzzsupport::freshFolder("vcard") + "/contacts.vcf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    ContactInfo contact;
    contact.sortName = text(input);
    contact.firstName = text(input);
    contact.middleName = text(input);
    contact.lastName = text(input);
    contact.prefix = text(input);
    contact.suffix = text(input);
    contact.organization = text(input);
    contact.nickname = text(input);
    contact.birthday = text(input);
    contact.countryCode = text(input);
    contact.note = text(input);
    contact.phones = entries(input);
    contact.emails = entries(input);
    contact.urls = entries(input);
    contact.addresses = entries(input);
    // Addresses kept in their parts, or only as their joined lines.
    if (input.ConsumeBool()) {
        for (int i = 0; i < contact.addresses.size(); ++i) {
            DeviceData::PostalAddress address;
            for (QString *part : {&address.street, &address.subLocality, &address.city, &address.state, &address.zip,
                                  &address.country, &address.countryCode})
                *part = text(input);
            contact.postalAddresses.append(address);
        }
    }
    contact.dates = entries(input);
    contact.relatedNames = entries(input);
    contact.socialProfiles = entries(input);
    contact.instantMessaging = entries(input);
    // Never over a file that is there: the last input's card goes first.
    QFile::remove(g_path);
    {
        RecoverAsVcf vcf;
        if (!vcf.open(g_path) || !vcf.vcardFromContact(contact))
            std::abort();
    }
    QFile file(g_path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = file.readAll();
    g_wrote = QString::fromUtf8(bytes.constData(), bytes.size()); // NULs included
    if (!g_wrote.endsWith(QLatin1String("\r\n")))
        fail("no line break at the end");
    // Unfolded: a line that starts with a space goes on the line before.
    QStringList lines;
    QStringList physical = g_wrote.split(QLatin1String("\r\n"));
    physical.removeLast();
    for (const QString &line : physical) {
        if (line.toUtf8().size() > 75)
            fail("a line of over 75 octets: " + line);
        if (!line.startsWith(' '))
            lines << line;
        else if (lines.isEmpty())
            fail("the card starts with a folded line");
        else
            lines.last() += line.mid(1);
    }

    Card card(lines);
    card.expect("BEGIN", "VCARD");
    card.expect("VERSION", "3.0");
    QStringList nameParts {contact.firstName, contact.middleName, contact.lastName};
    nameParts.removeAll(QString());
    card.expectIfAny("FN", contact.sortName.isEmpty() ? nameParts.join(' ') : contact.sortName);
    card.expect("N", QStringList {contact.lastName, contact.firstName, contact.middleName, contact.prefix,
                                  contact.suffix});
    card.expectIfAny("ORG", contact.organization);
    card.expectIfAny("NICKNAME", contact.nickname);
    card.expectIfAny("BDAY", contact.birthday);
    int item = 1;
    // Each written property of a group takes the next number, its companion
    // lines the same one where they have a value.
    const auto expectItem = [&](const QString &name, const QStringList &value,
                                const QList<QPair<QString, QString>> &companions) {
        const QString group = QStringLiteral("item%1.").arg(item);
        if (!card.expectIfAny(group + name, value))
            return;
        for (const auto &companion : companions)
            card.expectIfAny(group + companion.first, companion.second);
        ++item;
    };
    // A label of the standard set is the line's type; any other is the text
    // of its group's X-ABLabel; no label, a line of its own.
    const auto expectLabelled = [&](const QString &name, const QStringList &standard,
                                    const QPair<QString, QString> &entry) {
        const QString word = RecoverAsVcf::typeWord(entry.first);
        if (word.isEmpty() || standard.contains(word, Qt::CaseInsensitive))
            card.expectIfAny(name, entry.second);
        else
            expectItem(name, {entry.second}, {{QStringLiteral("X-ABLabel"), word}});
    };
    const QStringList phoneWords {"Mobile", "iPhone", "Home", "Work", "HomeFax", "WorkFax", "OtherFAX", "Pager"};
    const QStringList placeWords {"Home", "Work"};
    for (const auto &entry : contact.phones)
        expectLabelled("TEL", phoneWords, entry);
    for (const auto &entry : contact.emails)
        expectLabelled("EMAIL", placeWords, entry);
    for (const auto &entry : contact.urls)
        expectLabelled("URL", placeWords, entry);
    for (int i = 0; i < contact.addresses.size(); ++i) {
        // The seven components; joined lines stand in the street.
        QStringList components {QString(), QString(), QString(), QString(), QString(), QString(), QString()};
        QString code = contact.countryCode;
        if (!contact.postalAddresses.isEmpty()) {
            const DeviceData::PostalAddress &a = contact.postalAddresses.at(i);
            components = QStringList {QString(), a.subLocality, a.street, a.city, a.state, a.zip, a.country};
            if (!a.countryCode.isEmpty())
                code = a.countryCode;
        } else {
            components[2] = contact.addresses.at(i).second.split(QStringLiteral("<br>")).join('\n');
        }
        const QString word = RecoverAsVcf::typeWord(contact.addresses.at(i).first);
        if (placeWords.contains(word, Qt::CaseInsensitive))
            expectItem("ADR", components, {{QStringLiteral("X-ABADR"), code}});
        else
            expectItem("ADR", components, {{QStringLiteral("X-ABADR"), code}, {QStringLiteral("X-ABLabel"), word}});
    }
    const auto labelOf = [](const QPair<QString, QString> &entry) {
        return QList<QPair<QString, QString>> {{QStringLiteral("X-ABLabel"), RecoverAsVcf::typeWord(entry.first)}};
    };
    for (const auto &entry : contact.dates)
        expectItem("X-ABDATE", {entry.second}, labelOf(entry));
    for (const auto &entry : contact.relatedNames)
        expectItem("X-ABRELATEDNAMES", {entry.second}, labelOf(entry));
    for (const auto *list : {&contact.socialProfiles, &contact.instantMessaging}) {
        for (const auto &entry : *list)
            expectItem("IMPP", {entry.second}, labelOf(entry));
    }
    card.expectIfAny("NOTE", contact.note);
    card.expect("END", "VCARD");
    card.end();
    return 0;
}
