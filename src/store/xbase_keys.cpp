#include "store/xbase_keys.h"

#include <algorithm>
#include <cstring>

namespace quillop::xbase {

namespace {
constexpr size_t kBlockBytes = 16 * 1024;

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

KeyList::KeyList(size_t key_width)
    : width_(key_width), block_capacity_(std::max<size_t>(16, kBlockBytes / (key_width + 4))) {}

void KeyList::MakeEntry(std::string_view key, uint32_t recno, char* out) const {
    size_t n = std::min(key.size(), width_);
    std::memcpy(out, key.data(), n);
    std::memset(out + n, ' ', width_ - n);
    PutBigEndian(recno, out + width_);
}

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

size_t KeyList::FindBlock(std::string_view key, uint32_t recno, bool with_recno) const {
    // The first block whose last entry is not less than the target.
    size_t lo = 0, hi = blocks_.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        const Block& b = *blocks_[mid];
        if (CompareEntry(EntryPtr(b, b.count - 1), key, recno, with_recno) < 0) {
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
    const Block& b = *blocks_[bi];
    size_t lo = 0, hi = b.count;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (CompareEntry(EntryPtr(b, mid), key, recno, with_recno) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return Pos{bi, lo};
}

void KeyList::Insert(std::string_view key, uint32_t recno) {
    const size_t es = entry_size();
    if (blocks_.empty()) {
        auto b = std::make_unique<Block>();
        b->data.resize(es);
        MakeEntry(key, recno, b->data.data());
        b->count = 1;
        blocks_.push_back(std::move(b));
        size_ = 1;
        return;
    }
    size_t bi = FindBlock(key, recno, true);
    if (bi >= blocks_.size()) bi = blocks_.size() - 1;  // past every entry: last block
    Block* b = blocks_[bi].get();
    if (b->count >= block_capacity_) {
        // Split in two halves; appending in order leaves full blocks behind.
        auto right = std::make_unique<Block>();
        size_t keep = b->count / 2;
        if (bi == blocks_.size() - 1 &&
            CompareEntry(EntryPtr(*b, b->count - 1), key, recno, true) < 0) {
            keep = b->count;
        }
        right->data.assign(b->data.begin() + static_cast<std::ptrdiff_t>(keep * es),
                           b->data.begin() + static_cast<std::ptrdiff_t>(b->count * es));
        right->count = b->count - keep;
        b->data.resize(keep * es);
        b->count = keep;
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(bi + 1), std::move(right));
        if (b->count == 0 ||
            CompareEntry(EntryPtr(*b, b->count - 1), key, recno, true) < 0) {
            ++bi;
            b = blocks_[bi].get();
        }
    }
    size_t lo = 0, hi = b->count;
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (CompareEntry(EntryPtr(*b, mid), key, recno, true) < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (b->data.capacity() < (b->count + 1) * es) b->data.reserve(block_capacity_ * es);
    b->data.insert(b->data.begin() + static_cast<std::ptrdiff_t>(lo * es), es, ' ');
    MakeEntry(key, recno, b->data.data() + lo * es);
    ++b->count;
    ++size_;
}

bool KeyList::Erase(std::string_view key, uint32_t recno) {
    Pos p = LowerBound(key, recno, true);
    if (AtEnd(p)) return false;
    Block& b = *blocks_[p.block];
    if (p.index >= b.count || CompareEntry(EntryPtr(b, p.index), key, recno, true) != 0) {
        return false;
    }
    const size_t es = entry_size();
    b.data.erase(b.data.begin() + static_cast<std::ptrdiff_t>(p.index * es),
                 b.data.begin() + static_cast<std::ptrdiff_t>((p.index + 1) * es));
    --b.count;
    --size_;
    if (b.count == 0) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block));
    return true;
}

void KeyList::Clear() {
    blocks_.clear();
    size_ = 0;
}

void KeyList::LoadSorted(const char* entries, size_t count) {
    Clear();
    AppendSorted(entries, count);
}

void KeyList::AppendSorted(const char* entries, size_t count) {
    const size_t es = entry_size();
    while (count > 0) {
        if (blocks_.empty() || blocks_.back()->count >= block_capacity_) {
            auto b = std::make_unique<Block>();
            b->data.reserve(block_capacity_ * es);
            blocks_.push_back(std::move(b));
        }
        Block& b = *blocks_.back();
        size_t n = std::min(count, block_capacity_ - b.count);
        b.data.insert(b.data.end(), entries, entries + n * es);
        b.count += n;
        size_ += n;
        entries += n * es;
        count -= n;
    }
}

KeyList::Pos KeyList::Next(Pos p) const {
    if (AtEnd(p)) return p;
    if (++p.index >= blocks_[p.block]->count) {
        ++p.block;
        p.index = 0;
    }
    return p;
}

KeyList::Pos KeyList::Prev(Pos p) const {
    if (p.index > 0 && !AtEnd(p)) {
        --p.index;
        return p;
    }
    if (p.block == 0) return p;
    --p.block;
    p.index = blocks_[p.block]->count - 1;
    return p;
}

KeyList::Pos KeyList::Last() const {
    if (blocks_.empty()) return End();
    return Pos{blocks_.size() - 1, blocks_.back()->count - 1};
}

std::string_view KeyList::KeyAt(const Pos& p) const {
    return std::string_view(EntryPtr(*blocks_[p.block], p.index), width_);
}

uint32_t KeyList::RecNoAt(const Pos& p) const {
    return GetBigEndian(EntryPtr(*blocks_[p.block], p.index) + width_);
}

size_t KeyList::MemoryBytes() const {
    size_t total = blocks_.capacity() * sizeof(void*);
    for (const auto& b : blocks_) total += sizeof(Block) + b->data.capacity();
    return total;
}

}  // namespace quillop::xbase
