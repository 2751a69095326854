#pragma once

// Makes the widget kit ready: registers its images and style sheets (":/Images/...",
// ":/CSS/...") from the static library, installs the accessibility factory of
// its painted controls and keeps top-level windows' places true on X11
// (windowplace.h). Idempotent; main() and every widget test call it first,
// after the QApplication exists.
void initWidgetKit();
