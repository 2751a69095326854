/*
 * Exercises the CopyProxy copy engine against fakes: device access goes through a factory that
 * builds FakeExecutor objects over one shared state, the current device id comes from m_udid, and
 * a loopback HTTP server and a self-signed TLS server serve downloads. Each test queues tasks on
 * the singleton proxy, then runBatch starts it and gathers its queued signals until sigCopyOver.
 * The results are then checked as files in a per-test temporary folder. init resets the shared
 * fake state, the free-space query and the download timeout, so rows and tests do not depend on
 * order. The last test checks taskWorker's file-name helpers directly.
 */
#include "copyproxy.h"
#include "currentdevice.h"
#include "exporttestfiles.h"
#include "fakeexecutor.h"
#include "loopbackhttpserver.h"
#include "taskworker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace
{
    // Answers TLS with a certificate nobody signed.
    class SelfSignedServer : public QTcpServer
    {
    public:
        // These must be filled in before listen, because each accepted connection reads them.
        QSslCertificate certificate;
        QSslKey key;

    protected:
        // Each accepted connection is wrapped in a server-side TLS socket. Once the handshake
        // completes, the socket writes a fixed 5-byte HTTP reply. The download test expects the
        // copy against this server to fail with code 7 and leave only the old file.
        void incomingConnection(qintptr handle) override
        {
            auto *socket = new QSslSocket(this);
            // If the descriptor cannot be taken over, the connection is simply dropped.
            if (!socket->setSocketDescriptor(handle)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            connect(socket, &QSslSocket::encrypted, socket, [socket] {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            });
            // Sockets are children of the server, so any still open are freed with it.
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            socket->startServerEncryption();
        }
    };

    // Each byte is (i*131 + i/977) & 0xff. The i/977 term shifts the 256-byte cycle by one every
    // 977 bytes, so a block copied to the wrong offset changes the content. The cast limits sizes
    // to int, and the tests use at most 8 MiB.
    QByteArray patterned(qint64 size)
    {
        QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
        return bytes;
    }
}

class CopyProxyTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can replace it, which removes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // All executors built by the factory share this state under its mutex, so a test sees every
    // connect and file any of them handled.
    FakeExecutor::Shared m_device;
    // When set, the factory returns nullptr instead of an executor.
    bool m_noExecutor = false;
    // Returned by the current-device provider. Tests clear it to have no device current.
    QString m_udid;
    CopyProxy *m_proxy = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QString makeFile(const QString &name, const QByteArray &content) { return writeTestFile(path(name), content); }

    struct Batch
    {
        QList<RecoverError::ErrorType> errors;
        int succeeded = 0;
        int failed = 0;
        int overs = 0;
        QStringList progress;
    };

    // Runs what was added and waits for the batch's end. The limit only ends
    // a failing wait: under the thread checker on a loaded machine a first
    // batch has taken more than ten seconds.
    Batch runBatch(int timeoutMs = 60000)
    {
        Batch batch;
        QList<QMetaObject::Connection> links;
        links << connect(m_proxy, &CopyProxy::sigError, this,
                         [&batch](RecoverError::ErrorType err) { batch.errors.append(err); }, Qt::QueuedConnection);
        links << connect(m_proxy, &CopyProxy::sigCopyFinished, this,
                         [&batch](bool ok) { ++(ok ? batch.succeeded : batch.failed); }, Qt::QueuedConnection);
        links << connect(m_proxy, &CopyProxy::sigCopyOver, this, [&batch] { ++batch.overs; }, Qt::QueuedConnection);
        links << connect(m_proxy, &CopyProxy::sigCopyProcess, this,
                         [&batch](const QString &file, const QString &text) { batch.progress.append(file + ' ' + text); },
                         Qt::QueuedConnection);
        m_proxy->start();
        QElapsedTimer clock;
        clock.start();
        while (batch.overs == 0 && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        // This wait lets a duplicate sigCopyOver reach batch.overs, so checks that overs equals 1
        // catch a second end.
        QTest::qWait(20); // a second end would show here
        // The lambdas capture batch by reference, so they must not outlive this frame.
        for (const auto &link : links)
            disconnect(link);
        return batch;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<RecoverError::ErrorType>("RecoverError::ErrorType");
        // Every call builds a new FakeExecutor over the one shared m_device.
        CopyProxy::setExecutorFactory([this]() -> IDBExecutor * {
            return m_noExecutor ? nullptr : new FakeExecutor(&m_device);
        });
        CurrentDevice::setIdProvider([this] { return m_udid; });
        m_proxy = CopyProxy::instance();
        QVERIFY(m_proxy);
        // The pool must be between 4 and 16 threads.
        QVERIFY(m_proxy->threadCount() >= 4 && m_proxy->threadCount() <= 16);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir().mkpath(path("out"));
        // Tasks and failures left by an earlier test must not run or show up in this one.
        m_proxy->clear();
        m_noExecutor = false;
        // A device is current, as in the device flow.
        m_udid = QStringLiteral("00008030-00AA00BB00CC00DD");
        QMutexLocker locker(&m_device.mutex);
        m_device.files.clear();
        m_device.connectIds.clear();
        m_device.blockingPath.clear();
        // This undoes the 10-byte free-space query set by the no-space row.
        taskWorker::setFreeSpaceQuery(nullptr);
        // This undoes the 300 ms timeout set by the no-answer download row.
        taskWorker::setDownloadTimeout(60000);
    }

    void localCopiesAreByteIdentical_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("one byte") << qint64(1);
        // 65535 is one byte short of 65536. 3 MiB + 4099 is not a multiple of 1024, so the last
        // read comes up short.
        QTest::newRow("one short block") << qint64(65535);
        QTest::newRow("many blocks") << qint64(3 * 1024 * 1024 + 4099);
    }

    void localCopiesAreByteIdentical()
    {
        QFETCH(qint64, size);
        const QByteArray content = patterned(size);
        const QString source = makeFile("src/file.bin", content);
        m_proxy->addTask(source, path("out/file.bin"));
        const Batch batch = runBatch();
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::NoError});
        QCOMPARE(batch.succeeded, 1);
        QCOMPARE(batch.overs, 1);
        QCOMPARE(readAll(path("out/file.bin")), content);
        QCOMPARE(readAll(source), content);
        QVERIFY(batch.progress.startsWith("file.bin "));
        // An empty file yields exactly one progress text, and it is empty. Any other file ends on
        // [100%].
        if (size == 0)
            QCOMPARE(batch.progress, QStringList{"file.bin "});
        else
            QCOMPARE(batch.progress.last(), QStringLiteral("file.bin [100%]"));
        // No progress text may appear twice.
        QCOMPARE(batch.progress.size(), QSet<QString>(batch.progress.begin(), batch.progress.end()).size()); // a percentage once
    }

    void repeatedNamesNeverOverwrite()
    {
        const QString a = makeFile("src/a", "first");
        const QString b = makeFile("src/b", "second");
        const QString c = makeFile("src/c", "third");
        const QString e = makeFile("src/e", "fifth");
        makeFile("out/photo.jpg", "already here");
        // Expected outcomes: IMG.JPG is kept and img.jpg collides with it ignoring case, so it
        // becomes img(1).jpg. The backslash path lands on out/name as name(1). The existing
        // photo.jpg is untouched, so the new copy becomes photo(1).jpg.
        m_proxy->addTask(a, path("out/IMG.JPG"));
        m_proxy->addTask(b, path("out/img.jpg"));
        m_proxy->addTask(c, path("out/name"));
        m_proxy->addTask(a, path("out\\name"));
        m_proxy->addTask(e, path("out/photo.jpg"));
        const Batch batch = runBatch();
        QCOMPARE(batch.succeeded, 5);
        QCOMPARE(entriesUnder(path("out")),
                 (QStringList{"IMG.JPG", "img(1).jpg", "name", "name(1)", "photo(1).jpg", "photo.jpg"}));
        QCOMPARE(readAll(path("out/IMG.JPG")), QByteArray("first"));
        QCOMPARE(readAll(path("out/img(1).jpg")), QByteArray("second"));
        QCOMPARE(readAll(path("out/name")), QByteArray("third"));
        QCOMPARE(readAll(path("out/name(1)")), QByteArray("first"));
        QCOMPARE(readAll(path("out/photo.jpg")), QByteArray("already here"));
        QCOMPARE(readAll(path("out/photo(1).jpg")), QByteArray("fifth"));
    }

    void generatedNamesStayUniqueIgnoringCase_data()
    {
        QTest::addColumn<QStringList>("names");
        // In the first row, the second x.jpg cannot take x(1).jpg because X(1).JPG already holds
        // it ignoring case. In the second row, the rename x(1).jpg comes first and X(1).JPG must
        // then give way. Either way, three names that differ ignoring case must result.
        QTest::newRow("a name before the rename it meets") << QStringList {"x.jpg", "X(1).JPG", "x.jpg"};
        QTest::newRow("a rename before the name it meets") << QStringList {"x.jpg", "x.jpg", "X(1).JPG"};
    }

    void generatedNamesStayUniqueIgnoringCase()
    {
        QFETCH(QStringList, names);
        const QString a = makeFile("src/a", "a");
        for (const QString &name : names)
            m_proxy->addTask(a, path("out/" + name));
        const Batch batch = runBatch();
        QCOMPARE(batch.succeeded, 3);
        QStringList lower;
        for (const QString &name : entriesUnder(path("out")))
            lower.append(name.toLower());
        QCOMPARE(lower.size(), 3);
        QCOMPARE(QSet<QString>(lower.begin(), lower.end()).size(), 3);
    }

    // reason: the system's words a copy that failed gives, where it has
    // them.
    void failuresEndWithTheirCode_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        // Codes are compared as RecoverError::ErrorType(code). Rows with no system reason expect
        // one empty string.
        QTest::newRow("empty source") << "empty" << 5 << QString();
        QTest::newRow("missing destination folder") << "no folder" << 4 << QString();
        QTest::newRow("destination folder is a file") << "folder is file" << 4 << QString();
        // A link to a missing file must report the ENOENT text.
        QTest::newRow("unreadable source") << "dangling link" << 6 << qt_error_string(ENOENT);
        QTest::newRow("source is a folder") << "folder" << 6 << qt_error_string(EISDIR);
        QTest::newRow("source is a FIFO") << "fifo" << 6 << "not a regular file";
        QTest::newRow("device path without executor") << "no executor" << 6 << QString();
        QTest::newRow("device file missing") << "device missing" << 6 << QString();
        QTest::newRow("not enough space") << "no space" << 3 << QString();
        // This row has no current device and a local source that does not exist.
        QTest::newRow("local file missing, no device") << "not in backup" << 8 << QString();
    }

    void failuresEndWithTheirCode()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QString source = makeFile("src/file.bin", patterned(1000));
        QString destination = path("out/file.bin");
        if (kind == "empty") {
            source.clear();
        } else if (kind == "no folder") {
            destination = path("gone/file.bin");
        } else if (kind == "folder is file") {
            makeFile("plain", "x");
            destination = path("plain/file.bin");
        } else if (kind == "dangling link") {
            source = path("src/link");
            QVERIFY(QFile::link(path("src/nothing"), source));
        } else if (kind == "folder") {
            source = path("src");
        } else if (kind == "fifo") {
            source = path("src/pipe");
            // The FIFO exists but is not a regular file, which gives the reason text "not a
            // regular file".
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        } else if (kind == "no executor") {
            m_noExecutor = true;
            source = "/DCIM/100APPLE/IMG_0001.JPG";
        } else if (kind == "device missing") {
            source = "/DCIM/100APPLE/IMG_0002.JPG";
        } else if (kind == "not in backup") {
            m_udid.clear();
            source = path("src/gone.bin");
        } else if (kind == "no space") {
            // 10 bytes free is less than the 1000-byte source.
            taskWorker::setFreeSpaceQuery([](const QString &) { return qint64(10); });
        }
        m_proxy->addTask(source, destination);
        QStringList reasons;
        // The connection is made before runBatch starts the proxy, so no failure report is missed.
        auto told = connect(m_proxy, &CopyProxy::sigCopyFailed, this,
                            [&reasons](const QString &, const QString &, RecoverError::ErrorType, const QString &why) {
                                reasons.append(why);
                            }, Qt::QueuedConnection);
        const Batch batch = runBatch();
        disconnect(told);
        QCOMPARE(reasons, QStringList{reason});
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::ErrorType(code)});
        QCOMPARE(batch.failed, 1);
        QCOMPARE(batch.succeeded, 0);
        QCOMPARE(batch.overs, 1);
        QCOMPARE(entriesUnder(path("out")), QStringList());
        // failedJobs maps each failed source to the destination it was given.
        QCOMPARE(m_proxy->failedJobs().value(source), destination);
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        // Code 0 means success. Every failing row expects code 7. The upper-case row checks that
        // "HTTP:" is accepted as a scheme.
        QTest::newRow("200") << "ok" << 0;
        QTest::newRow("upper-case scheme") << "ok upper" << 0;
        QTest::newRow("404") << "404" << 7;
        QTest::newRow("closed early") << "early close" << 7;
        QTest::newRow("no answer") << "timeout" << 7;
        QTest::newRow("self-signed https") << "https" << 7;
    }

    void downloads()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        testsupport::LoopbackHttpServer server;
        QVERIFY(server.start());
        const QByteArray body = patterned(200000);
        server.setReply("/ok", testsupport::LoopbackHttpServer::Reply::ok(body));
        // Headers with the full length, then the connection closes mid-body.
        server.setReply("/short", testsupport::LoopbackHttpServer::Reply::closeAfter(1000, body));
        server.setReply("/silent", testsupport::LoopbackHttpServer::Reply::neverAnswer());
        SelfSignedServer tls;
        QString source;
        if (kind == "ok") {
            source = server.url("/ok");
        } else if (kind == "ok upper") {
            source = server.url("/ok").replace("http:", "HTTP:");
        } else if (kind == "404") {
            source = server.url("/missing");
        } else if (kind == "early close") {
            source = server.url("/short");
        } else if (kind == "timeout") {
            // The silent route never replies, and 300 ms keeps this row short.
            taskWorker::setDownloadTimeout(300);
            source = server.url("/silent");
        } else {
            QProcess openssl;
            // The certificate is self-signed, lasts one day and names 127.0.0.1. This row needs
            // openssl on PATH and waits up to 30 s for it.
            openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                      "/CN=127.0.0.1", "-keyout", path("key.pem"), "-out", path("cert.pem")});
            QVERIFY(openssl.waitForFinished(30000));
            QCOMPARE(openssl.exitCode(), 0);
            QFile certFile(path("cert.pem"));
            QFile keyFile(path("key.pem"));
            QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
            tls.certificate = QSslCertificate(certFile.readAll());
            tls.key = QSslKey(keyFile.readAll(), QSsl::Rsa);
            QVERIFY(tls.listen(QHostAddress::LocalHost));
            source = QStringLiteral("https://127.0.0.1:%1/file.bin").arg(tls.serverPort());
        }
        // The existing file must survive every row. A successful download lands beside it as
        // file(1).bin.
        makeFile("out/file.bin", "kept");
        m_proxy->addTask(source, path("out/file.bin"));
        const Batch batch = runBatch(20000);
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::ErrorType(code)});
        QCOMPARE(readAll(path("out/file.bin")), QByteArray("kept"));
        if (code == 0) {
            QCOMPARE(entriesUnder(path("out")), (QStringList{"file(1).bin", "file.bin"}));
            QCOMPARE(readAll(path("out/file(1).bin")), body);
            const auto requests = server.requests();
            QCOMPARE(requests.size(), 1);
            // Exactly one request must be made, carrying a Mozilla/5.0 User-Agent.
            QVERIFY(requests.first().header("User-Agent").startsWith("Mozilla/5.0"));
        } else {
            QCOMPARE(entriesUnder(path("out")), QStringList{"file.bin"});
        }
    }

    void deviceCopyReportsItsProgress()
    {
        m_udid = "00008030-001A2B3C4D5E6F70";
        const QByteArray content = patterned(5000);
        {
            QMutexLocker locker(&m_device.mutex);
            m_device.files.insert("/DCIM/100APPLE/IMG_0001.JPG", content);
        }
        m_proxy->addTask("/DCIM/100APPLE/IMG_0001.JPG", path("out/holiday.jpg"));
        const Batch batch = runBatch();
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::NoError});
        QCOMPARE(readAll(path("out/holiday.jpg")), content);
        QCOMPARE(entriesUnder(path("out")), QStringList{"holiday.jpg"}); // no staging folder left
        // 37.5% of 5000 bytes is 1875, so a progress report must fall at that point of the fake
        // device's copy.
        QVERIFY2(batch.progress.contains("holiday.jpg [37.5%]"), qPrintable(batch.progress.join('|')));
        QMutexLocker locker(&m_device.mutex);
        QCOMPARE(m_device.connectIds, QStringList{m_udid});
    }

    void withoutDeviceFiveAttemptsWithEmptyId()
    {
        m_udid.clear();
        // With connect failing, start with nothing queued is expected to retry five times with the
        // empty id. The check follows start directly, so the attempts happen inside it.
        // connectResult is reset before the check so that a failing compare cannot leave connects
        // failing for later tests, since init does not reset it.
        m_device.connectResult = 1;
        m_proxy->start();
        m_device.connectResult = 0;
        QMutexLocker locker(&m_device.mutex);
        QCOMPARE(m_device.connectIds, (QStringList{QString(), QString(), QString(), QString(), QString()}));
    }

    void startWithNothingPendingEndsAtOnce()
    {
        const Batch batch = runBatch();
        QCOMPARE(batch.overs, 1);
        QVERIFY(batch.errors.isEmpty());
        // With nothing queued, one end arrives, no error is reported and the proxy stops.
        QVERIFY(!m_proxy->isRunning());
    }

    void terminateMidCopyThenRetry()
    {
        const QByteArray content = patterned(8 * 1024 * 1024);
        const QString source = makeFile("src/big.bin", content);
        m_proxy->addTask(source, path("out/big.bin"));
        // Stopped from inside its first block report, so the next block sees it.
        auto link = connect(m_proxy, &CopyProxy::sigCopyProcess, this, [this](const QString &, const QString &text) {
            if (!text.isEmpty())
                m_proxy->terminate();
        }, Qt::DirectConnection);
        // What its end finds: its hidden temporary is gone by then.
        QStringList leftAtItsEnd{"<no end>"};
        // This connection is direct so that the folder is read the moment the failure is reported,
        // before any later cleanup.
        auto end = connect(m_proxy, &CopyProxy::sigCopyFailed, this, [&] { leftAtItsEnd = entriesUnder(path("out")); },
                           Qt::DirectConnection);
        Batch batch = runBatch();
        disconnect(link);
        disconnect(end);
        // Stopped, not failed: the disk and the source are fine.
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::RunStopped});
        QCOMPARE(leftAtItsEnd, QStringList());
        QCOMPARE(entriesUnder(path("out")), QStringList());
        // The stopped task is kept as one failed job, which retry runs again.
        QCOMPARE(m_proxy->failedJobs().size(), 1);

        Batch again;
        auto over = connect(m_proxy, &CopyProxy::sigCopyOver, this, [&again] { ++again.overs; }, Qt::QueuedConnection);
        auto errors = connect(m_proxy, &CopyProxy::sigError, this,
                              [&again](RecoverError::ErrorType err) { again.errors.append(err); }, Qt::QueuedConnection);
        m_proxy->retry();
        QTRY_COMPARE(again.overs, 1);
        disconnect(over);
        disconnect(errors);
        QCOMPARE(again.errors, QList<RecoverError::ErrorType>{RecoverError::NoError});
        QCOMPARE(readAll(path("out/big.bin")), content);
        QVERIFY(m_proxy->failedJobs().isEmpty());
    }

    void terminateStopsADeviceCopyAndKeepsItsExecutorAlive()
    {
        {
            QMutexLocker locker(&m_device.mutex);
            m_device.files.insert("/var/mobile/slow.mov", patterned(100));
            // The fake blocks on this path and sets copying while it is inside the copy.
            m_device.blockingPath = "/var/mobile/slow.mov";
        }
        m_proxy->addTask("/var/mobile/slow.mov", path("out/slow.mov"));
        Batch batch;
        auto over = connect(m_proxy, &CopyProxy::sigCopyOver, this, [&batch] { ++batch.overs; }, Qt::QueuedConnection);
        auto errors = connect(m_proxy, &CopyProxy::sigError, this,
                              [&batch](RecoverError::ErrorType err) { batch.errors.append(err); }, Qt::QueuedConnection);
        m_proxy->start();
        QTRY_VERIFY(m_device.copying.load());
        // This records how many executors are alive mid-copy. After terminate and clear, the count
        // must fall once the blocked copy returns.
        const int alive = m_device.alive;
        m_proxy->terminate();
        m_proxy->clear();
        // The running copy still holds its executor until it returns.
        QTRY_VERIFY(!m_device.copying.load());
        QTRY_VERIFY(m_device.alive < alive);
        disconnect(over);
        disconnect(errors);
        QCOMPARE(entriesUnder(path("out")), QStringList());
    }

    // A file carries its record's date as its modification time, to the
    // part of a second, whatever the unit the record gives it in; without
    // one (or with a number of no known unit) it keeps its source's time.
    void writtenFilesCarryTheirRecordsDate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("date");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("nanoseconds");
        // 1000000000 s is the time the local rows give the source file.
        const qint64 source = 1000000000; // the source's own time, with 123456789 ns
        QTest::newRow("no date") << "local" << qint64(0) << source << qint64(123456789);
        // 12345 matches no known unit, so the source's time is kept.
        QTest::newRow("no known unit") << "local" << qint64(12345) << source << qint64(123456789);
        // The 2001 epoch is 978307200 Unix seconds, so 600000000 + 978307200 = 1578307200.
        QTest::newRow("seconds since 2001") << "local" << qint64(600000000) << qint64(1578307200) << qint64(0);
        QTest::newRow("seconds") << "local" << qint64(1500000000) << qint64(1500000000) << qint64(0);
        // 1500000000123 ms splits into 1500000000 s and 123 ms, which is 123000000 ns.
        QTest::newRow("milliseconds") << "local" << qint64(1500000000123) << qint64(1500000000) << qint64(123000000);
        QTest::newRow("microseconds") << "local" << qint64(1500000000123456) << qint64(1500000000)
                                      << qint64(123456000);
        // 600000000123456789 ns is 600000000 s after 2001, which is 1578307200 Unix seconds plus
        // 123456789 ns.
        QTest::newRow("nanoseconds since 2001") << "local" << qint64(600000000123456789) << qint64(1578307200)
                                                << qint64(123456789);
        QTest::newRow("from the device") << "device" << qint64(1500000000) << qint64(1500000000) << qint64(0);
        QTest::newRow("downloaded") << "download" << qint64(1500000000) << qint64(1500000000) << qint64(0);
    }

    void writtenFilesCarryTheirRecordsDate()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, date);
        QFETCH(qint64, seconds);
        QFETCH(qint64, nanoseconds);
        const QByteArray content = patterned(300000);
        testsupport::LoopbackHttpServer server;
        QString source;
        if (kind == "local") {
            source = makeFile("src/photo.jpg", content);
            // Both access and modification time are set, to 1000000000 s and 123456789 ns.
            const struct timespec times[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
        } else if (kind == "device") {
            source = "/DCIM/100APPLE/IMG_0001.JPG";
            QMutexLocker locker(&m_device.mutex);
            m_device.files.insert(source, content);
        } else {
            QVERIFY(server.start());
            server.setReply("/photo", testsupport::LoopbackHttpServer::Reply::ok(content));
            source = server.url("/photo");
        }
        // The third argument is the record's date.
        m_proxy->addTask(source, path("out/photo.jpg"), date);
        const Batch batch = runBatch();
        QCOMPARE(batch.errors, QList<RecoverError::ErrorType>{RecoverError::NoError});
        QCOMPARE(readAll(path("out/photo.jpg")), content);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path("out/photo.jpg")).constData(), &info), 0);
        QCOMPARE(qint64(info.st_mtim.tv_sec), seconds);
        QCOMPARE(qint64(info.st_mtim.tv_nsec), nanoseconds);
    }

    void resultsPrecedeTheEndOfEveryBatch()
    {
        // Many small files over several batches, each batch ending once.
        QStringList sources;
        // Tasks with i % 7 == 3 (i = 3, 10, 17, 24, 31, 38) get an empty source and fail. The
        // other 34 succeed under numbered names, because all 40 target out/N/f.bin.
        for (int i = 0; i < 40; ++i)
            sources.append(makeFile(QStringLiteral("src/%1.bin").arg(i), patterned(i * 97)));
        for (int round = 0; round < 25; ++round) {
            for (int i = 0; i < sources.size(); ++i)
                m_proxy->addTask(i % 7 == 3 ? QString() : sources.at(i),
                                 path(QStringLiteral("out/%1/f.bin").arg(round)));
            // The folder is made after the tasks are queued but before start.
            QDir().mkpath(path(QStringLiteral("out/%1").arg(round)));
            int finishedAtOver = -1;
            int results = 0;
            int overs = 0;
            auto f = connect(m_proxy, &CopyProxy::sigCopyFinished, this, [&](bool) { ++results; }, Qt::QueuedConnection);
            auto o = connect(m_proxy, &CopyProxy::sigCopyOver, this, [&] {
                ++overs;
                // This records how many results had arrived when the end came. It must be all 40,
                // so every sigCopyFinished precedes sigCopyOver.
                finishedAtOver = results;
            }, Qt::QueuedConnection);
            m_proxy->start();
            QTRY_VERIFY(overs > 0);
            // This brief wait lets a second end show up in overs.
            QTest::qWait(5);
            disconnect(f);
            disconnect(o);
            QCOMPARE(overs, 1);
            QCOMPARE(finishedAtOver, sources.size());
            QCOMPARE(QDir(path(QStringLiteral("out/%1").arg(round))).entryList(QDir::Files).size(), 34);
        }
    }

    void namesLongerThanTheFileSystemAllows()
    {
        // U+00E9 takes 2 bytes in UTF-8, so 150 of them make 300 bytes, over the 255-byte limit.
        const QString stem = QString(150, QChar(0x00e9)); // 300 bytes
        const QString fitted = taskWorker::fitFileName(stem + ".jpg");
        QVERIFY(fitted.toUtf8().size() <= 255 - 7);
        QVERIFY(fitted.endsWith(".jpg"));
        QVERIFY(taskWorker::numberedName(fitted, 12345).toUtf8().size() <= 255);
        // An existing "(3)" is replaced rather than appended to.
        QCOMPARE(taskWorker::numberedName("a(3).jpg", 4), QStringLiteral("a(4).jpg"));
        QCOMPARE(taskWorker::numberedName("name", 1), QStringLiteral("name(1)"));
        // A name just short of the limit gives way to its number, which stays.
        const QString edge = QString(251, QChar('b')) + ".jpg";
        const QString one = taskWorker::numberedName(edge, 1);
        const QString two = taskWorker::numberedName(edge, 2);
        QVERIFY(one.toUtf8().size() <= 255 && two.toUtf8().size() <= 255);
        QVERIFY(one.endsWith("(1).jpg") && two.endsWith("(2).jpg"));
        // Fitting an already numbered, fitted name must leave it unchanged.
        QCOMPARE(taskWorker::fitFileName(one), one);
        // A cut never splits a character.
        const QString emoji = taskWorker::fitFileName(QString::fromUtf8("\xf0\x9f\x98\x80").repeated(80) + ".png");
        QVERIFY(QString::fromUtf8(emoji.toUtf8()) == emoji);
    }
};

QTEST_GUILESS_MAIN(CopyProxyTest)
#include "copyproxy_test.moc"
