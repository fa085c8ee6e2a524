// The "Please Wait" window shown while a file is read: one line of text, no keys.
#pragma once

#include <string_view>

#include "terminal/console.h"

namespace zel {

class PleaseWaitWindow {
 public:
  explicit PleaseWaitWindow(Console& console) : console_(console) {}
  ~PleaseWaitWindow() { Close(); }
  PleaseWaitWindow(const PleaseWaitWindow&) = delete;
  PleaseWaitWindow& operator=(const PleaseWaitWindow&) = delete;

  // Draws the window and shows it at once (the work that follows reads no keys).
  void Open(std::string_view text);
  // Puts back what the window covered.
  void Close();

 private:
  Console& console_;
  SavedArea under_;
  bool open_ = false;
};

}  // namespace zel
