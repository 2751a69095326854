// The scan-result page's recover chain: the export folder's checks, the export's progress and its result.

#include "viewnativedatamanage.h"

#include "viewnativedatamanage_p.h"

#include "analyticstracker.h"
#include "appevent.h"
#include "categorytable.h"
#include "ctoolbar.h"
#include "devicedata.h"
#include "fileutils.h"
#include "mobiledeviceconnect.h"
#include "mobiledeviceobject.h"
#include "navigationitemview.h"
#include "pathdoesnotexistdialog.h"
#include "pathinvaliddialog.h"
#include "recovernatmanager.h"
#include "recoverpathunreadabilitydialog.h"
#include "recoverprogressdialog.h"
#include "recoversuccessdialog.h"
#include "scanitunesbackupmanage.h"
#include "settingsentry.h"
#include "vlog.h"
#include "xmessagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace DeviceData;
using namespace ScanPage;

namespace
{
    // The names of the categories of an export, for analytics and the log.
    QString exportLabels(const QList<int> &ids)
    {
        // Ids with no entry add nothing; the labels are joined with no separator, so Contacts then
        // Photos give "Contacts_Photos_".
        static const QMap<int, const char *> labels{
            {Contacts, "Contacts_"},
            {Messages, "Messages_"},
            {MessagesAttachment, "MessagesAttach_"},
            {Voicemails, "Voicemails_"},
            {VoiceMemos, "VoiceMemos"},
            {Photos, "Photos_"},
            {AlbumVideos, "Video in album_"},
            {FaceTime, "FaceTime_"},
            {SafariBookmarks, "SafariBookmarks_"},
            {SafariHistory, "SafariHistory_"},
            {Notes, "Notes_"},
            {NotesAttachment, "NotesAttach_"},
            {CallHistory, "CallHistory_"},
            {Calendars, "Calendars_"},
            {CalendarsAttachment, "CalendarsAttach_"},
            {Reminders, "Reminders _"},
            {RemindersAttachment, "RemindersAttach_"},
            {AppPhotos, "AppPhotos_"},
            {AppVideos, "AppVideos_"},
            {AppAudios, "AppAudios_"},
            {AppDocuments, "AppDocuments_"},
            {WhatsApp, "AppWhatsApp_"},
            {WhatsAppAttachment, "AppWhatsAppAttach_"},
            {Line, "AppLine_"},
            {LineAttachment, "AppLineAttach_"},
        };
        QString text;
        for (int id : ids)
            text += QLatin1String(labels.value(id, ""));
        return text;
    }
}

QString ViewNativeDataManage::recoverFolder() const
{
    SettingsEntry *settings = SettingsEntry::instance();
    // Without a stored export path, the desktop is used.
    return settings->value(SettingsKey::RecoverPath, SettingsEntry::UserScope, settings->desktopPath()).toString();
}

void ViewNativeDataManage::openExportSettings()
{
    postAppEvent(1014);
}

void ViewNativeDataManage::slotRecoverButton()
{
    trackEvent("RecoverRate", "Click_Recover");
    // Checks run in order: something ticked, then the folder, then its free space. Any failure
    // stops the export before anything is started.
    const QList<int> ids = d->navigation->checkedCategories();
    if (ids.isEmpty()) {
        XMessageBox::information(this, QString(), QObject::tr("Please select the data you want to recover."),
                                 {QObject::tr("OK")});
        return;
    }
    if (!checkRecoverPath() || !checkFreeSpace())
        return;
    const QString labels = exportLabels(ids);
    if (currentFlow() == Flow::ICloud)
        trackEvent(QStringLiteral("RecoverfromiCloudBackup"), QStringLiteral("RecoveriCloudData"), labels);
    trackEvent(QStringLiteral("RecoverRate"), QStringLiteral("RecoverType"), labels);
    vlogInfo(QStringLiteral("Start RecoverType: %1").arg(labels));
    // The ids are kept for showRecoverResult, which checks whether any of them come from the
    // phone.
    d->exportIds = ids;
    prepareExportSource();
    // The dialog is shown before the export starts, so the first progress signals already find it.
    showRecoverProgress();
    RecoverNatManager::instance()->startRecover(ids.toVector());
}

bool ViewNativeDataManage::checkRecoverPath()
{
    const QString folder = recoverFolder();
    // A missing folder, or a path that is not a folder, offers the export settings instead.
    if (!QFileInfo(folder).isDir()) {
        PathDoesNotExistDialog dialog(folder, this);
        if (dialog.exec() == PathNoticeDialog::ChangePath)
            openExportSettings();
        return false;
    }
    // A file of our own: one of the user's that bears the probe's name
    // is left as it is.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("TestWriteAble.XXXXXX.txt")));
    // A temporary file that can be created proves the folder is writable. QTemporaryFile fills in
    // the X's with a unique name and removes the file when the probe goes out of scope.
    if (probe.open())
        return true;
    vlogInfo(QStringLiteral("[RecoverBtn] Recover path don't have W-root"));
    PathInvalidDialog dialog(this);
    if (dialog.exec() == PathNoticeDialog::ChangePath)
        openExportSettings();
    return false;
}

bool ViewNativeDataManage::checkFreeSpace()
{
    // The threshold is 104857600 bytes (100 × 1024 × 1024), the 100MB the box names; exactly that
    // much still passes.
    if (freeBytes(recoverFolder()) >= FreeSpaceThreshold)
        return true;
    trackEvent("RecoverRate", "PCNotEnoughSpace");
    RecoverPathunreadabilityDialog dialog(this);
    dialog.setMessage(QObject::tr("Insufficient space, export data failed! Please ensure that there is more than "
                                  "100MB in the disk space."));
    if (dialog.exec() == RecoverPathunreadabilityDialog::OpenSettings)
        openExportSettings();
    return false;
}

void ViewNativeDataManage::prepareExportSource()
{
    // The export's root folder is named after the source.
    RecoverNatManager::setICloudFlow(currentFlow() == Flow::ICloud);
    QString model;
    // The device's model name is preferred; when there is no current device, or outside the device
    // flow, the model is read from the current backup.
    if (currentFlow() == Flow::Device) {
        if (MobileDeviceObject *device = MobileDeviceConnect::instance()->currentDevice())
            model = device->modelName();
    }
    if (model.isEmpty()) {
        ScaniTunesBackupManage *backups = scanner();
        model = backups->readProductTypefunc(backups->currentBackupPath());
    }
    // The model is captured by value, so the name stays fixed for this export even if the device
    // goes.
    RecoverNatManager::setSourceNameProvider([model] { return model; });
}

void ViewNativeDataManage::showRecoverProgress()
{
    // One dialog is made and reused; restart resets it for each export.
    if (!d->progress) {
        d->progress = new RecoverProgressDialog(this);
        d->progress->setModal(true);
        // After the dialog has closed: the result is a modal of its own.
        connect(d->progress, &RecoverProgressDialog::sigDlgClosed, this, &ViewNativeDataManage::showRecoverResult,
                Qt::QueuedConnection);
    }
    d->progress->restart();
    d->progress->show();
}

void ViewNativeDataManage::onRecoverProgress(qulonglong processed, qulonglong total, qulonglong succeeded)
{
    // Progress arriving without a dialog is dropped.
    if (d->progress)
        d->progress->setProgress(double(processed), double(total), double(succeeded));
}

void ViewNativeDataManage::onRecoverFileProcess(const QString &item, const QString &tail, const QString &lead)
{
    if (d->progress)
        d->progress->setFileProcess(item, tail, lead);
}

void ViewNativeDataManage::onResetFileProgress(bool leadOnly)
{
    if (d->progress)
        d->progress->clearFileProcess(leadOnly);
}

void ViewNativeDataManage::onRecoverOver()
{
    // Only a visible dialog is closed. Closing it emits sigDlgClosed, which queues
    // showRecoverResult, so the result follows exactly one close.
    if (!d->progress || !d->progress->isVisible())
        return;
    d->progress->setFinished(true);
    d->progress->close();
}

void ViewNativeDataManage::showRecoverResult()
{
    RecoverNatManager *manager = RecoverNatManager::instance();
    // The manager is stopped before its counts, failures and paths are read for the result box.
    manager->stop();
    RecoverSuccessDialog dialog(this);
    dialog.setResult(manager->totalCount(), manager->processedCount(), manager->successCount(),
                     isSelectiveDeviceFlow() && CategoryTable::anyFromPhone(d->exportIds), manager->failures(),
                     manager->logFilePath(), manager->errorType());
    if (dialog.exec() == RecoverPathunreadabilityDialog::OpenSettings) {
        openExportSettings();
    } else {
        const QString root = manager->recoverPath();
        // A run that failed before its folder was made has nothing to show.
        if (QFileInfo(root).isDir())
            openUrl(root, true);
    }
    // The copy proxy is cleared whichever button ended the box.
    manager->clearCopyProxy();
}

void ViewNativeDataManage::exportSingleFile(const QString &localPath, const QString &fileName)
{
    // No single file is exported while a scan runs or when the folder check fails. The free-space
    // check is not made here.
    if (d->toolBar->isScanning() || !checkRecoverPath())
        return;
    // The ticked categories play no part in a single file's export, so the kept ids are cleared
    // before the export starts.
    d->exportIds.clear();
    prepareExportSource();
    showRecoverProgress();
    RecoverNatManager::instance()->exportFile(localPath, fileName);
}
