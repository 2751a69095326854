/*
 * Connects the iCloud pages to the single pull worker and routes pulled records into the record
 * store as group 0. Sign-in and code calls go straight to the worker, which blocks the caller in a
 * local event loop. The library's availability is asked once, in the background, and reported
 * through availabilityKnown. A scan first marks group 0 as unfinished, then queues its categories;
 * a stop marks it finished before ending the pull.
 */
#include "icloudhelp.h"

#include "cirrane.h"
#include "deviceparser.h"
#include "fileutils.h"
#include "vlog.h"

#include <QDir>

CloudIntake storeCloudIntake()
{
    // Each record and each end of a category goes to the parser's group 0, the same group that
    // scanBackups and stopPullBackups mark.
    return CloudIntake{[](int kind, const void *record, int subKind, int extra) {
                           DeviceParser::instance()->parseCloudRecord(0, kind, record, subKind, extra);
                       },
                       [](int kind) { DeviceParser::instance()->finishCloudCategory(kind); }};
}

iCloudHelp *iCloudHelp::instance()
{
    // One instance per process, built on first call, so the worker and its library binding are
    // made only once.
    static iCloudHelp help;
    return &help;
}

iCloudHelp::iCloudHelp()
    : m_pull(new iCloudPullManage(storeCloudIntake()))
{
    // The worker's start and stop are re-emitted, so pages connect to this object and never to the
    // worker.
    connect(m_pull, &iCloudPullManage::sigPullBackupsStart, this, &iCloudHelp::sigPullBackupsStart);
    connect(m_pull, &iCloudPullManage::sigPullBackupsStop, this, &iCloudHelp::sigPullBackupsStop);
}

int iCloudHelp::login(const QString &appleId, const QString &password)
{
    return m_pull->login(appleId, password);
}

int iCloudHelp::verifySecurityCode(const QString &code, bool flag)
{
    // The flag stays set while the worker's local event loop runs, so code reached from that loop
    // can see that a check is in progress.
    m_verifying = true;
    const int result = m_pull->verifySecurityCode(code, flag);
    m_verifying = false;
    return result;
}

void iCloudHelp::requestSecurityCodeAsync(int viaSms)
{
    m_pull->anycRequestSecurityCode(viaSms);
}

int iCloudHelp::requestSecurityCode()
{
    return m_pull->requestSecurityCode();
}

int iCloudHelp::requestSecurityCodeSMS()
{
    return m_pull->requestSecurityCodeSMS();
}

void iCloudHelp::clearLoginInfo()
{
    m_pull->clearLoginInfo();
}

int iCloudHelp::accountInfo() const
{
    return m_pull->accountInfo();
}

void iCloudHelp::checkAvailability()
{
    // Runs at most once: later calls return once the answer is known or while the one question is
    // still open.
    if (m_availability != Availability::Unknown || m_availabilityWatcher)
        return;
    m_availabilityWatcher = new QFutureWatcher<int>(this);
    connect(m_availabilityWatcher, &QFutureWatcher<int>::finished, this, [this] {
        // Only CirraneNotAvailable counts as unavailable; any other result, an error included,
        // means the library works.
        const bool available = m_availabilityWatcher->result() != CirraneNotAvailable;
        m_availabilityWatcher->deleteLater();
        // The pointer is cleared before the state and the signal, so a receiver that calls
        // checkAvailability again returns at once.
        m_availabilityWatcher = nullptr;
        m_availability = available ? Availability::Available : Availability::NotAvailable;
        emit availabilityKnown(available);
    });
    m_availabilityWatcher->setFuture(m_pull->askAccountInfo());
}

void iCloudHelp::scanBackups(const QVector<int> &categories, const QString &folder)
{
    // Group 0 is marked unfinished before anything is pulled, so no record arrives in a scan that
    // already counts as done.
    DeviceParser::instance()->setScanFinished(0, false);
    // What is downloaded is the person's alone, whatever the umask.
    if (!makePrivateFolder(folder))
        vlogError(QStringLiteral("[scanBackups] %1 is not kept private").arg(folder));
    vlogInfo(QStringLiteral("[scanBackups]=>%1").arg(folder));
    m_pull->pullBackups(categories, folder);
}

void iCloudHelp::stopPullBackups()
{
    // Marked finished first, since the worker may still hand over the rest of the current category
    // after StopPull.
    DeviceParser::instance()->setScanFinished(0, true);
    m_pull->stopPull();
}

void iCloudHelp::quit()
{
    m_pull->quit();
}
