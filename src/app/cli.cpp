/*
 * Builds the quillop-cli parser with CLI11 and runs the command it selects. Run declares the
 * global options --data, --yes, --no and --version into a Context. Each Add...Commands function
 * registers subcommands that set the action in the shared Commands. The help texts are then
 * translated on the whole tree, the arguments are parsed, and the action runs. Parse errors become
 * a one-line message with the kBadInput status; --help and --version are printed by CLI11 itself.
 */
#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "app/cli_commands.h"
#include "app/cli_support.h"

#ifndef QUILLOP_VERSION
#define QUILLOP_VERSION "0"
#endif

namespace quillop::app {

using store::SecretStore;

namespace {

// The translated text printed under --help. It also states the exit statuses, which the commands
// must keep.
std::string Footer() {
    return translate(
        "Cli",
        "An element ID is its number or its path of names (\"Agent/Folder/Page\").\n"
        "Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.\n"
        "The data folder is --data DIR, else $QUILLOP_DATA, else the program's data\n"
        "location. --yes and --no answer the questions a command may ask; without\n"
        "them a question is asked on the terminal, or gets the answer that changes\n"
        "nothing. Exit status: 0 done, 1 problems found or nothing done, 2 bad input.\n"
        "\"quillop-cli COMMAND --help\" tells more of each command.");
}

// The words CLI11 writes in --help itself. The formatter is shared by every
// subcommand.
void TranslateHelpLabels(CLI::App& app) {
    // The formatter is shared by every subcommand, so labels set on the top-level app apply to all
    // help output.
    const auto formatter = app.get_formatter();
    formatter->label("Usage", translate("Cli", "Usage"));
    formatter->label("OPTIONS", translate("Cli", "OPTIONS"));
    formatter->label("SUBCOMMAND", translate("Cli", "SUBCOMMAND"));
    formatter->label("SUBCOMMANDS", translate("Cli", "SUBCOMMANDS"));
    formatter->label("Positionals", translate("Cli", "Positionals"));
    formatter->label("REQUIRED", translate("Cli", "REQUIRED"));
    formatter->label("Env", translate("Cli", "Env"));
    formatter->label("Needs", translate("Cli", "Needs"));
    formatter->label("Excludes", translate("Cli", "Excludes"));
    // CLI11's own type names; those the commands name themselves (FILE,
    // DIR, N...) are the words their descriptions use, and stay.
    formatter->label("TEXT", translate("Cli", "TEXT"));
    formatter->label("INT", translate("Cli", "INT"));
    formatter->label("UINT", translate("Cli", "UINT"));
}

// The headings of the option and subcommand lists, and the help flag's
// description, on `app` and every subcommand below it (a subcommand makes
// its help flag before it takes the parent's option defaults).
void TranslateHelpGroups(CLI::App* app, const std::string& options, const std::string& subcommands,
                         const std::string& help) {
    // The help flag, options still in the default "Options" group, and subcommands in
    // "Subcommands" are renamed. The recursion repeats this for each level below.
    if (CLI::Option* h = app->get_help_ptr()) h->description(help);
    for (CLI::Option* o : app->get_options()) {
        if (o->get_group() == "Options") o->group(options);
    }
    // The predicate returning true lists every subcommand, not only the parsed ones.
    for (CLI::App* sub : app->get_subcommands([](CLI::App*) { return true; })) {
        if (sub->get_group() == "Subcommands") sub->group(subcommands);
        TranslateHelpGroups(sub, options, subcommands, help);
    }
}

// One line, whatever CLI11 wrote.
std::string OneLine(std::string text) {
    // Newlines become spaces and trailing spaces are dropped, so the message fits on the one line
    // Say writes.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, SecretStore* secrets) {
    Context c{{}, out, err, secrets};
    CLI::App app{translate("Cli", "Quillop captures web sites and watches them change."),
                 "quillop-cli"};
    // Exactly one subcommand is required. Giving none, or a second one, is a parse error.
    app.require_subcommand(1);
    // --data, --yes and --no may come after the command too.
    app.fallthrough();
    app.footer(Footer());
    TranslateHelpLabels(app);
    app.set_version_flag("--version", std::string("quillop-cli ") + QUILLOP_VERSION,
                         translate("Cli", "Display program version information and exit"));
    app.add_option("--data", c.global.data_dir, translate("Cli", "The data folder of the store"))
        ->type_name("DIR");
    // --yes sets answer to 1 and --no sets it to -1. When neither is given, answer keeps the
    // initial value from Context's empty global settings.
    auto* yes = app.add_flag_callback(
        "--yes", [&c] { c.global.answer = 1; }, translate("Cli", "Answer yes to every question"));
    auto* no = app.add_flag_callback(
        "--no", [&c] { c.global.answer = -1; }, translate("Cli", "Answer no to every question"));
    yes->excludes(no);

    // The command groups store the chosen subcommand's action in commands.action. The Add... calls
    // must come before TranslateHelpGroups so their options get translated too.
    Commands commands{c, {}};
    AddStoreCommands(app, commands);
    AddTreeCommands(app, commands);
    AddElementCommands(app, commands);
    AddCompareCommands(app, commands);
    AddCheckCommand(app, commands);
    AddServeCommands(app, commands);
    AddSearchCommand(app, commands);
    AddUpkeepCommands(app, commands);
    AddExchangeCommands(app, commands);
    TranslateHelpGroups(&app, translate("Cli", "Options"), translate("Cli", "Subcommands"),
                        translate("Cli", "Print this help message and exit"));

    // CLI11's parse of a vector consumes it from the back, so the arguments are passed in reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // An exit code of 0 means --help or --version. app.exit prints that output to out and
        // returns 0.
        if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help, --version
        std::string command = "quillop-cli";
        // Without arguments, get_subcommands lists the parsed subcommands. The last one names the
        // command in the "see ... --help" hint.
        for (const CLI::App* sub : app.get_subcommands())
            command = "quillop-cli " + sub->get_name();
        return Say(c, Text(translate("Cli", "%1 (see %2 --help)"), OneLine(e.what()), command),
                   kBadInput);
    }
    // Parsing can succeed without any command having set an action. That case also exits with
    // kBadInput.
    if (!commands.action)
        return Say(c, translate("Cli", "no command given (see quillop-cli --help)"), kBadInput);
    return commands.action();
}

}  // namespace quillop::app
