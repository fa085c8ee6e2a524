// Minimizing from the log as a user does it, on the example data files and the program's own
// runners: open the file, build the truth table, choose the configurations, watch the method,
// and find the result in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "support/log_session.h"

namespace zel {
namespace {

class MinimizeInLogTest : public testing_support::LogSessionTest {};

TEST_F(MinimizeInLogTest, MinimalWithLogicalDontCaresSteppingThroughTheChart) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE");
  // Outputs 1 to minimize, the logical configurations as don't cares.
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO});
  // The chart: the next step, back, forward, then finish.
  terminal.AddKeys({keys::kF10, '-', '+', keys::kF9});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const FunctionRecord& record = log.Record(1);
  EXPECT_EQ(record.kind, FunctionKind::kMinimized);
  EXPECT_EQ(record.minimization_number, 1);
  EXPECT_FALSE(record.terms.empty());
  EXPECT_TRUE(LogHas("Minimized Truth Table #1")) << LogDump();
  EXPECT_TRUE(LogHas("Outputs Minimized: 1  Using Don't Cares: L")) << LogDump();
  EXPECT_TRUE(LogHas("Method: Quine-McCluskey (Minimal)")) << LogDump();
  // Every configuration with output 1 is covered, none with output 0.
  for (int c = 0; c < record.ConfigurationCount(); ++c) {
    bool covered = false;
    for (const Term& term : record.terms) {
      covered = covered || ((term.ones_mask & c) == term.ones_mask &&
                            (term.zeros_mask & ~c & record.configuration_mask) == term.zeros_mask);
    }
    const OutputCode code = record.output_codes[static_cast<std::size_t>(c)];
    if (code == kOutputOne) {
      EXPECT_TRUE(covered) << c;
    } else if (code == kOutputZero) {
      EXPECT_FALSE(covered) << c;
    }
  }
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

TEST_F(MinimizeInLogTest, TenVariablesMinimizedFast) {
  OpenFile("WELFARE.ZDM");
  Build("REFORM", "AGING UNEMPL LEFTPTY UNIONS CORPOR FEDERAL EUMEMBER DEBT GROWTH CATHOLIC");
  // Above 7 variables the algorithm is asked for: Fast.
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltF});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const FunctionRecord& record = log.Record(1);
  EXPECT_EQ(record.n, 10);
  EXPECT_EQ(record.algorithm, kAlgorithmAkers);
  EXPECT_FALSE(record.terms.empty());
  EXPECT_TRUE(LogHas("Minimized Truth Table #1")) << LogDump();
  EXPECT_TRUE(LogHas("Method: Akers (Fast)")) << LogDump();
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

TEST_F(MinimizeInLogTest, TwelveVariablesCompletedWithTheFewestPrimes) {
  OpenFile("WELFARE.ZDM");
  Build("REFORM",
        "AGING UNEMPL LEFTPTY UNIONS CORPOR FEDERAL EUMEMBER DEBT GROWTH CATHOLIC PROPREP VETOPTS");
  // Minimal, the remainders as don't cares; every pass at once; the chart is stuck, and Alt-M
  // completes it by hand; F10 is Done.
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltM, keys::kF9});
  terminal.AddKeys({keys::kAltM});
  terminal.AddKeysOnceShown("Proven: No Cover has Fewer Primes.", {keys::kEnter, keys::kF10});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const FunctionRecord& record = log.Record(1);
  EXPECT_EQ(record.n, 12);
  EXPECT_EQ(record.cover_statement, "Minimum Cover: 6 Primes (Proven)");
  // The statement stands right under the method line.
  const std::vector<std::string> lines = LogTexts();
  const auto method = std::find(lines.begin(), lines.end(), "Method: Quine-McCluskey (Minimal)");
  ASSERT_NE(method, lines.end()) << LogDump();
  ASSERT_NE(std::next(method), lines.end());
  EXPECT_EQ(*std::next(method), "Minimum Cover: 6 Primes (Proven)") << LogDump();
  // Six primes: five alone and one group of equivalent ones.
  int primes = 0;
  for (const Term& term : record.terms) primes += term.label == kLabelGroupLast ? 0 : 1;
  int in_group = 0;
  bool inside = false;
  for (const Term& term : record.terms) {
    inside = inside || term.label == kLabelGroupFirst;
    if (inside && term.label != kLabelGroupFirst && term.label != kLabelGroupLast) ++in_group;
    inside = inside && term.label != kLabelGroupLast;
  }
  EXPECT_EQ(primes - in_group, 6) << LogDump();
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

TEST_F(MinimizeInLogTest, EscInTheProgressWindowDropsTheNewFunction) {
  // A cancelled minimization drops the new function and gives its serial back (the truth
  // table is kept only when the choice itself is cancelled).
  OpenFile("WELFARE.ZDM");
  Build("REFORM", "AGING UNEMPL LEFTPTY UNIONS CORPOR FEDERAL EUMEMBER DEBT GROWTH CATHOLIC");
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltF, keys::kEsc});
  RunSession();
  EXPECT_EQ(log.Count(), 0) << LogDump();
  EXPECT_EQ(log.serial_counter, 0);
}

TEST_F(MinimizeInLogTest, ACancelledChoiceAfterOpenKeepsTheTruthTable) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE");
  terminal.AddKeys({keys::kAltC});
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  EXPECT_EQ(log.Record(1).kind, FunctionKind::kTruthTable);
  EXPECT_TRUE(LogHas("Truth Table")) << LogDump();
}

}  // namespace
}  // namespace zel
