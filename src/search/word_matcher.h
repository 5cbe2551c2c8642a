// Counting the occurrences of one query word in a text, in the two modes of
// a search.
//
// Code mode compares bytes exactly (case counts); "?" matches any one
// character. Text mode reads the text as a reader sees it: it compares
// characters by class (a/à/â/ä, e/é/è/ê/ë, i/î/ï, o/ô/ö, u/ù/û/ü and c/ç
// are one class each, every white-space character is one class, any other
// letter matches itself in either case); in mark-up it skips tags and
// comments, reads a character reference (at most 10 bytes up to its ";")
// as the one character it stands for, lets a run of white space and tags
// match one white-space character of the word, and takes a closing tag or
// "<br" right after a match for a word end.
//
// A match needs a word boundary before it (unless the word has a leading
// "*") and after it (unless it has a trailing "*"): the start or end of the
// text, or a separator (line feed, carriage return, blank and
// ! " ' ( ) * + , - . / : ; ? @ [ \ ] _ { | } ~; in text mode also "<",
// ">" and any white space). Every position is a possible start; after a
// match the scan goes on behind it.
//
// Texts are UTF-8. A matcher keeps no state between calls and may be used
// from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "search/query.h"

namespace quillop::search {

enum class SearchMode { kText, kCode };

class WordMatcher {
public:
    WordMatcher(const QueryWord& word, SearchMode mode);

    // The occurrences of the word in `text`; with `count_all` false, 1 at
    // the first one. `markup` (text mode only) reads `text` as HTML.
    int Count(std::string_view text, bool markup, bool count_all) const;

private:
    int CountCode(std::string_view text, bool count_all) const;
    int CountText(std::string_view text, bool markup, bool count_all) const;
    // The end of a text-mode match of the whole word starting at `at`, or
    // npos.
    size_t MatchTextAt(std::string_view text, size_t at, bool markup) const;

    SearchMode mode_;
    bool open_start_, open_end_;
    std::string bytes_;            // code mode: the word
    std::vector<char32_t> chars_;  // text mode: the word's classes; 0 is "?"
    // Text mode: the bytes that may begin the word's first character.
    std::array<bool, 256> first_byte_{};
};

// The class of a character in text mode: accented vowels and c-cedilla
// become their plain letter, white space becomes a blank, letters their
// lower case.
char32_t CharClass(char32_t c);

}  // namespace quillop::search
