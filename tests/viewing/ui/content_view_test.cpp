/*
 * Checks the content view, which lists what an element of the store holds. Each test starts an
 * application on a temporary store, builds an agent with a folder, an inner folder and addresses,
 * and shows the folder. The tests cover direct children against all content with and without
 * folders, locking, nodes opened in tree structure, and store changes that update single rows
 * without a model reset while the user's selection and open folders stay.
 */
#include "viewing/ui/content_view.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "application/element_actions.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/element_tree.h"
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
    // Folders need an agent record as their root.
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
        // Rows: Inner, a.example and b.example.
        EXPECT_EQ(view.model()->rowCount(), 3);  // its direct children, the folder first
        EXPECT_EQ(view.model()->RecnoAt(0), inner);
        // All content adds c.example from inside Inner.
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
        // With all content and hidden folders still on, rows are a, b, c and the new d, so four;
        // the wait allows for the delayed refresh.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.model()->rowCount() == 4; }, 5000));
    }
    // The view is destroyed at the end of the block before the application closes.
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
        // RowOf and the model take signed record numbers, so the unsigned recno is cast.
        const QModelIndex folder_row = m->index(m->RowOf(static_cast<int32_t>(inner)), 0);
        ASSERT_TRUE(m->hasChildren(folder_row));
        // Inner's child is loaded on demand before its row count is read.
        m->fetchMore(folder_row);
        EXPECT_EQ(m->rowCount(folder_row), 1);
        // All content on the same level: every descendant, none opens.
        view.SetAllContent(true);
        view.FinishFilling();
        // Inner, a.example and c.example, all on one level.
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

// During a capture the store changes many times a second: each change
// touches its own row, and the user's selection and place in the list stay.
TEST(ContentView, RowsFollowChangesOneByOne) {
    quillop::testing::TempDir dir;
    ScriptedUserInterface ui(false, application::Answer::kYes);
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    const uint32_t agent = *app.store().agents().CreateAgentRecord("Pages and sites", {});
    const uint32_t folder = *store::AddFolder(app.store(), agent, "Folder");
    const uint32_t inner = *store::AddFolder(app.store(), folder, "Inner");
    // A folder outside the shown one, used as the target of moves that must drop a row.
    const uint32_t other = *store::AddFolder(app.store(), agent, "Other");
    auto add = [&](const char* url, uint32_t parent) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        return *store::AddAddress(app.store(), a);
    };
    const uint32_t a = add("http://a.example/", folder);
    const uint32_t b = add("http://b.example/", folder);
    add("http://c.example/", inner);
    {
        ContentView view(app);
        ContentModel* m = view.model();
        view.ShowElement(folder);
        view.FinishFilling();
        // Inner is loaded and opened and b selected, so the checks at the end can see that the
        // edits below kept both.
        const QModelIndex inner_row = m->Find(static_cast<int32_t>(inner));
        m->fetchMore(inner_row);
        view.list()->expand(inner_row);
        view.list()->selectionModel()->select(m->Find(static_cast<int32_t>(b)),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Any modelReset counted here would mean the list was rebuilt and not changed row by row.
        QSignalSpy resets(m, &QAbstractItemModel::modelReset);

        const uint32_t d = add("http://d.example/", folder);  // a new child: one more row
        const uint32_t e = add("http://e.example/", inner);   // inside an open folder: under it
        EXPECT_EQ(m->Find(static_cast<int32_t>(d)).parent(), QModelIndex());
        EXPECT_EQ(m->Find(static_cast<int32_t>(e)).parent(), m->Find(static_cast<int32_t>(inner)));
        add("http://f.example/", other);  // elsewhere: no row
        // Rows: Inner, a, b and d; e sits under Inner, and f is under Other, so it has no row.
        EXPECT_EQ(m->rowCount(), 4);
        // A changed element: its row says so.
        ASSERT_TRUE(store::SetOptionsOf(app.store(), {a}, {{"name", "Renamed"}}, false).ok());
        EXPECT_EQ(m->data(m->Find(static_cast<int32_t>(a))).toString(), "Renamed");
        // Moved out, and in.
        store::TElement moving(app.store(), store::TableId::kMain);
        ASSERT_TRUE(moving.SetRecNo(d));
        // d leaves the shown folder, so its row goes; e moving into the folder becomes a top-level
        // row.
        ASSERT_TRUE(store::MoveTo(moving, other).ok());
        EXPECT_FALSE(m->Find(static_cast<int32_t>(d)).isValid());
        ASSERT_TRUE(moving.SetRecNo(e));
        ASSERT_TRUE(store::MoveTo(moving, folder).ok());
        EXPECT_EQ(m->Find(static_cast<int32_t>(e)).parent(), QModelIndex());
        // Deleted.
        application::ElementActions actions(app);
        ASSERT_TRUE(actions.Delete({static_cast<int32_t>(a)}).ok());
        EXPECT_FALSE(m->Find(static_cast<int32_t>(a)).isValid());
        // Waits so that a delayed refresh, if any, would show up in the reset count.
        QTest::qWait(400);

        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(m->rowCount(), 3);  // Inner, b, e
        const QModelIndexList selected = view.list()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(m->NodeOf(selected.front()).recno, static_cast<int32_t>(b));
        EXPECT_TRUE(view.list()->isExpanded(m->Find(static_cast<int32_t>(inner))));

        // All content on one level: new descendants join the list.
        view.SetAllContent(true);
        view.FinishFilling();
        const int rows = m->rowCount();
        add("http://g.example/", inner);
        EXPECT_EQ(m->rowCount(), rows + 1);
    }
    app.Close();
}

}  // namespace
}  // namespace quillop::viewing
