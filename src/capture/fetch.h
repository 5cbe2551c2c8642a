// One element's transfer, whatever carries it (HTTP, FTP or the local file
// system): the download manager starts it, may abort it, reads its
// progress, and is told its outcome once.
#pragma once

#include <QObject>
#include <cstdint>

#include "store/element.h"

namespace quillop::capture {

// What a finished transfer counts for.
struct FetchOutcome {
    store::TableId table = store::TableId::kMain;
    uint32_t recno = 0;
    int status = 0;          // the final status (S)
    bool stored = false;     // a new version was stored
    bool modified = false;   // ... and it was not the first one
    bool complete = false;   // the element is complete (its node leaves the list)
    bool retry = false;      // credentials were found for a 401: check it again now
    bool alarm_changed = false;  // a document with an alarm got a new version
    bool alarm_error = false;    // a document that alarms on errors failed
    // The body differed from the stored copy only where the comparison
    // tolerates it: replaced in place, no new version. `numbers_too` when
    // numbers (and a date) were passed over as well as mark-up.
    bool nearly_identical = false;
    bool numbers_too = false;
    bool success() const { return status >= 200 && status <= 399; }
};

class Fetch : public QObject {
public:
    using QObject::QObject;
    // Begins the transfer; the outcome comes through the callback the
    // implementation was given, never from inside Start.
    virtual void Start() = 0;
    // Ends the transfer; its outcome is still told (status -7).
    virtual void Abort() = 0;
    virtual int64_t received() const = 0;
    virtual int64_t expected() const = 0;
    // When a request went out or data last came (engine clock); 0 before.
    virtual double last_activity() const = 0;
};

}  // namespace quillop::capture
