// Comparing versions of a document: the change decision made after a
// download (Different, NearlyIdentical, Identical), and the highlighting of
// the passages of a document that an older version does not hold.
//
// Both work on the stored bytes, with a plain notion of tag: from a "<" to
// the next ">".
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"

namespace quillop {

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

// Lets another thread stop a long comparison, or let it run past its time.
struct CompareControl {
    std::atomic<bool> stop{false};
    std::atomic<bool> run_on{false};
};

struct CompareOptions {
    int run_length = 20;          // NbCharToCompare (15 for folder listings)
    int max_seconds = 3;          // MaxComparePeriod; 0 or less: no limit
    uint32_t font_colour = 0;     // 0x00BBGGRR
    uint32_t back_colour = 0x66FFFF;
    const Clock* clock = nullptr;         // the engine clock when null
    CompareControl* control = nullptr;    // may be null
    // Long searches switch to an index of the reference; the output is the
    // same with or without it (the tests compare both).
    bool use_index = true;
    // Builds the index before the first search instead of when searches
    // get long (for the tests that compare both searches).
    bool index_at_once = false;
};

struct TOptGene;
// The highlighting options the settings give: NbCharToCompare,
// MaxComparePeriod and the two colours.
CompareOptions HighlightOptions(const TOptGene& settings);

// The opening and closing highlight marks.
std::string OpeningMark(uint32_t font_colour, uint32_t back_colour);
constexpr std::string_view kClosingMark = "</SpAn>";

// The document with the passages that `reference` does not hold wrapped in
// highlight marks. The output is the document's bytes and the marks only.
std::string CompareHtml(std::string_view reference, std::string_view document,
                        const CompareOptions& options);

// The text segments of `text` (outside tags) that hold more than blanks,
// each wrapped in the marks.
std::string MarkRun(std::string_view text, std::string_view open, std::string_view close);

}  // namespace quillop
