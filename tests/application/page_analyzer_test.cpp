#include "application/page_analyzer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "application/application.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_paths.h"
#include "test_util.h"

namespace quillop::application {

using application::Change;
using application::ScriptedUserInterface;

using application::Application;
namespace {

using store::TableId;
using store::TElement;

class PageAnalyzerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEngineClock(&clock_);
        ASSERT_TRUE(app_.Start(dir_.path()).ok());
        app_.FirstIdlePass();
        ASSERT_TRUE(app_.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
        app_.hub().Subscribe([this](const Change& c) {
            if (c.mode == ChangeMode::kCreated) created_.push_back(c.table == TableId::kImg ? -int(c.recno) : int(c.recno));
        }, true);
    }
    void TearDown() override {
        app_.Close();
        SetEngineClock(nullptr);
    }

    // A captured page: an address whose stored file holds `html`.
    uint32_t Page(const std::string& url, const std::string& html, int depth) {
        store::NewAddress a;
        a.url = url;
        a.depth = depth;
        const uint32_t recno = *store::AddAddress(app_.store(), a);
        TElement e(app_.store(), TableId::kMain);
        e.SetRecNo(recno);
        e.SetContentType("text/html");
        e.SetDateDownLoaded(Now());
        e.table().Commit();
        const std::string file = e.LocalFileName();
        std::filesystem::create_directories(store::FolderPart(file));
        quillop::testing::WriteFile(file, html);
        return recno;
    }

    TElement Main(const std::string& url) {
        TElement e(app_.store(), TableId::kMain);
        EXPECT_TRUE(e.FindURL(url)) << url;
        return e;
    }

    quillop::testing::TempDir dir_;
    ManualClock clock_{46000.5};
    ScriptedUserInterface ui_;
    Application app_{ui_};
    std::vector<int> created_;
};

TEST_F(PageAnalyzerTest, APageBecomesItsSubDocumentsAndAttachedFiles) {
    const uint32_t page = Page("http://site.example/index.html",
                               "<html><head><title>The Home</title><link rel=stylesheet href=css/s.css></head><body>"
                               "<a href=a.html>A</a><iframe src=f.html></iframe><img src=i.png>"
                               "<script>location.href = 'moved.html'; window.open('pop.html')</script></body></html>",
                               1);
    ASSERT_EQ(created_, std::vector<int>{int(page)});  // the page itself, once added
    created_.clear();
    app_.QueueForAnalysis(page, 1);
    app_.analyzer().Drain();
    EXPECT_TRUE(app_.analysis_queue().empty());
    TElement home = Main("http://site.example/index.html");
    EXPECT_EQ(home.GetName(), "The Home ");  // a name the program chose takes the title
    TElement a = Main("http://site.example/a.html");
    EXPECT_EQ(a.GetLinkDepth(), 0);
    EXPECT_NEAR(a.GetNextVerify(), 46000.5 - 100, 1e-6);
    TElement f = Main("http://site.example/f.html");
    EXPECT_TRUE(f.GetStatus(store::flag::kIsFrame));
    EXPECT_EQ(f.GetLinkDepth(), 1);
    EXPECT_TRUE(Main("http://site.example/moved.html").GetStatus(store::flag::kFromPopup));
    TElement pop = Main("http://site.example/pop.html");
    EXPECT_TRUE(pop.GetStatus(store::flag::kFromPopup));
    EXPECT_EQ(pop.GetLinkDepth(), 0);
    TElement img(app_.store(), TableId::kImg);
    for (const char* url : {"http://site.example/css/s.css", "http://site.example/i.png"}) {
        ASSERT_TRUE(img.FindURL(url)) << url;
        EXPECT_EQ(img.GetLocation(), "http://site.example/index.html");
        EXPECT_NEAR(img.GetNextVerify(), 52000 - 46000.5, 1e-6);
    }
    EXPECT_EQ(created_.size(), 6u);  // four documents, two attached files, each told once

    // The style sheet, once stored, names files relative to itself.
    ASSERT_TRUE(img.FindURL("http://site.example/css/s.css"));
    img.SetContentType("text/css");
    img.table().Commit();
    const std::string sheet = img.LocalFileName();
    std::filesystem::create_directories(store::FolderPart(sheet));
    quillop::testing::WriteFile(sheet, "@import 'more.css'; b { background: url(../bg.png) }");
    app_.analyzer().AnalyzeStyleSheet(img.RecNo());
    for (const char* url : {"http://site.example/css/more.css", "http://site.example/bg.png"}) {
        ASSERT_TRUE(img.FindURL(url)) << url;
        EXPECT_EQ(img.GetLocation(), "http://site.example/index.html");
    }

    // Analysed again after the page changed: nothing is made twice, and a
    // file refreshed only with its page becomes due with it.
    ASSERT_TRUE(img.FindURL("http://site.example/i.png"));
    img.table().ReplaceLogical(store::fld::kOnlyIfPar, true);
    img.SetLastVerified(46000);
    img.table().Commit();
    created_.clear();
    app_.analyzer().Analyze(page);
    EXPECT_TRUE(created_.empty());
    ASSERT_TRUE(img.FindURL("http://site.example/i.png"));
    EXPECT_TRUE(img.GetParChged());
}

TEST_F(PageAnalyzerTest, PagesBeingReadWhenTheStoreClosesAreNotLost) {
    const uint32_t page = Page("http://site.example/p.html", "<iframe src=f.html></iframe>", 0);
    app_.QueueForAnalysis(page, 1);
    ASSERT_TRUE(app_.analyzer().Step());  // on its way to a worker
    ASSERT_TRUE(app_.Close().ok());
    Application again(ui_);
    ASSERT_TRUE(again.Start(dir_.path()).ok());
    TElement frame(again.store(), TableId::kMain);
    EXPECT_TRUE(frame.FindURL("http://site.example/f.html"));
    ASSERT_TRUE(again.Close().ok());
}

TEST_F(PageAnalyzerTest, DepthRulesAndTheQueuesSkips) {
    const uint32_t page = Page("http://site.example/p.html",
                               "<a href=a.html>a</a><iframe src=f.html></iframe><script>window.open('pop.html')</script>", 0);
    TElement e(app_.store(), TableId::kMain);
    e.SetRecNo(page);
    e.SetStatus(store::flag::kNoPopups, true);
    e.table().Commit();
    // A queued page without a stored file is dropped without analysis.
    store::NewAddress lost;
    lost.url = "http://site.example/lost.html";
    const uint32_t missing = *store::AddAddress(app_.store(), lost);
    app_.QueueForAnalysis(page, 1);
    app_.QueueForAnalysis(missing, 2);
    app_.QueueAction(page, "print");
    app_.analyzer().Drain();
    ASSERT_EQ(app_.analysis_queue().size(), 1u);  // the print entry waits for the desktop
    EXPECT_EQ(app_.analysis_queue()[0].text, "print");
    TElement probe(app_.store(), TableId::kMain);
    EXPECT_TRUE(probe.FindURL("http://site.example/f.html"));     // frames always
    EXPECT_FALSE(probe.FindURL("http://site.example/a.html"));    // no link at depth 0
    EXPECT_FALSE(probe.FindURL("http://site.example/pop.html"));  // pop-ups refused
}

}  // namespace
}  // namespace quillop::application
