/*
 * Shapes export file names to fit 255 bytes of UTF-8, keeping a short suffix and any "(n)" number
 * whole; sizes are counted in encoded bytes and cuts fall only between whole characters.
 */
#include "exportfilename.h"

#include "fileutils.h"

namespace
{
    constexpr int MaxNameBytes = 255;
    constexpr int NumberRoom = 8; // "(12345)" and a spare byte
    constexpr int MaxSuffixBytes = 32;

    int utf8Size(const QString &text) { return text.toUtf8().size(); }

    // The longest start of text that takes at most bytes bytes of UTF-8,
    // never splitting a character.
    QString cutToBytes(const QString &text, int bytes)
    {
        int used = 0;
        int i = 0;
        // UTF-8 widths: a surrogate pair takes 4 bytes, below 0x80 one, below 0x800 two, else
        // three; "aé" cut to 2 bytes gives "a".
        while (i < text.size()) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const int width = pair ? 4 : text.at(i).unicode() < 0x80 ? 1 : text.at(i).unicode() < 0x800 ? 2 : 3;
            if (used + width > bytes)
                break;
            used += width;
            i += pair ? 2 : 1;
        }
        return text.left(i);
    }

    // The suffix ("." and what follows the last dot) when the name has a
    // short one, else empty.
    QString shortSuffix(const QString &name)
    {
        const int dot = name.lastIndexOf('.');
        // dot > 0 gives a name like ".profile" no suffix; a suffix over 32 bytes is left in the
        // stem.
        const QString suffix = dot > 0 ? name.mid(dot) : QString();
        return utf8Size(suffix) > MaxSuffixBytes ? QString() : suffix;
    }
}

QString ExportFileName::fit(const QString &name)
{
    if (utf8Size(name) <= MaxNameBytes)
        return name;
    const QString suffix = shortSuffix(name);
    const QString stem = name.left(name.size() - suffix.size());
    // A 300-byte ASCII name ending ".jpg" keeps 243 bytes of stem plus the suffix, 247 in all,
    // leaving room for a number.
    return cutToBytes(stem, MaxNameBytes - NumberRoom - utf8Size(suffix)) + suffix;
}

QString ExportFileName::numbered(const QString &name, int n)
{
    const int dot = name.lastIndexOf('.');
    const QString number = QStringLiteral("(%1)").arg(n);
    // "a.jpg" with 3 gives "a(3).jpg"; the cut below runs only when that exceeds 255 bytes.
    const QString plain = dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
    if (utf8Size(plain) <= MaxNameBytes)
        return plain;
    const QString suffix = shortSuffix(name);
    const QString stem = name.left(name.size() - suffix.size());
    return cutToBytes(stem, MaxNameBytes - utf8Size(number) - utf8Size(suffix)) + number + suffix;
}

QString ExportFileName::renumbered(const QString &name, int n)
{
    const int dot = name.lastIndexOf('.');
    QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    if (stem.endsWith(')')) {
        const int open = stem.lastIndexOf('(');
        bool isNumber = false;
        // Stripped only when "(" is not the stem's first character and the brackets hold an
        // integer: "a(2).jpg" with 3 gives "a(3).jpg", while "(2).jpg" gives "(2)(3).jpg".
        if (open > 0)
            stem.mid(open + 1, stem.size() - open - 2).toInt(&isNumber);
        if (isNumber)
            stem.truncate(open);
    }
    return numbered(stem + suffix, n);
}

QString ExportFileName::safe(const QString &name)
{
    QString safe = name;
    sanitizeFileName(safe);
    return fit(safe);
}
