#pragma once

#include <functional>

class QWidget;

// Runs work from the event loop a moment (a quarter of a second) after the
// window has shown its first picture: what the start's first picture does
// not need waits for it. A window that does not show within fallbackMs
// (started minimised, never exposed) gets the work then. The work runs once,
// never after the window is gone.
void runAfterFirstPaint(QWidget *window, std::function<void()> work, int fallbackMs = 1500);
