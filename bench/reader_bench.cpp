// Reading stored pages, under the offscreen platform: a 1 MB page with 50
// images is captured from a local server, then opened in the document view
// (from the store) and, in the same page engine and the same run, from a
// local folder holding the same files. Then the page changes by 1 % of its
// words, is captured again and opened with what is new highlighted.
//
//   reader_bench [RUNS]      (default 5; medians are reported)
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QImage>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <random>

#include "application/application.h"
#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"
#include "viewing/ui/document_view.h"
#include "viewing/ui/stored_scheme.h"

using namespace quillop;

namespace {

// About 1 MB of words in paragraphs, the images spread through it.
std::string MakePage(int images, unsigned seed, double edited) {
    std::mt19937 random(seed);
    // Words of 3 to 9 letters from a vocabulary of 5,000, as real text has.
    std::vector<std::string> vocabulary;
    std::mt19937 letters(99);
    for (int i = 0; i < 5000; ++i) {
        std::string w;
        for (int n = 3 + static_cast<int>(letters() % 7); n > 0; --n) w += static_cast<char>('a' + letters() % 26);
        vocabulary.push_back(w);
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::mt19937 edit_random(seed + 7);
    std::string page = "<html><head><title>Big page</title></head><body>\n";
    size_t words = 0;
    int image = 0;
    while (page.size() < 1000000) {
        page += "<p>";
        for (int w = 0; w < 60; ++w) {
            std::string word = vocabulary[random() % vocabulary.size()];
            if (edited > 0 && chance(edit_random) < edited) word = "EDITED";
            page += word + ' ';
            ++words;
        }
        page += "</p>\n";
        if (image < images && words % 1200 < 60) {
            page += "<img src=\"img" + std::to_string(image++) + ".png\" width=64 height=64>\n";
        }
    }
    while (image < images) page += "<img src=\"img" + std::to_string(image++) + ".png\" width=64 height=64>\n";
    return page + "</body></html>\n";
}

std::string MakeImage(int n) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 7) % 360, 200, 220));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return png.toStdString();
}

// Seconds until the view's browser finishes loading after `start`, in a
// plain event loop (QTest's waits sleep 10 ms between event passes, which
// would pace every exchange with the page engine).
template <typename Start>
double TimeLoad(quillop::viewing::ui::Browser* browser, Start start) {
    QEventLoop loop;
    auto c = QObject::connect(browser, &quillop::viewing::ui::Browser::LoadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    start();
    loop.exec();
    QObject::disconnect(c);
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    viewing::ui::RegisterStoredSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr int kImages = 50;

    quillop::testing::TempDir dir;
    std::string page = MakePage(kImages, 1, 0);
    std::vector<std::string> images;
    for (int i = 0; i < kImages; ++i) images.push_back(MakeImage(i));
    // The same files in a local folder.
    QDir().mkpath(QString::fromStdString(dir / "local"));
    quillop::testing::WriteFile(dir / "local/page.html", page);
    for (int i = 0; i < kImages; ++i) {
        quillop::testing::WriteFile(dir / ("local/img" + std::to_string(i) + ".png"), images[static_cast<size_t>(i)]);
    }
    quillop::testing::HttpServer server([&](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        if (r.path.rfind("/img", 0) == 0) {
            const int n = std::atoi(r.path.c_str() + 4);
            reply.headers = {"Content-Type: image/png"};
            reply.body = images[static_cast<size_t>(std::clamp(n, 0, kImages - 1))];
        } else {
            reply.headers = {"Content-Type: text/html"};
            reply.body = page;
        }
        return reply;
    });

    ScriptedUserInterface ui;
    Application app(ui);
    if (!app.Start(dir / "store").ok()) return 1;
    app.FirstIdlePass();
    if (!app.store().agents().CreateAgentRecord("Pages and sites", {}).ok()) return 1;
    store::NewAddress a;
    a.url = server.base() + "/page.html";
    const uint32_t recno = *store::AddAddress(app.store(), a);
    store::TElement e(app.store(), store::TableId::kMain);
    e.SetRecNo(recno);
    e.SetDownLoadImages(true);
    e.SetVersionsAConserver(3);
    app.store().main().Commit();
    auto capture = [&] {
        app.downloads().control().StartSession();
        return QTest::qWaitFor(
            [&] {
                store::TElement img(app.store(), store::TableId::kImg);
                for (int i = 0; i < kImages; ++i) {
                    if (!img.FindURL(server.base() + "/img" + std::to_string(i) + ".png") ||
                        img.GetStatusNumber() != 200) {
                        return false;
                    }
                }
                return e.SetRecNo(recno) && e.GetStatusNumber() == 200 &&
                       !app.downloads().manager().running();
            },
            60000);
    };
    if (!capture()) {
        std::fprintf(stderr, "reader_bench: the page was not captured\n");
        return 1;
    }

    app.StartProxies();
    QWebEngineProfile profile;
    viewing::ui::StoredSchemeHandler handler(app.proxies());
    handler.InstallOn(&profile);
    // The document view's browser may read local files for the reference.
    std::vector<double> local, stored;
    {
        viewing::ui::DocumentView view(app, handler, &profile);
        view.resize(1000, 700);
        view.show();
        view.SetHighlight(false);
        // For the reference only: a local page may show its local images.
        QWebEngineSettings* settings =
            qobject_cast<QWebEngineView*>(view.browser()->widget())->page()->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        for (int run = 0; run < runs; ++run) {
            // The same files from a local folder, in the view's own browser.
            // The view's own rules (which keep a stored page from opening
            // local files) are set aside for it.
            auto rule = view.browser()->on_navigation;
            view.browser()->on_navigation = nullptr;
            view.browser()->SetStoredOnly(false);
            const QUrl reference = QUrl::fromLocalFile(QString::fromStdString(dir / "local/page.html"));
            local.push_back(TimeLoad(view.browser(), [&] { view.browser()->Navigate(reference); }));
            if (view.browser()->Url() != reference) {
                std::fprintf(stderr, "reader_bench: the local reference did not open\n");
                return 1;
            }
            view.browser()->SetStoredOnly(true);
            view.browser()->on_navigation = rule;
            stored.push_back(TimeLoad(view.browser(), [&] { view.LoadElement(recno); }));
        }

        // 1 % of the words change; the new version is captured and read
        // with what is new highlighted.
        page = MakePage(kImages, 1, 0.01);
        e.SetRecNo(recno);
        e.SetNextVerify(1);
        app.store().main().Commit();
        app.hub().Notify(store::TableId::kMain, recno, ChangeMode::kChanged);
        if (!capture()) return 1;
        std::vector<double> highlighted;
        view.SetHighlight(true);
        for (int run = 0; run < runs; ++run) {
            highlighted.push_back(TimeLoad(view.browser(), [&] { view.LoadElement(recno); }));
        }
        const double l = Median(local), s = Median(stored), h = Median(highlighted);
        std::printf("a 1 MB page with %d images, %d runs each (medians; offscreen, 2 cores)\n", kImages, runs);
        std::printf("%-46s %8.3f s\n", "opened from a local folder", l);
        std::printf("%-46s %8.3f s   ratio %.2f (aim at most 1.2)\n", "opened from the store (document view)", s, s / l);
        std::printf("%-46s %8.3f s   (aim under 0.5 s)\n", "with 1 % of its words new, highlighted", h);
    }
    app.Close();
    return 0;
}
