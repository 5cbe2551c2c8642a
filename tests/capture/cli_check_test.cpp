// quillop-cli check against a server of this process: the program runs as
// a child while our event loop serves its requests.
#include <gtest/gtest.h>
#include <signal.h>

#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <filesystem>
#include <map>

#include "http_server.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;
using quillop::testing::TempDir;

struct CliRun {
    int status = -1;
    std::string out;
};

// Runs quillop-cli; `started` is called once it runs.
CliRun RunCli(const QStringList& args, const std::function<void(QProcess&)>& started = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop wait;
    QObject::connect(&p, &QProcess::finished, &wait, &QEventLoop::quit);
    p.start(QUILLOP_CLI, args);
    EXPECT_TRUE(p.waitForStarted());
    if (started) started(p);
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, &wait, &QEventLoop::quit);
    guard.start(60000);
    if (p.state() != QProcess::NotRunning) wait.exec();
    CliRun r;
    r.out = p.readAll().toStdString();
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

TEST(CliCheck, DueDocumentsAreDownloadedOnceAndNamedOnesAgain) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path == "/missing.html") return HttpReply{404, "Not Found", {}, "no"};
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<html><body>" + r.path + "</body></html>"};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    const QString base = QString::fromStdString(server.base());
    CliRun added = RunCli({"--data", data, "add", base + "/a.html"});
    ASSERT_EQ(added.status, 0) << added.out;
    const QString page = QString::fromStdString(added.out).trimmed();
    CliRun missing = RunCli({"--data", data, "add", base + "/missing.html"});
    ASSERT_EQ(missing.status, 0) << missing.out;
    ASSERT_EQ(RunCli({"--data", data, "set", page, "alarm-always=1"}).status, 0);
    ASSERT_EQ(RunCli({"--data", data, "set", QString::fromStdString(missing.out).trimmed(), "alarm-if-error=1"})
                  .status,
              0);

    CliRun r = RunCli({"--data", data, "check", "--jobs", "2"});
    EXPECT_EQ(r.status, 1) << r.out;  // one error
    EXPECT_NE(r.out.find("new       200 : Ok  " + server.base() + "/a.html"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("error     404 : Not found"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("documents: New 1, Modified 0, Nearly identical 0, Unmodified 0, Errors 1"), std::string::npos) << r.out;

    // Both alarms went off: the new version and the error.
    r = RunCli({"--data", data, "alarms"});
    EXPECT_NE(r.out.find("/a.html"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/missing.html"), std::string::npos) << r.out;

    r = RunCli({"--data", data, "check"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("documents: New 0, Modified 0, Nearly identical 0, Unmodified 0, Errors 0"), std::string::npos) << r.out;

    // A named element is checked now, due or not.
    r = RunCli({"--data", data, "check", page});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("documents: New 0, Modified 0, Nearly identical 0, Unmodified 1, Errors 0"), std::string::npos) << r.out;

    // Everything, due or not.
    r = RunCli({"--data", data, "check", "--all"});
    EXPECT_NE(r.out.find("Unmodified 1, Errors 1"), std::string::npos) << r.out;

    EXPECT_EQ(RunCli({"--data", data, "check", "--jobs", "0"}).status, 2);
    EXPECT_EQ(RunCli({"--data", data, "check", "--all", page}).status, 2);
}

TEST(CliCheck, InterruptEndsTheTransfersInOrder) {
    QTcpServer silent;  // accepts, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    const QString address = QString("http://127.0.0.1:%1/slow.html").arg(silent.serverPort());
    ASSERT_EQ(RunCli({"--data", data, "add", address}).status, 0);
    CliRun r = RunCli({"--data", data, "check"}, [&](QProcess& p) {
        QObject::connect(&silent, &QTcpServer::newConnection, [&] {
            held.push_back(silent.nextPendingConnection());
            ::kill(static_cast<pid_t>(p.processId()), SIGINT);
        });
    });
    EXPECT_EQ(r.status, -1) << r.out;  // ends by the signal, once the store is closed
    EXPECT_NE(r.out.find("interrupted"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("error     Aborted"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("documents: New 0, Modified 0, Nearly identical 0, Unmodified 0, Errors 1"), std::string::npos) << r.out;
    // The store was closed in order: the next run finds no trouble.
    r = RunCli({"--data", data, "verify"});
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(CliCheck, ASiteIsCapturedToItsDepthWithinItsRules) {
    std::map<std::string, std::string> pages = {
        {"/index.html",
         "<html><head><title>Home</title><link rel=stylesheet href=s.css></head><body>"
         "<a href='a.html'>A</a> <a href='index.html#top'>self</a> <a href='skip/x.html'>skipped</a>"
         "<a href='ads/b.html'>black-listed</a> <a href='http://other.invalid/'>away</a>"
         "<img src='logo.png'><iframe src='frame.html'></iframe></body></html>"},
        {"/a.html", "<html><head><title>Page A</title></head><body><a href='deep.html'>deeper</a></body></html>"},
        {"/deep.html", "<html><body>too deep</body></html>"},
        {"/frame.html", "<html><head><title>Frame</title></head><body>in a frame</body></html>"},
        {"/skip/x.html", "<html><body>skipped</body></html>"},
        {"/ads/b.html", "<html><body>ads</body></html>"},
    };
    std::map<std::string, int> asked;
    HttpServer server([&](const HttpRequest& r) {
        ++asked[r.path];
        if (r.path == "/s.css") return HttpReply{200, "OK", {"Content-Type: text/css"}, "b { background: url(bg.gif) }"};
        if (r.path == "/logo.png" || r.path == "/bg.gif") return HttpReply{200, "OK", {"Content-Type: image/gif"}, "GIF89a"};
        auto it = pages.find(r.path);
        if (it == pages.end()) return HttpReply{404, "Not Found", {}, "no"};
        return HttpReply{200, "OK", {"Content-Type: text/html"}, it->second};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    const QString base = QString::fromStdString(server.base());
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    ASSERT_EQ(RunCli({"--data", data, "blacklist", "add", base + "/ads"}).status, 0);
    CliRun added = RunCli({"--data", data, "add", base + "/index.html", "--depth", "1", "--exclude-masks",
                           "*/skip/* *other.invalid*", "--images"});
    ASSERT_EQ(added.status, 0) << added.out;
    CliRun r = RunCli({"--data", data, "check"});
    EXPECT_EQ(r.status, 0) << r.out;
    CliRun tree = RunCli({"--data", data, "ls"});
    for (const char* wanted : {"Home", "Page A", "Frame"}) {
        EXPECT_NE(tree.out.find(wanted), std::string::npos) << wanted << "\n" << tree.out;
    }
    // The depth, the masks, the black list and other sites hold; a link to
    // the page itself is the page.
    for (const char* path : {"/deep.html", "/skip/x.html", "/ads/b.html"}) EXPECT_EQ(asked[path], 0) << path;
    EXPECT_EQ(asked["/index.html"], 1);
    EXPECT_EQ(tree.out.find("other.invalid"), std::string::npos) << tree.out;
    // The files a browser needs, style sheets' own included.
    for (const char* path : {"/s.css", "/logo.png", "/bg.gif"}) EXPECT_EQ(asked[path], 1) << path;
    EXPECT_NE(r.out.find("attached files: New 3"), std::string::npos) << r.out;
    CliRun links = RunCli({"--data", data, "links", QString::fromStdString(added.out).trimmed()});
    EXPECT_EQ(links.status, 0) << links.out;
    EXPECT_NE(links.out.find("frame\t" + server.base() + "/frame.html\tframe.html"), std::string::npos) << links.out;
    EXPECT_NE(links.out.find("link\t" + server.base() + "/a.html\tA\t"), std::string::npos) << links.out;

    // A change is found on the next pass, and nothing is fetched twice.
    pages["/a.html"] = "<html><head><title>Page A</title></head><body>changed words here</body></html>";
    r = RunCli({"--data", data, "check", "--all"});
    EXPECT_NE(r.out.find("modified  200 : Ok  " + server.base() + "/a.html"), std::string::npos) << r.out;
    // --all takes the attached files too.
    EXPECT_GT(asked["/s.css"], 1);
}

TEST(CliCheck, ANamedElementIsCheckedAloneAndANearlyIdenticalPageSaysWhy) {
    std::map<std::string, std::string> pages = {{"/a.html", "<p>Some words of page A, 12 of them.</p>"},
                                                {"/b.html", "<p>Page B</p>"}};
    std::map<std::string, int> asked;
    HttpServer server([&](const HttpRequest& r) {
        ++asked[r.path];
        return HttpReply{200, "OK", {"Content-Type: text/html"}, pages[r.path]};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    const QString base = QString::fromStdString(server.base());
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    const QString a = QString::fromStdString(RunCli({"--data", data, "add", base + "/a.html"}).out).trimmed();
    ASSERT_EQ(RunCli({"--data", data, "check"}).status, 0);
    // B is new and due; checking A alone leaves it for later.
    ASSERT_EQ(RunCli({"--data", data, "add", base + "/b.html"}).status, 0);
    pages["/a.html"] = "<div>Some words of page A, 13 of them.</div>";
    CliRun r = RunCli({"--data", data, "check", a});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(asked["/b.html"], 0) << r.out;
    EXPECT_NE(r.out.find("nearly identical (only numbers, dates or mark-up changed) 200 : Ok  " + server.base() +
                         "/a.html"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("documents: New 0, Modified 0, Nearly identical 1, Unmodified 0, Errors 0"),
              std::string::npos)
        << r.out;
}

TEST(CliCheck, EncodedDotsAndSlashesNeverLeaveTheMasks) {
    std::vector<std::string> paths;
    HttpServer server([&](const HttpRequest& r) {
        paths.push_back(r.path);
        if (r.path == "/esc/index.html") {
            return HttpReply{200, "OK", {"Content-Type: text/html"},
                             "<a href='%2e%2e/out1.html'>1</a><a href='..%2f..%2fout2.html'>2</a>"
                             "<a href='%252e%252e/out3.html'>3</a><a href='in.html'>in</a>"};
        }
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<p>" + r.path + "</p>"};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    ASSERT_EQ(RunCli({"--data", data, "add", QString::fromStdString(server.base()) + "/esc/index.html", "--depth", "2",
                      "--include-masks", "*/esc/*"})
                  .status,
              0);
    CliRun r = RunCli({"--data", data, "check"});
    EXPECT_EQ(r.status, 0) << r.out;
    for (const std::string& path : paths) EXPECT_EQ(path.rfind("/esc/", 0), 0u) << path;
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/esc/in.html"), paths.end());
    // What is requested is what the page wrote, decoded once.
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/esc/..%2f..%2fout2.html"), paths.end()) << r.out;
}

TEST(CliCheck, AFullDiskStopsTheWorkWithOneMessageAndTheStoreStaysWhole) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path == "/big.bin") return HttpReply{200, "OK", {"Content-Type: application/octet-stream"},
                                                   std::string(4 << 20, 'b')};
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<p>" + r.path + "</p>"};
    });
    TempDir dir;
    const std::string small = dir / "small";
    std::filesystem::create_directories(small);
    // A disk of 512 KB of our own, in a mount namespace: nothing is mounted
    // for the rest of the machine.
    const std::string q = std::string(QUILLOP_CLI) + " --data " + small + "/store ";
    const std::string script =
        "mount -t tmpfs -o size=512k tmpfs " + small + " || exit 77\n" + q + "init > /dev/null\n" + q + "add " +
        server.base() + "/big.bin > /dev/null\n" + q + "add " + server.base() + "/small.html > /dev/null\n" + q +
        "check --jobs 1 --attached-last; echo \"check=$?\"\n" + q + "verify; echo \"verify=$?\"\n" + q +
        "ls; echo \"ls=$?\"\n";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop wait;
    QObject::connect(&p, &QProcess::finished, &wait, &QEventLoop::quit);
    p.start("unshare", {"-rm", "sh", "-c", QString::fromStdString(script)});
    if (!p.waitForStarted()) GTEST_SKIP() << "no unshare here";
    QTimer::singleShot(60000, &wait, &QEventLoop::quit);
    if (p.state() != QProcess::NotRunning) wait.exec();
    const std::string out = p.readAll().toStdString();
    if (p.exitCode() == 77 || out.find("check=") == std::string::npos) GTEST_SKIP() << "no tmpfs here: " << out;
    EXPECT_NE(out.find("error     The disk is full"), std::string::npos) << out;
    EXPECT_NE(out.find("quillop-cli: the work stopped: The disk is full"), std::string::npos) << out;
    EXPECT_NE(out.find("check=1"), std::string::npos) << out;
    // No short copy of what found no room is kept as a version.
    EXPECT_EQ(out.find("new       200 : Ok  " + server.base() + "/big.bin"), std::string::npos) << out;
    EXPECT_NE(out.find("verify=0"), std::string::npos) << out;
    EXPECT_EQ(out.find("DAMAGED"), std::string::npos) << out;
    EXPECT_NE(out.find("ls=0"), std::string::npos) << out;
}

TEST(CliCheck, LinksWithEscapedControlsMakeOneChildEach) {
    int served = 0;
    HttpServer server([&](const HttpRequest& r) {
        if (r.path == "/index.html") {
            // A new version at every visit: the page is analysed each time.
            return HttpReply{200, "OK", {"Content-Type: text/html"},
                             "<p>visit " + std::to_string(++served) +
                                 "</p><a href='a%0a'>a</a><a href='c%09'>c</a><a href='d%0d'>d</a>"};
        }
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<p>" + r.path + "</p>"};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    const QString page = QString::fromStdString(
                             RunCli({"--data", data, "add", QString::fromStdString(server.base()) + "/index.html",
                                     "--depth", "1"})
                                 .out)
                             .trimmed();
    std::vector<size_t> lines;
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_EQ(RunCli({"--data", data, "check", page}).status, 0);
        const std::string tree = RunCli({"--data", data, "ls"}).out;
        lines.push_back(static_cast<size_t>(std::count(tree.begin(), tree.end(), '\n')));
    }
    EXPECT_EQ(lines[0], 5u);  // the agent, the page and its three links
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(lines[2], lines[0]);
}

TEST(CliCheck, ANamedPageBringsWhatItsAnalysisFindsEvenWhenRedirected) {
    std::map<std::string, int> asked;
    HttpServer server([&](const HttpRequest& r) {
        ++asked[r.path];
        if (r.path == "/r") return HttpReply{301, "Moved", {"Location: /r/"}, ""};
        if (r.path == "/r/") {
            return HttpReply{200, "OK", {"Content-Type: text/html"},
                             "<html><body><a href='sub.html'>sub</a><img src='i.png'></body></html>"};
        }
        if (r.path == "/r/i.png") return HttpReply{200, "OK", {"Content-Type: image/gif"}, "GIF89a"};
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<html><body>" + r.path + "</body></html>"};
    });
    TempDir dir;
    const QString data = QString::fromStdString(dir / "store");
    const QString base = QString::fromStdString(server.base());
    ASSERT_EQ(RunCli({"--data", data, "init"}).status, 0);
    const QString page =
        QString::fromStdString(RunCli({"--data", data, "add", base + "/r", "--depth", "1", "--images"}).out).trimmed();
    ASSERT_EQ(RunCli({"--data", data, "add", base + "/other.html"}).status, 0);
    CliRun r = RunCli({"--data", data, "check", page});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(asked["/other.html"], 0) << r.out;
    EXPECT_EQ(asked["/r/sub.html"], 1) << r.out;
    EXPECT_EQ(asked["/r/i.png"], 1) << r.out;
    // A folder stands for what it holds; a switched-off element is refused.
    ASSERT_EQ(RunCli({"--data", data, "--yes", "activate", "2"}).status, 0);
    EXPECT_EQ(RunCli({"--data", data, "check", page}).status, 2);
}

}  // namespace
}  // namespace quillop::capture
