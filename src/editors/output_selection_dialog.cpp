// The output selection dialog.
#include "editors/output_selection_dialog.h"

#include "system/cp437.h"
#include "widgets/check_list.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"

namespace zel {
namespace {

// Asks which listing parts to output and returns them as a bit set. The items come from
// OfferedOutputItems, the form runs until a button or Escape ends it, and the marks are then
// gathered. Cancelling and accepting with nothing marked both give 0.
constexpr int kOk = 1;
constexpr int kCancel = 2;

std::string CheckListHint() {
  std::string hint = "Use ";
  hint += static_cast<char>(cp437::kArrowUp);
  hint += ' ';
  hint += static_cast<char>(cp437::kArrowDown);
  hint += " and the SPACE BAR to Mark/Clear Your Selections";
  return hint;
}

}  // namespace

OutputItems OutputSelection(Console& console, ListingEditor editor, bool has_case_ids) {
  Screen& screen = console.screen();
  const Attribute status = screen.AttributeAt(1, kScreenRows);
  const SavedArea remembered = screen.Save(3, kScreenRows, kScreenColumns, kScreenRows);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);

  const std::vector<OutputItemChoice> offered = OfferedOutputItems(editor, has_case_ids);
  DialogForm form(17, 6, 64, 15, "Your Choice");
  // From the first inner column: the bar of the longest item is as wide as the inside; the
  // title keeps one blank before it.
  auto& items = form.Add<CheckList>(1, 1, " Please Select ALL Items to Include in Output");
  // The item's bit serves as its id, so the marks can be turned straight into the result.
  for (const OutputItemChoice& item : offered) items.AddItem(item.text, item.bit, true);
  items.SetHint(CheckListHint());
  form.Add<DialogButton>(10, 7, "   ~O~k   ", keys::kAltO, kOk).SetHint("Output the Marked Items");
  form.Add<DialogButton>(29, 7, " ~C~ancel ", keys::kAltC, kCancel).SetHint("Cancel Output");
  form.SetEscapeResult(kCancel);
  OutputItems chosen = 0;
  if (form.Run(console) == kOk) {
    // Items count from 1. Marking the first and third of three gives 1 | 4 = 5.
    for (int i = 1; i <= items.ItemCount(); ++i) {
      if (items.IsMarked(i)) chosen |= static_cast<OutputItems>(items.ItemId(i));
    }
  }

  // The row is cleared before the restore, which covers only column 3 onwards; the other order
  // would wipe out what was put back.
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Restore(remembered);
  return chosen;
}

}  // namespace zel
