#include "chatexportjobs.h"

#include "chatdatafiles.h"
#include "chatpages.h"
#include "deviceparser.h"
#include "exportjobs.h"
#include "exportpages.h"
#include "fileutils.h"
#include "programfolders.h"
#include "recovernatmanager_p.h"
#include "scannedowner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

namespace {

// The owner of the backup scanned last, unless a caller names another.
ChatExportJobs::OwnerNumberProvider s_ownerNumber = [](const std::atomic<bool> &running) {
    return ScannedOwner::instance().number(running);
};

// The common start of a chat job. False when there is nothing to write.
// The folder is made by its first file.
bool prepareChatFolder(RecoverNatManagerPrivate *d, int id, const QString &folder, const QList<QVariant> &list)
{
    if (list.isEmpty() || !d->rootReady(id, folder, list))
        return false;
    initChatPageResources();
    ExportJobs::installManagerSink();
    return true;
}

// The pages' icons and the viewer's assets, once the data files have their
// names: into a folder they made, never one of their own.
void copyPageAssets(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    const QString data = ProgramFolders::data();
    ExportPages::copyProgramFolder(data + QStringLiteral("/ATIcon"), folder + QStringLiteral("/resource/ATIcon"));
    ExportPages::copyProgramFolder(data + QStringLiteral("/assets"), folder + QStringLiteral("/assets"));
}

} // namespace

namespace ChatExportJobs {

void setOwnerNumberProvider(OwnerNumberProvider provider)
{
    s_ownerNumber = std::move(provider);
}

void exportMessages(RecoverNatManagerPrivate *d, const QString &folder, const QString &name, int id)
{
    const QList<QVariant> list = DeviceParser::instance()->records(DeviceData::DeviceGroup, id);
    if (!prepareChatFolder(d, id, folder, list))
        return;
    // A data file that cannot be written stops the run there and then,
    // before the chats its writer did not reach are named.
    d->stopOn(writeSmsDataFile(folder, list, d->running));
    // Without the device's name the title stands whole, never as "'s Messages".
    const QString title =
        d->sourceName.isEmpty() ? QObject::tr("Messages")
                                : QObject::tr("%1's Messages").arg(isolatedName(d->sourceName));
    ExportPages::writeHeaderFile(QStringLiteral("%1/json").arg(folder), title, name, id,
                                 QStringLiteral("common.js"), QStringLiteral("window.common = "), QString(),
                                 QString());
    copyPageAssets(folder);
    ExportPages::writeHtmlPage(folder, QObject::tr("Messages"), id, QString());
}

void exportLine(RecoverNatManagerPrivate *d, const QString &folder, const QString &, int id)
{
    const QList<QVariant> list = DeviceParser::instance()->records(DeviceData::DeviceGroup, id);
    if (!prepareChatFolder(d, id, folder, list))
        return;
    d->stopOn(writeLineDataFiles(folder, d->sourceName, list, d->running));
    copyPageAssets(folder);
}

void exportWhatsApp(RecoverNatManagerPrivate *d, const QString &folder, const QString &, int id)
{
    const QList<QVariant> list = DeviceParser::instance()->records(DeviceData::DeviceGroup, id);
    if (!prepareChatFolder(d, id, folder, list))
        return;
    const QString owner = s_ownerNumber ? s_ownerNumber(d->running) : QString();
    d->stopOn(writeWhatsAppDataFiles(folder, owner, list, d->running));
    copyPageAssets(folder);
}

} // namespace ChatExportJobs
