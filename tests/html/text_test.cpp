#include "html/text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "test_util.h"

namespace quillop::html {
namespace {

struct Case {
    std::string in;
    std::string out;
};

// Content for the proxy's fixing routine, marked as content.
std::string Content(const std::string& text) { return "\x01" + text; }

TEST(HtmlText, RandomCallsBecomeConstantsOfTheSameLength) {
    const Case cases[] = {
        {"Math.random()*10", "0.50000000000*10"},
        {"Math.random ()", "0.500000000000"},
        {"Math.random();Math.random()", "0.50000000000;0.50000000000"},
        {"x=random()+1", "x=0.500000+1"},
        // The first occurrence that is no call ends the pass.
        {"a = Math.random; b = Math.random();", "a = Math.random; b = Math.random();"},
        {"r = randomize(); random()", "r = randomize(); random()"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixHtmlOrScript(Content(c.in), 0), Content(c.out)) << c.in;
        EXPECT_EQ(FixHtmlOrScriptApp(c.in, "http://h/p.htm", "", 0), c.out) << c.in;
    }
    // A page with its own random function keeps it, and every call to it.
    const std::string own = "function random(){return 4} x = random();";
    EXPECT_EQ(FixHtmlOrScriptApp(own, "http://h/p.htm", "", 0), own);
}

TEST(HtmlText, DatesWithoutArgumentsBecomeTheDocumentDate) {
    // Date 0 stands for 1 January 2007; months count from 0 and numbers
    // have no leading zeros, as strict scripts require.
    const Case short_form[] = {
        {"new Date()", "new Date(2007, 0, 1)"},
        {"x = new Date;", "x = new Date(2007, 0, 1);"},
        {"new Date\n ()", "new Date\n (2007, 0, 1)"},
        {"a=new Date();b=new Date", "a=new Date(2007, 0, 1);b=new Date(2007, 0, 1)"},
        {"new Date(2010, 5, 3)", "new Date(2010, 5, 3)"},
    };
    for (const Case& c : short_form) {
        EXPECT_EQ(FixHtmlOrScript(Content(c.in), 0), Content(c.out)) << c.in;
    }
    // 39508.75 is 1 March 2008 at 18:00.
    EXPECT_EQ(FixHtmlOrScript(Content("new Date()"), 39508.75), Content("new Date(2008, 2, 1)"));

    EXPECT_EQ(FixHtmlOrScriptApp("new Date()", "http://h/p.htm", "", 0),
              "new Date(2007, 0, 1, 0, 0, 0)");
    EXPECT_EQ(FixHtmlOrScriptApp("d=new Date;", "http://h/p.htm", "", 39508.75),
              "d=new Date(2008, 2, 1, 18, 0, 0);");
    EXPECT_EQ(FixHtmlOrScriptApp("new Date()", "http://h/113/p.htm", "", 0), "new Date()");
}

TEST(HtmlText, WhatIsServedAsItIs) {
    for (const char* text : {"", " "}) {
        EXPECT_EQ(FixHtmlOrScript(text, 0), text);
        EXPECT_EQ(FixHtmlOrScriptApp(text, "http://h/p.htm", "", 0), text);
    }
    const std::string script = "n = Math.random(); d = new Date();";
    EXPECT_EQ(FixHtmlOrScriptApp(script, std::string(kStatisticsScriptAddress), "", 0), script);
}

TEST(HtmlText, FixHtmlOrScriptReadsAFileAndMarksTheContent) {
    quillop::testing::TempDir dir;
    const std::string file = dir / "page.htm";
    quillop::testing::WriteFile(file, "<script>t = new Date()</script>");
    EXPECT_EQ(FixHtmlOrScript(file, 0), Content("<script>t = new Date(2007, 0, 1)</script>"));
}

TEST(HtmlText, EmbeddedObjectsPointAtTheirStoredFiles) {
    std::vector<std::pair<std::string, std::string>> asked;
    const std::map<std::string, std::string> stored = {
        {"http://h/dir/movie.swf", "/data/img/movie.swf"},
        {"http://h/dir/a b.swf", "/data/img/it's.swf"},
        {"http://h/dir/classes/game.jar", "/data/img/game.jar"},
        {"http://h/dir/A.class", "/data/img/A.class"},
    };
    EmbeddedObjects objects{[&](const std::string& target, const std::string& base) {
        asked.emplace_back(target, base);
        auto it = stored.find(target);
        return it == stored.end() ? std::string() : it->second;
    }};
    struct {
        std::string address, text, out;
    } const cases[] = {
        {"http://h/dir/page.htm",
         "<p><embed src=movie.swf width=10><EMBED src='gone.swf'></p>",
         "<p><embed src='file:///data/img/movie.swf' width=10><EMBED src='c|\\' ></p>"},
        // A script serves its page: the page is the base, and a tag inside
        // a script string gets a value escaped for the script.
        {"http://h/s/lib.js", "document.write(\"<embed src=\\\"a%20b.swf\\\">\");",
         "document.write(\"<embed src=\\\"file:///data/img/it\\'s.swf\\\" >\");"},
        {"http://h/dir/page.htm",
         "<applet code=Game.class codebase=\"classes/\" archive=\"game.jar\" width=5>",
         "<applet code=Game.class codebase=\"file:///data/img/\"  archive=\"game.jar\"  "
         "width=5>"},
        // A tag without a code base leaves the next tag's alone. Not
        // stored: the plug-in gets a local name that does not exist, and
        // "code" is told apart from "codebase".
        {"http://h/dir/page.htm", "<applet code=A.class>\n<applet codebase=x/ code=B.class>",
         "<applet code='A.class' >\n<applet codebase=x/ code='c:\\' >"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixHtmlOrScriptApp(c.text, c.address, "http://h/dir/page.htm", 0, &objects),
                  c.out)
            << c.text;
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"http://h/dir/movie.swf", "http://h/dir/page.htm"},
        {"http://h/dir/gone.swf", "http://h/dir/page.htm"},
        {"http://h/dir/a b.swf", "http://h/dir/page.htm"},
        {"http://h/dir/classes/game.jar", "http://h/dir/page.htm"},
        {"http://h/dir/A.class", "http://h/dir/page.htm"},
        {"http://h/dir/x/B.class", "http://h/dir/page.htm"},
    };
    EXPECT_EQ(asked, expected);

    // Online, the tags stay as they are.
    const std::string online = "<embed src=movie.swf>";
    EXPECT_EQ(FixHtmlOrScriptApp(online, "http://h/dir/page.htm", "", 0), online);
}

TEST(HtmlText, GetValue) {
    struct {
        std::string name, tag, value;
    } const cases[] = {
        {"src", "<embed src=movie.swf width=10>", "movie.swf"},
        {"src", "<embed src=movie.swf>\n<p>more text", "movie.swf"},
        {"src", "<embed SRC = \"a b.swf\" >", "a b.swf"},
        {"src", "<embed src=\\\"x.swf\\\">", "x.swf"},
        {"src", "<embed src='it\"s'>", ""},  // mixed quotes: broken mark-up
        {"src", "<embed width=1> src=x", ""},  // only the first tag counts
        {"alt", "<img src=a>", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetValue(c.name, c.tag), c.value) << c.tag;
}

TEST(HtmlText, SetValueNeverLetsTheValueEndItsAttribute) {
    struct {
        std::string name, value, text;
        size_t start;
        std::string out;
    } const cases[] = {
        {"src", "file:///F", "<embed src=movie.swf width=10>", 0,
         "<embed src='file:///F' width=10>"},
        {"src", "a'b", "<embed src=old width=1>", 0, "<embed src=\"a'b\" width=1>"},
        {"src", "a\"b", "<embed src=\"old\">", 0, "<embed src='a\"b' >"},
        {"src", "a'b\"c&d", "<embed src=old>", 0, "<embed src=\"a'b&quot;c&amp;d\" >"},
        {"src", "c|\\", "x(\"<embed src=\\\"a\\\">\")", 0, "x(\"<embed src=\\\"c|\\\\\\\" >\")"},
        // Finding the attribute: whole words only, from `start`, after a
        // tab, and nothing without the attribute or its "=".
        {"code", "N", "<applet codebase=b code=c>", 0, "<applet codebase=b code='N' >"},
        {"src", "N", "<a src=1><b src=2>", 9, "<a src=1><b src='N' >"},
        {"src", "N", "<embed\tsrc=a>", 0, "<embed\tsrc='N' >"},
        {"alt", "x", "<img src=a>", 0, "<img src=a>"},
        {"alt", "x", "<img alt >", 0, "<img alt >"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        SetValue(c.name, c.value, text, c.start);
        EXPECT_EQ(text, c.out) << c.text << " <- " << c.value;
    }
}

TEST(HtmlText, AttributeValue) {
    const Case cases[] = {
        {"<param name=\"movie\">", "movie"},
        {"<a href=page.htm>", "page.htm"},
        {"<meta content = 'x y'>", "x"},
        {"<br>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AttributeValue(c.in), c.out) << c.in;
}

TEST(HtmlText, NoHtmlTags) {
    struct {
        std::string in;
        bool single_line;
        std::string out;
    } const cases[] = {
        {"a<br>b", false, "a\r\nb"},
        {"a<P>b", false, "a\r\nb"},
        {"a<br>b", true, "ab"},
        {"<b>bold</b>  text\r\n  end", false, "bold text end"},
        {"1 < 2", false, "1 < 2"},      // a "<" with no ">" after it
        {"a<-b>c", false, "a<-b>c"},    // "<-" starts no tag
        {"&Eacute;t&eacute;", false, "\xC3\x89t\xC3\xA9"},
        {"x;y &#65;", false, "x;y A"},
        {"&#233;t&#321;", false, "\xC3\xA9tA"},  // the low byte of the number
        {"&#xE9;t", false, " t"},                 // no decimal number: a space
        {"&#12345678;", false, "12345678;"},      // too long: only "&#" goes
        {"Tom &amp; Jerry &quot;#1&quot; &nbsp;x", false, "Tom & Jerry \"1\" x"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        NoHtmlTags(text, c.single_line);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(HtmlText, CaseInsensitiveSearchIsAsciiOnly) {
    EXPECT_EQ(StrPosI("xx<EMBED src", "<embed"), 2u);
    EXPECT_EQ(StrPosI("<embed><Embed>", "<embed", 1), 7u);
    EXPECT_EQ(StrPosI(std::string_view("ab\0<embed", 9), "<embed"), std::string::npos);
    // "É" and "é" differ: only ASCII letters are folded.
    EXPECT_EQ(StrPosI("\xC3\x89" "COLE \xC3\xA9" "cole", "\xC3\xA9" "COLE"), 7u);
    EXPECT_EQ(PosI("SRC", "a src b SRC", 3), 8u);
    EXPECT_EQ(PosI("src", "a src", 3), std::string::npos);
}

// Installs a manual engine clock for one test.
class ManualTime {
public:
    explicit ManualTime(double now) : clock_(now) { SetEngineClock(&clock_); }
    ~ManualTime() { SetEngineClock(nullptr); }
    ManualClock& clock() { return clock_; }

private:
    ManualClock clock_;
};

TEST(HtmlText, DeadlineAnswersTrueUntilItHasPassed) {
    ManualTime time(46000.25);
    constexpr double kSecond = 1.0 / 86400;
    EXPECT_FALSE(Deadline().WhileNotEnded());

    Deadline deadline(4000, "analysis");
    EXPECT_TRUE(deadline.WhileNotEnded());
    time.clock().Advance(3.9 * kSecond);
    EXPECT_TRUE(deadline.WhileNotEnded());
    time.clock().Advance(0.2 * kSecond);
    EXPECT_FALSE(deadline.WhileNotEnded());

    // Arming again starts from the current time.
    deadline.Arm(1000);
    time.clock().Advance(0.5 * kSecond);
    EXPECT_TRUE(deadline.WhileNotEnded());
    time.clock().Advance(0.6 * kSecond);
    EXPECT_FALSE(deadline.WhileNotEnded());
}

}  // namespace
}  // namespace quillop::html
