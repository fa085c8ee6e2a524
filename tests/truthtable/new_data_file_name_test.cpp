// The name of a new native data file: what the typed text means, what is refused, and what
// the record becomes after the save.
#include "truthtable/new_data_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/data_set.h"
#include "support/scratch_dir.h"
#include "system/file_services.h"

namespace zel {
namespace {

// Follows the name of a new data file through three steps: ReadNewDataFileName splits the typed
// text into directory and name, NewDataFileExists looks for files of that name, and UseNewDataFile
// turns the record over to the new pair. ReadNewDataFileName answers with message lines, and an
// empty list means the text was accepted. The files live in a scratch directory whose Dir()
// already ends in a slash, so expected paths are made by plain joining.
TEST(NewDataFileName, TheTypedTextGivesDirectoryAndName) {
  testing_support::ScratchDir dir;
  std::filesystem::create_directories(dir.File("sub"));
  std::string current;
  ASSERT_EQ(CurrentDirectory(current), kOk);
  FunctionRecord record;
  record.directory = dir.Dir();
  record.file_name = "SURVEY.DTA";
  EXPECT_EQ(ProposedDataFileName(record), "SURVEY");

  // The extension is cut whichever it is (.zdm, .ZVN, .TXT), outer blanks go and the letter case
  // stays. A directory typed in front replaces the record's. "./NEW" counts from the current
  // directory, not from the record's.
  struct Case {
    std::string typed;
    std::string directory;
    std::string name;
  } cases[] = {
      {"NEW", dir.Dir(), "NEW"},        {"  new.zdm ", dir.Dir(), "new"},
      {"NEW.ZVN", dir.Dir(), "NEW"},    {dir.Dir() + "sub/PAIR.TXT", dir.Dir() + "sub/", "PAIR"},
      {"./NEW", current + "./", "NEW"},
  };
  for (const Case& c : cases) {
    NewDataFileName name;
    EXPECT_TRUE(ReadNewDataFileName(c.typed, record, name).empty()) << c.typed;
    EXPECT_EQ(name.directory, c.directory) << c.typed;
    EXPECT_EQ(name.name, c.name) << c.typed;
  }
  // A record without a directory (a table created by hand) saves into the current one.
  NewDataFileName name;
  EXPECT_TRUE(ReadNewDataFileName("NEW", FunctionRecord(), name).empty());
  EXPECT_EQ(name.directory, current);
}

TEST(NewDataFileName, RefusesWhatNamesNoFile) {
  testing_support::ScratchDir dir;
  std::filesystem::create_directories(dir.File("sub"));
  FunctionRecord record;
  record.directory = dir.Dir();
  // ".ZVN" counts as empty because nothing is left once the extension is cut. "sub" has no path of
  // its own and is found as a directory inside the record's directory.
  const std::pair<std::string, std::string> cases[] = {
      {"", " Please Enter a Name for the New Data File. "},
      {"   ", " Please Enter a Name for the New Data File. "},
      {"*.ZVN", " A File Name cannot hold the Wildcards * or ?. "},
      {"NE?", " A File Name cannot hold the Wildcards * or ?. "},
      {dir.Dir(), " This is the Name of a Directory: "},
      {".ZVN", " Please Enter a Name for the New Data File. "},
      {"sub", " This is the Name of a Directory: "},
      {dir.Dir() + "gone/NEW", " Cannot Find the Directory "},
  };
  for (const auto& [typed, first_line] : cases) {
    // Filled beforehand so that a refusal which still wrote to the name would show up below.
    NewDataFileName name{"kept/", "KEPT"};
    const std::vector<std::string> problem = ReadNewDataFileName(typed, record, name);
    ASSERT_FALSE(problem.empty()) << typed;
    EXPECT_EQ(problem[0], first_line) << typed;

    EXPECT_EQ(name.name, "KEPT") << typed;
  }
  // The directory meant is named on the line after.
  NewDataFileName name;
  EXPECT_EQ(ReadNewDataFileName(dir.Dir() + "gone/NEW", record, name)[1],
            " " + dir.Dir() + "gone/ ");
}

TEST(NewDataFileName, ExistingFilesAreFoundInEitherCase) {
  testing_support::ScratchDir dir;
  std::ofstream(dir.File("old.zdm")) << "1\n";
  // One file of the pair is enough: here only the matrix file exists, further down only the names
  // file.
  EXPECT_TRUE(NewDataFileExists({dir.Dir(), "OLD"}));
  EXPECT_FALSE(NewDataFileExists({dir.Dir(), "NEW"}));
  std::ofstream(dir.File("NEW.ZVN")) << "A\n";
  EXPECT_TRUE(NewDataFileExists({dir.Dir(), "new"}));
}

TEST(NewDataFileName, AfterTheSaveTheRecordDescribesTheNativePair) {
  FunctionRecord record;
  record.directory = "/data/";
  record.file_name = "SURVEY.DTA";
  record.file_type = kFileStata;
  record.case_ids = 7;  // the column of CASEID in the Stata file
  record.file_date_time = 12345;
  record.n = 2;
  // Two conditions and the output, from scattered columns. They are numbered anew in the record's
  // order, 9, 4, 12 becoming 1, 2, 3, and CaseIDs take no number in this count.
  record.columns = {9, 4, 12};
  record.missing_columns = {4, 0, 0};
  record.missing_mask = 2;
  UseNewDataFile(record, {"/out/", "NEW"});
  EXPECT_EQ(record.directory, "/out/");
  EXPECT_EQ(record.file_name, "NEW.ZVN");
  EXPECT_EQ(record.file_type, kFileNative);
  EXPECT_EQ(record.case_ids, 1);
  EXPECT_EQ(record.file_date_time, 0u);
  EXPECT_EQ((std::vector<int>(record.columns.begin(), record.columns.begin() + 4)),
            (std::vector<int>{1, 2, 3, 0}));
  // Column 4 was listed as don't care, but old column numbers do not fit the renumbered file, so
  // list and mask are both emptied.
  EXPECT_EQ(record.missing_columns[0], 0);
  EXPECT_EQ(record.missing_mask, 0);
}

}  // namespace
}  // namespace zel
