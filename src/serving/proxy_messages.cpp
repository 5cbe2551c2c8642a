/*
 * Builds the proxies' message values and reads their settings: a reason phrase for each status, a
 * header lookup that ignores letter case, answer constructors that fill only the fields their kind
 * uses, and the allow and listen lists, both split by one shared tokenizer. Each list parser stops
 * at the first part that does not parse and returns an error naming that part.
 */
#include "serving/proxy_messages.h"

#include "base/text.h"
#include "base/translate.h"

namespace quillop::serving {

namespace {

// Blanks, tabs, commas and semicolons all separate parts, and empty parts are skipped, so "a,,
// b;c" gives {"a", "b", "c"}. The blank appended to the text ends the last part, so it is not
// lost.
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

}  // namespace

// Unlisted statuses fall back by class: 299 gives "OK", 307 "Redirection", and 418 "Error".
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
        case 507: return "Insufficient Storage";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 508: return "Loop Detected";
        default: return status < 300 ? "OK" : status < 400 ? "Redirection" : "Error";
    }
}

std::string ProxyRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (EqualsNoCase(n, name)) return v;
    }
    return {};
}

ProxyAnswer ProxyAnswer::Redirect(std::string location) {
    ProxyAnswer a;
    a.kind = Kind::kRedirect;
    a.status = 302;
    a.location = std::move(location);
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

// Each part is read first as a CIDR range, then as a single address. Empty text gives an empty
// list, which still lets loopback clients in through ProxyServer::Allowed.
Result<std::vector<std::pair<QHostAddress, int>>> ParseAllowList(const std::string& text) {
    std::vector<std::pair<QHostAddress, int>> ranges;
    for (const std::string& part : SplitList(text)) {
        const QString q = QString::fromStdString(part);
        std::pair<QHostAddress, int> range = QHostAddress::parseSubnet(q);
        if (range.first.isNull()) {
            QHostAddress single(q);
            if (single.isNull()) return Status::Error(kErrBadSetting, Text(translate("Engine", "not an address or network: %1"), part));
            // A single address becomes a one-host range: /32 for IPv4, /128 for IPv6.
            range = {single, single.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128};
        }
        ranges.push_back(range);
    }
    return ranges;
}

Result<std::vector<QHostAddress>> ParseListenAddresses(const std::string& text) {
    std::vector<QHostAddress> addresses;
    for (const std::string& part : SplitList(text)) {
        QHostAddress a(QString::fromStdString(part));
        if (a.isNull()) return Status::Error(kErrBadSetting, Text(translate("Engine", "not an address to listen on: %1"), part));
        addresses.push_back(a);
    }
    // Blank text means the IPv4 loopback address only.
    if (addresses.empty()) addresses.emplace_back(QHostAddress::LocalHost);
    return addresses;
}

}  // namespace quillop::serving
