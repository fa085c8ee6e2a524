// The chart window on the scripted terminal: stepwise display and its keys, minimization by
// hand, and the chart listing.
#include "minimize/chart_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "minimize/chart_minimum_cover.h"
#include "minimize/cover_search_window.h"
#include "minimize/exact_minimization.h"
#include "support/file_contents.h"
#include "support/screen_test.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

class ChartWindowTest : public ScreenTest {
 protected:
  void Function(int n, const std::vector<int>& ones, const std::vector<int>& logical = {}) {
    function = FunctionRecord();
    function.file_name = "STRIKES.ZDM";
    function.n = static_cast<std::uint16_t>(n);
    function.configuration_mask = FullMask(n);
    const char* names[] = {"UNION", "WAGES", "INFL", "LEFT", "EXPORT", "URBAN"};
    for (int i = 0; i < n; ++i) function.variable_names[static_cast<std::size_t>(i)] = names[i];
    function.variable_names[static_cast<std::size_t>(n)] = "STRIKE";
    function.output_codes.assign(std::size_t{1} << n, kOutputZero);
    for (int c : ones) function.output_codes[static_cast<std::size_t>(c)] = kOutputOne;
    for (int c : logical) function.output_codes[static_cast<std::size_t>(c)] = kOutputLogical;
    function.minimize_mask = kOutputOne;
    function.dont_care_mask = kOutputLogical;
    PrimeImplicantProgress silent;
    ASSERT_EQ(PrimeImplicants(function, true, silent), kOk);
  }
  ResultCode Stepwise(ReductionOrder order = ReductionOrder::kRowsThenEssentials) {
    return MinimizeWithChartOnScreen(console, function, order, Help(), stuck);
  }
  ShowHelpTopic Help() {
    return [this](std::uint32_t topic) { topics.push_back(topic); };
  }
  std::vector<std::string> Terms() const {
    std::vector<std::string> texts;
    for (const Term& t : function.terms) texts.push_back(t.text + ":" + std::to_string(t.label));
    return texts;
  }

  FunctionRecord function;
  std::unique_ptr<ExactChart> stuck;
  std::vector<std::uint32_t> topics;
};

TEST_F(ChartWindowTest, StepsThroughTheChartAndLooksBackWithMinusAndPlus) {
  // 1 at 000, 100, 110, 111: step 1 (rule E) solves it.
  Function(3, {0, 1, 3, 7});
  Keys({keys::kF10, '-', '+', '+', keys::kF10});
  EXPECT_EQ(Stepwise(), kOk) << AllSeen();
  EXPECT_TRUE(Saw("Step 0 of 0"));
  EXPECT_TRUE(Saw(" < More Steps > "));
  EXPECT_TRUE(Saw("Step 1 of 1"));
  EXPECT_TRUE(Saw("*** Solution ***"));
  EXPECT_TRUE(Saw(" CONFIGURATIONS "));
  EXPECT_TRUE(Saw("Alt-A=Select ALL Primes    Alt-R=Select REMAINING Primes"));
  EXPECT_TRUE(Saw("- Show Prior Step  + Show Next Step  F9 Finish  F10 Continue  Esc Cancel -->"));
  // After "-" the chart shows step 0 again: no S marks yet; "+" comes back to step 1.
  const int back = FirstSeen("Step 0 of 1");
  ASSERT_GE(back, 0) << AllSeen();
  EXPECT_EQ(seen[static_cast<std::size_t>(back)].find("-00S"), std::string::npos);
  EXPECT_TRUE(Saw("-00S"));
  EXPECT_TRUE(Saw("1-0X"));
  EXPECT_EQ(Terms(), (std::vector<std::string>{"11-:0", "-00:0"}));
}

TEST_F(ChartWindowTest, EscCancelsAndF9RunsEveryPassWithoutDisplay) {
  Function(3, {0, 1, 3, 7});
  Keys({keys::kEsc});
  EXPECT_EQ(Stepwise(), kCancelled);
  seen.clear();
  Function(3, {0, 1, 3, 7});
  Keys({keys::kF9});
  EXPECT_EQ(Stepwise(), kOk);
  EXPECT_EQ(seen.size(), 1u) << "only step 0 was shown";
}

TEST_F(ChartWindowTest, ACyclicChartIsFinishedByHand) {
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck) << AllSeen();
  EXPECT_TRUE(Saw("<Finish by Hand>"));
  ASSERT_NE(stuck, nullptr);
  // F10 before the cover is complete does nothing. Rows: -11, 1-1, 01-, 10-, 0-0, -00; the
  // first, fourth and fifth cover every column.
  seen.clear();
  Keys({keys::kF10, keys::kSpace, keys::kDown, keys::kDown, keys::kDown, keys::kSpace, keys::kDown,
        keys::kSpace, keys::kF10});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kOk) << AllSeen();
  EXPECT_EQ(stuck, nullptr);
  EXPECT_TRUE(Saw("Complete Solution:   Space Bar Adds/Removes Prime   F10 Done   Esc Cancel"));
  EXPECT_TRUE(Saw("Primes In: 0   Configs Out: 6"));
  EXPECT_TRUE(Saw("Primes In: 1   Configs Out: 4"));
  EXPECT_TRUE(Saw("Primes In: 3   Configs Out: 0")) << AllSeen();
  EXPECT_TRUE(Saw("*** Solution ***"));
  EXPECT_TRUE(Saw("\xFB"));
  EXPECT_EQ(function.TermCount(), 3);
  // Nothing checked that three are the fewest: the log says how the cover came about.
  EXPECT_EQ(function.cover_statement, "");
  EXPECT_EQ(function.method_notes,
            (std::vector<std::string>{"Completed by Hand: 3 Primes (Not Checked for the Fewest)"}));
}

TEST_F(ChartWindowTest, ByHandAltRGroupsAndEscCancels) {
  // 1 at 11, don't cares at 10 and 01: two equal primes.
  Function(2, {3}, {1, 2});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  Keys({keys::kAltR});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kOk);
  EXPECT_EQ(Terms(), (std::vector<std::string>{"-1:1", "1-:2"}));
  // The two equivalent primes are one prime of the cover.
  EXPECT_EQ(function.method_notes,
            (std::vector<std::string>{"Completed by Hand: 1 Prime (Not Checked for the Fewest)"}));

  // Alt-R and Alt-A in the step display complete the cover too.
  for (const KeyCode key : {keys::kAltR, keys::kAltA}) {
    Function(3, {0, 1, 2, 5, 6, 7});
    Keys({key});
    EXPECT_EQ(Stepwise(), kOk) << AllSeen();
    EXPECT_EQ(function.TermCount(), 6);
    EXPECT_EQ(
        function.method_notes,
        (std::vector<std::string>{"Completed by Hand: 6 Primes (Not Checked for the Fewest)"}))
        << key;
  }

  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  Keys({keys::kSpace, keys::kEsc});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kCancelled);
  EXPECT_EQ(stuck, nullptr);
}

TEST_F(ChartWindowTest, AltMByHandTakesTheFewestPrimesAndSaysSo) {
  // The cyclic chart of six columns and six primes: three primes suffice.
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  seen.clear();
  // A prime chosen by hand first is replaced; the search window stays with its final figures
  // until Enter; F1 (which looks at the bottom line), then F10 is Done. The search window reads
  // the keys typed ahead and gives them back.
  Keys({keys::kSpace, keys::kAltM, keys::kEnter, keys::kF1, keys::kF10});
  std::string bottom;
  const ShowHelpTopic look = [&](std::uint32_t) { bottom = console.screen().ReadRow(24); };
  EXPECT_EQ(MinimizeByHand(console, stuck, look), kOk) << AllSeen();
  EXPECT_TRUE(Saw("Alt-M=Minimum"));
  const int end = FirstSeen("Proven: No Cover has Fewer Primes.");
  ASSERT_GE(end, 0) << AllSeen();
  EXPECT_NE(seen[end].find("Best Cover Found:      3 Primes"), std::string::npos) << seen[end];
  EXPECT_NE(seen[end].find("At Least Needed:       3 Primes"), std::string::npos) << seen[end];
  EXPECT_NE(seen[end].find("Enter or Esc=Back to the Chart"), std::string::npos) << seen[end];
  EXPECT_NE(bottom.find(" Minimum Cover: 3 Primes (Proven) "), std::string::npos) << bottom;
  EXPECT_NE(bottom.find("*** Solution ***"), std::string::npos) << bottom;
  EXPECT_EQ(function.TermCount(), 3);
  EXPECT_EQ(function.cover_statement, "Minimum Cover: 3 Primes (Proven)");
  EXPECT_TRUE(function.method_notes.empty());  // the search's statement says it all
}

TEST_F(ChartWindowTest, AltMInTheStepDisplayCompletesTheChartAndAChangeByHandDropsTheStatement) {
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kAltM, keys::kEnter, keys::kF1, keys::kF10});
  std::string screen;
  const ShowHelpTopic look = [&](std::uint32_t) {
    for (int row = 1; row <= 25; ++row) screen += console.screen().ReadRow(row) + "\n";
  };
  EXPECT_EQ(MinimizeWithChartOnScreen(console, function, ReductionOrder::kRowsThenEssentials, look,
                                      stuck),
            kOk);
  EXPECT_NE(screen.find(" Minimum Cover: 3 Primes (Proven) "), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xFB"), std::string::npos) << screen;
  EXPECT_EQ(function.TermCount(), 3);
  EXPECT_EQ(function.cover_statement, "Minimum Cover: 3 Primes (Proven)");

  // By hand: Alt-M, then one prime taken out and put back: the user's own choice stands.
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  Keys({keys::kAltM, keys::kEnter, keys::kCtrlPgUp});
  Keys({keys::kSpace, keys::kSpace, keys::kDown, keys::kSpace, keys::kSpace, keys::kDown,
        keys::kSpace, keys::kSpace, keys::kF10});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kOk) << AllSeen();
  EXPECT_EQ(function.TermCount(), 3);
  EXPECT_EQ(function.cover_statement, "");
  EXPECT_EQ(function.method_notes,
            (std::vector<std::string>{"Completed by Hand: 3 Primes (Not Checked for the Fewest)"}));
}

// Esc while the search runs stops the search, never the minimization; Esc or Enter after it
// goes back to the chart with the cover marked.
TEST_F(ChartWindowTest, EscInTheSearchWindowStopsOnlyTheSearch) {
  for (const KeyCode close : {keys::kEnter, keys::kEsc}) {
    Function(3, {0, 1, 2, 5, 6, 7});
    Keys({keys::kF10, keys::kF10});
    ASSERT_EQ(Stepwise(), kChartStuck);
    Keys({keys::kAltM, keys::kEsc, close, keys::kF10});
    EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kOk) << AllSeen();
    EXPECT_EQ(function.TermCount(), 3);
    EXPECT_EQ(function.cover_statement, "Minimum Cover: 3 Primes (Proven)");
  }
}

TEST_F(ChartWindowTest, TheSearchWindowSaysWhyTheSearchEnded) {
  struct Case {
    bool stop;
    CoverSearchEnd end;
    const char* text;
  };
  for (const Case& c : {Case{false, CoverSearchEnd::kProven, "Proven: No Cover has Fewer Primes."},
                        Case{false, CoverSearchEnd::kTimeLimit, "Time Limit Reached: Best Cover"},
                        Case{false, CoverSearchEnd::kInterrupted, "Search Process Ended: Best"},
                        Case{true, CoverSearchEnd::kTimeLimit, "Stopped: the Best Cover Found"}}) {
    SCOPED_TRACE(c.text);
    seen.clear();
    if (c.stop) Keys({keys::kEsc});
    Keys({'x', keys::kEnter});
    const int beeps = terminal.BeepCount();
    {
      CoverSearchWindow window(console);
      const std::string hint = console.screen().ReadRow(25);
      EXPECT_NE(hint.find("Esc=Stop Search"), std::string::npos) << hint;
      EXPECT_EQ(window.Poll(90, 80), c.stop);
      window.ShowEnd(86, 80, c.end);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().find(c.text), std::string::npos) << seen.back();
    EXPECT_NE(seen.back().find("Best Cover Found:     86 Primes"), std::string::npos)
        << seen.back();
    EXPECT_EQ(terminal.BeepCount(), beeps + 1);  // 'x' does not close it
    EXPECT_EQ(terminal.RemainingEvents(), 0u);
  }
}

TEST_F(ChartWindowTest, AltAInTheStepDisplayTakesEveryPrime) {
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kAltA});
  EXPECT_EQ(Stepwise(), kOk);
  EXPECT_EQ(function.TermCount(), 6);
}

TEST_F(ChartWindowTest, HelpAndClicksOnTheKeyNames) {
  Function(3, {0, 1, 3, 7});
  // F1, then a click on "F10" of line 25 (it continues), then a click on "Esc".
  const std::string hint =
      "- Show Prior Step  + Show Next Step  F9 Finish  F10 Continue  Esc Cancel -->";
  Keys({keys::kF1});
  terminal.AddClick(3 + static_cast<int>(hint.find("F10")), 25);
  terminal.AddClick(3 + static_cast<int>(hint.find("Esc")), 25);
  EXPECT_EQ(Stepwise(), kCancelled) << AllSeen();
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpStepwiseChart});
  EXPECT_TRUE(Saw("Step 1 of 1"));
}

TEST_F(ChartWindowTest, TheListingReproducesTheChartPageByPage) {
  Function(3, {0, 1, 2, 5, 6, 7});
  auto chart = std::make_unique<ExactChart>(function);
  ChartWindow window(console, *chart, ChartWindowMode::kStepwise, Help());
  const std::filesystem::path file =
      std::filesystem::path(ZEL_BINARY_DIR) / "test_scratch" / "chart_listing.out";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  window.SetOutputName(file.string());
  window.SetOutputMode(OutputMode::kReplace);
  ASSERT_EQ(window.WriteAll(), kOk);
  const std::string listing = testing_support::FileContents(file);
  EXPECT_NE(listing.find("File : STRIKES.ZDM"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Model: STRIKE = UNION + WAGES + INFL"), std::string::npos);
  EXPECT_NE(listing.find("PRIME IMPLICANT CHART - ZEL MINIMIZATION"), std::string::npos);
  EXPECT_NE(listing.find("Step 0 of 0  < More Steps >"), std::string::npos);
  EXPECT_NE(listing.find("CONFIGURATIONS 1 to 6"), std::string::npos);
  EXPECT_NE(listing.find("\n   U 0 1 0 1 0 1\n"), std::string::npos) << listing;
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(ChartWindowTest, TheListingByHandHasItsTitleAndCounters) {
  Function(3, {0, 1, 2, 5, 6, 7});
  // A national first letter (code page 437) stays in the listing as it stands on the screen.
  function.variable_names[1] =
      "\x8E"
      "RZTE";
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  ASSERT_TRUE(stuck->Chart().AddPrime(0));
  ChartWindow window(console, *stuck, ChartWindowMode::kByHand, Help());
  const std::filesystem::path file =
      std::filesystem::path(ZEL_BINARY_DIR) / "test_scratch" / "hand_listing.out";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  window.SetOutputName(file.string());
  ASSERT_EQ(window.WriteAll(), kOk);
  const std::string listing = testing_support::FileContents(file);
  EXPECT_NE(listing.find("PRIME IMPLICANT CHART -- MINIMIZATION BY HAND"), std::string::npos)
      << listing;
  EXPECT_NE(listing.find("   Configs Out: 4"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("*** Solution ***"), std::string::npos);
  // The rows as on the screen, in UTF-8: the check mark of a prime chosen by hand (code page
  // 437's 0xFB) is U+221A, the national letter U+00C4.
  EXPECT_NE(listing.find("\n-11\xE2\x88\x9A         o o\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\n   \xC3\x84 0 0 1 0 1 1\n"), std::string::npos) << listing;
  EXPECT_EQ(listing.find('\xFB'), std::string::npos);
}

TEST_F(ChartWindowTest, TheListingCarriesTheCoverStatement) {
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  const ChartCoverOutcome outcome = CompleteWithMinimumCover(stuck->Chart());
  stuck->SetCoverStatement(CoverStatement(outcome));
  ChartWindow window(console, *stuck, ChartWindowMode::kByHand, Help());
  const std::filesystem::path file =
      std::filesystem::path(ZEL_BINARY_DIR) / "test_scratch" / "cover_listing.out";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  window.SetOutputName(file.string());
  ASSERT_EQ(window.WriteAll(), kOk);
  const std::string listing = testing_support::FileContents(file);
  EXPECT_NE(listing.find("   *** Solution ***   Configs Out: 0\nMinimum Cover: 3 Primes "
                         "(Proven)\n"),
            std::string::npos)
      << listing;
}

TEST_F(ChartWindowTest, SaveProposesTheProgramsOutputNameAndTakesBackTheNameUsed) {
  const std::filesystem::path file =
      std::filesystem::path(ZEL_BINARY_DIR) / "test_scratch" / "proposed_chart.out";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  std::string output_name = file.string();
  Function(3, {0, 1, 3, 7});
  // Alt-S, Ok in the Save Output dialog, then on through the chart.
  Keys({keys::kAltS, keys::kAltO, keys::kF10, keys::kF10});
  ASSERT_EQ(MinimizeWithChartOnScreen(console, function, ReductionOrder::kRowsThenEssentials,
                                      Help(), stuck, &output_name),
            kOk)
      << AllSeen();
  // Ok alone saved it: the dialog held the name.
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(output_name, file.string());

  // A name changed in the dialog is the one proposed next.
  std::filesystem::path other = file;
  other.replace_extension(".lst");
  std::filesystem::remove(other);
  Function(3, {0, 1, 3, 7});
  Keys({keys::kAltS, keys::kEnd, keys::kBackspace, keys::kBackspace, keys::kBackspace});
  Type("lst");
  Keys({keys::kAltO, keys::kF10, keys::kF10});
  ASSERT_EQ(MinimizeWithChartOnScreen(console, function, ReductionOrder::kRowsThenEssentials,
                                      Help(), stuck, &output_name),
            kOk);
  EXPECT_TRUE(std::filesystem::exists(other)) << AllSeen();
  EXPECT_EQ(output_name, other.string());

  // By hand as well.
  std::filesystem::remove(other);
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  seen.clear();
  Keys({keys::kAltS, keys::kAltO, keys::kEsc});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help(), &output_name), kCancelled);
  EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(ChartWindowTest, PrimesStandsDownTheLeftSideOfAShortChart) {
  // Three rows only: the word still stands whole, one letter a row from the first row line.
  Function(3, {0, 1, 3, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kOk);
  const int first_row_line = 2 + 1 + 3 + 2;
  ASSERT_GE(keys_read.size(), 1u);
  std::string column_two;
  for (int row = first_row_line; row < first_row_line + 6; ++row) {
    const std::string line = seen[0].substr(static_cast<std::size_t>(row - 1) * 81, 80);
    column_two += line[1];
  }
  EXPECT_EQ(column_two, "PRIMES") << seen[0];
}

TEST_F(ChartWindowTest, ColumnsScrollByOneAndByAWindowWidth) {
  // Six variables, 1 at all but four configurations: 60 columns, 34 to a window.
  std::vector<int> ones;
  for (int c = 0; c < 64; ++c) {
    if (c != 5 && c != 26 && c != 40 && c != 63) ones.push_back(c);
  }
  Function(6, ones);
  auto chart = std::make_unique<ExactChart>(function);
  ChartWindow window(console, *chart, ChartWindowMode::kStepwise, Help());
  ASSERT_EQ(window.VisibleChartColumns(), 34);
  std::vector<std::size_t> firsts;  // the first visible column when each key is read
  console.keyboard().AddKeyHook([&](KeyCode&) {
    firsts.push_back(window.FirstColumn());
    return false;
  });
  // Left at the start does nothing; Right moves by one; Ctrl-Right by a window, never past the
  // last window; Ctrl-Left back.
  Keys(
      {keys::kLeft, keys::kRight, keys::kCtrlRight, keys::kCtrlRight, keys::kCtrlLeft, keys::kF10});
  EXPECT_EQ(window.ShowStep(chart->Chart()), ChartKey::kContinue);
  EXPECT_EQ(firsts, (std::vector<std::size_t>{0, 0, 1, 26, 26, 0}));
}

TEST_F(ChartWindowTest, AltLTakesEveryMinimalModelInTheStepDisplayAndByHand) {
  // The cyclic chart of six columns and six primes has two covers of three primes.
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kAltL});
  EXPECT_EQ(Stepwise(), kOk) << AllSeen();
  EXPECT_TRUE(Saw("Alt-L=All Minima"));
  EXPECT_EQ(function.TermCount(), 3);
  EXPECT_EQ(function.cover_statement, "Minimum Cover: 3 Primes (Proven)");
  EXPECT_EQ(function.method_notes,
            (std::vector<std::string>{"Model 1 of 2: 3 Primes (All Models Found)"}));
  ASSERT_EQ(function.further_models.size(), 1u);
  EXPECT_EQ(function.further_models[0].notes,
            (std::vector<std::string>{"Model 2 of 2: 3 Primes (All Models Found)"}));
  std::vector<std::string> first;
  std::vector<std::string> second;
  for (const Term& t : function.terms) first.push_back(t.text);
  for (const Term& t : function.further_models[0].terms) second.push_back(t.text);
  EXPECT_NE(first, second);
  for (const Term& t : function.terms) EXPECT_EQ(t.label, 0);

  // By hand, after a prime chosen: the models replace the choice.
  Function(3, {0, 1, 2, 5, 6, 7});
  Keys({keys::kF10, keys::kF10});
  ASSERT_EQ(Stepwise(), kChartStuck);
  Keys({keys::kSpace, keys::kAltL});
  EXPECT_EQ(MinimizeByHand(console, stuck, Help()), kOk) << AllSeen();
  EXPECT_EQ(function.TermCount(), 3);
  EXPECT_EQ(function.further_models.size(), 1u);
}

TEST_F(ChartWindowTest, AltLWithoutRoomInTheLogAddsNothing) {
  Function(3, {0, 1, 2, 5, 6, 7});
  // The keys typed ahead go to the search window: the message and the chart read past the
  // script's end (Esc).
  Keys({keys::kAltL});
  EXPECT_EQ(MinimizeWithChartOnScreen(console, function, ReductionOrder::kRowsThenEssentials,
                                      Help(), stuck, nullptr, 0),
            kCancelled)
      << AllSeen();
  EXPECT_TRUE(Saw("All Minima Found 2 Models: the Log Has Room")) << AllSeen();
  EXPECT_TRUE(function.further_models.empty());
  EXPECT_TRUE(function.method_notes.empty());
}

}  // namespace
}  // namespace zel
