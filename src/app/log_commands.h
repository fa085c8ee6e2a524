// The commands of the main screen: one key code at a time on the function under the
// cursor, with their preconditions, questions and the handling of what the working screens
// answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_runners.h"
#include "app/startup_state.h"
#include "data/data_set.h"
#include "log/log.h"
#include "terminal/console.h"
#include "ui/menu_bar_row.h"

namespace zel {

// Row 1 while a dialog with fields is up, and the text it goes back to.
// Shown when a command ran out of memory past every reserve check (301).
inline constexpr std::array<std::string_view, 3> kOutOfMemoryLines = {
    " ZEL Ran Out of Memory.  The Command was ",
    " Stopped and its New Function Dropped; ",
    " the Log and its Functions are Kept. ",
};

inline constexpr std::string_view kFieldStatusText = "~Tab~=Next Field   ~Shift-Tab~=Prior Field ";

// The error boxes of the commands, 1 to 6.
const std::vector<std::string>& CommandErrorLines(int box);

// What the commands need of the window that shows the log.
class LogView {
 public:
  virtual ~LogView() = default;
  virtual void HideMarker() = 0;
  // Makes a line current, scrolling so that it is visible.
  virtual void GotoLine(LineIterator line) = 0;
  // After the lines, the top line or the current line changed: draws the page from the top
  // line, then the marker and the scroll bar.
  virtual void Redraw() = 0;
  // Ends the window's key loop.
  virtual void EndLog() = 0;
  // Writes the status text on the menu bar (kLogStatusText or kFieldStatusText).
  virtual void ShowStatus(std::string_view text) = 0;
  // The output commands of the window; the name is the proposed output file name and comes
  // back as the one used.
  virtual void SaveOutput(std::string& file_name) = 0;
  virtual void PrintOutput() = 0;
  virtual void BrowseFile(const std::string& file_name) = 0;
};

class LogCommands {
 public:
  LogCommands(Console& console, StartupState& state, Log& log, DataSet& data,
              CommandRunners& runners, LogView& view)
      : console_(console), state_(state), log_(log), data_(data), runners_(runners), view_(view) {}

  // Runs the command of `key` (keys not in the table do nothing).
  // Runs the command of `key`; one that runs out of memory is given up with a message and
  // leaves the log as it was.
  void Run(KeyCode key);

  // The command that ended the log (Alt-X exit, Alt-K restart, Alt-D delete of the last
  // function), keys::kNone while it runs.
  KeyCode EndingKey() const { return ending_key_; }

 private:
  // False when `key` is no command.
  bool RunCommand(KeyCode key);
  void RecoverFromOutOfMemory(int functions_before);
  // The function under the current line (0 on an empty log) and the current line's kind.
  int CurrentFunction();
  FunctionKind CurrentKind();
  bool Empty() const { return log_.Count() == 0; }

  void PreviousFunction();
  void NextFunction();
  void MarkX();
  // The I and Y marks are switched on and off.
  void ToggleMark(std::uint8_t mark);
  void WhichFile();
  void NewTruthTable(KeyCode key);
  void DerivedFunction(bool complement);
  void Hypothesis();
  void IntersectionOrGraph(bool graph);
  void Label();
  void ViewFunction();
  void ShowMap();
  void RunEditor(bool raw_data);
  // After an editor saved a new data file: the data set holds the truth table read from it.
  void ReadSavedTruthTable(FunctionRecord& record);
  void NewDataFile();
  void SaveOutput();
  void EditFileTypes();
  void Confirm(KeyCode key);
  void DeleteFunction(int index);

  // Log::SelectDataSet; after a failure the data set is emptied so that it holds nothing.
  ResultCode SelectDataSet(int i, DataSetMatch match, bool with_cases, DataSetLoader& loader);
  // A new record, or 0 after showing that the log is full.
  int AddFunction();
  // A new record with the model of function `source`, or 0 as AddFunction.
  int AddFunctionFrom(int source);
  // Minimizes the record with the method it was given.
  ResultCode Minimize(FunctionRecord& record);
  // The prime implicant chart, completed by hand when it is stuck.
  ResultCode ReduceChart(FunctionRecord& record);
  // Function `index` goes into the log as a truth table.
  void RenderTruthTable(int index);
  void ShowError(int box);
  void Render(int index, bool after_source, int source);

  Console& console_;
  StartupState& state_;
  Log& log_;
  DataSet& data_;
  CommandRunners& runners_;
  LogView& view_;
  KeyCode ending_key_ = keys::kNone;
};

}  // namespace zel
