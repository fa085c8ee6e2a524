// The table of file types: its rows agree with the numbers stored in records and settings
// files, a type is found by the name a user types, and the settings of a first run.
#include "data/file_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_file_reader.h"
#include "data/default_settings.h"

namespace zel {
namespace {

// Holds the lookups by number, name, extension and leading bytes to one table, whose rows are
// numbered from 1 to 8. A lookup that finds nothing gives 0, a null pointer or an empty name, so 0
// is never a type. The lookups differ in strictness: a name may be typed in either case and an
// extension without its dot, a fixed extension needs the dot, and a signature is judged from the
// bytes alone. The last test ties the first six types to their extension lists in the settings
// record.
TEST(FileTypes, RowsAreNumberedInOrderAndEachHasANameAndAReader) {
  // Counted apart from the rows, so that a row moved or left out shows up as a number that no
  // longer fits its place.
  int number = 0;
  std::set<std::string> names;
  std::set<char> hot_letters;
  for (const FileTypeRow& row : FileTypes()) {
    ++number;
    EXPECT_EQ(row.type, number);
    // Compares addresses: the lookup must give the table's own row, not an equal copy.
    EXPECT_EQ(FindFileType(number), &row);
    EXPECT_NE(row.reader, nullptr) << row.name;
    EXPECT_EQ(ReaderForFileType(row.type), row.reader);
    // insert gives false in second when the name is already there, which is how a duplicate is
    // caught.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Listed types come first: list k of the settings record is type k's.
    EXPECT_EQ(row.listed, number <= ListedFileTypeCount()) << row.name;
    // An unlisted type has empty strings here, not null pointers, since both fields are
    // dereferenced without a check.
    EXPECT_EQ(row.listed, *row.default_list != '\0') << row.name;
    EXPECT_EQ(row.listed, *row.list_label != '\0') << row.name;
    // With no list in the settings record, an unlisted type needs fixed extensions to be known by
    // its file name.
    if (!row.listed) {
      EXPECT_NE(*row.fixed_extensions, '\0') << row.name;
    }
    const std::string choice = row.choice;
    if (!choice.empty()) {
      // The hot letter stands between two tildes. In a text such as "~A~bc" the first tilde is at
      // 0, the letter at 1 and the closing tilde at 2, so a search from tilde + 2 must succeed at
      // once.
      const std::size_t tilde = choice.find('~');
      ASSERT_NE(tilde, std::string::npos) << choice;
      EXPECT_EQ(choice.find('~', tilde + 2), tilde + 2) << choice;
      // Upper-cased before it is stored, so that the same letter in the other case counts as
      // taken.
      EXPECT_TRUE(hot_letters.insert(static_cast<char>(std::toupper(choice[tilde + 1]))).second)
          << choice;
    }
  }
  EXPECT_EQ(number, 8);
  // The settings record has room for exactly as many lists as there are listed types; a type added
  // to one must be added to the other.
  EXPECT_EQ(ListedFileTypeCount(), kExtensionListCount);
  EXPECT_EQ(FindFileType(0), nullptr);
  EXPECT_EQ(FindFileType(number + 1), nullptr);
}

TEST(FileTypes, NamesShownForEveryStoredNumber) {
  // The index is the type number. The empty strings at 0 and 9 are for numbers outside the table,
  // where a null pointer would fail the comparison.
  const char* expected[] = {"",      "ZEL",    "Gauss", "Lotus", "Stata",
                            "Xport", "Systat", "CSV",   "SPSS",  ""};
  for (int type = 0; type <= 9; ++type) EXPECT_STREQ(FileTypeName(type), expected[type]) << type;
}

TEST(FileTypes, ATypeIsFoundByItsNameOrAnExtensionAsAUserTypesIt) {
  // Case is ignored and the leading dot may be left out, but the match is whole: "Stat" is too
  // short, "ZDM " has a blank too many, and a list of two extensions is not one extension.
  const std::pair<const char*, FileType> cases[] = {{"ZEL", kFileNative},
                                                    {"zdm", kFileNative},
                                                    {".ZVN", kFileNative},
                                                    {"gauss", kFileGauss},
                                                    {"WK1", kFileLotus},
                                                    {"Stata", kFileStata},
                                                    {"dta", kFileStata},
                                                    {"xport", kFileSpssExport},
                                                    {"por", kFileSpssExport},
                                                    {".xpt", kFileSpssExport},
                                                    {"SYSTAT", kFileSystat},
                                                    {"csv", kFileDelimitedText},
                                                    {"TSV", kFileDelimitedText},
                                                    {"spss", kFileSpssSystem},
                                                    {"zsav", kFileSpssSystem},
                                                    {"", 0},
                                                    {".", 0},
                                                    {"Stat", 0},
                                                    {"ZDM ", 0},
                                                    {"sas", 0},
                                                    {".ZVN .ZDM", 0}};
  for (const auto& [name, type] : cases) EXPECT_EQ(FileTypeNamed(name), type) << name;
}

TEST(FileTypes, FixedExtensionsNameTheirTypeWhole) {
  // .XPT and .DTA give 0 here although FileTypeNamed knows them, because they come from the
  // extension lists of the settings. .POR is fixed even though its type also has a list, so one
  // type can be reached both ways.
  const std::pair<const char*, FileType> cases[] = {{".CSV", kFileDelimitedText},
                                                    {".tsv", kFileDelimitedText},
                                                    {".SAV", kFileSpssSystem},
                                                    {".zsav", kFileSpssSystem},
                                                    {".POR", kFileSpssExport},
                                                    {".por", kFileSpssExport},
                                                    {".PO", 0},
                                                    {".CSV2", 0},
                                                    {".XPT", 0},
                                                    {".DTA", 0},
                                                    {".", 0},
                                                    {"", 0}};
  for (const auto& [extension, type] : cases) {
    EXPECT_EQ(FileTypeFromFixedExtension(extension), type) << extension;
  }
}

TEST(FileTypes, SignaturesNeedTheirWholeMark) {
  // Copies by iterators, so no terminating zero gets in and the length is that of the text alone.
  const auto head = [](std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
  };
  // The portable start: splash strings and character table, 80-column lines.
  const std::string portable_lines = std::string(80, 'A') + "\r\n" + std::string(80, 'B') + "\r\n" +
                                     std::string(80, 'C') + "\r\n" + std::string(80, 'D') + "\r\n" +
                                     std::string(80, 'E') + "\r\n" + std::string(56, 'F');
  // In the portable files the mark starts at byte 466: five lines of 80 characters plus CR LF make
  // 410, and 56 more follow. One extra character before it, as in "XSPSSPORT", moves it off its
  // place and the file is not recognized. The text starting with "r,s" shows why one byte is not
  // enough: 'r' is 114, the same as the first byte of an accepted header.
  const std::pair<std::vector<std::uint8_t>, FileType> cases[] = {
      {{}, 0},
      {{0xDA, 0xDA}, kFileGauss},
      {{0xDA}, 0},
      {{0, 0, 2, 0, 4, 4}, kFileLotus},
      {{0, 0, 3, 0, 4, 4}, 0},
      {head("<stata_dta><header>"), kFileStata},
      {{114, 2, 1, 0}, kFileStata},
      {{104, 1, 1, 0}, kFileStata},
      {{106, 2, 1, 0}, 0},      // no release of that number
      {{114, 2}, 0},            // too short for a header
      {head("r,s\n1,2\n"), 0},  // text that starts with a release letter
      {head(portable_lines + "SPSSPORTA8/20240101\r\n"), kFileSpssExport},
      {head(portable_lines + "SPSSPORT"), kFileSpssExport},
      {head(portable_lines + "SPSS"), 0},
      {head(portable_lines + "XSPSSPORT\r\n"), 0},
      {head("$FL2@(#) SPSS DATA FILE"), kFileSpssSystem},
      {head("$FL3"), kFileSpssSystem},
      {head("$FL"), 0},
      {head("CASEID,A,B\n"), 0}};
  for (const auto& [bytes, type] : cases) {
    EXPECT_EQ(FileTypeFromSignature(bytes), type) << bytes.size() << " bytes";
  }
}

TEST(DefaultSettings, HoldTheMaskAndTheListsAtTheirPlacesInTheStoredRecord) {
  const Settings settings = DefaultSettings();
  EXPECT_EQ(settings.LastFileMask(), "*.ZDM");
  // The record stores how many extension lists it holds, here the six compared below.
  EXPECT_EQ(settings.bytes[kFileTypeCountOffset], 6);
  const char* lists[] = {".ZVN .ZDM", ".DHT", ".WKS .WK1", ".DTA", ".XPT", ".SYS"};
  for (int type = 1; type <= 6; ++type) {
    // A list is stored as a length byte followed by its characters, so the text begins at offset +
    // 1. For ".DTA" the byte at offset is 4 and the next four hold the text.
    const std::size_t offset = ExtensionListOffset(type);
    const std::string list = lists[type - 1];
    EXPECT_EQ(settings.bytes[offset], list.size()) << type;
    EXPECT_EQ(std::string(settings.bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 1,
                          settings.bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 1 +
                              static_cast<std::ptrdiff_t>(list.size())),
              list);
  }
  // The reserved bytes run to the end of the record and must be zero in a first run's settings.
  for (std::size_t k = kReservedOffset; k < kSettingsSize; ++k) EXPECT_EQ(settings.bytes[k], 0);
}

}  // namespace
}  // namespace zel
