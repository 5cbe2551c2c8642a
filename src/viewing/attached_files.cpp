/*
 * Chooses the IMG records that an attached-files query lists. AttachedPrefix derives the site or
 * server prefix from a page address. FindAttachedFiles handles three cases: page mode follows the
 * lookup's requested-file pairs, the site and server modes walk IMG in URL order within the prefix
 * key, and every other filter walks all records through MatchesAttachedQuery.
 */
#include "viewing/attached_files.h"

#include "base/text.h"
#include "store/address_codec.h"
#include "store/agents.h"
#include "store/url_resolve.h"

namespace quillop::viewing {

using store::ExtractServerName;
using store::FolderOfAddress;
using store::WithoutCredentials;

using store::TableId;
using store::TElement;

namespace {

// Prefixes are cut to this length, so that the match test agrees with the URL scope used by
// FindAttachedFiles.
constexpr size_t kPrefixKey = 235;  // of the URL tag's key


}  // namespace

std::string AttachedPrefix(AttachedFilter filter, const std::string& page) {
    // Site mode uses the folder of the address without credentials, and server mode uses the
    // server name; the other filters get an empty prefix.
    if (filter == AttachedFilter::kSite) return FolderOfAddress(WithoutCredentials(page));
    if (filter == AttachedFilter::kServer) return ExtractServerName(page);
    return {};
}

bool MatchesAttachedQuery(store::Store& store, TElement& file, const AttachedQuery& q) {
    switch (q.filter) {
        // Page mode is resolved from the lookup's requested files, never record by record.
        case AttachedFilter::kPage: return false;
        case AttachedFilter::kSite:
        case AttachedFilter::kServer:
            // An empty prefix matches nothing; both sides are compared in lower case.
            return !q.prefix.empty() &&
                   StartsWith(Lower(file.GetURL()), Lower(q.prefix.substr(0, kPrefixKey)));
        case AttachedFilter::kAgent: return file.GetPath() == q.agent;
        case AttachedFilter::kOpenAgents: return store.agents().IsAgentOpen(file.GetPath());
        case AttachedFilter::kAll: return true;
    }
    return false;
}

std::vector<uint32_t> FindAttachedFiles(store::Store& store, StoredLookup& lookup, const AttachedQuery& q,
                                        std::vector<std::string>* missing) {
    std::vector<uint32_t> found;
    xbase::Table& img = store.img();
    // Both guards restore the positions of IMG and MAIN when the function returns.
    xbase::KeepPlace keep_img(img);
    xbase::KeepPlace keep_main(store.main());
    TElement file(store, TableId::kImg);
    if (q.filter == AttachedFilter::kPage) {
        const std::string page = Lower(q.page);
        for (const AddressPairs::Pair& p : lookup.requested_files().pairs()) {
            // Only the pairs whose page, lowercased and without credentials, equals the query's
            // page are used.
            if (Lower(WithoutCredentials(p.second)) != page) continue;
            if (file.FindURL(p.first) && !img.Deleted()) {
                // A file requested twice is listed once, and a deleted or unfound file goes to
                // `missing`.
                if (std::find(found.begin(), found.end(), file.RecNo()) == found.end()) found.push_back(file.RecNo());
            } else if (missing != nullptr) {
                missing->push_back(p.first);
            }
        }
        return found;
    }
    if (q.filter == AttachedFilter::kSite || q.filter == AttachedFilter::kServer) {
        if (q.prefix.empty()) return found;
        const std::string key = Lower(q.prefix.substr(0, kPrefixKey));
        // The walk uses the URL order, scoped to the lowercase key, so records come in address
        // order.
        img.SetOrder(store::tag::kURL);
        img.SetScope(key, key);
        // The walk stops at the end of the table or at the first failed move, keeping what it has
        // found.
        for (bool at = img.GoTop().ok() && !img.Eof(); at; at = img.Skip().ok() && !img.Eof()) {
            if (!img.Deleted()) found.push_back(img.RecNo());
        }
        return found;
    }
    img.SetOrder(0);
    // Every other filter walks all of IMG and tests each record that is not deleted.
    for (bool at = img.GoTop().ok() && !img.Eof(); at; at = img.Skip().ok() && !img.Eof()) {
        if (!img.Deleted() && MatchesAttachedQuery(store, file, q)) found.push_back(img.RecNo());
    }
    return found;
}

}  // namespace quillop::viewing
