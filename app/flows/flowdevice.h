#pragma once

#include "mobiledeviceobject.h"

#include <QString>

// What the flow pages read of the device connection service's current
// device, copied at once: empty fields without a device.
namespace FlowDevice
{
    MobileDeviceInfo current();
    // A device backup nothing will read (its decryption failed or was
    // declined): handed to the deletion program now, not kept until the
    // program ends beside the next scan's.
    void discardBackup(const QString &folder);
}
