/*
 * Tests the download scheduler. The pure helpers are covered directly: choosing the next queue
 * node, building the due-now scan expression and estimating the time left. DownloadManager
 * sessions are run against scripted local servers. The manager loads due elements from the store
 * into its documents queue (RefreshAll or ScanIncrement, then DrainPending) and starts transfers
 * on the fixture's CurlLoop within per-server limits. It reports each result through on_finished
 * and the session's end through on_session_end, which the tests await with local event loops.
 * ElementChanged, Withdraw, Abort and the agent open/close calls must keep that queue in step with
 * the store between and during sessions.
 */
#include "capture/download_manager.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include "capture_fixture.h"
#include "http_server.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "test_util.h"
#include "store/element_tree.h"
#include "store/element_links.h"

namespace quillop::capture {

using store::TOptGene;
using store::kAsSoonAsPossible;
using store::kHttpProxyPassKey;
namespace {

using quillop::testing::HttpReply;
using quillop::testing::HttpRequest;
using quillop::testing::HttpServer;
using store::TElement;
using store::TableId;

// Builds n nodes with record numbers 1..n and addresses address/1..address/n. All of them share
// one server and one next_verify, so in each case only the server limits and urgency decide.
DownloadQueue Nodes(int n, const std::string& address, double next_verify = 1) {
    DownloadQueue list;
    for (int i = 1; i <= n; ++i) {
        QueueNode node;
        node.recno = i;
        node.next_verify = next_verify;
        node.address = address + "/" + std::to_string(i);
        list.push_back(node);
    }
    return list;
}

TEST(NextCandidate, ServerBoundsFallbackAndUrgency) {
    ChoiceRules rules;
    rules.simultaneous = 20;  // per-server bound for documents: 20 / 3 + 1 = 7
    rules.now = 1000;
    const std::vector<RunningTransfer> seven(7, {"http://a.example", false});
    const std::vector<RunningTransfer> eight(8, {"http://a.example", false});
    struct Case {
        const char* what;
        int nodes;
        std::string address;
        std::vector<RunningTransfer> running;
        bool attached;
        bool found;
    } cases[] = {
        {"seven running still let an eighth start", 10, "http://a.example", seven, false, true},
        {"eight running stop the ninth", 10, "http://a.example", eight, false, false},
        {"credentials and case do not make another server", 10, "HTTP://me:pw@A.example", eight, false, false},
        {"another server starts", 10, "http://b.example", eight, false, true},
        {"after 50 visits the first node is taken anyway", 60, "http://a.example", eight, false, true},
        {"attached files allow 20 / 2 + 1 per server", 10, "http://a.example", eight, true, true},
        {"at most three FTP transfers to one host", 10, "ftp://f.example",
         std::vector<RunningTransfer>(3, {"ftp://f.example", true}), false, false},
        {"no fallback for FTP", 60, "ftp://f.example",
         std::vector<RunningTransfer>(3, {"ftp://f.example", true}), false, false},
        {"two FTP transfers leave room", 10, "ftp://f.example",
         std::vector<RunningTransfer>(2, {"ftp://f.example", true}), false, true},
    };
    // Each case starts at cursor 0 on a fresh list. With eight running, the bound of 7 is already
    // reached, so a node is found only on another server, under the attached bound 20 / 2 + 1 =
    // 11, or by the fallback after 50 nodes.
    for (const Case& c : cases) {
        auto list = Nodes(c.nodes, c.address);
        size_t cursor = 0;
        QueueNode* got = NextCandidate(list, cursor, rules, c.running, c.attached);
        EXPECT_EQ(got != nullptr, c.found) << c.what;
        // Only the fallback cases have more than 50 nodes; there the node taken must be the first,
        // recno 1.
        if (got && c.nodes > 50) {
            EXPECT_EQ(got->recno, 1) << c.what;
        }
    }

    // Only urgent: a next check less than 100 days in the past ends the walk.
    rules.only_urgent = true;
    // With now = 1000, next_verify 950 is 50 days back and not urgent, while 850 is 150 days back
    // and urgent.
    auto recent = Nodes(3, "http://a.example", rules.now - 50);
    auto urgent = Nodes(3, "http://a.example", rules.now - 150);
    size_t cursor = 0;
    // An empty running list means no server limit applies, so urgency alone decides.
    EXPECT_EQ(NextCandidate(recent, cursor, rules, {}, false), nullptr);
    cursor = 0;
    EXPECT_NE(NextCandidate(urgent, cursor, rules, {}, false), nullptr);

    // Nodes being transferred are passed over.
    auto list = Nodes(2, "http://a.example");
    // A nonzero progress marks node 1 as in transfer, so even with default rules node 2 is chosen.
    list[0].progress = 10;
    cursor = 0;
    QueueNode* got = NextCandidate(list, cursor, ChoiceRules{}, {}, false);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->recno, 2);
}

TEST(ScanExpression, DueNowUnderTheAgentCondition) {
    // The due bound always comes first, with now printed in fixed six-decimal form. Active = "T"
    // is added unless the agent condition is exactly that phrase, and the condition is bracketed.
    // A lower bound other than -1 adds a NextVerify floor, bracketed or not depending on the first
    // argument.
    EXPECT_EQ(ScanExpression(false, 46000.5, "Left(Path,3)=\"AAA\"", -1),
              "QKeyVal(\"NextVerify\") <= \"46000.500000\" .AND. Active = \"T\" .AND. (Left(Path,3)=\"AAA\")");
    EXPECT_EQ(ScanExpression(false, 46000.5, "Active = \"T\"", -1),
              "QKeyVal(\"NextVerify\") <= \"46000.500000\" .AND. (Active = \"T\")");
    EXPECT_EQ(ScanExpression(true, 46000.5, "Path=\"AAA\"", 45999.25),
              "QKeyVal(\"NextVerify\") <= \"46000.500000\" .AND. Active = \"T\" .AND. (Path=\"AAA\")"
              " .AND. QKeyVal(\"NextVerify\") > \"45999.250000\"");
    EXPECT_TRUE(ScanExpression(false, 46000.5, "Path=\"AAA\"", 45999.25)
                    .ends_with("(Path=\"AAA\") .AND. (QKeyVal(\"NextVerify\") > \"45999.250000\")"));
    // Too long: the agent condition is left out, never cut.
    const std::string long_condition(300, 'x');
    // The 300-character condition would make the expression too long, so it is dropped whole. A
    // now of 1.0 shows the number is padded to a fixed width of twelve characters.
    EXPECT_EQ(ScanExpression(false, 1.0, long_condition, -1),
              "QKeyVal(\"NextVerify\") <= \"    1.000000\" .AND. Active = \"T\"");
}

TEST(EstimatedTime, FromThePaceOfTheElementsDone) {
    // The estimate divides the time since 10.0 by the elements done and multiplies by those left:
    // (11.0 - 10.0) / 2 * 2 = 1.0. With nothing done or a total of 0, it gives 0.
    EstimatedTime t(10.0, 0);
    t.total = 4;
    EXPECT_EQ(t.Estimate(10.5), 0);  // nothing done yet
    t.done = 2;
    EXPECT_DOUBLE_EQ(t.Estimate(11.0), 1.0);  // one day for two, two left
    t.total = 0;
    EXPECT_EQ(t.Estimate(12.0), 0);
}

using ManagerTest = CaptureTest;

TEST_F(ManagerTest, ASessionRampsUpKeepsServersFairAndCountsTheResults) {
    HttpServer server([](const HttpRequest& r) {
        if (r.path.find("missing") != std::string::npos) return HttpReply{404, "Not Found", {}, "no"};
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<html><body>" + r.path + "</body></html>"};
    });
    // 28 good pages, one 404 page and one inactive page: 30 elements, of which 29 are due.
    for (int i = 0; i < 28; ++i) Add(server.base() + "/page" + std::to_string(i) + ".html");
    Add(server.base() + "/missing.html");
    const uint32_t inactive = Add(server.base() + "/inactive.html");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(inactive);
    e.SetActive(false);
    e.table().Commit();

    // set_simultaneous(20) gives a per-server bound of 20 / 3 + 1 = 7, well below the overall room
    // of 20.
    DownloadManager manager(store_, loop_);
    manager.set_simultaneous(20);
    manager.RefreshAll();
    manager.DrainPending();
    EXPECT_EQ(manager.documents().size(), 29u);  // the inactive one is not due
    // One server: at most 20 / 3 + 1 + 1 transfers at once, whatever the room.
    manager.StartDownLoads();
    EXPECT_EQ(manager.running(), 8);
    // AbortAll ends the transfers, but their results are handled later, so the test lets events
    // run for 200 ms before counting.
    manager.AbortAll();
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(manager.running(), 0);
    int aborted = 0;
    for (uint32_t r = 1; r <= store_.main().RecCount(); ++r) {
        // Each record whose stored status is kAborted adds one; exactly the eight started
        // transfers should.
        aborted += e.SetRecNo(r) && e.GetStatusNumber() == store::status::kAborted;
    }
    EXPECT_EQ(aborted, 8);

    // A whole session: every due page once (the aborted ones were never
    // downloaded, so they are due again), then the session ends by itself.
    DownloadManager session(store_, loop_);
    std::vector<std::string> finished;
    session.on_finished = [&](const FetchOutcome&, const std::string& address) { finished.push_back(address); };
    QEventLoop wait;
    session.on_session_end = [&] { wait.quit(); };
    // StartSession loads the queue and starts transfers itself; on_session_end fires once nothing
    // is due or running.
    session.StartSession();
    wait.exec();
    EXPECT_EQ(finished.size(), 29u);
    const SessionCounters& c = session.counters();
    // The 28 pages count as both new and successful, and the 404 page is the single error.
    EXPECT_EQ(c.new_docs, 28);
    EXPECT_EQ(c.success_docs, 28);
    EXPECT_EQ(c.error_docs, 1);
    EXPECT_EQ(c.modified_docs, 0);
    EXPECT_TRUE(session.documents().empty());
    // Each body holds 26 bytes of mark-up plus its path, so together they pass 28 * 20 bytes.
    EXPECT_GT(session.bytes(), 28 * 20);
    int gets = 0;
    for (const HttpRequest& r : server.requests()) gets += r.path.find("inactive") == std::string::npos;
    // At least 29 requests: the aborted transfers of the first manager may also have reached the
    // server.
    EXPECT_GE(gets, 29);
    const std::string agent = server.requests().back().Header("user-agent");
    // By default the agent is a browser string with the program name appended; HideQuillop makes
    // UserAgent return BrowserUserAgent alone.
    EXPECT_TRUE(agent.starts_with("Mozilla/5.0") && agent.ends_with(" Quillop 6.1")) << agent;
    store_.options().HideQuillop = true;
    EXPECT_EQ(UserAgent(store_.options()), store_.options().BrowserUserAgent);

    // Nothing is due any more: an empty session ends at once.
    DownloadManager idle(store_, loop_);
    idle.on_session_end = [&] { wait.quit(); };
    idle.StartSession();
    wait.exec();
    // A zero sum of all counters means no element was tried.
    EXPECT_EQ(idle.counters().Sum(), 0);
}

TEST_F(ManagerTest, A401TakesTheCredentialsOfThePageAbove) {
    HttpServer server([](const HttpRequest& r) {
        if (r.Header("authorization") != "Basic dTpwdw==") {  // u:pw
            return HttpReply{401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"x\""}, "no"};
        }
        return HttpReply{200, "OK", {"Content-Type: text/html"}, "<html><body>" + r.path + "</body></html>"};
    });
    const std::string host = server.base().substr(7);
    // Only the parent's address carries user and password.
    const uint32_t parent = Add("http://u:pw@" + host + "/private/index.html");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(parent);
    // The child is created under the parent in the element tree, one folder deeper on the same
    // host; the third page has no such parent.
    CreateChild(e, "http://" + host + "/private/deeper/page.html", 0);
    const uint32_t child = e.RecNo();
    const uint32_t outside = Add("http://" + host + "/other/page.html");

    DownloadManager session(store_, loop_);
    std::vector<int> statuses;
    session.on_finished = [&](const FetchOutcome& o, const std::string&) {
        if (o.recno == child) statuses.push_back(o.status);
    };
    QEventLoop wait;
    session.on_session_end = [&] { wait.quit(); };
    session.StartSession();
    wait.exec();
    // The 401 that found credentials is no result of its own: the page
    // counts once, by its second answer; only the page outside failed.
    EXPECT_EQ(statuses, (std::vector<int>{200}));
    EXPECT_EQ(session.counters().error_docs, 1);
    ASSERT_TRUE(e.SetRecNo(child));
    // The borrowed credentials are written into the child's stored address, so later checks send
    // them at once.
    EXPECT_EQ(e.GetURL(), "http://u:pw@" + host + "/private/deeper/page.html");
    EXPECT_EQ(quillop::testing::ReadFile(e.LocalFileName()), "<html><body>/private/deeper/page.html</body></html>");
    // An address with no page above to lend credentials stays refused.
    ASSERT_TRUE(e.SetRecNo(outside));
    // The page with no parent keeps the 401 as its status and its address as it was.
    EXPECT_EQ(e.GetStatusNumber(), 401);
    EXPECT_EQ(e.GetURL(), "http://" + host + "/other/page.html");
}

TEST_F(ManagerTest, QueuesFollowAgentsAndElementChanges) {
    const uint32_t first = Add("http://127.0.0.1:9/first.html");
    const uint32_t second = Add("http://127.0.0.1:9/second.html");
    DownloadManager manager(store_, loop_);
    manager.RefreshAll();
    manager.DrainPending();
    ASSERT_EQ(manager.documents().size(), 2u);

    // Switched off: it leaves the queue; on again: it comes back.
    TElement e(store_, TableId::kMain);
    e.SetRecNo(first);
    e.SetActive(false);
    e.table().Commit();
    // The third argument tells what happened; this test uses 2 after an edit, 1 for a deletion and
    // 0 for a new element. For an edit the manager reads the element again to decide whether it
    // stays queued.
    manager.ElementChanged(TableId::kMain, first, 2);
    ASSERT_EQ(manager.documents().size(), 1u);
    EXPECT_EQ(manager.documents()[0].recno, second);
    e.SetRecNo(first);
    e.SetActive(true);
    e.table().Commit();
    manager.ElementChanged(TableId::kMain, first, 2);
    EXPECT_EQ(manager.documents().size(), 2u);
    manager.ElementChanged(TableId::kMain, second, 1);  // deleted
    EXPECT_EQ(manager.documents().size(), 1u);
    const uint32_t third = Add("http://127.0.0.1:9/third.html");
    manager.ElementChanged(TableId::kMain, third, 0);
    EXPECT_EQ(manager.documents().size(), 2u);

    // Closing the agent empties the queue; opening it fills it again.
    const std::string code = store_.agents().CodeOfAgent("Pages and sites");
    store_.agents().FermeAgent(code);
    // FermeAgent closes the agent in the store, and AgentsClosed lets the manager drop the agent's
    // elements; a manager built afterwards finds nothing due.
    manager.AgentsClosed();
    EXPECT_TRUE(manager.documents().empty());
    DownloadManager fresh(store_, loop_);
    fresh.RefreshAll();
    fresh.DrainPending();
    EXPECT_TRUE(fresh.documents().empty());
    store_.agents().OuvreAgent("Pages and sites");
    // AgentsOpened leaves a scan pending, whose results DrainPending adds to the queue.
    manager.AgentsOpened();
    manager.DrainPending();
    EXPECT_EQ(manager.documents().size(), 3u);  // the table still holds the one announced as deleted
}

TEST_F(ManagerTest, TheIncrementalScanTakesWhatBecameDueSinceTheLast) {
    // The manual clock replaces the engine clock so that "now" moves only when the test advances
    // it. It is a local, so it must be unset before the test returns.
    ManualClock clock(46000);
    SetEngineClock(&clock);
    const uint32_t now_due = Add("http://127.0.0.1:9/now.html");
    const uint32_t later = Add("http://127.0.0.1:9/later.html");
    TElement e(store_, TableId::kMain);
    e.SetRecNo(later);
    // Due half a day after now, so the first full scan leaves this element out.
    e.SetNextVerify(46000.5);
    e.table().Commit();
    DownloadManager manager(store_, loop_);
    manager.RefreshAll();
    manager.DrainPending();
    ASSERT_EQ(manager.documents().size(), 1u);
    EXPECT_EQ(manager.documents()[0].recno, now_due);
    // A day later it is due. ScanIncrement looks only for elements due since the previous scan, so
    // now_due is not queued a second time.
    clock.Advance(1);
    manager.ScanIncrement();
    manager.DrainPending();
    ASSERT_EQ(manager.documents().size(), 2u);
    // The newly due element is appended behind the one already queued.
    EXPECT_EQ(manager.documents()[1].recno, later);
    SetEngineClock(nullptr);
}

TEST_F(ManagerTest, AStyleSheetHasItsPageAnalysedAgainOnce) {
    HttpServer server([](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/css"}, "p{}"}; });
    const std::string page_address = server.base() + "/page.html";
    const uint32_t page = Add(page_address);
    TElement e = Element(page);
    e.SetContentType("text/html");
    // The page is switched off, so the sessions fetch only the style sheet.
    e.SetActive(false);
    e.table().Commit();
    TElement css(store_, TableId::kImg);
    e.SetRecNo(agent_);
    MakeNewChild(css);
    css.SetPath(store_.agents().CodeOfAgent("Pages and sites"));  // attached files belong to the agent
    css.SetURL(server.base() + "/style.css");
    // Location names the page that uses the sheet; a new version of the sheet must send that page
    // to analysis.
    css.SetLocation(page_address);
    css.SetActive(true);
    css.SetOnlyIfPar(false);
    // Makes the sheet due for the next session; it is set again before each round.
    css.SetNextVerify(kAsSoonAsPossible - Now());
    css.table().Commit();
    const uint32_t css_recno = css.RecNo();
    std::vector<uint32_t> analysed;
    // Records every record number handed to analysis.
    store_.events().queue_for_analysis = [&](uint32_t recno, double) { analysed.push_back(recno); };

    DownloadManager manager(store_, loop_);
    QEventLoop wait;
    manager.on_session_end = [&] { wait.quit(); };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(css.SetRecNo(css_recno));
        css.SetNextVerify(kAsSoonAsPossible - Now());
        css.SetContentType("text/plain");  // a new type each round: a new version
        css.table().Commit();
        manager.StartSession();
        wait.exec();
        EXPECT_EQ(manager.counters().success_imgs, 1) << round;
    }
    // Two new versions of the sheet, yet the page is queued for analysis only once.
    EXPECT_EQ(analysed, std::vector<uint32_t>{page});
}

TEST_F(ManagerTest, AnElementSwitchedOffWhileTransferredIsAborted) {
    // The server accepts connections but never answers, so the transfer stays running until
    // something ends it.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const uint32_t page = Add("http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/slow.html");
    DownloadManager manager(store_, loop_);
    std::vector<int> statuses;
    manager.on_finished = [&](const FetchOutcome& o, const std::string&) { statuses.push_back(o.status); };
    QEventLoop wait;
    manager.on_session_end = [&] { wait.quit(); };
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        silent.nextPendingConnection();
        EXPECT_EQ(manager.Progress(page), -100);  // running, size unknown
        // A record with no transfer reports -1.
        EXPECT_EQ(manager.Progress(page + 1), -1);
        TElement e(store_, TableId::kMain);
        e.SetRecNo(page);
        e.SetActive(false);
        e.table().Commit();
        // Switching the element off during its transfer must abort it; the abort still reaches
        // on_finished, and the session then ends.
        manager.ElementChanged(TableId::kMain, page, 2);
    });
    manager.StartSession();
    wait.exec();
    EXPECT_EQ(statuses, std::vector<int>{store::status::kAborted});
}

}  // namespace
}  // namespace quillop::capture

namespace quillop::capture {
namespace {

// RunSession sets on_session_end and starts a ten-second guard timer. It returns false when the
// guard fires before the session ends.
class ManagerFaultTest : public CaptureTest {
protected:
    // Runs a session to its end (a guard ends a session that never ends:
    // the answer is then false).
    bool RunSession(DownloadManager& manager) {
        QEventLoop wait;
        bool ended = false;
        manager.on_session_end = [&] {
            ended = true;
            wait.quit();
        };
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &wait, &QEventLoop::quit);
        guard.start(10000);
        manager.StartSession();
        wait.exec();
        return ended;
    }
};

TEST_F(ManagerFaultTest, OnlyUrgentSessionsEndAndLeaveTheRestDue) {
    HttpServer server([](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/html"}, "x"}; });
    const uint32_t due = Add(server.base() + "/due.html");
    TElement e = Element(due);
    e.SetNextVerify(Now() - 1);  // due, not urgent
    e.table().Commit();
    DownloadManager manager(store_, loop_);
    manager.set_only_urgent(true);
    EXPECT_TRUE(RunSession(manager));
    // Only-urgent sessions take elements due at least 100 days ago, so this one is never fetched.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(manager.running_session());
}

TEST_F(ManagerFaultTest, ProxyPasswordsAndTheComparisonSettingReachTheTransfers) {
    // A proxy that answers every request itself.
    std::string body = "<html><body><p>same words</p></body></html>";
    HttpServer proxy([&](const HttpRequest&) { return HttpReply{200, "OK", {"Content-Type: text/html"}, body}; });
    TOptGene& o = store_.options();
    o.UseProxy = true;
    o.HttpProxy = "127.0.0.1";
    // The port is the text after the last colon of the proxy server's base address.
    o.HttpProxyPort = proxy.base().substr(proxy.base().rfind(':') + 1);
    o.HttpProxyUser = "u";
    // The proxy password comes from the password store under its key, not from the options.
    store_.passwords().Set(kHttpProxyPassKey, "pw");
    const uint32_t page = Add("http://far.example/page.html");
    TElement e = Element(page);
    // The flag is cleared so that the comparison setting alone decides whether a change counts.
    e.SetStatus(store::flag::kIgnoreSmallChanges, false);
    e.table().Commit();
    {
        // The scope ends this manager before the loop below builds new ones.
        DownloadManager manager(store_, loop_);
        ASSERT_TRUE(RunSession(manager));
    }
    ASSERT_EQ(proxy.requests().size(), 1u);
    // Through a proxy the request line carries the full address, not just the path.
    EXPECT_EQ(proxy.requests()[0].path, "http://far.example/page.html");
    EXPECT_EQ(proxy.requests()[0].Header("proxy-authorization"), "Basic dTpwdw==");  // u:pw

    // The same words in other mark-up: the same page when only the text is
    // compared, a new version when the whole page is.
    for (bool text_only : {true, false}) {
        // The words stay the same while the mark-up changes: p, then div, then span.
        body = std::string("<html><body><") + (text_only ? "div" : "span") + ">same words</body></html>";
        o.CompareTextOnly = text_only;
        TElement again = Element(page);
        // Made due again, so each round's session fetches the page.
        again.SetNextVerify(Now() - 1);
        again.table().Commit();
        DownloadManager manager(store_, loop_);
        ASSERT_TRUE(RunSession(manager));
        EXPECT_EQ(manager.counters().modified_docs, text_only ? 0 : 1) << text_only;
    }
}

TEST_F(ManagerFaultTest, AFailingElementIsTriedAFewTimesThenTheSessionEnds) {
    // A server that always cuts the body short.
    HttpServer server([](const HttpRequest&) {
        HttpReply r{200, "OK", {"Content-Type: text/plain"}, std::string(1000, 'x')};
        r.cut_after = 10;
        return r;
    });
    Add(server.base() + "/cut.txt");
    DownloadManager manager(store_, loop_);
    int told = 0;
    manager.on_finished = [&](const FetchOutcome& o, const std::string&) {
        ++told;
        EXPECT_LT(o.status, 0);
    };
    EXPECT_TRUE(RunSession(manager));
    // Three tries, each reported with a negative status and counted as an error; then the element
    // is left alone and the session ends.
    EXPECT_EQ(told, 3);
    EXPECT_EQ(manager.counters().error_docs, 3);
}

TEST_F(ManagerFaultTest, OneElementsTransferCanBeAborted) {
    HttpServer server([](const HttpRequest&) {
        HttpReply r{200, "OK", {"Content-Type: text/html"}, "late"};
        r.delay_ms = 60000;
        return r;
    });
    const uint32_t page = Add(server.base() + "/slow.html");
    DownloadManager manager(store_, loop_);
    std::vector<int> statuses;
    manager.on_finished = [&](const FetchOutcome& o, const std::string&) { statuses.push_back(o.status); };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The abort waits until the server has the request, so the transfer is running; the 60 s
        // delay keeps it from finishing on its own.
        if (!server.requests().empty()) manager.Abort(TableId::kMain, page);
    });
    poll.start(20);
    EXPECT_TRUE(RunSession(manager));
    EXPECT_EQ(statuses, std::vector<int>{store::status::kAborted});
}

TEST_F(ManagerFaultTest, WithdrawnElementsLeaveTheQueueRunningOrNot) {
    HttpServer server([](const HttpRequest&) {
        HttpReply r{200, "OK", {"Content-Type: text/html"}, "late"};
        r.delay_ms = 60000;
        return r;
    });
    const uint32_t a = Add(server.base() + "/a.html");
    const uint32_t b = Add(server.base() + "/b.html");
    DownloadManager manager(store_, loop_);
    // One transfer at a time: one element runs while the other waits in the queue.
    manager.set_simultaneous(1);
    std::vector<int> statuses;
    manager.on_finished = [&](const FetchOutcome& o, const std::string&) { statuses.push_back(o.status); };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Acts once a request has arrived while both elements are still queued.
        if (server.requests().empty() || manager.documents().size() < 2) return;
        poll.stop();
        // Either may have come first (they are due within the same moment).
        const bool a_runs = server.requests().front().path == "/a.html";
        const uint32_t running = a_runs ? a : b, waiting = a_runs ? b : a;
        manager.Withdraw(TableId::kMain, waiting);
        EXPECT_EQ(manager.documents().size(), 1u);  // the waiting one went at once
        // Withdrawing the running element aborts it, and the abort is reported through
        // on_finished.
        manager.Withdraw(TableId::kMain, running);
    });
    poll.start(20);
    EXPECT_TRUE(RunSession(manager));
    EXPECT_EQ(statuses, std::vector<int>{store::status::kAborted});  // only the one that ran
    EXPECT_TRUE(manager.documents().empty());
    // The waiting element never reached the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ManagerTest, ProgressFollowsTheBodyAgainstItsAnnouncedLength) {
    // Headers and half the body, then the server waits.
    QTcpServer half;
    ASSERT_TRUE(half.listen(QHostAddress::LocalHost));
    const uint32_t page = Add("http://127.0.0.1:" + std::to_string(half.serverPort()) + "/big.html");
    DownloadManager manager(store_, loop_);
    QObject::connect(&half, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = half.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            // Announcing 20000 bytes and sending 10000 should give a progress of 10000 / 20000 =
            // 50 percent.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 20000\r\n\r\n");
            s->write(QByteArray(10000, 'x'));
        });
    });
    manager.StartSession();
    int seen = -1;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && seen != 50) {
        // Events run in 20 ms slices so the loop can read the data between the polls of Progress.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        seen = manager.Progress(page);
    }
    EXPECT_EQ(seen, 50);
    manager.AbortAll();
}

}  // namespace
}  // namespace quillop::capture
