// The commands that read and change the store: the store itself, agents,
// elements, versions, alarms, links, the black list and passwords.
#include <termios.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/cli_commands.h"
#include "application/alarms.h"
#include "search/query.h"
#include "application/page_analyzer.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "xbase/file_system.h"
#include "store/link_rules.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "base/text.h"
#include "language/texts.h"
#include "store/url_resolve.h"

namespace quillop::cli {

using store::ChangeMode;

using application::Application;
using application::Target;

using application::ElementActions;
using language::Msg;
using store::DateText;
using store::DecodeURL;
using store::InSiteMask;
using store::PasswordFileKey;
using store::SizeText;
using store::StatusText;
using store::kFtpProxyPassKey;
using store::kHttpProxyPassKey;
using store::kSettingsFileName;
using store::kSocksProxyPassKey;
using xbase::DefaultFileSystem;
using xbase::FileSystem;

namespace {

using store::TableId;
using store::TElement;

// The report of the three open tables, and of what opening them mended.
std::vector<store::TableReport> Reports(store::Store& st) {
    std::vector<store::TableReport> reports;
    for (xbase::Table* t :
         {static_cast<xbase::Table*>(&st.main()), static_cast<xbase::Table*>(&st.img()), &st.blacklist()}) {
        reports.push_back(store::ReportTable(*t));
    }
    reports[0].repairs = st.repairs();
    return reports;
}

void PrintReports(const std::vector<store::TableReport>& reports, std::ostream& out) {
    for (const auto& r : reports) {
        out << Text(translate("Cli", "%1: %n records", nullptr, int(r.records)), r.file);
        if (r.deleted > 0)
            out << " " << translate("Cli", "(%n marked deleted)", nullptr, int(r.deleted));
        out << ", " << translate("Cli", "%n tags", nullptr, int(r.tags.size()));
        if (!r.problems.empty()) out << ", " << translate("Cli", "DAMAGED");
        out << "\n";
        for (const auto& [name, keys] : r.tags) {
            out << "  " << Text(translate("Cli", "tag %1: %n keys", nullptr, int(keys)), name)
                << "\n";
        }
        for (const auto& p : r.repairs)
            out << "  " << Text(translate("Cli", "repaired: %1"), p) << "\n";
        for (const auto& p : r.problems)
            out << "  " << Text(translate("Cli", "problem: %1"), p) << "\n";
    }
}

// The subcommand's work is left in `commands.action`, to run once the
// whole command line has been parsed.
CLI::Option* Count(CLI::App* sub, const std::string& name, int& value, const std::string& help) {
    return sub->add_option(name, value, help)->check(CLI::Range(0, 99))->type_name("N");
}

void AddStoreAndAgents(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto* init = app.add_subcommand(
        "init", translate("Cli", "Create the store (tables, indexes, first agent)"));
    Then(init, cmds, [&c] {
        return WithStore(
            c,
            [&c](Application& a) {
                store::Store& st = a.store();
                if (st.agents().entries().empty()) {
                    auto agent = st.agents().CreateAgentRecord(Msg("@DefaultAgentName"), {});
                    if (!agent.ok()) return Fail(c, agent.status());
                }
                c.out << Text(translate("Cli", "Store ready in %1"), st.data_dir()) << "\n";
                return kOk;
            },
            true);
    });

    auto* verify = app.add_subcommand(
        "verify",
        translate("Cli",
                  "Check every table, memo and index of the store, and repair what is found:\n"
                  "indexes are built again, damaged records are left out"));
    Then(verify, cmds, [&c] {
        // Reports the store; answers how many tables are damaged.
        auto report = [&c](bool repair) {
            int damaged = -1;
            const int status = WithStore(c, [&](Application& a) {
                const auto reports = Reports(a.store());
                c.out << Text(repair ? translate("Cli", "Store in %1")
                                     : translate("Cli", "After the repair, store in %1"),
                              a.store().data_dir())
                      << "\n";
                PrintReports(reports, c.out);
                damaged = 0;
                bool records = false;
                for (const auto& r : reports) {
                    damaged += r.problems.empty() ? 0 : 1;
                    records = records || (!r.problems.empty() && !r.only_tags);
                }
                if (repair && damaged > 0) {
                    c.out << (records ? translate("Cli",
                                                  "Repairing: damaged records are left out, the "
                                                  "indexes built again")
                                      : translate("Cli", "Repairing: the indexes are built again"))
                          << "\n";
                    a.RepairAtClose(records);
                }
                return kOk;
            });
            return status != kOk ? -status : damaged;
        };
        const int found = report(true);
        if (found < 0) return -found;
        if (found == 0) return kOk;
        const int left = report(false);
        if (left < 0) return -left;
        return left > 0 ? kProblems : kOk;
    });

    auto* agent =
        app.add_subcommand("agent", translate("Cli", "List, create, rename, open or close agents"));
    agent->require_subcommand(1);
    auto* agent_list =
        agent->add_subcommand("list", translate("Cli", "The agents, with their state and folder"));
    Then(agent_list, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            // The state stays a word scripts read, like the kinds of ls.
            for (const store::AgentEntry& e : a.store().agents().entries()) {
                c.out << e.code << "  " << (e.open ? "open  " : "closed") << "  " << Shown(e.name) << "  "
                      << Shown(e.files_dir) << "\n";
            }
            return kOk;
        });
    });
    struct AgentArgs {
        std::string name, new_name, folder;
    };
    auto args = std::make_shared<AgentArgs>();
    auto* agent_new =
        agent->add_subcommand("new", translate("Cli", "A new agent, with its own folders"));
    agent_new->add_option("NAME", args->name, translate("Cli", "Its name"))->required();
    agent_new
        ->add_option("--folder", args->folder,
                     translate("Cli", "Where its files go (else Agents/NAME in the data folder)"))
        ->type_name("DIR");
    Then(agent_new, cmds, [&c, args] {
        return WithStore(c, [&](Application& a) {
            auto recno = a.store().agents().CreateAgentRecord(args->name, {}, args->folder);
            if (!recno.ok()) return Fail(c, recno.status());
            TElement record(a.store(), TableId::kMain);
            record.SetRecNo(*recno);
            c.out << Text(translate("Cli", "Agent %1 created as element %2"), std::string(TrimRight(record.GetName())),
                          *recno)
                  << "\n";
            return kOk;
        });
    });
    auto* agent_rename = agent->add_subcommand(
        "rename", translate("Cli", "Rename an agent (its own folders follow)"));
    agent_rename->add_option("NAME", args->name, translate("Cli", "The agent"))->required();
    agent_rename->add_option("NEW", args->new_name, translate("Cli", "Its new name"))->required();
    Then(agent_rename, cmds, [&c, args] {
        return WithStore(c, [&](Application& a) {
            store::AgentTable& agents = a.store().agents();
            if (agents.ByName(args->name) == nullptr) {
                return Say(c, Text(translate("Cli", "no agent %1"), args->name), kBadInput);
            }
            std::string new_name = args->new_name;
            const uint32_t recno = agents.OuvreAgent(args->name);
            const Status renamed = agents.RenameAgent(agents.ByName(args->name)->name, &new_name);
            if (!renamed.ok()) return Fail(c, renamed, kProblems);
            if (recno != 0) {
                TElement record(a.store(), TableId::kMain);
                record.SetRecNo(recno);
                record.SetName(new_name);
                record.table().Commit();
            }
            c.out << Text(translate("Cli", "Agent %1 renamed to %2"), args->name, new_name) << "\n";
            return kOk;
        });
    });
    for (const bool open : {true, false}) {
        auto* sub = agent->add_subcommand(
            open ? "open" : "close",
            open ? translate("Cli", "Open an agent (its elements are checked)")
                 : translate("Cli", "Close an agent (its elements wait)"));
        sub->add_option("NAME", args->name, translate("Cli", "The agent"))->required();
        Then(sub, cmds, [&c, args, open] {
            return WithStore(c, [&](Application& a) {
                store::AgentTable& agents = a.store().agents();
                if (agents.ByName(args->name) == nullptr) {
                    return Say(c, Text(translate("Cli", "no agent %1"), args->name), kBadInput);
                }
                if (open) {
                    if (agents.OuvreAgent(args->name) == 0) return kProblems;
                } else {
                    agents.FermeAgent(agents.CodeOfAgent(args->name));
                }
                if (!a.store().options().ExpertMode) {
                    const std::string note = translate(
                        "Cli", "Note: every agent opens at start-up unless %1 is set in %2.");
                    c.out << Text(note, "ExpertMode", kSettingsFileName) << "\n";
                }
                return kOk;
            });
        });
    }
}

void AddAdd(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    struct AddArgs {
        std::string url, from, parent, name, frequency;
        int depth = -1, versions = -1;
        bool inactive = false, images = false, no_images = false, scripts = false, videos = false, sounds = false;
        bool all_sites = false;
        std::string include_domains, exclude_domains, include_masks, exclude_masks;
    };
    auto a = std::make_shared<AddArgs>();
    auto* add = app.add_subcommand(
        "add", translate("Cli", "Add an address (or a whole site with --depth)"));
    auto* url =
        add->add_option("URL", a->url, translate("Cli", "An http, https, ftp or file address"));
    auto* from =
        add->add_option(
               "--from", a->from,
               translate("Cli", "Add the addresses of a file (- : standard input), one a line"))
            ->type_name("FILE");
    url->excludes(from);
    add->add_option(
           "--parent", a->parent,
           translate("Cli", "The agent or folder it goes into (else the first open agent)"))
        ->type_name("ID");
    add->add_option("--name", a->name,
                    translate("Cli", "Its name (else made from the address, then its title)"))
        ->excludes(from);
    add->add_option("--frequency", a->frequency,
                    translate("Cli", "A (automatic), B (manual) or a code such as d01d01"))
        ->type_name("CODE");
    Count(add, "--depth", a->depth,
          translate("Cli", "Follow links this many levels deep (0: the page alone)"));
    Count(add, "--versions", a->versions, translate("Cli", "Earlier versions kept"));
    add->add_flag("--inactive", a->inactive, translate("Cli", "Added switched off"));
    auto* inc_d = add->add_option("--include-domains", a->include_domains,
                                  translate("Cli", "Follow links only to these domains"));
    auto* exc_d = add->add_option("--exclude-domains", a->exclude_domains,
                                  translate("Cli", "Never follow links to these domains"));
    auto* inc_m = add->add_option("--include-masks", a->include_masks,
                                  translate("Cli", "Follow only addresses matching these masks"));
    auto* exc_m = add->add_option("--exclude-masks", a->exclude_masks,
                                  translate("Cli", "Never follow addresses matching these masks"));
    inc_m->excludes(exc_m);
    auto* all = add->add_flag(
        "--all-sites", a->all_sites,
        translate("Cli",
                  "With --depth: follow links to every server (else only the address's own site)"));
    for (auto* rule : {inc_d, exc_d, inc_m, exc_m}) all->excludes(rule);
    auto* images =
        add->add_flag("--images", a->images, translate("Cli", "Store the images of its pages"));
    auto* no_images =
        add->add_flag("--no-images", a->no_images, translate("Cli", "Do not store images"));
    images->excludes(no_images);
    add->add_flag("--scripts", a->scripts, translate("Cli", "Store scripts"));
    add->add_flag("--videos", a->videos, translate("Cli", "Store videos"));
    add->add_flag("--sounds", a->sounds, translate("Cli", "Store sounds"));
    Then(add, cmds, [&c, a] {
        if (a->url.empty() && a->from.empty()) {
            return Say(c, translate("Cli", "add takes an address, or --from FILE"), kBadInput);
        }
        if (!a->url.empty()) {
            Status valid = store::ValidateAddress(Trim(a->url));
            if (!valid.ok()) return Fail(c, valid);
        }
        // Link rules and download flags, set on each new address as `set`
        // would.
        std::vector<std::pair<std::string, std::string>> common;
        const bool ruled = !a->include_domains.empty() || !a->exclude_domains.empty() ||
                           !a->include_masks.empty() || !a->exclude_masks.empty();
        if (!a->include_domains.empty()) common.emplace_back("include-domains", a->include_domains);
        if (!a->exclude_domains.empty()) common.emplace_back("exclude-domains", a->exclude_domains);
        if (!a->include_masks.empty()) common.emplace_back("include-masks", a->include_masks);
        if (!a->exclude_masks.empty()) common.emplace_back("exclude-masks", a->exclude_masks);
        if (a->images || a->no_images) common.emplace_back("download-images", a->images ? "yes" : "no");
        if (a->scripts) common.emplace_back("scripts", "yes");
        if (a->videos) common.emplace_back("videos", "yes");
        if (a->sounds) common.emplace_back("sounds", "yes");
        // A site is followed on its own site unless rules or --all-sites
        // say otherwise.
        const bool stay_on_site = a->depth > 0 && !ruled && !a->all_sites;
        std::ifstream file;
        std::istream* lines = nullptr;
        if (!a->from.empty()) {
            if (a->from == "-") {
                lines = &std::cin;
            } else {
                file.open(a->from);
                if (!file)
                    return Say(c, Text(translate("Cli", "cannot read %1"), a->from), kBadInput);
                lines = &file;
            }
        }
        return WithStore(c, [&](Application& app) {
            store::Store& st = app.store();
            store::NewAddress what;
            what.name = a->name;
            what.frequency = a->frequency;
            what.active = !a->inactive;
            what.depth = a->depth;
            what.versions = a->versions;
            if (!a->parent.empty()) {
                auto parent = store::ResolveElement(st, a->parent);
                if (!parent.ok()) return Fail(c, parent.status());
                what.parent = *parent;
            }
            auto add_one = [&](const std::string& typed) -> Result<uint32_t> {
                // Stored decoded, as the links of pages are: the same page
                // typed or linked is one element.
                const std::string address = DecodeURL(typed);
                what.url = address;
                auto settings = common;
                if (stay_on_site) settings.emplace_back("include-domains", InSiteMask(address));
                auto recno = store::AddAddress(st, what);
                if (!recno.ok() || settings.empty()) return recno;
                Status s = store::SetElementOptions(st, *recno, settings);
                if (!s.ok()) return s;
                return recno;
            };
            if (lines == nullptr) {
                auto recno = add_one(std::string(Trim(a->url)));
                if (!recno.ok()) return Fail(c, recno.status());
                c.out << *recno << "\n";
                return kOk;
            }
            // One address a line; each is committed before its number is
            // printed. A bad line is reported and skipped.
            int failed = 0;
            std::string line;
            while (!Interrupted() && std::getline(*lines, line)) {
                const std::string address(Trim(line));
                if (address.empty() || address[0] == '#') continue;
                Status valid = store::ValidateAddress(address);
                auto recno = valid.ok() ? add_one(address) : Result<uint32_t>(valid);
                if (recno.ok()) {
                    c.out << *recno << std::endl;
                } else {
                    Say(c, Shown(address) + ": " + recno.status().message(), kProblems);
                    ++failed;
                }
            }
            return failed > 0 ? kProblems : kOk;
        });
    });
}

void AddTreeCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    struct TreeArgs {
        std::string id, other, parent;
        std::vector<std::string> words;
        bool contents = false;
    };
    auto t = std::make_shared<TreeArgs>();

    auto* mkdir =
        app.add_subcommand("mkdir", translate("Cli", "Add a folder (\"A/B\" makes B inside A)"));
    mkdir
        ->add_option("NAME", t->id, translate("Cli", "The folder's name, or a path ending with it"))
        ->required();
    mkdir
        ->add_option(
            "--parent", t->parent,
            translate("Cli", "Where the path starts (else the agents, then the first open agent)"))
        ->type_name("ID");
    Then(mkdir, cmds, [&c, t] {
        return WithStore(c, [&](Application& a) {
            store::Store& st = a.store();
            uint32_t parent = 0;
            if (!t->parent.empty()) {
                auto p = store::ResolveElement(st, t->parent);
                if (!p.ok()) return Fail(c, p.status());
                parent = *p;
            }
            std::string name = t->id;
            const auto slash = name.rfind('/');
            if (slash != std::string::npos) {
                const std::string above = name.substr(0, slash);
                name = name.substr(slash + 1);
                auto p = store::ResolveElement(st, above, parent);
                if (!p.ok()) return Fail(c, p.status());
                parent = *p;
            }
            auto recno = store::AddFolder(st, parent, name);
            if (!recno.ok()) return Fail(c, recno.status());
            c.out << *recno << "\n";
            return kOk;
        });
    });

    auto* ls = app.add_subcommand("ls", translate("Cli", "The tree, in display order"));
    ls->add_option("ID", t->id, translate("Cli", "Only what lies below this element"));
    Then(ls, cmds, [&c, t] {
        return WithStore(c, [&](Application& a) {
            store::Store& st = a.store();
            uint32_t root = 0;
            if (!t->id.empty()) {
                auto r = store::ResolveElement(st, t->id);
                if (!r.ok()) return Fail(c, r.status());
                root = *r;
            }
            for (const store::TreeLine& line : store::ListTree(st, root)) {
                c.out << std::string(static_cast<size_t>(line.depth) * 2, ' ') << line.recno << "  "
                      << store::KindName(line.kind) << "  " << Shown(line.name);
                if (line.kind == store::ElementKind::kAddress) {
                    // "next" as set names it.
                    c.out << "  " << Shown(line.address) << "  next: " << line.next_check << "  " << line.status;
                }
                c.out << "\n";
            }
            return kOk;
        });
    });

    auto* show = app.add_subcommand("show", translate("Cli", "Every field of an element"));
    show->add_option("ID", t->id, translate("Cli", "The element"))->required();
    Then(show, cmds, [&c, t] {
        return WithStore(c, [&](Application& a) {
            auto r = store::ResolveElement(a.store(), t->id);
            if (!r.ok()) return Fail(c, r.status());
            for (const auto& [field, value] : store::DescribeElement(a.store(), *r)) {
                c.out << field << ": " << Shown(value) << "\n";
            }
            return kOk;
        });
    });

    auto* mv = app.add_subcommand(
        "mv", translate("Cli", "Move an element (and what it holds) into another"));
    mv->add_option("ID", t->id, translate("Cli", "The element"))->required();
    mv->add_option("NEWPARENT", t->other, translate("Cli", "Its new agent, folder or page"))
        ->required();
    Then(mv, cmds, [&c, t] {
        return WithStore(c, [&](Application& a) {
            store::Store& st = a.store();
            auto what = store::ResolveElement(st, t->id);
            if (!what.ok()) return Fail(c, what.status());
            auto to = store::ResolveElement(st, t->other);
            if (!to.ok()) return Fail(c, to.status());
            TElement e(st, TableId::kMain);
            e.SetRecNo(*what);
            Status s = e.MoveTo(*to);
            return s.ok() ? kOk : Fail(c, s);
        });
    });

    auto* set = app.add_subcommand("set", translate("Cli", "Change the options of elements"));
    set->add_option("ID KEY=VALUE", t->words,
                    translate("Cli",
                              "The elements, then their options: name, url, frequency, depth, versions, "
                              "active, notes,\n"
                              "alarm-search, changed-words, next, include-domains, exclude-domains, "
                              "include-masks, exclude-masks,\n"
                              "and the flags (alarm-always, alarm-once, alarm-if-error, scripts, "
                              "download-images...)"))
        ->required();
    set->add_flag("--contents", t->contents,
                  translate("Cli", "Also everything below the elements (their names and addresses excepted)"));
    Then(set, cmds, [&c, t] {
        // The elements come first; a word "key=value" with a key of letters
        // and dashes begins the options.
        std::vector<std::string> ids;
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const std::string& word : t->words) {
            const auto eq = word.find('=');
            const bool option = eq != std::string::npos && eq > 0 &&
                                word.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") >= eq;
            if (!option) {
                if (!pairs.empty()) {
                    return Say(c, Text(translate("Cli", "not KEY=VALUE: %1"), word), kBadInput);
                }
                ids.push_back(word);
                continue;
            }
            const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
            if (key == "alarm-search") {
                // Stored as the query, a comparison and a two-character
                // number; a query alone asks for at least one occurrence.
                const search::AlarmCondition condition = search::ParseAlarmCondition(value);
                pairs.emplace_back(key, search::FormatAlarmCondition(condition.query, condition.comparison,
                                                                     condition.count));
                continue;
            }
            pairs.emplace_back(key, key == "url" ? DecodeURL(value) : value);
        }
        if (ids.empty()) return Say(c, translate("Cli", "name the elements to change"), kBadInput);
        if (pairs.empty()) return Say(c, translate("Cli", "no KEY=VALUE to set"), kBadInput);
        return WithStore(c, [&](Application& a) {
            auto target = Elements(a.store(), ids);
            if (!target.ok()) return Fail(c, target.status());
            std::vector<uint32_t> recnos;
            for (int32_t r : *target) recnos.push_back(static_cast<uint32_t>(r));
            auto changed = store::SetOptionsOf(a.store(), recnos, pairs, t->contents);
            if (!changed.ok()) return Fail(c, changed.status());
            if (recnos.size() > 1 || t->contents) c.out << translate("Cli", "%n elements changed", nullptr, int(*changed)) << "\n";
            return kOk;
        });
    });

    auto* rename = app.add_subcommand(
        "rename", translate("Cli", "Rename an element (an agent with its own folders)"));
    rename->add_option("ID", t->id, translate("Cli", "The element"))->required();
    rename->add_option("NAME", t->other, translate("Cli", "Its new name"))->required();
    Then(rename, cmds, [&c, t] {
        return WithStore(c, [&](Application& a) {
            auto r = store::ResolveElement(a.store(), t->id);
            if (!r.ok()) return Fail(c, r.status());
            Status s = store::SetElementOptions(a.store(), *r, {{"name", t->other}});
            if (!s.ok()) return Fail(c, s);
            a.hub().Notify(TableId::kMain, *r, ChangeMode::kChanged);
            return kOk;
        });
    });
}

// Commands on a list of elements through the element commands. `act`
// answers how many elements changed; none is a failure the user hears of
// (`nothing`), else `done` tells how many.
void OnElements(CLI::App& app, Commands& cmds, const std::string& name, const std::string& help,
                const std::string& nothing, std::function<std::string(int)> done,
                std::function<Result<size_t>(ElementActions&, const Target&)> act) {
    Context& c = cmds.context;
    auto ids = std::make_shared<std::vector<std::string>>();
    auto* sub = app.add_subcommand(name, help);
    sub->add_option("ID", *ids, translate("Cli", "The elements"))->required();
    Then(sub, cmds, [&c, ids, nothing, done, act] {
        return WithStore(c, [&](Application& a) {
            auto target = Elements(a.store(), *ids);
            if (!target.ok()) return Fail(c, target.status());
            ElementActions actions(a);
            auto n = act(actions, *target);
            if (!n.ok()) return Fail(c, n.status(), kProblems);
            if (*n == 0) {
                return Say(
                    c,
                    Text(translate(
                             "Cli",
                             "%1 (already so, or a question about their contents got no answer: "
                             "use --yes or --no)"),
                         nothing),
                    kProblems);
            }
            c.out << done(static_cast<int>(*n)) << "\n";
            return kOk;
        });
    });
}

void AddElementCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    OnElements(
        app, cmds, "rm", translate("Cli", "Delete elements (asks about their contents)"),
        translate("Cli", "nothing was deleted"),
        [](int n) { return translate("Cli", "%n elements deleted", nullptr, n); },
        [](ElementActions& a, const Target& t) { return a.Delete(t); });
    OnElements(
        app, cmds, "activate", translate("Cli", "Switch elements (and their contents) on or off"),
        translate("Cli", "nothing was switched"),
        [](int n) { return translate("Cli", "%n elements switched", nullptr, n); },
        [](ElementActions& a, const Target& t) { return a.Activate(t); });
    OnElements(
        app, cmds, "refresh", translate("Cli", "Check elements again at the next check"),
        translate("Cli", "nothing was refreshed"),
        [](int n) { return translate("Cli", "%n elements refreshed", nullptr, n); },
        [](ElementActions& a, const Target& t) { return a.Refresh(t); });
    OnElements(
        app, cmds, "read", translate("Cli", "Mark documents read"),
        translate("Cli", "nothing was marked read"),
        [](int n) { return translate("Cli", "%n elements marked read", nullptr, n); },
        [](ElementActions& a, const Target& t) { return a.MarkRead(t, true); });
    OnElements(
        app, cmds, "unread", translate("Cli", "Mark documents not read"),
        translate("Cli", "nothing was marked unread"),
        [](int n) { return translate("Cli", "%n elements marked unread", nullptr, n); },
        [](ElementActions& a, const Target& t) { return a.MarkRead(t, false); });

    struct NextArgs {
        std::string from;
        bool never_read = false;
    };
    auto n = std::make_shared<NextArgs>();
    auto* next = app.add_subcommand("next-unread",
                                    translate("Cli", "The next unread document after an element"));
    next->add_option("ID", n->from, translate("Cli", "Where to start (else the top of the tree)"));
    next->add_flag("--never-read", n->never_read,
                   translate("Cli", "Only documents that have no earlier version"));
    Then(next, cmds, [&c, n] {
        return WithStore(c, [&](Application& a) {
            uint32_t from = 0;
            if (!n->from.empty()) {
                auto r = store::ResolveElement(a.store(), n->from);
                if (!r.ok()) return Fail(c, r.status());
                from = *r;
            }
            ElementActions actions(a);
            const uint32_t found = actions.NextUnread(from, n->never_read);
            if (found == 0) return kProblems;
            TElement e(a.store(), TableId::kMain);
            e.SetRecNo(found);
            c.out << found << "  " << Shown(e.GetName()) << "  " << Shown(e.GetURL()) << "\n";
            return kOk;
        });
    });

    struct VersionArgs {
        std::string id;
        int remove = 0;
    };
    auto v = std::make_shared<VersionArgs>();
    auto* versions = app.add_subcommand(
        "versions", translate("Cli", "The stored versions of a document, or delete one"));
    versions->add_option("ID", v->id, translate("Cli", "The document"))->required();
    versions
        ->add_option("--delete", v->remove,
                     translate("Cli", "Delete this version (the later ones are renumbered)"))
        ->check(CLI::Range(1, 99))
        ->type_name("N");
    Then(versions, cmds, [&c, v] {
        return WithStore(c, [&](Application& a) {
            auto r = store::ResolveElement(a.store(), v->id);
            if (!r.ok()) return Fail(c, r.status());
            if (v->remove > 0) {
                ElementActions actions(a);
                Status s = actions.DeleteVersion(static_cast<int32_t>(*r), v->remove);
                return s.ok() ? kOk : Fail(c, s);
            }
            TElement e(a.store(), TableId::kMain);
            e.SetRecNo(*r);
            const std::string file = e.LocalFileName();
            for (int k = 1; !file.empty() && a.store().fs().Exists(store::VersionFileName(file, k)); ++k) {
                const std::string path = store::VersionFileName(file, k);
                c.out << k << "  " << DateText(store::FileDate(path)) << "  " << SizeText(store::FileSize(path))
                      << "  " << path << "\n";
            }
            return kOk;
        });
    });

    Then(app.add_subcommand("alarms", translate("Cli", "The alarms list")), cmds, [&c] {
        return WithStore(c, [&](Application& a) {
            TElement e(a.store(), TableId::kMain);
            for (uint32_t r : a.alarms().recnos()) {
                if (!e.SetRecNo(r)) continue;
                c.out << r << "  " << Shown(e.GetName()) << "  " << Shown(e.GetURL()) << "  "
                      << StatusText(e.GetStatusNumber(), true) << "\n";
            }
            return kOk;
        });
    });

    auto id = std::make_shared<std::string>();
    auto* links = app.add_subcommand(
        "links", translate("Cli", "The frames and links of a stored page (its attached files: files ID)"));
    links->add_option("ID", *id, translate("Cli", "The page"))->required();
    Then(links, cmds, [&c, id] {
        return WithStore(c, [&](Application& a) {
            auto recno = store::ResolveElement(a.store(), *id);
            if (!recno.ok()) return Fail(c, recno.status());
            std::vector<std::string> frames, found;
            if (!a.analyzer().AnalyzeNow(*recno, frames, found)) {
                return Say(c, Text(translate("Cli", "no stored page to read for element %1"), *id),
                           kBadInput);
            }
            // The first column's words stay in English: scripts read the
            // columns.
            auto print = [&](const char* kind, const std::string& entry) {
                c.out << kind;
                for (size_t start = 0;;) {
                    const size_t end = entry.find(store::kPairSeparator, start);
                    c.out << "\t" << Shown(entry.substr(start, end == std::string::npos ? end : end - start));
                    if (end == std::string::npos) break;
                    start = end + 1;
                }
                c.out << "\n";
            };
            for (const std::string& f : frames) print("frame", f);
            for (const std::string& l : found) print("link", l);
            return kOk;
        });
    });

    auto* files = app.add_subcommand(
        "files", translate("Cli", "The attached files of a stored page, with their state"));
    files->add_option("ID", *id, translate("Cli", "The page"))->required();
    Then(files, cmds, [&c, id] {
        return WithStore(c, [&](Application& a) {
            auto recno = store::ResolveElement(a.store(), *id);
            if (!recno.ok()) return Fail(c, recno.status());
            TElement page(a.store(), TableId::kMain);
            if (!page.SetRecNo(*recno) || !page.IsHtml() || !a.store().fs().Exists(page.LocalFileName())) {
                return Say(c, Text(translate("Cli", "no stored page to read for element %1"), *id), kBadInput);
            }
            // One line a file: its state (stored, missing: known but its
            // file is not there, unknown: not captured), its status, its
            // size and its address. The words stay English: scripts read
            // the columns.
            TElement file(a.store(), TableId::kImg);
            for (const std::string& address : a.analyzer().AttachedFilesOf(*recno, false)) {
                if (!file.FindURL(address) || a.store().img().Deleted()) {
                    c.out << "unknown\t-\t-\t" << Shown(address) << "\n";
                    continue;
                }
                const std::string local = file.LocalFileName();
                const bool stored = !local.empty() && a.store().fs().Exists(local);
                c.out << (stored ? "stored" : "missing") << "\t" << file.GetStatusNumber() << "\t"
                      << (stored ? std::to_string(store::FileSize(local)) : std::string("-")) << "\t"
                      << Shown(file.GetURL()) << "\n";
            }
            return kOk;
        });
    });
}

void AddBlackList(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto* black = app.add_subcommand("blacklist",
                                     translate("Cli", "The black list: addresses never captured"));
    black->require_subcommand(1);
    auto* list = black->add_subcommand(
        "list", translate("Cli", "The entries (O active, N off, - covered by a shorter one)"));
    Then(list, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            for (const auto& e : a.store().black_list().Entries()) {
                c.out << e.recno << "  " << (e.state == ' ' ? '-' : e.state) << "  " << Shown(e.address) << "\n";
            }
            return kOk;
        });
    });
    struct BlackArgs {
        std::string text;
        bool delete_attached = false;
        std::vector<uint32_t> entries;
    };
    auto b = std::make_shared<BlackArgs>();
    auto* add =
        black->add_subcommand("add", translate("Cli", "Never capture addresses beginning so"));
    add->add_option("TEXT", b->text, translate("Cli", "The beginning of the addresses"))
        ->required();
    add->add_flag("--delete-attached", b->delete_attached,
                  translate("Cli", "Also delete the attached files it covers"));
    Then(add, cmds, [&c, b] {
        return WithStore(c, [&](Application& a) {
            ElementActions actions(a);
            auto recno = actions.AddToBlackList(b->text, b->delete_attached);
            if (!recno.ok()) return Fail(c, recno.status());
            c.out << *recno << "\n";
            return kOk;
        });
    });
    for (const char* verb : {"rm", "on", "off"}) {
        const std::string v = verb;
        auto* sub = black->add_subcommand(v, v == "rm"   ? translate("Cli", "Delete entries")
                                             : v == "on" ? translate("Cli", "Switch entries on")
                                                         : translate("Cli", "Switch entries off"));
        sub->add_option("N", b->entries, translate("Cli", "Entry numbers (as listed)"))
            ->required()
            ->check(CLI::PositiveNumber);
        Then(sub, cmds, [&c, b, v] {
            return WithStore(c, [&](Application& a) {
                store::BlackList& list = a.store().black_list();
                for (uint32_t r : b->entries) {
                    Status s = v == "rm" ? list.Remove(r) : list.SetActive(r, v == "on");
                    if (!s.ok()) return Fail(c, s);
                }
                return kOk;
            });
        });
    }
}

// A password from the terminal, without echo, or the first line of
// standard input.
bool ReadPassword(Context& c, const std::string& prompt, std::string* password) {
    const bool terminal = ::isatty(0) != 0;
    termios saved{};
    if (terminal) {
        c.err << prompt << std::flush;
        tcgetattr(0, &saved);
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(0, TCSANOW, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, *password));
    if (terminal) {
        tcsetattr(0, TCSANOW, &saved);
        c.err << "\n";
    }
    if (!password->empty() && password->back() == '\r') password->pop_back();
    return ok;
}

void AddSetPassword(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto kind = std::make_shared<std::string>();
    auto* sub = app.add_subcommand(
        "set-password",
        translate("Cli",
                  "Store the password of the http (proxy), ftp or socks proxy in the keyring\n"
                  "(read from the terminal, or from standard input; empty removes it)"));
    sub->add_option("KIND", *kind, translate("Cli", "proxy, ftp or socks"))
        ->required()
        ->check(CLI::IsMember({"proxy", "ftp", "socks"}));
    Then(sub, cmds, [&c, kind] {
        const std::string key =
            *kind == "proxy" ? kHttpProxyPassKey : *kind == "ftp" ? kFtpProxyPassKey : kSocksProxyPassKey;
        if (c.secrets == nullptr) {
            return Say(c, translate("Cli", "no keyring here: the password was not stored"),
                       kProblems);
        }
        std::string password;
        if (!ReadPassword(c, Text(translate("Cli", "Password of the %1 proxy: "), *kind),
                          &password)) {
            return Say(c, translate("Cli", "no password given"), kBadInput);
        }
        auto store_it = [&c, key, password]() {
            // The answer may come after a time-out: it then finds the state
            // alone.
            struct Answer {
                bool done = false, stored = false;
                QEventLoop wait;
            };
            auto answer = std::make_shared<Answer>();
            QTimer::singleShot(30000, &answer->wait, &QEventLoop::quit);
            c.secrets->Write(key, password, [answer](bool ok) {
                answer->done = true;
                answer->stored = ok;
                answer->wait.quit();
            });
            if (!answer->done) answer->wait.exec();
            if (!answer->stored) {
                return Say(
                    c,
                    Text(translate("Cli",
                                   "no keyring answered: the password was not stored (without a "
                                   "keyring it can stay in %1, in the clear)"),
                         kSettingsFileName),
                    kProblems);
            }
            c.out << (password.empty()
                          ? translate("Cli", "The password was removed from the keyring.")
                          : translate("Cli", "The password is in the keyring."))
                  << "\n";
            return kOk;
        };
        // A store here may hold an older password in its settings file: it
        // goes first, or the next start would move it over the new one.
        auto dir = DataFolder(c.global);
        FileSystem& fs = *DefaultFileSystem();
        if (!dir.ok() || !fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kMainDbf))) return store_it();
        return WithStore(c, [&](Application& a) {
            const std::string file_key = PasswordFileKey(key);
            if (a.store().settings_file().Has("General", file_key)) {
                a.store().settings_file().Remove("General", file_key);
                Status s = a.store().SaveSettings();
                if (!s.ok()) return Fail(c, s, kProblems);
            }
            return store_it();
        });
    });
}

}  // namespace

void AddStoreCommands(CLI::App& app, Commands& commands) {
    AddStoreAndAgents(app, commands);
    AddAdd(app, commands);
    AddTreeCommands(app, commands);
    AddElementCommands(app, commands);
    AddBlackList(app, commands);
    AddSetPassword(app, commands);
}

}  // namespace quillop::cli
