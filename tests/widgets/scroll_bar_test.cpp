// The scroll bar: arrows, track and mark, and what clicks on it mean.
#include "widgets/scroll_bar.h"

#include <gtest/gtest.h>

#include "system/cp437.h"

namespace zel {
namespace {

// The log's bar: column 79, arrows at rows 3 and 23.
const ScrollBar kLogBar(79, 3, 23);

int MarkRow(const Screen& screen, const ScrollBar& bar) {
  for (int row = bar.UpRow(); row <= bar.DownRow(); ++row)
    if (screen.CharAt(bar.Column(), row) == cp437::kSquare) return row;
  return 0;
}

TEST(ScrollBar, DrawsArrowsTrackAndMark) {
  Screen screen;
  kLogBar.Draw(screen, 0x71, 1, 100);
  EXPECT_EQ(screen.CharAt(79, 3), cp437::kArrowUp);
  EXPECT_EQ(screen.CharAt(79, 23), cp437::kArrowDown);
  EXPECT_EQ(screen.CharAt(79, 10), cp437::kLightShade);
  EXPECT_EQ(screen.AttributeAt(79, 10), 0x71);
  EXPECT_EQ(screen.CharAt(78, 10), ' ');
  EXPECT_EQ(MarkRow(screen, kLogBar), 4);
}

TEST(ScrollBar, MarkFollowsThePosition) {
  struct Case {
    int current, count, row;
  };
  const Case cases[] = {{1, 100, 4}, {100, 100, 22}, {50, 99, 13}, {1, 1, 4},
                        {1, 0, 4},   {5, 3, 22},     {2, 3, 13}};
  for (const Case& c : cases) {
    Screen screen;
    kLogBar.Draw(screen, 0x71, c.current, c.count);
    EXPECT_EQ(MarkRow(screen, kLogBar), c.row) << c.current << " of " << c.count;
  }
}

TEST(ScrollBar, Clicks) {
  int line = -1;
  EXPECT_EQ(kLogBar.Click(79, 3, 50, line), keys::kUp);
  EXPECT_EQ(kLogBar.Click(79, 23, 50, line), keys::kDown);
  EXPECT_EQ(kLogBar.Click(79, 4, 50, line), keys::kCtrlPgUp);
  EXPECT_EQ(kLogBar.Click(79, 22, 50, line), keys::kCtrlPgDn);
  EXPECT_EQ(kLogBar.Click(78, 10, 50, line), keys::kNone);
  EXPECT_EQ(line, 0);
  // The middle of the track is the middle of the list.
  EXPECT_EQ(kLogBar.Click(79, 13, 190, line), keys::kNone);
  EXPECT_EQ(line, 95);
  EXPECT_EQ(kLogBar.Click(79, 5, 3, line), keys::kNone);
  EXPECT_EQ(line, 1);
}

}  // namespace
}  // namespace zel
