/*
 * Implements the file-system interface on POSIX calls: PosixFile wraps one open descriptor and
 * PosixFileSystem opens, stats, removes, renames, makes and lists paths. Every failing call saves
 * errno at once and passes it with a translated step message to ErrnoText, which builds the text
 * of the returned Status. DefaultFileSystem hands out one shared PosixFileSystem, and the path
 * helpers below it only split or join strings, except FindCaseless, which also asks the given file
 * system.
 */
#include "xbase/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/text.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::xbase {
namespace {

// `what` names the failed step and its file; `err` (the errno of the
// failed call, taken before the message is made) tells why.
std::string ErrnoText(int err, const std::string& what) {
    // A full disk or an exhausted quota gets its own message, and the strerror text is dropped.
    if (err == ENOSPC || err == EDQUOT) return Text(translate("Engine", "the disk is full: %1"), what);
    return what + ": " + std::strerror(err);
}

// Owns `fd_` and closes it on destruction; `path_` is kept only to name the file in error
// messages.
class PosixFile final : public File {
public:
    PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixFile() override { ::close(fd_); }

    Status ReadAt(uint64_t offset, void* buffer, size_t size, size_t* got) override {
        size_t done = 0;
        auto* out = static_cast<char*>(buffer);
        // pread may return fewer bytes than asked, so it loops; EINTR is retried and 0 means end
        // of file. Example: a 100-byte file and ReadAt(90, buf, 20) gives `*got` 10 and Ok.
        while (done < size) {
            ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR) continue;
                *got = done;
                // errno is copied before Text and translate run, since those calls may change it.
                const int err = errno;
                return Status::Error(xbase::kErrRead, ErrnoText(err, Text(translate("Engine", "cannot read %1"), path_)));
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        *got = done;
        return Status::Ok();
    }

    Status WriteAt(uint64_t offset, const void* data, size_t size) override {
        size_t done = 0;
        const auto* in = static_cast<const char*>(data);
        // Short writes go on from where the previous one stopped until all `size` bytes are
        // written.
        while (done < size) {
            ssize_t n = ::pwrite(fd_, in + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR) continue;
                const int err = errno;
                return Status::Error(xbase::kErrWrite, ErrnoText(err, Text(translate("Engine", "cannot write %1"), path_)));
            }
            done += static_cast<size_t>(n);
        }
        return Status::Ok();
    }

    Result<uint64_t> Size() override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            const int err = errno;
            return Status::Error(xbase::kErrRead, ErrnoText(err, Text(translate("Engine", "cannot read the size of %1"), path_)));
        }
        return static_cast<uint64_t>(st.st_size);
    }

    Status Truncate(uint64_t size) override {
        if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
            const int err = errno;
            return Status::Error(xbase::kErrWrite, ErrnoText(err, Text(translate("Engine", "cannot shorten %1"), path_)));
        }
        return Status::Ok();
    }

    // Offset 0 and length 0 cover the whole file; the write flag only starts writeback without
    // waiting, and its result is ignored.
    void StartWriteback() override { ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE); }

    Status Sync() override {
        // fdatasync flushes the data and the metadata needed to read it back.
        if (::fdatasync(fd_) != 0) {
            const int err = errno;
            return Status::Error(xbase::kErrWrite, ErrnoText(err, Text(translate("Engine", "cannot write %1 to the disk"), path_)));
        }
        return Status::Ok();
    }

    // flock locks belong to the open file description, so two openings in one process conflict
    // too; LOCK_NB makes a held lock answer false at once instead of blocking.
    bool TryLockShared() override { return ::flock(fd_, LOCK_SH | LOCK_NB) == 0; }
    bool TryLockExclusive() override { return ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

    bool TryLockWriter() override {
        // An open-file-description lock on one byte far past any real data:
        // it conflicts with every other opening, in this process or another.
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = 0x7FFFFFF0;
        fl.l_len = 1;
        return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
    }

private:
    int fd_;
    std::string path_;
};

class PosixFileSystem final : public FileSystem {
public:
    Result<std::unique_ptr<File>> Open(const std::string& path, OpenMode mode) override {
        // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
        int flags = O_CLOEXEC;
        switch (mode) {
            case OpenMode::kRead: flags |= O_RDONLY; break;
            case OpenMode::kReadWrite: flags |= O_RDWR; break;
            case OpenMode::kCreate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        }
        // The 0600 mode takes effect only when kCreate makes a new file.
        int fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) {
            int code = mode == OpenMode::kCreate ? xbase::kErrCreate : xbase::kErrOpen;
            const int err = errno;
            return Status::Error(code, ErrnoText(err, Text(translate("Engine", "cannot open %1"), path)));
        }
        return std::unique_ptr<File>(new PosixFile(fd, path));
    }

    bool Exists(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }

    bool IsDirectory(const std::string& path) override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    Status Remove(const std::string& path) override {
        // A file that is already gone counts as removed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            const int err = errno;
            return Status::Error(xbase::kErrWrite, ErrnoText(err, Text(translate("Engine", "cannot delete %1"), path)));
        }
        return Status::Ok();
    }

    Status Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            const int err = errno;
            return Status::Error(xbase::kErrWrite, ErrnoText(err, Text(translate("Engine", "cannot rename %1"), from)));
        }
        return Status::Ok();
    }

    // Folders the store makes are for the user alone (0700): captured
    // pages may hold what passwords and cookies opened.
    Status CreateDirectories(const std::string& path) override {
        std::string made;
        // Each prefix ending before a '/' is made in turn, then the whole path. Example: "/a/b"
        // gives "" (skipped), "/a", "/a/b".
        for (size_t start = 0; start <= path.size();) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            made = path.substr(0, end);
            start = end + 1;
            if (made.empty() || IsDirectory(made)) continue;
            // EEXIST is accepted when a folder is now there, as when another creator made it
            // between the check and mkdir.
            if (::mkdir(made.c_str(), 0700) != 0 && (errno != EEXIST || !IsDirectory(made))) {
                // EEXIST with no folder there: a file stands in the way.
                const int err = errno == EEXIST ? ENOTDIR : errno;
                return Status::Error(xbase::kErrCreate, ErrnoText(err, Text(translate("Engine", "cannot create %1"), made)));
            }
        }
        // Catches a path that no step created, such as one whose last piece is an existing file
        // skipped by no check.
        if (!IsDirectory(path)) return Status::Error(xbase::kErrCreate, Text(translate("Engine", "cannot create %1"), path));
        return Status::Ok();
    }

    std::vector<std::string> List(const std::string& dir) override {
        std::vector<std::string> names;
        std::error_code ec;
        // The error_code overloads throw nothing: an unreadable folder gives an empty list, and an
        // error partway returns the names read so far.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end;
             it.increment(ec)) {
            names.push_back(it->path().filename().string());
        }
        return names;
    }
};

}  // namespace

FileSystem* DefaultFileSystem() {
    // A function-local static, built on first call; C++ makes that first construction run once
    // even across threads.
    static PosixFileSystem fs;
    return &fs;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
    // Examples: ("", "x") gives "x", ("a/", "x") gives "a/x", ("a", "x") gives "a/x".
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string DirName(const std::string& path) {
    auto slash = path.rfind('/');
    // Examples: "a" gives ".", "/a" gives "/", "a/b" gives "a".
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    // Example: "a/b" gives "b"; a trailing slash, as in "a/b/", gives "".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FindCaseless(FileSystem& fs, const std::string& dir, const std::string& name) {
    std::string exact = JoinPath(dir, name);
    // The exact name is tried first so that most lookups skip listing the folder.
    if (fs.Exists(exact)) return exact;
    for (const std::string& entry : fs.List(dir)) {
        if (EqualsNoCase(entry, name)) return JoinPath(dir, entry);
    }
    // With no match, the plain join is answered even though nothing exists there.
    return exact;
}

}  // namespace quillop::xbase
