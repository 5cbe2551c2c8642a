/*
 * Gathers favourites, each a folder path, a name and an address, either from a tree of ".url"
 * files or from an HTML bookmarks file, and adds them as addresses under a favourites folder of
 * the agent of the chosen element. WalkUrlFiles and ReadBookmarks fill the same vector.
 * ImportFavorites then finds the agent, makes or finds the top folder when the first favourite is
 * about to be added, and walks or creates one folder per level through FolderBelow. Favourites
 * with no web or FTP scheme, those already in the store, and those the store refuses are counted
 * as ignored.
 */
#include "exchange/favorites.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "application/application.h"
#include "base/text.h"
#include "html/document.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "store/store_tables.h"
#include "language/texts.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::exchange {

using application::Application;
using language::Format;
using language::Msg;
using store::IniFile;
using xbase::DefaultFileSystem;

namespace {

namespace fs = std::filesystem;
using store::TableId;
using store::TElement;

struct Favorite {
    std::vector<std::string> folders;  // from the top
    std::string name, address;
};

bool Wanted(const std::string& address) {
    const std::string lower = Lower(address.substr(0, 8));
    return StartsWith(lower, "http://") || StartsWith(lower, "https://") || StartsWith(lower, "ftp://");
}

// The ".url" files of a folder and its sub-folders (not those whose name
// begins with "."), each folder once.
void WalkUrlFiles(const fs::path& folder, std::vector<std::string> path, std::set<std::string>& seen,
                  std::vector<Favorite>& out, size_t& other) {
    // canonical resolves links, so a folder reached twice through a link is walked once; a folder
    // that cannot be resolved is skipped.
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    if (ec || !seen.insert(real.string()).second) return;
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(real, ec)) entries.push_back(entry);
    // Sorted by name, so favourites come in a fixed order.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    // Files are read before sub-folders, so a folder's own favourites come before those of its
    // sub-folders.
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec)) {
            // The extension is matched in any case; a file named only ".url" is skipped.
            if (name.size() <= 4 || Lower(name.substr(name.size() - 4)) != ".url") {
                continue;
            }
            IniFile ini;
            std::string bytes;
            // Read with a cap of 65536 bytes, then decoded from windows-1252. The address is the
            // URL key of the InternetShortcut section, cut to 2048 characters, and the name is the
            // file name without ".url".
            if (!store::ReadWholeFile(*DefaultFileSystem(), entry.path().string(), &bytes, 65536)) continue;
            ini.LoadText(html::ToUtf8(bytes, "windows-1252"));
            out.push_back({path, name.substr(0, name.size() - 4), ini.Get("InternetShortcut", "URL", "").substr(0, 2048)});
        }
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(ec) && !name.empty() && name[0] != '.') {
            std::vector<std::string> inner = path;
            inner.push_back(name);
            WalkUrlFiles(entry.path(), inner, seen, out, other);
        }
    }
}

// An '&' that starts a character reference is replaced and its count of characters skipped, along
// with a following ';'. Any other '&' is kept as is, and the result is trimmed.
std::string Unescape(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const size_t took = html::ReadCharacterReference(text, i + 1, out);
            if (took > 0) {
                i += took;
                if (i + 1 < text.size() && text[i + 1] == ';') ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return std::string(Trim(out));
}

// A bookmarks file: <H3> names a folder whose <DL> follows; <A HREF> is a
// favourite; </DL> closes the folder.
std::vector<Favorite> ReadBookmarks(const std::string& html) {
    std::vector<Favorite> out;
    std::vector<std::string> path;
    std::vector<bool> opened;  // for each <DL>: whether it opened a folder
    std::string pending;
    // Tags are found in the lower-case copy, but names and addresses are cut from the original at
    // the same offsets, so they keep their case.
    const std::string lower = Lower(html);
    size_t i = 0;
    while ((i = lower.find('<', i)) != std::string::npos) {
        const size_t end = lower.find('>', i);
        if (end == std::string::npos) break;
        const std::string tag = lower.substr(i + 1, end - i - 1);
        if (StartsWith(tag, "h3")) {
            const size_t close = lower.find("</h3", end);
            // The heading text, up to "</h3" or the end, becomes the name of the folder the next
            // <DL> opens.
            pending = Unescape(html.substr(end + 1, (close == std::string::npos ? lower.size() : close) - end - 1));
        } else if (StartsWith(tag, "dl")) {
            // A <DL> opens a folder only after a named heading. `opened` records this, so its
            // </DL> pops the path only in that case, and unbalanced tags cannot pop a folder the
            // list never pushed.
            opened.push_back(!pending.empty());
            if (!pending.empty()) path.push_back(pending);
            pending.clear();
        } else if (StartsWith(tag, "/dl")) {
            if (!opened.empty()) {
                if (opened.back() && !path.empty()) path.pop_back();
                opened.pop_back();
            }
        } else if (StartsWith(tag, "a ") || StartsWith(tag, "a\t")) {
            std::string href;
            const size_t at = tag.find("href=");
            if (at != std::string::npos) {
                // The offset found in the lower-case tag, moved back into the original text. The
                // value ends at its closing quote or, unquoted, at a space or '>', and never past
                // the tag.
                size_t v = i + 1 + at + 5;
                const char quote = html[v] == '"' || html[v] == '\'' ? html[v] : 0;
                if (quote) ++v;
                size_t stop = quote ? html.find(quote, v) : html.find_first_of(" >", v);
                if (stop == std::string::npos || stop > end) stop = end;
                href = Unescape(html.substr(v, stop - v));
            }
            const size_t close = lower.find("</a", end);
            // The link text becomes the name; a link without HREF gives an empty address, which
            // the import counts as ignored.
            const std::string name = Unescape(html.substr(end + 1, (close == std::string::npos ? lower.size() : close) - end - 1));
            out.push_back({path, name, href.substr(0, 2048)});
        }
        i = end + 1;
    }
    return out;
}

// The folder named `name` directly below `parent`, made when missing.
uint32_t FolderBelow(store::Store& st, uint32_t parent, const std::string& name) {
    // Returns 0 when the parent does not exist, or when a folder cannot be made.
    TElement p(st, TableId::kMain);
    if (!p.SetRecNo(parent)) return 0;
    if (!p.GetChildsPath().empty()) {
        std::string key = p.GetPath() + p.GetChildsPath();
        const std::string line = key;
        key.resize(store::kMaxPath, ' ');
        // The key is the parent's children path padded to kMaxPath, then "F" and the lower-case
        // name, as the kPath order is searched here.
        key += "F" + Lower(name);
        store::FerrixTable& main = st.main();
        main.SetOrder(store::tag::kPath);
        // The scan stops once the path changes or the names no longer start with the wanted one.
        // An exact case-insensitive match is reused; otherwise a new folder is made. A parent with
        // no children code always gets a new one.
        for (bool f = main.SeekFound(key); f && !main.Eof(); f = main.Skip(1).ok()) {
            if (main.GetTrimString(store::fld::kPath) != line) break;
            const std::string found = Lower(main.GetTrimString(store::fld::kName));
            if (found == Lower(name)) return main.RecNo();
            if (!StartsWith(found, Lower(name))) break;
        }
    }
    auto made = store::AddFolder(st, parent, name);
    return made.ok() ? *made : 0;
}

}  // namespace

Result<FavoritesReport> ImportFavorites(Application& app, const std::string& source, uint32_t selected) {
    store::Store& st = app.store();
    std::vector<Favorite> favorites;
    size_t other = 0;
    std::error_code ec;
    // A folder is walked for ".url" files; anything else is read, up to 64 MiB, as a bookmarks
    // file whose charset is detected.
    if (fs::is_directory(source, ec)) {
        std::set<std::string> seen;
        WalkUrlFiles(source, {}, seen, favorites, other);
    } else {
        std::string html;
        if (!store::ReadWholeFile(st.fs(), source, &html, 64 << 20)) {
            return Status::Error(xbase::kErrOpen, Text(translate("Engine", "%1 cannot be read"), source));
        }
        favorites = ReadBookmarks(html::ToUtf8(html, html::DetectCharset(html, "")));
    }
    // The agent of the selected element.
    TElement e(st, TableId::kMain);
    // With no usable selection (record 1 or below, or a missing one), the first agent is opened
    // and used instead.
    if (!e.SetRecNo(selected) || selected <= 1) {
        if (st.agents().entries().empty()) return Status::Error(xbase::kErrFieldValue, translate("Engine", "no agent to import into"));
        selected = st.agents().OuvreAgent(st.agents().entries().front().name);
        e.SetRecNo(selected);
    }
    // Climbs to the agent; an element with no agent above it is an error.
    while (e.GetKind() != store::ElementKind::kAgent && e.GoParent()) {
    }
    if (e.GetKind() != store::ElementKind::kAgent) return Status::Error(xbase::kErrFieldValue, translate("Engine", "no agent to import into"));
    const uint32_t agent = e.RecNo();
    FavoritesReport report;
    report.ignored = other;
    TElement probe(st, TableId::kMain);
    for (const Favorite& f : favorites) {
        if (f.address.empty() || !Wanted(f.address) || probe.FindURL(f.address)) {
            ++report.ignored;
            continue;
        }
        // Made only when the first favourite is about to be added, so a run that adds nothing
        // makes no folder.
        if (report.folder == 0) report.folder = FolderBelow(st, agent, Msg("@IEFavorites"));
        uint32_t folder = report.folder;
        for (const std::string& name : f.folders) {
            // If a level could not be made, the favourite is counted as ignored.
            if (folder == 0) break;
            folder = FolderBelow(st, folder, name);
        }
        if (folder == 0) {
            ++report.ignored;
            continue;
        }
        store::NewAddress a;
        a.url = f.address;
        a.parent = folder;
        a.name = f.name;
        if (store::AddAddress(st, a).ok()) {
            ++report.imported;
        } else {
            ++report.ignored;
        }
    }
    return report;
}

std::string FavoritesSummary(const FavoritesReport& report) {
    // The singular message is used for 0 and 1, the plural for more.
    return Format(Msg(report.imported <= 1 ? "@FavImportAdded" : "@FavSImportAdded"), {std::to_string(report.imported)}) +
           "\n" +
           Format(Msg(report.ignored <= 1 ? "@FavImportIgnored" : "@FavSImportIgnored"), {std::to_string(report.ignored)});
}

}  // namespace quillop::exchange
