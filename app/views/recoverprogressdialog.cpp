/*
 * Shows export progress: callers push counts and file-name pieces as often as they like, these are
 * stored, and one single-shot refresh timer paints the latest values through showPending at most
 * once per RefreshMs. A second timer animates the dots while the dialog is visible. Closing before
 * setFinished(true) asks the user first, and sigDlgClosed goes out once per run until restart
 * clears the flag.
 */
#include "recoverprogressdialog.h"

#include "xbusyindicator.h"
#include "xlabel.h"
#include "xmessagebox.h"
#include "xprogressbar.h"
#include "xpushbutton.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
    const QColor kTextColour(85, 85, 85);
    const QColor kGreen(8, 200, 118);

    // Counts as whole numbers; anything else in the shortest general form.
    QString countText(double value)
    {
        // Example: 12.0 gives "12", 2.5 gives "2.5"; infinities and magnitudes of 1e15 or more
        // take the general form, which also keeps the qint64 conversion in range.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
            return QString::number(qint64(value));
        // FloatingPointShortest gives the fewest digits that read back as the same double.
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
}

class RecoverProgressDialogPrivate
{
public:
    XLabel *title = nullptr;
    XLabel *dots = nullptr;
    XLabel *counter = nullptr;
    XLabel *detail = nullptr;
    XProgressBar *bar = nullptr;
    QWidget *errorRow = nullptr;
    XLabel *error = nullptr;
    XBusyIndicator *busy = nullptr;
    XPushButton *cancel = nullptr;
    XPushButton *resume = nullptr;

    // The three pieces of the detail line; each stays until replaced by a non-empty value or
    // cleared.
    QString lead;
    QString item;
    QString tail;
    QTimer *dotTimer = nullptr;
    int dotCounter = 0;
    bool finished = false;

    // What the next refresh shows.
    QTimer refresh;
    double processed = 0;
    double total = 0;
    bool progressPending = false;
    QString detailText;
    bool detailPending = false;

    bool asking = false;       // the stop question is open
    bool closedEmitted = false; // sigDlgClosed went out in this run
};

RecoverProgressDialog::RecoverProgressDialog(QWidget *parent)
    : XDialog(parent)
    , d(new RecoverProgressDialogPrivate)
{
    setTrackActivation(true);
    setAccessibleName(tr("Exporting data"));

    auto *body = new QWidget(contentWidget());
    body->setMinimumWidth(500);
    d->title = new XLabel(body);
    d->title->setWordWrap(true);
    d->dots = new XLabel(body);
    d->dots->setFixedWidth(50);
    d->counter = new XLabel(body);
    d->counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->detail = new XLabel(body);
    d->detail->setWordWrap(true);
    d->detail->setMinimumHeight(40);
    // File names come from the device.
    d->detail->setTextFormat(Qt::PlainText);
    for (XLabel *label : {d->title, d->dots, d->counter, d->detail})
        label->setTextColor(kTextColour);
    d->bar = new XProgressBar(body);
    // 1000 steps: the bar moves in tenths of a percent.
    d->bar->setRange(0, 1000);

    d->errorRow = new QWidget(body);
    d->error = new XLabel(d->errorRow);
    d->error->setWordWrap(true);
    d->error->setMinimumHeight(40);
    d->error->setTextColor(Qt::red);
    d->busy = new XBusyIndicator(d->errorRow);
    d->busy->setFixedSize(30, 30);
    d->busy->setImage(QStringLiteral(":/Images/loading.png"), true);
    d->busy->hide();
    d->cancel = new XPushButton(d->errorRow);
    d->cancel->setFixedSize(80, 30);
    d->cancel->setBackgroundColors({Qt::white, kGreen, QColor(0, 144, 80), QColor(193, 193, 193)});
    d->cancel->setTextColors({kGreen, Qt::white, Qt::white, Qt::white});
    d->cancel->setBorderColors({kGreen, kGreen, QColor(0, 144, 80), QColor(193, 193, 193)});
    d->cancel->setBorderWidth(2);
    d->cancel->setRadius(6);
    d->resume = new XPushButton(d->errorRow);
    d->resume->setFixedSize(80, 30);
    d->resume->setBackgroundColors({kGreen, QColor(0, 159, 90), QColor(0, 144, 80), QColor(193, 193, 193)});
    d->resume->setTextColors({Qt::white, Qt::white, Qt::white, Qt::white});
    d->resume->setRadius(6);
    // Cancel goes through close(), and so through closeEvent's question.
    connect(d->cancel, &XPushButton::clicked, this, &RecoverProgressDialog::close);

    auto *errorLayout = new QHBoxLayout(d->errorRow);
    errorLayout->setContentsMargins(0, 15, 0, 0);
    errorLayout->addWidget(d->error, 1);
    errorLayout->addWidget(d->busy);
    errorLayout->addWidget(d->cancel);
    errorLayout->addWidget(d->resume);
    d->errorRow->hide();

    auto *firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 48, 0);
    firstRow->setSpacing(0);
    firstRow->addWidget(d->title);
    firstRow->addWidget(d->dots);
    firstRow->addStretch();
    firstRow->addWidget(d->counter);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(25, 20, 25, 10);
    column->addLayout(firstRow);
    column->addWidget(d->bar);
    column->addWidget(d->detail);
    column->addWidget(d->errorRow);
    column->addStretch();

    auto *contentRow = new QHBoxLayout(contentWidget());
    contentRow->setContentsMargins(0, 0, 0, 0);
    contentRow->addWidget(body);
    // The dialog takes its content's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    d->refresh.setSingleShot(true);
    d->refresh.setInterval(RefreshMs);
    connect(&d->refresh, &QTimer::timeout, this, &RecoverProgressDialog::showPending);

    retranslateUi();
}

RecoverProgressDialog::~RecoverProgressDialog() = default;

void RecoverProgressDialog::restart()
{
    d->finished = false;
    d->closedEmitted = false;
    d->refresh.stop();
    d->processed = 0;
    d->total = 0;
    d->progressPending = false;
    d->detailPending = false;
    d->counter->setText(QStringLiteral("0/0"));
    d->bar->setValue(0);
    // Repainted at once so the emptied bar shows now, not at the next paint.
    d->bar->repaint();
    d->detail->clear();
    retranslateUi();
    if (!d->dotTimer) {
        d->dotTimer = new QTimer(this);
        connect(d->dotTimer, &QTimer::timeout, this, &RecoverProgressDialog::advanceDots);
    }
    // 2 makes the first tick show 3 dots (2 % 6 + 1).
    d->dotCounter = 2;
    if (isVisible())
        d->dotTimer->start(DotsMs);
}

void RecoverProgressDialog::showEvent(QShowEvent *event)
{
    XDialog::showEvent(event);
    // Starts the dots only after restart has made the timer.
    if (d->dotTimer)
        d->dotTimer->start(DotsMs);
}

void RecoverProgressDialog::hideEvent(QHideEvent *event)
{
    if (d->dotTimer)
        d->dotTimer->stop();
    XDialog::hideEvent(event);
}

void RecoverProgressDialog::retranslateUi()
{
    d->title->setText(tr("Exporting data"));
    d->dots->setText(QStringLiteral("..."));
    d->cancel->setText(tr("Cancel"));
    d->resume->setText(tr("Continue"));
    setAccessibleName(tr("Exporting data"));
}

// The third argument is ignored.
void RecoverProgressDialog::setProgress(double processed, double total, double)
{
    d->processed = processed;
    d->total = total;
    d->progressPending = true;
    if (!d->refresh.isActive())
        d->refresh.start();
}

QString RecoverProgressDialog::shortenedItem(const QString &item)
{
    // Example: a 20-character name keeps its first 5 and last 8 characters, 16 with the dots;
    // under 15 is shown whole.
    if (item.size() < 15)
        return item;
    int head = 5;
    int tailStart = item.size() - 8;
    // Never split a character made of two UTF-16 units.
    if (item.at(head - 1).isHighSurrogate())
        ++head;
    if (item.at(tailStart).isLowSurrogate())
        --tailStart;
    return item.left(head) + QStringLiteral("...") + item.mid(tailStart);
}

void RecoverProgressDialog::setFileProcess(const QString &item, const QString &tail, const QString &lead)
{
    // Empty arguments keep the earlier piece; only clearFileProcess removes them.
    if (!lead.isEmpty())
        d->lead = lead;
    if (!item.isEmpty()) {
        const QString shown = shortenedItem(item);
        // The comma depends on the lead as it stands when the item is set.
        d->item = d->lead.isEmpty() ? shown : QStringLiteral(",") + shown;
    }
    if (!tail.isEmpty())
        d->tail = tail;
    rebuildDetail();
}

void RecoverProgressDialog::clearFileProcess(bool leadOnly)
{
    // leadOnly clears just the lead; otherwise the item and tail go and the lead stays.
    if (leadOnly) {
        d->lead.clear();
    } else {
        d->item.clear();
        d->tail.clear();
    }
    rebuildDetail();
}

void RecoverProgressDialog::rebuildDetail()
{
    const QString line = tr("Exporting data %1 %2 %3").arg(d->lead, d->item, d->tail);
    // A line of 7 characters or fewer is shown as empty text.
    d->detailText = line.size() > 7 ? line : QString();
    d->detailPending = true;
    if (!d->refresh.isActive())
        d->refresh.start();
}

void RecoverProgressDialog::setFinished(bool finished)
{
    // false only records the state; true flushes pending values at once and ends any open
    // question.
    d->finished = finished;
    if (!finished)
        return;
    d->refresh.stop();
    showPending();
    // The export ended while the user was being asked whether to stop it.
    const QList<XMessageBox *> boxes = findChildren<XMessageBox *>();
    for (XMessageBox *box : boxes) {
        // done(0) returns 0 from the question; closeEvent then finds finished set, so the close
        // still goes through.
        if (box->isVisible())
            box->done(0);
    }
}

void RecoverProgressDialog::reject()
{
    // Escape asks as the close button does.
    close();
}

bool RecoverProgressDialog::isFinished() const
{
    return d->finished;
}

void RecoverProgressDialog::showPending()
{
    if (d->progressPending) {
        d->progressPending = false;
        // Example: 3 of 10 shows "3/10" and a bar value of 300.
        d->counter->setText(countText(d->processed) + QLatin1Char('/') + countText(d->total));
        // A total of 0 shows an empty bar.
        const double ratio = d->total > 0 ? d->processed / d->total : 0.0;
        // Clamped so a processed count above the total fills the bar and a negative one leaves it
        // empty.
        d->bar->setValue(int(std::clamp(ratio, 0.0, 1.0) * 1000));
        d->bar->update();
    }
    if (d->detailPending) {
        d->detailPending = false;
        d->detail->setText(d->detailText);
    }
}

void RecoverProgressDialog::advanceDots()
{
    // Cycles 3, 4, 5, 6, 1, 2, 3 dots from the restart value of 2.
    d->dots->setText(QString(d->dotCounter % 6 + 1, QLatin1Char('.')));
    ++d->dotCounter;
}

void RecoverProgressDialog::closeEvent(QCloseEvent *event)
{
    if (!d->finished) {
        if (d->asking) {
            // A second close while the question is open, from Cancel or Escape, is dropped.
            event->ignore();
            return;
        }
        d->asking = true;
        const int answer = XMessageBox::question(this, QString(), tr("Exporting data, are you sure you want to stop?"),
                                                 {tr("Yes"), tr("Cancel")}, 1, false);
        d->asking = false;
        // Only an answer of 1 accepts an unfinished close; any other keeps the dialog unless the
        // export finished meanwhile.
        if (answer != 1 && !d->finished) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Once per run, however many ways the close arrives.
    if (!d->closedEmitted) {
        d->closedEmitted = true;
        emit sigDlgClosed();
    }
}
