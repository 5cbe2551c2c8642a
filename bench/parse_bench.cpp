// Page analysis speed: every HTML file given is read, scanned (keeping the
// attributes analysis reads, as captures do) and searched
// for its links, frames and attached files as a capture does, several
// times over; the same is done with gumbo's full tree, and the files are
// parsed by xmllint (libxml2's HTML parser, without output) in the same
// run, and the ratios printed. The findings of the scan and of the tree are
// compared page by page; pages where they differ are listed.
//
//   parse_bench [--rounds N] [--read-only] FILE...      (default 5 rounds)
//
// --read-only times the reading of the pages alone (scan and tree), without
// the search for references.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "html/document.h"
#include "html/page_analysis.h"

using namespace quillop;
using Steady = std::chrono::steady_clock;

int main(int argc, char** argv) {
    int rounds = 5;
    bool read_only = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (a == "--read-only") {
            read_only = true;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "parse_bench [--rounds N] FILE...\n");
        return 2;
    }
    std::vector<std::string> pages;
    size_t bytes = 0;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        pages.push_back(ss.str());
        bytes += pages.back().size();
    }
    struct Findings {
        std::vector<std::string> frames, links, attached, popups, redirections;
        std::string title;
        bool operator==(const Findings&) const = default;
    };
    auto analyse = [&](const html::HtmlDocument& doc, const std::string& page) {
        Findings f;
        f.title = doc.title();
        if (read_only) {
            f.frames.resize(doc.elements().size());
            return f;
        }
        html::AnalyzeDoc(doc, page, f.frames, f.links);
        html::AttachedKinds all;
        all.videos = all.sounds = all.scripts = all.plugins = true;
        f.attached = html::FindAttachedFiles(doc, page, all);
        const html::ScriptNavigations moves = html::FindScriptNavigations(doc, page);
        f.popups = moves.popups;
        f.redirections = moves.redirections;
        return f;
    };
    auto time_reader = [&](auto read, std::vector<Findings>& out, size_t& found) {
        const auto start = Steady::now();
        for (int r = 0; r < rounds; ++r) {
            for (size_t i = 0; i < pages.size(); ++i) {
                Findings f = analyse(read(pages[i]), "http://bench.test/" + files[i]);
                found += f.frames.size() + f.links.size() + f.attached.size();
                if (r == 0) out.push_back(std::move(f));
            }
        }
        return std::chrono::duration<double>(Steady::now() - start).count();
    };
    std::vector<Findings> scanned, parsed;
    size_t found = 0, found_tree = 0;
    const double ours = time_reader(
        [](const std::string& p) {
            return html::HtmlDocument::Scan(p, "text/html", false, html::kMaxNestingDepth,
                                               &html::AnalysisReadsAttribute);
        }, scanned, found);
    const double tree = time_reader(
        [](const std::string& p) { return html::HtmlDocument::Parse(p, "text/html"); }, parsed, found_tree);
    size_t differ = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (scanned[i] == parsed[i]) continue;
        if (++differ <= 10) std::printf("findings differ: %s\n", files[i].c_str());
    }

    // xmllint, once per round over all files in one process.
    std::string command = "xmllint --html --noout --nowarning";
    for (const std::string& f : files) command += " '" + f + "'";
    command += " 2>/dev/null";
    const auto x0 = Steady::now();
    for (int r = 0; r < rounds; ++r) {
        if (std::system(command.c_str()) == -1) return 1;
    }
    const double xmllint = std::chrono::duration<double>(Steady::now() - x0).count();
    std::printf("%zu files, %.1f MB, %d rounds: quillop %.3f s (%.0f pages/s, %zu references), "
                "full tree %.3f s, xmllint %.3f s\n",
                files.size(), bytes / 1e6, rounds, ours, rounds * pages.size() / ours, found, tree, xmllint);
    std::printf("ratios: quillop / full tree %.2f, quillop / xmllint %.2f; findings differ on %zu of %zu pages\n",
                ours / tree, ours / xmllint, differ, pages.size());
    return differ == 0 ? 0 : 1;
}
