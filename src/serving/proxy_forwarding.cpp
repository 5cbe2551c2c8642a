// A proxy connection's requests forwarded to their servers through the
// transfer loop, and its CONNECT tunnels.
#include "serving/proxy_connection.h"

#include <QHostInfo>
#include <algorithm>

#include "base/text.h"
#include "base/translate.h"
#include "capture/http_fetch.h"

namespace quillop::serving {

namespace {

// Whether one of the entries of a Via header ("1.1 quillop:8080, 1.0 x")
// ends with `mark` as its whole last word.
bool ViaNames(std::string_view header, std::string_view mark) {
    // Walks the comma-separated entries, trims each, and compares only the text after its last
    // blank or tab. With the header "1.1 quillop:8080, 1.0 x" and the mark "quillop:8080", the
    // first entry's last word matches. An empty header gives one empty entry, which never equals a
    // non-empty mark.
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

// Runs once the hook chose to forward. It refuses loops, and refuses this machine to remote
// clients. Otherwise it turns the client's request into a capture::Transfer whose callbacks stream
// the answer back, and hands that transfer to the server's loop.
void ProxyConnection::StartForward() {
    const ProxyRequest& r = current_.request;
    const ProxyServer::Options& o = server_.options_;
    // A request for this proxy itself would come back here for ever: by
    // its address, or by the mark it leaves on what it forwards.
    const std::string via = "quillop:" + std::to_string(server_.port());
    const std::string earlier_via = r.Header("Via");
    // The port test catches a direct address of this proxy. The Via test catches a request that
    // came back through another proxy under another name.
    if ((r.port == server_.port() && NamesThisMachine(r.host)) || ViaNames(earlier_via, via)) {
        SendPage(508, translate("Engine", "This address is the proxy itself."));
        return;
    }
    if (!r.client_is_local && NamesThisMachine(r.host)) {
        SendPage(403, translate("Engine", "This proxy does not reach its own machine for other computers."));
        return;
    }
    capture::Request q;
    q.url = r.url;
    // Methods other than GET, HEAD and POST go as a custom method, still carrying any body,
    // whether held in memory or spooled to body_file.
    if (r.method == "GET") {
        q.method = capture::Request::Method::kGet;
    } else if (r.method == "HEAD") {
        q.method = capture::Request::Method::kHead;
    } else if (r.method == "POST") {
        q.method = capture::Request::Method::kPost;
        q.post_data = r.body;
        q.post_file = r.body_file;
    } else {
        q.custom_method = r.method;
        q.post_data = r.body;
        q.post_file = r.body_file;
    }
    // A Connection header may come after the headers it names, so all its names are gathered
    // before any header is copied.
    std::vector<std::string> this_hop;
    for (const auto& [name, value] : r.headers) {
        if (EqualsNoCase(name, "Connection")) {
            for (std::string& n : ConnectionNames(value)) this_hop.push_back(std::move(n));
        }
    }
    for (const auto& [name, value] : r.headers) {
        const std::string lower = Lower(name);
        // Host and Content-Length are not copied, and Via and Expect are dropped here because both
        // are written again below.
        if (IsHopByHop(lower) || lower == "host" || lower == "content-length" || lower == "expect" ||
            lower == "via" || std::find(this_hop.begin(), this_hop.end(), lower) != this_hop.end()) {
            continue;
        }
        q.headers.push_back(name + ": " + value);
    }
    q.headers.push_back("Expect:");
    // Appends this proxy's mark to any earlier Via chain, for example "1.0 x, 1.1 quillop:8080",
    // which ViaNames then recognizes on a second pass.
    q.headers.push_back("Via: " + (earlier_via.empty() ? "" : earlier_via + ", ") + "1.1 " + via);
    q.max_redirects = -1;
    // The body is relayed as the server encoded it, so the Content-Encoding header that is passed
    // on stays true.
    q.decode_content = false;
    // Only loopback clients may reach addresses of this machine through the transfer.
    q.refuse_local_destinations = !r.client_is_local;
    if (UsesNextHop(r.url)) {
        q.proxy = o.next_hop;
        q.proxy_user = o.next_hop_user;
        q.proxy_password = o.next_hop_password;
    }
    auto t = std::make_unique<capture::Transfer>(std::move(q));
    t->on_header = [this](const std::string& line) { ForwardHeader(line); };
    t->on_data = [this](const char* data, size_t size) { return ForwardData(data, size); };
    t->on_done = [this](capture::Transfer& done) { ForwardDone(done); };
    // The server waits while the client is behind.
    t->should_pause = [this] { return socket_ && socket_->bytesToWrite() > 4 * kWriteAhead; };
    // The answer's state is reset before the transfer starts, because its callbacks fill that
    // state in.
    state_ = State::kForwarding;
    forward_head_sent_ = false;
    forward_status_ = 0;
    forward_headers_.clear();
    forward_has_length_ = false;
    transfer_ = server_.loop_.Start(std::move(t));
}

void ProxyConnection::ForwardHeader(const std::string& line) {
    // Only received lines, those prefixed "<- ", matter. Once the head has gone to the client,
    // later lines are ignored.
    if (closing_ || !StartsWith(line, "<- ") || forward_head_sent_) return;
    const std::string text = line.substr(3);
    // A status line starts a new head, so whatever an earlier head such as a 1xx collected is
    // dropped.
    if (StartsWith(text, "HTTP/")) {
        forward_headers_.clear();
        forward_connection_names_.clear();
        forward_has_length_ = false;
        forward_chunked_upstream_ = false;
        const size_t sp = text.find(' ');
        // For "HTTP/1.1 404 Not Found", sp is 8 and atoi reads 404, then sp2 is 12 and the reason
        // is "Not Found". "HTTP/1.1 200" has no second blank, so the reason stays empty and
        // ReasonPhrase supplies one.
        forward_status_ = sp == std::string::npos ? 0 : std::atoi(text.c_str() + sp + 1);
        const size_t sp2 = sp == std::string::npos ? sp : text.find(' ', sp + 1);
        forward_reason_ = sp2 == std::string::npos ? std::string() : text.substr(sp2 + 1);
        return;
    }
    if (!text.empty()) {
        const size_t colon = text.find(':');
        if (colon == std::string::npos) return;
        const std::string name = Lower(Trim(std::string_view(text).substr(0, colon)));
        // Transfer-Encoding and Connection are noted before the hop-by-hop filter below can drop
        // them.
        if (name == "transfer-encoding") forward_chunked_upstream_ = true;
        if (name == "connection") {
            for (std::string& n : ConnectionNames(std::string_view(text).substr(colon + 1))) {
                forward_connection_names_.push_back(std::move(n));
            }
        }
        if (IsHopByHop(name)) return;
        if (name == "content-length") forward_has_length_ = true;
        forward_headers_.push_back(text);
        return;
    }
    // The end of a head: a 1xx answer is followed by the real one.
    if (forward_status_ < 200) return;
    forward_head_sent_ = true;
    // Headers the answer's Connection names were for the last hop only.
    std::erase_if(forward_headers_, [this](const std::string& h) {
        const std::string name = Lower(Trim(std::string_view(h).substr(0, h.find(':'))));
        return std::find(forward_connection_names_.begin(), forward_connection_names_.end(), name) !=
               forward_connection_names_.end();
    });
    if (forward_chunked_upstream_ && forward_has_length_) {
        // The body comes unchunked and its length is not the one given:
        // the length goes, the framing is this proxy's.
        std::erase_if(forward_headers_, [](const std::string& h) {
            return StartsWith(Lower(h), "content-length:");
        });
        forward_has_length_ = false;
    }
    // Answers to HEAD requests, and 204 and 304 answers, have no body, so none is framed or
    // relayed.
    forward_body_ = !current_.head_only && forward_status_ != 204 && forward_status_ != 304;
    forward_chunked_ = false;
    std::string head = "HTTP/1.1 " + std::to_string(forward_status_) + " " +
                       (forward_reason_.empty() ? ReasonPhrase(forward_status_) : forward_reason_) + "\r\n";
    for (const std::string& h : forward_headers_) head += h + "\r\n";
    // A body without a length must be framed: chunked for a kept-alive HTTP/1.1 client, otherwise
    // by closing the connection after the body.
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
    // Restarts the connection's timer with the stall time-out while the body streams.
    Arm(server_.options_.stall_timeout_ms);
}

bool ProxyConnection::ForwardData(const char* data, size_t size) {
    // Bytes that arrive before the head was sent, or that belong to an answer without a body, are
    // dropped with true. Only a closing connection returns false here.
    if (closing_ || !socket_ || !forward_head_sent_) return !closing_;
    if (!forward_body_ || size == 0) return true;
    if (socket_->bytesToWrite() > kMaxRelayBuffer) return false;  // the client stopped reading
    if (forward_chunked_) {
        char line[32];
        // Each piece becomes one chunk: its size in hex, the bytes, then CRLF. 4096 bytes give the
        // line "1000\r\n", and 32 characters hold any size_t in hex.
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
    // Nothing has reached the client yet, so an error page can still take the answer's place. The
    // state leaves kForwarding before the page is sent.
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
    // The zero-size chunk ends a chunked body before Finish runs.
    if (forward_chunked_) socket_->write("0\r\n\r\n", 5);
    state_ = State::kSending;
    Finish();
}

// With no next proxy, every request goes direct. Otherwise a loopback client's request uses the
// next proxy only when capture::ProxyApplies, given the without_proxy list, says it applies to
// this address.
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
    // This URL, built from the target, serves only the next-proxy test in UsesNextHop.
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
        // Once connected, it sends its own CONNECT, with Basic credentials when a user is set. It
        // then sends whatever the client already sent after its CONNECT, which is held in inbox_.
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
        // Because upstream_ is already set, ConnectTunnel wires up only the relays and sends no
        // 200 of its own. The null address leaves the connecting to the next line.
        ConnectTunnel(QHostAddress());
        upstream_->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
        return;
    }
    QHostAddress literal(QString::fromStdString(r.host));
    // A literal address can be checked at once, and a loopback client may go anywhere, so neither
    // case needs a lookup.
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
    // self guards against the connection being gone when the lookup returns. The first address
    // that is not local is used. With no such address, a failed lookup gets 502, and a name that
    // points only at this machine gets 403.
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
    // An existing upstream socket means the next-proxy path made it, and that path's own connected
    // handler already runs.
    const bool through_next_hop = upstream_ != nullptr;
    if (!upstream_) upstream_ = new QTcpSocket(this);
    QTcpSocket* up = upstream_;
    // Both read buffers are capped at 1 MiB, so a side that is not drained stops being read
    // instead of filling memory.
    up->setReadBufferSize(kTunnelBuffer);
    socket_->setReadBufferSize(kTunnelBuffer);
    if (!through_next_hop) {
        // A direct tunnel answers the CONNECT itself once the server connection is up. It sends
        // inbox_ before relaying, so the client's early bytes keep their order.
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
    // Each time the server takes bytes, more of the client's are pulled.
    connect(up, &QTcpSocket::bytesWritten, this, [this] { Relay(socket_, upstream_); });
    connect(up, &QTcpSocket::disconnected, this, [this] {
        // What the server sent before it closed still goes to the client.
        upstream_done_ = true;
        Relay(upstream_, socket_);
    });
    connect(up, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // A remote close is handled by the disconnected handler, which still flushes what was
        // read.
        if (e == QAbstractSocket::RemoteHostClosedError) return;
        // A failure before the server connection opened, with nothing yet written to the client,
        // can still be answered with a page. Any other error ends the connection.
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

void ProxyConnection::Relay(QTcpSocket* from, QTcpSocket* to) {
    if (!from || !to || to->state() != QAbstractSocket::ConnectedState) return;
    if (from == socket_.data() && !inbox_.isEmpty()) return;  // sent once connected
    // Every relay restarts the timer at five idle time-outs, so a quiet tunnel lasts longer than
    // an idle request connection.
    Arm(server_.options_.idle_timeout_ms * 5);
    // Moves 64 KiB at a time until the source is drained or the target holds 1 MiB unsent. The
    // rest waits for a later call.
    while (from->bytesAvailable() > 0 && to->bytesToWrite() < kTunnelBuffer) {
        to->write(from->read(kFileChunk));
    }
    // Once the server has closed and all its bytes are passed on, the client side is closed too.
    // Setting kClosing keeps this from running twice.
    if (upstream_done_ && from == upstream_.data() && from->bytesAvailable() == 0 && state_ == State::kTunnel) {
        state_ = State::kClosing;
        socket_->disconnectFromHost();
    }
}

}  // namespace quillop::serving
