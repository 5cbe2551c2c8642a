/*
 * Turns the text of a folder listing into entries and renders them as an HTML page. ListingLines
 * splits the text into lines, and GetDirEntry walks them with a caller-held index, parsing each as
 * a Unix long listing line or a DOS listing line by its first character and passing over any that
 * give an empty entry. FolderPage sorts the entries (folders, then links, then files) into a table
 * linking to each. Dates are store days with the time of day as the fraction; the civil-date
 * helpers convert between those and calendar dates.
 */
#include "capture/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/text.h"
#include "store/status_texts.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"

namespace quillop::capture {

using language::Msg;
using store::DateText;
using store::SizeText;

using store::CombineURL;

namespace {

constexpr double kUnixEpochDays = 25569;  // 1 January 1970 in store days

// Days since 1 January 1970 of a calendar date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so a leap day is the last day of its year; 1 January 1970 gives 0.
    y -= m <= 2;
    // Works in eras of 400 years of 146097 days each; the shift rounds negative years down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int YearOf(double date) {
    // The floor drops the time of day, so 25569.9 is still 1 January 1970.
    int64_t z = static_cast<int64_t>(std::floor(date - kUnixEpochDays)) + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next calendar year of the March-based count.
    return static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool ValidDay(int y, int m, int d) {
    if (m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The table allows 29 February; the line below rejects it outside leap years (divisible by 4
    // but not 100, or by 400).
    if (d > kDays[m - 1]) return false;
    return !(m == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0));
}


int MonthOf(std::string_view text) {
    static constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    // Only a three-letter name matches, case-insensitively; "May" gives 5, "March" gives 0.
    if (text.size() != 3) return 0;
    const std::string lower = Lower(text);
    for (int i = 0; i < 12; ++i) {
        if (lower == kMonths[i]) return i + 1;
    }
    return 0;
}

// A whole number of digits only; -1 otherwise.
int64_t Number(std::string_view text) {
    // At most 18 digits, so the value always fits in an int64_t.
    if (text.empty() || text.size() > 18) return -1;
    int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

struct Field {
    std::string_view text;
    size_t at;
};

std::vector<Field> Fields(std::string_view line) {
    std::vector<Field> fields;
    size_t i = 0;
    // Splits on spaces only, and keeps each field's offset so a name can be cut from the line with
    // its inner spaces.
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        fields.push_back({line.substr(start, i - start), start});
    }
    return fields;
}

// "hh:nn" → minutes of the day; -1 otherwise.
int ClockMinutes(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return -1;
    const int64_t h = Number(text.substr(0, colon)), m = Number(text.substr(colon + 1));
    // "9:5" gives 545; "24:00" and "12:60" are rejected.
    if (h < 0 || h > 23 || m < 0 || m > 59) return -1;
    return static_cast<int>(h * 60 + m);
}

// A file name as a part of an address: the characters an address gives a
// meaning to are escaped.
std::string AddressPart(std::string_view name) {
    std::string out;
    for (char c : name) {
        // "a b#1" becomes "a%20b%231".
        if (c == '%' || c == '#' || c == '?' || c == ' ' || static_cast<unsigned char>(c) < 0x20) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}


}  // namespace

double MakeDate(int y, int m, int d, int hour, int minute) {
    return static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d))) +
           kUnixEpochDays + (hour * 60 + minute) / 1440.0;
}

std::vector<std::string> ListingLines(std::string_view listing) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < listing.size()) {
        size_t end = listing.find('\n', from);
        if (end == std::string_view::npos) end = listing.size();
        std::string_view line = listing.substr(from, end - from);
        // Removes the carriage return of CRLF listings; empty lines in between are kept, as an
        // empty string each.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // A final newline ends the walk without adding an empty last line.
        from = end + 1;
    }
    return lines;
}

DirEntry ParseUnixLine(std::string_view line, double now) {
    DirEntry e;
    // The kind letter and the nine rights characters need at least ten characters.
    if (line.size() < 10) return {};
    switch (line[0]) {
        case '-': e.kind = DirEntry::Kind::kFile; break;
        case 'd': e.kind = DirEntry::Kind::kFolder; break;
        case 'l': e.kind = DirEntry::Kind::kLink; break;
        default: return {};
    }
    e.rights = std::string(line.substr(1, 9));
    std::string_view head = line;
    if (e.kind == DirEntry::Kind::kLink) {
        const size_t arrow = line.find(" -> ");
        if (arrow == std::string_view::npos) return {};
        // Everything before " -> " is parsed for the fields; the name is trimmed of the spaces
        // left before the arrow.
        e.link_target = std::string(line.substr(arrow + 4));
        head = line.substr(0, arrow);
    }
    const std::vector<Field> fields = Fields(head);
    // The month is the sixth field, or where a month name stands when the
    // owner or the group column is missing.
    // (A month name followed by a day and a time or a year: an owner named
    // "may" is not taken for one.)
    size_t month = 5;
    // In "-rw-r--r-- 1 owner group 1234 Mar 5 14:30 a b.txt" the month is field 5, the size field
    // 4 and the name "a b.txt" begins at field 8; with no group column the month is found at field
    // 4.
    for (size_t i = 1; i + 3 < fields.size() && i < 8; ++i) {
        const int64_t day = Number(fields[i + 1].text);
        const std::string_view when = fields[i + 2].text;
        if (MonthOf(fields[i].text) != 0 && day >= 1 && day <= 31 &&
            (ClockMinutes(when) >= 0 || Number(when) >= 1900)) {
            month = i;
            break;
        }
    }
    // Without a month name at the chosen field, the line is no entry.
    if (month + 3 >= fields.size() || MonthOf(fields[month].text) == 0) return {};
    e.name = std::string(head.substr(fields[month + 3].at));
    if (e.kind == DirEntry::Kind::kLink) e.name = std::string(Trim(e.name));
    const int64_t size = Number(fields[month - 1].text);
    const int64_t day = Number(fields[month + 1].text);
    if (size < 0 || day < 1) return {};
    e.size = size;
    const std::string_view when = fields[month + 2].text;
    const int m = MonthOf(fields[month].text);
    int year = 0, minutes = 0;
    // A time instead of a year means the year is not given: this year is assumed.
    const bool this_year = when.find(':') != std::string_view::npos;
    if (this_year) {
        minutes = ClockMinutes(when);
        if (minutes < 0) return {};
        year = YearOf(now);
    } else {
        const int64_t y = Number(when);
        if (y < 1900 || y > 9999) return {};
        year = static_cast<int>(y);
    }
    // With the year assumed, a day that exists only in the year before (29 February) is still
    // accepted.
    if (!ValidDay(year, m, static_cast<int>(day)) && !(this_year && ValidDay(year - 1, m, static_cast<int>(day)))) {
        return {};
    }
    double date = ValidDay(year, m, static_cast<int>(day)) ? MakeDate(year, m, static_cast<int>(day), minutes / 60, minutes % 60)
                                                            : now + 1;
    // More than a day later than now: the same day of the calendar year
    // before. Less is a server clock (or time zone) a little ahead of ours.
    if (date > now + 1 && ValidDay(year - 1, m, static_cast<int>(day))) {
        // Now in January 2024, "Dec 20 10:00" first gives 20 December 2024, more than a day ahead,
        // so it becomes 20 December 2023.
        date = MakeDate(year - 1, m, static_cast<int>(day), minutes / 60, minutes % 60);
    }
    e.date = date;
    // A line whose fields end at the time has no name and is no entry.
    if (e.name.empty()) return {};
    return e;
}

DirEntry ParseDosLine(std::string_view line) {
    const std::vector<Field> fields = Fields(line);
    if (fields.size() < 4) return {};
    DirEntry e;
    // A "<DIR>" column marks a folder; anything else there must be the file's size.
    e.kind = fields[2].text == "<DIR>" ? DirEntry::Kind::kFolder : DirEntry::Kind::kFile;
    e.name = std::string(line.substr(fields[3].at));
    if (e.kind == DirEntry::Kind::kFile) {
        e.size = Number(fields[2].text);
        if (e.size < 0) return {};
    }
    // "mm-dd-yy" (or a four-digit year), then "hh:nnAM" or "hh:nnPM".
    const std::string_view date = fields[0].text;
    if (date.size() != 8 && date.size() != 10) return {};
    if (date[2] != '-' || date[5] != '-') return {};
    const int64_t mo = Number(date.substr(0, 2)), d = Number(date.substr(3, 2)), y = Number(date.substr(6));
    if (mo < 0 || d < 0 || y < 0) return {};
    int year = static_cast<int>(y);
    // Two-digit years below 70 are 2000s, the rest 1900s: "03-15-98" is 1998.
    if (date.size() == 8) year = year < 70 ? 2000 + year : 1900 + year;
    std::string_view clock = fields[1].text;
    if (clock.size() < 7) return {};
    const std::string half = Lower(clock.substr(clock.size() - 2));
    if (half != "am" && half != "pm") return {};
    int minutes = ClockMinutes(clock.substr(0, clock.size() - 2));
    // Clock texts run from 00:00 to 12:59; "12:30AM" becomes 00:30, "12:30PM" 12:30 and "03:15PM"
    // 15:15.
    if (minutes < 0 || minutes >= 13 * 60) return {};
    int hour = minutes / 60 % 12;
    if (half == "pm") hour += 12;
    if (!ValidDay(year, static_cast<int>(mo), static_cast<int>(d))) return {};
    e.date = MakeDate(year, static_cast<int>(mo), static_cast<int>(d), hour, minutes % 60);
    return e;
}

DirEntry GetDirEntry(const std::vector<std::string>& lines, size_t& index, double now) {
    DirEntry e;
    // Reads on until a line gives a named entry other than "." or "..", leaving the index after
    // it; blank lines and "total" lines are passed over.
    while (index < lines.size() && (e.empty() || e.name == "." || e.name == "..")) {
        const std::string& line = lines[index++];
        e = {};
        if (line.empty() || StartsWith(line, "total")) continue;
        const char c = line[0];
        if (c == '-' || c == 'd' || c == 'l' || c == 's') {
            e = ParseUnixLine(line, now);
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            e = ParseDosLine(line);
        }
    }
    // Running out of lines on "." or ".." gives an empty entry, as the end of the listing does.
    if (e.name == "." || e.name == "..") return {};
    return e;
}

bool ListingIsSingleFile(const std::vector<std::string>& lines, std::string_view address) {
    std::vector<const std::string*> meaningful;
    for (const std::string& l : lines) {
        if (!l.empty() && !StartsWith(l, "total")) meaningful.push_back(&l);
    }
    if (meaningful.size() != 1 || (*meaningful[0])[0] != '-') return false;
    std::string_view path = address;
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    const std::string last = Lower(path.substr(slash == std::string_view::npos ? 0 : slash + 1));
    return !last.empty() && Lower(*meaningful[0]).find(last) != std::string::npos;
}

std::string FolderPage(const std::string& title, const std::string& address, const std::vector<DirEntry>& entries,
                       bool ftp, double now, double* newest) {
    std::string base = address;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    base += '/';
    std::vector<std::string> rows;
    double latest = 0;
    for (const DirEntry& e : entries) {
        if (e.empty()) continue;
        latest = std::max(latest, e.date);
        char key[64];
        // The key is smaller for newer dates, so within a kind newer entries come first in text
        // order when their keys have as many digits.
        std::snprintf(key, sizeof key, "%.15g", 50000 - e.date);
        // The letter in the leading HTML comment sorts folders before links before files, since
        // every row begins with the same text up to it.
        const char letter = e.kind == DirEntry::Kind::kFolder ? 'a' : e.kind == DirEntry::Kind::kLink ? 'b' : 'c';
        const char* picture = e.kind == DirEntry::Kind::kFolder ? "http://ftpdir.gif/"
                              : e.kind == DirEntry::Kind::kLink ? "http://ftplink.gif/"
                                                                : "http://ftpurl.gif/";
        const std::string part = AddressPart(e.name) + (e.kind == DirEntry::Kind::kFolder ? "/" : "");
        const std::string target =
            e.kind == DirEntry::Kind::kLink ? CombineURL(address, AddressPart(e.name)) : CombineURL(base, part);
        std::string third;
        if (e.kind == DirEntry::Kind::kFolder) {
            third = EscapeHtml(Msg("@Folder"));
        } else if (e.kind == DirEntry::Kind::kLink && e.plain) {
            third = EscapeHtml(Msg("@Link")) + " " + EscapeHtml(e.link_target);
        } else if (e.kind == DirEntry::Kind::kLink) {
            third = "<A HREF=\"" + EscapeHtml(CombineURL(address, e.link_target)) + "\">" + EscapeHtml(Msg("@Link")) + "</A>";
        } else {
            third = EscapeHtml(SizeText(e.size));
        }
        // An entry that is not to be followed has no link.
        const std::string name = e.plain ? EscapeHtml(e.name) + " "
                                         : "<A HREF=\"e" + EscapeHtml(target) + "\">" + EscapeHtml(e.name) + " </A>";
        rows.push_back(std::string("<!--") + letter + key + "-->" + "<td width=16><img src=\"" + picture +
                       "\"></td><td width=300>" + name + "</td><td>" + third + " </td><td>" +
                       EscapeHtml(DateText(e.date)) + " </td></tr>");
    }
    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    // With no entries, the newest date reported is now.
    if (newest != nullptr) *newest = rows.empty() ? now : latest;
    std::string page = "<HTML><HEAD><TITLE>" + EscapeHtml(title) + "</TITLE>\r\n";
    page += "<link href=\"http://styles.css/\" rel=\"stylesheet\" type=\"text/css\">\r\n</HEAD>\r\n<BODY>\r\n";
    page += "<table width=\"600\" border=\"0\" cellspacing=\"0\" cellpadding=\"10\"><tr><td>\r\n";
    page += "<table class=\"ftp\" width=\"600\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\r\n";
    // An empty folder gets a line saying so, worded for an FTP folder or a local one.
    if (rows.empty()) {
        page += EscapeHtml(Msg(ftp ? "@DossierFtp" : "@Folder")) + " " + EscapeHtml(Msg("@Vide")) + "\r\n";
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows alternate between a tinted and a plain background, starting tinted.
        page += (i % 2 == 0 ? "<tr bgcolor=\"#ECF6FE\">" : "<tr>") + rows[i] + "\r\n";
    }
    page += "</table>\r\n</td></tr></table>\r\n</body>\r\n</html>";
    return page;
}

}  // namespace quillop::capture
