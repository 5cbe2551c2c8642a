/*
 * Builds what the black-list dialog proposes from the addresses of the selected elements, and
 * counts the live records a chosen beginning of addresses would cover. CountCovered lowers the
 * beginning and counts MAIN, then IMG, each through its URL tag, from the place a seek on that tag
 * leaves the table.
 */
#include "application/black_list_proposals.h"

#include "base/text.h"
#include "search/scopes.h"
#include "store/store.h"
#include "store/store_tables.h"
#include "store/url_resolve.h"
#include "xbase/table.h"

namespace quillop::application {

using store::ServerOf;

std::string CommonBeginning(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    std::string common = texts.front();
    for (const std::string& t : texts) {
        size_t n = 0;
        while (n < common.size() && n < t.size() && common[n] == t[n]) ++n;
        common.resize(n);
    }
    return common;
}

BlackListProposals ProposeBlackListEntries(const std::vector<std::string>& addresses) {
    BlackListProposals p;
    p.selection = CommonBeginning(addresses);
    p.single = addresses.size() == 1;
    if (p.single) {
        p.site = search::SitePrefix(addresses.front());
        while (!p.site.empty() && (p.site.back() == '/' || p.site.back() == '\\')) p.site.pop_back();
        p.server = ServerOf(addresses.front());
    }
    return p;
}

namespace {

size_t CountIn(store::FerrixTable& table, const std::string& prefix) {
    if (!table.is_open()) return 0;
    xbase::KeepPlace keep(table);
    // A table whose URL order cannot be set, or whose seek fails, counts zero.
    if (!table.SetOrder(store::tag::kURL).ok()) return 0;
    if (!table.Seek(prefix).ok()) return 0;
    size_t n = 0;
    // The tag holds the first 150 characters in lower case.
    const std::string compared = prefix.substr(0, 150);
    // The walk stops at the first address that no longer begins with the prefix; deleted records
    // are passed without being counted.
    while (!table.Eof() && StartsWith(Lower(table.GetString(store::fld::kURL)), compared)) {
        if (!table.Deleted()) ++n;
        if (!table.Skip(1).ok()) break;
    }
    return n;
}

}  // namespace

CoveredCount CountCovered(store::Store& store, std::string_view beginning) {
    CoveredCount c;
    if (beginning.size() < 9) return c;
    // The tag is compared in lower case, so the prefix is lowered too.
    const std::string prefix = Lower(beginning);
    c.documents = CountIn(store.main(), prefix);
    c.attached = CountIn(store.img(), prefix);
    return c;
}

}  // namespace quillop::application
