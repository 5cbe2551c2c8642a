#include "xbase/keys.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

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

}  // namespace
}  // namespace quillop::xbase
