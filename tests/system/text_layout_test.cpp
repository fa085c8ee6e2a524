// Right alignment, trimming and ASCII upper-casing.
#include "system/text_layout.h"

#include <gtest/gtest.h>

#include "system/cp437.h"

namespace zel {
namespace {

TEST(TextLayout, RightAlignedPadsOnTheLeftAndKeepsWiderNumbers) {
  EXPECT_EQ(RightAligned(42, 5), "   42");
  EXPECT_EQ(RightAligned(0, 1), "0");
  EXPECT_EQ(RightAligned(123456, 3), "123456");
  EXPECT_EQ(RightAligned(4294967296ULL, 12), "  4294967296");
}

TEST(TextLayout, TrimmedDropsOnlyTheGivenBlanks) {
  EXPECT_EQ(Trimmed("  AGE  "), "AGE");
  EXPECT_EQ(Trimmed("   "), "");
  EXPECT_EQ(Trimmed(""), "");
  EXPECT_EQ(Trimmed("\tAGE "), "\tAGE");  // a tab may be a separator
  EXPECT_EQ(Trimmed("\t AGE\t", " \t"), "AGE");
  EXPECT_EQ(Trimmed(" TWO WORDS "), "TWO WORDS");
}

TEST(TextLayout, AsciiUpperCasingLeavesTheNationalLetters) {
  EXPECT_EQ(AsciiToUpper("zdm.Zvn"), "ZDM.ZVN");
  EXPECT_EQ(AsciiToUpper("m\x81ller"), "M\x81LLER");  // cp437::ToUpper would make it 154
  EXPECT_EQ(cp437::ToUpper("m\x81ller"), "M\x9ALLER");
}

}  // namespace
}  // namespace zel
