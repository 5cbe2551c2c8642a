/*
 * Exercises Table over real files in a temporary directory: appending, field conversions, memos,
 * index tags with conditions, queries and scopes, and locking between openings. It also covers
 * damaged files, a full disk and a killed writer. Each test starts from SetUp, which creates
 * Test.dbf with the fields of Fields(); the memo file Test.smt and the index Test.nsx sit beside
 * it. FullDiskFileSystem wraps the default file system and lets writes through until a byte budget
 * runs out. Some tests edit file bytes directly, using the dBase layout, to fake damage or a
 * crash.
 */
#include "xbase/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "xbase/errors.h"
#include "test_util.h"
#include "xbase/table_maintenance.h"

namespace quillop::xbase {
namespace {

using quillop::testing::ReadFile;
using quillop::testing::TempDir;
using quillop::testing::WriteFile;

// One-based positions of the fields in the order that Fields() lists them.
constexpr int kName = 1, kSize = 2, kDate = 3, kFlag = 4, kNotes = 5;

// A record takes 1 + 20 + 9 + 12 + 1 + 10 = 53 bytes, counting the byte kept before the fields.
// The offsets of the damage test depend on this.
std::vector<FieldDef> Fields() {
    return {{"Name", 'C', 20, 0},
            {"Size", 'N', 9, 0},
            {"Date", 'N', 12, 6},
            {"Flag", 'L', 1, 0},
            {"Notes", 'M', 10, 0}};
}

// A file system that fails every write once a budget of bytes is spent,
// as a full disk does.
class FullDiskFileSystem : public FileSystem {
public:
    int64_t budget = -1;  // bytes that may still be written; -1 is unlimited

    // Forwards every call to the real file; only WriteAt consults the shared budget.
    class Wrapped : public File {
    public:
        Wrapped(std::unique_ptr<File> f, FullDiskFileSystem* fs) : f_(std::move(f)), fs_(fs) {}
        Status ReadAt(uint64_t o, void* b, size_t n, size_t* got) override {
            return f_->ReadAt(o, b, n, got);
        }
        // A write larger than what is left fails whole, before the real file is touched, so
        // nothing partial lands. A write that fits uses up its bytes.
        Status WriteAt(uint64_t o, const void* d, size_t n) override {
            if (fs_->budget >= 0) {
                if (static_cast<int64_t>(n) > fs_->budget) {
                    return Status::Error(kErrWrite, "No space left on device");
                }
                fs_->budget -= static_cast<int64_t>(n);
            }
            return f_->WriteAt(o, d, n);
        }
        Result<uint64_t> Size() override { return f_->Size(); }
        Status Truncate(uint64_t s) override { return f_->Truncate(s); }
        Status Sync() override { return f_->Sync(); }
        bool TryLockShared() override { return f_->TryLockShared(); }
        bool TryLockExclusive() override { return f_->TryLockExclusive(); }
        bool TryLockWriter() override { return f_->TryLockWriter(); }

    private:
        std::unique_ptr<File> f_;
        // Not owned: the file system must outlive every file it opened.
        FullDiskFileSystem* fs_;
    };

    // Every file opened through this object shares its single budget.
    Result<std::unique_ptr<File>> Open(const std::string& p, OpenMode m) override {
        auto f = real_->Open(p, m);
        if (!f.ok()) return f.status();
        return std::unique_ptr<File>(new Wrapped(std::move(f).value(), this));
    }
    bool Exists(const std::string& p) override { return real_->Exists(p); }
    bool IsDirectory(const std::string& p) override { return real_->IsDirectory(p); }
    Status Remove(const std::string& p) override { return real_->Remove(p); }
    Status Rename(const std::string& a, const std::string& b) override {
        return real_->Rename(a, b);
    }
    Status CreateDirectories(const std::string& p) override { return real_->CreateDirectories(p); }
    std::vector<std::string> List(const std::string& d) override { return real_->List(d); }

private:
    // Not owned; every call but Open goes straight to it.
    FileSystem* real_ = DefaultFileSystem();
};

class TableTest : public ::testing::Test {
protected:
    // Runs before each test, so each one starts from a new, empty table.
    void SetUp() override {
        path_ = dir_ / "Test.dbf";
        ASSERT_TRUE(Table::Create(*DefaultFileSystem(), path_, Fields()).ok());
    }

    // A fatal assertion in here ends only this helper, not the calling test. An empty notes leaves
    // the memo field untouched.
    void Append(Table& t, const std::string& name, int64_t size, bool flag,
                const std::string& notes = "") {
        ASSERT_TRUE(t.AppendBlank().ok());
        ASSERT_TRUE(t.ReplaceString(kName, name).ok());
        ASSERT_TRUE(t.ReplaceLong(kSize, size).ok());
        ASSERT_TRUE(t.ReplaceLogical(kFlag, flag).ok());
        if (!notes.empty()) {
            ASSERT_TRUE(t.ReplaceMemo(kNotes, notes).ok());
        }
        ASSERT_TRUE(t.Commit().ok());
    }

    // Record numbers in the order of the active tag (with the query).
    std::vector<uint32_t> Walk(Table& t) {
        std::vector<uint32_t> out;
        // Stops at the first failed move as well as at the end, so a walk that errors returns what
        // it saw up to that point.
        for (Status s = t.GoTop(); s.ok() && !t.Eof(); s = t.Skip(1)) out.push_back(t.RecNo());
        return out;
    }

    TempDir dir_;
    std::string path_;
};

TEST_F(TableTest, FieldsRoundTripThroughTheFiles) {
    // The length is given as 10 so that the embedded NUL does not end the string; the NUL, 0x1a
    // and 0xff bytes check that memos keep raw bytes.
    std::string binary("a\0b\x1a\xff end", 10);
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        EXPECT_EQ(t.index_state(), IndexState::kMissing);
        ASSERT_TRUE(t.AppendBlank().ok());
        ASSERT_TRUE(t.ReplaceString(kName, "déjà vu, a long nåme").ok());
        ASSERT_TRUE(t.ReplaceDouble(kDate, 46000.123456789).ok());
        ASSERT_TRUE(t.ReplaceLong(kSize, -12345678).ok());
        ASSERT_TRUE(t.ReplaceLogical(kFlag, true).ok());
        ASSERT_TRUE(t.ReplaceMemo(kNotes, binary).ok());
        ASSERT_TRUE(t.Commit().ok());
        Append(t, "second", 5, false);
        ASSERT_TRUE(t.Close().ok());
    }
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    ASSERT_EQ(t.RecCount(), 2u);
    ASSERT_TRUE(t.Go(1).ok());
    // 20 bytes, cut before the "é" would be split: never half a character.
    EXPECT_EQ(t.GetTrimString(kName), "déjà vu, a long n");
    // In UTF-8, "déjà vu, a long n" takes 19 bytes and the next letter two more, which would end
    // at byte 21. The field therefore keeps 19 bytes and is padded to 20.
    EXPECT_EQ(t.GetString(kName).size(), 20u);
    // 46000.123456789 is rounded to six decimals and fills exactly the 12 bytes of Date.
    EXPECT_EQ(t.GetString(kDate), "46000.123457");
    // -12345678 fills all 9 bytes of Size, sign included.
    EXPECT_EQ(t.GetString(kSize), "-12345678");
    EXPECT_TRUE(t.GetLogical(kFlag));
    EXPECT_EQ(t.GetMemo(kNotes).value(), binary);
    ASSERT_TRUE(t.Go(2).ok());
    EXPECT_EQ(t.GetString(kSize), "        5");
    EXPECT_FALSE(t.GetLogical(kFlag));
    // Date was never set on record 2, so it reads as empty, and an unset memo reads as "".
    EXPECT_TRUE(t.IsEmpty(kDate));
    EXPECT_EQ(t.GetMemo(kNotes).value(), "");
    // A number that does not fit is refused and the field stays.
    EXPECT_EQ(t.ReplaceLong(kSize, 1234567890).code(), kErrFieldValue);
    // Size still holds 5, because 1234567890 has 10 digits, one more than the field's 9.
    EXPECT_EQ(t.GetLong(kSize), 5);
    // With only two records, Go(3) fails and leaves the table at its end.
    EXPECT_EQ(t.Go(3).code(), kErrRecNo);
    EXPECT_TRUE(t.Eof());
}

// A memo that a committed record refers to is never overwritten (a process
// killed before the next commit must find it whole); its blocks are reused
// once a commit has let go of them.
TEST_F(TableTest, MemosAreReusedOnlyWhenNoCommittedRecordNeedsThem) {
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    Append(t, "a", 1, true, std::string(100, 'x'));
    // GetString on a memo field gives the reference text, which is how these checks see where each
    // memo was put.
    const std::string first = t.GetString(kNotes);
    // Two changes in one edit: the second overwrites the first in place.
    ASSERT_TRUE(t.ReplaceMemo(kNotes, std::string(60, 'y')).ok());
    // The committed 100 "x" cannot be overwritten, so the 60 "y" go elsewhere and the reference
    // changes.
    const std::string second = t.GetString(kNotes);
    EXPECT_NE(second, first);
    // The 60 "y" were never committed, so the 50 "z" take their place and the reference stays the
    // same.
    ASSERT_TRUE(t.ReplaceMemo(kNotes, std::string(50, 'z')).ok());
    EXPECT_EQ(t.GetString(kNotes), second);
    ASSERT_TRUE(t.Commit().ok());
    EXPECT_EQ(t.GetMemo(kNotes).value(), std::string(50, 'z'));
    // The first memo is free now: another record's memo of its size takes it.
    Append(t, "b", 2, true, std::string(90, 'w'));
    // 90 bytes fit where 100 were, so record 2's memo takes the first reference.
    EXPECT_EQ(t.GetString(kNotes), first);
    ASSERT_TRUE(t.Go(1).ok());
    EXPECT_EQ(t.GetMemo(kNotes).value(), std::string(50, 'z'));
    // Replacing the memo with "" leaves the field empty after the commit.
    ASSERT_TRUE(t.ReplaceMemo(kNotes, "").ok());
    ASSERT_TRUE(t.Commit().ok());
    EXPECT_TRUE(t.IsEmpty(kNotes));
}

TEST_F(TableTest, TagsFollowEveryChangeAndSurviveReopening) {
    std::mt19937 rng(7);
    std::map<uint32_t, std::string> names;
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        // Deleted records leave the Name tag and unflagged ones leave Flagged, so the edits below
        // must move records in and out of both tags.
        ASSERT_TRUE(t.IndexTag("Name", "Lower(Name)+Str(RecNo(),7)", ".NOT. DELETED()").ok());
        ASSERT_TRUE(t.IndexTag("Flagged", "Str(Size,9)+Str(RecNo(),7)", "Flag").ok());
        for (int i = 0; i < 600; ++i) {
            std::string name = "n" + std::to_string(rng() % 1000);
            Append(t, name, static_cast<int64_t>(rng() % 100), rng() % 2 == 0);
            names[t.RecNo()] = name;
        }
        // 300 random edits on records 1 to 600. Each kind changes a field that one of the tags'
        // keys or conditions reads.
        for (int i = 0; i < 300; ++i) {
            uint32_t r = rng() % 600 + 1;
            ASSERT_TRUE(t.Go(r).ok());
            switch (rng() % 4) {
                case 0: ASSERT_TRUE(t.Delete().ok()); break;
                case 1: ASSERT_TRUE(t.Recall().ok()); break;
                case 2:
                    ASSERT_TRUE(t.ReplaceLogical(kFlag, rng() % 2 == 0).ok());
                    break;
                default:
                    names[r] = "m" + std::to_string(rng() % 1000);
                    ASSERT_TRUE(t.ReplaceString(kName, names[r]).ok());
            }
            // No commit: moving to the next record commits.
        }
        // CheckTable returns a list of problems; an empty list means the tags and the records
        // agree.
        EXPECT_TRUE(CheckTable(t).empty());
        ASSERT_TRUE(t.Close().ok());
    }
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    std::string why;
    // Keeps the message of any error, which is printed if the index did not load.
    t.SetErrorHandler([&](const Status& s) { why = s.message(); });
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    ASSERT_EQ(t.index_state(), IndexState::kLoaded) << why;
    ASSERT_EQ(t.TagCount(), 2);
    // Tag numbers start at 1, and a tag is found whatever the case of its name.
    EXPECT_EQ(t.FindTag("flagged"), 2);
    EXPECT_TRUE(CheckTable(t).empty());

    // Tag order: by lower-case name then record number, deleted left out.
    ASSERT_TRUE(t.SetOrder(1).ok());
    // The expected Name order is built by reading every record directly, skipping deleted ones.
    std::vector<std::pair<std::string, uint32_t>> expected;
    for (uint32_t r = 1; r <= t.RecCount(); ++r) {
        ASSERT_TRUE(t.Go(r).ok());
        if (!t.Deleted()) expected.emplace_back(t.GetTrimString(kName), r);
    }
    // Sorts the way the tag's key does: by name padded to the 20 bytes of the field, then by
    // record number. The names are already lower case, so Lower changes nothing.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        std::string ka = a.first + std::string(20 - a.first.size(), ' ');
        std::string kb = b.first + std::string(20 - b.first.size(), ' ');
        return ka != kb ? ka < kb : a.second < b.second;
    });
    std::vector<uint32_t> want;
    for (const auto& e : expected) want.push_back(e.second);
    EXPECT_EQ(Walk(t), want);

    // Seek takes a partial key, and misses leave the table at its end.
    const std::string first = expected.front().first;
    // The first two bytes of the first name are enough to land on the first entry.
    auto found = t.Seek(first.substr(0, 2));
    ASSERT_TRUE(found.ok());
    EXPECT_TRUE(*found);
    EXPECT_EQ(t.RecNo(), expected.front().second);
    // "zzz" sorts after every key: Seek gives false, not an error, and leaves the table at Eof.
    found = t.Seek("zzz");
    EXPECT_FALSE(*found);
    EXPECT_TRUE(t.Eof());
    ASSERT_TRUE(t.SetOrder(0).ok());
    // With order 0 no tag is active, so Seek fails with a status instead of a result.
    EXPECT_EQ(t.Seek("n").status().code(), kErrNoTag);
}

TEST_F(TableTest, AWalkEndsOnATagThatNoLongerMatchesItsRecords) {
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        ASSERT_TRUE(t.IndexTag("Name", "Lower(Name)+Str(RecNo(),7)", ".NOT. DELETED()").ok());
        // Five records appended in name order, so record numbers and tag order agree.
        for (const char* name : {"b", "d", "f", "h", "j"}) Append(t, name, 1, false);
        ASSERT_TRUE(t.Close().ok());
    }
    // A byte of a record changes behind the index's back (a damaged disk).
    std::string dbf = ReadFile(path_);
    // Bytes 8 and 9 of a dBase header hold its length, and bytes 10 and 11 the record length, both
    // little-endian.
    const size_t header = static_cast<uint8_t>(dbf[8]) | (static_cast<uint8_t>(dbf[9]) << 8);
    const size_t record = static_cast<uint8_t>(dbf[10]) | (static_cast<uint8_t>(dbf[11]) << 8);
    // The +1 skips the record's first byte, so the first byte of Name changes while the index
    // entry still holds the old name.
    dbf[header + 3 * record + 1] = 'z';  // record 3: "f" becomes "z"
    WriteFile(path_, dbf);
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    std::vector<int> errors;
    t.SetErrorHandler([&](const Status& s) { errors.push_back(s.code()); });
    ASSERT_TRUE(t.SetOrder(1).ok());
    std::vector<uint32_t> seen;
    // At most 20 steps, so a walk that looped on the damaged tag would still end.
    for (Status s = t.GoTop(); s.ok() && !t.Eof() && seen.size() < 20; s = t.Skip(1)) seen.push_back(t.RecNo());
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    // The mismatch is reported as kErrBadIndex through the handler, while the walk still gives
    // each record once.
    EXPECT_NE(std::find(errors.begin(), errors.end(), kErrBadIndex), errors.end());
}

TEST_F(TableTest, WalksHonourTheQueryAndStopAtBothEnds) {
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    for (int i = 1; i <= 10; ++i) Append(t, "r" + std::to_string(i), i, i % 2 == 0);
    // "-" is not part of the language.
    EXPECT_EQ(t.IndexTag("BySize", "Str(100-Size,5)+Str(RecNo(),7)", "").code(), kErrSyntax);
    // The tag key starts with Str(Size,5), so record i's key starts with i padded to 5 characters.
    ASSERT_TRUE(t.IndexTag("BySize", "Str(Size,5)+Str(RecNo(),7)", "").ok());

    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Flag is set on even records; with Size > 3 that leaves 4, 6, 8 and 10.
    ASSERT_TRUE(t.Query("Flag .AND. Size > 3").ok());
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{4, 6, 8, 10}));
    // Counts only the records that pass the query.
    EXPECT_EQ(t.QueryRecCount().value(), 4u);
    ASSERT_TRUE(t.SetOrder(1).ok());
    // With order 1 and the query still on, the bottom is 10 and two steps back reach 6. Five more
    // steps stop at the first match, 4, and set Bof.
    ASSERT_TRUE(t.GoBottom().ok());
    EXPECT_EQ(t.RecNo(), 10u);
    ASSERT_TRUE(t.Skip(-2).ok());
    EXPECT_EQ(t.RecNo(), 6u);
    ASSERT_TRUE(t.Skip(-5).ok());
    EXPECT_EQ(t.RecNo(), 4u);
    EXPECT_TRUE(t.Bof());
    // Past the end, RecNo is 0, and one step back from Eof lands on the last match, 10.
    ASSERT_TRUE(t.Skip(10).ok());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), 0u);
    ASSERT_TRUE(t.Skip(-1).ok());
    EXPECT_EQ(t.RecNo(), 10u);
    EXPECT_EQ(t.Query("QKeyVal(\"Nope\") = \"x\"").code(), kErrNoTag);
    // Each key is cut to the 5 bytes of "    5" before comparing, so sizes 1 to 5 pass.
    ASSERT_TRUE(t.Query("QKeyVal(\"BySize\") <= \"    5\"").ok());
    EXPECT_EQ(Walk(t), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(t.Query("").ok());
    EXPECT_EQ(Walk(t).size(), 10u);
    EXPECT_TRUE(t.Go(3).ok());
    // Evaluates the text on the current record, here record 3.
    EXPECT_TRUE(t.EvalLogical("Size = 3 .AND. .NOT. Flag").value());
}

TEST_F(TableTest, PackAndCopyLeaveOutDeletedRecords) {
    {
        Table t;
        // Exclusive, because PackTable needs it, as the last lines of this test show.
        ASSERT_TRUE(t.Open(path_, Access::kExclusive).ok());
        ASSERT_TRUE(t.IndexTag("Name", "Name+Str(RecNo(),7)", "").ok());
        for (int i = 1; i <= 6; ++i) Append(t, "r" + std::to_string(i), i, true, "memo " + std::to_string(i));
        for (uint32_t r : {2u, 5u}) {
            ASSERT_TRUE(t.Go(r).ok());
            ASSERT_TRUE(t.Delete().ok());
        }
        // Copied while records 2 and 5 are marked deleted, so the copy gets only the four live
        // records.
        ASSERT_TRUE(CopyTable(t, dir_ / "COPY.DBF").ok());
        ASSERT_TRUE(PackTable(t).ok());
        // Records 1, 3, 4 and 6 are renumbered 1 to 4, so record 4 is r6 and its memo comes along.
        EXPECT_EQ(t.RecCount(), 4u);
        EXPECT_TRUE(CheckTable(t).empty());
        ASSERT_TRUE(t.Go(4).ok());
        EXPECT_EQ(t.GetTrimString(kName), "r6");
        EXPECT_EQ(t.GetMemo(kNotes).value(), "memo 6");
        ASSERT_TRUE(t.Close().ok());
    }
    Table copy;
    ASSERT_TRUE(copy.Open(dir_ / "COPY.DBF", Access::kShared).ok());
    // The copy has no index file but does have its own memo file.
    EXPECT_EQ(copy.index_state(), IndexState::kMissing);
    EXPECT_TRUE(quillop::testing::Exists(dir_ / "COPY.smt"));
    std::vector<std::string> names;
    for (Status s = copy.GoTop(); s.ok() && !copy.Eof(); s = copy.Skip(1)) {
        names.push_back(copy.GetTrimString(kName) + "=" + copy.GetMemo(kNotes).value());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"r1=memo 1", "r3=memo 3", "r4=memo 4",
                                               "r6=memo 6"}));
    Table shared;
    ASSERT_TRUE(shared.Open(path_, Access::kShared).ok());
    EXPECT_EQ(PackTable(shared).code(), kErrNeedExclusive);
}

TEST_F(TableTest, OpeningsExcludeEachOtherAsTheirModeSays) {
    std::vector<int> errors;
    Table a, b, c;
    a.SetErrorHandler([&](const Status& s) { errors.push_back(s.code()); });
    c.SetErrorHandler([&](const Status& s) { errors.push_back(s.code()); });
    // Two shared openings; c's exclusive opening is then refused.
    ASSERT_TRUE(a.Open(path_, Access::kShared).ok());
    ASSERT_TRUE(b.Open(path_, Access::kShared).ok());
    EXPECT_EQ(c.Open(path_, Access::kExclusive).code(), kErrLocked);
    // The first to write holds the table; the other gets the lock error.
    Append(a, "first", 1, true);
    // b has no error handler, so this refusal is not added to errors.
    EXPECT_EQ(b.AppendBlank().code(), kErrLocked);
    ASSERT_TRUE(a.Close().ok());
    // Once a has closed, b can take the write lock.
    ASSERT_TRUE(b.AppendBlank().ok());  // a has closed: b may write now
    EXPECT_EQ(b.RecCount(), 2u);        // and it sees a's record
    ASSERT_TRUE(b.Close().ok());
    ASSERT_TRUE(c.Open(path_, Access::kExclusive).ok());
    // c holds the table exclusively, so a is refused. Together with c's earlier refusal, this
    // gives the two entries of errors, in this order.
    EXPECT_EQ(a.Open(path_, Access::kShared).code(), kErrLocked);
    EXPECT_EQ(errors, (std::vector<int>{kErrLocked, kErrLocked}));
}

TEST_F(TableTest, AScopeBoundsTheWalkOfATag) {
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    // Sizes 30, 10, 50, 20 and 40 go to records 1 to 5, and only record 4 (size 20) has Flag off.
    // In Size order the records are 2, 4, 1, 5, 3.
    for (int64_t size : {30, 10, 50, 20, 40}) Append(t, "n" + std::to_string(size), size, size != 20);
    ASSERT_TRUE(t.IndexTag("Size", "Str(Size,9)", "").ok());
    ASSERT_TRUE(t.SetOrder(1).ok());
    // Padded to 9 like Str(Size,9), so the bounds compare with the keys byte for byte.
    auto bound = [](int n) {
        char text[16];
        std::snprintf(text, sizeof text, "%9d", n);
        return std::string(text);
    };
    struct Case {
        std::string top, bottom, query;
        std::vector<uint32_t> forward;
    };
    // A scope of 20 to 40 keeps 4, 1, 5; a bottom of 25 ends after 20; a top of 45 starts at 50;
    // the Flag query drops record 4; a top above every key leaves nothing.
    const Case cases[] = {
        {"", "", "", {2, 4, 1, 5, 3}},
        {bound(20), bound(40), "", {4, 1, 5}},
        {"", bound(25), "", {2, 4}},
        {bound(45), "", "", {3}},
        {bound(20), bound(40), "Flag", {1, 5}},
        {bound(60), "", "", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(t.Query(c.query).ok());
        t.SetScope(c.top, c.bottom);
        EXPECT_EQ(Walk(t), c.forward) << c.top << ".." << c.bottom << " " << c.query;
        std::vector<uint32_t> back;
        // Walks back from the bottom until Bof or Eof, so an empty scope gives an empty list.
        for (Status s = t.GoBottom(); s.ok() && !t.Eof() && !t.Bof(); s = t.Skip(-1)) {
            back.push_back(t.RecNo());
        }
        EXPECT_EQ(back, std::vector<uint32_t>(c.forward.rbegin(), c.forward.rend())) << c.top << ".." << c.bottom;
    }
    ASSERT_TRUE(t.Query("").ok());
    // The query was cleared on the line before, so all five records must come back.
    ASSERT_TRUE(t.SetOrder(1).ok());  // lifts the scope
    EXPECT_EQ(Walk(t).size(), 5u);
}

TEST_F(TableTest, TheWriterKeepsRecordsInMemoryWithoutHidingChanges) {
    std::vector<int> errors;
    Table a, b;
    b.SetErrorHandler([&](const Status& s) { errors.push_back(s.code()); });
    ASSERT_TRUE(a.Open(path_, Access::kShared).ok());
    // The tag's condition reads Size, so changing only Size moves record 1 out of the tag.
    ASSERT_TRUE(a.IndexTag("Big", "Name", "Size > 10").ok());
    Append(a, "one", 20, true);
    Append(a, "two", 30, false);
    ASSERT_TRUE(b.Open(path_, Access::kShared).ok());
    // a takes the write lock. b's attempt returns false and reports nothing, as the empty errors
    // at the end show.
    ASSERT_TRUE(a.LockForWriting());
    EXPECT_FALSE(b.LockForWriting());  // silently refused while a holds it
    // b reads the file, a its kept copies; both see every change.
    ASSERT_TRUE(b.Go(1).ok());
    EXPECT_EQ(b.GetTrimString(kName), "one");
    ASSERT_TRUE(a.Go(1).ok());
    ASSERT_TRUE(a.ReplaceLong(kSize, 5).ok());  // a field only the condition reads
    // Moving off record 1 commits the change.
    ASSERT_TRUE(a.Go(2).ok());
    ASSERT_TRUE(a.Go(1).ok());
    EXPECT_EQ(a.GetLong(kSize), 5);
    ASSERT_TRUE(b.Go(1).ok());
    EXPECT_EQ(b.GetLong(kSize), 5);
    // Memos too: each version is read as written, by both openings.
    for (const char* text : {"first memo", "a longer second memo that takes more blocks than the first one did"}) {
        // Each version is committed, reread by a after moving away and back, then read by b from
        // the file.
        ASSERT_TRUE(a.Go(2).ok());
        ASSERT_TRUE(a.ReplaceMemo(kNotes, text).ok());
        ASSERT_TRUE(a.Commit().ok());
        ASSERT_TRUE(a.Go(1).ok());
        ASSERT_TRUE(a.Go(2).ok());
        EXPECT_EQ(a.GetMemo(kNotes).value(), text);
        ASSERT_TRUE(b.Go(2).ok());
        EXPECT_EQ(b.GetMemo(kNotes).value(), text);
    }
    ASSERT_TRUE(a.SetOrder(1).ok());
    EXPECT_EQ(Walk(a), (std::vector<uint32_t>{2}));  // record 1 left the tag
    ASSERT_TRUE(a.Close().ok());
    EXPECT_TRUE(errors.empty());
    // After a closes, b can lock, and it reads record 2's name untouched by the memo edits.
    ASSERT_TRUE(b.LockForWriting());
    ASSERT_TRUE(b.Go(2).ok());
    EXPECT_EQ(b.GetTrimString(kName), "two");
}

TEST_F(TableTest, MemosWrittenAfterTheLastFlushSurviveADeadWriter) {
    Table a;
    ASSERT_TRUE(a.Open(path_, Access::kShared).ok());
    Append(a, "one", 1, true, "memo of one");
    Append(a, "two", 2, true, "memo of two");
    // The files as a process killed now leaves them: the memo header was not
    // written since the memos were added.
    const std::string dead = dir_ / "Dead.dbf";
    // Copies taken while a is still open stand for the files a killed process would leave.
    std::filesystem::copy_file(path_, dead);
    std::filesystem::copy_file(dir_ / "Test.smt", dir_ / "Dead.smt");
    ASSERT_TRUE(a.Close().ok());
    Table b;
    ASSERT_TRUE(b.Open(dead, Access::kShared).ok());
    // The new memo must not land on the blocks of records 1 and 2, which the checks below read
    // back whole.
    Append(b, "three", 3, true, "memo of three, written after the crash");
    for (uint32_t r : {1u, 2u}) {
        ASSERT_TRUE(b.Go(r).ok());
        EXPECT_EQ(b.GetMemo(kNotes).value(), "memo of " + b.GetTrimString(kName));
    }
    ASSERT_TRUE(b.Go(3).ok());
    EXPECT_EQ(b.GetMemo(kNotes).value(), "memo of three, written after the crash");
    ASSERT_TRUE(b.Close().ok());
}

TEST_F(TableTest, AnIndexLeftByADeadWriterIsReportedStale) {
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        ASSERT_TRUE(t.IndexTag("Name", "Name+Str(RecNo(),7)", "").ok());
        Append(t, "a", 1, true);
        ASSERT_TRUE(t.Close().ok());
    }
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    Append(t, "b", 2, true);
    // What a process killed now would leave behind.
    std::string dbf = ReadFile(path_), nsx = ReadFile(dir_ / "Test.nsx");
    // The snapshot above was taken after the commit of "b" but before Close; writing it back below
    // gives the files as they stood at that moment.
    ASSERT_TRUE(t.Close().ok());
    WriteFile(path_, dbf);
    WriteFile(dir_ / "Test.nsx", nsx);
    int error = 0;
    t.SetErrorHandler([&](const Status& s) { error = s.code(); });
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    // The index is refused and reported, but the table itself opens with both records.
    EXPECT_EQ(t.index_state(), IndexState::kUnreadable);
    EXPECT_EQ(error, kErrBadIndex);
    EXPECT_EQ(t.RecCount(), 2u);
}

TEST_F(TableTest, DamagedFilesGiveErrorsNotCrashes) {
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        ASSERT_TRUE(t.IndexTag("Name", "Name+Str(RecNo(),7)", "").ok());
        for (int i = 0; i < 5; ++i) Append(t, "r", i, true, "some memo text");
        ASSERT_TRUE(t.Close().ok());
    }
    // Each kind of damage below starts from these good copies of all three files.
    const std::string dbf = ReadFile(path_), smt = ReadFile(dir_ / "Test.smt"),
                      nsx = ReadFile(dir_ / "Test.nsx");
    auto restore = [&]() {
        WriteFile(path_, dbf);
        WriteFile(dir_ / "Test.smt", smt);
        WriteFile(dir_ / "Test.nsx", nsx);
    };
    Table t;
    // A header cut short, or with a record size that lies.
    WriteFile(path_, dbf.substr(0, 20));
    // Twenty bytes is less than a whole header.
    EXPECT_EQ(t.Open(path_, Access::kShared).code(), kErrBadHeader);
    std::string bad = dbf;
    // Byte 10 is the low byte of the record length, set to 7 instead of the 53 that the fields
    // need.
    bad[10] = 7;
    WriteFile(path_, bad);
    EXPECT_EQ(t.Open(path_, Access::kShared).code(), kErrBadHeader);
    // Records cut off: the ones left open, the index is stale.
    restore();
    // Losing the last 100 bytes takes away the end of the records.
    WriteFile(path_, dbf.substr(0, dbf.size() - 100));
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    EXPECT_LT(t.RecCount(), 5u);
    EXPECT_EQ(t.index_state(), IndexState::kUnreadable);
    t.Close();
    // Memo references to a place outside the memo file, or not a number.
    restore();
    // 193 is 32 header bytes, plus 32 for each of the five fields, plus 1 end byte. The record's
    // first byte, then Name, Size, Date and Flag, put record 1's Notes at 236.
    const size_t notes_of_record_1 = 193 + 1 + 20 + 9 + 12 + 1;
    bad = dbf;
    bad.replace(notes_of_record_1, 10, "    999999");
    // 53 bytes further on is the same field of record 2.
    bad.replace(notes_of_record_1 + 53, 10, "   garbage");
    WriteFile(path_, bad);
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    ASSERT_TRUE(t.Go(1).ok());
    EXPECT_EQ(t.GetMemo(kNotes).status().code(), kErrBadMemo);
    ASSERT_TRUE(t.Go(2).ok());
    EXPECT_EQ(t.GetMemo(kNotes).status().code(), kErrBadMemo);
    // Each bad reference counts as one problem.
    EXPECT_EQ(CheckTable(t).size(), 2u);
    t.Close();
    // A memo file that is not one.
    restore();
    WriteFile(dir_ / "Test.smt", std::string(600, 'q'));
    EXPECT_EQ(t.Open(path_, Access::kShared).code(), kErrBadMemo);
    // A damaged index: every flipped byte of the body is caught.
    for (size_t at : {size_t{40}, nsx.size() / 2, nsx.size() - 3}) {
        // Each flip, whether near the start, in the middle or near the end, must alone make the
        // index unreadable and leave no tags.
        restore();
        std::string broken = nsx;
        broken[at] = static_cast<char>(broken[at] ^ 0x5A);
        WriteFile(dir_ / "Test.nsx", broken);
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        EXPECT_EQ(t.index_state(), IndexState::kUnreadable) << at;
        EXPECT_EQ(t.TagCount(), 0);
        t.Close();
    }
}

TEST_F(TableTest, AFullDiskFailsTheWriteAndKeepsWhatWasCommitted) {
    // Declared outside the block so that it outlives the table using it.
    FullDiskFileSystem fs;
    {
        Table t(&fs);
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        ASSERT_TRUE(t.IndexTag("Name", "Name+Str(RecNo(),7)", "").ok());
        Append(t, "kept", 1, true, "kept memo");
        // From here on, only 10 more bytes may be written.
        fs.budget = 10;
        ASSERT_TRUE(t.AppendBlank().ok());
        ASSERT_TRUE(t.ReplaceString(kName, "lost").ok());
        // The memo text is 32 bytes, more than the 10 left.
        EXPECT_EQ(t.ReplaceMemo(kNotes, "a memo far longer than ten bytes").code(), kErrWrite);
        EXPECT_EQ(t.Commit().code(), kErrWrite);
        // The change is given up: the table stands as at its last good
        // commit and goes on answering (a look-up does not fail again on
        // the record that could not be written).
        EXPECT_EQ(t.RecCount(), 1u);
        ASSERT_TRUE(t.SetOrder(1).ok());
        EXPECT_TRUE(t.Seek("kept").ok());
        // The record that could not be written is not found through the tag.
        EXPECT_FALSE(t.SeekFound("lost"));
        ASSERT_TRUE(t.Go(1).ok());
        ASSERT_TRUE(t.ReplaceString(kName, "changed").ok());
        // Even a one-field change cannot be written, so the field goes back to its committed
        // value.
        EXPECT_EQ(t.Commit().code(), kErrWrite);
        EXPECT_EQ(t.GetTrimString(kName), "kept");
        EXPECT_EQ(t.Close().code(), kErrWrite);  // the disk is still full
    }
    // Reopened on the default file system: everything committed before the budget was set is
    // there.
    Table t;
    ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
    ASSERT_EQ(t.RecCount(), 1u);
    ASSERT_TRUE(t.Go(1).ok());
    EXPECT_EQ(t.GetTrimString(kName), "kept");
    EXPECT_EQ(t.GetMemo(kNotes).value(), "kept memo");
}

// A child process appends and changes records and reports each commit
// through a pipe; it is killed at an arbitrary point. Every reported
// commit must be found afterwards.
TEST_F(TableTest, AKilledWriterLosesNoCommittedRecord) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from a newly created table; removing the index makes the child build
        // its tag.
        ASSERT_TRUE(Table::Create(*DefaultFileSystem(), path_, Fields()).ok());
        std::remove((dir_ / "Test.nsx").c_str());
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns to the test: it loops until it is killed, or until _exit ends it
        // on a failure.
        if (child == 0) {
            ::close(fds[0]);
            Table t;
            if (!t.Open(path_, Access::kShared).ok()) ::_exit(3);
            if (t.TagCount() == 0) t.IndexTag("Name", "Name+Str(RecNo(),7)", ".NOT. DELETED()");
            // Record i gets the name "rec i", size i and i % 300 bytes of memo. Every third i also
            // sets record i/2's size to i and its memo to "changed by i". i is reported only after
            // both commits.
            for (uint32_t i = t.RecCount() + 1;; ++i) {
                t.AppendBlank();
                t.ReplaceString(kName, "rec " + std::to_string(i));
                t.ReplaceLong(kSize, i);
                t.ReplaceMemo(kNotes, std::string(i % 300, 'm'));
                if (!t.Commit().ok()) ::_exit(4);
                if (i % 3 == 0) {
                    t.Go(i / 2);
                    t.ReplaceLong(kSize, i);
                    t.ReplaceMemo(kNotes, "changed by " + std::to_string(i));
                    if (!t.Commit().ok()) ::_exit(4);
                }
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(fds[1]);
        uint32_t last = 0, value = 0;
        // 200, 373, then 546 reports, so the kill falls at a different point in each round.
        const uint32_t stop_after = 200 + 173 * static_cast<uint32_t>(round);
        uint32_t received = 0;
        // Each read blocks until the child reports. The kill therefore comes just after a report,
        // while the child carries on writing.
        while (received < stop_after && ::read(fds[0], &value, sizeof value) == sizeof value) {
            last = value;
            ++received;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        // Fewer reports would mean that the child ended early.
        ASSERT_EQ(received, stop_after);

        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        // The child ran on a little after its last report.
        ASSERT_GE(t.RecCount(), last);
        for (uint32_t r = 1; r <= last; ++r) {
            ASSERT_TRUE(t.Go(r).ok());
            ASSERT_EQ(t.GetTrimString(kName), "rec " + std::to_string(r));
            // The last reported change of the record, or a later one.
            uint32_t changed_by = r;
            // changed_by is the last reported i with i/2 == r, or r if there is none. For example,
            // record 4 becomes 9 once 9 is reported, and no later multiple of 3 halves to 4.
            for (uint32_t i = 3; i <= last; i += 3) {
                if (i / 2 == r) changed_by = i;
            }
            int64_t size = t.GetLong(kSize);
            auto memo = t.GetMemo(kNotes);
            ASSERT_TRUE(memo.ok()) << r;
            // A change made after the last report may already be on disk. Its size is then a
            // multiple of 3 above last that halves to r.
            bool later = size > last && size % 3 == 0 && size / 2 == r;
            EXPECT_TRUE(size == changed_by || later) << r << ": " << size;
            // An unchanged record keeps its r % 300 "m"s; a changed one holds the text written
            // together with its size.
            EXPECT_EQ(*memo, size == r ? std::string(r % 300, 'm')
                                       : "changed by " + std::to_string(size))
                << r;
        }
        // The index was being written: it is stale and rebuilt.
        EXPECT_NE(t.index_state(), IndexState::kLoaded);
        // The index is not trusted, so the tag is rebuilt and the table checked against it.
        ASSERT_TRUE(t.IndexTag("Name", "Name+Str(RecNo(),7)", ".NOT. DELETED()").ok());
        EXPECT_TRUE(CheckTable(t).empty());
        ASSERT_TRUE(t.Close().ok());
    }
}

// The files open in an independent dBase reader with the same fields and
// values.
TEST_F(TableTest, AnIndependentDbaseReaderReadsOurFiles) {
    // Skipped where python3 or its dbfread module is missing.
    if (std::system("/usr/bin/python3 -c 'import dbfread' 2>/dev/null") != 0) {
        GTEST_SKIP() << "python3-dbfread is not installed";
    }
    {
        Table t;
        ASSERT_TRUE(t.Open(path_, Access::kShared).ok());
        Append(t, "Première", 1234, true, "note één");
        ASSERT_TRUE(t.ReplaceDouble(kDate, 46123.5).ok());
        ASSERT_TRUE(t.Commit().ok());
        Append(t, "second", 0, false);
        // Marks the record just appended, record 2, as deleted.
        ASSERT_TRUE(t.Delete().ok());
        ASSERT_TRUE(t.Close().ok());
    }
    // The reader looks for the memo file under the name it knows.
    WriteFile(dir_ / "Test.fpt", ReadFile(dir_ / "Test.smt"));
    std::string script = dir_ / "read.py";
    // Prints each field's name, type, length and decimals, then each live record's values, then
    // the Name of each deleted record.
    WriteFile(script,
              "import sys, dbfread\n"
              "t = dbfread.DBF(sys.argv[1], encoding='utf-8', load=True)\n"
              "print(';'.join('%s:%s:%d:%d' % (f.name, f.type, f.length, f.decimal_count)"
              " for f in t.fields))\n"
              "for r in t.records: print(repr(list(r.values())))\n"
              "for r in t.deleted: print('deleted', repr(r['Name']))\n");
    std::string out_file = dir_ / "out.txt";
    std::string cmd = "/usr/bin/python3 " + script + " " + path_ + " > " + out_file;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Record 2 appears only in the deleted list, and the Date set on record 1 reads back as
    // 46123.5.
    EXPECT_EQ(ReadFile(out_file),
              "Name:C:20:0;Size:N:9:0;Date:N:12:6;Flag:L:1:0;Notes:M:10:0\n"
              "['Première', 1234, 46123.5, True, 'note één']\n"
              "deleted 'second'\n");
}

}  // namespace
}  // namespace quillop::xbase
