#include "xbase/index_file.h"

#include <cstring>

#include "xbase/errors.h"

namespace quillop::xbase {

namespace {

constexpr char kMagic[8] = {'Q', 'u', 'i', 'l', 'l', 'o', 'p', 'X'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFlagsOffset = 12;
constexpr uint32_t kFlagDirty = 1;
constexpr uint32_t kMaxTags = 64;
constexpr uint32_t kMaxKeyWidth = 1024;
constexpr uint32_t kMaxText = 4096;
constexpr size_t kChunk = 1 << 20;

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void Put64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
uint32_t Get32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t{u[0]} | (uint32_t{u[1]} << 8) | (uint32_t{u[2]} << 16) | (uint32_t{u[3]} << 24);
}
uint64_t Get64(const char* p) { return uint64_t{Get32(p)} | (uint64_t{Get32(p + 4)} << 32); }

// A fast running checksum over whole entries; it guards against torn or
// damaged files, not against malice.
class Checksum {
public:
    void Add(const char* data, size_t size) {
        // Whole 8-byte words, whatever the pieces the bytes come in.
        while (size > 0 && pending_size_ > 0) {
            Take(static_cast<unsigned char>(*data++));
            --size;
        }
        for (; size >= 32; data += 32, size -= 32) {
            uint64_t w[4];
            std::memcpy(w, data, 32);
            for (int i = 0; i < 4; ++i) Mix(w[i]);
        }
        for (; size >= 8; data += 8, size -= 8) {
            uint64_t w;
            std::memcpy(&w, data, 8);
            Mix(w);
        }
        while (size-- > 0) Take(static_cast<unsigned char>(*data++));
    }
    uint64_t value() const {
        uint64_t h = lanes_[0] ^ (lanes_[1] * 3) ^ (lanes_[2] * 5) ^ (lanes_[3] * 7) ^ words_;
        if (pending_size_ > 0) h = (h ^ pending_ ^ (uint64_t{pending_size_} << 56)) * kPrime;
        return h ^ (h >> 32);
    }

private:
    static constexpr uint64_t kPrime = 0x100000001B3ull;
    void Take(unsigned char c) {
        pending_ |= uint64_t{c} << (8 * pending_size_);
        if (++pending_size_ == 8) {
            Mix(pending_);
            pending_ = 0;
            pending_size_ = 0;
        }
    }
    // Word k goes to lane k % 4: four independent chains run side by side.
    void Mix(uint64_t w) {
        uint64_t& h = lanes_[words_++ & 3];
        h = (h ^ w) * kPrime;
        h ^= h >> 29;
    }
    uint64_t lanes_[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                          0x27D4EB2F165667C5ull};
    uint64_t words_ = 0;
    uint64_t pending_ = 0;
    unsigned pending_size_ = 0;
};

Status Bad(const std::string& why) { return Status::Error(kErrBadIndex, "index file: " + why); }

class Reader {
public:
    explicit Reader(File& file) : file_(file) {}
    Status Init() {
        auto size = file_.Size();
        if (!size.ok()) return size.status();
        size_ = *size;
        return Status::Ok();
    }
    uint64_t remaining() const { return size_ - pos_; }
    bool Read(void* out, size_t n) {
        if (remaining() < n) return false;
        size_t got = 0;
        if (!file_.ReadAt(pos_, out, n, &got).ok() || got != n) return false;
        pos_ += n;
        return true;
    }
    bool Read32(uint32_t* v) {
        char b[4];
        if (!Read(b, 4)) return false;
        *v = Get32(b);
        return true;
    }
    bool ReadText(std::string* s) {
        uint32_t n = 0;
        if (!Read32(&n) || n > kMaxText || remaining() < n) return false;
        s->resize(n);
        return Read(s->data(), n);
    }

private:
    File& file_;
    uint64_t size_ = 0;
    uint64_t pos_ = 0;
};

}  // namespace

Result<IndexFileHeader> ReadIndexFile(File& file,
                                      const std::function<KeyList*(const TagHeader&)>& on_tag) {
    Reader in(file);
    Status s = in.Init();
    if (!s.ok()) return s;
    char header[kHeaderSize];
    if (!in.Read(header, sizeof header) || std::memcmp(header, kMagic, 8) != 0) {
        return Bad("not an index file");
    }
    if (Get32(header + 8) != kVersion) return Bad("unknown version");
    IndexFileHeader out;
    out.dirty = (Get32(header + kFlagsOffset) & kFlagDirty) != 0;
    out.record_count = Get32(header + 16);
    out.tag_count = Get32(header + 20);
    if (out.tag_count > kMaxTags) return Bad("too many tags");

    for (uint32_t t = 0; t < out.tag_count; ++t) {
        TagHeader tag;
        if (!in.ReadText(&tag.name) || !in.ReadText(&tag.key) || !in.ReadText(&tag.condition) ||
            !in.Read32(&tag.key_width) || !in.Read32(&tag.count)) {
            return Bad("truncated tag header");
        }
        if (tag.key_width == 0 || tag.key_width > kMaxKeyWidth) return Bad("bad key width");
        const size_t es = tag.key_width + 4;
        if (uint64_t{tag.count} * es + 8 > in.remaining()) return Bad("truncated keys");
        KeyList* keys = on_tag(tag);
        if (keys == nullptr || keys->key_width() != tag.key_width) return Bad("unusable tag");
        keys->Clear();
        keys->Reserve(tag.count);
        Checksum sum;
        // Straight into the key list's blocks: the entries are copied once.
        uint32_t left = tag.count;
        while (left > 0) {
            size_t n = std::min<size_t>(left, keys->block_capacity());
            char* block = keys->AppendBlock(n);
            if (!in.Read(block, n * es)) return Bad("short read");
            sum.Add(block, n * es);
            for (size_t i = 0; i < n; ++i) {
                const auto* r = reinterpret_cast<const unsigned char*>(block + i * es + tag.key_width);
                uint32_t recno = (uint32_t{r[0]} << 24) | (uint32_t{r[1]} << 16) |
                                 (uint32_t{r[2]} << 8) | r[3];
                if (recno == 0 || recno > out.record_count) {
                    return Bad("record number out of range");
                }
            }
            left -= static_cast<uint32_t>(n);
        }
        char stored[8];
        if (!in.Read(stored, 8) || Get64(stored) != sum.value()) return Bad("checksum mismatch");
    }
    if (in.remaining() != 0) return Bad("trailing bytes");
    return out;
}

Status WriteIndexFile(FileSystem& fs, const std::string& path, uint32_t record_count,
                      const std::vector<TagToWrite>& tags) {
    std::string temp = path + ".tmp";
    auto opened = fs.Open(temp, OpenMode::kCreate);
    if (!opened.ok()) return opened.status();
    File& file = **opened;
    // The small parts are made in `texts` (kept whole until written: the
    // pieces point into them); the key blocks are written from where they
    // lie, a few megabytes per call.
    std::vector<std::string> texts;
    texts.reserve(2 * tags.size() + 2);
    std::vector<File::Piece> pieces;
    size_t pending = 0;
    uint64_t offset = 0;
    Status s;
    auto write = [&](bool all) {
        if (!s.ok() || pieces.empty() || (!all && pending < (size_t{4} << 20))) return;
        s = file.WriteGathered(offset, pieces.data(), pieces.size());
        offset += pending;
        pieces.clear();
        pending = 0;
    };
    auto add = [&](const char* data, size_t size) {
        if (size == 0) return;
        pieces.push_back(File::Piece{data, size});
        pending += size;
    };
    std::string head;
    head.append(kMagic, 8);
    Put32(head, kVersion);
    Put32(head, 0);
    Put32(head, record_count);
    Put32(head, static_cast<uint32_t>(tags.size()));
    Put64(head, 0);
    std::vector<uint64_t> sums(tags.size());
    for (size_t t = 0; t < tags.size(); ++t) {
        const TagToWrite& tag = tags[t];
        for (const std::string* text : {&tag.header.name, &tag.header.key, &tag.header.condition}) {
            Put32(head, static_cast<uint32_t>(text->size()));
            head.append(*text);
        }
        Put32(head, static_cast<uint32_t>(tag.keys->key_width()));
        Put32(head, static_cast<uint32_t>(tag.keys->size()));
        texts.push_back(std::move(head));
        add(texts.back().data(), texts.back().size());
        head.clear();
        Checksum sum;
        const size_t es = tag.keys->entry_size();
        tag.keys->ForEachBlock([&](const char* entries, size_t count) {
            sum.Add(entries, count * es);
            add(entries, count * es);
            write(false);
        });
        Put64(head, sum.value());
    }
    texts.push_back(std::move(head));
    add(texts.back().data(), texts.back().size());
    write(true);
    opened->reset();
    // The file is not flushed to the disk: the index is made again from the
    // table whenever what a crash left of it fails its checks. The old file
    // goes first, so that the rename is not one that replaces a file (ext4
    // writes such a file out at once).
    if (s.ok()) {
        fs.Remove(path);
        s = fs.Rename(temp, path);
    }
    if (!s.ok()) fs.Remove(temp);
    return s;
}

Status MarkIndexFileDirty(File& file) {
    char flags[4] = {static_cast<char>(kFlagDirty), 0, 0, 0};
    return file.WriteAt(kFlagsOffset, flags, sizeof flags);
}

}  // namespace quillop::xbase
