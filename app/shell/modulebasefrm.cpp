/*
 * Default page behaviour: each operation does nothing, quit() lets the program end, and a
 * disconnected device is released.
 */
#include "modulebasefrm.h"

#include "mobiledeviceobject.h"

ModuleBaseFrm::ModuleBaseFrm(QWidget *parent)
    : QWidget(parent)
{
}

ModuleBaseFrm::~ModuleBaseFrm() = default;

void ModuleBaseFrm::setInit()
{
}

void ModuleBaseFrm::setDestroy()
{
}

void ModuleBaseFrm::resetUI()
{
}

bool ModuleBaseFrm::quit()
{
    return true;
}

void ModuleBaseFrm::quitUnasked()
{
}

void ModuleBaseFrm::setNewDevice(MobileDeviceObject *)
{
}

void ModuleBaseFrm::setDeviceDisconnected(MobileDeviceObject *device, bool)
{
    // Null is ignored; deleteLater defers the deletion to the event loop, so the caller may still
    // use the device until it returns there.
    if (device)
        device->deleteLater();
}

void ModuleBaseFrm::setDeviceStatusChanged(MobileDeviceObject *)
{
}

void ModuleBaseFrm::setTaskProgress(int, QVariant, QVariant, QVariant)
{
}

void ModuleBaseFrm::setTaskRequested(int, QVariant, QVariant)
{
}
