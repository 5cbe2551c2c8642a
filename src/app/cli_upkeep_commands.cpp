// quillop-cli trash, pack and rebuild-structure: the recycle bin, packing
// and the rebuild of a site's folders.
#include <memory>

#include "app/cli_commands.h"
#include "base/text.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "language/texts.h"
#include "upkeep/packing.h"
#include "upkeep/recycle_bin.h"
#include "upkeep/server_structure.h"

namespace quillop::app {

using application::Answer;
using application::Application;
using application::Buttons;

using language::Msg;

namespace {

using store::TableId;
using store::TElement;

// Registers "trash" with its "list" and "recover" subcommands. require_subcommand(1) makes the
// parser reject a bare "trash" or two subcommands at once.
void AddTrash(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto* trash = app.add_subcommand(
        "trash", translate("Cli", "The recycle bin: deleted elements, until packing"));
    trash->require_subcommand(1);
    auto* list = trash->add_subcommand("list", translate("Cli", "The deleted elements, by agent"));
    Then(list, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            TElement e(a.store(), TableId::kMain);
            for (uint32_t r : upkeep::DeletedElements(a.store())) {
                // A deleted number the element cursor cannot move to is skipped, so one bad record
                // does not end the listing.
                if (!e.SetRecNo(r)) continue;
                // The name is trimmed on the right before display. The URL follows only when it is
                // non-empty.
                c.out << r << "  " << store::KindName(e.GetKind()) << "  " << Shown(std::string(TrimRight(e.GetName())));
                const std::string url = e.GetURL();
                if (!url.empty()) c.out << "  " << Shown(url);
                c.out << "\n";
            }
            return kOk;
        });
    });
    // The option targets live in shared pointers because CLI11 fills them at parse time, while the
    // Then callback runs after AddTrash has returned. The lambda's copies keep that storage alive.
    auto numbers = std::make_shared<std::vector<uint32_t>>();
    auto into = std::make_shared<std::string>();
    auto* recover = trash->add_subcommand(
        "recover", translate("Cli", "Bring deleted elements back, each alone, under an element"));
    recover
        ->add_option("N", *numbers, translate("Cli", "The deleted elements' numbers (trash list)"))
        ->required();
    recover
        ->add_option("--into", *into,
                     translate("Cli", "Where they go: an agent, a folder or a document"))
        ->required();
    Then(recover, cmds, [&c, numbers, into] {
        return WithStore(c, [&](Application& a) {
            // The target is resolved before any number is checked, so a bad --into fails first
            // through Fail.
            auto target = store::ResolveElement(a.store(), *into);
            if (!target.ok()) return Fail(c, target.status());
            const std::vector<uint32_t> deleted = upkeep::DeletedElements(a.store());
            // Every number is checked against the recycle bin before anything is recovered. For
            // example, "recover 5 9" with 9 not deleted stops with kBadInput and leaves 5 in the
            // bin too.
            for (uint32_t n : *numbers) {
                if (std::find(deleted.begin(), deleted.end(), n) == deleted.end()) {
                    return Say(c, Text(translate("Cli", "element %1 is not in the recycle bin"), n),
                               kBadInput);
                }
            }
            // Recover returns how many elements came back, which the plural form of "%n recovered"
            // prints.
            auto done = upkeep::Recover(a.store(), *numbers, *target);
            if (!done.ok()) return Fail(c, done.status());
            c.out << translate("Cli", "%n recovered", nullptr, int(*done)) << "\n";
            return kOk;
        });
    });
}

// Registers "pack". It takes no options; it asks for confirmation and then prints the PackReport
// counts.
void AddPack(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto* pack = app.add_subcommand(
        "pack",
        translate(
            "Cli",
            "Pack the store: empty the recycle bin, remove duplicate, unused and lost files,\n"
            "repair the tree and copy the tables afresh (the indexes are built at the next "
            "start)"));
    Then(pack, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            // The question defaults to No. Any answer other than Yes returns kProblems before the
            // store is touched.
            if (a.ui().AskUser(Msg("@ConfirmPack"), Buttons::kOkCancel, Answer::kNo) != Answer::kYes) return kProblems;
            auto report = upkeep::Pack(a, a.progress());
            if (!report.ok()) {
                // A cancellation through the progress object ends with kInterrupted and the status
                // message. Every other failure ends with kProblems.
                if (report.status().code() == kCancelled) return Say(c, report.status().message(), kInterrupted);
                return Fail(c, report.status(), kProblems);
            }
            const upkeep::PackReport& r = *report;
            c.out << Text(translate("Cli", "duplicate attached files: %1"), r.duplicate_attached)
                  << "\n"
                  << Text(translate("Cli", "elements moved up to an existing parent: %1"),
                          r.moved_up)
                  << "\n"
                  << Text(translate("Cli", "agent records without their agent file: %1"),
                          r.agents_removed)
                  << "\n"
                  << Text(translate("Cli",
                                    "unused attached files: %1 (moved to their page's agent: %2)"),
                          r.unused_attached, r.attached_moved)
                  << "\n"
                  << Text(translate("Cli", "lost files: %1"), r.lost_files) << "\n"
                  << Text(translate("Cli", "records kept: %1"),
                          translate("Cli", "%n elements", nullptr, int(r.main_records)) + ", " +
                              translate("Cli", "%n attached files", nullptr, int(r.img_records)))
                  << "\n";
            // Warnings go to the error stream after the counts, and the command still returns kOk.
            for (const std::string& w : r.warnings) c.err << w << "\n";
            return kOk;
        });
    });
}

// Registers "rebuild-structure" with a required page ID.
void AddRebuildStructure(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto id = std::make_shared<std::string>();
    auto* rebuild = app.add_subcommand("rebuild-structure",
                                       translate("Cli",
                                                 "Move the documents of a page's site below it, in "
                                                 "folders that follow their addresses"));
    rebuild->add_option("ID", *id, translate("Cli", "The page"))->required();
    Then(rebuild, cmds, [&c, id] {
        return WithStore(c, [&](Application& a) {
            // The ID is resolved before the question, so an unknown page fails without asking
            // anything.
            auto r = store::ResolveElement(a.store(), *id);
            if (!r.ok()) return Fail(c, r.status());
            // As with pack, only an explicit Yes goes on; anything else returns kProblems and
            // nothing is moved.
            if (a.ui().AskUser(Msg("@AskRebuildStructure"), Buttons::kOkCancel, Answer::kNo) != Answer::kYes) {
                return kProblems;
            }
            auto moved = upkeep::RebuildServerStructure(a.store(), *r);
            if (!moved.ok()) return Fail(c, moved.status());
            c.out << translate("Cli", "%n moved", nullptr, int(*moved)) << "\n";
            return kOk;
        });
    });
}

}  // namespace

// Adds the three upkeep commands to the same CLI app and shared command context.
void AddUpkeepCommands(CLI::App& app, Commands& cmds) {
    AddTrash(app, cmds);
    AddPack(app, cmds);
    AddRebuildStructure(app, cmds);
}

}  // namespace quillop::app
