/*
 * Reads an element whose address is a local file or folder and records the result on the element.
 * Start checks the record, resolves the path and turns a folder (for MAIN only) into a folder
 * page. For a file whose date is newer than the stored copy's, it opens the source and the
 * version-0 partial file and schedules CopySlice. CopySlice copies one slice per event-loop turn
 * until Copied compares the copy with the stored one and stores a new version or replaces the file
 * in place. Each path ends in Finish, which runs once, removes an unused partial file and calls
 * `done_` on a later turn.
 */
#include "capture/local_fetch.h"

#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>

#include "base/clock.h"
#include "base/dates.h"
#include "base/text.h"
#include "capture/new_version.h"
#include "capture/stored_folder.h"
#include "store/element.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "html/change.h"

namespace quillop::capture {

using language::Format;
using language::Msg;
using xbase::FileSystem;

namespace fs = std::filesystem;
using store::TableId;

// The largest file compared by its text alone (both copies in memory).
constexpr int64_t kTextCompareBytes = int64_t(16) << 20;
using store::TElement;
namespace flag = store::flag;

namespace {
// -1 for any character that is not a hexadecimal digit, so the caller keeps such a "%" as it is.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string LocalPathOf(const std::string& address) {
    // The scheme is matched ignoring case; "file:/x" without "//" goes straight to the path check.
    if (!EqualsNoCase(std::string_view(address).substr(0, 5), "file:")) return {};
    if (address.find('\0') != std::string::npos) return {};
    std::string rest = address.substr(5);
    if (StartsWith(rest, "//")) {
        rest.erase(0, 2);
        const size_t slash = rest.find('/');
        const std::string host = rest.substr(0, slash);
        if (!host.empty() && !EqualsNoCase(host, "localhost")) return {};
        rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    // A path that does not begin with "/" (such as "file:x") is relative and names nothing.
    if (rest.empty() || rest[0] != '/') return {};
    // A query or a fragment names no part of the file, as in a browser
    // ("style.css?2022.1" is "style.css").
    rest.resize(std::min(rest.size(), rest.find_first_of("?#")));
    // The escapes a stored address keeps ("%23" for "#", "%3F" for "?",
    // "%25" before two digits) stand for those characters of the name; an
    // escaped "/" or NUL names no file.
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // An escape is read only when both digits follow it; "%2" at the end or "%zz" is copied as
        // written.
        const int high = i + 2 < rest.size() && rest[i] == '%' ? HexValue(rest[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
        if (low < 0) {
            path += rest[i];
            continue;
        }
        const int value = high * 16 + low;
        if (value == 0 || value == '/') return {};
        path += static_cast<char>(value);
        // Skips the two digits already read.
        i += 2;
    }
    return path;
}

// A folder that cannot be listed gives no entries, and an error partway through ends the list with
// the entries found so far.
std::vector<DirEntry> LocalFolderEntries(const std::string& folder) {
    std::vector<DirEntry> entries;
    std::error_code ec;
    // The resolved folder, compared with each link's resolved target below.
    const fs::path base = fs::weakly_canonical(folder, ec);
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        DirEntry e;
        e.name = it->path().filename().string();
        struct stat st {};
        // `stat` follows a link; when the target is missing, `lstat` describes the link itself so
        // the entry still gets a date.
        if (::stat(it->path().c_str(), &st) != 0 && ::lstat(it->path().c_str(), &st) != 0) continue;
        e.date = DateTimeFromTime(st.st_mtime);
        const bool is_link = it->is_symlink(ec);
        bool inside = true;
        if (is_link) {
            // Followed only when it leads below the folder.
            std::error_code link_ec;
            const fs::path target = fs::canonical(it->path(), link_ec);
            const auto rel = target.lexically_relative(base);
            // An empty relative path (no common root), one starting with ".." (above) or "." (the
            // folder itself) counts as outside.
            inside = !link_ec && !rel.empty() && *rel.begin() != ".." && rel != ".";
            if (!inside) {
                e.kind = DirEntry::Kind::kLink;
                // The link's own text is kept as its target, and nothing behind it is listed.
                e.link_target = fs::read_symlink(it->path(), link_ec).string();
                e.plain = true;
                entries.push_back(std::move(e));
                continue;
            }
        }
        // Folders get no size.
        if (S_ISDIR(st.st_mode)) {
            e.kind = DirEntry::Kind::kFolder;
        } else {
            e.kind = DirEntry::Kind::kFile;
            e.size = static_cast<int64_t>(st.st_size);
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

LocalFetch::LocalFetch(store::Store& store, const FetchSettings& settings, TableId table, uint32_t recno,
                       std::function<void(const FetchOutcome&)> done, QObject* parent)
    : Fetch(parent), store_(store), settings_(settings), table_(table), recno_(recno), done_(std::move(done)) {
    // These fields are the same for every way the fetch ends, so they are set once here.
    outcome_.table = table;
    outcome_.recno = recno;
    outcome_.complete = true;
}

LocalFetch::~LocalFetch() { CloseFiles(); }

void LocalFetch::CloseFiles() {
    if (source_fd_ >= 0) ::close(source_fd_);
    if (partial_fd_ >= 0) ::close(partial_fd_);
    source_fd_ = partial_fd_ = -1;
}

// When the record is gone, `done_` still runs, but on a later turn, so it never runs inside Start,
// and no status is written.
void LocalFetch::Start() {
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        finished_ = true;
        QTimer::singleShot(0, this, [this] { done_(outcome_); });
        return;
    }
    last_activity_ = Now();
    // The previous check date moves down before this one is recorded, and both are committed
    // before any reading starts.
    e.SetBeforeLastVerified(e.GetLastVerified());
    e.SetLastVerified(Now());
    e.table().Commit();
    address_ = e.GetURL();
    path_ = LocalPathOf(address_);
    struct stat st {};
    if (path_.empty()) {
        // Another machine's share, or no path at all.
        log_ = "<br>" + Msg("@FileHasHost");
        return Finish(store::status::kLocalHostAddress);
    }
    // A folder becomes a page only in MAIN; in any other table it fails the regular-file test
    // below with 404.
    if (::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && table_ == TableId::kMain) {
        double newest = 0;
        const std::string page = FolderPage(path_, address_, LocalFolderEntries(path_), false, Now(), &newest);
        // Whether the page was stored or found unchanged, the fetch ends with 200; the sizes shown
        // are the page's.
        StoreFolderPage(e, page, newest, false, outcome_, log_);
        received_ = expected_ = static_cast<int64_t>(page.size());
        return Finish(200);
    }
    if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Finish(404);
    date_ = DateTimeFromTime(st.st_mtime);
    const std::string current = e.LocalFileName();
    // Not newer than the stored copy, which exists: a success without reading the file.
    if (e.GetLastModified() >= date_ && !current.empty() && store_.fs().Exists(current)) return Finish(200);
    // Read as a body is: in slices on the event loop, into the partial file,
    // within the size a document may have.
    expected_ = static_cast<int64_t>(st.st_size);
    // Checked on the size the file has now, and again in CopySlice as bytes arrive, because the
    // file may grow.
    if (expected_ > settings_.max_document_bytes) {
        log_ += "<br><br>" + Msg("@DocumentTooLarge");
        return Finish(store::status::kDocumentTooLarge);
    }
    // The partial file is the stored file's version-0 name; an element with no file name gets none
    // and fails below.
    partial_ = current.empty() ? std::string() : store::VersionFileName(current, 0);
    source_fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (source_fd_ < 0 || partial_.empty()) return Finish(store::status::kFileInUse);
    // Emptied on open and readable by the user alone.
    partial_fd_ = ::open(partial_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (partial_fd_ < 0) {
        log_ += "<br>" + Format(Msg("@CannotWriteFile"), {partial_, std::strerror(errno)});
        return Finish(store::status::kFileInUse);
    }
    // The first slice runs on the next turn, so Start returns before any reading.
    QTimer::singleShot(0, this, [this] { CopySlice(); });
}

// Reads at most 1 MiB per call, writes all of it, then schedules itself again; an abort is noticed
// only at the start of a call.
void LocalFetch::CopySlice() {
    if (finished_) return;
    if (aborted_) return Finish(store::status::kAborted);
    last_activity_ = Now();
    constexpr size_t kSlice = size_t(1) << 20;
    std::vector<char> buffer(kSlice);
    const ssize_t n = ::read(source_fd_, buffer.data(), buffer.size());
    // An interrupted read is retried on the next turn.
    if (n < 0 && errno == EINTR) {
        QTimer::singleShot(0, this, [this] { CopySlice(); });
        return;
    }
    if (n < 0) return Finish(store::status::kFileInUse);
    if (n == 0) return Copied();
    if (received_ + n > settings_.max_document_bytes) {
        // The file grew past the limit while it was read.
        log_ += "<br><br>" + Msg("@DocumentTooLarge");
        return Finish(store::status::kDocumentTooLarge);
    }
    // `write` may take only part of the slice; the loop continues from where it stopped and
    // retries after an interruption.
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(partial_fd_, buffer.data() + done, static_cast<size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            log_ += "<br>" + Format(Msg("@CannotWriteFile"), {partial_, std::strerror(errno)});
            return Finish(errno == ENOSPC ? store::status::kDiskFull : store::status::kFileInUse);
        }
        done += w;
    }
    // Keeps the first 256 bytes of the file, which is enough to judge its type.
    if (first_bytes_.size() < 256) first_bytes_.append(buffer.data(), std::min<size_t>(256 - first_bytes_.size(), static_cast<size_t>(n)));
    received_ += n;
    // A file that grew while it was read raises the expected size to what was received.
    expected_ = std::max(expected_, received_);
    QTimer::singleShot(0, this, [this] { CopySlice(); });
}

void LocalFetch::Copied() {
    // Both files are closed before the partial file is renamed or compared.
    CloseFiles();
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_) || e.table().Deleted()) return Finish(store::status::kFileInUse);
    FileSystem& files = store_.fs();
    // The type by the file's extension and its first bytes; the stored
    // file takes its name from it.
    const std::string type =
        ContentTypeFromBytes(first_bytes_, address_, store::TypeForExtension(store::ExtensionOf(path_)));
    // The type is recorded before the stored name is asked for, because the name follows from the
    // type.
    if (!type.empty() && type != e.GetContentType()) e.SetContentType(type);
    e.table().Commit();
    const std::string current = e.LocalFileName();
    if (current.empty()) return Finish(store::status::kFileInUse);
    const std::string partial = store::VersionFileName(current, 0);
    // When the new type gave the stored file another name, the partial file is moved to the
    // matching version-0 name.
    if (partial != partial_ && !files.Rename(partial_, partial).ok()) return Finish(store::status::kFileInUse);
    partial_ = partial;
    // Never dated before, or with no stored copy: counted as changed without comparing.
    bool changed = e.GetLastModified() == 0 || !files.Exists(current);
    if (!changed) {
        // Bytes are compared as they are read; only the text comparison of
        // pages of a readable size holds both in memory.
        const bool text_only = settings_.compare_text_only && (e.IsHtml() || e.IsText()) &&
                               received_ <= kTextCompareBytes && store::FileSize(current) <= kTextCompareBytes;
        std::string content;
        // When the partial file cannot be read whole, the byte comparison decides instead.
        if (text_only && store::ReadWholeFile(files, partial, &content, kTextCompareBytes)) {
            changed = !html::SameTextOnly(content, current);
        } else {
            changed = !store::SameFileContent(partial, current);
        }
    }
    if (!changed) {
        // The same text: the newer copy is kept in place all the same.
        if (!files.Rename(partial, current).ok()) return Finish(store::status::kFileInUse);
        partial_.clear();
        store::SetFileDate(current, date_);
        e.SetLastModified(date_);
        e.table().Commit();
        return Finish(200);
    }
    const bool earlier_version = e.GetLastModified() != 0;
    // On failure `partial_` still names the body, so Finish removes it.
    if (!StoreNewVersion(e, {partial, std::string(), date_, earlier_version}, outcome_)) {
        return Finish(store::status::kFileInUse);
    }
    partial_.clear();
    e.SetComplete(true);
    // The previous date and size move down before the new ones are set.
    e.SetBeforeLastModified(e.GetLastModified());
    e.SetBeforeSize(e.GetSize());
    e.SetSize(received_);
    e.SetDateDownLoaded(Now());
    e.SetLastModified(date_);
    e.table().Commit();
    Finish(200);
}

void LocalFetch::Abort() {
    // Only a flag: CopySlice ends the fetch on its next turn with kAborted, and Start or Copied
    // never look at it.
    aborted_ = true;
}

void LocalFetch::Finish(int status) {
    // Guards against a second end: a slice still scheduled returns at once once this is set.
    if (finished_) return;
    finished_ = true;
    CloseFiles();
    // A read that did not end leaves nothing behind.
    if (!partial_.empty()) store_.fs().Remove(partial_);
    TElement e(store_, table_);
    outcome_.status = status;
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        QTimer::singleShot(0, this, [this] { done_(outcome_); });
        return;
    }
    const bool in_error = status != 200;
    // MAIN elements keep the conversation under `keep_comm_main`, every other table under
    // `keep_comm_img`.
    const bool keep = table_ == TableId::kMain ? settings_.keep_comm_main : settings_.keep_comm_img;
    e.SetMessages(keep ? log_ : std::string());
    e.SetStatusNumber(status);
    e.SetStatus(flag::kInError, in_error);
    // The next check time is cleared whatever the status.
    e.SetNextVerify(0);
    e.table().Commit();
    NoteAlarmAndPrint(e, in_error, outcome_);
    QTimer::singleShot(0, this, [this] { done_(outcome_); });
}

}  // namespace quillop::capture
