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
#include "serving/proxy_messages.h"

namespace quillop::serving {

class ProxyServer : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::vector<QHostAddress> listen{QHostAddress(QHostAddress::LocalHost)};
        // Clients answered besides loopback ones (which always are).
        std::vector<std::pair<QHostAddress, int>> allow;
        size_t max_connections = 256;
        // One client's share: past it (or when all are taken) the client
        // that holds most loses the connection it last heard from longest
        // ago among those waiting for a request.
        size_t max_per_client = 32;
        size_t max_head_bytes = 64 * 1024;
        size_t max_body_bytes = 16u << 20;
        // What each connection keeps of a request body in memory; the rest
        // of a larger one waits on disk (so memory stays bounded by this
        // times max_connections).
        size_t body_in_memory_bytes = 64u << 10;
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
    // Closes the connection of `client` waiting for a request that was
    // heard from longest ago; false when none waits.
    bool DropSlowest(const QHostAddress& client);
    std::vector<class ProxyConnection*> connections_;
    int port_ = 0;
};

}  // namespace quillop::serving
