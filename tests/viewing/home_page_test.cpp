/*
 * Tests the home-page helpers as one page would use them. ParseTips turns the [Tips] section of a
 * text into a list. NextTip picks which index to show next, and TipHtml escapes one tip for
 * display. FillHomePage replaces acronym placeholders with fields of HomeValues, and the news
 * field goes through SanitizeHtml first.
 */
#include "viewing/home_page.h"

#include <gtest/gtest.h>

namespace quillop::viewing {
namespace {

// A tip starts at a line beginning with a dash. The non-blank lines after it are joined with one
// space, and a blank line or the next section header ends it. Text before the first dash gives no
// tip at all.
TEST(HomePage, TipsAreReadJoinedAndTakenInTurn) {
    const std::vector<std::string> tips =
        ParseTips("[Tips]\n-First tip\ncontinued here\n\n-Second <b>tip</b>\n[Other]\n-not a tip\n");
    EXPECT_EQ(tips, (std::vector<std::string>{"First tip continued here", "Second <b>tip</b>"}));
    EXPECT_TRUE(ParseTips("[Tips]\nno dash first\n-late\n").empty());
    // Indices wrap to 0, and -1 means there is nothing to show.
    EXPECT_EQ(NextTip(0, 2), 1);
    EXPECT_EQ(NextTip(1, 2), 0);
    EXPECT_EQ(NextTip(0, 1), 0);  // one tip: "next" shows it again
    EXPECT_EQ(NextTip(7, 3), 0);  // a stale index from a longer list
    EXPECT_EQ(NextTip(0, 0), -1);
    EXPECT_EQ(TipHtml("Quillop & <you>"),
              "<span class=\"orange\">Q</span><span class=\"bleu\">uillop</span> &amp; &lt;you&gt;");
}

// Tag names match in any case, and spaces around a name are trimmed. Names that are unknown or
// empty leave their tag untouched. The stats value is copied in as raw HTML.
TEST(HomePage, PlaceholdersAreFilledByTheirNames) {
    HomeValues v;
    v.version = "Quillop 6.1";
    v.stats = "<table>s</table>";
    const std::string page =
        "<h1><ACRONYM>twelcome</ACRONYM></h1><acronym> wversion </acronym><acronym>other</acronym>"
        "<acronym></acronym><acronym>wstats</acronym>";
    EXPECT_EQ(FillHomePage(page, v),
              "<h1>Quillop home</h1>Quillop 6.1<acronym>other</acronym><acronym></acronym><table>s</table>");
    EXPECT_NE(StatsHtml(12, 34).find("12 documents and<br>34 attached files"), std::string::npos);
}

// Script, style, iframe and form elements vanish along with their content. Unknown tags such as
// blink lose the tag but keep their text. Event handlers, javascript: addresses and style
// attributes are dropped, and the remaining attribute values are quoted and escaped.
TEST(HomePage, DownloadedTextsAreSanitised) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<p>New <b>version</b></p>", "<p>New <b>version</b></p>"},
        {"<script>alert(1)</script>hi", "hi"},
        {"<img src=x onerror=alert(1)>", "<img>"},
        {"<a href=\"javascript:alert(1)\" onclick=\"x()\">go</a>", "<a>go</a>"},
        {"<a href=\"https://q.example/n?a=1&b=2\" title=t>news</a>",
         "<a href=\"https://q.example/n?a=1&amp;b=2\" title=\"t\">news</a>"},
        {"<iframe src=http://x/></iframe><style>p{}</style><form><input></form>ok", "ok"},
        {"<blink>kept text</blink> &lt;not a tag&gt;", "kept text &lt;not a tag&gt;"},
        {"<div style=\"background:url(javascript:x)\" class=c>d</div>", "<div class=\"c\">d</div>"},
    };
    for (const Case& c : cases) EXPECT_EQ(SanitizeHtml(c.in), c.out) << c.in;
    HomeValues v;
    v.news = "<script>x()</script><p>news</p>";
    EXPECT_EQ(FillHomePage("<acronym>wnews</acronym>", v), "<p>news</p>");
}

}  // namespace
}  // namespace quillop::viewing
