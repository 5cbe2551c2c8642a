#include "viewing/compare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace quillop {

using viewing::CompareControl;
using viewing::CompareHtml;
using viewing::CompareOptions;
using viewing::MarkRun;
using viewing::OpeningMark;
using viewing::kClosingMark;
namespace {

const std::string kOpen = OpeningMark(0, 0x66FFFF);
const std::string kClose(kClosingMark);

std::string Marked(const std::string& text) { return kOpen + text + kClose; }

TEST(Highlight, MarksWhatIsNewAndNothingElse) {
    CompareOptions o;
    const std::string old_page =
        "<html><head><title>T</title></head><body><p>The quick brown fox jumps over the lazy "
        "dog every single morning before breakfast.</p><p>Second paragraph stays the same for "
        "everyone who reads it.</p></body></html>";
    EXPECT_EQ(CompareHtml(old_page, old_page, o), old_page);

    const std::string inserted =
        "<html><head><title>T</title></head><body><p>The quick brown fox jumps over the lazy "
        "dog every single morning before breakfast.</p><p>Brand new words here</p><p>Second "
        "paragraph stays the same for everyone who reads it.</p></body></html>";
    const std::string out = CompareHtml(old_page, inserted, o);
    EXPECT_NE(out.find(Marked("Brand new words here")), std::string::npos) << out;
    EXPECT_EQ(out.find(kOpen, out.find(kClose)), std::string::npos) << out;  // one mark only

    // Deleted text leaves no trace: the output is the document and marks.
    const std::string shorter =
        "<html><head><title>T</title></head><body><p>Second paragraph stays the same for "
        "everyone who reads it.</p></body></html>";
    EXPECT_EQ(CompareHtml(old_page, shorter, o), shorter);
}

TEST(Highlight, TagsScriptsAndColours) {
    CompareOptions o;
    o.back_colour = 6750207;
    EXPECT_EQ(OpeningMark(0, 6750207), "<SpAn style=\"color:#000000;background-color:#FFFF66\">");
    EXPECT_EQ(OpeningMark(0x0000FF, 0x00FF00), "<SpAn style=\"color:#FF0000;background-color:#00FF00\">");
    // A quoted ">" does not end a tag for the marks.
    EXPECT_EQ(MarkRun("<a title=\"x>y\">link</a> tail", "[", "]"), "<a title=\"x>y\">[link]</a>[ tail]");
    EXPECT_EQ(MarkRun("<b>  </b>x", "[", "]"), "<b>  </b>x");  // a final single byte stays bare

    // "/SCRIPT>" inside a quoted string does not end the copied script.
    const std::string ref = "<body><p>Stable text that does not change at all here.</p></body>";
    const std::string doc =
        "<body><script>document.write('</SCRIPT>');var a=1;</script><p>Stable text that does "
        "not change at all here.</p></body>";
    EXPECT_EQ(CompareHtml(ref, doc, o), doc);

    // Only tags left in the reference: the rest of the document, tags and
    // all, in one pair of marks.
    const std::string ref2 = "<p>Same start of the page for sure</p><br>";
    const std::string doc2 = "<p>Same start of the page for sure</p><b>added</b> text";
    EXPECT_EQ(CompareHtml(ref2, doc2, o),
              "<p>Same start of the page for sure</p><b>" + Marked("added</b> text"));
}

TEST(Highlight, TheRunLengthDecidesWhereTextIsFoundAgain) {
    CompareOptions o;
    o.run_length = 20;
    const std::string ref = "<p>alpha beta gamma delta epsilon zeta eta theta</p>";
    // Only 9 significant bytes in common after the change: not enough.
    const std::string doc = "<p>XX beta gamma</p>";
    std::string out = CompareHtml(ref, doc, o);
    EXPECT_NE(out.find(kOpen), std::string::npos);
    o.run_length = 5;
    out = CompareHtml(ref, "<p>XX beta gamma delta</p>", o);
    EXPECT_NE(out.find(Marked("XX ")), std::string::npos) << out;
    EXPECT_NE(out.find("beta gamma delta"), std::string::npos) << out;
}

TEST(Highlight, NeverReadsPastItsInputNorSplitsACharacter) {
    CompareOptions o;
    const std::string with_nul("<p>abc\0def</p>", 14);
    EXPECT_EQ(CompareHtml(with_nul, with_nul, o).size(), with_nul.size());
    for (const char* doc : {"<p>text <unclosed", "<", "<!-- open", "<script>x", "x<", ""}) {
        std::string out = CompareHtml("<p>other words entirely here</p>", doc, o);
        EXPECT_GE(out.size(), std::string(doc).size()) << doc;
    }
    // Multi-byte letters: a mark ends before the character, never inside it.
    const std::string ref = "<p>caf\xC3\xA9 au lait et croissants chauds le matin</p>";
    const std::string doc = "<p>th\xC3\xA9 vert et croissants chauds le matin</p>";
    o.run_length = 8;
    std::string out = CompareHtml(ref, doc, o);
    const size_t close = out.find(kClose);
    ASSERT_NE(close, std::string::npos) << out;
    EXPECT_NE(static_cast<unsigned char>(out[close + kClose.size()]) & 0xC0, 0x80) << out;
}

// The index that long searches switch to changes nothing in the output: the
// plain search (use_index off) is the reference.
TEST(Highlight, TheSearchIndexGivesTheSameOutputAsThePlainSearch) {
    std::mt19937 rng(2024);
    const char* words[] = {"alpha", "beta", "gamma", "delta", "&amp;", "epsilon", "zeta",
                           "eta",   "theta", "iota", "kappa", "lambda", "<b>", "</b>", "mu"};
    auto page = [&](size_t n) {
        std::string p = "<html><head><title>x</title></head><body><p>";
        for (size_t i = 0; i < n; ++i) {
            p += words[rng() % 15];
            p += rng() % 7 == 0 ? "</p>\n<p class=\"c\">" : " ";
        }
        return p + "</p></body></html>";
    };
    for (int round = 0; round < 40; ++round) {
        std::string a = page(300 + rng() % 3000);
        std::string b = round % 3 == 0 ? page(300 + rng() % 3000) : a;
        // Insertions, deletions and edits of random spans.
        for (int e = 0; e < 1 + round % 5; ++e) {
            size_t at = rng() % b.size();
            if (rng() % 2) {
                b.insert(at, page(20 + rng() % 400));
            } else {
                b.erase(at, std::min<size_t>(b.size() - at, rng() % 2000));
            }
        }
        CompareOptions plain, indexed;
        plain.max_seconds = indexed.max_seconds = 0;
        plain.use_index = false;
        indexed.index_at_once = round % 2 == 0;
        plain.run_length = indexed.run_length = 2 + static_cast<int>(rng() % 20);
        ASSERT_EQ(CompareHtml(a, b, indexed), CompareHtml(a, b, plain)) << round;
    }
}

TEST(Highlight, AnotherThreadCanStopALongComparison) {
    // Unrelated pages with many near-misses keep the search busy.
    std::string ref, doc;
    for (int i = 0; i < 60000; ++i) {
        ref += "w" + std::to_string(i % 97) + "a ";
        doc += "w" + std::to_string((i * 7) % 89) + "b ";
    }
    CompareControl control;
    CompareOptions o;
    o.max_seconds = 0;     // no time limit: only the token stops it
    o.use_index = false;   // the plain search keeps it busy for long
    o.control = &control;
    std::thread stopper([&control] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        control.stop = true;
    });
    const std::string out = CompareHtml(ref, doc, o);
    stopper.join();
    // Abandoned: three closing marks, then the rest without marks.
    EXPECT_NE(out.find(kClose + kClose + kClose), std::string::npos);
    EXPECT_TRUE(out.size() >= doc.size());

    // A token set before the start stops it at the first search.
    CompareControl stopped;
    stopped.stop = true;
    o.control = &stopped;
    o.use_index = true;
    EXPECT_NE(CompareHtml(ref, doc, o).find(kClose + kClose + kClose), std::string::npos);
}

}  // namespace
}  // namespace quillop
