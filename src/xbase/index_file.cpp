#include "xbase/index_file.h"

#include <cstring>

#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::xbase {

namespace {

constexpr char kMagic[8] = {'Q', 'u', 'i', 'l', 'l', 'o', 'p', 'X'};
// Version 1 stored each entry whole; version 2 (written now) front-codes
// them. Both are read.
constexpr uint32_t kVersionWhole = 1;
constexpr uint32_t kVersion = 2;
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

// `why` is already translated.
Status Bad(const std::string& why) {
    return Status::Error(kErrBadIndex, Text(translate("Engine", "index file: %1"), why));
}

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

// --- Front coding -------------------------------------------------------
//
// Sorted keys share long beginnings, and keys made of a padded field and a
// record number hold a long run of blanks inside. Each entry is written as
// five varints and two byte strings: the count of bytes its key shares with
// the previous key; the count of bytes that follow, then those bytes; the
// length of the blank run after them; the count of bytes after the run up
// to the key's last non-blank byte, then those bytes; and the record number
// (4 bytes, as in the entry). The rest of the key is blanks.

void PutVarint(std::string& out, size_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

bool GetVarint(const char*& p, const char* end, size_t* v) {
    size_t value = 0;
    for (int shift = 0; shift < 28 && p < end; shift += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        value |= size_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) {
            *v = value;
            return true;
        }
    }
    return false;
}

constexpr uint64_t kBlanks = 0x2020202020202020ull;
constexpr size_t kShortestRun = 4;  // shorter blank runs stay in the bytes

uint64_t Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Appends the coded form of `entry` (after `previous`, or first when null).
// Keys are often hundreds of bytes wide: blanks and shared bytes are passed
// eight at a time.
void EncodeEntry(const char* entry, const char* previous, size_t width, std::string& out) {
    size_t used = width;
    while (used >= 8 && Word(entry + used - 8) == kBlanks) used -= 8;
    while (used > 0 && entry[used - 1] == ' ') --used;
    size_t shared = 0;
    if (previous != nullptr) {
        while (shared + 8 <= used && Word(entry + shared) == Word(previous + shared)) shared += 8;
        while (shared < used && entry[shared] == previous[shared]) ++shared;
    }
    // The longest blank run after the shared bytes.
    size_t run_at = used, run = 0;
    for (size_t i = shared; i < used;) {
        if (entry[i] != ' ') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 8 <= used && Word(entry + j) == kBlanks) j += 8;
        while (j < used && entry[j] == ' ') ++j;
        if (j - i > run) {
            run = j - i;
            run_at = i;
        }
        i = j;
    }
    if (run < kShortestRun) {
        run_at = used;
        run = 0;
    }
    PutVarint(out, shared);
    PutVarint(out, run_at - shared);
    out.append(entry + shared, run_at - shared);
    PutVarint(out, run);
    PutVarint(out, used - run_at - run);
    out.append(entry + run_at + run, used - run_at - run);
    out.append(entry + width, 4);
}

// Reads `count` coded entries of `encoded` bytes into `keys`, in blocks.
template <typename Check>
Status DecodeEntries(Reader& in, KeyList& keys, uint32_t count, uint64_t encoded, Checksum* sum,
                     Check check_recno) {
    const size_t width = keys.key_width();
    const size_t es = keys.entry_size();
    const size_t longest = 4 * 5 + width + 4;  // one coded entry at most
    std::string buffer;
    size_t at = 0;
    uint64_t unread = encoded;
    // At least `n` bytes from `at`, or all that is left.
    auto fill = [&](size_t n) {
        if (buffer.size() - at >= n || unread == 0) return true;
        buffer.erase(0, at);
        at = 0;
        const size_t take = static_cast<size_t>(std::min<uint64_t>(unread, kChunk));
        const size_t old = buffer.size();
        buffer.resize(old + take);
        if (!in.Read(buffer.data() + old, take)) return false;
        sum->Add(buffer.data() + old, take);
        unread -= take;
        return true;
    };
    const char* previous = nullptr;
    uint32_t left = count;
    while (left > 0) {
        const size_t n = std::min<size_t>(left, keys.block_capacity());
        char* block = keys.AppendBlock(n);
        for (size_t i = 0; i < n; ++i) {
            if (!fill(longest)) return Bad(translate("Engine", "short read"));
            const char* p = buffer.data() + at;
            const char* end = buffer.data() + buffer.size();
            size_t shared = 0, head = 0, run = 0, tail = 0;
            if (!GetVarint(p, end, &shared) || !GetVarint(p, end, &head) || shared > width ||
                head > width - shared || (previous == nullptr && shared > 0) ||
                static_cast<size_t>(end - p) < head) {
                return Bad(translate("Engine", "bad entry"));
            }
            const char* head_bytes = p;
            p += head;
            if (!GetVarint(p, end, &run) || !GetVarint(p, end, &tail) || run > width - shared - head ||
                tail > width - shared - head - run || static_cast<size_t>(end - p) < tail + 4) {
                return Bad(translate("Engine", "bad entry"));
            }
            char* entry = block + i * es;
            if (shared > 0) std::memcpy(entry, previous, shared);
            std::memcpy(entry + shared, head_bytes, head);
            std::memset(entry + shared + head, ' ', run);
            std::memcpy(entry + shared + head + run, p, tail);
            const size_t filled = shared + head + run + tail;
            std::memset(entry + filled, ' ', width - filled);
            std::memcpy(entry + width, p + tail, 4);
            if (!check_recno(entry)) return Bad(translate("Engine", "record number out of range"));
            at = static_cast<size_t>(p + tail + 4 - buffer.data());
            previous = entry;
        }
        left -= static_cast<uint32_t>(n);
    }
    if (unread != 0 || at != buffer.size()) return Bad(translate("Engine", "bad entry count"));
    return Status::Ok();
}

}  // namespace

Result<IndexFileHeader> ReadIndexFile(File& file,
                                      const std::function<KeyList*(const TagHeader&)>& on_tag) {
    Reader in(file);
    Status s = in.Init();
    if (!s.ok()) return s;
    char header[kHeaderSize];
    if (!in.Read(header, sizeof header) || std::memcmp(header, kMagic, 8) != 0) {
        return Bad(translate("Engine", "not an index file"));
    }
    const uint32_t version = Get32(header + 8);
    if (version != kVersionWhole && version != kVersion) return Bad(translate("Engine", "unknown version"));
    IndexFileHeader out;
    out.dirty = (Get32(header + kFlagsOffset) & kFlagDirty) != 0;
    out.record_count = Get32(header + 16);
    out.tag_count = Get32(header + 20);
    if (out.tag_count > kMaxTags) return Bad(translate("Engine", "too many tags"));

    for (uint32_t t = 0; t < out.tag_count; ++t) {
        TagHeader tag;
        if (!in.ReadText(&tag.name) || !in.ReadText(&tag.key) || !in.ReadText(&tag.condition) ||
            !in.Read32(&tag.key_width) || !in.Read32(&tag.count)) {
            return Bad(translate("Engine", "truncated tag header"));
        }
        if (tag.key_width == 0 || tag.key_width > kMaxKeyWidth) return Bad(translate("Engine", "bad key width"));
        const size_t es = tag.key_width + 4;
        uint64_t encoded = 0;
        if (version == kVersion) {
            char size[8];
            if (!in.Read(size, 8)) return Bad(translate("Engine", "truncated tag header"));
            encoded = Get64(size);
            if (encoded > in.remaining() || in.remaining() - encoded < 8) return Bad(translate("Engine", "truncated keys"));
            // Four varints and a record number: no coded entry is shorter
            // than 8 bytes, so a damaged count cannot ask for more room
            // than the file could fill.
            if (tag.count > encoded / 8) return Bad(translate("Engine", "bad key count"));
        } else if (uint64_t{tag.count} * es + 8 > in.remaining()) {
            return Bad(translate("Engine", "truncated keys"));
        }
        KeyList* keys = on_tag(tag);
        if (keys == nullptr || keys->key_width() != tag.key_width) return Bad(translate("Engine", "unusable tag"));
        keys->Clear();
        keys->Reserve(tag.count);
        Checksum sum;
        auto check_recno = [&](const char* entry) {
            const auto* r = reinterpret_cast<const unsigned char*>(entry + tag.key_width);
            const uint32_t recno = (uint32_t{r[0]} << 24) | (uint32_t{r[1]} << 16) | (uint32_t{r[2]} << 8) | r[3];
            return recno != 0 && recno <= out.record_count;
        };
        if (version == kVersion) {
            s = DecodeEntries(in, *keys, tag.count, encoded, &sum, check_recno);
            if (!s.ok()) return s;
        } else {
            // Straight into the key list's blocks: the entries are copied once.
            uint32_t left = tag.count;
            while (left > 0) {
                size_t n = std::min<size_t>(left, keys->block_capacity());
                char* block = keys->AppendBlock(n);
                if (!in.Read(block, n * es)) return Bad(translate("Engine", "short read"));
                sum.Add(block, n * es);
                for (size_t i = 0; i < n; ++i) {
                    if (!check_recno(block + i * es)) return Bad(translate("Engine", "record number out of range"));
                }
                left -= static_cast<uint32_t>(n);
            }
        }
        char stored[8];
        if (!in.Read(stored, 8) || Get64(stored) != sum.value()) return Bad(translate("Engine", "checksum mismatch"));
    }
    if (in.remaining() != 0) return Bad(translate("Engine", "trailing bytes"));
    return out;
}

Status WriteIndexFile(FileSystem& fs, const std::string& path, uint32_t record_count,
                      const std::vector<TagToWrite>& tags) {
    std::string temp = path + ".tmp";
    auto opened = fs.Open(temp, OpenMode::kCreate);
    if (!opened.ok()) return opened.status();
    File& file = **opened;
    uint64_t offset = 0;
    std::string buffer;
    Status s;
    auto flush = [&] {
        if (s.ok() && !buffer.empty()) {
            s = file.WriteAt(offset, buffer.data(), buffer.size());
            offset += buffer.size();
            buffer.clear();
        }
    };
    buffer.append(kMagic, 8);
    Put32(buffer, kVersion);
    Put32(buffer, 0);
    Put32(buffer, record_count);
    Put32(buffer, static_cast<uint32_t>(tags.size()));
    Put64(buffer, 0);
    for (const TagToWrite& tag : tags) {
        for (const std::string* text : {&tag.header.name, &tag.header.key, &tag.header.condition}) {
            Put32(buffer, static_cast<uint32_t>(text->size()));
            buffer.append(*text);
        }
        Put32(buffer, static_cast<uint32_t>(tag.keys->key_width()));
        Put32(buffer, static_cast<uint32_t>(tag.keys->size()));
        // The coded size goes here once known; the keys start in a buffer
        // of their own, for their checksum.
        const uint64_t size_at = offset + buffer.size();
        Put64(buffer, 0);
        flush();
        const uint64_t keys_at = offset;
        Checksum sum;
        const size_t width = tag.keys->key_width();
        const char* previous = nullptr;
        tag.keys->ForEachEntry([&](const char* entry) {
            EncodeEntry(entry, previous, width, buffer);
            previous = entry;
            if (buffer.size() >= kChunk) {
                sum.Add(buffer.data(), buffer.size());
                flush();
            }
        });
        sum.Add(buffer.data(), buffer.size());
        flush();
        std::string size;
        Put64(size, offset - keys_at);
        if (s.ok()) s = file.WriteAt(size_at, size.data(), size.size());
        Put64(buffer, sum.value());
    }
    flush();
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

uint64_t IndexChecksum(std::string_view bytes) {
    Checksum sum;
    sum.Add(bytes.data(), bytes.size());
    return sum.value();
}

Status MarkIndexFileDirty(File& file) {
    char flags[4] = {static_cast<char>(kFlagDirty), 0, 0, 0};
    return file.WriteAt(kFlagsOffset, flags, sizeof flags);
}

}  // namespace quillop::xbase
