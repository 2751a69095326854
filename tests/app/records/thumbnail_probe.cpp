// Makes the still of the one video it is given (VIDEO PICTURE) and waits:
// the test kills this probe and looks whether the converter outlived it.
#include "thumbnailsessionmanager.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    ThumbnailSessionManager manager;
    manager.addTask(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return app.exec();
}
