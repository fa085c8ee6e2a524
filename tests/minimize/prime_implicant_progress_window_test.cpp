// The progress window of the prime implicant search on the scripted terminal.
#include "minimize/prime_implicant_progress_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minimize/prime_implicants.h"
#include "support/random_truth_tables.h"
#include "system/memory.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

// Keeps every screen the window showed.
class Watched : public PrimeImplicantProgressWindow {
 public:
  // The console and the terminal are held by reference and not owned, so both must outlive this
  // window.
  Watched(Console& console, ScriptedTerminal& terminal)
      : PrimeImplicantProgressWindow(console), console_(console), terminal_(terminal) {}
  void ShowActivity(PrimeImplicantActivity activity) override {
    // The base class draws first, the refresh then brings the console's content to the terminal,
    // and the dump comes last. In another order the stored screen could lack the activity just
    // announced.
    PrimeImplicantProgressWindow::ShowActivity(activity);
    console_.Refresh();
    screens.push_back(terminal_.Dump());
  }
  // Searches each stored dump on its own, so a text counts even if a later screen replaced it.
  bool Saw(const std::string& text) const {
    for (const std::string& s : screens) {
      if (s.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> screens;

 private:
  Console& console_;
  ScriptedTerminal& terminal_;
};

ResultCode Search(PrimeImplicantProgress& progress, const testing::RandomTruthTable& table,
                  std::vector<PrimeImplicant>& primes) {
  PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                table.dont_care_mask, ""};
  return FindPrimeImplicants(request, progress, primes);
}

TEST(PrimeImplicantProgressWindow, ShowsTheCountersAndTheWorkAndPutsTheScreenBack) {
  ScriptedTerminal terminal;
  Console console(terminal);
  // Written before the window opens, so that its return can be checked once the window is gone.
  console.screen().Write(20, 5, 0x07, "under the window");
  std::vector<PrimeImplicant> primes;
  {
    const ScopedMemoryBudget short_memory(160 * 1024);  // the groups go to spill files
    // Destroyed at the end of this block, ahead of the memory budget. The two checks after the
    // block depend on that to see the old screen again.
    Watched window(console, terminal);
    ASSERT_EQ(Search(window, testing::DenseTruthTable(9, 1), primes), kOk);
    EXPECT_TRUE(window.Saw("Quine-McCluskey Minimization Algorithm"));
    EXPECT_TRUE(window.Saw("Esc=Cancel"));
    EXPECT_TRUE(window.Saw("Dumping Terms..."));
    EXPECT_TRUE(window.Saw("Retrieving Terms..."));
    EXPECT_TRUE(window.Saw("Creating Table..."));
    EXPECT_TRUE(window.Saw("Iteration:  1   Terms:    "));
    // The last digit is left out, so a run of up to nine seconds matches.
    EXPECT_TRUE(window.Saw("Elapsed Time: 00:00:0"));
  }
  EXPECT_NE(terminal.Dump().find("under the window"), std::string::npos);
  EXPECT_EQ(terminal.Dump().find("Quine-McCluskey"), std::string::npos);
}

TEST(PrimeImplicantProgressWindow, EscOrAClickOnTheHintCancels) {
  // Input is queued before the search starts, so no second thread is needed to cancel it midway.
  for (bool click : {false, true}) {
    ScriptedTerminal terminal;
    Console console(terminal);
    if (click) {
      terminal.AddClick(66, 1);
    } else {
      terminal.AddKeys({'x', keys::kEsc});
    }
    std::vector<PrimeImplicant> primes;
    PrimeImplicantProgressWindow window(console);
    EXPECT_EQ(Search(window, testing::DenseTruthTable(10, 2), primes), kCancelled) << click;
  }
  // A click elsewhere does not.
  ScriptedTerminal terminal;
  Console console(terminal);
  // Same second coordinate as the click that cancels, but 26 less in the first, so the hint's
  // extent has to decide.
  terminal.AddClick(40, 1);
  std::vector<PrimeImplicant> primes;
  PrimeImplicantProgressWindow window(console);
  EXPECT_EQ(Search(window, testing::DenseTruthTable(6, 2), primes), kOk);
}

}  // namespace
}  // namespace zel
