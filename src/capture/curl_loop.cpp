/*
 * Runs libcurl's multi interface on the Qt event loop. curl reports the sockets and time-outs it
 * wants through OnSocket and OnTimer, which arm QSocketNotifiers and a single-shot QTimer. Those
 * call Act, which lets curl make progress and then has CollectDone pick up finished transfers.
 * Start turns a Request into an easy handle whose callbacks fill the Transfer's response and call
 * its hooks. Finish completes the Response, frees the handle, its header list and its upload file,
 * and calls on_done. Transfers that ask for cookies share one store, loaded from the cookie file
 * at construction and written back by SaveCookies.
 */
#include "capture/curl_loop.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "store/status_texts.h"
#include "base/text.h"

namespace quillop::capture {

namespace {

// curl_global_init runs once per process, when the first CurlLoop is built, through the
// function-local static in EnsureCurl.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void EnsureCurl() { static CurlGlobal global; }

std::string HostOf(const std::string& url) {
    std::string host;
    if (auto start = url.find("://"); start != std::string::npos) {
        auto end = url.find_first_of("/?#", start + 3);
        host = url.substr(start + 3, end == std::string::npos ? end : end - start - 3);
        if (auto at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
        if (auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos) {
            host.resize(colon);
        }
    }
    return host;
}

CURL* Easy(void* p) { return static_cast<CURL*>(p); }

// `unix_time` as an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"), whatever
// the locale.
std::string HttpDate(int64_t unix_time) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t t = static_cast<time_t>(unix_time);
    struct tm g {};
    // gmtime_r converts to UTC whatever the local time zone; 784111777 gives "Sun, 06 Nov 1994
    // 08:49:37 GMT".
    gmtime_r(&t, &g);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[g.tm_wday], g.tm_mday,
                  kMonths[g.tm_mon], g.tm_year + 1900, g.tm_hour, g.tm_min, g.tm_sec);
    return text;
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

bool IsLocalDestination(const std::string& ip) {
    QHostAddress a(QString::fromStdString(ip));
    if (a.isNull()) return true;  // not a number: never trusted
    bool mapped = false;
    const quint32 v4 = a.toIPv4Address(&mapped);
    if (mapped) a = QHostAddress(v4);
    if (a.isLoopback() || a.isLinkLocal() || a == QHostAddress::AnyIPv4 || a == QHostAddress::AnyIPv6) return true;
    // The machine's other addresses (its network's, a container's bridge)
    // reach it as well.
    for (const QHostAddress& mine : QNetworkInterface::allAddresses()) {
        // TolerantConversion lets an IPv4 address equal its IPv6-mapped form among the interface
        // addresses.
        if (a.isEqual(mine, QHostAddress::TolerantConversion)) return true;
    }
    return false;
}

// Success maps to 0, DNS failures to the temporary not-responding status, and TLS and certificate
// failures to kCertificate. Any code not listed maps to kProtocolError.
int StatusForCurlCode(int code) {
    switch (static_cast<CURLcode>(code)) {
        case CURLE_OK: return 0;
        case CURLE_OPERATION_TIMEDOUT: return store::status::kTimeOut;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return store::status::kNotRespondingTemp;
        case CURLE_COULDNT_CONNECT: return store::status::kNotResponding;
        case CURLE_PARTIAL_FILE: return store::status::kPartialTransmission;
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_WRITE_ERROR: return store::status::kAborted;
        case CURLE_TOO_MANY_REDIRECTS: return store::status::kTooRelocations;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM: return store::status::kCertificate;
        default: return store::status::kProtocolError;
    }
}

CurlLoop::CurlLoop(std::string cookie_file, QObject* parent)
    : QObject(parent), cookie_file_(std::move(cookie_file)) {
    EnsureCurl();
    // The multi handle sends its socket and timer requests to the static callbacks with this
    // object as their data. The share handle holds the cookies of every transfer that attaches to
    // it.
    multi_ = curl_multi_init();
    curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETFUNCTION, &CurlLoop::OnSocket);
    curl_multi_setopt(Multi(multi_), CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERFUNCTION, &CurlLoop::OnTimer);
    curl_multi_setopt(Multi(multi_), CURLMOPT_TIMERDATA, this);
    share_ = curl_share_init();
    curl_share_setopt(static_cast<CURLSH*>(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    timer_.setSingleShot(true);
    // When the timer fires, curl is told that a time-out passed (CURL_SOCKET_TIMEOUT) rather than
    // that a socket has activity.
    connect(&timer_, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
    if (!cookie_file_.empty()) {
        // Loads the jar into the share at once.
        CURL* loader = curl_easy_init();
        // The temporary handle is attached to the share so that the RELOAD loads the file into the
        // share now, not when a transfer starts.
        curl_easy_setopt(loader, CURLOPT_SHARE, share_);
        curl_easy_setopt(loader, CURLOPT_COOKIEFILE, cookie_file_.c_str());
        curl_easy_setopt(loader, CURLOPT_COOKIELIST, "RELOAD");
        curl_easy_cleanup(loader);
    }
}

CurlLoop::~CurlLoop() {
    // Ids are copied first because Abort erases entries from transfers_, which would break a loop
    // walking the map.
    std::vector<uint64_t> ids;
    for (const auto& [id, t] : transfers_) ids.push_back(id);
    for (uint64_t id : ids) Abort(id);
    // Cookies are saved and the notifiers dropped before the multi handle goes; the share is
    // cleaned up last, once no handle uses it.
    SaveCookies();
    watches_.clear();
    curl_multi_cleanup(Multi(multi_));
    curl_share_cleanup(static_cast<CURLSH*>(share_));
}

void CurlLoop::SaveCookies() {
    if (cookie_file_.empty()) return;
    CURL* saver = curl_easy_init();
    curl_easy_setopt(saver, CURLOPT_SHARE, share_);
    curl_easy_setopt(saver, CURLOPT_COOKIEJAR, cookie_file_.c_str());
    curl_easy_setopt(saver, CURLOPT_COOKIELIST, "FLUSH");
    curl_easy_cleanup(saver);  // writes the jar
    ::chmod(cookie_file_.c_str(), 0600);
}

std::vector<std::string> CurlLoop::CookieLines() {
    CURL* probe = curl_easy_init();
    curl_easy_setopt(probe, CURLOPT_SHARE, share_);
    // An empty COOKIEFILE turns on the cookie engine without reading a file, so COOKIELIST returns
    // the share's cookies as tab-separated lines.
    curl_easy_setopt(probe, CURLOPT_COOKIEFILE, "");
    struct curl_slist* cookies = nullptr;
    curl_easy_getinfo(probe, CURLINFO_COOKIELIST, &cookies);
    std::vector<std::string> lines;
    for (auto* c = cookies; c != nullptr; c = c->next) lines.emplace_back(c->data);
    curl_slist_free_all(cookies);
    curl_easy_cleanup(probe);
    return lines;
}

std::string CurlLoop::CookiesFor(const std::string& url) {
    // The jar's lines that apply to the host of `url`.
    const std::string host = HostOf(url);
    std::string out;
    for (const std::string& line : CookieLines()) {
        // domain, subdomains, path, secure, expiry, name, value (tabs)
        std::vector<std::string> f;
        for (size_t s = 0;;) {
            size_t e = line.find('\t', s);
            f.push_back(line.substr(s, e == std::string::npos ? e : e - s));
            if (e == std::string::npos) break;
            s = e + 1;
        }
        // Lines with fewer than seven tab fields are skipped.
        if (f.size() < 7) continue;
        std::string domain = f[0];
        // The "#HttpOnly_" prefix and a leading dot are stripped before matching.
        if (StartsWith(domain, "#HttpOnly_")) domain.erase(0, 10);
        if (!domain.empty() && domain[0] == '.') domain.erase(0, 1);
        const std::string lower_host = Lower(host), lower_domain = Lower(domain);
        // A cookie applies when the host equals its domain, or ends with it right after a dot,
        // compared without case. "a.example.org" matches "example.org"; "badexample.org" does not.
        if (lower_host == lower_domain ||
            (EndsWith(lower_host, lower_domain) && lower_host[lower_host.size() - lower_domain.size() - 1] == '.')) {
            // Pairs are joined as in a Cookie header: "a=1; b=2".
            out += (out.empty() ? "" : "; ") + f[5] + "=" + f[6];
        }
    }
    return out;
}

bool CurlLoop::SetCookie(const std::string& url, const std::string& set_cookie) {
    CURL* setter = curl_easy_init();
    curl_easy_setopt(setter, CURLOPT_SHARE, share_);
    curl_easy_setopt(setter, CURLOPT_COOKIEFILE, "");
    // A cookie line without its own domain belongs to the address's host
    // (the jar would otherwise send it everywhere).
    std::string line = "Set-Cookie: " + set_cookie;
    if (Lower(set_cookie).find("domain=") == std::string::npos) {
        const std::string host = HostOf(url);
        if (!host.empty()) line += "; domain=" + host;
    }
    // The result tells whether curl accepted the line.
    bool ok = curl_easy_setopt(setter, CURLOPT_COOKIELIST, line.c_str()) == CURLE_OK;
    curl_easy_cleanup(setter);
    return ok;
}

uint64_t CurlLoop::Start(std::unique_ptr<Transfer> transfer) {
    Transfer* t = transfer.get();
    // Ids come from an incrementing counter; the map keys, the header lists and the callers all
    // refer to a transfer by this id.
    t->id_ = next_id_++;
    const Request& r = t->request_;
    CURL* e = curl_easy_init();
    t->easy_ = e;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // CURLOPT_PRIVATE lets CollectDone find the Transfer from curl's done message; the write,
    // header and debug callbacks get it as their data pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    // NOSIGNAL keeps curl from using signals for its time-outs, as a program with threads needs.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlLoop::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlLoop::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &CurlLoop::OnDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, t);
    // VERBOSE must be on for OnDebug to receive the request headers that are sent.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    // FTP dates come from the listings (no MDTM for every file), but for the
    // look at one file (no body) that asks for its exact date.
    if (!EqualsNoCase(std::string_view(r.url).substr(0, 4), "ftp:") || r.method == Request::Method::kHead) {
        curl_easy_setopt(e, CURLOPT_FILETIME, 1L);
    }
    // A resumed body continues the bytes already stored, which are the
    // decoded ones: the rest is asked for without content coding.
    if (r.range_from <= 0 && r.decode_content) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (!r.decode_content) curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Only HTTP, HTTPS and FTP may be used, for the first request and for every redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    // A negative max_redirects returns a relocation answer as it is. With 0, any relocation fails
    // with too many redirects, which maps to kTooRelocations.
    if (r.max_redirects >= 0) {
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(r.max_redirects));
    }
    if (r.method == Request::Method::kHead) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    // A custom method also sends a body. A post_file is streamed from disk, with its size from
    // fstat; when the file cannot be opened or stat'ed, no body is set up.
    const bool sends_body = r.method == Request::Method::kPost || !r.custom_method.empty();
    if (sends_body && !r.post_file.empty()) {
        // Read from its file as it goes: never held whole.
        struct stat st {};
        t->upload_ = std::fopen(r.post_file.c_str(), "rb");
        if (t->upload_ != nullptr && ::fstat(fileno(t->upload_), &st) == 0) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(st.st_size));
            curl_easy_setopt(e, CURLOPT_READDATA, t->upload_);  // read with fread, curl's default
        }
    } else if (r.method == Request::Method::kPost) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.post_data.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.post_data.c_str());
    }
    if (!r.user.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, r.user.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, r.password.c_str());
    }
    // FTPPORT "-" makes active FTP use the control connection's own local address.
    if (r.ftp_active) curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
    if (r.forbid_reuse) curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    if (!r.custom_method.empty()) {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.custom_method.c_str());
        if (r.post_file.empty() && !r.post_data.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.post_data.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.post_data.c_str());
        }
    }
    // The local-destination check runs just before the request is sent, once the peer's IP is
    // known. It is set only for direct connections, where that IP is the server's own.
    if (r.refuse_local_destinations && r.proxy.empty()) {
        curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &CurlLoop::OnPrereq);
        curl_easy_setopt(e, CURLOPT_PREREQDATA, t);
    }
    if (!r.referer.empty()) curl_easy_setopt(e, CURLOPT_REFERER, r.referer.c_str());
    if (!r.user_agent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, r.user_agent.c_str());
    struct curl_slist* headers = nullptr;
    // The header list is kept in headers_ under the transfer's id until Finish frees it, since
    // curl reads it during the transfer.
    for (const std::string& h : r.headers) headers = curl_slist_append(headers, h.c_str());
    // Sent as a plain header: curl's own time condition would drop a 200
    // answer whose Last-Modified is not newer, and every body that comes
    // must reach the comparison.
    if (r.if_modified_since > 0) {
        headers = curl_slist_append(headers, ("If-Modified-Since: " + HttpDate(r.if_modified_since)).c_str());
    }
    if (r.method == Request::Method::kPost && !r.content_type.empty()) {
        headers = curl_slist_append(headers, ("Content-Type: " + r.content_type).c_str());
    }
    if (headers != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    t->header_block_.clear();
    if (r.range_from > 0) {
        // A positive range_from resumes the download at that byte offset.
        curl_easy_setopt(e, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(r.range_from));
    }
    if (r.cookies) {
        curl_easy_setopt(e, CURLOPT_SHARE, share_);
        curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");  // the engine, without a file
    }
    curl_easy_setopt(e, CURLOPT_PROXY, r.proxy.c_str());  // empty: direct
    if (!r.no_proxy.empty()) curl_easy_setopt(e, CURLOPT_NOPROXY, r.no_proxy.c_str());
    if (!r.proxy_user.empty()) {
        curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, r.proxy_user.c_str());
        curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, r.proxy_password.c_str());
    }
    // A transfer fails once it stays under one byte per second for low_speed_timeout_s seconds.
    // total_timeout_s bounds the whole transfer only when it is positive.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r.connect_timeout_s));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.low_speed_timeout_s));
    if (r.total_timeout_s > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(r.total_timeout_s));
    headers_.emplace(t->id_, headers);
    const uint64_t id = t->id_;
    // transfers_ owns the Transfer until Finish takes it out. Adding the handle lets curl start
    // calling OnSocket and OnTimer.
    transfers_.emplace(id, std::move(transfer));
    curl_multi_add_handle(Multi(multi_), e);
    return id;
}

// An abort marks the transfer, takes its handle out of the multi at once and finishes it with
// CURLE_ABORTED_BY_CALLBACK, so on_done still runs and the status ends as kAborted. An unknown id
// is ignored.
void CurlLoop::Abort(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    Transfer* t = it->second.get();
    t->aborted_ = true;
    curl_multi_remove_handle(Multi(multi_), Easy(t->easy_));
    Finish(t, CURLE_ABORTED_BY_CALLBACK);
}

void CurlLoop::Resume(uint64_t id) {
    auto it = transfers_.find(id);
    // Only a transfer that OnWrite paused is resumed; CURLPAUSE_CONT lets curl call OnWrite again
    // with the data it held back.
    if (it == transfers_.end() || !it->second->paused_) return;
    it->second->paused_ = false;
    curl_easy_pause(Easy(it->second->easy_), CURLPAUSE_CONT);
}

int CurlLoop::OnSocket(void*, int fd, int what, void* self_ptr, void*) {
    auto* self = static_cast<CurlLoop*>(self_ptr);
    // watches_[fd] creates the entry for a new socket; each socket has at most one read and one
    // write notifier.
    auto& watch = self->watches_[fd];
    auto drop = [](std::unique_ptr<QSocketNotifier>& n) {
        // A notifier may be the one signalling now: it goes later.
        if (n) {
            n->setEnabled(false);
            n.release()->deleteLater();
        }
    };
    // On REMOVE, curl no longer needs the socket, so both notifiers go and the entry is erased.
    if (what == CURL_POLL_REMOVE) {
        drop(watch.read);
        drop(watch.write);
        self->watches_.erase(fd);
        return 0;
    }
    // Creates the notifier on first need and enables it; a direction curl no longer wants is
    // dropped. CURL_POLL_INOUT arms both, and a later CURL_POLL_IN drops the write notifier.
    auto want = [&](std::unique_ptr<QSocketNotifier>& n, QSocketNotifier::Type type, bool on,
                    int event) {
        if (!on) {
            drop(n);
            return;
        }
        if (!n) {
            n = std::make_unique<QSocketNotifier>(fd, type);
            // Each notifier calls Act with its socket and the curl event flag for its own
            // direction.
            QObject::connect(n.get(), &QSocketNotifier::activated, self,
                             [self, fd, event] { self->Act(fd, event); });
        }
        n->setEnabled(true);
    };
    want(watch.read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
         CURL_CSELECT_IN);
    want(watch.write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT,
         CURL_CSELECT_OUT);
    return 0;
}

int CurlLoop::OnTimer(void*, long timeout_ms, void* self_ptr) {
    auto* self = static_cast<CurlLoop*>(self_ptr);
    // A negative time-out means curl wants no timer. Otherwise the single-shot timer is restarted,
    // and 0 means acting as soon as the event loop runs.
    if (timeout_ms < 0) {
        self->timer_.stop();
    } else {
        self->timer_.start(static_cast<int>(timeout_ms));
    }
    return 0;
}

void CurlLoop::Act(int fd, int events) {
    int running = 0;
    // Every wake-up, from a socket or the timer, is followed by collecting finished transfers.
    curl_multi_socket_action(Multi(multi_), static_cast<curl_socket_t>(fd), events, &running);
    CollectDone();
}

void CurlLoop::CollectDone() {
    int left = 0;
    // Drains all of curl's queued messages; only CURLMSG_DONE ends a transfer.
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        const CURLcode code = msg->data.result;
        // The handle leaves the multi before Finish cleans it up.
        curl_multi_remove_handle(Multi(multi_), msg->easy_handle);
        if (t != nullptr) Finish(t, code);
    }
}

void CurlLoop::Finish(Transfer* t, int code) {
    CURL* e = Easy(t->easy_);
    Response& r = t->response_;
    r.curl_code = code;
    // A failure also gets curl's own text for its code.
    if (code != CURLE_OK) r.curl_error = curl_easy_strerror(static_cast<CURLcode>(code));
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    r.reply_code = static_cast<int>(status);
    // On success the status is the server's reply code, such as 404. On a curl failure it is the
    // mapped status, so CURLE_OPERATION_TIMEDOUT gives kTimeOut. An aborted transfer always ends
    // as kAborted.
    r.status = code == CURLE_OK ? static_cast<int>(status) : StatusForCurlCode(code);
    if (t->aborted_) r.status = store::status::kAborted;
    curl_off_t filetime = -1;
    // The file time is kept only when curl reports a positive one.
    if (curl_easy_getinfo(e, CURLINFO_FILETIME_T, &filetime) == CURLE_OK && filetime > 0) {
        r.last_modified = filetime;
    }
    curl_off_t length = -1;
    // content_length stays -1 when curl does not know the length.
    curl_easy_getinfo(e, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    r.content_length = length;
    char* type = nullptr;
    curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type);
    if (type != nullptr) r.content_type = type;
    char* effective = nullptr;
    curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &effective);
    if (effective != nullptr) r.effective_url = effective;
    long redirects = 0;
    curl_easy_getinfo(e, CURLINFO_REDIRECT_COUNT, &redirects);
    r.redirects = static_cast<int>(redirects);
    // The Transfer moves into `owned`, so it stays alive through on_done and is destroyed when
    // Finish returns.
    std::unique_ptr<Transfer> owned;
    auto it = transfers_.find(t->id_);
    if (it != transfers_.end()) {
        owned = std::move(it->second);
        transfers_.erase(it);
    }
    auto headers = headers_.find(t->id_);
    if (headers != headers_.end()) {
        curl_slist_free_all(static_cast<curl_slist*>(headers->second));
        headers_.erase(headers);
    }
    curl_easy_cleanup(e);
    t->easy_ = nullptr;
    if (t->upload_ != nullptr) {
        std::fclose(t->upload_);
        t->upload_ = nullptr;
    }
    // on_done runs last, after the easy handle, the header list and the upload file are released.
    if (t->on_done) t->on_done(*t);
}

size_t CurlLoop::OnWrite(char* data, size_t size, size_t n, void* p) {
    auto* t = static_cast<Transfer*>(p);
    const size_t bytes = size * n;
    // A pause returns before anything is counted, so the same bytes arrive again once Resume
    // continues the transfer.
    if (t->should_pause && t->should_pause()) {
        t->paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    t->response_.body_bytes += static_cast<int64_t>(bytes);
    // A false from on_data makes the status end as kAborted through StatusForCurlCode.
    if (t->on_data && !t->on_data(data, bytes)) return 0;  // curl ends with a write error
    return bytes;
}

int CurlLoop::OnPrereq(void* transfer, char* ip, char* /*local_ip*/, int /*remote_port*/,
                       int /*local_port*/) {
    (void)transfer;
    // Aborting here ends the transfer before any request reaches a loopback, link-local or own
    // address.
    return IsLocalDestination(ip) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

size_t CurlLoop::OnHeader(char* data, size_t size, size_t n, void* p) {
    auto* t = static_cast<Transfer*>(p);
    const size_t bytes = size * n;
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    Response& r = t->response_;
    if (StartsWith(line, "HTTP/")) {
        // A new response (after a relocation or a 100): its own headers.
        r.etag.clear();
        r.accept_ranges = false;
        r.date = 0;
        auto first = line.find(' ');
        auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        // The reason is the text after the second space. "HTTP/1.1 404 Not Found" gives "Not
        // Found", and a status line with no reason gives an empty one.
        r.reason = second == std::string::npos ? std::string() : line.substr(second + 1);
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        // Names are trimmed and lower-cased and values trimmed; a line without ':' is only logged.
        const std::string name = Lower(Trim(std::string_view(line).substr(0, colon)));
        const std::string value(Trim(std::string_view(line).substr(colon + 1)));
        if (name == "etag") r.etag = value;
        // Any Accept-Ranges value other than "none", in any case, counts as support.
        if (name == "accept-ranges") r.accept_ranges = Lower(value) != "none";
        if (name == "date") {
            time_t when = curl_getdate(value.c_str(), nullptr);
            // An unparseable Date, for which curl_getdate gives -1, leaves r.date at 0.
            if (when > 0) r.date = when;
        }
    }
    // Each received header line goes to on_header marked "<- ".
    if (t->on_header) t->on_header("<- " + line);
    return bytes;
}

int CurlLoop::OnDebug(void*, int type, char* data, size_t size, void* p) {
    auto* t = static_cast<Transfer*>(p);
    // Only outgoing header data is logged, and only when on_header is set; the callback always
    // returns 0.
    if (type != CURLINFO_HEADER_OUT || !t->on_header) return 0;
    std::string block(data, size);
    size_t start = 0;
    // One block can carry several request lines; each is split off at '\n' and loses its '\r'.
    while (start < block.size()) {
        size_t end = block.find('\n', start);
        if (end == std::string::npos) end = block.size();
        std::string line = block.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // An FTP password never reaches a log.
        if (EqualsNoCase(std::string_view(line).substr(0, 5), "PASS ")) line = "PASS ****";
        t->on_header("-> " + line);
        start = end + 1;
    }
    return 0;
}

}  // namespace quillop::capture
