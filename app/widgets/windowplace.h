#pragma once

// Keeps Qt's idea of where each of the program's top-level windows sits on
// an X11 screen true once the window shows: every place the program tells
// (assistive tools, pop-ups, a dragged dialog's start) is taken from it.
// Does nothing on other platforms. Called by initWidgetKit(); idempotent.
void keepWindowPlacesTrue();
