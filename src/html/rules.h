// The reading rules the page parser (gumbo's tree) and the page scanner
// (HtmlDocument::Scan) share: which bytes are blanks, which elements nest,
// how much of a page is read, and how an element's text is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"

namespace quillop::html::rules {

// Start tags read of a page at most: beyond them a page only serves to keep
// the parser busy.
constexpr size_t kMaxStartTags = 200000;

// Text kept of a long run of plain text: link texts and titles fit.
constexpr size_t kKeptText = 128;

inline bool AsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The elements that do not nest: void elements and those whose end tag may
// be left out close by themselves.
inline constexpr std::string_view kFlatElements[] = {
    "area",  "base",   "br",       "col",   "embed",  "hr",       "img",     "input", "link",     "meta",
    "param", "source", "track",    "wbr",   "keygen", "basefont", "bgsound", "frame", "image",    "isindex",
    "p",     "li",     "dt",       "dd",    "tr",     "td",       "th",      "option", "optgroup", "tbody",
    "thead", "tfoot",  "colgroup", "rb",    "rt",     "rtc",      "rp",      "html",  "head",     "body"};

// Whether an element of this (lower-case) name nests.
inline bool Nests(std::string_view name) {
    if (name.empty()) return false;
    for (std::string_view flat : kFlatElements) {
        if (name == flat) return false;
    }
    return true;
}

// A tag name as a browser reports it: ASCII letters in upper case.
inline std::string UpperTagName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Appends a run of plain text, cut (when `cut`) as readers keep it: a long
// run without "=" or ">" keeps one leading blank and its first kKeptText
// bytes; a run of blanks stays one blank.
inline void AppendTextRun(std::string_view run, bool cut, std::string& out) {
    if (!cut || run.size() <= kKeptText || run.find_first_of("=>") != std::string_view::npos) {
        out.append(run);
        return;
    }
    const size_t first = run.find_first_not_of(" \t\n\r\f");
    if (first != 0) out.push_back(run[0]);
    if (first != std::string_view::npos) {
        const std::string_view text = run.substr(first);
        out.append(text.substr(0, Utf8CutLength(text, kKeptText)));
    }
}

// The text of A, TITLE, OPTION and BUTTON as analysis keeps it: blanks
// collapsed to one space, none at the ends.
inline std::string Collapse(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (Blank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

}  // namespace quillop::html::rules
