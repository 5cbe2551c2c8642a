/*
 * Turns what a page's analysis found into address children of that page in MAIN. MakeNewChild
 * appends each child and makes it current; the child is then filled, committed and announced as
 * created. MakeChildrenFrom serves both links and frames, skipping repeated, refused or already
 * stored addresses, and leaves the page current at the end.
 */
#include "store/element_links.h"

#include <algorithm>
#include <unordered_set>

#include "base/clock.h"
#include "base/text.h"
#include "store/address_codec.h"
#include "store/element_tree.h"
#include "store/schedule.h"
#include "store/url_resolve.h"

namespace quillop::store {

void CreateChild(TElement& e, std::string_view text, int child_flag) {
    std::string entry(text);
    auto sep = entry.find(kPairSeparator);
    std::string address = entry.substr(0, sep);
    std::string title = sep == std::string::npos ? std::string() : entry.substr(sep + 1);
    if (!MakeNewChild(e)) return;
    if (address.find("??") != std::string::npos) e.SetFrequence("B");
    e.SetKind(ElementKind::kAddress);
    // The name is made from the address as given, fragment included; only the stored URL loses the
    // fragment.
    e.SetName(e.ComputeDefaultName(address, title, false, {}));
    e.SetURL(StripFragment(address));
    e.SetNextVerify(kAsSoonAsPossible - Now());
    // Any other flag value, such as 0, sets no status bit.
    if (child_flag == flag::kFromPopup || child_flag == flag::kIsFrame) e.SetStatus(child_flag, true);
    e.table().Commit();
    const uint32_t child = e.RecNo();
    e.store().Announce(TableId::kMain, child, ChangeMode::kCreated);
}

bool FollowsLink(TElement& e, const std::string& address) {
    return LinkPassesRules(e.ParseLinkRules(), address, e.store().events().is_black_listed);
}

namespace {

void MakeChildrenFrom(TElement& e, const std::vector<std::string>& found, double date, bool frames) {
    const uint32_t parent = e.RecNo();
    const LinkRules rules = e.ParseLinkRules();
    const int depth = e.GetLinkDepth();
    const std::string parent_address = e.GetEffectiveAddress();
    bool gave_childs_path = false;
    TElement probe(e.store(), TableId::kMain);
    // Links to parts of one page ("index.html#a", "index.html#b") are one
    // address: it is looked at once.
    std::unordered_set<std::string> seen;
    for (const std::string& entry : found) {
        std::vector<std::string> parts;
        // Splits on every separator: parts[0] is the address, parts[1] the link text, parts[2] the
        // title; missing parts read as empty below.
        for (size_t start = 0;;) {
            size_t end = entry.find(kPairSeparator, start);
            parts.push_back(entry.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // "page.html#part" is the page itself: the fragment goes before
        // the look-up, as it would go when the address is stored.
        const std::string address = StripFragment(parts[0]);
        // The set takes each address before the checks below, so an address refused once is not
        // looked at again either.
        if (address.empty() || !seen.insert(address).second) continue;
        const std::string text = parts.size() > 1 ? parts[1] : "";
        const std::string title = parts.size() > 2 ? parts[2] : "";
        if (!MayFetchFor(address, parent_address)) continue;
        if (!frames) {
            if (!LinkPassesRules(rules, address, e.store().events().is_black_listed)) continue;
        } else {
            const auto& black = e.store().events().is_black_listed;
            if (black && black(address)) continue;
        }
        if (probe.FindURL(address)) continue;
        // MakeNewChild leaves the new child current, so the page must be current again before each
        // child is made.
        e.SetRecNo(parent);
        bool gave = false;
        const bool made = MakeNewChild(e, &gave);
        gave_childs_path = gave_childs_path || gave;
        // Every later child would go below the same page, so one failure ends the whole list.
        if (!made) break;  // no room below this page
        e.SetKind(ElementKind::kAddress);
        e.SetName(e.ComputeDefaultName(address, text, false, {}));
        // The marker's 12 characters are dropped and the rest of the title, trimmed, becomes the
        // child's notes.
        if (StartsWith(title, "Add2QlpNotes")) {
            e.SetUserNotes(Trim(std::string_view(title).substr(std::min<size_t>(12, title.size()))));
        }
        e.SetURL(address);
        if (frames) {
            e.SetStatus(flag::kIsFrame, true);
            e.SetDownLoadLinksDepth(depth);
        }
        e.SetNextVerify(date);
        e.table().Commit();
        e.store().Announce(TableId::kMain, e.RecNo(), ChangeMode::kCreated);
    }
    e.SetRecNo(parent);
    // The page is announced once for all its new children, and only when this call gave it its
    // ChildsPath.
    if (gave_childs_path) e.store().Announce(TableId::kMain, parent, ChangeMode::kChildren);
}

}  // namespace

void MakeChildrenFromLinks(TElement& page, const std::vector<std::string>& links, double date) {
    MakeChildrenFrom(page, links, date, false);
}

void MakeChildrenFromFrames(TElement& page, const std::vector<std::string>& frames, double date) {
    MakeChildrenFrom(page, frames, date, true);
}

}  // namespace quillop::store
