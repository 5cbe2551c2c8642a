#include "app/desktop_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QItemSelectionModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "application/downloads.h"
#include "application/ui/alarms_feature.h"
#include "application/ui/downloads_window.h"
#include "ui/view_area.h"
#include "ui/element_tree_model.h"
#include "ui/element_tree_view.h"
#include "app/single_instance.h"
#include "viewing/ui/content_view.h"
#include "viewing/ui/browser.h"
#include "viewing/ui/document_view.h"
#include "viewing/ui/home_view.h"
#include <QWebEnginePage>
#include <QWebEngineView>
#include "viewing/ui/stored_scheme.h"
#include "capture/http_server.h"
#include "store/element.h"
#include "store/element_commands.h"
#include <QAction>
#include <QToolBar>
#include <QLineEdit>
#include "ui/address_box.h"
#include <QDockWidget>
#include <QListWidget>
#include "application/alarms.h"
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableView>

#include "test_util.h"
#include "ui_test_util.h"

namespace quillop::ui {

using application::AlarmMode;
using application::Target;
using store::ChangeMode;
namespace {

// Opens the store in `data` and waits for the start-up to finish.
void Start(MainWindow& window, const std::string& data) {
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(data)).isEmpty());
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
}

TEST(MainWindow, OpensAStoreAndShowsItsTree) {
    quillop::testing::TempDir dir;
    app::DesktopWindow window;
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    EXPECT_EQ(window.data_folder(), dir / "data/");
    EXPECT_TRUE(quillop::testing::Exists(dir / "data/Main.nsx"));
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
    const QModelIndex root = window.tree_model()->index(0, 0);
    EXPECT_EQ(root.data().toString(), "Welcome");
    // The agent of a fresh store, made current.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.tree_model()->rowCount(root) == 1; }));
    EXPECT_EQ(window.tree()->CurrentRecord(), window.tree_model()->RecnoOf(window.tree_model()->index(0, 0, root)));
    window.close();
}

// Each menu's captions in order, and the keys of the commands, as the
// program's users know them.
TEST(MainWindow, MenusHoldEveryCommandWithItsKeys) {
    quillop::testing::TempDir dir;
    app::DesktopWindow window;
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    const std::vector<std::pair<QString, QStringList>> menus = {
        {"MenuFile", {"Capture new site...", "New address...", "New folder", "New agent...", "Open agent...",
                      "Open all agents", "Close agent", "Close all agents", "Rebuild server structure...",
                      "Save as...", "Export...", "Slideshow...", "Print page layout...", "Print preview",
                      "Print...", "Import IE's favorites...", "Import from Ferrix/Nettrapper...",
                      "Preferences...", "Choose connection...", "Packing...", "Backup and restore...",
                      "Expert mode", "Language", "Exit"}},
        {"MenuEdit", {"Select all", "Copy URL to clipboard", "Copy", "Add to black list...", "Rename",
                      "Delete", "Activate", "Refresh", "Mark as", "Edit notes...", "Properties...",
                      "Grouped properties...", "Search..."}},
        {"MenuConnection", {"Start downloading", "Don't start new downloads", "Hang up now",
                            "Download on opening", "Stay ready to download", "Hang up once finished"}},
        {"MenuView", {"Downloads", "Alarms", "Black list", "Recycle bin", "Document view", "Content view",
                      "Attached files", "Information view", "Versions", "Highlighting mode",
                      "Change Quillop's look", "Tool bars", "Full screen", "Open in associated program",
                      "Source", "Expand tree structure", "Collapse tree structure", "Next unread address",
                      "Next address never read"}},
        {"MenuWindow", {"Cascade", "Tile horizontally", "Tile vertically"}},
        {"MenuHelp", {"Help summary", "Help index", "Search in help", "About..."}},
    };
    for (const auto& [name, captions] : menus) {
        QMenu* menu = window.menu_of(name);
        ASSERT_NE(menu, nullptr) << name.toStdString();
        QStringList shown;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) shown << a->text().remove('&');
        }
        EXPECT_EQ(shown, captions) << name.toStdString();
    }
    const std::vector<std::pair<const char*, QStringList>> keys = {
        {"PopupMenuRenommer", {"F2"}},         {"PopupRafraichir", {"F5", "Shift+F5"}},
        {"MenuDemarrer", {"F9"}},              {"PopupVoirDansBrowserExterne", {"F12"}},
        {"MenuNouvelleAdresse", {"Ins"}},      {"PopupSupprimer", {"Del"}},
        {"KeyBack", {"Alt+Left"}},             {"KeyNext", {"Alt+Right"}},
        {"PopupLu", {"Ctrl+Shift+R"}},         {"PopupNonLu", {"Ctrl+R"}},
        {"MenuFermerAgent", {"Ctrl+Shift+O"}}, {"MenuOuvrirAgent", {"Ctrl+O"}},
        {"PopupActivate", {"Ctrl+Space"}},     {"MenuEditerNotes", {"Ctrl+N"}},
        {"PopupVoirSource", {"Ctrl+U"}},       {"PopupSauverSous", {"Ctrl+S"}},
        {"MenuSelectAll", {"Ctrl+A"}},         {"PopupCopierURL", {"Ctrl+B"}},
        {"MenuQuitter", {"Ctrl+Q"}},           {"MenuCacherArborescence", {"Ctrl+H"}},
        {"MenuProchaineAdresseNonLue", {"Ctrl+W", "Ctrl+Return"}},
        {"MenuProchaineAdresseJamaisLue", {"Ctrl+X"}},
        {"KeySelectNext", {"Ctrl+D"}},         {"KeySelectPrevious", {"Ctrl+Z"}},
        {"KeyMaximiseView", {"Ctrl+M"}},       {"MenuFenetreMosaiqueHor", {"Ctrl+G", "Shift+F4"}},
        {"KeyCloseView", {"Ctrl+F4"}},        {"KeyBackspace", {"Backspace"}},
        {"KeyPopup", {"Shift+Return"}},
    };
    for (const auto& [name, wanted] : keys) {
        QAction* a = window.command(name);
        ASSERT_NE(a, nullptr) << name;
        QStringList got;
        for (const QKeySequence& k : a->shortcuts()) got << k.toString();
        EXPECT_EQ(got, wanted) << name;
    }
}

TEST(MainWindow, CommandsReachTheStore) {
    quillop::testing::TempDir dir;
    quillop::application::ScriptedUserInterface answers(false, quillop::application::Answer::kYes);
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    store::Store& st = window.application()->store();
    const uint32_t agent = window.tree()->CurrentRecord();
    store::NewAddress a;
    a.url = "http://a.example/";
    a.parent = agent;
    const uint32_t page = *store::AddAddress(st, a);

    // New folder, from the agent.
    window.command("PopupNouveauRepertoire")->trigger();
    const uint32_t folder = window.tree()->CurrentRecord();
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(folder));
    EXPECT_EQ(e.GetKind(), store::ElementKind::kFolder);
    EXPECT_EQ(window.tree_model()->parent(window.tree_model()->IndexOf(folder)),
              window.tree_model()->IndexOf(agent));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The pop-up menu offers what applies: a folder can take new elements,
    // a page without a stored copy has no source or versions.
    auto popup = [&] {
        QMenu menu;
        window.FillPopup(&menu);
        QStringList names;
        for (QAction* a : menu.actions()) {
            if (!a->isSeparator()) names << (a->menu() ? a->text() : a->objectName());
        }
        return names;
    };
    ASSERT_TRUE(window.tree()->SelectRecord(folder));
    QStringList items = popup();
    EXPECT_TRUE(items.contains("PopupNouveauRepertoire"));
    EXPECT_FALSE(items.contains("MenuAddToBlackList"));
    ASSERT_TRUE(window.tree()->SelectRecord(page));
    items = popup();
    EXPECT_TRUE(items.contains("MenuAddToBlackList"));
    EXPECT_TRUE(items.contains("PopupCopierURL"));
    EXPECT_FALSE(items.contains("PopupVoirSource"));
    EXPECT_FALSE(items.contains("Versions"));

    // Deactivate and mark read, on the page.
    window.command("PopupActivate")->trigger();
    e.SetRecNo(page);
    EXPECT_FALSE(e.GetActive());
    window.command("PopupLu")->trigger();
    e.SetRecNo(page);
    EXPECT_TRUE(e.IsRead());

    // Back to the folder, then Next again.
    window.tree()->SelectRecord(folder);
    window.tree()->SelectRecord(page);
    window.command("KeyBack")->trigger();
    EXPECT_EQ(window.tree()->CurrentRecord(), folder);
    EXPECT_TRUE(window.command("KeyNext")->isEnabled());
    window.command("KeyNext")->trigger();
    EXPECT_EQ(window.tree()->CurrentRecord(), page);

    // Delete goes through the question and takes the row away; the folder
    // before it becomes current.
    window.command("PopupSupprimer")->trigger();
    st.main().Go(page);
    EXPECT_TRUE(st.main().Deleted());
    EXPECT_FALSE(window.tree_model()->IndexOf(page).isValid());
    EXPECT_NE(window.tree()->CurrentRecord(), page);
    EXPECT_FALSE(answers.questions.empty());
    window.close();
}

TEST(MainWindow, TheDownloadsWindowFollowsACapture) {
    quillop::testing::TempDir dir;
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        if (r.path == "/") {
            reply.body = "<html><title>Start</title><body>";
            for (int i = 0; i < 30; ++i) reply.body += "<a href=\"p" + std::to_string(i) + ".html\">p</a>";
            reply.body += "</body></html>";
        } else {
            reply.body = "<html><title>" + r.path + "</title><body>page</body></html>";
            reply.delay_ms = 20;
        }
        return reply;
    });
    quillop::application::ScriptedUserInterface answers;
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    // Handed over as a second start would: the address is added under the
    // agent and the session starts, with the Downloads window.
    window.TakeArguments({"quillop", QString::fromStdString(server.base() + "/")});
    store::Store& st = window.application()->store();
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(server.base() + "/"));
    const uint32_t start = e.RecNo();
    e.SetDownLoadLinksDepth(1);
    st.main().Commit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.views()->Find<application::DownloadsWindow>() != nullptr; }));
    application::DownloadsWindow* downloads = window.views()->Find<application::DownloadsWindow>();
    // Its button on the bar of open views.
    auto* views = window.findChild<QToolBar*>("TBToolbarWindows");
    ASSERT_NE(views, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return views->actions().size() == 1; }));
    EXPECT_EQ(views->actions().first()->text(), "Downloads");
    // The start page is analysed, its 30 links join the queue the window
    // shows, and the queue empties as they are stored.
    int most = 0;
    // A row the user selected stays selected while the queue moves.
    int64_t picked = 0;
    bool kept = true;
    QTableView* view = downloads->documents_view();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            downloads->Refresh();
            application::QueueModel* docs = downloads->documents();
            most = std::max(most, docs->rowCount());
            if (picked == 0 && docs->rowCount() > 5) {
                picked = docs->RecnoAt(docs->rowCount() - 1);
                view->selectRow(docs->rowCount() - 1);
            } else if (picked != 0 && docs->RowOf(picked) >= 0) {
                const QModelIndexList rows = view->selectionModel()->selectedRows();
                kept = kept && rows.size() == 1 && docs->RecnoAt(rows[0].row()) == picked;
            }
            // The session stays ready for more ("Stay ready to download").
            return most > 0 && downloads->documents()->rowCount() == 0 &&
                   window.application()->downloads().manager().running() == 0 &&
                   store::ChildrenOf(st, start).size() == 30;
        },
        30000));
    EXPECT_GE(most, 1);
    EXPECT_NE(picked, 0);
    EXPECT_TRUE(kept);
    EXPECT_EQ(server.requests().size() >= 31, true);
    // The tree shows the new pages under the start page.
    const QModelIndex at = window.tree_model()->Reveal(start);
    if (window.tree_model()->canFetchMore(at)) window.tree_model()->fetchMore(at);
    EXPECT_EQ(window.tree_model()->rowCount(at), 30);

    // F6 reads the start page in the document view, from the store.
    ASSERT_TRUE(window.tree()->SelectRecord(start));
    window.command("MenuVueDocument")->trigger();
    auto* document = window.findChild<viewing::DocumentView*>();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return document->browser()->Title() == "Start"; }, 30000));
    // A page chosen in the tree follows in the view.
    const uint32_t first_child = window.tree_model()->RecnoOf(window.tree_model()->index(0, 0, at));
    ASSERT_TRUE(window.tree()->SelectRecord(first_child));
    EXPECT_EQ(document->shown_document(), first_child);
    // "quillop --open ID" handed over: that element, in the view.
    window.TakeArguments({"quillop", "--open", QString::number(start)});
    EXPECT_EQ(document->shown_document(), start);
    EXPECT_EQ(window.tree()->CurrentRecord(), start);
    EXPECT_EQ(downloads->simultaneous()->value(), 20);
    window.close();
}

TEST(MainWindow, AlarmsComeToThePanelAndGoOnceRead) {
    quillop::testing::TempDir dir;
    quillop::application::ScriptedUserInterface answers;
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    store::Store& st = window.application()->store();
    store::NewAddress a;
    a.url = "http://user:secret@a.example/";
    const uint32_t page = *store::AddAddress(st, a);
    window.application()->alarms().RaiseAlarm(page, AlarmMode::kChanged);
    QListWidget* list = window.feature<application::AlarmsFeature>()->list();
    ASSERT_EQ(list->count(), 1);
    EXPECT_FALSE(list->item(0)->toolTip().contains("secret"));
    auto* dock = qobject_cast<QDockWidget*>(list->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->windowTitle(), "-->Alarms: 1");  // entries, not lines read
    // Read, the element leaves the list, and the empty panel goes.
    store::TElement e(st, store::TableId::kMain);
    e.SetRecNo(page);
    e.SetRead(true);
    st.main().Commit();
    window.application()->hub().Notify(store::TableId::kMain, page, ChangeMode::kChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 0; }));
    EXPECT_FALSE(dock->isVisible());

    // Opening the alarm of a read element shows it and takes the alarm away.
    window.application()->alarms().RaiseAlarm(page, AlarmMode::kError);
    ASSERT_EQ(list->count(), 1);
    emit list->itemActivated(list->item(0));
    EXPECT_EQ(window.tree()->CurrentRecord(), page);
    EXPECT_TRUE(window.application()->alarms().recnos().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 0; }));

    // An alarm with a condition: raised when its page holds the words, and
    // its hint tells the occurrences.
    e.SetRecNo(page);
    e.SetContentType("text/html");
    e.SetAlarmSearch("+price> 1");
    st.main().Commit();
    quillop::testing::WriteFile(e.LocalFileName(), "<p>price, price</p>");
    window.application()->alarms().RaiseAlarm(page, AlarmMode::kChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }));
    emit list->itemEntered(list->item(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->item(0)->toolTip().contains("Occurrences: 2"); }));
    EXPECT_TRUE(list->item(0)->toolTip().contains("\"price\" found 2 times"));
    window.close();
}

TEST(MainWindow, TheAddressBoxGoesToKnownElements) {
    quillop::testing::TempDir dir;
    quillop::application::ScriptedUserInterface answers;
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    store::Store& st = window.application()->store();
    store::NewAddress a;
    a.url = "http://known.example/page";
    const uint32_t known = *store::AddAddress(st, a);
    QLineEdit* edit = window.address_box()->lineEdit();
    // Clicked, the box takes the shown name whole; typing completes a
    // known element and Enter goes to it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, "http://known");
    EXPECT_EQ(edit->text(), "http://known.example/page");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window.tree()->CurrentRecord(), known);
    window.close();
}

TEST(MainWindow, TheLookChosenComesBackAtTheNextStart) {
    quillop::testing::TempDir dir;
    const QString data = QString::fromStdString(dir / "data");
    {
        app::DesktopWindow window;
        ASSERT_TRUE(window.OpenStore(data).isEmpty());
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
        window.command("MenuLook5")->trigger();
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(214, 228, 242));
        window.command("MenuLook0")->trigger();
        window.command("MenuLook3")->trigger();  // stripes
        EXPECT_TRUE(window.tree()->alternatingRowColors());
        window.close();
    }
    app::DesktopWindow again;
    ASSERT_TRUE(again.OpenStore(data).isEmpty());
    EXPECT_TRUE(again.command("MenuLook3")->isChecked());
    EXPECT_TRUE(again.tree()->alternatingRowColors());
    again.command("MenuLook0")->trigger();  // the desktop's own, for the other tests
    again.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.application()->first_idle_done(); }));
    again.close();
}

// A view opens where the user left it: its size and place inside the area,
// the widths of its columns (for the downloads window, both lists and the
// split between them), whether it was closed or the program ended.
TEST(MainWindow, ViewsOpenWhereTheyWereLeft) {
    quillop::testing::TempDir dir;
    const QString data = QString::fromStdString(dir / "data");
    const QRect place(30, 20, 640, 350);
    auto sub_of = [](app::DesktopWindow& w, QWidget* view) {
        for (QMdiSubWindow* sub : w.views()->subWindowList()) {
            if (sub->widget() == view) return sub;
        }
        return static_cast<QMdiSubWindow*>(nullptr);
    };
    {
        app::DesktopWindow window;
        ASSERT_TRUE(window.OpenStore(data).isEmpty());
        window.resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
        window.command("MenuVueContenu")->trigger();
        auto* content = window.views()->Find<viewing::ContentView>();
        ASSERT_NE(content, nullptr);
        QMdiSubWindow* sub = sub_of(window, content);
        sub->showNormal();
        sub->setGeometry(place);
        content->list()->header()->resizeSection(6, 321);
        sub->close();  // closing saves
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.application()->store().settings_file().GetInt("ListView1", "Col6", 0), 321);
        window.command("MenuVueContenu")->trigger();
        content = window.views()->Find<viewing::ContentView>();
        sub = sub_of(window, content);
        EXPECT_TRUE(sub->isMaximized());  // views open maximised, their place kept for "Restore"
        sub->showNormal();
        EXPECT_EQ(sub->geometry(), place);
        EXPECT_EQ(content->list()->header()->sectionSize(6), 321);
        // The downloads window stays open to the end of the program.
        window.command("MenuDownloads")->trigger();
        auto* downloads = window.views()->Find<application::DownloadsWindow>();
        ASSERT_NE(downloads, nullptr);
        sub_of(window, downloads)->setGeometry(QRect(50, 40, 500, 400));
        downloads->documents_view()->horizontalHeader()->resizeSection(0, 234);
        window.close();
    }
    app::DesktopWindow again;
    ASSERT_TRUE(again.OpenStore(data).isEmpty());
    again.resize(1200, 800);
    again.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.application()->first_idle_done(); }));
    again.command("MenuDownloads")->trigger();
    auto* downloads = again.views()->Find<application::DownloadsWindow>();
    ASSERT_NE(downloads, nullptr);
    EXPECT_EQ(sub_of(again, downloads)->geometry(), QRect(50, 40, 500, 400));
    EXPECT_EQ(downloads->documents_view()->horizontalHeader()->sectionSize(0), 234);
    // A place outside the area comes back inside it.
    again.application()->store().settings_file().SetInt("ListView1", "Left", 100000);
    again.command("MenuVueContenu")->trigger();
    QMdiSubWindow* sub = sub_of(again, again.views()->Find<viewing::ContentView>());
    sub->showNormal();
    EXPECT_LE(sub->geometry().left(), again.views()->viewport()->width() - 100);
    again.close();
}

TEST(MainWindow, TheRootShowsTheHomePage) {
    quillop::testing::TempDir dir;
    quillop::application::ScriptedUserInterface answers;
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    ASSERT_TRUE(window.tree()->SelectRecord(1));
    auto* home = window.findChild<viewing::HomeView*>();
    ASSERT_NE(home, nullptr);
    auto text = [&] {
        return quillop::testing::ScriptAnswer([&](auto done) {
                   home->view()->page()->runJavaScript("document.body ? document.body.innerText : ''", done);
               })
            .toString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return text().contains("Statistics"); }, 30000));
    const QString page = text();
    EXPECT_TRUE(page.contains("Quillop home"));
    EXPECT_TRUE(page.contains("documents and"));
    EXPECT_TRUE(page.contains("Tip of the day"));
    EXPECT_TRUE(page.contains("Quillop 9.8.7")) << page.toStdString();
    // "Next tip" steps on.
    const int first = home->tip();
    home->view()->page()->runJavaScript("document.querySelector('a[href=next]').click()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->tip() != first; }, 10000));
    const int second = home->tip();
    // Another element closes it; the root shows it again with the same tip.
    const uint32_t agent = window.tree_model()->RecnoOf(window.tree_model()->index(0, 0, window.tree_model()->index(0, 0)));
    ASSERT_TRUE(window.tree()->SelectRecord(agent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<viewing::HomeView*>() == nullptr; }, 5000));
    ASSERT_TRUE(window.tree()->SelectRecord(1));
    home = window.findChild<viewing::HomeView*>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->tip(), second);
    window.close();
}

using DesktopTest = quillop::testing::MainWindowTest;

TEST_F(DesktopTest, AStoredPageOffersTheTreesMenuForItself) {
    app::DesktopWindow& window = window_;
    store::NewAddress a;
    a.url = "http://menu.test/page.html";
    const uint32_t page = *store::AddAddress(st(), a);
    {
        store::TElement e(st(), store::TableId::kMain);
        e.SetRecNo(page);
        e.SetContentType("text/html");
        e.table().Commit();
        quillop::testing::WriteFile(e.LocalFileName(), "<html><body><p>a stored page</p></body></html>");
    }
    ASSERT_TRUE(window.tree()->SelectRecord(page));
    window.command("MenuVueDocument")->trigger();
    auto* view = window.views()->Find<viewing::DocumentView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->browser()->Busy() && view->shown_document() == page; }, 20000));
    QStringList items;
    auto* timer = new QTimer(&window);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        timer->stop();
        for (QAction* action : menu->actions()) {
            if (!action->text().isEmpty()) items << action->text();
        }
        EXPECT_EQ(menu->objectName(), "PopupMenuTree");
        menu->close();
    });
    timer->start();
    // A right click on the page (the page engine takes it through the
    // view's focus proxy).
    QWidget* page_widget = view->browser()->widget();
    QWidget* target = page_widget->focusProxy() != nullptr ? page_widget->focusProxy() : page_widget;
    QTest::mousePress(target, Qt::RightButton, {}, QPoint(40, 40));
    QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(40, 40));
    QTest::qWaitFor([&] { return !items.isEmpty(); }, 10000);
    EXPECT_TRUE(items.contains("Properties...")) << items.join("|").toStdString();
    EXPECT_TRUE(items.contains("Copy URL to clipboard")) << items.join("|").toStdString();
    EXPECT_EQ(window.tree()->CurrentRecord(), page);
}

TEST(MainWindow, ReportsAFolderItCannotUse) {
    quillop::testing::TempDir dir;
    quillop::testing::WriteFile(dir / "file", "x");
    app::DesktopWindow window;
    EXPECT_FALSE(window.OpenStore(QString::fromStdString(dir / "file/below")).isEmpty());
}

TEST(MainWindow, ClosingWaitsForTheStartUpToFinish) {
    quillop::testing::TempDir dir;
    app::DesktopWindow window;
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    window.show();
    EXPECT_FALSE(window.close());  // the first idle pass has not run
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.application(), nullptr);
    EXPECT_FALSE(quillop::testing::Exists(dir / "data/Quillop.lock"));
}

TEST(SingleInstance, ASecondStartHandsOverItsArguments) {
    quillop::testing::TempDir dir;
    const QString data = QString::fromStdString(dir.path());
    app::SingleInstance first("/opt/quillop/quillop", data);
    app::SingleInstance other_folder("/opt/quillop/quillop", data + "other");
    app::SingleInstance second("/opt/quillop/quillop", data);
    ASSERT_TRUE(first.Claim({"quillop"}));
    EXPECT_TRUE(other_folder.Claim({"quillop"}));
    QSignalSpy activated(&first, &app::SingleInstance::Activated);
    EXPECT_FALSE(second.Claim({"quillop", "--data", data}));
    ASSERT_TRUE(activated.wait(10000));
    EXPECT_EQ(activated.at(0).at(0).toStringList(), (QStringList{"quillop", "--data", data}));
}

// The commands work on the selection of the view that has the focus, and
// on the tree's otherwise.
TEST(MainWindow, TheCommandTargetIsTheSelectionOfTheFocusedView) {
    quillop::testing::TempDir dir;
    quillop::application::ScriptedUserInterface answers(false, quillop::application::Answer::kYes);
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_NO_FATAL_FAILURE(Start(window, dir / "data"));
    QApplication::setActiveWindow(&window);
    store::Store& st = window.application()->store();
    const uint32_t agent = window.CurrentRecord();
    std::vector<uint32_t> pages;
    for (const char* url : {"http://one.example/", "http://two.example/"}) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent;
        pages.push_back(*store::AddAddress(st, a));
    }
    window.command("MenuVueContenu")->trigger();
    auto* content = window.views()->Find<viewing::ContentView>();
    ASSERT_NE(content, nullptr);
    content->FinishFilling();
    window.tree()->setFocus();
    EXPECT_EQ(window.CommandTarget(), Target{static_cast<int32_t>(agent)});

    content->list()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == content->list(); }));
    // Nothing selected in the view: still the tree's.
    EXPECT_EQ(window.CommandTarget(), Target{static_cast<int32_t>(agent)});
    const int row = content->model()->RowOf(static_cast<int32_t>(pages[1]));
    ASSERT_GE(row, 0);
    content->list()->selectionModel()->select(content->model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(window.CommandTarget(), Target{static_cast<int32_t>(pages[1])});
    // Delete goes to the page of the view, never to the agent of the tree.
    window.command("PopupSupprimer")->trigger();
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(pages[1]));
    EXPECT_TRUE(st.main().Deleted());
    ASSERT_TRUE(e.SetRecNo(pages[0]));
    EXPECT_FALSE(st.main().Deleted());
    ASSERT_TRUE(e.SetRecNo(agent));
    EXPECT_FALSE(st.main().Deleted());
    window.close();
}

TEST(MainWindow, TakesTheDataFolderFromItsArguments) {
    EXPECT_EQ(DataFolderFromArguments({"quillop", "--data", "/x"}), "/x");
    EXPECT_EQ(DataFolderFromArguments({"quillop", "--data=/y"}), "/y");
    EXPECT_EQ(DataFolderFromArguments({"quillop"}), "");
    EXPECT_EQ(ElementFromArguments({"quillop", "--data", "/x", "--open", "12"}), "12");
    EXPECT_EQ(ElementFromArguments({"quillop", "--open=Pages and sites/a"}), "Pages and sites/a");
    EXPECT_EQ(AddressesFromArguments({"quillop", "--open", "http://a/", "http://b/"}), QStringList{"http://b/"});
}

}  // namespace
}  // namespace quillop::ui

int main(int argc, char** argv) {
    // Offscreen, unless the run is the one on a display server (the tests
    // whose suite ends in "OnDisplay": the page engine finds text only
    // where it draws).
    if (qEnvironmentVariableIsEmpty("QUILLOP_TEST_DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page engine refuses to start as root with its sandbox on.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    quillop::viewing::RegisterStoredSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
