// New data file and leaving, for the editors that save data files.
#include "editors/new_data_file_screen.h"

#include "editors/data_file_prompts_dialog.h"
#include "editors/data_file_save_texts.h"
#include "truthtable/name_new_data_file_dialog.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// Carries an editor's data through naming, saving and leaving. NewDataFile and Leave both ask the
// optional save check before a name is settled, and both end in SaveTo, which calls the editor's
// own writer. Only a successful save renames the record and clears changed_, so after a failure
// Leave asks again.
constexpr std::size_t kNoticeRoom = 76;  // row 25 from column 3

}  // namespace

NewDataFileScreen::NewDataFileScreen(Console& console, FunctionRecord& record, DataFileSave save)
    : console_(console),
      record_(record),
      save_(std::move(save)),
      typed_name_(ProposedDataFileName(record)) {}

bool NewDataFileScreen::NewDataFile() {
  Screen& screen = console_.screen();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, screen.AttributeAt(1, kScreenRows));
  if (may_save_ && !may_save_()) return false;
  NewDataFileName name;
  return ChooseName(name) && SaveTo(name);
}

bool NewDataFileScreen::Leave() {
  if (!changed_) return true;
  // Once a file has been written, Save reuses its name; before that, the user has to choose one.
  const LeavePromptForm form = saved_before_ ? LeavePromptForm::kSave : LeavePromptForm::kNewFile;
  switch (LeavePrompt(console_, form)) {
    case LeaveChoice::kQuit:
      // Quit gives up the unsaved changes.
      return true;
    case LeaveChoice::kEdit:
      return false;
    case LeaveChoice::kSave:
      break;
  }
  if (may_save_ && !may_save_()) return false;
  NewDataFileName name;
  if (form == LeavePromptForm::kNewFile) {
    if (!ChooseName(name)) return false;
  } else {
    // The file written before, replaced without asking.
    name.directory = record_.directory;
    name.name = ProposedDataFileName(record_);
  }
  return SaveTo(name);
}

bool NewDataFileScreen::ChooseName(NewDataFileName& name) {
  while (NameNewDataFile(console_, record_, typed_name_, name) == DialogChoice::kAccepted) {
    if (!NewDataFileExists(name)) return true;
    switch (FileExistsPrompt(console_)) {
      case FileExistsChoice::kReplace:
        return true;
      case FileExistsChoice::kCancel:
        return false;
      case FileExistsChoice::kNewName:
        // This leaves only the switch, so the loop opens the name dialog again.
        break;
    }
  }
  return false;
}

bool NewDataFileScreen::SaveTo(const NewDataFileName& name) {
  Screen& screen = console_.screen();
  const Attribute status = screen.AttributeAt(1, kScreenRows);
  screen.Write(3, kScreenRows, status, "Saving...");
  // Shows the message now, since the save runs before anything else refreshes the screen.
  console_.Refresh();
  const DataFileSaveResult result = save_(name);
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  if (result.code != kOk) {
    ShowMessage(console_, "Error", SaveErrorLines(result.code));
    return false;
  }
  UseNewDataFile(record_, name);
  typed_name_ = name.name;
  changed_ = false;
  saved_before_ = true;
  ++files_written_;
  // Row 25 says where the pair went until the next key.
  const std::string files = name.name + ".ZVN and " + name.name + ".ZDM";
  const std::string in_directory = "Saved " + files + " in " + name.directory;
  // With the name DATA the fixed text takes 31 characters, so a directory of up to 45 fits; a
  // longer one is left out of the notice.
  console_.ShowNoticeUntilKey(in_directory.size() <= kNoticeRoom ? in_directory : "Saved " + files);
  // Changed CaseIDs are only a warning: the file is written and the result stays true.
  if (result.changed_case_ids > 0) {
    ShowMessage(console_, "Warning", ChangedCaseIdLines(result.changed_case_ids));
  }
  return true;
}

}  // namespace zel
