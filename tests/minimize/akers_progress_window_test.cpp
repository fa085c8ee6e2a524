// The progress window of Akers' method on the scripted terminal: its texts, Esc and the click
// on "Esc", and the screen put back.
#include "minimize/akers_progress_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minimize/akers_function.h"
#include "model/function_record.h"
#include "support/function_records.h"
#include "support/random_truth_tables.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

using testing_support::TruthTableRecord;

// Keeps every screen the window showed.
class Watched : public AkersProgressWindow {
 public:
  Watched(Console& console, ScriptedTerminal& terminal)
      : AkersProgressWindow(console), console_(console), terminal_(terminal) {}
  void ShowSortingTerms(std::int32_t start) override {
    // The base class draws first, so that the saved screen already holds the new text.
    AkersProgressWindow::ShowSortingTerms(start);
    Keep();
  }
  void ShowIteration(int iteration, int live) override {
    AkersProgressWindow::ShowIteration(iteration, live);
    Keep();
  }
  void ShowRow(int row) override {
    AkersProgressWindow::ShowRow(row);
    Keep();
  }
  void ShowColumn(int variable) override {
    AkersProgressWindow::ShowColumn(variable);
    Keep();
  }
  // The first screen on which `text` stood at (column, row), or "".
  std::string Find(int column, int row, const std::string& text) const {
    for (const std::string& screen : screens) {
      // A dumped row takes 81 characters, 80 columns and one separator. Column 21 of row 3 is
      // therefore at 2 * 81 + 20 = 182.
      const std::size_t at = static_cast<std::size_t>((row - 1) * 81 + column - 1);
      if (screen.compare(at, text.size(), text) == 0) return screen;
    }
    return "";
  }
  std::vector<std::string> screens;

 private:
  void Keep() {
    // Brings the drawn text to the terminal, which is what Dump reads.
    console_.Refresh();
    screens.push_back(terminal_.Dump());
  }
  Console& console_;
  ScriptedTerminal& terminal_;
};

FunctionRecord TenVariables(std::uint64_t seed) {
  const testing::RandomTruthTable table = testing::MakeRandomTruthTable(10, {30, 0, 0, 40}, seed);
  FunctionRecord record = TruthTableRecord(10, table.outputs);
  record.minimize_mask = table.minimize_mask;
  record.dont_care_mask = table.dont_care_mask;
  record.excluded_mask = table.excluded_mask;
  return record;
}

// With an interval of zero no time has to pass between two polls, so queued events are read even
// when the run is over in a moment. The seed is fixed to keep the runs repeatable.
AkersOptions EveryCall(AkersProgress& progress) {
  AkersOptions options;
  options.seed = 7;
  options.progress = &progress;
  options.poll_interval = std::chrono::milliseconds(0);
  return options;
}

TEST(AkersProgressWindow, ShowsItsLinesAndPutsTheScreenBack) {
  ScriptedTerminal terminal;
  Console console(terminal);
  // A known text beneath the window, looked for again once the window is gone.
  console.screen().Write(22, 6, 0x07, "under the window");
  FunctionRecord record = TenVariables(3);
  {
    // The inner block ends the window's life before the screen is compared, because the destructor
    // puts the screen back.
    Watched window(console, terminal);
    ASSERT_EQ(MinimizeFast(record, EveryCall(window)), kOk);
    EXPECT_FALSE(window.Find(65, 1, "Esc=Cancel").empty());
    EXPECT_FALSE(window.Find(21, 3, "Akers Minimization Algorithm").empty());
    EXPECT_FALSE(window.Find(21, 5, "Sorting Terms...").empty());
    EXPECT_FALSE(window.Find(21, 5, "Iteration:   1   Terms Remaining: ").empty());
    EXPECT_FALSE(window.Find(21, 6, "Comparing Row:     1").empty());
    EXPECT_FALSE(window.Find(21, 6, "Comparing Column: ").empty());
    EXPECT_FALSE(window.Find(21, 8, "Elapsed Time: 00:00:0").empty());
    // The column number stands at column 39, two wide, and replaces the row text whole.
    const std::string column = window.Find(21, 6, "Comparing Column: ");
    // Row 6 begins after five rows of 81 characters.
    const std::string row6 = column.substr(5 * 81, 80);
    EXPECT_NE(row6.substr(38, 2).find_first_of("0123456789"), std::string::npos) << row6;
    EXPECT_EQ(row6.substr(40, 18), std::string(18, ' ')) << row6;
  }
  EXPECT_FALSE(record.terms.empty());
  EXPECT_EQ(terminal.Shown().ReadText(22, 6, 16), "under the window");
  EXPECT_EQ(terminal.Shown().ReadText(65, 1, 10), std::string(10, ' '));
}

// The left button cancels on the letters of "Esc", at columns 65 to 67 of row 1. The equals sign
// at 68, the right button and clicks elsewhere are read and dropped, and the run goes on to its
// end.
TEST(AkersProgressWindow, EscAndAClickOnEscCancel) {
  struct Case {
    const char* what;
    InputEvent event;
    ResultCode result;
  };
  const Case cases[] = {
      {"Esc", {keys::kEsc, 0, 0}, kCancelled},
      {"click on E", {keys::kLeftClick, 65, 1}, kCancelled},
      {"click on c", {keys::kLeftClick, 67, 1}, kCancelled},
      {"click on =", {keys::kLeftClick, 68, 1}, kOk},
      {"right click on Esc", {keys::kRightClick, 65, 1}, kOk},
      {"click in the window", {keys::kLeftClick, 30, 5}, kOk},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    Console console(terminal);
    // Columns count from 1, so column 0 marks a case that is a plain key.
    if (c.event.column == 0) {
      terminal.AddKey(c.event.key);
    } else {
      terminal.AddClick(c.event.column, c.event.row, c.event.key);
    }
    FunctionRecord record = TenVariables(5);
    {
      AkersProgressWindow window(console);
      EXPECT_EQ(MinimizeFast(record, EveryCall(window)), c.result) << c.what;
    }
    // Terms are there exactly when the run finished.
    EXPECT_EQ(record.terms.empty(), c.result != kOk) << c.what;
    EXPECT_EQ(terminal.RemainingEvents(), 0u) << c.what;
    EXPECT_EQ(console.keyboard().PollKey(), keys::kNone) << c.what << ": clicks are not kept";
  }
}

// Looking for Esc means reading the other keys too, so the window holds them and gives them back
// in their order after a finished run. After a cancelled one they are dropped, so that they do not
// act as commands later.
TEST(AkersProgressWindow, KeysTypedAheadAreKeptUnlessTheRunIsCancelledOrFails) {
  for (const bool cancel : {false, true}) {
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.AddKeys({'a', keys::kF10});
    if (cancel) terminal.AddKey(keys::kEsc);
    FunctionRecord record = TenVariables(11);
    {
      AkersProgressWindow window(console);
      EXPECT_EQ(MinimizeFast(record, EveryCall(window)), cancel ? kCancelled : kOk);
    }
    if (cancel) {
      EXPECT_EQ(console.keyboard().PollKey(), keys::kNone);
    } else {
      EXPECT_EQ(console.keyboard().PollKey(), 'a');
      EXPECT_EQ(console.keyboard().PollKey(), keys::kF10);
      EXPECT_EQ(console.keyboard().PollKey(), keys::kNone);
    }
  }
  // A run that failed (the caller then shows why) forgets them too.
  ScriptedTerminal terminal;
  Console console(terminal);
  terminal.AddKeys({'a', keys::kF10});
  {
    AkersProgressWindow window(console);
    // Polls once, which moves both keys from the terminal into the window's keeping; without this
    // there would be nothing to forget.
    EXPECT_FALSE(window.CancelRequested());
    // Must come before the window is destroyed, or the held keys would go back to the keyboard.
    window.ForgetTypedKeys();
  }
  EXPECT_EQ(console.keyboard().PollKey(), keys::kNone);
}

}  // namespace
}  // namespace zel
