#include "chatinit.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

// The choice is made once per process: one class, one path through it.
class QuickBackendTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user's choice would skip the probe.
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QMLSCENE_DEVICE");
    }

    void graphicsDevice_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("a DRM card") << QStringList {"dri/card0"} << true;
        QTest::newRow("a render node") << QStringList {"dri/renderD128"} << true;
        QTest::newRow("NVIDIA's control device") << QStringList {"nvidiactl"} << true;
        QTest::newRow("only the folders of links") << QStringList {"dri/by-path/"} << false;
    }

    void graphicsDevice()
    {
        QFETCH(QStringList, nodes);
        QFETCH(bool, found);
        QTemporaryDir devices;
        QVERIFY(devices.isValid());
        for (const QString &node : nodes) {
            QVERIFY(QDir(devices.path()).mkpath(QFileInfo(devices.filePath(node)).path()));
            if (!node.endsWith('/')) {
                QFile file(devices.filePath(node));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(hasGraphicsDevice(devices.path()), found);
    }

    // Known before any window is made, without a driver: where it holds,
    // the program's windows get no OpenGL surface.
    void softwareOnly_data()
    {
        QTest::addColumn<QByteArray>("sceneDevice");
        QTest::addColumn<QByteArray>("quickBackend");
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("softwareOnly");
        QTest::newRow("no choice, no device") << QByteArray() << QByteArray() << false << true;
        QTest::newRow("no choice, a device") << QByteArray() << QByteArray() << true << false;
        QTest::newRow("software chosen, a device") << QByteArray() << QByteArray("software") << true << true;
        QTest::newRow("OpenGL chosen, no device") << QByteArray() << QByteArray("opengl") << false << false;
        QTest::newRow("the older variable's software") << QByteArray("softwarecontext") << QByteArray() << true
                                                       << true;
        // Qt Quick reads the older variable first.
        QTest::newRow("the older variable wins") << QByteArray("opengl") << QByteArray("software") << false
                                                 << false;
        // Taken as a choice, as the first step takes it: not software.
        QTest::newRow("an empty choice") << QByteArray() << QByteArray("") << false << false;
    }

    void softwareOnly()
    {
        QFETCH(QByteArray, sceneDevice);
        QFETCH(QByteArray, quickBackend);
        QFETCH(bool, device);
        QFETCH(bool, softwareOnly);
        QTemporaryDir devices;
        QVERIFY(devices.isValid());
        if (device) {
            QVERIFY(QDir(devices.path()).mkpath(QStringLiteral("dri")));
            QFile card(devices.filePath(QStringLiteral("dri/card0")));
            QVERIFY(card.open(QIODevice::WriteOnly));
        }
        const auto set = [](const char *variable, const QByteArray &value) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        };
        set("QMLSCENE_DEVICE", sceneDevice);
        set("QT_QUICK_BACKEND", quickBackend);
        const bool found = drawsInSoftwareOnly(devices.path());
        qunsetenv("QMLSCENE_DEVICE");
        qunsetenv("QT_QUICK_BACKEND");
        QCOMPARE(found, softwareOnly);
    }

    // Offscreen, no OpenGL context can be made: the scenes draw in software.
    // Without a graphics device that is known at once; with one, the first
    // step only hands the probe to the pool, and a view that needs the
    // choice while it runs waits for it.
    void aBegunChoiceIsWaitedForAndEndsInSoftware()
    {
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QString());
        QCOMPARE(prepareQuickBackend(), !hasGraphicsDevice());
        selectQuickBackend();
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
        QVERIFY(prepareQuickBackend());
    }
};

QTEST_MAIN(QuickBackendTest)
#include "quickbackend_test.moc"
