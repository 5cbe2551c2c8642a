// Points in time: a day count since 1899-12-30 in local time, with the time
// of day as the fraction; 0 is "never".
#pragma once

#include <ctime>

namespace quillop {

double DateTimeFromTime(std::time_t t);
std::time_t TimeFromDateTime(double days);

}  // namespace quillop
