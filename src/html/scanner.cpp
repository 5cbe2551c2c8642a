// HtmlDocument::Scan: the elements of a page read by a tokenizer with a
// stack of open elements, without building a tree. docs/html-scanner.md
// lists the rules of HTML it keeps and those it leaves to the full parser.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/text.h"
#include "html/document.h"
#include "html/rules.h"

namespace quillop::html {

namespace {

using namespace rules;

struct NamedReference {
    std::string_view name;
    std::string_view text;
};

// Sorted by name; names read without their ";" appear twice.
constexpr NamedReference kNamedReferences[] = {
#include "html/entities.inc"
};

// Text kept for the elements of a page at most, beyond twice its size.
constexpr size_t kTextBudgetFloor = size_t{1} << 20;

// The longest name of a reference; and of one read without ";".
constexpr size_t kLongestName = 32;
constexpr size_t kLongestBareName = 6;

const NamedReference* FindReference(std::string_view name) {
    const auto* end = std::end(kNamedReferences);
    const auto* at = std::lower_bound(std::begin(kNamedReferences), end, name,
                                      [](const NamedReference& r, std::string_view n) { return r.name < n; });
    return at != end && at->name == name ? at : nullptr;
}

bool AsciiAlnum(char c) { return AsciiLetter(c) || (c >= '0' && c <= '9'); }

void AppendUtf8(uint32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character a numeric reference stands for: nothing and what Unicode
// has not become U+FFFD, and 128 to 159 are read as Windows-1252.
uint32_t NumericCharacter(uint32_t value) {
    static constexpr uint16_t kWindows1252[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F && kWindows1252[value - 0x80] != 0) return kWindows1252[value - 0x80];
    return value;
}

// Reads the character reference after the "&" at `at - 1` into `out`; the
// bytes it took after the "&", or 0 when there is none (the "&" is text).
// In an attribute value a name without ";" followed by "=" or a letter or
// digit is text ("?a=1&copy=2" keeps its "&copy").
size_t ReadReference(std::string_view s, size_t at, bool attribute, std::string& out) {
    if (at >= s.size()) return 0;
    if (s[at] == '#') {
        size_t i = at + 1;
        const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
        if (hex) ++i;
        const size_t digits = i;
        uint32_t value = 0;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) break;
            if (value <= 0x10FFFF) value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        }
        if (i == digits) return 0;
        if (i < s.size() && s[i] == ';') ++i;
        AppendUtf8(NumericCharacter(value), out);
        return i - at;
    }
    size_t end = at;
    while (end < s.size() && end - at < kLongestName && AsciiAlnum(s[end])) ++end;
    if (end == at) return 0;
    const std::string_view run = s.substr(at, end - at);
    if (end < s.size() && s[end] == ';') {
        char name[kLongestName + 2];
        std::memcpy(name, run.data(), run.size());
        name[run.size()] = ';';
        if (const NamedReference* r = FindReference(std::string_view(name, run.size() + 1))) {
            out.append(r->text);
            return run.size() + 1;
        }
    }
    for (size_t n = std::min(run.size(), kLongestBareName); n > 0; --n) {
        const NamedReference* r = FindReference(run.substr(0, n));
        if (r == nullptr) continue;
        const size_t next = at + n;
        if (attribute && next < s.size() && (s[next] == '=' || AsciiAlnum(s[next]))) return 0;
        out.append(r->text);
        return n;
    }
    return 0;
}

}  // namespace

size_t ReadCharacterReference(std::string_view text, size_t at, std::string& out) {
    return ReadReference(text, at, false, out);
}

namespace {

// Line ends as the parser's input stream gives them: CR LF and CR are LF.
void NormaliseLineEnds(std::string& s, size_t from) {
    if (s.find('\r', from) == std::string::npos) return;
    size_t w = from;
    for (size_t r = from; r < s.size(); ++r) {
        if (s[r] == '\r') {
            s[w++] = '\n';
            if (r + 1 < s.size() && s[r + 1] == '\n') ++r;
        } else {
            s[w++] = s[r];
        }
    }
    s.resize(w);
}

// Appends `raw` with its character references read. Line ends are made
// LF first, as the parser's input stream makes them: a reference to CR
// ("&#13;") stays CR.
void AppendDecoded(std::string_view raw, bool attribute, std::string& out) {
    std::string normalised;
    if (raw.find('\r') != std::string_view::npos) {
        normalised.assign(raw);
        NormaliseLineEnds(normalised, 0);
        raw = normalised;
    }
    size_t i = 0;
    while (i < raw.size()) {
        const size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(i));
            break;
        }
        out.append(raw.substr(i, amp - i));
        const size_t taken = ReadReference(raw, amp + 1, attribute, out);
        if (taken == 0) out.push_back('&');
        i = amp + 1 + taken;
    }
}

// Tag and attribute names: ASCII letters only change case.
void LowerAscii(std::string& name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// What the scanner needs to know of an element by its (lower-case) name.
enum TagFlag : unsigned {
    kFlat = 1,             // does not nest
    kRawText = 2,          // SCRIPT, STYLE and the like: text up to the end tag
    kEscapableRaw = 4,     // TITLE, TEXTAREA: the same, references read
    kPlainText = 8,        // the rest of the page is text
    kCollects = 16,        // its text is kept (A, BUTTON, TITLE in SVG)
    kOption = 32,          // OPTION
    kEndsOptions = 64,     // its start or end tag ends an open OPTION
    kForeignRoot = 128,    // SVG, MathML
    kEndsItsLike = 256,    // a start tag ends an open element of its name (A, BUTTON)
    kStoredText = 512,     // SCRIPT, STYLE, TEXTAREA, TITLE keep their text
};

struct TagInfo {
    std::string_view name;
    uint64_t head;  // its first 8 bytes as a number (see Head)
    unsigned flags;
};

// The first 8 bytes of a name as a number, zeros after its end: names of one
// length compare as numbers.
uint64_t Head(std::string_view name) {
    uint64_t v = 0;
    const size_t n = std::min<size_t>(name.size(), 8);
    for (size_t k = 0; k < n; ++k) v |= uint64_t{static_cast<unsigned char>(name[k])} << (8 * k);
    return v;
}

// NOSCRIPT is markup, as a parser without scripts reads it.
unsigned FlagsOf(std::string_view name) {
    constexpr size_t kLongest = 10;
    // The names by length: a look-up compares a few names of the same size.
    static const std::vector<std::vector<TagInfo>> table = [] {
        std::vector<std::vector<TagInfo>> t(kLongest + 1);
        auto add = [&](std::string_view name, unsigned flags) {
            std::vector<TagInfo>& same = t[name.size()];
            const auto at = std::find_if(same.begin(), same.end(), [&](const TagInfo& i) { return i.name == name; });
            if (at == same.end()) {
                same.push_back({name, Head(name), flags});
            } else {
                at->flags |= flags;
            }
        };
        for (std::string_view flat : kFlatElements) add(flat, kFlat);
        for (std::string_view raw : {"script", "style", "xmp", "iframe", "noembed", "noframes"}) add(raw, kRawText);
        add("title", kEscapableRaw | kCollects | kStoredText);
        add("textarea", kEscapableRaw | kStoredText);
        add("script", kStoredText);
        add("style", kStoredText);
        add("plaintext", kPlainText);
        add("a", kCollects | kEndsItsLike);
        add("button", kCollects | kEndsItsLike);
        add("option", kOption | kEndsOptions);
        add("optgroup", kEndsOptions);
        add("select", kEndsOptions);
        add("datalist", kEndsOptions);
        add("svg", kForeignRoot);
        add("math", kForeignRoot);
        return t;
    }();
    if (name.size() > kLongest) return 0;
    const uint64_t head = Head(name);
    for (const TagInfo& i : table[name.size()]) {
        if (i.head == head && (name.size() <= 8 || i.name == name)) return i.flags;
    }
    return 0;
}

void DropForeignPrefix(std::string& name) {
    for (std::string_view prefix : {"xlink:", "xml:", "xmlns:"}) {
        if (StartsWith(name, prefix) && name.size() > prefix.size()) {
            name.erase(0, prefix.size());
            return;
        }
    }
}

struct Tag {
    std::string name;  // lower case
    std::vector<std::pair<std::string, std::string>> attributes;
    bool self_closing = false;
};

class Scanner {
public:
    Scanner(std::string_view html, int max_depth, bool cut_text, HtmlDocument::AttributeFilter keep,
            std::vector<HtmlElement>& elements)
        : html_(html), max_depth_(max_depth), cut_text_(cut_text), keep_(keep), elements_(elements),
          text_budget_(2 * html.size() + kTextBudgetFloor) {}

    void Run() {
        size_t i = 0;
        while (i < html_.size()) {
            const void* lt = std::memchr(html_.data() + i, '<', html_.size() - i);
            const size_t next = lt != nullptr ? static_cast<size_t>(static_cast<const char*>(lt) - html_.data())
                                              : html_.size();
            if (next > i) Text(html_.substr(i, next - i));
            if (next >= html_.size()) break;
            i = Markup(next);
        }
        while (!collectors_.empty()) Finish();
    }

private:
    struct Open {
        std::string name;
        int element;
    };
    // An element whose text is kept while it is open: while the stack holds
    // at least `keep` elements (an OPTION, which is not on the stack, also
    // ends at the next OPTION or OPTGROUP).
    struct Collector {
        int element;
        size_t keep;
        bool whole = false;  // SCRIPT or STYLE in SVG: kept as it is, neither cut nor collapsed
    };

    // A run of plain text: cut when long, as the parser's input is, and
    // given to the open elements that keep their text.
    void Text(std::string_view run) {
        if (collectors_.empty()) return;
        const bool whole = std::any_of(collectors_.begin(), collectors_.end(), [](const Collector& c) { return c.whole; });
        if (cut_text_ && !whole && run.size() > kKeptText) {
            std::string cut;
            AppendTextRun(run, true, cut);
            Give(cut, true);
        } else {
            Give(run, true);
        }
    }

    void Give(std::string_view text, bool decode) {
        if (collectors_.empty() || text.empty()) return;
        std::string decoded;
        if (decode && text.find('&') != std::string_view::npos) {
            AppendDecoded(text, false, decoded);
            text = decoded;
        } else if (text.find('\r') != std::string_view::npos) {
            decoded.assign(text);
            NormaliseLineEnds(decoded, 0);
            text = decoded;
        }
        for (const Collector& c : collectors_) {
            // Text-keeping elements nested deep would each keep the same
            // text again: a page keeps at most its budget.
            if (text.size() > text_budget_) return;
            elements_[static_cast<size_t>(c.element)].text.append(text);
            text_budget_ -= text.size();
        }
    }

    // The markup at `at` (a "<"); where reading goes on, or the end of the
    // page when the rest is left out.
    size_t Markup(size_t at) {
        const std::string_view h = html_;
        const char next = at + 1 < h.size() ? h[at + 1] : '\0';
        if (h.compare(at, 4, "<!--") == 0) {
            // "<!-->" and "<!--->" end at once, as the tokenizer reads them.
            if (h.compare(at, 5, "<!-->") == 0) return at + 5;
            if (h.compare(at, 6, "<!--->") == 0) return at + 6;
            const size_t close = h.find("-->", at + 4);
            return close == std::string_view::npos ? h.size() : close + 3;
        }
        if (next == '!' && foreign_ > 0 && h.compare(at, 9, "<![CDATA[") == 0) {
            const size_t close = h.find("]]>", at + 9);
            const size_t end = close == std::string_view::npos ? h.size() : close;
            Give(h.substr(at + 9, end - at - 9), false);
            return end == h.size() ? end : end + 3;
        }
        if (next == '!' || next == '?') return BogusComment(at);
        if (next == '/') {
            if (at + 2 < h.size() && AsciiLetter(h[at + 2])) return EndTag(at);
            if (at + 2 < h.size() && h[at + 2] == '>') return at + 3;
            return BogusComment(at);
        }
        if (AsciiLetter(next)) return StartTag(at);
        Give("<", false);
        return at + 1;
    }

    size_t BogusComment(size_t at) const {
        const size_t close = html_.find('>', at);
        return close == std::string_view::npos ? html_.size() : close + 1;
    }

    // Reads the tag at `at` ("<" or "</" then a letter) into `tag` (its
    // attributes only when `keep_attributes`); past its ">", or npos when the
    // page ends inside it (and the tag is dropped, as the tokenizer does).
    size_t ReadTag(size_t at, Tag& tag, bool keep_attributes) const {
        const std::string_view h = html_;
        size_t i = at + (h[at + 1] == '/' ? 2 : 1);
        const size_t name_start = i;
        while (i < h.size() && !Blank(h[i]) && h[i] != '/' && h[i] != '>') ++i;
        tag.name.assign(h.substr(name_start, i - name_start));
        LowerAscii(tag.name);
        for (;;) {
            while (i < h.size() && Blank(h[i])) ++i;
            if (i >= h.size()) return std::string_view::npos;
            if (h[i] == '>') return i + 1;
            if (h[i] == '/') {
                ++i;
                if (i < h.size() && h[i] == '>') {
                    tag.self_closing = true;
                    return i + 1;
                }
                continue;
            }
            // A name's first character may be "=".
            const size_t name_at = i++;
            while (i < h.size() && !Blank(h[i]) && h[i] != '/' && h[i] != '>' && h[i] != '=') ++i;
            const std::string_view name = h.substr(name_at, i - name_at);
            while (i < h.size() && Blank(h[i])) ++i;
            std::string_view value;
            bool has_value = false;
            if (i < h.size() && h[i] == '=') {
                ++i;
                while (i < h.size() && Blank(h[i])) ++i;
                if (i >= h.size()) return std::string_view::npos;
                if (h[i] == '"' || h[i] == '\'') {
                    const size_t close = h.find(h[i], i + 1);
                    if (close == std::string_view::npos) return std::string_view::npos;
                    value = h.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const size_t start = i;
                    while (i < h.size() && !Blank(h[i]) && h[i] != '>') ++i;
                    value = h.substr(start, i - start);
                }
                has_value = true;
            }
            if (!keep_attributes) continue;
            std::string lower(name);
            LowerAscii(lower);
            // In SVG and MathML "xlink:href" and the like are read as
            // "href" in their own namespace.
            if (foreign_ > 0) DropForeignPrefix(lower);
            if (keep_ != nullptr && !keep_(lower)) continue;
            // The first of two attributes of one name holds.
            const bool known = std::any_of(tag.attributes.begin(), tag.attributes.end(),
                                           [&](const auto& a) { return a.first == lower; });
            if (known) continue;
            if (tag.attributes.empty()) tag.attributes.reserve(4);
            std::string decoded;
            if (has_value) {
                if (value.find('&') == std::string_view::npos && value.find('\r') == std::string_view::npos) {
                    decoded.assign(value);
                } else {
                    AppendDecoded(value, true, decoded);
                }
            }
            tag.attributes.emplace_back(std::move(lower), std::move(decoded));
        }
    }

    size_t StartTag(size_t at) {
        Tag tag;
        const size_t end = ReadTag(at, tag, true);
        if (end == std::string_view::npos) return html_.size();
        const bool foreign = foreign_ > 0;
        const unsigned flags = tag.name.empty() ? kFlat : FlagsOf(tag.name);
        // An A or BUTTON ends one that is open; an OPTION or OPTGROUP ends
        // an open OPTION.
        // (HTML rules: inside SVG or MathML an A is the foreign one.)
        if (!foreign && (flags & kEndsItsLike)) PopTo(tag.name);
        if (!foreign && (flags & kEndsOptions) && tag.name != "select" && tag.name != "datalist") EndOptions();
        // "/>" closes an element of SVG or MathML, and an SVG or MathML
        // root in HTML.
        const bool nests = !(flags & kFlat) && !((foreign || (flags & kForeignRoot)) && tag.self_closing);
        // The rest of the page is left out when it nests too deep, or holds
        // more elements than any page needs.
        if ((nests && static_cast<int>(open_.size()) + 1 > max_depth_) || ++start_tags_ > kMaxStartTags) {
            return html_.size();
        }
        const int index = static_cast<int>(elements_.size());
        HtmlElement& e = elements_.emplace_back();
        e.tag = !foreign && tag.name == "image" ? "IMG" : UpperTagName(tag.name);
        e.attributes = std::move(tag.attributes);
        e.parent = open_.empty() ? -1 : open_.back().element;

        if (!foreign && (flags & (kRawText | kEscapableRaw))) {
            return RawText(end, index, tag.name, (flags & kEscapableRaw) != 0, (flags & kStoredText) != 0);
        }
        if (!foreign && (flags & kPlainText)) {
            Give(html_.substr(end), false);
            return html_.size();
        }
        if (nests) {
            open_.push_back({std::move(tag.name), index});
            foreign_ += (flags & kForeignRoot) != 0;
        }
        if (flags & kOption) {
            collectors_.push_back({index, open_.size()});
        } else if (nests && (flags & kCollects)) {
            collectors_.push_back({index, open_.size()});
        } else if (nests && foreign && (flags & kStoredText)) {
            collectors_.push_back({index, open_.size(), true});
        }
        return end;
    }

    // The text of a SCRIPT, STYLE, TITLE, TEXTAREA and the like, up to its
    // end tag: "</name" ends it only before a blank, "/" or ">".
    size_t RawText(size_t from, int index, const std::string& name, bool escapable, bool stored) {
        const std::string_view h = html_;
        size_t close = from;
        for (;;) {
            close = h.find("</", close);
            if (close == std::string_view::npos) break;
            const size_t after = close + 2 + name.size();
            if (EqualsNoCase(h.substr(close + 2, name.size()), name) &&
                (after >= h.size() || Blank(h[after]) || h[after] == '/' || h[after] == '>')) {
                break;
            }
            close += 2;
        }
        const size_t end = close == std::string_view::npos ? h.size() : close;
        const std::string_view raw = h.substr(from, end - from);
        if (stored) {
            HtmlElement& e = elements_[static_cast<size_t>(index)];
            if (escapable) {
                AppendDecoded(raw, false, e.text);
            } else {
                e.text.assign(raw);
                NormaliseLineEnds(e.text, 0);
            }
            if (name == "title") e.text = rules::Collapse(e.text);
        }
        Give(raw, escapable);
        if (end == h.size()) return end;
        Tag closing;
        const size_t past = ReadTag(end, closing, false);
        return past == std::string_view::npos ? h.size() : past;
    }

    size_t EndTag(size_t at) {
        Tag tag;
        const size_t end = ReadTag(at, tag, false);
        if (end == std::string_view::npos) return html_.size();
        if (!tag.name.empty() && (FlagsOf(tag.name) & kEndsOptions) && tag.name != "optgroup") EndOptions();
        PopTo(tag.name);
        return end;
    }

    // Closes the nearest open element of this name and those inside it;
    // nothing when none is open.
    void PopTo(const std::string& name) {
        if (open_.empty()) return;
        const auto at = std::find_if(open_.rbegin(), open_.rend(), [&](const Open& o) { return o.name == name; });
        if (at == open_.rend()) return;
        if (foreign_ > 0) {
            for (auto it = open_.rbegin(); it != at + 1; ++it) foreign_ -= it->name == "svg" || it->name == "math";
        }
        open_.erase(at.base() - 1, open_.end());
        while (!collectors_.empty() && open_.size() < collectors_.back().keep) Finish();
    }

    void EndOptions() {
        for (size_t i = collectors_.size(); i-- > 0;) {
            if (elements_[static_cast<size_t>(collectors_[i].element)].tag != "OPTION") continue;
            Collapse(collectors_[i].element);
            collectors_.erase(collectors_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    void Finish() {
        if (!collectors_.back().whole) Collapse(collectors_.back().element);
        collectors_.pop_back();
    }

    void Collapse(int element) {
        std::string& text = elements_[static_cast<size_t>(element)].text;
        text = rules::Collapse(text);
    }

    const std::string_view html_;
    const int max_depth_;
    const bool cut_text_;
    const HtmlDocument::AttributeFilter keep_;
    std::vector<HtmlElement>& elements_;
    std::vector<Open> open_;
    std::vector<Collector> collectors_;
    int foreign_ = 0;  // SVG and MathML elements open
    size_t start_tags_ = 0;
    size_t text_budget_;  // bytes of text the elements may still keep
};

bool Ascii(std::string_view bytes) {
    unsigned char any = 0;
    for (char c : bytes) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

}  // namespace

HtmlDocument HtmlDocument::Scan(std::string_view bytes, std::string_view content_type, bool whole_text,
                                int max_depth, AttributeFilter keep_attribute) {
    HtmlDocument doc;
    doc.charset_ = DetectCharset(bytes, content_type);
    const std::string& cs = doc.charset_;
    std::string converted;
    std::string_view text;
    if (cs == "utf-8" || cs == "utf8") {
        text = StartsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    } else if ((cs.empty() || cs == "windows-1252" || cs == "iso-8859-1" || cs == "latin1" || cs == "us-ascii" ||
                cs == "ascii") &&
               Ascii(bytes)) {
        text = bytes;  // the same bytes in UTF-8
    } else {
        converted = ToUtf8(bytes, cs);
        text = converted;
    }
    if (doc.charset_.empty()) doc.charset_ = "windows-1252";
    // About one element for each "<" (no more than a page may hold): the
    // list is not moved as it grows.
    const auto opening = static_cast<size_t>(std::count(text.begin(), text.end(), '<'));
    doc.elements_.reserve(std::min(opening, kMaxStartTags));
    Scanner(text, max_depth, !whole_text, keep_attribute, doc.elements_).Run();
    for (const HtmlElement& e : doc.elements_) {
        if (e.tag == "TITLE") {
            doc.title_ = e.text;
            break;
        }
    }
    return doc;
}

}  // namespace quillop::html
