// "hh:mm:ss" since a start time of day, for the progress windows of long computations.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// `start` and `now` are seconds since midnight (hundredths ignored). Each part has two digits
// at least: 3725 seconds give "01:02:05". A run past midnight counts on from the start.
std::string ElapsedTimeText(std::int32_t start, std::int32_t now);
// The same up to the current time of day.
std::string ElapsedTimeText(std::int32_t start);

}  // namespace zel
