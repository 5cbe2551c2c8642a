#include "store/element.h"

#include <algorithm>
#include <unordered_set>

#include "store/address_codec.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/schedule.h"
#include "store/store_paths.h"
#include "base/text.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::store {

using store::StatusIsError;

namespace {

constexpr std::string_view kParStart = "P\xC3\xA0r";  // "Pàr"
constexpr std::string_view kParEnd = ">P\xC3\xA0r";
constexpr std::string_view kOldStart = "Auto5earch<";
constexpr std::string_view kOldEnd = ">Auto5earch";
constexpr uint32_t kFillerBits = 0x01010101;

bool IsFolderCode(const std::string& is_file) { return is_file == "F"; }

}  // namespace

uint32_t StatusBits(std::string_view field) {
    std::string padded(field.substr(0, std::min<size_t>(4, field.size())));
    padded.resize(4, ' ');
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(padded[i])} << (8 * i);
    return v;
}

std::string StatusField(uint32_t bits, size_t width) {
    bits |= kFillerBits;
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(width, 4); ++i) {
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    return out;
}

std::pair<std::string, std::string> SplitAddress(std::string_view address) {
    if (address.size() <= 150) return {std::string(address), std::string()};
    size_t cut = Utf8CutLength(address, 150);
    while (cut > 0 && static_cast<unsigned char>(address[cut - 1]) <= 0x20) --cut;
    std::string_view rest = address.substr(cut);
    rest = rest.substr(0, Utf8CutLength(rest, kMaxAddress - cut));
    return {std::string(address.substr(0, cut)), std::string(rest)};
}

TElement::TElement(Store& store, TableId table) : store_(store), table_id_(table) {}

bool TElement::SetRecNo(uint32_t recno) {
    if (table().RecNo() == recno && recno != 0) return true;
    return table().GoToRecord(recno);
}

bool TElement::FindURL(std::string_view address) {
    // Looked up as SetURL stores it: cut to the longest address kept.
    return table().FindURL(address.substr(0, Utf8CutLength(address, kMaxAddress)));
}

void TElement::Replace(int field, std::string_view value) {
    table().ReplaceString(field, value);
}

void TElement::ReplaceNumber(int field, double value) { table().ReplaceDouble(field, value); }

void TElement::Commit() { table().Commit(); }

std::string TElement::Memo(int field) {
    auto memo = table().GetMemo(field);
    return memo.ok() ? *memo : std::string();
}

void TElement::ReplaceMemo(int field, std::string_view value) {
    table().ReplaceMemo(field, value);
}

ElementKind TElement::GetKind() {
    if (!IsInMain()) return ElementKind::kAttached;
    if (table().RecNo() == 1) return ElementKind::kRoot;
    if (IsFolderCode(table().GetString(fld::kIsFile))) {
        return GetPath().empty() ? ElementKind::kAgent : ElementKind::kFolder;
    }
    return ElementKind::kAddress;
}

void TElement::SetKind(ElementKind kind) {
    if (!IsInMain()) return;
    if (kind == ElementKind::kAddress) {
        Replace(fld::kIsFile, "T");
    } else if (kind == ElementKind::kAgent || kind == ElementKind::kFolder) {
        Replace(fld::kIsFile, "F");
        ReplaceNumber(fld::kDNextVerif, kNeverDueDate);
    }
}

std::string TElement::GetName() {
    std::string name = table().GetTrimString(fld::kName);
    if (EndsWith(name, kMadeUpMarker)) name.replace(name.size() - kMadeUpMarker.size(), 2, " ");
    return name;
}

void TElement::SetName(std::string_view name) {
    const size_t width = static_cast<size_t>(table().FieldAt(fld::kName).width);
    if (!name.empty() && name.back() == ' ') {
        // A made-up name: its final blank becomes the marker, which the
        // table keeps where it would trim a blank.
        std::string_view base = name.substr(0, name.size() - 1);
        base = base.substr(0, Utf8CutLength(base, width - kMadeUpMarker.size()));
        Replace(fld::kName, std::string(base) + std::string(kMadeUpMarker));
    } else {
        Replace(fld::kName, name);
    }
    Commit();
}

std::string TElement::GetURL() {
    std::string url = table().GetTrimString(fld::kURL);
    std::string rest = Memo(fld::kURL2);
    return rest.empty() ? url : url + rest;
}

void TElement::SetURL(std::string_view address) {
    // Stored as FindURL looks it up: without fragment and outer blanks or
    // control characters (which the tag's key would keep).
    std::string s(Trim(StripFragment(address)));
    if (s.size() > kMaxAddress) s.resize(Utf8CutLength(s, kMaxAddress));
    if (s == GetURL()) return;
    auto [first, rest] = SplitAddress(s);
    Replace(fld::kURL, first);
    ReplaceMemo(fld::kURL2, rest);
    for (int f : {fld::kDVerified, fld::kDBVerified, fld::kDLastModif, fld::kDBfrLstMod,
                  fld::kDDwnLoaded}) {
        ReplaceNumber(f, 0);
    }
    ReplaceNumber(fld::kStatNumber, 0);
    ReplaceNumber(fld::kSize, 0);
    ReplaceNumber(fld::kBeforeSize, 0);
    ReplaceMemo(fld::kMessages, "");
    SetNextVerify(kAsSoonAsPossible - Now());
    // No browser cache is looked up on this platform: the address is new.
    Commit();
}

std::string TElement::GetLocation() { return Memo(fld::kReLocation); }

void TElement::SetLocation(std::string_view address) {
    if (address.size() > kMaxAddress) return;
    const std::string current = GetURL();
    if (!current.empty() && address == current + "/") {
        // The redirection only adds a slash: it becomes the address.
        auto [first, rest] = SplitAddress(address);
        Replace(fld::kURL, first);
        ReplaceMemo(fld::kURL2, rest);
        ReplaceMemo(fld::kReLocation, "");
    } else {
        ReplaceMemo(fld::kReLocation, address);
    }
    Commit();
}

std::string TElement::GetEffectiveAddress() {
    std::string location = GetLocation();
    return location.empty() ? GetURL() : location;
}

bool TElement::HasLocation() { return !table().IsEmpty(fld::kReLocation); }

std::string TElement::GetMessages() { return Memo(fld::kMessages); }

void TElement::SetMessages(std::string_view html) {
    ReplaceMemo(fld::kMessages, html.substr(0, Utf8CutLength(html, kMaxMessages)));
}

namespace {

// Sizes are 9-digit fields: a larger file is recorded at the field's
// largest number (its real size is the file's) instead of being refused.
double FittingSize(int64_t n) { return static_cast<double>(std::clamp<int64_t>(n, -99999999, 999999999)); }

}  // namespace

void TElement::SetSize(int64_t n) { ReplaceNumber(fld::kSize, FittingSize(n)); }
void TElement::SetBeforeSize(int64_t n) { ReplaceNumber(fld::kBeforeSize, FittingSize(n)); }
void TElement::SetEtag(std::string_view etag) { Replace(fld::kEtag, etag); }
void TElement::SetLastModified(double d) { ReplaceNumber(fld::kDLastModif, d); }
void TElement::SetBeforeLastModified(double d) { ReplaceNumber(fld::kDBfrLstMod, d); }
void TElement::SetLastVerified(double d) { ReplaceNumber(fld::kDVerified, d); }
void TElement::SetBeforeLastVerified(double d) { ReplaceNumber(fld::kDBVerified, d); }
void TElement::SetDateDownLoaded(double d) { ReplaceNumber(fld::kDDwnLoaded, d); }
void TElement::SetStatusNumber(int n) { ReplaceNumber(fld::kStatNumber, n); }
void TElement::SetFrequence(std::string_view code) { Replace(fld::kFrequency, code); }
void TElement::SetActive(bool active) { Replace(fld::kActive, active ? "T" : "F"); }
bool TElement::StatusIsError() { return store::StatusIsError(GetStatusNumber()); }

void TElement::SetNextVerify(double x) {
    ElementKind kind = GetKind();
    if (kind == ElementKind::kAgent || kind == ElementKind::kFolder) return;
    ReplaceNumber(fld::kDNextVerif, NextVerifyFor(GetFrequency(), Now(), x));
}

double TElement::NextVerifyFor(std::string_view frequency, double now, double x) {
    ScheduleFacts facts;
    facts.attached_file = !IsInMain();
    facts.complete = IsComplete();
    facts.in_error_flag = GetStatus(flag::kInError);
    facts.stat_number = GetStatusNumber();
    facts.last_modified = GetLastModified();
    facts.before_last_modified = GetBeforeLastModified();
    facts.verified = GetLastVerified();
    facts.before_verified = GetBeforeLastVerified();
    return ComputeNextVerify(frequency, x, facts, now, store_.options().VerifyAtLeast);
}

void TElement::SetContentType(std::string_view type) {
    std::string t = Lower(Trim(type));
    if (t.empty()) return;
    std::string current = GetContentType();
    if (current == t || current == "image/gif" || current == "image/jpeg" ||
        current == "image/pjpeg") {
        return;
    }
    // The extension follows the type: every version keeps its place.
    const std::string before = LocalFileName();
    Replace(fld::kContType, t);
    Commit();
    if (!before.empty()) RenameVersionFiles(store_.fs(), before, LocalFileName());
}

bool TElement::GetStatus(int bit) {
    return (StatusBits(table().GetString(fld::kStatus)) >> bit) & 1u;
}

void TElement::SetStatus(int bit, bool value) {
    uint32_t bits = StatusBits(table().GetString(fld::kStatus));
    if (((bits >> bit) & 1u) == (value ? 1u : 0u)) return;
    bits = value ? bits | (1u << bit) : bits & ~(1u << bit);
    Replace(fld::kStatus,
            StatusField(bits, static_cast<size_t>(table().FieldAt(fld::kStatus).width)));
}

void TElement::SetVersionsAConserver(int n) {
    n = std::clamp(n, 0, 99);
    int current = GetVersions();
    if (GetKind() == ElementKind::kAddress && current > n) {
        std::string file = LocalFileName();
        if (!file.empty()) {
            for (int k = n + 2; k <= current + 1; ++k) store_.fs().Remove(VersionFileName(file, k));
        }
    }
    ReplaceNumber(fld::kVersions, n);
}

void TElement::SetPath(std::string_view path) { Replace(fld::kPath, path); }

std::string TElement::GetChildsPath() {
    return IsInMain() ? table().GetTrimString(fld::kChildsPath) : std::string();
}

void TElement::SetChildsPath(std::string_view code) {
    if (IsInMain()) Replace(fld::kChildsPath, code);
}

std::string TElement::GetAgentPath() {
    if (GetKind() == ElementKind::kAgent) return GetChildsPath();
    return GetPath().substr(0, 3);
}

std::string TElement::GetFolderPath() {
    if (!IsInMain()) return GetPath();
    const uint32_t here = RecNo();
    std::vector<std::string> names;
    while (GoParent() && RecNo() != 1) names.push_back(GetName());
    SetRecNo(here);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += *it + "/";
    return out;
}

void TElement::SetDownLoadLinksDepth(int depth) {
    if (IsInMain()) ReplaceNumber(fld::kDnLdDepth, std::clamp(depth, 0, 99));
}

std::string TElement::GetLinkRulesText() { return IsInMain() ? Memo(fld::kDnLdStart) : ""; }

void TElement::SetDownLoadLinks(std::string_view text) {
    if (IsInMain()) ReplaceMemo(fld::kDnLdStart, text);
}

LinkRules TElement::ParseLinkRules() {
    LinkRules r;
    std::string text = GetLinkRulesText();
    std::string domains = text, masks;
    auto sep = text.find(kPairSeparator);
    if (sep != std::string::npos) {
        domains = text.substr(0, sep);
        masks = text.substr(sep + 1);
    }
    if (StartsWith(domains, "-")) {
        r.exclude_domains = domains.substr(1);
    } else if (auto both = domains.find(";-"); both != std::string::npos) {
        r.include_domains = domains.substr(0, both);
        r.exclude_domains = domains.substr(both + 2);
    } else {
        r.include_domains = domains;
    }
    if (StartsWith(masks, "I")) r.include_masks = masks.substr(1);
    if (StartsWith(masks, "E")) r.exclude_masks = masks.substr(1);
    for (std::string* s : {&r.include_domains, &r.exclude_domains, &r.include_masks,
                           &r.exclude_masks}) {
        *s = std::string(Trim(*s));
    }
    return r;
}

std::string TElement::BuildLinkRules(const LinkRules& rules) {
    const std::string inc(Trim(rules.include_domains)), exc(Trim(rules.exclude_domains));
    std::string out;
    if (!inc.empty() && !exc.empty()) {
        out = inc + ";-" + exc;
    } else if (!exc.empty()) {
        out = "-" + exc;
    } else {
        out = inc;
    }
    const std::string im(Trim(rules.include_masks)), em(Trim(rules.exclude_masks));
    if (!im.empty()) {
        out += std::string(1, kPairSeparator) + "I" + im;
    } else if (!em.empty()) {
        out += std::string(1, kPairSeparator) + "E" + em;
    }
    return out;
}

std::string TElement::GetVarPar(int n) {
    if (!IsInMain()) return std::string();
    std::string memo = Memo(fld::kNotes);
    if (StartsWith(memo, kOldStart)) {
        // Older markers of the alarm search: rewritten once in the new form.
        auto end = memo.find(kOldEnd);
        if (end != std::string::npos) {
            memo = std::string(kParStart) + "0<" + memo.substr(kOldStart.size(),
                                                              end - kOldStart.size()) +
                   std::string(kParEnd) + memo.substr(end + kOldEnd.size());
            ReplaceMemo(fld::kNotes, memo);
            Commit();
        }
    }
    if (n < 0) {
        auto last = memo.rfind(kParEnd);
        return last == std::string::npos ? memo : memo.substr(last + kParEnd.size());
    }
    if (!StartsWith(memo, kParStart)) return std::string();
    const std::string open = std::string(kParStart) + std::to_string(n) + "<";
    auto at = memo.find(open);
    if (at == std::string::npos) return std::string();
    at += open.size();
    auto end = memo.find(kParEnd, at);
    return memo.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void TElement::SetVarPar(int n, std::string_view value) {
    if (!IsInMain()) return;
    GetVarPar(n);  // rewrites older markers first
    std::string memo = Memo(fld::kNotes);
    if (n < 0) {
        auto last = memo.rfind(kParEnd);
        memo = last == std::string::npos ? std::string(value)
                                         : memo.substr(0, last + kParEnd.size()) + std::string(value);
    } else {
        const std::string open = std::string(kParStart) + std::to_string(n) + "<";
        size_t at = memo.find(open);
        if (at != std::string::npos) {
            auto end = memo.find(kParEnd, at);
            size_t stop = end == std::string::npos ? memo.size() : end + kParEnd.size();
            memo.erase(at, stop - at);
        } else {
            at = 0;
        }
        if (!value.empty()) memo.insert(at, open + std::string(value) + std::string(kParEnd));
    }
    ReplaceMemo(fld::kNotes, memo);
    Commit();
}

int TElement::GetChangedWords() {
    std::string v = GetVarPar(1);
    bool ok = false;
    double n = ParseNumber(v, &ok);
    return ok ? static_cast<int>(n) : 0;
}

void TElement::SetParChged(bool b) {
    if (!IsInMain()) table().ReplaceLogical(fld::kParChged, b);
}

void TElement::SetOnlyIfPar(bool b) {
    if (!IsInMain()) table().ReplaceLogical(fld::kOnlyIfPar, b);
}

bool TElement::GoParent() {
    FerrixTable& t = table();
    const std::string path = GetPath();
    if (path.size() < 3) {
        t.Go(0);
        return false;
    }
    const std::string pp = path.substr(0, path.size() - 3);
    const std::string pc = path.substr(path.size() - 3);
    FerrixTable& main = store_.main();
    if (!IsInMain()) {
        t.Go(0);
        return false;
    }
    main.SetOrder(tag::kPath);
    if (pp.empty()) {
        main.GoTop();
    } else {
        main.Seek(pp);
    }
    while (!main.Eof() && main.GetTrimString(fld::kPath) == pp &&
           main.GetTrimString(fld::kChildsPath) != pc) {
        main.Skip(1);
    }
    if (!main.Eof() && main.GetTrimString(fld::kPath) == pp &&
        main.GetTrimString(fld::kChildsPath) == pc) {
        return true;
    }
    main.Go(0);
    return false;
}

std::string TElement::AllocateChildsPath() {
    std::string code = GetChildsPath();
    if (code.empty() && IsInMain()) {
        FerrixTable& main = store_.main();
        const uint32_t here = RecNo();
        const std::string path = GetPath();
        main.SetOrder(tag::kPath);
        // A look-up that fails cannot tell a free code: nothing is given.
        for (;;) {
            code = store_.RandomLetters(3);
            auto taken = main.Seek(path + code);
            if (!taken.ok()) {
                main.Go(here);
                return std::string(3, ' ');
            }
            if (!*taken) break;
        }
        main.Go(here);
        SetChildsPath(code);
        Commit();
    }
    code.resize(3, ' ');
    return code;
}

void TElement::CheckChildsPath() {
    if (!IsInMain()) return;
    FerrixTable& main = store_.main();
    const uint32_t here = RecNo();
    const std::string path = GetPath();
    const std::string childs = GetChildsPath();
    main.SetOrder(tag::kPath);
    bool found = main.SeekFound(path + childs);
    // With an empty ChildsPath the seek finds the element itself.
    if (found && childs.empty() && main.RecNo() == here) found = false;
    main.Go(here);
    if (found && childs.empty()) {
        AllocateChildsPath();
    } else if (!found && !childs.empty() && !path.empty()) {
        SetChildsPath("");
        Commit();
        store_.Announce(TableId::kMain, here, ChangeMode::kChildren);
    }
}

bool TElement::MakeNewChild(bool* gave) {
    FerrixTable& parent = store_.main();
    const bool attach = !IsInMain();
    if (gave != nullptr) *gave = false;
    // Defaults, for a parent with no place in the tree.
    std::string p, c, s = std::string(5, ' '), f = "A", r;
    int v = 1, d = 0;
    bool active = true;
    if (!parent.Eof()) {
        p = parent.GetString(fld::kPath);
        c = parent.GetTrimString(fld::kChildsPath);
    }
    // A document's Path is its parent's Path and ChildsPath: it must fit
    // whole, or the element would be attached to another parent.
    if (!attach && Trim(p).size() + std::max<size_t>(c.size(), 3) > kMaxPath) return false;
    if (!Trim(p + c).empty()) {
        const uint32_t parent_recno = parent.RecNo();
        TElement ancestor(store_, TableId::kMain);
        active = attach || parent.GetString(fld::kActive) != "F";
        if (c.empty() && !attach) {
            ancestor.AllocateChildsPath();
            c = ancestor.GetChildsPath();
            if (c.empty()) return false;  // no code could be given
            if (gave != nullptr) *gave = true;
        }
        // The settings come from the nearest ancestor that hands them down
        // (or the highest one reached).
        uint32_t source = parent_recno;
        if (!attach) {
            while (!ancestor.GetStatus(flag::kChildrenInherit) && ancestor.GoParent() &&
                   parent.RecNo() != 1) {
                source = parent.RecNo();
            }
            parent.Go(source);
        }
        s = parent.GetString(fld::kStatus) + "    ";
        f = parent.GetTrimString(fld::kFrequency);
        if (!attach) {
            v = static_cast<int>(parent.GetLong(fld::kVersions));
            if (ancestor.IsHtml()) {
                d = static_cast<int>(parent.GetLong(fld::kDnLdDepth)) - 1;
                r = ancestor.GetLinkRulesText();
            }
        }
        parent.Go(parent_recno);
    }
    FerrixTable& t = table();
    t.SetOrder(tag::kSvFileName);
    std::string sv;
    for (;;) {
        sv = store_.RandomLetters(8);
        auto taken = t.Seek(sv);
        if (!taken.ok()) return false;  // a file name already in use must never be given twice
        if (!*taken) break;
    }
    if (!t.AppendBlank().ok()) return false;
    uint32_t bits;
    if (attach) {
        bits = (StatusBits(s) & 0xFFu) | 0x3u;
        bits &= ~(1u << flag::kInError);
    } else {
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
    Replace(fld::kStatus, StatusField(bits, static_cast<size_t>(t.FieldAt(fld::kStatus).width)));
    Replace(fld::kSvFileName, sv);
    ReplaceNumber(fld::kVersions, attach ? 0 : std::clamp(v, 0, 99));
    SetActive(active);
    for (int field : {fld::kDNextVerif, fld::kDLastModif, fld::kDDwnLoaded, fld::kDBfrLstMod,
                      fld::kDVerified, fld::kDBVerified, fld::kSize, fld::kBeforeSize,
                      fld::kStatNumber}) {
        ReplaceNumber(field, 0);
    }
    if (attach) {
        bool automatic = f == "A" || store_.options().ImgAuto;
        SetFrequence(automatic ? "A" : (f == "B" ? "d01d01" : f));
        SetPath(Trim(p).substr(0, 3));
        SetParChged(true);
        SetOnlyIfPar(true);
    } else {
        SetFrequence(f);
        std::string path = std::string(Trim(p)) + c;
        SetPath(path);
        SetChildsPath("");
        if (!r.empty()) SetDownLoadLinks(r);
        SetDownLoadLinksDepth(std::max(0, d));
    }
    if (!t.Commit().ok()) {
        t.Delete();
        return false;
    }
    return true;
}

Status TElement::MoveTo(uint32_t new_parent) {
    ElementKind kind = GetKind();
    if (kind != ElementKind::kFolder && kind != ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "only folders and addresses can be moved"));
    }
    FerrixTable& main = store_.main();
    const uint32_t moved = RecNo();
    TElement target(store_, TableId::kMain);
    if (!target.SetRecNo(new_parent)) {
        return Status::Error(xbase::kErrRecNo, Text(translate("Engine", "no element %1"), new_parent));
    }
    ElementKind target_kind = target.GetKind();
    if (target_kind != ElementKind::kFolder && target_kind != ElementKind::kAgent &&
        target_kind != ElementKind::kAddress) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an element cannot go there"));
    }
    const std::string code(Trim(target.AllocateChildsPath()));
    if (code.empty()) return Status::Error(xbase::kErrWrite, translate("Engine", "the store cannot be changed now"));
    const std::string np = target.GetPath() + code;
    SetRecNo(moved);
    const std::string old_path = GetPath();
    const std::string own = old_path + GetChildsPath();
    if (!GetChildsPath().empty() && StartsWith(np, own)) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "an element cannot go inside itself"));
    }
    std::vector<uint32_t> records{moved};
    size_t deepest = old_path.size();
    if (!GetChildsPath().empty()) {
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
        if (target.SetRecNo(new_parent)) target.CheckChildsPath();
        SetRecNo(moved);
        return Status::Error(xbase::kErrFieldValue,
                             translate("Engine", "it cannot go there: its contents would be nested more than 30 levels deep"));
    }
    SetRecNo(moved);
    uint32_t old_parent = GoParent() ? RecNo() : 0;
    const size_t l = old_path.size();
    for (uint32_t r : records) {
        SetRecNo(r);
        std::string path = GetPath();
        bool agent_changes = path.substr(0, 3) != np.substr(0, 3);
        std::string before = agent_changes && GetKind() == ElementKind::kAddress ? LocalFileName()
                                                                                  : std::string();
        SetPath(np + path.substr(std::min(l, path.size())));
        Commit();
        if (!before.empty()) RenameVersionFiles(store_.fs(), before, LocalFileName());
    }
    SetRecNo(moved);
    store_.Announce(TableId::kMain, moved, ChangeMode::kMoved);
    // The old parent may have lost its last child; made-up folders that are
    // left empty go, up the chain.
    if (old_parent != 0) {
        SetRecNo(old_parent);
        CheckChildsPath();
        while (GetKind() == ElementKind::kFolder && GetChildsPath().empty() &&
               EndsWith(table().GetTrimString(fld::kName), kMadeUpMarker)) {
            uint32_t gone = RecNo();
            store_.Announce(TableId::kMain, gone, ChangeMode::kDeleted);
            table().Delete();
            if (!GoParent()) break;
            CheckChildsPath();
        }
    }
    SetRecNo(moved);
    return Status::Ok();
}

std::string TElement::LocalFileName() {
    const std::string agent = IsInMain() ? GetPath().substr(0, 3) : GetPath();
    if (agent.empty()) return std::string();
    const AgentTable& agents = store_.agents();
    const std::string dir = IsInMain() ? agents.FilesDirOf(agent) : agents.ImgsDirOf(agent);
    if (dir.empty()) return std::string();
    const std::string sv = table().GetTrimString(fld::kSvFileName);
    if (!IsUsableName(sv)) return std::string();
    return dir + sv + ExtensionForType(GetContentType(), GetURL());
}

bool TElement::IsHtml() {
    if (GetKind() != ElementKind::kAddress) return false;
    const std::string t = GetContentType();
    return StartsWith(t, "text/html") || t == "text/xml" || IsFolderPageType(t);
}

bool TElement::IsText() {
    const std::string t = GetContentType();
    return !t.empty() && (StartsWith(t, "text/") || t.find('/') == std::string::npos);
}

bool TElement::IsScript() {
    const std::string t = GetContentType();
    return t == "application/script" || t == "application/x-javascript";
}

bool TElement::IsPdf() { return GetContentType().find("pdf") != std::string::npos; }

bool TElement::IsImage() {
    const std::string t = GetContentType();
    return t == "image/gif" || t == "image/bmp" || t == "image/pjpeg" || t == "image/jpeg" ||
           t == "image/png" || t == "image/x-png";
}

std::string TElement::ComputeDefaultName(std::string_view address, std::string_view title,
                                         bool keep_exact, std::string_view given) {
    const std::string current = table().GetTrimString(fld::kName);
    if (!current.empty() && !EndsWith(current, kMadeUpMarker)) return current;
    if (!IsInMain()) {
        std::string a = ToSlashes(GetEffectiveAddress());
        std::string name = FilePart(RemoveTrailingSeparator(StripFragment(a)));
        auto q = name.find('?');
        if (q != std::string::npos) name.resize(q);
        if (name.empty()) name = FilePart(RemoveTrailingSeparator(FolderPart(a)));
        if (name.empty()) name = UrlHost(a);
        return name;
    }
    const std::string suffix =
        (keep_exact || StartsWith(address, "file:")) ? std::string() : std::string(" ");
    std::string name;
    if (!Trim(given).empty()) {
        name = std::string(Trim(given));
    } else {
        const std::string type = TypeForExtension(ExtensionOf(address));
        std::string t(title.substr(0, title.find_first_of("\r\n")));
        t = std::string(Trim(t));
        if (t.empty() || (!type.empty() && type != "text/html" && type != "text/xml" &&
                          suffix == " ")) {
            // A name is shown everywhere: never with a password in it.
            name = FileNameFromAddress(MaskPassword(address)) + suffix;
        } else {
            name = t + suffix;
        }
    }
    // Another address under the same parent already has this name: keep
    // the current one.
    FerrixTable& main = store_.main();
    const uint32_t here = RecNo();
    main.SetOrder(tag::kPath);
    bool taken = false;
    if (main.SeekFound(GetPaddedPath() + "T" + Lower(TrimRight(name)))) taken = main.RecNo() != here;
    main.Go(here);
    if (taken && !current.empty()) return GetName();
    return name;
}

void TElement::CreateChild(std::string_view text, int child_flag) {
    std::string entry(text);
    auto sep = entry.find(kPairSeparator);
    std::string address = entry.substr(0, sep);
    std::string title = sep == std::string::npos ? std::string() : entry.substr(sep + 1);
    if (!MakeNewChild()) return;
    if (address.find("??") != std::string::npos) SetFrequence("B");
    SetKind(ElementKind::kAddress);
    SetName(ComputeDefaultName(address, title, false, {}));
    SetURL(StripFragment(address));
    SetNextVerify(kAsSoonAsPossible - Now());
    if (child_flag == flag::kFromPopup || child_flag == flag::kIsFrame) SetStatus(child_flag, true);
    Commit();
    const uint32_t child = RecNo();
    store_.Announce(TableId::kMain, child, ChangeMode::kCreated);
}

bool TElement::LinkAllowed(const std::string& address, const LinkRules& rules) {
    return LinkPassesRules(rules, address, store_.events().is_black_listed);
}

void TElement::MakeChildrenFrom(const std::vector<std::string>& found, double date, bool frames) {
    const uint32_t parent = RecNo();
    const LinkRules rules = ParseLinkRules();
    const int depth = GetLinkDepth();
    const std::string parent_address = GetEffectiveAddress();
    bool gave_childs_path = false;
    TElement probe(store_, TableId::kMain);
    // Links to parts of one page ("index.html#a", "index.html#b") are one
    // address: it is looked at once.
    std::unordered_set<std::string> seen;
    for (const std::string& entry : found) {
        std::vector<std::string> parts;
        for (size_t start = 0;;) {
            size_t end = entry.find(kPairSeparator, start);
            parts.push_back(entry.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        // "page.html#part" is the page itself: the fragment goes before
        // the look-up, as it would go when the address is stored.
        const std::string address = StripFragment(parts[0]);
        if (address.empty() || !seen.insert(address).second) continue;
        const std::string text = parts.size() > 1 ? parts[1] : "";
        const std::string title = parts.size() > 2 ? parts[2] : "";
        if (!MayFetchFor(address, parent_address)) continue;
        if (!frames) {
            if (!LinkAllowed(address, rules)) continue;
        } else {
            const auto& black = store_.events().is_black_listed;
            if (black && black(address)) continue;
        }
        if (probe.FindURL(address)) continue;
        SetRecNo(parent);
        bool gave = false;
        const bool made = MakeNewChild(&gave);
        gave_childs_path = gave_childs_path || gave;
        if (!made) break;  // no room below this page
        SetKind(ElementKind::kAddress);
        SetName(ComputeDefaultName(address, text, false, {}));
        if (StartsWith(title, "Add2QlpNotes")) {
            SetUserNotes(Trim(std::string_view(title).substr(std::min<size_t>(12, title.size()))));
        }
        SetURL(address);
        if (frames) {
            SetStatus(flag::kIsFrame, true);
            SetDownLoadLinksDepth(depth);
        }
        SetNextVerify(date);
        Commit();
        store_.Announce(TableId::kMain, RecNo(), ChangeMode::kCreated);
    }
    SetRecNo(parent);
    if (gave_childs_path) store_.Announce(TableId::kMain, parent, ChangeMode::kChildren);
}

void TElement::MakeChildrenFromLinks(double date) { MakeChildrenFrom(links_, date, false); }
void TElement::MakeChildrenFromFrames(double date) { MakeChildrenFrom(frames_, date, true); }

void TElement::QueueForAnalysis(double priority) {
    if (IsHtml() && store_.events().queue_for_analysis) {
        store_.events().queue_for_analysis(RecNo(), priority);
    }
}

int TElement::BrowserFlags() {
    int f = 1024;
    if (GetDownLoadImages()) f += 1;
    if (GetStatus(flag::kVideos)) f += 2;
    if (GetStatus(flag::kSounds)) f += 4;
    if (!GetStatus(flag::kScripts)) f += 8;
    if (!GetStatus(flag::kJava)) f += 16;
    if (!GetStatus(flag::kActiveX)) f += 96;
    return f;
}

int TElement::DisplayMarker() {
    if (IsInMain() && !GetUserNotes().empty()) return 0;
    if (!GetActive()) return 2;
    ElementKind kind = GetKind();
    int n = GetStatusNumber();
    if ((kind == ElementKind::kAddress || kind == ElementKind::kAttached) && n != 0 &&
        (n < 200 || n > 399)) {
        return 1;
    }
    if (IsInMain() && (GetStatus(flag::kAlarmAlways) || GetStatus(flag::kAlarmOnce)) &&
        !GetAlarmSearch().empty()) {
        return 3;
    }
    return 255;
}

}  // namespace quillop::store
