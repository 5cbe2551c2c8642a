/*
 * Handles address texts. CompleteAddress adds a scheme to typed text, and ClipboardAddress decides
 * whether clipboard text is an address and tidies it. The four credential functions read, strip or
 * write the user and password found between "//" and the "@" that CredentialsAt picks.
 * AddressWithCredentials strips old credentials before writing new ones, so they are never
 * doubled.
 */
#include "options/address_text.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "store/address_codec.h"

namespace quillop::options {

using store::DecodeURL;
using store::EncodeURL;

namespace {

// Where the credentials' "@" is, or npos.
size_t CredentialsAt(std::string_view address) {
    const size_t query = address.find('?');
    // Only the part before any "?" is searched, so an "@" in a query is never taken.
    const std::string_view head = address.substr(0, query);
    const size_t first = head.find('@');
    if (first == std::string_view::npos) return first;
    const size_t second = head.find('@', first + 1);
    return second != std::string_view::npos ? second : first;
}

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

std::string CompleteAddress(std::string_view text) {
    const std::string lower = Lower(text);
    if (text.empty() || StartsWith(lower, "http://") || StartsWith(lower, "https://") || StartsWith(lower, "ftp://") ||
        StartsWith(lower, "file:")) {
        return std::string(text);
    }
    if (StartsWith(lower, "ftp")) return "ftp://" + std::string(text);
    // A path of this machine; "\\server\share" (or "//server") is another
    // machine's share.
    if (StartsWith(text, "\\\\") || StartsWith(text, "//")) return "file:" + Slashes(std::string(text));
    if (StartsWith(text, "/")) return "file://" + std::string(text);
    if (StartsWith(text, "~/")) {
        const char* home = std::getenv("HOME");
        if (home != nullptr && *home == '/') return "file://" + std::string(home) + std::string(text.substr(1));
    }
    // The first two tests keep a partly typed scheme such as "htt" as it is, and the last two keep
    // text that holds a scheme further in.
    if (StartsWith("http://", lower) || StartsWith("https://", lower) || lower.find("http://") != std::string::npos ||
        lower.find("https://") != std::string::npos) {
        return std::string(text);
    }
    return "http://" + std::string(text);
}

std::string ClipboardAddress(std::string_view clipboard) {
    std::string text(Trim(clipboard));
    if (text.empty()) return {};
    const std::string lower = Lower(text);
    const bool looks = StartsWith(lower, "http://") || StartsWith(lower, "https://") || StartsWith(lower, "ftp") ||
                       StartsWith(lower, "file:") || StartsWith(lower, "www");
    // Plain text is 7 to 127 characters, unchanged by encoding, and has a "." within its first ten
    // characters, as "site.host/a" has.
    const bool plain = EncodeURL(text) == text && text.size() > 6 && text.size() < 128 &&
                       text.substr(0, 10).find('.') != std::string::npos;
    if (!looks && !plain) return {};
    if (text.find('%') != std::string::npos) text = DecodeURL(text);
    // This runs after decoding, so an encoded line break is removed too.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    return text;
}

std::string AddressUser(std::string_view address) {
    const size_t start = address.find("//");
    const size_t at = CredentialsAt(address);
    // An "@" before the "//", or none at all, means there are no credentials.
    if (start == std::string_view::npos || at == std::string_view::npos || at < start + 2) return {};
    const std::string_view part = address.substr(start + 2, at - start - 2);
    return std::string(part.substr(0, part.find(':')));
}

std::string AddressPassword(std::string_view address) {
    const size_t start = address.find("//");
    const size_t at = CredentialsAt(address);
    if (start == std::string_view::npos || at == std::string_view::npos || at < start + 2) return {};
    const std::string_view part = address.substr(start + 2, at - start - 2);
    const size_t colon = part.find(':');
    // A user with no ":" has an empty password.
    return colon == std::string_view::npos ? std::string() : std::string(part.substr(colon + 1));
}

std::string AddressWithoutCredentials(std::string_view address) {
    const size_t start = address.find("//");
    const size_t at = CredentialsAt(address);
    if (start == std::string_view::npos || at == std::string_view::npos || at < start + 2) return std::string(address);
    return std::string(address.substr(0, start + 2)) + std::string(address.substr(at + 1));
}

std::string AddressWithCredentials(std::string_view address, std::string_view user, std::string_view password) {
    if (user.empty()) return std::string(address);
    const std::string bare = AddressWithoutCredentials(address);
    const size_t start = bare.find("//");
    // Text with no "//" has nowhere to put credentials and is returned without them.
    if (start == std::string::npos) return bare;
    std::string out = bare.substr(0, start + 2) + std::string(user);
    if (!password.empty()) out += ":" + std::string(password);
    return out + "@" + bare.substr(start + 2);
}

}  // namespace quillop::options
