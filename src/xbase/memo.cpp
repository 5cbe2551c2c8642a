/*
 * Stores memos in a block file whose 512-byte header keeps the next free block in bytes 0 to 3,
 * the block size in bytes 6 and 7, and the magic in bytes 8 to 15, all big-endian. Write picks its
 * target among the caller's scratch memo, the free runs collected by Free, and the end of the
 * file, and lays down the 8-byte memo header that Read and BlocksOf parse. The next-free pointer
 * lives in memory and reaches the disk only through Sync; ReloadHeader recovers blocks appended
 * past it. An optional cache keyed by first block modulo kCacheSlots serves Read, and Forget keeps
 * it in step with overwrites.
 */
#include "xbase/memo.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::xbase {

namespace {
constexpr char kMagic[8] = {'Q', 'u', 'i', 'l', 'l', 'o', 'p', 'M'};
// The kind stored in the first 4 bytes of each memo header; Read does not check it.
constexpr uint32_t kTextKind = 1;

void Put32(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}
uint32_t Get32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
}  // namespace

Status MemoFile::Create(FileSystem& fs, const std::string& path, uint32_t block_size) {
    // The block size must divide the 512-byte header and be at least 16; with 64 the header takes
    // blocks 0 to 7 and the first memo goes to block 8.
    if (block_size < 16 || block_size > kHeaderSize || kHeaderSize % block_size != 0) {
        return Status::Error(kErrBadDefinition, "bad memo block size");
    }
    auto file = fs.Open(path, OpenMode::kCreate);
    if (!file.ok()) return file.status();
    unsigned char header[kHeaderSize] = {};
    // The first free block is the first one after the header.
    Put32(kHeaderSize / block_size, header);
    header[6] = static_cast<unsigned char>(block_size >> 8);
    header[7] = static_cast<unsigned char>(block_size);
    std::memcpy(header + 8, kMagic, sizeof kMagic);
    return (*file)->WriteAt(0, header, sizeof header);
}

Status MemoFile::Open(FileSystem& fs, const std::string& path, bool writable) {
    auto file = fs.Open(path, writable ? OpenMode::kReadWrite : OpenMode::kRead);
    if (!file.ok()) return file.status();
    file_ = std::move(file).value();
    path_ = path;
    Status s = ReloadHeader();
    if (!s.ok()) file_.reset();
    return s;
}

Status MemoFile::ReloadHeader() {
    unsigned char header[16];
    size_t got = 0;
    Status s = file_->ReadAt(0, header, sizeof header, &got);
    if (!s.ok()) return s;
    auto size = file_->Size();
    if (!size.ok()) return size.status();
    file_size_ = *size;
    if (got != sizeof header || std::memcmp(header + 8, kMagic, sizeof kMagic) != 0) {
        return Status::Error(kErrBadMemo, Text(translate("Engine", "not a memo file: %1"), path_));
    }
    block_size_ = (uint32_t{header[6]} << 8) | header[7];
    next_free_ = Get32(header);
    // The same size rules as Create, and the pointer may not point into the header.
    if (block_size_ < 16 || block_size_ > kHeaderSize || kHeaderSize % block_size_ != 0 ||
        next_free_ < kHeaderSize / block_size_) {
        return Status::Error(kErrBadMemo, Text(translate("Engine", "damaged memo header: %1"), path_));
    }
    // The header is written back when the file is flushed, not after every
    // memo added at the end: memos past the pointer (a process that died in
    // between) are kept by starting after the last whole block. A header
    // that points past the data is harmless: the pointer wins.
    const uint64_t blocks_in_file = (file_size_ + block_size_ - 1) / block_size_;
    if (blocks_in_file > next_free_ && blocks_in_file < UINT32_MAX) next_free_ = static_cast<uint32_t>(blocks_in_file);
    header_stale_ = false;
    return Status::Ok();
}

// Writes only the 4-byte pointer; the block size and magic are left as they are.
Status MemoFile::WriteHeader() {
    unsigned char p[4];
    Put32(next_free_, p);
    Status s = file_->WriteAt(0, p, sizeof p);
    if (s.ok()) header_stale_ = false;
    return s;
}

Status MemoFile::Sync() {
    if (!file_) return Status::Ok();
    // The header is written before the flush so the flush covers it.
    if (header_stale_) {
        Status s = WriteHeader();
        if (!s.ok()) return s;
    }
    return file_->Sync();
}

// Any change, on or off, empties every slot.
void MemoFile::SetCaching(bool on) {
    cache_.clear();
    if (on) cache_.resize(kCacheSlots);
}

// Clears the slots of blocks first to first+blocks-1 that hold exactly that block. A run of
// kCacheSlots blocks or more would touch every slot, so the cache is emptied instead.
void MemoFile::Forget(uint32_t first, uint32_t blocks) {
    if (cache_.empty()) return;
    if (blocks >= kCacheSlots) {
        SetCaching(true);
        return;
    }
    for (uint32_t b = first; b < first + blocks; ++b) {
        CachedMemo& slot = cache_[b % kCacheSlots];
        if (slot.block == b) slot.block = 0;
    }
}

Result<std::string> MemoFile::Read(uint32_t block) {
    // Block 0 is the empty memo and needs no file.
    if (block == 0) return std::string();
    if (!file_) return Status::Error(kErrNotOpen, "memo file not open");
    if (!cache_.empty() && cache_[block % kCacheSlots].block == block) return cache_[block % kCacheSlots].data;
    uint64_t offset = uint64_t{block} * block_size_;
    // A block inside the header, or one whose 8-byte header would end past the known size, is
    // refused, but only after the size has been refreshed once.
    if (block < kHeaderSize / block_size_ || offset + 8 > file_size_) {
        // The file may have grown through another opening.
        auto size = file_->Size();
        if (size.ok()) file_size_ = *size;
        if (block < kHeaderSize / block_size_ || offset + 8 > file_size_) {
            return Status::Error(kErrBadMemo, Text(translate("Engine", "memo block %1 outside %2"), block, path_));
        }
    }
    unsigned char header[8];
    size_t got = 0;
    Status s = file_->ReadAt(offset, header, sizeof header, &got);
    if (!s.ok()) return s;
    uint32_t length = Get32(header + 4);
    // The length is checked against kMaxMemo and the file end before the buffer is allocated.
    if (got != 8 || length > kMaxMemo || offset + 8 + length > file_size_) {
        return Status::Error(kErrBadMemo, Text(translate("Engine", "damaged memo block %1 in %2"), block, path_));
    }
    std::string data(length, '\0');
    s = file_->ReadAt(offset + 8, data.data(), length, &got);
    if (!s.ok()) return s;
    if (got != length) return Status::Error(kErrBadMemo, Text(translate("Engine", "memo cut short in %1"), path_));
    // The cache is filled only after a whole read, so it never holds a cut memo.
    if (!cache_.empty()) cache_[block % kCacheSlots] = {block, data};
    return data;
}

// Example: length 100 at block size 64 takes (100 + 8 + 63) / 64 = 2 blocks. A run that would
// reach past next_free_ is not taken as a memo and gives 0.
uint32_t MemoFile::BlocksOf(uint32_t block) {
    if (block < kHeaderSize / block_size_ || block >= next_free_) return 0;
    unsigned char header[8];
    size_t got = 0;
    if (!file_->ReadAt(uint64_t{block} * block_size_, header, 8, &got).ok() || got != 8) return 0;
    uint32_t length = Get32(header + 4);
    if (length > kMaxMemo) return 0;
    uint32_t blocks = static_cast<uint32_t>((uint64_t{length} + 8 + block_size_ - 1) / block_size_);
    return block + blocks <= next_free_ ? blocks : 0;
}

// The run goes into free_ keyed by its size; a block that is not a memo is ignored.
void MemoFile::Free(uint32_t block) {
    if (!file_) return;
    uint32_t blocks = BlocksOf(block);
    if (blocks > 0) free_.emplace(blocks, block);
}

Result<uint32_t> MemoFile::Write(std::string_view data, uint32_t scratch_block) {
    if (!file_) return Status::Error(kErrNotOpen, "memo file not open");
    if (data.empty()) return uint32_t{0};
    if (data.size() > kMaxMemo) return Status::Error(kErrFieldValue, translate("Engine", "text too long to be stored"));
    // Blocks for the 8-byte header plus the data: 200 bytes at 64 per block take (208 + 63) / 64 =
    // 4.
    const uint32_t needed =
        static_cast<uint32_t>((uint64_t{data.size()} + 8 + block_size_ - 1) / block_size_);
    uint32_t target = 0;
    if (scratch_block != 0 && BlocksOf(scratch_block) >= needed) {
        target = scratch_block;
    } else {
        // Best fit: the smallest free run that is not shorter than needed.
        auto it = free_.lower_bound(needed);
        if (it != free_.end()) {
            // Example: a run of 6 blocks at block 40, used for a memo of 4, leaves a run of 2 at
            // block 44.
            target = it->second;
            // What the memo leaves of the freed run stays free.
            if (it->first > needed) free_.emplace(it->first - needed, target + needed);
            free_.erase(it);
        }
    }
    // Reused blocks are not padded: their old tail stays behind the new memo, and the length in
    // its header tells where the memo ends.
    bool append = target == 0;
    if (append) target = next_free_;
    std::vector<unsigned char> buffer(8 + data.size());
    Put32(kTextKind, buffer.data());
    Put32(static_cast<uint32_t>(data.size()), buffer.data() + 4);
    std::memcpy(buffer.data() + 8, data.data(), data.size());
    // Pad an appended memo to whole blocks so the file ends on a block.
    uint64_t offset = uint64_t{target} * block_size_;
    if (append) buffer.resize(uint64_t{needed} * block_size_, 0);
    // Whatever was kept of the blocks overwritten is gone, written or not.
    Forget(target, needed);
    Status s = file_->WriteAt(offset, buffer.data(), buffer.size());
    if (!s.ok()) return s;
    // The cache keeps the data without its header, as Read returns it.
    if (!cache_.empty()) cache_[target % kCacheSlots] = {target, std::string(data)};
    // Only an append moves the pointer and the known size; the header on disk waits for Sync.
    if (append) {
        next_free_ = target + needed;
        if (offset + buffer.size() > file_size_) file_size_ = offset + buffer.size();
        header_stale_ = true;
    }
    return target;
}

}  // namespace quillop::xbase
