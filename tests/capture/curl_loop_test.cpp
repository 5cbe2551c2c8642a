/*
 * Tests CurlLoop, which runs HTTP transfers on the Qt event loop. Each fetch wraps a Request in a
 * Transfer whose callbacks collect header lines, body bytes and the final Response. The test then
 * waits on a local QEventLoop until on_done fires. A local HttpServer answers with scripted
 * replies and records every request, so the tests can check both what the loop sent and how
 * answers and failures became Response fields and status numbers. One loop is reused for many
 * fetches within a test, and the QCoreApplication made in main must exist before any test runs.
 */
#include "capture/curl_loop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>

#include "http_server.h"
#include "store/status_texts.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;

// Runs one transfer to its end on the event loop.
struct Outcome {
    // Copied from the finished transfer inside on_done: status, reason and the values parsed from
    // the answer headers.
    Response response;
    std::string body;
    // The header trace as the loop reports it; the expectations below show sent lines prefixed "->
    // " and received ones "<- ".
    std::vector<std::string> lines;
};

// The callbacks capture out and wait by reference, so Fetch may only return after on_done has run,
// which wait.exec() guarantees. With refuse_data the chunk is still appended but on_data returns
// false, which the loop must treat as an abort.
Outcome Fetch(CurlLoop& loop, Request request, bool refuse_data = false) {
    Outcome out;
    QEventLoop wait;
    auto t = std::make_unique<Transfer>(std::move(request));
    t->on_header = [&out](const std::string& line) { out.lines.push_back(line); };
    t->on_data = [&out, refuse_data](const char* d, size_t n) {
        out.body.append(d, n);
        return !refuse_data;
    };
    t->on_done = [&out, &wait](Transfer& done) {
        out.response = done.response();
        wait.quit();
    };
    // Start takes ownership of the transfer; it is started before exec so that on_done can quit
    // the local loop.
    loop.Start(std::move(t));
    wait.exec();
    return out;
}

TEST(CurlLoop, GetHeadAndTheResponseValues) {
    HttpServer server([](const HttpRequest& r) {
        HttpReply reply;
        reply.headers = {"Content-Type: text/html; charset=utf-8",
                         "Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT",
                         "Date: Sun, 13 Dec 2026 09:00:00 GMT", "ETag: \"abc\"",
                         "Accept-Ranges: bytes"};
        // The body echoes the user-agent header, so the body check also proves the agent string
        // reached the server.
        reply.body = "<p>hello " + r.Header("user-agent") + "</p>";
        return reply;
    });
    CurlLoop loop;
    Request get;
    get.url = server.base() + "/page.html";
    get.user_agent = "Quillop 6.1";
    get.referer = "http://parent.example/";
    Outcome o = Fetch(loop, get);
    EXPECT_EQ(o.response.status, 200);
    EXPECT_EQ(o.body, "<p>hello Quillop 6.1</p>");
    EXPECT_EQ(o.response.content_type, "text/html; charset=utf-8");
    EXPECT_EQ(o.response.etag, "\"abc\"");
    EXPECT_TRUE(o.response.accept_ranges);
    // Both date headers must come back parsed into numbers on the Response, not as text.
    EXPECT_EQ(o.response.last_modified, 1796119200);
    EXPECT_EQ(o.response.date, 1797152400);
    EXPECT_EQ(o.response.reason, "OK");
    EXPECT_EQ(server.requests().back().Header("referer"), "http://parent.example/");
    // If the trace format changes, these two searches for a request line and a received header
    // must change with it.
    EXPECT_NE(std::find(o.lines.begin(), o.lines.end(), "-> GET /page.html HTTP/1.1"), o.lines.end());
    EXPECT_NE(std::find(o.lines.begin(), o.lines.end(), "<- ETag: \"abc\""), o.lines.end());

    // The same Request is reused with only the method changed; a HEAD answer gives the status but
    // no body.
    get.method = Request::Method::kHead;
    o = Fetch(loop, get);
    EXPECT_EQ(o.response.status, 200);
    EXPECT_EQ(o.body, "");
    EXPECT_EQ(server.requests().back().method, "HEAD");
}

TEST(CurlLoop, RelocationsRangesConditionsAndPosts) {
    HttpServer server([](const HttpRequest& r) {
        HttpReply reply;
        // A path /hopN redirects to /hop(N+1) until /hop10 answers 200, so starting at /hopK takes
        // 10 - K relocations.
        if (r.path.rfind("/hop", 0) == 0) {
            int n = std::stoi(r.path.substr(4));
            reply.status = 302;
            reply.reason = "Found";
            reply.headers = {"Location: /hop" + std::to_string(n + 1)};
            if (n == 10) reply = HttpReply{200, "OK", {}, "arrived"};  // the chain's end
            return reply;
        }
        if (r.path == "/range") {
            const std::string body = "0123456789";
            if (r.Header("range") == "bytes=4-") {
                return HttpReply{206, "Partial Content", {"Content-Range: bytes 4-9/10"}, body.substr(4)};
            }
            return HttpReply{200, "OK", {}, body};
        }
        if (r.path == "/cond") {
            if (!r.Header("if-modified-since").empty()) return HttpReply{304, "Not Modified", {}, ""};
            return HttpReply{200, "OK", {"Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT"}, "fresh"};
        }
        if (r.path == "/form") return HttpReply{200, "OK", {}, "got " + r.body};
        return HttpReply{404, "Not Found", {}, "no"};
    });
    CurlLoop loop;
    Request r;
    r.url = server.base() + "/hop4";
    Outcome o = Fetch(loop, r);  // 6 relocations: hop4 to hop10
    EXPECT_EQ(o.response.status, 200);
    EXPECT_EQ(o.body, "arrived");
    // redirects counts each Location followed, and effective_url is the address finally answered.
    EXPECT_EQ(o.response.redirects, 6);
    EXPECT_EQ(o.response.effective_url, server.base() + "/hop10");
    r.url = server.base() + "/hop3";  // the seventh relocation is refused
    o = Fetch(loop, r);
    // From hop3 the chain needs seven relocations, one more than the loop follows, so the result
    // is kTooRelocations rather than any status from the server.
    EXPECT_EQ(o.response.status, store::status::kTooRelocations);

    r.url = server.base() + "/range";
    // range_from = 4 must produce the header "bytes=4-", the only form the server answers with 206
    // and the tail of the body.
    r.range_from = 4;
    o = Fetch(loop, r);
    EXPECT_EQ(o.response.status, 206);
    EXPECT_EQ(o.body, "456789");
    // -1 clears the range before the Request is reused.
    r.range_from = -1;

    r.url = server.base() + "/cond";
    // A nonzero if_modified_since must send If-Modified-Since; the server answers 304 with no body
    // whenever that header is present.
    r.if_modified_since = 1796119200;
    o = Fetch(loop, r);
    EXPECT_EQ(o.response.status, 304);
    EXPECT_EQ(o.body, "");
    // Reset to 0 so the following POST carries no condition.
    r.if_modified_since = 0;

    r.url = server.base() + "/form";
    // A POST sends post_data as the body, with content_type as its Content-Type header.
    r.method = Request::Method::kPost;
    r.post_data = "a=1&b=two";
    r.content_type = "application/x-www-form-urlencoded";
    o = Fetch(loop, r);
    EXPECT_EQ(o.body, "got a=1&b=two");
    EXPECT_EQ(server.requests().back().Header("content-type"), "application/x-www-form-urlencoded");
}

TEST(CurlLoop, CookiesAreSharedAndKept) {
    quillop::testing::TempDir dir;
    // The jar sits in a fresh temporary folder, so each run starts with no stored cookies.
    const std::string jar = dir / "cookies.txt";
    HttpServer server([](const HttpRequest& r) {
        if (r.path == "/login") return HttpReply{200, "OK", {"Set-Cookie: session=s3cr3t; Path=/"}, "in"};
        return HttpReply{200, "OK", {}, "cookie=" + r.Header("cookie")};
    });
    {
        // A loop given a jar path keeps its cookies in that file; this inner scope ends the loop
        // before the file is inspected and reopened.
        CurlLoop loop(jar);
        Request r;
        // With cookies set, the request both stores Set-Cookie answers and sends the matching
        // cookies.
        r.cookies = true;
        r.url = server.base() + "/login";
        Fetch(loop, r);
        r.url = server.base() + "/page";
        EXPECT_EQ(Fetch(loop, r).body, "cookie=session=s3cr3t");
        // CookiesFor reads the loop's jar directly; any path on the host matches because the
        // cookie was set with Path=/.
        EXPECT_EQ(loop.CookiesFor(server.base() + "/x"), "session=s3cr3t");
        r.cookies = false;  // an element without cookies sends none
        EXPECT_EQ(Fetch(loop, r).body, "cookie=");
    }
    struct stat st {};
    ASSERT_EQ(::stat(jar.c_str(), &st), 0);
    // The jar must be readable and writable by its owner alone, since it holds session cookies.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    CurlLoop again(jar);  // the jar outlives the run
    Request r;
    r.cookies = true;
    r.url = server.base() + "/page";
    EXPECT_EQ(Fetch(again, r).body, "cookie=session=s3cr3t");
    // SetCookie stores a cookie as if a Set-Cookie header had come from the given address, and
    // reports whether it was accepted.
    EXPECT_TRUE(again.SetCookie(server.base() + "/", "other=1; Path=/"));
    EXPECT_NE(again.CookiesFor(server.base() + "/").find("other=1"), std::string::npos);
}

TEST(CurlLoop, FailuresBecomeNegativeStatuses) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path == "/cut") {
            HttpReply reply{200, "OK", {}, std::string(5000, 'x')};
            // The server ends the answer after 100 of the 5000 body bytes.
            reply.cut_after = 100;
            return reply;
        }
        if (r.path == "/slow") {
            HttpReply reply{200, "OK", {}, "late"};
            reply.delay_ms = 4000;
            return reply;
        }
        return HttpReply{200, "OK", {}, std::string(100000, 'y')};
    });
    CurlLoop loop;
    Request r;
    r.url = server.base() + "/cut";
    EXPECT_EQ(Fetch(loop, r).response.status, store::status::kPartialTransmission);
    r.url = server.base() + "/big";
    // The data callback refuses the first chunk, which must end the transfer as aborted.
    EXPECT_EQ(Fetch(loop, r, /*refuse_data=*/true).response.status, store::status::kAborted);
    r.url = server.base() + "/slow";
    // With a one-second low-speed limit, the server's four-second silence counts as a stall.
    r.low_speed_timeout_s = 1;
    EXPECT_EQ(Fetch(loop, r).response.status, store::status::kTimeOut);
    r.url = "http://127.0.0.1:1/";  // nobody listens there
    EXPECT_EQ(Fetch(loop, r).response.status, store::status::kNotResponding);
    // A failed name lookup gets the temporary variant of "not responding", unlike a refused
    // connection.
    r.url = "http://unknown-host.invalid/";
    EXPECT_EQ(Fetch(loop, r).response.status, store::status::kNotRespondingTemp);

    // An abort ends a running transfer at once with -7.
    HttpServer slow([](const HttpRequest&) {
        HttpReply reply{200, "OK", {}, "x"};
        reply.delay_ms = 5000;
        return reply;
    });
    Outcome o;
    QEventLoop wait;
    Request req;
    req.url = slow.base() + "/";
    // This transfer is built by hand instead of through Fetch, because the test needs the id that
    // Start returns.
    auto t = std::make_unique<Transfer>(req);
    t->on_done = [&](Transfer& done) {
        o.response = done.response();
        wait.quit();
    };
    uint64_t id = loop.Start(std::move(t));
    // The abort comes 100 ms in, far inside the 5000 ms delay, so no answer can have arrived yet.
    QTimer::singleShot(100, [&] { loop.Abort(id); });
    wait.exec();
    EXPECT_EQ(o.response.status, store::status::kAborted);
    // running() counts transfers the loop still holds; an aborted one must be gone once on_done
    // has been called.
    EXPECT_EQ(loop.running(), 0u);
}

}  // namespace
}  // namespace quillop::capture

// QEventLoop and QTimer in the tests need a QCoreApplication to exist first.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
