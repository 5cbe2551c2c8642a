// Page analysis speed: every HTML file given is read, parsed and searched
// for its links, frames and attached files as a capture does, several
// times over; the same files are parsed by xmllint (libxml2's HTML parser,
// without output) in the same run, and the ratio printed.
//
//   parse_bench [--rounds N] FILE...      (default 5 rounds)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "capture/html_document.h"
#include "capture/page_analysis.h"

using namespace quillop;
using Steady = std::chrono::steady_clock;

int main(int argc, char** argv) {
    int rounds = 5;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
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
    size_t found = 0;
    const auto start = Steady::now();
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < pages.size(); ++i) {
            const capture::HtmlDocument doc = capture::HtmlDocument::Parse(pages[i], "text/html");
            const std::string page = "http://bench.test/" + files[i];
            std::vector<std::string> frames, links;
            capture::AnalyzeDoc(doc, page, frames, links);
            capture::AttachedKinds all;
            all.videos = all.sounds = all.scripts = all.plugins = true;
            found += frames.size() + links.size() + capture::FindAttachedFiles(doc, page, all).size();
        }
    }
    const double ours = std::chrono::duration<double>(Steady::now() - start).count();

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
                "xmllint %.3f s, ratio %.2f\n",
                files.size(), bytes / 1e6, rounds, ours, rounds * pages.size() / ours, found, xmllint,
                ours / xmllint);
    return 0;
}
