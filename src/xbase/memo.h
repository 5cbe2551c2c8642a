// The memo file of a table (extension "smt"): a 512-byte header, then memos
// in blocks. Each memo starts a block with an 8-byte header holding its kind
// and its length, so a memo holds any bytes. The layout is in
// docs/store-format.md.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "xbase/file_system.h"
#include "base/status.h"

namespace quillop::xbase {

class MemoFile {
public:
    static constexpr uint32_t kDefaultBlockSize = 64;
    static constexpr uint32_t kHeaderSize = 512;
    static constexpr uint32_t kMaxMemo = 64u * 1024 * 1024;

    static Status Create(FileSystem& fs, const std::string& path,
                         uint32_t block_size = kDefaultBlockSize);

    Status Open(FileSystem& fs, const std::string& path, bool writable);
    void Close() {
        file_.reset();
        cache_.clear();
    }
    bool is_open() const { return file_ != nullptr; }

    // Reads the memo at `block`; block 0 is the empty memo. A block that
    // does not hold a memo gives kErrBadMemo, never a read outside the file.
    Result<std::string> Read(uint32_t block);
    // Stores `data` and answers its block (0 for an empty memo). The memo
    // at `scratch_block`, which no committed record refers to, may be
    // overwritten when the data fits in its blocks; else freed blocks are
    // reused, else the data goes to the end of the file.
    Result<uint32_t> Write(std::string_view data, uint32_t scratch_block);
    // The memo at `block` is no longer referred to by any committed record:
    // its blocks may be reused for the rest of this opening.
    void Free(uint32_t block);
    // Reads the header again (after another opening may have written).
    Status ReloadHeader();
    // Writes the header back when memos were added, then flushes.
    Status Sync();

    uint32_t block_size() const { return block_size_; }
    uint32_t next_free() const { return next_free_; }
    // Keeps the memos read or written in memory, for an opening that holds
    // the table's writer lock (nobody else writes the file meanwhile); off
    // forgets them.
    void SetCaching(bool on);

private:
    Status WriteHeader();
    // Blocks taken by the memo at `block`, or 0 when it is not a memo.
    uint32_t BlocksOf(uint32_t block);
    std::unique_ptr<File> file_;
    std::string path_;
    uint32_t block_size_ = kDefaultBlockSize;
    uint32_t next_free_ = 0;
    uint64_t file_size_ = 0;
    bool header_stale_ = false;  // next_free_ is ahead of the header on disk
    std::multimap<uint32_t, uint32_t> free_;  // blocks taken -> first block

    // One slot per first block modulo the slot count.
    struct CachedMemo {
        uint32_t block = 0;
        std::string data;
    };
    static constexpr size_t kCacheSlots = 1024;
    std::vector<CachedMemo> cache_;  // empty when not caching
    void Forget(uint32_t first, uint32_t blocks);
};

}  // namespace quillop::xbase
