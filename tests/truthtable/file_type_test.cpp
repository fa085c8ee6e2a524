// File type from the settings' extension lists.
#include "truthtable/file_type.h"

#include <gtest/gtest.h>

#include <array>

#include "data/data_set.h"

namespace zel {
namespace {

// The position gives the type: a match in the list at index i means type i + 1, so ".DTA" at index
// 3 is type 4.
const std::array<std::string, 6> kDefaults = {".ZVN .ZDM", ".DHT", ".WKS .WK1",
                                              ".DTA",      ".XPT", ".SYS"};

TEST(FileType, DefaultListsCaseBlind) {
  struct Case {
    const char* extension;
    int type;
  };
  // An empty extension and a lone dot give 0, although a plain substring search would find both in
  // the lists.
  const Case cases[] = {{".ZDM", 1}, {".zvn", 1}, {".DHT", 2}, {".Wk1", 3},
                        {".WKS", 3}, {".DTA", 4}, {".xpt", 5}, {".SYS", 6},
                        {".CSV", 0}, {"", 0},     {".", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(FileTypeFromExtension(kDefaults, c.extension), c.type) << c.extension;
}

TEST(FileType, HighestTypeWinsAndSubstringsMatch) {
  std::array<std::string, 6> lists = kDefaults;
  lists[4] = ".XPT .ZDM";
  // ".ZDM" now stands in the lists for types 1 and 5, and the higher one wins. ".ZVN" is still in
  // the first list alone.
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZDM"), 5);
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZVN"), 1);
  // The lists are free text searched for the extension.
  EXPECT_EQ(FileTypeFromExtension(lists, ".WK"), 3);
  // An emptied list matches nothing, so its type can no longer be found.
  lists[0] = "";
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZVN"), 0);
}

TEST(FileType, DelimitedTextAndSpssSystemFilesAreKnownByTheirWholeExtension) {
  struct Case {
    const char* extension;
    int type;
  };
  // Here a part such as ".CS" or a longer text such as ".CSV2" does not match, unlike in the
  // settings' lists. ".DTA" gives 0 because it is known through those lists.
  const Case cases[] = {{".CSV", kFileDelimitedText},
                        {".csv", kFileDelimitedText},
                        {".Tsv", kFileDelimitedText},
                        {".SAV", kFileSpssSystem},
                        {".zsav", kFileSpssSystem},
                        {".SA", 0},
                        {".CS", 0},
                        {".CSV2", 0},
                        {".DTA", 0},
                        {"", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(FileTypeFromFixedExtension(c.extension), c.type) << c.extension;
}

}  // namespace
}  // namespace zel
