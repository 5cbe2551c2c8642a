// The highlighting of the passages of a document that an older version does
// not hold. It works on the stored bytes, with a plain notion of tag: from a
// "<" to the next ">". The change decision is html/change.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"

namespace quillop::store {
struct TOptGene;
}  // namespace quillop::store

namespace quillop::viewing {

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

// The highlighting options the settings give: NbCharToCompare,
// MaxComparePeriod and the two colours.
CompareOptions HighlightOptions(const store::TOptGene& settings);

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

}  // namespace quillop::viewing
