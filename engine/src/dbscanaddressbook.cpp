/*
 * Turns the rows of the address book queries into records, choosing a handler by the query's
 * index, and hands each record to the callback through Deliver. When m_liveMatch is LiveByContent,
 * person rows fill two maps in this object: m_liveNumbers, from each person's row id to phone
 * numbers, and m_liveByName, from a joined name key to row ids. Multi-value rows then add phone
 * numbers to m_liveNumbers. Full-text rows are checked against both maps and dropped when they
 * match a person already seen with the same numbers, so only persons and numbers delivered earlier
 * take part in that match.
 */
#include "dbscanaddressbook.h"

#include "contactnumbers.h"
#include "dbmediamanager.h"
#include "dbrecords.h"
#include "engineutil.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace
{
    // Query indices as ProcessRow receives them; each value selects one Deliver method and is
    // passed on to Deliver as the record's subtype.
    enum ContactRecord
    {
        Person = 0,
        MultiValue = 1,
        Entry = 2,
        Image = 3,
        FullTextRow = 4
    };

    // The database's property code of a phone number.
    constexpr int32_t PhoneProperty = 3;

    // Puts one space between neighbours and none at the ends: for {"1", "2"} the first part is
    // added alone because text is still empty, then " 2" follows, giving "1 2". An empty vector
    // gives "".
    std::wstring joinedWithSpaces(const std::vector<std::wstring> &parts)
    {
        std::wstring text;
        for (const std::wstring &part : parts)
            text += (text.empty() ? L"" : L" ") + part;
        return text;
    }

    // Every number of one list names one of the other, both ways.
    bool sameNumbers(const std::vector<std::wstring> &a, const std::vector<std::wstring> &b)
    {
        // covered(x, y) holds when every number of x has a SamePhoneNumber match in y; an empty x
        // is covered by anything, because all_of over nothing is true.
        auto covered = [](const std::vector<std::wstring> &these, const std::vector<std::wstring> &by) {
            return std::all_of(these.begin(), these.end(), [&by](const std::wstring &number) {
                return std::any_of(by.begin(), by.end(),
                                   [&number](const std::wstring &other) { return SamePhoneNumber(number, other); });
            });
        };
        // Checking both directions ignores order and repeats: {A, A} and {A} match, but {A} and
        // {A, B} do not when B matches nothing in the first list. Two empty lists match, while an
        // empty list and a non-empty one do not.
        return covered(a, b) && covered(b, a);
    }
}

// Indices outside ContactRecord are ignored, so such a row yields no record.
void CDBScanAddressBook::ProcessRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback, int32_t queryIndex)
{
    switch (queryIndex) {
    case Person: DeliverPerson(row, user, callback); break;
    case MultiValue: DeliverMultiValue(row, user, callback); break;
    case Entry: DeliverEntry(row, user, callback); break;
    case Image: DeliverImage(row, user, callback); break;
    case FullTextRow: DeliverFullTextRow(row, user, callback); break;
    default: break;
    }
}

void CDBScanAddressBook::DeliverPerson(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STAddressBook record;
    record.rowId = IntColumn(row, 0);
    record.creationDate = Int64Column(row, 15);
    record.modificationDate = TextColumn(row, 16);
    record.first = TextColumn(row, 1);
    // Column 3 holds the middle name and column 2 the last name, the reverse of their order in the
    // record.
    record.middle = TextColumn(row, 3);
    record.last = TextColumn(row, 2);
    record.firstPhonetic = TextColumn(row, 4);
    record.middlePhonetic = TextColumn(row, 5);
    record.lastPhonetic = TextColumn(row, 6);
    record.organization = TextColumn(row, 7);
    record.department = TextColumn(row, 8);
    record.note = TextColumn(row, 9);
    record.birthday = TextColumn(row, 10);
    record.jobTitle = TextColumn(row, 11);
    record.nickname = TextColumn(row, 12);
    record.prefix = TextColumn(row, 13);
    record.suffix = TextColumn(row, 14);
    record.compositeNameFallback = TextColumn(row, 17);
    record.alternateBirthday = TextColumn(row, 18);
    // Only the first row of a given id adds an empty number list and a name entry; a repeated id
    // fails emplace and adds nothing. IsLivePerson searches the name map with equal_range, so
    // every entry under one name key is tried.
    if (m_liveMatch == LiveByContent && m_liveNumbers.emplace(record.rowId, std::vector<std::wstring>()).second)
        m_liveByName.emplace(NameKey(record.first, record.middle, record.last), record.rowId);
    Deliver(callback, DBAPP_ADDRESSBOOK, Person, &record, user);
}

void CDBScanAddressBook::DeliverMultiValue(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STAddressBookProperty record;
    record.recordId = IntColumn(row, 1);
    record.uid = IntColumn(row, 0);
    record.property = IntColumn(row, 2);
    record.label = TextColumn(row, 3);
    record.value = TextColumn(row, 4);
    // Only non-empty phone values are collected, and only for persons already seen; a number whose
    // person row comes later or never is not kept.
    if (m_liveMatch == LiveByContent && record.property == PhoneProperty && !record.value.empty()) {
        const auto person = m_liveNumbers.find(record.recordId);
        if (person != m_liveNumbers.end())
            person->second.push_back(record.value);
    }
    Deliver(callback, DBAPP_ADDRESSBOOK, MultiValue, &record, user);
}

void CDBScanAddressBook::DeliverEntry(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STAddressBookPropertyValue record;
    record.parentId = IntColumn(row, 0);
    record.key = TextColumn(row, 1);
    record.value = TextColumn(row, 2);
    Deliver(callback, DBAPP_ADDRESSBOOK, Entry, &record, user);
}

void CDBScanAddressBook::DeliverImage(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STAddressBookImage record;
    record.recordId = IntColumn(row, 0);
    record.cropWidth = IntColumn(row, 1);
    // The blob's own byte count: LENGTH() counts characters of text-typed values.
    const void *data = sqlite3_column_blob(row, 2);
    const int size = sqlite3_column_bytes(row, 2);
    // A null or empty blob yields no image record at all, not a record without a file.
    if (!data || size <= 0) {
        DebugTraceA("scan-addressbook Warning: get image file data is empty.record:%d\n", record.recordId);
        return;
    }
    // imageFile is empty when the write fails, and the record is still delivered in that case.
    record.imageFile = WriteImage(record.recordId, data, size_t(size));
    Deliver(callback, DBAPP_ADDRESSBOOK, Image, &record, user);
}

std::wstring CDBScanAddressBook::WriteImage(int32_t recordId, const void *data, size_t size)
{
    const std::wstring outputDir = DBMediaManager::Instance().GetOutputDir();
    const std::wstring path = outputDir + L"/" + std::to_wstring(recordId) + L".png";
    // Without an output folder the path would land in the file system's root.
    errno = ENOENT;
    if (!outputDir.empty() && WritePrivateFile(path, static_cast<const char *>(data), size))
        return path;
    DebugTraceW(L"scan-addressbook Warning: create image file fail,path: %ls,error: %d\n", path.c_str(), errno);
    return {};
}

void CDBScanAddressBook::DeliverFullTextRow(sqlite3_stmt *row, void *user, DBExecutorCallback callback)
{
    STDeletedAddressBook record;
    record.first = TextColumn(row, 0);
    record.middle = TextColumn(row, 2);
    record.last = TextColumn(row, 1);
    record.organization = TextColumn(row, 3);
    record.department = TextColumn(row, 4);
    record.note = TextColumn(row, 5);
    record.birthday = TextColumn(row, 10);
    record.date = TextColumn(row, 11);
    record.address = TextColumn(row, 8);
    record.im = TextColumn(row, 14);
    // Each number once and whole: the receiver takes each space-separated
    // part as one number.
    const std::vector<std::wstring> numbers = IndexPhoneNumbers(TextColumn(row, 6));
    // In LiveByContent mode, a full-text row whose name key and indexed numbers match a person
    // seen earlier is dropped before any further column is read.
    if (m_liveMatch == LiveByContent && IsLivePerson(NameKey(record.first, record.middle, record.last), numbers))
        return;
    record.phone = joinedWithSpaces(numbers);
    record.email = TextColumn(row, 7);
    record.url = TextColumn(row, 9);
    record.relatedNames = TextColumn(row, 12);
    record.socialProfile = TextColumn(row, 13);
    Deliver(callback, DBAPP_ADDRESSBOOK, FullTextRow, &record, user);
}

// NUL separators keep different splits apart: first "Ann" with last "Lee" gives Ann\0\0Lee, which
// never equals first "Ann Lee" with the other parts empty.
std::wstring CDBScanAddressBook::NameKey(const std::wstring &first, const std::wstring &middle,
                                         const std::wstring &last)
{
    return first + L'\0' + middle + L'\0' + last;
}

// True when some person with this exact name key has numbers that sameNumbers accepts. at() finds
// each id because DeliverPerson adds a name entry only together with a new number list.
bool CDBScanAddressBook::IsLivePerson(const std::wstring &nameKey, const std::vector<std::wstring> &numbers) const
{
    const auto range = m_liveByName.equal_range(nameKey);
    return std::any_of(range.first, range.second,
                       [&](const auto &entry) { return sameNumbers(m_liveNumbers.at(entry.second), numbers); });
}
