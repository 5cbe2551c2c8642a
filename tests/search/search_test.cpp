// Searches over a small store: the query rules on stored pages, notes,
// names and addresses, the scopes and the age limits, the alarm decisions,
// the word count on pairs of versions, stopping and closing during a
// search, and quillop-cli search.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <fstream>
#include <map>

#include "application_fixture.h"
#include "application/searches.h"
#include "base/clock.h"
#include "search/new_words.h"
#include "search/scopes.h"
#include "search/search_run.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "test_util.h"

namespace quillop::search {
namespace {

using quillop::testing::WriteFile;
using search::SearchMode;
using search::SearchOptions;
using store::TElement;
using store::TableId;
using Found = std::map<uint32_t, int>;

// The number of threads of this process.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return -1;
}

// Runs the event loop until `done` holds (or a generous guard ends it).
template <typename F>
bool RunUntil(F done) {
    QEventLoop loop;
    QTimer poll, guard;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    guard.start(60000);
    if (!done()) loop.exec();
    return done();
}

class SearchTest : public quillop::testing::ApplicationTest {
protected:
    uint32_t Page(const std::string& url, const std::string& html, double days_old = 10,
                  const std::string& notes = {}, uint32_t parent = 0) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent == 0 ? agent_ : parent;
        const uint32_t r = *store::AddAddress(st(), a);
        TElement e(st(), TableId::kMain);
        e.SetRecNo(r);
        e.SetContentType("text/html");
        e.SetLastModified(clock_.Now() - days_old);
        if (!notes.empty()) e.SetUserNotes(notes);
        st().main().Commit();
        WriteFile(e.LocalFileName(), html);
        return r;
    }

    Found Search(SearchOptions o, std::vector<uint32_t> scope = {}) {
        if (scope.empty()) scope = search::AgentsScope(st(), false);
        search::AgeFilter ages(st(), std::move(scope), o.min_age_days, o.max_age_days, clock_.Now());
        ages.Finish();
        search::SearchRun* run = app_.searches().StartInteractive(std::move(o), ages.Take());
        Found found;
        run->on_result = [&](const search::RecordVerdict& v) { found[v.recno] = v.total; };
        run->Start();
        EXPECT_TRUE(RunUntil([&] { return run->finished(); }));
        return found;
    }
    Found Search(const std::string& query, SearchMode mode = SearchMode::kText) {
        SearchOptions o;
        o.query = query;
        o.mode = mode;
        return Search(o);
    }

};

TEST_F(SearchTest, QueriesFindWhatThePartsOfEachElementHold) {
    const uint32_t one = Page("http://site.test/a/one.html", "<p>alpha beta alpha</p>", 0.5);
    const uint32_t two = Page("http://site.test/a/two.html", "<p>alpha delta</p>");
    const uint32_t three =
        Page("http://site.test/b/three.html", "<img alt=\"zebra\"> \xC3\xA9t\xC3\xA9 nation nations category");
    const uint32_t four = Page("http://other.test/four.html", "beta", 10, "alpha in the notes");

    struct Case {
        const char* query;
        SearchMode mode;
        Found expected;
    };
    const Case cases[] = {
        // Required, excluded and optional: the totals count the first and
        // the third; the notes count as much as the page.
        {"+alpha -delta beta", SearchMode::kText, {{one, 3}, {four, 2}}},
        {"*tion", SearchMode::kText, {{three, 1}}},
        {"cat", SearchMode::kText, {}},
        {"cat", SearchMode::kCode, {}},
        {"ete", SearchMode::kText, {{three, 1}}},
        {"ete", SearchMode::kCode, {}},
        {"zebra", SearchMode::kText, {}},
        {"zebra", SearchMode::kCode, {{three, 1}}},
        // Addresses and names are searched too ("one" is in both).
        {"+site +one", SearchMode::kText, {{one, 3}}},
        {"-alpha", SearchMode::kText, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Search(c.query, c.mode), c.expected) << c.query;

    SearchOptions presence;
    presence.query = "+alpha -delta beta";
    presence.count = false;
    EXPECT_EQ(Search(presence), (Found{{one, 2}, {four, 2}}));

    SearchOptions pages_only;
    pages_only.query = "alpha";
    pages_only.notes = pages_only.titles = pages_only.addresses = false;
    EXPECT_EQ(Search(pages_only), (Found{{one, 2}, {two, 1}}));

    // A minimum age of a day leaves out the page modified half a day ago;
    // a maximum of 5 days leaves out the older ones.
    SearchOptions aged;
    aged.query = "alpha";
    aged.min_age_days = 1;
    EXPECT_EQ(Search(aged), (Found{{two, 1}, {four, 1}}));
    aged.min_age_days = 0;
    aged.max_age_days = 5;
    EXPECT_EQ(Search(aged), (Found{{one, 2}}));
}

TEST_F(SearchTest, ScopesOfSitesAndOpenAgents) {
    const uint32_t one = Page("http://site.test/a/one.html", "word");
    const uint32_t two = Page("http://site.test/a/two.html", "word");
    Page("http://site.test/b/three.html", "word");
    const uint32_t quoted = Page("http://site.test/a\"b/page.html", "word");
    const uint32_t sibling = Page("http://site.test/a\"b/other.html", "word");
    EXPECT_EQ(search::SitePrefix("http://user:pw@site.test/a/one.html?x=1"), "http://site.test/a/");
    EXPECT_EQ(search::SitePrefix("http://site.test/a/folder"), "http://site.test/a/folder/");
    EXPECT_EQ(search::SitePrefix("http://site.test"), "http://site.test/");

    std::vector<uint32_t> sites = search::SitesScope(st(), {one});
    std::sort(sites.begin(), sites.end());
    EXPECT_EQ(sites, (std::vector<uint32_t>{one, two}));
    // A double quote in an address is only a character of the prefix.
    sites = search::SitesScope(st(), {quoted});
    std::sort(sites.begin(), sites.end());
    EXPECT_EQ(sites, (std::vector<uint32_t>{quoted, sibling}));

    const uint32_t other = *st().agents().CreateAgentRecord("Other", {});
    const uint32_t hidden = Page("http://hidden.test/", "word", 10, {}, other);
    st().agents().FermeAgent(st().agents().CodeOfAgent("Other"));
    const std::vector<uint32_t> open = search::AgentsScope(st(), true);
    const std::vector<uint32_t> all = search::AgentsScope(st(), false);
    EXPECT_EQ(std::count(open.begin(), open.end(), hidden), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), hidden), 1);
    EXPECT_EQ(std::count(open.begin(), open.end(), one), 1);
}

TEST_F(SearchTest, AlarmConditionsDecideWhetherTheAlarmIsRaised) {
    struct Case {
        const char* page;
        const char* condition;
        int changed_words;
        const char* previous;  // version 2
        bool raised;
    };
    const Case cases[] = {
        {"price price price", "price> 2", 0, nullptr, true},
        {"price price", "price> 2", 0, nullptr, false},
        {"price price", "price= 2", 0, nullptr, true},
        {"nothing here", "price< 1", 0, nullptr, true},
        {"price sold", "+price -sold> 0", 0, nullptr, false},
        // With a changed-words threshold the new words decide as well.
        {"price one two", "price> 0", 2, "price", true},
        {"price one two", "price> 0", 3, "price", false},
        // A threshold alone: the words the page gained, not those it lost.
        {"a b c d e", "", 2, "a b c", true},
        {"a b", "", 2, "a b c d e", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const uint32_t r = Page("http://alarm.test/" + std::to_string(n++), c.page);
        TElement e(st(), TableId::kMain);
        e.SetRecNo(r);
        e.SetAlarmSearch(c.condition);
        e.SetChangedWords(c.changed_words);
        e.SetStatus(store::flag::kAlarmAlways, true);
        st().main().Commit();
        if (c.previous != nullptr) WriteFile(store::VersionFileName(e.LocalFileName(), 2), c.previous);
        app_.alarms().RaiseAlarm(r, application::AlarmMode::kChanged);
        ASSERT_TRUE(RunUntil([&] { return !app_.searches().busy(); }));
        const auto& raised = app_.alarms().recnos();
        EXPECT_EQ(std::count(raised.begin(), raised.end(), r), c.raised ? 1 : 0)
            << c.page << " / " << c.condition << " / " << c.changed_words;
    }
}

TEST_F(SearchTest, TheHintTellsTheOccurrencesAndThePreviewTheNewWords) {
    const uint32_t r = Page("http://hint.test/", "price price");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(r);
    e.SetAlarmSearch("+price -sold> 1");
    st().main().Commit();
    std::string hint;
    app_.searches().Hint(r, [&](const std::string& text) { hint = text; });
    ASSERT_TRUE(RunUntil([&] { return !hint.empty(); }));
    EXPECT_EQ(hint, "Occurrences: 2\n\"price\" found 2 times");

    // The options dialog's preview of the words the last update brought.
    WriteFile(store::VersionFileName(e.LocalFileName(), 2), "price");
    search::NewWords preview;
    app_.searches().PreviewNewWords(r, [&](const search::NewWords& w) { preview = w; });
    ASSERT_TRUE(RunUntil([&] { return preview.count >= 0; }));
    EXPECT_EQ(preview.count, 1);
    EXPECT_EQ(preview.text, "price ");
}

TEST(NewWords, CountsTheWordsTheCurrentCopyGained) {
    struct Case {
        const char* current;
        const char* previous;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {"one two three", "one two", 1, "three "},
        {"one two", "one two three", 0, ""},
        {"one one two", "one two", 1, "one "},
        // Letters of any script; digits and signs separate.
        {"Zażółć gęślą", "Zażółć", 1, "gęślą "},
        {"a1b", "", 2, "a b "},
        // Mark-up is no text: the head, scripts and styles whole, and tags.
        {"<head><title>t</title></head><script>var x;</script><b>w</b>", "", 1, "w "},
        {"<header>new</header>", "", 1, "new "},
        {"caf&eacute;&nbsp;bar", "", 2, "café bar "},
    };
    for (const Case& c : cases) {
        const search::NewWords w = search::CountNewWords(c.current, c.previous);
        EXPECT_EQ(w.count, c.count) << c.current;
        EXPECT_EQ(w.text, c.text) << c.current;
    }
}

TEST_F(SearchTest, StoppingAndClosingDuringASearch) {
    // Enough text that the worker is busy when the main thread steps in.
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "lorem ipsum dolor sit amet ";
    for (int i = 0; i < 60; ++i) Page("http://big.test/" + std::to_string(i), big);
    const int threads_before = ThreadCount();

    SearchOptions o;
    o.query = "?met";  // a mask first: every character is a start to try
    search::SearchRun* run = app_.searches().StartInteractive(o, search::AgentsScope(st(), false));
    // Suspended as soon as it has searched something, as a closed Results
    // panel leaves it: the worker waits between two records.
    run->on_progress = [&] { run->Suspend(); };
    run->Start();
    ASSERT_TRUE(RunUntil([&] { return run->suspended(); }));
    const size_t done = run->done();
    EXPECT_LT(done, run->total());
    EXPECT_FALSE(run->finished());
    // A new search ends it.
    search::SearchRun* second = app_.searches().StartInteractive(o, {});
    EXPECT_NE(second, nullptr);

    // The store closes while a third search is busy.
    search::SearchRun* third = app_.searches().StartInteractive(o, search::AgentsScope(st(), false));
    third->Start();
    ASSERT_TRUE(RunUntil([&] { return third->done() >= 1; }));
    EXPECT_FALSE(third->finished());
    ASSERT_TRUE(app_.Close().ok());
    EXPECT_EQ(ThreadCount(), threads_before);
}

TEST_F(SearchTest, TheCommandLineRanksTheResults) {
    const uint32_t a = Page("http://rank.test/a.html", "word");
    const uint32_t b = Page("http://rank.test/b.html", "word word word");
    ASSERT_TRUE(app_.Close().ok());
    auto run = [&](const std::string& args, std::string* out) {
        const std::string command = std::string(QUILLOP_CLI) + " --data " + dir_.path() + " search " + args +
                                    " 2>/dev/null";
        FILE* p = popen(command.c_str(), "r");
        char buffer[4096];
        out->clear();
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out->append(buffer, n);
        return WEXITSTATUS(pclose(p));
    };
    std::string out;
    ASSERT_EQ(run("word --in pages", &out), 0);
    EXPECT_EQ(out, std::to_string(b) + "  3  http://rank.test/b.html\n    \"word\" found 3 times\n" +
                       std::to_string(a) + "  1  http://rank.test/a.html\n    \"word\" found 1 time\n");
    EXPECT_EQ(run("absent", &out), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(run("word --scope elements", &out), 2);
}

}  // namespace
}  // namespace quillop::search
