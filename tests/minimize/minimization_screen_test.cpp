// Minimizing on the screen from the choice of configurations to the solution: the progress
// windows, cancelling from them, and what the function holds afterwards.
#include "minimize/minimization_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/function_record.h"
#include "support/function_records.h"
#include "support/random_truth_tables.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "system/memory.h"

namespace zel {
namespace {

using testing_support::Codes;
using testing_support::TruthTableRecord;

std::vector<std::string> Texts(const FunctionRecord& record) {
  std::vector<std::string> texts;
  for (const Term& term : record.terms) texts.push_back(term.text);
  return texts;
}

bool Covers(const Term& term, int configuration) {
  const auto c = static_cast<Mask>(configuration);
  return (term.ones_mask & c) == term.ones_mask && (term.zeros_mask & ~c) == term.zeros_mask;
}

// Every configuration with output 1 is covered, none with output 0.
void ExpectCoverOfOnesOnly(const FunctionRecord& record) {
  ASSERT_FALSE(record.terms.empty());
  for (int c = 0; c < record.ConfigurationCount(); ++c) {
    bool covered = false;
    for (const Term& term : record.terms) covered = covered || Covers(term, c);
    const OutputCode code = record.output_codes[static_cast<std::size_t>(c)];
    if (code == kOutputOne) {
      EXPECT_TRUE(covered) << c;
    } else if (code == kOutputZero) {
      EXPECT_FALSE(covered) << c;
    }
  }
}

// Three variables: 1 at 1 and 3, logical at 6 and 7, 0 elsewhere.
FunctionRecord SmallTable() {
  return TruthTableRecord(
      3, Codes(3, kOutputZero,
               {{1, kOutputOne}, {3, kOutputOne}, {6, kOutputLogical}, {7, kOutputLogical}}));
}

FunctionRecord TenVariables() {
  const testing::RandomTruthTable table = testing::MakeRandomTruthTable(10, {25, 0, 0, 50}, 21);
  return TruthTableRecord(10, table.outputs);
}

class MinimizationScreenTest : public ScreenTest {
 protected:
  ResultCode Minimize(FunctionRecord& record) { return RunMinimization(console, record); }
};

TEST_F(MinimizationScreenTest, MinimalWithLogicalDontCaresGivesTheSolution) {
  FunctionRecord record = SmallTable();
  // Outputs 1 to minimize, the logical configurations as don't cares; F9 for the chart, typed
  // ahead: the search sees it when it polls for Esc and keeps it for the chart.
  Keys({'1', keys::kTab, 'L', keys::kAltO, keys::kF9});
  EXPECT_EQ(Minimize(record), kOk);
  EXPECT_EQ(record.algorithm, kAlgorithmQuineMcCluskey);
  EXPECT_EQ(record.minimized_set_letters, "1");
  EXPECT_EQ(record.dont_care_set_letters, "L");
  // 1-0 covers both; 11- and -11 (logical only) are not needed.
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"1-0"}));
  EXPECT_TRUE(Saw("Quine-McCluskey Minimization Algorithm"));
  EXPECT_TRUE(Saw("Esc=Cancel"));
  EXPECT_TRUE(Saw("CONFIGURATIONS"));
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(MinimizationScreenTest, FastAboveSevenVariablesRunsAkers) {
  FunctionRecord record = TenVariables();
  Keys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltF, 'q'});
  EXPECT_EQ(Minimize(record), kOk);
  EXPECT_EQ(record.algorithm, kAlgorithmAkers);
  EXPECT_TRUE(Saw("Akers Minimization Algorithm"));
  ExpectCoverOfOnesOnly(record);
}

TEST_F(MinimizationScreenTest, MinimalAboveSevenVariablesRunsQuineMcCluskey) {
  // Eight variables, output 1 exactly where A and B are 1.
  std::vector<OutputCode> codes(256, kOutputZero);
  for (int c = 0; c < 256; ++c) {
    if ((c & 3) == 3) codes[static_cast<std::size_t>(c)] = kOutputOne;
  }
  FunctionRecord record = TruthTableRecord(8, codes);
  Keys({'1', keys::kAltO, keys::kAltM, keys::kF9});
  EXPECT_EQ(Minimize(record), kOk);
  EXPECT_EQ(record.algorithm, kAlgorithmQuineMcCluskey);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"11------"}));
  EXPECT_TRUE(Saw("Quine-McCluskey Minimization Algorithm"));
}

TEST_F(MinimizationScreenTest, ACyclicChartIsFinishedByHand) {
  // 1 at 0, 1, 2, 5, 6, 7: six primes in a ring, no rule applies. Rows: -11, 1-1, 01-, 10-, 0-0,
  // -00; the user takes the first, the fourth and the fifth.
  const std::vector<KeyCode> by_hand = {keys::kSpace, keys::kDown, keys::kDown,  keys::kDown,
                                        keys::kSpace, keys::kDown, keys::kSpace, keys::kF10};
  struct Case {
    const char* what;
    std::vector<KeyCode> chart;
  };
  const Case cases[] = {
      {"stepping with F10", {keys::kF10, keys::kF10}},
      {"F9 at once", {keys::kF9}},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKeys({'1', keys::kAltO});
    script.AddKeys(c.chart);
    script.AddKeys(by_hand);
    FunctionRecord record =
        TruthTableRecord(3, Codes(3, kOutputOne, {{3, kOutputZero}, {4, kOutputZero}}));
    EXPECT_EQ(RunMinimization(con, record), kOk) << c.what;
    // Only the primes chosen by hand: no rule could pick them.
    EXPECT_EQ(Texts(record), (std::vector<std::string>{"-11", "10-", "0-0"})) << c.what;
    EXPECT_FALSE(script.Exhausted()) << c.what;
  }
}

TEST_F(MinimizationScreenTest, EscInTheChartOrByHandCancels) {
  for (const std::vector<KeyCode>& chart :
       {std::vector<KeyCode>{keys::kEsc},
        std::vector<KeyCode>{keys::kF9, keys::kSpace, keys::kEsc}}) {
    ScriptedTerminal script;
    Console con(script);
    script.AddKeys({'1', keys::kAltO});
    script.AddKeys(chart);
    FunctionRecord record =
        TruthTableRecord(3, Codes(3, kOutputOne, {{3, kOutputZero}, {4, kOutputZero}}));
    EXPECT_EQ(RunMinimization(con, record), kCancelled) << chart.size();
    EXPECT_FALSE(script.Exhausted()) << chart.size();
  }
}

TEST_F(MinimizationScreenTest, EscOrAClickOnEscInAProgressWindowCancels) {
  // The last event of each script stops the method: Esc, or a left click on the "Esc" of the
  // hint at column 65 of row 1.
  struct Case {
    const char* what;
    bool ten_variables;
    std::vector<KeyCode> keys;
    int click_column;  // 0: the script ends with Esc
    const char* window;
  };
  const Case cases[] = {
      {"Quine-McCluskey, Esc",
       false,
       {'1', keys::kAltO},
       0,
       "Quine-McCluskey Minimization Algorithm"},
      {"Quine-McCluskey, click",
       false,
       {'1', keys::kAltO},
       67,
       "Quine-McCluskey Minimization Algorithm"},
      {"Quine-McCluskey, Minimal chosen",
       true,
       {'1', keys::kAltO, keys::kAltM},
       0,
       "Quine-McCluskey Minimization Algorithm"},
      {"Akers, Esc", true, {'1', keys::kAltO, keys::kAltF}, 0, "Akers Minimization Algorithm"},
      {"Akers, click", true, {'1', keys::kAltO, keys::kAltF}, 65, "Akers Minimization Algorithm"},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console con(script);
    std::vector<std::string> shown;
    con.keyboard().AddKeyHook([&](KeyCode&) {
      shown.push_back(script.Dump());
      return false;
    });
    con.screen().Write(1, 12, 0x07, "THE LOG");
    script.AddKeys(c.keys);
    if (c.click_column == 0) {
      script.AddKey(keys::kEsc);
    } else {
      script.AddClick(c.click_column, 1);
    }
    FunctionRecord record = c.ten_variables ? TenVariables() : SmallTable();
    EXPECT_EQ(RunMinimization(con, record), kCancelled) << c.what;
    EXPECT_FALSE(script.Exhausted()) << c.what;
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find(c.window), std::string::npos) << c.what << "\n" << shown.back();
    // The window is gone.
    EXPECT_EQ(script.Shown().ReadText(1, 12, 7), "THE LOG") << c.what;
    EXPECT_EQ(script.Dump().find("Minimization Algorithm"), std::string::npos) << c.what;
  }
}

TEST_F(MinimizationScreenTest, EscDuringALargeSearchLeavesNothingOnDisk) {
  // More than 256 starting terms: the groups go to spill files in a scratch directory, which
  // Esc in the first iteration removes with everything in it.
  testing_support::ScratchDir dir;
  const ScopedMemoryBudget short_memory(160 * 1024);  // too little to keep the groups in memory
  std::vector<OutputCode> codes(512, kOutputOne);
  for (int c = 0; c < 512; c += 7) codes[static_cast<std::size_t>(c)] = kOutputZero;
  FunctionRecord record = TruthTableRecord(9, codes);
  MinimizationSettings settings;
  settings.scratch_parent = dir.Dir();
  Keys({'1', keys::kAltO, keys::kAltM, keys::kEsc});
  EXPECT_EQ(RunMinimization(console, record, settings), kCancelled);
  EXPECT_TRUE(Saw("Quine-McCluskey Minimization Algorithm"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
  EXPECT_FALSE(terminal.Exhausted());

  // The search did go to disk there: where no directory can be made it stops with the error.
  FunctionRecord again = TruthTableRecord(9, codes);
  settings.scratch_parent = dir.File("missing/deeper/");
  Keys({'1', keys::kAltO, keys::kAltM, keys::kF10});
  EXPECT_EQ(RunMinimization(console, again, settings), kFileNotFound);
  // Said in a box before the function goes.
  EXPECT_TRUE(Saw(" The Minimization was Stopped: ZEL could ")) << AllSeen();
  EXPECT_TRUE(Saw(" (File Error 2). "));
  EXPECT_FALSE(terminal.Exhausted());
}

TEST_F(MinimizationScreenTest, TooLittleMemoryStopsWithABox) {
  for (const KeyCode method : {keys::kAltM, keys::kAltF}) {
    ScriptedTerminal script;
    Console con(script);
    std::vector<std::string> shown;
    con.keyboard().AddKeyHook([&](KeyCode&) {
      shown.push_back(script.Dump());
      return false;
    });
    script.AddKeys({'1', keys::kAltO, method, keys::kEnter});
    FunctionRecord record = TenVariables();
    ResultCode result = kOk;
    {
      // Enough for the window, not for the terms.
      ScopedMemoryBudget budget(kMemoryReserve + 64);
      result = RunMinimization(con, record, {});
    }
    EXPECT_EQ(result, kOutOfMemory);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find(" Not Enough Memory for this Truth Table. "), std::string::npos)
        << shown.back();
    EXPECT_FALSE(script.Exhausted());
  }
}

TEST_F(MinimizationScreenTest, ACancelledChoiceRunsNothing) {
  FunctionRecord record = SmallTable();
  Keys({'1', keys::kAltC});
  EXPECT_EQ(Minimize(record), kCancelled);
  EXPECT_TRUE(record.terms.empty());
  EXPECT_FALSE(Saw("Minimization Algorithm"));
}

TEST_F(MinimizationScreenTest, StepsCanBeCalledOneByOne) {
  // The log may call the steps itself: choice, primes, chart.
  FunctionRecord record = SmallTable();
  MinimizationScreens screens(console, {});
  Keys({'1', keys::kTab, 'L', keys::kAltO});
  ASSERT_EQ(screens.ChooseConfigurations(record), kOk);
  ASSERT_EQ(screens.PrimeImplicants(record), kOk);
  EXPECT_EQ(record.terms.size(), 3u);
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(screens.ReduceChart(record), kOk);
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"1-0"}));
}

}  // namespace
}  // namespace zel
