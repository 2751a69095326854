#pragma once

#include "settingsentry.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// The backup folder a flow's case writes to, while the case runs under
// umask 022: the data root's, or where the entry stands a FAT stick in for
// the data root (QUENROW_MODELESS_VOLUMES) the person's own, the stick then
// keeping nothing, and likewise where it stands in a volume that keeps no
// modes though its type does not say so (QUENROW_MODELESS_SHARES), which
// only making a folder there tells. Both are removed before the case and
// after it, however it ends.
class CaseBackupFolder
{
public:
    CaseBackupFolder()
        : onStick(!qEnvironmentVariableIsEmpty("QUENROW_MODELESS_VOLUMES"))
        , onShare(!qEnvironmentVariableIsEmpty("QUENROW_MODELESS_SHARES"))
        , dataRootFolder(qEnvironmentVariable("QUENROW_DATA_ROOT") + "/Quenrow(iOS)_Backup")
        , holder(onStick || onShare ? SettingsEntry::instance()->fallbackBackupRootPath() : dataRootFolder)
        , m_savedMask(::umask(022))
    {
        removeBoth();
    }
    ~CaseBackupFolder()
    {
        ::umask(m_savedMask);
        removeBoth();
    }
    CaseBackupFolder(const CaseBackupFolder &) = delete;
    CaseBackupFolder &operator=(const CaseBackupFolder &) = delete;

    // A folder's permission bits; -1 when it is not there.
    static int modeOf(const QString &folder)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(folder).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

    const bool onStick;
    const bool onShare;
    const QString dataRootFolder;
    const QString holder; // where the flow's backup folder is to be

private:
    void removeBoth()
    {
        QDir(dataRootFolder).removeRecursively();
        QDir(holder).removeRecursively();
    }

    const mode_t m_savedMask;
};
