// quillop-cli search: a search over the store's documents, notes, names and
// addresses, its results ranked by occurrences.
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/cli_commands.h"
#include "application/searches.h"
#include "base/clock.h"
#include "base/text.h"
#include "search/scopes.h"
#include "store/element.h"
#include "language/texts.h"

namespace quillop::app {

using application::Application;

using application::ElementActions;
using language::Msg;

namespace {

// Implements the search subcommand, whose options AddSearchCommand binds into a shared SearchArgs
// and whose action runs RunSearch. RunSearch checks the options, builds the list of record numbers
// from the chosen scope, filters that list by document age, and then runs an interactive search.
// The search is driven by a local Qt event loop that its result, progress and finished callbacks
// feed. A 100 ms timer polls for Ctrl+C so the wait can end early; progress is drawn on standard
// error only when that stream is a terminal. The collected results are ranked by occurrence count
// and printed, and the exit status tells found, nothing found, bad input or interrupted apart.
struct SearchArgs {
    std::string query;
    bool code = false, no_count = false;
    std::vector<std::string> in;
    std::string scope = "all";
    std::vector<std::string> ids;
    // depth caps the levels of contents taken with --scope elements; the parser limits it to 0 to
    // 99.
    int depth = 99;
    // Both ages stay 0 when their option is absent, since the parser accepts only 1 to 9999.
    int min_age = 0, max_age = 0;
};

// One result of the search: the record, its total number of occurrences and the lines showing its
// matches.
struct Found {
    uint32_t recno;
    int total;
    std::vector<std::string> lines;
};

int RunSearch(Context& c, const SearchArgs& a, Application& app) {
    search::SearchOptions options;
    options.query = a.query;
    options.mode = a.code ? search::SearchMode::kCode : search::SearchMode::kText;
    options.count = !a.no_count;
    // With --in, all four parts are switched off first and only the named ones are turned back on.
    // Example: --in notes,titles searches only notes and titles; an unknown word ends the command
    // with kBadInput.
    if (!a.in.empty()) {
        options.pages = options.notes = options.titles = options.addresses = false;
        for (const std::string& part : a.in) {
            if (part == "pages") options.pages = true;
            else if (part == "notes") options.notes = true;
            else if (part == "titles") options.titles = true;
            else if (part == "addresses") options.addresses = true;
            else
                return Say(
                    c,
                    Text(translate("Cli", "--in takes pages, notes, titles or addresses, not %1"),
                         Shown(part)),
                    kBadInput);
        }
    }
    options.min_age_days = a.min_age;
    options.max_age_days = a.max_age;
    // The query is parsed here to reject it before any record list is built.
    if (search::ParseQuery(options.query).empty()) {
        return Say(c, translate("Cli", "the query has no word to search for"), kBadInput);
    }

    store::Store& st = app.store();
    std::vector<uint32_t> records;
    // all and open take no element IDs, and open limits the scope to the open agents.
    if (a.scope == "all" || a.scope == "open") {
        if (!a.ids.empty()) {
            return Say(c,
                       translate("Cli", "elements are named only with --scope elements or sites"),
                       kBadInput);
        }
        records = search::AgentsScope(st, a.scope == "open");
    } else if (a.scope == "elements" || a.scope == "sites") {
        if (a.ids.empty()) {
            return Say(c, Text(translate("Cli", "--scope %1 needs the elements (ID...)"), a.scope),
                       kBadInput);
        }
        auto selected = Elements(st, a.ids);
        if (!selected.ok()) return Fail(c, selected.status());
        if (a.scope == "elements") {
            // MakeTarget expands the named elements to --depth levels; entries that are not
            // positive are dropped.
            for (int32_t r : ElementActions(app).MakeTarget(*selected, a.depth)) {
                if (r > 0) records.push_back(static_cast<uint32_t>(r));
            }
        } else {
            std::vector<uint32_t> chosen;
            for (int32_t r : *selected) chosen.push_back(static_cast<uint32_t>(r));
            // For sites, the named records are converted to unsigned numbers and SitesScope builds
            // the records from them.
            records = search::SitesScope(st, chosen);
        }
    } else {
        return Say(c, translate("Cli", "--scope takes all, open, elements or sites"), kBadInput);
    }
    // The filter takes ownership of the record list; Finish then Take gives back only the records
    // that pass the age limits.
    search::AgeFilter ages(st, std::move(records), options.min_age_days, options.max_age_days, Now());
    ages.Finish();
    records = ages.Take();

    // "\r\033[K" moves to the start of the line and erases it, so progress redraws in place;
    // nothing is drawn unless standard error is a terminal.
    const bool live = ErrIsTerminal();
    auto clear_line = [&] {
        if (live) c.err << "\r\033[K" << std::flush;
    };
    std::vector<Found> found;
    // The callbacks capture locals by reference; that is valid because the search is stopped
    // through StopInteractive before this function returns.
    search::SearchRun* run = app.searches().StartInteractive(options, std::move(records));
    QEventLoop wait;
    bool ended = false;
    run->on_result = [&](const search::RecordVerdict& v) {
        found.push_back({v.recno, v.total, search::VerdictLines(run->query(), v)});
    };
    int64_t shown_at = 0;
    run->on_progress = [&] {
        // Redraws are throttled to at most one every 100 ms.
        if (!live || MonotonicMs() - shown_at < 100) return;
        shown_at = MonotonicMs();
        c.err << "\r\033[K" << Msg("@RechercheDe") << " " << a.query << "  " << run->results() << "/"
              << run->done() << "/" << run->total() << std::flush;
    };
    run->on_finished = [&] {
        ended = true;
        wait.quit();
    };
    QTimer interrupt;
    // Interrupted is polled on a timer, because the event loop wait gives no other point at which
    // to check for Ctrl+C.
    QObject::connect(&interrupt, &QTimer::timeout, [&] {
        if (Interrupted()) {
            ended = true;
            wait.quit();
        }
    });
    interrupt.start(100);
    run->Start();
    // If the run finished during Start, on_finished has already called quit, which a later exec
    // would not see; ended skips the wait so it does not block forever.
    if (!ended) wait.exec();
    clear_line();
    // This is read before StopInteractive, so it tells whether the run ended by interruption
    // rather than by finishing.
    const bool stopped = !run->finished();
    app.searches().StopInteractive();
    // The results are sorted by total, highest first; stable_sort keeps records with equal totals
    // in the order they arrived.
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.total > y.total; });
    store::TElement e(st, store::TableId::kMain);
    for (const Found& f : found) {
        // A record that can no longer be positioned is skipped silently.
        if (!e.SetRecNo(f.recno)) continue;
        std::string where = e.GetURL();
        // An element without an address is shown by its name, with trailing blanks trimmed.
        if (where.empty()) where = std::string(TrimRight(e.GetName()));
        c.out << f.recno << "  " << f.total << "  " << Shown(where) << "\n";
        for (const std::string& l : f.lines) c.out << "    " << Shown(l) << "\n";
    }
    c.out.flush();
    // Whatever was found is printed first; an interruption still ends with kInterrupted.
    if (stopped) return Say(c, translate("Cli", "interrupted"), kInterrupted);
    // Finding nothing gives kProblems, which is the exit status 1 the help text describes.
    return found.empty() ? kProblems : kOk;
}

}  // namespace

void AddSearchCommand(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto a = std::make_shared<SearchArgs>();
    auto* sub = app.add_subcommand(
        "search",
        translate(
            "Cli",
            "Search the stored documents, notes, names and addresses for words:\n"
            "  word     counted when present      +word  must be present\n"
            "  -word    must not be present       \"a b\"  a phrase\n"
            "  ?        any one character         *     at the start or end of a word: it may\n"
            "                                           begin or end inside a longer word\n"
            "Results are ranked by occurrences: the element's number, its count and its\n"
            "address, then a line per word. Exit status 1 when nothing was found."));
    sub->add_option("QUERY", a->query, translate("Cli", "The words"))->required();
    sub->add_flag(
        "--code", a->code,
        translate("Cli",
                  "Compare the pages' code exactly (case counts; tags and references as written)"));
    sub->add_option(
           "--in", a->in,
           translate("Cli", "What is searched (default: all): pages, notes, titles, addresses"))
        ->delimiter(',');
    sub->add_option(
        "--scope", a->scope,
        translate("Cli",
                  "all: every agent (default); open: the open agents; elements: the elements\n"
                  "named and their contents to --depth; sites: the sites of the elements named"));
    sub->add_option("ID", a->ids, translate("Cli", "The elements of --scope elements or sites"));
    sub->add_option("--depth", a->depth,
                    translate("Cli", "Levels of contents with --scope elements (default 99)"))
        ->check(CLI::Range(0, 99));
    sub->add_option("--min-age", a->min_age,
                    translate("Cli", "Only documents modified at least D days ago"))
        ->type_name("D")
        ->check(CLI::Range(1, 9999));
    sub->add_option("--max-age", a->max_age,
                    translate("Cli", "Only documents modified at most D days ago"))
        ->type_name("D")
        ->check(CLI::Range(1, 9999));
    sub->add_flag("--no-count", a->no_count,
                  translate("Cli", "Count each word once per element (presence only)"));
    sub->callback([&cmds, &c, a] {
        cmds.action = [&c, a] { return WithStore(c, [&](Application& app) { return RunSearch(c, *a, app); }); };
    });
}

}  // namespace quillop::app
