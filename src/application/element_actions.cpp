/*
 * Gathers the commands the lists apply to elements: a navigation history of record numbers, the
 * typed-address history file, and ElementActions, which widens a selection into a target, asks the
 * user, changes MAIN or IMG records and tells the hub of each change. A target holds signed record
 * numbers, positive for MAIN and negative for IMG; 0 and 1 never enter it. Deletions are announced
 * before the record is marked deleted, and they run from the end of the target so that contents go
 * before what holds them.
 */
#include "application/element_actions.h"

#include <unistd.h>

#include <algorithm>
#include <unordered_set>

#include "store/agents.h"
#include "base/clock.h"
#include "store/element_commands.h"
#include "store/ini_file.h"
#include "store/schedule.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "store/element_tree.h"
#include "store/element_links.h"

namespace quillop::application {

using xbase::OpenMode;

using language::Format;
using language::Msg;
using store::MaskPassword;
using store::kAsSoonAsPossible;
using xbase::FileSystem;

using store::ElementKind;
using store::TElement;
using store::TableId;

// Zero is not recorded. Example: back [3,2], next [5,6], Record(7): 6 then 5 go to the front of
// back, giving [5,6,3,2]; any earlier 7 is dropped and 7 is put first, giving [7,5,6,3,2], cut to
// kMax.
void NavigationHistory::Record(uint32_t left) {
    if (left == 0) return;
    // What was ahead goes behind, in order.
    for (auto it = next_.rbegin(); it != next_.rend(); ++it) back_.push_front(*it);
    next_.clear();
    Remove(left);
    back_.push_front(left);
    while (back_.size() > kMax) back_.pop_back();
}

// Steps over n entries of `from`, pushing what is passed (and `current`)
// onto `to`; answers the entry reached.
uint32_t NavigationHistory::Step(std::deque<uint32_t>& from, std::deque<uint32_t>& to,
                                 uint32_t current, size_t n) {
    // Nothing moves and 0 is answered for an empty list or n of 0. Example: back [4,5,6],
    // Back(9,2): 9 goes to next, 4 is passed and pushed after it, 5 is reached; next becomes
    // [4,9], back [6], and 5 is answered. With n beyond the list, the last entry is answered.
    if (from.empty() || n == 0) return 0;
    if (current != 0) to.push_front(current);
    uint32_t shown = 0;
    for (size_t i = 0; i < n && !from.empty(); ++i) {
        shown = from.front();
        from.pop_front();
        if (i + 1 < n && !from.empty()) to.push_front(shown);
    }
    while (to.size() > kMax) to.pop_back();
    return shown;
}

uint32_t NavigationHistory::Back(uint32_t current, size_t n) {
    return Step(back_, next_, current, n);
}

uint32_t NavigationHistory::Next(uint32_t current, size_t n) {
    return Step(next_, back_, current, n);
}

void NavigationHistory::Remove(uint32_t recno) {
    back_.erase(std::remove(back_.begin(), back_.end(), recno), back_.end());
    next_.erase(std::remove(next_.begin(), next_.end(), recno), next_.end());
}

bool NavigationHistory::Contains(uint32_t recno) const {
    return std::find(back_.begin(), back_.end(), recno) != back_.end() ||
           std::find(next_.begin(), next_.end(), recno) != next_.end();
}

namespace {
constexpr const char* kHistoryFile = "History.dat";
}  // namespace

std::vector<std::string> LoadAddressHistory(store::Store& st) {
    std::vector<std::string> lines;
    const std::string text = [&st] {
        // A missing file gives an empty list; a failed size read gives an empty text too.
        auto f = st.fs().Open(st.data_dir() + kHistoryFile, OpenMode::kRead);
        if (!f.ok()) return std::string();
        auto size = (*f)->Size();
        std::string data(size.ok() ? *size : 0, '\0');
        size_t got = 0;
        (*f)->ReadAt(0, data.data(), data.size(), &got);
        data.resize(got);
        return data;
    }();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line(Trim(std::string_view(text).substr(start, end - start)));
        // Blank lines are dropped; each kept line has its password masked.
        if (!line.empty()) lines.push_back(MaskPassword(line));
        start = end + 1;
    }
    return lines;
}

Status SaveAddressHistory(store::Store& st, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        std::string clean(Trim(line));
        // Line breaks inside an entry become blanks, so one entry stays one line of the file.
        for (char& c : clean) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        if (!clean.empty()) text += MaskPassword(clean) + "\n";
    }
    const std::string path = st.data_dir() + kHistoryFile;
    // The text goes to History.dat.tmp and replaces History.dat only once written whole, so a
    // failed write leaves the previous file.
    auto f = st.fs().Open(path + ".tmp", OpenMode::kCreate);
    if (!f.ok()) return f.status();
    Status s = (*f)->WriteAt(0, text.data(), text.size());
    // The file is closed before it is renamed.
    f->reset();
    if (s.ok()) s = st.fs().Rename(path + ".tmp", path);
    return s;
}

ElementActions::ElementActions(Application& app) : app_(app) {}

void ElementActions::Announce(int32_t recno, ChangeMode mode) {
    // -7 is told as record 7 of IMG, 7 as record 7 of MAIN.
    app_.hub().Notify(recno < 0 ? TableId::kImg : TableId::kMain,
                      static_cast<uint32_t>(recno < 0 ? -recno : recno), mode);
}

Target ElementActions::MakeTarget(const Target& selected, int depth) const {
    Target out;
    std::unordered_set<int32_t> taken;
    auto add = [&out, &taken](int32_t r) {
        // A number already taken is skipped, so the target keeps the first place of each record.
        if (r != 1 && r != 0 && taken.insert(r).second) out.push_back(r);
    };
    store::FerrixTable& main = st().main();
    TElement e(st(), TableId::kMain);
    for (int32_t r : selected) {
        add(r);
        if (r <= 1 || depth <= 0 || !e.SetRecNo(static_cast<uint32_t>(r))) continue;
        // A deleted element, or one without a children path, adds only itself.
        if (main.Deleted() || e.GetChildsPath().empty()) continue;
        const std::string own = e.GetPath();
        const std::string prefix = own + e.GetChildsPath();
        // Each level adds 3 characters of path: with a 6-character path and depth 1, only paths up
        // to 9 characters are taken; a depth above 500 takes every level.
        const size_t deepest = depth > 500 ? SIZE_MAX : own.size() + 3 * static_cast<size_t>(depth);
        main.SetOrder(store::tag::kPath);
        std::vector<uint32_t> contents;
        for (bool f = main.SeekFound(prefix); f && !main.Eof() &&
                                          StartsWith(main.GetTrimString(store::fld::kPath), prefix);
             main.Skip(1)) {
            if (main.GetTrimString(store::fld::kPath).size() <= deepest) {
                contents.push_back(main.RecNo());
            }
        }
        for (uint32_t c : contents) add(static_cast<int32_t>(c));
    }
    return out;
}

Result<uint32_t> ElementActions::NewFolder(uint32_t parent) {
    return store::AddFolder(st(), parent, Msg("@NewFolder"));
}

std::string ElementActions::Describe(const Target& target) const {
    // Any count other than one, zero included, gives the count message.
    if (target.size() != 1) return Format(Msg("@NSelectedElements"), {std::to_string(target.size())});
    const int32_t r = target[0];
    TElement e(st(), r < 0 ? TableId::kImg : TableId::kMain);
    e.SetRecNo(static_cast<uint32_t>(r < 0 ? -r : r));
    return std::string(TrimRight(e.GetName()));
}

// Versions 0 and 1 may be missing without ending the walk; from 2 on, the first missing one ends
// it. With files 0, 2 and 3: 0 is removed, 1 passed, 2 and 3 removed, 4 ends the walk.
void ElementActions::DeleteVersionFiles(TElement& e) {
    const std::string file = e.LocalFileName();
    if (file.empty()) return;
    FileSystem& fs = st().fs();
    for (int i = 0;; ++i) {
        const std::string version = store::VersionFileName(file, i);
        if (!fs.Exists(version)) {
            if (i > 1) break;
            continue;
        }
        fs.Remove(version);
    }
}

Result<uint32_t> ElementActions::AddToBlackList(const std::string& text, bool delete_attached) {
    auto recno = st().black_list().Add(text);
    // A failed black-list entry, or one without deletion of attached files, is answered at once.
    if (!recno.ok() || !delete_attached) return recno;
    const std::string prefix = Lower(store::BlackListAddress(text));
    TElement e(st(), TableId::kImg);
    for (uint32_t r = 1; r <= st().img().RecCount(); ++r) {
        // Only live IMG records whose address begins, letter case aside, with the entry's address
        // are removed.
        if (!e.SetRecNo(r) || st().img().Deleted() || !StartsWith(Lower(e.GetURL()), prefix)) continue;
        DeleteVersionFiles(e);
        Announce(-static_cast<int32_t>(r), ChangeMode::kDeleted);
        // The record is selected again after the announcement, so the deletion hits record r
        // whatever the observers read.
        e.SetRecNo(r);
        Status s = st().img().Delete();
        // The first failed deletion ends the walk; the records already deleted stay deleted.
        if (!s.ok()) return s;
    }
    return recno;
}

void ElementActions::ExcludeFromParent(uint32_t parent, const std::string& address) {
    TElement p(st(), TableId::kMain);
    // Only a parent with a link depth above zero has rules to change.
    if (!p.SetRecNo(parent) || p.GetLinkDepth() <= 0) return;
    store::LinkRules rules = p.ParseLinkRules();
    // One kind of masks at a time; and only an address the rules would
    // follow again needs excluding.
    if (!rules.include_masks.empty() || !FollowsLink(p, address)) return;
    // Blanks and ";" separate masks: they become the one-character
    // wildcard, so the mask stays whole and still names this address.
    std::string mask = address;
    for (char& c : mask) {
        if (c == ' ' || c == ';' || c == '\t') c = '?';
    }
    rules.exclude_masks += (rules.exclude_masks.empty() ? "" : ";") + mask;
    p.SetDownLoadLinks(TElement::BuildLinkRules(rules));
    st().main().Commit();
}

Result<size_t> ElementActions::Delete(const Target& selected) {
    // The selection alone gives what the questions count; total adds every level of contents.
    Target target = MakeTarget(selected, 0);
    if (target.empty()) return size_t{0};
    const size_t count = target.size();
    Target total = MakeTarget(selected, kAllContents);
    TElement t(st(), target[0] < 0 ? TableId::kImg : TableId::kMain);
    t.SetRecNo(static_cast<uint32_t>(std::abs(target[0])));
    UserInterface& ui = app_.ui();
    const bool first_is_agent = target[0] > 0 && t.GetKind() == ElementKind::kAgent;
    if (first_is_agent) {
        store::AgentTable& agents = st().agents();
        // Outside expert mode, the last remaining agent is never deleted.
        if (!st().options().ExpertMode && agents.entries().size() < 2) return size_t{0};
        const std::string name(TrimRight(t.GetName()));
        const std::string code = t.GetChildsPath();
        // The first question gives the number of contents, total less the agent itself; both
        // questions must be answered yes.
        if (ui.AskUser(Format(Msg("@AskDeleteAgent"), {std::to_string(total.size() - 1)}),
                       Buttons::kOkCancel, Answer::kCancel) != Answer::kYes ||
            ui.AskUser(Format(Msg("@AskConfirmDeleteAgent"), {name}), Buttons::kOkCancel,
                       Answer::kCancel) != Answer::kYes) {
            return size_t{0};
        }
        const store::AgentEntry* agent = agents.ByCode(code);
        const std::string files = agent ? agent->files_dir : "", imgs = agent ? agent->imgs_dir : "";
        auto qlp = store::SafeJoin(st().data_dir(), agents.NameOfAgent(code) + ".qlp");
        // The .qlp file goes only for an agent of the list whose name gives a path inside the data
        // folder.
        if (agent && qlp.ok()) st().fs().Remove(*qlp);
        // Every attached file of the agent, with its versions.
        store::FerrixTable& img = st().img();
        std::vector<uint32_t> attached;
        // Records are collected along the agent tag before any is deleted, up to the first whose
        // path field is another code.
        img.SetOrder(store::tag::kAgent);
        for (bool f = img.SeekFound(code); f && !img.Eof() && img.GetTrimString(store::fld::kPath) == code;
             img.Skip(1)) {
            if (!img.Deleted()) attached.push_back(img.RecNo());
        }
        TElement file(st(), TableId::kImg);
        for (uint32_t r : attached) {
            if (!file.SetRecNo(r)) continue;
            DeleteVersionFiles(file);
            Announce(-static_cast<int32_t>(r), ChangeMode::kDeleted);
            img.Delete();
        }
        // Files of the agent's documents (their records go below).
        TElement doc(st(), TableId::kMain);
        for (int32_t r : total) {
            if (r > 0 && doc.SetRecNo(static_cast<uint32_t>(r)) &&
                doc.GetKind() == ElementKind::kAddress) {
                DeleteVersionFiles(doc);
            }
        }
        // From here the whole agent, with all its contents, is what the common deletion below
        // removes.
        target = total;
        // The agent's folders go once the files the program put there are
        // gone: a folder that still holds anything else stays, and rmdir
        // never follows a link.
        for (const std::string& dir : {files, imgs}) {
            if (!dir.empty()) ::rmdir(store::RemoveTrailingSeparator(dir).c_str());
        }
        if (!files.empty()) {
            // The folder above the files folder goes too, but only when it lies inside the data
            // folder.
            const std::string parent = store::FolderPart(store::RemoveTrailingSeparator(files));
            if (StartsWith(parent, st().data_dir())) ::rmdir(store::RemoveTrailingSeparator(parent).c_str());
        }
        // The list is read again; the agents that were open stay open and
        // those the user had closed stay closed.
        std::vector<std::string> open;
        for (const store::AgentEntry& a : agents.entries()) {
            if (a.open && a.code != code) open.push_back(a.name);
        }
        agents.FermeAgent(code);
        agents.ChargeListeAgents();
        for (const std::string& name : open) agents.OuvreAgent(name);
    } else {
        const bool all_attached =
            std::all_of(target.begin(), target.end(), [](int32_t r) { return r < 0; });
        const bool contents = total.size() > count;
        const std::string name = Describe(target);
        std::string question;
        Buttons buttons = Buttons::kOkCancel;
        // The question follows the count and the kinds: one attached file, one element with
        // contents, one element, several attached files, several with contents, or several
        // without.
        if (count == 1 && all_attached) {
            question = Format(Msg("@AskDeleteAttached"), {name});
        } else if (count == 1 && contents) {
            question = Format(Msg("@AskDeleteAlsoContentForOne"),
                              {name, std::to_string(total.size() - count)});
            buttons = Buttons::kYesNoCancel;
        } else if (count == 1) {
            question = Format(Msg("@AskDelete"), {name});
        } else if (all_attached) {
            question = Format(Msg("@AskDeleteAttachedFiles"), {std::to_string(count)});
        } else if (contents) {
            question = Format(Msg("@AskDeleteAlsoContent"),
                              {std::to_string(count), std::to_string(total.size() - count)});
            buttons = Buttons::kYesNoCancel;
        } else {
            question = Format(Msg("@AskDeleteSelection"), {std::to_string(count)});
        }
        Answer answer = ui.AskUser(question, buttons, Answer::kCancel);
        // With OK and Cancel, No is a refusal; with three buttons, No deletes the selection alone.
        if (answer == Answer::kCancel || (answer == Answer::kNo && buttons == Buttons::kOkCancel)) {
            return size_t{0};
        }
        // Yes takes every level of contents; any other answer that goes on takes the selection
        // alone.
        target = answer == Answer::kYes ? total : MakeTarget(selected, 0);
    }

    // From last to first, so that contents go before what holds them.
    size_t deleted = 0;
    // Only the entries at the first 100 places of the target add an exclusion mask to their
    // parent.
    const size_t excluded_up_to = std::min<size_t>(target.size(), 100);
    for (size_t i = target.size(); i-- > 0;) {
        const int32_t r = target[i];
        TElement e(st(), r < 0 ? TableId::kImg : TableId::kMain);
        const uint32_t recno = static_cast<uint32_t>(std::abs(r));
        if (!e.SetRecNo(recno) || e.table().Deleted()) continue;
        uint32_t parent = 0;
        std::string address;
        if (r > 0) {
            const ElementKind kind = e.GetKind();
            address = e.GetURL();
            // GoParent moves the element to its parent, so the record is selected again.
            parent = e.GoParent() ? e.RecNo() : 0;
            e.SetRecNo(recno);
            // When only the selection goes, the direct contents of a folder move up to its parent
            // first; contents already deleted, which stand later in the target and so go earlier,
            // are passed over.
            if (kind != ElementKind::kAgent && !e.GetChildsPath().empty() && parent != 0) {
                // What is left inside goes up to the parent.
                for (int32_t child : MakeTarget({r}, 1)) {
                    if (child == r) continue;
                    TElement c(st(), TableId::kMain);
                    if (c.SetRecNo(static_cast<uint32_t>(child)) && !c.table().Deleted()) MoveTo(c, parent);
                }
                e.SetRecNo(recno);
            }
        }
        // Observers still read the record: it is told before it is marked.
        Announce(r, ChangeMode::kDeleted);
        e.SetRecNo(recno);
        // A failed deletion is not counted and has no follow-up.
        if (!e.table().Delete().ok()) continue;
        ++deleted;
        if (r > 0) {
            history_.Remove(recno);
            if (parent != 0) {
                // The parent's link rules stop fetching this address again, its children path is
                // checked now that a child is gone, and its lists are told.
                if (i < excluded_up_to && !address.empty()) ExcludeFromParent(parent, address);
                TElement p(st(), TableId::kMain);
                if (p.SetRecNo(parent)) CheckChildsPath(p);
                Announce(static_cast<int32_t>(parent), ChangeMode::kChildren);
            }
        }
    }
    return deleted;
}

// Answers false only on Cancel. Nothing is asked when there are no contents beyond the target; Yes
// widens it to every level, No keeps it. The number of contents goes after the caller's arguments.
bool ElementActions::TakeContents(const Target& selected, Target* target,
                                  const std::string& question_key,
                                  std::vector<std::string> args) {
    Target total = MakeTarget(selected, kAllContents);
    if (total.size() <= target->size()) return true;
    args.push_back(std::to_string(total.size() - target->size()));
    Answer a = app_.ui().AskUser(Format(Msg(question_key), args), Buttons::kYesNoCancel,
                                 Answer::kCancel);
    if (a == Answer::kCancel) return false;
    if (a == Answer::kYes) *target = std::move(total);
    return true;
}

Result<size_t> ElementActions::Activate(const Target& selected) {
    Target target = MakeTarget(selected, 0);
    if (target.empty()) return size_t{0};
    TElement t(st(), target[0] < 0 ? TableId::kImg : TableId::kMain);
    t.SetRecNo(static_cast<uint32_t>(std::abs(target[0])));
    // The new state is the opposite of the first element's; elements already in it are neither
    // changed nor counted.
    const bool state = !t.GetActive();
    if (!TakeContents(selected, &target, state ? "@AskToActivate" : "@AskToDeActivate",
                      {Describe(target)})) {
        return size_t{0};
    }
    size_t changed = 0;
    for (int32_t r : target) {
        TElement e(st(), r < 0 ? TableId::kImg : TableId::kMain);
        if (!e.SetRecNo(static_cast<uint32_t>(std::abs(r))) || e.table().Deleted()) continue;
        if (e.GetActive() == state) continue;
        e.SetActive(state);
        Status s = e.table().Commit();
        // A failed commit ends the walk with its status; the changes already committed stay.
        if (!s.ok()) return s;
        Announce(r, ChangeMode::kChanged);
        ++changed;
    }
    return changed;
}

Result<size_t> ElementActions::Refresh(const Target& selected) {
    Target target = MakeTarget(selected, 0);
    if (target.empty()) return size_t{0};
    if (!TakeContents(selected, &target, "@AskToRefresh", {Describe(target)})) {
        return size_t{0};
    }
    size_t changed = 0;
    for (int32_t r : target) {
        TElement e(st(), r < 0 ? TableId::kImg : TableId::kMain);
        if (!e.SetRecNo(static_cast<uint32_t>(std::abs(r))) || e.table().Deleted()) continue;
        e.SetNextVerify(kAsSoonAsPossible - Now());
        // An attached file is also marked with SetParChged, a document is not.
        if (r < 0) e.SetParChged(true);
        Status s = e.table().Commit();
        if (!s.ok()) return s;
        Announce(r, ChangeMode::kChanged);
        ++changed;
    }
    return changed;
}

Result<size_t> ElementActions::MarkRead(const Target& selected, bool read) {
    Target target = MakeTarget(selected, 0);
    if (target.empty()) return size_t{0};
    Target total = MakeTarget(selected, kAllContents);
    // Contents are asked about only when the selection has any; the question names one element or
    // the selection's count, then the number of contents.
    if (total.size() > target.size()) {
        const std::string word = Msg(target.size() == 1 ? (read ? "@Read" : "@NotRead")
                                                        : (read ? "@ReadMany" : "@NotReadMany"));
        std::string question =
            target.size() == 1
                ? Format(Msg("@MarkRead"), {word, Describe(target)})
                : Format(Msg("@MarkReadSelection"), {word, std::to_string(target.size())});
        question += "\n" + Format(Msg("@MarkReadAsk"),
                                  {Msg(read ? "@Read" : "@NotRead"),
                                   std::to_string(total.size() - target.size())});
        Answer a = app_.ui().AskUser(question, Buttons::kYesNoCancel, Answer::kCancel);
        if (a == Answer::kCancel) return size_t{0};
        if (a == Answer::kYes) target = total;
    }
    size_t changed = 0;
    for (int32_t r : target) {
        TElement e(st(), r < 0 ? TableId::kImg : TableId::kMain);
        if (!e.SetRecNo(static_cast<uint32_t>(std::abs(r))) || e.table().Deleted()) continue;
        bool value = read;
        if (!read) {
            // Only documents become unread, and only those with a stored copy.
            if (e.GetKind() != ElementKind::kAddress) continue;
            value = !st().fs().Exists(e.LocalFileName());
        }
        if (e.IsRead() == value) continue;
        e.SetRead(value);
        Status s = e.table().Commit();
        if (!s.ok()) return s;
        Announce(r, ChangeMode::kChanged);
        ++changed;
    }
    return changed;
}

std::vector<uint32_t> ElementActions::DocumentsInDisplayOrder() const {
    std::vector<uint32_t> out;
    for (const store::TreeLine& line : store::ListTree(st(), 0)) {
        if (line.kind == ElementKind::kAddress) out.push_back(line.recno);
    }
    return out;
}

// Walks the documents of open agents in display order from just after `from`, wrapping round; from
// is first when it is not in the list. A document is passed when it is `from`, read, or in the
// navigation history, and with never_read also when it has an earlier modification date. Example:
// order [4,8,2] from 8 tries 2, then 4. When none is left, the user is told and 0 is answered.
uint32_t ElementActions::NextUnread(uint32_t from, bool never_read) {
    // Only the open agents are in the tree.
    std::vector<uint32_t> order;
    TElement e(st(), TableId::kMain);
    for (uint32_t r : DocumentsInDisplayOrder()) {
        if (e.SetRecNo(r) && st().agents().IsAgentOpen(e.GetAgentPath())) order.push_back(r);
    }
    size_t start = 0;
    auto at = std::find(order.begin(), order.end(), from);
    if (at != order.end()) start = static_cast<size_t>(at - order.begin()) + 1;
    for (size_t step = 0; step < order.size(); ++step) {
        const uint32_t r = order[(start + step) % order.size()];
        if (r == from || !e.SetRecNo(r) || e.IsRead() || history_.Contains(r)) continue;
        if (never_read && e.GetBeforeLastModified() != 0) continue;
        return r;
    }
    app_.ui().ShowInfo(Msg(never_read ? "@AlertNoMoreNew" : "@AlertNoMoreNotRead"));
    return 0;
}

Status ElementActions::DeleteVersion(int32_t recno, int version) {
    TElement e(st(), recno < 0 ? TableId::kImg : TableId::kMain);
    if (!e.SetRecNo(static_cast<uint32_t>(std::abs(recno)))) {
        return Status::Error(xbase::kErrRecNo, Text(translate("Engine", "no element %1"), recno));
    }
    const std::string file = e.LocalFileName();
    FileSystem& fs = st().fs();
    // Version 0, a missing version and an element without a local file are refused.
    if (file.empty() || version < 1 || !fs.Exists(store::VersionFileName(file, version))) {
        return Status::Error(xbase::kErrFieldValue, Text(translate("Engine", "no version %1"), version));
    }
    Status s = fs.Remove(store::VersionFileName(file, version));
    if (!s.ok()) return s;
    // Those above move down one: with versions 1 to 4, deleting 2 renames 3 to 2, then 4 to 3.
    for (int k = version + 1; fs.Exists(store::VersionFileName(file, k)); ++k) {
        s = fs.Rename(store::VersionFileName(file, k), store::VersionFileName(file, k - 1));
        if (!s.ok()) return s;
    }
    Announce(recno, ChangeMode::kChanged);
    return Status::Ok();
}

Completion ElementActions::Complete(const std::string& typed) const {
    Completion c;
    const std::string text = Lower(typed);
    if (text.empty()) return c;
    store::FerrixTable& main = st().main();
    TElement e(st(), TableId::kMain);
    main.SetOrder(store::tag::kName);
    for (const char* kind : {"F", "T"}) {
        if (main.SeekFound(kind + text)) {
            c.recno = main.RecNo();
            c.by_name = true;
            const std::string name(TrimRight(e.GetName()));
            // The typed letters are kept and the name adds the rest: "Ne" and the name "News" show
            // "News" with the typed case.
            c.shown = typed + name.substr(std::min(typed.size(), name.size()));
            c.hint = e.GetKind() == ElementKind::kAddress ? MaskPassword(e.GetURL()) : Msg("@Folder");
            return c;
        }
    }
    main.SetOrder(store::tag::kURL);
    for (const char* prefix : {"", "http://", "http://www.", "ftp://"}) {
        if (main.SeekFound(prefix + text)) {
            c.recno = main.RecNo();
            c.shown = MaskPassword(e.GetURL());
            c.hint = std::string(TrimRight(e.GetName()));
            return c;
        }
    }
    return c;
}

Completion ElementActions::Step(const Completion& from, const std::string& typed, int step) const {
    if (from.recno == 0) return from;
    store::FerrixTable& main = st().main();
    TElement e(st(), TableId::kMain);
    main.SetOrder(from.by_name ? store::tag::kName : store::tag::kURL);
    // The completion moves `step` records along the tag it was found by; a failed move, or
    // reaching either end, answers `from` unchanged.
    if (!e.SetRecNo(from.recno) || !main.Skip(step).ok() || main.Eof() || main.Bof()) return from;
    const std::string text = Lower(typed);
    const std::string name = Lower(TrimRight(e.GetName()));
    const std::string url = Lower(e.GetURL());
    // The record reached is kept only if its name or address still begins with the typed text,
    // letter case aside.
    if (!StartsWith(name, text) && !StartsWith(url, text)) return from;
    Completion c;
    c.recno = main.RecNo();
    c.by_name = from.by_name;
    c.shown = from.by_name ? std::string(TrimRight(e.GetName())) : MaskPassword(e.GetURL());
    c.hint = from.by_name ? MaskPassword(e.GetURL()) : std::string(TrimRight(e.GetName()));
    return c;
}

MenuState ElementActions::MenuFor(const Target& target) const {
    MenuState m;
    if (target.empty()) return m;
    // The menu follows the first element alone; `many` marks a selection of several.
    const int32_t first = target[0];
    const bool many = target.size() > 1;
    TElement e(st(), first < 0 ? TableId::kImg : TableId::kMain);
    if (!e.SetRecNo(static_cast<uint32_t>(std::abs(first)))) return m;
    const ElementKind kind = e.GetKind();
    const bool in_main = first > 0;
    const bool document = kind == ElementKind::kAddress || kind == ElementKind::kAttached;
    const bool stored = document && st().fs().Exists(e.LocalFileName());
    m.activate = true;
    m.target_active = e.GetActive();
    m.open_external = true;
    m.used_by = !many && !in_main;
    m.new_address = !many && in_main;
    m.new_folder = !many && in_main;
    m.copy_url = many || document;
    m.add_to_black_list = document;
    m.rename = !many && in_main;
    m.remove = m.refresh = m.properties = true;
    // Versions are offered only when version 2 of the local file exists.
    m.versions = !many && document && st().fs().Exists(store::VersionFileName(e.LocalFileName(), 2));
    // Source is offered for a stored HTML document of MAIN or for any stored attached file.
    m.source = !many && stored && (e.IsHtml() || !in_main);
    m.save_as = !many && stored;
    m.mark_as = in_main;
    m.edit_notes = in_main && !many;
    // Grouped properties are for several MAIN elements, or one with a children path.
    m.grouped_properties = in_main && (many || !e.GetChildsPath().empty());
    return m;
}

}  // namespace quillop::application
