// One record's part of a search: what the main thread takes from the
// tables (`PrepareRecord`), the searchable text a worker builds from it
// (the page's text, the marker " &QuillopHtmlEnd ", then the notes, the
// name and the address), and the verdict on that text: the total of
// occurrences, whether the record is a result, and a line per word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/query.h"
#include "search/word_matcher.h"

namespace quillop::store {
class TElement;
}  // namespace quillop::store
namespace quillop::xbase {
class FileSystem;
}  // namespace quillop::xbase

namespace quillop::search {

// What a search looks for, where, and how it counts.
struct SearchOptions {
    std::string query;
    SearchMode mode = SearchMode::kText;
    bool pages = true, notes = true, titles = true, addresses = true;
    bool count = true;  // every occurrence, else presence only
    int min_age_days = 0;  // 0: no limit
    int max_age_days = 0;  // 0: no limit
};

// The words of a query ready to be counted.
struct PreparedQuery {
    std::vector<QueryWord> words;
    std::vector<WordMatcher> matchers;  // one per word
};
PreparedQuery PrepareQuery(std::string_view query, SearchMode mode);

// One record as the main thread hands it to a worker.
struct RecordInput {
    uint32_t recno = 0;
    std::string page_file;     // empty: the page is not searched
    std::string content_type;  // names the page's character set, if any
    bool page_is_html = false;
    std::string extra;         // notes, name and address, each between blanks
};

// Reads the current record of `e` (MAIN). The page is searched when the
// options ask for pages and the element is a document whose content is
// HTML or text.
RecordInput PrepareRecord(store::TElement& e, const SearchOptions& options);

inline constexpr std::string_view kPageEndMarker = " &QuillopHtmlEnd ";

struct SearchableText {
    std::string text;
    size_t page_end = 0;  // where the marker begins
    bool page_is_html = false;
};

// The searchable text of a record: the page read whole and decoded to
// UTF-8 by its character set (a file that cannot be read gives no page
// text), the marker, the extra texts, " x". Runs on any thread; `out`'s
// buffer is used again.
void BuildSearchableText(const RecordInput& input, xbase::FileSystem& fs, SearchableText* out);

enum class LineKind { kFound, kNotFound, kCancelled };
struct WordLine {
    size_t word = 0;  // index in the query's words
    int count = 0;
    LineKind kind = LineKind::kFound;
};

struct RecordVerdict {
    uint32_t recno = 0;
    int total = 0;
    // Not ended by a missing required word or a present excluded one, and
    // a total above 0.
    bool result = false;
    std::vector<WordLine> lines;
};

// Counts the words in `text`: required words in order (a missing one ends
// the record), then excluded words (a present one ends it), then optional
// words. Without `count_all` a word found adds 1.
RecordVerdict SearchText(const SearchableText& text, const PreparedQuery& query, bool count_all);

// The verdict's lines, in the program's language.
std::vector<std::string> VerdictLines(const PreparedQuery& query, const RecordVerdict& verdict);

// The page bytes as UTF-8: decoded by the character set that the content
// type, a byte-order mark or the page itself names; a page that names none
// stays as it is when it is valid UTF-8 and is read as Windows-1252
// otherwise.
std::string DecodePage(std::string_view bytes, std::string_view content_type);
void DecodePageInPlace(std::string& page, std::string_view content_type);

}  // namespace quillop::search
