/*
 * Listens on one port across each address in options_.listen, admits or refuses each new socket by
 * client address and by connection limits, and keeps the live ProxyConnection objects in
 * connections_. Listen binds every address on the same port before it reports success; otherwise
 * it undoes the binding and tries the next port. Accept counts connections per client. When a
 * limit is reached, it makes room by closing a waiting connection of the same client, or of the
 * client holding the most, and refuses the newcomer only when it cannot. Connections leave the
 * list through Forget.
 */
#include "serving/proxy_server.h"

#include <algorithm>
#include <map>

#include "base/translate.h"
#include "serving/proxy_connection.h"

namespace quillop::serving {

ProxyServer::ProxyServer(capture::CurlLoop& loop, Options options, Hook hook, QObject* parent)
    : QObject(parent), loop_(loop), options_(std::move(options)), hook_(std::move(hook)) {}

ProxyServer::~ProxyServer() { Close(); }

// Ports run from first up to last, or just first when last is lower, and never past 65535. Port 0
// lets the system choose.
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
            // The first successful listen fixes port_, so with port 0 every further address reuses
            // the system's choice instead of getting a port of its own.
            if (port_ == 0) port_ = server->serverPort();
            QTcpServer* s = server.get();
            connect(s, &QTcpServer::newConnection, this, [this, s] { Accept(s); });
            servers_.push_back(std::move(server));
        }
        if (all) return port_;
        // One address failed on this port. Close drops the servers already bound, resets port_ and
        // closes every connection before the next port is tried.
        Close();
    }
    return Status::Error(kErrListen, error);
}

void ProxyServer::Close() {
    servers_.clear();
    port_ = 0;
    while (!connections_.empty()) connections_.back()->Close();
}

bool ProxyServer::Allowed(const QHostAddress& client) const {
    const QHostAddress a = Unmapped(client);
    if (a.isLoopback()) return true;
    for (const auto& range : options_.allow) {
        if (a.isInSubnet(range)) return true;
    }
    return false;
}

// Only connections idle between requests are candidates, and of those the one heard from longest
// ago is closed. False means the client had none, so the newcomer is refused.
bool ProxyServer::DropSlowest(const QHostAddress& client) {
    ProxyConnection* slowest = nullptr;
    for (ProxyConnection* c : connections_) {
        if (c->client() != client || !c->waiting_for_request()) continue;
        if (slowest == nullptr || c->last_heard_ms() < slowest->last_heard_ms()) slowest = c;
    }
    if (slowest == nullptr) return false;
    if (on_log) on_log(client.toString().toStdString() + " slowest connection closed for another");
    slowest->Close();
    return true;
}

void ProxyServer::Accept(QTcpServer* server) {
    while (QTcpSocket* s = server->nextPendingConnection()) {
        const QHostAddress client = Unmapped(s->peerAddress());
        std::map<QString, size_t> held;  // connections by client
        for (const ProxyConnection* c : connections_) ++held[c->client().toString()];
        const size_t mine = held[client.toString()];
        bool room = Allowed(client);
        // A client at its own limit can only trade one of its own connections. The total limit is
        // checked only when the per-client limit is not reached.
        if (room && mine >= options_.max_per_client) {
            room = DropSlowest(client);
        } else if (room && connections_.size() >= options_.max_connections) {
            // The client that holds most gives one up.
            auto most = std::max_element(held.begin(), held.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            // With A holding 3 connections and B holding 1 at the total limit, A's oldest waiting
            // connection goes. If A has none waiting, the newcomer is refused.
            room = most != held.end() && DropSlowest(QHostAddress(most->first));
        }
        if (!room) {
            if (on_log) {
                on_log(client.toString().toStdString() +
                       (Allowed(client) ? " refused: too many connections" : " refused: not an allowed client"));
            }
            s->abort();
            s->deleteLater();
            continue;
        }
        connections_.push_back(new ProxyConnection(*this, s));
    }
}

void ProxyServer::Forget(ProxyConnection* connection) {
    std::erase(connections_, connection);
}

}  // namespace quillop::serving
