/*
 * Drives the element properties view, an HTML form shown in a web engine page. The fixture
 * captures two pages from a local HTTP server into a fresh store, stops the server, then opens the
 * view. Helpers run JavaScript in the page to type into, click and read named form fields, and
 * poll the view's ready flag to know when the page has been filled. The tests check that accept
 * and cancel behave as they should, that periodic refresh gets default values, that pending edits
 * are saved when another element is shown, and how clicking a link in the links section selects a
 * stored page or creates a child record.
 */
#include "viewing/ui/info_view.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWebEngineProfile>

#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

using store::TableId;
using store::TElement;

// A page with two links, captured from a local server; its properties
// edited in the view.
class InfoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<quillop::testing::HttpServer>([](const quillop::testing::HttpRequest& r) {
            quillop::testing::HttpReply reply;
            reply.headers = {"Content-Type: text/html"};
            reply.body = r.path == "/b.html" ? "<title>B</title>b"
                                             : "<title>A</title><a href=\"b.html\">b</a> "
                                               "<a href=\"http://other.invalid/new.html\">out</a>";
            return reply;
        });
        ASSERT_TRUE(app_.Start(dir_.path()).ok());
        app_.FirstIdlePass();
        ASSERT_TRUE(app_.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
        a_ = Add(server_->base() + "/a.html");
        b_ = Add(server_->base() + "/b.html");
        app_.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Complete(a_) && Complete(b_); }, 20000));
        // The server is stopped once both captures have status 200, so nothing later in the tests
        // can fetch from it.
        server_.reset();
        view_ = std::make_unique<InfoView>(app_, &profile_);
        view_->resize(800, 700);
        view_->show();
    }
    void TearDown() override {
        // The view goes before app_.Close(), since it was built on app_.
        view_.reset();
        app_.Close();
    }
    uint32_t Add(const std::string& url) {
        store::NewAddress a;
        a.url = url;
        return *store::AddAddress(app_.store(), a);
    }
    bool Complete(uint32_t recno) {
        TElement e(app_.store(), TableId::kMain);
        return e.SetRecNo(recno) && e.GetStatusNumber() == 200;
    }
    // Blocks until the script's callback arrives; if it does not come within 10 seconds the
    // expectation fails and an empty QVariant is returned.
    QVariant Run(const QString& script) {
        QVariant result;
        bool done = false;
        view_->browser()->RunScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return result;
    }
    // Shows `recno` and waits for its page.
    void ShowAndWait(uint32_t recno) {
        view_->Show(TableId::kMain, recno);
        // Both conditions are needed: a ready flag left over from the previous element must not
        // count as this page being loaded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->recno() == recno && view_->ready(); }, 20000));
    }
    // Types into a field as a user would.
    void Type(const char* field, const char* text) {
        // The input event bubbles so that listeners set on ancestors of the field react as they
        // would to real typing.
        Run(QStringLiteral("var f = document.getElementsByName('%1')[0]; f.value = '%2';"
                           "f.dispatchEvent(new Event('input', {bubbles: true}));")
                .arg(QLatin1String(field), QLatin1String(text)));
    }
    void Click(const char* field) {
        // Unlike Run, this does not wait for the script to finish.
        view_->browser()->RunScript(QStringLiteral("document.getElementsByName('%1')[0].click()").arg(field));
    }
    QString Field(const char* field) {
        return Run(QStringLiteral("document.getElementsByName('%1')[0].value").arg(field)).toString();
    }
    // Waits for the page to be filled again after a command.
    void AwaitRefill() {
        // Seeing ready drop first, then rise again, proves the page was actually refilled rather
        // than still showing the state from before the command.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->ready(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->ready(); }, 10000));
    }
    std::string Name(uint32_t recno) {
        TElement e(app_.store(), TableId::kMain);
        // An empty name means the record could not be found.
        return e.SetRecNo(recno) ? e.GetName() : std::string();
    }

    quillop::testing::TempDir dir_;
    std::unique_ptr<quillop::testing::HttpServer> server_;
    ScriptedUserInterface ui_;
    // Members are built in declaration order, so ui_ exists before app_ takes it, and view_,
    // declared last, is destroyed first.
    Application app_{ui_};
    QWebEngineProfile profile_;
    std::unique_ptr<InfoView> view_;
    uint32_t a_ = 0, b_ = 0;
};

TEST_F(InfoViewTest, EditsAreAcceptedOrCancelled) {
    ShowAndWait(a_);
    EXPECT_EQ(Field("Name"), QString::fromStdString(Name(a_)));
    EXPECT_TRUE(Field("wUrl").endsWith("/a.html"));
    // Accept changes writes the record; an emptied versions field deletes
    // nothing.
    Type("Name", "Edited");
    // Emptying the versions field and accepting must leave the stored versions in place, checked
    // below.
    Type("wVersions", "");
    Click("wSubmit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Name(a_) == "Edited"; }, 10000));
    TElement e(app_.store(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(a_));
    EXPECT_GT(e.GetVersions(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->ready(); }, 10000));
    // Cancel puts the element's values back.
    Type("Name", "Dropped");
    Click("wCancel");
    // Cancel refills the form from the record, so the unsaved "Dropped" disappears.
    AwaitRefill();
    EXPECT_EQ(Field("Name"), "Edited");
    EXPECT_EQ(Name(a_), "Edited");
    // Periodic with no first period waits 24 of each unit.
    Type("wEvery", "");
    // Changing the refresh type to periodic fills the emptied period with 24, and accepting stores
    // the frequency string checked below.
    Run("var s = document.getElementsByName('wRefreshType')[0]; s.value = 'P';"
        "s.dispatchEvent(new Event('change', {bubbles: true}))");
    EXPECT_EQ(Field("wEvery"), "24");
    Click("wSubmit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(a_) && e.GetFrequency() == "h24h24"; }, 10000));
    // Edits pending when another element is shown are saved first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->ready(); }, 10000));
    // Typed but never submitted; switching to b_ must save it to a_.
    Type("Name", "Left behind");
    ShowAndWait(b_);
    EXPECT_EQ(Name(a_), "Left behind");
}

TEST_F(InfoViewTest, LinksSectionFollowsTheNavigationRule) {
    bool selected = false;
    uint32_t selected_recno = 0;
    // Records the record number the view reports as selected when a link is followed.
    view_->on_select = [&](uint32_t recno) {
        selected = true;
        selected_recno = recno;
    };
    ShowAndWait(a_);
    // Opening the links section refills the page, so the test waits for a full refill before
    // reading the list.
    view_->browser()->RunScript("document.querySelector('a[href=\"/wShowLinks\"]').click()");
    AwaitRefill();
    const QString links = Run("document.getElementById('maxwidthlinks').innerText").toString();
    EXPECT_TRUE(links.contains("http://other.invalid/new.html")) << links.toStdString();
    // A stored page is selected; an address not stored becomes a child.
    view_->browser()->RunScript("document.querySelector('a[href$=\"/b.html\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected; }, 10000));
    EXPECT_EQ(selected_recno, b_);
    selected = false;
    // This address was never stored, so following it must create a record for it under a_ and
    // select that new record.
    view_->browser()->RunScript("document.querySelector('a[href=\"http://other.invalid/new.html\"]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected; }, 10000));
    TElement child(app_.store(), TableId::kMain);
    ASSERT_TRUE(child.FindURL("http://other.invalid/new.html"));
    EXPECT_EQ(child.RecNo(), selected_recno);
    ASSERT_TRUE(child.GoParent());
    EXPECT_EQ(child.RecNo(), a_);
}

}  // namespace
}  // namespace quillop::viewing
