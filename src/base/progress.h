// Progress of long store work (index building, verification, packing,
// archives), shown by whoever runs it: a window, a terminal line, or
// nothing; and the user's wish to stop it.
#pragma once

#include <cstdint>
#include <string>

namespace quillop {

class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // `title` and `line` are user-visible texts, already translated.
    virtual void Begin(const std::string& title, const std::string& line) = 0;
    // `done` of `total` units of the whole work.
    virtual void Update(uint64_t done, uint64_t total) = 0;
    virtual void End() = 0;
    // The item being worked on (a name, a file), under the title.
    virtual void Item(const std::string& /*text*/) {}
    // Whether the user asked to stop: work that can stop looks at it
    // between two steps.
    virtual bool Cancelled() { return false; }
};

}  // namespace quillop
