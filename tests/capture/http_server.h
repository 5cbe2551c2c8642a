// A small HTTP server on 127.0.0.1 for the tests: every request goes to a
// handler that says exactly what to answer (status, headers, body, a delay,
// a connection cut in the middle of the body).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quillop::testing {

struct HttpRequest {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct HttpReply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::string> headers;
    std::string body;
    bool send_length = true;
    int delay_ms = 0;       // before anything is sent
    long cut_after = -1;    // close after this many body bytes
};

class HttpServer : public QObject {
public:
    explicit HttpServer(std::function<HttpReply(const HttpRequest&)> handler)
        : handler_(std::move(handler)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    const std::vector<HttpRequest>& requests() const { return requests_; }

private:
    void Read(QTcpSocket* s) {
        QByteArray& buffer = pending_[s];
        buffer += s->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        HttpRequest r;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0).toStdString();
        r.path = first.value(1).toStdString();
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon > 0) {
                r.headers[line.left(colon).trimmed().toLower().toStdString()] =
                    line.mid(colon + 1).trimmed().toStdString();
            }
        }
        const size_t length = std::strtoul(r.Header("content-length").c_str(), nullptr, 10);
        if (static_cast<size_t>(buffer.size() - end - 4) < length) return;
        r.body = buffer.mid(end + 4, static_cast<int>(length)).toStdString();
        pending_.erase(s);
        requests_.push_back(r);
        HttpReply reply = handler_(r);
        auto send = [s, reply, method = r.method] {
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
            for (const std::string& h : reply.headers) out += h + "\r\n";
            if (reply.send_length) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            if (method != "HEAD") {
                out += reply.cut_after >= 0 ? reply.body.substr(0, static_cast<size_t>(reply.cut_after))
                                            : reply.body;
            }
            s->write(out.data(), static_cast<qint64>(out.size()));
            s->disconnectFromHost();
        };
        if (reply.delay_ms > 0) {
            QTimer::singleShot(reply.delay_ms, s, send);
        } else {
            send();
        }
    }

    std::function<HttpReply(const HttpRequest&)> handler_;
    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> pending_;
    std::vector<HttpRequest> requests_;
};

}  // namespace quillop::testing
