#include "viewing/ui/document_view.h"

#include <gtest/gtest.h>

#include <QNetworkProxy>
#include <QPageLayout>
#include <QTest>
#include <QWebEngineProfile>

#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"

namespace quillop::viewing::ui {
namespace {

// Two pages captured from a local server, read offline in the view.
class DocumentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<quillop::testing::HttpServer>([](const quillop::testing::HttpRequest& r) {
            quillop::testing::HttpReply reply;
            reply.headers = {"Content-Type: text/html"};
            if (r.path == "/b.html") {
                reply.body = "<html><head><title>Page B</title></head><body>b</body></html>";
            } else {
                reply.body =
                    "<html><head><title>Page A</title></head><body>"
                    "<a id=tob href=\"b.html\">to b</a> <a id=out href=\"http://other.invalid/new.html#part\">out</a>"
                    "</body></html>";
            }
            return reply;
        });
        base_ = server_->base();
        ASSERT_TRUE(app_.Start(dir_.path()).ok());
        app_.FirstIdlePass();
        ASSERT_TRUE(app_.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
        a_ = Add(base_ + "/a.html");
        b_ = Add(base_ + "/b.html");
        app_.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Complete(a_) && Complete(b_); }, 20000));
        server_.reset();  // offline from here
        app_.StartProxies();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1",
                                                         static_cast<quint16>(app_.proxies().internal()->port())));
        handler_ = std::make_unique<StoredSchemeHandler>(app_.proxies());
        handler_->InstallOn(&profile_);
        view_ = std::make_unique<DocumentView>(app_, *handler_, &profile_);
        view_->resize(800, 600);
        view_->show();
    }
    void TearDown() override {
        view_.reset();
        handler_.reset();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        app_.Close();
    }
    uint32_t Add(const std::string& url) {
        store::NewAddress a;
        a.url = url;
        return *store::AddAddress(app_.store(), a);
    }
    bool Complete(uint32_t recno) {
        store::TElement e(app_.store(), store::TableId::kMain);
        return e.SetRecNo(recno) && e.GetStatusNumber() == 200;
    }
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
    bool TitleIs(const QString& title) {
        return QTest::qWaitFor([&] { return view_->browser()->Title() == title; }, 20000);
    }

    quillop::testing::TempDir dir_;
    std::unique_ptr<quillop::testing::HttpServer> server_;
    std::string base_;
    ScriptedUserInterface ui_;
    Application app_{ui_};
    QWebEngineProfile profile_;
    std::unique_ptr<StoredSchemeHandler> handler_;
    std::unique_ptr<DocumentView> view_;
    uint32_t a_ = 0, b_ = 0;
};

TEST_F(DocumentViewTest, LinksOpenStoredCopiesOrAreCaptured) {
    view_->LoadElement(a_);
    ASSERT_TRUE(TitleIs("Page A"));
    // A stored page opens from the store.
    Run("document.getElementById('tob').click()");
    ASSERT_TRUE(TitleIs("Page B"));
    EXPECT_EQ(view_->shown_document(), b_);
    // Back on A (which follows its links 3 deep), a link to an address that
    // is not stored becomes a child of the page, captured alone (depth 0),
    // and the view stays.
    store::TElement page(app_.store(), store::TableId::kMain);
    page.SetRecNo(a_);
    page.SetDownLoadLinksDepth(3);
    app_.store().main().Commit();
    view_->LoadElement(a_);
    ASSERT_TRUE(TitleIs("Page A"));
    Run("document.getElementById('out').click()");
    store::TElement e(app_.store(), store::TableId::kMain);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.FindURL("http://other.invalid/new.html"); }, 10000));
    EXPECT_EQ(e.GetLinkDepth(), 0);
    ASSERT_TRUE(e.GoParent());
    EXPECT_EQ(e.RecNo(), a_);
    QTest::qWait(300);
    EXPECT_EQ(view_->browser()->Title(), "Page A");
    // Shown for the read delay, the page is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(a_) && e.IsRead(); }, 5000));
}

TEST_F(DocumentViewTest, APageIsPrintedToPdf) {
    view_->LoadElement(b_);
    ASSERT_TRUE(TitleIs("Page B"));
    const std::string path = dir_ / "page.pdf";
    bool done = false, ok = false;
    view_->browser()->PrintToPdf(QString::fromStdString(path),
                                 QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter),
                                 [&](bool good) {
                                     done = true;
                                     ok = good;
                                 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    EXPECT_TRUE(ok);
    EXPECT_EQ(quillop::testing::ReadFile(path).substr(0, 5), "%PDF-");
}

TEST_F(DocumentViewTest, APageThatMayNotOpenWindowsGetsNone) {
    store::TElement e(app_.store(), store::TableId::kMain);
    e.SetRecNo(a_);
    e.SetStatus(store::flag::kNoPopups, true);
    e.SetStatus(store::flag::kScripts, true);
    app_.store().main().Commit();
    view_->LoadElement(a_);
    ASSERT_TRUE(TitleIs("Page A"));
    Run("window.open('http://popup.invalid/ad.html')");
    QTest::qWait(500);
    EXPECT_FALSE(e.FindURL("http://popup.invalid/ad.html"));
    // A page that may: the window's address is captured, from a pop-up.
    e.SetRecNo(a_);
    e.SetStatus(store::flag::kNoPopups, false);
    app_.store().main().Commit();
    Run("window.open('http://popup.invalid/asked.html')");
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.FindURL("http://popup.invalid/asked.html"); }, 5000));
    EXPECT_TRUE(e.GetStatus(store::flag::kFromPopup));
}

}  // namespace
}  // namespace quillop::viewing::ui
