/*
 * Builds the iCloud sign-in page and keeps its widgets in step with three flags: busyState (a
 * sign-in is running), checking (the iCloud service has not yet said whether it works here) and
 * unavailable (it said it cannot). applyState is the single place that turns these flags and the
 * typed text into visibility, enabled states, title and spinner, so every change to a flag goes
 * through it. setInit asks iCloudHelp for availability on each entry, and updateAvailability folds
 * the answer in. signIn checks the network, calls the blocking login, and maps its result code to
 * succeed or fail, which restore the page and re-enable Back.
 */
#include "loginicloudfrm.h"

#include "analyticstracker.h"
#include "applepages.h"
#include "fileutils.h"
#include "flowlinklabel.h"
#include "icloudgmailfrm.h"
#include "icloudhelp.h"
#include "icloudpasswordfrm.h"
#include "need2stepverifydialog.h"
#include "reachability.h"
#include "settingsentry.h"
#include "xbusyindicator.h"
#include "xmessagebox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace
{
    // Analytics category shared by every trackEvent call on this page.
    const char *const kCategory = "RecoverfromiCloudBackup";

    // Stretches on both sides centre the widget horizontally; the returned layout gets its owner
    // when the caller adds it with addLayout.
    QHBoxLayout *centredRow(QWidget *widget)
    {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(widget);
        row->addStretch();
        return row;
    }
}

class LoginiCloudFrmPrivate
{
public:
    iCloudGmailFrm *appleId = nullptr;
    iCloudPasswordFrm *password = nullptr;
    QLabel *title = nullptr;
    QLabel *note = nullptr;
    QLabel *error = nullptr;
    FlowLinkLabel *forgot = nullptr;
    XBusyIndicator *busy = nullptr;
    QPushButton *signIn = nullptr;
    // Set only through setBusy, so applyState runs on every change.
    bool busyState = false;
    bool checking = false;    // the iCloud service is being asked whether it can work here
    bool unavailable = false; // it cannot: nothing is asked of the person

    // The unavailable text wins over the sign-in prompt, so the title alone tells the person why
    // the form is hidden.
    QString titleText() const
    {
        return unavailable ? QObject::tr("iCloud is not available on this platform.")
                           : QObject::tr("Sign into iCloud");
    }
};

LoginiCloudFrm::LoginiCloudFrm(QWidget *parent)
    : VxkWidget(parent)
    , d(new LoginiCloudFrmPrivate)
{
    setObjectName(QStringLiteral("LoginiCloudFrm"));
    auto *logo = new QLabel(this);
    logo->setFixedSize(256, 80);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/Images/%1").arg(QStringLiteral("iCloudLog.png"))));

    d->title = new QLabel(this);
    d->title->setStyleSheet(QStringLiteral("font-weight: bold;font-size:24px;color: #000000;"));
    d->appleId = new iCloudGmailFrm(this);
    d->appleId->setFixedSize(436, 50);
    d->password = new iCloudPasswordFrm(this);
    d->password->setFixedSize(436, 50);

    d->signIn = new QPushButton(this);
    d->signIn->setObjectName(QStringLiteral("FPushButton"));
    d->signIn->setFixedSize(436, 48);
    d->signIn->setEnabled(false);
    // The indicator is a child of the button; the stretch before it and the 30px spacing after it
    // hold it near the button's right edge, over the button face.
    d->busy = new XBusyIndicator(d->signIn);
    d->busy->setFixedSize(32, 32);
    d->busy->setImage(QStringLiteral(":/Images/loading.png"), true);
    auto *buttonLayout = new QHBoxLayout(d->signIn);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch();
    buttonLayout->addWidget(d->busy);
    buttonLayout->addSpacing(30);

    // Admits what can still grow into an address; sign-in needs no full match.
    d->appleId->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*"), Qt::CaseSensitive,
                QRegExp::RegExp),
        this));

    d->note = new QLabel(this);
    d->note->setWordWrap(true);
    d->note->setFixedWidth(720);
    d->note->setStyleSheet(QStringLiteral("line-height: 20px;font-size:15px;color: #999999;"));
    d->forgot = new FlowLinkLabel(this);
    d->forgot->setObjectName(QStringLiteral("ForgotAppleIdLink"));
    d->error = new QLabel(this);
    d->error->setObjectName(QStringLiteral("LoginError"));
    d->error->setTextFormat(Qt::RichText);

    // Prefilled with the Apple ID that succeed() stored after the last successful sign-in; empty
    // the first time.
    d->appleId->setText(
        SettingsEntry::instance()->value(SettingsKey::ICloudAccount, SettingsEntry::UserScope).toString());

    for (QWidget *own : {static_cast<QWidget *>(d->title), static_cast<QWidget *>(d->note),
                         static_cast<QWidget *>(d->forgot), static_cast<QWidget *>(d->signIn),
                         static_cast<QWidget *>(d->appleId), static_cast<QWidget *>(d->password),
                         static_cast<QWidget *>(d->appleId->lineEdit()),
                         static_cast<QWidget *>(d->password->lineEdit())})
        own->setProperty("@Bypassed", true);

    auto *passwordColumn = new QVBoxLayout;
    passwordColumn->setSpacing(0);
    passwordColumn->addWidget(d->password);
    passwordColumn->addSpacing(5);
    passwordColumn->addWidget(d->forgot, 0, Qt::AlignLeft);
    passwordColumn->addSpacing(10);
    passwordColumn->addWidget(d->error);
    auto *passwordRow = new QHBoxLayout;
    passwordRow->addStretch();
    passwordRow->addLayout(passwordColumn);
    passwordRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 35, 0, 30);
    layout->setSpacing(0);
    layout->addLayout(centredRow(logo));
    layout->addSpacing(30);
    layout->addLayout(centredRow(d->title));
    layout->addSpacing(30);
    layout->addLayout(centredRow(d->appleId));
    layout->addSpacing(20);
    layout->addLayout(passwordRow);
    layout->addSpacing(20);
    layout->addLayout(centredRow(d->signIn));
    layout->addStretch();
    layout->addLayout(centredRow(d->note));

    connect(d->appleId, &iCloudGmailFrm::textChanged, this, &LoginiCloudFrm::onFieldChanged);
    connect(d->password, &iCloudPasswordFrm::textChanged, this, &LoginiCloudFrm::onFieldChanged);
    connect(d->signIn, &QPushButton::clicked, this, &LoginiCloudFrm::signIn);
    connect(d->forgot, &QLabel::linkActivated, this, [] {
        trackEvent(kCategory, "Click_ForgotAppleIDorPassword");
        openUrl(ApplePages::accountRecoveryPage());
    });
    // The texts are set before applyState, which decides what is enabled. With no password typed
    // yet, Sign in starts disabled even when an Apple ID was restored.
    resetUI();
    onFieldChanged();
}

LoginiCloudFrm::~LoginiCloudFrm() = default;

void LoginiCloudFrm::setInit()
{
    trackEvent(kCategory, "EnteriCloudLoginPage");
    // Whether iCloud can work here is known before anything is asked.
    iCloudHelp *help = iCloudHelp::instance();
    // setInit runs on every entry to the page; UniqueConnection keeps one connection, so each
    // availabilityKnown signal updates the page once.
    connect(help, &iCloudHelp::availabilityKnown, this, &LoginiCloudFrm::updateAvailability, Qt::UniqueConnection);
    help->checkAvailability();
    // Reads the current answer right away, so an availability that is already known shows without
    // waiting for another signal.
    updateAvailability();
}

void LoginiCloudFrm::updateAvailability()
{
    const iCloudHelp::Availability availability = iCloudHelp::instance()->availability();
    // While the answer is Unknown, the fields are disabled and the spinner runs.
    d->checking = availability == iCloudHelp::Availability::Unknown;
    // unavailable is only ever set here and in tellNotAvailable, never cleared, so once the
    // service reports NotAvailable the page stays in that state for its lifetime.
    if (availability == iCloudHelp::Availability::NotAvailable)
        d->unavailable = true;
    applyState();
}

bool LoginiCloudFrm::isAvailableHere() const
{
    return !d->unavailable;
}

void LoginiCloudFrm::resetUI()
{
    d->title->setText(d->titleText());
    d->note->setText(QObject::tr(
        "Note:\n1. To prevent iCloud content from being changed, please don't connect the device to the computer.\n2. "
        "We take your privacy and security seriously and will never keep your Apple account details.\n3. Phone "
        "number is not supported at the moment! Please use email to sign into iCloud.\n"));
    d->forgot->setLinkText(QObject::tr(
        "<a style='color: #558AF8;font-weight: 400;font-size: 16px;'href=\"#\">Forgot Apple ID or Password?"));
    d->signIn->setText(QObject::tr("Sign in"));
    d->appleId->setPlaceholderText(QObject::tr("Apple ID"));
    d->password->setPlaceholderText(QObject::tr("Password"));
    d->appleId->lineEdit()->setAccessibleName(QObject::tr("Apple ID"));
    d->password->lineEdit()->setAccessibleName(QObject::tr("Password"));
    d->password->retranslate();
}

QString LoginiCloudFrm::account() const
{
    return d->appleId->text();
}

// The error label is rich text, so the text is escaped before it is wrapped in the colour markup.
// For example "a<b" shows literally instead of opening a tag.
void LoginiCloudFrm::setErrorText(const QString &text)
{
    if (text.isEmpty())
        d->error->clear();
    else
        d->error->setText(QObject::tr("<font color=\"#e9006a\">%1</font>").arg(text.toHtmlEscaped()));
}

QString LoginiCloudFrm::errorText() const
{
    return d->error->text();
}

bool LoginiCloudFrm::isBusy() const
{
    return d->busyState;
}

iCloudGmailFrm *LoginiCloudFrm::appleIdFrame() const
{
    return d->appleId;
}

iCloudPasswordFrm *LoginiCloudFrm::passwordFrame() const
{
    return d->password;
}

QPushButton *LoginiCloudFrm::signInButton() const
{
    return d->signIn;
}

FlowLinkLabel *LoginiCloudFrm::forgotLink() const
{
    return d->forgot;
}

void LoginiCloudFrm::changeEvent(QEvent *event)
{
    // Retranslates every fixed text when the application language changes.
    if (event->type() == QEvent::LanguageChange)
        resetUI();
    VxkWidget::changeEvent(event);
}

void LoginiCloudFrm::onFieldChanged()
{
    applyState();
}

void LoginiCloudFrm::setBusy(bool busy)
{
    d->busyState = busy;
    applyState();
}

void LoginiCloudFrm::applyState()
{
    // Where iCloud cannot work the page says so and asks for nothing.
    for (QWidget *form : {static_cast<QWidget *>(d->appleId), static_cast<QWidget *>(d->password),
                          static_cast<QWidget *>(d->forgot), static_cast<QWidget *>(d->error),
                          static_cast<QWidget *>(d->signIn), static_cast<QWidget *>(d->note)})
        form->setVisible(!d->unavailable);
    d->title->setText(d->titleText());
    const bool open = !d->busyState && !d->checking && !d->unavailable;
    d->appleId->setEnabled(open);
    d->password->setEnabled(open);
    d->signIn->setEnabled(open && !d->appleId->text().isEmpty() && !d->password->text().isEmpty());
    // No spinner on the unavailable page even if a check or sign-in flag is still set; start and
    // stop run only when the running state has to change.
    const bool spinning = (d->busyState || d->checking) && !d->unavailable;
    if (spinning && !d->busy->isRunning())
        d->busy->start();
    else if (!spinning && d->busy->isRunning())
        d->busy->stop();
}

void LoginiCloudFrm::signIn()
{
    // Ignores clicks while a sign-in or check is under way or the service cannot work, so a second
    // login never starts on top of the first.
    if (d->busyState || d->checking || d->unavailable)
        return;
    trackEvent(kCategory, "Click_Signin");
    setErrorText(QString());
    setBusy(true);
    // The page can be deleted while the calls below run; the QPointer turns null then, and each
    // later test of self stops before any member is touched.
    QPointer<LoginiCloudFrm> self(this);
    const bool reachable = isNetworkReachable();
    if (!self)
        return;
    // Back stays enabled during the check: a page left meanwhile signs
    // nothing in.
    if (!isVisible()) {
        setBusy(false);
        return;
    }
    // Back was never disabled on this path, so no sigEnabledBackButton is sent here.
    if (!reachable) {
        setBusy(false);
        trackEvent(kCategory, "LoginiCloudError", "NetworkAnomaly");
        XMessageBox::warning(this, QString(), QObject::tr("Please check your internet connection and try again!"),
                             {QObject::tr("OK")}, 1, false);
        return;
    }
    // Back stays off for the length of the login; succeed and fail both turn it on again.
    emit sigEnabledBackButton(false);
    const int result = iCloudHelp::instance()->login(d->appleId->text(), d->password->text());
    if (!self)
        return;
    // Code 0 is success. Code 11 shows its message in the error line under the password; 10 and
    // any code not listed end in a message box. Every path that breaks out of the switch ends in
    // fail().
    switch (result) {
    case 0:
        trackEvent(kCategory, "EnterLoginSuccessPage");
        succeed();
        return;
    case 10:
        trackEvent(kCategory, "LoginiCloudOtherError");
        XMessageBox::warning(this, QString(), QObject::tr("Please check your internet connection and try again!"),
                             {QObject::tr("OK")}, 1, false);
        break;
    case 11:
        trackEvent(kCategory, "LoginiCloudError", "WrongAppleIDorPassword");
        setErrorText(QObject::tr("Your Apple ID or password is incorrect!"));
        break;
    // The verification dialog is modal and can outlive the page, hence the self test. Only a
    // Verified result counts as success; any other result falls through to fail().
    case 12: {
        Need2StepVerifyDialog dialog(this);
        const int verified = dialog.exec();
        if (!self)
            return;
        if (verified == Need2StepVerifyDialog::Verified) {
            succeed();
            return;
        }
        break;
    }
    // The page switches to its unavailable state, then fail() re-enables Back so the person can
    // leave.
    case NotAvailable:
        tellNotAvailable();
        break;
    default:
        trackEvent(kCategory, "LoginiCloudOtherError");
        // The help URL sits inside an HTML attribute, so it is escaped before it goes into the
        // markup.
        XMessageBox::information(
            this, QString(),
            QObject::tr("Login failed due to unknown reasons! Please check for <a style='color: #558AF8;font-weight: "
                        "400;font-size: 16px;'href=\"%1\">available solutions</a>.")
                .arg(ApplePages::signInHelpPage().toHtmlEscaped()),
            {QObject::tr("OK")}, 1, true);
        break;
    }
    fail();
}

// Setting unavailable makes applyState hide the form and swap the title, so nothing else is asked.
void LoginiCloudFrm::tellNotAvailable()
{
    // Said plainly, and no invitation to try again: the page asks nothing more.
    trackEvent(kCategory, "LoginiCloudOtherError");
    d->unavailable = true;
    applyState();
}

// Stores only the Apple ID, in user scope, for the constructor to restore; the password is not
// written anywhere. Back is re-enabled after the success signal.
void LoginiCloudFrm::succeed()
{
    setBusy(false);
    SettingsEntry::instance()->setValue(SettingsKey::ICloudAccount, d->appleId->text(), SettingsEntry::UserScope);
    emit sigLoginSucceed();
    emit sigEnabledBackButton(true);
}

// The typed Apple ID and password are left as they are, so the person can correct them and try
// again.
void LoginiCloudFrm::fail()
{
    setBusy(false);
    // The fields were off meanwhile: the keyboard goes back to them.
    d->password->lineEdit()->setFocus(Qt::OtherFocusReason);
    emit sigEnabledBackButton(true);
}
