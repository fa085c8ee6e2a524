// The function algebra from the log as a user does it, on an example data file and the
// program's own runners: complement, assumptions, a second minimization, their intersection,
// a graph, notes on all of them, and the saved log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "algebra_test_support.h"
#include "support/log_session.h"

namespace zel {
namespace {

class AlgebraInLogTest : public testing_support::LogSessionTest {
 protected:
  void Note(const std::string& text) {
    terminal.AddKey(keys::kAltL);
    terminal.AddText(text);
    terminal.AddKey(keys::kAltS);
  }
  // The first lines of the functions in display order.
  std::vector<std::string> Headers() const {
    std::vector<std::string> headers;
    for (const DisplayLine& line : log.display.lines) {
      if (line.function_index != 0) headers.push_back(line.text);
    }
    return headers;
  }
  static std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(AlgebraInLogTest, ASessionWithEveryOperationAndTheSavedLog) {
  state.default_output_name = dir.File("ZEL.OUT");
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE", keys::kAltL);  // a truth table
  Note("raw table");
  // Minimize 1 with the logical configurations as don't cares; the chart finished at once.
  terminal.AddKeys({keys::kAltZ, '1', keys::kTab, 'L', keys::kAltO, keys::kF9});
  terminal.AddKey(keys::kAltC);          // its complement, shown below it
  terminal.AddKeys({'-', keys::kAltA});  // its assumptions, right below it
  terminal.AddKeys({'-', keys::kAltZ, '1', keys::kAltO, keys::kF9});  // #2 without don't cares
  // Mark #2 and #1, intersect: the chart of the intersection finished at once.
  terminal.AddKeys({'I', '-', '-', '-', 'I', keys::kAltI, keys::kF9});
  // Graph of #1 (X) against #2 (Y).
  terminal.AddKeys({'-', 'Y', '-', '-', '-', 'X', keys::kAltG});
  // A note on each function, from the last one back.
  for (const char* text :
       {"graph", "intersection", "second", "complement", "assumptions", "first"}) {
    Note(text);
    terminal.AddKey('-');
  }
  terminal.AddKeys({keys::kAltS, keys::kAltO});
  RunSession();

  ASSERT_EQ(log.Count(), 7) << LogDump();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Truth Table", "Minimized Truth Table #1",
                                                 "Assumptions for Minimized Truth Table #1",
                                                 "Complement of Minimized Truth Table #1",
                                                 "Minimized Truth Table #2", "File: DEMOCRAT.ZDM",
                                                 "File: DEMOCRAT.ZDM"}))
      << LogDump();
  const FunctionRecord& first = log.Record(2);
  const FunctionRecord& complement = log.Record(3);
  const FunctionRecord& assumptions = log.Record(4);
  const FunctionRecord& second = log.Record(5);
  const FunctionRecord& intersection = log.Record(6);
  const FunctionRecord& graph = log.Record(7);
  EXPECT_EQ(complement.kind, FunctionKind::kMinimizedComplement);
  EXPECT_EQ(assumptions.kind, FunctionKind::kAssumptions);
  EXPECT_EQ(intersection.kind, FunctionKind::kIntersection);
  EXPECT_EQ(graph.kind, FunctionKind::kGraph);
  for (const FunctionRecord* derived : {&complement, &assumptions, &intersection, &graph}) {
    EXPECT_EQ(derived->data_set_serial, first.data_set_serial);
  }
  // The intersection covers what both minimizations cover; the marks it used are gone, the
  // graph's X and Y marks stay.
  const std::vector<std::uint8_t> a = testing::PlainCovered(first);
  const std::vector<std::uint8_t> b = testing::PlainCovered(second);
  std::vector<std::uint8_t> both(a.size());
  for (std::size_t c = 0; c < a.size(); ++c) both[c] = a[c] & b[c];
  EXPECT_EQ(testing::PlainCovered(intersection), both);
  EXPECT_EQ((*first.header_line)->mark, kMarkX);
  EXPECT_EQ((*second.header_line)->mark, kMarkY);
  // The graph: each term of #1 with the terms of #2 that imply it, then those implying none.
  std::vector<std::string> expected;
  std::vector<bool> implies_some(second.terms.size(), false);
  for (const Term& x : first.terms) {
    expected.push_back(x.text);
    std::size_t k = 0;
    for (const Term& y : second.terms) {
      if ((x.ones_mask & ~y.ones_mask) == 0 && (x.zeros_mask & ~y.zeros_mask) == 0) {
        expected.push_back("A" + y.text);
        implies_some[k] = true;
      }
      ++k;
    }
  }
  std::size_t k = 0;
  for (const Term& y : second.terms) {
    if (!implies_some[k++]) expected.push_back("a" + y.text);
  }
  std::vector<std::string> graphed;
  for (const Term& term : graph.terms) {
    const bool letter = term.label >= kLabelEquivalentFirst;
    graphed.push_back((letter ? std::string(1, static_cast<char>(term.label)) : "") + term.text);
  }
  EXPECT_EQ(graphed, expected);
  for (const Term& term : second.terms) EXPECT_LT(term.label, 'A');  // #2's own labels untouched

  const std::vector<std::string> listing = ReadLines(dir.File("ZEL.OUT"));
  auto listed = [&](const std::string& text) {
    for (const std::string& line : listing) {
      if (line == text) return true;
    }
    return false;
  };
  for (const char* line :
       {"Truth Table", "# raw table", "Minimized Truth Table #1", "# first",
        "Outputs Minimized: 1  Using Don't Cares: L", "Assumptions for Minimized Truth Table #1",
        "Don't Cares (L) Assumed to Have an Output Value of 1", "# assumptions",
        "Complement of Minimized Truth Table #1", "Complement of Outputs: 1", "# complement",
        "Minimized Truth Table #2", "# second", "Intersection of Truth Table #1 & Truth Table #2",
        "# intersection", "Graph of Truth Table #1 & (A) Truth Table #2", "# graph",
        "Model: Output = DEVELOP + URBAN + LITERATE + INDUSTRY + STABLE"}) {
    EXPECT_TRUE(listed(line)) << line << "\n" << LogDump();
  }
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

// An intersection whose chart was completed with Alt-M carries the statement, as a minimized
// truth table does, under its title lines: on screen and in the saved log.
TEST_F(AlgebraInLogTest, AnIntersectionCompletedWithTheMinimumCarriesItsStatement) {
  state.default_output_name = dir.File("ZEL.OUT");
  OpenFile("STRIKES.ZDM");
  Build("STRIKE", "UNION-BOOM", keys::kAltL);
  // #1 with the logical configurations as don't cares, finished at once; #2 without them,
  // finished by hand with Alt-M.
  terminal.AddKeys({keys::kAltZ, '1', keys::kTab, 'L', keys::kAltO, keys::kF9});
  // Keys typed while a search runs are not for the chart: Enter waits for the search's end.
  terminal.AddKeys({'-', keys::kAltZ, '1', keys::kAltO, keys::kF9, keys::kAltM});
  terminal.AddKeysOnceShown("Proven: No Cover has Fewer Primes.", {keys::kEnter, keys::kF10});
  // Both marked, intersected: the chart is stuck again, Alt-M completes it.
  terminal.AddKeysOnceShown("", {'I', '-', 'I', keys::kAltI, keys::kF9, keys::kAltM});
  terminal.AddKeysOnceShown("Proven: No Cover has Fewer Primes.",
                            {keys::kEnter, keys::kF10, keys::kAltS, keys::kAltO});
  RunSession();

  ASSERT_EQ(log.Count(), 4) << LogDump();
  const FunctionRecord& intersection = log.Record(4);
  ASSERT_EQ(intersection.kind, FunctionKind::kIntersection) << LogDump();
  EXPECT_EQ(intersection.cover_statement, "Minimum Cover: 3 Primes (Proven)") << LogDump();
  const std::vector<std::string> listing = ReadLines(dir.File("ZEL.OUT"));
  auto title =
      std::find(listing.begin(), listing.end(), "Intersection of Truth Table #1 & Truth Table #2");
  ASSERT_NE(title, listing.end()) << LogDump();
  ASSERT_NE(std::next(title), listing.end());
  EXPECT_EQ(*std::next(title), "Minimum Cover: 3 Primes (Proven)") << LogDump();
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

}  // namespace
}  // namespace zel
