#include "options/frequency_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/text.h"

namespace quillop::options {

namespace {

bool IsUnit(char c) { return kUnits.find(c) != std::string_view::npos; }

int CountAt(std::string_view code, size_t at) {
    int n = 0;
    for (size_t i = at; i < at + 2 && i < code.size(); ++i) {
        if (code[i] >= '0' && code[i] <= '9') n = n * 10 + (code[i] - '0');
    }
    return std::clamp(n, 1, 99);
}

// A count carried over into the neighbouring unit.
std::pair<int, char> Carry(int count, char unit) {
    const size_t u = kUnits.find(unit);
    if (count >= 100) {
        if (u + 1 < kUnits.size()) return {1, kUnits[u + 1]};
        return {99, unit};
    }
    if (count <= 0) {
        if (u > 0) return {99, kUnits[u - 1]};
        return {1, unit};
    }
    return {count, unit};
}

}  // namespace

FrequencyControls FrequencyControls::FromCode(std::string_view code, double default_delay_days) {
    FrequencyControls f;
    const int hours = std::clamp(static_cast<int>(std::lround(default_delay_days * 24)), 1, 99);
    f.count1 = f.count2 = f.previous_count1 = hours;
    const std::string trimmed(Trim(code));
    if (trimmed == "B") {
        f.choice = FrequencyChoice::kManual;
    } else if (trimmed == "A" || trimmed.size() < 2 || code.size() < 6 || !IsUnit(code[0]) || !IsUnit(code[3])) {
        f.choice = FrequencyChoice::kAutomatic;
    } else {
        f.choice = FrequencyChoice::kPeriodic;
        f.unit1 = code[0];
        f.count1 = CountAt(code, 1);
        f.unit2 = code[3];
        f.count2 = CountAt(code, 4);
    }
    f.previous_count1 = f.count1;
    f.previous_unit1 = f.unit1;
    return f;
}

std::string FrequencyControls::Code() const {
    if (choice == FrequencyChoice::kAutomatic) return "A";
    if (choice == FrequencyChoice::kManual) return "B";
    char text[16];
    std::snprintf(text, sizeof text, "%c%2.0f%c%2.0f", unit1, static_cast<double>(count1), unit2,
                  static_cast<double>(count2));
    return text;
}

void FrequencyControls::SetFirst(int count, char unit) {
    count1 = count;
    unit1 = unit;
    if (unit1 == unit2 && count1 < count2) count2 = count1;
    if (unit2 == previous_unit1 && count2 == previous_count1) {
        count2 = count1;
        unit2 = unit1;
    }
    previous_count1 = count1;
    previous_unit1 = unit1;
}

void FrequencyControls::SetSecond(int count, char unit) {
    count2 = count;
    unit2 = unit;
    if (unit1 == unit2 && count1 < count2) count1 = count2;
}

void FrequencyControls::StepFirst(int delta) {
    const auto [count, unit] = Carry(count1 + delta, unit1);
    SetFirst(count, unit);
}

void FrequencyControls::StepSecond(int delta) {
    const auto [count, unit] = Carry(count2 + delta, unit2);
    SetSecond(count, unit);
}

}  // namespace quillop::options
