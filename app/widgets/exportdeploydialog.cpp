#include "exportdeploydialog.h"

#include "settingsentry.h"
#include "xmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

namespace
{
    // Only the last level: its parent is there.
    bool makeFolder(const QString &folder)
    {
        return QDir(folder).exists() || QDir().mkdir(folder);
    }

    // A folder whose parent is missing is not made: below a volume that is
    // not mounted (a stick's "/media/<user>/USB/exports") it would land on
    // the bare mount point, on the system's own disk.
    bool parentMissing(const QString &folder)
    {
        const QFileInfo info(QDir::cleanPath(folder));
        return !info.exists() && !QFileInfo::exists(info.path());
    }

    // Set by tests on the GUI thread; copied there before a pool thread runs it.
    ExportDeployDialog::FolderMaker &folderMaker()
    {
        static ExportDeployDialog::FolderMaker maker = makeFolder;
        return maker;
    }
}

class ExportDeployDialogPrivate
{
public:
    QLineEdit *path = nullptr;
    QPushButton *change = nullptr;
    QPushButton *save = nullptr;
    // What the field shows: the stored folder or the one chosen. The field
    // is read-only, for assistive tools too (the kit's read-only field).
    QString chosen;
    bool busy = false;
};

ExportDeployDialog::ExportDeployDialog(QWidget *parent)
    : FDialog(parent)
    , d(new ExportDeployDialogPrivate)
{
    setFixedSize(680, 300);

    auto *label = new QLabel(QObject::tr("Change data export path"), m_contentWidget);
    label->setStyleSheet(QStringLiteral("font-size:16px;color: #666666;"));
    d->path = new QLineEdit(m_contentWidget);
    d->path->setFixedHeight(40);
    d->path->setReadOnly(true);
    d->path->setAccessibleName(QObject::tr("Change data export path"));
    label->setBuddy(d->path);
    d->change = new QPushButton(QObject::tr("Change"), m_contentWidget);
    // Outlined beside the blue "Save", as the other dialogs' second buttons.
    d->change->setObjectName(QStringLiteral("SecondaryButton"));
    d->change->setFixedSize(94, 40);
    d->save = new QPushButton(QObject::tr("Save"), m_contentWidget);
    d->save->setObjectName(QStringLiteral("FPushButton"));
    d->save->setFixedSize(140, 40);

    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(0);
    pathRow->addWidget(d->path);
    pathRow->addSpacing(10);
    pathRow->addWidget(d->change);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(d->save);
    saveRow->addStretch();
    auto *layout = new QVBoxLayout(m_contentWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(40, 30, 42, 40);
    layout->addStretch();
    layout->addWidget(label);
    layout->addSpacing(10);
    layout->addLayout(pathRow);
    layout->addSpacing(58);
    layout->addLayout(saveRow);

    SettingsEntry *settings = SettingsEntry::instance();
    showFolder(settings->value(SettingsKey::RecoverPath, SettingsEntry::UserScope, settings->desktopPath()).toString());
    connect(d->change, &QPushButton::clicked, this, &ExportDeployDialog::browse);
    connect(d->save, &QPushButton::clicked, this, &ExportDeployDialog::save);
}

ExportDeployDialog::~ExportDeployDialog() = default;

QString ExportDeployDialog::path() const
{
    return d->chosen;
}

void ExportDeployDialog::showFolder(const QString &folder)
{
    d->chosen = folder;
    d->path->setText(folder);
}

void ExportDeployDialog::browse()
{
    // At the export folder, else at home: never the program's working folder.
    const QString start = QFileInfo(d->chosen).isDir() && QDir::isAbsolutePath(d->chosen) ? d->chosen
                                                                                         : QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QString(), start, QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        showFolder(folder);
}

bool ExportDeployDialog::isBusy() const
{
    return d->busy;
}

void ExportDeployDialog::setFolderMaker(FolderMaker maker)
{
    folderMaker() = maker ? std::move(maker) : FolderMaker(makeFolder);
}

void ExportDeployDialog::save()
{
    if (d->busy)
        return;
    const QString folder = d->chosen;
    // A relative or empty path would name the working folder, which nobody chose.
    if (!QDir::isAbsolutePath(folder)) {
        folderMade(folder, NotMade);
        return;
    }
    setBusy(true);
    QPointer<ExportDeployDialog> self(this);
    QThreadPool::globalInstance()->start([self, folder, maker = folderMaker()] {
        const FolderOutcome outcome = parentMissing(folder) ? ParentMissing : maker(folder) ? Made : NotMade;
        QMetaObject::invokeMethod(
            qApp,
            [self, folder, outcome] {
                if (self)
                    self->folderMade(folder, outcome);
            },
            Qt::QueuedConnection);
    });
}

void ExportDeployDialog::setBusy(bool busy)
{
    d->busy = busy;
    d->save->setEnabled(!busy);
    d->change->setEnabled(!busy);
    //: On the export-path dialog's button (140 pixels) while the folder is made.
    d->save->setText(busy ? tr("Saving...") : QObject::tr("Save"));
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ExportDeployDialog::folderMade(const QString &folder, FolderOutcome outcome)
{
    setBusy(false);
    // Closed meanwhile: the setting stays as it was.
    if (!isVisible())
        return;
    if (outcome == ParentMissing) {
        // The path as plain text that may wrap after each separator.
        const QString path = folder.toHtmlEscaped().replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
        //: %1 is the export folder's path; the folder above it is missing (a drive that is not connected).
        XMessageBox::information(this, QString(),
                                 QObject::tr("The folder %1 cannot be made, as the folder it would be in does not "
                                             "exist. Please choose again.")
                                     .arg(path),
                                 {QObject::tr("OK")}, 1);
        return;
    }
    if (outcome == NotMade) {
        XMessageBox::information(this, QString(), QObject::tr("The path is invalid, please choose again."),
                                 {QObject::tr("OK")}, 1);
        return;
    }
    SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, folder, SettingsEntry::UserScope);
    done(0);
}
