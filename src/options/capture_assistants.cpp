/*
 * Holds the models behind the site capture assistant and the new-agent assistant. SiteAssistant is
 * built on the element that is current when the dialog opens, and from it picks the folder for the
 * new address and the first values its pages show. CheckAddress and AddressFromClipboard complete
 * addresses and test them against the main table. Create adds the address, sets its capture rules
 * and flags, commits it, and then either marks it deleted or announces it. The free functions
 * propose, clean and test agent names and folders, and CreateAgent hands the checked choices to
 * the store's agent list.
 */
#include "options/capture_assistants.h"

#include <filesystem>
#include <system_error>

#include "base/text.h"
#include "options/address_text.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/link_rules.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "xbase/file_system.h"
#include "base/translate.h"

namespace quillop::options {

using language::Msg;
using store::InSiteMask;
using store::LinkRules;

using store::ElementKind;
using store::TableId;
using store::TElement;
namespace flag = store::flag;

SiteAssistant::SiteAssistant(store::Store& store, uint32_t current) : store_(store) {
    TElement e(store_, TableId::kMain);
    // Records 0 and 1 count as no current element. From any other record the loop climbs through
    // address parents; folder_ is set only if an agent or folder is reached, else the first open
    // agent is used.
    if (current > 1 && e.SetRecNo(current) && !store_.main().Deleted()) {
        while (e.GetKind() == ElementKind::kAddress && e.GoParent()) {
        }
        if (e.GetKind() == ElementKind::kAgent || e.GetKind() == ElementKind::kFolder) folder_ = e.RecNo();
    }
    // folder_ stays 0 when no agent is open, and Create then refuses to add anything.
    if (folder_ == 0) folder_ = store::FirstOpenAgent(store_);
    const double delay = store_.options().DelayBetweenDownloads;
    defaults_.frequency = FrequencyControls::FromCode("", delay);
    if (folder_ != 0 && e.SetRecNo(folder_)) {
        const FrequencyControls folder = FrequencyControls::FromCode(e.GetFrequency(), delay);
        // The choice always follows the folder, but its other values are copied only for a
        // periodic folder; otherwise they stay as built from the store's delay.
        defaults_.frequency.choice = folder.choice;
        if (folder.choice == FrequencyChoice::kPeriodic) defaults_.frequency = folder;
        defaults_.only_if_read = e.GetStatus(flag::kOnlyIfRead);
        defaults_.allow_popups = !e.GetStatus(flag::kNoPopups);
    }
}

std::string SiteAssistant::AddressFromClipboard(std::string_view clipboard) const {
    std::string address = ClipboardAddress(clipboard);
    if (address.empty()) return {};
    address = CompleteAddress(address);
    TElement e(store_, TableId::kMain);
    // An address already in the main table gives an empty answer, the same as a clipboard with no
    // address in it.
    return e.FindURL(address) ? std::string() : address;
}

AddressVerdict SiteAssistant::CheckAddress(std::string* address) const {
    *address = CompleteAddress(Trim(*address));
    if (address->empty() || *address == "http://") return AddressVerdict::kNotGiven;
    TElement e(store_, TableId::kMain);
    return e.FindURL(*address) ? AddressVerdict::kExists : AddressVerdict::kOk;
}

Result<uint32_t> SiteAssistant::Create(const SiteChoices& c, bool pending) {
    if (folder_ == 0) return Status::Error(xbase::kErrRecNo, translate("Engine", "there is no open agent to add to"));
    std::string address = c.address;
    // The address is checked again here, so one added to the store after the page was passed is
    // refused with an error.
    if (CheckAddress(&address) != AddressVerdict::kOk) {
        return Status::Error(xbase::kErrFieldValue, Text(translate("Engine", "\"%1\" cannot be added"), address));
    }
    store::NewAddress what;
    what.url = address;
    what.parent = folder_;
    what.name = std::string(Trim(c.name));
    what.frequency = c.frequency.Code();
    what.announce = false;
    // With announce off, the creation is reported only at the end of this method, after the flags
    // below are set and committed.
    auto made = store::AddAddress(store_, what);
    if (!made.ok()) return made;
    TElement e(store_, TableId::kMain);
    e.SetRecNo(*made);
    e.SetStatus(flag::kOnlyIfRead, c.only_if_read);
    // Link captures limit the domains to the address's own site at either depth; kLinks follows
    // one level and kWholeSite 99.
    if (c.depth != SiteDepth::kPageOnly) {
        LinkRules rules = e.ParseLinkRules();
        rules.include_domains = InSiteMask(address);
        e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
        e.SetDownLoadLinksDepth(c.depth == SiteDepth::kLinks ? 1 : 99);
    }
    // A careful capture turns scripts, Java, ActiveX and cookies off; otherwise all four are set
    // on.
    for (int bit : {flag::kScripts, flag::kJava, flag::kActiveX, flag::kCookies}) e.SetStatus(bit, !c.careful);
    e.SetStatus(flag::kNoPopups, !c.allow_popups);
    e.SetStatus(flag::kAlarmOnce, true);
    Status s = store_.main().Commit();
    if (!s.ok()) return s;
    // A pending address is committed first and only then marked deleted, so its record exists for
    // the options dialog to bring back. Its number is returned in both cases.
    if (pending) {
        s = store_.main().Delete();
        if (!s.ok()) return s;
    } else {
        store_.Announce(TableId::kMain, *made, store::ChangeMode::kCreated);
    }
    return *made;
}

// --- The new-agent assistant -------------------------------------------------

std::string CleanAgentName(std::string_view name) {
    return store::SafeAgentName(store::SafeFileName(Trim(name)));
}

bool AgentNameTaken(store::Store& store, std::string_view name) {
    const std::string n(Trim(name));
    // A blank name is never taken. Otherwise both the open agents and an agent file "<name>.qlp"
    // in the data folder are checked, the file being found without regard to case.
    if (n.empty()) return false;
    if (store.agents().ByName(n) != nullptr) return true;
    return store.fs().Exists(FindCaseless(store.fs(), store.data_dir(), n + ".qlp"));
}

std::string ProposedAgentName(store::Store& store) {
    // Tries numbers 1, 2, 3 and so on after the translated label and returns the first name that
    // AgentNameTaken finds free.
    for (int n = 1;; ++n) {
        std::string name = Msg("@Agent") + " " + std::to_string(n);
        if (!AgentNameTaken(store, name)) return name;
    }
}

std::string ProposedAgentFolder(store::Store& store, std::string_view name) {
    const std::string base = store.data_dir() + "Agents/" + std::string(name);
    std::error_code ec;
    // Errors from exists are kept in ec and read as "does not exist". A taken folder gets a number
    // with no separator: "Agents/Work" taken gives "Agents/Work1".
    if (!std::filesystem::exists(base, ec)) return base;
    for (int n = 1;; ++n) {
        std::string numbered = base + std::to_string(n);
        if (!std::filesystem::exists(numbered, ec)) return numbered;
    }
}

bool FolderHoldsAnything(std::string_view folder) {
    std::error_code ec;
    const std::filesystem::path p{std::string(folder)};
    // A plain file counts as holding something, and a missing path holds nothing. A directory
    // holds something when its iterator is not at its end; an error opening it yields the end
    // iterator, so it counts as empty.
    if (!std::filesystem::is_directory(p, ec)) return std::filesystem::exists(p, ec);
    return std::filesystem::directory_iterator(p, ec) != std::filesystem::directory_iterator();
}

std::string ChosenAgentFolder(std::string_view chosen, std::string_view name) {
    std::string folder(chosen);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!FolderHoldsAnything(folder)) return folder;
    return folder + "/" + std::string(name);
}

AgentChoices DefaultAgentChoices(store::Store& store) {
    AgentChoices c;
    c.frequency = FrequencyControls::FromCode("A", store.options().DelayBetweenDownloads);
    return c;
}

Result<uint32_t> CreateAgent(store::Store& store, const AgentChoices& c) {
    // The name is cleaned again here, so a name that cleans to nothing is refused even if the
    // dialog passed it through.
    const std::string name = CleanAgentName(c.name);
    if (name.empty()) return Status::Error(xbase::kErrFieldValue, translate("Engine", "an agent needs a name"));
    std::string folder = c.folder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty()) return Status::Error(xbase::kErrFieldValue, translate("Engine", "an agent needs a folder"));
    store::AgentSettings settings;
    settings.only_if_read = c.only_if_read;
    settings.frequency = c.frequency.Code();
    // Building the record and its folders is left to the agent list, and its result is passed back
    // unchanged.
    return store.agents().CreateAgentRecord(name, settings, folder);
}

}  // namespace quillop::options
