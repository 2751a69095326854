/*
 * Keeps a row's fields sorted by key in a small inline array, so its JSON comes out in the same
 * key order QJsonObject uses. slot finds a key or inserts it in sorted place. Each insert method
 * overwrites that one field whatever it held before. The two writers turn the fields into a
 * QJsonObject or straight into indented text.
 */
#include "tablerow.h"

#include "jsondatafile.h"

#include <cstring>

// Keys are compared with strcmp, so they are ordered by byte. The search stops at the first larger
// key and inserts there, e.g. keys a and c with b asked for give a, b, c.
TableRow::Field &TableRow::slot(const char *key)
{
    int i = 0;
    for (; i < m_fields.size(); ++i) {
        const int order = std::strcmp(m_fields[i].key, key);
        if (order == 0)
            return m_fields[i];
        if (order > 0)
            break;
    }
    // Only the key pointer is stored, not the characters.
    m_fields.insert(i, Field {key, QString(), 0, false, QJsonValue(QJsonValue::Undefined)});
    return m_fields[i];
}

void TableRow::insert(const char *key, const QString &text)
{
    Field &field = slot(key);
    field.text = text;
    // Each insert clears the other kinds of value, so a key holds one kind only: text set after a
    // number drops isNumber.
    field.isNumber = false;
    field.value = QJsonValue(QJsonValue::Undefined);
}

void TableRow::insert(const char *key, qint64 number)
{
    Field &field = slot(key);
    field.text.clear();
    field.number = number;
    field.isNumber = true;
    field.value = QJsonValue(QJsonValue::Undefined);
}

void TableRow::insertValue(const char *key, const QJsonValue &value)
{
    Field &field = slot(key);
    field.text.clear();
    field.isNumber = false;
    field.value = value;
}

// An absent key, a number field or a JSON value field all give an empty string.
QString TableRow::text(const char *key) const
{
    for (const Field &field : m_fields) {
        if (std::strcmp(field.key, key) == 0)
            return field.text;
    }
    return QString();
}

QJsonObject TableRow::toJsonObject() const
{
    QJsonObject object;
    for (const Field &field : m_fields) {
        // A number wins over a stored value, and text is the fallback; appendIndented uses the
        // same order.
        if (field.isNumber)
            object.insert(QLatin1String(field.key), double(field.number));
        else if (!field.value.isUndefined())
            object.insert(QLatin1String(field.key), field.value);
        else
            object.insert(QLatin1String(field.key), field.text);
    }
    return object;
}

void TableRow::appendIndented(QByteArray &out, int depth) const
{
    // An empty row is written as an opening brace, a newline and a closing brace at the row's
    // depth.
    if (m_fields.isEmpty()) {
        out += "{\n";
        out.append(4 * depth, ' ');
        out += '}';
        return;
    }
    out += "{\n";
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &field = m_fields[i];
        // Fields sit one level, four spaces, deeper than the braces.
        out.append(4 * (depth + 1), ' ');
        out += '"';
        out += field.key; // literal ASCII keys need no escaping
        out += "\": ";
        if (field.isNumber)
            out += QByteArray::number(field.number);
        else if (!field.value.isUndefined())
            JsonDataFile::appendIndented(out, field.value, depth + 1);
        else
            JsonDataFile::appendString(out, field.text);
        // No comma after the last field.
        out += i + 1 < m_fields.size() ? ",\n" : "\n";
    }
    out.append(4 * depth, ' ');
    out += '}';
}
