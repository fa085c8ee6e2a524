// Screen tests of "SELECT CONFIGURATIONS TO MINIMIZE": marks by key and Space, the two error
// boxes, the Truth Table Summary, help, and the algorithm choice above 7 variables.
#include "minimize/choose_configurations_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_set.h"
#include "minimize/configuration_sets.h"
#include "support/screen_test.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

// Each test follows one order: Table sets up both records, Keys queues the whole script, then Run
// lets the dialog read it, so every key must be queued before Run. The screens in seen add up over
// several runs of one test, so a check that a text is absent must come before the run that shows
// it, or after seen.clear().
class ChooseConfigurationsTest : public ScreenTest {
 protected:
  // n variables; outputs given per configuration as letters of "01-CL".
  void Table(int n, const std::string& letters) {
    // Starting from a fresh record lets one test call Table again without names or codes left from
    // the previous table.
    truth_table = FunctionRecord();
    truth_table.file_name = "STRIKES.ZDM";
    truth_table.file_type = kFileNative;
    truth_table.n = static_cast<std::uint16_t>(n);
    truth_table.configuration_mask = FullMask(n);
    const char* names[] = {"UNION",    "WAGES",  "INFL",   "LEFT", "EXPORT", "URBAN",
                           "LITERACY", "GROWTH", "CRISIS", "WAR",  "EMPIRE", "COLONY"};
    for (int i = 0; i < n; ++i) truth_table.variable_names[static_cast<std::size_t>(i)] = names[i];
    truth_table.variable_names[static_cast<std::size_t>(n)] = "STRIKE";
    // Configurations beyond the end of letters stay logical. Table(8, "0110") gives 0, 1, 1, 0 and
    // then 252 logical ones, so large tables need only a few letters.
    truth_table.output_codes.assign(std::size_t{1} << n, kOutputLogical);
    for (std::size_t c = 0; c < letters.size() && c < truth_table.output_codes.size(); ++c) {
      truth_table.output_codes[c] = OutputCodeOfLetter(letters[c]);
    }
    // The result record gets only n and the output codes. Masks, set letters and algorithm start
    // afresh, so what a test reads there after Run does not come from an earlier run.
    minimized = FunctionRecord();
    minimized.n = truth_table.n;
    minimized.output_codes = truth_table.output_codes;
  }
  ResultCode Run() {
    // Help requests only record their topic number, so F1 opens no window that would use up keys
    // of the script.
    return ChooseConfigurations(console, truth_table, minimized,
                                [this](std::uint32_t topic) { topics.push_back(topic); });
  }

  FunctionRecord truth_table;
  FunctionRecord minimized;
  std::vector<std::uint32_t> topics;
};

TEST_F(ChooseConfigurationsTest, KeysMarkTheSetsOfTheirListAndOkSetsTheMasks) {
  Table(3, "0110C1L0");  // 0, 1, C and L present; no "-"
  // MINIMIZE list has the focus: "1"; Tab to DON'T CARES: "l" and "c"; Alt-O.
  Keys({'1', keys::kTab, 'l', 'c', keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_EQ(minimized.minimize_mask, kOutputOne);
  EXPECT_EQ(minimized.dont_care_mask, kOutputContradictory | kOutputLogical);
  // The excluded mask names just the sets that are present and in neither list: the absent "-" set
  // does not appear in it.
  EXPECT_EQ(minimized.excluded_mask, kOutputZero);
  EXPECT_EQ(minimized.minimized_set_letters, "1");
  // The letters come in the order of the list, not of the typing: "l" was pressed before "c".
  EXPECT_EQ(minimized.dont_care_set_letters, "CL");
  EXPECT_EQ(minimized.algorithm, kAlgorithmQuineMcCluskey);
  EXPECT_TRUE(Saw(" SELECT CONFIGURATIONS TO MINIMIZE "));
  EXPECT_TRUE(Saw("Model: STRIKE = UNION + WAGES + INFL"));
  EXPECT_TRUE(Saw("Tab=Next Field   Shift-Tab=Prior Field"));
  EXPECT_TRUE(Saw("Configurations with an Output Value of 1"));
  EXPECT_FALSE(Saw("Output Value of - (0 OR 1)")) << "no item for an empty set";
  EXPECT_TRUE(Saw("Use \x19\x18 & Space Bar To Mark/Clear Choice -OR- Press 01CL "));
  EXPECT_TRUE(Saw("The Solution will LOGICALLY IMPLY ALL of these Configurations"));
}

// MINIMIZE wins over DON'T CARES, so the masks stay disjoint: 1 is in the first, nothing in the
// second, and 0 is left over as excluded.
TEST_F(ChooseConfigurationsTest, ASetMarkedInBothListsIsMinimizedOnly) {
  Table(2, "0110");
  Keys({'1', keys::kTab, '1', keys::kAltO});
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(minimized.minimize_mask, kOutputOne);
  EXPECT_EQ(minimized.dont_care_mask, 0);
  EXPECT_EQ(minimized.dont_care_set_letters, "");
  EXPECT_EQ(minimized.excluded_mask, kOutputZero);
}

// All four configurations are 1, so the form has a single set to offer and Space on the first item
// already marks the whole table.
TEST_F(ChooseConfigurationsTest, MarkingEverySetGivesErrorTwoAndCancelQuits) {
  Table(2, "1111");
  Keys({' ', keys::kAltO, keys::kAltC});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_TRUE(Saw("Uses ALL of the Configurations. The")) << AllSeen();
  EXPECT_TRUE(Saw("Again=Select Configurations Again    Cancel=Quit & Return to Log"));
}

TEST_F(ChooseConfigurationsTest, NothingMarkedGivesErrorOneAndAgainKeepsTheMarks) {
  Table(2, "0110");
  // Ok with nothing marked; F10 = Again; mark 1 by key, Ok.
  Keys({keys::kAltO, keys::kF10, keys::kAltM, '1', keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_TRUE(Saw(" contains NO Configurations. Therefore, "));
  EXPECT_EQ(minimized.minimize_mask, kOutputOne);
}

TEST_F(ChooseConfigurationsTest, AnEmptySetAskedForSaysWhereItsCasesAreAndThatCMarksThem) {
  // Every configuration with a 1-case is contradictory: "1" marks nothing.
  Table(3, "0CC0CL0L");
  // The first "1" finds no item to mark, so Ok meets an empty choice. After Again, "c" marks the
  // three contradictory configurations 1, 2 and 4, and the final mask holds nothing but them.
  Keys({'1', keys::kAltO, keys::kF10, keys::kAltM, 'c', keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_TRUE(Saw(" contains NO Configurations. Therefore, "));  // the message as it was
  EXPECT_TRUE(Saw(" No Configuration has the Output 1: its Cases "));
  EXPECT_TRUE(Saw(" lie in 3 Contradictory Configurations "));
  EXPECT_TRUE(Saw(" (Output Value of 0 AND 1). Press C to Mark "));
  EXPECT_TRUE(Saw(" them to MINIMIZE. "));
  EXPECT_EQ(minimized.minimize_mask, kOutputContradictory);

  // Nothing asked for: the message alone.
  Table(3, "0CC0CL0L");
  // Without this the extra lines of the first run would still be in seen and the check for their
  // absence would fail.
  seen.clear();
  Keys({keys::kAltO, keys::kEsc});
  EXPECT_EQ(Run(), kCancelled);
  EXPECT_TRUE(Saw(" contains NO Configurations. Therefore, "));
  EXPECT_FALSE(Saw(" No Configuration has the Output"));
}

TEST(EmptySetLines, OnlyForAnEmptySetOf0Or1) {
  using Counts = std::array<int, kConfigurationSets>;
  // The counts stand in the order 0, 1, -, C, L and here add up to the 8 configurations of three
  // variables.
  EXPECT_TRUE(EmptySetLines('1', Counts{2, 1, 0, 3, 2}).empty());  // not empty
  // A "-" set gets no lines even when it is empty and contradictory configurations exist.
  EXPECT_TRUE(EmptySetLines('-', Counts{2, 0, 0, 3, 3}).empty());
  EXPECT_EQ(EmptySetLines('0', Counts{0, 4, 0, 0, 4}),
            (std::vector<std::string>{"", " No Configuration has the Output 0. "}));
  // One contradictory configuration switches the wording to the singular: "Configuration" and "it"
  // in place of "Configurations" and "them".
  EXPECT_EQ(EmptySetLines('0', Counts{0, 4, 0, 1, 3}),
            (std::vector<std::string>{"", " No Configuration has the Output 0: its Cases ",
                                      " lie in 1 Contradictory Configuration ",
                                      " (Output Value of 0 AND 1). Press C to Mark ",
                                      " it to MINIMIZE. "}));
}

TEST_F(ChooseConfigurationsTest, CInTheDontCareListTogglesOnlyThatListAndNothingWithoutC) {
  Table(2, "01C0");
  Keys({keys::kTab, 'C', keys::kShiftTab, '1', keys::kAltO});
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(minimized.minimize_mask, kOutputOne);
  EXPECT_EQ(minimized.dont_care_mask, kOutputContradictory);
  Table(2, "0110");
  // The table has no contradictory configuration, so "c" has no item to toggle and the don't care
  // mask stays 0.
  Keys({keys::kTab, 'c', keys::kShiftTab, '1', keys::kAltO});
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(minimized.dont_care_mask, 0);
}

TEST_F(ChooseConfigurationsTest, EscCancels) {
  Table(2, "0110");
  Keys({'1', keys::kEsc});
  EXPECT_EQ(Run(), kCancelled);
}

TEST_F(ChooseConfigurationsTest, TableShowsTheSummaryAndHelpTheTopic) {
  Table(3, "0110C1L0");
  // Alt-T opens the summary and F10 closes it; F1 is then read by the form itself, which is why
  // exactly one topic is recorded.
  Keys({keys::kAltT, keys::kF10, keys::kF1, keys::kAltM, '1', keys::kAltO});
  EXPECT_EQ(Run(), kOk) << AllSeen();
  EXPECT_TRUE(Saw("Truth Table Summary"));
  EXPECT_TRUE(Saw(" File: STRIKES.ZDM"));
  EXPECT_TRUE(Saw(" 0 Configurations                 3 "));
  EXPECT_TRUE(Saw(" 1 Configurations                 3 "));
  EXPECT_TRUE(Saw(" - Configurations                 0 ")) << "an empty set is listed too";
  EXPECT_TRUE(Saw(" Contradictory Configurations     1 "));
  EXPECT_TRUE(Saw(" Logical Configurations           1 "));
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpChooseConfigurations});
}

TEST_F(ChooseConfigurationsTest, AboveSevenVariablesTheAlgorithmIsChosen) {
  Table(7, "0110");
  Keys({'1', keys::kAltO});
  EXPECT_EQ(Run(), kOk);
  // This has to be checked before the run with eight variables, whose choice box would stay in
  // seen.
  EXPECT_FALSE(Saw("ZEL offers two minimization algorithms for"));

  // Eight is the first size that asks. Alt-F takes Akers, Alt-M Quine-McCluskey, and Esc in the
  // choice box cancels the whole dialog, not just the box.
  Table(8, "0110");
  Keys({'1', keys::kAltO, keys::kAltF});
  EXPECT_EQ(Run(), kOk);
  EXPECT_TRUE(Saw(" ZEL offers two minimization algorithms for "));
  EXPECT_EQ(minimized.algorithm, kAlgorithmAkers);

  Table(8, "0110");
  Keys({'1', keys::kAltO, keys::kAltM});
  EXPECT_EQ(Run(), kOk);
  EXPECT_EQ(minimized.algorithm, kAlgorithmQuineMcCluskey);

  Table(12, "0110");
  Keys({'1', keys::kAltO, keys::kEsc});
  EXPECT_EQ(Run(), kCancelled);
}

TEST_F(ChooseConfigurationsTest, RowOneShowsTheFormsKeysOnlyWhileTheFormIsOnTop) {
  // The text is put on row 1 before the dialog opens, so its return shows that the form gives the
  // row back while another box is on top.
  console.screen().Write(1, 1, 0x71, " ZEL  the row below ");
  Table(8, "0110");
  Keys({'1', keys::kAltO, keys::kAltM});
  EXPECT_EQ(Run(), kOk);
  const int choice = FirstSeen(" ZEL offers two minimization algorithms for ");
  // At least 1, because the screen before the choice box is looked at as well.
  ASSERT_GE(choice, 1);
  const auto row_one = [this](int k) { return seen[static_cast<std::size_t>(k)].substr(0, 80); };
  EXPECT_NE(row_one(choice - 1).find("Tab=Next Field"), std::string::npos);
  EXPECT_EQ(row_one(choice).find("Tab=Next Field"), std::string::npos) << row_one(choice);
  EXPECT_EQ(row_one(choice).substr(0, 20), " ZEL  the row below ");
  // The same for the error box and the summary; back in the form the keys return.
  Table(3, "0110");
  // Five keys give five screens: form, error box, form after Again, summary, and the form once
  // more, where Esc is read. The last one must show the form's keys again.
  Keys({keys::kAltO, keys::kAltA, keys::kAltT, keys::kAltO, keys::kEsc});
  seen.clear();
  EXPECT_EQ(Run(), kCancelled);
  for (const char* box : {" You Cannot Minimize a Truth Table that ", " 0 Configurations "}) {
    const int k = FirstSeen(box);
    ASSERT_GE(k, 1) << box;
    EXPECT_EQ(row_one(k).substr(0, 20), " ZEL  the row below ") << box;
  }
  EXPECT_NE(row_one(static_cast<int>(seen.size()) - 1).find("Tab=Next Field"), std::string::npos);
}

TEST_F(ChooseConfigurationsTest, TheModelWrapsBeforeColumn74) {
  Table(12, "0110");
  Keys({keys::kEsc});
  Run();
  ASSERT_FALSE(seen.empty());
  const std::string& screen = seen.front();
  // Row 4 holds the first names; the rest start again at column 6 of row 5.
  const auto row = [&](int r) { return screen.substr(static_cast<std::size_t>(r - 1) * 81, 80); };
  // The 28 characters from column 6 on end inside WAGES, hence "WAGE".
  EXPECT_EQ(row(4).substr(5, 28), "Model: STRIKE = UNION + WAGE") << screen;
  // Positions count from 0, so 73 is screen column 74.
  EXPECT_LE(row(4).substr(0, 79).find_last_not_of(" "), 73u) << screen;
  EXPECT_EQ(row(5).substr(5, 1).find_first_not_of(' '), 0u) << screen;
  EXPECT_NE(row(5).find("COLONY"), std::string::npos);
}

TEST_F(ChooseConfigurationsTest, AModelOfThreeRowsLeavesEveryItemClearOfTheHintRow) {
  // Twelve names of eight characters take three rows; all five sets are present.
  Table(12, "01-C");
  const char* names[] = {"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF",
                         "GGGGGGGG", "HHHHHHHH", "IIIIIIII", "JJJJJJJJ", "KKKKKKKK", "LLLLLLLL"};
  // The names are replaced after Table, which would overwrite them. The model is then 147
  // characters long: 18 up to the equals sign and its blank, 96 for the names and 33 for the plus
  // signs.
  for (int i = 0; i < 12; ++i) truth_table.variable_names[static_cast<std::size_t>(i)] = names[i];
  truth_table.variable_names[12] = "OUTCOMEX";
  Keys({keys::kTab, keys::kEsc});
  Run();
  ASSERT_GE(seen.size(), 2u);
  const auto row = [&](const std::string& screen, int r) {
    return screen.substr(static_cast<std::size_t>(r - 1) * 81, 80);
  };
  const std::string& screen = seen[1];  // the DON'T CARES list has the focus
  EXPECT_NE(row(screen, 6).find("LLLLLLLL"), std::string::npos) << screen;
  EXPECT_NE(row(screen, 20).find("Space Bar To Mark/Clear Choice -OR- Press 01-CL"),
            std::string::npos)
      << screen;
  // Each of the ten items stands on a row of its own, none on row 20 or below the buttons.
  int items = 0;
  for (int r = 1; r <= 25; ++r) {
    const std::string line = row(screen, r);
    if (line.find("[ ] ") != std::string::npos) {
      ++items;
      EXPECT_LT(r, 20) << screen;
    }
  }
  EXPECT_EQ(items, 10) << screen;
}

}  // namespace
}  // namespace zel
