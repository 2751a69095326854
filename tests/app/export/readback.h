#pragma once

// The export's files read back by ordinary tools, the way people's programs
// read them: a CSV table by Python's csv module, a vCard file by
// address-book libraries (Debian's python3-vobject, and Evolution's contact
// library, which GNOME's address books are built on).

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The rows of a CSV file; empty when Python cannot read it.
inline QList<QStringList> readCsvWithPython(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                       "sys.stdout.write(json.dumps(list(csv.reader("
                                                       "open(sys.argv[1], newline='', encoding='utf-8')))))"),
                  path});
    QList<QStringList> rows;
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        rows << row.toVariant().toStringList();
    return rows;
}

// The JSON array a Python script prints about the file; empty when it fails.
inline QJsonArray readCardsWithPython(const char *script, const QString &path)
{
    // Debian's interpreter: the libraries are Debian packages.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// One object per card: each property (lower case) maps to a list of
// {"group", "params" {NAME: [values]}, "value"}; N and ADR values are
// arrays of their components, a binary value (PHOTO) its Base64 text.
// An empty array when the library refuses the file.
inline QJsonArray readCardsWithVobject(const QString &path)
{
    static const char script[] =
        "import base64, json, sys, vobject\n"
        "def text(x):\n"
        "    return ','.join(x) if isinstance(x, list) else x\n"
        "cards = []\n"
        "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
        "    source = f.read()\n"
        "for card in vobject.readComponents(source):\n"
        "    out = {}\n"
        "    for key, lines in card.contents.items():\n"
        "        values = []\n"
        "        for line in lines:\n"
        "            v = line.value\n"
        "            if key == 'n':\n"
        "                v = [text(p) for p in (v.family, v.given, v.additional, v.prefix, v.suffix)]\n"
        "            elif key == 'adr':\n"
        "                v = [text(p) for p in (v.box, v.extended, v.street, v.city, v.region, v.code, v.country)]\n"
        "            elif isinstance(v, bytes):\n"
        "                v = base64.b64encode(v).decode()\n"
        "            values.append({'group': line.group,\n"
        "                           'params': {k: list(p) for k, p in line.params.items()}, 'value': v})\n"
        "        out[key] = values\n"
        "    cards.append(out)\n"
        "print(json.dumps(cards))\n";
    return readCardsWithPython(script, path);
}

// One object per card as Evolution's contact library imports it: "fields"
// maps the phone fields it knows ("mobile-phone", "home-phone",
// "business-phone", "home-fax", "business-fax", "other-fax", "pager",
// "other-phone") and "full-name" to their values; "name" holds the five
// parts of N (family,
// given, additional, prefixes, suffixes); "address-home" and "address-work"
// the street of that address; "attributes" lists every property as
// {"group", "name", "types" [TYPE values], "value"}. An empty array when
// the library refuses a card.
inline QJsonArray readCardsWithEvolution(const QString &path)
{
    static const char script[] =
        "import json, sys, gi\n"
        "gi.require_version('EBookContacts', '1.2')\n"
        "from gi.repository import EBookContacts as E\n"
        "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
        "    source = f.read()\n"
        "cards = []\n"
        "for text in source.split('END:VCARD\\r\\n'):\n"
        "    if not text.strip():\n"
        "        continue\n"
        "    contact = E.Contact.new_from_vcard(text + 'END:VCARD\\r\\n')\n"
        "    fields = {}\n"
        "    for key in ('full-name', 'mobile-phone', 'home-phone', 'business-phone', 'home-fax',\n"
        "                'business-fax', 'other-fax', 'pager', 'other-phone'):\n"
        "        value = contact.get_property(key)\n"
        "        if value:\n"
        "            fields[key] = value\n"
        "    n = contact.get_property('name')\n"
        "    name = [n.family, n.given, n.additional, n.prefixes, n.suffixes] if n else []\n"
        "    out = {'fields': fields, 'name': [p or '' for p in name], 'attributes': []}\n"
        "    for key in ('address-home', 'address-work'):\n"
        "        a = contact.get_property(key)\n"
        "        if a:\n"
        "            out[key] = a.street\n"
        "    for a in E.VCard.get_attributes(contact):\n"
        "        if a.get_name().upper() not in ('TEL', 'EMAIL', 'URL', 'ADR', 'X-ABLABEL'):\n"
        "            continue\n"
        "        types = []\n"
        "        for p in a.get_params():\n"
        "            if p.get_name().upper() == 'TYPE':\n"
        "                types += [v.upper() for v in p.get_values()]\n"
        "        out['attributes'].append({'group': a.get_group() or '', 'name': a.get_name().upper(),\n"
        "                                  'types': types, 'value': ';'.join(a.get_values())})\n"
        "    cards.append(out)\n"
        "print(json.dumps(cards))\n";
    return readCardsWithPython(script, path);
}
