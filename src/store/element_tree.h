// Where an element stands in the tree of MAIN: the codes that make the
// Path of its children (ChildsPath), new children, and moves. A document's
// Path is the Path of its parent followed by the parent's ChildsPath (three
// letters a level, kMaxPath bytes in all); an attached file's Path is the
// code of its agent, and its page is MAIN's current record when it is made.
#pragma once

#include <cstdint>
#include <string>

#include "base/status.h"
#include "store/element.h"

namespace quillop::store {

// The element's ChildsPath, allocated (unique among the codes of its
// level) and committed when it has none; padded to 3. Blanks when no free
// code could be looked up.
std::string AllocateChildsPath(TElement& e);

// Puts ChildsPath in step with the tree: allocated when the element has
// children, emptied (and the change announced) when it has none left.
void CheckChildsPath(TElement& e);

// Appends a child of MAIN's current record and makes it current; the new
// record goes to `e`'s table (a document in MAIN, an attached file in IMG)
// with the settings its nearest handing-down ancestor gives. Answers false,
// with nothing appended and no current record to write to, when the
// record cannot be added or a document would be nested deeper than a Path
// holds (kMaxPath bytes, 30 levels). `gave_childs_path` (may be null)
// tells whether the parent received its ChildsPath.
bool MakeNewChild(TElement& e, bool* gave_childs_path = nullptr);

// Moves the folder or address `e` (with its descendants) under the element
// `new_parent` of MAIN; version files follow when the agent changes, and
// made-up folders left empty go. Refused when any element of the subtree
// would be nested too deep, when `e` would go inside itself, or when the
// target cannot hold children.
Status MoveTo(TElement& e, uint32_t new_parent);

}  // namespace quillop::store
