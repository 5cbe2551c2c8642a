// Packing: the store is cleaned (duplicate attached files, the tree's
// structure, unused attached files, files no record uses, the black list's
// deleted entries) and MAIN and IMG are copied into fresh tables without
// their deleted records (the recycle bin), converting older layouts.
//
// The copy runs on the closed tables. MAIN and IMG are first renamed to
// their "O" names (OMAIN.DBF, OMAIN.smt, OIMG.DBF, OIMG.smt); the fresh
// tables take the live names; when both copies are done the O-files become
// the OLD files (OLDMAIN.DBF...), which keep the store as it was before the
// last packing. The start-up rules make every moment safe: all four
// O-files mean an unfinished copy and put them back; a table found only
// under its O-name goes back too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/status.h"

namespace quillop::application {
class Application;
}  // namespace quillop::application
namespace quillop {
class ProgressReporter;
}  // namespace quillop

namespace quillop::upkeep {

struct PackReport {
    size_t duplicate_attached = 0;  // attached files with an address met again
    size_t moved_up = 0;            // elements whose parent was missing
    size_t agents_removed = 0;      // agent records without their agent file
    size_t unused_attached = 0;
    size_t attached_moved = 0;      // to the agent of the page that uses them
    size_t lost_files = 0;
    size_t main_records = 0, img_records = 0;  // copied
    // Folders on a FAT file system with more files than it can hold well.
    std::vector<std::string> warnings;
};

// Packs the store of `app` (started, with no transfer running: otherwise
// nothing is done and the error says so). On success the application is
// closed and unlocked: the desktop program starts again, quillop-cli ends;
// the next start builds the indexes of the new tables. A cancel asked
// through `progress` stops packing between two steps: before the copy the
// store stays open with the cleaning done so far; during the copy the old
// tables are put back and the application is closed.
Result<PackReport> Pack(application::Application& app, ProgressReporter* progress);

}  // namespace quillop::upkeep
