#include "chatinit.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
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

    // Offscreen, no OpenGL context can be made: the scenes draw in software.
    // The first step only hands the probe to the pool, and a view that needs
    // the choice while it runs waits for it.
    void aBegunChoiceIsWaitedForAndEndsInSoftware()
    {
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QString());
        QVERIFY(!prepareQuickBackend());
        selectQuickBackend();
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
        QVERIFY(prepareQuickBackend());
    }
};

QTEST_MAIN(QuickBackendTest)
#include "quickbackend_test.moc"
