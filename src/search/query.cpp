/*
 * Parses typed search queries into words with +/- rules, quotes and * wildcards, reads and writes
 * alarm conditions made of a query, a comparison sign and a count, picks the single word a page
 * search looks for, and keeps the history of recent queries. The functions are independent text
 * transforms; SearchHistory alone holds state, an ordered list of distinct trimmed queries, newest
 * first and at most kMaxEntries long, loaded from and saved to one settings section.
 */
#include "search/query.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "store/ini_file.h"

namespace quillop::search {

using store::IniFile;

namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '\t'; }

// `text` cut to at most `chars` UTF-8 characters.
std::string CutChars(std::string text, size_t chars) {
    // Counts lead bytes, skipping continuation bytes, and cuts before the (chars+1)th character.
    // Example: "héllo" with chars 2 reaches 'l' at byte 3 with count 2 and keeps "hé".
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == chars) {
            text.resize(i);
            break;
        }
    }
    return text;
}

constexpr const char* kHistorySection = "LastSearchs";

}  // namespace

std::vector<QueryWord> ParseQuery(std::string_view text) {
    std::vector<QueryWord> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) ++i;
        if (i >= text.size()) break;
        QueryWord w;
        // At most one sign, before the quote or the word.
        if (text[i] == '+' || text[i] == '-') {
            w.rule = text[i] == '+' ? WordRule::kRequired : WordRule::kExcluded;
            ++i;
        }
        std::string raw;
        if (i < text.size() && text[i] == '"') {
            // A quoted word keeps its separators; without a closing quote it takes the rest of the
            // text.
            const size_t close = text.find('"', i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close;
            raw = std::string(text.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            const size_t start = i;
            while (i < text.size() && !IsSeparator(text[i])) ++i;
            raw = std::string(text.substr(start, i - start));
            raw.erase(std::remove(raw.begin(), raw.end(), '"'), raw.end());
        }
        // shown keeps the stars and the full length; text loses both.
        w.shown = raw;
        if (!raw.empty() && raw.front() == '*') {
            w.open_start = true;
            raw.erase(0, 1);
        }
        if (!raw.empty() && raw.back() == '*') {
            w.open_end = true;
            raw.pop_back();
        }
        w.text = CutChars(std::move(raw), kMaxWordChars);
        // Words left empty are dropped. Example: "+ a" gives a required empty word, then "a", so
        // only "a" remains.
        if (!w.text.empty()) words.push_back(std::move(w));
    }
    return words;
}

bool AlarmCondition::Holds(int total) const {
    switch (comparison) {
        case Comparison::kMore: return total > count;
        case Comparison::kExactly: return total == count;
        case Comparison::kLess: return total < count;
    }
    return false;
}

AlarmCondition ParseAlarmCondition(std::string_view condition) {
    AlarmCondition c;
    const std::string_view trimmed = TrimRight(condition);
    // The stored form ends with the comparison and two characters; a typed
    // one may hold a longer number.
    size_t at = trimmed.find_last_of("><=");
    if (at != std::string_view::npos &&
        (trimmed.substr(at + 1).find_first_not_of(" 0123456789") != std::string_view::npos ||
         trimmed.substr(at + 1).find_first_of("0123456789") == std::string_view::npos)) {
        at = std::string_view::npos;
    }
    if (at == std::string_view::npos) {
        c.query = std::string(Trim(trimmed));
        return c;
    }
    c.query = std::string(Trim(trimmed.substr(0, at)));
    c.comparison = trimmed[at] == '=' ? Comparison::kExactly
                   : trimmed[at] == '<' ? Comparison::kLess
                                        : Comparison::kMore;
    int n = 0;
    for (char ch : trimmed.substr(at + 1)) {
        // Capped at 1000000 so a long run of digits cannot overflow.
        if (ch >= '0' && ch <= '9') n = std::min(n * 10 + (ch - '0'), 1000000);
    }
    c.count = n;
    return c;
}

std::string FormatAlarmCondition(std::string_view query, Comparison comparison, int count) {
    const std::string_view q = Trim(query);
    if (q.empty()) return {};
    char number[8];
    // Clamped to 0..99 and right-aligned in two characters: "news", kMore, 5 gives "news> 5",
    // which ParseAlarmCondition reads back since spaces are allowed.
    std::snprintf(number, sizeof number, "%2d", std::clamp(count, 0, 99));
    const char sign = comparison == Comparison::kExactly ? '=' : comparison == Comparison::kLess ? '<' : '>';
    return std::string(q) + sign + number;
}

std::string PageSearchWord(std::string_view query) {
    std::string_view q = Trim(query);
    std::string word;
    const size_t quote = q.find('"');
    if (quote != std::string_view::npos && q.find('"', quote + 1) != std::string_view::npos &&
        q.substr(0, quote).find(' ') == std::string_view::npos) {
        const size_t close = q.find('"', quote + 1);
        word = std::string(q.substr(0, quote)) + std::string(q.substr(quote + 1, close - quote - 1));
    } else {
        word = std::string(q.substr(0, q.find(' ')));
        word.erase(std::remove(word.begin(), word.end(), '"'), word.end());
    }
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.erase(0, 1);
    if (!word.empty() && word.front() == '*') word.erase(0, 1);
    if (!word.empty() && word.back() == '*') word.pop_back();
    const size_t mask = word.find('?');
    // The word stops at the first '?'.
    if (mask != std::string::npos) word.resize(mask);
    return word;
}

void SearchHistory::Load(const IniFile& settings) {
    entries_.clear();
    for (const std::string& line : settings.SectionLines(kHistorySection)) {
        const std::string_view t = Trim(line);
        // Blank lines, duplicates and lines beyond kMaxEntries are skipped, in file order.
        if (!t.empty() && entries_.size() < kMaxEntries &&
            std::find(entries_.begin(), entries_.end(), t) == entries_.end()) {
            entries_.emplace_back(t);
        }
    }
}

void SearchHistory::Save(IniFile& settings) const { settings.SetSectionLines(kHistorySection, entries_); }

void SearchHistory::Use(std::string_view query) {
    const std::string q(Trim(query));
    if (q.empty()) return;
    // Removing first moves an existing query to the front instead of listing it twice.
    Remove(q);
    entries_.insert(entries_.begin(), q);
    if (entries_.size() > kMaxEntries) entries_.resize(kMaxEntries);
}

void SearchHistory::Remove(std::string_view query) {
    entries_.erase(std::remove(entries_.begin(), entries_.end(), Trim(query)), entries_.end());
}

}  // namespace quillop::search
