// Shared by the main-screen tests: the stand-in command runners, a terminal that keeps the screen
// shown before every key, and functions put into the log through the model.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/log_window.h"
#include "app/startup_state.h"
#include "data/data_set.h"
#include "log/log.h"
#include "log/render_function.h"
#include "model/term_masks.h"
#include "support/function_records.h"
#include "support/stand_in_runners.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"

namespace zel::testing_support {

// Keeps the screen as shown when each scripted key was read: Before(k) is what the user saw
// when pressing key k (0-based) of the script.
//
// Keys given with AddKeysOnceShown are held back until the script before them is used up and
// the screen shows the text, so that a progress window polling for Esc cannot take them.
class SnapshotTerminal : public ScriptedTerminal {
 public:
  bool Poll(InputEvent& event, int timeout_ms) override {
    if (RemainingEvents() == 0 && !gated_.empty()) {
      const bool shown = Dump().find(gated_.front().text) != std::string::npos;
      if (!shown && ++held_polls_ < kMaxHeldPolls) return false;
      held_polls_ = 0;
      AddKeys(gated_.front().keys);
      gated_.erase(gated_.begin());
    }
    const bool got = ScriptedTerminal::Poll(event, timeout_ms);
    if (got) shots_.push_back(Shown());
    return got;
  }
  void Show(const Screen& screen) override {
    ScriptedTerminal::Show(screen);
    status_rows.push_back(screen.ReadRow(25));
  }
  // Row 25 of every screen shown, in order (what flashed by while a command ran).
  std::vector<std::string> status_rows;
  void AddKeysOnceShown(std::string text, std::vector<KeyCode> keys) {
    gated_.push_back({std::move(text), std::move(keys)});
  }
  // Groups of keys still held back.
  std::size_t HeldGroups() const { return gated_.size(); }
  const Screen& Before(std::size_t k) const { return shots_.at(k); }
  std::size_t Shots() const { return shots_.size(); }

 private:
  static constexpr int kMaxHeldPolls = 100000;  // a text that never comes must not hang
  struct Gate {
    std::string text;
    std::vector<KeyCode> keys;
  };
  std::vector<Gate> gated_;
  int held_polls_ = 0;
  std::vector<Screen> shots_;
};

// A model of two independent variables and an output, from a file, every output 1.
inline void SetSmallModel(FunctionRecord& record, const std::string& file = "SMALL.ZDM") {
  SetModel(record, {"A", "B"}, "OUT", file);
  record.output_codes = Codes(2, kOutputOne);
}

// Functions put into the log through the model, rendered at the end; each returns its index.
inline int AddTruthTable(Log& log) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  SetSmallModel(record);
  record.data_set_serial = log.TakeSerial();
  RenderFunction(log, std::nullopt, i);
  return i;
}

inline int AddMinimized(Log& log, OutputCode dont_cares = 0, const std::string& term = "1-") {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  SetSmallModel(record);
  record.data_set_serial = log.TakeSerial();
  record.kind = FunctionKind::kMinimized;
  record.minimization_number = log.TakeMinimizationNumber();
  record.minimize_mask = kOutputOne;
  record.minimized_set_letters = "1";
  record.dont_care_mask = dont_cares;
  record.dont_care_set_letters = dont_cares != 0 ? "-" : "";
  AddTerm(record, term);
  RenderFunction(log, std::nullopt, i);
  return i;
}

inline int AddHypothesis(Log& log) {
  const int i = log.AddFunction();
  FunctionRecord& record = log.Record(i);
  SetSmallModel(record);
  record.kind = FunctionKind::kHypothesis;
  record.minimization_number = 1;
  DisplayLine title;
  title.text = "Hypothesis H" + std::to_string(log.TakeHypothesisNumber());
  title.emphasis = 1;
  title.kind = FunctionKind::kHypothesis;
  record.title_lines.push_back(title);
  AddTerm(record, "11");
  RenderFunction(log, std::nullopt, i);
  return i;
}

// The log window on a scripted terminal over a log the test fills first.
class LogScreenTest : public ::testing::Test {
 protected:
  LogScreenTest() { runners.console = &console; }

  // Runs the window over the script given so far (the test adds the keys); returns the
  // key that ended it. A script that runs out ends with Alt-X (confirmed when asked).
  KeyCode RunWindow(KeyCode pending = keys::kNone) {
    terminal.AddKeysOnceShown("", {keys::kAltX, keys::kAltX});
    LogWindow window(console, state, log, data, runners);
    if (pending != keys::kNone) window.SetPendingKey(pending);
    if (configure) configure(window);
    PaintMainScreen(console.screen(), window.Colours());
    window.Run();
    return window.EndingKey();
  }

  // The function index of the current line's function (0: none).
  int CurrentIndex() {
    if (log.display.current == log.display.lines.end()) return 0;
    return FindFunctionStart(log.display.lines, log.display.current)->function_index;
  }
  std::string CurrentText() {
    return log.display.current == log.display.lines.end() ? "" : log.display.current->text;
  }
  std::uint8_t MarkOf(int i) { return (*log.Record(i).header_line)->mark; }
  // Screen row of a function's first line in a snapshot.
  static int RowOf(const Screen& screen, const std::string& text) {
    for (int row = 3; row <= 23; ++row) {
      if (screen.ReadRow(row).find(text) != std::string::npos) return row;
    }
    return 0;
  }

  SnapshotTerminal terminal;
  Console console{terminal};
  StartupState state;
  DataSet data;
  Log log{&data};
  StandInRunners runners;
  std::function<void(LogWindow&)> configure;
};

}  // namespace zel::testing_support
