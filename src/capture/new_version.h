// The last step of every fetch (HTTP, FTP, a local file, a folder page):
// storing the body it judged new as the element's next version, and the
// alarm and printing that follow any transfer.
#pragma once

#include <string>

#include "capture/fetch.h"
#include "store/element.h"

namespace quillop::capture {

// The body of a new version, waiting in `partial` (the stored file's
// version-0 name when the body was written).
struct NewVersion {
    std::string partial;
    std::string content_type;    // recorded first (it names the file); empty keeps the element's
    double file_date = 0;        // the date the stored file carries
    bool earlier_version = false;  // counted as a change, not a first download
};

// Stores `v` for `e` (on its record): records the type and commits, moves
// the earlier versions down a step (keeping as many as the element asks),
// puts the body under the stored name and gives the file its date. A main
// document becomes unread, is queued for analysis and reports whether it
// has an alarm; an attached file's "parent changed" mark is cleared.
// `outcome` gets `stored` and `modified`. False when the body could not be
// put in place: it stays in the partial file and nothing is counted.
bool StoreNewVersion(store::TElement& e, const NewVersion& v, FetchOutcome& outcome);

// The end of any document's transfer: a failure of a document that alarms
// on errors becomes that alarm (and no other); a new version of a document
// that asks to be printed is queued for printing. `e` is on the element.
void NoteAlarmAndPrint(store::TElement& e, bool failed, FetchOutcome& outcome);

}  // namespace quillop::capture
