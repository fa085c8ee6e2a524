// The build dialog: fields, buttons, validation messages, Table, Ok and the File Summary.
#include "truthtable/build_dialog.h"

#include <array>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "model/function_record.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_reading.h"
#include "truthtable/case_reading_window.h"
#include "truthtable/file_summary_window.h"
#include "truthtable/frequencies_window.h"
#include "ui/help_topics.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/message_box.h"
#include "widgets/pick_list.h"
#include "widgets/static_text.h"
#include "widgets/text_field.h"
#include "widgets/widget_drawing.h"

namespace zel {
namespace {

// Runs the dialog in which a truth table build is set up: four text fields filled from the current
// record, and buttons that act on them. Run repeats the form and passes each button result to
// Table, Ok or the help callback; these answer whether to go round again. Table and Ok both
// validate the entries first and do no further work until they pass. The outcome travels through
// result_, which starts as cancelled and changes only when the File Summary is answered with
// Minimize or Log. Only then is the truth table completed, after the screen has been put back.
enum ButtonResult { kTable = 1, kOkButton = 2, kCancelButton = 3, kHelpButton = 4 };

constexpr int kLeft = 3;
constexpr int kTop = 3;
constexpr int kRight = 78;
constexpr int kBottom = 21;
constexpr int kFieldColumn = 25;
constexpr int kStatusRow = 15;

// Again (back to the fields) or Cancel (leave the dialog).
bool ShowValidationMessage(Console& console, const BuildProblem& problem) {
  // Results local to this box; any result other than kAgain counts as leaving the dialog.
  enum { kAgain = 1, kQuit = 2 };
  MessageBox box("Error", BuildMessageLines(problem));
  box.AddButton(" ~A~gain  ", keys::kAltA, kAgain);
  box.AddButton(" ~C~ancel ", keys::kAltC, kQuit);
  // Esc here goes back to the fields, unlike Esc in the dialog itself, which cancels it.
  box.SetEscapeResult(kAgain);
  box.SetStatusText("Again=Select Variables Again   Cancel=Quit & Return to Log");
  return box.Run(console) == kAgain;
}

class BuildDialog {
 public:
  BuildDialog(Console& console, DataSet& data, const ShowHelpTopic& help)
      : console_(console),
        data_(data),
        help_(help),
        form_(kLeft, kTop, kRight, kBottom, " BUILD A TRUTH TABLE ") {
    // Runs in the constructor body, after the member initialisers, so the pointers it stores are
    // not reset to null afterwards.
    Layout();
  }

  ResultCode Run();

 private:
  void Layout();
  // Maps a field to its slot by value minus one: 1 gives slot 0 and 4 gives slot 3. A value of 0
  // would index outside the array, so callers must name a real field.
  TextField& Field(BuildField field) { return *fields_[static_cast<std::size_t>(field) - 1]; }
  // Takes the texts as they stand at the call, so every validation sees the latest typing. The
  // values are positional and must keep the member order of BuildEntries.
  BuildEntries Entries() {
    return {Field(BuildField::kDependent).Text(), Field(BuildField::kIndependent).Text(),
            Field(BuildField::kMissing).Text(), Field(BuildField::kSelectIf).Text()};
  }
  // Validates; on a problem shows its message. False: leave the dialog (Cancel).
  bool Validate(bool& valid);
  // Alt-V or a right click in a field: the variable pick list for it.
  void PickVariables(TextField& field);
  // The Table and Ok buttons; both answer whether the dialog goes on, and Ok sets result_.
  bool Table();
  bool Ok();

  Console& console_;
  DataSet& data_;
  const ShowHelpTopic& help_;
  DialogForm form_;
  // Pointers to fields added to form_, set by Layout and not deleted here.
  std::array<TextField*, 4> fields_{};
  DialogButton* table_button_ = nullptr;
  DialogButton* ok_button_ = nullptr;
  ResultCode result_ = kCancelled;
};

// Needs data_.truth_table to be set, since the record is dereferenced at once.
void BuildDialog::Layout() {
  const FunctionRecord& record = *data_.truth_table;
  form_.Add<StaticText>(2, 1, "~File Name:~ " + record.file_name);
  form_.Add<StaticText>(44, 1, std::string("~File Type:~ ") + FileTypeName(record.file_type));
  form_.Add<StaticText>(2, 2, "~Variables:~ " + std::to_string(data_.VariableCount()));
  form_.Add<StaticText>(44, 2, record.case_ids != 0 ? "~CaseIDs:~   Yes" : "~CaseIDs:~   No");

  struct FieldSpec {
    const char* label;
    const char* hint;
    int visible;
    int length;
  };
  // The order must match BuildField and the texts array below, because one index picks the label,
  // the starting text and the slot.
  const FieldSpec specs[] = {
      {"Dependent Variable:", "Enter the Name of the Dependent (Output) Variable",
       static_cast<int>(kDependentFieldLength), static_cast<int>(kDependentFieldLength)},
      {"Independent Variables:",
       "Enter the Names of the Independent Variables, Separated by Commas or Spaces", 45,
       static_cast<int>(kListFieldLength)},
      {"Missing-->Don't Care:",
       "ZEL will Change Missing Values to Don't Cares for Variables Listed Here", 45,
       static_cast<int>(kListFieldLength)},
      {"Select If:", "Enter Logical (OR) Conditions for Including Cases, Separated by Commas", 45,
       static_cast<int>(kListFieldLength)},
  };
  const BuildEntries entries = EntriesFromRecord(data_);
  const std::array<std::string, 4> texts = {entries.dependent, entries.independent, entries.missing,
                                            entries.select_if};
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    // The fields land on every second row: k = 0 to 3 gives rows 4, 6, 8 and 10.
    TextField& field = form_.Add<TextField>(kFieldColumn, 4 + 2 * static_cast<int>(k),
                                            specs[k].label, specs[k].visible, specs[k].length);
    field.SetHint(specs[k].hint);
    // IDs run from 1 to 4, so an ID converts straight back to a BuildField and 0 is left to mean
    // that no field has the focus.
    field.SetId(static_cast<int>(k) + 1);
    field.SetText(texts[k]);
    // The hook holds this and a reference to the field, so the dialog must stay where it was built
    // for as long as the form runs.
    field.SetKeyHook([this, &field](DialogForm&, KeyCode key) {
      if (key != keys::kAltV && key != keys::kRightClick) return false;
      PickVariables(field);
      return true;
    });
    fields_[k] = &field;
  }

  table_button_ = &form_.Add<DialogButton>(12, 13, " ~T~able  ", keys::kAltT, kTable);
  table_button_->SetHint("Show Boolean Frequencies for the Independent and Dependent Variables");
  ok_button_ = &form_.Add<DialogButton>(26, 13, "   ~O~k   ", keys::kAltO, kOkButton);
  ok_button_->SetHint("Begin Reading Data from this File");
  auto& cancel = form_.Add<DialogButton>(40, 13, " ~C~ancel ", keys::kAltC, kCancelButton);
  cancel.SetHint("Return to Log without Reading Data from this File");
  auto& help = form_.Add<DialogButton>(54, 13, "  ~H~elp  ", keys::kAltH, kHelpButton);
  help.SetHint("Display Instructions for Using this Window");

  // Esc yields the Cancel result, which Run handles in its default branch.
  form_.SetEscapeResult(kCancelButton);
  form_.AddEndKey(keys::kF1, kHelpButton);
  form_.SetDrawHook([this](DialogForm& form, Screen& screen) {
    const WidgetColours& colours = form.Colours();
    screen.WriteCenteredHighlighted(form.Left() + 1, form.Right() - 1, form.Top() + kStatusRow,
                                    colours.body, colours.highlight,
                                    "~Tab~=Next Field   ~Shift-Tab~=Prior Field");
    // The variable list opens only from a field, so its hint is left out while a button, which
    // gets no ID here, has the focus.
    if (form.Focused().Id() != 0) {
      screen.WriteCenteredHighlighted(
          form.Left() + 1, form.Right() - 1, form.Bottom(), colours.frame, colours.highlight,
          " Press ~Alt-V~ or Click Right Button for List of Variable Names ");
    }
  });
  form_.SetFocus(Field(BuildField::kDependent));
}

void BuildDialog::PickVariables(TextField& field) {
  const auto which = static_cast<BuildField>(field.Id());
  std::vector<std::string> entries;
  for (const DataVariable& variable : data_.variables) entries.push_back(PickListEntry(variable));
  PickList list(PickListTitle(which), entries,
                PickListMarksOne(which) ? ListMarking::kSingle : ListMarking::kMultiple);
  list.SetHeading("Variable   Type");
  list.SetListHint("Use the SPACE BAR to Mark/Clear Variable Name(s)");
  list.SetButtonHints("Select Marked Variable Names",
                      "Cancel WITHOUT Selecting Marked Variable Names");
  // Cancelling the list, like accepting it with nothing marked, leaves the field text untouched.
  if (list.Run(console_) != DialogChoice::kAccepted) return;
  std::vector<std::string> names;
  for (int entry : list.Marked()) {
    // Entries count from 1: with 3 variables, 1 to 3 are taken and 0 or 4 would be skipped.
    if (entry >= 1 && entry <= data_.VariableCount()) names.push_back(data_.Variable(entry).name);
  }
  if (names.empty()) return;
  field.SetText(InsertPickedNames(which, field.Text(), names, WholeMatchNames(data_)));
}

// Gives two answers: the return value says whether the dialog goes on, and valid whether the
// entries may be used. Choosing Again returns true with valid false, so callers must test both.
bool BuildDialog::Validate(bool& valid) {
  const BuildProblem problem = ValidateBuildEntries(data_, Entries());
  valid = problem.message == 0;
  if (valid) return true;
  if (!ShowValidationMessage(console_, problem)) return false;
  // Puts the user on the field the problem was found in.
  form_.SetFocus(Field(problem.field));
  return true;
}

bool BuildDialog::Table() {
  bool valid = false;
  if (!Validate(valid)) return false;
  if (!valid) return true;
  PrepareFrequencies(data_);
  ScreenCaseReadingUi ui(console_);
  // A result other than kOk ends the whole dialog, with result_ still cancelled.
  if (ComputeFrequencies(data_, ui) != kOk) return false;
  ShowFrequencies(console_, data_);
  form_.SetFocus(*table_button_);
  return true;
}

bool BuildDialog::Ok() {
  bool valid = false;
  if (!Validate(valid)) return false;
  if (!valid) return true;
  ScreenCaseReadingUi ui(console_);
  const ResultCode read = ReadBuiltTruthTable(data_, ui);
  // When no case was entered, the dialog stays open at the Select If conditions so that they can
  // be changed.
  if (read == kNoCaseEntered) {
    form_.SetFocus(Field(BuildField::kSelectIf));
    return true;
  }
  if (read != kOk) return false;
  switch (ShowFileSummary(console_, data_)) {
    case FileSummaryChoice::kMinimize:
      result_ = kOk;
      return false;
    case FileSummaryChoice::kLog:
      result_ = kKeepTruthTable;
      return false;
    case FileSummaryChoice::kAgain:
      // Going back to the fields drops the configurations of this reading first; the next Ok reads
      // the cases again.
      FreeConfigurations(data_);
      return true;
  }
  return true;
}

ResultCode BuildDialog::Run() {
  result_ = kCancelled;
  bool going_on = true;
  Screen& screen = console_.screen();
  while (going_on) {
    const int button = form_.Run(console_);
    // The dialog stays in sight behind the windows its buttons open; what it covered comes
    // back before it runs again, so it leaves nothing behind when it ends.
    const SavedArea without_dialog = screen.SaveAll();
    form_.Draw(screen);
    switch (button) {
      case kTable:
        going_on = Table();
        break;
      case kOkButton:
        going_on = Ok();
        break;
      case kHelpButton:
        // The callback is tested first, so without one the Help button and F1 just return to the
        // form.
        if (help_) help_(kHelpBuildTruthTable);
        break;
      default:
        going_on = false;
        break;
    }
    screen.Restore(without_dialog);
  }
  // Reached with the screen already restored; a cancelled or failed build skips this step.
  if (result_ == kOk || result_ == kKeepTruthTable) {
    CompleteTruthTable(data_);
  }
  return result_;
}

}  // namespace

ResultCode BuildTruthTable(Console& console, DataSet& data, const ShowHelpTopic& help) {
  // The dialog keeps references to all three arguments, which is fine here because it ends before
  // this call returns.
  BuildDialog dialog(console, data, help);
  return dialog.Run();
}

}  // namespace zel
