// The subcommands of quillop-cli, declared on a CLI11 application. Each
// group adds its subcommands; the one the user chose leaves its work in
// `action`, which runs after the whole command line has been parsed.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/cli_support.h"

namespace quillop::app {

struct Commands {
    Context& context;
    std::function<int()> action;
};

// Leaves `work` as the action once `sub` is the subcommand chosen.
inline void Then(CLI::App* sub, Commands& commands, std::function<int()> work) {
    sub->callback([&commands, work] { commands.action = work; });
}

// A count option of 0 to 99 ("N").
inline CLI::Option* Count(CLI::App* sub, const std::string& name, int& value, const std::string& help) {
    return sub->add_option(name, value, help)->check(CLI::Range(0, 99))->type_name("N");
}

// init, verify, agent, set-password.
void AddStoreCommands(CLI::App& app, Commands& commands);
// add, mkdir, ls, show, mv, set, rename.
void AddTreeCommands(CLI::App& app, Commands& commands);
// rm, activate, refresh, read, unread, next-unread, versions, alarms,
// links, files, blacklist.
void AddElementCommands(CLI::App& app, Commands& commands);
// diff, decide.
void AddCompareCommands(CLI::App& app, Commands& commands);
// check.
void AddCheckCommand(CLI::App& app, Commands& commands);
// serve, open.
void AddServeCommands(CLI::App& app, Commands& commands);
// search.
void AddSearchCommand(CLI::App& app, Commands& commands);
// trash, pack, rebuild-structure.
void AddUpkeepCommands(CLI::App& app, Commands& commands);
// export, import.
void AddExchangeCommands(CLI::App& app, Commands& commands);

}  // namespace quillop::app
