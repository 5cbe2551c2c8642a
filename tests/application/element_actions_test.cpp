#include "application/element_actions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "application/tree_rules.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "store/url_resolve.h"
#include "application_fixture.h"
#include "test_util.h"
#include "store/element_tree.h"
#include "store/element_links.h"

namespace quillop::application {

using application::Answer;
using application::Change;
using application::ElementActions;

using application::CanDrop;
using application::CompareNodes;
using application::Completion;
using application::LoadAddressHistory;
using application::MenuState;
using application::NavigationHistory;
using application::NodeData;
using application::SaveAddressHistory;
using application::ScriptedUserInterface;
using application::Target;
using application::kAllContents;
using store::MaskPassword;
using store::NextCheckText;
namespace {

using quillop::testing::Exists;
using quillop::testing::ReadFile;
using quillop::testing::WriteFile;
using store::TElement;
using store::TableId;

class ActionsTest : public quillop::testing::ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        hub_id_ = app_.hub().Subscribe(
            [this](const Change& c) {
                TElement e(st(), c.table);
                // A deleted element can still be read when it is told.
                bool readable = e.SetRecNo(c.recno) && !e.table().Deleted();
                told_.push_back(std::to_string(static_cast<int>(c.mode)) + ":" +
                                std::to_string(c.recno) + (readable ? "" : "!"));
            },
            true);
    }
    void TearDown() override {
        app_.hub().Unsubscribe(hub_id_);
        ApplicationTest::TearDown();
    }
    uint32_t Address(uint32_t parent, const std::string& url) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        return *store::AddAddress(st(), a);
    }
    uint32_t Folder(uint32_t parent, const std::string& name) {
        return *store::AddFolder(st(), parent, name);
    }
    bool Deleted(uint32_t recno) {
        st().main().Go(recno);
        return st().main().Deleted();
    }

    ElementActions actions_{app_};
    int hub_id_ = 0;
    std::vector<std::string> told_;
};

TEST_F(ActionsTest, TheTargetTakesContentsToTheDepthAsked) {
    uint32_t f = Folder(agent_, "F");
    uint32_t g = Folder(f, "G");
    uint32_t a = Address(g, "http://a/");
    uint32_t b = Address(f, "http://b/");
    EXPECT_EQ(actions_.MakeTarget({1, static_cast<int32_t>(f), static_cast<int32_t>(f)}, 0),
              (Target{static_cast<int32_t>(f)}));
    Target one = actions_.MakeTarget({static_cast<int32_t>(f)}, 1);
    EXPECT_EQ(one.size(), 3u);  // F, G and b, not a
    EXPECT_EQ(std::count(one.begin(), one.end(), static_cast<int32_t>(a)), 0);
    Target all = actions_.MakeTarget({static_cast<int32_t>(f)}, kAllContents);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(std::count(all.begin(), all.end(), static_cast<int32_t>(b)), 1);
}

TEST_F(ActionsTest, DeletingAFolderWithoutItsContentsMovesThemUp) {
    uint32_t f = Folder(agent_, "F");
    uint32_t a = Address(f, "http://a/");
    uint32_t b = Address(f, "http://b/");
    // Answer No: only the folder goes, its children move to the agent.
    ui_ = ScriptedUserInterface(false, Answer::kNo);
    auto n = actions_.Delete({static_cast<int32_t>(f)});
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(*n, 1u);
    EXPECT_TRUE(Deleted(f));
    EXPECT_FALSE(Deleted(a));
    TElement e(st(), TableId::kMain);
    e.SetRecNo(a);
    EXPECT_EQ(e.GetFolderPath(), "Pages and sites/");
    ASSERT_EQ(ui_.questions.size(), 1u);
    EXPECT_NE(ui_.questions[0].find("contents (2 elements)"), std::string::npos);
    // The deletion was told while the record could still be read.
    EXPECT_NE(std::find(told_.begin(), told_.end(), "1:" + std::to_string(f)), told_.end());
    // Cancel changes nothing; Yes takes the contents too.
    ui_ = ScriptedUserInterface(false, Answer::kCancel);
    EXPECT_EQ(*actions_.Delete({static_cast<int32_t>(b)}), 0u);
    EXPECT_FALSE(Deleted(b));
}

TEST_F(ActionsTest, ADeletedSubPageIsExcludedFromItsParentsCapture) {
    uint32_t site = Address(agent_, "http://site.example/");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(site);
    e.SetDownLoadLinksDepth(2);
    st().main().Commit();
    uint32_t sub = Address(site, "http://site.example/sub.html");
    ASSERT_EQ(*actions_.Delete({static_cast<int32_t>(sub)}), 1u);
    e.SetRecNo(site);
    EXPECT_EQ(e.ParseLinkRules().exclude_masks, "http://site.example/sub.html");
    EXPECT_FALSE(FollowsLink(e, "http://site.example/sub.html"));
    EXPECT_TRUE(FollowsLink(e, "http://site.example/other.html"));
    EXPECT_TRUE(e.GetChildsPath().empty());  // its last child is gone

    // An address with a blank or a ";" stays one mask, which excludes it
    // and nothing else.
    const uint32_t odd = Address(site, "http://site.example/a b;c.html");
    ASSERT_EQ(*actions_.Delete({static_cast<int32_t>(odd)}), 1u);
    e.SetRecNo(site);
    EXPECT_FALSE(FollowsLink(e, "http://site.example/a b;c.html"));
    for (const char* other : {"http://site.example/a", "http://site.example/b", "http://site.example/c.html"}) {
        EXPECT_TRUE(FollowsLink(e, other)) << other;
    }
}

TEST_F(ActionsTest, AnObserverThatReadsTheTreeLeavesTheAnnouncerWhereItStood) {
    // A list that reads children while it is told moves MAIN's record and
    // tag; the code that announced goes on with its own record.
    const int reader = app_.hub().Subscribe([this](const Change&) { store::ListChildren(st(), agent_); });
    const uint32_t first = Address(agent_, "http://a.example/");
    const uint32_t second = Address(agent_, "http://b.example/");
    app_.hub().Unsubscribe(reader);
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(first));
    EXPECT_EQ(e.GetURL(), "http://a.example/");
    ASSERT_TRUE(e.SetRecNo(second));
    EXPECT_EQ(e.GetURL(), "http://b.example/");
    EXPECT_NE(first, second);
}

TEST_F(ActionsTest, EveryChangeOfTheStoreReachesTheHub) {
    const uint32_t folder = Folder(agent_, "F");
    const uint32_t page = Address(agent_, "http://a/");
    EXPECT_NE(std::find(told_.begin(), told_.end(), "0:" + std::to_string(folder)), told_.end());
    EXPECT_NE(std::find(told_.begin(), told_.end(), "0:" + std::to_string(page)), told_.end());
    told_.clear();
    TElement e(st(), TableId::kMain);
    e.SetRecNo(page);
    ASSERT_TRUE(MoveTo(e, folder).ok());
    EXPECT_NE(std::find(told_.begin(), told_.end(), "3:" + std::to_string(page)), told_.end());
    // Links found on a page become children, each told once.
    told_.clear();
    e.SetRecNo(page);
    e.SetDownLoadLinksDepth(1);
    st().main().Commit();
    MakeChildrenFromLinks(e, {std::string("http://a/x.html") + store::kPairSeparator + "x" + store::kPairSeparator},
                          46001);
    TElement child(st(), TableId::kMain);
    ASSERT_TRUE(child.FindURL("http://a/x.html"));
    EXPECT_EQ(std::count(told_.begin(), told_.end(), "0:" + std::to_string(child.RecNo())), 1);
}

TEST_F(ActionsTest, DeletingAnAgentKeepsClosedAgentsClosed) {
    const uint32_t gone = *st().agents().CreateAgentRecord("Gone", {});
    ASSERT_TRUE(st().agents().CreateAgentRecord("Closed", {}).ok());
    st().agents().FermeAgent(st().agents().CodeOfAgent("Closed"));
    ASSERT_EQ(*actions_.Delete({static_cast<int32_t>(gone)}), 1u);
    EXPECT_FALSE(st().agents().IsAgentOpen(st().agents().CodeOfAgent("Closed")));
    EXPECT_TRUE(st().agents().IsAgentOpen(st().agents().CodeOfAgent("Pages and sites")));
}

TEST_F(ActionsTest, TheOnlyAgentStaysAndAnAgentGoesWithItsFiles) {
    EXPECT_EQ(*actions_.Delete({static_cast<int32_t>(agent_)}), 0u);
    EXPECT_FALSE(Deleted(agent_));
    uint32_t other = *st().agents().CreateAgentRecord("Other", {});
    uint32_t page = Address(other, "http://o.example/");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(page);
    e.SetContentType("text/html");
    const std::string file = e.LocalFileName();
    WriteFile(file, "stored");
    WriteFile(store::VersionFileName(file, 2), "older");
    WriteFile(dir_ / "outside.txt", "keep");
    ASSERT_EQ(*actions_.Delete({static_cast<int32_t>(other)}), 2u);
    EXPECT_TRUE(Deleted(other));
    EXPECT_TRUE(Deleted(page));
    EXPECT_FALSE(Exists(file));
    EXPECT_FALSE(Exists(store::VersionFileName(file, 2)));
    EXPECT_FALSE(Exists(dir_ / "Other.qlp"));
    EXPECT_FALSE(Exists(dir_ / "Agents/Other"));
    EXPECT_TRUE(Exists(dir_ / "outside.txt"));
    EXPECT_EQ(st().agents().entries().size(), 1u);
}

TEST_F(ActionsTest, ActivateRefreshAndRead) {
    uint32_t f = Folder(agent_, "F");
    uint32_t a = Address(f, "http://a/");
    told_.clear();
    ASSERT_TRUE(actions_.Activate({static_cast<int32_t>(f)}).ok());
    TElement e(st(), TableId::kMain);
    e.SetRecNo(a);
    EXPECT_FALSE(e.GetActive());
    EXPECT_EQ(told_.size(), 2u);
    e.SetNextVerify(46100);
    st().main().Commit();
    ASSERT_TRUE(actions_.Refresh({static_cast<int32_t>(a)}).ok());
    e.SetRecNo(a);
    EXPECT_LT(e.GetNextVerify(), 46000);

    // "Not read" only for documents with a stored copy; others become read.
    e.SetRead(false);
    st().main().Commit();
    ASSERT_TRUE(actions_.MarkRead({static_cast<int32_t>(a)}, false).ok());
    e.SetRecNo(a);
    EXPECT_TRUE(e.IsRead());
    e.SetContentType("text/html");
    WriteFile(e.LocalFileName(), "x");
    ASSERT_TRUE(actions_.MarkRead({static_cast<int32_t>(a)}, false).ok());
    e.SetRecNo(a);
    EXPECT_FALSE(e.IsRead());
    ASSERT_TRUE(actions_.MarkRead({static_cast<int32_t>(a)}, true).ok());
    e.SetRecNo(a);
    EXPECT_TRUE(e.IsRead());
}

TEST_F(ActionsTest, NextUnreadSkipsVisitedDocumentsAndWraps) {
    uint32_t a = Address(agent_, "http://a/");
    uint32_t b = Address(agent_, "http://b/");
    uint32_t c = Address(agent_, "http://c/");
    TElement e(st(), TableId::kMain);
    for (uint32_t r : {a, b, c}) {
        e.SetRecNo(r);
        e.SetRead(r != b);
        st().main().Commit();
    }
    EXPECT_EQ(actions_.NextUnread(c, false), b);
    actions_.history().Record(b);
    EXPECT_EQ(actions_.NextUnread(c, false), 0u);
    EXPECT_EQ(ui_.messages.back(), "No more unread documents");
}

TEST_F(ActionsTest, HistoryVersionsAndCompletion) {
    NavigationHistory h;
    h.Record(1);
    h.Record(2);
    h.Record(3);
    EXPECT_EQ(h.back(), (std::deque<uint32_t>{3, 2, 1}));
    EXPECT_EQ(h.Back(4, 2), 2u);
    EXPECT_EQ(h.next(), (std::deque<uint32_t>{3, 4}));
    EXPECT_EQ(h.Next(2), 3u);
    for (uint32_t i = 10; i < 80; ++i) h.Record(i);
    EXPECT_EQ(h.back().size(), NavigationHistory::kMax);
    h.Remove(79);
    EXPECT_FALSE(h.Contains(79));

    uint32_t page = Address(agent_, "http://www.example.com/news");
    TElement e(st(), TableId::kMain);
    e.SetRecNo(page);
    e.SetName("Daily news");
    e.SetContentType("text/html");
    const std::string file = e.LocalFileName();
    for (int k = 1; k <= 4; ++k) WriteFile(store::VersionFileName(file, k), "v" + std::to_string(k));
    ASSERT_TRUE(actions_.DeleteVersion(static_cast<int32_t>(page), 2).ok());
    EXPECT_EQ(ReadFile(store::VersionFileName(file, 2)), "v3");
    EXPECT_EQ(ReadFile(store::VersionFileName(file, 3)), "v4");
    EXPECT_FALSE(Exists(store::VersionFileName(file, 4)));
    EXPECT_FALSE(actions_.DeleteVersion(static_cast<int32_t>(page), 9).ok());

    Folder(agent_, "Daily folder");
    Completion c = actions_.Complete("dai");
    EXPECT_TRUE(c.by_name);
    EXPECT_EQ(c.shown, "daily folder");  // folders before documents
    EXPECT_EQ(c.hint, "Folder");
    c = actions_.Complete("example.com");
    EXPECT_EQ(c.recno, page);
    EXPECT_EQ(c.shown, "http://www.example.com/news");
    EXPECT_EQ(actions_.Complete("nothing-like-it").recno, 0u);
}

TEST_F(ActionsTest, TheAddressBoxHistoryKeepsNoPassword) {
    ASSERT_TRUE(SaveAddressHistory(st(), {"http://a.example/", "  ", "ftp://me:secret@host/x"}).ok());
    const std::string text = ReadFile(dir_ / "History.dat");
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_EQ(LoadAddressHistory(st()),
              (std::vector<std::string>{"http://a.example/", "ftp://me:***@host/x"}));
}

TEST_F(ActionsTest, MenuStatesFollowTheTarget) {
    uint32_t page = Address(agent_, "http://a/");
    MenuState one = actions_.MenuFor({static_cast<int32_t>(page)});
    EXPECT_TRUE(one.rename);
    EXPECT_TRUE(one.copy_url);
    EXPECT_FALSE(one.save_as);  // nothing stored yet
    EXPECT_TRUE(one.target_active);
    MenuState many = actions_.MenuFor({static_cast<int32_t>(page), static_cast<int32_t>(agent_)});
    EXPECT_FALSE(many.rename);
    EXPECT_TRUE(many.grouped_properties);
    EXPECT_FALSE(actions_.MenuFor({}).remove);
}

TEST(TreeRules, NextCheckTextsOrderAndDrops) {
    ManualClock clock(46000);
    SetEngineClock(&clock);
    EXPECT_EQ(NextCheckText(99999, 46000), "");
    EXPECT_EQ(NextCheckText(50000 - 46000, 46000), "As soon as possible");
    EXPECT_EQ(NextCheckText(46000 + 18262, 46000), "Manual");
    EXPECT_NE(NextCheckText(46001, 46000), "");
    SetEngineClock(nullptr);

    NodeData folder, page_a, page_b;
    folder.icon = 1;
    folder.name = "zzz";
    page_a.name = "alpha";
    page_a.size = 10;
    page_b.name = "Beta";
    page_b.size = 99;
    for (int column : {0, 5}) {
        for (bool ascending : {true, false}) {
            // The list reverses results when descending; folders stay first.
            int r = CompareNodes(folder, page_a, column, ascending);
            EXPECT_LT(ascending ? r : -r, 0) << column;
        }
    }
    EXPECT_LT(CompareNodes(page_a, page_b, 0, true), 0);  // case does not count
    EXPECT_GT(CompareNodes(page_a, page_b, 5, true), 0);  // larger sizes first

    EXPECT_EQ(MaskPassword("ftp://me:secret@host/dir"), "ftp://me:***@host/dir");
    EXPECT_EQ(MaskPassword("http://host/a:b@c"), "http://host/a:b@c");
}

TEST_F(ActionsTest, DropsAreRefusedWhereTheTreeWouldBreak) {
    uint32_t f = Folder(agent_, "F");
    uint32_t g = Folder(f, "G");
    uint32_t a = Address(f, "http://a/");
    EXPECT_TRUE(CanDrop(st(), {a}, g));
    EXPECT_FALSE(CanDrop(st(), {a}, f));       // already its parent
    EXPECT_FALSE(CanDrop(st(), {f}, g));       // into its own subtree
    EXPECT_FALSE(CanDrop(st(), {agent_}, f));  // agents do not move
    EXPECT_FALSE(CanDrop(st(), {g}, 1));       // not onto the root
    EXPECT_FALSE(CanDrop(st(), {g}, g));
}

}  // namespace
}  // namespace quillop::application
