// Byte-level text helpers shared by the whole engine. Text is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillop {

// Trimming removes bytes up to 0x20 only (never the bytes of U+00A0).
std::string_view TrimRight(std::string_view s);
std::string_view TrimLeft(std::string_view s);
std::string_view Trim(std::string_view s);

// Lower-cases ASCII letters and the two-byte UTF-8 letters whose lower-case
// form has the same length (Latin-1, Latin Extended-A, Greek, Cyrillic), so
// that the byte length never changes.
void LowerInPlace(char* data, size_t size);
std::string Lower(std::string_view s);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// The largest length <= max_bytes that does not cut a UTF-8 character.
size_t Utf8CutLength(std::string_view s, size_t max_bytes);

// Numbers in files always use "." whatever the locale.
// Right-aligned in `width` with `decimals` digits after the point; a value
// that does not fit gives `width` asterisks.
std::string FormatNumber(double value, int width, int decimals);
// Parses a number field (blanks around it); blank gives 0. `ok` tells
// whether the text was a number.
double ParseNumber(std::string_view s, bool* ok = nullptr);

}  // namespace quillop

namespace quillop {

// Whether `text` matches `mask`, where "*" stands for any run of bytes and
// "?" for one byte; ASCII letters match without regard to case. Every place
// a fixed part could match is tried.
bool WildcardMatch(std::string_view mask, std::string_view text);

// `text` fit for a terminal: every control byte (below 0x20, and 0x7F) and
// every C1 control in UTF-8 is written as an escape ("\n", "\r", "\t",
// "\x1B", "\u009B"), so text from outside can neither move the cursor nor
// fake a line.
std::string Printable(std::string_view text);

// `text` fit for the text or a quoted attribute value of an HTML page: "&",
// "<", ">" and '"' written as character references.
std::string EscapeHtml(std::string_view text);

// Text from outside (an archive, another program's file) made fit for a
// field of one line: every control byte (below 0x20, and 0x7F) becomes a
// blank.
std::string OneLine(std::string_view text);
// A header value from outside cut at its first control byte other than a
// tab, so that it can never end its line and start another header.
std::string_view HeaderValue(std::string_view text);

}  // namespace quillop
