// What passes through the proxies: a request as a browser sent it, the
// answer the hook chooses, the settings' network lists, and the reason
// phrases of the statuses sent.
#pragma once

#include <QHostAddress>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/status.h"

namespace quillop::serving {

// Error codes of the proxies' results.
constexpr int kErrBadSetting = 2001;  // an address or network list does not parse
constexpr int kErrListen = 2002;      // no port could be listened on

struct ProxyRequest {
    std::string method;   // "GET", "POST", "CONNECT"...
    std::string target;   // as sent: absolute ("http://h/p"), origin ("/p") or "host:port"
    std::vector<std::pair<std::string, std::string>> headers;  // in order, names as sent
    std::string body;       // a small body; empty when it is in body_file
    std::string body_file;  // a large body, kept on disk while the request lives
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
        kRedirect,  // 302 Found to `location` (as a request carries it)
        kContent,   // a page: `status`, `type`, `body`
        kFile,      // a stored file: `status`, `type`, `file` of `size` bytes, streamed
    };
    Kind kind = Kind::kNothing;
    int status = 200;
    std::string type;
    std::string body;
    std::string file;
    std::string location;
    int64_t size = 0;

    static ProxyAnswer Forward() {
        ProxyAnswer a;
        a.kind = Kind::kForward;
        return a;
    }
    static ProxyAnswer Nothing() { return ProxyAnswer{}; }
    static ProxyAnswer Redirect(std::string location);
    static ProxyAnswer Page(int status, std::string type, std::string body);
    static ProxyAnswer File(std::string path, std::string type, int64_t size);
};

// The client networks a proxy answers: blank- or comma-separated CIDR
// ranges ("192.168.1.0/24 ::1/128") or single addresses.
Result<std::vector<std::pair<QHostAddress, int>>> ParseAllowList(const std::string& text);
// The addresses to listen on, blank- or comma-separated.
Result<std::vector<QHostAddress>> ParseListenAddresses(const std::string& text);

// Reason phrases of the statuses the proxies send.
const char* ReasonPhrase(int status);

}  // namespace quillop::serving
