/*
 * Keeps the two domain lists of the Domains dialog, each with the text it was loaded from. Load
 * parses both texts into sorted entries without repeats. Merge, called for each further element of
 * a group, compares raw texts and drops a list that does not match. Add, Replace and Remove edit
 * one list and sort it again, and Text joins a list back with ";".
 */
#include "options/domains.h"

#include <algorithm>

#include "base/text.h"
#include "store/link_rules.h"

namespace quillop::options {

using store::ParseMasks;

namespace {

// A blank text gives no entries. Otherwise ParseMasks splits the text, and each entry is trimmed
// with blank entries skipped.
std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> out;
    if (Trim(text).empty()) return out;
    for (const std::string& entry : ParseMasks(text, false)) {
        if (!Trim(entry).empty()) out.emplace_back(Trim(entry));
    }
    return out;
}

}  // namespace

// Sorting first puts equal entries side by side, which std::unique needs in order to drop every
// repeat.
void DomainLists::Tidy(std::vector<std::string>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void DomainLists::Load(std::string_view include, std::string_view exclude) {
    include_text_ = std::string(include);
    exclude_text_ = std::string(exclude);
    include_ = Entries(include);
    exclude_ = Entries(exclude);
    Tidy(include_);
    Tidy(exclude_);
    include_differs_ = exclude_differs_ = false;
}

void DomainLists::Merge(std::string_view include, std::string_view exclude) {
    // The test compares the loaded texts, not the parsed entries, so "a;b" and "b;a" count as
    // differing. Once the flag is set it stays set for the rest of the group.
    if (include_text_ != include) {
        include_text_.clear();
        include_.clear();
        include_differs_ = true;
    }
    if (exclude_text_ != exclude) {
        exclude_text_.clear();
        exclude_.clear();
        exclude_differs_ = true;
    }
}

void DomainLists::Add(bool include, std::string_view text) {
    const std::string entry(Trim(text));
    if (entry.empty()) return;
    Of(include).push_back(entry);
    Tidy(Of(include));
}

void DomainLists::Replace(bool include, size_t index, std::string_view text) {
    std::vector<std::string>& list = Of(include);
    const std::string entry(Trim(text));
    // An index out of range or a blank text leaves the list unchanged. After the edit the list is
    // sorted again, so the entry may move away from index.
    if (index >= list.size() || entry.empty()) return;
    list[index] = entry;
    Tidy(list);
}

void DomainLists::Remove(bool include, const std::vector<size_t>& indexes) {
    std::vector<std::string>& list = Of(include);
    std::vector<size_t> sorted = indexes;
    // Erasing from the highest index down keeps the lower indexes valid: removing {0, 2} from [a,
    // b, c] erases c and then a, leaving [b]. Indexes out of range are skipped.
    std::sort(sorted.rbegin(), sorted.rend());
    for (size_t i : sorted) {
        if (i < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::string DomainLists::Text(bool include) const {
    std::string out;
    for (const std::string& entry : list(include)) {
        if (!out.empty()) out += ';';
        out += entry;
    }
    return out;
}

}  // namespace quillop::options
