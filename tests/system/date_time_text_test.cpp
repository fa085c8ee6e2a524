// The default date text and the 12-hour time text.
#include "system/date_time_text.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Compares the year-month-day text and the 12-hour time text with exact strings, and checks the
// texts made from the current clock by shape alone, because their value changes between runs.
TEST(DateTimeText, DateIsNumericYearMonthDay) {
  EXPECT_EQ(DateText(2026, 12, 22), "2026-12-22");
  EXPECT_EQ(DateText(1999, 1, 5), "1999-01-05");
}

TEST(DateTimeText, TwelveHourClock) {
  struct Case {
    int hour, minute, second;
    const char* text;
  };
  // Hours 0 and 12 both print as 12 and differ only in the suffix, while 13 prints as 1 without a
  // leading zero.
  const Case cases[] = {
      {0, 0, 0, "12:00:00 a.m."},    {0, 59, 59, "12:59:59 a.m."}, {1, 5, 9, "1:05:09 a.m."},
      {11, 59, 59, "11:59:59 a.m."}, {12, 0, 0, "12:00:00 p.m."},  {13, 30, 0, "1:30:00 p.m."},
      {23, 59, 59, "11:59:59 p.m."},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeText(c.hour, c.minute, c.second), c.text);
}

TEST(DateTimeText, NowTextsHaveTheirShape) {
  EXPECT_EQ(TodayDateText().size(), 10u);
  const std::string now = NowTimeText();
  EXPECT_TRUE(now.ends_with(" a.m.") || now.ends_with(" p.m.")) << now;
}

}  // namespace
}  // namespace zel
