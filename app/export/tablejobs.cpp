/*
 * Connects the table export to the recover manager. A sink forwards each copy request to the
 * shared copy queue and each count or file outcome to the manager. exportTable reads one
 * category's records and lets the manager check the root folder. It then installs that sink and
 * runs TableExportJob with the manager's running flag and an error handler that stops the run.
 */
#include "exportjobs.h"

#include "copyproxy.h"
#include "devicedata.h"
#include "deviceparser.h"
#include "exportsink.h"
#include "programfolders.h"
#include "recovernatmanager.h"
#include "recovernatmanager_p.h"
#include "tableexportjob.h"

namespace {

// The writers' copies go to the export's copy queue, their counts to the
// manager.
class ManagerExportSink : public ExportSink
{
public:
    // Every method forwards straight to a singleton, and the sink holds no state, so one static
    // instance serves every export.
    void queueCopy(const QString &source, const QString &destination) override
    {
        CopyProxy::instance()->addTask(source, destination);
    }
    // The same queue, with the record's date passed along with the copy.
    void queueDatedCopy(const QString &source, const QString &destination, qint64 date) override
    {
        CopyProxy::instance()->addTask(source, destination, date);
    }
    void increaseTotal() override { RecoverNatManager::instance()->increaseTotal(); }
    void increaseSucceeded() override { RecoverNatManager::instance()->increaseSucceeded(); }
    void increaseProcessed() override { RecoverNatManager::instance()->increaseProcessed(); }
    void countWithCopy(const QString &source, const QString &destination) override
    {
        RecoverNatManager::instance()->countWithCopy(source, destination);
    }
    void fileNotWritten(const QString &source, const QString &destination) override
    {
        RecoverNatManager::instance()->fileNotWritten(source, destination);
    }
    void fileOfSeveral(const QString &source, const QString &destination) override
    {
        RecoverNatManager::instance()->fileOfSeveral(source, destination);
    }
    bool claimAbsentFile(int category, const QString &key, bool copies) override
    {
        // The manager's answer goes back to the writer unchanged.
        return RecoverNatManager::instance()->claimAbsentFile(category, key, copies);
    }
    void recordsNotReached(int category, const QString &folder, const QList<QVariant> &records, int from) override
    {
        // from is the index of the first record not written, passed on as it is.
        RecoverNatManager::instance()->recordsNotReached(category, folder, records, from);
    }
    // Writers see the manager's recover path as their root.
    QString folderRoot() const override { return RecoverNatManager::instance()->recoverPath(); }
};

} // namespace

void ExportJobs::installManagerSink()
{
    // A function-local static: built on the first call and kept until program exit, so the pointer
    // given to install stays valid however often this runs.
    static ManagerExportSink sink;
    ExportSink::install(&sink);
}

void ExportJobs::exportTable(RecoverNatManagerPrivate *d, const QString &folder, const QString &name, int id)
{
    // id serves both as the category asked of the parser and as the category passed to run.
    const QVariantList list = DeviceParser::instance()->records(DeviceData::DeviceGroup, id);
    // When rootReady refuses, nothing is written and no sink is installed.
    if (list.isEmpty() || !d->rootReady(id, folder, list))
        return;
    // Installed for every table export, just before the writers that report through it run.
    installManagerSink();
    // A table that cannot be written stops the run there and then: the
    // writer stops at its next record, and what it did not reach is named.
    TableExportJob::run(folder, name, id, list, d->running, ProgramFolders::data(),
                        [d](RecoverError::ErrorType error) { d->stopOn(error); });
}
