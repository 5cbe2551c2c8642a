/*
 * Tests the functions that decide whether a freshly fetched document differs from the stored one.
 * The first test checks, case by case, the text-only walk and the walk that ignores digits and
 * letter case. The second builds the date forms for one day and shows that they excuse only the
 * date words. The last test shows how the fields of ChangeRules steer DecideChange among the
 * identical, nearly identical and different verdicts.
 */
#include "html/change.h"

#include <gtest/gtest.h>

namespace quillop::html {
namespace {

TEST(ChangeDecision, TheWalksAndTheirMends) {
    // text_only is the expected result of SameTextOnly and letters_only that of
    // SameIgnoringNumbers with no date forms; growth at either end fails both.
    struct Case {
        const char* fresh;
        const char* stored;
        bool text_only;
        bool letters_only;
    } cases[] = {
        {"<p>Hello world</p>", "<b>Hello</b>  world", true, true},
        {"<p>Hello world</p>", "<p>Hello World</p>", false, true},   // case
        {"<p>Score 3</p>", "<p>Score 4</p>", false, true},           // digits
        {"<p>Hello</p><p>New post</p>", "<p>Hello</p>", false, false},  // grows at its end
        {"<p>Hello</p>", "<p>Hello</p><p>Gone</p>", false, false},
        {"<br><br>", "<hr>", true, true},                            // no text at all
        {"<br>", "<p>x</p>", false, false},                          // text on one side only
        {"a<script>var x=1;</script>b", "a<script>var y=2;</script>b", false, true},
        {"caf\xC3\xA9 x", "caf\xC3\xA8 x", true, true},              // bytes above 'z'
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameTextOnly(c.fresh, std::string_view(c.stored)), c.text_only) << c.fresh;
        EXPECT_EQ(SameIgnoringNumbers(c.fresh, std::string_view(c.stored), {}), c.letters_only)
            << c.fresh;
    }
    // Given a std::string, the stored side is taken as a file path; when that file is missing,
    // ContentDiffers gives true and SameTextOnly gives false.
    EXPECT_TRUE(ContentDiffers("abc", std::string("/nonexistent/file")));
    EXPECT_FALSE(SameTextOnly("abc", std::string("/nonexistent/file")));
}

TEST(ChangeDecision, TheDatePassageIsToleratedOnce) {
    // 2026-12-14 is a Monday.
    const std::vector<std::string> forms = DateForms(46370.5);
    // Six forms in this order: day number, short weekday, full weekday, month, two-digit year and
    // four-digit year, the years with a leading space.
    ASSERT_EQ(forms.size(), 6u);
    EXPECT_EQ(forms[0], "14");
    EXPECT_EQ(forms[1], "Mon.");
    EXPECT_EQ(forms[2], "Monday");
    EXPECT_EQ(forms[3], "December");
    EXPECT_EQ(forms[4], " 26");
    EXPECT_EQ(forms[5], " 2026");
    const std::string fresh = "<p>Updated Monday 14 December</p><p>News</p>";
    const std::string stored = "<p>Updated Sunday 13 December</p><p>News</p>";
    // The date words are excused here because they match forms of the given day.
    EXPECT_TRUE(SameIgnoringNumbers(fresh, std::string_view(stored), forms));
    // An extra paragraph still counts as a change even with the date forms given.
    EXPECT_FALSE(SameIgnoringNumbers(fresh + "<p>more</p>", std::string_view(stored), forms));
    const std::string second = "<p>Updated Monday 14 December</p><p>Newz</p>";
    // A changed letter outside the date ("News" against "Newz") still fails, so the forms excuse
    // only the date.
    EXPECT_FALSE(SameIgnoringNumbers(second, std::string_view(stored), forms));
}

TEST(ChangeDecision, TheRulePicksTheComparison) {
    // Only the content type is set; every case below keeps the other fields at their defaults.
    ChangeRules html;
    html.content_type = "text/html";
    struct Case {
        const char* fresh;
        const char* stored;
        ChangeRules rules;
        ChangeVerdict verdict;
    } cases[] = {
        {"<p>a b</p>", "<p>a b</p>", html, ChangeVerdict::kIdentical},
        {"<p>a  b</p>", "<p>a b</p>", html, ChangeVerdict::kNearlyIdentical},
        {"<p>a c</p>", "<p>a b</p>", html, ChangeVerdict::kDifferent},
        {"<p>a b</p><p>c</p>", "<p>a b</p>", html, ChangeVerdict::kDifferent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideChange(c.fresh, std::string_view(c.stored), c.rules), c.verdict) << c.fresh;
    }
    ChangeRules numbers = html;
    // With ignore_small_changes set, a change in the digits alone is nearly identical rather than
    // different.
    numbers.ignore_small_changes = true;
    EXPECT_EQ(DecideChange("<p>Visits: 1001</p>", std::string_view("<p>Visits: 1000</p>"), numbers),
              ChangeVerdict::kNearlyIdentical);
    ChangeRules exact = html;
    // Without the text-only comparison, a single extra space is enough for a different verdict.
    exact.compare_text_only = false;
    EXPECT_EQ(DecideChange("<p>a  b</p>", std::string_view("<p>a b</p>"), exact),
              ChangeVerdict::kDifferent);
    ChangeRules xml = html;
    xml.content_type = "text/xml";
    // For an XML type a trailing space already makes the document different.
    EXPECT_EQ(DecideChange("<a>x</a> ", std::string_view("<a>x</a>"), xml), ChangeVerdict::kDifferent);
    ChangeRules attached = html;
    // A document that is not the main one gets the exact comparison, so the extra space makes it
    // different.
    attached.main_document = false;
    EXPECT_EQ(DecideChange("<p>a  b</p>", std::string_view("<p>a b</p>"), attached),
              ChangeVerdict::kDifferent);
}

}  // namespace
}  // namespace quillop::html
