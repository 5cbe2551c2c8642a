/*
 * Computes the record lists that a search scope covers, all read from MAIN through its tags.
 * SitePrefix reduces an address to its site. SitesScope widens a selection with every record whose
 * address begins with that prefix, found by seeking the URL tag. AgentsScope walks the Path tag.
 * AgeFilter thins a given list in place, one slice per Step, from the end towards the start. Each
 * function holds a KeepPlace on MAIN while it moves through the table.
 */
#include "search/scopes.h"

#include <algorithm>

#include "base/text.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_tables.h"

namespace quillop::search {

std::string SitePrefix(std::string_view address) {
    std::string a(address.substr(0, address.find('?')));
    const size_t scheme = a.find("://");
    const size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t path = a.find('/', host);
    const size_t at = a.rfind('@', path == std::string::npos ? a.size() : path);
    if (at != std::string::npos && at >= host) a.erase(host, at + 1 - host);
    const size_t last = a.rfind('/');
    if (last == std::string::npos || last < host) {
        a += '/';
    } else if (a.find('.', last) == std::string::npos) {
        if (a.back() != '/') a += '/';
    }
    const size_t cut = a.rfind('/');
    if (cut != std::string::npos && cut >= 10) a.resize(cut + 1);
    return a;
}

std::vector<uint32_t> SitesScope(store::Store& store, const std::vector<uint32_t>& selected) {
    store::FerrixTable& main = store.main();
    xbase::KeepPlace keep(main);
    std::vector<uint32_t> list = selected;
    // Indexed by record number, so each record enters the list at most once across every selected
    // element.
    std::vector<bool> listed(main.RecCount() + 1, false);
    for (uint32_t r : selected) {
        if (r < listed.size()) listed[r] = true;
    }
    store::TElement e(store, store::TableId::kMain);
    for (uint32_t r : selected) {
        if (!e.SetRecNo(r) || e.GetKind() != store::ElementKind::kAddress) continue;
        const std::string own = e.GetURL();
        if (own.empty()) continue;
        const std::string prefix = SitePrefix(own);
        // The tag's key is the lower-cased address field (at most 150
        // bytes) and the record number.
        const std::string key = Lower(prefix.substr(0, 150));
        main.SetOrder(store::tag::kURL);
        std::vector<uint32_t> found;
        // The key is lower-cased and cut to 150 bytes, so the scan stops at the first tag key that
        // does not begin with it. Every record number is collected before any record is read
        // through e.
        for (bool ok = main.SeekFound(key); ok && !main.Eof(); ok = main.Skip(1).ok()) {
            auto k = main.KeyOf(store::tag::kURL);
            if (!k.ok() || k->compare(0, key.size(), key) != 0) break;
            found.push_back(main.RecNo());
        }
        for (uint32_t f : found) {
            if (f >= listed.size() || listed[f] || !e.SetRecNo(f)) continue;
            const std::string url = e.GetURL();
            // The full, case-sensitive address must begin with the prefix. The element's own
            // address is left out.
            if (url.compare(0, prefix.size(), prefix) != 0 || url == own) continue;
            listed[f] = true;
            list.push_back(f);
        }
    }
    return list;
}

std::vector<uint32_t> AgentsScope(store::Store& store, bool open_only) {
    store::FerrixTable& main = store.main();
    xbase::KeepPlace keep(main);
    std::vector<uint32_t> list;
    main.SetOrder(store::tag::kPath);
    if (!open_only) {
        // Every record, in Path order, with no filter by agent.
        for (main.GoTop(); !main.Eof(); main.Skip(1)) list.push_back(main.RecNo());
        return list;
    }
    for (const store::AgentEntry& agent : store.agents().entries()) {
        if (!agent.open) continue;
        // For each open agent, the records whose Path begins with its code, which lie together
        // after the seek.
        for (bool ok = main.SeekFound(agent.code); ok && !main.Eof(); ok = main.Skip(1).ok()) {
            if (main.GetString(store::fld::kPath).compare(0, agent.code.size(), agent.code) != 0) break;
            list.push_back(main.RecNo());
        }
    }
    return list;
}

AgeFilter::AgeFilter(store::Store& store, std::vector<uint32_t> list, int min_days, int max_days, double now)
    : store_(store), list_(std::move(list)), next_(list_.size()), min_days_(min_days), max_days_(max_days),
      now_(now) {
    // With no limit at all, the filter is done at once and the list stays as it was given.
    if (min_days_ <= 0 && max_days_ <= 0) next_ = 0;
}

bool AgeFilter::Step(size_t slice) {
    if (next_ == 0) return true;
    xbase::KeepPlace keep(store_.main());
    store::TElement e(store_, store::TableId::kMain);
    // With 600 records and a slice of 251, the steps cover [349,600), then [98,349), then [0,98).
    // Compacting and erasing inside the slice never moves the records still to be filtered before
    // from.
    const size_t from = next_ > slice ? next_ - slice : 0;
    size_t w = from;
    for (size_t r = from; r < next_; ++r) {
        const uint32_t recno = list_[r];
        // A record that cannot be read, or that is not an HTML or text document, is always
        // dropped, whatever the limits.
        bool keep_it = e.SetRecNo(recno) && e.GetKind() == store::ElementKind::kAddress &&
                       (e.IsHtml() || e.IsText());
        if (keep_it) {
            const double modified = e.GetLastModified();
            // Dates are in days: with min 7, a document modified within the last 7 days is
            // dropped. With max 30, one modified more than 30 days ago is dropped.
            if (min_days_ > 0 && modified > now_ - min_days_) keep_it = false;
            if (max_days_ > 0 && modified < now_ - max_days_) keep_it = false;
        }
        if (keep_it) list_[w++] = recno;
    }
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(w), list_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = from;
    return next_ == 0;
}

}  // namespace quillop::search
