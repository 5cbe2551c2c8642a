// A folder page (FTP or local) kept as the element's document: written to
// the partial file, and stored as a new version only when it differs from
// the stored one (no stored copy, another size, or other bytes); then it is
// queued for analysis so that its entries are followed.
#pragma once

#include <string>

#include "capture/fetch.h"
#include "store/element.h"

namespace quillop::capture {

// `page` for the element `e` (of MAIN), `newest` its newest entry date.
// Answers whether it was stored; `outcome` gets stored/modified and the
// alarm, `log` the message.
bool StoreFolderPage(store::TElement& e, const std::string& page, double newest, bool ftp, FetchOutcome& outcome,
                     std::string& log);

}  // namespace quillop::capture
