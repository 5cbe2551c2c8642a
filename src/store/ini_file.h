// An ini file of our own reading and writing: sections in brackets, one
// "key=value" a line. Sections and keys are found without regard to case;
// booleans are written 1 and 0 and read as any integer (non-zero is true);
// numbers use "."; lines we do not know (other keys, comments) are kept in
// place, and saving replaces the file in one step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xbase/file_system.h"
#include "base/status.h"

namespace quillop::store {

class IniFile {
public:
    // A missing file reads as an empty one.
    Status Load(xbase::FileSystem& fs, const std::string& path);
    void LoadText(std::string_view text);
    // Writes a temporary file and renames it over `path`.
    Status Save(xbase::FileSystem& fs, const std::string& path) const;
    std::string Text() const;

    bool Has(std::string_view section, std::string_view key) const;
    std::string Get(std::string_view section, std::string_view key,
                    std::string_view fallback = {}) const;
    // An unreadable or missing number gives the fallback.
    int64_t GetInt(std::string_view section, std::string_view key, int64_t fallback) const;
    bool GetBool(std::string_view section, std::string_view key, bool fallback) const;
    double GetDouble(std::string_view section, std::string_view key, double fallback) const;

    // Line breaks in a value are written as blanks.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int64_t value);
    void SetBool(std::string_view section, std::string_view key, bool value);
    void SetDouble(std::string_view section, std::string_view key, double value);
    void Remove(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);
    std::vector<std::string> Keys(std::string_view section) const;
    // The names of the sections, in file order.
    std::vector<std::string> Sections() const;
    // Sections that are lists rather than keys: every line that is not
    // blank or a comment, as written.
    std::vector<std::string> SectionLines(std::string_view section) const;
    void SetSectionLines(std::string_view section, const std::vector<std::string>& lines);

private:
    struct Line {
        std::string key;  // empty for a comment, blank or list line (kept in `raw`)
        std::string value;
        std::string raw;  // the line as read or written
    };
    struct Section {
        std::string name;  // empty for lines before the first section
        std::vector<Line> lines;
    };
    const Section* FindSection(std::string_view name) const;
    Section& TakeSection(std::string_view name);
    const Line* FindLine(std::string_view section, std::string_view key) const;

    std::vector<Section> sections_;
};

}  // namespace quillop::store
