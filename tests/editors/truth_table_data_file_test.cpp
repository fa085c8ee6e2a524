// Saving an edited truth table as a new native pair: case by case, with the recoded outputs,
// and read back as the recoded truth table.
#include "editors/truth_table_data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editors/data_file_save_texts.h"
#include "editors/truth_table_editing.h"
#include "support/file_contents.h"
#include "truth_table_fixture.h"

namespace zel {
namespace {

using testing_support::ConfigurationTexts;
using testing_support::FileContents;
using testing_support::ReadWholeTruthTable;
using testing_support::WriteNativePair;

// GoogleTest builds a new fixture for each test, so no files or configurations carry over. A
// DataSet points to its truth table's record, so each record is declared before its data set and
// is destroyed after it. The second pair takes the saved file, which keeps the edited data at hand
// for comparison.
class SaveAsDataFileTest : public ::testing::Test {
 protected:
  testing_support::ScratchDir dir;
  FunctionRecord record;
  DataSet data;
  FunctionRecord reread_record;
  DataSet reread;
};

TEST_F(SaveAsDataFileTest, EveryCaseWithItsCaseIdAndItsRecodedOutput) {
  // The rows mix blanks, commas and no separators on purpose. K1 and K3 (1) meet K2 (0) on 01,
  // which makes 01C; the case without a CaseID joins K4 on 11, where a 0 and a don't care give 0.
  WriteNativePair(dir.Dir(), "OLD", {"CASEID", "A", "B", "OUT"},
                  {"K1,0 1 1", "K2,0,1,0", "K3,011", "K4,110", "       ,11-", "K6,101"});
  ReadWholeTruthTable(dir.Dir(), "OLD.ZVN", record, data);
  ASSERT_EQ(ConfigurationTexts(data), (std::vector<std::string>{"01C", "110", "101"}));
  // Gives each configuration the map that changes nothing, so that those not recoded below are
  // saved with their own outputs.
  ResetRecodeMaps(data.configurations);
  Recode(data.configurations[0], "11-");  // the contradiction's 0-case becomes 1
  ASSERT_EQ(ConfigurationTexts(data), (std::vector<std::string>{"011", "110", "101"}));

  // The cases are grouped by their output in the old data, not by the recoded one: K2, the former
  // 0-case, comes before K1 and K3 although all three are written with 1.
  const DataFileSaveResult saved = SaveAsDataFile(data, {dir.Dir(), "NEW"});
  ASSERT_EQ(saved.code, kOk);
  EXPECT_EQ(saved.changed_case_ids, 0);
  EXPECT_EQ(FileContents(dir.File("NEW.ZVN")), "CASEID\r\nA\r\nB\r\nOUT\r\n");
  // Class 0 first, then class 1, then the rest; a blank CaseID is written as ".".
  EXPECT_EQ(FileContents(dir.File("NEW.ZDM")),
            "K2,011\r\nK1,011\r\nK3,011\r\nK4,110\r\n.,11-\r\nK6,101\r\n");

  ReadWholeTruthTable(dir.Dir(), "NEW.ZVN", reread_record, reread);
  EXPECT_EQ(ConfigurationTexts(reread), (std::vector<std::string>{"011", "110", "101"}));
  // The new file holds the recoded outputs only. K2 is now counted as a 1-case, and nothing in the
  // file tells that it was a 0.
  EXPECT_EQ(reread.configurations[0].count, (std::array<std::uint32_t, 3>{0, 3, 0}));
}

TEST_F(SaveAsDataFileTest, WithoutCaseIdsAsManyLinesAsCases) {
  // With no CaseIDs to list, the number of lines has to come from the counts: 01 has one 0-case
  // and two 1-cases, so 010 is written once and 011 twice.
  WriteNativePair(dir.Dir(), "OLD", {"A", "B", "OUT"}, {"011", "010", "011", "11-", "-01", "-00"});
  ReadWholeTruthTable(dir.Dir(), "OLD.ZVN", record, data);
  ASSERT_EQ(ConfigurationTexts(data), (std::vector<std::string>{"01C", "11-", "-0C"}));
  ResetRecodeMaps(data.configurations);
  Recode(data.configurations[1], "000");  // the don't care becomes 0
  // The 1-case keeps its 1, and a 1 with a don't care gives 1, so the text becomes "-01" while the
  // file still gets both lines, "-0-" and "-01".
  Recode(data.configurations[2], "-1-");  // the 0-case of "-0" becomes a don't care

  ASSERT_EQ(SaveAsDataFile(data, {dir.Dir(), "NEW"}).code, kOk);
  EXPECT_EQ(FileContents(dir.File("NEW.ZVN")), "A\r\nB\r\nOUT\r\n");
  EXPECT_EQ(FileContents(dir.File("NEW.ZDM")), "010\r\n011\r\n011\r\n110\r\n-0-\r\n-01\r\n");

  ReadWholeTruthTable(dir.Dir(), "NEW.ZVN", reread_record, reread);
  EXPECT_EQ(ConfigurationTexts(reread), ConfigurationTexts(data));
}

TEST_F(SaveAsDataFileTest, ACaseIdWithACommaIsWrittenSoThatItReadsBackWhole) {
  // In a native line the comma ends the CaseID, so a CaseID that holds one cannot be set up
  // through this file and is put into the chain below.
  WriteNativePair(dir.Dir(), "OLD", {"CASEID", "A", "B", "OUT"}, {"X,011", "Y,101"});
  ReadWholeTruthTable(dir.Dir(), "OLD.ZVN", record, data);
  // As a Stata or SPSS file gives it.
  {
    CaseIdChain& chain = data.configurations[0].case_ids;
    CaseIdChain changed;
    changed.AppendEntry(MakeCaseIdEntry("Smith, J", '1'));
    // Starts at 1 because entry 0 is the one replaced. The new entry keeps the output '1', so the
    // chain still agrees with the counts of configuration 011.
    for (std::size_t k = 1; k < chain.EntryCount(); ++k) changed.AppendEntry(chain.Entry(k));
    chain = changed;
  }
  const DataFileSaveResult saved = SaveAsDataFile(data, {dir.Dir(), "NEW"});
  ASSERT_EQ(saved.code, kOk);
  EXPECT_EQ(saved.changed_case_ids, 1);
  EXPECT_EQ(FileContents(dir.File("NEW.ZDM")), "Smith; J,011\r\nY,101\r\n");
  ReadWholeTruthTable(dir.Dir(), "NEW.ZVN", reread_record, reread);
  EXPECT_EQ(ConfigurationTexts(reread), (std::vector<std::string>{"011", "101"}));
}

TEST_F(SaveAsDataFileTest, AMissingDirectoryIsAnErrorAndWritesNothing) {
  WriteNativePair(dir.Dir(), "OLD", {"A", "B", "OUT"}, {"011"});
  ReadWholeTruthTable(dir.Dir(), "OLD.ZVN", record, data);
  // Dir() ends in a slash, so "gone/" names a directory below it that was not created. The failure
  // comes back as a result code.
  EXPECT_EQ(SaveAsDataFile(data, {dir.Dir() + "gone/", "NEW"}).code, kPathNotFound);
}

TEST(SaveErrorLines, EachDiskErrorHasItsMessage) {
  // Five codes share four messages: kAccessDenied and kPathNotFound both give the general "Output
  // Error!" line.
  const std::pair<ResultCode, const char*> cases[] = {
      {kDiskFull, " Disk is Full!  ZEL Cannot Create this File. "},
      {kWriteProtected, " Disk is Write-Protected!  ZEL Cannot Create this File. "},
      {kDriveNotReady, " Drive is Not Ready!  ZEL Cannot Create this File. "},
      {kAccessDenied, " Output Error!  ZEL Cannot Create this File. "},
      {kPathNotFound, " Output Error!  ZEL Cannot Create this File. "},
  };
  for (const auto& [code, line] : cases) {
    EXPECT_EQ(SaveErrorLines(code), std::vector<std::string>{line}) << code;
  }
  // Two CaseIDs take the plural; for one the line begins " 1 CaseID held".
  EXPECT_EQ(ChangedCaseIdLines(2)[0], " 2 CaseIDs held a Comma or a Control Character, ");
}

}  // namespace
}  // namespace zel
