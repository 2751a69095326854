#pragma once

#include "icloudpullmanage.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

// What the iCloud pages and the result page call: sign-in, two-step codes
// and pulls into the record store, over the one pull worker.
class iCloudHelp : public QObject
{
    Q_OBJECT

public:
    static iCloudHelp *instance();

    int login(const QString &appleId, const QString &password);
    int verifySecurityCode(const QString &code, bool flag);
    bool isVerifying() const { return m_verifying; }
    void requestSecurityCodeAsync(int viaSms);
    int requestSecurityCode();
    int requestSecurityCodeSMS();
    void clearLoginInfo();
    int accountInfo() const;
    // Whether the library can work at all: where it cannot (it says so at
    // once, offline too) nobody is asked for an Apple ID, a password or the
    // network. Asked once, without waiting: availabilityKnown tells it.
    enum class Availability
    {
        Unknown,
        Available,
        NotAvailable
    };
    Availability availability() const { return m_availability; }
    void checkAvailability();

    // Makes the folder, then pulls the categories into the store.
    void scanBackups(const QVector<int> &categories, const QString &folder);
    void stopPullBackups();
    void quit();

signals:
    void sigPullBackupsStart();
    void sigPullBackupsStop();
    void availabilityKnown(bool available);

private:
    iCloudHelp();

    iCloudPullManage *m_pull; // lives until the process ends
    std::atomic<bool> m_verifying{false};
    Availability m_availability = Availability::Unknown;
    QFutureWatcher<int> *m_availabilityWatcher = nullptr; // while the library is asked
};

// Pulled records into the record store, group 0.
CloudIntake storeCloudIntake();
