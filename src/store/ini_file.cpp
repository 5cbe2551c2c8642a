/*
 * Reads, edits and writes INI-style text while keeping every line it does not change as it was
 * read. Text is split into sections, the first unnamed one holding what comes before any header,
 * each a list of lines with their raw text and, for key lines, a trimmed key and value. Look-ups
 * compare section and key names without regard to case and use the first match; setters rewrite
 * one line or insert one, and Save writes the whole text back through a temporary file.
 */
#include "store/ini_file.h"

#include <charconv>

#include "base/text.h"

namespace quillop::store {

using xbase::OpenMode;

using xbase::FileSystem;

Status IniFile::Load(FileSystem& fs, const std::string& path) {
    sections_.clear();
    // A missing file is not an error: it loads as an empty INI, without even the unnamed section.
    if (!fs.Exists(path)) return Status::Ok();
    auto file = fs.Open(path, OpenMode::kRead);
    if (!file.ok()) return file.status();
    auto size = (*file)->Size();
    if (!size.ok()) return size.status();
    std::string text(*size, '\0');
    size_t got = 0;
    Status s = (*file)->ReadAt(0, text.data(), text.size(), &got);
    if (!s.ok()) return s;
    // The text is cut to the bytes the read actually gave.
    text.resize(got);
    LoadText(text);
    return Status::Ok();
}

void IniFile::LoadText(std::string_view text) {
    sections_.clear();
    // The unnamed first section collects lines before any header; Text writes them with no header.
    sections_.push_back(Section{});
    if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view raw = text.substr(pos, eol - pos);
        // A text ending in a line break gives no empty last line, since the loop stops when pos
        // reaches the end.
        pos = eol + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string_view t = Trim(raw);
        // A header is not kept among the lines: Text writes it again as "[name]", so "[ Main ]"
        // comes back as "[Main]".
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            sections_.push_back(Section{std::string(Trim(t.substr(1, t.size() - 2))), {}});
            continue;
        }
        Line line;
        // Every line keeps its raw text, so comments and spacing survive a save.
        line.raw = std::string(raw);
        auto eq = t.find('=');
        // A key line must not start with ';' or '#' and needs a non-empty key: "  Port = 80 "
        // gives key "Port" and value "80", while "=80" stays a plain line.
        if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string_view::npos &&
            eq > 0) {
            line.key = std::string(Trim(t.substr(0, eq)));
            line.value = std::string(Trim(t.substr(eq + 1)));
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

std::string IniFile::Text() const {
    std::string out;
    for (const Section& s : sections_) {
        if (!s.name.empty()) out += "[" + s.name + "]\n";
        for (const Line& l : s.lines) out += l.raw + "\n";
    }
    return out;
}

Status IniFile::Save(FileSystem& fs, const std::string& path) const {
    const std::string text = Text();
    // Writing a temporary file and renaming it over `path` leaves the old file whole when any step
    // fails; the temporary file is then removed.
    const std::string temp = path + ".tmp";
    auto file = fs.Open(temp, OpenMode::kCreate);
    if (!file.ok()) return file.status();
    Status s = (*file)->WriteAt(0, text.data(), text.size());
    if (s.ok()) s = (*file)->Sync();
    // The file is closed before the rename.
    file->reset();
    if (s.ok()) s = fs.Rename(temp, path);
    if (!s.ok()) fs.Remove(temp);
    return s;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    // Only the first of several sections with one name is found, and the unnamed section never is.
    for (const Section& s : sections_) {
        if (!s.name.empty() && EqualsNoCase(s.name, name)) return &s;
    }
    return nullptr;
}

IniFile::Section& IniFile::TakeSection(std::string_view name) {
    for (Section& s : sections_) {
        if (!s.name.empty() && EqualsNoCase(s.name, name)) return s;
    }
    // A new section goes after the others, separated by a blank line.
    if (!sections_.empty() && !sections_.back().lines.empty() &&
        !(sections_.back().lines.back().key.empty() && sections_.back().lines.back().raw.empty())) {
        // A last line with empty key and empty raw text already separates, so no second blank line
        // is added.
        sections_.back().lines.push_back(Line{});
    }
    sections_.push_back(Section{std::string(name), {}});
    return sections_.back();
}

const IniFile::Line* IniFile::FindLine(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (s == nullptr) return nullptr;
    for (const Line& l : s->lines) {
        if (!l.key.empty() && EqualsNoCase(l.key, key)) return &l;
    }
    return nullptr;
}

bool IniFile::Has(std::string_view section, std::string_view key) const {
    return FindLine(section, key) != nullptr;
}

std::string IniFile::Get(std::string_view section, std::string_view key,
                         std::string_view fallback) const {
    const Line* l = FindLine(section, key);
    return l ? l->value : std::string(fallback);
}

int64_t IniFile::GetInt(std::string_view section, std::string_view key, int64_t fallback) const {
    const Line* l = FindLine(section, key);
    if (l == nullptr) return fallback;
    std::string_view v = l->value;
    // std::from_chars takes no leading '+', so it is dropped first; a trailing "abc", an
    // out-of-range number or an empty value give the fallback.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int64_t out = 0;
    auto res = std::from_chars(v.data(), v.data() + v.size(), out);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size()) return fallback;
    return out;
}

bool IniFile::GetBool(std::string_view section, std::string_view key, bool fallback) const {
    const Line* l = FindLine(section, key);
    if (l == nullptr) return fallback;
    if (EqualsNoCase(l->value, "true")) return true;
    if (EqualsNoCase(l->value, "false")) return false;
    // Anything else is read as an integer: "2" is true, "0" false, and a word such as "yes" gives
    // the fallback.
    return GetInt(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::GetDouble(std::string_view section, std::string_view key, double fallback) const {
    const Line* l = FindLine(section, key);
    // A blank value counts as missing.
    if (l == nullptr || Trim(l->value).empty()) return fallback;
    bool ok = false;
    double v = ParseNumber(l->value, &ok);
    return ok ? v : fallback;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string clean(value);
    // Line breaks become blanks so one value stays one line in the file.
    for (char& c : clean) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    Section& s = TakeSection(section);
    for (Line& l : s.lines) {
        if (!l.key.empty() && EqualsNoCase(l.key, key)) {
            l.value = clean;
            // The line is rewritten as key=value with the key's spelling from the file, dropping
            // its old spacing.
            l.raw = l.key + "=" + clean;
            return;
        }
    }
    // After the section's last key, before the blank lines that end it.
    size_t at = s.lines.size();
    while (at > 0 && s.lines[at - 1].key.empty() && Trim(s.lines[at - 1].raw).empty()) --at;
    // Example: lines "a=1", "" and "" put the new key at index 1, after "a=1"; a trailing comment
    // is not blank, so a new key goes after it.
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::string(key), clean, std::string(key) + "=" + clean});
}

void IniFile::SetInt(std::string_view section, std::string_view key, int64_t value) {
    Set(section, key, std::to_string(value));
}

void IniFile::SetBool(std::string_view section, std::string_view key, bool value) {
    Set(section, key, value ? "1" : "0");
}

void IniFile::SetDouble(std::string_view section, std::string_view key, double value) {
    char buf[64];
    // Without a format, std::to_chars writes the shortest text that reads back as the same double,
    // such as "0.1"; 64 bytes hold any double.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    Set(section, key, std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

void IniFile::Remove(std::string_view section, std::string_view key) {
    // Unlike the look-ups, every section of that name and every line with the key is affected.
    for (Section& s : sections_) {
        if (s.name.empty() || !EqualsNoCase(s.name, section)) continue;
        for (auto it = s.lines.begin(); it != s.lines.end();) {
            it = (!it->key.empty() && EqualsNoCase(it->key, key)) ? s.lines.erase(it) : it + 1;
        }
    }
}

void IniFile::EraseSection(std::string_view section) {
    for (Section& s : sections_) {
        // The section stays, so Text still writes its header with nothing below it.
        if (!s.name.empty() && EqualsNoCase(s.name, section)) s.lines.clear();
    }
}

std::vector<std::string> IniFile::SectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    if (const Section* s = FindSection(section)) {
        for (const Line& l : s->lines) {
            std::string_view t = Trim(l.raw);
            // Blank lines and ';' comments are left out; lines starting with '#' are kept.
            if (!t.empty() && t.front() != ';') lines.push_back(l.raw);
        }
    }
    return lines;
}

void IniFile::SetSectionLines(std::string_view section, const std::vector<std::string>& lines) {
    Section& s = TakeSection(section);
    s.lines.clear();
    for (const std::string& text : lines) {
        std::string clean = text;
        for (char& c : clean) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        // The lines are stored raw, without key or value, so Get and Keys do not see them until
        // the text is loaded again.
        s.lines.push_back(Line{{}, {}, clean});
    }
    // A closing blank line separates the section from the next.
    s.lines.push_back(Line{});
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        for (const Line& l : s->lines) {
            if (!l.key.empty()) keys.push_back(l.key);
        }
    }
    return keys;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) {
        // Names come in file order; a name used twice appears twice.
        if (!s.name.empty()) names.push_back(s.name);
    }
    return names;
}

}  // namespace quillop::store
