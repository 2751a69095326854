/*
 * Tests DBMediaManager::DownloadPicture against a local HTTP or HTTPS server. On success it writes
 * the server's body to outDir/Line/<id>.jpg and returns that path. On a bad status, a dropped
 * connection, a timeout, a stop request, an unsafe id or address, or an unverified TLS peer it
 * returns an empty string and leaves no file. The manager is one shared instance, so SetUp points
 * its paths at a fresh folder and at the fixture's stop flag, and TearDown undoes each test's
 * changes before the next test runs.
 */
#include "backupbuilder.h"
#include "dbmediamanager.h"
#include "loopbackhttpserver.h"
#include "scanrecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

using namespace testsupport;
using Reply = LoopbackHttpServer::Reply;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace
{
    // Byte i is i*7 mod 256 (byte 37 is 259 mod 256 = 3), so a truncated or shifted body no longer
    // equals the expected string.
    QByteArray pictureBytes(int size)
    {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes.append(char(i * 7 % 256));
        return bytes;
    }

    class PictureDownloadTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // start returns the listening port, and zero means nothing listens, so every url()
            // below would be useless and the test stops here.
            ASSERT_NE(server.start(), 0);
            outDir = freshFolder("download-out");
            // Downloads land below outDir, and the manager checks this fixture's stop flag, which
            // lives as long as the test.
            media().SetPaths(L"", widen(outDir), &stop);
        }

        void TearDown() override
        {
            // The manager is process-wide, so the timeouts are set back to 15 s and 60 s here
            // after AServerThatNeverAnswersTimesOut lowers them.
            media().EndScan();
            media().SetDownloadTimeouts(std::chrono::seconds(15), std::chrono::seconds(60));
        }

        static DBMediaManager &media() { return DBMediaManager::Instance(); }
        std::wstring url(const char *path) const { return server.url(path).toStdWString(); }
        // For example, id u1234 is expected at outDir/Line/u1234.jpg.
        std::string picturePath(const std::string &id) const { return outDir + "/Line/" + id + ".jpg"; }
        // Files in the picture folder: no partial download may stay behind.
        size_t filesInLine() const { return fs::exists(outDir + "/Line") ? snapshot(outDir + "/Line").size() : 0; }

        LoopbackHttpServer server;
        std::string outDir;
        std::atomic<bool> stop {false};
    };
}

TEST_F(PictureDownloadTest, SavesTheServersBytes)
{
    const QByteArray bytes = pictureBytes(70000);
    server.setReply("/os/p/u1234", Reply::ok(bytes, "image/jpeg"));
    // The picture and its folder are the person's alone, whatever the umask.
    const mode_t savedMask = ::umask(022);
    // Under umask 022 new files would be readable by group and others by default, so openToOthers
    // finding nothing shows the download sets the modes itself.
    EXPECT_EQ(media().DownloadPicture(url("/os/p/u1234?type=small"), L"u1234"), widen(picturePath("u1234")));
    ::umask(savedMask);
    EXPECT_EQ(openToOthers(outDir), std::vector<std::string> {});
    EXPECT_EQ(readFile(picturePath("u1234")), bytes.toStdString());
    // Exactly one GET, with the query string passed on as given.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().method, "GET");
    EXPECT_EQ(server.requests().front().target, "/os/p/u1234?type=small");
    // Only the finished picture: no temporary file may remain beside it.
    EXPECT_EQ(filesInLine(), 1u);
}

TEST_F(PictureDownloadTest, FailuresLeaveNoFileAndKeepAnEarlierOne)
{
    const QByteArray bytes = pictureBytes(1000);
    // Two error statuses and two connections closed early, one at once and one partway through a
    // 1000-byte body.
    const std::pair<const char *, Reply> cases[] = {
        {"/not-found", Reply::withStatus(404)},
        {"/server-error", Reply::withStatus(500)},
        {"/closed-at-once", Reply::closeAfter(0, bytes)},
        {"/closed-in-the-body", Reply::closeAfter(200, bytes)},
    };
    for (const auto &[path, reply] : cases) {
        server.setReply(path, reply);
        EXPECT_EQ(media().DownloadPicture(url(path), L"fresh"), L"") << path;
        EXPECT_EQ(filesInLine(), 0u) << path;
    }
    // A file already saved under an id must survive a failed download for that id, so an old
    // picture is replaced only by a successful fetch.
    writeFile(picturePath("earlier"), "earlier picture");
    EXPECT_EQ(media().DownloadPicture(url("/not-found"), L"earlier"), L"");
    EXPECT_EQ(readFile(picturePath("earlier")), "earlier picture");
    // Four failing cases plus the one for "earlier" make 5, so each case really reached the
    // server.
    EXPECT_EQ(server.requests().size(), 5);
}

TEST_F(PictureDownloadTest, AServerThatNeverAnswersTimesOut)
{
    server.setReply("/silent", Reply::neverAnswer());
    // Lowered to 2 s and 800 ms so that a server which never answers is given up well inside the
    // 10 s bound checked below.
    media().SetDownloadTimeouts(std::chrono::seconds(2), std::chrono::milliseconds(800));
    const auto started = Clock::now();
    EXPECT_EQ(media().DownloadPicture(url("/silent"), L"silent"), L"");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(filesInLine(), 0u);
}

TEST_F(PictureDownloadTest, AStopRequestEndsASlowTransfer)
{
    // About a minute at this pace: only the stop can end it in time.
    server.setReply("/slow", Reply::slow(pictureBytes(60000), 100, 100));
    // Waits until the server has seen the request, then 300 ms more, so the stop lands during the
    // transfer rather than before it starts.
    std::thread stopper([&] {
        server.waitForRequests(1, 10000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    const auto started = Clock::now();
    const std::wstring result = media().DownloadPicture(url("/slow"), L"slow");
    // Joined before the checks so that the stop has been set and the thread is gone whatever the
    // result.
    stopper.join();
    EXPECT_EQ(result, L"");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(filesInLine(), 0u);

    // Once stopped, nothing more is fetched.
    EXPECT_EQ(media().DownloadPicture(url("/slow"), L"slow"), L"");
    // The stop flag stays set for the rest of the test, so the second call returns empty without
    // contacting the server and the count stays at 1.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(PictureDownloadTest, UnsafeNamesAndAddressesFetchNothing)
{
    // Every path answers, so any request that slipped through would show up in requests().
    server.setDefaultReply(Reply::ok("x"));
    // Empty ids, ids with a slash or backslash, and ids containing ".." anywhere (even "x..y") are
    // refused before any request is made.
    for (const std::wstring id : {L"", L"..", L"../up", L"a/b", L"a\\b", L"x..y"})
        EXPECT_EQ(media().DownloadPicture(url("/p"), id), L"") << narrow(id);
    EXPECT_EQ(media().DownloadPicture(L"", L"mid"), L"");
    // A non-HTTP scheme is refused rather than read from the local disk.
    EXPECT_EQ(media().DownloadPicture(L"file:///etc/hostname", L"local"), L"");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(filesInLine(), 0u);
    // Checks that the "../up" id did not write outside the Line folder.
    EXPECT_FALSE(fs::exists(outDir + "/up.jpg"));
}

// A picture server speaking HTTPS with a certificate made here: refused while
// only the system's authorities are trusted, accepted once the bundle names
// it, and still refused for a host name the certificate does not carry.
TEST_F(PictureDownloadTest, HttpsPeersAreVerified)
{
    const std::string dir = freshFolder("tls");
    int exitCode = -1;
    const std::string made = runCommand(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
        " -keyout " + shellQuote(dir + "/key.pem") + " -out " + shellQuote(dir + "/cert.pem") + " 2>&1",
        &exitCode);
    ASSERT_EQ(exitCode, 0) << made;
    LoopbackHttpServer tls;
    tls.setTls(QByteArray::fromStdString(readFile(dir + "/cert.pem")),
               QByteArray::fromStdString(readFile(dir + "/key.pem")));
    ASSERT_NE(tls.start(), 0);
    const QByteArray bytes = pictureBytes(5000);
    tls.setReply("/os/p/u1", Reply::ok(bytes, "image/jpeg"));
    const std::wstring byAddress = tls.url("/os/p/u1").toStdWString();
    ASSERT_EQ(byAddress.rfind(L"https://127.0.0.1:", 0), 0u);
    std::wstring byName = byAddress;
    byName.replace(8, 9, L"localhost");

    unsetenv("QUENROW_CA_BUNDLE");
    // With no bundle only the system's authorities are trusted, and the handshake fails before any
    // HTTP request is sent.
    EXPECT_EQ(media().DownloadPicture(byAddress, L"untrusted"), L"");
    EXPECT_TRUE(tls.requests().isEmpty()) << "no request may pass an unverified peer";

    setenv("QUENROW_CA_BUNDLE", (dir + "/cert.pem").c_str(), 1);
    // The bundle now trusts the certificate, but "localhost" is not among the names it carries, so
    // the peer is still refused.
    EXPECT_EQ(media().DownloadPicture(byName, L"othername"), L"");
    EXPECT_TRUE(tls.requests().isEmpty());
    EXPECT_EQ(filesInLine(), 0u);

    EXPECT_EQ(media().DownloadPicture(byAddress, L"trusted"), widen(picturePath("trusted")));
    // Unset straight away so that later tests do not inherit the extra trust.
    unsetenv("QUENROW_CA_BUNDLE");
    EXPECT_EQ(readFile(picturePath("trusted")), bytes.toStdString());
    ASSERT_EQ(tls.requests().size(), 1);
    EXPECT_EQ(tls.requests().front().target, "/os/p/u1");
}
