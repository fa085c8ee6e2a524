// A user's session on the log with the program's own runners, over copies of the example
// data files: keys in, the log and the screens out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/log_window.h"
#include "app/screen_command_runners.h"
#include "app/startup_state.h"
#include "data/data_set.h"
#include "log/log.h"
#include "support/log_screen_test.h"
#include "support/scratch_dir.h"

namespace zel::testing_support {

class LogSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path examples = fs::path(ZEL_FIXTURES_DIR) / ".." / ".." / "examples";
    for (const auto& entry : fs::directory_iterator(examples)) {
      if (entry.path().extension() == ".ZVN" || entry.path().extension() == ".ZDM") {
        fs::copy_file(entry.path(), fs::path(dir.Dir()) / entry.path().filename());
      }
    }
    state.start_directory = dir.Dir();
  }

  // Select A File: the name typed into the name field.
  void OpenFile(const std::string& name) {
    terminal.AddKey(keys::CtrlKey('y'));
    terminal.AddText(name);
    terminal.AddKey(keys::kEnter);
  }
  // The build dialog's four fields, then Ok, then the File Summary's choice (Minimize).
  void Build(const std::string& dependent, const std::string& independent,
             KeyCode summary_choice = keys::kAltM) {
    for (const std::string& text : {dependent, independent, std::string(), std::string()}) {
      terminal.AddText(text);
      terminal.AddKey(keys::kEnter);
    }
    terminal.AddKeys({keys::kAltO, summary_choice});
  }
  // Runs the log window from Alt-O (open a data file) over the script, then leaves.
  void RunSession() {
    // After any keys held back for a screen: a search polling for Esc must not take them.
    terminal.AddKeysOnceShown("", {keys::kAltX, keys::kAltX});
    ScreenCommandRunners runners(console, state);
    LogWindow window(console, state, log, data, runners);
    window.SetPendingKey(keys::kAltO);
    PaintMainScreen(console.screen(), window.Colours());
    window.Run();
  }
  std::vector<std::string> LogTexts() const {
    std::vector<std::string> texts;
    for (const DisplayLine& line : log.display.lines) texts.push_back(line.text);
    return texts;
  }
  bool LogHas(const std::string& text) const {
    for (const std::string& line : LogTexts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string LogDump() const {
    std::string all;
    for (const std::string& line : LogTexts()) all += line + "\n";
    return all + terminal.Dump();
  }

  ScratchDir dir;
  SnapshotTerminal terminal;
  Console console{terminal};
  StartupState state;
  DataSet data;
  Log log{&data};
};

}  // namespace zel::testing_support
