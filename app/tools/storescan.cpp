/*
 * Helpers the dump tool calls around a scan: parsing and widening category id lists, refusing a
 * folder whose decryption did not finish, running the backup scan or an intake thread while a
 * local event loop turns, and reporting the errors the parser recorded. scanBackupIntoStore and
 * runOnStoreWorker block until their work ends and then process pending events, so the store's
 * queued signals are delivered before the caller prints the store. reportScanErrors and
 * backupWasUnreadable only read what a finished scan left in the parser.
 */
#include "storescan.h"

#include <categorytable.h>
#include <decryptionpart.h>
#include <devicedata.h>
#include <deviceparser.h>
#include <scanerror.h>
#include <scanitunesbackupmanage.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace DeviceData;

namespace {

std::vector<std::string> lackingOf(const CategoryError &error)
{
    std::vector<std::string> names;
    for (const QString &name : error.lacking)
        names.push_back(name.toStdString());
    return names;
}

} // namespace

// ids is cleared first, and any part that is not a decimal int or has no scan bit fails the whole
// text; an empty part, as in "1,,2", fails toInt. Repeats are kept once, in first-seen order: "2,
// 1,2" gives [2, 1].
bool parseCategoryIds(const QString &text, QList<int> *ids)
{
    ids->clear();
    for (const QString &part : text.split(',')) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok, 10);
        if (!ok || CategoryTable::scanBit(id) == 0)
            return false;
        if (!ids->contains(id))
            ids->append(id);
    }
    return !ids->isEmpty();
}

// Ids are not deduplicated, and an id CategoryTable does not know is kept without an attachment
// id.
QVector<int> withAttachments(const QList<int> &ids)
{
    QVector<int> out;
    for (int id : ids) {
        out.append(id);
        const CategoryTable::Row *row = CategoryTable::find(id);
        if (row && row->attachmentId != 0)
            out.append(row->attachmentId);
    }
    return out;
}

int refuseUnfinishedBackup(const char *program, const QString &backup)
{
    const std::string refused = DecryptionPart::refusal(backup.toStdString());
    if (refused.empty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", program, refused.c_str());
    return ScanError::NoBackup;
}

void scanBackupIntoStore(const QString &backup, const QList<int> &categories, const QString &outputDir)
{
    // As the pages do before they start the scan.
    DeviceParser::instance()->setScanCategories(DeviceGroup, categories.toVector());
    ScaniTunesBackupManage *manager = ScaniTunesBackupManage::instance();
    // The queued quit is posted even if the stop signal is emitted inside scanBackupsDb before
    // exec starts, and it then ends the loop as soon as the loop runs.
    QEventLoop loop;
    QObject::connect(manager, &ScaniTunesBackupManage::sigScanBackupsDbStop, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    manager->scanBackupsDb(categories, backup, QString(), false, outputDir);
    loop.exec();
    // The store's queued signals of the last category.
    QCoreApplication::processEvents();
}

int reportScanErrors(const char *program)
{
    DeviceParser *parser = DeviceParser::instance();
    QMap<int, CategoryError> errors = parser->scanErrors(DeviceGroup);
    if (errors.isEmpty())
        return 0;
    // Named by the ids the worker scanned, Contacts first as it runs them.
    QList<int> order = parser->scanCategories(DeviceGroup).toList();
    order.prepend(Contacts);
    bool backupError = false;
    const auto tell = [&](const QString &category, const CategoryError &error) {
        backupError = backupError || ScanError::IsBackupError(error.code);
        std::fprintf(stderr, "%s: category %s %s\n", program, qPrintable(category),
                     ScanError::Told(error.code, error.table.toStdString(), error.inPart, lackingOf(error)).c_str());
    };
    for (int id : order) {
        // Errors are keyed by scan bit, not by id; those no id in the order maps to are told
        // afterwards by their key in hex, so a key of 255 prints as 0xFF.
        const int code = CategoryTable::scanBit(id);
        if (errors.contains(code))
            tell(QString::number(id), errors.take(code));
    }
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        tell("0x" + QString::number(it.key(), 16).toUpper(), it.value());
    return ScanError::ExitCode(true, backupError);
}

bool backupWasUnreadable()
{
    // True on the first recorded error that ScanError counts as a backup error.
    for (const CategoryError &error : DeviceParser::instance()->scanErrors(DeviceGroup))
        if (ScanError::IsBackupError(error.code))
            return true;
    return false;
}

void runOnStoreWorker(const std::function<void()> &intake)
{
    DeviceParser *parser = DeviceParser::instance();
    // Marked unfinished before the thread starts and finished on the thread right after the
    // intake, so the flag stays false for the whole intake.
    parser->setScanFinished(DeviceGroup, false);
    // intake is captured by reference; this is sound only because this function does not return
    // until the thread has ended.
    std::unique_ptr<QThread> worker(QThread::create([&intake, parser] {
        intake();
        parser->setScanFinished(DeviceGroup, true);
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    // The loop quits on the queued finished signal; wait() then makes sure the thread has fully
    // stopped before unique_ptr deletes it.
    worker->wait();
    QCoreApplication::processEvents();
}
