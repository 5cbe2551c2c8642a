// Transfers on libcurl's multi interface, driven by the Qt event loop of the
// thread that owns the store: curl tells which sockets to watch and when to
// wake it (QSocketNotifier, QTimer); no thread and no nested loop.
//
// A Transfer carries one request and reports through callbacks that run on
// the loop: each response header line, each piece of the body, the end.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

namespace quillop::capture {

// The negative status of a failure of the client itself (no server reply),
// from the curl code: time-out, refused, unknown host, aborted, too many
// relocations, certificate... One table for every transfer.
int StatusForCurlCode(int curl_code);

// Whether a numeric address (IPv4 or IPv6 text) reaches this machine or
// its link: loopback, link-local, unspecified, an address of one of this
// machine's interfaces, or one of those mapped into IPv6.
bool IsLocalDestination(const std::string& ip);

struct Request {
    enum class Method { kGet, kHead, kPost };
    std::string url;            // encoded, credentials included
    Method method = Method::kGet;
    std::string post_data;      // for kPost
    // The body read from this file instead of post_data (a large body a
    // proxy took in, kept on disk), for kPost or a custom method.
    std::string post_file;
    std::string content_type;   // of the posted data
    std::string referer;
    std::string user_agent;
    std::vector<std::string> headers;  // further request header lines
    int64_t range_from = -1;           // resume from this byte
    int64_t if_modified_since = 0;     // Unix time; 0: none
    int max_redirects = 6;             // relocations followed (-1: none followed)
    bool cookies = false;              // send and keep cookies (shared jar)
    std::string proxy;                 // "http://host:port", "socks5://host:port"; empty: direct
    std::string proxy_user, proxy_password;
    std::string no_proxy;              // hosts that go direct
    int connect_timeout_s = 30;
    int low_speed_timeout_s = 60;      // no data for so long: time-out
    int total_timeout_s = 0;           // the whole transfer; 0: no bound
    // Relaying for a proxy: another method than GET, HEAD or POST (the
    // body is `post_data`), the body passed on without decoding its
    // content coding (and the answer of a proxy's tunnel kept out of the
    // headers), and no connection to a loopback, link-local or unspecified
    // address when the transfer goes direct.
    std::string custom_method;
    // FTP: the login (kept out of the address), and active transfers.
    std::string user, password;
    bool ftp_active = false;
    bool forbid_reuse = false;  // the connection closes after this transfer
    bool decode_content = true;
    bool refuse_local_destinations = false;
};

struct Response {
    int curl_code = 0;      // 0: the exchange went through
    std::string curl_error;
    int status = 0;         // the server's status, or a negative client code
    int reply_code = 0;     // the server's last reply code, even after a failure
    std::string reason;
    std::string content_type;
    int64_t content_length = -1;
    int64_t last_modified = 0;  // Unix time; 0: no header
    int64_t date = 0;           // Unix time; 0: no header
    std::string etag;
    bool accept_ranges = false;
    std::string effective_url;  // after relocations
    int redirects = 0;
    int64_t body_bytes = 0;
};

class Transfer {
public:
    explicit Transfer(Request request) : request_(std::move(request)) {}
    ~Transfer() {
        if (upload_ != nullptr) std::fclose(upload_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    const Request& request() const { return request_; }
    Response& response() { return response_; }

    // Every request line sent and response header line received, in order
    // ("-> " and "<- " before them).
    std::function<void(const std::string& line)> on_header;
    // A piece of the body; false stops the transfer (a write that failed).
    std::function<bool(const char* data, size_t size)> on_data;
    // The end, whatever it was; the transfer is freed after it returns.
    std::function<void(Transfer& transfer)> on_done;
    // Asked before each piece of the body: true holds the transfer (the
    // piece comes again) until CurlLoop::Resume.
    std::function<bool()> should_pause;

private:
    friend class CurlLoop;
    Request request_;
    Response response_;
    void* easy_ = nullptr;
    std::string header_block_;
    uint64_t id_ = 0;
    bool aborted_ = false;
    bool paused_ = false;
    std::FILE* upload_ = nullptr;  // post_file, open while the transfer runs
};

class CurlLoop : public QObject {
    Q_OBJECT
public:
    // `cookie_file` (may be empty) keeps the shared cookie jar between runs,
    // in the Netscape cookie-file format, readable by the user only.
    explicit CurlLoop(std::string cookie_file = {}, QObject* parent = nullptr);
    ~CurlLoop() override;

    // Starts a transfer; answers its id.
    uint64_t Start(std::unique_ptr<Transfer> transfer);
    // Ends a transfer at once; its on_done runs with status -7 (aborted).
    void Abort(uint64_t id);
    // Lets a transfer held by its should_pause go on (its next piece may
    // arrive before this returns).
    void Resume(uint64_t id);
    size_t running() const { return transfers_.size(); }
    // Writes the cookie jar to its file.
    void SaveCookies();
    // Every cookie of the jar as a line of the Netscape cookie file (domain,
    // subdomains, path, secure, expiry, name, value, by tabs; the domain of
    // an HttpOnly cookie begins with "#HttpOnly_").
    std::vector<std::string> CookieLines();
    // The cookies the jar would send to `url` ("a=1; b=2").
    std::string CookiesFor(const std::string& url);
    // Stores a cookie line ("Set-Cookie:" syntax) for `url`.
    bool SetCookie(const std::string& url, const std::string& set_cookie);

private:
    static int OnSocket(void* easy, int fd, int what, void* self, void* socket_data);
    static int OnTimer(void* multi, long timeout_ms, void* self);
    static size_t OnWrite(char* data, size_t size, size_t n, void* transfer);
    static size_t OnHeader(char* data, size_t size, size_t n, void* transfer);
    static int OnPrereq(void* transfer, char* ip, char* local_ip, int remote_port, int local_port);
    static int OnDebug(void* easy, int type, char* data, size_t size, void* transfer);
    void Act(int fd, int events);
    void Finish(Transfer* t, int curl_code);
    void CollectDone();

    void* multi_ = nullptr;
    void* share_ = nullptr;
    std::string cookie_file_;
    QTimer timer_;
    struct Watch {
        std::unique_ptr<QSocketNotifier> read, write;
    };
    std::map<int, Watch> watches_;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    std::map<uint64_t, void*> headers_;  // the header list of each transfer
    uint64_t next_id_ = 1;
};

}  // namespace quillop::capture
