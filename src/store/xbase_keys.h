// The in-memory form of one index tag: an ordered set of fixed-width keys,
// each with the record number it points to. Entries are kept in blocks of
// contiguous bytes (a two-level B-tree), so a million keys cost little more
// than their bytes and walking them in order touches memory in sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::xbase {

class KeyList {
public:
    // Keys are cut or padded with blanks to `key_width` bytes.
    explicit KeyList(size_t key_width);

    size_t key_width() const { return width_; }
    size_t size() const { return size_; }

    struct Pos {
        size_t block = 0;
        size_t index = 0;
        bool operator==(const Pos& o) const { return block == o.block && index == o.index; }
    };

    void Insert(std::string_view key, uint32_t recno);
    // Answers whether the entry existed.
    bool Erase(std::string_view key, uint32_t recno);
    void Clear();

    // Loads entries sorted by (key, recno): `entries` holds size*entry_size()
    // bytes as produced by MakeEntry.
    void LoadSorted(const char* entries, size_t count);
    // Appends entries that sort after every entry already held.
    void AppendSorted(const char* entries, size_t count);
    size_t entry_size() const { return width_ + 4; }
    // Writes the entry form of (key, recno) to `out` (entry_size() bytes).
    void MakeEntry(std::string_view key, uint32_t recno, char* out) const;

    // The first entry not less than (key, recno). A key shorter than the
    // width is a prefix: every key that begins with it compares greater.
    Pos LowerBound(std::string_view key, uint32_t recno = 0, bool with_recno = false) const;
    Pos Begin() const { return Pos{0, 0}; }
    Pos End() const { return Pos{blocks_.size(), 0}; }
    bool AtEnd(const Pos& p) const { return p.block >= blocks_.size(); }
    Pos Next(Pos p) const;
    // Precondition: p is not Begin().
    Pos Prev(Pos p) const;
    Pos Last() const;

    std::string_view KeyAt(const Pos& p) const;
    uint32_t RecNoAt(const Pos& p) const;

    // Calls fn(entry bytes) for every entry in order.
    template <typename Fn>
    void ForEachEntry(Fn fn) const {
        for (const auto& b : blocks_) {
            for (size_t i = 0; i < b->count; ++i) fn(b->data.data() + i * entry_size());
        }
    }
    size_t MemoryBytes() const;

private:
    struct Block {
        std::vector<char> data;
        size_t count = 0;
    };
    int CompareEntry(const char* entry, std::string_view key, uint32_t recno,
                     bool with_recno) const;
    size_t FindBlock(std::string_view key, uint32_t recno, bool with_recno) const;
    const char* EntryPtr(const Block& b, size_t i) const { return b.data.data() + i * entry_size(); }

    size_t width_;
    size_t block_capacity_;
    size_t size_ = 0;
    std::vector<std::unique_ptr<Block>> blocks_;
};

}  // namespace quillop::xbase
