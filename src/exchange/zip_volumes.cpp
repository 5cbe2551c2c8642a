/*
 * Implements a libzip source whose state object, Volumes, answers every read and write command
 * over a set of volume files. For reading, stat and open list the existing volumes and their
 * sizes, and each read maps the single stream position onto a volume and an offset within it. For
 * writing, temporary ".part" files are opened one per volume as the write position crosses each
 * volume boundary. The commit syncs and closes them, removes older volumes beyond the new count
 * and renames the temporaries into place. NewVolumeSource creates the object, and libzip's FREE
 * command deletes it; the destructor closes any read files and discards any uncommitted
 * temporaries.
 */
#include "exchange/zip_volumes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quillop::exchange {

namespace {

class Volumes {
public:
    // error_ is initialised here because any command may set it and libzip reads it through
    // ZIP_SOURCE_ERROR.
    Volumes(std::string archive, uint64_t volume_size) : archive_(std::move(archive)), volume_size_(volume_size) {
        zip_error_init(&error_);
    }
    // A source dropped without a commit removes its temporary files here, which leaves the
    // existing volumes untouched.
    ~Volumes() {
        CloseRead();
        Rollback();
        zip_error_fini(&error_);
    }

    // Dispatches one libzip command; a failing command returns -1 after recording the cause in
    // error_.
    zip_int64_t Call(void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
        switch (cmd) {
            case ZIP_SOURCE_OPEN: return OpenRead();
            case ZIP_SOURCE_READ: return Read(static_cast<char*>(data), len);
            case ZIP_SOURCE_CLOSE: CloseRead(); return 0;
            case ZIP_SOURCE_STAT: return Stat(static_cast<zip_stat_t*>(data), len);
            case ZIP_SOURCE_SEEK: {
                // libzip works out the new offset from the current position and the total size,
                // and sets error_ when the offset would fall outside the stream.
                const zip_int64_t at = zip_source_seek_compute_offset(read_pos_, read_size_, data, len, &error_);
                if (at < 0) return -1;
                read_pos_ = static_cast<uint64_t>(at);
                return 0;
            }
            case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(read_pos_);
            case ZIP_SOURCE_BEGIN_WRITE: return BeginWrite();
            case ZIP_SOURCE_WRITE: return Write(static_cast<const char*>(data), len);
            case ZIP_SOURCE_SEEK_WRITE: {
                const zip_int64_t at = zip_source_seek_compute_offset(write_pos_, write_size_, data, len, &error_);
                if (at < 0) return -1;
                write_pos_ = static_cast<uint64_t>(at);
                return 0;
            }
            case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(write_pos_);
            case ZIP_SOURCE_COMMIT_WRITE: return Commit();
            case ZIP_SOURCE_ROLLBACK_WRITE: Rollback(); return 0;
            // REMOVE deletes the volumes on disk, from volume 1 up to the first one missing.
            case ZIP_SOURCE_REMOVE: RemoveVolumes(archive_); return 0;
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, len);
            // The object deletes itself, so neither libzip nor anything else may use the state
            // after FREE.
            case ZIP_SOURCE_FREE: delete this; return 0;
            case ZIP_SOURCE_SUPPORTS:
                // Announces the commands handled above; the list of commands passed to the bitmap
                // ends with -1.
                return zip_source_make_command_bitmap(
                    ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
                    ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE,
                    ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                    ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_REMOVE, -1);
            default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

private:
    zip_int64_t Fail(int zip_error, int system_error = 0) {
        zip_error_set(&error_, zip_error, system_error);
        return -1;
    }

    // --- Reading: the volumes as one stream.
    bool ListVolumes() {
        // The volume list and sizes are rebuilt on each call, so stat and open see the files as
        // they are at that moment.
        read_files_ = ExistingVolumes(archive_);
        read_sizes_.clear();
        read_size_ = 0;
        for (const std::string& f : read_files_) {
            struct stat st {};
            // A volume that cannot be stat'ed fails the whole listing.
            if (::stat(f.c_str(), &st) != 0) return false;
            read_sizes_.push_back(static_cast<uint64_t>(st.st_size));
            read_size_ += static_cast<uint64_t>(st.st_size);
        }
        return true;
    }
    zip_int64_t Stat(zip_stat_t* st, zip_uint64_t len) {
        // The buffer from libzip must be large enough to hold a zip_stat_t.
        if (len < sizeof(*st)) return Fail(ZIP_ER_INVAL);
        if (!ListVolumes()) return Fail(ZIP_ER_READ, errno);
        // What libzip takes for "no archive yet".
        if (read_files_.empty()) return Fail(ZIP_ER_READ, ENOENT);
        zip_stat_init(st);
        st->size = read_size_;
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    zip_int64_t OpenRead() {
        // Any earlier open is closed first, so reopening starts from position 0 with fresh
        // descriptors.
        CloseRead();
        if (!ListVolumes() || read_files_.empty()) return Fail(ZIP_ER_OPEN, errno);
        for (const std::string& f : read_files_) {
            const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                // If one volume cannot be opened, those already opened are closed again before the
                // failure is returned.
                CloseRead();
                return Fail(ZIP_ER_OPEN, errno);
            }
            read_fds_.push_back(fd);
        }
        read_pos_ = 0;
        return 0;
    }
    zip_int64_t Read(char* out, zip_uint64_t len) {
        uint64_t got = 0;
        while (got < len && read_pos_ < read_size_) {
            uint64_t at = read_pos_;
            size_t v = 0;
            while (v < read_sizes_.size() && at >= read_sizes_[v]) at -= read_sizes_[v++];
            // A position past the last open volume ends the read with the bytes already gathered.
            if (v >= read_fds_.size()) break;
            // A single pread never crosses into the next volume; the outer loop carries on in the
            // next one.
            const uint64_t want = std::min<uint64_t>(len - got, read_sizes_[v] - at);
            const ssize_t n = ::pread(read_fds_[v], out + got, want, static_cast<off_t>(at));
            // An interrupted pread is retried from the same position.
            if (n < 0 && errno == EINTR) continue;
            // Zero bytes, for example a file shorter than its listed size, counts as a read error.
            if (n <= 0) return Fail(ZIP_ER_READ, errno);
            got += static_cast<uint64_t>(n);
            read_pos_ += static_cast<uint64_t>(n);
        }
        return static_cast<zip_int64_t>(got);
    }
    void CloseRead() {
        for (int fd : read_fds_) ::close(fd);
        read_fds_.clear();
    }

    // --- Writing: temporary volumes, put in place by the commit.
    std::string TempName(int number) const { return VolumeName(archive_, number) + ".part"; }
    // Starting a write discards any temporaries left from an earlier write and resets both
    // positions.
    zip_int64_t BeginWrite() {
        Rollback();
        write_pos_ = write_size_ = 0;
        return 0;
    }
    // Opens, truncating, the temporaries of every volume up to index in order; asking for index 2
    // with none open creates the temporaries of volumes 1, 2 and 3.
    int WriteFd(size_t index) {
        while (write_fds_.size() <= index) {
            const std::string name = TempName(static_cast<int>(write_fds_.size()) + 1);
            const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) return -1;
            write_fds_.push_back(fd);
        }
        return write_fds_[index];
    }
    zip_int64_t Write(const char* data, zip_uint64_t len) {
        uint64_t done = 0;
        while (done < len) {
            // A volume size of 0 makes the limit UINT64_MAX, so everything goes to volume 1.
            const uint64_t size = volume_size_ == 0 ? UINT64_MAX : volume_size_;
            // With 1000-byte volumes and write position 2500, index is 2 (volume 3), at is 500,
            // and at most 500 more bytes fit in that volume.
            const size_t index = static_cast<size_t>(write_pos_ / size);
            const uint64_t at = write_pos_ % size;
            const int fd = WriteFd(index);
            if (fd < 0) return Fail(ZIP_ER_WRITE, errno);
            const uint64_t want = std::min<uint64_t>(len - done, size - at);
            const ssize_t n = ::pwrite(fd, data + done, want, static_cast<off_t>(at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return Fail(ZIP_ER_WRITE, errno);
            done += static_cast<uint64_t>(n);
            write_pos_ += static_cast<uint64_t>(n);
            // write_size_ keeps the furthest byte written, so seeking back and rewriting does not
            // shrink it.
            write_size_ = std::max(write_size_, write_pos_);
        }
        return static_cast<zip_int64_t>(done);
    }
    zip_int64_t Commit() {
        // An archive with no bytes written still gets a temporary for volume 1, so the commit
        // always leaves at least one volume.
        if (write_fds_.empty() && WriteFd(0) < 0) return Fail(ZIP_ER_WRITE, errno);
        for (int fd : write_fds_) {
            // Every temporary is synced to disk before any rename, so the volumes put in place
            // hold complete data.
            if (::fsync(fd) != 0) return Fail(ZIP_ER_WRITE, errno);
        }
        const int count = static_cast<int>(write_fds_.size());
        for (int fd : write_fds_) ::close(fd);
        write_fds_.clear();
        // Volumes of an older archive beyond the new count go first.
        for (int k = count + 1; ::access(VolumeName(archive_, k).c_str(), F_OK) == 0; ++k) {
            ::unlink(VolumeName(archive_, k).c_str());
        }
        // The temporaries replace volumes 1 to count in order; a failed rename stops the commit
        // with ZIP_ER_RENAME.
        for (int k = 1; k <= count; ++k) {
            if (::rename(TempName(k).c_str(), VolumeName(archive_, k).c_str()) != 0) return Fail(ZIP_ER_RENAME, errno);
        }
        return 0;
    }
    // Closes and deletes the temporaries; after a commit the list is already empty, so this does
    // nothing.
    void Rollback() {
        for (size_t i = 0; i < write_fds_.size(); ++i) {
            ::close(write_fds_[i]);
            ::unlink(TempName(static_cast<int>(i) + 1).c_str());
        }
        write_fds_.clear();
    }

    std::string archive_;
    // 0 means one volume with no size limit.
    uint64_t volume_size_;
    zip_error_t error_;
    std::vector<std::string> read_files_;
    std::vector<uint64_t> read_sizes_;
    std::vector<int> read_fds_;
    // read_size_ is the sum of all volume sizes; read_pos_ is the position in the joined stream.
    uint64_t read_size_ = 0, read_pos_ = 0;
    std::vector<int> write_fds_;
    uint64_t write_pos_ = 0, write_size_ = 0;
};

// state is the Volumes object given to zip_source_function_create.
zip_int64_t Callback(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    return static_cast<Volumes*>(state)->Call(data, len, cmd);
}

}  // namespace

std::string VolumeName(const std::string& archive, int number) {
    // Volume 1, and any number below it, is the archive name itself; 2 gives ".002", and 1000
    // gives ".1000".
    if (number <= 1) return archive;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%03d", number);
    return archive + suffix;
}

std::vector<std::string> ExistingVolumes(const std::string& archive) {
    std::vector<std::string> volumes;
    for (int k = 1;; ++k) {
        const std::string name = VolumeName(archive, k);
        struct stat st {};
        // Stops at the first name that is missing or is not a regular file, so volumes after a gap
        // are not listed.
        if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) break;
        volumes.push_back(name);
    }
    return volumes;
}

void RemoveVolumes(const std::string& archive) {
    // Deletion stops at the first missing number; volumes after a gap are left in place.
    for (int k = 1; ::access(VolumeName(archive, k).c_str(), F_OK) == 0; ++k) ::unlink(VolumeName(archive, k).c_str());
}

zip_source_t* NewVolumeSource(const std::string& archive, uint64_t volume_size, zip_error_t* error) {
    auto* state = new Volumes(archive, volume_size);
    zip_source_t* source = zip_source_function_create(Callback, state, error);
    // When libzip cannot create the source it never receives the state, so the state is deleted
    // here.
    if (source == nullptr) delete state;
    return source;
}

}  // namespace quillop::exchange
