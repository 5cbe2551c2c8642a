#include "viewing/ui/stored_scheme.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "application/application.h"
#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"
#include "viewing/ui/test_images.h"
#include "serving/capture_proxies.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

TEST(StoredScheme, AddressesGoUnderTheSchemesAndBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p?q", "ehttp://h/p?q"}, {"HTTPS://h/", "eHTTPS://h/"}, {"ftp://h/f", "eftp://h/f"},
        {"file:///tmp/x", "efile:///tmp/x"}, {"mailto:a@b", "mailto:a@b"}, {"about:blank", "about:blank"}};
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(ToStoredScheme(plain), stored);
        EXPECT_EQ(FromStoredScheme(stored), plain);
    }
    EXPECT_TRUE(IsStoredScheme("ehttp://h/"));
    EXPECT_FALSE(IsStoredScheme("http://h/"));
}

// A page captured from a local server is read offline: the server is gone,
// and the page with its image comes from the store.
TEST(StoredScheme, AStoredPageOpensOfflineWithItsImage) {
    quillop::testing::TempDir dir;
    const QByteArray png = quillop::testing::Png(2, 1, Qt::red);
    std::string base;
    auto server = std::make_unique<quillop::testing::HttpServer>([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        if (r.path == "/pic.png") {
            reply.headers = {"Content-Type: image/png"};
            reply.body = png.toStdString();
        } else {
            reply.headers = {"Content-Type: text/html"};
            // The picture by its absolute address: the page's plain
            // addresses are read from the store as well.
            reply.body = "<html><head><title>Stored page</title></head><body><p id=t>hello stored</p>"
                         "<img src=\"" + base + "/pic.png\"></body></html>";
        }
        return reply;
    });
    base = server->base();
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    ASSERT_TRUE(app.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
    store::NewAddress a;
    a.url = base + "/";
    const uint32_t page = *store::AddAddress(app.store(), a);
    store::TElement e(app.store(), store::TableId::kMain);
    e.SetRecNo(page);
    e.SetDownLoadImages(true);
    app.store().main().Commit();
    app.downloads().control().StartSession();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            store::TElement img(app.store(), store::TableId::kImg);
            return e.SetRecNo(page) && e.IsComplete() && img.FindURL(base + "/pic.png") &&
                   img.GetStatusNumber() == 200;
        },
        20000));
    server.reset();  // offline from here

    app.StartProxies();
    ASSERT_NE(app.proxies().internal(), nullptr);
    {
        QWebEngineProfile profile;
        StoredSchemeHandler handler(app.proxies());
        std::vector<std::string> asked;
        handler.on_request = [&](const std::string& address) { asked.push_back(address); };
        handler.InstallOn(&profile);
        QWebEnginePage view(&profile);
        StoredRequestRedirector redirector;
        view.setUrlRequestInterceptor(&redirector);
        bool loaded = false, ok = false;
        QObject::connect(&view, &QWebEnginePage::loadFinished, [&](bool good) {
            loaded = true;
            ok = good;
        });
        view.load(QUrl(QString::fromStdString(ToStoredScheme(base + "/"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
        EXPECT_TRUE(ok);
        auto run = [&](const QString& script) {
            QVariant result;
            bool done = false;
            view.runJavaScript(script, [&](const QVariant& v) {
                result = v;
                done = true;
            });
            EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
            return result;
        };
        EXPECT_EQ(run("document.title").toString(), "Stored page");
        EXPECT_EQ(run("document.getElementById('t').textContent").toString(), "hello stored");
        // The image came from the store too.
        ASSERT_TRUE(QTest::qWaitFor([&] { return run("document.images[0].complete").toBool(); }, 10000));
        EXPECT_EQ(run("document.images[0].naturalWidth").toInt(), 2);
        EXPECT_NE(std::find(asked.begin(), asked.end(), base + "/pic.png"), asked.end());
    }
    app.Close();
}

}  // namespace
}  // namespace quillop::viewing
