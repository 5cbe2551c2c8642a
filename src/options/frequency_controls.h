// The refresh-frequency controls of the options dialog: the choice
// (automatic, manual, periodic), the two counts and units of a periodic
// code ("d 2h 6": two days after a change, then every six hours), the rule
// that couples the second half to the first, and the arrows that carry a
// count into the next unit.
#pragma once

#include <string>
#include <string_view>

namespace quillop::options {

enum class FrequencyChoice { kAutomatic, kManual, kPeriodic };

// Units in their order: minutes, hours, days, months.
inline constexpr std::string_view kUnits = "nhdm";

struct FrequencyControls {
    FrequencyChoice choice = FrequencyChoice::kAutomatic;
    int count1 = 1, count2 = 1;
    char unit1 = 'h', unit2 = 'h';
    // The first half before its last change, for the coupling rule.
    int previous_count1 = 1;
    char previous_unit1 = 'h';

    // The controls for a stored Frequency code; the counts of a code that
    // is not periodic start at the default delay (in days) in hours.
    static FrequencyControls FromCode(std::string_view code, double default_delay_days);
    // "A", "B", or the periodic code of the counts ("%2.0f" each).
    std::string Code() const;

    // The first half changes: when both units are equal and the first
    // count is below the second, the second takes the first count; then
    // when the second still equals the first's previous value, it follows
    // the first.
    void SetFirst(int count, char unit);
    // The second half changes: with equal units, a first count below the
    // second is raised to it.
    void SetSecond(int count, char unit);
    // An arrow step on the first or second count: 100 is 1 of the next
    // larger unit (months stay at 99), 0 is 99 of the next smaller one
    // (minutes stay at 1); then the change rule runs.
    void StepFirst(int delta);
    void StepSecond(int delta);
};

}  // namespace quillop::options
