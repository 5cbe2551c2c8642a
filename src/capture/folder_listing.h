// Folder listings: the lines an FTP server answers to LIST, in the Unix
// long form or the DOS form, read into entries; and the folder page, the
// HTML page that stands for an FTP or local folder in the store (one row
// per entry, linked to the entries' stored copies).
//
// Dates are days since 30 December 1899, as the store keeps them; listings
// are read without the process locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::capture {

struct DirEntry {
    enum class Kind { kNone = 0, kFolder = 1, kFile = 2, kLink = 3 };
    Kind kind = Kind::kNone;
    int64_t size = 0;
    std::string name;
    std::string link_target;
    std::string rights;  // the nine permission letters (Unix form)
    double date = 0;
    bool plain = false;  // listed without a link to follow
    bool empty() const { return kind == Kind::kNone; }
};

// A calendar date and time of day in store days.
double MakeDate(int year, int month, int day, int hour = 0, int minute = 0);

// The listing's lines (at "\n", a "\r" before it dropped).
std::vector<std::string> ListingLines(std::string_view listing);

// One line in the Unix form ("-rw-r--r-- 1 u g 1234 Jan 15 10:30 name"):
// an empty entry when it cannot be read. A date without its year is in the
// year of `now`, or the one before when that would be more than a day later
// than `now`.
DirEntry ParseUnixLine(std::string_view line, double now);
// One line in the DOS form ("01-15-07  10:30AM  <DIR>  pub").
DirEntry ParseDosLine(std::string_view line);

// The next entry from `lines[index]` on (index moves past it): "total"
// lines, lines of another form, "." and ".." are passed over; an empty
// entry at the end.
DirEntry GetDirEntry(const std::vector<std::string>& lines, size_t& index, double now);

// Whether the listing of `address` names that one file: a single line of a
// file whose text holds the address's last segment (ignoring case).
bool ListingIsSingleFile(const std::vector<std::string>& lines, std::string_view address);

// The folder page of `entries` for the folder `address` (its link base;
// for a local folder its "file:" address) titled `title`; `ftp` selects
// the words for an empty folder. `newest` gets the newest entry date, or
// `now` without entries. Every name, address and the title are escaped.
std::string FolderPage(const std::string& title, const std::string& address, const std::vector<DirEntry>& entries,
                       bool ftp, double now, double* newest);

}  // namespace quillop::capture
