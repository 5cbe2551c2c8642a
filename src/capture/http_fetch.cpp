/*
 * Fetches one stored element over HTTP through a shared curl loop and records the result in the
 * store. Start defers Begin to the event loop. Begin either posts form data or chooses between a
 * HEAD probe and going straight to HeadDone. HeadDone compares the server's date and size with the
 * stored copy, then either finishes or calls PrepareGet, which issues a GET and resumes a partial
 * file with a range when it can. Issue wraps each request in a Transfer whose callbacks log
 * headers, stream the body into the partial file through BodyFile, and run the next phase later
 * from the event loop. Finished closes the file, settles the status and whether a new version is
 * stored, and reports a FetchOutcome through the done callback.
 */
#include "capture/http_fetch.h"

#include <QMimeDatabase>
#include <QTimer>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "capture/new_version.h"
#include "store/address_codec.h"
#include "base/clock.h"
#include "base/dates.h"
#include "store/element.h"
#include "store/settings.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "html/change.h"
#include "base/translate.h"

namespace quillop::capture {

using store::TOptGene;

using language::Format;
using language::Msg;
using store::MaskPassword;
using store::RequestAddress;
using store::ServerOf;
using store::SizeText;
using store::WithoutCredentials;
using store::kAsSoonAsPossible;
using store::kProductToken;
using xbase::FileSystem;

using store::TElement;
using store::TableId;
namespace flag = store::flag;

namespace {

// Compared with Response::curl_code: the range error restarts a resumed download from its first
// byte, and the time-out can be counted as a transfer that took too long.
constexpr int kCurlRangeError = 33;  // CURLE_RANGE_ERROR
constexpr int kCurlTimeout = 28;     // CURLE_OPERATION_TIMEDOUT

// The request header lines left out of the log unless KeepCommSent is on.
bool StandardRequestLine(const std::string& line) {
    // Matches on a lowercased copy of the line, so the header name's case does not matter:
    // "User-Agent: x" begins with "user-agent:" and stays out of the log.
    for (const char* name : {"accept:", "user-agent:", "pragma:", "host:", "referer:",
                             "proxy-connection:", "accept-language:", "accept-encoding:"}) {
        if (StartsWith(Lower(line), name)) return true;
    }
    return false;
}

// Secrets never reach the log: credential and cookie values are hidden.
std::string Scrub(const std::string& line) {
    // Keeps as many characters of the original line as the lowercase name has, so "Cookie: a=1"
    // becomes "Cookie: ***". Any other line still passes through MaskPassword.
    for (const char* name : {"authorization:", "proxy-authorization:", "cookie:", "set-cookie:"}) {
        if (StartsWith(Lower(line), name)) return line.substr(0, std::string_view(name).size()) + " ***";
    }
    return MaskPassword(line);
}

// Exact comparison only: a type that still carries parameters such as "; q=1" does not count.
// Finished uses this to keep a short image body from becoming a version.
bool IsImageType(const std::string& t) {
    return t == "image/gif" || t == "image/bmp" || t == "image/pjpeg" || t == "image/jpeg" ||
           t == "image/png" || t == "image/x-png";
}

}  // namespace

namespace {

// Whether the first bytes plainly are of the type the server gave, for the
// common types; the system's database then need not be asked.
bool DataAgreesWith(std::string_view head, const std::string& type) {
    // An empty server type never agrees, so the database always decides in that case.
    if (type.empty()) return false;
    // A three-byte prefix is dropped first, so the checks below see the bytes that follow it.
    if (StartsWith(head, "\xEF\xBB\xBF")) head.remove_prefix(3);
    // At most eight lowercased characters after leading whitespace, enough for the longest prefix
    // tested: "  <HTML>" gives "<html>".
    const std::string start = Lower(TrimLeft(head).substr(0, 8));
    if (type == "text/html") {
        // Not XML, SVG or a feed sent as a page: those the database names.
        return StartsWith(start, "<") && !StartsWith(start, "<?xml") && !StartsWith(start, "<svg") &&
               !StartsWith(start, "<rss") && !StartsWith(start, "<feed");
    }
    // The binary signatures are tested on head, not on start, so leading whitespace is not skipped
    // for images.
    if (type == "image/png") return StartsWith(head, "\x89PNG\r\n\x1a\n");
    if (type == "image/gif") return StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a");
    if (type == "image/jpeg") return StartsWith(head, "\xFF\xD8\xFF");
    // The marker sits at offsets 8 to 11, hence the 12-byte minimum.
    if (type == "image/webp") return head.size() >= 12 && StartsWith(head, "RIFF") && head.substr(8, 4) == "WEBP";
    if (type == "text/css" || type == "text/javascript" || type == "application/javascript" ||
        type == "application/x-javascript") {
        // Text with no zero byte stays what the server says, unless it is
        // mark-up (an error page served under the sheet's or script's name).
        return head.find('\0') == std::string_view::npos && !StartsWith(start, "<");
    }
    // Every other type is left to the system's MIME database.
    return false;
}

}  // namespace

// Reads at most 256 bytes. When the file cannot be opened or read, gcount is 0 and an empty view
// is passed on.
std::string ContentTypeFromData(const std::string& file, const std::string& address,
                                const std::string& proposed) {
    std::ifstream in(file, std::ios::binary);
    char buf[256];
    in.read(buf, sizeof buf);
    return ContentTypeFromBytes(std::string_view(buf, static_cast<size_t>(in.gcount())), address, proposed);
}

std::string ContentTypeFromBytes(std::string_view bytes, const std::string& address,
                                 const std::string& proposed) {
    // Capped at 256 bytes, the same amount that Issue captures in first_bytes_.
    const QByteArray head(bytes.data(), static_cast<qsizetype>(std::min<size_t>(bytes.size(), 256)));
    const auto semicolon = proposed.find(';');
    // The type without its parameters, trimmed: "text/html; charset=utf-8" gives base "text/html".
    // With no semicolon, substr takes the whole string.
    const std::string base(Trim(std::string_view(proposed).substr(0, semicolon)));
    // The lowercased base is checked, but on agreement the proposed string is returned unchanged,
    // parameters included.
    if (DataAgreesWith(std::string_view(head.constData(), static_cast<size_t>(head.size())), Lower(base))) {
        return proposed;
    }
    const QMimeDatabase db;
    const QMimeType sniffed = db.mimeTypeForData(head);
    std::string answer;
    // When the data tells nothing, the server's type wins. Without one, the address's path is
    // tried with the data, and "text/html" is the last resort.
    if (sniffed.isDefault() || !sniffed.isValid()) {
        if (!base.empty()) {
            answer = base;
        } else {
            const QString path = QUrl(QString::fromStdString(address)).path();
            const QMimeType by_name = db.mimeTypeForFileNameAndData(path, head);
            answer = by_name.isDefault() ? "text/html" : by_name.name().toStdString();
        }
    } else if (!base.empty()) {
        // The server's word stands unless the data plainly says otherwise:
        // a more precise or more general kind of the same type keeps it.
        const QMimeType given = db.mimeTypeForName(QString::fromStdString(base));
        // Examples: base "text/csv" with sniffed "text/plain" keeps "text/csv" through the third
        // test. A sniffed type that inherits from the base also keeps the base.
        const bool related = sniffed.inherits(QString::fromStdString(base)) ||
                             (given.isValid() && given.inherits(sniffed.name())) ||
                             (sniffed.name() == "text/plain" && StartsWith(base, "text/"));
        answer = related ? base : sniffed.name().toStdString();
    } else {
        answer = sniffed.name().toStdString();
    }
    // Parameters are added back only when the answer contains "text". "text/html; charset=x"
    // sniffed as a non-text type loses its charset.
    if (semicolon != std::string::npos && answer.find("text") != std::string::npos) {
        answer += proposed.substr(semicolon);
    }
    return answer;
}

std::string WithCredentialsOf(const std::string& address, const std::string& with) {
    const auto scheme = with.find("//");
    if (scheme == std::string::npos) return {};
    const auto at = with.find('@', scheme);
    const auto slash = with.find('/', scheme + 2);
    // An '@' after the first slash of the path belongs to the path, not to a login.
    if (at == std::string::npos || (slash != std::string::npos && at > slash)) return {};
    const auto into = address.find("//");
    if (into == std::string::npos) return {};
    return address.substr(0, into + 2) + with.substr(scheme + 2, at - scheme - 1) +
           WithoutCredentials(address).substr(into + 2);
}

// The product token is appended after a space unless HideQuillop is set.
std::string UserAgent(const TOptGene& options) {
    return options.HideQuillop ? options.BrowserUserAgent : options.BrowserUserAgent + " " + kProductToken;
}

namespace {

// Whether `a` and `b` agree, ignoring case, over the length of the shorter.
bool AgreeOverShorter(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    return EqualsNoCase(a.substr(0, n), b.substr(0, n));
}

// "*" matches everything. An entry with a scheme is compared with the whole address as a prefix in
// either direction. Any other entry is compared with the address stripped of its scheme and login.
bool EntryMatches(std::string_view entry, std::string_view address) {
    if (entry == "*") return true;
    if (entry.find("://") != std::string_view::npos) return AgreeOverShorter(entry, address);
    // The address without its scheme and login.
    std::string_view rest = address;
    if (const size_t scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
    const size_t path = rest.find('/');
    // The '@' is searched only before the first slash, so an '@' inside the path is never taken as
    // a login.
    if (const size_t at = rest.substr(0, path).rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // "*.x.com" and ".x.com" both reduce to "x.com", which then also matches x.com itself.
    if (StartsWith(entry, "*.")) entry.remove_prefix(1);
    if (StartsWith(entry, ".")) entry.remove_prefix(1);
    if (entry.find('/') == std::string_view::npos) {
        // A host (with its port when the entry has one): that host and the
        // hosts of its domain, never a longer name that only begins alike.
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        const bool with_port = entry.find(':') != std::string_view::npos;
        const std::string host = Lower(with_port ? authority : authority.substr(0, authority.rfind(':')));
        const std::string wanted = Lower(entry);
        return host == wanted || EndsWith(host, "." + wanted);
    }
    // An entry with a path is compared, as a prefix over the shorter, with the address without
    // scheme and login.
    return AgreeOverShorter(entry, rest);
}

}  // namespace

bool ProxyApplies(const std::string& without_proxy, const std::string& address) {
    std::string_view list = Trim(without_proxy);
    const bool inclusion = !list.empty() && list[0] == '+';
    if (inclusion) list.remove_prefix(1);
    bool matched = false;
    // `start <= size` lets the final entry after the last separator be tried. The loop stops at
    // the first match.
    for (size_t start = 0; start <= list.size() && !matched && !address.empty();) {
        size_t end = list.find_first_of(";,", start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view entry = Trim(list.substr(start, end - start));
        start = end + 1;
        if (!entry.empty()) matched = EntryMatches(entry, address);
    }
    return matched == inclusion;
}

// Only records its arguments; no request is made until Start.
HttpFetch::HttpFetch(store::Store& store, CurlLoop& loop, const FetchSettings& settings,
                     TableId table, uint32_t recno, std::function<void(const FetchOutcome&)> done,
                     QObject* parent)
    : Fetch(parent), store_(store), loop_(loop), settings_(settings), table_(table),
      recno_(recno), done_(std::move(done)) {}

// A transfer still running holds callbacks that capture this object, so it is aborted first.
HttpFetch::~HttpFetch() {
    if (running_) loop_.Abort(transfer_);
}

// Checked before any work and again in HeadDone, because the record can be deleted while a request
// is pending.
bool HttpFetch::Bind() {
    TElement e(store_, table_);
    return e.SetRecNo(recno_) && !e.table().Deleted();
}

// The partial file is version 0 of the element's local file name. It is empty when the element has
// no local file, which OpenPartial reports as "no local file".
std::string HttpFetch::PartialFile() {
    TElement e(store_, table_);
    e.SetRecNo(recno_);
    const std::string file = e.LocalFileName();
    return file.empty() ? std::string() : store::VersionFileName(file, 0);
}

bool HttpFetch::BodyFile::Open(const std::string& path, bool append) {
    // Any earlier descriptor is closed first, so one BodyFile never holds two files.
    Close();
    // Made for the user alone (a stream would take the process's umask). A
    // fresh start empties a file left over here rather than opening it with
    // O_TRUNC: ext4 writes a file out when it is closed after such an
    // opening, which cost every transfer a flush to the disk.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0), 0600);
    if (fd_ < 0) return false;
    struct stat st {};
    if (!append && ::fstat(fd_, &st) == 0 && st.st_size > 0 && ::ftruncate(fd_, 0) != 0) {
        // errno is kept across Close so that NoteWriteError reports the truncation's error, not
        // the close's.
        const int error = errno;
        Close();
        errno = error;
        return false;
    }
    return true;
}

// Loops over short writes and retries on EINTR. On false, errno still holds the failing write's
// cause for NoteWriteError.
bool HttpFetch::BodyFile::Write(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// fd_ is reset before closing, so a second call returns true without closing again. A failing
// close is reported, and Finished treats it as a write error.
bool HttpFetch::BodyFile::Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool HttpFetch::OpenPartial(bool append) {
    partial_.Close();
    // Every open goes to the path PartialFile gives.
    const std::string path = PartialFile();
    if (path.empty()) {
        partial_error_ = translate("Engine", "no local file");
        return false;
    }
    bool opened = partial_.Open(path, append);
    // Only a missing path leads to creating the folder and one more attempt.
    if (!opened && errno == ENOENT) {
        // The first file of its folder.
        store::CreateFolderIfMissing(store_.fs(), store::FolderPart(path));
        opened = partial_.Open(path, append);
    }
    first_bytes_.clear();
    // Only a file started from its first byte has its leading bytes captured. After an append,
    // Finished sniffs the type from the file itself.
    first_bytes_known_ = !append;
    if (!opened) NoteWriteError();
    return opened;
}

Response HttpFetch::AbortedResponse() {
    Log("<br>" + Msg("@Aborted"));
    // Only the status is set; every other field keeps its default.
    Response r;
    r.status = store::status::kAborted;
    return r;
}

void HttpFetch::NoteWriteError() {
    // Reads errno from the last failed call: no space left, or a quota exceeded, counts as a full
    // disk, and only then is the store told.
    disk_full_ = errno == ENOSPC || errno == EDQUOT;
    partial_error_ = std::strerror(errno);
    if (disk_full_) store_.NoteWriteFailure(Msg("@DiskFull") + ": " + PartialFile());
}

void HttpFetch::CannotWrite() {
    // write_reported_ keeps Finished from logging the same message a second time.
    write_reported_ = true;
    Log("<br>" + Format(Msg("@CannotWriteFile"), {PartialFile(), partial_error_}));
    Response failed;
    failed.status = disk_full_ ? store::status::kDiskFull : store::status::kFileInUse;
    Finished(failed);
}

// Builds the fields shared by HEAD, GET and POST. Each call rebinds a fresh element to the record.
Request HttpFetch::BaseRequest(const std::string& url) {
    TElement e(store_, table_);
    e.SetRecNo(recno_);
    Request r;
    r.url = url;
    r.user_agent = settings_.user_agent;
    r.cookies = e.GetStatus(flag::kCookies);
    r.low_speed_timeout_s = settings_.timeout_s;
    // Every request of the fetch shares its whole time.
    const int64_t spent_s = (MonotonicMs() - started_ms_) / 1000;
    r.total_timeout_s = static_cast<int>(std::max<int64_t>(1, settings_.max_transfer_seconds - spent_s));
    // The page that leads to the element: its parent, or the page that
    // uses an attached file; without credentials, encoded, cut at "?".
    std::string referer;
    // For the main table, the parent's URL is used only when the parent is an address. An attached
    // file uses the page recorded as its location.
    if (table_ == TableId::kMain) {
        TElement parent(store_, TableId::kMain);
        parent.SetRecNo(recno_);
        if (parent.GoParent() && parent.GetKind() == store::ElementKind::kAddress) {
            referer = parent.GetURL();
        }
        e.SetRecNo(recno_);
    } else {
        referer = e.GetLocation();
    }
    referer = RequestAddress(WithoutCredentials(referer));
    r.referer = referer.substr(0, referer.find('?'));
    if (settings_.use_proxy && ProxyApplies(settings_.without_proxy, url)) {
        if (!settings_.socks_proxy.empty()) {
            r.proxy = (settings_.socks_proxy_user.empty() ? "socks4://" : "socks5://") +
                      settings_.socks_proxy + ":" + settings_.socks_proxy_port;
            r.proxy_user = settings_.socks_proxy_user;
            r.proxy_password = settings_.socks_proxy_password;
        } else if (!settings_.http_proxy.empty()) {
            r.proxy = "http://" + settings_.http_proxy + ":" + settings_.http_proxy_port;
            r.proxy_user = settings_.http_proxy_user;
            r.proxy_password = settings_.http_proxy_password;
        }
    }
    return r;
}

void HttpFetch::Start() {
    // The caller hears of the outcome from the event loop, never from
    // inside Start, even when no request is made.
    QTimer::singleShot(0, this, [this] { Begin(); });
}

void HttpFetch::Begin() {
    // An unbound or deleted record finishes with an empty Response. Finished then reports it
    // complete without touching the store.
    if (!Bind()) {
        Finished(Response{});
        return;
    }
    if (aborted_) return Finished(AbortedResponse());
    started_ms_ = MonotonicMs();
    TElement e(store_, table_);
    e.SetRecNo(recno_);
    // Remembered before this fetch changes it: 416 lets HeadDone spot a finished partial file, and
    // an aborted last try skips the HEAD.
    status_before_ = e.GetStatusNumber();
    const std::string address = e.GetURL();
    // The three-character view includes the NUL, which a plain C string would end at.
    if (address.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        // Refused before any request: a line break would forge headers.
        Log("<br>" + Msg("@BadAddress"));
        Response refused;
        refused.status = store::status::kProtocolError;
        Finished(refused);
        return;
    }
    url_ = RequestAddress(address);
    const auto form = url_.find("??");
    if (form != std::string::npos) {
        post_data_ = url_.substr(form + 2);
        url_.resize(form);
        if (!OpenPartial(false)) return CannotWrite();
        // The verification dates are rotated and committed here, because HeadDone, which does so
        // otherwise, is not run on this path.
        e.SetBeforeLastVerified(e.GetLastVerified());
        e.SetLastVerified(Now());
        e.table().Commit();
        Request r = BaseRequest(url_);
        if (!post_data_.empty()) {
            r.method = Request::Method::kPost;
            r.post_data = post_data_;
            r.content_type = "application/x-www-form-urlencoded";
            Issue(r, Phase::kPost);
        } else {
            Issue(r, Phase::kGet);
        }
        return;
    }
    // A HEAD is made only for an element fetched before, whose last try was not aborted, with no
    // query and no ".php". Otherwise HeadDone gets an empty response: status 0 and no date lead
    // straight to PrepareGet.
    if (e.GetLastModified() != 0 && status_before_ != store::status::kAborted &&
        address.find('?') == std::string::npos && Lower(address).find(".php") == std::string::npos) {
        Request r = BaseRequest(url_);
        r.method = Request::Method::kHead;
        Issue(r, Phase::kHead);
    } else {
        HeadDone(Response{}, false);
    }
}

void HttpFetch::Issue(Request request, Phase phase) {
    // phase_ is set before the abort check, so Finished sees the phase that was meant to run.
    phase_ = phase;
    if (aborted_) return Finished(AbortedResponse());
    // Kept for the Content-Length handler and for the range-error restart.
    range_from_ = request.range_from;
    auto t = std::make_unique<Transfer>(std::move(request));
    // Lines starting with "-> " were sent; all others were received and carry a three-character
    // prefix as well. An empty sent line closes the request headers in the log.
    t->on_header = [this](const std::string& line) {
        last_activity_ = Now();
        if (StartsWith(line, "-> ")) {
            const std::string sent = line.substr(3);
            if (sent.empty()) {
                Log("<br>");
            } else if (settings_.keep_comm_sent || !StandardRequestLine(sent)) {
                Log("<br>->" + Scrub(sent));
            }
        } else {
            Log("<br><-" + Scrub(line.substr(3)));
            // The size of the body coming, for the progress of the
            // transfer (a ranged request receives the rest).
            static constexpr std::string_view kLength = "content-length:";
            const std::string_view header = std::string_view(line).substr(3);
            // Example: resumed from 1000 with "Content-Length: 500" gives expected_ 1500. A HEAD's
            // length is handled by HeadDone instead.
            if (phase_ != Phase::kHead && header.size() > kLength.size() &&
                EqualsNoCase(header.substr(0, kLength.size()), kLength)) {
                const int64_t length = std::strtoll(std::string(header.substr(kLength.size())).c_str(), nullptr, 10);
                if (length > 0) expected_ = std::max(expected_, range_from_ + length);
            }
        }
    };
    t->on_data = [this](const char* data, size_t size) {
        // Returning true lets the transfer go on while the bytes are dropped.
        if (!partial_.is_open()) return true;  // a HEAD, or no file wanted
        // Counted on the decoded bytes: a small compressed bomb is caught
        // as it expands.
        if (received_ + static_cast<int64_t>(size) > settings_.max_document_bytes) {
            too_large_ = true;
            return false;  // ends the transfer
        }
        if (!partial_.Write(data, size)) {
            NoteWriteError();
            return false;  // ends the transfer as a failure
        }
        // Captures only the first 256 bytes: chunks of 200 and then 100 bytes store 200 and then
        // 56.
        if (first_bytes_known_ && first_bytes_.size() < 256) {
            first_bytes_.append(data, std::min(size, 256 - first_bytes_.size()));
        }
        received_ += static_cast<int64_t>(size);
        last_activity_ = Now();
        expected_ = std::max(expected_, received_);
        return true;
    };
    t->on_done = [this](Transfer& done) {
        // Cleared at once, so Abort and the destructor no longer stop a transfer that has ended.
        // The response is copied into the deferred handler.
        running_ = false;
        Response response = done.response();
        // Handlers never issue the next request themselves.
        QTimer::singleShot(0, this, [this, response] {
            if (phase_ == Phase::kHead) {
                HeadDone(response, true);
            } else if (response.curl_code == kCurlRangeError && range_from_ > 0) {
                // The server sends the whole document instead of the rest:
                // the partial file starts again from its first byte.
                received_ = 0;
                if (!OpenPartial(false)) return CannotWrite();
                Request again = BaseRequest(url_);
                Issue(again, Phase::kGet);
            } else {
                if (phase_ == Phase::kPost) {
                    Log("<br><br>" + Msg("@InformationSent") + " :<br>" + MaskPassword(post_data_));
                }
                Finished(response);
            }
        });
    };
    // Set before the loop starts the transfer, so an Abort that arrives meanwhile reaches it.
    running_ = true;
    last_activity_ = Now();
    transfer_ = loop_.Start(std::move(t));
}

void HttpFetch::HeadDone(const Response& head, bool sent) {
    // The record may have been deleted while the HEAD was pending.
    if (!Bind()) return;
    TElement e(store_, table_);
    e.SetRecNo(recno_);
    // With sent false, no HEAD was made and head is empty, so none of these tests act on it.
    if (sent && head.curl_code != 0) {
        Log("<br> " + Msg("@Error") + " " + std::to_string(head.status));
    } else if (head.status == 200 && !e.GetContentType().empty() && !head.content_type.empty()) {
        e.SetContentType(table_ == TableId::kMain ? head.content_type
                                                  : head.content_type.substr(0, head.content_type.find(';')));
    }
    if (sent && head.status != 0) e.SetStatusNumber(head.status);
    e.SetBeforeLastVerified(e.GetLastVerified());
    e.SetLastVerified(Now());
    // Committed before a GET; an unchanged document is committed once, at
    // the end.
    const std::string file = e.LocalFileName();
    const std::string partial = PartialFile();
    FileSystem& fs = store_.fs();
    // After a 416, a partial file exactly as long as the server's document is whole, so it becomes
    // the local file. The size check below then finds it.
    if (status_before_ == 416 && head.content_length > 0 && store::FileSize(partial) == head.content_length) {
        fs.Rename(partial, file);  // a complete download had been left as partial
    }
    expected_ = std::max(expected_, head.content_length);
    const double last = head.last_modified > 0 ? DateTimeFromTime(head.last_modified) : 0;
    const int64_t stored_size = file.empty() ? -1 : store::FileSize(file);
    const bool exists = stored_size >= 0;
    bool unchanged = false;
    // Unchanged means the server's date is no later than the stored modification or download date,
    // within a tolerance of 1/3600, the copy exists, and its size equals the announced one or no
    // size was given.
    if (last > 0 && last <= std::max(e.GetLastModified(), e.GetDateDownLoaded()) + 1.0 / 3600 &&
        exists && (head.content_length < 1 || head.content_length == stored_size)) {
        unchanged = true;
    }
    const int s = head.status;
    // A GET follows for status 0 to 300, 302, 400, 401 and 403 or above. So 301, 303 to 399 and
    // 402 end with the HEAD's own response. The commit comes first so the GET starts from stored
    // dates.
    if (!unchanged && (s <= 300 || s == 302 || s == 400 || s == 401 || s >= 403)) {
        e.table().Commit();
        PrepareGet(head, head.last_modified, exists);
        return;
    }
    // "Not modified" is logged only when the stored date covers the server's and a copy exists;
    // otherwise the status is logged as an error.
    if (e.GetLastModified() + 1.0 / 3600 >= last && exists) {
        Log("<br><br>" + Msg("@NotModified") + "<br>");
    } else {
        Log("<br><br> " + Msg("@Error") + std::to_string(s) + "  " + head.reason + "<br>");
    }
    Finished(head);
}

void HttpFetch::PrepareGet(const Response& head, int64_t last_modified_unix, bool stored_exists) {
    TElement e(store_, table_);
    e.SetRecNo(recno_);
    const std::string partial = PartialFile();
    const double last = last_modified_unix > 0 ? DateTimeFromTime(last_modified_unix) : 0;
    Request r = BaseRequest(url_);
    const int stat = e.GetStatusNumber();
    const int64_t partial_size = partial.empty() ? -1 : store::FileSize(partial);
    // The download resumes when the partial file has bytes, the previous check came after the
    // server's last change, ranges are accepted (or no HEAD was made, status 0), and the last
    // status was neither 416 nor 400. Example: 40000 bytes on disk give range_from 40000, and
    // received_ starts there as well.
    if (partial_size > 0 && e.GetBeforeLastVerified() > last && (head.accept_ranges || head.status == 0) &&
        stat != 416 && stat != 400) {
        r.range_from = partial_size;
        received_ = r.range_from;
        // A resumed request goes to the address the server last redirected to.
        if (e.HasLocation()) r.url = RequestAddress(e.GetLocation());
        Log("<br><br>" + Format(Msg("@ContinueDownloadFrom"), {SizeText(r.range_from)}) + "<br>");
        Log("<br><br>" + Msg("@PartiallyDownloaded") + "<br>");
        if (!OpenPartial(true)) return CannotWrite();
    } else {
        if (!OpenPartial(false)) return CannotWrite();
        if (stored_exists) {
            Log("<br><br>" + Msg("@PerhapsModified") + "<br>");
            if (e.IsComplete() && e.GetDateDownLoaded() > 0) {
                // Asks only for a version newer than the complete download, with 2 added to the
                // converted download date.
                r.if_modified_since = TimeFromDateTime(e.GetDateDownLoaded()) + 2;
            }
        } else {
            Log("<br><br>" + Msg("@NotOnDisk") + "<br>");
        }
    }
    // Issued from the event loop, like every next phase.
    QTimer::singleShot(0, this, [this, r] { Issue(r, Phase::kGet); });
}

// Looks for an address higher up that carries a login and covers this one. On success, the
// element's URL takes that login, is made due at once with status 401, and is committed; Finished
// then marks the outcome for retry.
bool HttpFetch::CredentialRetry(TElement& e) {
    const std::string address = e.GetURL();
    // An address that already carries credentials was refused with them:
    // trying the same ones again would only loop.
    if (WithoutCredentials(address) != address) return false;
    auto directory = [](const std::string& a) {
        const std::string bare = WithoutCredentials(a);
        return Lower(bare.substr(0, bare.rfind('/') + 1));
    };
    std::string with;
    if (table_ == TableId::kMain) {
        TElement up(store_, TableId::kMain);
        up.SetRecNo(recno_);
        // Walks upward through consecutive address ancestors, nearest first, and stops at the
        // first one that is not an address.
        while (up.GoParent() && up.GetKind() == store::ElementKind::kAddress) {
            const std::string above = up.GetURL();
            if (StartsWith(directory(address), directory(above)) && !WithCredentialsOf(address, above).empty()) {
                with = above;
                break;
            }
        }
    } else {
        TElement page(store_, TableId::kMain);
        // An attached file borrows from the page at its location, if that page is on a matching
        // server.
        if (page.FindURL(e.GetLocation())) {
            const std::string above = page.GetURL();
            if (StartsWith(ServerOf(address), ServerOf(above)) && !WithCredentialsOf(address, above).empty()) {
                with = above;
            }
        }
    }
    e.SetRecNo(recno_);
    if (with.empty()) return false;
    e.SetURL(WithCredentialsOf(address, with));
    e.SetNextVerify(kAsSoonAsPossible - Now());
    e.SetStatusNumber(401);
    e.table().Commit();
    return true;
}

void HttpFetch::Abort() {
    // The flag stops Begin and Issue from starting a request. A transfer already running is
    // stopped through the loop.
    aborted_ = true;
    if (running_) loop_.Abort(transfer_);
}

void HttpFetch::Finished(const Response& response) {
    // A write error the system reports only at closing (a full disk on some
    // file systems) counts like any other.
    if (partial_.is_open() && !partial_.Close() && partial_error_.empty()) NoteWriteError();
    FetchOutcome outcome;
    outcome.table = table_;
    outcome.recno = recno_;
    TElement e(store_, table_);
    // A record that has disappeared is reported complete, with no status and no change to the
    // store.
    if (!e.SetRecNo(recno_) || e.table().Deleted()) {
        outcome.complete = true;
        if (done_) done_(outcome);
        return;
    }
    FileSystem& fs = store_.fs();
    if (!partial_error_.empty() && !write_reported_) {
        Log("<br>" + Format(Msg("@CannotWriteFile"), {PartialFile(), partial_error_}));
    }
    // The response's status, with 304 read as 200. With no reply (0), the element's stored status
    // is kept. A write error overrides both.
    int status = response.status != 0 ? (response.status == 304 ? 200 : response.status)
                                       : e.GetStatusNumber();
    if (!partial_error_.empty()) status = disk_full_ ? store::status::kDiskFull : store::status::kFileInUse;
    // The limits have their own results; neither is tried again in the
    // session (the element stays complete as it was).
    const bool too_long = response.curl_code == kCurlTimeout &&
                          (MonotonicMs() - started_ms_) / 1000 >= settings_.max_transfer_seconds - 1;
    if (too_large_) {
        status = store::status::kDocumentTooLarge;
        Log("<br><br>" + Msg("@DocumentTooLarge"));
    } else if (too_long) {
        status = store::status::kTransferTooLong;
        Log("<br><br>" + Msg("@TransferTooLong"));
    }
    if (response.status != 0) e.SetStatusNumber(response.status);
    // A transfer that failed on our side (cut, time-out, aborted, a write
    // that failed) never makes a version: what came waits in the partial
    // file for its resume.
    const bool cut_short = response.status < 0 || response.curl_code != 0;
    bool new_version = status < 301 && !cut_short;
    const std::string partial = PartialFile();
    const int64_t partial_size = store::FileSize(partial);  // -1: none
    bool partial_moved = false;
    // Without a partial file, FileSize gives -1, which counts as an empty body.
    const int64_t body = std::max<int64_t>(partial_size, 0);
    const bool streamed = phase_ != Phase::kHead;
    // 1. The Complete flag.
    if (streamed) {
        if (body > 0 && response.status > 0) e.SetComplete(true);
    } else {
        e.SetComplete(true);
    }
    // 2. The expected size.
    int64_t expected = range_from_ > 0 ? std::max<int64_t>(response.content_length, 0) + range_from_
                                       : (response.content_length < 1 ? body : response.content_length);
    // 3. Where the server sent the document.
    if (table_ == TableId::kMain && response.redirects > 0 && !response.effective_url.empty()) {
        const std::string location = response.effective_url;
        if (location != RequestAddress(e.GetURL())) e.SetLocation(location);
    } else if (table_ == TableId::kMain && response.status > 0 && e.HasLocation()) {
        e.SetLocation("");
    }
    const std::string file_before = e.LocalFileName();
    if (new_version) {
        e.SetEtag(response.etag);
        if (streamed && body > 0) {
            e.SetDateDownLoaded(Now());
            // Example: 50000 of 100000 bytes logs 50% and marks the element incomplete. Only a
            // main-table document that is not an image may still count as a version.
            if (body < expected && response.content_length > 0) {
                new_version = !IsImageType(e.GetContentType()) && table_ == TableId::kMain;
                e.SetComplete(false);
                char pct[32];
                std::snprintf(pct, sizeof pct, " (%.0f%%)", std::round(100.0 * body / expected));
                Log("<br><br>" + Msg("@Incomplete") + pct);
            } else if (e.GetLastModified() > 0 && response.status != 206 && !file_before.empty() &&
                       fs.Exists(file_before)) {
                std::string fresh;
                store::ReadWholeFile(fs, partial, &fresh);
                html::ChangeRules rules;
                rules.main_document = table_ == TableId::kMain;
                rules.html_or_text = e.IsHtml() || e.IsText();
                rules.content_type = Lower(e.GetContentType());
                rules.ignore_small_changes = e.GetStatus(flag::kIgnoreSmallChanges);
                rules.compare_text_only = settings_.compare_text_only;
                rules.date_forms = html::DateForms(e.GetDateDownLoaded());
                // A stored copy larger than any body taken now (kept from
                // before the limit) is not read: the new body is different.
                const int64_t stored_size = store::FileSize(file_before);
                const html::ChangeVerdict verdict = stored_size > settings_.max_document_bytes
                                                  ? html::ChangeVerdict::kDifferent
                                                  : html::DecideChange(fresh, file_before, rules);
                // Different keeps the version. Nearly identical puts the new body in the old
                // file's place under the old dates without making a version. Identical drops the
                // new body.
                if (verdict == html::ChangeVerdict::kDifferent) {
                    Log("<br><br>" + Msg("@Different") + "<br>");
                } else if (verdict == html::ChangeVerdict::kNearlyIdentical) {
                    new_version = false;
                    outcome.nearly_identical = true;
                    outcome.numbers_too = rules.ignore_small_changes;
                    fs.Remove(file_before);
                    fs.Rename(partial, file_before);
                    store::SetFileDate(file_before, e.GetLastModified());
                    e.SetDateDownLoaded(e.GetLastVerified());
                    e.SetSize(store::FileSize(file_before));
                    e.QueueForAnalysis(Now() - store::kNewVersionAnalysisAge);
                    Log("<br><br>" + Msg("@NearlyIdentical") + "<br>");
                } else {
                    new_version = false;
                    fs.Remove(partial);
                    Log("<br><br>" + Msg("@Identical") + "<br>");
                }
            }
        } else if (response.status == 304) {
            new_version = false;
            expected = e.GetSize();
            if (e.GetSize() == 0 && !file_before.empty()) e.SetSize(store::FileSize(file_before));
        } else {
            new_version = false;
        }
    }
    // An image that was fetched again or confirmed unchanged has ParChged cleared.
    if (table_ == TableId::kImg && (new_version || response.status == 200 || response.status == 304)) {
        e.SetParChged(false);
    }
    if (new_version) {
        // A complete body that came as 206 or 304 is recorded as 200.
        if (e.IsComplete() && (status == 206 || status == 304)) status = 200;
        const bool earlier_version = e.GetBeforeLastModified() != 0 || e.GetLastModified() != 0;
        e.SetBeforeLastModified(e.GetLastModified());
        e.SetDateDownLoaded(Now());
        double last = response.last_modified > 0 ? DateTimeFromTime(response.last_modified) : 0;
        const double date = response.date > 0 ? DateTimeFromTime(response.date) : 0;
        // A modification date later than the server's own Date is clamped to Date. With no date at
        // all, the download time is used.
        if (date > 0 && last > 0 && date < last) last = date;
        e.SetLastModified(last > 0 ? last : e.GetDateDownLoaded());
        e.SetBeforeSize(e.GetSize());
        // The announced size is used when known, otherwise the bytes received.
        e.SetSize(expected >= 1 ? expected : body);
        // The type the server gave, or the address's.
        std::string type = response.content_type;
        // For images, the extension's type wins and the server's is used without parameters. For
        // other elements, the extension is only a fallback for a missing type.
        if (table_ == TableId::kImg) {
            const std::string by_extension = store::TypeForExtension(store::ExtensionOf(e.GetURL()));
            type = by_extension.empty() ? type.substr(0, type.find(';')) : by_extension;
        } else if (type.empty()) {
            type = store::TypeForExtension(store::ExtensionOf(e.GetURL()));
        }
        if (body > 0) {
            // The captured bytes are used when they hold 256 bytes or the whole body. Example: a
            // 100-byte body with 100 captured bytes is sniffed in memory; a resumed body is read
            // from the file.
            type = first_bytes_known_ && (first_bytes_.size() == 256 || static_cast<int64_t>(first_bytes_.size()) == body)
                       ? ContentTypeFromBytes(first_bytes_, e.GetURL(), type)
                       : ContentTypeFromData(partial, e.GetURL(), type);
        }
        // Counted only when the version is really stored: an incomplete
        // body waits in the partial file for its resume.
        if (e.IsComplete()) {
            // Returns whether the partial file was moved into the store, which keeps the
            // empty-file cleanup below from touching it.
            partial_moved = StoreNewVersion(e, {partial, type, e.GetLastModified(), earlier_version}, outcome);
            if (!partial_moved) Log("<br>File Access Denied by System");
        } else {
            // An incomplete body keeps waiting; only its type is recorded, and an empty partial
            // file is removed.
            if (!type.empty() && type != e.GetContentType()) e.SetContentType(type);
            e.table().Commit();
            if (body == 0) fs.Remove(PartialFile());
        }
    }
    if (too_large_ || disk_full_) {
        fs.Remove(partial);  // no part of it is kept (a full disk needs the room back)
    } else if (cut_short && body > 0) {
        if (!too_long) e.SetComplete(false);
        Log("<br><br>" + Msg("@Incomplete"));
        if (expected > body) {
            char pct[32];
            std::snprintf(pct, sizeof pct, " (%.0f%%)", std::round(100.0 * body / expected));
            Log(pct);
        }
    }
    // The log is kept or cleared per table, following the settings.
    const bool keep = table_ == TableId::kMain ? settings_.keep_comm_main : settings_.keep_comm_img;
    e.SetMessages(keep ? log_ : std::string());
    // Redirects and errors leave no partial file behind.
    if (status == 301 || status == 302 || status > 399) fs.Remove(partial);
    // Offline, results say nothing of the server: the element stays due.
    if (settings_.connection_up) {
        e.SetNextVerify(0);
        // InError is changed only on complete elements: it is set for any final status other than
        // 200.
        if (e.IsComplete()) e.SetStatus(flag::kInError, status != 200);
    }
    // A partial file left empty is removed unless the new version took it.
    if (partial_size >= 0 && !partial_moved && store::FileSize(partial) == 0) fs.Remove(partial);
    e.SetStatusNumber(status);
    e.table().Commit();
    outcome.status = status;
    // An aborted fetch also counts as complete for the caller.
    outcome.complete = e.IsComplete() || aborted_;
    // Statuses below 200 or above 399 count as alarms.
    NoteAlarmAndPrint(e, status < 200 || status > 399, outcome);
    // Only a 401 for which a login could be borrowed asks the caller to fetch again.
    if (status == 401 && CredentialRetry(e)) outcome.retry = true;
    if (done_) done_(outcome);
}

}  // namespace quillop::capture
