/*
 * Turns HTML and script text for a capture engine: a byte-wise ASCII case-insensitive scan
 * underlies StrPosI and PosI, GetValue and SetValue read and rewrite one attribute inside tag
 * text, and NoHtmlTags strips mark-up for hints. The two fixers run one chain: FixRandomCalls
 * overwrites random calls in place, FixDates inserts constant Date arguments built by SplitDate,
 * and the scheme fixer then rewrites <embed> and <applet> tags through SetValueInTag, which
 * confines SetValue to a single tag. Every routine works on the strings passed in; Deadline alone
 * holds state, an end instant counted in engine-clock days.
 */
#include "html/text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "store/address_codec.h"
#include "base/clock.h"
#include "xbase/file_system.h"
#include "store/store_paths.h"
#include "base/text.h"

namespace quillop::html {

using xbase::FileSystem;

using store::DecodeURL;
using xbase::DefaultFileSystem;

namespace {

constexpr size_t npos = std::string::npos;

// What ends a value written without quotes.
constexpr std::string_view kUnquotedEnd = " \t\n\r\f>";

// Changes only A to Z, so the bytes of UTF-8 sequences, all 0x80 or above, compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A plain scan trying each start position in turn; an empty pattern matches at `from` itself.
size_t FindNoCase(std::string_view text, std::string_view pattern, size_t from) {
    // Tested first so that text.size() - from cannot wrap below zero when `from` lies past the
    // end.
    if (from > text.size() || pattern.size() > text.size() - from) return npos;
    for (size_t i = from; i + pattern.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < pattern.size() && AsciiLower(text[i + k]) == AsciiLower(pattern[k])) ++k;
        if (k == pattern.size()) return i;
    }
    return npos;
}

// Past the end this answers a zero byte, which lets the look-ahead tests below read beyond the
// text without their own bounds checks.
char CharAt(std::string_view s, size_t at) { return at < s.size() ? s[at] : '\0'; }

bool Contains(std::string_view s, char c) { return s.find(c) != npos; }

// The UTF-8 encoding of a character of ISO 8859-1 (code below 256).
std::string Latin1Char(unsigned code) {
    // The two-byte form holds only for codes below 256. Example: 0xE9 gives 0xC0|3 and 0x80|0x29,
    // the bytes 0xC3 0xA9.
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

void ReplaceEvery(std::string& s, std::string_view from, std::string_view to) {
    // Each new search starts after the inserted text, so a replacement that itself contains `from`
    // is not replaced again.
    for (size_t at = s.find(from); at != npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The whole of `digits` read as a decimal number with an optional sign, or
// `otherwise`.
long DecimalOr(std::string_view digits, long otherwise) {
    const bool negative = StartsWith(digits, "-");
    if (negative || StartsWith(digits, "+")) digits.remove_prefix(1);
    // Nine digits at most keep the value below 10^9, within a 32-bit long. Example: "-12" gives
    // -12, while "", "+", "1a" and "1234567890" give `otherwise`.
    if (digits.empty() || digits.size() > 9) return otherwise;
    long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return otherwise;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void CollapseSpaces(std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Only the space byte is collapsed, so a run of tabs stays; a single leading space is
        // kept.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    s = std::move(out);
}

// --- Attribute values ---

// `value` with "&" and double quotes written as references.
std::string EscapedForAttribute(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
    return out;
}

// `value` between quotes that it cannot end: `quote` when the value does
// not hold it, else the other quote kind, else double quotes with the value
// escaped.
std::string QuotedForAttribute(std::string_view value, char quote) {
    const char other = quote == '\'' ? '"' : '\'';
    // Example: the value it's with quote ' gives "it's", and a value holding both quote kinds gets
    // double quotes with &quot; inside.
    if (!Contains(value, quote)) return quote + std::string(value) + quote;
    if (!Contains(value, other)) return other + std::string(value) + other;
    return '"' + EscapedForAttribute(value) + '"';
}

// `value` as the attribute text of a tag written inside a script string,
// where the attribute is delimited by a backslash and a double quote.
std::string QuotedInScriptString(std::string_view value) {
    // Double quotes are escaped for HTML first and the result then for the script, so a"b comes
    // out as \"a&quot;b\".
    const std::string html = Contains(value, '"') ? EscapedForAttribute(value) : std::string(value);
    std::string out = "\\\"";
    for (char c : html) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    out += "\\\"";
    return out;
}

// --- Fixing ---

bool IsBlank(char c) {
    // A ">" also counts as blank, so FixDates looks past it for the opening parenthesis.
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '>';
}

// Calls to Math.random() and random() become 0.5, written over the call so
// that the text keeps its length. A pass ends at the first occurrence that
// is not a call; with `respect_own_random`, also at a function that is
// itself named random.
void FixRandomCalls(std::string& text, bool respect_own_random) {
    constexpr std::string_view kMath = "Math.random";
    for (size_t at = text.find(kMath); at != npos; at = text.find(kMath, at + 1)) {
        // A "(" is accepted right after the name or one byte later, as in "Math.random ()"; the
        // twelve bytes replaced are the name plus the byte after it.
        if (CharAt(text, at + 11) != '(' && CharAt(text, at + 12) != '(') break;
        text.replace(at, 12, "0.5000000000");
        // Trace for "Math.random ()": twelve bytes become "0.5000000000", then the "(" at +12 and
        // the ")" at +13 become "0", giving "0.500000000000" in the same fourteen bytes. For
        // "Math.random()" only the ")" at +12 is overwritten.
        if (CharAt(text, at + 13) == ')' && CharAt(text, at + 12) != ')') text[at + 13] = '0';
        if (at + 12 < text.size()) text[at + 12] = '0';
    }
    constexpr std::string_view kRandom = "random";
    for (size_t at = text.find(kRandom); at != npos; at = text.find(kRandom, at + 1)) {
        // Matches "function" and one more byte, such as a space, right before "random".
        if (respect_own_random && at >= 9 && text.compare(at - 9, 8, "function") == 0) break;
        if (CharAt(text, at + 6) != '(' && CharAt(text, at + 7) != '(') break;
        // The same in-place scheme with a seven-byte window, so "random()" becomes "0.500000".
        text.replace(at, 7, "0.50000");
        if (CharAt(text, at + 8) == ')' && CharAt(text, at + 7) != ')') text[at + 8] = '0';
        if (at + 7 < text.size()) text[at + 7] = '0';
    }
}

struct DateParts {
    int year, month, day, hour, minute, second;  // month 1 to 12
};

// Date 0 stands for 1 January 2007 at midnight.
DateParts SplitDate(double date) {
    using namespace std::chrono;
    // Example: 39083.75 gives 13514 days after 1970, that is 2007-01-01, and 64800 seconds, that
    // is 18:00:00.
    if (date == 0) return {2007, 1, 1, 0, 0, 0};
    constexpr long kDaysTo1970 = 25569;  // 1899-12-30 to 1970-01-01
    double whole = std::floor(date);
    // Rounding to whole seconds can reach 86400 just before midnight; that rolls into the next day
    // rather than giving hour 24.
    long seconds = std::lround((date - whole) * 86400.0);
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    const year_month_day ymd{sys_days{days{static_cast<long>(whole) - kDaysTo1970}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

// Arguments of a script Date: plain numbers (a leading zero would read as
// octal in strict scripts) and the month counted from 0.
std::string ShortDateArguments(double date) {
    // Example: date 0 gives "2007, 0, 1".
    const DateParts d = SplitDate(date);
    return std::to_string(d.year) + ", " + std::to_string(d.month - 1) + ", " +
           std::to_string(d.day);
}

std::string LongDateArguments(double date) {
    // Example: date 0 gives "2007, 0, 1, 0, 0, 0"; the date is split twice, once more inside
    // ShortDateArguments.
    const DateParts d = SplitDate(date);
    return ShortDateArguments(date) + ", " + std::to_string(d.hour) + ", " +
           std::to_string(d.minute) + ", " + std::to_string(d.second);
}

// "new Date" without arguments gets `arguments`; calls with arguments stay.
void FixDates(std::string& text, const std::string& arguments) {
    constexpr std::string_view kNewDate = "new Date";
    for (size_t at = text.find(kNewDate); at != npos;) {
        size_t p = at + kNewDate.size();
        while (p < text.size() && IsBlank(text[p])) ++p;
        size_t next = p + 1;
        // With no parenthesis the whole list is inserted, so "new Date;" becomes "new Date(2007,
        // 0, 1);", and "new Date()" gets the arguments between its parentheses; either way `next`
        // lies just past the inserted ")". A call that already has arguments is left alone and the
        // search resumes after its "(".
        if (CharAt(text, p) != '(') {
            text.insert(p, "(" + arguments + ")");
            next = p + arguments.size() + 2;
        } else if (CharAt(text, p + 1) == ')') {
            text.insert(p + 1, arguments);
            next = p + arguments.size() + 2;
        }
        at = text.find(kNewDate, next);
    }
}

std::string Turned(std::string_view s) {
    std::string out(s);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// The "file:" address of a local path.
std::string FileAddress(std::string_view path) {
    return (StartsWith(path, "/") ? "file://" : "file:///") + std::string(path);
}

// SetValue confined to the tag that starts at `at`, so that a tag without
// the attribute never changes a later one.
void SetValueInTag(std::string& text, size_t at, std::string_view name, std::string_view value) {
    // The tag runs through its first ">", or to the end of the text when there is none; the
    // rewritten copy may differ in length.
    const size_t close = text.find('>', at);
    const size_t length = close == npos ? npos : close - at + 1;
    std::string tag = text.substr(at, length);
    SetValue(name, value, tag, 0);
    text.replace(at, length, tag);
}

// Points <embed> and <applet> tags at their stored files.
void PointEmbeddedObjects(std::string& text, std::string_view address,
                          std::string_view referring_page, const EmbeddedObjects& objects) {
    // A script is served on behalf of the page that loads it.
    const std::string base(address.find(".js") != npos ? referring_page : address);
    // An empty answer means not stored, and a missing store callback counts as nothing stored.
    auto stored = [&](const std::string& target) -> std::string {
        if (target.empty() || !objects.store) return std::string();
        return objects.store(target, base);
    };

    // The next search starts ten bytes on, past the "<embed" just handled, whatever length the
    // rewritten tag now has.
    for (size_t at = StrPosI(text, "<embed"); at != npos; at = StrPosI(text, "<embed", at + 10)) {
        const std::string src = GetValue("src", std::string_view(text).substr(at));
        if (src.empty()) continue;
        const std::string file = stored(store::CombineURL(base, DecodeURL(src)));
        SetValueInTag(text, at, "src", file.empty() ? std::string("c|\\") : FileAddress(file));
    }

    for (size_t at = StrPosI(text, "<applet"); at != npos; at = StrPosI(text, "<applet", at + 1)) {
        const std::string_view tag = std::string_view(text).substr(at);
        // The code base is combined as it is written, not decoded.
        const std::string code_base = store::CombineURL(base, GetValue("codebase", tag));
        std::string attribute = "archive";
        // archive wins over code, and whichever one was read is the attribute rewritten below.
        std::string code = GetValue(attribute, tag);
        if (code.empty()) {
            attribute = "code";
            code = GetValue(attribute, tag);
        }
        if (code.empty()) continue;
        const std::string file = stored(store::CombineURL(code_base, DecodeURL(code)));
        if (file.empty()) {
            SetValueInTag(text, at, attribute, "c:\\");
            continue;
        }
        const std::string local = Turned(file);
        const size_t slash = local.rfind('/');
        const std::string folder = slash == npos ? std::string() : local.substr(0, slash + 1);
        SetValueInTag(text, at, "codebase", FileAddress(folder));
        SetValueInTag(text, at, attribute, local.substr(slash == npos ? 0 : slash + 1));
    }
}

}  // namespace

size_t StrPosI(std::string_view text, std::string_view pattern, size_t from) {
    // Only the part before the first zero byte is searched; a `from` beyond that part gives npos.
    return FindNoCase(text.substr(0, text.find('\0')), pattern, from);
}

// The same search as StrPosI but over all of `text`, with the pattern given first.
size_t PosI(std::string_view pattern, std::string_view text, size_t start) {
    return FindNoCase(text, pattern, start);
}

std::string GetValue(std::string_view name, std::string_view tag) {
    const size_t close = tag.find('>');
    // The lower-cased head keeps the offsets of `tag`, so a position found in it also indexes the
    // original text.
    std::string head(tag.substr(0, close == npos ? npos : close + 1));
    for (char& c : head) c = AsciiLower(c);
    const size_t with_space = head.find(std::string(name) + " ");
    const size_t with_equals = head.find(std::string(name) + "=");
    const size_t at = std::min(with_space, with_equals);
    if (at == npos) return std::string();

    std::string_view rest = Trim(tag.substr(at + name.size()));
    while (!rest.empty() && rest.front() != '=') rest.remove_prefix(1);
    if (rest.empty()) return std::string();
    rest = Trim(rest.substr(1));

    std::string_view delimiter = " ";
    if (StartsWith(rest, "\\\"")) {
        delimiter = "\\\"";
    } else if (StartsWith(rest, "\"")) {
        delimiter = "\"";
    } else if (StartsWith(rest, "'")) {
        delimiter = "'";
    }
    size_t cut;
    if (delimiter == " ") {
        // An unquoted value ends at a blank or at the end of its tag.
        cut = rest.find_first_of(kUnquotedEnd);
    } else {
        rest.remove_prefix(delimiter.size());
        cut = rest.find(delimiter);
        // A quoted value without its closing delimiter ends at the next ">", or runs to the end of
        // the text. Example: <embed src="a.swf" width=5> gives "a.swf" for src and "5" for width.
        if (cut == npos) cut = rest.find('>');
    }
    const std::string_view value = rest.substr(0, cut);
    if ((delimiter == "\"" && Contains(value, '\'')) || (delimiter == "'" && Contains(value, '"'))) {
        return std::string();
    }
    return std::string(value);
}

void SetValue(std::string_view name, std::string_view value, std::string& text, size_t start) {
    const std::string after_space = " " + std::string(name);
    const std::string after_line = "\n" + std::string(name);
    // The name must follow a space or a line feed, so the tail of a longer word does not match.
    auto find_either = [&](size_t from) {
        return std::min(PosI(after_space, text, from), PosI(after_line, text, from));
    };
    auto ends_word = [&](size_t at) {
        const size_t after = at + 1 + name.size();
        // The byte after the name must be a blank or "="; a name at the very end of the text fails
        // this test.
        return after < text.size() && Contains("\t\n\r =", text[after]);
    };

    size_t found = find_either(start);
    if (found == npos || !ends_word(found)) {
        // Only the beginning of a longer word: look further, and last for
        // the name after a tab.
        found = found == npos ? npos : find_either(found + 5);
        if (found == npos) found = PosI("\t" + std::string(name), text, std::max<size_t>(start, 4));
    }
    if (found == npos) return;
    // The first "=" after the name is taken wherever it lies; SetValueInTag keeps this within one
    // tag.
    const size_t equals = text.find('=', found + 1);
    if (equals == npos) return;
    size_t from = equals + 1;
    while (from < text.size() && static_cast<unsigned char>(text[from]) < 33) ++from;

    std::string_view delimiter = " ";
    if (text.compare(from, 2, "\\\"") == 0) {
        delimiter = "\\\"";
    } else if (CharAt(text, from) == '"') {
        delimiter = "\"";
    } else if (CharAt(text, from) == '\'') {
        delimiter = "'";
    }
    // The old value goes with its closing delimiter; an unquoted one ends
    // at a blank (removed with it) or before the end of its tag.
    const size_t body = delimiter == " " ? from : from + delimiter.size();
    size_t end = body;
    const size_t closing =
        delimiter == " " ? text.find_first_of(kUnquotedEnd, body) : text.find(delimiter, body);
    // Example: in <a href='x' id=1> with value y.htm, `from` is the quote at 8 and `end` is 11,
    // past the closing quote, so the text becomes <a href='y.htm'  id=1>.
    if (closing != npos && text[closing] != '>') {
        end = closing + delimiter.size();
    } else if (const size_t close = text.find('>', body); close != npos) {
        end = close;
    }

    std::string written;
    if (delimiter == "\\\"") {
        written = QuotedInScriptString(value);
    } else {
        // A value that had no quotes is written between single quotes when it holds none.
        written = QuotedForAttribute(value, delimiter == "\"" ? '"' : '\'');
    }
    text.replace(from, end - from, written + " ");
}

std::string AttributeValue(std::string_view tag) {
    const size_t equals = tag.find('=');
    // A tag without "=" gives an empty value.
    if (equals == npos || tag.empty()) return std::string();
    // The last byte is taken to be ">" and is never read into the value.
    const size_t last = tag.size() - 1;  // the tag's ">"
    size_t from = equals + 1;
    while (from < last && Contains(" \"'", tag[from])) ++from;
    size_t to = from;
    while (to < last && !Contains(" >\"'\r\n", tag[to])) ++to;
    std::string value;
    for (char c : tag.substr(from, to - from)) {
        if (!Contains(" \"'", c)) value += c;
    }
    return value;
}

void NoHtmlTags(std::string& text, bool single_line) {
    try {
        // Line breaks become spaces before tags go, so the only line breaks in the result come
        // from <br> and <p>.
        std::replace(text.begin(), text.end(), '\r', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        CollapseSpaces(text);

        // Tags: a "<" followed by "-" starts none.
        auto tag_start = [&](size_t from) {
            for (size_t at = text.find('<', from); at != npos; at = text.find('<', at + 1)) {
                // A "<" followed by "-" is skipped, so "a <- b" keeps its arrow; "<!--" still
                // starts a tag.
                if (CharAt(text, at + 1) != '-') return at;
            }
            return npos;
        };
        // The search resumes where the removed tag began, since the next tag may now start there;
        // a "<" with no later ">" ends tag removal.
        for (size_t open = tag_start(0); open != npos; open = tag_start(open)) {
            const size_t close = text.find('>', open);
            if (close == npos) break;
            const std::string_view tag(text.data() + open, close - open + 1);
            const bool line_break =
                !single_line && (EqualsNoCase(tag, "<br>") || EqualsNoCase(tag, "<p>"));
            text.replace(open, tag.size(), line_break ? "\r\n" : "");
        }

        // Numeric references: the low byte of the number is the character.
        for (size_t amp = text.find("&#"); amp != npos; amp = text.find("&#")) {
            const size_t semicolon = text.find(';', amp + 2);
            // At most five bytes may lie between "&#" and ";"; otherwise only "&#" is dropped and
            // the digits stay as text.
            if (semicolon == npos || semicolon - amp >= 8) {
                text.erase(amp, 2);
                continue;
            }
            // Content that is not decimal, such as the hexadecimal form x41, gives 32, a space.
            const long code = DecimalOr(text.substr(amp + 2, semicolon - amp - 2), 32);
            text.replace(amp, semicolon - amp + 1, Latin1Char(static_cast<unsigned>(code) & 0xFF));
        }

        struct Reference {
            std::string_view name;
            unsigned code;
        };
        static constexpr Reference kReferences[] = {
            {"&nbsp;", ' '},     {"&amp;", '&'},
            {"&aacute;", 0xE1},  {"&Aacute;", 0xC1}, {"&agrave;", 0xE0}, {"&Agrave;", 0xC0},
            {"&acirc;", 0xE2},   {"&Acirc;", 0xC2},  {"&auml;", 0xE4},   {"&Auml;", 0xC4},
            {"&eacute;", 0xE9},  {"&Eacute;", 0xC9}, {"&egrave;", 0xE8}, {"&Egrave;", 0xC8},
            {"&ecirc;", 0xEA},   {"&Ecirc;", 0xCA},  {"&euml;", 0xEB},   {"&Euml;", 0xCB},
            {"&iacute;", 0xED},  {"&Iacute;", 0xCD}, {"&igrave;", 0xEC}, {"&Igrave;", 0xCC},
            {"&icirc;", 0xEE},   {"&Icirc;", 0xCE},  {"&iuml;", 0xEF},   {"&Iuml;", 0xCF},
            {"&oacute;", 0xF3},  {"&Oacute;", 0xD3}, {"&ograve;", 0xF2}, {"&Ograve;", 0xD2},
            {"&ocirc;", 0xF4},   {"&Ocirc;", 0xD4},  {"&ouml;", 0xF6},   {"&Ouml;", 0xD6},
            {"&uacute;", 0xFA},  {"&Uacute;", 0xDA}, {"&ugrave;", 0xF9}, {"&Ugrave;", 0xD9},
            {"&ucirc;", 0xFB},   {"&Ucirc;", 0xDB},  {"&uuml;", 0xFC},   {"&Uuml;", 0xDC},
            {"&ccedil;", 0xE7},  {"&Ccedil;", 0xC7}, {"&ntilde;", 0xF1}, {"&Ntilde;", 0xD1},
            {"&quot;", '"'},
        };
        // Names are matched with their case, so "&EACUTE;" stays as it is.
        for (const Reference& r : kReferences) ReplaceEvery(text, r.name, Latin1Char(r.code));

        CollapseSpaces(text);
        // Every "#" goes, both from the original text and from references left unreplaced.
        text.erase(std::remove(text.begin(), text.end(), '#'), text.end());
    } catch (...) {
        // The text keeps what was done so far.
    }
}

std::string FixHtmlOrScript(std::string_view source, double date, FileSystem* fs) {
    if (source.empty() || source == " ") return std::string(source);
    std::string text;
    // A leading 0x01 marks content; anything else is taken for a file name.
    if (source.front() == '\x01') {
        text = source;
    } else {
        std::string content;
        if (!store::ReadWholeFile(fs != nullptr ? *fs : *DefaultFileSystem(), std::string(source),
                           &content)) {
            return std::string(source);
        }
        // Read content gets the 0x01 mark, so each answer that went through the fixing starts with
        // it.
        text = '\x01' + content;
    }
    try {
        // Random calls are fixed before dates, and neither step touches the leading mark.
        FixRandomCalls(text, false);
        FixDates(text, ShortDateArguments(date));
    } catch (...) {
        // The text keeps what was fixed so far.
    }
    return text;
}

std::string FixHtmlOrScriptApp(std::string_view text, std::string_view address,
                               std::string_view referring_page, double date,
                               const EmbeddedObjects* objects) {
    std::string fixed(text);
    // The statistics address must match exactly, scheme included.
    if (text.empty() || text == " " || address == kStatisticsScriptAddress) return fixed;
    try {
        FixRandomCalls(fixed, true);
        if (address.find("113") == npos) FixDates(fixed, LongDateArguments(date));
        if (objects != nullptr) PointEmbeddedObjects(fixed, address, referring_page, *objects);
    } catch (...) {
        // The text keeps what was fixed so far.
    }
    return fixed;
}

void Deadline::Arm(int64_t milliseconds, std::string_view label) {
    // The engine clock counts days, so milliseconds are divided by 86,400,000; 1500 ms adds about
    // 0.0000174 days.
    deadline_ = Now() + static_cast<double>(milliseconds) / 86'400'000.0;
    armed_ = true;
    label_ = std::string(label);
}

// A default-constructed guard is never armed and answers false at once; the end instant itself
// still counts as not ended.
bool Deadline::WhileNotEnded() const { return armed_ && Now() <= deadline_; }

}  // namespace quillop::html
