// Store upkeep from the desktop: the recycle bin window, packing with its
// progress window (and the restart it asks for), the rebuild of a site's
// folders, each reached through its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "ui/element_tree_view.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "ui_test_util.h"
#include "upkeep/recycle_bin.h"
#include "ui/progress_window.h"
#include "upkeep/ui/recycle_bin_window.h"

namespace quillop::upkeep {

using application::Answer;
using language::Msg;
namespace {

using quillop::testing::WhenModal;
using store::TableId;
using store::TElement;
using ui::ProgressWindow;

// Fixture over MainWindowTest: its helpers act on the store of the running window, so the records
// they make are the ones the menus then work on.
class UpkeepWindowsTest : public quillop::testing::MainWindowTest {
protected:
    // Adds an address record and returns its record number; a parent of 0 means agent(), the first
    // agent in the store's entries. The result of AddAddress is dereferenced as is.
    uint32_t Page(const std::string& url, uint32_t parent = 0) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent == 0 ? agent() : parent;
        return *store::AddAddress(st(), a);
    }
    // Delete takes no record, so it acts on the record of the main table that SetRecNo has just
    // made current; the two steps must stay in this order.
    void MarkDeleted(uint32_t recno) {
        TElement e(st(), TableId::kMain);
        ASSERT_TRUE(e.SetRecNo(recno));
        ASSERT_TRUE(st().main().Delete().ok());
    }
    // Returns 0 both when the record cannot be reached and when it has no parent, so a 0 here
    // means either.
    uint32_t ParentOf(uint32_t recno) {
        TElement e(st(), TableId::kMain);
        return e.SetRecNo(recno) && e.GoParent() ? e.RecNo() : 0;
    }
};

// The page is deleted before its folder, so both sit in the bin as separate entries; the window
// lists two and only the folder is selected before Recover.
TEST_F(UpkeepWindowsTest, ADeletedFolderComesBackFromTheRecycleBinAlone) {
    const uint32_t folder = *store::AddFolder(st(), agent(), "Old news");
    const uint32_t page = Page("http://old.test/", folder);
    MarkDeleted(page);
    MarkDeleted(folder);
    // The selected element is where the recovered folder goes: the test later expects its parent
    // to be agent().
    window_.tree()->SelectRecord(agent());
    // Recovering asks a question; kYes lets it go on, and the last question asked is checked below
    // for the agent's name.
    answers_.AnswerWith(Answer::kYes);
    size_t listed = 0, recovered = 0;
    // Armed before the trigger because the window is opened with exec(), which blocks trigger()
    // until the dialog is accepted; the callback runs from inside that modal loop.
    WhenModal<RecycleBinWindow>([&](RecycleBinWindow* w) {
        listed = static_cast<size_t>(w->list()->topLevelItemCount());
        for (int i = 0; i < w->list()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = w->list()->topLevelItem(i);
            // Only the folder's entry is selected, not the page that was inside it.
            item->setSelected(item->text(0).startsWith("Old news"));
        }
        recovered = w->Recover();
        // The recovered folder leaves the list; the page's entry stays, so one item remains.
        EXPECT_EQ(w->list()->topLevelItemCount(), 1);
        w->accept();
    });
    // Returns only after w->accept() in the callback ends the modal loop, so listed and recovered
    // hold the callback's values below.
    window_.command(QStringLiteral("MenuCorbeille"))->trigger();
    EXPECT_EQ(listed, 2u);
    EXPECT_EQ(recovered, 1u);
    ASSERT_FALSE(answers_.questions.empty());
    EXPECT_NE(answers_.questions.back().find("Pages and sites"), std::string::npos);
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(folder));
    // SetRecNo made the folder the current record of main, so Deleted() reads that record.
    EXPECT_FALSE(st().main().Deleted());
    EXPECT_EQ(ParentOf(folder), agent());
    // Its content stays in the bin.
    EXPECT_EQ(DeletedElements(st()), std::vector<uint32_t>{page});
}

// Packing from the menu releases the window's application and emits RestartRequested once, with
// the store folder.
TEST_F(UpkeepWindowsTest, PackingEmptiesTheBinAndAsksForARestart) {
    const uint32_t kept = Page("http://kept.test/");
    // The gone page's record number is not kept; it is looked for by URL after the restart.
    MarkDeleted(Page("http://gone.test/"));
    (void)kept;
    answers_.AnswerWith(Answer::kYes);
    QSignalSpy restart(&window_, &ui::MainWindow::RestartRequested);
    window_.command(QStringLiteral("MenuCompactage"))->trigger();
    ASSERT_EQ(restart.count(), 1);
    // OpenStore was given the folder without a trailing slash; the restart hands it back with one.
    EXPECT_EQ(restart.front().front().toString().toStdString(), dir_ / "data/");
    EXPECT_EQ(window_.application(), nullptr);

    // The restart finds the packed store.
    app::DesktopWindow again(nullptr, &answers_);
    ASSERT_TRUE(again.OpenStore(QString::fromStdString(dir_ / "data")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.application()->first_idle_done(); }));
    store::Store& packed = again.application()->store();
    EXPECT_TRUE(DeletedElements(packed).empty());
    TElement e(packed, TableId::kMain);
    EXPECT_TRUE(e.FindURL("http://kept.test/"));
    EXPECT_FALSE(e.FindURL("http://gone.test/"));
    again.close();
}

// 150 pages with the odd indexes deleted: 75 stay live and 75 go to the bin, giving packing work
// to be stopped in.
TEST_F(UpkeepWindowsTest, PackingStoppedHalfwayLeavesAStoreThatOpens) {
    for (int i = 0; i < 150; ++i) {
        const uint32_t r = Page("http://many.test/" + std::to_string(i));
        if (i % 2 == 1) MarkDeleted(r);
    }
    answers_.AnswerWith(Answer::kYes);
    bool stopped = false;
    WhenModal<ProgressWindow>([&](ProgressWindow* p) {
        // Replacing confirm_stop skips the confirmation, so the click cancels at once; Cancelled()
        // then reports the stop.
        p->confirm_stop = [] { return true; };
        p->stop()->click();
        stopped = p->Cancelled();
    });
    QSignalSpy restart(&window_, &ui::MainWindow::RestartRequested);
    window_.command(QStringLiteral("MenuCompactage"))->trigger();
    EXPECT_TRUE(stopped);
    // A stopped packing still asks for one restart.
    EXPECT_EQ(restart.count(), 1);

    app::DesktopWindow again(nullptr, &answers_);
    ASSERT_TRUE(again.OpenStore(QString::fromStdString(dir_ / "data")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.application()->first_idle_done(); }));
    TElement e(again.application()->store(), TableId::kMain);
    // Only the even, live pages are checked; whether the deleted ones are gone depends on where
    // the packing stopped.
    for (int i = 0; i < 150; i += 2) EXPECT_TRUE(e.FindURL("http://many.test/" + std::to_string(i))) << i;
    again.close();
}

// A packing left pending (an interrupted one, the conversion of an older
// store) is offered when the user closes the program, and then runs
// without a restart.
TEST_F(UpkeepWindowsTest, APendingPackingIsOfferedWhenTheUserCloses) {
    // Setting ToCompact by hand leaves a packing pending, which the quit command offers through
    // the @AskToPack question.
    MarkDeleted(Page("http://gone.test/"));
    st().options().ToCompact = true;
    answers_.AnswerWith(Answer::kYes);
    QSignalSpy restart(&window_, &ui::MainWindow::RestartRequested);
    window_.command(QStringLiteral("MenuQuitter"))->trigger();
    // The packing question is the only one asked; kYes makes it run before the program closes.
    ASSERT_EQ(answers_.questions.size(), 1u);
    EXPECT_EQ(answers_.questions.front(), Msg("@AskToPack"));
    // Packing and closing go on after trigger() returns, hence the wait of up to 20 seconds for
    // the application to be released.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.application() == nullptr; }, 20000));
    // Unlike packing from the menu, this one ends without a restart request.
    EXPECT_EQ(restart.count(), 0);
    EXPECT_FALSE(window_.isVisible());

    app::DesktopWindow again(nullptr, &answers_);
    ASSERT_TRUE(again.OpenStore(QString::fromStdString(dir_ / "data")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.application()->first_idle_done(); }));
    EXPECT_TRUE(DeletedElements(again.application()->store()).empty());
    // The completed packing cleared ToCompact, so the reopened store has nothing pending.
    EXPECT_FALSE(again.application()->store().options().ToCompact);
    // A close that is not the user's (a signal, the end of the session)
    // asks nothing.
    again.application()->store().options().ToCompact = true;
    answers_.questions.clear();
    // close() called directly, not through MenuQuitter, stands for a close that is not the user's.
    again.close();
    EXPECT_TRUE(answers_.questions.empty());
    EXPECT_EQ(again.application(), nullptr);
}

TEST_F(UpkeepWindowsTest, TheSiteFoldersAreRebuiltBelowThePage) {
    const uint32_t page = Page("http://h.test/a/p.html");
    const uint32_t q = Page("http://h.test/a/x/y/q.html");
    const uint32_t r = Page("http://h.test/a/r.html");
    const uint32_t s = Page("http://h.test/ab/s.html");
    window_.tree()->SelectRecord(page);
    // The command's enabled state is checked after aboutToShow of the File menu, so the signal is
    // emitted by hand before reading isEnabled().
    emit window_.menu_of(QStringLiteral("MenuFile"))->aboutToShow();
    QAction* rebuild = window_.command(QStringLiteral("MenuReconstruire"));
    ASSERT_TRUE(rebuild->isEnabled());
    answers_.AnswerWith(Answer::kYes);
    rebuild->trigger();
    EXPECT_EQ(ParentOf(r), page);
    EXPECT_EQ(ParentOf(s), agent());
    TElement y(st(), TableId::kMain);
    ASSERT_TRUE(y.SetRecNo(ParentOf(q)));
    // Only the first letter of y's name is compared, since the stored name may carry more after
    // it.
    EXPECT_EQ(y.GetName().substr(0, 1), "y");
    // y's parent is x and x's parent is the page: two levels of folders made for q's path.
    EXPECT_EQ(ParentOf(ParentOf(y.RecNo())), page);
    // On a folder the command does not apply.
    window_.tree()->SelectRecord(agent());
    emit window_.menu_of(QStringLiteral("MenuFile"))->aboutToShow();
    EXPECT_FALSE(rebuild->isEnabled());
}

// The work walks a table while the progress window lets the other windows
// run; one that reads the store meanwhile must not move the walk.
TEST_F(UpkeepWindowsTest, TheWorksPlaceInTheTablesSurvivesEachTurnOfTheEventLoop) {
    // Sets a place in the main table (path order, two records past the top) that must hold after
    // the event loop has turned.
    for (int i = 0; i < 5; ++i) Page("http://walk.test/" + std::to_string(i));
    store::FerrixTable& main = st().main();
    ASSERT_TRUE(main.SetOrder(store::tag::kPath).ok());
    ASSERT_TRUE(main.GoTop().ok());
    ASSERT_TRUE(main.Skip(2).ok());
    const uint32_t here = main.RecNo();
    // A list painting itself: another order, another record.
    QTimer::singleShot(0, [&] {
        main.SetOrder(store::tag::kURL);
        TElement e(st(), TableId::kMain);
        e.SetRecNo(1);
    });
    ProgressWindow w(true, nullptr, window_.application());
    w.Begin("Export", "");
    // After Begin, both the record and the order are those from before the loop turned.
    EXPECT_EQ(main.RecNo(), here);
    EXPECT_EQ(main.IndexOrd(), store::tag::kPath);
    ASSERT_TRUE(main.Skip(1).ok());
    // Skipping on from the saved place does not land on record 1, where the timer left the table.
    EXPECT_NE(main.RecNo(), 1u);
    w.End();
}

// A request to end the program (a signal, the end of the session) while
// long work runs stops the work first; the window closes after it.
TEST_F(UpkeepWindowsTest, ClosingDuringLongWorkStopsTheWorkFirst) {
    {
        // The inner scope destroys the progress window before the wait below, so its end is what
        // lets the refused close finish.
        ProgressWindow work(true, nullptr, window_.application());
        work.Begin("Packing of the database", "");
        // close() is refused while the work runs, but it cancels the work; the application stays
        // until the work ends.
        EXPECT_FALSE(window_.close());
        EXPECT_TRUE(work.Cancelled());
        EXPECT_NE(window_.application(), nullptr);
        work.End();
    }
    // Once the work has ended and its window is gone, the deferred close runs and releases the
    // application.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.application() == nullptr; }));
}

// A progress window with no application or parent behind it.
TEST(ProgressWindow, ShowsTheWorkAndStopsOnceConfirmed) {
    ProgressWindow w(true);
    int asked = 0;
    bool answer = false;
    w.confirm_stop = [&] {
        ++asked;
        return answer;
    };
    w.Begin("Packing of the database", "first line");
    w.Item("Agent Pages and sites");
    w.Update(50, 200);
    EXPECT_EQ(w.item()->text(), "Agent Pages and sites");
    // 50 of 200 is a quarter, so the gauge sits at a quarter of its maximum, whatever its range.
    EXPECT_EQ(w.gauge()->value(), w.gauge()->maximum() / 4);
    // First stop: confirm_stop is asked (asked = 1) and answers false, so nothing is cancelled.
    w.stop()->click();
    EXPECT_FALSE(w.Cancelled());
    answer = true;
    // Escape acts like the stop button: asked = 2, the answer is now true, so the work is
    // cancelled.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.Cancelled());
    w.stop()->click();  // asked once it is stopping: no more questions
    EXPECT_EQ(asked, 2);
    w.End();
    // End hides the window.
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace quillop::upkeep
