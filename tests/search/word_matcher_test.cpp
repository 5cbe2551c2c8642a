#include "search/word_matcher.h"

#include <gtest/gtest.h>

#include "search/record_search.h"

namespace quillop::search {
namespace {

struct Case {
    const char* text;
    const char* query;  // one word, as typed
    SearchMode mode;
    bool markup;
    int expected;
};

int CountOf(const Case& c, bool count_all = true) {
    const std::vector<QueryWord> words = ParseQuery(c.query);
    EXPECT_EQ(words.size(), 1u) << c.query;
    return WordMatcher(words.at(0), c.mode).Count(c.text, c.markup, count_all);
}

constexpr SearchMode kText = SearchMode::kText, kCode = SearchMode::kCode;

TEST(WordMatcher, CountsAsEachModeReadsTheText) {
    const Case cases[] = {
        // Word boundaries: a plain word never matches inside a longer one.
        {"a cat, the category and concat", "cat", kText, true, 1},
        {"a cat, the category and concat", "cat", kCode, false, 1},
        {"nation, nations", "*tion", kText, true, 1},
        {"nation, nations", "*tion", kCode, false, 1},
        {"category", "cat*", kText, true, 1},
        {"concatenate", "*cat*", kCode, false, 1},
        {"cat cat. cat!", "cat", kCode, false, 3},
        // Case and accents: text mode by class, code mode exactly.
        {"Été comme été, ete", "ete", kText, true, 3},
        {"Été comme été, ete", "ete", kCode, false, 1},
        {"Été", "été", kText, true, 1},
        {"ÉTÉ été", "été", kCode, false, 1},
        {"Garçon", "garcon", kText, true, 1},
        {"Łódź łódź", "łódź", kText, true, 2},  // a letter outside the classes, either case
        {"Lodz", "łódź", kText, true, 0},
        // Masks: "?" is one character, in both modes.
        {"mask mosk msk", "m?sk", kText, true, 2},
        {"méta", "m?ta", kCode, false, 1},
        // Mark-up: tags skipped, references read, attributes not text.
        {"<img alt=\"zebra\"> no stripes", "zebra", kText, true, 0},
        {"<img alt=\"zebra\"> no stripes", "zebra", kCode, false, 1},
        {"<p>hello</p>", "hello", kCode, false, 0},  // ">" is no separator in code mode
        {"<p>hello</p>", "hello", kText, true, 1},
        {"caf&eacute; cafe", "café", kText, true, 2},
        {"caf&#233;", "cafe", kText, true, 1},
        {"c<b>a</b>t", "cat", kText, true, 1},
        {"cat<b>egory</b>", "cat", kText, true, 0},   // one word on screen
        {"cat</b>egory", "cat", kText, true, 1},      // a closing tag ends a word
        {"cat<br>egory", "cat", kText, true, 1},
        {"<!-- cat --> dog", "cat", kText, true, 0},
        {"a &lt; cat", "cat", kText, true, 1},
        {"5 < cat", "cat", kText, true, 1},          // "<" that opens no tag is text
        // A phrase: white space and tags between its words are one blank.
        {"big\n  <i>red</i> dog", "\"big red dog\"", kText, true, 1},
        {"big&nbsp;red", "\"big red\"", kText, true, 1},
        {"bigred", "\"big red\"", kText, true, 0},
        {"big red", "\"big red\"", kCode, false, 1},
        // Text that is not mark-up keeps its "<".
        {"<b>cat</b>", "cat", kText, false, 1},
        {"x<b>cat", "b", kText, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountOf(c), c.expected) << "\"" << c.query << "\" in \"" << c.text << "\" ("
                                          << (c.mode == kText ? "text" : "code") << ")";
    }
}

TEST(WordMatcher, WithoutCountingAWordFoundCountsOnce) {
    EXPECT_EQ(CountOf({"cat cat cat", "cat", kText, true, 0}, false), 1);
    EXPECT_EQ(CountOf({"cat cat cat", "cat", kCode, false, 0}, false), 1);
}

TEST(WordMatcher, TextClassesWorkOnCharactersNotBytes) {
    // "é" is two bytes in UTF-8: a mask takes it whole, and the byte
    // that follows "l" in "lé" is no word end.
    EXPECT_EQ(CharClass(U'É'), U'e');
    EXPECT_EQ(CharClass(U'\u00A0'), U' ');
    EXPECT_EQ(CountOf({"lézard", "l", kText, true, 0}), 0);
    EXPECT_EQ(CountOf({"lézard", "l?zard", kText, true, 0}), 1);
}

TEST(DecodePage, DecodesByTheNamedCharsetAndKeepsValidUtf8) {
    EXPECT_EQ(DecodePage("caf\xE9", "text/html; charset=iso-8859-1"), "café");
    EXPECT_EQ(DecodePage("café", "text/html"), "café");
    EXPECT_EQ(DecodePage("caf\xE9", "text/html"), "café");  // not UTF-8: Windows-1252
    EXPECT_EQ(DecodePage("<meta charset=\"windows-1250\">\xB3\xF3\x64\x9F", ""),
              "<meta charset=\"windows-1250\">łódź");
}

}  // namespace
}  // namespace quillop::search
