/*
 * Fills the program's own HTML templates. ReplaceAcronyms swaps named <acronym> placeholders for
 * text that the caller supplies. FillForm walks the page tag by tag, using ReadTag and the small
 * Tag model, and rewrites INPUT, OPTION and TEXTAREA content from a FormValues set. Any other text
 * and tag is copied through unchanged.
 */
#include "viewing/page_template.h"

#include <cctype>

#include "base/text.h"
#include "viewing/content_builder.h"

namespace quillop::viewing {

// Searching a lower-case copy lets both the tag and the name match in any case, so "<ACRONYM>
// TTitle </acronym>" calls fill("ttitle"). An opening tag with no closing tag after it ends the
// replacement, and the rest of the page is copied unchanged.
std::string ReplaceAcronyms(std::string_view page,
                            const std::function<std::optional<std::string>(const std::string& name)>& fill) {
    static constexpr std::string_view kOpen = "<acronym>", kClose = "</acronym>";
    const std::string lower = Lower(page);
    std::string out;
    size_t from = 0;
    for (size_t at = lower.find(kOpen); at != std::string::npos; at = lower.find(kOpen, from)) {
        const size_t text = at + kOpen.size();
        const size_t end = lower.find(kClose, text);
        if (end == std::string::npos) break;
        const std::string name(Trim(std::string_view(lower).substr(text, end - text)));
        out += page.substr(from, at - from);
        if (std::optional<std::string> value = fill(name)) {
            out += *value;
        } else {
            out += page.substr(at, end + kClose.size() - at);  // left as it was
        }
        from = end + kClose.size();
    }
    return out + std::string(page.substr(from));
}

namespace {

// has_value tells a bare attribute such as "checked" apart from checked="", so Write gives each
// one back in its own form.
struct Attribute {
    std::string name, value;  // name in lower case
    bool has_value = false;
};

struct Tag {
    std::string name;  // lower case, "/select" for an end tag
    std::vector<Attribute> attributes;
    size_t end = 0;  // just after '>'

    const std::string* Get(std::string_view attribute) const {
        for (const Attribute& a : attributes) {
            if (a.name == attribute) return &a.value;
        }
        return nullptr;
    }
    std::string Value(std::string_view attribute) const {
        const std::string* v = Get(attribute);
        return v != nullptr ? *v : std::string();
    }
    // The attribute is removed and then appended, so a set attribute moves to the end of the tag
    // when it is written.
    void Set(const std::string& attribute, const std::string& value, bool has_value = true) {
        Remove(attribute);
        attributes.push_back({attribute, value, has_value});
    }
    void Remove(std::string_view attribute) {
        std::erase_if(attributes, [&](const Attribute& a) { return a.name == attribute; });
    }
    // The tag is rebuilt from its parts rather than copied, so values are escaped again and a
    // closing "/" before ">" is not written.
    std::string Write() const {
        std::string out = "<" + name;
        for (const Attribute& a : attributes) {
            out += " " + a.name;
            if (a.has_value) out += "=\"" + EscapeHtml(a.value) + "\"";
        }
        return out + ">";
    }
};

std::string UpperAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads the tag that begins at page[at] == '<'.
bool ReadTag(std::string_view page, size_t at, Tag& tag) {
    size_t i = at + 1;
    const size_t n = page.size();
    size_t start = i;
    if (i < n && page[i] == '/') ++i;
    while (i < n && (std::isalnum(static_cast<unsigned char>(page[i])) != 0)) ++i;
    if (i == start || (i == start + 1 && page[start] == '/')) return false;
    tag.name = Lower(page.substr(start, i - start));
    tag.attributes.clear();
    while (i < n) {
        while (i < n && (IsSpace(page[i]) || page[i] == '/')) ++i;
        if (i >= n) return false;
        if (page[i] == '>') {
            tag.end = i + 1;
            return true;
        }
        Attribute a;
        const size_t name_at = i;
        while (i < n && !IsSpace(page[i]) && page[i] != '=' && page[i] != '>' && page[i] != '/') ++i;
        a.name = Lower(page.substr(name_at, i - name_at));
        while (i < n && IsSpace(page[i])) ++i;
        if (i < n && page[i] == '=') {
            ++i;
            while (i < n && IsSpace(page[i])) ++i;
            a.has_value = true;
            if (i < n && (page[i] == '"' || page[i] == '\'')) {
                const char quote = page[i++];
                const size_t close = page.find(quote, i);
                if (close == std::string_view::npos) return false;
                a.value = std::string(page.substr(i, close - i));
                i = close + 1;
            } else {
                const size_t v = i;
                while (i < n && !IsSpace(page[i]) && page[i] != '>') ++i;
                a.value = std::string(page.substr(v, i - v));
            }
        }
        tag.attributes.push_back(std::move(a));
    }
    return false;
}

}  // namespace

// Each '<' is tried as a tag; only the tags that are changed are written again through Tag::Write,
// and every other tag is copied from the page as it stood.
std::string FillForm(std::string_view page, const FormValues& values,
                     const std::function<bool(const std::string& name)>& known,
                     std::vector<std::pair<std::string, std::string>>* unknown) {
    std::string out;
    out.reserve(page.size() + 1024);
    const std::string lower = Lower(page);
    // Set only while a SELECT that has a value in values.text is open. OPTION tags outside such a
    // SELECT keep their "selected" state.
    std::string select;  // the open SELECT's name when it is filled
    size_t pos = 0;
    Tag tag;
    for (size_t lt = page.find('<'); lt != std::string_view::npos; lt = page.find('<', pos)) {
        out += page.substr(pos, lt - pos);
        // Not a tag: the '<' is copied and the scan goes on from the next character.
        if (!ReadTag(page, lt, tag)) {
            out += '<';
            pos = lt + 1;
            continue;
        }
        pos = tag.end;
        const std::string raw(page.substr(lt, tag.end - lt));
        const bool field = tag.name == "input" || tag.name == "select" || tag.name == "textarea";
        const std::string name = tag.Value("name");
        if (tag.name == "/select") select.clear();
        // A named field that `known` rejects is reported and copied as it is, before any value
        // could be set on it.
        if (field && !name.empty() && !known(name)) {
            if (unknown != nullptr) unknown->emplace_back(UpperAscii(tag.name), name);
            out += raw;
            continue;
        }
        if (tag.name == "input" && !name.empty()) {
            const std::string type = Lower(tag.Value("type"));
            if (type == "checkbox" || type == "radio") {
                // A radio button is looked up by its id and a check box by its name. A field that
                // is absent from `checked` keeps the state the template gives it.
                const auto it = values.checked.find(type == "radio" ? tag.Value("id") : name);
                if (it != values.checked.end()) {
                    if (it->second) {
                        tag.Set("checked", "", false);
                    } else {
                        tag.Remove("checked");
                    }
                }
            } else if (const auto it = values.text.find(name); it != values.text.end()) {
                tag.Set("value", it->second);
            }
            out += tag.Write();
        } else if (tag.name == "textarea" && !name.empty() && values.text.count(name) != 0) {
            // The new text follows the opening tag, and the template's own text up to "</textarea"
            // is skipped.
            out += raw + EscapeHtml(values.text.at(name));
            const size_t close = lower.find("</textarea", pos);
            if (close != std::string::npos) pos = close;
        } else if (tag.name == "select") {
            if (!name.empty() && values.text.count(name) != 0) select = name;
            out += raw;
        } else if (tag.name == "option") {
            const std::string value = tag.Value("value");
            if (!select.empty()) {
                // values.text.at cannot throw here, because `select` is only set for a name that
                // values.text holds.
                if (value == values.text.at(select)) {
                    tag.Set("selected", "", false);
                } else {
                    tag.Remove("selected");
                }
            }
            out += tag.Write();
            // A caption from `options` replaces the template's caption text, which is everything
            // up to the next '<'.
            if (const auto it = values.options.find(value); it != values.options.end()) {
                out += EscapeHtml(it->second);
                const size_t next = page.find('<', pos);
                pos = next == std::string_view::npos ? page.size() : next;
            }
        } else {
            out += raw;
        }
    }
    return out + std::string(page.substr(pos));
}

}  // namespace quillop::viewing
