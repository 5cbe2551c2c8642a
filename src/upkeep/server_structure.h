// "Rebuild server structure": the documents of the store whose addresses
// lie below a page's folder are moved under that page, in folders that
// follow the directories of their addresses.
#pragma once

#include <cstdint>

#include "base/status.h"

namespace quillop::store {
class Store;
}

namespace quillop::upkeep {

// Rearranges below document `recno` every other document whose address
// folder begins with the page's folder (letter case aside): the rest of
// its folder becomes a chain of folders (found by name, else created with a
// made-up name) and the document moves there with its subtree. An
// ancestor of the page is never moved (it would be cut off under its own
// descendant). Answers how many documents moved.
Result<size_t> RebuildServerStructure(store::Store& store, uint32_t recno);

}  // namespace quillop::upkeep
