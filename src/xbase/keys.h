// The in-memory form of one index tag: an ordered set of fixed-width keys,
// each with the record number it points to. Entries are kept in blocks of
// contiguous bytes (a two-level B-tree), so a million keys cost little more
// than their bytes and walking them in order touches memory in sequence.
//
// Every block holds up to block_capacity() entries. Blocks made while a tag
// is loaded or built come from one large slab per load (backed by huge pages
// where the system offers them, which makes loading a large index several
// times faster); blocks made by later splits come from the heap.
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
    ~KeyList();
    KeyList(const KeyList&) = delete;
    KeyList& operator=(const KeyList&) = delete;

    size_t key_width() const { return width_; }
    size_t entry_size() const { return width_ + 4; }
    size_t size() const { return size_; }
    size_t block_capacity() const { return block_capacity_; }

    struct Pos {
        size_t block = 0;
        size_t index = 0;
        bool operator==(const Pos& o) const { return block == o.block && index == o.index; }
    };

    void Insert(std::string_view key, uint32_t recno);
    // Answers whether the entry existed.
    bool Erase(std::string_view key, uint32_t recno);
    void Clear();

    // Writes the entry form of (key, recno) to `out` (entry_size() bytes).
    void MakeEntry(std::string_view key, uint32_t recno, char* out) const;
    // Prepares room for `count` more entries appended in order, so that
    // they land in one slab.
    void Reserve(size_t count);
    // Loads entries sorted by (key, recno) as produced by MakeEntry.
    void LoadSorted(const char* entries, size_t count);
    // Appends entries that sort after every entry already held.
    void AppendSorted(const char* entries, size_t count);
    // Appends a block of `count` entries (at most block_capacity()) that the
    // caller fills in place, with entries sorting after every entry held,
    // before any other call.
    char* AppendBlock(size_t count);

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
        for (const Block& b : blocks_) {
            for (size_t i = 0; i < b.count; ++i) fn(b.data + i * entry_size());
        }
    }
    // Calls fn(entries, count) for every block of entries in order.
    template <typename Fn>
    void ForEachBlock(Fn fn) const {
        for (const Block& b : blocks_) fn(static_cast<const char*>(b.data), b.count);
    }
    size_t MemoryBytes() const;

private:
    struct Block {
        char* data = nullptr;  // block_capacity_ entries, in a slab or owned
        size_t count = 0;
        std::unique_ptr<char[]> owned;
    };
    class Slab;

    Block NewBlock();
    int CompareEntry(const char* entry, std::string_view key, uint32_t recno,
                     bool with_recno) const;
    size_t FindBlock(std::string_view key, uint32_t recno, bool with_recno) const;
    // The first entry of `b` not less than the target.
    size_t IndexInBlock(const Block& b, std::string_view key, uint32_t recno,
                        bool with_recno) const;
    const char* EntryPtr(const Block& b, size_t i) const { return b.data + i * entry_size(); }

    size_t width_;
    size_t block_capacity_;
    size_t size_ = 0;
    std::vector<Block> blocks_;
    std::vector<std::unique_ptr<Slab>> slabs_;
    size_t slab_free_ = 0;  // blocks still free in the last slab
};

}  // namespace quillop::xbase
