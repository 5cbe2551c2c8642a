// Where a search looks: the record lists of its scopes (the sites of
// elements, the open agents, every agent) and the age filter that thins a
// list in slices. The other scopes (the results already found, the
// command target at a depth) are lists their owners already hold.
//
// Everything here reads MAIN and runs on the thread that owns the store;
// the table's place is put back afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::store {
class Store;
}

namespace quillop::search {

// The prefix that stands for an address's site: the address without its
// query string and without a user name part ending in "@", cut after its
// last "/" beyond the tenth character; a last path segment without an
// extension is taken as a folder.
std::string SitePrefix(std::string_view address);

// The elements of `selected`, then for each of them with an address every
// record whose address begins with its site prefix, other than those with
// the element's own address. The records are found by a seek on the
// address tag, never through an expression built from the address.
std::vector<uint32_t> SitesScope(store::Store& store, const std::vector<uint32_t>& selected);

// Every record of the open agents (`open_only`) or of every agent, in the
// order of the "Path" tag.
std::vector<uint32_t> AgentsScope(store::Store& store, bool open_only);

// Keeps, of a list, the documents whose content is HTML or text and whose
// modification date lies between now − `max_days` and now − `min_days`
// (a limit of 0 is none). Works from the end of the list, `slice` records
// per Step, so that a window stays responsive.
class AgeFilter {
public:
    AgeFilter(store::Store& store, std::vector<uint32_t> list, int min_days, int max_days, double now);
    // One slice; true once the whole list is filtered.
    bool Step(size_t slice = 251);
    void Finish() {
        while (!Step()) {
        }
    }
    bool done() const { return next_ == 0; }
    // The list: filtered behind the point reached, as given before it.
    const std::vector<uint32_t>& list() const { return list_; }
    std::vector<uint32_t> Take() { return std::move(list_); }

private:
    store::Store& store_;
    std::vector<uint32_t> list_;
    size_t next_;  // the records before this index are still to be filtered
    int min_days_, max_days_;
    double now_;
};

}  // namespace quillop::search
