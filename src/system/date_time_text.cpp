// The default date text and the 12-hour time text.
#include "system/date_time_text.h"

#include <cstdio>
#include <ctime>

namespace zel {

std::string DateText(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string TimeText(int hour, int minute, int second) {
  const bool afternoon = hour >= 12;
  int shown = hour % 12;
  // Hours 0 and 12 both leave remainder 0, which a 12-hour clock writes as 12; 14 leaves 2 and is
  // shown as it is.
  if (shown == 0) shown = 12;
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d %s", shown, minute, second,
                afternoon ? "p.m." : "a.m.");
  return text;
}

namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills this caller's own struct, not the static one that localtime shares.
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::string TodayDateText() {
  const std::tm now = LocalNow();
  // tm_year counts from 1900 and tm_mon from 0, so 126, 11 and 22 give "2026-12-22".
  return DateText(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::string NowTimeText() {
  const std::tm now = LocalNow();
  return TimeText(now.tm_hour, now.tm_min, now.tm_sec);
}

}  // namespace zel
