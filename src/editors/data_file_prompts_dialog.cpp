// The editors' save questions.
#include "editors/data_file_prompts_dialog.h"

#include "widgets/message_box.h"

namespace zel {

// Both prompts call this before they build their box, so the two beeps and their pauses are over
// before the question appears.
void WarningBeep(Console& console) {
  console.Beep();
  console.Delay(150);
  console.Beep();
  console.Delay(100);
}

// The button results are the enum values cast to int, so the result of Run can be cast straight
// back. A new button needs its own enum value for this to hold.
FileExistsChoice FileExistsPrompt(Console& console) {
  WarningBeep(console);
  MessageBox box("Warning", {" The File that you specified already exists. ",
                             " Would you like a chance to provide a NEW NAME ",
                             " for this File, REPLACE the Old File with the ",
                             " New File, or CANCEL this operation now.  "});
  box.AddButton(" ~N~ew Name ", keys::kAltN, static_cast<int>(FileExistsChoice::kNewName));
  box.AddButton("  ~R~eplace ", keys::kAltR, static_cast<int>(FileExistsChoice::kReplace));
  box.AddButton("  ~C~ancel  ", keys::kAltC, static_cast<int>(FileExistsChoice::kCancel));
  // Escape counts as New Name, so dismissing the box never replaces the old file.
  box.SetEscapeResult(static_cast<int>(FileExistsChoice::kNewName));
  return static_cast<FileExistsChoice>(box.Run(console));
}

// The form changes only the wording and the first button. Both versions of that button return
// kSave, so a caller handles the same three answers for a new file and for a file written before.
LeaveChoice LeavePrompt(Console& console, LeavePromptForm form) {
  WarningBeep(console);
  const bool new_file = form == LeavePromptForm::kNewFile;
  MessageBox box("Warning");
  if (new_file) {
    box.AddLine(" Would you like to Create a NEW FILE for this ");
    box.AddLine(" truth table, continue to EDIT the truth table, ");
  } else {
    box.AddLine(" Would you like to SAVE your editing changes ");
    box.AddLine(" to a file, continue to EDIT the truth table, ");
  }
  box.AddLine(" or QUIT WITHOUT SAVING your editing changes? ");
  if (new_file) {
    box.AddButton(" ~N~ew File ", keys::kAltN, static_cast<int>(LeaveChoice::kSave));
  } else {
    box.AddButton("   ~S~ave   ", keys::kAltS, static_cast<int>(LeaveChoice::kSave));
  }
  box.AddButton("   ~E~dit   ", keys::kAltE, static_cast<int>(LeaveChoice::kEdit));
  box.AddButton("   ~Q~uit   ", keys::kAltQ, static_cast<int>(LeaveChoice::kQuit));
  // Escape means Edit, so unsaved changes are given up only by choosing Quit.
  box.SetEscapeResult(static_cast<int>(LeaveChoice::kEdit));
  return static_cast<LeaveChoice>(box.Run(console));
}

}  // namespace zel
