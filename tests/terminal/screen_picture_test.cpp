// The picture comparisons of the screen tests: what passes, and what a failure shows.
#include "support/screen_picture.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using testing_support::AttributesShow;
using testing_support::PictureRows;
using testing_support::RowsShow;

TEST(ScreenPicture, APictureIsItsLinesWithoutTheRawStringsEdges) {
  // The line break after the opening bracket and the last line of blanks are dropped, and blanks
  // at the end of a row are cut. The empty line in the middle stays as a row, so later rows keep
  // their place.
  EXPECT_EQ(PictureRows(R"(
one
  two  

three
    )"),
            (std::vector<std::string>{"one", "  two", "", "three"}));
  EXPECT_EQ(PictureRows("single"), (std::vector<std::string>{"single"}));
}

TEST(ScreenPicture, RowsAndAttributesAreComparedAsPictures) {
  Screen screen;
  screen.Fill(1, 1, kScreenColumns, kScreenRows, 0x17);
  screen.Write(3, 2, 0x1F, "Truth Table");
  screen.Write(3, 3, 0x17, "File: A.ZDM");
  EXPECT_TRUE(RowsShow(screen, 2, R"(
  Truth Table
  File: A.ZDM
)"));
  // The last two arguments limit the comparison to columns 3 to 7, so the picture begins at column
  // 3 and holds five characters a row.
  EXPECT_TRUE(RowsShow(screen, 2, R"(
Truth
File:
)",
                       3, 7));
  const testing_support::AttributeLegend legend = {{0x17, ' '}, {0x1F, 'B'}};
  EXPECT_TRUE(AttributesShow(screen, legend, 2, R"(
  BBBBBBBBBBB

)"));

  const ::testing::AssertionResult wrong = RowsShow(screen, 2, R"(
  Truth Table
  File: B.ZDM
)");
  ASSERT_FALSE(wrong);
  const std::string message = wrong.message();
  // A row that differs is starred and shows the expected text on the left and the screen's on the
  // right; matching rows are listed without a star.
  EXPECT_NE(message.find("*   3 |  File: B.ZDM|   File: A.ZDM"), std::string::npos) << message;
  EXPECT_NE(message.find("    2 |  Truth Table|   Truth Table"), std::string::npos) << message;
  // The "x" stands at column 14, just after the eleven letters in columns 3 to 13. That cell has
  // attribute 0x17, which the legend shows as a blank.
  EXPECT_FALSE(AttributesShow(screen, {{0x17, ' '}}, 2, "  ???????????x"));
}

}  // namespace
}  // namespace zel
