#include "app/cli.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <functional>

#include "store/store_paths.h"
#include "store/store_tables.h"

namespace quillop::cli {

namespace {

constexpr const char* kUsage =
    "usage: quillop-cli [--data DIR] COMMAND\n"
    "\n"
    "commands:\n"
    "  init      create the store (tables and indexes) in the data folder\n"
    "  verify    check every table, memo and index of the store\n"
    "\n"
    "The data folder is DIR, else $QUILLOP_DATA, else the program's data location.\n";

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
        } else if (o->command.empty() && !a.empty() && a[0] != '-') {
            o->command = a;
        } else if (o->command.empty() && (a == "--help" || a == "-h")) {
            o->command = "help";
        } else if (!o->command.empty()) {
            o->rest.push_back(a);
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

int Init(const Options& o, std::ostream& out, std::ostream& err) {
    auto dir = DataFolder(o);
    if (!dir.ok()) {
        err << "quillop-cli: " << dir.status().message() << "\n";
        return 2;
    }
    TerminalProgress progress(err);
    store::StoreContext ctx;
    ctx.data_dir = *dir;
    ctx.progress = &progress;
    store::StoreTables tables;
    Status s = store::OpenStore(ctx, tables);
    if (s.ok()) s = tables.Close();
    if (!s.ok()) {
        err << "quillop-cli: " << s.message() << "\n";
        return 1;
    }
    out << "Store ready in " << *dir << "\n";
    PrintReports(store::CheckStore(ctx), out);
    return 0;
}

int Verify(const Options& o, std::ostream& out, std::ostream& err) {
    auto dir = DataFolder(o);
    if (!dir.ok()) {
        err << "quillop-cli: " << dir.status().message() << "\n";
        return 2;
    }
    FileSystem& fs = *DefaultFileSystem();
    if (!fs.Exists(store::StorePath(fs, *dir, store::StoreFile::kMainDbf))) {
        err << "quillop-cli: no store in " << *dir << " (run quillop-cli init)\n";
        return 2;
    }
    TerminalProgress progress(err);
    store::StoreContext ctx;
    ctx.data_dir = *dir;
    ctx.progress = &progress;
    auto reports = store::CheckStore(ctx);
    out << "Store in " << *dir << "\n";
    PrintReports(reports, out);
    for (const auto& r : reports) {
        if (!r.problems.empty()) return 1;
    }
    return 0;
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
        commands = {{"init", Init}, {"verify", Verify}};
    auto it = commands.find(o.command);
    if (it == commands.end()) {
        err << "quillop-cli: unknown command '" << o.command << "' (see quillop-cli --help)\n";
        return 2;
    }
    if (!o.rest.empty()) {
        err << "quillop-cli: " << o.command << " takes no argument '" << o.rest[0] << "'\n";
        return 2;
    }
    return it->second(o, out, err);
}

}  // namespace quillop::cli
