/*
 * Asks for the output value of added logical configurations and returns it as a row output byte.
 * The screen's bottom row serves as a hint line: it is saved first, rewritten by the focus hook as
 * the focus moves, and restored after the form closes. The selected item number then picks the
 * byte from a table.
 */
#include "editors/add_logical_dialog.h"

#include "editors/data_row.h"
#include "ui/output_dialog_parts.h"
#include "widgets/dialog_form.h"
#include "widgets/radio_group.h"

namespace zel {

std::optional<std::uint8_t> AddLogicalDialog(Console& console) {
  Screen& screen = console.screen();
  const SavedArea row25 = screen.Save(1, kScreenRows, kScreenColumns, kScreenRows);
  const Attribute status = screen.AttributeAt(1, kScreenRows);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(3, kScreenRows, status,
               "Select an Output Value: Space Bar Marks/Clears Choice -OR- Press L,0,1,-");
  DialogForm form(22, 8, 58, 17, "Add Logical Configurations");
  form.SetHintColumn(0);  // row 25 keeps the choice hint until a button has the focus
  RadioGroup& group = form.Add<RadioGroup>(4, 2, "Output Value?");
  group.AddItem("~L~ogical", 'L');
  group.AddItem("~0~", '0');
  group.AddItem("~1~", '1');
  group.AddItem("~-~", '-');
  group.SetSelected(1);
  AddOkAndCancel(form, 22, 3,
                 "Add Logical Configurations, Assigning them the Selected Output Value", 22, 5,
                 "DO NOT Add Logical Configurations");
  // The item's key is a capital L, so the small letter is raised; other keys pass unchanged.
  form.SetKeyTranslation([](DialogForm&, KeyCode key) -> KeyCode {
    if (key == 'l') return 'L';
    return key;
  });
  form.SetFocusHook([&screen, status, &group](DialogForm& f) {
    screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
    if (&f.Focused() == &group) {
      screen.Write(3, kScreenRows, status,
                   "Select an Output Value: Space Bar Marks/Clears Choice -OR- Press L,0,1,-");
    } else {
      screen.Write(3, kScreenRows, status, f.Focused().Hint());
    }
  });
  form.SetEscapeResult(kOutputDialogCancel);
  const int result = form.Run(console);
  // Restored before the result is looked at, so OK and Cancel both leave the row as it was.
  screen.Restore(row25);
  if (result != kOutputDialogOk) return std::nullopt;
  // Must keep the order of the AddItem calls: the third item, "1", is read from index 2.
  constexpr std::uint8_t kOutputs[] = {kRowOutputLogical, kRowOutputZero, kRowOutputOne,
                                       kRowOutputDontCare};
  const int chosen = group.Selected();
  // Guards the table index, since selections count from 1.
  if (chosen < 1 || chosen > 4) return std::nullopt;
  return kOutputs[chosen - 1];
}

}  // namespace zel
