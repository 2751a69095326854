/*
 * Turns the window manager's WM_DELETE_WINDOW message for one window into a callback, but only
 * while a modal widget outside that window blocks it. The constructor interns both atoms and
 * installs the filter application-wide only when both resolve. Each native event is then matched
 * on type, protocol atom, window id and blocking, and only then is the callback posted to the
 * event loop.
 */
#include "modalclosefilter.h"

#include "qtxcbconnection.h"

#include <QApplication>
#include <QByteArray>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace
{
    xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        // xcb replies are released with free; a failed request gives null, which becomes
        // XCB_ATOM_NONE.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
}

ModalCloseFilter::ModalCloseFilter(QWidget *window, std::function<void()> closeRequested)
    : QObject(window)
    , m_window(window)
    , m_closeRequested(std::move(closeRequested))
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return;
    m_protocols = atom(connection, "WM_PROTOCOLS");
    m_deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    if (m_protocols != XCB_ATOM_NONE && m_deleteWindow != XCB_ATOM_NONE)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ModalCloseFilter::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event sent by another client, which is how the window manager sends
    // this one.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (client->format != 32 || client->type != m_protocols || client->data.data32[0] != m_deleteWindow)
        return false;
    // Only the window's own, and only where Qt would drop it; a window not
    // made yet has no id to match.
    if (!m_window->testAttribute(Qt::WA_WState_Created) || client->window != xcb_window_t(m_window->winId())
        || !isBlocked(m_window))
        return false;
    // Not from inside the X connection's event handling: the answer may
    // take a modal question.
    QTimer::singleShot(0, this, [this] { m_closeRequested(); });
    // True consumes the event, so Qt does not handle it as well.
    return true;
}

bool ModalCloseFilter::isBlocked(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    // No modal widget, or one inside this same window, does not count as blocking.
    return modal && modal->window() != window->window() && !modal->isAncestorOf(window);
}
