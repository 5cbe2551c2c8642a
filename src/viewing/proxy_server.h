// An HTTP proxy server on the event loop of the thread that owns the store:
// it takes requests from browsers (parsed with libhttp-parser), asks its
// hook what to answer, and sends that answer: a page or a stored file, a
// complete raw answer, nothing at all, or the request forwarded to its
// server through libcurl (the transfer loop the captures use). "CONNECT"
// opens a tunnel when the hook allows forwarding.
//
// The transport is guarded: clients outside the allowed networks are
// closed at once; request heads over 64 KiB, bodies over the limit and
// malformed requests get 400 or 413 and are closed; a client that sends
// nothing, too slowly, or stops reading is closed after a bounded time;
// the number of connections is bounded; requests from a remote client are
// never forwarded to this machine's own or link-local addresses.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/status.h"
#include "capture/curl_loop.h"

namespace quillop::viewing {

// Error codes of the proxies' results.
constexpr int kErrBadSetting = 2001;  // an address or network list does not parse
constexpr int kErrListen = 2002;      // no port could be listened on

struct ProxyRequest {
    std::string method;   // "GET", "POST", "CONNECT"...
    std::string target;   // as sent: absolute ("http://h/p"), origin ("/p") or "host:port"
    std::vector<std::pair<std::string, std::string>> headers;  // in order, names as sent
    std::string body;
    // The absolute address asked for, as sent (encoded): the target itself,
    // or "http://" and the Host header before an origin-form target, or
    // "https://host:port/" for CONNECT.
    std::string url;
    std::string host;  // of `url`, without port
    int port = 0;
    QHostAddress client;
    bool client_is_local = false;  // a loopback client

    // The value of the first header of that name (any letter case), or empty.
    std::string Header(std::string_view name) const;
};

struct ProxyAnswer {
    enum class Kind {
        kForward,   // ask the request's server and relay its answer
        kNothing,   // close the connection without a word
        kRaw,       // `body` is the complete answer, then the connection closes
        kContent,   // a page: `status`, `type`, `body`
        kFile,      // a stored file: `status`, `type`, `file` of `size` bytes, streamed
    };
    Kind kind = Kind::kNothing;
    int status = 200;
    std::string type;
    std::string body;
    std::string file;
    int64_t size = 0;

    static ProxyAnswer Forward() {
        ProxyAnswer a;
        a.kind = Kind::kForward;
        return a;
    }
    static ProxyAnswer Nothing() { return ProxyAnswer{}; }
    static ProxyAnswer Raw(std::string text);
    static ProxyAnswer Page(int status, std::string type, std::string body);
    static ProxyAnswer File(std::string path, std::string type, int64_t size);
};

// The client networks a proxy answers: blank- or comma-separated CIDR
// ranges ("192.168.1.0/24 ::1/128") or single addresses.
Result<std::vector<std::pair<QHostAddress, int>>> ParseAllowList(const std::string& text);
// The addresses to listen on, blank- or comma-separated.
Result<std::vector<QHostAddress>> ParseListenAddresses(const std::string& text);

class ProxyServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::vector<QHostAddress> listen{QHostAddress(QHostAddress::LocalHost)};
        // Clients answered besides loopback ones (which always are).
        std::vector<std::pair<QHostAddress, int>> allow;
        size_t max_connections = 256;
        size_t max_head_bytes = 64 * 1024;
        size_t max_body_bytes = 16u << 20;
        int head_timeout_ms = 20'000;   // a request head must arrive within it
        int idle_timeout_ms = 60'000;   // a kept-alive connection without a request
        int stall_timeout_ms = 60'000;  // a client that reads nothing of its answer
        // Forwarded requests go through this proxy ("http://host:port"),
        // or direct when empty; a local client's requests go direct where
        // the WithoutProxy rule says so (capture::ProxyApplies).
        std::string next_hop;
        std::string next_hop_user, next_hop_password;
        std::string without_proxy;
    };
    // Called for every complete request; `reply` may be called later (once),
    // on this thread. A reply after the connection closed is dropped.
    using Reply = std::function<void(ProxyAnswer)>;
    using Hook = std::function<void(const ProxyRequest&, Reply)>;

    ProxyServer(capture::CurlLoop& loop, Options options, Hook hook, QObject* parent = nullptr);
    ~ProxyServer() override;

    // Listens on the first free port from `first` to `last` on every listen
    // address; answers the port, or the last error.
    Result<int> Listen(int first, int last);
    void Close();
    int port() const { return port_; }
    bool listening() const { return !servers_.empty(); }
    size_t connections() const { return connections_.size(); }
    Options& options() { return options_; }

    // One line per answered request ("client method address -> what").
    std::function<void(const std::string& line)> on_log;

    // Whether `client` may use the proxy.
    bool Allowed(const QHostAddress& client) const;

private:
    friend class ProxyConnection;
    void Accept(QTcpServer* server);
    void Forget(class ProxyConnection* connection);

    capture::CurlLoop& loop_;
    Options options_;
    Hook hook_;
    std::vector<std::unique_ptr<QTcpServer>> servers_;
    std::vector<class ProxyConnection*> connections_;
    int port_ = 0;
};

// Reason phrases of the statuses the proxies send.
const char* ReasonPhrase(int status);

}  // namespace quillop::viewing
