// The NOTE window.
#include "algebra/note_window.h"

#include "algebra/note.h"
#include "ui/help_topics.h"
#include "widgets/dialog_button.h"
#include "widgets/dialog_form.h"
#include "widgets/memo_field.h"

namespace zel {
namespace {

// Lets the user edit one function's note in a dialog and stores it only when Save ends the dialog.
// The text goes from the record through NoteBufferOf into the memo field, and SaveNote takes the
// memo's lines back into the record and the log. Help is a result of the form like the others, so
// the form is run again after it.
enum NoteChoice { kSave = 1, kCancel, kHelp };

std::string MoveWindowHint() {
  std::string text = "To Move Window: (1) Press F5  (2) Position with ";
  text += static_cast<char>(24);
  text += static_cast<char>(25);
  text += "  (3) Press Enter";
  return text;
}

// Outside the text the arrows move between the fields.
KeyCode TranslateKey(DialogForm& form, KeyCode key) {
  // The memo needs the arrows for its own cursor, so they pass through while it has the focus. On
  // a button, up and left go back one field, and down and right go forward.
  if (dynamic_cast<MemoField*>(&form.Focused()) != nullptr) return key;
  switch (key) {
    case keys::kUp:
    case keys::kLeft:
      return keys::kShiftTab;
    case keys::kDown:
    case keys::kRight:
      return keys::kTab;
    default:
      return key;
  }
}

}  // namespace

void EditNoteWindow(Console& console, Log& log, int index, const ShowHelpTopic& help) {
  // 71 columns of text area: a full line of 70 characters and the cursor behind it.
  DialogForm form(3, 5, 78, 21, "NOTE");
  // The memo is limited by the same constants that NoteLinesFor cuts to, so a change to them
  // reaches both the editor and the stored note.
  MemoField& memo = form.Add<MemoField>(2, 1, 72, 12, kNoteBufferLines, kNoteBufferColumns);
  memo.SetLines(NoteBufferOf(log.Record(index)));
  memo.SetHint(MoveWindowHint());
  DialogButton& save = form.Add<DialogButton>(15, 14, "  ~S~ave  ", keys::kAltS, kSave);
  save.SetHint("Quit the Note Editor, Saving All Changes");
  DialogButton& cancel = form.Add<DialogButton>(32, 14, " ~C~ancel ", keys::kAltC, kCancel);
  cancel.SetHint("Quit the Note Editor, WITHOUT Saving Any Changes");
  DialogButton& help_button = form.Add<DialogButton>(49, 14, "  ~H~elp  ", keys::kAltH, kHelp);
  help_button.SetHint("Display Instructions for Using the Note Editor");
  form.AddEndKey(keys::kF1, kHelp);
  form.SetEscapeResult(kCancel);
  form.SetMovable(true);
  form.SetHintColumn(3);
  form.SetKeyTranslation(TranslateKey);

  int choice = form.Run(console);
  // The same form runs again without another SetLines, so text typed before asking for help is not
  // reset from the record. An empty help callback just returns to the form.
  while (choice == kHelp) {
    if (help) help(kHelpLog);
    choice = form.Run(console);
  }
  if (choice == kSave) SaveNote(log, index, memo.Lines());
}

}  // namespace zel
