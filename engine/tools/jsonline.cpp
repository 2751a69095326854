/*
 * Builds the members of one JSON object in m_body. key writes the separating comma and the quoted
 * name. Each add overload then appends one value and returns the object so calls can be chained,
 * with wide strings encoded to UTF-8 first.
 */
#include "jsonline.h"

#include "utf8codec.h"

#include <cmath>
#include <cstdio>

void JsonLine::key(const char *name)
{
    // The comma goes in only after an earlier member, so the first member has none before it.
    if (!m_body.empty())
        m_body += ',';
    appendString(m_body, name);
    m_body += ':';
}

void JsonLine::appendString(std::string &out, const std::string &utf8)
{
    out += '"';
    for (unsigned char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

JsonLine &JsonLine::add(const char *name, int64_t value)
{
    key(name);
    m_body += std::to_string(value);
    return *this;
}

JsonLine &JsonLine::add(const char *name, double value)
{
    key(name);
    // NaN and the infinities have no JSON number form, so they are written as null.
    if (!std::isfinite(value)) {
        m_body += "null";
        return *this;
    }
    char text[40];
    // Seventeen significant digits are enough for the text to read back as the same double.
    std::snprintf(text, sizeof text, "%.17g", value);
    m_body += text;
    return *this;
}

JsonLine &JsonLine::add(const char *name, bool value)
{
    key(name);
    m_body += value ? "true" : "false";
    return *this;
}

JsonLine &JsonLine::add(const char *name, const std::wstring &value)
{
    key(name);
    appendString(m_body, utf8codec::encode(value));
    return *this;
}

JsonLine &JsonLine::add(const char *name, const std::string &utf8Value)
{
    key(name);
    appendString(m_body, utf8Value);
    return *this;
}

JsonLine &JsonLine::add(const char *name, const std::vector<std::wstring> &values)
{
    key(name);
    m_body += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_body += ',';
        appendString(m_body, utf8codec::encode(values[i]));
    }
    m_body += ']';
    return *this;
}

JsonLine &JsonLine::addRaw(const char *name, const std::string &json)
{
    key(name);
    // The text is written as given, so the caller must supply valid JSON.
    m_body += json;
    return *this;
}
