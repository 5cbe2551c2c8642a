// What the lists of elements show and how they order and accept elements,
// without drawing anything: the next-check text, the node record, the
// comparison of nodes (folders on top in both directions) and the drop test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "store/element.h"
#include "store/status_texts.h"
#include "store/store.h"

namespace quillop::application {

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
    std::string content_type;
    int status = 0;
    int icon = 0;  // 0 agent, 1 folder, 17 root, 3 not downloaded, 5 error...
    int overlay = kNoOverlay;
    bool read = false;
    bool complete = true;  // true for elements that are not documents
    bool active = true;
    store::ElementKind kind = store::ElementKind::kAddress;
    int count = -1;

    static constexpr int kNoOverlay = 255;
    // Icons of the element kinds; a downloaded document of another kind of
    // content shows its content type's icon (kTypeIcon).
    static constexpr int kAgentIcon = 0, kFolderIcon = 1, kWaitingIcon = 3, kErrorIcon = 5,
                         kExecutableIcon = 12, kFtpFolderIcon = 13, kFrameIcon = 15, kRootIcon = 17,
                         kTypeIcon = 19;
    // Overlays: user notes, a failed check, inactive, an alarm with a
    // condition.
    static constexpr int kNotesOverlay = 0, kFailedOverlay = 1, kInactiveOverlay = 2,
                         kConditionOverlay = 3;

    bool is_document() const {
        return kind == store::ElementKind::kAddress || kind == store::ElementKind::kAttached;
    }
};

// What column 1 of the lists shows: one choice for every list.
enum class ExtraColumn {
    kActive, kAgent, kAlarm, kOldVersions, kComplete, kCookies, kReceivedCookies, kPath,
    kChildren, kForms, kFrequency, kImages, kRead, kNotes, kNew, kDepth, kServer, kType, kUsedBy
};
// The menu caption of a choice (also column 1's caption).
std::string ExtraColumnCaption(ExtraColumn choice);  // in the current language
// The text of column 1 for the element at `recno` (negative: IMG).
// `cookies_for` gives the cookies held for an address ("Received cookies").
std::string ExtraText(store::Store& store, int32_t recno, ExtraColumn choice,
                      const std::function<std::string(const std::string&)>& cookies_for = {});
// Whether a choice is offered: in the attached-files list or the others,
// in expert mode or not, with communications kept or not.
bool ExtraColumnOffered(ExtraColumn choice, bool attached_list, bool expert, bool kept_headers);

// Fills a node from the element at record `recno` (negative: IMG).
// Column 1 takes ExtraText(`extra`).
NodeData MakeNode(store::Store& store, int32_t recno, ExtraColumn extra = ExtraColumn::kType);

// The summary shown over an element's name: for documents its dates (the
// stored copy's, the last check, the next), the check's conditions, a
// failure; then the alarm's condition and the user's notes. Lines are
// separated by "\n".
std::string SummaryHint(store::Store& store, int32_t recno, double now);

// Negative when `a` comes before `b` in the ascending order of `column`;
// folders come before other elements whatever the direction.
int CompareNodes(const NodeData& a, const NodeData& b, int column, bool ascending);

// Whether the elements `dragged` (MAIN records) may be dropped on `target`:
// not the root, not an agent, not onto themselves, their own parent, or
// something inside them.
bool CanDrop(store::Store& store, const std::vector<uint32_t>& dragged, uint32_t target);

}  // namespace quillop::application
