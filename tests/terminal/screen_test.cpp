// The Screen buffer: writing, highlighting, rectangles, boxes, reading back, saving areas.
#include "terminal/screen.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Cuts blanks at the end only; those in front stay, so a comparison still checks the column where
// the text starts. The empty() test must come first, since back() on an empty string is undefined
// and a blank row is cut down to nothing.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(Screen, StartsBlankInLightGrey) {
  Screen screen;
  EXPECT_EQ(screen.ReadRow(1), std::string(80, ' '));
  EXPECT_EQ(screen.AttributeAt(80, 25), 0x07);
  EXPECT_FALSE(screen.IsMonochrome());
}

TEST(Screen, WriteIsOneBasedAndClippedAtTheRightEdge) {
  Screen screen;
  screen.Write(1, 1, 0x1F, "ABC");
  // Columns 78 to 80 take W, X and Y; Z would be in column 81 and is dropped.
  screen.Write(78, 2, 0x70, "WXYZ");
  screen.Write(0, 3, 0x07, "xy");  // the part left of column 1 is lost
  EXPECT_EQ(screen.ReadText(1, 1, 4), "ABC ");
  EXPECT_EQ(screen.AttributeAt(3, 1), 0x1F);
  EXPECT_EQ(screen.AttributeAt(4, 1), 0x07);
  EXPECT_EQ(screen.ReadText(77, 2, 4), " WXY");
  EXPECT_EQ(screen.ReadText(1, 3, 2), "y ");
  screen.Write(1, 26, 0x07, "off screen");  // ignored
  // Reading outside the screen is allowed too and gives a default cell.
  EXPECT_EQ(screen.At(1, 26), Cell{});
}

TEST(Screen, TildesSwitchToTheHighlightAndAreNotShown) {
  Screen screen;
  // The tildes take up no column: F is in column 5, "ile" in 6 to 8, two blanks in 9 and 10, and S
  // in 11. Counting them would shift every position checked below.
  screen.WriteHighlighted(5, 4, 0x30, 0x3E, "~F~ile  ~Sa~ve");
  EXPECT_EQ(Trimmed(screen.ReadRow(4)), "    File  Save");
  EXPECT_EQ(screen.AttributeAt(5, 4), 0x3E);   // F
  EXPECT_EQ(screen.AttributeAt(6, 4), 0x30);   // i
  EXPECT_EQ(screen.AttributeAt(11, 4), 0x3E);  // S
  EXPECT_EQ(screen.AttributeAt(12, 4), 0x3E);  // a
  EXPECT_EQ(screen.AttributeAt(13, 4), 0x30);  // v
}

TEST(Screen, WritePlainKeepsTheAttributesOnScreen) {
  Screen screen;
  screen.Fill(1, 1, 80, 1, 0x4E);
  // Takes no attribute argument: only the characters change, and the 0x4E of the fill must still
  // be there under both letters.
  screen.WritePlain(10, 1, "CN");
  EXPECT_EQ(screen.ReadText(10, 1, 2), "CN");
  EXPECT_EQ(screen.AttributeAt(10, 1), 0x4E);
  EXPECT_EQ(screen.AttributeAt(11, 1), 0x4E);
}

TEST(Screen, CentredTextOnTheRowAndBetweenColumns) {
  Screen screen;
  // The division rounds down: 77 / 2 is 38, so an odd blank is left over on the right.
  screen.WriteCentered(1, 0x07, "ZEL");  // (80 - 3) / 2 = 38 blanks before it
  EXPECT_EQ(screen.ReadText(39, 1, 3), "ZEL");
  screen.WriteCentered(11, 20, 2, 0x07, "ab");  // width 10: 4 blanks
  EXPECT_EQ(screen.ReadText(15, 2, 2), "ab");
  // Only visible characters count for the width: (10 - 2) / 2 = 4 blanks put the O in column 5.
  // With the tildes counted it would be (10 - 4) / 2 = 3, and the O would land in column 4.
  screen.WriteCenteredHighlighted(1, 10, 3, 0x07, 0x0F, "~O~k");  // two visible characters
  EXPECT_EQ(screen.ReadText(5, 3, 2), "Ok");
  EXPECT_EQ(screen.AttributeAt(5, 3), 0x0F);
}

TEST(Screen, FillAndRecolourRectanglesInclusive) {
  Screen screen;
  // The arguments are left, top, right and bottom, and both corners belong to the rectangle. The
  // checks take the two corners and then one cell beyond the right edge and one below the bottom.
  screen.Fill(2, 2, 4, 3, 0x17, cp437::kLightShade);
  EXPECT_EQ(screen.CharAt(2, 2), cp437::kLightShade);
  EXPECT_EQ(screen.CharAt(4, 3), cp437::kLightShade);
  EXPECT_EQ(screen.CharAt(5, 3), ' ');
  EXPECT_EQ(screen.CharAt(4, 4), ' ');
  // Changes attributes only: the shade character in column 3 stays, and column 2, just left of the
  // area, keeps 0x17.
  screen.Recolor(3, 2, 3, 3, 0x70);
  EXPECT_EQ(screen.AttributeAt(3, 3), 0x70);
  EXPECT_EQ(screen.CharAt(3, 3), cp437::kLightShade);
  EXPECT_EQ(screen.AttributeAt(2, 3), 0x17);
}

TEST(Screen, BoxesOfSingleAndDoubleLines) {
  Screen screen;
  screen.Box(1, 1, 5, 4, 0x1F, BoxStyle::kDouble);
  // The numbers are code page 437 characters: 201, 187, 200 and 188 are the double corners, 205
  // and 186 the double horizontal and vertical lines.
  EXPECT_EQ(screen.CharAt(1, 1), 201);
  EXPECT_EQ(screen.CharAt(5, 1), 187);
  EXPECT_EQ(screen.CharAt(1, 4), 200);
  EXPECT_EQ(screen.CharAt(5, 4), 188);
  EXPECT_EQ(screen.CharAt(3, 1), 205);
  EXPECT_EQ(screen.CharAt(1, 2), 186);
  EXPECT_EQ(screen.AttributeAt(3, 3), 0x1F);  // interior filled
  screen.Box(10, 10, 12, 12, 0x07, BoxStyle::kSingle);
  EXPECT_EQ(screen.ReadText(10, 10, 3), "\xDA\xC4\xBF");
  EXPECT_EQ(screen.ReadText(10, 12, 3), "\xC0\xC4\xD9");
  screen.HorizontalLine(1, 80, 20, 0x07);
  EXPECT_EQ(screen.ReadRow(20), std::string(80, '\xC4'));
  // The last argument asks for the double line, character 186; the horizontal line above leaves it
  // out and gets the single one.
  screen.VerticalLine(40, 21, 22, 0x07, true);
  EXPECT_EQ(screen.CharAt(40, 22), 186);
}

TEST(Screen, SaveAndRestoreAnArea) {
  Screen screen;
  screen.Write(1, 5, 0x1E, "keep this row");
  SavedArea saved = screen.Save(1, 5, 20, 6);
  // Overwrites the whole screen, so what the checks find inside the area can only come from
  // Restore().
  screen.Fill(1, 1, 80, 25, 0x40, 'x');
  screen.Restore(saved);
  EXPECT_EQ(screen.ReadText(1, 5, 14), "keep this row ");
  EXPECT_EQ(screen.AttributeAt(1, 5), 0x1E);
  EXPECT_EQ(screen.AttributeAt(20, 6), 0x07);
  EXPECT_EQ(screen.CharAt(21, 5), 'x');  // outside the area
  // The area is cut to the screen before its cells are copied: columns 75 to 80 and rows 24 to 25
  // remain, which is 6 * 2 = 12 cells.
  SavedArea clipped = screen.Save(75, 24, 90, 30);
  EXPECT_EQ(clipped.right, 80);
  EXPECT_EQ(clipped.bottom, 25);
  EXPECT_EQ(clipped.cells.size(), 12u);
}

TEST(Screen, CursorPositionAndShape) {
  Screen screen;
  screen.SetCursor(15, 25);
  screen.SetCursorShape(CursorShape::kBlock);
  EXPECT_EQ(screen.CursorColumn(), 15);
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.GetCursorShape(), CursorShape::kBlock);
  // Each coordinate is limited on its own: column 100 becomes 80 and row 0 becomes 1.
  screen.SetCursor(100, 0);  // kept on the screen
  EXPECT_EQ(screen.CursorColumn(), 80);
  EXPECT_EQ(screen.CursorRow(), 1);
}

// The codes are those of code page 437, where capital and small umlauts have no fixed distance
// (142 to 132, but 154 to 129), so adding 32 as for A to Z would not do. Characters without a
// counterpart come back unchanged.
TEST(Screen, LowerCaseTableCoversNationalLetters) {
  EXPECT_EQ(Screen::LowerCase('A'), 'a');
  EXPECT_EQ(Screen::LowerCase(142), 132);  // A umlaut
  EXPECT_EQ(Screen::LowerCase(153), 148);  // O umlaut
  EXPECT_EQ(Screen::LowerCase(154), 129);  // U umlaut
  EXPECT_EQ(Screen::LowerCase('1'), '1');
  EXPECT_EQ(Screen::UpperCase(132), 142);
  EXPECT_EQ(Screen::UpperCase(225), 225);  // sharp s has no capital
}

}  // namespace
}  // namespace zel
