/*
 * Checks the attached-file view against a page captured, with images on, from a local HTTP server
 * that serves one HTML page naming a style sheet and two PNG pictures of known sizes. SetUp waits
 * until the three files are stored with status 200 and then drops the server, so the view reads
 * only the store. The tests cover the site, page and all filters with a typed prefix, the
 * properties, preview and text shown for one selected file, and the proportions of thumbnails.
 */
#include "viewing/ui/attached_view.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <QWebEngineProfile>

#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_images.h"
#include "test_util.h"
#include "viewing/ui/image_view.h"
#include "viewing/ui/info_view.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

using store::TableId;
using store::TElement;

// A page with two pictures and a style sheet, captured from a local server.
class AttachedViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 300 by 100 and 40 by 80, so the thumbnail test can check that both shapes keep their
        // ratio.
        const QByteArray wide = quillop::testing::Png(300, 100, Qt::blue);
        const QByteArray tall = quillop::testing::Png(40, 80, Qt::red);
        // Every path other than the three files, /index.html included, gets the HTML page.
        server_ = std::make_unique<quillop::testing::HttpServer>([=](const quillop::testing::HttpRequest& r) {
            quillop::testing::HttpReply reply;
            if (r.path == "/pics/wide.png" || r.path == "/pics/tall.png") {
                reply.headers = {"Content-Type: image/png"};
                reply.body = (r.path == "/pics/wide.png" ? wide : tall).toStdString();
            } else if (r.path == "/site.css") {
                reply.headers = {"Content-Type: text/css"};
                reply.body = "body { color: navy }";
            } else {
                reply.headers = {"Content-Type: text/html"};
                reply.body = "<title>P</title><link rel=stylesheet href=\"site.css\">"
                             "<img src=\"pics/wide.png\"><img src=\"pics/tall.png\">";
            }
            return reply;
        });
        ASSERT_TRUE(app_.Start(dir_.path()).ok());
        app_.FirstIdlePass();
        // The address is added under this agent record, which must exist before AddAddress.
        ASSERT_TRUE(app_.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
        store::NewAddress a;
        a.url = server_->base() + "/index.html";
        page_ = *store::AddAddress(app_.store(), a);
        TElement e(app_.store(), TableId::kMain);
        e.SetRecNo(page_);
        // Images must be enabled and committed before the session starts, or the capture would
        // store the page without its three files.
        e.SetDownLoadImages(true);
        app_.store().main().Commit();
        app_.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(3); }, 30000));
        // No request after this point can reach the network.
        server_.reset();
        view_ = std::make_unique<AttachedView>(app_, &profile_);
        view_->resize(900, 700);
        view_->show();
    }
    void TearDown() override {
        view_.reset();
        app_.Close();
    }
    // `n` attached files are downloaded.
    bool Stored(int n) {
        TElement f(app_.store(), TableId::kImg);
        int done = 0;
        for (uint32_t r = 1; r <= app_.store().img().RecCount(); ++r) {
            if (f.SetRecNo(r) && f.GetStatusNumber() == 200) ++done;
        }
        return done == n;
    }
    // Attached-file rows carry negated record numbers, so a row with recno -2 reads kImg record 2;
    // returns -1 when no row has that address.
    int RowOf(const std::string& path) {
        for (int row = 0; row < view_->model()->rowCount(); ++row) {
            TElement f(app_.store(), TableId::kImg);
            f.SetRecNo(static_cast<uint32_t>(-view_->model()->NodeAt(row).recno));
            if (f.GetURL() == base_ + path) return row;
        }
        return -1;
    }

    quillop::testing::TempDir dir_;
    std::unique_ptr<quillop::testing::HttpServer> server_;
    ScriptedUserInterface ui_;
    Application app_{ui_};
    QWebEngineProfile profile_;
    std::unique_ptr<AttachedView> view_;
    uint32_t page_ = 0;
    // Empty until a test sets it to the page's address without "/index.html".
    std::string base_;
};

TEST_F(AttachedViewTest, FiltersListWhatBelongsToThePage) {
    TElement e(app_.store(), TableId::kMain);
    e.SetRecNo(page_);
    // Strips "/index.html" from the page's address to get the server's base for RowOf.
    base_ = e.GetURL().substr(0, e.GetURL().size() - std::string("/index.html").size());
    // The site: every file under the page's folder; a typed prefix narrows
    // it and stays when the page changes.
    view_->SetFilter(AttachedFilter::kSite);
    view_->ShowElement(page_);
    view_->FinishFilling();
    EXPECT_EQ(view_->model()->rowCount(), 3);
    // The upper-case "/PICS/" prefix keeps both pictures and drops site.css.
    view_->SetPrefix(QString::fromStdString(base_ + "/PICS/"));
    view_->FinishFilling();
    EXPECT_EQ(view_->model()->rowCount(), 2);  // addresses compare without case
    EXPECT_GE(RowOf("/pics/tall.png"), 0);
    // The page's own files: those it asked for when it was shown, and the
    // one it asked for that is not stored is named in the list's hint.
    StoredLookup& lookup = app_.lookup();
    // Requests are put into the lookup by hand; tall.png is registered under another referer, so
    // the page filter must leave it out.
    lookup.requested_files().Add(base_ + "/pics/wide.png", base_ + "/index.html");
    lookup.requested_files().Add(base_ + "/missing.gif", base_ + "/index.html");
    lookup.requested_files().Add(base_ + "/pics/tall.png", "http://elsewhere.example/");
    view_->SetFilter(AttachedFilter::kPage);
    view_->FinishFilling();
    ASSERT_EQ(view_->model()->rowCount(), 1);
    EXPECT_EQ(RowOf("/pics/wide.png"), 0);
    EXPECT_EQ(view_->missing(), std::vector<std::string>{base_ + "/missing.gif"});
    EXPECT_TRUE(view_->list()->toolTip().contains("missing.gif"));
    view_->SetFilter(AttachedFilter::kAll);
    view_->FinishFilling();
    EXPECT_EQ(view_->model()->rowCount(), 3);
}

// Selecting a single row shows its details: a picture's preview at its real size, the info view in
// kImg mode with an "attached" body class, and the text of a style sheet. Selecting several rows
// hides the details.
TEST_F(AttachedViewTest, OneSelectedFileShowsItsPropertiesAndPreview) {
    TElement e(app_.store(), TableId::kMain);
    e.SetRecNo(page_);
    base_ = e.GetURL().substr(0, e.GetURL().size() - std::string("/index.html").size());
    view_->SetFilter(AttachedFilter::kAll);
    view_->ShowElement(page_);
    view_->FinishFilling();
    ASSERT_EQ(view_->model()->rowCount(), 3);
    view_->SelectRow(RowOf("/pics/tall.png"));
    EXPECT_TRUE(view_->details_shown());
    EXPECT_EQ(view_->preview()->picture_size(), QSize(40, 80));
    // Its properties in attached-file mode.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->info()->ready(); }, 20000));
    EXPECT_EQ(view_->info()->table(), TableId::kImg);
    QVariant classes;
    bool done = false;
    view_->info()->browser()->RunScript("document.body.className", [&](const QVariant& v) {
        classes = v;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_TRUE(classes.toString().contains("attached"));
    // A text file shows its text.
    view_->SelectRow(RowOf("/site.css"));
    EXPECT_EQ(view_->text()->toPlainText(), "body { color: navy }");
    // Two files: no details.
    view_->list()->selectAll();
    EXPECT_FALSE(view_->details_shown());
}

// Thumbnails fit a 150 by 32 box: 300 by 100 scales by 32/100 to 96 by 32, and 40 by 80 scales by
// 32/80 to 16 by 32. site.css gets none.
TEST_F(AttachedViewTest, ThumbnailsKeepTheirProportions) {
    TElement e(app_.store(), TableId::kMain);
    e.SetRecNo(page_);
    base_ = e.GetURL().substr(0, e.GetURL().size() - std::string("/index.html").size());
    view_->SetFilter(AttachedFilter::kAll);
    view_->ShowElement(page_);
    view_->FinishFilling();
    view_->SetThumbnails(true);
    const int32_t wide = view_->model()->NodeAt(RowOf("/pics/wide.png")).recno;
    const int32_t tall = view_->model()->NodeAt(RowOf("/pics/tall.png")).recno;
    const int32_t css = view_->model()->NodeAt(RowOf("/site.css")).recno;
    // The cells ask for them as they are drawn.
    for (int row = 0; row < 3; ++row) view_->model()->data(view_->model()->index(row, 1), Qt::DecorationRole);
    // The loads run in the background, so the test waits until both pictures have a thumbnail.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->Thumbnail(wide).isNull() && !view_->Thumbnail(tall).isNull(); },
                                10000));
    EXPECT_EQ(view_->Thumbnail(wide).size(), QSize(96, 32));  // 300 x 100 in 150 x 32
    EXPECT_EQ(view_->Thumbnail(tall).size(), QSize(16, 32));  // 40 x 80
    EXPECT_TRUE(view_->Thumbnail(css).isNull());
}

}  // namespace
}  // namespace quillop::viewing
