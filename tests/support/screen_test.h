// A scripted console that keeps what was on the screen at every key the program read, so a
// test can ask what the user saw when a window was up.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/console.h"
#include "terminal/scripted_terminal.h"

namespace zel {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    console.keyboard().AddKeyHook([this](KeyCode& key) {
      seen.push_back(terminal.Dump());
      keys_read.push_back(key);
      return false;
    });
  }
  void Keys(const std::vector<KeyCode>& script) { terminal.AddKeys(script); }
  void Type(const std::string& text) { terminal.AddText(text); }

  // The first screen (at a key read) that showed the text, or -1.
  int FirstSeen(const std::string& text) const {
    for (std::size_t k = 0; k < seen.size(); ++k) {
      if (seen[k].find(text) != std::string::npos) return static_cast<int>(k);
    }
    return -1;
  }
  bool Saw(const std::string& text) const { return FirstSeen(text) >= 0; }
  std::string AllSeen() const {
    std::string all;
    for (const std::string& screen : seen) all += screen + "\n----\n";
    return all;
  }

  ScriptedTerminal terminal;
  Console console{terminal};
  std::vector<std::string> seen;
  std::vector<KeyCode> keys_read;
};

}  // namespace zel
