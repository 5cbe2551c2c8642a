#include "store/store_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_util.h"
#include "xbase/table_maintenance.h"

namespace quillop::store {
namespace {

using quillop::testing::Exists;
using quillop::testing::TempDir;

class StoreTablesTest : public ::testing::Test {
protected:
    StoreContext Context() {
        StoreContext ctx;
        ctx.data_dir = dir_.path();
        return ctx;
    }

    // Appends an element to MAIN; the address may be longer than its field.
    void AddElement(FerrixTable& main, const std::string& url, const std::string& name,
                    const char* is_file = "T", const char* active = "T",
                    const std::string& path = "") {
        ASSERT_TRUE(main.AppendBlank().ok());
        ASSERT_TRUE(main.ReplaceString(fld::kURL, url.substr(0, 150)).ok());
        if (url.size() > 150) {
            ASSERT_TRUE(main.ReplaceMemo(fld::kURL2, url.substr(150)).ok());
        }
        ASSERT_TRUE(main.ReplaceString(fld::kName, name).ok());
        ASSERT_TRUE(main.ReplaceString(fld::kIsFile, is_file).ok());
        ASSERT_TRUE(main.ReplaceString(fld::kActive, active).ok());
        ASSERT_TRUE(main.ReplaceString(fld::kPath, path).ok());
        ASSERT_TRUE(main.Commit().ok());
    }

    TempDir dir_;
};

TEST_F(StoreTablesTest, ANewStoreHasItsTablesTagsAndRootRecord) {
    StoreContext ctx = Context();
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    EXPECT_EQ(t.main.FieldCount(), 27);
    EXPECT_EQ(t.img.FieldCount(), 24);
    EXPECT_EQ(t.blacklist.FieldCount(), 2);
    EXPECT_EQ(t.main.FieldAt(fld::kDnLdStart).name, "DnLdStart");
    EXPECT_EQ(t.img.FieldAt(fld::kOnlyIfPar).type, 'L');
    EXPECT_EQ(t.img.FieldAt(fld::kPath).width, 3);
    ASSERT_EQ(t.main.TagCount(), 8);
    EXPECT_EQ(t.main.TagName(tag::kPath), "Path");
    EXPECT_EQ(t.img.TagCondition(tag::kNextVerify),
              "(.NOT. DELETED()) .AND. (ParChged .OR. (.NOT. OnlyIfPar))");
    EXPECT_EQ(t.blacklist.TagName(tag::kBlUrlActive), "URLACTIVE");
    ASSERT_EQ(t.main.RecCount(), 1u);
    ASSERT_TRUE(t.main.Go(1).ok());
    EXPECT_EQ(t.main.GetTrimString(fld::kName), "Quillop");
    EXPECT_EQ(t.main.GetString(fld::kActive), "T");
    EXPECT_EQ(t.main.GetString(fld::kIsFile), "F");
    EXPECT_EQ(t.main.GetDouble(fld::kDNextVerif), kNeverDue);
    ASSERT_TRUE(t.Close().ok());
    for (const char* f : {"Main.dbf", "Main.smt", "Main.nsx", "Img.dbf", "Img.smt", "Img.nsx",
                          "BlackLst.dbf", "BlackLst.nsx"}) {
        EXPECT_TRUE(Exists(dir_ / f)) << f;
    }
}

TEST_F(StoreTablesTest, MissingFilesAreRecreatedAndNamesFoundInAnyCase) {
    StoreContext ctx = Context();
    {
        StoreTables t;
        ASSERT_TRUE(OpenStore(ctx, t).ok());
        AddElement(t.main, "http://a.example/", "a");
        ASSERT_TRUE(t.Close().ok());
    }
    // Another spelling of the same names is the same store.
    std::filesystem::rename(dir_ / "Main.dbf", dir_ / "MAIN.DBF");
    std::filesystem::rename(dir_ / "Main.smt", dir_ / "MAIN.SMT");
    std::filesystem::remove(dir_ / "Img.dbf");
    std::filesystem::remove(dir_ / "Img.smt");
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    EXPECT_EQ(t.main.RecCount(), 2u);
    EXPECT_TRUE(Exists(dir_ / "MAIN.DBF"));
    EXPECT_FALSE(Exists(dir_ / "Main.dbf"));
    EXPECT_EQ(t.img.RecCount(), 0u);
    EXPECT_EQ(t.img.TagCount(), 6);
    EXPECT_TRUE(t.main.FindURL("http://a.example"));
}

TEST_F(StoreTablesTest, FindURLFollowsTheLookupRules) {
    StoreContext ctx = Context();
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    const std::string long_a = "http://x.example/" + std::string(183, 'a');
    const std::string long_b = "http://x.example/" + std::string(183, 'a') + "bbb";
    ASSERT_EQ(long_a.size(), 200u);
    AddElement(t.main, "http://www.example.com/page", "page");        // 2
    AddElement(t.main, "http://www.example.com/dir/", "dir");         // 3
    AddElement(t.main, "http://www.example.com/app?#frag", "app");    // 4
    AddElement(t.main, long_b, "long b");                             // 5
    AddElement(t.main, long_a, "long a");                             // 6
    AddElement(t.main, "http://www.example.com/Page", "Page");        // 7: the path's case counts
    struct Case {
        std::string address;
        uint32_t recno;  // 0: unknown
    } cases[] = {
        {"http://www.example.com/page", 2},
        {"HTTP://WWW.Example.com/page", 2},
        {"HTTP://WWW.Example.com/Page", 7},
        {"http://www.example.com/PAGE", 0},
        {"http://www.example.com/page/", 2},
        {"http://www.example.com/page#section", 2},
        {"http://www.example.com/dir", 3},
        {"http://www.example.com/dir/", 3},
        {"http://www.example.com/app?#frag", 4},
        {"http://www.example.com/app", 0},
        {"http://www.example.com/pag", 0},
        {"http://www.example.com/pages", 0},
        {long_a, 6},
        {long_b, 5},
        {long_a + "c", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        bool found = t.main.FindURL(c.address);
        EXPECT_EQ(found, c.recno != 0) << c.address;
        if (found) {
            EXPECT_EQ(t.main.RecNo(), c.recno) << c.address;
        }
    }
    ASSERT_TRUE(t.main.Go(2).ok());
    ASSERT_TRUE(t.main.Delete().ok());
    EXPECT_FALSE(t.main.FindURL("http://www.example.com/page"));
    EXPECT_TRUE(t.main.GoToRecord(3));
    EXPECT_FALSE(t.main.GoToRecord(99));
}

TEST_F(StoreTablesTest, PathTagListsFoldersBeforeAddresses) {
    StoreContext ctx = Context();
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    AddElement(t.main, "http://b/", "Same", "T", "T", "abc");   // 2
    AddElement(t.main, "", "same", "F", "T", "abc");            // 3
    AddElement(t.main, "http://a/", "Alpha", "T", "T", "abc");  // 4
    AddElement(t.main, "", "zeta", "F", "T", "abc");            // 5
    AddElement(t.main, "", "other", "F", "T", "abd");           // 6
    ASSERT_TRUE(t.main.SetOrder(tag::kPath).ok());
    auto found = t.main.Seek(std::string("abc") + std::string(87, ' '));
    ASSERT_TRUE(found.ok() && *found);
    std::vector<uint32_t> order;
    while (!t.main.Eof() && t.main.GetTrimString(fld::kPath) == "abc") {
        order.push_back(t.main.RecNo());
        ASSERT_TRUE(t.main.Skip(1).ok());
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 5, 4, 2}));
}

TEST_F(StoreTablesTest, VerifyDropsDamagedRecordsAndKeepsTheRecycleBin) {
    StoreContext ctx = Context();
    {
        StoreTables t;
        ASSERT_TRUE(OpenStore(ctx, t).ok());
        AddElement(t.main, "http://good/", "good", "T", "T");   // kept
        AddElement(t.main, "http://blank/", "blank", "T", "");  // blank Active: dropped
        AddElement(t.main, "http://bad/", "bad", "X", "T");     // bad IsFile: dropped
        AddElement(t.main, "http://trash/", "trash", "T", "T");  // in the recycle bin: kept
        ASSERT_TRUE(t.main.Delete().ok());
        AddElement(t.main, "http://broken/", "broken", "T", "?");  // deleted and damaged
        ASSERT_TRUE(t.main.Delete().ok());
        AddElement(t.main, "http://folder/", "folder", "F", "F");
        ASSERT_TRUE(t.main.ReplaceMemo(fld::kNotes, "notes survive").ok());
        ASSERT_TRUE(t.main.Commit().ok());
        ASSERT_TRUE(t.img.AppendBlank().ok());
        ASSERT_TRUE(t.img.ReplaceString(fld::kActive, "T").ok());
        ASSERT_TRUE(t.img.AppendBlank().ok());
        ASSERT_TRUE(t.img.ReplaceString(fld::kActive, "?").ok());
        ASSERT_TRUE(t.Close().ok());
    }
    auto names = [&]() {
        std::vector<std::string> out;
        FerrixTable main;
        EXPECT_TRUE(main.Open(StorePath(*ctx.fs, dir_.path(), StoreFile::kMainDbf),
                              xbase::Access::kShared)
                        .ok());
        for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
            out.push_back(main.GetTrimString(fld::kName) + (main.Deleted() ? " (deleted)" : ""));
        }
        return out;
    };
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(VerifyStore(ctx));
        EXPECT_FALSE(Exists(dir_ / "Main.nsx"));
        EXPECT_FALSE(Exists(dir_ / "OMAIN.DBF"));
        EXPECT_FALSE(Exists(dir_ / "OIMG.smt"));
        EXPECT_EQ(names(),
                  (std::vector<std::string>{"Quillop", "good", "trash (deleted)", "folder"}));
    }
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    EXPECT_EQ(t.img.RecCount(), 1u);
    ASSERT_TRUE(t.main.FindURL("http://folder/"));
    EXPECT_EQ(t.main.GetMemo(fld::kNotes).value(), "notes survive");
    EXPECT_TRUE(CheckTable(t.main).empty());
}

TEST_F(StoreTablesTest, VerifyPutsBackATableItCannotRead) {
    StoreContext ctx = Context();
    {
        StoreTables t;
        ASSERT_TRUE(OpenStore(ctx, t).ok());
        ASSERT_TRUE(t.Close().ok());
    }
    // A memo file that is not one: the copy cannot be made.
    quillop::testing::WriteFile(dir_ / "Main.smt", std::string(700, 'x'));
    std::string dbf = quillop::testing::ReadFile(dir_ / "Main.dbf");
    EXPECT_FALSE(VerifyStore(ctx));
    EXPECT_EQ(quillop::testing::ReadFile(dir_ / "Main.dbf"), dbf);
    EXPECT_EQ(quillop::testing::ReadFile(dir_ / "Main.smt"), std::string(700, 'x'));
    EXPECT_FALSE(Exists(dir_ / "OMAIN.DBF"));
    EXPECT_TRUE(Exists(dir_ / "Img.dbf"));
    EXPECT_FALSE(VerifyStore(StoreContext{ctx.fs, dir_ / "nowhere/", nullptr, nullptr}));
}

TEST_F(StoreTablesTest, ABrokenIndexIsRebuiltWhenTheTableOpens) {
    StoreContext ctx = Context();
    {
        StoreTables t;
        ASSERT_TRUE(OpenStore(ctx, t).ok());
        AddElement(t.main, "http://a/", "a");
        ASSERT_TRUE(t.Close().ok());
    }
    quillop::testing::WriteFile(dir_ / "Main.nsx", "garbage");
    std::vector<int> errors;
    ctx.on_error = [&](const Status& s) { errors.push_back(s.code()); };
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    EXPECT_EQ(errors, std::vector<int>{1030});
    EXPECT_EQ(t.main.TagCount(), 8);
    EXPECT_TRUE(t.main.FindURL("http://a/"));
    ASSERT_TRUE(t.Close().ok());
    auto reports = CheckStore(ctx);
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& r : reports) EXPECT_TRUE(r.problems.empty()) << r.file;
}

TEST(AgentFilters, PicksTheShorterFormOfTheCondition) {
    struct Case {
        std::vector<AgentState> agents;
        const char* main;
        const char* img;
    } cases[] = {
        {{}, "Active = \"T\"", "Active = \"T\""},
        {{{"abc", true}, {"def", true}}, "Active = \"T\"", "Active = \"T\""},
        {{{"abc", false}, {"def", false}}, "Active = \"F\"", "Active = \"F\""},
        {{{"abc", true}, {"def", false}, {"ghi", false}},
         "Left(Path,3)=\"abc\"", "Path=\"abc\""},
        {{{"abc", true}, {"def", true}, {"ghi", false}},
         "Left(Path,3)<>\"ghi\"", "Path<>\"ghi\""},
        {{{"abc", true}, {"def", true}, {"ghi", true}, {"jkl", false}, {"mno", false}},
         "Left(Path,3)<>\"jkl\".AND. Left(Path,3)<>\"mno\"", "Path<>\"jkl\".AND. Path<>\"mno\""},
        {{{"abc", true}, {"def", true}, {"jkl", false}, {"mno", false}, {"pqr", false}},
         "Left(Path,3)=\"abc\".OR. Left(Path,3)=\"def\"", "Path=\"abc\".OR. Path=\"def\""},
    };
    for (const Case& c : cases) {
        auto [main, img] = AgentFilters(c.agents);
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(img, c.img);
    }
}

TEST_F(StoreTablesTest, AgentFiltersSelectTheOpenAgentsElements) {
    StoreContext ctx = Context();
    StoreTables t;
    ASSERT_TRUE(OpenStore(ctx, t).ok());
    AddElement(t.main, "http://1/", "1", "T", "T", "abcxyz");
    AddElement(t.main, "http://2/", "2", "T", "T", "defxyz");
    AddElement(t.main, "http://3/", "3", "T", "T", "ghi");
    auto [main, img] = AgentFilters({{"abc", true}, {"def", false}, {"ghi", true}});
    ASSERT_TRUE(t.main.Query(main).ok());
    ASSERT_TRUE(t.img.Query(img).ok());
    // The root record passes too (its Path is empty); the tree skips it.
    EXPECT_EQ(t.main.QueryRecCount().value(), 3u);
    ASSERT_TRUE(t.main.Query("").ok());
    ASSERT_TRUE(t.main.FindURL("http://2/"));
    EXPECT_FALSE(t.main.EvalLogical(main).value());
}

}  // namespace
}  // namespace quillop::store
