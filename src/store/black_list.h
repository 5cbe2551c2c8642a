// The black list: beginnings of addresses never captured on their own. Its
// test runs on a set of the active entries kept in memory and rebuilt after
// each change made here, so a look-up never moves the table's cursor.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/status.h"
#include "xbase/table.h"

namespace quillop::store {

struct BlackListEntry {
    uint32_t recno = 0;
    std::string address;  // as entered
    char state = 'O';     // 'O' active, 'N' switched off, ' ' covered by a shorter entry
};

class BlackList {
public:
    explicit BlackList(xbase::Table& table) : table_(table) {}

    // Whether an active (or covered) entry is a beginning of the address,
    // ignoring letter case, on the first 100 characters.
    bool Contains(std::string_view address);

    // The entries not deleted, in address order (ignoring case).
    std::vector<BlackListEntry> Entries();
    // Adds an entry as typed ("http://" put in front of a text without a
    // scheme); entries of 8 characters or fewer are refused.
    Result<uint32_t> Add(std::string_view address);
    Status Remove(uint32_t recno);
    Status SetActive(uint32_t recno, bool on);
    Status SetAddress(uint32_t recno, std::string_view address);
    // Marks entries under a shorter active one as covered (' '), the others
    // active unless switched off.
    Status Normalise();
    // The set is rebuilt at the next test.
    void Invalidate() { stale_ = true; }

private:
    Status Go(uint32_t recno);
    void Rebuild();

    xbase::Table& table_;
    std::set<std::string> active_;   // lower-case, at most 100 characters
    std::set<size_t> lengths_;       // the lengths present in active_
    bool stale_ = true;
};

// "http://" in front of a text that names no scheme of ours.
std::string BlackListAddress(std::string_view text);

}  // namespace quillop::store
