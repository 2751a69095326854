// Starts `sleep 600` as a BoundProcess, prints its process id and waits:
// the test kills this probe and looks whether the sleep outlived it.
#include "boundprocess.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BoundProcess child;
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")});
    if (!child.waitForStarted())
        return 1;
    std::printf("%lld\n", static_cast<long long>(child.processId()));
    std::fflush(stdout);
    return app.exec();
}
