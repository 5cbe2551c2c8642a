// What a captured page refers to: the frames, refresh targets and links that
// may become elements, and the files a browser would fetch to show it
// (images, style sheets, scripts, media), which become attached files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/document.h"

namespace quillop::html {

// Whether the analysis below reads attributes of this (lower-case) name:
// pages read for analysis alone keep only these (HtmlDocument::Scan).
bool AnalysisReadsAttribute(std::string_view name);

// Fills `frames` (address 0x01 name, or address 0x01 file name [0x01 title])
// and `links` (address 0x01 text 0x01 title) from a page's elements; `page`
// is the element's effective address. Stops after `budget_ms` of work.
void AnalyzeDoc(const HtmlDocument& doc, std::string_view page, std::vector<std::string>& frames,
                std::vector<std::string>& links, int budget_ms = 4000);

// The kinds of attached files a page's download flags let through.
struct AttachedKinds {
    bool images = true;   // DownLoadImages
    bool videos = false;  // Videos
    bool sounds = false;  // Sounds
    bool scripts = false; // Scripts
    bool plugins = false; // Java or ActiveX: EMBED, OBJECT and APPLET
};

// Addresses (absolute, decoded, each once, in document order) of the files
// a browser would request to show the page under `kinds`. Style sheets are
// always wanted. Frames and refresh targets are documents and not listed.
std::vector<std::string> FindAttachedFiles(const HtmlDocument& doc, std::string_view page,
                                           const AttachedKinds& kinds);

// References of a style sheet: `url(...)` values (images, fonts) and
// `@import` targets, as written.
struct CssReferences {
    std::vector<std::string> urls;
    std::vector<std::string> imports;
};
CssReferences FindCssReferences(std::string_view css);

// One reference of a style sheet where it stands: [begin, end) is the text
// to replace to point it elsewhere (inside the quotes of `@import "..."`,
// between the parentheses of `url(...)`); `value` is the reference
// unquoted. `data:` addresses are not references.
struct CssReferenceAt {
    size_t begin = 0, end = 0;
    bool import = false;
    std::string value;
};
std::vector<CssReferenceAt> ScanCssReferences(std::string_view css);

// `css` with each reference `replace` answers a new address for written
// again, quoted as it was (characters that would end it as %XX); the
// others stay as written.
std::string RewriteCssReferences(std::string_view css,
                                 const std::function<std::optional<std::string>(const CssReferenceAt&)>& replace);

// Where a page's own scripts would send the browser as it loads, with no
// user action: windows opened (`window.open("...")`) and redirections
// (`location = "..."`, `location.href = "..."`, `location.replace("...")`,
// `location.assign("...")`), from inline scripts and `onload` attributes.
// Only addresses written as string literals are known without running the
// scripts. Absolute and decoded, each once.
struct ScriptNavigations {
    std::vector<std::string> popups;
    std::vector<std::string> redirections;
};
ScriptNavigations FindScriptNavigations(const HtmlDocument& doc, std::string_view page);

// Appends the fields of the form at `form` (an index into doc.elements())
// to `address` as a browser would submit them, unencoded: "name=value"
// joined by "&". `clicked` is "name=value" of the button pressed; a submit
// button is sent only when it is that one. Answers the clicked button's
// value, or empty.
std::string ComposeFormURL(const HtmlDocument& doc, size_t form, std::string_view clicked, std::string& address);


// The addresses of a `srcset` value, as written.
std::vector<std::string> SrcsetAddresses(std::string_view srcset);

}  // namespace quillop::html
