/*
 * Fetches the X connection Qt itself uses from its native interface, or null off the xcb platform
 * or without that interface.
 */
#include "qtxcbconnection.h"

#include <QGuiApplication>
#include <QLatin1String>

#include <qpa/qplatformnativeinterface.h>

xcb_connection_t *qtXcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<xcb_connection_t *>(native->nativeResourceForIntegration("connection")) : nullptr;
}
