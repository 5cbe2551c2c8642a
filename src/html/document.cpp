#include "html/document.h"

#include <gumbo.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "html/rules.h"

namespace quillop::html {

namespace {

using namespace rules;

const std::string kEmpty;

// The value after "charset=" in a content type or META content.
std::string CharsetParameter(std::string_view text) {
    const std::string lower = Lower(text);
    const size_t at = lower.find("charset");
    if (at == std::string::npos) return {};
    size_t i = at + 7;
    while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t')) ++i;
    if (i >= lower.size() || lower[i] != '=') return {};
    ++i;
    while (i < lower.size() && (lower[i] == ' ' || lower[i] == '"' || lower[i] == '\'')) ++i;
    size_t end = i;
    while (end < lower.size() && lower[end] != ';' && lower[end] != '"' && lower[end] != '\'' &&
           lower[end] != ' ' && lower[end] != '>' && lower[end] != '/') {
        ++end;
    }
    return lower.substr(i, end - i);
}

// A META element naming the character set in the first 4 KB: either
// <meta charset="x"> or <meta http-equiv="Content-Type" content="...; charset=x">.
std::string MetaCharset(std::string_view bytes) {
    const std::string head = Lower(bytes.substr(0, 4096));
    for (size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 5)) {
        const size_t end = head.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = head.substr(at, end - at);
        std::string found = CharsetParameter(tag);
        if (!found.empty()) return found;
    }
    return {};
}

// The texts below `node`, in document order. The walks of the tree keep
// their own stack: a deep page must not exhaust the thread's.
void CollectText(const GumboNode* node, std::string& out) {
    std::vector<const GumboNode*> stack{node};
    while (!stack.empty()) {
        const GumboNode* n = stack.back();
        stack.pop_back();
        if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) {
            out += n->v.text.text;
        } else if (n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE) {
            const GumboVector& children = n->v.element.children;
            for (unsigned i = children.length; i-- > 0;) stack.push_back(static_cast<const GumboNode*>(children.data[i]));
        }
    }
}

std::string TagName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return UpperTagName(gumbo_normalized_tagname(element.tag));
    GumboStringPiece piece = element.original_tag;
    gumbo_tag_from_original_text(&piece);
    return UpperTagName(std::string_view(piece.data ? piece.data : "", piece.length));
}

HtmlElement Describe(const GumboNode* node, const GumboElement& element, int parent, std::string& title) {
    HtmlElement e;
    e.tag = TagName(element);
    e.parent = parent;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* a = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        e.attributes.emplace_back(Lower(a->name), a->value);
    }
    if (e.tag == "A" || e.tag == "TITLE" || e.tag == "STYLE" || e.tag == "SCRIPT" || e.tag == "TEXTAREA" ||
        e.tag == "OPTION" || e.tag == "BUTTON") {
        std::string raw;
        CollectText(node, raw);
        e.text = e.tag == "STYLE" || e.tag == "SCRIPT" || e.tag == "TEXTAREA" ? raw : Collapse(raw);
        if (e.tag == "TITLE" && title.empty()) title = e.text;
    }
    return e;
}

// The elements in document order, each with the index of its parent.
void Walk(const GumboNode* root, std::vector<HtmlElement>& out, std::string& title) {
    std::vector<std::pair<const GumboNode*, int>> stack{{root, -1}};
    while (!stack.empty()) {
        const auto [node, parent] = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
        const GumboElement& element = node->v.element;
        const int self = static_cast<int>(out.size());
        out.push_back(Describe(node, element, parent, title));
        for (unsigned i = element.children.length; i-- > 0;) {
            stack.emplace_back(static_cast<const GumboNode*>(element.children.data[i]), self);
        }
    }
}

// Where the tag that starts at `at` ("<" then a letter or "/") ends, just
// past its ">": attribute values in quotes may hold ">".
size_t TagEnd(std::string_view html, size_t at) {
    size_t i = at + 1;
    while (i < html.size() && html[i] != '>') {
        if (html[i] == '=') {
            ++i;
            while (i < html.size() && Blank(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const size_t close = html.find(html[i], i + 1);
                if (close == std::string_view::npos) return html.size();
                i = close + 1;
                continue;
            }
            continue;
        }
        ++i;
    }
    return i < html.size() ? i + 1 : html.size();
}

// The lower-case name of the start tag at `at`.
std::string TagNameAt(std::string_view html, size_t at) {
    size_t i = at + 1, end = i;
    while (end < html.size() && (AsciiLetter(html[end]) || (end > i && html[end] >= '0' && html[end] <= '9'))) ++end;
    return Lower(html.substr(i, end - i));
}

}  // namespace

std::string ShortenTextRuns(std::string_view html, int max_depth, bool cut_text) {
    static const char* const kRawText[] = {"script", "style", "textarea", "title", "xmp", "iframe",
                                           "noembed", "noframes", "plaintext", "noscript", "template"};
    std::string out;
    out.reserve(cut_text ? html.size() / 2 : html.size());
    // The elements open, as the parser keeps them: an end tag closes the
    // nearest open element of its name (and what is inside it) and is
    // ignored when none is open; "/>" closes an element of SVG or MathML.
    std::vector<std::string> open;
    int foreign = 0;  // SVG and MathML elements open
    size_t start_tags = 0;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            size_t end = i + 1;
            if (html.substr(i, 4) == "<!--") {
                // "<!-->" and "<!--->" end at once, as the tokenizer reads them.
                const size_t close = html.substr(i, 5) == "<!-->"    ? i + 2
                                     : html.substr(i, 6) == "<!--->" ? i + 3
                                                                     : html.find("-->", i + 4);
                end = close == std::string_view::npos ? html.size() : close + 3;
            } else if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
                // A doctype or a bogus comment ends at the first ">".
                const size_t close = html.find('>', i);
                end = close == std::string_view::npos ? html.size() : close + 1;
            } else if (i + 1 < html.size() && (AsciiLetter(html[i + 1]) || html[i + 1] == '/')) {
                end = TagEnd(html, i);
                const std::string name = html[i + 1] == '/' ? std::string() : TagNameAt(html, i);
                if (html[i + 1] == '/') {
                    const std::string closed = TagNameAt(html, i + 1);
                    const auto at = std::find(open.rbegin(), open.rend(), closed);
                    if (at != open.rend()) {
                        for (auto it = open.rbegin(); it != at + 1; ++it) foreign -= *it == "svg" || *it == "math";
                        open.erase(at.base() - 1, open.end());
                    }
                } else if (AsciiLetter(html[i + 1])) {
                    const bool self_closed = foreign > 0 && end >= 2 && html[end - 2] == '/';
                    if (Nests(name) && !self_closed) {
                        open.push_back(name);
                        foreign += name == "svg" || name == "math";
                    }
                    // The rest of the page is left out when it nests too
                    // deep, or holds more elements than any page needs.
                    if (static_cast<int>(open.size()) > max_depth || ++start_tags > kMaxStartTags) break;
                }
                bool raw = false;
                for (const char* r : kRawText) raw = raw || name == r;
                if (raw) {
                    // Copied as it is up to its end tag.
                    // "</name" ends it only before a blank, "/" or ">".
                    auto ends_here = [&](size_t at) {
                        if (!EqualsNoCase(html.substr(at + 2, name.size()), name)) return false;
                        const size_t after = at + 2 + name.size();
                        return after >= html.size() || Blank(html[after]) || html[after] == '/' || html[after] == '>';
                    };
                    size_t close = html.find("</", end);
                    while (close != std::string_view::npos && !ends_here(close)) close = html.find("</", close + 2);
                    end = close == std::string_view::npos ? html.size() : close;
                }
            }
            out.append(html.substr(i, end - i));
            i = end;
            continue;
        }
        size_t next = html.find('<', i);
        if (next == std::string_view::npos) next = html.size();
        const std::string_view run = html.substr(i, next - i);
        // Leading blanks become one (a text after deep indentation is kept).
        AppendTextRun(run, cut_text, out);
        i = next;
    }
    return out;
}

const std::string& HtmlElement::Attribute(std::string_view name) const {
    for (const auto& [n, v] : attributes) {
        if (n == name) return v;
    }
    return kEmpty;
}

bool HtmlElement::Has(std::string_view name) const {
    return std::any_of(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; });
}

std::string DetectCharset(std::string_view bytes, std::string_view content_type) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return "utf-8";
    if (StartsWith(bytes, "\xFF\xFE")) return "utf-16le";
    if (StartsWith(bytes, "\xFE\xFF")) return "utf-16be";
    std::string named = CharsetParameter(content_type);
    if (named.empty()) named = MetaCharset(bytes);
    return named;
}

std::string ToUtf8(std::string_view bytes, std::string_view charset) {
    std::string name(charset);
    if (name == "utf-8" || name == "utf8") {
        if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
        return std::string(bytes);
    }
    // ISO 8859-1 and ASCII labels mean Windows-1252 on the web.
    if (name.empty() || name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii") {
        name = "windows-1252";
    }
    QStringDecoder decoder(name.c_str(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) decoder = QStringDecoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Latin1);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QByteArray utf8 = text.toUtf8();
    if (utf8.startsWith("\xEF\xBB\xBF")) utf8.remove(0, 3);
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

namespace {

// The memory of one parse. The tree builder makes a great many small
// allocations and frees most of them again as its buffers grow; an arena
// hands them out from large blocks, keeps freed ones by size class for
// reuse, and gives everything back at once when the parse is done, so the
// tree is never freed node by node.
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena() {
        for (void* b : blocks_) std::free(b);
        for (void* b : large_) std::free(b);
    }

    static void* Allocate(void* self, size_t size) { return static_cast<ParseArena*>(self)->Take(size); }
    static void Deallocate(void* self, void* p) { static_cast<ParseArena*>(self)->Give(p); }

private:
    static constexpr size_t kHeader = 16;  // keeps what follows aligned
    static constexpr size_t kClasses = 13;  // 16 bytes to 64 KiB
    static constexpr size_t kLarge = kClasses;
    static constexpr size_t kBlock = 256 * 1024;

    static size_t ClassOf(size_t size) {
        size_t c = 0;
        while ((size_t{16} << c) < size) ++c;
        return c;
    }
    void* Take(size_t size) {
        const size_t c = ClassOf(size == 0 ? 1 : size);
        if (c >= kClasses) {
            auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
            if (raw == nullptr) return nullptr;
            *reinterpret_cast<size_t*>(raw) = kLarge;
            large_.push_back(raw);
            return raw + kHeader;
        }
        if (void* reused = free_[c]) {
            free_[c] = *static_cast<void**>(reused);
            return reused;
        }
        const size_t bytes = (size_t{16} << c) + kHeader;
        if (left_ < bytes) {
            void* block = std::malloc(kBlock);
            if (block == nullptr) return nullptr;
            blocks_.push_back(block);
            next_ = static_cast<unsigned char*>(block);
            left_ = kBlock;
        }
        unsigned char* raw = next_;
        next_ += bytes;
        left_ -= bytes;
        *reinterpret_cast<size_t*>(raw) = c;
        return raw + kHeader;
    }
    void Give(void* p) {
        if (p == nullptr) return;
        unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
        const size_t c = *reinterpret_cast<size_t*>(raw);
        if (c == kLarge) {
            auto it = std::find(large_.rbegin(), large_.rend(), raw);
            if (it != large_.rend()) {
                std::free(raw);
                *it = large_.back();
                large_.pop_back();
            }
            return;
        }
        *static_cast<void**>(p) = free_[c];
        free_[c] = p;
    }

    std::vector<void*> blocks_;
    std::vector<unsigned char*> large_;
    void* free_[kClasses] = {};
    unsigned char* next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace

HtmlDocument HtmlDocument::Parse(std::string_view bytes, std::string_view content_type, bool whole_text,
                                 int max_depth) {
    HtmlDocument doc;
    doc.charset_ = DetectCharset(bytes, content_type);
    std::string text = ShortenTextRuns(ToUtf8(bytes, doc.charset_), max_depth, !whole_text);
    if (doc.charset_.empty()) doc.charset_ = "windows-1252";
    ParseArena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseArena::Allocate;
    options.deallocator = &ParseArena::Deallocate;
    options.userdata = &arena;
    GumboOutput* output = gumbo_parse_with_options(&options, text.data(), text.size());
    if (output == nullptr) return doc;
    Walk(output->root, doc.elements_, doc.title_);
    return doc;  // the arena takes the whole tree with it
}

}  // namespace quillop::html
