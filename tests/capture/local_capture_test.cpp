// Local files and folders captured through quillop-cli.
#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>

#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "capture/local_fetch.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::TempDir;
using quillop::testing::WriteFile;

std::string Cli(const QStringList& args, int* status = nullptr, const char* locale = nullptr) {
    QProcess p;
    if (locale != nullptr) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale);
        p.setProcessEnvironment(env);
    }
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QUILLOP_CLI, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (status != nullptr) *status = p.exitCode();
    return p.readAll().toStdString();
}

bool Has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(LocalCapture, PathsOfLocalAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"file:///home/me/a b.txt", "/home/me/a b.txt"},
        {"file://localhost/home/me/", "/home/me/"},
        {"file:/home/me/x", "/home/me/x"},
        {"file:///x/style.css?2022.1", "/x/style.css"},
        {"file:///x/page.html#part", "/x/page.html"},
        {"file:///x/a%23b%3Fc.txt", "/x/a#b?c.txt"},
        {"file:///x/100%2541.txt", "/x/100%41.txt"},
        {"file:///x/50%.txt", "/x/50%.txt"},
        {"file:///x/a%2F..%2Fetc", ""},
        {"file://server/share/f.txt", ""},
        {"http://x/", ""},
    };
    for (const auto& [address, path] : cases) EXPECT_EQ(LocalPathOf(address), path) << address;
}

TEST(LocalCapture, FilesAndFoldersAreCapturedAndCheckedAgain) {
    TempDir dir;
    namespace fs = std::filesystem;
    const std::string site = dir / "site";
    fs::create_directories(site + "/sub");
    fs::create_directories(dir / "outside");
    WriteFile(site + "/index.html", "<html><title>Index</title><link rel=stylesheet href='look.css?2022.1'>hello</html>");
    WriteFile(site + "/look.css", "p { color: red }");
    WriteFile(site + "/sub/a.txt", "one");
    WriteFile(site + "/sub/b c#d.txt", "odd name");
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
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "sub/b c%23d.txt")) << out;
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "index.html")) << out;
    // A query names no part of a file, as in a browser.
    EXPECT_TRUE(Has(out, "new       200 : Ok  " + root + "look.css?2022.1")) << out;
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
    // An attached file once read waits for its page to change again.
    store::TElement sheet(st, store::TableId::kImg);
    ASSERT_TRUE(sheet.FindURL(root + "look.css?2022.1"));
    EXPECT_FALSE(sheet.GetParChged());
    st.Close();
    EXPECT_EQ(quillop::testing::ReadFile(file), "two");
    EXPECT_EQ(quillop::testing::ReadFile(store::VersionFileName(file, 2)), "one");
}

// A folder's page is found again whatever the language it was made in.
TEST(LocalCapture, AFolderPageOutlivesALanguageSwitch) {
    TempDir dir;
    std::filesystem::create_directories(dir / "site");
    WriteFile(dir / "site/a.txt", "one");
    const QString data = QString::fromStdString(dir / "store");
    const QString root = QString::fromStdString("file://" + (dir / "site") + "/");
    Cli({"--data", data, "init"});
    Cli({"--data", data, "add", root});
    Cli({"--data", data, "check"}, nullptr, "fr_FR.UTF-8");
    // Read in English, the page made in French is where it was.
    store::Store st;
    ASSERT_TRUE(st.Open(dir / "store").ok());
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(root.toStdString()));
    EXPECT_TRUE(e.IsHtml());
    EXPECT_TRUE(EndsWith(e.LocalFileName(), ".html")) << e.LocalFileName();
    EXPECT_TRUE(std::filesystem::exists(e.LocalFileName()));
    st.Close();
    // A store of an older version holds the type in the language of then.
    for (const char* older : {"dossier ftp", "Folder FTP", "ftp-mapp", "ftp folder"}) {
        EXPECT_TRUE(store::IsFolderPageType(older)) << older;
        EXPECT_EQ(store::ExtensionForType(older, "file:///x/"), ".html") << older;
    }
    EXPECT_FALSE(store::IsFolderPageType("text/plain"));
}

// A large file is read as a body is: in slices, the event loop turning
// between them, within the size a document may have.
TEST(LocalCapture, ALargeFileIsReadInSlicesWithinTheDocumentLimit) {
    TempDir dir;
    std::filesystem::create_directories(dir / "site");
    std::string big(5 << 20, 'x');
    for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>('a' + i / 4096 % 26);
    WriteFile(dir / "site/big.bin", big);
    const QString data = QString::fromStdString(dir / "store");
    const std::string address = "file://" + (dir / "site/big.bin");
    Cli({"--data", data, "init"});
    Cli({"--data", data, "add", QString::fromStdString(address)});
    store::Store st;
    ASSERT_TRUE(st.Open(dir / "store").ok());
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(address));
    const uint32_t recno = e.RecNo();
    // What the rest of the program saw of the read while it ran.
    auto fetch = [&](int64_t limit, std::vector<int64_t>* seen) {
        FetchSettings settings;
        settings.max_document_bytes = limit;
        bool done = false;
        FetchOutcome outcome;
        LocalFetch f(st, settings, store::TableId::kMain, recno, [&](const FetchOutcome& o) {
            outcome = o;
            done = true;
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { seen->push_back(f.received()); });
        tick.start(0);
        f.Start();
        EXPECT_FALSE(done);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        return outcome;
    };
    std::vector<int64_t> seen;
    FetchOutcome o = fetch(int64_t(100) << 20, &seen);
    EXPECT_EQ(o.status, 200);
    EXPECT_TRUE(o.stored);
    // The event loop turned while the file was half read.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [&](int64_t n) { return n > 0 && n < static_cast<int64_t>(big.size()); }));
    ASSERT_TRUE(e.SetRecNo(recno));
    const std::string file = e.LocalFileName();
    EXPECT_TRUE(quillop::testing::ReadFile(file) == big);
    EXPECT_EQ(e.GetSize(), static_cast<int64_t>(big.size()));
    // Beyond the limit: refused, the stored copy as it was, nothing left.
    WriteFile(dir / "site/big.bin", big + "more");
    const time_t later = ::time(nullptr) + 60;
    struct utimbuf times {later, later};
    ::utime((dir / "site/big.bin").c_str(), &times);
    o = fetch(int64_t(1) << 20, &seen);
    EXPECT_EQ(o.status, -16);
    EXPECT_FALSE(o.stored);
    EXPECT_TRUE(quillop::testing::ReadFile(file) == big);
    EXPECT_FALSE(std::filesystem::exists(store::VersionFileName(file, 0)));
    st.Close();
}

}  // namespace
}  // namespace quillop::capture
