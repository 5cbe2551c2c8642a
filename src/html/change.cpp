/*
 * Decides whether a fresh download changed from the stored copy, at three levels of strictness:
 * exact bytes, a walk over text outside tags, and a case-blind walk over letters that tolerates
 * one passage naming the download date. DecideChange picks the level from ChangeRules; when a
 * tolerant walk finds the two texts equal but the bytes differ, the verdict is NearlyIdentical.
 * Each overload taking a file name reads the stored file whole first, and an unreadable file gives
 * the answer that counts as changed.
 */
#include "html/change.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <fstream>
#include <sstream>

#include "base/dates.h"

namespace quillop::html {

namespace {

// Reads in binary; fails when the file cannot be opened or the stream goes bad while reading.
bool ReadWhole(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return !in.bad();
}

// Returns 0 past the end, so callers can look at a position without checking bounds.
unsigned char At(std::string_view s, size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// Folds only ASCII capitals; other bytes compare as they are.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// ---- The text walks of the change decision ----

enum class Walk { kTextOnly, kLettersOnly };

// Bytes from 'A' through 'z' always count; digits count only in the text walk, which is what lets
// the letters walk ignore numbers.
bool Significant(unsigned char c, Walk walk) {
    if (c >= 'A' && c <= 'z') return true;
    return walk == Walk::kTextOnly && c >= '0' && c <= '9';
}

// Past the tag that starts at `pos` (on "<"): after its ">", or the end.
size_t PastTag(std::string_view s, size_t pos) {
    // A tag with no closing ">" runs to the end of the input.
    size_t close = s.find('>', pos);
    return close == std::string_view::npos ? s.size() : close + 1;
}

// Moves `pos` to the next significant byte outside tags (or the end).
size_t SkipToText(std::string_view s, size_t pos, Walk walk) {
    // Repeats because skipping insignificant bytes can stop at another "<" that also has to be
    // skipped.
    do {
        while (pos < s.size() && s[pos] == '<') {
            if (walk == Walk::kLettersOnly && s.substr(pos + 1, 6) == "script") {
                // The script's own tag, then its body up to the next ">".
                pos = PastTag(s, pos);
                pos = pos < s.size() ? PastTag(s, pos) : pos;
            } else {
                pos = PastTag(s, pos);
            }
        }
        while (pos < s.size() && !Significant(At(s, pos), walk) && s[pos] != '<') ++pos;
    } while (pos < s.size() && s[pos] == '<');
    return pos;
}

// Advances one cursor through each text over significant bytes and compares them in step; without
// date forms, date_used starts true, so no mismatch is tolerated.
bool SameWalk(std::string_view a, std::string_view b, Walk walk,
              const std::vector<std::string>* date_forms) {
    size_t i = 0, j = 0;
    bool date_used = date_forms == nullptr;
    while (true) {
        i = SkipToText(a, i, walk);
        j = SkipToText(b, j, walk);
        if (i >= a.size() || j >= b.size()) break;
        bool equal = walk == Walk::kTextOnly ? a[i] == b[j] : LowerAscii(a[i]) == LowerAscii(b[j]);
        // Only the first mismatch gets the date allowance; after that, any mismatch returns false.
        if (!equal && !date_used) {
            date_used = true;
            auto excerpt = [](std::string_view s, size_t at) {
                // The excerpt is at most 30 bytes from the mismatch and stops before the next "<".
                std::string_view e = s.substr(at, 30);
                return e.substr(0, e.find('<'));
            };
            std::string_view ea = excerpt(a, i), eb = excerpt(b, j);
            for (const std::string& form : *date_forms) {
                // A date form found in the fresh text's excerpt lets both cursors jump past their
                // own excerpts; if the page showed the month name of the download date there, the
                // changed date passage is passed over.
                if (!form.empty() && ea.find(form) != std::string_view::npos) {
                    equal = true;
                    i += ea.size();
                    j += eb.size();
                    break;
                }
            }
            // Restarts the loop so both cursors are skipped to the next significant byte again.
            if (equal) continue;
        }
        if (!equal) return false;
        if (a[i] != '<') ++i;
        if (b[j] != '<') ++j;
    }
    // One text ended: they are the same only if the other holds no more
    // text either (a page that only grows is a changed page).
    return SkipToText(a, i, walk) >= a.size() && SkipToText(b, j, walk) >= b.size();
}

}  // namespace

// True when the text walk finds any significant byte outside tags.
bool HoldsText(std::string_view s) { return SkipToText(s, 0, Walk::kTextOnly) < s.size(); }

const char* VerdictName(ChangeVerdict verdict) {
    switch (verdict) {
        case ChangeVerdict::kDifferent: return "Different";
        case ChangeVerdict::kNearlyIdentical: return "NearlyIdentical";
        case ChangeVerdict::kIdentical: return "Identical";
    }
    return "";
}

bool ContentDiffers(std::string_view fresh, std::string_view stored) { return fresh != stored; }

bool ContentDiffers(std::string_view fresh, const std::string& stored_file) {
    std::string stored;
    // A stored file that cannot be read counts as different.
    if (!ReadWhole(stored_file, &stored)) return true;
    return ContentDiffers(fresh, std::string_view(stored));
}

bool SameTextOnly(std::string_view fresh, std::string_view stored) {
    return SameWalk(fresh, stored, Walk::kTextOnly, nullptr);
}

bool SameTextOnly(std::string_view fresh, const std::string& stored_file) {
    std::string stored;
    // An unreadable stored file is never the same text.
    if (!ReadWhole(stored_file, &stored)) return false;
    return SameTextOnly(fresh, std::string_view(stored));
}

std::vector<std::string> DateForms(double date, const std::string& locale_name) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(TimeFromDateTime(date));
    const QDate day = when.date();
    const QLocale locale(QString::fromStdString(locale_name));
    // For day 7 of a year whose last two digits are 07, the first and fifth forms are "7" and "
    // 07"; the default locale "C" gives English day and month names.
    return {std::to_string(day.day()),
            locale.dayName(day.dayOfWeek(), QLocale::ShortFormat).toStdString() + ".",
            locale.dayName(day.dayOfWeek(), QLocale::LongFormat).toStdString(),
            locale.monthName(day.month(), QLocale::LongFormat).toStdString(),
            " " + QString::number(day.year() % 100).rightJustified(2, '0').toStdString(),
            " " + std::to_string(day.year())};
}

bool SameIgnoringNumbers(std::string_view fresh, std::string_view stored,
                         const std::vector<std::string>& date_forms) {
    return SameWalk(fresh, stored, Walk::kLettersOnly, &date_forms);
}

bool SameIgnoringNumbers(std::string_view fresh, const std::string& stored_file,
                         const std::vector<std::string>& date_forms) {
    std::string stored;
    if (!ReadWhole(stored_file, &stored)) return false;
    return SameIgnoringNumbers(fresh, std::string_view(stored), date_forms);
}

ChangeVerdict DecideChange(std::string_view fresh, std::string_view stored,
                           const ChangeRules& rules) {
    // Only a main document that passes the HTML-or-text test gets a tolerant comparison, and XML
    // only when small changes are ignored; text/xml with only compare_text_only set is compared
    // byte for byte.
    const bool tolerant = rules.main_document && rules.html_or_text &&
                          (rules.content_type != "text/xml" || rules.ignore_small_changes);
    bool same;
    // ignore_small_changes takes priority over compare_text_only.
    if (tolerant && rules.ignore_small_changes) {
        same = SameIgnoringNumbers(fresh, stored, rules.date_forms);
    } else if (tolerant && rules.compare_text_only) {
        same = SameTextOnly(fresh, stored);
    } else {
        return ContentDiffers(fresh, stored) ? ChangeVerdict::kDifferent : ChangeVerdict::kIdentical;
    }
    if (!same) return ChangeVerdict::kDifferent;
    // Equal text with different bytes, for example after a change only inside tags, gives
    // NearlyIdentical.
    return ContentDiffers(fresh, stored) ? ChangeVerdict::kNearlyIdentical
                                         : ChangeVerdict::kIdentical;
}

ChangeVerdict DecideChange(std::string_view fresh, const std::string& stored_file,
                           const ChangeRules& rules) {
    std::string stored;
    // An unreadable stored file makes the fresh copy Different.
    if (!ReadWhole(stored_file, &stored)) return ChangeVerdict::kDifferent;
    return DecideChange(fresh, std::string_view(stored), rules);
}

}  // namespace quillop::html
