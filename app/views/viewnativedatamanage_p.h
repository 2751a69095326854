#pragma once

// The scan-result page's members and the helpers its files share; for those
// files and the page's wiring alone.

#include "scanfeed.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class AnalysingDataFrm;
class AnalysisDataNullFrm;
class CToolBar;
class DeviceParser;
class NavigationItemView;
class QLabel;
class QPushButton;
class QStackedLayout;
class QWidget;
class RecoverProgressDialog;
class ScaniTunesBackupManage;

namespace ScanPage
{
    enum class Flow
    {
        Device,
        ICloud,
        ITunes
    };

    Flow currentFlow();
    bool isSelectiveDeviceFlow();
    // One moment of the scan, as each flow names it.
    void trackFlowEvent(const char *deviceLabel, const char *cloudAction, const char *itunesAction);
    // The records a category holds in the store.
    int storedCount(DeviceParser *store, int type);
}

class ViewNativeDataManagePrivate
{
public:
    NavigationItemView *navigation = nullptr;
    AnalysingDataFrm *analysing = nullptr;
    AnalysisDataNullFrm *noData = nullptr;
    QWidget *blank = nullptr; // a category without a view of its own
    QLabel *failure = nullptr; // why the category shown could not be read
    CToolBar *toolBar = nullptr;
    QStackedLayout *stack = nullptr;
    QPushButton *back = nullptr;
    QPushButton *recover = nullptr;
    RecoverProgressDialog *progress = nullptr;

    int current = -1;
    QMap<int, int> loadedCounts;
    QMap<int, DeviceData::CategoryError> failures; // category -> why the scan could not read it, or not in full
    QString keyword;
    bool switching = false;
    bool userReturned = false;
    bool stopRequested = false;
    // The device flow reads photos and album videos from the phone and the
    // rest from its backup, one request to the worker at a time: a new
    // request would replace the queue of the one that runs.
    bool mediaPending = false;       // the categories of the backup are not with the worker yet
    bool awaitingBackup = false;     // the backup still ran at the hand-off; its end comes as task 0
    bool awaitingDecryption = false; // this page's decryption; its end comes as task 1
    bool workerBusy = false;         // a request is with the worker (or the pull) and has not ended
    QString heldFolder;              // the backup's folder, scanned once the worker is free
    bool backupFailed = false;       // the backup's part failed: the scan did not run to its end
    bool lossTold = false;           // the phone's loss was told once, by its unplugging or the backup's error
    bool scanRunning = false;        // from startScan until its end was taken
    bool quitting = false;           // the program's end was confirmed
    int run = 0;              // a new scan or a return makes a pending result stale
    QList<int> scanIds;       // the categories of this scan, read when it starts

    ScaniTunesBackupManage *scanner = nullptr;
    std::shared_ptr<ScanFeed> feed = std::make_shared<ScanFeed>();
    QTimer feedTimer;
    QList<QMetaObject::Connection> connections;
    std::function<quint64(const QString &)> freeSpace;
    QList<int> exportIds; // the categories of the running export
    QString deviceName;   // of the device flow's device
};
