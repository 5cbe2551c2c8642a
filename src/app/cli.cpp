#include "app/cli.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <map>
#include <algorithm>
#include <atomic>
#include <functional>

#include "mainwindow/alarms.h"
#include "mainwindow/application.h"
#include "mainwindow/downloads.h"
#include "mainwindow/element_actions.h"
#include "mainwindow/page_analyzer.h"
#include "mainwindow/user_interface.h"
#include "viewing/compare.h"
#include "store/agents.h"
#include "store/element_commands.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "store/text.h"
#include "store/clock.h"
#include "store/dates.h"
#include "store/status_texts.h"
#include "store/texts.h"
#include "capture/download_manager.h"
#include "store/url_resolve.h"

namespace quillop::cli {

namespace {

constexpr const char* kUsage =
    "usage: quillop-cli [--data DIR] [--yes|--no] COMMAND\n"
    "\n"
    "commands:\n"
    "  init                      create the store (tables, indexes, first agent)\n"
    "  verify                    check every table, memo and index of the store\n"
    "  agent list                list the agents\n"
    "  agent new NAME [--folder DIR]\n"
    "  agent rename NAME NEW     rename an agent with its file and folders\n"
    "  agent open NAME | agent close NAME\n"
    "  add URL [--parent ID] [--name NAME] [--frequency CODE] [--depth N]\n"
    "          [--versions N] [--inactive] [--include-domains D] [--exclude-domains D]\n"
    "          [--include-masks M | --exclude-masks M] [--images|--no-images]\n"
    "          [--scripts] [--videos] [--sounds]\n"
    "  add --from FILE|- [options]  add the addresses of a file, one a line\n"
    "  mkdir NAME [--parent ID]  add a folder\n"
    "  ls [ID]                   the tree, in display order\n"
    "  show ID                   every field of an element\n"
    "  mv ID NEWPARENT           move an element (and what it holds)\n"
    "  set ID KEY=VALUE...       change an element's options\n"
    "  rename ID NAME            rename an element (an agent with its file and folders)\n"
    "  rm ID...                  delete elements (asks about their contents)\n"
    "  activate ID...            switch elements (and their contents) on or off\n"
    "  refresh ID...             check elements again as soon as possible\n"
    "  read ID... | unread ID... mark documents read or not read\n"
    "  next-unread [ID] [--never-read]   the next unread document\n"
    "  versions ID [--delete N]  list the stored versions, or delete one\n"
    "  alarms                    the alarms list\n"
    "  links ID                  the frames and links of a stored page\n"
    "  blacklist list            the black list (O active, N off, - covered by a shorter entry)\n"
    "  blacklist add TEXT [--delete-attached]   never capture addresses beginning so\n"
    "  blacklist rm N... | on N... | off N...   delete, switch on or off entries\n"
    "  diff ID [--version N] [--against M] [-o FILE]\n"
    "                            a stored document with what is new since version M marked\n"
    "  diff --files OLD NEW [-o FILE]\n"
    "  check [--due|--all|ID...] [--jobs N] [--only-urgent] [--attached-last]\n"
    "                            download what is due, everything, or the elements named\n"
    "  decide OLD NEW [--type T] [--text-only|--exact|--ignore-numbers] [--date D]\n"
    "                            Different, NearlyIdentical or Identical\n"
    "\n"
    "An element ID is its number or its path of names (\"Agent/Folder/Page\").\n"
    "Frequencies: A (automatic), B (manual) or a periodic code such as d01d01.\n"
    "\n"
    "The data folder is DIR, else $QUILLOP_DATA, else the program's data location.\n"
    "--yes and --no answer the questions the store may ask (else they are asked on\n"
    "the terminal, or get their safe default without one).\n";

// A progress line on a terminal; nothing when the output is piped.
class TerminalProgress final : public ProgressReporter {
public:
    explicit TerminalProgress(std::ostream& err) : err_(err), shown_(::isatty(2) != 0) {}
    void Begin(const std::string& title, const std::string& line) override {
        title_ = title;
        last_ = -1;
        if (shown_) err_ << title_ << " " << line << "\n";
    }
    void Update(uint64_t done, uint64_t total) override {
        if (!shown_ || total == 0) return;
        int percent = static_cast<int>(done * 100 / total);
        if (percent == last_) return;
        last_ = percent;
        err_ << "\r" << title_ << " " << percent << "%" << std::flush;
    }
    void End() override {
        if (shown_ && last_ >= 0) err_ << "\r" << title_ << " 100%\n";
    }

private:
    std::ostream& err_;
    bool shown_;
    std::string title_;
    int last_ = -1;
};

struct Options {
    std::string data_dir;
    int answer = 0;  // --yes: 1, --no: -1, else ask
    std::string command;
    std::vector<std::string> rest;
};

bool ParseOptions(const std::vector<std::string>& args, Options* o, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data") {
            if (i + 1 >= args.size()) {
                *error = "--data needs a folder";
                return false;
            }
            o->data_dir = args[++i];
        } else if (a.rfind("--data=", 0) == 0) {
            o->data_dir = a.substr(7);
        } else if (a == "--yes" || a == "--no") {
            o->answer = a == "--yes" ? 1 : -1;
        } else if (o->command.empty() && !a.empty() && a[0] != '-') {
            o->command = a;
        } else if (o->command.empty() && (a == "--help" || a == "-h")) {
            o->command = "help";
        } else if (!o->command.empty()) {
            o->rest.push_back(a);  // the command's own words and options
        } else {
            *error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

Result<std::string> DataFolder(const Options& o) {
    store::DataFolderCandidates where = store::SystemDataFolderCandidates();
    if (!o.data_dir.empty()) where.override_dir = o.data_dir;
    return store::ChooseDataFolder(*DefaultFileSystem(), where);
}

void PrintReports(const std::vector<store::TableReport>& reports, std::ostream& out) {
    for (const auto& r : reports) {
        out << r.file << ": " << r.records << " records";
        if (r.deleted > 0) out << " (" << r.deleted << " marked deleted)";
        out << ", " << r.tags.size() << " tags";
        out << (r.problems.empty() ? "" : ", DAMAGED") << "\n";
        for (const auto& [name, keys] : r.tags) out << "  tag " << name << ": " << keys << " keys\n";
        for (const auto& p : r.repairs) out << "  repaired: " << p << "\n";
        for (const auto& p : r.problems) out << "  problem: " << p << "\n";
    }
}

// Questions on the terminal, or the answer given with --yes or --no, or
// each question's default when nobody can be asked.
class TerminalUserInterface final : public UserInterface {
public:
    TerminalUserInterface(std::ostream& err, int forced) : err_(err), forced_(forced) {}
    void ShowInfo(const std::string& text) override { err_ << text << "\n"; }
    Answer AskUser(const std::string& text, Buttons buttons, Answer fallback) override {
        if (forced_ != 0) return forced_ > 0 ? Answer::kYes : Answer::kNo;
        if (::isatty(0) == 0) return fallback;
        err_ << text << (buttons == Buttons::kYesNoCancel ? " [y/n/c] " : " [y/n] ") << std::flush;
        std::string line;
        if (!std::getline(std::cin, line)) return fallback;
        if (!line.empty() && (line[0] == 'y' || line[0] == 'Y' || line[0] == 'o')) return Answer::kYes;
        if (!line.empty() && (line[0] == 'c' || line[0] == 'C')) return Answer::kCancel;
        return line.empty() ? fallback : Answer::kNo;
    }

private:
    std::ostream& err_;
    int forced_;
};

// Ctrl+C and termination while the store is open: the signal is noted, a
// wait for input is cut short, the store is closed in order, and then the
// signal takes its usual effect.
std::atomic<int> g_signal{0};

extern "C" void NoteSignal(int sig) { g_signal = sig; }

class OrderlySignals {
public:
    OrderlySignals() {
        struct sigaction sa {};
        sa.sa_handler = NoteSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no restart: a blocked read returns at once
        for (size_t i = 0; i < 3; ++i) sigaction(kSignals[i], &sa, &old_[i]);
    }
    ~OrderlySignals() {
        for (size_t i = 0; i < 3; ++i) sigaction(kSignals[i], &old_[i], nullptr);
        if (int sig = g_signal.exchange(0)) raise(sig);
    }

private:
    static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old_[3];
};

bool Interrupted() { return g_signal != 0; }

// A command that works on an open store: runs the start-up sequence, then
// `body`, then the closing sequence.
int WithStore(const Options& o, std::ostream& err,
              const std::function<int(Application&)>& body) {
    auto dir = DataFolder(o);
    if (!dir.ok()) {
        err << "quillop-cli: " << dir.status().message() << "\n";
        return 2;
    }
    OrderlySignals orderly;
    TerminalProgress progress(err);
    TerminalUserInterface ui(err, o.answer);
    Application app(ui, nullptr, &progress);
    Status s = app.Start(*dir);
    if (!s.ok()) {
        err << "quillop-cli: " << s.message() << "\n";
        return 1;
    }
    app.FirstIdlePass();
    int status = body(app);
    s = app.Close();
    if (!s.ok()) {
        err << "quillop-cli: " << s.message() << "\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

int Fail(std::ostream& err, const Status& s) {
    err << "quillop-cli: " << s.message() << "\n";
    return 2;
}

// The report of the three open tables, and of what opening them mended.
std::vector<store::TableReport> Reports(store::Store& st) {
    std::vector<store::TableReport> reports;
    for (xbase::Table* t : {static_cast<xbase::Table*>(&st.main()),
                            static_cast<xbase::Table*>(&st.img()), &st.blacklist()}) {
        reports.push_back(store::ReportTable(*t));
    }
    reports[0].repairs = st.repairs();
    return reports;
}

int Init(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.rest.empty()) return Fail(err, Status::Error(1, "init takes no argument"));
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        if (st.agents().entries().empty()) {
            auto agent = st.agents().CreateAgentRecord(Msg("@DefaultAgentName"), {});
            if (!agent.ok()) return Fail(err, agent.status());
        }
        out << "Store ready in " << st.data_dir() << "\n";
        PrintReports(Reports(st), out);
        return 0;
    });
}

int Verify(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.rest.empty()) return Fail(err, Status::Error(1, "verify takes no argument"));
    auto dir = DataFolder(o);
    if (!dir.ok()) return Fail(err, dir.status());
    FileSystem& fs = *DefaultFileSystem();
    if (!fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kMainDbf))) {
        err << "quillop-cli: no store in " << *dir << " (run quillop-cli init)\n";
        return 2;
    }
    int found = 0;
    int status = WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto reports = Reports(st);
        out << "Store in " << st.data_dir() << "\n";
        PrintReports(reports, out);
        for (const auto& r : reports) found += r.problems.empty() ? 0 : 1;
        return 0;
    });
    return status != 0 ? status : (found > 0 ? 1 : 0);
}

// The words of a command, with its "--name value" options taken out.
struct Words {
    std::vector<std::string> plain;
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
};

bool SplitWords(const std::vector<std::string>& rest, const std::vector<std::string>& valued,
                const std::vector<std::string>& flags, Words* w, std::string* error) {
    for (size_t i = 0; i < rest.size(); ++i) {
        const std::string& a = rest[i];
        if (a.rfind("--", 0) != 0) {
            w->plain.push_back(a);
            continue;
        }
        std::string name = a, value;
        auto eq = a.find('=');
        if (eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        }
        if (std::find(flags.begin(), flags.end(), name) != flags.end() && eq == std::string::npos) {
            w->flags.push_back(name);
        } else if (std::find(valued.begin(), valued.end(), name) != valued.end()) {
            if (eq == std::string::npos) {
                if (i + 1 >= rest.size()) {
                    *error = name + " needs a value";
                    return false;
                }
                value = rest[++i];
            }
            w->options[name] = value;
        } else {
            *error = "unknown option " + name;
            return false;
        }
    }
    return true;
}

bool HasFlag(const Words& w, const std::string& f) {
    return std::find(w.flags.begin(), w.flags.end(), f) != w.flags.end();
}

int BadUsage(std::ostream& err, const std::string& what) {
    err << "quillop-cli: " << what << " (see quillop-cli --help)\n";
    return 2;
}

bool ParseCount(const std::string& text, int* out) {
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    *out = std::stoi(text);
    return *out <= 99;
}

int Agent(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--folder"}, {}, &w, &error)) return BadUsage(err, error);
    if (w.plain.empty()) return BadUsage(err, "agent needs list, new, rename, open or close");
    const std::string verb = w.plain[0];
    const size_t want = verb == "list" ? 1 : verb == "rename" ? 3 : 2;
    if ((verb != "list" && verb != "new" && verb != "rename" && verb != "open" &&
         verb != "close") || w.plain.size() != want) {
        return BadUsage(err, "agent " + verb + ": wrong words");
    }
    if (w.options.count("--folder") && verb != "new") return BadUsage(err, "--folder goes with new");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        store::AgentTable& agents = st.agents();
        if (verb == "list") {
            for (const store::AgentEntry& a : agents.entries()) {
                out << a.code << "  " << (a.open ? "open  " : "closed") << "  " << a.name << "  "
                    << a.files_dir << "\n";
            }
            return 0;
        }
        const std::string& name = w.plain[1];
        if (verb == "new") {
            auto recno = agents.CreateAgentRecord(name, {}, w.options["--folder"]);
            if (!recno.ok()) return Fail(err, recno.status());
            out << "Agent " << name << " created as element " << *recno << "\n";
            return 0;
        }
        if (agents.ByName(name) == nullptr) return Fail(err, Status::Error(1, "no agent " + name));
        if (verb == "rename") {
            std::string new_name = w.plain[2];
            uint32_t recno = agents.OuvreAgent(name);
            if (!agents.RenameAgent(agents.ByName(name)->name, &new_name)) {
                return Fail(err, Status::Error(1, "the agent could not be renamed to " + w.plain[2]));
            }
            if (recno != 0) {
                store::TElement record(st, store::TableId::kMain);
                record.SetRecNo(recno);
                record.SetName(new_name);
            }
            out << "Agent " << name << " renamed to " << new_name << "\n";
            return 0;
        }
        if (verb == "open") {
            if (agents.OuvreAgent(name) == 0) return 1;
        } else {
            agents.FermeAgent(agents.CodeOfAgent(name));
        }
        if (!st.options().ExpertMode) {
            out << "Note: every agent opens at start-up unless ExpertMode is set in "
                << kSettingsFileName << ".\n";
        }
        return 0;
    });
}

int Add(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest,
                    {"--parent", "--name", "--frequency", "--depth", "--versions", "--from", "--include-domains",
                     "--exclude-domains", "--include-masks", "--exclude-masks"},
                    {"--inactive", "--images", "--no-images", "--scripts", "--videos", "--sounds"}, &w, &error)) {
        return BadUsage(err, error);
    }
    // Link rules and download flags, set on each new address as `set` would.
    std::vector<std::pair<std::string, std::string>> settings;
    for (const char* key : {"include-domains", "exclude-domains", "include-masks", "exclude-masks"}) {
        if (w.options.count(std::string("--") + key)) settings.emplace_back(key, w.options[std::string("--") + key]);
    }
    if (HasFlag(w, "--images") && HasFlag(w, "--no-images")) return BadUsage(err, "--images or --no-images, not both");
    if (w.options.count("--include-masks") && w.options.count("--exclude-masks")) {
        return BadUsage(err, "--include-masks or --exclude-masks, not both");
    }
    if (HasFlag(w, "--images") || HasFlag(w, "--no-images")) {
        settings.emplace_back("download-images", HasFlag(w, "--images") ? "yes" : "no");
    }
    for (const char* flag : {"scripts", "videos", "sounds"}) {
        if (HasFlag(w, std::string("--") + flag)) settings.emplace_back(flag, "yes");
    }
    const bool batch = w.options.count("--from") > 0;
    if (batch ? !w.plain.empty() || w.options.count("--name") : w.plain.size() != 1) {
        return BadUsage(err, "add takes one address, or --from FILE (one address a line)");
    }
    store::NewAddress what;
    what.name = w.options["--name"];
    what.frequency = w.options["--frequency"];
    what.active = !HasFlag(w, "--inactive");
    if (w.options.count("--depth") && !ParseCount(w.options["--depth"], &what.depth)) {
        return BadUsage(err, "--depth takes 0 to 99");
    }
    if (w.options.count("--versions") && !ParseCount(w.options["--versions"], &what.versions)) {
        return BadUsage(err, "--versions takes 0 to 99");
    }
    std::ifstream file;
    std::istream* lines = nullptr;
    if (batch) {
        if (w.options["--from"] != "-") {
            file.open(w.options["--from"]);
            if (!file) return BadUsage(err, "cannot read " + w.options["--from"]);
            lines = &file;
        } else {
            lines = &std::cin;
        }
    } else {
        what.url = w.plain[0];
        Status valid = store::ValidateAddress(Trim(what.url));
        if (!valid.ok()) return Fail(err, valid);
    }
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        if (w.options.count("--parent")) {
            auto parent = store::ResolveElement(st, w.options["--parent"]);
            if (!parent.ok()) return Fail(err, parent.status());
            what.parent = *parent;
        }
        auto add = [&]() -> Result<uint32_t> {
            auto recno = store::AddAddress(st, what);
            if (!recno.ok() || settings.empty()) return recno;
            Status s = store::SetElementOptions(st, *recno, settings);
            if (!s.ok()) return s;
            return recno;
        };
        if (!batch) {
            auto recno = add();
            if (!recno.ok()) return Fail(err, recno.status());
            out << *recno << "\n";
            return 0;
        }
        // One address a line; each is committed before its number is
        // printed. A bad line is reported and skipped.
        int failed = 0;
        std::string line;
        while (!Interrupted() && std::getline(*lines, line)) {
            what.url = std::string(Trim(line));
            if (what.url.empty() || what.url[0] == '#') continue;
            auto recno = add();
            if (recno.ok()) {
                out << *recno << std::endl;
            } else {
                err << "quillop-cli: " << what.url << ": " << recno.status().message() << "\n";
                ++failed;
            }
        }
        return failed > 0 ? 1 : 0;
    });
}

int Mkdir(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--parent"}, {}, &w, &error)) return BadUsage(err, error);
    if (w.plain.size() != 1) return BadUsage(err, "mkdir takes one name");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        uint32_t parent = 0;
        if (w.options.count("--parent")) {
            auto p = store::ResolveElement(st, w.options["--parent"]);
            if (!p.ok()) return Fail(err, p.status());
            parent = *p;
        }
        auto recno = store::AddFolder(st, parent, w.plain[0]);
        if (!recno.ok()) return Fail(err, recno.status());
        out << *recno << "\n";
        return 0;
    });
}

int Ls(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() > 1) return BadUsage(err, "ls takes at most one element");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        uint32_t root = 0;
        if (!o.rest.empty()) {
            auto r = store::ResolveElement(st, o.rest[0]);
            if (!r.ok()) return Fail(err, r.status());
            root = *r;
        }
        for (const store::TreeLine& line : store::ListTree(st, root)) {
            out << std::string(static_cast<size_t>(line.depth) * 2, ' ') << line.recno << "  "
                << store::KindName(line.kind) << "  " << line.name;
            if (line.kind == store::ElementKind::kAddress) {
                out << "  " << line.address << "  next: " << line.next_check << "  "
                    << line.status;
            }
            out << "\n";
        }
        return 0;
    });
}

int Show(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() != 1) return BadUsage(err, "show takes one element");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto r = store::ResolveElement(st, o.rest[0]);
        if (!r.ok()) return Fail(err, r.status());
        for (const auto& [field, value] : store::DescribeElement(st, *r)) {
            out << field << ": " << value << "\n";
        }
        return 0;
    });
}

int Mv(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() != 2) return BadUsage(err, "mv takes an element and its new parent");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto what = store::ResolveElement(st, o.rest[0]);
        if (!what.ok()) return Fail(err, what.status());
        auto to = store::ResolveElement(st, o.rest[1]);
        if (!to.ok()) return Fail(err, to.status());
        store::TElement e(st, store::TableId::kMain);
        e.SetRecNo(*what);
        Status s = e.MoveTo(*to);
        if (!s.ok()) return Fail(err, s);
        return 0;
    });
}

int Set(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() < 2) return BadUsage(err, "set takes an element and KEY=VALUE pairs");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 1; i < o.rest.size(); ++i) {
        auto eq = o.rest[i].find('=');
        if (eq == std::string::npos || eq == 0) return BadUsage(err, "not KEY=VALUE: " + o.rest[i]);
        pairs.emplace_back(o.rest[i].substr(0, eq), o.rest[i].substr(eq + 1));
    }
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto r = store::ResolveElement(st, o.rest[0]);
        if (!r.ok()) return Fail(err, r.status());
        Status s = store::SetElementOptions(st, *r, pairs);
        if (!s.ok()) return Fail(err, s);
        return 0;
    });
}

// The elements named by `ids`, or the first bad one's error.
Result<Target> Elements(store::Store& st, const std::vector<std::string>& ids) {
    Target target;
    for (const std::string& id : ids) {
        auto r = store::ResolveElement(st, id);
        if (!r.ok()) return r.status();
        target.push_back(static_cast<int32_t>(*r));
    }
    return target;
}

int Rename(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() != 2) return BadUsage(err, "rename takes an element and its new name");
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto r = store::ResolveElement(st, o.rest[0]);
        if (!r.ok()) return Fail(err, r.status());
        Status s = store::SetElementOptions(st, *r, {{"name", o.rest[1]}});
        if (!s.ok()) return Fail(err, s);
        app.hub().Notify(store::TableId::kMain, *r, ChangeMode::kChanged);
        return 0;
    });
}

// Commands that act on a list of elements through the element commands.
int OnElements(const Options& o, std::ostream& out, std::ostream& err, const char* what,
               const std::function<int(ElementActions&, const Target&, std::ostream&)>& act) {
    if (o.rest.empty()) return BadUsage(err, std::string(what) + " takes one or more elements");
    return WithStore(o, err, [&](Application& app) {
        auto target = Elements(app.store(), o.rest);
        if (!target.ok()) return Fail(err, target.status());
        ElementActions actions(app);
        return act(actions, *target, out);
    });
}

int Rm(const Options& o, std::ostream& out, std::ostream& err) {
    return OnElements(o, out, err, "rm", [&](ElementActions& a, const Target& t, std::ostream& os) {
        auto n = a.Delete(t);
        if (!n.ok()) return Fail(err, n.status());
        if (*n == 0) {
            err << "quillop-cli: nothing was deleted (an only agent stays; questions "
                   "answered No or Cancel, or asked with no terminal: use --yes)\n";
            return 1;
        }
        os << *n << " elements deleted\n";
        return 0;
    });
}

int Activate(const Options& o, std::ostream& out, std::ostream& err) {
    return OnElements(o, out, err, "activate",
                      [&](ElementActions& a, const Target& t, std::ostream&) {
                          Status s = a.Activate(t);
                          return s.ok() ? 0 : Fail(err, s);
                      });
}

int Refresh(const Options& o, std::ostream& out, std::ostream& err) {
    return OnElements(o, out, err, "refresh",
                      [&](ElementActions& a, const Target& t, std::ostream&) {
                          Status s = a.Refresh(t);
                          return s.ok() ? 0 : Fail(err, s);
                      });
}

int Read(const Options& o, std::ostream& out, std::ostream& err) {
    return OnElements(o, out, err, "read", [&](ElementActions& a, const Target& t, std::ostream&) {
        Status s = a.MarkRead(t, true);
        return s.ok() ? 0 : Fail(err, s);
    });
}

int Unread(const Options& o, std::ostream& out, std::ostream& err) {
    return OnElements(o, out, err, "unread",
                      [&](ElementActions& a, const Target& t, std::ostream&) {
                          Status s = a.MarkRead(t, false);
                          return s.ok() ? 0 : Fail(err, s);
                      });
}

int NextUnread(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {}, {"--never-read"}, &w, &error)) return BadUsage(err, error);
    if (w.plain.size() > 1) return BadUsage(err, "next-unread takes at most one element");
    return WithStore(o, err, [&](Application& app) {
        uint32_t from = 0;
        if (!w.plain.empty()) {
            auto r = store::ResolveElement(app.store(), w.plain[0]);
            if (!r.ok()) return Fail(err, r.status());
            from = *r;
        }
        ElementActions actions(app);
        uint32_t next = actions.NextUnread(from, HasFlag(w, "--never-read"));
        if (next == 0) return 1;
        store::TElement e(app.store(), store::TableId::kMain);
        e.SetRecNo(next);
        out << next << "  " << e.GetName() << "  " << MaskPassword(e.GetURL()) << "\n";
        return 0;
    });
}

int Versions(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--delete"}, {}, &w, &error)) return BadUsage(err, error);
    if (w.plain.size() != 1) return BadUsage(err, "versions takes one element");
    int to_delete = 0;
    if (w.options.count("--delete") && !ParseCount(w.options["--delete"], &to_delete)) {
        return BadUsage(err, "--delete takes a version number");
    }
    return WithStore(o, err, [&](Application& app) {
        auto r = store::ResolveElement(app.store(), w.plain[0]);
        if (!r.ok()) return Fail(err, r.status());
        if (to_delete > 0) {
            ElementActions actions(app);
            Status s = actions.DeleteVersion(static_cast<int32_t>(*r), to_delete);
            return s.ok() ? 0 : Fail(err, s);
        }
        store::TElement e(app.store(), store::TableId::kMain);
        e.SetRecNo(*r);
        const std::string file = e.LocalFileName();
        for (int k = 1; !file.empty() && app.store().fs().Exists(store::VersionFileName(file, k));
             ++k) {
            const std::string v = store::VersionFileName(file, k);
            out << k << "  " << DateText(store::FileDate(v)) << "  "
                << SizeText(store::FileSize(v)) << "  " << v << "\n";
        }
        return 0;
    });
}

int Alarms(const Options& o, std::ostream& out, std::ostream& err) {
    if (!o.rest.empty()) return BadUsage(err, "alarms takes no argument");
    return WithStore(o, err, [&](Application& app) {
        store::TElement e(app.store(), store::TableId::kMain);
        for (uint32_t r : app.alarms().recnos()) {
            if (!e.SetRecNo(r)) continue;
            out << r << "  " << e.GetName() << "  " << MaskPassword(e.GetURL()) << "  "
                << StatusText(e.GetStatusNumber(), true) << "\n";
        }
        return 0;
    });
}


int Links(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.size() != 1) return BadUsage(err, "links takes one element");
    return WithStore(o, err, [&](Application& app) {
        auto recno = store::ResolveElement(app.store(), o.rest[0]);
        if (!recno.ok()) return Fail(err, recno.status());
        std::vector<std::string> frames, links;
        if (!app.analyzer().AnalyzeNow(*recno, frames, links)) {
            return Fail(err, Status::Error(1, "no stored page to read for element " + o.rest[0]));
        }
        auto print = [&](const char* kind, const std::string& entry) {
            std::string line = entry;
            for (char& c : line) {
                if (c == store::kPairSeparator) c = '\t';
            }
            out << kind << "\t" << MaskPassword(line) << "\n";
        };
        for (const std::string& f : frames) print("frame", f);
        for (const std::string& l : links) print("link", l);
        return 0;
    });
}

int BlackListCommand(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.rest.empty()) return BadUsage(err, "blacklist takes list, add, rm, on or off");
    const std::string verb = o.rest[0];
    std::vector<std::string> args(o.rest.begin() + 1, o.rest.end());
    if (verb == "list") {
        if (!args.empty()) return BadUsage(err, "blacklist list takes no argument");
        return WithStore(o, err, [&](Application& app) {
            for (const auto& e : app.store().black_list().Entries()) {
                out << e.recno << "  " << (e.state == ' ' ? '-' : e.state) << "  " << e.address << "\n";
            }
            return 0;
        });
    }
    if (verb == "add") {
        const bool delete_attached = std::find(args.begin(), args.end(), "--delete-attached") != args.end();
        args.erase(std::remove(args.begin(), args.end(), "--delete-attached"), args.end());
        if (args.size() != 1) return BadUsage(err, "blacklist add takes one beginning of addresses");
        return WithStore(o, err, [&](Application& app) {
            ElementActions actions(app);
            auto recno = actions.AddToBlackList(args[0], delete_attached);
            if (!recno.ok()) return Fail(err, recno.status());
            out << *recno << "\n";
            return 0;
        });
    }
    if (verb != "rm" && verb != "on" && verb != "off") {
        return BadUsage(err, "unknown blacklist command '" + verb + "'");
    }
    if (args.empty()) return BadUsage(err, "blacklist " + verb + " takes entry numbers");
    std::vector<uint32_t> recnos;
    for (const std::string& a : args) {
        bool ok = false;
        const double n = ParseNumber(a, &ok);
        if (!ok || n < 1 || n != static_cast<uint32_t>(n)) return BadUsage(err, "not an entry number: " + a);
        recnos.push_back(static_cast<uint32_t>(n));
    }
    return WithStore(o, err, [&](Application& app) {
        store::BlackList& list = app.store().black_list();
        for (uint32_t r : recnos) {
            Status s = verb == "rm" ? list.Remove(r) : list.SetActive(r, verb == "on");
            if (!s.ok()) return Fail(err, s);
        }
        return 0;
    });
}

bool ReadFileText(const std::string& path, std::string* out) {
    return store::ReadWholeFile(*DefaultFileSystem(), path, out);
}

int WriteOut(const std::string& text, const std::string& path, std::ostream& out,
             std::ostream& err) {
    if (path.empty()) {
        out << text;
        return 0;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) return Fail(err, Status::Error(1, "cannot write " + path));
    return 0;
}

int Diff(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--version", "--against", "-o", "--output"}, {"--files"}, &w, &error)) {
        return BadUsage(err, error);
    }
    const std::string output = w.options.count("-o") ? w.options["-o"] : w.options["--output"];
    CompareOptions options;
    if (HasFlag(w, "--files")) {
        if (w.plain.size() != 2) return BadUsage(err, "diff --files takes OLD and NEW");
        std::string older, newer;
        if (!ReadFileText(w.plain[0], &older)) return BadUsage(err, "cannot read " + w.plain[0]);
        if (!ReadFileText(w.plain[1], &newer)) return BadUsage(err, "cannot read " + w.plain[1]);
        return WriteOut(CompareHtml(older, newer, options), output, out, err);
    }
    if (w.plain.size() != 1) return BadUsage(err, "diff takes one element");
    int version = 1, against = 0;
    if (w.options.count("--version") && !ParseCount(w.options["--version"], &version)) {
        return BadUsage(err, "--version takes a version number");
    }
    if (w.options.count("--against") && !ParseCount(w.options["--against"], &against)) {
        return BadUsage(err, "--against takes a version number");
    }
    if (against == 0) against = version + 1;
    return WithStore(o, err, [&](Application& app) {
        store::Store& st = app.store();
        auto r = store::ResolveElement(st, w.plain[0]);
        if (!r.ok()) return Fail(err, r.status());
        store::TElement e(st, store::TableId::kMain);
        e.SetRecNo(*r);
        const std::string file = e.LocalFileName();
        std::string newer, older;
        if (file.empty() || !ReadFileText(store::VersionFileName(file, version), &newer)) {
            return Fail(err, Status::Error(1, "no version " + std::to_string(version) + " stored"));
        }
        if (!ReadFileText(store::VersionFileName(file, against), &older)) {
            return Fail(err, Status::Error(1, "no version " + std::to_string(against) + " stored"));
        }
        const TOptGene& settings = st.options();
        options.run_length = static_cast<int>(settings.NbCharToCompare);
        options.max_seconds = static_cast<int>(settings.MaxComparePeriod);
        options.font_colour = static_cast<uint32_t>(settings.HighLightColorFont);
        options.back_colour = static_cast<uint32_t>(settings.HighLightColorBack);
        return WriteOut(CompareHtml(older, newer, options), output, out, err);
    });
}

int Decide(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--type", "--date"}, {"--text-only", "--exact", "--ignore-numbers"},
                    &w, &error)) {
        return BadUsage(err, error);
    }
    if (w.plain.size() != 2) return BadUsage(err, "decide takes OLD and NEW");
    std::string older, newer;
    if (!ReadFileText(w.plain[0], &older)) return BadUsage(err, "cannot read " + w.plain[0]);
    if (!ReadFileText(w.plain[1], &newer)) return BadUsage(err, "cannot read " + w.plain[1]);
    ChangeRules rules;
    rules.content_type = w.options.count("--type") ? Lower(w.options["--type"])
                                                   : store::TypeForExtension(store::ExtensionOf(w.plain[1]));
    if (rules.content_type.empty()) rules.content_type = "text/html";
    rules.html_or_text = StartsWith(rules.content_type, "text/") ||
                         rules.content_type.find('/') == std::string::npos;
    rules.compare_text_only = !HasFlag(w, "--exact");
    rules.ignore_small_changes = HasFlag(w, "--ignore-numbers");
    double date = Now();
    if (w.options.count("--date")) {
        const QDate day = QDate::fromString(QString::fromStdString(w.options["--date"]), Qt::ISODate);
        bool ok = false;
        double count = ParseNumber(w.options["--date"], &ok);
        if (day.isValid()) {
            date = DateTimeFromTime(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
        } else if (ok && count > 0) {
            date = count;
        } else {
            return BadUsage(err, "--date takes YYYY-MM-DD or a day count");
        }
    }
    rules.date_forms = DateForms(date);
    out << VerdictName(DecideChange(newer, std::string_view(older), rules)) << "\n";
    return 0;
}

int Check(const Options& o, std::ostream& out, std::ostream& err) {
    Words w;
    std::string error;
    if (!SplitWords(o.rest, {"--jobs"}, {"--only-urgent", "--attached-last", "--all", "--due"}, &w,
                    &error)) {
        return BadUsage(err, error);
    }
    if ((HasFlag(w, "--all") ? 1 : 0) + (HasFlag(w, "--due") ? 1 : 0) + (w.plain.empty() ? 0 : 1) > 1) {
        return BadUsage(err, "check takes --due, --all or elements, one of them");
    }
    int jobs = -1;
    if (w.options.count("--jobs")) {
        bool ok = false;
        const double n = ParseNumber(w.options["--jobs"], &ok);
        if (!ok || n < 1 || n > 99 || n != static_cast<int>(n)) return BadUsage(err, "--jobs takes 1 to 99");
        jobs = static_cast<int>(n);
    }
    return WithStore(o, err, [&](Application& app) {
        if (!w.plain.empty()) {
            auto target = Elements(app.store(), w.plain);
            if (!target.ok()) return Fail(err, target.status());
            ElementActions actions(app);
            Status s = actions.Refresh(*target);
            if (!s.ok()) return Fail(err, s);
        }
        Downloads& downloads = app.downloads();
        capture::DownloadManager& manager = downloads.manager();
        if (jobs > 0) manager.set_simultaneous(jobs);
        manager.set_only_urgent(HasFlag(w, "--only-urgent"));
        manager.set_attached_last(HasFlag(w, "--attached-last"));
        manager.set_check_all(HasFlag(w, "--all"));
        QEventLoop wait;
        // A live line on a terminal: running, done, speed and time left.
        const bool live = ::isatty(2) != 0;
        bool line_shown = false;
        auto clear_line = [&] {
            if (line_shown) err << "\r\033[K" << std::flush;
            line_shown = false;
        };
        QTimer status_line;
        QObject::connect(&status_line, &QTimer::timeout, [&] {
            const capture::SessionCounters& c = manager.counters();
            char speed[32];
            std::snprintf(speed, sizeof speed, "%.2f", manager.speed() / 1024.0);
            err << "\r\033[K" << Msg("@Running") << " : " << manager.running() << "  done "
                << (c.success_docs + c.error_docs + c.success_imgs + c.error_imgs) << "  left "
                << (manager.documents().size() + manager.attached().size() - manager.running()) << "  "
                << speed << " " << Msg("@KBs") << "  " << DurationText(manager.RemainingTime()) << std::flush;
            line_shown = true;
        });
        if (live) status_line.start(500);
        downloads.on_finished = [&](const capture::FetchOutcome& f, const std::string& address) {
            clear_line();
            out << (f.stored ? (f.modified ? "modified  " : "new       ")
                             : (f.success() ? "unchanged " : "error     "))
                << StatusText(f.status, true) << "  " << MaskPassword(address) << std::endl;
        };
        bool ended = false;
        downloads.on_session_end = [&] {
            ended = true;
            wait.quit();
        };
        QTimer interrupt;
        bool stopped = false;
        QObject::connect(&interrupt, &QTimer::timeout, [&] {
            if (Interrupted() && !stopped) {
                stopped = true;
                err << "quillop-cli: interrupted, ending the transfers\n";
                manager.AbortAll();
            }
        });
        interrupt.start(100);
        // A command ends with its session, whatever "Stay ready" says.
        const bool keep_ready = downloads.control().keep_ready();
        downloads.control().set_keep_ready(false);
        // Sessions follow one another while the analysis of the pages
        // captured finds more to fetch (the sub-documents and files of a
        // site).
        capture::SessionCounters total;
        int64_t received = 0;
        for (;;) {
            ended = false;
            downloads.control().StartSession();
            if (!ended) wait.exec();
            total += manager.counters();
            received += manager.bytes();
            if (stopped || !app.analyzer().has_work()) break;
            app.analyzer().Drain();
        }
        downloads.control().set_keep_ready(keep_ready);
        downloads.on_finished = nullptr;
        downloads.on_session_end = nullptr;
        status_line.stop();
        clear_line();
        const capture::SessionCounters& c = total;
        auto counts = [&](int new_n, int modified, int success, int errors) {
            return Msg("@Nouveaux") + " " + std::to_string(new_n) + ", " + Msg("@Modifies") + " " +
                   std::to_string(modified) + ", " + Msg("@NonModifies") + " " + std::to_string(success) +
                   ", " + Msg("@Errors") + " " + std::to_string(errors);
        };
        out << "documents: " << counts(c.new_docs, c.modified_docs, c.success_docs, c.error_docs) << "\n"
            << "attached files: " << counts(c.new_imgs, c.modified_imgs, c.success_imgs, c.error_imgs) << "\n"
            << SizeText(received) << " received" << std::endl;
        return stopped ? 130 : (c.error_docs + c.error_imgs > 0 ? 1 : 0);
    });
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!ParseOptions(args, &o, &error)) {
        err << "quillop-cli: " << error << "\n";
        return 2;
    }
    if (o.command.empty() || o.command == "help") {
        (o.command.empty() ? err : out) << kUsage;
        return o.command.empty() ? 2 : 0;
    }
    static const std::map<std::string,
                          std::function<int(const Options&, std::ostream&, std::ostream&)>>
        commands = {{"init", Init},   {"verify", Verify}, {"agent", Agent}, {"add", Add},
                    {"mkdir", Mkdir}, {"ls", Ls},         {"show", Show},   {"mv", Mv},
                    {"set", Set},     {"rm", Rm},         {"rename", Rename},
                    {"activate", Activate}, {"refresh", Refresh}, {"read", Read},
                    {"unread", Unread}, {"next-unread", NextUnread}, {"versions", Versions},
                    {"alarms", Alarms}, {"blacklist", BlackListCommand}, {"links", Links}, {"diff", Diff}, {"decide", Decide}, {"check", Check}};
    auto it = commands.find(o.command);
    if (it == commands.end()) {
        err << "quillop-cli: unknown command '" << o.command << "' (see quillop-cli --help)\n";
        return 2;
    }
    return it->second(o, out, err);
}

}  // namespace quillop::cli
