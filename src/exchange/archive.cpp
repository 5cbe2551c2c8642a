/*
 * Writes and reads ZIP archives through libzip, on a source that NewVolumeSource can split into
 * volumes. An ArchiveWriter is created, each file is added by AddFile, and nothing is written
 * until Write closes the archive with progress and cancellation callbacks; destroying it before
 * then discards everything. An ArchiveReader lists the entry names on opening. Extract copies one
 * entry into a ".part" file within a size limit, gives it the entry's date and renames it to the
 * target. Each entry's date is written as both a DOS date and a "UT" extended timestamp, and the
 * extended timestamp is preferred when reading.
 */
#include "exchange/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "exchange/zip_volumes.h"
#include "base/translate.h"

namespace quillop::exchange {

namespace {

// The code of every error here except cancelling and the size limit.
constexpr int kArchiveError = 3001;
constexpr zip_uint16_t kExtendedTimestamp = 0x5455;  // "UT"

// The modification time of an entry: its extended timestamp when it has
// one, else its DOS date; -1 when it has neither.
time_t EntryTime(zip_t* zip, zip_uint64_t index, const zip_stat_t& info, bool stated) {
    zip_uint16_t length = 0;
    // The timestamp is looked for in the central directory first, then in the local header.
    const zip_uint8_t* ut = zip_file_extra_field_get_by_id(zip, index, kExtendedTimestamp, 0, &length, ZIP_FL_CENTRAL);
    if (ut == nullptr) ut = zip_file_extra_field_get_by_id(zip, index, kExtendedTimestamp, 0, &length, ZIP_FL_LOCAL);
    // Bit 0 of the flag byte marks a modification time: four bytes, lowest first, read as signed
    // seconds. For example, 1, 0x10, 0, 0, 0 gives 16.
    if (ut != nullptr && length >= 5 && (ut[0] & 1) != 0) {
        return static_cast<time_t>(static_cast<int32_t>(uint32_t{ut[1]} | uint32_t{ut[2]} << 8 | uint32_t{ut[3]} << 16 |
                                                        uint32_t{ut[4]} << 24));
    }
    // The DOS date is used only when the entry's stat succeeded and includes a time.
    return stated && (info.valid & ZIP_STAT_MTIME) ? info.mtime : -1;
}

Status ZipError(const std::string& what, zip_error_t* error) {
    return Status::Error(kArchiveError, what + ": " + zip_error_strerror(error));
}

// Files that compress no further.
bool AlreadyCompressed(const std::string& name) {
    const std::string lower = Lower(name);
    // Names are matched by their lowered ending, so "PHOTO.JPG" counts.
    for (const char* ext : {".jpg", ".gif", ".zip", ".exe", ".avi", ".mp3"}) {
        if (EndsWith(lower, ext)) return true;
    }
    return false;
}

}  // namespace

Result<std::unique_ptr<ArchiveWriter>> ArchiveWriter::Create(const std::string& path, uint64_t volume_size,
                                                             int level) {
    zip_error_t error;
    zip_error_init(&error);
    // With `volume_size` 0, as in ArchiveReader::Open, NewVolumeSource is given no volume size.
    zip_source_t* source = NewVolumeSource(path, volume_size, &error);
    if (source == nullptr) {
        Status s = ZipError(path, &error);
        zip_error_fini(&error);
        return s;
    }
    // ZIP_TRUNCATE starts an empty archive over any existing one; the source is freed here only
    // when opening fails.
    zip_t* zip = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        zip_source_free(source);
        Status s = ZipError(path, &error);
        zip_error_fini(&error);
        return s;
    }
    zip_error_fini(&error);
    std::unique_ptr<ArchiveWriter> w(new ArchiveWriter());
    w->zip_ = zip;
    // Levels outside 1 to 3 are clamped: 0 becomes 1, 7 becomes 3.
    w->level_ = std::clamp(level, 1, 3);
    return w;
}

ArchiveWriter::~ArchiveWriter() {
    if (zip_ != nullptr) zip_discard(zip_);
}

bool ArchiveWriter::Has(const std::string& entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

bool ArchiveWriter::AddFile(const std::string& entry, const std::string& file) {
    // A name already added is refused, found by a linear search of `entries_`.
    if (Has(entry)) return false;
    // The file is opened only to test that it can be read and to get its date; libzip reads its
    // contents at zip_close in Write.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool dated = ::fstat(fd, &st) == 0;
    ::close(fd);
    zip_source_t* source = zip_source_file(zip_, file.c_str(), 0, -1);
    if (source == nullptr) return false;
    const zip_int64_t index = zip_file_add(zip_, entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // A source that could not be added is still this code's to free.
        zip_source_free(source);
        return false;
    }
    // Levels 1 and 2 store already-compressed names without compressing them; level 3 deflates
    // every entry.
    const bool store = level_ < 3 && AlreadyCompressed(entry);
    // Levels 1, 2 and 3 map to deflate levels 1, 6 and 9.
    const zip_uint32_t flags = level_ == 1 ? 1 : level_ == 2 ? 6 : 9;
    zip_set_file_compression(zip_, static_cast<zip_uint64_t>(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, flags);
    // The entry carries the file's date (a version's date is its file's):
    // the DOS date every reader knows (local time, two seconds), and the
    // extended timestamp (UTC, to the second) this program reads back.
    if (dated) {
        zip_file_set_mtime(zip_, static_cast<zip_uint64_t>(index), st.st_mtime, 0);
        const uint32_t t = static_cast<uint32_t>(st.st_mtime);
        // The flag byte 1 says a modification time follows, then the four bytes lowest first, as
        // EntryTime reads them.
        const zip_uint8_t stamp[5] = {1, static_cast<zip_uint8_t>(t), static_cast<zip_uint8_t>(t >> 8),
                                      static_cast<zip_uint8_t>(t >> 16), static_cast<zip_uint8_t>(t >> 24)};
        zip_file_extra_field_set(zip_, static_cast<zip_uint64_t>(index), kExtendedTimestamp, ZIP_EXTRA_FIELD_NEW,
                                 stamp, sizeof stamp, ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
    }
    // Recorded only once the entry is really added, so Has reflects the archive.
    entries_.push_back(entry);
    return true;
}

Status ArchiveWriter::Write(const std::function<void(double)>& progress, const std::function<bool()>& cancelled) {
    progress_ = progress;
    cancelled_ = cancelled;
    // Both callbacks get `this` as their state, so the writer must outlive zip_close; progress is
    // reported in steps of 1%.
    zip_register_progress_callback_with_state(
        zip_, 0.01,
        [](zip_t*, double done, void* self) {
            auto* w = static_cast<ArchiveWriter*>(self);
            if (w->progress_) w->progress_(done);
        },
        nullptr, this);
    zip_register_cancel_callback_with_state(
        zip_,
        [](zip_t*, void* self) {
            auto* w = static_cast<ArchiveWriter*>(self);
            return w->cancelled_ && w->cancelled_() ? 1 : 0;
        },
        nullptr, this);
    if (zip_close(zip_) == 0) {
        // On success zip_close has freed the archive, so the pointer is cleared before the
        // destructor sees it.
        zip_ = nullptr;
        return Status::Ok();
    }
    // A failed zip_close leaves the archive open, so the error is read before it is discarded.
    const bool was_cancelled = zip_error_code_zip(zip_get_error(zip_)) == ZIP_ER_CANCELLED;
    Status s = was_cancelled ? Status::Error(kCancelled, translate("Engine", "cancelled")) : ZipError(translate("Engine", "the archive"), zip_get_error(zip_));
    zip_discard(zip_);
    zip_ = nullptr;
    return s;
}

Result<std::unique_ptr<ArchiveReader>> ArchiveReader::Open(const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    // Checked first, so a missing archive gets its own message rather than libzip's.
    if (ExistingVolumes(path).empty()) return Status::Error(kArchiveError, Text(translate("Engine", "%1: no such archive"), path));
    zip_source_t* source = NewVolumeSource(path, 0, &error);
    // ZIP_CHECKCONS asks libzip to check that the archive is consistent while opening it.
    zip_t* zip = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (zip == nullptr) {
        if (source != nullptr) zip_source_free(source);
        Status s = ZipError(path, &error);
        zip_error_fini(&error);
        return s;
    }
    zip_error_fini(&error);
    std::unique_ptr<ArchiveReader> r(new ArchiveReader());
    r->zip_ = zip;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name that cannot be read is kept as an empty string, so positions still match entry
        // indexes.
        r->entries_.push_back(name == nullptr ? std::string() : name);
    }
    return r;
}

ArchiveReader::~ArchiveReader() {
    if (zip_ != nullptr) zip_discard(zip_);
}

bool ArchiveReader::Has(const std::string& entry) const {
    return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
}

Status ArchiveReader::Extract(const std::string& entry, const std::string& target, uint64_t at_most) {
    const zip_int64_t index = zip_name_locate(zip_, entry.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) return Status::Error(kArchiveError, Text(translate("Engine", "%1: not in the archive"), entry));
    zip_stat_t info;
    zip_stat_init(&info);
    const bool stated = zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &info) == 0;
    auto too_large = [&] {
        return Status::Error(kTooLarge, Text(translate("Engine", "%1: larger than %2 bytes once extracted"), entry, at_most));
    };
    // The size the entry declares is checked first, and again as it is read.
    if (stated && (info.valid & ZIP_STAT_SIZE) && info.size > at_most) return too_large();
    zip_file_t* in = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (in == nullptr) return ZipError(entry, zip_get_error(zip_));
    const std::string temp = target + ".part";
    // O_NOFOLLOW refuses to write through a link at the ".part" path, and the file is readable by
    // the user alone.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        zip_fclose(in);
        return Status::Error(kArchiveError, Text(translate("Engine", "%1: cannot be written"), temp));
    }
    char buffer[65536];
    Status s;
    uint64_t written = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            s = ZipError(entry, zip_file_get_error(in));
            break;
        }
        if (n == 0) break;
        written += static_cast<uint64_t>(n);
        // The count is checked before writing: with a limit of 100000 and 65536-byte reads, the
        // second read gives 131072 and stops the copy after 65536 bytes.
        if (written > at_most) {
            s = too_large();
            break;
        }
        for (zip_int64_t done = 0; done < n;) {
            const ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                s = Status::Error(kArchiveError, Text(translate("Engine", "%1: cannot be written"), target));
                break;
            }
            done += w;
        }
        // Leaves the read loop after a failed write.
        if (!s.ok()) break;
    }
    zip_fclose(in);
    // A failing close counts as a write error when nothing failed earlier.
    if (::close(fd) != 0 && s.ok()) s = Status::Error(kArchiveError, Text(translate("Engine", "%1: cannot be written"), target));
    const time_t when = EntryTime(zip_, static_cast<zip_uint64_t>(index), info, stated);
    // The date is set on the ".part" file, so the target already has it when it appears.
    if (s.ok() && when >= 0) {
        // The file keeps its date: a version's date is its file's.
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = when;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    // The rename puts the finished file in place of any existing target in one step.
    if (s.ok() && ::rename(temp.c_str(), target.c_str()) != 0) {
        s = Status::Error(kArchiveError, Text(translate("Engine", "%1: cannot be written"), target));
    }
    // Any failure removes the ".part" file and leaves the target as it was.
    if (!s.ok()) ::unlink(temp.c_str());
    return s;
}

}  // namespace quillop::exchange
