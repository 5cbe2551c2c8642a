/*
 * Carries out the store commands on elements: finding one by record number or by a slash-separated
 * path of names, adding addresses, folders and attached files, setting options, listing and
 * describing elements, and removing records left half made. All of it goes through TElement
 * cursors on MAIN or IMG, so every cursor on one table shares its current record; calls such as
 * ChildrenOf, FindURL or a rename move that record, which is why the code calls SetRecNo again
 * right after them. Changes are validated first, then written field by field, committed once, and
 * reported to listeners with store.Announce.
 */
#include "store/element_commands.h"

#include <algorithm>
#include <set>
#include <map>

#include "store/agents.h"
#include "base/clock.h"
#include "store/schedule.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "base/translate.h"
#include "store/element_tree.h"

namespace quillop::store {

namespace {

// Every refusal in this file is reported as a field-value error that carries the reason as text.
Status Bad(const std::string& why) { return Status::Error(xbase::kErrFieldValue, why); }

std::string TooDeep() { return translate("Engine", "no element can be added there: the tree goes at most 30 levels deep"); }

// Drops trailing blanks and lowercases, so stored names match the trimmed, lowercased path parts
// in WalkPath without regard to case.
std::string BareName(std::string name) {
    return Lower(TrimRight(name));
}

// Accepts four spellings for each value, in any case and with surrounding blanks; anything else,
// such as "y", returns false and leaves `out` as it was.
bool ParseBool(std::string_view v, bool* out) {
    std::string l = Lower(Trim(v));
    if (l == "1" || l == "yes" || l == "true" || l == "on") {
        *out = true;
        return true;
    }
    if (l == "0" || l == "no" || l == "false" || l == "off") {
        *out = false;
        return true;
    }
    return false;
}

// Refuses blank text whatever ParseNumber reports, and refuses fractions: for "2.5" the cast gives
// 2, which differs from 2.5. Bounds are inclusive.
bool ParseInt(std::string_view v, int low, int high, int* out) {
    bool ok = false;
    double d = ParseNumber(v, &ok);
    if (!ok || Trim(v).empty() || d != static_cast<int>(d) || d < low || d > high) return false;
    *out = static_cast<int>(d);
    return true;
}

// Maps option names to Status bits. Complete and in-error have no key, so they cannot be set here,
// and DescribeElement lists them on their own. The map is ordered by key, so OptionKeys and the
// flags line come out in alphabetical order.
const std::map<std::string, int>& FlagKeys() {
    static const std::map<std::string, int> keys = {
        {"read", flag::kRead},
        {"cookies", flag::kCookies},
        {"alarm-always", flag::kAlarmAlways},
        {"alarm-once", flag::kAlarmOnce},
        {"alarm-if-error", flag::kAlarmIfError},
        {"download-images", flag::kDownLoadImages},
        {"only-if-read", flag::kOnlyIfRead},
        {"videos", flag::kVideos},
        {"sounds", flag::kSounds},
        {"auto-print", flag::kAutoPrint},
        {"no-popups", flag::kNoPopups},
        {"scripts", flag::kScripts},
        {"java", flag::kJava},
        {"activex", flag::kActiveX},
        {"children-inherit", flag::kChildrenInherit},
        {"ignore-small-changes", flag::kIgnoreSmallChanges},
    };
    return keys;
}

}  // namespace

// The final return covers values outside the enumeration.
const char* KindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::kRoot: return "root";
        case ElementKind::kAgent: return "agent";
        case ElementKind::kFolder: return "folder";
        case ElementKind::kAddress: return "address";
        case ElementKind::kAttached: return "file";
    }
    return "?";
}

namespace {

// The path of names `text` walked from `below` (0: the agents).
Result<uint32_t> WalkPath(Store& store, std::string_view text, uint32_t below) {
    // Text made only of digits is a record number. It must be in range, not deleted, and not 1,
    // the root record. Empty text never gets here because ResolveElement refuses it first.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int n = 0;
        if (!ParseInt(text, 1, 2000000000, &n) || static_cast<uint32_t>(n) > store.main().RecCount() ||
            n == 1 || !store.main().GoToRecord(static_cast<uint32_t>(n)) || store.main().Deleted()) {
            return Bad(Text(translate("Engine", "no element %1"), text));
        }
        return static_cast<uint32_t>(n);
    }
    uint32_t current = below;
    size_t start = 0;
    std::string walked;  // the names found so far, for the error
    // The bound is `<=` so that the part after the last slash is read. Empty parts from "//" or a
    // trailing "/" are skipped, so "Agent/News/" walks Agent, then News, then stops.
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string written(Trim(text.substr(start, end - start)));
        std::string part = Lower(written);
        start = end + 1;
        if (part.empty()) {
            if (end == text.size()) break;
            continue;
        }
        uint32_t next = 0;
        // Takes the first child whose name matches, so among children with the same name the
        // earliest in path order wins. ChildrenOf builds its whole list before the loop, so moving
        // `e` inside the loop does not disturb it.
        TElement e(store, TableId::kMain);
        for (uint32_t child : ChildrenOf(store, current)) {
            e.SetRecNo(child);
            if (BareName(e.GetName()) == part) {
                next = child;
                break;
            }
        }
        if (next == 0) {
            // The message names the prefix already walked, or says whether the search failed among
            // the agents or under `below`.
            if (!walked.empty()) {
                return Bad(Text(translate("Engine", "no element %1: nothing named \"%2\" in %3"), text, written, walked));
            }
            return Bad(below == 0 ? Text(translate("Engine", "no element %1: nothing named \"%2\" among the agents"), text, written)
                                  : Text(translate("Engine", "no element %1: nothing named \"%2\" there"), text, written));
        }
        walked += (walked.empty() ? "" : "/") + written;
        current = next;
    }
    // Reached only when no part had a name, such as "/" with `below` 0, because then no element
    // was chosen.
    if (current == 0) return Bad(Text(translate("Engine", "no element %1"), text));
    return current;
}

}  // namespace

// Resolves `id` from `below`, where 0 means the agents. A failed path from the agents is tried
// again inside the first open agent. If that also fails, the first error is returned, so the
// message describes the path as the user wrote it.
Result<uint32_t> ResolveElement(Store& store, std::string_view id, uint32_t below) {
    std::string_view text = Trim(id);
    if (text.empty()) return Bad(translate("Engine", "no element given"));
    auto found = WalkPath(store, text, below);
    const bool number = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (found.ok() || below != 0 || number) return found;
    // A path that names no agent starts in the first open agent, where a
    // plain name is added ("mkdir Keep", then "ls Keep").
    const uint32_t first = FirstOpenAgent(store);
    if (first == 0) return found;
    auto in_first = WalkPath(store, text, first);
    return in_first.ok() ? in_first : found;
}

Status ValidateAddress(std::string_view address) {
    if (address.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        return Bad(translate("Engine", "an address cannot hold a line break or NUL"));
    }
    const std::string lower = Lower(address);
    for (const char* scheme : {"http://", "https://", "ftp://", "file://"}) {
        if (StartsWith(lower, scheme) && lower.size() > std::string_view(scheme).size()) {
            if (address.size() > kMaxAddress) return Bad(translate("Engine", "address too long"));
            return Status::Ok();
        }
    }
    return Bad(Text(translate("Engine", "not an http, https, ftp or file address: %1"), address));
}

namespace {

// A nonzero parent must exist and not be deleted; its kind is not checked here. Zero picks the
// first open agent.
Result<uint32_t> ParentFor(Store& store, uint32_t parent) {
    if (parent != 0) {
        TElement e(store, TableId::kMain);
        if (!e.SetRecNo(parent) || store.main().Deleted()) {
            return Bad(Text(translate("Engine", "no element %1"), parent));
        }
        return parent;
    }
    const uint32_t agent = FirstOpenAgent(store);
    if (agent != 0) return agent;
    return Bad(translate("Engine", "there is no open agent to add to"));
}

}  // namespace

// Goes through the agents in the order entries() gives. An open agent whose record OuvreAgent
// cannot supply (0) is skipped.
uint32_t FirstOpenAgent(Store& store) {
    for (const AgentEntry& a : store.agents().entries()) {
        if (!a.open) continue;
        const uint32_t recno = store.agents().OuvreAgent(a.name);
        if (recno != 0) return recno;
    }
    return 0;
}

// Negative depth or versions leave those fields untouched, so only the upper limit is checked. The
// duplicate test runs before any record is made.
Result<uint32_t> AddAddress(Store& store, const NewAddress& what) {
    std::string url(Trim(what.url));
    Status s = ValidateAddress(url);
    if (!s.ok()) return s;
    if (!what.frequency.empty() && !IsValidFrequency(what.frequency)) {
        return Bad(Text(translate("Engine", "not a frequency: %1"), what.frequency));
    }
    if (what.depth > 99 || what.versions > 99) return Bad(translate("Engine", "depth and versions go up to 99"));
    auto parent = ParentFor(store, what.parent);
    if (!parent.ok()) return parent;
    TElement e(store, TableId::kMain);
    if (e.FindURL(url)) {
        return Bad(Text(translate("Engine", "already in the store as element %1"), e.RecNo()));
    }
    // FindURL moved the cursor, so it is set back on the parent before MakeNewChild.
    e.SetRecNo(*parent);
    if (!MakeNewChild(e)) return Bad(TooDeep());
    e.SetKind(ElementKind::kAddress);
    e.SetName(e.ComputeDefaultName(url, "", false, what.name));
    e.SetURL(url);
    if (!what.frequency.empty()) e.SetFrequence(what.frequency);
    if (what.depth >= 0) e.SetDownLoadLinksDepth(what.depth);
    if (what.versions >= 0) e.SetVersionsAConserver(what.versions);
    e.SetActive(what.active);
    // Uses the same value as the option "next=asap", so the new address is checked as soon as the
    // schedule allows.
    e.SetNextVerify(kAsSoonAsPossible - Now());
    // A single commit covers every field set above. Listeners are told only when `announce` is set
    // and the commit worked.
    s = store.main().Commit();
    if (!s.ok()) return s;
    if (what.announce) store.Announce(TableId::kMain, e.RecNo(), ChangeMode::kCreated);
    return e.RecNo();
}

Result<uint32_t> AddFolder(Store& store, uint32_t parent, std::string_view name) {
    std::string n(Trim(name));
    if (n.empty()) return Bad(translate("Engine", "a folder needs a name"));
    auto p = ParentFor(store, parent);
    if (!p.ok()) return p;
    TElement e(store, TableId::kMain);
    e.SetRecNo(*p);
    // Roots and attached files cannot hold folders. Kinds are read before MakeNewChild moves the
    // cursor to the new record.
    if (e.GetKind() == ElementKind::kAddress || e.GetKind() == ElementKind::kAgent ||
        e.GetKind() == ElementKind::kFolder) {
        if (!MakeNewChild(e)) return Bad(TooDeep());
        e.SetKind(ElementKind::kFolder);
        e.SetName(n);
        Status s = store.main().Commit();
        if (!s.ok()) return s;
        store.Announce(TableId::kMain, e.RecNo(), ChangeMode::kCreated);
        return e.RecNo();
    }
    return Bad(translate("Engine", "a folder cannot go there"));
}

// The fixed keys first, then the flag keys in map order; this matches what CheckOptions accepts.
std::vector<std::string> OptionKeys() {
    std::vector<std::string> keys = {"name",  "url",  "frequency", "depth",  "versions",
                                     "active", "notes", "alarm-search", "changed-words",
                                     "next", "include-domains", "exclude-domains",
                                     "include-masks", "exclude-masks"};
    for (const auto& [key, bit] : FlagKeys()) keys.push_back(key);
    return keys;
}

namespace {

// Whether every option can be given to an element of `kind`.
Status CheckOptions(ElementKind kind, const std::vector<std::pair<std::string, std::string>>& options) {
    // A key may appear more than once and each value is checked. Nothing is written, so
    // SetElementOptions and SetOptionsOf can refuse a whole request before changing anything.
    for (const auto& [key, value] : options) {
        int n = 0;
        bool b = false;
        if (key == "name") {
            if (Trim(value).empty()) return Bad(translate("Engine", "a name cannot be empty"));
        } else if (key == "url") {
            if (kind != ElementKind::kAddress) return Bad(translate("Engine", "only an address has a url"));
            Status s = ValidateAddress(value);
            if (!s.ok()) return s;
        } else if (key == "frequency") {
            if (!IsValidFrequency(value)) return Bad(Text(translate("Engine", "not a frequency: %1"), value));
        } else if (key == "depth" || key == "versions") {
            if (!ParseInt(value, 0, 99, &n)) return Bad(Text(translate("Engine", "%1 goes from 0 to 99"), key));
        } else if (key == "changed-words") {
            if (!ParseInt(value, 0, 1000000, &n)) return Bad(translate("Engine", "changed-words takes a number"));
        } else if (key == "next") {
            bool ok = false;
            ParseNumber(value, &ok);
            // "next" takes one of three words or anything ParseNumber accepts, which
            // SetElementOptions then reads as a day count.
            if (value != "asap" && value != "postpone" && value != "auto" && !ok) {
                return Bad(translate("Engine", "next takes asap, postpone, auto or a day count"));
            }
        } else if (key == "active" || FlagKeys().count(key) > 0) {
            if (!ParseBool(value, &b)) return Bad(Text(translate("Engine", "%1 takes 1 or 0"), key));
        } else if (key != "notes" && key != "alarm-search" && key != "include-domains" &&
                   key != "exclude-domains" && key != "include-masks" && key != "exclude-masks") {
            return Bad(Text(translate("Engine", "unknown option %1"), key));
        }
    }
    return Status::Ok();
}

}  // namespace

// Checks every option, then applies them in the order given. Link-rule options are gathered and
// written once at the end, and one commit follows.
Status SetElementOptions(Store& store, uint32_t recno,
                         const std::vector<std::pair<std::string, std::string>>& options) {
    TElement e(store, TableId::kMain);
    if (!e.SetRecNo(recno) || store.main().Deleted()) {
        return Bad(Text(translate("Engine", "no element %1"), recno));
    }
    const ElementKind kind = e.GetKind();
    // First every value is checked, so that a bad one changes nothing.
    Status checked = CheckOptions(kind, options);
    if (!checked.ok()) return checked;
    e.SetRecNo(recno);
    // The rules are read once, so a later domain or mask option replaces an earlier one with the
    // same key, and all of them reach one SetDownLoadLinks.
    LinkRules rules = e.ParseLinkRules();
    bool rules_changed = false;
    for (const auto& [key, value] : options) {
        int n = 0;
        bool b = false;
        // The cursor is set on the element again for each option, so that a step which moved the
        // table, such as an agent rename, does not send the next option to another record.
        e.SetRecNo(recno);
        if (key == "name") {
            // An agent is renamed through the agents registry first. That call may adjust
            // `new_name`, and the record then stores the name the registry returned.
            if (kind == ElementKind::kAgent) {
                std::string new_name = value;
                std::string old = std::string(TrimRight(e.GetName()));
                const Status renamed = store.agents().RenameAgent(old, &new_name);
                if (!renamed.ok()) return renamed;
                e.SetRecNo(recno);
                e.SetName(new_name);
            } else {
                e.SetName(Trim(value));
            }
        } else if (key == "url") {
            e.SetURL(Trim(value));
        } else if (key == "frequency") {
            e.SetFrequence(value);
            // A new frequency also recomputes the next check from the schedule, since
            // SetNextVerify(0) means "computed".
            e.SetNextVerify(0);
        } else if (key == "depth") {
            // CheckOptions already accepted these values, so the parse results are not tested
            // again.
            ParseInt(value, 0, 99, &n);
            e.SetDownLoadLinksDepth(n);
        } else if (key == "versions") {
            ParseInt(value, 0, 99, &n);
            e.SetVersionsAConserver(n);
        } else if (key == "changed-words") {
            ParseInt(value, 0, 1000000, &n);
            e.SetChangedWords(n);
        } else if (key == "active") {
            ParseBool(value, &b);
            e.SetActive(b);
        } else if (key == "notes") {
            e.SetUserNotes(value);
        } else if (key == "alarm-search") {
            e.SetAlarmSearch(value);
        } else if (key == "next") {
            if (value == "asap") {
                e.SetNextVerify(kAsSoonAsPossible - Now());
            } else if (value == "postpone") {
                e.SetNextVerify(kPostponedDate);
            } else if (value == "auto") {
                e.SetNextVerify(0);
            } else {
                e.SetNextVerify(ParseNumber(value));
            }
        } else if (FlagKeys().count(key) > 0) {
            ParseBool(value, &b);
            e.SetStatus(FlagKeys().at(key), b);
        } else {
            // Only the four list keys can reach this branch, because CheckOptions lets no other
            // key through.
            std::string* list = key == "include-domains"   ? &rules.include_domains
                                : key == "exclude-domains" ? &rules.exclude_domains
                                : key == "include-masks"   ? &rules.include_masks
                                                           : &rules.exclude_masks;
            *list = value;
            rules_changed = true;
        }
    }
    e.SetRecNo(recno);
    if (rules_changed) e.SetDownLoadLinks(TElement::BuildLinkRules(rules));
    return store.main().Commit();
}

// Children share one Path key: the parent's Path followed by its ChildsPath code, blank-padded to
// the field width. For parent 0 the key is all blanks, and only non-root records whose IsFile is
// "F" are kept. This leaves MAIN ordered by the path tag, on a record other than the one it
// started on.
std::vector<ChildRecord> ListChildren(Store& store, uint32_t parent) {
    std::vector<ChildRecord> out;
    FerrixTable& main = store.main();
    std::string prefix;
    if (parent != 0) {
        if (!main.GoToRecord(parent)) return out;
        std::string childs = main.GetTrimString(fld::kChildsPath);
        if (childs.empty()) return out;
        prefix = main.GetTrimString(fld::kPath) + childs;
    }
    main.SetOrder(tag::kPath);
    // GetString returns the field padded, so the key is padded to the Path width (kMaxPath, 90)
    // before the comparison ends the scan.
    const std::string key = prefix + std::string(90 - prefix.size(), ' ');
    for (bool found = main.SeekFound(key); found && !main.Eof() && main.GetString(fld::kPath) == key;
         main.Skip(1)) {
        if (parent == 0 && (main.RecNo() == 1 || main.GetString(fld::kIsFile) != "F")) continue;
        out.push_back({main.RecNo(), !main.GetTrimString(fld::kChildsPath).empty()});
    }
    return out;
}

std::vector<uint32_t> ChildrenOf(Store& store, uint32_t parent) {
    std::vector<uint32_t> out;
    for (const ChildRecord& c : ListChildren(store, parent)) out.push_back(c.recno);
    return out;
}

// Walks depth first with an explicit stack, pushing children in reverse so they come off in
// listing order. For top [A, B] where A has [A1], the lines are A (0), A1 (1), B (0). A record the
// cursor cannot reach is skipped together with everything below it.
std::vector<TreeLine> ListTree(Store& store, uint32_t root) {
    std::vector<TreeLine> lines;
    TElement e(store, TableId::kMain);
    std::vector<std::pair<uint32_t, int>> stack;
    std::vector<uint32_t> top = root == 0 ? ChildrenOf(store, 0) : std::vector<uint32_t>{root};
    for (auto it = top.rbegin(); it != top.rend(); ++it) stack.emplace_back(*it, 0);
    while (!stack.empty()) {
        auto [recno, depth] = stack.back();
        stack.pop_back();
        if (!e.SetRecNo(recno)) continue;
        TreeLine line;
        line.recno = recno;
        line.depth = depth;
        line.kind = e.GetKind();
        line.name = e.GetName();
        if (line.kind == ElementKind::kAddress) {
            line.address = MaskPassword(e.GetURL());
            const double next = e.GetNextVerify();
            line.next_check = NextCheckText(next, Now());
            // An empty text from NextCheckText is shown as "never".
            if (line.next_check.empty()) line.next_check = "never";
            line.status = StatusText(e.GetStatusNumber(), true);
        }
        lines.push_back(std::move(line));
        std::vector<uint32_t> children = ChildrenOf(store, recno);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.emplace_back(*it, depth + 1);
        }
    }
    return lines;
}

// Returns label and value pairs in display order, or nothing when the record cannot be reached.
// Address-only details are added only for addresses.
std::vector<std::pair<std::string, std::string>> DescribeElement(Store& store, uint32_t recno) {
    std::vector<std::pair<std::string, std::string>> out;
    TElement e(store, TableId::kMain);
    if (!e.SetRecNo(recno)) return out;
    // Dates of zero or below mean the event never happened.
    auto date = [](double d) { return d <= 0 ? translate("Engine", "never") : DateText(d); };
    const ElementKind kind = e.GetKind();
    out.emplace_back("element", std::to_string(recno));
    out.emplace_back("kind", KindName(kind));
    out.emplace_back("name", e.GetName());
    out.emplace_back("folder", e.GetFolderPath());
    // The folder path is built from the ancestors, so the cursor is set back on the element before
    // the rest is read.
    e.SetRecNo(recno);
    if (kind == ElementKind::kAddress) {
        out.emplace_back("url", MaskPassword(e.GetURL()));
        if (e.HasLocation()) out.emplace_back("relocated to", e.GetLocation());
        out.emplace_back("content type", e.GetContentType());
        out.emplace_back("size", SizeText(e.GetSize()));
        out.emplace_back("status", StatusText(e.GetStatusNumber(), true));
        out.emplace_back("last modified", date(e.GetLastModified()));
        out.emplace_back("modified before", date(e.GetBeforeLastModified()));
        out.emplace_back("downloaded", date(e.GetDateDownLoaded()));
        out.emplace_back("verified", date(e.GetLastVerified()));
        out.emplace_back("verified before", date(e.GetBeforeLastVerified()));
        const std::string next = NextCheckText(e.GetNextVerify(), Now());
        out.emplace_back("next check", next.empty() ? translate("Engine", "never") : next);
        out.emplace_back("local file", e.LocalFileName());
    }
    out.emplace_back("frequency", FrequencyText(e.GetFrequency(), false,
                                                e.GetStatus(flag::kOnlyIfRead)));
    out.emplace_back("active", e.GetActive() ? "yes" : "no");  // as set reads it
    out.emplace_back("versions kept", std::to_string(e.GetVersions()));
    out.emplace_back("link depth", std::to_string(e.GetLinkDepth()));
    LinkRules rules = e.ParseLinkRules();
    out.emplace_back("include domains", rules.include_domains);
    out.emplace_back("exclude domains", rules.exclude_domains);
    out.emplace_back("include masks", rules.include_masks);
    out.emplace_back("exclude masks", rules.exclude_masks);
    // First the settable flags, in key order, then complete and in-error, which no option sets.
    // Trim removes the leading blank left when only those two are present.
    std::string flags;
    for (const auto& [key, bit] : FlagKeys()) {
        if (e.GetStatus(bit)) flags += (flags.empty() ? "" : " ") + key;
    }
    if (e.GetStatus(flag::kComplete)) flags += " complete";
    if (e.GetStatus(flag::kInError)) flags += " in-error";
    out.emplace_back("flags", std::string(Trim(flags)));
    out.emplace_back("alarm search", e.GetAlarmSearch());
    out.emplace_back("changed words", std::to_string(e.GetChangedWords()));
    out.emplace_back("notes", e.GetUserNotes());
    if (!e.GetMessages().empty()) out.emplace_back("messages", e.GetMessages());
    return out;
}

// Collects first and deletes afterwards, so the deletions do not disturb the record-order scan. In
// MAIN only addresses that already have a path count; in IMG every record but record 1 does. An
// empty URL marks a record as half made. Each removal is announced before the record is deleted.
size_t RemoveHalfMadeElements(Store& store) {
    size_t removed = 0;
    for (TableId id : {TableId::kMain, TableId::kImg}) {
        FerrixTable& table = store.table(id);
        TElement e(store, id);
        std::vector<uint32_t> half;
        table.SetOrder(0);
        for (Status s = table.GoTop(); s.ok() && !table.Eof(); s = table.Skip(1)) {
            if (table.Deleted() || table.RecNo() == 1) continue;
            if (id == TableId::kMain && (e.GetKind() != ElementKind::kAddress || e.GetPath().empty())) continue;
            if (e.GetURL().empty()) half.push_back(table.RecNo());
        }
        for (uint32_t r : half) {
            if (!table.Go(r).ok()) continue;
            store.Announce(id, r, ChangeMode::kDeleted);
            if (table.Delete().ok()) ++removed;
        }
    }
    return removed;
}

// Gives the file the page's address when it has no location. When `mark_parent` is set, the file
// checks only if its page changed, and the page was downloaded after the file was last verified,
// the file is flagged as changed and moved to this page. The return value reports a change even if
// the commit fails; listeners are told only after a successful commit.
bool NoteFileOfPage(TElement& file, const std::string& page_address, double page_downloaded,
                    bool mark_parent) {
    bool changed = false;
    if (!file.HasLocation()) {
        file.SetLocation(page_address);
        changed = true;
    }
    if (mark_parent && file.GetOnlyIfPar() && !file.GetParChged() &&
        page_downloaded > file.GetLastVerified()) {
        file.SetParChged(true);
        file.SetLocation(page_address);
        changed = true;
    }
    if (!changed) return false;
    if (file.table().Commit().ok()) file.store().Announce(file.table_id(), file.RecNo(), ChangeMode::kChanged);
    return true;
}

// Returns 0 when the page cannot be reached, no child can be made, or the commit fails.
// Credentials are removed from the address before it is stored and named. The file's location is
// set to the page's effective address.
uint32_t NewAttachedFile(Store& store, uint32_t page_recno, const std::string& address,
                         double since) {
    TElement page(store, TableId::kMain);
    if (!page.SetRecNo(page_recno)) return 0;
    const std::string page_address = page.GetEffectiveAddress();
    TElement file(store, TableId::kImg);
    if (!MakeNewChild(file)) return 0;
    const std::string bare = WithoutCredentials(address);
    file.SetKind(ElementKind::kAttached);
    file.SetURL(bare);
    file.SetName(file.ComputeDefaultName(bare, "", false, {}));
    // The first check is set as an offset of `since` from kAttachedFileBase.
    file.SetNextVerify(kAttachedFileBase - since);
    file.SetLocation(page_address);
    if (!file.table().Commit().ok()) return 0;
    store.Announce(TableId::kImg, file.RecNo(), ChangeMode::kCreated);
    return file.RecNo();
}

Result<size_t> SetOptionsOf(Store& store, const std::vector<uint32_t>& recnos,
                            const std::vector<std::pair<std::string, std::string>>& options, bool contents) {
    // The elements' own names and addresses never go to their contents,
    // nor one of them to several elements.
    std::vector<std::pair<std::string, std::string>> below;
    // Names and addresses go only to the elements named, and only when one element is named, since
    // a name given to several would be ambiguous.
    for (const auto& option : options) {
        if (option.first != "name" && option.first != "url") {
            below.push_back(option);
        } else if (recnos.size() > 1) {
            return Bad(translate("Engine", "a name or an address is given to one element at a time"));
        }
    }
    std::vector<std::pair<uint32_t, bool>> targets;  // record, one of the elements named
    std::set<uint32_t> seen;
    // `seen` makes each record a target only once, taking whichever role it meets first. ListTree
    // begins with the element itself, which is already seen. For {5} with children 7 and 8, the
    // targets are (5, named), (7), (8) and the result is 3.
    for (uint32_t recno : recnos) {
        if (seen.insert(recno).second) targets.emplace_back(recno, true);
        if (!contents) continue;
        for (const TreeLine& line : ListTree(store, recno)) {
            if (seen.insert(line.recno).second) targets.emplace_back(line.recno, false);
        }
    }
    // Every element is checked before any changes.
    TElement e(store, TableId::kMain);
    // All targets are validated before anything is written. In the apply pass each element is
    // committed on its own, so a failure partway leaves the earlier elements changed.
    for (const auto& [recno, named] : targets) {
        if (!e.SetRecNo(recno) || store.main().Deleted()) return Bad(Text(translate("Engine", "no element %1"), recno));
        Status s = CheckOptions(e.GetKind(), named ? options : below);
        if (!s.ok()) return s;
    }
    for (const auto& [recno, named] : targets) {
        Status s = SetElementOptions(store, recno, named ? options : below);
        if (!s.ok()) return s;
        store.Announce(TableId::kMain, recno, ChangeMode::kChanged);
    }
    return targets.size();
}

}  // namespace quillop::store
