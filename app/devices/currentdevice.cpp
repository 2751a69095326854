/*
 * Holds one provider behind a mutex. setIdProvider replaces it, and id() copies it under the lock
 * and then calls the copy, which finishes even if the provider is replaced meanwhile.
 */
#include "currentdevice.h"

#include <mutex>
#include <utility>

namespace
{
    std::mutex s_mutex;
    CurrentDevice::IdProvider s_provider;
}

namespace CurrentDevice
{
    void setIdProvider(IdProvider provider)
    {
        std::unique_lock<std::mutex> locker(s_mutex);
        s_provider = std::move(provider);
    }

    QString id()
    {
        // Asked outside the lock: a slow provider holds up no other caller.
        IdProvider provider;
        {
            std::unique_lock<std::mutex> locker(s_mutex);
            provider = s_provider;
        }
        // With no provider, no device is current.
        return provider ? provider() : QString();
    }

    bool isAny()
    {
        return !id().isEmpty();
    }
}
