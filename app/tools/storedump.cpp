// quenrow-store-dump: scans a backup into the record store by the program's
// own scan road and prints the store as JSON Lines.
//
//   quenrow-store-dump --backup DIR --categories N[,N...] --out DIR [--count]
//   quenrow-store-dump --cloud SCRIPT [--count]
//
// With --cloud it replays an iCloud download as the iCloud worker does: each
// line {"kind":K,"subKind":S,"record":{...}} is one record of the library,
// each {"end":K} the end of a kind.

#include "storejson.h"
#include "storescan.h"

#include <cloudrecordline.h>
#include <deviceparser.h>
#include <scanitunesbackupmanage.h>
#include <stopsignals.h>
#include <thumbnailsessionmanager.h>

#include <spdlogcore.h>
#include <stopflag.h>
#include <toolusage.h>

#include <QCoreApplication>
#include <QFile>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

using namespace DeviceData;

namespace {

struct Options
{
    std::string backup;
    std::string out;
    std::string cloud;
    QList<int> categories;
    bool count = false;
};

const char kUsage[] = "usage: quenrow-store-dump --backup DIR --categories N[,N...] --out DIR [--count]\n"
                      "       quenrow-store-dump --cloud SCRIPT [--count]\n";

ToolUsage::Parsed parse(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (ToolUsage::isHelp(argv[i])) {
            return ToolUsage::Parsed::Help;
        } else if (arg == "--count") {
            options.count = true;
        } else if (!hasValue) {
            return ToolUsage::Parsed::Bad;
        } else if (arg == "--backup") {
            options.backup = argv[++i];
        } else if (arg == "--cloud") {
            options.cloud = argv[++i];
        } else if (arg == "--out") {
            options.out = argv[++i];
        } else if (arg == "--categories") {
            if (!parseCategoryIds(QString::fromStdString(argv[++i]), &options.categories))
                return ToolUsage::Parsed::Bad;
        } else {
            return ToolUsage::Parsed::Bad;
        }
    }
    bool complete = false;
    if (!options.cloud.empty())
        complete = options.categories.isEmpty() && options.backup.empty() && options.out.empty();
    else
        complete = !options.categories.isEmpty() && !options.backup.empty() && !options.out.empty();
    return complete ? ToolUsage::Parsed::Run : ToolUsage::Parsed::Bad;
}

// One step of a download: a record, or the end of a kind.
using CloudStep = std::variant<CloudRecordLine, int>;

// The category an iCloud data kind fills; 0 for none.
int cloudCategoryOf(int kind)
{
    switch (kind) {
    case 1: return Photos;
    case 2: return AlbumVideos;
    case 4: return Contacts;
    case 5: return Calendars;
    case 6: return Notes;
    case 7: return Reminders;
    default: return 0;
    }
}

// The whole script, read before anything is replayed; false after
// reporting the first line that is neither a record nor an end.
bool readCloudScript(const std::string &path, std::vector<CloudStep> &steps, QVector<int> &categories)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quenrow-store-dump: cannot read %s: %s\n", path.c_str(), qPrintable(file.errorString()));
        return false;
    }
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++number;
        if (line.isEmpty())
            continue;
        int kind = 0;
        CloudRecordLine record;
        QString error;
        if (parseCloudEndLine(line, kind)) {
            steps.emplace_back(kind);
        } else if (parseCloudRecordLine(line, record, &error)) {
            kind = record.kind;
            steps.emplace_back(std::move(record));
        } else {
            std::fprintf(stderr, "quenrow-store-dump: line %d: %s\n", number, error.toUtf8().constData());
            return false;
        }
        // The lists of a kind: its category's and its attachments'.
        const int category = cloudCategoryOf(kind);
        if (category != 0) {
            for (int list : withAttachments({category}))
                if (!categories.contains(list))
                    categories.append(list);
        }
    }
    return true;
}

void replayCloud(const std::vector<CloudStep> &steps)
{
    DeviceParser *parser = DeviceParser::instance();
    for (const CloudStep &step : steps) {
        if (const auto *record = std::get_if<CloudRecordLine>(&step))
            parser->parseCloudRecord(DeviceGroup, record->kind, record->data(), record->subKind, 0);
        else
            parser->finishCloudCategory(std::get<int>(step));
    }
}

void writeLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
}

// A stopped run says so once its whole lines are out, and ends with 1.
[[noreturn]] void endStopped()
{
    std::fflush(stdout);
    std::fputs("quenrow-store-dump: stopped\n", stderr);
    ThumbnailSessionManager::instance()->stopAll();
    std::_Exit(1);
}

// From the start, before the libraries' own: a signal then waits in the
// scan's loop as one that comes later.
void catchFromStart()
{
    StopSignals::catchSignals();
}

} // namespace

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    // Caught from the start: a signal before the scan's loop runs waits
    // there, and stops the scan as soon as it begins.
    StopSignals::catchSignals();
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // The store grows by millions of small records: let the heap grow in
    // large steps instead of one system call per few pages.
    mallopt(M_TOP_PAD, 64 << 20);

    QCoreApplication app(argc, argv);
    Options options;
    if (const ToolUsage::Parsed parsed = parse(argc, argv, options); parsed != ToolUsage::Parsed::Run)
        return ToolUsage::print(kUsage, parsed == ToolUsage::Parsed::Help);
    SpdLogForCommandLineTool();

    DeviceParser *parser = DeviceParser::instance();
    // Received here, queued, as the views receive it.
    QObject::connect(parser, &DeviceParser::dataFinished, &app, [](GroupType, int type) {
        writeLine("{\"signal\":\"dataFinished\",\"type\":" + QByteArray::number(type) + "}");
    }, Qt::QueuedConnection);
    if (!options.cloud.empty()) {
        std::vector<CloudStep> steps;
        QVector<int> categories;
        if (!readCloudScript(options.cloud, steps, categories))
            return 1;
        parser->setScanCategories(DeviceGroup, categories);
        runOnStoreWorker([&steps] { replayCloud(steps); });
    } else {
        if (const int refused = refuseUnfinishedBackup("quenrow-store-dump", QString::fromStdString(options.backup)))
            return refused;
        // Stopped before it began: nothing is made for it.
        if (StopSignals::caught())
            endStopped();
        StopSignals::onSignal(&app, [] { ScaniTunesBackupManage::instance()->stopScanBackupsDb(); });
        scanBackupIntoStore(QString::fromStdString(options.backup), options.categories,
                            QString::fromStdString(options.out));
    }
    // A store the stop cut short is not printed as if it were whole.
    if (StopSignals::caught())
        endStopped();

    StoreJson::writeStore(options.count, writeLine, StopSignals::caught);
    if (StopSignals::caught())
        endStopped();
    std::fflush(stdout);
    // Told after the store, which holds everything that could be read.
    const int status = reportScanErrors("quenrow-store-dump");
    // As the program does at quit: video stills not yet made are given up.
    ThumbnailSessionManager::instance()->stopAll();
    // Freeing a store of millions of records one by one only delays the exit.
    std::_Exit(status);
}
