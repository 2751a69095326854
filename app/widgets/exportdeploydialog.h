#pragma once

#include "fdialog.h"

#include <QScopedPointer>

#include <functional>

class ExportDeployDialogPrivate;

// Chooses the export folder, kept in the setting "RecoverPath" (the
// desktop until one is saved). "Change" picks an existing folder, starting
// at the export folder (at home when it is missing); the path field is
// read-only, for assistive tools as for the keyboard. "Save" makes the
// folder when it is missing and its parent exists, stores it and ends with
// 0. The folder is made on a pool thread (a slow or network volume would
// freeze the window): meanwhile "Save" reads "Saving..." and both buttons
// are disabled. A folder whose parent is missing (a volume that is not
// mounted) is named, one that cannot be made is reported, and nothing is
// stored. The title bar's close button ends it with 255 and keeps the
// setting, also while the folder is being made.
class ExportDeployDialog : public FDialog
{
    Q_OBJECT

public:
    explicit ExportDeployDialog(QWidget *parent = nullptr);
    ~ExportDeployDialog() override;

    // The folder the field shows.
    QString path() const;
    bool isBusy() const;

    // Test hook: what makes a folder whose parent exists (true when it
    // exists afterwards); runs on a pool thread. An empty function restores
    // the default.
    using FolderMaker = std::function<bool(const QString &)>;
    static void setFolderMaker(FolderMaker maker);

private:
    enum FolderOutcome
    {
        Made,
        NotMade,
        ParentMissing
    };

    void showFolder(const QString &folder);
    void browse();
    void save();
    void setBusy(bool busy);
    void folderMade(const QString &folder, FolderOutcome outcome);

    QScopedPointer<ExportDeployDialogPrivate> d;
};
