// One element fetched over HTTP: the conversation (an optional HEAD, then a
// GET, resumed or conditional, or a POST for a form), the body streamed into
// the partial file, and at the end the decision whether the body is a new
// version, replaces the stored copy in place, or is thrown away. The outcome
// is recorded on the element.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "capture/curl_loop.h"
#include "capture/fetch.h"
#include "store/element.h"
#include "store/store.h"

namespace quillop::capture {

// Settings a transfer reads.
struct FetchSettings {
    std::string user_agent;
    bool use_proxy = false;
    std::string without_proxy;  // ";"-separated beginnings; "+" first: only these
    std::string http_proxy, http_proxy_port, http_proxy_user, http_proxy_password;
    std::string socks_proxy, socks_proxy_port, socks_proxy_user, socks_proxy_password;
    std::string ftp_proxy, ftp_proxy_port;  // logged in to as "user@host"
    bool ftp_passive = true;
    std::string anonymous_password = "anonymous@example.com";
    bool keep_comm_main = false, keep_comm_img = false, keep_comm_sent = false;
    bool compare_text_only = true;
    int timeout_s = 60;
    int64_t max_document_bytes = int64_t(100) << 20;  // decoded; beyond it the transfer ends
    int max_transfer_seconds = 900;                    // the whole transfer, HEAD and GET
    bool connection_up = true;  // when false, results do not reschedule the element
};

// The type of a downloaded file: `proposed` (the server's or the
// extension's) checked against the first bytes of `file`; `address` helps
// when neither says anything.
std::string ContentTypeFromData(const std::string& file, const std::string& address,
                                const std::string& proposed);
// The same from the first bytes themselves (256 are enough).
std::string ContentTypeFromBytes(std::string_view head, const std::string& address,
                                 const std::string& proposed);

// `address` with the user name and password of `with` after "//"; empty
// when `with` carries none.
std::string WithCredentialsOf(const std::string& address, const std::string& with);

// The User-Agent line of our requests: the browser's, followed by the
// product token unless the settings hide it.
std::string UserAgent(const store::TOptGene& options);

// Whether the proxy serves `address` (http, https or ftp) under the
// WithoutProxy rule: a list separated by ";" (or ","), an inclusion list
// when it begins with "+" (only the addresses listed use the proxy), else an
// exclusion list. One rule for every scheme; an entry matches, ignoring
// case:
// - "http://host/path" (with a scheme): addresses that begin with it;
// - "host/path": the address after its scheme (and any user name and
//   password), as it begins;
// - "example.com", ".example.com" or "*.example.com" (the environment's
//   no_proxy forms), or "host:port": that host and the hosts of its
//   domain, never a longer name that only begins alike;
// - "*": every address.
bool ProxyApplies(const std::string& without_proxy, const std::string& address);

class HttpFetch : public Fetch {
    Q_OBJECT
public:
    HttpFetch(store::Store& store, CurlLoop& loop, const FetchSettings& settings,
              store::TableId table, uint32_t recno,
              std::function<void(const FetchOutcome&)> done, QObject* parent = nullptr);
    ~HttpFetch() override;

    void Start() override;
    // Ends the running request; the completion step runs with status -7.
    void Abort() override;
    int64_t received() const override { return received_; }
    int64_t expected() const override { return expected_; }
    double last_activity() const override { return last_activity_; }

private:
    enum class Phase { kHead, kGet, kPost };
    void Begin();
    bool Bind();
    Request BaseRequest(const std::string& url);
    void Issue(Request request, Phase phase);
    void HeadDone(const Response& response, bool sent);
    // `stored_exists`: the current version's file is there.
    void PrepareGet(const Response& head, int64_t last_modified_unix, bool stored_exists);
    void Finished(const Response& response);
    // After a 401: the credentials of the page or folder address above.
    bool CredentialRetry(store::TElement& e);
    void Log(const std::string& html) { log_ += html; }
    bool OpenPartial(bool append);
    // Ends the fetch: the partial file cannot be opened.
    void CannotWrite();
    // Keeps why the partial file could not be written (errno), and tells
    // the store when the disk is full.
    void NoteWriteError();
    // Aborted before a request went out.
    Response AbortedResponse();
    std::string PartialFile();

    store::Store& store_;
    CurlLoop& loop_;
    FetchSettings settings_;
    store::TableId table_;
    uint32_t recno_;
    std::function<void(const FetchOutcome&)> done_;
    std::string url_;         // the request address (encoded)
    std::string log_;         // the conversation, as HTML
    std::string post_data_;
    int status_before_ = 0;
    uint64_t transfer_ = 0;
    bool running_ = false;
    bool aborted_ = false;
    int64_t range_from_ = -1;
    int64_t received_ = 0;
    // The first bytes of the partial file, when this transfer wrote all of
    // it (not a resume): the type is checked against them without reading
    // the file back.
    std::string first_bytes_;
    bool first_bytes_known_ = false;
    double last_activity_ = 0;
    int64_t expected_ = 0;
    // The partial file a body goes to, written as the pieces come.
    class BodyFile {
    public:
        BodyFile() = default;
        BodyFile(const BodyFile&) = delete;
        BodyFile& operator=(const BodyFile&) = delete;
        ~BodyFile() { Close(); }
        // Made for the user alone; `append` continues it, else it is
        // emptied. False with errno set.
        bool Open(const std::string& path, bool append);
        bool is_open() const { return fd_ >= 0; }
        // False with errno set.
        bool Write(const char* data, size_t size);
        // False when the system reports a late write error.
        bool Close();

    private:
        int fd_ = -1;
    };
    BodyFile partial_;
    std::string partial_error_;
    bool write_reported_ = false;
    bool too_large_ = false;        // the body passed the largest size
    bool disk_full_ = false;        // the partial file found no room
    int64_t started_ms_ = 0;        // monotonic, when the first request went out
    Phase phase_ = Phase::kGet;
};

}  // namespace quillop::capture
