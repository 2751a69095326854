#pragma once

// Display orders of the category lists. Each predicate answers whether the
// first record goes before the second. Unless named otherwise, a flagged
// (deleted) record goes first, then the larger key.

#include "devicedata.h"

#include <QCollator>
#include <QVariant>

#include <array>

namespace RecordOrder {

bool callBefore(const QVariant &a, const QVariant &b);     // CHFTInfo by date
bool eventBefore(const QVariant &a, const QVariant &b);    // CalenderReminderInfo by start
bool reminderBefore(const QVariant &a, const QVariant &b); // CalenderReminderInfo by end
bool documentBefore(const QVariant &a, const QVariant &b); // DocumentInfo by size
bool noteBefore(const QVariant &a, const QVariant &b);     // NotesInfo by created
bool voiceBefore(const QVariant &a, const QVariant &b);    // VMMInfo by date
bool historyBefore(const QVariant &a, const QVariant &b);  // SafariInfo by time
bool smsSessionBefore(const QVariant &a, const QVariant &b);
bool lineSessionBefore(const QVariant &a, const QVariant &b);
bool waSessionBefore(const QVariant &a, const QVariant &b);
// Pictures other than HEIF first (deleted first, then newest), then HEIF
// pictures oldest first.
bool mediaBefore(const QVariant &a, const QVariant &b);
// Flagged records newest first; the others by collated title, or for
// contacts by their sort parts compared in turn (contactSortParts).
bool bookmarkBefore(const QCollator &collator, const QVariant &a, const QVariant &b);
bool contactBefore(const QCollator &collator, const QVariant &a, const QVariant &b);

// The texts a contact is ordered by, compared one after the other, each the
// name part's reading where the address book holds one (a Japanese name is
// looked for by how it is read, not by its characters): last, first and
// middle name; without a last name the first name, the company, the middle
// name; without either the company, then the middle name; a card with no
// name part at all by its display name. Apart, so that "Lee" goes before
// "Leeds" whatever their first names. Spaces as shown: one between words.
using ContactSortParts = std::array<QString, 3>;
ContactSortParts contactSortParts(const DeviceData::ContactInfo &contact);
// contactBefore of two contacts whose parts are taken already.
bool contactBefore(const QCollator &collator, const DeviceData::ContactInfo &a, const ContactSortParts &partsA,
                   const DeviceData::ContactInfo &b, const ContactSortParts &partsB);
// Messages oldest first by their full dates. Messages and LINE records keep
// no row id: a stable sort keeps the database's row order for equal dates.
bool smsMessageBefore(const DeviceData::SMSInfo &a, const DeviceData::SMSInfo &b);
bool lineMessageBefore(const DeviceData::LineInfo &a, const DeviceData::LineInfo &b);
bool waMessageBefore(const DeviceData::WaMessageInfo &a, const DeviceData::WaMessageInfo &b);

// Where a WhatsApp message stands in its chat: its second, the part of a
// second, then its row, which only breaks ties.
struct MessageTime
{
    qint64 seconds = 0;
    qint32 subSecond = 0;
    qint32 row = 0;

    bool operator<(const MessageTime &other) const
    {
        if (seconds != other.seconds)
            return seconds < other.seconds;
        if (subSecond != other.subSecond)
            return subSecond < other.subSecond;
        return row < other.row;
    }
};
MessageTime waMessageTime(const DeviceData::WaMessageInfo &message);

// The part of a second, in nanoseconds, that toUnixSeconds drops from a
// date of the databases (read by its count of digits as toUnixSeconds
// reads it): 0 for dates in whole seconds.
qint32 subSecondOf(qint64 date);

// English, numeric, case-insensitive: the collation of names and titles.
QCollator nameCollator();
// The same in another language's order (a table or the contacts sorted for
// the person: the language chosen in the menu).
QCollator nameCollator(const QLocale &locale);

// The record inside a list entry without copying it; a default record when
// the entry holds another type.
template <typename T>
const T &peekRecord(const QVariant &value, T &scratch)
{
    if (value.userType() == qMetaTypeId<T>())
        return *static_cast<const T *>(value.constData());
    scratch = value.value<T>();
    return scratch;
}

} // namespace RecordOrder
