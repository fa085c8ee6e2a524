// The main screen's window on the log: the lines with their marks, the current-line marker,
// the scroll bar, the menu bar and the translation of keys, menu choices and clicks into
// the log's commands.
#pragma once

#include <memory>
#include <string>

#include "app/command_runners.h"
#include "app/log_commands.h"
#include "app/startup_state.h"
#include "log/log.h"
#include "ui/list_window.h"
#include "ui/menu_bar_row.h"
#include "ui/output_destination.h"
#include "widgets/menu_bar.h"
#include "widgets/widget_colours.h"

namespace zel {

// The log's lines as a listing: a line end, then every line (a note line with "#" in place
// of its marker), each with its line end. The first error stops it.
ResultCode WriteLogListing(const DisplayLines& lines, OutputDestination& out);

// Row 1 (bar, titles, status text, the lock indicators' place), the desktop and row 25.
void PaintMainScreen(Screen& screen, const LogColours& colours);

class LogWindow final : public ListWindow<DisplayLine>, public LogView {
 public:
  LogWindow(Console& console, StartupState& state, Log& log, DataSet& data,
            CommandRunners& runners);

  // The command that ended the window (keys::kAltX exit; any other restarts).
  KeyCode EndingKey() const { return commands_.EndingKey(); }
  const LogColours& Colours() const { return colours_; }

  // OutputWindow
  ResultCode WriteListingBody(OutputDestination& out) override;
  // The data files of the log's functions.
  bool IsDataFile(const std::string& path) override;

  // ListWindow
  void DrawFrame() override;
  void DrawLine(LineIterator line, int row) override;
  void HideMarker() override;
  void ShowMarker() override;
  void HandleKey(KeyCode key, LineIterator current) override;

  // LogView
  void GotoLine(LineIterator line) override { ListWindow::GotoLine(line); }
  void Redraw() override;
  void EndLog() override { EndRun(commands_.EndingKey()); }
  void ShowStatus(std::string_view text) override;
  void SaveOutput(std::string& file_name) override;
  void PrintOutput() override;
  void BrowseFile(const std::string& file_name) override;

 private:
  // What a right click stands for: "-" or "+" on the scroll arrows, nothing elsewhere.
  KeyCode ScrollArrowClick();

  StartupState& state_;
  Log& log_;
  LogColours colours_;
  MenuBar menus_;
  LogCommands commands_;
};

}  // namespace zel
