// Local time of day and date; steady time for intervals.
#include "system/clock.h"

#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace zel {

// Gives local date and time from the system clock, and intervals from a steady clock that setting
// the time does not disturb.
TimeOfDay CurrentTimeOfDay() {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::time_t seconds = now.tv_sec;
  std::tm local{};
  localtime_r(&seconds, &local);
  // Microseconds to hundredths, cut off: 259999 gives 25.
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                   static_cast<int>(now.tv_usec / 10000)};
}

CalendarDate CurrentDate() {
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 give 2024 and 1.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

std::int32_t SecondsSinceMidnight() { return CurrentTimeOfDay().SecondsSinceMidnight(); }

std::int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMilliseconds(int ms) {
  // Zero or less returns at once.
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace zel
