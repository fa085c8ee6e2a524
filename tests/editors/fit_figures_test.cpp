// Parameters of fit: on seeded random data files with contradictions, don't cares and CaseIDs,
// every figure against a plain count over the data lines; the edge cases (a term of
// remainders only, a function of one term, every outcome case contradictory, no outcome);
// which outcome each kind of function stands for; the table and the log's note.
#include "editors/fit_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/plain_cases.h"
#include "editors/viewer_data.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

using testing::SeededRandom;
using testing_support::PlainCase;
using testing_support::PlainCases;
using testing_support::PlainCovers;
using testing_support::ScratchDir;
using testing_support::ViewerData;

// Counts the same data along two paths and wants equal answers: the lines go through ViewerData
// into the configurations ComputeFit reads, and through PlainCases into a loop that tests each
// case against each term. PlainShare turns those counts into shares, with no value when the whole
// is 0, and the optionals are compared exactly, without a tolerance. The later tests use small
// tables whose figures can be worked out by hand, and go on from ComputeFit to the texts, the
// choice of outcome and the log's note. The last test keeps changing one record, so its steps
// depend on their order.
std::optional<double> PlainShare(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return std::nullopt;
  return static_cast<double>(part) / static_cast<double>(whole);
}

// A data file of 3 to 5 conditions: cases drawn from a few configurations (so contradictions
// are common), now and then a don't care in a condition, a missing value or a don't-care
// outcome.
std::vector<std::string> RandomLines(SeededRandom& random, int conditions) {
  std::vector<std::string> lines;
  const int cases = 20 + static_cast<int>(random.Below(60));
  const std::uint32_t configurations = 1u << conditions;
  for (int k = 0; k < cases; ++k) {
    // The doubled draw makes c even. With 3 conditions Below(5) gives 0 to 4, so c is 0, 2, 4, 6
    // or, as 8 % 8, 0 again. Few configurations share 20 or more cases, and the first condition,
    // bit 0, is '0' unless a line below replaces it.
    const std::uint32_t c = random.Below(configurations / 2 + 1) * 2 % configurations;
    std::string line = "ID" + std::to_string(k) + ",";
    for (int i = 0; i < conditions; ++i) {
      char value = (c >> i & 1) != 0 ? '1' : '0';
      if (random.Percent(4)) value = '-';
      // Rolled after the don't care and overrides it, so a value that drew both ends up missing.
      if (random.Percent(2)) value = '.';
      line += value;
      line += ' ';
    }
    const std::uint32_t r = random.Below(100);
    // Each configuration leans towards 1 by its own amount: c = 0 gives '1' for r from 5 to 49, c
    // = 4 up to 64, c = 2 up to 79. The rest are '0', so repeated cases of one configuration often
    // disagree.
    line += r < 5 ? '-' : (r < 50 + (c % 3) * 15 ? '1' : '0');
    lines.push_back(line);
  }
  return lines;
}

std::string RandomTerm(SeededRandom& random, int conditions) {
  std::string term;
  // Two of the four characters are dashes, so half the positions are free on average. Nothing
  // prevents a term of dashes only or the same term twice; twins cover the same cases and so have
  // no unique ones.
  for (int i = 0; i < conditions; ++i) term += "01--"[random.Below(4)];
  return term;
}

TEST(FitFiguresTest, EveryFigureMatchesAPlainCountOfTheDataLines) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // The seed alone decides the conditions, lines and terms, so a failing label can be run again.
    // An extra draw anywhere before the last term changes the data that follow it for every seed.
    SeededRandom random(seed);
    const int conditions = 3 + static_cast<int>(random.Below(3));
    const std::vector<std::string> lines = RandomLines(random, conditions);
    std::vector<std::string> names;
    for (int i = 0; i < conditions; ++i) names.push_back("C" + std::to_string(i + 1));
    names.push_back("OUT");
    ScratchDir dir;
    ViewerData table(dir, names, lines);
    const int terms = 1 + static_cast<int>(random.Below(4));
    for (int t = 0; t < terms; ++t) table.Term(RandomTerm(random, conditions));
    // Odd seeds ask for outcome 1 and even seeds for outcome 0, so both directions get 30 tables.
    const int outcome = static_cast<int>(seed % 2);
    const FunctionFit fit = ComputeFit(table.record.terms, table.data.configurations, outcome);

    const std::vector<PlainCase> cases = PlainCases(lines);
    const char wanted = outcome == 1 ? '1' : '0';
    std::uint64_t all = 0, all_outcome = 0, any = 0, any_outcome = 0;
    std::vector<std::uint64_t> covered(terms, 0), covered_outcome(terms, 0), unique(terms, 0);
    for (const PlainCase& c : cases) {
      if (c.outcome != '0' && c.outcome != '1') continue;  // a don't-care outcome counts nowhere
      const bool is_outcome = c.outcome == wanted;
      ++all;
      all_outcome += is_outcome;
      int covering = 0, last = 0, t = 0;
      for (const Term& term : table.record.terms) {
        if (PlainCovers(term.text, c.values)) {
          ++covering;
          // Only read when exactly one term covers the case, and then the last covering term is
          // that one.
          last = t;
          ++covered[t];
          covered_outcome[t] += is_outcome;
        }
        ++t;
      }
      // A case covered by terms 0 and 2 has covering == 2 and is unique to neither, though it
      // counts in the raw figures of both.
      if (covering == 1) unique[last] += is_outcome;
      if (covering > 0) {
        // Counted once however many terms cover the case, so the function's row is not the sum of
        // its terms' rows.
        ++any;
        any_outcome += is_outcome;
      }
    }
    const std::string label = "seed " + std::to_string(seed);
    EXPECT_EQ(fit.outcome, outcome) << label;
    EXPECT_EQ(fit.cases, all) << label;
    EXPECT_EQ(fit.outcome_cases, all_outcome) << label;
    // Must stop the test on a mismatch, because the loop below indexes fit.terms up to this count.
    ASSERT_EQ(fit.terms.size(), static_cast<std::size_t>(terms)) << label;
    for (int t = 0; t < terms; ++t) {
      const FitFigure& figure = fit.terms[t];
      EXPECT_EQ(figure.cases, covered[t]) << label << " term " << t;
      EXPECT_EQ(figure.outcome_cases, covered_outcome[t]) << label << " term " << t;
      EXPECT_EQ(figure.unique_outcome_cases, unique[t]) << label << " term " << t;
      EXPECT_EQ(figure.consistency, PlainShare(covered_outcome[t], covered[t])) << label;
      EXPECT_EQ(figure.raw_coverage, PlainShare(covered_outcome[t], all_outcome)) << label;
      EXPECT_EQ(figure.unique_coverage, PlainShare(unique[t], all_outcome)) << label;
    }
    EXPECT_EQ(fit.function.cases, any) << label;
    EXPECT_EQ(fit.function.consistency, PlainShare(any_outcome, any)) << label;
    EXPECT_EQ(fit.function.raw_coverage, PlainShare(any_outcome, all_outcome)) << label;
  }
}

TEST(FitFiguresTest, EdgeCases) {
  ScratchDir dir;
  // 11: two 1s and a 0 (contradictory); 10: a 1 and a 0 (contradictory); 00: two 0s; 01 has
  // no case (a remainder).
  ViewerData table(dir, {"A", "B", "OUT"},
                   {"K1,1 1 1", "K2,1 1 1", "K3,1 1 0", "K4,1 0 1", "K5,1 0 0", "K6,0 0 0",
                    "K7,0 0 0", "K8,0 0 -"});
  table.Term("01");  // the remainder only
  table.Term("1-");
  FunctionFit fit = ComputeFit(table.record.terms, table.data.configurations, 1);
  // Every outcome case is in a contradictory configuration.
  EXPECT_EQ(fit.cases, 7u);
  EXPECT_EQ(fit.outcome_cases, 3u);
  // The two kinds of zero differ: consistency is 0 of 0 covered cases and shows a dash, while
  // coverage is 0 of 3 outcome cases and shows 0.000.
  EXPECT_EQ(fit.terms[0].cases, 0u);
  EXPECT_EQ(FitText(fit.terms[0].consistency), "-");
  EXPECT_EQ(FitText(fit.terms[0].raw_coverage), "0.000");
  EXPECT_EQ(FitText(fit.terms[0].unique_coverage), "0.000");
  // "1-" covers K1 to K5, of which K1, K2 and K4 have a 1: 3 of 5. Those are also all the cases
  // with a 1, hence the full coverage.
  EXPECT_EQ(FitText(fit.terms[1].consistency), "0.600");
  EXPECT_EQ(FitText(fit.terms[1].raw_coverage), "1.000");
  // One term covering cases: its unique coverage is its raw coverage, as for the function.
  EXPECT_EQ(FitText(fit.terms[1].unique_coverage), "1.000");
  EXPECT_EQ(FitNote(fit), "Fit: Consistency 0.600  Coverage 1.000");

  // The outcome 0 over the same terms: consistency 2 of 5; coverage 2 of 4.
  fit = ComputeFit(table.record.terms, table.data.configurations, 0);
  EXPECT_EQ(FitNote(fit), "Fit: Consistency 0.400  Coverage 0.500");

  // No term: nothing covered.
  fit = ComputeFit({}, table.data.configurations, 1);
  EXPECT_EQ(FitNote(fit), "Fit: Consistency -  Coverage 0.000");
  // No outcome case at all: coverage of nothing.
  ViewerData zeros(dir, {"A", "B", "OUT"}, {"Z1,1 1 0", "Z2,0 1 0"});
  zeros.Term("1-");
  fit = ComputeFit(zeros.record.terms, zeros.data.configurations, 1);
  // "1-" covers Z1 alone, so consistency is 0 of 1; with no 1 in the data, coverage would divide
  // by 0 and shows a dash.
  EXPECT_EQ(FitNote(fit), "Fit: Consistency 0.000  Coverage -");
}

TEST(FitFiguresTest, TheOutcomeOfEachKindOfFunction) {
  struct Case {
    FunctionKind kind;
    const char* letters;
    std::optional<int> outcome;
  };
  // A letter counts as the outcome only if it is the sole one of 0 and 1: "1C" still gives 1, but
  // "01" and "C" give none. The complement kinds turn it round, and assumptions and intersections
  // have no outcome whatever the letter.
  const Case cases[] = {
      {FunctionKind::kMinimized, "1", 1},
      {FunctionKind::kMinimized, "1C", 1},
      {FunctionKind::kMinimized, "0", 0},
      {FunctionKind::kMinimized, "01", std::nullopt},
      {FunctionKind::kMinimized, "C", std::nullopt},
      {FunctionKind::kHypothesis, "1", 1},
      {FunctionKind::kMinimizedComplement, "1", 0},
      {FunctionKind::kHypothesisComplement, "0", 1},
      {FunctionKind::kAssumptions, "1", std::nullopt},
      {FunctionKind::kIntersection, "1", std::nullopt},
  };
  for (const Case& c : cases) {
    FunctionRecord record;
    record.kind = c.kind;
    record.minimized_set_letters = c.letters;
    EXPECT_EQ(FitOutcome(record), c.outcome) << static_cast<int>(c.kind) << " " << c.letters;
  }
}

TEST(FitFiguresTest, TheTableAndTheReasonsForNone) {
  ScratchDir dir;
  ViewerData table(dir, {"A", "B", "OUT"},
                   {"K1,1 1 1", "K2,1 1 1", "K3,1 1 0", "K4,1 0 1", "K5,0 0 0"});
  table.Term("11");
  table.Term("1-");
  // "1-" covers K1 to K4, three with a 1. "11" lies inside it and so has no unique case; only K4
  // is unique to "1-", 1 of 3. The lines are compared whole, so column widths count too.
  EXPECT_EQ(FitTableLines(table.record, table.data.configurations),
            (std::vector<std::string>{
                "FIT: CONSISTENCY AND COVERAGE",
                "",
                "Outcome: OUT = 1   Cases: 5, 3 with the Outcome",
                "",
                "Term            Cases  Consistency  Raw Coverage  Unique Coverage",
                "11                  3        0.667         0.667            0.000",
                "1-                  4        0.750         1.000            0.333",
                "Function            4        0.750         1.000",
            }));
  AddFitNotes(table.record, table.data.configurations);
  EXPECT_EQ(table.record.method_notes,
            (std::vector<std::string>{"Fit: Consistency 0.750  Coverage 1.000"}));

  table.record.kind = FunctionKind::kIntersection;
  EXPECT_EQ(FitTableLines(table.record, table.data.configurations).back(),
            "Fit: None, the Function Stands for No Outcome of 0 or 1.");
  // Back to a kind that has an outcome, so that the empty configurations are the only reason left
  // for having no fit.
  table.record.kind = FunctionKind::kHypothesis;
  EXPECT_EQ(FitTableLines(table.record, {}).back(),
            "Fit: None, the Data Set Has No Case with an Outcome of 0 or 1.");
  // The earlier call left its note here; without clearing it the list could not be empty at the
  // end.
  table.record.method_notes.clear();
  AddFitNotes(table.record, {});
  EXPECT_TRUE(table.record.method_notes.empty());
}

}  // namespace
}  // namespace zel
