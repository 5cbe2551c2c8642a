/*
 * Moves the documents whose addresses lie below a page's folder under that page, in folders that
 * follow the directories of their addresses. RebuildServerStructure first collects candidates
 * through the URL tag, then walks each document's remaining directory segments. For each segment,
 * FindFolder looks for an existing child folder; when there is none, MakeNewChild creates one. The
 * document then moves under the last folder reached. FindFolder seeks in the Path tag with the
 * parent's child line padded to kMaxPath, followed by "F" and the lowercased segment.
 */
#include "upkeep/server_structure.h"

#include "base/text.h"
#include "search/scopes.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_tables.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "store/element_tree.h"

namespace quillop::upkeep {

namespace {

// The folder child of `parent` named `segment` (as typed, or made up from
// it); 0 when there is none.
uint32_t FindFolder(store::Store& store, uint32_t parent, const std::string& segment) {
    store::TElement p(store, store::TableId::kMain);
    if (!p.SetRecNo(parent)) return 0;
    const std::string children = p.GetPath() + p.GetChildsPath();
    // A parent without a ChildsPath has no children to search.
    if (p.GetChildsPath().empty()) return 0;
    std::string key = children;
    key.resize(store::kMaxPath, ' ');
    const std::string lower = Lower(segment);
    key += "F" + lower;
    store::FerrixTable& main = store.main();
    main.SetOrder(store::tag::kPath);
    for (bool f = main.SeekFound(key); f && !main.Eof(); f = main.Skip(1).ok()) {
        // The walk stops once records leave the parent's child line or their names no longer begin
        // with the segment.
        if (main.GetTrimString(store::fld::kPath) != children) break;
        const std::string name = Lower(main.GetTrimString(store::fld::kName));
        if (name.compare(0, lower.size(), lower) != 0) break;
        // A name matches when it is the segment itself, the segment plus a space (as created
        // below), or the segment plus kMadeUpMarker.
        if (name == lower || name == lower + " " || name == lower + std::string(store::kMadeUpMarker)) {
            return main.RecNo();
        }
    }
    return 0;
}

}  // namespace

Result<size_t> RebuildServerStructure(store::Store& store, uint32_t recno) {
    store::TElement page(store, store::TableId::kMain);
    if (!page.SetRecNo(recno) || page.GetKind() != store::ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "the structure is rebuilt below a document"));
    }
    const std::string prefix = search::SitePrefix(page.GetURL());
    const std::string lower_prefix = Lower(prefix);
    const std::string page_path = page.GetPath();
    // The candidates first: the moves change the table under the walk.
    std::vector<uint32_t> found;
    store::FerrixTable& main = store.main();
    const std::string key = lower_prefix.substr(0, std::min<size_t>(lower_prefix.size() - 1, 150));
    main.SetOrder(store::tag::kURL);
    for (bool f = main.SeekFound(key); f && !main.Eof(); f = main.Skip(1).ok()) {
        auto k = main.KeyOf(store::tag::kURL);
        if (!k.ok() || k->compare(0, key.size(), key) != 0) break;
        // The page itself is never a candidate.
        if (main.RecNo() != recno) found.push_back(main.RecNo());
    }
    size_t moved = 0;
    store::TElement e(store, store::TableId::kMain);
    for (uint32_t r : found) {
        if (!e.SetRecNo(r) || e.GetKind() != store::ElementKind::kAddress) continue;
        const std::string folder = search::SitePrefix(e.GetURL());
        // The shorter key also lets through addresses whose folder does not begin with the full
        // prefix, so the full prefix is checked again here.
        if (Lower(folder).compare(0, lower_prefix.size(), lower_prefix) != 0) continue;
        // An ancestor of the page stays where it is.
        const std::string own = e.GetPath() + e.GetChildsPath();
        if (!e.GetChildsPath().empty() && StartsWith(page_path, own)) continue;
        std::string rest = folder.substr(prefix.size());
        uint32_t target = recno;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string segment = rest.substr(0, slash);
            rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
            if (segment.empty()) continue;
            uint32_t next = FindFolder(store, target, segment);
            if (next == 0) {
                store::TElement parent(store, store::TableId::kMain);
                // If a folder cannot be created, the chain stops there and the document moves
                // under the last folder it reached.
                if (!parent.SetRecNo(target) || !MakeNewChild(parent)) break;
                parent.SetKind(store::ElementKind::kFolder);
                // The trailing space is one of the name forms FindFolder accepts.
                parent.SetName(segment + " ");
                if (!main.Commit().ok()) break;
                next = parent.RecNo();
                store.Announce(store::TableId::kMain, next, store::ChangeMode::kCreated);
            }
            target = next;
        }
        if (target == r) continue;
        store::TElement t(store, store::TableId::kMain);
        // A document that already sits directly under the target is not moved.
        if (t.SetRecNo(target) && !t.GetChildsPath().empty() && e.SetRecNo(r) &&
            e.GetPath() == t.GetPath() + t.GetChildsPath()) {
            continue;  // already there
        }
        // Only moves that succeed are counted.
        if (e.SetRecNo(r) && MoveTo(e, target).ok()) ++moved;
    }
    main.Commit();
    return moved;
}

}  // namespace quillop::upkeep
