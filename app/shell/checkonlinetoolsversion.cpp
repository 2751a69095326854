/*
 * Checks a server for a newer program version and keeps a local folder of packages in step with an
 * online config. checkUpdate and checkOnlineConfig each send one request through the shared
 * network manager, and their reply handlers run on this object's thread. The update verdict is
 * posted as an app event. A usable config body starts updatePackages on a pool thread through
 * m_packageJob, passing it copies of the folder, config, versions and selection, so the worker
 * shares no state with the object. Its result lands in m_versions in the finished handler, which
 * then emits onlineConfigFinished, and the record file in the folder keeps each package's
 * installed version between runs.
 */
#include "checkonlinetoolsversion.h"

#include "appevent.h"
#include "formatutils.h"
#include "qreplytimeout.h"
#include "segmenteddownloadmanager.h"
#include "settingsentry.h"
#include "tlsthreadstate.h"
#include "toolsrequest.h"
#include "vlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent>

#include <cstdio>

namespace
{
    // The id onUpdateReply posts its result map under.
    const int kUpdateCheckResultEvent = 1013;
    // Record of installed versions, one object per member with a "version" field;
    // checkOnlineConfig reads it and updatePackages rewrites it after each package run.
    const char kRecordName[] = "secheme.json";
    // Every download goes to this one name in the package folder: it is removed on any failure and
    // renamed over the package on success.
    const char kDownloadName[] = "apk.crdownload";

    struct Package
    {
        QString member;
        QString fileName;
        // Points into the PackageVersions given to selectedPackages, so a Package is valid only
        // while that struct lives; updatePackages writes through it into its own by-value copy.
        QString *version;
    };

    // Selection 0 gives the first member, 1 the second and BothPackages both, in that order; any
    // other value gives an empty list, so nothing is fetched.
    QList<Package> selectedPackages(int selection, checkOnLineToolsVersion::PackageVersions &versions)
    {
        QList<Package> packages;
        if (selection == 0 || selection == checkOnLineToolsVersion::BothPackages)
            packages.append({QStringLiteral("WhatsApp"), QStringLiteral("wa.apk"), &versions.whatsApp});
        if (selection == 1 || selection == checkOnLineToolsVersion::BothPackages)
            packages.append(
                {QStringLiteral("WhatsApp Business"), QStringLiteral("wa4b.apk"), &versions.whatsAppBusiness});
        return packages;
    }

    QJsonObject readRecord(const QString &folder)
    {
        QFile file(folder + '/' + kRecordName);
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        // A missing file and a body that is not a JSON object both give an empty object, so every
        // version read from it is empty.
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Lower-case hex MD5 of the file, read in blocks; empty when unreadable.
    QString fileMd5(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QCryptographicHash hash(QCryptographicHash::Md5);
        QByteArray block(10240, Qt::Uninitialized);
        for (;;) {
            const qint64 read = file.read(block.data(), block.size());
            // A read error part-way voids the whole hash instead of hashing only what was read.
            if (read < 0)
                return QString();
            if (read == 0)
                break;
            hash.addData(block.constData(), int(read));
        }
        return QString::fromLatin1(hash.result().toHex());
    }

    // A whole MD5 in hex, equal to the file's; an empty or shortened value
    // verifies nothing.
    bool md5Matches(const QString &expected, const QString &actual)
    {
        static const QRegularExpression hex32(QStringLiteral("^[0-9A-Fa-f]{32}$"));
        return hex32.match(expected).hasMatch() && expected.compare(actual, Qt::CaseInsensitive) == 0;
    }

    // Blocks this worker thread in its own event loop until the download ends.
    bool download(const QUrl &url, const QString &folder, const QString &name)
    {
        // A URL that isHttpUrl rejects counts as a failed download, without starting the manager.
        if (!isHttpUrl(url.toString()))
            return false;
        SegmentedDownloadManager manager;
        QEventLoop loop;
        bool status = false;
        // The manager and the loop both live on this worker thread, so the signal is handled in
        // this loop; status stays false unless the manager reports success.
        QObject::connect(&manager, &SegmentedDownloadManager::downloadFinished, &loop, [&](bool ok) {
            status = ok;
            loop.quit();
        });
        manager.start(url, folder, name);
        loop.exec();
        return status;
    }

    // Fetches, verifies and installs each selected package that changed or
    // is missing, then writes the record. Runs on a worker.
    checkOnLineToolsVersion::PackageVersions updatePackages(const QString &folder, const QByteArray &config,
                                                             checkOnLineToolsVersion::PackageVersions versions,
                                                             int selection)
    {
        QDir().mkpath(folder);
        const QJsonObject online = QJsonDocument::fromJson(config).object();
        QJsonObject record = readRecord(folder);
        const QString downloadPath = folder + '/' + kDownloadName;
        for (const Package &package : selectedPackages(selection, versions)) {
            if (!online.contains(package.member))
                continue;
            const QJsonObject member = online.value(package.member).toObject();
            const QString version = member.value(QStringLiteral("version")).toString();
            const QString packagePath = folder + '/' + package.fileName;
            // Skipped only when the online version compares equal to the known one and the file is
            // present, so a deleted package file is fetched again even when its version is
            // unchanged.
            if (compareVersion(version, *package.version) == 0 && QFileInfo::exists(packagePath))
                continue;
            if (!download(QUrl(member.value(QStringLiteral("url")).toString()), folder, kDownloadName)) {
                vlogInfo(QStringLiteral("Failed to download %1").arg(package.fileName));
                QFile::remove(downloadPath);
                continue;
            }
            // The md5 field must be a full 32-digit hex string equal to the download's hash, so a
            // missing checksum fails like a wrong one; the partial file is dropped before the next
            // member.
            if (!md5Matches(member.value(QStringLiteral("md5")).toString(), fileMd5(downloadPath))) {
                vlogInfo(QStringLiteral("The MD5 verification of the %1 file is incorrect. Procedure")
                             .arg(package.fileName));
                QFile::remove(downloadPath);
                continue;
            }
            // The old package stays whole until the verified one takes its name.
            if (std::rename(QFile::encodeName(downloadPath).constData(),
                            QFile::encodeName(packagePath).constData()) != 0) {
                vlogInfo(QStringLiteral("Failed to download %1").arg(package.fileName));
                QFile::remove(downloadPath);
                continue;
            }
            *package.version = version;
        }
        // Both members, whichever were selected; anything else the record
        // holds stays as it was.
        for (const Package &package : selectedPackages(checkOnLineToolsVersion::BothPackages, versions)) {
            // Versions come from the working copy, so a member whose fetch failed or was not
            // selected keeps the version it came in with, and the other fields of its entry stay.
            QJsonObject entry = record.value(package.member).toObject();
            entry.insert(QStringLiteral("version"), *package.version);
            record.insert(package.member, entry);
        }
        // QSaveFile replaces the record only on commit, so a failed write leaves the previous
        // record intact; the returned versions do not depend on it.
        QSaveFile file(folder + '/' + kRecordName);
        const bool written = file.open(QIODevice::WriteOnly) &&
                             file.write(QJsonDocument(record).toJson()) >= 0 && file.commit();
        vlogInfo(written ? QStringLiteral("The secheme.json file is successfully written. Procedure")
                         : QStringLiteral("Failed to write the secheme.json file. Procedure"));
        return versions;
    }
}

// The finished handler runs on this object's thread, storing the worker's versions before telling
// listeners the online check is over.
checkOnLineToolsVersion::checkOnLineToolsVersion(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_packageJob(new QFutureWatcher<PackageVersions>(this))
{
    connect(m_packageJob, &QFutureWatcher<PackageVersions>::finished, this, [this] {
        m_versions = m_packageJob->result();
        emit onlineConfigFinished();
    });
}

checkOnLineToolsVersion::~checkOnLineToolsVersion()
{
    // The worker writes into our folder; let it end before we go.
    m_packageJob->waitForFinished();
}

checkOnLineToolsVersion *checkOnLineToolsVersion::instance()
{
    // Built on the first call and destroyed at program exit, when its destructor waits for any
    // running package job.
    static checkOnLineToolsVersion check;
    return &check;
}

QUrl checkOnLineToolsVersion::updateUrl()
{
    const QString base = SettingsEntry::instance()->endpoint("QUENROW_UPDATE_URL", QStringLiteral("UpdateUrl"),
                                                             QStringLiteral("https://www.quenrow.com"));
    return QUrl(base + QLatin1String(UpdateInfoPath));
}

QUrl checkOnLineToolsVersion::onlineConfigUrl()
{
    return QUrl(SettingsEntry::instance()->endpoint(
        "QUENROW_ONLINE_CONFIG_URL", QStringLiteral("OnlineConfigUrl"),
        QStringLiteral("https://www.quenrow.com/onlineconfig/quenrow_ios_config.json")));
}

QString checkOnLineToolsVersion::packageFolder()
{
    return SettingsEntry::instance()->dataPath() + QStringLiteral("/Src");
}

bool checkOnLineToolsVersion::isUpdatingPackages() const
{
    return m_packageJob->isRunning();
}

void checkOnLineToolsVersion::checkUpdate()
{
    QNetworkReply *reply = m_network->get(toolsRequest(updateUrl()));
    // The timeout object is found again as a child of the reply in onUpdateReply and stopped
    // there.
    new QReplyTimeout(reply, toolsTimeouts().updateCheckMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onUpdateReply(reply); });
}

void checkOnLineToolsVersion::onUpdateReply(QNetworkReply *reply)
{
    // Once per reply, however often it reports finished.
    reply->disconnect(this);
    if (auto *timeout = reply->findChild<QReplyTimeout *>())
        timeout->stop();

    // -1 means no answer (a network error, or a body that is not a non-empty JSON object), 1 a
    // newer version on the server, 0 none newer; for example, a Version of " 3.2.0 " is trimmed,
    // then compared with CurrentVersion, and a result above 0 gives 1.
    int verdict = -1;
    QVariantMap result;
    if (reply->error() != QNetworkReply::NoError) {
        vlogInfo(QStringLiteral("Check lasted version failed! describe: %1").arg(reply->errorString()));
    } else {
        result = QJsonDocument::fromJson(reply->readAll()).object().toVariantMap();
        if (!result.isEmpty()) {
            const QString latest = result.value(QStringLiteral("Version")).toString().trimmed();
            vlogInfo(QStringLiteral("lastedVersion: %1, currentVersion: %2").arg(latest, QLatin1String(CurrentVersion)));
            verdict = compareVersion(latest, QLatin1String(CurrentVersion)) > 0 ? 1 : 0;
        }
    }
    // The verdict joins the server's own fields in one map; after a failure the map holds only
    // CheckResult.
    result.insert(QStringLiteral("CheckResult"), verdict);
    reply->deleteLater();
    postAppEvent(kUpdateCheckResultEvent, result);
}

void checkOnLineToolsVersion::checkOnlineConfig()
{
    // A second run at the same time would share the download name and the record with the worker,
    // so it is dropped without emitting onlineConfigFinished.
    if (isUpdatingPackages()) {
        vlogInfo(QStringLiteral("The packages are being updated already"));
        return;
    }
    const QJsonObject record = readRecord(packageFolder());
    m_versions.whatsApp = record.value(QStringLiteral("WhatsApp")).toObject().value(QStringLiteral("version")).toString();
    m_versions.whatsAppBusiness =
        record.value(QStringLiteral("WhatsApp Business")).toObject().value(QStringLiteral("version")).toString();
    m_versions.third.clear();
    // QJsonObject iterates its keys in sorted order, so third takes the version of the
    // alphabetically first key other than the two members, and stays empty if there is none.
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.key() != QLatin1String("WhatsApp") && it.key() != QLatin1String("WhatsApp Business")) {
            m_versions.third = it.value().toObject().value(QStringLiteral("version")).toString();
            break;
        }
    }

    QNetworkReply *reply = m_network->get(toolsRequest(onlineConfigUrl()));
    new QReplyTimeout(reply, toolsTimeouts().onlineConfigMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onConfigReply(reply); });
}

void checkOnLineToolsVersion::onConfigReply(QNetworkReply *reply)
{
    reply->disconnect(this);
    if (auto *timeout = reply->findChild<QReplyTimeout *>())
        timeout->stop();
    // Deferred, so the reply can still be read below.
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        vlogInfo(QStringLiteral("Check OnLine configure failed! describe: %1").arg(reply->errorString()));
        // Failures still emit onlineConfigFinished, with m_versions as read from the record above,
        // so a caller waiting on this request is released.
        emit onlineConfigFinished();
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        vlogInfo(QStringLiteral("Gets server config.json file with empty content"));
        emit onlineConfigFinished();
        return;
    }
    m_onlineConfig = body;
    m_packageJob->setFuture(QtConcurrent::run(
        [folder = packageFolder(), config = m_onlineConfig, versions = m_versions, selection = m_packageSelection] {
            const PackageVersions updated = updatePackages(folder, config, versions, selection);
            // The downloads ran TLS on this pool thread.
            releaseThreadTlsState();
            return updated;
        }));
}
