// The lines of the Frequencies and File Summary windows and the read error window.
#include "truthtable/reading_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "model/function_record.h"

namespace zel {
namespace {

// Checks the texts of the reading windows line by line, blanks included, since the column
// alignment is part of what is tested. Each test fills a data set or a file record by hand, calls
// one function that turns it into lines, and compares the result; no file is read and no window
// opened. Where a model is needed, the data set points at a record whose columns give the position
// of each model variable in the variable list, counted from 1, with the dependent last.
TEST(ReadingTexts, FrequencyLines) {
  DataSet data;
  FunctionRecord record;
  data.variables = {{"UNION"}, {"STRIKE"}, {"BOOM"}};
  record.n = 2;
  // Positions 3, 1, 2 give the rows BOOM, UNION, STRIKE: model order, not file order. With n = 2
  // conditions, the third entry is the dependent.
  record.columns = {3, 1, 2};
  data.truth_table = &record;
  data.frequency[0] = {12, 9, 0, 3};
  data.frequency[1] = {10, 13, 1, 0};
  // Six digits are the most that fit the seven-character columns with a blank between them.
  data.frequency[2] = {123456, 2, 0, 0};
  data.frequency_cases_read = 24;
  data.frequency_cases_dropped = 3;
  data.frequency_cases_converted = 0;
  // The tildes in the heading are marks for the window and do not appear on the screen.
  const std::vector<std::string> expected = {
      " ~Variable        0      1      -   Miss~ ",
      " BOOM           12      9      0      3 ",
      " UNION          10     13      1      0 ",
      " STRIKE     123456      2      0      0 ",
      "",
      " Total Cases Read          24",
      " Missing Cases: Dropped     3  Converted     0 ",
  };
  EXPECT_EQ(FrequencyLines(data), expected);
}

TEST(ReadingTexts, FrequencyColumnsWidenForMillionsOfCases) {
  DataSet data;
  FunctionRecord record;
  data.variables = {{"UNION"}, {"STRIKE"}};
  record.n = 1;
  record.columns = {1, 2};
  data.truth_table = &record;
  // Seven digits push every count column from 7 to 8 characters, though only this one number needs
  // it. Each row adds up to the cases read: 1000000 + 250000 + 7 = 1250007.
  data.frequency[0] = {1000000, 250000, 0, 7};
  data.frequency[1] = {625000, 625007, 0, 0};
  data.frequency_cases_read = 1250007;
  data.frequency_cases_dropped = 7;
  data.frequency_cases_converted = 0;
  // The numbers in the last two lines gain two characters, not one: the dropped count goes from 6
  // wide to 8.
  const std::vector<std::string> expected = {
      " ~Variable         0       1       -    Miss~ ",
      " UNION      1000000  250000       0       7 ",
      " STRIKE      625000  625007       0       0 ",
      "",
      " Total Cases Read       1250007",
      " Missing Cases: Dropped       7  Converted       0 ",
  };
  EXPECT_EQ(FrequencyLines(data), expected);
}

TEST(ReadingTexts, FileSummaryColumnWidensForMillionsOfCases) {
  DataSet data;
  data.cases_read = 1000000;
  // The slots are 0, 1, don't care and contradictory; the fifth has no line in the summary. 400000
  // + 599990 + 0 + 10 makes the 1000000 cases read.
  data.tally = {400000, 599990, 0, 10, 0};
  data.cases_dropped = 0;
  data.cases_converted = 0;
  // All seven numbers move to the wider field together, so the right edge stays straight even for
  // the zeros.
  const std::vector<std::string> expected = {
      "     Total Cases Read    1000000     ", "     0 Cases              400000     ",
      "     1 Cases              599990     ", "     - Cases                   0     ",
      "     Contradictory Cases      10     ", "     Cases Dropped             0     ",
      "     Cases Converted           0     ",
  };
  EXPECT_EQ(FileSummaryLines(data), expected);
}

TEST(ReadingTexts, FileSummaryLines) {
  DataSet data;
  data.cases_read = 24;
  // The lines print the counts as they are given. These are only sample numbers: the tally alone
  // already makes 24, with 3 dropped cases beside it.
  data.tally = {9, 10, 1, 4, 0};
  data.cases_dropped = 3;
  data.cases_converted = 2;
  const std::vector<std::string> expected = {
      "     Total Cases Read       24     ", "     0 Cases                 9     ",
      "     1 Cases                10     ", "     - Cases                 1     ",
      "     Contradictory Cases     4     ", "     Cases Dropped           3     ",
      "     Cases Converted         2     ",
  };
  EXPECT_EQ(FileSummaryLines(data), expected);
}

TEST(ReadingTexts, FileSummaryTellsOfAQuoteNeverClosed) {
  DataSet data;
  data.cases_read = 2;
  data.tally = {1, 1, 0, 0, 0};
  // A line number here is what brings the warning; the tests that leave it alone get no such
  // lines.
  data.unclosed_quote_line = 3;
  std::vector<std::string> lines = FileSummaryLines(data);
  // The usual seven lines, a blank one and two of warning. The ASSERT stops the test before the
  // indexes below could run past the end.
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "     A Quote Opened on Line 3 is Never Closed: ");
  EXPECT_EQ(lines[9], "     the Rest of the File was Read as One Value. ");
}

TEST(ReadingTexts, FileSummaryNamesVariablesWithValuesNot0Or1Or2) {
  DataSet data;
  FunctionRecord record;
  data.truth_table = &record;
  for (const char* name : {"A", "CARB", "GEAR", "VS", "AM", "Y"}) data.variables.push_back({name});
  record.n = 5;
  // Model order equals list order here: positions 1 to 6, with Y, the sixth, as the dependent
  // after n = 5 conditions.
  for (int i = 0; i <= 5; ++i) record.columns[static_cast<std::size_t>(i)] = i + 1;
  data.cases_read = 32;
  data.tally = {9, 8, 0, 0, 0};
  data.cases_dropped = 15;
  // Kept as the base for both expectations below, so they state only the lines that are added.
  const std::vector<std::string> seven = FileSummaryLines(data);
  ASSERT_EQ(seven.size(), 7U);  // nothing to say: the seven lines alone

  // Indexed by place in the model from 0, so slot 1 is CARB.
  data.other_values[1] = 15;
  std::vector<std::string> expected = seven;
  expected.insert(
      expected.end(),
      {"", "     Values not 0, 1 or 2 (Missing): ", "       CARB                 15     "});
  EXPECT_EQ(FileSummaryLines(data), expected);

  // At most three, in model order, and how many more.
  data.other_values[2] = 7;
  data.other_values[3] = 1;
  // AM has by far the largest count and is still left out, which proves that the order is the
  // model's and not by size. Five variables have such values; three are named, so AM and Y become
  // "2 more".
  data.other_values[4] = 123456;
  data.other_values[5] = 2;
  expected = seven;
  expected.insert(expected.end(),
                  {"", "     Values not 0, 1 or 2 (Missing): ",
                   "       CARB                 15     ", "       GEAR                  7     ",
                   "       VS                    1     ", "       and 2 more "});
  EXPECT_EQ(FileSummaryLines(data), expected);
}

TEST(ReadingTexts, ReadErrorLinesNameTheFileOrTheSelectIf) {
  FunctionRecord record;
  record.file_name = "STRIKES.ZDM";
  record.directory = "/home/ann/data/";
  record.file_type = kFileNative;
  // Only the second line is checked; it shows that this code gets the Select If text and not the
  // bad-file text below.
  EXPECT_EQ(ReadErrorLines(kNoCaseEntered, record)[1], " Please check your SelectIf Conditions ");
  const std::vector<std::string> expected = {
      " ZEL has detected an Error Loading STRIKES.ZDM ", " from Directory /home/ann/data/. ",
      " The File was not Found. ", " Please be sure that this is a ZEL ",
      " Data File before trying to Load it again. "};
  EXPECT_EQ(ReadErrorLines(kFileNotFound, record), expected);
  // The causes the program knows get a line of their own; the others only the lines above.
  const std::pair<ResultCode, const char*> causes[] = {
      {kDiskReadError, " The File Ends too Early or could not be Read. "},
      {kWrongFileSignature, " The File does not Begin as Files of this Type Do. "},
      {kTooManyVariables, " The File has more than 255 Variables. "},
      {kTooManyOpenFiles, nullptr}};
  // Each code is compared with the not-found text, whose third line alone depends on the cause. A
  // null cause means that line is absent, leaving four lines.
  for (const auto& [code, cause] : causes) {
    std::vector<std::string> lines = expected;
    if (cause != nullptr) {
      lines[2] = cause;
    } else {
      lines.erase(lines.begin() + 2);
    }
    EXPECT_EQ(ReadErrorLines(code, record), lines) << code;
  }
  // Out of memory is not a bad file.
  const std::vector<std::string> memory = ReadErrorLines(kOutOfMemory, record);
  // The cause stands in the same place as for the other codes, but the advice about a ZEL data
  // file must be gone, since the file itself is not at fault.
  EXPECT_EQ(memory[2], " ZEL Ran Out of Memory Reading it. ");
  EXPECT_EQ(std::find(memory.begin(), memory.end(), " Please be sure that this is a ZEL "),
            memory.end());
  // Only the number of lines is fixed here.
  EXPECT_EQ(ChangedFileWarningLines().size(), 11U);
}

TEST(ReadingTexts, NameClashListsEachFileNameWithTheNameItGot) {
  FunctionRecord record;
  record.file_name = "cancer.csv";
  NameClash clash;
  // Each entry is the column's number, its name in the file and the short name it got.
  clash.columns.push_back({4, "mean concavity", "MEANCONC"});
  clash.columns.push_back({5, "mean concave points", "MEANCON2"});
  // 13 + 50 = 63 characters, too long for the 40 the list has room for: it is cut to 37, here 13
  // and 24 q's, and "..." fills the rest.
  clash.columns.push_back({9, "mean concave " + std::string(50, 'q'), "MEANCON3"});
  // The literal is split after the escape because b and e are hex digits and would otherwise be
  // read as part of it.
  clash.columns.push_back({10,
                           "\xC3\xBC"
                           "berlebt",
                           "UBERLEBT"});  // in code page 437
  // The accented letter takes two bytes in the file name but one in the line, so padding must
  // count after the conversion or the last column would shift by one.
  const std::vector<std::string> expected = {
      " The names of 4 columns of cancer.csv ",
      " are the same in their first 8 characters; ",
      " ZEL has made them unique: ",
      "",
      "   mean concavity                            MEANCONC ",
      "   mean concave points                       MEANCON2 ",
      "   mean concave " + std::string(24, 'q') + "...  MEANCON3 ",
      "   \x81"
      "berlebt                                  UBERLEBT ",
      "",
      " Alt-V in the Build Dialog Shows each Name ",
      " with the File's Full Name beside it. ",
  };
  EXPECT_EQ(NameClashLines(record, clash), expected);
}

}  // namespace
}  // namespace zel
