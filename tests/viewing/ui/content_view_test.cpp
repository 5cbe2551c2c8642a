#include "viewing/ui/content_view.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeView>

#include "store/agents.h"
#include "store/element_commands.h"
#include "test_util.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

TEST(ContentView, ShowsWhatIsInsideAnElement) {
    quillop::testing::TempDir dir;
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    const uint32_t agent = *app.store().agents().CreateAgentRecord("Pages and sites", {});
    const uint32_t folder = *store::AddFolder(app.store(), agent, "Folder");
    const uint32_t inner = *store::AddFolder(app.store(), folder, "Inner");
    for (const char* url : {"http://a.example/", "http://b.example/"}) {
        store::NewAddress a;
        a.url = url;
        a.parent = folder;
        ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
    }
    store::NewAddress deep;
    deep.url = "http://c.example/";
    deep.parent = inner;
    ASSERT_TRUE(store::AddAddress(app.store(), deep).ok());
    {
        ContentView view(app);
        view.ShowElement(folder);
        view.FinishFilling();
        EXPECT_EQ(view.model()->rowCount(), 3);  // its direct children, the folder first
        EXPECT_EQ(view.model()->RecnoAt(0), inner);
        view.SetAllContent(true);
        view.FinishFilling();
        EXPECT_EQ(view.model()->rowCount(), 4);  // and what is below them
        view.SetHideFolders(true);
        view.FinishFilling();
        EXPECT_EQ(view.model()->rowCount(), 3);  // documents only
        // Locked, it keeps its content.
        view.SetLocked(true);
        view.ShowElement(inner);
        EXPECT_EQ(view.element(), folder);
        // A new element below shows up once the changes pause.
        view.SetLocked(false);
        store::NewAddress more;
        more.url = "http://d.example/";
        more.parent = folder;
        ASSERT_TRUE(store::AddAddress(app.store(), more).ok());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.model()->rowCount() == 4; }, 5000));
    }
    app.Close();
}

TEST(ContentView, NodesOpenUnlessEverythingIsListedFlat) {
    quillop::testing::TempDir dir;
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    const uint32_t agent = *app.store().agents().CreateAgentRecord("Pages and sites", {});
    const uint32_t folder = *store::AddFolder(app.store(), agent, "Folder");
    const uint32_t inner = *store::AddFolder(app.store(), folder, "Inner");
    for (const auto& [url, parent] : {std::pair{"http://a.example/", folder}, std::pair{"http://c.example/", inner}}) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        ASSERT_TRUE(store::AddAddress(app.store(), a).ok());
    }
    {
        ContentView view(app);
        ContentModel* m = view.model();
        view.ShowElement(folder);
        view.FinishFilling();
        // Direct children; the folder opens as in the main tree.
        ASSERT_EQ(m->rowCount(), 2);
        const QModelIndex folder_row = m->index(m->RowOf(static_cast<int32_t>(inner)), 0);
        ASSERT_TRUE(m->hasChildren(folder_row));
        m->fetchMore(folder_row);
        EXPECT_EQ(m->rowCount(folder_row), 1);
        // All content on the same level: every descendant, none opens.
        view.SetAllContent(true);
        view.FinishFilling();
        EXPECT_EQ(m->rowCount(), 3);
        for (int row = 0; row < 3; ++row) EXPECT_FALSE(m->hasChildren(m->index(row, 0)));
        // As a tree structure: the children, opened to the bottom.
        view.SetTreeStructure(true);
        ASSERT_EQ(m->rowCount(), 2);
        const QModelIndex opened = m->index(m->RowOf(static_cast<int32_t>(inner)), 0);
        EXPECT_TRUE(view.list()->isExpanded(opened));
        ASSERT_EQ(m->rowCount(opened), 1);
        EXPECT_EQ(m->NodeOf(m->index(0, 0, opened)).address, "http://c.example/");
        // All content off again: the same children, closed.
        view.SetAllContent(false);
        EXPECT_FALSE(view.list()->isExpanded(m->index(m->RowOf(static_cast<int32_t>(inner)), 0)));
    }
    app.Close();
}

}  // namespace
}  // namespace quillop::viewing
