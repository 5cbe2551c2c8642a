// One element's transfer, whatever carries it (HTTP, FTP or the local file
// system): the download manager starts it, may abort it, reads its
// progress, and is told its outcome once.
#pragma once

#include <QObject>
#include <cstdint>

namespace quillop::capture {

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
