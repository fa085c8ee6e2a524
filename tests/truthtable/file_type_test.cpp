// File type from the fixed extensions and the settings' extension lists.
#include "truthtable/file_type.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/default_settings.h"
#include "data/same_data_files.h"

namespace zel {
namespace {

// The list at index k belongs to file type k + 1, so ".DTA" at index 3 gives type 4. One list may
// hold several extensions in a single text.
const std::array<std::string, 6> kDefaults = {".ZVN .ZDM", ".DHT", ".WKS .WK1",
                                              ".DTA",      ".XPT", ".SYS"};

TEST(FileType, DefaultListsCaseBlind) {
  struct Case {
    const char* extension;
    int type;
  };
  // Type 0 means that no list matched. The empty text and the lone dot would be found in any list
  // by a plain substring search, so they have to be refused separately.
  const Case cases[] = {{".ZDM", 1}, {".zvn", 1}, {".DHT", 2}, {".Wk1", 3},
                        {".WKS", 3}, {".DTA", 4}, {".xpt", 5}, {".SYS", 6},
                        {".CSV", 0}, {"", 0},     {".", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(FileTypeFromExtension(kDefaults, c.extension), c.type) << c.extension;
}

TEST(FileType, HighestTypeWinsAndSubstringsMatch) {
  std::array<std::string, 6> lists = kDefaults;
  // Now ".ZDM" stands in the lists of types 1 and 5 and the higher type is the answer, while
  // ".ZVN" is still only in the first list and stays 1.
  lists[4] = ".XPT .ZDM";
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZDM"), 5);
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZVN"), 1);
  // The lists are free text searched for the extension.
  EXPECT_EQ(FileTypeFromExtension(lists, ".WK"), 3);
  // An emptied list matches nothing, so ".ZVN" falls from type 1 to 0.
  lists[0] = "";
  EXPECT_EQ(FileTypeFromExtension(lists, ".ZVN"), 0);
}

TEST(FileType, APathTakesItsFixedExtensionFirstThenTheSettingsLists) {
  Settings settings = DefaultSettings();
  // Type 1 claims .POR and .CSV here, but their fixed types come first; .TXT has no fixed type, so
  // the list makes it native.
  settings.SetExtensions(1, ".ZVN .ZDM .POR .CSV .TXT");
  struct Case {
    const char* path;
    int type;
  };
  // The extension is that of the last part of the path: "x.dta/panel" has none and gives 0, and
  // the dot in "x.y" does not disturb ".sav".
  const Case cases[] = {{"data/SURVEY.POR", kFileSpssExport},
                        {"survey.csv", kFileDelimitedText},
                        {"/home/x.y/panel.sav", kFileSpssSystem},
                        {"panel.txt", kFileNative},
                        {"PANEL.WK1", kFileLotus},
                        {"panel.xpt", kFileSpssExport},
                        {"x.dta/panel", 0},
                        {"panel.", 0},
                        {"panel.dat", 0}};
  for (const Case& c : cases) EXPECT_EQ(FileTypeOfPath(settings, c.path), c.type) << c.path;
  // A record that counts fewer types leaves the later lists out.
  settings.SetFileTypeCount(2);
  // With two types counted, the list of type 3 is no longer searched. The .POR file keeps its type
  // because fixed extensions do not depend on the count.
  EXPECT_EQ(FileTypeOfPath(settings, "PANEL.WK1"), 0);
  EXPECT_EQ(FileTypeOfPath(settings, "PANEL.DHT"), kFileGauss);
  EXPECT_EQ(FileTypeOfPath(settings, "PANEL.POR"), kFileSpssExport);
}

TEST(FileType, AFileIsNamedByTheSignatureAtItsStart) {
  const std::string dir = test::TestFolder("file_type_signatures");
  // The files named with dir below are looked for in this folder, so it has to be filled before
  // the table is checked.
  test::same_data::WriteAll(dir);
  const std::string fixtures = std::string(ZEL_FIXTURES_DIR) + "/";
  struct Case {
    std::string path;
    int type;
  };
  // The extension does not settle the answer: same.sys gives 0 although the default lists know
  // .SYS as type 6. A path that is only a folder gives 0 as well.
  const Case cases[] = {{dir + "same.dht", kFileGauss},
                        {dir + "same.wk1", kFileLotus},
                        {dir + "same.dta", kFileStata},
                        {fixtures + "readstat/early.dta", kFileStata},
                        {fixtures + "modern/same113.dta", kFileStata},
                        {fixtures + "modern/same119.dta", kFileStata},
                        {dir + "same.por", kFileSpssExport},
                        {fixtures + "readstat/missing.por", kFileSpssExport},
                        {fixtures + "real/sample.por", kFileSpssExport},
                        {fixtures + "modern/same.sav", kFileSpssSystem},
                        {fixtures + "modern/same.zsav", kFileSpssSystem},
                        // No signature: native and delimited text, and SYSTAT.
                        {dir + "same.zdm", 0},
                        {dir + "same.zvn", 0},
                        {dir + "same.sys", 0},
                        {fixtures + "csv/same.csv", 0},
                        {fixtures + "real/sample.csv", 0},
                        {dir + "none.dta", 0},
                        {dir, 0}};
  for (const Case& c : cases) EXPECT_EQ(FileTypeFromContents(c.path), c.type) << c.path;
}

}  // namespace
}  // namespace zel
