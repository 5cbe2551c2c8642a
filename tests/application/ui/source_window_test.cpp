#include "application/ui/source_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "test_util.h"

namespace quillop::application {
namespace {

TEST(SourceWindow, ShowsAnyEncodingAndFindsRoundTheEnd) {
    quillop::testing::TempDir dir;
    // Latin-1 bytes that are not UTF-8, then a long file cut at the bound.
    quillop::testing::WriteFile(dir / "page.html", "<p>caf\xE9</p>\n<p>second caf\xE9</p>\n");
    SourceWindow page("page", QString::fromStdString(dir / "page.html"), 1 << 20);
    EXPECT_EQ(page.text()->toPlainText(), QString::fromUtf8("<p>café</p>\n<p>second café</p>\n"));
    page.search()->setText(QString::fromUtf8("café"));
    EXPECT_TRUE(page.FindNext());
    const int first = page.text()->textCursor().position();
    EXPECT_TRUE(page.FindNext());
    EXPECT_GT(page.text()->textCursor().position(), first);
    EXPECT_TRUE(page.FindNext());  // round again
    EXPECT_EQ(page.text()->textCursor().position(), first);
    page.search()->setText("absent");
    EXPECT_FALSE(page.FindNext());

    quillop::testing::WriteFile(dir / "big.html", std::string(3000, 'x'));
    SourceWindow big("big", QString::fromStdString(dir / "big.html"), 1000);
    EXPECT_EQ(big.text()->toPlainText().size(), 1000);
    SourceWindow missing("gone", QString::fromStdString(dir / "gone.html"), 1000);
    EXPECT_TRUE(missing.text()->toPlainText().isEmpty());
}

}  // namespace
}  // namespace quillop::application
