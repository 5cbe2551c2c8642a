/*
 * Keeps the list of agents found as ".qlp" files in the data folder, each with a three-letter
 * code, a name, a files folder and an images folder, and ties each one to its agent record in the
 * main table. The list must be loaded by ChargeListeAgents before the other methods are used,
 * since they all look up its entries. Entries stay sorted by code. Agent records are found by
 * ordering the main table by path and walking from the top while the Path field is empty, skipping
 * record 1. Which agents are open lives only in the entries and is saved to, or read from, the
 * settings file's "OpenedAgents" section.
 */
#include "store/agents.h"

#include <unistd.h>

#include <algorithm>

#include "store/element.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::store {

using language::Format;
using language::Msg;
using xbase::FileSystem;
using xbase::FindCaseless;

namespace {

// Section of an agent file that holds "Path" (the code), "FilesDir" and "ImgsDir".
constexpr const char* kParams = "Params";
// Section of the settings file whose keys "Agent1", "Agent2" and so on name the open agents;
// reading stops at the first missing key.
constexpr const char* kOpenedAgents = "OpenedAgents";
// Compared with the lower-cased file name, so "News.QLP" counts too.
constexpr std::string_view kAgentExtension = ".qlp";

// An empty folder stays empty rather than becoming "/".
std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

}  // namespace

// Linear search for an exact match. The pointer points into entries_, so any InsertSorted can make
// it dangle.
const AgentEntry* AgentTable::ByCode(std::string_view code) const {
    for (const AgentEntry& e : entries_) {
        if (e.code == code) return &e;
    }
    return nullptr;
}

// An exact match wins over a case-insensitive one, so "news" finds "news" even when "News" comes
// earlier in code order.
const AgentEntry* AgentTable::ByName(std::string_view name) const {
    for (const AgentEntry& e : entries_) {
        if (e.name == name) return &e;
    }
    for (const AgentEntry& e : entries_) {
        if (EqualsNoCase(e.name, name)) return &e;
    }
    return nullptr;
}

// An unknown name and an agent without a code both give an empty string.
std::string AgentTable::CodeOfAgent(std::string_view name) const {
    const AgentEntry* e = ByName(name);
    return e ? e->code : std::string();
}
std::string AgentTable::NameOfAgent(std::string_view code) const {
    const AgentEntry* e = ByCode(code);
    return e ? e->name : std::string();
}
std::string AgentTable::FilesDirOf(std::string_view code) const {
    const AgentEntry* e = ByCode(code);
    return e ? e->files_dir : std::string();
}
std::string AgentTable::ImgsDirOf(std::string_view code) const {
    const AgentEntry* e = ByCode(code);
    return e ? e->imgs_dir : std::string();
}
bool AgentTable::IsAgentOpen(std::string_view code) const {
    const AgentEntry* e = ByCode(code);
    return e != nullptr && e->open;
}

// In table order, which is code order.
std::vector<AgentState> AgentTable::States() const {
    std::vector<AgentState> out;
    for (const AgentEntry& e : entries_) out.push_back({e.code, e.open});
    return out;
}

// upper_bound puts an equal code after the ones already there, so duplicates are kept and ByCode
// finds the earliest. For example, inserting "MNO" among "ABC" and "XYZ" gives index 1.
size_t AgentTable::InsertSorted(AgentEntry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.code,
                               [](const std::string& code, const AgentEntry& e) {
                                   return code < e.code;
                               });
    size_t index = static_cast<size_t>(at - entries_.begin());
    entries_.insert(at, std::move(entry));
    return index;
}

// A path not starting with "/" is appended to data_dir(); the folder is created when missing. For
// example, with data folder "/d/" and fallback "Agents/News/Files/", it gives
// "/d/Agents/News/Files/".
std::string AgentTable::FolderFromFile(const std::string& value,
                                       const std::string& fallback) const {
    std::string dir = value.empty() ? fallback : value;
    if (!dir.empty() && dir.front() != '/') dir = store_.data_dir() + dir;
    dir = WithSlash(FixPath(ToSlashes(dir)));
    CreateFolderIfMissing(store_.fs(), dir);
    return dir;
}

// The list is rebuilt from nothing. Files are taken in sorted order, so repairs and messages come
// in the same order on every run.
void AgentTable::ChargeListeAgents() {
    entries_.clear();
    FileSystem& fs = store_.fs();
    std::vector<std::string> files = fs.List(store_.data_dir());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        // A file named only ".qlp" is skipped as well.
        if (file.size() <= kAgentExtension.size() || !EndsWith(Lower(file), kAgentExtension)) {
            continue;
        }
        IniFile ini;
        // An unreadable file gives empty values, so it takes the damaged-file path below.
        const bool read = ini.Load(fs, store_.data_dir() + file).ok();
        AgentEntry e;
        e.name = file.substr(0, file.size() - kAgentExtension.size());
        e.code = read ? ini.Get(kParams, "Path") : std::string();
        const std::string base = "Agents/" + e.name + "/";
        e.files_dir = FolderFromFile(read ? ini.Get(kParams, "FilesDir") : std::string(), base + "Files/");
        e.imgs_dir = FolderFromFile(read ? ini.Get(kParams, "ImgsDir") : std::string(), base + "Img/");
        // Only a code of exactly three characters is accepted.
        const bool damaged = e.code.size() != 3;
        if (damaged) {
            // A damaged agent file: the agent's record still holds its code.
            e.code = CodeOfRecordNamed(e.name);
            if (e.code.empty()) continue;
        }
        // The entry must be in the table before SaveAgentFile, which looks it up by name. The
        // message appears only when the rewrite succeeds.
        InsertSorted(std::move(e));
        // The damaged file is kept beside the new one.
        if (damaged) fs.Rename(store_.data_dir() + file, store_.data_dir() + file + ".damaged");
        if (damaged && SaveAgentFile(file.substr(0, file.size() - kAgentExtension.size())).ok()) {
            store_.ShowInfo(Format(Msg("@AgentFileRewritten"), {file}));
        }
    }
}

// Leaves the main table ordered by path, and goes back to the record it was on unless that was
// record 0. A code read from the record that is not three characters long counts as none.
std::string AgentTable::CodeOfRecordNamed(const std::string& name) {
    FerrixTable& main = store_.main();
    if (!main.is_open()) return {};
    const uint32_t keep = main.RecNo();
    main.SetOrder(tag::kPath);
    std::string code;
    // In path order the agent records, whose Path is empty, come first; the loop stops at the
    // first record with a Path.
    for (main.GoTop(); !main.Eof() && main.GetTrimString(fld::kPath).empty(); main.Skip(1)) {
        TElement agent(store_, TableId::kMain);
        if (main.RecNo() != 1 && EqualsNoCase(TrimRight(agent.GetName()), name)) {
            code = main.GetTrimString(fld::kChildsPath);
            break;
        }
    }
    if (keep != 0) main.Go(keep);
    return code.size() == 3 ? code : std::string();
}

Result<std::string> AgentTable::NewAgent(std::string_view name, std::string_view files_dir,
                                         std::string_view imgs_dir) {
    // A name that cannot be a file name is corrected, as a rename does.
    const std::string n(Trim(SafeAgentName(name)));
    // The check is made on the corrected name, so a name that becomes unusable only after
    // correction is refused too.
    if (!IsUsableName(n)) {
        return Status::Error(xbase::kErrFieldValue, Text(translate("Engine", "\"%1\" cannot name an agent"), name));
    }
    FileSystem& fs = store_.fs();
    // A file matching in any letter case blocks the name, as well as an entry in the table.
    if (ByName(n) != nullptr ||
        fs.Exists(FindCaseless(fs, store_.data_dir(), n + std::string(kAgentExtension)))) {
        return Status::Error(xbase::kErrFieldValue, Format(Msg("@AgentExisteDeja"), {n}));
    }
    // A code of no agent file and no agent record.
    std::vector<std::string> taken;
    FerrixTable& main = store_.main();
    main.SetOrder(tag::kPath);
    // Record 1's field is collected too, unlike in the other scans.
    for (main.GoTop(); !main.Eof() && main.GetTrimString(fld::kPath).empty(); main.Skip(1)) {
        taken.push_back(main.GetTrimString(fld::kChildsPath));
    }
    std::string code;
    // Drawn again until the code is in neither the table nor any record.
    do {
        code = store_.RandomLetters(3);
    } while (ByCode(code) != nullptr || std::find(taken.begin(), taken.end(), code) != taken.end());
    AgentEntry e;
    e.code = code;
    e.name = n;
    const std::string base = "Agents/" + n + "/";
    e.files_dir = FolderFromFile(std::string(files_dir), base + "Files/");
    e.imgs_dir = FolderFromFile(std::string(imgs_dir), base + "Img/");
    InsertSorted(std::move(e));
    Status s = SaveAgentFile(n);
    if (!s.ok()) return s;
    return code;
}

// Loads the existing file first, so keys other than the three set here are kept. A load failure is
// not checked, so writing starts from whatever the ini holds.
Status AgentTable::SaveAgentFile(std::string_view name) {
    const AgentEntry* e = ByName(name);
    if (e == nullptr) return Status::Error(xbase::kErrFieldValue, Text(translate("Engine", "no agent %1"), name));
    auto path = SafeJoin(store_.data_dir(), e->name + std::string(kAgentExtension));
    if (!path.ok()) return path.status();
    IniFile ini;
    ini.Load(store_.fs(), *path);
    ini.Set(kParams, "Path", e->code);
    for (auto [key, dir] : {std::pair{"FilesDir", &e->files_dir}, std::pair{"ImgsDir", &e->imgs_dir}}) {
        std::string relative = RelativePath(store_.data_dir(), *dir);
        // A folder whose path relative to the data folder starts with "." (one outside it, such as
        // "../x/") is written absolute. Any other folder is written relative, so
        // "/d/Agents/N/Files/" with data folder "/d/" is stored as "Agents/N/Files/".
        ini.Set(kParams, key, StartsWith(relative, ".") ? *dir : relative);
    }
    return ini.Save(store_.fs(), *path);
}

Result<uint32_t> AgentTable::CreateAgentRecord(std::string_view name,
                                               const AgentSettings& settings,
                                               std::string_view folder) {
    // With a folder given, the agent's folders are its "Files/" and "Img/"; without one, NewAgent
    // uses the defaults under "Agents/NAME/".
    std::string base = folder.empty() ? std::string() : WithSlash(std::string(folder));
    auto code = NewAgent(name, base.empty() ? "" : base + "Files/",
                         base.empty() ? "" : base + "Img/");
    if (!code.ok()) return code.status();
    // Looked up by code because NewAgent may have corrected the name.
    const std::string given = ByCode(*code)->name;  // as corrected
    FerrixTable& main = store_.main();
    TElement agent(store_, TableId::kMain);
    Status s = main.AppendBlank();
    if (!s.ok()) return s;
    agent.SetChildsPath(*code);
    agent.SetName(given);
    agent.SetKind(ElementKind::kAgent);
    agent.SetActive(true);
    main.ReplaceDouble(fld::kVersions, 1);
    agent.SetFrequence("A");
    // Each flag is a bit index; a flag of 3, for instance, adds 8.
    uint32_t bits = 0;
    for (int b : {flag::kOnlyIfRead, flag::kCookies, flag::kVideos, flag::kSounds, flag::kScripts,
                  flag::kJava, flag::kActiveX, flag::kChildrenInherit, flag::kIgnoreSmallChanges,
                  flag::kDownLoadImages}) {
        bits |= 1u << b;
    }
    main.ReplaceString(fld::kStatus, StatusField(bits, 5));
    // Overrides the default bit set just above, as the frequency line overrides "A".
    agent.SetStatus(flag::kOnlyIfRead, settings.only_if_read);
    agent.SetFrequence(settings.frequency);
    s = main.Commit();
    if (!s.ok()) return s;
    store_.Announce(TableId::kMain, main.RecNo(), ChangeMode::kCreated);
    // The answer is the record number of the opened agent; 0 from OuvreAgent becomes an error.
    uint32_t recno = OuvreAgent(given);
    if (recno == 0) return Status::Error(xbase::kErrRecNo, translate("Engine", "the new agent could not be opened"));
    return recno;
}

uint32_t AgentTable::OuvreAgent(std::string_view name) {
    // ByName only gives a const pointer; the entry belongs to entries_ and is changed in place.
    AgentEntry* e = const_cast<AgentEntry*>(ByName(name));
    if (e == nullptr) return 0;
    FerrixTable& main = store_.main();
    main.SetOrder(tag::kPath);
    uint32_t found = 0;
    // First a keyed seek built from the lower-cased name; when that fails, the code is searched
    // for.
    if (main.SeekFound(std::string(90, ' ') + "F" + Lower(e->name) + " ")) found = main.RecNo();
    if (found == 0) {
        for (main.GoTop(); !main.Eof() && main.GetTrimString(fld::kPath).empty(); main.Skip(1)) {
            if (main.RecNo() != 1 && main.GetTrimString(fld::kChildsPath) == e->code) {
                found = main.RecNo();
                break;
            }
        }
        if (found != 0) {
            // The record's name wins: the agent file follows it.
            TElement record(store_, TableId::kMain);
            std::string record_name(TrimRight(record.GetName()));
            FileSystem& fs = store_.fs();
            auto to = SafeJoin(store_.data_dir(), record_name + std::string(kAgentExtension));
            // The file is renamed only when no file of that name exists; otherwise the entry keeps
            // its old name.
            if (to.ok() && !fs.Exists(*to) &&
                fs.Rename(store_.data_dir() + e->name + std::string(kAgentExtension), *to).ok()) {
                e->name = record_name;
            }
        }
    }
    if (found == 0) {
        // An unmatched name holding "sites.init" has its agent file deleted without a message; any
        // other unmatched name is reported.
        if (e->name.find("sites.init") != std::string::npos) {
            store_.fs().Remove(store_.data_dir() + e->name + std::string(kAgentExtension));
        } else {
            store_.ShowInfo(Format(Msg("@AgentNonTrouve"), {e->name}));
        }
        return 0;
    }
    // Announcement and callback happen only when the agent was closed before.
    if (!e->open) {
        e->open = true;
        store_.Announce(TableId::kMain, found, ChangeMode::kChanged);
        if (store_.events().agents_changed) store_.events().agents_changed(true);
    }
    return found;
}

// Closes every entry with that code and calls the callback once. Unlike opening, it announces no
// record change.
void AgentTable::FermeAgent(std::string_view code) {
    bool closed = false;
    for (AgentEntry& e : entries_) {
        if (e.code == code && e.open) {
            e.open = false;
            closed = true;
        }
    }
    if (closed && store_.events().agents_changed) store_.events().agents_changed(false);
}

void AgentTable::OpenAllAgents() {
    // Names are gathered first because OuvreAgent can rename the entries being walked.
    std::vector<std::string> closed;
    for (const AgentEntry& e : entries_) {
        if (!e.open) closed.push_back(e.name);
    }
    for (const std::string& name : closed) OuvreAgent(name);
}

void AgentTable::CloseAllAgents() {
    // Neither announcement nor callback is made.
    for (AgentEntry& e : entries_) e.open = false;
}

void AgentTable::ChargeAgentsOuverts() {
    // Outside expert mode every agent is opened, whatever the settings file says.
    if (!store_.options().ExpertMode) {
        OpenAllAgents();
        return;
    }
    const IniFile& ini = store_.settings_file();
    for (int k = 1;; ++k) {
        std::string name = ini.Get(kOpenedAgents, "Agent" + std::to_string(k));
        if (name.empty()) break;
        OuvreAgent(name);
    }
}

void AgentTable::SauveAgentsOuverts() {
    // When none is open the saved list is left as it was. The settings file itself is not written
    // here.
    if (std::none_of(entries_.begin(), entries_.end(), [](const AgentEntry& e) { return e.open; })) {
        return;
    }
    IniFile& ini = store_.settings_file();
    ini.EraseSection(kOpenedAgents);
    int k = 1;
    for (const AgentEntry& e : entries_) {
        // Numbered without gaps from 1, since reading stops at the first missing key.
        if (e.open) ini.Set(kOpenedAgents, "Agent" + std::to_string(k++), e.name);
    }
}

std::vector<std::string> AgentTable::CheckAgents() {
    std::vector<std::string> problems;
    FerrixTable& main = store_.main();
    main.SetOrder(tag::kPath);
    // Record numbers are gathered before any change, because deleting or rewriting records during
    // an ordered walk could move the scan.
    std::vector<uint32_t> records;
    for (main.GoTop(); !main.Eof() && main.GetTrimString(fld::kPath).empty(); main.Skip(1)) {
        records.push_back(main.RecNo());
    }
    TElement agent(store_, TableId::kMain);
    for (uint32_t r : records) {
        if (!main.GoToRecord(r)) continue;
        const std::string code = main.GetTrimString(fld::kChildsPath);
        // Record 1 must carry no code; one found there is cleared.
        if (r == 1) {
            if (!code.empty()) {
                main.ReplaceString(fld::kChildsPath, "");
                main.Commit();
            }
        } else if (code.empty()) {
            main.Delete();  // an agent record without a code is no agent
        } else if (ByCode(code) == nullptr) {
            std::string text =
                Format(Msg("@FichierQlpManquant"), {store_.data_dir() + TrimRight(agent.GetName()).data()});
            problems.push_back(text);
            store_.ShowInfo(text);
        }
    }
    return problems;
}

// *new_name is set to the old name at once, so every failure leaves the caller with the old name;
// only success sets it to the corrected new one.
Status AgentTable::RenameAgent(std::string_view old_name, std::string* new_name) {
    std::string wanted(Trim(SafeAgentName(*new_name)));
    const std::string old(old_name);
    *new_name = old;
    auto refused = [&] {
        return Status::Error(xbase::kErrFieldValue, Text(translate("Engine", "the agent could not be renamed to %1"), wanted));
    };
    if (wanted.empty() || !IsUsableName(wanted)) return refused();
    // The comparison is made after correction, so a name that corrects to the current one is a
    // no-op.
    if (wanted == old) return Status::Ok();
    FileSystem& fs = store_.fs();
    const std::string dir = store_.data_dir();
    const std::string new_file = dir + wanted + std::string(kAgentExtension);
    const std::string old_file = FindCaseless(fs, dir, old + std::string(kAgentExtension));
    // Another agent's file of that name; a change of letter case only is
    // this agent's own file.
    const std::string taken = FindCaseless(fs, dir, wanted + std::string(kAgentExtension));
    if (fs.Exists(taken) && taken != old_file) {
        return Status::Error(xbase::kErrFieldValue, Format(Msg("@AgentExisteDeja"), {wanted}));
    }
    if (!fs.Rename(old_file, new_file).ok()) return refused();
    AgentEntry* e = const_cast<AgentEntry*>(ByName(old));
    if (e == nullptr) {
        *new_name = wanted;
        // Only the file was renamed.
        return Status::Ok();  // the folders follow at a later run
    }
    const std::string old_files = e->files_dir, old_imgs = e->imgs_dir;
    // Folders the user chose keep their names: only the program's own
    // folders (Agents/NAME/Files and Img in the data folder) follow.
    const std::string made = WithSlash(FixPath(ToSlashes(store_.data_dir() + "Agents/" + old + "/")));
    const bool own_folders = old_files == made + "Files/" && old_imgs == made + "Img/";
    // The agent folder is the parent of the files folder; the new folder is its sibling named
    // after the wanted name.
    const std::string agent_folder = FolderPart(RemoveTrailingSeparator(old_files));
    const std::string new_folder = FolderPart(RemoveTrailingSeparator(agent_folder)) + wanted + "/";
    const std::string new_files = own_folders ? new_folder + "Files/" : old_files;
    const std::string new_imgs = own_folders ? new_folder + "Img/" : old_imgs;
    bool files_moved = false, imgs_moved = false;
    // Undoes in reverse order. rmdir removes the new folder only when it is empty.
    auto put_back = [&] {
        // Everything goes back as it was: folders, agent file, name.
        if (imgs_moved) fs.Rename(RemoveTrailingSeparator(new_imgs), RemoveTrailingSeparator(old_imgs));
        if (files_moved) fs.Rename(RemoveTrailingSeparator(new_files), RemoveTrailingSeparator(old_files));
        if (own_folders) ::rmdir(new_folder.c_str());
        fs.Rename(new_file, old_file);
        e->name = old;
        e->files_dir = old_files;
        e->imgs_dir = old_imgs;
    };
    if (own_folders) {
        const bool made_folder = CreateFolderIfMissing(fs, new_folder);
        // The files folder moves only into a folder that now exists, and the images folder only
        // after the files folder has moved.
        files_moved = made_folder && fs.Rename(RemoveTrailingSeparator(old_files), RemoveTrailingSeparator(new_files)).ok();
        imgs_moved = files_moved && fs.Rename(RemoveTrailingSeparator(old_imgs), RemoveTrailingSeparator(new_imgs)).ok();
        if (!imgs_moved) {
            put_back();
            return refused();
        }
    }
    e->name = wanted;
    e->files_dir = new_files;
    e->imgs_dir = new_imgs;
    // The agent file must say where the folders are now; when it cannot
    // be written the next start would make the old, empty folders again.
    const Status saved = SaveAgentFile(wanted);
    // The rollback also puts the agent file back under its old name, and the error carries the
    // save's own message.
    if (!saved.ok()) {
        put_back();
        return Status::Error(saved.code(), Text(translate("Engine", "the agent could not be renamed to %1: %2"), wanted,
                                                saved.message()));
    }
    if (own_folders) ::rmdir(RemoveTrailingSeparator(agent_folder).c_str());  // left when not empty
    *new_name = wanted;
    return Status::Ok();
}

}  // namespace quillop::store
