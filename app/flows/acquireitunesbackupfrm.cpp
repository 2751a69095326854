/*
 * Builds the busy overlay shown over the backup list: a 64-pixel busy picture above a centered
 * label, laid out by layOutBusyPage and hidden until shown. The label's wording follows the
 * activity set by setActivity and is rebuilt on every language change, so retranslate is the one
 * place that words it. The picture starts on show and stops on hide.
 */
#include "acquireitunesbackupfrm.h"

#include "xbusyindicator.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

// Holds the child widgets, which the frame owns as their parent, and the activity that picks the
// label text. Activity starts as Listing, so the first text is the listing one.
class AcquireiTunesBackupFrmPrivate
{
public:
    XBusyIndicator *movie = nullptr;
    QLabel *text = nullptr;
    AcquireiTunesBackupFrm::Activity activity = AcquireiTunesBackupFrm::Listing;

    void retranslate()
    {
        text->setText(activity == AcquireiTunesBackupFrm::Listing
                          ? QObject::tr("Getting iTunes backup list....")
                          : QObject::tr("Removing the decrypted copy made earlier, please wait..."));
    }
};

AcquireiTunesBackupFrm::AcquireiTunesBackupFrm(QWidget *parent)
    : QWidget(parent)
    , d(new AcquireiTunesBackupFrmPrivate)
{
    setObjectName(QStringLiteral("AcquireiTunesBackupFrm"));
    // The list page shows through.
    QPalette transparent = palette();
    // A transparent Window brush in all three color groups, with auto-fill on, keeps the overlay
    // from painting an opaque background when the window is inactive or the widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        transparent.setBrush(group, QPalette::Window, Qt::transparent);
    setPalette(transparent);
    setAutoFillBackground(true);

    d->movie = new XBusyIndicator(this);
    d->movie->setFixedSize(64, 64);
    d->movie->setImage(QStringLiteral(":/Images/busying_max.png"), true);
    d->text = new QLabel(this);
    // Worded by what the overlay shows it for, in every language.
    d->text->setProperty("@Bypassed", true);
    d->retranslate();
    d->text->setFixedWidth(627);
    d->text->setAlignment(Qt::AlignCenter);
    d->text->setStyleSheet(QStringLiteral("font-size: 16px;color:#333333;"));

    layOutBusyPage(this, d->movie, d->text);
    hide();
}

AcquireiTunesBackupFrm::~AcquireiTunesBackupFrm() = default;

// Reports the picture's own running state, which showEvent and hideEvent drive.
bool AcquireiTunesBackupFrm::isAnimating() const
{
    return d->movie->isRunning();
}

void AcquireiTunesBackupFrm::setActivity(Activity activity)
{
    d->activity = activity;
    d->retranslate();
}

QString AcquireiTunesBackupFrm::text() const
{
    return d->text->text();
}

void AcquireiTunesBackupFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void AcquireiTunesBackupFrm::showEvent(QShowEvent *event)
{
    d->movie->start();
    QWidget::showEvent(event);
}

void AcquireiTunesBackupFrm::hideEvent(QHideEvent *event)
{
    d->movie->stop();
    QWidget::hideEvent(event);
}
