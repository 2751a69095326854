/*
 * Hosts the iCloud recovery flow: a stacked layout with the sign-in page at index 0 and the
 * data-type page at index 1, above a bar holding Back, an account link with Sign out, and
 * Download. A successful sign-in moves the stack to index 1. Each page change runs that page's
 * setInit through onPageChanged, which also shows or hides the bar items that belong only to the
 * data-type page. Download records the chosen categories, makes a fresh target folder registered
 * for cleanup, and hands that folder on through sigJumptoScanDataView.
 */
#include "recoverfromicloud.h"

#include "analyticstracker.h"
#include "deviceparser.h"
#include "flowlinklabel.h"
#include "icloudhelp.h"
#include "icloudstartingpage.h"
#include "loginicloudfrm.h"
#include "settingsentry.h"
#include "xmessagebox.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

class RecoverFromiCloudPrivate
{
public:
    // Index 0 is the sign-in page and index 1 the data-type page, following the order of addWidget
    // below; setCurrentIndex calls depend on this order.
    QStackedLayout *stack = nullptr;
    QPushButton *back = nullptr;
    QPushButton *download = nullptr;
    FlowLinkLabel *account = nullptr;
    LoginiCloudFrm *login = nullptr;
    iCloudStartingPage *types = nullptr;
};

RecoverFromiCloud::RecoverFromiCloud(QWidget *parent)
    : ModuleBaseFrm(parent)
    , d(new RecoverFromiCloudPrivate)
{
    setObjectName(QStringLiteral("RecoverFromiCloud"));
    auto *pages = new QWidget(this);
    d->login = new LoginiCloudFrm(pages);
    d->types = new iCloudStartingPage(pages);
    d->stack = new QStackedLayout(pages);
    d->stack->addWidget(d->login);
    d->stack->addWidget(d->types);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("backgroundWidget"));
    bar->setFixedHeight(68);
    bar->setStyleSheet(
        QStringLiteral("QFrame#backgroundWidget{border-top: 2px solid rgb(240,240,240);background: #FFFFFF;}"));
    d->back = new QPushButton(bar);
    d->back->setObjectName(QStringLiteral("BackButton"));
    d->back->setFixedSize(100, 36);
    d->account = new FlowLinkLabel(bar);
    d->account->setObjectName(QStringLiteral("AccountLabel"));
    d->account->hide();
    d->download = new QPushButton(bar);
    d->download->setObjectName(QStringLiteral("FPushButton"));
    d->download->setFixedSize(154, 36);
    d->download->hide();
    for (QWidget *own : {static_cast<QWidget *>(d->account), static_cast<QWidget *>(d->back),
                         static_cast<QWidget *>(d->download)})
        own->setProperty("@Bypassed", true);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(0);
    barRow->addSpacing(10);
    barRow->addWidget(d->back);
    barRow->addSpacing(60);
    barRow->addWidget(d->account);
    barRow->addStretch();
    barRow->addWidget(d->download);
    barRow->addSpacing(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages);
    layout->addWidget(bar);

    connect(d->back, &QPushButton::clicked, this, &RecoverFromiCloud::onBackClicked);
    connect(d->download, &QPushButton::clicked, this, &RecoverFromiCloud::download);
    connect(d->stack, &QStackedLayout::currentChanged, this, &RecoverFromiCloud::onPageChanged);
    connect(d->account, &QLabel::linkActivated, this, &RecoverFromiCloud::signOut);
    // Download follows the data-type page's selection as it changes.
    connect(d->types, &iCloudStartingPage::sigSelectState, d->download, &QPushButton::setEnabled);
    // The sign-in page disables Back during a login and enables it again when the login ends.
    connect(d->login, &LoginiCloudFrm::sigEnabledBackButton, d->back, &QPushButton::setEnabled);
    connect(d->login, &LoginiCloudFrm::sigLoginSucceed, this, [this] { d->stack->setCurrentIndex(1); });
    resetUI();
}

RecoverFromiCloud::~RecoverFromiCloud() = default;

void RecoverFromiCloud::setInit()
{
    // Setting the index it already has emits no currentChanged, so onPageChanged is called
    // directly; the sign-in page's setInit still runs on each entry to the module.
    if (d->stack->currentIndex() != 0)
        d->stack->setCurrentIndex(0);
    else
        onPageChanged(0);
}

void RecoverFromiCloud::resetUI()
{
    // Every page that is a VxkWidget retranslates its own texts; the bar's texts follow.
    for (int index = 0; index < d->stack->count(); ++index) {
        if (auto *page = qobject_cast<VxkWidget *>(d->stack->widget(index)))
            page->resetUI();
    }
    updateAccountText();
    d->download->setText(QObject::tr("Download"));
    d->back->setText(QObject::tr("Back"));
}

void RecoverFromiCloud::onPageChanged(int index)
{
    if (auto *page = qobject_cast<VxkWidget *>(d->stack->widget(index)))
        page->setInit();
    // The account link and Download appear only on the data-type page. Download's state is read
    // from hasSelection, because sigSelectState may not have fired since the last visit.
    if (d->stack->widget(index) == d->types) {
        updateAccountText();
        d->account->show();
        d->download->show();
        d->download->setEnabled(d->types->hasSelection());
    } else {
        d->account->hide();
        d->download->hide();
    }
}

void RecoverFromiCloud::updateAccountText()
{
    // The Apple ID is the user's text: escaped inside our markup.
    d->account->setLinkText(QObject::tr("%1<a style='color: #558AF8;font-weight: 400;font-size: 16px;'href=\"#\">(Sign out)")
                                .arg(d->login->account().toHtmlEscaped()));
}

void RecoverFromiCloud::onBackClicked()
{
    // From the sign-in page Back leaves the module at once; the old error is cleared so it is gone
    // on the next visit.
    if (d->stack->currentWidget() == d->login) {
        d->login->setErrorText(QString());
        emit sigBackButtonClicked();
        return;
    }
    const int answer =
        XMessageBox::question(this, QString(),
                              QObject::tr("Are you sure you want to return? You will need to re-sign into iCloud "
                                          "after returning."),
                              {QObject::tr("Return"), QObject::tr("Cancel")}, 1, false);
    // Any answer other than 1 keeps the person signed in on the data-type page; otherwise the
    // stored login is cleared and the sign-in page shown.
    if (answer != 1)
        return;
    iCloudHelp::instance()->clearLoginInfo();
    d->stack->setCurrentIndex(0);
}

// Clears the stored login and returns to the sign-in page without asking, unlike Back.
void RecoverFromiCloud::signOut()
{
    trackEvent("RecoverfromiCloudBackup", "SignOutAppleIDSituation");
    iCloudHelp::instance()->clearLoginInfo();
    d->stack->setCurrentIndex(0);
}

void RecoverFromiCloud::download()
{
    trackEvent("iCloudDownloadSituation", "Click_Download");
    // Scan category 0 is given the data-type page's current selection before the scan view is
    // opened.
    DeviceParser::instance()->setScanCategories(0, d->types->selectedCategories());
    SettingsEntry *settings = SettingsEntry::instance();
    // Made now, for the person alone; where its volume keeps no modes the
    // person's data folder holds the download.
    const QString root = settings->makeBackupRoot();
    // The folder is named from the seconds since the epoch; a root "/r" at 12345 seconds gives
    // "/r/VXBackup_12345".
    const QString folder = QStringLiteral("%1/VXBackup_%2").arg(root).arg(quint64(QDateTime::currentSecsSinceEpoch()));
    // Both the root and the new folder are registered for cleanup.
    settings->addCleanupPath(root);
    settings->addCleanupPath(folder);
    emit sigJumptoScanDataView(folder);
    d->stack->setCurrentIndex(1);
}

LoginiCloudFrm *RecoverFromiCloud::loginPage() const
{
    return d->login;
}

iCloudStartingPage *RecoverFromiCloud::typePage() const
{
    return d->types;
}

QStackedLayout *RecoverFromiCloud::stack() const
{
    return d->stack;
}

QPushButton *RecoverFromiCloud::backButton() const
{
    return d->back;
}

QPushButton *RecoverFromiCloud::downloadButton() const
{
    return d->download;
}

FlowLinkLabel *RecoverFromiCloud::accountLabel() const
{
    return d->account;
}
