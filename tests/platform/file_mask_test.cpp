// File masks, matched without regard to case.
#include "platform/file_mask.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Runs names against masks from a table: * takes any run of characters, ? exactly one, and case
// does not count. The mask *.* also accepts a name without a dot, while *. accepts only such
// names.
TEST(FileMask, Matches) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  const Case cases[] = {
      {"CASES.ZDM", "*.ZDM", true},
      {"cases.zdm", "*.ZDM", true},
      {"Cases.Zdm", "*.zdm", true},
      {"CASES.ZVN", "*.ZDM", false},
      {"CASES", "*.*", true},
      {"a.b.zdm", "*.ZDM", true},
      {"CASES.ZDMX", "*.ZDM", false},
      {"DATA1.WK1", "DATA?.*", true},
      {"DATA12.WK1", "DATA?.*", false},
      {"anything", "*", true},
      {"x.dta", "*", true},
      {"README", "*.", true},
      {"README.TXT", "*.", false},
      {"study.dht", "s*y.DHT", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

// A * or ? makes a mask; a plain file name or a directory with its slash does not.
TEST(FileMask, IsMask) {
  EXPECT_TRUE(IsFileMask("*.ZDM"));
  EXPECT_TRUE(IsFileMask("DATA?.WK1"));
  EXPECT_FALSE(IsFileMask("CASES.ZDM"));
  EXPECT_FALSE(IsFileMask("data/"));
}

}  // namespace
}  // namespace zel
