// Search queries: the words of a query with their rules and masks, the
// comparison that ends an alarm's condition, the history of queries, and
// the word a search hands to the page-search box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillop::store {
class IniFile;
}  // namespace quillop::store

namespace quillop::search {

enum class WordRule { kOptional, kRequired, kExcluded };

struct QueryWord {
    std::string text;        // what is compared: no sign, quotes or outer "*"
    std::string shown;       // as the result lines name it: no sign, no quotes
    WordRule rule = WordRule::kOptional;
    bool open_start = false;  // a leading "*": no word boundary needed before
    bool open_end = false;    // a trailing "*": none needed after
};

// The longest word compared, in characters; longer words are cut.
constexpr size_t kMaxWordChars = 250;

// The words of `text`, separated by blanks, "," and ";". A word may be a
// phrase in double quotes (a sign before the quote applies to it); "+"
// makes a word required, "-" excluded. Inside a word "?" stands for any
// one character. Words left empty are dropped.
std::vector<QueryWord> ParseQuery(std::string_view text);

enum class Comparison { kMore, kExactly, kLess };

// An alarm's condition: the query, a comparison and a number of
// occurrences, stored as the query, one of ">", "=", "<", and the number on
// two characters ("%2.0d").
struct AlarmCondition {
    std::string query;
    Comparison comparison = Comparison::kMore;
    int count = 0;
    bool Holds(int total) const;
};

// Reads a condition: its last ">", "=" or "<" ends the query when only a
// number follows it (the stored form has two characters there). A
// condition without one is all query, and holds for more than 0
// occurrences.
AlarmCondition ParseAlarmCondition(std::string_view condition);
// The stored form. The number is kept within its two characters (0..99);
// an empty query gives an empty condition.
std::string FormatAlarmCondition(std::string_view query, Comparison comparison, int count);

// The word a search hands to the page-search box: a quoted phrase without
// its quotes, else the text up to the first blank without double quotes;
// a leading "+" or "-" and a leading and trailing "*" removed, and cut at
// its first "?".
std::string PageSearchWord(std::string_view query);

// The queries of earlier searches, newest first, at most 40, kept one a
// line in the section "LastSearchs" of the settings file.
class SearchHistory {
public:
    static constexpr size_t kMaxEntries = 40;
    void Load(const store::IniFile& settings);
    void Save(store::IniFile& settings) const;
    // Moves `query` (trimmed) to the top; an empty query is not kept.
    void Use(std::string_view query);
    void Remove(std::string_view query);
    void Clear() { entries_.clear(); }
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace quillop::search
