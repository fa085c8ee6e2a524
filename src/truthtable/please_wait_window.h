// The "Please Wait" window shown while a file is read or a function computed: one line of
// text.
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
  // The box on a fixed rectangle with the text at `text_column` of its third row.
  void OpenAt(int left, int top, int right, int bottom, int text_column, std::string_view text);
  // Puts back what the window covered.
  void Close();

 private:
  Console& console_;
  SavedArea under_;
  bool open_ = false;
};

}  // namespace zel
