// The default date text and the 12-hour time text, as used in listing header lines.
#pragma once

#include <string>

namespace zel {

// "2026-12-22": numeric and unambiguous whatever the reader's country.
std::string DateText(int year, int month, int day);
// "2:05:09 p.m.": 12-hour clock; 0:xx is 12:xx a.m., 12:xx is 12:xx p.m.
std::string TimeText(int hour, int minute, int second);

// The same for the local time now.
std::string TodayDateText();
std::string NowTimeText();

}  // namespace zel
