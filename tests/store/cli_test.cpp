#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_util.h"

namespace {

using quillop::testing::TempDir;

struct CliRun {
    int status;
    std::string out;
};

// Runs the real quillop-cli with its output piped.
CliRun RunCli(const std::string& args) {
    std::string cmd = std::string(QUILLOP_CLI) + " " + args + " 2>&1";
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

TEST(Cli, InitThenVerifyAStore) {
    TempDir dir;
    std::string data = dir / "store";
    CliRun r = RunCli("--data " + data + " verify");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("no store"), std::string::npos) << r.out;

    r = RunCli("--data " + data + " init");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Main.dbf: 1 records, 8 tags"), std::string::npos) << r.out;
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

TEST(Cli, BadInputGetsOneLineAndStatus2) {
    for (const char* args : {"", "frobnicate", "--data", "init extra", "--bogus init"}) {
        CliRun r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.out.empty()) << args;
    }
    CliRun r = RunCli("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage:"), std::string::npos);
}

}  // namespace
