// quillop-cli export and import: exchange archives, the program's backup
// and restore.
#include <memory>

#include "app/cli_commands.h"
#include "base/text.h"
#include "exchange/backup.h"
#include "exchange/favorites.h"
#include "exchange/html_export.h"
#include "exchange/older_agents.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "language/texts.h"

namespace quillop::app {

using application::Answer;
using application::Application;
using application::Buttons;

using language::Format;
using language::Msg;

namespace {

// Registers five subcommands (export, export-html, import-favorites, import-older and import) that
// move store content into and out of archives, HTML folders, browser favourites and the older
// program's agent folders. Each subcommand binds its options into an argument block held by a
// shared_ptr, so the parser bindings and the lambdas that capture the block share one object that
// outlives this function. A subcommand's callback does no work itself: it stores a lambda in
// cmds.action, which later opens the store through WithStore and calls the exchange layer. Results
// go to c.out as counted lines, and each outcome maps to one of the exit statuses kOk, kProblems,
// kBadInput or kInterrupted.
struct ExportArgs {
    // settings_only may not be given with --files, --attached or --versions, because the parser
    // rejects those combinations through excludes.
    bool all = false, files = false, attached = false, versions = false, only_missing = false, keep_passwords = false,
         settings_only = false;
    // max_kb stays at -1 when --max-kb is absent, and the export treats any negative value as "no
    // size limit".
    int volume_mb = 2048, level = 3, max_kb = -1;
    std::vector<std::string> ids;
    std::string file;
};

// When list is set, the import only reports the archive's content and never changes the store;
// agents holds the codes of the comma-split --agents value.
struct ImportArgs {
    std::string file, into;
    std::vector<std::string> agents;
    bool black_list = false, list = false;
};

// The counts of a report, each with the plural form its number takes.
std::string ElementCount(size_t n) {
    return translate("Cli", "%n elements", nullptr, int(n));
}
std::string AttachedCount(size_t n) {
    return translate("Cli", "%n attached files", nullptr, int(n));
}
std::string FileCount(size_t n) {
    return translate("Cli", "%n files", nullptr, int(n));
}
std::string DocumentCount(size_t n) {
    return translate("Cli", "%n documents", nullptr, int(n));
}

}  // namespace

// cmds and its context are captured by reference in every action, so both must outlive the call of
// cmds.action.
void AddExchangeCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto ea = std::make_shared<ExportArgs>();
    auto* exp = app.add_subcommand(
        "export",
        translate("Cli",
                  "Write the store, or elements with their contents, into an archive (.qlz)"));
    exp->add_flag("--all", ea->all,
                  translate("Cli", "The whole store, with its black list, its files, attached files "
                                   "and previous versions: a backup"));
    exp->add_option("ID", ea->ids, translate("Cli", "The elements (with everything below them)"));
    auto* files = exp->add_flag("--files", ea->files,
                  translate("Cli", "Also the downloaded files (else only the elements' settings)"));
    auto* attached = exp->add_flag("--attached", ea->attached, translate("Cli", "Also the attached files"));
    auto* versions = exp->add_flag("--versions", ea->versions,
                  translate("Cli", "Also the previous versions of the files"));
    // Each excludes call makes CLI11 refuse a command line that combines --settings-only with that
    // flag.
    exp->add_flag("--settings-only", ea->settings_only,
                  translate("Cli", "Only the elements' settings, without any file"))
        ->excludes(files)
        ->excludes(attached)
        ->excludes(versions);
    exp->add_flag("--only-missing", ea->only_missing,
                  translate("Cli", "Only the files of documents no longer online"));
    exp->add_option("--max-kb", ea->max_kb,
                    translate("Cli", "Leave out files larger than this (KB)"))
        ->check(CLI::Range(0, 2048));
    exp->add_flag("--keep-passwords", ea->keep_passwords,
                  translate("Cli", "Keep the user names and passwords of addresses"));
    exp->add_option(
           "--volume-size", ea->volume_mb,
           translate("Cli", "Cut the archive into volumes of this size (MB, default 2048)"))
        ->check(CLI::Range(1, 2048));
    exp->add_option("--level", ea->level,
                    translate("Cli", "Compression: 1 fastest, 2 normal, 3 maximum (default)"))
        ->check(CLI::Range(1, 3));
    exp->add_option("-o,--output", ea->file,
                    Text(translate("Cli", "The archive (default: %1 in %2)"), "Quillop.qlz",
                         "Documents/Quillop"));
    // The parser runs this callback when the subcommand is chosen; the export itself runs only
    // when the caller later invokes cmds.action.
    exp->callback([&cmds, &c, ea] {
        cmds.action = [&c, ea] {
            // Exactly one of --all or element IDs is required: --all with IDs gives true == true,
            // and neither gives false == false, so both are refused as bad input.
            if (ea->all == !ea->ids.empty()) {
                return Say(c, translate("Cli", "name the elements to export, or give --all"),
                           kBadInput);
            }
            return WithStore(c, [&](Application& a) {
                exchange::ExportSettings s;
                // The stored export settings are loaded first, so any field not overwritten below
                // keeps its saved value, for example ignore_larger_kb when --max-kb is absent.
                s.Load(a.store().settings_file());
                s.export_all = ea->all;
                // The whole store is a whole backup unless only the settings are asked for.
                const bool whole = ea->all && !ea->settings_only;
                s.also_files = ea->files || whole;
                s.attached = ea->attached || whole;
                s.previous_versions = ea->versions || whole;
                s.only_404 = ea->only_missing;
                // ignore_larger is switched off when no limit is given, while the saved limit in
                // KB is kept unchanged for a later run.
                s.ignore_larger = ea->max_kb >= 0;
                if (ea->max_kb >= 0) s.ignore_larger_kb = ea->max_kb;
                // Passwords are hidden unless --keep-passwords is given.
                s.hide_passwords = !ea->keep_passwords;
                s.max_file_size_mb = ea->volume_mb;
                s.compression_level = ea->level;
                std::vector<uint32_t> selection;
                // With --all the selection stays empty; export_all tells ExportArchive to take the
                // whole store instead.
                if (!ea->all) {
                    auto target = Elements(a.store(), ea->ids);
                    if (!target.ok()) return Fail(c, target.status());
                    // Elements yields signed record numbers, which are converted to the unsigned
                    // form ExportArchive takes.
                    for (int32_t r : *target) selection.push_back(static_cast<uint32_t>(r));
                }
                const std::string archive = ea->file.empty() ? exchange::DefaultArchivePath() : ea->file;
                auto report = exchange::ExportArchive(a, s, selection, archive, a.progress());
                if (!report.ok()) {
                    // A cancelled export gets its own message and kInterrupted; every other
                    // failure gives kProblems.
                    if (report.status().code() == kCancelled) {
                        return Say(c, translate("Cli", "interrupted; no archive written"),
                                   kInterrupted);
                    }
                    return Fail(c, report.status(), kProblems);
                }
                // The settings, including the archive path as save_to, are saved only after a
                // successful export, so a failed or cancelled run leaves the stored settings as
                // they were.
                s.save_to = archive;
                s.Save(a.store().settings_file());
                c.out << ElementCount(report->elements) << ", " << AttachedCount(report->attached)
                      << ", " << FileCount(report->files) << "\n";
                // One line follows for each volume written, after the counts line.
                for (const std::string& v : report->volumes) c.out << v << "\n";
                return kOk;
            });
        };
    });

    // first holds the IDs and second the options the flags write into directly.
    auto ha = std::make_shared<std::pair<std::vector<std::string>, exchange::HtmlExportOptions>>();
    // --no-index is a negative flag, so it gets its own bool, and make_index is set to its
    // opposite on each run.
    auto no_index = std::make_shared<bool>(false);
    auto* html = app.add_subcommand(
        "export-html",
        translate("Cli",
                  "Write documents (and everything below them) as plain files to read anywhere"));
    html->add_option("ID", ha->first, translate("Cli", "The documents or folders"))->required();
    html->add_option("--to", ha->second.folder,
                     translate("Cli", "The folder to write to (created when missing)"))
        ->required();
    html->add_flag("--only-html", ha->second.only_html_text,
                   translate("Cli", "Only HTML and text documents"));
    html->add_flag("--keep-intact", ha->second.keep_intact,
                   translate("Cli", "Keep the pages as stored (links not rewritten)"));
    html->add_flag("--short-names", ha->second.short_names,
                   translate("Cli", "File names of at most 31 characters"));
    html->add_flag("--no-index", *no_index,
                   Text(translate("Cli", "No %1 listing the exported addresses"), "index.html"));
    html->callback([&cmds, &c, ha, no_index] {
        cmds.action = [&c, ha, no_index] {
            return WithStore(c, [&](Application& a) {
                auto target = Elements(a.store(), ha->first);
                if (!target.ok()) return Fail(c, target.status());
                std::vector<uint32_t> selection;
                for (int32_t r : *target) selection.push_back(static_cast<uint32_t>(r));
                // The options are copied, so setting make_index never changes the block the parser
                // bound.
                exchange::HtmlExportOptions o = ha->second;
                o.make_index = !*no_index;
                auto report = exchange::ExportHtml(a, selection, o, a.progress());
                if (!report.ok()) {
                    if (report.status().code() == kCancelled)
                        return Say(c, translate("Cli", "interrupted"), kInterrupted);
                    return Fail(c, report.status(), kProblems);
                }
                c.out << DocumentCount(report->documents) << ", " << AttachedCount(report->attached)
                      << "\n";
                if (!report->index.empty()) c.out << report->index << "\n";
                // A run that exports no document ends with kProblems even when ExportHtml reports
                // no error.
                return report->documents > 0 ? kOk : kProblems;
            });
        };
    });

    // first is PATH and second is the optional --into element.
    auto fav = std::make_shared<std::pair<std::string, std::string>>();
    auto* favorites = app.add_subcommand("import-favorites",
                                         translate("Cli",
                                                   "Add favourites: a folder of .url files, or a "
                                                   "bookmarks file a browser exported (HTML)"));
    favorites->add_option("PATH", fav->first, translate("Cli", "The folder or the bookmarks file"))
        ->required();
    favorites->add_option(
        "--into", fav->second,
        translate("Cli", "An element of the agent that takes them (default: the first agent)"));
    favorites->callback([&cmds, &c, fav] {
        cmds.action = [&c, fav] {
            return WithStore(c, [&](Application& a) {
                uint32_t selected = 0;
                // A bad --into value fails before the user is asked anything.
                if (Status s = ResolveIfGiven(a.store(), fav->second, &selected); !s.ok()) return Fail(c, s);
                // Any answer other than Yes, including Cancel, ends with kProblems and no message.
                if (a.ui().AskUser(Msg("@AskImportFavorites"), Buttons::kYesNoCancel, Answer::kYes) != Answer::kYes) {
                    return kProblems;
                }
                auto report = exchange::ImportFavorites(a, fav->first, selected);
                if (!report.ok()) return Fail(c, report.status(), kProblems);
                c.out << exchange::FavoritesSummary(*report) << "\n";
                return kOk;
            });
        };
    });

    // The three parts are the folder, the agent names and the --to destination, in that order.
    auto older = std::make_shared<std::tuple<std::string, std::vector<std::string>, std::string>>();
    auto* old = app.add_subcommand(
        "import-older",
        translate("Cli", "Import agents of the older program from the folder of their .frx files"));
    old->add_option(
           "FOLDER", std::get<0>(*older),
           translate("Cli", "The folder that holds the .frx files and the agents' folders"))
        ->required();
    old->add_option("AGENT", std::get<1>(*older),
                    translate("Cli", "The agents to import (default: those not imported yet)"));
    old->add_option(
        "--to", std::get<2>(*older),
        translate("Cli", "Where the agents' files go (default: the data folder's Agents)"));
    old->callback([&cmds, &c, older] {
        cmds.action = [&c, older] {
            return WithStore(c, [&](Application& a) {
                const auto& [folder, names, to] = *older;
                std::vector<std::string> chosen = names;
                // Without agent names, every agent the folder lists that is not marked imported is
                // chosen.
                if (chosen.empty()) {
                    for (const auto& f : exchange::ListOlderAgents(a, folder)) {
                        if (!f.imported) chosen.push_back(f.name);
                    }
                }
                // An empty choice, whether from the folder or from the names, is reported as
                // kProblems.
                if (chosen.empty())
                    return Say(c, Text(translate("Cli", "no agent to import in %1"), folder),
                               kProblems);
                int status = kOk;
                // Each agent is imported on its own. A failure is printed with the agent's name
                // and recorded in status, but the loop goes on, so the exit is kProblems if any
                // agent failed even when others succeeded.
                for (const std::string& name : chosen) {
                    // The agent's file is its name with ".frx" added, looked up in the folder.
                    auto report = exchange::ImportOlderAgent(a, folder, name + ".frx", to, a.progress());
                    if (!report.ok()) {
                        Say(c, name + ": " + report.status().message(), kProblems);
                        status = kProblems;
                        continue;
                    }
                    a.store().agents().OuvreAgent(report->agent);
                    c.out << Shown(report->agent) << ": " << DocumentCount(report->documents)
                          << ", " << AttachedCount(report->attached) << "\n";
                }
                return status;
            });
        };
    });

    auto ia = std::make_shared<ImportArgs>();
    auto* imp = app.add_subcommand(
        "import", translate("Cli", "Add an archive's elements to the store, under a new folder"));
    imp->add_option("FILE", ia->file, translate("Cli", "The archive (its first volume)"))
        ->required();
    imp->add_option("--into", ia->into,
                    translate("Cli", "Where the new folder goes (default: the first agent)"));
    // The comma delimiter lets --agents a,b name several codes in one argument.
    imp->add_option("--agents", ia->agents,
                    translate("Cli", "Only these agents of the archive (their codes, see --list)"))
        ->delimiter(',');
    imp->add_flag("--black-list", ia->black_list,
                  translate("Cli", "Replace the store's black list by the archive's"));
    imp->add_flag("--list", ia->list, translate("Cli", "Only tell what the archive holds"));
    imp->callback([&cmds, &c, ia] {
        cmds.action = [&c, ia] {
            return WithStore(c, [&](Application& a) {
                // The archive is read for both --list and a real import, so an unreadable file
                // fails with kProblems either way.
                auto content = exchange::ReadArchiveContent(a, ia->file);
                if (!content.ok()) return Fail(c, content.status(), kProblems);
                // --list prints element and attached-file counts, whether a black list is present,
                // and one code and name line per agent, then returns without importing.
                if (ia->list) {
                    c.out << Format(Msg("@NumOfElements"), {std::to_string(content->elements)}) << ", "
                          << Format(Msg("@NewerElements"), {std::to_string(content->new_elements)}) << "\n"
                          << Format(Msg("@NumOfAttached"), {std::to_string(content->attached)}) << ", "
                          << Format(Msg("@NewerAttached"), {std::to_string(content->new_attached)}) << "\n";
                    if (content->has_black_list) c.out << translate("Cli", "black list") << "\n";
                    for (const auto& agent : content->agents) c.out << agent.code << "  " << Shown(agent.name) << "\n";
                    return kOk;
                }
                // place stays 0 when --into is absent and the store has no agent.
                uint32_t place = 0;
                if (!ia->into.empty()) {
                    auto r = store::ResolveElement(a.store(), ia->into);
                    if (!r.ok()) return Fail(c, r.status());
                    place = *r;
                } else if (!a.store().agents().entries().empty()) {
                    // Without --into, the target is the element OuvreAgent returns for the first
                    // agent's name.
                    place = a.store().agents().OuvreAgent(a.store().agents().entries().front().name);
                }
                exchange::ImportOptions o;
                o.agents = ia->agents;
                o.black_list = ia->black_list;
                // Relocations are always requested for this command.
                o.relocations = true;
                auto report = exchange::ImportArchive(a, ia->file, place, o, a.progress());
                if (!report.ok()) return Fail(c, report.status(), kProblems);
                c.out << Text(translate("Cli", "%1 imported into element %2"),
                              ElementCount(report->elements) + ", " +
                                  AttachedCount(report->attached) + ", " + FileCount(report->files),
                              report->folder)
                      << "\n";
                // Each of the following notes is printed only when its count is above zero.
                if (report->skipped > 0) {
                    c.out << translate("Cli", "%n malformed elements left out", nullptr,
                                       int(report->skipped))
                          << "\n";
                }
                if (report->switched_off > 0) {
                    c.out << translate("Cli",
                                       "%n local addresses came in inactive: activate them to check them again",
                                       nullptr, int(report->switched_off))
                          << "\n";
                }
                if (report->too_large > 0) {
                    c.out << translate("Cli",
                                       "%n files left out: larger than the document limit or the room on the disk",
                                       nullptr, int(report->too_large))
                          << "\n";
                }
                // The black list outcome is reported only when --black-list was asked for, saying
                // whether the archive's list replaced the store's.
                if (ia->black_list) {
                    c.out << (report->black_list_replaced ? translate("Cli", "black list replaced")
                                                          : translate("Cli", "black list kept"))
                          << "\n";
                }
                return kOk;
            });
        };
    });
}

}  // namespace quillop::app
