/*
 * Runs one client connection of the proxy server. http_parser drives static callbacks that build
 * each request under limits on head size, body size and queued pipelined requests, spooling large
 * bodies to a temporary file. OnReadable parses only in kReading; Next takes one queued request at
 * a time, turns its target into a full URL and hands it to the server's hook, whose reply reaches
 * Answer only while the connection lives and waits. Answer sends a page, redirect or file, or
 * starts a forward or tunnel; Finish then closes or reads again. One single-shot timer carries
 * whichever deadline applies.
 */
#include "serving/proxy_connection.h"

#include <QDateTime>
#include <QDir>

#include <QHostInfo>
#include <climits>
#include <cstdio>

#include "base/text.h"
#include "base/translate.h"
#include "capture/http_fetch.h"
#include "viewing/content_builder.h"

namespace quillop::serving {

// Expects a lower-cased name: comparison is exact, so "Connection" with a capital gives false;
// true only for these nine names.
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

// Only "localhost", in any case, is accepted by name; any other host must be a literal address
// that IsLocalDestination accepts, so a host name other than localhost returns false.
bool NamesThisMachine(const std::string& host) {
    if (EqualsNoCase(host, "localhost")) return true;
    const QHostAddress a(QString::fromStdString(host));
    return !a.isNull() && capture::IsLocalDestination(host);
}

ProxyConnection::ProxyConnection(ProxyServer& server, QTcpSocket* socket)
    : QObject(&server),
      server_(server),
      socket_(socket),
      client_(Unmapped(socket->peerAddress())),
      last_heard_ms_(QDateTime::currentMSecsSinceEpoch()) {
    // The socket becomes a child of the connection and is deleted with it.
    socket->setParent(this);
    http_parser_init(&parser_, HTTP_REQUEST);
    // The static callbacks find the connection again through parser_.data.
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
    // A timeout while part of a head has arrived answers 408; in any other state (idle keep-alive,
    // stalled output, a close that did not complete) it just closes.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (state_ == State::kReading && head_bytes_ > 0) {
            FailAndClose(408);
        } else {
            Close();
        }
    });
    connect(socket, &QTcpSocket::readyRead, this, &ProxyConnection::OnReadable);
    connect(socket, &QTcpSocket::disconnected, this, &ProxyConnection::Close);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // In kClosing the client hanging up is expected and the disconnected signal already leads
        // to Close, so that error alone is ignored.
        if (e != QAbstractSocket::RemoteHostClosedError || state_ != State::kClosing) Close();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        // In a tunnel, room freed on the client side lets more upstream data be relayed.
        if (state_ == State::kTunnel) {
            if (upstream_) Relay(upstream_, socket_);
            return;
        }
        if (state_ == State::kSending && file_) PumpFile();
        if (!socket_) return;
        // The transfer is resumed once unsent bytes fall below kWriteAhead, so fetched data never
        // piles up unbounded in the socket.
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
    // Before the first byte, the head deadline bounds how long a client may stay connected without
    // sending.
    Arm(server_.options_.head_timeout_ms);
}

// Hook replies hold a weak pointer to alive_; setting it false turns any late answer into a no-op.
ProxyConnection::~ProxyConnection() { *alive_ = false; }

void ProxyConnection::Arm(int ms) { timer_.start(ms); }

void ProxyConnection::Close() {
    // Close is reached from several signals and the timer; closing_ makes every later call return
    // at once.
    if (closing_) return;
    closing_ = true;
    *alive_ = false;
    timer_.stop();
    if (transfer_ != 0) {
        // transfer_ is cleared before Abort so anything Abort triggers sees no transfer left.
        const uint64_t id = transfer_;
        transfer_ = 0;
        server_.loop_.Abort(id);
    }
    if (upstream_) upstream_->abort();
    if (socket_) {
        // The socket's signals are cut before abort, so its disconnected and error signals cannot
        // re-enter Close or the other handlers.
        socket_->disconnect(this);
        socket_->abort();
    }
    server_.Forget(this);
    // deleteLater rather than delete: Close usually runs inside a signal of this object or its
    // socket.
    deleteLater();
}

// --- Parsing ---------------------------------------------------------------

bool ProxyConnection::CountHead(size_t n) {
    // Counts URL and header bytes of the current head; past max_head_bytes it records 400, and
    // false makes the callback stop the parser.
    head_bytes_ += n;
    if (head_bytes_ <= server_.options_.max_head_bytes) return true;
    error_status_ = 400;
    return false;
}

int ProxyConnection::OnMessageBegin(http_parser* p) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    c->building_ = ProxyRequest{};
    c->body_bytes_ = 0;
    c->spool_.reset();
    c->field_.clear();
    c->value_.clear();
    c->in_value_ = false;
    // 1 rather than 0: the timer treats the head as started as soon as a message begins, so a
    // client stopping here gets 408.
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

// Splits a comma list into trimmed lower-case names, dropping empty ones; e.g. "Keep-Alive, ,
// Upgrade" gives keep-alive and upgrade, and an empty value gives none.
std::vector<std::string> ConnectionNames(std::string_view value) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= value.size();) {
        size_t end = value.find(',', start);
        if (end == std::string_view::npos) end = value.size();
        const std::string name = Lower(Trim(value.substr(start, end - start)));
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

// http_parser may deliver a name or value in several pieces, collected in field_ and value_; a
// header is complete only when the next name starts or the head ends. A name with a blank or tab,
// as in "Host :", is refused with 400; headers keep their order and duplicates.
bool ProxyConnection::EndHeader() {
    in_value_ = false;
    if (field_.find_first_of(" \t") != std::string::npos) {
        error_status_ = 400;
        return false;
    }
    building_.headers.emplace_back(std::move(field_), std::string(Trim(value_)));
    field_.clear();
    value_.clear();
    return true;
}

int ProxyConnection::OnHeaderField(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    if (!c->CountHead(n)) return 1;
    if (c->in_value_ && !c->EndHeader()) return 1;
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
    // Closes the last header. http_parser takes a return other than 0, 1 or 2 here as an error, so
    // -1 stops parsing.
    if (c->in_value_ && !c->EndHeader()) return -1;
    c->building_.method = http_method_str(static_cast<http_method>(p->method));
    // ULLONG_MAX is what http_parser leaves when no Content-Length came; a declared length over
    // max_body_bytes is refused with 413 before any body byte is read.
    if (p->content_length != ULLONG_MAX && p->content_length > c->server_.options_.max_body_bytes) {
        c->error_status_ = 413;
        return -1;
    }
    // The head deadline restarts here, and the body must arrive within it, since OnBody does not
    // rearm the timer.
    c->Arm(c->server_.options_.head_timeout_ms);
    return 0;
}

int ProxyConnection::OnBody(http_parser* p, const char* at, size_t n) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    // A chunked body declares no length, so the limit is also checked against the bytes received.
    if (c->body_bytes_ + n > c->server_.options_.max_body_bytes) {
        c->error_status_ = 413;
        return 1;
    }
    c->body_bytes_ += n;
    // E.g. with a limit of 1000 bytes and 800 held, a 300-byte chunk moves the 800 held bytes and
    // this and every later chunk into the file.
    if (!c->spool_ && c->building_.body.size() + n > c->server_.options_.body_in_memory_bytes) {
        // Past what a connection keeps in memory, the body goes to disk.
        c->spool_ = std::make_shared<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("quillop-body-XXXXXX")));
        const std::string& held = c->building_.body;
        if (!c->spool_->open() ||
            c->spool_->write(held.data(), static_cast<qint64>(held.size())) != static_cast<qint64>(held.size())) {
            // A file that cannot be created or fully written is answered 507.
            c->error_status_ = 507;
            return 1;
        }
        // swap rather than clear, so the memory of the held body is given back.
        std::string().swap(c->building_.body);
    }
    if (c->spool_) {
        if (c->spool_->write(at, static_cast<qint64>(n)) != static_cast<qint64>(n)) {
            c->error_status_ = 507;
            return 1;
        }
    } else {
        c->building_.body.append(at, n);
    }
    return 0;
}

int ProxyConnection::OnMessageComplete(http_parser* p) {
    auto* c = static_cast<ProxyConnection*>(p->data);
    Pending next;
    next.request = std::move(c->building_);
    if (c->spool_) {
        // Flushed so the file named in body_file holds the whole body; the Pending keeps the
        // shared file alive while the request is handled.
        c->spool_->flush();
        next.request.body_file = c->spool_->fileName().toStdString();
        next.spool = std::move(c->spool_);
    }
    // A CONNECT never returns to HTTP on this connection, so it is never kept alive.
    next.keep_alive = http_should_keep_alive(p) != 0 && next.request.method != "CONNECT";
    next.head_only = next.request.method == "HEAD";
    next.http11 = p->http_major == 1 && p->http_minor >= 1;
    // 0 marks the gap between requests: the timer then closes instead of answering 408.
    c->head_bytes_ = 0;
    c->queue_.push_back(std::move(next));
    // Pipelined requests beyond kMaxQueued end the connection with 400.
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
    inbox_ += socket_->readAll();
    if (inbox_.isEmpty()) return;
    last_heard_ms_ = QDateTime::currentMSecsSinceEpoch();
    // The parser may stop before the end of inbox_ at an upgrade; only parsed bytes are removed
    // and the rest stays for the tunnel.
    const size_t parsed = http_parser_execute(&parser_, &settings_, inbox_.constData(),
                                              static_cast<size_t>(inbox_.size()));
    if (HTTP_PARSER_ERRNO(&parser_) != HPE_OK) {
        // A limit hit in a callback recorded its own status; any other parse error gets 400.
        FailAndClose(error_status_ != 0 ? error_status_ : 400);
        return;
    }
    const bool upgrade = parser_.upgrade != 0;
    inbox_.remove(0, static_cast<qsizetype>(parsed));
    if (upgrade) {
        // What follows the head of a CONNECT belongs to the tunnel; an
        // upgrade of another kind ends the connection after its answer.
        if (!queue_.empty() && queue_.back().request.method != "CONNECT") inbox_.clear();
        if (!queue_.empty()) queue_.back().keep_alive = false;
    }
    // Next returns at once while no request is complete.
    Next();
}

// --- Answers -----------------------------------------------------------------

void ProxyConnection::Next() {
    // Called after parsing and after each finished answer; it takes at most one request and then
    // waits for its answer.
    if (closing_ || state_ != State::kReading) return;
    if (queue_.empty()) return;  // the deadline of the request (or the idle one) runs on
    // No deadline runs while the hook prepares the answer.
    timer_.stop();
    current_ = std::move(queue_.front());
    queue_.pop_front();
    ProxyRequest& r = current_.request;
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
    // The reply may come later, from another event; it is dropped if the connection was destroyed
    // or closed, or has already left kWaiting.
    server_.hook_(r, [alive, self](ProxyAnswer answer) {
        auto a = alive.lock();
        if (!a || !*a || !self || self->state_ != State::kWaiting) return;
        self->Answer(std::move(answer));
    });
}

void ProxyConnection::Log(const std::string& what) {
    if (!server_.on_log) return;
    const ProxyRequest& r = current_.request;
    server_.on_log(r.client.toString().toStdString() + " " + r.method + " " + Printable(r.url) + " -> " + what);
}

void ProxyConnection::SendHead(int status, const std::string& type, int64_t length,
                               const std::vector<std::string>& extra) {
    // The status line always says HTTP/1.1; a negative length leaves out Content-Length, and
    // keep_alive chooses the Connection header.
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    // A stored type or address came from outside: a line break in it never
    // starts another header.
    if (!type.empty()) head += "Content-Type: " + std::string(HeaderValue(type)) + "\r\n";
    if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
    for (const std::string& h : extra) head += std::string(HeaderValue(h)) + "\r\n";
    head += current_.keep_alive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket_->write(head.data(), static_cast<qint64>(head.size()));
}

void ProxyConnection::SendPage(int status, const std::string& text) {
    const std::string body = "<html><body>" + EscapeHtml(text) + "</body></html>";
    Answer(ProxyAnswer::Page(status, "text/html; charset=utf-8", body));
}

void ProxyConnection::Answer(ProxyAnswer a) {
    if (!socket_ || closing_) return;
    const bool tunnel = current_.request.method == "CONNECT";
    switch (a.kind) {
        // No answer at all: the connection is closed, and kClosing makes the client's hang-up an
        // expected error.
        case ProxyAnswer::Kind::kNothing:
            Log("nothing");
            state_ = State::kClosing;
            socket_->disconnectFromHost();
            return;
        case ProxyAnswer::Kind::kRedirect:
            Log("302 to " + a.location);
            state_ = State::kSending;
            // A redirect carries an empty body with Content-Length 0.
            SendHead(302, {}, 0, {"Location: " + a.location});
            Finish();
            return;
        case ProxyAnswer::Kind::kForward:
            if (tunnel) {
                StartTunnel();
            } else {
                StartForward();
            }
            return;
        case ProxyAnswer::Kind::kContent: {
            // A CONNECT answered with a page gets no tunnel, and the connection ends after the
            // page.
            if (tunnel) current_.keep_alive = false;
            Log(std::to_string(a.status) + " " + std::to_string(a.body.size()) + " bytes");
            state_ = State::kSending;
            SendHead(a.status, a.type, static_cast<int64_t>(a.body.size()));
            // HEAD gets the length of the body it would have had, without the body.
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
            Log(std::to_string(a.status) + " file of " + std::to_string(f->size()) + " bytes");
            state_ = State::kSending;
            SendHead(a.status, a.type, f->size());
            // An empty file or a HEAD needs nothing after the head.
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

void ProxyConnection::PumpFile() {
    // Fills the socket only up to kWriteAhead unsent bytes; the bytesWritten handler calls this
    // again as the client takes data, so a large file is never held in memory whole.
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
        // The last chunk is out: the file is released and the answer finished.
        if (file_left_ <= 0) {
            file_.reset();
            Finish();
            return;
        }
    }
}

void ProxyConnection::Finish() {
    if (closing_ || !socket_) return;
    // Without keep-alive the close waits for pending output under the stall deadline;
    // disconnectFromHost lets Qt send what is buffered first.
    if (!current_.keep_alive) {
        state_ = State::kClosing;
        Arm(server_.options_.stall_timeout_ms);
        socket_->disconnectFromHost();
        return;
    }
    state_ = State::kReading;
    // Resetting current_ also releases the finished request's spooled body file.
    current_ = Pending{};
    Arm(socket_->bytesToWrite() > 0 ? server_.options_.stall_timeout_ms : server_.options_.idle_timeout_ms);
    // A pipelined request already queued is answered at once.
    Next();
    // Bytes already in the socket buffer raise no new readyRead, so OnReadable is scheduled; the
    // zero delay keeps it out of this call stack.
    if (state_ == State::kReading && socket_ && socket_->bytesAvailable() > 0) {
        QTimer::singleShot(0, this, &ProxyConnection::OnReadable);
    }
}

void ProxyConnection::FailAndClose(int status) {
    if (!socket_ || closing_) return;
    // The queue is dropped: nothing after a refused request is answered.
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
    // keep_alive is now false, so Finish closes after the error page has been sent.
    Finish();
}

}  // namespace quillop::serving
