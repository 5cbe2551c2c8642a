#include "application/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "application/ui/single_instance.h"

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

TEST(MainWindow, ClosingWaitsForTheStartUpToFinish) {
    quillop::testing::TempDir dir;
    MainWindow window;
    ASSERT_TRUE(window.OpenStore(QString::fromStdString(dir / "data")).isEmpty());
    window.show();
    EXPECT_FALSE(window.close());  // the first idle pass has not run
    QTRY_VERIFY(window.application()->first_idle_done());
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.application(), nullptr);
    EXPECT_FALSE(quillop::testing::Exists(dir / "data/Quillop.lock"));
}

TEST(SingleInstance, ASecondStartHandsOverItsArguments) {
    quillop::testing::TempDir dir;
    const QString data = QString::fromStdString(dir.path());
    SingleInstance first("/opt/quillop/quillop", data);
    SingleInstance other_folder("/opt/quillop/quillop", data + "other");
    SingleInstance second("/opt/quillop/quillop", data);
    ASSERT_TRUE(first.Claim({"quillop"}));
    EXPECT_TRUE(other_folder.Claim({"quillop"}));
    QSignalSpy activated(&first, &SingleInstance::Activated);
    EXPECT_FALSE(second.Claim({"quillop", "--data", data}));
    ASSERT_TRUE(activated.wait(10000));
    EXPECT_EQ(activated.at(0).at(0).toStringList(), (QStringList{"quillop", "--data", data}));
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
