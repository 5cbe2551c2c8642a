// The models of the two assistants: the site capture assistant (one new
// address with its refresh frequency, capture depth and safety flags) and
// the new-agent assistant (a named agent with its own folder). Each checks
// what a page of its dialog was given and creates the element at the end;
// the dialogs (options/ui) only show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/status.h"
#include "options/frequency_controls.h"

namespace quillop::store {
class Store;
}

namespace quillop::options {

enum class SiteDepth { kPageOnly, kLinks, kWholeSite };

// What the site assistant's pages hold.
struct SiteChoices {
    std::string address, name;
    bool only_if_read = true;
    FrequencyControls frequency;
    SiteDepth depth = SiteDepth::kLinks;
    bool careful = false;
    bool allow_popups = true;
};

enum class AddressVerdict { kOk, kNotGiven, kExists };

class SiteAssistant {
public:
    // `current` is the current element (0 or the root: none); the new
    // address goes into the nearest element at or above it that is not a
    // document, else into the first open agent.
    SiteAssistant(store::Store& store, uint32_t current);

    uint32_t folder() const { return folder_; }
    // The pages' first values: the frequency and "Only if read" of the
    // target folder, popups as the folder allows them.
    const SiteChoices& defaults() const { return defaults_; }

    // The address an empty address box takes from the clipboard's text:
    // completed, and empty when the store holds it already.
    std::string AddressFromClipboard(std::string_view clipboard) const;
    // Completes `*address` and says whether it can be captured.
    AddressVerdict CheckAddress(std::string* address) const;

    // Creates the address. A `pending` one is left marked deleted, for the
    // options dialog to bring back when it is confirmed; any other is
    // announced as created.
    Result<uint32_t> Create(const SiteChoices& choices, bool pending);

private:
    store::Store& store_;
    uint32_t folder_ = 0;
    SiteChoices defaults_;
};

// --- The new-agent assistant -------------------------------------------------

// A typed agent name made fit for a file name: reserved device names and a
// final "." get "~", characters no file system takes become blanks.
std::string CleanAgentName(std::string_view name);
// "<Agent> n" with the smallest n >= 1 whose agent file does not exist.
std::string ProposedAgentName(store::Store& store);
bool AgentNameTaken(store::Store& store, std::string_view name);
// "<data folder>Agents/<name>", numbered when that folder exists.
std::string ProposedAgentFolder(store::Store& store, std::string_view name);
// The folder a chooser's answer stands for: an empty folder as it is, any
// other with the agent's name below it.
std::string ChosenAgentFolder(std::string_view chosen, std::string_view name);
// A folder with anything in it cannot take a new agent.
bool FolderHoldsAnything(std::string_view folder);

struct AgentChoices {
    std::string name, folder;
    bool only_if_read = true;
    FrequencyControls frequency;
};
// The agent's first refresh values: automatic, "Only if read", counts at
// the default delay.
AgentChoices DefaultAgentChoices(store::Store& store);
// Creates the agent with its "Files" and "Img" folders in `folder`, and
// opens it; answers its record.
Result<uint32_t> CreateAgent(store::Store& store, const AgentChoices& choices);

}  // namespace quillop::options
