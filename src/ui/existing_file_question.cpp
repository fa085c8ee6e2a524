// The question before writing into an existing file.
#include "ui/existing_file_question.h"

#include <vector>

#include "system/file_services.h"
#include "widgets/message_box.h"

namespace zel {

ExistingFileAnswer AskAboutExistingFile(Console& console, const std::string& path, bool data_file) {
  constexpr std::size_t kNameRoom = 40;  // the box stays on the screen
  std::string name = FileNameOf(path);
  if (name.size() > kNameRoom) name = name.substr(0, kNameRoom - 3) + "...";
  std::vector<std::string> lines;
  if (data_file) {
    lines = {" " + name + " is a Data File of the Log. ", " Replace it, Append to it, or Cancel? "};
  } else {
    lines = {" The File " + name + " Already Exists. ", " Replace it, Append to it, or Cancel? "};
  }
  enum { kCancel = 0, kReplace = 1, kAppend = 2 };
  MessageBox box("Warning", std::move(lines));
  box.AddButton(" ~R~eplace ", keys::kAltR, kReplace);
  box.AddButton(" a~P~pend ", keys::kAltP, kAppend);
  box.AddButton(" ~C~ancel ", keys::kAltC, kCancel);
  box.SetEscapeResult(kCancel);
  // Nothing is written over by a hasty Enter.
  box.SetDefaultButton(2);
  switch (box.Run(console)) {
    case kReplace:
      return ExistingFileAnswer::kReplace;
    case kAppend:
      return ExistingFileAnswer::kAppend;
    default:
      return ExistingFileAnswer::kCancel;
  }
}

}  // namespace zel
