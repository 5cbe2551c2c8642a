// The language menu: choosing French changes the captions of the open
// window at once and is kept in the settings; English comes back the same
// way.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "store/ini_file.h"
#include "store/languages.h"
#include "store/texts.h"
#include "ui_test_util.h"

namespace quillop::ui {
namespace {

using LanguageTest = quillop::testing::MainWindowTest;

void Choose(MainWindow& window, const char* code) {
    auto* menu = window.findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    auto* item = menu->findChild<QAction*>(QStringLiteral("MenuLanguage_") + QLatin1String(code));
    ASSERT_NE(item, nullptr) << code;
    item->trigger();
}

TEST_F(LanguageTest, FrenchAppliesAtOnceAndIsKept) {
    ASSERT_EQ(window_.command(QStringLiteral("MenuQuitter"))->text(), "Exit");
    window_.command(QStringLiteral("MenuDownloads"))->trigger();
    ASSERT_NE(window_.downloads_window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "fr"));
    EXPECT_EQ(CurrentLanguage(), "fr");
    // Qt tells every window of the change through its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.command(QStringLiteral("MenuQuitter"))->text() == "Quitter"; }));
    EXPECT_EQ(window_.menu_of(QStringLiteral("MenuFile"))->title(), "&Fichier");
    EXPECT_EQ(Msg("@DefaultAgentName"), "Pages et sites");
    EXPECT_EQ(st().settings_file().Get("Language", "Language", ""), "fr");
    // An open window speaks it too.
    ASSERT_NE(window_.downloads_window(), nullptr);
    EXPECT_EQ(window_.downloads_window()->windowTitle(), "Téléchargements");
    ASSERT_NO_FATAL_FAILURE(Choose(window_, "en"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.command(QStringLiteral("MenuQuitter"))->text() == "Exit"; }));
    EXPECT_EQ(window_.menu_of(QStringLiteral("MenuFile"))->title(), "&File");
}

}  // namespace
}  // namespace quillop::ui
