// One client connection of a proxy server (proxy_server.h): the requests
// parsed as they come (pipelined ones wait their turn), each answered as
// the server's hook says, under the transport's guards (head and body
// limits, time-outs, a client that stops reading). Forwarding a request to
// its server and CONNECT tunnels are in proxy_forwarding.cpp.
#pragma once

#include <http_parser.h>

#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "serving/proxy_server.h"

namespace quillop::serving {

constexpr int64_t kFileChunk = 64 * 1024;
constexpr int64_t kWriteAhead = 256 * 1024;        // queued to a client before waiting
constexpr int64_t kMaxRelayBuffer = 32LL << 20;    // a client this far behind is dropped
constexpr int64_t kTunnelBuffer = 1 << 20;
constexpr size_t kMaxQueued = 32;                  // pipelined requests waiting

// The address of a client without its IPv4-in-IPv6 mapping.
QHostAddress Unmapped(const QHostAddress& a);
// Headers a proxy never passes on (names in lower case).
bool IsHopByHop(const std::string& lower_name);
// The header names a Connection header lists (lower case): those headers
// are for this hop only and are not passed on.
std::vector<std::string> ConnectionNames(std::string_view value);
// The host and port of an address (a CONNECT target "host:port" when
// `connect`); false when it does not parse.
bool SplitHostPort(const std::string& url, bool connect, std::string* host, int* port);
// Whether a host of a request names this machine (for the loop test).
bool NamesThisMachine(const std::string& host);

class ProxyConnection : public QObject {
public:
    ProxyConnection(ProxyServer& server, QTcpSocket* socket);
    ~ProxyConnection() override;
    void Close();
    // The client's address (IPv4 unmapped).
    const QHostAddress& client() const { return client_; }
    // Whether it waits for a request (idle, or a head on its way) rather
    // than working on one, and since when it last sent a byte.
    bool waiting_for_request() const { return state_ == State::kReading && queue_.empty(); }
    qint64 last_heard_ms() const { return last_heard_ms_; }

private:
    enum class State { kReading, kWaiting, kSending, kForwarding, kTunnel, kClosing };
    struct Pending {
        ProxyRequest request;
        std::shared_ptr<QTemporaryFile> spool;  // holds request.body_file
        bool keep_alive = false;
        bool head_only = false;
        bool http11 = false;
    };

    // Parsing.
    static int OnMessageBegin(http_parser* p);
    static int OnUrl(http_parser* p, const char* at, size_t n);
    static int OnHeaderField(http_parser* p, const char* at, size_t n);
    static int OnHeaderValue(http_parser* p, const char* at, size_t n);
    static int OnHeadersComplete(http_parser* p);
    static int OnBody(http_parser* p, const char* at, size_t n);
    static int OnMessageComplete(http_parser* p);
    bool CountHead(size_t n);

    void OnReadable();
    void Next();
    void Answer(ProxyAnswer answer);
    void SendHead(int status, const std::string& type, int64_t length,
                  const std::vector<std::string>& extra = {});
    void SendPage(int status, const std::string& text);
    // Whether a forwarded request for `address` goes through the next proxy.
    bool UsesNextHop(const std::string& address) const;
    void PumpFile();
    void Finish();
    void FailAndClose(int status);
    void Log(const std::string& what);
    void Arm(int ms);

    void StartForward();
    void ForwardHeader(const std::string& line);
    bool ForwardData(const char* data, size_t size);
    void ForwardDone(capture::Transfer& t);

    void StartTunnel();
    void ConnectTunnel(const QHostAddress& address);
    void Relay(QTcpSocket* from, QTcpSocket* to);

    ProxyServer& server_;
    QPointer<QTcpSocket> socket_;
    QHostAddress client_;
    qint64 last_heard_ms_ = 0;
    http_parser parser_{};
    http_parser_settings settings_{};
    QByteArray inbox_;
    State state_ = State::kReading;
    QTimer timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // The request being parsed and those waiting their turn.
    ProxyRequest building_;
    std::string field_, value_;
    bool in_value_ = false;
    // Ends the header being read; false (a bad request) when its name holds
    // a blank, which a server must refuse.
    bool EndHeader();
    size_t head_bytes_ = 0;
    // The body being read: its size, and its file once it passes what a
    // connection keeps in memory.
    uint64_t body_bytes_ = 0;
    std::shared_ptr<QTemporaryFile> spool_;
    int error_status_ = 0;
    std::deque<Pending> queue_;
    Pending current_;

    // A stored file on its way.
    std::unique_ptr<QFile> file_;
    int64_t file_left_ = 0;

    // A forwarded request.
    uint64_t transfer_ = 0;
    bool forward_head_sent_ = false;
    bool forward_chunked_ = false;
    bool forward_body_ = true;
    int forward_status_ = 0;
    std::string forward_reason_;
    std::vector<std::string> forward_headers_;
    bool forward_has_length_ = false;
    bool forward_chunked_upstream_ = false;
    std::vector<std::string> forward_connection_names_;  // what the answer's Connection lists
    bool upstream_done_ = false;

    // A tunnel.
    QPointer<QTcpSocket> upstream_;
    bool closing_ = false;
};

}  // namespace quillop::serving
