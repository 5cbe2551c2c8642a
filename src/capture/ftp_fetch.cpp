/*
 * Turns one stored element with an FTP address into curl requests and records the result on the
 * element. Start splits the address and sends "LIST path", unless the shared listing cache already
 * knows the file; Listed then treats a single-file listing as a file and anything else as a folder
 * page. A file goes through FileListed, which may first send a HEAD probe for its exact date and
 * size, and then either stops, resumes the partial file, or retrieves it whole. Retrieved stores
 * the partial file as a new version. Finish, guarded by finished_, writes the status and messages
 * once and calls done_.
 */
#include "capture/ftp_fetch.h"

#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "base/clock.h"
#include "base/dates.h"
#include "base/text.h"
#include "capture/folder_listing.h"
#include "capture/new_version.h"
#include "capture/stored_folder.h"
#include "store/element.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"

namespace quillop::capture {

using language::Format;
using language::Msg;
using store::MaskPassword;
using store::SizeText;
using xbase::FileSystem;

using store::TableId;
using store::TElement;
namespace flag = store::flag;

namespace {

// 16 MiB: the listing's data callback returns false as soon as appending a chunk would pass this
// size.
constexpr size_t kMaxListing = size_t(16) << 20;
// Example: a stored date of 45000.5 and a listing date of 45000.5009 count as the same, since
// 45000.5 + 0.001 >= 45000.5009.
constexpr double kSameDate = 0.001;  // days (86.4 s): a listing's date this close is not newer
constexpr double kSameExactDate = 1.0 / 86400;  // an exact (MDTM) date: one second
// 300000 ms, checked against the monotonic clock in FtpListingCache::Find.
constexpr int64_t kListingAgeMs = 5 * 60 * 1000;  // a folder's listing stands for its files so long


// The path as a part of a URL for curl.
std::string UrlPath(std::string_view path) {
    // Keeps letters, digits, '/' and the listed URL-safe signs, and writes every other byte as
    // "%XX" in upper-case hex; a space becomes "%20". The 4-byte buffer fits "%XX" and its NUL.
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) != 0 || std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

}  // namespace

bool SplitFtpAddress(const std::string& address, FtpAddress* out) {
    // The scheme is compared ignoring case; substr clips a shorter address, so "ftp:" simply
    // fails.
    if (!EqualsNoCase(std::string_view(address).substr(0, 6), "ftp://")) return false;
    // The view is three bytes long so that NUL is searched for too.
    if (address.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return false;
    std::string rest = address.substr(6);
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out->path = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    // "%2F" first: a path from the root rather than from the login folder.
    if (EqualsNoCase(std::string_view(out->path).substr(0, 3), "%2F")) out->path = "/" + out->path.substr(3);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const std::string login = authority.substr(0, at);
        authority = authority.substr(at + 1);
        const size_t colon = login.find(':');
        out->user = login.substr(0, colon);
        if (colon != std::string::npos) out->password = login.substr(colon + 1);
    }
    // An authority holding ']' is taken whole as the host. An empty port after ':' means 21;
    // non-digits give 0 through atoi, which fails the range check below.
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']') == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        out->port = port.empty() ? 21 : std::atoi(port.c_str());
        authority.resize(colon);
    }
    out->host = authority;
    return !out->host.empty() && out->port > 0 && out->port < 65536;
}

// Only plain files are kept, keyed by folder address plus '/' plus name; folders and links are
// left out. Past 200000 keys the whole map is emptied.
void FtpListingCache::Remember(const std::string& folder_address, const std::vector<DirEntry>& entries,
                               int64_t now_ms) {
    // Bounded: a large session forgets what it read first.
    if (known_.size() > 200000) known_.clear();
    std::string base = folder_address;
    if (base.empty() || base.back() != '/') base += '/';
    for (const DirEntry& e : entries) {
        if (e.kind == DirEntry::Kind::kFile) known_[base + e.name] = {e, now_ms};
    }
}

// The age test is inclusive. The returned pointer lives in the map, and a Remember that empties
// the map ends it, so callers copy the entry at once.
const DirEntry* FtpListingCache::Find(const std::string& address, int64_t now_ms, int64_t max_age_ms) const {
    const auto it = known_.find(address);
    if (it == known_.end() || now_ms - it->second.at_ms > max_age_ms) return nullptr;
    return &it->second.entry;
}

FtpFetch::FtpFetch(store::Store& store, CurlLoop& loop, const FetchSettings& settings, TableId table,
                   uint32_t recno, std::function<void(const FetchOutcome&)> done, FtpListingCache* listings,
                   QObject* parent)
    : Fetch(parent), store_(store), loop_(loop), settings_(settings), table_(table), recno_(recno),
      done_(std::move(done)), listings_(listings) {
    // The outcome names its element even when the fetch ends before any request.
    outcome_.table = table;
    outcome_.recno = recno;
}

// transfer_ is zeroed and finished_ set before the loop's abort, so an on_done that still runs
// returns without calling Listed, Retrieved or Finish.
FtpFetch::~FtpFetch() {
    if (transfer_ != 0) {
        const uint64_t t = transfer_;
        transfer_ = 0;
        finished_ = true;
        loop_.Abort(t);
    }
    if (partial_fd_ >= 0) ::close(partial_fd_);
}

// An element that is gone or deleted completes without a request. done_ is posted to the event
// loop, so the caller never gets it from inside Start.
void FtpFetch::Start() {
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        outcome_.complete = true;
        finished_ = true;
        QTimer::singleShot(0, this, [this] { done_(outcome_); });
        return;
    }
    url_ = e.GetURL();
    last_activity_ = Now();
    if (!SplitFtpAddress(url_, &address_)) {
        // Nothing is sent: a line break in a path would be a command.
        Log("<br>" + EscapeHtml(Msg("@UnsafeAddress")));
        QTimer::singleShot(0, this, [this] { Finish(store::status::kUnsafeAddress); });
        return;
    }
    // A type known from the extension replaces the stored type, but never a folder page's type.
    const std::string type = store::TypeForExtension(store::ExtensionOf(url_));
    if (!type.empty() && type != e.GetContentType() && !store::IsFolderPageType(e.GetContentType())) {
        e.SetContentType(type);
    }
    // Listed with its folder a moment ago: that line is used.
    if (listings_ != nullptr) {
        if (const DirEntry* known = listings_->Find(url_, MonotonicMs(), kListingAgeMs)) {
            // Copied by value: the cache may be emptied before the posted call runs.
            const DirEntry entry = *known;
            QTimer::singleShot(0, this, [this, entry] {
                // 226 stands in as the listing's reply code.
                if (!finished_) FileListed(entry, 226);
            });
            return;
        }
    }
    Request list = BaseRequest();
    list.custom_method = address_.path.empty() ? std::string("LIST") : "LIST " + address_.path;

    Issue(std::move(list), Step::kListing);
}

// The URL holds only host and port; callers append the path or send it in the LIST command. With
// no user the login is "anonymous" and the configured anonymous password is used only when the
// password is empty too. A SOCKS proxy is SOCKS4 without a proxy user and SOCKS5 with one.
Request FtpFetch::BaseRequest() const {
    Request r;
    std::string host = address_.host;
    int port = address_.port;
    r.user = address_.user.empty() ? "anonymous" : address_.user;
    r.password = address_.user.empty() && address_.password.empty() ? settings_.anonymous_password : address_.password;
    const std::string authority = address_.host + (address_.port != 21 ? ":" + std::to_string(address_.port) : "");
    if (settings_.use_proxy && ProxyApplies(settings_.without_proxy, "ftp://" + authority + "/" + address_.path)) {
        if (!settings_.socks_proxy.empty()) {
            r.proxy = (settings_.socks_proxy_user.empty() ? "socks4://" : "socks5://") + settings_.socks_proxy + ":" +
                      settings_.socks_proxy_port;
            r.proxy_user = settings_.socks_proxy_user;
            r.proxy_password = settings_.socks_proxy_password;
        } else if (!settings_.ftp_proxy.empty()) {
            // An FTP proxy: logged in to as "user@host", it opens the way on.
            r.user += "@" + address_.host + (address_.port != 21 ? ":" + std::to_string(address_.port) : "");
            host = settings_.ftp_proxy;
            port = settings_.ftp_proxy_port.empty() ? 21 : std::atoi(settings_.ftp_proxy_port.c_str());
        }
    }
    const bool literal_v6 = host.find(':') != std::string::npos && host.front() != '[';
    r.url = "ftp://" + (literal_v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
    r.ftp_active = !settings_.ftp_passive;
    // Every transfer has its own connection: on a connection used again,
    // curl now and then never opened the data connection of the next
    // transfer, which then waited for the time-out.
    r.forbid_reuse = true;
    r.max_redirects = -1;
    r.decode_content = false;
    // The low-speed time-out is never under 5 seconds.
    r.low_speed_timeout_s = std::max(5, settings_.timeout_s);
    r.total_timeout_s = settings_.max_transfer_seconds;
    return r;
}

// Each step gets its own data and done callbacks. Each on_done zeroes transfer_ first, so Abort
// and the destructor no longer address a finished transfer.
void FtpFetch::Issue(Request request, Step step) {
    auto t = std::make_unique<Transfer>(std::move(request));
    t->on_header = [this](const std::string& line) {
        last_activity_ = Now();
        // The last reply code, but the one to QUIT.
        if (line.size() >= 6 && StartsWith(line, "<- ") && std::isdigit(static_cast<unsigned char>(line[3])) != 0 &&
            std::isdigit(static_cast<unsigned char>(line[4])) != 0 && std::isdigit(static_cast<unsigned char>(line[5])) != 0 &&
            (line.size() == 6 || line[6] == ' ')) {
            const int code = std::atoi(line.c_str() + 3);
            if (code != 221) last_reply_ = code;
        }
        // Replies as "<-", commands as "->"; the password is hidden by the loop.
        Log("<br>" + EscapeHtml(MaskPassword(line)));
    };
    if (step == Step::kProbe) {
        // The HEAD probe's body is thrown away; the date and size come from the response fields
        // read below.
        t->on_data = [this](const char*, size_t) {
            last_activity_ = Now();
            return true;
        };
        t->on_done = [this](Transfer& done) {
            transfer_ = 0;
            if (finished_) return;
            DirEntry entry = probed_;
            const Response& r = done.response();
            bool exact = false;
            // A server without MDTM or SIZE leaves the listing's word.
            if (r.curl_code == 0 && !aborted_) {
                // A successful probe with a date makes the date exact, so the next FileListed
                // skips the probe branch and cannot loop.
                if (r.last_modified > 0) {
                    entry.date = DateTimeFromTime(static_cast<time_t>(r.last_modified));
                    exact = true;
                }
                if (r.content_length >= 0) entry.size = r.content_length;
            }
            if (aborted_) {
                Log("<br><br>" + EscapeHtml(Msg("@DownloadAborted")) + "<br>");
                return Finish(store::status::kAborted);
            }
            FileListed(entry, probed_status_, exact);
        };
    } else if (step == Step::kListing) {
        listing_.clear();
        t->on_data = [this](const char* data, size_t size) {
            last_activity_ = Now();
            if (listing_.size() + size > kMaxListing) return false;
            listing_.append(data, size);
            return true;
        };
        t->on_done = [this](Transfer& done) {
            transfer_ = 0;
            if (!finished_) Listed(done.response());
        };
    } else {
        t->on_data = [this](const char* data, size_t size) {
            last_activity_ = Now();
            received_ += static_cast<int64_t>(size);
            // expected_ is raised to received_ so that progress never passes 100%.
            expected_ = std::max(expected_, received_);
            // Loops over short writes. A failed write stops the transfer and makes Retrieved
            // report kFileInUse.
            while (size > 0) {
                const ssize_t n = ::write(partial_fd_, data, size);
                if (n <= 0) {
                    write_failed_ = true;
                    return false;
                }
                data += n;
                size -= static_cast<size_t>(n);
            }
            return true;
        };
        t->on_done = [this](Transfer& done) {
            transfer_ = 0;
            if (!finished_) Retrieved(done.response());
        };
    }
    transfer_ = loop_.Start(std::move(t));
}

// While a transfer runs, aborting it leads to its on_done, which sees aborted_. Otherwise Finish
// is posted unless the fetch already ended.
void FtpFetch::Abort() {
    aborted_ = true;
    if (transfer_ != 0) {
        loop_.Abort(transfer_);
    } else if (!finished_) {
        QTimer::singleShot(0, this, [this] {
            if (!finished_) Finish(store::status::kAborted);
        });
    }
}

// With a curl error the server's code is kept only when it is a refusal: a last reply of 530 gives
// 530, and a last reply of 226 gives response.status. On success the last reply, such as 226,
// wins.
int FtpFetch::StatusOf(const Response& response) const {
    if (aborted_) return store::status::kAborted;
    // A refusal of the server (a login, a missing file) keeps its reply code.
    const int reply = last_reply_ != 0 ? last_reply_ : response.reply_code;
    if (response.curl_code != 0) return reply >= 400 ? reply : response.status;
    return reply != 0 ? reply : response.status;
}

// A listing of only blank lines ends as 404 and notes whether an alarm flag is set. A single-file
// listing sends its first entry to Probe; otherwise every entry is gathered, cached, and stored as
// a folder page.
void FtpFetch::Listed(const Response& response) {
    const int status = StatusOf(response);
    if (response.curl_code != 0 || aborted_) {
        if (aborted_) Log("<br><br>" + EscapeHtml(Msg("@DownloadAborted")) + "<br>");
        Finish(status);
        return;
    }
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_)) return Finish(status);
    const double now = Now();
    const std::vector<std::string> lines = ListingLines(listing_);
    bool any = false;
    for (const std::string& l : lines) any = any || !l.empty();
    if (!any) {
        Log("<br><br>" + EscapeHtml(Msg("@EmptyFolder")) + "<br>");
        outcome_.alarm_changed = e.GetStatus(flag::kAlarmAlways) || e.GetStatus(flag::kAlarmOnce);
        return Finish(404);
    }
    const std::string current = e.LocalFileName();
    if (ListingIsSingleFile(lines, url_)) {
        size_t index = 0;
        return Probe(GetDirEntry(lines, index, now), status);
    }
    if (table_ != TableId::kMain) return Finish(status);  // an attached file is never a folder
    double newest = 0;
    std::vector<DirEntry> entries;
    size_t index = 0;
    for (DirEntry entry = GetDirEntry(lines, index, now); !entry.empty(); entry = GetDirEntry(lines, index, now)) {
        entries.push_back(std::move(entry));
    }
    if (listings_ != nullptr) listings_->Remember(url_, entries, MonotonicMs());
    // The title hides the password; the link base keeps the full address so that the rows resolve.
    const std::string page = FolderPage(MaskPassword(url_), url_, entries, true, now, &newest);
    StoreFolderPage(e, page, newest, true, outcome_, log_);
    Finish(status);
}

// Keeps the listing's entry and status so that the probe's on_done can fall back on them.
void FtpFetch::Probe(DirEntry entry, int status) {
    probed_ = std::move(entry);
    probed_status_ = status;
    Request probe = BaseRequest();
    probe.url += UrlPath(address_.path);
    probe.method = Request::Method::kHead;
    Issue(std::move(probe), Step::kProbe);
}

// Example: stored date 45000.5, downloaded at 45000.5005, listing date 45000.5 with the same size.
// The dates count as the same and the listing falls within a minute of the download, so the exact
// date is probed first. An element size of 0 or less counts as the same size.
void FtpFetch::FileListed(const DirEntry& entry, int status, bool exact) {
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_)) return Finish(status);
    const std::string current = e.LocalFileName();
    {
        const std::string partial = current.empty() ? std::string() : store::VersionFileName(current, 0);
        // Rewritten within the listing's minute: the size tells. A cut
        // transfer had the size set before it began, so it continues.
        const bool same_size = e.GetSize() <= 0 || entry.size == e.GetSize();
        const bool not_newer = e.GetLastModified() + (exact ? kSameExactDate : kSameDate) >= entry.date;
        // Fetched within the minute its listing shows, the file may have
        // changed since in that same minute: its exact date tells (a
        // single file's listing is always looked at this way).
        if (!exact && not_newer && same_size && entry.date + kSameDate >= e.GetDateDownLoaded()) {
            return Probe(entry, status);
        }
        if (not_newer && same_size) {
            // The partial file is version 0 of the stored file. Bytes already in it mean an
            // earlier transfer was cut, so only the rest is asked for.
            const int64_t partial_size = partial.empty() ? -1 : store::FileSize(partial);
            if (partial_size > 0) {
                Log("<br><br>" + EscapeHtml(Format(Msg("@ContinueDownloadFrom"), {SizeText(partial_size)})) + "<br>");
                expected_ = std::max<int64_t>(e.GetSize(), partial_size);
                received_ = partial_size;
                return Retrieve(partial_size);
            }
            if (!current.empty() && store_.fs().Exists(current)) {
                Log("<br><br>" + EscapeHtml(Msg("@NotModified")) + "<br>");
                return Finish(status);
            }
            // Nothing is stored yet, so the listing's date and size are recorded and the whole
            // file is fetched.
            e.SetLastModified(entry.date);
            e.SetSize(entry.size);
            Log("<br><br>" + EscapeHtml(Msg("@NotOnDisk")) + "<br>");
        } else {
            Log("<br><br>" + EscapeHtml(Msg("@FileModified")) + "<br>");
            // What the element said before, should the bytes prove the same.
            kept_before_ = {e.GetBeforeLastModified(), e.GetBeforeSize()};
            e.SetBeforeLastModified(e.GetLastModified());
            e.SetBeforeSize(e.GetSize());
            e.SetLastModified(entry.date);
            e.SetSize(entry.size);
        }
        // Committed before the transfer, so a cut transfer leaves the new size behind and the next
        // check resumes the file.
        e.table().Commit();
        expected_ = entry.size;
        Retrieve(0);
    }
}

void FtpFetch::Retrieve(int64_t resume_from) {
    TElement e(store_, table_);
    if (!e.SetRecNo(recno_)) return Finish(store::status::kFileInUse);
    const std::string current = e.LocalFileName();
    if (current.empty()) return Finish(store::status::kFileInUse);
    const std::string partial = store::VersionFileName(current, 0);
    // Resuming appends to the partial file; a fresh fetch truncates it. range_from asks the server
    // to start at that offset.
    partial_fd_ = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (resume_from > 0 ? O_APPEND : O_TRUNC),
                         0600);
    if (partial_fd_ < 0) {
        Log("<br>" + EscapeHtml(Format(Msg("@CannotWriteFile"), {partial, std::strerror(errno)})));
        return Finish(store::status::kFileInUse);
    }
    Request get = BaseRequest();
    get.url += UrlPath(address_.path);
    get.range_from = resume_from;
    Issue(std::move(get), Step::kRetrieval);
}

// The partial file is closed first so that its contents are complete before they are compared.
void FtpFetch::Retrieved(const Response& response) {
    if (partial_fd_ >= 0) {
        ::close(partial_fd_);
        partial_fd_ = -1;
    }
    int status = StatusOf(response);
    if (write_failed_) status = store::status::kFileInUse;
    TElement e(store_, table_);
    if (response.curl_code != 0 || aborted_ || write_failed_ || !e.SetRecNo(recno_)) {
        // What came waits in the partial file for the next check.
        Log("<br><br>" + EscapeHtml(Msg(aborted_ ? "@DownloadAborted" : "@Incomplete")) + "<br>");
        return Finish(status);
    }
    FileSystem& fs = store_.fs();
    const std::string current = e.LocalFileName();
    const std::string partial = store::VersionFileName(current, 0);
    Log("<br><br>" + EscapeHtml(Msg("@DownloadFinished")) + "<br>");
    // The same bytes again (a date that moved, a listing's minute read
    // as an exact date): the stored copy stands, only its date follows.
    if (fs.Exists(current) && store::SameFileContent(partial, current)) {
        fs.Remove(partial);
        if (kept_before_) {
            e.SetBeforeLastModified(kept_before_->first);
            e.SetBeforeSize(kept_before_->second);
        }
        store::SetFileDate(current, e.GetLastModified());
        Log("<br><br>" + EscapeHtml(Msg("@NotModified")) + "<br>");
        if (table_ == TableId::kImg) e.SetParChged(false);
        return Finish(status);
    }
    e.SetDateDownLoaded(Now());
    // The type is sniffed from the data, with the extension's type as the fallback.
    const std::string type = ContentTypeFromData(partial, url_, store::TypeForExtension(store::ExtensionOf(url_)));
    if (!StoreNewVersion(e, {partial, type, e.GetLastModified(), fs.Exists(current)}, outcome_)) {
        Log("<br>" + EscapeHtml(Format(Msg("@CannotWriteFile"), {current, ""})));
        status = store::status::kFileInUse;
    }
    Finish(status);
}

// Runs once. An element counts as complete when fewer than 1000 bytes came or the stored file is
// at least the element's size; a 500-byte transfer always counts. Negative statuses and statuses
// above 399 are errors. Those, and the next check date, are only written while the connection is
// up or the status is not negative.
void FtpFetch::Finish(int status) {
    if (finished_) return;
    finished_ = true;
    TElement e(store_, table_);
    outcome_.status = status;
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        outcome_.complete = true;
        done_(outcome_);
        return;
    }
    const std::string file = e.LocalFileName();
    const int64_t stored = file.empty() ? -1 : store::FileSize(file);
    e.SetComplete(received_ < 1000 || stored >= e.GetSize());
    e.SetBeforeLastVerified(e.GetLastVerified());
    e.SetLastVerified(Now());
    const bool in_error = status < 0 || status > 399;
    e.SetStatusNumber(status);
    const bool keep = table_ == TableId::kMain ? settings_.keep_comm_main : settings_.keep_comm_img;
    e.SetMessages(keep ? log_ : std::string());
    if (settings_.connection_up || status >= 0) {
        e.SetNextVerify(0);
        e.SetStatus(flag::kInError, in_error);
    }
    e.table().Commit();
    // An aborted fetch is reported as complete even when the file is not.
    outcome_.complete = e.IsComplete() || aborted_;
    NoteAlarmAndPrint(e, in_error, outcome_);
    done_(outcome_);
}

}  // namespace quillop::capture
