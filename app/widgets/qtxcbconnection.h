#pragma once

#include <xcb/xcb.h>

// The X connection Qt's own windows live on, or null on other platforms
// (the tests' offscreen one): filters of its events must use Qt's
// connection, not one of their own.
xcb_connection_t *qtXcbConnection();
