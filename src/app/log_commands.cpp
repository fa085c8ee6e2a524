// The commands of the main screen and what the log keeps of their results.
#include "app/log_commands.h"

#include <iterator>
#include <new>
#include <optional>

#include "data/configuration_list.h"
#include "editors/fit_figures.h"
#include "log/model_functions.h"
#include "log/render_function.h"
#include "ui/help_topics.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

bool IsMinimizedOrHypothesis(FunctionKind kind) {
  return kind == FunctionKind::kMinimized || kind == FunctionKind::kHypothesis;
}

// A warning with a confirming button and " ~C~ancel "; true when confirmed.
bool AskWarning(Console& console, std::vector<std::string> lines, std::string button,
                KeyCode hot_key) {
  MessageBox box("Warning", std::move(lines));
  box.AddButton(std::move(button), hot_key, 1);
  box.AddButton(" ~C~ancel ", keys::kAltC, 0);
  // Esc gives the same 0 as Cancel, so only the confirming button counts as a yes.
  box.SetEscapeResult(0);
  return box.Run(console) == 1;
}

}  // namespace

// Boxes are numbered from 1 to 6, so box 1 is the first entry; callers must stay in that range.
// The lists are static, and the returned reference stays valid after the call.
const std::vector<std::string>& CommandErrorLines(int box) {
  static const std::array<std::vector<std::string>, 6> kLines = {{
      {" You Can Compute Complements Only for ", " Minimized Truth Table Functions and ",
       " Hypotheses. "},
      {" You Can Compute Assumptions Only for ", " Minimized Truth Table Functions. "},
      {" The Current Minimized Truth Table Function ", " Does Not Use Don't Cares. "},
      {" You Can Add Hypotheses Only to ", " Minimized Truth Table Functions. "},
      {" You Must Mark at Least Two Functions in ", " order to Compute Intersections.  To Mark ",
       " a Function, Highlight It and Press I.  "},
      {" You Must Position the Cursor on a Marked ",
       " Function in order to Compute Intersections. "},
  }};
  return kLines[static_cast<std::size_t>(box - 1)];
}

void LogCommands::ShowError(int box) { ShowMessage(console_, "Error", CommandErrorLines(box)); }

// Takes the index from the line that starts the function under the cursor. 0 means that there is
// no such function, and callers must test for it before they ask the log for a record. The end
// position is ruled out first because it cannot be dereferenced.
int LogCommands::CurrentFunction() {
  DisplayLines& lines = log_.display.lines;
  if (Empty() || lines.empty() || log_.display.current == lines.end()) return 0;
  return FindFunctionStart(lines, log_.display.current)->function_index;
}

// An empty log, or a cursor on no line, counts as a truth table. Commands that refuse truth tables
// therefore stop on an empty log without a test of their own.
FunctionKind LogCommands::CurrentKind() {
  DisplayLines& lines = log_.display.lines;
  if (Empty() || log_.display.current == lines.end()) return FunctionKind::kTruthTable;
  return log_.display.current->kind;
}

// Answers 0 when the log has no room, and the user has then already been told; callers only have
// to return.
int LogCommands::AddFunction() {
  const int index = log_.AddFunction();
  if (index == 0) {
    ShowMessage(console_, "Error",
                std::vector<std::string>(kLogFullMessage.begin(), kLogFullMessage.end()));
  }
  return index;
}

// Adds a function that starts as a full copy of the source's model. Callers take their record
// references after this call, not before it.
int LogCommands::AddFunctionFrom(int source) {
  const int index = AddFunction();
  if (index != 0) CopyModel(true, log_.Record(index), log_.Record(source));
  return index;
}

// Kind and minimization number are set here because the record may have been filled from a
// minimized function, and it now enters the log without a solution.
void LogCommands::RenderTruthTable(int index) {
  FunctionRecord& record = log_.Record(index);
  record.kind = FunctionKind::kTruthTable;
  record.minimization_number = 0;
  Render(index, false, 0);
}

// Chooses the place of the new lines: behind the last line of `source` when `after_source` is set,
// otherwise at the end of the log. `after` stays empty when the log has no lines yet, or when the
// source has none. `source` is not read when `after_source` is false, which is why callers pass 0.
void LogCommands::Render(int index, bool after_source, int source) {
  std::optional<LineIterator> after;
  if (after_source) {
    FunctionRecord& record = log_.Record(source);
    if (record.header_line) after = FunctionEnd(log_.display.lines, *record.header_line);
  } else if (!log_.display.lines.empty()) {
    after = std::prev(log_.display.lines.end());
  }
  RenderFunction(log_, after, index);
}

void LogCommands::Run(KeyCode key) {
  // Counted before the command starts, so that an allocation failure can tell the functions it
  // added from those that were there.
  const int functions_before = log_.Count();
  try {
    if (!RunCommand(key)) return;  // not a command: nothing to redraw
  } catch (const std::bad_alloc&) {
    // An allocation failed past every reserve check: the command is given up (301), its new
    // functions go, and the log and the rest of the program stay.
    RecoverFromOutOfMemory(functions_before);
  }
  // A command that ended the log has set ending_key_, and the log view has been closed through
  // EndLog; there is nothing left to redraw.
  if (ending_key_ == keys::kNone) view_.Redraw();
}

void LogCommands::RecoverFromOutOfMemory(int functions_before) {
  // The data set is cleared first because its truth_table may point at one of the records about to
  // be removed.
  ClearDataSet(data_);
  // Works back from the newest function: with 3 functions before the command and 5 now, number 5
  // goes, then number 4.
  while (log_.Count() > functions_before) {
    const int last = log_.Count();
    if (log_.Record(last).header_line) {
      DeleteFunction(last);
    } else {
      log_.DropLastFunction();
    }
  }
  ShowMessage(console_, "Error",
              std::vector<std::string>(kOutOfMemoryLines.begin(), kOutOfMemoryLines.end()));
}

// False means only that the key is no command. A command that declines, for instance because the
// log is empty, still answers true and is followed by a redraw.
bool LogCommands::RunCommand(KeyCode key) {
  switch (key) {
    case '-':
      PreviousFunction();
      break;
    case '+':
      NextFunction();
      break;
    case 'C':
    case 'c':
      if (!Empty()) log_.ClearMarks();
      break;
    case 'I':
    case 'i':
      ToggleMark(kMarkIntersection);
      break;
    case 'X':
    case 'x':
      MarkX();
      break;
    case 'Y':
    case 'y':
      ToggleMark(kMarkY);
      break;
    case keys::kAltW:
      WhichFile();
      break;
    case keys::kAltO:
    case keys::kAltV:
    case keys::kAltZ:
      // No test for an empty log here: without a source function all three keys open a data file.
      NewTruthTable(key);
      break;
    case keys::kAltC:
      // Without the test for an empty log the command would take it for a truth table and show an
      // error box; this way the key does nothing.
      if (!Empty()) DerivedFunction(true);
      break;
    case keys::kAltA:
      if (!Empty()) DerivedFunction(false);
      break;
    case keys::kAltH:
      if (!Empty()) Hypothesis();
      break;
    case keys::kAltI:
      if (!Empty()) IntersectionOrGraph(false);
      break;
    case keys::kAltG:
      if (!Empty()) IntersectionOrGraph(true);
      break;
    case keys::kAltL:
      Label();
      break;
    case keys::kAltU:
      ViewFunction();
      break;
    case keys::kAltJ:
      ShowMap();
      break;
    case keys::kAltT:
    case keys::kAltR:
      if (!Empty()) RunEditor(key == keys::kAltR);
      break;
    case keys::kAltN:
      NewDataFile();
      break;
    case keys::kAltS:
      SaveOutput();
      break;
    case keys::kAltP:
      if (!log_.display.lines.empty()) view_.PrintOutput();
      break;
    case keys::kAltB:
      view_.BrowseFile(state_.default_output_name);
      break;
    case keys::kF1:
      runners_.ShowHelp(kHelpLog);
      break;
    case keys::kAltY:
      EditFileTypes();
      break;
    case keys::kAltX:
    case keys::kAltK:
    case keys::kAltD:
      Confirm(key);
      break;
    default:
      return false;
  }
  return true;
}

void LogCommands::PreviousFunction() {
  DisplayLineList& display = log_.display;
  if (Empty() || display.current == display.lines.end()) return;
  // The first line has no predecessor, so std::prev below must not be reached from it.
  if (display.current == display.lines.begin()) return;
  // The search begins one line above the cursor; a cursor already on a function's first line would
  // otherwise find that line again.
  const LineIterator found = PreviousFunctionStart(display.lines, std::prev(display.current));
  if (found != display.lines.end()) view_.GotoLine(found);
}

void LogCommands::NextFunction() {
  DisplayLineList& display = log_.display;
  if (Empty() || display.current == display.lines.end()) return;
  const LineIterator next = std::next(display.current);
  // On the last line there is nothing further to search, and the end position is not handed on.
  if (next == display.lines.end()) return;
  const LineIterator found = NextFunctionStart(display.lines, next);
  if (found != display.lines.end()) view_.GotoLine(found);
}

void LogCommands::MarkX() {
  if (CurrentKind() == FunctionKind::kTruthTable) return;
  const int i = CurrentFunction();
  if (i == 0) return;
  // A second press on the X function takes the mark away. The line's mark and the remembered index
  // must be cleared together, since x_marked would otherwise still name this function.
  if (log_.x_marked == i) {
    log_.SetMark(i, kMarkNone);
    log_.x_marked = 0;
  } else {
    log_.MarkX(i);
  }
}

// A function carries one mark, kept on its first line. Pressing the same key again removes it,
// another key replaces it: Y on a function marked for intersection makes it a Y function, and Y
// once more leaves it unmarked.
void LogCommands::ToggleMark(std::uint8_t mark) {
  if (CurrentKind() == FunctionKind::kTruthTable) return;
  const int i = CurrentFunction();
  if (i == 0 || !log_.Record(i).header_line) return;
  // Two dereferences: the optional gives the list position, the position gives the line. The test
  // above must come first, because a function without lines has no position.
  DisplayLine& first = **log_.Record(i).header_line;
  // The mark replaces an X mark; the log must not go on remembering it.
  if (log_.x_marked == i) log_.x_marked = 0;
  log_.SetMark(i, first.mark == mark ? kMarkNone : mark);
}

void LogCommands::WhichFile() {
  if (Empty()) return;
  const int i = CurrentFunction();
  if (i == 0) return;
  // A failed reload has been reported by the loader.
  if (SelectDataSet(i, DataSetMatch::kSerial, true, runners_.WhichFileLoader()) == kOk) {
    runners_.ShowDataFile(data_);
  }
}

// Wraps the log's own selection for the commands that need a complete reload. RunEditor calls the
// log directly instead, because it also accepts a file from which no case was entered.
ResultCode LogCommands::SelectDataSet(int i, DataSetMatch match, bool with_cases,
                                      DataSetLoader& loader) {
  const ResultCode result = log_.SelectDataSet(i, match, with_cases, loader);
  // Half-loaded data must not pass for the function's: the next command reads it again.
  if (result != kOk) ClearDataSet(data_);
  return result;
}

// The Akers algorithm does the whole work in one runner. Otherwise the prime implicants come first
// and the chart is reduced only if that search succeeded; its cancel or error code is passed on
// unchanged.
ResultCode LogCommands::Minimize(FunctionRecord& record) {
  if (record.algorithm == kAlgorithmAkers) return runners_.MinimizeFast(record);
  const ResultCode result = runners_.PrimeImplicants(record);
  return result == kOk ? ReduceChart(record) : result;
}

// A stuck chart is no final result: the user continues by hand, and the answer of that screen
// replaces the code. Intersections are solved through this method too.
ResultCode LogCommands::ReduceChart(FunctionRecord& record) {
  const ResultCode result = runners_.ReduceChart(record);
  return result == kChartStuck ? runners_.MinimizeByHand(record) : result;
}

// Alt-O opens a file and builds a table, Alt-V builds a new table from the current function's
// file, and Alt-Z minimizes the current function's table again. The new function is added before
// any dialog, so the runners fill its record directly. All three ways then share the choice of
// configurations and the minimization, and the result code alone decides whether the function is
// kept as minimized, kept as a truth table, or dropped.
void LogCommands::NewTruthTable(KeyCode key) {
  const int source = CurrentFunction();
  // Must be read before AddFunction, after which the log is no longer empty.
  const bool was_empty = Empty() || source == 0;
  const int n = AddFunction();
  if (n == 0) return;
  FunctionRecord& record = log_.Record(n);
  record.data_set_serial = log_.TakeSerial();
  bool keep_truth_table = false;
  ResultCode result = kOk;
  if (key == keys::kAltO || was_empty) {
    ClearDataSet(data_);
    data_.truth_table = &record;
    result = runners_.OpenDataFile(data_);
    if (result == kOk) {
      result = runners_.BuildTruthTable(data_);
      // Only a table freshly built from an opened file is worth keeping when the next step is
      // cancelled. For Alt-V and Alt-Z the flag stays false and the code of the choice is judged
      // as it is.
      if (result == kOk) keep_truth_table = true;
    }
  } else if (key == keys::kAltV) {
    FunctionRecord& from = log_.Record(source);
    // Must be compared before the selection below, which may give data_ another record.
    const bool held = data_.truth_table == &from;
    // The cases are not asked for, since the build dialog follows. Alt-Z asks for them because it
    // computes the output codes from them at once.
    result = SelectDataSet(source, DataSetMatch::kIdentity, false, runners_.Loader());
    if (result == kOk) {
      // Data that was already in memory for this function may carry figures from its earlier
      // build; they are reset before the table is built again.
      if (held) ResetAccumulation(data_);
      CopyModel(false, record, from);
      CopySelectIf(record.select_if, from.select_if);
      data_.truth_table = &record;
      result = runners_.BuildTruthTable(data_);
    }
  } else {
    FunctionRecord& from = log_.Record(source);
    result = SelectDataSet(source, DataSetMatch::kIdentity, true, runners_.Loader());
    if (result == kOk) {
      runners_.BuildOutputArray(data_);
      CopyModel(true, record, from);
      CopySelectIf(record.select_if, from.select_if);
      // Replaces the serial taken at the top: the function belongs to the same opening of the data
      // file as its source.
      record.data_set_serial = from.data_set_serial;
      // From here on data_ works for the new function, not for the source it was selected through.
      data_.truth_table = &record;
    }
  }
  if (result == kOk) {
    result = runners_.ChooseConfigurations(record, data_);
    if (result == kOk) {
      // The new function is already in the count, so this is the room left for further models:
      // with one place free after it, the value is 1. It has to be set before the minimization
      // that may produce them.
      runners_.SetModelRoom(static_cast<std::size_t>(kMaxFunctions - log_.Count()));
      result = Minimize(record);
    } else if (keep_truth_table) {
      // Overrides whatever code the choice gave, even one that would have dropped the function, so
      // that the table just built stays in the log.
      result = kKeepTruthTable;
    }
  }
  if (result == kOk) {
    // The number is taken only after success, so a cancelled or failed run uses none up.
    record.minimization_number = log_.TakeMinimizationNumber();
    record.kind = FunctionKind::kMinimized;
    // Reads the configuration list of data_, so it must run before the data set is cleared at the
    // end.
    AddFitNotes(record, data_.configurations);
    Render(n, false, 0);
    const int models = AddModelFunctions(log_, n);
    // `models` is the index of the first added model, or 0 for none. With models at 5 and 7
    // functions in the log, 5, 6 and 7 are rendered in that order behind the first solution.
    for (int k = models; k != 0 && k <= log_.Count(); ++k) Render(k, false, 0);
  } else if (DropsFunction(result)) {
    log_.DropLastFunction();
    // A dropped function returns the serial it took.
    log_.GiveBackSerial();
  } else {
    // Any other code leaves the function in the log as a plain truth table.
    RenderTruthTable(n);
  }
  // Reached whether the function was kept or dropped; data_ must not go on pointing at a record
  // that has just left the log.
  ClearDataSet(data_);
}

// Makes the complement or the simplifying assumptions of the current function. The kind and the
// don't cares are checked before a function is added, so a refusal leaves the log as it was. The
// runner works on a full copy and the source's model stays the input; a failed or cancelled
// computation drops the copy again.
void LogCommands::DerivedFunction(bool complement) {
  const FunctionKind kind = CurrentKind();
  if (complement && !IsMinimizedOrHypothesis(kind)) return ShowError(1);
  if (!complement && kind != FunctionKind::kMinimized) return ShowError(2);
  const int i = CurrentFunction();
  if (i == 0) return;
  // Without a don't care mask there is nothing to assume, so no search is started.
  if (!complement && log_.Record(i).dont_care_mask == 0) return ShowError(3);
  view_.HideMarker();
  const int n = AddFunctionFrom(i);
  if (n == 0) return;
  FunctionRecord& source = log_.Record(i);
  FunctionRecord& record = log_.Record(n);
  CopySelectIf(record.select_if, source.select_if);
  // A derived function comes from the same opening of the data file as its source.
  record.data_set_serial = source.data_set_serial;
  const ResultCode result =
      complement ? runners_.Complement(record, source) : runners_.Assumptions(record, source);
  if (result != kOk) {
    log_.DropLastFunction();
    return;
  }
  // The computation itself sets the kind: the complement of a hypothesis gets its own kind, that
  // of a minimized function another. Only the former needs the title made here.
  if (complement && record.kind == FunctionKind::kHypothesisComplement) {
    // Linked only after success, so the source does not point at a record that was dropped.
    source.complement_link = &record;
    std::string title;
    // Named after the source's first title line, or its first display line when it has no title. A
    // source titled "A" gives "Complement of A".
    if (!source.title_lines.empty()) {
      title = source.title_lines.front().text;
    } else if (source.header_line) {
      title = (*source.header_line)->text;
    }
    DisplayLine line;
    line.text = "Complement of " + title;
    // The added words can push a long title past the display width, so the line is cut there.
    if (line.text.size() > kDisplayLineWidth) line.text.resize(kDisplayLineWidth);
    line.emphasis = 1;
    line.kind = FunctionKind::kHypothesisComplement;
    // Replaces all title lines the record may hold from the source by this single one.
    record.title_lines.assign(1, line);
  }
  // The result goes directly below the function it was made from, not at the end of the log.
  Render(n, true, i);
}

void LogCommands::Hypothesis() {
  if (!IsMinimizedOrHypothesis(CurrentKind())) return ShowError(4);
  const int i = CurrentFunction();
  if (i == 0) return;
  const int n = AddFunctionFrom(i);
  if (n == 0) return;
  FunctionRecord& source = log_.Record(i);
  FunctionRecord& record = log_.Record(n);
  record.data_set_serial = source.data_set_serial;
  // A viewer on the hypothesis counts the cases its source's Select If let in.
  CopySelectIf(record.select_if, source.select_if);
  record.kind = FunctionKind::kHypothesis;
  // The outcome its fit is measured against.
  record.minimized_set_letters = source.minimized_set_letters;
  // Taken before the editor runs, because the editor is given the number. It is given back when
  // the user leaves without accepting, so the next hypothesis gets it.
  const int number = log_.TakeHypothesisNumber();
  // A hypothesis as source is opened for editing; with a minimized function the null pointer tells
  // the editor to start a new one.
  FunctionRecord* edited = source.kind == FunctionKind::kHypothesis ? &source : nullptr;
  if (runners_.EditHypothesis(number, record, edited) == kOk) {
    Render(n, true, i);
  } else {
    log_.DropLastFunction();
    log_.GiveBackHypothesisNumber();
  }
}

// Both commands start from the function under the cursor. For a graph it must carry the X mark,
// and the Y functions are collected; for an intersection it must carry the intersection mark
// itself and is collected with the others. The marks are read from first lines, so a function
// without lines cannot take part.
void LogCommands::IntersectionOrGraph(bool graph) {
  if (CurrentKind() == FunctionKind::kTruthTable) return ShowError(5);
  const int i = CurrentFunction();
  if (i == 0 || !log_.Record(i).header_line) return;
  const std::uint8_t wanted = graph ? kMarkX : kMarkIntersection;
  if ((*log_.Record(i).header_line)->mark != wanted) return ShowError(6);
  view_.HideMarker();
  const int n = AddFunctionFrom(i);
  if (n == 0) return;
  FunctionRecord& source = log_.Record(i);
  FunctionRecord& record = log_.Record(n);
  // A viewer on the new function counts the cases its source's Select If let in.
  CopySelectIf(record.select_if, source.select_if);
  std::vector<FunctionRecord*> marked;
  const std::uint8_t collected = graph ? kMarkY : kMarkIntersection;
  // The new function is number n and is left out; the others are collected in the order of the
  // log.
  for (int k = 1; k < n; ++k) {
    FunctionRecord& other = log_.Record(k);
    if (other.header_line && (*other.header_line)->mark == collected) marked.push_back(&other);
  }
  // A graph needs one Y function besides X. An intersection needs two, and since the current
  // function is one of them, at least one more must be marked.
  if (marked.size() < (graph ? 1u : 2u)) {
    log_.DropLastFunction();
    return ShowError(5);
  }
  ResultCode result = kOk;
  if (graph) {
    result = runners_.Graph(record, marked, source);
  } else {
    result = runners_.Intersection(record, marked);
    // The search gives only the prime implicants of the common configurations; the chart still has
    // to be reduced to a solution, by hand if it gets stuck.
    if (result == kOk) result = ReduceChart(record);
  }
  if (result != kOk) {
    log_.DropLastFunction();
    return;
  }
  record.kind = graph ? FunctionKind::kGraph : FunctionKind::kIntersection;
  record.data_set_serial = source.data_set_serial;
  // The marks go only once the intersection is in the log: a cancel or an error keeps them.
  if (!graph) {
    // A graph keeps its X and Y marks, so it can be drawn again or changed by a single mark.
    for (FunctionRecord* function : marked) log_.SetMark(log_.IndexOf(function), kMarkNone);
  }
  Render(n, false, 0);
}

void LogCommands::Label() {
  // Every function can carry a note, truth tables too.
  if (Empty()) return;
  const int i = CurrentFunction();
  if (i == 0 || !log_.Record(i).header_line) return;
  view_.HideMarker();
  // Brings the function's first line into view before the window opens, wherever in the function
  // the cursor stood.
  view_.GotoLine(*log_.Record(i).header_line);
  Screen& screen = console_.screen();
  // The bottom row is saved because the hint on moving the window is written over it; it is put
  // back after the editor closes.
  const SavedArea row25 = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  std::string text = "To Move Window: (1) Press F5  (2) Position with ";
  text += static_cast<char>(24);
  text += static_cast<char>(25);
  text += "  (3) Press Enter";
  screen.Write(3, kScreenRows, screen.AttributeAt(1, kScreenRows), text);
  view_.ShowStatus(kFieldStatusText);
  runners_.EditNote(log_, i);
  view_.ShowStatus(kLogStatusText);
  screen.Restore(row25);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, screen.AttributeAt(1, kScreenRows));
}

void LogCommands::ViewFunction() {
  if (CurrentKind() == FunctionKind::kTruthTable) return;
  const int i = CurrentFunction();
  if (i == 0) return;
  // The viewer needs the cases; a failed reload is reported as Which File reports it, and
  // the viewer does not open on figures of nothing.
  if (SelectDataSet(i, DataSetMatch::kSerial, true, runners_.WhichFileLoader()) == kOk) {
    runners_.ViewFunction(data_);
  }
}

// Unlike the function viewer this also accepts truth tables. On an empty log CurrentFunction gives
// 0 and nothing happens.
void LogCommands::ShowMap() {
  const int i = CurrentFunction();
  if (i == 0) return;
  // Every kind has its output codes; the cases come with the data, and a failed reload is
  // reported as Which File reports it.
  if (SelectDataSet(i, DataSetMatch::kSerial, true, runners_.WhichFileLoader()) == kOk) {
    runners_.ShowMap(data_);
  }
}

// Edits a copy of the current function's table or raw data. If the editor saved a file, the copy
// becomes a new truth table in the log; if not, it is dropped. The source function stays in either
// case.
void LogCommands::RunEditor(bool raw_data) {
  const int i = CurrentFunction();
  if (i == 0) return;
  // A reload that fails is reported as Which File reports it. One that let no case in still
  // opens the editor, which says that the table is empty.
  const ResultCode loaded =
      log_.SelectDataSet(i, DataSetMatch::kSerial, true, runners_.WhichFileLoader());
  if (loaded != kOk && loaded != kNoCaseEntered) {
    ClearDataSet(data_);
    return;
  }
  const int n = AddFunctionFrom(i);
  // The data is loaded by now, so a full log must clear it before returning.
  if (n == 0) {
    ClearDataSet(data_);
    return;
  }
  FunctionRecord& source = log_.Record(i);
  FunctionRecord& record = log_.Record(n);
  // The editor works through data_, so pointing it at the copy keeps changes out of the source's
  // record.
  data_.truth_table = &record;
  // What is saved counts as a data file of its own, so it does not share the source's serial.
  record.data_set_serial = log_.TakeSerial();
  record.header_line = source.header_line;
  const EditorOutcome outcome =
      raw_data ? runners_.EditRawData(data_) : runners_.EditTruthTable(data_);
  // The position belongs to the source. It must be gone before the new function is rendered or
  // dropped, as it would otherwise pass for the function's own first line.
  record.header_line.reset();
  if (DropsFunction(outcome)) {
    log_.DropLastFunction();
    log_.GiveBackSerial();
  } else {
    // The source's Select If must not filter the file that was just written.
    record.select_if.clear();
    ReadSavedTruthTable(record);
    runners_.BuildOutputArray(data_);
    RenderTruthTable(n);
  }
  ClearDataSet(data_);
}

void LogCommands::ReadSavedTruthTable(FunctionRecord& record) {
  // The configuration list in memory still holds the outputs read from the old file (or
  // nothing, for a data file typed from scratch), and the editor may have changed more after
  // its last save; the new function is the file written last, as opening it again gives it.
  ClearDataSet(data_);
  data_.truth_table = &record;
  // The names are loaded first, and the table is read only when that succeeded.
  if (runners_.Loader().LoadVariableNames(data_) == kOk) runners_.Loader().ReadTruthTable(data_);
}

// Adds the record first, lets the user describe the file in it, and then opens the raw data editor
// on it. The field status line is shown meanwhile, and each way out puts the log's status line
// back.
void LogCommands::NewDataFile() {
  view_.ShowStatus(kFieldStatusText);
  ClearDataSet(data_);
  const int n = AddFunction();
  if (n == 0) {
    view_.ShowStatus(kLogStatusText);
    return;
  }
  FunctionRecord& record = log_.Record(n);
  data_.truth_table = &record;
  record.data_set_serial = log_.TakeSerial();
  // A cancelled description counts as an editor that saved nothing, so one test below covers both.
  const EditorOutcome outcome = runners_.CreateDataFile(data_) == DialogChoice::kAccepted
                                    ? runners_.EditRawData(data_)
                                    : EditorOutcome::kNothingSaved;
  if (DropsFunction(outcome)) {
    log_.DropLastFunction();
    log_.GiveBackSerial();
  } else {
    ReadSavedTruthTable(record);
    runners_.BuildOutputArray(data_);
    RenderTruthTable(n);
  }
  ClearDataSet(data_);
  view_.ShowStatus(kLogStatusText);
}

void LogCommands::SaveOutput() {
  if (log_.display.lines.empty()) return;
  // Works on a copy and stores back what the view leaves in it. The next save starts from that
  // name, and Alt-B browses that file.
  std::string name = state_.default_output_name;
  view_.SaveOutput(name);
  state_.default_output_name = name;
}

void LogCommands::EditFileTypes() {
  view_.ShowStatus(kFieldStatusText);
  runners_.EditFileTypes();
  view_.ShowStatus(kLogStatusText);
}

// Asks before Exit, Restart or Delete. On an empty log there is nothing to lose: Exit goes through
// without a question and the other two do nothing.
void LogCommands::Confirm(KeyCode key) {
  if (Empty()) {
    if (key == keys::kAltX) {
      ending_key_ = key;
      view_.EndLog();
    }
    return;
  }
  bool confirmed = false;
  if (key == keys::kAltX) {
    confirmed = AskWarning(console_, {" Are you sure that you want to Exit ZEL? "}, "  e~X~it  ",
                           keys::kAltX);
  } else if (key == keys::kAltK) {
    confirmed = AskWarning(console_,
                           {" Are you sure that you want to Restart ZEL? ",
                            " (All of your Results will be DELETED!) "},
                           " ~R~estart ", keys::kAltR);
  } else {
    confirmed = AskWarning(console_, {" Are you sure that you want to Delete this Function? "},
                           " ~D~elete  ", keys::kAltD);
  }
  if (!confirmed) return;
  // With two functions one is deleted and the log goes on. Deleting the only one falls through and
  // ends the log, with Alt-D as the ending key.
  if (key == keys::kAltD && log_.Count() > 1) {
    DeleteFunction(CurrentFunction());
    return;
  }
  ending_key_ = key;
  view_.EndLog();
}

void LogCommands::DeleteFunction(int index) {
  if (index == 0) return;
  DisplayLineList& display = log_.display;
  FunctionRecord& record = log_.Record(index);
  // Without lines there is no place in the display to start from, and nothing is removed.
  if (!record.header_line) return;
  const LineIterator first = *record.header_line;
  // The line before the function becomes current; a function at the start of the list hands
  // that role (and the top line) to the next function's first line.
  std::optional<LineIterator> new_current;
  // Taken before the lines go; the line before the function is not among those removed, so the
  // position can be used afterwards.
  if (first != display.lines.begin()) new_current = std::prev(first);
  // The lines are removed while the record still exists, since their position comes from it.
  const LineIterator after = RemoveFunctionLines(display, first);
  log_.DeleteFunction(index);
  // Index 0 means that the record is no longer in the log. The pointer is cleared so that no later
  // command compares or follows it.
  if (data_.truth_table != nullptr && log_.IndexOf(data_.truth_table) == 0) {
    data_.truth_table = nullptr;
  }
  LineIterator current = new_current ? *new_current : after;
  if (current == display.lines.end() && !display.lines.empty()) current = display.lines.begin();
  if (!new_current) display.top = current;
  display.current = current;
  // Line numbers count from 1: a line with 4 lines before it is number 5. An empty list has number
  // 0.
  display.current_number =
      current == display.lines.end()
          ? 0
          : static_cast<int>(std::distance(display.lines.begin(), current)) + 1;
  view_.GotoLine(current);
}

}  // namespace zel
