// Searching from the desktop: the dialog's scope, history and settings,
// and a search that fills the Results panel, ranks it and opens a result
// in the document view with the word looked for.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include "ui/element_tree_view.h"
#include "capture/http_server.h"
#include "search/ui/results_panel.h"
#include "search/ui/search_dialog.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "ui_test_util.h"
#include "viewing/ui/browser.h"
#include "viewing/ui/document_view.h"

namespace quillop::search {

using store::IniFile;
namespace {

using quillop::testing::WhenModal;
using store::TableId;
using store::TElement;

// Fixture that adds addresses under the test agent so the search has records to look through.
class SearchWindowsTest : public quillop::testing::MainWindowTest {
protected:
    // Adds `url` as a child of agent() in the store and returns the new record number.
    uint32_t Page(const std::string& url) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent();
        return *store::AddAddress(st(), a);
    }
};

// A local server serves the word "river" twice on two.html, once on one.html and not at all on any
// other path, so ranking and filtering can be checked by count.
TEST_F(SearchWindowsTest, ASearchFindsRanksAndOpensItsResults) {
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html; charset=utf-8"};
        const std::string words = r.path == "/two.html" ? "the river and the river bank"
                                  : r.path == "/one.html" ? "a river"
                                                          : "nothing here";
        reply.body = "<html><head><title>" + r.path + "</title></head><body><p>" + words + "</p></body></html>";
        return reply;
    });
    const uint32_t one = Page(server.base() + "/one.html");
    const uint32_t two = Page(server.base() + "/two.html");
    const uint32_t none = Page(server.base() + "/none.html");
    // Starts downloading. The loop below waits up to 30 s until each of the three records has a
    // download date, so the search reads captured text.
    window_.command(QStringLiteral("MenuDemarrer"))->trigger();
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (uint32_t r : {one, two, none}) {
            if (!e.SetRecNo(r) || e.GetDateDownLoaded() <= 0) return false;
        }
        return true;
    }, 30000));

    window_.tree()->SelectRecord(1);
    // The handler is registered before the menu command opens the modal dialog; after that, only
    // the handler can act on the dialog.
    WhenModal<SearchDialog>([](SearchDialog* d) {
        EXPECT_TRUE(d->scope(SearchScope::kAllAgents)->isChecked());
        // Nothing was found yet, so the Found scope cannot be chosen.
        EXPECT_FALSE(d->scope(SearchScope::kFound)->isEnabled());
        d->query()->setEditText(QStringLiteral("river"));
        d->search()->click();
    });
    window_.command(QStringLiteral("MenuRecherche"))->trigger();
    auto* results = window_.findChild<ResultsPanel*>();
    ASSERT_NE(results, nullptr);
    // none.html holds no "river", so two rows are expected once the panel reports idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results->idle() && results->list()->topLevelItemCount() == 2; }, 30000));
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->windowTitle(), "Results : 2");
    // Ranked by occurrences, highest first.
    QTreeWidgetItem* first = results->list()->topLevelItem(0);
    // Column 0 holds the occurrence count; two.html ranks first with 2.
    EXPECT_EQ(first->text(0), "2");
    EXPECT_EQ(results->found(), (std::vector<uint32_t>{two, one}));
    EXPECT_TRUE(first->toolTip(0).contains("\"river\" found 2 times"));
    EXPECT_EQ(results->status_query()->text(), "river");
    // Opened, the result shows in the document view with the word looked for.
    emit results->list()->itemActivated(first, 0);
    EXPECT_EQ(window_.tree()->CurrentRecord(), two);
    auto* view = window_.findChild<viewing::DocumentView*>();
    ASSERT_NE(view, nullptr);
    auto* box = view->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "river");

    // A second search may take the elements found.
    WhenModal<SearchDialog>([](SearchDialog* d) {
        // The Found scope is now open and covers the two results of the first search, as the title
        // shows.
        EXPECT_TRUE(d->scope(SearchScope::kFound)->isEnabled());
        d->scope(SearchScope::kFound)->setChecked(true);
        EXPECT_TRUE(d->windowTitle().endsWith("2 elements"));
        // Both words are required, and only two.html holds "bank", so one result remains.
        d->query()->setEditText(QStringLiteral("+river +bank"));
        d->search()->click();
    });
    window_.command(QStringLiteral("MenuRecherche"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return results->idle() && results->list()->topLevelItemCount() == 1; }, 30000));
    EXPECT_EQ(results->found(), std::vector<uint32_t>{two});
}

// The page engine finds text only where it draws: run under a display
// server (the tests' Xvfb entry), skipped offscreen.
class SearchWindowsOnDisplay : public SearchWindowsTest {};

// The page puts "a river" below a 4000-pixel block, so the document view has to scroll to reach
// it.
TEST_F(SearchWindowsOnDisplay, AResultOpensAtTheFirstOccurrenceOfItsWord) {
    // Qt's offscreen platform has no display, so the test is skipped there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "needs a display";
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest&) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html; charset=utf-8"};
        reply.body = "<html><head><title>Long</title></head><body><p>top</p><div style='height:4000px'></div>"
                     "<p>a river</p></body></html>";
        return reply;
    });
    const uint32_t page = Page(server.base() + "/long.html");
    window_.command(QStringLiteral("MenuDemarrer"))->trigger();
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(page) && e.GetDateDownLoaded() > 0; }, 30000));
    window_.tree()->SelectRecord(1);
    WhenModal<SearchDialog>([](SearchDialog* d) {
        d->query()->setEditText(QStringLiteral("river"));
        d->search()->click();
    });
    window_.command(QStringLiteral("MenuRecherche"))->trigger();
    auto* results = window_.findChild<ResultsPanel*>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results->idle() && results->list()->topLevelItemCount() == 1; }, 30000));
    emit results->list()->itemActivated(results->list()->topLevelItem(0), 0);
    auto* view = window_.findChild<viewing::DocumentView*>();
    ASSERT_NE(view, nullptr);
    // Reads window.scrollY through an asynchronous script call and waits up to 5 s for the answer;
    // returns -1 if none comes.
    auto scrolled = [&] {
        int y = -1;
        view->browser()->RunScript(QStringLiteral("window.scrollY"), [&](const QVariant& v) { y = v.toInt(); });
        QTest::qWaitFor([&] { return y >= 0; }, 5000);
        return y;
    };
    // Polls for up to 20 s; any scroll position beyond 1000 pixels lies past the top paragraph,
    // toward the word.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scrolled() > 1000; }, 20000));
    QTest::qWait(1500);  // and it stays there
    EXPECT_GT(scrolled(), 1000);
}

// Two pages under one agent check how the dialog's title counts each scope, how the age filter
// narrows it, and what it writes to the settings.
TEST_F(SearchWindowsTest, TheDialogComputesItsScopeAndKeepsItsSettings) {
    const uint32_t a = Page("http://a.test/");
    Page("http://b.test/");
    window_.tree()->SelectRecord(a);
    SearchDialog* seen = nullptr;
    WhenModal<SearchDialog>([&](SearchDialog* d) {
        seen = d;
        // The new page is selected, so the dialog opens on the Selected scope and its title counts
        // one element.
        EXPECT_TRUE(d->scope(SearchScope::kSelected)->isChecked());
        EXPECT_TRUE(d->windowTitle().endsWith("1 element"));
        // Switching scope recounts at once: the agent holds the two addresses this test added.
        d->scope(SearchScope::kOpenAgents)->setChecked(true);
        // The agent's two addresses.
        EXPECT_TRUE(d->windowTitle().endsWith("2 elements")) << d->windowTitle().toStdString();
        // The age limit filters (nothing was ever downloaded here).
        d->minimum()->setChecked(true);
        // While the age filter recomputes, the title shows "<"; the wait below lasts until the
        // count settles.
        EXPECT_TRUE(d->windowTitle().contains("<"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d->windowTitle().contains("<"); }));
        // Neither page was downloaded, so the age limit leaves none of the two.
        EXPECT_TRUE(d->windowTitle().endsWith("0 elements"));
        // Code mode is for experts only.
        EXPECT_FALSE(d->code_mode()->isEnabled());
        // An empty query starts nothing.
        d->search()->click();
        // The dialog staying open shows that the empty query started nothing.
        EXPECT_TRUE(d->isVisible());
        // Unchecking Count here is what must come back in the next dialog and in the settings
        // file.
        d->count()->setChecked(false);
        d->advanced()->click();
        d->query()->setEditText(QStringLiteral("nowhere"));
        d->search()->click();
    });
    window_.command(QStringLiteral("MenuRecherche"))->trigger();
    // A non-null `seen` proves the handler ran, so the dialog really opened.
    ASSERT_NE(seen, nullptr);
    const IniFile& ini = st().settings_file();
    // The default passed is true, so false can only come from a value written when the search
    // started.
    EXPECT_FALSE(ini.GetBool("Search", "Count", true));
    SearchHistory history;
    history.Load(ini);
    ASSERT_FALSE(history.entries().empty());
    EXPECT_EQ(history.entries().front(), "nowhere");
    // The next dialog opens with the history and the settings kept.
    WhenModal<SearchDialog>([](SearchDialog* d) {
        // A new dialog reads the saved settings and history back.
        EXPECT_FALSE(d->count()->isChecked());
        EXPECT_EQ(d->query()->itemText(0), "nowhere");
        d->reject();
    });
    window_.command(QStringLiteral("MenuRecherche"))->trigger();
}

}  // namespace
}  // namespace quillop::search
