// Builds the store that bench/search_bench.sh searches: one agent with
// PAGES stored HTML pages of about KB kilobytes each, written through the
// engine as a capture would leave them. The text mixes a few thousand
// made-up words by a Zipf-like law with common English words, some
// accented French ones, mark-up, links and character references; a few
// words of known frequency are planted for the queries.
//
//   search_store DIR [PAGES] [KB]      (default 3000 40)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "application/application.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"

using namespace quillop;

namespace {

// The sixteen fixed words come first, so they take the lowest ranks, which MakePage's word() draws
// most often. Made-up words of two to four syllables fill the list to 5000, and repeats among them
// are possible.
std::vector<std::string> Vocabulary(std::mt19937& rng) {
    static const char* kSyllables[] = {"ka", "lo", "mi", "ra", "ten", "sor", "vu", "del", "pa", "qui",
                                       "ne", "bor", "ste", "an", "ri", "go", "mun", "te", "li", "xa"};
    std::vector<std::string> words = {"the", "and", "of", "to", "in", "is", "that", "for", "with", "as",
                                      "été", "déjà", "garçon", "élève", "forêt", "château"};
    // syl's range 0 to 19 must match the twenty syllables.
    std::uniform_int_distribution<int> syl(0, 19), len(2, 4);
    while (words.size() < 5000) {
        std::string w;
        for (int n = len(rng); n > 0; --n) w += kSyllables[syl(rng)];
        words.push_back(w);
    }
    return words;
}

std::string MakePage(std::mt19937& rng, const std::vector<std::string>& vocabulary, size_t bytes, int index) {
    std::uniform_real_distribution<double> u(0, 1);
    auto word = [&] {
        // About Zipf: rank = N^u spreads the frequencies over decades.
        const double r = std::pow(static_cast<double>(vocabulary.size()), u(rng)) - 1;
        return vocabulary[static_cast<size_t>(r) % vocabulary.size()];
    };
    std::string html = "<html><head><title>Page " + std::to_string(index) +
                       "</title><style>p { margin: 0 }</style></head><body>\n";
    while (html.size() < bytes) {
        html += "<p>";
        for (int w = 0; w < 60; ++w) {
            const double r = u(rng);
            // Of each 60-token paragraph's tokens: 1% are a link around a word and 1% a bold word.
            // Another 0.5% are the character reference "caf&eacute;". The planted words come at
            // 0.12% for "river", 0.03% for "stone," and 0.01% for "garden.". The remaining tokens
            // are a plain word, followed by a comma when r > 0.9.
            if (r < 0.01) {
                html += "<a href=\"/page" + std::to_string(static_cast<int>(u(rng) * 1000)) + ".html\">" + word() +
                        "</a> ";
            } else if (r < 0.02) {
                html += "<b>" + word() + "</b> ";
            } else if (r < 0.025) {
                html += "caf&eacute; ";
            } else if (r < 0.0262) {
                html += "river ";
            } else if (r < 0.0265) {
                html += "stone, ";
            } else if (r < 0.0266) {
                html += "garden. ";
            } else {
                html += word() + (r > 0.9 ? ", " : " ");
            }
        }
        html += "</p>\n";
    }
    // The paragraph is added after the size loop, to pages 7, 507, 1007 and so on. That is six
    // pages of the default 3000.
    if (index % 500 == 7) html += "<p>see zanzibar today</p>\n";
    html += "</body></html>\n";
    return html;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: search_store DIR [PAGES] [KB]\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const int pages = argc > 2 ? std::atoi(argv[2]) : 3000;
    // KB here means 1024 bytes, as passed to MakePage. A non-numeric argument reads as 0.
    const size_t kb = argc > 3 ? static_cast<size_t>(std::atoi(argv[3])) : 40;
    ScriptedUserInterface ui(false, Answer::kYes);
    Application app(ui);
    if (!app.Start(dir).ok()) {
        std::fprintf(stderr, "search_store: cannot open a store in %s\n", dir.c_str());
        return 1;
    }
    app.FirstIdlePass();
    auto agent = app.store().agents().CreateAgentRecord("Pages", {});
    if (!agent.ok()) return 1;
    // A fixed seed gives the same store every run. The vocabulary is drawn from the same generator
    // first, so any change to Vocabulary changes every page.
    std::mt19937 rng(7);
    const std::vector<std::string> vocabulary = Vocabulary(rng);
    store::TElement e(app.store(), store::TableId::kMain);
    size_t total = 0;
    for (int i = 0; i < pages; ++i) {
        store::NewAddress a;
        // Pages are spread over twenty directories, s0 to s19.
        a.url = "http://bench.test/s" + std::to_string(i % 20) + "/page" + std::to_string(i) + ".html";
        a.parent = *agent;
        auto r = store::AddAddress(app.store(), a);
        if (!r.ok()) return 1;
        // The record is given its content type, marked complete and committed before its page file
        // is written at the record's local file name.
        e.SetRecNo(*r);
        e.SetContentType("text/html; charset=utf-8");
        e.SetComplete(true);
        app.store().main().Commit();
        const std::string html = MakePage(rng, vocabulary, kb * 1024, i);
        total += html.size();
        quillop::testing::WriteFile(e.LocalFileName(), html);
    }
    app.Close();
    // The total counts the generated HTML bytes and is printed in decimal megabytes.
    std::printf("%d pages, %.1f MB\n", pages, static_cast<double>(total) / 1e6);
    return 0;
}
