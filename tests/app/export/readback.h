#pragma once

// The export's files read back by ordinary tools, the way people's programs
// read them: a CSV table by Python's csv module, a vCard file by an
// address-book library (Debian's python3-vobject).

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
    // Debian's interpreter: the library is a Debian package.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}
