/*
 * Imports one agent of the older program into the store. ImportOlderAgent hands the chosen folder
 * to an OlderImport, whose Agent reads the agent file, finds the agent's folder inside the chosen
 * folder and creates the agent record. It then walks that folder's "Favs" tree through Tree,
 * Element, Fill and Attached. Those steps share the report counts, the set of folders already
 * walked and `children_`, which Fill sets for Tree and Attached to read right after it.
 * ListOlderAgents lists the agent files of a folder for the user to choose from.
 */
#include "exchange/older_agents.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "application/application.h"
#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "html/document.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "store/element_tree.h"

namespace quillop::exchange {

using xbase::DefaultFileSystem;

using store::IniFile;

using xbase::BaseName;

using application::Application;
using language::Format;
using language::Msg;
using store::IsNetworkAddress;
using store::LinkRules;

namespace {

namespace fs = std::filesystem;
using store::TableId;
using store::TElement;

// Name of the ini section that holds each element's settings in the older files.
constexpr const char* kFerrix = "Ferrix";

// An ini file of the older program, read as Windows-1252.
IniFile ReadOlderIni(const fs::path& path) {
    // The file is read up to 4 << 20 bytes (4 MiB) and converted to UTF-8. When reading fails the
    // ini stays empty, so every later Get answers its default.
    IniFile ini;
    std::string bytes;
    if (store::ReadWholeFile(*DefaultFileSystem(), path.string(), &bytes, 4 << 20)) {
        ini.LoadText(html::ToUtf8(bytes, "windows-1252"));
    }
    return ini;
}

// The components of a path written on either system.
std::vector<std::string> Components(std::string path) {
    // Backslashes become slashes so Windows and Unix paths split the same way. Empty parts and "."
    // are dropped, as is a first part like "C:". So "C:\Old\R\Favs" gives {"Old", "R", "Favs"},
    // while ".." is kept for the caller to judge.
    std::replace(path.begin(), path.end(), '\\', '/');
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != "." && !(parts.empty() && part.size() == 2 && part[1] == ':')) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// One import run: `report_` counts what was made, `walked_` holds the canonical folders already
// walked, and `children_` carries the last document's children folder name.
class OlderImport {
public:
    // weakly_canonical gives base_ the same form that canonical() gives the candidates, so Within
    // can compare them lexically.
    OlderImport(Application& app, fs::path base, ProgressReporter* progress)
        : app_(app), st_(app.store()), base_(fs::weakly_canonical(base)), progress_(progress) {}

    // A path of the older files, found inside the chosen folder: as it is
    // when it lies there, else by its last components.
    std::optional<fs::path> Inside(const std::string& written) const {
        // Suffixes are tried from longest to shortest. For "C:/Old/R" it tries base/Old/R, then
        // base/R. A suffix holding ".." is skipped, and the first candidate that exists and whose
        // canonical path (symlinks resolved) lies within base_ wins. An empty path gives no parts
        // and nullopt.
        const std::vector<std::string> parts = Components(written);
        for (size_t k = 0; k < parts.size(); ++k) {
            fs::path candidate = base_;
            bool climbs = false;
            for (size_t i = k; i < parts.size(); ++i) {
                if (parts[i] == "..") climbs = true;
                candidate /= parts[i];
            }
            if (climbs) continue;
            std::error_code ec;
            if (!fs::exists(candidate, ec)) continue;
            const fs::path real = fs::canonical(candidate, ec);
            if (!ec && Within(real)) return real;
        }
        return std::nullopt;
    }
    bool Within(const fs::path& p) const {
        // base_ itself gives ".", which is not empty and so counts as within. A path on another
        // root gives an empty result and does not.
        const auto rel = p.lexically_relative(base_);
        return !rel.empty() && *rel.begin() != "..";
    }

    // Order matters: the agent record must exist before Fill writes its settings and before Tree
    // hangs elements below it. The commits come last.
    Result<OlderImportReport> Agent(const std::string& agent_file, const std::string& destination) {
        const fs::path file = base_ / agent_file;
        std::string name = fs::path(agent_file).stem().string();
        while (st_.agents().ByName(name) != nullptr) name += "~";
        report_.agent = name;
        const IniFile agent_ini = ReadOlderIni(file);
        const auto root = Inside(agent_ini.Get(kFerrix, "DirChilds", ""));
        // The root is accepted only when its own "DL/FerrixDefault.ini" exists, since that file
        // holds the agent's settings.
        if (!root || !fs::exists(*root / "DL" / "FerrixDefault.ini")) {
            // The agent file names a folder of the computer it came from.
            return Status::Error(xbase::kErrOpen, Msg("@AlertImportFRXFromFerrix"));
        }
        root_ = *root;
        std::string dest = destination.empty() ? st_.data_dir() + "Agents/" : destination;
        // A trailing slash is ensured so `dest + name` is a path below dest.
        if (dest.back() != '/') dest += '/';
        auto agent = st_.agents().CreateAgentRecord(name, {}, dest + name);
        if (!agent.ok()) return agent.status();
        TElement e(st_, TableId::kMain);
        e.SetRecNo(*agent);
        // The agent takes every setting of its own settings file, its
        // active state first: an inactive agent's contents come in
        // inactive.
        Fill(e, ReadOlderIni(root_ / "DL" / "FerrixDefault.ini"), root_ / "DL" / "FerrixDefault.ini", true, true, false);
        // Fill ran with `created` false for the agent, so it is announced here as changed and is
        // not counted among the documents.
        st_.Announce(TableId::kMain, *agent, store::ChangeMode::kChanged);
        Tree(*agent, root_ / "Favs", 0);
        st_.main().Commit();
        st_.img().Commit();
        return report_;
    }

private:
    // Shows the running counts of documents and attached files, with the element being made.
    void Tick(const std::string& name) {
        if (!progress_) return;
        progress_->Begin(Format(Msg("@NDocumentsImportes"), {std::to_string(report_.documents),
                                                             std::to_string(report_.attached)}), name);
    }

    // Walks a folder of the older tree below element `parent`.
    void Tree(uint32_t parent, const fs::path& folder, int depth) {
        std::error_code ec;
        const fs::path real = fs::canonical(folder, ec);
        // Each canonical folder is walked once and never past depth 30, so symlinks or DirChilds
        // pointing back cannot loop.
        if (ec || !Within(real) || !walked_.insert(real.string()).second || depth > 30) return;
        std::vector<fs::directory_entry> entries;
        // With an error code, an unreadable folder yields no entries instead of throwing.
        for (const auto& entry : fs::directory_iterator(real, ec)) entries.push_back(entry);
        // Entries are sorted by file name so elements are created in the same order on every
        // system.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        const fs::path favs = root_ / "Favs";
        // Subfolders become folder elements only under Favs. Folders met in the DL tree (document
        // children) are not turned into folders.
        const bool in_favs = real == favs || (Within(real) && !real.lexically_relative(favs).empty() &&
                                                  *real.lexically_relative(favs).begin() != "..");
        for (const auto& entry : entries) {
            if (progress_ && progress_->Cancelled()) return;
            const std::string name = entry.path().filename().string();
            // Symlinked folders are not followed.
            if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
                if (!in_favs || name == "." || name == "..") continue;
                const fs::path rel = real.lexically_relative(favs) / name;
                // A folder Favs/a/b takes its settings from DL/a/b/FerrixDefault.ini.
                const uint32_t child = Element(parent, root_ / "DL" / rel / "FerrixDefault.ini", name, true);
                if (child != 0) Tree(child, real / name, depth + 1);
            } else if (entry.is_regular_file(ec) && name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".url") {
                const uint32_t doc = Element(parent, entry.path(), name.substr(0, name.size() - 4), false);
                // `children_` was just set by Fill for this document; an empty value means the
                // document has no children folder to walk.
                if (doc == 0 || children_.empty()) continue;
                // The document's children, in the DL tree beside it.
                fs::path rel = real.lexically_relative(in_favs ? favs : root_ / "DL");
                Tree(doc, root_ / "DL" / rel / children_, depth + 1);
            }
        }
    }

    // Dates from the file are capped at the present.
    static double Limited(double date) { return std::min(date, Now()); }

    static void ApplyFrequency(TElement& e, const IniFile& ini) {
        const double f = ini.GetDouble(kFerrix, "Frequency", -1);
        // -3 gives "B", 0 gives "h01h01", and any other value, including the missing default -1,
        // gives "A".
        e.SetFrequence(f == -3 ? "B" : f == 0 ? "h01h01" : "A");
    }

    // Creates one folder or document below `parent` from its older file;
    // answers its record (0 when it has no name). `children_` receives the
    // document's DirChilds when it is a plain folder name.
    uint32_t Element(uint32_t parent, const fs::path& file, const std::string& base, bool folder) {
        // Cleared first so a folder, or an element that fails, leaves no stale name for Tree.
        children_.clear();
        const IniFile ini = ReadOlderIni(file);
        TElement e(st_, TableId::kMain);
        if (!e.SetRecNo(parent)) return 0;
        // The parent's active state is read while `e` is still on the parent; Fill passes it down
        // to the new child.
        const bool parent_active = e.GetActive();
        const std::string name = OneLine(base);
        if (name.empty()) return 0;
        // From here the setters and Fill work on the element MakeNewChild made, whose record Fill
        // answers.
        if (!MakeNewChild(e)) return 0;
        e.SetKind(folder ? store::ElementKind::kFolder : store::ElementKind::kAddress);
        e.SetName(name);
        Tick(name);
        return Fill(e, ini, file, folder, parent_active);
    }

    // The settings, dates and files of an older element's file given to
    // the element `e` is on; answers its record. A new element (not the
    // agent) is announced and counted, folders with the documents.
    uint32_t Fill(TElement& e, const IniFile& ini, const fs::path& file, bool folder, bool parent_active,
                  bool created = true) {
        const uint32_t r = e.RecNo();
        bool local = false;
        if (!folder) {
            // The address is cut to store::kMaxAddress characters before it is checked.
            const std::string url = ini.Get("InternetShortcut", "URL", "").substr(0, store::kMaxAddress);
            // Outside input: a local address comes in switched off, so that
            // no check reads a file of this machine for it.
            local = !url.empty() && !IsNetworkAddress(url);
            e.SetURL(OneLine(url));
            e.SetContentType(std::string(HeaderValue(ini.Get(kFerrix, "ContentType", ""))));
        }
        const std::string location = ini.Get(kFerrix, "Location", "");
        // A location is kept only when it is a network address.
        if (!location.empty() && IsNetworkAddress(location)) e.SetLocation(OneLine(location));
        e.SetDateDownLoaded(Limited(ini.GetDouble(kFerrix, "DateDownloaded", 0)));
        e.SetSize(ini.GetInt(kFerrix, "Size", 0));
        e.SetBeforeLastModified(Limited(ini.GetDouble(kFerrix, "BeforeLastModified", 0)));
        e.SetBeforeSize(ini.GetInt(kFerrix, "BeforeSize", 0));
        e.SetEtag(std::string(HeaderValue(ini.Get(kFerrix, "Etag", ""))));
        e.SetLastVerified(Limited(ini.GetDouble(kFerrix, "LastVerified", 0)));
        // Folders are always read; a document is read when State is above 0, and a missing State
        // counts as 1.
        e.SetRead(folder || ini.GetInt(kFerrix, "State", 1) > 0);
        e.SetStatusNumber(static_cast<int>(ini.GetInt(kFerrix, "StatusNumber", 0)));
        e.SetComplete(ini.GetBool(kFerrix, "Complete", true));
        if (!folder) CopyStoredCopy(file, ini.Get(kFerrix, "SaveFileName", ""), e.LocalFileName());
        e.SetLastModified(Limited(ini.GetDouble(kFerrix, "LastModified", 0)));
        // Versions defaults to 1 and is held within 0..99.
        e.SetVersionsAConserver(static_cast<int>(std::clamp<int64_t>(ini.GetInt(kFerrix, "Versions", 1), 0, 99)));
        ApplyFrequency(e, ini);
        // These flags are switched on for every element, whatever the older file says.
        for (int bit : {store::flag::kOnlyIfRead, store::flag::kCookies, store::flag::kVideos, store::flag::kSounds,
                        store::flag::kScripts, store::flag::kJava, store::flag::kActiveX,
                        store::flag::kChildrenInherit, store::flag::kIgnoreSmallChanges}) {
            e.SetStatus(bit, true);
        }
        // All three must hold, so an inactive parent, a local address or "Active=0" each makes the
        // element inactive.
        e.SetActive(parent_active && !local && ini.GetBool(kFerrix, "Active", true));
        e.SetNextVerify(0);
        e.SetDownLoadImages(ini.GetBool(kFerrix, "DownLoadImages", true));
        // Depth defaults to -1 and is held within -1..99; link rules are built only for a positive
        // depth.
        const int depth = static_cast<int>(std::clamp<int64_t>(ini.GetInt(kFerrix, "DownLoadLinksDepth", -1), -1, 99));
        e.SetDownLoadLinksDepth(depth);
        if (depth > 0) {
            LinkRules rules;
            rules.include_domains = ini.Get(kFerrix, "DownLoadLinksStart", "");
            rules.include_masks = ini.Get(kFerrix, "IncludeMask", "");
            rules.exclude_masks = ini.Get(kFerrix, "ExcludeMask", "");
            e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
        }
        std::string notes;
        // The lines of the notes section are joined with newlines.
        for (const std::string& line : ini.SectionLines("Ferrix Notes")) notes += (notes.empty() ? "" : "\n") + line;
        if (!notes.empty()) e.SetUserNotes(notes);
        // Committed before it is announced, so listeners see the stored element.
        st_.main().Commit();
        if (created) {
            st_.Announce(TableId::kMain, r, store::ChangeMode::kCreated);
            ++report_.documents;
        }
        const std::string children = ini.Get(kFerrix, "DirChilds", "");
        const std::vector<std::string> parts = Components(children);
        // Only a plain folder name leads to the children.
        if (!folder && parts.size() == 1 && parts[0] != "..") children_ = parts[0];
        // Attached runs after `children_` is set, so it can look for stored copies in the children
        // folder.
        if (!folder) Attached(ini, file, r);
        return r;
    }

    // The stored copy named in the older file, copied over `target` when it
    // lies inside the chosen folder.
    void CopyStoredCopy(const fs::path& file, const std::string& save_name, const std::string& target) {
        if (save_name.empty() || target.empty()) return;
        // The save name is resolved beside `file`, and the first "/Favs/" becomes "/DL/", since
        // stored copies lie in the DL tree: R/Favs/news/a.url with "a.htm" gives R/DL/news/a.htm.
        std::string written = (file.parent_path() / save_name).string();
        std::replace(written.begin(), written.end(), '\\', '/');
        const size_t favs = written.find("/Favs/");
        if (favs != std::string::npos) written.replace(favs, 6, "/DL/");
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(written, ec);
        // The source must lie within the chosen folder and be a regular file; otherwise nothing is
        // copied.
        if (ec || !Within(real) || !fs::is_regular_file(real, ec)) return;
        fs::create_directories(fs::path(target).parent_path(), ec);
        // Outside input: bounded by the document limit and the room on the
        // disk, and readable by its owner only, as the store's files are.
        const int64_t free = store::FreeSpace(fs::path(target).parent_path().string());
        int64_t room = st_.options().MaxDocumentMB << 20;
        // The room is the document limit, lowered to the free space less 16 MiB (never below 0).
        // With MaxDocumentMB 20 and 30 MiB free, the room is min(20 MiB, 14 MiB) = 14 MiB. When
        // the free space is unknown (negative), only the limit counts.
        if (free >= 0) room = std::min(room, std::max<int64_t>(free - (int64_t(16) << 20), 0));
        store::CopyFileWithin(real.string(), target, room);
    }

    // The attached files of the document just made.
    void Attached(const IniFile& ini, const fs::path& file, uint32_t doc) {
        const std::string children = children_;
        for (const std::string& section : ini.Sections()) {
            // Sections named "FerrixImg <name>" describe attached files; the "FerrixImg Messages"
            // section is not one.
            if (!StartsWith(section, "FerrixImg ") || StartsWith(section, "FerrixImg Messages")) continue;
            const std::string url = OneLine(ini.Get(section, "URL", ""));
            TElement img(st_, TableId::kImg);
            // A URL already in the attached-file table is skipped, so each one is imported once.
            if (url.empty() || img.FindURL(url)) continue;
            // Drops the 10 characters of "FerrixImg " and keeps the last path component of what
            // remains.
            std::string name = section.substr(10);
            const size_t slash = name.find_last_of("/\\");
            if (slash != std::string::npos) name = name.substr(slash + 1);
            if (name.empty()) continue;
            TElement page(st_, TableId::kMain);
            if (!page.SetRecNo(doc) || !MakeNewChild(img)) continue;
            img.SetName(OneLine(name));
            img.SetURL(url);
            img.SetContentType(std::string(HeaderValue(ini.Get(section, "ContentType", ""))));
            const std::string location = ini.Get(section, "Location", "");
            if (!location.empty() && IsNetworkAddress(location)) img.SetLocation(OneLine(location));
            // CopyStoredCopy resolves the save name against the parent of its first argument, so
            // the name is looked for in the children folder when the document named one, else
            // beside its ".url" file.
            const fs::path folder = children.empty() ? file.parent_path() : file.parent_path() / children;
            CopyStoredCopy(folder / "x", ini.Get(section, "SaveFileName", ""), img.LocalFileName());
            img.SetLastModified(ini.GetDouble(section, "LastModified", 0));
            img.SetDateDownLoaded(ini.GetDouble(section, "DateDownloaded", 0));
            img.SetSize(ini.GetInt(section, "Size", 0));
            img.SetBeforeLastModified(ini.GetDouble(section, "BeforeLastModified", 0));
            img.SetBeforeSize(ini.GetInt(section, "BeforeSize", 0));
            img.SetEtag(std::string(HeaderValue(ini.Get(section, "Etag", ""))));
            // A missing Versions (-1) is clamped to 0.
            img.SetVersionsAConserver(static_cast<int>(std::clamp<int64_t>(ini.GetInt(section, "Versions", -1), 0, 99)));
            const double f = ini.GetDouble(section, "Frequency", -1);
            img.SetFrequence(f == -3 ? "B" : f == 0 ? "h01h01" : "A");
            // Only network addresses come in active.
            img.SetActive(IsNetworkAddress(url) && ini.GetBool(section, "Active", true));
            img.SetParChged(false);
            img.SetStatus(store::flag::kCookies, true);
            img.SetStatusNumber(static_cast<int>(ini.GetInt(section, "StatusNumber", 0)));
            img.SetLastVerified(ini.GetDouble(section, "LastVerified", 0));
            img.SetComplete(ini.GetBool(section, "Complete", true));
            img.SetNextVerify(0);
            st_.img().Commit();
            ++report_.attached;
        }
    }

    Application& app_;
    store::Store& st_;
    fs::path base_, root_;
    ProgressReporter* progress_;
    OlderImportReport report_;
    std::set<std::string> walked_;
    std::string children_;
};

}  // namespace

// Regular files ending in ".frx" in any letter case, with a name before it. A folder that cannot
// be read gives an empty list.
std::vector<OlderAgentFile> ListOlderAgents(Application& app, const std::string& folder) {
    std::vector<OlderAgentFile> list;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.size() <= 4 || Lower(name.substr(name.size() - 4)) != ".frx") continue;
        OlderAgentFile f;
        f.name = name.substr(0, name.size() - 4);
        // Counted as imported when the data folder holds "<name>.qlp" in any letter case.
        f.imported = app.store().fs().Exists(FindCaseless(app.store().fs(), app.store().data_dir(), f.name + ".qlp"));
        list.push_back(f);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

Result<OlderImportReport> ImportOlderAgent(Application& app, const std::string& folder, const std::string& agent_file,
                                           const std::string& destination, ProgressReporter* progress) {
    // A name with "/" is refused, so the agent file is looked for only in `folder` itself.
    if (agent_file.find('/') != std::string::npos) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an agent file is named inside its folder"));
    }
    // "News.FRX" as well as "News.frx".
    const std::string found = BaseName(FindCaseless(app.store().fs(), folder, agent_file));
    OlderImport import(app, folder, progress);
    auto report = import.Agent(found.empty() ? agent_file : found, destination);
    // The progress is ended whether the import succeeded or not.
    if (progress) progress->End();
    return report;
}

}  // namespace quillop::exchange
