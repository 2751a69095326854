// quenrow-icloud: signs in to iCloud and pulls categories into the record
// store as the program's iCloud flow does. The password is the first line of
// standard input, never an argument.
//
//   quenrow-icloud --apple-id ID [--categories LIST --folder DIR]
//
// Exit 0 signed in (and pulled), 1 refused or stopped, 2 usage, 3 when iCloud
// is not available.
#include "cirrane.h"
#include "deviceparser.h"
#include "icloudhelp.h"
#include "stopflag.h"
#include "stopsignals.h"
#include "toolusage.h"
#include "vlog.h"

#include <madefolders.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <string>

namespace
{
    void writeLine(const QByteArray &line)
    {
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    const char kUsage[] = "usage: quenrow-icloud --apple-id ID [--categories LIST --folder DIR]\n"
                          "       (the password is read from the first line of standard input)\n";

    const char kStopped[] = "quenrow-icloud: stopped\n";

    // From the start, before the libraries' own: a signal then ends the
    // sign-in as it does later.
    void catchFromStart()
    {
        StopFlag::exitOnSignal(kStopped);
    }

    bool readLine(std::string &line)
    {
        if (!std::getline(std::cin, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }
}

QUENROW_CATCH_FROM_START(catchFromStart);

int main(int argc, char **argv)
{
    // Signing in makes nothing and waits on standard input, where nothing
    // polls a flag: a signal ends it at once, with its line.
    StopFlag::exitOnSignal(kStopped);
    QCoreApplication app(argc, argv);
    QString appleId, folder;
    QVector<int> categories;
    bool haveCategories = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (ToolUsage::isHelp(argv[i]))
            return ToolUsage::print(kUsage, true);
        if (i + 1 >= args.size())
            return ToolUsage::print(kUsage, false);
        const QString value = args.at(++i);
        if (arg == QLatin1String("--apple-id")) {
            appleId = value;
        } else if (arg == QLatin1String("--folder")) {
            folder = value;
        } else if (arg == QLatin1String("--categories")) {
            haveCategories = true;
            for (const QString &part : value.split(QLatin1Char(','))) {
                bool ok = false;
                const int flag = part.trimmed().toInt(&ok, 10);
                if (!ok)
                    return ToolUsage::print(kUsage, false);
                categories << flag;
            }
        } else {
            return ToolUsage::print(kUsage, false);
        }
    }
    if (appleId.isEmpty() || haveCategories != !folder.isEmpty())
        return ToolUsage::print(kUsage, false);

    vlogInitCommandLine();
    std::string password;
    readLine(password);
    if (password.empty()) {
        std::fputs("quenrow-icloud: no password was given\n", stderr);
        return 2;
    }

    iCloudHelp *help = iCloudHelp::instance();
    int result = help->login(appleId, QString::fromStdString(password));
    writeLine("{\"login\":" + QByteArray::number(result) + "}");
    if (result == CirraneNotAvailable) {
        std::fputs("quenrow-icloud: iCloud is not available on this platform\n", stderr);
        return 3;
    }
    if (result == CirraneTwoStepNeeded) {
        std::string code;
        result = -1;
        while (result != CirraneOk && result != CirraneTooManyAttempts && readLine(code)) {
            result = help->verifySecurityCode(QString::fromStdString(code), false);
            writeLine("{\"verify\":" + QByteArray::number(result) + "}");
        }
        if (result == CirraneNotAvailable) {
            std::fputs("quenrow-icloud: iCloud is not available on this platform\n", stderr);
            return 3;
        }
    }
    if (result != CirraneOk)
        return 1;
    writeLine("{\"accountInfo\":" + QByteArray::number(help->accountInfo()) + "}");
    if (!haveCategories)
        return 0;

    // A signal asks the pull to stop, as the user's stop button does.
    if (!StopSignals::catchSignals())
        return 1;
    bool stopped = false;
    StopSignals::onSignal(&app, [&] {
        stopped = true;
        help->stopPullBackups();
    });
    // What a stopped pull made for its folder goes with it.
    const MadeFolders made(QDir(folder).absolutePath().toStdString());

    DeviceParser *parser = DeviceParser::instance();
    parser->setScanCategories(0, categories);
    QObject::connect(parser, &DeviceParser::dataFinished, &app, [](DeviceData::GroupType, int type) {
        writeLine("{\"signal\":\"dataFinished\",\"type\":" + QByteArray::number(type) + "}");
    }, Qt::QueuedConnection);
    QObject::connect(help, &iCloudHelp::sigPullBackupsStart, &app, [] {
        writeLine("{\"signal\":\"sigPullBackupsStart\"}");
    });
    QObject::connect(help, &iCloudHelp::sigPullBackupsStop, &app, [&app] {
        writeLine("{\"signal\":\"sigPullBackupsStop\"}");
        app.quit();
    }, Qt::QueuedConnection);
    help->scanBackups(categories, folder);
    app.exec();
    parser->setScanFinished(0, true);

    const QMap<int, QList<QVariant>> lists = parser->recordMap(0);
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        if (!it.value().isEmpty())
            writeLine("{\"type\":" + QByteArray::number(it.key()) + ",\"records\":" + QByteArray::number(it.value().size())
                      + "}");
    help->quit();
    if (!stopped)
        return 0;
    if (made.madePath())
        QDir(folder).removeRecursively();
    made.removeEmpty();
    std::fputs(kStopped, stderr);
    return 1;
}
