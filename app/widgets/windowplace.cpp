#include "windowplace.h"

#include "xcbplacenotice.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace
{
    template <typename T>
    using Reply = std::unique_ptr<T, decltype(&std::free)>;

    // Qt takes a top-level window's place from its ConfigureNotify events:
    // a real one it checks by asking the X server where the window is when
    // it handles it, a synthetic one (a window manager's) it believes. The
    // move that centres a dialog before it maps brings a real one; a
    // reparenting window manager may have put the window into a new frame
    // in the screen's corner by the time Qt asks, and one that then moves
    // the frame where the program asked sends nothing (openbox), so Qt
    // would keep (0,0) as the dialog's place: the place assistive tools are
    // told, of the dialog and of its Close button. Once the window is
    // mapped, its frame stands: its place is told to Qt again as a window
    // manager tells it.
    class WindowPlaceFilter : public QObject, public QAbstractNativeEventFilter
    {
    public:
        explicit WindowPlaceFilter(QObject *parent)
            : QObject(parent)
        {
        }

        ~WindowPlaceFilter() override
        {
            if (m_connection)
                xcb_disconnect(m_connection);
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
            if (!map->override_redirect && map->event == map->window && isOwnTopLevel(map->window))
                restatePlace(map->window);
            return false;
        }

    private:
        static bool isOwnTopLevel(xcb_window_t id)
        {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            for (const QWindow *window : windows) {
                if (window->handle() && window->winId() == id)
                    return true;
            }
            return false;
        }

        xcb_connection_t *connection()
        {
            if (m_connection && xcb_connection_has_error(m_connection)) {
                xcb_disconnect(m_connection);
                m_connection = nullptr;
            }
            if (!m_connection) {
                m_connection = xcb_connect(nullptr, nullptr);
                if (xcb_connection_has_error(m_connection)) {
                    xcb_disconnect(m_connection);
                    m_connection = nullptr;
                }
            }
            return m_connection;
        }

        void restatePlace(xcb_window_t window)
        {
            xcb_connection_t *x = connection();
            if (!x)
                return;
            xcb_generic_error_t *error = nullptr;
            const Reply<xcb_get_geometry_reply_t> geometry(
                xcb_get_geometry_reply(x, xcb_get_geometry(x, window), &error), &std::free);
            std::free(error);
            error = nullptr;
            if (!geometry)
                return;
            const Reply<xcb_translate_coordinates_reply_t> place(
                xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, geometry->root, 0, 0), &error),
                &std::free);
            std::free(error);
            if (!place)
                return;
            sendPlaceNotice(x, window, place->dst_x, place->dst_y, geometry->width, geometry->height,
                            geometry->border_width);
            xcb_flush(x);
        }

        xcb_connection_t *m_connection = nullptr;
    };
}

void keepWindowPlacesTrue()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QString name = QStringLiteral("_kit_window_place_filter");
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb")
        || app->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    // The application's child: gone, and out of the event loop's filters,
    // with it.
    auto *filter = new WindowPlaceFilter(app);
    filter->setObjectName(name);
    app->installNativeEventFilter(filter);
}
