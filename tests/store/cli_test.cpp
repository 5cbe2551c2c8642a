#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "test_util.h"

namespace {

using quillop::testing::TempDir;

struct CliRun {
    int status;
    std::string out;
};

// Runs a shell command line with its output piped.
CliRun RunShell(const std::string& line) {
    std::string cmd = line + " 2>&1";
    CliRun r{-1, ""};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the real quillop-cli with its output piped.
CliRun RunCli(const std::string& args) { return RunShell(std::string(QUILLOP_CLI) + " " + args); }

TEST(Cli, InitThenVerifyAStore) {
    TempDir dir;
    std::string data = dir / "store";
    CliRun r = RunCli("--data " + data + " verify");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("no store"), std::string::npos) << r.out;

    // Any command but init on a folder without a store says so and
    // creates nothing (a mistyped --data).
    r = RunCli("--data " + data + " ls");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("quillop-cli init"), std::string::npos) << r.out;
    EXPECT_FALSE(quillop::testing::Exists(data + "/Main.dbf"));

    r = RunCli("--data " + data + " init");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "Store ready in " + data + "/\n");
    r = RunCli("--data " + data + " verify");
    // The root record and the first agent.
    EXPECT_NE(r.out.find("Main.dbf: 2 records, 8 tags"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Img.dbf: 0 records, 6 tags"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("BlackLst.dbf: 0 records, 2 tags"), std::string::npos) << r.out;

    r = RunCli("verify --data=" + data);
    EXPECT_EQ(r.status, 0) << r.out;

    // A broken index is rebuilt, and the report says so.
    quillop::testing::WriteFile(data + "/Main.nsx", "broken");
    r = RunCli("--data " + data + " verify");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("repaired:"), std::string::npos) << r.out;
}

TEST(Cli, VerifyRepairsWhatItReports) {
    TempDir dir;
    const std::string data = dir / "store";
    const std::string q = "--data " + data + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(RunCli(q + "add http://a.example/p" + std::to_string(i)).status, 0);
    // A byte of element 5's Path becomes NUL behind the index's back.
    std::string dbf = quillop::testing::ReadFile(data + "/Main.dbf");
    const size_t header = static_cast<uint8_t>(dbf[8]) | (static_cast<uint8_t>(dbf[9]) << 8);
    const size_t record = static_cast<uint8_t>(dbf[10]) | (static_cast<uint8_t>(dbf[11]) << 8);
    dbf[header + 4 * record + 388] = '\0';
    // And element 6's Size holds letters.
    size_t size_at = 1;
    for (size_t d = 32; dbf[d] != 0x0D; d += 32) {
        if (dbf.compare(d, 5, "Size\0", 5) == 0) break;
        size_at += static_cast<uint8_t>(dbf[d + 16]);
    }
    dbf.replace(header + 5 * record + size_at, 3, "abc");
    quillop::testing::WriteFile(data + "/Main.dbf", dbf);
    CliRun r = RunCli(q + "verify");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("does not match"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("is not a number"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Repairing"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("DAMAGED", r.out.find("After the repair")), std::string::npos) << r.out;
    // The elements after the damaged one are listed again.
    r = RunCli(q + "ls");
    for (const char* page : {"p4", "p5"}) EXPECT_NE(r.out.find(page), std::string::npos) << r.out;

    // A repair killed half-way leaves the store in its O-files: verify
    // puts it back as any start does.
    for (auto [from, to] : {std::pair{"Main.dbf", "OMAIN.DBF"}, {"Main.smt", "OMAIN.smt"},
                            {"Img.dbf", "OIMG.DBF"}, {"Img.smt", "OIMG.smt"}}) {
        std::rename((data + "/" + from).c_str(), (data + "/" + to).c_str());
    }
    r = RunCli(q + "verify");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(RunCli(q + "ls").out.find("p5"), std::string::npos);
}

TEST(Cli, DamagedFilesAreRepairedAndTheLossIsTold) {
    struct Case {
        const char* what;
        std::function<void(const std::string& data)> damage;
        bool needs_yes;
        const char* told;
    } cases[] = {
        {"memo file", [](const std::string& d) { quillop::testing::WriteFile(d + "/Main.smt", std::string(600, 'x')); },
         true, "texts of 1 elements were lost"},
        // A damaged header alone costs no memo.
        {"memo header",
         [](const std::string& d) {
             std::string memo = quillop::testing::ReadFile(d + "/Main.smt");
             memo.replace(0, 16, 16, 'x');
             quillop::testing::WriteFile(d + "/Main.smt", memo);
         },
         true, "texts of 0 elements were lost"},
        {"attached files table",
         [](const std::string& d) { quillop::testing::WriteFile(d + "/Img.dbf", std::string(300, 'x')); }, true,
         "downloaded again"},
        {"table cut in half",
         [](const std::string& d) {
             std::filesystem::resize_file(d + "/Main.dbf", std::filesystem::file_size(d + "/Main.dbf") - 2 * 800);
         },
         false, "records lost"},
        {"agent file", [](const std::string& d) { quillop::testing::WriteFile(d + "/Pages and sites.qlp", "\x01\x02"); },
         false, "written again"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string data = dir / "store";
        const std::string q = "--data " + data + " ";
        ASSERT_EQ(RunCli(q + "init").status, 0);
        for (int i = 1; i <= 6; ++i) ASSERT_EQ(RunCli(q + "add http://a.example/p" + std::to_string(i)).status, 0);
        ASSERT_EQ(RunCli(q + "set 3 notes=hello").status, 0);
        c.damage(data);
        if (c.needs_yes) {
            // Without an answer nothing is changed, and the way out is said.
            CliRun refused = RunCli(q + "ls");
            EXPECT_NE(refused.status, 0) << c.what;
            EXPECT_NE(refused.out.find("--yes"), std::string::npos) << c.what << ": " << refused.out;
        }
        CliRun r = RunCli(q + "--yes ls");
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find(c.told), std::string::npos) << c.what << ": " << r.out;
        EXPECT_NE(r.out.find("  4  address"), std::string::npos) << c.what << ": " << r.out;
        if (std::string(c.what) != "memo file") {
            EXPECT_NE(RunCli(q + "show 3").out.find("notes: hello"), std::string::npos) << c.what;
        }
        // Told once: the next run finds a sound store.
        r = RunCli(q + "verify");
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.out;
        EXPECT_EQ(r.out.find(c.told), std::string::npos) << c.what << ": " << r.out;
    }
}

TEST(Cli, ElementsAreAddedListedChangedAndMoved) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    CliRun r = RunCli(q + "add http://www.example.com/news/index.html --frequency d01d01");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "3\n");
    ASSERT_EQ(RunCli(q + "mkdir Blogs").status, 0);
    r = RunCli(q + "add 'http://blog.example.org/feed?x=1' --parent 'Pages and sites/blogs' "
                   "--name 'My blog' --depth 2 --versions 3 --inactive");
    ASSERT_EQ(r.status, 0) << r.out;
    r = RunCli(q + "ls");
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "2  agent  Pages and sites");
    EXPECT_NE(r.out.find("  4  folder  Blogs\n    5  address  My blog  http://blog.example.org"),
              std::string::npos)
        << r.out;
    ASSERT_EQ(RunCli(q + "set 5 scripts=0 notes='a note' alarm-search=price active=1").status, 0);
    r = RunCli(q + "show 'Pages and sites/Blogs/My blog'");
    // A condition keeps its number within two characters.
    EXPECT_NE(r.out.find("alarm search: price> 0\n"), std::string::npos) << r.out;
    ASSERT_EQ(RunCli(q + "set 5 'alarm-search=+price -sold>150'").status, 0);
    EXPECT_NE(RunCli(q + "show 5").out.find("alarm search: +price -sold>99\n"), std::string::npos);
    r = RunCli(q + "show 'Pages and sites/Blogs/My blog'");
    EXPECT_NE(r.out.find("notes: a note\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("link depth: 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("versions kept: 3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("active: yes\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" scripts"), std::string::npos) << r.out;
    r = RunCli(q + "show 3");
    EXPECT_NE(r.out.find("frequency: Every 1 days\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("next check: As soon as possible\n"), std::string::npos) << r.out;

    ASSERT_EQ(RunCli(q + "agent new Second").status, 0);
    ASSERT_EQ(RunCli(q + "mv 'Pages and sites/Blogs' Second").status, 0);
    r = RunCli(q + "agent rename Second 'Third: x'");
    ASSERT_EQ(r.status, 0) << r.out;
    r = RunCli(q + "ls 'Third- x'");
    EXPECT_NE(r.out.find("    5  address  My blog"), std::string::npos) << r.out;
    // Deleting asks; without a terminal the safe answer is no.
    EXPECT_EQ(RunCli(q + "rm 'Third- x/Blogs/My blog'").status, 1);
    ASSERT_EQ(RunCli(q + "--yes rm 'Third- x/Blogs/My blog'").status, 0);
    EXPECT_EQ(RunCli(q + "show 5").status, 2);
    EXPECT_EQ(RunCli(q + "verify").status, 0);
}

// Bad input gets a one-line error and status 2, and changes nothing.
TEST(Cli, BadCommandsChangeNothing) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add http://a.example/").status, 0);
    const std::string before = quillop::testing::ReadFile(dir / "store/Main.dbf");
    for (const char* args : {"add gopher://x", "add 'http://a.example/'", "add http://x/ --frequency q",
                             "add http://x/ --depth 100", "add http://x/ --parent Nowhere",
                             "add \"$(printf 'http://x/\\rHost: y')\"", "set 3 frequency=zz",
                             "set 3 depth=5 versions=500", "set 3 bogus=1", "set 99 name=x",
                             "mv 3 99", "mv 2 3", "rm nothing", "show", "agent new ..",
                             "agent rename Nope New", "mkdir ''", "ls a b"}) {
        CliRun r = RunCli(q + args);
        EXPECT_EQ(r.status, 2) << args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
    EXPECT_EQ(quillop::testing::ReadFile(dir / "store/Main.dbf"), before);
    // The only agent is never deleted.
    EXPECT_EQ(RunCli(q + "--yes rm 2").status, 1);
    EXPECT_EQ(quillop::testing::ReadFile(dir / "store/Main.dbf"), before);
}

TEST(Cli, ElementCommands) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " --yes ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "mkdir News").status, 0);  // 3
    ASSERT_EQ(RunCli(q + "add http://a.example/ --parent 3").status, 0);  // 4
    ASSERT_EQ(RunCli(q + "add http://b.example/ --parent 3").status, 0);  // 5
    ASSERT_EQ(RunCli(q + "rename 3 Daily").status, 0);
    ASSERT_EQ(RunCli(q + "activate 'Pages and sites/Daily'").status, 0);
    EXPECT_NE(RunCli(q + "show 4").out.find("active: no"), std::string::npos);
    ASSERT_EQ(RunCli(q + "activate 3").status, 0);
    // Nothing stored: they stay read, and the command says it did nothing.
    CliRun none = RunCli(q + "unread 4 5");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("nothing was marked unread"), std::string::npos) << none.out;
    EXPECT_EQ(RunCli(q + "next-unread").status, 1);
    ASSERT_EQ(RunCli(q + "refresh 3").status, 0);
    // Without --yes or a terminal the question about a folder's contents
    // gets no answer: nothing is done, and the command says so.
    const std::string unanswered = "--data " + dir / "store" + " ";
    for (const char* command : {"refresh 3", "activate 3", "read 3"}) {
        CliRun r = RunCli(unanswered + command);
        EXPECT_EQ(r.status, 1) << command << ": " << r.out;
        EXPECT_NE(r.out.find("--yes"), std::string::npos) << command << ": " << r.out;
    }
    CliRun r = RunCli(q + "versions 4");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(RunCli(q + "versions 4 --delete 2").status, 2);
    EXPECT_EQ(RunCli(q + "alarms").out, "");
    // The folder goes and its documents with it (--yes answers the
    // contents question too).
    r = RunCli(q + "rm Pages\\ and\\ sites/Daily");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "3 elements deleted\n");
    EXPECT_EQ(RunCli(q + "show 4").status, 2);
}

TEST(Cli, BadInputGetsOneLineAndStatus2) {
    for (const char* args : {"", "frobnicate", "--data", "init extra", "--bogus init"}) {
        CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.out.empty()) << args;
    }
    // Every command has its help, and the program its version.
    for (const char* args : {"--help", "check --help", "add --help", "agent rename --help", "blacklist add --help"}) {
        CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_NE(r.out.find("Usage:"), std::string::npos) << args << ": " << r.out;
    }
    CliRun r = RunCli("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("quillop-cli ", 0), 0u) << r.out;
}

TEST(Cli, OutputNeverCarriesControlCharactersOrPasswords) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add \"$(printf 'http://host/\\033[2Jpage')\" --name \"$(printf 'two\\nlines')\"").status,
              0);
    ASSERT_EQ(RunCli(q + "add 'http://user:secret#x@host/'").status, 0);
    const CliRun r = RunCli(q + "ls");
    EXPECT_EQ(r.out.find('\033'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("secret"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("two\\nlines"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\\x1B[2Jpage"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
}

TEST(Cli, WithoutAKeyringAProxyPasswordStaysInTheSettings) {
    TempDir dir;
    const std::string data = dir / "store";
    // No session bus: no keyring answers.
    const std::string env = "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir / "none" + " ";
    ASSERT_EQ(RunCli("--data " + data + " init").status, 0);
    std::string text = quillop::testing::ReadFile(data + "/Quillop.ini");
    text.replace(text.find("[General]"), 9, "[General]\nHttpProxyPass=s3cret");
    quillop::testing::WriteFile(data + "/Quillop.ini", text);
    CliRun r = RunShell(env + QUILLOP_CLI + " --data " + data + " ls");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("stays in Quillop.ini"), std::string::npos) << r.out;
    EXPECT_NE(quillop::testing::ReadFile(data + "/Quillop.ini").find("HttpProxyPass=s3cret"), std::string::npos);
    r = RunShell("echo pw | " + env + QUILLOP_CLI + " set-password proxy");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("not stored"), std::string::npos) << r.out;
    EXPECT_EQ(RunCli("set-password bogus").status, 2);
}

TEST(Cli, SitesStayOnTheirSiteAndPathsMakeFolders) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add http://www.site.example/ --depth 2").status, 0);  // 3
    EXPECT_NE(RunCli(q + "show 3").out.find("include domains: *.site.*/*\n"), std::string::npos)
        << RunCli(q + "show 3").out;
    ASSERT_EQ(RunCli(q + "add http://all.example/ --depth 2 --all-sites").status, 0);  // 4
    EXPECT_NE(RunCli(q + "show 4").out.find("include domains: \n"), std::string::npos);
    EXPECT_EQ(RunCli(q + "add http://x.example/ --all-sites --include-domains y.example").status, 2);

    ASSERT_EQ(RunCli(q + "mkdir News").status, 0);  // 5
    CliRun r = RunCli(q + "mkdir News/Daily");      // inside the first agent's News
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(RunCli(q + "ls").out.find("    6  folder  Daily"), std::string::npos);
    ASSERT_EQ(RunCli(q + "mkdir 'Pages and sites/News/Daily/Sport'").status, 0);
    r = RunCli(q + "mkdir 'Pages and sites/Nowhere/X'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("nothing named \"Nowhere\" in Pages and sites"), std::string::npos) << r.out;
}

}  // namespace

namespace {

TEST(Cli, DiffAndDecide) {
    TempDir dir;
    const std::string old_page = dir / "old.html", new_page = dir / "new.html";
    quillop::testing::WriteFile(old_page, "<p>The same first sentence of this page, kept.</p>");
    quillop::testing::WriteFile(new_page,
                                "<p>The same first sentence of this page, kept.</p><p>New</p>");
    CliRun r = RunCli("diff --files " + old_page + " " + new_page);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("<SpAn style=\"color:#000000;background-color:#FFFF66\">New"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(RunCli("decide " + old_page + " " + new_page).out, "Different\n");
    EXPECT_EQ(RunCli("decide " + old_page + " " + old_page).out, "Identical\n");
    quillop::testing::WriteFile(new_page, "<p>The same  first sentence of this page, kept.</p>");
    EXPECT_EQ(RunCli("decide " + old_page + " " + new_page).out, "NearlyIdentical\n");
    EXPECT_EQ(RunCli("decide --exact " + old_page + " " + new_page).out, "Different\n");
    EXPECT_EQ(RunCli("decide " + old_page + " " + new_page + " --date 2026-13-45").status, 2);
    EXPECT_EQ(RunCli("diff --files " + old_page).status, 2);
    // Pipes and standard input are read to their end; -o writes a file.
    EXPECT_EQ(RunCli("decide " + old_page + " - < " + old_page).out, "Identical\n");
    EXPECT_EQ(RunShell("cat " + old_page + " | " + QUILLOP_CLI + " decide - " + old_page).out, "Identical\n");
    r = RunCli("diff --files " + old_page + " - -o " + dir / "out.html" + " < " + new_page);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(quillop::testing::ReadFile(dir / "out.html").find("same"), std::string::npos);

    // A stored document against its older version.
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add http://a.example/page.html").status, 0);
    r = RunCli(q + "diff 3");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("no version 1 stored"), std::string::npos) << r.out;
}

TEST(Cli, BlackList) {
    TempDir dir;
    const std::string q = "--data " + dir / "store" + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    CliRun r = RunCli(q + "blacklist add ads.example.com");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string site = r.out.substr(0, r.out.find('\n'));
    ASSERT_EQ(RunCli(q + "blacklist add http://ads.example.com/deep").status, 0);
    r = RunCli(q + "blacklist list");
    EXPECT_NE(r.out.find("  O  http://ads.example.com\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  -  http://ads.example.com/deep\n"), std::string::npos) << r.out;
    ASSERT_EQ(RunCli(q + "blacklist off " + site).status, 0);
    r = RunCli(q + "blacklist list");
    EXPECT_NE(r.out.find("  N  http://ads.example.com\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  O  http://ads.example.com/deep\n"), std::string::npos) << r.out;
    ASSERT_EQ(RunCli(q + "blacklist rm " + site).status, 0);
    r = RunCli(q + "blacklist list");
    EXPECT_EQ(r.out.find("http://ads.example.com\n"), std::string::npos) << r.out;
    for (const char* bad : {"blacklist", "blacklist frob", "blacklist rm x", "blacklist add", "blacklist rm 99"}) {
        EXPECT_EQ(RunCli(q + bad).status, 2) << bad;
    }
}

}  // namespace

namespace {

// A whole-store archive is a backup: the stored files go with the
// elements unless only the settings are asked for.
TEST(Cli, AWholeStoreExportIsABackup) {
    TempDir dir;
    std::filesystem::create_directories(dir / "site");
    quillop::testing::WriteFile(dir / "site/page.html", "<p>kept</p>");
    const std::string q = "--data " + (dir / "data") + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add file://" + (dir / "site/page.html")).status, 0);
    ASSERT_EQ(RunCli(q + "check").status, 0);
    CliRun r = RunCli(q + "export --all -o " + (dir / "backup.qlz"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(", 1 file"), std::string::npos) << r.out;
    r = RunCli(q + "export --all --settings-only -o " + (dir / "settings.qlz"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(", 0 files"), std::string::npos) << r.out;
    r = RunCli(q + "export --all --settings-only --files -o " + (dir / "both.qlz"));
    EXPECT_NE(r.status, 0) << r.out;
    // Into a fresh store, with the page.
    const std::string other = "--data " + (dir / "other") + " ";
    ASSERT_EQ(RunCli(other + "init").status, 0);
    r = RunCli(other + "import " + (dir / "backup.qlz"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 file imported"), std::string::npos) << r.out;
    // A local address from an archive waits for the user to turn it on.
    EXPECT_NE(r.out.find("1 local address came in inactive"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// Every command finds an element by the same path: a plain name is looked
// for among the agents, then in the first open agent, where plain names go.
TEST(Cli, OnePathForEveryCommandAndOptionsForMany) {
    TempDir dir;
    const std::string q = "--data " + (dir / "data") + " ";
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "mkdir Keep").status, 0);
    CliRun r = RunCli(q + "ls Keep");
    EXPECT_EQ(r.status, 0) << r.out;
    r = RunCli(q + "add http://keep.example/a --parent Keep --name A");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(RunCli(q + "add http://keep.example/b --parent Keep --name B").status, 0);
    ASSERT_EQ(RunCli(q + "mkdir Other").status, 0);
    ASSERT_EQ(RunCli(q + "add http://other.example/ --parent Other --name C").status, 0);
    EXPECT_NE(RunCli(q + "ls Keep").out.find("A"), std::string::npos);
    EXPECT_NE(RunCli(q + "show Keep/A").out.find("keep.example/a"), std::string::npos);
    // Several elements at once, and everything below them with --contents;
    // the contents keep their own names.
    r = RunCli(q + "set Keep Other versions=7 name=Kept --contents");
    EXPECT_NE(r.status, 0) << r.out;  // two elements cannot take one name...
    r = RunCli(q + "set Keep Other versions=7 --contents");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("5 elements changed"), std::string::npos) << r.out;
    for (const char* id : {"Keep", "Keep/A", "Keep/B", "Other/C"}) {
        EXPECT_NE(RunCli(q + "show '" + id + "'").out.find("versions kept: 7"), std::string::npos) << id;
    }
    r = RunCli(q + "set Keep/A versions=3");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(RunCli(q + "show Keep/A").out.find("versions kept: 3"), std::string::npos);
    EXPECT_NE(RunCli(q + "show Keep/B").out.find("versions kept: 7"), std::string::npos);
    EXPECT_NE(RunCli(q + "set Keep versions=x").status, 0);
    EXPECT_NE(RunCli(q + "set Keep").status, 0);
}

// A page's attached files with their state; a comparison written to a
// file finds its styles and images at the page's own address.
TEST(Cli, AttachedFilesAndAComparisonThatOpensStyled) {
    TempDir dir;
    std::filesystem::create_directories(dir / "site");
    quillop::testing::WriteFile(dir / "site/page.html",
                                "<html><head><link rel=stylesheet href=style.css></head>"
                                "<body><img src=logo.png><img src=gone.png>first</body></html>");
    quillop::testing::WriteFile(dir / "site/style.css", "@import \"more.css\"; body { color: red }");
    quillop::testing::WriteFile(dir / "site/more.css", "p { margin: 0 }");
    quillop::testing::WriteFile(dir / "site/logo.png", "png");
    const std::string q = "--data " + (dir / "data") + " ";
    const std::string page = "file://" + (dir / "site/page.html");
    ASSERT_EQ(RunCli(q + "init").status, 0);
    ASSERT_EQ(RunCli(q + "add " + page + " --name Page").status, 0);
    RunCli(q + "check");  // gone.png is not found
    CliRun r = RunCli(q + "files Page");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("stored\t200\t39\tfile://" + (dir / "site/style.css")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stored\t200\t15\tfile://" + (dir / "site/more.css")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stored\t200\t3\tfile://" + (dir / "site/logo.png")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gone.png"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("missing\t404\t-\tfile://" + (dir / "site/gone.png")), std::string::npos) << r.out;

    quillop::testing::WriteFile(dir / "site/page.html",
                                "<html><head><link rel=stylesheet href=style.css></head><body>second</body></html>");
    const std::string later = "touch -d '+1 hour' '" + (dir / "site/page.html") + "'";
    ASSERT_EQ(std::system(later.c_str()), 0);
    RunCli(q + "check --all");
    r = RunCli(q + "diff Page -o " + (dir / "diff.html"));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string diff = quillop::testing::ReadFile(dir / "diff.html");
    EXPECT_NE(diff.find("<head><base href=\"" + page + "\">"), std::string::npos) << diff;
}

}  // namespace
