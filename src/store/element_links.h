// Children made from what a page links to: followed links, frames and
// pop-ups become addresses below the page, within its link rules and the
// black list. An entry is "address" + kPairSeparator + link text (+
// kPairSeparator + title), as the page analysis gives it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/element.h"

namespace quillop::store {

// A child of the page `e` (MAIN's current record) for one followed link,
// pop-up or frame, due at once: "address" + kPairSeparator + title.
// `child_flag` is flag::kFromPopup, flag::kIsFrame or 0. Nothing is made
// when the page has no room below it.
void CreateChild(TElement& e, std::string_view text, int child_flag);

// Children of the page `e` for the links (frames) found by its analysis
// that are not in the store yet, due at `date`. Links obey the page's link
// rules and the black list, frames only the black list; a frame child takes
// the page's link depth. `e` is left on the page.
void MakeChildrenFromLinks(TElement& e, const std::vector<std::string>& links, double date);
void MakeChildrenFromFrames(TElement& e, const std::vector<std::string>& frames, double date);

// Whether the element's link rules (and the black list) let `address`
// become one of its children.
bool FollowsLink(TElement& e, const std::string& address);

}  // namespace quillop::store
