/*
 * Sort predicates for the record lists, each answering whether record a goes before record b. The
 * predicates that take QVariants read both records through peekRecord, with local defaults to
 * fill. Most of them put deleted records first and then the newest or largest. Media sorts HEIF
 * pictures to the end, oldest first. Contacts and bookmarks are ordered by a collator made by
 * nameCollator, contacts by the name parts that contactSortParts picks. Messages are ordered by
 * time and the sub-second part that subSecondOf takes from raw engine timestamps.
 */
#include "recordorder.h"

#include <formatutils.h>

#include <QLocale>

#include <functional>

using namespace DeviceData;

namespace RecordOrder {

namespace {

// True when only a is flagged. Between records with the same flag, the larger key goes first,
// compared as qint64 so keys of any integer width compare alike. For example, of two undeleted
// calls dated 100 and 200, the one dated 200 comes first.
template <typename T, typename Flag, typename Key>
bool flaggedThenLarger(const QVariant &a, const QVariant &b, Flag flag, Key key)
{
    T sa, sb;
    const T &ra = peekRecord(a, sa);
    const T &rb = peekRecord(b, sb);
    if (ra.*flag != rb.*flag)
        return ra.*flag;
    return qint64(ra.*key) > qint64(rb.*key);
}

// Key is a member pointer to a QString or a function of the record giving one.
template <typename T, typename Key>
bool flaggedThenCollated(const QCollator &collator, const QVariant &a, const QVariant &b, Key text)
{
    T sa, sb;
    const T &ra = peekRecord(a, sa);
    const T &rb = peekRecord(b, sb);
    // Deleted records go first and are ordered among themselves newest first. Only live records
    // are ordered by their text, ascending under the collator.
    if (ra.deleted != rb.deleted)
        return ra.deleted;
    if (ra.deleted)
        return ra.time > rb.time;
    return collator.compare(std::invoke(text, ra), std::invoke(text, rb)) < 0;
}

// Spaces as a person reads them: none around, one between words (as the
// names are shown). QString::simplified() copies even a text that needs
// nothing, and most names need nothing.
QString simplifiedText(const QString &text)
{
    // before starts as a space so that a leading space is caught. A tab or other non-space
    // whitespace, or a space after whitespace, also calls for simplified(). For example, "Ann
    // Lee" is copied at its second space, while "Ann Lee" comes back shared.
    QChar before = QLatin1Char(' ');
    for (const QChar c : text) {
        if (c.isSpace() && (before.isSpace() || c != QLatin1Char(' ')))
            return text.simplified();
        before = c;
    }
    // A trailing space leaves before as a space. An empty text keeps the initial space but is
    // returned as it is.
    return before.isSpace() && !text.isEmpty() ? text.simplified() : text;
}

// Checks the suffix against the four HEIF words through endsWithAny, ignoring case.
bool isHeifSuffix(const QString &suffix)
{
    static const QStringList words = {"heic", "heif", "heics", "heifs"};
    return endsWithAny(suffix, words, Qt::CaseInsensitive);
}

} // namespace

bool callBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<CHFTInfo>(a, b, &CHFTInfo::deleted, &CHFTInfo::date);
}

bool eventBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<CalenderReminderInfo>(a, b, &CalenderReminderInfo::deleted, &CalenderReminderInfo::start);
}

bool reminderBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<CalenderReminderInfo>(a, b, &CalenderReminderInfo::deleted, &CalenderReminderInfo::end);
}

bool documentBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<DocumentInfo>(a, b, &DocumentInfo::deleted, &DocumentInfo::size);
}

bool noteBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<NotesInfo>(a, b, &NotesInfo::deleted, &NotesInfo::created);
}

bool voiceBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<VMMInfo>(a, b, &VMMInfo::deleted, &VMMInfo::date);
}

bool historyBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<SafariInfo>(a, b, &SafariInfo::deleted, &SafariInfo::time);
}

bool smsSessionBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<SMSSessionInfo>(a, b, &SMSSessionInfo::deleted, &SMSSessionInfo::time);
}

bool lineSessionBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<LineSessionInfo>(a, b, &LineSessionInfo::deleted, &LineSessionInfo::time);
}

bool waSessionBefore(const QVariant &a, const QVariant &b)
{
    return flaggedThenLarger<WaSessionInfo>(a, b, &WaSessionInfo::deleted, &WaSessionInfo::time);
}

bool mediaBefore(const QVariant &a, const QVariant &b)
{
    MediaInfo sa, sb;
    const MediaInfo &ra = peekRecord(a, sa);
    const MediaInfo &rb = peekRecord(b, sb);
    // Non-HEIF media go before HEIF media. HEIF media are ordered oldest first whether deleted or
    // not; the rest go deleted first, then newest first.
    const bool heifA = isHeifSuffix(ra.suffix);
    const bool heifB = isHeifSuffix(rb.suffix);
    if (heifA != heifB)
        return heifB;
    if (heifA)
        return ra.time < rb.time;
    if (ra.deleted != rb.deleted)
        return ra.deleted;
    return ra.time > rb.time;
}

bool bookmarkBefore(const QCollator &collator, const QVariant &a, const QVariant &b)
{
    return flaggedThenCollated<SafariInfo>(collator, a, b, &SafariInfo::title);
}

bool contactBefore(const QCollator &collator, const QVariant &a, const QVariant &b)
{
    ContactInfo sa, sb;
    const ContactInfo &ra = peekRecord(a, sa);
    const ContactInfo &rb = peekRecord(b, sb);
    // Sort parts are not computed when either contact is deleted: the overload then decides by the
    // deleted flag or by the time alone and never reads the parts.
    if (ra.deleted || rb.deleted)
        return contactBefore(collator, ra, {}, rb, {});
    return contactBefore(collator, ra, contactSortParts(ra), rb, contactSortParts(rb));
}

bool contactBefore(const QCollator &collator, const ContactInfo &a, const ContactSortParts &partsA,
                   const ContactInfo &b, const ContactSortParts &partsB)
{
    if (a.deleted != b.deleted)
        return a.deleted;
    if (a.deleted)
        return a.time > b.time;
    // The parts are compared in order and the first difference decides. When all are equal the
    // result is false, as a strict ordering needs for equal records.
    for (size_t i = 0; i < partsA.size(); ++i) {
        // Equal texts (a family's last name) need no collator.
        if (partsA[i] == partsB[i])
            continue;
        const int order = collator.compare(partsA[i], partsB[i]);
        if (order != 0)
            return order < 0;
    }
    return false;
}

ContactSortParts contactSortParts(const ContactInfo &contact)
{
    // Each part is its reading when that is not blank after simplifying, else the name itself, so
    // a last name that has a reading sorts by the reading.
    const auto part = [](const QString &name, const QString &reading) {
        const QString read = simplifiedText(reading);
        return read.isEmpty() ? simplifiedText(name) : read;
    };
    const QString last = part(contact.lastName, contact.lastPhonetic);
    const QString first = part(contact.firstName, contact.firstPhonetic);
    const QString middle = part(contact.middleName, contact.middlePhonetic);
    if (!last.isEmpty())
        return {last, first, middle};
    // Without a last name, the first name leads with the company second. Failing that come the
    // company, then the middle name, and finally the stored sortName.
    const QString company = simplifiedText(contact.organization);
    if (!first.isEmpty())
        return {first, company, middle};
    if (!company.isEmpty())
        return {company, middle, QString()};
    if (!middle.isEmpty())
        return {middle, QString(), QString()};
    return {simplifiedText(contact.sortName), QString(), QString()};
}

bool smsMessageBefore(const SMSInfo &a, const SMSInfo &b)
{
    // Oldest first; messages in the same second are ordered by their sub-second part.
    return a.time != b.time ? a.time < b.time : a.subSecond < b.subSecond;
}

bool lineMessageBefore(const LineInfo &a, const LineInfo &b)
{
    return a.time != b.time ? a.time < b.time : a.subSecond < b.subSecond;
}

bool waMessageBefore(const WaMessageInfo &a, const WaMessageInfo &b)
{
    // Ordered by each message's MessageTime, which holds pk as well as the date and the sub-second
    // part.
    return waMessageTime(a) < waMessageTime(b);
}

MessageTime waMessageTime(const WaMessageInfo &message)
{
    return {message.date, message.subSecond, message.pk};
}

// The fraction of a second in a raw timestamp, in nanoseconds, chosen by its digit count. Thirteen
// digits means milliseconds, so 1700000000123 gives 123 * 1000000 = 123000000. Nine or ten digits
// are whole seconds and give 0, as does a non-positive date. Any other count is read as
// nanoseconds.
qint32 subSecondOf(qint64 date)
{
    if (date <= 0)
        return 0;
    switch (decimalDigitCount(quint64(date)) - 1) {
    case 8: // seconds since 2001
    case 9: // seconds since 1970
        return 0;
    case 12: // milliseconds
        return qint32(date % 1000) * 1000000;
    case 15: // microseconds
        return qint32(date % 1000000) * 1000;
    default: // nanoseconds
        return qint32(date % 1000000000);
    }
}

// English collation rules when no locale is given.
QCollator nameCollator()
{
    return nameCollator(QLocale(QLocale::English));
}

QCollator nameCollator(const QLocale &locale)
{
    QCollator collator{locale};
    // Numeric mode puts "Item 2" before "Item 10", and case is ignored so that "anna" and "Anna"
    // compare equal.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace RecordOrder
