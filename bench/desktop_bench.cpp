// The desktop program on a large store, under the offscreen platform:
//
//   desktop_bench make DIR [ELEMENTS] [BIG]
//       writes a store of ELEMENTS addresses (default 100000), BIG of them
//       (default 10000) in one folder and the rest in folders of 1000
//   desktop_bench measure DIR [SITE_URL]
//       opens DIR in the main window and times the first shown tree, the
//       expansion of the big folder and a scroll through it end to end;
//       with SITE_URL, captures that site (links followed, images too) with
//       the big folder open and the Downloads window shown, and reports the
//       longest stall of the event loop meanwhile; then the peak memory.
//
// bench/desktop_bench.sh runs both with a generated site on nginx.
#include <sys/resource.h>

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "application/application.h"
#include "application/downloads.h"
#include "application/page_analyzer.h"
#include "application/ui/element_tree_model.h"
#include "application/ui/element_tree_view.h"
#include "application/ui/main_window.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"

using namespace quillop;

namespace {

int Make(const std::string& dir, int elements, int big) {
    ScriptedUserInterface ui;
    Application app(ui);
    Status s = app.Start(dir);
    if (!s.ok()) {
        std::fprintf(stderr, "desktop_bench: %s\n", s.message().c_str());
        return 1;
    }
    app.FirstIdlePass();
    store::Store& st = app.store();
    auto agent = st.agents().CreateAgentRecord("Pages and sites", {});
    if (!agent.ok()) return 1;
    QElapsedTimer t;
    t.start();
    uint32_t folder = *store::AddFolder(st, *agent, "Big folder");
    int in_folder = 0, folders = 0;
    for (int i = 0; i < elements; ++i) {
        if (i == big || (i > big && in_folder == 1000)) {
            folder = *store::AddFolder(st, *agent, "Folder " + std::to_string(++folders));
            in_folder = 0;
        }
        store::NewAddress a;
        a.url = "http://site" + std::to_string(i % 97) + ".invalid/page" + std::to_string(i) + ".html";
        a.parent = folder;
        a.active = false;  // never due: the capture below fetches only its own site
        if (!store::AddAddress(st, a).ok()) return 1;
        ++in_folder;
    }
    app.Close();
    std::printf("store of %d addresses (%d in one folder) made in %.1f s\n", elements, big,
                static_cast<double>(t.elapsed()) / 1000.0);
    return 0;
}

// The longest time between two ticks of a 2 ms timer while `until` is
// false (or `limit_ms` passed).
qint64 LongestStall(const std::function<bool()>& until, int limit_ms) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    tick.start(2);
    while (!until() && clock.elapsed() < limit_ms) QTest::qWait(20);
    return worst;
}

double PeakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// A figure against its aim (0: none set).
void Row(const char* what, double value, double aim, const char* unit) {
    if (aim <= 0) {
        std::printf("%-50s %10.3f %s\n", what, value, unit);
        return;
    }
    std::printf("%-50s %10.3f %-3s aim %8.3f  ratio %.2f\n", what, value, unit, aim, value / aim);
}

int Measure(const std::string& dir, const std::string& site) {
    ScriptedUserInterface answers;
    QElapsedTimer t;
    t.start();
    auto* window = new ui::MainWindow(nullptr, &answers);
    const QString error = window->OpenStore(QString::fromStdString(dir));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "desktop_bench: %s\n", error.toStdString().c_str());
        return 1;
    }
    window->resize(1280, 800);
    window->show();
    if (!QTest::qWaitForWindowExposed(window) ||
        !QTest::qWaitFor([&] { return window->application()->first_idle_done(); })) {
        return 1;
    }
    ui::ElementTreeView* tree = window->tree();
    tree->viewport()->repaint();
    const double first_tree = static_cast<double>(t.nsecsElapsed()) / 1e9;

    // The tree wide enough to show every column.
    window->resizeDocks({qobject_cast<QDockWidget*>(tree->parentWidget())}, {900}, Qt::Horizontal);
    store::Store& st = window->application()->store();
    const uint32_t agent = tree->CurrentRecord();
    uint32_t big = 0;
    for (uint32_t r : store::ChildrenOf(st, agent)) {
        store::TElement e(st, store::TableId::kMain);
        if (e.SetRecNo(r) && e.GetName() == "Big folder") big = r;
    }
    ui::ElementTreeModel* model = window->tree_model();
    const QModelIndex big_row = model->Reveal(big);
    for (QModelIndex p = big_row.parent(); p.isValid(); p = p.parent()) tree->expand(p);
    QTest::qWait(50);
    t.restart();
    tree->expand(big_row);
    if (model->canFetchMore(big_row)) model->fetchMore(big_row);
    // The rows laid out (scrollTo lays out what is pending) and drawn.
    tree->scrollTo(big_row);
    tree->viewport()->repaint();
    const double expand = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const int rows = model->rowCount(big_row);

    t.restart();
    QScrollBar* bar = tree->verticalScrollBar();
    for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
        bar->setValue(v);
        tree->viewport()->repaint();
    }
    const int pages = bar->maximum() / std::max(1, bar->pageStep()) + 1;
    const double scroll = static_cast<double>(t.nsecsElapsed()) / 1e9;

    std::printf("desktop program on a store of %d rows in one folder (offscreen, 2 cores)\n", rows);
    Row("first tree shown (s)", first_tree, 0.5, "s");
    Row("expanding the big folder (s)", expand, 0.2, "s");
    Row("scrolling it end to end, a page at a time (s)", scroll, 0, "s");
    std::printf("  (%d pages of rows drawn)\n", pages);
    if (!site.empty()) {
        window->TakeArguments({"quillop", QString::fromStdString(site)});
        store::TElement e(st, store::TableId::kMain);
        if (!e.FindURL(site)) return 1;
        const uint32_t start = e.RecNo();
        e.SetDownLoadImages(true);
        st.main().Commit();
        // The generated site links to an unreachable server on purpose.
        if (!store::SetElementOptions(st, start, {{"depth", "99"}, {"exclude-masks", "*offsite.invalid*"}}).ok()) {
            return 1;
        }
        // The site's row open, so the tree fills as pages are found.
        const QModelIndex site_row = model->Reveal(start);
        for (QModelIndex p = site_row; p.isValid(); p = p.parent()) tree->expand(p);
        capture::DownloadManager& m = window->application()->downloads().manager();
        QElapsedTimer quiet;
        quiet.start();
        t.restart();
        const qint64 stall = LongestStall(
            [&] {
                // Done once nothing runs, nothing waits and nothing was
                // analysed for a second.
                if (m.running() > 0 || !m.documents().empty() || !m.attached().empty() ||
                    window->application()->analyzer().has_work()) {
                    quiet.restart();
                }
                return quiet.elapsed() > 1000;
            },
            300000);
        const double capture = static_cast<double>(t.elapsed() - 1000) / 1000.0;
        const size_t pages = store::ListTree(st, start).size();
        Row("longest event-loop stall during the capture (ms)", static_cast<double>(stall), 50, "ms");
        std::printf("capture: %zu elements under the site's address in %.1f s; %d rows under its open row\n",
                    pages, capture, model->rowCount(model->Reveal(start)));
    }
    Row("peak memory (MB)", PeakMb(), 200, "MB");
    window->close();
    delete window;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "make") {
        return Make(args[2].toStdString() + "/", args.size() > 3 ? args[3].toInt() : 100000,
                    args.size() > 4 ? args[4].toInt() : 10000);
    }
    if (args.size() >= 3 && args[1] == "measure") {
        return Measure(args[2].toStdString() + "/", args.size() > 3 ? args[3].toStdString() : std::string());
    }
    std::fprintf(stderr, "usage: desktop_bench make DIR [ELEMENTS] [BIG] | measure DIR [SITE_URL]\n");
    return 2;
}
