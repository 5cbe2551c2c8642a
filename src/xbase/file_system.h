// The one small file-system interface through which every store file is
// read and written, so that tests can inject a full disk, a short write or
// a corrupt block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::xbase {

class File {
public:
    virtual ~File() = default;

    // Reads up to `size` bytes at `offset`; `*got` receives the count read,
    // less than `size` only at the end of the file.
    virtual Status ReadAt(uint64_t offset, void* buffer, size_t size, size_t* got) = 0;
    // Writes all `size` bytes at `offset` or fails.
    virtual Status WriteAt(uint64_t offset, const void* data, size_t size) = 0;
    virtual Result<uint64_t> Size() = 0;
    virtual Status Truncate(uint64_t size) = 0;
    // Flushes what the kernel holds to the disk.
    virtual Status Sync() = 0;
    // Asks the kernel to start writing out what it holds of the file,
    // without waiting, so that a later Sync has little left to do.
    virtual void StartWriteback() {}

    // Advisory locks, held until the file is closed. They conflict between
    // openings, also inside one process.
    virtual bool TryLockShared() = 0;
    virtual bool TryLockExclusive() = 0;
    // A lock that only one opening can hold: the right to write.
    virtual bool TryLockWriter() = 0;
};

enum class OpenMode {
    kRead,        // existing file, read only
    kReadWrite,   // existing file
    kCreate,      // new or truncated file, read and write
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Result<std::unique_ptr<File>> Open(const std::string& path, OpenMode mode) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    virtual Status Remove(const std::string& path) = 0;
    virtual Status Rename(const std::string& from, const std::string& to) = 0;
    virtual Status CreateDirectories(const std::string& path) = 0;
    // Names (not paths) of the entries of a folder; empty when unreadable.
    virtual std::vector<std::string> List(const std::string& dir) = 0;
};

// The real file system. The returned object lives for the whole process.
FileSystem* DefaultFileSystem();

// Joins a folder and a name with exactly one "/" between them.
std::string JoinPath(const std::string& dir, const std::string& name);
std::string DirName(const std::string& path);
std::string BaseName(const std::string& path);

// Finds an entry of `dir` whose name equals `name` without regard to ASCII
// case and answers its path; answers JoinPath(dir, name) when none exists.
std::string FindCaseless(FileSystem& fs, const std::string& dir, const std::string& name);

}  // namespace quillop::xbase
