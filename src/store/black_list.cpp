/*
 * Keeps the black list table and, beside it, an in-memory set of the entries that take part in
 * look-ups. Add, Remove, SetActive and SetAddress each write through the table and then call
 * Normalise. Normalise walks the entries in address order, marks entries that begin with an
 * earlier active one as covered, and flags the set as stale. Contains rebuilds the set from the
 * table on the first look-up after that and then tests the address's beginnings. The methods that
 * walk the table put its cursor back on the record it was on.
 */
#include "store/black_list.h"

#include "base/text.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::store {

namespace {

// Field numbers used below: kUrl holds the address text and kOpt the one-character state.
constexpr int kUrl = 1, kOpt = 2;
// Add and SetAddress store at most this many characters, so keys are cut to the same length and a
// longer address is matched on its first 100 characters only.
constexpr size_t kKeyLength = 100;
constexpr int kTagByAddress = 1;  // URLI: Lower(URL)

std::string Key(std::string_view address) {
    std::string key = Lower(TrimRight(address));
    if (key.size() > kKeyLength) key.resize(kKeyLength);
    return key;
}

}  // namespace

std::string BlackListAddress(std::string_view text) {
    std::string out(Trim(text));
    const std::string lower = Lower(out);
    if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://") && !StartsWith(lower, "ftp://")) {
        out = "http://" + out;
    }
    return out;
}

// lengths_ is ordered, so the loop tries each stored length from the shortest and stops at the
// first one longer than the key. With entries of 12 and 20 characters and a 15-character key, only
// substr(0, 12) is tried. An empty key matches nothing.
bool BlackList::Contains(std::string_view address) {
    if (stale_) Rebuild();
    const std::string key = Key(address);
    if (key.empty()) return false;
    for (size_t n : lengths_) {
        if (n > key.size()) break;
        if (active_.count(key.substr(0, n))) return true;
    }
    return false;
}

// stale_ is cleared before the open check, so a closed table leaves an empty set until the next
// change or Invalidate. Records are read by number, so no index order is needed. Deleted and
// switched-off ('N') entries are skipped, but covered (' ') entries still enter the set. The scan
// stops at the first record it cannot reach.
void BlackList::Rebuild() {
    active_.clear();
    lengths_.clear();
    stale_ = false;
    if (!table_.is_open()) return;
    const uint32_t keep = table_.RecNo();
    for (uint32_t r = 1; r <= table_.RecCount(); ++r) {
        if (!table_.Go(r).ok()) break;
        if (table_.Deleted() || table_.GetByte(kOpt) == 'N') continue;
        const std::string key = Key(table_.GetTrimString(kUrl));
        if (key.empty()) continue;
        active_.insert(key);
        lengths_.insert(key.size());
    }
    if (keep != 0) table_.Go(keep);
}

// Walks by the address tag to get address order, then restores the previous order and record.
std::vector<BlackListEntry> BlackList::Entries() {
    std::vector<BlackListEntry> out;
    if (!table_.is_open()) return out;
    const uint32_t keep = table_.RecNo();
    const int order = table_.IndexOrd();
    table_.SetOrder(kTagByAddress);
    for (Status s = table_.GoTop(); s.ok() && !table_.Eof(); s = table_.Skip(1)) {
        if (table_.Deleted()) continue;
        out.push_back({table_.RecNo(), table_.GetTrimString(kUrl), table_.GetByte(kOpt)});
    }
    table_.SetOrder(order);
    if (keep != 0) table_.Go(keep);
    return out;
}

// Numbers that are 0 or past the last record are refused before the cursor moves; a deleted record
// is refused after the move, so the cursor stays on it.
Status BlackList::Go(uint32_t recno) {
    if (recno == 0 || recno > table_.RecCount()) {
        return Status::Error(xbase::kErrRecNo, Text(translate("Engine", "no black list entry %1"), recno));
    }
    Status s = table_.Go(recno);
    if (s.ok() && table_.Deleted()) s = Status::Error(xbase::kErrRecNo, Text(translate("Engine", "black list entry %1 is deleted"), recno));
    return s;
}

Result<uint32_t> BlackList::Add(std::string_view address) {
    const std::string text = BlackListAddress(address);
    if (Trim(address).empty() || text.size() <= 8) {
        return Status::Error(xbase::kErrFieldValue, translate("Engine", "a black list entry needs more than 8 characters"));
    }
    Status s = table_.AppendBlank();
    if (s.ok()) s = table_.ReplaceString(kUrl, text.substr(0, kKeyLength));
    if (s.ok()) s = table_.ReplaceString(kOpt, "O");
    if (s.ok()) s = table_.Commit();
    if (!s.ok()) return s;
    const uint32_t recno = table_.RecNo();
    s = Normalise();
    if (!s.ok()) return s;
    return recno;
}

// Deleting an entry can uncover the entries it covered, so the states are worked out again.
Status BlackList::Remove(uint32_t recno) {
    Status s = Go(recno);
    if (s.ok()) s = table_.Delete();
    if (s.ok()) s = Normalise();
    return s;
}

// After this, Normalise turns an 'O' into ' ' when a shorter active entry begins it.
Status BlackList::SetActive(uint32_t recno, bool on) {
    Status s = Go(recno);
    if (s.ok()) s = table_.ReplaceString(kOpt, on ? "O" : "N");
    if (s.ok()) s = table_.Commit();
    if (s.ok()) s = Normalise();
    return s;
}

// Unlike Add, this stores the trimmed text with no scheme added.
Status BlackList::SetAddress(uint32_t recno, std::string_view address) {
    if (Trim(address).empty()) return Status::Ok();  // an empty text changes nothing
    Status s = Go(recno);
    if (s.ok()) s = table_.ReplaceString(kUrl, std::string(Trim(address)).substr(0, kKeyLength));
    if (s.ok()) s = table_.Commit();
    if (s.ok()) s = Normalise();
    return s;
}

Status BlackList::Normalise() {
    // Set first, so that even a pass that fails leads to a rebuild at the next look-up.
    stale_ = true;
    const uint32_t keep = table_.RecNo();
    const int order = table_.IndexOrd();
    Status s = table_.SetOrder(kTagByAddress);
    std::string covering;  // the last active entry, lower-case
    // The walk starts only if SetOrder succeeded; the first error ends it and is returned.
    for (s = s.ok() ? table_.GoTop() : s; s.ok() && !table_.Eof(); s = table_.Skip(1)) {
        if (table_.Deleted()) continue;
        const std::string key = Lower(table_.GetTrimString(kUrl));
        const char state = table_.GetByte(kOpt);
        char wanted = state;
        if (!covering.empty() && StartsWith(key, covering)) {
            wanted = ' ';
        } else if (state != 'N') {
            wanted = 'O';
            covering = key;
        }
        if (wanted != state) {
            s = table_.ReplaceString(kOpt, std::string(1, wanted));
            if (s.ok()) s = table_.Commit();
        }
    }
    table_.SetOrder(order);
    // The cursor is restored only when the remembered record still exists.
    if (keep != 0 && keep <= table_.RecCount()) table_.Go(keep);
    return s;
}

}  // namespace quillop::store
