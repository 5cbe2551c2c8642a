/*
 * Implements KeyList as a sorted vector of blocks, each a run of fixed-size entries: key_width
 * bytes of blank-padded key, then a 4-byte big-endian record number. A lookup first searches the
 * blocks by their last entries, then searches inside the chosen block, and CompareEntry decides
 * between prefix and full comparison. LoadSorted reserves a slab first, so loaded blocks are
 * carved from it in order, while blocks made by splits during Insert come from the heap. Erase
 * drops a block that empties, because FindBlock reads the last entry of each block.
 */
#include "xbase/keys.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace quillop::xbase {

namespace {
// Target bytes of one block, from which the capacity is derived: width 10 gives 14-byte entries
// and 16384 / 14 = 1170 entries per block.
constexpr size_t kBlockBytes = 16 * 1024;
// Slabs are rounded up to this size, the huge page size that madvise asks for.
constexpr size_t kHugePage = 2 * 1024 * 1024;

void PutBigEndian(uint32_t v, char* out) {
    out[0] = static_cast<char>(v >> 24);
    out[1] = static_cast<char>(v >> 16);
    out[2] = static_cast<char>(v >> 8);
    out[3] = static_cast<char>(v);
}

uint32_t GetBigEndian(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t{u[0]} << 24) | (uint32_t{u[1]} << 16) | (uint32_t{u[2]} << 8) | u[3];
}
}  // namespace

// Anonymous memory for many blocks at once, asking for huge pages: a large
// index is faulted in 2 MiB at a time instead of 4 KiB.
class KeyList::Slab {
public:
    // Rounds the request up to whole huge pages, so 14,004,900 bytes become 7 pages, 14,680,064
    // bytes. When mmap fails, data_ stays null and size_ is 0, which Reserve checks before using
    // the slab.
    explicit Slab(size_t bytes) : size_((bytes + kHugePage - 1) / kHugePage * kHugePage) {
        void* p = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                         -1, 0);
        if (p == MAP_FAILED) {
            size_ = 0;
            return;
        }
        ::madvise(p, size_, MADV_HUGEPAGE);
        data_ = static_cast<char*>(p);
    }
    // Only a mapped slab is unmapped; blocks carved from it point into this memory, so slabs_ must
    // outlive them.
    ~Slab() {
        if (data_ != nullptr) ::munmap(data_, size_);
    }
    char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    size_t size_;
};

// Capacity is kBlockBytes over the entry size (key width plus 4 record bytes), never fewer than 16
// entries, so very wide keys still get multi-entry blocks.
KeyList::KeyList(size_t key_width)
    : width_(key_width), block_capacity_(std::max<size_t>(16, kBlockBytes / (key_width + 4))) {}

KeyList::~KeyList() = default;

// A key longer than the width is cut and a shorter one padded with blanks; the 4 bytes after the
// key hold recno, high byte first.
void KeyList::MakeEntry(std::string_view key, uint32_t recno, char* out) const {
    size_t n = std::min(key.size(), width_);
    std::memcpy(out, key.data(), n);
    std::memset(out + n, ' ', width_ - n);
    PutBigEndian(recno, out + width_);
}

// Takes the next unused block of the last slab, counting from its start: with 128 blocks in the
// slab and 128 free, the first block is at offset 0 and the next one block's bytes further.
// Without free slab blocks it allocates on the heap, and the Block owns that memory.
KeyList::Block KeyList::NewBlock() {
    Block b;
    const size_t bytes = block_capacity_ * entry_size();
    if (slab_free_ > 0) {
        const Slab& slab = *slabs_.back();
        size_t blocks_in_slab = slab.size() / bytes;
        b.data = slab.data() + (blocks_in_slab - slab_free_) * bytes;
        --slab_free_;
    } else {
        b.owned.reset(new char[bytes]);
        b.data = b.owned.get();
    }
    return b;
}

void KeyList::Reserve(size_t count) {
    const size_t bytes = block_capacity_ * entry_size();
    // Example: 1,000,000 entries at 1170 per block need 855 blocks, 14,004,900 bytes; that is
    // above the 1 MiB threshold, so a slab is mapped, and it holds 896 blocks.
    size_t blocks = (count + block_capacity_ - 1) / block_capacity_;
    // Small lists stay on the heap.
    if (blocks * bytes < kHugePage / 2) return;
    auto slab = std::make_unique<Slab>(blocks * bytes);
    if (slab->data() == nullptr) return;
    // slab_free_ now counts only this slab, since NewBlock always carves from slabs_.back().
    slab_free_ = slab->size() / bytes;
    slabs_.push_back(std::move(slab));
}

// Returns the sign of entry minus target. Without with_recno a key shorter than the width is a
// prefix: an entry matching it so far compares greater, so LowerBound lands on the first entry
// beginning with it. With with_recno the rest of the entry is compared with blanks and then the
// record numbers decide: for width 5 and key "AB", entry "AB   " goes on to recno, while "ABC  "
// is greater.
int KeyList::CompareEntry(const char* entry, std::string_view key, uint32_t recno,
                          bool with_recno) const {
    size_t n = std::min(key.size(), width_);
    int c = std::memcmp(entry, key.data(), n);
    if (c != 0) return c;
    if (n < width_) {
        if (!with_recno) return 1;  // the key is a prefix of the entry
        // A full key given shorter than the width: compare against blanks.
        for (size_t i = n; i < width_; ++i) {
            unsigned char e = static_cast<unsigned char>(entry[i]);
            if (e != ' ') return e < ' ' ? -1 : 1;
        }
    }
    if (!with_recno) return 0;
    uint32_t r = GetBigEndian(entry + width_);
    return r < recno ? -1 : (r > recno ? 1 : 0);
}

// Returns blocks_.size() when every block's last entry is below the target; LowerBound turns that
// into End, and Insert into the last block.
size_t KeyList::FindBlock(std::string_view key, uint32_t recno, bool with_recno) const {
    // The first block whose last entry is not less than the target.
    size_t lo = 0, hi = blocks_.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        const Block& b = blocks_[mid];
        if (CompareEntry(EntryPtr(b, b.count - 1), key, recno, with_recno) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

size_t KeyList::IndexInBlock(const Block& b, std::string_view key, uint32_t recno,
                             bool with_recno) const {
    size_t lo = 0, hi = b.count;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (CompareEntry(EntryPtr(b, mid), key, recno, with_recno) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

KeyList::Pos KeyList::LowerBound(std::string_view key, uint32_t recno, bool with_recno) const {
    size_t bi = FindBlock(key, recno, with_recno);
    if (bi >= blocks_.size()) return End();
    return Pos{bi, IndexInBlock(blocks_[bi], key, recno, with_recno)};
}

void KeyList::Insert(std::string_view key, uint32_t recno) {
    const size_t es = entry_size();
    if (blocks_.empty()) {
        blocks_.push_back(NewBlock());
        MakeEntry(key, recno, blocks_[0].data);
        blocks_[0].count = 1;
        size_ = 1;
        return;
    }
    // Insert always compares with record numbers, so equal keys are kept in recno order.
    size_t bi = FindBlock(key, recno, true);
    if (bi >= blocks_.size()) bi = blocks_.size() - 1;  // past every entry: last block
    if (blocks_[bi].count >= block_capacity_) {
        // Split in two halves; appending in order leaves full blocks behind.
        Block& full = blocks_[bi];
        // Normally the full block is cut in half. When the new entry sorts after every entry of
        // the last block, nothing moves: the right block starts empty and receives the entry, so
        // appending in order leaves full blocks behind.
        size_t keep = full.count / 2;
        bool at_end = bi == blocks_.size() - 1 &&
                      CompareEntry(EntryPtr(full, full.count - 1), key, recno, true) < 0;
        if (at_end) keep = full.count;
        Block right = NewBlock();
        right.count = full.count - keep;
        std::memcpy(right.data, full.data + keep * es, right.count * es);
        full.count = keep;
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(bi + 1), std::move(right));
        const Block& left = blocks_[bi];
        // The entry goes to the right half when it sorts after the left half's last entry.
        if (CompareEntry(EntryPtr(left, left.count - 1), key, recno, true) < 0) ++bi;
    }
    Block& b = blocks_[bi];
    const size_t lo = IndexInBlock(b, key, recno, true);
    // Shifts the block's tail up one entry to open slot lo; there is room, because a full block
    // was split above.
    std::memmove(b.data + (lo + 1) * es, b.data + lo * es, (b.count - lo) * es);
    MakeEntry(key, recno, b.data + lo * es);
    ++b.count;
    ++size_;
}

bool KeyList::Erase(std::string_view key, uint32_t recno) {
    Pos p = LowerBound(key, recno, true);
    if (AtEnd(p)) return false;
    Block& b = blocks_[p.block];
    // LowerBound may land on another entry or past the block's end; only an exact key and recno
    // match is erased.
    if (p.index >= b.count || CompareEntry(EntryPtr(b, p.index), key, recno, true) != 0) {
        return false;
    }
    const size_t es = entry_size();
    std::memmove(b.data + p.index * es, b.data + (p.index + 1) * es, (b.count - p.index - 1) * es);
    --b.count;
    --size_;
    // An emptied block is removed, so FindBlock never reads the last entry of an empty block.
    if (b.count == 0) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block));
    return true;
}

void KeyList::Clear() {
    blocks_.clear();
    // Slabs go after the blocks that may point into them.
    slabs_.clear();
    slab_free_ = 0;
    size_ = 0;
}

// Reserving before appending makes the loaded blocks come from one slab.
void KeyList::LoadSorted(const char* entries, size_t count) {
    Clear();
    Reserve(count);
    AppendSorted(entries, count);
}

// The caller guarantees the order; entries are copied as they are, filling the last block to
// capacity before a new one is started.
void KeyList::AppendSorted(const char* entries, size_t count) {
    const size_t es = entry_size();
    while (count > 0) {
        if (blocks_.empty() || blocks_.back().count >= block_capacity_) {
            blocks_.push_back(NewBlock());
        }
        Block& b = blocks_.back();
        size_t n = std::min(count, block_capacity_ - b.count);
        std::memcpy(b.data + b.count * es, entries, n * es);
        b.count += n;
        size_ += n;
        entries += n * es;
        count -= n;
    }
}

// count and size_ are set before the caller writes, so the caller must fill exactly min(count,
// block_capacity()) entries.
char* KeyList::AppendBlock(size_t count) {
    blocks_.push_back(NewBlock());
    Block& b = blocks_.back();
    b.count = std::min(count, block_capacity_);
    size_ += b.count;
    return b.data;
}

KeyList::Pos KeyList::Next(Pos p) const {
    if (AtEnd(p)) return p;
    // Stepping past a block's last entry moves to index 0 of the next block; past the last block
    // that position is End.
    if (++p.index >= blocks_[p.block].count) {
        ++p.block;
        p.index = 0;
    }
    return p;
}

KeyList::Pos KeyList::Prev(Pos p) const {
    // From End this falls through to the last entry of the last block.
    if (p.index > 0 && !AtEnd(p)) {
        --p.index;
        return p;
    }
    // At Begin the position is returned unchanged.
    if (p.block == 0) return p;
    --p.block;
    p.index = blocks_[p.block].count - 1;
    return p;
}

// Last on an empty list is End.
KeyList::Pos KeyList::Last() const {
    if (blocks_.empty()) return End();
    return Pos{blocks_.size() - 1, blocks_.back().count - 1};
}

// The view points into block memory and stays valid only until the list changes.
std::string_view KeyList::KeyAt(const Pos& p) const {
    return std::string_view(EntryPtr(blocks_[p.block], p.index), width_);
}

uint32_t KeyList::RecNoAt(const Pos& p) const {
    return GetBigEndian(EntryPtr(blocks_[p.block], p.index) + width_);
}

// Counts the vector's block slots, every slab at its mapped size whether used or not, and each
// heap-owned block at full capacity.
size_t KeyList::MemoryBytes() const {
    size_t total = blocks_.capacity() * sizeof(Block);
    for (const auto& s : slabs_) total += s->size();
    for (const Block& b : blocks_) {
        if (b.owned) total += block_capacity_ * entry_size();
    }
    return total;
}

}  // namespace quillop::xbase
