/*
 * Tests the network checks against servers on this machine: a loopback HTTP server with a fixed
 * reply per path, a TLS server with a certificate made during the run, and a closed port and a
 * malformed address. The checked functions take their target from environment variables, so each
 * case sets the variable before calling. The timing cases check that a refused connection answers
 * quickly, that a server that never answers is given up on after about five seconds, and that the
 * caller's timers keep firing during that wait.
 */
#include "reachability.h"
#include "loopbackhttpserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using testsupport::LoopbackHttpServer;

namespace
{
    // A TLS server with a certificate made for this run; it only completes
    // handshakes.
    class TlsServer : public QTcpServer
    {
    public:
        // Both are filled in by the test before listen; a connection arriving earlier would get
        // empty ones.
        QSslCertificate certificate;
        QSslKey key;

    protected:
        // Each connection gets a socket owned by the server and freed with it; nothing is read or
        // written, so only the handshake takes place.
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            socket->setSocketDescriptor(descriptor);
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            socket->startServerEncryption();
        }
    };
}

class ReachabilityTest : public QObject
{
    Q_OBJECT

private:
    // One server for all cases, started in initTestCase, with a fixed reply per path.
    LoopbackHttpServer m_server;

    // isNetworkReachable reads its URL from this variable.
    static void pointAt(const QString &url)
    {
        qputenv("QUENROW_REACHABILITY_URL", url.toUtf8());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.setReply("/ok", LoopbackHttpServer::Reply::ok("<html>"));
        m_server.setReply("/empty", LoopbackHttpServer::Reply::ok(""));
        m_server.setReply("/missing", LoopbackHttpServer::Reply::withStatus(404));
        m_server.setReply("/broken", LoopbackHttpServer::Reply::withStatus(500));
        // /silent takes the request and never replies, for the timeout cases.
        m_server.setReply("/silent", LoopbackHttpServer::Reply::neverAnswer());
    }

    void reachableByStatus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("200") << "/ok" << true;
        QTest::newRow("404") << "/missing" << false;
        QTest::newRow("500") << "/broken" << false;
    }

    void reachableByStatus()
    {
        QFETCH(QString, path);
        QFETCH(bool, reachable);
        pointAt(m_server.url(path));
        // Only the 200 row counts as reachable.
        QCOMPARE(isNetworkReachable(), reachable);
    }

    void aRefusedConnectionAnswersAtOnce()
    {
        // Port 9 on the loopback address is expected to have nothing listening, so the connection
        // is refused.
        pointAt(QStringLiteral("http://127.0.0.1:9/"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!isNetworkReachable());
        // 3000 ms leaves room for a slow machine while staying well below the five-second wait.
        QVERIFY2(clock.elapsed() < 3000, "refused, yet waited");
    }

    // The wait is the caller's event loop: its timers go on firing.
    void aSilentServerIsFalseAfterTheWaitWhileTimersFire()
    {
        pointAt(m_server.url("/silent"));
        int ticks = 0;
        QTimer timer;
        // Ticks every 100 ms count how much of the wait ran in the event loop.
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(100);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!isNetworkReachable());
        // About five seconds at least: the call waited its full time. The elapsed time is printed
        // on failure.
        QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() < 8000);
        // A full wait gives close to 50 ticks; 30 allows for a slow machine.
        QVERIFY2(ticks >= 30, qPrintable(QString::number(ticks)));
    }

    void bodyOrNot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("hasBody");
        QTest::newRow("body") << "/ok" << 3000 << true;
        QTest::newRow("empty body") << "/empty" << 3000 << false;
        QTest::newRow("error status") << "/broken" << 3000 << false;
        // A 300 ms timeout keeps the silent row short.
        QTest::newRow("time-out") << "/silent" << 300 << false;
    }

    void bodyOrNot()
    {
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        QFETCH(bool, hasBody);
        QCOMPARE(httpGetHasBody(m_server.url(path), timeoutMs), hasBody);
    }

    void httpGetSendsItsHeaders()
    {
        // Counting the requests first picks out this call's request even when earlier cases left
        // others.
        const int before = m_server.requests().size();
        QVERIFY(httpGetHasBody(m_server.url("/ok"), 3000));
        const auto request = m_server.requests().at(before);
        // The header values are the fixed ones httpGetHasBody sends.
        QCOMPARE(request.header("Accept-Language"), QByteArray("zh-CN,zh;q=0.9"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Microsoft Edge/104.0.1293.63 Windows"));
    }

    void tlsHandshakeWithAnUnverifiedPeer()
    {
        // Fails rather than skips, so a missing backend cannot pass unnoticed.
        if (!QSslSocket::supportsSsl())
            QFAIL("Qt has no TLS backend");
        QTemporaryDir dir;
        QProcess openssl;
        // A self-signed RSA certificate for localhost, valid for one day, with an unencrypted key,
        // written into the temporary folder.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                                  "-keyout", dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);
        TlsServer server;
        QFile certFile(dir.filePath("cert.pem")), keyFile(dir.filePath("key.pem"));
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        server.certificate = QSslCertificate(&certFile);
        // A null key means the file held no RSA key that Qt could read.
        server.key = QSslKey(&keyFile, QSsl::Rsa);
        QVERIFY(!server.key.isNull());
        // Any free port; the probe learns it through the environment.
        QVERIFY(server.listen(QHostAddress::LocalHost));

        qputenv("QUENROW_TLS_PROBE_HOST", QByteArray("127.0.0.1:") + QByteArray::number(server.serverPort()));
        // Succeeds against a self-signed certificate, so the probe does not require a verified
        // peer.
        QVERIFY(tlsProbeInBackground());

        // A plain HTTP server never completes the handshake.
        qputenv("QUENROW_TLS_PROBE_HOST", QByteArray("127.0.0.1:") + QByteArray::number(m_server.port()));
        QVERIFY(!tlsProbeInBackground());
        // A refused connection fails the plain probe too.
        qputenv("QUENROW_TLS_PROBE_HOST", "127.0.0.1:9");
        QVERIFY(!tlsProbe());
        // A port that is not a number fails.
        qputenv("QUENROW_TLS_PROBE_HOST", "127.0.0.1:notaport");
        QVERIFY(!tlsProbe());
    }
};

QTEST_GUILESS_MAIN(ReachabilityTest)
#include "reachability_test.moc"
