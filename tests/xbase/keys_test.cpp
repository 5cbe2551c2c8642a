#include "xbase/keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "test_util.h"
#include "xbase/index_file.h"

namespace quillop::xbase {
namespace {

std::string Key(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "k%05d", n);
    return buf;
}

// The list must hold exactly the reference set, in its order.
void ExpectSame(const KeyList& list, const std::set<std::pair<std::string, uint32_t>>& ref) {
    ASSERT_EQ(list.size(), ref.size());
    auto it = ref.begin();
    for (auto p = list.Begin(); !list.AtEnd(p); p = list.Next(p), ++it) {
        ASSERT_EQ(std::string(list.KeyAt(p)), it->first);
        ASSERT_EQ(list.RecNoAt(p), it->second);
    }
}

TEST(KeyList, RandomInsertsAndErasesMatchAnOrderedSet) {
    KeyList list(6);
    std::set<std::pair<std::string, uint32_t>> ref;
    std::mt19937 rng(1234);
    for (int round = 0; round < 20000; ++round) {
        int n = static_cast<int>(rng() % 3000);
        uint32_t recno = rng() % 5 + 1;
        if (rng() % 3 == 0 && !ref.empty()) {
            bool had = ref.erase({Key(n), recno}) > 0;
            EXPECT_EQ(list.Erase(Key(n), recno), had);
        } else if (ref.insert({Key(n), recno}).second) {
            list.Insert(Key(n), recno);
        }
    }
    ExpectSame(list, ref);

    // Walking backwards gives the reverse order.
    auto p = list.Last();
    auto it = ref.rbegin();
    for (;; p = list.Prev(p), ++it) {
        ASSERT_EQ(list.RecNoAt(p), it->second);
        if (p == list.Begin()) break;
    }
    EXPECT_EQ(++it, ref.rend());
}

TEST(KeyList, LowerBoundTreatsShortKeysAsPrefixes) {
    KeyList list(5);
    list.Insert("abc", 3);
    list.Insert("abcde", 1);
    list.Insert("abd", 2);
    list.Insert("b", 4);
    // Keys are padded with blanks: "abc  " sorts before "abcde".
    auto p = list.LowerBound("abc");
    EXPECT_EQ(list.RecNoAt(p), 3u);
    p = list.LowerBound("abcd");
    EXPECT_EQ(list.RecNoAt(p), 1u);
    p = list.LowerBound("abca");
    EXPECT_EQ(list.RecNoAt(p), 1u);
    p = list.LowerBound("ac");
    EXPECT_EQ(list.RecNoAt(p), 4u);
    EXPECT_TRUE(list.AtEnd(list.LowerBound("c")));
    // An exact look-up finds the entry of the record number given.
    p = list.LowerBound("abc", 3, true);
    EXPECT_EQ(list.RecNoAt(p), 3u);
    EXPECT_FALSE(list.Erase("abc", 9));
    EXPECT_TRUE(list.Erase("abc", 3));
}

TEST(KeyList, AppendSortedThenInsertKeepsOrder) {
    KeyList list(6);
    std::set<std::pair<std::string, uint32_t>> ref;
    std::string entries;
    std::string entry(list.entry_size(), ' ');
    for (int i = 0; i < 5000; i += 2) {
        list.MakeEntry(Key(i), 1, entry.data());
        entries += entry;
        ref.insert({Key(i), 1});
    }
    list.LoadSorted(entries.data(), ref.size());
    for (int i = 1; i < 5000; i += 14) {
        list.Insert(Key(i), 1);
        ref.insert({Key(i), 1});
    }
    ExpectSame(list, ref);
}


// The keys of the index file come back byte for byte, whatever their
// blanks: a file written now, and one of the first layout (entries whole).
TEST(IndexFile, KeysComeBackWhateverTheirBlanks) {
    quillop::testing::TempDir dir;
    const size_t width = 40;
    KeyList keys(width);
    std::set<std::pair<std::string, uint32_t>> ref;
    std::mt19937 rng(11);
    const std::vector<std::string> shapes = {
        "",                                        // all blanks
        "http://a.test/page",                      // blanks at the end
        "http://a.test/page      " "      123",    // a run inside, then more
        "x  y",                                    // short runs stay bytes
        std::string(width, 'z'),                   // no blank at all
        "   leading blanks",
        "http://a.test/pag",                       // shorter than its neighbour
    };
    uint32_t recno = 1;
    for (int i = 0; i < 2000; ++i) {
        std::string k = shapes[rng() % shapes.size()];
        if (rng() % 2) k += std::to_string(rng() % 50);
        k.resize(std::min(k.size(), width));
        keys.Insert(k, recno);
        k.resize(width, ' ');
        ref.insert({k, recno});
        ++recno;
    }
    TagToWrite tag;
    tag.header = {"T", "KEY", "", static_cast<uint32_t>(width), static_cast<uint32_t>(keys.size())};
    tag.keys = &keys;
    const std::string path = dir / "t.nsx";
    ASSERT_TRUE(WriteIndexFile(*DefaultFileSystem(), path, recno, {tag}).ok());
    KeyList back(width);
    auto opened = DefaultFileSystem()->Open(path, OpenMode::kRead);
    ASSERT_TRUE(opened.ok());
    auto read = ReadIndexFile(**opened, [&](const TagHeader&) { return &back; });
    ASSERT_TRUE(read.ok()) << read.status().message();
    ExpectSame(back, ref);
    EXPECT_LT(std::filesystem::file_size(path), keys.size() * (width + 4) / 2);

    // The first layout: the entries whole, their checksum after them.
    std::string v1 = std::string("QuillopX") + std::string("\x01\0\0\0", 4) + std::string(4, '\0');
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) v1.push_back(static_cast<char>(v >> (8 * i))); };
    put32(3);  // records
    put32(1);  // tags
    v1 += std::string(8, '\0');
    for (const char* text : {"T", "KEY", ""}) {
        put32(static_cast<uint32_t>(std::strlen(text)));
        v1 += text;
    }
    put32(4);
    put32(2);
    KeyList two(4);
    two.Insert("ab", 1);
    two.Insert("b  c", 3);
    std::string entries;
    two.ForEachEntry([&](const char* e) { entries.append(e, 8); });
    v1 += entries;
    const uint64_t sum = IndexChecksum(entries);
    for (int i = 0; i < 8; ++i) v1.push_back(static_cast<char>(sum >> (8 * i)));
    quillop::testing::WriteFile(dir / "v1.nsx", v1);
    KeyList again(4);
    auto old_file = DefaultFileSystem()->Open(dir / "v1.nsx", OpenMode::kRead);
    ASSERT_TRUE(old_file.ok());
    auto old_read = ReadIndexFile(**old_file, [&](const TagHeader&) { return &again; });
    ASSERT_TRUE(old_read.ok()) << old_read.status().message();
    ExpectSame(again, {{"ab  ", 1}, {"b  c", 3}});
}

// A damaged key count is told as a damaged file, not obeyed: it would ask
// for room for billions of keys before the coded bytes ran out.
TEST(IndexFile, ADamagedKeyCountIsABadFile) {
    quillop::testing::TempDir dir;
    KeyList two(200);
    two.Insert("ab", 1);
    two.Insert("b  c", 2);
    TagToWrite tag;
    tag.header = {"T", "KEY", "", 200, 2};
    tag.keys = &two;
    const std::string path = dir / "t.nsx";
    ASSERT_TRUE(WriteIndexFile(*DefaultFileSystem(), path, 3, {tag}).ok());
    std::string bytes = quillop::testing::ReadFile(path);
    // Header (32 bytes), the texts "T", "KEY" and "" with their lengths,
    // the key width, then the count.
    const size_t count_at = 32 + (4 + 1) + (4 + 3) + 4 + 4;
    ASSERT_EQ(bytes.substr(count_at, 4), std::string("\x02\0\0\0", 4));
    bytes.replace(count_at, 4, "\xff\xff\xff\xff");
    quillop::testing::WriteFile(path, bytes);
    KeyList back(200);
    auto opened = DefaultFileSystem()->Open(path, OpenMode::kRead);
    ASSERT_TRUE(opened.ok());
    EXPECT_FALSE(ReadIndexFile(**opened, [&](const TagHeader&) { return &back; }).ok());
}

}  // namespace
}  // namespace quillop::xbase
