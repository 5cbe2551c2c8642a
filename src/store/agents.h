// Agents: the top-level folders of the store, each with its settings file
// "<name>.qlp" in the data folder and its own two folders of files. The table
// in memory lists every agent file, in the order of the agents' codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "store/store_tables.h"

namespace quillop::store {

class Store;

struct AgentEntry {
    std::string code;       // 3 letters
    std::string name;       // the file name without ".qlp"
    bool open = false;
    std::string files_dir;  // absolute, ending with "/"
    std::string imgs_dir;   // absolute, ending with "/"
};

// How a new agent's elements are checked.
struct AgentSettings {
    std::string frequency = "A";
    bool only_if_read = false;
};

class AgentTable {
public:
    explicit AgentTable(Store& store) : store_(store) {}

    const std::vector<AgentEntry>& entries() const { return entries_; }
    const AgentEntry* ByCode(std::string_view code) const;
    const AgentEntry* ByName(std::string_view name) const;
    std::string CodeOfAgent(std::string_view name) const;
    std::string NameOfAgent(std::string_view code) const;
    std::string FilesDirOf(std::string_view code) const;
    std::string ImgsDirOf(std::string_view code) const;
    bool IsAgentOpen(std::string_view code) const;
    // Every agent with its open state, for the filter expressions.
    std::vector<AgentState> States() const;

    // Builds the table from the ".qlp" files of the data folder.
    // Reads the agent files of the data folder. A damaged one is written
    // again from its agent's record (the user is told).
    void ChargeListeAgents();
    // Creates an agent (code, file, folders); empty folders mean the
    // defaults. Fails when the name cannot be a file name or is taken.
    Result<std::string> NewAgent(std::string_view name, std::string_view files_dir = {},
                                 std::string_view imgs_dir = {});
    Status SaveAgentFile(std::string_view name);
    // A new agent with its MAIN record, opened; answers the record number.
    Result<uint32_t> CreateAgentRecord(std::string_view name, const AgentSettings& settings,
                                       std::string_view folder = {});
    // Opens an agent; answers its record number, 0 when it cannot be opened.
    uint32_t OuvreAgent(std::string_view name);
    void FermeAgent(std::string_view code);
    void OpenAllAgents();
    void CloseAllAgents();
    // Opens the agents at start-up: those recorded in expert mode, else all.
    void ChargeAgentsOuverts();
    // Records the open agents (when there is at least one).
    void SauveAgentsOuverts();
    // Checks the agent records of MAIN against the table; answers the
    // problems found (also shown to the user).
    std::vector<std::string> CheckAgents();
    // Renames an agent with its file and folders (a change of letter case
    // too); the name is corrected as a file name needs it. `new_name`
    // receives the name taken, or the old one when the rename fails, which
    // leaves the agent, its file and its folders as they were.
    Status RenameAgent(std::string_view old_name, std::string* new_name);

private:
    // The code (ChildsPath) of the agent record named `name`; empty when
    // none.
    std::string CodeOfRecordNamed(const std::string& name);
    size_t InsertSorted(AgentEntry entry);
    std::string FolderFromFile(const std::string& value, const std::string& fallback) const;
    Store& store_;
    std::vector<AgentEntry> entries_;
};

}  // namespace quillop::store
