// What the lists of elements show and how they order and accept elements,
// without drawing anything: the next-check text, the node record, the
// comparison of nodes (folders on top in both directions) and the drop test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/status_texts.h"
#include "store/store.h"

namespace quillop {

// What a node of a list shows of its element.
struct NodeData {
    int32_t recno = 0;  // MAIN record, or the negated IMG record
    std::string name;
    std::string extra;
    double modified = 0;
    double next_check = 99999;
    double verified = 0;
    int64_t size = 0;
    std::string address;
    int status = 0;
    int icon = 0;  // 0 agent, 1 folder, 17 root, 3 not downloaded, 5 error...
    int count = -1;
};

// Fills a node from the element at record `recno` (negative: IMG).
NodeData MakeNode(store::Store& store, int32_t recno);

// Negative when `a` comes before `b` in the ascending order of `column`;
// folders come before other elements whatever the direction.
int CompareNodes(const NodeData& a, const NodeData& b, int column, bool ascending);

// Whether the elements `dragged` (MAIN records) may be dropped on `target`:
// not the root, not an agent, not onto themselves, their own parent, or
// something inside them.
bool CanDrop(store::Store& store, const std::vector<uint32_t>& dragged, uint32_t target);

}  // namespace quillop
