// Which links of a page become elements: wildcard masks, domain lists and
// the order in which an element's rules are tried, plus the mask presets and
// helpers of the options dialog.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::store {

// An element's four rule texts (only one of the two mask texts is used).
struct LinkRules {
    std::string include_domains;
    std::string exclude_domains;
    std::string include_masks;
    std::string exclude_masks;
};

// Lower-case masks, sorted, without duplicates. In a mask "*" stands for any
// run of characters and "?" for one character.
using MaskList = std::vector<std::string>;

inline constexpr const char* kVideoMasks = "*.avi *.mpeg *.mpg *.divx *.mov *.qtw";
inline constexpr const char* kSoundMasks = "*.wav *.mp3 *.ogg *.mid *.midi *.ram *.au";
inline constexpr const char* kImageMasks =
    "*.gif *.jpg *.jpeg *.png *.bmp *.tif *.psd *.psp *.wmf *.ico *.ani";
inline constexpr const char* kArchiveMasks = "*.zip *.arj *.rar *.ace *.lha *.gz *.z";
inline constexpr const char* kExeMasks = "*.exe";
inline constexpr const char* kPageMasks =
    "*/ *.htm *.html *.php *.php3 *.shtm *.shtml *.xml *.cfm *.asp *.aspx";

// A rule text cut at ";" (and at spaces too with `as_masks`). With
// `as_masks` a bare word becomes "*word*" and a mask with a wildcard but no
// "." ends with "*". An empty text gives {"*"}; empty entries are dropped.
MaskList ParseMasks(std::string_view text, bool as_masks);
// A domain text: every entry matches anywhere in an address ("*d*").
MaskList ParseDomains(std::string_view text);
// `text` is lower-case. A mask without wildcards matches the equal text
// (`exact`) or any text holding it.
bool MatchMask(std::string_view text, std::string_view mask, bool exact);
// An empty text matches; an empty list matches nothing.
bool MatchAnyMask(std::string_view text, const MaskList& list, bool exact);

// The whole rule test for a link of a page: scheme refusals, include
// domains, include or exclude masks, exclude domains, then the black list
// (passed only by an included domain).
bool LinkPassesRules(const LinkRules& rules, std::string_view address,
                     const std::function<bool(const std::string&)>& black_listed);

// Masks proposed by the options dialog: "host/a/b/*" and "*.q.*/*".
std::string InDirectoryMask(std::string_view address);
std::string InSiteMask(std::string_view address);
// A preset group in a mask text, ignoring letter case.
std::string AddMaskGroup(std::string_view group, std::string_view text);
std::string RemoveMaskGroup(std::string_view group, std::string_view text);
bool HasMaskGroup(std::string_view group, std::string_view text);

}  // namespace quillop::store
