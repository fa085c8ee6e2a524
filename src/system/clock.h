// Time of day and the date, local time.
#pragma once

#include <cstdint>

namespace zel {

struct TimeOfDay {
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  // hours x 3600 + minutes x 60 + seconds (hundredths ignored)
  std::int32_t SecondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
};

struct CalendarDate {
  int year = 1980;
  int month = 1;        // 1..12
  int day = 1;          // 1..31
  int day_of_week = 0;  // 0 Sunday .. 6 Saturday
};

TimeOfDay CurrentTimeOfDay();
CalendarDate CurrentDate();
std::int32_t SecondsSinceMidnight();  // of the current time of day

// Milliseconds of a steady clock, for measuring intervals.
std::int64_t SteadyMilliseconds();
void SleepMilliseconds(int ms);

}  // namespace zel
