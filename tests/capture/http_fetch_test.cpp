/*
 * Exercises HttpFetch in-process against small local servers, checking both what it sends and what
 * it leaves in the store and on disk. FetchTest pins the engine's clock to a ManualClock so date
 * comparisons stay the same from run to run, and its Fetch helper runs one fetch to its end in a
 * nested Qt event loop. HttpServer answers from a handler lambda and keeps every request for
 * inspection. BrokenServer writes a fixed head and partial body, then either stalls or closes, to
 * imitate cut transfers. Stand-alone tests cover the proxy exclusion lists, content-type sniffing
 * and the copying of credentials between addresses.
 */
#include "capture/http_fetch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>

#include "capture_fixture.h"
#include "http_server.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "base/clock.h"
#include "base/dates.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "test_util.h"

namespace quillop::capture {

using store::DecodeURL;
namespace {

using quillop::testing::Exists;
using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;
using quillop::testing::ReadFile;
using store::TElement;
using store::TableId;

// These are served as Last-Modified, and each is earlier than the time the manual clock shows
// whenever it is served, so no date lies in the engine's future.
const char* kOldDate = "Tue, 01 Dec 2026 10:00:00 GMT";
const char* kNewDate = "Thu, 10 Dec 2026 10:00:00 GMT";

// Adds fetch settings and a manual clock on top of CaptureTest, whose store, loop, Add and Element
// the tests use.
class FetchTest : public CaptureTest {
protected:
    void SetUp() override {
        CaptureTest::SetUp();
        // Keeping the conversation fills the element's messages, which many tests search for
        // request and reply lines.
        settings_.keep_comm_main = true;
        settings_.user_agent = "Mozilla/5.0 Quillop 6.1";
        // The clock is set before it is handed to the engine, so the engine never reads an unset
        // time.
        SetAt(1796212800);  // 2 Dec 2026, 12:00
        SetEngineClock(&clock_);
    }
    // Takes Unix seconds and goes through DateTimeFromTime, the same form the engine compares
    // with.
    void SetAt(std::time_t t) { clock_.Set(DateTimeFromTime(t)); }

    // With `abort`, the fetch is aborted once data has come.
    FetchOutcome Fetch(uint32_t recno, bool abort = false) {
        // The fetch and the event loop live on this stack frame, so the callback must have fired
        // and quit the loop before the outcome is returned.
        FetchOutcome out;
        QEventLoop wait;
        HttpFetch fetch(store_, loop_, settings_, TableId::kMain, recno, [&](const FetchOutcome& o) {
            out = o;
            wait.quit();
        });
        fetch.Start();
        QTimer poll;
        // The slot's context object is the fetch, so Qt drops the connection together with the
        // fetch; when armed, the timer checks every 10 ms and aborts once any byte has arrived.
        QObject::connect(&poll, &QTimer::timeout, &fetch, [&] {
            if (fetch.received() > 0) fetch.Abort();
        });
        // Without abort the timer never starts, and the fetch runs until it finishes by itself.
        if (abort) poll.start(10);
        wait.exec();
        return out;
    }

    ManualClock clock_;
    FetchSettings settings_;
};

TEST_F(FetchTest, FirstFetchThenUnchangedThenChanged) {
    std::string body = "<html><body><p>First version of the page with some words.</p></body></html>";
    std::string modified = kOldDate;
    HttpServer server([&](const HttpRequest&) {
        return HttpReply{200, "OK",
                         {"Content-Type: text/html; charset=utf-8", "Last-Modified: " + modified,
                          "ETag: \"v1\"", "Accept-Ranges: bytes"},
                         body};
    });
    uint32_t page = Add(server.base() + "/page.html");
    FetchOutcome o = Fetch(page);
    EXPECT_EQ(o.status, 200);
    EXPECT_TRUE(o.stored);
    // A first capture is stored but not counted as modified, since there is no earlier version to
    // differ from.
    EXPECT_FALSE(o.modified);
    ASSERT_EQ(server.requests().size(), 1u);  // never fetched: no HEAD
    EXPECT_EQ(server.requests()[0].method, "GET");
    TElement e = Element(page);
    const std::string file = e.LocalFileName();
    EXPECT_EQ(ReadFile(file), body);
    EXPECT_EQ(e.GetContentType(), "text/html; charset=utf-8");
    EXPECT_EQ(e.GetEtag(), "\"v1\"");
    EXPECT_EQ(e.GetSize(), static_cast<int64_t>(body.size()));
    // A newly captured page starts as unread and complete.
    EXPECT_FALSE(e.IsRead());
    EXPECT_TRUE(e.IsComplete());
    EXPECT_GT(e.GetLastModified(), 46000);
    EXPECT_NE(e.GetMessages().find("Document not yet downloaded"), std::string::npos);
    // After a complete transfer no partial file, the version numbered 0, is left behind.
    EXPECT_FALSE(Exists(store::VersionFileName(file, 0)));

    // Unchanged: the HEAD says so, no GET follows.
    o = Fetch(page);
    EXPECT_EQ(o.status, 200);
    EXPECT_FALSE(o.stored);
    // The stored Last-Modified still matches, so the HEAD alone settles it and no GET follows;
    // this call adds one request.
    EXPECT_EQ(server.requests().back().method, "HEAD");
    EXPECT_NE(Element(page).GetMessages().find("hasn't been modified"), std::string::npos);

    // Changed: HEAD, then a conditional GET, and a new version.
    modified = kNewDate;
    // The clock moves past kNewDate so that the new Last-Modified is not in the future.
    SetAt(1796904000);  // 10 Dec, 12:00
    body = "<html><body><p>Second version, with other words entirely.</p></body></html>";
    o = Fetch(page);
    EXPECT_TRUE(o.stored);
    EXPECT_TRUE(o.modified);
    // So far GET, HEAD, then HEAD and GET for the change: at least four requests.
    ASSERT_GE(server.requests().size(), 4u);
    EXPECT_EQ(server.requests().back().method, "GET");
    EXPECT_FALSE(server.requests().back().Header("if-modified-since").empty());
    EXPECT_EQ(ReadFile(file), body);
    // The earlier body is kept aside under version number 2.
    EXPECT_TRUE(Exists(store::VersionFileName(file, 2)));
    EXPECT_NE(Element(page).GetMessages().find("different from the old one"), std::string::npos);

    // A new date but the same text: no version, the partial file goes.
    modified = "Fri, 11 Dec 2026 10:00:00 GMT";
    // The download under the new date is compared with the stored file; as they are identical, no
    // version 3 is made and the partial file is removed.
    SetAt(1797076800);  // 12 Dec, 12:00
    o = Fetch(page);
    EXPECT_FALSE(o.stored);
    EXPECT_NE(Element(page).GetMessages().find("identical to the old one"), std::string::npos);
    EXPECT_FALSE(Exists(store::VersionFileName(file, 0)));
    EXPECT_FALSE(Exists(store::VersionFileName(file, 3)));
}

TEST_F(FetchTest, ResumeRangesAndServersThatIgnoreThem) {
    const std::string body(20000, 'r');
    bool honour_range = true;
    HttpServer server([&](const HttpRequest& r) {
        const std::string range = r.Header("range");
        if (honour_range && range.rfind("bytes=", 0) == 0) {
            // stoul reads leading digits and stops at the dash: "bytes=7000-" gives 7000.
            size_t from = std::stoul(range.substr(6));
            // For a start of 7000 and 20000 bytes this sends "bytes 7000-19999/20000" and the last
            // 13000 bytes.
            return HttpReply{206,
                             "Partial Content",
                             {"Content-Type: text/plain", "Content-Range: bytes " + std::to_string(from) + "-" +
                                                              std::to_string(body.size() - 1) + "/" +
                                                              std::to_string(body.size())},
                             body.substr(from)};
        }
        return HttpReply{200, "OK", {"Content-Type: text/plain", "Accept-Ranges: bytes"}, body};
    });
    // The first pass honours ranges; the second gets the whole body with status 200 even though it
    // asked for a range.
    for (bool honour : {true, false}) {
        honour_range = honour;
        uint32_t page = Add(server.base() + "/file" + std::to_string(honour) + ".txt");
        TElement e = Element(page);
        e.SetContentType("text/plain");
        // Committed before the fetch opens the same record, so the fetch sees this content type.
        e.table().Commit();
        const std::string partial = store::VersionFileName(e.LocalFileName(), 0);
        std::filesystem::create_directories(store::FolderPart(partial));
        // The first 7000 bytes act as an earlier, cut transfer; a resume must ask for
        // "bytes=7000-".
        quillop::testing::WriteFile(partial, body.substr(0, 7000));
        // A partial file from an earlier attempt, checked before.
        e.SetLastVerified(46000);
        e.table().Commit();
        FetchOutcome o = Fetch(page);
        EXPECT_TRUE(o.stored) << honour;
        EXPECT_EQ(ReadFile(Element(page).LocalFileName()), body) << honour;
        // When the server ignores the range, one more request follows the ranged one, so the Range
        // header is read from the request before last.
        EXPECT_EQ(server.requests()[server.requests().size() - (honour ? 1 : 2)].Header("range"),
                  "bytes=7000-")
            << honour;
    }
}

TEST_F(FetchTest, ErrorsRelocationsFormsAndSecrets) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path.rfind("/hops", 0) == 0) {  // /hops<total>_<done>
            // "/hops6_0" gives total 6 (digits after "/hops") and done 0 (digits after '_'); each
            // reply moves done up by one until it equals total.
            const int total = std::stoi(r.path.substr(5)), done = std::stoi(r.path.substr(r.path.find('_') + 1));
            if (done == total) return HttpReply{200, "OK", {"Content-Type: text/html"}, "arrived"};
            return HttpReply{302, "Found",
                             {"Location: /hops" + std::to_string(total) + "_" + std::to_string(done + 1)}, ""};
        }
        if (r.path == "/form") return HttpReply{200, "OK", {"Content-Type: text/html"}, "posted " + r.body};
        if (r.path == "/cookie") {
            return HttpReply{200, "OK", {"Content-Type: text/html", "Set-Cookie: token=VERYSECRET"}, "x"};
        }
        return HttpReply{404, "Not Found", {"Content-Type: text/html"}, "missing"};
    });
    uint32_t missing = Add(server.base() + "/nothing.html");
    FetchOutcome o = Fetch(missing);
    EXPECT_EQ(o.status, 404);
    EXPECT_FALSE(o.stored);
    EXPECT_EQ(Element(missing).GetStatusNumber(), 404);
    EXPECT_FALSE(Exists(store::VersionFileName(Element(missing).LocalFileName(), 0)));

    // Six relocations are followed (the element remembers where it ended),
    // the seventh is one too many.
    uint32_t six = Add(server.base() + "/hops6_0");
    o = Fetch(six);
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(Element(six).GetLocation(), server.base() + "/hops6_6");
    EXPECT_EQ(ReadFile(Element(six).LocalFileName()), "arrived");
    uint32_t seven = Add(server.base() + "/hops7_0");
    o = Fetch(seven);
    EXPECT_EQ(o.status, store::status::kTooRelocations);
    EXPECT_FALSE(o.stored);

    uint32_t form = Add(server.base() + "/form??q=words&x=1");
    o = Fetch(form);
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(server.requests().back().method, "POST");
    EXPECT_EQ(ReadFile(Element(form).LocalFileName()), "posted q=words&x=1");

    // Passwords in the address and cookie values never reach the log.
    const std::string base = server.base();
    uint32_t secret = Add("http://me:hunter2@" + base.substr(7) + "/cookie");
    TElement e = Element(secret);
    // With the cookies flag set, the Set-Cookie reply is handled and appears in the log only
    // masked.
    e.SetStatus(store::flag::kCookies, true);
    e.table().Commit();
    o = Fetch(secret);
    const std::string log = Element(secret).GetMessages();
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
    EXPECT_EQ(log.find("VERYSECRET"), std::string::npos) << log;
    EXPECT_NE(log.find("Set-Cookie: ***"), std::string::npos) << log;

    // A partial file that cannot be written ends the transfer with a clear
    // message; the stored version is untouched.
    uint32_t blocked = Add(server.base() + "/form??a=1");
    TElement b = Element(blocked);
    b.SetContentType("text/html");
    b.table().Commit();
    const std::string file = Element(blocked).LocalFileName();
    std::filesystem::create_directories(store::FolderPart(file));
    quillop::testing::WriteFile(file, "kept");
    // A folder where the partial file would be makes it impossible to open for writing.
    std::filesystem::create_directory(store::VersionFileName(file, 0));  // in the way
    o = Fetch(blocked);
    EXPECT_EQ(o.status, store::status::kFileInUse);
    EXPECT_EQ(ReadFile(file), "kept");
    EXPECT_NE(Element(blocked).GetMessages().find("cannot be written"), std::string::npos);

    // A disk that fills up while the body comes (the partial file leads to
    // /dev/full, where every write fails for want of room): the transfer
    // ends as a full disk, and the stored version is untouched.
    uint32_t full = Add(server.base() + "/form??a=2");
    TElement f = Element(full);
    f.SetContentType("text/html");
    f.table().Commit();
    const std::string full_file = Element(full).LocalFileName();
    std::filesystem::create_directories(store::FolderPart(full_file));
    quillop::testing::WriteFile(full_file, "kept");
    // The symlink is followed when the partial file is opened, so every body write fails.
    std::filesystem::create_symlink("/dev/full", store::VersionFileName(full_file, 0));
    o = Fetch(full);
    EXPECT_EQ(o.status, store::status::kDiskFull);
    EXPECT_EQ(ReadFile(full_file), "kept");
}

TEST_F(FetchTest, CookiesGoFromOneElementToTheNext) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path == "/login") {
            return HttpReply{200, "OK", {"Content-Type: text/html", "Set-Cookie: session=abc; Path=/"}, "in"};
        }
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "page"};
    });
    const uint32_t login = Add(server.base() + "/login");
    const uint32_t page = Add(server.base() + "/page");
    const uint32_t without = Add(server.base() + "/page?plain");
    TElement e = Element(without);
    // Only the third element has cookies turned off; the second sends the cookie the first one's
    // reply set.
    e.SetStatus(store::flag::kCookies, false);
    e.table().Commit();
    Fetch(login);
    Fetch(page);
    EXPECT_EQ(server.requests().back().Header("cookie"), "session=abc");
    Fetch(without);
    EXPECT_EQ(server.requests().back().Header("cookie"), "");
}

// A server that sends the head and part of the body, then either stalls or
// closes the connection.
class BrokenServer {
public:
    // listen without a port lets the system choose a free one, which base() reports.
    BrokenServer(std::string head_and_part, bool close) {
        server_.listen(QHostAddress::LocalHost);
        // Each socket is kept so it stays open; a stalled server just never writes again.
        QObject::connect(&server_, &QTcpServer::newConnection, [this, head_and_part, close] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                held_.push_back(s);
                // Every time the client sends something, the request is read and dropped and the
                // same bytes are written again.
                QObject::connect(s, &QTcpSocket::readyRead, s, [s, head_and_part, close] {
                    s->readAll();
                    s->write(head_and_part.data(), static_cast<qint64>(head_and_part.size()));
                    s->flush();
                    // Closing after the flush ends the connection with the body short of its
                    // Content-Length.
                    if (close) s->disconnectFromHost();
                });
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

private:
    QTcpServer server_;
    std::vector<QTcpSocket*> held_;
};

TEST_F(FetchTest, StalledAndCutTransfersKeepWhatCame) {
    const std::string part(400, 'p');
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n"
        "Accept-Ranges: bytes\r\n\r\n";
    // Stalls after its head: the low-speed limit ends it as a time-out.
    // (Bytes that did come would keep curl's averaged speed up for seconds.)
    {
        // This server lives only in this block and is gone before the cut case starts.
        BrokenServer stalled(head, false);
        settings_.timeout_s = 1;
        uint32_t page = Add(stalled.base() + "/slow.txt");
        FetchOutcome o = Fetch(page);
        EXPECT_EQ(o.status, store::status::kTimeOut);
        EXPECT_FALSE(o.stored);
        EXPECT_EQ(Element(page).GetStatusNumber(), store::status::kTimeOut);
    }
    // Cut in the middle: the 400 bytes stay in the partial file, the element
    // is not complete, and the next fetch asks for the rest.
    BrokenServer cut(head + part, true);
    uint32_t page = Add(cut.base() + "/cut.txt");
    FetchOutcome o = Fetch(page);
    // A cut connection is reported as a partial transmission rather than as an error-free result.
    EXPECT_EQ(o.status, store::status::kPartialTransmission);
    EXPECT_FALSE(o.complete);
    TElement e = Element(page);
    EXPECT_FALSE(e.IsComplete());
    const std::string partial = store::VersionFileName(e.LocalFileName(), 0);
    EXPECT_EQ(ReadFile(partial), part);
    // No complete body ever came, so no stored file exists; only the partial one does.
    EXPECT_FALSE(Exists(e.LocalFileName()));

    const std::string rest(600, 'q');
    HttpServer server([&](const HttpRequest& r) {
        if (r.Header("range") == "bytes=400-") {
            return HttpReply{206, "Partial Content", {"Content-Type: text/plain", "Content-Range: bytes 400-999/1000"},
                             rest};
        }
        return HttpReply{200, "OK", {"Content-Type: text/plain", "Accept-Ranges: bytes"}, part + rest};
    });
    // The same record now points at the working server, whose port differs from the cut one.
    e.SetURL(server.base() + "/cut.txt");
    e.SetLastVerified(46000);
    e.table().Commit();
    std::filesystem::create_directories(store::FolderPart(partial));
    // The local file name is read again after the address has changed, and the 400 bytes are
    // written under that name so the resume can find them.
    quillop::testing::WriteFile(store::VersionFileName(Element(page).LocalFileName(), 0), part);
    o = Fetch(page);
    EXPECT_TRUE(o.stored);
    // The resume starts right after the 400 bytes already held.
    EXPECT_EQ(server.requests().back().Header("range"), "bytes=400-");
    EXPECT_EQ(ReadFile(Element(page).LocalFileName()), part + rest);
}

// One rule for every scheme: the list excludes (or, after "+", includes)
// the addresses it names, whatever their scheme.
TEST(ProxyChoice, WithoutProxyListsIncludeOrExclude) {
    // list is the without-proxy list, address the one fetched, and proxy whether the proxy is
    // still used.
    struct Case {
        const char* list;
        const char* address;
        bool proxy;
    } cases[] = {
        {"", "http://a.example/", true},
        {"a.example", "http://A.Example/page", false},
        {"a.example", "http://b.example/", true},
        {"+a.example; c.example", "http://c.example/x", true},
        {"+a.example", "http://b.example/", false},
        // FTP and HTTPS addresses follow the same list.
        {"host1;host2", "ftp://host2/pub/f.txt", false},
        {"host1;host2", "ftp://host3/pub/f.txt", true},
        {"host1;host2", "https://host1/login", false},
        {"+host1", "ftp://host1/pub/", true},
        {"+host1", "ftp://joe:pw@host1/pub/", true},
        {"+host1", "https://host2/", false},
        // An entry with its scheme names that scheme only.
        {"https://secure.example", "http://secure.example/", true},
        {"https://secure.example", "https://secure.example/a", false},
        // The environment's no_proxy forms: domains, commas, a star.
        {"localhost,.corp.example", "http://intranet.corp.example/", false},
        {"localhost,.corp.example", "ftp://files.corp.example:2121/x", false},
        {"localhost,.corp.example", "http://corp.example/", false},
        {"localhost,.corp.example", "http://notcorp.example/", true},
        {"*.corp.example", "https://a.corp.example/", false},
        {"*", "http://anything/", false},
        // A host is that host and its domain, not a longer name.
        {"example.com", "http://www.example.com/", false},
        {"example.com", "http://example.com.evil.test/", true},
        {"host:2121", "ftp://host:2121/pub/", false},
        {"host:2121", "ftp://host/pub/", true},
        {"host/private", "http://host/private/a", false},
        {"host/private", "http://host/public/a", true},
    };
    // The list and the address are printed with any failure, so the failing case can be told
    // apart.
    for (const Case& c : cases) EXPECT_EQ(ProxyApplies(c.list, c.address), c.proxy) << c.list << " " << c.address;
}

}  // namespace
}  // namespace quillop::capture

namespace quillop::capture {
namespace {

TEST(ContentType, TheServersWordCheckedAgainstTheData) {
    quillop::testing::TempDir dir;
    // The length is given explicitly because the data holds NUL bytes, at which a plain char
    // pointer would stop.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    struct Case {
        std::string data, address, proposed, expected;
    } cases[] = {
        {png, "http://a/x.gif", "image/gif", "image/png"},
        {png, "http://a/x.png", "image/png", "image/png"},
        {"GIF89a\x01\x00\x01\x00", "http://a/x.png", "image/png", "image/gif"},
        {"body { color: red }", "http://a/s.css", "text/css", "text/css"},
        {"<html><body>Not found</body></html>", "http://a/s.css", "text/css", "text/html"},
        {"<html><body>hi</body></html>", "http://a/", "text/html; charset=utf-8", "text/html; charset=utf-8"},
        {"<html><body>hi</body></html>", "http://a/", "text/plain", "text/plain"},
        {"just words", "http://a/notes.txt", "", "text/plain"},
        {std::string(40, '\0'), "http://a/blob", "", "text/html"},
        {std::string(40, '\0'), "http://a/blob", "application/x-thing", "application/x-thing"},
    };
    // The same file is rewritten for each case, so only that case's bytes are sniffed.
    for (const Case& c : cases) {
        const std::string file = dir / "data";
        quillop::testing::WriteFile(file, c.data);
        EXPECT_EQ(ContentTypeFromData(file, c.address, c.proposed), c.expected) << c.proposed << " " << c.address;
    }
    // Too short to be told by its first bytes: the database answers, no crash.
    quillop::testing::WriteFile(dir / "short", "RIFFxy");
    EXPECT_FALSE(ContentTypeFromData(dir / "short", "http://a/i.webp", "image/webp").empty());
    // The user and password of the second address are put on the first.
    EXPECT_EQ(WithCredentialsOf("http://h/p/x.html", "http://u:pw@h/p/"), "http://u:pw@h/p/x.html");
    // A login already on the first address is replaced, not kept.
    EXPECT_EQ(WithCredentialsOf("http://old@h/x", "http://u@h/"), "http://u@h/x");
    // An '@' in the path is no login, so an empty string comes back.
    EXPECT_EQ(WithCredentialsOf("http://h/x", "http://h/p@q"), "");
}

}  // namespace
}  // namespace quillop::capture

namespace quillop::capture {
namespace {

class FetchFaultTest : public FetchTest {
protected:
    // An element that already holds a good version.
    uint32_t WithGoodVersion(const std::string& url) {
        const uint32_t recno = Add(url);
        TElement e = Element(recno);
        e.SetContentType("text/plain");
        e.SetLastModified(46000);
        e.SetDateDownLoaded(46000);
        e.SetLastVerified(46000);
        e.table().Commit();
        // The folder is made first, because the stored file's folder may not exist yet.
        std::filesystem::create_directories(store::FolderPart(e.LocalFileName()));
        quillop::testing::WriteFile(e.LocalFileName(), "the good version");
        return recno;
    }
};

TEST_F(FetchFaultTest, ATransferThatEndsShortNeverBecomesAVersion) {
    const std::string part(400, 'p');
    // qCompress puts a four-byte length before its zlib data; dropping it leaves what a deflate
    // Content-Encoding carries.
    const QByteArray packed = qCompress(QByteArray(20000, 'z')).mid(4);  // a zlib stream
    struct Case {
        const char* what;
        std::string answer;   // head and part of the body; the server then closes
        bool abort = false;   // the server stalls and the fetch is aborted
    } cases[] = {
        {"chunked body cut", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n"
                             "3e8\r\n" + part},
        {"compressed body cut", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Encoding: deflate\r\n"
                                "Content-Length: " + std::to_string(packed.size()) + "\r\n\r\n" +
                                packed.left(packed.size() / 2).toStdString()},
        {"aborted", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "3e8\r\n" + part, true},
    };
    for (const Case& c : cases) {
        // The server closes after its bytes, except in the aborted case, where it stalls and Fetch
        // aborts once data has come.
        BrokenServer server(c.answer, !c.abort);
        const uint32_t page = WithGoodVersion(server.base() + "/p.txt?" + c.what);
        const FetchOutcome out = Fetch(page, c.abort);
        TElement e = Element(page);
        EXPECT_LT(out.status, 0) << c.what;
        EXPECT_FALSE(out.stored) << c.what;
        EXPECT_EQ(ReadFile(e.LocalFileName()), "the good version") << c.what;
        // No version 2 means the good version was never moved aside for a new one.
        EXPECT_FALSE(Exists(store::VersionFileName(e.LocalFileName(), 2))) << c.what;
        // The bytes that did come stay in the partial file, ready for a resume.
        EXPECT_FALSE(ReadFile(store::VersionFileName(e.LocalFileName(), 0)).empty()) << c.what;  // for a resume
    }
}

TEST_F(FetchFaultTest, BodiesAndTransfersHaveTheirLimits) {
    // Too large, plain or as a small compressed bomb: its own result, and
    // nothing of it kept.
    const QByteArray bomb = qCompress(QByteArray(200000, 'z')).mid(4);
    HttpServer server([&](const HttpRequest& r) {
        if (r.path == "/bomb") {
            return HttpReply{200, "OK", {"Content-Type: text/plain", "Content-Encoding: deflate"}, bomb.toStdString()};
        }
        return HttpReply{200, "OK", {"Content-Type: text/plain"}, std::string(50000, 'p')};
    });
    // The limit lies below both the 50000 plain bytes and the inflated bomb.
    settings_.max_document_bytes = 10000;
    for (const char* path : {"/plain", "/bomb"}) {
        const uint32_t page = WithGoodVersion(server.base() + path);
        const FetchOutcome o = Fetch(page);
        EXPECT_EQ(o.status, store::status::kDocumentTooLarge) << path;
        EXPECT_FALSE(o.stored) << path;
        TElement e = Element(page);
        EXPECT_EQ(ReadFile(e.LocalFileName()), "the good version") << path;
        // Nothing of an oversized body is kept, not even as a partial file.
        EXPECT_FALSE(Exists(store::VersionFileName(e.LocalFileName(), 0))) << path;
        EXPECT_NE(e.GetMessages().find("largest size"), std::string::npos) << path;
    }
    // A server that sends its head and then nothing more is cut at the
    // transfer's whole time, long before its silence would end it.
    BrokenServer drip("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\nfirst", false);
    settings_.max_transfer_seconds = 1;
    // With a silence limit of 600 seconds, only the one-second limit on the whole transfer can end
    // this within the test.
    settings_.timeout_s = 600;
    const FetchOutcome o = Fetch(Add(drip.base() + "/drip.txt"));
    EXPECT_EQ(o.status, store::status::kTransferTooLong);
}

TEST_F(FetchFaultTest, CapturedFilesAndFoldersAreTheUsersAlone) {
    // A umask of 022 would leave read bits for group and others, so clear bits here show that the
    // fetch sets its own modes.
    const mode_t old_mask = ::umask(022);
    HttpServer server([](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/html"}, "secret"}; });
    const uint32_t page = Add(server.base() + "/private.html");
    EXPECT_TRUE(Fetch(page).stored);
    ::umask(old_mask);
    const std::string file = Element(page).LocalFileName();
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // No bit for group or others may be set, on the file or on its folder.
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
    ASSERT_EQ(::stat(store::FolderPart(file).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
}

TEST_F(FetchFaultTest, EveryBodyIsComparedAndRequestsKeepTheirEscapes) {
    // A server whose Last-Modified never moves, and which ignores
    // If-Modified-Since: a changed body must still be stored.
    std::string body = "first words";
    HttpServer server([&](const HttpRequest&) {
        return HttpReply{200, "OK", {"Content-Type: text/plain", std::string("Last-Modified: ") + kOldDate}, body};
    });
    const uint32_t page = Add(server.base() + "/feed.php?id=1");
    EXPECT_TRUE(Fetch(page).stored);
    body = "other words altogether";
    SetAt(1796904000);
    const FetchOutcome o = Fetch(page);
    // The conditional GET still went out, and the server answered 200 with the new body
    // regardless.
    EXPECT_FALSE(server.requests().back().Header("if-modified-since").empty());
    EXPECT_TRUE(o.stored);
    EXPECT_EQ(ReadFile(Element(page).LocalFileName()), body);

    // A link as a page writes it, stored decoded, goes out as it was written.
    const uint32_t query = Add(DecodeURL(server.base() + "/s.html?q=C%2B%2B&x=a%26b&y=%23top"));
    Fetch(query);
    // The request path shows the original escapes, not the decoded characters.
    EXPECT_EQ(server.requests().back().path, "/s.html?q=C%2B%2B&x=a%26b&y=%23top");
}

}  // namespace
}  // namespace quillop::capture
