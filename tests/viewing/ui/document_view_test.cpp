/*
 * Checks the document view as it reads captured pages through a StoredSchemeHandler installed on a
 * QWebEngineProfile, after the local HTTP server used for capture has been dropped. The fixture
 * captures pages A and B; the free-standing tests capture small sites of their own through
 * CaptureSite and read them through StoreReader. The tests cover stored links and unknown links
 * that become captured children, other schemes that never reach the desktop, PDF printing with
 * headers and footers, automatic printing, pop-ups, cookies shared between view and capture,
 * frames, posted forms, and files that arrive while their page is shown.
 */
#include "viewing/ui/document_view.h"

#include <gtest/gtest.h>

#include <mutex>

#include <QDesktopServices>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QTest>
#include <QWebEngineProfile>

#include "application/downloads.h"
#include "base/clock.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_images.h"
#include "test_util.h"
#include "viewing/ui/auto_printer.h"
#include "viewing/ui/cookie_bridge.h"
#include "viewing/ui/page_printer.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

// Two pages captured from a local server, read offline in the view.
class DocumentViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every path but /b.html gets page A, whose four links point to the stored B, an address
        // never captured, a mailto address and a custom scheme.
        server_ = std::make_unique<quillop::testing::HttpServer>([](const quillop::testing::HttpRequest& r) {
            quillop::testing::HttpReply reply;
            reply.headers = {"Content-Type: text/html"};
            if (r.path == "/b.html") {
                reply.body = "<html><head><title>Page B</title></head><body>b</body></html>";
            } else {
                reply.body =
                    "<html><head><title>Page A</title></head><body>"
                    "<a id=tob href=\"b.html\">to b</a> <a id=out href=\"http://other.invalid/new.html#part\">out</a>"
                    " <a id=mail href=\"mailto:x@y.example\">mail</a> <a id=app href=\"someapp:run\">app</a>"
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
        // Both pages must be stored with status 200 before the server goes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Complete(a_) && Complete(b_); }, 20000));
        server_.reset();  // offline from here
        // The handler answers the profile's requests from the app's lookup; it is installed before
        // the view is made on that profile.
        handler_ = std::make_unique<StoredSchemeHandler>(app_.lookup());
        handler_->InstallOn(&profile_);
        view_ = std::make_unique<DocumentView>(app_, *handler_, &profile_);
        view_->resize(800, 600);
        view_->show();
    }
    void TearDown() override {
        // The view goes before the handler it was given, and both go before the application
        // closes.
        view_.reset();
        handler_.reset();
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
    // Runs a script in the shown page and waits up to 10 seconds; on timeout the failure is
    // recorded and an invalid QVariant is returned.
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

// Clicking a stored link opens the stored copy. Clicking a link to an address that is not stored
// adds it as a child of the shown page with link depth 0, even though the page follows links 3
// deep, and the view keeps showing the page.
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
    // Committed before reloading A, so the new child is made while the page's depth is 3.
    page.SetDownLoadLinksDepth(3);
    app_.store().main().Commit();
    view_->LoadElement(a_);
    ASSERT_TRUE(TitleIs("Page A"));
    Run("document.getElementById('out').click()");
    store::TElement e(app_.store(), store::TableId::kMain);
    // The child is stored without the link's "#part" fragment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.FindURL("http://other.invalid/new.html"); }, 10000));
    EXPECT_EQ(e.GetLinkDepth(), 0);
    ASSERT_TRUE(e.GoParent());
    EXPECT_EQ(e.RecNo(), a_);
    // A short wait, so a late navigation to the new address would have changed the title.
    QTest::qWait(300);
    EXPECT_EQ(view_->browser()->Title(), "Page A");
    // Shown for the read delay, the page is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(a_) && e.IsRead(); }, 5000));
}

// Records the addresses handed to the desktop.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// A script click on a mailto link goes nowhere and is not reported. Real mouse clicks on the
// mailto and custom-scheme links are refused, each with a note, so exactly two notes arrive, the
// first naming the mailto address, and the desktop receives nothing.
TEST_F(DocumentViewTest, NoOtherSchemeIsHandedToTheDesktop) {
    DesktopRecorder desktop;
    for (const char* scheme : {"mailto", "someapp"}) QDesktopServices::setUrlHandler(scheme, &desktop, "Open");
    QStringList notes;
    view_->on_note = [&](const QString& note) { notes << note; };
    view_->LoadElement(a_);
    ASSERT_TRUE(TitleIs("Page A"));
    // A script gets nowhere; the user's clicks are refused and told.
    Run("document.getElementById('mail').click()");
    for (const char* link : {"mail", "app"}) {
        // The script returns the centre of the link's box, where the mouse click below lands on
        // the widget that takes the page's input.
        const QVariantList box =
            Run(QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                               "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                    .arg(link))
                .toList();
        ASSERT_EQ(box.size(), 2);
        QWidget* page = view_->browser()->widget()->focusProxy();
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.size() == 2; }, 5000)) << notes.size();
    EXPECT_TRUE(notes[0].contains("mailto:x@y.example"));
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_EQ(view_->browser()->Title(), "Page A");
    // The handlers are removed before desktop, a local object, goes out of scope.
    for (const char* scheme : {"mailto", "someapp"}) QDesktopServices::unsetUrlHandler(scheme);
}

TEST_F(DocumentViewTest, APageIsPrintedToPdf) {
    view_->LoadElement(b_);
    ASSERT_TRUE(TitleIs("Page B"));
    const std::string path = dir_ / "page.pdf";
    bool done = false, ok = false;
    // A4 portrait with 19.05 mm margins, which is 0.75 inch; success is checked with the file's
    // leading "%PDF-".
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

// A queued "print" action for B makes the auto printer load B and print it to a PDF file. B must
// be requested exactly once, with analysis_page set to its address, so it is printed as stored
// although highlight is on. Afterwards analysis_page is cleared, and the "print" entry is gone
// from the analysis queue.
TEST_F(DocumentViewTest, APageThatAsksForItIsPrintedWhenItChanges) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = dir_ / "auto.pdf";
    printer.setOutputFileName(QString::fromStdString(path));
    // The printer is given through a callable that returns the local PDF printer.
    AutoPrinter auto_printer(app_, &profile_, [&] { return &printer; });
    uint32_t printed = 0;
    bool ok = false;
    auto_printer.on_printed = [&](uint32_t recno, bool good) {
        printed = recno;
        ok = good;
    };
    // The page is printed as stored, whatever the view highlights.
    app_.lookup().view().highlight = true;
    std::vector<std::string> modes;
    // Records the analysis page in force each time B is requested, to show the mode B was loaded
    // in.
    handler_->on_request = [&](const std::string& address) {
        if (address == base_ + "/b.html") modes.push_back(app_.lookup().view().analysis_page);
    };
    // What a capture leaves when a page with AutoPrint changed.
    app_.QueueAction(b_, "print");
    auto_printer.Step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return printed != 0; }, 30000));
    EXPECT_EQ(printed, b_);
    EXPECT_TRUE(ok);
    EXPECT_EQ(modes, std::vector<std::string>{base_ + "/b.html"});
    EXPECT_TRUE(app_.lookup().view().analysis_page.empty());
    for (const application::AnalysisEntry& entry : app_.analysis_queue()) EXPECT_NE(entry.text, "print");
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QString::fromStdString(path)), QPdfDocument::Error::None);
    EXPECT_TRUE(pdf.getAllText(0).text().contains("Page B"));
}

// ExpandPrintText splits a pattern at &b into three parts for page 2 of 5. &w gives the name, &u
// the address, &p and &P the page and the page count, and &d is empty when no date is known. In
// the third case "&&P" yields "&P", and an unknown "&x" stays as it is.
TEST(PagePrinter, HeaderAndFooterPatterns) {
    PrintFacts facts;
    facts.name = "Page & co";
    facts.address = "http://h/p";
    struct Case {
        const char* pattern;
        QStringList parts;
    } cases[] = {
        {"&w&b&b&p/&P", {"Page & co", "", "2/5"}},
        {"&u&b&d", {"http://h/p", "", ""}},  // no date known
        {"&wPage &p&bmiddle&b&&P&x", {"Page & coPage 2", "middle", "&P&x"}},
        {"plain", {"plain", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandPrintText(c.pattern, facts, 2, 5), c.parts) << c.pattern;
}

// The view's PDF bytes are laid out again through PrintPdfPages with the standard header and
// footer. The single printed page must show the name, "1/1" and the address from facts, and input
// that is not a PDF must make PrintPdfPages return false.
TEST_F(DocumentViewTest, PrintedPagesCarryTheirHeaderAndFooter) {
    view_->LoadElement(b_);
    ASSERT_TRUE(TitleIs("Page B"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = dir_ / "printed.pdf";
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageMargins(QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter);
    QByteArray pdf;
    bool done = false;
    view_->browser()->PrintToPdfData(printer.pageLayout(), [&](const QByteArray& data) {
        pdf = data;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
    PrintFacts facts;
    facts.name = "Page B";
    facts.address = "http://b.example/b.html";
    ASSERT_TRUE(PrintPdfPages(pdf, &printer, kPrintHeader, kPrintFooter, facts));
    QPdfDocument printed;
    ASSERT_EQ(printed.load(QString::fromStdString(path)), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 1);
    const QString text = printed.getAllText(0).text();
    EXPECT_TRUE(text.contains("Page B")) << text.toStdString();
    EXPECT_TRUE(text.contains("1/1")) << text.toStdString();
    EXPECT_TRUE(text.contains("http://b.example/b.html")) << text.toStdString();
    EXPECT_FALSE(PrintPdfPages("not a pdf", &printer, kPrintHeader, kPrintFooter, facts));
}

// With kNoPopups set, a script's window.open adds no record. With it cleared, the opened address
// is captured and flagged kFromPopup; kScripts is set so the page's scripts run.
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

// Captures what `server` answers for `url` with its frames, pictures and
// style sheets; true once `done` holds.
bool CaptureSite(Application& app, const std::string& url, const std::function<bool()>& done) {
    // The agent is created only when none exists, so a test that already made one, or calls this
    // twice on one application, reuses it.
    if (app.store().agents().entries().empty()) app.store().agents().CreateAgentRecord("Pages and sites", {});
    store::NewAddress a;
    a.url = url;
    const uint32_t page = *store::AddAddress(app.store(), a);
    store::TElement e(app.store(), store::TableId::kMain);
    e.SetRecNo(page);
    e.SetDownLoadImages(true);
    // The settings are committed before the session starts, so the capture sees them.
    e.SetStatus(store::flag::kChildrenInherit, true);
    e.SetStatus(store::flag::kCookies, true);
    app.store().main().Commit();
    app.downloads().control().StartSession();
    return QTest::qWaitFor(done, 30000);
}

// Ends the capture session and waits for its transfers.
void EndCapture(Application& app) {
    // Waits until no transfer is left running, so later checks do not race the ended session.
    app.downloads().manager().EndSession();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.downloads().manager().running() == 0; }, 20000));
}

// A document view reading the store of `app` through a profile of its own.
struct StoreReader {
    // Members are declared profile, handler, view, so the view is built from a ready profile and
    // handler and destroyed before them.
    explicit StoreReader(Application& app) : handler(app.lookup()), view(app, handler, &profile) {
        handler.InstallOn(&profile);
        view.resize(800, 600);
        view.show();
    }
    // What `script` answers in the shown page (invalid when it gave nothing).
    QVariant Answer(const QString& script) {
        QVariant result;
        bool done = false;
        view.browser()->RunScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        QTest::qWaitFor([&] { return done; }, 5000);
        return result;
    }
    bool TitleIs(const QString& title) {
        return QTest::qWaitFor([&] { return view.browser()->Title() == title; }, 20000);
    }
    QWebEngineProfile profile;
    StoredSchemeHandler handler;
    DocumentView view;
};

// A frameset site is captured and then read offline. Its left frame has a style sheet and two
// pictures, one by a root-relative and one by an absolute address. Its right frame's address
// answers 301 to right.html. Every request the view makes must be answered by the handler for an
// address under the server's base, and the page and its frames' documents must be marked read.
TEST(DocumentViewSite, EverythingAStoredSiteShowsComesFromTheStore) {
    quillop::testing::TempDir dir;
    const QByteArray png = quillop::testing::Png(7, 3, Qt::green);
    std::string base;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        if (r.path == "/") {
            reply.body = "<html><head><title>Site</title></head><frameset cols=\"50%,50%\">"
                         "<frame name=left src=\"left.html\"><frame name=right src=\"moved.html\"></frameset></html>";
        } else if (r.path == "/left.html") {
            reply.body = "<html><head><link rel=stylesheet href=\"style.css\"></head><body>"
                         "<img src=\"/pics/a.png\"><img src=\"" + base + "/pics/b.png\"></body></html>";
        } else if (r.path == "/moved.html") {
            reply.status = 301;
            reply.reason = "Moved";
            // base is filled in after the server starts, and the lambda captures it by reference,
            // so the absolute picture and redirect addresses use the real port.
            reply.headers = {"Location: " + base + "/right.html"};
        } else if (r.path == "/right.html") {
            reply.body = "<html><body><p id=r>the right frame</p></body></html>";
        } else if (r.path == "/style.css") {
            reply.headers = {"Content-Type: text/css"};
            reply.body = "body { background-color: rgb(1, 2, 3) }";
        } else if (r.path == "/pics/a.png" || r.path == "/pics/b.png") {
            reply.headers = {"Content-Type: image/png"};
            reply.body = png.toStdString();
        } else {
            reply.status = 404;
        }
        return reply;
    });
    base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    auto stored_file = [&](const std::string& address) {
        store::TElement f(app.store(), store::TableId::kImg);
        return f.FindURL(address) && f.GetStatusNumber() == 200;
    };
    auto stored_page = [&](const std::string& address) {
        store::TElement p(app.store(), store::TableId::kMain);
        return p.FindURL(address) && p.GetStatusNumber() == 200;
    };
    ASSERT_TRUE(CaptureSite(app, base + "/", [&] {
        return stored_page(base + "/left.html") && stored_page(base + "/moved.html") &&
               stored_file(base + "/pics/a.png") && stored_file(base + "/pics/b.png") &&
               stored_file(base + "/style.css");
    }));
    server.reset();  // offline from here
    {
        QWebEngineProfile profile;
        StoredSchemeHandler handler(app.lookup());
        std::vector<std::string> asked;
        handler.on_request = [&](const std::string& address) { asked.push_back(address); };
        handler.InstallOn(&profile);
        DocumentView view(app, handler, &profile);
        view.resize(800, 600);
        view.show();
        store::TElement top(app.store(), store::TableId::kMain);
        ASSERT_TRUE(top.FindURL(base + "/"));
        // A read time of 0 lets the checks below see the pages marked read without waiting for a
        // delay.
        app.store().options().ReadTime = 0;
        view.LoadElement(top.RecNo());
        auto run = [&](const QString& script) {
            QVariant result;
            bool done = false;
            view.browser()->RunScript(script, [&](const QVariant& v) {
                result = v;
                done = true;
            });
            EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
            return result;
        };
        // The try/catch returns false while the left frame's document is not yet reachable, so the
        // wait simply tries again.
        const QString pictures =
            "(function(){try{var d=frames[0].document;return d.images.length==2&&d.images[0].naturalWidth==7&&"
            "d.images[1].naturalWidth==7;}catch(e){return false;}})()";
        ASSERT_TRUE(QTest::qWaitFor([&] { return run(pictures).toBool(); }, 20000));
        EXPECT_EQ(run("getComputedStyle(frames[0].document.body).backgroundColor").toString(), "rgb(1, 2, 3)");
        // The relocated frame shows its target.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return run("(function(){try{return frames[1].document.getElementById('r').textContent;}"
                           "catch(e){return '';}})()")
                           .toString() == "the right frame";
            },
            10000));
        // The page and the documents of its frames are read.
        auto read = [&](const std::string& address) {
            store::TElement e(app.store(), store::TableId::kMain);
            return e.FindURL(address) && e.IsRead();
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return read(base + "/") && read(base + "/left.html") && read(base + "/moved.html"); }, 10000));
        // Every request, the absolute picture address too, was answered
        // from the store.
        EXPECT_NE(std::find(asked.begin(), asked.end(), base + "/pics/b.png"), asked.end());
        // Every recorded request starts with the base address, so none was made for an address
        // outside the captured site.
        for (const std::string& a : asked) EXPECT_TRUE(a.rfind(base + "/", 0) == 0) << a;
    }
    app.Close();
}

// A log-in done while browsing freely in the view puts its session cookie into the download loop,
// and a capture of /account sends it. After PushJar, the cookie that capture received reaches the
// browser, which the echo page's script shows by copying document.cookie into the title.
TEST(DocumentViewSite, ALogInInTheViewIsSentByTheNextCapture) {
    quillop::testing::TempDir dir;
    std::string cookie_seen;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        if (r.path == "/login") {
            reply.headers.push_back("Set-Cookie: session=s3cret; Path=/");
            reply.body = "<title>Logged in</title>welcome";
        } else if (r.path == "/account") {
            cookie_seen = r.Header("cookie");
            reply.headers.push_back("Set-Cookie: seen=yes; Path=/");
            reply.body = "<title>Account</title>yours";
        } else {
            reply.body = "<title>Echo</title><script>document.title = document.cookie</script>";
        }
        return reply;
    });
    const std::string base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    {
        QWebEngineProfile profile;
        StoredSchemeHandler handler(app.lookup());
        handler.InstallOn(&profile);
        // Links the profile's cookie store with the download loop's jar, in both directions as the
        // checks below show.
        CookieBridge bridge(profile.cookieStore(), app.downloads().loop());
        DocumentView view(app, handler, &profile);
        view.show();
        // The user logs in while browsing freely.
        view.SetBrowseFreely(true);
        view.browser()->Navigate(QUrl(QString::fromStdString(base + "/login")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.browser()->Title() == "Logged in"; }, 20000))
            << view.browser()->Title().toStdString() << " " << view.browser()->Url().toString().toStdString();
        // The cookie reaches the loop some time after the page loads, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return app.downloads().loop().CookiesFor(base + "/").find("session=s3cret") != std::string::npos; },
            10000));
        // The capture behind the log-in sends it, and what it received is
        // the browser's too.
        ASSERT_TRUE(CaptureSite(app, base + "/account", [&] {
            store::TElement e(app.store(), store::TableId::kMain);
            return e.FindURL(base + "/account") && e.GetStatusNumber() == 200;
        }));
        EXPECT_NE(cookie_seen.find("session=s3cret"), std::string::npos);
        bridge.PushJar();
        // Scripts are turned on so the echo page can write its cookies into the title.
        view.browser()->SetScriptsEnabled(true);
        view.browser()->Navigate(QUrl(QString::fromStdString(base + "/echo")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.browser()->Title().contains("seen=yes"); }, 20000))
            << view.browser()->Title().toStdString();
    }
    app.Close();
}

// A link clicked on a stored page that is not stored itself is added as a child. Once a capture
// session has stored it with status 200, the view shows it without another click.
TEST(DocumentViewSite, AClickedLinkIsShownOnceItArrives) {
    quillop::testing::TempDir dir;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        reply.body = r.path == "/new.html" ? "<title>New page</title>arrived"
                                           : "<title>Start</title><a id=go href=\"new.html\">new</a>";
        return reply;
    });
    const std::string base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    ASSERT_TRUE(CaptureSite(app, base + "/", [&] {
        store::TElement p(app.store(), store::TableId::kMain);
        return p.FindURL(base + "/") && p.GetStatusNumber() == 200;
    }));
    {
        StoreReader reader(app);
        DocumentView& view = reader.view;
        store::TElement top(app.store(), store::TableId::kMain);
        ASSERT_TRUE(top.FindURL(base + "/"));
        app.store().options().ReadTime = 0;
        view.LoadElement(top.RecNo());
        ASSERT_TRUE(reader.TitleIs("Start"));
        // The link is captured, and the view shows it when it is in.
        reader.Answer("document.getElementById('go').click()");
        store::TElement child(app.store(), store::TableId::kMain);
        ASSERT_TRUE(QTest::qWaitFor([&] { return child.FindURL(base + "/new.html"); }, 10000));
        const uint32_t made = child.RecNo();
        app.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return child.SetRecNo(made) && child.GetStatusNumber() == 200; }, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.browser()->Title() == "New page"; }, 20000))
            << view.browser()->Title().toStdString() << " " << view.browser()->Url().toString().toStdString();
    }
    app.Close();
}

// A link clicked in a frame and not stored is captured as a child of the
// page that frame shows.
TEST(DocumentViewSite, AClickInAFrameCapturesTheLinkUnderTheFramesPage) {
    quillop::testing::TempDir dir;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        reply.body = r.path == "/left.html"  ? "<title>Left</title><a id=go href=\"new.html\">new</a>"
                     : r.path == "/new.html" ? "<title>New page</title>arrived"
                                             : "<html><head><title>Frames</title></head><frameset cols=\"50%,50%\">"
                                               "<frame src=\"left.html\"><frame src=\"left.html\"></frameset></html>";
        return reply;
    });
    const std::string base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    store::TElement left(app.store(), store::TableId::kMain);
    ASSERT_TRUE(CaptureSite(app, base + "/", [&] { return left.FindURL(base + "/left.html") && left.GetStatusNumber() == 200; }));
    const uint32_t left_page = left.RecNo();
    {
        StoreReader reader(app);
        store::TElement top(app.store(), store::TableId::kMain);
        ASSERT_TRUE(top.FindURL(base + "/"));
        reader.view.LoadElement(top.RecNo());
        ASSERT_TRUE(reader.TitleIs("Frames"));
        const QString link = "document.querySelector('frame').contentDocument.getElementById('go')";
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader.Answer(link + " != null").toBool(); }, 20000));
        reader.Answer(link + ".click()");
        store::TElement child(app.store(), store::TableId::kMain);
        ASSERT_TRUE(QTest::qWaitFor([&] { return child.FindURL(base + "/new.html"); }, 10000));
        ASSERT_TRUE(child.GoParent());
        // The child belongs to the left frame's page, not to the frameset page that is shown.
        EXPECT_EQ(child.RecNo(), left_page);
    }
    app.Close();
}

// A form a stored page posts is captured with its fields: the answer is
// asked for by POST with the data the user sent.
TEST(DocumentViewSite, AFormPostedFromAStoredPageIsCapturedWithItsData) {
    quillop::testing::TempDir dir;
    std::mutex lock;
    std::vector<std::string> posted;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        if (r.path == "/answer.html") {
            // The server's handler runs on another thread, so the list is only touched under the
            // lock, which is also held when it is read at the end.
            std::lock_guard<std::mutex> hold(lock);
            posted.push_back(r.method + " " + r.body);
            reply.body = "<title>Answer</title>" + r.body;
        } else {
            reply.body = "<title>Form</title><form method=post action=\"answer.html\"><input name=q value=\"river\">"
                         "<input type=submit id=go name=send value=Go></form>";
        }
        return reply;
    });
    const std::string base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    store::TElement top(app.store(), store::TableId::kMain);
    ASSERT_TRUE(CaptureSite(app, base + "/", [&] { return top.FindURL(base + "/") && top.GetStatusNumber() == 200; }));
    const uint32_t page = top.RecNo();
    // The first session is ended, so the answer can only be fetched by the session started after
    // the click.
    EndCapture(app);
    {
        StoreReader reader(app);
        reader.view.LoadElement(page);
        ASSERT_TRUE(reader.TitleIs("Form"));
        reader.Answer("document.getElementById('go').click()");
        store::TElement answer(app.store(), store::TableId::kMain);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.FindURL(base + "/answer.html??q=river&send=Go"); }, 10000));
        ASSERT_TRUE(answer.GoParent());
        EXPECT_EQ(answer.RecNo(), page);
        app.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reader.view.browser()->Title() == "Answer"; }, 30000));
    }
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(posted, std::vector<std::string>{"POST q=river&send=Go"});
    app.Close();
}

// A picture the shown page asks for and the store lacks is fetched at once;
// when it is in, the page shows it without the user reloading.
TEST(DocumentViewSite, AFileThatArrivesWhileItsPageIsShownAppears) {
    quillop::testing::TempDir dir;
    const QByteArray png = quillop::testing::Png(7, 3, Qt::green);
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {r.path == "/pic.png" ? "Content-Type: image/png" : "Content-Type: text/html"};
        reply.body = r.path == "/pic.png" ? png.toStdString() : "<title>Pictured</title><img id=pic src=\"pic.png\">";
        return reply;
    });
    const std::string base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    store::TElement pic(app.store(), store::TableId::kImg);
    ASSERT_TRUE(CaptureSite(app, base + "/", [&] {
        // The wait also requires the picture's file to exist, so that removing it below has an
        // effect.
        return pic.FindURL(base + "/pic.png") && app.store().fs().Exists(pic.LocalFileName());
    }));
    const uint32_t file = pic.RecNo();
    EndCapture(app);
    // Its stored file went, and it is due again.
    ASSERT_TRUE(app.store().fs().Remove(pic.LocalFileName()).ok());
    pic.SetNextVerify(Now() - 1.0 / 86400);
    ASSERT_TRUE(pic.table().Commit().ok());
    {
        StoreReader reader(app);
        store::TElement top(app.store(), store::TableId::kMain);
        ASSERT_TRUE(top.FindURL(base + "/"));
        reader.view.LoadElement(top.RecNo());
        ASSERT_TRUE(reader.TitleIs("Pictured"));
        auto width = [&] { return reader.Answer("document.getElementById('pic').naturalWidth").toInt(); };
        // Asked for, it goes to the front of the queue.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pic.SetRecNo(file) && pic.GetNextVerify() < 50001 - Now(); }, 10000));
        // Before any session runs, the picture has no file to serve, so its width is 0.
        EXPECT_EQ(width(), 0);
        app.downloads().control().StartSession();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pic.SetRecNo(file) && app.store().fs().Exists(pic.LocalFileName()); },
                                    30000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return width() == 7; }, 20000));
    }
    app.Close();
}

}  // namespace
}  // namespace quillop::viewing

#include "document_view_test.moc"
