#include "capture/connection.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <map>

#include "capture_fixture.h"
#include "http_server.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;
using store::TableId;

SystemProxy Detect(const std::map<std::string, std::string>& env) {
    return DetectSystemProxy([&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

TEST(SystemProxyDetection, FromTheEnvironment) {
    SystemProxy p = Detect({{"http_proxy", "http://me:s3cret@proxy.example:3128"},
                            {"no_proxy", "localhost,.corp.example"}});
    EXPECT_TRUE(p.use);
    EXPECT_EQ(p.http, "proxy.example");
    EXPECT_EQ(p.http_port, "3128");
    EXPECT_EQ(p.http_user, "me");
    EXPECT_EQ(p.http_password, "s3cret");
    EXPECT_EQ(p.ftp, "proxy.example");
    EXPECT_EQ(p.without, "localhost;.corp.example");

    p = Detect({{"HTTPS_PROXY", "proxy.example"}});
    EXPECT_EQ(p.http, "proxy.example");
    EXPECT_EQ(p.http_port, "8080");

    p = Detect({{"all_proxy", "socks5://s.example:1090"}});
    EXPECT_TRUE(p.use);
    EXPECT_EQ(p.socks, "s.example");
    EXPECT_EQ(p.socks_port, "1090");
    EXPECT_TRUE(p.http.empty());

    EXPECT_FALSE(Detect({}).use);
    // A local proxy on a port nobody listens to is not running.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const std::string port = std::to_string(probe.serverPort());
    probe.close();
    EXPECT_FALSE(Detect({{"http_proxy", "http://127.0.0.1:" + port}}).use);
}

class Layer : public ConnectionLayer {
public:
    bool online = true;
    int hang_ups = 0;
    bool IsOnline() override { return online; }
    void HangUp() override { ++hang_ups; }
};

class ConnectionTest : public CaptureTest {
protected:
    void SetUp() override {
        CaptureTest::SetUp();
        store_.options().KeepReady = false;
    }
};

TEST_F(ConnectionTest, SessionsStartWhenOnlineAndEndWithTheirFigures) {
    HttpServer server([](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/html"}, "x"}; });
    Add(server.base() + "/a.html");
    Layer layer;
    layer.online = false;
    store_.options().ConnectByModem = true;
    store_.options().HangUpWhenFinished = true;
    DownloadManager manager(store_, loop_);
    ConnectionControl control(store_, manager, &layer);
    EXPECT_FALSE(control.IsConnectionUp());
    control.StartSession();
    EXPECT_FALSE(control.session_running());

    layer.online = true;
    QEventLoop wait;
    control.on_session_end = [&] { wait.quit(); };
    control.StartSession();
    EXPECT_TRUE(control.session_running());
    wait.exec();
    EXPECT_FALSE(control.session_running());
    EXPECT_EQ(manager.counters().new_docs, 1);
    EXPECT_EQ(layer.hang_ups, 1);
    EXPECT_EQ(control.last_session_text().rfind("Last connection:\r", 0), 0u) << control.last_session_text();
    EXPECT_EQ(control.stop_hint(), "Connection is over");

    store_.options().ConnectByModem = false;
    layer.online = false;
    EXPECT_TRUE(control.IsConnectionUp());  // a permanent link
}

// Ready to download, a session fetches what comes due; " Stop " only holds
// new transfers back, and the session goes on until it is ended.
TEST_F(ConnectionTest, StayReadyFetchesWhatComesDueAndStopOnlyHoldsItBack) {
    HttpServer server([](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/html"}, "x"}; });
    DownloadManager manager(store_, loop_);
    ConnectionControl control(store_, manager);
    control.set_keep_ready(true);
    int fetched = 0, ended = 0;
    manager.on_finished = [&](const FetchOutcome&, const std::string&) {
        if (++fetched == 1) control.SetStop(true);
    };
    control.on_session_end = [&] { ++ended; };
    // A tick of the session, run now and to its end.
    auto tick = [&] {
        manager.TickSoon();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    control.StartSession();  // nothing due: the session stays ready
    tick();
    EXPECT_TRUE(control.session_running());
    const uint32_t first = Add(server.base() + "/first.html");
    manager.ElementChanged(TableId::kMain, first, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched == 1; }, 10000));
    // Stopped: what comes due waits, the session goes on.
    const uint32_t second = Add(server.base() + "/second.html");
    manager.ElementChanged(TableId::kMain, second, 0);
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(manager.running(), 0);
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(control.session_running());
    EXPECT_EQ(ended, 0);
    control.SetStop(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetched == 2; }, 10000));
    EXPECT_TRUE(control.session_running());
    control.HangUpNow();
    EXPECT_FALSE(control.session_running());
    EXPECT_EQ(ended, 1);
}

TEST_F(ConnectionTest, TheWatchAbortsTransfersThatReceiveNothing) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Add("http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/silent.html");
    ManualClock clock(46000);
    SetEngineClock(&clock);
    DownloadManager manager(store_, loop_);
    ConnectionControl control(store_, manager);
    std::vector<int> statuses;
    manager.on_finished = [&](const FetchOutcome& o, const std::string&) { statuses.push_back(o.status); };
    QEventLoop wait;
    control.on_session_end = [&] { wait.quit(); };
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        silent.nextPendingConnection();
        manager.CheckTimeOut();  // within the limit: nothing happens
        EXPECT_EQ(manager.running(), 1);
        clock.Advance(66.0 / 86400);  // TimeOut 60 + 5 for the one transfer, and a second
        manager.CheckTimeOut();
    });
    control.StartSession();
    wait.exec();
    EXPECT_EQ(statuses, std::vector<int>{store::status::kAborted});
    SetEngineClock(nullptr);  // the clock goes with this test; the store closes after it
}

}  // namespace
}  // namespace quillop::capture
