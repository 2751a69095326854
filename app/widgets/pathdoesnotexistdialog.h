#pragma once

#include "pathnoticedialog.h"

// Tells that the export folder does not exist, naming it. exec(): 1 OK, 0
// the link "Change the data export path", 255 the close button.
class PathDoesNotExistDialog : public PathNoticeDialog
{
    Q_OBJECT

public:
    explicit PathDoesNotExistDialog(const QString &folder, QWidget *parent = nullptr);
};
