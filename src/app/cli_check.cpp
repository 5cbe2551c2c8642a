// quillop-cli check: a download session run to its end, with a live line on
// a terminal, one line per result and the totals.
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/cli_commands.h"
#include "capture/download_manager.h"
#include "application/downloads.h"
#include "application/page_analyzer.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element_commands.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "language/texts.h"
#include "store/url_resolve.h"

namespace quillop::app {

using store::ChangeMode;

using application::Application;

using application::Downloads;
using language::Msg;
using store::DurationText;
using store::SizeText;
using store::StatusText;
using store::kAsSoonAsPossible;

namespace {

// Filled by CLI11 from the options declared in AddCheckCommand. A `jobs` of 0 leaves the manager's
// number of simultaneous transfers as it is.
struct CheckArgs {
    std::vector<std::string> ids;
    bool all = false, due = false, only_urgent = false, attached_last = false;
    int jobs = 0;
};

// Each result counted once, by what became of it.
struct Tally {
    int created = 0, modified = 0, nearly = 0, unchanged = 0, errors = 0;
    // The tests run in a fixed order: failure, then stored, then nearly identical, then unchanged.
    // A stored result therefore counts as new or modified even when its nearly_identical flag is
    // set, and every result lands in exactly one counter.
    void Count(const capture::FetchOutcome& f) {
        if (!f.success()) {
            ++errors;
        } else if (f.stored) {
            // The ternary picks which counter to increment: a stored result that replaced an older
            // version is modified, otherwise it is created.
            ++(f.modified ? modified : created);
        } else if (f.nearly_identical) {
            ++nearly;
        } else {
            ++unchanged;
        }
    }
    // The live status line sums this over documents and attached files to get its "done" count and
    // its pages per second.
    int Total() const { return created + modified + nearly + unchanged + errors; }
    // The five counts come in the same order as Count tests them, each after its translated label
    // and separated by commas.
    std::string Text() const {
        return Msg("@Nouveaux") + " " + std::to_string(created) + ", " + Msg("@Modifies") + " " +
               std::to_string(modified) + ", " + Msg("@NearlyIdenticalCount") + " " + std::to_string(nearly) + ", " +
               Msg("@NonModifies") + " " + std::to_string(unchanged) + ", " + Msg("@Errors") + " " +
               std::to_string(errors);
    }
};

// What became of a result, as the first column of its line.
std::string ResultWord(const capture::FetchOutcome& f) {
    // Follows the same order of tests as Tally::Count, so the word printed for a result always
    // matches the counter it went into.
    std::string word;
    if (!f.success()) {
        word = translate("Cli", "error");
    } else if (f.stored) {
        word = f.modified ? translate("Cli", "modified") : translate("Cli", "new");
    } else if (f.nearly_identical) {
        // `numbers_too` selects the wording that says numbers or dates changed as well as the
        // mark-up.
        word = f.numbers_too
                   ? translate("Cli", "nearly identical (only numbers, dates or mark-up changed)")
                   : translate("Cli", "nearly identical (only mark-up changed)");
    } else {
        word = translate("Cli", "unchanged");
    }
    // Padded(word, 9) plus a space separates the word from the status text that follows on the
    // result's line.
    return Padded(word, 9) + " ";
}

// Runs inside WithStore and answers the exit status. If IDs were given, it makes their documents
// due and restricts the manager to them. It then sets the manager's options and repeats download
// sessions until the analyzer has no more work or an interrupt arrives. Finally it prints the
// totals.
int Check(Context& c, const CheckArgs& args) {
    return WithStore(c, [&](Application& app) {
        Downloads& downloads = app.downloads();
        capture::DownloadManager& manager = downloads.manager();
        if (!args.ids.empty()) {
            // The elements named are due now; the session keeps to them and
            // to what their analysis finds.
            // A folder or an agent stands for the documents it holds.
            store::Store& st = app.store();
            // Every ID is resolved before anything changes, so one unknown ID fails the command
            // with nothing made due.
            auto target = Elements(st, args.ids);
            if (!target.ok()) return Fail(c, target.status());
            std::vector<uint32_t> scope;
            store::TElement e(st, store::TableId::kMain);
            // `target` and `args.ids` are walked with the same index, so an error names the ID as
            // the user typed it. Elements are checked one at a time: a closed agent at the third
            // ID returns after the first two have already had their documents committed as due.
            for (size_t i = 0; i < target->size(); ++i) {
                const auto r = static_cast<uint32_t>((*target)[i]);
                e.SetRecNo(r);
                // Only the named element is checked for a closed agent or being switched off.
                // Documents below it are filtered only on being active.
                if (!st.agents().IsAgentOpen(e.GetAgentPath())) {
                    return Say(
                        c,
                        Text(translate("Cli", "element %1 is in a closed agent (agent open NAME)"),
                             args.ids[i]),
                        kBadInput);
                }
                if (!e.GetActive()) {
                    return Say(
                        c,
                        Text(translate("Cli", "element %1 is switched off (activate it first)"),
                             args.ids[i]),
                        kBadInput);
                }
                // The scope holds the named elements themselves, not the documents collected under
                // them.
                scope.push_back(r);
                std::vector<uint32_t> documents;
                // ListTree covers `r` and everything below it. Only address entries are kept, so a
                // folder or agent contributes the documents it holds.
                for (const store::TreeLine& line : store::ListTree(st, r)) {  // `r` and below
                    if (line.kind == store::ElementKind::kAddress) documents.push_back(line.recno);
                }
                for (uint32_t d : documents) {
                    // A document that cannot be loaded or is switched off is skipped without a
                    // message.
                    if (!e.SetRecNo(d) || !e.GetActive()) continue;
                    e.SetNextVerify(kAsSoonAsPossible - Now());
                    // Each document is committed and announced on the hub one by one, so listeners
                    // learn of every document made due.
                    e.table().Commit();
                    app.hub().Notify(store::TableId::kMain, d, ChangeMode::kChanged);
                }
            }
            // Set only when IDs were given. Without them the manager keeps its own scope: the
            // elements that are due, or all of them with --all.
            manager.set_scope(scope);
        }
        if (args.jobs > 0) manager.set_simultaneous(args.jobs);
        // These three settings are written on every run, so an absent flag sets false rather than
        // leaving an earlier value in place.
        manager.set_only_urgent(args.only_urgent);
        manager.set_attached_last(args.attached_last);
        manager.set_check_all(args.all);

        Tally docs, files;
        // Pages per second is measured on the steady clock, so changes to the wall clock do not
        // distort it.
        const auto started = std::chrono::steady_clock::now();
        // A live line on a terminal: transfers, analysis, pace, time left.
        const bool live = ErrIsTerminal();
        bool line_shown = false;
        // Erases the live line (carriage return, then erase to end of line) only if one is on
        // screen. A result line or message therefore starts on a clean row instead of being mixed
        // with the status text.
        auto clear_line = [&] {
            if (line_shown) c.err << "\r\033[K" << std::flush;
            line_shown = false;
        };
        QTimer status_line;
        QObject::connect(&status_line, &QTimer::timeout, [&] {
            // Elapsed seconds since start. For example, 30 results after 12 s gives "2.5" pages/s;
            // at 0 s the rate shows 0.0 instead of dividing by zero.
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const int done = docs.Total() + files.Total();
            char pages[32], speed[32];
            std::snprintf(pages, sizeof pages, "%.1f", seconds > 0 ? done / seconds : 0.0);
            // manager.speed() divided by 1024 is shown with the @KBs label: 51200 becomes "50.0".
            std::snprintf(speed, sizeof speed, "%.1f", manager.speed() / 1024.0);
            // "Waiting" is the documents and attached files queued in the manager minus those
            // currently running.
            const size_t queued = manager.documents().size() + manager.attached().size();
            c.err << "\r\033[K"
                  << Text(
                         translate(
                             "Cli",
                             "transfers: %1 running, %2 done, %3 waiting  |  analysis: %4 waiting, "
                             "%5 reading  |  %6 pages/s  %7 %8  %9"),
                         manager.running(), done, queued - static_cast<size_t>(manager.running()),
                         app.analyzer().waiting(), app.analyzer().reading(), pages, speed,
                         Msg("@KBs"), DurationText(manager.RemainingTime()))
                  << std::flush;
            line_shown = true;
        });
        // The live line is redrawn every 250 ms, and only when the error stream is a terminal.
        if (live) status_line.start(250);
        // A line per result: at once on a terminal; into a file or a pipe a
        // few times a second, not one write per line.
        const bool out_live = OutIsTerminal();
        QTimer flush_out;
        QObject::connect(&flush_out, &QTimer::timeout, [&] { c.out.flush(); });
        // Only when output is not a terminal: this timer flushes every 250 ms instead of once per
        // line.
        if (!out_live) flush_out.start(250);
        // The result goes into `docs` when it comes from the main table, otherwise into `files`.
        // Each line is the word, the status text, then the address.
        downloads.on_finished = [&](const capture::FetchOutcome& f, const std::string& address) {
            clear_line();
            (f.table == store::TableId::kMain ? docs : files).Count(f);
            c.out << ResultWord(f) << StatusText(f.status, true) << "  " << Shown(address) << '\n';
            if (out_live) c.out.flush();
        };
        QEventLoop wait;
        bool ended = false;
        // Records that the session ended and leaves the nested event loop.
        downloads.on_session_end = [&] {
            ended = true;
            wait.quit();
        };
        QTimer interrupt;
        bool stopped = false;
        // Polled every 100 ms. The `stopped` flag makes the message and AbortAll happen once,
        // however many timer ticks follow the interrupt. The loop then keeps running until the
        // aborted session reports its end.
        QObject::connect(&interrupt, &QTimer::timeout, [&] {
            if (Interrupted() && !stopped) {
                stopped = true;
                clear_line();
                Say(c, translate("Cli", "interrupted, ending the transfers"), kInterrupted);
                manager.AbortAll();
            }
        });
        interrupt.start(100);
        // A command ends with its session, whatever "Stay ready" says.
        const bool keep_ready = downloads.control().keep_ready();
        // The old value is restored after the loop, so the setting is unchanged once the command
        // returns.
        downloads.control().set_keep_ready(false);
        // Sessions follow one another while the analysis of the pages
        // captured finds more to fetch (the sub-documents and files of a
        // site).
        int64_t received = 0;
        for (;;) {
            // `ended` is reset before each StartSession. If the session ends inside StartSession,
            // on_session_end sets it there, and exec() is skipped, because a quit() made before
            // exec() would not stop the loop.
            ended = false;
            downloads.control().StartSession();
            if (!ended) wait.exec();
            // Bytes are added after each session, so the total covers every session of the
            // command.
            received += manager.bytes();
            // After an interrupt, or when the analyzer has nothing left, no further session
            // starts. Otherwise Drain runs and a new session fetches what the analysis found.
            if (stopped || !app.analyzer().has_work()) break;
            app.analyzer().Drain();
        }
        downloads.control().set_keep_ready(keep_ready);
        // Both callbacks capture this function's locals by reference, so they are cleared before
        // those locals go out of scope.
        downloads.on_finished = nullptr;
        downloads.on_session_end = nullptr;
        status_line.stop();
        clear_line();
        // The totals go to standard output; std::endl flushes them even when output is a file.
        c.out << Text(translate("Cli", "documents: %1"), docs.Text()) << "\n"
              << Text(translate("Cli", "attached files: %1"), files.Text()) << "\n"
              << Text(translate("Cli", "%1 received"), SizeText(received)) << std::endl;
        if (stopped) return kInterrupted;
        // An interrupt gives 130. Any error among documents or files gives 1, and otherwise 0.
        return docs.errors + files.errors > 0 ? kProblems : kOk;
    });
}

}  // namespace

// The arguments live in a shared_ptr because CLI11 writes into its fields during parsing, after
// this function returns. The callback only stores the work in `cmds.action`; Check runs later,
// once the whole line is parsed.
void AddCheckCommand(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto a = std::make_shared<CheckArgs>();
    auto* check = app.add_subcommand(
        "check",
        translate("Cli",
                  "Download what needs checking, until nothing is left:\n"
                  "  check, check --due  the elements due now, in every open agent\n"
                  "  check --all         every active element of the open agents, attached files\n"
                  "                      included, due or not\n"
                  "  check ID...         these elements now, and what their analysis finds\n"
                  "                      (the sub-documents and files of a site)\n"
                  "Pages are analysed as they come, so a site is captured to its depth."));
    auto* ids = check->add_option("ID", a->ids, translate("Cli", "Elements to check now"));
    auto* all = check->add_flag("--all", a->all, translate("Cli", "Everything, due or not"));
    auto* due = check->add_flag("--due", a->due, translate("Cli", "What is due (the default)"));
    // With these three rules, IDs, --all and --due exclude one another. Giving none of them means
    // what is due.
    all->excludes(due);
    ids->excludes(all);
    ids->excludes(due);
    // CLI11 rejects a job count outside 1 to 99 during parsing, before Check runs.
    check
        ->add_option("-j,--jobs", a->jobs,
                     translate("Cli", "Transfers at once (else the settings' number)"))
        ->check(CLI::Range(1, 99))
        ->type_name("N");
    check->add_flag(
        "--only-urgent", a->only_urgent,
        translate("Cli",
                  "Only urgent elements (new ones, and those asked for as soon as possible)"));
    check->add_flag("--attached-last", a->attached_last,
                    translate("Cli", "Documents before their attached files"));
    // Captures `c` by reference: it is the Context held by `cmds`, so `cmds` must outlive the
    // action.
    check->callback([&cmds, &c, a] { cmds.action = [&c, a] { return Check(c, *a); }; });
}

}  // namespace quillop::app
