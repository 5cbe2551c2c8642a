#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "app/cli_commands.h"
#include "app/cli_support.h"

#ifndef QUILLOP_VERSION
#define QUILLOP_VERSION "0"
#endif

namespace quillop::cli {

namespace {

constexpr const char* kFooter =
    "An element ID is its number or its path of names (\"Agent/Folder/Page\").\n"
    "Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.\n"
    "The data folder is --data DIR, else $QUILLOP_DATA, else the program's data\n"
    "location. --yes and --no answer the questions a command may ask; without\n"
    "them a question is asked on the terminal, or gets the answer that changes\n"
    "nothing. Exit status: 0 done, 1 problems found or nothing done, 2 bad input.\n"
    "\"quillop-cli COMMAND --help\" tells more of each command.";

// One line, whatever CLI11 wrote.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, SecretStore* secrets) {
    Context c{{}, out, err, secrets};
    CLI::App app{"Quillop captures web sites and watches them change.", "quillop-cli"};
    app.require_subcommand(1);
    // --data, --yes and --no may come after the command too.
    app.fallthrough();
    app.footer(kFooter);
    app.set_version_flag("--version", std::string("quillop-cli ") + QUILLOP_VERSION);
    app.add_option("--data", c.global.data_dir, "The data folder of the store")->type_name("DIR");
    auto* yes = app.add_flag_callback("--yes", [&c] { c.global.answer = 1; }, "Answer yes to every question");
    auto* no = app.add_flag_callback("--no", [&c] { c.global.answer = -1; }, "Answer no to every question");
    yes->excludes(no);

    Commands commands{c, {}};
    AddStoreCommands(app, commands);
    AddCompareCommands(app, commands);
    AddCheckCommand(app, commands);
    AddServeCommands(app, commands);
    AddSearchCommand(app, commands);
    AddUpkeepCommands(app, commands);
    AddExchangeCommands(app, commands);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help, --version
        std::string where;
        for (const CLI::App* sub : app.get_subcommands()) where = " " + sub->get_name();
        return Say(c, OneLine(e.what()) + " (see quillop-cli" + where + " --help)", kBadInput);
    }
    if (!commands.action) return Say(c, "no command given (see quillop-cli --help)", kBadInput);
    return commands.action();
}

}  // namespace quillop::cli
