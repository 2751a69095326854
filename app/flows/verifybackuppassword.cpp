/*
 * Asks for a backup password; Decrypt runs verify(), which locks the field, calls the backup
 * manager (iTunes backup) or the device connection (device mode), and then either closes with
 * Accepted or shows why the try failed and unlocks the field. Those calls serve events while they
 * run, so the dialog can be closed or deleted meanwhile; verify() checks a QPointer and the closed
 * flag that done() sets before it touches anything afterwards. done() lets only Closed and
 * Accepted through, and Closed first kills the helper program so a waiting device check returns.
 * In iTunes mode verify() reads the paths and fallback, so set them before Decrypt can be pressed.
 */
#include "verifybackuppassword.h"

#include "fileutils.h"
#include "flowlinklabel.h"
#include "flowlinks.h"
#include "mobiledevicebackupmanager.h"
#include "mobiledeviceconnect.h"
#include "processutils.h"
#include "xbusyindicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
    // Used for progress and cleared status; kFailureStyle shows a failure in red.
    const char *const kStatusStyle = "font-size: 16px;color: #333333;";
    const char *const kFailureStyle = "font-size: 16px;color: #DF2828;";
    // The smallest dialog height; setStatus raises it only when the status text needs the room.
    const int kHeight = 400;
}

class verifyBackupPasswordPrivate
{
public:
    QLineEdit *password = nullptr;
    QPushButton *decrypt = nullptr;
    XBusyIndicator *busy = nullptr;
    QLabel *status = nullptr;
    QString backupPath;
    QString cryptPath;
    // Called at most once per try, and only after a NotPrivate failure.
    std::function<verifyBackupPassword::Fallback()> fallback;
    bool iTunesBackup = false;
    // Device mode only: true checks the password, false removes the device's backup password with
    // it.
    bool keepEncryption = false;
    // Set for the whole of verify()'s blocking call, so a second call returns at once.
    bool checking = false;
    // Set by done() before the dialog ends; verify() clears it at start and checks it after the
    // call, so a close during the wait is noticed.
    bool closed = false;
};

verifyBackupPassword::verifyBackupPassword(bool iTunesBackup, bool keepEncryption, QWidget *parent)
    : FDialog(parent)
    , d(new verifyBackupPasswordPrivate)
{
    setObjectName(QStringLiteral("verifyBackupPassword"));
    d->iTunesBackup = iTunesBackup;
    d->keepEncryption = keepEncryption;

    auto *title = new QLabel(QObject::tr("It detected your iTunes backup is encrypted, please enter your password."),
                             m_contentWidget);
    title->setStyleSheet(QStringLiteral("font-size: 24px;color: #333333;"));
    title->setWordWrap(true);
    title->setFixedWidth(602);
    title->setAlignment(Qt::AlignCenter);

    d->password = new QLineEdit(m_contentWidget);
    d->password->setObjectName(QStringLiteral("PasswordEdit"));
    d->password->setFixedSize(447, 36);
    d->password->setAlignment(Qt::AlignCenter);
    d->password->setPlaceholderText(QObject::tr("Enter password"));
    d->password->setAccessibleName(QObject::tr("Enter password"));
    d->password->setStyleSheet(QStringLiteral(
        "color: #999999; font-size: 20px;border-radius: 0px; border:none; border-bottom:1px solid #DEDEDE;"));

    d->decrypt = new QPushButton(QObject::tr("Decrypt"), m_contentWidget);
    d->decrypt->setObjectName(QStringLiteral("FPushButton"));
    d->decrypt->setFixedSize(144, 40);
    // Stays disabled until the field has text (onTextChanged).
    d->decrypt->setEnabled(false);

    d->busy = new XBusyIndicator(m_contentWidget);
    d->busy->setFixedSize(22, 22);
    d->busy->setImage(QStringLiteral(":/Images/loading.png"), true);
    d->busy->hide();
    d->status = new QLabel(m_contentWidget);
    d->status->setObjectName(QStringLiteral("PasswordStatus"));
    // A failure may name a folder: the line wraps below the field, and a
    // path is shown as it is.
    d->status->setTextFormat(Qt::PlainText);
    d->status->setWordWrap(true);
    // 447 − 22 − 5 = 420: the field's width less the busy icon and the 5-pixel gap beside it in
    // the status row, so icon and text together span the field.
    d->status->setFixedWidth(d->password->width() - d->busy->width() - 5);
    // 22 pixels is one line; setStatus replaces this with the text's own height.
    d->status->setFixedHeight(22);

    auto *link = new FlowLinkLabel(m_contentWidget);
    link->setAlignment(Qt::AlignCenter);
    link->setLinkText(QObject::tr("<a style='color:#558AF8;font-size:16px;'href=\"%1\">Forget iTunes backup password?")
                      .arg(FlowLinks::forgottenPasswordGuide().toHtmlEscaped()));
    link->setProperty("@Bypassed", true);
    connect(link, &QLabel::linkActivated, this, [](const QString &address) { openUrl(address); });

    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();
    auto *statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    statusRow->addWidget(d->busy);
    statusRow->addSpacing(5);
    statusRow->addWidget(d->status);
    statusRow->addStretch();
    auto *field = new QVBoxLayout;
    field->setSpacing(0);
    field->addWidget(d->password);
    field->addSpacing(5);
    field->addLayout(statusRow);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addStretch();
    fieldRow->addLayout(field);
    fieldRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(d->decrypt);
    buttonRow->addStretch();

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addStretch();
    column->addLayout(fieldRow);
    column->addSpacing(50);
    column->addLayout(buttonRow);
    column->addSpacing(14);
    column->addWidget(link);
    column->addSpacing(23);
    auto *outer = new QHBoxLayout(m_contentWidget);
    outer->addStretch();
    outer->addLayout(column);
    outer->addStretch();

    // The width stays 680; setStatus may raise the height.
    setFixedSize(680, kHeight);

    connect(d->password, &QLineEdit::textChanged, this, &verifyBackupPassword::onTextChanged);
    connect(d->decrypt, &QPushButton::clicked, this, &verifyBackupPassword::verify);
}

verifyBackupPassword::~verifyBackupPassword() = default;

void verifyBackupPassword::setStatus(const QString &text, const char *style)
{
    d->status->setStyleSheet(QString::fromLatin1(style));
    d->status->setText(text);
    // As many lines as the text takes: the stretch above the field gives
    // way, and where that is not room enough (a long folder) the dialog grows.
    d->status->setFixedHeight(qMax(22, d->status->heightForWidth(d->status->width())));
    // activate() makes the layout take the label's new height now, so totalMinimumSize below
    // counts it; a three-line failure the stretch cannot absorb lifts the dialog above 400.
    layout()->activate();
    setFixedHeight(qMax(kHeight, layout()->totalMinimumSize().height()));
}

QString verifyBackupPassword::failureText(const DecryptionFailure &failure)
{
    // Only the backup's own check of the password (or the device's) says so;
    // a copy that could not be written, or a damaged backup, says what failed.
    if (failure.kind() == DecryptionFailure::WrongPassword)
        return QObject::tr("Wrong password");
    const QString why = failure.text();
    // An empty reason from the failure falls back to the general message.
    return why.isEmpty() ? QObject::tr("Sorry, the backup could not be decrypted. Please try again.") : why;
}

void verifyBackupPassword::setBackupPaths(const QString &backupPath, const QString &cryptPath)
{
    d->backupPath = backupPath;
    d->cryptPath = cryptPath;
}

void verifyBackupPassword::setFallback(std::function<Fallback()> fallback)
{
    d->fallback = std::move(fallback);
}

void verifyBackupPassword::done(int r)
{
    // Only 255 and 254 end the dialog; any other result, including a plain reject's 0, returns and
    // leaves it open.
    if (r == Closed) {
        // The password program the device-connection library runs for a
        // check: ended, the waiting check returns.
        killProcessByName(QStringLiteral("idevicebackup2.exe"));
    } else if (r != Accepted) {
        return;
    }
    // Set before the base done() so a verify() still waiting sees the close and leaves the widgets
    // alone.
    d->closed = true;
    FDialog::done(r);
}

QLineEdit *verifyBackupPassword::passwordEdit() const
{
    return d->password;
}

QPushButton *verifyBackupPassword::decryptButton() const
{
    return d->decrypt;
}

QString verifyBackupPassword::statusText() const
{
    return d->status->text();
}

bool verifyBackupPassword::isChecking() const
{
    return d->checking;
}

void verifyBackupPassword::onTextChanged(const QString &text)
{
    // An empty field disables Decrypt and clears any earlier failure text.
    d->decrypt->setEnabled(!text.isEmpty());
    if (text.isEmpty())
        setStatus(QString(), kStatusStyle);
}

void verifyBackupPassword::verify()
{
    // Events served during a check could otherwise start a second one inside the first.
    if (d->checking)
        return;
    d->checking = true;
    // A try starts as not closed; only a done() during this call sets the flag.
    d->closed = false;
    d->busy->start();
    setStatus(QObject::tr("Verifying password, please wait..."), kStatusStyle);
    d->decrypt->setEnabled(false);
    // Field and button stay locked until the try ends.
    d->password->setEnabled(false);

    // As typed: a password may begin or end with spaces.
    const QString password = d->password->text();
    // self becomes null if the dialog is deleted while the calls below serve events; d goes with
    // it, so d is never read before self is checked.
    QPointer<verifyBackupPassword> self(this);
    bool ok = false;
    // Starts as WrongPassword, so a failed device-mode call, which never fills why, shows "Wrong
    // password".
    DecryptionFailure why(DecryptionFailure::WrongPassword);
    // A non-empty refusal from the fallback replaces the failure text shown below.
    QString refusal;
    if (d->iTunesBackup) {
        MobileDeviceBackupManager *backups = MobileDeviceBackupManager::instance();
        ok = backups->decryptBackup(d->backupPath, d->cryptPath, password);
        // The decryption served events: the dialog may be gone with d.
        if (!ok && self)
            why = backups->decryptionFailure(d->cryptPath);
        // The password was right and nothing was written: the copy goes
        // elsewhere at once, never asking for the password again.
        if (!ok && self && !d->closed && why.kind() == DecryptionFailure::NotPrivate && d->fallback) {
            const Fallback elsewhere = d->fallback();
            refusal = elsewhere.refusal;
            // An empty cryptPath means no other target: ok stays false, and the message is the
            // refusal if one was given, else the NotPrivate failure's own text.
            if (!elsewhere.cryptPath.isEmpty()) {
                // The new target is kept, so a later try decrypts there directly.
                d->cryptPath = elsewhere.cryptPath;
                ok = backups->decryptBackup(d->backupPath, d->cryptPath, password);
                if (!ok && self)
                    why = backups->decryptionFailure(d->cryptPath);
            }
        }
    } else if (MobileDeviceConnect *devices = MobileDeviceConnect::instance()) {
        ok = d->keepEncryption ? devices->verifyDeviceBackupPassword(password)
                               : devices->removeDeviceBackupPassword(password);
    }
    // The check served events meanwhile: the dialog may have been closed.
    if (!self)
        return;
    // Cleared whether or not the dialog was closed meanwhile.
    d->checking = false;
    if (d->closed)
        return;
    if (ok) {
        done(Accepted);
        return;
    }
    d->busy->stop();
    // A NotPrivate failure with a refusal shows the refusal; a WrongPassword kind with no refusal
    // shows "Wrong password".
    setStatus(refusal.isEmpty() ? failureText(why) : refusal, kFailureStyle);
    d->decrypt->setEnabled(true);
    d->password->setEnabled(true);
    // Focus goes back to the field so the password can be retyped at once.
    d->password->setFocus();
}
