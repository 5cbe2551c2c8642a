// The change decision made after a download: whether a fresh copy of a
// document is Different, NearlyIdentical or Identical to the stored one,
// by the element's kind, type and options. It works on the stored bytes,
// with a plain notion of tag: from a "<" to the next ">". The highlighting
// of what changed is the viewing's (viewing/compare.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillop::html {

enum class ChangeVerdict { kDifferent, kNearlyIdentical, kIdentical };
const char* VerdictName(ChangeVerdict verdict);

// Whether the fresh copy differs from the stored file byte for byte (a
// missing or unreadable file differs).
bool ContentDiffers(std::string_view fresh, const std::string& stored_file);
bool ContentDiffers(std::string_view fresh, std::string_view stored);

// The texts of two versions, tags and everything but letters and digits left
// out, compared exactly. Text added after the end of the other version
// counts as a difference.
bool SameTextOnly(std::string_view fresh, const std::string& stored_file);
bool SameTextOnly(std::string_view fresh, std::string_view stored);

// The texts of a download date that a page may show, in the order they are
// tried: day of the month, short day name with ".", day name, month name,
// " yy", " yyyy".
std::vector<std::string> DateForms(double date, const std::string& locale_name = "C");

// Letters only, without regard to case, scripts left out; one passage that
// names the download date (`date_forms`) may differ.
bool SameIgnoringNumbers(std::string_view fresh, const std::string& stored_file,
                         const std::vector<std::string>& date_forms);
bool SameIgnoringNumbers(std::string_view fresh, std::string_view stored,
                         const std::vector<std::string>& date_forms);

// Whether `s` holds a letter or a digit outside its tags.
bool HoldsText(std::string_view s);

// What the decision needs to know of the element and the settings.
struct ChangeRules {
    bool main_document = true;        // an address of MAIN, not an attached file
    bool html_or_text = true;         // its HTML-page or text test holds
    std::string content_type;         // lower case
    bool ignore_small_changes = false;
    bool compare_text_only = true;    // the setting CompareTextOnly
    std::vector<std::string> date_forms;  // DateForms of the download date
};
ChangeVerdict DecideChange(std::string_view fresh, std::string_view stored,
                           const ChangeRules& rules);
ChangeVerdict DecideChange(std::string_view fresh, const std::string& stored_file,
                           const ChangeRules& rules);

}  // namespace quillop::html
