// The language menu: choosing French changes the captions of the open
// window at once and is kept in the settings; English comes back the same
// way.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <filesystem>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <QWebEnginePage>
#include <QWebEngineView>

#include "application/ui/downloads_window.h"
#include "ui/view_area.h"
#include "application/tree_rules.h"
#include "ui/element_tree_model.h"
#include "ui/element_tree_view.h"
#include "store/ini_file.h"
#include "language/languages.h"
#include "language/texts.h"
#include "ui_test_util.h"
#include "viewing/ui/home_view.h"
#include "viewing/ui/info_view.h"
#include "viewing/ui/browser.h"
#include "store/element_commands.h"

namespace quillop::ui {

using application::ExtraColumn;
using application::ScriptedUserInterface;
using language::CurrentLanguage;
using language::Msg;
namespace {

using LanguageTest = quillop::testing::MainWindowTest;

void Choose(MainWindow& window, const char* code) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    auto* item = menu->findChild<QAction*>(QStringLiteral("MenuLanguage_") + QLatin1String(code));
    ASSERT_NE(item, nullptr) << code;
    item->trigger();
    // Qt tells the windows through posted events: they are delivered now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

TEST_F(LanguageTest, FrenchAppliesAtOnceAndIsKept) {
    ASSERT_EQ(window_.command(QStringLiteral("MenuQuitter"))->text(), "Exit");
    window_.command(QStringLiteral("MenuDownloads"))->trigger();
    ASSERT_NE(window_.views()->Find<application::DownloadsWindow>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "fr"));
    EXPECT_EQ(CurrentLanguage(), "fr");
    // Qt tells every window of the change through its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.command(QStringLiteral("MenuQuitter"))->text() == "Quitter"; }));
    EXPECT_EQ(window_.menu_of(QStringLiteral("MenuFile"))->title(), "&Fichier");
    EXPECT_EQ(Msg("@DefaultAgentName"), "Pages et sites");
    EXPECT_EQ(st().settings_file().Get("Language", "Language", ""), "fr");
    // An open window speaks it too.
    ASSERT_NE(window_.views()->Find<application::DownloadsWindow>(), nullptr);
    EXPECT_EQ(window_.views()->Find<application::DownloadsWindow>()->windowTitle(), "Téléchargements");
    // The tree's second column and the look menu take the language too, and
    // the engine's own errors.
    ElementTreeModel* model = window_.tree()->tree_model();
    model->SetExtraColumn(ExtraColumn::kUsedBy);
    EXPECT_NE(model->headerData(ElementTreeModel::kExtra, Qt::Horizontal, Qt::DisplayRole).toString(), "Used by");
    EXPECT_TRUE(window_.findChild<QAction*>(QStringLiteral("MenuLook0"))->text() != "Modern");
    EXPECT_EQ(store::ResolveElement(st(), "999999", 0).status().message().find("no element"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "en"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.command(QStringLiteral("MenuQuitter"))->text() == "Exit"; }));
    EXPECT_EQ(model->headerData(ElementTreeModel::kExtra, Qt::Horizontal, Qt::DisplayRole).toString(), "Used by");
    EXPECT_EQ(window_.findChild<QAction*>(QStringLiteral("MenuLook0"))->text(), "Modern");
    EXPECT_EQ(window_.menu_of(QStringLiteral("MenuFile"))->title(), "&File");
}

// A damaged language file kept as the choice: the program starts, says so,
// and speaks English.
TEST(LanguageFiles, ADamagedFileLeavesTheProgramInEnglish) {
    quillop::testing::TempDir dir;
    std::filesystem::create_directories(dir / "data/Languages");
    QFile compiled(QStringLiteral(":/i18n/quillop_fr.qm"));
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly));
    std::string table = compiled.readAll().toStdString();
    table.resize(table.size() / 2);  // cut short
    quillop::testing::WriteFile(dir / "data/Languages/xx.qm", table);
    quillop::testing::WriteFile(dir / "data/Quillop.ini", "[Language]\nLanguage=xx\n");
    ScriptedUserInterface answers;
    app::DesktopWindow window(nullptr, &answers);
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.application()->first_idle_done(); }));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(window.command(QStringLiteral("MenuQuitter"))->text(), "Exit");
    bool told = false;
    for (const std::string& m : answers.messages) told = told || m.find("xx.qm is damaged") != std::string::npos;
    EXPECT_TRUE(told);
    window.close();
}

// Qt's own texts (the standard buttons of every dialog) follow too: from
// the system's Qt tables, and from ours where those lack them.
TEST_F(LanguageTest, TheStandardButtonsSpeakTheLanguageChosen) {
    struct Case {
        const char* code;
        const char* cancel;
    } cases[] = {{"fr", "&Annuler"}, {"pl", "Anuluj"}, {"sv", "Avbryt"}, {"en", "Cancel"}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Choose(window_, c.code));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(c.cancel).remove(QLatin1Char('&')))
            << c.code;
    }
}

// The home page takes the language's texts and tips.
TEST_F(LanguageTest, TheHomePageSpeaksTheLanguageChosen) {
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "fr"));
    ASSERT_TRUE(window_.tree()->SelectRecord(1));
    QPointer<viewing::HomeView> home;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (home = window_.findChild<viewing::HomeView*>()) != nullptr; }));
    auto text = [&] {
        return quillop::testing::ScriptAnswer([&](auto done) {
                   home->view()->page()->runJavaScript("document.body ? document.body.innerText : ''", done);
               })
            .toString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return text().contains("Statistiques"); }, 30000));
    const QString page = text();
    EXPECT_TRUE(page.contains("Astuce du jour"));
    EXPECT_FALSE(page.contains("Tip of the day"));
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "en"));
}

// The information view's own words (its choices and buttons) follow too.
TEST_F(LanguageTest, TheInformationViewSpeaksTheLanguageChosen) {
    store::NewAddress a;
    a.url = "http://info.test/";
    a.parent = agent();
    const uint32_t page = *store::AddAddress(st(), a);
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "fr"));
    ASSERT_TRUE(window_.tree()->SelectRecord(page));
    window_.command(QStringLiteral("MenuVueInfos"))->trigger();
    QPointer<viewing::InfoView> info;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (info = window_.findChild<viewing::InfoView*>()) != nullptr; }));
    auto text = [&] {
        return quillop::testing::ScriptAnswer([&](auto done) {
                   info->browser()->RunScript("document.body ? document.body.innerHTML : ''", done);
               })
            .toString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return text().contains("Automatique"); }, 30000));
    const QString html = text();
    EXPECT_TRUE(html.contains("Valider les modifications"));
    EXPECT_FALSE(html.contains(">Periodic<"));
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "en"));
}

}  // namespace
}  // namespace quillop::ui
