#pragma once

#include <xcb/xcb.h>

#include <cstring>

// Sends a window the synthetic ConfigureNotify a window manager sends after
// it moves the window: its place in root coordinates, which a program
// believes as it stands. Header only: the end-to-end cases' stand-in window
// manager sends it too.
inline void sendPlaceNotice(xcb_connection_t *connection, xcb_window_t window, int16_t rootX, int16_t rootY,
                            uint16_t width, uint16_t height, uint16_t borderWidth = 0)
{
    // xcb_send_event copies 32 bytes.
    union {
        xcb_configure_notify_event_t configure;
        char bytes[32];
    } event;
    std::memset(&event, 0, sizeof event);
    event.configure.response_type = XCB_CONFIGURE_NOTIFY;
    event.configure.event = window;
    event.configure.window = window;
    event.configure.above_sibling = XCB_NONE;
    event.configure.x = rootX;
    event.configure.y = rootY;
    event.configure.width = width;
    event.configure.height = height;
    event.configure.border_width = borderWidth;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, event.bytes);
}
