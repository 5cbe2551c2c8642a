// Reading and writing the compound index file of a table (extension
// "nsx"): every tag with its name, key expression, condition and sorted
// entries. The layout is in docs/store-format.md. Both directions stream
// the entries, so a large index never exists twice in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "xbase/file_system.h"
#include "base/status.h"
#include "xbase/keys.h"

namespace quillop::xbase {

struct TagHeader {
    std::string name;
    std::string key;
    std::string condition;
    uint32_t key_width = 0;
    uint32_t count = 0;
};

struct IndexFileHeader {
    uint32_t record_count = 0;  // records of the table when the file was written
    bool dirty = false;         // the table was being changed and was not closed
    uint32_t tag_count = 0;
};

// Reads a whole index file. For each tag `on_tag` answers the key list to
// fill (of the tag's width), or nullptr to give up. Any inconsistency gives
// kErrBadIndex; the reader never reads outside the file.
Result<IndexFileHeader> ReadIndexFile(File& file,
                                      const std::function<KeyList*(const TagHeader&)>& on_tag);

struct TagToWrite {
    TagHeader header;
    const KeyList* keys = nullptr;
};

// Writes the file through a temporary name and a rename, so a reader sees
// either the old or the new file.
Status WriteIndexFile(FileSystem& fs, const std::string& path, uint32_t record_count,
                      const std::vector<TagToWrite>& tags);

// The checksum stored after a tag's entries, of their bytes as stored.
uint64_t IndexChecksum(std::string_view bytes);

// Marks an existing index file as being changed (dirty), in place.
Status MarkIndexFileDirty(File& file);

}  // namespace quillop::xbase
