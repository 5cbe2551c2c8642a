// A page's elements without a browser: the stored bytes decoded from their
// character set to UTF-8 and read into the elements a browser's "all"
// collection would hold, in document order, with the attributes (character
// references decoded) and the texts that analysis reads. Parse builds
// gumbo's full tree; Scan reads the same elements with a tokenizer and a
// stack of open elements, several times faster, for the analysis of
// captured pages (docs/html-scanner.md lists where the two differ).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillop::html {

struct HtmlElement {
    std::string tag;  // upper case, as a browser reports it ("A", "IFRAME", "svg" tags too)
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case
    // The text inside: kept for A, TITLE, OPTION and BUTTON with blanks
    // collapsed, for STYLE, SCRIPT and TEXTAREA as it is; empty for other
    // elements.
    std::string text;
    int parent = -1;  // index of the enclosing element, -1 for the root

    // The attribute's value, or empty.
    const std::string& Attribute(std::string_view name) const;
    bool Has(std::string_view name) const;
};

// How deep the elements of a page may nest before the rest is left out (as
// browsers' parsers bound it): deeper pages only serve to exhaust a parser.
constexpr int kMaxNestingDepth = 512;

class HtmlDocument {
public:
    // `content_type` may name the character set ("text/html; charset=...");
    // else a byte-order mark or a META element does; else Windows-1252.
    // Long runs of plain text are cut first (ShortenTextRuns) unless
    // `whole_text`, and the page ends where its elements nest deeper than
    // `max_depth`.
    static HtmlDocument Parse(std::string_view bytes, std::string_view content_type = {}, bool whole_text = false,
                              int max_depth = kMaxNestingDepth);
    // The same elements, attributes and texts, read without a tree: no
    // elements are implied (HTML, HEAD, BODY, TBODY), misnested formatting
    // is not repaired, and an element's parent is the nearest enclosing one
    // that nests (a P, LI, TD and the other elements whose end tag may be
    // left out are no one's parent). Analysis of links, frames and attached
    // files finds what Parse's elements give it. With `keep_attribute`,
    // only the attributes whose (lower-case) name it accepts are kept: most
    // of a page's attributes (class, id) are never read, and copying them is
    // much of the work.
    using AttributeFilter = bool (*)(std::string_view name);
    static HtmlDocument Scan(std::string_view bytes, std::string_view content_type = {}, bool whole_text = false,
                             int max_depth = kMaxNestingDepth, AttributeFilter keep_attribute = nullptr);

    const std::vector<HtmlElement>& elements() const { return elements_; }
    // The text of the first TITLE element.
    const std::string& title() const { return title_; }
    // The character set the bytes were read in (lower case).
    const std::string& charset() const { return charset_; }

private:
    std::vector<HtmlElement> elements_;
    std::string title_;
    std::string charset_;
};

// The page with every long run of plain text (outside tags, comments and
// raw-text elements such as SCRIPT and STYLE) cut to its first bytes (when
// `cut_text`): the elements, their attributes and the texts analysis reads
// stay as they are, and the parser has far fewer bytes to walk. The page
// ends before the first start tag that would open more than `max_depth`
// elements (void elements and those whose end tag may be left out, such as
// P, LI and TD, do not count).
std::string ShortenTextRuns(std::string_view html, int max_depth = kMaxNestingDepth, bool cut_text = true);

// Reads the character reference whose "&" is at `at - 1` in text (outside
// attributes) and appends what it stands for, as UTF-8, to `out`. Answers
// the bytes it took after the "&", or 0 when the "&" is plain text.
size_t ReadCharacterReference(std::string_view text, size_t at, std::string& out);

// The character set named by a content type, a byte-order mark, or a META
// element in the first bytes; empty when nothing names one.
std::string DetectCharset(std::string_view bytes, std::string_view content_type);
// The bytes as UTF-8 (a byte-order mark dropped); unknown character sets
// are read as Windows-1252.
std::string ToUtf8(std::string_view bytes, std::string_view charset);

}  // namespace quillop::html
