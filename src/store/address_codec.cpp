#include "store/address_codec.h"

#include <utility>

#include "store/element.h"
#include "base/text.h"
#include "store/url_resolve.h"

namespace quillop::store {

namespace {

constexpr size_t npos = std::string::npos;

// Replaces every occurrence of `from` by `to`; returns how many there were.
size_t ReplaceEvery(std::string& s, std::string_view from, std::string_view to) {
    size_t count = 0;
    for (size_t at = s.find(from); at != npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

std::string Turned(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte written by the two hexadecimal digits at `at`, or -1 when there
// are not two digits there.
int HexPair(std::string_view s, size_t at) {
    if (at + 1 >= s.size()) return -1;
    const int high = HexDigit(s[at]);
    const int low = HexDigit(s[at + 1]);
    if (high < 0 || low < 0) return -1;
    return high * 16 + low;
}

// Escapes that stay escaped, so that an address is decoded once and means
// what its page wrote: "%25" (a decoded "%" would start another escape),
// control characters, in the path "%2F", "%5C", "%3F" and "%23" (decoded,
// they would add a segment or start the query or the fragment), and in the
// query "%26", "%23" and "%3D" (they would become its structure or its
// fragment).
bool KeptEscape(std::string_view s, size_t at, bool in_query) {
    if (at + 2 >= s.size() || s[at] != '%') return false;
    const int high = HexDigit(s[at + 1]), low = HexDigit(s[at + 2]);
    if (high < 0 || low < 0) return false;
    const int value = high * 16 + low;
    // A "%25" before two hexadecimal digits would read as an escape once
    // decoded; elsewhere it is a plain "%".
    if (value == '%') return at + 4 < s.size() && HexDigit(s[at + 3]) >= 0 && HexDigit(s[at + 4]) >= 0;
    if ((value > 0 && value < 0x20) || value == 0x7F) return true;
    if (!in_query) return value == '/' || value == '\\' || value == '?' || value == '#';
    return value == '&' || value == '#' || value == '=';
}

}  // namespace

std::string EncodeURL(std::string_view address) {
    static constexpr std::string_view kAlwaysEncoded = "+<>#%{}|^~[]';";
    static constexpr char kHex[] = "0123456789ABCDEF";

    std::string out;
    out.reserve(address.size() + address.size() / 4);
    const size_t scheme_end = address.find(':');
    bool in_query = false;
    bool expect_name = false;  // inside the query: a name, else a value
    for (size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (scheme_end != npos && i < scheme_end) {
            out += c;
            continue;
        }
        const char before = i > 0 ? address[i - 1] : '\0';
        const char after = i + 1 < address.size() ? address[i + 1] : '\0';
        if (c == '?') {
            out += c;
            in_query = true;
            expect_name = true;
            continue;
        }
        // Characters that give the query its structure.
        if (c == '&' && before == '?') {
            out += c;
            continue;
        }
        if (c == '=' && expect_name && before != '|' && after != '|') {
            out += c;
            expect_name = false;
            continue;
        }
        if (c == '&' && in_query && !expect_name) {
            out += c;
            expect_name = true;
            continue;
        }
        if (c == store::kPairSeparator) {
            out += c;
            continue;
        }
        // An escape the decoder kept goes out as it came.
        if (c == '%' && KeptEscape(address, i, in_query)) {
            out += address.substr(i, 3);
            i += 2;
            continue;
        }
        // Everything else.
        if (c == ' ') {
            out += in_query ? "+" : "%20";
            continue;
        }
        if (c == '&' && expect_name) {
            out += c;
            continue;
        }
        if (c == '=') {
            out += "%3D";
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126 && kAlwaysEncoded.find(c) == npos) {
            if (in_query && c == ':') {
                out += "%3A";
            } else if (in_query && c == '/') {
                out += "%2F";
            } else {
                out += c;
            }
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }

    // Host-part masking, from the tenth character on.
    if (out.size() > 9) {
        std::string rest = out.substr(9);
        const size_t colon = rest.find(':');
        const size_t slash = rest.find('/');
        if (colon != npos && slash != npos && colon < slash) {
            ReplaceEvery(rest, ":", kColonMarker);
            ReplaceEvery(rest, "@", kAtMarker);
            out.replace(9, npos, rest);
        }
    }
    return out;
}

std::string RequestAddress(std::string_view address) { return UnmaskCredentials(EncodeURL(address)); }

namespace {

// Whether a marker of UnmaskCredentials may be in `text`: both begin "po".
bool MayHoldMarker(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] | 0x20) == 'p' && (text[i + 1] | 0x20) == 'o') return true;
    }
    return false;
}

}  // namespace

std::string UnmaskCredentials(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Both markers begin with a "p": what comes before the next one is
        // copied at once.
        size_t p = i;
        while (p < text.size() && text[p] != 'p' && text[p] != 'P') ++p;
        out.append(text.substr(i, p - i));
        if (p >= text.size()) break;
        const std::string_view here = text.substr(p, kColonMarker.size());
        if (EqualsNoCase(here, kColonMarker)) {
            out += ':';
            i = p + kColonMarker.size();
        } else if (EqualsNoCase(here, kAtMarker)) {
            out += '@';
            i = p + kAtMarker.size();
        } else {
            out += text[p];
            i = p + 1;
        }
    }
    return out;
}

std::string DecodeURL(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    const size_t n = address.size();
    size_t i = 0;
    bool in_query = false;
    while (i < n) {
        // Bytes other than "%", "+" and "?" are copied as they are.
        size_t plain = i;
        while (plain < n && address[plain] != '%' && address[plain] != '+' && address[plain] != '?') ++plain;
        out.append(address.substr(i, plain - i));
        i = plain;
        if (i == n) break;
        const char c = address[i];
        if (c == '?') in_query = true;
        if (KeptEscape(address, i, in_query)) {
            out += address.substr(i, 3);
            i += 3;
            continue;
        }
        if (c == '+' && in_query) {  // form encoding holds in the query only
            out += ' ';
            ++i;
            continue;
        }
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (address.substr(i + 1, 2) == "00") break;  // "%00" ends the text
        if (i + 1 < n && address[i + 1] == '%') {    // "%%": keep the second
            ++i;
            continue;
        }
        if (i + 1 == n) break;  // a final "%" is dropped
        const int value = HexPair(address, i + 1);
        if (value < 0) {
            out += '%';
            ++i;
            continue;
        }
        i += 3;
        out += static_cast<char>(value);
    }

    std::string s = MayHoldMarker(out) ? UnmaskCredentials(out) : std::move(out);

    if (StartsWith(s, "\\\\")) {
        s = "file:" + Turned(s);
    } else if (s.size() >= 2 && s[1] == ':') {
        // A drive path; the program's own page templates keep their form.
        if (s.find("Informations.html") == npos && s.find("Home.html") == npos) {
            s = "file://" + Turned(s);
        }
    } else if (StartsWith(s, "file://\\\\")) {
        s = "file:" + Turned(std::string_view(s).substr(7));
    } else if (StartsWith(s, "efile://\\\\")) {
        s = "file:" + Turned(std::string_view(s).substr(8));
    } else if (StartsWith(s, "efile:")) {
        s = "file:" + Turned(std::string_view(s).substr(6));
    } else if (s.find('\\') != npos) {
        s = Turned(s);
    }
    // "." and ".." segments that decoding made ("%2e%2e/") go as a browser
    // takes them away: the address stored is the address requested.
    const std::string lower = Lower(std::string_view(s).substr(0, 8));
    if (StartsWith(lower, "http://") || StartsWith(lower, "https://") || StartsWith(lower, "ftp://")) {
        const size_t host_end = s.find_first_of("/?#", s.find("://") + 3);
        const size_t path = host_end != npos && s[host_end] == '/' ? host_end : npos;
        if (path != npos) {
            const size_t end = s.find_first_of("?#", path);
            const std::string_view segments = std::string_view(s).substr(path, end == npos ? npos : end - path);
            if (segments.find("/.") != std::string_view::npos) {
                s = s.substr(0, path) + RemoveDotSegments(segments) + (end == npos ? "" : s.substr(end));
            }
        }
    }
    return s;
}

bool IsNetworkAddress(std::string_view address) {
    const std::string lower = Lower(address.substr(0, 8));
    return StartsWith(lower, "http://") || StartsWith(lower, "https://") || StartsWith(lower, "ftp://");
}

bool MayFetchFor(std::string_view address, std::string_view page) {
    if (StartsWith(Lower(address.substr(0, 5)), "file:")) return StartsWith(Lower(page.substr(0, 5)), "file:");
    return IsNetworkAddress(address);
}

void NormaliseEfileAddress(std::string& address) {
    if (StartsWith(address, "efile://\\\\")) {
        address = "efile:" + Turned(std::string_view(address).substr(8));
    }
}

std::string ExtractServerName(std::string_view address) {
    // The host part ends at a "/" among the characters 9 to 58.
    size_t end = npos;
    if (address.size() > 8) {
        const size_t slash = address.find('/', 8);
        if (slash != npos && slash <= 57) end = slash;
    }
    std::string result(address.substr(0, end));
    const size_t first_at = result.find('@');
    if (first_at != npos) {
        // A user name may itself hold one "@": the second one ends it.
        const size_t second_at = result.find('@', first_at + 1);
        const size_t at = second_at != npos ? second_at : first_at;
        const size_t scheme = result.find("://");
        std::string head = scheme == npos ? std::string() : result.substr(0, scheme + 3);
        result = head + result.substr(at + 1);
    }
    return result;
}

std::string FolderOfAddress(std::string_view address) {
    if (address.empty()) return std::string();
    std::string s(address.substr(0, address.find('?')));
    const size_t slash_after_ninth = s.size() > 9 ? s.find('/', 9) : npos;
    bool add_slash;
    if (slash_after_ninth != npos) {
        const std::string_view last = std::string_view(s).substr(s.rfind('/') + 1);
        add_slash = last.find('.') == npos;
    } else {
        add_slash = true;
    }
    if (add_slash && !EndsWith(s, "/")) s += '/';

    const size_t last_slash = s.rfind('/');
    if (last_slash != npos && last_slash >= 10) {
        s.resize(last_slash + 1);
    } else if (s.size() > 10) {
        s.resize(10);
    }
    if (s.find('@') != npos) s = WithoutCredentials(s);
    return s;
}

std::string StripFragment(std::string_view address) {
    const size_t hash = address.find('#');
    if (hash == npos || address.find("?#") != npos || address.find("??") != npos) {
        return std::string(address);
    }
    return std::string(address.substr(0, hash));
}

std::string EntryAddress(std::string_view entry) {
    std::string_view address = entry.substr(0, entry.find(store::kPairSeparator));
    return std::string(address.substr(0, address.find("%01")));
}

std::string EntryRest(std::string_view entry) {
    if (const size_t encoded = entry.find("%01"); encoded != npos) {
        return std::string(entry.substr(encoded + 3));
    }
    if (const size_t sep = entry.find(store::kPairSeparator); sep != npos) {
        return std::string(entry.substr(sep + 1));
    }
    return std::string();
}

namespace {

// Deletes an encoded inner address ("http%3A//...") up to the end of the
// first part marker that follows it.
void RemoveInnerAddress(std::string& s) {
    if (s.find("http%3A//") == npos) return;
    size_t start = s.find("ehttp%3A//");
    if (start == npos) start = s.find("http%3A//");
    size_t marker = npos;
    for (std::string_view m : {"L%B0", "R%B0", "A%B0"}) {
        marker = s.find(m);
        if (marker != npos) break;
    }
    if (marker == npos) return;
    const size_t end = marker + 4;
    if (end > start) s.erase(start, end - start);
}

}  // namespace

UnwrappedAddress UnwrapAddress(std::string_view text) {
    std::string s(text);
    if (ReplaceEvery(s, "ehttp%3A//analyzeA%B0", "") == 0) {
        ReplaceEvery(s, "ehttp%3A//analyzeV%B0", "");
    }
    for (std::string_view scheme : {"ehttp://", "eftp://", "efile://"}) {
        if (StartsWith(s, scheme)) {
            s.erase(0, 1);
            break;
        }
    }
    RemoveInnerAddress(s);

    UnwrappedAddress result;
    for (;;) {
        size_t sep = s.find(store::kPairSeparator);
        size_t sep_size = 1;
        if (sep == npos) {
            sep = s.find("%01");
            sep_size = 3;
        }
        if (sep == npos) break;
        if (sep > 0) {
            const char part = s[sep - 1];
            if (part == 'R' || part == 'A' || part == 'V') {
                result.referring_page = s.substr(0, sep - 1);
                result.kind = part;
            } else if (part == 'L') {
                result.link_part = s.substr(0, sep - 1);
            }
        }
        s.erase(0, sep + sep_size);
    }

    // The wrapper writes the "?" of a referring page as an inverted
    // question mark: U+00BF in UTF-8, or its single Latin-1 byte.
    ReplaceEvery(result.referring_page, "\xC2\xBF", "?");
    ReplaceEvery(result.referring_page, "\xBF", "?");

    RemoveInnerAddress(s);
    static constexpr std::string_view kEncodedHttp = "http%7C%2F%2F";
    if (const size_t at = s.find(kEncodedHttp); at != npos) {
        s = "http://" + s.substr(at + kEncodedHttp.size());
    }
    result.address = std::move(s);
    return result;
}

}  // namespace quillop::store
