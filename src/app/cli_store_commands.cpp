// The commands on the store as a whole: creating and verifying it, its
// agents, and the passwords it keeps.
#include <termios.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <memory>

#include "app/cli_commands.h"
#include "store/agents.h"
#include "base/text.h"
#include "language/texts.h"

namespace quillop::app {

using application::Application;
using language::Msg;
using store::PasswordFileKey;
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
    // The tables are reported in the order main, img, blacklist, so index 0 below is always the
    // main table's report.
    std::vector<store::TableReport> reports;
    for (xbase::Table* t :
         {static_cast<xbase::Table*>(&st.main()), static_cast<xbase::Table*>(&st.img()), &st.blacklist()}) {
        reports.push_back(store::ReportTable(*t));
    }
    // What opening the store repaired is not known per table, so all of it is attached to the main
    // table's report alone.
    reports[0].repairs = st.repairs();
    return reports;
}

// Each table gets one summary line: the record count, the deleted count only when it is above
// zero, the tag count, and DAMAGED when any problem was found. Indented lines follow for each tag,
// each repair and each problem.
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

// Every command lambda captures `c` by reference into `cmds`, so `cmds` must outlive the parsing
// and the running of the commands.
void AddStoreAndAgents(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    auto* init = app.add_subcommand(
        "init", translate("Cli", "Create the store (tables, indexes, first agent)"));
    // The last argument to WithStore, `true`, lets init open a folder that has no store yet, where
    // the other commands are refused with status 2.
    Then(init, cmds, [&c] {
        return WithStore(
            c,
            [&c](Application& a) {
                store::Store& st = a.store();
                // A first agent is made only when the agents table is empty, so running init again
                // on a store that already has agents adds none.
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
    // The store is opened at most twice. The first pass reports and asks for the repair, which
    // runs when WithStore closes the application. The second pass reopens the store and reports
    // what is left. For example, two damaged tables and then none gives kOk, and one still damaged
    // gives kProblems.
    Then(verify, cmds, [&c] {
        // Reports the store; answers how many tables are damaged.
        auto report = [&c](bool repair) {
            // This stays -1 only when the body never ran, and then WithStore's status is not kOk
            // and is used instead.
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
                    // `records` is set when some damaged table has problems beyond its tags, and
                    // only then are damaged records left out rather than just the indexes rebuilt.
                    records = records || (!r.problems.empty() && !r.only_tags);
                }
                if (repair && damaged > 0) {
                    c.out << (records ? translate("Cli",
                                                  "Repairing: damaged records are left out, the "
                                                  "indexes built again")
                                      : translate("Cli", "Repairing: the indexes are built again"))
                          << "\n";
                    // Nothing is mended here; the repair is only requested and takes place in the
                    // closing sequence.
                    a.RepairAtClose(records);
                }
                return kOk;
            });
            // A failure is returned negated so it cannot be mistaken for a count. For example,
            // WithStore answering 2 gives -2, which the caller turns back into exit status 2.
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
    // Exactly one of list, new, rename, open or close must follow "agent".
    agent->require_subcommand(1);
    auto* agent_list =
        agent->add_subcommand("list", translate("Cli", "The agents, with their state and folder"));
    Then(agent_list, cmds, [&c] {
        return WithStore(c, [&c](Application& a) {
            // The state stays a word scripts read, like the kinds of ls.
            for (const store::AgentEntry& e : a.store().agents().entries()) {
                // "open  " is padded to the six characters of "closed", so the name and folder
                // columns line up.
                c.out << e.code << "  " << (e.open ? "open  " : "closed") << "  " << Shown(e.name) << "  "
                      << Shown(e.files_dir) << "\n";
            }
            return kOk;
        });
    });
    struct AgentArgs {
        std::string name, new_name, folder;
    };
    // One argument block is shared by all agent subcommands, and only one of them runs. The
    // shared_ptr keeps it alive in the lambdas after this function returns, since CLI11 writes the
    // options into its fields.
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
            // The empty folder is passed on as given.
            auto recno = a.store().agents().CreateAgentRecord(args->name, {}, args->folder);
            if (!recno.ok()) return Fail(c, recno.status());
            TElement record(a.store(), TableId::kMain);
            record.SetRecNo(*recno);
            // The name is read back from the new main-table record, trimmed on the right, so the
            // message shows what was stored rather than what was typed.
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
            // An unknown name answers status 2 before anything is changed.
            if (agents.ByName(args->name) == nullptr) {
                return Say(c, Text(translate("Cli", "no agent %1"), args->name), kBadInput);
            }
            // A copy is passed by pointer because RenameAgent may alter it. The altered value is
            // what the record and the message receive.
            std::string new_name = args->new_name;
            // This is looked up under the old name before the rename changes it. A non-zero result
            // is the main-table record that is renamed below.
            const uint32_t recno = agents.OuvreAgent(args->name);
            // The stored spelling of the name is passed, not the typed one; the null check above
            // makes the dereference hold.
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
    // The open and close commands share one body. `open` is captured by value, so each lambda
    // keeps its own value of the loop variable.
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
                    // A zero from OuvreAgent ends with status 1 and no message.
                    if (agents.OuvreAgent(args->name) == 0) return kProblems;
                } else {
                    agents.FermeAgent(agents.CodeOfAgent(args->name));
                }
                // The note is shown only while ExpertMode is off, when its text says every agent
                // opens again at the next start.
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


// A password from the terminal, without echo, or the first line of
// standard input.
bool ReadPassword(Context& c, const std::string& prompt, std::string* password) {
    // The prompt and the echo change happen only on a terminal. The prompt goes to standard error,
    // so standard output stays free for results.
    const bool terminal = ::isatty(0) != 0;
    termios saved{};
    if (terminal) {
        c.err << prompt << std::flush;
        tcgetattr(0, &saved);
        termios quiet = saved;
        // Only ECHO is cleared; canonical mode stays, so getline still receives a whole edited
        // line.
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(0, TCSANOW, &quiet);
    }
    // An empty line succeeds with an empty password, which set-password treats as removal. End of
    // input with nothing read fails.
    const bool ok = static_cast<bool>(std::getline(std::cin, *password));
    if (terminal) {
        // The saved settings are restored even when getline failed, so the terminal never stays
        // without echo.
        tcsetattr(0, TCSANOW, &saved);
        c.err << "\n";
    }
    // A trailing carriage return from CRLF input is dropped.
    if (!password->empty() && password->back() == '\r') password->pop_back();
    return ok;
}

void AddSetPassword(CLI::App& app, Commands& cmds) {
    Context& c = cmds.context;
    // CLI11 writes the KIND option into this shared string, and the lambda reads it after parsing.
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
        // The keyring is checked before the password is read, so nobody is asked for a password
        // that cannot be stored.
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
                // The Write callback holds its own shared_ptr to this state. If the 30-second
                // timer ends the wait first, a late answer still writes into a live object.
                bool done = false, stored = false;
                QEventLoop wait;
            };
            auto answer = std::make_shared<Answer>();
            // On time-out the loop quits with `stored` still false, which leads to the failure
            // message.
            QTimer::singleShot(30000, &answer->wait, &QEventLoop::quit);
            c.secrets->Write(key, password, [answer](bool ok) {
                answer->done = true;
                answer->stored = ok;
                answer->wait.quit();
            });
            // If Write answered before returning, quit() was already called and a following exec()
            // would block until the time-out, so it is skipped.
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
        // Without a usable data folder or a main table there is no settings file to clear, and the
        // keyring is written directly.
        if (!dir.ok() || !fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kMainDbf))) return store_it();
        return WithStore(c, [&](Application& a) {
            const std::string file_key = PasswordFileKey(key);
            // The settings key is removed and saved first; if that save fails, the keyring is not
            // written.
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

// Store and agent commands first, then set-password.
void AddStoreCommands(CLI::App& app, Commands& commands) {
    AddStoreAndAgents(app, commands);
    AddSetPassword(app, commands);
}

}  // namespace quillop::app
