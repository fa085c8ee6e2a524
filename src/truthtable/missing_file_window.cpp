// The missing-file window.
#include "truthtable/missing_file_window.h"

#include "widgets/message_box.h"

namespace zel {

// Reports the name that was not found and turns the two buttons into a bool; reopening the file
// dialog or giving up is left to the caller.
bool MissingFileWindow(Console& console, const std::string& file_name) {
  enum { kAgain = 1, kQuit = 2 };
  MessageBox box("File Error", {" Cannot Find Your Selection!  ", " " + file_name + " ",
                                " Enter *.* at the Name field  ", " to obtain a listing of Files ",
                                " for this Directory "});
  box.AddButton(" ~A~gain  ", keys::kAltA, kAgain);
  box.AddButton(" ~C~ancel ", keys::kAltC, kQuit);
  // With Esc equal to kQuit, the comparison below is true for the Again button alone.
  box.SetEscapeResult(kQuit);
  box.SetStatusText("Again=Select File Again   Cancel=Quit & Return to Log");
  return box.Run(console) == kAgain;
}

}  // namespace zel
