/*
 * Tests query parsing: words, phrases, signs, masks and the separators between them. Alarm
 * conditions are read and written with a comparison sign and a two-character count. Other tests
 * take the first plain word for the in-page search, and keep a search history that is capped,
 * newest first and without duplicates. The history's round trip through an IniFile is checked as
 * well.
 */
#include "search/query.h"

#include <gtest/gtest.h>

#include "store/ini_file.h"

namespace quillop::search {

using store::IniFile;
namespace {

// Renders parsed words as "+" or "-" for required or excluded, "*" on each open end, and the text
// in brackets, joined by " | ".
std::string Describe(const std::vector<QueryWord>& words) {
    std::string out;
    for (const QueryWord& w : words) {
        if (!out.empty()) out += " | ";
        out += w.rule == WordRule::kRequired ? "+" : w.rule == WordRule::kExcluded ? "-" : "";
        out += w.open_start ? "*" : "";
        out += "[" + w.text + "]";
        out += w.open_end ? "*" : "";
    }
    return out;
}

TEST(Query, WordsPhrasesSignsAndMasks) {
    // Commas and semicolons separate like spaces. Lone signs, an empty phrase or a bare star give
    // no word, and an unclosed phrase runs to the end of the query.
    const std::pair<const char*, const char*> cases[] = {
        {"alpha +beta -gamma", "[alpha] | +[beta] | -[gamma]"},
        {"one,two;three", "[one] | [two] | [three]"},
        {"+\"big red dog\" -\"cat, dog\"", "+[big red dog] | -[cat, dog]"},
        {"*tion cat* *mid*", "*[tion] | [cat]* | *[mid]*"},
        {"m?sk  ", "[m?sk]"},
        {"+ - \"\" *", ""},
        {"\"unclosed phrase", "[unclosed phrase]"},
    };
    for (const auto& [query, expected] : cases) EXPECT_EQ(Describe(ParseQuery(query)), expected) << query;
}

// Comparisons are strict: "> 5" holds for 6 but not 5. The count is written in two characters: 5
// becomes " 5", and 150 is clamped to 99 when written but read back as 150.
TEST(Query, AlarmConditionsReadAndWriteTheirTwoCharacterNumber) {
    AlarmCondition c = ParseAlarmCondition("+price -sold > 5");
    EXPECT_EQ(c.query, "+price -sold");
    EXPECT_EQ(c.comparison, Comparison::kMore);
    EXPECT_EQ(c.count, 5);
    EXPECT_TRUE(c.Holds(6));
    EXPECT_FALSE(c.Holds(5));
    c = ParseAlarmCondition("offer=12");
    EXPECT_EQ(c.comparison, Comparison::kExactly);
    EXPECT_TRUE(c.Holds(12));
    c = ParseAlarmCondition("offer< 3");
    EXPECT_TRUE(c.Holds(2));
    EXPECT_FALSE(c.Holds(3));
    // No comparison: the whole text is the query, one occurrence is enough.
    c = ParseAlarmCondition("a=b offer");
    EXPECT_EQ(c.query, "a=b offer");
    EXPECT_TRUE(c.Holds(1));
    EXPECT_FALSE(c.Holds(0));

    EXPECT_EQ(FormatAlarmCondition("price", Comparison::kMore, 5), "price> 5");
    EXPECT_EQ(FormatAlarmCondition("price", Comparison::kLess, 42), "price<42");
    // Numbers above 99 stay within their two characters.
    EXPECT_EQ(FormatAlarmCondition("price", Comparison::kExactly, 150), "price=99");
    EXPECT_EQ(ParseAlarmCondition(FormatAlarmCondition("price", Comparison::kExactly, 150)).count, 99);
    c = ParseAlarmCondition("price>150");
    EXPECT_EQ(c.query, "price");
    EXPECT_EQ(c.count, 150);
    EXPECT_EQ(ParseAlarmCondition("a>b").query, "a>b");
    EXPECT_EQ(FormatAlarmCondition("  ", Comparison::kMore, 1), "");
}

TEST(Query, ThePageSearchGetsTheFirstWord) {
    // Signs, stars and quotes are dropped. The word stops at a mask character, as "m?sk" gives
    // "m", and a phrase is kept whole.
    EXPECT_EQ(PageSearchWord("+*nation* other"), "nation");
    EXPECT_EQ(PageSearchWord("\"big red\" dog"), "big red");
    EXPECT_EQ(PageSearchWord("-m?sk"), "m");
    EXPECT_EQ(PageSearchWord("wo\"rd"), "word");
}

// After 45 uses only kMaxEntries remain. Reusing "  q10 " trims it and moves it to the front, and
// an empty query is ignored.
TEST(Query, HistoryKeepsFortyDistinctQueriesNewestFirst) {
    SearchHistory h;
    for (int i = 0; i < 45; ++i) h.Use("q" + std::to_string(i));
    h.Use("  q10 ");
    h.Use("");
    ASSERT_EQ(h.entries().size(), SearchHistory::kMaxEntries);
    EXPECT_EQ(h.entries()[0], "q10");
    EXPECT_EQ(h.entries()[1], "q44");
    IniFile ini;
    h.Save(ini);
    SearchHistory back;
    back.Load(ini);
    EXPECT_EQ(back.entries(), h.entries());
    back.Remove("q10");
    EXPECT_EQ(back.entries()[0], "q44");
}

}  // namespace
}  // namespace quillop::search
