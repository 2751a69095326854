// nimbrel: forwards analytics URLs written by local clients to the
// analytics endpoint. Exit 1 when another relay already serves, 2 when the
// server cannot listen or it was given an argument (it takes none but
// --help).
#include "toolusage.h"
#include "vxklocalsocketsrv.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    const char usage[] = "usage: nimbrel\n"
                         "  relays the analytics URLs local clients write to the socket NIMBREL\n";
    if (argc > 1) {
        bool helpAsked = false;
        for (int i = 1; i < argc; ++i)
            helpAsked = helpAsked || ToolUsage::isHelp(argv[i]);
        return ToolUsage::print(usage, helpAsked);
    }
    QCoreApplication app(argc, argv);
    VxkLocalSocketSrv server;
    if (!server.startServer())
        return VxkLocalSocketSrv::relayAnswers() ? 1 : 2;
    return app.exec();
}
