// FTP files and folders captured through quillop-cli from a real FTP server
// (pyftpdlib) on 127.0.0.1.
#include <gtest/gtest.h>
#include <utime.h>

#include <QProcess>
#include <QTest>
#include <filesystem>

#include "base/clock.h"
#include "base/dates.h"
#include "capture/ftp_fetch.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "test_util.h"

namespace quillop::capture {
namespace {

using quillop::testing::TempDir;
using quillop::testing::WriteFile;

std::string Cli(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QUILLOP_CLI, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return p.readAll().toStdString();
}

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// A file with its modification date on a given day of 2020 (listings
// show no seconds: days apart keep every comparison clear).
void WriteDated(const std::string& path, const std::string& content, int day, int second = 0) {
    WriteFile(path, content);
    struct tm t {};
    t.tm_year = 120;
    t.tm_mon = 0;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_sec = second;
    const time_t when = ::mktime(&t);
    struct utimbuf times {when, when};
    ::utime(path.c_str(), &times);
}

class FtpCaptureTest : public ::testing::Test {
protected:
    // Serves slowly when the test's name says so.
    bool slow() const {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Abort") !=
               std::string::npos;
    }
    void SetUp() override {
        namespace fs = std::filesystem;
        root_ = dir_ / "root";
        fs::create_directories(root_ + "/pub/docs");
        fs::create_directories(root_ + "/pub/empty");
        WriteDated(root_ + "/pub/a.txt", "first", 1);
        WriteDated(root_ + "/pub/docs/<b>.html", "<html><title>B</title>b</html>", 1);
        fs::create_symlink("a.txt", root_ + "/pub/latest");
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start("/usr/bin/python3", {QString(QUILLOP_TEST_DIR) + "/capture/fixtures/ftp_server.py",
                                           QString::fromStdString(root_), slow() ? "slow" : "fast"});
        ASSERT_TRUE(server_.waitForReadyRead(10000)) << server_.readAllStandardError().toStdString();
        base_ = "ftp://127.0.0.1:" + server_.readLine().trimmed().toStdString();
        data_ = QString::fromStdString(dir_ / "store");
        Cli({"--data", data_, "init"});
        // The conversation is kept, to be looked at.
        std::string ini = quillop::testing::ReadFile(dir_ / "store/Quillop.ini");
        const size_t general = ini.find("[General]");
        ASSERT_NE(general, std::string::npos);
        ini.insert(general + 9, "\nKeepCommForMain=1");
        WriteFile(dir_ / "store/Quillop.ini", ini);
    }
    void TearDown() override {
        server_.kill();
        server_.waitForFinished();
    }
    std::string Check(bool all = true) {
        return all ? Cli({"--data", data_, "check", "--all"}) : Cli({"--data", data_, "check"});
    }
    // The messages and stored file of an element, read from the store.
    void Read(const std::string& address, std::string* messages, std::string* file) {
        store::Store st;
        ASSERT_TRUE(st.Open(dir_ / "store").ok());
        store::TElement e(st, store::TableId::kMain);
        ASSERT_TRUE(e.FindURL(address)) << address;
        *messages = e.GetMessages();
        *file = e.LocalFileName();
        st.Close();
    }

    TempDir dir_;
    std::string root_;
    QProcess server_;
    std::string base_;
    QString data_;
};

TEST(FtpAddress, PartsAndRefusals) {
    FtpAddress a;
    ASSERT_TRUE(SplitFtpAddress("ftp://joe:pa:ss@host.example:2121/pub/a b.txt", &a));
    EXPECT_EQ(a.user, "joe");
    EXPECT_EQ(a.password, "pa:ss");
    EXPECT_EQ(a.host, "host.example");
    EXPECT_EQ(a.port, 2121);
    EXPECT_EQ(a.path, "pub/a b.txt");
    ASSERT_TRUE(SplitFtpAddress("ftp://host/%2Fetc/f", &a));
    EXPECT_EQ(a.path, "/etc/f");  // from the root, not the login folder
    FtpAddress b;
    ASSERT_TRUE(SplitFtpAddress("FTP://host", &b));
    EXPECT_EQ(b.port, 21);
    EXPECT_EQ(b.path, "");
    // A line break or NUL would become a command: refused before any.
    for (const std::string bad : {std::string("ftp://h/a\r\nDELE b"), std::string("ftp://h/a\nb"),
                                  std::string("ftp://h/a\0b", 11), std::string("http://h/"), std::string("ftp://:21/")}) {
        FtpAddress c;
        EXPECT_FALSE(SplitFtpAddress(bad, &c)) << bad;
    }
}

TEST_F(FtpCaptureTest, FilesAndFoldersAreCapturedAndCheckedAgain) {
    const std::string pub = base_ + "/pub/";
    Cli({"--data", data_, "add", QString::fromStdString(pub), "--depth", "3"});
    Cli({"--data", data_, "add", QString::fromStdString(base_ + "/pub/missing.txt")});
    std::string out = Check(false);
    EXPECT_TRUE(Has(out, "new       226 : Ok  " + pub + "\n")) << out;
    EXPECT_TRUE(Has(out, "new       226 : Ok  " + pub + "a.txt")) << out;
    EXPECT_TRUE(Has(out, "new       226 : Ok  " + pub + "docs/<b>.html")) << out;
    EXPECT_TRUE(Has(out, "error     550 ")) << out;
    // An empty listing: an empty folder or a missing file, as FTP cannot
    // tell them apart.
    EXPECT_TRUE(Has(out, "error     404 : Not found  " + pub + "empty/")) << out;
    // The folder pages: the link, escaped names, the picture addresses.
    std::string messages, file;
    Read(pub, &messages, &file);
    const std::string page = quillop::testing::ReadFile(file);
    EXPECT_TRUE(Has(page, "http://ftplink.gif/")) << page;
    EXPECT_TRUE(Has(page, "HREF=\"e" + pub + "docs/\"")) << page;
    Read(pub + "docs/", &messages, &file);
    const std::string docs = quillop::testing::ReadFile(file);
    EXPECT_TRUE(Has(docs, "&lt;b&gt;.html")) << docs;
    EXPECT_FALSE(Has(docs, "<b>.html"));
    Read(pub + "empty/", &messages, &file);
    EXPECT_TRUE(Has(messages, "Folder is empty, or file is missing")) << messages;

    // Nothing changed.
    out = Check();
    EXPECT_TRUE(Has(out, "unchanged 226 : Ok  " + pub + "\n")) << out;
    EXPECT_TRUE(Has(out, "unchanged 226 : Ok  " + pub + "a.txt")) << out;
    // A file changed (a newer date), one added to a folder.
    WriteDated(root_ + "/pub/a.txt", "second", 5);
    WriteDated(root_ + "/pub/docs/new.txt", "new", 5);
    out = Check();
    EXPECT_TRUE(Has(out, "modified  226 : Ok  " + pub + "a.txt")) << out;
    EXPECT_TRUE(Has(out, "modified  226 : Ok  " + pub + "docs/")) << out;
    EXPECT_TRUE(Has(out, "new       226 : Ok  " + pub + "docs/new.txt")) << out;
    Read(pub + "a.txt", &messages, &file);
    EXPECT_EQ(quillop::testing::ReadFile(file), "second");
    EXPECT_TRUE(Has(messages, "RETR")) << messages;
}

// A listing dates a file to the minute (or to the day, for an older
// file): a change within that is told by the size, else by the server's
// exact date (MDTM); the same bytes under a new date are no change.
TEST_F(FtpCaptureTest, AChangeTheListingCannotShowIsSeen) {
    const std::string address = base_ + "/pub/a.txt";
    Cli({"--data", data_, "add", QString::fromStdString(address), "--versions", "5"});
    EXPECT_TRUE(Has(Check(false), "new       226 : Ok  " + address)) << address;
    struct Step {
        const char* content;
        int second;
        const char* verdict;
    } steps[] = {
        {"first, longer", 0, "modified "},  // the same listed date, another size
        {"first, LONGER", 30, "modified "},  // the same size, 30 seconds later
        {"first, LONGER", 45, "unchanged"},  // only the date moved
        {"first, LONGER", 45, "unchanged"},
    };
    std::string messages, file;
    double before = -1;  // the date of the version before, once a change made one
    for (const Step& s : steps) {
        WriteDated(root_ + "/pub/a.txt", s.content, 1, s.second);
        const std::string out = Check();
        EXPECT_TRUE(Has(out, std::string(s.verdict) + " 226 : Ok  " + address)) << s.content << " " << s.second << "\n" << out;
        Read(address, &messages, &file);
        EXPECT_EQ(quillop::testing::ReadFile(file), s.content);
        store::Store st;
        ASSERT_TRUE(st.Open(dir_ / "store").ok());
        store::TElement e(st, store::TableId::kMain);
        ASSERT_TRUE(e.FindURL(address));
        // No change, no new "before": the same bytes leave it as it was.
        if (std::string(s.verdict) == "unchanged") EXPECT_EQ(e.GetBeforeLastModified(), before);
        before = e.GetBeforeLastModified();
        st.Close();
    }
    EXPECT_TRUE(Has(messages, "MDTM")) << messages;
    // Two changes: three versions in all.
    EXPECT_EQ(quillop::testing::ReadFile(store::VersionFileName(file, 2)), "first, longer");
    EXPECT_EQ(quillop::testing::ReadFile(store::VersionFileName(file, 3)), "first");
}

// A file of a captured folder (its date read from the folder's listing)
// rewritten with the same size in the minute it was fetched.
TEST_F(FtpCaptureTest, AFileOfAFolderRewrittenInItsMinuteIsSeen) {
    namespace fs = std::filesystem;
    fs::create_directories(root_ + "/fresh");
    const time_t minute = ::time(nullptr) / 60 * 60;
    auto write_at = [&](const std::string& content, int second) {
        WriteFile(root_ + "/fresh/f.txt", content);
        struct utimbuf times {minute + second, minute + second};
        ::utime((root_ + "/fresh/f.txt").c_str(), &times);
    };
    write_at("one", 1);
    const std::string folder = base_ + "/fresh/";
    Cli({"--data", data_, "add", QString::fromStdString(folder), "--depth", "1"});
    std::string out = Check(false);
    ASSERT_TRUE(Has(out, "new       226 : Ok  " + folder + "f.txt")) << out;
    write_at("two", 30);
    // Checked right after its folder: the folder's listing stands for it.
    store::Store st;
    ASSERT_TRUE(st.Open(dir_ / "store").ok());
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(folder + "f.txt"));
    const uint32_t recno = e.RecNo();
    DirEntry listed;
    listed.kind = DirEntry::Kind::kFile;
    listed.name = "f.txt";
    listed.size = 3;
    listed.date = DateTimeFromTime(minute);  // to the minute, as listed
    FtpListingCache listings;
    listings.Remember(folder, {listed}, MonotonicMs());
    CurlLoop loop;
    FetchSettings settings;
    settings.keep_comm_main = true;
    bool done = false;
    FetchOutcome outcome;
    FtpFetch fetch(st, loop, settings, store::TableId::kMain, recno, [&](const FetchOutcome& o) {
        outcome = o;
        done = true;
    }, &listings);
    fetch.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_TRUE(outcome.stored);
    EXPECT_TRUE(outcome.modified);
    ASSERT_TRUE(e.SetRecNo(recno));
    EXPECT_EQ(quillop::testing::ReadFile(e.LocalFileName()), "two");
    EXPECT_NE(e.GetMessages().find("MDTM"), std::string::npos) << e.GetMessages();
    st.Close();
}

TEST_F(FtpCaptureTest, ALoginStaysOutOfTheLogAndACutFileIsContinued) {
    const std::string address = "ftp://joe:s3cret@" + base_.substr(6) + "/pub/a.txt";
    Cli({"--data", data_, "add", QString::fromStdString(address)});
    std::string out = Check(false);
    EXPECT_TRUE(Has(out, "new       226 : Ok  ftp://joe:***@")) << out;
    EXPECT_FALSE(Has(out, "s3cret")) << out;
    std::string messages, file;
    Read(address, &messages, &file);
    EXPECT_TRUE(Has(messages, "USER joe")) << messages;
    EXPECT_TRUE(Has(messages, "PASS ****")) << messages;
    EXPECT_FALSE(Has(messages, "s3cret")) << messages;
    // A transfer that was cut left its first bytes: the rest is asked for
    // from there.
    WriteDated(root_ + "/pub/a.txt", "first and more", 1);
    WriteFile(store::VersionFileName(file, 0), "first");
    std::filesystem::remove(file);
    {
        // The listing that started the cut transfer had told its size.
        store::Store st;
        ASSERT_TRUE(st.Open(dir_ / "store").ok());
        store::TElement e(st, store::TableId::kMain);
        ASSERT_TRUE(e.FindURL(address));
        e.SetSize(14);
        st.main().Commit();
        st.Close();
    }
    out = Check();
    Read(address, &messages, &file);
    EXPECT_TRUE(Has(messages, "Continue download from 5 bytes")) << messages;
    EXPECT_TRUE(Has(messages, "REST 5")) << messages;
    EXPECT_EQ(quillop::testing::ReadFile(file), "first and more");
}

TEST_F(FtpCaptureTest, AnAbortedTransferKeepsWhatCameForItsResume) {
    WriteDated(root_ + "/pub/big.bin", std::string(400000, 'x'), 1);
    const std::string address = base_ + "/pub/big.bin";
    Cli({"--data", data_, "add", QString::fromStdString(address)});
    store::Store st;
    ASSERT_TRUE(st.Open(dir_ / "store").ok());
    store::TElement e(st, store::TableId::kMain);
    ASSERT_TRUE(e.FindURL(address));
    const uint32_t recno = e.RecNo();
    CurlLoop loop;
    FetchSettings settings;
    bool done = false;
    FetchOutcome outcome;
    FtpFetch fetch(st, loop, settings, store::TableId::kMain, recno, [&](const FetchOutcome& o) {
        outcome = o;
        done = true;
    });
    fetch.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetch.received() > 0; }, 20000));
    fetch.Abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_EQ(outcome.status, -7);
    ASSERT_TRUE(e.SetRecNo(recno));
    EXPECT_EQ(e.GetStatusNumber(), -7);
    EXPECT_TRUE(e.GetStatus(store::flag::kInError));
    const int64_t kept = store::FileSize(store::VersionFileName(e.LocalFileName(), 0));
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 400000);
    st.Close();
}

}  // namespace
}  // namespace quillop::capture
