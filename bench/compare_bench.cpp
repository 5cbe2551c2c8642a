// The comparison benchmark: generated HTML pages of 100 KB and 1 MB in five
// situations, compared by CompareHtml (without and with the 3 s bound) and
// html::DecideChange, and side by side in the same run by `diff` and by
// `git diff --no-index --word-diff=porcelain` on the same files.
//
//   compare_bench [sizes in KB...]   (default: 100 1000)
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "html/change.h"
#include "viewing/compare.h"

using namespace quillop;
using Steady = std::chrono::steady_clock;

namespace {

// Word picks from this array with rng() % 20, so the array must keep exactly twenty entries: extra
// words would never be drawn, and fewer would be read past the end.
const char* kWords[] = {"market", "report", "weather", "city",   "council", "school", "price",
                        "river",  "garden", "music",   "season", "player",  "team",   "library",
                        "forest", "bridge", "station", "museum", "harbour", "festival"};

// Words of a page: a few very common ones and a long tail, as in real text.
std::string Word(std::mt19937& rng) {
    // One draw in three returns one of the twenty common words; the other two in three build a
    // word from syllables.
    if (rng() % 3 == 0) return kWords[rng() % 20];
    static const char* syllables[] = {"ka", "lo", "mi", "ter", "san", "vo", "ri", "del",
                                      "pa", "nu", "gra", "te", "bel", "sto", "ven", "ru"};
    std::string w;
    // Zipf-like: a word number drawn from a skewed distribution.
    unsigned n = static_cast<unsigned>(std::pow(static_cast<double>(rng() % 100000) / 100000.0, 3) * 40000);
    // The loop writes n in base 16, lowest digit first, one syllable per digit. For example, n =
    // 35 gives 35 % 16 = 3 ("ter"), then 2 ("mi"), so the word is "termi". n = 0 still yields
    // "ka". Since n is below 40000 (cube of a value under 1, times 40000), a word has at most four
    // syllables. Cubing pushes most draws toward small n, so short words repeat often.
    do {
        w += syllables[n % 16];
        n /= 16;
    } while (n > 0);
    return w;
}

std::string Paragraph(std::mt19937& rng, size_t words) {
    std::string p = "<p class=\"item\">";
    for (size_t i = 0; i < words; ++i) {
        p += Word(rng);
        if (rng() % 9 == 0) p += " " + std::to_string(rng() % 1000);
        // Every word but the last is followed by a space and the last by a period. A number or
        // link may still follow that period.
        p += i + 1 < words ? " " : ".";
        if (rng() % 40 == 0) p += " <a href=\"/page" + std::to_string(rng() % 500) + ".html\">link</a> ";
    }
    return p + "</p>\n";
}

// Paragraphs of 20 to 59 words are added until the page reaches `bytes`, so the result overshoots
// by up to one paragraph plus the closing tags. The same seeded generator gives the same page.
std::string Page(std::mt19937& rng, size_t bytes) {
    std::string page = "<html><head><title>Bench</title><style>p{margin:0}</style></head><body>\n";
    while (page.size() < bytes) page += Paragraph(rng, 20 + rng() % 40);
    return page + "</body></html>\n";
}

// One word in a hundred replaced.
std::string EditWords(const std::string& page, std::mt19937& rng) {
    std::string out;
    size_t i = 0;
    bool in_tag = false;
    while (i < page.size()) {
        char c = page[i];
        if (c == '<') in_tag = true;
        // A word is eligible only outside tags, starting with a lowercase letter right after a
        // space or at the start. `in_tag` is set before this test and cleared after it, so both
        // '<' and '>' count as tag characters.
        if (!in_tag && c >= 'a' && c <= 'z' && (i == 0 || page[i - 1] == ' ') && rng() % 100 == 0) {
            // The word's letters up to the next space, period or '<' are dropped and "changed" is
            // put in its place. The delimiter is then copied on the next pass. Pages from Page end
            // in tags, so a delimiter is always found.
            size_t end = page.find_first_of(" .<", i);
            out += "changed";
            i = end;
            continue;
        }
        if (c == '>') in_tag = false;
        out.push_back(c);
        ++i;
    }
    return out;
}

double Seconds(Steady::time_point t) { return std::chrono::duration<double>(Steady::now() - t).count(); }

void Write(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before diff or git reads it.
    std::ofstream(path, std::ios::binary) << text;
}

double TimeCommand(const std::string& cmd) {
    auto t = Steady::now();
    // The exit code is ignored because diff and git diff --no-index exit non-zero whenever the
    // files differ. The time includes starting the shell and the program.
    int rc = std::system((cmd + " > /dev/null 2>&1").c_str());
    (void)rc;
    return Seconds(t);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> sizes;
    // Sizes are given in KB and multiplied by 1000, so "100" becomes 100000 bytes.
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoul(argv[i], nullptr, 10) * 1000);
    if (sizes.empty()) sizes = {100000, 1000000};
    const std::string dir = (std::filesystem::temp_directory_path() / "quillop-compare-bench").string();
    std::filesystem::create_directories(dir);
    // Git is probed once. Without it, the git column shows 0 and the ratio column shows "-".
    const bool have_git = std::system("git --version > /dev/null 2>&1") == 0;
    std::printf("%-10s %-12s %12s %12s %12s %10s %12s %10s\n", "size", "case", "Compare s",
                "Compare3 s", "Decide s", "diff s", "git wdiff s", "Q/git");
    for (size_t size : sizes) {
        // Seeding with the size makes each size's page, and its 1% edit, the same from run to run.
        std::mt19937 rng(static_cast<unsigned>(size));
        const std::string base = Page(rng, size);
        std::mt19937 other_rng(99);
        const std::string block = Page(other_rng, 50000);
        // The +7 skips "<body>" and the newline after it, so only the block's paragraphs and
        // closing tags are inserted.
        const std::string block_body = block.substr(block.find("<body>") + 7);
        // The block is inserted at the first paragraph start at or after the halfway point, so it
        // falls between paragraphs.
        const size_t middle = base.find("<p", base.size() / 2);
        struct Case {
            const char* name;
            std::string older, newer;
        } cases[] = {
            {"identical", base, base},
            {"1% edited", base, EditWords(base, rng)},
            {"50KB added", base, base.substr(0, middle) + block_body + base.substr(middle)},
            {"50KB gone", base.substr(0, middle) + block_body + base.substr(middle), base},
            {"unrelated", base, Page(other_rng, size)},
        };
        // Every case overwrites the same two files before the external tools run on them.
        for (const Case& c : cases) {
            Write(dir + "/old.html", c.older);
            Write(dir + "/new.html", c.newer);
            CompareOptions unbounded;
            // The first run sets max_seconds to 0. The second keeps the default options, and only
            // the first run's output is kept.
            unbounded.max_seconds = 0;
            auto t = Steady::now();
            std::string out = CompareHtml(c.older, c.newer, unbounded);
            double compare = Seconds(t);
            CompareOptions bounded;
            t = Steady::now();
            CompareHtml(c.older, c.newer, bounded);
            double compare3 = Seconds(t);
            html::ChangeRules rules;
            rules.content_type = "text/html";
            t = Steady::now();
            html::DecideChange(c.newer, std::string_view(c.older), rules);
            double decide = Seconds(t);
            double diff = TimeCommand("diff " + dir + "/old.html " + dir + "/new.html");
            double git = have_git ? TimeCommand("git diff --no-index --word-diff=porcelain " + dir +
                                                "/old.html " + dir + "/new.html")
                                  : 0;
            // The ratio is formatted by to_string and cut to six characters. For example, 0.0421 /
            // 0.0105 gives "4.009524" and prints as "4.0095". The temporary string lives until
            // printf returns.
            std::printf("%-10zu %-12s %12.4f %12.4f %12.5f %10.4f %12.4f %10s\n", size / 1000,
                        c.name, compare, compare3, decide, diff, git,
                        git > 0 ? std::to_string(compare / git).substr(0, 6).c_str() : "-");
            // Flushing shows each row as soon as it is measured, even when output is piped.
            std::fflush(stdout);
        }
    }
    std::filesystem::remove_all(dir);
    return 0;
}
