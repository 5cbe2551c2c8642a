/*
 * Provides byte-level text helpers: trimming, lower-casing, case-insensitive comparison, cutting
 * UTF-8 on a character boundary, fixed-width number formatting and parsing, wildcard matching, and
 * escaping for HTML, single-line output, header values and printable output. Most helpers treat
 * only ASCII specially and pass other bytes through unchanged; LowerInPlace also handles some
 * two-byte UTF-8 letters.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace quillop {

// Every byte up to 0x20, meaning the space and all C0 controls, counts as blank. Bytes of 0x80 and
// above are kept, so a UTF-8 character is never trimmed.
std::string_view TrimRight(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= 0x20) --n;
    return s.substr(0, n);
}

std::string_view TrimLeft(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= 0x20) ++i;
    return s.substr(i);
}

std::string_view Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

namespace {

// Lower-case code point for the two-byte range, or the code point itself.
uint32_t LowerTwoByte(uint32_t cp) {
    // Only code points whose lower case also takes two UTF-8 bytes are mapped, so LowerInPlace
    // never changes the length of the string.
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;  // Latin-1
    if (cp >= 0x100 && cp <= 0x137 && (cp % 2 == 0)) return cp + 1;   // Latin Ext-A
    if (cp >= 0x139 && cp <= 0x148 && (cp % 2 == 1)) return cp + 1;
    if (cp >= 0x14A && cp <= 0x177 && (cp % 2 == 0)) return cp + 1;
    if (cp == 0x179 || cp == 0x17B || cp == 0x17D) return cp + 1;
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;  // Greek
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // Cyrillic
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

}  // namespace

void LowerInPlace(char* data, size_t size) {
    auto* p = reinterpret_cast<unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        unsigned char c = p[i];
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') p[i] = static_cast<unsigned char>(c + 32);
            continue;
        }
        // Only a two-byte lead byte followed by a continuation byte is decoded. Three- and
        // four-byte sequences and stray bytes fail both tests and stay as they are. For example,
        // "É" (C3 89) is decoded as 0xC9, mapped to 0xE9, and written back as C3 A9.
        if ((c & 0xE0) == 0xC0 && i + 1 < size && (p[i + 1] & 0xC0) == 0x80) {
            uint32_t cp = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
            uint32_t lower = LowerTwoByte(cp);
            if (lower != cp && lower >= 0x80 && lower < 0x800) {
                p[i] = static_cast<unsigned char>(0xC0 | (lower >> 6));
                p[i + 1] = static_cast<unsigned char>(0x80 | (lower & 0x3F));
            }
            // Skips the continuation byte that was just handled.
            ++i;
        }
    }
}

std::string Lower(std::string_view s) {
    std::string out(s);
    LowerInPlace(out.data(), out.size());
    return out;
}

// Folds ASCII letters only, so "É" and "é" compare as different here even though Lower would make
// them equal.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Never cuts inside a character. For example, "é" (C3 A9) with a limit of 1 byte gives 0, because
// s[1] is a continuation byte.
size_t Utf8CutLength(std::string_view s, size_t max_bytes) {
    if (s.size() <= max_bytes) return s.size();
    size_t n = max_bytes;
    // Step back over continuation bytes to the first byte of the character
    // that would be cut.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Right-aligns the value in `width` characters and fills the whole field with '*' when the value
// is not finite or does not fit. For example, 3.14159 with width 6 and 2 decimals gives "  3.14";
// 12345.6 with width 4 gives "****".
std::string FormatNumber(double value, int width, int decimals) {
    if (width <= 0) return std::string();
    if (!std::isfinite(value)) return std::string(static_cast<size_t>(width), '*');
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                             decimals < 0 ? 0 : decimals);
    if (res.ec != std::errc()) return std::string(static_cast<size_t>(width), '*');
    std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
    // A negative value that rounds to zero loses its sign. For example, −0.001 with 2 decimals
    // prints as "0.00", not "-0.00".
    if (digits == "-0" || (StartsWith(digits, "-0.") &&
                           digits.find_first_not_of("0.", 1) == std::string_view::npos)) {
        digits.remove_prefix(1);  // no negative zero
    }
    if (digits.size() > static_cast<size_t>(width)) {
        return std::string(static_cast<size_t>(width), '*');
    }
    std::string out(static_cast<size_t>(width) - digits.size(), ' ');
    out.append(digits);
    return out;
}

// A blank string counts as a valid 0. Any text left over after the number makes `ok` false and the
// result 0.
double ParseNumber(std::string_view s, bool* ok) {
    std::string_view t = Trim(s);
    if (t.empty()) {
        if (ok) *ok = true;
        return 0;
    }
    // from_chars does not accept a leading '+', so the sign is removed here first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    bool good = res.ec == std::errc() && res.ptr == t.data() + t.size();
    if (ok) *ok = good;
    return good ? v : 0;
}

}  // namespace quillop

namespace quillop {

// A '*' matches any run of bytes, including an empty one, and a '?' matches exactly one byte.
// Letters are compared with ASCII case folding, so "*.htm?" matches "Index.HTML".
bool WildcardMatch(std::string_view mask, std::string_view text) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    size_t m = 0, t = 0;
    size_t star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = t;
        } else if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(text[t]))) {
            ++m;
            ++t;
        } else if (star != std::string_view::npos) {
            // Backtrack: the last star takes one more byte.
            m = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

// Replaces the four characters listed below, so the text cannot open a tag or an entity, and
// cannot end a double-quoted attribute.
std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Turns every C0 control and DEL into a space, one byte for one byte, so the length and any UTF-8
// sequences stay unchanged.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return out;
}

// Keeps the text only up to its first control byte other than tab. For example, "a\r\nb: c" gives
// "a", so the value cannot carry a line break into a header.
std::string_view HeaderValue(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return text.substr(0, i);
    }
    return text;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // The C1 controls written in UTF-8 (U+0080 to U+009F: "\xC2\x9B" is
        // a terminal's CSI) are escaped too.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            static const char* kHexDigits = "0123456789ABCDEF";
            const auto next = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out.push_back(kHexDigits[next >> 4]);
            out.push_back(kHexDigits[next & 15]);
            continue;
        }
        if (byte >= 0x20 && byte != 0x7F) {
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static const char* kHex = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

}  // namespace quillop
