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
