// The proxy driven by a real HTTP client (libcurl) and by raw sockets
// through 127.0.0.1, over a small store and an origin server of the test's.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkInterface>
#include <QThread>

#include "capture/http_server.h"
#include "serving/serving_fixture.h"
#include "serving/capture_proxies.h"

namespace quillop::serving {

using viewing::StoredLookup;

namespace {

using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;
using store::TableId;

// Sends `bytes` to `address`:`port` (after `pause_ms`), then reads until the
// server closes (or 10 s pass); answers what came and whether it closed.
struct RawResult {
    // Every byte received before close or time-out, in arrival order.
    std::string reply;
    // True when the peer closed or reset the connection, or when connect failed. False means the
    // 10 s receive time-out ended the read with the socket still open.
    bool closed = false;
};
// `from`, when not empty, is bound as the local address, so the proxy sees the client coming from
// it. `drip_ms` > 0 sends one byte per interval.
RawResult Raw(const std::string& bytes, int port, const std::string& address = "127.0.0.1",
              const std::string& from = "", int drip_ms = 0) {
    return OffThread([=] {
        RawResult r;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // A 10 s receive time-out makes recv fail instead of blocking forever on a server that
        // neither answers nor closes.
        timeval tv{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        if (!from.empty()) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        }
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, address.c_str(), &to.sin_addr);
        // A refused connection counts as closed with an empty reply, the same as a server that
        // closes without answering.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            ::close(fd);
            r.closed = true;
            return r;
        }
        if (drip_ms > 0) {
            // One byte at a time, until the server stops listening.
            for (char c : bytes) {
                // MSG_NOSIGNAL turns a write to a closed socket into an error instead of SIGPIPE;
                // the first failed send ends the drip.
                if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(drip_ms));
            }
        } else if (!bytes.empty()) {
            (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // Zero means an orderly close. ECONNRESET means the server dropped the connection with
            // data unread. Both count as closed.
            if (n == 0 || (n < 0 && errno == ECONNRESET)) {
                r.closed = true;
                break;
            }
            if (n < 0) break;  // time-out: still open
            r.reply.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
        return r;
    });
}

// Each test gets an origin that echoes the path it was asked for, plus a store with a page, its
// attached logo, a document relocated to new.html and a black-listed "ads/" prefix under the
// origin's base.
class ProxiesTest : public ServingTest {
protected:
    void SetUp() override {
        ServingTest::SetUp();
        origin_ = std::make_unique<HttpServer>([](const HttpRequest& r) {
            HttpReply reply;
            reply.headers = {"Content-Type: text/plain"};
            reply.body = "from the origin: " + r.path;
            return reply;
        });
        base_ = origin_->base() + "/";
        // Two texts for one page; with comparison off, the first is what is served.
        page_ = Doc(base_ + "page.html", "text/html",
                    {"<p>same start</p><p>a whole new paragraph of words</p>", "<p>same start</p>"});
        logo_ = Attached(page_, base_ + "logo.gif", "image/gif", "GIF89a-bytes");
        moved_ = Doc(base_ + "old.html", "text/html", {"<p>relocated page</p>"}, base_ + "new.html");
        ASSERT_TRUE(store_.black_list().Add(base_ + "ads/").ok());
    }
    // The proxies use lookup_ and loop_, which depend on the store. They are destroyed before the
    // base teardown runs, not later with the members.
    void TearDown() override {
        proxies_.reset();
        ServingTest::TearDown();
    }
    // Builds a new CaptureProxies each call; assigning it destroys any earlier one, which lets a
    // test restart on other listen settings. Returns the port, or 0 when starting failed.
    int StartExternal(const std::string& listen = "127.0.0.1", const std::string& allow = "127.0.0.0/8") {
        store_.options().ListenPort = 38400;
        store_.options().ListenAddress = listen;
        store_.options().ListenAllow = allow;
        // The connectivity callback reads connected_ on each use, so a test switches to offline by
        // setting that flag.
        proxies_ = std::make_unique<CaptureProxies>(lookup_, loop_, [this] { return connected_; });
        auto port = proxies_->StartExternal();
        EXPECT_TRUE(port.ok()) << port.status().message();
        return port.ok() ? *port : 0;
    }
    bool IsRead(uint32_t recno) {
        store::TElement e(store_, TableId::kMain);
        e.SetRecNo(recno);
        return e.IsRead();
    }

    capture::CurlLoop loop_;
    StoredLookup lookup_{store_};
    std::unique_ptr<HttpServer> origin_;
    std::unique_ptr<CaptureProxies> proxies_;
    bool connected_ = true;
    std::string base_;
    uint32_t page_ = 0, logo_ = 0, moved_ = 0;
};

// The read flag is cleared and committed first, so the served request is what marks the page read.
TEST_F(ProxiesTest, ExternalServesTheStoreHighlightedAndMarksRead) {
    const int port = StartExternal();
    EXPECT_EQ(store_.options().ListenPort, port);
    {
        store::TElement e(store_, TableId::kMain);
        e.SetRecNo(page_);
        e.SetRead(false);
        e.table().Commit();
    }
    // Two requests on one connection: the second reuses it.
    auto got = OffThread([&] { return FetchAll(port, {base_ + "page.html", base_ + "logo.gif"}); });
    EXPECT_EQ(got[0].status, 200);
    EXPECT_NE(got[0].body.find("<SpAn style="), std::string::npos) << got[0].body;
    EXPECT_NE(got[0].body.find("a whole new paragraph"), std::string::npos);
    EXPECT_TRUE(IsRead(page_));
    EXPECT_EQ(got[1].body, "GIF89a-bytes");
    EXPECT_NE(got[1].head.find("Content-Type: image/gif"), std::string::npos);
    EXPECT_EQ(got[1].new_connections, 0);
    // Both answers came from the store: the origin saw no request.
    EXPECT_TRUE(origin_->requests().empty());

    // With comparison off, the page comes back exactly as stored, with no highlight spans.
    store_.options().CompareForExternal = false;
    const Got plain = Fetch(port, base_ + "page.html");
    EXPECT_EQ(plain.body, "<p>same start</p><p>a whole new paragraph of words</p>");
    // A page prepared once is served again only while its file is the same.
    Put(FileOf(page_), "<p>captured again</p>");
    EXPECT_EQ(Fetch(port, base_ + "page.html").body, "<p>captured again</p>");
}

TEST_F(ProxiesTest, ExternalRelocationsBlackListAndTheNetwork) {
    const int port = StartExternal();
    // A document captured elsewhere: sent on, then served under its new
    // address.
    const Got moved = Fetch(port, base_ + "old.html");
    // The stored relocation is answered with a 302 to new.html; the next fetch gets the stored
    // content under that address.
    EXPECT_EQ(moved.status, 302);
    EXPECT_NE(moved.head.find("Location: " + base_ + "new.html"), std::string::npos) << moved.head;
    const Got there = Fetch(port, base_ + "new.html");
    EXPECT_EQ(there.body, "<p>relocated page</p>");
    // A relocation kept escaped is sent on escaped once.
    Doc(base_ + "old2.html", "text/html", {"<p>spaced</p>"}, base_ + "new%20page.html");
    const Got spaced = Fetch(port, base_ + "old2.html");
    // The trailing "\r" anchors the match, so a doubly escaped "%2520" would fail it.
    EXPECT_NE(spaced.head.find("Location: " + base_ + "new%20page.html\r"), std::string::npos) << spaced.head;
    EXPECT_EQ(Fetch(port, base_ + "new%20page.html").body, "<p>spaced</p>");

    // Not stored: from the origin while connected, the offline page when not.
    EXPECT_EQ(Fetch(port, base_ + "elsewhere?q=1").body, "from the origin: /elsewhere?q=1");
    const Got ads = Fetch(port, base_ + "ads/banner.gif");
    // A black-listed address gets no reply at all; curl reports an empty answer.
    EXPECT_EQ(ads.curl_code, CURLE_GOT_NOTHING);
    connected_ = false;
    const Got offline = Fetch(port, base_ + "elsewhere");
    EXPECT_EQ(offline.status, 504);
    EXPECT_NE(offline.body.find("Not available offline"), std::string::npos);
    // Only the "elsewhere?q=1" request reached the origin; the black-listed and offline ones
    // stopped at the proxy.
    EXPECT_EQ(origin_->requests().size(), 1u);
}

TEST_F(ProxiesTest, ForwardedRequestsKeepTheirMethodAndBody) {
    const int port = StartExternal();
    // A chunked body of "hello" and " world"; the origin must record the two chunks joined as
    // "hello world".
    const RawResult r = Raw("POST " + base_ + "form HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                            "Content-Type: text/plain\r\nConnection: close\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
                            port);
    EXPECT_NE(r.reply.find("from the origin: /form"), std::string::npos) << r.reply;
    ASSERT_EQ(origin_->requests().size(), 1u);
    EXPECT_EQ(origin_->requests()[0].method, "POST");
    EXPECT_EQ(origin_->requests()[0].body, "hello world");
    EXPECT_EQ(origin_->requests()[0].Header("content-type"), "text/plain");
}

TEST_F(ProxiesTest, LargeBodiesWaitOnDiskAndArriveWhole) {
    const int port = StartExternal();
    // 300 KiB of 'x' with a letter every 997 bytes, so a dropped, repeated or misplaced segment
    // changes the comparison.
    std::string body(300 * 1024, 'x');
    for (size_t i = 0; i < body.size(); i += 997) body[i] = static_cast<char>('a' + i % 26);
    for (const std::string method : {"POST", "PUT"}) {
        SCOPED_TRACE(method);
        const RawResult r = Raw(method + " " + base_ + "upload HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
                                port);
        EXPECT_NE(r.reply.find("from the origin: /upload"), std::string::npos) << r.reply.substr(0, 200);
        // The origin keeps every request, so back() is the one from this iteration.
        ASSERT_FALSE(origin_->requests().empty());
        EXPECT_EQ(origin_->requests().back().method, method);
        EXPECT_TRUE(origin_->requests().back().body == body);
    }
}

TEST_F(ProxiesTest, HeadsArePassedOnAsTheRulesOfHttpSay) {
    const int port = StartExternal();
    // A blank before the colon: refused, never passed on as a header.
    const RawResult blank = Raw("GET " + base_ + "x HTTP/1.1\r\nHost : evil\r\nConnection: close\r\n\r\n", port);
    EXPECT_EQ(blank.reply.substr(0, 12), "HTTP/1.1 400") << blank.reply;
    // What Connection names is for one hop only, both ways.
    HttpServer origin([](const HttpRequest&) {
        HttpReply reply;
        reply.headers = {"Content-Type: text/plain", "Connection: X-Hop", "X-Hop: 1", "X-Kept: 2"};
        reply.body = "ok";
        return reply;
    });
    // X-Secret is named in Connection and must be dropped going out; the origin's reply names
    // X-Hop, which must be dropped coming back.
    const RawResult r = Raw("GET " + origin.base() + "/y HTTP/1.1\r\nHost: x\r\nConnection: close, X-Secret\r\n"
                            "X-Secret: 1\r\nX-Visible: 2\r\n\r\n",
                            port);
    ASSERT_EQ(origin.requests().size(), 1u);
    EXPECT_EQ(origin.requests()[0].Header("x-secret"), "");
    EXPECT_EQ(origin.requests()[0].Header("x-visible"), "2");
    EXPECT_EQ(r.reply.find("X-Hop"), std::string::npos) << r.reply;
    EXPECT_NE(r.reply.find("X-Kept: 2"), std::string::npos) << r.reply;
}

TEST_F(ProxiesTest, ForwardedAnswersComeWholeAndLoopsStop) {
    const std::string big(8 << 20, 'b');
    // Replaces the origin before the proxy starts, and base_ follows the new server's port; the
    // stored documents keep the old base.
    origin_ = std::make_unique<HttpServer>([&big](const HttpRequest& r) {
        HttpReply reply;
        if (r.path == "/both") {
            // Chunked and a length that is not the body's: the chunks rule.
            reply.headers = {"Transfer-Encoding: chunked", "Content-Length: 5"};
            reply.send_length = false;
            reply.body = "3\r\nabc\r\n0\r\n\r\n";
        } else {
            reply.body = r.path == "/big" ? big : "posted: " + r.body;
        }
        return reply;
    });
    base_ = origin_->base() + "/";
    const int port = StartExternal();
    const Got both = Fetch(port, base_ + "both");
    EXPECT_EQ(both.curl_code, CURLE_OK);
    EXPECT_EQ(both.body, "abc");
    // Larger than the client takes at once: the server is held and let go.
    EXPECT_TRUE(Fetch(port, base_ + "big").body == big);
    EXPECT_TRUE(Fetch(port, base_ + "big", true).body == big);  // through a tunnel

    // A form sent to a stored address goes to the server.
    store_.options().CompareForExternal = false;
    Doc(base_ + "form", "text/html", {"<p>stored form</p>"});
    // The form's address is stored, yet a POST is forwarded: the origin's "posted: a=1" proves it.
    const RawResult posted = Raw("POST " + base_ + "form HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n"
                                 "Connection: close\r\n\r\na=1", port);
    EXPECT_NE(posted.reply.find("posted: a=1"), std::string::npos) << posted.reply;

    // A request that already went through this proxy is not sent again.
    const RawResult loop = Raw("GET " + base_ + "x HTTP/1.1\r\nHost: x\r\nVia: 1.1 quillop:" + std::to_string(port) +
                               "\r\nConnection: close\r\n\r\n", port);
    EXPECT_EQ(loop.reply.substr(0, 12), "HTTP/1.1 508");
    // Another proxy whose port begins with this one's digits is not this one.
    const RawResult other = Raw("GET " + base_ + "both HTTP/1.1\r\nHost: x\r\nVia: 1.1 quillop:" +
                                std::to_string(port) + "1, 1.0 cache\r\nConnection: close\r\n\r\n", port);
    EXPECT_NE(other.reply.find("abc"), std::string::npos) << other.reply;
}

TEST_F(ProxiesTest, LargeFilesComeWholeAndPathsStayInTheStore) {
    // 3 MiB where each byte mixes its index and its 4 KiB block number, so misplaced blocks
    // differ.
    std::string big(3 << 20, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 4096);
    Attached(page_, base_ + "video.bin", "application/octet-stream", nullptr);
    // The attachment was added without content; its file, in the image table at RecCount(), is
    // written here.
    Put(FileOf(store_.img().RecCount(), TableId::kImg), big);
    const int port = StartExternal();
    const Got got = Fetch(port, base_ + "video.bin");
    EXPECT_EQ(got.body.size(), big.size());
    EXPECT_TRUE(got.body == big);

    // Offline, an address that is not stored gets 504, so a 504 shows the path was taken as an
    // unstored address.
    connected_ = false;
    // Paths name addresses, never files: nothing outside the store is read.
    // ("%00" ends an address, so the last one is the stored logo.)
    const std::vector<std::pair<std::string, long>> paths = {
        {"../../../../etc/passwd", 504},
        {"%2e%2e%2f%2e%2e%2fetc%2fpasswd", 504},
        {"page.html%2F..%2F..%2Fetc%2Fpasswd", 504},
        {"logo.gif%00/../../etc/passwd", 200},
    };
    for (const auto& [path, status] : paths) {
        SCOPED_TRACE(path);
        const RawResult r = Raw("GET " + base_ + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", port);
        EXPECT_EQ(r.reply.substr(0, 12), "HTTP/1.1 " + std::to_string(status)) << r.reply;
        EXPECT_EQ(r.reply.find("root:"), std::string::npos);
    }
}

// Fetch with true goes through CONNECT; the plain request inside reaches the origin, and the head
// shows the tunnel's 200.
TEST_F(ProxiesTest, ConnectTunnelsOnlyWhenConnected) {
    const int port = StartExternal();
    // A tunnel to the origin, with plain HTTP inside it.
    const Got tunnelled = Fetch(port, base_ + "through-the-tunnel", true);
    EXPECT_EQ(tunnelled.body, "from the origin: /through-the-tunnel");
    EXPECT_NE(tunnelled.head.find("200 Connection established"), std::string::npos);
    connected_ = false;
    // Offline, the tunnel must fail; the origin's count stays at the one tunnelled request.
    const Got refused = Fetch(port, base_ + "x", true);
    EXPECT_NE(refused.curl_code, CURLE_OK);
    EXPECT_EQ(origin_->requests().size(), 1u);
}

TEST_F(ProxiesTest, BadAndSilentClientsAreClosed) {
    const int port = StartExternal();
    // A 1000-byte body limit and a 300 ms head time-out make each case below trip quickly.
    proxies_->external()->options().max_body_bytes = 1000;
    proxies_->external()->options().head_timeout_ms = 300;
    const std::string big_header = "GET " + base_ + "page.html HTTP/1.1\r\nHost: x\r\nX-Big: " +
                                   std::string(70 * 1024, 'a') + "\r\n\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string status;  // empty: closed without an answer
    };
    const std::vector<Case> cases = {
        {"malformed request line", "GARBAGE\r\n\r\n", "400"},
        {"head over 64 KiB", big_header, "400"},
        {"body over the limit", "POST " + base_ + "x HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n", "413"},
        {"origin form without Host", "GET /page.html HTTP/1.1\r\n\r\n", "400"},
        {"a scheme the proxy does not speak", "GET gopher://x/ HTTP/1.1\r\nHost: x\r\n\r\n", "400"},
        {"silent client", "", ""},
        {"head never finished", "GET " + base_ + "page.html HTTP/1.1\r\nHost:", "408"},
        {"tunnel with a body over the limit", "CONNECT x:443 HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n",
         "413"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RawResult r = Raw(c.bytes, port);
        EXPECT_TRUE(r.closed);
        if (c.status.empty()) {
            EXPECT_TRUE(r.reply.empty()) << r.reply;
        } else {
            EXPECT_EQ(r.reply.substr(0, 12), "HTTP/1.1 " + c.status) << r.reply.substr(0, 80);
        }
    }
    // A head that comes a byte at a time still has to arrive in time.
    const RawResult drip = Raw("GET " + base_ + "page.html HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(200, 'z'),
                               port, "127.0.0.1", "", 20);
    EXPECT_EQ(drip.reply.substr(0, 12), "HTTP/1.1 408") << drip.reply;
    // Every connection from the cases above has been closed.
    EXPECT_EQ(proxies_->external()->connections(), 0u);
    // The proxy still serves after all that.
    EXPECT_EQ(Fetch(port, base_ + "logo.gif").body, "GIF89a-bytes");
}

// Twelve idle sockets against a limit of 8; the loop spins events for up to about 10 s until 8 are
// held.
TEST_F(ProxiesTest, AClientHoldingManyConnectionsLeavesRoomForOthers) {
    const int port = StartExternal();
    proxies_->external()->options().max_connections = 8;
    std::vector<int> idle;
    for (int i = 0; i < 12; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        idle.push_back(fd);
    }
    for (int turn = 0; turn < 1000 && proxies_->external()->connections() < 8; ++turn) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_EQ(proxies_->external()->connections(), 8u);
    // The silent connections held everything: the slowest one makes room.
    EXPECT_EQ(Fetch(port, base_ + "logo.gif").body, "GIF89a-bytes");
    EXPECT_LE(proxies_->external()->connections(), 8u);
    for (int fd : idle) ::close(fd);
}

TEST_F(ProxiesTest, OnlyAllowedNetworksGetIn) {
    std::string own;
    // Keeps the last non-loopback IPv4 address found; the test needs one so the client is not on
    // loopback.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) own = a.toString().toStdString();
    }
    if (own.empty()) GTEST_SKIP() << "no address besides loopback";
    const std::string get = "GET " + base_ + "logo.gif HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    int port = StartExternal(own, "10.255.255.0/24");
    RawResult refused = Raw(get, port, own, own);
    EXPECT_TRUE(refused.closed);
    EXPECT_TRUE(refused.reply.empty()) << refused.reply;

    // Allowing exactly that address lets the stored logo through.
    port = StartExternal(own, own + "/32");
    EXPECT_NE(Raw(get, port, own, own).reply.find("GIF89a-bytes"), std::string::npos);
    // A remote client never reaches this machine's own services through it.
    const RawResult local =
        Raw("GET " + base_ + "elsewhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", port, own, own);
    EXPECT_EQ(local.reply.substr(0, 12), "HTTP/1.1 403");
    // Nor by one of its other addresses, forwarded or tunnelled.
    const RawResult by_address =
        Raw("GET http://" + own + ":1/x HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", port, own, own);
    EXPECT_EQ(by_address.reply.substr(0, 12), "HTTP/1.1 403") << by_address.reply;
    const RawResult tunnel = Raw("CONNECT " + own + ":1 HTTP/1.1\r\nHost: x\r\n\r\n", port, own, own);
    EXPECT_EQ(tunnel.reply.substr(0, 12), "HTTP/1.1 403") << tunnel.reply;
    EXPECT_TRUE(origin_->requests().empty());
}

}  // namespace
}  // namespace quillop::serving

// The Qt core application has to exist before the tests run, since they process Qt events.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
