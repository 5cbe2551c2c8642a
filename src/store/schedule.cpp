/*
 * Turns frequency codes and an element's check history into the date of its next check, and
 * decides whether an element is due. Dates and intervals are days held in doubles, so a minute is
 * 1/1440. ComputeNextVerify chooses the rule: an explicit date, the incomplete offset, Automatic
 * for "A", a far date for "B", or the two halves of a periodic code read through Half and CountAt.
 * ErrorRetry takes over whenever the last status is an error.
 */
#include "store/schedule.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "language/texts.h"

namespace quillop::store {

using language::Format;
using language::Msg;

namespace {

constexpr double kOneMinute = 1.0 / 1440;

// The count of characters `at` and `at+1` ("01", " 1", "1 "); -1 when they
// are not a number.
int CountAt(std::string_view code, size_t at) {
    if (code.size() < at + 2) return -1;
    // Spaces are skipped and digits read left to right, so " 1" and "1 " both give 1 and "12"
    // gives 12; two spaces give -1 because no digit was seen.
    int value = 0;
    bool digit = false;
    for (size_t i = at; i < at + 2; ++i) {
        char c = code[i];
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
        digit = true;
    }
    return digit ? value : -1;
}

// Converts the unit at `unit_at` and the count after it into days, a month counting as 30:
// "h12d01" gives 0.5 at 0 and 1 at 3.
double Half(std::string_view code, size_t unit_at) {
    if (code.size() <= unit_at) return 0;
    int count = CountAt(code, unit_at + 1);
    if (count < 0) return 0;
    switch (code[unit_at]) {
        case 'n': return count / 1440.0;
        case 'h': return count / 24.0;
        case 'd': return count;
        case 'm': return count * 30.0;
        default: return 0;
    }
}

const char* UnitWord(char unit) {
    switch (unit) {
        case 'n': return "Minutes";
        case 'h': return "Hours";
        case 'd': return "Days";
        case 'm': return "Months";
        default: return nullptr;
    }
}

}  // namespace

// Only 200 to 399 count as success; 0 and negative numbers are errors too.
bool StatusIsError(int stat_number) { return stat_number < 200 || stat_number > 399; }

double FrequenceEvery(std::string_view code) { return Half(code, 0); }
double FrequenceThen(std::string_view code) { return Half(code, 3); }

bool IsValidFrequency(std::string_view code) {
    if (code == "A" || code == "B") return true;
    if (code.size() != 6) return false;
    for (size_t unit : {size_t{0}, size_t{3}}) {
        if (UnitWord(code[unit]) == nullptr || CountAt(code, unit + 1) < 0) return false;
    }
    return true;
}

// Counts are clamped to 0..99 and right-aligned: PeriodicCode(5, 'd', 120, 'h') gives "d 5h99".
std::string PeriodicCode(int every, char every_unit, int then, char then_unit) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%2d%c%2d", every_unit, std::clamp(every, 0, 99), then_unit,
                  std::clamp(then, 0, 99));
    return buf;
}

// When the check before also failed, the last gap is waited again, times 1.5 for an address or 4
// for an attached file: V 10, BV 9 gives 11.5 for an address.
double ErrorRetry(const ScheduleFacts& f) {
    double a = kOneMinute;
    if (f.before_verified > 0 && f.in_error_flag) {
        a = (f.verified - f.before_verified) * (f.attached_file ? 4.0 : 1.5);
    }
    return f.verified + a;
}

double Automatic(const ScheduleFacts& f, double verify_at_least) {
    const double lm = f.last_modified, blm = f.before_last_modified;
    const double v = f.verified, bv = f.before_verified;
    double r;
    if (StatusIsError(f.stat_number)) {
        r = ErrorRetry(f);
    } else if (lm > 0 && blm > 0 && lm > blm) {
        const double d = lm - blm;
        const double expected = lm + d;
        double a;
        if (v < expected) {
            a = d / 2;
        } else if (lm + d + 1 > v) {
            a = 1;
        } else {
            a = 1.5 * (v - lm) / d;
        }
        r = v + a;
    } else if (lm > 0) {
        r = v + std::max(1.0, (v - lm) / 2);
    } else {
        r = v + (bv > 0 ? 2 * (v - bv) : 1.0 / 96);
    }
    return std::min(r, v + verify_at_least);
}

double ComputeNextVerify(std::string_view frequency, double x, const ScheduleFacts& f, double now,
                         double verify_at_least) {
    // An explicit date wins over incompleteness; an incomplete element gets a date far in the
    // past, so it is due at once.
    if (f.folder_or_agent) return 0;
    if (x != 0) return x;
    if (!f.complete) return now - kIncompleteOffset;
    if (frequency == "A") return Automatic(f, verify_at_least);
    if (frequency == "B") {
        return StatusIsError(f.stat_number) ? ErrorRetry(f) : f.verified + 18262.5;
    }
    if (StatusIsError(f.stat_number)) return ErrorRetry(f);
    // An interval below one minute would make the element due at every scan.
    const double every = std::max(FrequenceEvery(frequency), kOneMinute);
    const double then = std::max(FrequenceThen(frequency), kOneMinute);
    // The first half counts from the last modification, the second from the last check: with
    // "d01d07", LM 100 and V 100.5 give 101, while V 102 gives 109.
    if (f.last_modified + every > f.verified) return f.last_modified + every;
    return f.verified + then;
}

std::string FrequencyText(std::string_view frequency, bool attached_file, bool only_if) {
    if (frequency.empty()) return std::string();
    if (frequency == "B") return Msg("@Manual");
    std::string text;
    if (frequency == "A") {
        text = Msg("@Automatic");
    } else if (frequency.size() >= 6 && UnitWord(frequency[0]) && UnitWord(frequency[3])) {
        const std::string every = std::to_string(std::max(0, CountAt(frequency, 1)));
        const std::string then = std::to_string(std::max(0, CountAt(frequency, 4)));
        if (frequency.substr(0, 3) == frequency.substr(3, 3)) {
            text = Format(Msg(std::string("@PeriodicEvery") + UnitWord(frequency[0])), {every});
        } else {
            text = Format(Msg(std::string("@PeriodicAfterModif") + UnitWord(frequency[0])),
                          {every}) +
                   Format(Msg(std::string("@PeriodicThenEach") + UnitWord(frequency[3])), {then});
        }
    }
    if (only_if) {
        text += " (" + Msg(attached_file ? "@OnlyIfPageChanged" : "@OnlyIfRead") + ")";
    }
    return text;
}

bool IsDue(const DueFacts& f, double now) {
    // With only_if, an element modified before is due only when its condition holds; one never
    // modified (LM 0) is due anyway.
    if (!(now > f.next_verify) || !f.active || !f.agent_open) return false;
    if (f.only_if && !f.condition && f.last_modified != 0) return false;
    return true;
}

}  // namespace quillop::store
