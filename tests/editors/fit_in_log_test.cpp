// The fit of a minimized function as a user meets it: DEMOCRAT minimized from the log, the
// log's fit line, the viewer's Methods menu and its fit window, every figure against a hand
// count over the example file's lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editors/plain_cases.h"
#include "support/log_session.h"

namespace zel {
namespace {

using testing_support::PlainCase;
using testing_support::PlainCases;
using testing_support::PlainCovers;

class FitInLogTest : public testing_support::LogSessionTest {
 protected:
  void SetUp() override {
    LogSessionTest::SetUp();
    console.keyboard().AddKeyHook([this](KeyCode& key) {
      seen.push_back(terminal.Dump());
      // Keys typed ahead go to the minimization's windows (an Esc would stop them): once the
      // log shows the function, the viewer's keys take the place of the keys read, which
      // come after them.
      for (int row = 1; row <= 25 && !triggered; ++row) {
        triggered =
            console.screen().ReadRow(row).find("Minimized Truth Table #1") != std::string::npos;
      }
      if (triggered && !later.empty()) {
        deferred.push_back(key);
        key = later.front();
        later.erase(later.begin());
        if (later.empty()) terminal.AddKeys(deferred);
      }
      return false;
    });
  }
  bool Saw(const std::string& text) const {
    for (const std::string& screen : seen) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> seen;
  std::vector<KeyCode> later;
  std::vector<KeyCode> deferred;
  bool triggered = false;
};

std::string Three(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

std::string Right(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

TEST_F(FitInLogTest, DemocratsFitInTheLogAndTheViewerMatchAHandCount) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE");
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kF9});
  // The viewer: its Methods menu, the fit item (second), the window, Esc; then Alt-C at once.
  later = {keys::kAltU, keys::kAltM, keys::kDown, keys::kEnter,
           keys::kEsc,  keys::kAltC, keys::kEsc,  keys::kAltX};
  RunSession();
  ASSERT_EQ(log.Count(), 1) << LogDump();
  const FunctionRecord& record = log.Record(1);

  std::ifstream in(dir.File("DEMOCRAT.ZDM"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::vector<PlainCase> cases = PlainCases(lines);
  std::uint64_t outcome = 0, covered = 0, covered_outcome = 0;
  for (const PlainCase& c : cases) {
    bool any = false;
    for (const Term& term : record.terms) any = any || PlainCovers(term.text, c.values);
    outcome += c.outcome == '1';
    covered += any;
    covered_outcome += any && c.outcome == '1';
  }
  EXPECT_EQ(cases.size(), 18u);
  const std::string note = "Fit: Consistency " + Three(covered_outcome, covered) + "  Coverage " +
                           Three(covered_outcome, outcome);
  EXPECT_TRUE(LogHas(note)) << note << "\n" << LogDump();

  EXPECT_TRUE(Saw(" Fit: Consistency and Coverage ")) << "the Methods menu item";
  EXPECT_TRUE(
      Saw("Outcome: SURVIVED = 1   Cases: 18, " + std::to_string(outcome) + " with the Outcome"));
  EXPECT_TRUE(Saw("Term            Cases  Consistency  Raw Coverage  Unique Coverage"));
  for (const Term& term : record.terms) {
    std::uint64_t term_cases = 0, term_outcome = 0, unique = 0;
    for (const PlainCase& c : cases) {
      if (!PlainCovers(term.text, c.values)) continue;
      ++term_cases;
      term_outcome += c.outcome == '1';
      int others = 0;
      for (const Term& other : record.terms) others += PlainCovers(other.text, c.values);
      unique += others == 1 && c.outcome == '1';
    }
    std::string row = term.text + std::string(14 - term.text.size(), ' ') +
                      Right(std::to_string(term_cases), 7) +
                      Right(Three(term_outcome, term_cases), 13) +
                      Right(Three(term_outcome, outcome), 14) + Right(Three(unique, outcome), 17);
    EXPECT_TRUE(Saw(row)) << row;
  }
  const std::string function_row = "Function      " + Right(std::to_string(covered), 7) +
                                   Right(Three(covered_outcome, covered), 13) +
                                   Right(Three(covered_outcome, outcome), 14);
  EXPECT_TRUE(Saw(function_row)) << function_row;
}

}  // namespace
}  // namespace zel
