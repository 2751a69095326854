#pragma once

#include "fdialog.h"

#include <QScopedPointer>

#include <functional>

class ExportDeployDialogPrivate;

// Chooses the export folder, kept in the setting "RecoverPath" (the
// desktop until one is saved). "Change" picks an existing folder, starting
// at the export folder (at home when it is missing); the path field is
// read-only, for assistive tools as for the keyboard. "Save" stores the
// folder and ends with 0 when it exists; a folder that does not exist (or
// is no folder) is reported and nothing is stored. The folder is looked at
// on a pool thread (a slow or network volume would freeze the window):
// meanwhile "Save" reads "Saving..." and both buttons are disabled. The
// title bar's close button ends it with 255 and keeps the setting, also
// while the folder is being looked at.
class ExportDeployDialog : public FDialog
{
    Q_OBJECT

public:
    explicit ExportDeployDialog(QWidget *parent = nullptr);
    ~ExportDeployDialog() override;

    // The folder the field shows.
    QString path() const;
    bool isBusy() const;

    enum Folder
    {
        Usable,
        Missing,
        Invalid // something else than a folder
    };
    // Test hook: what looks at a folder; runs on a pool thread. An empty
    // function restores the default.
    using FolderCheck = std::function<Folder(const QString &)>;
    static void setFolderCheck(FolderCheck check);

private:
    void showFolder(const QString &folder);
    void browse();
    void save();
    void setBusy(bool busy);
    void folderChecked(const QString &folder, Folder found);

    QScopedPointer<ExportDeployDialogPrivate> d;
};
