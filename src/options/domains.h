// The model of the Domains dialog: the lists of what links to follow
// contain and what links to exclude contain, edited entry by entry, kept
// sorted and without repeats, and joined with ";" on "Ok". For grouped
// elements whose lists differ, a list starts empty and is applied only
// when the user fills it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillop::options {

class DomainLists {
public:
    void Load(std::string_view include, std::string_view exclude);
    // A further element of a grouped edit: a list it does not share is
    // emptied and marked as differing.
    void Merge(std::string_view include, std::string_view exclude);

    // Each takes the list to edit: true for the links to follow.
    void Add(bool include, std::string_view text);
    void Replace(bool include, size_t index, std::string_view text);
    void Remove(bool include, const std::vector<size_t>& indexes);

    const std::vector<std::string>& list(bool include) const { return include ? include_ : exclude_; }
    bool differs(bool include) const { return include ? include_differs_ : exclude_differs_; }
    // The texts "Ok" gives back.
    std::string Text(bool include) const;

private:
    std::vector<std::string>& Of(bool include) { return include ? include_ : exclude_; }
    static void Tidy(std::vector<std::string>& list);

    std::string include_text_, exclude_text_;
    std::vector<std::string> include_, exclude_;
    bool include_differs_ = false, exclude_differs_ = false;
};

}  // namespace quillop::options
