// A reparenting window manager as the end-to-end cases need one: it frames
// each window that maps, as openbox does, and tells the program nothing of
// the frame's first place. A window's frame is made in the screen's corner
// and the window put into it there; a moment later the frame moves where the
// program asked and maps. The program learns that place only from the X
// server, when it asks where its window is. A program's own move of a framed
// window moves the frame and is answered with a synthetic ConfigureNotify in
// root coordinates; a window that unmaps goes back to the root where it is.
//
//     e2e-standinwm [milliseconds in the corner, 400 by default]
//
// Prints "ready" once it manages the screen; exits 1 when another window
// manager does.

#include "xcbplacenotice.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

namespace
{
    template <typename T>
    using Reply = std::unique_ptr<T, decltype(&std::free)>;

    xcb_connection_t *x = nullptr;
    xcb_window_t root = XCB_NONE;
    std::map<xcb_window_t, xcb_window_t> frames; // window -> its frame

    void sync()
    {
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    }

    // The request's values in the order of its mask, as xcb_configure_window takes them.
    void configureAsAsked(const xcb_configure_request_event_t *request)
    {
        uint32_t values[7];
        int count = 0;
        const uint16_t mask = request->value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values[count++] = uint32_t(int32_t(request->x));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values[count++] = uint32_t(int32_t(request->y));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values[count++] = request->width;
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values[count++] = request->height;
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values[count++] = request->border_width;
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values[count++] = request->sibling;
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values[count++] = request->stack_mode;
        xcb_configure_window(x, request->window, mask, values);
    }

    void configureFramed(const xcb_configure_request_event_t *request, xcb_window_t frame)
    {
        const Reply<xcb_get_geometry_reply_t> now(xcb_get_geometry_reply(x, xcb_get_geometry(x, frame), nullptr),
                                                  &std::free);
        if (!now)
            return;
        const uint16_t mask = request->value_mask;
        const int16_t left = (mask & XCB_CONFIG_WINDOW_X) ? request->x : now->x;
        const int16_t top = (mask & XCB_CONFIG_WINDOW_Y) ? request->y : now->y;
        const uint16_t width = (mask & XCB_CONFIG_WINDOW_WIDTH) ? request->width : now->width;
        const uint16_t height = (mask & XCB_CONFIG_WINDOW_HEIGHT) ? request->height : now->height;
        const uint32_t frameValues[] = {uint32_t(int32_t(left)), uint32_t(int32_t(top)), width, height};
        xcb_configure_window(x, frame,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             frameValues);
        const uint32_t windowValues[] = {0, 0, width, height};
        xcb_configure_window(x, request->window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             windowValues);
        sendPlaceNotice(x, request->window, left, top, width, height);
    }

    void frame(xcb_window_t window, int cornerMilliseconds)
    {
        const Reply<xcb_get_geometry_reply_t> asked(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr),
                                                    &std::free);
        if (!asked)
            return;
        const xcb_window_t frame = xcb_generate_id(x);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_create_window(x, XCB_COPY_FROM_PARENT, frame, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_save_set(x, XCB_SET_MODE_INSERT, window);
        xcb_reparent_window(x, window, frame, 0, 0);
        frames[window] = frame;
        sync();
        // In the corner, where the program may ask where its window is.
        std::this_thread::sleep_for(std::chrono::milliseconds(cornerMilliseconds));
        const uint32_t place[] = {uint32_t(int32_t(asked->x)), uint32_t(int32_t(asked->y)), asked->width,
                                  asked->height};
        xcb_configure_window(x, frame,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             place);
        xcb_map_window(x, window);
        xcb_map_window(x, frame);
    }

    void unframe(xcb_window_t window, bool destroyed)
    {
        const auto found = frames.find(window);
        if (found == frames.end())
            return;
        const xcb_window_t frame = found->second;
        frames.erase(found);
        if (!destroyed) {
            const Reply<xcb_get_geometry_reply_t> place(xcb_get_geometry_reply(x, xcb_get_geometry(x, frame), nullptr),
                                                        &std::free);
            xcb_reparent_window(x, window, root, place ? place->x : 0, place ? place->y : 0);
            xcb_change_save_set(x, XCB_SET_MODE_DELETE, window);
        }
        xcb_destroy_window(x, frame);
    }
}

int main(int argc, char **argv)
{
    const int cornerMilliseconds = argc > 1 ? std::atoi(argv[1]) : 400;
    x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "e2e-standinwm: no display\n");
        return 1;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *error = xcb_request_check(
            x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "e2e-standinwm: another window manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t *event = xcb_wait_for_event(x)) {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto *request = reinterpret_cast<xcb_map_request_event_t *>(event);
            const auto found = frames.find(request->window);
            if (found == frames.end()) {
                frame(request->window, cornerMilliseconds);
            } else {
                xcb_map_window(x, request->window);
                xcb_map_window(x, found->second);
            }
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto *request = reinterpret_cast<xcb_configure_request_event_t *>(event);
            const auto found = frames.find(request->window);
            if (found == frames.end())
                configureAsAsked(request);
            else
                configureFramed(request, found->second);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            const auto found = frames.find(unmap->window);
            if (found != frames.end() && unmap->event == found->second)
                unframe(unmap->window, false);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroy = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            unframe(destroy->window, true);
            break;
        }
        default:
            break;
        }
        std::free(event);
        xcb_flush(x);
    }
    xcb_disconnect(x);
    return 0;
}
