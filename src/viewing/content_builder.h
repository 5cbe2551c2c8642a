// What a stored document is served as: the answer a server of stored
// documents gives for a FoundRecord once FindStored has filled it. HTML is
// highlighted against its older version and its scripts fixed, text other
// than HTML, XML, style sheets and scripts is shown as source, everything
// else is served as stored.
//
// DoBuildContent reads files only (never the tables), so it may run on any
// thread; a comparison stops when its control's `stop` is set.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "html/text.h"
#include "viewing/compare.h"
#include "viewing/stored_lookup.h"
#include "xbase/file_system.h"

namespace quillop::viewing {

struct BuildOptions {
    int run_length = 20;             // NbCharToCompare
    int max_compare_seconds = 3;     // MaxComparePeriod
    uint32_t font_colour = 0;        // highlight marks
    uint32_t back_colour = 0x66FFFF;
    // Addresses beginning with it are served without fixing their scripts
    // (empty: none).
    std::string unfixed_prefix;
    // Text other than HTML, XML, style sheets and scripts shown as source
    // (the program's views); else served as stored (a browser of the proxy
    // shows it itself).
    bool source_view = true;
    // Stored files larger than this are served as stored, never read whole.
    int64_t max_prepared_bytes = int64_t{64} << 20;
    html::EmbeddedObjects objects;  // offline: plug-ins point at stored files (none when empty)
    CompareControl* control = nullptr;                   // may be null
    xbase::FileSystem* fs = nullptr;                            // the real file system when null
};

// The options the settings give (highlight colours, run length, time).
BuildOptions BuildOptionsFor(const store::TOptGene& settings);

struct Content {
    bool nothing = true;    // no content: the client gets a failure
    // A redirection: the client is sent on to this address (as a request
    // carries it); `body` then holds a page that does the same.
    std::string redirect;
    std::string type;       // the served content type
    std::string body;       // the content, when built in memory
    std::string file;       // else the file served as it is
    int64_t size = 0;       // of body or file
};

// The content for a filled record (see FoundRecord). A stored file of zero
// bytes, or one that cannot be read, is nothing.
Content DoBuildContent(const FoundRecord& record, const BuildOptions& options);

// DoBuildContent on a worker of the global thread pool; `done` runs on the
// main thread (where `context` lives) with the content, unless `context`
// is gone or the answer was cancelled. Setting `stop` on the control answered ends a
// comparison early and drops its answer.
std::shared_ptr<CompareControl> BuildContentAsync(FoundRecord record, BuildOptions options, QObject* context,
                                                  std::function<void(Content)> done);

// Whether DoBuildContent would compare versions for this record (the work
// that may take long and belongs on a worker thread).
bool WouldHighlight(const FoundRecord& record, xbase::FileSystem* fs = nullptr);

// The content type as served: a type without "/" and a "text/" type other
// than HTML, "text/xml", "text/css" and "text/javascript" become
// "text/plain".
std::string NormalisedType(const std::string& type);

// The size of a stored file, or of one of the program's resources (":/");
// -1 when missing.
int64_t StoredSize(const std::string& path, xbase::FileSystem* fs = nullptr);

// The page that sends the browser on to `address` at once.
std::string RedirectionPage(const std::string& address);


}  // namespace quillop::viewing
