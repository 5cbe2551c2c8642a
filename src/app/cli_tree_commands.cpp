// The commands on the tree: adding addresses, folders, listing, showing,
// moving, renaming and setting the options of elements.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/cli_commands.h"
#include "search/query.h"
#include "store/address_codec.h"
#include "store/element_commands.h"
#include "base/text.h"
#include "store/element_tree.h"

namespace quillop::app {

using store::ChangeMode;
using application::Application;
using store::DecodeURL;
using store::InSiteMask;

namespace {

using store::TableId;
using store::TElement;

// The URL and --from exclude each other, and --name excludes --from, so addresses read from a file
// are named one by one.
void AddAdd(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    struct AddArgs {
        std::string url, from, parent, name, frequency;
        int depth = -1, versions = -1;
        bool inactive = false, images = false, no_images = false, scripts = false, videos = false, sounds = false;
        bool all_sites = false;
        std::string include_domains, exclude_domains, include_masks, exclude_masks;
    };
    // The shared_ptr keeps the option fields alive in the command lambda, where CLI11 stores the
    // parsed values.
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
    // `depth` and `versions` stay -1 unless given, and are passed on to the store as they are.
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
    // Include and exclude masks cannot be combined; the two domain lists can.
    inc_m->excludes(exc_m);
    auto* all = add->add_flag(
        "--all-sites", a->all_sites,
        translate("Cli",
                  "With --depth: follow links to every server (else only the address's own site)"));
    // --all-sites excludes each of the four link-rule options.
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
        // Status 2 is returned before the store is opened.
        if (a->url.empty() && a->from.empty()) {
            return Say(c, translate("Cli", "add takes an address, or --from FILE"), kBadInput);
        }
        // A single URL is checked before the store is opened; lines from --from are checked one by
        // one in the loop.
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
        // "download-images" is set only when --images or --no-images was given; the exclusion
        // above keeps both from being given at once.
        if (a->images || a->no_images) common.emplace_back("download-images", a->images ? "yes" : "no");
        if (a->scripts) common.emplace_back("scripts", "yes");
        if (a->videos) common.emplace_back("videos", "yes");
        if (a->sounds) common.emplace_back("sounds", "yes");
        // A site is followed on its own site unless rules or --all-sites
        // say otherwise.
        const bool stay_on_site = a->depth > 0 && !ruled && !a->all_sites;
        // The file is opened before WithStore, so an unreadable file is refused with status 2
        // without starting the store. It lives in this scope because the body captures it by
        // reference.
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
            // Without --parent, what.parent keeps the default of NewAddress.
            if (Status s = ResolveIfGiven(st, a->parent, &what.parent); !s.ok()) return Fail(c, s);
            auto add_one = [&](const std::string& typed) -> Result<uint32_t> {
                // Stored decoded, as the links of pages are: the same page
                // typed or linked is one element.
                const std::string address = DecodeURL(typed);
                what.url = address;
                // The common settings are copied for each address, so one address's site mask
                // never reaches the next.
                auto settings = common;
                if (stay_on_site) settings.emplace_back("include-domains", InSiteMask(address));
                auto recno = store::AddAddress(st, what);
                // Options are applied only to an address that was added and has something to set.
                // Their error is returned in place of the number.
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
            // Interrupted() is checked before each line, so a Ctrl+C stops between addresses and
            // the store then closes in order.
            while (!Interrupted() && std::getline(*lines, line)) {
                const std::string address(Trim(line));
                // Blank lines and lines starting with '#' are skipped.
                if (address.empty() || address[0] == '#') continue;
                Status valid = store::ValidateAddress(address);
                auto recno = valid.ok() ? add_one(address) : Result<uint32_t>(valid);
                if (recno.ok()) {
                    // std::endl flushes, so a reader of a pipe sees each number as soon as that
                    // address is in.
                    c.out << *recno << std::endl;
                } else {
                    Say(c, Shown(address) + ": " + recno.status().message(), kProblems);
                    ++failed;
                }
            }
            // Any failed line turns the exit status into 1, even when others were added.
            return failed > 0 ? kProblems : kOk;
        });
    });
}


void AddFolderCommands(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    struct TreeArgs {
        std::string id, other, parent;
        std::vector<std::string> words;
        bool contents = false;
    };
    // One argument block serves mkdir, ls, show, mv, set and rename; only one of them runs per
    // invocation.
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
            // 0 when --parent is not given.
            uint32_t parent = 0;
            if (Status s = ResolveIfGiven(st, t->parent, &parent); !s.ok()) return Fail(c, s);
            std::string name = t->id;
            // The name is split at its last slash. For "A/B/C", "A/B" is resolved below the parent
            // and "C" becomes the folder. Without a slash, the folder goes straight under the
            // parent.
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
            // With no ID the root stays 0 and the whole tree is listed.
            uint32_t root = 0;
            if (Status s = ResolveIfGiven(st, t->id, &root); !s.ok()) return Fail(c, s);
            for (const store::TreeLine& line : store::ListTree(st, root)) {
                // Each depth level indents two spaces; for example, depth 3 gives six spaces
                // before the record number.
                c.out << std::string(static_cast<size_t>(line.depth) * 2, ' ') << line.recno << "  "
                      << store::KindName(line.kind) << "  " << Shown(line.name);
                if (line.kind == store::ElementKind::kAddress) {
                    // "next" as set names it.
                    c.out << "  " << Shown(line.address) << "  " << Text(translate("Cli", "next: %1"), line.next_check) << "  "
                          << line.status;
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
            // Each value goes through Shown, so passwords in addresses are masked and control
            // characters escaped.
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
            // The element is positioned on the record being moved before MoveTo is given the
            // destination.
            TElement e(st, TableId::kMain);
            e.SetRecNo(*what);
            Status s = MoveTo(e, *to);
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
            // A word is an option only if the text before its first '=' is non-empty and made only
            // of lowercase letters and dashes. "depth=2" qualifies. "Depth=2" and "=x" do not, and
            // so count as element IDs.
            const bool option = eq != std::string::npos && eq > 0 &&
                                word.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") >= eq;
            if (!option) {
                // Once the options have begun, any later non-option word is refused, so IDs must
                // come before every KEY=VALUE.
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
            // A url is decoded as add does, so the same page typed in either command is stored
            // alike.
            pairs.emplace_back(key, key == "url" ? DecodeURL(value) : value);
        }
        // Both checks answer status 2 before the store is opened.
        if (ids.empty()) return Say(c, translate("Cli", "name the elements to change"), kBadInput);
        if (pairs.empty()) return Say(c, translate("Cli", "no KEY=VALUE to set"), kBadInput);
        return WithStore(c, [&](Application& a) {
            auto target = Elements(a.store(), ids);
            if (!target.ok()) return Fail(c, target.status());
            std::vector<uint32_t> recnos;
            // Target holds signed numbers, which are turned back into record numbers for
            // SetOptionsOf.
            for (int32_t r : *target) recnos.push_back(static_cast<uint32_t>(r));
            auto changed = store::SetOptionsOf(a.store(), recnos, pairs, t->contents);
            if (!changed.ok()) return Fail(c, changed.status());
            // The count is printed only for several elements or with --contents; a single element
            // is changed silently.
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
            // The rename goes through the "name" option, as `set name=...` would.
            Status s = store::SetElementOptions(a.store(), *r, {{"name", t->other}});
            if (!s.ok()) return Fail(c, s);
            // The change of this main-table record is announced to the application's hub.
            a.hub().Notify(TableId::kMain, *r, ChangeMode::kChanged);
            return kOk;
        });
    });
}

}  // namespace

// The add command first, then mkdir, ls, show, mv, set and rename.
void AddTreeCommands(CLI::App& app, Commands& commands) {
    AddAdd(app, commands);
    AddFolderCommands(app, commands);
}

}  // namespace quillop::app
