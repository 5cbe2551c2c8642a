// Which attached files (IMG records) the attached-files view lists: those a
// page asked for when it was last shown, those whose address begins with
// the page's folder, its server or a prefix the user typed, those of the
// page's agent, of the open agents, or all of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/element.h"
#include "viewing/stored_lookup.h"

namespace quillop::viewing {

// In the order of the view's filter list.
enum class AttachedFilter { kPage = 0, kSite, kServer, kAgent, kOpenAgents, kAll };

struct AttachedQuery {
    AttachedFilter filter = AttachedFilter::kPage;
    std::string page;    // the page's address, without user information
    std::string agent;   // the page's agent code
    std::string prefix;  // kSite and kServer: what addresses begin with (none: no file)

    bool operator==(const AttachedQuery&) const = default;
};

// The prefix kSite or kServer starts with for `page`.
std::string AttachedPrefix(AttachedFilter filter, const std::string& page);

// The IMG records the query lists, in the order of their addresses (page
// mode: in the order the page asked for them). In page mode, `missing`
// (may be null) gets the addresses the page asked for that are not stored.
// MAIN's and IMG's places are kept.
std::vector<uint32_t> FindAttachedFiles(store::Store& store, StoredLookup& lookup,
                                        const AttachedQuery& query, std::vector<std::string>* missing);

// Whether one attached file belongs to a query other than page mode.
bool MatchesAttachedQuery(store::Store& store, store::TElement& file, const AttachedQuery& query);

}  // namespace quillop::viewing
