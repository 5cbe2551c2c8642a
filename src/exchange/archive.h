// Reading and writing the program's archives (ZIP, optionally in volumes,
// see zip_volumes.h) through libzip. Entries are flat file names.
#pragma once

#include <zip.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::exchange {

// Compression levels of the exchange window: 1 fastest, 2 normal, 3
// maximum. At 1 and 2 files that are compressed already are stored as
// they are.
class ArchiveWriter {
public:
    // A new archive replacing `path` (and its volumes) once written;
    // `volume_size` 0 writes one file.
    static Result<std::unique_ptr<ArchiveWriter>> Create(const std::string& path, uint64_t volume_size, int level);
    ~ArchiveWriter();

    // Adds the file at `file` as `entry`; a file that cannot be read is
    // passed over (false).
    bool AddFile(const std::string& entry, const std::string& file);
    bool Has(const std::string& entry) const;
    size_t count() const { return entries_.size(); }
    // Writes the archive. `progress` gets the share done (0 to 1);
    // `cancelled` answering true stops it, and nothing is left of it.
    Status Write(const std::function<void(double)>& progress, const std::function<bool()>& cancelled);

private:
    ArchiveWriter() = default;
    zip_t* zip_ = nullptr;
    int level_ = 3;
    std::vector<std::string> entries_;
    std::function<void(double)> progress_;
    std::function<bool()> cancelled_;
};

class ArchiveReader {
public:
    // Opens `path` with its volumes; an error names what is wrong.
    static Result<std::unique_ptr<ArchiveReader>> Open(const std::string& path);
    ~ArchiveReader();

    const std::vector<std::string>& entries() const { return entries_; }
    bool Has(const std::string& entry) const;
    // Writes entry `entry` to `target` (through a temporary file beside it),
    // readable by its owner only and dated as the archive dates it. An
    // entry that expands beyond `at_most` bytes is refused (kTooLarge) and
    // leaves nothing.
    Status Extract(const std::string& entry, const std::string& target, uint64_t at_most = UINT64_MAX);
    static constexpr int kTooLarge = 3002;

private:
    ArchiveReader() = default;
    zip_t* zip_ = nullptr;
    std::vector<std::string> entries_;
};

}  // namespace quillop::exchange
