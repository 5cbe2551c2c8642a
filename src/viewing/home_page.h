// The home page: the program's template with its placeholders filled (the
// version, the date, a tip of the day, the store's statistics), and the
// tips, read from a list where each tip begins with "-".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::viewing {

// The tips of a tips file: its lines after "[Tips]" (or all of them); a line
// beginning with "-" starts a tip, others continue the one above with one
// blank. A file whose first tip line does not begin with "-" has none.
std::vector<std::string> ParseTips(std::string_view text);

// The index of the tip after `last` among `count` (wrapping round); -1
// without tips.
int NextTip(int last, int count);

// A tip as HTML: escaped, the product's name drawn in its two colours.
std::string TipHtml(std::string_view tip);

// The statistics table: the documents and attached files of the store.
std::string StatsHtml(int64_t documents, int64_t attached_files);

// Downloaded HTML (the update checker's texts) made safe to show: only
// plain formatting elements are kept (paragraphs, lists, tables, emphasis,
// links and pictures), with no attributes but a link's or picture's http
// or https address, a class and a title; scripts, styles, frames, forms and
// their contents are dropped, and every text is escaped again.
std::string SanitizeHtml(std::string_view html);

struct HomeValues {
    std::string version, date, tip, stats;  // HTML
    std::string update, news;                // HTML from elsewhere, sanitised when filled
};
// The template with every <acronym> placeholder whose text names a slot
// (ignoring case) replaced by its value; other ones stay as they are.
std::string FillHomePage(std::string_view page, const HomeValues& values);

}  // namespace quillop::viewing
