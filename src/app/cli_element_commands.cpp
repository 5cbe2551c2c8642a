// The commands on elements given by number: deleting, activating,
// refreshing, reading, their versions, alarms, links and attached files,
// and the black list.

#include <algorithm>
#include <memory>

#include "app/cli_commands.h"
#include "application/page_analyzer.h"
#include "store/element_commands.h"
#include "store/status_texts.h"
#include "store/store_paths.h"

namespace quillop::app {

using application::Application;
using application::Target;
using application::ElementActions;
using store::DateText;
using store::SizeText;
using store::StatusText;

namespace {

using store::TableId;
using store::TElement;

// Commands on a list of elements through the element commands. `act`
// answers how many elements changed; none is a failure the user hears of
// (`nothing`), else `done` tells how many.
void OnElements(CLI::App& app, Commands& cmds, const std::string& name, const std::string& help,
                const std::string& nothing, std::function<std::string(int)> done,
                std::function<Result<size_t>(ElementActions&, const Target&)> act) {
    // The IDs live in a shared_ptr because CLI11 fills them during parsing and the action reads
    // them later. If resolving or the action fails, the exit status is 2 or 1. A count of 0 prints
    // `nothing` with a hint and gives 1. Otherwise `done` turns the count into the message.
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


void AddListCommands(CLI::App& app, Commands& cmds) {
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

    // `from` stays empty when no ID is given. `never_read` limits the search to documents without
    // an earlier version.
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
            // With no ID, the search starts from 0, the top of the tree.
            uint32_t from = 0;
            if (Status s = ResolveIfGiven(a.store(), n->from, &from); !s.ok()) return Fail(c, s);
            ElementActions actions(a);
            const uint32_t found = actions.NextUnread(from, n->never_read);
            // Finding nothing gives exit status 1 without any message.
            if (found == 0) return kProblems;
            TElement e(a.store(), TableId::kMain);
            e.SetRecNo(found);
            c.out << found << "  " << Shown(e.GetName()) << "  " << Shown(e.GetURL()) << "\n";
            return kOk;
        });
    });

    struct VersionArgs {
        std::string id;
        // 0 means list the versions; 1 to 99 deletes that version.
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
            // Versions are listed from 1 upward and stop at the first number whose file is
            // missing. An element with no local file lists nothing and still succeeds.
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
            // Alarm record numbers that no longer load are skipped.
            for (uint32_t r : a.alarms().recnos()) {
                if (!e.SetRecNo(r)) continue;
                c.out << r << "  " << Shown(e.GetName()) << "  " << Shown(e.GetURL()) << "  "
                      << StatusText(e.GetStatusNumber(), true) << "\n";
            }
            return kOk;
        });
    });

    // links and files both parse their ID into this one string.
    auto id = std::make_shared<std::string>();
    auto* links = app.add_subcommand(
        "links", translate("Cli", "The frames and links of a stored page (its attached files: files ID)"));
    links->add_option("ID", *id, translate("Cli", "The page"))->required();
    Then(links, cmds, [&c, id] {
        return WithStore(c, [&](Application& a) {
            auto recno = store::ResolveElement(a.store(), *id);
            if (!recno.ok()) return Fail(c, recno.status());
            std::vector<std::string> frames, found;
            // AnalyzeNow fills the frames and the links found on the page; false means there was
            // no stored page to read.
            if (!a.analyzer().AnalyzeNow(*recno, frames, found)) {
                return Say(c, Text(translate("Cli", "no stored page to read for element %1"), *id),
                           kBadInput);
            }
            // The first column's words stay in English: scripts read the
            // columns.
            auto print = [&](const char* kind, const std::string& entry) {
                c.out << kind;
                // Each entry is split on kPairSeparator into tab-separated columns. "a", the
                // separator, then "b" prints "\ta\tb". An entry without the separator prints one
                // column, since substr with npos takes the rest.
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
            // The page must load, be HTML and have its file on disk before its attached files are
            // listed.
            if (!page.SetRecNo(*recno) || !page.IsHtml() || !a.store().fs().Exists(page.LocalFileName())) {
                return Say(c, Text(translate("Cli", "no stored page to read for element %1"), *id), kBadInput);
            }
            // One line a file: its state (stored, missing: known but its
            // file is not there, unknown: not captured), its status, its
            // size and its address. The words stay English: scripts read
            // the columns.
            TElement file(a.store(), TableId::kImg);
            for (const std::string& address : a.analyzer().AttachedFilesOf(*recno, false)) {
                // An address missing from the file table, or whose row is marked deleted, is
                // reported as unknown, with dashes for status and size.
                if (!file.FindURL(address) || a.store().img().Deleted()) {
                    c.out << "unknown\t-\t-\t" << Shown(address) << "\n";
                    continue;
                }
                const std::string local = file.LocalFileName();
                // A file counts as stored only if it has a local name and that file exists.
                // Otherwise the line says missing with a dash for the size.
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
    // Exactly one of list, add, rm, on or off must follow "blacklist".
    black->require_subcommand(1);
    auto* list = black->add_subcommand(
        "list", translate("Cli", "The entries (O active, N off, - covered by a shorter one)"));
    Then(list, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            for (const auto& e : a.store().black_list().Entries()) {
                // A state of ' ' is shown as '-', which the help describes as covered by a shorter
                // entry.
                c.out << e.recno << "  " << (e.state == ' ' ? '-' : e.state) << "  " << Shown(e.address) << "\n";
            }
            return kOk;
        });
    });
    // One instance is shared by add and the three entry subcommands. Each reads only its own
    // fields.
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
    // The loop builds rm, on and off. `v` is captured by value, so each action keeps its own verb.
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
                // Entries are handled in the order given. The first failure stops the command, and
                // the entries already changed stay changed.
                for (uint32_t r : b->entries) {
                    Status s = v == "rm" ? list.Remove(r) : list.SetActive(r, v == "on");
                    if (!s.ok()) return Fail(c, s);
                }
                return kOk;
            });
        });
    }
}

}  // namespace

void AddElementCommands(CLI::App& app, Commands& commands) {
    AddListCommands(app, commands);
    AddBlackList(app, commands);
}

}  // namespace quillop::app
