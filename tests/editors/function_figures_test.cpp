// The function viewer's figures: checked against a plain count over the data file, and the
// rules for the Checked row, the percentages and the header blocks.
#include "editors/function_figures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "editors/plain_cases.h"
#include "editors/viewer_data.h"

namespace zel {
namespace {

using testing_support::PlainCase;
using testing_support::PlainCases;
using testing_support::PlainCovers;
using testing_support::ScratchDir;
using testing_support::ViewerData;

// Checks the counts per term, the Total row and the Checked row that ComputeFunctionFigures
// derives from terms and configurations. The first test loads real lines through ViewerData and
// compares with a case-by-case count, including the CaseIDs reached through the covered
// configurations. The others skip the data file: Configurations and Terms build the inputs with
// their masks, so each count can be chosen to hit one rule. Arrays of three are indexed by output,
// in the order 0, 1 and don't care, which is the mapping OutputOf gives.
int OutputOf(char outcome) { return outcome == '0' ? 0 : outcome == '1' ? 1 : 2; }

TEST(FunctionFiguresTest, EveryTermImpliesExactlyTheCasesItCovers) {
  ScratchDir dir;
  const std::vector<std::string> lines = {
      "A1,1 1 0 1", "A2,1 1 0 1", "A3,1 1 0 1", "A4,1 1 0 1", "A5,1 1 0 1",  // 110: 5 ones
      "B1,0 0 1 0", "B2,0 0 1 1", "B3,0 0 1 1",  // 001: one 0 and two 1s
      "C1,1 - 1 1",                              // a don't care in a condition
      "D1,0 1 . 1",                              // missing: dropped
      "E1,0 0 0 -", "E2,0 0 0 0",                // 000: a don't-care outcome and a 0
      "F1,1 0 0 0", "F2,1 0 0 0", "F3,1 0 0 0", "F4,1 0 0 0", "F5,1 0 0 0",
      "F6,1 0 0 1"};  // six cases: two blocks of CaseIDs
  ViewerData table(dir, {"A", "B", "C", "OUT"}, lines);
  for (const char* term : {"11-", "-10", "010", "0-1", "1--", "---", "-0-"}) table.Term(term);
  const FunctionFigures figures =
      ComputeFunctionFigures(table.record.terms, table.data.configurations);
  ASSERT_EQ(figures.terms.size(), 7u);

  const std::vector<PlainCase> cases = PlainCases(lines);
  // Runs alongside the terms, since figures.terms and figures.covered are in the same order; it
  // has to advance once per term.
  std::size_t t = 0;
  for (const Term& term : table.record.terms) {
    // A multiset, so a CaseID that the chain lists twice shows up as a difference instead of
    // vanishing.
    std::multiset<std::string> ids;
    std::array<std::uint32_t, 3> by_output{};
    // Sets, because a configuration counts once per output however many cases it has. For "0-1"
    // the three B cases give cases {1, 2, 0} but configurations {1, 1, 0}: 001 counts under both
    // outputs it was seen with.
    std::array<std::set<std::string>, 3> configurations;
    for (const PlainCase& c : cases) {
      if (!PlainCovers(term.text, c.values)) continue;
      ids.insert(c.id);
      ++by_output[static_cast<std::size_t>(OutputOf(c.outcome))];
      configurations[static_cast<std::size_t>(OutputOf(c.outcome))].insert(c.values);
    }
    const TermFigures& got = figures.terms[t];
    EXPECT_EQ(got.cases, by_output) << term.text;
    EXPECT_EQ(got.AllCases(), ids.size()) << term.text;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(got.configurations[k], configurations[k].size()) << term.text << " output " << k;
    }
    // The CaseIDs of the chain are the same cases.
    const TermCaseIds chain = TermCaseIdChain(figures.covered[t], table.data.configurations, {});
    // Gathered over all blocks before comparing, so neither the order of the entries nor where the
    // blocks are cut matters.
    std::multiset<std::string> chained;
    for (const CaseIdChainBlock& block : chain.blocks) {
      for (std::string_view entry : CaseIdEntries(CaseIdBlock{block.text})) {
        chained.insert(std::string(EntryCaseId(entry)));
      }
    }
    EXPECT_EQ(chained, ids) << term.text;
    ++t;
  }
  // "010" covers only a configuration no case has.
  EXPECT_EQ(figures.terms[2], TermFigures{});
  EXPECT_EQ(figures.covered[2].size(), 0u);
  // Total: every case once (17 entered the table).
  EXPECT_EQ(figures.total.AllCases(), 17u);
  // Each output has at least one case here, E1 being the only don't care, so no share has a whole
  // of 0.
  EXPECT_EQ(figures.total.case_percent, (std::array<std::uint16_t, 3>{100, 100, 100}));
}

// Configurations made directly: text (with its output character), counts of output 0, 1, -.
ConfigurationList Configurations(
    const std::vector<std::pair<std::string, std::array<std::uint32_t, 3>>>& list) {
  ConfigurationList configurations;
  for (const auto& [text, counts] : list) {
    ObservedConfiguration c;
    c.text = text;
    // The last character is the output, not a variable, and must stay out of the masks: "0001" has
    // three variables.
    const int n = static_cast<int>(text.size()) - 1;
    MasksFromText(text.substr(0, static_cast<std::size_t>(n)), c.ones_mask, c.zeros_mask);
    c.dash_mask = DashMask(c.ones_mask, c.zeros_mask, FullMask(n));
    c.count = counts;
    for (int k = 0; k < 3; ++k) {
      // Bit k says that output k occurred, and has to agree with the counts: {1, 2, 0} gives 3 and
      // {3, 0, 1} gives 5.
      if (counts[static_cast<std::size_t>(k)] > 0) c.observed |= static_cast<std::uint8_t>(1 << k);
    }
    configurations.push_back(c);
  }
  return configurations;
}

std::list<Term> Terms(const std::vector<std::string>& texts) {
  std::list<Term> terms;
  for (const std::string& text : texts) {
    Term term;
    term.text = text;
    // The masks must be filled from the same text. The other fields keep their defaults, so these
    // terms suit only functions that need no more than text and masks.
    MasksFromText(text, term.ones_mask, term.zeros_mask);
    terms.push_back(term);
  }
  return terms;
}

TEST(FunctionFiguresTest, ACheckedRowBelowTheWholeTableIsNever100Percent) {
  // 200 cases with output 1; the terms leave out the one case of configuration 000.
  const ConfigurationList configurations =
      Configurations({{"1111", {0, 199, 0}}, {"0001", {0, 1, 0}}});
  const FunctionFigures figures = ComputeFunctionFigures(Terms({"1--"}), configurations);
  EXPECT_EQ(figures.checked.cases[1], 199u);
  // 99.5 would round to the even 100, which would claim that nothing is left out although 000 is;
  // the row therefore stops at 99.
  EXPECT_EQ(figures.checked.case_percent[1], 99) << "199/200 rounds to 100";
  EXPECT_EQ(figures.terms[0].case_percent[1], 100) << "a term's share is not capped";
  // Output 1 occurs in two configurations and the term covers one of them, so this share is far
  // from that of the cases.
  EXPECT_EQ(figures.checked.configuration_percent[1], 50);
}

TEST(FunctionFiguresTest, AConfigurationCoveredTwiceCountsOnceInChecked) {
  const ConfigurationList configurations =
      Configurations({{"111", {0, 5, 0}}, {"001", {1, 2, 0}}, {"100", {3, 0, 1}}});
  const FunctionFigures figures = ComputeFunctionFigures(Terms({"11", "-1"}), configurations);
  EXPECT_EQ(figures.terms[0].cases[1], 5u);
  EXPECT_EQ(figures.terms[1].cases[1], 5u);
  EXPECT_EQ(figures.checked.cases[1], 5u) << "not 10";
  // One entry per configuration, in list order: how many terms cover it. Both terms cover 11 and
  // neither covers 00 or 10.
  EXPECT_EQ(figures.coverage, (std::vector<std::uint32_t>{2, 0, 0}));
  // 001 (variable 1 = 0, variable 2 = 0): one case 0, two 1s; counts under both outputs.
  const FunctionFigures second = ComputeFunctionFigures(Terms({"0-"}), configurations);
  EXPECT_EQ(second.terms[0].configurations, (std::array<std::uint32_t, 3>{1, 1, 0}));
  EXPECT_EQ(second.terms[0].cases, (std::array<std::uint32_t, 3>{1, 2, 0}));
  // The sums exceed the three configurations, because 00 counts under 0 and 1, and 10 under 0 and
  // don't care.
  EXPECT_EQ(second.total.configurations, (std::array<std::uint32_t, 3>{2, 2, 1}));
  // Each share is of its own output's total: 1 of 4 is 25, 2 of 7 is 28.6 and rounds to 29, and 0
  // of 1 is 0.
  EXPECT_EQ(second.terms[0].case_percent, (std::array<std::uint16_t, 3>{25, 29, 0}));
}

TEST(FunctionFiguresTest, PercentagesRoundHalvesToEven) {
  for (const auto& [part, expected] : std::vector<std::pair<std::uint32_t, std::uint16_t>>{
           {1, 12}, {3, 38}, {5, 62}, {7, 88}}) {  // eighths: 12.5, 37.5, 62.5, 87.5
    const ConfigurationList configurations =
        Configurations({{"11", {0, part, 0}}, {"01", {0, 8 - part, 0}}});
    // The term covers only the first configuration, so its share is part / 8. Rounding halves up
    // would give 13 and 63 instead of 12 and 62.
    const FunctionFigures figures = ComputeFunctionFigures(Terms({"1"}), configurations);
    EXPECT_EQ(figures.terms[0].case_percent[1], expected) << part << " of 8";
    EXPECT_EQ(figures.checked.case_percent[1], expected);
  }
}

TEST(FunctionFiguresTest, RecomputeCountsOnlyTheCheckedTerms) {
  const ConfigurationList configurations =
      Configurations({{"111", {0, 5, 0}}, {"001", {1, 2, 0}}, {"101", {0, 3, 0}}});
  // "11" and "-1" both cover only 11, "0-" covers only 00, and 10 is covered by none. All three
  // checked thus give 5 + 2 = 7 cases with a 1, neither 12 nor 10.
  const FunctionFigures figures = ComputeFunctionFigures(Terms({"11", "-1", "0-"}), configurations);
  struct Case {
    std::vector<bool> checked;
    std::array<std::uint32_t, 3> cases;
  };
  const std::vector<Case> cases = {
      {{true, true, true}, {1, 7, 0}},
      {{false, true, false}, {0, 5, 0}},
      {{false, false, true}, {1, 2, 0}},
      {{false, false, false}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TermFigures row = RecomputeChecked(figures, c.checked, configurations);
    EXPECT_EQ(row.cases, c.cases);
  }
  // With every term checked the whole row, percentages included, has to equal the one computed at
  // first, so the two ways to it cannot drift apart.
  EXPECT_EQ(RecomputeChecked(figures, {true, true, true}, configurations), figures.checked);
  const TermFigures none = RecomputeChecked(figures, {false, false, false}, configurations);
  EXPECT_EQ(none, TermFigures{});
}

TEST(FunctionFiguresTest, HeaderBlocksKeepTheirWholeText) {
  ObservedConfiguration c;
  c.text = "0101010101011";  // twelve variables and the output character
  EXPECT_EQ(HeaderBlockText(c, 1), "Configuration: 0101010101011   Covered By: 1 Function Term");
  EXPECT_EQ(HeaderBlockText(c, 2), "Configuration: 0101010101011   Covered By: 2 Function Terms");
  const std::string big = HeaderBlockText(c, 1000);
  // The text is 62 characters, and the leading ">" makes 63. The check of the ending below shows
  // that the text is returned uncut.
  EXPECT_EQ(big.size() + 1, 63u) << "with its leading \">\" one more than a block holds";
  EXPECT_EQ(big.substr(big.size() - 19), "1000 Function Terms");
}

TEST(FunctionFiguresTest, TermCoversReadsDontCaresOfBothSides) {
  struct Case {
    const char* term;
    const char* configuration;
    bool covers;
  };
  // A term fails only where both sides have a fixed value and these differ, as in the last
  // position of "1-0" over "111". A dash on either side matches, so "11-" covers "1-1".
  const std::vector<Case> cases = {
      {"1-0", "110", true}, {"1-0", "111", false}, {"1-0", "1-0", true}, {"11-", "1-1", true},
      {"0--", "-11", true}, {"---", "010", true},  {"1-0", "0-0", false}};
  for (const Case& c : cases) {
    // The appended "1" is the output character that Configurations takes off again; without it the
    // last variable would be lost.
    const ConfigurationList list =
        Configurations({{std::string(c.configuration) + "1", {0, 1, 0}}});
    EXPECT_EQ(TermCovers(Terms({c.term}).front(), list[0]), c.covers)
        << c.term << " over " << c.configuration;
  }
}

}  // namespace
}  // namespace zel
