/*
 * Keeps the Path codes of MAIN's tree: AllocateChildsPath gives an element a random three-letter
 * ChildsPath unused under its Path, CheckChildsPath gives or drops one as children appear or go,
 * MakeNewChild appends a document or attached file with settings taken from its ancestors, and
 * MoveTo rewrites the Path of an element and all its descendants. The functions move MAIN's cursor
 * while they look things up and put it back on the element they started from. A TElement built on
 * MAIN, like `ancestor` below, follows MAIN's current record, so moving one moves the other.
 */
#include "store/element_tree.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "base/translate.h"
#include "store/store_paths.h"
#include "xbase/errors.h"

namespace quillop::store {

std::string AllocateChildsPath(TElement& e) {
    std::string code = e.GetChildsPath();
    if (code.empty() && e.IsInMain()) {
        FerrixTable& main = e.store().main();
        const uint32_t here = e.RecNo();
        const std::string path = e.GetPath();
        // In Path order, a seek of Path plus code finds any element already using that code at
        // this level.
        main.SetOrder(tag::kPath);
        // A look-up that fails cannot tell a free code: nothing is given.
        for (;;) {
            code = e.store().RandomLetters(3);
            auto taken = main.Seek(path + code);
            if (!taken.ok()) {
                // The seek moved the cursor, so the element is made current again before the
                // blanks are answered; callers trim them to an empty code.
                main.Go(here);
                return std::string(3, ' ');
            }
            if (!*taken) break;
        }
        main.Go(here);
        e.SetChildsPath(code);
        e.table().Commit();
    }
    // A code already held, or an element outside MAIN with none, comes back padded, so an empty
    // code becomes three blanks.
    code.resize(3, ' ');
    return code;
}

void CheckChildsPath(TElement& e) {
    if (!e.IsInMain()) return;
    FerrixTable& main = e.store().main();
    const uint32_t here = e.RecNo();
    const std::string path = e.GetPath();
    const std::string childs = e.GetChildsPath();
    main.SetOrder(tag::kPath);
    bool found = main.SeekFound(path + childs);
    // With an empty ChildsPath the seek finds the element itself.
    if (found && childs.empty() && main.RecNo() == here) found = false;
    main.Go(here);
    if (found && childs.empty()) {
        AllocateChildsPath(e);
    } else if (!found && !childs.empty() && !path.empty()) {
        e.SetChildsPath("");
        e.table().Commit();
        e.store().Announce(TableId::kMain, here, ChangeMode::kChildren);
    }
}

bool MakeNewChild(TElement& e, bool* gave) {
    FerrixTable& parent = e.store().main();
    // Any element outside MAIN is an attached file: it is made under its page but takes only the
    // agent code as Path.
    const bool attach = !e.IsInMain();
    if (gave != nullptr) *gave = false;
    // Defaults, for a parent with no place in the tree.
    std::string p, c, s = std::string(5, ' '), f = "A", r;
    int v = 1, d = 0;
    bool active = true;
    // At Eof MAIN has no current record and the child keeps the defaults above. The depth check
    // below counts a code still to be given as 3 bytes: if kMaxPath were 90, a parent Path of 87
    // bytes would just fit a child, one of 90 would not.
    if (!parent.Eof()) {
        p = parent.GetString(fld::kPath);
        c = parent.GetTrimString(fld::kChildsPath);
    }
    // A document's Path is its parent's Path and ChildsPath: it must fit
    // whole, or the element would be attached to another parent.
    if (!attach && Trim(p).size() + std::max<size_t>(c.size(), 3) > kMaxPath) return false;
    if (!Trim(p + c).empty()) {
        const uint32_t parent_recno = parent.RecNo();
        TElement ancestor(e.store(), TableId::kMain);
        // A document is active only when its parent's Active field is not "F"; an attached file
        // always starts active.
        active = attach || parent.GetString(fld::kActive) != "F";
        // A document's Path needs the parent's ChildsPath, so the parent gets one now; an attached
        // file needs none.
        if (c.empty() && !attach) {
            AllocateChildsPath(ancestor);
            c = ancestor.GetChildsPath();
            if (c.empty()) return false;  // no code could be given
            if (gave != nullptr) *gave = true;
        }
        // The settings come from the nearest ancestor that hands them down
        // (or the highest one reached).
        uint32_t source = parent_recno;
        // The climb stops at the first element with ChildrenInherit, when GoParent fails, or on
        // reaching record 1, which therefore becomes the source only when it is the parent itself.
        if (!attach) {
            while (!ancestor.GetStatus(flag::kChildrenInherit) && ancestor.GoParent() &&
                   parent.RecNo() != 1) {
                source = parent.RecNo();
            }
            // MAIN's cursor goes to the source so that the reads below, ancestor's IsHtml and link
            // rules included, come from it; attached files read the page itself.
            parent.Go(source);
        }
        s = parent.GetString(fld::kStatus) + "    ";
        f = parent.GetTrimString(fld::kFrequency);
        if (!attach) {
            v = static_cast<int>(parent.GetLong(fld::kVersions));
            // Link depth and rules go down only from an HTML source, one level less: depth 2 gives
            // the child 1, depth 0 gives -1, later raised to 0.
            if (ancestor.IsHtml()) {
                d = static_cast<int>(parent.GetLong(fld::kDnLdDepth)) - 1;
                r = ancestor.GetLinkRulesText();
            }
        }
        parent.Go(parent_recno);
    }
    FerrixTable& t = e.table();
    t.SetOrder(tag::kSvFileName);
    std::string sv;
    // Random 8-letter names are drawn until the SvFileName order finds no record holding one.
    for (;;) {
        sv = e.store().RandomLetters(8);
        auto taken = t.Seek(sv);
        if (!taken.ok()) return false;  // a file name already in use must never be given twice
        if (!*taken) break;
    }
    if (!t.AppendBlank().ok()) return false;
    uint32_t bits;
    if (attach) {
        // An attached file keeps only the source's low eight status bits, with bits 0 and 1 set
        // and the error bit cleared.
        bits = (StatusBits(s) & 0xFFu) | 0x3u;
        bits &= ~(1u << flag::kInError);
    } else {
        // A document starts complete, read and handing settings down, with the source's error,
        // alarm, pop-up, frame and Legacy21 bits cleared.
        bits = StatusBits(s);
        for (int b : {flag::kComplete, flag::kRead, flag::kChildrenInherit,
                      flag::kIgnoreSmallChanges}) {
            bits |= 1u << b;
        }
        for (int b : {flag::kInError, flag::kAlarmAlways, flag::kAlarmOnce, flag::kAlarmIfError,
                      flag::kFromPopup, flag::kIsFrame, flag::kLegacy21}) {
            bits &= ~(1u << b);
        }
    }
    e.table().ReplaceString(fld::kStatus, StatusField(bits, static_cast<size_t>(t.FieldAt(fld::kStatus).width)));
    e.table().ReplaceString(fld::kSvFileName, sv);
    e.table().ReplaceDouble(fld::kVersions, attach ? 0 : std::clamp(v, 0, 99));
    e.SetActive(active);
    // Dates, sizes and the statistics counter start at 0 whatever record the settings came from.
    for (int field : {fld::kDNextVerif, fld::kDLastModif, fld::kDDwnLoaded, fld::kDBfrLstMod,
                      fld::kDVerified, fld::kDBVerified, fld::kSize, fld::kBeforeSize,
                      fld::kStatNumber}) {
        e.table().ReplaceDouble(field, 0);
    }
    if (attach) {
        // An automatic source or the ImgAuto option makes the file automatic; otherwise frequency
        // "B" becomes "d01d01" for a file.
        bool automatic = f == "A" || e.store().options().ImgAuto;
        e.SetFrequence(automatic ? "A" : (f == "B" ? "d01d01" : f));
        e.SetPath(Trim(p).substr(0, 3));
        e.SetParChged(true);
        e.SetOnlyIfPar(true);
    } else {
        e.SetFrequence(f);
        // Example: parent Path "AAABBB" with ChildsPath "CCC" gives the child Path "AAABBBCCC" and
        // no ChildsPath until it has children of its own.
        std::string path = std::string(Trim(p)) + c;
        e.SetPath(path);
        e.SetChildsPath("");
        if (!r.empty()) e.SetDownLoadLinks(r);
        e.SetDownLoadLinksDepth(std::max(0, d));
    }
    // A record that cannot be committed is deleted again, so a false answer leaves no blank record
    // behind.
    if (!t.Commit().ok()) {
        t.Delete();
        return false;
    }
    return true;
}

Status MoveTo(TElement& e, uint32_t new_parent) {
    ElementKind kind = e.GetKind();
    if (kind != ElementKind::kFolder && kind != ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "only folders and addresses can be moved"));
    }
    FerrixTable& main = e.store().main();
    const uint32_t moved = e.RecNo();
    TElement target(e.store(), TableId::kMain);
    if (!target.SetRecNo(new_parent)) {
        return Status::Error(xbase::kErrRecNo, Text(translate("Engine", "no element %1"), new_parent));
    }
    ElementKind target_kind = target.GetKind();
    if (target_kind != ElementKind::kFolder && target_kind != ElementKind::kAgent &&
        target_kind != ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an element cannot go there"));
    }
    // The target gets a ChildsPath here when it has none; trimming turns the blanks of a failed
    // look-up into an empty code.
    const std::string code(Trim(AllocateChildsPath(target)));
    if (code.empty()) return Status::Error(xbase::kErrWrite, translate("Engine", "the store cannot be changed now"));
    const std::string np = target.GetPath() + code;
    // Reading the target moved MAIN's cursor, so the moved element is made current again.
    e.SetRecNo(moved);
    const std::string old_path = e.GetPath();
    const std::string own = old_path + e.GetChildsPath();
    // Example: with Path "AAABBB" and ChildsPath "CCC", own is "AAABBBCCC"; a target whose Path
    // begins with it lies inside the element and is refused.
    if (!e.GetChildsPath().empty() && StartsWith(np, own)) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an element cannot go inside itself"));
    }
    // Descendants are gathered before any Path changes, since each change alters the key of the
    // order being walked.
    std::vector<uint32_t> records{moved};
    size_t deepest = old_path.size();
    if (!e.GetChildsPath().empty()) {
        main.SetOrder(tag::kPath);
        for (bool f = main.SeekFound(own); f && !main.Eof() && StartsWith(main.GetString(fld::kPath), own);
             main.Skip(1)) {
            records.push_back(main.RecNo());
            deepest = std::max(deepest, main.GetTrimString(fld::kPath).size());
        }
    }
    // Every element of the subtree must keep its whole Path: a cut one
    // would belong to another parent.
    if (np.size() + deepest - old_path.size() > kMaxPath) {
        // The target may have just received a ChildsPath for nothing; CheckChildsPath empties it
        // again when it has no children. Depth example: old Path 6 bytes, deepest descendant 15,
        // np 12 gives 12 + 15 - 6 = 21 bytes.
        if (target.SetRecNo(new_parent)) CheckChildsPath(target);
        e.SetRecNo(moved);
        return Status::Error(xbase::kErrFieldValue,
                             translate("Engine", "it cannot go there: its contents would be nested more than 30 levels deep"));
    }
    e.SetRecNo(moved);
    uint32_t old_parent = e.GoParent() ? e.RecNo() : 0;
    const size_t l = old_path.size();
    for (uint32_t r : records) {
        e.SetRecNo(r);
        std::string path = e.GetPath();
        // The first three letters are the agent code; an address that changes agent has its
        // version files renamed once its record is saved.
        bool agent_changes = path.substr(0, 3) != np.substr(0, 3);
        std::string before = agent_changes && e.GetKind() == ElementKind::kAddress ? e.LocalFileName()
                                                                                  : std::string();
        // Each Path keeps what followed the old prefix: with old Path "AAABBB" and np "AAAXXXYYY",
        // the descendant "AAABBBCCC" becomes "AAAXXXYYYCCC".
        e.SetPath(np + path.substr(std::min(l, path.size())));
        e.table().Commit();
        if (!before.empty()) RenameVersionFiles(e.store().fs(), before, e.LocalFileName());
    }
    e.SetRecNo(moved);
    // Only the moved element is announced; its descendants go with it.
    e.store().Announce(TableId::kMain, moved, ChangeMode::kMoved);
    // The old parent may have lost its last child; made-up folders that are
    // left empty go, up the chain.
    if (old_parent != 0) {
        e.SetRecNo(old_parent);
        CheckChildsPath(e);
        // A made-up folder ends its name with kMadeUpMarker; each one removed may leave its own
        // parent empty, so the check repeats upward.
        while (e.GetKind() == ElementKind::kFolder && e.GetChildsPath().empty() &&
               EndsWith(e.table().GetTrimString(fld::kName), kMadeUpMarker)) {
            uint32_t gone = e.RecNo();
            // The deletion is announced while the record still exists.
            e.store().Announce(TableId::kMain, gone, ChangeMode::kDeleted);
            e.table().Delete();
            if (!e.GoParent()) break;
            CheckChildsPath(e);
        }
    }
    e.SetRecNo(moved);
    return Status::Ok();
}

}  // namespace quillop::store
