#include "exportpages.h"

#include "attachmentmarks.h"
#include "devicedata.h"
#include "exportfilename.h"
#include "exportsink.h"
#include "fileutils.h"
#include "jsondatafile.h"
#include "settingsentry.h"
#include "tablerow.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

static void initExportResources()
{
    Q_INIT_RESOURCE(exporttemplates);
}

namespace {

const QString AttachmentFolder = QStringLiteral("resource/Attachment");

// A new file of the export, made as every exported file is (the umask
// decides its modes), whole or not at all and never over one there
// (WholeFile): QFile::copy would take the source's modes, and the media
// cache's files are the person's alone. The name it took, empty when none.
QString copyAsNewFile(const QString &source, const QString &target, bool renumber = true)
{
    QFile in(source);
    WholeFile out(target, ExportSink::current()->folderRoot());
    if (!in.open(QIODevice::ReadOnly) || !out.open())
        return QString();
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    bool ok = true;
    for (qint64 got; ok && (got = in.read(buffer.data(), buffer.size())) != 0;)
        ok = got > 0 && out.file().write(buffer.constData(), got) == got;
    if (!ok || !out.commit(renumber))
        return QString();
    return out.path();
}

// A file of the program's own (the icon) where none is there yet.
void writeOnce(const QString &target, const QByteArray &bytes)
{
    if (QFileInfo::exists(target))
        return;
    WholeFile out(target, ExportSink::current()->folderRoot());
    if (out.open() && out.file().write(bytes) == bytes.size())
        out.commit(false);
}

QString templateOf(int category)
{
    switch (category) {
    case DeviceData::Messages:
        return QStringLiteral(":/SDK/sdk/html/message.html");
    case DeviceData::WhatsApp:
        return QStringLiteral(":/SDK/sdk/html/waMessage.html");
    case DeviceData::Line:
        return QStringLiteral(":/SDK/sdk/html/lineMessage.html");
    default:
        return ExportPages::categoryKey(category).isEmpty() ? QString()
                                                            : QStringLiteral(":/SDK/sdk/html/table.html");
    }
}

void ensureResources()
{
    static const bool done = [] {
        initExportResources();
        return true;
    }();
    Q_UNUSED(done);
}

struct NameRegistry
{
    QMutex mutex;
    // Name space (a page's resource/Attachment) -> names given out there,
    // in lower case.
    QHash<QString, QSet<QString>> taken;
    // One file of the backup in one name space, by sourceKey: the name it
    // was given, whichever folder asked first and under whatever name (a
    // starred copy or a quote of a message uses its original's file; a
    // record and its category's attachment list use one name).
    QHash<QString, QString> bySource;
    // The other folders whose files take a name space's names (a category's
    // attachment folder beside its page's), for the look at the disk.
    QHash<QString, QSet<QString>> alsoIn;
    // The copies made or queued, by folder and sourceKey: one per folder.
    QSet<QString> copied;
    // Those of them made at once (copyAttachment) and written.
    QSet<QString> madeAtOnce;
    // The files told to the run as one of several of their name.
    QSet<QString> told;
};

QString sourceKey(const QString &target, const QString &source)
{
    return target + QChar(0) + source;
}

QString copyKey(const QString &folder, const QString &key)
{
    return folder + QChar(0) + key;
}

bool onDisk(const QString &folder, const QString &name)
{
    const QFileInfo file(folder + '/' + name);
    return file.exists() || file.isSymLink();
}

// A free name in target's name space for name, reserved; the registry's
// lock is held.
QString reserveLocked(NameRegistry &names, const QString &target, const QString &name)
{
    QSet<QString> &taken = names.taken[target];
    const QSet<QString> others = names.alsoIn.value(target);
    const auto free = [&](const QString &candidate) {
        if (taken.contains(candidate.toLower()) || onDisk(target, candidate))
            return false;
        for (const QString &folder : others) {
            if (onDisk(folder, candidate))
                return false;
        }
        return true;
    };
    QString candidate = name;
    for (int n = 1; !free(candidate); ++n)
        candidate = ExportFileName::numbered(name, n);
    taken.insert(candidate.toLower());
    return candidate;
}

NameRegistry &registry()
{
    static NameRegistry names;
    return names;
}

// The table pages that name their records' files.
bool listsFiles(int category)
{
    switch (category) {
    case DeviceData::Notes:
    case DeviceData::Calendars:
    case DeviceData::Reminders:
    case DeviceData::VoiceMemos:
    case DeviceData::Voicemails:
        return true;
    default:
        return false;
    }
}

bool isChatPage(int category)
{
    return category == DeviceData::Messages || category == DeviceData::WhatsApp || category == DeviceData::Line;
}

// What a chat page's script writes besides the data, in the person's
// language: the page holds no text of its own.
QJsonObject chatPageTexts(int category)
{
    const bool line = category == DeviceData::Line;
    QJsonObject texts;
    //: Below an exported chat page's heading: the program (%1) that wrote the page.
    texts.insert(QStringLiteral("from"),
                 QCoreApplication::translate("ChatPage", "from %1").arg(QStringLiteral("Quenrow (iOS)")));
    // A chat's heading: its name and this, or this alone for a chat without a name.
    texts.insert(QStringLiteral("chat"), line ? QCoreApplication::translate("QObject", "'s LINE Chat")
                                              : QCoreApplication::translate("QObject", "'s WhatsApp Chat"));
    texts.insert(QStringLiteral("chatUnnamed"), line ? QCoreApplication::translate("QObject", "LINE Chat")
                                                     : QCoreApplication::translate("QObject", "WhatsApp Chat"));
    texts.insert(QStringLiteral("quote"), QCoreApplication::translate("QObject", "Quote:"));
    texts.insert(QStringLiteral("columns"),
                 QJsonArray {
                     //: Column of the exported chat page's table of chats: the chat's name.
                     QCoreApplication::translate("ChatPage", "Name"),
                     //: Column of the exported chat page's table of chats: the time of its latest message.
                     QCoreApplication::translate("ChatPage", "Time"),
                     //: Column of the exported chat page's table of chats.
                     QCoreApplication::translate("ChatPage", "Latest message"),
                     //: Column of the exported chat page's table of chats: who takes part in it.
                     QCoreApplication::translate("ChatPage", "Members")});
    return texts;
}

} // namespace

QString ExportPages::categoryKey(int category)
{
    switch (category) {
    case DeviceData::Contacts: return QStringLiteral("contacts");
    case DeviceData::Messages: return QStringLiteral("messages");
    case DeviceData::Voicemails: return QStringLiteral("voiceMail");
    case DeviceData::VoiceMemos: return QStringLiteral("voiceMemo");
    case DeviceData::FaceTime: return QStringLiteral("faceTime");
    case DeviceData::SafariBookmarks: return QStringLiteral("safariBookmarks");
    case DeviceData::SafariHistory: return QStringLiteral("safariBrowserRecords");
    case DeviceData::Notes: return QStringLiteral("memorandum");
    case DeviceData::CallHistory: return QStringLiteral("callRecords");
    case DeviceData::Calendars: return QStringLiteral("calendar");
    case DeviceData::Reminders: return QStringLiteral("eventReminder");
    case DeviceData::WhatsApp: return QStringLiteral("whatsApp");
    case DeviceData::Line: return QStringLiteral("line");
    default: return QString();
    }
}

QString ExportPages::pageTitle(int category)
{
    switch (category) {
    case DeviceData::WhatsApp:
        //: Title of an exported page of WhatsApp chats (the browser's tab, the name of a PDF made of it).
        return QCoreApplication::translate("ChatPage", "WhatsApp Messages");
    case DeviceData::Line:
        //: Title of an exported page of LINE chats (the browser's tab, the name of a PDF made of it).
        return QCoreApplication::translate("ChatPage", "LINE Messages");
    default:
        return QStringLiteral("Quenrow (iOS)");
    }
}

bool ExportPages::writeHtmlPage(const QString &folder, const QString &pageName, int category,
                                const QString &subFolder)
{
    ensureResources();
    const QString resource = templateOf(category);
    if (!resource.isEmpty()) {
        QString page = readFileText(resource);
        // The template's own title is English.
        const QLatin1String open("<title>");
        const int title = page.indexOf(open);
        const int end = page.indexOf(QLatin1String("</title>"), title);
        if (title >= 0 && end > title)
            page.replace(title + open.size(), end - title - open.size(), pageTitle(category).toHtmlEscaped());
        if (!subFolder.isEmpty() && (category == DeviceData::WhatsApp || category == DeviceData::Line)) {
            page.replace(QStringLiteral("<script src=\"./json/contacts.js\"></script>"),
                         QStringLiteral("<script src=\"./json/%1/contacts.js\"></script>").arg(subFolder));
            page.replace(QStringLiteral("<script src=\"./json/common.js\"></script>"),
                         QStringLiteral("<script src=\"./json/%1/common.js\"></script>").arg(subFolder));
        }
        // Whole or not at all, never over a page there.
        WholeFile out(QStringLiteral("%1/%2.html").arg(folder, pageName), ExportSink::current()->folderRoot());
        const QByteArray bytes = page.toUtf8();
        if (out.open() && out.file().write(bytes) == bytes.size())
            out.commit();
    }
    // One icon for the pages of a folder.
    QFile icon(QStringLiteral(":/Images/app_logo_64.ico"));
    if (icon.open(QIODevice::ReadOnly))
        writeOnce(folder + QStringLiteral("/favicon.ico"), icon.readAll());
    return true;
}

QJsonObject ExportPages::headerObject(const QString &title, const QString &typeCaption, int category,
                                      const QString &account, const QString &titleInfo3)
{
    QJsonObject header;
    header.insert(QStringLiteral("Account"), account);
    header.insert(QStringLiteral("AppName"), QStringLiteral("Quenrow (iOS)"));
    header.insert(QStringLiteral("Info"), QStringLiteral("information"));
    header.insert(QStringLiteral("Language"),
                  SettingsEntry::instance()->value(QStringLiteral("Language"), SettingsEntry::LanguageNameScope)
                      .toString());
    header.insert(QStringLiteral("Title"), title);
    header.insert(QStringLiteral("TitleInfo1"),
                  QCoreApplication::translate("QObject", "Please press \"Ctrl\" + \"F\" to search."));
    // The print hint speaks of what the page holds.
    const bool chat = isChatPage(category);
    header.insert(QStringLiteral("TitleInfo2"),
                  chat ? QCoreApplication::translate(
                             "QObject", "Save this conversation as PDF? Find the three dots in the upper right corner "
                                        "of the browser -> find \"Print\" -> the printer option and select \"Save as "
                                        "PDF\".")
                       : QCoreApplication::translate(
                             "QObject", "Save this list as PDF? Find the three dots in the upper right corner of the "
                                        "browser -> find \"Print\" -> the printer option and select \"Save as PDF\"."));
    header.insert(QStringLiteral("TitleInfo3"), titleInfo3);
    header.insert(QStringLiteral("Type"), category);
    header.insert(QStringLiteral("TypeCaption"), typeCaption);
    header.insert(QStringLiteral("messageType"), categoryKey(category));
    if (chat) {
        header.insert(QStringLiteral("Texts"), chatPageTexts(category));
    } else if (listsFiles(category)) {
        // What the page writes beside a file of a record that is not its
        // own alone.
        QJsonObject texts;
        texts.insert(QStringLiteral("absent"), AttachmentMarks::notInBackup());
        texts.insert(QStringLiteral("several"), AttachmentMarks::oneOfSeveral());
        header.insert(QStringLiteral("Texts"), texts);
    }
    return header;
}

bool ExportPages::writeHeaderFile(const QString &folder, const QString &title, const QString &typeCaption,
                                  int category, const QString &fileName, const QString &prefix,
                                  const QString &account, const QString &titleInfo3)
{
    return JsonDataFile::writeFile(folder, fileName, prefix.toUtf8(),
                                   headerObject(title, typeCaption, category, account, titleInfo3));
}

bool ExportPages::writeJsonArrayFile(const QString &folder, const QJsonArray &array, const QString &fileName,
                                     const QString &prefix)
{
    if (array.isEmpty())
        return false;
    return JsonDataFile::writeFile(folder, fileName, prefix.toUtf8(), array);
}

bool ExportPages::writeJsonObjectFile(const QString &folder, const QJsonObject &object, const QString &fileName,
                                      const QString &prefix)
{
    if (object.isEmpty())
        return false;
    return JsonDataFile::writeFile(folder, fileName, prefix.toUtf8(), object);
}

QString ExportPages::reserveAttachmentName(const QString &folder, const QString &wanted)
{
    // Named as the copy worker will write it: a longer name would be cut
    // there and the page would link a file that is not there.
    const QString target = folder + '/' + AttachmentFolder;
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    return reserveLocked(names, target, ExportFileName::safe(wanted));
}

QString ExportPages::attachmentTarget(const QString &folder, const QString &name)
{
    return folder + '/' + AttachmentFolder + '/' + ExportFileName::safe(name);
}

void ExportPages::resetAttachmentNames()
{
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    names.taken.clear();
    names.bySource.clear();
    names.alsoIn.clear();
    names.copied.clear();
    names.madeAtOnce.clear();
    names.told.clear();
}

namespace {

// The name of source's file in the name space of folder's
// resource/Attachment, the one it was given before in this run or reserved
// anew for the wanted name; *firstCopy tells whether into (a folder whose
// files take the space's names) has no copy of it yet, and marks that it
// has one from now on.
QString attachmentName(const QString &folder, const QString &into, const QString &source, const QString &wanted,
                       bool *firstCopy)
{
    const QString target = folder + '/' + AttachmentFolder;
    const QString name = ExportFileName::safe(wanted);
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    if (into != target)
        names.alsoIn[target].insert(into);
    const QString key = sourceKey(target, source);
    auto given = names.bySource.constFind(key);
    if (given == names.bySource.cend())
        given = names.bySource.insert(key, reserveLocked(names, target, name));
    const QString copy = copyKey(into, key);
    *firstCopy = !names.copied.contains(copy);
    names.copied.insert(copy);
    return given.value();
}

// A copy made at once of source under the name reserved for it: the name it
// took is the one given again (a file that took the reserved name first
// moved it on); a failed copy gives none, and the next request copies anew.
void settleAttachmentName(const QString &folder, const QString &source, const QString &reserved,
                          const QString &written)
{
    const QString target = folder + '/' + AttachmentFolder;
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    const QString key = sourceKey(target, source);
    if (written.isEmpty()) {
        names.bySource.remove(key);
        names.copied.remove(copyKey(target, key));
        names.taken[target].remove(reserved.toLower());
        return;
    }
    names.bySource.insert(key, written);
    names.taken[target].insert(written.toLower());
    names.madeAtOnce.insert(copyKey(target, key));
}

// The attachment's place under the folder, its copy queued (or queued
// already: *reused); empty, and nothing queued, when the source is not
// there. The copy makes the folder.
QString queueAttachment(const QString &folder, const QString &source, const QString &targetName, bool *reused,
                        qint64 date)
{
    if (reused)
        *reused = false;
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return QString();
    bool firstCopy = false;
    const QString target = folder + '/' + AttachmentFolder;
    const QString name = attachmentName(folder, target, source,
                                        targetName.isEmpty() ? QFileInfo(source).fileName() : targetName, &firstCopy);
    if (firstCopy)
        ExportSink::current()->queueDatedCopy(source, target + '/' + name, date);
    else if (reused)
        *reused = true;
    return AttachmentFolder + '/' + name;
}

} // namespace

QString ExportPages::listAttachmentName(const QString &folder, const QString &listFolder, const QString &source,
                                        const QString &wanted, bool *firstCopy)
{
    bool first = false;
    const QString name = attachmentName(folder, listFolder, source,
                                        wanted.isEmpty() ? QFileInfo(source).fileName() : wanted, &first);
    if (firstCopy)
        *firstCopy = first;
    return name;
}

bool ExportPages::copiedAtOnce(const QString &folder, const QString &source)
{
    const QString target = folder + '/' + AttachmentFolder;
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    return names.madeAtOnce.contains(copyKey(target, sourceKey(target, source)));
}

bool ExportPages::claimSeveralNotice(const QString &folder, const QString &source)
{
    NameRegistry &names = registry();
    QMutexLocker locker(&names.mutex);
    const QString key = folder + '/' + AttachmentFolder + QChar(0) + source;
    if (names.told.contains(key))
        return false;
    names.told.insert(key);
    return true;
}

bool ExportPages::addAttachment(const QString &folder, const QString &source, QJsonObject &object,
                                const QString &targetName, bool *reused, qint64 date)
{
    const QString path = queueAttachment(folder, source, targetName, reused, date);
    // A page links to nothing that is not there.
    if (path.isEmpty())
        object.remove(QStringLiteral("local_path"));
    else
        object.insert(QStringLiteral("local_path"), path);
    return !path.isEmpty();
}

bool ExportPages::addAttachment(const QString &folder, const QString &source, TableRow &row,
                                const QString &targetName, bool *reused, qint64 date)
{
    const QString path = queueAttachment(folder, source, targetName, reused, date);
    if (!path.isEmpty())
        row.insert("local_path", path);
    return !path.isEmpty();
}

bool ExportPages::copyAttachment(const QString &folder, const QString &source, QJsonObject &object,
                                 const QString &key)
{
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        object.insert(key, QString());
        return false;
    }
    const QString target = folder + '/' + AttachmentFolder;
    const QString wanted = QFileInfo(source).fileName();
    bool fresh = false;
    const QString name = attachmentName(folder, target, source, wanted, &fresh);
    if (!fresh) {
        object.insert(key, AttachmentFolder + '/' + name);
        return true;
    }
    // Named as it was written: a file that took the name first moves it on.
    const QString written = copyAsNewFile(source, target + '/' + name);
    settleAttachmentName(folder, source, name, QFileInfo(written).fileName());
    if (written.isEmpty()) {
        object.insert(key, QString());
        return false;
    }
    object.insert(key, AttachmentFolder + '/' + QFileInfo(written).fileName());
    return true;
}

void ExportPages::copyProgramFolder(const QString &source, const QString &target)
{
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString to = target + '/' + entry.fileName();
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            copyProgramFolder(entry.filePath(), to);
        else if (entry.isFile() && !QFileInfo::exists(to))
            copyAsNewFile(entry.filePath(), to, false);
    }
}

bool ExportPages::copyThumbnail(const QString &folder, const QString &source, QJsonObject &object)
{
    return copyAttachment(folder, source, object, QStringLiteral("thumbnailPath"));
}
