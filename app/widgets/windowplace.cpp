#include "windowplace.h"

#include "qtxcbconnection.h"
#include "xcbplacenotice.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QWindow>

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace
{
    // Qt takes a top-level window's place from its ConfigureNotify events:
    // a real one it checks by asking the X server where the window is when
    // it handles it, a synthetic one (a window manager's) it believes. The
    // move that centres a dialog before it maps brings a real one; a
    // reparenting window manager may have put the window into a new frame
    // in the screen's corner by the time Qt asks, and one that then moves
    // the frame where the program asked sends nothing (openbox), so Qt
    // would keep (0,0) as the dialog's place: the place assistive tools are
    // told, of the dialog and of its Close button. Once the window is
    // mapped, its frame stands: where the X server has it differs from
    // Qt's place, it is told to Qt again as a window manager tells it.
    class WindowPlaceFilter : public QObject, public QAbstractNativeEventFilter
    {
    public:
        WindowPlaceFilter(QObject *parent, xcb_connection_t *connection)
            : QObject(parent)
            , m_connection(connection)
        {
        }

        bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
        {
            if (eventType != "xcb_generic_event_t")
                return false;
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return false;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            // Pop-ups and tool tips place themselves; no window manager moves them.
            if (map->override_redirect || map->event != map->window)
                return false;
            if (QWindow *window = ownTopLevel(map->window))
                restatePlace(window, map->window);
            return false;
        }

    private:
        static QWindow *ownTopLevel(xcb_window_t id)
        {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            for (QWindow *window : windows) {
                if (window->handle() && window->winId() == id)
                    return window;
            }
            return nullptr;
        }

        void restatePlace(QWindow *window, xcb_window_t id)
        {
            QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
            if (!window->screen())
                return;
            const auto root = xcb_window_t(
                reinterpret_cast<quintptr>(native->nativeResourceForScreen("rootwindow", window->screen())));
            if (!root)
                return;
            // On Qt's own connection, so the notice reaches Qt after every
            // event it has read so far; one question, its answer awaited.
            xcb_generic_error_t *error = nullptr;
            const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
                xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, id, root, 0, 0),
                                                &error),
                &std::free);
            std::free(error);
            // Qt's place of the window, in the X server's pixels.
            const QRect believed = window->handle()->geometry();
            if (!place || (place->dst_x == believed.x() && place->dst_y == believed.y()))
                return;
            sendPlaceNotice(m_connection, id, place->dst_x, place->dst_y, uint16_t(believed.width()),
                            uint16_t(believed.height()));
            xcb_flush(m_connection);
        }

        xcb_connection_t *const m_connection;
    };
}

void keepWindowPlacesTrue()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QString name = QStringLiteral("_kit_window_place_filter");
    if (!app || app->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return;
    // The application's child: gone, and out of the event loop's filters,
    // with it, before Qt's connection closes.
    auto *filter = new WindowPlaceFilter(app, connection);
    filter->setObjectName(name);
    app->installNativeEventFilter(filter);
}
