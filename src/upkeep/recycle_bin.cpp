/*
 * Lists the elements of MAIN marked deleted and brings chosen ones back into the tree.
 * DeletedElements walks MAIN in Agent-tag order and collects the record numbers that carry the
 * deletion mark. Recover checks the destination, then recalls each deleted folder or document,
 * detaches it from its former children and moves it under the destination.
 */
#include "upkeep/recycle_bin.h"

#include "store/element.h"
#include "store/store.h"
#include "store/store_tables.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "store/element_tree.h"

namespace quillop::upkeep {

std::vector<uint32_t> DeletedElements(store::Store& store) {
    store::FerrixTable& main = store.main();
    // The Agent order and the walk's position change MAIN's place while keep is held for the walk.
    xbase::KeepPlace keep(main);
    std::vector<uint32_t> deleted;
    main.SetOrder(store::tag::kAgent);
    for (Status s = main.GoTop(); s.ok() && !main.Eof(); s = main.Skip(1)) {
        if (main.Deleted()) deleted.push_back(main.RecNo());
    }
    return deleted;
}

Result<size_t> Recover(store::Store& store, const std::vector<uint32_t>& recnos, uint32_t destination) {
    store::TElement target(store, store::TableId::kMain);
    // The destination must be a record above 1 (the root) that exists and is not deleted;
    // otherwise the same error is given as for the wrong kind.
    if (destination <= 1 || !target.SetRecNo(destination) || target.table().Deleted()) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "elements are recovered into an agent, a folder or a document"));
    }
    const store::ElementKind kind = target.GetKind();
    if (kind != store::ElementKind::kAgent && kind != store::ElementKind::kFolder &&
        kind != store::ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "elements are recovered into an agent, a folder or a document"));
    }
    size_t recovered = 0;
    store::TElement e(store, store::TableId::kMain);
    for (uint32_t r : recnos) {
        // Numbers that do not load, or whose records are not deleted, are skipped.
        if (!e.SetRecNo(r) || !e.table().Deleted()) continue;
        const store::ElementKind k = e.GetKind();
        if (k != store::ElementKind::kFolder && k != store::ElementKind::kAddress) continue;
        Status s = e.table().Recall();
        if (!s.ok()) return s;
        // Alone: its former children keep their deletion marks.
        e.SetChildsPath("");
        e.table().Commit();
        s = MoveTo(e, destination);
        // On a failed move, the recovery stops with that error; records recovered before it stay
        // recovered.
        if (!s.ok()) {
            // It stays in the bin rather than hang from a parent it lost.
            if (e.SetRecNo(r)) e.table().Delete();
            return s;
        }
        store.Announce(store::TableId::kMain, r, store::ChangeMode::kCreated);
        ++recovered;
    }
    return recovered;
}

}  // namespace quillop::upkeep
