#pragma once

#include <QString>

#include <functional>

// The device the connection service has current, for those below the shell
// that ask (the export's device copies, the views' marks of missing files).
// Whoever owns the connection service provides the identifier (its current
// device's unique id); it is read afresh at each call. Without a provider no
// device is current. Any thread.
namespace CurrentDevice
{
    using IdProvider = std::function<QString()>;
    void setIdProvider(IdProvider provider);
    // The current device's unique id; empty when none is.
    QString id();
    // Whether a device is current: else a source that is not on this
    // computer is not in the backup, and is never looked for elsewhere.
    bool isAny();
}
