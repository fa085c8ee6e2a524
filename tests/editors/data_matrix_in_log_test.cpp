// The data matrix editor from the log on the program's own runners: a new data file typed
// from scratch (Alt-N) and the raw data of a truth table edited (Alt-R); the truth table the
// log adds is the one the saved file gives when it is opened again.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/output_codes.h"
#include "support/log_session.h"

namespace zel {
namespace {

class DataMatrixInLogTest : public testing_support::LogSessionTest {
 protected:
  void Type(const std::string& text) { terminal.AddText(text); }
};

TEST_F(DataMatrixInLogTest, ANewDataFileTypedFromScratchIsTheLogsNewTruthTable) {
  terminal.AddKeys({keys::kEsc, keys::kAltN});
  // Create A Truth Table: A, B, C in columns 1-3, OUT, no CaseIDs.
  for (const char* name : {"A", "B", "C"}) {
    Type(name);
    terminal.AddKey(keys::kTab);
  }
  for (int k = 0; k < 9; ++k) terminal.AddKey(keys::kTab);
  Type("OUT");
  terminal.AddKey(keys::kTab);
  Type("N");
  terminal.AddKeys({keys::kTab, keys::kEnter});
  // Two cases, A B c => 1 and a b c => 0, and the file NEW.
  Type("1101");
  terminal.AddKey(keys::kEnter);
  Type("0000");
  terminal.AddKey(keys::kAltN);
  Type(dir.Dir() + "NEW");
  terminal.AddKeys({keys::kEnter, keys::kEnter, keys::kAltX});
  RunSession();

  ASSERT_EQ(log.Count(), 1) << LogDump();
  EXPECT_TRUE(LogHas("File: NEW.ZVN")) << LogDump();
  const FunctionRecord& table = log.Record(1);
  EXPECT_EQ(table.n, 3);
  ASSERT_EQ(table.output_codes.size(), 8u);
  EXPECT_EQ(table.output_codes[3], kOutputOne);  // A and B: bits 0 and 1
  EXPECT_EQ(table.output_codes[0], kOutputZero);
  EXPECT_EQ(table.output_codes[5], kOutputLogical);
  EXPECT_TRUE(std::filesystem::exists(dir.File("NEW.ZDM")));
}

// DEMOCRAT by DEVELOP URBAN LITERATE INDUSTRY: the first row is Austria, 1011 with output 0.
TEST_F(DataMatrixInLogTest, EditedRawDataReachTheNewTruthTable) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY", keys::kAltL);
  terminal.AddKeys({keys::kAltR, keys::kEnd, '1', keys::kAltN});
  Type(dir.Dir() + "EDITED");
  terminal.AddKeys({keys::kEnter, keys::kEnter, keys::kAltX});
  RunSession();

  ASSERT_EQ(log.Count(), 2) << LogDump();
  const FunctionRecord& original = log.Record(1);
  const FunctionRecord& edited = log.Record(2);
  EXPECT_EQ(edited.file_name, "EDITED.ZVN");
  // Configuration 1011 is 1 + 4 + 8 = 13: contradictory before, only 1-cases now.
  EXPECT_EQ(original.output_codes[13], kOutputContradictory);
  EXPECT_EQ(edited.output_codes[13], kOutputOne);
  for (std::size_t c = 0; c < 16; ++c) {
    if (c != 13) {
      EXPECT_EQ(edited.output_codes[c], original.output_codes[c]) << c;
    }
  }
}

}  // namespace
}  // namespace zel
