#include "store/url_resolve.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace quillop::store {

namespace {
bool ValidScheme(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}
}  // namespace

UrlParts SplitUrl(std::string_view url) {
    UrlParts p;
    auto hash = url.find('#');
    if (hash != std::string_view::npos) {
        p.has_fragment = true;
        p.fragment = std::string(url.substr(hash + 1));
        url = url.substr(0, hash);
    }
    auto question = url.find('?');
    if (question != std::string_view::npos) {
        p.has_query = true;
        p.query = std::string(url.substr(question + 1));
        url = url.substr(0, question);
    }
    auto colon = url.find(':');
    auto slash = url.find('/');
    if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash) &&
        ValidScheme(url.substr(0, colon))) {
        p.scheme = std::string(url.substr(0, colon));
        url = url.substr(colon + 1);
    }
    if (url.size() >= 2 && url[0] == '/' && url[1] == '/') {
        p.has_authority = true;
        url = url.substr(2);
        auto end = url.find('/');
        p.authority = std::string(url.substr(0, end));
        url = end == std::string_view::npos ? std::string_view() : url.substr(end);
    }
    p.path = std::string(url);
    return p;
}

std::string JoinUrl(const UrlParts& p) {
    std::string out;
    out.reserve(p.scheme.size() + p.authority.size() + p.path.size() + p.query.size() + p.fragment.size() + 6);
    if (!p.scheme.empty()) out.append(p.scheme).push_back(':');
    if (p.has_authority) out.append("//").append(p.authority);
    out += p.path;
    if (p.has_query) out.append("?").append(p.query);
    if (p.has_fragment) out.append("#").append(p.fragment);
    return out;
}

std::string RemoveDotSegments(std::string_view in) {
    // Most paths hold no "." or ".." segment: nothing to take away.
    if (in.find("/.") == std::string_view::npos && (in.empty() || in[0] != '.')) return std::string(in);
    std::string input(in), output;
    while (!input.empty()) {
        if (input.rfind("../", 0) == 0) {
            input.erase(0, 3);
        } else if (input.rfind("./", 0) == 0) {
            input.erase(0, 2);
        } else if (input.rfind("/./", 0) == 0) {
            input.replace(0, 3, "/");
        } else if (input == "/.") {
            input = "/";
        } else if (input.rfind("/../", 0) == 0 || input == "/..") {
            input = input.size() == 3 ? std::string("/") : input.substr(3);
            auto last = output.rfind('/');
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            size_t start = input[0] == '/' ? 1 : 0;
            auto next = input.find('/', start);
            if (next == std::string::npos) next = input.size();
            output += input.substr(0, next);
            input.erase(0, next);
        }
    }
    return output;
}

std::optional<std::string> ResolveUrl(std::string_view base_text, std::string_view reference) {
    return UrlResolver(base_text).Resolve(reference);
}

std::optional<std::string> UrlResolver::Resolve(std::string_view reference) const {
    UrlParts r = SplitUrl(reference);
    UrlParts t;
    if (!r.scheme.empty()) {
        t = r;
        t.path = RemoveDotSegments(r.path);
        return JoinUrl(t);
    }
    const UrlParts& b = base_;
    if (b.scheme.empty()) return std::nullopt;
    if (r.has_authority) {
        t = r;
        t.path = RemoveDotSegments(r.path);
    } else {
        t.has_authority = b.has_authority;
        t.authority = b.authority;
        if (r.path.empty()) {
            t.path = b.path;
            t.has_query = r.has_query || b.has_query;
            t.query = r.has_query ? r.query : b.query;
        } else {
            if (r.path[0] == '/') {
                t.path = RemoveDotSegments(r.path);
            } else {
                std::string merged;
                if (b.has_authority && b.path.empty()) {
                    merged = "/" + r.path;
                } else {
                    auto last = b.path.rfind('/');
                    merged = (last == std::string::npos ? std::string() : b.path.substr(0, last + 1)) +
                             r.path;
                }
                t.path = RemoveDotSegments(merged);
            }
            t.has_query = r.has_query;
            t.query = r.query;
        }
    }
    t.scheme = b.scheme;
    t.has_fragment = r.has_fragment;
    t.fragment = r.fragment;
    return JoinUrl(t);
}

}  // namespace quillop::store

namespace quillop::store {

std::string UrlHost(std::string_view address) {
    UrlParts p = SplitUrl(address);
    if (!p.has_authority) return std::string();
    std::string host = p.authority;
    auto at = host.rfind('@');
    if (at != std::string::npos) host.erase(0, at + 1);
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        return close == std::string::npos ? host : host.substr(0, close + 1);
    }
    auto colon = host.find(':');
    if (colon != std::string::npos) host.resize(colon);
    return host;
}

}  // namespace quillop::store

namespace quillop::store {

std::string WithoutCredentials(std::string_view address) {
    const auto scheme = address.find("//");
    if (scheme == std::string_view::npos) return std::string(address);
    const auto at = address.find('@', scheme);
    const auto slash = address.find('/', scheme + 2);
    if (at == std::string_view::npos || (slash != std::string_view::npos && at > slash)) {
        return std::string(address);
    }
    return std::string(address.substr(0, scheme + 2)) + std::string(address.substr(at + 1));
}

std::string ServerOf(std::string_view address) {
    const std::string bare = WithoutCredentials(address);
    const auto scheme = bare.find("://");
    if (scheme == std::string::npos) return Lower(bare);
    return Lower(bare.substr(0, bare.find_first_of("/?#", scheme + 3)));
}

std::string MaskPassword(std::string_view address) {
    auto scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string(address);
    size_t start = scheme + 3;
    // Only a "/" ends the part masked: a "?" or "#" before the "@" must not
    // leave the password shown ("http://user:secret#x@host/").
    size_t end = address.find('/', start);
    if (end == std::string_view::npos) end = address.size();
    std::string_view authority = address.substr(start, end - start);
    auto at = authority.rfind('@');
    if (at == std::string_view::npos) {
        // "user:secret" cut from its host by a "#": what follows the ":" is
        // no port, and is hidden all the same.
        const auto colon = authority.find(':');
        if (colon == std::string_view::npos || authority.find(']') != std::string_view::npos) {
            return std::string(address);
        }
        const std::string_view port = authority.substr(colon + 1, authority.find_first_of("?#") - colon - 1);
        if (std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::string(address);
        }
        return std::string(address.substr(0, start + colon + 1)) + "***" +
               std::string(address.substr(start + colon + 1 + port.size()));
    }
    auto colon = authority.find(':');
    if (colon == std::string_view::npos || colon > at) return std::string(address);
    return std::string(address.substr(0, start + colon + 1)) + "***" +
           std::string(address.substr(start + at));
}

}  // namespace quillop::store
