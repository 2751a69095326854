/*
 * Copies the connection service's current device info, empty when there is no service or no
 * current device, and hands an existing, named backup folder to the settings' deletion program.
 */
#include "flowdevice.h"

#include "fileutils.h"
#include "mobiledeviceconnect.h"
#include "settingsentry.h"

#include <QFileInfo>

MobileDeviceInfo FlowDevice::current()
{
    const MobileDeviceConnect *devices = MobileDeviceConnect::instance();
    const MobileDeviceObject *device = devices ? devices->currentDevice() : nullptr;
    return device ? device->info() : MobileDeviceInfo();
}

void FlowDevice::discardBackup(const QString &folder)
{
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        runRubbishCleaner(SettingsEntry::instance()->rubbishProgram(), folder);
}
