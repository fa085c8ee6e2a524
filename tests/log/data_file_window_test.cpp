// The "Current Data File" box: its lines from the record and the data set, and the box on
// the screen until Ok.
#include "log/data_file_window.h"

#include <gtest/gtest.h>

#include "model/function_record.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

// Checks the text lines built for the box, then the box itself on a scripted terminal. The tests
// fill a FunctionRecord and point a DataSet's truth_table at it; DataFileLines takes the
// directory, name, type and CaseIds from that record, but the two counts from the data set. The
// last test runs ShowDataFileWindow through a Console, and its closing key has to be queued before
// the call so that the call can end.
TEST(DataFileWindow, ANativeFileWithoutCaseIds) {
  FunctionRecord record;
  record.directory = "/home/study/";
  record.file_name = "VOTES.ZDM";
  record.file_type = kFileNative;
  DataSet data;
  data.truth_table = &record;
  data.variables.resize(4);
  data.cases_read = 120;
  EXPECT_EQ(DataFileLines(data), (std::vector<std::string>{
                                     "",
                                     " Directory: /home/study/ ",
                                     " Name:      VOTES.ZDM ",
                                     " Type:      ZEL ",
                                     " Variables: 4 ",
                                     " Cases:     120 ",
                                     " CaseIds:   No ",
                                     "",
                                 }));
}

// record.n is 2 while the data set holds 9 variables, so the line with 9 can only come from the
// data set. A case_ids of 7 gives Yes just as 1 does; 0 gives No.
TEST(DataFileWindow, TypeNamesAndTheDataSetsCountsNotTheModels) {
  const std::vector<std::pair<FileType, std::string>> types = {
      {kFileNative, "ZEL"},        {kFileGauss, "Gauss"},      {kFileLotus, "Lotus"},
      {kFileStata, "Stata"},       {kFileSpssExport, "Xport"}, {kFileSystat, "Systat"},
      {kFileDelimitedText, "CSV"}, {kFileSpssSystem, "SPSS"}};
  for (const auto& [type, name] : types) {
    FunctionRecord record;
    record.file_type = type;
    record.case_ids = 7;  // foreign files: the column of CASEID
    record.n = 2;
    DataSet data;
    data.truth_table = &record;
    data.variables.resize(9);  // CASEID included
    data.cases_read = 0;
    const std::vector<std::string> lines = DataFileLines(data);
    // Index 0 is the blank top line, so directory, name and type stand at 1, 2 and 3.
    EXPECT_EQ(lines[3], " Type:      " + name + " ");
    EXPECT_EQ(lines[4], " Variables: 9 ");
    EXPECT_EQ(lines[5], " Cases:     0 ");
    EXPECT_EQ(lines[6], " CaseIds:   Yes ");
  }
}

TEST(DataFileWindow, TheBoxStaysUntilOkAndChangesNothing) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FunctionRecord record;
  record.directory = "/d/";
  record.file_name = "A.ZDM";
  record.file_type = kFileNative;
  record.case_ids = 1;
  DataSet data;
  data.truth_table = &record;
  data.cases_read = 3;
  terminal.AddKey(keys::kAltO);
  ShowDataFileWindow(console, data);
  const std::string shown = terminal.Dump();
  EXPECT_NE(shown.find("Current Data File"), std::string::npos);
  EXPECT_NE(shown.find(" Cases:     3 "), std::string::npos);
  EXPECT_NE(shown.find(" CaseIds:   Yes "), std::string::npos);
  EXPECT_NE(shown.find("Ok"), std::string::npos);
  // The queued key must have been taken by the window, not left for the next reader.
  EXPECT_EQ(terminal.RemainingEvents(), 0u);
  EXPECT_FALSE(terminal.Exhausted());
  EXPECT_EQ(console.screen().ReadRow(12), std::string(80, ' '));  // put back
  EXPECT_EQ(data.truth_table, &record);
  EXPECT_EQ(data.cases_read, 3u);
}

}  // namespace
}  // namespace zel
