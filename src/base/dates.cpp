/*
 * Converts between time_t and the day-count format, through local broken-down time on both sides.
 * Whole days are converted with era-based civil-calendar arithmetic, in which the year is counted
 * from March so that the leap day falls at the end.
 */
#include "base/dates.h"

#include <cmath>

namespace quillop {

namespace {
// Days from 1899-12-30 to 1970-01-01.
constexpr double kEpochOffset = 25569.0;

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // January and February count as months 11 and 12 of the previous year. Traced for 1970-01-01:
    // y becomes 1969, era 4, yoe 369, doy 306, doe 135080; 4 × 146097 + 135080 − 719468 gives 0.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}
}  // namespace

double DateTimeFromTime(std::time_t t) {
    std::tm tm {};
    localtime_r(&t, &tm);
    long days = DaysFromCivil(tm.tm_year + 1900L, static_cast<unsigned>(tm.tm_mon + 1),
                              static_cast<unsigned>(tm.tm_mday));
    double seconds = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
    // For example, 1970-01-01 12:00 local time gives 25569 + 0 + 0.5, which is 25569.5.
    return kEpochOffset + static_cast<double>(days) + seconds / 86400.0;
}

std::time_t TimeFromDateTime(double value) {
    double whole = std::floor(value);
    long days = static_cast<long>(whole - kEpochOffset);
    // The fraction is rounded to whole seconds. For example, 0.5 becomes 43200.
    double seconds = std::round((value - whole) * 86400.0);
    // Civil date of `days`, then mktime for the local offset.
    long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
    std::tm tm {};
    tm.tm_year = static_cast<int>(y - 1900);
    tm.tm_mon = static_cast<int>(m - 1);
    tm.tm_mday = static_cast<int>(d);
    // All the seconds of the day go into tm_sec, and mktime normalises them. For example, 43200
    // becomes 12:00:00.
    tm.tm_sec = static_cast<int>(seconds);
    // A value of −1 lets mktime decide whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace quillop
