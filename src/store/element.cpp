/*
 * Reads and writes one element record, the one under the table cursor of the main or
 * attached-files table chosen by table_id_, through the Store. Most setters only replace a field
 * and leave the Commit to the caller; SetName, SetURL, SetLocation, SetContentType and SetVarPar
 * commit themselves. An address is split between a 150-character field and a memo, the status is
 * packed as four bytes of bits, and the notes memo carries numbered parameters between markers.
 * GoParent leaves the main cursor on the parent, while GetFolderPath and ComputeDefaultName put it
 * back where it was.
 */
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

// Parameter n is written as kParStart, n, "<", the value, then kParEnd. The kOld pair is an
// earlier form that GetVarPar rewrites into this one.
constexpr std::string_view kParStart = "P\xC3\xA0r";  // "Pàr"
constexpr std::string_view kParEnd = ">P\xC3\xA0r";
constexpr std::string_view kOldStart = "Auto5earch<";
constexpr std::string_view kOldEnd = ">Auto5earch";
constexpr uint32_t kFillerBits = 0x01010101;

bool IsFolderCode(const std::string& is_file) { return is_file == "F"; }

}  // namespace

// Takes the first four characters, pads them with blanks and packs them with the first character
// in the lowest byte: "AB" gives 0x20204241.
uint32_t StatusBits(std::string_view field) {
    std::string padded(field.substr(0, std::min<size_t>(4, field.size())));
    padded.resize(4, ' ');
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<unsigned char>(padded[i])} << (8 * i);
    return v;
}

// The reverse of StatusBits, after kFillerBits is OR-ed in so that no byte written is zero. Bits
// 0x00000002 with width 4 give the bytes 0x03, 0x01, 0x01, 0x01. A width over 4 still writes only
// 4 characters.
std::string StatusField(uint32_t bits, size_t width) {
    bits |= kFillerBits;
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(width, 4); ++i) {
        out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
    return out;
}

// Addresses of up to 150 bytes stay whole, with an empty rest. For a longer one, the cut is placed
// on a UTF-8 boundary and then moved back over blanks and control characters. The field is read
// back trimmed, so blanks left at its end would be lost; moving them into the memo keeps them. The
// rest is bounded so that both parts together stay within kMaxAddress. A 200-byte address with no
// blanks splits into 150 and 50.
std::pair<std::string, std::string> SplitAddress(std::string_view address) {
    if (address.size() <= 150) return {std::string(address), std::string()};
    size_t cut = Utf8CutLength(address, 150);
    while (cut > 0 && static_cast<unsigned char>(address[cut - 1]) <= 0x20) --cut;
    std::string_view rest = address.substr(cut);
    rest = rest.substr(0, Utf8CutLength(rest, kMaxAddress - cut));
    return {std::string(address.substr(0, cut)), std::string(rest)};
}

TElement::TElement(Store& store, TableId table) : store_(store), table_id_(table) {}

// Does nothing when the cursor is already on the record; 0 always goes through GoToRecord.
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

// Anything outside the main table is an attachment, and main record 1 is the root. A folder-coded
// record with an empty path sits at the top level, so it is an agent.
ElementKind TElement::GetKind() {
    if (!IsInMain()) return ElementKind::kAttached;
    if (table().RecNo() == 1) return ElementKind::kRoot;
    if (IsFolderCode(table().GetString(fld::kIsFile))) {
        return GetPath().empty() ? ElementKind::kAgent : ElementKind::kFolder;
    }
    return ElementKind::kAddress;
}

// Acts on main records only. Agents and folders get kNeverDueDate for their next check, and kRoot
// or kAttached changes nothing. Nothing is committed here.
void TElement::SetKind(ElementKind kind) {
    if (!IsInMain()) return;
    if (kind == ElementKind::kAddress) {
        Replace(fld::kIsFile, "T");
    } else if (kind == ElementKind::kAgent || kind == ElementKind::kFolder) {
        Replace(fld::kIsFile, "F");
        ReplaceNumber(fld::kDNextVerif, kNeverDueDate);
    }
}

// A stored marker turns back into the trailing blank that SetName took from the name, so a made-up
// name keeps its blank through a write and a read.
std::string TElement::GetName() {
    std::string name = table().GetTrimString(fld::kName);
    if (EndsWith(name, kMadeUpMarker)) name.replace(name.size() - kMadeUpMarker.size(), 2, " ");
    return name;
}

// The base is cut on a UTF-8 boundary so that it and the marker fit in the field's width.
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

// The trimmed field followed by the memo rest gives the whole address that SplitAddress divided.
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
    // An unchanged address returns before anything is reset, so setting the same address again
    // keeps its dates, sizes and messages.
    if (s == GetURL()) return;
    auto [first, rest] = SplitAddress(s);
    Replace(fld::kURL, first);
    ReplaceMemo(fld::kURL2, rest);
    // A new address resets every check and download date, the status number, both sizes and the
    // messages, and becomes due as soon as possible.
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

// Cut on a UTF-8 boundary to kMaxMessages; not committed.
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

// Agents and folders keep the date SetKind gave them; the others get one from their own frequency.
void TElement::SetNextVerify(double x) {
    ElementKind kind = GetKind();
    if (kind == ElementKind::kAgent || kind == ElementKind::kFolder) return;
    ReplaceNumber(fld::kDNextVerif, NextVerifyFor(GetFrequency(), Now(), x));
}

// Gathers the record's facts for ComputeNextVerify together with the store's VerifyAtLeast option.
// The frequency and the time come from the caller, so a date can be worked out for another
// frequency without writing anything.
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

// An empty type is ignored. A GIF or JPEG type already stored is never replaced.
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

// The field is written only when the bit actually changes; nothing is committed.
void TElement::SetStatus(int bit, bool value) {
    uint32_t bits = StatusBits(table().GetString(fld::kStatus));
    if (((bits >> bit) & 1u) == (value ? 1u : 0u)) return;
    bits = value ? bits | (1u << bit) : bits & ~(1u << bit);
    Replace(fld::kStatus,
            StatusField(bits, static_cast<size_t>(table().FieldAt(fld::kStatus).width)));
}

// Clamped to 0..99. Lowering the count on an address deletes the version files k = n+2 through
// current+1: going from 5 to 2 removes k = 4, 5 and 6.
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

// An agent's own code is its ChildsPath; any other element is under the agent named by the first
// three characters of its path.
std::string TElement::GetAgentPath() {
    if (GetKind() == ElementKind::kAgent) return GetChildsPath();
    return GetPath().substr(0, 3);
}

// Climbs with GoParent and collects names until the root or a failed step, then returns to the
// starting record. The names are joined from the top down, each followed by "/", as in
// "Agent/Sub/". Outside the main table this is the stored path.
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

// The reverse of ParseLinkRules. When both mask kinds are given, only the include masks are
// written.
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

// For n < 0 this answers the text after the last closing marker, or the whole memo when there is
// none. For n ≥ 0 the memo must begin with kParStart, and a missing closing marker takes the rest.
// A memo of kParStart, "1<12", kParEnd, "Note" gives "12" for 1 and "Note" for -1.
std::string TElement::GetVarPar(int n) {
    if (!IsInMain()) return std::string();
    std::string memo = Memo(fld::kNotes);
    // The text between the old markers becomes parameter 0 and is written back and committed, so a
    // read can change the record.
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

// A block that is present is removed and the new one is inserted at the same place, or at the
// front when there was none; an empty value only removes it. For n < 0, everything after the last
// closing marker is replaced.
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

// Answers parameter 1 read as a number, or 0 when it is missing or not numeric.
int TElement::GetChangedWords() {
    std::string v = GetVarPar(1);
    bool ok = false;
    double n = ParseNumber(v, &ok);
    return ok ? static_cast<int>(n) : 0;
}

// Written only for records outside the main table, as is SetOnlyIfPar below.
void TElement::SetParChged(bool b) {
    if (!IsInMain()) table().ReplaceLogical(fld::kParChged, b);
}

void TElement::SetOnlyIfPar(bool b) {
    if (!IsInMain()) table().ReplaceLogical(fld::kOnlyIfPar, b);
}

// A path joins the three-character codes of the ancestors. For "ABCDEF", the parent is the main
// record whose Path is "ABC" and whose ChildsPath is "DEF", found by seeking on the path tag and
// scanning the records with that path. On failure the cursor goes to record 0. The cursor is left
// there and the main order stays on the path tag, so callers restore both as needed.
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

// Main elements use their agent's files folder; attachments, whose path is the agent code, use its
// images folder. The answer is empty when there is no agent, no folder, or no usable saved name.
// The extension comes from the content type and the URL.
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

// A type with no "/" counts as text.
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

// A stored name without the marker is kept. An attachment is named by the last part of its
// effective address with the query dropped, falling back to its folder part and then its host. In
// the main table a given name wins. Otherwise the first line of the title is used, unless it is
// empty or, for a made-up name, the extension shows a type other than HTML or XML; then the name
// comes from the address. The trailing blank marks a made-up name, except with keep_exact or
// "file:" addresses.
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
    // The key is the padded path, "T" as for addresses, then the lower-case name. It counts as
    // taken only when another record has it, and the main cursor is put back afterwards.
    if (main.SeekFound(GetPaddedPath() + "T" + Lower(TrimRight(name)))) taken = main.RecNo() != here;
    main.Go(here);
    if (taken && !current.empty()) return GetName();
    return name;
}

// Only HTML elements are queued, and only when a handler is set.
void TElement::QueueForAnalysis(double priority) {
    if (IsHtml() && store_.events().queue_for_analysis) {
        store_.events().queue_for_analysis(RecNo(), priority);
    }
}

// Starts at 1024 and adds a value per setting. With images and scripts allowed and everything else
// off, the result is 1024 + 1 + 16 + 96 = 1137.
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

// The checks run in order and the first match wins. Notes give 0 and an inactive element gives 2.
// An address or attachment whose status is not 0 and lies outside 200..399 gives 1: 404 gives 1,
// while 301 goes on. An alarm with search text gives 3, and anything else gives 255.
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
