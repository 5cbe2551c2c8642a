/*
 * Serves as an HTTP proxy for allowed clients: each accepted socket becomes a ProxyConnection that
 * parses requests with http_parser and queues pipelined ones. Requests are taken one at a time,
 * and the server's hook decides the answer: nothing, raw bytes, a page, a stored file, or
 * forwarding. Forwarding runs a capture::Transfer on the shared curl loop, and CONNECT opens a
 * byte tunnel, directly or through a next proxy. A single-shot timer bounds every phase. Close on
 * a connection aborts its transfer and sockets, removes it from the server's list and deletes it
 * later.
 */
#include "viewing/proxy_server.h"

#include <http_parser.h>

#include <QFile>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <climits>
#include <cstdio>
#include <deque>

#include "base/text.h"
#include "capture/http_fetch.h"
#include "viewing/content_builder.h"
#include "base/translate.h"

namespace quillop::viewing {

namespace {

// Files are read, and tunnel data moved, in pieces of this size.
constexpr int64_t kFileChunk = 64 * 1024;
constexpr int64_t kWriteAhead = 256 * 1024;        // queued to a client before waiting
constexpr int64_t kMaxRelayBuffer = 32LL << 20;    // a client this far behind is dropped
// Read-buffer size of both tunnel sockets, and the most data Relay lets wait on the receiving
// side.
constexpr int64_t kTunnelBuffer = 1 << 20;
constexpr size_t kMaxQueued = 32;                  // pipelined requests waiting

// Headers that belong to a single hop; they are never copied from a client's request to the
// server, nor from the server's answer back to the client. Compared against lower-case names.
bool IsHopByHop(const std::string& lower_name) {
    static const char* const kNames[] = {"connection", "keep-alive",        "proxy-connection",
                                         "proxy-authorization", "proxy-authenticate", "te",
                                         "trailer",    "transfer-encoding", "upgrade"};
    for (const char* n : kNames) {
        if (lower_name == n) return true;
    }
    return false;
}

QHostAddress Unmapped(const QHostAddress& a) {
    bool mapped = false;
    const quint32 v4 = a.toIPv4Address(&mapped);
    return mapped && a.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(v4) : a;
}

// Spaces, commas, semicolons and tabs all separate items, and empty items are dropped. The
// appended space flushes the last item: "a, b;;c" gives a, b, c.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text + " ") {
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return parts;
}

// For a CONNECT the target is parsed in host:port form. Without a port, the scheme picks one:
// https 443, ftp 21, and anything else, or no scheme, 80.
bool SplitHostPort(const std::string& url, bool connect, std::string* host, int* port) {
    http_parser_url u;
    http_parser_url_init(&u);
    if (http_parser_parse_url(url.data(), url.size(), connect ? 1 : 0, &u) != 0) return false;
    if (!(u.field_set & (1 << UF_HOST))) return false;
    *host = url.substr(u.field_data[UF_HOST].off, u.field_data[UF_HOST].len);
    if (u.field_set & (1 << UF_PORT)) {
        *port = u.port;
    } else {
        const std::string scheme =
            u.field_set & (1 << UF_SCHEMA)
                ? Lower(url.substr(u.field_data[UF_SCHEMA].off, u.field_data[UF_SCHEMA].len))
                : "http";
        *port = scheme == "https" ? 443 : scheme == "ftp" ? 21 : 80;
    }
    return true;
}

// Whether a host of a request names this machine (for the loop test).
bool NamesThisMachine(const std::string& host) {
    // Besides "localhost", only literal addresses are tested; any other host name gives false here
    // without being resolved.
    if (EqualsNoCase(host, "localhost")) return true;
    const QHostAddress a(QString::fromStdString(host));
    return !a.isNull() && capture::IsLocalDestination(host);
}

}  // namespace

// Codes without an entry get a phrase by range: 201 gives "OK", 307 "Redirection", 418 "Error".
const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Content Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 508: return "Loop Detected";
        default: return status < 300 ? "OK" : status < 400 ? "Redirection" : "Error";
    }
}

// The first header of that name, in any case. An absent header and an empty one both give an empty
// string.
std::string ProxyRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (EqualsNoCase(n, name)) return v;
    }
    return {};
}

ProxyAnswer ProxyAnswer::Raw(std::string text) {
    ProxyAnswer a;
    a.kind = Kind::kRaw;
    a.body = std::move(text);
    return a;
}

ProxyAnswer ProxyAnswer::Page(int status, std::string type, std::string body) {
    ProxyAnswer a;
    a.kind = Kind::kContent;
    a.status = status;
    a.type = std::move(type);
    a.body = std::move(body);
    a.size = static_cast<int64_t>(a.body.size());
    return a;
}

ProxyAnswer ProxyAnswer::File(std::string path, std::string type, int64_t size) {
    ProxyAnswer a;
    a.kind = Kind::kFile;
    a.type = std::move(type);
    a.file = std::move(path);
    a.size = size;
    return a;
}

Result<std::vector<std::pair<QHostAddress, int>>> ParseAllowList(const std::string& text) {
    std::vector<std::pair<QHostAddress, int>> ranges;
    for (const std::string& part : SplitList(text)) {
        const QString q = QString::fromStdString(part);
        std::pair<QHostAddress, int> range = QHostAddress::parseSubnet(q);
        if (range.first.isNull()) {
            QHostAddress single(q);
            if (single.isNull()) return Status::Error(kErrBadSetting, Text(translate("Engine", "not an address or network: %1"), part));
            range = {single, single.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128};
        }
        ranges.push_back(range);
    }
    return ranges;
}

// An empty setting listens on the loopback address only.
Result<std::vector<QHostAddress>> ParseListenAddresses(const std::string& text) {
    std::vector<QHostAddress> addresses;
    for (const std::string& part : SplitList(text)) {
        QHostAddress a(QString::fromStdString(part));
        if (a.isNull()) return Status::Error(kErrBadSetting, Text(translate("Engine", "not an address to listen on: %1"), part));
        addresses.push_back(a);
    }
    if (addresses.empty()) addresses.emplace_back(QHostAddress::LocalHost);
    return addresses;
}

// --- One client connection ----------------------------------------------------

class ProxyConnection : public QObject {
public:
    ProxyConnection(ProxyServer& server, QTcpSocket* socket);
    ~ProxyConnection() override;
    void Close();

private:
    // kReading parses input; kWaiting waits for the hook or the reply to an error. kSending has an
    // answer going out; kForwarding has a transfer running. kTunnel relays bytes, and kClosing has
    // the socket on its way down.
    enum class State { kReading, kWaiting, kSending, kForwarding, kTunnel, kClosing };
    struct Pending {
        ProxyRequest request;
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
    http_parser parser_{};
    http_parser_settings settings_{};
    // Bytes read but not yet parsed. After a CONNECT head, it holds the client's early tunnel
    // bytes until the upstream side is connected.
    QByteArray inbox_;
    State state_ = State::kReading;
    QTimer timer_;
    // Cleared by Close and the destructor. The hook's callback holds only a weak pointer, so a
    // late answer finds the connection gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // The request being parsed and those waiting their turn.
    ProxyRequest building_;
    std::string field_, value_;
    bool in_value_ = false;
    // Counts the bytes of the request head being parsed, and is 0 between requests. The timer uses
    // it to choose between a 408 answer and a silent close, and bytesWritten uses it to arm the
    // idle deadline.
    size_t head_bytes_ = 0;
    // The status that OnReadable sends when a parser callback has stopped the parse.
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
    bool upstream_done_ = false;

    // A tunnel.
    QPointer<QTcpSocket> upstream_;
    bool closing_ = false;
};

ProxyConnection::ProxyConnection(ProxyServer& server, QTcpSocket* socket)
    : QObject(&server), server_(server), socket_(socket) {
    socket->setParent(this);
    http_parser_init(&parser_, HTTP_REQUEST);
    parser_.data = this;
    http_parser_settings_init(&settings_);
    settings_.on_message_begin = &OnMessageBegin;
    settings_.on_url = &OnUrl;
    settings_.on_header_field = &OnHeaderField;
    settings_.on_header_value = &OnHeaderValue;
    settings_.on_headers_complete = &OnHeadersComplete;
    settings_.on_body = &OnBody;
    settings_.on_message_complete = &OnMessageComplete;
    timer_.setSingleShot(true);
    // A timeout in the middle of a request head gets a 408; in any other state the connection
    // simply closes.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (state_ == State::kReading && head_bytes_ > 0) {
            FailAndClose(408);
        } else {
            Close();
        }
    });
    connect(socket, &QTcpSocket::readyRead, this, &ProxyConnection::OnReadable);
    connect(socket, &QTcpSocket::disconnected, this, &ProxyConnection::Close);
    // A client that hangs up while the connection is already closing is expected; every other
    // error closes it.
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError || state_ != State::kClosing) Close();
    });
    // Written bytes drive the rest. A tunnel moves more data from upstream, a stored file sends
    // its next chunks, and a paused transfer resumes once less than kWriteAhead is queued.
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        if (state_ == State::kTunnel) {
            if (upstream_) Relay(upstream_, socket_);
            return;
        }
        if (state_ == State::kSending && file_) PumpFile();
        if (!socket_) return;
        if (transfer_ != 0 && socket_->bytesToWrite() < kWriteAhead) server_.loop_.Resume(transfer_);
        // Output on its way keeps the connection; once it is all out, a
        // kept-alive connection waits for its next request.
        if (socket_->bytesToWrite() > 0) {
            Arm(server_.options_.stall_timeout_ms);
        } else if (state_ == State::kReading && head_bytes_ == 0) {
            Arm(server_.options_.idle_timeout_ms);
        }
    });
    // Qt reads no further than this ahead of the parser: the kernel's
    // buffers hold the rest, and a client that sends more waits.
    socket->setReadBufferSize(static_cast<qint64>(server_.options_.max_head_bytes) + kFileChunk);
    // The first request must arrive within the head deadline.
    Arm(server_.options_.head_timeout_ms);
}

ProxyConnection::~ProxyConnection() { *alive_ = false; }

void ProxyConnection::Arm(int ms) { timer_.start(ms); }

// Runs once, however often it is called. transfer_ is cleared before Abort so that nothing aborts
// that transfer a second time. The socket's signals are cut before abort so that its disconnect
// does not call back in. Forget takes the connection off the server's list, and deleteLater frees
// it once the event loop is back.
void ProxyConnection::Close() {
    if (closing_) return;
    closing_ = true;
    *alive_ = false;
    timer_.stop();
    if (transfer_ != 0) {
        const uint64_t id = transfer_;
        transfer_ = 0;
        server_.loop_.Abort(id);
    }
    if (upstream_) upstream_->abort();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    server_.Forget(this);
    deleteLater();
}

// --- Parsing ---------------------------------------------------------------

bool ProxyConnection::CountHead(size_t n) {
    // The URL, header names and header values all count against max_head_bytes, on top of the 1
    // set at the message's start. Going over makes the callback fail, and the client gets a 400.
    head_bytes_ += n;
    if (head_bytes_ <= server_.options_.max_head_bytes) return true;
    error_status_ = 400;
    return false;
}

int ProxyConnection::OnMessageBegin(http_parser* p) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    c->building_ = ProxyRequest{};
    c->field_.clear();
    c->value_.clear();
    c->in_value_ = false;
    // Setting this to 1 marks a request as begun before any of its bytes are counted, so a timeout
    // from here on answers 408.
    c->head_bytes_ = 1;
    c->Arm(c->server_.options_.head_timeout_ms);
    return 0;
}

int ProxyConnection::OnUrl(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    if (!c->CountHead(n)) return 1;
    c->building_.target.append(at, n);
    return 0;
}

int ProxyConnection::OnHeaderField(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    if (!c->CountHead(n)) return 1;
    // A field callback that comes after value data starts a new header, so the finished name and
    // value pair is stored first. Names and values split across reads are appended piece by piece.
    if (c->in_value_) {
        c->building_.headers.emplace_back(std::move(c->field_), std::string(Trim(c->value_)));
        c->field_.clear();
        c->value_.clear();
        c->in_value_ = false;
    }
    c->field_.append(at, n);
    return 0;
}

int ProxyConnection::OnHeaderValue(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    if (!c->CountHead(n)) return 1;
    c->in_value_ = true;
    c->value_.append(at, n);
    return 0;
}

int ProxyConnection::OnHeadersComplete(http_parser* p) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    if (c->in_value_) {
        c->building_.headers.emplace_back(std::move(c->field_), std::string(Trim(c->value_)));
        c->in_value_ = false;
    }
    c->building_.method = http_method_str(static_cast<http_method>(p->method));
    // ULLONG_MAX stands for a request without Content-Length. A declared body over the limit is
    // refused before any of it is read.
    if (p->content_length != ULLONG_MAX && p->content_length > c->server_.options_.max_body_bytes) {
        c->error_status_ = 413;
        return -1;
    }
    c->Arm(c->server_.options_.head_timeout_ms);
    return 0;
}

int ProxyConnection::OnBody(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    // This limit covers bodies without a declared length as well, such as chunked ones, by
    // checking the accumulated size.
    if (c->building_.body.size() + n > c->server_.options_.max_body_bytes) {
        c->error_status_ = 413;
        return 1;
    }
    c->building_.body.append(at, n);
    return 0;
}

int ProxyConnection::OnMessageComplete(http_parser* p) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    Pending next;
    next.request = std::move(c->building_);
    // A CONNECT is never kept alive as HTTP; after it the connection either becomes a tunnel or
    // closes.
    next.keep_alive = http_should_keep_alive(p) != 0 && next.request.method != "CONNECT";
    next.head_only = next.request.method == "HEAD";
    next.http11 = p->http_major == 1 && p->http_minor >= 1;
    c->head_bytes_ = 0;
    c->queue_.push_back(std::move(next));
    // The request is queued first and then counted, so the 33rd waiting request stops the parse
    // with a 400.
    if (c->queue_.size() > kMaxQueued) {
        c->error_status_ = 400;
        return 1;
    }
    return 0;
}

void ProxyConnection::OnReadable() {
    if (!socket_ || closing_) return;
    if (state_ == State::kTunnel) {
        if (upstream_) Relay(socket_, upstream_);
        return;
    }
    // One request at a time: later ones wait in the socket's buffer.
    if (state_ != State::kReading) return;
    // readAll returns no more than the read buffer that the constructor or ConnectTunnel set.
    inbox_ += socket_->readAll();
    if (inbox_.isEmpty()) return;
    const size_t parsed = http_parser_execute(&parser_, &settings_, inbox_.constData(),
                                              static_cast<size_t>(inbox_.size()));
    if (HTTP_PARSER_ERRNO(&parser_) != HPE_OK) {
        FailAndClose(error_status_ != 0 ? error_status_ : 400);
        return;
    }
    // For a CONNECT or upgrade the parser stops at the end of the head, so `parsed` leaves the
    // following bytes in inbox_.
    const bool upgrade = parser_.upgrade != 0;
    inbox_.remove(0, static_cast<qsizetype>(parsed));
    if (upgrade) {
        // What follows the head of a CONNECT belongs to the tunnel; an
        // upgrade of another kind ends the connection after its answer.
        if (!queue_.empty() && queue_.back().request.method != "CONNECT") inbox_.clear();
        if (!queue_.empty()) queue_.back().keep_alive = false;
    }
    Next();
}

// --- Answers -----------------------------------------------------------------

void ProxyConnection::Next() {
    // Only one request is handled at a time; Finish calls Next again once an answer is complete.
    if (closing_ || state_ != State::kReading) return;
    if (queue_.empty()) return;  // the deadline of the request (or the idle one) runs on
    timer_.stop();
    current_ = std::move(queue_.front());
    queue_.pop_front();
    ProxyRequest& r = current_.request;
    // The client's address is set on each request, so the hook can judge local clients. Only
    // loopback counts as local.
    r.client = Unmapped(socket_->peerAddress());
    r.client_is_local = r.client.isLoopback();
    const bool connect_method = r.method == "CONNECT";
    if (connect_method) {
        if (!SplitHostPort(r.target, true, &r.host, &r.port)) return FailAndClose(400);
        r.url = "https://" + r.target + "/";
    } else if (StartsWith(r.target, "/")) {
        const std::string host = r.Header("Host");
        if (host.empty()) return FailAndClose(400);
        r.url = "http://" + host + r.target;
        if (!SplitHostPort(r.url, false, &r.host, &r.port)) return FailAndClose(400);
    } else {
        // An absolute target must use http, https or ftp, or the request gets a 400.
        r.url = r.target;
        const std::string scheme = Lower(r.url.substr(0, r.url.find(':')));
        if ((scheme != "http" && scheme != "https" && scheme != "ftp") ||
            !SplitHostPort(r.url, false, &r.host, &r.port)) {
            return FailAndClose(400);
        }
    }
    state_ = State::kWaiting;
    std::weak_ptr<bool> alive = alive_;
    QPointer<ProxyConnection> self(this);
    server_.hook_(r, [alive, self](ProxyAnswer answer) {
        auto a = alive.lock();
        // The answer is dropped if the connection is gone, is closing, or has left kWaiting, for
        // example after a timeout.
        if (!a || !*a || !self || self->state_ != State::kWaiting) return;
        self->Answer(std::move(answer));
    });
}

void ProxyConnection::Log(const std::string& what) {
    if (!server_.on_log) return;
    const ProxyRequest& r = current_.request;
    server_.on_log(r.client.toString().toStdString() + " " + r.method + " " + Printable(r.url) + " -> " + what);
}

// A negative length leaves out Content-Length. Whether the connection stays open is told from
// current_.keep_alive.
void ProxyConnection::SendHead(int status, const std::string& type, int64_t length,
                               const std::vector<std::string>& extra) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    // A stored type or address came from outside: a line break in it never
    // starts another header.
    if (!type.empty()) head += "Content-Type: " + std::string(HeaderValue(type)) + "\r\n";
    if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
    for (const std::string& h : extra) head += std::string(HeaderValue(h)) + "\r\n";
    head += current_.keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket_->write(head.data(), static_cast<qint64>(head.size()));
}

// The text is escaped and wrapped in a minimal HTML page, then sent like any content answer.
void ProxyConnection::SendPage(int status, const std::string& text) {
    const std::string body = "<html><body>" + EscapeHtml(text) + "</body></html>";
    Answer(ProxyAnswer::Page(status, "text/html; charset=utf-8", body));
}

void ProxyConnection::Answer(ProxyAnswer a) {
    if (!socket_ || closing_) return;
    const bool tunnel = current_.request.method == "CONNECT";
    switch (a.kind) {
        // The connection closes without any reply.
        case ProxyAnswer::Kind::kNothing:
            Log("nothing");
            state_ = State::kClosing;
            socket_->disconnectFromHost();
            return;
        // The hook supplies the whole reply, status line included; it is written as given and the
        // connection then closes.
        case ProxyAnswer::Kind::kRaw:
            Log("answer of " + std::to_string(a.body.size()) + " bytes");
            state_ = State::kClosing;
            socket_->write(a.body.data(), static_cast<qint64>(a.body.size()));
            socket_->disconnectFromHost();
            return;
        case ProxyAnswer::Kind::kForward:
            if (tunnel) {
                StartTunnel();
            } else {
                StartForward();
            }
            return;
        case ProxyAnswer::Kind::kContent: {
            // A page given for a CONNECT ends the connection, since no tunnel follows it.
            if (tunnel) current_.keep_alive = false;
            Log(std::to_string(a.status) + " " + std::to_string(a.body.size()) + " bytes");
            state_ = State::kSending;
            SendHead(a.status, a.type, static_cast<int64_t>(a.body.size()));
            // A HEAD answer keeps the Content-Length of the body but does not send the body.
            if (!current_.head_only) socket_->write(a.body.data(), static_cast<qint64>(a.body.size()));
            Finish();
            return;
        }
        case ProxyAnswer::Kind::kFile: {
            auto f = std::make_unique<QFile>(QString::fromStdString(a.file));
            if (!f->open(QIODevice::ReadOnly)) {
                Log("stored file unreadable");
                SendPage(404, translate("Engine", "The stored file cannot be read."));
                return;
            }
            // The status comes from the answer, since ProxyAnswer::File itself sets none.
            Log(std::to_string(a.status) + " file of " + std::to_string(f->size()) + " bytes");
            state_ = State::kSending;
            SendHead(a.status, a.type, f->size());
            // An empty file, or a HEAD request, needs only the head.
            if (current_.head_only || f->size() == 0) {
                Finish();
                return;
            }
            file_left_ = f->size();
            file_ = std::move(f);
            Arm(server_.options_.stall_timeout_ms);
            PumpFile();
            return;
        }
    }
}

// Writes 64 KiB pieces until 256 KiB are queued; bytesWritten calls this again for the rest. For a
// 1 MiB file on a socket that has sent nothing yet, the first call writes four pieces and stops.
void ProxyConnection::PumpFile() {
    while (file_ && socket_ && socket_->bytesToWrite() < kWriteAhead) {
        QByteArray chunk = file_->read(std::min(kFileChunk, file_left_));
        if (chunk.isEmpty()) {
            // The file shrank under us: the answer cannot be completed.
            file_.reset();
            Close();
            return;
        }
        file_left_ -= chunk.size();
        socket_->write(chunk);
        if (file_left_ <= 0) {
            file_.reset();
            Finish();
            return;
        }
    }
}

void ProxyConnection::Finish() {
    if (closing_ || !socket_) return;
    // Without keep-alive, disconnectFromHost sends what is queued before closing, and the stall
    // deadline bounds how long that may take.
    if (!current_.keep_alive) {
        state_ = State::kClosing;
        Arm(server_.options_.stall_timeout_ms);
        socket_->disconnectFromHost();
        return;
    }
    state_ = State::kReading;
    current_ = Pending{};
    // With output still queued the stall deadline applies; otherwise the idle deadline waits for
    // the client's next request.
    Arm(socket_->bytesToWrite() > 0 ? server_.options_.stall_timeout_ms : server_.options_.idle_timeout_ms);
    Next();
    // Bytes left in the socket while this connection was busy are read again through a posted call
    // rather than from inside Finish.
    if (state_ == State::kReading && socket_ && socket_->bytesAvailable() > 0) {
        QTimer::singleShot(0, this, &ProxyConnection::OnReadable);
    }
}

// Any queued requests are dropped, and the connection closes after this reply, whose body is only
// the reason phrase.
void ProxyConnection::FailAndClose(int status) {
    if (!socket_ || closing_) return;
    current_.keep_alive = false;
    queue_.clear();
    state_ = State::kSending;
    const std::string body = std::string("<html><body>") + ReasonPhrase(status) + "</body></html>";
    SendHead(status, "text/html", static_cast<int64_t>(body.size()));
    socket_->write(body.data(), static_cast<qint64>(body.size()));
    if (server_.on_log) {
        server_.on_log(Unmapped(socket_->peerAddress()).toString().toStdString() + " refused: " +
                       std::to_string(status));
    }
    Finish();
}

// --- Forwarding ------------------------------------------------------------

namespace {

// Whether one of the entries of a Via header ("1.1 quillop:8080, 1.0 x")
// ends with `mark` as its whole last word.
bool ViaNames(std::string_view header, std::string_view mark) {
    // With the mark "quillop:8080", "1.0 a, 1.1 quillop:8080" gives true. An entry without a space
    // is compared whole.
    size_t start = 0;
    while (start <= header.size()) {
        size_t end = header.find(',', start);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view entry = Trim(header.substr(start, end - start));
        const size_t space = entry.find_last_of(" \t");
        if ((space == std::string_view::npos ? entry : entry.substr(space + 1)) == mark) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// The mark left in Via carries this proxy's port, so a request that has passed through it once is
// recognised on its way back.
void ProxyConnection::StartForward() {
    const ProxyRequest& r = current_.request;
    const ProxyServer::Options& o = server_.options_;
    // A request for this proxy itself would come back here for ever: by
    // its address, or by the mark it leaves on what it forwards.
    const std::string via = "quillop:" + std::to_string(server_.port());
    const std::string earlier_via = r.Header("Via");
    if ((r.port == server_.port() && NamesThisMachine(r.host)) || ViaNames(earlier_via, via)) {
        SendPage(508, translate("Engine", "This address is the proxy itself."));
        return;
    }
    // A remote client may not use the proxy to reach this machine, even when the port is a
    // different one.
    if (!r.client_is_local && NamesThisMachine(r.host)) {
        SendPage(403, translate("Engine", "This proxy does not reach its own machine for other computers."));
        return;
    }
    capture::Request q;
    q.url = r.url;
    // A method other than GET, HEAD or POST goes as a custom method and keeps its body.
    if (r.method == "GET") {
        q.method = capture::Request::Method::kGet;
    } else if (r.method == "HEAD") {
        q.method = capture::Request::Method::kHead;
    } else if (r.method == "POST") {
        q.method = capture::Request::Method::kPost;
        q.post_data = r.body;
    } else {
        q.custom_method = r.method;
        q.post_data = r.body;
    }
    // Hop-by-hop headers are not copied, nor are Host, Content-Length, Expect and Via; Expect and
    // Via are set again just below.
    for (const auto& [name, value] : r.headers) {
        const std::string lower = Lower(name);
        if (IsHopByHop(lower) || lower == "host" || lower == "content-length" || lower == "expect" ||
            lower == "via") {
            continue;
        }
        q.headers.push_back(name + ": " + value);
    }
    // An empty header value makes libcurl send no Expect header of its own.
    q.headers.push_back("Expect:");
    // The client's Via is kept and this proxy's mark is appended, which is what ViaNames looks
    // for.
    q.headers.push_back("Via: " + (earlier_via.empty() ? "" : earlier_via + ", ") + "1.1 " + via);
    q.max_redirects = -1;
    // The body passes on in the encoding the server gave it.
    q.decode_content = false;
    // Set for remote clients only. When the transfer ends with curl code 42, ForwardDone reads it
    // as this refusal.
    q.refuse_local_destinations = !r.client_is_local;
    if (UsesNextHop(r.url)) {
        q.proxy = o.next_hop;
        q.proxy_user = o.next_hop_user;
        q.proxy_password = o.next_hop_password;
    }
    auto t = std::make_unique<capture::Transfer>(std::move(q));
    // The callbacks capture `this`; Close aborts the transfer before the connection is freed.
    t->on_header = [this](const std::string& line) { ForwardHeader(line); };
    t->on_data = [this](const char* data, size_t size) { return ForwardData(data, size); };
    t->on_done = [this](capture::Transfer& done) { ForwardDone(done); };
    // The server waits while the client is behind.
    t->should_pause = [this] { return socket_ && socket_->bytesToWrite() > 4 * kWriteAhead; };
    state_ = State::kForwarding;
    forward_head_sent_ = false;
    forward_status_ = 0;
    forward_headers_.clear();
    forward_has_length_ = false;
    transfer_ = server_.loop_.Start(std::move(t));
}

// Only lines starting with "<- " are treated as response lines, and once the head has been sent
// the rest are ignored. A status line resets what was collected: "HTTP/1.1 404 Not Found" gives
// status 404 and the reason "Not Found".
void ProxyConnection::ForwardHeader(const std::string& line) {
    if (closing_ || !StartsWith(line, "<- ") || forward_head_sent_) return;
    const std::string text = line.substr(3);
    if (StartsWith(text, "HTTP/")) {
        forward_headers_.clear();
        forward_has_length_ = false;
        forward_chunked_upstream_ = false;
        const size_t sp = text.find(' ');
        forward_status_ = sp == std::string::npos ? 0 : std::atoi(text.c_str() + sp + 1);
        const size_t sp2 = sp == std::string::npos ? sp : text.find(' ', sp + 1);
        forward_reason_ = sp2 == std::string::npos ? std::string() : text.substr(sp2 + 1);
        return;
    }
    if (!text.empty()) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos) return;
        const std::string name = Lower(Trim(std::string_view(text).substr(0, colon)));
        // Transfer-Encoding is noted before being dropped as hop-by-hop, because the length check
        // below depends on it.
        if (name == "transfer-encoding") forward_chunked_upstream_ = true;
        if (IsHopByHop(name)) return;
        if (name == "content-length") forward_has_length_ = true;
        forward_headers_.push_back(text);
        return;
    }
    // The end of a head: a 1xx answer is followed by the real one.
    if (forward_status_ < 200) return;
    forward_head_sent_ = true;
    if (forward_chunked_upstream_ && forward_has_length_) {
        // The body comes unchunked and its length is not the one given:
        // the length goes, the framing is this proxy's.
        std::erase_if(forward_headers_, [](const std::string& h) {
            return StartsWith(Lower(h), "content-length:");
        });
        forward_has_length_ = false;
    }
    // HEAD requests and 204 and 304 answers carry no body, so no framing is added for them.
    forward_body_ = !current_.head_only && forward_status_ != 204 && forward_status_ != 304;
    forward_chunked_ = false;
    std::string head = "HTTP/1.1 " + std::to_string(forward_status_) + " " +
                       (forward_reason_.empty() ? ReasonPhrase(forward_status_) : forward_reason_) + "\r\n";
    for (const std::string& h : forward_headers_) head += h + "\r\n";
    // A body without a length is chunked for a kept-alive HTTP/1.1 client. For any other client
    // its end is marked by closing the connection.
    if (forward_body_ && !forward_has_length_) {
        if (current_.keep_alive && current_.http11) {
            forward_chunked_ = true;
            head += "Transfer-Encoding: chunked\r\n";
        } else {
            current_.keep_alive = false;
        }
    }
    head += current_.keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket_->write(head.data(), static_cast<qint64>(head.size()));
    Arm(server_.options_.stall_timeout_ms);
}

// Data before the head is taken but not sent. Returning false tells the transfer to stop; that
// happens when the connection is closing or the client has more than 32 MiB waiting.
bool ProxyConnection::ForwardData(const char* data, size_t size) {
    if (closing_ || !socket_ || !forward_head_sent_) return !closing_;
    if (!forward_body_ || size == 0) return true;
    if (socket_->bytesToWrite() > kMaxRelayBuffer) return false;  // the client stopped reading
    if (forward_chunked_) {
        char line[32];
        // The chunk size is in hex: 4096 bytes gives "1000\r\n".
        const int n = std::snprintf(line, sizeof line, "%zx\r\n", size);
        socket_->write(line, n);
        socket_->write(data, static_cast<qint64>(size));
        socket_->write("\r\n", 2);
    } else {
        socket_->write(data, static_cast<qint64>(size));
    }
    return true;
}

void ProxyConnection::ForwardDone(capture::Transfer& t) {
    if (closing_) return;
    transfer_ = 0;
    const capture::Response& resp = t.response();
    // Nothing has reached the client yet, so it still gets an error page, as a 403 or a 502. Going
    // back to kWaiting lets that page go out through Answer.
    if (!forward_head_sent_) {
        Log("forwarding failed: " + resp.curl_error);
        state_ = State::kWaiting;
        const bool refused = resp.curl_code == 42;  // CURLE_ABORTED_BY_CALLBACK: a local destination
        SendPage(refused ? 403 : 502, refused ? translate("Engine", "This proxy does not reach its own machine for other computers.")
                                              : Text(translate("Engine", "The server could not be reached: %1"), resp.curl_error));
        return;
    }
    if (resp.curl_code != 0) {
        // Cut in the middle: the client must not take it for the whole.
        Log("forwarding cut: " + resp.curl_error);
        Close();
        return;
    }
    Log("forwarded " + std::to_string(forward_status_) + " " + std::to_string(resp.body_bytes) + " bytes");
    // The zero-length chunk ends a chunked body.
    if (forward_chunked_) socket_->write("0\r\n\r\n", 5);
    state_ = State::kSending;
    Finish();
}

bool ProxyConnection::UsesNextHop(const std::string& address) const {
    const ProxyServer::Options& o = server_.options_;
    if (o.next_hop.empty()) return false;
    // A remote client's requests all take the next proxy, so that none goes
    // direct to a name of this machine.
    return !current_.request.client_is_local || capture::ProxyApplies(o.without_proxy, address);
}

// --- Tunnels -------------------------------------------------------------------

void ProxyConnection::StartTunnel() {
    const ProxyRequest& r = current_.request;
    state_ = State::kTunnel;
    Arm(server_.options_.head_timeout_ms);  // the connection to the server
    const ProxyServer::Options& o = server_.options_;
    // The next proxy is chosen by the same rule as for forwarded requests, using the url built in
    // Next.
    if (UsesNextHop("https://" + r.target + "/")) {
        std::string host;
        int port = 0;
        if (!SplitHostPort(o.next_hop, false, &host, &port)) {
            state_ = State::kWaiting;
            SendPage(502, translate("Engine", "The next proxy's address is not valid."));
            return;
        }
        // The next proxy answers the CONNECT itself; its answer goes through.
        upstream_ = new QTcpSocket(this);
        // The CONNECT is repeated to the next proxy, with Basic credentials when a user is set.
        // The client's early bytes follow at once, and the next proxy's own reply reaches the
        // client through the relay.
        connect(upstream_, &QTcpSocket::connected, this, [this, r] {
            std::string head = "CONNECT " + r.target + " HTTP/1.1\r\nHost: " + r.target + "\r\n";
            if (!server_.options_.next_hop_user.empty()) {
                const QByteArray credentials =
                    QByteArray::fromStdString(server_.options_.next_hop_user + ":" +
                                              server_.options_.next_hop_password)
                        .toBase64();
                head += "Proxy-Authorization: Basic " + credentials.toStdString() + "\r\n";
            }
            head += "\r\n";
            upstream_->write(head.data(), static_cast<qint64>(head.size()));
            if (!inbox_.isEmpty()) upstream_->write(inbox_);
            inbox_.clear();
        });
        // upstream_ already exists at this point, so ConnectTunnel only wires its signals. It
        // connects nothing and sends no "established" line of its own.
        ConnectTunnel(QHostAddress());
        upstream_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
        return;
    }
    QHostAddress literal(QString::fromStdString(r.host));
    // A literal address, or any host for a local client, is connected to at once. Only a remote
    // client is held back from local destinations.
    if (!literal.isNull() || r.client_is_local) {
        if (!r.client_is_local && capture::IsLocalDestination(r.host)) {
            state_ = State::kWaiting;
            SendPage(403, translate("Engine", "This proxy does not reach its own machine for other computers."));
            return;
        }
        ConnectTunnel(literal.isNull() ? QHostAddress() : literal);
        if (literal.isNull()) {
            upstream_->connectToHost(QString::fromStdString(r.host), static_cast<quint16>(r.port));
        }
        return;
    }
    // A remote client's host name is resolved first, so that the address
    // actually reached is the one checked.
    QPointer<ProxyConnection> self(this);
    // The first address that is not local is used. With no address at all the client gets a 502;
    // with only local ones, a 403.
    QHostInfo::lookupHost(QString::fromStdString(r.host), this, [self](const QHostInfo& info) {
        if (!self || self->closing_) return;
        for (const QHostAddress& a : info.addresses()) {
            if (!capture::IsLocalDestination(a.toString().toStdString())) {
                self->ConnectTunnel(a);
                return;
            }
        }
        self->state_ = State::kWaiting;
        self->SendPage(info.addresses().isEmpty() ? 502 : 403,
                       info.addresses().isEmpty() ? translate("Engine", "The server's name is not known.")
                                                  : translate("Engine", "This proxy does not reach its own machine for other computers."));
    });
}

// Makes the upstream socket (unless made) and connects it to `address`
// (a null address: the caller connects by name).
void ProxyConnection::ConnectTunnel(const QHostAddress& address) {
    // A socket that already exists means the caller made it for the next proxy.
    const bool through_next_hop = upstream_ != nullptr;
    if (!upstream_) upstream_ = new QTcpSocket(this);
    QTcpSocket* up = upstream_;
    // Both sides read at most 1 MiB ahead, so a slow reader holds back the other side instead of
    // filling memory.
    up->setReadBufferSize(kTunnelBuffer);
    socket_->setReadBufferSize(kTunnelBuffer);
    if (!through_next_hop) {
        // Only a direct tunnel tells the client it is established, then sends the early bytes that
        // were kept in inbox_.
        connect(up, &QTcpSocket::connected, this, [this] {
            Log("tunnel open");
            static const char kEstablished[] = "HTTP/1.1 200 Connection established\r\n\r\n";
            socket_->write(kEstablished, sizeof kEstablished - 1);
            if (!inbox_.isEmpty()) upstream_->write(inbox_);
            inbox_.clear();
            Relay(socket_, upstream_);
        });
    }
    connect(up, &QTcpSocket::readyRead, this, [this] { Relay(upstream_, socket_); });
    connect(up, &QTcpSocket::bytesWritten, this, [this] { Relay(socket_, upstream_); });
    connect(up, &QTcpSocket::disconnected, this, [this] {
        // What the server sent before it closed still goes to the client.
        upstream_done_ = true;
        Relay(upstream_, socket_);
    });
    // A failure before the upstream side connects, with nothing yet sent to the client, still gets
    // a 502 page. Any later error closes the connection.
    connect(up, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        if (upstream_ && upstream_->state() != QAbstractSocket::ConnectedState &&
            socket_ && socket_->bytesToWrite() == 0 && state_ == State::kTunnel) {
            Log("tunnel failed: " + upstream_->errorString().toStdString());
            state_ = State::kWaiting;
            SendPage(502, translate("Engine", "The server could not be reached."));
            return;
        }
        Close();
    });
    if (!address.isNull()) up->connectToHost(address, static_cast<quint16>(current_.request.port));
}

// Reading from the client waits while inbox_ still holds early bytes, which must reach the server
// first. Each pass of relayed data pushes the deadline to five idle periods. Once the server has
// closed and its data has all been passed on, the client side is closed as well.
void ProxyConnection::Relay(QTcpSocket* from, QTcpSocket* to) {
    if (!from || !to || to->state() != QAbstractSocket::ConnectedState) return;
    if (from == socket_.data() && !inbox_.isEmpty()) return;  // sent once connected
    Arm(server_.options_.idle_timeout_ms * 5);
    while (from->bytesAvailable() > 0 && to->bytesToWrite() < kTunnelBuffer) {
        to->write(from->read(kFileChunk));
    }
    if (upstream_done_ && from == upstream_.data() && from->bytesAvailable() == 0 && state_ == State::kTunnel) {
        state_ = State::kClosing;
        socket_->disconnectFromHost();
    }
}

// --- The server --------------------------------------------------------------

ProxyServer::ProxyServer(capture::CurlLoop& loop, Options options, Hook hook, QObject* parent)
    : QObject(parent), loop_(loop), options_(std::move(options)), hook_(std::move(hook)) {}

ProxyServer::~ProxyServer() { Close(); }

// Ports from first up to max(first, last), never above 65535, are tried in turn. A port must open
// on every listen address, or all of them are closed and the next port is tried. With first 0, the
// system picks the port on the first address and the other addresses reuse it. On failure the last
// error is returned.
Result<int> ProxyServer::Listen(int first, int last) {
    Close();
    std::string error = translate("Engine", "no port to try");
    for (int port = first; port <= std::max(first, last) && port <= 65535; ++port) {
        bool all = true;
        for (const QHostAddress& a : options_.listen) {
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(a, static_cast<quint16>(port_ != 0 ? port_ : port))) {
                error = server->errorString().toStdString();
                all = false;
                break;
            }
            if (port_ == 0) port_ = server->serverPort();
            QTcpServer* s = server.get();
            connect(s, &QTcpServer::newConnection, this, [this, s] { Accept(s); });
            servers_.push_back(std::move(server));
        }
        if (all) return port_;
        Close();
    }
    return Status::Error(kErrListen, error);
}

void ProxyServer::Close() {
    servers_.clear();
    port_ = 0;
    while (!connections_.empty()) connections_.back()->Close();
}

// Loopback clients are always allowed; others must fall in one of the allowed ranges.
bool ProxyServer::Allowed(const QHostAddress& client) const {
    const QHostAddress a = Unmapped(client);
    if (a.isLoopback()) return true;
    for (const auto& range : options_.allow) {
        if (a.isInSubnet(range)) return true;
    }
    return false;
}

void ProxyServer::Accept(QTcpServer* server) {
    // Every pending connection is taken. Refused ones are logged with the reason, aborted and
    // freed.
    while (QTcpSocket* s = server->nextPendingConnection()) {
        if (!Allowed(s->peerAddress()) || connections_.size() >= options_.max_connections) {
            if (on_log) {
                on_log(Unmapped(s->peerAddress()).toString().toStdString() +
                       (connections_.size() >= options_.max_connections ? " refused: too many connections"
                                                                        : " refused: not an allowed client"));
            }
            s->abort();
            s->deleteLater();
            continue;
        }
        // The connection's QObject parent is the server, and its entry leaves this list through
        // Forget.
        connections_.push_back(new ProxyConnection(*this, s));
    }
}

void ProxyServer::Forget(ProxyConnection* connection) {
    std::erase(connections_, connection);
}

}  // namespace quillop::viewing
