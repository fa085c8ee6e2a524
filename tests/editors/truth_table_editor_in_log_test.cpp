// The truth table editor from the log as a new user meets it, on an example data file and the
// program's own runners: recode a contradiction, look at the Old/New summary, save a new data
// file, find the new truth table in the log, and open the saved file again.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/output_codes.h"
#include "support/log_session.h"

namespace zel {
namespace {

class TruthTableEditorInLogTest : public testing_support::LogSessionTest {
 protected:
  std::vector<std::string> Headers() const {
    std::vector<std::string> headers;
    for (const DisplayLine& line : log.display.lines) {
      if (line.function_index != 0) headers.push_back(line.text);
    }
    return headers;
  }
  bool Saw(const std::string& text) const {
    return terminal.Dump().find(text) != std::string::npos;
  }
};

// DEMOCRAT by DEVELOP URBAN LITERATE INDUSTRY: 1011 holds Austria (0), France and Sweden (1).
TEST_F(TruthTableEditorInLogTest, RecodeSaveAndFindTheRecodedTableInTheLog) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY", keys::kAltL);
  // The editor: the first configuration is 1011C; its 0-case becomes 1. Save as RECODED.
  terminal.AddKeys({keys::kAltT, keys::kAltR, '1', keys::kAltO, keys::kAltN});
  terminal.AddText("RECODED");
  terminal.AddKeys({keys::kEnter, keys::kEnter, keys::kAltX});
  // The new truth table, opened in the editor again, and then the saved file from scratch.
  terminal.AddKeys({keys::kAltT, keys::kAltX, keys::kAltO});
  OpenFile("RECODED.ZVN");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY", keys::kAltL);
  RunSession();

  ASSERT_EQ(log.Count(), 3) << LogDump();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Truth Table", "Truth Table", "Truth Table"}));
  EXPECT_TRUE(LogHas("File: RECODED.ZVN")) << LogDump();
  const FunctionRecord& original = log.Record(1);
  const FunctionRecord& edited = log.Record(2);
  const FunctionRecord& reopened = log.Record(3);
  EXPECT_EQ(edited.file_name, "RECODED.ZVN");
  EXPECT_EQ(edited.directory, dir.Dir());
  EXPECT_EQ(edited.case_ids, 1);
  // Configuration 1011 (DEVELOP 1, URBAN 0, LITERATE 1, INDUSTRY 1: 1 + 4 + 8 = 13).
  EXPECT_EQ(original.output_codes[13], kOutputContradictory);
  EXPECT_EQ(edited.output_codes[13], kOutputOne);
  EXPECT_EQ(reopened.output_codes, edited.output_codes);
  for (std::size_t c = 0; c < 16; ++c) {
    if (c != 13) {
      EXPECT_EQ(edited.output_codes[c], original.output_codes[c]) << c;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(dir.File("RECODED.ZDM")));
  EXPECT_EQ(log.serial_counter, 3);
}

TEST_F(TruthTableEditorInLogTest, LeavingWithoutASaveAddsNothing) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY", keys::kAltL);
  terminal.AddKeys({keys::kAltT, keys::kAltR, '1', keys::kAltO, keys::kAltX, keys::kAltQ});
  terminal.AddKeys({keys::kAltT, keys::kAltX});  // unchanged: leaves at once
  RunSession();
  EXPECT_EQ(log.Count(), 1) << LogDump();
  EXPECT_EQ(log.serial_counter, 1);
}

}  // namespace
}  // namespace zel
