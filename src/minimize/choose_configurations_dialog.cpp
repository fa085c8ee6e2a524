// The window that chooses the configurations to minimize.
#include "minimize/choose_configurations_dialog.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "minimize/configuration_sets.h"
#include "ui/help_topics.h"
#include "widgets/check_list.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// Lets the user mark, in two parallel check lists, which non-empty configuration sets to minimize
// and which to use as don't cares, and writes the outcome into the new record.
// ChooseConfigurations builds one form and runs it in a loop: Table and Help lead back to the
// form, while Ok checks the marks through ApplyConfigurationChoice, and a refused choice either
// returns to the form or quits. Above seven variables an accepted choice still needs an algorithm
// before the result becomes kOk. The form's key and draw hooks share the function's locals by
// reference, which is how a key pressed for an empty set reaches the error box later.
enum Result { kTable = 1, kOkButton = 2, kCancelButton = 3, kHelpButton = 4 };
// Results of the message boxes. They overlap the values of Result, which is harmless because the
// form's result and a box's result come from separate Run calls and are compared separately.
enum Choice { kAgain = 1, kQuit = 2, kMinimal = 3, kFast = 4, kChoiceCancel = 5 };

// The form covers rows 2 to 24; form position (c, r) is screen column 1 + c, row 2 + r.
constexpr int kFormLeft = 1;
constexpr int kFormTop = 2;
constexpr int kHintRow = 20;  // screen row of the list hint
// An item's id is its list's base plus the set's letter as a character code: '0' (48) becomes 548
// in the minimize list and 648 in the don't-care list. The Ok branch subtracts the base to get the
// letter back, so the bases must stay far enough apart for the two ranges not to meet.
constexpr int kMinimizeBase = 500;
constexpr int kDontCareBase = 600;

// "Model: OUT = A + B + C" from row 4, wrapped at column 74 to column 6.
std::vector<std::string> ModelRows(const FunctionRecord& record) {
  std::vector<std::string> rows;
  std::string row = "Model: " + record.variable_names[record.n] + " =";
  // The next free screen column: the text starts at column 6, so the output's name starts at 13,
  // and " =" takes two more. With the name OUT this gives 18.
  int column = 13 + static_cast<int>(record.variable_names[record.n].size()) + 2;
  for (int i = 0; i < record.n; ++i) {
    const std::string& name = record.variable_names[static_cast<std::size_t>(i)];
    const std::string tail = i + 1 < record.n ? " +" : "";
    // The name would follow a space and end at column + size. With 8 letters it still fits from
    // column 66 (ending at 74) and wraps from 67. The " +" is not counted, so it may stand just
    // beyond column 74.
    if (column + static_cast<int>(name.size()) > 74) {
      rows.push_back(row);
      row = name + tail;
      column = 6 + static_cast<int>(name.size() + tail.size());
      continue;
    }
    row += " " + name + tail;
    column += 1 + static_cast<int>(name.size() + tail.size());
  }
  rows.push_back(row);
  return rows;
}

// The position (0-based) of the set a key names: 0, 1, -, C or L in either case; -1 for none.
int SetOfKey(KeyCode key) {
  // The numbers index kConfigurationSetTable directly, so the cases must change together with the
  // order of that table.
  switch (key) {
    case '0':
      return 0;
    case '1':
      return 1;
    case '-':
      return 2;
    case 'C':
    case 'c':
      return 3;
    case 'L':
    case 'l':
      return 4;
    default:
      return -1;
  }
}

// Puts `more` below the standard lines of the error. Esc counts as Cancel and F10 as Again, so the
// caller needs to compare with kAgain only.
int ErrorBox(Console& console, ConfigurationChoiceError error, std::vector<std::string> more) {
  std::vector<std::string> lines = ConfigurationChoiceErrorLines(error);
  lines.insert(lines.end(), more.begin(), more.end());
  MessageBox box("Error", lines);
  box.AddButton(" ~A~gain  ", keys::kAltA, kAgain);
  box.AddButton(" ~C~ancel ", keys::kAltC, kQuit);
  box.AddKey(keys::kF10, kAgain);
  box.SetEscapeResult(kQuit);
  box.SetStatusText("Again=Select Configurations Again    Cancel=Quit & Return to Log");
  return box.Run(console);
}

// Esc gives the same result as the Cancel button.
int AlgorithmChoice(Console& console) {
  MessageBox box(
      "Your Choice",
      {" ZEL offers two minimization algorithms for ", " large Truth Tables.  One is very slow, ",
       " although it always produces the most MINIMAL ",
       " solution.  The other is quite FAST, but it ",
       " doesn't always find the most minimal solution. ",
       " Please indicate which algorithm you would ",
       " like to use, or select CANCEL to Quit and return ", " to the Log."});
  box.AddButton(" ~M~inimal ", keys::kAltM, kMinimal);
  box.AddButton("   ~F~ast  ", keys::kAltF, kFast);
  box.AddButton(" ~C~ancel  ", keys::kAltC, kChoiceCancel);
  box.SetEscapeResult(kChoiceCancel);
  return box.Run(console);
}

}  // namespace

// Lists all five sets, including those with a count of 0, which have no item in the form's lists.
void ShowTruthTableSummary(Console& console, const FunctionRecord& truth_table) {
  const auto counts = CountConfigurationSets(truth_table.output_codes);
  std::vector<std::string> lines = {
      "", " ~File: " + truth_table.file_name + "~",
      std::string(" ~Type: ") + FileTypeName(truth_table.file_type) + "~", ""};
  for (std::size_t k = 0; k < kConfigurationSets; ++k) {
    // Room for the longest int (11 characters), the space and the terminating zero.
    char count[16];
    std::snprintf(count, sizeof count, "%4d ", counts[k]);
    lines.push_back(std::string(kConfigurationSetTable[k].summary) + count);
  }
  lines.push_back("");
  MessageBox box("Truth Table Summary", lines);
  box.AddButton("   ~O~k   ", keys::kAltO, 1);
  box.AddKey(keys::kF10, 1);
  box.Run(console);
}

// The record is written to before the user has confirmed everything: after kCancelled its masks
// and letters may already hold an accepted or refused choice, so only kOk makes them meaningful.
ResultCode ChooseConfigurations(Console& console, const FunctionRecord& truth_table,
                                FunctionRecord& minimized, const ShowHelpTopic& help) {
  const auto counts = CountConfigurationSets(truth_table.output_codes);
  const OutputCode non_empty = NonEmptySets(counts);
  // ApplyConfigurationChoice replaces this only when it accepts a choice; until then every
  // non-empty set counts as excluded.
  minimized.excluded_mask = non_empty;
  std::string set_letters;
  for (std::size_t k = 0; k < kConfigurationSets; ++k) {
    if (counts[k] > 0) set_letters += kConfigurationSetTable[k].letter;
  }

  const std::vector<std::string> model = ModelRows(truth_table);
  const int model_rows = static_cast<int>(model.size());
  DialogForm form(kFormLeft, kFormTop, 80, 24, " SELECT CONFIGURATIONS TO MINIMIZE ");
  form.SetColours(DialogColours(console.IsMonochrome()));
  // Each list is a title and one item per set, a blank row before each; a model of three
  // rows with all five sets present leaves no room for the blank after the model, which
  // would put the last item on the hint row.
  const int items = static_cast<int>(set_letters.size());
  // The sum is the screen row of the last item if the blank is kept. Five sets and two model rows
  // give 3 + 2 + 14 = 19, above the hint row, so the blank stays; three model rows give 20, so it
  // goes and the last item is again on 19.
  const int after_model = 3 + model_rows + 2 * (items + 2) < kHintRow ? 1 : 0;
  const int first_title = 4 + model_rows + after_model;
  auto& minimize_list =
      form.Add<CheckList>(5, first_title - kFormTop,
                          "Please Mark ALL of the Configurations that you want to ~M~INIMIZE:");
  minimize_list.SetHint("The Solution will LOGICALLY IMPLY ALL of these Configurations");
  minimize_list.SetHotKey(keys::kAltM);
  auto& dont_care_list =
      form.Add<CheckList>(5, first_title + items + 2 - kFormTop,
                          "Please Mark Any Additional Configurations to be used as ~D~ON'T CARES:");
  dont_care_list.SetHint("These will be part of the Solution ONLY if they make it More Minimal");
  dont_care_list.SetHotKey(keys::kAltD);
  // Both lists get their items in the same pass, so the same item number means the same set in
  // each. The Ok branch relies on this.
  for (std::size_t k = 0; k < kConfigurationSets; ++k) {
    if (counts[k] == 0) continue;
    const ConfigurationSet& set = kConfigurationSetTable[k];
    minimize_list.AddItem(set.item, kMinimizeBase + set.letter);
    dont_care_list.AddItem(set.item, kDontCareBase + set.letter);
  }
  const int button_row = 22 - kFormTop;
  auto& table = form.Add<DialogButton>(10, button_row, " ~T~able  ", keys::kAltT, kTable);
  table.SetHint("Show Frequencies for All Configurations in this Truth Table");
  auto& ok = form.Add<DialogButton>(26, button_row, "   ~O~k   ", keys::kAltO, kOkButton);
  ok.SetHint("Begin Minimizing this Truth Table");
  auto& cancel = form.Add<DialogButton>(42, button_row, " ~C~ancel ", keys::kAltC, kCancelButton);
  cancel.SetHint("Return to Log without Minimizing this Truth Table");
  auto& help_button =
      form.Add<DialogButton>(58, button_row, "  ~H~elp  ", keys::kAltH, kHelpButton);
  help_button.SetHint("Display Instructions for Using this Window");
  form.SetEscapeResult(kCancelButton);
  form.AddEndKey(keys::kF1, kHelpButton);

  // The letter of the last empty set asked for in the minimize list, or 0 if there was none. It
  // outlives each run of the form, since it is read only after Ok.
  char asked_empty = 0;
  const auto in_list = [&](DialogForm& f) -> CheckList* {
    if (&f.Focused() == &minimize_list) return &minimize_list;
    if (&f.Focused() == &dont_care_list) return &dont_care_list;
    return nullptr;
  };
  form.SetKeyTranslation([&](DialogForm& f, KeyCode key) -> KeyCode {
    // Left and Right move between fields, also while a list has the focus.
    if (key == keys::kRight) return keys::kTab;
    if (key == keys::kLeft) return keys::kShiftTab;
    CheckList* list = in_list(f);
    const int set = SetOfKey(key);
    // Outside the two lists the set keys keep their ordinary meaning.
    if (list == nullptr || set < 0) return key;
    const int base = list == &minimize_list ? kMinimizeBase : kDontCareBase;
    const int item =
        list->FindItem(base + kConfigurationSetTable[static_cast<std::size_t>(set)].letter);
    // FindItem gives 0 for a set without an item, that is, an empty one.
    if (item != 0) list->Toggle(item);
    // An empty set asked for: the error box says where its cases went.
    if (item == 0 && list == &minimize_list) {
      asked_empty = kConfigurationSetTable[static_cast<std::size_t>(set)].letter;
    }
    // The key has done its work here; returning it would let the form handle it a second time.
    return keys::kNone;
  });
  form.SetDrawHook([&](DialogForm& f, Screen& screen) {
    const WidgetColours& colours = f.Colours();
    // Row 1 lies above the form, which begins at row 2, so the form does not own it and the
    // caller's content has to be saved and put back.
    screen.Fill(1, 1, 80, 1, colours.body);
    screen.WriteHighlighted(7, 1, colours.body, colours.highlight,
                            "~Tab~=Next Field   ~Shift-Tab~=Prior Field");
    for (int r = 0; r < model_rows; ++r) {
      screen.Write(6, 4 + r, colours.body, model[static_cast<std::size_t>(r)]);
    }
    // The row alternates between a hint and a line as the focus moves, so the previous content is
    // cleared first.
    screen.Fill(2, kHintRow, 79, kHintRow, colours.body);
    if (in_list(f) != nullptr) {
      std::string hint = " Use ";
      hint += static_cast<char>(0x19);
      hint += static_cast<char>(0x18);
      hint += " & Space Bar To Mark/Clear Choice -OR- Press " + set_letters + " ";
      screen.WriteCentered(1, 80, kHintRow, colours.body, hint);
    } else {
      screen.HorizontalLine(6, 74, kHintRow, colours.body);
    }
  });
  // Model text in the window's first rows (drawn by the hook) needs the full-screen body.
  const SavedArea top_row = console.screen().Save(1, 1, 80, 1);

  // Stays kCancelled on every way out of the loop except a complete choice.
  ResultCode result = kCancelled;
  bool going_on = true;
  while (going_on) {
    const int ended = form.Run(console);
    // The form's keys on row 1 are not the keys of the boxes it opens.
    console.screen().Restore(top_row);
    switch (ended) {
      case kTable:
        ShowTruthTableSummary(console, truth_table);
        break;
      case kHelpButton:
        if (help) help(kHelpChooseConfigurations);
        break;
      case kOkButton: {
        std::array<bool, kConfigurationSets> minimize{};
        std::array<bool, kConfigurationSets> dont_care{};
        // Items are numbered from 1 and skip empty sets, so the letter in the id leads back to the
        // table position. Sets without an item keep the initial false.
        for (int item = 1; item <= minimize_list.ItemCount(); ++item) {
          const char letter = static_cast<char>(minimize_list.ItemId(item) - kMinimizeBase);
          for (std::size_t k = 0; k < kConfigurationSets; ++k) {
            if (kConfigurationSetTable[k].letter != letter) continue;
            minimize[k] = minimize_list.IsMarked(item);
            dont_care[k] = dont_care_list.IsMarked(item);
          }
        }
        const ConfigurationChoiceError error =
            ApplyConfigurationChoice(minimized, minimize, dont_care, non_empty);
        if (error != ConfigurationChoiceError::kNone) {
          std::vector<std::string> more;
          if (error == ConfigurationChoiceError::kNothingToMinimize) {
            // With no empty set asked for, the letter is 0, not '0', and no lines are added.
            more = EmptySetLines(asked_empty, counts);
          }
          going_on = ErrorBox(console, error, std::move(more)) == kAgain;
          break;
        }
        // With 7 variables or fewer there is no question and the record's algorithm is left as it
        // was.
        if (truth_table.n > 7) {
          const int choice = AlgorithmChoice(console);
          if (choice == kMinimal) minimized.algorithm = kAlgorithmQuineMcCluskey;
          if (choice == kFast) minimized.algorithm = kAlgorithmAkers;
          // Cancelling here abandons the whole choice rather than returning to the form.
          if (choice != kMinimal && choice != kFast) {
            going_on = false;
            break;
          }
        }
        result = kOk;
        going_on = false;
        break;
      }
      default:
        going_on = false;
        break;
    }
  }
  console.screen().Restore(top_row);
  return result;
}

}  // namespace zel
