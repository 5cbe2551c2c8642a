// quillop-cli as a running program: two of them on one store, and one
// stopped by a signal in the middle of a batch.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "base/translate.h"
#include "store/ini_file.h"
#include "language/texts.h"
#include "test_util.h"

// The test's own environment is handed to each spawned child through this.
extern char** environ;

namespace quillop {

using language::SetLanguage;
using store::IniFile;
using xbase::DefaultFileSystem;
namespace {

using quillop::testing::TempDir;

// A child quillop-cli with its standard input and output in our hands.
class RunningCli {
public:
    // The child's standard input comes from in[0] and its output goes to out[1]; its standard
    // error is left as the test's. The child closes the parent's ends, and the parent closes the
    // child's ends after spawning. Without this, the child would hold a write end of its own input
    // and never see it end, and ReadLine would never see end of file once the child exits. `all`
    // must outlive posix_spawn, since argv points into its strings.
    explicit RunningCli(const std::vector<std::string>& args) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> all = {QUILLOP_CLI};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, QUILLOP_CLI, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    // A child the test never waited for is killed and reaped, so a failed test leaves no process
    // behind.
    ~RunningCli() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (to_ >= 0) close(to_);
        close(from_);
    }
    // A failed ASSERT here returns only from Write, and the test goes on.
    void Write(const std::string& text) {
        ASSERT_EQ(write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseInput() {
        close(to_);
        to_ = -1;
    }
    // The next line of output; empty at the end (or after a minute without
    // one, so that a broken program cannot hang the suite).
    std::string ReadLine() {
        std::string line;
        char c;
        pollfd p{from_, POLLIN, 0};
        while (poll(&p, 1, 60000) > 0 && read(from_, &c, 1) == 1) {
            if (c == '\n') return line;
            line.push_back(c);
        }
        return line;
    }
    void Signal(int sig) { kill(pid_, sig); }
    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Clearing pid_ keeps the destructor from killing a process already reaped.
        pid_ = -1;
        // For example, SIGTERM (15) gives 143 and SIGKILL gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

struct Done {
    int status;
    std::string out;
};

// `env`: assignments for `env` before the program ("LANG=fr_FR.UTF-8").
Done RunToEnd(const std::string& args, const std::string& env = "") {
    // The command runs through the shell, so args are split on spaces, and standard error is
    // merged into the output. A status of -1 means the program did not exit normally.
    std::string cmd = (env.empty() ? "" : "env " + env + " ") + std::string(QUILLOP_CLI) + " " + args + " 2>&1";
    Done d{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) d.out.append(buf, n);
    int status = pclose(p);
    d.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return d;
}

bool IsRunningLeft(const std::string& dir) {
    IniFile ini;
    ini.Load(*DefaultFileSystem(), dir + "Quillop.ini");
    // When the file or key is missing, this reads as false.
    return ini.GetBool("State", "IsRunning", false);
}

std::string Address(int i) { return "http://site.example/page" + std::to_string(i) + ".html"; }

// The command line speaks the language its locale names, when there is a
// table for it; English otherwise.
TEST(CliProcess, SpeaksTheLanguageOfTheLocale) {
    TempDir dir;
    const std::string missing = dir.path() + "none/";
    const std::string english = Text(translate("Cli", "no store in %1 (create one with quillop-cli init, or give --data)"), missing);
    struct Case {
        const char* env;
        const char* language;
    } cases[] = {{"LANG=fr_FR.UTF-8", "fr"}, {"LC_MESSAGES=pl_PL.UTF-8 LANG=en_US.UTF-8", "pl"},
                 {"LC_ALL=sv_SE.UTF-8 LANG=fr_FR.UTF-8", "sv"}, {"LANG=C", "en"}, {"LANG=de_DE.UTF-8", "en"}};
    const std::string data = dir / "store";
    ASSERT_EQ(RunToEnd("--data " + data + " init").status, 0);
    ASSERT_EQ(RunToEnd("--data " + data + " add http://site.example/a.html").status, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        // The expected texts are translated in the test itself, then the test returns to English
        // for the next case.
        ASSERT_TRUE(SetLanguage(c.language));
        const std::string error = Text(translate("Cli", "no store in %1 (create one with quillop-cli init, or give --data)"), missing);
        const std::string usage = translate("Cli", "Answer yes to every question");
        const std::string next = Text(translate("Cli", "next: %1"), std::string());
        SetLanguage("en");
        // The tree's own words too.
        const Done listed = RunToEnd("--data " + data + " ls", std::string("-u LC_ALL -u LC_MESSAGES -u LANGUAGE ") + c.env);
        EXPECT_NE(listed.out.find(next), std::string::npos) << listed.out;
        const Done ls = RunToEnd("--data " + missing + " ls", std::string("-u LC_ALL -u LC_MESSAGES -u LANGUAGE ") + c.env);
        EXPECT_EQ(ls.status, 2);
        EXPECT_NE(ls.out.find(error), std::string::npos) << ls.out;
        // The English message must appear exactly when the expected language is English.
        EXPECT_EQ(std::string(c.language) != "en", ls.out.find(english) == std::string::npos) << ls.out;
        const Done help = RunToEnd("--help", std::string("-u LC_ALL -u LC_MESSAGES -u LANGUAGE ") + c.env);
        EXPECT_NE(help.out.find(usage), std::string::npos) << help.out;
    }
}

TEST(CliProcess, ASecondProgramOnTheStoreStopsAndTheFirstGoesOn) {
    TempDir dir;
    const std::string data = dir / "store";
    ASSERT_EQ(RunToEnd("--data " + data + " init").status, 0);
    RunningCli first({"--data", data, "add", "--from", "-"});
    first.Write(Address(1) + "\n");
    // "3" is the number given to the added element, as `open 3` in the serve test shows for the
    // first address added after init.
    EXPECT_EQ(first.ReadLine(), "3");  // the first holds the store now
    Done second = RunToEnd("--data " + data + " ls");
    EXPECT_EQ(second.status, 1) << second.out;
    EXPECT_NE(second.out.find("in use by another Quillop program"), std::string::npos)
        << second.out;
    // The refusal is a single line of output with status 1, and the first program keeps working
    // afterwards.
    EXPECT_EQ(std::count(second.out.begin(), second.out.end(), '\n'), 1) << second.out;
    first.Write(Address(2) + "\n");
    EXPECT_EQ(first.ReadLine(), "4");
    first.CloseInput();
    EXPECT_EQ(first.Wait(), 0);
    Done ls = RunToEnd("--data " + data + " ls");
    EXPECT_NE(ls.out.find(Address(1)), std::string::npos);
    EXPECT_NE(ls.out.find(Address(2)), std::string::npos);
    EXPECT_FALSE(IsRunningLeft(data + "/"));
}

TEST(CliProcess, TerminationClosesTheStoreInOrder) {
    TempDir dir;
    const std::string data = dir / "store";
    ASSERT_EQ(RunToEnd("--data " + data + " init").status, 0);
    RunningCli cli({"--data", data, "add", "--from", "-"});
    cli.Write(Address(1) + "\n");
    EXPECT_EQ(cli.ReadLine(), "3");
    // The status still shows the signal as the cause of the end, yet the running flag and the lock
    // file are gone.
    cli.Signal(SIGTERM);  // while it waits for the next line
    EXPECT_EQ(cli.Wait(), 128 + SIGTERM);
    EXPECT_FALSE(IsRunningLeft(data + "/"));
    EXPECT_FALSE(quillop::testing::Exists(data + "/Quillop.lock"));
    Done ls = RunToEnd("--data " + data + " ls");
    EXPECT_NE(ls.out.find(Address(1)), std::string::npos);
}

TEST(CliProcess, AKilledBatchKeepsEveryCommittedElement) {
    TempDir dir;
    const std::string data = dir / "store";
    ASSERT_EQ(RunToEnd("--data " + data + " init").status, 0);
    RunningCli cli({"--data", data, "add", "--from", "-"});
    std::string batch;
    // 400 addresses are sent at once, but only the first 150 answers are read before the kill.
    for (int i = 0; i < 400; ++i) batch += Address(i) + "\n";
    cli.Write(batch);
    std::vector<std::string> acked;
    while (acked.size() < 150) {
        std::string line = cli.ReadLine();
        // An empty line means the output ended or stalled, and the ASSERT below then fails on the
        // count.
        if (line.empty()) break;
        acked.push_back(line);
    }
    // SIGKILL allows no cleanup, so the running flag must still be set. That flag is what the next
    // start acts on.
    cli.Signal(SIGKILL);
    EXPECT_EQ(cli.Wait(), 128 + SIGKILL);
    ASSERT_EQ(acked.size(), 150u);
    EXPECT_TRUE(IsRunningLeft(data + "/"));

    // The next start verifies the tables and rebuilds the indexes.
    Done verify = RunToEnd("--data " + data + " verify");
    EXPECT_EQ(verify.status, 0) << verify.out;
    EXPECT_EQ(verify.out.find("problem"), std::string::npos) << verify.out;
    Done ls = RunToEnd("--data " + data + " ls");
    for (int i = 0; i < 150; ++i) {
        EXPECT_NE(ls.out.find(Address(i) + " "), std::string::npos) << i;
    }
    EXPECT_FALSE(IsRunningLeft(data + "/"));
}

// libcurl's write callback. Answering size * n tells libcurl that every byte was taken.
size_t Keep(char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
}

TEST(CliProcess, ServeAnswersThroughItsProxyUntilInterrupted) {
    TempDir dir;
    const std::string data = dir / "store";
    ASSERT_EQ(RunToEnd("--data " + data + " init").status, 0);
    ASSERT_EQ(RunToEnd("--data " + data + " add " + Address(1)).status, 0);
    Done open = RunToEnd("--data " + data + " open 3");
    // Without serve, `open` reports the default proxy port, 8080.
    EXPECT_EQ(open.out, Address(1) + "\nproxy http://127.0.0.1:8080\n");

    // Port 38500 is asked for, but the proxy address is taken from the banner rather than assumed.
    RunningCli serve({"--data", data, "serve", "--port", "38500", "--offline"});
    const std::string banner = serve.ReadLine();
    const size_t at = banner.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << banner;
    const std::string proxy = banner.substr(at, banner.find(' ', at) - at);
    // Stored but never captured, and offline: the offline page.
    std::string body;
    long status = 0;
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, Address(1).c_str());
    curl_easy_setopt(e, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Keep);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, 20L);
    EXPECT_EQ(curl_easy_perform(e), CURLE_OK);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(e);
    // The page was stored but never captured, and serve runs offline, so the proxy answers 504
    // with its offline page.
    EXPECT_EQ(status, 504);
    EXPECT_NE(body.find("Not available offline"), std::string::npos) << body;

    serve.Signal(SIGINT);
    // 130 is 128 + SIGINT (2).
    EXPECT_EQ(serve.Wait(), 130);
    IniFile ini;
    ini.Load(*DefaultFileSystem(), data + "/Quillop.ini");
    EXPECT_EQ(ini.GetInt("General", "ListenPort", 0), 0);  // the command's port is not kept
    EXPECT_FALSE(IsRunningLeft(data + "/"));
}

}  // namespace
}  // namespace quillop
