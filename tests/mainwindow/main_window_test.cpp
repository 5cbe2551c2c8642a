#include "mainwindow/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "test_util.h"

namespace quillop::ui {
namespace {

TEST(MainWindow, OpensAStoreAndSaysSo) {
    quillop::testing::TempDir dir;
    MainWindow window;
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    EXPECT_EQ(window.data_folder(), dir / "data/");
    EXPECT_TRUE(quillop::testing::Exists(dir / "data/Main.nsx"));
    auto* label = qobject_cast<QLabel*>(window.centralWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains(QString::fromStdString(dir / "data/")));
    window.show();
    window.close();
}

TEST(MainWindow, ReportsAFolderItCannotUse) {
    quillop::testing::TempDir dir;
    quillop::testing::WriteFile(dir / "file", "x");
    MainWindow window;
    EXPECT_FALSE(window.OpenStore(QString::fromStdString(dir / "file/below")).isEmpty());
}

TEST(MainWindow, TakesTheDataFolderFromItsArguments) {
    EXPECT_EQ(DataFolderFromArguments({"quillop", "--data", "/x"}), "/x");
    EXPECT_EQ(DataFolderFromArguments({"quillop", "--data=/y"}), "/y");
    EXPECT_EQ(DataFolderFromArguments({"quillop"}), "");
}

}  // namespace
}  // namespace quillop::ui

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
