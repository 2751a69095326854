/*
 * Converts text between the locale's 8-bit encoding (called ANSI here), UTF-8 and wide strings,
 * always passing through QString. Decoding bytes into QString is strict: an invalid or cut-short
 * sequence fails the whole call rather than yielding replacement characters. Results come in three
 * forms: a caller's buffer (false when too small), a calloc'ed copy the caller frees with free()
 * (null on failure), or a std::string or std::wstring (empty on failure). The wide-to-UTF-8 pair
 * does no validity check.
 */
#include "encodingutils.h"

#include <QTextCodec>

#include <cstdlib>
#include <cstring>

namespace
{
    QTextCodec *ansiCodec()
    {
        // The codec Qt chose for the system locale; every ANSI conversion goes through it.
        return QTextCodec::codecForLocale();
    }

    // Text from bytes in a codec; false when a byte sequence is invalid.
    bool decode(QTextCodec *codec, const QByteArray &bytes, QString &text)
    {
        if (!codec)
            return false;
        // Byte for byte: a byte-order mark is text like any other, and a
        // sequence cut short at the end is invalid.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        // A non-zero remainingChars means the input ended inside a multi-byte sequence.
        if (state.invalidChars != 0 || state.remainingChars != 0)
            return false;
        // The ICU codecs (GBK among them) put U+FFFD for a bad sequence
        // without counting it; only UTF-8 can hold U+FFFD as real text.
        return codec->mibEnum() == 106 || !text.contains(QChar::ReplacementCharacter);
    }

    std::wstring toWide(const QString &text)
    {
        // The width of wchar_t follows the platform, and toStdWString fills it to match.
        return text.toStdWString();
    }

    QString fromWide(const wchar_t *text)
    {
        // Reads up to the first null wide character, so text must be non-null.
        return QString::fromWCharArray(text, int(std::wcslen(text)));
    }

    template<typename Unit>
    Unit *copyToMalloc(const Unit *data, size_t length)
    {
        // length + 1 zeroed units leave the terminator in place; on allocation failure the null
        // pointer is returned as is.
        auto *buffer = static_cast<Unit *>(std::calloc(length + 1, sizeof(Unit)));
        if (buffer)
            std::memcpy(buffer, data, length * sizeof(Unit));
        return buffer;
    }

    template<typename Unit>
    bool copyToBuffer(const Unit *data, size_t length, Unit *buffer, int capacity)
    {
        // capacity counts units and must hold the terminator too: 5 units need a capacity of at
        // least 6.
        if (!buffer || capacity <= 0 || length + 1 > size_t(capacity))
            return false;
        std::memcpy(buffer, data, length * sizeof(Unit));
        buffer[length] = 0;
        return true;
    }

    bool ansiToQString(const char *text, QString &out)
    {
        // QByteArray(text) stops at the first null byte, so only the C string is decoded.
        return text && decode(ansiCodec(), QByteArray(text), out);
    }

    bool qStringToAnsi(const QString &text, QByteArray &out)
    {
        QTextCodec *codec = ansiCodec();
        if (!codec)
            return false;
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        // Encoding fails as well when a character has no form in the locale's encoding.
        out = codec->fromUnicode(text.constData(), text.size(), &state);
        return state.invalidChars == 0 && state.remainingChars == 0;
    }

    bool utf8ToQString(const char *text, QString &out)
    {
        return text && decode(QTextCodec::codecForName("UTF-8"), QByteArray(text), out);
    }

    // The wide forms of a text decoded by one of the two above.
    using Decoder = bool (*)(const char *, QString &);

    // False for a null text, an invalid sequence, or a buffer too small for the wide form and its
    // terminator.
    bool decodedToBuffer(Decoder decoder, const char *text, wchar_t *buffer, int length)
    {
        QString decoded;
        if (!decoder(text, decoded))
            return false;
        const std::wstring wide = toWide(decoded);
        return copyToBuffer(wide.data(), wide.size(), buffer, length);
    }

    wchar_t *decodedToMalloc(Decoder decoder, const char *text)
    {
        QString decoded;
        if (!decoder(text, decoded))
            return nullptr;
        const std::wstring wide = toWide(decoded);
        return copyToMalloc(wide.data(), wide.size());
    }

    std::wstring decodedToWide(Decoder decoder, const std::string &text)
    {
        QString decoded;
        // An empty result comes from both a failed decode and empty input; callers cannot tell
        // them apart.
        return decoder(text.c_str(), decoded) ? toWide(decoded) : std::wstring();
    }
}

bool ansiToWideBuffer(const char *text, wchar_t *buffer, int length)
{
    return decodedToBuffer(ansiToQString, text, buffer, length);
}

wchar_t *ansiToWide(const char *text)
{
    return decodedToMalloc(ansiToQString, text);
}

std::wstring ansiToWideString(const std::string &text)
{
    return decodedToWide(ansiToQString, text);
}

char *ansiToUtf8(const char *text)
{
    QString decoded;
    if (!ansiToQString(text, decoded))
        return nullptr;
    const QByteArray utf8 = decoded.toUtf8();
    // The UTF-8 copy is null-terminated and owned by the caller.
    return copyToMalloc(utf8.constData(), size_t(utf8.size()));
}

std::string ansiToUtf8String(const std::string &text)
{
    QString decoded;
    return ansiToQString(text.c_str(), decoded) ? decoded.toUtf8().toStdString() : std::string();
}

bool wideToAnsiBuffer(const wchar_t *text, char *buffer, int length)
{
    QByteArray ansi;
    // A null text fails, as does any character the locale encoding cannot hold.
    if (!text || !qStringToAnsi(fromWide(text), ansi))
        return false;
    return copyToBuffer(ansi.constData(), size_t(ansi.size()), buffer, length);
}

char *wideToAnsi(const wchar_t *text)
{
    QByteArray ansi;
    if (!text || !qStringToAnsi(fromWide(text), ansi))
        return nullptr;
    return copyToMalloc(ansi.constData(), size_t(ansi.size()));
}

std::string wideToAnsiString(const std::wstring &text)
{
    QByteArray ansi;
    return qStringToAnsi(QString::fromStdWString(text), ansi) ? ansi.toStdString() : std::string();
}

char *wideToUtf8(const wchar_t *text)
{
    if (!text)
        return nullptr;
    const QByteArray utf8 = fromWide(text).toUtf8();
    return copyToMalloc(utf8.constData(), size_t(utf8.size()));
}

std::string wideToUtf8String(const std::wstring &text)
{
    // No validity check: this never fails.
    return QString::fromStdWString(text).toUtf8().toStdString();
}

char *utf8ToAnsi(const char *text)
{
    QString decoded;
    QByteArray ansi;
    // Fails if the UTF-8 is invalid or any character has no form in the locale encoding.
    if (!utf8ToQString(text, decoded) || !qStringToAnsi(decoded, ansi))
        return nullptr;
    return copyToMalloc(ansi.constData(), size_t(ansi.size()));
}

std::string utf8ToAnsiString(const std::string &text)
{
    QString decoded;
    QByteArray ansi;
    if (!utf8ToQString(text.c_str(), decoded) || !qStringToAnsi(decoded, ansi))
        return std::string();
    return ansi.toStdString();
}

bool utf8ToWideBuffer(const char *text, wchar_t *buffer, int length)
{
    return decodedToBuffer(utf8ToQString, text, buffer, length);
}

wchar_t *utf8ToWide(const char *text)
{
    return decodedToMalloc(utf8ToQString, text);
}

std::wstring utf8ToWideString(const std::string &text)
{
    return decodedToWide(utf8ToQString, text);
}

QString decodeUtf8OrGbk(const QByteArray &bytes)
{
    QString text;
    // Strict UTF-8 first; if that fails, GBK decodes without any check, so this never fails while
    // a GBK codec exists; without one, text holds whatever the failed UTF-8 decode left.
    if (decode(QTextCodec::codecForName("UTF-8"), bytes, text))
        return text;
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes) : text;
}

QString decodeGbkOrUtf8(const QByteArray &bytes)
{
    // Without a GBK codec the UTF-8 reading is all there is.
    QString text;
    // GBK is tried strictly first; a failure falls to fromUtf8, which replaces bad sequences
    // rather than failing, so some text is always returned.
    if (decode(QTextCodec::codecForName("GBK"), bytes, text))
        return text;
    return QString::fromUtf8(bytes);
}

// Removes leading spaces, and trailing ones when asked; only ' ' counts, not tabs. Returns false
// only for empty input: "  ab " with trailing gives first = 2, leaving "ab ", then last = 1,
// leaving "ab"; an all-space string becomes empty and still returns true.
bool trimBlanks(std::string &text, bool trailing)
{
    if (text.empty())
        return false;
    const size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    if (trailing) {
        const size_t last = text.find_last_not_of(' ');
        // After an all-space string was emptied above, last is npos and erase(0) leaves it empty.
        text.erase(last == std::string::npos ? 0 : last + 1);
    }
    return true;
}
