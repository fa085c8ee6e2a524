// The File Type? window.
#include "truthtable/file_type_dialog.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "ui/help_topics.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/radio_group.h"
#include "widgets/static_text.h"

namespace zel {

// Builds a form with the prompt, a radio group of file types and three buttons, then runs it until
// the user settles on a type or gives up. The group numbers its items from 1 while the types have
// their own codes, so a parallel list turns the selected item back into a type. Help is the one
// result that loops; the others return.
int AskFileType(Console& console, const std::string& file_name, FileType preselected,
                const ShowHelpTopic& help) {
  enum { kOkButton = 1, kCancelButton = 2, kHelpButton = 3 };
  const std::string prompt = "Select the File Type for " + file_name;
  // The fixed prompt text has 25 characters, so file names of up to 11 keep the minimum width: 25
  // + 11 + 4 = 40. A longer prompt is cut to fit.
  const int width = std::clamp(static_cast<int>(prompt.size()) + 4, 40, kScreenColumns - 2);
  const int left = (kScreenColumns - width) / 2 + 1;
  DialogForm form(left, 6, left + width - 1, 17, "File Type?");
  form.Add<StaticText>(2, 1, prompt.substr(0, static_cast<std::size_t>(width - 4)));
  RadioGroup& types = form.Add<RadioGroup>(3, 2, "");
  // The offered types in the table's order; item k is offered[k - 1].
  std::vector<FileType> offered;
  for (const FileTypeRow& row : FileTypes()) {
    const std::string_view choice = row.choice;
    const std::size_t tilde = choice.find('~');
    // A row without a marked letter has no Alt key and is not offered, so item numbers can differ
    // from table positions.
    if (tilde == std::string_view::npos || tilde + 1 >= choice.size()) continue;
    types.AddItem(row.choice, keys::AltKey(choice[tilde + 1]));
    offered.push_back(row.type);
  }
  const auto marked = std::find(offered.begin(), offered.end(), preselected);
  if (marked != offered.end()) types.SetSelected(static_cast<int>(marked - offered.begin()) + 1);
  types.SetHint("To Select:  Highlight and Press Space Bar OR Press Alt+UpperCase Letter");
  // At width 40 this gives 4, which puts the buttons at columns 4, 15 and 26.
  const int buttons_left = (width - 2 - 32) / 2 + 1;
  auto& ok = form.Add<DialogButton>(buttons_left, 10, "   ~O~k   ", keys::kAltO, kOkButton);
  ok.SetHint("Begin Loading this File");
  auto& cancel =
      form.Add<DialogButton>(buttons_left + 11, 10, " ~C~ancel ", keys::kAltC, kCancelButton);
  cancel.SetHint("Return to Log without Loading this File");
  auto& help_button =
      form.Add<DialogButton>(buttons_left + 22, 10, "  ~H~elp  ", keys::kAltH, kHelpButton);
  help_button.SetHint("Display Instructions for Using this Window");
  form.SetEscapeResult(kCancelButton);
  form.AddEndKey(keys::kF1, kHelpButton);
  // Enter on the list of types takes the marked one, as Ok does.
  form.SetKeyTranslation([&types](DialogForm& f, KeyCode key) {
    if (key == keys::kEnter && &f.Focused() == &types) {
      f.End(kOkButton);
      return keys::kNone;
    }
    return key;
  });
  form.SetFocus(types);
  for (;;) {
    const int result = form.Run(console);
    if (result == kOkButton) {
      const int item = types.Selected();
      return item >= 1 && item <= static_cast<int>(offered.size())
                 ? offered[static_cast<std::size_t>(item - 1)]
                 : 0;
    }
    // Cancel and Esc end here. After Help the same form runs again, even when no help function was
    // passed.
    if (result != kHelpButton) return 0;
    if (help) help(kHelpFileType);
  }
}

}  // namespace zel
