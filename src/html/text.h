// Text routines of the capture engine on HTML and script text: reading and
// writing one attribute inside a tag's text, removing mark-up for hints,
// ASCII case-insensitive search, and the fixing of stored pages for offline
// reading (random numbers and the current date replaced by constants, plug-in
// objects pointed at their stored files). Text is UTF-8; nothing here keeps
// state between calls.
//
// Positions are 0-based byte offsets; "not found" is std::string::npos.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillop::xbase {
class FileSystem;
}  // namespace quillop::xbase

namespace quillop::html {

// The one outside statistics script that is served exactly as it was
// captured: rewriting its calls would only spoil the counts it sends.
inline constexpr std::string_view kStatisticsScriptAddress =
    "http://stats.hitcount-service.invalid/counter.js";

// --- Search ---------------------------------------------------------------

// The first position at or after `from` where `pattern` occurs in `text`,
// comparing ASCII letters without regard to case (other bytes exactly).
// `text` ends at its first zero byte.
size_t StrPosI(std::string_view text, std::string_view pattern, size_t from = 0);

// The first position at or after `start` where `pattern` occurs in the
// whole of `text`, comparing ASCII letters without regard to case.
size_t PosI(std::string_view pattern, std::string_view text, size_t start = 0);

// --- Attributes -----------------------------------------------------------

// The value of attribute `name` (given in lower case) of the first tag of
// `tag`, as written there. Only the text up to the first ">" is searched
// for the name. Values may be delimited by a double quote, "'", a
// backslash and a double quote (a tag inside a script string) or nothing
// (they end at a blank or ">"). A quoted value holding the other quote kind
// is taken for broken mark-up and gives an empty value, as does a missing
// attribute.
std::string GetValue(std::string_view name, std::string_view tag);

// Replaces the value of attribute `name` found at or after `start` in
// `text` by `value`, followed by one space. A name that only begins a
// longer word ("code" in "codebase") is passed over. Nothing changes when
// the attribute or its "=" is missing.
//
// The new value can never end its attribute: it keeps the old delimiter
// ("'" for a value that had none) when it does not contain it, takes the
// other quote kind when it contains only one kind, and is written between
// double quotes with "&" and a double quote as "&amp;" and "&quot;" when it
// contains both. Inside a script string (a value delimited by a backslash
// and a double quote) the value is also escaped for the script: "\", "'",
// line feeds and carriage returns are written as script escapes.
void SetValue(std::string_view name, std::string_view value, std::string& text,
              size_t start = 0);

// The value of the first attribute of a tag's text (ending with ">"), with
// its quotes and blanks removed.
std::string AttributeValue(std::string_view tag);

// --- Hints ----------------------------------------------------------------

// Turns a piece of HTML into plain text for a hint, in place: line breaks
// become spaces, tags are removed ("<br>" and "<p>" become a line break
// unless `single_line`), character references are replaced, runs of spaces
// become one and "#" is removed.
//
// The text is UTF-8, so a replaced reference is written as a UTF-8
// character: a named accented letter ("&eacute;") gives its ISO 8859-1
// letter encoded in UTF-8 ("é"), and a numeric reference gives the
// character whose code is the low byte of its number (so "&#233;" gives
// "é" and "&#321;" gives "A", 321 being 0x141).
void NoHtmlTags(std::string& text, bool single_line);

// --- Fixing stored pages --------------------------------------------------

// Local capture proxy: `source` is either content, marked by 0x01 as its
// first byte, or the name of an existing file, which is read whole. Calls
// to Math.random() and random() become 0.5, and "new Date" without
// arguments becomes the document's `date` (a day count; 0 stands for
// 1 January 2007) in the short form "new Date(2007, 0, 1)", the month
// counted from 0 as scripts expect. The answer is the fixed content with
// its leading 0x01. " " and empty are given back as they are; so is a file
// name that cannot be read. Files are read through `fs` (the real file
// system when null).
std::string FixHtmlOrScript(std::string_view source, double date, xbase::FileSystem* fs = nullptr);

// Where the plug-in objects of a page served for offline reading find
// their files.
struct EmbeddedObjects {
    // Records that `target` (an address) was asked for on behalf of page
    // `base` and answers the local file that holds it, or empty when it is
    // not stored or its file is missing.
    std::function<std::string(const std::string& target, const std::string& base)> store;
};

// Stored-document scheme: fixes `text` served for `address` (asked for by
// `referring_page`). Random calls become constants as in FixHtmlOrScript,
// except after a function that is itself named random; "new Date" without
// arguments gets the long form "new Date(2007, 0, 1, 0, 0, 0)" unless the
// address contains "113". When `objects` is given (the user works offline),
// the <embed> and <applet> tags are pointed at their stored files, or at a
// local name that does not exist when a file is not stored, so that the
// plug-in never reaches the network. The statistics script, " " and empty
// text are given back as they are.
std::string FixHtmlOrScriptApp(std::string_view text, std::string_view address,
                               std::string_view referring_page, double date,
                               const EmbeddedObjects* objects = nullptr);

// --- Waiting loops --------------------------------------------------------

// The guard of a waiting loop: armed with a duration, it answers true until
// that much time has passed on the engine clock. A guard never armed has
// ended.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(int64_t milliseconds, std::string_view label = {}) {
        Arm(milliseconds, label);
    }

    // The deadline becomes now plus `milliseconds`. `label` names the loop
    // for diagnostics.
    void Arm(int64_t milliseconds, std::string_view label = {});
    // True until the deadline has passed.
    bool WhileNotEnded() const;
    const std::string& label() const { return label_; }

private:
    double deadline_ = -1.0;  // days, as the engine clock counts
    bool armed_ = false;
    std::string label_;
};

}  // namespace quillop::html
