// Exchange from the desktop: an export and an import through the exchange
// window round-trip a folder; the HTML export writes its folder and opens
// the index; the older program's agents and a bookmarks file come in
// through their commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "exchange/ui/exchange_feature.h"
#include "ui/element_tree_view.h"
#include "base/text.h"
#include "capture/http_server.h"
#include "exchange/ui/exchange_window.h"
#include "exchange/ui/html_export_dialog.h"
#include "exchange/ui/import_agents_dialog.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "ui_test_util.h"

namespace quillop::exchange {
namespace {

using quillop::testing::WhenModal;
using quillop::testing::WriteFile;
using store::TableId;
using store::TElement;

// Fixture for the exchange tests; st(), agent(), window_, dir_ and answers_ come from the base
// fixture MainWindowTest.
class ExchangeWindowsTest : public quillop::testing::MainWindowTest {
protected:
    // Adds an address record with this url under `parent` and returns the record number that
    // AddAddress yields.
    uint32_t Page(const std::string& url, uint32_t parent) {
        store::NewAddress a;
        a.url = url;
        a.parent = parent;
        return *store::AddAddress(st(), a);
    }
    // The names of the children of `parent`.
    std::vector<std::string> Names(uint32_t parent) {
        // Names come back in ChildrenOf order, trimmed; a child that SetRecNo cannot load is
        // skipped, so the list may be shorter than the child count.
        std::vector<std::string> names;
        TElement e(st(), TableId::kMain);
        for (uint32_t r : store::ChildrenOf(st(), parent)) {
            if (e.SetRecNo(r)) names.push_back(std::string(Trim(e.GetName())));
        }
        return names;
    }
};

TEST_F(ExchangeWindowsTest, AnExportAndAnImportRoundTripAFolder) {
    // One folder with two pages: the export of this selection holds three elements, which the
    // import page reports below as "3 elements".
    const uint32_t folder = *store::AddFolder(st(), agent(), "Reading");
    Page("http://one.test/", folder);
    Page("http://two.test/", folder);
    // Selecting the folder in the tree makes it the selection that the export_selection choice
    // exports.
    window_.tree()->SelectRecord(folder);
    const std::string archive = dir_ / "backup.qlz";
    uint32_t imported = 0;
    // The callback runs once the ExchangeWindow shows modally, so it has to be registered before
    // the command below opens the window.
    WhenModal<ExchangeWindow>([&](ExchangeWindow* w) {
        // The caption of the action button follows the page: "Export" on page 0 and "Import" on
        // page 1.
        w->pages()->setCurrentIndex(0);
        EXPECT_EQ(w->action()->text(), "Export");
        EXPECT_TRUE(w->export_selection()->isEnabled());
        w->export_selection()->setChecked(true);
        w->save_to()->setText(QString::fromStdString(archive));
        w->action()->click();
        EXPECT_TRUE(std::filesystem::exists(archive)) << w->outcome()->text().toStdString();
        // What the archive holds: the folder, as an agent of its own.
        w->pages()->setCurrentIndex(1);
        EXPECT_EQ(w->action()->text(), "Import");
        // Setting the path alone is expected to read the archive and fill the agents list and the
        // element count, with no click.
        w->load_from()->setText(QString::fromStdString(archive));
        ASSERT_EQ(w->agents()->count(), 1);
        EXPECT_EQ(w->agents()->item(0)->text(), "Reading");
        EXPECT_EQ(w->elements_label()->text(), "3 elements");
        EXPECT_FALSE(w->black_list()->isEnabled());
        w->action()->click();
        // The imported folder is read before accept() closes the window, while the window still
        // exists.
        imported = w->imported_folder();
        w->accept();
    });
    window_.command(QStringLiteral("MenuSauvegarde"))->trigger();
    ASSERT_NE(imported, 0u);
    EXPECT_EQ(window_.tree()->CurrentRecord(), imported);
    TElement e(st(), TableId::kMain);
    ASSERT_TRUE(e.SetRecNo(imported));
    // rfind with position 0 only matches at the start, so this checks that the name begins with
    // "Imported on".
    EXPECT_EQ(std::string(Trim(e.GetName())).rfind("Imported on", 0), 0u);
    const std::vector<std::string> inside = Names(imported);
    // The import wraps the copy in its own folder: the folder holds one copy of "Reading", and
    // that copy holds the two pages.
    ASSERT_EQ(inside, std::vector<std::string>{"Reading"});
    const uint32_t copy = store::ChildrenOf(st(), imported).front();
    EXPECT_EQ(Names(copy).size(), 2u);
    // The settings of the window are kept.
    EXPECT_EQ(st().settings_file().Get("Export", "SaveToZip", ""), archive);
}

// The whole store is a backup by default: its files, attached files and
// previous versions go unless the user asks for the settings alone.
TEST_F(ExchangeWindowsTest, TheWholeStoreIsABackupByDefault) {
    const uint32_t folder = *store::AddFolder(st(), agent(), "Reading");
    window_.tree()->SelectRecord(folder);
    // The callback only records these flags; the checks run after the modal window has closed.
    bool files = false, attached = false, again = false;
    WhenModal<ExchangeWindow>([&](ExchangeWindow* w) {
        w->export_all()->click();
        files = w->also_files()->isChecked();
        attached = w->attached()->isChecked();
        // Settings only, then the whole store chosen again: a backup again.
        w->findChild<QRadioButton*>(QStringLiteral("RadioButtonOnlyParams"))->click();
        w->export_selection()->click();
        w->export_all()->click();
        // After switching to settings only and back to the whole store, the file and
        // previous-version boxes must be checked again.
        again = w->also_files()->isChecked() &&
                w->findChild<QCheckBox*>(QStringLiteral("CheckBoxAlsoPreviousVersions"))->isChecked();
        // Rejecting closes the window without exporting anything.
        w->reject();
    });
    window_.command(QStringLiteral("MenuSauvegarde"))->trigger();
    EXPECT_TRUE(files);
    EXPECT_TRUE(attached);
    EXPECT_TRUE(again);
}

TEST_F(ExchangeWindowsTest, TheHtmlExportWritesItsFolderAndOpensTheIndex) {
    // Local server whose page echoes the request path in its body, so the download needs no
    // outside network.
    quillop::testing::HttpServer server([](const quillop::testing::HttpRequest& r) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: text/html"};
        reply.body = "<html><head><title>Shown</title></head><body>" + r.path + "</body></html>";
        return reply;
    });
    const uint32_t page = Page(server.base() + "/page.html", agent());
    window_.command(QStringLiteral("MenuDemarrer"))->trigger();
    TElement e(st(), TableId::kMain);
    // Waits up to 30000 ms until the page record has a download date, meaning the command
    // triggered above has fetched it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(page) && e.GetDateDownLoaded() > 0; }, 30000));
    window_.tree()->SelectRecord(page);
    const std::string target = dir_ / "html";
    QUrl opened;
    WhenModal<HtmlExportDialog>([&](HtmlExportDialog* d) {
        // The count label reflects the one selected page.
        EXPECT_EQ(d->count()->text(), "1 documents to be exported, and their attached files");
        EXPECT_TRUE(d->index()->isChecked());
        d->view_after()->setChecked(true);
        d->folder()->setText(QString::fromStdString(target));
        // Replacing open_url captures the URL the dialog would open, so no browser starts and the
        // URL can be checked.
        d->open_url = [&](const QUrl& url) { opened = url; };
        d->export_button()->click();
    });
    window_.command(QStringLiteral("MenuExport"))->trigger();
    ASSERT_TRUE(opened.isLocalFile());
    EXPECT_TRUE(std::filesystem::exists(opened.toLocalFile().toStdString()));
    // The index is written at the top of the chosen folder.
    EXPECT_EQ(opened.toLocalFile().toStdString(), target + "/index.html");
    EXPECT_EQ(st().settings_file().Get("Export", "SaveTo", ""), target);
}

TEST_F(ExchangeWindowsTest, OlderAgentsAndFavouritesComeInThroughTheirCommands) {
    const std::string old = dir_ / "older";
    const std::string root = old + "/Agents/Clips/";
    std::filesystem::create_directories(old);
    // The .frx names a Windows folder that does not exist here, while the agent's files sit under
    // old/Agents/Clips; the test expects the import to find them there.
    WriteFile(old + "/Clips.frx", "[Ferrix]\r\nDirChilds=C:\\Program Files\\Ferrix\\Agents\\Clips\\\r\n");
    std::filesystem::create_directories(root + "DL");
    std::filesystem::create_directories(root + "Favs");
    WriteFile(root + "DL/FerrixDefault.ini", "[Ferrix]\r\nFrequency=0\r\n");
    // A shortcut in the agent's Favs folder; its URL must become an element after the import.
    WriteFile(root + "Favs/Page.url", "[InternetShortcut]\r\nURL=http://old.test/page.html\r\n");
    WhenModal<ImportAgentsDialog>([&](ImportAgentsDialog* d) {
        d->folder()->setText(QString::fromStdString(old));
        // Setting the folder is expected to list the agents found there at once, without a click.
        ASSERT_EQ(d->to_import()->count(), 1);
        EXPECT_EQ(d->to_import()->item(0)->text(), "Clips");
        d->import_button()->click();
    });
    window_.command(QStringLiteral("MenuImportFerrix"))->trigger();
    const store::AgentEntry* clips = st().agents().ByName("Clips");
    ASSERT_NE(clips, nullptr);
    TElement e(st(), TableId::kMain);
    EXPECT_TRUE(e.FindURL("http://old.test/page.html"));

    const std::string bookmarks = dir_ / "bookmarks.html";
    WriteFile(bookmarks, "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                         "<DT><A HREF=\"http://fav.test/a\">A</A>\n<DT><A HREF=\"http://fav.test/b\">B</A>\n</DL>\n");
    // Called on the feature directly with the file path, which skips any file chooser.
    window_.feature<ExchangeFeature>()->ImportFavoritesFrom(QString::fromStdString(bookmarks));
    EXPECT_TRUE(e.FindURL("http://fav.test/a"));
    EXPECT_TRUE(e.FindURL("http://fav.test/b"));
    ASSERT_FALSE(answers_.messages.empty());
    // The last message the fixture caught must report both bookmarks.
    EXPECT_NE(answers_.messages.back().find("2 addresses imported"), std::string::npos) << answers_.messages.back();
}

}  // namespace
}  // namespace quillop::exchange
