// All Minima from the log as a user does it: WELFARE's twelve conditions, every pass at once,
// the stuck chart, Alt-L: every minimal model is a minimized function of its own, numbered
// in turn, each saying which of them it is; the first keeps the cover statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/log_session.h"

namespace zel {
namespace {

class AllMinimaInLogTest : public testing_support::LogSessionTest {};

TEST_F(AllMinimaInLogTest, EveryMinimalModelOfAStuckTwelveConditionChartGoesToTheLog) {
  OpenFile("WELFARE.ZDM");
  Build("REFORM",
        "AGING UNEMPL LEFTPTY UNIONS CORPOR FEDERAL EUMEMBER DEBT GROWTH CATHOLIC PROPREP VETOPTS");
  // 174 models of six primes: the warning says so (Enter), and the 32 of the fewest literals go
  // to the log.
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kAltM, keys::kF9, keys::kAltL});
  terminal.AddKeys({keys::kEnter});
  RunSession();
  ASSERT_EQ(log.Count(), 32) << LogDump();
  const int models = log.Count();
  const std::string of = " of 174: 6 Primes (All Models Found)";
  int literals_before = 0;
  std::set<std::vector<std::string>> distinct;
  for (int k = 1; k <= models; ++k) {
    const FunctionRecord& record = log.Record(k);
    EXPECT_EQ(record.kind, FunctionKind::kMinimized) << k;
    EXPECT_EQ(record.minimization_number, k) << k;
    EXPECT_EQ(record.TermCount(), 6) << k;
    EXPECT_EQ(record.method_notes.front(), "Model " + std::to_string(k) + of) << k;
    EXPECT_EQ(record.minimized_set_letters, "1");
    EXPECT_EQ(record.dont_care_set_letters, "L");
    EXPECT_TRUE(record.further_models.empty());
    std::vector<std::string> texts;
    int literals = 0;
    for (const Term& term : record.terms) {
      texts.push_back(term.text);
      literals += static_cast<int>(
          std::count_if(term.text.begin(), term.text.end(), [](char c) { return c != '-'; }));
    }
    EXPECT_GE(literals, literals_before) << k;  // the fewest literals first
    literals_before = literals;
    distinct.insert(texts);
    EXPECT_TRUE(LogHas("Minimized Truth Table #" + std::to_string(k))) << LogDump();
    EXPECT_TRUE(LogHas("Model " + std::to_string(k) + of)) << LogDump();
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(models));
  EXPECT_EQ(log.Record(1).cover_statement, "Minimum Cover: 6 Primes (Proven)");
  EXPECT_EQ(log.Record(2).cover_statement, "");
  // Under the method line: the cover statement, then the model's line.
  const std::vector<std::string> lines = LogTexts();
  const auto method = std::find(lines.begin(), lines.end(), "Method: Quine-McCluskey (Minimal)");
  ASSERT_NE(method, lines.end()) << LogDump();
  EXPECT_EQ(*std::next(method), "Minimum Cover: 6 Primes (Proven)") << LogDump();
  EXPECT_EQ(*std::next(method, 2), "Model 1" + of) << LogDump();
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

}  // namespace
}  // namespace zel
