// The "Create A Truth Table" and "Create Data File" dialogs on the scripted terminal.
#include "truthtable/create_truth_table_dialog.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "truthtable/name_new_data_file_dialog.h"

namespace zel {
namespace {

class CreateTruthTableDialogTest : public ScreenTest {
 protected:
  // Types into the twelve columns in Tab order (empty texts skip a field), the dependent
  // variable and the CaseIDs answer.
  void Fill(const std::vector<std::string>& columns, const std::string& dependent,
            const std::string& case_ids) {
    for (std::size_t k = 0; k < 12; ++k) {
      if (k < columns.size()) Type(columns[k]);
      Keys({keys::kTab});
    }
    Type(dependent);
    Keys({keys::kTab});
    Type(case_ids);
  }
  FunctionRecord record;
};

TEST_F(CreateTruthTableDialogTest, OkWithNamesInColumnsOneThreeAndFive) {
  Fill({"urban", "", "rich", "", "old"}, "vote", "y");
  Keys({keys::kAltO});
  EXPECT_EQ(CreateTruthTable(console, record), DialogChoice::kAccepted);
  EXPECT_EQ(record.n, 3);
  EXPECT_EQ(record.case_ids, 1);
  EXPECT_EQ(record.variable_names[0], "URBAN");
  EXPECT_EQ(record.variable_names[1], "RICH");
  EXPECT_EQ(record.variable_names[2], "OLD");
  EXPECT_EQ(record.variable_names[3], "VOTE");
  EXPECT_EQ(record.columns[0], 2);  // after the CaseIDs
  for (const char* text :
       {"Create A Truth Table", "Independent Variables", "Column 1", "Column 12",
        "Dependent Variable:", "Case IDs? (Y/N):", "Ok", "Cancel",
        "Enter a Maximum of 12 Independent Variable Names of 8 or Fewer Characters"}) {
    EXPECT_TRUE(Saw(text)) << text;
  }
  EXPECT_TRUE(Saw("Press Y if you want to Include CaseIDs, N if you Do Not"));
}

TEST_F(CreateTruthTableDialogTest, ARefusedNameIsNamedAndTheDialogStays) {
  // Two conditions only, then a third that is CASEID, then a good one.
  Fill({"A", "B"}, "OUT", "n");
  Keys({keys::kAltO, keys::kEnter});
  Type("caseid");
  Keys({keys::kAltO, keys::kEnter});
  Keys({keys::kEnd, keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
        keys::kBackspace, keys::kBackspace});
  Type("C");
  Keys({keys::kAltO});
  EXPECT_EQ(CreateTruthTable(console, record), DialogChoice::kAccepted) << AllSeen();
  EXPECT_TRUE(Saw(" Please Enter at least Three Independent "));
  EXPECT_TRUE(Saw(" Column 3: CASEID is the Name "));
  EXPECT_EQ(record.n, 3);
  EXPECT_EQ(record.variable_names[2], "C");
  EXPECT_EQ(record.case_ids, 0);
}

TEST_F(CreateTruthTableDialogTest, CancelLeavesTheRecordAlone) {
  Fill({"A", "B", "C"}, "D", "");
  Keys({keys::kAltC});
  EXPECT_EQ(CreateTruthTable(console, record), DialogChoice::kDismissed);
  EXPECT_EQ(record.n, 0);
  EXPECT_TRUE(record.variable_names[0].empty());
}

TEST_F(CreateTruthTableDialogTest, CreateDataFileProposesTheNameAndKeepsWhatWasTyped) {
  testing_support::ScratchDir dir;
  record.directory = dir.Dir();
  record.file_name = "SURVEY.DTA";
  std::string text = ProposedDataFileName(record);
  NewDataFileName name;
  // The proposal goes at the first character typed.
  Type("fresh");
  Keys({keys::kEnter, keys::kEnter});
  EXPECT_EQ(NameNewDataFile(console, record, text, name), DialogChoice::kAccepted);
  EXPECT_TRUE(Saw("Create Data File"));
  EXPECT_TRUE(Saw("Name: SURVEY"));
  EXPECT_TRUE(Saw("Write this New Data File to Disk") ||
              Saw("Enter a Name for the New Data File (ZEL will provide the Extensions)"));
  EXPECT_EQ(name.directory, dir.Dir());
  EXPECT_EQ(name.name, "fresh");
  EXPECT_EQ(text, "fresh");
  EXPECT_EQ(record.file_name, "SURVEY.DTA");  // taken only after a save
  // Cancel: dismissed, nothing named.
  Keys({keys::kAltC});
  NewDataFileName untouched;
  EXPECT_EQ(NameNewDataFile(console, record, text, untouched), DialogChoice::kDismissed);
  EXPECT_TRUE(untouched.name.empty());
}

}  // namespace
}  // namespace zel
