/*
 * Finds what a page leads to by walking an HtmlDocument's elements: frames and refresh targets,
 * links, script popups and redirections, a form's query fields, and attached files such as images,
 * styles, scripts, media and plugins. Each reference is resolved against the page's base address,
 * decoded, and kept once, with letter case ignored, through the Taken set. ScanCssReferences is
 * shared by FindCssReferences and RewriteCssReferences, so both read CSS the same way.
 * AnalysisReadsAttribute has the AttributeFilter signature, so it can be passed to Scan to keep
 * only the attributes these functions read.
 */
#include "html/page_analysis.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <unordered_set>

#include "store/address_codec.h"
#include "store/store_paths.h"
#include "base/text.h"

namespace quillop::html {

using store::DecodeURL;
using store::MayFetchFor;
using store::StripFragment;

namespace {

using store::AddressCombiner;
using store::CombineURL;
using store::FileNameFromAddress;

// The fields of each entry pushed to frames and links are joined with this byte, so callers split
// on it rather than on any printable character.
constexpr char kSep = '\x01';

// Addresses already taken, compared ignoring letter case.
class Taken {
public:
    // True only when the address was not there before, so a caller can test and insert with one
    // call.
    bool Take(const std::string& address) { return set_.insert(Lower(address)).second; }
    bool Has(const std::string& address) const { return set_.count(Lower(address)) != 0; }
    // The same with the address already in lower case.
    bool TakeKey(std::string lowered) { return set_.insert(std::move(lowered)).second; }
    // The Key forms skip the extra lowering when the caller already holds the lower-case address,
    // as AnalyzeDoc does for links.
    bool HasKey(const std::string& lowered) const { return set_.count(lowered) != 0; }

private:
    std::unordered_set<std::string> set_;
};

// The refresh target of a META element's content, or empty.
std::string RefreshTarget(const std::string& content) {
    // Reads "delay; url=target". With no semicolon the delay stays 100, so the content yields
    // nothing. For example, "5; url=next.html" gives delay 5 and target "next.html", "30;url=x" is
    // too slow and gives empty, and "5.5;url=x" leaves strtol stopped at '.', so the delay stays
    // 100 and the result is empty.
    const size_t semicolon = content.find(';');
    int delay = 100;
    if (semicolon != std::string::npos) {
        const std::string number(Trim(std::string_view(content).substr(0, semicolon)));
        char* end = nullptr;
        const long n = std::strtol(number.c_str(), &end, 10);
        if (!number.empty() && end != nullptr && *end == '\0') delay = static_cast<int>(n);
    }
    // Only refreshes of at most 20 seconds are treated as a move to another page; a negative
    // number passes too.
    if (delay > 20) return {};
    const size_t equals = content.find('=');
    if (equals == std::string::npos) return {};
    // The target is everything after the first '=', even an '=' inside the address itself, as in
    // "0;url=a?b=c", which gives "a?b=c".
    std::string target = content.substr(equals + 1);
    if (const size_t sep = target.find(kSep); sep != std::string::npos) target = target.substr(sep + 1);
    // Each quote kind is tried in turn, and the text between the first pair is kept. "0;
    // url='a.html'" becomes "a.html", and a missing closing quote keeps the rest.
    for (char quote : {'\'', '"'}) {
        const size_t open = target.find(quote);
        if (open == std::string::npos) continue;
        const size_t close = target.find(quote, open + 1);
        target = target.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    return std::string(Trim(target));
}

// The address a browser resolves the page's references against: the first
// BASE element with an address, else the page itself.
std::string DocumentBase(const HtmlDocument& doc, std::string_view page) {
    // A BASE without an href is passed over, so the first one that has one wins, wherever it
    // stands in the page.
    for (const HtmlElement& e : doc.elements()) {
        if (std::string_view(e.tag) == "BASE" && !e.Attribute("href").empty()) return CombineURL(page, DecodeURL(e.Attribute("href")));
    }
    return std::string(page);
}

// Collects attached file addresses in the order first seen. Each is resolved against the base,
// decoded, stripped of its fragment, checked with MayFetchFor against the page, and taken once
// regardless of case.
class AttachedList {
public:
    AttachedList(std::string_view page, std::string_view base) : page_(page), base_(base) {}
    void Add(std::string_view reference) {
        const std::string trimmed(Trim(reference));
        // Blank references and bare fragments ("#top") name the page itself, so they add nothing.
        // This is also why callers may pass absent attributes, which come back empty.
        if (trimmed.empty() || trimmed[0] == '#') return;
        const std::string address = StripFragment(DecodeURL(base_.Combine(trimmed)));
        if (!MayFetchFor(address, page_) || !taken_.Take(address)) return;
        out_.push_back(address);
    }
    // CSS imports are always wanted; url() references such as backgrounds and fonts are added only
    // when `images` is set.
    void AddCss(std::string_view css, bool images) {
        const CssReferences refs = FindCssReferences(css);
        for (const std::string& i : refs.imports) Add(i);
        if (images) {
            for (const std::string& u : refs.urls) Add(u);
        }
    }
    std::vector<std::string> Take() { return std::move(out_); }

private:
    std::string page_;
    AddressCombiner base_;
    Taken taken_;
    std::vector<std::string> out_;
};

// True when `word`, which must already be lower case, is one of the blank-separated tokens of
// `list`, compared without case. For example, rel="Shortcut Icon" holds "icon". Runs of blanks
// give empty tokens, which never match.
bool HasWord(const std::string& list, std::string_view word) {
    const std::string lower = Lower(list);
    size_t start = 0;
    while (start < lower.size()) {
        size_t end = lower.find_first_of(" \t\n\r\f", start);
        if (end == std::string::npos) end = lower.size();
        if (std::string_view(lower).substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// The switch on length lets most names be rejected with a single size comparison before any string
// comparison.
bool AnalysisReadsAttribute(std::string_view name) {
    // Every attribute the functions of this file read, and those of forms,
    // by length.
    switch (name.size()) {
        case 2: return name == "as";
        case 3: return name == "rel" || name == "src";
        case 4: return name == "code" || name == "data" || name == "href" || name == "name" || name == "type";
        case 5: return name == "style" || name == "title" || name == "value";
        case 6: return name == "onload" || name == "poster" || name == "srcset";
        case 7: return name == "archive" || name == "checked" || name == "content";
        case 8: return name == "codebase" || name == "data-src" || name == "multiple" || name == "selected";
        case 10: return name == "background" || name == "http-equiv";
        case 11: return name == "data-srcset";
        default: return false;
    }
}

// Fills frames and links from scratch. Frames, FRAME and IFRAME, resolve against `base`, which
// follows each BASE element as it is met, so a BASE only affects frames after it. Links always use
// the first BASE's address. Refresh targets resolve against the page itself.
void AnalyzeDoc(const HtmlDocument& doc, std::string_view page_view, std::vector<std::string>& frames,
                std::vector<std::string>& links, int budget_ms) {
    frames.clear();
    links.clear();
    const std::string page(page_view);
    Taken taken_frames, taken_links;
    std::string base = page;
    // A browser makes link addresses absolute against the document's base.
    const AddressCombiner link_base(DocumentBase(doc, page));
    // The budget measures work, so it runs on the monotonic clock (this runs
    // on worker threads, and a change of the date must not end it).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budget_ms);
    size_t walked = 0;
    for (const HtmlElement& e : doc.elements()) {
        // The clock is read only every 256 elements, at the 256th, 512th and so on. When the
        // budget runs out, the entries found so far are kept.
        if ((++walked & 255) == 0 && std::chrono::steady_clock::now() > deadline) break;
        // Every element looked at here is found by an attribute.
        if (e.attributes.empty()) continue;
        const std::string_view tag = e.tag;  // compared by size first
        if (tag == "BASE") {
            if (!e.Attribute("href").empty()) base = CombineURL(page, DecodeURL(e.Attribute("href")));
        } else if (tag == "META") {
            // Only http-equiv="refresh" is read, compared without case.
            if (Lower(e.Attribute("http-equiv")) != "refresh") continue;
            const std::string target_text = RefreshTarget(e.Attribute("content"));
            if (target_text.empty()) continue;
            const std::string target = CombineURL(page, DecodeURL(target_text));
            // A target that names the page, the page with an empty query, the current base, or a
            // frame already taken is skipped.
            if (taken_frames.Has(target) || target == base || target == page || target == page + "?") continue;
            taken_frames.Take(target);
            frames.push_back(target + kSep + FileNameFromAddress(target));
        } else if (tag == "A") {
            const std::string& href = e.Attribute("href");
            // An A with no href is not a link, but href="" still goes on to be resolved.
            if (href.empty() && !e.Has("href")) continue;
            std::string address = DecodeURL(link_base.Combine(href));
            if (address.empty() || address == base || address == page) continue;
            std::string key = Lower(address);
            if (taken_links.HasKey(key)) continue;
            if (StartsWith(key, "eftp://")) {
                address.erase(0, 1);
                key.erase(0, 1);
            }
            taken_links.TakeKey(std::move(key));
            // Each link entry holds three fields: address, the collapsed anchor text, and the
            // title.
            links.push_back(address + kSep + e.text + kSep + e.Attribute("title"));
        } else if (tag == "FRAME" || tag == "IFRAME") {
            const std::string& src = e.Attribute("src");
            // A frame left empty or on about:blank, in any case, loads nothing to follow.
            if (src.empty() || Lower(src) == "about:blank") continue;
            const std::string target = CombineURL(base, DecodeURL(src));
            if (taken_frames.Has(target) || target == base || target == page || target == page + "?") continue;
            taken_frames.Take(target);
            const std::string& name = e.Attribute("name");
            // A named frame gives two fields, target and name. An unnamed one gives three: target,
            // a file name derived from the address, and title.
            frames.push_back(name.empty() ? target + kSep + FileNameFromAddress(target) + kSep + e.Attribute("title")
                                          : target + kSep + name);
        }
    }
}

namespace {

// The string literal that starts at `at` after blanks, or empty.
std::string LiteralAt(std::string_view code, size_t at) {
    while (at < code.size() && (code[at] == ' ' || code[at] == '\t' || code[at] == '\n' || code[at] == '\r')) ++at;
    // No escapes are read: the literal ends at the first matching quote, so 'it\'s' yields "it\".
    if (at >= code.size() || (code[at] != '"' && code[at] != '\'')) return {};
    const char quote = code[at];
    const size_t close = code.find(quote, at + 1);
    if (close == std::string_view::npos) return {};
    return std::string(code.substr(at + 1, close - at - 1));
}

// Looks for window.open('...') as a popup, and for location assignments, location.replace('...')
// and location.assign('...') as redirections. Offsets are found in the lower-case copy but the
// literal is read from `code`, keeping its letter case. Calls whose argument is not a string
// literal are skipped.
void ScanScript(std::string_view code, std::vector<std::string>& popups, std::vector<std::string>& redirections) {
    const std::string lower = Lower(code);
    for (size_t at = lower.find("window.open"); at != std::string::npos; at = lower.find("window.open", at + 1)) {
        // 11 is the length of "window.open"; blanks may come before the parenthesis.
        size_t i = at + 11;
        while (i < lower.size() && lower[i] == ' ') ++i;
        if (i < lower.size() && lower[i] == '(') {
            std::string target = LiteralAt(code, i + 1);
            if (!target.empty()) popups.push_back(target);
        }
    }
    for (size_t at = lower.find("location"); at != std::string::npos; at = lower.find("location", at + 1)) {
        // A property of something else ("xlocation", "window.locationbar").
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(lower[at - 1])) || lower[at - 1] == '_')) continue;
        // 8 is the length of "location". The next characters choose the form: ".href",
        // ".replace(", ".assign(", or a bare "location" followed by '='.
        size_t i = at + 8;
        std::string_view rest = std::string_view(lower).substr(i);
        if (StartsWith(rest, ".href")) {
            i += 5;
        } else if (StartsWith(rest, ".replace") || StartsWith(rest, ".assign")) {
            // Skips ".replace" (8 characters) or ".assign" (7 characters), then expects "(" and a
            // literal.
            i += StartsWith(rest, ".replace") ? 8 : 7;
            while (i < lower.size() && lower[i] == ' ') ++i;
            if (i >= lower.size() || lower[i] != '(') continue;
            std::string target = LiteralAt(code, i + 1);
            if (!target.empty()) redirections.push_back(target);
            continue;
        } else if (!rest.empty() && (std::isalnum(static_cast<unsigned char>(rest[0])) || rest[0] == '.' || rest[0] == '_')) {
            // Any other property or longer name, such as location.search or locationbar, is not a
            // navigation.
            continue;
        }
        while (i < lower.size() && lower[i] == ' ') ++i;
        // An assignment, not a comparison.
        if (i >= lower.size() || lower[i] != '=' || (i + 1 < lower.size() && lower[i + 1] == '=')) continue;
        std::string target = LiteralAt(code, i + 1);
        if (!target.empty()) redirections.push_back(target);
    }
}

}  // namespace

ScriptNavigations FindScriptNavigations(const HtmlDocument& doc, std::string_view page) {
    std::vector<std::string> popups, redirections;
    const std::string base = DocumentBase(doc, page);
    for (const HtmlElement& e : doc.elements()) {
        // Only inline scripts are read, since a SCRIPT with src carries its code elsewhere; any
        // element's onload handler is read as well.
        if (std::string_view(e.tag) == "SCRIPT" && e.Attribute("src").empty()) ScanScript(e.text, popups, redirections);
        if (e.Has("onload")) ScanScript(e.Attribute("onload"), popups, redirections);
    }
    ScriptNavigations out;
    Taken taken;
    auto resolve = [&](const std::vector<std::string>& found, std::vector<std::string>& into) {
        for (const std::string& reference : found) {
            const std::string address = DecodeURL(CombineURL(base, reference));
            // One Taken set is shared by both lists, and redirections are resolved first, so an
            // address found both ways is listed only as a redirection.
            if (!MayFetchFor(address, page) || address == page || !taken.Take(address)) continue;
            into.push_back(address);
        }
    };
    resolve(redirections, out.redirections);
    resolve(popups, out.popups);
    return out;
}

// `form` is the FORM's index. Its fields are the elements that follow it in document order while
// they stay its descendants. Each "name=value" is appended to `address`, separated by '&' after
// the first one, as it stands with no percent-encoding. The answer is the value of the submit
// button matching `clicked`, or empty when none does or `form` is out of range.
std::string ComposeFormURL(const HtmlDocument& doc, size_t form, std::string_view clicked, std::string& address) {
    const std::vector<HtmlElement>& all = doc.elements();
    if (form >= all.size()) return {};
    auto inside = [&](size_t i) {
        // Climbs the parent chain; an element belongs to the form when the form is any of its
        // ancestors.
        for (int p = all[i].parent; p >= 0; p = all[static_cast<size_t>(p)].parent) {
            if (static_cast<size_t>(p) == form) return true;
        }
        return false;
    };
    std::string answer;
    bool first = true;
    auto append = [&](const std::string& field) {
        address += (first ? "" : "&") + field;
        first = false;
    };
    // Descendants come right after their ancestor in document order, so the first element outside
    // the form ends the walk.
    for (size_t i = form + 1; i < all.size() && inside(i); ++i) {
        const HtmlElement& e = all[i];
        const std::string& name = e.Attribute("name");
        std::string type = Lower(e.Attribute("type"));
        // Element kinds are mapped to the type names a browser reports, with INPUT defaulting to
        // text and BUTTON to submit.
        if (e.tag == "SELECT") type = e.Has("multiple") ? "select-multiple" : "select-one";
        if (e.tag == "TEXTAREA") type = "textarea";
        if (e.tag == "BUTTON" && type.empty()) type = "submit";
        if (e.tag == "INPUT" && type.empty()) type = "text";
        if (e.tag != "INPUT" && e.tag != "SELECT" && e.tag != "TEXTAREA" && e.tag != "BUTTON") continue;
        if (name.empty() || type == "reset") continue;
        // A BUTTON without a value attribute sends its text.
        const std::string value = e.tag == "BUTTON" && !e.Has("value") ? e.text : e.Attribute("value");
        if (type == "submit" || type == "image") {
            // Only the clicked button is sent. For example, clicked "go=Search" matches <input
            // type=submit name=go value=Search>, and other submit buttons send nothing.
            if (name + "=" + value == clicked) {
                append(std::string(clicked));
                answer = value;
            }
        } else if (type == "radio" || type == "checkbox") {
            // Unchecked boxes send nothing; a checked one without a value sends "on".
            if (e.Has("checked")) append(name + "=" + (e.Has("value") ? value : "on"));
        } else if (StartsWith(type, "select")) {
            // Its options are the OPTION elements under it; a single-choice
            // list with none marked sends its first, as a browser shows it.
            std::vector<size_t> options;
            // Gathers the OPTIONs among the SELECT's descendants, including those inside an
            // OPTGROUP, stopping at the first element outside it.
            for (size_t o = i + 1; o < all.size(); ++o) {
                bool under = false;
                for (int p = all[o].parent; p >= 0 && !under; p = all[static_cast<size_t>(p)].parent) {
                    under = static_cast<size_t>(p) == i;
                }
                if (!under) break;
                if (all[o].tag == "OPTION") options.push_back(o);
            }
            bool any = false;
            for (size_t o : options) any = any || all[o].Has("selected");
            for (size_t o : options) {
                // When none is marked, a multiple-choice list sends nothing, while a single-choice
                // one sends its first option. An option sends its value attribute, or else its
                // text.
                const bool chosen = any ? all[o].Has("selected") : (type == "select-one" && o == options.front());
                if (chosen) append(name + "=" + (all[o].Has("value") ? all[o].Attribute("value") : all[o].text));
            }
        } else if (type == "textarea") {
            append(name + "=" + e.text);
        } else {
            // Every other type, such as text, hidden or password, sends its value attribute, which
            // may be empty.
            append(name + "=" + value);
        }
    }
    return answer;
}

// For example, "a.jpg 1x, b.jpg 2x" gives a.jpg and b.jpg. An address runs to the next blank, so
// "a.jpg,b.jpg" with no blank is read as one address.
std::vector<std::string> SrcsetAddresses(std::string_view srcset) {
    std::vector<std::string> out;
    size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (i < srcset.size()) {
        while (i < srcset.size() && (blank(srcset[i]) || srcset[i] == ',')) ++i;
        size_t start = i;
        while (i < srcset.size() && !blank(srcset[i])) ++i;
        std::string_view url = srcset.substr(start, i - start);
        // A candidate's address ends at a blank; trailing commas end it too.
        while (!url.empty() && url.back() == ',') url.remove_suffix(1);
        if (!url.empty()) out.emplace_back(url);
        // Skip the descriptors up to the next comma.
        if (i < srcset.size() && srcset[i - 1] != ',') {
            while (i < srcset.size() && srcset[i] != ',') ++i;
        }
    }
    return out;
}

// Finds @import "x", @import url(x) and every other url(x). Each carries the span of its value and
// whether it is an import, and the results are sorted by position. A quoted import spans only the
// text between its quotes. A url() spans everything inside the parentheses, quotes and blanks
// included, while its value is trimmed and unquoted; for example url( "a.png" ) gives "a.png".
std::vector<CssReferenceAt> ScanCssReferences(std::string_view css) {
    std::vector<CssReferenceAt> refs;
    const std::string lower = Lower(css);
    // The value between `from` and `to`, trimmed and unquoted, with its span.
    auto take = [&](size_t from, size_t to, bool import) {
        CssReferenceAt r;
        r.begin = from;
        r.end = to;
        r.import = import;
        std::string_view v = Trim(css.substr(from, to - from));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
            v = v.substr(1, v.size() - 2);
        }
        r.value = std::string(Trim(v));
        return r;
    };
    // Marks the url( of an @import url(...) so the second pass does not count it again as a plain
    // url().
    std::vector<bool> imported(css.size(), false);
    for (size_t at = lower.find("@import"); at != std::string::npos; at = lower.find("@import", at + 7)) {
        size_t i = at + 7;
        while (i < css.size() && (css[i] == ' ' || css[i] == '\t' || css[i] == '\n' || css[i] == '\r')) ++i;
        if (i < css.size() && (css[i] == '"' || css[i] == '\'')) {
            const size_t close = css.find(css[i], i + 1);
            if (close == std::string::npos) continue;
            CssReferenceAt r;
            r.begin = i + 1;
            r.end = close;
            r.import = true;
            r.value = std::string(css.substr(i + 1, close - i - 1));
            refs.push_back(std::move(r));
        } else if (lower.compare(i, 4, "url(") == 0) {
            const size_t close = css.find(')', i + 4);
            if (close == std::string::npos) continue;
            refs.push_back(take(i + 4, close, true));
            std::fill(imported.begin() + static_cast<long>(i), imported.begin() + static_cast<long>(close), true);
        }
    }
    for (size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4)) {
        if (imported[at]) continue;
        const size_t close = css.find(')', at + 4);
        // No ')' after this url( means none follows any later one either, so the search ends.
        if (close == std::string::npos) break;
        CssReferenceAt r = take(at + 4, close, false);
        // Empty url() values and inline data: values name no file. Imports are kept even when
        // their value is empty.
        if (!r.value.empty() && !StartsWith(Lower(r.value), "data:")) refs.push_back(std::move(r));
    }
    std::sort(refs.begin(), refs.end(),
              [](const CssReferenceAt& a, const CssReferenceAt& b) { return a.begin < b.begin; });
    return refs;
}

CssReferences FindCssReferences(std::string_view css) {
    CssReferences refs;
    for (CssReferenceAt& r : ScanCssReferences(css)) (r.import ? refs.imports : refs.urls).push_back(std::move(r.value));
    return refs;
}

std::string RewriteCssReferences(std::string_view css,
                                 const std::function<std::optional<std::string>(const CssReferenceAt&)>& replace) {
    std::string out;
    out.reserve(css.size());
    size_t done = 0;
    for (const CssReferenceAt& r : ScanCssReferences(css)) {
        // A reference that begins inside text already rewritten is left as it is.
        if (r.begin < done) continue;
        // A nullopt from `replace` keeps the original reference unchanged.
        std::optional<std::string> to = replace(r);
        if (!to) continue;
        // Written as the reference was: in its quotes, or bare. Quotes,
        // parentheses, blanks, backslashes and control bytes would end the
        // address early: they are written as %XX.
        std::string safe;
        for (char c : *to) {
            const auto byte = static_cast<unsigned char>(c);
            // For example, a space becomes %20 and ')' becomes %29: the high nibble and then the
            // low nibble of the byte, in upper-case hex.
            if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '(' || c == ')') {
                static const char kHex[] = "0123456789ABCDEF";
                safe += '%';
                safe += kHex[byte >> 4];
                safe += kHex[byte & 15];
            } else {
                safe += c;
            }
        }
        out.append(css, done, r.begin - done);
        const std::string_view inner = Trim(css.substr(r.begin, r.end - r.begin));
        // A quoted import's span lies inside its quotes, so those quotes are copied around it
        // unchanged. A url("x") span holds its own quotes, which are written back around the new
        // value. Blanks inside url( ) are dropped.
        const bool inside_quotes = r.begin > 0 && (css[r.begin - 1] == '"' || css[r.begin - 1] == '\'');
        const char quote = !inside_quotes && !inner.empty() && (inner.front() == '"' || inner.front() == '\'')
                               ? inner.front()
                               : '\0';
        if (quote != '\0') out += quote;
        out += safe;
        if (quote != '\0') out += quote;
        // The closing quote or parenthesis is copied with the next stretch of untouched text.
        done = r.end;
    }
    out.append(css, done, std::string_view::npos);
    return out;
}

// Addresses are resolved against the first BASE, or else the page, and each appears once, in the
// order first found, filtered by `kinds`.
std::vector<std::string> FindAttachedFiles(const HtmlDocument& doc, std::string_view page,
                                           const AttachedKinds& kinds) {
    const std::string base = DocumentBase(doc, page);
    AttachedList list(page, base);
    auto add_srcset = [&](const std::string& value) {
        for (const std::string& a : SrcsetAddresses(value)) list.Add(a);
    };
    const std::vector<HtmlElement>& all = doc.elements();
    for (const HtmlElement& e : all) {
        const std::string_view t = e.tag;  // compared by size first
        // An element without attributes has nothing to fetch, except a STYLE, whose text holds
        // CSS.
        if (e.attributes.empty() && t != "STYLE") continue;
        if (kinds.images && e.Has("background")) list.Add(e.Attribute("background"));
        // CSS in a style attribute is read only when images are wanted, and then its imports are
        // added as well.
        if (kinds.images && !e.Attribute("style").empty()) list.AddCss(e.Attribute("style"), true);
        if (t == "IMG") {
            if (!kinds.images) continue;
            // Absent attributes read as empty and are ignored by Add, so each source attribute can
            // be offered without checking it first.
            list.Add(e.Attribute("src"));
            add_srcset(e.Attribute("srcset"));
            list.Add(e.Attribute("data-src"));
            add_srcset(e.Attribute("data-srcset"));
        } else if (t == "INPUT") {
            if (kinds.images && Lower(e.Attribute("type")) == "image") list.Add(e.Attribute("src"));
        } else if (t == "SOURCE") {
            // A SOURCE belongs to its VIDEO, AUDIO or PICTURE.
            const std::string media = e.parent >= 0 ? all[static_cast<size_t>(e.parent)].tag : std::string();
            // A SOURCE under a VIDEO counts as a video and one under an AUDIO as a sound. Under
            // anything else, such as PICTURE or no parent, it counts as an image.
            const bool wanted = media == "VIDEO" ? kinds.videos : media == "AUDIO" ? kinds.sounds : kinds.images;
            if (!wanted) continue;
            list.Add(e.Attribute("src"));
            add_srcset(e.Attribute("srcset"));
            add_srcset(e.Attribute("data-srcset"));
        } else if (t == "VIDEO" || t == "AUDIO") {
            if (t == "VIDEO" ? kinds.videos : kinds.sounds) list.Add(e.Attribute("src"));
            if (t == "VIDEO" && kinds.images) list.Add(e.Attribute("poster"));
        } else if (t == "LINK") {
            const std::string& rel = e.Attribute("rel");
            const std::string as = Lower(e.Attribute("as"));
            // Stylesheets are added whatever `kinds` says, as are preloaded styles and fonts
            // below.
            if (HasWord(rel, "stylesheet")) {
                list.Add(e.Attribute("href"));
            } else if (HasWord(rel, "icon") || HasWord(rel, "apple-touch-icon")) {
                if (kinds.images) list.Add(e.Attribute("href"));
            } else if (HasWord(rel, "preload")) {
                const bool wanted = as == "style" || as == "font" || (as == "image" && kinds.images) ||
                                    (as == "script" && kinds.scripts) || (as == "video" && kinds.videos) ||
                                    (as == "audio" && kinds.sounds);
                if (wanted) list.Add(e.Attribute("href"));
            }
        } else if (t == "SCRIPT") {
            if (kinds.scripts) list.Add(e.Attribute("src"));
        } else if (t == "EMBED") {
            if (kinds.plugins) list.Add(e.Attribute("src"));
        } else if (t == "OBJECT") {
            if (kinds.plugins) list.Add(e.Attribute("data"));
        } else if (t == "APPLET") {
            if (!kinds.plugins) continue;
            const std::string code_base = e.Attribute("codebase");
            const std::string archive = e.Attribute("archive");
            const std::string target = archive.empty() ? e.Attribute("code") : archive;
            if (target.empty()) continue;
            // A trailing '/' is added to the codebase so that it is treated as a folder and the
            // archive, or else the code, is combined under it. For example, codebase "classes"
            // with code "Main.class" gives ".../classes/Main.class".
            const std::string folder =
                code_base.empty() ? base : CombineURL(base, code_base + (EndsWith(code_base, "/") ? "" : "/"));
            list.Add(CombineURL(folder, target));
        } else if (t == "STYLE") {
            list.AddCss(e.text, kinds.images);
        }
    }
    // Hands over the collected addresses, moving them out of the list.
    return list.Take();
}

}  // namespace quillop::html
