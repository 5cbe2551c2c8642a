// The recycle bin: the elements of MAIN marked deleted, which stay in the
// store with their files until the next packing, and their recovery into
// the tree.
#pragma once

#include <cstdint>
#include <vector>

#include "base/status.h"

namespace quillop::store {
class Store;
}

namespace quillop::upkeep {

// The deleted elements of MAIN, in the order of the "Agent" tag (agent
// code, then record number).
std::vector<uint32_t> DeletedElements(store::Store& store);

// Brings `recnos` back under `destination` (an agent, a folder or a
// document), each alone: its former contents stay deleted. Each is told as
// moved and created. The root is refused: its children have an empty Path,
// which would make them agents the next packing deletes. Answers how many
// came back; records that are not deleted folders or documents are passed
// over.
Result<size_t> Recover(store::Store& store, const std::vector<uint32_t>& recnos, uint32_t destination);

}  // namespace quillop::upkeep
