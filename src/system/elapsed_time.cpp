// Elapsed time as "hh:mm:ss".
#include "system/elapsed_time.h"

#include "system/clock.h"

namespace zel {
namespace {
std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  return value < 10 ? "0" + text : text;
}
}  // namespace

std::string ElapsedTimeText(std::int32_t start, std::int32_t now) {
  std::int32_t elapsed = now - start;
  // From 86390 to 5 the difference is -86385; adding 86400 gives 15, shown as "00:00:15". One day
  // is added at most, so runs of 24 hours or more lose whole days.
  if (elapsed < 0) elapsed += 24 * 3600;  // the clock passed midnight
  return TwoDigits(elapsed / 3600) + ":" + TwoDigits((elapsed / 60) % 60) + ":" +
         TwoDigits(elapsed % 60);
}

std::string ElapsedTimeText(std::int32_t start) {
  return ElapsedTimeText(start, SecondsSinceMidnight());
}

}  // namespace zel
