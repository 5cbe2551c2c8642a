/*
 * Turns an element's rule texts into lower-case mask lists and tests page links against them, and
 * edits the preset mask groups of the options dialog as space-separated text. ParseMasks and
 * ParseDomains feed MatchAnyMask, which LinkPassesRules calls in a fixed order of refusals, and
 * the first failing test rejects the link. The group helpers compare masks without regard to case
 * through Tokens and rewrite the text with Tidy.
 */
#include "store/link_rules.h"

#include <algorithm>
#include <cctype>

#include "store/address_codec.h"
#include "base/text.h"
#include "store/url_resolve.h"

namespace quillop::store {

namespace {

// Cuts at any separator character and trims each piece, keeping empty pieces: "a;;b" gives "a",
// "", "b", a trailing separator adds a final "", and an empty text gives one "". The loop ends
// once `start` passes the end, one past the last separator.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        out.emplace_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

void SortUnique(MaskList& list) {
    // std::unique drops only adjacent repeats, so the sort must come first.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

bool HasWildcard(std::string_view mask) { return mask.find_first_of("*?") != std::string_view::npos; }

// The masks of a preset group or of a mask text, for comparisons.
std::vector<std::string> Tokens(std::string_view text) {
    // Splits at spaces, commas and semicolons, lower-cases each piece and drops empty ones, so
    // "*.GIF, *.jpg" gives "*.gif" and "*.jpg".
    std::vector<std::string> out;
    for (std::string& t : SplitAt(text, " ,;")) {
        if (!t.empty()) out.push_back(Lower(t));
    }
    return out;
}

bool HasToken(const std::vector<std::string>& tokens, const std::string& mask) {
    return std::find(tokens.begin(), tokens.end(), mask) != tokens.end();
}

std::string Tidy(std::string text) {
    // Collapses each run of spaces into one, trims, and adds one trailing space: "  *.gif   *.png"
    // gives "*.gif *.png ".
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    out = std::string(Trim(out));
    return out + " ";
}

}  // namespace

MaskList ParseMasks(std::string_view text, bool as_masks) {
    MaskList list;
    if (text.empty()) return {"*"};
    // Mask texts also split at spaces, other texts only at ";". Entries are lower-cased before any
    // wildcard is added.
    for (std::string entry : SplitAt(text, as_masks ? "; " : ";")) {
        // Two separators in a row leave an empty entry: as a mask it would
        // become "**" and match everything, so it is dropped.
        if (entry.empty()) continue;
        entry = Lower(entry);
        if (as_masks) {
            // A bare word such as "gif" becomes "*gif*"; a wildcard mask without a dot gets a
            // trailing "*", so "pic?" becomes "pic?*"; a mask with a dot, such as "*.jpg", stays
            // as written.
            const bool dot = entry.find('.') != std::string::npos;
            if (!HasWildcard(entry) && !dot) {
                entry = "*" + entry + "*";
            } else if (HasWildcard(entry) && !dot && entry.back() != '*') {
                entry += "*";
            }
        }
        list.push_back(entry);
    }
    // A text of separators only, such as ";;", still gives {"*"}.
    if (list.empty()) list.push_back("*");
    SortUnique(list);
    return list;
}

MaskList ParseDomains(std::string_view text) {
    MaskList list;
    // Unlike ParseMasks, a blank text gives an empty list, which LinkPassesRules reads as no
    // domain rule.
    if (Trim(text).empty()) return list;
    // ParseMasks drops empty entries, so `d` always has a front and back; "example.org" becomes
    // "*example.org*".
    for (std::string d : ParseMasks(text, false)) {
        if (d.front() != '*') d.insert(d.begin(), '*');
        if (d.back() != '*') d.push_back('*');
        list.push_back(d);
    }
    SortUnique(list);
    return list;
}

bool MatchMask(std::string_view text, std::string_view mask, bool exact) {
    // The two common masks are answered without the wildcard matcher; "*.*" asks only for a dot
    // anywhere.
    if (mask == "*") return true;
    if (mask == "*.*") return text.find('.') != std::string_view::npos;
    if (!HasWildcard(mask)) return exact ? text == mask : text.find(mask) != std::string_view::npos;
    // Every way of matching is tried: "*.gif" matches "x.gif.com/a.gif".
    return WildcardMatch(mask, text);
}

bool MatchAnyMask(std::string_view text, const MaskList& list, bool exact) {
    // The text is lower-cased here because the masks from ParseMasks and ParseDomains are already
    // lower-case.
    const std::string lower = Lower(text);
    if (lower.empty()) return true;
    for (const std::string& mask : list) {
        if (MatchMask(lower, mask, exact)) return true;
    }
    return false;
}

bool LinkPassesRules(const LinkRules& rules, std::string_view address,
                     const std::function<bool(const std::string&)>& black_listed) {
    // The four rule texts are parsed again on every call.
    const MaskList include_domains = ParseDomains(rules.include_domains);
    const MaskList exclude_domains = ParseDomains(rules.exclude_domains);
    // Include masks win: the exclude masks are used only when the include text is blank.
    const bool including = !Trim(rules.include_masks).empty();
    const bool excluding = !including && !Trim(rules.exclude_masks).empty();
    const MaskList masks =
        including ? ParseMasks(rules.include_masks, true) : excluding ? ParseMasks(rules.exclude_masks, true) : MaskList{};
    const std::string lower = Lower(address);
    // javascript: and mailto: links are refused before any rule is tried.
    if (StartsWith(lower, "javascript:") || StartsWith(lower, "mailto:")) return false;
    // `in_domain` is true only when an include domain list exists and matches, and it later lets a
    // black-listed link through.
    const bool in_domain = !include_domains.empty() && MatchAnyMask(address, include_domains, true);
    if (!include_domains.empty() && !in_domain) return false;
    if (including && !MatchAnyMask(address, masks, true)) return false;
    if (excluding && MatchAnyMask(address, masks, true)) return false;
    if (!exclude_domains.empty() && MatchAnyMask(address, exclude_domains, true)) return false;
    // The black list is consulted last, and only when a callback is given.
    if (black_listed && black_listed(std::string(address)) && !in_domain) return false;
    return true;
}

std::string InDirectoryMask(std::string_view address) {
    std::string folder = FolderOfAddress(WithoutCredentials(address));
    const size_t slash = folder.rfind('/');
    if (slash != std::string::npos) folder.resize(slash + 1);
    const size_t scheme = folder.find("//");
    if (scheme != std::string::npos) folder.erase(0, scheme + 2);
    return folder + "*";
}

std::string InSiteMask(std::string_view address) {
    std::string host = ExtractServerName(WithoutCredentials(address));
    const size_t scheme = host.find("//");
    if (scheme != std::string::npos) host.erase(0, scheme + 2);
    // A host with fewer than two dots, or whose first label parses as a positive number such as an
    // IPv4 address, is returned unchanged.
    const size_t first = host.find('.');
    if (first == std::string::npos) return host;
    const size_t second = host.find('.', first + 1);
    if (second == std::string::npos) return host;
    const std::string label = host.substr(0, first);
    bool ok = false;
    if (ParseNumber(label, &ok) > 0 && ok) return host;
    return "*" + host.substr(first, second - first + 1) + "*/*";
}

std::string AddMaskGroup(std::string_view group, std::string_view text) {
    std::string out(text);
    // The text keeps its own spelling; only group masks missing from it, compared in lower case,
    // are appended.
    const std::vector<std::string> present = Tokens(text);
    for (const std::string& mask : Tokens(group)) {
        if (!HasToken(present, mask)) out += " " + mask;
    }
    return Tidy(out);
}

std::string RemoveMaskGroup(std::string_view group, std::string_view text) {
    // Nothing is removed unless every mask of the group is present; commas and semicolons between
    // the remaining words become spaces.
    if (!HasMaskGroup(group, text)) return std::string(text);
    const std::vector<std::string> masks = Tokens(group);
    std::string out;
    for (const std::string& word : SplitAt(text, " ,;")) {
        if (!word.empty() && !HasToken(masks, Lower(word))) out += word + " ";
    }
    return Tidy(out);
}

bool HasMaskGroup(std::string_view group, std::string_view text) {
    // An empty group has no tokens and so counts as present.
    const std::vector<std::string> present = Tokens(text);
    for (const std::string& mask : Tokens(group)) {
        if (!HasToken(present, mask)) return false;
    }
    return true;
}

}  // namespace quillop::store
