// An open store: the data folder with its three tables, its settings and
// its agents, and the hooks through which the engine tells the rest of the
// program what changed. One Store exists for a run; it lives on the main
// thread and is touched only there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "store/black_list.h"
#include "store/ini_file.h"
#include "store/secrets.h"
#include "store/settings.h"
#include "store/store_tables.h"

namespace quillop::store {

class AgentTable;

// Which table an element lives in.
enum class TableId { kMain, kImg };

// How an element changed.
enum class ChangeMode { kCreated = 0, kDeleted = 1, kChanged = 2, kMoved = 3, kChildren = 4 };

// What the engine tells the views and queues. Every hook may be empty.
struct StoreEvents {
    // Every change of an element made by the store's own operations: a new
    // element once its record is committed, a deletion before the record
    // is marked (so it can still be read), a change, a move, and a parent
    // whose children changed (a first child, or the last one gone).
    std::function<void(TableId table, uint32_t recno, ChangeMode mode)> changed;
    // Agents were opened (true) or closed (false).
    std::function<void(bool opened)> agents_changed;
    // A document should be analysed for its links (page-analysis queue).
    std::function<void(uint32_t recno, double priority)> queue_for_analysis;
    // A print action ("print") for a document, served after the analyses.
    std::function<void(uint32_t recno, const std::string& action)> queue_action;
    // A message for the user.
    std::function<void(const std::string& text)> show_info;
    // Whether an address is black-listed.
    std::function<bool(const std::string& address)> is_black_listed;
};

class Store {
public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the store of `data_dir` (created when missing): tables (built
    // when missing), settings, agents. `secrets` may be null (passwords for
    // the session only).
    Status Open(const std::string& data_dir, SecretStore* secrets = nullptr,
                ProgressReporter* progress = nullptr);
    // Records the open agents and the settings, and closes the tables.
    Status Close();
    bool is_open() const { return open_; }

    const std::string& data_dir() const { return data_dir_; }
    FerrixTable& main() { return tables_.main; }
    FerrixTable& img() { return tables_.img; }
    xbase::Table& blacklist() { return tables_.blacklist; }
    BlackList& black_list() { return *black_list_; }
    // Puts the black list table at `dbf` (with its index `nsx`, which may be
    // missing) in the place of the store's own. The old files are kept
    // aside until the new table has opened, and come back when it does not.
    Status ReplaceBlackList(const std::string& dbf, const std::string& nsx);
    FerrixTable& table(TableId id) { return id == TableId::kMain ? tables_.main : tables_.img; }
    // Damage found and mended while opening (indexes rebuilt...).
    const std::vector<std::string>& repairs() const { return repairs_; }
    // The first write to the store that failed in this run (a full disk, a
    // file that lost its rights), or empty: the work that changes the store
    // stops once it is set.
    const std::string& write_failure() const { return write_failure_; }
    void NoteWriteFailure(const std::string& text) {
        if (write_failure_.empty()) write_failure_ = text;
    }
    TOptGene& options() { return options_; }
    IniFile& settings_file() { return settings_file_; }
    Status SaveSettings();
    Passwords& passwords() { return *passwords_; }
    AgentTable& agents() { return *agents_; }
    StoreEvents& events() { return events_; }
    xbase::FileSystem& fs() { return *fs_; }

    void ShowInfo(const std::string& text);
    // Tells the `changed` hook, when there is one.
    void Announce(TableId table, uint32_t recno, ChangeMode mode);
    // A random code of `length` lower-case letters.
    std::string RandomLetters(size_t length);

private:
    xbase::FileSystem* fs_;
    std::string data_dir_;
    StoreTables tables_;
    TOptGene options_;
    IniFile settings_file_;
    std::unique_ptr<Passwords> passwords_;
    std::unique_ptr<AgentTable> agents_;
    std::unique_ptr<BlackList> black_list_;
    StoreEvents events_;
    std::vector<std::string> repairs_;
    std::string write_failure_;
    std::mt19937 random_;
    bool open_ = false;
};

}  // namespace quillop::store
