// Local files and folders captured through quillop-cli.
#include <gtest/gtest.h>
#include <utime.h>

#include <QProcess>
#include <filesystem>

#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::TempDir;
using quillop::testing::WriteFile;

std::string Cli(const QStringList& args, int* status = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QUILLOP_CLI, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (status != nullptr) *status = p.exitCode();
    return p.readAll().toStdString();
}

bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(LocalCapture, FilesAndFoldersAreCapturedAndCheckedAgain) {
    TempDir dir;
    namespace fs = std::filesystem;
    const std::string site = dir / "site";
    fs::create_directories(site + "/sub");
    fs::create_directories(dir / "outside");
    WriteFile(site + "/index.html", "<html><title>Index</title>hello</html>");
    WriteFile(site + "/sub/a.txt", "one");
    WriteFile(dir / "outside/secret.txt", "not to be read");
    // A link out of the folder and a loop are listed, never followed.
    fs::create_symlink("../outside", site + "/escape");
    fs::create_symlink(".", site + "/sub/loop");
    const QString data = QString::fromStdString(dir / "store");
    Cli({"--data", data, "init"});
    const std::string root = "file://" + site + "/";
    Cli({"--data", data, "add", QString::fromStdString(root), "--depth", "3"});
    Cli({"--data", data, "add", "file://elsewhere/share/f.txt"});
    int status = 0;
    std::string out = Cli({"--data", data, "check"}, &status);
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "\n")) << out;
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "sub/\n")) << out;
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "sub/a.txt")) << out;
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "index.html")) << out;
    EXPECT_TRUE(Has(out, "file://elsewhere/share/f.txt")) << out;
    EXPECT_TRUE(Has(out, "share of another machine")) << out;
    EXPECT_FALSE(Has(out, "secret")) << out;
    EXPECT_FALSE(Has(out, "loop")) << out;
    EXPECT_FALSE(Has(out, "styles.css")) << out;  // the folder page's own look is the program's
    // The folder page lists its entries, escaped, and names the link.
    const std::string tree = Cli({"--data", data, "ls"});
    EXPECT_TRUE(Has(tree, "sub/a.txt")) << tree;

    // Nothing changed: nothing stored again.
    out = Cli({"--data", data, "check", "--all"});
    EXPECT_TRUE(Has(out, "unchanged 200 : Ok  " + root + "\n")) << out;
    EXPECT_TRUE(Has(out, "unchanged 200 : Ok  " + root + "sub/a.txt")) << out;
    // A file changed, one removed, one added.
    WriteFile(site + "/sub/a.txt", "two");
    // Dated later than the first copy (a change within the same second of
    // the last check is seen at the next one).
    const time_t later = ::time(nullptr) + 60;
    struct utimbuf times {later, later};
    ::utime((site + "/sub/a.txt").c_str(), &times);
    fs::remove(site + "/index.html");
    WriteFile(site + "/new.txt", "new");
    out = Cli({"--data", data, "check", "--all"});
    EXPECT_TRUE(Has(out, "modified  200 : Ok  " + root + "\n")) << out;
    EXPECT_TRUE(Has(out, "modified  200 : Ok  " + root + "sub/a.txt")) << out;
    EXPECT_TRUE(Has(out, "error     404 : Not found  " + root + "index.html")) << out;
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "new.txt")) << out;
    // The version before is kept.
    store::Store st;
    ASSERT_TRUE(st.Open(dir / "store").ok());
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(root + "sub/a.txt"));
    const std::string file = e.LocalFileName();
    st.Close();
    EXPECT_EQ(quillop::testing::ReadFile(file), "two");
    EXPECT_EQ(quillop::testing::ReadFile(store::VersionFileName(file, 2)), "one");
}

}  // namespace
}  // namespace quillop::capture
