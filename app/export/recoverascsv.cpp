/*
 * Writes exported records as quoted CSV through an ExportTextFile and reports each failure through
 * sigError. open must succeed before any row is written. Each data kind has a header method and a
 * row method that build a list of cells for writeRow, which guards, quotes and streams them.
 * Contacts differ: writeContactsHeader gathers column names from every included contact's labelled
 * lists, named through the label tables here, and stores them with an index that writeContactRow
 * needs. close, also run by the destructor, commits the file.
 */
#include "recoverascsv.h"

#include "devicedata.h"
#include "exporttextfile.h"
#include "fileutils.h"
#include "recordaccess.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

struct LabelEntry
{
    // Raw label prefix, matched without regard to case.
    const char *label;
    // Untranslated column name, translated in the RecoverAsCsv context.
    const char *name;
};

// Looks a raw label up in a table sorted by label; the first label the raw
// one begins with (ignoring case) gives the name.
QString labelName(const QString &label, const LabelEntry *entries, int count, const char *fallback)
{
    // Linear scan in table order; because the match is on a prefix, a label that merely begins
    // with an entry's text, e.g. that text plus a suffix, still takes that entry's name.
    for (int i = 0; i < count; ++i) {
        if (label.startsWith(QLatin1String(entries[i].label), Qt::CaseInsensitive))
            return QCoreApplication::translate("RecoverAsCsv", entries[i].name);
    }
    // Otherwise a label wrapped in the _$!< >!$_ markers shows its inner word untranslated, e.g.
    // _$!<Cottage>!$_ gives Cottage.
    static const QRegularExpression marked(QStringLiteral("\\A_\\$!<(.*)>!\\$_\\z"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = marked.match(label);
    if (match.hasMatch()) {
        const QString word = match.captured(1);
        // An empty inner word, like an empty label below, falls back to the group's translated
        // "Other" name.
        return word.isEmpty() ? QCoreApplication::translate("RecoverAsCsv", fallback) : word;
    }
    return label.isEmpty() ? QCoreApplication::translate("RecoverAsCsv", fallback) : label;
}

template <int N>
QString lookUp(const QString &label, const LabelEntry (&entries)[N], const char *fallback)
{
    // N comes from the array type, so no table's size has to be passed by hand.
    return labelName(label, entries, N, fallback);
}

// Each table is in ascending code-unit order of its labels.
const LabelEntry phoneLabels[] = {
    {"Apple Watch", QT_TRANSLATE_NOOP("RecoverAsCsv", "Apple Watch number")},
    {"_$!<Apple Watch>!$_", "Apple Watch number"},
    {"_$!<Home>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Home Number")},
    {"_$!<HomeFax>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Home Fax Number")},
    {"_$!<Main>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Main Number")},
    {"_$!<Mobile>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Mobile Number")},
    {"_$!<Pager>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Pager Number")},
    {"_$!<School>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "School Number")},
    {"_$!<Work>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Work Number")},
    {"_$!<WorkFax>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Work Fax Number")},
    {"_$!<iPhone>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "iPhone Number")},
    {"iPhone", "iPhone Number"},
};

const LabelEntry emailLabels[] = {
    {"_$!<Home>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Home Email")},
    {"_$!<School>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "School Email")},
    {"_$!<Work>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Work Email")},
    {"_$!<iCloud>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "iCloud Email")},
};

const LabelEntry urlLabels[] = {
    {"_$!<Home>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Home URL")},
    {"_$!<Homepage>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Homepage")},
    {"_$!<School>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "School URL")},
    {"_$!<Work>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Work URL")},
};

const LabelEntry addressLabels[] = {
    {"_$!<Home>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Home Address")},
    {"_$!<School>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "School Address")},
    {"_$!<Work>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Work Address")},
};

const LabelEntry dateLabels[] = {
    {"_$!<Anniversary>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Anniversary")},
    {"_$!<Birthday>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Birthday")},
    {"_$!<Chinese>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Chinese Birthdays")},
};

const LabelEntry relationLabels[] = {
    {"_$!<Brother>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Brother")},
    {"_$!<Colleague>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Co-worker")},
    {"_$!<Daughter>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Daughter")},
    {"_$!<ElderBrother>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Elder Brother")},
    {"_$!<ElderSister>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Elder Sister")},
    {"_$!<Father>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Father")},
    {"_$!<Friend>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Friend")},
    {"_$!<Husband>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Husband")},
    {"_$!<Mother>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Mother")},
    {"_$!<Partner>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Partner")},
    {"_$!<Sister>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Sister")},
    {"_$!<Son>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Son")},
    {"_$!<Supervisor>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Supervisor")},
    {"_$!<Wife>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Wife")},
    {"_$!<YoungerBrother>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Younger Brother")},
    {"_$!<YoungerSister>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Younger Sister")},
};

// The marked entries reuse the source texts of the plain entries, so both forms translate through
// the same strings.
const LabelEntry socialLabels[] = {
    {"Facebook", QT_TRANSLATE_NOOP("RecoverAsCsv", "Facebook")},
    {"Flickr", QT_TRANSLATE_NOOP("RecoverAsCsv", "Flickr")},
    {"LinkedIn", QT_TRANSLATE_NOOP("RecoverAsCsv", "LinkedIn")},
    {"Myspace", QT_TRANSLATE_NOOP("RecoverAsCsv", "Myspace")},
    {"SinaWeibo", QT_TRANSLATE_NOOP("RecoverAsCsv", "Sina Weibo")},
    {"Twitter", QT_TRANSLATE_NOOP("RecoverAsCsv", "Twitter")},
    {"_$!<Facebook>!$_", "Facebook"},
    {"_$!<Flickr>!$_", "Flickr"},
    {"_$!<LinkedIn>!$_", "LinkedIn"},
    {"_$!<Myspace>!$_", "Myspace"},
    {"_$!<SinaWeibo>!$_", "Sina Weibo"},
    {"_$!<Twitter>!$_", "Twitter"},
};

const LabelEntry imLabels[] = {
    {"_$!<AIM>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "AIM")},
    {"_$!<Facebook>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Facebook Messenger")},
    {"_$!<GaduGadu>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Gadu-Gadu")},
    {"_$!<GoogleTalk>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Google Talk")},
    {"_$!<ICQ>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "ICQ")},
    {"_$!<Jabber>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Jabber")},
    {"_$!<MSN>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "MSN Messenger")},
    {"_$!<QQ>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "QQ")},
    {"_$!<Skype>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Skype")},
    {"_$!<Yahoo>!$_", QT_TRANSLATE_NOOP("RecoverAsCsv", "Yahoo! Messenger")},
};

using LabelFunction = QString (*)(const QString &);

struct LabelGroup
{
    // Member pointer to one labelled list of a contact, read as contact.*list.
    DeviceData::LabelledValues DeviceData::ContactInfo::*list;
    // Maps each raw label of that list to its column name.
    LabelFunction name;
    // Address values are rebuilt by postalAddressLine instead of being taken as stored.
    bool isAddress;
};

// This order sets the order of the column groups in the header, between the fixed columns and
// Notes.
const LabelGroup labelGroups[] = {
    {&DeviceData::ContactInfo::phones, phoneLabelName, false},
    {&DeviceData::ContactInfo::emails, emailLabelName, false},
    {&DeviceData::ContactInfo::urls, urlLabelName, false},
    {&DeviceData::ContactInfo::addresses, addressLabelName, true},
    {&DeviceData::ContactInfo::dates, dateLabelName, false},
    {&DeviceData::ContactInfo::relatedNames, relationLabelName, false},
    {&DeviceData::ContactInfo::socialProfiles, socialLabelName, false},
    {&DeviceData::ContactInfo::instantMessaging, imLabelName, false},
};

// The column names of one list of a contact, repeats numbered.
QStringList groupNames(const DeviceData::LabelledValues &entries, LabelFunction name)
{
    QStringList names;
    names.reserve(entries.size());
    for (const auto &entry : entries)
        names << name(entry.first);
    // Repeats must become distinct here, because writeContactRow finds each entry's column by this
    // name.
    makeNamesUnique(names);
    return names;
}

// An address on one line as the phone writes it, parts apart: in the order
// of its country where the postal code comes before the town or after it on
// a line of its own, else "Street, City, State ZIP, Country".
QString postalAddressLine(const DeviceData::ContactInfo &contact, int index)
{
    // Without a parsed address for each stored one the index cannot be matched, so the stored text
    // is used instead, with its <br> breaks turned into ", " and empty pieces dropped.
    if (contact.postalAddresses.size() != contact.addresses.size())
        return contact.addresses.at(index).second.split(QStringLiteral("<br>"), Qt::SkipEmptyParts)
            .join(QStringLiteral(", "));
    static const QSet<QString> codeBeforeTown = {"at", "be", "ch", "cz", "de", "dk", "es", "fi", "fr",
                                                 "it", "lu", "nl", "no", "pl", "pt", "se"};
    static const QSet<QString> codeOnItsOwn = {"gb", "ie"};
    const DeviceData::PostalAddress &a = contact.postalAddresses.at(index);
    // The address's own country code wins and the contact's is the fallback; both are lower-cased
    // to match the sets.
    const QString country = (a.countryCode.isEmpty() ? contact.countryCode : a.countryCode).toLower();
    const auto joined = [](const QString &first, const QString &second) {
        // Joins two parts with a blank and trims, so a missing part leaves no stray blank, e.g. an
        // empty zip and the city Lyon give "Lyon".
        return QStringList({first, second}).join(QLatin1Char(' ')).trimmed();
    };
    QStringList parts;
    // A "de" address with zip 10115 and city Berlin gives "…, 10115 Berlin, …"; any unlisted
    // country with state CA and zip 94000 gives "…, CA 94000, …".
    if (codeBeforeTown.contains(country))
        parts = QStringList {a.street, a.subLocality, joined(a.zip, a.city), a.state, a.country};
    else if (codeOnItsOwn.contains(country))
        parts = QStringList {a.street, a.subLocality, a.city, a.state, a.zip, a.country};
    else
        parts = QStringList {a.street, a.subLocality, a.city, joined(a.state, a.zip), a.country};
    // QString's == treats null and empty alike, so every empty part, including an empty joined
    // pair, is dropped.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

bool isNumberTail(QChar c)
{
    // Characters that a plain phone number may hold after its leading sign.
    return c.isDigit() || c == ' ' || c == '(' || c == ')' || c == '.' || c == '/' || c == '+' || c == '-';
}

} // namespace

QString phoneLabelName(const QString &label)
{
    return lookUp(label, phoneLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other Number"));
}

QString emailLabelName(const QString &label)
{
    return lookUp(label, emailLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other Email"));
}

QString urlLabelName(const QString &label)
{
    return lookUp(label, urlLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other URL"));
}

QString addressLabelName(const QString &label)
{
    return lookUp(label, addressLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other Address"));
}

QString dateLabelName(const QString &label)
{
    return lookUp(label, dateLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other dates"));
}

QString relationLabelName(const QString &label)
{
    return lookUp(label, relationLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other relationships"));
}

QString socialLabelName(const QString &label)
{
    return lookUp(label, socialLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other social profile"));
}

QString imLabelName(const QString &label)
{
    return lookUp(label, imLabels, QT_TRANSLATE_NOOP("RecoverAsCsv", "Other instant message"));
}

QString guardSpreadsheetCell(const QString &text)
{
    // Empty cells need no guard, and at(0) would be invalid on them.
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    // A leading =, @, tab, CR or LF can lead a spreadsheet to read the cell as a formula or to
    // split it.
    bool risky = first == '=' || first == '@' || first == '\t' || first == '\r' || first == '\n';
    if (first == '+' || first == '-')
        risky = !std::all_of(text.begin() + 1, text.end(), isNumberTail);
    // A guarded cell gets an apostrophe in front, e.g. "=1+1" becomes "'=1+1".
    return risky ? QLatin1Char('\'') + text : text;
}

class RecoverAsCsvPrivate
{
public:
    // q lets the private part emit the owner's sigError.
    explicit RecoverAsCsvPrivate(RecoverAsCsv *owner) : q(owner) {}

    bool checkStream()
    {
        // The stream's failure status stays set, so once a write fails, every later row reports
        // the error again.
        const RecoverError::ErrorType error = file.writeError();
        if (error == RecoverError::NoError)
            return true;
        emit q->sigError(error);
        return false;
    }

    RecoverAsCsv *q;
    ExportTextFile file;
    QStringList columns;
    // Maps each column name to its first index; filled by writeContactsHeader.
    QHash<QString, int> columnIndex;
    // Translated at open, not per row.
    QString outgoingCall;
    QString incomingCall;
};

RecoverAsCsv::RecoverAsCsv(QObject *parent) : QObject(parent), d(new RecoverAsCsvPrivate(this)) {}

RecoverAsCsv::~RecoverAsCsv()
{
    close();
}

bool RecoverAsCsv::open(const QString &path)
{
    RecoverError::ErrorType error = RecoverError::NoError;
    if (d->file.open(path, error)) {
        d->outgoingCall = QCoreApplication::translate("QObject", "Outgoing Call");
        d->incomingCall = QCoreApplication::translate("QObject", "Incoming Call");
        return true;
    }
    // error holds the code that ExportTextFile::open chose, NotEnoughSpace or DiskNotFound.
    emit sigError(error);
    return false;
}

void RecoverAsCsv::close()
{
    // With no file open, close returns NoError and nothing is emitted, so the destructor's second
    // call is silent.
    const RecoverError::ErrorType error = d->file.close();
    if (error != RecoverError::NoError)
        emit sigError(error);
}

bool RecoverAsCsv::writeRow(const QStringList &fields)
{
    // An empty list writes nothing, not even a line break, and counts as success.
    if (fields.isEmpty())
        return true;
    // Rows written before a successful open fail without emitting sigError.
    if (!d->file.isOpen())
        return false;
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        // Guarding comes before quoting, so the apostrophe lands inside the quotes.
        QString cell = guardSpreadsheetCell(fields.at(i));
        // Every cell is quoted and inner quotes are doubled: a"b becomes "a""b".
        cell.replace('"', QLatin1String("\"\""));
        line += '"';
        line += cell;
        line += '"';
    }
    // CRLF ends each record, while line breaks inside a cell stay within its quotes.
    line += QLatin1String("\r\n");
    d->file.stream() << line;
    return d->checkStream();
}

bool RecoverAsCsv::writeCalendarsHeader()
{
    return writeRow({tr("Title"), tr("Starts"), tr("Ends"), tr("Notes"), tr("Attachments")});
}

bool RecoverAsCsv::writeCallHistoryHeader()
{
    return writeRow({tr("Name"), tr("Number"), tr("Date"), tr("Call Type"), tr("Duration")});
}

bool RecoverAsCsv::writeFaceTimeHeader()
{
    return writeCallHistoryHeader();
}

bool RecoverAsCsv::writeNotesHeader()
{
    return writeRow({tr("Title"), tr("Date"), tr("Content"), tr("Attachments")});
}

bool RecoverAsCsv::writeRemindersHeader()
{
    return writeRow(
        {tr("Title"), tr("Creation Date"), tr("Reminder Date"), tr("Notes"), tr("Location"), tr("Attachments")});
}

bool RecoverAsCsv::writeSafariBookmarksHeader()
{
    return writeRow({tr("Title"), tr("Category"), tr("URL")});
}

bool RecoverAsCsv::writeSafariHistoryHeader()
{
    return writeRow({tr("Title"), tr("URL"), tr("Date")});
}

bool RecoverAsCsv::writeContactsHeader(const QVariantList &contacts)
{
    QStringList header {tr("First name"), tr("Middle name"), tr("Last name"), tr("Company"),
                        tr("Department"), tr("Job Title"), tr("Nickname")};
    // One name set per label group, sized from labelGroups, so adding a group needs no other
    // change here.
    constexpr int groupCount = int(sizeof(labelGroups) / sizeof(labelGroups[0]));
    QSet<QString> names[groupCount];
    for (const QVariant &entry : contacts) {
        // Entries whose check state is not 2 add no columns, so they leave no trace in the header.
        if (DeviceData::checkState(entry) != 2)
            continue;
        const auto contact = entry.value<DeviceData::ContactInfo>();
        for (int g = 0; g < groupCount; ++g) {
            // The sets merge names across contacts, so two contacts with one home number each
            // share one column, while a contact's repeated label adds its numbered name.
            for (const QString &name : groupNames(contact.*(labelGroups[g].list), labelGroups[g].name))
                names[g].insert(name);
        }
    }
    for (int g = 0; g < groupCount; ++g) {
        QStringList sorted = names[g].values();
        // Sorted within each group, so the header does not depend on QSet's order.
        std::sort(sorted.begin(), sorted.end());
        header << sorted;
    }
    // Notes is always the last column, and writeContactRow fills it through fields.last().
    header << tr("Notes");
    d->columns = header;
    d->columnIndex.clear();
    // The first column of a name wins, as a search from the left would find.
    for (int i = header.size() - 1; i >= 0; --i)
        d->columnIndex.insert(header.at(i), i);
    return writeRow(header);
}

bool RecoverAsCsv::writeContactRow(const DeviceData::ContactInfo &contact)
{
    QStringList fields;
    // One empty cell per header column, so every row has the header's width.
    for (int i = 0; i < d->columns.size(); ++i)
        fields << QString();
    // The header always holds 7 fixed columns plus Notes, so fewer than 8 columns means
    // writeContactsHeader has not run.
    if (fields.size() < 8)
        return false;
    const QString fixed[] = {contact.firstName,  contact.middleName, contact.lastName, contact.organization,
                             contact.department, contact.jobTitle,   contact.nickname};
    // Fixed columns 0 to 6, in the header's order.
    for (int i = 0; i < 7; ++i)
        fields[i] = fixed[i];
    for (const LabelGroup &group : labelGroups) {
        const DeviceData::LabelledValues &entries = contact.*(group.list);
        const QStringList names = groupNames(entries, group.name);
        for (int i = 0; i < entries.size(); ++i) {
            // A name missing from the header, e.g. from a contact the header skipped, is dropped
            // instead of shifting the other columns.
            const int column = d->columnIndex.value(names.at(i), -1);
            if (column < 0)
                continue;
            fields[column] = group.isAddress ? postalAddressLine(contact, i) : entries.at(i).second;
        }
    }
    // Written last, so the note lands in the final column even when a label column is also named
    // Notes, which columnIndex maps to the earlier one.
    fields.last() = contact.note;
    return writeRow(fields);
}

bool RecoverAsCsv::writeCalendarRow(const DeviceData::CalenderReminderInfo &event, const QString &attachments)
{
    return writeRow({event.title, event.startText, event.endText, event.notes, attachments});
}

bool RecoverAsCsv::writeCallHistoryRow(const DeviceData::CHFTInfo &call)
{
    // Any nonzero originated counts as outgoing.
    return writeRow({call.displayName, call.value, call.dateText,
                     call.originated != 0 ? d->outgoingCall : d->incomingCall, call.durationText});
}

bool RecoverAsCsv::writeFaceTimeRow(const DeviceData::CHFTInfo &call)
{
    return writeCallHistoryRow(call);
}

bool RecoverAsCsv::writeNoteRow(const DeviceData::NotesInfo &note, const QString &attachments)
{
    return writeRow({note.title, note.createdText, note.body, attachments});
}

bool RecoverAsCsv::writeReminderRow(const DeviceData::CalenderReminderInfo &reminder, const QString &attachments)
{
    return writeRow({reminder.title, reminder.startText, reminder.endText, reminder.notes, reminder.location,
                     attachments});
}

bool RecoverAsCsv::writeSafariBookmarkRow(const DeviceData::SafariInfo &item)
{
    // text3 fills the Category column.
    return writeRow({item.title, item.text3, item.url});
}

bool RecoverAsCsv::writeSafariHistoryRow(const DeviceData::SafariInfo &item)
{
    return writeRow({item.title, item.url, item.timeText});
}

QStringList RecoverAsCsv::columns() const
{
    return d->columns;
}
