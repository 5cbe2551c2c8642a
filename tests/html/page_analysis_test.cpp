/*
 * Tests for page analysis: frames, links, attached files, script navigations, form addresses and
 * CSS references. Most tests are parameterized over two readers, so every finding is checked on
 * both the full tree from HtmlDocument::Parse and the filtered scan. Findings come back as string
 * vectors whose fields are split by '\x01'. Join turns each vector into '|'-separated lines, so a
 * failure prints readable text. The last tests call the scanner, the form composer and the CSS and
 * srcset helpers directly.
 */
#include "html/page_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "html/document.h"

namespace quillop::html {
namespace {

constexpr const char* kPage = "http://site.example/dir/page.html";

// Every test of what analysis finds runs on both readers of a page: gumbo's
// full tree and the scanner as captures use it (keeping only the attributes
// analysis reads).
using Reader = HtmlDocument (*)(std::string_view, std::string_view, bool, int);

// Gives Scan the same signature as Parse so both fit Reader. It passes AnalysisReadsAttribute as
// the attribute filter, so only the attributes analysis needs are kept.
HtmlDocument ScanForAnalysis(std::string_view bytes, std::string_view content_type = {}, bool whole_text = false,
                             int max_depth = kMaxNestingDepth) {
    return HtmlDocument::Scan(bytes, content_type, whole_text, max_depth, &AnalysisReadsAttribute);
}

// Parameterized fixture: GetParam() yields the reader chosen by the instantiation below.
class Readers : public ::testing::TestWithParam<Reader> {
protected:
    // Always uses the default nesting limit, so readers differ only in how they read, never in
    // depth.
    static HtmlDocument Read(std::string_view bytes, std::string_view content_type = {}, bool whole_text = false) {
        return GetParam()(bytes, content_type, whole_text, kMaxNestingDepth);
    }
};

// Index 0 is Parse and index 1 is ScanForAnalysis. The lambda turns these into the suffixes "Tree"
// and "Scan", since test names must be identifiers.
INSTANTIATE_TEST_SUITE_P(HtmlDocument, Readers, ::testing::Values(&HtmlDocument::Parse, &ScanForAnalysis),
                         [](const auto& info) { return info.index == 0 ? std::string("Tree") : std::string("Scan"); });

// Takes each item by value so the replace never changes the caller's vector. For example,
// "url\x01text\x01title" becomes the line "url|text|title\n".
std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (std::string item : items) {
        std::replace(item.begin(), item.end(), '\x01', '|');
        out += item + "\n";
    }
    return out;
}

// The expected charsets follow these rules. Without a charset in the header or the page,
// windows-1252 is used. A byte order mark wins over the header's charset. A meta charset or
// http-equiv Content-Type applies when the header names none.
TEST_P(Readers, TextIsReadInTheCharacterSetThePageNames) {
    const struct {
        std::string bytes, content_type, charset, title;
    } cases[] = {
        {"<title>caf\xe9</title>", "", "windows-1252", "caf\xc3\xa9"},
        {"<title>\x80uro</title>", "text/html", "windows-1252", "\xe2\x82\xac" "uro"},
        {"<title>caf\xc3\xa9</title>", "text/html; charset=UTF-8", "utf-8", "caf\xc3\xa9"},
        {"\xEF\xBB\xBF<title>caf\xc3\xa9</title>", "text/html; charset=iso-8859-1", "utf-8", "caf\xc3\xa9"},
        {"<meta charset=\"koi8-r\"><title>\xf0\xd2\xc9\xd7\xc5\xd4</title>", "", "koi8-r",
         "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"},
        {"<meta http-equiv=Content-Type content='text/html; charset=utf-8'><title>\xc3\xa9</title>", "", "utf-8",
         "\xc3\xa9"},
    };
    for (const auto& c : cases) {
        const HtmlDocument doc = Read(c.bytes, c.content_type);
        EXPECT_EQ(doc.charset(), c.charset) << c.bytes;
        EXPECT_EQ(doc.title(), c.title) << c.bytes;
    }
    // Second part: an entity in an attribute is decoded, and whitespace runs in text collapse to
    // one space. An element's text includes the text of its children.
    const HtmlDocument doc = Read("<a href='x?a=1&amp;b=2' title=T>Some\n  <b>text</b></a>");
    const auto& all = doc.elements();
    auto a = std::find_if(all.begin(), all.end(), [](const HtmlElement& e) { return e.tag == "A"; });
    ASSERT_NE(a, all.end());
    EXPECT_EQ(a->Attribute("href"), "x?a=1&b=2");
    EXPECT_EQ(a->text, "Some text");
    // Elements are stored in document order, so a[1] is the B right after A. Its parent index
    // points back to A.
    EXPECT_EQ(all[static_cast<size_t>(a[1].parent)].tag, "A");  // B inside A
}

// Reading without whole_text shortens long text runs. This test checks that the shortening never
// shifts element indices, parents or attributes, and never changes the title.
TEST_P(Readers, CuttingLongTextChangesNoElement) {
    const std::string words(3000, 'w');
    const std::string spaces(400, ' ');
    const std::string html =
        "<!DOCTYPE html><html><head><title>" + words + "</title>" + spaces + "x" + spaces +
        "<meta name=a content='" + words + "'></head><body>" + words +
        "<p title='a > b'>" + words + "</p><!-- <a href=hidden.html> " + words + " -->"
        "<script>var s = '" + words + "'; location = 'far.html';</script>"
        "<style>" + words + " b { background: url(deep.png) }</style>"
        "<table>" + words + "<tr><td>" + words + "<a href=x.html>" + words + "</a></td></tr></table>"
        "<textarea name=t>" + words + "</textarea>" + spaces + "<img src=i.png alt=\"" + words + "\">"
        "text with = sign " + words + "<a href='y.html'>short</a>" + words +
        "<a href=/p>\n" + spaces + "Products</a><select name=s><option>\n" + spaces + "Choice</option></select>"
        "<script>var t = '</scripts>" + words + " location = \"far.html\"';</script>";
    const HtmlDocument cut = Read(html);
    const HtmlDocument whole = Read(html, {}, true);
    ASSERT_EQ(cut.elements().size(), whole.elements().size());
    for (size_t i = 0; i < cut.elements().size(); ++i) {
        const HtmlElement& a = cut.elements()[i];
        const HtmlElement& b = whole.elements()[i];
        EXPECT_EQ(a.tag, b.tag) << i;
        EXPECT_EQ(a.parent, b.parent) << i;
        EXPECT_EQ(a.attributes, b.attributes) << i;
        // The only allowed difference is the text of an A whose full text is 128 bytes or more.
        if (a.tag != "A" || b.text.size() < 128) {
            EXPECT_EQ(a.text, b.text) << a.tag;  // a long link text is cut
        }
    }
    EXPECT_EQ(cut.title(), whole.title());
    // The page holds many 3000-character runs, so shortening must drop more than a third of its
    // size.
    EXPECT_LT(ShortenTextRuns(html).size(), html.size() * 2 / 3);
}

// Each deep page must end reading early, with far fewer elements than tags, yet keep everything
// before the deep part.
TEST_P(Readers, DeepNestingEndsThePageInsteadOfThePlatform) {
    auto repeat = [](const std::string& piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += piece;
        return out;
    };
    const std::string before = "<html><body><a href='kept.html'>kept</a>";
    // Deep by nesting, and deep behind what a naive count would take for
    // closing tags: stray end tags, comments closed at once, bogus comments
    // with quotes.
    for (const std::string& nesting :
         {repeat("<div>", 200000), repeat("<b><i><u><s>", 50000), repeat("<table><tr><td>", 50000),
          repeat("<div></x>", 20000), "<!-->" + repeat("<div>", 20000) + "-->",
          "<!x a='>" + repeat("<div>", 20000) + "'>"}) {
        // Only the link before the nesting is asserted. Whether "lost.html" is read is left open.
        const HtmlDocument doc = Read(before + nesting + "<a href='lost.html'>x</a>");
        // Without a depth limit, the first page alone would give 200000 elements. The bound here
        // is ten times kMaxNestingDepth.
        EXPECT_LT(doc.elements().size(), 10u * kMaxNestingDepth) << nesting.substr(0, 20);
        bool kept = false;
        for (const HtmlElement& e : doc.elements()) kept = kept || e.Attribute("href") == "kept.html";
        EXPECT_TRUE(kept) << nesting.substr(0, 20);
    }
    // Elements that close by themselves do not count: a long flat page, or
    // one of many inline icons, is read to its end.
    for (const std::string& flat : {repeat("<p>para<li>item<br>", 3000),
                                    repeat("<svg><path d='M0 0'/></svg>", 3000)}) {
        const HtmlDocument doc = Read(flat + "<a href='end.html'>e</a>");
        // The final link being the last element shows reading went past all 3000 repeats.
        EXPECT_EQ(doc.elements().back().Attribute("href"), "end.html") << flat.substr(0, 20);
    }
}

// Only the first refresh meta shows up, as a frame entry whose name is its own target.
// "about:blank" and "page.html?" are absent. The first iframe takes its name attribute, and the
// second, after the base, resolves against the base and carries its title.
TEST_P(Readers, AnalyzeDocFramesRefreshTargetsAndLinks) {
    const HtmlDocument doc = Read(
        "<html><head><meta http-equiv=refresh content=\"5; URL='next.htm'\">"
        "<meta http-equiv=Refresh content='30; URL=late.htm'><meta http-equiv=refresh content='URL=nodelay.htm'>"
        "</head><body>"
        "<a href='a.html' title='Tip'>First <i>link</i></a><a href='A.HTML'>again</a>"
        "<a href='page.html'>self</a><a href='eftp://host/f'>ftp</a><a>no address</a>"
        "<frame src='about:blank'><frame src='page.html?'><iframe src='f1.html' name=left></iframe>"
        "<base href='http://other.example/base/'>"
        "<iframe src='f2.html' title='Second'></iframe>"
        "</body></html>");
    std::vector<std::string> frames, links;
    // AnalyzeDoc appends to both output vectors: frame entries are address|name[|title] and links
    // are address|text|title.
    AnalyzeDoc(doc, kPage, frames, links);
    EXPECT_EQ(Join(frames),
              "http://site.example/dir/next.htm|next.htm\n"
              "http://site.example/dir/f1.html|left\n"
              "http://other.example/base/f2.html|f2.html|Second\n");
    // Links are made absolute against the document's base, as a browser does.
    EXPECT_EQ(Join(links),
              "http://other.example/base/a.html|First link|Tip\n"
              "http://other.example/base/page.html|self|\n"
              "ftp://host/f|ftp|\n");
}

// Here no base applies, so "page.html" resolves to kPage and is dropped. "X.html" repeats "x.html"
// apart from case, so only one link remains.
TEST_P(Readers, AnalyzeDocLinksToThePageItselfAreLeftOut) {
    const HtmlDocument doc =
        Read("<a href='page.html'>self</a><a href='x.html'>x</a><a href='X.html'>again</a>");
    std::vector<std::string> frames, links;
    AnalyzeDoc(doc, kPage, frames, links);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Join(links), "http://site.example/dir/x.html|x|\n");
}

TEST_P(Readers, AttachedFilesEveryKindOfReferenceThePageUses) {
    const HtmlDocument doc = Read(
        "<html><head><link rel=stylesheet href=s.css><link rel='shortcut icon' href=/favicon.ico>"
        "<link rel=preload as=image href=pre.png><link rel=preload as=script href=pre.js>"
        "<style>@import url(\"imp.css\"); body { background: url('bg.png') } @import 'imp2.css';</style>"
        "<script src=app.js></script></head>"
        "<body background=back.gif style=\"background-image: url(inline.png)\">"
        "<img src=a.png srcset='a2.png 2x, a3.png 3x' data-src=lazy.png data-srcset='lazy2.png 480w'>"
        "<picture><source srcset='pic.webp' type=image/webp><img src=pic.jpg></picture>"
        "<input type=image src=button.png><input type=text src=not.png>"
        "<video src=v.mp4 poster=poster.jpg><source src=v.webm></video>"
        "<audio><source src=s.ogg></audio>"
        "<embed src=movie.swf><object data=obj.swf></object>"
        "<applet code=App.class codebase=java/></applet>"
        "<img src='data:image/png;base64,AAAA'><img src='a.png#again'>"
        "<iframe src=frame.html></iframe></body></html>");
    AttachedKinds all;
    all.images = all.videos = all.sounds = all.scripts = all.plugins = true;
    const std::string d = "http://site.example/dir/";
    const std::vector<std::string> expected = {
        d + "s.css", "http://site.example/favicon.ico", d + "pre.png", d + "pre.js", d + "imp.css", d + "imp2.css",
        d + "bg.png", d + "app.js", d + "back.gif", d + "inline.png", d + "a.png", d + "a2.png", d + "a3.png",
        d + "lazy.png", d + "lazy2.png", d + "pic.webp", d + "pic.jpg", d + "button.png", d + "v.mp4",
        d + "poster.jpg", d + "v.webm", d + "s.ogg", d + "movie.swf", d + "obj.swf", d + "java/App.class"};
    std::vector<std::string> found = FindAttachedFiles(doc, kPage, all);
    std::vector<std::string> sorted_found = found, sorted_expected = expected;
    std::sort(sorted_found.begin(), sorted_found.end());
    std::sort(sorted_expected.begin(), sorted_expected.end());
    EXPECT_EQ(Join(sorted_found), Join(sorted_expected));

    // A page from the network never has local files fetched for it.
    const HtmlDocument local = Read(
        "<img src='file:///etc/passwd'><link rel=stylesheet href='file:///home/me/s.css'>"
        "<script>location = 'file:///etc/shadow'</script>");
    // A file: reference on a network page is neither an attached file nor a redirection, whether
    // it comes from mark-up or script.
    EXPECT_TRUE(FindAttachedFiles(local, kPage, all).empty());
    EXPECT_TRUE(FindScriptNavigations(local, kPage).redirections.empty());
    // The same page read as a local file keeps its two mark-up references, the image and the style
    // sheet.
    EXPECT_EQ(FindAttachedFiles(local, "file:///home/me/page.html", all).size(), 2u);

    // Without the flags only style sheets (and what they import) remain.
    AttachedKinds none;
    none.images = false;
    // This order is asserted: the style sheet comes first, then its imports in the order they
    // appear.
    EXPECT_EQ(Join(FindAttachedFiles(doc, kPage, none)), d + "s.css\n" + d + "imp.css\n" + d + "imp2.css\n");
}

// Only assignments or calls with string literals count. The comparison with ==, the variable named
// xlocation and the assignments of the variables somewhere and url add nothing. The inline body of
// a script with src is ignored. The two pop.html opens, one in onload and one in the script, give
// a single popup.
TEST_P(Readers, ScriptNavigationsWhereAPageGoesByItself) {
    const HtmlDocument doc = Read(
        "<body onload=\"window.open('pop.html', 'w')\"><script>"
        "if (location == 'x') {} var xlocation = 'no.html';"
        "window.location.href = \"moved.html\"; location.replace('/replaced.html');"
        "document.location = 'http://other.example/';  window.open (\"pop.html\");"
        "location = somewhere; window.open(url);</script>"
        "<script src=lib.js>location = 'ignored.html'</script></body>");
    // Results are absolute against kPage, so "/replaced.html" resolves from the site root.
    const ScriptNavigations n = FindScriptNavigations(doc, kPage);
    EXPECT_EQ(n.popups, (std::vector<std::string>{"http://site.example/dir/pop.html"}));
    EXPECT_EQ(n.redirections, (std::vector<std::string>{"http://site.example/dir/moved.html",
                                                        "http://site.example/replaced.html",
                                                        "http://other.example/"}));
}

// Each case checks the last A in the page, since some cases hold more than one.
TEST_P(Readers, CharacterReferencesAndTagsAsTheTokenizerReadsThem) {
    const struct {
        std::string html, href, text;
    } cases[] = {
        {"<a href='?a=1&amp;b=2&lt;'>x &amp; y</a>", "?a=1&b=2<", "x & y"},
        // A name without ";" is read in text; in a value only before
        // something other than "=" or a letter or digit.
        {"<a href='?x=1&copy=2&copy;&copy.&notit'>&copy 2026 &notin; &notit;</a>", "?x=1&copy=2\xc2\xa9\xc2\xa9.&notit",
         "\xc2\xa9 2026 \xe2\x88\x89 \xc2\xacit;"},
        {"<a href='&#x2F;p&#47;q&#0;&#x110000;&#128;&#'>&#65;&#x42;&bogus;&</a>",
         "/p/q\xef\xbf\xbd\xef\xbf\xbd\xe2\x82\xac&#", "AB&bogus;&"},
        // Unquoted, empty and repeated attributes; "/" between them.
        {"<a title=x href=a.html?b=c href=second.html>t</a>", "a.html?b=c", "t"},
        {"<a/href=slash.html/>s</a>", "slash.html/", "s"},
        {"<A HREF=\"up.html\"\r\n>Up\r\nper</A>", "up.html", "Up per"},
        {"<a href='line\r\nend'>v</a>", "line\nend", "v"},
        // Line ends are made LF before references are read.
        {"<a href='a&#13;b\r\nc&#13;&#10;d'>w</a>", "a\rb\nc\r\nd", "w"},
        // Comments, bogus comments and raw text hide what looks like tags.
        {"<!-- <a href=no.html> --><? <a href=no2.html> ?><a href=yes.html>y</a>", "yes.html", "y"},
        {"<script>'</scripts><a href=no.html>'</script ><a href=after.html>a</a>", "after.html", "a"},
        {"<a href=one.html>one <a href=two.html>two</a>", "two.html", "two"},
        {"<a href=outer.html>out<svg><title>svg</title></svg>er</a>", "outer.html", "outsvger"},
    };
    for (const auto& c : cases) {
        const HtmlDocument doc = Read(c.html);
        const HtmlElement* last = nullptr;
        // The last match wins, so for "one … two" the check reads the inner A, which is what a
        // browser keeps.
        for (const HtmlElement& e : doc.elements()) {
            if (e.tag == "A") last = &e;
        }
        ASSERT_NE(last, nullptr) << c.html;
        EXPECT_EQ(last->Attribute("href"), c.href) << c.html;
        EXPECT_EQ(last->text, c.text) << c.html;
    }
    // A page that ends inside a tag loses that tag.
    const HtmlDocument cut = Read("<a href=kept.html>k</a><img src='lost.png");
    // The img tag is not closed before the input ends, so it yields no element and the A stays
    // last.
    EXPECT_EQ(cut.elements().back().tag, "A");
}

// The scanner against the full tree on pages that the two read differently
// inside (implied elements, misnested tags, tables, foreign content):
// analysis finds the same on both.
TEST(HtmlScanner, FindsWhatTheTreeFinds) {
    const std::string pages[] = {
        "<title>T &mdash; one</title><base href='http://b.example/x/'><a href=rel.html>r</a>",
        "<table><a href=fostered.html>f</a><tr><td><img src=cell.png><p><a href=p.html>p</a></table>",
        "<ul><li><a href=l1.html>1</a><li><a href=l2.html>2</ul><dl><dt>t<dd><img src=dd.png></dl>",
        "<picture><source srcset=p.webp><img src=p.jpg></picture><video><source src=v.webm></video>"
        "<audio src=a.ogg><source src=s.ogg></audio>",
        "<noscript><img src=noscript.png></noscript><template><img src=template.png></template>",
        "<svg><a xlink:href=svg.html><image href=svgimage.png/></a><style>b{background:url(in.png)}</style></svg>"
        "<image src=html-image.png><math><mi>x</mi></math><a href=after-math.html>m</a>",
        "<frameset><frame src=f1.html name=one><frame src=f2.html></frameset>",
        "<textarea><a href=no.html></textarea><xmp><img src=no.png></xmp><iframe src=i.html><img src=no2.png></iframe>",
        "<head><meta http-equiv=REFRESH content='0;url=next.html'></head><body background=bg.png>"
        "<div style='background:url(div.png)'><a href='next.html#part'>n</a></div>",
        "<script>location.href = 'moved.html'; window.open('pop.html')</script>",
        "<select><option>a<option>b</select><button>press <b>me</b></button><a href=x.html>x</a>",
        "<p><a href=\"a b.html\">spaced</a><a href='%41.html'>escaped</a><a href='javascript:void(0)'>js</a>",
        "<link rel='preload stylesheet' href=both.css><link rel=icon href=i.ico><applet code=A.class></applet>",
        // A self-closed SVG or MathML root in HTML holds nothing; an A
        // inside SVG does not end the HTML one around it.
        "<svg/><script>document.write('<a href=ghost.html>')</script><a href=ok.html>ok</a>",
        "<math/><textarea><img src=t.png></textarea><img src=after.png>",
        "<a href=one.html><svg><a href=two.html>x</a></svg><script>'<a href=three.html>'</script></a>",
    };
    AttachedKinds all;
    all.images = all.videos = all.sounds = all.scripts = all.plugins = true;
    // For each page, all four analyses and the title must match exactly in order, not just as
    // sets.
    for (const std::string& page : pages) {
        const HtmlDocument tree = HtmlDocument::Parse(page);
        const HtmlDocument scan = ScanForAnalysis(page);
        std::vector<std::string> tree_frames, tree_links, scan_frames, scan_links;
        AnalyzeDoc(tree, kPage, tree_frames, tree_links);
        AnalyzeDoc(scan, kPage, scan_frames, scan_links);
        EXPECT_EQ(Join(scan_frames), Join(tree_frames)) << page;
        EXPECT_EQ(Join(scan_links), Join(tree_links)) << page;
        EXPECT_EQ(Join(FindAttachedFiles(scan, kPage, all)), Join(FindAttachedFiles(tree, kPage, all))) << page;
        const ScriptNavigations a = FindScriptNavigations(scan, kPage), b = FindScriptNavigations(tree, kPage);
        EXPECT_EQ(Join(a.popups), Join(b.popups)) << page;
        EXPECT_EQ(Join(a.redirections), Join(b.redirections)) << page;
        EXPECT_EQ(scan.title(), tree.title()) << page;
    }
}

// Elements that keep their text, nested deep, would each keep the whole
// page again.
TEST(HtmlScanner, KeptTextIsBoundedByThePage) {
    // Each nested title inside SVG keeps its text. Without a bound, the 400 titles would each hold
    // the whole page's text.
    std::string html = "<svg>";
    for (int i = 0; i < 400; ++i) html += "<title>";
    for (int i = 0; i < 20000; ++i) html += "<b>some words of text</b> ";
    const HtmlDocument doc = HtmlDocument::Scan(html);
    size_t kept = 0;
    for (const HtmlElement& e : doc.elements()) kept += e.text.size();
    // More than the page's size is kept, so text really is stored for the nested elements.
    EXPECT_GT(kept, html.size());
    // Still, the total stays within twice the page plus 1 MiB, not 400 times the page.
    EXPECT_LE(kept, 2 * html.size() + (size_t{1} << 20));
}

// Fields are added in document order and not percent-encoded ("two words" keeps its space). Left
// out are the reset button, the unchecked checkbox, the unselected radio, the input without a name
// and the input outside the form.
TEST(ComposeFormURL, FieldsAsABrowserSubmitsThem) {
    const HtmlDocument doc = HtmlDocument::Parse(
        "<form action=find><input name=q value='two words'><input type=hidden name=lang value=en>"
        "<input type=checkbox name=c1 value=yes checked><input type=checkbox name=c2 value=no>"
        "<input type=radio name=r value=a><input type=radio name=r value=b checked>"
        "<select name=s><option value=1>one<option value=2 selected>two</select>"
        "<select name=first><option>alpha<option>beta</select>"
        "<select name=m multiple><option selected>x<option selected>y<option>z</select>"
        "<textarea name=t>some text</textarea><input type=reset name=clear value=Clear>"
        "<input type=submit name=go value=Search><input type=submit name=go value=Lucky>"
        "<input value=noname></form><input name=outside value=1>");
    // Finds the FORM element's index, which ComposeFormURL takes to know which form to submit.
    size_t form = 0;
    while (doc.elements()[form].tag != "FORM") ++form;
    std::string address = "http://site.example/find??";
    // "go=Lucky" picks the clicked submit, so only that one of the two "go" buttons is sent, and
    // its value is returned. A select without a selected option sends its first option, and a
    // multiple select sends each selected one.
    EXPECT_EQ(ComposeFormURL(doc, form, "go=Lucky", address), "Lucky");
    EXPECT_EQ(address,
              "http://site.example/find??q=two words&lang=en&c1=yes&r=b&s=2&first=alpha&m=x&m=y&t=some text&go=Lucky");
}

TEST(AttachedFiles, StyleSheetsAndSrcsets) {
    // @import is matched in any letter case and may carry a media list. url() may hold spaces and
    // quotes. The data: address is left out, but the font file is kept.
    const CssReferences refs = FindCssReferences(
        "@import \"a.css\" screen; @IMPORT url(b.css);\n.x { background: URL( 'c.png' ) }"
        ".y { src: url(font.woff2) format('woff2') } .z { background: url(data:image/gif;base64,R0) }");
    EXPECT_EQ(refs.imports, (std::vector<std::string>{"a.css", "b.css"}));
    EXPECT_EQ(refs.urls, (std::vector<std::string>{"c.png", "font.woff2"}));
    EXPECT_EQ(SrcsetAddresses("a.png 1x, b.png 2x,c.png"), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
    // A srcset entry's address runs up to whitespace, so "img,1.png" keeps its comma. Descriptors
    // such as "100w" are dropped, and a comma straight after an address separates entries.
    EXPECT_EQ(SrcsetAddresses(" img,1.png 100w , x.png"), (std::vector<std::string>{"img,1.png", "x.png"}));
}

}  // namespace
}  // namespace quillop::html
