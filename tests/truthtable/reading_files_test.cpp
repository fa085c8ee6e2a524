// Truth tables read from native data files: the File Summary's counts with missing values,
// Missing-->Don't Care, Select If and contradictions; CaseIDs; frequencies; bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "model/function_record.h"
#include "model/observed_configuration.h"
#include "support/scratch_dir.h"
#include "system/memory.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_reading.h"
#include "truthtable/reading_texts.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Runs data files through the sequence behind the Build dialog and checks the counts, texts and
// result codes that come out. A test opens a file, which loads its variable names into the shared
// data set, then builds one or more truth tables from it, each build validating the entries,
// preparing the model and reading the cases. The user interface is replaced by a recorder that
// answers at once and keeps what would have been shown, so no test needs a screen. The bad-file
// tests write their own small files first and then take the same path.
class QuietUi : public CaseReadingUi {
 public:
  void OpenWait(std::string_view text) override { waits.emplace_back(text); }
  void CloseWait() override {}
  // Saying yes lets a read go on where the real window would wait for a key.
  bool ConfirmChangedFile() override { return true; }
  void ShowReadError(ResultCode code, const FunctionRecord&) override { errors.push_back(code); }
  void ShowNoCaseEntered(const DataSet& data) override {
    errors.push_back(kNoCaseEntered);
    // The lines are made during the call, from the counts as they stand then, and a later call
    // overwrites them, whereas the error codes pile up.
    no_case_lines = NoCaseEnteredLines(data);
  }
  void ShowNameClash(const FunctionRecord&, const NameClash&) override {}
  void ShowOutOfMemory(const DataSet& data) override {
    errors.push_back(kOutOfMemory);
    out_of_memory_lines = OutOfMemoryLines(data);
  }
  std::vector<std::string> waits;
  std::vector<std::string> out_of_memory_lines;
  std::vector<std::string> no_case_lines;
  // No helper clears this between builds, so a test that compares the whole vector must cause
  // exactly the errors it lists.
  std::vector<ResultCode> errors;
};

struct Summary {
  // The order must match the braces in Counts() and in the expected tables, since all of them fill
  // the fields by position.
  std::uint32_t read, zero, one, dont_care, contradictory, dropped, converted;
  bool operator==(const Summary&) const = default;
};

// Lets a failed comparison print the seven counts in field order instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Summary& s) {
  return out << s.read << " " << s.zero << " " << s.one << " " << s.dont_care << " "
             << s.contradictory << " " << s.dropped << " " << s.converted;
}

class ReadingFilesTest : public ::testing::Test {
 protected:
  // Starts over with an empty data set and a fresh record, so a test can open several files in
  // turn. The data set only points at record_, so the record has to be filled in place and outlive
  // its use. The result is that of loading the names; no case is read yet.
  ResultCode Open(const std::string& directory, const std::string& name) {
    ClearDataSet(data_);
    record_ = FunctionRecord();
    record_.file_name = name;
    record_.directory = directory;
    record_.file_type = kFileNative;
    data_.truth_table = &record_;
    return LoadVariableNames(data_, ui_);
  }
  ResultCode OpenFixture(const std::string& name) {
    return Open(std::string(ZEL_FIXTURES_DIR) + "/truthtable/", name);
  }
  // The dialog's Ok: validate, prepare, read.
  ResultCode Build(const BuildEntries& entries) {
    // Drops the configurations of the build before, so that several builds can follow one Open
    // without mixing their tables.
    FreeConfigurations(data_);
    const BuildProblem problem = ValidateBuildEntries(data_, entries);
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and does not compile in
    // a function that returns one. After a failed validation the read therefore still runs.
    EXPECT_EQ(problem.message, 0) << problem.text;
    PrepareModelForReading(data_);
    return ReadTruthTable(data_, ui_);
  }
  // The tally slots are 0, 1, don't care and contradictory, in that order.
  Summary Counts() const {
    return {data_.cases_read, data_.tally[0],      data_.tally[1],       data_.tally[2],
            data_.tally[3],   data_.cases_dropped, data_.cases_converted};
  }
  DataSet data_;
  FunctionRecord record_;
  QuietUi ui_;
};

TEST_F(ReadingFilesTest, FileSummaryCounts) {
  ASSERT_EQ(OpenFixture("STRIKES.ZDM"), kOk);
  ASSERT_EQ(data_.VariableCount(), 6);
  struct Case {
    BuildEntries entries;
    Summary summary;
    std::size_t configurations;
  };
  // In each row the four outputs and the dropped cases add up to the cases read: 6+8+1+4+5 = 24,
  // 7+9+2+4+2 = 24 and 2+8+1+2+11 = 24. Converted cases stand outside the sum, as they are also
  // counted under their output. The rows also mix upper and lower case, and ranges with lists.
  const Case cases[] = {
      {{"strike", "union-boom", "", ""}, {24, 6, 8, 1, 4, 5, 0}, 16},
      {{"STRIKE", "UNION WAGECUT LAYOFFS LEFTGOV BOOM", "boom strike wagecut", ""},
       {24, 7, 9, 2, 4, 2, 3},
       19},
      {{"STRIKE", "UNION-BOOM", "WAGECUT", "UNION=1"}, {24, 2, 8, 1, 2, 11, 1}, 11},
  };
  // The file is opened once, so the second and third rows also prove that a build restarts its
  // counts: cases read stays 24 and does not grow to 48.
  for (const Case& c : cases) {
    ASSERT_EQ(Build(c.entries), kOk) << c.entries.independent;
    EXPECT_EQ(Counts(), c.summary) << c.entries.missing << "|" << c.entries.select_if;
    EXPECT_EQ(data_.configurations.size(), c.configurations);
    EXPECT_EQ(ui_.waits.back(), "Reading STRIKES.ZDM...");
  }
  // The first configurations, in order of first appearance, with their outputs.
  EXPECT_EQ(data_.configurations[0].text, "110011");
  EXPECT_EQ(data_.configurations[1].text, "111001");
}

TEST_F(ReadingFilesTest, CaseIdsAndSelectIfOnThem) {
  ASSERT_EQ(OpenFixture("DEMOCRAT.ZVN"), kOk);
  EXPECT_EQ(record_.case_ids, 1);
  ASSERT_EQ(Build({"SURVIVED", "DEVELOP-STABLE", "", ""}), kOk);
  // 9 + 7 + 2 = 18, with nothing dropped. The 2 contradictory cases are the pair looked up below.
  EXPECT_EQ(Counts(), (Summary{18, 9, 7, 0, 2, 0, 0}));
  // Finland (1) and Estonia (0) share a configuration: class 0 comes first.
  bool found = false;
  // The position of this configuration is not part of the test, so it is searched for; without the
  // flag the loop would pass even if it never turned up.
  for (const ObservedConfiguration& c : data_.configurations) {
    // Five condition values, then the output, which is C because the two cases sharing them
    // disagree.
    if (c.text == "00101C") {
      found = true;
      // The name is padded to 12 characters before the equals sign, so the outputs line up.
      EXPECT_EQ(MergedCaseIds(c)[0].text, "Estonia     =0");
      EXPECT_EQ(MergedCaseIds(c)[1].text, "Finland     =1");
    }
  }
  EXPECT_TRUE(found);
  // Two conditions on the CaseID act as alternatives: a case has one CaseID, so requiring both
  // would select nothing. The keyword may be in either case.
  ASSERT_EQ(Build({"SURVIVED", "DEVELOP-STABLE", "", "CASEID=Sweden,caseid=Czechoslovakia"}), kOk);
  // Cases that Select If turns away count as read and dropped: 2 entered + 16 dropped = 18.
  EXPECT_EQ(Counts(), (Summary{18, 0, 2, 0, 0, 16, 0}));
  // A CaseID of 14 characters is selected by all of it and keeps 12 in the truth table.
  EXPECT_EQ(MergedCaseIds(data_.configurations[0])[0].text, "Czechoslovak=1");
}

TEST_F(ReadingFilesTest, NoCaseEnteredIs501AndShown) {
  ASSERT_EQ(OpenFixture("STRIKES.ZDM"), kOk);
  EXPECT_EQ(Build({"STRIKE", "UNION", "", "UNION=-"}), kNoCaseEntered);
  EXPECT_EQ(ui_.errors, std::vector<ResultCode>{kNoCaseEntered});
  // All 24 cases were read and then turned away, so "0 Cases" in the window is about those that
  // entered, not those read.
  EXPECT_EQ(data_.cases_read, 24U);
  EXPECT_EQ(data_.cases_dropped, 24U);
  // With Select If conditions given, the window asks to look at them.
  EXPECT_EQ(ui_.no_case_lines,
            (std::vector<std::string>{" 0 Cases Have been Read From the File. ",
                                      " Please check your SelectIf Conditions ",
                                      " before trying to Load this File Again. "}));
}

TEST_F(ReadingFilesTest, Frequencies) {
  ASSERT_EQ(OpenFixture("STRIKES.ZDM"), kOk);
  ASSERT_EQ(ValidateBuildEntries(data_, {"STRIKE", "WAGECUT BOOM", "BOOM", ""}).message, 0);
  // Takes the place of PrepareModelForReading here; frequencies need validated entries but no
  // truth table build.
  PrepareFrequencies(data_);
  ASSERT_EQ(ComputeFrequencies(data_, ui_), kOk);
  EXPECT_EQ(ui_.waits.back(), "Computing...");
  EXPECT_EQ(data_.frequency_cases_read, 24U);
  // WAGECUT, BOOM (its missing value converts), STRIKE.
  EXPECT_EQ(data_.frequency[0], (std::array<std::uint32_t, 4>{11, 11, 0, 2}));
  EXPECT_EQ(data_.frequency[1], (std::array<std::uint32_t, 4>{11, 12, 0, 1}));
  EXPECT_EQ(data_.frequency[2], (std::array<std::uint32_t, 4>{10, 12, 1, 1}));
  // WAGECUT's 2 missing values account for both drops, so STRIKE's one adds no further case.
  // BOOM's is listed under Missing-->Don't Care and shows up as the 1 converted.
  EXPECT_EQ(data_.frequency_cases_dropped, 2U);
  EXPECT_EQ(data_.frequency_cases_converted, 1U);
}

TEST_F(ReadingFilesTest, LowMemoryStopsWith301) {
  ASSERT_EQ(OpenFixture("STRIKES.ZDM"), kOk);
  // The steps of Build are spelled out so that only the read itself runs under the small budget.
  ASSERT_EQ(ValidateBuildEntries(data_, {"STRIKE", "UNION-BOOM", "", ""}).message, 0);
  PrepareModelForReading(data_);
  {
    // So little is left above the reserve that not even the first case fits, hence "after 0 Cases"
    // below. The inner braces end the budget before the checks allocate their strings.
    ScopedMemoryBudget budget(kMemoryReserve + 100);
    EXPECT_EQ(ReadTruthTable(data_, ui_), kOutOfMemory);
  }
  EXPECT_EQ(ui_.errors, std::vector<ResultCode>{kOutOfMemory});
  EXPECT_EQ(ui_.out_of_memory_lines[0], " ZEL Ran Out of Memory Reading STRIKES.ZDM ");
  EXPECT_EQ(ui_.out_of_memory_lines[1], " after 0 Cases. ");
}

class BadFilesTest : public ReadingFilesTest {
 protected:
  void SetUp() override { dir_ = scratch_.Dir(); }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends and odd bytes exactly as given. The stream is a temporary,
    // so it is flushed and closed at the end of this statement, before anything reads the file.
    std::ofstream(dir_ + name, std::ios::binary) << text;
  }
  testing_support::ScratchDir scratch_;
  std::string dir_;
};

// 2,000 cases of 10 conditions: the window says after how many cases the memory ran out, and
// asks for a file without CaseIDs only when the file has them. With CaseIDs a budget lets the
// cases in and the CaseIDs run out of it; without, the budget is too small from the start.
TEST_F(BadFilesTest, AReadOutOfMemorySaysAfterHowManyCases) {
  for (const bool case_ids : {true, false}) {
    SCOPED_TRACE(case_ids);
    std::string names = case_ids ? "CASEID\r\n" : "";
    // Ten conditions A to J, then Y, make the 11 values on each line below.
    for (char v = 'A'; v <= 'J'; ++v) names += std::string(1, v) + "\r\n";
    Write("MANY.ZVN", names + "Y\r\n");
    std::string cases;
    for (int k = 0; k < 2000; ++k) {
      if (case_ids) cases += "C" + std::to_string(k) + ",";
      // Value v is bit v of k*7: for k = 3 that is 21, binary 10101, so A, C and E are 1 and the
      // rest 0. As 7 is odd, the ten conditions run through all 1024 combinations, and lines k and
      // k + 1024 agree on them but differ in Y. The table thus gets many configurations and
      // contradictions.
      for (int v = 0; v < 11; ++v) cases += ((k * 7 >> v) & 1) != 0 ? "1 " : "0 ";
      cases += "\r\n";
    }
    Write("MANY.ZDM", cases);
    ASSERT_EQ(Open(dir_, "MANY.ZDM"), kOk);
    std::uint32_t read = 0;
    // The budget grows in small steps until the read fails in the wanted way, so the test does not
    // depend on an exact memory size.
    for (std::size_t more = case_ids ? 16384 : 0; more < 4000000; more += 4096) {
      ScopedMemoryBudget budget(kMemoryReserve + more);
      if (Build({"Y", "A B C D E F G H I J", "", ""}) != kOutOfMemory) continue;
      read = data_.cases_read;
      // With CaseIDs, a failure after 0 cases means the budget is still too small and the next one
      // is tried. Without them that is the very result wanted, so the first failure ends the
      // search.
      if (read > 0 || !case_ids) break;
    }
    EXPECT_EQ(read, case_ids ? 2000U : 0U);
    std::vector<std::string> expected = {" ZEL Ran Out of Memory Reading MANY.ZDM ",
                                         " after " + std::to_string(read) + " Cases. ",
                                         "",
                                         " Select Fewer Cases with Select If, ",
                                         " Use a Copy of the File without CaseIDs, ",
                                         " or Give ZEL More Memory. "};
    // Entry 4 is the line about CaseIDs, pointless for a file that has none.
    if (!case_ids) expected.erase(expected.begin() + 4);
    EXPECT_EQ(ui_.out_of_memory_lines, expected);
  }
}

TEST_F(BadFilesTest, EmptyFileHasNoVariablesOrNoCases) {
  Write("EMPTY.ZVN", "A\r\nB\r\n");
  Write("EMPTY.ZDM", "");
  // Opening succeeds because the names come from the .ZVN file; that there are no cases only shows
  // in the read.
  ASSERT_EQ(Open(dir_, "EMPTY.ZDM"), kOk);
  EXPECT_EQ(Build({"B", "A", "", ""}), kNoCaseEntered);
  EXPECT_EQ(ui_.no_case_lines, (std::vector<std::string>{" 0 Cases Have been Read From the File. ",
                                                         " The Data File Holds No Cases. "}));
}

TEST_F(BadFilesTest, WithoutSelectIfTheWindowSaysWhatDroppedTheCases) {
  Write("DROPS.ZVN", "A\r\nB\r\nY\r\n");
  struct Case {
    const char* name;
    std::string matrix;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"missing values",
       "1 . 1\r\n0 0 .\r\n",
       {" No Case has Entered the Truth Table. ", " 2 Cases were Dropped for Missing Values. ",
        " List Variables under Missing-->Don't Care ", " to Keep such Cases. "}},
      {"the wrong number of values",
       "1 1\r\n0 1 1 1\r\n",
       {" No Case has Entered the Truth Table. ", " 2 Lines do not Hold 3 Values; ",
        " the First is Line 1. ", " Please check the Data File. "}},
      {"both",
       ". 0 1\r\n1 1\r\n1 1 1 1\r\n",
       {" No Case has Entered the Truth Table. ", " 1 Case was Dropped for Missing Values. ",
        " List Variables under Missing-->Don't Care ", " to Keep such Cases. ",
        " 2 Lines do not Hold 3 Values; ", " the First is Line 2. ",
        " Please check the Data File. "}},
  };
  for (const Case& c : cases) {
    Write("DROPS.ZDM", c.matrix);
    // Opened anew each time, since the matrix under this name has just been rewritten.
    ASSERT_EQ(Open(dir_, "DROPS.ZDM"), kOk) << c.name;
    EXPECT_EQ(Build({"Y", "A B", "", ""}), kNoCaseEntered) << c.name;
    EXPECT_EQ(ui_.no_case_lines, c.lines) << c.name;
  }
}

TEST_F(BadFilesTest, MissingFileAndDirectoryAreReportedErrors) {
  EXPECT_NE(Open(dir_, "NOSUCH.ZDM"), kOk);
  // A directory with a data file's name exists and on some systems can even be opened, so a test
  // for existence alone would not stop it.
  fs::create_directories(dir_ + "FOLDER.ZDM");
  EXPECT_NE(Open(dir_, "FOLDER.ZDM"), kOk);
  // One error for each failed Open: none passes silently and none is shown twice.
  EXPECT_EQ(ui_.errors.size(), 2U);
}

TEST_F(BadFilesTest, ForeignBytesReadAsMissingValues) {
  // A binary file picked as native: its "names" come from the first line, its values are
  // missing, so every case drops and the user is told no case entered.
  Write("BINARY.ZDM", std::string("\x01\x02\x03\x04\n\xff\xfe\xfd\xfc\n", 10));
  ASSERT_EQ(Open(dir_, "BINARY.ZDM"), kOk);
  // The build below names X1 and X2, so at least two variables must have been found.
  ASSERT_GT(data_.VariableCount(), 1);
  EXPECT_EQ(Build({"X2", "X1", "", ""}), kNoCaseEntered);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(ReadingFilesTest, ValuesNot0Or1Or2AreCountedPerModelVariable) {
  testing_support::ScratchDir scratch;
  const std::string dir = scratch.Dir() + "/";
  std::filesystem::copy_file(std::string(ZEL_FIXTURES_DIR) + "/modern/accents.sav",
                             dir + "accents.sav");
  // NA and empty fields are the file's missing values; "yes", 3 and -1 are not (1.7 is a
  // don't care).
  std::ofstream(dir + "cars.csv") << "a,b,y\n1,NA,yes\n0,,1\n3,1,0\n1.7,1,1\n-1,0,3\n";
  // In cars.csv column a has 3 and -1, b has nothing but its missing fields, and y has "yes" and
  // 3, giving 2, 0, 2. Only the row 1.7,1,1 has a usable value in each column, so 4 of the 5 rows
  // drop; with all three variables converted, none does. In accents.sav the 3 belong to carb, the
  // third condition.
  const struct {
    const char* file;
    FileType type;
    BuildEntries entries;
    std::array<std::uint32_t, 4> counts;  // per model variable, the dependent last
    std::uint32_t dropped;
  } cases[] = {
      {"accents.sav",
       kFileSpssSystem,
       {"mean_co2", "uberlebt grosse carb", "", ""},
       {0, 0, 3, 0},
       3},
      {"cars.csv", kFileDelimitedText, {"y", "a b", "", ""}, {2, 0, 2, 0}, 4},
      // Before Missing-->Don't Care: the values are counted all the same.
      {"cars.csv", kFileDelimitedText, {"y", "a b", "a b y", ""}, {2, 0, 2, 0}, 0},
  };
  for (const auto& c : cases) {
    // Does the work of Open by hand, because Open sets the native file type.
    ClearDataSet(data_);
    record_ = FunctionRecord();
    record_.file_name = c.file;
    record_.directory = dir;
    record_.file_type = c.type;
    data_.truth_table = &record_;
    ASSERT_EQ(LoadVariableNames(data_, ui_), kOk) << c.file;
    ASSERT_EQ(Build(c.entries), kOk) << c.file;
    // A model of three variables, as in cars.csv, leaves the fourth slot at 0.
    const std::array<std::uint32_t, 4> counts = {data_.other_values[0], data_.other_values[1],
                                                 data_.other_values[2], data_.other_values[3]};
    EXPECT_EQ(counts, c.counts) << c.file << " " << c.entries.missing;
    EXPECT_EQ(data_.cases_dropped, c.dropped) << c.file << " " << c.entries.missing;
  }
}

}  // namespace
}  // namespace zel
