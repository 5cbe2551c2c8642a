// Progress of long store work (index building, verification, packing),
// shown by whoever runs it: a window, a terminal line, or nothing.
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
};

}  // namespace quillop
