// Refresh schedules: the frequency codes, the date of the next check, and
// the test that decides whether an element is due.
//
// Codes: "A" automatic (the interval follows the rhythm of changes), "B"
// manual, or periodic "unnvmm": a unit (n minutes, h hours, d days, m months)
// and a two-character count for the wait after a modification, then the
// same for the interval of the checks after that wait ("d01d01").
#pragma once

#include <string>
#include <string_view>

namespace quillop::store {

// Special next-check dates.
constexpr double kNeverDueDate = 99999;    // folders and agents
constexpr double kPostponedDate = 90000;   // postponed indefinitely by the user
constexpr double kAsSoonAsPossible = 50000;  // minus now: an immediate check
constexpr double kFoundInCache = 53000;      // minus now
constexpr double kIncompleteOffset = 30000;  // now minus this: never fully fetched

// What the schedule needs to know of an element.
struct ScheduleFacts {
    bool folder_or_agent = false;
    bool attached_file = false;  // an element of IMG
    bool complete = true;        // flag Complete
    bool in_error_flag = false;  // flag InError (the check before failed too)
    int stat_number = 0;
    double last_modified = 0;         // LM
    double before_last_modified = 0;  // BLM
    double verified = 0;              // V
    double before_verified = 0;       // BV
};

bool StatusIsError(int stat_number);

// Days of the first ("every") and second ("then") half of a periodic code;
// 0 when the half cannot be read.
double FrequenceEvery(std::string_view code);
double FrequenceThen(std::string_view code);
// Whether `code` is "A", "B" or a periodic code with counts from 0 to 99.
bool IsValidFrequency(std::string_view code);
// A periodic code from two counts and two units ("n", "h", "d", "m").
std::string PeriodicCode(int every, char every_unit, int then, char then_unit);

// The next check of an element checked with `frequency`; `x` not 0 is an
// explicit date that wins. `verify_at_least` (days) caps the automatic
// interval.
double ComputeNextVerify(std::string_view frequency, double x, const ScheduleFacts& facts,
                         double now, double verify_at_least);
double Automatic(const ScheduleFacts& facts, double verify_at_least);
double ErrorRetry(const ScheduleFacts& facts);

// The frequency as the lists show it. `only_if` is the element's OnlyIfRead
// flag (address) or OnlyIfPar (attached file).
std::string FrequencyText(std::string_view frequency, bool attached_file, bool only_if);

// What the due test needs to know of an element.
struct DueFacts {
    bool attached_file = false;
    double next_verify = 0;
    bool active = false;
    bool agent_open = false;
    bool only_if = false;     // OnlyIfRead (address) or OnlyIfPar (attached file)
    bool condition = false;   // Read (address) or ParChged (attached file)
    double last_modified = 0;
};
bool IsDue(const DueFacts& facts, double now);

}  // namespace quillop::store
